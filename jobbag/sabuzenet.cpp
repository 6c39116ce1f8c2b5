/*
 * Edits the message templates of one program module in a grid with bound editors. The constructor
 * prepares the queries, data sources and bindings, but the template query is opened only by
 * Megnyitas, which filters it by module and keeps the module's code for new rows. Pending changes
 * are posted when another row is added and when the form closes, so there is no separate save
 * step.
 */
#include "jobbag/sabuzenet.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>

namespace {

QString SabL(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace SabUzenet {

void SablonUzenetekSzerkesztese(int ProgramKod)
{
    std::unique_ptr<TSabUzenetForm, TFormDeleter> f(CreateForm<TSabUzenetForm>(nullptr));
    f->Megnyitas(ProgramKod);
    f->ShowModal();
}

}  // namespace SabUzenet

TSabUzenetForm::TSabUzenetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // With :mind true the filter is bypassed and the templates of all modules are listed;
    // Megnyitas sets it to false so that :progkod decides.
    SabUzenet = CreateTervixQuery(this, SabL("select * from sabuzenet where :mind or program=:progkod order by kod"),
                                  true, SabL("kod"), SabL("sabuzenet_kod_seq"));
    SabUzenet->setObjectName(SabL("SabUzenet"));
    SabUzenet->SetUpdatingTable(SabL("sabuzenet"));
    // Puts the module's code into each new row. Without it the row would not match the filter the
    // next time the list is opened.
    SabUzenet->AfterInsert.AddListener(
        [this](TDataSet* d) { d->FieldByName(SabL("program"))->SetAsInteger(FProgram); });
    Csoport = CreateTervixQuery(this, SabL("select kod, nev from csoport order by nev"));
    dsSabUzenet = new TDataSource(this);
    dsSabUzenet->setObjectName(SabL("dsSabUzenet"));
    dsSabUzenet->SetDataSet(SabUzenet);
    dsCsoport = new TDataSource(this);
    dsCsoport->SetDataSet(Csoport);
    setupUi(this);
    Csoport->Open();
    cbCsoport->SetListSource(dsCsoport);
    cbCsoport->SetKeyFieldNames(SabL("kod"));
    cbCsoport->SetListFieldNames(SabL("nev"));
    cbCsoport->AddButton(bkGlyph, SabL("Törlés"), GlyphResource(SabL("KISCROSSGLYPH")));
    cbCsoport->OnButtonClick = [this](QObject*, int Index) {
        // Only the last button, the cross added above, clears the group; clicks on the others are
        // left alone here.
        if (Index != cbCsoport->ButtonCount() - 1 || !SabUzenet->Active() || SabUzenet->IsEmpty())
            return;
        // A field can be changed only in an editing state. A row already being edited or inserted
        // keeps its state.
        if (SabUzenet->State() == dsBrowse)
            SabUzenet->Edit();
        SabUzenet->FieldByName(SabL("csoport"))->Clear();
    };
    edPrioritas->SetMinValue(1);
    edPrioritas->SetMaxValue(5);
    new TCheckKotes(chkGyekes, dsSabUzenet, SabL("gyekes"));
    new TCheckKotes(chkTaska, dsSabUzenet, SabL("taska"));
    new TCheckKotes(chkSurgos, dsSabUzenet, SabL("surgos"));
    // Only the texts, without a caption, no sorting or filtering.
    tvUzenet = PartnerRacs::Nezet(cxGrid1, SabL("tvUzenet"), dsSabUzenet, {{"", "memo", ""}});
    tvUzenet->OptionsView().SetColumnAutoWidth(true);
    tvUzenet->Columns(0)->Options.Sorting = false;
    tvUzenet->Columns(0)->Options.Filtering = false;
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TSabUzenetForm::~TSabUzenetForm()
{
    // The bound check boxes go with the form: unbind them first.
    dsSabUzenet->SetDataSet(nullptr);
}

void TSabUzenetForm::Megnyitas(int ProgramKod)
{
    // Has to be set before any insert, because the AfterInsert listener takes the module from
    // here.
    FProgram = ProgramKod;
    // Closing first makes the query run again with the new parameters.
    SabUzenet->Close();
    SabUzenet->ParamByName(SabL("mind"))->SetAsBoolean(false);
    SabUzenet->ParamByName(SabL("progkod"))->SetAsInteger(ProgramKod);
    SabUzenet->Open();
}

void TSabUzenetForm::btnUjSorClick()
{
    // Saves the row being edited before a new one is started.
    if (SabUzenet->State() == dsEdit || SabUzenet->State() == dsInsert)
        SabUzenet->Post();
    SabUzenet->Append();
}

void TSabUzenetForm::btnTorlesClick()
{
    if (!SabUzenet->Active() || SabUzenet->IsEmpty())
        return;
    // A new row that was never posted is simply dropped, without the question.
    if (SabUzenet->State() == dsInsert) {
        SabUzenet->Cancel();
        return;
    }
    if (frmTervixMsgDialog::TervixConfirmDelete(SabL("Valóban törli a kijelölt sort?")))
        SabUzenet->Delete();
}

void TSabUzenetForm::DoClose(TCloseAction& Action)
{
    // Closing by any button keeps the pending changes. If Post raises, the base class's close is
    // not reached.
    if (SabUzenet->Active() && (SabUzenet->State() == dsEdit || SabUzenet->State() == dsInsert))
        SabUzenet->Post();
    TTervixDevExForm::DoClose(Action);
}

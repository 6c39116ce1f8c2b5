/*
 * Maintains the job categories and lets a caller pick one of them. The list form owns the query;
 * its editor dialog works on the same data source, so the row being edited lives in the query and
 * the list form decides on Post or Cancel after the dialog closes. The group is stored as a number
 * that is a position in CsoportNevek, which feeds the dialog's combo and the grid's lookup table
 * alike. KategoriaValasztas opens the query, shows the list and reads the selected code.
 */
#include "quotes/kateg.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"

#include <QComboBox>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

}  // namespace

// ----------------------------------------------------------------- the dialog

TTasKategSzerkesztoForm::TTasKategSzerkesztoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    cbCsoport->addItems(Kateg::CsoportNevek());
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTasKategSzerkesztoForm::~TTasKategSzerkesztoForm() = default;

void TTasKategSzerkesztoForm::Beallitas(TDataSource* Forras)
{
    FForras = Forras;
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edNev, edFedezet, edMemo})
        e->DataBinding()->SetDataSource(Forras);
    // The stored group doubles as the combo index. A value outside the list, such as 7 with four
    // names, selects nothing instead of a wrong group.
    const int cs = Forras->DataSet()->FieldByName(L("csoport"))->AsInteger();
    cbCsoport->setCurrentIndex(cs >= 0 && cs < cbCsoport->count() ? cs : -1);
}

void TTasKategSzerkesztoForm::DoClose(TCloseAction& Action)
{
    // The combo is not data-bound, so its position is written here, while the row is still in edit
    // or insert state and before the caller posts. With no selection the field keeps its value;
    // after a cancel the caller's Cancel drops the write.
    TDataSet* d = FForras ? FForras->DataSet() : nullptr;
    if (d && d->State() != dsBrowse && cbCsoport->currentIndex() >= 0)
        d->FieldByName(L("csoport"))->SetAsInteger(cbCsoport->currentIndex());
    TTervixDevExForm::DoClose(Action);
}

// ----------------------------------------------------------------- the list

TTasKategForm::TTasKategForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qKateg = CreateTervixQuery(this, L("select * from taskateg order by kod"), true, L("kod"), L("taskateg_kod_seq"));
    qKateg->setObjectName(L("qKateg"));
    qKateg->SetDefaultValues(true);
    dsKateg = new TDataSource(this);
    dsKateg->setObjectName(L("dsKateg"));
    dsKateg->SetDataSet(qKateg);
    cdsCsoport = new TClientDataSet(this);
    cdsCsoport->FieldDefs().Add(L("kod"), ftInteger);
    cdsCsoport->FieldDefs().Add(L("nev"), ftWideString, 40);
    cdsCsoport->CreateDataSet();
    // The running index becomes the key, so the order of CsoportNevek is part of the stored data:
    // inserting a name in the middle would relabel existing categories.
    for (int i = 0; i < Kateg::CsoportNevek().size(); ++i) {
        cdsCsoport->Append();
        cdsCsoport->FieldByName(L("kod"))->SetAsInteger(i);
        cdsCsoport->FieldByName(L("nev"))->SetAsString(Kateg::CsoportNevek().at(i));
        cdsCsoport->Post();
    }
    dsCsoport = new TDataSource(this);
    dsCsoport->SetDataSet(cdsCsoport);
    setupUi(this);
    edMemo->SetReadOnly(true);
    const TGridColumns tvKategOszlopok = {
        {"kod", "Kód", "colKod", 60}, {"nev", "Megnevezés", "colNev", 260}, {"csoport", "Csoport", "colCsoport", 120}};
    tvKateg = CreateGridView(cxGrid1, L("tvKateg"), dsKateg, tvKategOszlopok, {.GroupByBox = true, .Editing = false});
    tvKateg->FilterRow().SetVisible(true);
    TcxGridDBColumn* cs = tvKateg->FindItemByName(L("colCsoport"));
    cs->Properties.Kind = epkLookupCombo;
    cs->Properties.ListSource = dsCsoport;
    cs->Properties.KeyFieldNames = L("kod");
    cs->Properties.ListFieldNames = L("nev");
    tvKateg->SetColumnsCustomized(true);
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    pnlGombok->setEnabled(GuiDatamodule::JogEllenorzes(2));
    connect(btnUj, &QPushButton::clicked, this, [this] { UjModositasClick(0); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjModositasClick(1); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TTasKategForm::~TTasKategForm()
{
    // The view lets go of the data source before the child objects are destroyed.
    tvKateg->DataController()->SetDataSource(nullptr);
}

void TTasKategForm::Megnyitas()
{
    if (!qKateg->Active())
        qKateg->Open();
}

int TTasKategForm::Kod() const
{
    // -1 stands for no selection, when the query is closed or empty.
    return qKateg->Active() && !qKateg->IsEmpty() ? qKateg->FieldByName(L("kod"))->AsInteger() : -1;
}

void TTasKategForm::UjModositasClick(int Tag)
{
    // A row still in edit state is posted first, so the dialog starts from a settled list.
    if (qKateg->State() != dsBrowse)
        qKateg->Post();
    if (Tag == 1) {
        if (qKateg->IsEmpty())
            return;
        qKateg->Edit();
    } else {
        qKateg->Append();
    }
    TTasKategSzerkesztoForm f;
    f.Beallitas(dsKateg);
    // A name of blanks alone counts as empty and discards the row, even when the dialog was closed
    // with OK.
    if (f.ShowModal() == mrOk && !qKateg->FieldByName(L("nev"))->AsString().trimmed().isEmpty())
        qKateg->Post();
    else
        qKateg->Cancel();
}

void TTasKategForm::TorlesClick()
{
    if (qKateg->IsEmpty() || !frmTervixMsgDialog::TervixQuestion(CrossTrans(L("Valóban törli a kategóriát?"))))
        return;
    // A category still in use stays, without a word.
    try {
        qKateg->Delete();
    } catch (const Exception& e) {
        // The failure goes to the log; a row left in another state is cancelled so the list can be
        // used on.
        TervixNaplo::NaplozHiba(e.Message());
        if (qKateg->State() != dsBrowse)
            qKateg->Cancel();
    }
}

void TTasKategForm::OKClick()
{
    if (qKateg->State() != dsBrowse)
        qKateg->Post();
    // With an empty list OK leaves the window open, so a caller that gets mrOk has a real code.
    if (Kod() >= 0)
        SetModalResult(mrOk);
}

namespace Kateg {

const QStringList& CsoportNevek()
{
    static const QStringList n{L("Nyomda"), L("Szolgáltatás"), L("Bélyegző"), L("Egyéb")};
    return n;
}

bool KategoriaValasztas(int& Kod)
{
    TTasKategForm f;
    f.Megnyitas();
    if (f.ShowModal() != mrOk)
        return false;
    Kod = f.Kod();
    return true;
}

}  // namespace Kateg

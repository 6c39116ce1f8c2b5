/*
 * Keeps the program-wide rubber-stamp settings and builds the job-bag editor's page of other
 * priced items. DrestovaSpecLetrehozas creates the page, hands it the editor's job-bag and work
 * datasets and adds its cost step to the editor's list of handlers. The load event, or a direct
 * Frissites call, reopens Egyebar for the job bag that is current at that moment. The new, modify
 * and copy buttons each put Egyebar into insert or edit state and leave it to Szerkesztes to post
 * or cancel the row.
 */
#include "jobbag/drestovaspec.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

namespace {

QString DrsL(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace DrestovaSpec {

TStampData StampData;

void StampAdatokBeolvasasa()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    StampData.VIPGumi = o->ReadInt(QStringLiteral("stamp.VIPGumi"), 0);
    StampData.ViszontGumi = o->ReadInt(QStringLiteral("stamp.ViszontGumi"), 0);
    StampData.VegfelGumi = o->ReadInt(QStringLiteral("stamp.VegfelGumi"), 0);
    StampData.EgyediArasGumi = o->ReadInt(QStringLiteral("stamp.EgyediArasGumi"), 0);
    StampData.VTSZ = o->ReadText(QStringLiteral("stamp.VTSZ"), QString());
    // The fallback 76947 is also the starting value of gyujtotaska in TStampData, so the two have
    // to be changed together.
    StampData.gyujtotaska = o->ReadInt(QStringLiteral("stamp.gyujtotaska"), 76947);
}

TDrestovaSpecForm* DrestovaSpecLetrehozas(TTaskaForm* Form)
{
    auto* f = CreateForm<TDrestovaSpecForm>(nullptr);
    // Owned by the editor, which lives as long as the program.
    Form->TelepitesiLap(f, DrsL("szamla"), DrsL("egyebtetel"), DrsL("Egyéb tételek"));
    f->SetTaskaAdatok(Form->Taska, Form->Munka);
    // The handler keeps a bare pointer to the page, so the page has to live for as long as the
    // editor can run its handlers.
    Form->TenyErtekKezelok.push_back([f] { f->SetDrestovaTenyErtekek(); });
    return f;
}

}  // namespace DrestovaSpec

TDrestovaSpecForm::TDrestovaSpecForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Egyebar = CreateTervixQuery(this, DrsL("select * from egyebar where taska=:szam order by kod"), true, DrsL("kod"),
                                DrsL("egyebar_kod_seq"));
    Egyebar->setObjectName(DrsL("Egyebar"));
    Egyebar->SetUpdatingTable(DrsL("egyebar"));
    dsEgyebar = new TDataSource(this);
    dsEgyebar->SetDataSet(Egyebar);
    // The grid's source stays disabled until Frissites has opened the query for a job bag and
    // enables it.
    dsEgyebar->SetEnabled(false);
    dsTaska = new TDataSource(this);
    dsMunka = new TDataSource(this);
    setupUi(this);
    // The view is built on cxGrid1, which exists only after setupUi.
    tvEgyebar = PartnerRacs::Nezet(cxGrid1, DrsL("tvEgyebar"), dsEgyebar,
                                   {{"", "nev", "Megnevezés"},
                                    {"", "db", "Mennyiség"},
                                    {"", "ar", "Ár"},
                                    {"", "total", "Összesen"},
                                    {"", "gyujto", "Gyűjtő kód"}});
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TDrestovaSpecForm::TervixErtesites, DrsL("TervixErtesites")));
}

TDrestovaSpecForm::~TDrestovaSpecForm() = default;

void TDrestovaSpecForm::SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka)
{
    dsTaska->SetDataSet(Taska);
    dsMunka->SetDataSet(Munka);
}

// Only the event for a job bag loaded into the editor matters here; other event types are ignored.
void TDrestovaSpecForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus == seTaskaSzerkesztoBetoltes)
        Frissites();
}

void TDrestovaSpecForm::Frissites()
{
    TDataSet* t = dsTaska->DataSet();
    // With no open job bag or an empty one, -1 is used as the number, so the items of the
    // previously shown job bag are not kept.
    const int szam = t && t->Active() && !t->IsEmpty() ? t->FieldByName(DrsL("szam"))->AsInteger() : -1;
    Egyebar->Close();
    // The presence of total shows that the fields were already set up, so the field list and the
    // calculation handler are made on the first call only. The query is closed before this,
    // because fields are added to a closed dataset.
    if (!Egyebar->FindField(DrsL("total"))) {
        Egyebar->ParamByName(DrsL("szam"))->SetAsInteger(szam);
        Egyebar->AddAllFields();
        Egyebar->AddCalcField(DrsL("total"), &TFloatField::Create, 0);
        Egyebar->OnCalcFields = [](TDataSet* d) {
            // Worked out per row and not stored: db 3 and ar 250 give a total of 750.
            d->FieldByName(DrsL("total"))
                ->SetAsFloat(d->FieldByName(DrsL("db"))->AsFloat() * d->FieldByName(DrsL("ar"))->AsFloat());
        };
    }
    TervixQuery::ReopenByParam(Egyebar, DrsL("szam"), szam, true);
    dsEgyebar->SetEnabled(true);
}

// Expects Egyebar to be in insert or edit state already. The dialog is bound to that same dataset,
// so it edits the pending row directly. OK posts the row; any other way of closing cancels it,
// which also drops a row that was just appended.
bool TDrestovaSpecForm::Szerkesztes()
{
    std::unique_ptr<TEgyebarForm, TFormDeleter> f(CreateForm<TEgyebarForm>(nullptr));
    f->dsEgyebar->SetDataSet(Egyebar);
    if (f->ShowModal() == mrOk) {
        Egyebar->Post();
        return true;
    }
    Egyebar->Cancel();
    return false;
}

void TDrestovaSpecForm::btnUjClick()
{
    TDataSet* t = dsTaska->DataSet();
    if (!Egyebar->Active() || !t || !t->Active() || t->IsEmpty())
        return;
    Egyebar->Append();
    // The query selects by taska, so the new row must carry the job bag's number to appear again
    // after the next reopening.
    Egyebar->FieldByName(DrsL("taska"))->SetAsInteger(t->FieldByName(DrsL("szam"))->AsInteger());
    Szerkesztes();
}

void TDrestovaSpecForm::btnModositClick()
{
    if (!Egyebar->Active() || Egyebar->IsEmpty())
        return;
    Egyebar->Edit();
    Szerkesztes();
}

void TDrestovaSpecForm::btnMasolClick()
{
    if (!Egyebar->Active() || Egyebar->IsEmpty())
        return;
    // The values are read before Append, because Append moves to a new row and the source row is
    // then no longer current. The key kod is left out so that the copy does not take over the
    // original's key, and total is left out because it is calculated.
    QVariantMap sor;
    for (const char* n : {"taska", "nev", "db", "ar", "gyujto"})
        sor[DrsL(n)] = Egyebar->FieldByName(DrsL(n))->AsVariant();
    Egyebar->Append();
    for (auto it = sor.cbegin(); it != sor.cend(); ++it)
        Egyebar->FieldByName(it.key())->SetValue(it.value());
    Szerkesztes();
}

void TDrestovaSpecForm::btnTorlesClick()
{
    if (Egyebar->Active() && !Egyebar->IsEmpty() &&
        frmTervixMsgDialog::TervixConfirmDelete(DrsL("Valóban törli a kijelölt sort?")))
        Egyebar->Delete();
}

// The sum is added to what tenymuvelet already holds: with 1000 in the field and items of 750 and
// 500 the result is 2250. Nothing happens without a current work row or while the items are
// closed.
void TDrestovaSpecForm::SetDrestovaTenyErtekek()
{
    TDataSet* m = dsMunka->DataSet();
    if (!m || !m->Active() || m->IsEmpty() || !Egyebar->Active())
        return;
    double ossz = 0;
    for (Egyebar->First(); !Egyebar->Eof(); Egyebar->Next())
        ossz += Egyebar->FieldByName(DrsL("total"))->AsFloat();
    Egyebar->First();
    // A work row that is already being edited or inserted is left in that state, and its pending
    // changes are posted together with the new cost.
    if (m->State() == dsBrowse)
        m->Edit();
    TField* f = m->FieldByName(DrsL("tenymuvelet"));
    f->SetAsFloat(f->AsFloat() + ossz);
    m->Post();
}

TEgyebarForm::TEgyebarForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsEgyebar = new TDataSource(this);
    dsEgyebar->setObjectName(DrsL("dsEgyebar"));
    setupUi(this);
    // Szerkesztes compares the result of ShowModal with mrOk, so this assignment decides whether
    // the row is posted.
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TEgyebarForm::~TEgyebarForm() = default;

/*
 * Lists a job bag's delivery notes and, in a second grid, the receipts belonging to its
 * subcontracted orders. The job-bag number in tsz drives everything: Megnyitas or StartClick sets
 * it, and Nyitas reopens both queries with it and recounts the delivered copies. The buttons act
 * on the current row, through callbacks and hooks that may be unset or through other modules.
 * Actions that can change the data reopen the lists and then seek the former row, since reopening
 * loses the position.
 */
#include "invoicing/szallitok.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "communication/attachments/fajlok.h"
#include "dispatch/notes/szallitovissza.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "ui/frmelemzogrid.h"
#include "ui/tervixtaskabtn.h"

#include <memory>

#include "platform/core/utf8.h"

namespace {
using TervixRovid::Ford;
}  // namespace

namespace Szallitok {

// The callback has to be set before Megnyitas, which shows or hides the invoicing button according
// to whether there is one. The form lives until the dialog closes.
void TaskaSzallitokMegjelenitese(const QString& Taskaszam, std::function<void(TDataSet* Szallitok)> Szamlara)
{
    std::unique_ptr<TSzallitokForm, TFormDeleter> f(CreateForm<TSzallitokForm>(nullptr));
    f->OnSzamlara = std::move(Szamlara);
    f->Megnyitas(Taskaszam);
    f->ShowModal();
}

}  // namespace Szallitok

// The order matters: Racsok needs both the data sources from Adatkeszletek and the grids from
// setupUi.
TSzallitokForm::TSzallitokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Adatkeszletek();
    setupUi(this);
    Racsok();
    // Connected after setupUi, so the box's initial state does not start a query before a job-bag
    // number is set.
    connect(cbAktiv, &QCheckBox::toggled, this, [this] { Nyitas(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnSzamlara, &QPushButton::clicked, this, &TSzallitokForm::on_btnSzamlara_clicked);
    // The button asks for the key when it needs it, so it follows a number chosen later in
    // StartClick.
    TervixTaskaBtn1->onGetTaskaszam = std::bind_front(&TSzallitokForm::on_TervixTaskaBtn1_GetTaskaszam, this);
    btnBezaras->SetModalResult(mrCancel);
    ElemzoGrid1->InitFrame(gSzallitok, this, true);
    // The right is checked once, when the form is built; VisszaerkezesClick does not ask again.
    btnVisszaerkezes->setEnabled(TervixJogok::VanJogosultsag(75));
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    connect(btnVisszaerkezes, &QPushButton::clicked, this, [this] { VisszaerkezesClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { FajlokClick(); });
    connect(btnBeszallitas, &QPushButton::clicked, this, [this] { BeszallitasClick(); });
}

// Both queries take the same two parameters, szam and nemcsakaktiv, which lets Nyitas treat them
// in one loop. A parameter added to just one of them would need its own handling there.
void TSzallitokForm::Adatkeszletek()
{
    // One row per delivery line, not per note: a note with two lines for this job bag appears
    // twice with the same szam. That is why the grid is keyed on tetelkod. vanfajl looks for the
    // file type that FajlokClick opens.
    Szallitok = CreateTervixQuery(
        this, L("select szl.*, szlal.nev as tetelnev, szlal.kod as tetelkod, szlal.db, szlal.visszadb,"
                " exists (select kod from fajlok where tipus = 'SZL' and kod = szl.szam) as vanfajl"
                " from szallito szl"
                " inner join szallital szlal on szlal.szam = szl.szam and szlal.taska = :szam"
                " where szl.torolt = false or szl.torolt = :nemcsakaktiv"
                " order by szl.kelt, szlal.kod"));
    Szallitok->setObjectName(L("Szallitok"));
    Szallitok->AddAllFields();
    Szallitok->AddCalcField(L("tipusnev"), DefaultFieldClass(ftString), 20);
    Szallitok->AddCalcField(L("allapotnev"), DefaultFieldClass(ftString), 50);
    // Fills tipusnev and allapotnev, which the query does not return but the grid shows.
    Szallitok->OnCalcFields = std::bind_front(&TSzallitokForm::on_Szallitok_CalcFields, this);
    // alvrend.taska holds the job-bag number.
    Beszallitasok = CreateTervixQuery(
        this, L("select beszallital.kod as id, beszallito.torolt, beszallito.szam, alvrend.kod as rendeles,"
                " beszallito.kelt, partner.company, alvrend.megnevezes, beszallital.nev as nev1, beszallital.keszaru,"
                " beszallital.igenyelt, beszallital.igenyeltme, beszallital.db, beszallital.me as me1"
                " from alvrend"
                " inner join partner on partner.code = alvrend.partner"
                " inner join beszallital on beszallital.rendkod = alvrend.kod"
                " inner join beszallito on beszallito.szam = beszallital.szam"
                " where alvrend.taska = :szam and (beszallito.torolt = false or beszallito.torolt = :nemcsakaktiv)"
                " order by alvrend.kod, beszallital.taska"));
    Beszallitasok->setObjectName(L("Beszallitasok"));
    dsSzallitok = new TDataSource(this);
    dsSzallitok->SetDataSet(Szallitok);
    dsBeszallitasok = new TDataSource(this);
    dsBeszallitasok->SetDataSet(Beszallitasok);
}

void TSzallitokForm::Racsok()
{
    const bool tobbCeg = TervixCommonTools::Nyomda.SzallitoTobbCeg;
    // Where several companies issue delivery notes, the number column shows szallitoszam. The
    // handlers still work with szam, the key in both cases.
    tvSzallitok = CreateGridView(gSzallitok, L("tvSzallitok"), dsSzallitok,
                                 {{tobbCeg ? "szallitoszam" : "szam", Ford("Szám")},
                                  {"kelt", Ford("Kelt")},
                                  {"ceg", Ford("Cég")},
                                  {"varos", Ford("Város")},
                                  {"utca", Ford("Utca")},
                                  {"tetelnev", Ford("Megnevezés")},
                                  {"db", Ford("Mennyiség"), {}, 0, true, true, L("# ### ##0")},
                                  {"vissza", Ford("Átv.")},
                                  {"vdatum", Ford("Átvéve")},
                                  {"visszadb", Ford("Átvett db")},
                                  {"letrehozva", Ford("Létrehozva"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                  {"tipusnev", Ford("Típus")},
                                  {"torolt", Ford("Törölt")},
                                  {"allapotnev", Ford("Állapot")},
                                  {"vanfajl", Ford("Fájl")}},
                                 {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("tetelkod")});
    // db and the two unit columns belong to different quantities: igenyeltme to the one ordered,
    // me1 to the one received. me1 also gets a column name of its own.
    tvBeszallitasok = CreateGridView(gBeszallitasok, L("tvBeszallitasok"), dsBeszallitasok,
                                     {{"rendeles", Ford("Rendelés")},
                                      {"kelt", Ford("Kelt")},
                                      {"company", Ford("Cég")},
                                      {"megnevezes", Ford("Művelet")},
                                      {"nev1", Ford("Leírás")},
                                      {"keszaru", Ford("Készáru")},
                                      {"igenyelt", Ford("Kért mennyiség")},
                                      {"igenyeltme", Ford("M.e.")},
                                      {"db", Ford("Beszállítva")},
                                      {"me1", Ford("M.e."), L("tvBeszallitasokMe1")},
                                      {"torolt", Ford("Törölt")}},
                                     {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("id")});
}

// Turns the two stored codes into text for display. The dictionary may not be there, in which case
// the state reads N/A and the list still opens.
void TSzallitokForm::on_Szallitok_CalcFields(TDataSet* d)
{
    d->FieldByName(L("tipusnev"))->SetAsString(dmKonstansok::DiszpoTipusNev(d->FieldByName(L("tipus"))->AsInteger()));
    TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
    d->FieldByName(L("allapotnev"))
        ->SetAsString(sz ? sz->GetSzotarErtek(L("szallitoallapot"), d->FieldByName(L("allapot"))->AsInteger())
                         : L("N/A"));
}

// Hands over the form's own data set, standing on the selected line, not a copy. Moving or closing
// it in the callback would affect the grid.
void TSzallitokForm::on_btnSzamlara_clicked()
{
    if (OnSzamlara && Szallitok->Active() && !Szallitok->IsEmpty())
        OnSzamlara(Szallitok);
}

// Translates the job-bag number into the key of taska, looked up afresh at each call because tsz
// can change while the form is open. An unknown number gives -1.
int TSzallitokForm::on_TervixTaskaBtn1_GetTaskaszam()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select szam from taska where taskaszam = :t")));
    q->ParamByName(L("t"))->SetValue(tsz);
    q->Open();
    return q->IsEmpty() ? -1 : q->Fields()[0]->AsInteger();
}

TSzallitokForm::~TSzallitokForm() = default;

// With a number given, the input controls are hidden and the form stays on that job bag; with an
// empty one the user types it and StartClick takes over. The lists are opened in both cases.
void TSzallitokForm::Megnyitas(const QString& Taskaszam)
{
    tsz = Taskaszam;
    for (QWidget* w : std::initializer_list<QWidget*>{lblTaskaszam, edTaskaszam, btnStart})
        w->setVisible(Taskaszam.isEmpty());
    btnSzamlara->setVisible(bool(OnSzamlara));
    Nyitas();
}

// Run whenever the number, the filter or the data may have changed. The cursors end up on the
// first rows, so a caller that wants to keep its place must note the key first and seek it
// afterwards.
void TSzallitokForm::Nyitas()
{
    for (TTervixQuery* q : {Szallitok, Beszallitasok}) {
        q->Close();
        q->ParamByName(L("szam"))->SetValue(tsz);
        // The parameter is the reverse of the box. Ticked gives false, and both halves of the SQL
        // condition ask for rows not deleted; unticked gives true, which lets the deleted ones in
        // as well.
        q->ParamByName(L("nemcsakaktiv"))->SetValue(!cbAktiv->isChecked());
        q->Open();
    }
    // Has to follow the loop, as the count walks the freshly opened Szallitok.
    Kiszallitva->setText(TervixUtils::EzresTagoltEgesz(KiszallitvaDb()));
}

// Counts lines that are not deleted and have tipus 1 or 2, so unticking the filter does not change
// the total. Fractions are cut off line by line: 2.7 and 3.9 give 2 + 3 = 5, not 6. Despite being
// const, it moves the cursor the grid shows and leaves it on the first row.
double TSzallitokForm::KiszallitvaDb() const
{
    double db = 0;
    TTervixQuery* q = Szallitok;
    for (q->First(); !q->Eof(); q->Next())
        if (!q->FieldByName(L("torolt"))->AsBoolean()
            && (q->FieldByName(L("tipus"))->AsInteger() == 1 || q->FieldByName(L("tipus"))->AsInteger() == 2))
            db += double(qint64(q->FieldByName(L("db"))->AsFloat()));
    q->First();
    return db;
}

// tsz changes only once the number is found, so after a mistyped one the lists and the task button
// stay with the former job bag.
void TSzallitokForm::StartClick()
{
    const QString t = edTaskaszam->text().trimmed();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select szam from taska where taskaszam = :t")));
    q->ParamByName(L("t"))->SetValue(t);
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Ismeretlen táskaszám!"));
        return;
    }
    tsz = t;
    Nyitas();
}

// The viewer is reached through a hook; when none is registered the click does nothing.
void TSzallitokForm::MegnezClick()
{
    if (Szallitok->Active() && !Szallitok->IsEmpty() && DispatchHooks.SzallitoMegtekintesProc)
        DispatchHooks.SzallitoMegtekintesProc(Szallitok->FieldByName(L("szam"))->AsInteger());
}

// The number is read before Nyitas closes the query. Seeking by szam returns to the note, though
// not necessarily to the same line when the note has several. A false result leaves the lists as
// they are.
void TSzallitokForm::VisszaerkezesClick()
{
    if (!Szallitok->Active() || Szallitok->IsEmpty())
        return;
    const int szam = Szallitok->FieldByName(L("szam"))->AsInteger();
    if (Szallitovissza::SzallitoVisszavetel(szam, false)) {
        Nyitas();
        Szallitok->Locate(L("szam"), szam);
    }
}

// The files are attached to the note, not to its line, so each line of one note opens the same
// set.
void TSzallitokForm::FajlokClick()
{
    if (!Szallitok->Active() || Szallitok->IsEmpty())
        return;
    const int szam = Szallitok->FieldByName(L("szam"))->AsInteger();
    Fajlok::FajlokMegjelenitese(L("SZL"), szam, QString::number(szam), false);
}

// Two keys are involved: the hook opens the receipt by szam, while id brings the cursor back to
// the exact line, as one receipt can fill several rows. The lists are reloaded only when the hook
// returns true.
void TSzallitokForm::BeszallitasClick()
{
    if (!Beszallitasok->Active() || Beszallitasok->IsEmpty() || !PurchasingHooks.BeszallitasMegnyitasProc)
        return;
    const int id = Beszallitasok->FieldByName(L("id"))->AsInteger();
    if (PurchasingHooks.BeszallitasMegnyitasProc(Beszallitasok->FieldByName(L("szam"))->AsInteger())) {
        Nyitas();
        Beszallitasok->Locate(L("id"), id);
    }
}

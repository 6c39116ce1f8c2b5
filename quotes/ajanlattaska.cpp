/*
 * Turns quote versions into job bags and shows the bags a quote already has. TaskaVerziobol saves
 * pending edits, then either calls the routine held in TaskaAjanlatbolProc or, for a packaging
 * kit, goes through UjKitTaskak, which lets the user pick components and creates the bags in one
 * transaction. EgyszeruTaskaAjanlatbol has the matching parameter list and joins a running
 * transaction, so it can work alone or inside the kit. Numbers and answers are asked for before a
 * transaction starts, and output parameters are set only on success.
 */
#include "quotes/ajanlattaska.h"
#include "hooks/jobbaghooks.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/quotesadat.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"

#include <QDate>
#include <QDateTime>

#include <memory>
#include "hooks/jobsheetshooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

using QuotesAdat::Mentes;
using TervixRovid::Nyit;

using TervixRovid::Fd;

int Exec(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek)
{
    return TervixQuery::ExecSQLParams(Sql, Nevek, Ertekek);
}

// A number for a job bag numbered automatically: the next internal number.
QString AutoTaskaszam()
{
    // An empty table gives 1, a highest number of 41 gives 42.
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select coalesce(max(szam), 0) + 1 as szam from taska"),
                             QStringLiteral("szam"), v);
    return QString::number(v.toInt());
}

}  // namespace

namespace AjanlatTaska {

// Holds the routine that creates one job bag. While it is empty, TaskaAjanlatbol returns false and
// leaves UjSzam untouched.
TTaskaAjanlatbol TaskaAjanlatbolProc;


bool TaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod, bool Megnyitas,
                     const QString& Taskaszam)
{
    return TaskaAjanlatbolProc
           && TaskaAjanlatbolProc(AjanlatSzam, Verzio, UjSzam, AutoSzam, KomponensKod, Megnyitas, Taskaszam);
}

bool TaskaszamBekeres(QString& Taskaszam)
{
    // The input goes into a local, so the caller's Taskaszam keeps its value when the user cancels
    // or enters only spaces.
    QString szam;
    // An installed hook replaces the built-in question completely; its false counts as a cancel.
    if (JobbagHooks.TaskaszamBekeresProc) {
        if (!JobbagHooks.TaskaszamBekeresProc(szam))
            return false;
    } else if (!frmGetValue::GetStringValue(CrossTrans(QStringLiteral("Új táska")),
                                            CrossTrans(QStringLiteral("Táskaszám:")), szam, 30)) {
        return false;
    }
    szam = szam.trimmed();
    if (szam.isEmpty())
        return false;
    Taskaszam = szam;
    return true;
}

// Creates the bag, fills its header from the quote and the job, closes the version, copies the job
// into the bag and updates the quote's state, in that order. Returns false on missing data, a
// cancelled number or a refused bag, but throws when the copy fails. The unnamed bool parameter is
// ignored.
bool EgyszeruTaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod, bool,
                             const QString& Taskaszam)
{
    using namespace TervixCommonTools;
    TervixNaplo::Naploz(QStringLiteral("Táska ajánlatból kezdete."));
    auto ajanlat = Nyit(QStringLiteral("select * from ajanlat where szam=:szam"), {L("szam")}, {AjanlatSzam});
    std::unique_ptr<TTervixQuery> munka;
    // A positive KomponensKod picks one job directly and Verzio is not used. Otherwise the
    // version's jobs that belong to no bag (taska=-1) are read, and the one with the lowest code
    // is used.
    if (KomponensKod > 0)
        munka = Nyit(QStringLiteral("select * from munka where kod=:kod"), {L("kod")}, {KomponensKod});
    else
        munka = Nyit(
            QStringLiteral("select * from munka where ajanlat=:ajanlat and verzio=:verzio and taska=-1 order by kod"),
            {L("ajanlat"), L("verzio")}, {AjanlatSzam, Verzio});
    if (ajanlat->IsEmpty() || munka->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("Az ajánlat nem található!")));
        return false;
    }
    // A number handed in wins, then automatic numbering, and only then is the user asked. The kit
    // relies on the first case to avoid a window inside its transaction.
    QString taskaszam = Taskaszam.trimmed();
    if (!taskaszam.isEmpty())
        ;
    else if (AutoSzam)
        taskaszam = AutoTaskaszam();
    else if (!TaskaszamBekeres(taskaszam))
        return false;
    const int munkakod = Fd(munka.get(), "kod")->AsInteger();
    TGyekData* gyek = GetGyekData();
    // Joins the transaction of UjKitTaskak when one is running, so a kit that fails later also
    // loses this bag. The exits before Commit leave the work uncommitted.
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    // The bag row must exist before the update below can fill it.
    if (!gyek->UresTaskaLetrehozasa(taskaszam, Fd(ajanlat.get(), "partner")->AsInteger(),
                                    Fd(ajanlat.get(), "kateg")->AsInteger()))
        return false;
    // The user sees the text number, but the tables are linked by the internal number, so the
    // statements from here on use szam.
    const int szam = TaskaszambolSzam(taskaszam);
    TDataSet* a = ajanlat.get();
    TDataSet* m = munka.get();
    // A component bag takes the title of its own job, since the quote's title would be the same
    // for all of them. The job's title also fills in when the quote has none.
    const QString cim = KomponensKod > 0 || Fd(a, "cim")->AsString().isEmpty() ? Fd(m, "cim")->AsString()
                                                                               : Fd(a, "cim")->AsString();
    Exec(QStringLiteral("update taska set cim=:cim, nev=:nev, ajanlat=:ajanlat, verzio=:verzio, ceg=:ceg, "
                        "rendszam=:rendszam, projectkod=:projectkod, szamlazni=:pld, ear=:ear, dev=:dev where szam=:szam"),
         {L("cim"), L("nev"), L("ajanlat"), L("verzio"), L("ceg"), L("rendszam"), L("projectkod"), L("pld"), L("ear"),
          L("dev"), L("szam")},
         {cim, Fd(a, "nev")->AsVariant(), AjanlatSzam, Fd(m, "verzio")->AsVariant(), Fd(a, "ceg")->AsVariant(),
          Fd(a, "rendszam")->AsVariant(), Fd(a, "projectkod")->AsVariant(), Fd(m, "pld")->AsVariant(),
          Fd(m, "kitotal")->AsVariant(), Fd(m, "dev")->AsVariant(), szam});
    // Unless the profile keeps versions open, the source job is locked and the new bag's number is
    // added to its memo. An existing memo is kept and the note goes on a new line.
    if (!TNyomdaProfil::Aktualis().TaskaVerzioNyitva()) {
        const QString eddig = Fd(m, "memo")->AsString();
        const QString jegyzet = CrossTrans(QStringLiteral("A verzióból táska készült")) + QStringLiteral(": ") + taskaszam;
        Exec(QStringLiteral("update munka set memo=:memo, lezart=true where kod=:kod"), {L("memo"), L("kod")},
             {eddig.isEmpty() ? jegyzet : eddig + QStringLiteral("\r\n") + jegyzet, munkakod});
    }
    // Throwing instead of returning false makes the failure reach the outer caller too, so a
    // half-filled bag is not committed.
    if (gyek->VerzioMasolas(munkakod, -1, szam, -1, false) < 0)
        throw Exception(CrossTrans(QStringLiteral("A verzió nem található!")));
    const int megrendelt = GyekDataModule::MegrendeltAllapot;
    // A quote without a state counts as -1, so it differs from any positive ordered state and gets
    // it.
    const int regi = Fd(a, "mod")->IsNull() ? -1 : Fd(a, "mod")->AsInteger();
    // An ordered state of 0 or less switches this step off. A quote already in that state is
    // neither written nor logged again, as happens when several component bags are made from one
    // quote.
    if (megrendelt > 0 && megrendelt != regi) {
        Exec(QStringLiteral("update ajanlat set mod=:mod where szam=:szam"), {L("mod"), L("szam")},
             {megrendelt, AjanlatSzam});
        AutologBeirasAktUser(16, AjanlatSzam, megrendelt);
    }
    tr.Commit();
    // Set after the commit, so the caller gets a number only for a bag that was completed.
    UjSzam = szam;
    TervixNaplo::Naploz(QStringLiteral("Táska ajánlatból vége."));
    return true;
}

bool TaskaVerziobol(TDataSet* Ajanlat, TDataSet* Munka, QString& TaskaSzam)
{
    // The bag routines read the quote and the job from the database, so edits still pending in the
    // editor must be written first.
    Mentes(Ajanlat);
    Mentes(Munka);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.AjanlatArErvenyesseg()) {
        TField* ervenyes = Fd(Ajanlat, "a_thermoarervenyes");
        // The last valid day still counts as valid. An expired price only brings up a message; the
        // bag can be made all the same.
        if (!ervenyes->IsNull() && DateTimeToQDate(ervenyes->AsDateTime()) < QDate::currentDate())
            frmTervixMsgDialog::TervixShowMessage(
                CrossTrans(QStringLiteral("Az ár már nem érvényes, egyeztetés szükséges!")));
    }
    // In a packaging profile this technology code marks a kit, which needs the component choice.
    if (p.Csomagolo() && Fd(Munka, "mun_techkod")->AsInteger() == 70)
        return UjKitTaskak(Ajanlat, Munka, TaskaSzam);
    int uj = 0;
    // Asks for the number, since neither automatic numbering nor a number is passed; -1 means the
    // whole version and not a component.
    if (!TaskaAjanlatbol(Fd(Ajanlat, "szam")->AsInteger(), Fd(Munka, "verzio")->AsInteger(), uj, false, -1, false))
        return false;
    // The routine returns the internal number; the caller is given the text form.
    TaskaSzam = TervixCommonTools::SzambolTaskaszam(uj);
    return true;
}

// Makes the main bag first, then either gathers the chosen components in its first job or gives
// each component a bag of its own. TaskaSzam receives the main bag's number and is written only
// after the commit.
bool UjKitTaskak(TDataSet* Ajanlat, TDataSet* Munka, QString& TaskaSzam)
{
    const int ajanlat = Fd(Ajanlat, "szam")->AsInteger();
    std::unique_ptr<TClientDataSet> lista = KomponensValaszt::KomponensLista(Fd(Munka, "kod")->AsInteger());
    if (!KomponensValaszt::KomponensValasztas(lista.get()))
        return false;
    struct TKomponens {
        int Kod;
        QVariant Pld;
    };
    QList<TKomponens> valasztott;
    // The ticked rows are copied out of the list with their quantities. With nothing ticked the
    // main bag is still made.
    for (lista->First(); !lista->Eof(); lista->Next())
        if (Fd(lista.get(), "kell")->AsBoolean())
            valasztott.append({Fd(lista.get(), "kod")->AsInteger(), Fd(lista.get(), "pld")->AsVariant()});
    // The main job bag's number and the question come before anything is
    // written, so the whole kit is one transaction with no window open
    // inside it.
    QString foSzam;
    if (!TaskaszamBekeres(foSzam))
        return false;
    const bool egyTaska = frmTervixMsgDialog::TervixQuestion(
        CrossTrans(QStringLiteral("Egy táskára kerüljenek a komponensek?")));
    // Covers the main bag and all components: any return before the Commit at the end gives up the
    // whole kit.
    TPgTransaction tr(DefaultPgConnection());
    int fo = 0;
    if (!TaskaAjanlatbol(ajanlat, Fd(Munka, "verzio")->AsInteger(), fo, false, -1, false, foSzam))
        return false;
    // Read back from the internal number, so the component bags refer to the main bag in its
    // stored form.
    foSzam = TervixCommonTools::SzambolTaskaszam(fo);
    // Only the copies inside the new bag lose the kit code; the quote's own job keeps it.
    Exec(QStringLiteral("update munka set mun_techkod=0 where taska=:taska"), {L("taska")}, {fo});
    TGyekData* gyek = GetGyekData();
    if (egyTaska) {
        QVariant v;
        // The job with the lowest code in the main bag receives the costs and parts of the
        // components.
        TervixQuery::GetSQLValue(QStringLiteral("select min(kod) as kod from munka where taska=:taska"), {L("taska")},
                                 {fo}, L("kod"), v);
        const int elso = v.toInt();
        QStringList kodok;
        for (const TKomponens& k : valasztott) {
            // The munkaktg rows of each component are copied to the receiving job, while the codes
            // are collected for the parts query.
            TervixCommonTools::RowCopy(QStringLiteral("munkaktg"), QStringLiteral("kod"), QStringLiteral("id"), k.Kod,
                                       elso);
            kodok << QString::number(k.Kod);
        }
        // Every part of the chosen components, ordered by job and part code.
        QList<int> tagok;
        if (!kodok.isEmpty()) {
            // The codes travel as one text parameter, such as "12,15", which the database splits
            // into an integer array; the SQL text stays the same for any number of components.
            auto t = Nyit(QStringLiteral("select kod from tag where munka = any(string_to_array(:munkak, ',')::int[]) "
                                         "order by munka, kod"),
                          {L("munkak")}, {kodok.join(QLatin1Char(','))});
            // The list of parts is complete before the first TagMasolas call, so the copies cannot
            // find their way into it.
            for (t->First(); !t->Eof(); t->Next())
                tagok << Fd(t.get(), "kod")->AsInteger();
        }
        for (int tag : tagok)
            gyek->TagMasolas(tag, elso, true, -1, -1);
    } else {
        const int n = int(valasztott.size());
        for (int i = 0; i < n; ++i) {
            int al = 0;
            // Component bags are numbered automatically, so no question appears within the
            // transaction. The job is chosen by its code, which is why the version can be -1.
            if (!TaskaAjanlatbol(ajanlat, -1, al, true, valasztott[i].Kod, false))
                return false;
            // Ties the bag to the main one through utannyomas and puts the count and the position
            // before the title: the second of three gets "3/2". A null title is turned into an
            // empty one, because joining text to null would give null in SQL.
            Exec(QStringLiteral("update taska set utan=4, utannyomas=:fo, cim=:elo || coalesce(cim, '') where szam=:szam"),
                 {L("fo"), L("elo"), L("szam")}, {foSzam, QStringLiteral("%1/%2").arg(n).arg(i + 1), al});
            // The bag's jobs take the quantity that the picker listed for the component.
            Exec(QStringLiteral("update munka set pld=:pld where taska=:taska"), {L("pld"), L("taska")},
                 {valasztott[i].Pld, al});
        }
    }
    tr.Commit();
    TaskaSzam = foSzam;
    return true;
}

// Returns true only when the user chose to switch to a bag; Taskaszam is then the number of the
// selected row. Munka serves the form's version button and may be null.
bool AjanlatTaskakMegnyitas(int AjanlatSzam, TDataSet* Munka, QString& Taskaszam)
{
    TAjanlatTaskakForm f;
    f.Munka = Munka;
    if (!f.Megnyitas(AjanlatSzam)) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Az ajánlathoz nem tartozik táska.")));
        return false;
    }
    if (f.ShowModal() != mrOk)
        return false;
    Taskaszam = f.KivalasztottTaskaszam();
    return !Taskaszam.isEmpty();
}

}  // namespace AjanlatTaska

// ---- the job bags of a quote

TAjanlatTaskakForm::TAjanlatTaskakForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    TervixNaplo::Naploz(QStringLiteral("Ajánlat táskák ablak létrehozás kezdete."));
    // The state name comes with the standard job-bag list fields; without
    // the job bag's routine the query reads it itself.
    const bool alapMezok = bool(JobbagHooks.TaskaListaAlapMezokProc);
    const QString allapot = alapMezok ? QString() : QStringLiteral("al.nev as allapotnev, ");
    const QString allapotJoin = alapMezok ? QString() : QStringLiteral("left join allapot al on al.kod = t.allapot ");
    const QString allapotCsoport = alapMezok ? QString() : QStringLiteral("al.nev, ");
    // The three inserted texts belong together: the state name has to be selected, joined and
    // grouped, or left out in all three places. Grouping by quantity gives one row for each
    // different quantity in a bag, so jobs of 1000, 1000 and 500 show as two rows. Faults are
    // counted in a subquery, so the join to the jobs does not multiply them.
    Taskak = CreateTervixQuery(
        this, QStringLiteral("select t.szam, t.taskaszam, p.company, t.cim, t.kelt, t.verzio, t.terv, t.problema, "
                             "t.storno, t.allapot, %1t.vip, cast(m.pld as integer) as pld, "
                             "(select count(*) from isotetel i where i.taska = t.taskaszam) as isoszam "
                             "from taska t left join partner p on p.code = t.partner "
                             "%2"
                             "left join munka m on m.taska = t.szam "
                             "where t.ajanlat = :ajanlat "
                             "group by t.szam, t.taskaszam, p.company, t.cim, t.kelt, t.verzio, t.terv, t.problema, "
                             "t.storno, t.allapot, %3t.vip, cast(m.pld as integer) "
                             "order by t.kelt, t.szam")
                  .arg(allapot, allapotJoin, allapotCsoport));  // sql-from-code: the fixed texts above
    Taskak->setObjectName(QStringLiteral("Taskak"));
    // Must run before the grid is built, because the allapotnev column then depends on the fields
    // this hook supplies.
    if (alapMezok)
        JobbagHooks.TaskaListaAlapMezokProc(Taskak);
    dsTaskak = new TDataSource(this);
    dsTaskak->setObjectName(QStringLiteral("dsTaskak"));
    dsTaskak->SetDataSet(Taskak);
    // Creates cxGrid1, the frame and the buttons, so everything below that uses them has to come
    // after it.
    setupUi(this);
    TGridColumns tvTaskakOszlopok;
    for (const auto& [mezo, felirat] :
         {std::pair{"taskaszam", "Táskaszám"}, {"company", "Megrendelő"}, {"cim", "Cím"}, {"kelt", "Kelt"},
          {"verzio", "Verzió"}, {"pld", "Pld"}, {"allapotnev", "Állapot"}, {"isoszam", "Hibalap db"}})
        tvTaskakOszlopok.push_back({L(mezo), CrossTrans(L(felirat)), {}, 0, true, true});
    tvTaskak = CreateGridView(cxGrid1, QStringLiteral("tvTaskak"), dsTaskak, tvTaskakOszlopok,
                              {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    if (JobbagHooks.TaskaPopupMenuProc)
        JobbagHooks.TaskaPopupMenuProc(tvTaskak, QStringLiteral("szam"), QStringLiteral("taskaszam"));
    connect(btnVerzio, &QPushButton::clicked, this, [this] { VerzioClick(); });
    connect(btnHibalap, &QPushButton::clicked, this, [this] { HibalapClick(); });
    // Ends the dialog with mrOk, the one result for which AjanlatTaskakMegnyitas reads the
    // selected bag.
    btnValtas->SetModalResult(mrOk);
    btnBezaras->SetModalResult(mrCancel);
    TervixNaplo::Naploz(QStringLiteral("Ajánlat táskák ablak létrehozás vége."));
}

// The source is a child object and is destroyed later, by the base class; detaching the view first
// keeps it from reaching a source that is already gone.
TAjanlatTaskakForm::~TAjanlatTaskakForm() { tvTaskak->DataController()->SetDataSource(nullptr); }

bool TAjanlatTaskakForm::Megnyitas(int AjanlatSzam)
{
    TervixQuery::ReopenByParam(Taskak, QStringLiteral("ajanlat"), AjanlatSzam, true);
    return !Taskak->IsEmpty();
}

// Gives an empty text when the query is closed or has no rows, which the callers can take as
// nothing selected.
QString TAjanlatTaskakForm::KivalasztottTaskaszam() const
{
    return Taskak->Active() && !Taskak->IsEmpty() ? Taskak->FieldByName(QStringLiteral("taskaszam"))->AsString()
                                                  : QString();
}

void TAjanlatTaskakForm::VerzioClick()
{
    if (!Munka || Taskak->IsEmpty())
        return;
    // Moving to another version leaves the current record, so its pending edits are saved first.
    Mentes(Munka);
    Munka->Locate(QStringLiteral("verzio"), Taskak->FieldByName(QStringLiteral("verzio"))->AsVariant());
}

void TAjanlatTaskakForm::HibalapClick()
{
    if (!Taskak->IsEmpty() && JobSheetsHooks.TaskaHibalapokProc)
        JobSheetsHooks.TaskaHibalapokProc(KivalasztottTaskaszam(), false);
}

// ---- the component picker

namespace KomponensValaszt {

// Reads the active components of a kit job in the order of their links, all ticked at the start.
// The rows are copied into memory, so ticking changes nothing in the database and the list
// outlives the query. The caller owns it.
std::unique_ptr<TClientDataSet> KomponensLista(int MunkaKod)
{
    auto q = Nyit(QStringLiteral("select true as kell, m.cim, m.pld, m.meretx, m.merety, m.meretz, m.kod "
                                 "from munkakomp k join munka m on m.kod = k.mkomp_almunkakod "
                                 "where k.mkomp_munkakod = :kod and k.mkomp_x_aktiv order by k.mkomp_kod"),
                  {L("kod")}, {MunkaKod});
    auto lista = std::make_unique<TClientDataSet>();
    TervixCommonTools::QueryToClientDataSet(q.get(), lista.get(), {}, true, -1);
    return lista;
}

bool KomponensValasztas(TClientDataSet* Lista)
{
    TKomponensValasztForm f;
    f.SetLista(Lista);
    const bool ok = f.ShowModal() == mrOk;
    // A tick still being edited when the window closes is posted here; without this the caller's
    // walk through the list could miss the last change. It runs after a cancel as well, where the
    // caller drops the list.
    Mentes(Lista);
    return ok;
}

}  // namespace KomponensValaszt

TKomponensValasztForm::TKomponensValasztForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    setupUi(this);
    TGridColumns tvListaOszlopok;
    for (const auto& [mezo, felirat] : {std::pair{"kell", "Kell"}, {"cim", "Megnevezés"}, {"meretx", "X"},
                                        {"merety", "Y"}, {"meretz", "Z"}, {"pld", "Mennyiség"}}) {
        // Only the tick column can be edited, and it is shown as a check box; the other columns
        // are for reading.
        const bool kell = QLatin1String(mezo) == QLatin1String("kell");
        tvListaOszlopok.push_back({L(mezo), CrossTrans(L(felirat)), {}, 0, true, !kell, {}, kell ? epkCheckBox : epkText});
    }
    // Meant for the quantity, so pld has to stay the last entry of the list above.
    tvListaOszlopok.back().DisplayFormat = L(",0.####");
    tvLista = CreateGridView(cxGrid1, QStringLiteral("tvLista"), dsLista, tvListaOszlopok,
                             {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

// Detaches the view before the child source is destroyed, as in the job bag window.
TKomponensValasztForm::~TKomponensValasztForm() { tvLista->DataController()->SetDataSource(nullptr); }

// The list stays the caller's property and must live as long as the form shows it.
void TKomponensValasztForm::SetLista(TDataSet* Lista) { dsLista->SetDataSet(Lista); }

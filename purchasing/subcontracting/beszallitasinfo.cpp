/*
 * Shows one incoming subcontractor delivery and can undo it as a whole. The window reads header
 * and lines through two queries that Megnyitas opens on the same delivery number, and it hands its
 * buttons' work on: deletion to BeszallitasTorles, printing to RBeszallit, which takes its data
 * from PalettaLapok. A deletion locks the header, takes the quantities off the orders and
 * instructions, writes their history, books the pallets and marks the header last, all ahead of
 * one commit. FToroltuk carries the outcome to the caller of Beszallitas_Megnyitas.
 */
#include "purchasing/subcontracting/beszallitasinfo.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/dispatchhooks.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/rbeszallit.h"
#include "ui/kxdevextools.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>
#include "platform/core/utf8.h"

TBeszallitasInfoForm::TBeszallitasInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // recorded at: shown as a text in the program's date format, without seconds
    SQL = CreateTervixQuery(this, L("select beszallito.*, partner.company as partnernev, u.nev as rogzito,\n"
                                    "to_char(beszallito.rogzitve, 'YYYY.MM.DD. HH24:MI') as rogzitve_szoveg\n"
                                    "from beszallito\n"
                                    "inner join partner on partner.code=beszallito.partner\n"
                                    "left join felhasznalo u on u.kod=beszallito.userkod\n"
                                    "where beszallito.szam=:szam"));
    SQL->setObjectName(L("SQL"));
    // The inner join leaves out a line whose order row does not exist, so the grid can show fewer
    // lines than PalettaLapok returns, which keeps such lines by a left join.
    AlSQL = CreateTervixQuery(this, L("select beszallital.*, alvrend.megnevezes, alvrend.igenyelt , alvrend.igenyeltme\n"
                                      "from beszallital\n"
                                      "inner join alvrend on beszallital.rendkod=alvrend.kod\n"
                                      "where beszallital.szam=:szam\n"
                                      "order by beszallital.kod"));
    AlSQL->setObjectName(L("AlSQL"));
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(L("DataSource1"));
    DataSource1->SetDataSet(SQL);
    DataSource2 = new TDataSource(this);
    DataSource2->setObjectName(L("DataSource2"));
    DataSource2->SetDataSet(AlSQL);
    setupUi(this);
    // The header editors only display; the one change the window makes to a delivery goes through
    // BeszallitasTorles.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edPartner, edKelt, edSzallito, edFuvarozo, edRogzito,
                                                                 edRogzitve, edRaklap, edVisszaRaklap, edRaklap2,
                                                                 edVisszaRaklap2, cbSzamolatlan, cbTorolt, edMegjegyzes})
        e->SetReadOnly(true);
    // Two columns are headed "M.e.": igenyeltme is the unit of the order's requested quantity, me
    // the unit of the delivered one on the line itself.
    tvSorok = CreateGridView(cxGrid1, L("tvSorok"), DataSource2,
                             {{"rendkod", L("Rendelés")}, {"megnevezes", L("Művelet")}, {"nev", L("Leírás")},
                              {"igenyelt", L("Kért mennyiség"), {}, 0, true, false, L(",0.####")}, {"igenyeltme", L("M.e.")},
                              {"db", L("Beszállítva"), {}, 0, true, false, L(",0.####")},
                              {"me", L("M.e.")}},
                             {.KeyFieldNames = L("kod")});
    kxdevextools::SetGridViewReadOnly(tvSorok);
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnPaletta, &QPushButton::clicked, this, [this] { btnPalettaClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TBeszallitasInfoForm::~TBeszallitasInfoForm() = default;

// The result looks at the header alone, so a delivery without lines still opens, with an empty
// grid. The header query joins the partner by an inner join, so a delivery whose partner row is
// missing counts as not found.
bool TBeszallitasInfoForm::Megnyitas(int Szam)
{
    TervixQuery::ReopenByParam(SQL, L("szam"), Szam, true);
    TervixQuery::ReopenByParam(AlSQL, L("szam"), Szam, true);
    return !SQL->IsEmpty();
}

void TBeszallitasInfoForm::btnTorlesClick()
{
    if (SQL->IsEmpty())
        return;
    // The number is kept in a local because the header query is reopened at the end of this
    // method, and that reopening needs it.
    const int szam = SQL->FieldByName(L("szam"))->AsInteger();
    if (SQL->FieldByName(L("torolt"))->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(L("Törölt beszállítás!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a teljes beszállítást?")))
        return;
    try {
        // Only a deletion done by this call sets the flag. If the delivery was deleted elsewhere
        // while the window was open, the result is MarTorolt and the flag stays as it was.
        if (BeszallitasInfo::BeszallitasTorles(szam) == BeszallitasInfo::TTorlesEredmeny::Torolve)
            FToroltuk = true;
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
    // Runs after success and after an error alike, so that the window shows the state now stored,
    // including the deleted mark.
    Megnyitas(szam);
}

void TBeszallitasInfoForm::btnPalettaClick()
{
    // The 0 leaves the number of sheets to PalettaLapok, which then takes it from the delivery's
    // first line.
    if (!SQL->IsEmpty())
        RBeszallit::PalettaLapNyomtatas(SQL->FieldByName(L("szam"))->AsInteger(), 0);
}

namespace BeszallitasInfo {

namespace {

using TervixRovid::Nyit;

// The dispatch instruction's history row of a reopened instruction.
constexpr int DiszpoAutologTipus = 7, DiszpoNyitottAllapot = 20;

}  // namespace

bool Beszallitas_Megnyitas(int Szam)
{
    std::unique_ptr<TBeszallitasInfoForm, TFormDeleter> f(CreateForm<TBeszallitasInfoForm>(nullptr));
    if (!f->Megnyitas(Szam)) {
        frmTervixMsgDialog::TervixErrorMessage(L("A beszállítás nem található!"));
        return false;
    }
    f->ShowModal();
    // The flag is read while f still owns the form; the form goes away when this function returns.
    return f->FToroltuk;
}

TTorlesEredmeny BeszallitasTorles(int Szam)
{
    // The log entry comes before the header is looked up, so an attempt that ends as Nincs or
    // MarTorolt is logged too.
    TervixNaplo::Naploz(QStringLiteral("Beszállítás törlése: %1").arg(Szam));
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    TPgConnection* c = tr.Connection();
    // The row lock makes a second deletion of the same delivery wait here for the first one.
    // Without it both could read torolt as false and take the quantities off twice.
    auto fej = Nyit(QStringLiteral("select partner, raklap, visszaraklap, torolt from beszallito"
                                   " where szam = :szam for update"),
                    "szam", Szam);
    if (fej->IsEmpty())
        return TTorlesEredmeny::Nincs;
    if (fej->FieldByName(QStringLiteral("torolt"))->AsBoolean())
        return TTorlesEredmeny::MarTorolt;
    // The lines come off their orders and instructions by one statement a
    // table, each row as the lines one after the other in key order left
    // it: the running sum of a row's lines gives its figure after each
    // line (an instruction's done count stops at 0 after every line), and
    // a row's state changes at the first line that leaves it short. The
    // rows are locked in key order.
    const QStringList rendek =
        c->QueryValue(
             QStringLiteral(
                 "with l as (select kod, rendkod, sum(coalesce(db, 0)) over (partition by rendkod order by kod) as fut,"
                 " sum(coalesce(db, 0)) over (partition by rendkod) as ossz from beszallital where szam = $1),"
                 " z as (select kod, allapot, igenyelt, beerkezett from alvrend where kod in (select rendkod from l)"
                 " order by kod for update),"
                 " o as (select z.kod, min(l.ossz) as ossz, min(l.kod) filter (where z.allapot = 30 and z.igenyelt >"
                 " z.beerkezett - l.fut) as sor from z join l on l.rendkod = z.kod group by z.kod),"
                 " u as (update alvrend a set beerkezett = a.beerkezett - o.ossz, allapot = case when o.sor is null"
                 " then a.allapot else $2 end from o where a.kod = o.kod returning a.kod, o.sor)"
                 " select coalesce(string_agg(sor || ':' || kod, ',' order by sor), '') from u where sor is not null"),
             {Szam, AlvFo::AllapotAtadva})
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Each value is what subtracting line by line with a floor of 0 would give. fut is the sum so
    // far, csucs its highest value so far. With okdb 10 and lines of 8, 5 and -4, fut is 8, 13, 9
    // and csucs 8, 13, 13, so the figures are 2, 0 and 4; a plain 10 - 9 would give 1. array_agg
    // in descending key order picks the figure after the last line, and sor is the first line that
    // leaves a done instruction short. Lines without diszpokod join no row and change nothing.
    const QStringList diszpok =
        c->QueryValue(
             QStringLiteral(
                 "with s as (select kod, diszpokod, sum(coalesce(db, 0)) over (partition by diszpokod order by kod)"
                 " as fut from beszallital where szam = $1),"
                 " l as (select kod, diszpokod, fut, max(fut) over (partition by diszpokod order by kod) as csucs from s),"
                 " z as (select kod, ok, pld, okdb from szallit where kod in (select diszpokod from l) order by kod"
                 " for update),"
                 " o as (select z.kod, (array_agg(greatest(z.okdb - l.fut, l.csucs - l.fut) order by l.kod desc))[1]"
                 " as uj, min(l.kod) filter (where z.ok and z.pld > greatest(z.okdb - l.fut, l.csucs - l.fut)) as sor"
                 " from z join l on l.diszpokod = z.kod group by z.kod),"
                 " u as (update szallit d set okdb = o.uj, ok = d.ok and o.sor is null from o where d.kod = o.kod"
                 " returning d.kod, o.sor)"
                 " select coalesce(string_agg(sor || ':' || kod, ',' order by sor), '') from u where sor is not null"),
             {Szam})
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The history rows of the orders handed back and the instructions
    // reopened, in the lines' order (an order's before an instruction's of
    // the same line).
    std::vector<std::tuple<int, int, int, int>> naplo;   // line, order first, type, key
    for (const QString& r : rendek)
        naplo.emplace_back(r.section(QLatin1Char(':'), 0, 0).toInt(), 0, AlvFo::AutologTipus,
                           r.section(QLatin1Char(':'), 1).toInt());
    for (const QString& d : diszpok)
        naplo.emplace_back(d.section(QLatin1Char(':'), 0, 0).toInt(), 1, DiszpoAutologTipus,
                           d.section(QLatin1Char(':'), 1).toInt());
    if (!naplo.empty()) {
        // Tuples compare from the left, so the line key decides first and the 0 or 1 second: (502,
        // 0, ...) for an order comes before (502, 1, ...) for an instruction.
        std::sort(naplo.begin(), naplo.end());
        // Three parallel arrays: the same index in each describes one history row, so they have to
        // be filled together.
        std::vector<int> tipus, kod, allapot;
        for (const auto& [sor, elso, t, k] : naplo) {
            tipus.push_back(t);
            kod.push_back(k);
            allapot.push_back(t == DiszpoAutologTipus ? DiszpoNyitottAllapot : AlvFo::AllapotAtadva);
        }
        // One statement inserts all rows; the ordinality column i keeps the order of the arrays,
        // which unnest alone does not promise once the rows are selected from.
        c->ExecSQL(QStringLiteral("insert into autolog (userkod, tipus, kod, allapot) select $1, u.t, u.k, u.a from"
                                  " unnest($2, $3, $4) with ordinality u(t, k, a, i) order by u.i"),
                   {TervixCommonTools::AktUserKod, PgIntArray(tipus), PgIntArray(kod), PgIntArray(allapot)});
    }
    // The pallet booking is an optional hook: when none is set, the deletion goes on without it.
    // It receives the transaction, so its bookings belong to the same unit of work.
    if (DispatchHooks.RaklapMozgasRogzitesProc) {
        const int partner = fej->FieldByName(QStringLiteral("partner"))->AsInteger();
        // The arrived pallets go in with their sign turned, the returned ones below with the sign
        // they have. A delivery with raklap 5 and visszaraklap 2 is booked as -5 under 1 and 2
        // under 2.
        DispatchHooks.RaklapMozgasRogzitesProc(tr, partner, -fej->FieldByName(QStringLiteral("raklap"))->AsInteger(),
                                               1, Szam);
        DispatchHooks.RaklapMozgasRogzitesProc(tr, partner,
                                               fej->FieldByName(QStringLiteral("visszaraklap"))->AsInteger(), 2, Szam);
    }
    // The delivery and its lines stay in the tables; only the mark changes. That is why the window
    // can still open a deleted delivery and a repeated call can answer MarTorolt.
    c->ExecSQL(QStringLiteral("update beszallito set torolt = true where szam = $1"), {Szam});
    tr.Commit();
    return TTorlesEredmeny::Torolve;
}

QList<TPalettaLap> PalettaLapok(int Szam, int Darab)
{
    // The left join keeps a line whose order is missing; its Terulet is then empty.
    auto sorok = Nyit(QStringLiteral("select l.nev, l.memo, l.raklap, l.rendkod, r.kovetkezo from beszallital l"
                                     " left join alvrend r on r.kod = l.rendkod where l.szam = :szam"
                                     " order by l.kod"),
                      "szam", Szam);
    QList<TPalettaLap> r;
    if (sorok->IsEmpty())
        return r;
    // The count is fixed once, from the row the query stands on after opening, and used for every
    // line. With Darab 0, raklap 3 on the first line and two lines in all, the result is six
    // sheets: "3/3", "3/2", "3/1" for each line, whatever raklap the second line has.
    const int db = Darab >= 1 ? Darab : sorok->FieldByName(QStringLiteral("raklap"))->AsInteger();
    // The position counts from 0 and moves on in the loop header, so the continue below advances
    // both the query and the counter.
    for (int i = 0; !sorok->Eof(); sorok->Next(), ++i) {
        TPalettaLap lap;
        lap.Sor = i;
        lap.Nev = sorok->FieldByName(QStringLiteral("nev"))->AsString();
        lap.Memo = sorok->FieldByName(QStringLiteral("memo"))->AsString();
        lap.Terulet = sorok->FieldByName(QStringLiteral("kovetkezo"))->AsString();
        // A negative pallet count is treated like 0, so that a line never drops out of the list.
        if (db <= 0) {
            lap.Szam = QStringLiteral("0/0");
            r << lap;
            continue;
        }
        for (int n = db; n >= 1; --n) {
            lap.Szam = QStringLiteral("%1/%2").arg(db).arg(n);
            r << lap;
        }
    }
    return r;
}

}  // namespace BeszallitasInfo

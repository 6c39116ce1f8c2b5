// The allocation of finished-goods packages on the test server: the
// automatic walk in partial and whole-package mode, allocated figures as
// sums of the log, the chooser's difference, refusals, revocation, a
// failure at every statement, two workstations taking the last free
// pieces, and the two windows driven offscreen. After every step every
// item's allocated total equals its active log rows and its order lines'
// totals, and no package or item is allocated above its quantity.

#include "dispatch/cikkkiutalasform.h"
#include "dispatch/csomagkiutalasvalasztoform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgtransaction.h"
#include "dispatch/csomagbontasform.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"
#include "tests/support/zarvaras.h"

#include <QCheckBox>
#include <QLineEdit>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include "platform/core/utf8.h"

namespace test_cikkkiutalas {

namespace {

using namespace CikkKiutalasForm;
using tvxtest::RaisedMessage;

// Stock and order lines are written straight into the tables, packages are then allocated through
// the booking calls or the two windows, and the results are read back with SQL. An allocation
// shows up in three places that have to agree: the active log rows, the order line's total and the
// item's total in stock. Ellenoriz compares them for the whole database, with quantities rounded
// to four decimals so that float sums can be compared exactly. Tests on the plain fixture mostly
// allocate whole packages, while those on the partial fixture allocate any part of one. The
// connection, its statement hook, the high-bay callbacks and the option table are shared by all
// tests, so TearDown resets them.
double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x); }

// The scope members are built before SetUp runs and destroyed after TearDown, so the installation
// and the user are in force during both.
class Kiutalas : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};

    void SetUp() override
    {
        // Store 1 is an ordinary one, store 2 is locked and store 9 has mrraktar set, which brings
        // in the retrieval list. Item 1 costs 100 a piece, the base of the amounts expected below.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karucikk; delete from karurakhely; delete from karuraktar; delete from szallit;"
                    " delete from partner where code = 42; delete from tervixparams;"
                    "insert into karuraktar (kod, nev, mrraktar) values (1, 'Fő raktár', null), (2, 'Zárolt', null),"
                    " (9, 'Automata', 1);"
                    "update karuraktar set zarolt = true where kod = 2;"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (21, 'Z-01', 2), (91, 'M-01', 9);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.');"
                    "insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam) values"
                    " (1, 'K-100', 'Doboz', 100, 1, 1), (2, 'K-200', 'Címke', 10, 1, 1)"));
        // Frees the global option table, so that no option value read by an earlier test is
        // carried into this one.
        FreeGlobalOpcioTabla();
    }
    void TearDown() override
    {
        // Repeated here because a test that stops at an ASSERT does not reach its own reset, and
        // the hook would then break the statements of the next test.
        SetStatementHook(Conn(), nullptr);
        // The callbacks set by the revocation test hold references to a local list that is gone by
        // now. Left in place, a later booking would write into it.
        TervixBizonylatGenerator::MagasRaktar().mrCsomagKitarolasiListahozAd = nullptr;
        TervixBizonylatGenerator::MagasRaktar().mrCsomagKitarolasiListabolTorol = nullptr;
        keszarudatamodule::KeszaruData_Felszabaditas();
        FreeGlobalOpcioTabla();
    }

    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }
    static int I(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toInt(); }
    static QString S(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toString(); }
    // Takes several statements in one string, while the three readers above take parameters and
    // give back a single value.
    static void X(const QString& sql) { Db().Exec(sql); }

    // A package taken into stock the way an intake books it.
    static int Csomag(int cikk, double m, int nap = 0, int raktar = 1, int rakhely = 11)
    {
        // nap counts days from 2024-03-01, so nap 3 gives 2024-03-04. A smaller nap means an older
        // package, which the oldest-first walk takes earlier.
        const int k = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, csomagdatum) values ($1, $2, $3, $4,"
                          " timestamp '2024-03-01' + $5 * interval '1 day') returning kod"),
                        {cikk, raktar, rakhely, m, nap});
        // The item's stock grows with each package: two packages of 4 leave one row with 8. The
        // allocated figure starts at 0 and is not touched by later packages, so the stock equals
        // the sum of the packages from the start.
        X(QStringLiteral("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (%1, %2, 0) on conflict (cikk)"
                         " do update set mennyiseg = karucikkkeszlet.mennyiseg + excluded.mennyiseg")
              .arg(cikk)
              .arg(m));
        return k;
    }
    // An open order line of the item.
    static int Sor(int cikk, double m, int statusz = 10)
    {
        // The status given by the caller goes to the order's header; the line itself gets 10 in
        // every case.
        const int fej = I(L("insert into karurendelfej (partner, statusz, megrendelesszam, kelt) values (42, $1,"
                            " 'R-' || nextval('karurendelfej_kod_seq'), timestamp '2024-03-05') returning kod"),
                          {statusz});
        return I(L("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, statusz) values ($1, $2,"
                   " 'K', 'N', $3, 10) returning kod"),
                 {fej, cikk, m});
    }
    static QString Naplo(int sor)
    {
        // Gives the line's active log rows in the order of booking, such as "12=4,13=2".
        // string_agg over no rows is null, and coalesce turns that into an empty string.
        return S(L("select coalesce(string_agg(csomag || '=' || mennyiseg, ',' order by kod), '') from"
                   " karukiutalasnaplo where rendeltet = $1 and aktiv = 1"),
                 {sor});
    }
    // Reads the total stored with the item, not the sum of the log. An item without a stock row
    // gives 0.
    static double Kiutalt(int cikk) { return E(L("select kiutalt from karucikkkeszlet where cikk = $1"), {cikk}).toDouble(); }

    // A1 and A2 over the whole database, each broken rule as a line.
    static QStringList Megsertesek()
    {
        QStringList r;
        // Each sum is a subquery of its own, since joining log, order lines and packages in one
        // query would multiply the quantities. The left join keeps items without a stock row,
        // which count as 0 and must then have no packages or allocations either.
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select c.kod, coalesce(k.mennyiseg, 0), coalesce(k.kiutalt, 0),"
                   " coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n join karucsomag cs on cs.kod = n.csomag"
                   " where cs.cikk = c.kod and n.aktiv = 1), 0),"
                   " coalesce((select sum(rt.kiutalt) from karurendeltet rt where rt.cikk = c.kod), 0),"
                   " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0)"
                   " from karucikk c left join karucikkkeszlet k on k.cikk = c.kod"));
             !q->Eof(); q->Next()) {
            const int c = q->Fields()[0]->AsInteger();
            const double m = R4(q->Fields()[1]->AsFloat()), k = R4(q->Fields()[2]->AsFloat());
            const double naplo = R4(q->Fields()[3]->AsFloat()), sorok = R4(q->Fields()[4]->AsFloat());
            if (k != naplo || k != sorok)
                r << QStringLiteral("A1 item %1: allocated %2, log %3, order lines %4").arg(c).arg(k).arg(naplo).arg(sorok);
            // Only active packages are summed. A split package has to be switched off, or it would
            // count together with its own parts.
            if (m != R4(q->Fields()[5]->AsFloat()))
                r << QStringLiteral("F1 item %1: stock %2, packages %3").arg(c).arg(m).arg(q->Fields()[5]->AsFloat());
            if (R4(m - k) < 0)
                r << QStringLiteral("A2 item %1: allocated %2 above the stock %3").arg(c).arg(k).arg(m);
        }
        // This query returns offenders only, so each row becomes a line without a further test. An
        // active log row on an inactive package is an offence even if the quantity fits, so after
        // a split the log has to name the new package.
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select cs.kod, cs.mennyiseg, sum(n.mennyiseg) from karucsomag cs join karukiutalasnaplo n on"
                   " n.csomag = cs.kod and n.aktiv = 1 group by cs.kod, cs.mennyiseg, cs.aktiv"
                   " having sum(n.mennyiseg) > cs.mennyiseg or cs.aktiv <> 1"));
             !q->Eof(); q->Next())
            r << QStringLiteral("A2 package %1: quantity %2, allocated %3")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsFloat())
                     .arg(q->Fields()[2]->AsFloat());
        return r;
    }
    void Ellenoriz(const char* lepes)
    {
        // An empty list means that the rules hold. EXPECT lets the test go on after a breach, and
        // the step's name tells which booking caused it.
        const QStringList m = Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << "after " << lepes << ": " << m.join(QStringLiteral("; ")).toStdString();
    }
};

// Batch-level stock: any part of a package is allocated.
class KiutalasReszleges : public Kiutalas {
protected:
    // Built after the base fixture's scope, so 375 replaces 100 for these tests.
    tvxtest::TInstallationScope FKeszlet{375};
};

// --- The automatic walk -------------------------------------------------------------

TEST_F(KiutalasReszleges, FifoPartialAllocationTakesFourFourAndTwo)
{
    // The stock is 4 + 4 + 5 = 13 against a need of 10. The walk takes 4, 4 and 2 and leaves 3
    // free in the third package.
    const int a = Csomag(1, 4, 1), b = Csomag(1, 4, 2), c = Csomag(1, 5, 3);
    const int sor = Sor(1, 10);
    ASSERT_TRUE(AutomatikusKiutalas(sor, true, false));
    EXPECT_EQ(Naplo(sor), QStringLiteral("%1=4,%2=4,%3=2").arg(a).arg(b).arg(c));
    EXPECT_EQ(Kiutalt(1), 10.0);
    Ellenoriz("the partial allocation");
    // Fully allocated: nothing more to take.
    TDialogScript s;
    // 3 pieces are still free, but the line needs nothing more. This message differs from the one
    // below, where the item has no free stock at all.
    s.Expect(L("Jelenleg nincs automatikusan kiutalható csomag!"), L("OK"));
    EXPECT_FALSE(AutomatikusKiutalas(sor, true, false));
    // A second line takes the rest of the third package, not the whole of it.
    const int masik = Sor(1, 5);
    // The line asks for 5 and only 3 are free. A short allocation still counts as success.
    ASSERT_TRUE(AutomatikusKiutalas(masik, true, false));
    EXPECT_EQ(Naplo(masik), QStringLiteral("%1=3").arg(c));
    // Nothing free is left at all.
    const int harmadik = Sor(1, 1);
    s.Expect(L("Nincs kiutalható készlet!"), L("OK"));
    EXPECT_FALSE(AutomatikusKiutalas(harmadik, true, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Ellenoriz("the second line");
}

TEST_F(KiutalasReszleges, PackageOrderByOptionAndLockedStoresLeftOut)
{
    // The line needs 9 from packages of 3, 5 and 8, of which the 8 is the oldest. Oldest first
    // gives 8 + 1, smallest first gives 3 + 5 + 1.
    struct TEset {
        const char* Nev;
        bool FIFO;
        std::vector<std::pair<int, int>> Vart;   // package by its place in the fixture, quantity
    } esetek[] = {{"oldest first", true, {{2, 8}, {1, 1}}}, {"smallest free first", false, {{0, 3}, {1, 5}, {2, 1}}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Both cases build the same stock, so the rows of the previous case have to go first.
        X(L("delete from karukiutalasnaplo; delete from karurendeltet; delete from karucsomag;"
            " delete from karucikkkeszlet"));
        const int cs[] = {Csomag(1, 3, 3), Csomag(1, 5, 2), Csomag(1, 8, 1)};
        Csomag(1, 1, 0, 2, 21);   // the oldest and smallest, in a locked store: never allocated
        const int sor = Sor(1, 9);
        ASSERT_TRUE(AutomatikusKiutalas(sor, e.FIFO, false));
        QStringList vart;
        for (const auto& [i, m] : e.Vart)
            vart << QStringLiteral("%1=%2").arg(cs[i]).arg(m);
        // The log is read in booking order, so the match proves the order of the walk and not just
        // the quantities.
        EXPECT_EQ(Naplo(sor), vart.join(QLatin1Char(',')));
        Ellenoriz(e.Nev);
    }
}

TEST_F(Kiutalas, WholePackageModeSplitsTheLastPackage)
{
    const int a = Csomag(1, 4, 1), b = Csomag(1, 4, 2), c = Csomag(1, 5, 3);
    const int sor = Sor(1, 10);
    ASSERT_TRUE(AutomatikusKiutalas(sor, true, true));
    // The third package of 5 is needed for 2 only, so it is split and the new package of 2 is
    // allocated whole. A missing part reads as code 0.
    const int ketto = I(L("select kod from karucsomag where szulocsomag = $1 and mennyiseg = 2"), {c});
    EXPECT_GT(ketto, 0);
    // Ordered by code, the remainder of 3 was created before the allocated 2.
    EXPECT_EQ(S(L("select string_agg(mennyiseg::text, '+' order by kod) from karucsomag where szulocsomag = $1"), {c}),
              L("3+2"));
    // The parent has to become inactive: with the 5 still counted beside its parts the packages
    // would add up to 18 against a stock of 13.
    EXPECT_EQ(I(L("select aktiv from karucsomag where kod = $1"), {c}), 0);
    EXPECT_EQ(Naplo(sor), QStringLiteral("%1=4,%2=4,%3=2").arg(a).arg(b).arg(ketto));
    EXPECT_EQ(Kiutalt(1), 10.0);
    Ellenoriz("the whole-package allocation");
}

// A failure in the allocation after the split takes the split back too.
TEST_F(Kiutalas, AFailedAllocationTakesItsSplitBack)
{
    Csomag(1, 4, 1);
    Csomag(1, 5, 2);
    // A need of 6 takes the package of 4 whole and splits 2 off the 5, so a split is already
    // written when the hook strikes.
    const int sor = Sor(1, 6);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // The hook throws on the statement that raises the order line's total, which comes after the
    // split.
    SetStatementHook(Conn(), [](const QString& sql) {
        if (sql.contains(QLatin1String("update karurendeltet set kiutalt")))
            throw Exception(L("injektált hiba"));
    });
    TDialogScript s;
    // The error is shown to the user and the call returns false; no exception reaches the caller.
    s.Expect(L("injektált hiba"), L("OK"));
    EXPECT_FALSE(AutomatikusKiutalas(sor, true, true));
    SetStatementHook(Conn(), nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The fingerprints of the tables from before and after must not differ, so neither the new
    // packages nor the log rows of the first package may remain.
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    EXPECT_FALSE(Conn()->InTransaction());
}

// --- Allocated figures are sums of the log ----------------------------------------------

TEST_F(KiutalasReszleges, AllocatedFiguresAreSumsOfTheLogAndTheChooserBooksTheDifference)
{
    const int p = Csomag(1, 10);
    Csomag(2, 5);
    const int a = Sor(1, 10), b = Sor(1, 6);
    // Each entry reads "package code=quantity", here 4 pieces out of a package of 10.
    ASSERT_TRUE(CsomagKiutalasReszleges({QStringLiteral("%1=4").arg(p)}, a));
    // The window's list shows 4 allocated, not the package's 10.
    {
        // The inner block closes the window before the next bookings are made.
        TfrmCikkKiutalas f;
        f.Megnyitas(1, 0);
        ASSERT_TRUE(f.qLista->Locate(QStringLiteral("kod"), a, {}));
        EXPECT_EQ(f.qLista->FieldByName(QStringLiteral("kiutalt"))->AsFloat(), 4.0);
        // 4 allocated pieces at a list price of 100 make 400, and 10 - 4 = 6 remain to be
        // allocated.
        EXPECT_EQ(f.qLista->FieldByName(QStringLiteral("osszeg"))->AsFloat(), 400.0);
        EXPECT_EQ(f.qLista->FieldByName(QStringLiteral("kiutalhato"))->AsFloat(), 6.0);
    }
    // The automatic allocation of the other line takes the package's free 6.
    ASSERT_TRUE(AutomatikusKiutalas(b, true, false));
    EXPECT_EQ(Naplo(b), QStringLiteral("%1=6").arg(p));
    Ellenoriz("two lines on one package");
    // The chooser sets line a's share of the package to 3: the totals fall by 1.
    X(QStringLiteral("update karucikkkeszlet set kiutalt = 7 where cikk = 2"));   // another item's row, left alone
    // With true as the last argument the 3 is the line's new share and is not added to the old
    // one. The share goes from 4 to 3, so the item's total goes from 10 to 9.
    KiutalasKonyveles(a, {{p, 3}}, true);
    EXPECT_EQ(Naplo(a), QStringLiteral("%1=3").arg(p));
    EXPECT_EQ(Kiutalt(1), 9.0);
    EXPECT_EQ(E(L("select kiutalt from karurendeltet where kod = $1"), {a}).toDouble(), 3.0);
    // The recount from the log has to arrive at the figure that the booking reached by its
    // difference.
    KiutaltUjraszamolas(a);
    EXPECT_EQ(Kiutalt(1), 9.0);
    EXPECT_EQ(Kiutalt(2), 7.0) << "the recount covers the one item";
    // The 7 breaks the rule on purpose and has to be taken back before the whole database is
    // checked.
    X(QStringLiteral("update karucikkkeszlet set kiutalt = 0 where cikk = 2"));
    Ellenoriz("the chooser's difference");
}

TEST_F(KiutalasReszleges, RefusalsAreShownAndLeaveEveryTable)
{
    const int p = Csomag(1, 10), q = Csomag(2, 5);
    const int a = Sor(1, 8), b = Sor(1, 4);
    // This leaves 3 pieces free in package p and an open need of 1 on line a, the two limits that
    // the cases below run into.
    ASSERT_TRUE(CsomagKiutalasReszleges({QStringLiteral("%1=7").arg(p)}, a));
    X(QStringLiteral("insert into karucsomag (kod, cikk, mennyiseg, aktiv) values (7777, 1, 5, 0)"));
    // Taken after the setup and compared after each case, so every case starts from the same
    // tables.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    // Each case breaks one limit and keeps the other. Line b needs 4, so 4 fits the line but not
    // the 3 free pieces; on line a 2 would fit the package but not the open need of 1. In the last
    // case each 2 fits alone, and only the running sum of 4 is above 3.
    struct TEset {
        const char* Nev;
        int Sor;
        QStringList Tetelek;
        const char* Uzenet;
    } esetek[] = {
        {"above the package's free quantity", b, {QStringLiteral("%1=4").arg(p)}, "A csomagból nem utalható ki ennyi"},
        {"above the line's open need", a, {QStringLiteral("%1=2").arg(p)}, "meghaladja a kiutalandó mennyiséget"},
        {"another item's package", b, {QStringLiteral("%1=1").arg(q)}, "nem a rendelési tétel cikkéhez tartozik"},
        {"an inactive package", b, {QStringLiteral("7777=1")}, "A kijelölt csomagok nem találhatóak!"},
        {"the second line over the first's", b, {QStringLiteral("%1=2").arg(p), QStringLiteral("%1=2").arg(p)},
         "A csomagból nem utalható ki ennyi"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"));
        EXPECT_FALSE(CsomagKiutalasReszleges(e.Tetelek, e.Sor));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
    }
}

// --- Revocation ------------------------------------------------------------------------------

TEST_F(KiutalasReszleges, RevocationLowersBothTotalsAndLeavesTheRetrievalList)
{
    QStringList lista;
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    mr.mrCsomagKitarolasiListahozAd = [&](TPgTransaction&, int t, int k, bool surgos, int, TDateTime) {
        lista << QStringLiteral("+%1/%2/%3").arg(t).arg(k).arg(surgos);
        return true;
    };
    mr.mrCsomagKitarolasiListabolTorol = [&](int t, int k, const QString& ok) {
        lista << QStringLiteral("-%1/%2/%3").arg(t).arg(k).arg(ok);
        return true;
    };
    const int p = Csomag(1, 10), m = Csomag(1, 6, 1, 9, 91);
    const int sor = Sor(1, 12);
    ASSERT_TRUE(CsomagKiutalasReszleges({QStringLiteral("%1=5").arg(p), QStringLiteral("%1=6").arg(m)}, sor));
    // Two packages were booked but only m, which lies in store 9, goes on the retrieval list.
    EXPECT_EQ(lista, QStringList{QStringLiteral("+3/%1/0").arg(m)});
    const int naplo = I(L("select kod from karukiutalasnaplo where csomag = $1"), {m});
    TDialogScript s;
    s.Expect(L("Biztosan visszavonja ezt a kiutalást?"), L("Nem"));
    // With false the question is asked first. "Nem" leaves the log row in place, and the second
    // attempt needs it.
    EXPECT_FALSE(KiutalasVisszavonas(naplo, false));
    s.Expect(L("Biztosan visszavonja ezt a kiutalást?"), L("Igen"));
    EXPECT_TRUE(KiutalasVisszavonas(naplo, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A revoked row is deleted from the log, not just set inactive.
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where kod = $1"), {naplo}), 0);
    // 5 + 6 = 11 pieces were allocated; without the 6 of package m both totals have to show 5.
    EXPECT_EQ(Kiutalt(1), 5.0);
    EXPECT_EQ(E(L("select kiutalt from karurendeltet where kod = $1"), {sor}).toDouble(), 5.0);
    EXPECT_EQ(lista.last(), L("-3/%1/Visszavont kiutalás").arg(m));
    Ellenoriz("the revocation");
    // A row revoked meanwhile on another workstation is told, not booked twice.
    s.Expect(L("A kiutalás már nem létezik!"), L("OK"));
    // The code is stale by now. With true no question is asked, so the message about the missing
    // row is the only dialog.
    EXPECT_FALSE(KiutalasVisszavonas(naplo, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Ellenoriz("a second revocation");
}

// --- A failure at every statement ------------------------------------------------------------

class KiutalasHibak : public KiutalasReszleges {
protected:
    // Runs the operation over and over with a failure injected at one statement after another and
    // returns how many were covered. The callers check totals afterwards, so the last run has to
    // go through and leave its booking.
    int Sopres(const std::function<bool()>& Muvelet, const std::function<void(TDialogScript&)>& Parbeszedek = {})
    {
        // The injected errors open dialogs that no script expects. They are part of the sweep, so
        // the handler that would report them is silenced.
        TDialogScript::SetFailureHandler([](const QString&) {});
        const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
            // Every run gets a script of its own, so no entry is left over from a run that failed
            // halfway.
            TDialogScript s;
            if (Parbeszedek)
                Parbeszedek(s);
            return Muvelet();
        });
        // From here on an unexpected dialog fails the test again.
        TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        Ellenoriz("the sweep");
        return n;
    }
};

TEST_F(KiutalasHibak, AllocationsAndRevocation)
{
    // Created ahead of the sweep, so that its creation does not fall among the statements that are
    // made to fail.
    keszarudatamodule::KeszaruData_Peldany();
    Csomag(1, 4, 1);
    Csomag(1, 4, 2);
    const int c = Csomag(1, 5, 3, 9, 91);
    // Of the 13 pieces in stock sor takes 10, which includes 2 from package c. The 3 left in c are
    // exactly what masik needs.
    const int sor = Sor(1, 10), masik = Sor(1, 3);
    // The lower bound guards against a sweep that ends early and would pass after covering next to
    // nothing.
    EXPECT_GT(Sopres([&] { return AutomatikusKiutalas(sor, true, false); }), 8);
    EXPECT_EQ(Kiutalt(1), 10.0);
    EXPECT_GT(Sopres([&] {
                  // This call reports a failure by throwing, while the sweep needs a bool, so the
                  // exception becomes false here.
                  try {
                      KiutalasKonyveles(masik, {{c, 3}}, true);
                      return true;
                  } catch (const Exception&) {
                      return false;
                  }
              }),
              5);
    const int naplo = I(L("select kod from karukiutalasnaplo where rendeltet = $1"), {masik});
    // true skips the question, for which no script entry is given. The total then falls from 13
    // back to 10.
    EXPECT_GT(Sopres([&] { return KiutalasVisszavonas(naplo, true); }), 5);
    EXPECT_EQ(Kiutalt(1), 10.0);
}

class KiutalasEgeszHibak : public KiutalasHibak {
protected:
    // Built after the two inherited scopes, so 100 is in force again over the 375 of the partial
    // fixture.
    tvxtest::TInstallationScope FEgesz{100};
};

TEST_F(KiutalasEgeszHibak, WholePackagesWithoutSplit)
{
    keszarudatamodule::KeszaruData_Peldany();
    Csomag(1, 4, 1);
    Csomag(1, 4, 2);
    // 4 + 4 is exactly 8, so the walk has nothing to split.
    const int sor = Sor(1, 8);
    EXPECT_GT(Sopres([&] { return AutomatikusKiutalas(sor, true, true); }), 8);
    EXPECT_EQ(Kiutalt(1), 8.0);
}

// The split of whole-package mode is the allocation's: a failure at any
// statement, the split's own included, leaves every table as it was.
TEST_F(KiutalasEgeszHibak, TheSplitAndTheAllocationStandOrFallTogether)
{
    keszarudatamodule::KeszaruData_Peldany();
    const int c = Csomag(1, 5, 1);
    const int sor = Sor(1, 3);
    // The bound is higher than for the allocation without a split, as the statements of the split
    // are swept too.
    EXPECT_GT(Sopres([&] { return AutomatikusKiutalas(sor, true, true); }), 12);
    // By code, the remainder of 2 comes first and the allocated 3 second. Exactly two parts also
    // prove that no failed run left a split behind.
    EXPECT_EQ(S(L("select string_agg(mennyiseg::text, '+' order by kod) from karucsomag where szulocsomag = $1"), {c}),
              L("2+3"));
    EXPECT_EQ(Kiutalt(1), 3.0);
}

// Inside a caller's transaction the walk's split is the caller's: its
// rollback leaves no new package, and a booking by name, a one-shot, is
// refused there.
TEST_F(Kiutalas, TheWalksSplitGoesWithTheCallersRollback)
{
    const int c = Csomag(1, 5, 1);
    const int sor = Sor(1, 3);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        // The walk only picks the packages and, in whole-package mode, splits them; it books
        // nothing. The split is already visible inside tr.
        const QStringList t = AutomatikusKiutalasTetelei(tr, sor, true, true);
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(I(L("select count(*) from karucsomag where szulocsomag = $1"), {c}), 2);
        // In whole-package mode an item is the bare package code, so toInt can read it; in partial
        // mode it has the form "code=quantity".
        EXPECT_ANY_THROW(KiutalasKonyveles(sor, {{t[0].toInt(), 3}}, false));
        EXPECT_ANY_THROW(CsomagBontasForm::CsomagBontasInditasa(c, nullptr, 1));
        // Both refusals must leave the caller's transaction open, because ending it is up to the
        // caller.
        ASSERT_TRUE(Conn()->InTransaction());
        tr.Rollback();
    }
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).isEmpty());
}

// --- Two workstations --------------------------------------------------------------------------

// Both workstations saw 5 free pieces and chose them; the one that books
// second waits for the first one's locks, finds nothing free and is refused:
// two lines on one package, and one line from two packages.
TEST_F(KiutalasReszleges, TwoWorkstationsAllocatingTheLastFreePieces)
{
    struct TEset {
        const char* Nev;
        bool EgySor;   // both allocate to the same line, each from its own package
        const char* Uzenet;
    } esetek[] = {{"two lines, one package", false, "A csomagból nem utalható ki ennyi"},
                  {"one line, two packages", true, "A választott tételek mennyisége meghaladja"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        X(L("delete from karukiutalasnaplo; delete from karurendeltet; delete from karucsomag;"
            " delete from karucikkkeszlet"));
        // The old line takes 5 of p's 10, so 5 stay free there. In the first case both want those
        // 5. In the second, one line that needs 5 is served from p and from q, and the booking
        // that comes second finds the need already met.
        const int p = Csomag(1, 10), q = Csomag(1, 5, 1);
        const int regi = Sor(1, 5), a = Sor(1, 5), b = e.EgySor ? a : Sor(1, 5);
        KiutalasKonyveles(regi, {{p, 5}}, false);
        const int masodik = e.EgySor ? q : p;
        {
            // The block ends this transaction before the booking starts; it only shows that the 5
            // pieces looked free at that point.
            TPgTransaction olvas(Conn());
            ASSERT_TRUE(AutomatikusKiutalasTetelei(olvas, b, true, false).contains(QStringLiteral("%1=5").arg(p)))
                << "the second one saw the free pieces";
        }
        std::unique_ptr<TPgConnection> masik = Db().Connect();
        QString hiba;
        // Written by the thread and read here while it still runs, hence atomic. hiba needs no
        // such care, as it is read only after the join.
        std::atomic<bool> kesz{false};
        {
            TPgTransaction tr(Conn(), TPgTransactionMode::New);
            // Books inside tr and keeps its locks until the commit below, which is what the other
            // workstation runs into.
            CikkKiutalasForm::Kiutalas(tr, {a, {{p, 5}}, false});
            // KiutalasKonyveles takes no connection and uses the global one, so the switch has to
            // come before the thread starts. The first booking is not affected, as it works
            // through tr.
            UseGlobalConnection(masik.get());
            std::thread t([&] {
                // An exception that left the thread function would end the whole program, so its
                // text is kept for the check below.
                try {
                    KiutalasKonyveles(b, {{masodik, 5}}, false);
                } catch (const std::exception& x) {
                    hiba = QString::fromUtf8(x.what());
                }
                kesz = true;
            });
            // Waits until the second connection is really held up by a lock of the first. Without
            // this the commit could come before the second booking had begun, and nothing would be
            // proved.
            EXPECT_TRUE(tvxtest::ZarraVar(Conn(), masik.get()));
            EXPECT_FALSE(kesz);
            // The commit has to come before the join: the thread waits for these locks, and
            // joining first would block both for good.
            tr.Commit();
            t.join();
        }
        // Put back before masik is destroyed at the end of the round, as the global connection
        // must not point to a closed one.
        UseGlobalConnection(Conn());
        EXPECT_TRUE(hiba.startsWith(L(e.Uzenet))) << hiba.toStdString();
        EXPECT_EQ(Naplo(a), QStringLiteral("%1=5").arg(p));
        if (!e.EgySor) {
            EXPECT_EQ(Naplo(b), QString());
        }
        // In both cases 5 of the old line and 5 of line a remain, 10 in all.
        EXPECT_EQ(Kiutalt(1), 10.0);
        Ellenoriz(e.Nev);
    }
}

// --- The windows ---------------------------------------------------------------------------------

TEST_F(Kiutalas, WindowButtonsFollowTheFocusedLine)
{
    Csomag(1, 4, 1);
    const int a = Sor(1, 4), b = Sor(1, 3);
    Sor(1, 2, 30);   // a delivered order is not listed
    TfrmCikkKiutalas f;
    // The second argument restricts the list to one order line; 0, used elsewhere, restricts it to
    // none.
    f.Megnyitas(1, a);
    EXPECT_EQ(f.qLista->RecordCount(), 1) << "restricted to the line";
    EXPECT_TRUE(f.btnAutoKiutalas->isEnabled());
    EXPECT_FALSE(f.btnVisszavon->isEnabled());
    f.btnAutoKiutalasClick();
    EXPECT_TRUE(f.Modified);
    EXPECT_EQ(f.qLista->FieldByName(QStringLiteral("kiutalt"))->AsFloat(), 4.0);
    EXPECT_FALSE(f.btnAutoKiutalas->isEnabled());
    EXPECT_TRUE(f.btnVisszavon->isEnabled());
    EXPECT_EQ(f.qKiutalasok->RecordCount(), 1);
    f.cbMindenKiutalas->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler is called by hand.
    f.cbMindenKiutalasClick();
    EXPECT_EQ(f.qLista->RecordCount(), 2);
    ASSERT_TRUE(f.qLista->Locate(QStringLiteral("kod"), b, {}));
    // Sets the buttons for line b, which Locate has just made the current one.
    f.GombokBeallitasa();
    EXPECT_FALSE(f.btnAutoKiutalas->isEnabled()) << "no free quantity left";
    TDialogScript s;
    s.Expect(L("Biztosan visszavonja ezt a kiutalást?"), L("Igen"));
    // The current line b has no allocation of its own. The total falling from 4 to 0 shows that
    // the row revoked is the one of line a.
    f.btnVisszavonClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Kiutalt(1), 0.0);
    Ellenoriz("the window");
}

// "Kézi kiutalás" in whole-package mode: the chooser returns the chosen
// packages and the window allocates them whole.
TEST_F(Kiutalas, ManualAllocationOfWholePackagesThroughTheChooser)
{
    const int p = Csomag(1, 3, 1);
    Csomag(1, 8, 2);
    const int sor = Sor(1, 5);
    TfrmCikkKiutalas f;
    f.Megnyitas(1, sor);
    TDialogScript s;
    s.ExpectForm(L("TfrmCsomagKiutalasValaszto"), [](TForm* v) {
        auto* c = static_cast<TfrmCsomagKiutalasValaszto*>(v);
        // The chooser receives the open need of the line, 5, as its limit.
        EXPECT_EQ(c->fMaxValue, 5.0);
        // Drops any selection made on opening, so that only record 0, the older package of 3, is
        // returned. The 8 would be above the limit.
        c->tvCsomagok->Controller()->ClearSelection();
        c->tvCsomagok->Controller()->SelectRecords({0});
        c->btnRendbenClick();
        return c->ModalResult();
    });
    f.btnKeziKiutalasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(f.Modified);
    // 3 of the 5 are allocated; the package is taken whole and the remaining need stays open.
    EXPECT_EQ(Naplo(sor), QStringLiteral("%1=3").arg(p));
    EXPECT_EQ(f.qLista->FieldByName(QStringLiteral("kiutalt"))->AsFloat(), 3.0);
    Ellenoriz("the manual allocation");
}

TEST_F(Kiutalas, UnapprovedItemIsRefusedInFamilyOne)
{
    // A further scope inside the test, so installation 1 applies only until the test ends.
    tvxtest::TInstallationScope n{1};
    TDialogScript s;
    s.Expect(L("Ez a cikk még nincs jóváhagyva, így nem kiutalható!"), L("OK"));
    EXPECT_FALSE(KaruCikkKiutalas(1, 0, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(KiutalasReszleges, ChooserCutsValuesAndBooksOnConfirmation)
{
    const int p = Csomag(1, 3, 1), q = Csomag(1, 8, 2);
    const int sor = Sor(1, 6);
    TfrmCsomagKiutalasValaszto f;
    // Item, order line and the quantity to allocate. The caption shows that quantity, and the edit
    // box shows what is still missing.
    f.Init(1, sor, 6);
    EXPECT_EQ(f.windowTitle(), L("Kiutalandó mennyiség: 6"));
    EXPECT_EQ(f.edKiutalandoMeg->text(), L("6"));
    // The "Kiutalás" cells by the column's total against 6: pink at 0 and
    // above, yellow while short, green at 6; other cells keep their style.
    QStringList szinek;
    // Asks the grid's style event for the first row and gives "-" if no style was set. One row is
    // enough, because the colour depends on the column's total and not on the row's own value.
    const auto szin = [&f](const char* aMezo) {
        TcxStyle* st = nullptr;
        f.tvCsomagok->OnGetContentStyle(f.tvCsomagok, f.tvCsomagok->ViewData()->Rows(0),
                                        f.tvCsomagok->GetColumnByFieldName(L(aMezo)), st);
        return st ? st->Color.name() : QStringLiteral("-");
    };
    // Edits the cell through the dataset as the grid would, and notes the colour after Post, when
    // the total has been brought up to date.
    const auto kiutalas = [&f, &szinek, &szin](int aKod, double aErtek) {
        ASSERT_TRUE(f.mdCsomagok->Locate(QStringLiteral("kod"), aKod, {}));
        f.mdCsomagok->Edit();
        f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(aErtek);
        f.mdCsomagok->Post();
        szinek << szin("ujkiutalas");
    };
    // The totals run 0, 2, 6, 7, 6, 0 and give pink, yellow, green, pink, green, pink. The "-" in
    // second place is the quantity column, which takes no colour.
    szinek << szin("ujkiutalas") << szin("mennyiseg");
    kiutalas(q, 2);
    kiutalas(q, 6);
    kiutalas(p, 1);
    kiutalas(p, 0);
    kiutalas(q, 0);
    EXPECT_EQ(szinek, (QStringList{L("#ffdfe1"), L("-"), L("#ffff80"), L("#bbffbb"), L("#ffdfe1"), L("#bbffbb"),
                                   L("#ffdfe1")}));
    ASSERT_TRUE(f.mdCsomagok->Locate(QStringLiteral("kod"), p, {}));
    f.mdCsomagok->Edit();
    f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(5);
    f.mdCsomagok->Post();
    EXPECT_EQ(f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->AsFloat(), 3.0) << "cut to the free quantity";
    EXPECT_EQ(f.edKiutalandoMeg->text(), L("3"));
    ASSERT_TRUE(f.mdCsomagok->Locate(QStringLiteral("kod"), q, {}));
    // A double click fills in the smaller of what is missing and what is free: 3 of the 6 are
    // missing and q has 8 free, so 3.
    f.DuplaKattintas();
    EXPECT_EQ(f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->AsFloat(), 3.0) << "what is still missing";
    f.mdCsomagok->Edit();
    // 4 is within q's free 8, so the cell is not cut. But 3 + 4 = 7 is above 6, and that is
    // refused on confirmation.
    f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(4);
    f.mdCsomagok->Post();
    TDialogScript s;
    s.Expect(L("A választott tételek mennyisége meghaladja a kiutalandó mennyiséget!"), L("OK"));
    f.btnRendbenClick();
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo")), 0);
    f.mdCsomagok->Edit();
    f.mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(3);
    f.mdCsomagok->Post();
    // In partial mode the chooser books by itself, so Kodok stays empty and leaves nothing for the
    // caller to allocate.
    f.btnRendbenClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Naplo(sor), QStringLiteral("%1=3,%2=3").arg(p).arg(q));
    EXPECT_EQ(f.Kodok(), QString());
    Ellenoriz("the chooser");
}

TEST_F(Kiutalas, ChooserOfWholePackagesReturnsTheSelection)
{
    const int p = Csomag(1, 3, 1), q = Csomag(1, 8, 2);
    Csomag(1, 2, 3);
    TfrmCsomagKiutalasValaszto f;
    f.Init(1, Sor(1, 11), 11);
    // With nothing selected the sum is 0, which is refused and leaves the window usable for the
    // second try.
    f.tvCsomagok->Controller()->ClearSelection();
    TDialogScript s;
    s.Expect(L("A választott tételek mennyisége 0!"), L("OK"));
    f.btnRendbenClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    f.tvCsomagok->Controller()->SelectRecords({0, 1});
    // Records 0 and 1 are the packages of 3 and 8, exactly the 11 needed; the package of 2 stays
    // out.
    EXPECT_EQ(f.Osszeg(), 11.0);
    f.btnRendbenClick();
    EXPECT_EQ(f.Kodok(), QStringLiteral("%1,%2").arg(p).arg(q));
    EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo")), 0) << "the window books whole packages";
}

}  // namespace

}  // namespace test_cikkkiutalas

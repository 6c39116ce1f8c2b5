// The simple voucher routines on the test server: voucher numbers skipping
// taken ones, heads (new, rewritten drafts, booked ones refused), lines with
// their stock and price change, the refusals (missing article, stock below
// zero) leaving every table as it was, two workstations booking one article
// at once, the minimum-stock message, the closing, the one-line voucher on
// both paths, and the article helpers.

#include "stock/engine/tervixkeszletrutinok.h"

#include "communication/kommunikacioinit.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_stock_keszletrutinok {

namespace {

using namespace TervixKeszletRutinok;
using tvxtest::RaisedMessage;

constexpr int Bevet = 11;    // purchase receipt, +1, "B"
constexpr int Kiadas = 12;   // issue, -1, "K"
// The codes are repeated as literals in the SQL of SetUp and of several tests, so a changed
// constant needs the same change there. Cikk1 starts with stock 10, price 120 and settlement price
// 99; Cikk2 starts with no stock.
constexpr int Cikk1 = 501;
constexpr int Cikk2 = 502;   // automatically packaged, for the package path

// Fixture over the test database. The members that copy global settings and hooks are initialised
// while the object is built, before SetUp replaces the hooks, so they hold the previous values and
// TearDown can put them back. A test may therefore change KAdmParam or the rights list freely, but
// a further global it changes needs its own saved copy here.
class KeszletRutinok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};   // no batch-level stock
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    TervixCommonTools::TKAdmParam FAdm = TervixCommonTools::KAdmParam;
    std::function<void(int, bool)> FNyomtatas = TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc;
    std::function<void(int, bool)> FAzonosito = StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc;
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        KommunikacioInit::Initialization();
        // The look-up routines can go on serving a row they read earlier, as
        // LookupsOfCodeZeroAndOfAnEmptyNumber shows, so the queries are closed before the tables
        // are filled again.
        Bizonylat_Lekerdezesek_Bezarasa();
        // The starting values that the expected results rest on. The counters stand at 7 and 1,
        // which makes the first numbers B0007 and K0001. Only movement 11 has the partner flag.
        // Event type 29 is addressed to code 7, the user whose notifications the minimum-stock
        // test counts.
        Db().Exec(L("delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
                    " delete from cikk_csomag; delete from keszlet_utomunka; delete from cikk; delete from mozgas;"
                    " delete from konszigcikkek; delete from uzenet; delete from ertesites; delete from partner;"
                    " delete from esemenycimzett; delete from esemenyek; delete from esemenytipus;"
                    "insert into esemenytipus (kod, nev) values (29, 'Minimum készlet');"
                    "insert into esemenyek (kod, esemeny) values (1, 29);"
                    "insert into esemenycimzett (kod, tipus, cimzettkod) values (1, 3, 7);"
                    "insert into partner (code, company) values (3, 'Papír Kft.');"
                    "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, partner) values"
                    " (11, 'Bevét', 1, true, 'B', 7, true), (12, 'Kiadás', -1, false, 'K', 1, false);"
                    "insert into cikk (kod, cikkszam, nev, raktar, ubear, elszamar, cikk_csomag_tipus) values"
                    " (501, 'C-1', 'Ofszet 80g', 10, 120, 99, 50), (502, 'C-2', 'Karton', 0, 0, 0, 50)"));
        // Records the voucher code instead of printing. The lambda holds this fixture's address in
        // a global hook, so the hook must be restored before the fixture is destroyed.
        TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = [this](int Kod, bool) { FNyomtatott << Kod; };
        // Fails on each call, which lets the closing test show that a broken ID sheet printer does
        // not undo a voucher.
        StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = [](int, bool) {
            throw Exception(L("nincs nyomtató"));
        };
    }
    void TearDown() override
    {
        // The queries are closed first, then the globals go back to the values saved at
        // construction; without this the next suite in the process would inherit the hooks and
        // rights of this one.
        Bizonylat_Lekerdezesek_Bezarasa();
        TervixCommonTools::KAdmParam = FAdm;
        TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = FNyomtatas;
        StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = FAzonosito;
        TervixJogok::FelhasznaloJogai() = FJogok;
    }

    static QString E(const QString& sql) { return Db().QueryValue(sql); }
    static double Raktar(int Cikk) { return E(QStringLiteral("select raktar from cikk where kod = %1").arg(Cikk)).toDouble(); }

    // A head of the movement with one line, in one transaction, closed silently.
    int Bizonylat(int Mozgas, int Cikk, double Menny, double Ar = 0)
    {
        // There is no Commit in this helper: the closing call at the end commits. If a step throws
        // before that, the scope is left uncommitted and neither head nor line remains.
        TPgTransaction tr(Conn(), TPgTransactionMode::New);
        TBizfo_Record f;
        f.Mozgas = Mozgas;
        f.datum = Date();
        // The code -1 asks for a new head. Its code is read from the returned query at once,
        // because the line below has to carry it in Bizfo.
        const int kod = Uj_Bizonylat_Fej(f, -1)->FieldByName(L("kod"))->AsInteger();
        TBizal_Record t;
        t.Mozgas = Mozgas;
        t.Bizfo = kod;
        t.Cikk = Cikk;
        t.Mennyiseg = Menny;
        t.Ar = Ar;
        // A missing article is reported by a false result and not by an exception, so it is turned
        // into one here; otherwise a wrong article code would close a voucher without lines and
        // the test would go on.
        if (!Uj_Bizonylat_Tetel(t))
            throw Exception(L("nincs cikk"));
        Bizonylat_Lezaras(kod, Mozgas, true);
        return kod;
    }

    // Codes of the printed vouchers in the order of printing. GoogleTest builds a new fixture for
    // each test, so the list starts empty.
    QList<int> FNyomtatott;
};

// --- Numbers --------------------------------------------------------------------------------

TEST_F(KeszletRutinok, NumbersSkipThoseAlreadyOnAVoucher)
{
    QString szam;
    // The counter holds the next number to give: 7 is issued as the movement's sign and four
    // digits, B0007, and 8 is stored.
    Bizonylat_Sorszam_Generalas(Bevet, szam);
    EXPECT_EQ(szam, L("B0007"));
    EXPECT_EQ(E(L("select sorszam from mozgas where kod = 11")), L("8"));
    // B0008 and B0009 are taken (a voucher typed in elsewhere): both are consumed.
    Db().Exec(L("insert into bizfo (szam, mozgas) values ('B0008', 11), ('B0009', 11)"));
    // The counter is at 8, B0008 and B0009 are found taken, B0010 is given and 11 is stored.
    Bizonylat_Sorszam_Generalas(Bevet, szam);
    EXPECT_EQ(szam, L("B0010"));
    EXPECT_EQ(E(L("select sorszam from mozgas where kod = 11")), L("11"));
    EXPECT_EQ(RaisedMessage([&] { Bizonylat_Sorszam_Generalas(99, szam); }), L("Nem létező mozgás (kód: 99)!"));
}

// The generator takes its numbers from the same counter and skips taken ones too.
TEST_F(KeszletRutinok, GeneratorSkipsTakenNumbers)
{
    // Replaces the fixture's installation 100 until the end of the test; the package path runs
    // under 375.
    tvxtest::TInstallationScope sarzs(375);
    // Takes the number the counter would give next, so the generator has to move on to B0008.
    Db().Exec(L("insert into bizfo (szam, mozgas) values ('B0007', 11)"));
    TTervixBizonylatGenerator g;
    g.Uj_Bizonylat_Keszitese(Bevet);
    g.Datum_Mezo()->SetAsDateTime(Date());
    g.Partner_Kod_Mezo()->SetAsInteger(3);
    QString k;
    g.Csomag_Hozzaadasa(Cikk2, 2, 10, false, QString(), QString(), QString(), QString(), k);
    g.Normal_Bizonylat_Teljes_Mentese(true);
    EXPECT_EQ(g.Elkeszult_Bizonylat_Szam(), L("B0008"));
    EXPECT_EQ(E(L("select count(*) from bizfo where szam = 'B0008'")), L("1"));
}

// Two workstations issue numbers of one movement at once: the second waits
// for the first one's transaction and never gets its number.
TEST_F(KeszletRutinok, ConcurrentNumbersAreNeverDuplicated)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // This transaction stays open after the first number is taken. It keeps the counter row
    // locked, which is what the second workstation has to run into.
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    QString elso, masodik;
    Bizonylat_Sorszam_Generalas(Bevet, elso);
    std::atomic<bool> kesz{false};
    QString hiba;
    // Switched only after the first number was drawn on the test's own connection, and before the
    // thread starts, so that the routine in the thread works on the second connection.
    UseGlobalConnection(masik.get());
    std::thread t([&] {
        // An exception leaving a thread function would end the whole test program, so its text is
        // kept and checked after the join.
        try {
            Bizonylat_Sorszam_Generalas(Bevet, masodik);
        } catch (const std::exception& e) {
            hiba = QString::fromUtf8(e.what());
        }
        kesz = true;
    });
    const int pid = masik->BackendPid();
    bool var = false;
    // Polls the server until it reports the second backend as waiting for a lock, for at most
    // about ten seconds (400 times 25 ms). A fixed sleep could pass without the thread having
    // reached the lock at all.
    for (int i = 0; i < 400 && !var; ++i) {
        var = Conn()->QueryValue(L("select count(*) from pg_stat_activity where pid = $1 and wait_event_type = 'Lock'"),
                                 {pid}).toInt() > 0;
        if (!var)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(var) << "the second workstation waits for the counter row";
    EXPECT_FALSE(kesz);
    // The commit has to come before the join: the thread waits for the lock this transaction
    // holds, so joining first would hang. The plain strings written by the thread are read only
    // after the join.
    tr.Commit();
    t.join();
    EXPECT_EQ(hiba, QString());
    EXPECT_EQ(elso, L("B0007"));
    EXPECT_EQ(masodik, L("B0008"));
}

// --- Heads and lines --------------------------------------------------------------------------

TEST_F(KeszletRutinok, PurchaseLineBooksStockAndPriceAndIssueLineTakesTheLastPrice)
{
    // Taken before the first booking, so that the comparison further down names the tables the two
    // vouchers touched.
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    // The excess digits of the quantity are rounded away: 5.00004 is booked as 5, and the stock
    // goes from 10 to exactly 15.
    const int b = Bizonylat(Bevet, Cikk1, 5.00004, 130);
    EXPECT_EQ(E(QStringLiteral("select szam || '|' || mozgas || '|' || userkod from bizfo where kod = %1").arg(b)),
              L("B0007|11|42"));
    // A line without a charge code holds null, which the query shows as -1.
    EXPECT_EQ(E(QStringLiteral("select mennyiseg || '|' || ertek || '|' || rendeles || '|' || coalesce(terhel_kod, -1)"
                               " from bizal where kod = %1").arg(b)),
              L("5|130|0|-1"));
    EXPECT_DOUBLE_EQ(Raktar(Cikk1), 15);
    // The receipt also overwrites the article's price, 120 becoming 130, and dates it today.
    EXPECT_EQ(E(L("select ubear || '|' || (ubed = current_date) from cikk where kod = 501")), L("130|true"));
    // The price is left at 0, so the issue takes the 130 the receipt has just stored; the stock
    // falls from 15 to 11.
    const int k = Bizonylat(Kiadas, Cikk1, 4);
    EXPECT_EQ(E(QStringLiteral("select ertek from bizal where kod = %1").arg(k)), L("130"));
    EXPECT_DOUBLE_EQ(Raktar(Cikk1), 11);
    // The list is exact: a further table written by a simple booking, such as a package or message
    // table, makes this fail.
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).join(L(",")),
              L("bizal,bizfo,cikk,mozgas"));

    // Settlement prices only: the line takes the settlement price.
    TervixCommonTools::KAdmParam.CsakElszamoloArHasznalata = true;
    // With the switch on, the same kind of issue is valued at the settlement price 99 although the
    // last purchase price is 130.
    const int e = Bizonylat(Kiadas, Cikk1, 1);
    EXPECT_EQ(E(QStringLiteral("select ertek from bizal where kod = %1").arg(e)), L("99"));
}

// A charge code of 0 means none and must be stored as null, not as 0. The two lines are read back
// in the order of their ids, giving a dash for the first and 77 for the second.
TEST_F(KeszletRutinok, ChargeCodeIsWrittenOnlyWhenGiven)
{
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    TBizfo_Record f;
    f.Mozgas = Kiadas;
    const int kod = Uj_Bizonylat_Fej(f, -1)->FieldByName(L("kod"))->AsInteger();
    for (int terhel : {0, 77}) {
        TBizal_Record t;
        t.Mozgas = Kiadas;
        t.Bizfo = kod;
        t.Cikk = Cikk1;
        t.Mennyiseg = 1;
        t.Terhel_Kod = terhel;
        ASSERT_TRUE(Uj_Bizonylat_Tetel(t));
    }
    tr.Commit();
    EXPECT_EQ(E(QStringLiteral("select string_agg(coalesce(terhel_kod::text, '-'), ',' order by id) from bizal"
                               " where kod = %1").arg(kod)),
              L("-,77"));
}

// A head code above 0 rewrites that head and keeps its number while it has
// no lines; a booked voucher is never rewritten.
TEST_F(KeszletRutinok, HeadCodeRewritesOnlyADraft)
{
    TBizfo_Record f;
    f.Mozgas = Bevet;
    f.megj = L("első");
    const int kod = Uj_Bizonylat_Fej(f, -1)->FieldByName(L("kod"))->AsInteger();
    f.megj = L("második");
    f.szallito = L("SZ-1");
    // The same record is sent again with the code of the existing head. The head has no lines yet,
    // so its note and delivery number are replaced while B0007 stays and no second head appears.
    TTervixQuery* q = Uj_Bizonylat_Fej(f, kod);
    EXPECT_EQ(q->FieldByName(L("kod"))->AsInteger(), kod);
    EXPECT_EQ(E(QStringLiteral("select szam || '|' || megjegyzes || '|' || szallito from bizfo where kod = %1").arg(kod)),
              L("B0007|második|SZ-1"));
    EXPECT_EQ(E(L("select count(*) from bizfo")), L("1"));

    // This voucher has a line, which is what makes it booked for the check below.
    const int booked = Bizonylat(Bevet, Cikk1, 1, 5);
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    EXPECT_EQ(RaisedMessage([&] { Uj_Bizonylat_Fej(f, booked); }),
              Format(L("A bizonylat (kód: %d) már tételeket tartalmaz, nem írható felül!"), {booked}));
    EXPECT_EQ(RaisedMessage([&] { Uj_Bizonylat_Fej(f, 987654); }), L("Nem létező bizonylat (kód: 987654)!"));
    // Both refusals happen without a trace; a number drawn before the check would show up here as
    // a changed counter.
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).isEmpty());
}

// A line of a missing article is refused (nothing written), and an issue
// below zero stock is refused with the article unchanged, as the generator
// refuses it; the caller's transaction rolls back clean.
TEST_F(KeszletRutinok, RefusedLinesLeaveNothingBehind)
{
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    TBizfo_Record f;
    f.Mozgas = Kiadas;
    const int kod = Uj_Bizonylat_Fej(f, -1)->FieldByName(L("kod"))->AsInteger();
    // Taken after the head was created, so the new head and its number do not count as
    // differences.
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    TBizal_Record t;
    t.Mozgas = Kiadas;
    t.Bizfo = kod;
    t.Cikk = 999;
    t.Mennyiseg = 1;
    EXPECT_FALSE(Uj_Bizonylat_Tetel(t));
    t.Cikk = Cikk1;
    // Just over the stock: 10 - 10.0001 = -0.0001, the amount the message quotes with a decimal
    // comma.
    t.Mennyiseg = 10.0001;
    EXPECT_EQ(RaisedMessage([&] { Uj_Bizonylat_Tetel(t); }),
              L("A cikk (kód: 501) mennyisége nem csökkenhet nulla alá (-0,0001)!"));
    // The refusal leaves the caller's transaction open, so the caller decides whether to go on or
    // roll back. Here it goes on and books a valid line on the same head.
    EXPECT_TRUE(Conn()->InTransaction());
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).isEmpty());
    t.Mennyiseg = 10;
    EXPECT_TRUE(Uj_Bizonylat_Tetel(t)) << "down to exactly zero is allowed";
    tr.Commit();
    EXPECT_DOUBLE_EQ(Raktar(Cikk1), 0);
}

// A one-line issue of 2 is tried with failures injected along its statements, until it gets
// through. A filled number is the sign of success. The final stock of 8 is one booking taken from
// 10, so no failed attempt left its own deduction behind.
TEST_F(KeszletRutinok, EveryFailingStatementOfAOneLineVoucherLeavesTheDatabaseAsItWas)
{
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        QString szam;
        Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 0, 0, 2, true, L("x"), 0, 0, QString(), 0, szam);
        return !szam.isEmpty();
    });
    // Guards against an empty run: with hardly any statements reached, the test would pass without
    // proving anything.
    EXPECT_GT(n, 3);
    EXPECT_DOUBLE_EQ(Raktar(Cikk1), 8);
}

// Two workstations book the same article: the second waits for the first's
// row lock and adds to its result instead of writing over it.
TEST_F(KeszletRutinok, TwoWorkstationsBookingOneArticleLoseNoUpdate)
{
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // Left open on purpose, so that the lock on the article row is held while the second
    // workstation tries to book.
    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    double ar = 0;
    ASSERT_TRUE(Cikk_Keszlet_Modositas(Cikk1, Bevet, ar, 5));
    std::atomic<bool> kesz{false};
    QString hiba;
    // From here the routines use the second connection, while the polling and the final query
    // below go through Conn() directly.
    UseGlobalConnection(masik.get());
    std::thread t([&] {
        try {
            double a = 0;
            if (!Cikk_Keszlet_Modositas(Cikk1, Bevet, a, 3))
                hiba = L("nincs cikk");
        } catch (const std::exception& e) {
            hiba = QString::fromUtf8(e.what());
        }
        kesz = true;
    });
    const int pid = masik->BackendPid();
    bool var = false;
    for (int i = 0; i < 400 && !var; ++i) {
        var = Conn()->QueryValue(L("select count(*) from pg_stat_activity where pid = $1 and wait_event_type = 'Lock'"),
                                 {pid}).toInt() > 0;
        if (!var)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(var) << "the second booking waits for the article row";
    EXPECT_FALSE(kesz);
    // Commit first, then join, since the thread is blocked until this transaction ends.
    tr.Commit();
    t.join();
    EXPECT_EQ(hiba, QString());
    // 10 + 5 + 3 = 18. Had the second booking calculated from the stock it saw before waiting, its
    // result would be 13 and the first receipt would be lost.
    EXPECT_DOUBLE_EQ(Conn()->QueryValue(L("select raktar from cikk where kod = 501")).toDouble(), 18);
}

// The limit is strict. From 12, an issue of 2 reaches the minimum of 10 and sends nothing; the
// next 0.0001 brings the stock to 9.9999 and sends one message. With a minimum of 0 a further
// issue leaves the count at 1.
TEST_F(KeszletRutinok, MinimumStockMessageOnlyBelowTheMinimum)
{
    auto uzenetek = [] { return E(L("select count(*) from ertesites where userkod = 7")).toInt(); };
    Db().Exec(L("update cikk set minimum = 10, raktar = 12 where kod = 501"));
    Bizonylat(Kiadas, Cikk1, 2);
    EXPECT_EQ(uzenetek(), 0) << "stock 10 is not below the minimum 10";
    Bizonylat(Kiadas, Cikk1, 0.0001);
    EXPECT_EQ(uzenetek(), 1);
    EXPECT_TRUE(E(L("select memo from uzenet")).startsWith(L("Minimum készlet figyelés\rCikkszám: C-1\r")));
    Db().Exec(L("update cikk set minimum = 0 where kod = 501"));
    Bizonylat(Kiadas, Cikk1, 1);
    EXPECT_EQ(uzenetek(), 1) << "no minimum, no message";
}

// --- Closing and the one-line voucher -------------------------------------------------------------

TEST_F(KeszletRutinok, ClosingPrintsAndAsksForIdSheetsUnlessSilent)
{
    TervixCommonTools::KAdmParam.kellazonosito = 2;
    // A silent closing prints nothing and asks nothing, even though ID sheets are switched on.
    const int csendes = Bizonylat(Bevet, Cikk1, 1, 5);
    EXPECT_TRUE(FNyomtatott.isEmpty());

    TPgTransaction tr(Conn(), TPgTransactionMode::New);
    TBizfo_Record f;
    f.Mozgas = Bevet;
    const int kod = Uj_Bizonylat_Fej(f, -1)->FieldByName(L("kod"))->AsInteger();
    // The script has to exist before the closing call, which raises the question and gets its
    // answer from it.
    TDialogScript s;
    s.Expect(L("Nyomtat azonosító lapot?"), L("Igen"), TDialogScript::Exact);
    // The ID sheet print fails: swallowed, the voucher stays committed.
    Bizonylat_Lezaras(kod, Bevet, false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The closing call itself committed the transaction opened above; there is no Commit in this
    // test.
    EXPECT_FALSE(Conn()->InTransaction());
    // Only the second voucher was printed, and once.
    EXPECT_EQ(FNyomtatott, QList<int>{kod});
    EXPECT_NE(csendes, kod);
}

TEST_F(KeszletRutinok, OneLineVoucherOnTheSimplePath)
{
    QString szam;
    // A package code makes sense only with batch-level stock, so installation 100 refuses it. The
    // refusal uses up no number: the next issue still gets K0001.
    EXPECT_EQ(RaisedMessage([&] {
                  Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 0, 0, 1, true, QString(), 0, 0, QString(), 5, szam);
              }),
              L("Nem alábontott készlet esetében nincs csomag kód megadási lehetőség!"));
    // No value: the line takes the article's price; the partner only where the movement has one.
    Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 3, 4, 2, true, L("megj"), -1, 0, L(" E: "), 0, szam);
    EXPECT_EQ(szam, L("K0001"));
    // The value -1 counts as not given, so the article's price 120 is used. Partner 3 was passed
    // but is stored as 0, as the issue movement has no partner flag. In the note the leading space
    // of the prefix is gone, and a space is put between prefix and text, hence the two spaces
    // after the colon.
    EXPECT_EQ(E(L("select b.megjegyzes || '|' || b.partner || '|' || b.ktghely || '|' || a.ertek || '|' || a.mennyiseg"
                  " from bizfo b join bizal a on a.kod = b.kod where b.szam = 'K0001'")),
              L("E:  megj|0|4|120|2"));
    // The receipt has the partner flag and a value of its own, so partner 3 and 150 are both kept.
    Egy_Tetelu_Bizonylat_Keszitese(Bevet, 0, Cikk1, 3, 0, 1, true, QString(), 150, 0, QString(), 0, szam);
    EXPECT_EQ(E(L("select b.partner || '|' || a.ertek from bizfo b join bizal a on a.kod = b.kod"
                  " where b.szam = 'B0007'")),
              L("3|150"));
    // 10 - 2 + 1 = 9.
    EXPECT_DOUBLE_EQ(Raktar(Cikk1), 9);
    EXPECT_TRUE(FNyomtatott.isEmpty());
    // An issue below zero: no voucher, no number.
    const auto elotte = keszletinvariansok::Ujjlenyomat();
    EXPECT_TRUE(RaisedMessage([&] {
                    Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 0, 0, 100, true, QString(), 0, 0, QString(), 0,
                                                   szam);
                }).has_value());
    // The variable still held the number of the previous voucher, so a failed call has to clear
    // it; a caller can tell failure from the empty number.
    EXPECT_EQ(szam, QString());
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_TRUE(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat()).isEmpty());
}

TEST_F(KeszletRutinok, OneLineVoucherOnThePackagePath)
{
    tvxtest::TInstallationScope sarzs(375);
    QString szam;
    // The article is still of package type 50 here, so it is the charge code 9 alone that is
    // refused on this path.
    EXPECT_EQ(RaisedMessage([&] {
                  Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 0, 0, 1, true, QString(), 0, 9, QString(), 0, szam);
              }),
              L("Ennél a funkciónál nem adható meg terhelés, a terhelés csak máshonnan indítható!"));
    // Type 100 is not handled automatically, and the one-line voucher cannot be made for such an
    // article on this path.
    Db().Exec(L("update cikk set cikk_csomag_tipus = 100, raktar = 0 where kod = 501"));
    EXPECT_EQ(RaisedMessage([&] {
                  Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk1, 0, 0, 1, true, QString(), 0, 0, QString(), 0, szam);
              }),
              L("A megadott cikk nem automatikus kezelésű!"));
    Egy_Tetelu_Bizonylat_Keszitese(Bevet, 0, Cikk2, 3, 0, 4, true, L("átvét"), 10, 0, QString(), 0, szam);
    EXPECT_EQ(szam, L("B0007"));
    EXPECT_DOUBLE_EQ(Raktar(Cikk2), 4);
    // Beyond the article's own stock, the general stock rules are checked after a package booking.
    EXPECT_TRUE(keszletinvariansok::Megsertesek().isEmpty()) << keszletinvariansok::Megsertesek().join(L("\n")).toStdString();
    // 50 are asked for and only 4 are there. On this path the cause comes wrapped in a general
    // message, so only its beginning is compared.
    const auto uz = RaisedMessage([&] {
        Egy_Tetelu_Bizonylat_Keszitese(Kiadas, 0, Cikk2, 0, 0, 50, true, QString(), 0, 0, QString(), 0, szam);
    });
    ASSERT_TRUE(uz.has_value());
    EXPECT_TRUE(uz->startsWith(L("Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: "))) << uz->toStdString();
    EXPECT_EQ(szam, QString());
    // The guards of the simple routines.
    TBizfo_Record f;
    // The simple head routine refuses to run under this installation, so the two ways of booking
    // cannot be mixed here.
    EXPECT_EQ(RaisedMessage([&] { Uj_Bizonylat_Fej(f, -1); }),
              L("Ez a készlet funkció alábontásos (sarzs) nyomdánál nem használható!"));
}

// --- Look-ups and helpers ---------------------------------------------------------------------------

TEST_F(KeszletRutinok, LookupsOfCodeZeroAndOfAnEmptyNumber)
{
    Db().Exec(L("insert into cikk (kod, cikkszam, nev) values (-1, 'x', 'x'), (503, 's', 'Az s cikk')"));
    // Code 0 is looked up as the row with code -1, and an empty article number as the article
    // numbered s, so both rows are added first.
    EXPECT_EQ(Cikk_Lekerdezes_Koddal(0, true)->FieldByName(L("kod"))->AsInteger(), -1);
    EXPECT_EQ(Cikk_Lekerdezes_Cikkszammal(QString(), true)->FieldByName(L("nev"))->AsString(), L("Az s cikk"));
    // An unknown code gives an empty query, not a null pointer or an exception.
    EXPECT_TRUE(Cikk_Lekerdezes_Koddal(777)->IsEmpty());
    EXPECT_EQ(Cikk_Lekerdezes_Koddal(501)->FieldByName(L("cikkszam"))->AsString(), L("C-1"));
    // Not forced: the open query is kept as it is.
    Db().Exec(L("update cikk set nev = 'új' where kod = 501"));
    // The code is the same as in the look-up before, so the query is not run again and the old
    // name is returned. Code that has changed an article must pass true to see its new data.
    EXPECT_EQ(Cikk_Lekerdezes_Koddal(501)->FieldByName(L("nev"))->AsString(), L("Ofszet 80g"));
    EXPECT_EQ(Cikk_Lekerdezes_Koddal(501, true)->FieldByName(L("nev"))->AsString(), L("új"));
    EXPECT_EQ(Mozgas_Lekerdezes_Koddal(12)->FieldByName(L("jel"))->AsString(), L("K"));
}

// Each row gives an installation, the user's rights and the two expected answers. Without rights
// the roll-label installation hides the price; right 33 or 2022 alone brings it back, right 3 does
// not. The external number does not depend on the rights in these cases.
TEST_F(KeszletRutinok, PriceAndExternalNumberVisibility)
{
    struct TEset {
        int Nyomda;
        QList<int> Jogok;
        bool Ar, Kulso;
    };
    const int tekercses = 431;   // a roll-label installation
    for (const TEset& e : {TEset{100, {}, true, false}, TEset{tekercses, {}, false, true},
                           TEset{tekercses, {33}, true, true}, TEset{tekercses, {2022}, true, true},
                           TEset{tekercses, {3}, false, true}, TEset{374, {}, true, true},
                           TEset{5025, {}, true, true}}) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope n(e.Nyomda);
        // The function gives access to the list itself, so the assignment replaces the current
        // user's rights until the next row or TearDown.
        TervixJogok::FelhasznaloJogai() = e.Jogok;
        EXPECT_EQ(Ar_Lathato(), e.Ar);
        EXPECT_EQ(Kulso_Cikkszam_Lathato(), e.Kulso);
    }
}

TEST_F(KeszletRutinok, ConsignmentPairsAndMerchantPackField)
{
    Db().Exec(L("insert into konszigcikkek (beszcikk, nyomdacikk) values (601, 602)"));
    int kod = 5;
    // With the consignment store switched off the pair is not found, although it is in the table.
    TervixCommonTools::KAdmParam.KonszigRaktar = false;
    EXPECT_FALSE(Konszignacios_Nyomdacikk(601, kod));
    TervixCommonTools::KAdmParam.KonszigRaktar = true;
    EXPECT_TRUE(Konszignacios_Nyomdacikk(601, kod));
    EXPECT_EQ(kod, 602);
    // The two directions treat a miss differently: this one leaves the caller's variable alone,
    // while Konszignacios_Beszcikk sets it to 0. Callers should go by the returned value.
    EXPECT_FALSE(Konszignacios_Nyomdacikk(700, kod));
    EXPECT_EQ(kod, 602) << "left unchanged";
    EXPECT_TRUE(Konszignacios_Beszcikk(602, kod));
    EXPECT_EQ(kod, 601);
    EXPECT_FALSE(Konszignacios_Beszcikk(700, kod));
    EXPECT_EQ(kod, 0);
    QString mezo;
    // For 1300 the field depends on the installation: 998 has a field of its own, 100 uses the
    // common one.
    for (int n : {998, 100}) {
        tvxtest::TInstallationScope s(n);
        Vnd_Csomag_Mezonev(1300, mezo);
        EXPECT_EQ(mezo, n == 998 ? L("vndcl_csomagvip") : L("vndcl_csomag"));
    }
    // The scope in the loop has ended, so this runs under the fixture's installation 100 again.
    Vnd_Csomag_Mezonev(1200, mezo);
    EXPECT_EQ(mezo, L("vndcl_csomag"));
}

}  // namespace

}  // namespace test_stock_keszletrutinok

// The record classes of the stock tables on the test server: voucher
// numbers, stock changes with their rounding, refusals and the minimum-stock
// message (read back from the message tables the event route writes), the
// price booking and the average-price correction, package state names,
// openings, guards, optional columns, the shared records and the state table.

#include "communication/kommunikacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcikkdata.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_cikkdata {

namespace {

// The tests seed a few rows by SQL, drive the stock record classes, and compare what these return,
// raise or store with values read back by separate queries. The fixture empties the tables and
// releases the shared records before a test, so no test depends on rows or open records left by
// another. Refusals are compared by message text through RaisedMessage. Minimum-stock messages are
// read back per user: user 7 is addressed for the ordinary one, user 8 for the one about internal
// articles. Installation-dependent rules are reached by a nested installation scope that overrides
// the fixture's installation until its block ends.
class CikkData : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        KommunikacioInit::Initialization();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        // The three event tables form a chain: event 1 is of type 29 and is addressed to user 7,
        // event 2 is of type 1128 and is addressed to user 8. Uzenetek(7) and Uzenetek(8) rely on
        // this split to tell the two messages apart.
        Db().Exec(L("delete from cikk; delete from cikk_csomag; delete from mozgas; delete from bizfo; delete from bizal;"
                    " delete from bizal_csomag; delete from terhel; delete from terhel_csomag; delete from taska;"
                    " delete from mgep; delete from mrraktar; delete from mrcikk; delete from uzenet;"
                    " delete from ertesites; delete from esemenycimzett; delete from esemenyek;"
                    " delete from esemenytipus;"
                    "insert into esemenytipus (kod, nev) values (29, 'Minimum készlet'), (1128, 'Belső minimum');"
                    "insert into esemenyek (kod, esemeny) values (1, 29), (2, 1128);"
                    "insert into esemenycimzett (kod, tipus, cimzettkod) values (1, 3, 7), (2, 3, 8);"));
    }
    // Releases the shared records here as well as in SetUp, so that none stays open after the last
    // test of the suite.
    void TearDown() override { TervixCikkData::Megosztott_Rekordok_Felszabaditasa(); }

    // Rows are joined by line breaks, and the columns inside a row arrive separated by "|", as in
    // "20|4.5|2023-03-15".
    static std::string R(const QString& sql) { return Db().QueryRows(sql).join(QLatin1Char('\n')).toStdString(); }
    // Returns the messages of one user, oldest first, joined by "|"; no message gives an empty
    // string. Each memo is cut before its closing user section, so the expected texts hold only
    // the stock part.
    static QString Uzenetek(int User)
    {
        return Db()
            .QueryRows(QStringLiteral("select split_part(u.memo, E'\\r\\rFelhasználó:', 1) from uzenet u join ertesites e on e.uzenet = u.kod"
                                      " where e.userkod = %1 order by u.kod")
                           .arg(User))
            .join(L("|"));
    }
    // Extra carries further columns and their values as "columns=values", split at the first "="
    // only. "belso=true" adds one column; "belso,belsocikkszam,ubear=true, 'C1', 7" adds three,
    // and both sides must list them in the same order. The values go into the SQL as they are, so
    // text needs its own quotes.
    static void Cikk(int Kod, double Raktar, double Minimum, const QString& Extra = QString())
    {
        // Each arg() fills the lowest placeholder number still left, so the calls must keep this
        // order. %2 stands twice: Kod 30 gives both the key 30 and the article number C30.
        Db().Exec(QStringLiteral("insert into cikk (kod, cikkszam, nev, raktar, minimum, x, y, suly, szalirany%1)"
                                 " values (%2, 'C%2', 'Offset 80g', %3, %4, 700, 1000, 80, 'H'%5)")
                      .arg(Extra.isEmpty() ? QString() : L(", ") + Extra.section(u'=', 0, 0))
                      .arg(Kod)
                      .arg(Raktar)
                      .arg(Minimum)
                      .arg(Extra.isEmpty() ? QString() : L(", ") + Extra.section(u'=', 1)));
    }

    // Both scopes are members, so installation and user are already set when SetUp runs and stay
    // set until TearDown is done.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
};

// The number handed out is built from the stored serial, and the row is then stepped by one: 41
// gives B0041 and leaves 42. Padding is a minimum width, not a fixed one, so 12345 keeps its five
// digits.
TEST_F(CikkData, NextVoucherNumberHasAtLeastFourDigitsAndStepsTheSerial)
{
    Db().Exec(L("insert into mozgas (kod, keszletmod, jel, sorszam) values (1, -1, 'B', 41), (2, 1, 'B', 12345)"));
    struct TEset {
        int Mozgas;
        const char* Szam;
        const char* Utana;
    };
    for (const TEset& e : {TEset{1, "B0041", "42"}, TEset{2, "B12345", "12346"}}) {
        SCOPED_TRACE(e.Szam);
        TTervixMozgasData m;
        m.Megnyitas_Koddal2(e.Mozgas);
        EXPECT_EQ(m.Kovetkezo_Sorszam(), L(e.Szam));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select sorszam from mozgas where kod = %1").arg(e.Mozgas)),
                  L(e.Utana));
    }
    // A record that was not opened has no serial to step and is refused; opening a missing code
    // already fails at the opening, with the code in the text.
    TTervixMozgasData m;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Kovetkezo_Sorszam(); }), L("A mozgás sorszám rekord hiányzik!"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { m.Megnyitas_Koddal2(9); }), L("A mozgás nem létezik (kód: 9)!"));
}

// Rounding comes before the sign check. 5 - 5.00001 is -0.00001, which rounds to 0 and is
// accepted; 5 - 5.0001 is -0.0001, which survives four decimals and is refused.
TEST_F(CikkData, StockChangeRoundsToFourDecimalsBeforeRefusingANegativeStock)
{
    // The accepted first case empties article 1, so the other cases use article 2. Its two
    // refusals must leave 5 in stock, or the last case would not reach 5 + 1.23455 = 6.23455,
    // rounded to 6.2346.
    Cikk(1, 5, 0);
    Cikk(2, 5, 0);
    struct TEset {
        const char* Nev;
        int Cikk;
        // 1 adds the quantity to the stock, -1 takes it away; the quantity itself must not be
        // negative.
        int Irany;
        double Mennyiseg;
        const char* Raktar;
        // Null means that the change must go through without an exception.
        const char* Hiba;
    };
    const TEset esetek[] = {
        {"5 - 5.00001 rounds to exactly 0", 1, -1, 5.00001, "0", nullptr},
        {"5 - 5.0001 stays below 0", 2, -1, 5.0001, "5",
         "A cikk (kód: 2) mennyisége nem csökkenhet nulla alá (0,00)!"},
        {"a negative quantity", 2, 1, -1, "5", "A mennyiség nem lehet nullánál kisebb (-1,00)!"},
        {"an increase, rounded", 2, 1, 1.23455, "6.2346", nullptr},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TTervixCikkData c;
        c.Megnyitas_Koddal2(e.Cikk);
        double ertek = 0;
        const auto hiba = tvxtest::RaisedMessage([&] { c.Cikk_Mennyiseg_Modositasa(45000, e.Irany, e.Mennyiseg, ertek, false); });
        // RaisedMessage returns no value when nothing was raised, so a null Hiba is turned into
        // nullopt and not into an empty text.
        EXPECT_EQ(hiba, e.Hiba ? std::optional<QString>(L(e.Hiba)) : std::nullopt);
        // Read after refusals too: a refused change must not have touched the stored stock.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select raktar from cikk where kod = %1").arg(e.Cikk)), L(e.Raktar));
    }
    // Opening is a precondition: on a closed record the change is refused before any stock is
    // calculated, and the text names the record class.
    TTervixCikkData zart;
    double ertek = 0;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { zart.Cikk_Mennyiseg_Modositasa(45000, 1, 1, ertek, false); }),
              L("Az adathalmaz (\"TervixCikkData\") nincs megnyitva!"));
}

// The message depends on the new stock alone, not on the direction: it is sent when 0 < new stock
// < minimum. 10 + 5 = 15 under a minimum of 20 sends it although the stock grew; 10 - 10 = 0 and
// 30 - 10 = 20 both fall on an excluded edge.
TEST_F(CikkData, MinimumStockMessageWheneverTheNewStockIsAboveZeroAndBelowTheMinimum)
{
    struct TEset {
        const char* Nev;
        double Raktar, Minimum;
        int Irany;
        double Mennyiseg;
        bool Uzenet;
    };
    const TEset esetek[] = {
        {"an increase that stays below the minimum", 10, 20, 1, 5, true},
        {"a decrease to exactly zero", 10, 20, -1, 10, false},
        {"a decrease below the minimum", 30, 20, -1, 15, true},
        {"a decrease that stays above it", 30, 20, -1, 5, false},
        {"equal to the minimum", 30, 20, -1, 10, false},
    };
    // Stepped before use, so the cases get articles 11 to 15 and stay clear of article 30 below.
    int kod = 10;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Clears the messages of the previous case; otherwise one that was sent earlier would make
        // a silent case look wrong. The link rows go together with the messages they point to.
        Db().Exec(L("delete from ertesites; delete from uzenet"));
        Cikk(++kod, e.Raktar, e.Minimum);
        TTervixCikkData c;
        c.Megnyitas_Koddal2(kod);
        double ertek = 0;
        c.Cikk_Mennyiseg_Modositasa(45000, e.Irany, e.Mennyiseg, ertek, false);
        EXPECT_EQ(!Uzenetek(7).isEmpty(), e.Uzenet);
        EXPECT_EQ(Uzenetek(8), QString()) << "no internal-article message";
    }
    EXPECT_EQ(Uzenetek(7), QString());
    Db().Exec(L("delete from ertesites; delete from uzenet"));
    Cikk(30, 10, 20);
    TTervixCikkData c;
    c.Megnyitas_Koddal2(30);
    double ertek = 0;
    c.Cikk_Mennyiseg_Modositasa(45000, 1, 5, ertek, false);
    // The size, weight and grain direction are the fixed values that Cikk inserts, and the new
    // stock is 10 + 5 = 15. Lines are separated by a bare carriage return.
    EXPECT_EQ(Uzenetek(7), L("Minimum készlet figyelés\rCikkszám: C30\rMegnevezés: Offset 80g\rMéret: 700x1000\r"
                             "Súly: 80\rSz.i.: H\rÚj készlet: 15\rMinimum készlet: 20"));
}

// A message belongs to the booking that caused it: it is held back while the transaction is open,
// appears with the commit and is dropped by a rollback together with the stock change.
TEST_F(CikkData, MinimumStockMessageOnlyAfterTheCommit)
{
    Cikk(1, 10, 20);
    // The rollback pass has to come first. It leaves the stock at 10, from which the commit pass
    // reaches 11; in the reverse order the rollback pass would find 11 instead of the expected 10.
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        TTervixCikkData c;
        // Begun before the record is opened, so that both the opening and the stock change lie
        // inside it.
        TPgTransaction t(Conn());
        c.Megnyitas_Koddal2(1, true);
        double ertek = 0;
        c.Cikk_Mennyiseg_Modositasa(45000, 1, 1, ertek, false);
        EXPECT_EQ(Uzenetek(7), QString()) << "nothing while the booking is open";
        if (commit)
            t.Commit();
        else
            t.Rollback();
        EXPECT_EQ(Uzenetek(7).isEmpty(), !commit);
        EXPECT_EQ(Db().QueryValue(L("select raktar from cikk where kod = 1")), commit ? L("11") : L("10"));
    }
}

// The internal flag adds a message and does not replace the first: 10 - 1 = 9 is below 20, so user
// 7 gets the usual text and user 8 the same text behind a prefix.
TEST_F(CikkData, InternalArticleSendsTheSecondMessage)
{
    Cikk(1, 10, 20, L("belso=true"));
    TTervixCikkData c;
    c.Megnyitas_Koddal2(1);
    double ertek = 0;
    c.Cikk_Mennyiseg_Modositasa(45000, -1, 1, ertek, false);
    EXPECT_TRUE(Uzenetek(7).startsWith(L("Minimum készlet figyelés\r")));
    EXPECT_EQ(Uzenetek(8), L("Belső cikk - ") + Uzenetek(7));
}

// The price argument works both ways. With booking on, the value passed in is stored as the
// article's price and left unchanged; with booking off, it is ignored and overwritten with the
// stored price.
TEST_F(CikkData, PriceBookingSetsTheLastPurchasePriceAndItsDate)
{
    Cikk(1, 10, 0, L("ubear=3"));
    TTervixCikkData c;
    c.Megnyitas_Koddal2(1);
    double ertek = 4.5;
    // 45000.5 is a day number with half a day as its fraction, noon on 2023-03-15; the date is
    // read back without the time.
    c.Cikk_Mennyiseg_Modositasa(45000.5, 1, 10, ertek, true);
    EXPECT_EQ(ertek, 4.5);
    EXPECT_EQ(R(L("select raktar, ubear, ubed from cikk where kod = 1")), "20|4.5|2023-03-15");
    // The 9 is there to be overwritten: getting 4.5 back shows that the price was read from the
    // article and not just left alone.
    ertek = 9;
    c.Cikk_Mennyiseg_Modositasa(45000, 1, 1, ertek, false);
    EXPECT_EQ(ertek, 4.5) << "without booking, the article's price comes back";
}

// Article 2 is internal and names C1 as its main article. On installation 325 the price returned
// is the 2 of C1, on installation 100 its own 7; the differing prices show which row was read.
TEST_F(CikkData, InternalArticleReturnsThePriceOfItsMainArticleOnPriceGroupInstallations)
{
    Cikk(1, 10, 0, L("ubear=2"));
    Cikk(2, 10, 0, L("belso,belsocikkszam,ubear=true, 'C1', 7"));
    for (int nyomda : {100, 325}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope n(nyomda);
        TTervixCikkData c;
        c.Megnyitas_Koddal2(2);
        double ertek = 0;
        c.Cikk_Mennyiseg_Modositasa(45000, 1, 1, ertek, false);
        EXPECT_EQ(ertek, nyomda == 325 ? 2 : 7);
    }
}

// A priced receipt is weighted into the average: (10 * 2 + 10 * 4) / 20 = 3. A decrease takes its
// value out the same way: (10 * 2 - 5 * 2) / 5 = 2. The old average stays where the formula has no
// usable result: with nothing left there is nothing to divide by, and (10 * 1 - 9 * 5) / 1 = -35
// would be a negative price.
TEST_F(CikkData, AveragePriceCorrectionOnInstallation237)
{
    struct TEset {
        const char* Nev;
        double Raktar, Halmozott;
        int Irany;
        // Ar is the price passed in with the booking, Vart the average expected afterwards.
        double Mennyiseg, Ar, Vart;
    };
    const TEset esetek[] = {
        {"old stock and the receipt weighted", 10, 2, 1, 10, 4, 3},
        {"from zero: the booked price", 0, 2, 1, 5, 6, 6},
        {"a decrease at the average keeps it", 10, 2, -1, 5, 2, 2},
        {"nothing left keeps the old average", 10, 2, -1, 10, 5, 2},
        {"a decrease priced above what is left keeps it", 10, 1, -1, 9, 5, 1},
        {"no price: no correction", 10, 2, 1, 10, 0, 2},
    };
    int kod = 0;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Cikk(++kod, e.Raktar, 0, QStringLiteral("halmozott=%1").arg(e.Halmozott));
        tvxtest::TInstallationScope n(237);
        TTervixCikkData c;
        c.Megnyitas_Koddal2(kod);
        double ertek = e.Ar;
        c.Cikk_Mennyiseg_Modositasa(45000, e.Irany, e.Mennyiseg, ertek, true);
        // Compared exactly, which works because the expected averages are whole numbers.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select halmozott from cikk where kod = %1").arg(kod)).toDouble(),
                  e.Vart);
    }
    // The scope for 237 ended with the loop, so this runs on installation 100. The figures are
    // those of the first case, which gave 3 there; here the average stays 2.
    Cikk(20, 10, 0, L("halmozott=2"));
    TTervixCikkData c;
    c.Megnyitas_Koddal2(20);
    double ertek = 4;
    c.Cikk_Mennyiseg_Modositasa(45000, 1, 10, ertek, true);
    EXPECT_EQ(Db().QueryValue(L("select halmozott from cikk where kod = 20")), L("2")) << "elsewhere untouched";
}

// The short name depends on the state alone. The long one adds the job bag in square brackets and,
// for the machine states 70 and 72, the machine in round ones, with N/A for what is not found.
TEST_F(CikkData, StateNamesWithTheJobBagAndTheMachine)
{
    // Package 2 hangs on two charges. Only the link to charge 60 has state 1, so the name must
    // show bag T-6; the link to charge 50 has state 2 and must not bring in T-5. Packages 1 and 4
    // have no charge at all.
    Db().Exec(L("insert into cikk (kod, cikkszam) values (1, 'C1');"
                "insert into taska (szam, taskaszam, cim) values (5, 'T-5', 'Régi'), (6, 'T-6', 'Katalógus');"
                "insert into mgep (kod, nev) values (3, 'Heidelberg');"
                "insert into terhel (kod, taska) values (50, 5), (60, 6);"
                "insert into cikk_csomag (kod, cikk_kod, allapot, mgep_kod) values"
                " (1, 1, 60, null), (2, 1, 60, null), (3, 1, 72, 3), (4, 1, 70, null), (5, 1, 91, null),"
                " (6, 1, 3, null), (7, 1, 90, null);"
                "insert into terhel_csomag (terhel_kod, csomag_kod, allapot) values (60, 2, 1), (50, 2, 2), (60, 3, 1);"));
    struct TEset {
        int Csomag;
        bool Bovebben;
        const char* Nev;
    };
    // State 3 of package 6 has no name and gives a plain N/A. States 90 and 91 get no brackets
    // even in the long form.
    const TEset esetek[] = {
        {1, false, "Táskához rendelve"},
        {1, true, "Táskához rendelve [N/A]"},
        {2, true, "Táskához rendelve [T-6, Katalógus]"},
        {3, true, "Gépre rakva [T-6, Katalógus] (Heidelberg)"},
        {4, true, "Géphez leforgatva [N/A] (N/A)"},
        {5, true, "Leselejtezett"},
        {6, true, "N/A"},
        {7, true, "Selejtezési döntésre vár"},
    };
    // One record is reopened for all cases, so the bag and machine of an earlier package must not
    // show up in a later name.
    TTervixCikkCsomagData cs;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        ASSERT_TRUE(cs.Megnyitas_Koddal(e.Csomag));
        EXPECT_EQ(cs.daAllapotNev(e.Bovebben), L(e.Nev));
    }
}

// Runs on installation 375, where the package name and type come from the article; the next test
// shows installation 100, where they do not. The guards raise on a refusal and are silent
// otherwise.
TEST_F(CikkData, PackageOpeningsGuardsAndPackageNames)
{
    tvxtest::TInstallationScope n(375);
    // The two packages are opposites: package 1 is active, in the automatic store, and its article
    // must not be split; package 2 is in state 10, in the manual store, and its article leaves the
    // split flag null and the package name empty.
    Db().Exec(L("insert into cikk (kod, cikkszam, csomag_megnevezes, cikk_csomag_tipus) values"
                " (1, 'C1', ' TEKERCS ', 100), (2, 'C2', '', 100);"
                "insert into mrraktar (kod, nev, raktartipus) values (1, 'Kézi', 1), (2, 'Automata', 2);"
                "insert into mrcikk (cikk, cikktipus, bonthato) values (1, 1, false), (2, 1, null);"
                "insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, csomag_azonosito, mrraktar_kod) values"
                " (1, 1, 1, 12.5, 'AB12', 2), (2, 2, 10, 3, 'X1', 1);"));
    TTervixCikkCsomagData cs;
    EXPECT_EQ(cs.daCsomag_Nev(), L("csomag")) << "closed";
    // The lookup ignores case: "ab12" finds AB12. The article's name " TEKERCS " comes back
    // trimmed but in its own case.
    ASSERT_TRUE(cs.Megnyitas_Azonositoval(L("ab12")));
    EXPECT_EQ(cs.daKod(), 1);
    EXPECT_EQ(cs.daCsomag_Nev(), L("TEKERCS"));
    EXPECT_EQ(cs.daCsomag_Tipus(), 100);
    EXPECT_EQ(cs.daMRRaktar_Nev(), L("Automata"));
    EXPECT_NO_THROW(cs.Csak_Letezzen());
    EXPECT_NO_THROW(cs.Csak_Aktiv_Lehet());
    // Quantities are compared with a tolerance: 12.50001 passes for 12.5, while 12.4 is refused.
    // The refusal puts the package name in lower case and shows two decimals.
    EXPECT_NO_THROW(cs.Csak_Ennyi_Lehet(12.50001));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Ennyi_Lehet(12.4); }),
              L("A(z) tekercs mennyisége nem egyezik, időközben megváltozott (12,50 <> 12,40)!"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Bonthato_Lehet(); }),
              L("Az adott csomag a cikk tulajdonság alapján nem bontható!"));
    EXPECT_NO_THROW(cs.Csak_Automata_Raktarban_Lehet());
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Kezi_Raktarban_Lehet(); }),
              L("A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"));

    ASSERT_TRUE(cs.Megnyitas_Koddal(2));
    // Article 2 has an empty package name, so the text falls back to "csomag".
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Aktiv_Lehet(); }), L("A(z) csomag állapota nem aktív!"));
    EXPECT_NO_THROW(cs.Csak_Bonthato_Lehet()) << "a null value passes";
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Automata_Raktarban_Lehet(); }),
              L("A csomag nem automatikus raktárban van, ezért nem kitárolható!"));

    // An unknown identifier only returns false, so the caller has to check it; Megnyitas_Koddal2
    // raises instead.
    EXPECT_FALSE(cs.Megnyitas_Azonositoval(L("nincs")));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Megnyitas_Koddal2(99); }), L("A(z) csomag nem létezik (kód: 99)!"));
    // With its packages gone, opening for article 1 finds no row, yet the refusal still says
    // "tekercs": the name is taken from the article and not from a package row.
    Db().Exec(L("delete from cikk_csomag where cikk_kod = 1"));
    EXPECT_FALSE(cs.Megnyitas_Cikkhez(1));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { cs.Csak_Letezzen(); }), L("A(z) tekercs nem létezik!"));

    EXPECT_EQ(TervixCikkData::Cikk_Csomag_Neve(1), L("TEKERCS"));
    // The flag chooses the capital article for the start of a sentence; an empty name becomes
    // "csomag".
    EXPECT_EQ(TervixCikkData::Csomag_Nev_Nevelovel(L("TEKERCS"), false), L("a(z) TEKERCS"));
    EXPECT_EQ(TervixCikkData::Csomag_Nev_Nevelovel(QString(), true), L("A(z) csomag"));
    // The marker is matched without regard to case but only at the start, so "X-ARCH" does not
    // count as archived.
    EXPECT_TRUE(TervixCikkData::Kulso_Azo_Archivalt(L("arch: 12")));
    EXPECT_TRUE(TervixCikkData::Kulso_Azo_Duplikalt(L("Dup-3")));
    EXPECT_FALSE(TervixCikkData::Kulso_Azo_Archivalt(L("X-ARCH")));
}

// The article does hold a package name and a type, but on installation 100 neither is passed on:
// the record keeps an empty name and type 0, and Cikk_Csomag_Neve answers with the default.
TEST_F(CikkData, PackageNamesStayDefaultWithoutBatchStock)
{
    Db().Exec(L("insert into cikk (kod, cikkszam, csomag_megnevezes, cikk_csomag_tipus) values (1, 'C1', 'tekercs', 100)"));
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(1, true, false, r);
    EXPECT_EQ(r.Info, L("Cikkszám: \"C1\" Név: "));
    EXPECT_EQ(r.Csomag_Nev, QString());
    EXPECT_EQ(r.Csomag_Tipus, 0);
    EXPECT_EQ(TervixCikkData::Cikk_Csomag_Neve(1), L("csomag"));
    // The same record is reused on purpose. The refused call must have cleared it, or the data of
    // article 1 would still be in it after the exception.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { TervixCikkData::CCSI_Rekord_Kitoltese(2, true, false, r); }),
              L("A cikk nem létezik (kód: 2)!"));
    EXPECT_EQ(r.Cikk_Kod, 0);
    // With the second argument false, a missing article is no error and gives an empty record.
    TervixCikkData::CCSI_Rekord_Kitoltese(2, false, false, r);
    EXPECT_EQ(r.CikkSzam, QString());
}

// Checks the full table first and then one lacking the optional columns. The first row holds
// values that differ from the fallbacks (4 against -1, false against true, true against false), so
// reading a column cannot be mistaken for falling back.
TEST_F(CikkData, ArticleTableWithoutTheOptionalColumns)
{
    // A table of the session's own shadows the real one for this connection.
    Db().Exec(L("insert into cikk (kod, cikkszam, cegkod, cimkere_mennyiseg, sorszamozott) values (1, 'C1', 4, false, true)"));
    TTervixCikkData teljes;
    teljes.Megnyitas_Koddal2(1);
    EXPECT_EQ(teljes.daCegKod(), 4);
    EXPECT_FALSE(teljes.daCimkere_Mennyiseg());
    EXPECT_TRUE(teljes.daSorszamozott());
    teljes.Close();
    // PostgreSQL looks in the session's temporary schema first, so the unqualified name "cikk" now
    // means this table. The article number T1 read below proves that the record really uses it.
    TervixQuery::ExecSQLText(L("create temporary table cikk (kod integer primary key, cikkszam varchar(50),"
                               " nev varchar(200), raktar double precision, minimum double precision,"
                               " ubear double precision, ubed timestamp, x double precision, y double precision,"
                               " suly double precision, szalirany varchar(10), me varchar(10));"
                               " insert into cikk (kod, cikkszam, raktar, minimum) values (1, 'T1', 10, 20)"));
    TTervixCikkData c;
    c.Megnyitas_Koddal2(1);
    EXPECT_EQ(c.daCikkszam(), L("T1"));
    EXPECT_EQ(c.daCegKod(), -1);
    EXPECT_TRUE(c.daCimkere_Mennyiseg());
    EXPECT_FALSE(c.daSorszamozott());
    EXPECT_EQ(c.daSorszam_Jel(), QString());
    EXPECT_EQ(c.daSorszam_Hossza(), 0);
    double ertek = 0;
    // 10 - 1 = 9 is below the minimum of 20, so the stock condition for a message is met and only
    // the missing column keeps the second one away.
    c.Cikk_Mennyiseg_Modositasa(45000, -1, 1, ertek, false);
    EXPECT_EQ(Uzenetek(8), QString()) << "no internal-article message without the column";
    // The schema prefix makes sure that only the temporary table can be dropped. Left in place, it
    // would hide the real table from later tests on this connection.
    TervixQuery::ExecSQLText(L("drop table pg_temp.cikk"));
}

// A new row is made in a fixed order: open as new, append, set the fields, save. Saving returns
// the new key through its second argument, and the next level down needs that key, so head, line
// and package are saved in this order.
TEST_F(CikkData, VoucherRecordsSaveNewRowsAndReopenTheirDetails)
{
    Db().Exec(L("insert into cikk (kod, cikkszam) values (1, 'C1')"));
    TTervixBizonylatFejData fej;
    fej.Megnyitas_Ujkent();
    fej.Append();
    fej.FieldByName(L("szam"))->SetAsString(L("B0001"));
    int kod = 0;
    fej.Mentes(true, kod);
    ASSERT_GT(kod, 0);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select szam from bizfo where kod = %1").arg(kod)), L("B0001"));

    TTervixBizonylatTetelData tetel;
    tetel.Megnyitas_Ujkent();
    tetel.Append();
    // In a line row, "kod" holds the key of the head; the line's own key is the one returned by
    // Mentes, and it is also what daKod gives back below.
    tetel.FieldByName(L("kod"))->SetAsInteger(kod);
    tetel.FieldByName(L("cikk"))->SetAsInteger(1);
    tetel.FieldByName(L("mennyiseg"))->SetAsFloat(3);
    int id = 0;
    tetel.Mentes(true, id);
    ASSERT_GT(id, 0);
    TTervixBizonylatTetelCsomagData bcs;
    bcs.Megnyitas_Ujkent();
    bcs.Append();
    bcs.FieldByName(L("bizal_id"))->SetAsInteger(id);
    bcs.FieldByName(L("csomag_kod"))->SetAsInteger(7);
    bcs.FieldByName(L("mennyiseg"))->SetAsFloat(3);
    int bkod = 0;
    bcs.Mentes(true, bkod);

    // Opening the head brings its line, the line's article and its package row along; none of them
    // is opened separately here.
    ASSERT_TRUE(fej.Megnyitas(kod, true));
    EXPECT_EQ(fej.daBizonylatSzam(), L("B0001"));
    TTervixBizonylatTetelData* t = fej.dsTetel();
    ASSERT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->daKod(), id);
    EXPECT_EQ(t->dsCikk()->daCikkszam(), L("C1"));
    TTervixBizonylatTetelCsomagData* tc = t->dsTetelCsomag();
    EXPECT_EQ(tc->daCsomag_Kod(), 7);
    EXPECT_EQ(tc->daMennyiseg(), 3);
    // The line record belongs to the head and outlives the closing, so t can still be asked
    // whether it is active.
    fej.Close();
    EXPECT_FALSE(t->Active()) << "the lines close with their head";
    // Opened as new but without Append, so there is no row being edited and the save must raise.
    TTervixBizonylatTetelData bongeszes;
    bongeszes.Megnyitas_Ujkent();
    EXPECT_TRUE(tvxtest::RaisedMessage([&] { bongeszes.Mentes(true, id); })) << "not in edit or insert state";
}

// The shared openers hand out one record that is kept between calls, so a pointer obtained earlier
// shows whatever was opened last.
TEST_F(CikkData, SharedRecordsAndTheStateTable)
{
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, raktar) values (1, 'C1', 'Papír', 4);"
                "insert into cikk_csomag (kod, cikk_kod, allapot) values (1, 1, 92), (2, 1, 0)"));
    TTervixCikkData* c = TervixCikkData::Cikk_Megnyitas_Koddal(1, false);
    EXPECT_EQ(c->daRaktar(), 4);
    // With the second argument true, a missing article gives an open record without a row instead
    // of an exception.
    EXPECT_FALSE(TervixCikkData::Cikk_Megnyitas_Koddal(5, true)->VanSor()) << "no existence check";
    TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(1, false, false);
    EXPECT_FALSE(cs->RequestSensitive());
    EXPECT_TRUE(cs->daAktiv());
    // The same object comes back, now on package 2 and with the request flag switched by the third
    // argument. Whoever still holds cs sees the change as well.
    EXPECT_EQ(TervixCikkData::CikkCsomag_Megnyitas_Koddal(2, false, true), cs);
    EXPECT_TRUE(cs->RequestSensitive());
    EXPECT_FALSE(cs->daAktiv());

    const QString t = TervixCikkData::Csomag_Allapotok_Temp_Tabla();
    EXPECT_EQ(TervixCikkData::Csomag_Allapotok_Temp_Tabla(), t);
    QVariant v;
    // Joins the packages to the state table by code; ordering by package key fixes the sequence of
    // the names, state 92 before state 0.
    TervixQuery::GetSQLValue(L("select string_agg(a.nev, ',' order by cs.kod) from cikk_csomag cs join ") + t
                                 + L(" a on a.kod = cs.allapot"),
                             QString(), v);
    EXPECT_EQ(v.toString(), L("ellenőrzésre vár,inaktív"));
    TervixQuery::GetSQLValue(L("select count(*) from ") + t, QString(), v);
    EXPECT_EQ(v.toInt(), 11);
    // Dropped behind the class's back: the next call must notice that the table is gone and not
    // just return the remembered name.
    TervixQuery::ExecSQLText(L("drop table ") + t);
    const QString t2 = TervixCikkData::Csomag_Allapotok_Temp_Tabla();
    EXPECT_TRUE(TervixQuery::TableExists(t2)) << "made again when gone";

    TClientDataSet tipusok;
    // The caller supplies the data set and gets it back filled and read-only, with the non-batch
    // type first and the batch type last.
    TervixCikkData::Csomag_Tipusok_Feltoltese(&tipusok);
    EXPECT_EQ(tipusok.RecordCount(), 2);
    EXPECT_EQ(tipusok.FieldByName(L("kod"))->AsInteger(), 50);
    EXPECT_EQ(tipusok.FieldByName(L("nev"))->AsString(), L("nem sarzs (nincs alábontás)"));
    EXPECT_TRUE(tipusok.ReadOnly());
    tipusok.Last();
    EXPECT_EQ(tipusok.FieldByName(L("nev"))->AsString(), L("sarzs (alábontott)"));
}

}  // namespace

}  // namespace test_cikkdata

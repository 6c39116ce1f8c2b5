// The outgoing invoice head on the test server: opening by key (the same
// key not read again), by number within the company, the missing key's
// error; accessors, calculated fields and status texts; the items with
// their values by rule R and the item key check; the value formula itself.
#include "invoicing/data/tervixszamladata.h"

#include "framework/tervixopciotabla.h"

#include "platform/db/fields.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_tervixszamladata {

namespace {

using tvxtest::RaisedMessage;

// The net is quantity × price × (100 − discount + surcharge) %, times the rate if HUF is asked
// for. Net and gross are each rounded once from the unrounded net: 30.015 × 1.27 = 38.11905 gives
// 38.12, while the rounded 30.02 would give 38.13.
TEST(TetelErtek, RuleRToCentsOnTheUnroundedNet)
{
    struct TEset {
        const char* Nev;
        // Eng, Felar and Afa are percentages. Discount 10 and surcharge 5 make 100 − 10 + 5 = 95
        // %; applied one after the other they would make 94.5 %.
        double Db, Netto, Eng, Felar, Afa, Arfolyam;
        bool Huf;
        // Halves are rounded away from zero: 0.125 becomes 0.13, where rounding to even would give
        // 0.12, and −30.015 becomes −30.02.
        double VartNetto, VartBrutto;
    } esetek[] = {
        {"30.015 up to 30.02, gross 38.11905 up to 38.12", 3, 10.005, 0, 0, 27, 1, false, 30.02, 38.12},
        {"discount and surcharge add up: 95 %, not 94.5 %", 1, 1000, 10, 5, 0, 1, false, 950, 950},
        {"in HUF the rate multiplies before rounding", 1, 10.333, 0, 0, 27, 385.55, true, 3983.89, 5059.54},
        {"in the invoice currency the rate is left out", 1, 10.333, 0, 0, 27, 385.55, false, 10.33, 13.12},
        {"a negative line rounds away from zero", -3, 10.005, 0, 0, 27, 1, false, -30.02, -38.12},
        {"half a fillér goes up, also on an even fillér", 1, 0.125, 0, 0, 0, 1, false, 0.13, 0.13},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // No case expects −1, so a result the formula fails to set is noticed.
        double n = -1, b = -1;
        TervixSzamlaData::TetelErtekKeplet(e.Db, e.Netto, e.Eng, e.Felar, e.Afa, e.Arfolyam, e.Huf, n, b);
        EXPECT_DOUBLE_EQ(n, e.VartNetto);
        EXPECT_DOUBLE_EQ(b, e.VartBrutto);
    }
}

// Three invoice heads serve the tests: 7 is partly paid in EUR, 8 carries the storno mark, and 9
// carries both cancellation marks and has neither date nor payment mode. 7 and 9 share a number in
// different companies, so a search by number alone would be ambiguous.
class SzamlaData : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szamfo", "szamal", "fizmod"}};

    void SetUp() override
    {
        // Item 102 goes in before 101, so reading them in insertion order would show up in the
        // tests. The number of head 8 contains an apostrophe, which a search by number has to
        // quote properly.
        Db().Exec("insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
                  "insert into szamfo (kod, szamlaszam, cegkod, partner, nev, tipus, kelt, fizmod, dev, arfolyam,"
                  " netto, afa, fizetett, dnetto, dafa, dfizetett, storno, stornozott) values"
                  " (7, '2020/0007', 1, 12, 'Nyomda Kft.', 3, '2020-03-05', 2, 'EUR', 385.5, 38550, 10408.5, 10000,"
                  "  100, 27, 25, false, false),"
                  " (8, 'O''2020/8', 2, 12, 'Nyomda Kft.', 5, '2020-03-06', 1, 'HUF', 1, -100, -27, 0, -100, -27, 0,"
                  "  true, false),"
                  " (9, '2020/0007', 2, 13, 'Más Kft.', 3, null, null, 'HUF', 1, 0, 0, 0, 0, 0, 0, true, true);"
                  "insert into szamal (id, kod, nev, db, netto, eng, felar, afa) values"
                  " (102, 7, 'Második', 1, 50, 0, 0, 27), (101, 7, 'Első', 3, 10.01, 10, 5, 27), (103, 8, 'Más', 1, 1, 0, 0, 0)");
    }
};

// Follows one object through opening, its calculated fields, its items and a change of key. Each
// value is checked both by its accessor and, for some, by field name, since the two ways have to
// agree.
TEST_F(SzamlaData, TheHeadOpensByKeyWithItsValuesAndItems)
{
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(7));
    EXPECT_EQ(sz.daKod(), 7);
    EXPECT_EQ(sz.daSzamlaszam(), "2020/0007");
    EXPECT_EQ(sz.daCegkod(), 1);
    EXPECT_EQ(sz.daPartner(), 12);
    EXPECT_EQ(sz.daTipus(), 3);
    EXPECT_EQ(sz.daKelt(), EncodeDate(2020, 3, 5));
    EXPECT_EQ(sz.daDev(), "EUR");
    EXPECT_DOUBLE_EQ(sz.daArfolyam(), 385.5);
    // 38550 + 10408.5 = 48958.5 gross, less 10000 paid leaves 38958.5. In the invoice's currency
    // it is 100 + 27 = 127, less 25 leaves 102.
    EXPECT_EQ(sz.daBrutto().ToString(), "48958.5");
    EXPECT_EQ(sz.daTartozas().ToString(), "38958.5");
    EXPECT_EQ(sz.daDevBrutto().ToString(), "127");
    EXPECT_EQ(sz.daDevTartozas().ToString(), "102");
    // The head stores only the code 2; the name comes from the fizmod table.
    EXPECT_EQ(sz.daFizmodnev(), "Átutalás");
    EXPECT_EQ(sz.FBN("fizmodnev")->AsString(), "Átutalás");
    EXPECT_EQ(sz.FBN("TARTOZIK")->AsBCD().ToString(), "38958.5");
    EXPECT_EQ(sz.FBN("dbrutto")->AsBCD().ToString(), "127");
    EXPECT_TRUE(sz.daAktiv());

    // Items in key order with their amounts in the invoice currency:
    // 3 × 10.01 × 95 % = 28.5285 → 28.53, gross 36.231195 → 36.23.
    TTervixSzamlaTetel* t = sz.dsTetelek();
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_EQ(t->FBN("nev")->AsString(), "Első");
    EXPECT_DOUBLE_EQ(t->daNetto(), 10.01);
    EXPECT_DOUBLE_EQ(t->daNTotal(), 28.53);
    EXPECT_DOUBLE_EQ(t->daBrutto(), 36.23);
    // The VAT is compared with a tolerance because 36.23 − 28.53 in doubles need not be exactly
    // 7.70.
    EXPECT_NEAR(t->daAFATotal(), 7.70, 1e-9);
    EXPECT_NEAR(t->FBN("AfaTotal")->AsFloat(), 7.70, 1e-9);
    t->Next();
    EXPECT_DOUBLE_EQ(t->FBN("Ntotal")->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(t->FBN("brutto")->AsFloat(), 63.5);
    double n = 0, b = 0;
    // Works on the item the list stands on, here the second one, with the rate of the head: 50 ×
    // 385.5 = 19275 net in HUF, and × 1.27 = 24479.25 gross.
    TervixSzamlaData::TetelErtekSzamitas(&sz, t, true, n, b);
    EXPECT_DOUBLE_EQ(n, 19275);
    EXPECT_DOUBLE_EQ(b, 24479.25);

    // The same key is not read again; another key brings its own items.
    Db().Exec("update szamfo set szamlaszam = 'X' where kod = 7");
    ASSERT_TRUE(sz.Megnyitas(7));
    EXPECT_EQ(sz.daSzamlaszam(), "2020/0007");
    ASSERT_TRUE(sz.Megnyitas(8));
    EXPECT_EQ(sz.dsTetelek()->RecordCount(), 1);
    ASSERT_TRUE(sz.Megnyitas(7));
    EXPECT_EQ(sz.daSzamlaszam(), "X");
    EXPECT_EQ(sz.dsTetelek()->RecordCount(), 2);
}

// A sum a double cannot hold: a head of 0.10 + 0.20 paid with 0.30 owes
// exactly 0 (as doubles 5.6e-17).
TEST_F(SzamlaData, APaidHeadOwesExactlyNothingWhereDoublesLeaveARest)
{
    Db().Exec("insert into szamfo (kod, szamlaszam, netto, afa, fizetett, dnetto, dafa, dfizetett) values"
              " (20, 'P-1', 0.10, 0.20, 0.30, 0.10, 0.20, 0.30)");
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(20));
    // The amounts are kept as decimals all through, so a test for zero is enough to tell that an
    // invoice is paid, with no tolerance.
    EXPECT_TRUE(sz.daTartozas().IsZero()) << sz.daTartozas().ToString().toStdString();
    EXPECT_TRUE(sz.daDevTartozas().IsZero());
    EXPECT_TRUE(sz.FBN("tartozik")->AsBCD().IsZero());
    EXPECT_EQ(sz.daBrutto().ToString(), "0.3");
}

TEST_F(SzamlaData, ByNumberWithinTheCompanyAndTheMissingKey)
{
    TTervixKimenoSzamlaData sz;
    // Company 2 leads to head 9, although head 7 has the same number in company 1.
    ASSERT_TRUE(sz.Megnyitas(QStringLiteral("2020/0007"), 2));
    EXPECT_EQ(sz.daKod(), 9);
    ASSERT_TRUE(sz.Megnyitas(QStringLiteral("O'2020/8"), 2));
    EXPECT_EQ(sz.daKod(), 8);
    EXPECT_FALSE(sz.Megnyitas(QStringLiteral("2020/0007"), 3));
    EXPECT_TRUE(sz.Active()) << "no match opens key -1: an empty head ready for Append";
    EXPECT_FALSE(sz.Letezik());
    // Megnyitas reports a missing invoice by returning false; Megnyitas2 raises an error naming
    // the key, for callers that cannot go on without it.
    EXPECT_EQ(RaisedMessage([&] { sz.Megnyitas2(99); }),
              QStringLiteral("Nem található számla a megadott kóddal (99)!"));
    sz.Megnyitas2(9);
    // A head without a payment mode gets an empty name and opens without an error.
    EXPECT_EQ(sz.daFizmodnev(), QString());
    EXPECT_EQ(sz.FBN("kelt")->IsNull(), true);
}

TEST_F(SzamlaData, StatusTextsOfOutgoingInvoices)
{
    TTervixKimenoSzamlaData sz;
    const struct {
        int Kod;
        const char* Statusz;
        // Head 9 has both marks and shows Sztornózott, so that mark takes precedence over Sztornó.
        // Either mark makes the invoice inactive.
        bool Aktiv;
    } esetek[] = {{7, "", true}, {8, "Sztornó", false}, {9, "Sztornózott", false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kod);
        ASSERT_TRUE(sz.Megnyitas(e.Kod));
        EXPECT_EQ(sz.daStatusz(), QString::fromUtf8(e.Statusz));
        EXPECT_EQ(sz.FBN("jel")->AsString(), QString::fromUtf8(e.Statusz));
        EXPECT_EQ(sz.daAktiv(), e.Aktiv);
    }
}

TEST_F(SzamlaData, AnItemTakesTheKeyOfItsHeadAndNeedsOne)
{
    TTervixKimenoSzamlaData sz;
    // Key -1 finds no invoice but leaves an open, empty head, so its item list can be used
    // although there is no valid key to give to an item.
    ASSERT_FALSE(sz.Megnyitas(-1));
    TTervixSzamlaTetel* t = sz.dsTetelek();
    t->Append();
    t->FBN("nev")->SetAsString("Árva");
    EXPECT_EQ(RaisedMessage([&] { t->Post(); }), QStringLiteral("A számla tétel kódja nem lehet 1-nél kisebb!"));
    // The refused item is still being edited after the error and has to be dropped before the list
    // is used again.
    t->Cancel();
    EXPECT_EQ(Db().QueryValue("select count(*) from szamal where nev = 'Árva'"), "0");

    ASSERT_TRUE(sz.Megnyitas(8));
    t = sz.dsTetelek();
    t->Append();
    t->FBN("nev")->SetAsString("Új");
    // A wrong key on purpose: saving replaces it with 8, the key of the open head, so an item
    // cannot end up on another invoice.
    t->FBN("kod")->SetAsInteger(7);
    t->FBN("db")->SetAsFloat(2);
    t->FBN("netto")->SetAsFloat(1.5);
    t->Post();
    EXPECT_EQ(Db().QueryValue("select kod || ' ' || db from szamal where nev = 'Új'"), "8 2.0000");
    // The two are item 103 from the setup and the one just added.
    EXPECT_EQ(sz.dsTetelek(true)->RecordCount(), 2);
}

// A part-paid head's balance: its HUF gross, what is still owed and the
// texts of its cancellation marks.
TEST_F(SzamlaData, TheBalanceOfAPartPaidInvoice)
{
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(7));
    const TervixSzamlaData::TSzamlaEgyenleg e = TervixSzamlaData::SzamlaEgyenleg(&sz);
    EXPECT_EQ(e.Brutto.ToString(), "48958.5");
    EXPECT_EQ(e.Tartozik.ToString(), "38958.5");
    // The text gives the storno mark first and the stornozott mark second; head 8, where they
    // differ, confirms the order with True False.
    EXPECT_EQ(e.Szoveg, QStringLiteral("False False"));
    ASSERT_TRUE(sz.Megnyitas(8));
    EXPECT_EQ(TervixSzamlaData::SzamlaEgyenleg(&sz).Szoveg, QStringLiteral("True False"));
}

// Copying an item with the Navision posting link active gives the ledger
// code the accounting code; without the link the ledger code is copied.
TEST_F(SzamlaData, AnItemCopyTakesTheAccountingCodeAsLedgerCodeWithTheNavisionLink)
{
    // The two codes differ, so the copied ledger code shows which of them it was taken from.
    Db().Exec("update szamal set kontir = '9111', khkod = '5' where id = 102");
    for (const int nyomda : {999, 375}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope ny{nyomda};
        // The setting is on in both rounds, yet only 999 copies the accounting code: the link
        // depends on the installation as well.
        GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), true);
        TTervixKimenoSzamlaData forras, cel;
        ASSERT_TRUE(forras.Megnyitas(7));
        ASSERT_TRUE(cel.Megnyitas(9));
        TTervixSzamlaTetel* f = forras.dsTetelek();
        // The copy takes the record the source list stands on, so the item has to be found first.
        ASSERT_TRUE(f->Locate(QStringLiteral("id"), 102, {}));
        cel.dsTetelek()->TetelMasolasTablabol(f, 1);
        EXPECT_EQ(Db().QueryValue("select kontir || '|' || khkod from szamal where kod = 9 order by id desc limit 1"),
                  nyomda == 999 ? "9111|9111" : "9111|5");
        // Leaves head 9 without items for the second round, so a copy that failed there could not
        // be covered by the row of the first.
        Db().Exec("delete from szamal where kod = 9");
    }
    // The option is switched off again so that it does not affect other tests.
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), false);
}

}  // namespace

}  // namespace test_tervixszamladata

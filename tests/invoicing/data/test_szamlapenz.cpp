// The money of invoices on the test server: the one rounding against the
// server's round(), item values exact to 16 integer digits, the HUF split by
// item type in cents, the VAT summary's rows and order, the settlement of
// payments, the partner's debt with its credit-limit events and the used
// part of an advance invoice.
#include "invoicing/data/tervixszamladata.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

namespace test_szamlapenz {

namespace {

using tvxtest::Bcd;

class SzamlaPenz : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szamfo", "szamal", "fizetes", "partner", "part_mintipus"}};
    QList<TervixCommonTools::TAutoUzenetRekord> Uzenetek;

    void SetUp() override
    {
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                const QString&, bool, const QString&) { Uzenetek << r; };
    }
    void TearDown() override { KommunikacioHooks.AutoUzenetKuldesProc = nullptr; }

    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
};

// Half away from zero on the exact decimal, and the server agrees on every
// vector. Rule R's 0.01 nudge would take 1234.495 and 1234.49x up and make
// n.49 depend on the parity of n; these are the cases it got wrong.
TEST_F(SzamlaPenz, OneRoundingHalfAwayFromZeroAgreeingWithTheServer)
{
    const struct {
        const char* X;
        int Tizedes;
        const char* Vart;
    } esetek[] = {
        {"1234.49", 0, "1234"},   {"1235.49", 0, "1235"},   {"1234.495", 0, "1234"},  {"1234.5", 0, "1235"},
        {"1235.5", 0, "1236"},    {"-1234.5", 0, "-1235"},  {"-1234.495", 0, "-1234"}, {"12.3549", 2, "12.35"},
        {"12.3449", 2, "12.34"},  {"12.345", 2, "12.35"},   {"-12.345", 2, "-12.35"}, {"0.005", 2, "0.01"},
        {"0.0049999", 2, "0"},    {"30.015", 2, "30.02"},   {"38.11905", 2, "38.12"},
        {"9999999999999999.994", 2, "9999999999999999.99"}, {"9999999999999999.995", 2, "10000000000000000"},
        {"1234567890123456.5", 0, "1234567890123457"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.X);
        const TBcd kliens = TervixSzamlaData::Kerekites(Bcd(e.X), e.Tizedes);
        EXPECT_EQ(kliens, Bcd(e.Vart)) << kliens.ToString().toStdString();
        const QVariant szerver = Conn()->QueryValue(QStringLiteral("select round($1::numeric, $2)::text"),
                                                    {QString::fromLatin1(e.X), e.Tizedes});
        EXPECT_EQ(Bcd(szerver.toString().toLatin1().constData()), kliens) << szerver.toString().toStdString();
    }
}

TEST(SzamlaTetelPontos, ItemValuesStayExactAtSixteenDigits)
{
    const struct {
        const char *Db, *Netto, *Eng, *Felar, *Afa, *Arfolyam;
        bool Huf;
        const char *VartNetto, *VartBrutto;
    } esetek[] = {
        // A double keeps ~15.9 digits: the cents of these would be noise.
        {"1", "1234567890123456.78", "0", "0", "27", "1", false, "1234567890123456.78", "1567901220456790.11"},
        {"3", "10.005", "0", "0", "27", "1", false, "30.02", "38.12"},
        {"1", "1000", "10", "5", "0", "1", false, "950", "950"},
        // 12.345 EUR at 385.55 is 4759.61475 before rounding to the fillér.
        {"1", "12.345", "0", "0", "27", "385.55", true, "4759.61", "6044.71"},
        {"-2", "0.125", "0", "0", "5", "1", false, "-0.25", "-0.26"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.VartNetto);
        TBcd n, b;
        TervixSzamlaData::TetelErtekKeplet(Bcd(e.Db), Bcd(e.Netto), Bcd(e.Eng), Bcd(e.Felar), Bcd(e.Afa),
                                           Bcd(e.Arfolyam), e.Huf, n, b);
        EXPECT_EQ(n, Bcd(e.VartNetto)) << n.ToString().toStdString();
        EXPECT_EQ(b, Bcd(e.VartBrutto)) << b.ToString().toStdString();
    }
}

// normal/termekdij/eloleg from the exact line nets: two EUR lines of 10.40 at
// 400 are 8320 HUF (whole-number reading of each line gave 8000).
TEST_F(SzamlaPenz, TypeSplitSumsCentsAndPostsOnlyOnAChange)
{
    Db().Exec("insert into szamfo (kod, szamlaszam, cegkod, dev, arfolyam) values (1, 'E1', 1, 'EUR', 400);"
              "insert into szamal (kod, tipus, db, netto, eng, felar, afa) values"
              " (1, 0, 1, 10.40, 0, 0, 27), (1, 0, 2, 5.20, 0, 0, 27), (1, 1, 1, 0.49, 0, 0, 27),"
              " (1, 2, 1, 100, 0, 0, 27), (1, 3, 1, -50, 0, 0, 27)");
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(1));
    sz.TipusFelosztas();
    EXPECT_EQ(Ertek("select normal || ' ' || termekdij || ' ' || eloleg from szamfo where kod = 1"),
              "8320.00 196.00 40000.00");
    int irasok = 0;
    SetStatementHook(Conn(), [&](const QString& Sql) { irasok += Sql.trimmed().startsWith("update", Qt::CaseInsensitive); });
    sz.TipusFelosztas();
    SetStatementHook(Conn(), nullptr);
    EXPECT_EQ(irasok, 0) << "matching sums are not written again";
}

TEST_F(SzamlaPenz, VatSummaryRowsInFirstOccurrenceOrderByRateAndExemption)
{
    Db().Exec("insert into szamfo (kod, szamlaszam, cegkod, dev, arfolyam) values (1, 'A1', 1, 'HUF', 1);"
              "insert into szamal (id, kod, db, netto, afa, nav_adomentes_id) values"
              " (1, 1, 1, 100.005, 27, null), (2, 1, 1, 50, 0, 'AAM'), (3, 1, 1, 20, 0, 'KBAET'),"
              " (4, 1, 3, 10.005, 27, null), (5, 1, 1, 5, 0, 'AAM')");
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(1));
    TBcd n, a, b;
    auto sorok = TervixSzamlaData::AfaOsszesites(&sz, sz.dsTetelek(), false, true, false, n, a, b);
    ASSERT_EQ(sorok.size(), 3u);
    EXPECT_EQ(sorok[0].Afa, TBcd(27));
    EXPECT_EQ(sorok[1].Adomentes, "AAM");
    EXPECT_EQ(sorok[2].Adomentes, "KBAET");
    // Each row is a sum of the items' differences of rounded values:
    // 100.01 → 127.01 and 30.02 → 38.12, so 27.00 + 8.10.
    EXPECT_EQ(sorok[0].Netto, Bcd("130.03"));
    EXPECT_EQ(sorok[0].Ertek, Bcd("35.10"));
    EXPECT_EQ(sorok[1].Netto, Bcd("55"));
    TBcd sn, sa;
    for (const auto& s : sorok) {
        sn = sn + s.Netto;
        sa = sa + s.Ertek;
    }
    EXPECT_EQ(sn, n);
    EXPECT_EQ(sa, a);
    EXPECT_EQ(n + a, b);
    auto kulcsonkent = TervixSzamlaData::AfaOsszesites(&sz, sz.dsTetelek(), false, true, true, n, a, b);
    EXPECT_EQ(kulcsonkent.size(), 2u);

    // Into the caller's dataset, replacing what it held.
    TClientDataSet ds;
    ds.FieldDefs().Add("AFA", ftFMTBcd, 2);
    ds.FieldDefs().Add("Adomentes", ftString, 20);
    ds.FieldDefs().Add("ertek", ftFMTBcd, 2);
    ds.FieldDefs().Add("netto", ftFMTBcd, 2);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("AFA")->SetAsInteger(5);
    ds.Post();
    TervixSzamlaData::AfaOsszesites(&sz, sz.dsTetelek(), &ds, false, true, n, a, b);
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("ertek")->AsBCD(), Bcd("35.10"));
}

class SzamlaKiegyenlites : public SzamlaPenz {
protected:
    void SetUp() override
    {
        SzamlaPenz::SetUp();
        Db().Exec("insert into part_mintipus (kod, kintlevoseg) values (1, 50000);"
                  "insert into partner (code, company, hitelkeret, tartozas, partmintip_kod) values"
                  " (5, 'Vevő Kft.', 0, null, 1);"
                  // 100 EUR + 27 % at 385.55: HUF gross 48964.85 → stored 38555 + 10410
                  "insert into szamfo (kod, szamlaszam, cegkod, partner, dev, arfolyam, netto, afa, fizetett,"
                  " dnetto, dafa, dfizetett) values (1, 'E1', 1, 5, 'EUR', 385.55, 38555, 10410, 0, 100, 27, 0),"
                  " (2, 'H1', 1, 5, 'HUF', 1, 10000, 2700, 0, 10000, 2700, 0)");
    }
    static void Fizet(TTervixSzamlaData& sz, const char* Dertek, int Nap)
    {
        TTervixSzamlaFizetes* f = sz.dsFizetesek();
        f->Append();
        f->FBN("dertek")->SetAsBCD(Bcd(Dertek));
        f->FBN("datum")->SetAsDateTime(EncodeDate(2024, 3, Nap));
        f->Post();
    }
};

TEST_F(SzamlaKiegyenlites, PaidInFullInTheCurrencyTakesTheHufGrossAndDeletingResets)
{
    tvxtest::TInstallationScope ny{375};
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(1));
    Fizet(sz, "100", 4);
    EXPECT_EQ(Ertek("select ertek from fizetes where kod = 1"), "38555.00") << "dertek × rate to the fillér";
    EXPECT_EQ(Ertek("select fizetett || ' ' || dfizetett || ' ' || fizetettd from szamfo where kod = 1"),
              "38555.00 100.00 2024-03-04");
    Fizet(sz, "27", 9);
    // 27 × 385.55 = 10409.85: HUF payments 48964.85 against the gross 48965.
    EXPECT_EQ(Ertek("select fizetett || ' ' || dfizetett || ' ' || fizetettd from szamfo where kod = 1"),
              "48965.00 127.00 2024-03-09");
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "12700") << "only the HUF invoice is open";
    // Settling again changes nothing.
    const QString elotte = Ertek("select szamfo::text from szamfo where kod = 1");
    sz.SzummaKiegyenlites();
    EXPECT_EQ(Ertek("select szamfo::text from szamfo where kod = 1"), elotte);

    TTervixSzamlaFizetes* f = sz.dsFizetesek(true);
    while (!f->IsEmpty())
        f->Delete();
    EXPECT_EQ(Ertek("select fizetett || ' ' || dfizetett || ' ' || coalesce(fizetettd::text, 'null') from szamfo"
                    " where kod = 1"),
              "0.00 0.00 null");
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "61665");
}

TEST_F(SzamlaKiegyenlites, FamilyOneWritesBackSmallDifferencesOnly)
{
    tvxtest::TInstallationScope ny{1};
    const struct {
        const char* Dertek;
        const char* Vart;
    } esetek[] = {{"12400", "12700.00"}, {"12100", "12100.00"}, {"13300", "13300.00"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Dertek);
        Db().Exec("delete from fizetes; update szamfo set fizetett = 0, dfizetett = 0, fizetettd = null where kod = 2");
        TTervixKimenoSzamlaData sz;
        ASSERT_TRUE(sz.Megnyitas(2));
        Fizet(sz, e.Dertek, 1);
        EXPECT_EQ(Ertek("select fizetett from szamfo where kod = 2"), e.Vart);
    }
}

// An incoming invoice: the HUF paid amount follows the currency one at the
// rate, paid in full in its currency it is the HUF gross and the invoice
// becomes "Átutalva" (40) with its audit row.
TEST_F(SzamlaKiegyenlites, IncomingPaymentsSettleAndMarkTheInvoiceTransferred)
{
    tvxtest::TInstallationScope ny{375};
    tvxtest::TUserScope u{42};
    Db().Exec("delete from autolog;"
              "insert into bszamfo (kod, szam, cegkod, partner, dev, arfolyam, netto, afa, fizetett, dnetto, dafa,"
              " dfizetett, allapot) values (3, 'SZ-77', 1, 5, 'EUR', 385.55, 38555, 10410, 0, 100, 27, 0, 20)");
    TTervixBejovoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(QStringLiteral("SZ-77"), 1));
    EXPECT_EQ(sz.daStatusz(), "Utalható");
    auto fizet = [&](const char* Dertek, int Nap) {
        TTervixSzamlaFizetes* f = sz.dsFizetesek();
        f->Append();
        f->FBN("dertek")->SetAsBCD(Bcd(Dertek));
        f->FBN("bankdatum")->SetAsDateTime(EncodeDate(2024, 4, Nap));
        f->Post();
    };
    fizet("50", 2);
    EXPECT_EQ(Ertek("select fizetett || ' ' || dfizetett || ' ' || fizetettd || ' ' || allapot from bszamfo"),
              "19277.50 50.00 2024-04-02 20");
    fizet("77", 5);
    EXPECT_EQ(Ertek("select fizetett || ' ' || dfizetett || ' ' || fizetettd || ' ' || allapot from bszamfo"),
              "48965.00 127.00 2024-04-05 40");
    EXPECT_EQ(sz.daStatusz(), "Átutalva");
    EXPECT_EQ(Ertek("select count(*) from autolog where kod = 3 and allapot = 40"), "1");
    EXPECT_FALSE(sz.AllapotValtozas(40)) << "the same state is no change";
}

TEST_F(SzamlaPenz, PartnerDebtFollowsTheActiveInvoicesAndSignalsTheLimit)
{
    Db().Exec("insert into part_mintipus (kod, kintlevoseg) values (1, 900), (2, 0);"
              "insert into partner (code, company, hitelkeret, tartozas, partmintip_kod) values"
              " (5, 'Vevő Kft.', 1000, null, 2), (6, 'Típusos Kft.', 0, 0, 1), (7, 'Keret nélkül', 0, 0, 2);"
              "insert into szamfo (kod, szamlaszam, cegkod, partner, netto, afa, fizetett, storno, stornozott) values"
              " (1, 'A', 1, 5, 800, 216, 0, false, false), (2, 'B', 1, 5, 100, 27, 0.5, false, true),"
              " (3, 'C', 1, 6, 1000, 0, 0, false, false), (4, 'D', 1, 7, 5000, 0, 0, false, false)");
    // 1016 above the limit 1000: event 4 on every refresh.
    EXPECT_TRUE(TervixSzamlaData::PartnerTartozasFrissites(5));
    EXPECT_FALSE(TervixSzamlaData::PartnerTartozasFrissites(5)) << "the same debt is not written again";
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "1016");
    ASSERT_EQ(Uzenetek.size(), 2);
    EXPECT_EQ(Uzenetek[0].Esemeny, 4);
    EXPECT_EQ(Uzenetek[0].Uzenetszoveg, "A partner a kintlévőség keretét túllépte.\r\nVevő Kft.");
    EXPECT_EQ(Uzenetek[0].Relacio, "=");
    // Back within the limit from above: event 5 once; at the limit: none.
    Uzenetek.clear();
    Db().Exec("update szamfo set fizetett = 100 where kod = 1");
    TervixSzamlaData::PartnerTartozasFrissites(5);
    TervixSzamlaData::PartnerTartozasFrissites(5);
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 5);
    Uzenetek.clear();
    Db().Exec("update szamfo set fizetett = 16 where kod = 1");
    TervixSzamlaData::PartnerTartozasFrissites(5);
    EXPECT_TRUE(Uzenetek.isEmpty());
    // No own limit: the minimum type's 900; both 0: no event.
    TervixSzamlaData::PartnerTartozasFrissites(6);
    TervixSzamlaData::PartnerTartozasFrissites(7);
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Partner, 6);
}

TEST_F(SzamlaPenz, TheDebtMessageWaitsForTheCommitAndARollbackDropsIt)
{
    Db().Exec("insert into partner (code, company, hitelkeret, tartozas) values (5, 'Vevő Kft.', 10, 0);"
              "insert into szamfo (kod, szamlaszam, cegkod, partner, netto, afa, fizetett) values (1, 'A', 1, 5, 800, 0, 0)");
    {
        TPgTransaction tr(Conn());
        TervixSzamlaData::PartnerTartozasFrissites(5);
        EXPECT_TRUE(Uzenetek.isEmpty());
    }
    EXPECT_TRUE(Uzenetek.isEmpty());
    EXPECT_EQ(Ertek("select tartozas from partner where code = 5"), "0");
    {
        TPgTransaction tr(Conn());
        TervixSzamlaData::PartnerTartozasFrissites(5);
        tr.Commit();
    }
    EXPECT_EQ(Uzenetek.size(), 1);
}

// The used part of an advance in HUF, in the advance's own terms: each
// deduction line net of its discount, in the advance's currency at the
// advance's rate (deducting its whole amount uses it up whatever the rate of
// the deducting invoice), in another currency at its own invoice's rate.
TEST_F(SzamlaPenz, UsedAdvanceInForintsNetOfDiscountsInTheAdvancesOwnTerms)
{
    Db().Exec("insert into szamfo (kod, szamlaszam, cegkod, dev, arfolyam, eloleg) values"
              " (1, 'EL1', 1, 'EUR', 400, 40000), (2, 'V1', 1, 'EUR', 410, 0), (3, 'V2', 1, 'HUF', 1, 0)");
    TTervixKimenoSzamlaData sz;
    ASSERT_TRUE(sz.Megnyitas(2));
    TTervixSzamlaTetel* t = sz.dsTetelek();
    t->Append();
    t->FBN("tipus")->SetAsInteger(3);
    t->FBN("adattipus")->SetAsInteger(1);
    t->FBN("adat")->SetAsString("EL1");
    t->FBN("db")->SetAsInteger(1);
    t->FBN("netto")->SetAsBCD(Bcd("-50.005"));
    t->FBN("eng")->SetAsInteger(10);
    t->Post();
    // -50.005 × 90 % × 400 (the advance's rate, not the deducting 410) = -18001.80 → 18002
    EXPECT_EQ(Ertek("select felhasznalteloleg from szamfo where kod = 1"), "18002.00");
    Db().Exec("insert into szamal (kod, tipus, adattipus, adat, db, netto) values (3, 3, 1, 'EL1', 1, -1000.4)");
    TervixSzamlaData::ElolegFelhasznalasFrissites("EL1", 1);
    // A HUF deduction at its own invoice's rate: + 1000.40 → 19002.20 → 19002
    EXPECT_EQ(Ertek("select felhasznalteloleg from szamfo where kod = 1"), "19002.00");
    // The same number in another company is another advance.
    Db().Exec("insert into szamfo (kod, szamlaszam, cegkod, dev, arfolyam, eloleg) values (4, 'EL1', 2, 'HUF', 1, 100);"
              "insert into szamfo (kod, szamlaszam, cegkod, dev, arfolyam) values (5, 'V3', 2, 'HUF', 1);"
              "insert into szamal (kod, tipus, adattipus, adat, db, netto) values (5, 3, 1, 'EL1', 1, -60)");
    TervixSzamlaData::ElolegFelhasznalasFrissites("EL1", 2);
    EXPECT_EQ(Ertek("select string_agg(felhasznalteloleg::text, ' ' order by kod) from szamfo where kod in (1, 4)"),
              "19002.00 60.00");
}

}  // namespace

}  // namespace test_szamlapenz

// The seller parameters from the company table by company index, the
// street splitter, the installation's invoice layout with its seller
// constants (and the hook that hands them to the default company row), the
// online-reporting switch by the company's own flag, and the EDI switches.
#include "invoicing/output/cimbontas.h"
#include "invoicing/output/editervix.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/output/invoiceoutputinit.h"
#include "invoicing/output/szamlaelrendezes.h"

#include "framework/szolgaltatasok.h"
#include "framework/tervixopciotabla.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/data/szdata.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_szamlaelrendezes {

namespace {

using tvxtest::RaisedMessage;

// A row holds a postal code and a one-line street, then the four parts expected after splitting.
// The first row shows it: "Váci út 12/B." under 1134 gives the name "Váci", the word "út" and the
// number "12/B.", while the district "13" is the two middle digits of the code. The 9700 rows
// expect an empty district.
TEST(Cimbontas, TheLongestPublicPlaceWordSplitsTheStreet)
{
    struct TEset {
        const char* Isz;
        const char* Utca;
        const char* Nev;
        const char* Jelleg;
        const char* Hazszam;
        const char* Kerulet;
    } esetek[] = {
        {"1134", "Váci út 12/B.", "Váci", "út", "12/B.", "13"},
        {"9700", "Petőfi Sándor utca 3.", "Petőfi Sándor", "utca", "3.", ""},
        {"9700", "Szent István körút 1", "Szent István", "körút", "1", ""},   // körút beats út
        {"9700", "Kossuth Lajos u. 8", "Kossuth Lajos", "u.", "8", ""},
        {"9700", "Fő\ttér\r\n2", "Fő", "tér", "2", ""},
        {"9700", "Rákóczi", "Rákóczi", "", "", ""},                      // no word: as it was
        {"9700", "utca", "utca", "", "", ""},                              // the word alone is no split
        {"97001", "Fő utca 1", "Fő utca 1", "", "", ""},                   // not a 4-digit code
        {"9700", "Sorompó utca 1", "Sorompó", "utca", "1", ""},            // "sor" inside a word is none
    };
    for (const TEset& e : esetek) {
        // The trace puts the street text into a failure message, since the rows share the same
        // four checks.
        SCOPED_TRACE(e.Utca);
        cimbontas::TCim c;
        c.IranyitoSzam = QString::fromUtf8(e.Isz);
        // The whole street goes in through the name field, which is input and output at once: the
        // call leaves just the name there and moves the rest out. When no split is possible the
        // field has to come back unchanged.
        c.Kozterulet_Nev = QString::fromUtf8(e.Utca);
        cimbontas::Utca_Bontogatas(c);
        EXPECT_EQ(c.Kozterulet_Nev, QString::fromUtf8(e.Nev));
        EXPECT_EQ(c.Kozterulet_Jellege, QString::fromUtf8(e.Jelleg));
        EXPECT_EQ(c.HazSzam, QString::fromUtf8(e.Hazszam));
        EXPECT_EQ(c.Kerulet, QString::fromUtf8(e.Kerulet));
    }
}

TEST(EladoParameterek, AddressLinesSkipEmptyParts)
{
    // The blanks around the postal code and the floor check that the parts are trimmed before
    // joining. The comma belongs after the city, and the other parts are separated by single
    // spaces.
    TTervixESzamlaEladoParameterObj p;
    p.Irsz = QStringLiteral(" 1052 ");
    p.Varos = QStringLiteral("Budapest");
    p.Kozter = QStringLiteral("Fő");
    p.KozterJelleg = QStringLiteral("utca");
    p.HazSzam = QStringLiteral("12");
    p.Emelet = QStringLiteral(" 2. em. ");
    QString s;
    p.Add_A_TeljesCimetEgyben(s);
    EXPECT_EQ(s, "1052 Budapest, Fő utca 12 2. em.");
    // An object with nothing set must give an empty string, without a stray comma or blank. It
    // still counts as Hungarian, so country name and two-letter code have values before anyone
    // sets a country.
    TTervixESzamlaEladoParameterObj ures;
    s.clear();
    ures.Add_A_TeljesCimetEgyben(s);
    EXPECT_EQ(s, "");
    EXPECT_TRUE(ures.EzMagyar());
    ures.Orszag(s);
    EXPECT_EQ(s, "Magyarország");
    ures.OrszagKod2(s);
    EXPECT_EQ(s, "HU");
    // An unknown country code raises an error quoting the code, so a mistyped setting can't pass
    // silently as another country.
    EXPECT_EQ(RaisedMessage([&] { ures.SetOrszagKod(QStringLiteral("XXX")); }),
              "Az ország (kódja: \"XXX\") nem található!");
}

// Konstansok is the number of seller constants the layout has, which is also the highest company
// index it accepts. Several installations may share a layout, as 1 and 111 do, and 0 gets the same
// base layout as 999.
TEST(SzamlaElrendezes, TheInstallationPicksItsLayout)
{
    struct TEset {
        int Telepites;
        const char* Osztaly;
        int Konstansok;
    } esetek[] = {
        {1, "TRSzamlaTolvenkForm", 1},     {111, "TRSzamlaTolvenkForm", 1},  {303, "TRSzamlaBrunsolkForm", 1},
        {325, "TRSzamlaZUPForm", 5},       {986, "TRSzamlaUlvoForm", 2},     {5015, "TrszamlabromwelikForm", 1},
        {6067, "TrszamlaHollivarkForm", 1}, {427, "TrszamlaHurolForm", 1},   {10427, "TrszamlaHurolForm", 1},
        {5060, "TrszamlaPelmosForm", 2},   {5056, "TrszamlaJQRForm", 1},     {6023, "TRSzamlaZenkolbForm", 3},
        {15012, "TrszamlaMeskaDrovForm", 1}, {10374, "TRSzamlaQVRForm", 1},  {102, "TrszamlavindaroskForm", 0},
        {5090, "TrszamlaKalvonterForm", 0}, {375, "TrszamlaFambrioForm", 1}, {999, "TRSzamlaAlapForm", 1},
        {0, "TRSzamlaAlapForm", 1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Telepites);
        const szamlaelrendezes::TSzamlaElrendezes& l = szamlaelrendezes::TelepitesElrendezese(e.Telepites);
        EXPECT_STREQ(l.Osztaly, e.Osztaly);
        EXPECT_EQ(l.Konstansok, e.Konstansok);
    }
    // Every layout of the list is reachable from some installation.
    int elerheto = 0;
    // The inner loop compares addresses, so the lookup must return a reference to the list's own
    // object and not to a copy. The break counts a layout once however many installations use it.
    for (const szamlaelrendezes::TSzamlaElrendezes* l : szamlaelrendezes::Elrendezesek())
        for (int k = 0; k < 20000; ++k)
            if (&szamlaelrendezes::TelepitesElrendezese(k) == l) {
                ++elerheto;
                break;
            }
    // Equality here means that no layout is left without an installation below 20000. A layout
    // added for a higher number needs a wider loop.
    EXPECT_EQ(elerheto, int(szamlaelrendezes::Elrendezesek().size()));
    // The size is pinned as well, so adding or removing a layout means changing this number too.
    EXPECT_EQ(szamlaelrendezes::Elrendezesek().size(), 90u);
}

TEST(CegIndex, OneConversionBetweenIndexAndRowKey)
{
    // Company indexes start at 1 and row keys at 0, so index 2 becomes key 1 and converts back to
    // 2.
    for (int i : {1, 2, 5}) {
        EXPECT_EQ(eszamlaelado::CegadatKod(i), i - 1);
        EXPECT_EQ(eszamlaelado::CegIndex(eszamlaelado::CegadatKod(i)), i);
    }
}

// Rows exist for the keys 0, 1 and 3, which are the company indexes 1, 2 and 4. Key 2 is left out
// so that index 3 is a valid index without a row. The second company alone has the small-taxpayer
// and online-reporting flags set.
class EladoCegadatbol : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"cegadat", "tervixparams", "partner"}};
    void SetUp() override
    {
        Db().Exec(QStringLiteral(
            "insert into cegadat (kod, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam, tel, web, kisadozo,"
            " nav_online_feladas) values"
            " (0, 'Első Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '1', '', '', false, false),"
            " (1, 'Második Kft.', '9700', 'Szombathely', '87654321-2-18', 'Kőszegi', 'út', '2', '+36 94 000',"
            "  'masodik.hu', true, true),"
            " (3, 'Lyukas Kft.', '', '', '', '', '', '', '', '', false, false)"));
        // The rows above were written with plain SQL, so the settings table and the company data
        // held in memory are dropped and the test reads the new state.
        FreeGlobalOpcioTabla();
        SzData::Felejt();
    }
    void TearDown() override
    {
        // Dropped again afterwards, so that the next test doesn't start with this one's settings.
        FreeGlobalOpcioTabla();
        SzData::Felejt();
    }
};

TEST_F(EladoCegadatbol, CompanyIndexTwoReadsTheRowOfKeyOne)
{
    tvxtest::TInstallationScope ny{375};
    TTervixESzamlaEladoParameterObj p;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(2, p);
    EXPECT_EQ(p.CegNev, "Második Kft.");
    EXPECT_EQ(p.Telefon, "+36 94 000");
    EXPECT_EQ(p.Web, "masodik.hu");
    EXPECT_TRUE(p.KisAdozo);
    EXPECT_TRUE(p.NAV_Online_Feladas);
    EXPECT_EQ(p.OrszagKod3(), "HUN");
    // Two different failures are told apart here. Indexes 0 and 4 are refused as invalid, although
    // a row with key 3 exists for index 4. Index 3 is accepted, but its key 2 has no row, which
    // gives the "not found" message.
    EXPECT_EQ(RaisedMessage([&] { eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(0, p); }),
              "Érvénytelen alcég kód (0)!");
    EXPECT_EQ(RaisedMessage([&] { eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(4, p); }),
              "Érvénytelen alcég kód (4)!");
    EXPECT_EQ(RaisedMessage([&] { eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(3, p); }),
              "Az alcég (kód: 3) nem található a cég adatok táblában!");
}

TEST_F(EladoCegadatbol, CountryByInstallation)
{
    // The rows inserted by SetUp name no country, so the difference comes from the installation:
    // the same company row gives HUN on 375 and ROU on 379.
    struct TEset {
        int Telepites, Index;
        const char* Orszag;
    } esetek[] = {{375, 1, "HUN"}, {379, 1, "ROU"}, {5056, 2, "ROU"}, {325, 2, "HUN"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Telepites);
        tvxtest::TInstallationScope ny{e.Telepites};
        TTervixESzamlaEladoParameterObj p;
        eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(e.Index, p);
        EXPECT_EQ(p.OrszagKod3(), e.Orszag);
    }
}

TEST_F(EladoCegadatbol, OnlineReportingFollowsTheCompanyFlagAlsoOnTheBaseLayout)
{
    // Company 2 has the reporting flag on and company 1 has it off. The rows change one condition
    // at a time: with the flag on, mode 2 reports, while mode 1 or a test database turns it off.
    // Installation 986 reports in mode 0 even with the flag off.
    struct TEset {
        const char* Nev;
        int Telepites, Ceg, Mod;
        bool Teszt, Vart;
    } esetek[] = {
        {"base layout, flag on", 999, 2, 2, false, true},
        {"base layout, flag off", 999, 1, 2, false, false},
        {"customer layout, flag on", 303, 2, 2, false, true},
        {"another mode", 999, 2, 1, false, false},
        {"test database", 999, 2, 2, true, false},
        {"installation 986, mode 0, flag off", 986, 1, 0, false, true},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope ny{e.Telepites};
        // The parameters are emptied for each row, or the test-database setting of one row would
        // still hold in the next.
        Db().Exec(QStringLiteral("delete from tervixparams"));
        if (e.Teszt)
            Db().Exec(QStringLiteral("insert into tervixparams values ('ADM.TESZTADATBAZIS', '1')"));
        FreeGlobalOpcioTabla();
        // The active company is set after the settings were dropped and inside the installation's
        // scope, so the check below sees both as this row gives them.
        SzData::SetAktivCeg(e.Ceg);
        EXPECT_EQ(szamlaelrendezes::NAVOnlineFeladasBekapcsolva(e.Mod), e.Vart);
    }
}

// The layouts' seller constants read the installation's settings.
TEST_F(EladoCegadatbol, SellerConstantsByCompanyIndex)
{
    // The base layout has one constant, so index 1 is the demo firm, and 0 and 2 both fall outside
    // the range and raise.
    szamlaelrendezes::TEladoKonstansok alap(szamlaelrendezes::TelepitesElrendezese(999));
    EXPECT_EQ(alap.EladoKonstans(1).CegNev, "DEMO Nyomda");
    EXPECT_EQ(alap.EladoKonstans(1).Ajto, "9 ajtó");
    EXPECT_EQ(RaisedMessage([&] { alap.EladoKonstans(2); }), "Érvénytelen alcég kód (2)!");
    EXPECT_EQ(RaisedMessage([&] { alap.EladoKonstans(0); }), "Érvénytelen alcég kód (0)!");
    szamlaelrendezes::TEladoKonstansok zup(szamlaelrendezes::TelepitesElrendezese(325));
    // Layout 325 accepts indexes 1 to 5. No settings are stored in this test, so its firms are
    // valid but empty, which isn't an error.
    EXPECT_EQ(zup.Darab(), 5);
    EXPECT_EQ(zup.EladoKonstans(5).CegNev, "") << "a customer layout's firms are its configuration";
    EXPECT_FALSE(zup.EladoKonstans(2).KisAdozo);
    // Layout 398's second firm is a small taxpayer without a setting.
    szamlaelrendezes::TEladoKonstansok wiq(szamlaelrendezes::TelepitesElrendezese(398));
    ASSERT_EQ(wiq.Darab(), 3);
    EXPECT_FALSE(wiq.EladoKonstans(1).KisAdozo);
    EXPECT_TRUE(wiq.EladoKonstans(2).KisAdozo);
    EXPECT_FALSE(wiq.EladoKonstans(3).KisAdozo);
    // With no constants at all, even index 1 is out of range.
    szamlaelrendezes::TEladoKonstansok nincs(szamlaelrendezes::TelepitesElrendezese(5090));
    EXPECT_EQ(RaisedMessage([&] { nincs.EladoKonstans(1); }), "Érvénytelen alcég kód (1)!");
}

// A customer layout's firms are its installation's settings, one set per
// company index; a firm of another country keeps its country code.
TEST_F(EladoCegadatbol, TheLayoutsFirmsAreTheInstallationsSettings)
{
    // The company index is part of the setting's name. Firms 2 and 5 get values and firm 1 gets
    // none, so the checks can show that the sets don't mix.
    Db().Exec(QStringLiteral(
        "insert into tervixparams values ('SZAMLA.KIBOCSATO.2.CEGNEV', 'Zup Kft.'), ('SZAMLA.KIBOCSATO.2.ADOSZAM',"
        " '11223344-2-13'), ('SZAMLA.KIBOCSATO.2.KOZTER', 'Ipar'), ('SZAMLA.KIBOCSATO.2.KISADOZO', '1'),"
        " ('SZAMLA.KIBOCSATO.5.CEGNEV', 'Zup GmbH'), ('SZAMLA.KIBOCSATO.5.EUADOSZAM', 'ATU12345678'),"
        " ('SZAMLA.KIBOCSATO.5.ORSZAG', 'AUT')"));
    // Without this the constants could be read from a settings table loaded before the insert.
    FreeGlobalOpcioTabla();
    szamlaelrendezes::TEladoKonstansok zup(szamlaelrendezes::TelepitesElrendezese(325));
    EXPECT_EQ(zup.EladoKonstans(2).CegNev, "Zup Kft.");
    EXPECT_EQ(zup.EladoKonstans(2).Adoszam, "11223344-2-13");
    EXPECT_EQ(zup.EladoKonstans(2).Kozter, "Ipar");
    EXPECT_TRUE(zup.EladoKonstans(2).KisAdozo);
    // No country is stored for firm 2, so it keeps the default HUN, while firm 5 takes its AUT
    // from the settings.
    EXPECT_EQ(zup.EladoKonstans(2).OrszagKod3(), "HUN");
    EXPECT_EQ(zup.EladoKonstans(5).EUAdoszam, "ATU12345678");
    EXPECT_EQ(zup.EladoKonstans(5).OrszagKod3(), "AUT");
    EXPECT_EQ(zup.EladoKonstans(1).CegNev, "") << "an index without settings stays empty";
    // The base layout keeps its demo firm whatever the settings say.
    szamlaelrendezes::TEladoKonstansok alap(szamlaelrendezes::TelepitesElrendezese(999));
    EXPECT_EQ(alap.EladoKonstans(1).CegNev, "DEMO Nyomda");
}

TEST_F(EladoCegadatbol, TheHooksReachTheLayoutConstantsAndTheEdiSwitch)
{
    // The hooks used below are filled in by this call, so it has to come before the first use.
    InvoiceOutputInit::Initialization();
    {
        tvxtest::TInstallationScope ny{999};
        SzamlaSzolgaltatas::TESzamlaEladoParameterek e;
        // The hook reports a missing constant with a false return, where EladoKonstans itself
        // raises an error for index 2.
        ASSERT_TRUE(SzamlaSzolgaltatas::ESzamlaEladoParameterek(1, e));
        EXPECT_EQ(e.CegNev, "DEMO Nyomda");
        EXPECT_EQ(e.LepcsoHaz, "99. lépcsőház");
        EXPECT_FALSE(SzamlaSzolgaltatas::ESzamlaEladoParameterek(2, e));
        EXPECT_FALSE(InvoiceOutputHooks.EDIHasznalatbanProc());
    }
    for (int k : {986, 142, 5099}) {
        tvxtest::TInstallationScope ny{k};
        EXPECT_TRUE(InvoiceOutputHooks.EDIHasznalatbanProc()) << k;
    }
    // An empty code, a null code and a partner that doesn't exist (4) all have to count as no EDI.
    Db().Exec(QStringLiteral("insert into partner (code, company, par_edi_glnkod) values (1, 'EDI', '5990000000001'),"
                             " (2, 'Nem EDI', ''), (3, 'Sem', null)"));
    EXPECT_TRUE(editervix::PartnerEDIGLNKod(1));
    EXPECT_FALSE(editervix::PartnerEDIGLNKod(2));
    EXPECT_FALSE(editervix::PartnerEDIGLNKod(3));
    EXPECT_FALSE(editervix::PartnerEDIGLNKod(4));
    Db().Exec(QStringLiteral("insert into tervixparams values ('EDI.EdiNET.Feladas', '1')"));
    FreeGlobalOpcioTabla();
    // Sending and automatic sending are separate settings: storing the first must not switch on
    // the second.
    EXPECT_TRUE(editervix::EDIFeladasBeallitva());
    EXPECT_FALSE(editervix::EDIAutomatikusFeladas());
    // The hooks are global, so they are set back to their defaults for the tests that follow.
    InvoiceOutputHooks = TInvoiceOutputHooks();
}

}  // namespace

}  // namespace test_szamlaelrendezes

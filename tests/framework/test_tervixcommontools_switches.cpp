// Installation, edition and technology switches over installation codes;
// command-line test switches in child runs of this program.

#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"

#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "tests/support/childtest.h"

#include <QComboBox>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace test_tervixcommontools_switches {

using namespace TervixCommonTools;

namespace {

// Sets the installation code for one scope. The destructor resets the whole Nyomda record, not
// only the code, so other fields changed in the scope are cleared too. Two objects must not
// overlap: the end of the inner one would also wipe the code of the outer one.
struct TKod {
    explicit TKod(int kod) { Nyomda.kod = kod; }
    ~TKod() { Nyomda = TNyomda(); }
};

}  // namespace

TEST(InstallationSwitches, FamilyCodesAndSingleTests)
{
    // kod is the installed code, family the function asked and expected its answer.
    struct Case { int kod; int (*family)(); int expected; };
    // A family function returns the installed code if it belongs to the family, otherwise the
    // family's default code. With 5060 installed Nyomda431Kod gives 5060, but with 432 it gives
    // 431, since 432 is no member. With no installation, code 0, Nyomda251Kod gives 251.
    const Case cases[] = {
        {1111, Nyomda1Kod, 1111}, {111, Nyomda1Kod, 111}, {7, Nyomda1Kod, 1},
        {10364, Nyomda364Kod, 10364}, {364, Nyomda364Kod, 364}, {10374, Nyomda374Kod, 10374},
        {10427, Nyomda427Kod, 10427}, {10252, Nyomda251Kod, 10252}, {10251, Nyomda251Kod, 10251},
        {0, Nyomda251Kod, 251}, {5060, Nyomda431Kod, 5060}, {432, Nyomda431Kod, 431},
        {240, Nyomda238Kod, 240}, {5055, Nyomda369Kod, 5055}, {5056, Nyomda379Kod, 5056},
        {489, Nyomda488Kod, 489}, {10488, Nyomda488Kod, 10488}, {455, Nyomda458Kod, 455},
        {6023, Nyomda366Kod, 6023}, {6003, Nyomda366Kod, 6003}, {3730, Nyomda372Kod, 3730},
        {10114, Nyomda114Kod, 10114}, {10424, Nyomda424Kod, 10424}, {15012, Nyomda5012Kod, 15012},
        {5012, Nyomda5012Kod, 5012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        TKod k(c.kod);
        EXPECT_EQ(c.family(), c.expected);
    }
    // One column for each yes or no function. Members of a family share the answer: 1111 counts as
    // 1, 5060 as 431 and 10488 as 488.
    struct Single { int kod; bool ny1, ny431, tekercses, ny488, ny5099, ny998; };
    const Single singles[] = {
        {1, true, false, false, false, false, false},    {1111, true, false, false, false, false, false},
        {5060, false, true, true, false, false, false},  {431, false, true, true, false, false, false},
        {432, false, false, false, false, false, false}, {10488, false, false, false, true, false, false},
        {5099, false, false, false, false, true, false}, {998, false, false, false, false, false, true},
        {0, false, false, false, false, false, false},
    };
    for (const Single& c : singles) {
        SCOPED_TRACE(c.kod);
        TKod k(c.kod);
        EXPECT_EQ(IsNyomda1(), c.ny1);
        // Has to agree with IsNyomda1 for every code in the table.
        EXPECT_EQ(Nyomda1Aktiv(), c.ny1);
        EXPECT_EQ(IsNyomda431(), c.ny431);
        EXPECT_EQ(IsTekercsesNyomda(), c.tekercses);
        EXPECT_EQ(IsNyomda488(), c.ny488);
        EXPECT_EQ(IsNyomda5099(), c.ny5099);
        EXPECT_EQ(IsNyomda998(), c.ny998);
    }
    // An empty list matches no installation.
    EXPECT_FALSE(IsNyomdaIn({}));
}

TEST(InstallationSwitches, FeatureListsWithoutCommandLineSwitches)
{
    // tobbCeg is an input like kod, and the other flags are the expected answers in the order of
    // the checks below.
    struct Case {
        const char* name; int kod; bool tobbCeg;
        bool atlagar, szukitett, tobbCeges, alabontasos, csendes, csop325, csop325t, csomagolo, zmeret;
    };
    // Rows are chosen where the lists differ. 237 has average prices but is not in the narrower
    // list, and 986 handles lots but does not save quietly. 374 appears twice because its
    // multi-firm stock depends on tobbCeg. The test installation 999 gets nothing without
    // switches.
    const Case cases[] = {
        {"237 average price only", 237, false, true, false, false, false, false, false, false, false, false},
        {"102", 102, false, true, true, false, false, false, false, false, false, true},
        {"roll label several firms", 5060, true, true, true, true, true, true, true, false, false, false},
        {"374 several firms", 374, true, false, false, true, false, false, false, false, false, false},
        {"374 one firm", 374, false, false, false, false, false, false, false, false, false, false},
        {"5099 packaging", 5099, false, true, true, false, true, false, false, true, true, true},
        {"986 lot-level, not quiet", 986, false, false, false, false, true, false, false, false, false, false},
        {"last of the lot list", 996, true, true, true, true, true, true, false, false, false, false},
        {"5055 of the 369 family", 5055, false, true, true, false, false, false, true, true, false, false},
        {"15012 family", 15012, false, false, false, false, true, true, false, false, false, true},
        {"test installation", 999, false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKod k(c.kod);
        // Needs no clean-up of its own, as the destructor of k resets the whole record at the end
        // of each round.
        Nyomda.TobbCeg = c.tobbCeg;
        EXPECT_EQ(IsAtlagarasKeszlet(), c.atlagar);
        EXPECT_EQ(IsAtlagarasKeszletSzukitett(), c.szukitett);
        EXPECT_EQ(IsTobbCegesKeszlet(), c.tobbCeges);
        EXPECT_EQ(IsAlabontasosNyomda(), c.alabontasos);
        // Checked against the same column as the line above: the two functions must give the same
        // answer for each code here.
        EXPECT_EQ(IsAlabontasosKeszlet(), c.alabontasos);
        EXPECT_EQ(IsCsendesBizonylatMentes(), c.csendes);
        EXPECT_EQ(IsNyomda325Csoport(), c.csop325);
        EXPECT_EQ(IsNyomda325CsoportTablaval(), c.csop325t);
        EXPECT_EQ(IsCsomagoloNyomda(), c.csomagolo);
        EXPECT_EQ(IsZMeretNyomda(), c.zmeret);
        EXPECT_FALSE(IsTesztKapcsolo("/atlagaras_keszlet"));
    }
    TKod k(999);
    // With an empty switch name the function tells only whether this is a test installation: true
    // for 999 and 998, false for 997.
    EXPECT_TRUE(IsTesztKapcsolo(QString()));
    Nyomda.kod = 998;
    EXPECT_TRUE(IsTesztKapcsolo(QString()));
    Nyomda.kod = 997;
    EXPECT_FALSE(IsTesztKapcsolo(QString()));
}

TEST(InstallationSwitches, StockGuardsRaiseTheirTexts)
{
    {
        // The block ends the life of this object before the next TKod is made, otherwise its
        // destructor would clear the code set for 5099.
        TKod k(10252);
        EXPECT_THROW(KeszletFunkcioEllenorzes(), Exception);
    }
    TKod k(5099);
    EXPECT_FALSE(KeszletFunkcioEllenorzes());
    // The message is compared as well, so the exception is caught by hand. ADD_FAILURE makes the
    // test fail if nothing is thrown.
    try {
        AlabontasosKeszletTiltas();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Ez a készlet funkció alábontásos (sarzs) nyomdánál nem használható!");
    }
    EXPECT_TRUE(AlabontasosKeszletKotelezo());
    // The two guards are opposites. 5099 handles lots, so the ban raises and the requirement
    // passes; 7 does not, so the requirement raises. The code is changed in place and k still
    // resets it.
    Nyomda.kod = 7;
    try {
        AlabontasosKeszletKotelezo();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Ez a készlet funkció csak alábontásos (sarzs) nyomdánál használható!");
    }
}

// Run as a child with the command-line switches of the parent's test.
TEST(InstallationSwitches, DISABLED_CommandLineBody)
{
    struct Case { int kod; bool atlagar, tekercses, alabontasos, zmeret, borvinta; };
    // Parameters: /ATLAGARAS_KESZLET /tekercs_teszt \magasraktar /z_meret /borvinta
    const Case cases[] = {
        {999, true, false, true, false, true},
        {998, true, false, true, true, true},
        {996, true, true, true, false, false},   // on the lot list and the average-price list anyway
        {7, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        TKod k(c.kod);
        EXPECT_EQ(IsAtlagarasKeszlet(), c.atlagar);
        // The function taking a code answers for its argument, so the result is the same in each
        // round whatever is installed.
        EXPECT_EQ(IsTekercsesNyomdaKod(996), true);
        EXPECT_EQ(IsTekercsesNyomda(), c.tekercses);
        EXPECT_EQ(IsAlabontasosKeszlet(), c.alabontasos);
        EXPECT_EQ(IsZMeretNyomda(), c.zmeret);
        EXPECT_EQ(IsNyomda5074(), c.borvinta);
        // A switch that was not given is false even at the test installations.
        EXPECT_FALSE(IsTesztKapcsolo("/nincs_ilyen"));
    }
}

TEST(InstallationSwitches, CommandLineSwitchesCountOnlyWhereTheyMay)
{
    // The switches come from the command line of the process, so they need a child of their own.
    // One is given in capitals and one with a backslash to show that both spellings are accepted.
    const tvxtest::TChildResult r = tvxtest::TChildTest("InstallationSwitches.DISABLED_CommandLineBody")
                                        .Args({"/ATLAGARAS_KESZLET", "/tekercs_teszt", "\\magasraktar",
                                               "/z_meret", "/borvinta"})
                                        .Run();
    EXPECT_TRUE(r.Ok()) << r.Output.constData();
    // Without the switches 996 is no roll-label installation.
    TKod k(996);
    EXPECT_FALSE(IsTekercsesNyomda());
}

TEST(EditionSwitches, ProgramCodesAndModuleNumbers)
{
    struct Case { const char* kod; quint8 modul; };
    // Codes are compared without regard to case, and an unknown or empty code gives 255. Both
    // online editions share number 10.
    const Case cases[] = {
        {"TERVIXKALKULACIO41", 1}, {"tervixprog4", 2}, {"TervixKeszlet4", 3}, {"TERVIXONLINEVJB", 10},
        {"TERVIXONLINE4", 10}, {"SHIFTLEADER4", 15}, {"TERVIXVENDOR", 255}, {"", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        ProgramKod = c.kod;
        EXPECT_EQ(ProgramModulSzam(), c.modul);
    }
    ProgramKod = "tervixvendor";
    EXPECT_TRUE(IsVendorProgram());
    EXPECT_FALSE(IsPartnerProgram());
    {
        // The edition can also follow from the installation: ProgramKod is still the vendor's, yet
        // code 6044 makes this a partner program. Code 5084 does the same for the broker edition.
        TKod k(6044);
        EXPECT_TRUE(IsPartnerProgram());
    }
    {
        TKod k(5084);
        EXPECT_TRUE(IsBrokerProgram());
    }
    EXPECT_FALSE(IsFlexoProgram());
    ModulJelzok.FlexoProgram = true;
    EXPECT_TRUE(IsFlexoProgram());
    // ModulJelzok is a global without a scope object, so the test puts it back by hand.
    ModulJelzok = TModulJelzok();
    // With no program code set, ExeProgramKod must still give a name, and in capitals.
    ProgramKod.clear();
    EXPECT_FALSE(ExeProgramKod().isEmpty());
    EXPECT_EQ(ExeProgramKod(), ExeProgramKod().toUpper());
}

TEST(TechnologySwitches, ListFollowsTheFlagsOnlyOnRebuild)
{
    EXPECT_TRUE(IsIvesTechKod(28));
    EXPECT_FALSE(IsIvesTechKod(20));
    EXPECT_TRUE(IsTekercsesTechKod(46));
    EXPECT_FALSE(IsTekercsesTechKod(44));
    EXPECT_FALSE(VanTekercsesTechnologia());
    // These flags must be set before the first call of TechnologiaLista, because the list built
    // then is kept.
    ModulJelzok.VanIvesOfszet = true;
    ModulJelzok.VanOfszetTekercs = true;
    EXPECT_TRUE(VanTekercsesTechnologia());
    EXPECT_TRUE(VanAltalanosTechnologia());
    // Starts from the first record each time, so the same data set can be read again after an
    // earlier pass has left it at its end.
    auto rows = [](TDataSet* ds) {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName("kod")->AsString() + "=" + ds->FieldByName("nev")->AsString();
        return out.join(',');
    };
    EXPECT_EQ(rows(TechnologiaLista(false)), "1=Íves ofszet,43=Ofszet tekercs");
    ModulJelzok.VanFlexo = true;
    // Flexo is switched on but the kept list does not show it. Code that changes the flags has to
    // ask for a rebuild with true, and then 40 appears between 1 and 43, in the order of the
    // codes.
    EXPECT_EQ(rows(TechnologiaLista(false)), "1=Íves ofszet,43=Ofszet tekercs");
    EXPECT_EQ(rows(TechnologiaLista(true)), "1=Íves ofszet,40=Flexo,43=Ofszet tekercs");
    ModulJelzok = TModulJelzok();
    {
        // All flags are cleared by now, so the roll technology comes from the installation code
        // alone.
        TKod k(5099);
        EXPECT_TRUE(VanTekercsesTechnologia());
    }
}

TEST(CompanySwitches, NamesHeadersComboAndHtmlHead)
{
    // No TKod is used here, so the record is reset at the end of the test.
    Nyomda.nev = "Nyomda Kft.";
    Nyomda.CegNevekLista = QStringList{"Első", "Második"};
    EXPECT_EQ(CegNevIndexbol(1), "Nyomda Kft.") << "one firm only";
    Nyomda.TobbCeg = true;
    // The index counts from 0 in the list of firm names. Beyond the list, as with 2, or below it,
    // as with -1, the installation's own name is returned.
    EXPECT_EQ(CegNevIndexbol(1), "Második");
    EXPECT_EQ(CegNevIndexbol(2), "Nyomda Kft.");
    EXPECT_EQ(CegNevIndexbol(-1), "Nyomda Kft.");

    QComboBox combo;
    QWidget item;
    EXPECT_TRUE(CegComboFeltoltes(&combo, "Mind", &item));
    // The "Mind" entry comes first and is selected, followed by the two firms.
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "Mind");
    // isHidden is asked because the widget has no shown window: isVisible would be false in both
    // cases.
    EXPECT_FALSE(item.isHidden());
    // When the combo is not offered, the result is false, earlier entries are removed and the
    // accompanying widget is hidden.
    EXPECT_FALSE(CegComboFeltoltesEx(&combo, "Mind", &item, true, false));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(item.isHidden());

    Headers = THeaders{"a.png", "", "c.png"};
    EXPECT_EQ(GetCegFejlec(0), "a.png");
    // An empty header falls back to the first one, while 2 has its own.
    EXPECT_EQ(GetCegFejlec(1), "a.png");
    EXPECT_EQ(GetCegFejlec(2), "c.png");
    Headers = THeaders();

    HTMLStilusLista = QStringList{"<style>", "p {}", "</style>"};
    // The parts are separated by carriage returns only. The style lines go inside the head as they
    // are, and the description is the installation's name.
    EXPECT_EQ(HTMLFejlec("Cím"),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r<HTML>\r"
              "<head><title>Cím</title>\r"
              "<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\r"
              "<meta content=\"Tervix Kalkulációs Rendszer\" name=\"author\">\r"
              "<meta content=\"Nyomda Kft.\" name=\"description\">\r<style>\rp {}\r</style>\r</head>");
    HTMLStilusLista.clear();
    Nyomda = TNyomda();
}

TEST(CommonToolsStartUp, InitialValuesAndCursorHooks)
{
    // These are the values before Inicializacio has run in this test, so tests running earlier in
    // the same process must restore the globals they change.
    EXPECT_EQ(AktUserKod, -1);
    EXPECT_EQ(CurUserData.kod, -1);
    EXPECT_EQ(CurUserData.nev, "online");
    EXPECT_EQ(CurUserData.dolgozokod, -1);
    EXPECT_EQ(DiszpoAlapOra, 8);
    EXPECT_TRUE(TekercsesSarzsKezeles);
    EXPECT_EQ(DatumNapFormatum, "yy.mm.dd DDD");
    EXPECT_EQ(GrafikaFelirat, "Grafika száma");
    // Two values are spoiled on purpose, to show that Inicializacio resets them and does not rely
    // on the start values.
    CurUserData.nev = "x";
    AktUserKod = 5;
    Inicializacio();
    EXPECT_EQ(CurUserData.nev, "online");
    EXPECT_EQ(AktUserKod, -1);
    // Inicializacio installs both hooks. ASSERT stops the test here if one is empty, since they
    // are called right below.
    ASSERT_TRUE(SetScreenCursorProc && GetScreenCursorProc);
    SetScreenCursorProc(TervixSQLWaitCursor);
    EXPECT_EQ(GetScreenCursorProc(), -17);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // This code means that there is nothing to restore, so the wait cursor set before must stay.
    SetScreenCursorProc(TervixNoCursorToRestore);
    EXPECT_EQ(GetScreenCursorProc(), -17) << "the no-restore code is ignored";
    // Code 0 removes the override cursor altogether.
    SetScreenCursorProc(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Finalizacio takes the hooks away again, so code that calls them afterwards has to check them
    // first.
    Finalizacio();
    EXPECT_FALSE(SetScreenCursorProc);
    EXPECT_FALSE(GetScreenCursorProc);
}

}  // namespace test_tervixcommontools_switches

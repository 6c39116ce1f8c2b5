// Board, plotter, digital, Screen and screen parts: the screen cost lines
// from the part and its screen rows and through an engine run on the test
// server, the board cuts and material take-over, the board picker's bound
// filters and categories, the plotter cut-length candidates and the checks
// of each editor's OK.

#include "costing/parts/digittag.h"
#include "costing/parts/dmszita.h"
#include "costing/parts/plottertag.h"
#include "costing/parts/szitatag.h"
#include "costing/parts/tablatag.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalkgolden.h"
#include "tests/costing/engine/kalktabla.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <memory>
#include "hooks/tagszerkesztohooks.h"

namespace test_boardplotter {

namespace {

using kalkteszt::TMezok;
using kalkteszt::Valtozat;

// Turns a cost list into one text per line, so a case compares the whole list at once. In the
// expected texts the parts are separated by bars: part number, group, name, quantity, divisor,
// price, unit and total, as in 7001|1|Szitakészítés|3|1|100|szita|300.
QStringList Sorok(TDataSet* T) { return kalkteszt::KtgSorok(T); }

// Shares one business database and the engine's global cost list GyekData->TKtg among its tests.
// The screen routines append to that list and the tests read it back through T().
class Koltseg : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // The order matters: the base class provides the database first, then the installation
        // record is filled, and only then is the engine initialised on top of both.
        KalkDbSuite::SetUpTestSuite();
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        // The result is dropped on purpose. The call is made for the engine data, which the tests
        // then reach through the global GyekData.
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // The engine is shut down while its database still stands; the base class takes the
        // database away afterwards.
        kalkteszt::MotorLeallitas();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Lines are appended to a list that the suite shares, so each test begins by rebuilding it;
    // otherwise the lines of an earlier test would appear in the comparison.
    void SetUp() override { GyekData->TKtg->RecreateDataSet(); }
    static TDataSet* T() { return GyekData->TKtg; }
};

// A screen part with every line switched off.
TMezok SzitaAlap()
{
    // nyomasiv and vagas start at 1 because they act as divisors; prices and quantities start at 0
    // and the switches at false. A case then overrides two or three fields through Valtozat and
    // gets just the line it asks for.
    return {{"kod", 7001},         {"techkod", 30},      {"gep", 0},          {"gepnev", QStringLiteral("Szitagép")},
            {"masol", false},      {"lemez", 0.0},       {"masolar", 0.0},    {"nobeig", false},
            {"beigar", 0.0},       {"beigido", 0.0},     {"nyomasiv", 1.0},   {"ford", 0.0},
            {"nyomasar", 0.0},     {"nyomasido", 0.0},   {"biv", 0.0},        {"vagas", 1.0},
            {"papirnev", QStringLiteral("Karton")},      {"papirsuly", 300.0}, {"Papirx", 700.0},
            {"Papiry", 1000.0},    {"szi", QStringLiteral("H")},              {"papirar", 0.0},
            {"panyag", 0.0},       {"papireng", 0.0},    {"fanyag", 0.0},     {"lanyag", 0.0}};
}

// Screen rows: lemez, szitaar, szitaX, szitaY, festekKg, festekar, nev,
// telitett, terulet, masolar, beigar, ford, nyomasar, gepnev, megjegyzes.
std::unique_ptr<TClientDataSet> SzitaSorok(const std::vector<QVariantList>& Sorok)
{
    // Values are matched to these columns by position, so a new column needs a value in every row
    // the tests pass in.
    return kalkteszt::Tabla({"lemez", "szitaar", "szitaX", "szitaY", "festekKg", "festekar", "nev", "telitett",
                             "terulet", "masolar", "beigar", "ford", "nyomasar", "gepnev", "megjegyzes"},
                            Sorok);
}

// Runs the flat path of the screen costing, with no screen rows and no banded machine, and turns
// on one cost line per case.
TEST_F(Koltseg, ScreenPartLinesOneByOne)
{
    // Tag holds only the fields that differ from SzitaAlap. Vart is the complete list, so an extra
    // line fails a case just as a missing one does.
    struct TEset {
        const char* Nev;
        TMezok Tag;
        QStringList Vart;   // the whole list
    };
    // Traced totals: 3 screens at 100 give 300; 5 passes at 1 divided by nyomasiv 2 give 2.5,
    // which lands on the even 2; 1001 sheets with vagas 2 are 500.5 and count as 501; a lanyag of
    // 30.7 keeps its price text but totals 30, cut down and not rounded to 31.
    const TEset esetek[] = {
        {"nothing priced lists nothing", {}, {}},
        {"screen making: screens times price", {{"masol", true}, {"lemez", 3.0}, {"masolar", 100.0}},
         {"7001|1|Szitakészítés|3|1|100|szita|300"}},
        {"make-ready with its hours", {{"nobeig", true}, {"lemez", 2.0}, {"beigar", 50.0}},
         {"7001|2|Beigazítás|2|1|50|lemez|100"}},
        {"nyomasiv 0 gives no printing line", {{"nyomasiv", 0.0}, {"ford", 100.0}, {"nyomasar", 10.0}}, {}},
        {"printing: 5 passes at 1 for 2 round to the even 2", {{"nyomasiv", 2.0}, {"ford", 5.0}, {"nyomasar", 1.0}},
         {"7001|2|Nyomás -Szitagép|5|2|1|ív|2"}},
        {"biv 1001 and vagas 2 give 501 sheets", {{"biv", 1001.0}, {"vagas", 2.0}, {"panyag", 10.0}},
         {"2147483645|7|Karton 300 g (700x1000) H|501|1|0|ív|10"}},
        {"a discount names the paper by it", {{"biv", 10.0}, {"papireng", 5.0}, {"panyag", 10.0}},
         {"2147483645|7|Karton Eng.:5%|10|1|0|ív|10"}},
        {"flat ink and screens, screens whole", {{"fanyag", 20.0}, {"lanyag", 30.7}},
         {"2147483645|7|Festék|1|1|20||20", "2147483645|7|Szita|1|1|30,7||30"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // SetUp runs once for the whole test and not once per case, so the list has to be emptied
        // here as well.
        GyekData->TKtg->RecreateDataSet();
        auto t = kalkteszt::Sor(Valtozat(SzitaAlap(), e.Tag));
        // The null screen rows and the false flag select the flat lines; the next test passes rows
        // and true to get the lines per row.
        SzitaKtg::SzitaTagSorok(t.get(), nullptr, false, T());
        EXPECT_EQ(Sorok(T()), e.Vart);
    }
}

// fanyag and lanyag are filled in here on purpose: with a banded machine they must leave no trace
// in the list, because the screen rows are priced instead.
TEST_F(Koltseg, ABandedMachineListsTwoLinesPerScreenRowAndNoFlatLines)
{
    auto t = kalkteszt::Sor(Valtozat(SzitaAlap(), {{"fanyag", 20.0}, {"lanyag", 30.0}}));
    // The first row gives 2 screens at 100 = 200 and 1.5 kg at 2000 = 3000. The second has a null
    // screen price, so only its ink remains, 0.5 kg at 1000 = 500.
    auto s = SzitaSorok({{2.0, 100.0, 500.0, 700.0, 1.5, 2000.0, "Piros", 50.0, 10.0, 0.0, 0.0, 0.0, 0.0, "", ""},
                         {1.0, QVariant(), 300.0, 400.0, 0.5, 1000.0, "Kék", 100.0, 12.0, 0.0, 0.0, 0.0, 0.0, "", ""}});
    SzitaKtg::SzitaTagSorok(t.get(), s.get(), true, T());
    // the second row's empty screen price counts 0: its screen line goes
    EXPECT_EQ(Sorok(T()), QStringList({"2147483645|7|Szita (500x700)|2|1|100|db|200",
                                       "2147483645|7|Szita festék - Piros 50 % 10 g/m2)|1,5|1|2000|kg|3000",
                                       "2147483645|7|Szita festék - Kék 100 % 12 g/m2)|0,5|1|1000|kg|500"}));
}

// The part has techkod 1, not the 30 of the screen parts, which shows that TagSzitaSorok lists
// screen runs whatever the technology of the part.
TEST_F(Koltseg, ScreenRunsOfAnyPartFourLinesEachAndNoneWithoutRows)
{
    auto t = kalkteszt::Sor(Valtozat(SzitaAlap(), {{"techkod", 1}}));
    // An empty row set must add nothing, not even lines with a zero total.
    auto ures = SzitaSorok({});
    SzitaKtg::TagSzitaSorok(t.get(), ures.get(), T());
    EXPECT_TRUE(Sorok(T()).isEmpty());
    // One row yields four lines: making 2 at 30 = 60, make-ready 2 at 20 = 40, printing 5 at 0.5 =
    // 2.5 rounded to the even 2, and the screens themselves 2 at 100 = 200.
    auto s = SzitaSorok({{2.0, 100.0, 0.0, 0.0, 0.0, 0.0, "", 0.0, 0.0, 30.0, 20.0, 5.0, 0.5, "Szitagép", "elő"}});
    SzitaKtg::TagSzitaSorok(t.get(), s.get(), T());
    EXPECT_EQ(Sorok(T()), QStringList({"7001|1|Szita készítés|2|1|30|db|60", "7001|2|Beigazítás - szita|2|1|20|db|40",
                                       "7001|2|Szitázás /Szitagép/ elő|5|1|0,5|ív|2",
                                       "2147483645|7|Szita|2|1|100|db|200"}));
}

// The cost procedure in an engine run of a job: a part on a banded machine
// lists its screen rows, a part whose machine is gone lists its flat lines
// and the warning comes back with the run instead of stopping it.
TEST_F(Koltseg, TheScreenCostProcedureInAnEngineRunReturnsItsWarning)
{
    // Three parts cover three outcomes: 93001 stands on the banded machine 301 and has two screen
    // rows, 93002 names machine 999, which is not inserted, and 93003 uses machine 301 but with
    // techkod 0.
    Db().Exec(QStringLiteral(
        "insert into gep (kod, nev, techkod, szitasavos) values (301, 'Sávos szita', 30, true);"
        "insert into munka (kod, ajanlat, taska, cim, pld) values (9300, 1, -1, 'szita', 1);"
        "insert into tag (kod, munka, tipus, techkod, gep, oldal, vagas, fanyag, lanyag) values"
        " (93001, 9300, 1, 30, 301, 1, 1, 20, 30), (93002, 9300, 1, 30, 999, 1, 1, 20, 30),"
        " (93003, 9300, 1, 0, 301, 1, 1, 20, 30);"
        "insert into szitatag (tag, lemez, szitaar, szitax, szitay, festekkg, festekar, nev, telitett, terulet) values"
        " (93001, 2, 100, 500, 700, 1.5, 2000, 'Piros', 50, 10), (93001, 1, 50, 300, 400, 1, 1000, 'Kék', 100, 12);"));
    // Machine 301 was inserted after the suite's set-up, so the engine's local machine list has to
    // be read again before the run.
    GyekData->RefreshLocalGep();
    TTervixListTagKtgList* l = GyekDataModule::TechKontroller->TervixListTagKtgList();
    // The controller calls the registered procedures while it builds the cost list; the lambda
    // forwards the part and the target list to the single TSzitaData instance.
    l->AddProc([](TDataSet* t, TDataSet* T) { TSzitaData::Peldany().ListSzitaTagktg(t, T); });
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9300")));
    m->Open();
    const QStringList hibak = GyekData->PrepareTKtg(m.get());
    // The controller is global and now holds the procedure registered above. Replacing it with a
    // new one keeps that procedure out of the runs of later tests.
    delete GyekDataModule::TechKontroller;
    GyekDataModule::TechKontroller = new TTechKontroller();
    // Exactly one warning is expected, for 93002. The run still went on, as its flat lines are
    // found in the list below.
    EXPECT_EQ(hibak, QStringList({"93002. tag: A(z) 999 kódú gép nem található (93002. tag)."}));
    QStringList anyag;
    for (T()->First(); !T()->Eof(); T()->Next())
        if (T()->FieldByName(QStringLiteral("tag"))->AsInteger() == KoltsegLista::TagAnyag)
            anyag << T()->FieldByName(QStringLiteral("NEV"))->AsString();
    // Sorting makes the comparison independent of the order in which the parts were costed. Festék
    // and Szita come from 93002, the other four from the two rows of 93001; flat lines for 93001
    // would show up as duplicates.
    anyag.sort();
    // part 93003 is of another technology: the screen procedure leaves it alone
    EXPECT_EQ(anyag, QStringList({"Festék", "Szita", "Szita (300x400)", "Szita (500x700)",
                                  "Szita festék - Kék 100 % 12 g/m2)", "Szita festék - Piros 50 % 10 g/m2)"}));
}

// Checks the cut arithmetic on plain numbers first, then the same cut written into a part record.
TEST(TablaTag, CutsOfTheRawSheet)
{
    using TablaTag::TVagas;
    struct TEset {
        const char* Nev;
        TVagas Gomb;
        int X, Y;
        int VX, VY, Vagas;
    };
    // The cuts divide in whole millimetres and drop the rest: 1000 / 3 is 333, two thirds of 1000
    // are 666, half of 701 is 350. The thirds put the shorter side first, so 1000 x 700 also gives
    // 700 x 333. Only the halves report 2 pieces.
    const TEset esetek[] = {
        {"1:1", TVagas::EgyEgy, 700, 1000, 700, 1000, 1},
        {"1/3 of 700 x 1000", TVagas::Harmad, 700, 1000, 700, 333, 1},
        {"1/3 takes the sides by size", TVagas::Harmad, 1000, 700, 700, 333, 1},
        {"2/3", TVagas::KetHarmad, 1000, 700, 700, 666, 1},
        {"half across 701 x 1000", TVagas::FeleKeresztben, 701, 1000, 350, 1000, 2},
        {"half along", TVagas::FeleHosszaban, 700, 1001, 700, 500, 2},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const TablaTag::TVagott v = TablaTag::Vagas(e.Gomb, e.X, e.Y);
        EXPECT_EQ(v.VagottX, e.VX);
        EXPECT_EQ(v.VagottY, e.VY);
        EXPECT_EQ(v.Vagas, e.Vagas);
        // With false as the second argument only 1:1 stays allowed; with true every cut in the
        // table is.
        EXPECT_EQ(TablaTag::VagasEngedelyezett(e.Gomb, false), e.Gomb == TVagas::EgyEgy);
        EXPECT_TRUE(TablaTag::VagasEngedelyezett(e.Gomb, true));
    }
    auto t = kalkteszt::Sor({{"papirx", 700.0}, {"papiry", 1000.0}, {"vagottx", 0.0}, {"vagotty", 0.0},
                             {"vagas", 0}, {"szipara", false}});
    t->Edit();
    // Writing the cut needs the record in edit mode. Besides the cut size it also turns szipara
    // from false to true.
    TablaTag::VagasBeiras(t.get(), TVagas::Harmad);
    EXPECT_EQ(t->FieldByName(QStringLiteral("vagotty"))->AsInteger(), 333);
    EXPECT_TRUE(t->FieldByName(QStringLiteral("szipara"))->AsBoolean());
}

// The placeholder name and the zeros make it visible which fields were taken over. The cut of 350
// x 1000 with vagas 2 differs from the material's 800 x 1200, so the result tells which of the two
// won.
TMezok TablaResz()
{
    return {{"papirnev", QStringLiteral("?")}, {"papirlevelen", QString()}, {"anyagtipus", QString()},
            {"papirsuly", 0.0},  {"papirar", 0.0},  {"papirx", 0.0},     {"papiry", 0.0},
            {"vagottx", 350.0},  {"vagotty", 1000.0}, {"vagas", 2},       {"tag_anyageur", false},
            {"festekmod", 0.0},  {"selejt", 0.0}};
}

// Source and target use different field names: nev goes to papirnev, suly to papirsuly, kgar to
// papirar and tab_anyageur to tag_anyageur.
TMezok TablaAnyag(bool Vaghato)
{
    return {{"nev", QStringLiteral("Mikrohullám")}, {"papirlevelen", QStringLiteral("E-hullám")},
            {"anyagtipus", QStringLiteral("Táblás")}, {"suly", 450}, {"kgar", 120.0}, {"x", 800.0}, {"y", 1200.0},
            {"vaghato", Vaghato}, {"tab_anyageur", true}, {"festekmod", 1.2}, {"selejt", 3.0}};
}

TEST(TablaTag, TakingOverAMaterial)
{
    struct TEset {
        const char* Nev;
        int Nyomda;
        bool Vaghato;
        int Vagas;
        QString Vart;   // vagottx|vagotty|vagas|anyagtipus|tag_anyageur
    };
    // The part's own cut survives only if the board can be cut and vagas is not already 1.
    // Otherwise the raw 800 x 1200 is taken and vagas ends as 1. The material type and the EUR
    // flag depend on the installation alone.
    const TEset esetek[] = {
        {"a cuttable board keeps the part's cut", 7, true, 2, "350|1000|2||0"},
        {"a part on 1:1 takes the raw sheet", 7, true, 1, "800|1200|1||0"},
        {"a non-cuttable board forces 1:1", 7, false, 2, "800|1200|1||0"},
        {"325 takes the material type", 325, true, 2, "350|1000|2|Táblás|0"},
        {"packaging takes the EUR flag", 5099, true, 2, "350|1000|2||1"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto t = kalkteszt::Sor(Valtozat(TablaResz(), {{"vagas", e.Vagas}}));
        auto a = kalkteszt::Sor(TablaAnyag(e.Vaghato));
        t->Edit();
        // The material comes first and the part second; the part is the one written to, so it was
        // put into edit mode before.
        TablaTag::AnyagAtvetel(a.get(), t.get(), TNyomdaProfil(e.Nyomda, {}));
        QStringList c;
        // Boolean fields are turned into 0 or 1, which lets one joined text hold the five fields
        // that vary between the cases.
        for (const char* m : {"vagottx", "vagotty", "vagas", "anyagtipus", "tag_anyageur"})
            c << (t->FieldByName(QLatin1String(m))->DataType() == ftBoolean
                      ? QString::number(int(t->FieldByName(QLatin1String(m))->AsBoolean()))
                      : t->FieldByName(QLatin1String(m))->AsString());
        EXPECT_EQ(c.join(QLatin1Char('|')), e.Vart);
        // Name, weight, price and spoilage are taken over in all five cases, whatever happens to
        // the cut.
        EXPECT_EQ(t->FieldByName(QStringLiteral("papirnev"))->AsString(), QStringLiteral("Mikrohullám"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("papirsuly"))->AsFloat(), 450);
        EXPECT_EQ(t->FieldByName(QStringLiteral("papirar"))->AsFloat(), 120);
        EXPECT_EQ(t->FieldByName(QStringLiteral("selejt"))->AsFloat(), 3);
    }
}

// Shared by the board and the digital checks: Tag lists the fields to spoil and Vart is the
// message expected from the OK check.
struct TOkEset {
    const char* Nev;
    TMezok Tag;
    const char* Vart;
};

TEST(TablaTag, OkChecks)
{
    // The checks run in a fixed order and only the first failure is reported. The case without
    // pages also lacks colours and imposition, yet names the pages only.
    const TOkEset esetek[] = {
        {"a complete part", {}, ""},
        {"no pages", {{"oldal", 0.0}, {"szin2", QVariant()}, {"maxoldal", 0.0}}, "Nem adott meg terjedelmet!"},
        {"no back colours", {{"szin2", QVariant()}, {"maxoldal", 0.0}}, "Nem adott meg színszámot!"},
        {"no imposition", {{"maxoldal", 0.0}}, "Nem adott meg kilövést!"},
    };
    for (const TOkEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // szin2 starts as 0 and that passes, so zero back colours is a valid entry; only a null
        // counts as not given.
        auto t = kalkteszt::Tabla({"oldal", "szin2", "maxoldal"}, {{1.0, 0, 4.0}});
        t->Edit();
        for (const auto& [n, v] : e.Tag)
            t->FieldByName(n)->SetAsVariant(v);
        EXPECT_EQ(TablaTag::OkEllenorzes(t.get(), TNyomdaProfil(7, {})), QString::fromUtf8(e.Vart));
    }
    // packaging installations take a part without back colours
    auto t = kalkteszt::Tabla({"oldal", "szin2", "maxoldal"}, {{1.0, 0, 4.0}});
    t->Edit();
    t->FieldByName(QStringLiteral("szin2"))->Clear();
    EXPECT_EQ(TablaTag::OkEllenorzes(t.get(), TNyomdaProfil(5099, {})), QString());
}

// Needs only the database, not the costing engine. The four boards differ in machine, group,
// weight and flute, so each filter picks a different subset.
class TablaDb : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "insert into gep (kod, nev, techkod) values (231, 'Táblagép', 23), (232, 'Másik', 23);"
            "insert into tablapapir (nev, gep, pcsoport, suly, hullamtipus) values"
            " ('A', 231, 1, 450, 'E'), ('B', 231, 2, 450, 'B'), ('C', 232, 1, 300, 'E'), ('D', 231, 1, 300, 'E');"
            "insert into gepnorma (kod, gep, nev, norma) values (5, 231, 'Normál', 1500);"
            "insert into festekkateg (kod, gep, nev, ar) values (6, 231, 'UV', 2500);"));
    }
};

TEST_F(TablaDb, PickerFiltersAreBoundAndCombine)
{
    struct TEset {
        const char* Nev;
        TablaTag::TSzuro Szuro;
        QStringList Vart;
    };
    // Fields left out of the designated initialisers keep their defaults and do not filter. The
    // filters that are set must hold together: 231, group 1 and weight 300 leave only D. The
    // quoted flute is compared as one plain value that no board has.
    const TEset esetek[] = {
        {"no filter, by name", {}, {"A", "B", "C", "D"}},
        {"machine", {.Gep = 231}, {"A", "B", "D"}},
        {"machine, group and weight", {.Gep = 231, .Pcsoport = 1, .Suly = 300}, {"D"}},
        {"flute", {.Hullamtipus = QStringLiteral("E")}, {"A", "C", "D"}},
        {"a flute text cannot change the query", {.Hullamtipus = QStringLiteral("E' or '1'='1")}, {}},
    };
    // One query object serves all cases, so AnyagSQL has to replace the text and the bound values
    // of the case before it. The starting text is never opened.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select 1")));
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TablaTag::AnyagSQL(q.get(), e.Szuro);
        q->Open();
        QStringList nevek;
        for (; !q->Eof(); q->Next())
            nevek << q->FieldByName(QStringLiteral("nev"))->AsString();
        EXPECT_EQ(nevek, e.Vart);
    }
}

TEST_F(TablaDb, OkTakesTheCategoriesNormaOnlyWhereTheInstallationPricesByIt)
{
    struct TEset {
        int Nyomda;
        QVariant Norma, Festek;
        double Nyomasiv, Festekar;
    };
    // Installation 325 takes the norm 1500 into nyomasiv, while installation 7 keeps the 10 that
    // was there; both take the ink price 2500. Category 77 does not exist and the ink is null, so
    // 10 and 40 stay.
    const TEset esetek[] = {
        {325, 5, 6, 1500, 2500},
        {7, 5, 6, 10, 2500},
        {325, 77, QVariant(), 10, 40},   // a category that is gone changes nothing
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        auto t = kalkteszt::Tabla({"gepnorma", "festekkateg", "nyomasiv", "festekar"}, {{0, 0, 10.0, 40.0}});
        t->Edit();
        t->FieldByName(QStringLiteral("gepnorma"))->SetAsVariant(e.Norma);
        t->FieldByName(QStringLiteral("festekkateg"))->SetAsVariant(e.Festek);
        TablaTag::KategoriaErtekek(t.get(), DefaultPgConnection(), TNyomdaProfil(e.Nyomda, {}));
        EXPECT_EQ(t->FieldByName(QStringLiteral("nyomasiv"))->AsFloat(), e.Nyomasiv);
        EXPECT_EQ(t->FieldByName(QStringLiteral("festekar"))->AsFloat(), e.Festekar);
    }
}

TEST(PlotterTag, CutLengthCandidates)
{
    struct TEset {
        double X, Y, Futo, Mlent, Tekercs;
        double Hossz, Forditott;
    };
    // A length is the side plus twice the bleed plus the bottom margin: 600 + 6 + 20 = 626 and 900
    // + 6 + 20 = 926. The other side plus twice the bleed must fit across the roll, otherwise the
    // candidate is 0.
    const TEset esetek[] = {
        {600, 900, 3, 20, 1000, 626, 926},
        {1200, 500, 3, 20, 1000, 1226, 0},    // turned it needs 1206 across the roll
        {900.2, 1000, 0, 0, 1000, 901, 1000},  // a part-millimetre rounds up; 1000 just fits
        {600, 998, 2, 0, 1000, 0, 1002},       // along the roll it needs 1002 across
    };
    for (const TEset& e : esetek) {
        const PlotterTag::TJeloltek j = PlotterTag::VagottHosszak(e.X, e.Y, e.Futo, e.Mlent, e.Tekercs);
        EXPECT_EQ(j.Hossz, e.Hossz) << e.X << "x" << e.Y;
        EXPECT_EQ(j.Forditott, e.Forditott) << e.X << "x" << e.Y;
    }
    // The record version takes the roll width from vagottx and the bottom margin mlent from the
    // machine, and must reach the same 926.
    auto t = kalkteszt::Sor({{"meretx", 600.0}, {"merety", 900.0}, {"futo", 3.0}, {"vagottx", 1000.0},
                             {"vagotty", 0.0}, {"maxoldal", 4.0}});
    auto g = kalkteszt::Sor({{"mlent", 20.0}});
    EXPECT_EQ(PlotterTag::VagottHosszak(t.get(), g.get()).Forditott, 926);
    t->Edit();
    // Taking a candidate also clears maxoldal, since the old imposition belonged to another
    // length. That is why the check refuses next, although maxoldal began as 4.
    PlotterTag::JeloltBeiras(t.get(), 926);
    EXPECT_EQ(t->FieldByName(QStringLiteral("vagotty"))->AsFloat(), 926);
    EXPECT_EQ(PlotterTag::OkEllenorzes(t.get()), QStringLiteral("Nem adott meg kilövést!"));
    t->FieldByName(QStringLiteral("maxoldal"))->SetAsFloat(2);
    EXPECT_EQ(PlotterTag::OkEllenorzes(t.get()), QString());
}

TEST(DigitTag, OkChecksAndThePartSplit)
{
    const TOkEset esetek[] = {
        {"a complete part", {}, ""},
        {"no pages", {{"oldal", 0.0}, {"maxoldal", 0.0}}, "Nem adott meg terjedelmet!"},
        {"no imposition", {{"maxoldal", 0.0}}, "Nem adott meg kilövést!"},
    };
    for (const TOkEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto t = kalkteszt::Sor(Valtozat({{"oldal", 2.0}, {"maxoldal", 4.0}}, e.Tag));
        EXPECT_EQ(DigitTag::OkEllenorzes(t.get()), QString::fromUtf8(e.Vart));
        // the screen part editor refuses the same
        EXPECT_EQ(SzitaTag::OkEllenorzes(t.get()), QString::fromUtf8(e.Vart));
    }
    auto t = kalkteszt::Sor({{"oldal", 2.0}, {"maxoldal", 4.0}});
    // Without a hook the part split is accepted; a hook that returns false makes the editor
    // refuse.
    EXPECT_TRUE(DigitTag::TagMegosztas(t.get()));
    TagSzerkesztoHooks.TagMegosztasProc = [](TDataSet*) { return false; };
    EXPECT_FALSE(DigitTag::TagMegosztas(t.get()));
    // The hook is a global and would refuse the split in later tests too if it stayed set.
    TagSzerkesztoHooks.TagMegosztasProc = nullptr;
}

TEST(DigitTag, VarnishTick)
{
    struct TEset { bool Lakk; int Be, Ki; };
    // Ticking fills in 1 only where nothing stood, so 25 is kept; unticking gives 0 from any
    // value.
    const TEset esetek[] = {{true, 0, 1}, {true, 25, 25}, {false, 25, 0}, {false, 1, 0}, {false, 0, 0}};
    for (const TEset& e : esetek)
        EXPECT_EQ(DigitTag::LakkKitoltes(e.Lakk, e.Be), e.Ki) << e.Lakk << " " << e.Be;
}

TEST(SzitaTag, ColourSumsAndANewRowsSize)
{
    // The size is fractional and unequal to show two things at once: a new row gets the sides
    // swapped, and the fractions are cut off, so 700.6 becomes y 700 and 500.9 becomes x 500.
    auto t = kalkteszt::Sor({{"kod", 7001}, {"szin1", 0}, {"szin2", 0}, {"vagottx", 700.6}, {"vagotty", 500.9}});
    auto s = kalkteszt::Tabla({"tag", "szin1", "szin2", "x", "y"}, {{7001, 2, 1, 0, 0}, {7001, 1, 0, 0, 0}});
    t->Edit();
    SzitaTag::SzinekOsszegzese(t.get(), s.get());
    EXPECT_EQ(t->FieldByName(QStringLiteral("szin1"))->AsInteger(), 3);
    EXPECT_EQ(t->FieldByName(QStringLiteral("szin2"))->AsInteger(), 1);
    // UjSor fills the appended row while it is still being inserted, so it has to run before Post.
    s->Append();
    SzitaTag::UjSor(t.get(), s.get());
    s->Post();
    EXPECT_EQ(s->FieldByName(QStringLiteral("x"))->AsInteger(), 500);
    EXPECT_EQ(s->FieldByName(QStringLiteral("y"))->AsInteger(), 700);
    EXPECT_EQ(s->FieldByName(QStringLiteral("tag"))->AsInteger(), 7001);
}

}  // namespace

}  // namespace test_boardplotter

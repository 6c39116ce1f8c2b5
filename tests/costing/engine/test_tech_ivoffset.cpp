// Sheet-fed offset costing on the test server: the golden part costed by
// hand (golden/ivoffset.sql), a steady rerun, a failing part that leaves
// nothing behind, and the worked numbers of the routine as cases.
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/costing/engine/kalktabla.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace test_tech_ivoffset {

namespace {

using TervixCommonTools::Nyomda;

// Base of the three fixtures here. IvesEsetek and EloKalkulacio inherit the static set-up and
// tear-down, and GoogleTest calls them around each fixture's tests, so the golden file is executed
// and the engine initialised once per fixture, not once per program.
class IvesOfszet : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // The base suite goes first because Db() is used right after it, and TearDownTestSuite
        // calls it last for the same reason.
        KalkDbSuite::SetUpTestSuite();
        IrasSzamlalo({QStringLiteral("munka"), QStringLiteral("tag"), QStringLiteral("szitatag")});
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        GyekDataModule::TechnologiaKapcsolok.Set(15, true);
        // Initialization and GetGyekData come last, when the golden rows, Nyomda and technology
        // switch 15 are already in place for them to draw on.
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // Nyomda and TechnologiaKapcsolok are global, so whatever this suite sets has to be put
        // back, or the next suite in the same program would start with installation 100 and switch
        // 15 on.
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }
};

// Costs job 9500 through the database, compares the stored figures with the golden ones, then
// costs it again with nothing changed. The second run must succeed and still write nothing, so it
// is judged by the write counter as well as by the content of the row.
TEST_F(IvesOfszet, GoldenPartMatchesTheHandCostedFigures)
{
    const TKalkEredmeny e = Szamol(9500);
    ASSERT_TRUE(e.Sikeres()) << e.Hibak.join(QLatin1Char('\n')).toStdString();
    Osszevet();
    // QueryValue hands back text, so the page count is compared with the string 16 and a true
    // boolean with t.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9500")), QStringLiteral("16"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select ok from munka where kod=9500")), QStringLiteral("t"));
    // The part's share of the costs adds up to the job's sums.
    EXPECT_EQ(Db().QueryValue(QStringLiteral(
                  "select (m.elokeszit + m.nyomas + m.koteszet + m.alvall + m.anyag) = "
                  "(t.elokeszit + t.nyomas + t.koteszet + t.alvall + t.anyag) from munka m join tag t on t.munka=m.kod "
                  "where m.kod=9500")),
              QStringLiteral("t"));

    // A steady rerun writes nothing.
    const int elotte = Irasok();
    const QStringList allapot = Db().QueryRows(QStringLiteral("select * from tag where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    // An equal row alone would not show a rewrite with the same values; the counter does. On
    // failure the message carries the last write, which points at the column or table that will
    // not settle.
    EXPECT_EQ(Irasok(), elotte) << UtolsoIrasok(1);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tag where kod=95001")), allapot);
}

TEST_F(IvesOfszet, AFailingPartIsCancelledAndTheRunRollsBack)
{
    // A successful run first, so the snapshot holds costed figures whichever test ran before this
    // one.
    ASSERT_TRUE(Szamol(9500).Sikeres());
    const QStringList elotte = Db().QueryRows(QStringLiteral("select * from tag where kod=95001"));
    Db().Exec(QStringLiteral("update tag set papirsuly=120 where kod=95001"));
    // the exchange rate is read only by the 325 and 485 installations; a
    // missing machine fails every installation
    Db().Exec(QStringLiteral("update tag set gep=999 where kod=95001"));
    // Read after the test's own two updates, so from here on only the run itself could move the
    // counter.
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9500);
    EXPECT_FALSE(e.Sikeres());
    // ASSERT rather than EXPECT, because the next line calls first(), which must not be reached
    // with an empty list.
    ASSERT_EQ(e.Hibak.size(), 1);
    EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("999"))) << e.Hibak.first().toStdString();
    EXPECT_EQ(Irasok(), irasok);
    // Puts back exactly the two columns changed above. The whole row must then equal the snapshot,
    // which shows that the failed run altered no other column, and the tests that copy part 95001
    // find the golden values again.
    Db().Exec(QStringLiteral("update tag set gep=11, papirsuly=100 where kod=95001"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tag where kod=95001")), elotte);
}

}  // namespace

namespace {

// The worked numbers of the routine on copies of the golden part in memory
// (another part key, so no screen rows), each case changing a few columns.
class IvesEsetek : public IvesOfszet {
protected:
    // One case, filled by position in the tables below: "1000, 3, false" after the columns means
    // 1000 in pld, a job surcharge of 3 and no doubled minimum for work and turn.
    struct TEset {
        const char* Nev;
        int Nyomdakod;
        kalkteszt::TMezok Tag;
        double Pld;
        // A percentage of the net sheets, rounded up: 3 on 1000 sheets gives 30 in KHozalek, 10.5
        // gives 105.
        double MunkaHozzalek;
        bool SFduplaminimum;
        // Column of the part and its expected value after costing. The name Oldal1000 is no
        // column; it stands for slot 1000 of the motor's page statistics.
        std::vector<std::pair<const char*, double>> Vart;
        const char* Sor;   // a line the surcharge log must hold, or nullptr
        const char* NincsSor;   // a line it must not hold
    };

    // Costs one case by calling the sheet-fed routine directly on the copies, without the frame of
    // a run around it. An EKalkHiba is therefore not turned into a result but reaches the caller,
    // which the zero pages test relies on.
    void Futtat(const TEset& e)
    {
        SCOPED_TRACE(e.Nev);
        std::unique_ptr<TTervixQuery> forras(
            CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=95001")));
        forras->Open();
        TClientDataSet tag;
        tag.CopyDataSet(forras.get(), true);
        tag.First();
        tag.Edit();
        tag.FieldByName(QStringLiteral("kod"))->SetAsInteger(95999);
        // Applied after the key and in list order on top of the golden row; a column that no case
        // names keeps its golden value.
        for (const auto& [nev, ertek] : e.Tag)
            tag.FieldByName(nev)->SetAsVariant(ertek);
        tag.Post();
        std::unique_ptr<TTervixQuery> mforras(
            CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
        mforras->Open();
        TClientDataSet munka;
        munka.CopyDataSet(mforras.get(), true);
        munka.First();
        munka.Edit();
        munka.FieldByName(QStringLiteral("pld"))->SetAsFloat(e.Pld);
        munka.Post();
        // No part has the key -1, so the routine gets the columns of tagktg with no cost rows from
        // the golden part.
        std::unique_ptr<TTervixQuery> ktg(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
        ktg->Open();
        Nyomda.kod = e.Nyomdakod;
        GyekDataModule::AdmParam.SFduplaminimum = e.SFduplaminimum;
        // A new motor for each case, so the surcharge log and the page statistics hold nothing
        // from the case before. It only borrows the data sets, and being declared after them it is
        // destroyed first.
        TKalkMotor motor;
        motor.SetNyomasAlap(true);
        motor.Tag = &tag;
        motor.Munka = &munka;
        motor.TagKtg = ktg.get();
        motor.MunkaHozzalek = e.MunkaHozzalek;
        motor.IvesTagKalkulacio();
        // Both settings are global; they go back to the suite's values before the checks, so a
        // case for installation 366 or with the doubled minimum does not colour the next one.
        Nyomda.kod = 100;
        GyekDataModule::AdmParam.SFduplaminimum = false;
        for (const auto& [mezo, ertek] : e.Vart) {
            if (QLatin1String(mezo) == QLatin1String("Oldal1000")) {
                EXPECT_EQ(motor.Oldal[1000], ertek);
            } else {
                // Read as a variant and converted to double, so one table can hold numeric and
                // boolean columns: the expected 0 for sw means false.
                EXPECT_NEAR(tag.FieldByName(QLatin1String(mezo))->AsVariant().toDouble(), ertek, 1e-9) << mezo;
            }
        }
        // contains on a string list matches a whole line, not a part of one. Sor and NincsSor must
        // be written out exactly, with the leading tab or the double space where the log has them.
        if (e.Sor) {
            EXPECT_TRUE(motor.HozzalekLista.contains(QString::fromUtf8(e.Sor)))
                << motor.HozzalekLista.join(QLatin1Char('\n')).toStdString();
        }
        if (e.NincsSor) {
            EXPECT_FALSE(motor.HozzalekLista.contains(QString::fromUtf8(e.NincsSor)));
        }
    }
};

// Flags of a plain part: nothing charged but what a case switches on.
const kalkteszt::TMezok sima = {{"raallaskell", false}, {"formavaltaskell", false}, {"nobeig", false},
                                {"montir", false},      {"masol", false},           {"lcs", false},
                                {"gepilakk1", false},   {"stanc", false},           {"oldal", 8},
                                {"maxoldal", 8},        {"szin1", 4},               {"szin2", 0}};

// Lays the case's columns over the plain part, the case winning where both name one: sima switches
// lcs off, and the plate cases switch it on again. With oldal and maxoldal both 8 a copy takes one
// sheet, so pld 1000 gives NIv 1000.
kalkteszt::TMezok Eset(const kalkteszt::TMezok& Mas) { return kalkteszt::Valtozat(sima, Mas); }

TEST_F(IvesEsetek, WorkedNumbers)
{
    // Several cases come in pairs around a limit. With a plate life of 20000, a run of 20000 gives
    // ceil(1) - 1 = 0 changes, while 45000 gives 2 sets, 8 plates. In the minimum run pair, d =
    // 2500 lies below 3000, so Ford is the minimum itself: 3000, or 6000 when doubled.
    const TEset esetek[] = {
        // NIv 1000, KHozalek ceil(1000 x 3 / 100) = 30, set-up 145: t = 1175, r = 175, + 75
        {"pack rounding to 1250", 100, Eset({{"gep", 12}, {"raallaskell", true}}), 1000, 3, false,
         {{"NIv", 1000}, {"KHozalek", 30}, {"NHozalek", 220}, {"BIv", 1250}}, "Ívszám felkerekítés után: 220",
         nullptr},
        // KHozalek ceil(1000 x 10.5 / 100) = 105: t = 1000 + 105 + 145 = 1250, nothing added
        {"pack already whole", 100, Eset({{"gep", 12}, {"raallaskell", true}}), 1000, 10.5, false,
         {{"KHozalek", 105}, {"NHozalek", 145}, {"BIv", 1250}}, nullptr, nullptr},
        // 45000 sheets a form on a plate life of 20000: ceil(2.25) - 1 = 2 sets of 4 plates
        {"plate changes", 100, Eset({{"gep", 12}, {"lcs", true}}), 45000, 0, false,
         {{"Lemez", 4}, {"LemezCsere", 8}}, nullptr, nullptr},
        {"no plate change up to the plate life", 100, Eset({{"gep", 12}, {"lcs", true}}), 20000, 0, false,
         {{"LemezCsere", 0}}, nullptr, nullptr},
        // a perfecting part on a machine that is no perfector
        {"perfecting cleared", 100, Eset({{"sw", true}}), 1000, 0, false, {{"sw", 0}}, nullptr, nullptr},
        // fixed surcharge: no surcharge lines, gross = 1000 + 123 + 0
        {"fixed surcharge", 100, Eset({{"fixzu", true}, {"nhozalek", 123.0}}), 1000, 0, false,
         {{"NHozalek", 123}, {"BIv", 1123}}, nullptr, "Nyomási hozzálék"},
        // sheets per form, no printing units: the text without a number, printing price 0
        {"sheets-per-form surcharge", 100, Eset({{"gep", 13}}), 1000, 0, false, {{"NyomasAr", 0}}, "Nyomás:  ív",
         nullptr},
        // work and turn, 4 plates, make-ready 50: round+(4 x 50 x 1.25) = 250 on 366, 200 elsewhere
        {"work-and-turn make-ready 366", 366, Eset({{"gep", 13}, {"nobeig", true}, {"sf", true}}), 1000, 0, false,
         {{"NHozalek", 250}}, "\tBeigazítás: 50 x 4", nullptr},
        {"work-and-turn make-ready", 100, Eset({{"gep", 13}, {"nobeig", true}, {"sf", true}}), 1000, 0, false,
         {{"NHozalek", 200}}, nullptr, nullptr},
        // minimum run 1 x 3000, doubled for work and turn: d = 2 x 1250 = 2500
        {"work-and-turn minimum doubled", 100, Eset({{"gep", 12}, {"raallaskell", true}, {"sf", true}}), 1000, 3,
         true, {{"Ford", 6000}}, nullptr, nullptr},
        {"work-and-turn minimum", 100, Eset({{"gep", 12}, {"raallaskell", true}, {"sf", true}}), 1000, 3, false,
         {{"Ford", 3000}}, nullptr, nullptr},
        {"part type 1000 counts in slot 1000", 100, Eset({{"tipus", 1200}}), 1000, 0, false, {{"Oldal1000", 8}},
         nullptr, nullptr},
        // band row 0 of machine 11: 4 colours on 4 units Szin4 6, no back colour, varnish
        // 2 x lakk 4 = 8 (not 2 x Szin1 3): p = 14, ceil(1000 x 14 / 100) = 140
        {"machine varnish surcharge from the band's lakk", 100,
         Eset({{"gep", 11}, {"gepilakk1", true}, {"lakkszor", 2}}), 1000, 0, false, {}, "Nyomás: 14% X 1000 ív = 140 ív",
         nullptr},
    };
    // The checks in Futtat are all EXPECTs, so a failing case is reported under its name and the
    // remaining ones still run.
    for (const TEset& e : esetek)
        Futtat(e);
}

TEST_F(IvesEsetek, ZeroPagesPerSheetIsAnErrorNamingThePart)
{
    // Installation 100 and a false minimum flag are the same values Futtat sets after a normal
    // case, so leaving it by exception changes nothing for later tests.
    const TEset e = {"no pages per sheet", 100, Eset({{"maxoldal", 0}}), 1000, 0, false, {}, nullptr, nullptr};
    try {
        Futtat(e);
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& h) {
        // The message must name the copy's key 95999, not the golden 95001, which shows that the
        // part is identified from the row being costed.
        EXPECT_TRUE(h.Message().contains(QStringLiteral("95999"))) << h.Message().toStdString();
        EXPECT_TRUE(h.Message().contains(QStringLiteral("MaxOldal"))) << h.Message().toStdString();
    }
}

}  // namespace

namespace {

// Pre-calculation over in-memory copies of the golden job and part.
class EloKalkulacio : public IvesOfszet {
protected:
    // Copies the first row of the query into memory, overwrites the columns in Mas and posts. The
    // caller owns the copy, and the golden rows on the server stay as they are. The query has to
    // return a row, since First and Edit work on it.
    static std::unique_ptr<TClientDataSet> Masolat(const QString& SQL, const kalkteszt::TMezok& Mas)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
        q->Open();
        auto c = std::make_unique<TClientDataSet>();
        c->CopyDataSet(q.get(), true);
        c->First();
        c->Edit();
        for (const auto& [nev, ertek] : Mas)
            c->FieldByName(nev)->SetAsVariant(ertek);
        c->Post();
        return c;
    }
    // The golden part under another key. The defaults keep technology 1 and machine 11; a test
    // passes 46 for a technology without a routine, or 999 for a machine that does not exist.
    static std::unique_ptr<TClientDataSet> Tag(int kod, int techkod = 1, int gep = 11)
    {
        return Masolat(QStringLiteral("select * from tag where kod=95001"),
                       {{"kod", kod}, {"techkod", techkod}, {"gep", gep}});
    }
    // Columns of a table without rows, for the cost tables the engine expects. Unlike Masolat it
    // never calls Edit, as there is no row to change.
    static std::unique_ptr<TClientDataSet> Ures(const char* tabla)
    {
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select * from %1 where kod=-1").arg(QLatin1String(tabla))));
        q->Open();
        auto c = std::make_unique<TClientDataSet>();
        c->CopyDataSet(q.get(), true);
        return c;
    }
    static double M(TDataSet* munka, const char* mezo) { return munka->FieldByName(QLatin1String(mezo))->AsFloat(); }
};

// The same motor and the same job row go through both calls, and the second part is added to the
// first: preparation 10200 then 20400, printing 12401 then 24802, pages 16 then 32.
TEST_F(EloKalkulacio, TwoPartsInTurnAccumulateIntoTheJobRow)
{
    auto munka = Masolat(QStringLiteral("select * from munka where kod=9500"), {{"ok", false}});
    auto mktg = Ures("munkaktg");
    auto tktg = Ures("tagktg");
    auto t1 = Tag(95998), t2 = Tag(95999);
    TKalkMotor m;
    m.SetTechkontroller(GyekDataModule::TechKontroller);
    m.SetNyomasAlap(true);
    // The return value is false here although the costing succeeds, and false again in the failing
    // tests below, so success has to be read from Eredmeny().
    EXPECT_FALSE(m.TagEloKalkulacio(munka.get(), mktg.get(), t1.get(), tktg.get()));
    EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 10200);
    EXPECT_DOUBLE_EQ(M(munka.get(), "nyomas"), 12401);
    EXPECT_EQ(munka->FieldByName(QStringLiteral("oldal"))->AsString(), QStringLiteral("16"));
    EXPECT_FALSE(m.TagEloKalkulacio(munka.get(), mktg.get(), t2.get(), tktg.get()));
    // without the screen row the material is paper and plates: 2 x (238875 + 6000)
    EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 20400);
    EXPECT_DOUBLE_EQ(M(munka.get(), "nyomas"), 24802);
    EXPECT_DOUBLE_EQ(M(munka.get(), "anyag"), 2 * (238875 + 6000));
    EXPECT_DOUBLE_EQ(M(munka.get(), "fixmuv"), 2 * 22320);
    EXPECT_EQ(munka->FieldByName(QStringLiteral("oldal"))->AsString(), QStringLiteral("32"));
    EXPECT_TRUE(munka->FieldByName(QStringLiteral("ok"))->AsBoolean());
    // After the call the job row is posted and the motor has let go of the caller's data sets, so
    // the caller may free them while the motor lives on.
    EXPECT_EQ(munka->State(), dsBrowse);
    EXPECT_EQ(m.Tag, nullptr);
    EXPECT_EQ(m.Munka, nullptr);
    EXPECT_TRUE(m.Eredmeny().Sikeres());
}

TEST_F(EloKalkulacio, ACodeItDoesNotKnowCostsNothingButTheJobIsWritten)
{
    // The 5 in elokeszit is a leftover to be cleared: ending at 0 shows that the sums are zeroed
    // before costing, and ok turning true shows that the job row was written.
    auto munka = Masolat(QStringLiteral("select * from munka where kod=9500"), {{"ok", false}, {"elokeszit", 5.0}});
    auto mktg = Ures("munkaktg");
    auto tktg = Ures("tagktg");
    auto t = Tag(95997, 46);
    const double niv = t->FieldByName(QStringLiteral("niv"))->AsFloat();
    TKalkMotor m;
    EXPECT_FALSE(m.TagEloKalkulacio(munka.get(), mktg.get(), t.get(), tktg.get()));
    EXPECT_TRUE(munka->FieldByName(QStringLiteral("ok"))->AsBoolean());
    EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 0);
    // An unchanged niv shows that no routine recalculated the part.
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("niv"))->AsFloat(), niv);
}

// The part is checked as a run checks it before any routine runs: a negative
// part type would index the page statistics in front of its array.
TEST_F(EloKalkulacio, APartARunRefusesIsRefusedBeforeTheRoutine)
{
    // One column of a good part spoiled with one value, and the piece of the message that must
    // name both.
    struct TEset {
        const char* Nev;
        const char* Mezo;
        QVariant Ertek;
        const char* Szoveg;
    };
    const TEset esetek[] = {
        {"negative part type", "tipus", -1, "mező: tipus = -1"},
        {"zero pages", "oldal", 0, "mező: oldal = 0"},
        {"negative quantity", "db", -2, "mező: db = -2"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto munka =
            Masolat(QStringLiteral("select * from munka where kod=9500"), {{"ok", false}, {"elokeszit", 5.0}});
        auto mktg = Ures("munkaktg");
        auto tktg = Ures("tagktg");
        auto t = Tag(95995);
        // Edited once more after the copy, because Tag only sets the key, technology and machine.
        t->Edit();
        t->FieldByName(QLatin1String(e.Mezo))->SetAsVariant(e.Ertek);
        t->Post();
        // Created inside the loop so that the error list starts empty; otherwise the count of one
        // would fail from the second case on.
        TKalkMotor m;
        m.SetTechkontroller(GyekDataModule::TechKontroller);
        EXPECT_FALSE(m.TagEloKalkulacio(munka.get(), mktg.get(), t.get(), tktg.get()));
        ASSERT_EQ(m.Eredmeny().Hibak.size(), 1);
        EXPECT_TRUE(m.Eredmeny().Hibak.first().contains(QString::fromUtf8(e.Szoveg)))
            << m.Eredmeny().Hibak.first().toStdString();
        EXPECT_TRUE(m.Eredmeny().Hibak.first().contains(QStringLiteral("95995")));
        // The refusal comes before the job's sums are zeroed: ok is still false and the old 5
        // still stands, unlike with an unknown technology code, where the job is written with 0.
        EXPECT_FALSE(munka->FieldByName(QStringLiteral("ok"))->AsBoolean());
        EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 5);
    }
}

// Callers that reach the page statistics without the run's checks.
TEST_F(EloKalkulacio, PageStatisticsRefuseANegativePartType)
{
    auto t = Tag(95994);
    t->Edit();
    t->FieldByName(QStringLiteral("tipus"))->SetAsInteger(-3);
    t->Post();
    TKalkMotor m;
    m.Tag = t.get();
    // A copy of the whole array, taken before the call, so the comparison at the end shows that
    // the refused part changed no slot at all, not just the one it would have counted in.
    const std::vector<int> elotte(std::begin(m.Oldal), std::end(m.Oldal));
    try {
        TechSegedek::OldalStat(&m, 8);
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& h) {
        EXPECT_TRUE(h.Message().contains(QStringLiteral("mező: tipus = -3"))) << h.Message().toStdString();
    }
    EXPECT_EQ(std::vector<int>(std::begin(m.Oldal), std::end(m.Oldal)), elotte);
    m.Tag = nullptr;
}

TEST_F(EloKalkulacio, AnErrorIsCarriedInTheResultAndLeavesTheRowsAsTheyWere)
{
    auto munka = Masolat(QStringLiteral("select * from munka where kod=9500"), {{"ok", false}, {"elokeszit", 5.0}});
    auto mktg = Ures("munkaktg");
    auto tktg = Ures("tagktg");
    // Machine 999 passes as a column value but is not found, so the error arises during the
    // costing itself.
    auto t = Tag(95996, 1, 999);
    TKalkMotor m;
    // Here the error does not escape as an exception, as it does from IvesTagKalkulacio in Futtat;
    // it is kept in Eredmeny() with exactly one entry.
    EXPECT_FALSE(m.TagEloKalkulacio(munka.get(), mktg.get(), t.get(), tktg.get()));
    ASSERT_EQ(m.Eredmeny().Hibak.size(), 1);
    EXPECT_TRUE(m.Eredmeny().Hibak.first().contains(QStringLiteral("999")));
    EXPECT_FALSE(m.Eredmeny().Sikeres());
    EXPECT_FALSE(munka->FieldByName(QStringLiteral("ok"))->AsBoolean());
    EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 5);
    // Neither row may be left in an open edit after the failure, or the caller's next step would
    // work on half-changed data.
    EXPECT_EQ(munka->State(), dsBrowse);
    EXPECT_EQ(t->State(), dsBrowse);

    // the job-level frame alone: zeroed sums, the job row written
    EXPECT_FALSE(m.MunkaEloKalkulacio(munka.get(), mktg.get(), t.get(), tktg.get()));
    EXPECT_TRUE(munka->FieldByName(QStringLiteral("ok"))->AsBoolean());
    EXPECT_DOUBLE_EQ(M(munka.get(), "elokeszit"), 0);
    // The surcharge log opens with the heading of the job's operations, even when no part has been
    // costed into it.
    EXPECT_EQ(m.HozzalekLista.first(), QStringLiteral("Termék műveletek hozzáléka"));
}

}  // namespace

}  // namespace test_tech_ivoffset

// The job row's calculated fields, the job-bag folders and the material-use
// fragments of the job-bag lists.
#include "costing/engine/gyekdata_felhasznalas.h"
#include "costing/engine/gyekdata_konyvtarak.h"
#include "costing/engine/gyekdata_leirasok.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_gyekdata_munka {

using namespace kalkteszt;
using namespace GyekDataModule;

namespace {

// A job row with the calculated fields, computed on open.
std::unique_ptr<TClientDataSet> Munka(const TMezok& Mas)
{
    // Neutral values for the inputs of the calculation, so that each test states only the fields
    // it is about.
    const TMezok alap = {{"kod", 21},       {"elokeszit", 0.0}, {"nyomas", 0.0},   {"koteszet", 0.0},
                         {"anyag", 0.0},    {"alvall", 0.0},    {"fedezet", 0.0},  {"afedezet", 0.0},
                         {"fedalv", 0.0},   {"Jut1", 0.0},      {"Jut2", 0.0},     {"Jut3", 0.0},
                         {"Jut4", 0.0},     {"JutTipus", 0},    {"Jutalek", 0.0},  {"egyeb", 0.0},
                         {"sco_muv", 0.0},  {"sco_anyag", 0.0}, {"sco_alv", 0.0},  {"Fixmuv", 0.0},
                         {"Fixanyag", 0.0}, {"Fixalv", 0.0},    {"pld", 0},        {"termekar", 0.0},
                         {"kekar", 0.0},    {"Kime", ""},       {"kitotal", 0.0},  {"suly", 0.0},
                         {"mun_suly2", 0.0}};
    auto m = Sor(Valtozat(alap, Mas));
    // The rows move to a second dataset as a data packet. That one is closed while the calculated
    // fields are added, and gets its handler before it is opened, so the calculation is in place
    // from the first row on.
    auto adatok = m->Data();
    auto t = std::make_unique<TClientDataSet>();
    t->SetData(adatok);
    t->Close();
    AddMunkatablaMezok(t.get(), t.get());
    t->OnCalcFields = [](TDataSet* d) { MunkaCalcFields(d); };
    t->Open();
    return t;
}

double V(TClientDataSet* m, const char* Mezo) { return m->FieldByName(QLatin1String(Mezo))->AsFloat(); }
// Tells an empty result from a 0. The tests need the difference, because a value that cannot be
// calculated is left null.
bool Ures(TClientDataSet* m, const char* Mezo) { return m->FieldByName(QLatin1String(Mezo))->IsNull(); }

// The calculation reads the installation code and the euro switch from globals, so both go back to
// their defaults after each test.
class GyekMunkaMezok : public ::testing::Test {
protected:
    void TearDown() override
    {
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::Nyomda.Euros = false;
    }
};

TEST_F(GyekMunkaMezok, MarginsTotalAndShares)
{
    // Operations are 1000 + 2000 + 500 = 3500, and their 10 percent margin is 350. The material
    // has no margin here, and subcontracting is 200 x 1.05 = 210.
    auto m = Munka({{"elokeszit", 1000.0}, {"nyomas", 2000.0}, {"koteszet", 500.0}, {"fedezet", 10.0},
                    {"anyag", 1234.5}, {"alvall", 200.0}, {"fedalv", 5.0}, {"pld", 1000}});
    EXPECT_DOUBLE_EQ(V(m.get(), "muvelet"), 3500);
    EXPECT_DOUBLE_EQ(V(m.get(), "fed"), 350);
    EXPECT_DOUBLE_EQ(V(m.get(), "muvfed"), 3850);
    EXPECT_DOUBLE_EQ(V(m.get(), "anyagfed"), 0);
    EXPECT_DOUBLE_EQ(V(m.get(), "branyag"), 1234);   // the half goes to the even neighbour
    EXPECT_DOUBLE_EQ(V(m.get(), "bralv"), 210);
    EXPECT_DOUBLE_EQ(V(m.get(), "EgyebAr2"), 0);
    EXPECT_DOUBLE_EQ(V(m.get(), "muvfed2"), 3850);
    EXPECT_DOUBLE_EQ(V(m.get(), "total"), 3850 + 1234 + 210);
    // The net sum uses the raw 1234.5 and no margins, whereas the total above is built from
    // rounded amounts.
    EXPECT_DOUBLE_EQ(V(m.get(), "netto"), 3500 + 1234.5 + 200);
    EXPECT_DOUBLE_EQ(V(m.get(), "ear"), 5.29);   // 5294 / 1000, two decimals
    EXPECT_DOUBLE_EQ(V(m.get(), "valtMuv"), 3850);
    // The share is taken from the total with margins, about 72.72 percent, and is not rounded,
    // hence the tolerance.
    EXPECT_NEAR(V(m.get(), "MuvPer"), 3850.0 / 5294 * 100, 1e-9);
}

TEST_F(GyekMunkaMezok, PerPieceValuesNeedCopiesAndKeepFourDecimalsInEuro)
{
    // With 0 copies there is nothing to divide by, so the per-piece fields stay null instead of
    // showing 0. The share needs no copies and is still 1000 / 1000 = 100 percent.
    auto nincs = Munka({{"nyomas", 1000.0}});
    EXPECT_TRUE(Ures(nincs.get(), "ear"));
    EXPECT_TRUE(Ures(nincs.get(), "valtMuv"));
    EXPECT_DOUBLE_EQ(V(nincs.get(), "MuvPer"), 100);
    // Must be set before the row is built. 1000 / 3 then keeps four decimals, where the other
    // currency mode keeps two.
    TervixCommonTools::Nyomda.Euros = true;
    auto euro = Munka({{"nyomas", 1000.0}, {"pld", 3}});
    EXPECT_DOUBLE_EQ(V(euro.get(), "ear"), 333.3333);
}

TEST_F(GyekMunkaMezok, Commissions)
{
    struct Eset { const char* nev; int nyomda; TMezok mas; double jut; };
    // The percentage case gives 100.5, and the half goes to the even 100. Installation 1 uses its
    // own formula: Jut2 + Jut4 = 3, plus the price times 50 / (100 - 50) = 1 and times 20 / (100 -
    // 20) = 0.25, so 253 in all. The two ratios are multiplied, so a zero Jut3 makes the
    // commission 0 even with Jut1 at 50.
    const Eset esetek[] = {
        {"per copy", 100, {{"JutTipus", 2}, {"Jutalek", 0.5}, {"pld", 1000}}, 500},
        {"fixed", 100, {{"JutTipus", 1}, {"Jutalek", 70.0}}, 70},
        {"percent", 100, {{"JutTipus", 0}, {"Jutalek", 10.0}, {"nyomas", 1005.0}}, 100},
        {"installation 1: two ratios", 1, {{"Jut1", 50.0}, {"Jut3", 20.0}, {"Jut2", 1.0}, {"Jut4", 2.0},
                                            {"nyomas", 1000.0}}, 3 + 1000 * 1.0 * 0.25},
        {"installation 1 without Jut3", 1, {{"Jut1", 50.0}, {"nyomas", 1000.0}}, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TervixCommonTools::Nyomda.kod = e.nyomda;
        auto m = Munka(e.mas);
        EXPECT_DOUBLE_EQ(V(m.get(), "jut"), e.jut);
    }
    // The loop ends with installation 1, whose formula is a different one, so the code is set back
    // before the commission type is tested. An unknown type leaves the field null.
    TervixCommonTools::Nyomda.kod = 100;
    EXPECT_TRUE(Ures(Munka({{"JutTipus", 7}}).get(), "jut"));
}

// The formula divides by 100 minus the percentage: 100 is the job's error,
// never an infinite commission.
TEST_F(GyekMunkaMezok, CommissionOfHundredPercentIsTheJobsError)
{
    TervixCommonTools::Nyomda.kod = 1;
    // Built outside the try block: opening the row must succeed, and the error has to come from
    // reading the commission below.
    auto m = Munka({{"Jut1", 100.0}, {"Jut3", 10.0}, {"nyomas", 1000.0}});
    try {
        V(m.get(), "jut");
        FAIL() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A(z) 21. kalkuláció hibás: Jut1 = 100 (100-nál kisebb érték kell)"));
    }
}

TEST_F(GyekMunkaMezok, CategorySurchargeOnlyWithItsField)
{
    TervixCommonTools::Nyomda.kod = 107;
    // This row lacks the KATEGFED field altogether, which must give 0 and no missing-field error.
    // With the field, 5 percent of 1000 is 50.
    EXPECT_DOUBLE_EQ(V(Munka({{"nyomas", 1000.0}}).get(), "kategfelar"), 0);
    EXPECT_DOUBLE_EQ(V(Munka({{"nyomas", 1000.0}, {"KATEGFED", 5.0}}).get(), "kategfelar"), 50);
}

TEST(GyekKonyvtarak, StructuredAndFlatPaths)
{
    struct Eset { const char* nev; QString szam; bool letrehoz; bool strukt; QString ut; };
    const QString r = QStringLiteral("R:\\taskak");
    // The newer layout splits by value: 123 goes under 00000 and 100, and 123456 under 100000,
    // 23000 and 400. The older one splits by leading digits, so 123, 12345 and 123456 all land
    // under 12000 and 300. For five digits the two agree. Creation takes the newer path; a look-up
    // falls back to the older one when the newer folder does not exist, as on this root.
    const Eset esetek[] = {
        {"12345 structured, look-up", "12345", false, true, "R:\\taskak\\12000\\300\\12345\\"},
        {"12345 structured, creation", "12345", true, true, "R:\\taskak\\12000\\300\\12345\\"},
        {"123 look-up finds the older path", "123", false, true, "R:\\taskak\\12000\\300\\123\\"},
        {"123 for creation", "123", true, true, "R:\\taskak\\00000\\100\\123\\"},
        {"123456 for creation", "123456", true, true, "R:\\taskak\\100000\\23000\\400\\123456\\"},
        {"123456 look-up", "123456", false, true, "R:\\taskak\\12000\\300\\123456\\"},
        {"flat", "12345", false, false, "R:\\taskak\\12345\\"},
        {"no number", "", true, true, ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(GetTaskaDirectory(e.szam, e.letrehoz, r, e.strukt), e.ut);
    }
    // Without a root there is no path at all, rather than a relative one.
    EXPECT_EQ(GetTaskaDirectory("12345", true, QString(), true), QString());
    // Only the middle part of the path, with its closing separator, so a root can go before it and
    // the number after it.
    EXPECT_EQ(TaskaStrukturaltUtvonal("12345"), "12000\\300\\");
    // The settings' root and layout.
    GyekDataModule::RootDir2 = r;
    GyekDataModule::AdmParam.StrukturaltKonyvtarak = false;
    EXPECT_EQ(GetTaskaDirectory("12345", true), "R:\\taskak\\12345\\");
    // Root and layout are globals; they are put back so that later tests do not inherit the flat
    // layout. The check above does not stop the test when it fails, so these lines still run.
    GyekDataModule::RootDir2.clear();
    GyekDataModule::AdmParam.StrukturaltKonyvtarak = true;
}

// On this system the file server is a mounted folder: a root written with
// slashes gets slashes, and the look-up tests the newer folder on disk.
TEST(GyekKonyvtarak, SlashRootAndTheNewerFolderOnDisk)
{
    // Deletes the folder and its contents when the test ends, so the folder made below leaves
    // nothing behind.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString r = dir.path();
    EXPECT_EQ(GetTaskaDirectory("123", false, r, true), r + "/12000/300/123/");
    // Creating the newer folder changes the answer of the very same look-up, which shows that the
    // disk is consulted on each call.
    ASSERT_TRUE(QDir().mkpath(r + "/00000/100/123"));
    EXPECT_EQ(GetTaskaDirectory("123", false, r, true), r + "/00000/100/123/");
    // A root that already ends in a slash does not get a second one.
    EXPECT_EQ(GetTaskaDirectory("123", false, r + "/", false), r + "/123/");
}

TEST(GyekKeszletFelhasznalas, FragmentsFieldsAndColumns)
{
    QString select, join;
    // Called without a query, the function only produces the two SQL fragments. An empty prefix
    // leaves the alias bare, an empty grouping column falls back to "taska", and an empty
    // condition adds no WHERE.
    Keszlet_Felh_Kimutatas_Kg_Szerint(nullptr, "taska.szam", QString(), QString(), QString(), QString(), false, select,
                                      join, nullptr, nullptr);
    EXPECT_EQ(select, "k_felhkimut_kgszt.mennyiseg_kg, k_felhkimut_kgszt.mennyiseg_kg_ar, "
                      "k_felhkimut_kgszt.mennyiseg_iv, k_felhkimut_kgszt.mennyiseg_iv_kg, "
                      "k_felhkimut_kgszt.mennyiseg_iv_kg_ar");
    EXPECT_TRUE(join.startsWith(" left join (\n select bizfo.taska, sum ( case when upper(coalesce(cikk.me, '')) "
                                "in ( 'KG' ) then -1 * mozgas.keszletmod * bizal.mennyiseg else null end ) as "
                                "mennyiseg_kg,\n"));
    EXPECT_TRUE(join.endsWith("\n group by bizfo.taska ) k_felhkimut_kgszt\n on k_felhkimut_kgszt.taska = taska.szam"));
    EXPECT_FALSE(join.contains("\n WHERE "));

    auto q = Tabla({"szam"}, {{1}});
    // The query is closed before the fields are added to it.
    q->Close();
    QString s2, j2;
    Keszlet_Felh_Kimutatas_Kg_Szerint(q.get(), "t.szam", "x_", "ELSŐ ", "bizfo.kelt > '2020-01-01'", "tsk", false,
                                      s2, j2, nullptr, q.get());
    // Repeating the call on the same query must not add the columns again: there are 5 afterwards,
    // not 10. The prefix "x_" goes on the field names and the join alias, and the upper-case label
    // is lowered to "Első".
    Keszlet_Felh_Kimutatas_Kg_Szerint(q.get(), "t.szam", "x_", "ELSŐ ", QString(), "tsk", false, s2, j2, nullptr,
                                      q.get());
    EXPECT_EQ(q->FieldCount(), 5);
    EXPECT_EQ(q->FieldByName("x_mennyiseg_iv_kg")->DisplayLabel(), QStringLiteral("Első tény anyag (íves kg-ban)"));
    EXPECT_TRUE(j2.contains("select bizfo.tsk, "));
    EXPECT_TRUE(j2.endsWith(" on x_k_felhkimut_kgszt.tsk = t.szam"));
}

// 16 pages per form and 8 in the part make 2 products per form. The 1100 press sheets are 1000 net
// plus 60 and 40 waste, and with two cuts they come from 550 mill sheets of 700 x 1000 mm. These
// weigh 550 x 0.7 x 1 x 100 g = 38.5 kg, printed as 39.
const TMezok tolvenkTag = {
    {"meretx", 210.0}, {"merety", 297.0}, {"maxoldal", 16}, {"oldal", 8}, {"SZIN1", 4}, {"SZIN12", 0},
    {"SZIN2", 0}, {"SZIN22", 0}, {"kiloves", 0}, {"dupla", true}, {"biv", 1100.0}, {"vagottx", 500.0},
    {"vagotty", 700.0}, {"Niv", 1000.0}, {"nhozalek", 60.0}, {"khozalek", 40.0}, {"vagas", 2.0},
    {"Papirx", 700.0}, {"Papiry", 1000.0}, {"papirsuly", 100.0}, {"techkod", 1}, {"mutacio", 0},
    {"MUTACIO2", 0}, {"mutacio3", 0}, {"NORAALLAS", false}, {"PLUSHOZ", 0.0}, {"phoziv", false},
    {"PLUSHOZ2", 0.0}, {"PHOZIV2", false}, {"NYOMFELAR", 0.0}};

class GyekLeirasok : public ::testing::Test {
protected:
    // Divisor from millimetres to metres. Without it the weight in every summary would read 0.
    void SetUp() override { TervixCommonTools::Nyomda.MeretValto = 1000; }
    void TearDown() override
    {
        TervixCommonTools::Nyomda.MeretValto = 0;
        GyekDataModule::TechnologiaKapcsolok.Clear();
    }
    // The job's size equals the part's default size, so the bracketed size appears only in tests
    // that change the part's.
    std::unique_ptr<TClientDataSet> munka = Sor({{"meretx", 210.0}, {"merety", 297.0}});
    QString Leiras(const TMezok& Mas) { return GetTolvenkTagLeiras(Sor(Valtozat(tolvenkTag, Mas)).get(), munka.get()); }
};

TEST_F(GyekLeirasok, TolvenkPartSummary)
{
    EXPECT_EQ(Leiras({}), QStringLiteral("4+0  S/W 1 f./2 prod. 1100 ív (500x700)=1x1 000+[1x60=60]+[1x40=40]=550 ív "
                                         "(700x1000) 39 kg"));
    // Wider than high gives the landscape word, and a size unlike the job's 210 x 297 is shown
    // with an exclamation mark. The other overrides each add one remark after the weight.
    const QString fekvo = Leiras({{"meretx", 300.0}, {"merety", 200.0}, {"PLUSHOZ", 2.0}, {"mutacio", 1},
                                  {"NORAALLAS", true}, {"NYOMFELAR", 5.0}});
    EXPECT_TRUE(fekvo.startsWith(QStringLiteral("Fekvő 4+0  S/W 1 f./2 prod. [300 × 200 mm!] 1100 ív"))) << qPrintable(fekvo);
    EXPECT_TRUE(fekvo.endsWith(QStringLiteral(" kg 1 sz. mut: 1 nincs rááll. +gépt.zu: 2 % nyom.felár: 5 %")))
        << qPrintable(fekvo);
    // With no pages per form only the orientation word is left, and an upright part gives an empty
    // text. Zero cuts also give an empty text, as the mill sheets could not be worked out.
    EXPECT_EQ(Leiras({{"maxoldal", 0}, {"meretx", 300.0}, {"merety", 200.0}}), QStringLiteral("Fekvő "));
    EXPECT_EQ(Leiras({{"maxoldal", 0}}), QString());
    EXPECT_EQ(Leiras({{"vagas", 0.0}}), QString());
    // Before the size unit is loaded the weight reads 0, not a wrapped number.
    TervixCommonTools::Nyomda.MeretValto = 0;
    EXPECT_TRUE(Leiras({}).endsWith(QStringLiteral("=550 ív (700x1000) 0 kg"))) << qPrintable(Leiras({}));
}

TEST_F(GyekLeirasok, FlexoProductParameters)
{
    // Only the first parameter is switched on for this product type, so the second size of 20 must
    // not appear in the text.
    auto tipusok = Tabla({"tertip_kod", "tertip_param1kell", "tertip_param1nev", "tertip_param1jel",
                          "tertip_param2kell", "tertip_param2nev", "tertip_param2jel"},
                         {{3, true, "Harmonika", "H", false, "Fenék", "F"}});
    auto m = Sor({{"mun_termektipus", 3}, {"meretz", 50.0}, {"mun_meretz2", 20.0}});
    EXPECT_EQ(GetFlexoTermekparameterek(m.get(), true, tipusok.get()), QString());   // not the flexo edition
    // The same row gave an empty text before this switch was set. The fixture clears the switches
    // afterwards.
    GyekDataModule::TechnologiaKapcsolok.Set(38, true);
    EXPECT_EQ(GetFlexoTermekparameterek(m.get(), true, tipusok.get()), QStringLiteral(" H: 50"));
    EXPECT_EQ(GetFlexoTermekparameterek(m.get(), false, tipusok.get()), QStringLiteral(" Harmonika: 50 mm"));
    // A parameter that is switched on but has size 0 is left out, label included.
    auto nulla = Sor({{"mun_termektipus", 3}, {"meretz", 0.0}, {"mun_meretz2", 20.0}});
    EXPECT_EQ(GetFlexoTermekparameterek(nulla.get(), true, tipusok.get()), QString());
}

}  // namespace

namespace {

// The fragments in a job-bag list's query on the server: issues count
// positive, returns negative, units by their upper-case text (the test
// cluster upper-cases ASCII letters only, hence "Ív").
class GyekKeszletLekerdezes : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // This static function hides the one in the base class, so the base setup has to be called
        // by name before the connection is used.
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/keszletfelh.sql"));
        // Movement 1 is an issue and movement 2 a return. Job bag 1 has one document of each, job
        // bag 2 a single issue. Article 3 has no unit and article 4 no sheet size, for the null
        // branches.
        Db().Exec(QStringLiteral(
            "insert into taska (szam, taskaszam) values (1, 'T1'), (2, 'T2');"
            "insert into mozgas values (1, -1), (2, 1);"
            "insert into cikk (kod, me, x, y, suly) values (1, 'kg', null, null, null), (2, 'Ív', 500, 1000, 125),"
            " (3, null, 1, 1, 1), (4, 'IV', null, null, 80);"
            "insert into bizfo (kod, mozgas, taska) values (10, 1, 1), (11, 2, 1), (12, 1, 2);"
            "insert into bizal values (10, 1, 10, 500), (11, 1, 2, 500), (10, 2, 100, 20),"
            " (10, 3, 99, 1), (12, 4, 5, 10);"));
    }
};

TEST_F(GyekKeszletLekerdezes, IssuedMaterialPerJobBag)
{
    QString select, join;
    // The condition excludes none of the inserted articles; it is there to run a caller's filter
    // inside the subquery on the server.
    Keszlet_Felh_Kimutatas_Kg_Szerint(nullptr, "taska.szam", "f_", QString(), "bizal.cikk <> 99", QString(), false,
                                      select, join, nullptr, nullptr);
    // Job bag 1 has 10 - 2 = 8 kg at 500 = 4000, and 100 sheets weighing 100 x 0.5 x 1 x 0.125 =
    // 6.25 kg at a value of 2000. The article without a unit counts in neither group. Job bag 2
    // has no kilogram lines, so those columns are null, while its 5 sheets without a size weigh 0
    // and are still worth 50.
    const QStringList sorok = Db().QueryRows("select taska.szam, " + select + " from taska" + join
                                             + " order by taska.szam");
    // kg, kg value, sheets, sheet kg, sheet value
    EXPECT_EQ(sorok.join(' ').toStdString(), "1|8|4000|100|6.25|2000 2|<null>|<null>|5|0|50");
}

}  // namespace

}  // namespace test_gyekdata_munka

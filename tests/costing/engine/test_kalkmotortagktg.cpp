// Spoilage surcharges over cost rows, the prices of a part's cost rows and
// the binding surcharge of a part, on in-memory rows and caches.
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"

#include <gtest/gtest.h>

namespace test_kalkmotortagktg {

using namespace kalkteszt;

namespace {

// Fills one lookup cache and makes its index active. The source tables belong to SetUp and are
// gone when it returns, while the caches stay in use for the whole test.
void Betolt(TClientDataSet* Cache, TClientDataSet* Forras, const QString& Mezok)
{
    Cache->CopyDataSet(Forras, true);
    Cache->AddIndex(QStringLiteral("kod"), Mezok);
    Cache->SetIndexName(QStringLiteral("kod"));
}

// Cost types: 5 folding (make-ready 100 sheets, also on the hard cover),
// 7 banded by quantity, 8 by paper size, 9 with a minimum price.
class KalkMotorTag : public ::testing::Test {
protected:
    // Sets process-wide state (Nyomda, GyekData) that TearDown must put back, or later tests in
    // the same binary would run with it.
    void SetUp() override
    {
        TervixCommonTools::Nyomda.kod = 100;
        // Sizes in the part row are divided by this, so papirx 700 enters the weight formula as
        // 0.7.
        TervixCommonTools::Nyomda.MeretValto = 1000;
        GyekData = new TGyekData();
        // Cost type 8 has four different prices so that a result tells which column was read: A4
        // gives 12, the value of ear2.
        auto ktg = Tabla({"kod", "Tipus", "savtipus", "MinimumIv", "MinimumAr", "KTabla", "ear1", "ear2", "ear3", "ear4"},
                         {{5, 0, "", 100.0, 0.0, true, 0.0, 0.0, 0.0, 0.0},
                          {7, 2, "Sávos", 0.0, 0.0, false, 0.0, 0.0, 0.0, 0.0},
                          {8, 3, "", 0.0, 0.0, false, 11.0, 12.0, 13.0, 14.0},
                          {9, 0, "", 0.0, 250.0, false, 0.0, 0.0, 0.0, 0.0}});
        // The band start is inclusive: exactly 1000 sheets already get the price 2, not 3.
        auto ar = Tabla({"kod", "dbtol", "ar", "ktgar_kateg"}, {{7, 1.0, 3.0, 0}, {7, 1000.0, 2.0, 0}});
        // The dbig value works as a lower limit here: 500 sheets take the 2 % row and 1500 sheets
        // the 3 % row.
        auto hoz = Tabla({"kod", "dbig", "percent"}, {{5, 0.0, 2.0}, {5, 1000.0, 3.0}});
        Betolt(GyekData->localKtg, ktg.get(), "kod");
        Betolt(GyekData->localKtgAr, ar.get(), "kod;dbtol");
        Betolt(GyekData->localKtgHozzalek, hoz.get(), "kod;dbig");
        motor.Munka = munka.get();
    }
    void TearDown() override
    {
        delete GyekData;
        GyekData = nullptr;
        TervixCommonTools::Nyomda.kod = 0;
        TervixCommonTools::Nyomda.MeretValto = 0;
        // The switches are global too; SpoilageSurchargeOverCostRows sets one.
        GyekDataModule::TechnologiaKapcsolok.Clear();
    }

    // A cost row: cost type, kind, count per unit, price, with changes.
    static QVariantList KtgSor(int Ktg, int Tipus, double Db, double Ar, double PerDb = 1)
    {
        // The values are positional and must follow the column order in Ktgk. Tests change single
        // cells by index: 2 Fix, 3 Mennyiseg, 8 kerekites, 9 tktg_fixsavos, 10 tktg_arfolyam, 11
        // kulonar, 13 Muvelet, 19 nev. A new column in the middle would shift them all.
        return {Ktg, Tipus, false, 0.0, Db, PerDb, Ar, 0.0, false, false, 1.0, false, false,
                1, 0.0, 0.0, 0.0, 0.0, false, QStringLiteral("sor"), 0.0, 0.0};
    }
    std::unique_ptr<TClientDataSet> Ktgk(std::vector<QVariantList> Sorok)
    {
        return Tabla({"Ktg", "Tipus", "Fix", "Mennyiseg", "DB", "PerDb", "Ar", "Total", "kerekites",
                      "tktg_fixsavos", "tktg_arfolyam", "kulonar", "tktg_fixkulonar", "Muvelet", "tktg_muvelet",
                      "tktg_anyag", "tktg_alvall", "tktg_suly", "zup", "nev", "tktg_beigzu", "tktg_futaszu"},
                     Sorok);
    }
    // Prices Ktg against a fresh copy of the base part with the fields in TagMas replaced. The
    // engine itself is not renewed, so its sums (MElokeszit, MNyomas and the like) grow with each
    // call within a test.
    void Ar(TClientDataSet* Ktg, const TMezok& TagMas = {})
    {
        // This frees the previous part row, so motor.Tag has to be set again before the engine
        // runs.
        tag = Sor(Valtozat(alapTag, TagMas));
        motor.Tag = tag.get();
        motor.TagKtg = Ktg;
        motor.SetTagKtgAr();
    }
    // Sor is a record number counted from 1, and reading moves the dataset's cursor there.
    static double Mezo(TClientDataSet* DS, int Sor, const char* Nev)
    {
        DS->SetRecNo(Sor);
        return DS->FieldByName(QLatin1String(Nev))->AsFloat();
    }

    // NIv, NIv + KHozalek and BIv give 1000, 1050 and 1200, so a quantity shows which sheet count
    // it was based on.
    const TMezok alapTag = {{"kod", 31},       {"NIv", 1000.0},    {"KHozalek", 50.0}, {"BIv", 1200.0},
                            {"Oldal", 4},      {"Maxoldal", 8},    {"Dupla", false},
                            {"techkod", 1},    {"FixPld", false},  {"Db", 1.0},        {"Lemez", 8.0},
                            {"Vagas", 2.0},    {"PapirSuly", 80.0}, {"papirx", 700.0}, {"papiry", 1000.0},
                            {"vagottx", 350.0}, {"vagotty", 500.0}, {"meretx", 210.0}, {"merety", 297.0},
                            {"tag_tomlo", 0},  {"kotiv", 0.0},     {"Volumen", 1.0},   {"tag_kepszam", 0.0},
                            {"tekmennyiseg", 0.0}, {"rendelt", 0.0}, {"palya", 0.0}};
    std::unique_ptr<TClientDataSet> munka = Sor({{"kod", 1}, {"pld", 2000}, {"meretx", 210.0}, {"MeretKateg", "A4"},
                                                 {"zupmuv", 1.5}});
    std::unique_ptr<TClientDataSet> tag;
    // Declared after munka and tag, so it is destroyed before the datasets it points to.
    TKalkMotor motor;
};

TEST_F(KalkMotorTag, QuantityByKindAndWriteBack)
{
    // Cost type -1 has no row in the cost type cache, so no band, paper size price or minimum
    // interferes with the quantity of the kind.
    auto k = Ktgk({KtgSor(-1, 1, 1, 2), KtgSor(-1, 2, 1, 1), KtgSor(-1, 4, 2, 10, 0), KtgSor(-1, 6, 1, 1),
                   KtgSor(-1, 9, 1, 100), KtgSor(-1, 22, 1, 5), KtgSor(-1, 99, 1, 5), KtgSor(-1, 19, 1, 1)});
    Ar(k.get());
    EXPECT_TRUE(k->Eof());
    struct Eset { int sor; double menny; double total; double perdb; };
    const Eset esetek[] = {
        {1, 1000, 2000, 1},     // sheets
        {2, 2000, 2000, 1},     // copies: 1000 sheets x 8 / 4 pages
        {3, 16, 160, 1},        // plates, PerDb 0 written back as 1
        {4, 500, 500, 1},       // raw sheets: 1000 / 2 cuts
        {5, 28, 2800, 1},       // raw kg: 0.08 x 0.7 x 1.0 x 500
        {6, 0, 0, 1},           // coldfoil m2
        {7, 0, 0, 1},           // a kind outside 1 to 37
        {8, 175, 175, 1},       // sheet m2: 1000 x 0.35 x 0.5
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sor);
        EXPECT_DOUBLE_EQ(Mezo(k.get(), e.sor, "Mennyiseg"), e.menny);
        EXPECT_DOUBLE_EQ(Mezo(k.get(), e.sor, "Total"), e.total);
        EXPECT_DOUBLE_EQ(Mezo(k.get(), e.sor, "PerDb"), e.perdb);
    }
    // All rows have Muvelet 1 and so add to this sum; the two rows with quantity 0 add nothing.
    EXPECT_DOUBLE_EQ(motor.MElokeszit, 2000 + 2000 + 160 + 500 + 2800 + 175);
}

TEST_F(KalkMotorTag, PricesMinimumsAndRounding)
{
    // Kind 22 works out to 0 on this part, so a total of 7 x 3 = 21 can only come from the fixed
    // quantity.
    auto fix = KtgSor(-1, 22, 1, 3);
    fix[2] = true;   // Fix
    fix[3] = 7.0;    // Mennyiseg
    auto kulon = KtgSor(-1, 3, 1, 12.5);
    kulon[11] = true;   // kulonar
    auto fixsavos = KtgSor(7, 1, 1, 9);
    fixsavos[9] = true;
    // 1001 pieces at 50 per 1000 are 1.001 units. With kerekites they become 2 units and cost 100;
    // without it 50.05 is rounded to 50.
    auto kerekit = KtgSor(-1, 3, 1001, 50, 1000);
    kerekit[8] = true;
    auto k = Ktgk({fix, kulon, KtgSor(7, 1, 1, 9), fixsavos, KtgSor(8, 3, 1, 0), KtgSor(9, 34, 1, 5),
                   KtgSor(-1, 3, 1, 1234.48), KtgSor(-1, 3, 1, 2.5), KtgSor(-1, 3, 1, 4.5), kerekit,
                   KtgSor(-1, 3, 1001, 50, 1000)});
    Ar(k.get());
    struct Eset { const char* nev; int sor; double ar; double total; };
    // The halves 2.5 and 4.5 tell rounding up from rounding to even, which would give 2 and 4.
    const Eset esetek[] = {
        {"fixed quantity of kind 22", 1, 3, 21},
        {"separately priced piece keeps 12.5", 2, 12.5, 12.5},
        {"banded cost type", 3, 2, 2000},
        {"banded but its own price kept", 4, 9, 9000},
        {"by paper size A4", 5, 12, 12},
        {"minimum price of a zero quantity", 6, 5, 250},
        {"1234.48", 7, 1234.48, 1234},
        {"2.5 goes up", 8, 2.5, 3},
        {"4.5 goes up", 9, 4.5, 5},
        {"rounded price units", 10, 50, 100},
        {"unrounded price units", 11, 50, 50},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_DOUBLE_EQ(Mezo(k.get(), e.sor, "Ar"), e.ar);
        EXPECT_DOUBLE_EQ(Mezo(k.get(), e.sor, "Total"), e.total);
    }
    EXPECT_DOUBLE_EQ(motor.KulonKtg, 12.5);
    // The separately priced row is of kind 3 as well, but its 12.5 goes to KulonKtg and is left
    // out here.
    EXPECT_DOUBLE_EQ(motor.FixMuv, 12 + 1234 + 3 + 5 + 100 + 50);   // kinds 3, 4 and 7 only
}

TEST_F(KalkMotorTag, UnchangedRowsAreNotEdited)
{
    auto k = Ktgk({KtgSor(-1, 1, 1, 2), KtgSor(-1, 3, 1, 7)});
    Ar(k.get());
    int szerkesztes = 0;
    // Attached only after the first run, which has to write quantities and totals. The second run
    // finds them equal and must not open a row for edit.
    k->BeforeEdit.AddListener([&](TDataSet*) { ++szerkesztes; });
    Ar(k.get());
    EXPECT_EQ(szerkesztes, 0);
    // Rows left unedited still count in the sums: 2007 from each of the two runs.
    EXPECT_DOUBLE_EQ(motor.MElokeszit, 2 * (2000 + 7));
}

TEST_F(KalkMotorTag, BindingBaseAndZupPrinting)
{
    auto k = Ktgk({KtgSor(-1, 1, 1, 1)});
    motor.FKoteszetAlap = 0;
    Ar(k.get());
    EXPECT_DOUBLE_EQ(Mezo(k.get(), 1, "Mennyiseg"), 1000);
    // Base 1 adds the binding surcharge to the net sheets, 1000 + 50; base 2 below takes BIv,
    // 1200.
    motor.FKoteszetAlap = 1;
    Ar(k.get());
    EXPECT_DOUBLE_EQ(Mezo(k.get(), 1, "Mennyiseg"), 1050);
    motor.FKoteszetAlap = 2;
    Ar(k.get());
    EXPECT_DOUBLE_EQ(Mezo(k.get(), 1, "Mennyiseg"), 1200);

    TervixCommonTools::Nyomda.kod = 325;
    auto nyomas = KtgSor(-1, 3, 1, 1000);
    // Muvelet 2 sends the row to MNyomas, where the job's zupmuv of 1.5 turns 1000 into 1500.
    nyomas[13] = 2;
    auto p = Ktgk({nyomas});
    const double elotte = motor.MNyomas;
    Ar(p.get());
    EXPECT_DOUBLE_EQ(motor.MNyomas - elotte, 1500);
}

TEST_F(KalkMotorTag, BrokerEditionConvertsTheTotal)
{
    TervixCommonTools::Nyomda.kod = 5084;
    auto sor = KtgSor(-1, 3, 1, 100);
    // The rate of the row multiplies the total only, 100 x 400 = 40000; the price stays in its own
    // currency.
    sor[10] = 400.0;
    auto k = Ktgk({sor});
    Ar(k.get());
    EXPECT_DOUBLE_EQ(Mezo(k.get(), 1, "Ar"), 100);
    EXPECT_DOUBLE_EQ(Mezo(k.get(), 1, "Total"), 40000);
}

// A divisor of 0 that a row's formula needs is the part's error, never an
// infinite quantity.
TEST_F(KalkMotorTag, ZeroDivisorOfAFormulaNamesThePartAndField)
{
    auto k = Ktgk({KtgSor(-1, 6, 1, 1)});
    try {
        Ar(k.get(), {{"Vagas", 0.0}});
        FAIL() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A(z) 31. tag hibás: Vagas = 0 (0-nál nagyobb érték kell)"));
    }
    auto pages = Ktgk({KtgSor(-1, 10, 1, 1)});
    EXPECT_THROW(Ar(pages.get(), {{"Oldal", 0}}), EKalkHiba);
    // Kind 8 accepts a part with 0 pages and gives quantity 0, unlike kind 10 above, whose formula
    // cannot do without them.
    auto guarded = Ktgk({KtgSor(-1, 8, 1, 1)});
    Ar(guarded.get(), {{"Oldal", 0}});
    EXPECT_DOUBLE_EQ(Mezo(guarded.get(), 1, "Mennyiseg"), 0);
    // The binding ratio divides by the net sheets.
    motor.FKoteszetAlap = 1;
    auto ratio = Ktgk({KtgSor(-1, 2, 1, 1)});
    EXPECT_THROW(Ar(ratio.get(), {{"NIv", 0.0}, {"techkod", 40}}), EKalkHiba);
}

TEST_F(KalkMotorTag, SpoilageSurchargeOverCostRows)
{
    auto teljes = KtgSor(5, 1, 1, 0);
    teljes[19] = QStringLiteral("Hajtogatás");
    auto beig = KtgSor(5, 3, 1, 0);
    beig[19] = QStringLiteral("Vágás");
    // Cost type 6 has no surcharge row, so it adds neither a percentage nor a log line. The two
    // rows of type 5 add 3 % each at 1500 sheets.
    auto k = Ktgk({teljes, KtgSor(6, 3, 1, 0), beig});
    GyekDataModule::TechnologiaKapcsolok.Set(1, true);
    // Starting at -1 shows whether each output was really written.
    double beigiv = -1, hozzalek = -1, teljesIv = -1;
    motor.GetKtgHozzalek(beigiv, hozzalek, k.get(), 1500, teljesIv, true);
    EXPECT_DOUBLE_EQ(hozzalek, 6);
    EXPECT_DOUBLE_EQ(teljesIv, 100);
    // The minimum of 100 sheets goes to teljesIv for the row of kind 1 and to beigiv for the row
    // of kind 3.
    EXPECT_DOUBLE_EQ(beigiv, 100);
    EXPECT_DOUBLE_EQ(motor.KTablaHozzalek, 6);
    EXPECT_EQ(motor.HozzalekLista, QStringList({"\tHajtogatás: 3%,  Beig. teljes ív: 100", "\tKeménytáblához is",
                                                "\tVágás: 3%,  Beig. ív: 100", "\tKeménytáblához is"}));
    EXPECT_TRUE(k->Eof());
    motor.HozzalekLista.clear();
    // With false as the last argument the hard cover is left alone: KTablaHozzalek keeps the 6 of
    // the first call and its two log lines are missing.
    motor.GetKtgHozzalek(beigiv, hozzalek, k.get(), 500, teljesIv, false);
    EXPECT_DOUBLE_EQ(hozzalek, 4);
    EXPECT_DOUBLE_EQ(motor.KTablaHozzalek, 6);
    EXPECT_EQ(motor.HozzalekLista.size(), 2);
}

const TMezok kotesTag = {{"kod", 32}, {"FixZu", false}, {"csaktagzu", false}, {"KHozalek", 0}, {"maxoldal", 4},
                         {"oldal", 1}, {"Dupla", false}, {"db", 1}, {"fixpld", false},
                         {"NIv", 1000.0}, {"beighoz", 0}, {"techkod", 1}, {"PlusHoz", 0.0}, {"PHozIv", false}};

class KalkMotorKotes : public ::testing::Test {
protected:
    // Runs the binding surcharge on a changed copy of kotesTag. The results are written into the
    // part row, so it is in edit during the call and posted before V reads it.
    void Szamol(const TMezok& Mas, double TeljesIv, double Pld, double Hozzalek)
    {
        tag = Sor(Valtozat(kotesTag, Mas));
        motor.Tag = tag.get();
        tag->Edit();
        motor.SetTagKHozzalek(TeljesIv, Pld, Hozzalek);
        tag->Post();
    }
    double V(const char* Nev) { return tag->FieldByName(QLatin1String(Nev))->AsFloat(); }
    std::unique_ptr<TClientDataSet> tag;
    TKalkMotor motor;
};

TEST_F(KalkMotorKotes, PartOnlyAndJobLevelBranches)
{
    Szamol({{"csaktagzu", true}}, 10, 50, 2);
    // 12.5 is 50 copies x 1 page / 4 pages per sheet, and 20 is 2 % of 1000 sheets. Only the
    // make-ready share, 23, goes to beighoz.
    EXPECT_DOUBLE_EQ(V("KHozalek"), 43);   // up(12.5 + 10) + 20
    EXPECT_DOUBLE_EQ(V("beighoz"), 23);
    EXPECT_TRUE(motor.HozzalekLista.isEmpty());

    // Without csaktagzu the job's copies, whole sheets and percentage are added to those of the
    // part: 100 + 50, 5 + 10 and 1 + 2.
    motor.MunkaBeigPld = 100;
    motor.MunkaBeigTeljesIv = 5;
    motor.MunkaHozzalek = 1;
    Szamol({{"maxoldal", 0}}, 10, 50, 2);
    // No pages per sheet are counted as one, and not written back.
    EXPECT_DOUBLE_EQ(V("maxoldal"), 0);
    // v = 1, n = 1: up(150 + 15) + up(1000 x 3 / 100)
    EXPECT_DOUBLE_EQ(V("KHozalek"), 165 + 30);
    EXPECT_EQ(motor.HozzalekLista,
              QStringList({"(100 termékpld X 1 + 50 tagpld ) X 1 + 5 munkateljesív + 10 tagteljesív",
                           "Kötészet beigazítás: 165", "(1 termék% + 2 tag%) X 1000", "Kötészet gyártás: 30",
                           "Kötészet összesen: 195", ""}));
}

TEST_F(KalkMotorKotes, ExtraSurchargeAndFixedSpoilage)
{
    Szamol({{"csaktagzu", true}, {"NIv", 1001.0}, {"PlusHoz", 5.0}}, 0, 0, 0);
    // 5 % of 1001 sheets is 50.05, rounded up to 51.
    EXPECT_DOUBLE_EQ(V("KHozalek"), 51);
    EXPECT_EQ(motor.HozzalekLista, QStringList({"Plusz kötészet %ban: 5, 51 ív"}));
    // PHozIv makes PlusHoz a number of sheets instead of a percentage, and the 7 sheets then count
    // as make-ready too.
    Szamol({{"csaktagzu", true}, {"PlusHoz", 7.0}, {"PHozIv", true}}, 0, 0, 0);
    EXPECT_DOUBLE_EQ(V("KHozalek"), 7);
    EXPECT_DOUBLE_EQ(V("beighoz"), 7);
    // For techkod 40 the extra surcharge is not applied.
    Szamol({{"csaktagzu", true}, {"PlusHoz", 7.0}, {"techkod", 40}}, 0, 0, 0);
    EXPECT_DOUBLE_EQ(V("KHozalek"), 0);
    motor.HozzalekLista.clear();
    // With FixZu the entered 12 stays, whatever the arguments and PlusHoz say; beighoz ends at 0
    // and nothing is logged.
    Szamol({{"FixZu", true}, {"KHozalek", 12}, {"PlusHoz", 7.0}}, 10, 50, 2);
    EXPECT_DOUBLE_EQ(V("KHozalek"), 12);
    EXPECT_DOUBLE_EQ(V("beighoz"), 0);
    EXPECT_TRUE(motor.HozzalekLista.isEmpty());
}

}  // namespace

}  // namespace test_kalkmotortagktg

// The installation profile's families and technology switches.

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace test_nyomdaprofil {

namespace {

// Builds a switch set from the numbers to be turned on. The indexes are not checked, so each has
// to lie inside the array; a negative one would turn into a huge index in the cast.
TTechnologiak Kapcsolok(std::initializer_list<int> Be)
{
    // The empty braces set every switch to false, which is what makes the unlisted ones reliably
    // off.
    TTechnologiak t {};
    for (int n : Be)
        t[static_cast<std::size_t>(n)] = true;
    return t;
}

// A member and the codes it answers true for.
struct TEset {
    const char* nev;
    // Only members without arguments that return bool fit here. Members with a number as argument
    // or result, such as Technologia or SzallitoKiallitoBeallitas, need tests of their own.
    bool (TNyomdaProfil::*pred)() const;
    // An initializer list does not own its elements. They live as long as the case array declared
    // with them, so a TEset must not be copied to a place that outlives that array.
    std::initializer_list<int> igen;
};

// Each member answers true at exactly its codes among the probes.
void PontosanEzekre(std::span<const TEset> Esetek, std::span<const int> Kodok)
{
    // Checks both directions: a listed code that answers false fails, and so does an unlisted
    // probe that answers true. A code is looked at only if it is among the probes, so a code added
    // to a row belongs in the probe list too.
    for (const TEset& c : Esetek) {
        SCOPED_TRACE(c.nev);
        for (int kod : Kodok) {
            SCOPED_TRACE(kod);
            const bool vart = std::find(c.igen.begin(), c.igen.end(), kod) != c.igen.end();
            // A new profile is built for each pair, without any switches, so the answer can depend
            // on nothing but the code.
            EXPECT_EQ((TNyomdaProfil(kod, {}).*c.pred)(), vart);
        }
    }
}

}  // namespace

TEST(NyomdaProfil, FamiliesByCode)
{
    // One column for each family. The four are checked together for each code, so a code that
    // slipped into a second family would show up.
    struct Case { int kod; bool c1, c488, c251, csomagolo; };
    // A family is a list of codes and not a digit pattern: 1, 111 and 1111 belong together but 11
    // does not, and 10488 belongs to 488 but 4880 does not. In the same way 10251 and 10252 are in
    // the 251 family while 10253 is outside it.
    const Case cases[] = {
        {1, true, false, false, false},     {111, true, false, false, false},
        {1111, true, false, false, false},  {11, false, false, false, false},
        {488, false, true, false, false},   {489, false, true, false, false},
        {10488, false, true, false, false}, {4880, false, false, false, false},
        {251, false, false, true, false},   {10251, false, false, true, false},
        {10252, false, false, true, false}, {10253, false, false, false, false},
        {5099, false, false, false, true},  {6078, false, false, false, true},
        {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TNyomdaProfil p(c.kod, {});
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(p.Csalad1(), c.c1);
        EXPECT_EQ(p.Csalad488(), c.c488);
        EXPECT_EQ(p.Csalad251(), c.c251);
        EXPECT_EQ(p.Csomagolo(), c.csomagolo);
    }
}

TEST(NyomdaProfil, SingleInstallationsByWhatTheyChange)
{
    // Similar members may differ by a single code. ForgatasSwGeptol includes 133 and UjTagSwGeptol
    // does not; IvesCtpAlvLemez takes both 364 and 10364, while SAPElesRendszer takes 364 only.
    // MunkaKtgListaRejtett joins the seven codes of Csoport5088 with the three of the 488 family.
    // Replacing such a list by a family check would change the answer for some installations.
    const TEset cases[] = {
        {"BoritoPldEllenorzes", &TNyomdaProfil::BoritoPldEllenorzes, {431, 5060}},
        {"JobSpecifikacio", &TNyomdaProfil::JobSpecifikacio, {238, 240}},
        {"IvesAlnyomat", &TNyomdaProfil::IvesAlnyomat, {425}},
        {"GepListaNevSzerint", &TNyomdaProfil::GepListaNevSzerint, {389}},
        {"IvesModositoFestek", &TNyomdaProfil::IvesModositoFestek, {370}},
        {"IvesModositoNyomas", &TNyomdaProfil::IvesModositoNyomas, {402}},
        {"IvesModositoHozalek", &TNyomdaProfil::IvesModositoHozalek, {372, 3730}},
        {"IvesLakkKulon", &TNyomdaProfil::IvesLakkKulon, {372, 3730, 6072}},
        {"IvesCtpAlvLemez", &TNyomdaProfil::IvesCtpAlvLemez, {364, 10364}},
        {"IvesCtpKategoria", &TNyomdaProfil::IvesCtpKategoria, {237}},
        {"IvesAtforditas", &TNyomdaProfil::IvesAtforditas, {237, 373}},
        {"IvesArTipus", &TNyomdaProfil::IvesArTipus, {450, 6042}},
        {"IvesSzitaKtg", &TNyomdaProfil::IvesSzitaKtg, {251, 10251, 10252, 5086}},
        {"SzitaDobozFestek", &TNyomdaProfil::SzitaDobozFestek, {6063}},
        {"IvesSzamolGomb", &TNyomdaProfil::IvesSzamolGomb, {998, 425}},
        {"ForgatasSwGeptol", &TNyomdaProfil::ForgatasSwGeptol, {129, 133, 368, 389, 114, 10114}},
        {"UjTagSwGeptol", &TNyomdaProfil::UjTagSwGeptol, {129, 368, 389, 114, 10114}},
        {"FixPldTagFigyelmeztetes", &TNyomdaProfil::FixPldTagFigyelmeztetes, {373, 998}},
        {"IvesDigitalisUtan", &TNyomdaProfil::IvesDigitalisUtan, {300}},
        {"KivagokesMeret", &TNyomdaProfil::KivagokesMeret, {431, 5060}},
        {"KotesformaSorszamozas", &TNyomdaProfil::KotesformaSorszamozas, {238, 240}},
        {"HeidelbergGepadatok", &TNyomdaProfil::HeidelbergGepadatok, {107}},
        {"HeidiElokeszitesiUtasitas", &TNyomdaProfil::HeidiElokeszitesiUtasitas, {251, 10251, 10252, 1, 111, 1111}},
        {"HeidiExElokeszitesiUtasitas", &TNyomdaProfil::HeidiExElokeszitesiUtasitas,
         {251, 10251, 10252, 1, 111, 1111, 999, 998}},
        {"LDBLeporello", &TNyomdaProfil::LDBLeporello, {449}},
        {"MunkaKtgListaRejtett", &TNyomdaProfil::MunkaKtgListaRejtett,
         {5088, 6048, -998, 7000, 439, 995, 5048, 488, 489, 10488}},
        {"MunkalapIvOszlop", &TNyomdaProfil::MunkalapIvOszlop, {238, 240}},
        {"OntesTechnologia", &TNyomdaProfil::OntesTechnologia, {439}},
        {"Csalad114", &TNyomdaProfil::Csalad114, {114, 10114}},
        {"Csalad238", &TNyomdaProfil::Csalad238, {238, 240}},
        {"Csalad369", &TNyomdaProfil::Csalad369, {369, 5055}},
        {"Csalad431", &TNyomdaProfil::Csalad431, {431, 5060}},
        {"ScreenTechnologia", &TNyomdaProfil::ScreenTechnologia, {141, 449}},
        {"GepSebessegOradij", &TNyomdaProfil::GepSebessegOradij, {372, 3730}},
        {"GepOraNormak", &TNyomdaProfil::GepOraNormak, {6072}},
        {"GepFestekar", &TNyomdaProfil::GepFestekar, {352}},
        {"GepCegValaszto", &TNyomdaProfil::GepCegValaszto, {325}},
        {"GepAlvallalkozoiLemez", &TNyomdaProfil::GepAlvallalkozoiLemez, {364, 10364}},
        {"GepMinimumFtForma", &TNyomdaProfil::GepMinimumFtForma, {368}},
        {"SavosLemezar", &TNyomdaProfil::SavosLemezar, {114, 10114}},
        {"GepFolyamat", &TNyomdaProfil::GepFolyamat, {5074}},
        {"GepCikkszam", &TNyomdaProfil::GepCikkszam, {488, 489, 10488, 7000}},
        {"GepArImport", &TNyomdaProfil::GepArImport, {998, 6022}},
        {"PrepressFestekRacs", &TNyomdaProfil::PrepressFestekRacs, {431, 5060}},
        {"WebshopKulsoPartnerKod", &TNyomdaProfil::WebshopKulsoPartnerKod, {6069}},
        {"FolyamatInditasSzigoru", &TNyomdaProfil::FolyamatInditasSzigoru, {331}},
        {"TovabbKuldHataridoTiltva", &TNyomdaProfil::TovabbKuldHataridoTiltva, {348}},
        {"TovabbKuldHataridoJoggal", &TNyomdaProfil::TovabbKuldHataridoJoggal, {300}},
        {"SAPElesRendszer", &TNyomdaProfil::SAPElesRendszer, {364}},
        {"AnyagleFeluliratImprimalas", &TNyomdaProfil::AnyagleFeluliratImprimalas, {431, 5060}},
        {"DiszpoMasolasMaNapra", &TNyomdaProfil::DiszpoMasolasMaNapra, {431, 5060}},
        {"TaskaLejartSzerzodesCsendes", &TNyomdaProfil::TaskaLejartSzerzodesCsendes, {129}},
        {"TaskaKapcsolattartoJelzes", &TNyomdaProfil::TaskaKapcsolattartoJelzes, {331}},
        {"UtokalkNMSzamlak", &TNyomdaProfil::UtokalkNMSzamlak, {325, 485}},
        {"UtokalkEgyebAr", &TNyomdaProfil::UtokalkEgyebAr, {107}},
        {"TaskaInfoLaptartomany", &TNyomdaProfil::TaskaInfoLaptartomany, {1, 111, 1111, 998}},
        {"TaskaInfoAzonositoLap", &TNyomdaProfil::TaskaInfoAzonositoLap, {114, 10114, 998}},
        {"TaskaInfoDiszpoJoggal", &TNyomdaProfil::TaskaInfoDiszpoJoggal, {129}},
    };
    // Besides listed codes the probes have near misses, such as 1070 for 107, 3720 for 372 and
    // 10300 for 300. They catch a comparison that looks at some of the digits only. Both 998 and
    // -998 are present because the sign matters: they are different installations with different
    // answers.
    const int kodok[] = {0,   1,   107, 141, 238,  239,  240,  300, 373,  431,  439,  449,   488,   489, 995,
                         998, 5048, 5060, 5086, 5088, 6048, 7000, -998, 10488, 10300, 3000, 4490, 6069, 1070,
                         114, 10114, 325, 352, 364, 10364, 368, 372, 3730, 5074, 6022, 6072, 1114, 3720, 1140, 369, 5055, 3690,
                         425, 389, 370, 402, 6072, 237, 450, 6042, 251, 10251, 10252, 129, 133, 4250, 3890, 2370, 4500, 6063, 331, 3310, 111, 1111, 4310, 485, 4850, 1290};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, CostingChecksByCode)
{
    // The three columns are independent checks, and a row sets at most one of them, so a failure
    // points to one member.
    struct Case { int kod; bool egyoldalas, euro5, meret; };
    // The first six codes share one rule although their numbers have nothing in common. 1239 ends
    // like 239 but must not get its size check, and 300 is a code for which none of the three
    // applies.
    const Case cases[] = {
        {325, true, false, false},  {485, true, false, false},  {369, true, false, false},
        {5055, true, false, false}, {379, true, false, false},  {5056, true, false, false},
        {373, false, true, false},  {239, false, false, true},  {1239, false, false, false},
        {300, false, false, false},
    };
    for (const Case& c : cases) {
        const TNyomdaProfil p(c.kod, {});
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(p.EgyoldalasOldalszam(), c.egyoldalas);
        EXPECT_EQ(p.EuroArOtTizedes(), c.euro5);
        EXPECT_EQ(p.TagTermekMeretEllenorzes(), c.meret);
    }
}

TEST(NyomdaProfil, PartnerAddressAndSearchVariantsByCode)
{
    struct Case { int kod; bool import, meret; };
    // Each member has two codes. 5075 follows 5074 directly and 3310 is ten times 331, so both
    // test that the match is exact.
    const Case cases[] = {{5074, true, false}, {998, true, false}, {331, false, true}, {999, false, true},
                          {0, false, false},   {1, false, false},  {5075, false, false}, {3310, false, false}};
    for (const Case& c : cases) {
        const TNyomdaProfil p(c.kod, {});
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(p.CimRendelesImport(), c.import);
        EXPECT_EQ(p.PartnerMeretSzuro(), c.meret);
    }
}

TEST(NyomdaProfil, CostingHeaderAndSheetVariantsByCode)
{
    // KalkArfolyam has the longest list and takes in whole families, among them 251 with 10251 and
    // 10252, and 431 with 5060. KalkLapNorma includes 999 but not 998, while KalkLapKiosszes does
    // the reverse, so the two neighbours can't be treated as one.
    const TEset cases[] = {
        {"KalkKategoria", &TNyomdaProfil::KalkKategoria, {325, 485}},
        {"KalkArfolyam", &TNyomdaProfil::KalkArfolyam,
         {390, 370, 485, 375, 142, 325, 439, 429, 427, 10427, 251, 10251, 10252, 431, 5060, 372, 3730, 114, 10114,
          5099, 6078}},
        {"KalkJutalek", &TNyomdaProfil::KalkJutalek, {396}},
        {"KalkCsoportEngedmeny", &TNyomdaProfil::KalkCsoportEngedmeny, {431, 5060}},
        {"KalkLapNorma", &TNyomdaProfil::KalkLapNorma, {427, 10427, 431, 5060, 999}},
        {"KalkLapKalkulaltAr", &TNyomdaProfil::KalkLapKalkulaltAr, {107, 369, 5055, 379, 5056}},
        {"KalkLapKiosszes", &TNyomdaProfil::KalkLapKiosszes, {998, 5090}},
        {"KalkLapCsoportCegek", &TNyomdaProfil::KalkLapCsoportCegek, {325}},
    };
    // Each code of the rows above appears here. 0, 1 and 1111 are in none of the rows and must
    // answer false throughout, as must 3960 and 4310, which are ten times a listed code.
    const int kodok[] = {0,    1,   107,  114,   142,  251, 325,  369,  370,   372,   375,  379,   390,  396,
                         427,  429, 431,  439,   485,  998, 999,  3730, 5055,  5056,  5060, 5090,  5099, 6078,
                         10114, 10251, 10252, 10427, 4310, 3960, 1111};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, SwitchesOutsideTheArrayAreOff)
{
    // Turns on the first switch, one in the middle and the last one, so that both ends of the
    // array are covered.
    const TNyomdaProfil p(300, Kapcsolok({0, 22, 103}));
    EXPECT_TRUE(p.Technologia(0));
    EXPECT_TRUE(p.Technologia(22));
    EXPECT_TRUE(p.Technologia(103));
    // Inside the array but not turned on, right next to 22, so a shift by one in the index would
    // show.
    EXPECT_FALSE(p.Technologia(21));
    // -1 and 104 are the first indexes outside at either end. The answer has to be false, without
    // reading beyond the array, so callers need not check the number first.
    EXPECT_FALSE(p.Technologia(-1));
    EXPECT_FALSE(p.Technologia(104));
}

TEST(NyomdaProfil, TheCurrentProfileFollowsTheProgramWideRecord)
{
    // Both sources are global: the code is in the Nyomda record and the switches are in a separate
    // variable. The current profile has to be put together from the two.
    TervixCommonTools::Nyomda.kod = 10488;
    Technologiak = Kapcsolok({7});
    // Taken while the test values are in place. The globals are cleared right after it, so the
    // checks below pass only if the profile has made its own copy.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Putting the globals back before the checks also means that a failing expectation can't leave
    // the test values behind for other tests.
    TervixCommonTools::Nyomda = TervixCommonTools::TNyomda();
    Technologiak = {};
    EXPECT_EQ(p.Kod(), 10488);
    EXPECT_TRUE(p.Csalad488());
    EXPECT_TRUE(p.Technologia(7));
    // A profile asked for now sees the cleared switches, so the answer is built anew at each call
    // and not kept from the first one.
    EXPECT_FALSE(TNyomdaProfil::Aktualis().Technologia(7));
}

TEST(NyomdaProfil, The5088GroupByCode)
{
    struct Case { int kod; bool csoport; };
    // 998 is outside the group and -998 inside it, so the sign must not be dropped. 488 is outside
    // as well, although MunkaKtgListaRejtett gives the same answer for it as for the group, and
    // 5089 is the direct neighbour of 5088.
    const Case cases[] = {{5088, true}, {6048, true}, {-998, true}, {7000, true}, {439, true}, {995, true},
                          {5048, true}, {998, false}, {5089, false}, {0, false}, {488, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(TNyomdaProfil(c.kod, {}).Csoport5088(), c.csoport);
    }
}

TEST(NyomdaProfil, SingleSidedSheetCountsAndPalletCountsByPartType)
{
    struct Case { int kod; bool c325485, n237; };
    // Csalad325485 is wider than its name: it also covers 369, 5055, 379 and 5056, the same six
    // codes that EgyoldalasOldalszam accepts. 237 has no counterpart with 10000 added, so 10237
    // must be refused, unlike 10488 or 10251 in their families.
    const Case cases[] = {
        {325, true, false},  {485, true, false},  {369, true, false},  {5055, true, false},
        {379, true, false},  {5056, true, false}, {431, false, false}, {5060, false, false},
        {237, false, true},  {10237, false, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        const TNyomdaProfil p(c.kod, {});
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(p.Csalad325485(), c.c325485);
        EXPECT_EQ(p.Nyomda237(), c.n237);
    }
}

TEST(NyomdaProfil, SheetPaperVariantsByCode)
{
    // Several rows differ only in how much of a group they take. NAVCikktorzs has 369 and 5055,
    // PlotterEgyOldal adds 379 and 5056, and TablaNyomasKategoria goes on with 325, 485 and four
    // more codes. PapirCikkszam joins 238 and 240 with the 488 family, but 239, which lies between
    // the first two, stays out.
    const TEset cases[] = {
        {"JDEPapirtorzs", &TNyomdaProfil::JDEPapirtorzs, {238, 240}},
        {"EuroAnyagar", &TNyomdaProfil::EuroAnyagar, {325, 485}},
        {"PapirArEgyseg", &TNyomdaProfil::PapirArEgyseg, {450, 6042, 5099, 6078}},
        {"PapirModositok", &TNyomdaProfil::PapirModositok, {372, 3730}},
        {"PapirCikkszam", &TNyomdaProfil::PapirCikkszam, {238, 240, 488, 489, 10488}},
        {"KorulvagasNegytol", &TNyomdaProfil::KorulvagasNegytol, {368}},
        {"GepNelkulTeljesValaszto", &TNyomdaProfil::GepNelkulTeljesValaszto, {6042}},
        {"PapirAnyagtipus", &TNyomdaProfil::PapirAnyagtipus, {325}},
        {"NAVCikktorzs", &TNyomdaProfil::NAVCikktorzs, {369, 5055}},
        {"TablaNyomasKategoria", &TNyomdaProfil::TablaNyomasKategoria,
         {325, 485, 369, 5055, 379, 5056, 5077, 6002, 5099, 6078}},
        {"PlotterEgyOldal", &TNyomdaProfil::PlotterEgyOldal, {369, 5055, 379, 5056}},
        {"PlotterKetKiloves", &TNyomdaProfil::PlotterKetKiloves, {331}},
        {"TekercsPapirCsomagolassal", &TNyomdaProfil::TekercsPapirCsomagolassal, {370}},
        {"TekercsPapirArForintban", &TNyomdaProfil::TekercsPapirArForintban, {390}},
        {"FlexoOfszetLemez", &TNyomdaProfil::FlexoOfszetLemez, {5088}},
        {"TekercsAnyagArKg", &TNyomdaProfil::TekercsAnyagArKg, {6039}},
        {"PlotterAnyagDigitalis", &TNyomdaProfil::PlotterAnyagDigitalis, {369, 5055}},
        {"TekercsKeszletCikkValtoval", &TNyomdaProfil::TekercsKeszletCikkValtoval, {369, 5055}},
    };
    // Shared by the table and the loop below. 239, 3720 and 4850 are in no row and stand close to
    // codes that are.
    const int kodok[] = {0, 238, 239, 240, 325, 368, 369, 372, 450, 485, 488, 489, 3730, 5055, 5099, 6042, 6078,
                         10488, 3720, 4850, 379, 5056, 5077, 6002, 331, 370, 390, 5088, 6039};
    PontosanEzekre(cases, kodok);
    // Roll materials are priced per m2 everywhere but in four installations.
    for (int kod : kodok) {
        SCOPED_TRACE(kod);
        // PontosanEzekre lists the codes that answer true, which here would be almost the whole
        // probe list, so the exceptions are named instead. 369 and 5055 are not among them, though
        // other members treat them like 379 and 5056.
        const bool kivetel = kod == 379 || kod == 5056 || kod == 325 || kod == 485;
        EXPECT_EQ(TNyomdaProfil(kod, {}).TekercsAnyagArM2(), !kivetel);
    }
}

TEST(NyomdaProfil, RollMaterialVariantsByCode)
{
    // The pairs are not built alike. 10427 is 427 plus 10000, while 5060 goes with 431 without any
    // such relation, so the second code can't be computed from the first.
    const TEset cases[] = {
        {"Csalad427", &TNyomdaProfil::Csalad427, {427, 10427}},
        {"TekercsPapirCsoportNevvel", &TNyomdaProfil::TekercsPapirCsoportNevvel, {431, 5060}},
        {"FlxAnyagForintban", &TNyomdaProfil::FlxAnyagForintban, {107}},
        {"FlxKategoriaKeresoMindig", &TNyomdaProfil::FlxKategoriaKeresoMindig, {429}},
    };
    // 4270 is ten times 427 and must be refused, while 10427 must be accepted. 238, 240, 368 and
    // 488 matter to other members but to none of these.
    const int kodok[] = {0, 1, 107, 238, 240, 368, 427, 429, 431, 488, 4270, 5060, 10427};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, FlexoGeometryVariantsByCode)
{
    // These members go by single codes and not by group: FlexoSzerszamMeretCsere and
    // FlexoHibridSzinek want 5088 alone. Two of them also accept 998, one together with 5048 and
    // the other together with 5088.
    const TEset cases[] = {
        {"FlexoKifuto", &TNyomdaProfil::FlexoKifuto, {5048}},
        {"FlexoFeherFestek", &TNyomdaProfil::FlexoFeherFestek, {998, 5048}},
        {"FlexoLaminalasNelkul", &TNyomdaProfil::FlexoLaminalasNelkul, {107}},
        {"FlexoHengerMinimumGap", &TNyomdaProfil::FlexoHengerMinimumGap, {998, 5088}},
        {"FlexoSzerszamMeretCsere", &TNyomdaProfil::FlexoSzerszamMeretCsere, {5088}},
        {"FlexoHibridSzinek", &TNyomdaProfil::FlexoHibridSzinek, {5088}},
        {"FlexoDigitFestek", &TNyomdaProfil::FlexoDigitFestek, {107}},
    };
    // 6048 and -998 belong to the 5088 group but must answer false in each row here, which would
    // reveal a Csoport5088 check used by mistake. 9980, 10998 and 1107 contain the digits of
    // listed codes, and 5049 is next to 5048.
    const int kodok[] = {0, 107, 998, 5048, 5088, 6048, -998, 9980, 5049, 10998, 1107};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, FlatPartEditorVariantsByCode)
{
    // The three sheet size and page parity members look alike but differ. PlotterUjIvmeret takes
    // 325 and 485, OldalParossagNelkul adds 369 and 5055, and ScreenOldalParossagNelkul takes
    // those two with 325 but leaves out 485.
    const TEset cases[] = {
        {"TablaBed", &TNyomdaProfil::TablaBed, {325}},
        {"DigitFeher", &TNyomdaProfil::DigitFeher, {450}},
        {"DigitLakk", &TNyomdaProfil::DigitLakk, {998, 6065}},
        {"PlotterSzinek", &TNyomdaProfil::PlotterSzinek, {373}},
        {"FestekBeforgatva", &TNyomdaProfil::FestekBeforgatva, {5086}},
        {"PlotterTekercsAnyag", &TNyomdaProfil::PlotterTekercsAnyag, {369, 5055, 379, 5056}},
        {"PlotterUjIvmeret", &TNyomdaProfil::PlotterUjIvmeret, {325, 485}},
        {"OldalParossagNelkul", &TNyomdaProfil::OldalParossagNelkul, {325, 485, 369, 5055}},
        {"ScreenOldalParossagNelkul", &TNyomdaProfil::ScreenOldalParossagNelkul, {325, 369, 5055}},
        {"SzitaArTipus", &TNyomdaProfil::SzitaArTipus, {450}},
    };
    // The 251 family, 6063, 488 and 5099 are here as outsiders: they change other parts of the
    // program but none of these rows. 250 is the neighbour of 251.
    const int kodok[] = {0, 325, 450, 998, 6065, 373, 251, 10251, 10252, 5086, 6063, 250, 5099, 488, 485, 369, 5055,
                         379, 5056};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, RollFedEditorVariantsByCode)
{
    // TekercsesPapirArFtKg joins two families, 1 with 111 and 1111, and 427 with 10427. The other
    // two members belong to the 431 family and share its codes.
    const TEset cases[] = {
        {"TekercsesUjTagNegySzin", &TNyomdaProfil::TekercsesUjTagNegySzin, {431, 5060}},
        {"TekercsesMontirvazlatEllenorzesNelkul", &TNyomdaProfil::TekercsesMontirvazlatEllenorzesNelkul, {431, 5060}},
        {"TekercsesPapirArFtKg", &TNyomdaProfil::TekercsesPapirArFtKg, {1, 111, 1111, 427, 10427}},
    };
    // 11 and 11111 look like members of the first family but are not, so they test that the code
    // is compared with a list and not by its digits. 4270 and 4310 do the same for 427 and 431.
    const int kodok[] = {0, 1, 11, 111, 1111, 11111, 427, 4270, 10427, 431, 5060, 4310, 390, 100};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, AutomaticCostingAndNetworkRequestVariantsByCode)
{
    // Each row has a single code. 998 serves two members that have nothing else in common, while
    // its neighbour 999 turns on the demo variant only.
    const TEset cases[] = {
        {"AutokalkLevelenNev", &TNyomdaProfil::AutokalkLevelenNev, {331}},
        {"AutokalkOldalarLathato", &TNyomdaProfil::AutokalkOldalarLathato, {998}},
        {"AutokalkDemo", &TNyomdaProfil::AutokalkDemo, {999}},
        {"TvxConEgyszeruJelzes", &TNyomdaProfil::TvxConEgyszeruJelzes, {998}},
    };
    // For the three codes in use the list also has ten times their value: 3310, 9980 and 9990.
    // -998 makes sure that the negative installation does not inherit the answers of 998.
    const int kodok[] = {0, 1, 331, 3310, 998, -998, 9980, 999, 9990, 5088};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, JobAndQuoteListVariantsByCode)
{
    // Members for a family list both codes, such as 364 with 10364 or 114 with 10114.
    // KalkTipusLegparnas accepts only 5099, although Csomagolo treats 5099 and 6078 alike.
    const TEset cases[] = {
        {"LekerRendelesiSzamCikkszammal", &TNyomdaProfil::LekerRendelesiSzamCikkszammal, {107}},
        {"LekerRaktariSzam", &TNyomdaProfil::LekerRaktariSzam, {237}},
        {"LekerSzallitasElkeszul", &TNyomdaProfil::LekerSzallitasElkeszul, {325}},
        {"LekerIktatoSzam", &TNyomdaProfil::LekerIktatoSzam, {364, 10364}},
        {"LekerKategoriaFedezet", &TNyomdaProfil::LekerKategoriaFedezet, {107}},
        {"LekerLemezSzurok", &TNyomdaProfil::LekerLemezSzurok, {114, 10114}},
        {"LekerSzinOszlopok", &TNyomdaProfil::LekerSzinOszlopok, {427, 10427}},
        {"KalkTipusNyomasNelkul", &TNyomdaProfil::KalkTipusNyomasNelkul, {439}},
        {"KalkTipusLegparnas", &TNyomdaProfil::KalkTipusLegparnas, {5099}},
    };
    // 6078 is here for the sake of KalkTipusLegparnas, which would accept it if it used the family
    // check. 1070 does the same for the two members that belong to 107.
    const int kodok[] = {0, 1, 107, 1070, 237, 325, 364, 10364, 114, 10114, 427, 10427, 439, 5099, 6078, 999};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, QuoteEditorVariantsByCode)
{
    // OsszesitoM2Sor is the six codes of Csalad325485 with 450 and 6067 added. AjanlatAtadasUzenet
    // is Csalad366 with 6011 added, so neither can be replaced by the family member alone.
    const TEset cases[] = {
        {"AjanlatKategoriaValasztas", &TNyomdaProfil::AjanlatKategoriaValasztas, {107, 369, 5055, 379, 5056}},
        {"AjanlatKalkVarazslo", &TNyomdaProfil::AjanlatKalkVarazslo, {999}},
        {"AjanlatTermekSuly", &TNyomdaProfil::AjanlatTermekSuly, {998, 133}},
        {"AjanlatTabStopok", &TNyomdaProfil::AjanlatTabStopok, {133}},
        {"AjanlatMasCegJog", &TNyomdaProfil::AjanlatMasCegJog, {397, 431, 5060}},
        {"AjanlatArErvenyesseg", &TNyomdaProfil::AjanlatArErvenyesseg, {5099}},
        {"AjanlatKategoriaKotelezo", &TNyomdaProfil::AjanlatKategoriaKotelezo, {331}},
        {"AjanlatKapcsolattartoNev", &TNyomdaProfil::AjanlatKapcsolattartoNev, {331}},
        {"AjanlatAtadasUzenet", &TNyomdaProfil::AjanlatAtadasUzenet, {366, 6003, 6023, 6011}},
        {"AjanlatFontAdatKuldes", &TNyomdaProfil::AjanlatFontAdatKuldes, {998, 5090, 114, 10114}},
        {"AjanlatMasolasKategoria", &TNyomdaProfil::AjanlatMasolasKategoria, {325}},
        {"OsszesitoM2Sor", &TNyomdaProfil::OsszesitoM2Sor, {325, 485, 450, 6067, 369, 5055, 379, 5056}},
        {"DarabEgysegDb", &TNyomdaProfil::DarabEgysegDb, {439}},
    };
    // 396 stands directly before 397, which AjanlatMasCegJog accepts, and 6078 goes with 5099
    // elsewhere but not in AjanlatArErvenyesseg. Both have to answer false in all rows here.
    const int kodok[] = {0,   1,   107,  114,  133,  325,  331,  366,  369,  379,  396,   397,  431,  439,
                         450, 485, 998,  999,  5055, 5056, 5060, 5090, 5099, 6003, 6011,  6023, 6067, 6078,
                         10114, 3660, 4310, 1070};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, QuoteAndJobBagFromQuoteVariantsByCode)
{
    // The first and last rows overlap on purpose: both accept 5099, but only Csomagolo accepts
    // 6078. TaskaVerzioNyitva is the first family plus 368.
    const TEset cases[] = {
        {"AjanlatArErvenyesseg", &TNyomdaProfil::AjanlatArErvenyesseg, {5099}},
        {"TaskaVerzioNyitva", &TNyomdaProfil::TaskaVerzioNyitva, {1, 111, 1111, 368}},
        {"Csomagolo", &TNyomdaProfil::Csomagolo, {5099, 6078}},
    };
    // 11, 3680 and 50990 resemble listed codes, while 251 and 300 are real codes of other members.
    // All five must get false from the three rows.
    const int kodok[] = {0, 1, 11, 111, 1111, 368, 3680, 5099, 6078, 50990, 251, 300};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, OfferLetterHtmlVariantsByCode)
{
    // Two rows share the first family and differ in one added code, 133 or 389. LevelTagAnyagCimke
    // is the 5088 group plus 331, and so includes -998.
    const TEset cases[] = {
        {"LevelSpacerNelkul", &TNyomdaProfil::LevelSpacerNelkul, {133, 1, 111, 1111}},
        {"LevelArajanlatFejlecLablec", &TNyomdaProfil::LevelArajanlatFejlecLablec, {102}},
        {"LevelTargyKeltSor", &TNyomdaProfil::LevelTargyKeltSor, {366, 6003, 6023}},
        {"LevelIktatoszamNelkul", &TNyomdaProfil::LevelIktatoszamNelkul, {389, 1, 111, 1111}},
        {"LevelTagAnyagCimke", &TNyomdaProfil::LevelTagAnyagCimke,
         {5088, 6048, -998, 7000, 439, 995, 5048, 331}},
    };
    // 6011 is accepted by AjanlatAtadasUzenet together with 366, 6003 and 6023, but not by
    // LevelTargyKeltSor, so it separates the two lists. 998 has to be refused where -998 is
    // accepted, and 1020 and 10102 test the single code 102.
    const int kodok[] = {0,    1,    11,   102,  111,  133,  331,  366,  389,  439,  995,  998,  1111, 1020,
                         3310, 5048, 5088, 6003, 6011, 6023, 6048, 7000, -998, 3660, 10102};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, JobBagEditorVariantsByCode)
{
    // Some rows are a family with one more code: TaskaGS1Csomagcimke is Csalad372 plus 999, and
    // TaskaWebesMegrendeles is the pair of TaskaZUPFeladas plus 426. TaskaQELT is narrower than a
    // family, as it accepts 364 but not 10364. TaskaMasCegJog uses the same three codes as
    // AjanlatMasCegJog, which keeps the right for quotes and job bags together.
    const TEset cases[] = {
        {"Csalad366", &TNyomdaProfil::Csalad366, {366, 6003, 6023}},
        {"Csalad372", &TNyomdaProfil::Csalad372, {372, 3730}},
        {"TaskaArchivTipus", &TNyomdaProfil::TaskaArchivTipus, {998, 142}},
        {"TaskaGS1Csomagcimke", &TNyomdaProfil::TaskaGS1Csomagcimke, {999, 372, 3730}},
        {"TaskaKtgSzla", &TNyomdaProfil::TaskaKtgSzla, {370}},
        {"TaskaKotelezoSzinezes", &TNyomdaProfil::TaskaKotelezoSzinezes, {998, 102}},
        {"TaskaHACCP", &TNyomdaProfil::TaskaHACCP, {998, 7000, 995, 102, 375}},
        {"TaskaFSCGepindulasNelkul", &TNyomdaProfil::TaskaFSCGepindulasNelkul, {5099}},
        {"TaskaSajatLezaras", &TNyomdaProfil::TaskaSajatLezaras, {107}},
        {"TaskaMasCegJog", &TNyomdaProfil::TaskaMasCegJog, {397, 431, 5060}},
        {"TaskaJogNelkul", &TNyomdaProfil::TaskaJogNelkul, {300}},
        {"TaskaZUPFeladas", &TNyomdaProfil::TaskaZUPFeladas, {325, 485}},
        {"TaskaWebesMegrendeles", &TNyomdaProfil::TaskaWebesMegrendeles, {325, 485, 426}},
        {"TaskaWambrelAdatok", &TNyomdaProfil::TaskaWambrelAdatok, {142}},
        {"TaskaBorvinta", &TNyomdaProfil::TaskaBorvinta, {5074}},
        {"TaskaQELT", &TNyomdaProfil::TaskaQELT, {364}},
        {"FolyamatHataridoKorrekcio", &TNyomdaProfil::FolyamatHataridoKorrekcio, {348}},
        {"TaskaAblakAzonositoFigyeles", &TNyomdaProfil::TaskaAblakAzonositoFigyeles, {402}},
        {"HeidiAutoFeladasNelkul", &TNyomdaProfil::HeidiAutoFeladasNelkul, {998, 114, 10114}},
    };
    // 10364 is here to be refused by TaskaQELT. 369 is in none of the rows, and 3660, 4310, 1070
    // and 3250 are ten times a listed code.
    const int kodok[] = {0, 1, 102, 107, 142, 300, 366, 370, 372, 375, 397, 431, 995, 998, 999, 3730, 5060, 5099,
                         6003, 6023, 7000, 3660, 4310, 1070, 325, 485, 369, 426, 5074, 364, 10364, 348, 402,
                         114, 10114, 3250};
    PontosanEzekre(cases, kodok);
}

TEST(NyomdaProfil, MaterialChargeReminderEverywhereButFamilies1And431)
{
    // The rule is the reverse of most others: the answer is true unless the code is in one of two
    // families. A new or unknown installation therefore gets the reminder without being listed.
    for (int kod : {1, 111, 1111, 431, 5060})
        EXPECT_FALSE(TNyomdaProfil(kod, {}).AnyagigenylesDatumEmlekezteto()) << kod;
    // 0 stands for no particular installation and must get the reminder. 11 and 4310 look like
    // members of the excluded families but are not in them.
    for (int kod : {0, 11, 331, 364, 4310, 998})
        EXPECT_TRUE(TNyomdaProfil(kod, {}).AnyagigenylesDatumEmlekezteto()) << kod;
}

TEST(NyomdaProfil, OfferLetterVariantsByCode)
{
    // LevelTerjedelemRejtett is the 5088 group plus 425, while LevelHozottRejtett takes only 439
    // and 425. Codes 373 and 374 are neighbours with different rules, one for the colours and the
    // other for the weight. LevelTagArak and LevelArmatrixTeszt each add 998 to a family.
    const TEset cases[] = {
        {"LevelEmailreNem", &TNyomdaProfil::LevelEmailreNem, {368}},
        {"LevelVerzioLeirassal", &TNyomdaProfil::LevelVerzioLeirassal, {368}},
        {"LevelSzin22Tagkent", &TNyomdaProfil::LevelSzin22Tagkent, {373, 348}},
        {"LevelOldalNelkul", &TNyomdaProfil::LevelOldalNelkul, {389}},
        {"LevelArNelkulCsendes", &TNyomdaProfil::LevelArNelkulCsendes, {995}},
        {"LevelKalkulaltArKiajanlott", &TNyomdaProfil::LevelKalkulaltArKiajanlott, {995, 384}},
        {"LevelHozottRejtett", &TNyomdaProfil::LevelHozottRejtett, {439, 425}},
        {"LevelTerjedelemRejtett", &TNyomdaProfil::LevelTerjedelemRejtett, {5088, 6048, -998, 7000, 439, 995, 5048, 425}},
        {"LevelSulyNelkul", &TNyomdaProfil::LevelSulyNelkul, {374, 10374}},
        {"LevelTagArak", &TNyomdaProfil::LevelTagArak, {5099, 6078, 998}},
        {"LevelArmatrixTeszt", &TNyomdaProfil::LevelArmatrixTeszt, {1, 111, 1111, 998}},
        {"LevelSzotarKerdesNelkul", &TNyomdaProfil::LevelSzotarKerdesNelkul, {379, 5056}},
    };
    // Contains each code of the rows, so no true answer goes unchecked. 999, 11 and 3680 are in
    // none of them. 998 and -998 are both needed, as three rows accept one or the other but not
    // both.
    const int kodok[] = {0,    1,    111,  1111, 11,   348,  368,  373,  374,  379,  384,  389,  425,
                         439,  995,  998,  999,  5048, 5056, 5088, 5099, 6048, 6078, 7000, -998, 10374, 3680};
    PontosanEzekre(cases, kodok);
}

// The variants of dispatch, finished goods, invoicing and the job bag. Each
// member answers for exactly its codes; the probes are those codes, their
// neighbours and a few others.
TEST(NyomdaProfil, DispatchFinishedGoodsInvoicingAndJobBagVariantsByCode)
{
    // Some rows take a single code out of a family on purpose: SzallitoTanusitvanyTipus is for 1
    // only, SzamlaNyomkovetes for 111 but not 1 or 1111, and KeszaruAutoKapcsolasNelkul for 1111
    // only. Others grow step by step: KaruTetelEgyediAr has 424, 10424, 999 and 998, and
    // KaruEgyediArak adds 5012 and 15012. These differences are easily lost when rows are merged.
    const TEset cases[] = {
        {"Csalad424", &TNyomdaProfil::Csalad424, {424, 10424}},
        {"Csoport415", &TNyomdaProfil::Csoport415, {415, 374, 10374}},
        {"Fejleszto", &TNyomdaProfil::Fejleszto, {998}},
        {"TesztTelepites", &TNyomdaProfil::TesztTelepites, {999}},
        {"TesztVagyFejleszto", &TNyomdaProfil::TesztVagyFejleszto, {999, 998}},
        {"TetelGrafikaszam", &TNyomdaProfil::TetelGrafikaszam, {5088}},
        {"SzallitoTanusitvanyTipus", &TNyomdaProfil::SzallitoTanusitvanyTipus, {1}},
        {"SzallitoEgysegar", &TNyomdaProfil::SzallitoEgysegar, {331}},
        {"SzallitoRendszam", &TNyomdaProfil::SzallitoRendszam, {237}},
        {"SzallitoTaskaszamNevben", &TNyomdaProfil::SzallitoTaskaszamNevben, {102}},
        {"SzallitoTekercsek", &TNyomdaProfil::SzallitoTekercsek, {998, 6022}},
        {"SzallitoFizmod", &TNyomdaProfil::SzallitoFizmod, {107, 369, 5055}},
        {"SzallitoNullaRaklapKerdes", &TNyomdaProfil::SzallitoNullaRaklapKerdes, {325}},
        {"SzallitoAllapotKerdesNelkul", &TNyomdaProfil::SzallitoAllapotKerdesNelkul, {389}},
        {"SzallitoJobbMargoNelkul", &TNyomdaProfil::SzallitoJobbMargoNelkul, {371}},
        {"SzallitoRendelesiEgyseg", &TNyomdaProfil::SzallitoRendelesiEgyseg, {102}},
        {"SzallitoPeldanySzamNelkul", &TNyomdaProfil::SzallitoPeldanySzamNelkul, {370}},
        {"SzallitoKiallitoCegadatbol", &TNyomdaProfil::SzallitoKiallitoCegadatbol, {5005}},
        {"SzallitoSulyCikkbol", &TNyomdaProfil::SzallitoSulyCikkbol, {102}},
        {"CMRSorSuly", &TNyomdaProfil::CMRSorSuly, {415, 102, 374, 10374}},
        {"KiseroLapRendszam", &TNyomdaProfil::KiseroLapRendszam, {5012, 15012, 998}},
        {"DiszpoFuvarKotelezo", &TNyomdaProfil::DiszpoFuvarKotelezo, {331}},
        {"DiszpoSzallitasPontosIdo", &TNyomdaProfil::DiszpoSzallitasPontosIdo, {348}},
        {"DiszpoListaLezaras", &TNyomdaProfil::DiszpoListaLezaras, {431, 5060, 998}},
        {"VisszaFuvartipus", &TNyomdaProfil::VisszaFuvartipus, {107, 999}},
        {"RaklapTekercsTablak", &TNyomdaProfil::RaklapTekercsTablak, {390, 999, 986}},
        {"RaklapFyrkCimke", &TNyomdaProfil::RaklapFyrkCimke, {390, 986}},
        {"RaklapTagAdatok", &TNyomdaProfil::RaklapTagAdatok, {368}},
        {"RaklapAktualisKeszlet", &TNyomdaProfil::RaklapAktualisKeszlet, {998, 390, 986}},
        {"KaruEgyediArak", &TNyomdaProfil::KaruEgyediArak, {424, 10424, 5012, 15012, 999, 998}},
        {"KaruTetelEgyediAr", &TNyomdaProfil::KaruTetelEgyediAr, {424, 10424, 999, 998}},
        {"KaruOnkoltsegAr", &TNyomdaProfil::KaruOnkoltsegAr, {415, 374, 10374, 5012, 15012, 999}},
        {"KaruCsomagValtozat", &TNyomdaProfil::KaruCsomagValtozat, {415, 374, 10374, 999}},
        {"SzamlaPartnerFizmod", &TNyomdaProfil::SzamlaPartnerFizmod, {998, 5012, 15012}},
        {"SzamlaTetelKategoria", &TNyomdaProfil::SzamlaTetelKategoria, {107}},
        {"SzamlaTetelCikkszam", &TNyomdaProfil::SzamlaTetelCikkszam, {5074}},
        {"SzamlaTetelSorszam", &TNyomdaProfil::SzamlaTetelSorszam, {331}},
        {"ReszszamlaTipus", &TNyomdaProfil::ReszszamlaTipus, {237}},
        {"KonyveloiFeladasElellenorzes", &TNyomdaProfil::KonyveloiFeladasElellenorzes, {1, 111, 1111, 142}},
        {"SzamlaTetelTaskaszam", &TNyomdaProfil::SzamlaTetelTaskaszam, {1, 111, 1111, 107}},
        {"SaldoSoftFeladas", &TNyomdaProfil::SaldoSoftFeladas, {986, 5012, 15012}},
        {"SzamlaFixKontir", &TNyomdaProfil::SzamlaFixKontir, {5099}},
        {"SzamlaTetelCsakCim", &TNyomdaProfil::SzamlaTetelCsakCim, {5099}},
        {"SzamlaTetelRendszam", &TNyomdaProfil::SzamlaTetelRendszam, {375}},
        {"SzamlaTetelNevTorzsbol", &TNyomdaProfil::SzamlaTetelNevTorzsbol, {998, 5005}},
        {"SzamlaNullaArTetelNelkul", &TNyomdaProfil::SzamlaNullaArTetelNelkul, {107, 431, 5060}},
        {"SzamlaNyomkovetes", &TNyomdaProfil::SzamlaNyomkovetes, {998, 467, 111}},
        {"SzamlaCimEgyszeru", &TNyomdaProfil::SzamlaCimEgyszeru, {373}},
        {"ESzamlaAusztriaiCeg", &TNyomdaProfil::ESzamlaAusztriaiCeg, {325}},
        {"NAVTesztTelepites", &TNyomdaProfil::NAVTesztTelepites, {986}},
        {"NAVVerzio30Alap", &TNyomdaProfil::NAVVerzio30Alap, {1, 111, 1111, 427, 10427, 986}},
        {"EDIHasznalatban", &TNyomdaProfil::EDIHasznalatban, {986, 142, 5099}},
        {"PenztarBizonylatKod", &TNyomdaProfil::PenztarBizonylatKod, {371}},
        {"PenztarKiallitoNelkul", &TNyomdaProfil::PenztarKiallitoNelkul, {300}},
        {"SzamlaListaTermekSzuro", &TNyomdaProfil::SzamlaListaTermekSzuro, {331}},
        {"SzamlaKozpont", &TNyomdaProfil::SzamlaKozpont, {107, 129}},
        {"KimenoKontirAlap", &TNyomdaProfil::KimenoKontirAlap, {107, 373, 208, 999, 369, 5055}},
        {"BejovoKtghelyAlap", &TNyomdaProfil::BejovoKtghelyAlap, {107, 999, 998, 1, 111, 1111, 366, 6003, 6023}},
        {"FscTipusMondat", &TNyomdaProfil::FscTipusMondat, {107}},
        {"FscMondat", &TNyomdaProfil::FscMondat, {142}},
        {"ProofKerdesZaraskor", &TNyomdaProfil::ProofKerdesZaraskor, {331, 998}},
        {"TaskaSzamlaiMegjelenites", &TNyomdaProfil::TaskaSzamlaiMegjelenites, {331}},
        {"SzamlaFizmodJoggal", &TNyomdaProfil::SzamlaFizmodJoggal, {331}},
        {"VtszNevSzerint", &TNyomdaProfil::VtszNevSzerint, {325}},
        {"UjProforma", &TNyomdaProfil::UjProforma, {998, 237, 431, 5060}},
        {"SzamlaKiemeltMezok", &TNyomdaProfil::SzamlaKiemeltMezok, {998, 102}},
        {"KulcsSoftFeladas", &TNyomdaProfil::KulcsSoftFeladas, {986, 5090, 425, 431, 5060}},
        {"MegaOraFeladas", &TNyomdaProfil::MegaOraFeladas, {986}},
        {"NTAXOpcioval", &TNyomdaProfil::NTAXOpcioval, {999, 998, 996}},
        {"NTAXAktiv", &TNyomdaProfil::NTAXAktiv, {129, 142, 6013, 5099, 102, 986, 366, 6003, 6023, 369, 5055}},
        {"NTAXIranyDevBontas", &TNyomdaProfil::NTAXIranyDevBontas, {5099, 102, 369, 5055}},
        {"VtszKontirRejtett", &TNyomdaProfil::VtszKontirRejtett, {5099}},
        {"VtszJogcim", &TNyomdaProfil::VtszJogcim, {1, 111, 1111, 369, 5055, 379, 5056, 427, 10427, 402}},
        {"TaskaMunkaCimMemoban", &TNyomdaProfil::TaskaMunkaCimMemoban, {129}},
        {"TaskaKereskedoFelhasznalo", &TNyomdaProfil::TaskaKereskedoFelhasznalo, {129}},
        {"TaskaUserValtozasFigyeles", &TNyomdaProfil::TaskaUserValtozasFigyeles, {431, 5060, 998}},
        {"TaskaAnyagigenylesKerdes", &TNyomdaProfil::TaskaAnyagigenylesKerdes, {237}},
        {"TaskaKategoriaEllenorzes", &TNyomdaProfil::TaskaKategoriaEllenorzes, {107, 331, 424, 10424}},
        {"TaskaCikkKeszletGombok", &TNyomdaProfil::TaskaCikkKeszletGombok,
         {998, 424, 10424, 990, 5016, 96, 15012, 10102, 102, 5099, 6078}},
        {"TaskaCikkSorTagbol", &TNyomdaProfil::TaskaCikkSorTagbol, {999, 369, 5055, 379, 5056, 990}},
        {"KeszaruAutoKapcsolasNelkul", &TNyomdaProfil::KeszaruAutoKapcsolasNelkul, {1111}},
    };
    // Starts with values that the loop below might not produce: zero, a negative number and ten
    // times some of the codes, for example 4240 for 424.
    std::vector<int> kodok = {0, -1, 100, 5012 * 10, 4240, 3740, 4150};
    // The probes are taken from the rows themselves, so a code added to the table is tested
    // without a second list to maintain. Each code also brings its two neighbours: 415 adds 416
    // and 414. Repeated values are harmless, they only repeat a check.
    for (const TEset& c : cases)
        for (int kod : c.igen)
            for (int k : {kod, kod + 1, kod - 1})
                kodok.push_back(k);
    // Each row is run against the probes of all rows, not just its own. A code listed for one
    // member is thus also shown to be refused by the members that do not list it.
    PontosanEzekre(cases, kodok);
}

// The issuer settings of the printed note: the four installations under
// their own code, the 431 family under 431, none elsewhere.
TEST(NyomdaProfil, TheNotesIssuerSettingsByCode)
{
    // The result is a number, so the exact value is compared and not just whether it is set. 5060
    // is answered with 431, the code of its family. 485 gets 0, although other members treat it
    // like 325, so the pair must not be merged here. 4310 gets 0 as well.
    const std::pair<int, int> cases[] = {{300, 300}, {438, 438}, {325, 325}, {129, 129}, {431, 431},
                                         {5060, 431}, {485, 0},  {1, 0},     {0, 0},     {4310, 0}};
    // The code is added to the failure message, since the assertion is the same for the whole
    // list.
    for (const auto& [kod, vart] : cases)
        EXPECT_EQ(TNyomdaProfil(kod, {}).SzallitoKiallitoBeallitas(), vart) << kod;
}

}  // namespace test_nyomdaprofil

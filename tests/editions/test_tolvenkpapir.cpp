// The figures of the Tolvenk paper pick: cut sheets, prices, volumes and
// the name of customer-supplied paper.
#include "editions/tolvenk/tolvenkpapir.h"

#include <gtest/gtest.h>

namespace test_tolvenkpapir {

using namespace TolvenkPapir;

namespace {

TEST(TolvenkPapir, CutListOfA700By1000Sheet)
{
    const std::vector<TVagott> l = VagasLista(700, 1000);
    const std::vector<std::tuple<int, int, int>> vart = {
        {1, 1000, 700}, {2, 700, 499}, {3, 700, 331}, {4, 498, 348}, {6, 231, 498}, {6, 331, 348},
        {8, 348, 248},  {9, 231, 331}, {10, 348, 198}, {12, 231, 248}, {12, 173, 331}};
    ASSERT_EQ(l.size(), vart.size());
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(std::make_tuple(l[i].Vagas, l[i].X, l[i].Y), vart[i]) << i;
    EXPECT_EQ(l[size_t(AlapVagasSor())].Vagas, 2);
    // The sides are taken long and short whatever their order.
    EXPECT_EQ(VagottMeret(1000, 700, -6)->X, 331);
    EXPECT_FALSE(VagottMeret(700, 1000, 5));
    EXPECT_FALSE(VagottMeret(700, 1000, 16));
}

TEST(TolvenkPapir, SheetAndKilogramPrices)
{
    EXPECT_EQ(*KgAr(20, 700, 1000, 80), 357);  // 20 / 0.056
    EXPECT_DOUBLE_EQ(IvAr(300, 80, 700, 1000), 16.8);
    EXPECT_FALSE(KgAr(20, 700, 1000, 0));      // nothing to divide by: the price stays
    EXPECT_DOUBLE_EQ(IvAr(333, 90, 640, 900), 17.26);  // 17.26272 to two decimals
}

TEST(TolvenkPapir, GlossyAndMattVolumes)
{
    const struct {
        double Suly;
        double Fenyes, Matt;
    } esetek[] = {{90, 0.79, 0.87}, {100, 0.79, 0.87}, {115, 0.77, 0.82}, {120, 0.77, 0.5}, {150, 0.77, 0.85},
                  {200, 0.77, 0.82}, {250, 0.8, 0.9}, {300, 0.8, 0.91}, {350, 0.85, 0.92}, {80, 0.5, 0.5}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Suly);
        EXPECT_DOUBLE_EQ(FenyesVolumen(e.Suly, 0.5), e.Fenyes);
        EXPECT_DOUBLE_EQ(MattVolumen(e.Suly, 0.5), e.Matt);
    }
}

TEST(TolvenkPapir, VolumeFromThicknessAndCustomerPaper)
{
    EXPECT_DOUBLE_EQ(*Volumen(100, 115), 0.87);  // 86.96 hundredths to the nearest
    EXPECT_DOUBLE_EQ(*Volumen(92, 100), 0.92);
    EXPECT_FALSE(Volumen(92, 0));
    EXPECT_EQ(HozottNev(QStringLiteral("Kereszt"), QStringLiteral(" Munka 80 ")), QStringLiteral("Hozott [K] Munka 80"));
    EXPECT_EQ(HozottNev(QStringLiteral("Mindegy"), QStringLiteral("Ofszet")), QStringLiteral("Hozott [M] Ofszet"));
}

}  // namespace

}  // namespace test_tolvenkpapir

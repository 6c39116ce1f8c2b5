// The figures of the Tolvenk quote's small dialogs: commissions with and
// without a cap, the other paper weight and its job text, the spine.
#include "editions/tolvenk/tolvenksegedek.h"

#include <gtest/gtest.h>

using namespace TolvenkSegedek;

namespace {

TEST(TolvenkJutalek, PercentagesGrossedUpAndCapped)
{
    const struct {
        double Sajat, Jut1, Jut2, Jut3, Jut4, Max;
        double CegesFix, MaganFix, Kiajanlott, KiajanlottPld;
    } esetek[] = {
        {100000, 10, 0, 0, 0, 0, 11112, 0, 111112, 111.11},
        {100000, 10, 0, 0, 0, 5000, 11112, 0, 105000, 105},
        {100000, 0, 300, 0, 200, 0, 0, 0, 100500, 100.5},
        {100000, 5, 0, 5, 0, 0, 5556, 5556, 111112, 111.11},
        {90000, 10, 0, 0, 0, 0, 10000, 0, 100000, 100},  // an exact quotient is not raised
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kiajanlott);
        const TJutalekok j = JutalekSzamitas(e.Sajat, e.Jut1, e.Jut2, e.Jut3, e.Jut4, 1000, e.Max);
        EXPECT_DOUBLE_EQ(j.CegesFix.Osszeg, e.CegesFix);
        EXPECT_DOUBLE_EQ(j.MaganFix.Osszeg, e.MaganFix);
        EXPECT_DOUBLE_EQ(j.CegesValtozo.Osszeg, e.Jut2);
        EXPECT_DOUBLE_EQ(j.MaganValtozo.Osszeg, e.Jut4);
        EXPECT_DOUBLE_EQ(j.Kiajanlott.Osszeg, e.Kiajanlott);
        EXPECT_DOUBLE_EQ(j.Kiajanlott.Peldany, e.KiajanlottPld);
        EXPECT_DOUBLE_EQ(j.Sajat.Peldany, e.Sajat / 1000);
    }
    // Without a quantity the totals stand and the per-copy values are 0.
    const TJutalekok j = JutalekSzamitas(100000, 10, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(j.Kiajanlott.Osszeg, 111112);
    EXPECT_DOUBLE_EQ(j.Kiajanlott.Peldany, 0);
}

TEST(TolvenkMasSuly, DifferenceCutToOneDecimalAndItsSentence)
{
    const TMasSulyTag tag{1000, 2, 700, 1000, 80, 300};
    TMasSuly m = MasPapirsulyAr(tag, 90, 20, 1000);
    EXPECT_NEAR(m.Kulonbseg, 1260, 1e-9);
    EXPECT_TRUE(m.VanPeldany);
    EXPECT_DOUBLE_EQ(m.Peldany, 1.2);  // 1.26 cut, not rounded
    EXPECT_EQ(MasSulyMondat(QString::fromUtf8("Belív"), QStringLiteral("Offset"), QStringLiteral("80"),
                            QStringLiteral("90"), QStringLiteral("1.20")),
              QString::fromUtf8("Belív: Alapár Offset 80 grammra számolva, 90 grammra+"));

    m = MasPapirsulyAr(tag, 70, 20, 1000);
    EXPECT_NEAR(m.Kulonbseg, -1260, 1e-9);
    EXPECT_DOUBLE_EQ(m.Peldany, -1.2);
    EXPECT_EQ(MasSulyMondat(QString::fromUtf8("Belív"), QStringLiteral("Offset"), QStringLiteral("80"),
                            QStringLiteral("70"), QStringLiteral("-1.20")),
              QString::fromUtf8("Belív: Alapár Offset 80 grammra számolva, 70 grammra"));

    m = MasPapirsulyAr(tag, 90, 20, 0);
    EXPECT_FALSE(m.VanPeldany);
    EXPECT_FALSE(MasPapirsulyAr({1000, 0, 700, 1000, 80, 300}, 90, 20, 1000).VanPeldany);
}

TEST(TolvenkGerinc, RowsAndTheirSum)
{
    const TGerincSor konyv{QString::fromUtf8("Belív"), 200, 80, 1.2, 1};
    EXPECT_NEAR(GerincVastagsag(konyv), 9.6, 1e-9);
    EXPECT_NEAR(GerincOsszeg({konyv, konyv}), 19.2, 1e-9);
    EXPECT_DOUBLE_EQ(GerincVastagsag({QString(), 200, 80, 0, 1}), 0);
    // The glued-binding row counts its volume, -1 mm, as the button adds it.
    const TGerincSor rag = RagasztottKotesSor();
    EXPECT_EQ(rag.Tipusnev, QString::fromUtf8("Ragasztőkötés"));
    EXPECT_NEAR(GerincOsszeg({konyv, rag}), 8.6, 1e-9);
}

}  // namespace

// The offered price of a version: the menu's captions with and without an
// EUR rate, and what each entry writes.
#include "tests/quotes/ajanlatsuite.h"

#include "costing/engine/gyekdata_munkacalc.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "quotes/ajanlatar.h"

#include <memory>

namespace test_ajanlatar {

namespace {

using ajanlatteszt::AjanlatSuite;
using namespace AjanlatAr;

// Prices version 9601 through an open query, FMunka, and reads the outcome back from the table
// with Ar(), so what is compared is the stored row and not the dataset's buffer.
class KiajanlottAr : public AjanlatSuite {
protected:
    std::unique_ptr<TTervixQuery> FMunka;
    // The base runs first because it recreates row 9601. The figures work out as 3500 for
    // preparation, printing and binding plus 20 % = 4200, material 4000 plus 10 % = 4400,
    // subcontracting 1000 plus 5 % = 1050; together 9650, and plus 12 % that is 10 808.
    void SetUp() override
    {
        AjanlatSuite::SetUp();
        // total 10 808 over 1000 pieces (see the summary tests)
        Db().Exec("update munka set elokeszit=1000, nyomas=2000, koteszet=500, anyag=4000, alvall=1000, fedezet=20,"
                  " afedezet=10, fedalv=5, egyeb=12, pld=1000, arfolyam=400, kime=null, kitotal=0 where kod=9601");
        Nyitas();
    }
    // Replaces the query with a fresh one. A test calls it after changing the row by SQL, because
    // a dataset that is already open still holds the earlier values. The extra columns and fields
    // are added before Open.
    void Nyitas()
    {
        FMunka.reset(CreateTervixQuery(nullptr, "select * from munka where kod=9601", true, "kod"));
        FMunka->SetUpdatingTable("munka");
        GyekDataModule::AddMunkaOszlopokEsMezok(FMunka.get(), FMunka.get());
        FMunka->Open();
    }
    // In SQL a null operand makes the whole concatenation null. Just kime is coalesced, so a null
    // currency or rate would turn up as an empty result.
    QString Ar() const { return Ertek("select kitotal || '|' || coalesce(kime, '') || '|' || dev || '|' || kiarfolyam "
                                      "from munka where kod=9601"); }
};

TEST_F(KiajanlottAr, CaptionsWithAndWithoutRate)
{
    const QDate d(2026, 3, 5);
    // The per-1000 EUR price comes from the rounded unit price, 10.81 / 400 * 1000 = 27.025, shown
    // as 27,03, while the EUR total is 10 808 / 400 = 27,02. With a roll count of 0 the roll
    // entries show question marks.
    EXPECT_EQ(Feliratok(FMunka.get(), 400, d, 0),
              (QStringList{" 10,81 Ft/db", " 10 808 Ft", "10 808,00 Ft/1000db", "??? Ft/tekercs", "??? EUR/tekercs",
                           " 0,0270 EUR/db", " 0,0270 EUR/pcs", " 27,03 EUR/1000db", " 27,02 EUR",
                           "400 Ft/EUR (26.03.05)"}));
    // Eight rolls give 10 808 / 8 = 1351 per roll. Without a rate the EUR entries show dashes.
    EXPECT_EQ(Feliratok(FMunka.get(), 0, d, 8),
              (QStringList{" 10,81 Ft/db", " 10 808 Ft", "10 808,00 Ft/1000db", "1351,00 Ft/tekercs",
                           "--- EUR/tekercs", "---", "---", "---", "---", "0 Ft/EUR (26.03.05)"}));
    // 1351 / 400 = 3.3775, shown as 3,38.
    EXPECT_EQ(Feliratok(FMunka.get(), 400, d, 8)[4], "3,38 EUR/tekercs");
    Db().Exec("update munka set pld=0 where kod=9601");
    Nyitas();
    EXPECT_EQ(Feliratok(FMunka.get(), 400, d, 0)[2], "---");
}

TEST_F(KiajanlottAr, EntriesWriteThePriceUnitCurrencyAndRate)
{
    const TNyomdaProfil p(7, {});
    // One menu entry with the rate r, the roll count and the text that Ar() must return.
    struct Eset {
        TArTetel tetel;
        double r;
        double tekercs;
        const char* vart;
    };
    // The stored price keeps the menu's decimals: 10.81 / 400 = 0.027025 is
    // 0.0270 EUR per piece (nudge-rounded to four decimals), not 0.03 (+11 %).
    const Eset esetek[] = {
        {atEgysegar, 400, 0, "10.81000|db|Ft|1.0000"},
        {atTotal, 400, 0, "10808.00000||Ft|1.0000"},
        {atEzres, 400, 0, "10808.00000|1000db|Ft|1.0000"},
        {atEuroEgysegar, 400, 0, "0.02700|db|EUR|400.0000"},
        {atEuroPcs, 400, 0, "0.02700|pcs|EUR|400.0000"},
        {atEuroEzres, 400, 0, "27.03000|1000db|EUR|400.0000"},
        {atEuroTotal, 400, 0, "27.02000||EUR|400.0000"},
        {atTekercs, 400, 8, "1351.00000|tekercs|HUF|1.0000"},
        {atTekercsEuro, 400, 8, "3.38000|tekercs|EUR|400.0000"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        // The four columns are reset before each entry, so the expected text can come from this
        // call alone and not from the previous round.
        Db().Exec("update munka set kitotal=0, kime=null, dev=null, kiarfolyam=null where kod=9601");
        Nyitas();
        Beallitas(FMunka.get(), e.tetel, e.r, p, e.tekercs);
        EXPECT_EQ(Ar(), e.vart);
    }
    // Installation 373 keeps five decimals: 0.027025 + 0.00000001 -> 0.02703.
    Db().Exec("update munka set kitotal=0, kime=null, dev=null, kiarfolyam=null where kod=9601");
    Nyitas();
    Beallitas(FMunka.get(), atEuroEgysegar, 400, TNyomdaProfil(373, {}), 0);
    EXPECT_EQ(Ar(), "0.02703|db|EUR|400.0000");
}

// Without a rate the EUR entries, without pieces the per-1000 entry and
// without rolls the roll entries change nothing.
TEST_F(KiajanlottAr, EntriesWhoseConditionFailsLeaveThePrice)
{
    const TNyomdaProfil p(7, {});
    // The starting values match none of the prices an entry would write, so a change would be
    // visible.
    Db().Exec("update munka set kitotal=5, kime='x', dev='Ft', kiarfolyam=1 where kod=9601");
    for (TArTetel t : {atEuroEgysegar, atEuroPcs, atEuroEzres, atEuroTotal, atTekercsEuro, atTekercs}) {
        Nyitas();
        Beallitas(FMunka.get(), t, 0, p, 0);
        EXPECT_EQ(Ar(), "5.00000|x|Ft|1.0000") << t;
    }
    // Here the rate is given and the piece count is zero, so the pieces are what stops the entry.
    Db().Exec("update munka set pld=0 where kod=9601");
    Nyitas();
    Beallitas(FMunka.get(), atEzres, 400, p, 0);
    EXPECT_EQ(Ar(), "5.00000|x|Ft|1.0000");
}

TEST_F(KiajanlottAr, PackagingKeepsATypedUnitAndTakesTheVersionsRate)
{
    const TNyomdaProfil csomagolo(5099, {});
    Db().Exec("update munka set kime='karton' where kod=9601");
    Nyitas();
    EXPECT_EQ(Arfolyam(FMunka.get(), csomagolo), 400);
    Beallitas(FMunka.get(), atEgysegar, 400, csomagolo, 0);
    EXPECT_EQ(Ar(), "10.81000|karton|Ft|1.0000");
    // The same row priced under another profile loses the typed unit: "karton" becomes "db".
    Beallitas(FMunka.get(), atEgysegar, 400, TNyomdaProfil(7, {}), 0);
    EXPECT_EQ(Ar(), "10.81000|db|Ft|1.0000");
    // The given rate just divides the price. The stored rate stays 1.0000, unlike the EUR entries
    // above, which store 400.
    MasDeviza(FMunka.get(), "CHF", 360);
    // 10.81 / 360 = 0.030028 in the other currency, stored with five decimals.
    EXPECT_EQ(Ar(), "0.03003|db|CHF|1.0000");
}

}  // namespace

}  // namespace test_ajanlatar

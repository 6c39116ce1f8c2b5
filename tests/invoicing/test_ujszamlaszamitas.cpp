// The head computations of the new-invoice editor: the due date by each
// base, the earlier-month mark across a year end, and the overdue and open
// advance look-ups on the test server.
#include "invoicing/ujszamlaszamitas.h"

#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_ujszamlaszamitas {

namespace {

using namespace UjSzamlaSzamitas;

TEST(UjSzamlaFej, DueDateByItsBase)
{
    // The two dates lie three days apart so that a result shows which one was counted from: with 8
    // days, 5 January gives the 13th and 2 January the 10th.
    const TDateTime kelt = EncodeDate(2021, 1, 5), telj = EncodeDate(2021, 1, 2);
    const struct {
        int Alap;
        // Decides for base 0, where it moves the count from kelt to telj; in the base 1 row it is
        // set and the result is still 13 January.
        bool Teljesiteshez;
        TDateTime Ma;
        TDateTime Vart;
    } esetek[] = {
        {0, false, EncodeDate(2021, 1, 5), EncodeDate(2021, 1, 13)},
        {0, true, EncodeDate(2021, 1, 5), EncodeDate(2021, 1, 10)},
        {1, true, EncodeDate(2021, 1, 5), EncodeDate(2021, 1, 13)},
        {2, false, EncodeDate(2021, 1, 5), EncodeDate(2021, 1, 10)},
        // 10 February from any day of January, whatever the head's dates.
        {3, false, EncodeDate(2021, 1, 1), EncodeDate(2021, 2, 10)},
        {3, true, EncodeDate(2021, 1, 31), EncodeDate(2021, 2, 10)},
        {3, false, EncodeDate(2024, 2, 10), EncodeDate(2024, 3, 10)},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Alap);
        // The argument is a number of days for bases 0 to 2 but a day of the month for base 3,
        // where 10 means the 10th of the month after Ma.
        const int nap = e.Alap == 3 ? 10 : 8;
        EXPECT_EQ(FizetesiHatarido(e.Alap, kelt, telj, e.Ma, nap, e.Teljesiteshez), e.Vart);
    }
}

TEST(UjSzamlaFej, AnEarlierMonthIsMarkedAcrossTheYearEnd)
{
    EXPECT_TRUE(TeljesitesElozoHonapra(EncodeDate(2020, 12, 31), EncodeDate(2021, 1, 2)));
    EXPECT_TRUE(TeljesitesElozoHonapra(EncodeDate(2021, 2, 28), EncodeDate(2021, 3, 1)));
    EXPECT_FALSE(TeljesitesElozoHonapra(EncodeDate(2021, 1, 1), EncodeDate(2021, 1, 31)));
    // Month 1 is below month 12, so a comparison without the years would wrongly report an earlier
    // month here.
    EXPECT_FALSE(TeljesitesElozoHonapra(EncodeDate(2022, 1, 1), EncodeDate(2021, 12, 31)));
}

class UjSzamlaLekerdezes : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szamfo"}};
};

TEST_F(UjSzamlaLekerdezes, OverdueAndOpenAdvanceInvoicesOfThePartner)
{
    // Due dates are relative to current_date, so the ages of 20, 21 and 90 days hold whenever the
    // test runs.
    Db().Exec("insert into szamfo (kod, szamlaszam, cegkod, partner, netto, afa, fizetett, fizetes, storno, stornozott,"
              " eloleg, felhasznalteloleg) values"
              " (1, 'A', 1, 5, 100, 27, 0, current_date - 21, false, false, 0, 0),"
              " (2, 'B', 1, 6, 100, 27, 127, current_date - 90, false, false, 0, 0),"
              " (3, 'C', 1, 6, 100, 27, 0, current_date - 90, false, true, 0, 0),"
              " (4, 'D', 1, 7, 100, 27, 0, current_date - 20, false, false, 100, 40)");
    EXPECT_TRUE(VanLejartSzamla(5, 20));
    // The limit is exclusive: 21 days overdue passes a limit of 20 but not one of 21.
    EXPECT_FALSE(VanLejartSzamla(5, 21));
    EXPECT_FALSE(VanLejartSzamla(6, 20)) << "paid or cancelled";
    EXPECT_FALSE(VanLejartSzamla(7, 20));
    // Of the advance of 100 only 40 is used, which leaves 60 open.
    EXPECT_TRUE(VanNyitottEloleg(7));
    EXPECT_FALSE(VanNyitottEloleg(5));
}

}  // namespace

}  // namespace test_ujszamlaszamitas

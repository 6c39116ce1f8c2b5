/*
 * Checks closed-interval overlap, integer division with remainder and a running weighted average,
 * mostly through tables of inputs and expected results. The average is kept in a small record that
 * is changed in place, so the steps of that test build on each other and their order matters.
 */
#include "base/kxmathtools.h"

#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include <climits>

namespace test_kxmathtools {

namespace {

TEST(KxMathTools, IntervalsOverlapIncludesBounds)
{
    struct Case {
        const char* name;
        qint64 a1, a2, b1, b2;
        bool expected;
    };
    const Case cases[] = {
        {"touching at 5", 1, 5, 5, 9, true},
        {"gap between 4 and 5", 1, 4, 5, 9, false},
        {"B inside A", 1, 10, 3, 4, true},
        {"A inside B", 3, 4, 1, 10, true},
        {"B before A", 10, 20, 1, 9, false},
        {"same point", 7, 7, 7, 7, true},
        {"beyond 32 bits", 5000000000LL, 6000000000LL, 5999999999LL, 7000000000LL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxmathtools::IntervalsOverlap(c.a1, c.a2, c.b1, c.b2), c.expected);
        // The same rows go through the floating-point overload; whole numbers of this size are
        // exact in a double, so both must agree.
        EXPECT_EQ(kxmathtools::IntervalsOverlap(double(c.a1), double(c.a2), double(c.b1), double(c.b2)),
                  c.expected);
    }
    EXPECT_TRUE(kxmathtools::IntervalsOverlap(1.0, 1.5, 1.5, 2.0));
    EXPECT_FALSE(kxmathtools::IntervalsOverlap(1.0, 1.49, 1.5, 2.0));
}

TEST(KxMathTools, DivModTruncatesTowardZero)
{
    struct Case {
        int dividend, divisor, quotient, remainder;
    };
    // The remainder takes the sign of the dividend, so quotient * divisor + remainder gives the
    // dividend back: -7 / 2 is -3 remainder -1, and -3 * 2 - 1 = -7.
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {0, 5, 0, 0},
        {INT_MAX, 1, INT_MAX, 0}, {INT_MIN, 2, INT_MIN / 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dividend << " / " << c.divisor);
        // No row expects 99, so an output that is left unset fails the comparison.
        int q = 99, r = 99;
        kxmathtools::DivMod(c.dividend, c.divisor, q, r);
        EXPECT_EQ(q, c.quotient);
        EXPECT_EQ(r, c.remainder);
    }
    int q = 0, r = 0;
    EXPECT_THROW(kxmathtools::DivMod(1, 0, q, r), Exception);
    // INT_MIN / -1 would be 2147483648, one more than an int holds, so it must raise just as a
    // zero divisor does.
    EXPECT_THROW(kxmathtools::DivMod(INT_MIN, -1, q, r), Exception);
}

TEST(KxMathTools, WeightedAverage)
{
    TKXWeightedAverage avg = kxmathtools::MakeWeightedAverage(10, 100);
    kxmathtools::AddToWeightedAverage(avg, 10, 200);
    EXPECT_DOUBLE_EQ(avg.Quantity, 20);
    // (10 * 100 + 10 * 200) / 20 = 150.
    EXPECT_DOUBLE_EQ(avg.Average, 150);

    TKXWeightedAverage empty = kxmathtools::MakeWeightedAverage(0, 0);
    // A total quantity of zero keeps the average at 0, whatever price is added.
    kxmathtools::AddToWeightedAverage(empty, 0, 50);
    EXPECT_DOUBLE_EQ(empty.Quantity, 0);
    EXPECT_DOUBLE_EQ(empty.Average, 0);

    // Taking back what was added returns to the earlier average.
    kxmathtools::AddToWeightedAverage(avg, 30, 50);   // 50 pieces, (3000 + 1500) / 50
    EXPECT_DOUBLE_EQ(avg.Average, 90);
    // A negative quantity takes pieces out: (50 * 90 - 30 * 50) / 20 = 150.
    kxmathtools::AddToWeightedAverage(avg, -30, 50);
    EXPECT_DOUBLE_EQ(avg.Quantity, 20);
    EXPECT_DOUBLE_EQ(avg.Average, 150);
    // Down to zero pieces: average 0, no division by zero.
    kxmathtools::AddToWeightedAverage(avg, -20, 150);
    EXPECT_DOUBLE_EQ(avg.Quantity, 0);
    EXPECT_DOUBLE_EQ(avg.Average, 0);
}

}  // namespace

}  // namespace test_kxmathtools

// The foam board's cut sizes: on copying by the cut count and by the ratio
// buttons, with and without trim.
#include "costing/editor/habvagas.h"

#include <gtest/gtest.h>

namespace test_habvagas {

namespace {

// The results put the smaller side first, except that ivIrany keeps a single piece in the sheet's
// own direction: 1000 x 700 gives 700 x 1000, or 1000 x 700 with the flag. Six pieces come from
// 700/3 = 233 and 1000/2 = 500. Halves round to the even neighbour, and counts 0 and 5 are
// refused.
TEST(HabVagas, CopiedCutSizeByPieceCount)
{
    struct Case { double x, y; int n; bool ivIrany; bool ok; double vx, vy; };
    const Case cases[] = {
        {1000, 700, 1, false, true, 700, 1000},  {1000, 700, 1, true, true, 1000, 700},
        {700.5, 1000, 1, false, true, 700, 1000},  // 700.5 rounds to the even 700
        {1000, 700, 2, false, true, 500, 700},   {1000, 700, 3, false, true, 333, 700},
        {1000, 700, 4, false, true, 350, 500},   {1000, 700, 6, false, true, 233, 500},
        {1000, 700, 8, false, true, 250, 350},   {1000, 700, 9, false, true, 233, 333},
        {1000, 700, 12, false, true, 233, 250},  {1000, 700, 16, false, true, 175, 250},
        {1001, 700, 2, false, true, 500, 700},   // 500.5 to the even 500
        {1003, 700, 2, false, true, 502, 700},   // 501.5 to the even 502
        {1000, 700, 5, false, false, 0, 0},      {1000, 700, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "x" << c.y << " n=" << c.n);
        HabVagas::TVagottMeret m;
        EXPECT_EQ(HabVagas::MasolasiMeret(c.x, c.y, c.n, c.ivIrany, m), c.ok);
        // For a refused count the content of m is not part of the contract, so the sizes are
        // compared only after success.
        if (c.ok) {
            EXPECT_EQ(m.x, c.vx);
            EXPECT_EQ(m.y, c.vy);
        }
    }
}

TEST(HabVagas, RatioButtonsTruncateThenTrim)
{
    struct Case { int f; double trim; double vx, vy; };
    // The sign picks the layout: 6 gives 700/3 = 233 by 500, while -6 gives 350 by 333, before the
    // trim. The trim comes off a side only if that side was cut, so -2 with a trim of 5 gives 500
    // - 5 = 495 by the untouched 700.
    const Case cases[] = {
        {1, 5, 700, 1000},  // the whole board is never trimmed
        {-2, 5, 495, 700}, {-3, 5, 328, 700}, {4, 5, 345, 495}, {-6, 5, 345, 328}, {6, 5, 228, 495},
        {-8, 5, 245, 345}, {9, 5, 228, 328}, {12, 5, 228, 245}, {16, 5, 170, 245}, {-3, 0, 333, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        HabVagas::TVagottMeret m;
        ASSERT_TRUE(HabVagas::AranyMeret(1000, 700, c.f, c.trim, m));
        EXPECT_EQ(m.x, c.vx);
        EXPECT_EQ(m.y, c.vy);
    }
    HabVagas::TVagottMeret m;
    EXPECT_FALSE(HabVagas::AranyMeret(1000, 700, 5, 0, m));
}

TEST(HabVagas, TrimOnlyWhenTickedAndFromFourPiecesWhereSoSet)
{
    struct Case { bool tick; int f; bool negyedtol; double vart; };
    // The count is judged without its sign: with negyedtol set, 1 and -3 get no trim while -6 gets
    // the 3. Without the tick even 4 pieces give 0.
    const Case cases[] = {{false, 4, false, 0}, {true, 4, false, 3}, {true, -2, false, 3}, {true, -3, true, 0},
                          {true, 1, true, 0},   {true, 4, true, 3},  {true, -6, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(HabVagas::AranyTrim(c.tick, c.f, 3, c.negyedtol), c.vart);
    }
}

}  // namespace

}  // namespace test_habvagas

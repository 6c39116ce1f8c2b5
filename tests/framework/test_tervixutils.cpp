// Shared utility routines: rounding, grouping, words, HTML, strings, dates,
// bank accounts, label check codes, data-set helpers, files.
#include "framework/tervixutils.h"

#include "framework/tervixcommontools.h"

#include "base/kxdstools.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/bcdtext.h"
#include "platform/gui/dialogs.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace test_tervixutils {

using namespace TervixUtils;

namespace {

// Pins the results of the shared helpers, chiefly with tables that pair an input with its expected
// value, where SCOPED_TRACE names the failing row. Raised turns a raised exception into its class
// name, so returning and raising cases fit in one table. The file and data-set tests work in a
// temporary directory, with Touch creating files and Read fetching raw bytes for comparison. Where
// a helper shows a message, a TDialogScript must hold the expected question and answer before the
// call, and its Ok is checked at the end.
QByteArray Read(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void Touch(const QString& path)
{
    QFile f(path);
    // ASSERT_TRUE returns from the function it stands in, so the helper has to be void, and a
    // failure here does not by itself stop the calling test. Opening for writing creates a missing
    // file and empties an existing one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(TervixUtilsNumbers, RoundingRules)
{
    // The column up is the next whole number towards plus infinity, so -2.3 gives -1. The column
    // safe rounds to the nearest after a small step away from zero: 2.495 passes the half and
    // gives 3, while 2.4 stays at 2.
    struct Case { const char* name; double x; qint64 up; qint64 safe; };
    const Case cases[] = {
        {"integral", 2.0, 2, 2},           {"just above", 2.01, 3, 2},
        {"negative", -2.3, -1, -2},        {"half", 2.5, 3, 3},
        {"below half", 2.4, 3, 2},         {"negative half", -2.5, -1, -3},
        {"nudged to a half", 2.49, 3, 2},  {"just below a half", 2.495, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FelfeleKerekit(c.x), c.up);
        EXPECT_EQ(BiztonsagosTrunc(c.x), c.safe);
    }
    // Below ten the value is rounded to one decimal, from ten on it goes up to a whole number:
    // 9.96 gives 10.0 by the first rule and 10.2 gives 11 by the second.
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(9.96), 10.0);
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(10.2), 11.0);
    // 9.25 is exact in binary, so this is a true tie and not a value slightly to one side.
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(9.25), 9.2);   // ties to even
    EXPECT_DOUBLE_EQ(SzazalekKetTizedes(1, 3), 33.33);
    // A zero or negative whole gives 0 instead of a division error.
    EXPECT_DOUBLE_EQ(SzazalekKetTizedes(1, 0), 0);
    EXPECT_DOUBLE_EQ(SzazalekKetTizedes(1, -5), 0);
}

// Binary products and sums that land a hair off a whole number round up
// to that number only with the tolerance; real fractions still go up.
TEST(TervixUtilsNumbers, RoundUpWithTolerance)
{
    // The repeated sum lands slightly above 3. Rounded up exactly it gives 4, with the tolerance
    // 3.
    double thirtyTenths = 0;
    for (int i = 0; i < 30; ++i)
        thirtyTenths += 0.1;
    struct Case { const char* name; double x; qint64 exact; qint64 tolerant; };
    // The tolerance used is 1e-9. An excess of one millionth is larger than that, so 7.000001
    // still gives 8, and 0.57 x 100 lies below 57 and needs no help to reach it.
    const Case cases[] = {
        {"0.1 added 30 times", thirtyTenths, 4, 3},
        {"0.1 x 3 x 10", 0.1 * 3 * 10, 4, 3},
        {"0.57 x 100 just below 57", 0.57 * 100, 57, 57},
        {"a real fraction", 500.5, 501, 501},
        {"one millionth above", 7.000001, 8, 8},
        {"negative", -2.3, -1, -1},
        {"whole", 12.0, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FelfeleKerekit(c.x), c.exact);
        EXPECT_EQ(FelfeleKerekit(c.x, 1e-9), c.tolerant);
    }
    // Thirty tenths times ten is a hair above 30, which puts it in the round-up range: 31 without
    // the tolerance, 30 with it.
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(thirtyTenths * 10), 31.0);
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(thirtyTenths * 10, 1e-9), 30.0);
    EXPECT_DOUBLE_EQ(KerekitTizFelettEgeszre(9.94, 1e-9), 9.9);
}

// x.49 moves to x.5 and then goes to the even neighbour; x.48 stays.
TEST(TervixUtilsNumbers, SafeTruncOfX49)
{
    struct Case { double x; qint64 result; };
    // A real half is already past the tie after the step, so 2.5 gives 3 and 4.5 gives 5, while
    // 2.49 lands on the tie and gives the even 2. Negative values mirror this: -1.49 gives -2 and
    // -2.49 also gives -2.
    const Case cases[] = {
        {0.49, 0},   {1.49, 2},   {2.49, 2},    {3.49, 4},     {10.49, 10}, {11.49, 12},
        {99.49, 100}, {100.49, 100}, {1001.49, 1002}, {1234.48, 1234}, {2.5, 3}, {4.5, 5},
        {-1.49, -2}, {-2.49, -2}, {-3.49, -4},  {0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(BiztonsagosTrunc(c.x), c.result);
    }
}

TEST(TervixUtilsNumbers, GroupedAndFormattedText)
{
    EXPECT_EQ(EzresTagoltEgesz(1234567), "1 234 567");
    EXPECT_EQ(EzresTagoltEgesz(-123456), "-123 456");
    EXPECT_EQ(EzresTagoltEgesz(0), "0");
    // Rounding comes before grouping: 999.6 becomes 1000 and then needs a separator.
    EXPECT_EQ(EzresTagoltEgesz(999.6), "1 000");
    EXPECT_EQ(SzamFormazas(2, 1234.5), "1 234,50");
    EXPECT_EQ(SzamFormazas(0, -999.6), "-1 000");
    // Scaled by 1000 this is a half, which goes up to 1 and not to the even 0.
    EXPECT_EQ(SzamFormazas(3, 0.0005), "0,001");
    // The whole part is 0 and carries no sign of its own, so the minus must be kept separately.
    EXPECT_EQ(SzamFormazas(2, -0.07), "-0,07");
    EXPECT_EQ(KerekitettSzamSzoveg(9.96), "10");
    EXPECT_EQ(KerekitettSzamSzoveg(3.14), "3,1");
    // The text follows the rule of KerekitTizFelettEgeszre: 1234.2 goes up to 1235, and 9.96 is
    // shown as 10 without a decimal.
    EXPECT_EQ(KerekitettSzamSzoveg(1234.2), "1 235");
    // This form uses a decimal point, does not group, keeps at most four decimals here and drops
    // trailing zeros.
    EXPECT_EQ(FloatToStrPont(1234.56789), "1234.5679");
    EXPECT_EQ(FloatToStrPont(2), "2");
}

TEST(TervixUtilsNumbers, FormattingOverflowReturnsTheErrorTextInsteadOfAMessageBox)
{
    // No dialog script is installed: a message box here would fail the test.
    QString error;
    EXPECT_EQ(SzamFormazas(4, 1e300, &error), "HIBA!!");
    EXPECT_TRUE(error.contains("   ")) << error.toStdString();
    // The error text ends with the scale for four decimals, 10000. The error argument may be left
    // out, as in the next call, and the returned text is the same.
    EXPECT_TRUE(error.endsWith("10000")) << error.toStdString();
    EXPECT_EQ(SzamFormazas(2, 1e300), "HIBA!!");
}

// Past 2^53 the scaled value is formatted from the exact binary value of X:
// 123456789012345.67 is 123456789012345.671875, times 100 above 2^53.
TEST(TervixUtilsNumbers, FormattingPast2To53KeepsTheDigits)
{
    struct Case { int decimals; double x; const char* text; };
    // 900719925474099.25 times ten is 9007199254740992.5, which a double cannot hold; the expected
    // ,3 shows the half going away from zero. 92000000000000000 with two decimals scales to
    // 9.2e18, just under 2^63, and the last row is the largest double below 2^63.
    const Case cases[] = {
        {2, 123456789012345.67, "123 456 789 012 345,67"},
        {2, -123456789012345.67, "-123 456 789 012 345,67"},
        {1, 900719925474099.25, "900 719 925 474 099,3"},
        {2, 92000000000000000.0, "92 000 000 000 000 000,00"},
        {0, 9223372036854774784.0, "9 223 372 036 854 774 784"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SzamFormazas(c.decimals, c.x), c.text);
    }
    // 2^63 and above, and NaN, do not fit.
    EXPECT_EQ(SzamFormazas(0, 9223372036854775808.0), "HIBA!!");
    EXPECT_EQ(SzamFormazas(2, std::nan("")), "HIBA!!");
}

namespace {

// The class name of what f raises; empty when it returns.
template <class F>
QString Raised(F f)
{
    // Exception and the classes derived from it are caught, by reference so that the derived class
    // is kept. Anything else leaves the helper and fails the test.
    try {
        f();
    } catch (const Exception& e) {
        return e.ClassName();
    }
    return QString();
}

}  // namespace

// NaN, the infinities and values beyond the 64-bit range raise instead of
// giving the lowest 64-bit integer.
TEST(TervixUtilsNumbers, NonFiniteAndOutOfRangeValuesRaise)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Each lambda has a type of its own, so std::function is what lets them share an array. An
    // empty raised column means the call must return normally.
    struct Case { const char* name; std::function<void()> call; const char* raised; };
    // NaN maps to EInvalidOp, and infinities and values outside the range map to EOverflow. The
    // tiny whole is a valid divisor, but the percentage it yields is far too large.
    const Case cases[] = {
        {"FelfeleKerekit NaN", [&] { FelfeleKerekit(nan); }, "EInvalidOp"},
        {"FelfeleKerekit +Inf", [&] { FelfeleKerekit(inf); }, "EOverflow"},
        {"FelfeleKerekit -1e19", [&] { FelfeleKerekit(-1e19); }, "EOverflow"},
        {"FelfeleKerekit 2^63", [&] { FelfeleKerekit(9223372036854775808.0); }, "EOverflow"},
        {"FelfeleKerekit tolerant NaN", [&] { FelfeleKerekit(nan, 1e-9); }, "EInvalidOp"},
        {"BiztonsagosTrunc NaN", [&] { BiztonsagosTrunc(nan); }, "EInvalidOp"},
        {"BiztonsagosTrunc -Inf", [&] { BiztonsagosTrunc(-inf); }, "EOverflow"},
        {"BiztonsagosTrunc 1e19", [&] { BiztonsagosTrunc(1e19); }, "EOverflow"},
        {"EzresTagoltEgesz 1e300", [&] { EzresTagoltEgesz(1e300); }, "EOverflow"},
        {"KerekitettSzamSzoveg +Inf", [&] { KerekitettSzamSzoveg(inf); }, "EOverflow"},
        {"KerekitettSzamSzoveg NaN", [&] { KerekitettSzamSzoveg(nan); }, "EInvalidOp"},
        {"KerekitTizFelettEgeszre 1e19", [&] { KerekitTizFelettEgeszre(1e19); }, "EOverflow"},
        {"KerekitTizFelettEgeszre -Inf", [&] { KerekitTizFelettEgeszre(-inf); }, "EOverflow"},
        {"KerekitTizFelettEgeszre NaN", [&] { KerekitTizFelettEgeszre(nan, 1e-9); }, "EInvalidOp"},
        {"SzazalekKetTizedes NaN part", [&] { SzazalekKetTizedes(nan, 1); }, "EInvalidOp"},
        {"SzazalekKetTizedes NaN whole", [&] { SzazalekKetTizedes(1, nan); }, "EInvalidOp"},
        {"SzazalekKetTizedes tiny whole", [&] { SzazalekKetTizedes(1, 1e-300); }, "EOverflow"},
        {"largest whole below 2^63", [&] { BiztonsagosTrunc(9223372036854774784.0); }, ""},
        {"-2^63 itself", [&] { FelfeleKerekit(-9223372036854775808.0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Raised(c.call), c.raised);
    }
    // The range is not symmetric: -2^63 is the lowest 64-bit integer and fits, while 2^63 is one
    // above the highest and raises.
    EXPECT_EQ(FelfeleKerekit(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(KerekitTizFelettEgeszre(-1e19), -1e19);   // no integer is taken below 10
}

using tvxtest::Bcd;

// The exact forms follow the same rules as the double ones, from the
// decimal digits: x.49 moves to a tie and goes to the even neighbour.
TEST(TervixUtilsNumbers, CurrencyAndBcdFormsRoundTheExactValue)
{
    // The column tenths is the expected result of KerekitTizFelettEgeszre as decimal text. For
    // 10.2 the three columns read 11, 10 and 11: rounded up, nearest, and rounded up because it is
    // not below ten.
    struct Case { const char* x; qint64 up; qint64 safe; const char* tenths; };
    const Case cases[] = {
        {"2", 2, 2, "2"},          {"2.01", 3, 2, "2"},      {"-2.3", -1, -2, "-2.3"},
        {"2.5", 3, 3, "2.5"},      {"-2.5", -1, -3, "-2.5"}, {"2.49", 3, 2, "2.5"},
        {"3.49", 4, 4, "3.5"},     {"-3.49", -2, -4, "-3.5"}, {"9.25", 10, 9, "9.2"},
        {"9.35", 10, 9, "9.4"},    {"9.96", 10, 10, "10"},   {"10.2", 11, 10, "11"},
        {"0.0001", 1, 0, "0"},     {"1234.48", 1235, 1234, "1235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const TBcd b = Bcd(c.x);
        // Currency keeps four decimals and no table value has more, so the conversion loses
        // nothing and both types must give the same results.
        const Currency m = b.ToCurrency();
        EXPECT_EQ(FelfeleKerekit(b), c.up);
        EXPECT_EQ(FelfeleKerekit(m), c.up);
        EXPECT_EQ(BiztonsagosTrunc(b), c.safe);
        EXPECT_EQ(BiztonsagosTrunc(m), c.safe);
        EXPECT_EQ(KerekitTizFelettEgeszre(b), Bcd(c.tenths));
        EXPECT_EQ(KerekitTizFelettEgeszre(m), Bcd(c.tenths).ToCurrency());
    }
    // More digits than Currency holds: the fifth decimal still counts.
    EXPECT_EQ(FelfeleKerekit(Bcd("7.00001")), 8);
    // One digit beyond the tie is enough: 9.25 goes to the even 9.2, 9.25001 to 9.3.
    EXPECT_EQ(KerekitTizFelettEgeszre(Bcd("9.25001")), Bcd("9.3"));
    // Beyond the 64-bit range of the result.
    EXPECT_EQ(Raised([] { BiztonsagosTrunc(Bcd("1e19")); }), "EOverflow");
    // Rounding goes up, so the range is checked on the result: -9223372036854775808.5 becomes
    // -2^63, which fits, while 9223372036854775807.5 becomes 2^63, which does not.
    EXPECT_EQ(Raised([] { FelfeleKerekit(Bcd("-9223372036854775808.5")); }), "");
    EXPECT_EQ(Raised([] { FelfeleKerekit(Bcd("9223372036854775807.5")); }), "EOverflow");
    EXPECT_EQ(Raised([] { BiztonsagosTrunc(Currency::MaxValue()); }), "");
    EXPECT_EQ(Raised([] { BiztonsagosTrunc(TBcd::NaN()); }), "EInvalidOp");
    EXPECT_EQ(Raised([] { KerekitTizFelettEgeszre(TBcd::Infinity(true)); }), "EOverflow");
}

// Percentages and quotients are taken before any rounding: 1234.4951 of
// 10 000 is 12.344951 %, which goes to 12.35; the quotient rounded to four
// decimals first (0.1234) would give 12.34.
TEST(TervixUtilsNumbers, ExactPercentagesAndQuotients)
{
    EXPECT_EQ(SzazalekKetTizedes(Currency(1), Currency(3)), Bcd("33.33").ToCurrency());
    EXPECT_EQ(SzazalekKetTizedes(Currency(2), Currency(3)), Bcd("66.67").ToCurrency());
    // Counted in hundredths of a percent this is 1234.4951. The step of 0.01 takes it past the
    // half, so it becomes 1235, that is 12.35.
    EXPECT_EQ(SzazalekKetTizedes(Bcd("1234.4951").ToCurrency(), Currency(10000)), Bcd("12.35").ToCurrency());
    EXPECT_EQ(SzazalekKetTizedes(Currency(-1), Currency(3)), Bcd("-33.33").ToCurrency());
    // A default Currency is zero, so this is the zero whole, which gives 0 as in the double form;
    // the negative whole on the next line does the same.
    EXPECT_EQ(SzazalekKetTizedes(Currency(1), Currency()), Currency());
    EXPECT_EQ(SzazalekKetTizedes(Currency(1), Currency(-5)), Currency());
    EXPECT_EQ(SzazalekKetTizedes(Bcd("1234.495100001"), Bcd("10000")), Bcd("12.35"));
    EXPECT_EQ(SzazalekKetTizedes(Bcd("1"), Bcd("3")), Bcd("33.33"));
    EXPECT_EQ(SzazalekKetTizedes(Bcd("1"), Bcd("0")), Bcd("0"));
    EXPECT_EQ(Raised([] { SzazalekKetTizedes(Currency::MaxValue(), Bcd("0.0001").ToCurrency()); }), "EOverflow");

    struct Case { const char* n; const char* d; const char* raised; qint64 result; };
    // 1253.49 moves to a tie and goes to the even 1254, 1252.49 to 1252. 0.98 / 2 is 0.49 and ends
    // at 0, while 0.99 / 2 is 0.495, passes the half and gives 1. 1e40 / 1e30 raises although the
    // quotient 1e10 would fit, and dividing by infinity raises too instead of giving 0.
    const Case cases[] = {
        {"1253.49", "1", "", 1254},      {"125349", "100", "", 1254},   {"1252.49", "1", "", 1252},
        {"10", "4", "", 3},              {"-10", "4", "", -3},          {"10", "-4", "", -3},
        {"1", "3", "", 0},               {"0.98", "2", "", 0},          {"0.99", "2", "", 1},
        {"1", "0", "EZeroDivide", 0},    {"0", "0", "EInvalidOp", 0},   {"NaN", "1", "EInvalidOp", 0},
        {"1", "Infinity", "EOverflow", 0}, {"1e19", "1", "EOverflow", 0},
        {"1e40", "1e30", "EOverflow", 0},
        // Decimals past 36 significant digits are dropped.
        {"2.4999999999999999999999999999999999999999", "1", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " / " + c.d);
        qint64 r = 0;
        // When the call raises, the assignment never happens and r keeps its 0, which is why the
        // raising rows expect 0.
        EXPECT_EQ(Raised([&] { r = BiztonsagosTruncHanyados(Bcd(c.n), Bcd(c.d)); }), c.raised);
        EXPECT_EQ(r, c.result);
    }
    // The shortest texts of two doubles and their product have room.
    EXPECT_EQ(BiztonsagosTruncHanyados(TBcd::FromDouble(0.1 + 0.2) * TBcd::FromDouble(10.0 / 3), TBcd(3)), 0);
    // The two doubles multiply to about 1, so times 127 over 100 the quotient is about 1.27 and
    // gives 1.
    EXPECT_EQ(BiztonsagosTruncHanyados(TBcd::FromDouble(0.1 + 0.2) * TBcd::FromDouble(10.0 / 3) * TBcd(127),
                                       TBcd(100)),
              1);
}

TEST(TervixUtilsNumbers, HungarianWords)
{
    struct Case { qint64 n; const char* words; };
    // Groups of three digits are joined with hyphens and an empty group is left out, so 1000000 is
    // one word. Zero alone is in lower case. 999999999 is the largest number listed with words;
    // 1000000000 gives an empty text, which callers must expect.
    const Case cases[] = {
        {0, "nulla"}, {11, "Tizenegy"}, {20, "Húsz"}, {21, "Huszonegy"}, {100, "Egyszáz"},
        {1001, "Egyezer-egy"}, {2500, "Kettőezer-ötszáz"}, {1000000, "Egymillió"},
        {-15, "- Tizenöt"}, {1000000000, ""}, {999999999, "Kilencszázkilencvenkilencmillió-"
         "kilencszázkilencvenkilencezer-kilencszázkilencvenkilenc"},
        {2030405, "Kettőmillió-harmincezer-négyszázöt"}, {10, "Tíz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(SzamBetuvel(c.n), QString::fromUtf8(c.words));
    }
}

TEST(TervixUtilsText, HtmlConversions)
{
    EXPECT_EQ(HTMLbolSzoveg("<P>a  b</P>"), "a b");
    // Entities are decoded after the tags are removed, otherwise <z> would be dropped as a tag.
    // The line break and the space after it vanish, so x and y touch, while the two spaces in the
    // case above shrink to one.
    EXPECT_EQ(HTMLbolSzoveg("<p>x\r\n <b>y</b> &lt;z&gt; &amp;&nbsp;&quot;</p>"), "xy <z> & \"");
    EXPECT_TRUE(IsHTMLSzoveg("<html><body>"));
    EXPECT_TRUE(IsHTMLSzoveg("<p>x"));
    // The tag must stand at the very start; one leading space makes the text plain.
    EXPECT_FALSE(IsHTMLSzoveg(" <p>x"));
    QString html;
    SzovegHTMLbe("a\r\nb", false, "k", html);
    EXPECT_EQ(html, "<P class=\"k\">\ra<BR>\rb<BR>\r</P>");
    // Text that is already HTML passes through unchanged, and the class name is not applied to it.
    SzovegHTMLbe("<P>kész</P>", false, "k", html);
    EXPECT_EQ(html, "<P>kész</P>");
    SzovegHTMLbe("a<b", true, QString(), html);
    EXPECT_EQ(html, "a&#060;b");
    // The body tags are removed in either letter case and the content is wrapped in a paragraph,
    // unless it brings a block of its own, as the div below does.
    EXPECT_EQ(HTMLTorzsTisztitas("  <BODY>szöveg</Body> "), "<P>szöveg</P>");
    EXPECT_EQ(HTMLTorzsTisztitas("<body><div>x</div></body>"), "<div>x</div>");
}

TEST(TervixUtilsText, StringHelpers)
{
    EXPECT_EQ(BalraIgazitFix("12", u'0', 5), "00012");
    // This form forces the width and keeps the first four characters; BalraTolt pads a short text
    // but leaves a longer one whole.
    EXPECT_EQ(BalraIgazitFix("123456", u'0', 4), "1234");
    EXPECT_EQ(BalraTolt("123456", u'0', 4), "123456");
    EXPECT_EQ(EmailCimFormazas(" Kiss Anna ", " a@b.hu ", "To:"), "To: \"Kiss Anna\" <a@b.hu>");
    // Without a name the address stands alone, and the To: prefix is dropped too.
    EXPECT_EQ(EmailCimFormazas("  ", " a@b.hu ", "To:"), "a@b.hu");
    EXPECT_EQ(CsakSzamjegyek(" 12-34 5 ", "x", 0), "12345");
    // The number limits how many digits are kept, with 0 for no limit. The middle argument comes
    // back when the text holds no digit.
    EXPECT_EQ(CsakSzamjegyek(" 12-34 5 ", "x", 3), "123");
    EXPECT_EQ(CsakSzamjegyek("abc", "x", 3), "x");
    // Accented letters are dropped, not replaced by their base letters, and the hyphen and the
    // space go as well.
    EXPECT_EQ(CsakBetukEsSzamok("Árvíz-tűrő 7"), "rvztr7");
    // Each of the nine characters between a and b becomes one underscore, so the length stays the
    // same.
    EXPECT_EQ(FajlnevTisztitas("a\"*/:<>?\\|b"), "a_________b");
    EXPECT_EQ(BitmaszkSzovegbol("101"), 5);
    EXPECT_EQ(BitmaszkSzovegbol("0110"), 0);
    EXPECT_EQ(DatumSzovegesen(QDate(2021, 2, 3)), "2021. február 03.");
    // The Hungarian letters for year, month and day turn into y, m and d, one for one, and the
    // separators stay. The second argument is used when the first is empty.
    EXPECT_EQ(DatumFormatumMagyar("ÉÉÉÉ.HH.NN", QString()), "yyyy.mm.dd");
    EXPECT_EQ(DatumFormatumMagyar(QString(), "éé-hh-nn"), "yy-mm-dd");
    QList<int> a;
    EXPECT_EQ(IntArrayToStr(a), "");
    // With the flag true, a value already in the list is not added again, so two calls leave a
    // single 3.
    IntArrayHozzaad(3, a, true);
    IntArrayHozzaad(3, a, true);
    IntArrayHozzaad(-1, a, false);
    EXPECT_EQ(IntArrayToStr(a), "3,-1");
    EXPECT_TRUE(IntArrayTartalmaz(-1, a));
}

TEST(TervixUtilsText, VariantDefaults)
{
    EXPECT_EQ(VarToIntDef(Null(), 7), 7);
    EXPECT_EQ(VarToIntDef(QVariant("12"), 7), 12);
    EXPECT_EQ(VarToIntDef(QVariant("x"), 7), 7);
    EXPECT_EQ(TervixUtils::VarToStrDef(Null(), "d"), "d");
    EXPECT_EQ(TervixUtils::VarToStrDef(QVariant(5), "d"), "5");
    EXPECT_TRUE(VarToBoolDef(QVariant(1), true));
    EXPECT_FALSE(VarToBoolDef(QVariant(false), true));
    // The decimal comma is accepted. Text that is a number only in part, such as 1x, gives the
    // default and not the leading 1.
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant("1,5"), 0), 1.5);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant("1x"), 9), 9);
    EXPECT_DOUBLE_EQ(VarToRealDef(QVariant(2.25), 0), 2.25);
}

TEST(TervixUtilsChecks, BankAccountNumbers)
{
    struct Case { const char* text; int result; };
    // The result is 0 for a valid number, -1 for a wrong length, -2 for a character that is no
    // digit and -3 for a failed check sum. With the weights 9, 7, 3, 1 repeated, 11773016 sums to
    // 80 and 12345676 to 150, both divisible by ten. In the long form the last 16 digits are
    // checked as one block: 12345678 alone gives 152, but with 90123452 the total is 310.
    const Case cases[] = {
        {"1177301612345676", 0},           {"11773016-12345676", 0},
        {"117730161234567890123452", 0},   {"11773016-12345678-90123452", 0},
        {"117730161234567", -1},           {"11773016-123456760", -1},
        {"1177301612345a76", -2},          {"1177301612345677", -3},
        {"1177301712345676", -3},          {"11773016-12345678-90123453", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BankszamlaszamEllenorzes(c.text), c.result);
    }
    EXPECT_TRUE(BankfiokKodEllenorzes("1177-3016"));
    // The weighted sum is 81 here, so the check fails. The seven digits below fail by length.
    EXPECT_FALSE(BankfiokKodEllenorzes("11773017"));
    EXPECT_FALSE(BankfiokKodEllenorzes("1177301"));
}

TEST(TervixUtilsChecks, LabelCheckCodesLongLabelsUseThe64BitProduct)
{
    // Expected codes computed apart from this code: the product wraps in 32
    // bits up to 33 characters and in 64 bits from 34.
    struct Case { QString text; const char* code; };
    // An empty label still gets three letters, and different labels can share a code, as the three
    // KHH rows show, so equal codes do not prove equal labels. AB12 eight times plus C has 33
    // characters and the X row has 34, one on each side of the 64-bit limit.
    const Case cases[] = {
        {"", "HHH"},
        {"ab", "KHH"},
        {"a-b", "KHH"},
        {" A1 ", "KHH"},
        {"ABC123", "EAK"},
        {"ABCDEFGHIJKLM", "WFC"},
        {QString("AB12").repeated(8) + "C", "TCF"},
        {QString(34, u'X'), "TCC"},
        {QString("0123456789").repeated(6), "WCB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CimkeEllenorzoKod(c.text), c.code);
    }
    // Longer than the 64-bit product reaches: still three letters.
    EXPECT_EQ(CimkeEllenorzoKod(QString(80, u'Z')).size(), 3);
}

TEST(TervixUtilsFiles, UniqueFileNameAndRefusedPrograms)
{
    QTemporaryDir dir;
    const QString x = dir.filePath("x.txt");
    EXPECT_EQ(EgyediFajlnev(x), x);
    Touch(x);
    Touch(dir.filePath("x (1).txt"));
    // Both the plain name and number 1 are taken, so the first free number is 2; it goes before
    // the extension.
    EXPECT_EQ(EgyediFajlnev(x), dir.filePath("x (2).txt"));

    const QString script = dir.filePath("run.sh");
    {
        // The inner block closes the file, so its text is on disk before FajlMegnyitas looks at
        // it.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch ran\n");
    }
    TDialogScript answers;
    // The two refusals have their own messages: one for a script file on disk, one for an address
    // of an unsupported kind. Each must be answered with OK in this order.
    answers.Expect("Fájl megnyitási hiba: program vagy parancsfájl nem nyitható meg", "OK")
        .Expect("Fájl megnyitási hiba: nem támogatott cím", "OK");
    FajlMegnyitas(nullptr, script);
    FajlMegnyitas(nullptr, "javascript:alert(1)");
    EXPECT_TRUE(answers.Ok()) << answers.Failures().join('\n').toStdString();
    EXPECT_FALSE(FajlMasolas(x, dir.filePath("y.txt")));   // no copy window registered
}

TEST(TervixUtilsDataSets, ExportsDuplicateAndDeleteAFailedDeleteIsReported)
{
    QTemporaryDir dir;
    TClientDataSet ds;
    ds.FieldDefs().Add("kod", ftInteger);
    ds.FieldDefs().Add("nev", ftString, 20);
    ds.FieldDefs().Add("rejtett", ftString, 20);
    ds.CreateDataSet();
    ds.FieldByName("nev")->SetDisplayLabel("Név");
    ds.FieldByName("rejtett")->SetVisible(false);
    kxdstools::AppendRecordValues(&ds, {1, "árvíz<", "x"});
    kxdstools::AppendRecordValues(&ds, {2, "b", "y"});
    ds.First();
    // The cursor is left on the second row, so the check after the HTML export can tell whether
    // the position was restored.
    ds.Next();

    const QString txt = dir.filePath("e.txt");
    DataSetTabulatorosExport(&ds, txt);
    // The file is written in a single-byte encoding: \xe9, \xe1 and \xed are é, á and í. The
    // heading uses the display label where one is set, and the value of the hidden field does not
    // appear, though a tab still follows the last visible value.
    EXPECT_EQ(Read(txt), QByteArray("kod\tN\xe9v\t\r\n1\t\xe1rv\xedz<\t\r\n2\tb\t\r\n"));

    const QString html = dir.filePath("e.html");
    HTMLTablaExport(&ds, html, true);
    EXPECT_TRUE(Read(html).contains("<TR><TD>1</TD><TD>\xe1rv\xedz&#060;</TD><TD></TD></TR>\r\n"));
    EXPECT_EQ(ds.FieldByName("kod")->AsInteger(), 2) << "position back from the bookmark";

    ds.First();
    // An empty result means success. The copy is left unposted in insert state, so the caller must
    // post or cancel it; the count grows to 3 after Post.
    EXPECT_TRUE(RekordDuplikalas(&ds, false).isEmpty());
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.FieldByName("nev")->AsString(), "árvíz<");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);

    TDialogScript answers;
    // One answer for each of the three calls below: the refusal keeps the row, the first consent
    // deletes it and brings the count from 3 to 2, and the second consent meets a read-only data
    // set.
    answers.Expect("Valóban törli a kijelölt sort?", "Nem")
        .Expect("Valóban törli a kijelölt sort?", "Igen")
        .Expect("Valóban törli a kijelölt sort?", "Igen");
    EXPECT_FALSE(SorTorlesKerdessel(&ds));
    EXPECT_TRUE(SorTorlesKerdessel(&ds));
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.SetReadOnly(true);
    QString error;
    // The question is still asked, but the delete fails. The reason arrives through the error
    // argument instead of a further message, which the script would not expect.
    EXPECT_FALSE(SorTorlesKerdessel(&ds, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_TRUE(answers.Ok()) << answers.Failures().join('\n').toStdString();
}

TEST(TervixCommonToolsHelpers, TextCurrencyAndGuid)
{
    using namespace TervixCommonTools;
    // The literal is split after \x01 because \x01d would be read as a single escape. Control
    // characters become spaces, CR LF counts as one, and the ends are trimmed.
    EXPECT_EQ(EgySorosSzoveg(" a\tb\r\nc\x01" "d "), "a b c d");
    EXPECT_EQ(SzovegVesszovel("a"), "a, ");
    EXPECT_EQ(ListaElemVesszovel(""), "");
    struct Case { const char* code; bool emptyIsHuf; const char* normal; };
    // The whole code must match, without regard to case: forint becomes HUF while Forintos stays
    // as it is. An empty code becomes HUF when the flag is set.
    const Case cases[] = {{"ft", false, "HUF"}, {"HUN", false, "HUF"}, {"forint", false, "HUF"},
                          {"hu", false, "HUF"}, {"EUR", true, "EUR"}, {"", true, "HUF"},
                          {"", false, ""}, {"Forintos", false, "Forintos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PenznemNormalizalas(c.code, c.emptyIsHuf), c.normal);
    }
    // Codes are compared in their normalized form, so Ft equals huf; an empty code equals HUF when
    // the flag allows it.
    EXPECT_TRUE(PenznemEgyezik("Ft", "huf", false));
    EXPECT_TRUE(PenznemEgyezik("", "HUF", true));
    EXPECT_FALSE(PenznemEgyezik("", "HUF", false));

    // The last two arguments, 1 and 2, appear as the hexadecimal third group 0102. With the flags
    // on, the text has braces and hyphens; with them off, 32 bare digits remain.
    const QRegularExpression hyphened("^\\{[0-9A-F]{8}-[0-9A-F]{4}-0102-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    EXPECT_TRUE(hyphened.match(GUIDSzoveg(true, true, true, true, 1, 2)).hasMatch());
    const QString plain = GUIDSzoveg(false, false, false, false, 0, 0);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(plain).hasMatch()) << plain.toStdString();
    // Two calls with the same arguments must differ, so the result cannot depend on the arguments
    // alone.
    EXPECT_NE(plain, GUIDSzoveg(false, false, false, false, 0, 0));
}

}  // namespace test_tervixutils

// Currency and exact decimals: conversions, rounding, overflow, formatting
// and their variants.
#include "platform/core/currency.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"

#include "tests/support/bcdtext.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace test_currency {

namespace {

using tvxtest::RaisedMessage;

// In ten-thousandths this is 123456789012345678, well above 2^53, so any detour through a double's
// 53 bits would change the last digits.
const QString kBig = QStringLiteral("12345678901234,5678");
// 28 whole digits and 10 decimals, far more than 64 bits can hold.
const QByteArray kHuge = QByteArrayLiteral("1234567890123456789012345678.0123456789");

using tvxtest::Bcd;

}  // namespace

// Floats are scaled in extended precision and rounded ties to even, as the
// RTL's FPU store does; text is rounded from its exact digits, ties to even.
TEST(Currency, RoundsTiesToEvenFromFloatsAndText)
{
    // Raw is the amount in ten-thousandths, the unit Currency counts in: 0.1 is 1000.
    struct TCase {
        double Value;
        qint64 Raw;
    };
    // 0.03125 and 0.09375 are exact in binary, so they make true ties: 312.5 goes to the even 312
    // and 937.5 to the even 938. The last two lie just inside the 64-bit range of the raw value.
    const TCase floats[] = {
        {0.1, 1000}, {0.03125, 312}, {0.09375, 938}, {-0.03125, -312}, {1234.56, 12345600},
        {922337203685477.5, 9223372036854775000}, {-922337203685477.5, -9223372036854775000}};
    for (const TCase& c : floats) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Currency(c.Value).Raw(), c.Raw);
    }
    struct TText {
        const char* Text;
        qint64 Raw;
    };
    // The ties again, now as text: 0,00005 is half a unit and gives 0, 0,00015 is 1.5 units and
    // gives 2, -0,00025 is -2.5 units and gives -2. Blanks around the number, a plus sign and an
    // exponent are accepted, and the lowest raw value can be reached.
    const TText texts[] = {{"0,00005", 0}, {"0,00015", 2}, {"-0,00025", -2}, {" +1,5 ", 15000},
                           {"12345678901234,5678", 123456789012345678}, {"1,5E3", 15000000},
                           {"-922337203685477,5808", std::numeric_limits<qint64>::min()}};
    for (const TText& t : texts) {
        SCOPED_TRACE(t.Text);
        EXPECT_EQ(StrToCurr(QString::fromUtf8(t.Text)).Raw(), t.Raw);
    }
    // The period fails because the decimal separator in force is the comma. The last text is well
    // formed but lies one raw unit above the highest amount.
    for (const char* bad : {"", "1.5", "1,2,3", "abc", "1E", "NaN", "922337203685477,5808"}) {
        SCOPED_TRACE(bad);
        Currency c;
        EXPECT_FALSE(TryStrToCurr(QString::fromUtf8(bad), c));
    }
    // 1e15 is a proper number, but 1e19 ten-thousandths exceed 64 bits. From text this raises the
    // conversion error that quotes the input, not EOverflow as the constructor does for the same
    // value.
    EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToCurr(QStringLiteral("1e15")); }),
              QStringLiteral("'1e15' is not a valid floating point value"));
    // Round takes ties to even, so 2.5 gives 2 and 3.5 gives 4; -2.5001 is past the tie and gives
    // -3. Trunc drops the decimals towards zero, so -2.9999 gives -2.
    EXPECT_EQ(Currency::FromRaw(25000).Round(), 2);
    EXPECT_EQ(Currency::FromRaw(35000).Round(), 4);
    EXPECT_EQ(Currency::FromRaw(-25001).Round(), -3);
    EXPECT_EQ(Currency::FromRaw(-29999).Trunc(), -2);
    // The nearest double of the decimal value, above 2^53 ten-thousandths too.
    EXPECT_EQ(Currency::MaxValue().ToDouble(), 922337203685477.5807);
    EXPECT_EQ(StrToCurr(kBig).ToDouble(), 12345678901234.5678);
}

TEST(Currency, ArithmeticIsExactAndRoundsProductsToEven)
{
    // Each double is rounded to whole ten-thousandths before the sum is taken, so 1000 + 2000 is
    // exactly 3000.
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ((Currency(0.1) + Currency(0.2)).Raw(), 3000);
    EXPECT_NE(0.1 + 0.2, 0.3);   // what a double would have given
    // FromInt64 takes whole units, whereas FromRaw takes ten-thousandths.
    EXPECT_EQ(StrToCurr(kBig) - StrToCurr(QStringLiteral("0,5678")), Currency::FromInt64(12345678901234));
    EXPECT_EQ((Currency(1.5) * Currency::FromRaw(1)).Raw(), 2);      // 0.00015 -> 0.0002
    EXPECT_EQ((Currency(0.5) * Currency::FromRaw(1)).Raw(), 0);      // 0.00005 -> 0
    // Quotients go to the nearest unit and are not cut off: 10000 / 3 = 3333.3 gives 3333, but
    // -20000 / 3 = -6666.7 gives -6667.
    EXPECT_EQ((Currency(1) / Currency(3)).Raw(), 3333);
    EXPECT_EQ((Currency(-2) / Currency(3)).Raw(), -6667);
    EXPECT_EQ((Currency(1) / Currency(-8)).Raw(), -1250);
    EXPECT_EQ(Currency(7) * 3, Currency(21));
    EXPECT_LT(Currency(-1), Currency::FromRaw(1));
}

TEST(Currency, OverflowRaisesTheRtlErrors)
{
    const QString overflow = QStringLiteral("Floating point overflow");
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency::MaxValue() + Currency::FromRaw(1); }), overflow);
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency::MinValue() - Currency::FromRaw(1); }), overflow);
    // The lowest amount has no positive counterpart, as the highest is one raw unit smaller in
    // magnitude.
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return -Currency::MinValue(); }), overflow);
    // Both factors fit, but the product 1e16 would need 1e20 ten-thousandths.
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency(1e12) * Currency(1e4); }), overflow);
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency::MaxValue() / Currency(0.5); }), overflow);
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency(1e15); }), overflow);
    // The nearest double of the lowest amount lies below it.
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency(-922337203685477.5808); }), overflow);
    // The first whole number that no longer fits: 9223372036854780000 raw against a limit of
    // 9223372036854775807.
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Currency::FromInt64(922337203685478); }), overflow);
    EXPECT_EQ(RaisedMessage<EOverflow>([] { return Bcd("1e15").ToCurrency(); }), overflow);
    EXPECT_EQ(RaisedMessage<EZeroDivide>([] { return Currency(1) / Currency(); }),
              QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(RaisedMessage<EZeroDivide>([] { return Currency(-1) / Currency(); }),
              QStringLiteral("Floating point division by zero"));
    // 0 / 0 is no number rather than a division by zero.
    EXPECT_EQ(RaisedMessage<EInvalidOp>([] { return Currency() / Currency(); }),
              QStringLiteral("Invalid floating point operation"));
    EXPECT_EQ(RaisedMessage<EInvalidOp>([] { return Currency(std::nan("")); }),
              QStringLiteral("Invalid floating point operation"));
    EXPECT_EQ(RaisedMessage<EInvalidOp>([] { return TBcd::NaN().ToCurrency(); }),
              QStringLiteral("Invalid floating point operation"));
    // Caught by reference to the base class, the exception keeps its real type, so ClassName still
    // tells EOverflow.
    try {
        (void)(Currency::MaxValue() + Currency(1));
    } catch (const EMathError& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("EOverflow"));
    }
}

TEST(Currency, TextAndMasksUseEveryDigit)
{
    const Currency big = StrToCurr(kBig);
    // Got is worked out while the table is being built, so the trace name covers the comparison
    // but not an exception thrown by a formatting call.
    struct TCase {
        const char* Name;
        QString Got, Want;
    };
    // Display rounds ties away from zero, unlike parsing and arithmetic: 0,125 shows as 0,13 and
    // ffFixed turns 0.5 into 1. A second mask section replaces the minus sign by its own marks,
    // and a third one serves zero. An amount of -0.0001 that rounds to zero loses its sign. Big
    // amounts must keep their last digit in every style, which a double could not do. The width in
    // %8.2f pads on the left, so the four characters of 0,13 get four blanks in front.
    const TCase cases[] = {
        {"CurrToStr", CurrToStr(big), kBig},
        {"CurrToStr min", CurrToStr(Currency::MinValue()), QStringLiteral("-922337203685477,5808")},
        {"CurrToStr whole", CurrToStr(Currency(1500)), QStringLiteral("1500")},
        {"four decimals", FormatCurr(QStringLiteral("#,##0.0000"), big), QStringLiteral("12 345 678 901 234,5678")},
        {"two decimals", FormatCurr(QStringLiteral("#,##0.00"), big), QStringLiteral("12 345 678 901 234,57")},
        {"half away", FormatCurr(QStringLiteral("0.00"), StrToCurr(QStringLiteral("0,125"))), QStringLiteral("0,13")},
        {"negative section", FormatCurr(QStringLiteral("0.00;(0.00)"), -big), QStringLiteral("(12345678901234,57)")},
        {"zero section", FormatCurr(QStringLiteral("0.00;-0.00;nulla"), Currency()), QStringLiteral("nulla")},
        {"rounds to zero", FormatCurr(QStringLiteral("0.00"), Currency::FromRaw(-1)), QStringLiteral("0,00")},
        {"literal", FormatCurr(QStringLiteral("#,##0.00 'Ft'"), Currency(-1234.5)), QStringLiteral("-1 234,50 Ft")},
        {"ffCurrency", CurrToStrF(big, TFloatFormat::ffCurrency, 2), QStringLiteral("12 345 678 901 234,57 Ft")},
        {"ffNumber", CurrToStrF(-big, TFloatFormat::ffNumber, 4), QStringLiteral("-12 345 678 901 234,5678")},
        {"ffFixed", CurrToStrF(Currency(0.5), TFloatFormat::ffFixed, 0), QStringLiteral("1")},
        {"invariant", CurrToStr(big, TFormatSettings::Invariant()), QStringLiteral("12345678901234.5678")},
        {"Format %m", Format(QStringLiteral("%m"), {QVariant::fromValue(big)}), QStringLiteral("12 345 678 901 234,57 Ft")},
        {"Format %.4n", Format(QStringLiteral("%.4n"), {QVariant::fromValue(-big)}),
         QStringLiteral("-12 345 678 901 234,5678")},
        {"Format %.10f", Format(QStringLiteral("%.10f"), {QVariant::fromValue(Bcd(kHuge.constData()))}),
         QStringLiteral("1234567890123456789012345678,0123456789")},
        {"Format %8.2f", Format(QStringLiteral("%8.2f"), {QVariant::fromValue(Currency(0.125))}),
         QStringLiteral("    0,13")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Got, c.Want);
    }
}

TEST(Bcd, HoldsEveryDigitAndKeepsTheScale)
{
    const TBcd huge = Bcd(kHuge.constData());
    EXPECT_EQ(huge.Text(), kHuge);
    // Scale is the number of decimals held, trailing zeros included.
    EXPECT_EQ(huge.Scale(), 10);
    EXPECT_EQ(BcdToStr(huge), QStringLiteral("1234567890123456789012345678,0123456789"));
    EXPECT_EQ(FormatBcd(QStringLiteral("#,##0.0000000000"), huge),
              QStringLiteral("1 234 567 890 123 456 789 012 345 678,0123456789"));
    EXPECT_EQ(FormatBcd(QStringLiteral("0.00"), -huge), QStringLiteral("-1234567890123456789012345678,01"));
    // The last argument asks for three decimals, so ,0123456789 is shown as ,012.
    EXPECT_EQ(BcdToStrF(huge, TFloatFormat::ffFixed, 40, 3), QStringLiteral("1234567890123456789012345678,012"));
    EXPECT_EQ(huge.ToDouble(), 1234567890123456789012345678.0123456789);
    // The decimals add up to exactly 1, which carries into the whole part, yet the result keeps
    // its ten decimals as zeros.
    EXPECT_EQ((huge + Bcd("0.9876543211")).Text(), QByteArrayLiteral("1234567890123456789012345679.0000000000"));
    EXPECT_EQ((huge - huge).ToString(), QStringLiteral("0"));
    // The scales of the factors add up: one decimal and two decimals give the three of -0.375.
    EXPECT_EQ((Bcd("1.5") * Bcd("-0.25")).Text(), QByteArrayLiteral("-0.375"));
    // Equality looks at the value alone, while Text still shows the scale the number was given
    // with.
    EXPECT_EQ(Bcd("1.50"), Bcd("1.5"));
    EXPECT_EQ(Bcd("1.50").Text(), QByteArrayLiteral("1.50"));
    EXPECT_LT(Bcd("-1e-20"), TBcd());
    // An exponent only moves the point: 1.5e-3 ends up with four decimals, and 12e2 is filled up
    // with zeros to a whole number.
    EXPECT_EQ(Bcd("1.5e-3").Text(), QByteArrayLiteral("0.0015"));
    EXPECT_EQ(Bcd("12e2").Text(), QByteArrayLiteral("1200"));
    // The double nearest to 0.1 is really 0.1000000000000000055…; the conversion must give the
    // short decimal and not that expansion.
    EXPECT_EQ(TBcd::FromDouble(0.1).Text(), QByteArrayLiteral("0.1"));
    EXPECT_EQ(TBcd(StrToCurr(kBig)).ToString(), QStringLiteral("12345678901234.5678"));
    // Rounded takes ties away from zero on both sides, while ToInt64 below takes them to even, so
    // 2.5 gives 2. The two must not be swapped for one another.
    EXPECT_EQ(Bcd("2.345").Rounded(2).Text(), QByteArrayLiteral("2.35"));
    EXPECT_EQ(Bcd("-2.345").Rounded(2).Text(), QByteArrayLiteral("-2.35"));
    EXPECT_EQ(Bcd("2.5").ToInt64(), 2);
    EXPECT_EQ(Bcd("3.5").ToInt64(), 4);
    EXPECT_THROW(Bcd("1e30").ToInt64(), EOverflow);
    EXPECT_EQ(Bcd("1e400").ToDouble(), HUGE_VAL);
    EXPECT_EQ(StrToBcd(QStringLiteral("-0,50")).Text(), QByteArrayLiteral("-0.50"));
    // Besides malformed text, an exponent as large as 999999 is refused although its syntax is
    // right. Each text must make TryFromText return false.
    for (const char* bad : {"", "1.2.3", "abc", "1e", "--1", "1 2", "0x10", "1e999999"}) {
        SCOPED_TRACE(bad);
        TBcd b;
        EXPECT_FALSE(TBcd::TryFromText(QByteArray(bad), b));
    }
}

// The plain masks ("0.00", "0.##", "0.00##", "0") are written straight from
// the digits; "#0…" takes the general path and means the same, so both must
// agree on every value: ties, negatives rounded to zero, long scales, values
// past 64 bits, both separators.
TEST(Bcd, PlainMasksWriteWhatTheGeneralPathWrites)
{
    // Picked for the edges: 99.995 carries through every digit to 100.00, -0.004 rounds to zero at
    // two decimals and raises the question of the sign, and 1.000000000000000000000005 has 24
    // decimals, many more than the masks show.
    std::vector<QByteArray> values = {"0", "0.5", "-0.5", "0.005", "-0.005", "-0.004", "0.0049999", "2.345",
                                      "-2.345", "12.3450", "1e-30", "-1e-30", "99.995", "-99.995", "9.9999",
                                      "92233720368547758.07", "9223372036854775807", "-9223372036854775808",
                                      "123456789012345678901234", "1.000000000000000000000005", "100", "-7"};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rnd(20261230);
    for (int i = 0; i < 3000; ++i) {
        const int scale = int(rnd() % 9);
        QByteArray t = QByteArray::number(qint64(rnd() % 2000000001) - 1000000000);
        if (scale > 0) {
            const bool negative = t.startsWith('-');
            if (negative)
                t.remove(0, 1);
            // Pads until one digit is left in front of the point: 7 with scale 3 becomes 0007 and
            // then 0.007. The sign is taken off first, or the zeros would land before it.
            while (t.size() <= scale)
                t.prepend('0');
            t.insert(t.size() - scale, '.');
            if (negative)
                t.prepend('-');
        }
        values.push_back(t);
    }
    // Differs from the Hungarian settings in the decimal separator alone.
    TFormatSettings point = TFormatSettings::Hungarian();
    point.DecimalSeparator = QLatin1Char('.');
    for (const TFormatSettings& fs : {TFormatSettings::Hungarian(), point})
        for (const char* mask : {"0.00", "0.##", "0.####", "0.00##", "0", "0.0000000000"})
            for (const QByteArray& v : values) {
                SCOPED_TRACE(std::string(mask) + " " + v.toStdString());
                const TBcd b = Bcd(v.constData());
                EXPECT_EQ(FormatBcd(QString::fromLatin1(mask), b, fs),
                          FormatBcd(QLatin1Char('#') + QString::fromLatin1(mask), b, fs));
            }
}

// Sums, products and roundings of values within 64 bits are made apart from
// those past it: shifted past 64 bits by a large whole number and back, each
// gives the same digits and scale (ties away from zero kept by shifting away
// from zero).
TEST(Bcd, SmallValuesComputeAsLargeOnesDo)
{
    // Far past 64 bits, so a sum with it takes the path for large values; being whole, it adds no
    // decimals to the result.
    const TBcd big = Bcd("1000000000000000000000000000000");
    std::mt19937_64 rnd(42);
    const auto random = [&rnd] {
        // These strings are zero padding chosen by scale, while the point is placed by scale
        // itself, 0 to 5. With scale 2, 7 becomes 007 and then 0.07.
        const char* scales[] = {"", "0", "00", "000", "0000", "000000000"};
        const int scale = int(rnd() % 6);
        qint64 m = qint64(rnd() % 4000000000000ULL) - 2000000000000LL;
        // One draw in five is replaced by a small number, which makes zeros and ties likely.
        if (rnd() % 5 == 0)
            m = qint64(rnd() % 2000) - 1000;
        // Now and then the value sits at an end of the 64-bit range, so that sums and products
        // leave it.
        if (rnd() % 17 == 0)
            m = rnd() % 2 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        QByteArray t = QByteArray::number(m);
        if (scale > 0) {
            const bool negative = t.startsWith('-');
            // Taking the sign off the text also works for the lowest 64-bit value, whose magnitude
            // no qint64 could hold.
            if (negative)
                t.remove(0, 1);
            t = QByteArray(scales[scale]) + t;
            t.insert(t.size() - scale, '.');
            if (negative)
                t.prepend('-');
        }
        return Bcd(t.constData());
    };
    for (int i = 0; i < 4000; ++i) {
        const TBcd a = random(), b = random();
        SCOPED_TRACE(a.Text().toStdString() + " " + b.Text().toStdString());
        // The order matters: big goes in first and comes out last, so the step with b is done on a
        // large number.
        EXPECT_EQ((a + b).Text(), (((a + big) + b) - big).Text());
        EXPECT_EQ((a - b).Text(), (((a + big) - b) - big).Text());
        // a * (b + big) - a * big is a * b again, with the same scale because big has no decimals.
        EXPECT_EQ((a * b).Text(), ((a * (b + big)) - a * big).Text());
        // For a = -0.005 and two decimals, adding +big would round the tie up to big itself and
        // leave 0.00. Adding -big gives -0.01, as rounding a directly does.
        const TBcd shift = a.IsNegative() ? -big : big;
        for (int d : {0, 2, 4})
            EXPECT_EQ(a.Rounded(d).Text(), ((a + shift).Rounded(d) - shift).Text());
    }
    // One step beyond each end of the signed 64-bit range, then a product beyond the unsigned
    // half, all without loss.
    EXPECT_EQ((Bcd("9223372036854775807") + Bcd("1")).Text(), QByteArrayLiteral("9223372036854775808"));
    EXPECT_EQ((Bcd("-9223372036854775808") - Bcd("1")).Text(), QByteArrayLiteral("-9223372036854775809"));
    EXPECT_EQ((Bcd("9223372036854775807") * Bcd("2")).Text(), QByteArrayLiteral("18446744073709551614"));
    // A default TBcd as a factor gives a plain 0 without decimals; as a summand it leaves the
    // other side's scale alone.
    EXPECT_EQ((Bcd("1.5") * TBcd()).Text(), QByteArrayLiteral("0"));
    EXPECT_EQ((Bcd("1.50") + TBcd()).Text(), QByteArrayLiteral("1.50"));
}

// A rounded product gives the digits and scale of the products taken one by
// one and then rounded: random factors in and past 64 bits, plain and held
// zeros, ties both ways, products past 128 bits, NaN and infinities.
TEST(Bcd, RoundedProductIsTheProductsRoundedOnce)
{
    std::mt19937_64 rnd(7);
    const char* fixed[] = {"0", "0.00", "-0.005", "0.005", "0.015", "100", "0.01", "27", "-3.5",
                           "9223372036854775807", "-9223372036854775808", "123456789012345678901234567890.5",
                           "NaN", "Infinity", "-Infinity"};
    // One draw in four comes from the fixed list, and one in nine of those is a default TBcd
    // instead. The rest are numbers of up to eight digits with 0 to 6 decimals.
    const auto random = [&]() -> TBcd {
        if (rnd() % 4 == 0)
            return rnd() % 9 == 0 ? TBcd() : Bcd(fixed[rnd() % std::size(fixed)]);
        QByteArray t = QByteArray::number(qint64(rnd() % 20000000) - 10000000);
        const int scale = int(rnd() % 7);
        if (scale > 0) {
            const bool negative = t.startsWith('-');
            if (negative)
                t.remove(0, 1);
            t = QByteArray(scale, '0') + t;
            t.insert(t.size() - scale, '.');
            if (negative)
                t.prepend('-');
        }
        return Bcd(t.constData());
    };
    for (int i = 0; i < 20000; ++i) {
        // One to seven factors, rounded to between -1 and 3 decimals; the -1 goes to both sides
        // alike, so they must treat it the same way.
        const int n = 1 + int(rnd() % 7), decimals = int(rnd() % 5) - 1;
        std::vector<TBcd> f;
        for (int j = 0; j < n; ++j)
            f.push_back(random());
        // The reference result: multiplied from left to right with nothing rounded until the end.
        TBcd one = f[0];
        for (int j = 1; j < n; ++j)
            one = one * f[size_t(j)];
        std::string trace;
        for (const TBcd& b : f)
            trace += b.Text().toStdString() + " ";
        SCOPED_TRACE(trace + "to " + std::to_string(decimals));
        TBcd r;
        // A braced list has its length fixed in the source, so each count of factors needs a call
        // of its own; default is n = 7.
        switch (n) {
        case 1: r = TBcd::RoundedProduct({&f[0]}, decimals); break;
        case 2: r = TBcd::RoundedProduct({&f[0], &f[1]}, decimals); break;
        case 3: r = TBcd::RoundedProduct({&f[0], &f[1], &f[2]}, decimals); break;
        case 4: r = TBcd::RoundedProduct({&f[0], &f[1], &f[2], &f[3]}, decimals); break;
        case 5: r = TBcd::RoundedProduct({&f[0], &f[1], &f[2], &f[3], &f[4]}, decimals); break;
        case 6: r = TBcd::RoundedProduct({&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]}, decimals); break;
        default: r = TBcd::RoundedProduct({&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6]}, decimals); break;
        }
        // Stops at the first mismatch, where the trace names the factors and the decimals.
        ASSERT_EQ(r.Text(), one.Rounded(decimals).Text());
        ASSERT_EQ(r.Scale(), one.Rounded(decimals).Scale());
    }
    // 12.345 * 3 * 100 * 0.01 is 37.035, a tie that goes to 37.04; -0.005 stays a tie after * 100
    // * 0.01 and goes to -0.01. Asking for four decimals where the product has three adds no zero.
    const TBcd a = Bcd("12.345"), b = Bcd("3"), c = Bcd("0.01"), d = Bcd("100"), e = Bcd("-0.005");
    EXPECT_EQ(TBcd::RoundedProduct({&a, &b, &d, &c}, 2).Text(), QByteArrayLiteral("37.04"));
    EXPECT_EQ(TBcd::RoundedProduct({&e, &d, &c}, 2).Text(), QByteArrayLiteral("-0.01"));
    EXPECT_EQ(TBcd::RoundedProduct({&a, &b}, 4).Text(), QByteArrayLiteral("37.035"));
}

// As numeric: NaN equals NaN and sorts above everything; infinities order
// at the ends; NaN and infinities show as the float specials.
TEST(Bcd, NaNAndInfinitiesBehaveAsNumericDoes)
{
    const TBcd nan = Bcd("NaN"), inf = Bcd("Infinity"), minf = Bcd("-Infinity");
    EXPECT_TRUE(nan.IsNaN());
    EXPECT_TRUE(std::isnan(nan.ToDouble()));
    EXPECT_EQ(nan, TBcd::NaN());
    EXPECT_GT(nan, inf);
    EXPECT_LT(minf, Bcd("-1e100"));
    EXPECT_EQ(nan.Text(), QByteArrayLiteral("NaN"));
    EXPECT_EQ(minf.Text(), QByteArrayLiteral("-Infinity"));
    // Operations without a defined result give NaN and do not raise; only the conversion to an
    // integer below raises, as no integer stands for an infinity.
    EXPECT_TRUE((inf + minf).IsNaN());
    EXPECT_TRUE((inf * TBcd()).IsNaN());
    EXPECT_EQ(inf * Bcd("-2"), minf);
    EXPECT_EQ(BcdToStr(nan), QStringLiteral("NAN"));
    // The mask plays no part for an infinity. Text and the display functions also spell the
    // specials differently: -Infinity against -INF.
    EXPECT_EQ(FormatBcd(QStringLiteral("0.00"), minf), QStringLiteral("-INF"));
    EXPECT_THROW(inf.ToInt64(), EInvalidOp);
}

TEST(Variants, CurrencyAndBcdCompareAndConvertExactly)
{
    const QVariant sum = QVariant::fromValue(Currency(0.1) + Currency(0.2));
    const QVariant huge = QVariant::fromValue(Bcd(kHuge.constData()));
    EXPECT_TRUE(VarSameValue(sum, QVariant::fromValue(Bcd("0.3"))));
    EXPECT_TRUE(VarSameValue(sum, 0.3));
    EXPECT_TRUE(VarSameValue(sum, QStringLiteral("0,3")));
    // At four decimals 0.30001 would become 0.3000 and match, so the comparison may not bring the
    // Bcd down to Currency.
    EXPECT_FALSE(VarSameValue(sum, QVariant::fromValue(Bcd("0.30001"))));
    // The two differ in the tenth decimal only, which a comparison through doubles would miss.
    EXPECT_FALSE(VarSameValue(huge, QVariant::fromValue(Bcd(kHuge.constData()) + Bcd("1e-10"))));
    EXPECT_TRUE(VarSameValue(QVariant::fromValue(Currency(3)), 3));
    EXPECT_TRUE(VarIsNumeric(sum) && VarIsExact(huge) && !VarIsExact(0.3));
    EXPECT_EQ(VarTypeName(sum), QStringLiteral("Currency"));
    EXPECT_EQ(VarTypeName(huge), QStringLiteral("FMTBcd"));
    EXPECT_EQ(VarToStr(sum), QStringLiteral("0,3"));
    EXPECT_EQ(VarToStr(huge), QStringLiteral("1234567890123456789012345678,0123456789"));
    EXPECT_EQ(VarToFloat(sum), 0.3);
    EXPECT_EQ(VarToInt64(QVariant::fromValue(Currency(2.5))), 2);
    // 1.00005 is 10000.5 ten-thousandths, and the tie goes to the even 10000.
    EXPECT_EQ(VarToCurr(QVariant::fromValue(Bcd("1.00005"))).Raw(), 10000);
    // An unset variant counts as zero, while Null raises the conversion error below.
    EXPECT_EQ(VarToCurr(QVariant()), Currency());
    EXPECT_EQ(VarToCurr(QStringLiteral("0,1")), Currency(0.1));
    EXPECT_EQ(VarToBcd(0.1).Text(), QByteArrayLiteral("0.1"));
    // This is 2^53 + 1, the first whole number a double cannot hold, so the integer has to be
    // converted directly.
    EXPECT_EQ(VarToBcd(qlonglong(9007199254740993LL)).Text(), QByteArrayLiteral("9007199254740993"));
    EXPECT_EQ(VarToBcd(huge).Text(), kHuge);
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToCurr(Null()); }),
              QStringLiteral("Could not convert variant of type (Null) into type (Currency)"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { VarToBcd(QStringLiteral("x")); }),
              QStringLiteral("Could not convert variant of type (String) into type (FMTBcd)"));
    EXPECT_THROW(VarToCurr(huge), EOverflow);
    // Code that reads a variant the Qt way still sees the number.
    EXPECT_EQ(sum.toDouble(), 0.3);
    EXPECT_EQ(huge.toString(), QString::fromLatin1(kHuge));
    EXPECT_EQ(sum, QVariant::fromValue(Currency(0.3)));
}

}  // namespace test_currency

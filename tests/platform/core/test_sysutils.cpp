/*
 * Checks the number, date and text conversions of sysutils in both directions, mostly with tables
 * of input and expected text. Calls without a settings argument use the program-wide
 * FormatSettings(), which starts as the Hungarian record, so the tables expect a decimal comma and
 * blanks between thousands; TFormatSettingsScope swaps that shared record and must restore it.
 * Parsers come in raising, Try and Def forms, and the tests run bad input through them. FloatToStr
 * is also compared with FloatToStrF and std::to_chars over large sets of seeded random doubles.
 * Mask formatting and FloatToStrF round by different rules, so their expected values are not
 * interchangeable.
 */
#include <gtest/gtest.h>
#include "platform/core/sysutils.h"
#include "platform/core/sysutils_p.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "tests/support/raised.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace test_sysutils {

namespace {

// The tables hold UTF-8 literals with Hungarian letters; this turns them into QString for the
// calls and comparisons.
QString U(const char* s) { return QString::fromUtf8(s); }

using tvxtest::RaisedMessage;

// Non-finite values have fixed texts, NAN, INF and -INF, whatever the mask. NaN is unequal even to
// itself, so tests compare its text and not the value.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(SysUtilsSettings, HungarianDefaultsAndInvariant)
{
    const TFormatSettings hu = TFormatSettings::Hungarian();
    EXPECT_EQ(hu.DecimalSeparator, u',');
    EXPECT_EQ(hu.ThousandSeparator, u' ');
    EXPECT_EQ(hu.ShortDateFormat, QStringLiteral("yyyy.mm.dd."));
    EXPECT_EQ(hu.LongTimeFormat, QStringLiteral("hh:nn:ss"));
    // The name arrays are zero-based: month m stands at m - 1, and the days begin with Sunday at
    // 0.
    EXPECT_EQ(hu.LongMonthNames[0], U("január"));
    EXPECT_EQ(hu.LongMonthNames[11], U("december"));
    EXPECT_EQ(hu.ShortMonthNames[0], U("jan."));
    EXPECT_EQ(hu.LongDayNames[0], U("vasárnap"));
    EXPECT_EQ(hu.LongDayNames[1], U("hétfő"));
    EXPECT_EQ(hu.LongDayNames[4], U("csütörtök"));
    EXPECT_EQ(hu.TimeAMString, U("de."));
    EXPECT_EQ(hu.TimePMString, U("du."));
    EXPECT_EQ(hu.CurrencyString, U("Ft"));
    // The program-wide record starts as the Hungarian one.
    EXPECT_EQ(FormatSettings().LongMonthNames[2], U("március"));
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');

    const TFormatSettings inv = TFormatSettings::Invariant();
    EXPECT_EQ(inv.DecimalSeparator, u'.');
    EXPECT_EQ(inv.ThousandSeparator, u',');
    // Five d's are the short date, four the name of the day, and four m's the name of the month,
    // so one pattern checks the date order and the English names.
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd dddd mmmm"), EncodeDate(2024, 3, 15), inv),
              QStringLiteral("03/15/2024 Friday March"));
}

TEST(SysUtilsSettings, ScopeReplacesAndRestoresTheProgramSettings)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.5), QStringLiteral("1,50"));
    // The last call in the block raises, so the scope object is left by stack unwinding. The empty
    // handler lets the test go on to see whether the Hungarian record is back.
    try {
        TFormatSettingsScope scope(TFormatSettings::Invariant());
        EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.5), QStringLiteral("1.50"));
        // Parsing follows the swapped record as well as formatting: under the Hungarian settings
        // "2.5" would be refused.
        EXPECT_EQ(StrToFloat(QStringLiteral("2.5")), 2.5);
        EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 15)), QStringLiteral("03/15/2024"));
        StrToFloat(QStringLiteral("x"));
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.5), QStringLiteral("1,50"));
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 15)), QStringLiteral("2024.03.15."));
}

TEST(SysUtilsFormatFloat, MasksUnderHungarianSettings)
{
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    };
    // A # writes nothing where there is no digit, but a literal blank stays, so 234.5 under "#
    // ##0.00" begins with a blank. Digits beyond the leftmost placeholder are written before it:
    // 1234567.891 gives "1234 567,89". Rounding works on the decimal reading of the number, so
    // 1.005 gives 1,01 although the stored double lies slightly lower. A section is chosen with
    // rounding in mind: -0.001 ends up as zero and takes the zero section, or the first if there
    // are two. An empty negative section falls back to the first, with a minus sign.
    const Case cases[] = {
        // A blank in the mask is a literal, written where it stands.
        {"# ##0.00", 1234.5, "1 234,50"},
        {"# ##0.00", 234.5, " 234,50"},
        {"# ##0.00", 1234567.891, "1234 567,89"},
        {"# ##0.00", -1234.5, "-1 234,50"},
        {"# ##0.00", 0, " 0,00"},
        // ',' anywhere asks for grouping with the settings' separator.
        {"#,##0.00", 1234567.891, "1 234 567,89"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", -1234.5, "-1 234,50"},
        {"#,##0.00", 999.995, "1 000,00"},
        {",0.00", 1234.567, "1 234,57"},
        {",##0.00##", 1234.5, "1 234,50"},
        {",##0.00##", 1234.56789, "1 234,5679"},
        {",##0.", 1234, "1 234"},
        {"#,##0", 1234567890123456.0, "1 234 567 890 123 456"},
        {"0,000", 5, "0 005"},
        {"0.###", 1.5, "1,5"},
        {"0.###", 2, "2"},
        {"0.###", 1.23456, "1,235"},
        {"0.###", 0.0004, "0"},
        {"0.###", 0.05, "0,05"},
        {"0.#0#", 5.1, "5,10"},
        {"#.##", 0, ""},
        {"#.##", 0.5, ",5"},
        {"000", 5, "005"},
        {"00.00", 123.456, "123,46"},
        {"0%", 50, "50%"},
        {"'Ft' #,##0", 1500, "Ft 1 500"},
        {"#,##0 \"Ft\"", 1500, "1 500 Ft"},
        {"\"#0.;\"0", 7, "#0.;7"},
        // Rounding: half away from zero on the decimal value.
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 2.675, "2,68"},
        {"0.00", 1.015, "1,02"},
        {"0.0", 1.15 * 3, "3,5"},
        {"0.00", 0.1 + 0.2, "0,30"},
        {"0.00", -0.004, "0,00"},   // rounds to zero: no sign
        // Scientific.
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.00E+00", 0.000123, "1,23E-04"},
        {"0.00E+00", -12345, "-1,23E+04"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.0e-0", 12345, "1,2e4"},
        {"0.0e-0", 0.0123, "1,2e-2"},
        {"##0.0E+0", 12345, "123,5E+2"},
        {"0.###E+000", 1500, "1,5E+003"},
        // Sections.
        {"#,##0.00;(#,##0.00);\"nulla\"", 1234.5, "1 234,50"},
        {"#,##0.00;(#,##0.00);\"nulla\"", -1234.5, "(1 234,50)"},
        {"#,##0.00;(#,##0.00);\"nulla\"", 0, "nulla"},
        {"#,##0.00;(#,##0.00);\"nulla\"", -0.001, "nulla"},
        {"0.00;(0.00)", -0.001, "0,00"},
        {"0.00;(0.00)", 0, "0,00"},
        {"0.00;;\"zero\"", -1.5, "-1,50"},
        {"0.00;;\"zero\"", 0, "zero"},
        {"0;-0;", 0, "0"},
        // General format for an empty mask, specials and huge values.
        {"", 1.5, "1,5"},
        {";x", 1.5, "1,5"},
        {"0.00", 1e20, "1E20"},
        {"0.00", kNaN, "NAN"},
        {"0.00", kInf, "INF"},
        {"0.00", -kInf, "-INF"},
    };
    for (const Case& c : cases) {
        // Several rows share a mask, so the trace needs the value as well to name the failing one.
        SCOPED_TRACE(std::string(c.mask) + " / " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(U(c.mask), c.value), U(c.expected));
    }
    // Comma and point in the mask are fixed symbols for grouping and the decimal place. The
    // settings decide what is written for them, here the same two characters, above a blank and a
    // comma.
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5, TFormatSettings::Invariant()),
              QStringLiteral("1,234.50"));
}

TEST(SysUtilsFormatFloat, FormatCurrRoundsToFourDecimalsFirst)
{
    // 1.00499 first becomes 1.0050 at four decimals and then 1,01 at two, while FormatFloat rounds
    // once and gives 1,00.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.00499), QStringLiteral("1,00"));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.00"), 1.00499), QStringLiteral("1,01"));
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.00 Ft"), -1234.5), QStringLiteral("-1 234,50 Ft"));
    // Six optional places are offered, but the fifth and later decimals are gone before the mask
    // is applied.
    EXPECT_EQ(FormatCurr(QStringLiteral("0.######"), 1.23456789), QStringLiteral("1,2346"));
}

// One row for FloatToStrF. The precision counts significant digits; the meaning of digits depends
// on the format, being decimals for fixed, number and currency, and the least number of exponent
// digits for exponent and general.
struct TFloatToStrFCase {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char* expected;
};

// Runs the rows under the program-wide settings, so the expected texts are Hungarian. The expected
// text also serves as the trace label.
void ExpectFloatToStrF(std::initializer_list<TFloatToStrFCase> cases)
{
    for (const TFloatToStrFCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), U(c.expected));
    }
}

TEST(SysUtilsFloatToStr, FormatsOfFloatToStrF)
{
    using F = TFloatFormat;
    // Precision limits the digits before the decimals are filled up: 12.3456 at precision 3 is
    // 12.3, written as "12,30". If the whole part has more digits than the precision, the text
    // turns scientific, as with 123456.789 at precision 4. With ffExponent the digits set the
    // least exponent length: 2 gives E+03 and 0 gives E-4. ffGeneral writes no plus sign, so 3
    // gives E008. A negative value that rounds to zero loses its sign.
    ExpectFloatToStrF({
        {1234.5678, F::ffFixed, 15, 2, "1234,57"},
        {-1234.5678, F::ffFixed, 15, 0, "-1235"},
        {0.5, F::ffFixed, 15, 0, "1"},
        {12.3456, F::ffFixed, 3, 2, "12,30"},
        {123456.789, F::ffFixed, 4, 2, "1,235E5"},
        {1234.5678, F::ffNumber, 15, 2, "1 234,57"},
        {-1234567.0, F::ffNumber, 15, 0, "-1 234 567"},
        {1234.5, F::ffCurrency, 15, 2, "1 234,50 Ft"},
        {-1234.5, F::ffCurrency, 15, 2, "-1 234,50 Ft"},
        {1234.5, F::ffCurrency, 15, 0, "1 235 Ft"},
        {1234.5, F::ffExponent, 4, 2, "1,235E+03"},
        {-0.00012345, F::ffExponent, 3, 0, "-1,23E-4"},
        {0, F::ffExponent, 3, 3, "0,00E+000"},
        {0.000012345, F::ffGeneral, 15, 0, "1,2345E-5"},
        {123456789, F::ffGeneral, 4, 0, "1,235E8"},
        {123456789, F::ffGeneral, 4, 3, "1,235E008"},
        {1234.5, F::ffGeneral, 7, 0, "1234,5"},
        {-0.0, F::ffGeneral, 15, 0, "0"},
        {-0.001, F::ffFixed, 15, 2, "0,00"},
    });

    TFormatSettings fs = TFormatSettings::Invariant();
    fs.CurrencyString = QStringLiteral("$");
    // The invariant record puts negative amounts in parentheses, whereas the Hungarian one above
    // writes a minus sign.
    EXPECT_EQ(FloatToStrF(-1234.5, F::ffCurrency, 15, 2, fs), QStringLiteral("($1,234.50)"));
    EXPECT_EQ(FloatToStrF(1234.5, F::ffCurrency, 15, 2, fs), QStringLiteral("$1,234.50"));
    // The two fields choose the layout apart from each other: 15 for a negative amount gives
    // parentheses with a blank before the symbol, 2 for a positive one gives the symbol, a blank
    // and the number.
    fs.NegCurrFormat = 15;
    fs.CurrencyFormat = 2;
    EXPECT_EQ(FloatToStrF(-1.5, F::ffCurrency, 15, 1, fs), QStringLiteral("(1.5 $)"));
    EXPECT_EQ(FloatToStrF(1.5, F::ffCurrency, 15, 1, fs), QStringLiteral("$ 1.5"));
}

TEST(SysUtilsFloatToStr, RoundsOnceHalfAwayFromZeroFromTheExactValue)
{
    using F = TFloatFormat;
    // The rounding starts from the binary value, not from its short decimal text. 1.005 is stored
    // slightly below the half and gives 1,00 here, where a mask gives 1,01; 0.125 is an exact tie
    // and goes up to 0,13. Rounding must happen once: in the row at 17 digits, cutting to 20
    // digits first would create a false tie and end in 2987 instead of 2986.
    ExpectFloatToStrF({
        {-996285335938342.5, F::ffGeneral, 15, 0, "-996285335938343"},   // an exact tie
        {996285335938341.5, F::ffGeneral, 15, 0, "996285335938342"},
        {0.125, F::ffFixed, 15, 2, "0,13"},
        {-2.5, F::ffFixed, 15, 0, "-3"},
        {9209352867.525, F::ffFixed, 12, 2, "9209352867,52"},   // just below the half
        {1.005, F::ffFixed, 15, 2, "1,00"},
        {1.015, F::ffNumber, 15, 2, "1,01"},
        {0.1, F::ffGeneral, 18, 0, "0,100000000000000006"},
        {5e-324, F::ffExponent, 3, 0, "4,94E-324"},
        {0.0006, F::ffFixed, 15, 3, "0,001"},
        {0.0004, F::ffFixed, 15, 2, "0,00"},
        {999.9999, F::ffFixed, 15, 2, "1000,00"},
        // 1.00000000000029864999...: its first 20 digits round to ...6500
        {1.0000000000002986, F::ffGeneral, 17, 0, "1,0000000000002986"},
        {1.0000000000002292, F::ffGeneral, 17, 0, "1,0000000000002292"},   // ...22915003...
    });
    // The shortcut in FloatToStr has to break the same exact tie away from zero; rounding to even
    // would end in 342.
    EXPECT_EQ(FloatToStr(-996285335938342.5), QStringLiteral("-996285335938343"));
}

TEST(SysUtilsFloatToStr, FifteenSignificantDigitsInGeneralForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Fifteen significant digits hide the binary noise, so 0.1 + 0.2 reads 0,3. Fixed notation
    // still serves for 0.0001 and for fifteen whole digits; 1e15 and 0.00001 switch to an
    // exponent. Trailing zeros are dropped, which leaves 2.2250738585072014e-308 with fourteen
    // digits, and negative zero loses its sign.
    const Case cases[] = {
        {1.5, "1,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1.5e-7, "-1,5E-7"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1e-300, "1E-300"},
        // The shortest digits: above the value (1E23 is 99999999999999991611392),
        // and not for a subnormal, whose shortest digits are too few.
        {1e23, "1E23"},
        {5e-324, "4,94065645841247E-324"},
        {2.2250738585072014e-308, "2,2250738585072E-308"},
        {100, "100"},
        {-0.0, "0"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.value), U(c.expected));
    }
    EXPECT_EQ(FloatToStr(2.25, TFormatSettings::Invariant()), QStringLiteral("2.25"));
    // Currency text is rounded to four decimals and stays without an exponent at 1e15, where
    // FloatToStr would use one. A tiny negative amount rounds to plain 0.
    EXPECT_EQ(CurrToStr(1.23456), QStringLiteral("1,2346"));
    EXPECT_EQ(CurrToStr(1234567.5), QStringLiteral("1234567,5"));
    EXPECT_EQ(CurrToStr(1e15), QStringLiteral("1000000000000000"));
    EXPECT_EQ(CurrToStr(-0.00001), QStringLiteral("0"));
    EXPECT_EQ(IntToStr(-5), QStringLiteral("-5"));
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    // The second argument is a minimum: shorter numbers get leading zeros, longer ones are not
    // cut. Negative numbers show all 64 bits.
    EXPECT_EQ(IntToHex(0xABCDEF, 2), QStringLiteral("ABCDEF"));
    EXPECT_EQ(IntToHex(-1, 2), QStringLiteral("FFFFFFFFFFFFFFFF"));
}

// FloatToStr writes short values directly; the text must be the general
// form's of 15 digits for every kind of double on both separators.
TEST(SysUtilsFloatToStr, ShortTextIsTheGeneralFormsText)
{
    // The fixed seed repeats the same numbers on each run, so a failing value can be found again.
    std::mt19937_64 rnd(71);
    // Values at the edges where the notation changes, 1e15 and 1e-4, and the special values, which
    // random numbers would hardly hit.
    std::vector<double> values = {0.0, -0.0, 1e15, 1e15 - 1, 1e15 - 0.5, 999999999999999.9, 1e-4, 9.9999e-5,
                                  0.00012345678901234, 123456789012345.6, 4503599627370496.5, 5e-324,
                                  2.2250738585072014e-308, kNaN, kInf, -kInf, 0.1 + 0.2, 1.0 / 3};
    for (int i = 0; i < 20000; ++i) {
        // Random bits read as a double cover the whole exponent range, subnormals and NaN
        // included. memcpy does this without breaking the aliasing rules, as a pointer cast would.
        const quint64 bits = rnd();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        // Up to 17 decimal digits with the point moved by 0 to 16 places, then scaled by a power
        // of ten from -20 to 19. The pushes below add the signed value, its whole-number form and
        // one with two decimals, the kind of number programs usually print.
        const double digits = double(rnd() % 100000000000000000ULL) / std::pow(10.0, double(rnd() % 17));
        const double scaled = digits * std::pow(10.0, double(int(rnd() % 40) - 20));
        values.push_back(rnd() % 2 ? -scaled : scaled);
        values.push_back(std::nearbyint(scaled));
        values.push_back(std::nearbyint(digits * 100) / 100);
    }
    TFormatSettings comma = FormatSettings();
    // Set explicitly, so that the comma is covered whatever the program-wide record holds at this
    // moment.
    comma.DecimalSeparator = u',';
    for (const TFormatSettings& fs : {comma, TFormatSettings::Invariant()})
        for (const double v : values)
            ASSERT_EQ(FloatToStr(v, fs), FloatToStrF(v, TFloatFormat::ffGeneral, 15, 0, fs)) << v;
}

// Doubles whose exact value has 16 significant digits ending in 5: a tie at
// the 15th digit (m / 2^j with m odd: 16 digits of m * 5^j).
std::vector<double> TiesAtTheFifteenthDigit()
{
    // For example 12345678901234.25 has the 16 digits 1234567890123425, so rounding to 15 digits
    // falls exactly on a half.
    std::vector<double> ties = {123456789012345.5, 12345678901234.25, 1234567890123.125, 999999999999999.5,
                                99999999999999.75, 0.0001220703125 * 3, 1234567.001953125, 123456.0009765625};
    std::mt19937_64 rnd(5);
    for (int j = 1; j <= 60; ++j)
        for (int i = 0; i < 200; ++i) {
            // The shift of 11 to 60 leaves at most 53 bits, so the whole number fits a double
            // exactly, and setting the lowest bit makes it odd. Dividing by a power of two with
            // ldexp keeps it exact.
            const double v = std::ldexp(double((rnd() >> (11 + rnd() % 50)) | 1), -j);
            char s[40];
            // Thirty decimals give 31 significant digits, far more than the 16 of interest, so
            // longer values show up as such. The text takes 36 characters at most: the values are
            // positive and their exponents have two digits.
            const auto res = std::to_chars(s, s + sizeof s, v, std::chars_format::scientific, 30);
            std::string d;
            for (const char* p = s; p < res.ptr && *p != 'e'; ++p)
                if (*p != '.')
                    d += *p;
            // Index 15 is the sixteenth digit. If the last nonzero digit stands there and is a 5,
            // the value lies midway between two 15-digit decimals; candidates with fewer or more
            // digits are dropped.
            const size_t last = d.find_last_not_of('0');
            if (last == 15 && d[15] == '5')
                ties.push_back(v);
        }
    return ties;
}

// The 15 digits worked out from the binary value are std::to_chars's digits
// (ties to even) and, rounding away from zero, the general form's.
TEST(SysUtilsFloatToStr, FifteenDigitsOfTheExactValueAreTheToolkitsDigits)
{
    std::mt19937_64 rnd(19);
    std::vector<double> values = TiesAtTheFifteenthDigit();
    // The ties come first in the list; their number is kept so that the last loop can go over them
    // again after other values were appended.
    const size_t ties = values.size();
    // Guards against a generator that finds next to nothing, which would leave the tie checks
    // without substance.
    ASSERT_GT(ties, 100u);
    // nextafter gives the doubles directly beside 1e-5 and 1e15, the limits of the range
    // FifteenDigits handles. Others, such as 99999.99999999999, carry over to a new leading digit
    // when rounded to 15 digits.
    values.insert(values.end(), {1e-5, std::nextafter(1e-5, 1.0), std::nextafter(1e15, 0.0), 1e-4, 0.1, 1, 10,
                                 99999.99999999999, 9.999999999999999e-5, 0.30000000000000004, 1.0 / 3, 2.0 / 3});
    for (int i = 0; i < 200000; ++i) {
        // every binary exponent of the range, random bits below
        const int e = int(rnd() % 67) - 17;
        // The exponent runs from -17 to 49, so the values reach from about 7.6e-6 to 1.1e15,
        // slightly past both limits. The divisor is 2 to the 52nd and matches the 52 random bits,
        // which gives a fraction from 0 up to but not including 1.
        values.push_back(std::ldexp(1.0 + double(rnd() >> 12) / 4503599627370496.0, e));
        // decimals of up to 17 digits with their point anywhere
        values.push_back(double(rnd() % 100000000000000000ULL) / std::pow(10.0, double(rnd() % 22)));
    }
    int checked = 0;
    for (const double v : values) {
        quint64 q = 0;
        int exponent = 0;
        // With true as second argument its ties must fall as std::to_chars lets them fall, to
        // even. FloatToStr is checked separately at the end, since it rounds ties away from zero.
        if (!sysutils_detail::FifteenDigits(v, true, q, exponent)) {
            // A refusal is accepted for values below 1e-5 or from 1e15 up; inside that range it is
            // a failure.
            ASSERT_TRUE(v < 1e-5 || v >= 1e15) << v;
            continue;
        }
        ++checked;
        char s[40];
        // Fourteen decimals after the leading digit make 15 significant digits, the same number as
        // in q.
        const auto res = std::to_chars(s, s + sizeof s, v, std::chars_format::scientific, 14);
        std::string digits;
        const char* p = s;
        for (; p < res.ptr && *p != 'e'; ++p)
            if (*p != '.')
                digits += *p;
        // q holds 15 digits with trailing zeros kept, so 0.1 gives 100000000000000. The exponent
        // counts from a point before the first digit, hence one more than in scientific notation:
        // 0 for 0.1 and 1 for 1.
        ASSERT_EQ(std::to_string(q), digits) << v;
        ASSERT_EQ(exponent, std::atoi(p + 1) + 1) << v;
    }
    // Values out of range are skipped above, so this makes sure that the comparison really took
    // place for the bulk of the 400000 random ones.
    EXPECT_GT(checked, 300000);
    // Away from zero: the general form's digits, ties included.
    for (size_t i = 0; i < ties; ++i)
        for (const double v : {values[i], -values[i]})
            ASSERT_EQ(FloatToStr(v), FloatToStrF(v, TFloatFormat::ffGeneral, 15, 0)) << v;
}

TEST(SysUtilsFormat, Specifiers)
{
    // The address of this variable is the argument for %p. It is not known beforehand, so that row
    // has nullptr as expected text and the loop works out the hex digits itself.
    int dummy = 0;
    struct Case {
        const char* fmt;
        // The type inside the QVariant matters, not just the value: -1 as int gives 4294967295 for
        // %u and FFFFFFFF for %x, as qint64 the 64-bit results.
        QVariantList args;
        const char* expected;
    };
    // An explicit index also moves the running one: after "%1:s" a plain "%s" takes argument 2,
    // giving "b c". Each star takes an argument before the value, so {8, 1, 2.25} means width 8,
    // one decimal, and 2.25 rounded to 2,3. For %e and %g the precision counts significant digits,
    // so "%.3e" shows two decimals; for %f and %n it counts decimals. A whole number is accepted
    // by %f, and numbers by %s.
    const Case cases[] = {
        {"%d", {42}, "42"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.4d", {-42}, "-0042"},
        {"%D", {qint64(-9000000000LL)}, "-9000000000"},
        {"%u", {-1}, "4294967295"},
        {"%u", {qint64(-1)}, "18446744073709551615"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {qint64(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%s", {QStringLiteral("abc")}, "abc"},
        {"%.2s|%5s|%-5s|", {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("abc")},
         "ab|  abc|abc  |"},
        {"%s", {QChar(u'ő')}, "ő"},
        {"%s", {QByteArray("árvíz")}, "árvíz"},
        {"%s %s", {5, 1.5}, "5 1,5"},
        {"%f", {1234.5}, "1234,50"},
        {"%.1f", {1234.55}, "1234,5"},   // 1234.5499999...: rounded once, from the exact value
        {"%.0f", {2.5}, "3"},
        {"%f", {5}, "5,00"},
        {"%n", {1234567.891}, "1 234 567,89"},
        {"%.0n", {1234567.891}, "1 234 568"},
        {"%m", {1234.5}, "1 234,50 Ft"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-1234.5}, "-1,23E+003"},
        {"%g", {1234.5}, "1234,5"},
        {"%g", {1e20}, "1E20"},
        {"%.3g", {1234.5}, "1,23E3"},
        {"%1:s %0:s", {QStringLiteral("a"), QStringLiteral("b")}, "b a"},
        {"%1:s %s", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, "b c"},
        {"%*d|", {5, 42}, "   42|"},
        {"%-*.*f|", {8, 1, 2.25}, "2,3     |"},
        {"100%%", {}, "100%"},
        {"Az adathalmaz (\"%s\") nincs megnyitva!", {QStringLiteral("qry")},
         "Az adathalmaz (\"qry\") nincs megnyitva!"},
        {"%p", {QVariant::fromValue(static_cast<void*>(&dummy))}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmt);
        const QString result = Format(U(c.fmt), c.args);
        // The pointer is expected as upper-case hex, filled with zeros to 16 digits.
        if (c.expected)
            EXPECT_EQ(result, U(c.expected));
        else
            EXPECT_EQ(result, QString::number(quintptr(&dummy), 16).toUpper().rightJustified(16, u'0'));
    }
    EXPECT_EQ(Format(QStringLiteral("%.2f"), {1.5}, TFormatSettings::Invariant()), QStringLiteral("1.50"));
}

TEST(SysUtilsFormat, BadSpecifiersAndArgumentsRaise)
{
    // The message quotes the whole format string, not the failing specifier. A single arg() call
    // fills %1 and does not search the inserted text again, so percent signs in the format
    // survive.
    const QString bad = QStringLiteral("Format '%1' invalid or incompatible with argument");
    struct Case {
        const char* fmt;
        QVariantList args;
    };
    // Arguments are not converted to fit: %d refuses the text "5", 1.5 and even true. %s takes
    // numbers but neither Null nor Unassigned. An unknown letter, a lone percent sign at the end
    // and a width that is no whole number raise the same error.
    const Case cases[] = {
        {"%d", {QStringLiteral("5")}},
        {"%d", {1.5}},
        {"%d", {true}},
        {"%f", {QStringLiteral("1,5")}},
        {"%s", {Null()}},
        {"%s", {Unassigned()}},
        {"%x", {2.0}},
        {"%z", {1}},
        {"abc %", {1}},
        {"%*d", {QStringLiteral("x"), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { Format(U(c.fmt), c.args); }), bad.arg(U(c.fmt)));
    }
    // Running out of arguments has its own message, both for the second plain specifier here and
    // for the explicit index 2 below, where the valid ones are 0 and 1.
    EXPECT_EQ(RaisedMessage<EConvertError>([] { Format(QStringLiteral("%d %d"), {1}); }),
              QStringLiteral("No argument for format '%d %d'"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { Format(QStringLiteral("%2:d"), {1, 2}); }),
              QStringLiteral("No argument for format '%2:d'"));
}

TEST(SysUtilsFormatDateTime, PatternsUnderHungarianSettings)
{
    // The parts of the value differ from one another, so a mix-up of month and minute, 3 and 5,
    // cannot go unseen.
    const TDateTime v = EncodeDateTime(2024, 3, 15, 14, 5, 9, 7);   // a Friday
    struct Case {
        const char* fmt;
        const char* expected;
    };
    // An m right after an hour means minutes. A quoted literal in between does not change that,
    // but another specifier does: "hh 'x' mm" ends in 05, "hh dd mm" in 03. A 12-hour marker also
    // affects the hour written before it, so the hour 14 becomes 02. "am/pm" and "a/p" write their
    // own letters, "ampm" the texts of the settings. The slash writes the date separator, here a
    // point.
    const Case cases[] = {
        {"yyyy.mm.dd.", "2024.03.15."},
        {"yyyy.mm.dd hh:nn:ss.zzz", "2024.03.15 14:05:09.007"},
        {"c", "2024.03.15. 14:05:09"},
        {"", "2024.03.15. 14:05:09"},
        {"d dd ddd dddd", "15 15 P péntek"},
        {"ddddd", "2024.03.15."},
        {"dddddd", "2024. március 15."},
        {"m mm mmm mmmm", "3 03 márc. március"},
        {"MMMM", "március"},
        {"y yy yyyy", "24 24 2024"},
        {"e ee", "2024 2024"},
        {"g", "i. sz."},
        {"h:m", "14:5"},
        {"hh:mm", "14:05"},
        {"HH:MM", "14:05"},
        {"hh 'x' mm", "14 x 05"},
        {"hh dd mm", "14 15 03"},
        {"h:n:s.z", "14:5:9.7"},
        {"hh:nn am/pm", "02:05 pm"},
        {"h AM/PM", "2 PM"},
        {"h a/p", "2 p"},
        {"h ampm", "2 du."},
        {"t|tt", "14:05|14:05:09"},
        {"yyyy/mm/dd", "2024.03.15"},
        {"'Dátum:' yyyy", "Dátum: 2024"},
        {"\"hh\" hh", "hh 14"},
        {"yyyymmdd", "20240315"},
        {"abc", "ab2024.03.15. 14:05:09"},   // "c" is a specifier
        {"Q!#", "Q!#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(FormatDateTime(U(c.fmt), v), U(c.expected));
    }

    const TDateTime midnight = EncodeDate(2024, 3, 15);
    // The "c" pattern leaves out the time if it is exactly midnight, and DateTimeToStr does the
    // same.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), midnight), QStringLiteral("2024.03.15."));
    EXPECT_EQ(DateTimeToStr(midnight), QStringLiteral("2024.03.15."));
    EXPECT_EQ(DateTimeToStr(v), QStringLiteral("2024.03.15. 14:05:09"));
    EXPECT_EQ(DateToStr(v), QStringLiteral("2024.03.15."));
    EXPECT_EQ(TimeToStr(v), QStringLiteral("14:05:09"));

    // On the 12-hour clock both midnight and noon are written as 12, and the marker alone tells
    // them apart.
    EXPECT_EQ(FormatDateTime(QStringLiteral("h am/pm|h ampm"), midnight), QStringLiteral("12 am|12 de."));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h am/pm"), midnight + 0.5), QStringLiteral("12 pm"));
    // Negative day numbers: the fraction still counts forwards from midnight.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), -1.25), QStringLiteral("1899.12.29. 06:00:00"));
    // Day 0 is 1899.12.30. In -1.25 above, the whole part goes one day back and the quarter counts
    // as six hours forward.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), 0), QStringLiteral("1899.12.30."));
    // Rounded to the millisecond: just before midnight is the next day.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), midnight - 1e-10), QStringLiteral("2024.03.15."));

    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(FormatDateTime(QStringLiteral("mmm|mmmm"), EncodeDate(2023, m, 1)),
                  FormatSettings().ShortMonthNames[m - 1] + u'|' + FormatSettings().LongMonthNames[m - 1]);
    }
    const char* days[] = {"vasárnap", "hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat"};
    // Seven days in a row from a Sunday run through the names in the order of the array.
    for (int d = 0; d < 7; ++d) {   // 2024-03-10 was a Sunday
        SCOPED_TRACE(d);
        EXPECT_EQ(FormatDateTime(QStringLiteral("dddd"), EncodeDate(2024, 3, 10 + d)), U(days[d]));
    }
}

TEST(SysUtilsStrToDate, DatesInTheOrderOfTheShortFormat)
{
    // Texts with just month and day take the current year, so the expected dates are built from
    // today's.
    const int year = QDate::currentDate().year();
    struct Case {
        const char* text;
        int y, m, d;
    };
    // The closing separator, leading zeros and blanks around the parts are optional.
    const Case cases[] = {
        {"2024.03.15.", 2024, 3, 15},
        {"2024.03.15", 2024, 3, 15},
        {" 2024. 03. 15. ", 2024, 3, 15},
        {"2024.3.5", 2024, 3, 5},
        {"2024.02.29", 2024, 2, 29},
        {"0001.01.01", 1, 1, 1},
        {"24.03.15", 2024, 3, 15},   // two-digit years through the window
        {"03.15", year, 3, 15},      // month and day of the current year
        {"03.15.", year, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDate(U(c.text)), EncodeDate(c.y, c.m, c.d));
    }
    // The window: years within 50 of this one belong to this century's side.
    const int yy = (year + 49) % 100;
    // The range runs from year - 50 to year + 49, exactly a hundred years, so two digits fit one
    // year in it. If this year were 2024, 73 would mean 2073 and 74 would mean 1974. The format
    // keeps a leading zero, as in 05.
    EXPECT_EQ(StrToDate(QString::asprintf("%02d.01.01", yy)), EncodeDate(year + 49, 1, 1));
    const int old = (year - 50) % 100;
    EXPECT_EQ(StrToDate(QString::asprintf("%02d.01.01", old)), EncodeDate(year - 50, 1, 1));

    // The parts must form a real date, be divided by the separator of the settings and use up the
    // whole text. A lone year, a time behind the date or a five-digit year is refused.
    for (const char* bad : {"2024.02.30", "2023.02.29", "2024.13.01", "2024-03-15", "", "  ", "abc",
                            "2024", "2024.03.15. 10:00", "2024.03.15x", "10000.01.01"}) {
        SCOPED_TRACE(bad);
        // The message quotes the text as it was passed in, blanks included.
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToDate(U(bad)); }), U("'%1' is not a valid date").arg(U(bad)));
        // The 7 shows that a failed Try call leaves the caller's variable alone.
        TDateTime v = 7;
        EXPECT_FALSE(TryStrToDate(U(bad), v));
        EXPECT_EQ(v, 7);
        EXPECT_EQ(StrToDateDef(U(bad), -3), -3);
    }

    TFormatSettings us = TFormatSettings::Invariant();
    EXPECT_EQ(StrToDate(QStringLiteral("03/15/2024"), us), EncodeDate(2024, 3, 15));
    TFormatSettings dmy = TFormatSettings::Hungarian();
    // The order of day, month and year is read from the short date format, and the separator comes
    // from its own field, so both are set.
    dmy.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    dmy.DateSeparator = u'/';
    EXPECT_EQ(StrToDate(QStringLiteral("15/03/2024"), dmy), EncodeDate(2024, 3, 15));
    EXPECT_EQ(StrToDate(QStringLiteral("15/03"), dmy), EncodeDate(year, 3, 15));
    dmy.TwoDigitYearCenturyWindow = 0;   // no window: this century
    // The whole-number division drops the last two digits of the year: 2024 becomes 2000, and 99
    // then means 2099, however far ahead that is.
    EXPECT_EQ(StrToDate(QStringLiteral("15/03/99"), dmy), EncodeDate(year / 100 * 100 + 99, 3, 15));
}

TEST(SysUtilsStrToDate, TimesAndDateTimes)
{
    struct Case {
        const char* text;
        int h, n, s, ms;
    };
    // The part after the seconds is a decimal fraction, with point or comma: ",5" is 500
    // milliseconds and ".007" is 7. The marker may stand before or after the time, in either case,
    // and PM is understood beside the Hungarian texts. At 12 it works differently: "12:00 de." is
    // hour 0 and "12:30 DU." stays 12.
    const Case cases[] = {
        {"14:05", 14, 5, 0, 0},
        {"14:05:09", 14, 5, 9, 0},
        {" 14 : 05 : 09 ", 14, 5, 9, 0},
        {"14:05:09.007", 14, 5, 9, 7},
        {"14:05:09,5", 14, 5, 9, 500},
        {"14", 14, 0, 0, 0},
        {"2:05 du.", 14, 5, 0, 0},
        {"du. 2:05", 14, 5, 0, 0},
        {"12:00 de.", 0, 0, 0, 0},
        {"12:30 DU.", 12, 30, 0, 0},
        {"2:05 PM", 14, 5, 0, 0},
        {"0:00", 0, 0, 0, 0},
        {"23:59:59.999", 23, 59, 59, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A time is a fraction of a day and can differ in the last bits depending on how it was
        // worked out, so the comparison allows a few units in the last place.
        EXPECT_DOUBLE_EQ(StrToTime(U(c.text)), EncodeTime(c.h, c.n, c.s, c.ms));
    }
    // With a marker the hour has to lie from 1 to 12, so "13:00 du." and "0:30 de." fail. More
    // than three digits of a second's fraction are refused, not rounded.
    for (const char* bad : {"24:00", "14:60", "14:05:60", "13:00 du.", "0:30 de.", "", "14:05 x", "14:",
                            "14:05:09.1234", "x14:05"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToTime(U(bad)); }), U("'%1' is not a valid time").arg(U(bad)));
        TDateTime v = 7;
        EXPECT_FALSE(TryStrToTime(U(bad), v));
        EXPECT_EQ(StrToTimeDef(U(bad), -3), -3);
    }

    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("2024.03.15. 14:05:09")),
                     EncodeDateTime(2024, 3, 15, 14, 5, 9, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("2024.03.15 14:05")), EncodeDateTime(2024, 3, 15, 14, 5, 0, 0));
    EXPECT_EQ(StrToDateTime(QStringLiteral("2024.03.15.")), EncodeDate(2024, 3, 15));
    // A time on its own gives a bare fraction, which means that time on day 0.
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("14:05")), EncodeTime(14, 5, 0, 0));
    // Before day 0 the time has to be subtracted: six hours on day -1 is -1.25. Adding would give
    // -0.75, which is another moment.
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("1899.12.29. 06:00")), -1.25);
    for (const char* bad : {"2024.03.15. 25:00", "2024.03.15. 14:05 x", "holnap", ""}) {
        SCOPED_TRACE(bad);
        // The error speaks of a date and time even when just one of the two parts is wrong.
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToDateTime(U(bad)); }),
                  U("'%1' is not a valid date and time").arg(U(bad)));
        EXPECT_EQ(StrToDateTimeDef(U(bad), -3), -3);
    }
    // Round trip through the program's own texts.
    const TDateTime v = EncodeDateTime(2031, 12, 31, 23, 59, 58, 0);
    // The value has no milliseconds because the text ends at the seconds; they would be lost on
    // the way.
    EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(v)), v);
}

TEST(SysUtilsStrToFloat, TextToFloatRules)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Digits may be absent on one side of the comma, as in "+,5" and "1,". A number too small for
    // a double becomes 0, while one too large, 1e400 below, is an error.
    const Case cases[] = {
        {"1,5", 1.5},
        {" -1,5e3 ", -1500},
        {"+,5", 0.5},
        {"1,", 1},
        {"1E-2", 0.01},
        {"1e+2", 100},
        {"0,1", 0.1},
        {"007", 7},
        {"1,7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e-400", 0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(U(c.text)), c.expected);
    }
    // Some texts the formatters write are not read back: "1 000" with its thousand separator, INF
    // and NAN. Blanks around a number are allowed, a tab is not.
    for (const char* bad : {"1.5", "1 000", "", "  ", "1e", "e5", ",", "1,5,", "0x10", "1e400", "--1",
                            "1,5 x", "INF", "NAN", "\t1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToFloat(U(bad)); }),
                  U("'%1' is not a valid floating point value").arg(U(bad)));
        double v = 7;
        EXPECT_FALSE(TryStrToFloat(U(bad), v));
        EXPECT_EQ(v, 7);
        EXPECT_EQ(StrToFloatDef(U(bad), -3), -3);
    }
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5"), TFormatSettings::Invariant()), 1.5);
    // The comma is wrong under the invariant settings, so the default comes back.
    EXPECT_EQ(StrToFloatDef(QStringLiteral("1,5"), 0, TFormatSettings::Invariant()), 0);
    // What the program writes it reads back.
    for (double v : {0.1, -123456.789, 1e-20, 9.87654321e200}) {
        // These values need at most 15 significant digits, so the text holds them completely. A
        // value like 1.0 / 3 would lose its last digits.
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(v)), v);
    }
}

TEST(SysUtilsStrToInt, ValRules)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Hex digits give a 32-bit pattern, so "$FFFFFFFF" is -1, while decimal text has to fit the
    // signed range. The sign stands before the prefix, as in "-$10".
    const Case cases[] = {
        {"42", 42},          {" 42", 42},          {"+42", 42},       {"-42", -42},
        {"0042", 42},        {"$FF", 255},         {"$ff", 255},      {"0x1F", 31},
        {"0X1f", 31},        {"-$10", -16},        {"$FFFFFFFF", -1}, {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(U(c.text)), c.expected);
    }
    // Blanks are accepted before the number but not behind it or inside it. A prefix without
    // digits fails, and so does a hex number of more than 32 bits.
    for (const char* bad : {"42 ", "2147483648", "-2147483649", "", " ", "4 2", "1.0", "$", "0x", "$100000000",
                            "1e3", "- 1", "abc", "$FG"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToInt(U(bad)); }),
                  U("'%1' is not a valid integer value").arg(U(bad)));
        int v = 7;
        EXPECT_FALSE(TryStrToInt(U(bad), v));
        EXPECT_EQ(v, 7);
        EXPECT_EQ(StrToIntDef(U(bad), -3), -3);
    }
    EXPECT_EQ(StrToInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
    // The same text gives -1 from StrToInt; with 64 bits the top bit is not reached and the number
    // stays positive.
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFF")), 0xFFFFFFFFLL);
    EXPECT_EQ(StrToInt64(QStringLiteral("3000000000")), 3000000000LL);
    EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToInt64(QStringLiteral("9223372036854775808")); }),
              QStringLiteral("'9223372036854775808' is not a valid integer value"));
    EXPECT_EQ(StrToInt64Def(QStringLiteral("x"), 5), 5);
    qint64 v64 = 0;
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("-0x10"), v64));
    EXPECT_EQ(v64, -16);
}

TEST(SysUtilsStrToBool, NumbersAndNames)
{
    // The two names are matched in either case. Other text is read as a number under the current
    // settings, hence the comma in "2,5", and a value other than zero is true.
    EXPECT_TRUE(StrToBool(QStringLiteral("True")));
    EXPECT_TRUE(StrToBool(QStringLiteral("TRUE")));
    EXPECT_FALSE(StrToBool(QStringLiteral("false")));
    EXPECT_FALSE(StrToBool(QStringLiteral("0")));
    EXPECT_TRUE(StrToBool(QStringLiteral("-1")));
    EXPECT_TRUE(StrToBool(QStringLiteral("2,5")));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { StrToBool(QStringLiteral("igen")); }),
              QStringLiteral("'igen' is not a valid boolean value"));
    EXPECT_TRUE(StrToBoolDef(QStringLiteral("igen"), true));
    // Without the second argument the result is a number, -1 for true, which StrToBool above reads
    // back as true.
    EXPECT_EQ(BoolToStr(true), QStringLiteral("-1"));
    EXPECT_EQ(BoolToStr(false), QStringLiteral("0"));
    EXPECT_EQ(BoolToStr(true, true), QStringLiteral("True"));
    EXPECT_EQ(BoolToStr(false, true), QStringLiteral("False"));
}

}  // namespace test_sysutils

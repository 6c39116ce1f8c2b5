// Text to numbers: floats, Currency, TBcd, integers and Booleans.
#include "platform/core/sysutils.h"

#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils_p.h"

#include <charconv>
#include <cmath>
#include <limits>

using sysutils_detail::IsDigit;
using sysutils_detail::RaiseConvert;
using sysutils_detail::SkipBlanks;

namespace {

// ---------------------------------------------------------------------------
// Text to numbers

bool TextToFloat(const QString& s, double& value, QChar decimalSeparator)
{
    const qsizetype len = s.size();
    qsizetype i = 0;
    SkipBlanks(s, i);
    QVarLengthArray<char, 64> buf;
    // The sign is noted only for '-': std::from_chars does not accept a leading '+', so a plus is
    // consumed here and never reaches buf.
    if (i < len && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            buf.append('-');
        ++i;
    }
    int mantissaDigits = 0;
    int intDigits = 0;       // significant integer digits (for range checks)
    bool seenNonZero = false;
    int leadingFracZeros = 0;
    while (i < len && IsDigit(s[i])) {
        buf.append(char(s[i].unicode()));
        // Leading zeros are not counted, so "007" gives intDigits 1 and "100" gives 3. The count
        // only serves the range decision after std::from_chars.
        if (s[i] != u'0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
        ++mantissaDigits;
        ++i;
    }
    // std::from_chars expects '.' in every locale, so the caller's separator is replaced. Group
    // separators are not skipped: with '.' as separator, "1,000" stops at the comma and fails the
    // end-of-text check below.
    if (i < len && s[i] == decimalSeparator) {
        ++i;
        buf.append('.');
        while (i < len && IsDigit(s[i])) {
            buf.append(char(s[i].unicode()));
            // Counts the zeros between the separator and the first nonzero digit, and only when
            // the integer part is zero: "0.0012" gives 2, "1.001" gives 0.
            if (!seenNonZero) {
                if (s[i] == u'0')
                    ++leadingFracZeros;
                else
                    seenNonZero = true;
            }
            ++mantissaDigits;
            ++i;
        }
    }
    // One digit on either side of the separator is enough, so "5." and ".5" pass while "", "-" and
    // "." fail. It also guarantees that buf is not empty when buf[0] is read below.
    if (mantissaDigits == 0)
        return false;
    long long exponent = 0;
    if (i < len && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < len && (s[i] == u'-' || s[i] == u'+')) {
            negExp = s[i] == u'-';
            ++i;
        }
        // Without this test "1e" would pass, since std::from_chars would just stop before the 'e'
        // and report success.
        if (i >= len || !IsDigit(s[i]))
            return false;
        buf.append('e');
        if (negExp)
            buf.append('-');
        while (i < len && IsDigit(s[i])) {
            buf.append(char(s[i].unicode()));
            // Stops growing once it reaches 100000, so a very long exponent cannot overflow the
            // variable. Only the sign of the magnitude is needed later; buf still gets every
            // digit.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        if (negExp)
            exponent = -exponent;
    }
    SkipBlanks(s, i);
    // Blanks are allowed on both ends, but anything else left over rejects the whole text.
    if (i != len)
        return false;
    const char* first = buf.constData();
    double d = 0;
    const auto res = std::from_chars(first + (buf[0] == '-' ? 1 : 0), first + buf.size(), d,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (!seenNonZero) {
            d = 0;
        } else {
            // The out_of_range result does not tell which end was passed, so the decimal position
            // of the first nonzero digit decides. "1e400" gives 1 + 400 = 401 and fails;
            // "0.001e-400" gives -2 - 400 = -402 and becomes zero.
            const long long magnitude = (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent;
            if (magnitude > 0)
                return false;   // overflow
            d = 0;              // underflow
        }
    } else if (res.ec != std::errc() || !std::isfinite(d)) {
        return false;
    }
    // The sign is applied last, so "-0" and a negative underflow give negative zero. value is
    // written only on success.
    value = buf[0] == '-' ? -d : d;
    return true;
}

// The RTL's Val for integers; bits = 32 or 64.
bool ValInteger(const QString& s, qint64& value, int bits)
{
    const qsizetype len = s.size();
    qsizetype i = 0;
    SkipBlanks(s, i);
    bool neg = false;
    if (i < len && (s[i] == u'-' || s[i] == u'+')) {
        neg = s[i] == u'-';
        ++i;
    }
    bool hex = false;
    // The prefix follows the sign, so "-$10" is -16. A lone "0" has no character after it and
    // stays decimal.
    if (i < len && s[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < len && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    } else if (i < len && (s[i] == u'x' || s[i] == u'X')) {
        hex = true;
        ++i;
    }
    const quint64 hexLimit = bits == 32 ? 0xFFFFFFFFull : ~0ull;
    // The negative range reaches one further: for 32 bits "-2147483648" passes and "2147483648"
    // does not.
    const quint64 decLimit = bits == 32 ? (neg ? 0x80000000ull : 0x7FFFFFFFull)
                                        : (neg ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    quint64 mag = 0;
    int digits = 0;
    // Runs to the end of the text, so a trailing blank fails here, unlike in TextToFloat.
    for (; i < len; ++i) {
        const char16_t c = s[i].unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return false;
        const quint64 base = hex ? 16 : 10;
        const quint64 limit = hex ? hexLimit : decLimit;
        // Tested before multiplying, so mag cannot wrap. With limit 2147483647 and mag 214748364,
        // the digit 7 gives 2147483640 / 10 = 214748364 and passes; 8 gives 214748363 and fails.
        if (mag > (limit - quint64(d)) / base)
            return false;
        mag = mag * base + quint64(d);
        ++digits;
    }
    // Rejects an empty text as well as a bare sign or prefix such as "-", "$" or "0x".
    if (digits == 0)
        return false;
    if (hex) {
        // Hex text is a bit pattern, not a magnitude: with 32 bits "$FFFFFFFF" becomes -1, with 64
        // bits it is 4294967295.
        quint64 u = neg ? 0 - mag : mag;
        if (bits == 32)
            value = qint32(quint32(u));
        else
            value = qint64(u);
    } else {
        // Negated as unsigned, because the magnitude of the lowest qint64 does not fit the signed
        // type.
        value = neg ? qint64(0 - mag) : qint64(mag);
    }
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------
// Text to numbers

double StrToFloat(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

double StrToFloat(const QString& s, const TFormatSettings& fs)
{
    // Stays unset on failure, but RaiseConvert does not return, so it is never read then.
    double v;
    if (!TextToFloat(s, v, fs.DecimalSeparator))
        RaiseConvert("'%1' is not a valid floating point value", s);
    return v;
}

double StrToFloatDef(const QString& s, double def)
{
    return StrToFloatDef(s, def, FormatSettings());
}

double StrToFloatDef(const QString& s, double def, const TFormatSettings& fs)
{
    double v;
    return TextToFloat(s, v, fs.DecimalSeparator) ? v : def;
}

bool TryStrToFloat(const QString& s, double& value)
{
    return TextToFloat(s, value, FormatSettings().DecimalSeparator);
}

bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& fs)
{
    return TextToFloat(s, value, fs.DecimalSeparator);
}

Currency StrToCurr(const QString& s)
{
    return StrToCurr(s, FormatSettings());
}

Currency StrToCurr(const QString& s, const TFormatSettings& fs)
{
    Currency c;
    if (!TryStrToCurr(s, c, fs))
        RaiseConvert("'%1' is not a valid floating point value", s);
    return c;
}

Currency StrToCurrDef(const QString& s, Currency def)
{
    Currency c;
    return TryStrToCurr(s, c) ? c : def;
}

bool TryStrToCurr(const QString& s, Currency& value)
{
    return TryStrToCurr(s, value, FormatSettings());
}

bool TryStrToCurr(const QString& s, Currency& value, const TFormatSettings& fs)
{
    // Goes through TBcd rather than double, so decimal fractions are not first rounded to binary.
    TBcd b;
    if (!TryStrToBcd(s, b, fs) || !b.IsFinite())
        return false;
    try {
        // A number too large for Currency is reported as false like bad text; exceptions other
        // than EOverflow still reach the caller.
        value = b.ToCurrency();
    } catch (const EOverflow&) {
        return false;
    }
    return true;
}

TBcd StrToBcd(const QString& s)
{
    return StrToBcd(s, FormatSettings());
}

TBcd StrToBcd(const QString& s, const TFormatSettings& fs)
{
    TBcd b;
    if (!TryStrToBcd(s, b, fs))
        RaiseConvert("'%1' is not a valid floating point value", s);
    return b;
}

bool TryStrToBcd(const QString& s, TBcd& value)
{
    return TryStrToBcd(s, value, FormatSettings());
}

bool TryStrToBcd(const QString& s, TBcd& value, const TFormatSettings& fs)
{
    return TBcd::TryFromText(s, fs.DecimalSeparator, value);
}

int StrToInt(const QString& s)
{
    qint64 v;
    if (!ValInteger(s, v, 32))
        RaiseConvert("'%1' is not a valid integer value", s);
    // Loses nothing: with 32 bits ValInteger yields only values in the int range, hex included.
    return int(v);
}

int StrToIntDef(const QString& s, int def)
{
    qint64 v;
    return ValInteger(s, v, 32) ? int(v) : def;
}

bool TryStrToInt(const QString& s, int& value)
{
    qint64 v;
    if (!ValInteger(s, v, 32))
        return false;
    value = int(v);
    return true;
}

qint64 StrToInt64(const QString& s)
{
    qint64 v;
    if (!ValInteger(s, v, 64))
        RaiseConvert("'%1' is not a valid integer value", s);
    return v;
}

qint64 StrToInt64Def(const QString& s, qint64 def)
{
    qint64 v;
    return ValInteger(s, v, 64) ? v : def;
}

bool TryStrToInt64(const QString& s, qint64& value)
{
    return ValInteger(s, value, 64);
}

bool TryStrToBool(const QString& s, bool& value)
{
    double d;
    // Numbers come first, and anything nonzero is true, so "-1" and "0.5" are true. Blanks around
    // a number are accepted, but the words below must match the whole text: " True" fails.
    if (TryStrToFloat(s, d)) {
        value = d != 0;
        return true;
    }
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    return false;
}

bool StrToBool(const QString& s)
{
    bool v;
    if (!TryStrToBool(s, v))
        RaiseConvert("'%1' is not a valid boolean value", s);
    return v;
}

bool StrToBoolDef(const QString& s, bool def)
{
    bool v;
    return TryStrToBool(s, v) ? v : def;
}

QString BoolToStr(bool value, bool useBoolStrs)
{
    // Both forms can be read back by TryStrToBool.
    if (useBoolStrs)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

#include "platform/core/sysutils.h"

#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/variants.h"

#include <QDate>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// ---------------------------------------------------------------------------
// Output buffer on the stack: one allocation for the resulting QString.

class TOut {
public:
    void Add(QChar c) { FBuf.append(c); }
    void Add(const QString& s) { FBuf.append(s.constData(), s.size()); }
    void Add(const QChar* s, qsizetype n) { FBuf.append(s, n); }
    void AddAscii(const char* s, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i)
            FBuf.append(QChar(QLatin1Char(s[i])));
    }
    void AddAscii(const char* s) { AddAscii(s, qsizetype(std::strlen(s))); }
    void AddRepeated(QChar c, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i)
            FBuf.append(c);
    }
    // Unsigned number with at least minDigits digits.
    void AddNumber(quint64 v, int minDigits = 1)
    {
        char tmp[24];
        int n = 0;
        do {
            tmp[n++] = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        for (int i = n; i < minDigits; ++i)
            FBuf.append(QChar(u'0'));
        while (n > 0)
            FBuf.append(QChar(QLatin1Char(tmp[--n])));
    }
    void AddInt(qint64 v, int minDigits = 1)
    {
        if (v < 0) {
            FBuf.append(QChar(u'-'));
            AddNumber(0 - quint64(v), minDigits);
        } else {
            AddNumber(quint64(v), minDigits);
        }
    }
    qsizetype Size() const { return FBuf.size(); }
    const QChar* Data() const { return FBuf.constData(); }
    void Truncate(qsizetype n) { FBuf.resize(n); }
    QString Take() const { return QString(FBuf.constData(), FBuf.size()); }

private:
    QVarLengthArray<QChar, 128> FBuf;
};

inline QChar UpCase(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

inline bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

[[noreturn]] void RaiseConvert(const char* pattern, const QString& s)
{
    throw EConvertError(QString::fromLatin1(pattern).arg(s));
}

// ---------------------------------------------------------------------------
// Decimal digits of a float: value = 0.D[0]D[1]... * 10^Exponent.

struct TFloatRec {
    int Exponent = 0;
    bool Negative = false;
    int Count = 0;          // significant digits, no trailing zeros; 0 = zero
    QVarLengthArray<char, 40> Digits;
};

// Digits of a positive finite value: 15 significant ones, or the shortest
// round-trip text when `shortest` is set.
void Decompose(double a, bool shortest, TFloatRec& r)
{
    char buf[64];
    const auto res = shortest ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific)
                              : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const char* p = buf;
    const char* end = res.ptr;
    r.Count = 0;
    r.Digits.resize(40);
    while (p < end && *p != 'e') {
        if (*p != '.')
            r.Digits[r.Count++] = *p;
        ++p;
    }
    int e = 0;
    if (p < end) {
        ++p;
        const bool neg = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, end, e);
        if (neg)
            e = -e;
    }
    r.Exponent = e + 1;
}

// Rounds half away from zero to `keep` significant digits; strips trailing zeros.
void RoundDigits(TFloatRec& r, int keep)
{
    if (keep < 0) {
        r.Count = 0;
    } else if (keep < r.Count) {
        const bool up = r.Digits[keep] >= '5';
        r.Count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && r.Digits[i] == '9')
                --i;
            if (i < 0) {
                r.Digits[0] = '1';
                r.Count = 1;
                ++r.Exponent;
            } else {
                ++r.Digits[i];
                r.Count = i + 1;
            }
        }
    }
    while (r.Count > 0 && r.Digits[r.Count - 1] == '0')
        --r.Count;
    if (r.Count == 0) {
        r.Exponent = 0;
        r.Negative = false;
    }
}

// At most `precision` significant digits and `decimals` decimals. A currency
// amount is first rounded to 4 decimals.
void FloatToDecimal(TFloatRec& r, double v, int precision, int decimals, bool currency = false)
{
    r.Negative = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0 || !std::isfinite(a)) {
        r.Count = 0;
        r.Exponent = 0;
        r.Negative = false;
        return;
    }
    Decompose(a, false, r);
    auto needed = [&](int dec) { return std::min(precision, r.Exponent + dec); };
    const int firstDecimals = currency ? std::min(decimals, 4) : decimals;
    if ((currency ? r.Exponent + 4 : needed(firstDecimals)) > 15)
        Decompose(a, true, r);
    if (currency)
        RoundDigits(r, r.Exponent + 4);
    RoundDigits(r, needed(firstDecimals));
}

// Digits of |v| rounded once, half away from zero, from the exact binary
// value, at min(precision, exponent + decimals) significant digits (the
// RTL's FloatToStrF; precision is at most 18). 20 correctly rounded digits
// decide every case but a '5' followed by zeros at the rounding place,
// which may be a tie or just above or below one: then all the exact digits
// are taken.
void FloatToDecimalExact(TFloatRec& r, double v, int precision, int decimals)
{
    r.Negative = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0 || !std::isfinite(a)) {
        r.Count = 0;
        r.Exponent = 0;
        r.Negative = false;
        return;
    }
    constexpr int Guard = 20;
    constexpr int AllDigits = 770;   // a double has at most 767 significant digits
    char buf[AllDigits + 16];
    char digits[AllDigits + 1];
    int count = 0;
    int exponent = 0;
    auto scientific = [&](int n) {
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
        const char* p = buf;
        count = 0;
        while (p < res.ptr && *p != 'e') {
            if (*p != '.')
                digits[count++] = *p;
            ++p;
        }
        int e = 0;
        if (p < res.ptr) {
            ++p;
            const bool neg = *p == '-';
            if (*p == '-' || *p == '+')
                ++p;
            std::from_chars(p, res.ptr, e);
            if (neg)
                e = -e;
        }
        exponent = e + 1;
    };
    scientific(Guard);
    int keep = std::min(precision, exponent + std::min(decimals, AllDigits));
    if (keep >= 0 && keep < count && digits[keep] == '5'
        && std::all_of(digits + keep + 1, digits + count, [](char c) { return c == '0'; })) {
        // a = m * 2^e with m odd has as many significant digits as its
        // integer part when e >= 0, else those of m * 5^-e.
        int e2 = 0;
        auto m = quint64(std::ldexp(std::frexp(a, &e2), 53));
        e2 -= 53;
        while ((m & 1) == 0) {
            m >>= 1;
            ++e2;
        }
        const int exact = e2 >= 0 ? exponent + 1
                                  : int(std::ceil(std::log10(double(m)) + double(-e2) * 0.69897000433601886)) + 2;
        if (exact > Guard) {
            scientific(std::min(exact, AllDigits));
            keep = std::min(precision, exponent + std::min(decimals, AllDigits));
        }
    }
    // Exact (or decided) digits: a digit of 5 or more at the place rounds up.
    while (count > 0 && digits[count - 1] == '0')
        --count;
    r.Count = std::clamp(keep + 1, 0, count);
    r.Digits.resize(std::max(r.Count, 40));
    std::copy(digits, digits + r.Count, r.Digits.data());
    r.Exponent = exponent;
    RoundDigits(r, keep);
}

// ---------------------------------------------------------------------------
// FloatToText

bool PutSpecial(TOut& out, double v)
{
    if (std::isnan(v)) {
        out.AddAscii("NAN");
        return true;
    }
    if (std::isinf(v)) {
        out.AddAscii(v < 0 ? "-INF" : "INF");
        return true;
    }
    return false;
}

inline QChar DigitOf(const TFloatRec& r, int idx)
{
    return (idx >= 0 && idx < r.Count) ? QChar(QLatin1Char(r.Digits[idx])) : QChar(u'0');
}

void PutExponent(TOut& out, int e, bool plus, int minDigits)
{
    if (e < 0)
        out.Add(u'-');
    else if (plus)
        out.Add(u'+');
    out.AddNumber(quint64(std::abs(e)), std::clamp(minDigits, 0, 4) == 0 ? 1 : std::clamp(minDigits, 0, 4));
}

// Integer part (at least "0") and `decimals` decimals, digits already rounded.
void PutFixed(TOut& out, const TFloatRec& r, int decimals, bool grouped, const TFormatSettings& fs)
{
    const int n = std::max(r.Exponent, 0);
    if (n == 0) {
        out.Add(u'0');
    } else {
        for (int p = n; p >= 1; --p) {
            out.Add(DigitOf(r, r.Exponent - p));
            if (grouped && p > 1 && (p - 1) % 3 == 0)
                out.Add(fs.ThousandSeparator);
        }
    }
    if (decimals > 0) {
        out.Add(fs.DecimalSeparator);
        for (int j = 1; j <= decimals; ++j)
            out.Add(DigitOf(r, r.Exponent + j - 1));
    }
}

void PutGeneral(TOut& out, const TFloatRec& r, int precision, int expDigits, const TFormatSettings& fs,
                bool noScientific = false)
{
    if (r.Count == 0) {
        out.Add(u'0');
        return;
    }
    if (r.Negative)
        out.Add(u'-');
    if (!noScientific && (r.Exponent > precision || r.Exponent < -3)) {
        out.Add(QChar(QLatin1Char(r.Digits[0])));
        if (r.Count > 1) {
            out.Add(fs.DecimalSeparator);
            for (int i = 1; i < r.Count; ++i)
                out.Add(QChar(QLatin1Char(r.Digits[i])));
        }
        out.Add(u'E');
        const int e = r.Exponent - 1;
        if (e < 0)
            out.Add(u'-');
        out.AddNumber(quint64(std::abs(e)), std::clamp(expDigits, 1, 4));
        return;
    }
    PutFixed(out, r, std::max(r.Count - r.Exponent, 0), false, fs);
}

void PutCurrency(TOut& out, const TFloatRec& r, int decimals, const TFormatSettings& fs)
{
    TOut num;
    PutFixed(num, r, decimals, true, fs);
    const QString& cur = fs.CurrencyString;
    auto n = [&] { out.Add(num.Data(), num.Size()); };
    if (!r.Negative) {
        switch (fs.CurrencyFormat) {
        case 0: out.Add(cur); n(); break;
        case 1: n(); out.Add(cur); break;
        case 2: out.Add(cur); out.Add(u' '); n(); break;
        default: n(); out.Add(u' '); out.Add(cur); break;
        }
        return;
    }
    switch (fs.NegCurrFormat) {
    case 0: out.Add(u'('); out.Add(cur); n(); out.Add(u')'); break;
    case 1: out.Add(u'-'); out.Add(cur); n(); break;
    case 2: out.Add(cur); out.Add(u'-'); n(); break;
    case 3: out.Add(cur); n(); out.Add(u'-'); break;
    case 4: out.Add(u'('); n(); out.Add(cur); out.Add(u')'); break;
    case 5: out.Add(u'-'); n(); out.Add(cur); break;
    case 6: n(); out.Add(u'-'); out.Add(cur); break;
    case 7: n(); out.Add(cur); out.Add(u'-'); break;
    case 9: out.Add(u'-'); out.Add(cur); out.Add(u' '); n(); break;
    case 10: n(); out.Add(u' '); out.Add(cur); out.Add(u'-'); break;
    case 11: out.Add(cur); out.Add(u' '); n(); out.Add(u'-'); break;
    case 12: out.Add(cur); out.Add(u' '); out.Add(u'-'); n(); break;
    case 13: n(); out.Add(u'-'); out.Add(u' '); out.Add(cur); break;
    case 14: out.Add(u'('); out.Add(cur); out.Add(u' '); n(); out.Add(u')'); break;
    case 15: out.Add(u'('); n(); out.Add(u' '); out.Add(cur); out.Add(u')'); break;
    default: out.Add(u'-'); n(); out.Add(u' '); out.Add(cur); break;   // 8
    }
}

// Digits of a number for `precision` significant digits and `decimals`
// decimals: FloatToDecimal for doubles, rounding of the exact digits for
// Currency and TBcd.
using TDecimalMaker = void (*)(const void* number, TFloatRec& r, int precision, int decimals);

struct TNumber {
    const void* Value;
    TDecimalMaker Make;
    bool Negative;
    bool Zero;
    int MaxPrecision;    // significant digits the number can show
    bool Exact;          // Currency / TBcd: no float fallbacks
    void ToDecimal(TFloatRec& r, int precision, int decimals) const { Make(Value, r, precision, decimals); }
};

void MakeFloat(const void* v, TFloatRec& r, int precision, int decimals)
{
    FloatToDecimal(r, *static_cast<const double*>(v), precision, decimals);
}

void MakeCurrencyFloat(const void* v, TFloatRec& r, int precision, int decimals)
{
    FloatToDecimal(r, *static_cast<const double*>(v), precision, decimals, true);
}

TNumber FloatNumber(const double& v, bool currency = false)
{
    return {&v, currency ? &MakeCurrencyFloat : &MakeFloat, v < 0, v == 0, 18, false};
}

// The exact digits of a number, rounded half away from zero.
struct TExactDigits {
    TFloatRec Full;
};

void MakeExact(const void* v, TFloatRec& r, int precision, int decimals)
{
    r = static_cast<const TExactDigits*>(v)->Full;
    const qint64 keep = std::min<qint64>(precision, qint64(r.Exponent) + decimals);
    RoundDigits(r, int(std::min<qint64>(keep, std::numeric_limits<int>::max())));
}

TExactDigits CurrencyDigits(Currency c)
{
    TExactDigits d;
    TFloatRec& r = d.Full;
    const qint64 raw = c.Raw();
    r.Negative = raw < 0;
    quint64 a = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    char tmp[24];
    int n = 0;
    while (a != 0) {
        tmp[n++] = char('0' + a % 10);
        a /= 10;
    }
    r.Digits.resize(n);
    for (int i = 0; i < n; ++i)
        r.Digits[i] = tmp[n - 1 - i];
    r.Count = n;
    r.Exponent = n - 4;
    while (r.Count > 0 && r.Digits[r.Count - 1] == '0')
        --r.Count;
    if (r.Count == 0) {
        r.Exponent = 0;
        r.Negative = false;
    }
    return d;
}

TExactDigits BcdDigits(const TBcd& b)
{
    TExactDigits d;
    TFloatRec& r = d.Full;
    QByteArray digits;
    int exponent = 0;
    b.Digits(digits, exponent);
    r.Digits.resize(digits.size());
    std::memcpy(r.Digits.data(), digits.constData(), size_t(digits.size()));
    r.Count = int(digits.size());
    r.Exponent = r.Count ? exponent : 0;
    r.Negative = r.Count && b.IsNegative();
    return d;
}

TNumber ExactNumber(const TExactDigits& d, int maxPrecision)
{
    return {&d, &MakeExact, d.Full.Negative, d.Full.Count == 0, maxPrecision, true};
}

constexpr int kBcdPrecision = 1 << 20;

void NumberToText(TOut& out, const TNumber& num, TFloatFormat format, int precision, int digits,
                  const TFormatSettings& fs)
{
    precision = std::clamp(precision, 1, num.MaxPrecision);
    TFloatRec r;
    // A double rounds once from its exact binary value; Currency and TBcd
    // from their own digits.
    auto toDecimal = [&](int p, int d) {
        if (num.Make == &MakeFloat)
            FloatToDecimalExact(r, *static_cast<const double*>(num.Value), p, d);
        else
            num.ToDecimal(r, p, d);
    };
    switch (format) {
    case TFloatFormat::ffGeneral:
        toDecimal(precision, 9999);
        PutGeneral(out, r, precision, digits, fs, num.Exact);
        return;
    case TFloatFormat::ffExponent: {
        toDecimal(precision, 9999);
        if (r.Negative)
            out.Add(u'-');
        out.Add(DigitOf(r, 0));
        if (precision > 1) {
            out.Add(fs.DecimalSeparator);
            for (int i = 1; i < precision; ++i)
                out.Add(DigitOf(r, i));
        }
        out.Add(u'E');
        PutExponent(out, r.Count ? r.Exponent - 1 : 0, true, std::clamp(digits, 0, 4));
        return;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        digits = std::clamp(digits, 0, 18);
        toDecimal(precision, digits);
        if (r.Exponent > precision) {   // too many integer digits for the precision
            toDecimal(precision, 9999);
            PutGeneral(out, r, precision, 0, fs);
            return;
        }
        if (format == TFloatFormat::ffCurrency) {
            PutCurrency(out, r, digits, fs);
            return;
        }
        if (r.Negative)
            out.Add(u'-');
        PutFixed(out, r, digits, format == TFloatFormat::ffNumber, fs);
        return;
    }
    }
}

void FloatToText(TOut& out, double v, TFloatFormat format, int precision, int digits,
                 const TFormatSettings& fs)
{
    if (PutSpecial(out, v))
        return;
    NumberToText(out, FloatNumber(v), format, precision, digits, fs);
}

// ---------------------------------------------------------------------------
// FormatFloat

struct TSection {
    qsizetype Begin = 0, End = 0;
    bool Empty() const { return Begin >= End; }
};

struct TMask {
    int IntCount = 0;        // placeholders before the decimal point
    int FracCount = 0;       // after it
    int FirstIntZero = -1;   // index (among IntCount) of the leftmost '0'
    int LastFracZero = 0;    // 1-based position of the rightmost '0' after the point
    bool Thousands = false;
    bool Scientific = false;
};

inline bool IsExpMarker(const QChar* s, qsizetype i, qsizetype end)
{
    const char16_t c = s[i].unicode();
    return (c == u'E' || c == u'e') && i + 1 < end && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// Skips a quoted literal starting at s[i]; returns the index after it.
inline qsizetype SkipQuoted(const QChar* s, qsizetype i, qsizetype end)
{
    const QChar q = s[i++];
    while (i < end && s[i] != q)
        ++i;
    return i < end ? i + 1 : end;
}

TMask ScanMask(const QChar* s, TSection sec)
{
    TMask m;
    bool afterDecimal = false;
    for (qsizetype i = sec.Begin; i < sec.End;) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case u'0':
        case u'#':
            if (afterDecimal) {
                ++m.FracCount;
                if (c == u'0')
                    m.LastFracZero = m.FracCount;
            } else {
                if (c == u'0' && m.FirstIntZero < 0)
                    m.FirstIntZero = m.IntCount;
                ++m.IntCount;
            }
            ++i;
            break;
        case u'.':
            afterDecimal = true;
            ++i;
            break;
        case u',':
            m.Thousands = true;
            ++i;
            break;
        case u'\'':
        case u'"':
            i = SkipQuoted(s, i, sec.End);
            break;
        case u'E':
        case u'e':
            if (!m.Scientific && IsExpMarker(s, i, sec.End)) {
                m.Scientific = true;
                i += 2;
                for (int z = 0; z < 4 && i < sec.End && s[i] == u'0'; ++z)
                    ++i;
            } else {
                ++i;
            }
            break;
        default:
            ++i;
        }
    }
    return m;
}

void ApplyMask(TOut& out, const QChar* s, TSection sec, const TMask& m, const TFloatRec& rec,
               bool minus, const TFormatSettings& fs)
{
    // Scientific: the integer placeholders take the leading digits.
    TFloatRec r = rec;
    int shownExponent = 0;
    if (m.Scientific) {
        if (r.Count > 0)
            shownExponent = r.Exponent - m.IntCount;
        r.Exponent = m.IntCount;
    }
    const int n = std::max(r.Exponent, 0);   // integer digits of the value
    const int k = m.IntCount;
    const int lastFrac = std::max(m.LastFracZero, r.Count - r.Exponent);

    auto putInt = [&](int p) {   // digit at integer position p (1 = units)
        out.Add(DigitOf(r, r.Exponent - p));
        if (m.Thousands && p > 1 && (p - 1) % 3 == 0)
            out.Add(fs.ThousandSeparator);
    };
    auto putAllInt = [&](int downTo) {
        for (int p = n; p > downTo; --p)
            putInt(p);
    };

    if (minus)
        out.Add(u'-');
    int intIdx = 0, fracIdx = 0;
    bool afterDecimal = false, pendingDecimal = false, expDone = false;
    for (qsizetype i = sec.Begin; i < sec.End;) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case u'0':
        case u'#':
            if (!afterDecimal) {
                const int p = k - intIdx;
                if (intIdx == 0 && n > k)
                    putAllInt(k);
                if (p <= n)
                    putInt(p);
                else if (m.FirstIntZero >= 0 && intIdx >= m.FirstIntZero) {
                    out.Add(u'0');
                    if (m.Thousands && p > 1 && (p - 1) % 3 == 0)
                        out.Add(fs.ThousandSeparator);
                }
                ++intIdx;
            } else {
                ++fracIdx;
                if (fracIdx <= lastFrac) {
                    if (pendingDecimal) {
                        out.Add(fs.DecimalSeparator);
                        pendingDecimal = false;
                    }
                    out.Add(DigitOf(r, r.Exponent + fracIdx - 1));
                }
            }
            ++i;
            break;
        case u'.':
            if (!afterDecimal) {
                afterDecimal = true;
                pendingDecimal = true;
                if (k == 0)
                    putAllInt(0);
            }
            ++i;
            break;
        case u',':
            ++i;
            break;
        case u'\'':
        case u'"': {
            const qsizetype next = SkipQuoted(s, i, sec.End);
            const bool closed = next - 1 > i && s[next - 1] == c;
            out.Add(s + i + 1, (closed ? next - 1 : next) - i - 1);
            i = next;
            break;
        }
        case u'E':
        case u'e':
            if (!expDone && m.Scientific && IsExpMarker(s, i, sec.End)) {
                expDone = true;
                out.Add(c);
                const bool plus = s[i + 1] == u'+';
                i += 2;
                int zeros = 0;
                while (zeros < 4 && i < sec.End && s[i] == u'0') {
                    ++zeros;
                    ++i;
                }
                PutExponent(out, shownExponent, plus, zeros);
            } else {
                out.Add(c);
                ++i;
            }
            break;
        default:
            out.Add(c);
            ++i;
        }
    }
}

QString NumberToTextFmt(const QString& fmt, const TNumber& num, const TFormatSettings& fs)
{
    TOut out;

    const QChar* s = fmt.constData();
    const qsizetype len = fmt.size();
    TSection sections[3];
    int count = 0;
    {
        qsizetype start = 0, i = 0;
        while (i < len && count < 2) {
            const QChar c = s[i];
            if (c == u'\'' || c == u'"') {
                i = SkipQuoted(s, i, len);
            } else if (c == u';') {
                sections[count++] = {start, i};
                start = ++i;
            } else {
                ++i;
            }
        }
        qsizetype end = start;   // the last section ends at the next ';' (the rest is ignored)
        while (end < len && s[end] != u';') {
            if (s[end] == u'\'' || s[end] == u'"')
                end = SkipQuoted(s, end, len);
            else
                ++end;
        }
        sections[count++] = {start, end};
    }

    auto general = [&] {
        NumberToText(out, num, TFloatFormat::ffGeneral, num.Exact ? num.MaxPrecision : 15, 0, fs);
        return out.Take();
    };
    if (sections[0].Empty())
        return general();

    int idx = 0;
    if (num.Negative && count >= 2 && !sections[1].Empty())
        idx = 1;
    else if (num.Zero && count >= 3 && !sections[2].Empty())
        idx = 2;

    TMask m = ScanMask(s, sections[idx]);
    TFloatRec r;
    if (m.Scientific)
        num.ToDecimal(r, std::max(m.IntCount + m.FracCount, 1), 9999);
    else
        num.ToDecimal(r, num.MaxPrecision, m.FracCount);
    if (!m.Scientific && !num.Exact && r.Exponent > 18)
        return general();
    if (r.Count == 0 && !num.Zero) {   // rounds to zero: formatted as zero
        const int zeroIdx = (count >= 3 && !sections[2].Empty()) ? 2 : 0;
        if (zeroIdx != idx) {
            idx = zeroIdx;
            m = ScanMask(s, sections[idx]);
        }
    }
    ApplyMask(out, s, sections[idx], m, r, r.Negative && idx == 0, fs);
    return out.Take();
}

QString FloatToTextFmt(const QString& fmt, double value, bool currency, const TFormatSettings& fs)
{
    TOut out;
    if (PutSpecial(out, value))
        return out.Take();
    return NumberToTextFmt(fmt, FloatNumber(value, currency), fs);
}

// ---------------------------------------------------------------------------
// Text to numbers

void SkipBlanks(const QString& s, qsizetype& i)
{
    while (i < s.size() && s[i] == u' ')
        ++i;
}

bool TextToFloat(const QString& s, double& value, QChar decimalSeparator)
{
    const qsizetype len = s.size();
    qsizetype i = 0;
    SkipBlanks(s, i);
    QVarLengthArray<char, 64> buf;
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
        if (s[i] != u'0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
        ++mantissaDigits;
        ++i;
    }
    if (i < len && s[i] == decimalSeparator) {
        ++i;
        buf.append('.');
        while (i < len && IsDigit(s[i])) {
            buf.append(char(s[i].unicode()));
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
        if (i >= len || !IsDigit(s[i]))
            return false;
        buf.append('e');
        if (negExp)
            buf.append('-');
        while (i < len && IsDigit(s[i])) {
            buf.append(char(s[i].unicode()));
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        if (negExp)
            exponent = -exponent;
    }
    SkipBlanks(s, i);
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
            const long long magnitude = (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent;
            if (magnitude > 0)
                return false;   // overflow
            d = 0;              // underflow
        }
    } else if (res.ec != std::errc() || !std::isfinite(d)) {
        return false;
    }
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
    const quint64 decLimit = bits == 32 ? (neg ? 0x80000000ull : 0x7FFFFFFFull)
                                        : (neg ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    quint64 mag = 0;
    int digits = 0;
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
        if (mag > (limit - quint64(d)) / base)
            return false;
        mag = mag * base + quint64(d);
        ++digits;
    }
    if (digits == 0)
        return false;
    if (hex) {
        quint64 u = neg ? 0 - mag : mag;
        if (bits == 32)
            value = qint32(quint32(u));
        else
            value = qint64(u);
    } else {
        value = neg ? qint64(0 - mag) : qint64(mag);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Calendar arithmetic (proleptic Gregorian), day 0 = 1899-12-30.

constexpr qint64 kUnixDay0 = 25569;   // 1970-01-01 as a day number
constexpr qint64 kMSecsPerDay = 86400000;

qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void CivilFromDays(qint64 z, int& y, int& m, int& d)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int MonthDays(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && LeapYear(y)) ? 29 : days[m - 1];
}

bool MakeDate(int y, int m, int d, TDateTime& out)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > MonthDays(y, m))
        return false;
    out = double(DaysFromCivil(y, unsigned(m), unsigned(d)) + kUnixDay0);
    return true;
}

bool MakeTime(int h, int n, int s, int ms, TDateTime& out)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return false;
    out = double(((h * 60 + n) * 60 + s) * 1000 + ms) / MSecsPerDay;
    return true;
}

struct TDecoded {
    int Year = 0, Month = 0, Day = 0, DayOfWeek = -1;   // DayOfWeek 0 = Sunday
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
    bool HasTime = false;
};

TDecoded DecodeValue(TDateTime v)
{
    TDecoded r;
    if (!std::isfinite(v) || std::fabs(v) > 1.0e8)
        return r;
    const double day = std::trunc(v);
    qint64 d = qint64(day);
    qint64 ms = std::llround(std::fabs(v - day) * MSecsPerDay);
    if (ms >= kMSecsPerDay) {   // the fraction counts forwards from midnight
        ms -= kMSecsPerDay;
        ++d;
    }
    CivilFromDays(d - kUnixDay0, r.Year, r.Month, r.Day);
    r.DayOfWeek = int(((d % 7) + 13) % 7);   // day 0 was a Saturday
    r.HasTime = ms != 0;
    r.MSec = int(ms % 1000);
    ms /= 1000;
    r.Sec = int(ms % 60);
    ms /= 60;
    r.Min = int(ms % 60);
    r.Hour = int(ms / 60);
    return r;
}

// ---------------------------------------------------------------------------
// Text to dates and times

struct TScanner {
    const QString& S;
    qsizetype Pos = 0;

    bool AtEnd() { return Pos >= S.size(); }
    void Blanks() { SkipBlanks(S, Pos); }
    // At most four digits (the RTL stops once the value reaches 1000).
    bool Number(int& value, int& length)
    {
        Blanks();
        const qsizetype start = Pos;
        int n = 0;
        while (Pos < S.size() && IsDigit(S[Pos]) && n < 1000) {
            n = n * 10 + (S[Pos].unicode() - u'0');
            ++Pos;
        }
        if (Pos == start)
            return false;
        value = n;
        length = int(Pos - start);
        return true;
    }
    bool Char(QChar c)
    {
        Blanks();
        if (Pos < S.size() && S[Pos] == c) {
            ++Pos;
            return true;
        }
        return false;
    }
    bool Text(const QString& symbol)
    {
        Blanks();
        if (symbol.isEmpty())
            return false;
        if (QStringView(S).mid(Pos, symbol.size()).compare(symbol, Qt::CaseInsensitive) == 0) {
            Pos += symbol.size();
            return true;
        }
        return false;
    }
};

enum class TDateOrder { MDY, DMY, YMD };

TDateOrder DateOrderOf(const QString& fmt)
{
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = UpCase(fmt[i]);
        if (c == u'\'' || c == u'"') {
            i = SkipQuoted(fmt.constData(), i, fmt.size()) - 1;
            continue;
        }
        if (c == u'D')
            return TDateOrder::DMY;
        if (c == u'M')
            return TDateOrder::MDY;
        if (c == u'Y')
            return TDateOrder::YMD;
    }
    return TDateOrder::MDY;
}

bool ScanDate(TScanner& sc, TDateTime& value, const TFormatSettings& fs)
{
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!(sc.Number(n1, l1) && sc.Char(fs.DateSeparator) && sc.Number(n2, l2)))
        return false;
    const TDateOrder order = DateOrderOf(fs.ShortDateFormat);
    bool threeParts = false;
    if (sc.Char(fs.DateSeparator)) {
        // either the third part or a trailing separator ("03.15.")
        const qsizetype save = sc.Pos;
        threeParts = sc.Number(n3, l3);
        if (!threeParts)
            sc.Pos = save;
    }
    int y, m, d, yearLen;
    if (threeParts) {
        switch (order) {
        case TDateOrder::MDY: y = n3; yearLen = l3; m = n1; d = n2; break;
        case TDateOrder::DMY: y = n3; yearLen = l3; m = n2; d = n1; break;
        default: y = n1; yearLen = l1; m = n2; d = n3; break;
        }
        sc.Char(fs.DateSeparator);   // trailing separator
    } else {
        y = QDate::currentDate().year();
        yearLen = 4;
        if (order == TDateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    sc.Blanks();
    if (yearLen <= 2) {
        const int centuryBase = QDate::currentDate().year() - fs.TwoDigitYearCenturyWindow;
        y += centuryBase / 100 * 100;
        if (fs.TwoDigitYearCenturyWindow > 0 && y < centuryBase)
            y += 100;
    }
    return MakeDate(y, m, d, value);
}

bool ScanTime(TScanner& sc, TDateTime& value, const TFormatSettings& fs)
{
    static const QString am = QStringLiteral("AM");
    static const QString pm = QStringLiteral("PM");
    auto scanAmPm = [&]() -> int {
        if (sc.Text(fs.TimeAMString) || sc.Text(am))
            return 0;
        if (sc.Text(fs.TimePMString) || sc.Text(pm))
            return 12;
        return -1;
    };
    int baseHour = scanAmPm();
    int hour, min = 0, sec = 0, msec = 0, len;
    if (!sc.Number(hour, len))
        return false;
    if (sc.Char(fs.TimeSeparator)) {
        if (!sc.Number(min, len))
            return false;
        if (sc.Char(fs.TimeSeparator)) {
            if (!sc.Number(sec, len))
                return false;
            if (sc.Char(u'.') || sc.Char(fs.DecimalSeparator)) {
                // a fraction of the second: up to three digits
                const qsizetype start = sc.Pos;
                int n = 0;
                while (sc.Pos < sc.S.size() && IsDigit(sc.S[sc.Pos]) && sc.Pos - start < 3) {
                    n = n * 10 + (sc.S[sc.Pos].unicode() - u'0');
                    ++sc.Pos;
                }
                const qsizetype digits = sc.Pos - start;
                if (digits == 0 || (sc.Pos < sc.S.size() && IsDigit(sc.S[sc.Pos])))
                    return false;
                msec = digits == 1 ? n * 100 : digits == 2 ? n * 10 : n;
            }
        }
    }
    if (baseHour < 0)
        baseHour = scanAmPm();
    if (baseHour >= 0) {
        if (hour == 0 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        hour += baseHour;
    }
    sc.Blanks();
    return MakeTime(hour, min, sec, msec, value);
}

bool DoStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d;
    if (!ScanDate(sc, d, fs) || !sc.AtEnd())
        return false;
    value = d;
    return true;
}

bool DoStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime t;
    if (!ScanTime(sc, t, fs) || !sc.AtEnd())
        return false;
    value = t;
    return true;
}

bool DoStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d, t = 0;
    if (ScanDate(sc, d, fs) && (sc.AtEnd() || (ScanTime(sc, t, fs) && sc.AtEnd()))) {
        value = d >= 0 ? d + t : d - t;
        return true;
    }
    return DoStrToTime(s, value, fs);
}

// ---------------------------------------------------------------------------
// FormatDateTime

// Counts the run of the letter at s[i] (any case).
inline int RunOf(const QChar* s, qsizetype i, qsizetype end)
{
    const QChar c = UpCase(s[i]);
    int n = 1;
    while (i + n < end && UpCase(s[i + n]) == c)
        ++n;
    return n;
}

inline bool MatchesAt(const QChar* s, qsizetype i, qsizetype end, const char* what)
{
    for (qsizetype k = 0; what[k]; ++k) {
        if (i + k >= end || UpCase(s[i + k]) != UpCase(QChar(QLatin1Char(what[k]))))
            return false;
    }
    return true;
}

// An am/pm specifier after position i: the hours are then on a 12-hour clock.
bool HasAmPmAfter(const QChar* s, qsizetype i, qsizetype end)
{
    while (i < end) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = SkipQuoted(s, i, end);
            continue;
        }
        if (UpCase(c) == u'A'
            && (MatchesAt(s, i, end, "am/pm") || MatchesAt(s, i, end, "a/p") || MatchesAt(s, i, end, "ampm")))
            return true;
        ++i;
    }
    return false;
}

void AppendDateTime(TOut& out, const QString& fmt, const TDecoded& d, const TFormatSettings& fs, int level)
{
    const QChar* s = fmt.constData();
    const qsizetype end = fmt.size();
    auto nested = [&](const QString& f) {
        if (level < 2)
            AppendDateTime(out, f, d, fs, level + 1);
    };
    QChar lastToken = u' ';
    for (qsizetype i = 0; i < end;) {
        const QChar c = s[i];
        const QChar uc = UpCase(c);
        switch (uc.unicode()) {
        case u'Y': {
            const int n = RunOf(s, i, end);
            if (n <= 2)
                out.AddNumber(quint64(std::abs(d.Year) % 100), 2);
            else
                out.AddInt(d.Year, 4);
            i += n;
            break;
        }
        case u'G': {
            const int n = RunOf(s, i, end);
            out.Add(fs.EraName);
            i += n;
            break;
        }
        case u'E': {
            const int n = RunOf(s, i, end);
            out.AddInt(d.Year, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'M': {
            const int n = RunOf(s, i, end);
            if (lastToken == u'H' && n <= 2) {
                out.AddNumber(quint64(d.Min), n);
            } else if (n <= 2) {
                out.AddNumber(quint64(d.Month), n);
            } else if (d.Month >= 1 && d.Month <= 12) {
                out.Add(n == 3 ? fs.ShortMonthNames[d.Month - 1] : fs.LongMonthNames[d.Month - 1]);
            }
            i += n;
            break;
        }
        case u'D': {
            const int n = RunOf(s, i, end);
            switch (n) {
            case 1:
            case 2: out.AddNumber(quint64(d.Day), n); break;
            case 3:
            case 4:
                if (d.DayOfWeek >= 0)
                    out.Add(n == 3 ? fs.ShortDayNames[d.DayOfWeek] : fs.LongDayNames[d.DayOfWeek]);
                break;
            case 5: nested(fs.ShortDateFormat); break;
            default: nested(fs.LongDateFormat); break;
            }
            i += n;
            break;
        }
        case u'H': {
            const int n = RunOf(s, i, end);
            int h = d.Hour;
            if (HasAmPmAfter(s, i + n, end)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out.AddNumber(quint64(h), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'N': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.Min), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'S': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.Sec), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'Z': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.MSec), n >= 3 ? 3 : 1);
            i += n;
            break;
        }
        case u'T': {
            const int n = RunOf(s, i, end);
            nested(n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat);
            i += n;
            break;
        }
        case u'C': {
            const int n = RunOf(s, i, end);
            nested(fs.ShortDateFormat);
            if (d.HasTime) {
                out.Add(u' ');
                nested(fs.LongTimeFormat);
            }
            i += n;
            break;
        }
        case u'A': {
            const bool pmHalf = d.Hour >= 12;
            if (MatchesAt(s, i, end, "am/pm")) {
                out.Add(s + i + (pmHalf ? 3 : 0), 2);
                i += 5;
            } else if (MatchesAt(s, i, end, "a/p")) {
                out.Add(s[i + (pmHalf ? 2 : 0)]);
                i += 3;
            } else if (MatchesAt(s, i, end, "ampm")) {
                out.Add(pmHalf ? fs.TimePMString : fs.TimeAMString);
                i += 4;
            } else {
                out.Add(c);
                ++i;
                continue;
            }
            break;
        }
        case u'/':
            out.Add(fs.DateSeparator);
            ++i;
            continue;
        case u':':
            out.Add(fs.TimeSeparator);
            ++i;
            continue;
        case u'\'':
        case u'"': {
            const qsizetype next = SkipQuoted(s, i, end);
            const bool closed = next - 1 > i && s[next - 1] == c;
            out.Add(s + i + 1, (closed ? next - 1 : next) - i - 1);
            i = next;
            continue;   // a literal does not end an "h ... m" pair
        }
        default:
            out.Add(c);
            ++i;
            continue;
        }
        lastToken = uc;
    }
}

// ---------------------------------------------------------------------------
// Format

[[noreturn]] void FormatInvalid(const QString& fmt)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

[[noreturn]] void FormatNoArgument(const QString& fmt)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(fmt));
}

enum class TArgKind { Signed32, Signed64, Unsigned32, Unsigned64, Float, Text, Pointer, Other };

TArgKind KindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
        return TArgKind::Signed32;
    case QMetaType::Long:
        return sizeof(long) == 8 ? TArgKind::Signed64 : TArgKind::Signed32;
    case QMetaType::LongLong:
        return TArgKind::Signed64;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return TArgKind::Unsigned32;
    case QMetaType::ULong:
        return sizeof(long) == 8 ? TArgKind::Unsigned64 : TArgKind::Unsigned32;
    case QMetaType::ULongLong:
        return TArgKind::Unsigned64;
    case QMetaType::Double:
    case QMetaType::Float:
        return TArgKind::Float;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::Char:
    case QMetaType::QByteArray:
        return TArgKind::Text;
    case QMetaType::VoidStar:
        return TArgKind::Pointer;
    default:
        return TArgKind::Other;
    }
}

bool IsIntegerKind(TArgKind k)
{
    return k == TArgKind::Signed32 || k == TArgKind::Signed64 || k == TArgKind::Unsigned32
           || k == TArgKind::Unsigned64;
}

QString FormatImpl(const QString& fmt, const QVariantList& args, const TFormatSettings& fs)
{
    TOut out;
    const QChar* s = fmt.constData();
    const qsizetype len = fmt.size();
    qsizetype argIndex = 0;

    auto nextArg = [&]() -> const QVariant& {
        if (argIndex >= args.size())
            FormatNoArgument(fmt);
        return args[argIndex++];
    };
    // A number or '*' (taken from the arguments); false when neither is there.
    auto number = [&](qsizetype& i, qint64& value) -> bool {
        if (i < len && s[i] == u'*') {
            const QVariant& a = nextArg();
            if (!IsIntegerKind(KindOf(a)))
                FormatInvalid(fmt);
            value = a.toLongLong();
            ++i;
            return true;
        }
        if (i >= len || !IsDigit(s[i]))
            return false;
        value = 0;
        while (i < len && IsDigit(s[i])) {
            if (value < 100000000)
                value = value * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        return true;
    };

    for (qsizetype i = 0; i < len;) {
        if (s[i] != u'%') {
            const qsizetype start = i;
            while (i < len && s[i] != u'%')
                ++i;
            out.Add(s + start, i - start);
            continue;
        }
        ++i;
        if (i < len && s[i] == u'%') {
            out.Add(u'%');
            ++i;
            continue;
        }
        qint64 num = 0, width = -1, prec = -1;
        bool left = false;
        bool have = number(i, num);
        if (have && i < len && s[i] == u':') {
            if (num < 0)
                FormatInvalid(fmt);
            argIndex = num;
            ++i;
            have = false;
        }
        if (i < len && s[i] == u'-') {
            left = true;
            ++i;
        }
        if (!have)
            have = number(i, num);
        if (have) {
            width = num;
            if (width < 0) {
                left = true;
                width = -width;
            }
        }
        if (i < len && s[i] == u'.') {
            ++i;
            if (!number(i, prec))
                prec = 0;
            if (prec < 0)
                prec = -1;
        }
        if (i >= len)
            FormatInvalid(fmt);
        const QChar type = UpCase(s[i++]);
        const qsizetype pieceStart = out.Size();

        switch (type.unicode()) {
        case u'D':
        case u'U':
        case u'X': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            if (!IsIntegerKind(k))
                FormatInvalid(fmt);
            const int minDigits = int(std::clamp<qint64>(prec, 1, 64));
            if (type == u'D' && (k == TArgKind::Signed32 || k == TArgKind::Signed64)) {
                out.AddInt(a.toLongLong(), minDigits);
                break;
            }
            quint64 u;
            if (k == TArgKind::Signed32)
                u = quint32(qint32(a.toLongLong()));
            else if (k == TArgKind::Signed64)
                u = quint64(a.toLongLong());
            else
                u = a.toULongLong();
            if (type == u'X') {
                char tmp[20];
                int n = 0;
                do {
                    tmp[n++] = "0123456789ABCDEF"[u & 15];
                    u >>= 4;
                } while (u != 0);
                out.AddRepeated(u'0', std::max(minDigits - n, 0));
                while (n > 0)
                    out.Add(QChar(QLatin1Char(tmp[--n])));
            } else {
                out.AddNumber(u, minDigits);
            }
            break;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            // Currency and TBcd arguments are written from their own digits.
            double v = 0;
            TExactDigits exact;
            TNumber number{};
            if (a.metaType() == QMetaType::fromType<Currency>()) {
                exact = CurrencyDigits(a.value<Currency>());
                number = ExactNumber(exact, 19);
            } else if (a.metaType() == QMetaType::fromType<TBcd>() && a.value<TBcd>().IsFinite()) {
                exact = BcdDigits(a.value<TBcd>());
                number = ExactNumber(exact, kBcdPrecision);
            } else {
                if (k == TArgKind::Float || a.metaType() == QMetaType::fromType<TBcd>())
                    v = a.toDouble();
                else if (k == TArgKind::Signed32 || k == TArgKind::Signed64)
                    v = double(a.toLongLong());
                else if (k == TArgKind::Unsigned32 || k == TArgKind::Unsigned64)
                    v = double(a.toULongLong());
                else
                    FormatInvalid(fmt);
                if (PutSpecial(out, v))
                    break;
                number = FloatNumber(v);
            }
            const int wide = number.Exact ? number.MaxPrecision : 18;
            switch (type.unicode()) {
            case u'E':
                NumberToText(out, number, TFloatFormat::ffExponent, prec < 0 ? 15 : int(prec), 3, fs);
                break;
            case u'F':
                NumberToText(out, number, TFloatFormat::ffFixed, wide, prec < 0 ? 2 : int(prec), fs);
                break;
            case u'G':
                NumberToText(out, number, TFloatFormat::ffGeneral, prec < 0 ? 15 : int(prec), 0, fs);
                break;
            case u'N':
                NumberToText(out, number, TFloatFormat::ffNumber, wide, prec < 0 ? 2 : int(prec), fs);
                break;
            default:
                NumberToText(out, number, TFloatFormat::ffCurrency, wide,
                             prec < 0 ? fs.CurrencyDecimals : int(prec), fs);
                break;
            }
            break;
        }
        case u'P': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            quint64 u;
            if (k == TArgKind::Pointer)
                u = quint64(quintptr(a.value<void*>()));
            else if (IsIntegerKind(k))
                u = a.toULongLong();
            else
                FormatInvalid(fmt);
            for (int shift = int(sizeof(void*)) * 8 - 4; shift >= 0; shift -= 4)
                out.Add(QChar(QLatin1Char("0123456789ABCDEF"[(u >> shift) & 15])));
            break;
        }
        case u'S': {
            const QVariant& a = nextArg();
            QString text;
            switch (a.typeId()) {
            case QMetaType::QString: text = a.toString(); break;
            case QMetaType::QChar: text = QString(a.toChar()); break;
            case QMetaType::Char: text = QString(QChar(QLatin1Char(a.value<char>()))); break;
            case QMetaType::QByteArray: text = QString::fromUtf8(a.toByteArray()); break;
            default:
                if (VarIsClear(a)
                    || !(VarIsNumeric(a) || VarIsBool(a) || VarIsDateTime(a)))
                    FormatInvalid(fmt);
                text = VarToStr(a);
            }
            out.Add(text.constData(), prec >= 0 ? std::min<qsizetype>(prec, text.size()) : text.size());
            break;
        }
        default:
            FormatInvalid(fmt);
        }

        const qsizetype pieceLen = out.Size() - pieceStart;
        if (width > pieceLen) {
            const qsizetype pad = qsizetype(width) - pieceLen;
            if (left) {
                out.AddRepeated(u' ', pad);
            } else {
                const QString piece(out.Data() + pieceStart, pieceLen);
                out.Truncate(pieceStart);
                out.AddRepeated(u' ', pad);
                out.Add(piece);
            }
        }
    }
    return out.Take();
}

} // namespace

// ---------------------------------------------------------------------------
// Settings

TFormatSettings TFormatSettings::Hungarian()
{
    return TFormatSettings();
}

TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    fs.DateSeparator = u'/';
    fs.TimeSeparator = u':';
    fs.ListSeparator = u',';
    fs.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    fs.LongDateFormat = QStringLiteral("dddd, dd mmmm yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    fs.CurrencyString = QString(QChar(0x00A4));
    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    fs.CurrencyDecimals = 2;
    static const char* const shortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const longMonths[12] = {"January", "February", "March", "April",
                                               "May", "June", "July", "August",
                                               "September", "October", "November", "December"};
    static const char* const shortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const longDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = QString::fromLatin1(shortMonths[i]);
        fs.LongMonthNames[i] = QString::fromLatin1(longMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        fs.ShortDayNames[i] = QString::fromLatin1(shortDays[i]);
        fs.LongDayNames[i] = QString::fromLatin1(longDays[i]);
    }
    fs.EraName = QStringLiteral("A.D.");
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

TFormatSettingsScope::TFormatSettingsScope(const TFormatSettings& temp)
    : FSaved(FormatSettings())
{
    FormatSettings() = temp;
}

TFormatSettingsScope::~TFormatSettingsScope()
{
    FormatSettings() = FSaved;
}

// ---------------------------------------------------------------------------
// Numbers to text

QString Format(const QString& fmt, const QVariantList& args)
{
    return FormatImpl(fmt, args, FormatSettings());
}

QString Format(const QString& fmt, const QVariantList& args, const TFormatSettings& fs)
{
    return FormatImpl(fmt, args, fs);
}

QString FormatFloat(const QString& fmt, double value)
{
    return FloatToTextFmt(fmt, value, false, FormatSettings());
}

QString FormatFloat(const QString& fmt, double value, const TFormatSettings& fs)
{
    return FloatToTextFmt(fmt, value, false, fs);
}

QString FormatCurr(const QString& fmt, double value)
{
    return FloatToTextFmt(fmt, value, true, FormatSettings());
}

QString FormatCurr(const QString& fmt, double value, const TFormatSettings& fs)
{
    return FloatToTextFmt(fmt, value, true, fs);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings());
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs)
{
    TOut out;
    FloatToText(out, value, format, precision, digits, fs);
    return out.Take();
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, FormatSettings());
}

QString FloatToStr(double value, const TFormatSettings& fs)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, fs);
}

QString CurrToStr(double value)
{
    return CurrToStr(value, FormatSettings());
}

QString CurrToStr(double value, const TFormatSettings& fs)
{
    TOut out;
    if (PutSpecial(out, value))
        return out.Take();
    TFloatRec r;
    FloatToDecimal(r, value, 19, 4, true);
    PutGeneral(out, r, 19, 0, fs, true);
    return out.Take();
}

QString FormatCurr(const QString& fmt, Currency value)
{
    return FormatCurr(fmt, value, FormatSettings());
}

QString FormatCurr(const QString& fmt, Currency value, const TFormatSettings& fs)
{
    const TExactDigits d = CurrencyDigits(value);
    return NumberToTextFmt(fmt, ExactNumber(d, 19), fs);
}

QString FormatBcd(const QString& fmt, const TBcd& value)
{
    return FormatBcd(fmt, value, FormatSettings());
}

QString FormatBcd(const QString& fmt, const TBcd& value, const TFormatSettings& fs)
{
    if (!value.IsFinite())
        return FloatToTextFmt(fmt, value.ToDouble(), false, fs);
    const TExactDigits d = BcdDigits(value);
    return NumberToTextFmt(fmt, ExactNumber(d, kBcdPrecision), fs);
}

QString CurrToStr(Currency value)
{
    return CurrToStrF(value, TFloatFormat::ffGeneral, 0, FormatSettings());
}

QString CurrToStr(Currency value, const TFormatSettings& fs)
{
    return CurrToStrF(value, TFloatFormat::ffGeneral, 0, fs);
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits)
{
    return CurrToStrF(value, format, digits, FormatSettings());
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& fs)
{
    TOut out;
    const TExactDigits d = CurrencyDigits(value);
    NumberToText(out, ExactNumber(d, 19), format, 19, digits, fs);
    return out.Take();
}

QString BcdToStr(const TBcd& value)
{
    return BcdToStr(value, FormatSettings());
}

QString BcdToStr(const TBcd& value, const TFormatSettings& fs)
{
    return BcdToStrF(value, TFloatFormat::ffGeneral, kBcdPrecision, 0, fs);
}

QString BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits)
{
    return BcdToStrF(value, format, precision, digits, FormatSettings());
}

QString BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    TOut out;
    if (!value.IsFinite()) {
        PutSpecial(out, value.ToDouble());
        return out.Take();
    }
    const TExactDigits d = BcdDigits(value);
    NumberToText(out, ExactNumber(d, kBcdPrecision), format, precision, digits, fs);
    return out.Take();
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString IntToHex(qint64 value, int digits)
{
    QString s = QString::number(quint64(value), 16).toUpper();
    if (s.size() < digits)
        s.prepend(QString(digits - s.size(), u'0'));
    return s;
}

// ---------------------------------------------------------------------------
// Text to numbers

double StrToFloat(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

double StrToFloat(const QString& s, const TFormatSettings& fs)
{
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
    TBcd b;
    if (!TryStrToBcd(s, b, fs) || !b.IsFinite())
        return false;
    try {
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
    if (useBoolStrs)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// ---------------------------------------------------------------------------
// Text to dates

TDateTime StrToDate(const QString& s)
{
    return StrToDate(s, FormatSettings());
}

TDateTime StrToDate(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    if (!DoStrToDate(s, v, fs))
        RaiseConvert("'%1' is not a valid date", s);
    return v;
}

TDateTime StrToDateDef(const QString& s, TDateTime def)
{
    TDateTime v;
    return DoStrToDate(s, v, FormatSettings()) ? v : def;
}

bool TryStrToDate(const QString& s, TDateTime& value)
{
    return DoStrToDate(s, value, FormatSettings());
}

bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToDate(s, value, fs);
}

TDateTime StrToTime(const QString& s)
{
    return StrToTime(s, FormatSettings());
}

TDateTime StrToTime(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    if (!DoStrToTime(s, v, fs))
        RaiseConvert("'%1' is not a valid time", s);
    return v;
}

TDateTime StrToTimeDef(const QString& s, TDateTime def)
{
    TDateTime v;
    return DoStrToTime(s, v, FormatSettings()) ? v : def;
}

bool TryStrToTime(const QString& s, TDateTime& value)
{
    return DoStrToTime(s, value, FormatSettings());
}

bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToTime(s, value, fs);
}

TDateTime StrToDateTime(const QString& s)
{
    return StrToDateTime(s, FormatSettings());
}

TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    if (!DoStrToDateTime(s, v, fs))
        RaiseConvert("'%1' is not a valid date and time", s);
    return v;
}

TDateTime StrToDateTimeDef(const QString& s, TDateTime def)
{
    TDateTime v;
    return DoStrToDateTime(s, v, FormatSettings()) ? v : def;
}

bool TryStrToDateTime(const QString& s, TDateTime& value)
{
    return DoStrToDateTime(s, value, FormatSettings());
}

bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToDateTime(s, value, fs);
}

// ---------------------------------------------------------------------------
// Dates to text

QString FormatDateTime(const QString& fmt, TDateTime value)
{
    return FormatDateTime(fmt, value, FormatSettings());
}

QString FormatDateTime(const QString& fmt, TDateTime value, const TFormatSettings& fs)
{
    TOut out;
    const TDecoded d = DecodeValue(value);
    static const QString defaultFormat = QStringLiteral("c");
    AppendDateTime(out, fmt.isEmpty() ? defaultFormat : fmt, d, fs, 0);
    return out.Take();
}

QString DateToStr(TDateTime value)
{
    return DateToStr(value, FormatSettings());
}

QString DateToStr(TDateTime value, const TFormatSettings& fs)
{
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

QString TimeToStr(TDateTime value)
{
    return TimeToStr(value, FormatSettings());
}

QString TimeToStr(TDateTime value, const TFormatSettings& fs)
{
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

QString DateTimeToStr(TDateTime value)
{
    return DateTimeToStr(value, FormatSettings());
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& fs)
{
    static const QString c = QStringLiteral("c");
    return FormatDateTime(c, value, fs);
}

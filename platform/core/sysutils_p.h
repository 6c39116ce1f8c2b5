#pragma once
// Shared internals of the formatting and conversion units (sysutils*.cpp):
// the output buffer, character tests and the decimal digits of numbers.

#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <QString>
#include <QVarLengthArray>

#include <cstring>

class TBcd;

namespace sysutils_detail {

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

[[noreturn]] inline void RaiseConvert(const char* pattern, const QString& s)
{
    throw EConvertError(QString::fromLatin1(pattern).arg(s));
}

inline void SkipBlanks(const QString& s, qsizetype& i)
{
    while (i < s.size() && s[i] == u' ')
        ++i;
}

// Skips a quoted literal starting at s[i]; returns the index after it.
inline qsizetype SkipQuoted(const QChar* s, qsizetype i, qsizetype end)
{
    const QChar q = s[i++];
    while (i < end && s[i] != q)
        ++i;
    return i < end ? i + 1 : end;
}

// ---------------------------------------------------------------------------
// Decimal digits of a number: value = 0.D[0]D[1]... * 10^Exponent.

struct TFloatRec {
    int Exponent = 0;
    bool Negative = false;
    int Count = 0;          // significant digits, no trailing zeros; 0 = zero
    QVarLengthArray<char, 40> Digits;
};

// The first 15 significant digits of a double from 1e-5 up to 1e15 (not
// included), from its exact binary value: q from 10^14 to 10^15 - 1, and
// the value is about 0.q * 10^exponent. A tie rounds to even, as
// std::to_chars does, or away from zero. False outside that range.
bool FifteenDigits(double a, bool halfEven, quint64& q, int& exponent);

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

// The exact digits of a number, rounded half away from zero.
struct TExactDigits {
    TFloatRec Full;
};

constexpr int kBcdPrecision = 1 << 20;

TNumber FloatNumber(const double& v, bool currency = false);
TExactDigits CurrencyDigits(Currency c);
TExactDigits BcdDigits(const TBcd& b);
TNumber ExactNumber(const TExactDigits& d, int maxPrecision);
// NaN and the infinities as FloatToStr writes them; false for other values.
bool PutSpecial(TOut& out, double v);
void NumberToText(TOut& out, const TNumber& num, TFloatFormat format, int precision, int digits,
                  const TFormatSettings& fs);

}  // namespace sysutils_detail

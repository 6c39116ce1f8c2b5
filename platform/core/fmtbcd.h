#pragma once
// Exact decimal numbers for the formatted-BCD kind and PostgreSQL numeric:
// an integer of any length with a decimal scale (the digits after the point),
// so 1234567890123456789012345678.0123456789 is held digit for digit. As
// numeric does, a value may also be NaN, Infinity or -Infinity.
//
// The scale is kept as given ("1.50" stays "1.50" in Text()); comparison is
// by value (1.50 = 1.5), NaN equal to NaN and above every other value.
// Values share their digits; copying is cheap.

#include "platform/core/currency.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <compare>
#include <initializer_list>
#include <memory>

class TBcd {
public:
    TBcd();   // 0
    TBcd(int value);
    static TBcd FromInt64(qint64 value);
    explicit TBcd(Currency value);
    // The shortest decimal text that reads back as the double (0.1 is 0.1);
    // NaN and infinities become the special values.
    static TBcd FromDouble(double value);
    static TBcd NaN();
    static TBcd Infinity(bool negative = false);

    // Text with '.' as the decimal point: blanks around, sign, digits,
    // exponent ("1.5e3"), or NaN / Infinity / -Infinity (any case; "inf").
    static bool TryFromText(QByteArrayView text, TBcd& value);
    static bool TryFromText(const QString& text, QChar decimalSeparator, TBcd& value);

    bool IsNaN() const;
    bool IsInfinite() const;
    bool IsFinite() const { return !IsNaN() && !IsInfinite(); }
    bool IsZero() const;
    bool IsNegative() const;
    // Digits after the decimal point as held.
    int Scale() const;

    // "-123.4500", "NaN", "Infinity", "-Infinity".
    QByteArray Text() const;
    // Without trailing zeros after the point, with the given separator.
    QString ToString(QChar decimalSeparator = QLatin1Char('.')) const;
    // The nearest double (NaN and infinities as such).
    double ToDouble() const;
    // Rounded to four decimals, ties to even; EInvalidOp for NaN and
    // infinities, EOverflow beyond the range.
    Currency ToCurrency() const;
    // Rounded to a whole number, ties to even; EOverflow beyond 64 bits.
    qint64 ToInt64() const;
    // Rounded to `decimals` places, ties away from zero (as numeric's round).
    TBcd Rounded(int decimals) const;
    // Rounded to `decimals` places (0..18), ties away from zero, times
    // 10^decimals, into value; false for NaN, infinities and what 64 bits
    // cannot hold.
    bool ScaledInt64(int decimals, qint64& value) const;

    // Significant digits ('0'..'9', no leading or trailing zeros) and the
    // exponent of the value 0.d1d2d3... * 10^exponent; empty for zero.
    void Digits(QByteArray& digits, int& exponent) const;

    // Exact; NaN in gives NaN, infinities follow numeric's rules.
    friend TBcd operator+(const TBcd& a, const TBcd& b);
    friend TBcd operator-(const TBcd& a, const TBcd& b);
    friend TBcd operator*(const TBcd& a, const TBcd& b);
    TBcd operator-() const;
    // (f1 * f2 * ...).Rounded(decimals), without the products between.
    static TBcd RoundedProduct(std::initializer_list<const TBcd*> factors, int decimals);

    friend bool operator==(const TBcd& a, const TBcd& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const TBcd& a, const TBcd& b) { return Compare(a, b) <=> 0; }
    static int Compare(const TBcd& a, const TBcd& b);

    struct TImpl;

private:
    explicit TBcd(std::shared_ptr<const TImpl> impl);
    std::shared_ptr<const TImpl> FImpl;   // null: zero
};

Q_DECLARE_METATYPE(TBcd)

#pragma once
// The RTL's Currency: a 64-bit integer counting ten-thousandths, exact from
// -922337203685477.5808 to 922337203685477.5807.
//
// From a float: the value times 10 000 in extended precision (as the RTL's
// FPU store does), rounded to nearest, ties to even; NaN raises EInvalidOp,
// a value out of the range EOverflow. Sums and differences are exact;
// products and quotients are rounded to four decimals, ties to even. A result
// out of the range raises EOverflow ("Floating point overflow"), a division
// by zero EZeroDivide ("Floating point division by zero"), 0 / 0 EInvalidOp.

#include <QMetaType>
#include <QtGlobal>

#include <compare>

class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int value) : FRaw(qint64(value) * Scale) {}
    explicit Currency(double value);
    static Currency FromInt64(qint64 value);
    static constexpr Currency FromRaw(qint64 raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    static constexpr Currency MinValue() { return FromRaw(std::numeric_limits<qint64>::min()); }
    static constexpr Currency MaxValue() { return FromRaw(std::numeric_limits<qint64>::max()); }

    // The value times 10 000.
    constexpr qint64 Raw() const { return FRaw; }
    double ToDouble() const;
    // Whole numbers: Round ties to even (the RTL's Round), Trunc toward zero.
    qint64 Round() const;
    qint64 Trunc() const { return FRaw / Scale; }

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    qint64 FRaw = 0;
};

Q_DECLARE_METATYPE(Currency)

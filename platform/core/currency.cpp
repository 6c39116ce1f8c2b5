/*
 * Does fixed-point arithmetic on a 64-bit count of ten-thousandths. The operators compute in 128
 * bits, so no intermediate result overflows, and narrow through ExactInt::ToInt64. That throws
 * before FRaw is assigned, so a failed operation leaves the left operand unchanged.
 */
#include "platform/core/currency.h"

#include "platform/core/exactint.h"
#include "platform/core/exceptions.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

using ExactInt::DivRoundEven;

Currency::Currency(double value)
{
    // Tested first, as NaN would also fail the range check below and come out as EOverflow.
    if (std::isnan(value))
        throw EInvalidOp();
    const long double scaled = std::nearbyintl(static_cast<long double>(value) * 10000.0L);
    // 2^63 exactly; the top of the range is one below it.
    if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L))
        throw EOverflow();
    FRaw = static_cast<qint64>(scaled);
}

Currency Currency::FromInt64(qint64 value) { return FromRaw(ExactInt::ToInt64(__int128(value) * Scale)); }

double Currency::ToDouble() const
{
    // One division of two exact doubles is correctly rounded; beyond 2^53
    // the raw value is not exact as a double, so the decimal text is read.
    constexpr qint64 kExact = qint64(1) << 53;
    if (FRaw > -kExact && FRaw < kExact)
        return double(FRaw) / double(Scale);
    char buf[32];
    // Negated as unsigned, because the magnitude of the minimum, 2^63, has no qint64 form.
    const unsigned long long a = FRaw < 0 ? 0ULL - (unsigned long long)FRaw : (unsigned long long)FRaw;
    const int n = std::snprintf(buf, sizeof buf, "%s%llu.%04llu", FRaw < 0 ? "-" : "", a / Scale, a % Scale);
    double d = 0;
    std::from_chars(buf, buf + n, d);
    return d;
}

qint64 Currency::Round() const { return qint64(DivRoundEven(FRaw, Scale)); }

Currency Currency::operator-() const { return FromRaw(ExactInt::ToInt64(-__int128(FRaw))); }

Currency& Currency::operator+=(Currency other)
{
    FRaw = ExactInt::ToInt64(__int128(FRaw) + other.FRaw);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    FRaw = ExactInt::ToInt64(__int128(FRaw) - other.FRaw);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    // The raw product carries Scale twice, so one is divided out: 1.5 * 0.0001 is 15000 * 1 /
    // 10000 = 1.5, a tie that goes to the even 2, or 0.0002.
    FRaw = ExactInt::ToInt64(DivRoundEven(__int128(FRaw) * other.FRaw, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    if (other.FRaw == 0) {
        if (FRaw == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    __int128 d = other.FRaw;
    __int128 n = __int128(FRaw) * Scale;
    // DivRoundEven needs a positive divisor, so the sign moves to the numerator.
    if (d < 0) {
        d = -d;
        n = -n;
    }
    FRaw = ExactInt::ToInt64(DivRoundEven(n, d));
    return *this;
}

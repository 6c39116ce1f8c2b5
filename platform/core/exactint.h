#pragma once
// 128-bit integer steps of the exact decimal arithmetic (Currency and the
// rounding helpers built on it).

#include "platform/core/exceptions.h"

#include <QtGlobal>

#include <limits>

namespace ExactInt {

// n / d rounded to nearest, ties to even (d > 0).
inline __int128 DivRoundEven(__int128 n, __int128 d)
{
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0)
        r = -r;
    if (2 * r > d || (2 * r == d && (q & 1) != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

// v as a 64-bit integer; EOverflow outside the range.
inline qint64 ToInt64(__int128 v)
{
    if (v < std::numeric_limits<qint64>::min() || v > std::numeric_limits<qint64>::max())
        throw EOverflow();
    return qint64(v);
}

}  // namespace ExactInt

// Numbers to text: the decimal digits of floats, Currency and TBcd, the
// float formats and the FormatFloat masks.
#include "platform/core/sysutils.h"

#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace sysutils_detail {

// ---------------------------------------------------------------------------
// Decimal digits of a float.

bool FifteenDigits(double a, bool halfEven, quint64& q, int& exponent)
{
    // On success a is about q * 10^(exponent - 15), with q holding exactly 15 digits. For 1.5 the
    // estimate gives k = 14, so q = 150000000000000 and exponent = 1.
    constexpr quint64 Low = 100000000000000ULL, High = 1000000000000000ULL;
    // The negated test also turns away NaN, zero and negative values, so the sign bit of the
    // pattern is clear below and the hidden mantissa bit can be set unconditionally.
    if (!(a >= 1e-5 && a < 1e15))
        return false;
    // a = m * 2^e exactly, so a * 10^k = m * 5^k * 2^(e + k): below 2^98
    // for the k of this range (at most 19).
    quint64 bits;
    std::memcpy(&bits, &a, sizeof bits);
    const quint64 m = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    const int e2 = int(bits >> 52) - 1022;   // 2^(e2 - 1) <= a < 2^e2
    const int e = e2 - 53;
    // The largest index needed is 20: for 1e-5 the first estimate of k is 20, and the loop then
    // steps back to 19.
    static constexpr quint64 Pow5[] = {1ULL,
                                       5ULL,
                                       25ULL,
                                       125ULL,
                                       625ULL,
                                       3125ULL,
                                       15625ULL,
                                       78125ULL,
                                       390625ULL,
                                       1953125ULL,
                                       9765625ULL,
                                       48828125ULL,
                                       244140625ULL,
                                       1220703125ULL,
                                       6103515625ULL,
                                       30517578125ULL,
                                       152587890625ULL,
                                       762939453125ULL,
                                       3814697265625ULL,
                                       19073486328125ULL,
                                       95367431640625ULL};
    // floor((e2 - 1) * log10(2)) + 1 is the decimal exponent or one less.
    int k = std::max(15 - (((e2 - 1) * 78913) >> 18) - 1, 0);
    // The truncated product has 15 digits for just one k, so the loop corrects an estimate that is
    // off by one and stops. The tests use t before rounding, because rounding first could push a
    // value out of its range and back.
    for (;;) {
        const unsigned __int128 n = static_cast<unsigned __int128>(m) * Pow5[k];
        // s counts the binary fraction bits of the product; the bits below it decide the rounding.
        const int s = -(e + k);
        quint64 t = 0;
        bool up = false;
        if (s <= 0) {
            t = quint64(n << -s);
        } else {
            t = quint64(n >> s);
            const unsigned __int128 rest = n & ((static_cast<unsigned __int128>(1) << s) - 1);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
            // Only a tie depends on halfEven: 100000000000000.5 gives q = 100000000000000 with it
            // and 100000000000001 without it.
            up = rest > half || (rest == half && (!halfEven || (t & 1) != 0));
        }
        if (t >= High) {
            --k;
            continue;
        }
        if (t < Low) {
            ++k;
            continue;
        }
        q = t + (up ? 1 : 0);
        exponent = 15 - k;
        // Rounding up can carry into a 16th digit. With 99.99999999999999, k is 13 and q reaches
        // 10^15, so it becomes 10^14 with exponent 3, which reads 100. Near the top of the range
        // the exponent can become 16 in this way.
        if (q == High) {
            q = Low;
            ++exponent;
        }
        return true;
    }
}

// Digits of a positive finite value: 15 significant ones, or the shortest
// round-trip text when `shortest` is set.
void Decompose(double a, bool shortest, TFloatRec& r)
{
    quint64 q = 0;
    // Ties go to even here, as in the std::to_chars call below, so a value gets the same digits
    // whichever branch handles it. The 15 digits may end in zeros; RoundDigits strips them later.
    if (!shortest && FifteenDigits(a, true, q, r.Exponent)) {
        r.Digits.resize(40);
        std::to_chars(r.Digits.data(), r.Digits.data() + 40, q);
        r.Count = 15;
        return;
    }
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
        // std::from_chars does not accept a leading plus sign, so the sign is stepped over and
        // applied by hand.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, end, e);
        if (neg)
            e = -e;
    }
    // The record reads as 0.ddd * 10^Exponent while scientific text reads as d.dd * 10^e, hence
    // the one. 123.45 prints as 1.2345e+02 and becomes digits 12345 with Exponent 3.
    r.Exponent = e + 1;
}

// Rounds half away from zero to `keep` significant digits; strips trailing zeros.
void RoundDigits(TFloatRec& r, int keep)
{
    // A negative keep means that the rounding place lies more than one position left of the first
    // digit, so the value is below half a unit there: 0.004 at one decimal has Exponent -2, keep
    // -1, and gives zero.
    if (keep < 0) {
        r.Count = 0;
    } else if (keep < r.Count) {
        const bool up = r.Digits[keep] >= '5';
        r.Count = keep;
        if (up) {
            // The nines passed over would become zeros, so they are dropped instead of written.
            int i = keep - 1;
            while (i >= 0 && r.Digits[i] == '9')
                --i;
            // There was no digit left to raise, either because the kept ones were all nines or
            // because keep is 0. 9.996 at keep 3 becomes digit 1 with Exponent 2, and 0.06 at one
            // decimal (Exponent -1, keep 0) becomes 0.1.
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
    // Zero has one form: no digits, Exponent 0 and no sign. A small negative value that rounds
    // away therefore prints without a minus.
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
    // Infinity and NaN come out as zero here, so callers have to run PutSpecial first if those are
    // to be shown.
    if (a == 0 || !std::isfinite(a)) {
        r.Count = 0;
        r.Exponent = 0;
        r.Negative = false;
        return;
    }
    Decompose(a, false, r);
    // The lambda holds r by reference on purpose: the second Decompose and the currency rounding
    // can both change r.Exponent, and the place has to follow it.
    auto needed = [&](int dec) { return std::min(precision, r.Exponent + dec); };
    const int firstDecimals = currency ? std::min(decimals, 4) : decimals;
    // Fifteen digits are too few for the places asked for, so the shortest round-trip digits
    // replace them. For a currency amount that happens from 12 integer digits on, since 4 decimals
    // are needed whatever the caller wants.
    if ((currency ? r.Exponent + 4 : needed(firstDecimals)) > 15)
        Decompose(a, true, r);
    // The two roundings can differ from a single one: 1.00495 becomes 1.0050 at 4 decimals and
    // then 1.01 at 2, where rounding straight to 2 decimals would give 1.00.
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
    // Unlike FloatToDecimal, this does not round to 15 digits first. 1.005 at 2 decimals gives
    // 1.00 here, because the stored value is 1.00499999999999989..., while FloatToDecimal sees
    // 1.00500000000000 and gives 1.01.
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
    // The extra room takes the decimal point and an exponent such as e-324 around the digits.
    char buf[AllDigits + 16];
    char digits[AllDigits + 1];
    int count = 0;
    int exponent = 0;
    // Reads the text in buf back into digits, count and exponent. Each call overwrites all three,
    // so a place computed from an earlier exponent has to be computed again.
    auto split = [&](std::to_chars_result res) {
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
    // n is the number of significant digits; std::to_chars counts only those after the point,
    // hence n - 1.
    auto scientific = [&](int n) {
        split(std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1));
    };
    // The shortest digits that read back as a decide alone when at most 15
    // digits are kept and they are no more than those: a normal double lies
    // within a ninth of a unit of the 15th digit of them, so rounding its
    // exact value there gives them again (the kept count, taken from their
    // exponent or the one below it, is the precision either way).
    split(std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific));
    // The exponent condition makes the precision, not the decimals, set the kept count, even if
    // the exact value sits just below a power of ten. Subnormals are left out because they carry
    // fewer significant bits. Capping decimals at AllDigits changes nothing, as no double needs
    // more.
    if (precision <= 15 && a >= std::numeric_limits<double>::min() && count <= precision
        && exponent - 1 + std::min(decimals, AllDigits) >= precision) {
        r.Count = count;
        r.Digits.resize(std::max(r.Count, 40));
        std::copy(digits, digits + r.Count, r.Digits.data());
        r.Exponent = exponent;
        return;
    }
    scientific(Guard);
    int keep = std::min(precision, exponent + std::min(decimals, AllDigits));
    // Here 20 digits cannot tell a true tie from a value slightly beside it, because the
    // conversion to 20 digits was itself rounded.
    if (keep >= 0 && keep < count && digits[keep] == '5'
        && std::all_of(digits + keep + 1, digits + count, [](char c) { return c == '0'; })) {
        // a = m * 2^e with m odd has as many significant digits as its
        // integer part when e >= 0, else those of m * 5^-e.
        int e2 = 0;
        // frexp yields a fraction in [0.5, 1), and 53 bits hold the whole mantissa, so the
        // conversion to an integer loses nothing. For 0.125 the loop reduces it to m = 1, e2 = -3.
        auto m = quint64(std::ldexp(std::frexp(a, &e2), 53));
        e2 -= 53;
        while ((m & 1) == 0) {
            m >>= 1;
            ++e2;
        }
        // The factor is log10(5) and the margin keeps the estimate from falling short. 0.125 gives
        // ceil(2.097) + 2 = 5, within Guard, so its 20 digits are already exact and the 5 is a
        // real tie, rounded up to 0.13.
        const int exact = e2 >= 0 ? exponent + 1
                                  : int(std::ceil(std::log10(double(m)) + double(-e2) * 0.69897000433601886)) + 2;
        if (exact > Guard) {
            scientific(std::min(exact, AllDigits));
            // The longer conversion may have moved the exponent, so the place is taken again.
            keep = std::min(precision, exponent + std::min(decimals, AllDigits));
        }
    }
    // Exact (or decided) digits: a digit of 5 or more at the place rounds up.
    while (count > 0 && digits[count - 1] == '0')
        --count;
    // One digit beyond the kept ones is copied, since RoundDigits looks at just that digit to
    // decide. For a negative keep nothing is copied.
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
    // NaN is tested first because it compares false with everything. A false result means that
    // nothing was written and the caller formats the number itself.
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

// Positions outside the stored digits read as zero. This supplies both the zeros between the point
// and the first digit (negative idx) and the trailing zeros that RoundDigits removed.
inline QChar DigitOf(const TFloatRec& r, int idx)
{
    return (idx >= 0 && idx < r.Count) ? QChar(QLatin1Char(r.Digits[idx])) : QChar(u'0');
}

// A minDigits of 0 still asks for one digit, so that an exponent of zero is visible, and more than
// 4 is cut to 4.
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
    // The sign is not written here; callers put it where their format wants it.
    const int n = std::max(r.Exponent, 0);
    if (n == 0) {
        out.Add(u'0');
    } else {
        // p counts positions from the point, 1 being the units, and a separator follows a digit
        // when a multiple of three digits remains. In 1234567 the first digit is p = 7, with six
        // digits after it, so a separator comes next.
        for (int p = n; p >= 1; --p) {
            out.Add(DigitOf(r, r.Exponent - p));
            if (grouped && p > 1 && (p - 1) % 3 == 0)
                out.Add(fs.ThousandSeparator);
        }
    }
    if (decimals > 0) {
        out.Add(fs.DecimalSeparator);
        // With 0.05 (digit 5, Exponent -1) j = 1 asks for index -1 and gets 0, then j = 2 asks for
        // index 0 and gets 5.
        for (int j = 1; j <= decimals; ++j)
            out.Add(DigitOf(r, r.Exponent + j - 1));
    }
}

// Expects digits already rounded and stripped of trailing zeros, since it shows whatever the
// record holds. noScientific keeps long Currency and TBcd values in plain notation.
void PutGeneral(TOut& out, const TFloatRec& r, int precision, int expDigits, const TFormatSettings& fs,
                bool noScientific = false)
{
    if (r.Count == 0) {
        out.Add(u'0');
        return;
    }
    if (r.Negative)
        out.Add(u'-');
    // 0.0001 has Exponent -3 and stays plain; 0.00001 has Exponent -4 and becomes 1E-5.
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

// The unsigned number is built once in its own buffer, and the patterns only place the sign,
// currency text and spaces around it. A negative amount that rounded to zero has lost its sign by
// now and takes a positive pattern.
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
    // Any value outside the listed ones also ends up with this pattern.
    default: out.Add(u'-'); n(); out.Add(u' '); out.Add(cur); break;   // 8
    }
}


// The Make functions share one signature, so a TNumber can hold an untyped value pointer with the
// function that knows its type. Pairing a pointer with the wrong one would misread memory.
void MakeFloat(const void* v, TFloatRec& r, int precision, int decimals)
{
    FloatToDecimal(r, *static_cast<const double*>(v), precision, decimals);
}

void MakeCurrencyFloat(const void* v, TFloatRec& r, int precision, int decimals)
{
    FloatToDecimal(r, *static_cast<const double*>(v), precision, decimals, true);
}

// The result stores the address of v, not its value, so v has to outlive it. Passing a temporary
// would leave a dangling pointer once the statement ends.
TNumber FloatNumber(const double& v, bool currency)
{
    return {&v, currency ? &MakeCurrencyFloat : &MakeFloat, v < 0, v == 0, 18, false};
}


void MakeExact(const void* v, TFloatRec& r, int precision, int decimals)
{
    // Works on a copy, because NumberToText may ask for the digits twice with different places and
    // the second call has to start from unrounded ones.
    r = static_cast<const TExactDigits*>(v)->Full;
    // The sum is taken in 64 bits so that a large exponent plus a large decimals count cannot
    // overflow.
    const qint64 keep = std::min<qint64>(precision, qint64(r.Exponent) + decimals);
    RoundDigits(r, int(std::min<qint64>(keep, std::numeric_limits<int>::max())));
}

TExactDigits CurrencyDigits(Currency c)
{
    TExactDigits d;
    TFloatRec& r = d.Full;
    const qint64 raw = c.Raw();
    r.Negative = raw < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart does not fit in the signed type.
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
    // The raw integer counts ten-thousandths, so the point sits four places from the end. 12.5 is
    // raw 125000: n = 6 gives Exponent 2, and the digits strip to 125. Raw 5 gives Exponent -3,
    // which is 0.0005. Stripping comes after this because the exponent depends on the full length.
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
    // Without digits the exponent and sign are cleared, the same form of zero that RoundDigits
    // produces.
    r.Exponent = r.Count ? exponent : 0;
    r.Negative = r.Count && b.IsNegative();
    return d;
}

// Like FloatNumber this keeps only a pointer, so callers hold the TExactDigits in a named local
// until the text is finished.
TNumber ExactNumber(const TExactDigits& d, int maxPrecision)
{
    return {&d, &MakeExact, d.Full.Negative, d.Full.Count == 0, maxPrecision, true};
}


void NumberToText(TOut& out, const TNumber& num, TFloatFormat format, int precision, int digits,
                  const TFormatSettings& fs)
{
    // The clamp also keeps a plain double within the 18 digits that FloatToDecimalExact expects.
    precision = std::clamp(precision, 1, num.MaxPrecision);
    TFloatRec r;
    // A double rounds once from its exact binary value; Currency and TBcd
    // from their own digits.
    auto toDecimal = [&](int p, int d) {
        // The function pointer identifies the source: a double marked as currency has
        // MakeCurrencyFloat and so keeps its first rounding to 4 decimals.
        if (num.Make == &MakeFloat)
            FloatToDecimalExact(r, *static_cast<const double*>(num.Value), p, d);
        else
            num.ToDecimal(r, p, d);
    };
    switch (format) {
    case TFloatFormat::ffGeneral:
        // 9999 decimals stands for no limit on the decimals, leaving the precision to decide the
        // rounding place.
        toDecimal(precision, 9999);
        PutGeneral(out, r, precision, digits, fs, num.Exact);
        return;
    case TFloatFormat::ffExponent: {
        toDecimal(precision, 9999);
        if (r.Negative)
            out.Add(u'-');
        out.Add(DigitOf(r, 0));
        // The mantissa is filled with zeros up to the precision, unlike the general form, which
        // drops them.
        if (precision > 1) {
            out.Add(fs.DecimalSeparator);
            for (int i = 1; i < precision; ++i)
                out.Add(DigitOf(r, i));
        }
        out.Add(u'E');
        // A zero has no leading digit to take an exponent from, so 0 is shown instead of -1.
        PutExponent(out, r.Count ? r.Exponent - 1 : 0, true, std::clamp(digits, 0, 4));
        return;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        // From here digits is the number of decimals; in the two formats above it is the minimum
        // width of the exponent.
        digits = std::clamp(digits, 0, 18);
        toDecimal(precision, digits);
        // The check follows the rounding, since a carry can add an integer digit: 99999.6 at
        // precision 5 and no decimals becomes 100000 with Exponent 6, and is written as 1E5.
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
    // A half-open range of indexes into the mask, so a section between two adjacent semicolons is
    // empty.
    qsizetype Begin = 0, End = 0;
    bool Empty() const { return Begin >= End; }
};

// What one pass over a section finds out before any output. ApplyMask needs it beforehand because
// the first placeholder must already know how many follow. The mask #,##0.0# gives IntCount 4,
// FirstIntZero 3, FracCount 2, LastFracZero 1 and Thousands.
struct TMask {
    int IntCount = 0;        // placeholders before the decimal point
    int FracCount = 0;       // after it
    int FirstIntZero = -1;   // index (among IntCount) of the leftmost '0'
    int LastFracZero = 0;    // 1-based position of the rightmost '0' after the point
    bool Thousands = false;
    bool Scientific = false;
};

// Without a sign after it, an E is ordinary text. The end test keeps the look-ahead inside the
// section.
inline bool IsExpMarker(const QChar* s, qsizetype i, qsizetype end)
{
    const char16_t c = s[i].unicode();
    return (c == u'E' || c == u'e') && i + 1 < end && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

TMask ScanMask(const QChar* s, TSection sec)
{
    TMask m;
    bool afterDecimal = false;
    // This walk and the one in ApplyMask must treat quotes, exponent markers and the point alike;
    // otherwise the counts would not match the placeholders met there.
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
                // At most four zeros belong to the exponent width; a fifth one counts as a digit
                // placeholder again.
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
        // With the mask 0.00E+00, 1234.5 has Exponent 4 and IntCount 1, so the shown exponent is 3
        // and the digits are then laid out as 1.23.
        if (r.Count > 0)
            shownExponent = r.Exponent - m.IntCount;
        r.Exponent = m.IntCount;
    }
    const int n = std::max(r.Exponent, 0);   // integer digits of the value
    const int k = m.IntCount;
    // Decimals run to the last 0 of the mask or the last nonzero digit, whichever is further. With
    // 0.0##, 1.25 shows two decimals and 1 shows one.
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
                // Digits for which the mask has no placeholder go in front of the first one, so
                // none are lost: mask 0 with 1234 writes positions 4 to 2 here and position 1
                // below.
                if (intIdx == 0 && n > k)
                    putAllInt(k);
                if (p <= n)
                    putInt(p);
                else if (m.FirstIntZero >= 0 && intIdx >= m.FirstIntZero) {
                    // Past the value's own digits, placeholders from the leftmost 0 on write
                    // zeros, while a # before it writes nothing. Mask 0,000 turns 5 into 0,005,
                    // and #,##0 leaves it as 5.
                    out.Add(u'0');
                    if (m.Thousands && p > 1 && (p - 1) % 3 == 0)
                        out.Add(fs.ThousandSeparator);
                }
                ++intIdx;
            } else {
                ++fracIdx;
                if (fracIdx <= lastFrac) {
                    // The separator waits until a decimal is really written, so 0.## shows 3
                    // without a dangling point.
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
                // A mask with no integer placeholder has no other spot for the integer digits: .00
                // writes 12.50 for 12.5, but .50 for 0.5.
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
            // An unterminated quote runs to the end of the section, and then there is no closing
            // mark to leave out.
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
        // Stops after two separators, leaving the third section to the code below. Semicolons
        // inside quotes are skipped as text.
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

    // Both uses come before anything has been written to out, so the general text stands alone.
    auto general = [&] {
        NumberToText(out, num, TFloatFormat::ffGeneral, num.Exact ? num.MaxPrecision : 15, 0, fs);
        return out.Take();
    };
    if (sections[0].Empty())
        return general();

    int idx = 0;
    // The section is chosen by the sign before rounding. An empty or absent section falls back to
    // the first one.
    if (num.Negative && count >= 2 && !sections[1].Empty())
        idx = 1;
    else if (num.Zero && count >= 3 && !sections[2].Empty())
        idx = 2;

    TMask m = ScanMask(s, sections[idx]);
    TFloatRec r;
    // A scientific mask limits significant digits, any other mask limits decimals, so the section
    // has to be scanned before the digits are made.
    if (m.Scientific)
        num.ToDecimal(r, std::max(m.IntCount + m.FracCount, 1), 9999);
    else
        num.ToDecimal(r, num.MaxPrecision, m.FracCount);
    // A double of 10^18 or more would mostly show filler zeros, so it takes the general form;
    // exact numbers have no such limit.
    if (!m.Scientific && !num.Exact && r.Exponent > 18)
        return general();
    // With 0.00;(0.00) the value -0.001 first picks the negative section, but it has no digits
    // left and prints as 0.00 instead of in brackets. The new section needs a new scan, while the
    // digits can stay, being zero at any number of places.
    if (r.Count == 0 && !num.Zero) {   // rounds to zero: formatted as zero
        const int zeroIdx = (count >= 3 && !sections[2].Empty()) ? 2 : 0;
        if (zeroIdx != idx) {
            idx = zeroIdx;
            m = ScanMask(s, sections[idx]);
        }
    }
    // The negative section is expected to carry its own sign, so the minus is added only when the
    // first section stands in for it.
    ApplyMask(out, s, sections[idx], m, r, r.Negative && idx == 0, fs);
    return out.Take();
}

QString FloatToTextFmt(const QString& fmt, double value, bool currency, const TFormatSettings& fs)
{
    TOut out;
    // This must come first, because the digit functions would turn infinity and NaN into a plain
    // zero.
    if (PutSpecial(out, value))
        return out.Take();
    return NumberToTextFmt(fmt, FloatNumber(value, currency), fs);
}
}  // namespace sysutils_detail

using sysutils_detail::BcdDigits;
using sysutils_detail::CurrencyDigits;
using sysutils_detail::ExactNumber;
using sysutils_detail::FloatToDecimal;
using sysutils_detail::FloatToText;
using sysutils_detail::FloatToTextFmt;
using sysutils_detail::NumberToText;
using sysutils_detail::NumberToTextFmt;
using sysutils_detail::PutGeneral;
using sysutils_detail::PutSpecial;
using sysutils_detail::TExactDigits;
using sysutils_detail::TFloatRec;
using sysutils_detail::TOut;
using sysutils_detail::kBcdPrecision;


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
    // The true flag rounds the amount to 4 decimals before the mask is applied, which FormatFloat
    // does not do.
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

namespace {

// The general form of 15 digits written directly where it needs no
// exponent: what FloatToDecimalExact and PutGeneral make of the value.
// False for the rest (an exponent, subnormals, infinities, NaN).
bool ShortGeneralText(double v, QChar decimal, QString& out)
{
    char16_t buf[48];
    int n = 0;
    // Covers negative zero too, since it compares equal to 0; no sign is shown.
    if (v == 0) {
        out = QString(QLatin1Char('0'));
        return true;
    }
    const double a = std::fabs(v);
    // The negated comparison catches NaN along with subnormals.
    if (!(a >= std::numeric_limits<double>::min()) || !std::isfinite(a))
        return false;
    if (v < 0)
        buf[n++] = u'-';
    char s[40];
    // A whole number below 10^15 has at most 15 digits, so it needs no rounding and can be printed
    // as an integer.
    if (a < 1e15 && a == std::trunc(a)) {
        const auto res = std::to_chars(s, s + sizeof s, quint64(a));
        for (const char* p = s; p < res.ptr; ++p)
            buf[n++] = char16_t(*p);
        out = QString(reinterpret_cast<const QChar*>(buf), n);
        return true;
    }
    // The 15 digits rounded half away from zero from the exact value, as
    // the general form rounds them.
    quint64 q = 0;
    int exponent = 0;
    // The exponent can pass 15 through a carry: 999999999999999.9 rounds to 10^15, which the
    // general form writes as 1E15.
    if (!sysutils_detail::FifteenDigits(a, false, q, exponent) || exponent > 15 || exponent < -3)
        return false;
    char digits[24];
    std::to_chars(digits, digits + sizeof digits, q);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (exponent <= 0)
        buf[n++] = u'0';
    // Zeros stripped from the integer part are put back here. 99.99999999999999 arrives as the
    // single digit 1 with exponent 3 and is written as 100.
    for (int i = 0; i < exponent; ++i)
        buf[n++] = char16_t(i < count ? digits[i] : '0');
    // When rounding left no decimals, the separator is omitted too. For 0.05 the exponent is -1,
    // so j starts at -1 and writes a 0 before the 5.
    if (count > exponent) {
        buf[n++] = decimal.unicode();
        for (int j = exponent; j < count; ++j)
            buf[n++] = char16_t(j < 0 ? '0' : digits[j]);
    }
    out = QString(reinterpret_cast<const QChar*>(buf), n);
    return true;
}

}  // namespace

QString FloatToStr(double value)
{
    return FloatToStr(value, FormatSettings());
}

QString FloatToStr(double value, const TFormatSettings& fs)
{
    QString fast;
    // The shortcut must give the same text as the general call below with 15 digits; a change to
    // the general format has to be made in both.
    if (ShortGeneralText(value, fs.DecimalSeparator, fast))
        return fast;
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
    // 19 digits leave the 4 decimals as the limit for ordinary amounts, and the last argument of
    // PutGeneral keeps large ones out of exponent notation.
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

namespace {

// A mask of a single "0" and, after the point, "0"s then "#"s: fixed and
// optional places. Amounts in messages and files go through these.
bool PlainDecimalMask(const QString& fmt, int& fixed, int& optional)
{
    // The counts are changed even when the result is false, so they mean something only after
    // true.
    fixed = optional = 0;
    const qsizetype n = fmt.size();
    if (n == 0 || fmt[0] != u'0')
        return false;
    if (n == 1)
        return true;
    // Rejects a bare point at the end and limits the places to 18, which also bounds the digit
    // buffer in PlainDecimalText.
    if (fmt[1] != u'.' || n == 2 || n > 20)
        return false;
    for (qsizetype i = 2; i < n; ++i) {
        // A 0 after a # fails both tests and leaves the mask to the general path: 0.0# gives one
        // fixed and one optional place, 0.#0 is refused.
        if (fmt[i] == u'0' && optional == 0)
            ++fixed;
        else if (fmt[i] == u'#')
            ++optional;
        else
            return false;
    }
    return true;
}

// The value through such a mask from its digits; false where the general
// path decides (a value past 64 bits, a negative value rounded to zero).
bool PlainDecimalText(const TBcd& value, int fixed, int optional, const TFormatSettings& fs, QString& out)
{
    const int places = fixed + optional;
    qint64 k = 0;
    // A negative value that became zero is handed on because the general path clears its sign.
    if (!value.ScaledInt64(places, k) || (k == 0 && value.IsNegative()))
        return false;
    quint64 a = k < 0 ? 0 - quint64(k) : quint64(k);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + a % 10);
        a /= 10;
    } while (a != 0);
    // Pads until at least one digit stands before the point: 0.05 with two places is k = 5 and
    // becomes 5, 0, 0, last digit first.
    while (count <= places)
        digits[count++] = '0';
    // digits holds the places last first; the optional zeros at the end go.
    int skip = 0;
    while (skip < optional && digits[skip] == '0')
        ++skip;
    const int kept = places - skip;
    // The size has to equal the number of characters written below, because they go through a raw
    // pointer. For k = 150 under 0.0#, one zero is skipped, and 1 integer digit plus a separator
    // and 1 place make 3 characters: 1.5.
    out.resize((k < 0 ? 1 : 0) + (count - places) + (kept > 0 ? 1 + kept : 0));
    QChar* o = out.data();
    if (k < 0)
        *o++ = u'-';
    for (int i = count - 1; i >= places; --i)
        *o++ = QLatin1Char(digits[i]);
    if (kept > 0) {
        *o++ = fs.DecimalSeparator;
        for (int i = places - 1; i >= skip; --i)
            *o++ = QLatin1Char(digits[i]);
    }
    return true;
}

}  // namespace

QString FormatBcd(const QString& fmt, const TBcd& value, const TFormatSettings& fs)
{
    int fixed = 0, optional = 0;
    QString plain;
    if (PlainDecimalMask(fmt, fixed, optional) && PlainDecimalText(value, fixed, optional, fs, plain))
        return plain;
    // The digit route has no form for infinity or NaN, so these go through a double, where
    // PutSpecial writes them whatever the mask says.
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
    // The 19 digits cover the whole 64-bit range, and at most 15 of them lie before the point, so
    // the fixed formats do not fall back to an exponent.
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
    // Checked before BcdDigits, since a digit record can hold only finite numbers.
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
    // The unsigned cast shows a negative value as its 64-bit two's complement, so -1 gives sixteen
    // Fs.
    QString s = QString::number(quint64(value), 16).toUpper();
    // digits is a minimum width: 255 with 4 gives 00FF, longer results are not cut, and zero or a
    // negative width adds nothing.
    if (s.size() < digits)
        s.prepend(QString(digits - s.size(), u'0'));
    return s;
}

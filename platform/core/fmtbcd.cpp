/*
 * Holds a decimal as a GMP integer V and a count of places, Scale, and does exact arithmetic,
 * rounding, comparison and text conversion on the pair. A TBcd shares its TImpl through a pointer
 * to const: a null pointer is a plain zero, and a TImpl is filled in before a TBcd takes it and
 * left unchanged after. ParseText turns text into V and Scale, and Text() turns them back. Sums,
 * products and Rounded try 128-bit integers first and go to GMP when a helper returns null or
 * false.
 */
#include "platform/core/fmtbcd.h"

#include "platform/core/exceptions.h"

#include <gmp.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

enum class TKind : quint8 { Finite, NaN, PosInf, NegInf };

// Exponents beyond this in a text are refused rather than expanded (numeric
// itself holds at most 131072 digits before the point).
constexpr long kMaxExponent = 200000;

}  // namespace

// The value is V / 10^Scale: -123.4500 is V = -1234500 with Scale = 4. An mpz_t owns heap memory,
// so it is set up and cleared here, and copying is deleted because two copies would clear the same
// memory. For NaN and the infinities V and Scale stay 0 and mean nothing.
struct TBcd::TImpl {
    TKind Kind = TKind::Finite;
    int Scale = 0;
    mpz_t V;
    TImpl() { mpz_init(V); }
    ~TImpl() { mpz_clear(V); }
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
};

namespace {

using TImplPtr = std::shared_ptr<TBcd::TImpl>;

TImplPtr NewImpl(TKind kind = TKind::Finite)
{
    auto p = std::make_shared<TBcd::TImpl>();
    p->Kind = kind;
    return p;
}

TKind BcdKindOf(const std::shared_ptr<const TBcd::TImpl>& p) { return p ? p->Kind : TKind::Finite; }
int ScaleOf(const std::shared_ptr<const TBcd::TImpl>& p) { return p ? p->Scale : 0; }

// The amounts of invoices and vouchers fit in 64 bits: their sums, products
// and roundings are made in 128-bit integers, without GMP's temporaries.
// False where an operand or the result does not fit (GMP does it then).
bool Small(const std::shared_ptr<const TBcd::TImpl>& p, __int128& v)
{
    // Kind is not looked at here: a NaN has V = 0 and would pass for zero, so callers must settle
    // the special values first.
    if (!p) {
        v = 0;
        return true;
    }
    if (!mpz_fits_slong_p(p->V))
        return false;
    v = mpz_get_si(p->V);
    return true;
}

bool Pow10(int n, __int128& p)
{
    // 10^36 leaves room in a signed 128-bit integer (up to about 1.7 * 10^38) for the doubled
    // remainder that the rounding code compares with it.
    if (n < 0 || n > 36)
        return false;
    p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return true;
}

TImplPtr SmallImpl(__int128 v, int scale)
{
    if (v > std::numeric_limits<long>::max() || v < std::numeric_limits<long>::min())
        return nullptr;
    auto p = std::make_shared<TBcd::TImpl>();
    mpz_set_si(p->V, long(v));
    p->Scale = scale;
    return p;
}

// a + b, or a - b, at the larger scale; null where it does not fit.
TImplPtr SmallSum(const std::shared_ptr<const TBcd::TImpl>& a, const std::shared_ptr<const TBcd::TImpl>& b,
                  bool minus)
{
    // A 64-bit value is below 10^19, so with at most 18 more places it stays below 10^37, and
    // neither the scaling nor the sum can overflow. 1.5 + 0.25 has scale 2: 15 becomes 150, plus
    // 25 gives 175, read as 1.75.
    __int128 x = 0, y = 0, px = 0, py = 0;
    const int sa = ScaleOf(a), sb = ScaleOf(b), scale = std::max(sa, sb);
    if (!Small(a, x) || !Small(b, y) || !Pow10(scale - sa, px) || !Pow10(scale - sb, py) || scale - sa > 18
        || scale - sb > 18)
        return nullptr;
    x *= px;
    y *= py;
    return SmallImpl(minus ? x - y : x + y, scale);
}

// v * 10^n (n >= 0) into out.
void MulPow10(mpz_t out, const mpz_t v, int n)
{
    if (n <= 0) {
        mpz_set(out, v);
        return;
    }
    mpz_t p;
    mpz_init(p);
    mpz_ui_pow_ui(p, 10, unsigned(n));
    mpz_mul(out, v, p);
    mpz_clear(p);
}

// Value of a finite operand at `scale` (>= its own scale).
void Aligned(mpz_t out, const std::shared_ptr<const TBcd::TImpl>& p, int scale)
{
    if (!p) {
        mpz_set_ui(out, 0);
        return;
    }
    MulPow10(out, p->V, scale - p->Scale);
}

// v / 10^n rounded: ties to even, or away from zero.
void DivPow10(mpz_t out, const mpz_t v, int n, bool tiesToEven)
{
    if (n <= 0) {
        MulPow10(out, v, -n);
        return;
    }
    mpz_t d, r;
    mpz_init(d);
    mpz_init(r);
    mpz_ui_pow_ui(d, 10, unsigned(n));
    // The quotient is cut toward zero, and twice the remainder is compared with the divisor to
    // find the half. 25 by 10 gives 2 with remainder 5, a tie: 2 stays with ties to even,
    // otherwise it becomes 3. out must not be the same variable as v, because the sign of v is
    // read after out is written.
    mpz_tdiv_qr(out, r, v, d);
    mpz_abs(r, r);
    mpz_mul_2exp(r, r, 1);
    const int c = mpz_cmp(r, d);
    // The sign comes from v because the quotient may already be 0: -7 by 10 is cut to 0 and must
    // still become -1.
    if (c > 0 || (c == 0 && (!tiesToEven || mpz_odd_p(out))))
        mpz_sgn(v) < 0 ? mpz_sub_ui(out, out, 1) : mpz_add_ui(out, out, 1);
    mpz_clear(d);
    mpz_clear(r);
}

// Blanks around a number, as StrToFloat takes them.
bool IsBlank(char c) { return c == ' '; }

bool SameWord(const char* b, const char* e, const char* word)
{
    const size_t n = std::strlen(word);
    if (size_t(e - b) != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if ((b[i] | 0x20) != word[i])
            return false;
    return true;
}

// Succeeds only when the whole range is used up, apart from the blanks around it. "1.5e3" gives
// digits 15, frac 1 and exponent 3, so scale is -2 and V becomes 1500 at scale 0; "1.5e-3" gives
// 15 at scale 4.
bool ParseText(const char* b, const char* e, char point, TImplPtr& out)
{
    while (b < e && IsBlank(*b))
        ++b;
    while (e > b && IsBlank(e[-1]))
        --e;
    bool neg = false;
    if (b < e && (*b == '-' || *b == '+')) {
        neg = *b == '-';
        ++b;
    }
    if (SameWord(b, e, "nan")) {
        out = NewImpl(TKind::NaN);
        return true;
    }
    if (SameWord(b, e, "infinity") || SameWord(b, e, "inf")) {
        out = NewImpl(neg ? TKind::NegInf : TKind::PosInf);
        return true;
    }
    std::string digits;
    digits.reserve(size_t(e - b));
    int frac = 0;
    bool any = false;
    while (b < e && *b >= '0' && *b <= '9') {
        digits += *b++;
        any = true;
    }
    if (b < e && *b == point) {
        ++b;
        while (b < e && *b >= '0' && *b <= '9') {
            digits += *b++;
            ++frac;
            any = true;
        }
    }
    if (!any)
        return false;
    long exponent = 0;
    if (b < e && (*b == 'e' || *b == 'E')) {
        ++b;
        bool negExp = false;
        if (b < e && (*b == '-' || *b == '+')) {
            negExp = *b == '-';
            ++b;
        }
        if (b >= e || *b < '0' || *b > '9')
            return false;
        while (b < e && *b >= '0' && *b <= '9') {
            exponent = exponent * 10 + (*b++ - '0');
            // Tested after each digit, so a long run of digits cannot overflow exponent, and the
            // power of ten made from it stays bounded.
            if (exponent > kMaxExponent)
                return false;
        }
        if (negExp)
            exponent = -exponent;
    }
    if (b != e)
        return false;
    auto p = NewImpl();
    mpz_set_str(p->V, digits.c_str(), 10);
    long scale = long(frac) - exponent;
    // Scale must not be negative, as Text() uses it as an unsigned length; a positive exponent is
    // worked into V as zeros.
    if (scale < 0) {
        MulPow10(p->V, p->V, int(-scale));
        scale = 0;
    }
    if (scale > kMaxExponent)
        return false;
    p->Scale = int(scale);
    if (neg)
        mpz_neg(p->V, p->V);
    out = std::move(p);
    return true;
}

// Digits of |v| in decimal.
std::string AbsDigits(const mpz_t v)
{
    std::string s(mpz_sizeinbase(v, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, v);
    s.resize(std::strlen(s.c_str()));
    if (!s.empty() && s[0] == '-')
        s.erase(0, 1);
    return s;
}

}  // namespace

TBcd::TBcd() = default;

TBcd::TBcd(std::shared_ptr<const TImpl> impl) : FImpl(std::move(impl)) {}

TBcd::TBcd(int value)
{
    if (value != 0) {
        auto p = NewImpl();
        mpz_set_si(p->V, value);
        FImpl = std::move(p);
    }
}

TBcd TBcd::FromInt64(qint64 value)
{
    auto p = NewImpl();
    mpz_set_si(p->V, long(value));
    return TBcd(std::move(p));
}

TBcd::TBcd(Currency value)
{
    auto p = NewImpl();
    mpz_set_si(p->V, long(value.Raw()));
    // Raw() is taken as a count of ten-thousandths, so 1.5 arrives as 15000 and prints as 1.5000.
    p->Scale = 4;
    FImpl = std::move(p);
}

TBcd TBcd::FromDouble(double value)
{
    if (std::isnan(value))
        return NaN();
    if (std::isinf(value))
        return Infinity(value < 0);
    char buf[64];
    // Without a format to_chars writes the shortest text that reads back the same, at most 24
    // characters for a double. It may use an exponent, as in 1e+23, which ParseText understands.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    TImplPtr p;
    ParseText(buf, r.ptr, '.', p);
    return TBcd(std::move(p));
}

TBcd TBcd::NaN() { return TBcd(NewImpl(TKind::NaN)); }

TBcd TBcd::Infinity(bool negative) { return TBcd(NewImpl(negative ? TKind::NegInf : TKind::PosInf)); }

bool TBcd::TryFromText(QByteArrayView text, TBcd& value)
{
    TImplPtr p;
    if (!ParseText(text.data(), text.data() + text.size(), '.', p))
        return false;
    value = TBcd(std::move(p));
    return true;
}

bool TBcd::TryFromText(const QString& text, QChar decimalSeparator, TBcd& value)
{
    // Anything outside ASCII cannot be part of a number.
    QByteArray bytes;
    bytes.reserve(text.size());
    // The separator becomes a byte no other character maps to.
    const char point = '\x01';
    for (QChar c : text) {
        // Tested before the ASCII check, so the separator may itself lie outside ASCII. With ','
        // as separator a '.' stays '.' and ParseText refuses it, as in "1.234,5".
        if (c == decimalSeparator) {
            bytes += point;
        } else if (c.unicode() < 0x80 && c.unicode() != 0x01) {
            bytes += char(c.unicode());
        } else {
            return false;
        }
    }
    TImplPtr p;
    if (!ParseText(bytes.constData(), bytes.constData() + bytes.size(), point, p))
        return false;
    value = TBcd(std::move(p));
    return true;
}

bool TBcd::IsNaN() const { return BcdKindOf(FImpl) == TKind::NaN; }

bool TBcd::IsInfinite() const
{
    const TKind k = BcdKindOf(FImpl);
    return k == TKind::PosInf || k == TKind::NegInf;
}

// NaN and the infinities also have V = 0, so Kind must be tested along with the sign.
bool TBcd::IsZero() const { return !FImpl || (FImpl->Kind == TKind::Finite && mpz_sgn(FImpl->V) == 0); }

bool TBcd::IsNegative() const
{
    if (!FImpl)
        return false;
    return FImpl->Kind == TKind::NegInf || (FImpl->Kind == TKind::Finite && mpz_sgn(FImpl->V) < 0);
}

int TBcd::Scale() const { return ScaleOf(FImpl); }

QByteArray TBcd::Text() const
{
    switch (BcdKindOf(FImpl)) {
    case TKind::NaN: return QByteArrayLiteral("NaN");
    case TKind::PosInf: return QByteArrayLiteral("Infinity");
    case TKind::NegInf: return QByteArrayLiteral("-Infinity");
    case TKind::Finite: break;
    }
    if (!FImpl)
        return QByteArrayLiteral("0");
    std::string d = AbsDigits(FImpl->V);
    const size_t scale = size_t(FImpl->Scale);
    // At least one digit must stand before the point: V = 5 at scale 3 is padded from "5" to
    // "0005" and comes out as 0.005.
    if (d.size() <= scale)
        d.insert(0, scale + 1 - d.size(), '0');
    QByteArray out;
    out.reserve(qsizetype(d.size() + 2));
    if (mpz_sgn(FImpl->V) < 0)
        out += '-';
    out.append(d.data(), qsizetype(d.size() - scale));
    if (scale > 0) {
        out += '.';
        out.append(d.data() + d.size() - scale, qsizetype(scale));
    }
    return out;
}

QString TBcd::ToString(QChar decimalSeparator) const
{
    QByteArray t = Text();
    if (!IsFinite())
        return QString::fromLatin1(t);
    const qsizetype dot = t.indexOf('.');
    if (dot >= 0) {
        qsizetype end = t.size();
        while (end > dot + 1 && t[end - 1] == '0')
            --end;
        if (end == dot + 1)
            end = dot;
        t.truncate(end);
    }
    if (t == "-0")
        t = "0";
    QString s = QString::fromLatin1(t);
    if (dot >= 0 && dot < s.size())
        s[dot] = decimalSeparator;
    return s;
}

double TBcd::ToDouble() const
{
    switch (BcdKindOf(FImpl)) {
    case TKind::NaN: return std::numeric_limits<double>::quiet_NaN();
    case TKind::PosInf: return std::numeric_limits<double>::infinity();
    case TKind::NegInf: return -std::numeric_limits<double>::infinity();
    case TKind::Finite: break;
    }
    if (!FImpl)
        return 0.0;
    const QByteArray t = Text();
    double d = 0;
    const auto r = std::from_chars(t.constData(), t.constData() + t.size(), d);
    // On this error from_chars does not say which end of the range was passed; the decimal
    // exponent from Digits tells a huge value from a tiny one.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large for a double, or too small: infinity or zero.
        QByteArray digits;
        int exponent = 0;
        Digits(digits, exponent);
        d = exponent > 0 ? HUGE_VAL : 0.0;
        return mpz_sgn(FImpl->V) < 0 ? -d : d;
    }
    return d;
}

Currency TBcd::ToCurrency() const
{
    if (!IsFinite())
        throw EInvalidOp();
    if (!FImpl)
        return Currency();
    mpz_t q;
    mpz_init(q);
    DivPow10(q, FImpl->V, FImpl->Scale - 4, true);
    const bool fits = mpz_fits_slong_p(q) != 0;
    const long raw = fits ? mpz_get_si(q) : 0;
    mpz_clear(q);
    // Thrown only after mpz_clear, since a throw before it would leak q.
    if (!fits)
        throw EOverflow();
    return Currency::FromRaw(raw);
}

qint64 TBcd::ToInt64() const
{
    if (!IsFinite())
        throw EInvalidOp();
    if (!FImpl)
        return 0;
    mpz_t q;
    mpz_init(q);
    DivPow10(q, FImpl->V, FImpl->Scale, true);
    const bool fits = mpz_fits_slong_p(q) != 0;
    const long n = fits ? mpz_get_si(q) : 0;
    mpz_clear(q);
    if (!fits)
        throw EOverflow();
    return n;
}

TBcd TBcd::Rounded(int decimals) const
{
    // A value with no more decimals than asked for comes back as it is, not padded: 1.5 rounded to
    // 2 places still prints as 1.5.
    if (!IsFinite() || !FImpl || FImpl->Scale <= decimals)
        return *this;
    __int128 v = 0, d = 0;
    if (decimals >= 0 && Small(FImpl, v) && Pow10(FImpl->Scale - decimals, d)) {
        // Working on the magnitude sends ties away from zero for both signs: 2.345 to 2 places is
        // 2345 by 10, which is 234 with remainder 5, so 2.35; -2.345 gives -2.35.
        const bool negative = v < 0;
        const __int128 a = negative ? -v : v;
        __int128 q = a / d;
        if (2 * (a % d) >= d)
            ++q;
        if (TImplPtr p = SmallImpl(negative ? -q : q, decimals))
            return TBcd(std::move(p));
    }
    auto p = NewImpl();
    if (decimals >= 0) {
        DivPow10(p->V, FImpl->V, FImpl->Scale - decimals, false);
        p->Scale = decimals;
    } else {
        // Negative decimals round before the point: 1250 with -2 is divided by 100 to 12, the tie
        // makes it 13, and the multiplication restores 1300 at scale 0.
        DivPow10(p->V, FImpl->V, FImpl->Scale - decimals, false);
        MulPow10(p->V, p->V, -decimals);
    }
    return TBcd(std::move(p));
}

bool TBcd::ScaledInt64(int decimals, qint64& value) const
{
    value = 0;
    if (decimals < 0 || decimals > 18 || !IsFinite())
        return false;
    if (!FImpl)
        return true;
    if (!mpz_fits_slong_p(FImpl->V))
        return false;
    const long v = mpz_get_si(FImpl->V);
    const bool negative = v < 0;
    unsigned __int128 a = negative ? 0 - static_cast<unsigned __int128>(static_cast<__int128>(v))
                                   : static_cast<unsigned __int128>(v);
    const auto pow10 = [](int n) {
        unsigned __int128 p = 1;
        for (int i = 0; i < n; ++i)
            p *= 10;
        return p;
    };
    // A positive shift appends zeros, a negative one drops digits: 12.345 with 2 decimals has
    // shift -1, and 12345 by 10 rounds to 1235.
    const int shift = decimals - FImpl->Scale;
    if (shift >= 0) {
        if (shift > 18)
            return a == 0;
        a *= pow10(shift);
    } else if (-shift > 20) {
        a = 0;   // below half of the last place kept
    } else {
        const unsigned __int128 d = pow10(-shift), q = a / d, r = a % d;
        a = q + (2 * r >= d ? 1 : 0);
    }
    if (a > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max()))
        return false;
    value = negative ? -static_cast<qint64>(a) : static_cast<qint64>(a);
    return true;
}

void TBcd::Digits(QByteArray& digits, int& exponent) const
{
    digits.clear();
    exponent = 0;
    if (!IsFinite() || IsZero())
        return;
    const std::string d = AbsDigits(FImpl->V);
    // Counted from all digits of V, not from those left once the zeros are cut. 123.4500 has 7
    // digits at scale 4, so the exponent is 3 and the digits are 12345, that is 0.12345 * 10^3;
    // 0.005 gives 5 and exponent -2.
    exponent = int(d.size()) - FImpl->Scale;
    size_t n = d.size();
    while (n > 0 && d[n - 1] == '0')
        --n;
    digits = QByteArray(d.data(), qsizetype(n));
}

TBcd operator+(const TBcd& a, const TBcd& b)
{
    const TKind ka = BcdKindOf(a.FImpl), kb = BcdKindOf(b.FImpl);
    if (ka != TKind::Finite || kb != TKind::Finite) {
        if (ka == TKind::NaN || kb == TKind::NaN)
            return TBcd::NaN();
        // Infinity plus -Infinity has no value; otherwise the infinite operand is the answer.
        if (ka != TKind::Finite && kb != TKind::Finite && ka != kb)
            return TBcd::NaN();
        return ka != TKind::Finite ? a : b;
    }
    if (TImplPtr p = SmallSum(a.FImpl, b.FImpl, false))
        return TBcd(std::move(p));
    auto p = NewImpl();
    const int scale = std::max(ScaleOf(a.FImpl), ScaleOf(b.FImpl));
    mpz_t y;
    mpz_init(y);
    Aligned(p->V, a.FImpl, scale);
    Aligned(y, b.FImpl, scale);
    mpz_add(p->V, p->V, y);
    mpz_clear(y);
    p->Scale = scale;
    return TBcd(std::move(p));
}

TBcd TBcd::operator-() const
{
    switch (BcdKindOf(FImpl)) {
    case TKind::NaN: return *this;
    case TKind::PosInf: return Infinity(true);
    case TKind::NegInf: return Infinity(false);
    case TKind::Finite: break;
    }
    if (!FImpl)
        return *this;
    auto p = NewImpl();
    mpz_neg(p->V, FImpl->V);
    p->Scale = FImpl->Scale;
    return TBcd(std::move(p));
}

TBcd operator-(const TBcd& a, const TBcd& b)
{
    // The kinds are tested first because SmallSum reads V alone. Special values go through the
    // sum, where Infinity - Infinity becomes Infinity + -Infinity and so NaN.
    if (BcdKindOf(a.FImpl) == TKind::Finite && BcdKindOf(b.FImpl) == TKind::Finite)
        if (TImplPtr p = SmallSum(a.FImpl, b.FImpl, true))
            return TBcd(std::move(p));
    return a + -b;
}

TBcd operator*(const TBcd& a, const TBcd& b)
{
    const TKind ka = BcdKindOf(a.FImpl), kb = BcdKindOf(b.FImpl);
    if (ka != TKind::Finite || kb != TKind::Finite) {
        if (ka == TKind::NaN || kb == TKind::NaN)
            return TBcd::NaN();
        // An infinity times zero has no value.
        if ((ka == TKind::Finite && a.IsZero()) || (kb == TKind::Finite && b.IsZero()))
            return TBcd::NaN();
        return TBcd::Infinity(a.IsNegative() != b.IsNegative());
    }
    if (!a.FImpl || !b.FImpl)
        return TBcd();
    __int128 x = 0, y = 0;
    // Two 64-bit factors cannot overflow 128 bits. The scales add up: 1.50 * 2.0 is 150 * 20 =
    // 3000 at scale 3, shown as 3.000.
    if (Small(a.FImpl, x) && Small(b.FImpl, y))
        if (TImplPtr p = SmallImpl(x * y, a.FImpl->Scale + b.FImpl->Scale))
            return TBcd(std::move(p));
    auto p = NewImpl();
    mpz_mul(p->V, a.FImpl->V, b.FImpl->V);
    p->Scale = a.FImpl->Scale + b.FImpl->Scale;
    return TBcd(std::move(p));
}

TBcd TBcd::RoundedProduct(std::initializer_list<const TBcd*> factors, int decimals)
{
    // Finite factors of 64 bits multiply in 128 bits; the value and scale
    // are the products', whatever holds them; a factor of no digits makes
    // the product a plain zero, as operator* does.
    bool small = decimals >= 0, zero = false;
    __int128 v = 1;
    int scale = 0;
    // The walk goes on after a zero, because a NaN or infinity behind it clears small and sends
    // the product to operator*, where zero times infinity is NaN.
    for (const TBcd* f : factors) {
        __int128 x = 0;
        if (!small || BcdKindOf(f->FImpl) != TKind::Finite) {
            small = false;
            break;
        }
        if (!f->FImpl)
            zero = true;
        else if (!Small(f->FImpl, x) || __builtin_mul_overflow(v, x, &v))
            small = false;
        else
            scale += f->FImpl->Scale;
    }
    if (small && zero)
        return TBcd();
    if (small && scale <= decimals) {
        if (TImplPtr p = SmallImpl(v, scale))
            return TBcd(std::move(p));
    } else if (__int128 d = 0; small && Pow10(scale - decimals, d)) {
        // Ties away from zero, as Rounded.
        const bool negative = v < 0;
        using U = unsigned __int128;
        // Here v may use all 128 bits, so its magnitude is taken unsigned. 19.99 * 3 * 0.275 is
        // 1649175 at scale 5; to 2 places it is divided by 1000, which is 1649 with remainder 175,
        // so 16.49.
        const U a = negative ? 0 - static_cast<U>(v) : static_cast<U>(v), e = static_cast<U>(d);
        U q = a / e;
        if (2 * (a % e) >= e)
            ++q;
        if (q <= static_cast<U>(std::numeric_limits<long>::max()))
            if (TImplPtr p = SmallImpl(negative ? -static_cast<__int128>(q) : static_cast<__int128>(q), decimals))
                return TBcd(std::move(p));
    }
    // These products are exact and only the last one is rounded, so the result has the same value
    // as on the 128-bit way.
    TBcd r;
    bool first = true;
    for (const TBcd* f : factors) {
        r = first ? *f : r * *f;
        first = false;
    }
    return r.Rounded(decimals);
}

int TBcd::Compare(const TBcd& a, const TBcd& b)
{
    // This ranks -Infinity, finite values, Infinity and NaN in that order. NaN equals NaN, so
    // sorting stays consistent with NaN among the values.
    auto rank = [](TKind k) { return k == TKind::NegInf ? 0 : k == TKind::Finite ? 1 : k == TKind::PosInf ? 2 : 3; };
    const TKind ka = BcdKindOf(a.FImpl), kb = BcdKindOf(b.FImpl);
    if (ka != TKind::Finite || kb != TKind::Finite) {
        const int ra = rank(ka), rb = rank(kb);
        return ra < rb ? -1 : (ra > rb ? 1 : 0);
    }
    const int scale = std::max(ScaleOf(a.FImpl), ScaleOf(b.FImpl));
    mpz_t x, y;
    mpz_init(x);
    mpz_init(y);
    // Integers can be compared only at one scale: 1.5 is 15 at scale 1 and becomes 150, equal to
    // 1.50. mpz_cmp promises no more than a sign, hence the -1, 0 or 1 made of it below.
    Aligned(x, a.FImpl, scale);
    Aligned(y, b.FImpl, scale);
    const int c = mpz_cmp(x, y);
    mpz_clear(x);
    mpz_clear(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

/*
 * Builds arrays in the server's binary format: a 20-byte header, then per element a 4-byte
 * big-endian length and the element's bytes. Each builder sizes one buffer first, fills it through
 * an advancing pointer without bounds checks, and wraps it with the array's type oid in a
 * QVariant, so the computed size must cover what is written. Numerics, whose length is known only
 * once encoded, reserve the largest size and trim afterwards. A Null vector, when given, needs at
 * least as many entries as there are values.
 */
#include "platform/db/pgarray.h"

#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace {

// The element oid goes into the header and the array oid travels with the parameter; a builder
// must use the matching pair.
constexpr unsigned kBoolOid = 16, kInt8Oid = 20, kInt4Oid = 23, kTextOid = 25, kFloat8Oid = 701, kNumericOid = 1700;
constexpr unsigned kBoolArrayOid = 1000, kInt4ArrayOid = 1007, kTextArrayOid = 1009, kInt8ArrayOid = 1016,
                   kFloat8ArrayOid = 1022, kNumericArrayOid = 1231;

void Put32(char*& p, quint32 v)
{
    qToBigEndian(v, p);
    p += 4;
}

// The header of a one-dimensional array of N elements starting at index 1.
QByteArray Header(unsigned ElementType, size_t N, bool HasNull, size_t Payload)
{
    QByteArray a;
    // resize leaves the payload bytes uninitialised; the caller has to fill them or cut them off.
    a.resize(qsizetype(20 + Payload));
    char* p = a.data();
    Put32(p, 1);
    Put32(p, HasNull ? 1 : 0);
    Put32(p, ElementType);
    Put32(p, quint32(N));
    Put32(p, 1);
    return a;
}

QVariant Wrap(unsigned ArrayType, QByteArray Data)
{
    TPgBinaryArray a;
    a.ArrayType = ArrayType;
    a.Data = std::move(Data);
    return QVariant::fromValue(a);
}

// A null pointer means that no element is NULL.
size_t Nulls(size_t N, const std::vector<bool>* Null)
{
    size_t n = 0;
    if (Null)
        for (size_t i = 0; i < N; ++i)
            n += (*Null)[i] ? 1 : 0;
    return n;
}

}  // namespace

namespace {

// A one-dimensional array of fixed-width elements; Put writes one element's Width bytes.
template <typename T, typename PutFn>
QVariant FixedWidthArray(const std::vector<T>& Values, const std::vector<bool>* Null, unsigned ElementType,
                         unsigned ArrayType, quint32 Width, PutFn Put)
{
    const size_t nulls = Nulls(Values.size(), Null);
    // A NULL element takes its length word but no value. Three ints with one NULL need 3 * (4 + 4)
    // - 1 * 4 = 20 bytes, 40 with the header.
    QByteArray a = Header(ElementType, Values.size(), nulls > 0, Values.size() * (4 + Width) - nulls * Width);
    char* p = a.data() + 20;
    for (size_t i = 0; i < Values.size(); ++i) {
        if (Null && (*Null)[i]) {
            // As a signed number this is length -1, the mark of NULL; no bytes follow it.
            Put32(p, 0xFFFFFFFFu);
            continue;
        }
        Put32(p, Width);
        Put(p, Values[i]);
        p += Width;
    }
    return Wrap(ArrayType, std::move(a));
}

}  // namespace

QVariant PgIntArray(const std::vector<int>& Values, const std::vector<bool>* Null)
{
    return FixedWidthArray(Values, Null, kInt4Oid, kInt4ArrayOid, 4,
                           [](char* p, int v) { qToBigEndian(quint32(v), p); });
}

QVariant PgBigIntArray(const std::vector<qint64>& Values, const std::vector<bool>* Null)
{
    return FixedWidthArray(Values, Null, kInt8Oid, kInt8ArrayOid, 8,
                           [](char* p, qint64 v) { qToBigEndian(quint64(v), p); });
}

QVariant PgFloatArray(const std::vector<double>& Values, const std::vector<bool>* Null)
{
    return FixedWidthArray(Values, Null, kFloat8Oid, kFloat8ArrayOid, 8, [](char* p, double v) {
        quint64 bits;
        // Copies the bit pattern of the double, which is what the server expects; a conversion to
        // quint64 would cut off the fraction.
        std::memcpy(&bits, &v, 8);
        qToBigEndian(bits, p);
    });
}

QVariant PgBoolArray(const std::vector<bool>& Values)
{
    // Five bytes an element: the length word and one byte of value.
    QByteArray a = Header(kBoolOid, Values.size(), false, Values.size() * 5);
    char* p = a.data() + 20;
    for (bool v : Values) {
        Put32(p, 1);
        *p++ = v ? 1 : 0;
    }
    return Wrap(kBoolArrayOid, std::move(a));
}

namespace {

// Groups of a numeric of up to 19 integer and 16 fraction digits.
constexpr int KNumericCsoport = 10;

void Put16(char*& p, quint16 v)
{
    qToBigEndian(v, p);
    p += 2;
}

// The server's binary numeric of k / 10^Scale: count, weight, sign and
// display scale, then the digits in base 10 000 from the most significant,
// without leading or trailing zero digits. Returns the bytes written at p.
int PutNumeric(char* p, qint64 k, int Scale)
{
    // Indexed by Scale and by the places missing in the last group; its 17 entries are why Scale
    // must lie between 0 and 16, which PgNumericArray checks.
    static constexpr quint64 Hatvany[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL};
    const bool negativ = k < 0;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart and negating it
    // as signed would overflow.
    const quint64 u = negativ ? 0 - quint64(k) : quint64(k);
    // The fraction filled to whole groups of 4 places.
    const int tortCsoportok = (Scale + 3) / 4;
    const quint64 egesz = u / Hatvany[Scale];
    // The remainder is shifted left to fill its groups: k = 12345 with Scale 2 gives egesz 123 and
    // tort 45 * 100 = 4500, a single group. The product stays below 10^16, so it cannot overflow.
    quint64 tort = (u % Hatvany[Scale]) * Hatvany[tortCsoportok * 4 - Scale];
    // The groups from the least significant: the fraction's, then the integer's.
    quint16 csoport[KNumericCsoport];
    int n = 0;
    for (int i = 0; i < tortCsoportok; ++i, tort /= 10000)
        csoport[n++] = quint16(tort % 10000);
    for (quint64 x = egesz; x != 0; x /= 10000)
        csoport[n++] = quint16(x % 10000);
    // Zero groups are trimmed at both ends: 500 with Scale 2 gives the groups 0 and 5, of which
    // only the 5 is sent.
    int also = 0, felso = n - 1;
    while (also < n && csoport[also] == 0)
        ++also;
    while (felso >= also && csoport[felso] == 0)
        --felso;
    const int db = felso >= also ? felso - also + 1 : 0;
    char* const eleje = p;
    Put16(p, quint16(db));
    // The weight is the power of 10 000 of the first digit sent. For k = 5 with Scale 6 the groups
    // are 500 and 0; the 0 is trimmed and the weight is 0 - 2 = -2, so the value is 500 / 10^8 =
    // 0.000005. Zero is sent with no digits and weight 0.
    Put16(p, quint16(qint16(db == 0 ? 0 : felso - tortCsoportok)));
    Put16(p, db != 0 && negativ ? 0x4000 : 0x0000);
    Put16(p, quint16(Scale));
    for (int i = felso; i >= also; --i)
        Put16(p, csoport[i]);
    return int(p - eleje);
}

}  // namespace

QVariant PgNumericArray(const std::vector<qint64>& Unscaled, int Scale, const std::vector<bool>* Null)
{
    const size_t nulls = Nulls(Unscaled.size(), Null);
    if (Scale < 0 || Scale > 16)
        throw std::invalid_argument("PgNumericArray: scale out of range");
    // The largest case for each element: 4 bytes of length, 8 of numeric header and ten 2-byte
    // groups, 32 in all. The resize at the end cuts off what was not used.
    QByteArray a = Header(kNumericOid, Unscaled.size(), nulls > 0, Unscaled.size() * (4 + 8 + 2 * KNumericCsoport));
    char* p = a.data() + 20;
    for (size_t i = 0; i < Unscaled.size(); ++i) {
        if (Null && (*Null)[i]) {
            Put32(p, 0xFFFFFFFFu);
            continue;
        }
        // The digits are written 4 bytes ahead, because their length is known only afterwards;
        // Put32 then fills the gap and moves p to the digits.
        const int n = PutNumeric(p + 4, Unscaled[i], Scale);
        Put32(p, quint32(n));
        p += n;
    }
    a.resize(p - a.constData());
    return Wrap(kNumericArrayOid, std::move(a));
}

QVariant PgTextArray(const std::vector<QByteArray>& Values, const std::vector<bool>* Null)
{
    size_t payload = 0, nulls = 0;
    for (size_t i = 0; i < Values.size(); ++i) {
        // The text of a NULL element is ignored and not counted in the payload.
        const bool n = Null && (*Null)[i];
        payload += 4 + (n ? 0 : size_t(Values[i].size()));
        nulls += n ? 1 : 0;
    }
    QByteArray a = Header(kTextOid, Values.size(), nulls > 0, payload);
    char* p = a.data() + 20;
    for (size_t i = 0; i < Values.size(); ++i) {
        const QByteArray& v = Values[i];
        if (Null && (*Null)[i]) {
            Put32(p, 0xFFFFFFFFu);
            continue;
        }
        // An empty text is sent with length 0, which keeps it distinct from NULL.
        Put32(p, quint32(v.size()));
        if (!v.isEmpty())
            std::memcpy(p, v.constData(), size_t(v.size()));
        p += v.size();
    }
    return Wrap(kTextArrayOid, std::move(a));
}

/*
 * Turns PostgreSQL's text-format results into the data-set layer's canonical values, turns values
 * back into statement parameters, and rewrites or scans SQL text. ColumnInfoOf picks a field type
 * and a decoder for each result column. TPgResultSource keeps the result and those decoders, and
 * builds a cell through Decode each time it is asked. Its Cell... methods are shortcuts that must
 * agree with Value and return false where they cannot. In the other direction BindValue, BindParam
 * and BindColumn fill a TPgBoundParam. ParseSQLParams, FirstTableOf and QuoteQualified work on SQL
 * text and share one scanner for quotes and comments.
 */
#include "platform/db/internal/pgintern.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/pgarray.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <cstring>

namespace pgintern {

namespace {

// Object ids of the server's built-in types, which are the same in every database. A type not
// listed here falls to the default case of ColumnInfoOf.
enum : Oid {
    kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kJson = 114, kXml = 142, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
    kTime = 1083, kTimestamp = 1114, kTimestampTz = 1184, kTimeTz = 1266, kNumeric = 1700, kUuid = 2950,
    kJsonb = 3802
};

// Julian day numbers of the two epochs. A canonical day number is the Julian day less kJulianDay0,
// so 1970-01-01 is 2440588 - 2415019 = 25569. kJulianEpoch serves only the step to Unix
// milliseconds for timestamps with a zone.
constexpr qint64 kJulianDay0 = 2415019;   // 1899-12-30
constexpr qint64 kJulianEpoch = 2440588;  // 1970-01-01

// The shortest digits that read back as the same double, so 0.1 goes out as "0.1". NaN and the
// infinities are spelled the way the server reads them. The result does not depend on the locale,
// and the shortest form of a double fits well within the buffer.
QByteArray ShortestNumber(double d)
{
    if (std::isnan(d))
        return QByteArrayLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return QByteArray(buf, int(r.ptr - buf));
}

// Exact numbers as numeric text; false for other kinds.
bool ExactNumberText(const QVariant& v, QByteArray& out)
{
    if (v.metaType() == QMetaType::fromType<TBcd>()) {
        out = v.value<TBcd>().Text();
        return true;
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        out = TBcd(v.value<Currency>()).ToString().toLatin1();
        return true;
    }
    return false;
}

// Pads to two digits but never cuts: 5 gives "05", while a number of three digits would stay three
// digits long.
QByteArray Two(int v) { return QByteArray::number(v).rightJustified(2, '0'); }

QByteArray DateBytes(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return QByteArray::number(y).rightJustified(4, '0') + '-' + Two(m) + '-' + Two(d);
}

QByteArray TimeBytes(TDateTime value)
{
    int h, n, s, ms;
    DecodeTime(value, h, n, s, ms);
    return Two(h) + ':' + Two(n) + ':' + Two(s) + '.' + QByteArray::number(ms).rightJustified(3, '0');
}

// The sign is taken off first so that it appears once and the division works on a positive number:
// -12600 gives "-03:30".
QByteArray OffsetBytes(int seconds)
{
    const char sign = seconds < 0 ? '-' : '+';
    seconds = std::abs(seconds);
    return QByteArray(1, sign) + Two(seconds / 3600) + ':' + Two((seconds / 60) % 60);
}

TDateTime VariantDateTime(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return QDateToDateTime(v.toDate());
    case QMetaType::QTime: return QTimeToDateTime(v.toTime());
    case QMetaType::QDateTime: return QDateTimeToDateTime(v.toDateTime());
    default: return VarToDateTime(v);
    }
}

// The parameter type announced to the server for a field type. 0 leaves the server to infer the
// type from the statement, which is what texts get here. The small integer types share int4, and
// BindValue widens it when the value does not fit; ftLongWord starts at int8 because its upper
// half is beyond int4.
Oid OidOfType(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftShortint: case ftByte: return kInt4;
    case ftLargeint: case ftLongWord: return kInt8;
    case ftFloat: case ftExtended: case ftSingle: return kFloat8;
    case ftCurrency: case ftBCD: case ftFMTBcd: return kNumeric;
    case ftBoolean: return kBool;
    case ftDate: return kDate;
    case ftTime: return kTime;
    case ftDateTime: case ftTimeStamp: case ftOraTimeStamp: return kTimestamp;
    case ftTimeStampOffset: return kTimestampTz;
    case ftGuid: return kUuid;
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic: case ftTypedBinary: case ftOraBlob: return kBytea;
    default: return 0;
    }
}

// A variant of no known kind counts as a string, so OidOfType then gives 0 and the server infers
// the type.
TFieldType TypeOfVariant(const QVariant& v)
{
    const TFieldType t = dbintern::FieldTypeOfVariant(v);
    return t == ftUnknown ? ftString : t;
}

// ---- decoding helpers (text format of the server, DateStyle ISO)

bool ParseInt(const char* b, const char* e, qint64& out)
{
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// "YYYY-MM-DD" (more year digits allowed) at p; advances p.
bool ParseDatePart(const char*& p, const char* e, int& y, int& m, int& d)
{
    // Works on a copy of p: the position and y, m, d are written only once the whole date has been
    // read, so a failed call leaves them as they were. The year ends at the first dash, which is
    // how years of more than four digits get through.
    const char* q = p;
    qint64 yy = 0, mm = 0, dd = 0;
    const char* dash = static_cast<const char*>(memchr(q, '-', size_t(e - q)));
    if (!dash || !ParseInt(q, dash, yy))
        return false;
    q = dash + 1;
    if (e - q < 5 || q[2] != '-')
        return false;
    if (!ParseInt(q, q + 2, mm) || !ParseInt(q + 3, q + 5, dd))
        return false;
    p = q + 5;
    y = int(yy);
    m = int(mm);
    d = int(dd);
    return true;
}

// "HH:MM:SS[.ffffff]" at p; seconds of the day with fraction.
bool ParseTimePart(const char*& p, const char* e, double& secs)
{
    if (e - p < 8 || p[2] != ':' || p[5] != ':')
        return false;
    qint64 h, m, s;
    if (!ParseInt(p, p + 2, h) || !ParseInt(p + 3, p + 5, m) || !ParseInt(p + 6, p + 8, s))
        return false;
    // From here on the shape is accepted and p moves past the seconds and any fraction, so a
    // caller can go on to the offset. "08:05:00.25" gives 29100 + 0.25 seconds.
    p += 8;
    double frac = 0;
    if (p < e && *p == '.') {
        const char* q = ++p;
        while (p < e && *p >= '0' && *p <= '9')
            ++p;
        double scale = 0.1;
        for (const char* c = q; c < p; ++c, scale /= 10)
            frac += (*c - '0') * scale;
    }
    secs = double(h * 3600 + m * 60 + s) + frac;
    return true;
}

// Reads "+HH", "+HH:MM" or "+HH:MM:SS" as seconds east of UTC. The sign applies to the sum, not to
// the hours alone: "-03:30" is -(10800 + 1800) = -12600. False, with seconds untouched, when there
// is no sign or no hour.
bool ParseOffset(const char*& p, const char* e, int& seconds)
{
    if (p >= e || (*p != '+' && *p != '-'))
        return false;
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    qint64 h = 0, m = 0, s = 0;
    if (e - p < 2 || !ParseInt(p, p + 2, h))
        return false;
    p += 2;
    if (p < e && *p == ':' && e - p >= 3) {
        ParseInt(p + 1, p + 3, m);
        p += 3;
        if (p < e && *p == ':' && e - p >= 3) {
            ParseInt(p + 1, p + 3, s);
            p += 3;
        }
    }
    seconds = sign * int(h * 3600 + m * 60 + s);
    return true;
}

// The server writes the era at the very end, after the time and the offset, so the end of the
// whole text is tested and not the place where the date stops.
bool IsBC(const char* p, const char* e) { return e - p >= 3 && memcmp(e - 3, " BC", 3) == 0; }

qint64 JulianDay(int y, int m, int d, bool bc)
{
    // ISO years count 1 BC as year 1 BC; QDate has no year 0 either.
    return QDate(bc ? -y : y, m, d).toJulianDay();
}

// In a TDateTime the fraction is the time of day counted away from zero, also before 1899-12-30.
// So 06:00 on day -1 is -1.25, not -0.75; adding the fraction to a negative day would give another
// moment.
double Combine(double days, double secs)
{
    const double frac = secs / 86400.0;
    return days < 0 ? days - frac : days + frac;
}

QVariant DecodeDate(const char* v, int len)
{
    const char* p = v;
    const char* e = v + len;
    // The server's infinite dates have no digits to parse, so they are mapped to the ends of the
    // date range before ParseDatePart would turn them into a null.
    if (len >= 8 && memcmp(v, "infinity", 8) == 0)
        return 2958465.0;   // 9999-12-31
    if (len >= 9 && memcmp(v, "-infinity", 9) == 0)
        return -693593.0;   // 0001-01-01
    int y, m, d;
    if (!ParseDatePart(p, e, y, m, d))
        return QVariant();
    return double(JulianDay(y, m, d, IsBC(v, e)) - kJulianDay0);
}

QVariant DecodeTime(const char* v, int len)
{
    const char* p = v;
    double secs;
    if (!ParseTimePart(p, v + len, secs))
        return QVariant();
    return secs / 86400.0;
}

// Without a zone the written date and time are combined as they stand. With a zone the text is
// first turned into a moment and then into this machine's wall time, so the same cell reads
// differently on machines in different zones. Text that does not parse gives an invalid variant,
// that is, a null.
QVariant DecodeTimestamp(const char* v, int len, bool withZone)
{
    const char* p = v;
    const char* e = v + len;
    if (len >= 8 && memcmp(v, "infinity", 8) == 0)
        return 2958465.0;
    if (len >= 9 && memcmp(v, "-infinity", 9) == 0)
        return -693593.0;
    int y, m, d;
    if (!ParseDatePart(p, e, y, m, d))
        return QVariant();
    double secs = 0;
    if (p < e && *p == ' ') {
        ++p;
        if (!ParseTimePart(p, e, secs))
            return QVariant();
    }
    const qint64 jd = JulianDay(y, m, d, IsBC(v, e));
    if (!withZone)
        return Combine(double(jd - kJulianDay0), secs);
    // Stays 0, meaning UTC, when the text carries no offset.
    int offset = 0;
    ParseOffset(p, e, offset);
    // The moment in UTC, then the wall time of this machine's zone.
    const double wholeSecs = std::floor(secs);
    // The offset is subtracted to reach UTC: 08:05:00+02 is 06:05:00 UTC. Whole seconds are
    // counted as integers and only the fraction goes through floating point, rounded to the
    // nearest millisecond, so a large day count costs no precision.
    const qint64 ms = ((jd - kJulianEpoch) * 86400 + qint64(wholeSecs) - offset) * 1000 +
                      qint64(std::llround((secs - wholeSecs) * 1000.0));
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
    // Rebuilt from the date and time alone, so that the wall time is converted and the zone plays
    // no further part.
    return QDateTimeToDateTime(QDateTime(local.date(), local.time()));
}

// The older bytea output: a doubled backslash stands for one backslash, a backslash with three
// octal digits for one byte (\101 is 64 + 0 + 1 = 65), and other bytes for themselves. The result
// is never longer than the text, so a single reserve is enough.
QByteArray DecodeByteaEscape(const char* v, int len)
{
    QByteArray out;
    out.reserve(len);
    for (int i = 0; i < len; ++i) {
        if (v[i] != '\\') {
            out += v[i];
        } else if (i + 1 < len && v[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < len) {
            out += char(((v[i + 1] - '0') << 6) | ((v[i + 2] - '0') << 3) | (v[i + 3] - '0'));
            i += 3;
        }
    }
    return out;
}

// A plain numeric text ("-12.5", at most four decimals and 18 digits
// once scaled) as ten-thousandths, without the decimal type; false for
// anything else (NaN, more decimals, more digits), which takes the exact way.
bool PlainCurrency(const char* v, int len, qint64& raw)
{
    const char* p = v;
    const char* const e = v + len;
    const bool negative = p < e && *p == '-';
    if (negative)
        ++p;
    // n collects the digits without the point. "-12.5" gives n = 125 with one decimal; three more
    // factors of ten make 125000, and the sign makes raw -125000.
    qint64 n = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; p < e; ++p) {
        if (*p >= '0' && *p <= '9') {
            n = n * 10 + (*p - '0');
            ++digits;
            if (point)
                ++decimals;
            // Counts the digits the number will have once scaled to four decimals, and is checked
            // after each digit, so n stays below 10^18 and cannot overflow. Fourteen integer
            // digits pass (14 + 4 = 18), a fifteenth does not. Leading zeros count too, which at
            // worst sends a number the exact way.
            if (digits + 4 - decimals > 18 || decimals > 4)
                return false;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Refuses an empty text, a lone sign and a lone point.
    if (digits == 0)
        return false;
    for (; decimals < 4; ++decimals)
        n *= 10;
    raw = negative ? -n : n;
    return true;
}

// A numeric's text as AsFloat of its field reads it through the exact
// value: a Currency column by its 4-decimal integer, any other by the
// nearest double of the digits (what the exact value's text gives, as the
// decimal is the same); false for texts of another form (NaN, infinities,
// more decimals than a Currency holds), which take the exact path.
bool DecimalAsFloat(TDecoder d, const char* v, int len, double& out)
{
    if (d == TDecoder::Currency) {
        qint64 raw = 0;
        // The value has to come from the rounded-to-four-decimals integer, as it would through
        // Value, so that both ways to AsFloat give the same double.
        if (!PlainCurrency(v, len, raw))
            return false;
        out = Currency::FromRaw(raw).ToDouble();
        return true;
    }
    // Plain digits with an optional sign and point, short enough that no
    // double overflows or underflows.
    if (len > 40)
        return false;
    int digits = 0;
    bool point = false;
    for (int i = 0; i < len; ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else if (!(c == '-' && i == 0))
            return false;
    }
    if (digits == 0)
        return false;
    // from_chars rounds correctly and ignores the locale. The loop above has already kept out
    // exponents and the words for NaN and infinity, which it might otherwise accept.
    const auto r = std::from_chars(v, v + len, out);
    if (r.ec != std::errc() || r.ptr != v + len)
        return false;
    // The exact value has no negative zero.
    if (out == 0)
        out = 0.0;
    return true;
}

// d keeps its 0 when the text is neither a number nor one of the special words, so this reports no
// failure. Callers deal with nulls beforehand.
double DecodeFloat(const char* v, int len)
{
    double d = 0;
    const auto r = std::from_chars(v, v + len, d);
    if (r.ec != std::errc()) {
        if (len >= 3 && (memcmp(v, "NaN", 3) == 0))
            d = std::nan("");
        else if (len >= 8 && memcmp(v, "Infinity", 8) == 0)
            d = HUGE_VAL;
        else if (len >= 9 && memcmp(v, "-Infinity", 9) == 0)
            d = -HUGE_VAL;
    }
    return d;
}

// FloatToStr of the value of a float8 text that is its own shortest form
// in fixed notation: at most 15 significant digits (no two such decimals
// read as one double, so they are the value's shortest digits), no
// exponent, no trailing zero after the point, no more than three zeros
// after the point before the first digit, under 1e15. FloatToStr writes
// exactly those digits, with the decimal separator, and 0 for -0. False for
// any other text.
bool FloatTextAsIs(const char* v, int len, QString& out)
{
    const char* p = v;
    const char* e = v + len;
    if (p < e && *p == '-')
        ++p;
    const char* intStart = p;
    while (p < e && *p >= '0' && *p <= '9')
        ++p;
    const int intLen = int(p - intStart);
    // An integer part such as "007" is not a shortest form, so it is refused; a single "0" is
    // allowed for numbers below 1.
    if (intLen == 0 || intLen > 15 || (intLen > 1 && *intStart == '0'))
        return false;
    const char* point = p;
    // sig counts significant digits. A lone 0 before the point is not one, so for "0.00012"
    // counting starts at the first nonzero decimal and gives 2, while "12.5" gives 2 + 1 = 3.
    int sig = *intStart == '0' ? 0 : intLen;
    if (p < e) {
        if (*p != '.')
            return false;
        ++p;
        const char* fracStart = p;
        while (p < e && *p >= '0' && *p <= '9')
            ++p;
        if (p != e || p == fracStart || e[-1] == '0')
            return false;
        if (sig == 0) {
            const char* q = fracStart;
            // Needs no bound: the last decimal was just found not to be 0, so the loop stops there
            // at the latest. "0.00012" has three zeros and passes; "0.00001" has four and goes to
            // FloatToStr, as it may be written with an exponent.
            while (*q == '0')
                ++q;
            if (q - fracStart > 3)
                return false;
            sig = int(e - q);
        } else {
            sig += int(e - fracStart);
        }
        if (sig > 15)
            return false;
    }
    // Only "0" and "-0" get here, since a fraction of nothing but zeros was refused above.
    if (sig == 0) {
        out = QString(QLatin1Char('0'));
        return true;
    }
    char16_t buf[24];   // sign, 15 digits, point, 3 zeros and the leading 0 at most
    // Only the point is replaced, by the separator in the settings. Without a fraction point
    // equals the end of the text, which i never reaches, so nothing is replaced.
    for (int i = 0; i < len; ++i)
        buf[i] = v + i == point ? FormatSettings().DecimalSeparator.unicode() : char16_t(uchar(v[i]));
    out = QString(reinterpret_cast<const QChar*>(buf), len);
    return true;
}

// A timestamp of whole seconds from year 1 on ("2025-01-31 08:05:00") as a
// date-time field writes it in the default masks: "2025.01.31. 08:05:00",
// the time left off at midnight. False for any other text.
bool TimestampTextAsIs(const char* v, int len, QString& out)
{
    // A 0 in the shape stands for any digit, any other character for itself. With the length check
    // this turns away fractional seconds, years of five digits, the BC mark and the infinite
    // values.
    static constexpr char kShape[] = "0000-00-00 00:00:00";
    if (len != 19)
        return false;
    for (int i = 0; i < 19; ++i)
        if (kShape[i] == '0' ? v[i] < '0' || v[i] > '9' : v[i] != kShape[i])
            return false;
    if (memcmp(v, "0000", 4) == 0)
        return false;
    // The result is one character longer than the input: ten for the date with dots, a dot, a
    // blank and eight for the time. Hence the time moves up by one place, and cutting at 11 leaves
    // "2025.01.31." at midnight.
    char16_t buf[20];
    for (int i = 0; i < 10; ++i)
        buf[i] = i == 4 || i == 7 ? u'.' : char16_t(v[i]);
    buf[10] = u'.';
    const bool midnight = memcmp(v + 11, "00:00:00", 8) == 0;
    for (int i = 11; i < 19; ++i)
        buf[i + 1] = char16_t(v[i]);
    buf[11] = u' ';
    out = QString(reinterpret_cast<const QChar*>(buf), midnight ? 11 : 20);
    return true;
}

}  // namespace

double DecodeFloatText(const char* v, int len) { return DecodeFloat(v, len); }

// ---------------------------------------------------------------- columns

TColumnInfo ColumnInfoOf(Oid type, int typmod)
{
    // Cases that do not set Size, Precision or Decoder keep the defaults of TColumnInfo. typmod is
    // the server's type modifier, negative when the column was declared without one.
    TColumnInfo c;
    switch (type) {
    case kBool: c.Type = ftBoolean; c.Decoder = TDecoder::Bool; break;
    case kBytea: c.Type = ftBlob; c.Decoder = TDecoder::Bytea; break;
    case kChar: c.Type = ftWideString; c.Size = 1; break;
    case kName: c.Type = ftWideString; c.Size = 63; break;
    // An oid is an unsigned 32-bit number, so its upper half would not fit an int; it is read as
    // 64 bits.
    case kInt8: case kOid: c.Type = ftLargeint; c.Decoder = TDecoder::Int64; break;
    case kInt2: c.Type = ftSmallint; c.Decoder = TDecoder::Int; break;
    case kInt4: c.Type = ftInteger; c.Decoder = TDecoder::Int; break;
    case kText: case kJson: case kJsonb: case kXml: c.Type = ftWideMemo; break;
    case kFloat4: case kFloat8: c.Type = ftFloat; c.Decoder = TDecoder::Float; break;
    case kNumeric: {
        // The modifier is (precision << 16 | scale) + 4. For numeric(10,2) it is 655366, which
        // gives precision 10 and size 2; with 8 integer digits the column becomes ftBCD.
        // numeric(18,2) has 16 integer digits and becomes ftFMTBcd, as does a numeric without a
        // declared precision.
        if (typmod >= 4) {
            c.Precision = ((typmod - 4) >> 16) & 0xffff;
            c.Size = (typmod - 4) & 0xffff;
        }
        // The 64-bit currency holds 14 integer digits and 4 decimals; a
        // column that may hold more is read as an exact decimal.
        c.Type = typmod >= 4 && c.Precision <= 18 && c.Size <= 4 && c.Precision - c.Size <= 14 ? ftBCD : ftFMTBcd;
        c.Decoder = c.Type == ftBCD ? TDecoder::Currency : TDecoder::Bcd;
        break;
    }
    case kBpchar: c.Type = ftFixedWideChar; c.Size = typmod > 4 ? typmod - 4 : 1; c.Decoder = TDecoder::TrimmedText; break;
    case kVarchar:
        // The modifier is the declared length plus 4, so varchar(20) comes with 24. Without a
        // length there is no limit to give the field, and the column is treated as a memo like
        // text.
        if (typmod > 4) {
            c.Type = ftWideString;
            c.Size = typmod - 4;
        } else {
            c.Type = ftWideMemo;
        }
        break;
    case kDate: c.Type = ftDate; c.Decoder = TDecoder::Date; break;
    case kTime: case kTimeTz: c.Type = ftTime; c.Decoder = TDecoder::Time; break;
    case kTimestamp: c.Type = ftDateTime; c.Decoder = TDecoder::Timestamp; break;
    case kTimestampTz: c.Type = ftDateTime; c.Decoder = TDecoder::TimestampTz; break;
    // 36 characters plus the two braces that Decode puts around them.
    case kUuid: c.Type = ftGuid; c.Size = 38; c.Decoder = TDecoder::Uuid; break;
    default: c.Type = ftWideString; c.Size = 0; break;
    }
    return c;
}

// Makes the canonical value of one cell that is not null; the caller has to test for null first,
// because an empty text decodes to an empty string or 0 here. v has to be in the server's text
// format. The returned value holds its own copy, so it may outlive the result.
QVariant Decode(TDecoder decoder, const char* v, int len)
{
    switch (decoder) {
    case TDecoder::Text:
        return QString::fromUtf8(v, len);
    case TDecoder::TrimmedText: {
        while (len > 0 && v[len - 1] == ' ')
            --len;
        return QString::fromUtf8(v, len);
    }
    case TDecoder::Int: {
        // n is declared as the exact type the variant must hold, as the canonical kind of an
        // integer column is int and that of a 64-bit one qlonglong. Text that is not a number
        // leaves it 0.
        int n = 0;
        std::from_chars(v, v + len, n);
        return n;
    }
    case TDecoder::Int64: {
        qlonglong n = 0;
        std::from_chars(v, v + len, n);
        return n;
    }
    case TDecoder::Float:
        return DecodeFloat(v, len);
    case TDecoder::Currency:
    case TDecoder::Bcd: {
        qint64 raw = 0;
        // The quick way covers the usual currency texts without building a decimal. What it
        // refuses goes on to the exact decimal below, and text that cannot be read there raises
        // EConvertError instead of turning into a null or 0.
        if (decoder == TDecoder::Currency && PlainCurrency(v, len, raw))
            return QVariant::fromValue(Currency::FromRaw(raw));
        TBcd b;
        if (!TBcd::TryFromText(QByteArrayView(v, len), b))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromUtf8(v, len)));
        if (decoder == TDecoder::Bcd)
            return QVariant::fromValue(b);
        return QVariant::fromValue(b.ToCurrency());
    }
    case TDecoder::Bool:
        return len > 0 && v[0] == 't';
    case TDecoder::Date:
        return DecodeDate(v, len);
    case TDecoder::Time:
        return DecodeTime(v, len);
    case TDecoder::Timestamp:
        return DecodeTimestamp(v, len, false);
    case TDecoder::TimestampTz:
        return DecodeTimestamp(v, len, true);
    case TDecoder::Bytea:
        // The hex output format starts with \x. fromRawData only wraps the bytes without copying
        // them, which is fine because fromHex has built its own array before the wrapper goes.
        if (len >= 2 && v[0] == '\\' && v[1] == 'x')
            return QByteArray::fromHex(QByteArray::fromRawData(v + 2, len - 2));
        return DecodeByteaEscape(v, len);
    case TDecoder::Uuid:
        return QString(QLatin1Char('{') + QString::fromLatin1(v, len).toUpper() + QLatin1Char('}'));
    }
    return QString::fromUtf8(v, len);
}

// The row count is read through FResult, because the result parameter has been moved from by then.
// Members are initialized in the order of their declaration, so FResult has to stay declared
// before FRows.
TPgResultSource::TPgResultSource(TPgResultPtr result, std::vector<TDecoder> decoders)
    : FResult(std::move(result)), FDecoders(std::move(decoders)), FRows(PQntuples(FResult.get()))
{
}

QVariant TPgResultSource::Value(int row, int col) const
{
    PGresult* r = FResult.get();
    // a null has length 0: only an empty cell needs the null flag
    const int len = PQgetlength(r, row, col);
    // The length is asked first and the null flag only for an empty cell, which saves a call for
    // most cells; the flag is still needed to tell a null from an empty string.
    if (len == 0 && PQgetisnull(r, row, col))
        return QVariant();
    return Decode(FDecoders[size_t(col)], PQgetvalue(r, row, col), len);
}

bool TPgResultSource::IsNull(int row, int col) const { return PQgetisnull(FResult.get(), row, col) != 0; }

// Gives the text straight from the server's bytes when the decoder of the column matches the kind
// asked for. Decimals and timestamps with a zone never match: the first need formatting, the
// second a conversion to local time. On false the caller reads the cell through Value.
bool TPgResultSource::CellText(int row, int col, TTextKind kind, QString& out) const
{
    const TDecoder d = FDecoders[size_t(col)];
    const bool fits = kind == tkText      ? d == TDecoder::Text || d == TDecoder::TrimmedText
                      : kind == tkInteger ? d == TDecoder::Int || d == TDecoder::Int64
                      : kind == tkFloat   ? d == TDecoder::Float
                                          : kind == tkDateTime && d == TDecoder::Timestamp;
    if (!fits)
        return false;
    PGresult* r = FResult.get();
    int len = PQgetlength(r, row, col);
    if (len == 0 && PQgetisnull(r, row, col)) {
        // A null is answered here, with an empty text and true, so the caller need not go through
        // Value for it.
        out = QString();
        return true;
    }
    const char* v = PQgetvalue(r, row, col);
    switch (kind) {
    case tkText:
        if (d == TDecoder::TrimmedText)
            while (len > 0 && v[len - 1] == ' ')
                --len;
        out = QString::fromUtf8(v, len);
        return true;
    case tkInteger:
        // the server writes integers in plain decimal digits, as QString::number does
        out = QString::fromLatin1(v, len);
        return true;
    case tkDateTime:
        return TimestampTextAsIs(v, len, out);
    default:
        // Most floats already have the form FloatToStr would write; the others, such as "1e+20",
        // are decoded and formatted. Both ways succeed, so this kind never returns false once the
        // decoder fits.
        if (!FloatTextAsIs(v, len, out))
            out = FloatToStr(DecodeFloat(v, len));
        return true;
    }
}

bool TPgResultSource::CellFloat(int row, int col, TTextKind kind, double& out) const
{
    const TDecoder d = FDecoders[size_t(col)];
    // A kind other than tkDecimal and tkFloat is taken as integer and needs one of the integer
    // decoders. The kind and the decoder must agree, so a float column asked for as an integer
    // goes back to the caller.
    if (kind == tkDecimal ? d != TDecoder::Currency && d != TDecoder::Bcd
        : kind == tkFloat ? d != TDecoder::Float
                          : d != TDecoder::Int && d != TDecoder::Int64)
        return false;
    PGresult* r = FResult.get();
    const int len = PQgetlength(r, row, col);
    if (len == 0 && PQgetisnull(r, row, col)) {
        out = 0;
        return true;
    }
    const char* v = PQgetvalue(r, row, col);
    if (kind == tkDecimal)
        return DecimalAsFloat(d, v, len, out);
    if (d == TDecoder::Float) {
        out = DecodeFloat(v, len);
    } else {
        qlonglong n = 0;
        std::from_chars(v, v + len, n);
        out = double(n);
    }
    return true;
}

bool TPgResultSource::CellInt64(int row, int col, qint64& out) const
{
    const TDecoder d = FDecoders[size_t(col)];
    if (d != TDecoder::Int && d != TDecoder::Int64)
        return false;
    PGresult* r = FResult.get();
    const int len = PQgetlength(r, row, col);
    const char* v = PQgetvalue(r, row, col);
    // There is no null test because none is needed: the library gives a null cell as an empty text
    // of length 0, from_chars then finds no digits, and the result stays 0 as the interface
    // promises.
    out = 0;
    if (d == TDecoder::Int) {
        int n = 0;
        std::from_chars(v, v + len, n);
        out = n;
    } else {
        qlonglong n = 0;
        std::from_chars(v, v + len, n);
        out = n;
    }
    return true;
}

bool TPgResultSource::CellDays(int row, int col, double& out) const
{
    // Timestamps with a zone are left out and go through Value. For the two kinds handled, the
    // same decoders as in Decode are used, so the day number is the one Value would give.
    const TDecoder d = FDecoders[size_t(col)];
    if (d != TDecoder::Date && d != TDecoder::Timestamp)
        return false;
    PGresult* r = FResult.get();
    const int len = PQgetlength(r, row, col);
    out = 0;
    if (len == 0)
        return true;   // a null (a date is never empty)
    const char* v = PQgetvalue(r, row, col);
    const QVariant x = d == TDecoder::Date ? DecodeDate(v, len) : DecodeTimestamp(v, len, false);
    if (x.isValid())
        out = x.toDouble();
    return true;
}

bool TPgResultSource::CellBool(int row, int col, bool& out) const
{
    if (FDecoders[size_t(col)] != TDecoder::Bool)
        return false;
    PGresult* r = FResult.get();
    // The length is tested first, so a null reads as false without looking at its bytes.
    out = PQgetlength(r, row, col) > 0 && PQgetvalue(r, row, col)[0] == 't';
    return true;
}

// ---------------------------------------------------------------- binding

TPgBoundParam BindValue(const QVariant& value, TFieldType type)
{
    TPgBoundParam p;
    if (value.metaType() == QMetaType::fromType<TPgBinaryArray>()) {
        const auto* a = static_cast<const TPgBinaryArray*>(value.constData());
        p.Type = a->ArrayType;
        p.Value = a->Data;
        p.Null = false;
        p.Binary = true;
        return p;
    }
    if (VarIsClear(value)) {
        // A null keeps the declared type where there is one, so the server can still resolve the
        // statement; the Null flag is left as the struct sets it.
        p.Type = OidOfType(type);
        return p;
    }
    const TFieldType t = type == ftUnknown ? TypeOfVariant(value) : type;
    p.Null = false;
    p.Type = OidOfType(t);
    const int vt = value.metaType().id();
    if (IsIntegerType(t)) {
        const qint64 n = VarToInt64(value);
        // A value outside 32 bits would be refused as int4, so 3000000000 is announced as int8
        // even when the parameter is declared ftInteger.
        if (p.Type == kInt4 && (n < INT32_MIN || n > INT32_MAX))
            p.Type = kInt8;
        p.Value = QByteArray::number(n);
    } else if (t == ftBoolean) {
        p.Value = VarToBool(value) ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
    } else if (IsNumericType(t)) {
        // Decimals and currencies keep their digits whatever the numeric type of the parameter.
        // What is neither those nor readable decimal text goes through a double.
        if (!ExactNumberText(value, p.Value)) {
            TBcd b;
            // Text for a numeric parameter is read exactly, not through a double.
            if ((t == ftBCD || t == ftFMTBcd || t == ftCurrency) && VarIsStr(value)
                && (TryStrToBcd(VarToStr(value), b) || TBcd::TryFromText(VarToStr(value).toLatin1(), b)))
                p.Value = b.Text();
            else
                p.Value = ShortestNumber(VarToFloat(value));
        }
    } else if (IsDateTimeType(t)) {
        // A date-time that is not in local time names a moment of its own, so it goes out as a
        // timestamp with zone in ISO form, whatever date-time type was declared. Otherwise its
        // zone would be lost in the conversion to a TDateTime.
        if (vt == QMetaType::QDateTime && value.toDateTime().timeSpec() != Qt::LocalTime) {
            const QDateTime dt = value.toDateTime();
            p.Type = kTimestampTz;
            p.Value = dt.toString(Qt::ISODateWithMs).toLatin1();
            return p;
        }
        const TDateTime d = VariantDateTime(value);
        if (t == ftDate)
            p.Value = DateBytes(d);
        else if (t == ftTime)
            p.Value = TimeBytes(d);
        else
            p.Value = DateBytes(d) + ' ' + TimeBytes(d);
    } else if (p.Type == kBytea) {
        p.Value = vt == QMetaType::QByteArray ? value.toByteArray() : VarToStr(value).toUtf8();
        // The bytes go as they are, without hex or escapes, so the parameter has to be flagged as
        // binary. A text for a blob is sent as its UTF-8 bytes.
        p.Binary = true;
    } else {
        p.Value = vt == QMetaType::QByteArray ? value.toByteArray() : VarToStr(value).toUtf8();
    }
    return p;
}

TPgBoundParam BindParam(const TParam& param)
{
    if (param.IsNull())
        return BindValue(QVariant(), param.DataType());
    return BindValue(param.RawValue(), param.DataType());
}

// Makes a parameter for a table column from a canonical value. Unlike BindValue it takes the type
// from the column itself, so nothing has to be inferred and the text only has to be in a form that
// column type reads.
TPgBoundParam BindColumn(Oid columnType, TFieldType type, const QVariant& c)
{
    TPgBoundParam p;
    p.Type = columnType;
    if (!c.isValid())
        return p;
    p.Null = false;
    // Canonical dates and times are plain doubles, so they have to be picked out by field type
    // before the switch below would write them as numbers.
    if (IsDateTimeType(type)) {
        const double d = c.toDouble();
        switch (columnType) {
        case kDate: p.Value = DateBytes(d); break;
        case kTime: case kTimeTz: p.Value = TimeBytes(d); break;
        case kTimestampTz: {
            // The wall time of this machine, with its offset at that moment.
            const QDateTime local = DateTimeToQDateTime(d);
            p.Value = DateBytes(d) + ' ' + TimeBytes(d) + OffsetBytes(local.offsetFromUtc());
            break;
        }
        default: p.Value = DateBytes(d) + ' ' + TimeBytes(d); break;
        }
        return p;
    }
    switch (c.metaType().id()) {
    case QMetaType::QByteArray:
        p.Value = c.toByteArray();
        // Only a bytea column takes raw bytes in binary form; for any other column the same bytes
        // are sent as text.
        p.Binary = columnType == kBytea;
        break;
    case QMetaType::Bool:
        p.Value = c.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
        break;
    case QMetaType::Int: case QMetaType::LongLong:
        p.Value = QByteArray::number(c.toLongLong());
        break;
    case QMetaType::Double:
        p.Value = ShortestNumber(c.toDouble());
        break;
    default:
        if (!ExactNumberText(c, p.Value))
            p.Value = c.toString().toUtf8();
        break;
    }
    return p;
}

// ---------------------------------------------------------------- SQL text

namespace {

bool IdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Length of a dollar-quote tag ("$tag$" or "$$") at i, 0 when none.
qsizetype DollarTag(const QString& s, qsizetype i)
{
    if (s.at(i) != QLatin1Char('$'))
        return 0;
    qsizetype j = i + 1;
    // A tag cannot start with a digit, which keeps "$1" and "$2" from being taken for the start of
    // a dollar quote.
    if (j < s.size() && s.at(j).isDigit())
        return 0;
    while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
        ++j;
    if (j < s.size() && s.at(j) == QLatin1Char('$'))
        return j - i + 1;
    return 0;
}

// Skips a quoted string, identifier, comment or dollar quote starting at i;
// returns the index after it, or i when none starts there.
qsizetype SkipQuoted(const QString& s, qsizetype i)
{
    const QChar c = s.at(i);
    const qsizetype n = s.size();
    if (c == QLatin1Char('\'')) {
        // E'...' strings take backslash escapes.
        const bool escapes = i > 0 && (s.at(i - 1) == QLatin1Char('E') || s.at(i - 1) == QLatin1Char('e')) &&
                             (i < 2 || !IdentChar(s.at(i - 2)));
        qsizetype j = i + 1;
        while (j < n) {
            if (escapes && s.at(j) == QLatin1Char('\\')) {
                // May step beyond the end when the backslash is the last character; the loop then
                // stops and n is returned, not j.
                j += 2;
                continue;
            }
            if (s.at(j) == QLatin1Char('\'')) {
                // Two quotes in a row stand for one quote inside the string, so they do not end
                // it.
                if (j + 1 < n && s.at(j + 1) == QLatin1Char('\'')) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (s.at(j) == QLatin1Char('"')) {
                if (j + 1 < n && s.at(j + 1) == QLatin1Char('"')) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
        const qsizetype e = s.indexOf(QLatin1Char('\n'), i);
        return e < 0 ? n : e + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
        int depth = 1;
        qsizetype j = i + 2;
        while (j < n && depth > 0) {
            if (s.at(j) == QLatin1Char('/') && j + 1 < n && s.at(j + 1) == QLatin1Char('*')) {
                ++depth;
                j += 2;
            } else if (s.at(j) == QLatin1Char('*') && j + 1 < n && s.at(j + 1) == QLatin1Char('/')) {
                --depth;
                j += 2;
            } else {
                ++j;
            }
        }
        return j;
    }
    // A dollar sign inside an identifier, as in a$b$c, starts no quote, hence the look at the
    // character before it. The body ends only at the very same tag, so another tag or a single
    // quote inside it is passed over.
    if (c == QLatin1Char('$') && (i == 0 || !IdentChar(s.at(i - 1)))) {
        const qsizetype t = DollarTag(s, i);
        if (t > 0) {
            const QString tag = s.mid(i, t);
            const qsizetype e = s.indexOf(tag, i + t);
            return e < 0 ? n : e + t;
        }
    }
    return i;
}

}  // namespace

// Replaces :name by the server's numbered placeholders and collects the names in order of first
// use. Names match without regard to case, and a repeated one gets its first number again: "a =
// :Id or b = :id or c = :x" becomes "a = $1 or b = $1 or c = $2" with the names Id and x. Quoted
// parts and comments are copied unchanged.
TParsedSQL ParseSQLParams(const QString& sql)
{
    TParsedSQL out;
    out.Text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = SkipQuoted(sql, i);
        if (j != i) {
            out.Text += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        const QChar c = sql.at(i);
        if (c == QLatin1Char(':')) {
            // "::" is a cast and ":=" an assignment. Both characters are copied at once, since
            // otherwise the second colon of "::text" would start a parameter named text.
            if (i + 1 < n && (sql.at(i + 1) == QLatin1Char(':') || sql.at(i + 1) == QLatin1Char('='))) {
                out.Text += sql.mid(i, 2);
                i += 2;
                continue;
            }
            if (i + 1 < n && IdentStart(sql.at(i + 1))) {
                qsizetype e = i + 1;
                while (e < n && (sql.at(e).isLetterOrNumber() || sql.at(e) == QLatin1Char('_')))
                    ++e;
                const QString name = sql.mid(i + 1, e - i - 1);
                int index = -1;
                for (int k = 0; k < out.Names.size(); ++k)
                    if (out.Names[k].compare(name, Qt::CaseInsensitive) == 0)
                        index = k;
                if (index < 0) {
                    out.Names << name;
                    index = int(out.Names.size()) - 1;
                }
                out.Text += QLatin1Char('$') + QString::number(index + 1);
                i = e;
                continue;
            }
        }
        // Also takes a colon that no name follows, such as the one in the array slice [1:2].
        out.Text += c;
        ++i;
    }
    return out;
}

// Returns the table after the first FROM outside parentheses, written as in the statement, or an
// empty string when a subquery, a function or something else stands there. For select a from only
// public."Orders" o it is public."Orders". Tables joined later are not looked at.
QString FirstTableOf(const QString& sql)
{
    const qsizetype n = sql.size();
    int depth = 0;
    qsizetype i = 0;
    bool afterFrom = false;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (afterFrom) {
            // The table: name[.name], each part plain or quoted.
            QString name;
            for (;;) {
                if (i < n && sql.at(i) == QLatin1Char('"')) {
                    const qsizetype e = SkipQuoted(sql, i);
                    name += sql.mid(i, e - i);
                    i = e;
                } else if (i < n && IdentStart(sql.at(i))) {
                    const qsizetype b = i;
                    while (i < n && IdentChar(sql.at(i)))
                        ++i;
                    const QString word = sql.mid(b, i - b);
                    // ONLY counts as a keyword just in first place; after a dot it is part of the
                    // name. The loop then starts over with the name still empty.
                    if (name.isEmpty() && word.compare(QLatin1String("only"), Qt::CaseInsensitive) == 0) {
                        while (i < n && sql.at(i).isSpace())
                            ++i;
                        continue;
                    }
                    name += word;
                } else {
                    return QString();
                }
                if (i < n && sql.at(i) == QLatin1Char('.')) {
                    name += QLatin1Char('.');
                    ++i;
                    continue;
                }
                break;
            }
            // Looks ahead without moving i: an opening parenthesis after the name, even behind
            // blanks, means a function call such as generate_series (1, 5).
            qsizetype k = i;
            while (k < n && sql.at(k).isSpace())
                ++k;
            if (k < n && sql.at(k) == QLatin1Char('('))
                return QString();   // a function
            return name;
        }
        const qsizetype j = SkipQuoted(sql, i);
        if (j != i) {
            i = j;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --depth;
            ++i;
        } else if (IdentStart(c)) {
            const qsizetype b = i;
            // Takes the whole word before comparing, so from_date or valid_from is not mistaken
            // for the keyword. The depth test leaves out subqueries and calls such as extract(year
            // from d).
            while (i < n && IdentChar(sql.at(i)))
                ++i;
            if (depth == 0 && sql.mid(b, i - b).compare(QLatin1String("from"), Qt::CaseInsensitive) == 0)
                afterFrom = true;
        } else {
            ++i;
        }
    }
    return QString();
}

// Splits a name at the dots outside quotes and prepares each part on its own. Public."My.Table"
// has two parts: the first is folded to public and passed to QuoteIdent, the second stays exactly
// as written because the quotes already fix its case.
QString QuoteQualified(const QString& name)
{
    QStringList parts;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < name.size() && name.at(i + 1) == QLatin1Char('"')) {
                // A doubled quote stays doubled, as a quoted part is put out unchanged and still
                // needs it. Skipping both characters keeps the quoted state from flipping.
                cur += QStringLiteral("\"\"");
                ++i;
                continue;
            }
            quoted = !quoted;
            // The quote itself is kept in the part; the loop below recognizes a quoted part by it.
            cur += c;
        } else if (c == QLatin1Char('.') && !quoted) {
            parts << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur.trimmed();
    QStringList out;
    for (const QString& p : parts) {
        if (p.startsWith(QLatin1Char('"'))) {
            out << p;
            continue;
        }
        // Unquoted names fold to lower case, as the server folds them.
        QString folded = p;
        // Only the letters A to Z are folded; letters outside ASCII keep their case. It has to
        // happen before quoting, because a quoted name is matched exactly.
        for (QChar& ch : folded)
            if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
                ch = ch.toLower();
        out << TPgConnection::QuoteIdent(folded);
    }
    return out.join(QLatin1Char('.'));
}

}  // namespace pgintern

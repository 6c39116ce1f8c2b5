/*
 * Classifies QVariant values by metatype id and converts, names and compares them by the RTL's
 * variant rules. The small predicates at the top sort an id into kinds (integer, float, exact,
 * date, text, array), and each conversion tries those kinds in turn and ends in CastError when
 * none fits. VarToInt and VarToInt64 share ToInt64, VarToCurr leans on VarToBcd, and VarSameValue
 * picks a comparison by the kinds of its two sides. The ids of the three own types are set during
 * static initialization, so these routines must not be called from another file's static
 * initializer.
 */
#include "platform/core/variants.h"

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

// These ids are handed out at run time, so they cannot be case labels; code that switches on a
// type tests them separately with ==.
const int kVarArrayTypeId = qRegisterMetaType<TVarArray>("TVarArray");
const int kCurrencyTypeId = qRegisterMetaType<Currency>("Currency");
const int kBcdTypeId = qRegisterMetaType<TBcd>("TBcd");

// So that QVariant::toDouble() and toString() of other code see the value.
const bool kConvertersRegistered = [] {
    QMetaType::registerConverter<Currency, double>(&Currency::ToDouble);
    QMetaType::registerConverter<TBcd, double>(&TBcd::ToDouble);
    // Generic QVariant text of a Currency takes this route through TBcd, while VarToStrDef uses
    // CurrToStr; a change to one does not reach the other.
    QMetaType::registerConverter<Currency, QString>([](const Currency& c) { return TBcd(c).ToString(); });
    QMetaType::registerConverter<TBcd, QString>([](const TBcd& b) { return b.ToString(); });
    return true;
}();

// An invalid variant gives QMetaType::UnknownType, so no validity test is needed before calling
// this.
int TypeId(const QVariant& v)
{
    return v.metaType().id();
}

bool IsSignedInt(int t)
{
    switch (t) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::Char:
        return true;
    default:
        return false;
    }
}

bool IsUnsignedInt(int t)
{
    switch (t) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Bool belongs to neither group, so callers handle it apart, with true counting as -1.
bool IsInteger(int t)
{
    return IsSignedInt(t) || IsUnsignedInt(t);
}

bool IsFloatType(int t)
{
    return t == QMetaType::Double || t == QMetaType::Float;
}

// A number of one of these kinds makes a comparison run in TBcd instead of double.
bool IsExactType(int t)
{
    return t == kCurrencyTypeId || t == kBcdTypeId;
}

bool IsDateType(int t)
{
    return t == QMetaType::QDate || t == QMetaType::QTime || t == QMetaType::QDateTime;
}

bool IsTextType(int t)
{
    return t == QMetaType::QString || t == QMetaType::QChar || t == QMetaType::QByteArray;
}

bool IsArrayType(int t)
{
    return t == kVarArrayTypeId || t == QMetaType::QVariantList || t == QMetaType::QStringList;
}

// Text of a text kind; byte strings are UTF-8.
QString TextOf(const QVariant& v)
{
    if (TypeId(v) == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// Being noreturn, it can close a function that returns a value. The target goes into the message
// as given: text "abc" asked for as "Integer" reports type (String) into type (Integer).
[[noreturn]] void CastError(const QVariant& v, const char* target)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(VarTypeName(v), QLatin1String(target)));
}

// Callers check IsDateType first, since the default branch treats whatever is left as a QDateTime.
// The result counts days, with the time of day as the fraction.
TDateTime DateValue(const QVariant& v)
{
    switch (TypeId(v)) {
    case QMetaType::QDate:
        return QDateToDateTime(v.toDate());
    case QMetaType::QTime:
        return QTimeToDateTime(v.toTime());
    default:
        return QDateTimeToDateTime(v.toDateTime());
    }
}

// Round half to even, as the RTL's Round does.
bool RoundToInt64(double d, qint64& out)
{
    // NaN and the infinities have no integer value, and casting them to qint64 would be undefined.
    if (!std::isfinite(d))
        return false;
    // nearbyint follows the current rounding mode, which is half to even unless changed: 2.5 gives
    // 2 and 3.5 gives 4.
    const double r = std::nearbyint(d);
    // The upper bound is exclusive because 2^63 is one more than the largest qint64, while -2^63
    // is itself valid. The largest qint64 cannot be written as the limit, as it becomes 2^63 when
    // turned into a double.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return false;
    out = qint64(r);
    return true;
}

bool TextToInt64(const QString& text, qint64& out)
{
    // Whole numbers are parsed as integers first, because a double would lose digits above 2^53:
    // 9007199254740993 would come back as 9007199254740992. Only other text, such as a fraction,
    // takes the rounding path below.
    if (TryStrToInt64(text, out))
        return true;
    double d;
    return TryStrToFloat(text, d) && RoundToInt64(d, out);
}

// Integer value of a variant; `target` names the type for the error text.
qint64 ToInt64(const QVariant& v, const char* target)
{
    const int t = TypeId(v);
    // Empty becomes 0 but Null is an error, so the two need separate tests; a Null variant is
    // valid as far as isValid is concerned.
    if (!v.isValid())
        return 0;
    if (t == QMetaType::Nullptr)
        CastError(v, target);
    if (t == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (IsSignedInt(t))
        return v.toLongLong();
    if (IsUnsignedInt(t)) {
        const qulonglong u = v.toULongLong();
        // Without this test a value above the qint64 maximum would wrap to a negative number.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            CastError(v, target);
        return qint64(u);
    }
    qint64 result = 0;
    if (IsFloatType(t)) {
        if (!RoundToInt64(v.toDouble(), result))
            CastError(v, target);
        return result;
    }
    if (t == kCurrencyTypeId)
        return v.value<Currency>().Round();
    if (t == kBcdTypeId) {
        // An EMathError from TBcd is turned into the conversion error, so it reports the same way
        // as the other kinds.
        try {
            return v.value<TBcd>().ToInt64();
        } catch (const EMathError&) {
            CastError(v, target);
        }
    }
    // The day number is rounded, not cut: 45000.75, which is 18:00 on day 45000, gives 45001.
    if (IsDateType(t)) {
        if (!RoundToInt64(DateValue(v), result))
            CastError(v, target);
        return result;
    }
    if (IsTextType(t)) {
        if (!TextToInt64(TextOf(v), result))
            CastError(v, target);
        return result;
    }
    // Arrays and types outside the known kinds end here.
    CastError(v, target);
}

}  // namespace

// The result is a valid QVariant whose type is Nullptr, so isValid does not tell it from a real
// value; use VarIsNull or VarIsClear.
QVariant Null()
{
    return QVariant::fromValue(nullptr);
}

QVariant Unassigned()
{
    return QVariant();
}

bool VarIsNull(const QVariant& v)
{
    return TypeId(v) == QMetaType::Nullptr;
}

bool VarIsEmpty(const QVariant& v)
{
    return !v.isValid();
}

bool VarIsClear(const QVariant& v)
{
    return VarIsEmpty(v) || VarIsNull(v);
}

bool VarIsStr(const QVariant& v)
{
    return IsTextType(TypeId(v));
}

bool VarIsNumeric(const QVariant& v)
{
    const int t = TypeId(v);
    return IsInteger(t) || IsFloatType(t) || IsExactType(t);
}

// Unlike VarIsNumeric, this accepts bool and refuses floats, Currency and TBcd.
bool VarIsOrdinal(const QVariant& v)
{
    const int t = TypeId(v);
    return IsInteger(t) || t == QMetaType::Bool;
}

bool VarIsFloat(const QVariant& v)
{
    return IsFloatType(TypeId(v));
}

bool VarIsExact(const QVariant& v)
{
    return IsExactType(TypeId(v));
}

bool VarIsBool(const QVariant& v)
{
    return TypeId(v) == QMetaType::Bool;
}

bool VarIsDateTime(const QVariant& v)
{
    return IsDateType(TypeId(v));
}

QVariant VarArrayOf(const QVariantList& items, int lowBound)
{
    return QVariant::fromValue(TVarArray{lowBound, items});
}

bool VarIsArray(const QVariant& v)
{
    return IsArrayType(TypeId(v));
}

// The list kinds are wrapped with low bound 0, and the entries of a QStringList become QString
// variants, so callers can treat the three array forms alike.
TVarArray VarToArray(const QVariant& v)
{
    const int t = TypeId(v);
    if (t == kVarArrayTypeId)
        return v.value<TVarArray>();
    if (t == QMetaType::QVariantList)
        return TVarArray{0, v.toList()};
    if (t == QMetaType::QStringList) {
        TVarArray result;
        for (const QString& s : v.toStringList())
            result.Items.append(s);
        return result;
    }
    throw EConvertError(QStringLiteral("Variant is not an array"));
}

int VarArrayLowBound(const QVariant& v)
{
    return VarToArray(v).LowBound;
}

// An empty array gives its low bound minus 1, for example -1 for low bound 0, so a loop from the
// low to the high bound runs zero times.
int VarArrayHighBound(const QVariant& v)
{
    return VarToArray(v).HighBound();
}

QString VarToStr(const QVariant& v)
{
    return VarToStrDef(v, QString());
}

// Only Null takes def. Empty gives an empty text even when def is something else, so the two tests
// must stay apart.
QString VarToStrDef(const QVariant& v, const QString& def)
{
    const int t = TypeId(v);
    if (t == QMetaType::Nullptr)
        return def;
    if (t == QMetaType::UnknownType)
        return QString();
    if (IsTextType(t))
        return TextOf(v);
    if (t == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (IsSignedInt(t))
        return QString::number(v.toLongLong());
    if (IsUnsignedInt(t))
        return QString::number(v.toULongLong());
    // Widened to double, a single precision 0.1 is about 0.10000000149, and the extra digits would
    // show without the limit of 7.
    if (t == QMetaType::Float)   // single precision: 7 digits, as the RTL shows it
        return FloatToStrF(double(v.toFloat()), TFloatFormat::ffGeneral, 7, 0);
    if (t == QMetaType::Double)
        return FloatToStr(v.toDouble());
    if (t == kCurrencyTypeId)
        return CurrToStr(v.value<Currency>());
    if (t == kBcdTypeId)
        return BcdToStr(v.value<TBcd>());
    if (t == QMetaType::QDate)
        return DateToStr(DateValue(v));
    if (t == QMetaType::QTime)
        return TimeToStr(DateValue(v));
    if (t == QMetaType::QDateTime)
        return DateTimeToStr(DateValue(v));
    // Arrays are refused by kind because QVariant itself agrees to turn a QStringList into a
    // QString. Null and Empty have already returned above.
    if (IsArrayType(t) || !v.canConvert<QString>())
        CastError(v, "String");
    return v.toString();
}

// The range is checked after rounding, on the 64-bit value: 2147483647.4 passes as 2147483647,
// while 2147483648 raises the error.
int VarToInt(const QVariant& v)
{
    const qint64 r = ToInt64(v, "Integer");
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        CastError(v, "Integer");
    return int(r);
}

qint64 VarToInt64(const QVariant& v)
{
    return ToInt64(v, "Int64");
}

// Null has no branch of its own and falls through to CastError, as do arrays and text that does
// not parse. Integers beyond 2^53 may lose their last digits here, which is why ToInt64 and
// VarToBcd do not go through this function.
double VarToFloat(const QVariant& v)
{
    const int t = TypeId(v);
    if (!v.isValid())
        return 0;
    if (t == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (IsSignedInt(t))
        return double(v.toLongLong());
    if (IsUnsignedInt(t))
        return double(v.toULongLong());
    if (IsFloatType(t))
        return v.toDouble();
    if (t == kCurrencyTypeId)
        return v.value<Currency>().ToDouble();
    if (t == kBcdTypeId)
        return v.value<TBcd>().ToDouble();
    if (IsDateType(t))
        return DateValue(v);
    if (IsTextType(t)) {
        double d;
        if (TryStrToFloat(TextOf(v), d))
            return d;
    }
    CastError(v, "Double");
}

// Any nonzero number is true. Null, dates and arrays match no branch and raise the error.
bool VarToBool(const QVariant& v)
{
    const int t = TypeId(v);
    if (!v.isValid())
        return false;
    if (t == QMetaType::Bool)
        return v.toBool();
    if (IsSignedInt(t))
        return v.toLongLong() != 0;
    if (IsUnsignedInt(t))
        return v.toULongLong() != 0;
    if (IsFloatType(t))
        return v.toDouble() != 0;
    if (t == kCurrencyTypeId)
        return v.value<Currency>() != Currency();
    if (t == kBcdTypeId)
        return !v.value<TBcd>().IsZero();
    if (IsTextType(t)) {
        // The words are tried before the number, in any letter case and with surrounding spaces
        // dropped: " TRUE " is true, "0" is false, "-1" is true, and "maybe" raises the error.
        const QString s = TextOf(v).trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        double d;
        if (TryStrToFloat(s, d))
            return d != 0;
    }
    CastError(v, "Boolean");
}

// Numbers are taken as a day count through VarToFloat, so 1.5 means noon of day 1. Text must parse
// as a date and time; there is no fallback to reading it as a number.
double VarToDateTime(const QVariant& v)
{
    const int t = TypeId(v);
    if (!v.isValid())
        return 0;
    if (IsDateType(t))
        return DateValue(v);
    if (t == QMetaType::Bool || IsInteger(t) || IsFloatType(t) || IsExactType(t))
        return VarToFloat(v);
    if (IsTextType(t)) {
        TDateTime d;
        if (TryStrToDateTime(TextOf(v), d))
            return d;
    }
    CastError(v, "Date");
}

// CastError puts this name into its message, so a change here changes error texts. Several Qt
// types share one name, such as the three date types under "Date".
QString VarTypeName(const QVariant& v)
{
    switch (TypeId(v)) {
    case QMetaType::UnknownType:
        return QStringLiteral("Empty");
    case QMetaType::Nullptr:
        return QStringLiteral("Null");
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::SChar:
    case QMetaType::Char:
        return QStringLiteral("ShortInt");
    case QMetaType::UChar:
        return QStringLiteral("Byte");
    case QMetaType::Short:
        return QStringLiteral("Smallint");
    case QMetaType::UShort:
        return QStringLiteral("Word");
    case QMetaType::Int:
        return QStringLiteral("Integer");
    case QMetaType::UInt:
        return QStringLiteral("LongWord");
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QStringLiteral("Int64");
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QStringLiteral("UInt64");
    case QMetaType::Float:
        return QStringLiteral("Single");
    case QMetaType::Double:
        return QStringLiteral("Double");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return QStringLiteral("Date");
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
        return QStringLiteral("String");
    case QMetaType::QVariantList:
        return QStringLiteral("Array Variant");
    case QMetaType::QStringList:
        return QStringLiteral("Array String");
    default:
        // The own types are tested here because their ids are not compile-time constants. Other
        // types show the name Qt knows them by.
        if (TypeId(v) == kVarArrayTypeId)
            return QStringLiteral("Array Variant");
        if (TypeId(v) == kCurrencyTypeId)
            return QStringLiteral("Currency");
        if (TypeId(v) == kBcdTypeId)
            return QStringLiteral("FMTBcd");
        return QString::fromLatin1(v.metaType().name());
    }
}

// Takes each kind by a route that keeps its digits, so integers never pass through double.
TBcd VarToBcd(const QVariant& v)
{
    const int t = TypeId(v);
    if (!v.isValid())
        return TBcd();
    if (t == kBcdTypeId)
        return v.value<TBcd>();
    if (t == kCurrencyTypeId)
        return TBcd(v.value<Currency>());
    if (t == QMetaType::Bool)
        return v.toBool() ? TBcd(-1) : TBcd();
    // Unsigned values go through decimal text because FromInt64 is the signed route, and
    // 18446744073709551615 does not fit a qint64.
    if (IsUnsignedInt(t)) {
        TBcd b;
        if (TBcd::TryFromText(QByteArray::number(v.toULongLong()), b))
            return b;
    }
    if (IsSignedInt(t))
        return TBcd::FromInt64(v.toLongLong());
    if (IsFloatType(t))
        return TBcd::FromDouble(t == QMetaType::Float ? double(v.toFloat()) : v.toDouble());
    if (IsDateType(t))
        return TBcd::FromDouble(DateValue(v));
    if (IsTextType(t)) {
        TBcd b;
        if (TryStrToBcd(TextOf(v), b))
            return b;
    }
    CastError(v, "FMTBcd");
}

// Integers, booleans, TBcd and Empty go through VarToBcd, while floats and dates are built
// straight from a double.
Currency VarToCurr(const QVariant& v)
{
    const int t = TypeId(v);
    if (t == kCurrencyTypeId)
        return v.value<Currency>();
    if (t == QMetaType::Nullptr || IsArrayType(t))
        CastError(v, "Currency");
    if (IsFloatType(t) || IsDateType(t))
        return Currency(VarToFloat(v));
    if (IsTextType(t)) {
        Currency c;
        if (TryStrToCurr(TextOf(v), c))
            return c;
        CastError(v, "Currency");
    }
    // VarToBcd would name FMTBcd as the target, so its EConvertError is raised again naming
    // Currency. Exceptions of other types pass through unchanged.
    try {
        return VarToBcd(v).ToCurrency();
    } catch (const EConvertError&) {
        CastError(v, "Currency");
    }
}

namespace {

// Low bounds must match as well as items: the same two items indexed 0..1 and 1..2 are different
// arrays. Nested arrays are compared by recursion through VarSameValue.
bool SameArray(const QVariant& a, const QVariant& b)
{
    const TVarArray x = VarToArray(a);
    const TVarArray y = VarToArray(b);
    if (x.LowBound != y.LowBound || x.Items.size() != y.Items.size())
        return false;
    for (qsizetype i = 0; i < x.Items.size(); ++i)
        if (!VarSameValue(x.Items.at(i), y.Items.at(i)))
            return false;
    return true;
}

// Bool is included here, unlike in VarIsNumeric, so it can be compared with numbers; true equals
// -1 but not 1.
bool IsNumberLike(int t)
{
    return t == QMetaType::Bool || IsInteger(t) || IsFloatType(t) || IsExactType(t);
}

bool SameNumber(const QVariant& a, const QVariant& b)
{
    const int ta = TypeId(a);
    const int tb = TypeId(b);
    // The exact kinds come first, so a Currency against a double is compared in decimal and not in
    // binary.
    if (IsExactType(ta) || IsExactType(tb))
        return VarToBcd(a) == VarToBcd(b);
    if (!IsFloatType(ta) && !IsFloatType(tb)) {
        // Exact for the whole 64-bit range, unsigned values above it included.
        if (IsUnsignedInt(ta) && IsUnsignedInt(tb))
            return a.toULongLong() == b.toULongLong();
        // Here at most one side is unsigned. If it lies above the qint64 maximum, the other side
        // cannot equal it, and ToInt64 would raise an error for it: 18446744073709551615 against
        // -1 is simply false.
        const bool aBig = IsUnsignedInt(ta)
                          && a.toULongLong() > qulonglong(std::numeric_limits<qint64>::max());
        const bool bBig = IsUnsignedInt(tb)
                          && b.toULongLong() > qulonglong(std::numeric_limits<qint64>::max());
        if (aBig || bBig)
            return false;
        return ToInt64(a, "Int64") == ToInt64(b, "Int64");
    }
    // Reached when a float takes part and neither side is exact; the other side is converted to
    // double too.
    return VarToFloat(a) == VarToFloat(b);
}

}  // namespace

// The order of the tests matters. Empty and Null are settled first, because converting Empty gives
// 0 and would make it equal to the number 0, while converting Null raises an error.
bool VarSameValue(const QVariant& a, const QVariant& b)
{
    if (VarIsEmpty(a) || VarIsEmpty(b))
        return VarIsEmpty(a) && VarIsEmpty(b);
    if (VarIsNull(a) || VarIsNull(b))
        return VarIsNull(a) && VarIsNull(b);
    const int ta = TypeId(a);
    const int tb = TypeId(b);
    if (IsArrayType(ta) || IsArrayType(tb))
        return IsArrayType(ta) && IsArrayType(tb) && SameArray(a, b);
    // Two texts are never read as numbers: "1" and "01" differ, although the integer 1 equals
    // either of them through the conversion below.
    if (IsTextType(ta) && IsTextType(tb))
        return TextOf(a) == TextOf(b);
    if (IsNumberLike(ta) && IsNumberLike(tb))
        return SameNumber(a, b);
    // Dates with dates or numbers, and text with anything of those kinds,
    // compare after converting to the other's kind as the RTL does.
    const bool aKnown = IsNumberLike(ta) || IsDateType(ta) || IsTextType(ta);
    const bool bKnown = IsNumberLike(tb) || IsDateType(tb) || IsTextType(tb);
    if (aKnown && bKnown) {
        try {
            // A date on either side decides first, so a date against a Currency is compared as day
            // numbers in double.
            if (IsDateType(ta) || IsDateType(tb))
                return VarToDateTime(a) == VarToDateTime(b);
            if (IsExactType(ta) || IsExactType(tb))
                return VarToBcd(a) == VarToBcd(b);
            return VarToFloat(a) == VarToFloat(b);
        } catch (const EConvertError&) {
            // Text that does not parse makes the values different instead of letting the error out
            // of a comparison.
            return false;
        }
    }
    // Types outside the known kinds are left to QVariant's own comparison.
    return a == b;
}

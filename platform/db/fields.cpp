/*
 * Converts field values between their canonical form in the record buffers, the external form of
 * AsVariant, and text. A setter brings its input into canonical form with ToCanonical or ParseText
 * and hands it through SetData to the data set's WriteValue; a getter may try a direct read of the
 * data set before it falls back to GetData. TCanon groups the field types by the form they share,
 * and the conversions branch on it. Subclasses override ValueText, FormatText and ParseText to
 * change the text side. An invalid QVariant means null. The rest creates fields by type and finds
 * definitions and fields by name.
 */
#include "platform/db/fields.h"

#include "platform/core/codepage.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/internal/datasetdata.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QTime>
#include <QUuid>

#include <cmath>
#include <limits>

// Indexed by TFieldType, so the entries must stand in the order of the enumeration; a new type
// needs its name at the same place here and in kTypeIdents.
const char* const FieldTypeNames[FieldTypeCount] = {
    "Unknown", "String", "SmallInt", "Integer", "Word", "Boolean", "Float", "Currency", "BCD",
    "Date", "Time", "DateTime", "Bytes", "VarBytes", "AutoInc", "Blob", "Memo", "Graphic",
    "FmtMemo", "ParadoxOle", "dBaseOle", "TypedBinary", "Cursor", "FixedChar", "WideString",
    "Largeint", "ADT", "Array", "Reference", "DataSet", "OraBlob", "OraClob", "Variant",
    "Interface", "IDispatch", "Guid", "TimeStamp", "FMTBcd", "FixedWideChar", "WideMemo",
    "OraTimeStamp", "OraInterval", "LongWord", "ShortInt", "Byte", "Extended", "Connection",
    "Params", "Stream", "TimeStampOffset", "Object", "Single"};

namespace {

// FieldTypeByIdent casts the found index back to TFieldType, so a misplaced entry would change the
// type that is read from an ident, not just the text shown.
const char* const kTypeIdents[FieldTypeCount] = {
    "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
    "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc",
    "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary",
    "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT", "ftArray", "ftReference",
    "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant", "ftInterface", "ftIDispatch", "ftGuid",
    "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar", "ftWideMemo", "ftOraTimeStamp",
    "ftOraInterval", "ftLongWord", "ftShortint", "ftByte", "ftExtended", "ftConnection",
    "ftParams", "ftStream", "ftTimeStampOffset", "ftObject", "ftSingle"};

// cCurr: Currency (BCD); cBcd: TBcd (FMT BCD).
enum TCanon { cText, cInt, cInt64, cFloat, cCurr, cBcd, cBool, cDate, cBytes };

// Picks the one form in which a type's values are kept. ftLongWord counts as 64-bit because an
// unsigned 32-bit value goes up to 4294967295, beyond int. Types with no case here, the GUID, memo
// and string types among them, are kept as text.
TCanon CanonOf(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftShortint: case ftByte:
        return cInt;
    case ftLargeint: case ftLongWord:
        return cInt64;
    case ftFloat: case ftCurrency: case ftExtended: case ftSingle:
        return cFloat;
    case ftBCD:
        return cCurr;
    case ftFMTBcd:
        return cBcd;
    case ftBoolean:
        return cBool;
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: case ftOraTimeStamp:
    case ftTimeStampOffset:
        return cDate;
    case ftBytes: case ftVarBytes: case ftBlob: case ftGraphic: case ftTypedBinary: case ftOraBlob:
    case ftParadoxOle: case ftDBaseOle: case ftStream:
        return cBytes;
    default:
        return cText;
    }
}

int TypeId(const QVariant& v) { return v.metaType().id(); }

[[noreturn]] void RangeError(const TField* f, double value, double lo, double hi)
{
    DatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                      .arg(FloatToStr(value), f ? f->DisplayName() : QString(), FloatToStr(lo),
                           FloatToStr(hi)));
}

// Takes the value as 64 bits so that the test comes before the narrowing: 70000 for an ftWord
// field raises the range error instead of wrapping to 4464. ftInteger and ftAutoInc keep the int
// limits set first.
QVariant CheckIntRange(TFieldType type, qint64 v, const TField* f)
{
    qint64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (type == ftSmallint) { lo = -32768; hi = 32767; }
    else if (type == ftWord) { lo = 0; hi = 65535; }
    else if (type == ftShortint) { lo = -128; hi = 127; }
    else if (type == ftByte) { lo = 0; hi = 255; }
    if (v < lo || v > hi)
        RangeError(f, double(v), double(lo), double(hi));
    return QVariant(int(v));
}

// nearbyint follows the current rounding mode, which is half to even unless changed: 2.5 gives 2
// and 3.5 gives 4.
double RoundHalfEven(double d) { return std::nearbyint(d); }

// ISO texts ("2024-01-31", "2024-01-31 12:30:00", "12:30:00") as a fallback
// for date fields set from text.
bool TryIsoDateTime(const QString& text, TDateTime& out)
{
    const QString s = text.trimmed();
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (dt.isValid()) {
        // Rebuilt from its date and time parts, so a zone suffix is dropped and the clock time
        // kept: 12:30:00Z stays 12:30.
        out = QDateTimeToDateTime(QDateTime(dt.date(), dt.time()));
        return true;
    }
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (d.isValid()) {
        out = QDateToDateTime(d);
        return true;
    }
    return false;
}

// QUuid turns unreadable text into the null id, so a null result is accepted just for blank text
// or for text that spells the null id. Braces and upper case give equal ids one text, which makes
// them compare equal.
QString NormalizeGuid(const QString& text)
{
    const QUuid u(text.trimmed());
    if (u.isNull() && !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("{00000000-0000-0000-0000-000000000000}"))
        DatabaseError(QStringLiteral("'%1' is not a valid GUID value").arg(text));
    return u.toString(QUuid::WithBraces).toUpper();
}

}  // namespace

QString FieldTypeIdent(TFieldType type)
{
    if (type < 0 || type >= FieldTypeCount)
        return QStringLiteral("ftUnknown");
    return QLatin1String(kTypeIdents[type]);
}

// Ignores case. For an unknown ident the type is set to ftUnknown as well, so the caller's
// variable has a defined value even when the result is false.
bool FieldTypeByIdent(const QString& ident, TFieldType& type)
{
    for (int i = 0; i < FieldTypeCount; ++i) {
        if (ident.compare(QLatin1String(kTypeIdents[i]), Qt::CaseInsensitive) == 0) {
            type = TFieldType(i);
            return true;
        }
    }
    type = ftUnknown;
    return false;
}

bool IsStringType(TFieldType t)
{
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftFixedWideChar || t == ftGuid;
}

bool IsTextType(TFieldType t)
{
    return IsStringType(t) || t == ftMemo || t == ftWideMemo || t == ftFmtMemo || t == ftOraClob;
}

bool IsIntegerType(TFieldType t)
{
    const TCanon c = CanonOf(t);
    return c == cInt || c == cInt64;
}

bool IsNumericType(TFieldType t)
{
    const TCanon c = CanonOf(t);
    return c == cInt || c == cInt64 || c == cFloat || c == cCurr || c == cBcd;
}

bool IsDateTimeType(TFieldType t) { return CanonOf(t) == cDate; }

// Not the same as the byte form of CanonOf: memo types hold text and count as blobs, while
// ftBytes, ftVarBytes and ftStream hold bytes and do not.
bool IsBlobType(TFieldType t)
{
    switch (t) {
    case ftBlob: case ftMemo: case ftGraphic: case ftFmtMemo: case ftParadoxOle: case ftDBaseOle:
    case ftTypedBinary: case ftOraBlob: case ftOraClob: case ftWideMemo:
        return true;
    default:
        return false;
    }
}

// Both paths throw, and callers count on it: they carry on after the call as if the error case
// were gone.
void DatabaseError(const QString& message, const QObject* component)
{
    if (component && !component->objectName().isEmpty())
        throw EDatabaseError(component->objectName() + QStringLiteral(": ") + message);
    throw EDatabaseError(message);
}

// ---------------------------------------------------------------- canonical values

namespace dbintern {

// FastDefaultText writes exactly these masks by hand, so a change to the masks here must be
// matched there.
bool DefaultDateTimeMasks()
{
    const TFormatSettings& fs = FormatSettings();
    static const QString kDate = QStringLiteral("yyyy.mm.dd.");
    static const QString kTime = QStringLiteral("hh:nn:ss");
    return fs.ShortDateFormat == kDate && fs.LongTimeFormat == kTime && fs.TimeSeparator == u':';
}

// Brings a value into the one form its type is stored in. The field serves the error texts and may
// be null. Null input gives null for every type; blank text gives null for numbers and dates
// instead of an error.
QVariant ToCanonical(TFieldType type, const QVariant& v, const TField* field)
{
    if (VarIsClear(v))
        return QVariant();
    const int t = TypeId(v);
    const TCanon c = CanonOf(type);
    const bool isText = t == QMetaType::QString || t == QMetaType::QChar || t == QMetaType::QByteArray;
    switch (c) {
    case cText:
        if (t == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        if (type == ftGuid)
            return NormalizeGuid(v.toString());
        if (t == QMetaType::QString)
            return v;
        // The same letters that SetAsBoolean writes; AsBoolean reads the T back as true.
        if (t == QMetaType::Bool)
            return QString(v.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
        return VarToStr(v);
    case cInt:
    case cInt64: {
        qint64 n = 0;
        if (isText) {
            const QString s = t == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            if (!TryStrToInt64(s.trimmed(), n))
                DatabaseError(QStringLiteral("'%1' is not a valid integer value for field '%2'")
                                  .arg(s, field ? field->DisplayName() : QString()));
        } else if (t == QMetaType::Bool) {
            n = v.toBool() ? 1 : 0;
        } else if (t == QMetaType::Double || t == QMetaType::Float) {
            const double d = v.toDouble();
            // Tested before the cast, because converting a double outside the range of qint64 is
            // undefined; the limit lies just under 2^63, about 9.22e18. The test also refuses NaN
            // and infinities.
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
                RangeError(field, d, -9.2e18, 9.2e18);
            n = qint64(RoundHalfEven(d));
        } else {
            n = VarToInt64(v);
        }
        if (c == cInt64)
            return QVariant(qlonglong(n));
        return CheckIntRange(type, n, field);
    }
    case cFloat: {
        if (isText) {
            const QString s = t == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            double d;
            if (!TryStrToFloat(s, d))
                DatabaseError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                  .arg(s, field ? field->DisplayName() : QString()));
            return d;
        }
        if (t == QMetaType::Bool)
            return v.toBool() ? 1.0 : 0.0;
        return VarToFloat(v);
    }
    case cCurr:
    case cBcd: {
        TBcd b;
        if (isText) {
            const QString s = t == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            // A TBcd can hold a value that is not finite, a Currency cannot, so such text is
            // refused for ftBCD even when TryStrToBcd has accepted it.
            if (!TryStrToBcd(s.trimmed(), b) || (c == cCurr && !b.IsFinite()))
                DatabaseError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                  .arg(s, field ? field->DisplayName() : QString()));
        } else if (t == QMetaType::Bool) {
            b = v.toBool() ? 1 : 0;
        } else if (c == cCurr) {
            // Floats as the RTL stores them into a Currency.
            return QVariant::fromValue(VarToCurr(v));
        } else {
            b = VarToBcd(v);
        }
        if (c == cCurr)
            return QVariant::fromValue(b.ToCurrency());
        return QVariant::fromValue(b);
    }
    case cBool:
        if (isText) {
            const QString s = t == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
            // Text of length zero is null here, but blanks go on to TryStrToBool, unlike in the
            // numeric cases, which trim first.
            if (s.isEmpty())
                return QVariant();
            bool b;
            if (!TryStrToBool(s, b))
                DatabaseError(QStringLiteral("'%1' is not a valid boolean value for field '%2'")
                                  .arg(s, field ? field->DisplayName() : QString()));
            return b;
        }
        if (t == QMetaType::Bool)
            return v;
        return VarToFloat(v) != 0.0;
    case cDate: {
        TDateTime d = 0;
        if (isText) {
            const QString s = t == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            // The form of the format settings is tried before the ISO one, so text that fits both
            // is read by the settings.
            if (!TryStrToDateTime(s, d) && !TryIsoDateTime(s, d))
                throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
        } else if (t == QMetaType::QDate) {
            d = QDateToDateTime(v.toDate());
        } else if (t == QMetaType::QTime) {
            d = QTimeToDateTime(v.toTime());
        } else if (t == QMetaType::QDateTime) {
            const QDateTime dt = v.toDateTime();
            // A TDateTime carries no zone, so a time in UTC or another zone is first brought to
            // local time.
            d = dt.timeSpec() == Qt::LocalTime ? QDateTimeToDateTime(dt) : QDateTimeToDateTime(dt.toLocalTime());
        } else {
            d = VarToFloat(v);
        }
        // 45322.5, noon of 2024-01-31, becomes 45322 in a date field and 0.5 in a time field, so
        // values of the same day compare equal.
        if (type == ftDate)
            d = DateOf(d);
        else if (type == ftTime)
            d = TimeOf(d);
        return d;
    }
    case cBytes:
        if (t == QMetaType::QByteArray)
            return v;
        // Strings are encoded in the ANSI code page to match ValueText, which decodes bytes with
        // DecodeAnsi; the remaining kinds of values become text in UTF-8.
        if (t == QMetaType::QString)
            return codepage::EncodeAnsi(v.toString());
        return VarToStr(v).toUtf8();
    }
    return QVariant();
}

// Null leaves as the variant Null(), no longer as an invalid QVariant. Dates and times become Qt's
// own types according to the field type; the other forms, Currency and TBcd included, go out as
// they are.
QVariant ToExternal(TFieldType type, const QVariant& canonical)
{
    if (!canonical.isValid())
        return Null();
    switch (CanonOf(type)) {
    case cDate: {
        const double d = canonical.toDouble();
        if (type == ftDate)
            return DateTimeToQDate(d);
        if (type == ftTime)
            return DateTimeToQTime(d);
        return DateTimeToQDateTime(d);
    }
    default:
        return canonical;
    }
}

namespace {
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
}

// Null sorts before other values and equals another null. Both arguments must already be canonical
// values of the given type, since they are read as that form without a check.
int CompareValues(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool an = !a.isValid(), bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (CanonOf(type)) {
    case cText: {
        const QString x = a.toString(), y = b.toString();
        if (caseInsensitive) {
            const int r = QString::localeAwareCompare(x.toCaseFolded(), y.toCaseFolded());
            return Sign(r);
        }
        const int r = QString::localeAwareCompare(x, y);
        // The locale may call two different strings equal; the plain comparison then decides, so a
        // case-sensitive result of 0 means identical text.
        return r != 0 ? Sign(r) : Sign(x.compare(y));
    }
    case cInt:
    case cInt64: {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case cBool:
        return int(a.toBool()) - int(b.toBool());
    case cCurr: {
        const Currency x = a.value<Currency>(), y = b.value<Currency>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case cBcd:
        return TBcd::Compare(a.value<TBcd>(), b.value<TBcd>());
    case cBytes: {
        const int r = a.toByteArray().compare(b.toByteArray());
        return Sign(r);
    }
    default:
        // Floats and dates are ordered exactly, without the tolerance of SameValue, so two values
        // may be the same there and still have an order here.
        return Sign(a.toDouble() - b.toDouble());
    }
}

// The flag partial applies to text alone and asks whether a begins with b, so the order of the
// arguments matters: Berlin matches Ber, but not the other way round. Two nulls are the same; null
// and a value are not.
bool SameValue(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive, bool partial)
{
    const bool an = !a.isValid(), bn = !b.isValid();
    if (an || bn)
        return an == bn;
    if (CanonOf(type) == cText) {
        const QString x = a.toString(), y = b.toString();
        // Compares characters, not by locale as CompareValues does, so texts that merely sort
        // alike are not taken as the same.
        const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return partial ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
    }
    if (CanonOf(type) == cFloat || CanonOf(type) == cDate) {
        const double x = a.toDouble(), y = b.toDouble();
        // The tolerance is relative: at 45322.5 days it is about 4.5e-8 days, or 4 milliseconds.
        // The plain equality comes first for infinities, whose difference is NaN and would fail
        // the second test.
        return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
    }
    return CompareValues(type, a, b, caseInsensitive) == 0;
}

// "ID; Name;" gives ID and Name: parts are trimmed and empty ones left out, so a trailing
// semicolon adds nothing.
QStringList SplitFieldNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'))) {
        const QString n = part.trimmed();
        if (!n.isEmpty())
            out << n;
    }
    return out;
}

int DefaultDisplayWidth(TFieldType type, int size)
{
    switch (CanonOf(type)) {
    case cText:
        // Memo types are kept as text, yet their size says nothing about a column, so they get a
        // fixed 10. A string type without a size gets 20.
        if (IsBlobType(type))
            return 10;
        return size > 0 ? size : 20;
    case cInt:
        return type == ftSmallint ? 6 : 10;
    case cInt64:
        return 15;
    case cFloat: case cCurr: case cBcd:
        return 10;
    case cBool:
        return 5;
    case cDate:
        return type == ftDate ? 10 : (type == ftTime ? 8 : 18);
    case cBytes:
        return 10;
    }
    return 10;
}

}  // namespace dbintern

using dbintern::CompareValues;
using dbintern::DefaultDisplayWidth;
using dbintern::SameValue;
using dbintern::SplitFieldNames;
using dbintern::ToCanonical;
using dbintern::ToExternal;

// ---------------------------------------------------------------- TField

TField::TField(QObject* owner) : TField(owner, ftUnknown) {}

TField::TField(QObject* owner, TFieldType type) : QObject(owner), FDataType(type) {}

// Takes itself off the data set, which would otherwise keep a dangling pointer.
TField::~TField()
{
    if (FDataSet)
        FDataSet->DetachField(this);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    // Both data sets are checked before anything changes, so an open one leaves the field where it
    // was.
    if (FDataSet)
        FDataSet->CheckInactive();
    if (dataSet)
        dataSet->CheckInactive();
    if (FDataSet)
        FDataSet->DetachField(this);
    FDataSet = nullptr;
    if (dataSet) {
        // A field that already has a parent keeps it; one without gets the data set, which then
        // deletes it as a QObject child.
        if (!parent())
            setParent(dataSet);
        // FDataSet is set after this returns: if AttachField throws, the field stays without a
        // data set.
        dataSet->AttachField(this);
        FDataSet = dataSet;
    }
}

// Allowed on a closed data set or without one, as are changes of kind, size and lookup data set.
void TField::SetFieldName(const QString& name)
{
    if (FDataSet && FDataSet->Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), FDataSet);
    FFieldName = name;
}

void TField::SetFieldKind(TFieldKind kind)
{
    if (FDataSet && FDataSet->Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), FDataSet);
    FFieldKind = kind;
}

// Switching off resets a calculated field alone; a lookup field keeps its kind. SetLookup mirrors
// this.
void TField::SetCalculated(bool value)
{
    if (value)
        SetFieldKind(fkCalculated);
    else if (FFieldKind == fkCalculated)
        SetFieldKind(fkData);
}

void TField::SetLookup(bool value)
{
    if (value)
        SetFieldKind(fkLookup);
    else if (FFieldKind == fkLookup)
        SetFieldKind(fkData);
}

int TField::Index() const
{
    return FDataSet ? FDataSet->Fields().IndexOf(this) : -1;
}

void TField::SetIndex(int index)
{
    if (FDataSet)
        FDataSet->MoveField(this, index);
}

void TField::SetSize(int size)
{
    if (FDataSet && FDataSet->Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), FDataSet);
    FSize = size;
}

// A stored width of 0 or less counts as not set, and the default for type and size is used.
int TField::DisplayWidth() const
{
    return FDisplayWidth > 0 ? FDisplayWidth : DefaultDisplayWidth(FDataType, FSize);
}

TDataSet* TField::LookupDataSet() const { return FLookupDataSet.data(); }

void TField::SetLookupDataSet(TDataSet* dataSet)
{
    if (FDataSet && FDataSet->Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), FDataSet);
    FLookupDataSet = dataSet;
}

// Calculated and lookup fields can be written during the calculation alone, whatever the data
// set's own CanModify says.
bool TField::CanModify() const
{
    if (FReadOnly || !FDataSet)
        return false;
    if (FFieldKind == fkCalculated || FFieldKind == fkLookup)
        return FDataSet->State() == dsCalcFields;
    return FDataSet->CanModify();
}

QVariant TField::GetData() const
{
    return FDataSet ? FDataSet->ReadValue(this) : QVariant();
}

// Hands out a pointer so that the getters need not copy a QVariant. True says that the field is a
// calculated one; the pointer may still be null then, and callers must test it. It leads into
// values the data set owns, so use it at once and do not keep it.
bool TField::CalcData(const QVariant*& value) const
{
    if (!FDataSet || FColumn >= 0 || FCalcSlot < 0)
        return false;
    value = FDataSet->d->CalcOf(this);
    return true;
}

// Expects the canonical form. WriteValue stores the value unconverted, so a setter that skipped
// ToCanonical or ParseText would leave a type in the buffer that the getters do not expect.
void TField::SetData(const QVariant& canonical)
{
    if (!FDataSet)
        DatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    FDataSet->WriteValue(this, canonical);
}

void TField::AccessError(const char* typeName) const
{
    DatabaseError(QStringLiteral("Cannot access field '%1' as type %2")
                      .arg(DisplayName(), QLatin1String(typeName)));
}

// Strings go through the virtual ParseText, so a subclass's own rules apply, such as the display
// values of a boolean field. Other values convert by type alone.
QVariant TField::FromVariant(const QVariant& v) const
{
    if (VarIsClear(v))
        return QVariant();
    const int t = TypeId(v);
    if (t == QMetaType::QString || t == QMetaType::QChar)
        return ParseText(v.toString());
    return ToCanonical(FDataType, v, this);
}

// Goes from the calculated value to ReadNull and then to GetData; a step is taken when the one
// before has no answer.
bool TField::IsNull() const
{
    if (const QVariant* c; CalcData(c))
        return !c || !c->isValid();
    bool null;
    if (FDataSet && FDataSet->d->ReadNull(this, null))
        return null;
    return !GetData().isValid();
}

void TField::Clear() { SetData(QVariant()); }

// Needs a valid canonical value: callers sort out null beforehand and return an empty string for
// it.
QString TField::ValueText(const QVariant& c) const
{
    switch (CanonOf(FDataType)) {
    case cText:
        return c.toString();
    case cInt:
    case cInt64:
        return QString::number(c.toLongLong());
    case cFloat:
        return FloatToStr(c.toDouble());
    case cCurr:
        return CurrToStr(c.value<Currency>());
    case cBcd:
        return BcdToStr(c.value<TBcd>());
    case cBool:
        return c.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case cDate:
        return DateTimeToStr(c.toDouble());
    case cBytes:
        return codepage::DecodeAnsi(c.toByteArray());
    }
    return c.toString();
}

QString TField::FormatText(const QVariant& c, bool) const { return ValueText(c); }

QVariant TField::ParseText(const QString& text) const
{
    // Text types keep an empty string as a value of its own, different from null. A GUID field
    // turns it into null, as ToCanonical does for numbers, dates and booleans.
    if (CanonOf(FDataType) == cText)
        return FDataType == ftGuid ? (text.isEmpty() ? QVariant() : QVariant(NormalizeGuid(text))) : QVariant(text);
    return ToCanonical(FDataType, QVariant(text), this);
}

// Null gives an empty string, so a text field's empty value cannot be told from null here; IsNull
// can do that.
QString TField::AsString() const
{
    if (const QVariant* c; CalcData(c))
        return c && c->isValid() ? ValueText(*c) : QString();
    QString s;
    if (FDataSet && FDataSet->d->ReadText(this, s))
        return s;
    const QVariant c = GetData();
    return c.isValid() ? ValueText(c) : QString();
}

void TField::SetAsString(const QString& value) { SetData(ParseText(value)); }

int TField::AsInteger() const
{
    double x;
    // A double holds each int exactly, so reading through ReadFloat loses nothing. A result
    // outside int goes on to the general path below.
    if (CanonOf(FDataType) == cInt && FDataSet && FDataSet->d->ReadFloat(this, x) && x >= std::numeric_limits<int>::min()
        && x <= std::numeric_limits<int>::max())
        return int(x);
    const QVariant c = GetData();
    if (!c.isValid())
        return 0;
    switch (CanonOf(FDataType)) {
    case cInt:
        return c.toInt();
    case cInt64: {
        const qint64 n = c.toLongLong();
        // Raised instead of cut: 4294967297 would otherwise come back as 1.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            RangeError(this, double(n), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return int(n);
    }
    case cFloat: {
        const double d = RoundHalfEven(c.toDouble());
        // Written as a negated range so that NaN, for which both comparisons are false, ends in
        // the error too.
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            RangeError(this, d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return int(d);
    }
    case cCurr:
    case cBcd: {
        const qint64 n = VarToInt64(c);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            RangeError(this, double(n), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return int(n);
    }
    case cBool:
        return c.toBool() ? 1 : 0;
    case cText:
        return StrToInt(c.toString().trimmed());
    default:
        AccessError("Integer");
    }
}

void TField::SetAsInteger(int value) { SetData(ToCanonical(FDataType, QVariant(value), this)); }

// Null reads as 0, as in the other numeric getters; a caller that has to tell the two apart asks
// IsNull.
qint64 TField::AsLargeInt() const
{
    qint64 n;
    if ((CanonOf(FDataType) == cInt || CanonOf(FDataType) == cInt64) && FDataSet && FDataSet->d->ReadInt64(this, n))
        return n;
    const QVariant c = GetData();
    if (!c.isValid())
        return 0;
    switch (CanonOf(FDataType)) {
    case cInt:
    case cInt64:
        return c.toLongLong();
    case cFloat: {
        const double d = RoundHalfEven(c.toDouble());
        // Negated for the sake of NaN, as in AsInteger. The limit keeps the cast to qint64
        // defined.
        if (!(std::fabs(d) < 9.2e18))
            RangeError(this, d, -9.2e18, 9.2e18);
        return qint64(d);
    }
    case cCurr:
    case cBcd:
        return VarToInt64(c);
    case cBool:
        return c.toBool() ? 1 : 0;
    case cText:
        return StrToInt64(c.toString().trimmed());
    default:
        AccessError("Largeint");
    }
}

void TField::SetAsLargeInt(qint64 value) { SetData(ToCanonical(FDataType, QVariant(qlonglong(value)), this)); }

double TField::AsFloat() const
{
    // Reads the double in place for a calculated field, without a copy or a conversion. The cast
    // is valid only after the metaType test; a value of another type goes on to the paths below.
    if (const QVariant* p; (CanonOf(FDataType) == cFloat || CanonOf(FDataType) == cDate) && CalcData(p)
                           && (!p || !p->isValid() || p->metaType() == QMetaType::fromType<double>()))
        return p && p->isValid() ? *static_cast<const double*>(p->constData()) : 0.0;
    double x;
    if (FDataSet && FDataSet->d->ReadFloat(this, x))
        return x;
    const QVariant c = GetData();
    if (!c.isValid())
        return 0.0;
    switch (CanonOf(FDataType)) {
    case cInt:
    case cInt64:
        return double(c.toLongLong());
    case cFloat:
    case cDate:
        return c.toDouble();
    case cCurr:
    case cBcd:
        return VarToFloat(c);
    case cText:
        return StrToFloat(c.toString());
    default:
        AccessError("Float");
    }
}

void TField::SetAsFloat(double value)
{
    // a double is its own canonical form in a floating field
    SetData(CanonOf(FDataType) == cFloat ? QVariant(value) : ToCanonical(FDataType, QVariant(value), this));
}

// Booleans and bytes raise the access error; the other forms, dates included, are left to
// VarToCurr.
Currency TField::AsCurrency() const
{
    const QVariant c = GetData();
    if (!c.isValid())
        return Currency();
    switch (CanonOf(FDataType)) {
    case cText:
        return StrToCurr(c.toString().trimmed());
    case cBool:
    case cBytes:
        AccessError("Currency");
    default:
        return VarToCurr(c);
    }
}

void TField::SetAsCurrency(Currency value) { SetData(ToCanonical(FDataType, QVariant::fromValue(value), this)); }

TBcd TField::AsBCD() const
{
    const QVariant c = GetData();
    if (!c.isValid())
        return TBcd();
    switch (CanonOf(FDataType)) {
    case cText:
        return StrToBcd(c.toString().trimmed());
    case cBool:
    case cBytes:
        AccessError("BCD");
    default:
        return VarToBcd(c);
    }
}

void TField::SetAsBCD(const TBcd& value) { SetData(ToCanonical(FDataType, QVariant::fromValue(value), this)); }

bool TField::AsBoolean() const
{
    bool b;
    if (CanonOf(FDataType) == cBool && FDataSet && FDataSet->d->ReadBool(this, b))
        return b;
    const QVariant c = GetData();
    if (!c.isValid())
        return false;
    switch (CanonOf(FDataType)) {
    case cBool:
        return c.toBool();
    case cInt:
    case cInt64:
        return c.toLongLong() != 0;
    case cFloat:
        return c.toDouble() != 0.0;
    case cCurr:
    case cBcd:
        return VarToBool(c);
    // The first character decides: T, t, Y or y means true, so Yes is true while 1 and on are
    // false.
    case cText: {
        const QString s = c.toString();
        return !s.isEmpty() && QStringLiteral("TtYy").contains(s.at(0));
    }
    default:
        AccessError("Boolean");
    }
}

// Text fields get T or F, which AsBoolean reads back; numeric fields get 1 or 0. Date and byte
// fields refuse a boolean.
void TField::SetAsBoolean(bool value)
{
    switch (CanonOf(FDataType)) {
    case cText:
        SetData(QString(value ? QStringLiteral("T") : QStringLiteral("F")));
        break;
    case cInt:
    case cInt64:
    case cFloat:
    case cCurr:
    case cBcd:
    case cBool:
        SetData(ToCanonical(FDataType, QVariant(value), this));
        break;
    default:
        AccessError("Boolean");
    }
}

// Null gives 0.0, which is also the real date 1899-12-30, so ask IsNull where the difference
// counts. Numeric fields are read as a count of days.
TDateTime TField::AsDateTime() const
{
    double days;
    if (CanonOf(FDataType) == cDate && FDataSet && FDataSet->d->ReadDays(this, days))
        return days;
    const QVariant c = GetData();
    if (!c.isValid())
        return 0.0;
    switch (CanonOf(FDataType)) {
    case cDate:
    case cFloat:
        return c.toDouble();
    case cCurr:
    case cBcd:
        return VarToFloat(c);
    case cInt:
    case cInt64:
        return double(c.toLongLong());
    case cText: {
        TDateTime d;
        const QString s = c.toString();
        if (TryStrToDateTime(s, d) || TryIsoDateTime(s, d))
            return d;
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
    }
    default:
        AccessError("DateTime");
    }
}

void TField::SetAsDateTime(TDateTime value)
{
    switch (CanonOf(FDataType)) {
    case cText:
        SetData(FDataType == ftGuid ? QVariant() : QVariant(DateTimeToStr(value)));
        break;
    case cDate:
    case cFloat:
    case cCurr:
    case cBcd:
    case cInt:
    case cInt64:
        SetData(ToCanonical(FDataType, QVariant(value), this));
        break;
    default:
        AccessError("DateTime");
    }
}

QVariant TField::AsVariant() const { return ToExternal(FDataType, GetData()); }

void TField::SetAsVariant(const QVariant& value) { SetData(FromVariant(value)); }

// A byte field gives its raw bytes, other fields their AsString text in UTF-8. SetAsBytes expects
// the same split on the way in.
QByteArray TField::AsBytes() const
{
    const QVariant c = GetData();
    if (!c.isValid())
        return QByteArray();
    if (CanonOf(FDataType) == cBytes)
        return c.toByteArray();
    return AsString().toUtf8();
}

void TField::SetAsBytes(const QByteArray& value)
{
    if (CanonOf(FDataType) == cBytes)
        SetData(value);
    else
        SetData(ParseText(QString::fromUtf8(value)));
}

QVariant TField::OldValue() const
{
    return FDataSet ? ToExternal(FDataType, FDataSet->ReadOldValue(this)) : Null();
}

QString TField::Text() const
{
    QString text;
    // The handler replaces the formatting completely and is called for null too. False tells it
    // that the text is for editing; DisplayText passes true.
    if (OnGetText) {
        OnGetText(const_cast<TField*>(this), text, false);
        return text;
    }
    const QVariant c = GetData();
    return c.isValid() ? FormatText(c, false) : QString();
}

// With a handler the field itself is not written here; setting the value is then up to the
// handler.
void TField::SetText(const QString& text)
{
    if (OnSetText)
        OnSetText(this, text);
    else
        SetAsString(text);
}

QString TField::DisplayText() const
{
    QString text;
    if (OnGetText) {
        OnGetText(const_cast<TField*>(this), text, true);
        return text;
    }
    const QVariant c = GetData();
    return c.isValid() ? FormatText(c, true) : QString();
}

// Converts by the pair of canonical forms. A source that is missing or null clears this field.
void TField::Assign(const TField* source)
{
    if (!source || source->IsNull()) {
        Clear();
        return;
    }
    const TCanon sc = CanonOf(source->DataType()), dc = CanonOf(FDataType);
    // Bytes go across untouched. A date goes to a date or a fractional number as days, because its
    // external form would be a QDate, QTime or QDateTime and not a number; to text it goes as the
    // source's own AsString. The remaining pairs convert through the external value.
    if (sc == cBytes && dc == cBytes)
        SetAsBytes(source->AsBytes());
    else if (sc == cDate && (dc == cDate || dc == cFloat || dc == cCurr || dc == cBcd))
        SetAsDateTime(source->AsDateTime());
    else if (sc == cDate && dc == cText)
        SetAsString(source->AsString());
    else
        SetData(ToCanonical(FDataType, ToExternal(source->DataType(), source->GetData()), this));
}

// ---------------------------------------------------------------- subclasses

TStringField::TStringField(QObject* owner) : TField(owner, ftString) { SetSize(20); }

void TStringField::SetFixedChar(bool value)
{
    // Switches between fixed and variable length, while a wide type stays wide.
    const bool wide = DataType() == ftWideString || DataType() == ftFixedWideChar;
    SetDataType(value ? (wide ? ftFixedWideChar : ftFixedChar) : (wide ? ftWideString : ftString));
}

TWideStringField::TWideStringField(QObject* owner) : TStringField(owner, ftWideString) { SetSize(20); }

TGuidField::TGuidField(QObject* owner) : TStringField(owner, ftGuid) { SetSize(38); }

QVariant TGuidField::ParseText(const QString& text) const
{
    // Tested first because NormalizeGuid would answer empty text with the text of the null id, not
    // with null.
    if (text.isEmpty())
        return QVariant();
    return NormalizeGuid(text);
}

QString TNumericField::ValueText(const QVariant& c) const
{
    // an int converts to a long long through the meta-type table: read it as it is
    return c.typeId() == QMetaType::Int ? QString::number(c.value<int>()) : QString::number(c.toLongLong());
}

QString TNumericField::PlainText(const QVariant& c, bool) const { return ValueText(c); }

QString TNumericField::FormatText(const QVariant& c, bool displayText) const
{
    // Editing uses FEditFormat and falls back to FDisplayFormat when that is empty; display does
    // not look at FEditFormat.
    const QString& fmt = (displayText || FEditFormat.isEmpty()) ? FDisplayFormat : FEditFormat;
    if (fmt.isEmpty())
        return PlainText(c, displayText);
    // Currency and BCD values are formatted in their own type, since a double could change their
    // last digits.
    switch (CanonOf(DataType())) {
    case cCurr:
        return FormatCurr(fmt, c.value<Currency>());
    case cBcd:
        return FormatBcd(fmt, c.value<TBcd>());
    default:
        return FormatFloat(fmt, c.toDouble());
    }
}

QVariant TNumericField::ParseText(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return QVariant();
    return ToCanonical(DataType(), QVariant(text), this);
}

TIntegerField::TIntegerField(QObject* owner) : TNumericField(owner, ftInteger) {}
TSmallintField::TSmallintField(QObject* owner) : TIntegerField(owner, ftSmallint) {}
TWordField::TWordField(QObject* owner) : TIntegerField(owner, ftWord) {}
TAutoIncField::TAutoIncField(QObject* owner) : TIntegerField(owner, ftAutoInc) {}
TLargeintField::TLargeintField(QObject* owner) : TNumericField(owner, ftLargeint) {}
TFloatField::TFloatField(QObject* owner) : TNumericField(owner, ftFloat) {}

QString TFloatField::ValueText(const QVariant& c) const
{
    // a double is read as it is, not through the meta-type table
    return FloatToStr(c.metaType() == QMetaType::fromType<double>() ? *static_cast<const double*>(c.constData())
                                                                     : c.toDouble());
}

// For editing, a currency value is written in the fixed form, without a currency sign, so that the
// text can be parsed again. Otherwise FPrecision limits the digits, which ValueText, and so
// AsString, does not do.
QString TFloatField::PlainText(const QVariant& c, bool displayText) const
{
    const double v = c.toDouble();
    if (FCurrency)
        return FloatToStrF(v, displayText ? TFloatFormat::ffCurrency : TFloatFormat::ffFixed, FPrecision,
                           FormatSettings().CurrencyDecimals);
    return FloatToStrF(v, TFloatFormat::ffGeneral, FPrecision, 0);
}

TCurrencyField::TCurrencyField(QObject* owner) : TFloatField(owner, ftCurrency) { SetCurrency(true); }

TBCDField::TBCDField(QObject* owner) : TNumericField(owner, ftBCD) { SetSize(4); FPrecision = 18; }

// Goes back to the base version: the one in TNumericField reads the value as an integer and would
// drop the decimals.
QString TBCDField::ValueText(const QVariant& c) const { return TField::ValueText(c); }

QString TBCDField::PlainText(const QVariant& c, bool displayText) const
{
    // Every digit of the exact value: Precision does not cut a value the
    // server or the store holds wider than declared (a sum over numeric).
    const TBcd v = VarToBcd(c);
    if (FCurrency)
        return BcdToStrF(v, displayText ? TFloatFormat::ffCurrency : TFloatFormat::ffFixed, 1 << 20,
                         FormatSettings().CurrencyDecimals);
    return BcdToStr(v);
}

TFMTBCDField::TFMTBCDField(QObject* owner) : TBCDField(owner, ftFMTBcd) { SetSize(8); SetPrecision(15); }

TBooleanField::TBooleanField(QObject* owner) : TField(owner, ftBoolean)
{
    // An empty argument loads the defaults, so the four cached texts are filled before the first
    // read.
    SetDisplayValues(QString());
}

// "Ja;Nein" gives the texts Ja and Nein and the letters J and N. Without a semicolon the whole
// string is the true text and the false text is empty.
void TBooleanField::SetDisplayValues(const QString& values)
{
    FDisplayValues = values;
    if (values.isEmpty()) {
        FTrueText = QStringLiteral("True");
        FFalseText = QStringLiteral("False");
        FTrueChar = QStringLiteral("T");
        FFalseChar = QStringLiteral("F");
        return;
    }
    const int p = values.indexOf(QLatin1Char(';'));
    if (p < 0) {
        FTrueText = values;
        FFalseText.clear();
    } else {
        FTrueText = values.left(p);
        FFalseText = values.mid(p + 1);
    }
    FTrueChar = FTrueText.left(1);
    FFalseChar = FFalseText.left(1);
}

// AsString gives the first letter, while FormatText, used by Text and DisplayText, gives the whole
// word.
QString TBooleanField::ValueText(const QVariant& c) const
{
    return c.toBool() ? FTrueChar : FFalseChar;
}

QString TBooleanField::FormatText(const QVariant& c, bool) const
{
    return c.toBool() ? FTrueText : FFalseText;
}

QVariant TBooleanField::ParseText(const QString& text) const
{
    const int n = int(text.length());
    if (n == 0)
        return QVariant();
    // Compares the input with as many characters of the false text: with "Ja;Nein" both n and Ne
    // mean false. The false text is tried first, so input that begins both texts counts as false.
    if (!FFalseText.isEmpty() && text.compare(FFalseText.left(n), Qt::CaseInsensitive) == 0)
        return false;
    if (!FTrueText.isEmpty() && text.compare(FTrueText.left(n), Qt::CaseInsensitive) == 0)
        return true;
    bool b;
    if (TryStrToBool(text, b))
        return b;
    DatabaseError(QStringLiteral("'%1' is not a valid boolean value for field '%2'").arg(text, DisplayName()));
}

TDateTimeField::TDateTimeField(QObject* owner) : TField(owner, ftDateTime) {}

// Passes false so that AsString ignores FDisplayFormat and follows the format settings.
QString TDateTimeField::ValueText(const QVariant& c) const { return FormatText(c, false); }

namespace {

// Writes v with leading zeros, last digit first, and moves p past it: 7 with two digits gives 07.
// The value must not be negative, digits that do not fit are dropped, and the buffer must have
// room.
void Put(QChar*& p, int v, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = QChar(u'0' + v % 10);
        v /= 10;
    }
    p += digits;
}

// The default masks written directly: grids show every cell through here.
// Only when the settings hold exactly these masks; anything else goes to
// FormatDateTime.
bool FastDefaultText(TFieldType type, double value, QString& out)
{
    const TFormatSettings& fs = FormatSettings();
    static const QString kDate = QStringLiteral("yyyy.mm.dd.");
    // A date field depends on the date mask alone; for the others the time mask and separator must
    // match too.
    if (type == ftDate ? fs.ShortDateFormat != kDate : !dbintern::DefaultDateTimeMasks())
        return false;
    // A rough filter before the casts, with NaN and infinities sent to FormatDateTime. The lower
    // bound -693593 gives z = 306 below and comes out as 0001-01-01; the year test further down
    // settles what is left.
    if (type == ftTime || !std::isfinite(value) || value < -693593.0 || value > 2958466.0)
        return false;
    // Rounded to the millisecond; for negative values the fraction counts
    // forwards from midnight of the day (-1.25 = 1899-12-29 06:00).
    const double whole = std::trunc(value);
    qint64 days = qint64(whole);
    qint64 msOfDay = std::llround(std::fabs(value - whole) * 86400000.0);
    // Rounding can reach the full day: 23:59:59.9996 gives 86400000 and becomes midnight of the
    // next day, not hour 24.
    if (msOfDay >= 86400000) {
        msOfDay -= 86400000;
        ++days;
    }
    // Days since 1899-12-30 to a civil date (proleptic Gregorian).
    const qint64 z = days + 693899;   // days since 0000-03-01
    // An era is the 400-year cycle of 146097 days. For the value 45322, z is 739221, which gives
    // era 5 and day 8736 within it.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // Takes the leap days out before dividing by 365: one for four years, less one a century, the
    // last day of the cycle apart. Day 8736 gives 8731 / 365 = 23, and doy becomes 8736 - 8400 =
    // 336.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years begin on 1 March here, which puts the leap day at their end. mp counts months from
    // March, so doy 336 gives mp 10, which is January, and d = 336 - 306 + 1 = 31.
    const qint64 mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int mo = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the following calendar year: 23 + 2000 + 1 makes 2024, so the
    // example ends as 2024-01-31.
    const int y = int(yoe + era * 400 + (mo <= 2 ? 1 : 0));
    if (y < 1 || y > 9999)
        return false;
    const int h = int(msOfDay / 3600000), mi = int(msOfDay / 60000 % 60), sec = int(msOfDay / 1000 % 60),
              ms = int(msOfDay % 1000);
    // At midnight the time is left out. Milliseconds count here although they are not written, so
    // half a second past midnight still shows 00:00:00.
    const bool withTime = type != ftDate && (h != 0 || mi != 0 || sec != 0 || ms != 0);
    // The date with its three dots has 11 characters, and a blank with hh:nn:ss adds 9. The size
    // must match what is written through p below.
    out.resize(withTime ? 20 : 11);
    QChar* p = out.data();
    Put(p, y, 4);
    *p++ = u'.';
    Put(p, mo, 2);
    *p++ = u'.';
    Put(p, d, 2);
    *p++ = u'.';
    if (withTime) {
        *p++ = u' ';
        Put(p, h, 2);
        *p++ = u':';
        Put(p, mi, 2);
        *p++ = u':';
        Put(p, sec, 2);
    }
    return true;
}

}  // namespace

QString TDateTimeField::FormatText(const QVariant& c, bool displayText) const
{
    if (!(displayText && !FDisplayFormat.isEmpty())) {
        QString fast;
        if (FastDefaultText(DataType(), c.toDouble(), fast))
            return fast;
    }
    // Stays empty for the types that hold date and time together, unless a display format is set,
    // and leaves the form to FormatDateTime.
    QString f;
    if (displayText && !FDisplayFormat.isEmpty())
        f = FDisplayFormat;
    else if (DataType() == ftDate)
        f = FormatSettings().ShortDateFormat;
    else if (DataType() == ftTime)
        f = FormatSettings().LongTimeFormat;
    return FormatDateTime(f, c.toDouble());
}

QVariant TDateTimeField::ParseText(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return QVariant();
    TDateTime d = 0;
    bool ok = false;
    // The parser for the field's own type goes first; ISO text is the fallback for all three.
    if (DataType() == ftDate)
        ok = TryStrToDate(text, d);
    else if (DataType() == ftTime)
        ok = TryStrToTime(text, d);
    else
        ok = TryStrToDateTime(text, d);
    if (!ok && !TryIsoDateTime(text, d)) {
        if (DataType() == ftDate)
            throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
        if (DataType() == ftTime)
            throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    }
    // ToCanonical cuts off the part the type does not keep: an ISO text with a time, entered in a
    // date field, is stored as the whole day.
    return ToCanonical(DataType(), QVariant(d), this);
}

TDateField::TDateField(QObject* owner) : TDateTimeField(owner, ftDate) {}
TTimeField::TTimeField(QObject* owner) : TDateTimeField(owner, ftTime) {}
TSQLTimeStampField::TSQLTimeStampField(QObject* owner) : TDateTimeField(owner, ftTimeStamp) {}

TBlobField::TBlobField(QObject* owner) : TField(owner, ftBlob) {}

QString TBlobField::ValueText(const QVariant& c) const { return codepage::DecodeAnsi(c.toByteArray()); }

QVariant TBlobField::ParseText(const QString& text) const { return codepage::EncodeAnsi(text); }

// Counts bytes, not characters: the text of a memo is measured in UTF-8, the form in which
// SaveToStream writes it, so é counts 2.
qint64 TBlobField::BlobSize() const
{
    const QVariant c = GetData();
    if (!c.isValid())
        return 0;
    return c.metaType().id() == QMetaType::QByteArray ? c.toByteArray().size() : c.toString().toUtf8().size();
}

// Reads from the device's current position to its end. A device with nothing left sets an empty
// value, not null; a null pointer changes nothing.
void TBlobField::LoadFromStream(QIODevice* device)
{
    if (!device)
        return;
    const QByteArray bytes = device->readAll();
    if (CanonOf(DataType()) == cBytes)
        SetData(bytes);
    else
        SetData(QString::fromUtf8(bytes));
}

void TBlobField::SaveToStream(QIODevice* device) const
{
    if (!device)
        return;
    const QByteArray bytes = AsBytes();
    // A short count and the -1 of a failed write both differ from the size and raise the error.
    if (device->write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write the value of field '%1': %2")
                              .arg(DisplayName(), device->errorString()));
}

// The file is opened before the field is touched, so a file that cannot be opened leaves the value
// as it was.
void TBlobField::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\": %2").arg(fileName, f.errorString()));
    LoadFromStream(&f);
}

void TBlobField::SaveToFile(const QString& fileName) const
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2").arg(fileName, f.errorString()));
    SaveToStream(&f);
}

TMemoField::TMemoField(QObject* owner) : TBlobField(owner, ftMemo) {}

// Memo values are canonical strings, so the ANSI conversion of TBlobField must not be applied to
// them; ParseText is overridden for the same reason.
QString TMemoField::ValueText(const QVariant& c) const { return c.toString(); }

QVariant TMemoField::ParseText(const QString& text) const { return text; }

TWideMemoField::TWideMemoField(QObject* owner) : TMemoField(owner, ftWideMemo) {}

TGraphicField::TGraphicField(QObject* owner) : TBlobField(owner, ftGraphic) {}

// ---------------------------------------------------------------- classes by type

TFieldClass DefaultFieldClass(TFieldType type)
{
    // Types share a class where its range covers them: a smallint takes in -128 to 127 and 0 to
    // 255, a 64-bit integer takes in an unsigned 32-bit one. Types without a case get a wide
    // string field, in line with the text default of CanonOf.
    switch (type) {
    case ftString: case ftFixedChar:
        return &TStringField::Create;
    case ftWideString: case ftFixedWideChar:
        return &TWideStringField::Create;
    case ftGuid:
        return &TGuidField::Create;
    case ftSmallint: case ftShortint: case ftByte:
        return &TSmallintField::Create;
    case ftInteger:
        return &TIntegerField::Create;
    case ftWord:
        return &TWordField::Create;
    case ftAutoInc:
        return &TAutoIncField::Create;
    case ftLargeint: case ftLongWord:
        return &TLargeintField::Create;
    case ftFloat: case ftExtended: case ftSingle:
        return &TFloatField::Create;
    case ftCurrency:
        return &TCurrencyField::Create;
    case ftBCD:
        return &TBCDField::Create;
    case ftFMTBcd:
        return &TFMTBCDField::Create;
    case ftBoolean:
        return &TBooleanField::Create;
    case ftDate:
        return &TDateField::Create;
    case ftTime:
        return &TTimeField::Create;
    case ftDateTime:
        return &TDateTimeField::Create;
    case ftTimeStamp: case ftOraTimeStamp: case ftTimeStampOffset:
        return &TSQLTimeStampField::Create;
    case ftBlob: case ftBytes: case ftVarBytes: case ftTypedBinary: case ftOraBlob:
    case ftParadoxOle: case ftDBaseOle: case ftStream:
        return &TBlobField::Create;
    case ftGraphic:
        return &TGraphicField::Create;
    case ftMemo: case ftFmtMemo: case ftOraClob:
        return &TMemoField::Create;
    case ftWideMemo:
        return &TWideMemoField::Create;
    default:
        return &TWideStringField::Create;
    }
}

TField* CreateFieldOfType(TFieldType type, QObject* owner)
{
    TField* f = DefaultFieldClass(type)(owner);
    // The string classes start out with variable length, so the fixed types need this switch after
    // creation.
    if (type == ftFixedChar || type == ftFixedWideChar) {
        if (auto* sf = dynamic_cast<TStringField*>(f))
            sf->SetFixedChar(true);
    }
    return f;
}

// Builds a field from the definition without attaching it to a data set; the caller does that.
TField* TFieldDef::CreateField(QObject* owner) const
{
    TField* f = CreateFieldOfType(DataType, owner);
    f->SetFieldName(Name);
    // The size is passed on where it is a length; other classes keep what their constructor set.
    // The 38 of a GUID are 32 hex digits, 4 hyphens and 2 braces.
    if (IsStringType(DataType) || IsBlobType(DataType) || DataType == ftBytes || DataType == ftVarBytes)
        f->SetSize(DataType == ftGuid ? 38 : Size);
    if (auto* b = dynamic_cast<TBCDField*>(f)) {
        b->SetSize(Size);
        // Without a precision in the definition the constructor's value stays: 18, or 15 for
        // TFMTBCDField.
        if (Precision > 0)
            b->SetPrecision(Precision);
    }
    f->SetRequired(Required);
    f->SetReadOnly(ReadOnly);
    return f;
}

// ---------------------------------------------------------------- TFieldDefs

void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    if (name.trimmed().isEmpty())
        DatabaseError(QStringLiteral("Field name missing"));
    // Duplicates are found without regard to case. The check runs before AddFieldDef, so a refused
    // name leaves the list unchanged.
    if (IndexOf(name) >= 0)
        DatabaseError(QStringLiteral("Duplicate field name '%1'").arg(name), FDataSet);
    TFieldDef& d = AddFieldDef();
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    d.Required = required;
}

// Numbers the definitions from 1: the first has FieldNo 1 and index 0. The name is not checked
// here as it is in Add.
TFieldDef& TFieldDefs::AddFieldDef()
{
    FItems.emplace_back();
    FItems.back().FieldNo = int(FItems.size());
    return FItems.back();
}

// Gives the first match, ignoring case, or -1. The length test spares most entries the full
// comparison, as in TFields::FindField.
int TFieldDefs::IndexOf(const QString& name) const
{
    const qsizetype n = name.size();
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.size() == n && FItems[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &FItems[size_t(i)];
}

// Does nothing while the data set is open, so its definitions do not change under the open fields.
void TFieldDefs::Update()
{
    if (FDataSet && !FDataSet->Active())
        FDataSet->InternalInitFieldDefs();
}

// ---------------------------------------------------------------- TFields

TField* TFields::operator[](int index) const
{
    if (index < 0 || index >= int(FList.size()))
        DatabaseError(QStringLiteral("Field index out of range"), FOwner);
    return FList[size_t(index)];
}

TField* TFields::FindField(const QString& name) const
{
    // Names of other lengths never match: the case-blind comparison folds
    // one character into one. Wide rows are searched by name often.
    const qsizetype n = name.size();
    for (TField* f : FList)
        if (f->FieldName().size() == n && f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

// For names that must exist: raises an error where FindField returns null, so the result needs no
// test.
TField* TFields::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f)
        DatabaseError(QStringLiteral("Field '%1' not found").arg(name), FOwner);
    return f;
}

// Compares pointers, not names, and gives -1 for a field that is not in this list.
int TFields::IndexOf(const TField* field) const
{
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i] == field)
            return int(i);
    return -1;
}

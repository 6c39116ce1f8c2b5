/*
 * Keeps statement parameters, each a value with a field type and a mark that it was bound, and the
 * list that owns them. The typed setters replace type, value and mark together through Set, while
 * SetValue derives a type only if none is known yet and AssignFieldValue takes it from a field. An
 * invalid stored value means null, which the typed getters read as zero, empty or false. Dates may
 * be held as plain doubles, and Value turns them into their outward form by the parameter's type.
 */
#include "platform/db/params.h"

#include "platform/core/fmtbcd.h"
#include "platform/core/variants.h"
#include "platform/db/internal/dbintern.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

using dbintern::ToCanonical;
using dbintern::ToExternal;

namespace dbintern {

TFieldType FieldTypeOfVariant(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool: return ftBoolean;
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Char:
        return ftInteger;
    // Unsigned 32-bit values go to the large type because those above 2147483647 do not fit a
    // signed int.
    case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long:
    case QMetaType::ULong:
        return ftLargeint;
    case QMetaType::Double: case QMetaType::Float: return ftFloat;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QTime: return ftTime;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::QByteArray: return ftBlob;
    case QMetaType::QString: case QMetaType::QChar: return ftString;
    case QMetaType::QUuid: return ftGuid;
    // Currency and TBcd are registered with Qt's type system at run time, so they have no constant
    // id for a case label.
    default:
        if (v.metaType() == QMetaType::fromType<Currency>())
            return ftBCD;
        if (v.metaType() == QMetaType::fromType<TBcd>())
            return ftFMTBcd;
        return ftUnknown;
    }
}

}  // namespace dbintern

TParam::TParam(const QString& name, TFieldType type, TParamType paramType)
    : FName(name), FDataType(type), FParamType(paramType)
{
}

// Tests validity, so a stored empty string is a value and not null.
bool TParam::IsNull() const { return !FValue.isValid(); }

// The type is kept, and a null set on purpose still counts as bound.
void TParam::Clear()
{
    FValue = QVariant();
    FBound = true;
}

void TParam::Set(TFieldType type, const QVariant& v)
{
    FDataType = type;
    FValue = v;
    FBound = true;
}

QVariant TParam::Value() const
{
    if (!FValue.isValid())
        return Null();
    // The type check keeps an ordinary float, also held as a double, from being turned into a
    // date.
    if (IsDateTimeType(FDataType) && FValue.metaType().id() == QMetaType::Double)
        return ToExternal(FDataType, FValue);
    return FValue;
}

void TParam::SetValue(const QVariant& value)
{
    if (VarIsClear(value)) {
        Clear();
        return;
    }
    // A known type is not replaced and the value is not converted to it: an ftInteger parameter
    // given the text "7" keeps its type and stores the string. The type derived from a first value
    // likewise stays for later ones.
    if (FDataType == ftUnknown)
        FDataType = dbintern::FieldTypeOfVariant(value);
    FValue = value;
    FBound = true;
}

QString TParam::AsString() const { return FValue.isValid() ? VarToStr(Value()) : QString(); }
void TParam::SetAsString(const QString& value) { Set(ftString, value); }
void TParam::SetAsMemo(const QString& value) { Set(ftMemo, value); }
int TParam::AsInteger() const { return FValue.isValid() ? VarToInt(Value()) : 0; }
void TParam::SetAsInteger(int value) { Set(ftInteger, value); }
void TParam::SetAsSmallInt(int value) { Set(ftSmallint, value); }
qint64 TParam::AsLargeInt() const { return FValue.isValid() ? VarToInt64(Value()) : 0; }
void TParam::SetAsLargeInt(qint64 value) { Set(ftLargeint, qlonglong(value)); }
double TParam::AsFloat() const { return FValue.isValid() ? VarToFloat(Value()) : 0.0; }
void TParam::SetAsFloat(double value) { Set(ftFloat, value); }
Currency TParam::AsCurrency() const { return FValue.isValid() ? VarToCurr(Value()) : Currency(); }
void TParam::SetAsCurrency(Currency value) { Set(ftCurrency, QVariant::fromValue(value)); }
// Holds a Currency just as SetAsCurrency does; the two differ in the type recorded.
void TParam::SetAsBCD(Currency value) { Set(ftBCD, QVariant::fromValue(value)); }
TBcd TParam::AsFMTBCD() const { return FValue.isValid() ? VarToBcd(Value()) : TBcd(); }
void TParam::SetAsFMTBCD(const TBcd& value) { Set(ftFMTBcd, QVariant::fromValue(value)); }
bool TParam::AsBoolean() const { return FValue.isValid() && VarToBool(Value()); }
void TParam::SetAsBoolean(bool value) { Set(ftBoolean, value); }

TDateTime TParam::AsDateTime() const
{
    if (!FValue.isValid())
        return 0.0;
    // A double already is the date number, so it is returned without the detour through Value's
    // outward form.
    if (FValue.metaType().id() == QMetaType::Double)
        return FValue.toDouble();
    return VarToDateTime(FValue);
}

void TParam::SetAsDateTime(TDateTime value) { Set(ftDateTime, value); }
void TParam::SetAsDate(TDateTime value) { Set(ftDate, DateOf(value)); }
void TParam::SetAsTime(TDateTime value) { Set(ftTime, TimeOf(value)); }

QByteArray TParam::AsBytes() const
{
    if (!FValue.isValid())
        return QByteArray();
    if (FValue.metaType().id() == QMetaType::QByteArray)
        return FValue.toByteArray();
    // Other kinds of value yield the UTF-8 bytes of their text.
    return AsString().toUtf8();
}

void TParam::SetAsBytes(const QByteArray& value) { Set(ftBlob, value); }

void TParam::AssignField(const TField* field)
{
    if (!field)
        return;
    AssignFieldValue(field, field->AsVariant());
}

// The value comes separately from the field, which supplies the type and the conversion;
// AssignField passes the field's current value. Without a field the parameter stays as it was,
// including its bound mark.
void TParam::AssignFieldValue(const TField* field, const QVariant& value)
{
    if (!field)
        return;
    TFieldType t = field->DataType();
    // These integer kinds are bound as plain integers, and the conversion below uses the replaced
    // type too.
    if (t == ftAutoInc || t == ftWord || t == ftShortint || t == ftByte)
        t = ftInteger;
    FDataType = t;
    FBound = true;
    // The type has been set by now, so even a null carries the field's type.
    if (VarIsClear(value)) {
        FValue = QVariant();
        return;
    }
    FValue = ToCanonical(t, value, field);
}

// ---------------------------------------------------------------- TParams

TParams::TParams(const TParams& other) { *this = other; }

TParams& TParams::operator=(const TParams& other)
{
    // Without this check, clearing the list would destroy the very parameters to be copied.
    if (this == &other)
        return *this;
    FItems.clear();
    // Each parameter is copied into a new object, so the lists share nothing and pointers into the
    // old list become invalid.
    for (const auto& p : other.FItems)
        FItems.push_back(std::make_unique<TParam>(*p));
    return *this;
}

TParam* TParams::Items(int index) const
{
    if (index < 0 || index >= Count())
        DatabaseError(QStringLiteral("Parameter index out of range"));
    return FItems[size_t(index)].get();
}

// Case is ignored and the first match wins. CreateParam does not look for an existing name, so a
// later duplicate is reached by index.
TParam* TParams::FindParam(const QString& name) const
{
    for (const auto& p : FItems)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const
{
    TParam* p = FindParam(name);
    if (!p)
        DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return p;
}

// The list owns the parameter. The returned pointer survives further additions, since growing the
// list moves the owning pointers and not the objects.
TParam* TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType)
{
    FItems.push_back(std::make_unique<TParam>(name, type, paramType));
    return FItems.back().get();
}

// Matches by name, not by place, and copies the whole parameter, its type included. Parameters
// without a counterpart keep what they had, and extra ones in the other list are ignored.
void TParams::AssignValues(const TParams& other)
{
    for (const auto& p : FItems) {
        const TParam* o = other.FindParam(p->Name());
        if (o)
            *p = *o;
    }
}

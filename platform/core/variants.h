#pragma once
// Variants of the RTL kind on QVariant.
//   Unassigned (Empty) = an invalid QVariant().
//   Null               = a QVariant holding std::nullptr_t (see Null()).
// The two are distinct: VarIsEmpty(Null()) is false, VarIsNull(QVariant()) is false.

#include <QVariant>
#include <QVariantList>

class QString;
class Currency;
class TBcd;

using Variant = QVariant;

QVariant Null();
QVariant Unassigned();
bool VarIsNull(const QVariant& v);
bool VarIsEmpty(const QVariant& v);
// Null or Empty.
bool VarIsClear(const QVariant& v);
bool VarIsStr(const QVariant& v);       // QString, QChar, QByteArray (UTF-8 text)
bool VarIsNumeric(const QVariant& v);   // integer, float, Currency and TBcd kinds (not bool)
bool VarIsOrdinal(const QVariant& v);   // integer kinds and bool
bool VarIsFloat(const QVariant& v);
// Currency or TBcd: numbers held exactly.
bool VarIsExact(const QVariant& v);
bool VarIsBool(const QVariant& v);
bool VarIsDateTime(const QVariant& v);  // QDate, QTime or QDateTime

// Variant arrays: a QVariantList with a low bound (0 unless created otherwise).
struct TVarArray {
    int LowBound = 0;
    QVariantList Items;
    int HighBound() const { return LowBound + int(Items.size()) - 1; }
    bool operator==(const TVarArray&) const = default;
};
QVariant VarArrayOf(const QVariantList& items, int lowBound = 0);
bool VarIsArray(const QVariant& v);
// A plain QVariantList or QStringList counts too (low bound 0). The array
// routines raise EConvertError "Variant is not an array" for anything else.
TVarArray VarToArray(const QVariant& v);
int VarArrayLowBound(const QVariant& v);
int VarArrayHighBound(const QVariant& v);

// Conversions follow the RTL: Null and Empty convert to "" for text; for
// numbers, booleans and dates Null raises EConvertError
// ("Could not convert variant of type (Null) into type (Integer)", with
// Int64, Double, Boolean or Date as the target) while Empty converts to 0 /
// false. Text converts to numbers and dates with the program's format
// settings; text that does not convert raises the same error naming (String).
// Floats convert to integers rounded half to even (the RTL's Round); true is
// -1 as a number. VarToStr gives booleans as "True"/"False", floats as
// FloatToStr, QDate/QTime/QDateTime as DateToStr/TimeToStr/DateTimeToStr.
QString VarToStr(const QVariant& v);
QString VarToStrDef(const QVariant& v, const QString& def);   // def for Null only
int VarToInt(const QVariant& v);
qint64 VarToInt64(const QVariant& v);
double VarToFloat(const QVariant& v);
bool VarToBool(const QVariant& v);
double VarToDateTime(const QVariant& v);   // TDateTime
// Exact conversions: integers, Currency, TBcd and text exactly, floats by
// their shortest text (0.1 is 0.1), rounded to four decimals ties to even
// for Currency. Currency and TBcd convert to floats as the nearest double,
// to integers rounded ties to even, to text as CurrToStr / BcdToStr.
// The errors name (Currency) and (FMTBcd); a value out of the Currency
// range raises EOverflow.
Currency VarToCurr(const QVariant& v);
TBcd VarToBcd(const QVariant& v);
QString VarTypeName(const QVariant& v);    // "Empty", "Null", "Integer", "String", ...

// Compare two variants the way the RTL's = operator does for simple types
// (numbers by value, exactly when one of them is Currency or TBcd, text exactly, Null equal only to Null, Empty only to
// Empty, arrays item by item; text against a number or date is converted,
// and is not the same when it does not convert).
bool VarSameValue(const QVariant& a, const QVariant& b);

Q_DECLARE_METATYPE(TVarArray)

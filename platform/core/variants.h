#pragma once
// Variants of the RTL kind on QVariant.
//   Unassigned (Empty) = an invalid QVariant().
//   Null               = a QVariant holding std::nullptr_t (see Null()).
// The two are distinct: VarIsEmpty(Null()) is false, VarIsNull(QVariant()) is false.

#include <QVariant>
#include <QVariantList>

class QString;

using Variant = QVariant;

QVariant Null();
QVariant Unassigned();
bool VarIsNull(const QVariant& v);
bool VarIsEmpty(const QVariant& v);
// Null or Empty.
bool VarIsClear(const QVariant& v);
bool VarIsStr(const QVariant& v);
bool VarIsNumeric(const QVariant& v);   // integer or float kinds
bool VarIsOrdinal(const QVariant& v);   // integer kinds and bool
bool VarIsFloat(const QVariant& v);
bool VarIsBool(const QVariant& v);
bool VarIsDateTime(const QVariant& v);  // QDate, QTime or QDateTime

// Variant arrays: a QVariantList with a low bound (0 unless created otherwise).
struct TVarArray {
    int LowBound = 0;
    QVariantList Items;
    int HighBound() const { return LowBound + int(Items.size()) - 1; }
};
QVariant VarArrayOf(const QVariantList& items, int lowBound = 0);
bool VarIsArray(const QVariant& v);
TVarArray VarToArray(const QVariant& v);   // a plain QVariantList counts too (low bound 0)
int VarArrayLowBound(const QVariant& v);
int VarArrayHighBound(const QVariant& v);

// Conversions follow the RTL: Null and Empty convert to "" for text, raise
// EConvertError ("Could not convert variant of type (Null) into type (...)")
// for numbers. Text converts to numbers with the program's format settings.
QString VarToStr(const QVariant& v);
QString VarToStrDef(const QVariant& v, const QString& def);
int VarToInt(const QVariant& v);
qint64 VarToInt64(const QVariant& v);
double VarToFloat(const QVariant& v);
bool VarToBool(const QVariant& v);
double VarToDateTime(const QVariant& v);   // TDateTime
QString VarTypeName(const QVariant& v);    // "Empty", "Null", "Integer", "String", ...

// Compare two variants the way the RTL's = operator does for simple types
// (numbers by value, text exactly, Null equal only to Null).
bool VarSameValue(const QVariant& a, const QVariant& b);

Q_DECLARE_METATYPE(TVarArray)

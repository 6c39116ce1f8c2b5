#pragma once
// Parameters of queries and statements (TParam, TParams). A parameter keeps
// its name, its data type and its value; the query binds it to the server
// as a parameter of the statement, never as SQL text.

#include "platform/db/fields.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
public:
    explicit TParam(const QString& name = QString(), TFieldType type = ftUnknown,
                    TParamType paramType = ptInput);

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType type) { FParamType = type; }
    bool IsNull() const;
    // The parameter was given a value (null included).
    bool Bound() const { return FBound; }
    void SetBound(bool value) { FBound = value; }
    // Null, keeping the data type.
    void Clear();

    // Value in its natural kind (dates as QDate / QTime / QDateTime, Null()
    // for null). Setting a value of a parameter of unknown type takes the
    // type of the value.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    // Typed setters also set the data type.
    QString AsString() const;
    void SetAsString(const QString& value);
    void SetAsMemo(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    void SetAsSmallInt(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    // Exact amounts: AsCurrency / AsBCD as Currency (types ftCurrency and
    // ftBCD), AsFMTBCD as a TBcd (ftFMTBcd); bound as exact decimal text.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    Currency AsBCD() const { return AsCurrency(); }
    void SetAsBCD(Currency value);
    TBcd AsFMTBCD() const;
    void SetAsFMTBCD(const TBcd& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    void SetAsDate(TDateTime value);
    void SetAsTime(TDateTime value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);
    void SetAsBlob(const QByteArray& value) { SetAsBytes(value); }

    // Value and type of a field (null stays null).
    void AssignField(const TField* field);
    void AssignFieldValue(const TField* field, const QVariant& value);

    // For binders: the stored value as set (a day number for date types).
    const QVariant& RawValue() const { return FValue; }

private:
    void Set(TFieldType type, const QVariant& v);

    QString FName;
    TFieldType FDataType;
    TParamType FParamType;
    QVariant FValue;   // invalid = null
    bool FBound = false;
};

class TParams {
public:
    TParams() = default;
    TParams(const TParams& other);
    TParams& operator=(const TParams& other);

    int Count() const { return int(FItems.size()); }
    TParam* operator[](int index) const { return Items(index); }
    TParam* Items(int index) const;
    // Case-insensitive. FindParam gives nullptr, ParamByName raises
    // "Parameter 'x' not found".
    TParam* FindParam(const QString& name) const;
    TParam* ParamByName(const QString& name) const;
    TParam* CreateParam(TFieldType type, const QString& name, TParamType paramType = ptInput);
    void Clear() { FItems.clear(); }
    // Copies the values and types of the parameters of the same name.
    void AssignValues(const TParams& other);

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};

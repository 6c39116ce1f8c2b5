#pragma once
// One-dimensional array parameters sent in the server's binary form, so that
// a statement taking thousands of values spends no time formatting and
// parsing them as text. Bound like any other value: c->ExecSQL(sql, {PgIntArray(v)}).

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

#include <vector>

struct TPgBinaryArray {
    unsigned ArrayType = 0;   // the array's type oid (int4[], int8[], float8[], bool[], text[])
    QByteArray Data;          // the array in the binary wire format
};

// integer[]; an element whose Null entry is true is sent as NULL.
QVariant PgIntArray(const std::vector<int>& Values, const std::vector<bool>* Null = nullptr);
// bigint[]; an element whose Null entry is true is sent as NULL.
QVariant PgBigIntArray(const std::vector<qint64>& Values, const std::vector<bool>* Null = nullptr);
// double precision[]; an element whose Null entry is true is sent as NULL.
QVariant PgFloatArray(const std::vector<double>& Values, const std::vector<bool>* Null = nullptr);
// boolean[]
QVariant PgBoolArray(const std::vector<bool>& Values);
// numeric[] of Unscaled[i] / 10^Scale (Scale 0 to 16), exactly; an element
// whose Null entry is true is sent as NULL.
QVariant PgNumericArray(const std::vector<qint64>& Unscaled, int Scale, const std::vector<bool>* Null = nullptr);
// text[] of UTF-8 texts; an element whose Null entry is true is sent as NULL.
QVariant PgTextArray(const std::vector<QByteArray>& Values, const std::vector<bool>* Null = nullptr);

Q_DECLARE_METATYPE(TPgBinaryArray)

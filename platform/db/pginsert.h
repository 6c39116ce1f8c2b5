#pragma once
// Inserting rows from named fields.

#include <QString>
#include <QVariant>

#include <vector>

class TPgConnection;

// One column of a row to insert: a value bound as a parameter, or the value
// of a column of another row found by its key in the same statement.
struct TPgColumnValue {
    QString Name;
    QVariant Value;
    QString LookupTable, LookupColumn, LookupKey;

    TPgColumnValue(QString AName, QVariant AValue) : Name(std::move(AName)), Value(std::move(AValue)) {}
    // (select LookupColumn from LookupTable where LookupKey = KeyValue)
    static TPgColumnValue Lookup(const QString& AName, const QString& ATable, const QString& AColumn,
                                 const QString& AKey, const QVariant& AKeyValue);
};
using TPgRowValues = std::vector<TPgColumnValue>;

// insert into Table (names) values (...) returning Returning: identifiers
// quoted, every value a parameter; columns not given take their defaults.
// Returns the new row's Returning column.
QVariant PgInsertRow(TPgConnection* Connection, const QString& Table, const TPgRowValues& Values,
                     const QString& Returning = QStringLiteral("kod"));

// Whether two values bind to the same parameter: the same type and value (a
// double to its bits); types whose binding this does not know never count
// as the same.
bool PgSameBoundValue(const QVariant& A, const QVariant& B);

// insert into Table (names) values (...), (...): rows of the same columns in
// the same order (a lookup in the same place), in as few statements as the
// server's limit of parameters allows. Returns the number of rows written.
int PgInsertRows(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows);
// The one statement PgInsertRows would send for Rows, to be run as part of
// another (a returning clause may follow it); false when the rows take more
// than one statement, or there are none.
bool PgInsertRowsStatement(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows,
                           QString& Sql, QVariantList& Params);

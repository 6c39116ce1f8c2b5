#pragma once
// Inserting rows from named fields.

#include <QByteArray>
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

// Rows given column by column, each column one array of its values sent in
// the server's binary form: one "insert ... select ... from unnest(...)" for
// any number of rows, with no value formatted per row where its kind has a
// binary form. The rows go in in their order.
class TPgColumnRows {
public:
    explicit TPgColumnRows(size_t Rows) : FRows(Rows) {}
    size_t Rows() const { return FRows; }

    // One value in every row, bound as it would be on its own.
    void Same(const QString& Name, const QVariant& Value);
    // An element whose Null entry is true is NULL.
    void Ints(const QString& Name, const std::vector<int>& Values, const std::vector<bool>* Null = nullptr);
    void BigInts(const QString& Name, const std::vector<qint64>& Values, const std::vector<bool>* Null = nullptr);
    void Bools(const QString& Name, const std::vector<bool>& Values);
    void Floats(const QString& Name, const std::vector<double>& Values, const std::vector<bool>* Null = nullptr);
    // UTF-8 texts, taken by the column as a text is (character types).
    void Texts(const QString& Name, const std::vector<QByteArray>& Values, const std::vector<bool>* Null = nullptr);
    // Texts read as the SQL type Type (numeric, date, timestamp).
    void TextsAs(const QString& Name, const QString& Type, const std::vector<QByteArray>& Values,
                 const std::vector<bool>* Null = nullptr);
    // Values of one kind bound each as it would be on its own (a null is
    // NULL); raises when they bind with different types.
    void Values(const QString& Name, const std::vector<QVariant>& Values);
    // A constant SQL expression of the program (now(), a default), taken in
    // every row as the server computes it.
    void Expression(const QString& Name, const QString& Sql);

    // The one statement and its parameters; false when there are no rows or
    // no columns.
    bool Statement(const QString& Table, QString& Sql, QVariantList& Params) const;
    // Runs the insert; returns the number of rows written.
    int Insert(TPgConnection* Connection, const QString& Table) const;

private:
    struct TColumn {
        QString Name;
        QVariant Param;
        QString Type;      // the type the value is read as ("" for none)
        bool Same = false;
        QString Expression;  // an SQL expression in place of a value
    };
    void Add(const QString& Name, QVariant Param, QString Type, bool Same);
    size_t FRows;
    std::vector<TColumn> FColumns;
};

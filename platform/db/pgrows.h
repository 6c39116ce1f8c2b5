#pragma once
// The rows of one result as the server sent them, for a hot path that reads
// a large result once, front to back, without a data set.

#include <QByteArrayView>
#include <QString>

#include <memory>

class TPgQuery;

// Cells are decoded as the fields of an opened query decode them; a null
// reads as 0 / false.
class TPgRows {
public:
    TPgRows();
    ~TPgRows();
    TPgRows(TPgRows&&) noexcept;
    TPgRows& operator=(TPgRows&&) noexcept;

    int RowCount() const;
    int ColumnCount() const;
    // The column of that name (regardless of case); raises when there is none.
    int Column(const QString& name) const;
    bool IsNull(int row, int col) const;
    int AsInteger(int row, int col) const;
    qint64 AsInt64(int row, int col) const;
    double AsFloat(int row, int col) const;
    bool AsBoolean(int row, int col) const;
    // A date, time or timestamp as days from 1899-12-30.
    double AsDateTime(int row, int col) const;
    // The value as the server sent it (empty when null), valid while the rows are.
    QByteArrayView Text(int row, int col) const;

    struct TData;

private:
    friend TPgRows PgReadRows(TPgQuery& query);
    std::unique_ptr<TData> F;
};

// Runs the query's text with its parameters as Open sends them (its
// BeforeExecute and AfterExecute run) and hands the rows over whole; the
// query is left closed. A query with a master source is refused.
TPgRows PgReadRows(TPgQuery& query);

#include "platform/db/pginsert.h"

#include "platform/db/internal/pgintern.h"
#include "platform/db/pgconnection.h"

#include <QStringList>

#include <algorithm>

namespace {

// The server takes at most 65535 parameters in one statement.
constexpr int cMaxParams = 30000;

QString ColumnNames(const TPgRowValues& Values)
{
    QStringList names;
    for (const TPgColumnValue& v : Values)
        names << TPgConnection::QuoteIdent(v.Name);
    return names.join(QLatin1Char(','));
}

// "(...)" of one row, its values appended to Params.
QString RowPlaces(const TPgRowValues& Values, QVariantList& Params)
{
    QStringList places;
    for (const TPgColumnValue& v : Values) {
        Params << v.Value;
        const QString place = QLatin1Char('$') + QString::number(Params.size());
        if (v.LookupTable.isEmpty())
            places << place;
        else
            places << QStringLiteral("(select ") + TPgConnection::QuoteIdent(v.LookupColumn) + QStringLiteral(" from ")
                          + pgintern::QuoteQualified(v.LookupTable) + QStringLiteral(" where ")
                          + TPgConnection::QuoteIdent(v.LookupKey) + QStringLiteral(" = ") + place + QLatin1Char(')');
    }
    return QLatin1Char('(') + places.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool SameShape(const TPgRowValues& A, const TPgRowValues& B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TPgColumnValue& a, const TPgColumnValue& b) {
        return a.Name == b.Name && a.LookupTable == b.LookupTable && a.LookupColumn == b.LookupColumn
               && a.LookupKey == b.LookupKey;
    });
}

}  // namespace

TPgColumnValue TPgColumnValue::Lookup(const QString& AName, const QString& ATable, const QString& AColumn,
                                      const QString& AKey, const QVariant& AKeyValue)
{
    TPgColumnValue v(AName, AKeyValue);
    v.LookupTable = ATable;
    v.LookupColumn = AColumn;
    v.LookupKey = AKey;
    return v;
}

QVariant PgInsertRow(TPgConnection* Connection, const QString& Table, const TPgRowValues& Values,
                     const QString& Returning)
{
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    QVariantList params;
    const QString columns = Values.empty() ? QStringLiteral(" default values")
                                           : QStringLiteral(" (") + ColumnNames(Values) + QStringLiteral(") values ")
                                                 + RowPlaces(Values, params);
    const QString sql = QStringLiteral("insert into ") + pgintern::QuoteQualified(Table) + columns
                        + QStringLiteral(" returning ") + TPgConnection::QuoteIdent(Returning);
    return Connection->QueryValue(sql, params);
}

int PgInsertRows(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows)
{
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    if (Rows.empty())
        return 0;
    const TPgRowValues& first = Rows.front();
    if (first.empty())
        DatabaseError(QStringLiteral("No columns for the insert into ") + Table);
    for (const TPgRowValues& r : Rows)
        if (!SameShape(first, r))
            DatabaseError(QStringLiteral("The rows of an insert into ") + Table
                          + QStringLiteral(" differ in their columns"));
    const QString head = QStringLiteral("insert into ") + pgintern::QuoteQualified(Table) + QStringLiteral(" (")
                         + ColumnNames(first) + QStringLiteral(") values ");
    const size_t perStatement = size_t(std::max(1, cMaxParams / int(first.size())));
    int written = 0;
    for (size_t from = 0; from < Rows.size(); from += perStatement) {
        const size_t to = std::min(Rows.size(), from + perStatement);
        QVariantList params;
        QStringList rows;
        for (size_t i = from; i < to; ++i)
            rows << RowPlaces(Rows[i], params);
        written += Connection->ExecSQL(head + rows.join(QLatin1Char(',')), params);
    }
    return written;
}

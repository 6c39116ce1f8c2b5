#include "platform/db/pginsert.h"

#include "platform/db/internal/pgintern.h"
#include "platform/db/pgconnection.h"

#include <QStringList>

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
    QStringList names, places;
    QVariantList params;
    for (const TPgColumnValue& v : Values) {
        names << TPgConnection::QuoteIdent(v.Name);
        params << v.Value;
        const QString place = QLatin1Char('$') + QString::number(params.size());
        if (v.LookupTable.isEmpty())
            places << place;
        else
            places << QStringLiteral("(select ") + TPgConnection::QuoteIdent(v.LookupColumn) + QStringLiteral(" from ")
                          + pgintern::QuoteQualified(v.LookupTable) + QStringLiteral(" where ")
                          + TPgConnection::QuoteIdent(v.LookupKey) + QStringLiteral(" = ") + place + QLatin1Char(')');
    }
    const QString table = pgintern::QuoteQualified(Table);
    const QString key = TPgConnection::QuoteIdent(Returning);
    const QString columns = names.isEmpty() ? QStringLiteral(" default values")
                                            : QStringLiteral(" (") + names.join(QLatin1Char(',')) + QStringLiteral(") values (")
                                                  + places.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString sql = QStringLiteral("insert into ") + table + columns + QStringLiteral(" returning ") + key;
    return Connection->QueryValue(sql, params);
}

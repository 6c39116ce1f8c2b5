/*
 * Builds the editable query of a master table and the data source set on it, both created under
 * the given Owner; Forras is meant for the query that Tabla returned.
 */
#include "costing/editor/torzsracs.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"

namespace TorzsRacs {

TTervixQuery* Tabla(QObject* Owner, const QString& Sql, const QString& Tabla, const QString& Kulcs,
                    const QString& Nev)
{
    TTervixQuery* q = CreateTervixQuery(Owner, Sql, true, Kulcs);
    q->setObjectName(Nev);
    q->SetUpdatingTable(Tabla);
    q->SetDefaultValues(true);
    return q;
}

TDataSource* Forras(QObject* Owner, TTervixQuery* Query, const QString& Nev)
{
    auto* d = new TDataSource(Owner);
    d->setObjectName(Nev);
    d->SetDataSet(Query);
    return d;
}

}  // namespace TorzsRacs

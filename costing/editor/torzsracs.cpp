#include "costing/editor/torzsracs.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"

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

TcxGridDBColumn* Oszlop(TcxGridDBTableView* View, const QString& Mezo, const QString& Felirat, bool Szerkesztheto)
{
    TcxGridDBColumn* c = View->CreateColumn();
    c->SetName(QStringLiteral("col") + Mezo);
    c->SetFieldName(Mezo);
    c->SetCaption(Felirat);
    c->Options.Editing = Szerkesztheto;
    return c;
}

}  // namespace TorzsRacs

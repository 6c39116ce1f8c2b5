#pragma once
// What the costing masters' windows share: the editable query of a master
// table with its data source.

#include <QString>

class QObject;
class TDataSource;
class TTervixQuery;

namespace TorzsRacs {

// An editable query posting to Tabla by Kulcs, with the columns' defaults
// on new rows; named Nev.
TTervixQuery* Tabla(QObject* Owner, const QString& Sql, const QString& Tabla, const QString& Kulcs,
                    const QString& Nev);
// A data source named Nev on the query.
TDataSource* Forras(QObject* Owner, TTervixQuery* Query, const QString& Nev);

}  // namespace TorzsRacs

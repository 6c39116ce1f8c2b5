#pragma once
// Helpers of the high-bay sources: bound reads and statements on the
// program's connection.

#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace magasraktarbelso {

using TParamok = std::initializer_list<std::pair<const char*, QVariant>>;

// A query with its named parameters bound, not yet open.
inline std::unique_ptr<TTervixQuery> Keszit(const QString& Sql, TParamok Params)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (const auto& [n, v] : Params)
        q->ParamByName(QString::fromLatin1(n))->SetValue(v);
    return q;
}

inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, TParamok Params = {})
{
    auto q = Keszit(Sql, Params);
    q->Open();
    return q;
}

// The first column of the first row as an integer; 0 when there is no row.
inline int EgeszErtek(const QString& Sql, TParamok Params = {})
{
    auto q = Nyit(Sql, Params);
    return q->Eof() ? 0 : q->Fields()[0]->AsInteger();
}

// A statement with named parameters; the rows it changed.
inline int Vegrehajt(const QString& Sql, TParamok Params = {})
{
    auto q = Keszit(Sql, Params);
    q->ExecSQL();
    return q->RowsAffected();
}

}  // namespace magasraktarbelso

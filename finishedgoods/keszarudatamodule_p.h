#pragma once
// Helpers of the finished-goods data layer's sources: bound reads and
// statements on the program's connection.

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/exceptions.h"
#include "stock/engine/tervixkeszlethibak.h"
#include "platform/editors/editors.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>
#include "platform/core/utf8.h"

class QObject;
class TcxStyle;

namespace keszarubelso {

using TParamok = std::initializer_list<std::pair<const char*, QVariant>>;

inline TPgConnection* Kapcsolat() { return GlobalPgConnection; }

// An open read-only query, the first value of one, and a statement, with
// their named parameters bound.
using TervixRovid::Ertek;
using TervixRovid::Nyit;
using TervixRovid::Vegrehajt;

// The same, binding only the parameters that the text names.
inline int VegrehajtNevesitett(const QString& Sql, TParamok Params)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (const auto& [n, v] : Params)
        if (TParam* p = q->Params().FindParam(QString::fromLatin1(n)))
            p->SetValue(v);
    q->ExecSQL();
    return q->RowsAffected();
}

// A booking inside the caller's transaction: a clash with another
// workstation that the server broke (deadlock, serialization failure) is
// raised in the program's words; the caller's rollback undoes the rest.
template <class F>
auto Konyveles(TPgTransaction& aTr, F&& aMuvelet)
{
    TPgTransaction t(aTr, TPgNesting::Join);
    try {
        auto r = aMuvelet();
        t.Commit();
        return r;
    } catch (const EPgError& e) {
        if (TervixKeszletHibak::Utkozes(e))
            throw Exception(TervixKeszletHibak::Uzenet(e));
        throw;
    }
}

// A booking by the name other code calls, in a transaction of its own;
// inside an open one it is refused: a caller that holds a transaction calls
// the routine with it.
template <class F>
auto SajatTranzakcioban(F&& aMuvelet)
{
    TPgTransaction tr(Kapcsolat());
    auto r = aMuvelet(tr);
    tr.Commit();
    return r;
}

// A grid style of the skin's style of that name (Alap without a skin),
// owned by Tulaj.
TcxStyle* SkinStilus(QObject* Tulaj, const char* Nev, const QColor& Alap);

// Required editors: an empty one pink, a filled one yellow, recoloured on
// every change of its field.
void KotelezoSzinek(QObject* Tulaj, std::initializer_list<std::pair<TcxCustomEdit*, TField*>> Kotelezok);

}  // namespace keszarubelso

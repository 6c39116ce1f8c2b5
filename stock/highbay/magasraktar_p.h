#pragma once
// Helpers of the high-bay sources: bound reads and statements on the
// program's connection.

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <initializer_list>
#include <type_traits>
#include <memory>
#include <utility>

namespace magasraktarbelso {

// The logged-on user's code, as the audit columns take it.
inline int AktUser()
{
    return TervixCommonTools::AktUserKod;
}

// A query with its named parameters bound, not yet open and opened; a
// statement.
using TervixRovid::Keszit;
using TervixRovid::Nyit;
using TervixRovid::Vegrehajt;

// The first column of the first row as an integer; 0 when there is no row.
inline int EgeszErtek(const QString& Sql, const QVariantMap& Params = {})
{
    auto q = Nyit(Sql, Params);
    return q->Eof() ? 0 : q->Fields()[0]->AsInteger();
}

// The captions of a list's fields, and the fields it hides.
inline void MezoCimkek(TDataSet* aLista, std::initializer_list<std::pair<const char*, const char*>> aCimkek,
                       std::initializer_list<const char*> aRejtett)
{
    for (const auto& [m, c] : aCimkek)
        if (TField* f = aLista->FindField(QString::fromLatin1(m)))
            f->SetDisplayLabel(QString::fromUtf8(c));
    for (const char* m : aRejtett)
        if (TField* f = aLista->FindField(QString::fromLatin1(m)))
            f->SetVisible(false);
}

// aMunka, given the transaction when it takes one.
template <class F>
auto Munka(F& aMunka, TPgTransaction& aTr)
{
    if constexpr (std::is_invocable_v<F&, TPgTransaction&>)
        return aMunka(aTr);
    else
        return aMunka();
}

// Runs aMunka in a transaction of its own on the program's connection (the
// windows' actions; inside an open one it is refused). A failure is logged
// as "aNev: message", rolled back (the rollback's own text logged after
// aVissza) and raised again.
template <class F>
auto Tranzakcioban(const QString& aNev, F aMunka, const QString& aVissza = QStringLiteral(" Rollback: "))
{
    TPgTransaction tr(GlobalPgConnection);
    try {
        auto r = Munka(aMunka, tr);
        tr.Commit();
        return r;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozFmt(QStringLiteral("%s: %s"), {aNev, QString::fromUtf8(e.what())}, true);
        QString szoveg;
        try {
            tr.Rollback();
        } catch (const std::exception& r) {
            szoveg = QString::fromUtf8(r.what());
        }
        TervixNaplo::NaplozFmt(aVissza + QStringLiteral("%s"), {szoveg}, true);
        throw;
    }
}

// The same inside the caller's transaction, joined: a failure is logged as
// "aNev: message" and raised; the caller rolls back.
template <class F>
auto Tranzakcioban(TPgTransaction& aTr, const QString& aNev, F aMunka)
{
    TPgTransaction tr(aTr, TPgNesting::Join);
    try {
        auto r = Munka(aMunka, tr);
        tr.Commit();
        return r;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozFmt(QStringLiteral("%s: %s"), {aNev, QString::fromUtf8(e.what())}, true);
        throw;
    }
}

}  // namespace magasraktarbelso

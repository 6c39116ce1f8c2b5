/*
 * Keeps a version's sentences both as bemunka rows and as text in munka.memo1. Each function that
 * writes does so in one transaction and reaches Commit only after its last statement, so an early
 * return or an exception commits nothing. The rest read a group's cost types or work on plain
 * values.
 */
#include "editions/tolvenk/tolvenkmondatok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QStringList>

#include <cmath>

namespace TolvenkMondatok {

bool KtgBemondas(int Verzio, const QString& Szoveg)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // The version row is locked first so that two adds of one text cannot both pass.
    c->QueryValue(QStringLiteral("select count(*) from (select 1 from munka where kod=$1 for update) x"), {Verzio});
    if (c->QueryValue(QStringLiteral("select count(*) from bemunka where munka=$1 and szoveg=$2"), {Verzio, Szoveg}).toInt() > 0)
        return false;
    c->ExecSQL(QStringLiteral("insert into bemunka (munka, szoveg, ft) values ($1, $2, 'info')"), {Verzio, Szoveg});
    // btrim drops the leading chr(13) when memo1 was empty: adding A gives A, then adding B gives
    // A, chr(13), B.
    c->ExecSQL(QStringLiteral("update munka set memo1=btrim(coalesce(memo1, '') || chr(13) || $2, E' \\t\\r\\n')"
                              " where kod=$1"),
               {Verzio, Szoveg});
    tr.Commit();
    return true;
}

void BemondandoTorles(int Verzio)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // A null ok counts as open. The row lock holds until Commit, so the version cannot be closed
    // between this check and the deletes.
    if (c->QueryValue(QStringLiteral("select coalesce(ok, false) from munka where kod=$1 for update"), {Verzio}).toBool())
        throw Exception(QString::fromUtf8("Lezárt verzió!"));
    c->ExecSQL(QStringLiteral("update munka set memo1=null where kod=$1"), {Verzio});
    c->ExecSQL(QStringLiteral("delete from bemunka where munka=$1"), {Verzio});
    tr.Commit();
}

int SzovegVegere(int Id)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    if (c->QueryValue(QStringLiteral("select count(*) from bemunka where id=$1"), {Id}).toInt() != 1)
        throw Exception(QString::fromUtf8("A szöveg nem található!"));
    const int uj = c->QueryValue(QStringLiteral("select nextval('bemunka_id_seq')::integer")).toInt();
    // jsonb_populate_record takes every column from the old row and replaces id alone, so no
    // column list has to be kept here. The copy must come before the delete, which removes its
    // source.
    c->ExecSQL(QStringLiteral("insert into bemunka select r.* from bemunka b cross join lateral"
                              " jsonb_populate_record(b, jsonb_build_object('id', $2::integer)) r where b.id=$1"),
               {Id, uj});
    c->ExecSQL(QStringLiteral("delete from bemunka where id=$1"), {Id});
    tr.Commit();
    return uj;
}

QString SablonBeillesztes(const QString& Mezo, const QString& Mondat)
{
    return Mezo.isEmpty() ? Mondat : Mezo + QStringLiteral("\r\n") + Mondat;
}

QList<int> CsoportKoltsegtipusai(int Csoport)
{
    QList<int> l;
    if (Csoport <= 0)
        return l;
    // The codes come back as one comma-separated string in kotcsopal.id order; the inner join
    // leaves out members with no ktg row.
    const QString s = GlobalPgConnection
                          ->QueryValue(QStringLiteral("select coalesce(string_agg(ktg.kod::text, ',' order by kotcsopal.id), '')"
                                                      " from kotcsopal inner join ktg on ktg.kod=kotcsopal.ktg"
                                                      " where kotcsopal.kod=$1"),
                                       {Csoport})
                          .toString();
    // Splitting an empty string would give one empty piece, read as cost type 0.
    if (!s.isEmpty())
        for (const QString& k : s.split(QLatin1Char(',')))
            l << k.toInt();
    return l;
}

double ArNegyTizedes(double Ar)
{
    // 12.34567 becomes 123456.7, then 123457, then 12.3457.
    return std::nearbyint(Ar * 10000) / 10000;
}

}  // namespace TolvenkMondatok

#include "stock/engine/keszletutomunka.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QHash>
#include <QList>

namespace KeszletUtomunka {

namespace {

QHash<QString, TMunka>& Munkak()
{
    static QHash<QString, TMunka> m;
    return m;
}

TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

QString IntTomb(const QList<int>& Kodok)
{
    QStringList l;
    for (int k : Kodok)
        l << QString::number(k);
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString TipusTomb(const QStringList& Tipusok)
{
    // A text array literal; every element quoted, quotes and backslashes escaped.
    QStringList l;
    for (QString t : Tipusok) {
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        l << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

void Sorba(const QString& Tipus, int BizfoKod)
{
    TPgConnection* c = Kapcsolat();
    if (!c->InTransaction())
        throw Exception(QStringLiteral("Utómunka csak nyitott tranzakcióban vehető fel!"));
    c->ExecSQL(QStringLiteral("insert into keszlet_utomunka (tipus, bizfo_kod) values ($1, $2)"),
               {Tipus, BizfoKod});
    TervixNaplo::Naploz(QStringLiteral("Utómunka sorba állítva: %1 / %2").arg(Tipus).arg(BizfoKod));
}

void Regisztral(const QString& Tipus, TMunka Munka)
{
    if (Munka)
        Munkak().insert(Tipus, std::move(Munka));
    else
        Munkak().remove(Tipus);
}

bool Regisztralt(const QString& Tipus)
{
    return Munkak().contains(Tipus);
}

int Feldolgozas()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c || !c->Connected() || c->InTransaction() || Munkak().isEmpty())
        return 0;
    const QStringList tipusok = Munkak().keys();
    QList<int> probalt;
    int kesz = 0;
    for (;;) {
        int kod = 0, bizfo = 0;
        QString tipus;
        QString hiba;
        {
            TPgTransaction tr(c, TPgTransactionMode::New);
            TPgQuery q;
            q.SetConnection(c);
            q.SetSQLText(QStringLiteral(
                "select kod, tipus, bizfo_kod from keszlet_utomunka"
                " where kesz is null and tipus = any(cast(:tipusok as text[]))"
                " and kod <> all(cast(:probalt as integer[]))"
                " order by kod limit 1 for update skip locked"));
            q.ParamByName(QStringLiteral("tipusok"))->SetValue(TipusTomb(tipusok));
            q.ParamByName(QStringLiteral("probalt"))->SetValue(IntTomb(probalt));
            q.Open();
            if (q.Eof())
                break;
            kod = q.FieldByName(QStringLiteral("kod"))->AsInteger();
            tipus = q.FieldByName(QStringLiteral("tipus"))->AsString();
            bizfo = q.FieldByName(QStringLiteral("bizfo_kod"))->AsInteger();
            q.Close();
            probalt << kod;
            const TMunka munka = Munkak().value(tipus);
            try {
                TervixNaplo::Naploz(QStringLiteral("Utómunka: %1 / %2").arg(tipus).arg(bizfo));
                munka(bizfo);
                c->ExecSQL(QStringLiteral("update keszlet_utomunka set kesz = clock_timestamp(), hiba = null"
                                          " where kod = $1"),
                           {kod});
                tr.Commit();
                ++kesz;
                continue;
            } catch (const std::exception& e) {
                hiba = QString::fromUtf8(e.what());
            }
        }
        // The item's transaction is rolled back; its message is kept beside it.
        TervixNaplo::NaplozHiba(QStringLiteral("Utómunka hiba (%1 / %2): %3").arg(tipus).arg(bizfo).arg(hiba));
        try {
            c->ExecSQL(QStringLiteral("update keszlet_utomunka set hiba = $1 where kod = $2 and kesz is null"),
                       {hiba, kod});
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    return kesz;
}

}  // namespace KeszletUtomunka

#include "costing/parts/receptek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QStringList>

namespace Receptek {

namespace {

TPgConnection* Kapcsolat()
{
    return GlobalPgConnection.data();
}

bool AktivValtas(const QString& Tabla, const QString& Elotag, const QString& Kulcs, int Kod)
{
    // One statement: the flip and the stamp of a deactivation together.
    const QString sql = QStringLiteral(
        "update %1 set %2_x_aktiv = not %2_x_aktiv, "
        "%2_x_del_user = case when %2_x_aktiv then $1 else %2_x_del_user end, "
        "%2_x_del_date = case when %2_x_aktiv then localtimestamp else %2_x_del_date end "
        "where %3 = $2 returning %2_x_aktiv")
        .arg(Tabla, Elotag, Kulcs);
    return Kapcsolat()->QueryValue(sql, {TervixCommonTools::AktUserKod, Kod}).toBool();
}

}  // namespace

QString KomponensekSQL()
{
    return QStringLiteral("select komponensek.*, cikk.cikkszam, cikk.nev from komponensek\n"
                          "left join cikk on cikk.kod=komponensek.komp_cikkkod\n"
                          "order by komp_nev");
}

QString ReceptekSQL()
{
    return QStringLiteral("select * from receptek order by rec_nev");
}

QString ReceptSorokSQL()
{
    return QStringLiteral("select receptkomponens.*, komponensek.komp_nev from receptkomponens\n"
                          "left join komponensek on komp_kod=komponenskod\n"
                          "where receptkod=:kod\n"
                          "order by komp_nev");
}

QString AktivKomponensekSQL()
{
    return QStringLiteral("select * from komponensek where komp_x_aktiv order by komp_nev");
}

QString ReceptTorlesKerdes(bool Aktiv)
{
    return Aktiv ? QStringLiteral("Valóban törli a kijelölt receptúrát?")
                 : QStringLiteral("Valóban visszaállítja a kijelölt receptúrát?");
}

QString SorTorlesKerdes()
{
    return QStringLiteral("Valóban törli a komponenst?");
}

int UjRecept(const QString& Nev)
{
    return Kapcsolat()
        ->QueryValue(QStringLiteral("insert into receptek (rec_nev, rec_x_ins_user) values ($1, $2) returning rec_kod"),
                     {Nev, TervixCommonTools::AktUserKod})
        .toInt();
}

bool ReceptAktivValtas(int RecKod)
{
    return AktivValtas(QStringLiteral("receptek"), QStringLiteral("rec"), QStringLiteral("rec_kod"), RecKod);
}

int ReceptMasolas(int RecKod)
{
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    // Every column but the key, so columns added later come along.
    const QString oszlopok = Kapcsolat()
        ->QueryValue(QStringLiteral("select string_agg(quote_ident(attname), ', ' order by attnum) from pg_attribute "
                                    "where attrelid = 'receptek'::regclass and attnum > 0 and not attisdropped "
                                    "and attname <> 'rec_kod'"))
        .toString();
    QStringList valaszt = oszlopok.split(QStringLiteral(", "));
    for (QString& o : valaszt)
        if (o == QLatin1String("rec_nev"))
            o = QStringLiteral("coalesce(rec_nev, '') || '*'");
    const QVariant uj = Kapcsolat()->QueryValue(
        QStringLiteral("insert into receptek (%1) select %2 from receptek where rec_kod = $1 returning rec_kod")
            .arg(oszlopok, valaszt.join(QStringLiteral(", "))),
        {RecKod});
    const int ujKod = uj.toInt();
    TervixCommonTools::RowCopy(QStringLiteral("receptkomponens"), QStringLiteral("receptkod"), QStringLiteral("kod"),
                               RecKod, ujKod);
    tr.Commit();
    return ujKod;
}

int UjSor(int RecKod, int KompKod)
{
    return Kapcsolat()
        ->QueryValue(QStringLiteral("insert into receptkomponens (receptkod, komponenskod) values ($1, $2) returning kod"),
                     {RecKod, KompKod})
        .toInt();
}

void SorTorles(int SorKod)
{
    Kapcsolat()->ExecSQL(QStringLiteral("delete from receptkomponens where kod = $1"), {SorKod});
}

int UjKomponens(const QString& Nev)
{
    return Kapcsolat()
        ->QueryValue(
            QStringLiteral("insert into komponensek (komp_nev, komp_x_ins_user) values ($1, $2) returning komp_kod"),
            {Nev, TervixCommonTools::AktUserKod})
        .toInt();
}

bool KomponensAktivValtas(int KompKod)
{
    return AktivValtas(QStringLiteral("komponensek"), QStringLiteral("komp"), QStringLiteral("komp_kod"), KompKod);
}

void KomponensCikk(int KompKod, int CikkKod)
{
    Kapcsolat()->ExecSQL(QStringLiteral("update komponensek set komp_cikkkod = $1 where komp_kod = $2"),
                         {CikkKod, KompKod});
}

}  // namespace Receptek

#include "interfaces/sap/kvs_soap_naplok.h"

#include "framework/tervixquery.h"
#include "platform/archive/ziparchive.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <memory>

namespace KVS_SOAP_Naplok {

QString JelentesCim(const QString& Eljaras, const QString& IfaceAzo, const QString& IfaceFn)
{
    return Eljaras + QStringLiteral(" (") + IfaceAzo + QLatin1Char('.') + IfaceFn + QStringLiteral(") probléma ");
}

QString JelentesKeszites(int Kod, const QString& Mappa, QString& Cim)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select n.*, coalesce(f.nev, '') as felh_nev from kvsap_naplo n left join felhasznalo f "
                                "on f.kod = n.felh_kod where n.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->IsEmpty())
        throw Exception(QStringLiteral("Nem találom az adott tételeket!"));
    auto v = [&q](const char* column) { return q->FieldByName(QString::fromLatin1(column))->AsString(); };
    const QString id = v("egyedi_id");
    const QString nev = v("felh_nev");
    const bool sikeres = q->FieldByName(QStringLiteral("sikeres"))->AsBoolean();
    Cim = JelentesCim(v("eljaras"), v("iface_azo"), v("iface_fn"));
    const QString vonal(40, QLatin1Char('-'));
    const QString nl = QStringLiteral("\r\n");
    QString adatok = QStringLiteral("Egyedi ID: ") + id + nl + QStringLiteral("Cím: ") + Cim + nl
                     + QStringLiteral("Felhasználó: ") + v("felh_kod") + QStringLiteral(" - ") + nev + nl
                     + QStringLiteral("Eljárás: ") + v("eljaras") + nl + QStringLiteral("IFACE: ") + v("iface_azo")
                     + QLatin1Char('.') + v("iface_fn") + nl + QStringLiteral("URL: ") + v("soap_url") + nl
                     + QStringLiteral("Sikeres: ") + (sikeres ? QStringLiteral("Igen") : QStringLiteral("Nem")) + nl;
    const QString hiba = v("hibauzenet"), feldolgozatlan = v("feldolgozatlan"), info = v("info");
    if (!hiba.isEmpty())
        adatok += vonal + nl + QStringLiteral("Hibaüzenet: ") + hiba + nl;
    if (!feldolgozatlan.isEmpty())
        adatok += vonal + nl + QStringLiteral("Feldolgozatlan SAP hibák: ") + feldolgozatlan + nl;
    if (!info.isEmpty())
        adatok += vonal + nl + QStringLiteral("Info: ") + info + nl + vonal;

    QDir dir(Mappa.trimmed());
    if (!dir.exists())
        throw EInOutError(QStringLiteral("A jelentés mappa nem létezik: ") + Mappa.trimmed());
    // The id comes from the program ("SWE-..."), never a path of its own.
    QString fajlnev = id;
    fajlnev.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString cel = dir.filePath(fajlnev + QStringLiteral(".zip"));
    QTemporaryFile ideiglenes(dir.filePath(QStringLiteral("FXXXXXX.file")));
    if (!ideiglenes.open())
        throw EInOutError(ideiglenes.errorString());
    ideiglenes.close();
    {
        ziparchive::TZipWriter zip(ideiglenes.fileName());
        zip.AddData(QStringLiteral("ADATOK.txt"), adatok.toUtf8());
        const QString before = v("soap_before"), after = v("soap_after");
        if (!before.isEmpty())
            zip.AddData(QStringLiteral("SOAP_CALL.xml"), before.toUtf8());
        if (!after.isEmpty())
            zip.AddData(QStringLiteral("SOAP_RESULT.xml"), after.toUtf8());
        if (!feldolgozatlan.isEmpty())
            zip.AddData(QStringLiteral("SAP_FELDOLGOZATLAN.txt"), feldolgozatlan.toUtf8());
        zip.Close();
    }
    if (QFile::exists(cel) && !QFile::remove(cel))
        throw EInOutError(QStringLiteral("A(z) %1 fájl nem törölhető.").arg(cel));
    if (!QFile::rename(ideiglenes.fileName(), cel))
        throw EInOutError(QStringLiteral("Nem sikerült az ideiglenes ZIP állomány átnevezése! Hibakód: ")
                          + ideiglenes.errorString());
    ideiglenes.setAutoRemove(false);
    return cel;
}

namespace {

// Bounds bound as :tol and :ig, either of them null.
const char* const Idoszak = " and (cast(:tol as timestamp) is null or n.idopont >= cast(:tol as timestamp))"
                            " and (cast(:ig as timestamp) is null or n.idopont <= cast(:ig as timestamp))";

}  // namespace

QString NaploSQL()
{
    return QStringLiteral("select n.kod, n.idopont, n.felh_kod, n.egyedi_id, n.eljaras, n.iface_azo, n.iface_fn, n.info, "
                          "n.soap_url, substring(n.soap_before, 1, 4096) as soap_before, substring(n.soap_after, 1, "
                          "4096) as soap_after, n.hibauzenet, n.feldolgozatlan, n.sikeres, f.nev as felh_nev from "
                          "kvsap_naplo n left join felhasznalo f on f.kod = n.felh_kod where true")
           + QString::fromLatin1(Idoszak) + QStringLiteral(" order by n.kod ");
}

QString AltalanosNaploSQL()
{
    return QStringLiteral("select n.kod, n.idopont, n.user_kod, substring(n.naplo, 1, 2048) as naplo, "
                          "substring(n.egyeb_info, 1, 2048) as egyeb_info, n.kategoria, n.azonosito, n.egyeb_azo, "
                          "f.nev as felh_nev from altalanos_db_naplo n left join felhasznalo f on f.kod = n.user_kod "
                          "where true")
           + QString::fromLatin1(Idoszak) + QStringLiteral(" and n.kategoria = 'SAPWSL' and n.azonosito <> '' order by n.kod ");
}

}  // namespace KVS_SOAP_Naplok

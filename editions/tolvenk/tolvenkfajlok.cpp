/*
 * Records files as attachment rows in the table fajlok. A part's file is stored under its existing
 * path, while a file for the quote is first copied into the quote's folder and the row names the
 * copy. FajlokEjtese asks its questions through the callbacks in TEjtes, so it needs no window of
 * its own.
 */
#include "editions/tolvenk/tolvenkfajlok.h"
#include "hooks/installerhooks.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/pgconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TolvenkFajlok {

namespace {

void TagSor(int Tag, const QString& Ut)
{
    GlobalPgConnection->ExecSQL(
        QStringLiteral("insert into fajlok (tipus, kod, nev, file) values ('TAG', $1, $2, $3)"),
        {Tag, QFileInfo(Ut).fileName(), Ut});
}

// Without the hook the plain copy is used; QFile::copy fails rather than overwrite an existing
// target.
bool Masolas(const QString& Forras, const QString& Cel)
{
    if (InstallerHooks.FajlMasolasAblakkalProc)
        return TervixUtils::FajlMasolas(Forras, Cel);
    return QFile::copy(Forras, Cel);
}

}  // namespace

bool UjTagFajl(int Verzio, int Tag, const QString& Ut)
{
    if (Ut.isEmpty())
        return false;
    // The coalesce makes a version that has no row, or a null ok, count as open.
    if (GlobalPgConnection->QueryValue(QStringLiteral("select coalesce((select ok from munka where kod=$1), false)"), {Verzio})
            .toBool())
        return false;
    TagSor(Tag, Ut);
    return true;
}

// Kerdes must be set, Uzenet may be empty. Answering no to both questions skips the file.
TEjtesEredmeny FajlokEjtese(const QStringList& Utak, const TEjtes& E)
{
    TEjtesEredmeny r;
    const QString aktualis = fajl_csatolas_funkciok::HelyiUtvonal(E.AktualisFajl);
    for (const QString& ut : Utak) {
        if (E.Kerdes(QString::fromUtf8("A taghoz menti a fájlt?"))) {
            // Dropping the file of the current attachment row would store it twice, so it is
            // passed over without a row.
            if (ut != aktualis) {
                TagSor(E.Tag, ut);
                ++r.TagSorok;
            }
            continue;
        }
        const QString mappa = fajl_csatolas_funkciok::HelyiUtvonal(E.Mappa);
        if (!E.Kerdes(QString::fromUtf8("Felmásolja a ") + ut + QString::fromUtf8(" fájlt a ") + mappa +
                      QString::fromUtf8(" könyvtárba?")))
            continue;
        if (!QDir().mkpath(mappa)) {
            if (E.Uzenet)
                E.Uzenet(QString::fromUtf8("A könyvtár nem hozható létre!"));
            // The folder is the same for the remaining files, so they would fail too.
            break;
        }
        const QString cel = TervixUtils::EgyediFajlnev(QDir(mappa).filePath(QFileInfo(ut).fileName()));
        // The row is written only after a successful copy, so it does not name a file that was not
        // made.
        if (!Masolas(ut, cel))
            continue;
        GlobalPgConnection->ExecSQL(
            QStringLiteral("insert into fajlok (tipus, kod, nev, file, usernev) values ('AJ', $1, $2, $3, $4)"),
            {E.Ajanlat, QFileInfo(cel).fileName(), cel, E.Usernev});
        r.Masolatok << cel;
    }
    return r;
}

}  // namespace TolvenkFajlok

/*
 * Builds the classic ticket in memory, places it in the hot folder and tells from three folders
 * how far it has got. The functions in heidi_level1 do the file work, while the class keeps the
 * ticket, its file name and the run log between calls. Callers run XML_Generalas, then
 * Egyedi_FajlNev_Generalasa, then XML_Mentese; XML_Allapot can be asked repeatedly after that,
 * since it looks for the stored name.
 */
#include "production/press/heidi_level1.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "production/press/heidi_edb_adatkinyeres.h"
#include "production/press/heidi_shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

using TervixNaplo::Naploz;

namespace heidi_level1 {

namespace {
using TervixRovid::CRLF;
// cleanPath drops a trailing slash, so "C:/hot" and "C:/hot/" both become "C:/hot/".
QString Mappa(const QString& M) { return QDir::cleanPath(M) + u'/'; }
}  // namespace

QString Egyedi_FajlNev(const QString& HotFolder, const QString& Taskaszam)
{
    // The pause lets the clock move on, so two calls in a row get different millisecond stamps.
    QThread::msleep(25);
    const QString elotag = QStringLiteral("TJ_") + heidi_shared::FajlNevBiztos(Taskaszam) + u'_' +
                           HeidiKornyezet().Most().toString(QStringLiteral("yyMMdd_HHmmsszzz")) + u'_';
    const QString dir = Mappa(HotFolder);
    // A name is also taken while its work file exists, because another submission may be about to
    // rename that file to it.
    auto szabad = [&](const QString& Nev) {
        return !QFileInfo::exists(dir + Nev) && !QFileInfo::exists(dir + MunkaFajlNev(Nev));
    };
    QRandomGenerator rnd(QRandomGenerator::system()->generate());
    for (int i = 0; i < 99999; ++i) {
        // The number is padded to eight digits: 0x1a2b becomes "00001A2B". toUpper applies to the
        // digits alone, so the ".jdf" ending stays in lower case.
        const QString nev = elotag + QStringLiteral("%1").arg(rnd.generate(), 8, 16, QChar(u'0')).toUpper() +
                            QStringLiteral(".jdf");
        if (szabad(nev))
            return nev;
    }
    // Fallback when every random try was taken: counts up from 00000001 until a name is free.
    for (quint32 n = 1;; ++n) {
        const QString nev = elotag + QStringLiteral("%1").arg(n, 8, 16, QChar(u'0')).toUpper() + QStringLiteral(".jdf");
        if (szabad(nev))
            return nev;
    }
}

// For example "TJ_1.jdf" becomes ".TJ_1.jdf.part".
QString MunkaFajlNev(const QString& FajlNev) { return u'.' + FajlNev + QStringLiteral(".part"); }

void JDFElhelyezes(const QString& HotFolder, const QString& FajlNev, const QByteArray& XML, QString& Naplo)
{
    const QString cel = Mappa(HotFolder) + FajlNev;
    const QString munka = Mappa(HotFolder) + MunkaFajlNev(FajlNev);
    Naplo += CRLF + QStringLiteral("Fájlnév: ") + cel;
    QFile f(munka);
    // NewOnly makes the open fail if the work file already exists, so two submissions cannot write
    // into the same one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EInOutError(f.errorString());
    // A short write counts as a failure, and the flush brings out errors of buffered data, such as
    // a full disk, before the rename.
    const bool irva = f.write(XML) == XML.size() && f.flush();
    // Read before close, which can reset the error text.
    const QString hiba = f.errorString();
    f.close();
    if (!irva) {
        QFile::remove(munka);
        throw EInOutError(hiba);
    }
    Naploz(QStringLiteral("XML visszaolvasása: ") + munka);
    // The read-back serves the run log alone: if it fails, the error is logged and the placing
    // goes on. The reader is closed at the end of the block, before the rename, which Windows may
    // refuse for an open file.
    try {
        QFile v(munka);
        if (!v.open(QIODevice::ReadOnly))
            throw Exception(v.errorString());
        Naplo += CRLF + CRLF + QStringLiteral("XML") + CRLF + QString::fromUtf8(v.readAll());
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("XML visszaolvasási hiba: ") + ExceptionMessage(e));
    }
    Naploz(QStringLiteral("Átnevezés: ") + CRLF + QStringLiteral("Forrás: ") + munka + CRLF + QStringLiteral("Cél: ") + cel);
    // Same folder, so the rename is atomic: the watcher sees the whole file
    // or none. A file of that name is never replaced.
    if (QFileInfo::exists(cel) || !f.rename(cel)) {
        const QString ok = QFileInfo::exists(cel) ? QStringLiteral("A fájl már létezik: ") + cel : f.errorString();
        QFile::remove(munka);
        throw EInOutError(ok);
    }
    Naploz(QStringLiteral("Sikeresen mentve a fájlba: ") + cel);
}

int Allapot(const QString& HotFolder, const QString& Error, const QString& Kesz, const QString& FajlNev)
{
    // The order decides when a name is in several folders: a ticket still in the hot folder gives
    // 0 even if Error holds a file of that name.
    if (QFileInfo::exists(Mappa(HotFolder) + FajlNev))
        return 0;
    if (QFileInfo::exists(Mappa(Error) + FajlNev))
        return 1;
    if (QFileInfo::exists(Mappa(Kesz) + FajlNev))
        return 2;
    return -1;
}

}  // namespace heidi_level1

// The file name is kept, so Teljes_FajlNev and XML_Allapot still refer to the last ticket.
void THeidi_Level_Taska_Generator::Clear()
{
    FXML.clear();
    FNaplo.clear();
}

void THeidi_Level_Taska_Generator::XML_Generalas()
{
    // FXML stays empty until the last step, so after an exception in between XML_Mentese refuses
    // to save instead of placing the previous ticket.
    Clear();
    FNaplo = QStringLiteral("Táskaszám: ") + TaskaSzam;
    if (!DB_AdatGenerator)
        throw Exception(QStringLiteral("Nincs adatforrás!"));
    DB_AdatGenerator->TaskaSzam = TaskaSzam;
    THeidiJDF_Taska_Alapadatok a = DB_AdatGenerator->Taska_Alapadat();
    // The partner and the codes come out of the job data and are set on the data source before
    // Partner_AlapAdat is called, so the job has to be read first.
    DB_AdatGenerator->PartnerID = a.Partner_ID;
    // The user codes are kept here; the run log below shows the contact codes as already emptied.
    if (a.UtanNyomas_Kod == QLatin1String("1") || a.UtanNyomas_Kod == QLatin1String("3")) {
        Naploz(QStringLiteral("Utánnyomás esetén töröljük a kontakt kódokat."));
        a.Kontakt_Kodok.clear();
    }
    DB_AdatGenerator->Kontakt_Kodok = a.Kontakt_Kodok;
    DB_AdatGenerator->User_Kodok = a.User_Kodok;
    FNaplo += QStringLiteral("\r\nKontakt kódok: ") + a.Kontakt_Kodok + QStringLiteral("\r\nUser kódok: ") + a.User_Kodok;
    const THeidiJDF_Partner_AlapAdatok p = DB_AdatGenerator->Partner_AlapAdat();
    THeidi_JDF_Generator g;
    g.SetAlapAdat(a);
    g.SetPartnerAdat(p);
    g.AlapXML_Generalasa();
    g.Kommentek_Generalasa(LastEnd_Forrasa, Komment_Sablon);
    g.AuditSzekcio_Generalasa();
    g.ResourceSzekcio_Generalasa();
    g.Partner_Info_Generalasa(DB_AdatGenerator->Kiegeszitett_Kontakt_Mezok);
    g.Befejezo_Resz();
    FXML = g.XMLSzoveg();
}

void THeidi_Level_Taska_Generator::Egyedi_FajlNev_Generalasa()
{
    FEgyedi_FajlNev = heidi_level1::Egyedi_FajlNev(Heidi_HotFolder_Alap, TaskaSzam);
}

void THeidi_Level_Taska_Generator::XML_Mentese()
{
    if (FXML.isEmpty())
        throw Exception(QStringLiteral("Csak generált XML-t lehet menteni!"));
    heidi_level1::JDFElhelyezes(Heidi_HotFolder_Alap, FEgyedi_FajlNev, FXML, FNaplo);
}

QString THeidi_Level_Taska_Generator::Teljes_FajlNev() const
{
    // Joined at each call, so changing the hot folder after the save changes the answer.
    return QDir::cleanPath(Heidi_HotFolder_Alap) + u'/' + FEgyedi_FajlNev;
}

int THeidi_Level_Taska_Generator::XML_Allapot() const
{
    return heidi_level1::Allapot(Heidi_HotFolder_Alap, Heidi_HotFolder_Error, Heidi_HotFolder_Kesz, FEgyedi_FajlNev);
}

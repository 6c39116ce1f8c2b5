#pragma once
// Saved e-mail messages as CRM entries: reading an internet message file
// (".eml") and an Outlook item file (".msg", an OLE2 compound file), the
// description block of the entry, and the working copy made of a dropped
// file.

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace CrmEmail {

// What the entry takes of a message.
struct TLevelAdatok {
    QString FeladoCim;    // the sender's address, for the contact look-up
    QString FeladoSor;    // the sender as shown: "Név <cím>", or the name only (".msg")
    QStringList Cimzettek;
    bool VanCimzettSor = true;   // ".msg" descriptions have no recipients line
    QString Targy;
    QDateTime Datum;
    QString Torzs;
};

// The description block: sender, recipients (".eml" only), subject, date,
// an empty line, the body; lines joined by CR LF.
QString Leiras(const TLevelAdatok& Adatok);

// An internet message: the From, To, Subject and Date headers, and the body
// of the first text part whose trimmed body is not empty (parts in order,
// nested ones too). A message not split into parts gives no body. Raises
// on a message that cannot be read, and before parsing on one whose
// multipart bodies nest deeper than MaxReszMelyseg levels; the file's
// reader names the file ("A(z) ... fájl nem olvasható: ...").
inline constexpr int MaxReszMelyseg = 50;
TLevelAdatok EMLOlvasas(const QByteArray& Tartalom);
TLevelAdatok EMLFajlOlvasas(const QString& FajlNev);

// An Outlook item file: sender name and address, subject, sent time and the
// plain-text body, or without one the text of its HTML body; 8-bit texts in
// the item's code page, an 8-bit body in its own when the item gives one.
// Raises Exception ("A(z) ... fájl nem
// olvasható ...") on anything that is not a readable item: also before any
// large allocation on a header or sector chain that claims more sectors
// than the file holds, a chain that loops, or chains that would read the
// file more than twice over, and when memory runs out.
TLevelAdatok MSGFajlOlvasas(const QString& FajlNev);

// The streams of an OLE2 compound file's root storage by name, as read.
// Raises on a file that is not one.
QMap<QString, QByteArray> OLEGyokerFolyamok(const QByteArray& Fajl);

// The working copy's name beside a dropped file: the extension replaced by
// ".masolat" + n + the extension, n left out first and then 1, 2, ...; the
// first name that does not exist.
QString MasolatNev(const QString& FajlNev);

// Whether the file is one the import reads (".eml" or ".msg", any case).
bool ImportalhatoFajl(const QString& FajlNev);

}  // namespace CrmEmail

#pragma once

// The attachments of a Tolvenk quote: a part's file from the file dialog,
// and files dropped onto the quote editor, kept with the part or copied
// into the quote's folder.

#include <QString>
#include <QStringList>

#include <functional>

namespace TolvenkFajlok {

// A part attachment row (type "TAG") for the chosen file; nothing on a
// closed version or when no file was chosen (an empty path). True when a
// row was stored.
bool UjTagFajl(int Verzio, int Tag, const QString& Ut);

struct TEjtes {
    int Tag = 0;             // the current part
    QString AktualisFajl;    // the file of the current part attachment row
    int Ajanlat = 0;         // the quote number
    QString Mappa;           // the quote's attachment folder
    QString Usernev;         // the current user's name
    std::function<bool(const QString& Kerdes)> Kerdes;  // Igen: true
    std::function<void(const QString& Uzenet)> Uzenet;
};
struct TEjtesEredmeny {
    int TagSorok = 0;
    QStringList Masolatok;  // the copies made in the folder
};
// Each dropped file in turn: kept with the part ("A taghoz menti a
// fájlt?"), or else, when the user agrees, copied under a unique name into
// the quote's folder and stored with the quote (type "AJ"). A folder that
// cannot be made stops the rest.
TEjtesEredmeny FajlokEjtese(const QStringList& Utak, const TEjtes& E);

}  // namespace TolvenkFajlok

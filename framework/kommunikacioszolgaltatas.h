#pragma once
// What the lower layers ask of the communication subsystem: automatic event
// messages, attachment sub-folders, the quiet internal message and the
// outgoing mails of a record. The
// communication library assigns the procedure variables at start-up;
// unassigned, a call does nothing and returns false.

#include "tervixcommontools.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace KommunikacioSzolgaltatas {

// Queues an automatic event message (client-side queues or the database's
// F_AutoUzenet, as the installation asks) through KommunikacioHooks. Body is
// HTML when IsHtml.
void AutoUzenetKuldes(const TervixCommonTools::TAutoUzenetRekord& Record, const QString& Body = QString(),
                      bool IsHtml = false, const QString& Subject = QString());

bool AlkonyvtarLetrehozasa(const QString& Jel, const QVariant& Kod);

// Opens (or, quiet with recipients, sends without showing) a new internal message.
struct TUjUzenetParameterek {
    QString Szoveg;
    int CimzettUser = -1;
    QString UzenetTipus;
    QString Taskaszam;
    bool Surgos = false;
    int CsoportKod = -1;
    bool Csendes = false;
    QList<int> Cimzettek;
    bool Elintezve = false;
    int ElozoUzenet = -1;
};
bool UjUzenetMegnyitas(const TUjUzenetParameterek& Parameterek);


}  // namespace KommunikacioSzolgaltatas

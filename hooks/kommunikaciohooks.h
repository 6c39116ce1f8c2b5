#pragma once

// The services of the communication (subsystem 5) that the lower subsystems call.
// KommunikacioInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QVariant>
#include <QString>
namespace KommunikacioSzolgaltatas {
struct TUjUzenetParameterek;
}
namespace TervixCommonTools {
struct TAutoUzenetRekord;
}

struct TKommunikacioHooks {
    // Creates the attachment sub-folder of record (Jel, Kod) when its kind needs one.
    std::function<bool(const QString& Jel, const QVariant& Kod)> AlkonyvtarLetrehozasaProc;
    // Shows the outgoing mails of record (Tipus, Kod).
    std::function<void(const QString& Tipus, int Kod)> KimenoEmailekHivas;
    std::function<bool(const KommunikacioSzolgaltatas::TUjUzenetParameterek& Parameterek)> UjUzenetMegnyitasProc;
    // The suite's e-mail composer (set by the communication module): HTML body,
    // kind of letter, record key, partner key, copy to the mail robot, subject,
    // recipients and attachment paths one per line; true when the letter was
    // sent. Unassigned, sending does nothing.
    std::function<bool(const QString& aHTML, const QString& aTipus, int aKod, int aPartnerKod, bool aAddRobot, const QString& aTargy, const QString& aCimzettek, const QString& aCsatolmany)> EmailSzerkesztoMegnyitasaProc;
    // Queues an automatic event message (client-side queues or the database's
    // F_AutoUzenet, as the installation asks); Body is HTML when IsHtml.
    std::function<void(const TervixCommonTools::TAutoUzenetRekord& Record, const QString& Body, bool IsHtml,
                       const QString& Subject)>
        AutoUzenetKuldesProc;
};

extern TKommunikacioHooks KommunikacioHooks;

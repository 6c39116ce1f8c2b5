#pragma once

// The services of the web-to-print portal (subsystem 23) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>
class TDataSet;

struct TPortalHooks {
    // Services of other subsystems; unassigned: false, empty, nothing.
    // The installation works with the portal (its first feature flag).
    std::function<bool()> PortalKapcsolatProc;
    // Base address of the portal's XML service (the test service in test mode).
    std::function<QString()> QWXmlSzolgaltatasCimProc;
    // Deletes a letter on the web-to-print portal.
    std::function<void(int LevelKod)> PortalLevelTorlesProc;
    // The portal link's letter upload (its runner's Init, the document,
    // Futtatas in mode 2 without message, Clear): true when the portal took the
    // document; otherwise Hiba holds the runner's error text. Unassigned: the
    // upload fails with a text saying there is no portal link.
    std::function<bool(int NyomdaKod, const QString& XML, QString& Hiba)> LevelFeltoltesProc;
    // The portal's invitation address of a letter (the portal link's
    // AjanlatMeghivoURL). Unassigned: empty, and the letter carries the mail
    // order link instead of the portal's.
    std::function<QString(int NyomdaKod, int LevelKod)> AjanlatMeghivoURLProc;
    // The web-to-print portal's call runner: kind 3 registers the partner, kind
    // 1 sends the invitation to the contact (invoices only). False with the
    // runner's error text.
    std::function<bool(int Hivas, int PartnerKod, const QString& Nev, const QString& Email, QString& Hiba)> PortalHivasProc;
    // The portal soft proofs of the job bag.
    std::function<void(int Szam)> SoftproofListaProc;
    // The portal order of the job bag from its XML column.
    std::function<void(const QString& Xml)> QWMegrendelesProc;
    std::function<bool(int Szam)> WebesDiszpoMegnyitas;
    // Before saving: the paper-or-e-invoice question, its answer written into
    // the head's eszamla and allapot (the e-invoicing road, given when it is
    // built); unassigned the head stays as it is.
    std::function<void(bool NemProforma, int Fizmod, TDataSet* Fej)> ESzamlaTipusBeallitasProc;
    // The invoice list's e-invoicing parts: the repeated sending over the
    // listed rows (key field KulcsMezo), and the refresh of the customers'
    // downloads (its error text, empty on success). Unassigned, the list's
    // buttons stay hidden.
    std::function<void(TDataSet* DataSet, const QString& KulcsMezo)> ESzamlaIsmeteltFeladasProc;
    std::function<QString()> ESzamlaLetoltesiInfokProc;
};

extern TPortalHooks PortalHooks;

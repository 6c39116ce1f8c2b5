/*
 * Plain getters read one column of the current row by name, while the ds getters use the code
 * columns of that row to reach the linked records, cached in the private pointers.
 */
#pragma once
// The project record (table project) with its ordering partner, contact and
// owner as lazily opened sub-records.

#include "framework/tervixrekorddata.h"

class TTervixNevData;
class TTervixPartnerData;
class TTervixUserData;

class TTervixProjectData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixProjectData(QObject* AOwner = nullptr);

    int daSzam() const { return Int(QStringLiteral("kod")); }
    QString daCim() const { return Str(QStringLiteral("cim")); }
    int daAllapotKod() const { return Int(QStringLiteral("allapot")); }
    QString daAllapotNev() const;
    int daPartnerKod() const { return Int(QStringLiteral("partnerkod")); }
    TTervixPartnerData* dsMegrendelo();
    QString daMegrendelonev();
    // This column holds the integer code of the contact, not a name; dsKontakt uses it as key.
    int daNevKod() const { return Int(QStringLiteral("nev")); }
    TTervixNevData* dsKontakt();
    int daGazdaKod() const { return Int(QStringLiteral("Gazdakod")); }
    TTervixUserData* dsGazda();
    QString daGazdaNev();
    QString daSzamPartnerCim();
    // Reads no column: the result is 0 for every project.
    int daCegKod() const { return 0; }

private:
    // Null until the matching ds getter is first called, which is why those getters are not const.
    TTervixPartnerData* FdsMegrendelo = nullptr;
    TTervixNevData* FdsKontakt = nullptr;
    TTervixUserData* FdsGazda = nullptr;
};

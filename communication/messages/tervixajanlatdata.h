#pragma once
// The quote record (table ajanlat, key szam) with its customer, contact and
// maker as lazily created sub-records, and the two routines that hand out
// an editable one: without a row, to append a quote, or on one quote.

#include "framework/tervixrekorddata.h"

class TPgConnection;
class TTervixNevData;
class TTervixPartnerData;
class TTervixUserData;

class TTervixAjanlatData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixAjanlatData(QObject* AOwner = nullptr);

    // Closes, stands on the quote of that number and opens.
    void Betoltes(int szam);
    // Betoltes with the record's own number.
    void UtolsoAjanlatBetoltese();

    int daSzam() const { return Int(QStringLiteral("szam")); }
    int daPartnerKod() const { return Int(QStringLiteral("partner")); }
    int daNevKod() const { return Int(QStringLiteral("nev")); }
    int daKalkulatorKod() const { return Int(QStringLiteral("userkod")); }
    int daAllapotKod() const { return Int(QStringLiteral("mod")); }
    QString daCim() const { return Str(QStringLiteral("cim")); }
    bool daEgyszeru() const { return Bool(QStringLiteral("egyszerumod")); }
    // Writes mod only when it differs (the row must be in edit or insert).
    void SetAllapotkod(int Value);
    // The name of the status: jelzo.nev of the row whose szam is mod.
    QString daAllapotNev() const;

    // Opened on the quote's partner, contact and maker at every call.
    TTervixPartnerData* dsMegrendelo();
    TTervixNevData* dsKontakt();
    TTervixUserData* dsKalkulator();
    QString daMegrendelonev();
    int daEngedely();
    QString daKalkulatorNev();

private:
    TTervixPartnerData* FdsMegrendelo = nullptr;
    TTervixNevData* FdsKontakt = nullptr;
    TTervixUserData* FdsKalkulator = nullptr;
};

namespace TervixAjanlatData {

// Closed, editable, on "select * from ajanlat where false": for an append,
// whose szam the column default gives before the post.
TTervixAjanlatData* UresAjanlatAdat(QObject* AOwner);
// Closed, editable, on the quote with that number.
TTervixAjanlatData* AjanlatAdatMegnyitas(QObject* AOwner, int Szam);

// Takes the quote's next free version number and moves ajanlat.verzio past
// it in one statement, so two sessions never get the same number; a verzio
// not above the quote's last version is repaired on the way. Raises when
// the quote does not exist. Runs on the global connection unless given one.
int KovetkezoVerzioFoglalas(int Szam, TPgConnection* Kapcsolat = nullptr);


}  // namespace TervixAjanlatData

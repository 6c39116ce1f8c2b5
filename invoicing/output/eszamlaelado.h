#pragma once
// The seller data of one invoicing company: from the company table
// (cegadat) by the company index of an invoice head, or from an invoice
// layout's own constants. The company index is 1-based (the head's cegkod);
// the company row's kod is that index - 1, converted in one place.

#include <QString>

class TTervixESzamlaEladoParameterObj {
public:
    TTervixESzamlaEladoParameterObj();

    QString CegNev, Adoszam, EUAdoszam, Irsz, Varos, Kozter, KozterJelleg, HazSzam, Epulet, LepcsoHaz, Emelet, Ajto,
        Telefon, Web;
    bool KisAdozo = false;
    bool NAV_Online_Feladas = false;

    const QString& OrszagKod3() const { return FOrszagKod3; }
    // Raises "Az ország (kódja: \"%s\") nem található!" for a code not in
    // the country table.
    void SetOrszagKod(const QString& Kod3);

    // Postal code and city in one line.
    void Add_Az_IrszVarostEgyben(QString& Result) const;
    // Appends street, its kind, house number, building, staircase, floor
    // and door, single-spaced, empty parts skipped.
    void Add_Az_UtcatEgyben(QString& Result) const;
    // "postal code city, street ...".
    void Add_A_TeljesCimetEgyben(QString& Result) const;
    bool EzMagyar() const;
    // The country's name and 2-letter code (empty when not in the table).
    void Orszag(QString& Result) const;
    void OrszagKod2(QString& Result) const;

private:
    QString FOrszagKod3;
};

namespace eszamlaelado {

// The company row's kod of a 1-based company index, and back.
int CegadatKod(int CegIndex);
int CegIndex(int CegadatKod);

// Fills the parameters of that company index from the company table.
// Raises "Érvénytelen alcég kód (%d)!" for an index below 1 or above the
// number of companies, "Az alcég (kód: %d) nem található a cég adatok
// táblában!" when no row has its kod.
void ESzamlaEladoParameterek_Kod_Alapjan(int aAlCegIndex, TTervixESzamlaEladoParameterObj& Obj);

}  // namespace eszamlaelado

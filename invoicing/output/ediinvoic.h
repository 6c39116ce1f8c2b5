#pragma once
// The EDIFACT INVOIC message (D.96A, EAN008) of a saved outgoing invoice
// for the two EDI providers: segments with the service characters of
// "UNA:+.? ", every value released against "+ : ' ?", and the list of the
// gaps found in the data (a message with gaps is not to be sent).

#include "platform/core/fmtbcd.h"

#include <QString>
#include <QStringList>

namespace ediinvoic {

// A value with "?" in front of each service character.
QString Ertek(const QString& Szoveg);
// The unit code of an invoice unit (Editel also keeps a code of its list).
QString EgysegKod(const QString& Me, bool Editel);
// The VAT category of an item: "S", for a zero rate by its exemption id.
QString AfaKategoria(const TBcd& Afa, const QString& AdomentesId);

struct TEDIEredmeny {
    QString Szamlaszam;
    // Segments separated by line feeds, not yet terminated.
    QString EDI;
    // One gap per line; empty: the message may be sent.
    QString Hibalista;
    // The generation stopped (no invoicing GLN, nothing picked).
    bool Megszakitva = false;
};

// Szolgaltato: "EDITEL" or "EDINET"; Tipus "P" for a proforma. Raises when
// the invoice or its partner is missing. Asks the user to pick a delivery
// address or an article where the data leave a choice open.
TEDIEredmeny Szamla_EDI_Generalas(bool aTeszt, const QString& Tipus, int aSzamlaKod, const QString& Szolgaltato);

// The interchange as sent: every segment ended by "'".
QString Lezart(const QString& EDI);
// The segments from UNH to UNT inclusive.
int UNHUNTSzegmensek(const QString& EDI);

}  // namespace ediinvoic

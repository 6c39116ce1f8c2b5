#pragma once
// A partner's delivery note of laser-marking jobs carried into a new
// outgoing invoice: copied into the editor's head and items when it is
// shown, and linked to the invoice made of it by the invoice's own save
// (one live link per delivery note, so a note is never invoiced twice).

#include "platform/core/datetime.h"

#include <QObject>
#include <QString>

#include <vector>

class TDataSet;
class TPgConnection;

class TNerivok_AdatObjektum : public QObject {
    Q_OBJECT
public:
    explicit TNerivok_AdatObjektum(QObject* AOwner = nullptr) : QObject(AOwner) {}

    struct TElem {
        QString Jeloles;
        int Mennyiseg = 0;
        QString Vtsz;
        double Afa = 0, Netto = 0;
    };

    int SzallitoLevelID = 0;
    QString SzallitoLevelSzam, BatchKod;
    TDateTime BatchDatum = 0;
    QString POSzam;
    TDateTime PODatum = 0;
    QString Vevo_Nev, Vevo_Irsz, Vevo_Varos, Vevo_Utca, Vevo_Adoszam;
    std::vector<TElem> Elemek;

    // The note, memo and fulfilment date into the head (left in edit
    // state), one item per element.
    void Szamlaba_Masolas(TDataSet* FejDS, TDataSet* MemTetelDS) const;
    // The link of the saved invoice, written on the save's connection inside
    // its transaction; raises when the note is linked already.
    void A_Szamla_Elkeszules_Regisztracioja(TPgConnection* Kapcsolat, int aAkt_User_Kod, int aTervix_SzamlaFejKod) const;
};

namespace NerivokImport {

// The invoice a delivery note is linked to (0: none).
int SzamlaKod(int SzallitoLevelID);
// Opens the invoice editor for the partner with the delivery note; a note
// invoiced already is refused with a message. True when an invoice was saved.
bool SzamlaKeszites(TNerivok_AdatObjektum* Adat, int Partner);

}  // namespace NerivokImport

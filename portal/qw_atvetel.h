#pragma once
// Taking over what the portal's customers left: for each new item of a
// kind, read the whole item, store it by its portal identifier in one
// transaction, and only after the commit tell the portal it was taken
// (synced mark). An item delivered again (its mark lost, or the portal
// sending it twice) updates its one local row; an item that cannot be
// read or stored is left unmarked, so it comes again.

#include <QString>
#include <QStringList>

class TQWAltalanosIFace_V1_Object;

namespace qw_atvetel {

struct TQWAtvetelEredmeny {
    int Atvett = 0;        // stored and marked
    int Jelzetlen = 0;     // stored, the synced mark failed (comes again)
    QStringList Hibak;     // one line per item left or call failed
    bool ListaRendben = true;
};

TQWAtvetelEredmeny KommentekAtvetele(TQWAltalanosIFace_V1_Object& aIFace, int aNyomda_Kod);
TQWAtvetelEredmeny FajlokAtvetele(TQWAltalanosIFace_V1_Object& aIFace, int aNyomda_Kod);
TQWAtvetelEredmeny DiszpokAtvetele(TQWAltalanosIFace_V1_Object& aIFace, int aNyomda_Kod);
// Soft proofs are recorded here; the portal's states update their rows.
TQWAtvetelEredmeny SoftProofokAtvetele(TQWAltalanosIFace_V1_Object& aIFace, int aNyomda_Kod);

}  // namespace qw_atvetel

#pragma once
// The pallet sheets of an incoming delivery: one page per pallet of each
// line, numbered down from the total ("3/3", "3/2", "3/1").

#include <QObject>

class TClientDataSet;
class TQuickRep;

class TRBeszallitForm : public QObject {
    Q_OBJECT
public:
    explicit TRBeszallitForm(QObject* AOwner = nullptr);
    ~TRBeszallitForm() override;

    TQuickRep* Report;
    TClientDataSet* Lapok;   // one record per sheet

    // Fills the sheets of delivery Szam (Darab per line, see PalettaLapok).
    void Elokeszites(int Szam, int Darab);
};

namespace RBeszallit {

// Previews the pallet sheets of the delivery.
void PalettaLapNyomtatas(int Szam, int Darab);

}  // namespace RBeszallit

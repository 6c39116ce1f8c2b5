#pragma once
// The product accompanying sheet ("TERMÉKKÍSÉRŐ LAP") of a job bag: its
// fields completed in the dialog, then shown in the preview.

#include <QObject>

class TClientDataSet;
class TQuickRep;

class Tfra_Termek_Kisero_Lap : public QObject {
    Q_OBJECT
public:
    explicit Tfra_Termek_Kisero_Lap(QObject* AOwner = nullptr);
    ~Tfra_Termek_Kisero_Lap() override;

    // The one record from the job bag Szam.
    void Betoltes(int Szam);

    TClientDataSet* Adat = nullptr;
    TQuickRep* Report = nullptr;
};

namespace RTermekKiseroLap {

// The dialog over the job bag's sheet, then the modal preview after "OK".
void TermekKiseroLapNyomtatas(int Szam);

}  // namespace RTermekKiseroLap

#pragma once
// The pallet pick ("Paletták"): the active pallets of a dispatch
// instruction that are not surplus, several chosen for a delivery note.

#include "framework/tervixformdevexunit.h"
#include "ui_getpalettak.h"

#include <functional>

class TDataSet;
class TTervixQuery;
class TcxGridDBTableView;

class TGetPalettakForm : public TTervixDevExForm, public Ui::TGetPalettakForm {
    Q_OBJECT
public:
    explicit TGetPalettakForm(QObject* AOwner = nullptr);
    ~TGetPalettakForm() override;
    void Megnyitas(int Diszpo);
    // Appends the selected pallets to Cel (kod, raklapkod, diszpokod,
    // raklaponDB); the copies and the pallets counted.
    void Atvetel(TDataSet* Cel, int& Pld, int& Raklap);

    TTervixQuery* Palettak = nullptr;
    TcxGridDBTableView* tvPalettak = nullptr;

private:
    int FDiszpo = 0;
};

namespace GetPalettak {

// True on "OK", with the chosen pallets appended to Cel.
bool PalettakValasztasa(int Diszpo, int& Pld, int& Raklap, TDataSet* Cel);

// The pallet label editor of the instruction ("Raklapcímke").
void RaklapcimkeProc(int Diszpo);

}  // namespace GetPalettak

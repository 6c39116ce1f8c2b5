#pragma once
// One pallet's info record ("Paletta infó"): every known value of the
// pallet with its instruction, job bag and customer as name/value rows laid
// out like the pallet list's columns, with its label previewed or printed;
// and the pick of a finished-goods location with its store.

#include "framework/tervixformdevexunit.h"
#include "ui_palettainforecord.h"

class TDataSource;
class TTervixQuery;

class TfrmPalettaInfo_Item : public TTervixDevExForm, public Ui::TfrmPalettaInfo_Item {
    Q_OBJECT
public:
    explicit TfrmPalettaInfo_Item(QObject* AOwner = nullptr);
    ~TfrmPalettaInfo_Item() override;

    TTervixQuery* Info = nullptr;
    TDataSource* dsInfo = nullptr;
    int FPaletta = 0;

    // Opens the record of the pallet and lays out its rows.
    void Init(int Paletta);
};

namespace PalettaInfoRecord {

// Raises "Hibás azonosító (0)!" for key 0; else shows the record modally.
void PalettaInfoMegnyitas(int Paletta, QObject* Owner);
// The finished-goods location chosen with its store; false when cancelled
// (Rakhely unchanged).
bool KeszaruRakhelyValasztas(int& Rakhely, QObject* Owner);

}  // namespace PalettaInfoRecord

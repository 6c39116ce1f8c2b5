#pragma once
// The sheet of one production pallet: its job bag, part and machine, the
// quantity and the next step, and the pallet number as a Code 128 barcode.

#include <QObject>

#include <memory>

class TQRBarcode;
class TQuickRep;
class TTervixQuery;

class TRGYKPalettaForm : public QObject {
    Q_OBJECT
public:
    explicit TRGYKPalettaForm(QObject* AOwner = nullptr);
    ~TRGYKPalettaForm() override;

    TQuickRep* Report;
    TQRBarcode* Vonalkod;
    std::unique_ptr<TTervixQuery> SQL;

    // Opens the pallet; "A paletta nem található!" when it does not exist
    // (the sheet stays empty). False then.
    bool Elokeszites(int Paletta);
};

namespace RGYKPaletta {

// The pallet sheet, previewed modally or printed at once.
void GyartaskoziPalettaNyomtatas(int Paletta, bool Elonezet);

}  // namespace RGYKPaletta

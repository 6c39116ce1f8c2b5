#pragma once
// The pallet dimensions and weight stored on a package ("Csomag raklap
// méretek"), saved through the package operator.

#include "framework/tervixformunit.h"

#include <memory>

class TcxCurrencyEdit;
namespace Ui {
class Tfrm_CikkCsomagRaklapMeretek;
}

namespace frmCikkCsomagRaklapMeretek {

// True on OK.
bool Raklap_Meretek_Szerkesztese(int aCsomag_Kod);

}  // namespace frmCikkCsomagRaklapMeretek

class Tfrm_CikkCsomagRaklapMeretek : public TTervixBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagRaklapMeretek(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagRaklapMeretek() override;

    int FCsomag_Kod = 0;
    TcxCurrencyEdit *ce_x, *ce_y, *ce_z, *ce_suly;
    TButton *b_ok, *b_megsem;

    void Betoltes(int aCsomag_Kod);
    // Saves the four values; the dialog then closes with OK.
    void OkClick();

private:
    std::unique_ptr<Ui::Tfrm_CikkCsomagRaklapMeretek> FUi;
};

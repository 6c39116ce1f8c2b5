#pragma once
// The pallet dimensions and weight stored on a package ("Csomag raklap
// méretek"), saved through the package operator.

#include "framework/tervixformunit.h"
#include "ui_frmcikkcsomagraklapmeretek.h"

#include <memory>

class TcxCurrencyEdit;

namespace frmCikkCsomagRaklapMeretek {

// True on OK.
bool Raklap_Meretek_Szerkesztese(int aCsomag_Kod);

}  // namespace frmCikkCsomagRaklapMeretek

class Tfrm_CikkCsomagRaklapMeretek : public TTervixBaseForm, public Ui::Tfrm_CikkCsomagRaklapMeretek {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagRaklapMeretek(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagRaklapMeretek() override;

    int FCsomag_Kod = 0;

    void Betoltes(int aCsomag_Kod);
    // Saves the four values; the dialog then closes with OK.
    void OkClick();
};

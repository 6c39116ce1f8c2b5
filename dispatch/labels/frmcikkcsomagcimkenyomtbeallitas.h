#pragma once
// "Csomag címke méret beállítás": the page size, orientation and copies of
// one package label type, with a preview of a package's label.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcikkcsomagcimkenyomtbeallitas.h"

namespace QRPCikkCsomagCimke {
struct TCimkeBeallitas;
}

class Tfrm_CikkCsomagCimkeNyomtBeallitas : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagCimkeNyomtBeallitas {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagCimkeNyomtBeallitas(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagCimkeNyomtBeallitas() override;

    // Shows the cached settings of the type.
    void Betoltes(int aTipus);
    // The window's values.
    QRPCikkCsomagCimke::TCimkeBeallitas Ertekek() const;
    // The label of the typed package with the window's values; the cache
    // keeps what it held.
    void btnMegtekintClick();
    // The values into the cache and storage; closes with OK.
    void btnMentesClick();

private:
    int FTipus = 0;
};

namespace frmCikkCsomagCimkeNyomtBeallitas {

// The window of one label type, modal.
void CsomagCimkeMeretBeallitas(int aTipus);

}  // namespace frmCikkCsomagCimkeNyomtBeallitas

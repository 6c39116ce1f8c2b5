#pragma once
// Tfrm_LokacioValasztas ("Hely kódok"): the picker of location codes with
// its filters (warehouse kind, warehouse, name) and the maintenance of the
// codes (right -432). One instance lives from its first use on and keeps
// its filters between calls.

#include "stock/items/variant/lokaciolistaform.h"
#include "ui_frmlokaciovalasztas.h"

#include <memory>

class TcxTextEdit;

class Tfrm_LokacioValasztas : public TLokacioListaForm, public Ui::Tfrm_LokacioValasztas {
    Q_OBJECT
public:
    explicit Tfrm_LokacioValasztas(QObject* AOwner = nullptr);
    ~Tfrm_LokacioValasztas() override;

    // The opening of a call: the kind set (and locked when one is given),
    // the list refreshed and positioned on the code.
    void Megnyitas(int aKod, int aRaktarTipus);
    void RefreshQ();
    void btnUjClick();
    void btnModositClick();
    void btnTorolClick();
    void btnOKClick();
    void btnRaktarakClick();
    void btnLetrehozasClick();

private:
    void Szerkesztes(int aKod);
};

namespace frmLokacioValasztas {

// vKod in: the code to stand on; out on OK: the chosen code.
bool Lokacio_Valasztas(int& vKod, int aRaktarTipus);
// The kept instance (created on first use) and its release at the end.
Tfrm_LokacioValasztas* Peldany();
void Felszabaditas();

}  // namespace frmLokacioValasztas

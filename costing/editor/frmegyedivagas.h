#pragma once
// The custom cut dialog ("Egyedi vágás"): a part's printed sheet size and
// cut count from its raw sheet, pieces along the long and the short side
// less a trim, remembered per user in the local settings.

#include "framework/tervixformdevexunit.h"
#include "ui_frmegyedivagas.h"

#include <memory>

class QSpinBox;
class TDataSet;

namespace frmEgyediVagas {

struct TVagas {
    double vagottx = 0, vagotty = 0;
    int vagas = 0;
};
// The cut of a raw sheet: the short side in RovidDarab pieces, the long
// side in HosszuDarab pieces, each less the trim. Both counts must be
// positive.
TVagas Szamitas(double papirx, double papiry, int HosszuDarab, int RovidDarab, int Korul);

}  // namespace frmEgyediVagas

class TfrmEgyediVagas : public TTervixDevExForm, public Ui::TfrmEgyediVagas {
    Q_OBJECT
public:
    explicit TfrmEgyediVagas(QObject* AOwner = nullptr);
    ~TfrmEgyediVagas() override;

    // The three values from and to the local settings.
    void Betoltes();
    void Mentes() const;

private:
    void Init();
};

namespace frmEgyediVagas {

// Asks the cut and writes vagottx, vagotty and vagas into the part row
// (which must be in edit state); Cancel writes nothing.
void EgyediVagas(TDataSet* Tag);

}  // namespace frmEgyediVagas

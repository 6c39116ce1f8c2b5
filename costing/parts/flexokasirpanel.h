#pragma once
#include "ui_flexokasirpanel.h"
// "Társított ": the laminate layers of a flexo part (flxkasiranyag) with
// the buttons "Új", "Javít" and "Töröl" over the flexo material picker in
// laminate-layer mode, and their summed thickness, which the part's roll
// data count with. The flexo part editor hosts it.

#include <QGroupBox>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace FlexoKasir {

// The group is there with the flexo laminate layers switch or in the flexo edition.
bool Lathato(bool Kapcsolo37, bool FlexoProgram);
// The summed thickness (volumen, µm) of the layers; the current layer stays current.
double TarsitottMikron(TDataSet* Retegek);

}  // namespace FlexoKasir

class TFlexoKasirPanel : public QGroupBox, public Ui::TFlexoKasirPanel {
    Q_OBJECT
public:
    explicit TFlexoKasirPanel(QWidget* Parent = nullptr);
    ~TFlexoKasirPanel() override;

    TTervixQuery* flxkasiranyag;
    TDataSource* dsKasir;
    TcxGridDBTableView* tvKasir;
    Ui::TFlexoKasirPanel& Elemek() { return *this; }

    // The part's roll width, the width of a new layer.
    std::function<double()> VagottX;
    // The summed thickness changed (the part's derived values follow it).
    std::function<void()> OnValtozott;

    // Reopens the layers of the part (forced) and sums their thickness.
    void Megnyitas(int Tagkod);
    void Bezaras();
    double TarsitottMikron() const { return FTarsitottMikron; }
    // "Új" appends a layer (glue 2 g/m², the part's roll width) and opens
    // the picker in new mode; "Javít" (and a double click) the current
    // layer, or a new one without layers. The picker's OK posts it.
    bool UjClick();
    bool JavitClick();
    // After "Valóban törli a kijelölt sort?".
    bool TorolClick();

private:
    bool Szerkesztes(bool Uj);
    void Szamitas();
    int FTagkod = -1;
    double FTarsitottMikron = 0;
};

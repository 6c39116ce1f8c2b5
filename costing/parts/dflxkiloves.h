#pragma once
// The digital-flexo imposition dialog ("Kilövés"): lanes of a label across
// the roll of a digital press and the waste of the usable width, along the
// web and turned by 90 degrees; OK writes the chosen one into the part and
// refuses one without a lane.

#include "costing/parts/flexogeometria.h"
#include "framework/tervixformdevexunit.h"
#include "ui_dflxkiloves.h"

#include <QSet>
#include <memory>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataSet;

namespace DFlxKiloves {

// Tag: the part row; Gepek: the machine list, located on the part's
// machine; X, Y: the product's unrolled size. Writes on OK.
void DigitFlexoKiloves(TDataSet* Tag, TDataSet* Gepek, double X, double Y);

}  // namespace DFlxKiloves

class TDFlxKilovesForm : public TTervixDevExForm, public Ui::TDFlxKilovesForm {
    Q_OBJECT
public:
    explicit TDFlxKilovesForm(QObject* AOwner = nullptr);
    ~TDFlxKilovesForm() override;

    void Megnyitas(const FlexoGeometria::TDigitNyitas& N);
    void Szamolas();
    // The values OK writes; nothing (and the refusal shown) without a lane.
    std::optional<FlexoGeometria::TDigitTagErtekek> MentesTagba();

private:
    FlexoGeometria::TDigitNyitas FNyito;
    FlexoGeometria::TDigitKilovesEredmeny FEredmeny;
    bool FToltes = false;
    // The two-decimal fields the user changed; the others keep their
    // opening values unrounded (the label size is never edited).
    QSet<const QDoubleSpinBox*> FSzerkesztett;
    double Ertek(const QDoubleSpinBox* Mezo, double Nyito) const;
};

#pragma once
// The flexo imposition dialog ("Kilövés"): lanes across the web, labels
// round the cylinder (or under the machine's repeat length), the roll width
// and the output per 100 m for the label along the web and turned by 90
// degrees, the chosen one drawn and, on OK, written into the part. An
// alternative that does not fit is refused on OK.

#include "costing/parts/flexogeometria.h"
#include "costing/parts/tekercselonezet.h"
#include "framework/tervixformdevexunit.h"
#include "ui_flxkiloves.h"

#include <QSet>
#include <memory>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataSet;

namespace FlxKiloves {

// Technology 40: the cylinders of the part's machine (table hengerek). Tag:
// the part row; Gepek: the editor's machine list, located on the part's
// machine; Irany: the product type's print direction; X, Y: the product's
// unrolled size. Writes into the part (put into edit state) on OK.
void HengeresKiloves(TDataSet* Tag, TDataSet* Gepek, int Irany, double X, double Y);
// Technologies 42 and 43: the repeat is limited by the machine's maxy, the
// gap is the part's label gap; the bleed field at the installations that
// add it.
void CimkekozosKiloves(TDataSet* Tag, TDataSet* Gepek, int Irany, double X, double Y);

// The value of a field that shows two decimals: its opening value, unrounded,
// while the user has not changed it.
double MezoErtek(const QDoubleSpinBox* Mezo, double Nyito, const QSet<const QDoubleSpinBox*>& Szerkesztett);

// The part's and its machine's values the imposition dialogs open with
// (the machine looked up in Gepek by the part's `gep`; zeros when missing).
FlexoGeometria::TKilovesTag TagAdatai(TDataSet* Tag);
FlexoGeometria::TKilovesGep GepAdatai(TDataSet* Tag, TDataSet* Gepek);

}  // namespace FlxKiloves

class TFlxKilovesForm : public TTervixDevExForm, public Ui::TFlxKilovesForm {
    Q_OBJECT
public:
    explicit TFlxKilovesForm(QObject* AOwner = nullptr);
    ~TFlxKilovesForm() override;

    // Fills the dialog from the opening values and computes.
    void Megnyitas(const FlexoGeometria::TKilovesBemenet& Be, int TechKod);
    // Both alternatives from the fields, then the preview.
    void Szamolas();
    void CheckKepGeneralas();
    // The preview picture onto the clipboard ("Másolás" of its menu, Ctrl+C).
    void KepMasolas();
    // The values OK writes; nothing (and the refusal shown) when the chosen
    // alternative does not fit.
    std::optional<FlexoGeometria::TKilovesTagErtekek> MentesTagba();
    const FlexoGeometria::TKilovesEredmeny& Eredmeny() const { return FEredmeny; }
    const TTekercs_Nyomtatas_Elonezet_Generator& KepGenerator() const { return FKepGenerator; }

private:
    FlexoGeometria::TKilovesBemenet Bemenet() const;
    void Kiir(const FlexoGeometria::TKilovesAlternativa& A, QLineEdit* Henger, QLineEdit* Prod, QLineEdit* Gap,
              QLineEdit* Ismetles, QLineEdit* Palya, QLineEdit* PapirX, QLineEdit* NettoX, QLineEdit* Termek100m);

    FlexoGeometria::TKilovesBemenet FNyito;
    FlexoGeometria::TKilovesEredmeny FEredmeny;
    TTekercs_Nyomtatas_Elonezet_Generator FKepGenerator;
    QImage FKep;
    int FTechKod = 40;
    bool FToltes = false;
    QSet<const QDoubleSpinBox*> FSzerkesztett;
};

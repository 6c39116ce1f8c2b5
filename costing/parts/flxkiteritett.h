#pragma once
// The unrolled size of a calculation's product ("Kiterített méret"): the
// finished size and the product type's parameters, the unrolled size from
// the type's formulas and the strips picture, which can be saved to a file
// or copied to the clipboard.

#include "costing/parts/meretkeplet.h"
#include "framework/tervixformdevexunit.h"
#include "ui_flxkiteritett.h"

#include <QImage>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataSet;

namespace FLxKiteritett {

// Opens the dialog for the calculation row (`mun_termektipus`, `meretx`,
// `merety`, `meretz`, `mun_meretz2`); "Nincs termék kategória!" when its
// product type is not found.
void KiteritettRajzMegjelenites(TDataSet* Munka);

}  // namespace FLxKiteritett

class TFLxKiteritettForm : public TTervixDevExForm, public Ui::TFLxKiteritettForm {
    Q_OBJECT
public:
    explicit TFLxKiteritettForm(QObject* AOwner = nullptr);
    ~TFLxKiteritettForm() override;

    // The captions, the finished size and parameters, then Rajzol.
    void Beallitas(const MeretKeplet::TTermekTipus& Tipus, const MeretKeplet::TKalkMeretek& Meretek);
    // Evaluates both formulas and draws the picture at the control's size;
    // a formula that fails is shown as an error and leaves no picture.
    bool Rajzol();
    const QImage& Kepe() const { return FKep; }
    void MentesClick();
    void VagolapraClick();

private:
    MeretKeplet::TTermekTipus FTipus;
    MeretKeplet::TKalkMeretek FMeretek;
    QImage FKep;
};

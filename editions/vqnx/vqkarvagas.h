#pragma once
// "Vágás": the cut size, pieces per sheet and pages of a VQNX chain step,
// from its sheet and its predecessor's pages.

#include "framework/tervixformdevexunit.h"
#include "ui_vqkarvagas.h"

#include <QList>

class TDataSet;

class TVQkarvagasForm : public TTervixDevExForm, public Ui::TVQkarvagasForm {
    Q_OBJECT
public:
    explicit TVQkarvagasForm(QObject* AOwner = nullptr);
    ~TVQkarvagasForm() override;

    // The step and its predecessor (empty: none) the dialog works on.
    TDataSet* FTag = nullptr;
    TDataSet* FElozo = nullptr;
    // The piece buttons, signed counts 1, -2, -3, 4, 6, -6, -8, 9, 12, 16.
    QList<TButton*> DarabGombok;

    void Betoltes(TDataSet* ATag, TDataSet* AElozo);
    void DarabClick(int Darab);
    void SzabvanyClick();
    void OkClick();
};

namespace VQkarvagas {

// The dialog on the step (in edit) and its predecessor; on OK the cut size,
// pieces and, with a predecessor, the pages into the step (the caller posts).
bool VQkarvagasSzerkesztes(TDataSet* ATag, TDataSet* AElozo);

}  // namespace VQkarvagas

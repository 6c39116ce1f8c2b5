#pragma once
// One milestone of a project ("Új mérföldkő") on the current row of the
// caller's milestone data set.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class QLabel;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBDateEdit;
class TcxDBLabel;
class TcxDBLookupComboBox;
class TcxDBSpinEdit;
namespace Ui {
class TPrj_UjMilestoneForm;
}

class TPrj_UjMilestoneForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPrj_UjMilestoneForm(QObject* AOwner = nullptr);
    ~TPrj_UjMilestoneForm() override;

    TDataSource* dsMilestone;
    TTervixQuery* qSablonok;
    TDataSource* dsSablonok;
    TcxDBLookupComboBox* cmbMilestone;
    TButton* btnTorzs;
    TcxDBSpinEdit *edElkeszult, *edNapok;
    TcxDBDateEdit* edHatarido;
    QCheckBox* cbFix;
    QLabel* lblLezarva;
    TcxDBLabel* edLezarva;
    TButton *btnOk, *btnMegsem;

    // Points the dialog at the milestone row (appended or in edit).
    void SetMilestone(TDataSet* Milestones);
    void FixClick(bool Fix);
    // Accepted only with a template chosen; else "Hiányzó adat!".
    void OkClick();
    void TorzsClick();

private:
    std::unique_ptr<Ui::TPrj_UjMilestoneForm> FUi;
};

namespace Prj_UjMilestone {
// True on OK; the caller posts or cancels.
bool MilestoneSzerkesztes(TDataSet* Milestones);
}

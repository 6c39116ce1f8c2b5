#pragma once
// One milestone of a project ("Új mérföldkő") on the current row of the
// caller's milestone data set.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_ujmilestone.h"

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

class TPrj_UjMilestoneForm : public TTervixDevExForm, public Ui::TPrj_UjMilestoneForm {
    Q_OBJECT
public:
    explicit TPrj_UjMilestoneForm(QObject* AOwner = nullptr);
    ~TPrj_UjMilestoneForm() override;

    TDataSource* dsMilestone;
    TTervixQuery* qSablonok;
    TDataSource* dsSablonok;

    // Points the dialog at the milestone row (appended or in edit).
    void SetMilestone(TDataSet* Milestones);
    void FixClick(bool Fix);
    // Accepted only with a template chosen; else "Hiányzó adat!".
    void OkClick();
    void TorzsClick();
};

namespace Prj_UjMilestone {
// True on OK; the caller posts or cancels.
bool MilestoneSzerkesztes(TDataSet* Milestones);
}

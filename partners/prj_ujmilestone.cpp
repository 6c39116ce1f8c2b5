/*
 * Runs the modal dialog that edits one milestone directly on the caller's current data set row.
 * MilestoneSzerkesztes creates the form, hands it the data set through SetMilestone, and reports
 * whether the dialog closed with mrOk. The constructor wires the template list and the buttons.
 * After that, user input goes through FixClick, OkClick and TorzsClick, which share dsMilestone as
 * their route to the row.
 */
#include "partners/prj_ujmilestone.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/prj_milestoneok.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QLabel>

namespace Prj_UjMilestone {

bool MilestoneSzerkesztes(TDataSet* Milestones)
{
    std::unique_ptr<TPrj_UjMilestoneForm, TFormDeleter> f(CreateForm<TPrj_UjMilestoneForm>(nullptr));
    f->SetMilestone(Milestones);
    return f->ShowModal() == mrOk;
}

}  // namespace Prj_UjMilestone

TPrj_UjMilestoneForm::TPrj_UjMilestoneForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsMilestone = new TDataSource(this);
    dsMilestone->setObjectName(QStringLiteral("dsMilestone"));
    // The list is sorted by name, with kod deciding between equal names so the order stays stable.
    qSablonok = CreateTervixQuery(this, QStringLiteral("select kod, nev from prj_milestoneok order by nev, kod"));
    dsSablonok = new TDataSource(this);
    dsSablonok->SetDataSet(qSablonok);

    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);

    cmbMilestone->SetListSource(dsSablonok);
    cmbMilestone->SetKeyFieldNames(QStringLiteral("kod"));
    cmbMilestone->SetListFieldNames(QStringLiteral("nev"));
    for (TcxDBSpinEdit* e : {edElkeszult, edNapok}) {
        e->SetMinValue(0);
        e->SetMaxValue(100);
    }
    btnTorzs->setVisible(TervixJogok::VanJogosultsag(2));
    connect(cbFix, &QCheckBox::toggled, this, [this](bool b) { FixClick(b); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsClick(); });
    qSablonok->Open();
}

TPrj_UjMilestoneForm::~TPrj_UjMilestoneForm() = default;

void TPrj_UjMilestoneForm::SetMilestone(TDataSet* Milestones)
{
    dsMilestone->SetDataSet(Milestones);
    // The check box is not relied on to update itself from the row, so its state is copied here by
    // hand.
    const bool fix = Milestones->FieldByName(QStringLiteral("fixhatarido"))->AsBoolean();
    {
        // Without the blocker, setChecked would emit toggled and FixClick would write the value
        // just read back into the row.
        const QSignalBlocker b(cbFix);
        cbFix->setChecked(fix);
    }
    // Signals were blocked above, so FixClick did not run and the date editor has to be enabled or
    // disabled here.
    edHatarido->setEnabled(fix);
    const bool lezart = Milestones->FieldByName(QStringLiteral("lezart"))->AsBoolean();
    lblLezarva->setVisible(lezart);
    edLezarva->setVisible(lezart);
}

void TPrj_UjMilestoneForm::FixClick(bool Fix)
{
    // The flag goes straight into the row's field. With no data set attached, only the editor
    // state changes.
    if (TDataSet* d = dsMilestone->DataSet())
        d->FieldByName(QStringLiteral("fixhatarido"))->SetAsBoolean(Fix);
    edHatarido->setEnabled(Fix);
}

void TPrj_UjMilestoneForm::OkClick()
{
    TDataSet* d = dsMilestone->DataSet();
    // A code of 0 or below counts as no template chosen. The dialog then stays open, because no
    // modal result is set.
    if (!d || d->FieldByName(QStringLiteral("milestonekod"))->AsInteger() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Hiányzó adat!"));
        cmbMilestone->setFocus();
        return;
    }
    SetModalResult(mrOk);
}

void TPrj_UjMilestoneForm::TorzsClick()
{
    prj_milestoneok::MilestoneokMegnyitas();
    // The template list may have been changed in the window just opened, so it is read again for
    // the combo box.
    qSablonok->Refresh();
}

/*
 * Runs one modal dialog that is built once and reused, so its list outlives a single question.
 */
#include "quotes/pldmasol.h"

#include <QComboBox>

namespace {

TPldMasolForm* GPldMasolForm = nullptr;

}  // namespace

TPldMasolForm::TPldMasolForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    SetPosition(poScreenCenter);
}

TPldMasolForm::~TPldMasolForm()
{
    // Clears the shared pointer with the form, so the next request builds a new dialog instead of
    // using a dead one.
    if (GPldMasolForm == this)
        GPldMasolForm = nullptr;
}

namespace PldMasol {

TPldMasolForm* PldMasolForm_Peldany()
{
    if (!GPldMasolForm) {
        GPldMasolForm = CreateForm<TPldMasolForm>(nullptr);
        Application()->OwnForm(GPldMasolForm);
    }
    return GPldMasolForm;
}

bool PldMasolas(const QString& Elotoltes, QString& Szoveg)
{
    TPldMasolForm* f = PldMasolForm_Peldany();
    f->Pldk->setCurrentText(Elotoltes);
    if (f->ShowModal() != mrOk)
        return false;
    Szoveg = f->Pldk->currentText();
    // An unknown text gives -1 and is added; a listed one is not doubled.
    if (f->Pldk->findText(Szoveg) < 0)
        f->Pldk->addItem(Szoveg);
    return true;
}

}  // namespace PldMasol

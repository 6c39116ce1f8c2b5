/*
 * Runs the copies dialog and hands its modal result back to the caller, writing the entered count
 * into the caller's variable only for mrOk.
 */
#include "invoicing/output/sznyom.h"

#include <memory>

TSzNyomForm::TSzNyomForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Pld->SetMinValue(0);
    Pld->SetMaxValue(99);
    btnNyomtatas->SetModalResult(mrOk);
    btnEmail->SetModalResult(mrYes);
    btnMegsem->SetModalResult(mrCancel);
}

TSzNyomForm::~TSzNyomForm()
{
    BeforeDestruction();
}

namespace SzNyom {

int PeldanyszamKerdes(int& Peldany, bool Proforma)
{
    std::unique_ptr<TSzNyomForm> f(CreateForm<TSzNyomForm>(nullptr));
    // A count of 0 or below is not put into the field, whose range is 0 to 99.
    if (Peldany > 0)
        f->Pld->SetValue(Peldany);
    f->btnEmail->setVisible(Proforma);
    const int v = f->ShowModal();
    if (v == mrOk)
        Peldany = f->Pld->Value();
    return v;
}

}  // namespace SzNyom

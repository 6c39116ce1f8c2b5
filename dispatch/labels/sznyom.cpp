/*
 * Asks for a number of copies in a modal dialog: the constructor sets the field's limits and the
 * buttons' modal results, and PeldanyszamKerdes shows the form and writes the answer back only on
 * mrOk.
 */
#include "dispatch/labels/sznyom.h"

#include "platform/core/utf8.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

TSzNyomForm::TSzNyomForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    pld->SetDecimalPlaces(2);
    pld->SetDisplayFormat(L("0.##"));
    pld->SetMinValue(0);   // an invoice's proforma may leave with no paper copy
    pld->SetMaxValue(99999);
    pld->SetValue(1);
    lcEmailBtn->setVisible(false);
    btnEmail->SetModalResult(mrYes);
    btnNyomtatas->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TSzNyomForm::~TSzNyomForm()
{
    BeforeDestruction();
}

namespace SzNyom {

int PeldanyszamKerdes(int& Copies, bool EmailGomb)
{
    std::unique_ptr<TSzNyomForm> f(CreateForm<TSzNyomForm>(QCoreApplication::instance()));
    f->lcEmailBtn->setVisible(EmailGomb);
    if (Copies > 0)
        f->pld->SetValue(Copies);
    const int eredmeny = f->ShowModal();
    // The field takes two decimals, so the value is rounded, halves upwards: 2.5 gives 3 copies.
    if (eredmeny == mrOk)
        Copies = int(std::lround(f->pld->Value()));
    return eredmeny;
}

}  // namespace SzNyom

#include "invoicing/registers/szamlaengedmeny.h"

#include <QLocale>

#include <memory>

TSzamlaEngedmenyForm::TSzamlaEngedmenyForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TSzamlaEngedmenyForm::~TSzamlaEngedmenyForm() = default;

namespace SzamlaEngedmeny {

bool EngedmenyBekerese(QString& Eng, bool& Minden)
{
    std::unique_ptr<TSzamlaEngedmenyForm, TFormDeleter> f(CreateForm<TSzamlaEngedmenyForm>(nullptr));
    if (f->ShowModal() != mrOk)
        return false;
    // The spin box rounds to its decimals; its text in the C locale is the
    // exact decimal the user sees.
    Eng = QLocale::c().toString(f->Eng->value(), 'f', f->Eng->decimals());
    Minden = f->cbMinden->isChecked();
    return true;
}

}  // namespace SzamlaEngedmeny

/*
 * Converts a weight and a price given in an article's second unit into its primary unit by one
 * factor. Beallitas reads the article and sets the factor, so it must run before the dialog is
 * shown; after that, leaving either input field recomputes the matching result. Szamolo_Megnyitas
 * wraps the whole course and touches the caller's two values only when the dialog ends with OK.
 */
#include "stock/items/variant/szamolo.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"

#include <QApplication>
#include <QLabel>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace Szamolo {

// A stored factor other than 0 wins. Otherwise it is worked out from the sizes and the weight,
// each divided by 1000: 700, 1000 and 80 give 0.7 * 1 * 0.08 = 0.056. If a size or the weight is
// not positive, the result is 0.
double Valto_Szamitas(double aValto, double aX, double aY, double aSuly)
{
    if (aValto != 0)
        return aValto;
    if (aX > 0 && aY > 0 && aSuly > 0)
        return (aX / 1000) * (aY / 1000) * (aSuly / 1000);
    return aValto;
}

bool Szamolo_Megnyitas(int aCikkKod, double& vMennyiseg, double& vAr)
{
    std::unique_ptr<TSzamoloForm, TFormDeleter> f(CreateForm<TSzamoloForm>(nullptr));
    f->Beallitas(aCikkKod);
    if (f->ShowModal() != mrOk)
        return false;
    vMennyiseg = f->ceMennyiseg->Value();
    vAr = f->ceArMe->Value();
    return true;
}

}  // namespace Szamolo

TSzamoloForm::TSzamoloForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxCurrencyEdit* e : {ceSuly, ceMennyiseg, ceArMe2})
        e->SetDisplayFormat(L(",0.00"));
    ceArMe->SetDisplayFormat(L(",0.0000"));
    ceArMe->SetDecimalPlaces(4);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // A value is taken when the field is left (the edit commits it then).
    ceSuly->OnEditValueChanged = [this](QObject*) { SulyKilepes(); };
    ceArMe2->OnEditValueChanged = [this](QObject*) { ArKilepes(); };
    SetKeyPreview(true);
    // Enter walks from the weight to the price and on to OK. Moving the focus commits the field
    // being left, which starts its calculation; Key is zeroed so that Enter does nothing further.
    OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        if (ceSuly->isAncestorOf(QApplication::focusWidget())) {
            Key = 0;
            ceArMe2->setFocus(Qt::OtherFocusReason);
        } else if (ceArMe2->isAncestorOf(QApplication::focusWidget())) {
            Key = 0;
            btnOK->setFocus(Qt::OtherFocusReason);
        }
    };
}

TSzamoloForm::~TSzamoloForm() = default;

void TSzamoloForm::Beallitas(int aCikkKod)
{
    ckod = aCikkKod;
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select * from cikk where kod = :kod")));
    c->ParamByName(L("kod"))->SetAsInteger(aCikkKod);
    c->Open();
    // With no such article the numbers read as 0 and the texts as empty, so the factor becomes 0
    // as well.
    auto F = [&c](const char* m) { return c->IsEmpty() ? 0.0 : c->FieldByName(L(m))->AsFloat(); };
    auto S = [&c](const char* m) { return c->IsEmpty() ? QString() : c->FieldByName(L(m))->AsString(); };
    FValto = Szamolo::Valto_Szamitas(F("valto"), F("x"), F("y"), F("suly"));
    lMe2->setText(S("me2"));
    lMe->setText(S("me"));
    lArMe2->setText(L("Ft/") + S("me2"));
    lArMe->setText(L("Ft/") + S("me"));
    lCikkszam->setText(S("cikkszam"));
    lNev->setText(S("nev"));
    lMeret->setText(S("x") + L(" x ") + S("y"));
    lGramm->setText(S("suly"));
}

// With the factor 0.056 a weight of 28 gives 500. A factor of 0 or less gives 0, which also avoids
// the division.
void TSzamoloForm::SulyKilepes()
{
    // a half goes to the even number
    ceMennyiseg->SetValue(FValto > 0 ? std::nearbyint(ceSuly->Value() / FValto) : 0.0);
}

void TSzamoloForm::ArKilepes()
{
    // Rounded to two decimals by way of hundredths: 333 * 0.056 = 18.648 becomes 18.65.
    ceArMe->SetValue(std::nearbyint(ceArMe2->Value() * FValto * 100) / 100);
}

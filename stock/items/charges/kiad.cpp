/*
 * Shows one charge with its article and asks for the quantity to issue and a remark. One shared
 * form object serves the application, so showing and hiding it switch the data sources on and off.
 * The caller has to attach the article data before each showing, because hiding detaches it.
 */
#include "stock/items/charges/kiad.h"

#include "framework/nyomdaprofil.h"
#include "platform/db/datasource.h"
#include "platform/editors/editors.h"

#include <QLabel>

#include <memory>

TKiadForm::TKiadForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    terhelSource = new TDataSource(this);
    terhelSource->setObjectName(QStringLiteral("terhelSource"));
    terhelSource->SetEnabled(false);
    cikkSource = new TDataSource(this);
    cikkSource->setObjectName(QStringLiteral("cikkSource"));

    setupUi(this);
    for (TcxDBTextEdit* e : findChildren<TcxDBTextEdit*>())
        e->SetReadOnly(true);
    db->SetDecimalPlaces(4);
    db->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    te_megjegyzes->SetMaxLength(250);
    // The 251 family keeps no remark with an issue.
    const bool megjegyzes = !TNyomdaProfil::Aktualis().Csalad251();
    te_megjegyzes->setVisible(megjegyzes);
    lMegjegyzes->setVisible(megjegyzes);

    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnShow = [this](QObject*) { FormShow(); };
    OnHide = [this](QObject*) { FormClose(); };
    SetKeyPreview(true);
    OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) {
        // Enter steps to the next field, and Shift+Enter to the previous one. Zeroing Key marks
        // the press as handled, so it does not also act as an OK.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            focusNextPrevChild(!(Shift & Qt::ShiftModifier));
            Key = 0;
        }
    };
}

TKiadForm::~TKiadForm() = default;

void TKiadForm::FormShow()
{
    db->setFocus(Qt::OtherFocusReason);
    terhelSource->SetEnabled(true);
}

void TKiadForm::FormClose()
{
    // The form outlives the call, so it must not hold on to a data set that its caller may free.
    cikkSource->SetDataSet(nullptr);
    terhelSource->SetEnabled(false);
}

QString TKiadForm::Megjegyzes() const
{
    return te_megjegyzes->isHidden() ? QString() : te_megjegyzes->Text();
}

namespace Kiad {

namespace {
std::unique_ptr<TKiadForm> GKiadForm;
}

TKiadForm* KiadForm()
{
    if (!GKiadForm)
        GKiadForm.reset(CreateForm<TKiadForm>(nullptr));
    return GKiadForm.get();
}

// Pointers obtained from KiadForm are invalid after this; the next call to it builds a new form.
void KiadFormFelszabaditas() { GKiadForm.reset(); }

}  // namespace Kiad

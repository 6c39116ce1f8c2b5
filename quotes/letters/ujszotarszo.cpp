/*
 * Runs a small modal dialog that pairs a word with its translation and hands the typed text back
 * only after an accepted entry.
 */
#include "quotes/letters/ujszotarszo.h"

#include <QLineEdit>

TUjSzotarSzoForm::TUjSzotarSzoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnUgyanaz, &QPushButton::clicked, this, [this] { UgyanazClick(); });
    SetPosition(poScreenCenter);
}

TUjSzotarSzoForm::~TUjSzotarSzoForm() = default;

void TUjSzotarSzoForm::UgyanazClick()
{
    edSzotar->setText(edMagyar->text());
}

namespace UjSzotarSzo {

bool UjSzotarSzoMegnyitas(const QString& Szo, QString& Forditas)
{
    std::unique_ptr<TUjSzotarSzoForm> f(CreateForm<TUjSzotarSzoForm>(nullptr));
    f->edMagyar->setText(Szo);
    f->edSzotar->setText(Forditas);
    // Cancelling and a blank entry end alike, with Forditas left as it was. Only this test trims:
    // " ház " comes back with its spaces.
    if (f->ShowModal() != mrOk || f->edSzotar->text().trimmed().isEmpty())
        return false;
    Forditas = f->edSzotar->text();
    return true;
}

}  // namespace UjSzotarSzo

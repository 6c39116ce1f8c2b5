#pragma once
// The translation of a new dictionary word ("Új szó").

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLineEdit;
namespace Ui {
class TUjSzotarSzoForm;
}

class TUjSzotarSzoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjSzotarSzoForm(QObject* AOwner = nullptr);
    ~TUjSzotarSzoForm() override;
    QLineEdit *edMagyar, *edSzotar;
    TButton *btnUgyanaz, *btnOK, *btnMegsem;
    // "Ugyanaz": the word as its own translation.
    void UgyanazClick();

private:
    std::unique_ptr<Ui::TUjSzotarSzoForm> FUi;
};

namespace UjSzotarSzo {

// Asks for the translation of Szo, starting from Forditas; true on OK with a
// translation that is not blank, which then goes into Forditas as typed.
bool UjSzotarSzoMegnyitas(const QString& Szo, QString& Forditas);

}  // namespace UjSzotarSzo

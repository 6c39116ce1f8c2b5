#pragma once
// The translation of a new dictionary word ("Új szó").

#include "framework/tervixformdevexunit.h"
#include "ui_ujszotarszo.h"

#include <memory>

class QLineEdit;

class TUjSzotarSzoForm : public TTervixDevExForm, public Ui::TUjSzotarSzoForm {
    Q_OBJECT
public:
    explicit TUjSzotarSzoForm(QObject* AOwner = nullptr);
    ~TUjSzotarSzoForm() override;
    // "Ugyanaz": the word as its own translation.
    void UgyanazClick();
};

namespace UjSzotarSzo {

// Asks for the translation of Szo, starting from Forditas; true on OK with a
// translation that is not blank, which then goes into Forditas as typed.
bool UjSzotarSzoMegnyitas(const QString& Szo, QString& Forditas);

}  // namespace UjSzotarSzo

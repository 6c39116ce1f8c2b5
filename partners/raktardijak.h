#pragma once
// The partner's default warehouse fees asked in one dialog; OK only when
// every value is a whole number of 0 or more.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLineEdit;
namespace Ui {
class TRaktarDijakForm;
}

class TRaktarDijakForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRaktarDijakForm(QObject* AOwner = nullptr);
    ~TRaktarDijakForm() override;

    QLineEdit *edMozgas, *edKomissio, *edNapi;
    TButton *btnOk, *btnMegsem;

    // The line of the failing value with the error icon, the window staying
    // open; else OK.
    void OkClick();

private:
    std::unique_ptr<Ui::TRaktarDijakForm> FUi;
};

#pragma once
// The partner's default warehouse fees asked in one dialog; OK only when
// every value is a whole number of 0 or more.

#include "framework/tervixformdevexunit.h"
#include "ui_raktardijak.h"

#include <memory>

class QLineEdit;

class TRaktarDijakForm : public TTervixDevExForm, public Ui::TRaktarDijakForm {
    Q_OBJECT
public:
    explicit TRaktarDijakForm(QObject* AOwner = nullptr);
    ~TRaktarDijakForm() override;

    // The line of the failing value with the error icon, the window staying
    // open; else OK.
    void OkClick();
};

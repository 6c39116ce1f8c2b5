/*
 * A modal form whose caller sets the caption, shows it and reads Text() or Value() after mrOk; the
 * key handlers all work on the same edit through SetText.
 */
#pragma once
// The on-screen numeric keypad for touch screens.

#include "framework/tervixformdevexunit.h"
#include "ui_vknumpad.h"

class TVKNumPadForm : public TTervixDevExForm, public Ui::TVKNumPadForm {
    Q_OBJECT
public:
    explicit TVKNumPadForm(QObject* AOwner = nullptr);
    ~TVKNumPadForm() override;

    // The text being built and its value.
    QString Text() const;
    double Value() const;

    // Serves every digit key, not just 7; Sender must carry its digit in the Tag property.
    void SpeedButton_N7Click(QObject* Sender);
    void SpeedButton_CommaClick(QObject* Sender);
    void SpeedButton_DelClick(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void bPlusMinusClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void TervixDevExFormCloseQuery(QObject* Sender, bool& CanClose);

private:
    void SetText(const QString& text);
};

#pragma once
// The on-screen numeric keypad for touch screens.

#include "framework/tervixformdevexunit.h"

class QLabel;
class QWidget;
class TcxCurrencyEdit;

class TVKNumPadForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TVKNumPadForm(QObject* AOwner = nullptr);
    ~TVKNumPadForm() override;

    TButton* SpeedButton13;   // clear
    QLabel* Label1;
    TButton* bPlusMinus;
    TcxCurrencyEdit* Edit1;
    QWidget* KeyPanel;
    TButton* SpeedButton_N[10];   // the digits, Tag = digit
    TButton* SpeedButton_Del;
    TButton* SpeedButton_Comma;
    TButton* btnOK;
    TButton* btnMegsem;

    // The text being built and its value.
    QString Text() const;
    double Value() const;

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

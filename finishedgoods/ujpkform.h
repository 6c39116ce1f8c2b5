#pragma once
// "Készlet": one row of a partner's stamp stock, its item chosen.

#include "framework/tervixformdevexunit.h"
#include "ui_ujpkform.h"

class TUjPKForm : public TTervixDevExForm, public Ui::TUjPKForm {
    Q_OBJECT
public:
    explicit TUjPKForm(QObject* AOwner = nullptr);
    ~TUjPKForm() override;

    // The row Kod (or a new one for Partner, Kod <= 0) put into the dialog.
    void Betoltes(int AKod, int APartner);
    void btnOkClick();

    int Kod = -1, Partner = -1;
};

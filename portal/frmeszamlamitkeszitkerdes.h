#pragma once
// The paper-or-e-invoice question before an outgoing invoice is saved
// ("Számla típusa"), with the choice remembered on the partner.

#include "framework/tervixformdevexunit.h"
#include "ui_frmeszamlamitkeszitkerdes.h"

class TDataSet;

class Tfrm_ESzamlaMitKeszitKerdes : public TTervixDevExForm, public Ui::Tfrm_ESzamlaMitKeszitKerdes {
    Q_OBJECT
public:
    explicit Tfrm_ESzamlaMitKeszitKerdes(QObject* AOwner = nullptr);
    ~Tfrm_ESzamlaMitKeszitKerdes() override;

    bool ESzamla() const;
};

namespace ESzamlaTipus {

inline constexpr int KeszpenzFizmod = 1;

// partner.eszamlatipus: 0 nothing remembered, 1 paper and 2 e-invoice
// asking each time, 3 paper and 4 e-invoice without asking.
int MegjegyzettTipus(bool ESzamla, bool KerdesNelkul);

// The question for the partner and the payment mode (shown unless the
// partner's remembered choice skips it; a cash invoice is always asked and
// always starts on paper). With the switch off: false and state 0.
void ESzamlaTipusKerdes(int Partner, int Fizmod, bool& ESzamla, int& KezdoAllapot);
// Not a proforma and the switch on: the question for the head's partner,
// its answer written into the head's eszamla and allapot.
void ESzamlaTipusBeallitas(bool NemProforma, int Fizmod, TDataSet* Fej);

}  // namespace ESzamlaTipus

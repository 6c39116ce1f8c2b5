#pragma once
// The submission of one invoice to the online invoice data reporting: the
// data check of the active company's invoice of that number with its
// decision (report it, or record it as not to be reported), and the
// submission through the reporting road after the user's confirmation.

#include "framework/tervixformdevexunit.h"
#include "ui_navszamlafeladas.h"

#include <QString>

namespace NAV_Szamla_Feladas {

// Checks the invoice (with the linked-invoice test; its errors reach the
// caller and no screen is shown), shows the screen modally; true when it
// closed after a submission or record. The version is not used.
bool NAVSzamlaFeladasMegjelenitese(const QString& Szamlaszam, const QString& Verzio);

}  // namespace NAV_Szamla_Feladas

class Tfrm_NAV_Szamla_Feladas : public TTervixDevExForm, public Ui::Tfrm_NAV_Szamla_Feladas {
    Q_OBJECT
public:
    explicit Tfrm_NAV_Szamla_Feladas(QObject* AOwner = nullptr);

    // The invoice of the last check and what the check decided.
    int FSzamla_Kod = 0;
    QString FKapcsoltszamla;
    bool FFeladando = false, FHiba = false;
    QString FIndok;

    // The data check of the invoice in "Számlaszám:", and with KapcsoltTeszt
    // the existence of the invoice it refers to.
    void Ellenorzes(bool KapcsoltTeszt);
    // Checks again, asks, and submits or records the invoice.
    void btnFeladasClick();
};

#pragma once
// The discount dialog of the invoice editor's "Engedmény" button: a percent
// with four decimals and whether it goes on every line. The editor reads
// the two controls after OK.

#include "framework/tervixformdevexunit.h"
#include "ui_szamlaengedmeny.h"

class TSzamlaEngedmenyForm : public TTervixDevExForm, public Ui::TSzamlaEngedmenyForm {
    Q_OBJECT
public:
    explicit TSzamlaEngedmenyForm(QObject* AOwner = nullptr);
    ~TSzamlaEngedmenyForm() override;
};

namespace SzamlaEngedmeny {

// Shows the dialog; on OK gives the percent (at its four decimals, exact)
// and the every-line flag.
bool EngedmenyBekerese(QString& Eng, bool& Minden);

}  // namespace SzamlaEngedmeny

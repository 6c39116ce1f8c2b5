#pragma once
// The copies question of a new invoice: the number of paper copies, and
// for a proforma also "E-mail" (its PDF sent to the partner).

#include "framework/tervixformdevexunit.h"
#include "ui_sznyom.h"

class TSzNyomForm : public TTervixDevExForm, public Ui::TSzNyomForm {
    Q_OBJECT
public:
    explicit TSzNyomForm(QObject* AOwner = nullptr);
    ~TSzNyomForm() override;
};

namespace SzNyom {

// mrOk "Nyomtatás", mrYes "E-mail" (offered for a proforma only), else
// cancelled. The field starts with the given count when it is above 0; the
// count is read back only on "Nyomtatás".
int PeldanyszamKerdes(int& Peldany, bool Proforma);

}  // namespace SzNyom

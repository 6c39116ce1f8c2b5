#pragma once
// The colour profiles of the flexo machine types ("Színprofilok").

#include "production/cliches/klisetorzs.h"
#include "ui_iccprofil.h"

#include <memory>

namespace ICCProfil {

// Shows the colour profiles modally.
void SzinprofilokMegnyitas();

}  // namespace ICCProfil

class TICCProfilForm : public TKliseTorzsForm, public Ui::TICCProfilForm {
    Q_OBJECT
public:
    explicit TICCProfilForm(QObject* AOwner = nullptr);
    ~TICCProfilForm() override;
};

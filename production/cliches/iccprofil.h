#pragma once
// The colour profiles of the flexo machine types ("Színprofilok").

#include "production/cliches/klisetorzs.h"

#include <memory>

namespace Ui {
class TICCProfilForm;
}

namespace ICCProfil {

// Shows the colour profiles modally.
void SzinprofilokMegnyitas();

}  // namespace ICCProfil

class TICCProfilForm : public TKliseTorzsForm {
    Q_OBJECT
public:
    explicit TICCProfilForm(QObject* AOwner = nullptr);
    ~TICCProfilForm() override;
    TButton *btnUjSor, *btnTorles, *btnBezaras;

private:
    std::unique_ptr<Ui::TICCProfilForm> FUi;
};

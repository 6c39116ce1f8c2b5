#pragma once
// The shop's own flexo machine types of the cliché sets ("Gép típusok").

#include "production/cliches/klisetorzs.h"

#include <memory>

namespace Ui {
class TParflxGepekForm;
}

namespace ParflxGepek {

// Shows the machine types modally.
void GeptipusokMegnyitas();

}  // namespace ParflxGepek

class TParflxGepekForm : public TKliseTorzsForm {
    Q_OBJECT
public:
    explicit TParflxGepekForm(QObject* AOwner = nullptr);
    ~TParflxGepekForm() override;
    TButton *btnUjGep, *btnTorles, *btnBezaras;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::TParflxGepekForm> FUi;
};

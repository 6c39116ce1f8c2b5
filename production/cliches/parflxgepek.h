#pragma once
// The shop's own flexo machine types of the cliché sets ("Gép típusok").

#include "production/cliches/klisetorzs.h"
#include "ui_parflxgepek.h"

#include <memory>

namespace ParflxGepek {

// Shows the machine types modally.
void GeptipusokMegnyitas();

}  // namespace ParflxGepek

class TParflxGepekForm : public TKliseTorzsForm, public Ui::TParflxGepekForm {
    Q_OBJECT
public:
    explicit TParflxGepekForm(QObject* AOwner = nullptr);
    ~TParflxGepekForm() override;

protected:
    void showEvent(QShowEvent* e) override;
};

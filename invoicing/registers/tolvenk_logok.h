#pragma once
// A hidden form that only holds the web shop's logo picture for the invoice
// editor and a customer's invoice layout.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenk_logok.h"

class Tfrm_Tolvenk_Logok : public TTervixDevExForm, public Ui::Tfrm_Tolvenk_Logok {
    Q_OBJECT
public:
    explicit Tfrm_Tolvenk_Logok(QObject* AOwner = nullptr);
    ~Tfrm_Tolvenk_Logok() override;
};

namespace Tolvenk_Logok {

// The one logo holder, made on first use; once it is destroyed the next
// call makes it again.
Tfrm_Tolvenk_Logok* TolvenkLogokPeldany();

}  // namespace Tolvenk_Logok

#pragma once
// The period dialog: two dates, whole days.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"

#include <memory>

class TcxDateEdit;
namespace Ui {
class TDTolIgForm;
}

class TDTolIgForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TDTolIgForm(QObject* AOwner = nullptr);
    ~TDTolIgForm() override;
    TcxDateEdit *edTol, *edIg;
    TButton *btnOk, *btnMegsem;

private:
    std::unique_ptr<Ui::TDTolIgForm> FUi;
};

namespace DTolIg {

// A zero date is first the current time; both are shown and returned as
// whole days. False (dates unchanged) on "Mégsem".
bool DatumIntervallum(TDateTime& Tol, TDateTime& Ig);

}  // namespace DTolIg

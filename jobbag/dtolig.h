#pragma once
// The period dialog: two dates, whole days.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_dtolig.h"

#include <memory>

class TcxDateEdit;

class TDTolIgForm : public TTervixDevExForm, public Ui::TDTolIgForm {
    Q_OBJECT
public:
    explicit TDTolIgForm(QObject* AOwner = nullptr);
    ~TDTolIgForm() override;
};

namespace DTolIg {

// A zero date is first the current time; both are shown and returned as
// whole days. False (dates unchanged) on "Mégsem".
bool DatumIntervallum(TDateTime& Tol, TDateTime& Ig);

}  // namespace DTolIg

#pragma once
// The closing-date dialog of a job bag ("Lezárás").

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"

#include <memory>

class QDateEdit;
class TButton;
namespace Ui {
class TTaskalezarDatumForm;
}

class TTaskalezarDatumForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTaskalezarDatumForm(QObject* AOwner = nullptr);
    ~TTaskalezarDatumForm() override;

    // "Lezárás dátuma:", today by default.
    QDateEdit* Datum;
    TButton *btnOK, *btnMegsem;

private:
    std::unique_ptr<Ui::TTaskalezarDatumForm> FUi;
};

namespace TaskalezarDatum {
// Asks the closing date; false when cancelled.
bool LezarasDatum(TDateTime& Datum);
}  // namespace TaskalezarDatum

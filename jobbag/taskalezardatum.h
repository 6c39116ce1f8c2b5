#pragma once
// The closing-date dialog of a job bag ("Lezárás").

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_taskalezardatum.h"

#include <memory>

class QDateEdit;
class TButton;

class TTaskalezarDatumForm : public TTervixDevExForm, public Ui::TTaskalezarDatumForm {
    Q_OBJECT
public:
    explicit TTaskalezarDatumForm(QObject* AOwner = nullptr);
    ~TTaskalezarDatumForm() override;

    // "Lezárás dátuma:", today by default.
};

namespace TaskalezarDatum {
// Asks the closing date; false when cancelled.
bool LezarasDatum(TDateTime& Datum);
}  // namespace TaskalezarDatum

#pragma once
// "Alvállalkozói szállítások": which goods movements of a subcontractor
// letter become dispatch instructions of the job bag (a sample, the
// material out, the work back, the letter's shipment list), and their
// making, each row kept only when the dispatch editor accepts it.

#include "framework/tervixformdevexunit.h"
#include "ui_alvdiszpo.h"

class TDataSet;
class TTervixQuery;

class TAlvDiszpoForm : public TTervixDevExForm, public Ui::TAlvDiszpoForm {
    Q_OBJECT
public:
    explicit TAlvDiszpoForm(QObject* AOwner = nullptr);
    ~TAlvDiszpoForm() override;
};

namespace AlvDiszpo {

// The dialog filled from letter Level (its current row) and, on OK, the
// chosen rows of type 3 on the job bag's dispatch list Diszpo (job bag
// Taska, internal number). The number of rows kept.
int AlvSzallitas(TDataSet* Level, int Taska, TTervixQuery* Diszpo);

}  // namespace AlvDiszpo

#pragma once
// "Előző megrendelések": the subcontract orders of an earlier job bag with
// their letters, to copy one of them.

#include "framework/tervixformdevexunit.h"
#include "ui_elozorendeles.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TElozoRendelesForm : public TTervixDevExForm, public Ui::TElozoRendelesForm {
    Q_OBJECT
public:
    explicit TElozoRendelesForm(QObject* AOwner = nullptr);
    ~TElozoRendelesForm() override;

    TTervixQuery *Rendelesek, *Levelek;
    TDataSource *dsRendelesek, *dsLevelek;
    TcxGridDBTableView *tvRendelesek, *tvLevelek;

    // The orders of the job bag with that number; false when it has none.
    bool Megnyitas(const QString& Taskaszam);
};

namespace ElozoRendeles {

// The chosen order and its chosen letter (0 when it has none) of the job
// bag with that number; "A táskához nem volt Alvállalkozói megrendelés!"
// and false without orders, false when cancelled.
bool ElozoRendelesValasztas(const QString& Taskaszam, int& Rendeles, int& Level);

}  // namespace ElozoRendeles

#pragma once
// The deadline dialog of a job-bag to-do: its day offset and hour.

#include "framework/tervixformdevexunit.h"
#include "ui_taskatodoido.h"

class TDataSource;
class TTervixQuery;

// "Határidő beállítása": "Nap:" (nap, -2 to 2) and "Óra:" (ora, 7 to 18) of
// one taskatodo row.
class TTaskatodoIdoForm : public TTervixDevExForm, public Ui::TTaskatodoIdoForm {
    Q_OBJECT
public:
    explicit TTaskatodoIdoForm(QObject* AOwner = nullptr);
    ~TTaskatodoIdoForm() override;

    TTervixQuery* qTodo;
    TDataSource* dsTodo;
};

namespace TaskatodoIdo {

// Opens the dialog on the to-do Kod: true on OK (the row saved), otherwise
// the change is cancelled; "A feladat nem található!" and false without
// such a row.
bool HataridoBeallitas(int Kod);

}  // namespace TaskatodoIdo

#pragma once
// "Új modell": the deadline, the number of models and the text of a new
// model-making letter.

#include "framework/tervixformdevexunit.h"
#include "ui_ujmodell.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxDBDateEdit;
class TcxDBMemo;
class TcxDBSpinEdit;

class TUjModellForm : public TTervixDevExForm, public Ui::TUjModellForm {
    Q_OBJECT
public:
    explicit TUjModellForm(QObject* AOwner = nullptr);
    ~TUjModellForm() override;

    TDataSource* dsUj;

private:
    void Init();
};

namespace UjModell {

// Edits the new letter row of Uj (in insert state); true on OK.
bool UjModellSzerkesztes(TDataSet* Uj);

}  // namespace UjModell

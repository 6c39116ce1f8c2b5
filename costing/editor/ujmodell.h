#pragma once
// "Új modell": the deadline, the number of models and the text of a new
// model-making letter.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxDBDateEdit;
class TcxDBMemo;
class TcxDBSpinEdit;
namespace Ui {
class TUjModellForm;
}

class TUjModellForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjModellForm(QObject* AOwner = nullptr);
    ~TUjModellForm() override;

    TDataSource* dsUj;
    TcxDBDateEdit* edHatarido;
    TcxDBSpinEdit* edDb;
    TcxDBMemo* edMemo;
    TButton *btnOK, *btnMegsem;

private:
    void Init();
    std::unique_ptr<Ui::TUjModellForm> FUi;
};

namespace UjModell {

// Edits the new letter row of Uj (in insert state); true on OK.
bool UjModellSzerkesztes(TDataSet* Uj);

}  // namespace UjModell

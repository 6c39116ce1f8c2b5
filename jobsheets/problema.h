#pragma once
// The problem record of a job bag ("Probléma"): edits a problema row its
// caller has inserted; the caller posts it when the dialog ends with OK.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TButton;
class TDataSet;
class TDataSource;
class TcxDBComboBox;
class TcxDBDateEdit;
class TcxDBMemo;
class TcxDBTextEdit;
namespace Ui {
class TProblemaForm;
}

class TProblemaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TProblemaForm(QObject* AOwner = nullptr);
    ~TProblemaForm() override;

    TDataSource* ProblemaSource;
    TcxDBComboBox* cbCim;
    TcxDBMemo *mLeiras, *mMegoldas;
    TcxDBTextEdit *edSzallitas, *edCsuszas, *edAktSzallitas;
    TcxDBDateEdit* deHatarido;
    TButton *btnOK, *btnMegsem;

private:
    std::unique_ptr<Ui::TProblemaForm> FUi;
};

namespace Problema {
// Shows the dialog over the current row of Query; true on OK. Neither posts
// nor cancels the row.
bool ProblemaSzerkesztes(TDataSet* Query);
}  // namespace Problema

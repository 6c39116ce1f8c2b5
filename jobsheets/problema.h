#pragma once
// The problem record of a job bag ("Probléma"): edits a problema row its
// caller has inserted; the caller posts it when the dialog ends with OK.

#include "framework/tervixformdevexunit.h"
#include "ui_problema.h"

#include <memory>

class TButton;
class TDataSet;
class TDataSource;
class TcxDBComboBox;
class TcxDBDateEdit;
class TcxDBMemo;
class TcxDBTextEdit;

class TProblemaForm : public TTervixDevExForm, public Ui::TProblemaForm {
    Q_OBJECT
public:
    explicit TProblemaForm(QObject* AOwner = nullptr);
    ~TProblemaForm() override;

    TDataSource* ProblemaSource;
};

namespace Problema {
// Shows the dialog over the current row of Query; true on OK. Neither posts
// nor cancels the row.
bool ProblemaSzerkesztes(TDataSet* Query);
}  // namespace Problema

#pragma once
// The completion-report log ("Készre jelentések"): production completion
// reports by date, job bag and machine.

#include "framework/tervixformdevexunit.h"
#include "ui_lezaraslog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;

class TLezarasLogForm : public TTervixDevExForm, public Ui::TLezarasLogForm {
    Q_OBJECT
public:
    explicit TLezarasLogForm(QObject* AOwner = nullptr);
    ~TLezarasLogForm() override;

    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* LogSQL;
    TDataSource* LogSource;

    void btnStartClick();
};

namespace Lezaraslog {
// With a job-bag number its filter is ticked and the search run first.
void LezarasLogMegnyitas(const QString& Taskaszam);
}  // namespace Lezaraslog

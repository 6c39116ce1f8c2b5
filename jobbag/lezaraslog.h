#pragma once
// The completion-report log ("Készre jelentések"): production completion
// reports by date, job bag and machine.

#include "framework/tervixformdevexunit.h"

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
namespace Ui {
class TLezarasLogForm;
}

class TLezarasLogForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TLezarasLogForm(QObject* AOwner = nullptr);
    ~TLezarasLogForm() override;

    QCheckBox *cbDatum, *cbTaska, *cbGep;
    QDateEdit *dTol, *dIg;
    QLineEdit* eTaska;
    QComboBox* cbGepNev;
    TButton *btnStart, *btnBezaras;
    TElemzoGrid* ElemzoGrid1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* LogSQL;
    TDataSource* LogSource;

    void btnStartClick();

private:
    std::unique_ptr<Ui::TLezarasLogForm> FUi;
};

namespace Lezaraslog {
// With a job-bag number its filter is ticked and the search run first.
void LezarasLogMegnyitas(const QString& Taskaszam);
}  // namespace Lezaraslog

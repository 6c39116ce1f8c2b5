#pragma once
// The machines' status reports of a job, as the customer's system wrote
// them.

#include "framework/tervixformdevexunit.h"
#include "ui_statuslog.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TStatusLogForm : public TTervixDevExForm, public Ui::TStatusLogForm {
    Q_OBJECT
public:
    explicit TStatusLogForm(QObject* AOwner = nullptr);
    ~TStatusLogForm() override;

    TTervixQuery* qStatus;
    TDataSource* dsStatus;
    TcxGridDBTableView* tvStatus;
    // The rows of job number Taskaszam, by time.
    void Megnyitas(const QString& Taskaszam);
    void btnExportClick();
};

namespace Statuslog {

void StatusLogMegjelenites(const QString& Taskaszam);

}  // namespace Statuslog

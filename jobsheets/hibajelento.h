#pragma once
// The nonconformity records filed against one job bag ("Hibajelentők"): a
// read-only list with the two descriptions of the selected record, its
// printed sheet and its attachments.

#include "framework/tervixformdevexunit.h"
#include "ui_hibajelento.h"

#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;

class THibaJelentoForm : public TTervixDevExForm, public Ui::THibaJelentoForm {
    Q_OBJECT
public:
    explicit THibaJelentoForm(QObject* AOwner = nullptr);
    ~THibaJelentoForm() override;

    TTervixQuery* IsoLapok;
    TDataSource* dsIsoLapok;
    TcxGridDBTableView* cxGrid1DBTableView1;

    void btnMegnezClick();
    void btnFajlokClick();

private:
    // The attachments button shows the selected record's count.
    void FajlokGomb();
};

namespace Hibajelento {

// The window over the records of the job-bag number, modal; without
// records "A táskához nem tartozik hibalap." unless Csendes.
void TaskaHibalapok(const QString& Taskaszam, bool Csendes);

}  // namespace Hibajelento

#pragma once
// The notes users write on a job bag, with a message to the job-bag
// manager; also the editor's notes page.

#include "framework/tervixformdevexunit.h"
#include "ui_taskacomment.h"

#include <functional>
#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TTaskacommentForm : public TTervixDevExForm, public Ui::TTaskacommentForm {
    Q_OBJECT
public:
    explicit TTaskacommentForm(QObject* AOwner = nullptr);
    ~TTaskacommentForm() override;

    int tsz = 0;   // the job bag's internal number
    TTervixQuery* SQL;
    TDataSource* dsSQL;
    TcxGridDBTableView* TableView1;
    std::function<void()> OnUjTaskaFeljegyzes;

    void Megnyitas();
    void btnUjFeljegyzesClick();
    void btnUzenetClick();

protected:
    void DoShow() override;
};

namespace Taskacomment {

void TaskaFeljegyzesek(int Taska);
int TaskaFeljegyzesDb(int Taska);

}  // namespace Taskacomment

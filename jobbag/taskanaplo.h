#pragma once
// The log of typed entries of a job bag.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TtaskanaploForm;
}

class TtaskanaploForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TtaskanaploForm(QObject* AOwner = nullptr);
    ~TtaskanaploForm() override;
    TTervixQuery* Naplo;
    TDataSource* dsNaplo;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TButton* btnBezaras;
    void Megnyitas(int Taska, const QString& Tipus);

private:
    std::unique_ptr<Ui::TtaskanaploForm> FUi;
};

namespace taskanaplo {

void TaskaNaplo(int Taska, const QString& Tipus);

}  // namespace taskanaplo

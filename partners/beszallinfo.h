#pragma once
// The deliveries received against the subcontract orders of a job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_beszallinfo.h"

#include <QString>

#include <memory>

class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TBeszallInfoForm : public TTervixDevExForm, public Ui::TBeszallInfoForm {
    Q_OBJECT
public:
    explicit TBeszallInfoForm(QObject* AOwner = nullptr);
    ~TBeszallInfoForm() override;

    TTervixQuery* Beszall;
    TDataSource* BeszallSource;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn* colRendeles;

    // Opens the deliveries of the job bag; false when there are none.
    bool Megnyitas(int TaskaKod);
};

namespace BeszallInfo {

// The deliveries of a job bag's subcontract orders (parameter szam: the job-bag code).
QString BeszallitasSQL();
// Shows them modally, or says "Nincs beszállítás." when there are none.
void BeszallitasokMegnyitas(int TaskaKod);

}  // namespace BeszallInfo

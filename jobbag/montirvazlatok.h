#pragma once
// The imposition sketches assigned to the job parts of a job bag's first
// work.

#include "framework/tervixformdevexunit.h"
#include "ui_montirvazlatok.h"

#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TmontirvazlatokForm : public TTervixDevExForm, public Ui::TmontirvazlatokForm {
    Q_OBJECT
public:
    explicit TmontirvazlatokForm(QObject* AOwner = nullptr);
    ~TmontirvazlatokForm() override;

    TTervixQuery* montirvazlat;
    TDataSource* dsMontirvazlat;
    TcxGridDBTableView* TableView1;

    void Megnyitas(int Taska);
    void btnTaskakClick();
    void btnFajlokClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Kovetes();
};

namespace montirvazlatok {

void TaskaMontirvazlatai(int Taska);

}  // namespace montirvazlatok

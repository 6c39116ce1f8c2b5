#pragma once
// The imposition sketches assigned to the job parts of a job bag's first
// work.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TmontirvazlatokForm;
}

class TmontirvazlatokForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TmontirvazlatokForm(QObject* AOwner = nullptr);
    ~TmontirvazlatokForm() override;

    TTervixQuery* montirvazlat;
    TDataSource* dsMontirvazlat;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    QLabel *lblPapirMeret, *lblMeret, *lblKiloves;
    TButton *btnTaskak, *btnFajlok, *btnBezaras;

    void Megnyitas(int Taska);
    void btnTaskakClick();
    void btnFajlokClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Kovetes();
    std::unique_ptr<Ui::TmontirvazlatokForm> FUi;
};

namespace montirvazlatok {

void TaskaMontirvazlatai(int Taska);

}  // namespace montirvazlatok

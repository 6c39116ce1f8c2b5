#pragma once
// The production pallets of one job bag: semi-finished goods between
// machines with their uses, read only.

#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TGyKPalettaForm;
}

class TGyKPalettaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TGyKPalettaForm(QObject* AOwner = nullptr);
    ~TGyKPalettaForm() override;

    TTervixQuery* gykpaletta;
    TDataSource* dsPaletta;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1 = nullptr;
    QLabel *lblDarab, *lblOsszeg;
    TButton *btnMegnez, *btnBezaras;

    void Megnyitas(int Taska);

private:
    std::unique_ptr<Ui::TGyKPalettaForm> FUi;
};

namespace GyKPaletta {

void TaskaGyartaskoziPalettai(int Taska);

}  // namespace GyKPaletta

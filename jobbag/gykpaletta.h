#pragma once
// The production pallets of one job bag: semi-finished goods between
// machines with their uses, read only.

#include "framework/tervixformdevexunit.h"
#include "ui_gykpaletta.h"

#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TGyKPalettaForm : public TTervixDevExForm, public Ui::TGyKPalettaForm {
    Q_OBJECT
public:
    explicit TGyKPalettaForm(QObject* AOwner = nullptr);
    ~TGyKPalettaForm() override;

    TTervixQuery* gykpaletta;
    TDataSource* dsPaletta;
    TcxGridDBTableView* TableView1 = nullptr;

    void Megnyitas(int Taska);
};

namespace GyKPaletta {

void TaskaGyartaskoziPalettai(int Taska);

}  // namespace GyKPaletta

#pragma once
// "Színek": the free colour rows of one job part (szinek).

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TSzinekForm;
}

class TSzinekForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSzinekForm(int TagKod, QObject* AOwner = nullptr);
    ~TSzinekForm() override;

    int FTag;
    TTervixQuery* qSzinek;
    TDataSource* dsSzinek;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tvSzinek;
    TButton *btnUjSor, *btnTorles, *btnBezaras;

    void UjSorClick();
    // After the question; a failed delete is shown.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::TSzinekForm> FUi;
};

namespace Szinek {
// Shows the part's colour list modally.
void SzinekSzerkesztes(int TagKod);
}  // namespace Szinek

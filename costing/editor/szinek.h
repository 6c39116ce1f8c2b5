#pragma once
// "Színek": the free colour rows of one job part (szinek).

#include "framework/tervixformdevexunit.h"
#include "ui_szinek.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TSzinekForm : public TTervixDevExForm, public Ui::TSzinekForm {
    Q_OBJECT
public:
    explicit TSzinekForm(int TagKod, QObject* AOwner = nullptr);
    ~TSzinekForm() override;

    int FTag;
    TTervixQuery* qSzinek;
    TDataSource* dsSzinek;
    TcxGridDBTableView* tvSzinek;

    void UjSorClick();
    // After the question; a failed delete is shown.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace Szinek {
// Shows the part's colour list modally.
void SzinekSzerkesztes(int TagKod);
}  // namespace Szinek

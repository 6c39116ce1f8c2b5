#pragma once
// The partners' rating types.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class Tfrm_PartMinSzerk;
}

class Tfrm_PartMinSzerk : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_PartMinSzerk(QObject* AOwner = nullptr);
    ~Tfrm_PartMinSzerk() override;

    TTervixQuery* MinTipus;
    TDataSource* MinTipusSource;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TButton *btnUj, *btnTorles, *btnBezaras;
    // A type was saved or deleted.
    bool FValtozott = false;

    void Megnyitas();
    void UjClick();
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::Tfrm_PartMinSzerk> FUi;
};

namespace frmPartMinSzerk {
// After the warning, the rating types modally; true when one was saved or deleted.
bool PartnerMinositesTipusok();
}  // namespace frmPartMinSzerk

#pragma once
// The partners' rating types.

#include "framework/tervixformdevexunit.h"
#include "ui_partminszerk.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_PartMinSzerk : public TTervixDevExForm, public Ui::Tfrm_PartMinSzerk {
    Q_OBJECT
public:
    explicit Tfrm_PartMinSzerk(QObject* AOwner = nullptr);
    ~Tfrm_PartMinSzerk() override;

    TTervixQuery* MinTipus;
    TDataSource* MinTipusSource;
    TcxGridDBTableView* TableView1;
    // A type was saved or deleted.
    bool FValtozott = false;

    void Megnyitas();
    void UjClick();
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace frmPartMinSzerk {
// After the warning, the rating types modally; true when one was saved or deleted.
bool PartnerMinositesTipusok();
}  // namespace frmPartMinSzerk

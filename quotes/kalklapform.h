#pragma once
// The costing window of a quote version ("Kalklap"): the costing module's
// prepared cost lines of the version in an analysis grid beside the
// version's costing summary.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TKalklapForm;
}

class TKalklapForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TKalklapForm(QObject* AOwner = nullptr);
    ~TKalklapForm() override;

    TElemzoGrid* ElemzoGrid1;
    TcxGrid *cxGrid1, *grdOsszesito;
    TcxGridDBTableView *tvKtg, *tvOsszesito;
    TClientDataSet* Osszesito;
    TDataSource* OsszesitoSource;
    TButton* btnBezaras;

private:
    std::unique_ptr<Ui::TKalklapForm> FUi;
};

namespace Kalklap {

// Prepares the cost lines of the version Munka stands on (busy cursor),
// fills the summary and shows the window modally.
void KalklapMegjelenites(TDataSet* Munka);

}  // namespace Kalklap

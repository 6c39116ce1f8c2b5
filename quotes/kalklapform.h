#pragma once
// The costing window of a quote version ("Kalklap"): the costing module's
// prepared cost lines of the version in an analysis grid beside the
// version's costing summary.

#include "framework/tervixformdevexunit.h"
#include "ui_kalklapform.h"

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TcxGrid;
class TcxGridDBTableView;

class TKalklapForm : public TTervixDevExForm, public Ui::TKalklapForm {
    Q_OBJECT
public:
    explicit TKalklapForm(QObject* AOwner = nullptr);
    ~TKalklapForm() override;

    TcxGridDBTableView *tvKtg, *tvOsszesito;
    TClientDataSet* Osszesito;
    TDataSource* OsszesitoSource;
};

namespace Kalklap {

// Prepares the cost lines of the version Munka stands on (busy cursor),
// fills the summary and shows the window modally.
void KalklapMegjelenites(TDataSet* Munka);

}  // namespace Kalklap

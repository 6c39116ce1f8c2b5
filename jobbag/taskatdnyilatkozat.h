#pragma once
// The product-fee declarations linked to a job bag, picked from its
// partner's declarations.

#include "framework/tervixformdevexunit.h"

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TTaskaTDNyilatkozatForm;
}

class TTaskaTDNyilatkozatForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTaskaTDNyilatkozatForm(QObject* AOwner = nullptr);
    ~TTaskaTDNyilatkozatForm() override;

    TTervixQuery *TDNyilatkozatok, *TaskaTDNy;
    TDataSource *dsTDNyilatkozatok, *dsTaskaTDNy;
    TcxGrid *cxGridPartner, *cxGridTaska;
    TcxGridDBTableView *tvPartner, *tvTaska;
    TButton *btnFelvesz, *btnTorles, *btnPartnerNyilatkozatok, *btnFajlok1, *btnFajlok2, *btnBezaras;

    // Job-bag data set: Partner, szam, termekdij, szallitas.
    void Megnyitas(TDataSet* Taska, bool CsakOlvas);
    void btnFelveszClick();
    void btnTorlesClick();
    void btnPartnerNyilatkozatokClick();

private:
    TDataSet* FTaska = nullptr;
    std::unique_ptr<Ui::TTaskaTDNyilatkozatForm> FUi;
};

namespace TaskaTDNyilatkozat {

void TaskaTDNyilatkozatai(TDataSet* Taska, bool CsakOlvas);

}  // namespace TaskaTDNyilatkozat

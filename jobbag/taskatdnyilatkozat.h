#pragma once
// The product-fee declarations linked to a job bag, picked from its
// partner's declarations.

#include "framework/tervixformdevexunit.h"
#include "ui_taskatdnyilatkozat.h"

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TTaskaTDNyilatkozatForm : public TTervixDevExForm, public Ui::TTaskaTDNyilatkozatForm {
    Q_OBJECT
public:
    explicit TTaskaTDNyilatkozatForm(QObject* AOwner = nullptr);
    ~TTaskaTDNyilatkozatForm() override;

    TTervixQuery *TDNyilatkozatok, *TaskaTDNy;
    TDataSource *dsTDNyilatkozatok, *dsTaskaTDNy;
    TcxGridDBTableView *tvPartner, *tvTaska;

    // Job-bag data set: Partner, szam, termekdij, szallitas.
    void Megnyitas(TDataSet* Taska, bool CsakOlvas);
    void btnFelveszClick();
    void btnTorlesClick();
    void btnPartnerNyilatkozatokClick();

private:
    TDataSet* FTaska = nullptr;
};

namespace TaskaTDNyilatkozat {

void TaskaTDNyilatkozatai(TDataSet* Taska, bool CsakOlvas);

}  // namespace TaskaTDNyilatkozat

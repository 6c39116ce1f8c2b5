#pragma once
// "Történet": the stamp voucher lines of one item of a partner's stock.

#include "framework/tervixformdevexunit.h"
#include "ui_pkhistform.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TPKHistForm : public TTervixDevExForm, public Ui::TPKHistForm {
    Q_OBJECT
public:
    explicit TPKHistForm(QObject* AOwner = nullptr);
    ~TPKHistForm() override;

    void Betoltes(int APartner, int ACikk);

    TTervixQuery* qHist;
    TDataSource* dsHist;
    TcxGridDBTableView* tvHist;
};

#pragma once
// "Készlet mozgás rögzítése": one stamp voucher of a partner, its lines
// picked from the partner's stock beside it.

#include "framework/tervixformdevexunit.h"
#include "ui_stampbizonylatform.h"

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;

class TStampBizonylatForm : public TTervixDevExForm, public Ui::TStampBizonylatForm {
    Q_OBJECT
public:
    explicit TStampBizonylatForm(QObject* AOwner = nullptr);
    ~TStampBizonylatForm() override;

    void Betoltes(int APartner, TDataSet* AKeszlet);
    void edKeresesChange();
    void edKeresesExit();
    void btnFelveszClick();
    void btnUjCikkClick();
    void btnTorlesClick();
    void btnMentesClick();
    void btnMegsemClick();

    int Partner = -1;
    TDataSet* Keszlet = nullptr;
    TClientDataSet* Sorok;
    TDataSource* dsKeszlet;
    TDataSource* dsSorok;
    TcxGridDBTableView* tvKeszlet;
    TcxGridDBTableView* tvSorok;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

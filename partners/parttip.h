#pragma once
// The labels of one partner (table parttip) chosen from the label master
// (dictionary entries of filter "ptipus"), and the master's deletion guard.

#include "framework/tervixformdevexunit.h"
#include "ui_parttip.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TPartTipForm : public TTervixDevExForm, public Ui::TPartTipForm {
    Q_OBJECT
public:
    explicit TPartTipForm(QObject* AOwner = nullptr);
    ~TPartTipForm() override;

    TTervixQuery* qTipusok;   // the partner's labels (parameter code)
    TTervixQuery* qTorzs;     // the label master
    TDataSource *dsTipusok, *dsTorzs;
    TcxGridDBTableView *TableView1, *TableView2;

    void Megnyitas(int Partner);
    void FelveszClick();
    void TorlesClick();
    void TorzsadatClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    int FPartner = 0;
};

namespace PartTip {

// Whether label Kod may leave the master: not while a partner carries it
// ("Használt címke, nem törölhető!" is shown then).
bool CimkeTorolheto(int Kod);
// The label editor of a partner (modal).
void PartnerCimkek(int Partner);

}  // namespace PartTip

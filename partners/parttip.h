#pragma once
// The labels of one partner (table parttip) chosen from the label master
// (dictionary entries of filter "ptipus"), and the master's deletion guard.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TPartTipForm;
}

class TPartTipForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPartTipForm(QObject* AOwner = nullptr);
    ~TPartTipForm() override;

    TTervixQuery* qTipusok;   // the partner's labels (parameter code)
    TTervixQuery* qTorzs;     // the label master
    TDataSource *dsTipusok, *dsTorzs;
    TcxGrid *cxGrid1, *cxGrid2;
    TcxGridDBTableView *TableView1, *TableView2;
    TButton *btnFelvesz, *btnTorles, *btnTorzsadat, *btnBezaras;

    void Megnyitas(int Partner);
    void FelveszClick();
    void TorlesClick();
    void TorzsadatClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    int FPartner = 0;
    std::unique_ptr<Ui::TPartTipForm> FUi;
};

namespace PartTip {

// Whether label Kod may leave the master: not while a partner carries it
// ("Használt címke, nem törölhető!" is shown then).
bool CimkeTorolheto(int Kod);
// The label editor of a partner (modal).
void PartnerCimkek(int Partner);

}  // namespace PartTip

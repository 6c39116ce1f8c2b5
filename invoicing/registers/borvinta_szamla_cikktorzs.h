#pragma once
// The extra item master of one customer installation: named articles with
// an article number and a tariff number that the invoice editor offers
// there. Rows are marked deleted, never removed.

#include "framework/tervixformdevexunit.h"
#include "ui_borvinta_szamla_cikktorzs.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_Borvinta_Szamla_Cikktorzs : public TTervixDevExForm, public Ui::Tfrm_Borvinta_Szamla_Cikktorzs {
    Q_OBJECT
public:
    explicit Tfrm_Borvinta_Szamla_Cikktorzs(QObject* AOwner = nullptr);
    ~Tfrm_Borvinta_Szamla_Cikktorzs() override;

    TTervixQuery* q_cikkek;
    TTervixQuery* q_vtsz;
    TDataSource* ds_cikkek;
    TDataSource* ds_vtsz;
    TcxGridDBTableView* cxGrid1DBTableView1;

    // Opens the tariff list and the active items.
    void Megnyitas();
    void b_modositasClick();
    void b_ujClick();
    void b_torlesClick();
    void FormCloseQuery(QObject* Sender, bool& CanClose);
};

namespace Borvinta_Szamla_Cikktorzs {

// The item master, modally.
void BorvintaCikktorzsMegnyitas();

}  // namespace Borvinta_Szamla_Cikktorzs

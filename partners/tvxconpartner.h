#pragma once
// "TvxCon Partnerek": live partners beside the print-shop network companies
// whose tax numbers share their first eight characters, and the link of a
// partner to its network company (partner.qc_nyomdakod).

#include "framework/tervixformdevexunit.h"
#include "ui_tvxconpartner.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace TvxConPartner {

// The list's SQL: one row per partner and matching network company.
QString ListaSQL();
// Links partner Kod to network company TvxKod (-1: the link removed).
void Kapcsolas(int Kod, int TvxKod);
// PartnerKod above 0: its first row is linked when not linked yet. Without
// Csendes the form is shown modally.
void TvxConPartnerMegnyitas(int PartnerKod, bool Csendes);

}  // namespace TvxConPartner

class TTvxConPartnerForm : public TTervixDevExForm, public Ui::TTvxConPartnerForm {
    Q_OBJECT
public:
    explicit TTvxConPartnerForm(QObject* AOwner = nullptr);
    ~TTvxConPartnerForm() override;

    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* TableView1;

    void KapcsolasClick();
    void MindenkitClick();
    void TorlesClick();

private:
    void Init();
    void Sor(int TvxKod);
};

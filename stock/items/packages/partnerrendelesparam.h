#pragma once
// "Rendelés beállítások": a supplier's ordering settings, the addressee
// contact and the order letter template, valid for all its articles.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBNevComboBox;
namespace Ui {
class TPartnerRendelesParamForm;
}

class TPartnerRendelesParamForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPartnerRendelesParamForm(QObject* AOwner = nullptr);
    ~TPartnerRendelesParamForm() override;

    TTervixQuery *qPartner, *qSablonok;
    TDataSource *dsPartner, *dsSablonok;
    TcxDBNevComboBox* cb_cimzett;
    TcxDBLookupComboBox* cb_sablon;
    TButton *b_ok, *b_megsem;

    // False with the error shown when the partner does not exist.
    bool Megnyitas(int aPartner_Kod);
    void OkClick();
    void MegsemClick();

private:
    std::unique_ptr<Ui::TPartnerRendelesParamForm> FUi;
};

namespace PartnerRendelesParam {

void RendelesBeallitasok(int aPartner_Kod);

}  // namespace PartnerRendelesParam

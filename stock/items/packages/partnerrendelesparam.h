#pragma once
// "Rendelés beállítások": a supplier's ordering settings, the addressee
// contact and the order letter template, valid for all its articles.

#include "framework/tervixformdevexunit.h"
#include "ui_partnerrendelesparam.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBNevComboBox;

class TPartnerRendelesParamForm : public TTervixDevExForm, public Ui::TPartnerRendelesParamForm {
    Q_OBJECT
public:
    explicit TPartnerRendelesParamForm(QObject* AOwner = nullptr);
    ~TPartnerRendelesParamForm() override;

    TTervixQuery *qPartner, *qSablonok;
    TDataSource *dsPartner, *dsSablonok;

    // False with the error shown when the partner does not exist.
    bool Megnyitas(int aPartner_Kod);
    void OkClick();
    void MegsemClick();
};

namespace PartnerRendelesParam {

void RendelesBeallitasok(int aPartner_Kod);

}  // namespace PartnerRendelesParam

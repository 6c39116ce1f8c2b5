#pragma once
// The country picker over a copy of the country table.

#include "framework/tervixformdevexunit.h"
#include "ui_frmgetcountry.h"

class TClientDataSet;
class TDataSetModel;
class TDataSource;

class Tfrm_GetCountry : public TTervixDevExForm, public Ui::Tfrm_GetCountry {
    Q_OBJECT
public:
    explicit Tfrm_GetCountry(QObject* AOwner = nullptr);
    ~Tfrm_GetCountry() override;

    TClientDataSet* cdsOrszagok;
    TDataSource* dsOrszagok;
    TDataSetModel* FModel;

    void eKeresesChange(QObject* Sender);
    void btnOkClick(QObject* Sender);
};

namespace frmGetCountry {

// True and the chosen country's codes and name after "Ok".
bool SelectCountry(QString& Alpha2, QString& Alpha3, QString& Name);

}  // namespace frmGetCountry

#pragma once
// The delivery-address picker: the addresses a partner's delivery notes went
// to, added one by one to the partner's address list.

#include "framework/tervixformdevexunit.h"
#include "ui_szallcimek.h"

#include <QPointer>

class TDataSet;
class TDataSetModel;
class TDataSource;
class TTervixQuery;

class TSzallCimekForm : public TTervixDevExForm, public Ui::TSzallCimekForm {
    Q_OBJECT
public:
    explicit TSzallCimekForm(QObject* AOwner = nullptr);
    ~TSzallCimekForm() override;

    TTervixQuery* SzallitoCimek;
    TDataSource* SzallitoCimekSource;
    TDataSetModel* FModel;
    QPointer<TDataSet> FCimek;   // the caller's address data set

    void btnListahozAdClick(QObject* Sender);
};

namespace SzallCimek {

void SzallitasiCimValasztas(TDataSet* PartnerCimek, int PartnerKod);

}  // namespace SzallCimek

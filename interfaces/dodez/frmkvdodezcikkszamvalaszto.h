#pragma once
// Looks items up in Dodez by item number and picks one: each search opens
// a fresh Dodez session and closes it when the list is filled.

#include "framework/tervixformdevexunit.h"
#include "ui_frmkvdodezcikkszamvalaszto.h"

#include <QString>

class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

class Tfrm_KVDodezCikkszamValaszto : public TTervixDevExForm, public Ui::Tfrm_KVDodezCikkszamValaszto {
    Q_OBJECT
public:
    explicit Tfrm_KVDodezCikkszamValaszto(QObject* AOwner = nullptr);
    ~Tfrm_KVDodezCikkszamValaszto() override;

    TClientDataSet* c_result;
    TDataSource* dso_result;
    TcxGridDBTableView* tvResult;

    void FormActivate();
    void b_keresClick();
    void cxButton3Click();   // "OK"
    void cxButton1Click();   // "Mégsem"

private:
    int FTag = 0;
};

namespace frmKVDodezCikkszamValaszto {
// True on OK with Cikkszam the chosen Dodez item number; else Cikkszam stays.
bool DodezCikkszamValasztas(QString& Cikkszam);
}  // namespace frmKVDodezCikkszamValaszto

#pragma once
// Picks a customer of the Dodez ERP system by code, name or tax number.

#include "framework/tervixformdevexunit.h"
#include "ui_kvdodezpartnerkereses.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class TClientDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

namespace KVDodezPartnerKereses {

// The customer interface of the Dodez connection, which the interfaces
// subsystem makes: Nyitas loads the settings and connects when not
// connected, PartnerFilter fills the result (ID, KOD, MEGN, ADOSZAM,
// EU_ADOSZAM) with the customers whose field begins with the value, Zaras
// closes; each raises on failure.
class TDodezUgyfelKapcsolat {
public:
    virtual ~TDodezUgyfelKapcsolat() = default;
    virtual void Nyitas() = 0;
    virtual void PartnerFilter(const QString& Mezo, const QString& Ertek, TClientDataSet* Eredmeny) = 0;
    virtual void Zaras() = 0;
};

// The searched field of a search kind: 0 code, 1 name, 2 tax number.
QString KeresesMezo(int Tipus);

// The picker; true on OK, with Ertek the chosen customer's KOD.
bool DodezUgyfelValasztas(int Tipus, QString& Ertek);

}  // namespace KVDodezPartnerKereses

class Tfrm_KVDodezUgyfelValaszto : public TTervixDevExForm, public Ui::Tfrm_KVDodezUgyfelValaszto {
    Q_OBJECT
public:
    explicit Tfrm_KVDodezUgyfelValaszto(QObject* AOwner = nullptr);
    ~Tfrm_KVDodezUgyfelValaszto() override;

    TClientDataSet* Eredmeny;
    TDataSource* EredmenySource;
    TcxGridDBTableView* TableView1;

    void KeresesClick();
    void OKClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<KVDodezPartnerKereses::TDodezUgyfelKapcsolat> FKapcsolat;
};

#pragma once
// Lists customers of the customer's job-management system (KZW) by tax
// number, by name or page by page, and picks one.

#include "framework/tervixformdevexunit.h"
#include "ui_kzwpartnerszuro.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TClientDataSet;
class TDataSource;
class TElemzoGrid;
class TcxGrid;
class TcxGridDBTableView;

namespace KZW_Partner_Szuro {

// A column of the picker from the customer record's description.
struct TKZWOszlop {
    QString Mezo;
    int Szelesseg = 0;
    QString Felirat;
};
// The picker's columns, in their order, for the fields the description has
// a line for ("field;JSON path;type;caption").
QList<TKZWOszlop> Oszlopok(const QString& Leiras);
// A row's status: 0 active; any other value or text is inactive.
bool AktivStatusz(const QString& Statusz);

// The picker with the partner's tax number; true on OK with the chosen uf_code.
bool KZWPartnerValasztas(const QString& Adoszam, int& UgyfelKod);

}  // namespace KZW_Partner_Szuro

class Tfrm_KZW_Partner_Szuro : public TTervixDevExForm, public Ui::Tfrm_KZW_Partner_Szuro {
    Q_OBJECT
public:
    explicit Tfrm_KZW_Partner_Szuro(QObject* AOwner = nullptr);
    ~Tfrm_KZW_Partner_Szuro() override;

    TClientDataSet* Adatok;
    TDataSource* AdatokSource;
    TcxGridDBTableView* TableView1;

    void StartClick();
    void KivalasztasClick();
    void SzurokClick();
    void SzuroTorlesClick();

private:
    void AdatokAtvetele(TClientDataSet* Uj);
};

#pragma once
// Which web-shop products a partner may order, and the permission sent to
// the partner's print-shop network company.

#include "framework/tervixformdevexunit.h"
#include "ui_vndcikkpartner.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TVndCikkPartnerForm : public TTervixDevExForm, public Ui::TVndCikkPartnerForm {
    Q_OBJECT
public:
    explicit TVndCikkPartnerForm(QObject* AOwner = nullptr);
    ~TVndCikkPartnerForm() override;

    TTervixQuery* Engedelyek;
    TDataSource* EngedelyekSource;
    TTervixQuery* Termekek;
    TDataSource* TermekekSource;
    TcxGridDBTableView *EngedelyekView, *TermekekView;
    int FPartnerKod = 0;

    void Megnyitas(const QString& PartnerNev, int PartnerKod);
    // Adds the selected products that are not yet permitted.
    void FelveszClick();
    void TorlesClick();
};

namespace VndCikkPartner {

// The web-shop permission request of kind 127 to a network company (the
// outside partner code as its data where the installation sends it); true
// when the portal took it. A refusal is shown; database errors raise.
bool EngedelyKuldes(int NyomdaKod, int KulsoKod);

// Permits the products to the partner; those already permitted (or failing)
// are left out. The number added.
int TermekekFelvetele(int PartnerKod, const QStringList& Cikkszamok);
// Sends the permission to the partner's network company when it has one;
// says "Engedély elküldve." only when the portal took it and shows every
// failure. False when nothing was sent.
bool EngedelyFeladas(int PartnerKod);
// The window, modal, for a partner code above 0; then the permission is sent.
void PartnerWebshopTermekek(const QString& PartnerNev, int PartnerKod);

}  // namespace VndCikkPartner

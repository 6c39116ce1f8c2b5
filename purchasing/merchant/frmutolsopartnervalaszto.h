#pragma once
// The partners chosen last in the partner register, most recent first,
// with their addresses; the one picked goes to the top of the register's
// recent list.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QListWidget;
class TClientDataSet;
class TDataSource;
class TPartnerForm;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class Tfrm_UtolsoPartnerValaszto;
}

class Tfrm_UtolsoPartnerValaszto : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_UtolsoPartnerValaszto(QObject* AOwner = nullptr);
    ~Tfrm_UtolsoPartnerValaszto() override;

    QListWidget* lb_kodok;
    TTervixQuery* q;
    TClientDataSet* t;
    TDataSource* dsT;
    TcxGrid* Grid;
    TcxGridDBTableView* tvT;
    TButton *BitBtn1, *BitBtn2;

    // Fills t from the codes of lb_kodok in their order; false without codes.
    bool Feltoltes();

private:
    std::unique_ptr<Ui::Tfrm_UtolsoPartnerValaszto> FUi;
};

namespace frmUtolsoPartnerValaszto {

// The recent partners of the register window; true with the picked code
// and company name (code -1 and an empty name otherwise).
bool UtolsoPartnerValasztas(TPartnerForm* Register, int& PartnerKod, QString& CegNev);

}  // namespace frmUtolsoPartnerValaszto

#pragma once
// The partners chosen last in the partner register, most recent first,
// with their addresses; the one picked goes to the top of the register's
// recent list.

#include "framework/tervixformdevexunit.h"
#include "ui_frmutolsopartnervalaszto.h"

#include <QString>

#include <memory>

class QListWidget;
class TClientDataSet;
class TDataSource;
class TPartnerForm;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_UtolsoPartnerValaszto : public TTervixDevExForm, public Ui::Tfrm_UtolsoPartnerValaszto {
    Q_OBJECT
public:
    explicit Tfrm_UtolsoPartnerValaszto(QObject* AOwner = nullptr);
    ~Tfrm_UtolsoPartnerValaszto() override;

    TTervixQuery* q;
    TClientDataSet* t;
    TDataSource* dsT;
    TcxGridDBTableView* tvT;

    // Fills t from the codes of lb_kodok in their order; false without codes.
    bool Feltoltes();
};

namespace frmUtolsoPartnerValaszto {

// The recent partners of the register window; true with the picked code
// and company name (code -1 and an empty name otherwise).
bool UtolsoPartnerValasztas(TPartnerForm* Register, int& PartnerKod, QString& CegNev);

}  // namespace frmUtolsoPartnerValaszto

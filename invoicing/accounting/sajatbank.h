#pragma once
// The own bank accounts of the active invoicing company
// ("Bankszámlaszámok") and the fixed list of Hungarian banks recognised by
// the giro code that begins a forint account number.

#include "framework/tervixformdevexunit.h"
#include "ui_sajatbank.h"

#include <QString>
#include <QStringList>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

enum TSajatBankKod {
    tsbk_Semmi,
    tsbk_BudapestBank,
    tsbk_OTPBank,
    tsbk_UnicreditBank,
    tsbk_CitiBank,
    tsbk_GranitBank,
    tsbk_RajkaesVidekeTakarekSzov,
    tsbk_Raiffeisen,
    tsbk_MKBBank
};

struct TSajatBankInfo {
    TSajatBankKod Bankkod = tsbk_Semmi;
    QString Banknev;
    // The bank has an electronic posting interface.
    bool VanFeladas = false;
    // The three-digit giro codes that begin its account numbers.
    QStringList Elotetek;
    // The bank whose posting interface serves this one.
    TSajatBankKod HelyettesitoBankKod = tsbk_Semmi;
};

class TSajatBankForm : public TTervixDevExForm, public Ui::TSajatBankForm {
    Q_OBJECT
public:
    explicit TSajatBankForm(QObject* AOwner = nullptr);
    ~TSajatBankForm() override;

    TTervixQuery* qBankok = nullptr;
    TDataSource* dsBankok = nullptr;
    TcxGridDBTableView* tvBankok = nullptr;

    // The accounts of the active company.
    void Megnyitas();
    // "Új sor": a row of the active company with the account number asked
    // for; posted when one is given.
    void btnUjClick();
    void btnTorlesClick();
};

namespace SajatBank {

// The fixed record of the bank; false for tsbk_Semmi and codes outside it.
bool SajatBankInfo(TSajatBankKod Kod, TSajatBankInfo& Info);
// Forint accounts only: the first bank, by code, with that giro code.
bool SajatBankKeresesElotetSzerint(const QString& Elotet, const QString& Dev, TSajatBankInfo& Info);
// The own-account window of the active company, modally.
void SajatBankokMegnyitas();

}  // namespace SajatBank

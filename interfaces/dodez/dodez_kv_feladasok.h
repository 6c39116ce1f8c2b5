#pragma once
// Posting of one stock voucher (bizfo/bizal) to the Dodez stock service:
// the Dodez voucher built from the system voucher, the item numbers and
// units translated into Dodez identifiers, the store, movement, register
// book and customer found, the voucher sent and Dodez's identifier
// returned with a step-by-step report.
//
// Only vouchers whose movement kind the settings name (KeszletMozgasok) are
// posted. Each posting is recorded in dodez_bizonylat_feladas before the
// voucher is sent and completed with the answer, so a voucher is sent at
// most once: a repeat is refused, also when the answer of the first
// sending was lost. A refusal by Dodez frees the voucher for a new posting;
// a voucher whose answer was lost is freed only by the user's release.

#include "interfaces/dodez/dodez_kapcsolat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TTervixQuery;
class QWidget;

namespace Dodez_KV_Feladasok {
// Upper case; every character other than A-Z, 0-9, "-" and "/" becomes "-".
QString FeladasiKodNormalizalas(const QString& Text);
// Whether the voucher has a posting record (sent, or its answer lost).
bool BizonylatFeladva(int BizfoKod);
// Releases the posting record of a voucher whose answer was lost, so that
// the voucher can be posted again: after the user, told to check the Dodez
// side first, confirms; logged with the user and the time. A posted voucher
// is refused. False when the user said no.
bool FeladasFeloldasa(int BizfoKod, QWidget* Owner = nullptr);
}  // namespace Dodez_KV_Feladasok

class TDodez_KV_BizonylatFeladas_Kezelo {
public:
    // Creates the facade and loads its settings; does not open it.
    TDodez_KV_BizonylatFeladas_Kezelo();
    ~TDodez_KV_BizonylatFeladas_Kezelo();
    TDodez_KV_BizonylatFeladas_Kezelo(const TDodez_KV_BizonylatFeladas_Kezelo&) = delete;
    TDodez_KV_BizonylatFeladas_Kezelo& operator=(const TDodez_KV_BizonylatFeladas_Kezelo&) = delete;

    TDodez_Kapcsolat* Dodez_Kapcsolat() const { return FDodez_Kapcsolat.get(); }

    // The facade must be open.
    void KeszletBizonylat_Feladasa(int aTervixBizFo_Kod, int& oDodezBiz_ID, QString& oHibaUzenet, QStringList& aNaplo);
    void TervixCikk_2_DodezCikkEx(const QString& aTervix_CikkSzam, QString& oDodez_CikkID,
                                  QString& oDodez_Mertekegyseg_ID, QString& oNaplo);
    void TervixCikk_2_DodezCikk(const QString& aTervix_CikkSzam, QString& oTervix_CikkMe, QString& oDodez_CikkKod);
    void TervixCikkMe_2_DodezCikkMe(const QString& aTervixCikkME, int aDodez_CikkID, QString& oDodez_CikkMe_ID,
                                    QString& oNaplo);
    void Bizonylat_Inicializalas(int aElemSzam);
    DodezProxyk::TKeszletBizonylatRemotable* BizonylatO();
    void Clear();
    void Feladas_Incializalas() {}

private:
    QList<DodezProxyk::TKeszletBizonylatRemotable> FBizonylatA;
    std::unique_ptr<TDodez_Kapcsolat> FDodez_Kapcsolat;

    // The steps of the longer functions.
    void TetelekElokeszitese(TTervixQuery* Tetelek, bool beszerzes, const QString& taskaCikkszam, QStringList& aNaplo);
    bool FejElokeszitese(TTervixQuery* Fej, int irany, bool beszerzes, const QString& taskaRendszam,
                         QString& oHibaUzenet, QStringList& aNaplo);
};

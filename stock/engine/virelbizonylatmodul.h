#pragma once
// The voucher module of the customer-variant stock (packages with location
// codes and serial ranges, table cikk_egyseg) as the engine's
// customer-variant generator drives it: one voucher under edit (head,
// movement, local lines), its checks before saving and its save. The module
// itself belongs to the stock items, which register its factory at start-up.

#include <QObject>
#include <QString>

#include <functional>

class TDataSet;
class TPgTransaction;

class TVirelBizonylatModul : public QObject {
public:
    explicit TVirelBizonylatModul(QObject* Owner = nullptr) : QObject(Owner) {}
    ~TVirelBizonylatModul() override = default;

    // A new voucher of the movement for the user; the package-split flag
    // marks the issue half of a package split.
    virtual void Uj_Bizonylat(int MozgasKod, int aUserKod, bool aCsomagBontas_Kivezetes) = 0;
    // Drops the voucher under edit; the local lines are emptied.
    virtual void Eldobas() = 0;
    // The head (one bizfo row) and the local lines under edit.
    virtual TDataSet* FejDS() const = 0;
    virtual TDataSet* TetelDS() const = 0;
    // The movement's stock sign (1 in, -1 out, 0 neither).
    virtual int Irany() const = 0;
    // The code of the head saved last (0 until a save succeeds).
    virtual int Bizonylat_Kod() const = 0;
    virtual void SetCsomagBontas_Tortenik(bool Value) = 0;

    virtual void Mozgas_Automatikus_Kitoltese() = 0;
    virtual void BizFo_Megjegyzes_Kitoltese_Ha_Kell() = 0;
    virtual void Bizonylat_Mentesi_Eloellenorzes(bool NeIsmeteljenEgyesHibakat) = 0;
    // Writes the voucher inside the caller's transaction, joining it; a
    // failure drops the voucher under edit and raises, and the caller's
    // transaction object rolls back. The aEredeti_ values (-1, -1, empty
    // when unused) give every package the voucher writes a parent package, a
    // supplier and a delivery-note number.
    virtual void Bizonylat_Mentese(TPgTransaction& aTranzakcio, bool aNeIsmeteljenEgyesHibakat, int aEredeti_CsomagKod,
                                   int aEredeti_BeszPartnerKod, const QString& aEredeti_SzallitoSzam) = 0;
    // The same in a transaction of its own, committed (an open transaction
    // is an error: its owner hands it over instead).
    void Bizonylat_Mentese(bool aNeIsmeteljenEgyesHibakat, int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod,
                           const QString& aEredeti_SzallitoSzam);
};

namespace VirelBizonylatModul {

using TLetrehozas = std::function<TVirelBizonylatModul*(QObject* Owner)>;
// A new module owned by Owner; raises when none is registered.
TVirelBizonylatModul* Uj(QObject* Owner);

}  // namespace VirelBizonylatModul

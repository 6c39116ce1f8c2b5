#pragma once
// Tdm_VirelBizonylat: the voucher data module of the customer-variant stock.
// It holds one voucher under edit (head, movement, local lines), copies
// chosen packages into lines, checks the voucher and saves it in one
// transaction under row locks on the movement and the articles: numbering,
// one package per line, the lines and their package lines, the article
// stock and the below-minimum message.

#include "stock/engine/virelbizonylatmodul.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TClientDataSet;
class TDataSet;
class TTervixQuery;

class Tdm_VirelBizonylat : public TVirelBizonylatModul {
    Q_OBJECT
public:
    explicit Tdm_VirelBizonylat(QObject* Owner = nullptr);
    ~Tdm_VirelBizonylat() override;

    void Uj_Bizonylat(int MozgasKod, int aUserKod, bool aCsomagBontas_Kivezetes) override;
    void Bizonylat_Betoltese(int aFejKod, bool aIrhato, bool aZarjaAHelyit);
    void Eldobas() override;
    TDataSet* FejDS() const override;
    TDataSet* TetelDS() const override;
    int Irany() const override;
    int Bizonylat_Kod() const override { return FBizonylat_Kod; }
    void SetCsomagBontas_Tortenik(bool Value) override { FCsomagBontas_Tortenik = Value; }
    bool CsomagBontas_Tortenik() const { return FCsomagBontas_Tortenik; }
    bool CsomagBontas_Kivezetes() const { return FCsomagBontas_Kivezetes; }

    void Mozgas_Automatikus_Kitoltese() override {}
    void BizFo_Megjegyzes_Kitoltese_Ha_Kell() override;
    void Bizonylat_Mentesi_Eloellenorzes(bool NeIsmeteljenEgyesHibakat) override;
    // Turns the chosen packages (codes as texts) into local lines; true when
    // the lines were made. vBemasoltMennyiseg: the quantity copied.
    bool Kivalasztottak_Masolasa_a_TBizalba_2(int aIrany, double aSzuksegesMennyiseg, int aCikkKOD,
                                              const QString& aCikkNEV, int aUjLokacioKod,
                                              const QString& aUjMegjegyzes, double aErtek,
                                              const QStringList& aValasztottak, double& vBemasoltMennyiseg);
    using TVirelBizonylatModul::Bizonylat_Mentese;
    void Bizonylat_Mentese(TPgTransaction& aTranzakcio, bool aNeIsmeteljenEgyesHibakat, int aEredeti_CsomagKod,
                           int aEredeti_BeszPartnerKod, const QString& aEredeti_SzallitoSzam) override;

    // Checks that must hold when the rows are written, run by the save
    // inside its transaction once the movement and the articles are locked
    // (an editor's change-stamp and serial checks); an error fails the save.
    void SetZarolasUtaniEllenorzes(std::function<void()> Ellenorzes) { FZarolasUtaniEllenorzes = std::move(Ellenorzes); }

    TTervixQuery* q_BizFo() const { return Fq_BizFo; }
    TTervixQuery* q_BizAl() const { return Fq_BizAl; }
    TTervixQuery* q_Mozgas() const { return Fq_Mozgas; }
    TClientDataSet* c_HelyiBizal() const { return Fc_HelyiBizal; }

private:
    void Lekerdezesek_Lezarasa(bool Uritessel);
    void Helyi_Tetelek_Letrehozasa();
    void Kulsos_Belsos_Cel_Ellenorzes();
    void Mozgas_Cikkcsoport_Szabalyok_Ellenorzese();
    void Egyseg_Rogzitese(int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod, const QString& aEredeti_SzallitoSzam);
    void Tetelek_Mentese(int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod, const QString& aEredeti_SzallitoSzam);
    void Szamozas();

    TTervixQuery* Fq_BizFo = nullptr;
    TTervixQuery* Fq_BizAl = nullptr;
    TTervixQuery* Fq_Mozgas = nullptr;
    TClientDataSet* Fc_HelyiBizal = nullptr;
    int FBizonylat_Kod = 0;
    int FHelyiKod = 0;
    bool FCsomagBontas_Kivezetes = false;
    bool FCsomagBontas_Tortenik = false;
    std::function<void()> FZarolasUtaniEllenorzes;
};

namespace VirelBizonylatDM {

// The display columns of the current local line (location names, article
// number, grammage, sizes, grain); the data set is in edit or insert state.
void Tetel_Megnevezesek_Kitoltese(TDataSet* DS);
// Raises when the movement is missing or, with a non-empty list, when its
// stock sign is not in the list. Nev is the caller's name for the message.
void Mozgas_Irany_Ellenorzes(int MozgasKod, const QString& Nev, const QList<int>& Iranyok);
void Bizonylat_Fej_Azonosito_Ellenorzes(TDataSet* Fej);
// Serial ranges of the current line for the direction (whole quantities,
// 64-bit); the data set is in edit or insert state.
void Sorszam_Tartomany_Igazitasa(TDataSet* DS, int aIrany);
// The article group of an article number: its first two characters as a
// number, -1 when they are not one.
int Cikkcsoport(const QString& Cikkszam);

}  // namespace VirelBizonylatDM

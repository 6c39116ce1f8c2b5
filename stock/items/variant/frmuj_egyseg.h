#pragma once
// Tfrm_Uj_Egyseg ("Csomag adminisztrációja"): edits one package record of a
// voucher line before the lines are made: quantity, serial range, location,
// remark, purchase price and the split size that makes several packages.

#include "framework/tervixformdevexunit.h"
#include "ui_frmuj_egyseg.h"

#include <memory>

class QGroupBox;
class QLabel;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxCurrencyEdit;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_Uj_Egyseg : public TTervixDevExForm, public Ui::Tfrm_Uj_Egyseg {
    Q_OBJECT
public:
    explicit Tfrm_Uj_Egyseg(QObject* AOwner = nullptr);
    ~Tfrm_Uj_Egyseg() override;

    // The record and the enabled parts; the location list follows the
    // movement's target warehouse kind.
    void Beallitas(int aCikkKod, int aMozgasKod, TDataSet* aEgyseg, bool aLokacio, bool aBeszerzes,
                   bool aMennyisegEsSorszam, double aAr, bool aBontas, double aKezdoMennyiseg);
    void btnOKClick();
    void btnMennyisegClick();
    void btnTolClick();
    void btnIgClick();
    void btnTorlesClick();
    void btnLokacioClick();
    void Csomagszam_Frissites();
    double Bontas() const { return FBontas; }
    double Ar() const;

    int FRaktar_Tipus = 0;
    TDataSet* FEgyseg = nullptr;
    TTervixQuery* q_lokacio = nullptr;
    TDataSource *dsEgyseg = nullptr, *dsLokacio = nullptr;

private:
    void Lokaciok_Nyitasa();
    bool Hiba(const QString& aUzenet);
    double FBontas = -1;
};

namespace frmUj_Egyseg {

bool Uj_Egyseg_Megnyitas(int aCikkKod, int aMozgasKod, TDataSet* aEgyseg, bool aLokacio, bool aBeszerzes,
                         bool aMennyisegEsSorszam, double& vAr, double& vBontas, bool aBontas,
                         double aKezdoMennyiseg);

}  // namespace frmUj_Egyseg

#pragma once
// Breaking a quantity of one batch article down into packages: one row per
// package with its quantity, store, location, CSK code, delivery note and
// external id, helped by an equal split of the missing quantity and by
// barcode reading. Mode 10 (a purchase receipt of the voucher editor) and
// mode 90 (ink stocktaking) hand the rows back; mode 30 writes them as the
// inactive packages of a purchase-order line.

#include "framework/tervixformdevexunit.h"
#include "ui_cikkcsomagbizrendalabontas.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_CikkCsomagBizRendAlabontas : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagBizRendAlabontas {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagBizRendAlabontas(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagBizRendAlabontas() override;

    static constexpr int Mihez_Bizonylat = 10;
    static constexpr int Mihez_Rendeles = 30;
    static constexpr int Mihez_Leltar = 90;

    int FMihez = Mihez_Bizonylat;
    int FCikk_Kod = 0;
    int FRendal_PKod = 0;
    TDataSet* FResultDS = nullptr;

    TTervixClientDataSet* cdsTetelek;
    TDataSource* dsTetelek;
    TTervixQuery *qRaktarak, *qHelyek, *qTetelHelyek;
    TDataSource *dsRaktarak, *dsHelyek, *dsTetelHelyek;

    TcxGridDBTableView* tvTetelek;

    void Elokeszit();
    void Ujraszamolas();
    // The rows' sum minus the request, both rounded to 4 decimals.
    double Elteres() const;

    void b_ujClick();
    // "Egy csomag" and "Mindent felvesz".
    void b_egyClick();
    void b_bontassalClick();
    void b_torlesClick();
    void b_vonalkodClick();
    void b_csoportosClick();
    void b_okClick();
    void cb_raktarChange();

private:
    void Sor_Beszurasa(double aMennyiseg);
    void Uj_Sor_Alapertekei(TDataSet* DS);
    void Rendeles_Csomagok_Mentese();
    int FHelyek_Raktara = -1;
    bool FSzamolas = false;
};

namespace CikkCsomagBizRendAlabontas {

// The dialog for a mode (10, 30 or 90); true when it closed with OK. The
// caller's data set (modes 10 and 90) is closed and receives every row.
bool Csomag_Alabontas_Megnyitasa(int aMihez, int aCikk_Kod, int aRendal_PKod, bool aEgyCsomag,
                                 TClientDataSet* aResultDS, const QString& aSzallitoSzam, const QString& aCSK_Kod,
                                 double aIgeny);
bool Bizonylat_Csomag_Alabontas(int aCikk_Kod, TClientDataSet* aResultDS, bool aEgyCsomag, double aIgeny);
bool Leltar_Csomag_Alabontas(int aCikk_Kod, TClientDataSet* aResultDS, double aIgeny);


}  // namespace CikkCsomagBizRendAlabontas

#pragma once
// Taking back part of what was issued from one package ("Kiadás stornó
// (konkrét csomag)"): a stock-increasing voucher for the difference on that
// package and, on request, the issued quantity of the charge that took it
// lowered, all in one transaction.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class TDataSource;
class TTervixCikkCsomagData;
class TTervixQuery;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxLookupComboBox;
class TcxTextEdit;
namespace Ui {
class Tfrm_CsomagVisszavet;
}

namespace CikkCsomagVisszavet {

// True when a reversal was saved.
bool Kiadas_Storno(const QString& aCsomag_Azonosito);

}  // namespace CikkCsomagVisszavet

class Tfrm_CsomagVisszavet : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CsomagVisszavet(QObject* AOwner = nullptr);
    ~Tfrm_CsomagVisszavet() override;

    TTervixCikkCsomagData* FCSD;        // owned (child)
    TTervixQuery* q_mozgas;             // stock-increasing movements that are not purchases
    TTervixQuery* q_ktghely;            // cost centres of the package's issue vouchers
    TTervixQuery* q_terhelesek;         // the charges that issued the package
    TDataSource *ds_csd, *ds_mozgas, *ds_ktghely, *ds_terhelesek;

    QLabel *l_cikk_info, *l_csomag_nev, *l_csomag_info;
    TcxTextEdit* e_csom_azo;
    TcxCurrencyEdit *ce_akt, *ce_e_db, *ce_uj, *ce_novekmeny;
    QRadioButton *rb_teljes, *rb_valtozas;
    TcxComboBox* e_taskaszam;
    QLabel* l_ktghely;
    TcxLookupComboBox *lu_ktghely, *luc_elozo_terhelesek, *l_mozgas;
    QCheckBox *c_bontott_marad, *c_betarol;
    TButton *b_valaszt, *b_frissites, *b_storno, *b_storno_terheles, *b_megsem;

    // False when the package does not exist or cannot be taken back (the
    // message shown).
    bool Csomag_Betoltes(const QString& aAzonosito);
    void ElozoTerhelesValasztas();
    void ValasztClick();
    void FrissitesClick();
    // True when the reversal was saved (the window then closes with OK).
    bool KiadasStorno(bool aTerhelessel);

private:
    void Mezok_Torlese();
    void Novekmeny_Valtozott();
    void Uj_Valtozott();
    std::unique_ptr<Ui::Tfrm_CsomagVisszavet> FUi;
    double FAkt = 0, FEredeti = 0;
    bool FSzinkron = false;
};

#pragma once
// Taking back part of what was issued from one package ("Kiadás stornó
// (konkrét csomag)"): a stock-increasing voucher for the difference on that
// package and, on request, the issued quantity of the charge that took it
// lowered, all in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_cikkcsomagvisszavet.h"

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

namespace CikkCsomagVisszavet {

// True when a reversal was saved.
bool Kiadas_Storno(const QString& aCsomag_Azonosito);

}  // namespace CikkCsomagVisszavet

class Tfrm_CsomagVisszavet : public TTervixDevExForm, public Ui::Tfrm_CsomagVisszavet {
    Q_OBJECT
public:
    explicit Tfrm_CsomagVisszavet(QObject* AOwner = nullptr);
    ~Tfrm_CsomagVisszavet() override;

    TTervixCikkCsomagData* FCSD;        // owned (child)
    TTervixQuery* q_mozgas;             // stock-increasing movements that are not purchases
    TTervixQuery* q_ktghely;            // cost centres of the package's issue vouchers
    TTervixQuery* q_terhelesek;         // the charges that issued the package
    TDataSource *ds_csd, *ds_mozgas, *ds_ktghely, *ds_terhelesek;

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
    double FAkt = 0, FEredeti = 0;
    bool FSzinkron = false;
};

#pragma once
// The partial reversal of a stock voucher: the user marks lines, sets the
// quantities, the reversing movement and the head data; the new voucher
// carries the reference to the one it partly reverses, which stays normal.

#include "framework/tervixformdevexunit.h"
#include "ui_bizonylat_reszleges_stornozasa.h"

#include <QDate>
#include <QString>

#include <memory>

class QLabel;
class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxMemo;
class TcxTextEdit;

class Tfrm_Bizonylat_Reszleges_Stornozasa : public TTervixDevExForm, public Ui::Tfrm_Bizonylat_Reszleges_Stornozasa {
    Q_OBJECT
public:
    explicit Tfrm_Bizonylat_Reszleges_Stornozasa(QObject* AOwner = nullptr);
    ~Tfrm_Bizonylat_Reszleges_Stornozasa() override;

    TTervixQuery *qFej, *qKtghely, *qMozgasok, *qTetelek, *qCsomagok;
    TDataSource *dsKtghely, *dsMozgasok, *dsValaszthato;
    TTervixClientDataSet* cdsValaszthato;
    TcxGridDBTableView* tvTetelek;

    int FBizfo_Kod = 0;
    int FStornoIrany = 0;
    int FPartner_Kod = 0;
    int FUj_Bizfo_Kod = 0;

    // False when the voucher's date lies in a closed period; raises on the
    // other refusals.
    bool Reszleges_Stornozas_Elokeszites(int aBizfoKod);
    void Tetelek_Betoltese();
    void Jelolesek(bool aJelolt);
    // "Stornózás": raises on every refusal, leaving the dialog open.
    void cxButton1Click();
    // The reversal without the question; raises on every refusal.
    void Reszleges_Stornozas();

private:
    QDate FEredeti_Datum;
};

namespace Bizonylat_Reszleges_Stornozasa {

// True when a reversal voucher was saved.
bool Reszleges_Stornozas_Megnyitasa(int aBizfoKod);

}  // namespace Bizonylat_Reszleges_Stornozasa

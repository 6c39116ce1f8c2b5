#pragma once
// The full reversal of a receipt voucher: every package line taken back
// with the movement configured for receipt reversals, in one transaction
// that also marks the reversed voucher (kind 1) and the reversal (kind 2,
// with its reference).

#include "framework/tervixformdevexunit.h"
#include "ui_bevet_stornozas.h"

#include <QDate>
#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxMemo;
class TcxTextEdit;

class Tfrm_Bevet_Stornozas : public TTervixDevExForm, public Ui::Tfrm_Bevet_Stornozas {
    Q_OBJECT
public:
    explicit Tfrm_Bevet_Stornozas(QObject* AOwner = nullptr);
    ~Tfrm_Bevet_Stornozas() override;

    TTervixQuery *qBizfo, *qTetelek, *qMozgasok;
    TDataSource *dsTetelek, *dsMozgasok;
    TcxGridDBTableView* tvTetelek;

    int FBizfo_Kod = 0;
    int FStorno_Bizfo_Kod = 0;
    // The reversal is dated no earlier than the receipt.
    QDate FLegkorabbi;

    // False when the voucher's date lies in a closed period (the dialog is
    // then abandoned); raises on the other refusals.
    bool Bevet_Stornozas_Elokeszites(int aBizfoKod);
    void b_teljes_stornoClick();
    // The reversal without the question and the closing message: false
    // after a refusal shown to the user; raises when the save fails.
    bool Teljes_Stornozas();
    QString FStorno_Bizfo_Szam;

private:
    void Stornozas_Hiba(const QString& aUzenet);
};

namespace Bevet_Stornozas {

// False with the error "Nem létező bizonylat!" for an unknown voucher, and
// when the dialog was abandoned; aStornoBizfoKod is the reversal's code
// after OK, 0 otherwise.
bool Bevet_Stornozas_Megnyitasa(int aBizfoKod, int& aStornoBizfoKod);

}  // namespace Bevet_Stornozas

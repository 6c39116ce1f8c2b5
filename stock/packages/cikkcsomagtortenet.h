#pragma once
// The history of one package ("Csomag történet"): its current row and
// every row of its change log, found by identifier or by code.

#include "framework/tervixformdevexunit.h"
#include "stock/engine/tervixcikkdata.h"
#include "ui_cikkcsomagtortenet.h"

#include <QString>
#include <QVariant>

#include <memory>

class QLabel;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxComboBox;
class TcxDBVerticalGrid;
class TcxGrid;
class TcxGridDBTableView;
class TcxTextEdit;

namespace CikkCsomagTortenet {

// aKeresesTipus 0: by identifier, 1: by code. A value that finds no
// package gives the error and no window.
void CikkCsomag_Tortenet(int aKeresesTipus, const QVariant& aErtek);

}  // namespace CikkCsomagTortenet

class Tfrm_CsomagTortenet : public TTervixDevExForm, public Ui::Tfrm_CsomagTortenet {
    Q_OBJECT
public:
    explicit Tfrm_CsomagTortenet(QObject* AOwner = nullptr);
    ~Tfrm_CsomagTortenet() override;

    bool FElso = false;
    bool FInicializalva = false;
    int FCikk_Kod = 0;
    int FCsomagKod = 0;
    TTervixCCSIRekord FCikk_Info;

    TTervixQuery* q_csomag;     // the current row
    TTervixQuery* q_naplo;      // its log rows
    TDataSource *ds_csomag, *ds_naplo;
    TcxGridDBTableView* tv_tortenet;

    // The opening look-up: false (after the error) when no package matches.
    bool Nyitas(int aKeresesTipus, const QVariant& aErtek);
    // Reloads both grids; raises "Érvénytelen csomag kód!" or "Az adott
    // csomag nem található!", the rows closed.
    void Frissites();
    void ValasztClick();

protected:
    bool event(QEvent* e) override;

private:
    void Cikk_Info(int aCikk_Kod);
    void FrissitesHibaval();
};

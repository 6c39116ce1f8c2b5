#pragma once
// The history of one package ("Csomag történet"): its current row and
// every row of its change log, found by identifier or by code.

#include "framework/tervixformdevexunit.h"
#include "stock/engine/tervixcikkdata.h"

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
namespace Ui {
class Tfrm_CsomagTortenet;
}

namespace CikkCsomagTortenet {

// aKeresesTipus 0: by identifier, 1: by code. A value that finds no
// package gives the error and no window.
void CikkCsomag_Tortenet(int aKeresesTipus, const QVariant& aErtek);

}  // namespace CikkCsomagTortenet

class Tfrm_CsomagTortenet : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CsomagTortenet(QObject* AOwner = nullptr);
    ~Tfrm_CsomagTortenet() override;

    bool FElso = false;
    bool FInicializalva = false;
    TElemzoGrid* FElemzoGrid;
    int FCikk_Kod = 0;
    int FCsomagKod = 0;
    TTervixCCSIRekord FCikk_Info;

    TTervixQuery* q_csomag;     // the current row
    TTervixQuery* q_naplo;      // its log rows
    TDataSource *ds_csomag, *ds_naplo;
    TcxComboBox* cb_tipus;      // "Azonosító" / "Kód"
    TcxTextEdit* e_keres;
    QLabel* l_cikk_info;        // "Cikk info:"
    TcxDBVerticalGrid* vg_csomag;   // "Csomag információk"
    TcxGrid* g_tortenet;            // "Történet"
    TcxGridDBTableView* tv_tortenet;
    TButton *b_megnyit, *b_valaszt, *b_bezar;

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
    std::unique_ptr<Ui::Tfrm_CsomagTortenet> FUi;
};

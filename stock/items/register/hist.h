#pragma once
// "Bizonylatok": every stock voucher line of one article in the order the
// stock value accumulation walks them, with the closing quantity and the
// accumulated average price stored on each line; the voucher print, the
// files of a voucher and of its purchase invoice, the purchase order behind
// a line, the value change of a purchase line, a fresh accumulation, and
// the corrections of a booked voucher (date, in-day order, partner, cost
// centre, reversals, packages, cutting or pallet sheet).

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_hist.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class THistForm : public TTervixDevExForm, public Ui::THistForm {
    Q_OBJECT
public:
    explicit THistForm(QObject* AOwner = nullptr);
    ~THistForm() override;

    int FCikk_Kod = 0;
    int Ugras_Erre_A_Bizalra() const { return FUgras_Erre_A_Bizalra; }
    void SetUgras_Erre_A_Bizalra(int Value) { FUgras_Erre_A_Bizalra = Value; }

    TTervixQuery *FCikk, *Hist, *Szamla, *rendeles, *q_terhel_naplo;
    TDataSource *dsCikk, *dsHist;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QMenu *pmEgyebFunkciok, *pmBevetStorno, *pmGrid;
    QAction *men_csomag_alabontas, *men_vagolap, *men_biz_datum_modositas, *men_biz_napon_beluli_sorrend,
        *men_biz_partner_mod, *men_ktghely, *men_megsem, *men_bev_biz_teljes_storno, *men_biz_reszleges_storno,
        *men_bevet_megsem, *Halmozotttlagrkezdrtk1, *Aktuliselszmolr1, *men_biz_ertek_mutatasa;

    // Buttons of the history.
    void BitBtn1Click();
    void szamlabtnClick();
    void BitBtn3Click();
    void cxButton1Click();
    void ErtModBtnClick();
    void b_ujrahalmozClick();
    void b_kezdoparameterClick();
    int TervixTaskaBtn1GetTaskaszam();
    void btnFajlokClick();
    void b_szurestaskaraClick();
    void b_szurestaskara_torlesClick();
    void BitBtn2Click();
    // The grid's menu at Dodez-linked installations.
    void Halmozotttlagrkezdrtk1Click();
    void Aktuliselszmolr1Click();
    void men_biz_ertek_mutatasaClick();

    // Corrections of the current row's voucher.
    void men_biz_datum_modositasClick();
    void men_biz_napon_beluli_sorrendClick();
    void men_biz_partner_modClick();
    void men_ktghelyClick();
    void men_bev_biz_teljes_stornoClick();
    void men_biz_reszleges_stornoClick();
    void men_csomag_alabontasClick();
    void men_vagolapClick();

    // Enables the row-dependent buttons and "Vágólap" for the current row.
    void HistSourceDataChange();
    // Reopens the history on the same voucher line (the next one, else the
    // last, when it is gone).
    void FrissitesUgyanarra();
    bool VanSor() const;
    int AktBizfo() const;
    int AktBizal() const;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void FormCreate();
    void HistAfterOpen();
    void HistCalcFields(TDataSet* DataSet);
    void MenuJogok();
    void Vagolap_Engedelyezes();
    // Opens an editable query on the voucher head and raises when it is gone.
    std::unique_ptr<TTervixQuery> BizfoMegnyitas(const QString& Oszlopok);
    // "\r\nA bizonylat több cikket érint.\r\n" + Tobbi when the voucher
    // has more than one article, else empty.
    QString TobbCikkBetet(int Bizfo, const QString& Tobbi);
    int FUgras_Erre_A_Bizalra = 0;
    QString FMozgas_Tabla;
    double FValto = 0;
    bool FBizErtekMutatas = true;
};

namespace Hist {

// The movement history of the article, modal; nothing for a negative
// code; raises "Az adott cikket (kód: %d) nem találom!" when there is no
// such article. BizalID: the voucher line to stand on (0 none).
void Cikk_Tortenet_Megnyitas(int CikkKod, int BizalID);

// The history's SQL for the running installation.
QString Tortenet_SQL(const QString& MozgasTabla);

// The text of "Rendelés" over the current row of the order query.
QString Rendeles_Uzenet(TDataSet* Rendeles);


}  // namespace Hist

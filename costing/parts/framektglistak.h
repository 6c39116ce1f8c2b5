#pragma once
// TKtgListaFrame, the cost-list panel that part editors and the calculation
// editor embed: the cost-item tree, the cost lines of the owner (a part in
// tagktg or a job in munkaktg) with their editors, and the side tabs of the
// part's tools and the job's purchased materials. The logic is in
// TKtgListaAdatok; the frame binds to it.

#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixformdevexunit.h"
#include "ui_framektglistak.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QGroupBox;
class QLabel;
class QTabWidget;
class TButton;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TKXSimpleTransObject;
class TcxCurrencyEdit;
class TcxStyle;
class TcxDBMemo;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTervixDBDevizaCombo;
class TcxTervixTreeListIncrementalSearchHelper;
class TcxTextEdit;
class TcxTreeListNode;

class TKtgListaFrame : public QWidget, public Ui::TKtgListaFrame {
    Q_OBJECT
public:
    explicit TKtgListaFrame(QWidget* parent = nullptr);
    ~TKtgListaFrame() override;

    // Translation, the cost-line queries of the table (TagKtg or MunkaKtg)
    // and the filter (tag or termek), the notification of a changed
    // cost-item master, the tree of every item of the filter.
    void KtgListaInit(const QString& AFilter, const QString& ATabla);
    // Binds the frame to an owner (part or job code) and its locked state.
    void Setenabled2(int AMasterkod, bool AEnabled);
    void Set_enabled(bool AEnabled);
    // Rebuilds the item tree for a technology; -1: every item of the filter.
    void CreateKtgLista(int Techkod);
    void SetBrokerAnyag();
    // The roll-printing cost units in the unit editor.
    void TekercsNyomasos();
    void SaveKtgDS();
    // Posts and closes everything; hosts call it when they close.
    void KtgFrameOff();

    int Masterkod() const;
    bool Munka_enabled() const;
    QString Filter() const;
    TDataSet* dsTag() const;
    void SetdsTag(TDataSet* Value);
    TKtgListaAdatok* Adatok() const { return FAdatok; }
    // The nodes the tree shows, in order.
    const std::vector<TKtgFaElem>& FaElemek() const { return FFa; }
    // The element of a tree node (nullptr for none).
    const TKtgFaElem* NodeElem(TcxTreeListNode* Node) const;

    // Raised after the cost lines changed through the frame.
    std::function<void()> KtgListaValtozott;
    std::function<void(QObject* Sender)> OnSzerszamListaChanged;
    std::function<void(QObject* Sender)> OnKTGListaTabChanged;

    TcxTervixTreeListIncrementalSearchHelper* KeresoSegito;
    TcxGridDBTableView* tvKtg;
    // The style of a line with a fixed quantity.
    TcxStyle* FFixStilus = nullptr;
    QWidget *tabLeiras = nullptr, *tabUtasitas = nullptr, *tabKep = nullptr;
    TcxGridDBTableView* tvSzerszam;
    TcxGridDBTableView* tvAnyag;

    // Handlers.
    void btnFelveszClick();
    void btnEgyebClick();
    void btnTorolClick();
    void btnMasolClick();
    void btnVegereClick();
    void btnAlvallalkozoClick();
    void btnSzerszamUjClick();
    void btnSzerszamModositasClick();
    void btnSzerszamKeresesClick();
    void btnSzerszamTorlesClick();
    void btnAnyagUjClick();
    void btnAnyagModositasClick();
    void btnAnyagMasolasClick();
    void btnAnyagTorlesClick();
    // A key in the cost-line grid: Delete deletes the line, F9 moves it to
    // the end. True when handled.
    bool KtgGridKeyDown(int Key);
    void tabOldalChange();

    // The description, instruction and picture tabs (with a part row).
    void LeirasLapok();
    void KepLap();

Q_SIGNALS:
    // The item tree was built.
    void KtgFaFelepult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Init();
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    void FaNodeValtozott(TcxTreeListNode* Node);
    void SorValtozott();
    void Valtozott();
    void LapFrissites();

    TKtgListaAdatok* FAdatok = nullptr;
    TKXSimpleTransObject* FTrans = nullptr;
    TClientDataSet* FFaData;
    TDataSource* FFaSource;
    std::vector<TKtgFaElem> FFa;
    QString FFilter;
    TDataSet* FdsTag = nullptr;
    bool FEgyKlikk = false;
};

namespace frameKtglistak {

// Creates Frame inside Hely (the control of a layout item, whose caption is
// hidden): filter "tag", table "TagKtg", tools and the part
// row for part editors; "termek", "MunkaKtg", no tools and none for the
// calculation editor. The frame stays hidden until the host shows it.
void KtgListaFrameLetrehozas(TKtgListaFrame*& Frame, QWidget* Hely, const QString& Filter,
                             const QString& Tabla, bool VanSzerszam, TDataSet* Tag);

}  // namespace frameKtglistak

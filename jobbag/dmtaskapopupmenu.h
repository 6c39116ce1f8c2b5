#pragma once
// The shared right-click menu of every job-bag list and the look of its
// state, number and title cells. A list calls one of the routines below;
// the menu object then hooks itself into the grid view and lives with it.

#include "platform/grid/cxgrid.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QMenu;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;
class TcxCustomGridRecord;
struct TcxGridTableDataCellViewInfo;

enum tTaskaGridMezoFlag { tgMind = 0x1, tgCegkod = 0x2, tgFontos = 0x4 };
using tTaskaGridMezokFlags = int;

// Never shown: a holder of the menu, its items and its query, owned by the
// grid view it hooks.
class TTaskaPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TTaskaPopupMenu(QObject* AOwner = nullptr);
    ~TTaskaPopupMenu() override;

    // The look of a menu item, as the popup set it.
    enum TStilus { stAlap, stPirosFelkover, stKekFelkover };
    static TStilus Stilus(const QAction* Item);

    QString FTaskaszam;
    int FTaskakod = 0;
    QPointer<TDataSource> Datasource;
    QString KodMezoNev, TaskaszamMezonev;
    std::function<int()> GetTaskaszam;
    bool DBs = false;
    bool UresIslehet = false;

    TTervixQuery* TaskainfoSQL;
    QMenu* dxTaskaPopupMenu;
    QAction *btnTaska, *btnProblema, *btnGepindulas, *btnFajlok, *btnFeljegyzesek;
    QMenu* subCsatolt;
    QAction *btnSzerszam, *btnMontirvazlat, *btnInzertek, *btnTermekdij, *btnKalklap;
    QMenu* subUrlapok;
    QAction* btnUrlapMind;
    QMenu* subUzenetkuldes;
    QAction *btnUjUzenet, *btnSablonBeallitas;
    QMenu* subKontaktok;
    QAction *btnKontakt, *btnKontaktGepindulas, *btnKontaktAnyagleadas, *btnKontaktImprimalas;
    QMenu* subKapcsolattartok;
    QAction *btnGyekes, *btnKereskedo, *btnKapcsolattarto, *btnBelso;
    QAction *btnUzenetek, *btnEsemenyek;
    QMenu* subSzallitasok;
    QAction *btnDiszpok, *btnSzallitasok, *btnBeszallitasok, *btnPalettak, *btnCMR;
    QMenu* subTermeles;
    QAction *btnProgram, *btnMunkalapok, *btnFolyamatok, *btnCTP, *btnAlvallalkozo, *btnAnyagutalvany,
        *btnTenyAnyagok, *btnGyartaskoziPaletta;
    QAction *btnHibabejelento, *btnFeladatok;
    QMenu* subLogok;
    QAction *btnNaplo, *btnTaskaTortenet;
    QAction *btnKapcsolodo, *btnVagolap;
    QMenu* subNAV;
    QAction *btnNAVGyartaskozi, *btnNAVAnyagigeny, *btnNAVTaska, *btnNAVEloUto;
    QAction* btnSzerkesztes;

    TcxGridDBTableView* View() const { return FView; }
    void SetView(TcxGridDBTableView* Value);

    // The job bag of the clicked row into FTaskaszam and FTaskakod; aborts
    // silently without a current row; true when the code is positive.
    bool CheckTaska();
    // The popup's preparation (OnPopup); false when the menu must not open.
    bool dxTaskaPopupMenuPopup();
    void GVCellClick(TcxGridDBTableView* Sender, const TcxGridTableDataCellViewInfo& ACellViewInfo,
                     Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, bool& AHandled);
    void SetOszlopIndex(TcxGridDBTableView* aView, tTaskaGridMezokFlags ANeLegyenMezoFlags);
    void SetKontaktok();
    void SetfeljegyzesBtnColor();
    // The template-message items of the running program, rebuilt.
    void SablonUzenetekBetoltese();
    // Where the menu pops up; tests replace it.
    std::function<void(QMenu* Menu)> Megjelenites;

    TcxGridDBColumn *FTervIndex = nullptr, *FProblemaIndex = nullptr, *FStornoIndex = nullptr,
                    *FAllapotIndex = nullptr, *FAllapotNevIndex = nullptr, *Ftaska_engedelyallapotIndex = nullptr,
                    *FCegkodIndex = nullptr, *FTaskaSzamIndex = nullptr, *FUserkodIndex = nullptr,
                    *FUgyintezoIndex = nullptr, *FFontosIndex = nullptr, *FCimIndex = nullptr,
                    *Ftaska_anyagleadasallapotIndex = nullptr, *Ftaska_ImprimalasallapotIndex = nullptr;

    // Reads the form types of the "Űrlapok" submenu again.
    void UrlapTipusokBetoltese();

private:
    void FormCreate();
    void KalklapClick();
    void Unhook();
    void Futtat(const QString& Nev);
    void TaskaGridallapotStylesGetContentStyle(const TcxCustomGridRecord& ARecord, TcxGridDBColumn* AItem,
                                               TcxStyle*& AStyle);
    std::unique_ptr<QMenu> FMenu;
    QPointer<TcxGridDBTableView> FView;
    std::function<void(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                       Qt::KeyboardModifiers, bool&)>
        FOriginalCellClick;
    int FInfoSzam = -1;
    QList<QAction*> FUrlapGombok, FSablonGombok;
};

namespace dmTaskaPopupmenu {

// The windows of other subsystems the menu opens, by the object name of
// their item ("btnProblema", "btnFajlok", ...), with the job bag's code and
// number; an item whose window is unassigned is disabled.
using TMenuProc = std::function<void(int Kod, const QString& Taskaszam)>;
std::map<QString, TMenuProc>& MenuProcok();
// The user-defined forms of a job bag (type -1: all).
extern std::function<void(int EntitasTipus, int TaskaKod, int UrlapTipus)> UrlapkezelesMegnyitasProc;
// The costing sheet of a job bag (Taskakod: its szam): at the installation-1
// family of the attached quote's calculation, elsewhere of its own.
void TaskaKalklapNyomtatas(int Taskakod);

// Calculated name columns over the shared look-up data (allapotnev,
// keszitette, ugyintezonev, kereskedonev), each only when its key column
// exists and the field does not; the query's fields become persistent.
void TaskaListaAlapMezok(TTervixQuery* Query);
TTaskaPopupMenu* TaskaPopupMenuNezethez(TcxGridDBTableView* View, TDataSource* Source, const QString& KodMezoNev,
                                        const QString& TaskaszamMezoNev);
TTaskaPopupMenu* TaskaPopupMenuLetrehozas(TcxGridDBTableView* View, const QString& KodMezoNev,
                                          const QString& TaskaszamMezoNev, tTaskaGridMezokFlags Flags);
// The to-do state names of the permission column: 0 "Aktív" ... 5 "Nem
// szükséges", -1 (and null) "-".
QString EngedelyAllapotSzoveg(const QVariant& Allapot);
// The counter query's statement.
QString TaskainfoSQLSzoveg();
// Every open job-bag menu reads the form types again (after the form-type
// master has changed them).
void UrlapTipusokFrissitese();

}  // namespace dmTaskaPopupmenu

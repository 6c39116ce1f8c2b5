#pragma once
// Row colours of a list grid: a colour submenu and a strip of swatches
// beside the grid colour the selected rows; the colours are stored in table
// gridszinezes under the grid's name and the row's key, the list's SQL
// brings them along through a join built here (the grid name a bound
// parameter), and a cache shows a change at once, before the list is read
// again. Whether colouring is on is kept per grid in the local settings.

#include "base/kxgraphicstools.h"
#include "platform/grid/cxgrid.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QCheckBox;
class QMenu;
class QToolButton;
class TBaseTervixGridRowColorizer;
class TLayoutGroup;
class TPgQuery;
class TTervixQuery;
struct TcxCanvas;
class TcxCustomGridRecord;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;
struct TcxGridTableDataCellViewInfo;

class TGridSzinezes_Popup_Helper : public QObject {
    Q_OBJECT
public:
    explicit TGridSzinezes_Popup_Helper(QObject* AOwner);
    ~TGridSzinezes_Popup_Helper() override;

    TcxGrid* Grid() const { return FGrid; }
    void SetGrid(TcxGrid* Value) { FGrid = Value; }
    const QString& GridNev() const { return FGridNev; }
    void SetGridNev(const QString& Value) { FGridNev = Value; }
    const QString& KulcsMezoNev() const { return FKulcsMezoNev; }
    void SetKulcsMezoNev(const QString& Value) { FKulcsMezoNev = Value; }
    int Aktualis_UserKod() const { return FAktualis_UserKod; }
    void SetAktualis_UserKod(int Value) { FAktualis_UserKod = Value; }
    TColor CustomColor() const { return FCustomColor; }
    TBaseTervixGridRowColorizer* Colorizer() const { return FCR; }

    // " gridszinezes.szin as gridszinezes_szin", for the list's select list.
    static QString QueryJoinMezok();
    // The name of the join's parameter that holds the grid name.
    static QString JoinGridNevParam();
    // " left join gridszinezes on (gridszinezes.gridnev = :gridszinezes_gridnev
    // and <table>.<key> = gridszinezes.kulcs) ", the key cast to varchar(20)
    // when asked; empties the cache. The query binds the grid name with
    // SetQueryJoinParams.
    QString QueryJoinTabla(const QString& aMutatottTablaNev, bool aCastKeyToString);
    void BuildQueryJoin(const QString& aMutatottTablaNev, QString& vColSzinMezo, bool aCastKeyToString,
                        QString& vSzinezoJoin, QString& vSQLSzinMezo);
    // Binds the grid name of the join.
    void SetQueryJoinParams(TPgQuery* aQuery) const;

    // The colour of a record: the cache's entry, else the list's colour
    // column; Null when the view lacks the key or colour column.
    QVariant GetRecordColor(const TcxGridDBTableView* aView, const TcxCustomGridRecord& aRecord) const;
    // The view's content-style event: the shared style of the record's colour.
    void GetRowContentStyle(TcxGridDBTableView* Sender, const TcxCustomGridRecord& ARecord,
                            TcxGridDBColumn* AItem, TcxStyle*& AStyle);
    // For custom cell drawing: the record's colour as the brush, except on
    // cells showing "True".
    void DrawRow(TcxGridDBTableView* Sender, TcxCanvas& ACanvas, const TcxGridTableDataCellViewInfo& AViewInfo,
                 bool& ADone);

    // Sets (a colour text) or clears (empty) the colour of the selected rows.
    void SzinBeallitas(const QString& aSzin);
    // A colour item or swatch by its index (0: clear; 11: the custom colour).
    void SzinIndexKattintas(int aTag);
    // "Egyedi szín módosítása": a colour dialog for the custom colour.
    void EgyediSzinModositas();
    void SetCustomColor(TColor Value);

    bool Allapot_Betoltese() const;
    void Allapot_Mentese(bool aBekapcsolva) const;
    static void InitSwitchCheckBox(TGridSzinezes_Popup_Helper* aHelper, QCheckBox* aCheckBox,
                                   const QList<QWidget*>& aItems);

    void Init_Popup(QMenu* aMenu);
    void Init_Frame(TLayoutGroup* aGroup, bool aLeftToRight);
    void Clear();
    void RepaintGrid();

    // The colour table: index 1 to 11 -> colour text ("clRed", "$00FF8000").
    static QString ColorText(int aIndex);
    static TColor ColorOfText(const QString& aText);
    static QString TextOfColor(TColor aColor);

    // The controls built (for the form and tests).
    QMenu* Menu() const { return FMenu; }
    QList<QAction*> MenuItems() const { return FMenuItems; }
    QList<QToolButton*> Swatches() const { return FSwatches; }

private:
    QPixmap SwatchPixmap(int aIndex, int aWidth, int aHeight) const;
    void RedrawCustomSwatch();
    TcxGridDBTableView* ActiveTableView() const;

    QPointer<TcxGrid> FGrid;
    QPointer<QToolButton> FCustomColorImg;
    QPointer<QAction> FCustomColorMenuItem;
    TBaseTervixGridRowColorizer* FCR;
    TColor FCustomColor;
    QString FGridNev;
    TTervixQuery* FQSzin;
    QString FKulcsMezoNev;
    int FAktualis_UserKod = 0;
    QPointer<QMenu> FMenu;
    QList<QAction*> FMenuItems;
    QList<QToolButton*> FSwatches;
};

namespace GridSzinezoPopup {

// Builds the helper owned by the form: the submenu into aMenu, the swatches
// into aGroup (either may be nullptr), the colour column bound to
// "gridszinezes_szin" (a hidden one added without aColorColumn) and a
// hidden key column when the view has none.
TGridSzinezes_Popup_Helper* GridSzinezesLetrehozas(QObject* aForm, QMenu* aMenu, TLayoutGroup* aGroup,
                                                   bool aLeftToRight, const QString& aKulcsMezoNev,
                                                   int aUserKod, TcxGrid* aGrid, TcxGridDBColumn* aColorColumn,
                                                   const QString& aGridNev);

}  // namespace GridSzinezoPopup

#pragma once
// The analysis grid frame: a one-row toolbar that a list form places above
// one of its grids. Refresh, print and page set-up, export, expand and
// collapse, footer, group-by box and group footers, filter row, find
// panel, column chooser, best widths, a layout each user saves and loads
// per grid name in "gridslayout.ini", the layout the form was designed
// with, and copying of the last clicked cell. The frame never owns the
// grid or its data.

#include "platform/grid/gridprint.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TcxGrid;
class TcxGridDBTableView;

class TElemzoGrid : public QWidget {
    Q_OBJECT
public:
    explicit TElemzoGrid(QWidget* parent = nullptr);
    ~TElemzoGrid() override;

    // Attaches the frame to a grid of a form (once per form).
    void InitFrame(TcxGrid* aGrid, QWidget* aForm, bool ALoadSavedLayout);
    // The explicit name, else the owner's class name without its "T", a
    // point and the grid's name (empty when it cannot be built).
    QString GridNev() const;
    void SetGridNev(const QString& Value) { fGridName = Value; }
    // Full path of the layouts file (computed once per attach).
    QString InifileNev();
    bool checkSavedLayout();
    void ClearGrid();
    void SetCustomize(bool aOn);
    void FilterRowButton(bool aVisible);
    void Frissites_Gomb_Tiltas(bool aTiltas);
    void FitColumnWith();
    void SaveDisplayLabels();
    void LoadDisplayLabels();
    TcxGrid* FrameGrid() const { return FFrameGrid; }
    const QString& LastClickedCellValue() const { return fLastClickedCellValue; }

    // Toolbar handlers.
    void dxBarButton14Click();   // "Frissít"
    void dxBarButton1Click();    // "Oldal beállítás"
    void dxBarButton3Click();    // "Nyomtatási nézet"
    void dxBarButton4Click();    // "Nyomtatás"
    void X2Click(int aTag);      // the export items, by tag 0 to 5
    void dxBarButton5Click();    // "Mind kinyit"
    void dxBarButton6Click();    // "Mind bezár"
    void FooterBtnClick();
    void GroupByBtnClick();
    void N1Click(int aTag);      // group footers: 1 always, 2 when expanded, 3 none
    void dxBarButton9Click();    // filter row
    void dxBarButton12Click();   // find panel
    void dxBarButton10Click();   // column chooser
    void dxBarButton11Click();   // best widths
    void dxBarButton7Click();    // save the layout
    void btnLoadLayoutClick();
    void btnLoadDefaultsClick();
    void LoadDefaults();
    void btnCopyCellValueClick();
    void dxBarButton8Click();    // help

    bool AutoLoadSavedLayout = false;
    TGridPageSetup dxComponentPrinterLink1;

    QToolBar* dxBarManager1Bar1;
    QAction* dxBarButton14;
    QAction* dxBarButton1;
    QAction* dxBarButton3;
    QAction* dxBarButton4;
    QToolButton* dxBarSubItem1;
    QMenu* dxBarSubItem1Menu;
    QAction* E1;
    QAction* X1;
    QAction* H1;
    QAction* T1;
    QAction* X2;
    QAction* T2;
    QAction* dxBarButton5;
    QAction* dxBarButton6;
    QAction* FooterBtn;
    QAction* GroupByBtn;
    QToolButton* dxBarSubItem2;
    QMenu* dxBarSubItem2Menu;
    QAction* M1;
    QAction* C1;
    QAction* N1;
    QAction* dxBarButton9;
    QAction* dxBarButton12;
    QAction* dxBarButton10;
    QAction* dxBarButton11;
    QAction* barbtnExpandCollapse;
    QAction* dxBarButton7;
    QAction* btnLoadLayout;
    QAction* btnLoadDefaults;
    QAction* btnCopyCellValue;
    QAction* dxBarButton8;

    // The host of the online help ("https://..."), a setting of the
    // installation; empty: the help button opens nothing.
    static QString SugoHost;

private:
    QString StoredViewName(int index) const;
    QList<TcxGridDBTableView*> Views() const;
    void HideColumnsOfHiddenFields(TcxGridDBTableView* view);

    QPointer<TcxGrid> FFrameGrid;
    QPointer<QWidget> FForm;
    QString fGridName;
    QString fGridIniFile;
    // Designed layouts by view name.
    QHash<QString, QByteArray> fInnerIni;
    QStringList colDisplayLabels;
    QString fLastClickedCellValue;
    int FFooterTag = 0, FGroupByTag = 0, FFilterRowTag = 0;
    QMetaObject::Connection FGridDestroyed, FFormDestroyed;
};

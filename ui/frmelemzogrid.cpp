/*
 * Drives a toolbar that works on one attached grid at a time, from refresh, printing and export to
 * layouts and display toggles. The constructor builds the buttons without a grid; InitFrame then
 * attaches one, and the handlers reach it through FFrameGrid or the list from Views, so they do
 * nothing to a grid while none is attached. Layouts live in two places: an ini file, addressed
 * through GridNev and StoredViewName, and the in-memory streams in fInnerIni that LoadDefaults
 * restores. Captions take a separate path, from SaveDisplayLabels to LoadDisplayLabels, which runs
 * at the end of a refresh. ClearGrid ends the attachment when the grid or this frame is destroyed.
 */
#include "ui/frmelemzogrid.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridexport.h"
#include "ui/kxdevextools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// Shared by all instances. While it is empty, the help button does nothing.
QString TElemzoGrid::SugoHost;

using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebugFmt;
using TervixNaplo::NaplozFmt;
using TervixUtils::DataSetFrissites;
using TervixUtils::FajlMegnyitas;
using frmTervixMsgDialog::TervixQuestion;

namespace {

// The ini file and the in-memory streams use this same set, so storing and restoring cover the
// same parts of a view.
constexpr TcxGridStorageOptions StorageOptions = gsoUseFilter | gsoUseSummary;

// Uses the message of the platform's own Exception when the object is one; any other standard
// exception has only the bytes of what(), read here in the local 8-bit encoding.
QString ErrorText(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

TElemzoGrid::TElemzoGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ElemzoGrid"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dxBarManager1Bar1 = new QToolBar(this);
    dxBarManager1Bar1->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    dxBarManager1Bar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(dxBarManager1Bar1);
    QToolBar* bar = dxBarManager1Bar1;
    // Caption and hint stand in for each other when one is empty: dxBarButton9 passes only a hint,
    // "Szűrő sor", which becomes both its text and its tooltip.
    auto action = [&](const char* name, const QString& caption, const QString& hint, void (TElemzoGrid::*slot)()) {
        QAction* a = bar->addAction(caption.isEmpty() ? hint : caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? caption : hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    dxBarButton14 = action("dxBarButton14", QStringLiteral("Frissít"), {}, &TElemzoGrid::dxBarButton14Click);
    dxBarButton1 = action("dxBarButton1", QStringLiteral("Oldal beállítás"), {}, &TElemzoGrid::dxBarButton1Click);
    dxBarButton3 = action("dxBarButton3", QStringLiteral("Nyomtatási nézet"), {}, &TElemzoGrid::dxBarButton3Click);
    dxBarButton4 = action("dxBarButton4", QStringLiteral("Nyomtatás"), {}, &TElemzoGrid::dxBarButton4Click);
    bar->addSeparator();
    dxBarSubItem1 = new QToolButton(bar);
    dxBarSubItem1->setObjectName(QStringLiteral("dxBarSubItem1"));
    dxBarSubItem1->setToolTip(QStringLiteral("Exportálás"));
    dxBarSubItem1->setText(QStringLiteral("Exportálás"));
    dxBarSubItem1->setPopupMode(QToolButton::InstantPopup);
    dxBarSubItem1Menu = new QMenu(dxBarSubItem1);
    dxBarSubItem1->setMenu(dxBarSubItem1Menu);
    bar->addWidget(dxBarSubItem1);
    // The position in both arrays is the tag, and the tag is cast to TGridExportFormat. The two
    // arrays and the enum must therefore keep the same order: index 3 fills T1, is named "T1" and
    // exports format 3.
    QAction** exports[] = {&E1, &X1, &H1, &T1, &X2, &T2};
    const char* exportNames[] = {"E1", "X1", "H1", "T1", "X2", "T2"};
    for (int tag = 0; tag < 6; ++tag) {
        QAction* a = dxBarSubItem1Menu->addAction(gridexport::FormatCaption(TGridExportFormat(tag)));
        a->setObjectName(QString::fromLatin1(exportNames[tag]));
        a->setData(tag);
        // The tag is captured by value because the loop variable is gone by the time the action is
        // triggered.
        connect(a, &QAction::triggered, this, [this, tag] { X2Click(tag); });
        *exports[tag] = a;
    }
    bar->addSeparator();
    dxBarButton5 = action("dxBarButton5", QStringLiteral("Mind kinyit"), {}, &TElemzoGrid::dxBarButton5Click);
    dxBarButton6 = action("dxBarButton6", QStringLiteral("Mind bezár"), {}, &TElemzoGrid::dxBarButton6Click);
    bar->addSeparator();
    FooterBtn = action("FooterBtn", QStringLiteral("Összegző sor"), {}, &TElemzoGrid::FooterBtnClick);
    FooterBtn->setCheckable(true);
    GroupByBtn = action("GroupByBtn", QStringLiteral("Csoportosítás mező"), {}, &TElemzoGrid::GroupByBtnClick);
    GroupByBtn->setCheckable(true);
    dxBarSubItem2 = new QToolButton(bar);
    dxBarSubItem2->setObjectName(QStringLiteral("dxBarSubItem2"));
    dxBarSubItem2->setToolTip(QStringLiteral("Csoport összegző sorok"));
    dxBarSubItem2->setText(QStringLiteral("Csoport összegző sorok"));
    dxBarSubItem2->setPopupMode(QToolButton::InstantPopup);
    dxBarSubItem2Menu = new QMenu(dxBarSubItem2);
    dxBarSubItem2->setMenu(dxBarSubItem2Menu);
    bar->addWidget(dxBarSubItem2);
    // An action group is exclusive by default, so checking one of the three footer modes unchecks
    // the others.
    auto* radio = new QActionGroup(this);
    const struct {
        QAction** item;
        const char* name;
        QString caption;
        int tag;
    } groupFooters[] = {{&M1, "M1", QStringLiteral("Mindig látszik"), 1},
                        {&C1, "C1", QStringLiteral("Csak a nyitottnál"), 2},
                        {&N1, "N1", QStringLiteral("Nincs"), 3}};
    for (const auto& g : groupFooters) {
        QAction* a = dxBarSubItem2Menu->addAction(g.caption);
        a->setObjectName(QString::fromLatin1(g.name));
        a->setCheckable(true);
        a->setData(g.tag);
        radio->addAction(a);
        const int tag = g.tag;
        connect(a, &QAction::triggered, this, [this, tag] { N1Click(tag); });
        *g.item = a;
    }
    // setChecked does not emit triggered, so N1Click does not run: this only marks the menu item
    // and changes no view.
    C1->setChecked(true);
    bar->addSeparator();
    dxBarButton9 = action("dxBarButton9", {}, QStringLiteral("Szűrő sor"), &TElemzoGrid::dxBarButton9Click);
    dxBarButton12 = action("dxBarButton12", {}, QStringLiteral("Keresés"), &TElemzoGrid::dxBarButton12Click);
    bar->addSeparator();
    dxBarButton10 = action("dxBarButton10", QStringLiteral("További oszlopok"), {}, &TElemzoGrid::dxBarButton10Click);
    dxBarButton11 = action("dxBarButton11", QStringLiteral("Legjobb szélesség"), {}, &TElemzoGrid::dxBarButton11Click);
    barbtnExpandCollapse = bar->addAction(QStringLiteral("Kibont/Összecsuk"));
    barbtnExpandCollapse->setObjectName(QStringLiteral("barbtnExpandCollapse"));
    bar->addSeparator();
    dxBarButton7 = action("dxBarButton7", QStringLiteral("Beállítások mentése"), {}, &TElemzoGrid::dxBarButton7Click);
    btnLoadLayout = action("btnLoadLayout", QStringLiteral("Beállítások betöltése"), {}, &TElemzoGrid::btnLoadLayoutClick);
    btnLoadDefaults = action("btnLoadDefaults", QStringLiteral("Alapértelmezések visszaállítása"), {},
                             &TElemzoGrid::btnLoadDefaultsClick);
    btnCopyCellValue = action("btnCopyCellValue", {}, QStringLiteral("Aktuális cella/sor tartalma vágólapra"),
                              &TElemzoGrid::btnCopyCellValueClick);
    bar->addSeparator();
    dxBarButton8 = action("dxBarButton8", QStringLiteral("Súgó"), {}, &TElemzoGrid::dxBarButton8Click);
    // Stays disabled until InitFrame finds a stored layout or dxBarButton7Click saves one.
    // InitFrame also reads this enabled state to decide on the automatic load.
    btnLoadLayout->setEnabled(false);
    setFixedHeight(26);
}

TElemzoGrid::~TElemzoGrid()
{
    // Must come before ClearGrid, since SetCustomize returns at once when FFrameGrid is null and
    // customisation would then stay switched on in a grid that outlives this frame.
    SetCustomize(false);
    ClearGrid();
}

// Returns an empty list without a grid, so callers can loop over it with no check of their own.
// The order is the grid's view order, and StoredViewName relies on that index.
QList<TcxGridDBTableView*> TElemzoGrid::Views() const
{
    QList<TcxGridDBTableView*> views;
    if (FFrameGrid)
        for (int i = 0; i < FFrameGrid->ViewCount(); ++i)
            views << FFrameGrid->Views(i);
    return views;
}

// ---------------------------------------------------------------- names and file

QString TElemzoGrid::GridNev() const
{
    // A name set explicitly wins over the derived one, and it is returned even when no grid is
    // attached.
    if (!fGridName.isEmpty())
        return fGridName;
    if (!FFrameGrid)
        return {};
    // Without a form, the grid's parent serves as the owner. An empty result means that no key can
    // be formed, and checkSavedLayout reports that as no saved layout.
    const QObject* owner = FForm ? static_cast<const QObject*>(FForm.data()) : FFrameGrid->parent();
    if (!owner || FFrameGrid->objectName().isEmpty())
        return {};
    // With the class part "frmLista" and a grid named "Grid1" the key is "frmLista.Grid1".
    // Renaming either one cuts the link to layouts stored earlier.
    return kxsystools::ClassNameWithoutT(owner) + QStringLiteral(".") + FFrameGrid->objectName();
}

// The first view takes the bare grid name and later ones add their index: "frmLista.Grid1", then
// "frmLista.Grid1_1". Layouts follow the position, not the view's name, so reordering views would
// give them each other's settings.
QString TElemzoGrid::StoredViewName(int index) const
{
    return index == 0 ? GridNev() : GridNev() + QStringLiteral("_") + QString::number(index);
}

QString TElemzoGrid::InifileNev()
{
    // The path is worked out on first use and kept until InitFrame clears it, or a caller's own
    // value stays in force until then.
    if (fGridIniFile.isEmpty()) {
        Naploz(QStringLiteral("Inifájl beállítása."));
        QString special, app;
        TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, app);
        fGridIniFile = app + QStringLiteral("/gridslayout.ini");
    }
    return fGridIniFile;
}

bool TElemzoGrid::checkSavedLayout()
{
    const QString name = GridNev();
    if (name.isEmpty())
        return false;
    const TIniFile ini(InifileNev());
    // Looks only for the section of the first view, whose stored name has no index suffix. The
    // text after the name has to match the section title that StoreToIniFile writes, or saved
    // layouts would not be found.
    return ini.SectionExists(name + QStringLiteral(": TcxGridDBTableView"));
}

// ---------------------------------------------------------------- attach

void TElemzoGrid::InitFrame(TcxGrid* aGrid, QWidget* aForm, bool ALoadSavedLayout)
{
    fLastClickedCellValue.clear();
    NaplozFmt(QStringLiteral("ElemzőGrid Frame inicializálás kezdete (%s(%s) > %s)."),
              {aForm ? aForm->objectName() : QString(), aForm ? QString::fromLatin1(aForm->metaObject()->className()) : QString(),
               aGrid ? aGrid->objectName() : QString()});
    AutoLoadSavedLayout = ALoadSavedLayout;
    // Forgets the path used for the previous grid, so InifileNev works it out again on the next
    // call.
    fGridIniFile.clear();
    dxBarManager1Bar1->show();
    // Drops the link to the previous form; otherwise its later destruction would switch off
    // customisation on the newly attached grid.
    disconnect(FFormDestroyed);
    if (aForm)
        FFormDestroyed = connect(aForm, &QObject::destroyed, this, [this] { SetCustomize(false); });
    FForm = aForm;
    FFrameGrid = aGrid;
    if (aGrid)
        aGrid->SetPopupMenus(true);   // the grid popup menu bound to the grid
    setFixedHeight(26);
    setEnabled(true);
    // The same care for the grid: the end of a formerly attached one must not clear and disable
    // the frame while it serves another.
    disconnect(FGridDestroyed);
    if (aGrid)
        FGridDestroyed = connect(aGrid, &QObject::destroyed, this, [this] {
            ClearGrid();
            setEnabled(false);
        });
    // A null grid is a valid call that detaches: the old connections are gone by now and the
    // remaining setup has nothing to work on.
    if (!aGrid)
        return;
    // The two toggle buttons take their starting state from the first view alone, although their
    // handlers later set all views alike.
    TcxGridDBTableView* first = aGrid->ViewCount() > 0 ? aGrid->Views(0) : nullptr;
    Naploz(QStringLiteral("Footer beállítás."));
    FFooterTag = first && first->OptionsView().Footer() ? 1 : 0;
    FooterBtn->setChecked(FFooterTag == 1);
    Naploz(QStringLiteral("Group beállítás."));
    FGroupByTag = first && first->OptionsView().GroupByBox() ? 1 : 0;
    GroupByBtn->setChecked(FGroupByTag == 1);
    Naploz(QStringLiteral("Grid és layout beállítása."));
    btnLoadLayout->setEnabled(checkSavedLayout());
    Naploz(QStringLiteral("ElemzőGrid Frame inicializálás vége."));
    barbtnExpandCollapse->setVisible(false);
    if (AutoLoadSavedLayout && btnLoadLayout->isEnabled())
        btnLoadLayoutClick();
    if (first) {
        // The handler already on the view is copied and called at the end of the new one, so the
        // form's own click handling goes on working. The handled flag is passed through untouched.
        auto original = first->OnCellClick;
        first->OnCellClick = [this, original](TcxGridDBTableView* sender, const TcxGridTableDataCellViewInfo& info,
                                              Qt::MouseButton button, Qt::KeyboardModifiers shift, bool& handled) {
            try {
                // Keeps the value for btnCopyCellValueClick: a null cell is remembered as "-", and
                // a value that throws while being read as "N/A". Only the first view is hooked, so
                // clicks in other views leave the text as it was.
                fLastClickedCellValue = info.Value.isNull() ? QStringLiteral("-") : info.Value.toString();
            } catch (...) {
                fLastClickedCellValue = QStringLiteral("N/A");
            }
            if (original)
                original(sender, info, button, shift, handled);
        };
    }
    // The flags are added to those already set on the view, so its other data controller options
    // remain.
    for (TcxGridDBTableView* v : Views())
        v->DataController()->Options |= dcoAnsiSort | dcoCaseInsensitive;
    fInnerIni.clear();
    const QList<TcxGridDBTableView*> views = Views();
    for (int i = 0; i < views.size(); ++i) {
        QByteArray designed;
        // The stream name is the index followed by the view name, such as "0tvLista" for the first
        // view. LoadDefaults builds the same string and has to stay in step with it.
        views[i]->StoreToStream(designed, StorageOptions, QString::number(i) + views[i]->Name());
        // The map is keyed by the view name alone, without the index, so the views of one grid
        // need distinct names.
        fInnerIni.insert(views[i]->Name(), designed);
    }
}

void TElemzoGrid::ClearGrid()
{
    // The popup menus are switched off while the pointer is still set; after the next statement
    // the grid can no longer be reached from here.
    if (FFrameGrid)
        FFrameGrid->SetPopupMenus(false);
    FFrameGrid = nullptr;
    fLastClickedCellValue.clear();
}

// Without a grid this does nothing, and errors are swallowed, so it can be called from the
// destructor and from the handler of the form's destruction.
void TElemzoGrid::SetCustomize(bool aOn)
{
    if (!FFrameGrid)
        return;
    try {
        kxdevextools::SetGridCustomization(FFrameGrid, aOn);
    } catch (...) {
        // A view without customisation keeps its look.
    }
}

void TElemzoGrid::FilterRowButton(bool aVisible) { dxBarButton9->setVisible(aVisible); }

// The argument is a ban, so true hides the refresh button; it is not merely greyed out.
void TElemzoGrid::Frissites_Gomb_Tiltas(bool aTiltas) { dxBarButton14->setVisible(!aTiltas); }

void TElemzoGrid::FitColumnWith()
{
    for (TcxGridDBTableView* v : Views())
        v->ApplyBestFit();
}

// ---------------------------------------------------------------- layouts

void TElemzoGrid::dxBarButton7Click()
{
    if (!FFrameGrid)
        return;
    // The question comes up only when a layout is already stored; a first save goes through
    // without asking, and a refusal leaves the file unchanged.
    if (checkSavedLayout() && !TervixQuestion(QStringLiteral("Felülírja a mentett beállításokat?")))
        return;
    const QList<TcxGridDBTableView*> views = Views();
    for (int i = 0; i < views.size(); ++i)
        views[i]->StoreToIniFile(InifileNev(), false, StorageOptions, StoredViewName(i));
    // The saved layout can be loaded at once, without another InitFrame.
    btnLoadLayout->setEnabled(true);
}

void TElemzoGrid::HideColumnsOfHiddenFields(TcxGridDBTableView* view)
{
    for (int c = 0; c < view->ColumnCount(); ++c) {
        TcxGridDBColumn* col = view->Columns(c);
        // Columns not bound to a field are left alone. For a hidden field the column is also
        // withdrawn from customisation, so that the user is not offered it there. Nothing here
        // shows a column again if its field becomes visible later.
        if (const TField* f = col->Field(); f && !f->Visible()) {
            col->SetVisible(false);
            col->SetVisibleForCustomization(false);
        }
    }
}

void TElemzoGrid::btnLoadLayoutClick()
{
    if (!FFrameGrid)
        return;
    const QList<TcxGridDBTableView*> views = Views();
    for (int i = 0; i < views.size(); ++i)
        views[i]->RestoreFromIniFile(InifileNev(), true, false, StorageOptions, StoredViewName(i));
    // Hiding has to follow the restore, because a stored layout may bring back a column whose
    // field is now hidden. Each view has its own try block, so a failure in one is logged and the
    // rest are still processed.
    for (TcxGridDBTableView* v : views) {
        try {
            HideColumnsOfHiddenFields(v);
        } catch (const std::exception& e) {
            NaplozDebugFmt(QStringLiteral("TElemzoGrid.btnLoadLayoutClick(%s): %s"), {v->Name(), ErrorText(e)});
        }
    }
}

void TElemzoGrid::btnLoadDefaultsClick() { LoadDefaults(); }

void TElemzoGrid::LoadDefaults()
{
    if (fInnerIni.isEmpty())
        return;
    const QList<TcxGridDBTableView*> views = Views();
    for (int i = 0; i < views.size(); ++i) {
        TcxGridDBTableView* v = views[i];
        const QString stored = QString::number(i) + v->Name();
        // The content style handler is taken off while the view is being rebuilt, so it is not
        // called on a half-restored view, and is put back at the end of the pass.
        auto style = v->OnGetContentStyle;
        v->OnGetContentStyle = nullptr;
        QByteArray scratch;
        try {
            // The current state is saved first as a way back: if restoring the snapshot throws,
            // the catch block loads this copy again.
            v->StoreToStream(scratch, StorageOptions, stored);
            const auto it = fInnerIni.constFind(v->Name());
            if (it != fInnerIni.constEnd())
                v->RestoreFromStream(*it, true, true, StorageOptions, stored);
        } catch (const std::exception& e) {
            NaplozDebugFmt(QStringLiteral("TElemzoGrid.LoadDefaults(%s): %s"), {v->Name(), ErrorText(e)});
            try {
                v->RestoreFromStream(scratch, true, true, StorageOptions, stored);
            } catch (...) {
                // The load error is logged above; the view keeps its own defaults.
            }
        }
        v->OnGetContentStyle = style;
    }
}

void TElemzoGrid::SaveDisplayLabels()
{
    // The list is rebuilt from nothing on each call, with lines such as "tvLista.colNev=Név".
    colDisplayLabels.clear();
    for (TcxGridDBTableView* v : Views())
        for (int c = 0; c < v->ColumnCount(); ++c)
            colDisplayLabels << v->Name() + QStringLiteral(".") + v->Columns(c)->Name() + QStringLiteral("=")
                                    + v->Columns(c)->Caption();
}

void TElemzoGrid::LoadDisplayLabels()
{
    for (TcxGridDBTableView* v : Views()) {
        for (int c = 0; c < v->ColumnCount(); ++c) {
            try {
                const QString key = v->Name() + QStringLiteral(".") + v->Columns(c)->Name() + QStringLiteral("=");
                // The key ends with the equals sign, so "tvLista.colNev=" cannot match a line for
                // "colNev2". A line with nothing after the sign is passed over and the column
                // keeps its present caption.
                for (const QString& line : std::as_const(colDisplayLabels))
                    if (line.startsWith(key, Qt::CaseInsensitive) && line.size() > key.size()) {
                        // The caption is cut by the key's length, not by searching for the sign,
                        // so a caption may itself contain "=". For "tvLista.colNev=Név" the key
                        // has 15 characters and "Név" is left.
                        v->Columns(c)->SetCaption(line.mid(key.size()));
                        break;
                    }
            } catch (const std::exception& e) {
                NaplozDebugFmt(QStringLiteral("TElemzoGrid.LoadDisplayLabels(%s): %s"), {v->Name(), ErrorText(e)});
            }
        }
    }
}

// ---------------------------------------------------------------- toolbar

void TElemzoGrid::dxBarButton14Click()
{
    // Views without a data set are skipped; a data set shared by two views is refreshed once for
    // each.
    for (TcxGridDBTableView* v : Views())
        if (TDataSet* ds = v->DataController()->DataSet())
            DataSetFrissites(ds);
    // The stored layout is applied again after the data is refreshed, and the labels come last so
    // that the remembered captions prevail over what the layout load leaves. The file is checked
    // afresh here, not the button state.
    if (AutoLoadSavedLayout && checkSavedLayout())
        btnLoadLayoutClick();
    LoadDisplayLabels();
}

// Preview and printing use the same printer link object, so what is set here applies to them too.
void TElemzoGrid::dxBarButton1Click() { gridprint::PageSetup(dxComponentPrinterLink1, this); }

void TElemzoGrid::dxBarButton3Click()
{
    if (FFrameGrid && FFrameGrid->ActiveView())
        gridprint::PrintPreview(*FFrameGrid->ActiveView(), dxComponentPrinterLink1, this);
}

void TElemzoGrid::dxBarButton4Click()
{
    if (FFrameGrid && FFrameGrid->ActiveView())
        gridprint::PrintGrid(*FFrameGrid->ActiveView(), dxComponentPrinterLink1, this);
}

void TElemzoGrid::X2Click(int aTag)
{
    // The range check comes before the cast, as only tags 0 to 5 have a menu item behind them.
    if (!FFrameGrid || !FFrameGrid->ActiveView() || aTag < 0 || aTag > 5)
        return;
    gridexport::ExportGridWithDialog(*FFrameGrid->ActiveView(), TGridExportFormat(aTag), this);
}

void TElemzoGrid::dxBarButton5Click()
{
    for (TcxGridDBTableView* v : Views())
        v->DataController()->Groups_FullExpand();
}

void TElemzoGrid::dxBarButton6Click()
{
    for (TcxGridDBTableView* v : Views())
        v->DataController()->Groups_FullCollapse();
}

void TElemzoGrid::FooterBtnClick()
{
    // The tag, not the button, holds the state. A click has already flipped the checkable action
    // by itself, so its mark is set again from the tag: 0 becomes 1, the button is checked and the
    // footers appear.
    FFooterTag = FFooterTag == 1 ? 0 : 1;
    FooterBtn->setChecked(FFooterTag == 1);
    for (TcxGridDBTableView* v : Views())
        v->OptionsView().SetFooter(FooterBtn->isChecked());
}

void TElemzoGrid::GroupByBtnClick()
{
    FGroupByTag = FGroupByTag == 1 ? 0 : 1;
    GroupByBtn->setChecked(FGroupByTag == 1);
    for (TcxGridDBTableView* v : Views())
        v->OptionsView().SetGroupByBox(GroupByBtn->isChecked());
}

void TElemzoGrid::N1Click(int aTag)
{
    // Tag 1 shows the group footers always and 2 only in expanded groups; 3, like any other value,
    // hides them.
    const TcxGridGroupFootersMode mode = aTag == 1 ? gfAlwaysVisible : aTag == 2 ? gfVisibleWhenExpanded : gfInvisible;
    for (TcxGridDBTableView* v : Views())
        v->OptionsView().SetGroupFooters(mode);
}

void TElemzoGrid::dxBarButton9Click()
{
    // One flag serves all views and is read before it is flipped: at 0 the loop shows the rows and
    // the flag then becomes 1, so the next click hides them.
    for (TcxGridDBTableView* v : Views())
        v->FilterRow().SetVisible(FFilterRowTag == 0);
    FFilterRowTag = FFilterRowTag == 0 ? 1 : 0;
}

void TElemzoGrid::dxBarButton12Click()
{
    // Unlike the filter row, each view switches from its own current mode, so views that start out
    // different stay different: one goes from never to always while another goes the opposite way.
    for (TcxGridDBTableView* v : Views())
        v->FindPanel().SetDisplayMode(v->FindPanel().DisplayMode() != fpdmNever ? fpdmNever : fpdmAlways);
}

void TElemzoGrid::dxBarButton10Click() { SetCustomize(true); }

void TElemzoGrid::dxBarButton11Click() { FitColumnWith(); }

void TElemzoGrid::btnCopyCellValueClick()
{
    try {
        // Copies the text remembered at the last click, not the focused cell's present value.
        // Attaching or clearing a grid empties that text.
        QApplication::clipboard()->setText(fLastClickedCellValue);
    } catch (...) {
        // A clipboard that cannot be written is not an error of the grid.
    }
}

void TElemzoGrid::dxBarButton8Click()
{
    if (!SugoHost.isEmpty())
        FajlMegnyitas(this, SugoHost + QStringLiteral("/wiki/tobbfunkcios_tablazat"));
}

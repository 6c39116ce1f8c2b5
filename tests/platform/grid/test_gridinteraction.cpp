// What a user does in the grid with the mouse and the cell editors,
// offscreen on the real widgets: a header dragged onto the group-by box,
// the header and footer menus, each editor kind committing its value, and
// the cells' hints.

#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "tests/platform/grid/gridfixtures.h"
#include "tests/support/qtprinters.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace test_gridinteraction {

namespace {

// A products data set, a source, a grid and a view, bound and shown on screen as every test here
// needs them. Members are destroyed in reverse order of declaration, so the grid goes first, then
// the source, then the data set; keep that order, or the grid would outlive what it shows. View is
// a plain pointer to what Grid.CreateView returned and is not deleted here.
struct TProductsGrid {
    std::unique_ptr<TClientDataSet> Data = gridtest::Products();
    TDataSource Src;
    TcxGrid Grid;
    TcxGridDBTableView* View;
    TProductsGrid()
    {
        // The source gets its data set before the view is bound, and the view is bound before
        // CreateAllItems, since the columns are looked up later by the names of that data set's
        // fields.
        Src.SetDataSet(Data.get());
        Grid.SetName(QStringLiteral("cxGrid1"));
        View = Grid.CreateView(QStringLiteral("tv"));
        View->DataController()->SetDataSource(&Src);
        View->CreateAllItems();
        Grid.resize(900, 400);
        // The tests work with pixel positions and isVisible(), which mean something only once the
        // grid is shown and its pending layout events have run.
        Grid.show();
        QApplication::processEvents();
    }
    TcxGridDBColumn* Col(const char* field) const { return View->GetColumnByFieldName(QString::fromLatin1(field)); }
    QTableView* Table() const { return Grid.findChild<QTableView*>(); }
    // Finds a menu entry by its object name, not its caption. The check is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value; the streamed name
    // tells which entry was missing.
    QAction* Action(QMenu* menu, const char* name) const
    {
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

}  // namespace

TEST(GridInteraction, AHeaderDroppedOnTheGroupByBoxGroupsByItsColumn)
{
    TProductsGrid g;
    QHeaderView* header = g.Table()->horizontalHeader();
    QWidget* box = g.Grid.findChild<QWidget*>(QStringLiteral("GroupByBox"));
    ASSERT_TRUE(box && box->isVisible());
    const int section = g.Col("aktiv")->VisibleIndex();
    // The middle of the section: one starting at 200 and 80 wide is pressed at x = 240. Near the
    // edge of a section the press could start a resize instead of a drag.
    const QPoint press(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    // The centre of the box, expressed in the header's own coordinates: the widget that took the
    // press also gets the move and the release, wherever the mouse is by then.
    const QPoint drop = header->viewport()->mapFromGlobal(box->mapToGlobal(box->rect().center()));
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, press);
    QTest::mouseMove(header->viewport(), drop);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, drop);
    // Stops the test here if nothing was grouped, because the next lines read the first grouped
    // column and the first row.
    ASSERT_EQ(g.View->GroupedColumnCount(), 1);
    EXPECT_EQ(g.View->GroupedColumns(0), g.Col("aktiv"));
    EXPECT_TRUE(g.View->ViewData()->Rows(0).IsGroup());
    EXPECT_EQ(g.Col("aktiv")->SortOrder(), soNone);   // the drop is no click on the header

    // Released on the header itself it stays a click: the column sorts.
    const int nev = g.Col("nev")->VisibleIndex();
    // Worked out only now, after the grouping, because a change of the columns can shift the
    // sections.
    const QPoint onNev(header->sectionViewportPosition(nev) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onNev);
    EXPECT_EQ(g.Col("nev")->SortOrder(), soAscending);
    EXPECT_EQ(g.View->GroupedColumnCount(), 1);
}

TEST(GridInteraction, HeaderMenuSortsGroupsHidesAndFits)
{
    TProductsGrid g;
    TcxGridDBColumn* db = g.Col("db");
    // Each reset frees the old menu and builds a new one. The check marks are read from a fresh
    // menu, so they show that it takes them from the column's state at that moment.
    std::unique_ptr<QMenu> menu(g.View->CreateHeaderPopupMenu(db));
    g.Action(menu.get(), "SortDescending")->trigger();
    EXPECT_EQ(db->SortOrder(), soDescending);
    menu.reset(g.View->CreateHeaderPopupMenu(db));
    EXPECT_TRUE(g.Action(menu.get(), "SortDescending")->isChecked());
    g.Action(menu.get(), "ClearSorting")->trigger();
    EXPECT_EQ(db->SortOrder(), soNone);

    menu.reset(g.View->CreateHeaderPopupMenu(g.Col("aktiv")));
    g.Action(menu.get(), "GroupByThis")->trigger();
    EXPECT_EQ(g.Col("aktiv")->GroupIndex(), 0);
    // The same menu serves a second time: its actions work on the view and do not depend on the
    // menu being newly built.
    g.Action(menu.get(), "GroupByBox")->trigger();
    EXPECT_FALSE(g.View->OptionsView().GroupByBox());
    menu.reset(g.View->CreateHeaderPopupMenu(g.Col("aktiv")));
    EXPECT_TRUE(g.Action(menu.get(), "GroupByThis")->isChecked());
    g.Action(menu.get(), "GroupByThis")->trigger();   // again: ungrouped
    EXPECT_EQ(g.View->GroupedColumnCount(), 0);

    TcxGridDBColumn* nev = g.Col("nev");
    // Far too narrow for the product names, so fitting has to widen it. The exact width depends on
    // the font, hence only "greater than".
    nev->SetWidth(20);
    menu.reset(g.View->CreateHeaderPopupMenu(nev));
    g.Action(menu.get(), "BestFit")->trigger();
    EXPECT_GT(nev->Width(), 20);
    g.Action(menu.get(), "HideColumn")->trigger();
    EXPECT_FALSE(nev->Visible());
    // The menu was built for a column that has just been hidden, and its other entries still work.
    // The customizing state is switched off again before the test goes on.
    g.Action(menu.get(), "ColumnChooser")->trigger();
    EXPECT_TRUE(g.View->Controller()->Customization());
    g.View->Controller()->SetCustomization(false);

    // A column that may not sort or group offers neither.
    db->Options.Sorting = db->Options.Grouping = false;
    // The options are changed before the menu is built. The entries must still be there, only
    // disabled, as Action() would report a missing one.
    menu.reset(g.View->CreateHeaderPopupMenu(db));
    EXPECT_FALSE(g.Action(menu.get(), "SortAscending")->isEnabled());
    EXPECT_FALSE(g.Action(menu.get(), "GroupByThis")->isEnabled());
}

TEST(GridInteraction, FooterMenuChoosesTheSummaryKind)
{
    TProductsGrid g;
    g.View->OptionsView().SetFooter(true);
    TcxGridDBColumn* db = g.Col("db");
    std::unique_ptr<QMenu> menu(g.View->CreateFooterPopupMenu(db));
    // With no summary item on the column yet, "none" is the checked entry.
    EXPECT_TRUE(g.Action(menu.get(), "SummaryNone")->isChecked());
    g.Action(menu.get(), "SummaryCount")->trigger();
    // Held by reference, so the counts further down show what the later menu choices did to the
    // same collection.
    auto& items = g.View->DataController()->Summary().FooterSummaryItems();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0).Kind, skCount);
    menu.reset(g.View->CreateFooterPopupMenu(db));
    EXPECT_TRUE(g.Action(menu.get(), "SummaryCount")->isChecked());
    g.Action(menu.get(), "SummaryMax")->trigger();
    ASSERT_EQ(items.Count(), 1);   // the column's item changes kind
    double max = 0;
    // The expected maximum is worked out from the records themselves. Starting at 0 presumes that
    // at least one value is not negative. The walk leaves the data set at its end.
    for (g.Data->First(); !g.Data->Eof(); g.Data->Next())
        max = std::max(max, g.Data->FieldByName(QStringLiteral("db"))->AsFloat());
    EXPECT_EQ(g.View->DataController()->Summary().FooterSummaryValues(0).toDouble(), max);
    g.Action(menu.get(), "SummaryNone")->trigger();
    // Choosing "none" removes the item; it does not stay behind with an empty kind.
    EXPECT_EQ(items.Count(), 0);
    // Sums and averages need numbers.
    menu.reset(g.View->CreateFooterPopupMenu(g.Col("nev")));
    EXPECT_FALSE(g.Action(menu.get(), "SummarySum")->isEnabled());
    EXPECT_TRUE(g.Action(menu.get(), "SummaryCount")->isEnabled());
}

TEST(GridInteraction, EachCellEditorCommitsItsValueToTheDataSet)
{
    TProductsGrid g;
    // The list of the lookup: kod 1 to 3 with names.
    TClientDataSet list;
    list.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    list.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    list.CreateDataSet();
    const QStringList names = {QStringLiteral("egy"), QStringLiteral("kettő"), QStringLiteral("három")};
    for (int i = 0; i < names.size(); ++i) {
        list.Append();
        // The key is always one more than the position in the list, so choosing the third entry
        // must store 3 and not 2.
        list.FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
        list.FieldByName(QStringLiteral("nev"))->SetAsString(names[i]);
        list.Post();
    }
    TDataSource listSrc;
    listSrc.SetDataSet(&list);
    g.Col("db")->Properties.Kind = epkLookupCombo;
    g.Col("db")->Properties.ListSource = &listSrc;
    g.Col("db")->Properties.KeyFieldNames = QStringLiteral("kod");
    g.Col("db")->Properties.ListFieldNames = QStringLiteral("nev");
    g.Col("ar")->Properties.Kind = epkCalc;
    g.Col("megjegyzes")->Properties.Kind = epkMemo;
    g.Col("nev")->Properties.Kind = epkButton;
    int clicks = 0;
    // Counts the clicks and checks which column and which button they report; the only button has
    // index 0.
    g.Col("nev")->Properties.OnButtonClick = [&](TcxGridDBColumn* c, int button) {
        EXPECT_EQ(c, g.Col("nev"));
        EXPECT_EQ(button, 0);
        ++clicks;
    };

    QTableView* table = g.Table();
    // Opens the editor of record 1's cell, lets set change it and commits it.
    auto editCell = [&](const char* field, const char* editorName, const std::function<void(QWidget*)>& set) {
        SCOPED_TRACE(field);
        // The model's columns follow the visible order, so the column number comes from
        // VisibleIndex(), not from the position of the field.
        const QModelIndex index = table->model()->index(1, g.Col(field)->VisibleIndex());
        table->setCurrentIndex(index);
        table->edit(index);
        // Looking the editor up by name also checks its kind: another kind of editor would not be
        // found. The ASSERT leaves only this lambda, and the test goes on to the checks after it.
        QWidget* editor = table->viewport()->findChild<QWidget*>(QString::fromLatin1(editorName));
        ASSERT_NE(editor, nullptr);
        set(editor);
        // These signals stand in for the user leaving the cell. The commit has to come first, as
        // closing gives up the editor and with it the value not yet written.
        Q_EMIT table->itemDelegate()->commitData(editor);
        Q_EMIT table->itemDelegate()->closeEditor(editor);
        QApplication::processEvents();
    };
    // Record numbers count from one and model rows from zero, so record 2 is the row 1 that
    // editCell changed. The data set is moved there before each reading.
    auto field = [&](const char* name) {
        g.Data->SetRecNo(2);
        return g.Data->FieldByName(QString::fromLatin1(name));
    };

    editCell("db", "LookupCellEditor", [&](QWidget* e) {
        auto* combo = static_cast<QComboBox*>(e);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(2), QStringLiteral("három"));
        combo->setCurrentIndex(2);
    });
    // The cell keeps the key of the chosen entry, not its text: entry 2, "három", has kod 3.
    EXPECT_EQ(field("db")->AsInteger(), 3);
    editCell("ar", "CalcCellEditor", [](QWidget* e) {
        auto* calc = static_cast<QDoubleSpinBox*>(e);
        // The locale matters only for what is shown and typed; the value is set as a number.
        EXPECT_EQ(calc->locale().decimalPoint(), QStringLiteral(","));
        calc->setValue(1234.5);
    });
    EXPECT_DOUBLE_EQ(field("ar")->AsFloat(), 1234.5);
    editCell("megjegyzes", "MemoCellEditor",
             [](QWidget* e) { static_cast<QPlainTextEdit*>(e)->setPlainText(QStringLiteral("első sor\nmásodik sor")); });
    EXPECT_EQ(field("megjegyzes")->AsString(), QStringLiteral("első sor\nmásodik sor"));
    // This editor is a widget with a line edit and a button inside. The click comes after the
    // typing and before the commit, so it must not lose the new text.
    editCell("nev", "ButtonCellEditor", [](QWidget* e) {
        e->findChild<QLineEdit*>()->setText(QStringLiteral("Új név"));
        e->findChild<QToolButton*>()->click();
    });
    EXPECT_EQ(field("nev")->AsString(), QStringLiteral("Új név"));
    EXPECT_EQ(clicks, 1);
    // No edit is left pending: each commit has also been posted.
    EXPECT_EQ(g.Data->State(), dsBrowse);
}

// The hint of a cell comes from its column's handler, row by row; what the
// view shows on hovering is that text, plain even when it looks like markup.
TEST(GridInteraction, CellHintsFollowTheRowAndShowAsPlainText)
{
    TProductsGrid g;
    cxgridhint::ShowCellTextAsHint(g.Col("megjegyzes"));
    cxgridhint::SetOnGetCellHint(g.Col("nev"), [](TcxGridDBColumn* c, const TcxCustomGridRecord& r, QString& t) {
        // The value is read by the record's index, not by the grid row, so it stays right when
        // group rows push the data rows down. For 904 the text is left as it came, which means no
        // hint.
        const int belso = c->GridView()->DataController()->Values(r.RecordIndex(), QStringLiteral("belso")).toInt();
        if (belso != 904)
            t = QStringLiteral("Belső kód: ") + QString::number(belso) + QStringLiteral(" - ") + r.DisplayTexts(c->Index());
    });
    QTableView* table = g.Table();
    auto hint = [&](int row, const char* field) {
        return table->model()->index(row, g.Col(field)->VisibleIndex()).data(Qt::ToolTipRole);
    };
    // Hovering a cell: the tool tip the view shows.
    auto hover = [&](int row, const char* field) {
        const QModelIndex index = table->model()->index(row, g.Col(field)->VisibleIndex());
        const QPoint at = table->visualRect(index).center();
        // Sent straight to the viewport, as Qt does when the mouse rests on a cell. sendEvent
        // returns after the event is handled, so the tip can be read at once.
        QHelpEvent e(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    EXPECT_EQ(hint(0, "megjegyzes").toString(), g.View->ViewData()->Rows(0).DisplayTexts(g.Col("megjegyzes")->Index()));
    EXPECT_FALSE(hint(0, "megjegyzes").toString().isEmpty());
    EXPECT_EQ(hint(1, "megjegyzes").toString(), QStringLiteral("tab\there"));
    EXPECT_FALSE(hint(2, "megjegyzes").isValid()) << "an empty cell has no hint";
    EXPECT_EQ(hint(0, "nev").toString(), QStringLiteral("Belső kód: 901 - Árvíztűrő tükörfúrógép"));
    // Qt takes a tip that looks like markup for rich text, so such a text is escaped and wrapped
    // in a paragraph that keeps its blanks. The stored "&amp;" becomes "&amp;amp;" and shows as it
    // was written. Row 0 has nothing of the kind and stays unwrapped.
    EXPECT_EQ(hint(1, "nev").toString(),
              QStringLiteral("<p style='white-space:pre-wrap'>Belső kód: 902 - Ő &quot;idézett&quot; "
                             "&lt;b&gt;&amp;amp;&lt;/b&gt;</p>"));
    EXPECT_FALSE(hint(3, "nev").isValid()) << "the handler gave no text for this row";
    EXPECT_FALSE(hint(0, "db").isValid()) << "a column without a handler";

    EXPECT_EQ(hover(0, "nev"), QStringLiteral("Belső kód: 901 - Árvíztűrő tükörfúrógép"));
    EXPECT_EQ(hover(1, "megjegyzes"), QStringLiteral("tab\there"));

    // Group rows have no hint; the data rows under them keep theirs.
    g.Col("aktiv")->SetGroupIndex(0);
    // Without expanding, the data rows under the groups would not be listed and row 1 could be
    // another group.
    g.View->DataController()->Groups_FullExpand();
    QApplication::processEvents();
    ASSERT_TRUE(g.View->ViewData()->Rows(0).IsGroup());
    EXPECT_FALSE(hint(0, "nev").isValid());
    EXPECT_EQ(cxgridhint::CellHint(g.Col("nev"), g.View->ViewData()->Rows(0)), QString());
    EXPECT_TRUE(g.View->ViewData()->Rows(1).IsData());
    // Which record comes first in the group is not fixed here, so the hint is compared with
    // CellHint for the same row, and then only by the beginning that the product codes share.
    EXPECT_EQ(hint(1, "nev").toString(),
              cxgridhint::CellHint(g.Col("nev"), g.View->ViewData()->Rows(1)));
    EXPECT_TRUE(hint(1, "nev").toString().startsWith(QStringLiteral("Belső kód: 90")));

    cxgridhint::SetOnGetCellHint(g.Col("nev"), nullptr);
    EXPECT_FALSE(hint(1, "nev").isValid());
    // The tool tip belongs to the whole application, so it is hidden before other tests run.
    QToolTip::hideText();
}

// Columns cleared and made again inside one update (a window that rebuilds
// its columns on showing) stay alive until the update: the view's model
// still lists them, and the layout change asks it about the selected cells.
TEST(GridInteraction, ColumnsRebuiltInsideAnUpdateLiveUntilItEnds)
{
    TProductsGrid g;
    // A selected cell and a current cell are needed: the layout change asks the model about them,
    // and that question would reach a column freed too early.
    g.Table()->selectionModel()->select(g.Table()->model()->index(1, 1), QItemSelectionModel::Select);
    g.Table()->setCurrentIndex(g.Table()->model()->index(1, 0));
    // A QPointer turns null when its object is deleted, so it watches the old columns without
    // keeping them alive.
    QList<QPointer<TcxGridDBColumn>> regi;
    for (int i = 0; i < g.View->ColumnCount(); ++i)
        regi << QPointer<TcxGridDBColumn>(g.View->Columns(i));
    const int lathato = g.View->VisibleColumnCount();
    g.View->BeginUpdate();
    g.View->ClearItems();
    for (const QPointer<TcxGridDBColumn>& c : regi)
        EXPECT_FALSE(c.isNull()) << "freed while the model still lists it";
    // Asks the model about the selected cell while the columns are already cleared but the update
    // is still open.
    EXPECT_EQ(g.Table()->model()->flags(g.Table()->model()->index(1, 1)) & Qt::ItemIsEnabled, Qt::ItemIsEnabled);
    g.View->CreateAllItems();
    g.View->EndUpdate();
    // No events are processed by the test in between, so the old columns have to be gone by the
    // time EndUpdate returns.
    for (const QPointer<TcxGridDBColumn>& c : regi)
        EXPECT_TRUE(c.isNull()) << "freed once the update is over";
    EXPECT_EQ(g.View->VisibleColumnCount(), lathato);
    EXPECT_EQ(g.Table()->model()->columnCount(), lathato);
}

}  // namespace test_gridinteraction

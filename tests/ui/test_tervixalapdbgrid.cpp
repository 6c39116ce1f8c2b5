// The data grid: the column-width arithmetic, record colours and selection
// colours probed on an offscreen grab, memo and check-box drawing, editing
// and delete protection, the wheel, title hints, the grid routines of the
// data tools, and a refresh that keeps the user's place on a real query.
#include "ui/tervixalapdbgrid.h"

#include "base/kxdstools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/gui/dialogs.h"
#include "tests/support/pgfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace test_tervixalapdbgrid {

namespace {

using TLayout = TOrgTervixAlapDBGrid::TLayoutColumn;

// kod, nev, megj (memo), aktiv; with wideMemo also leiras, a wide memo as a
// PostgreSQL text column arrives.
std::unique_ptr<TClientDataSet> MakeData(int rows, bool wideMemo = false)
{
    // The order of the definitions fixes the model columns that the tests use as bare numbers: kod
    // 0, nev 1, megj 2, aktiv 3 and, when asked for, leiras 4.
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("megj"), ftMemo);
    ds->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    if (wideMemo)
        ds->FieldDefs().Add(QStringLiteral("leiras"), ftWideMemo);
    ds->CreateDataSet();
    for (int i = 1; i <= rows; ++i) {
        ds->Append();
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(i);
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("sor %1").arg(i));
        // Odd records are true and even ones false, so the first two rows always offer one of each
        // for the check-box comparison.
        ds->FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(i % 2 == 1);
        ds->Post();
    }
    // Appending leaves the last record current; the tests expect to start on the first.
    ds->First();
    return ds;
}

// A grid in a shown window over a data set.
struct TGridFixture {
    // The data set is only referred to, so it must outlive the fixture; the tests declare it first
    // for that reason. The events are processed so that the grid is shown and laid out before
    // anyone measures it.
    explicit TGridFixture(TDataSet* ds, int width = 400, int height = 220)
    {
        Source.SetDataSet(ds);
        Grid.SetDataSource(&Source);
        Grid.resize(width, height);
        Grid.show();
        QApplication::processEvents();
    }
    QImage Grab()
    {
        // Handles pending layout and repaint events first; otherwise the picture could still show
        // the state before the last change.
        QApplication::processEvents();
        return Grid.viewport()->grab().toImage();
    }
    // The colour in the middle-left of a cell (a blank part of it).
    QColor Probe(const QImage& img, int row, int modelColumn)
    {
        // The sample is taken three pixels inside the cell's right edge at half height. A text
        // long enough to reach that point would be sampled instead of the background.
        const QRect r = Grid.visualRect(Grid.model()->index(row, modelColumn));
        return img.pixelColor(r.right() - 3, r.center().y());
    }
    QImage Cell(const QImage& img, int row, int modelColumn)
    {
        // Cell pictures are compared pixel by pixel, so two cells can be equal only if they have
        // the same size, the same text and the same colours.
        return img.copy(Grid.visualRect(Grid.model()->index(row, modelColumn)));
    }
    TDataSource Source;
    TTervixAlapDBGrid Grid;
};

}  // namespace

TEST(TervixAlapDBGrid, ColumnWidthArithmetic)
{
    const struct {
        const char* name;
        int client, indicator;
        // Each column is its present width, whether it is fixed, and the width to use if it is.
        // Stretchable columns share the free space in proportion to their width plus 1; a fixed
        // column takes its third value.
        std::vector<TLayout> columns;
        // The expected widths come from the same sum each time. With a width of 0 counted as 10,
        // the shares are 11 and 22: 200 - 2 - 11 - 2 = 185, so 11 * 185 / 33 = 61.7 gives 62 and
        // 22 * 185 / 33 = 123.3 gives 123. For the client width of 120, only 120 - 2 - 11 - 101 -
        // 1 = 5 pixels are free, and the lower limit of 11 applies; a negative remainder ends at
        // the same limit.
        std::vector<int> widths;
    } cases[] = {
        // available = 500 - 2 - 11 - 101 - 2 = 384, ratio 384 / 130: 65 * 384 / 130 = 192
        {"one fixed, two stretchable", 500, 11, {{64, false, 0}, {64, true, 100}, {64, false, 0}}, {192, 100, 192}},
        {"no indicator", 500, 0, {{64, false, 0}, {64, true, 100}, {64, false, 0}}, {198, 100, 198}},
        // 1 + 4 columns of 30 + 1: available 100 - 2 - 11 - 50 - 2 = 35 -> 35 / 62 * 31 = 17.5 rounds to 18
        {"rounded to the nearest", 100, 11, {{30, false, 0}, {49, true, 49}, {30, false, 0}}, {18, 49, 18}},
        {"never narrower than 11", 120, 11, {{64, false, 0}, {100, true, 100}}, {11, 100}},
        {"a width below 1 counts as 10", 200, 11, {{0, false, 0}, {21, false, 0}}, {62, 123}},
        {"only fixed columns", 300, 11, {{64, true, 80}, {64, true, 40}}, {80, 40}},
        {"grid narrower than its fixed columns", 50, 11, {{64, false, 0}, {64, true, 100}}, {11, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TOrgTervixAlapDBGrid::ColumnLayout(c.client, c.indicator, c.columns), c.widths);
    }
}

TEST(TervixAlapDBGrid, AutoColumnLayoutOnTheGrid)
{
    auto ds = MakeData(3);
    TGridFixture f(ds.get(), 500);
    TTervixAlapDBGrid& g = f.Grid;
    ASSERT_EQ(g.Columns().Count(), 4);
    for (int i = 0; i < 4; ++i)
        g.Columns()[i]->SetWidth(64);
    // Given a width unlike the others, so that keeping it can be told from both stretching and the
    // 64 set above.
    g.Columns()[3]->SetWidth(33);
    // Field names match in any case. A number after the sign sets the width, and any other text
    // fixes the column at the width it has now.
    g.SetFixColumns({QStringLiteral("NEV=100"), QStringLiteral("aktiv=megtart")});
    g.SetAutoColumnLayout(true);
    // The real client width is used because the frame may take part of the 500 pixels; 11 is the
    // indicator's width.
    const std::vector<int> expected = TOrgTervixAlapDBGrid::ColumnLayout(
        g.ClientWidth(), 11, {{64, false, 0}, {64, true, 100}, {64, false, 0}, {33, true, 33}});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.Columns()[i]->Width(), expected[size_t(i)]) << i;
    EXPECT_EQ(g.Columns()[1]->Width(), 100);
    EXPECT_EQ(g.Columns()[3]->Width(), 33);   // a non-number keeps the width
    // The header must follow the column objects, since the sections are what the user sees.
    EXPECT_EQ(g.horizontalHeader()->sectionSize(1), 100);
    EXPECT_EQ(g.horizontalHeader()->sectionSize(0), expected[0]);
    // Stretching fills the client width: what is left is the 2 pixels, the
    // indicator and one pixel per column.
    const int sum = expected[0] + 100 + expected[2] + 33;
    // For a client width of 498, the free space is 498 - 2 - 11 - 101 - 34 - 2 = 348, so both
    // stretched columns get 174 and the sum is 481, which is 498 - 2 - 11 - 4. Rounding moves each
    // of the two by at most half a pixel, hence the tolerance of 1.
    EXPECT_NEAR(sum, g.ClientWidth() - 2 - 11 - 4, 1);
    // A resize lays the columns out again.
    g.resize(700, 220);
    QApplication::processEvents();
    // The 200 extra pixels are shared by two equal columns, about 100 each, so a growth of more
    // than 50 is well clear of rounding.
    EXPECT_GT(g.Columns()[0]->Width(), expected[0] + 50);
    EXPECT_EQ(g.Columns()[1]->Width(), 100);
}

TEST(TervixAlapDBGrid, RecordAndSelectionColours)
{
    auto ds = MakeData(5);
    TGridFixture f(ds.get());
    TTervixAlapDBGrid& g = f.Grid;
    g.SetOptions(g.Options() | dgRowSelect);
    g.SetColorizeKey(QStringLiteral("kod"));
    // Colour numbers hold blue in the high byte and red in the low one, so 0x0000FF is red and
    // 0xFF0000, used further down, is blue. The first argument is compared with the value of the
    // key field.
    g.SetColorize(QStringLiteral("3"), 0x0000FF, true);   // red
    g.SetColorize(QStringLiteral("1"), 0x00FF00, true);   // lime, on the current row
    ds->SetRecNo(1);
    QImage img = f.Grab();
    // Grid rows count from 0 and record numbers from 1, so row 2 is the record with kod 3.
    EXPECT_EQ(f.Probe(img, 2, 1), QColor(255, 0, 0));
    EXPECT_EQ(f.Probe(img, 1, 1), g.palette().color(QPalette::Base));
    // RowSelectOverDrawColorizing false: the coloured current row keeps its colour.
    EXPECT_EQ(f.Probe(img, 0, 1), QColor(0, 255, 0));

    // Unfocused, AlwaysShowSelectionAsNeeded: the current row in grey, white text.
    g.SetAlwaysShowSelectionAsNeeded(true);
    // Record 2 has no colour of its own, so the grey can come only from the selection.
    ds->SetRecNo(2);
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 1, 1), QColor(0xA0, 0xA0, 0xA4));
    // Selection colours win over record colours when asked to.
    ds->SetRecNo(3);
    // The current row now has both a record colour and the selection; the record colour wins until
    // SetRowSelectOverDrawColorizing reverses the order.
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 2, 1), QColor(255, 0, 0));
    g.SetRowSelectOverDrawColorizing(true);
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 2, 1), QColor(0xA0, 0xA0, 0xA4));

    // Changing a colour record repaints; removing one uncolours; a key that
    // names no field colours nothing.
    g.ColorizeRecord(0)->SetColor(0xFF0000);   // blue
    img = f.Grab();
    // The row is still current, so the selection grey hides the new blue. Moving to record 5
    // uncovers it, which is why the data set is moved before the next probe.
    EXPECT_EQ(f.Probe(img, 2, 1), QColor(0xA0, 0xA0, 0xA4));
    ds->SetRecNo(5);
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 2, 1), QColor(0, 0, 255));
    g.RemoveColorize(QStringLiteral("3"), true);
    // The entry for "1" is still there, and the next step needs it.
    EXPECT_EQ(g.ColorizedCount(), 1);
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 2, 1), g.palette().color(QPalette::Base));
    // Row 0 would be lime through the remaining entry if the key still named a field, and it is
    // not the current row, so a plain background proves that the unknown key switched colouring
    // off.
    g.SetColorizeKey(QStringLiteral("nincsilyen"));
    img = f.Grab();
    EXPECT_EQ(f.Probe(img, 0, 1), g.palette().color(QPalette::Base));
    g.ClearColorizeRecords();
    EXPECT_EQ(g.ColorizedCount(), 0);
}

TEST(TervixAlapDBGrid, MemoAndBooleanDrawing)
{
    auto ds = MakeData(3, true);
    for (const char* memo : {"megj", "leiras"}) {
        ds->SetRecNo(1);
        ds->Edit();
        // The two records differ only in the separator, a line break against a blank, and both
        // kinds of memo get the same pair of texts.
        ds->FieldByName(QString::fromLatin1(memo))->SetAsString(QStringLiteral("első\r\nmásodik"));
        ds->Post();
        ds->SetRecNo(2);
        ds->Edit();
        ds->FieldByName(QString::fromLatin1(memo))->SetAsString(QStringLiteral("első második"));
        ds->Post();
    }
    // Leaves the current record on the third row, so that neither of the two compared rows is
    // drawn as the current one.
    ds->SetRecNo(3);
    TGridFixture f(ds.get(), 520);
    TTervixAlapDBGrid& g = f.Grid;
    const int aktiv = 3;
    const struct {
        const char* Name;
        int Column;
    } memos[] = {{"memo", 2}, {"wide memo", 4}};
    QImage img = f.Grab();
    // Two memo lines show on one line, separated by one blank.
    for (const auto& m : memos) {
        SCOPED_TRACE(m.Name);
        EXPECT_EQ(f.Cell(img, 0, m.Column), f.Cell(img, 1, m.Column));
    }
    // With the replacement off, the line break reaches the drawing and the two cells no longer
    // match.
    g.SetMemoColumnWrongCharsToSpace(false);
    img = f.Grab();
    for (const auto& m : memos) {
        SCOPED_TRACE(m.Name);
        EXPECT_NE(f.Cell(img, 0, m.Column), f.Cell(img, 1, m.Column));
    }

    // Booleans draw as text until BooleanColumns asks for check boxes.
    const QImage textTrue = f.Cell(img, 0, aktiv);
    g.SetBooleanColumns({QStringLiteral("ALL=checkbox")});
    img = f.Grab();
    const QImage boxTrue = f.Cell(img, 0, aktiv), boxFalse = f.Cell(img, 1, aktiv);
    EXPECT_NE(boxTrue, textTrue);
    EXPECT_NE(boxTrue, boxFalse);
    // Naming the field has the same effect as ALL, down to the pixel.
    g.SetBooleanColumns({QStringLiteral("aktiv=checkbox")});
    EXPECT_EQ(f.Cell(f.Grab(), 0, aktiv), boxTrue);
    // Each call replaces the whole list: with only nev named, aktiv goes back to text.
    g.SetBooleanColumns({QStringLiteral("nev=checkbox")});
    EXPECT_EQ(f.Cell(f.Grab(), 0, aktiv), textTrue);
}

TEST(TervixAlapDBGrid, KeysWheelEditingAndHints)
{
    // The blocks below share one grid and one data set, so their changes carry over: after the
    // first block the record with kod 1 is gone and four remain.
    auto ds = MakeData(5, true);
    TGridFixture f(ds.get());
    TTervixAlapDBGrid& g = f.Grid;
    {
        SCOPED_TRACE("Ctrl+Del does nothing while DisableDelete");
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        // A new grid starts with deletion disabled, so nothing is set before the first key press.
        // No dialog is expected for it either.
        QApplication::sendEvent(&g, &del);
        EXPECT_EQ(ds->RecordCount(), 5);
        g.SetDisableDelete(false);
        TDialogScript script;
        // Once deletion is allowed, the key still asks first, and the record goes only after OK.
        script.Expect(QStringLiteral("Delete record?"), QStringLiteral("OK"));
        QApplication::sendEvent(&g, &del);
        EXPECT_EQ(ds->RecordCount(), 4);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        SCOPED_TRACE("the wheel moves the current record by one");
        ds->First();
        // An angle delta of 120 is one notch of a usual wheel, and a negative value turns it
        // towards the user, that is, to the next record. The event goes to the viewport, where a
        // scroll area receives its mouse input.
        QWheelEvent down(QPointF(50, 50), g.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.viewport(), &down);
        EXPECT_EQ(ds->RecNo(), 2);
        QWheelEvent up(QPointF(50, 50), g.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.viewport(), &up);
        EXPECT_EQ(ds->RecNo(), 1);
    }
    {
        SCOPED_TRACE("moving in the grid moves the data set and back");
        // Model rows start at 0 and RecNo at 1, so row 3 is record 4, now the last one. The second
        // half checks the opposite direction: record 2 selects row 1.
        g.setCurrentIndex(g.model()->index(3, 1));
        EXPECT_EQ(ds->RecNo(), 4);
        ds->SetRecNo(2);
        EXPECT_EQ(g.currentIndex().row(), 1);
    }
    {
        SCOPED_TRACE("no editor on DisableEditOnColumns and memo columns");
        // Asks the model's flags, which decide whether a view may open an editor, so no editor has
        // to be opened.
        auto editable = [&](int col) { return bool(g.model()->flags(g.model()->index(0, col)) & Qt::ItemIsEditable); };
        EXPECT_TRUE(editable(0));
        EXPECT_TRUE(editable(1));
        EXPECT_FALSE(editable(2));
        EXPECT_FALSE(editable(4)) << "a wide memo is a memo";
        // The list is separated by semicolons, ignores case and puts up with a name that matches
        // no column.
        g.SetDisableEditOnColumns(QStringLiteral("x;NEV"));
        EXPECT_TRUE(editable(0));
        EXPECT_FALSE(editable(1));
        // Record 2 is current at this point. Writing to row 2 must first move the data set to
        // record 3, then edit and post it, as the browse state and the record number afterwards
        // show.
        ASSERT_TRUE(g.model()->setData(g.model()->index(2, 0), QStringLiteral("42")));
        EXPECT_EQ(ds->State(), dsBrowse);
        EXPECT_EQ(ds->RecNo(), 3);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 42);
    }
    {
        SCOPED_TRACE("title hints by field name, any case");
        g.SetTitleHints({QStringLiteral("NEV=A tétel neve")});
        EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("A tétel neve"));
        // A column with no hint gives an invalid value, not an empty text.
        EXPECT_FALSE(g.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // Hints belong to the title row, so switching the titles off removes them although the
        // list is unchanged.
        g.SetOptions(g.Options() & ~TDBGridOptions(dgTitles));
        EXPECT_FALSE(g.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    {
        SCOPED_TRACE("colour scheme name: explicit, else the owner path");
        QWidget form;
        form.setObjectName(QStringLiteral("Terheles"));
        // The grid is a child of the named form, from which the default name is built as form
        // name, dot, grid name.
        TTervixAlapDBGrid inner(&form);
        inner.setObjectName(QStringLiteral("DBGrid1"));
        EXPECT_EQ(inner.GetGridColorizeName(), QStringLiteral("Terheles.DBGrid1"));
        inner.SetColorizeName(QStringLiteral("sajat"));
        EXPECT_EQ(inner.GetGridColorizeName(), QStringLiteral("sajat"));
        inner.setParent(nullptr);
    }
}

TEST(TervixAlapDBGrid, GridRoutinesOfTheDataTools)
{
    auto ds = MakeData(2);
    TGridFixture f(ds.get());
    TDBGrid& g = f.Grid;
    // The columns are still the automatic ones. CreateGridColumnsFromFields turns them into
    // customised ones, and that state decides whether a later call may rebuild them.
    EXPECT_EQ(g.Columns().State(), csDefault);
    kxdstools::CreateGridColumnsFromFields(&g, false);
    EXPECT_EQ(g.Columns().State(), csCustomized);
    ASSERT_EQ(g.Columns().Count(), 4);
    // The hidden column and the odd width are the customisations that a rebuild would lose, and
    // they set up the index cases below.
    g.Columns()[1]->SetVisible(false);
    g.Columns()[0]->SetWidth(300);
    kxdstools::CreateGridColumnsFromFields(&g, false);   // customised: kept
    EXPECT_FALSE(g.Columns()[1]->Visible());
    // With visibleOnly the index counts visible columns only: nev is hidden, so megj moves from 2
    // to 1 and aktiv from 3 to 2. An unknown field gives -1 either way.
    const struct {
        const char* field;
        bool visibleOnly;
        int index;
    } cases[] = {{"KOD", false, 0}, {"nev", false, 1}, {"megj", false, 2}, {"megj", true, 1},
                 {"aktiv", true, 2}, {"nincs", false, -1}, {"nincs", true, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(kxdstools::GridColumnIndexByField(&g, QString::fromLatin1(c.field), c.visibleOnly), c.index)
            << c.field << c.visibleOnly;
    const int sized = g.Columns()[2]->Width();   // sized to its title and rows
    // The column must start below the limit, or the check that it keeps its width would prove
    // nothing.
    ASSERT_LT(sized, 120);
    // The limit only narrows: 300 is cut to 120, while a narrower column is left alone.
    kxdstools::LimitGridColumnWidths(&g, 120);
    EXPECT_EQ(g.Columns()[0]->Width(), 120);
    EXPECT_EQ(g.Columns()[2]->Width(), sized);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.horizontalHeader()->sectionSize(0), 120);
    // With true the columns are rebuilt even when customised, so the hidden one is visible again.
    kxdstools::CreateGridColumnsFromFields(&g, true);
    EXPECT_TRUE(g.Columns()[1]->Visible());
    EXPECT_FALSE(g.isColumnHidden(1));
}

// Refreshing over a real query keeps the current record (or its nearest
// surviving neighbour) in the same visual row.
class TervixAlapDBGridDb : public tvxtest::DbSuite {};

TEST_F(TervixAlapDBGridDb, RefreshQueryKeepsThePlace)
{
    Db().Exec(QStringLiteral("CREATE TABLE grid_probe AS SELECT g AS kod, 'sor ' || g AS nev FROM generate_series(1, 200) g"));
    TPgQuery q;
    q.SetConnection(Conn());
    // The fixed order is needed because the place is checked by record number and by neighbouring
    // keys.
    q.SetSQLText(QStringLiteral("SELECT kod, nev FROM grid_probe WHERE kod > :tol ORDER BY kod"));
    // The parameter must have its value before the query opens; 0 lets all 200 rows through.
    q.ParamByName(QStringLiteral("tol"))->SetAsInteger(0);
    q.Open();
    TGridFixture f(&q, 300, 300);
    TTervixAlapDBGrid& g = f.Grid;
    // Row 4 must lie well inside the visible area, or the grid could not keep the record there.
    ASSERT_GT(g.VisibleRowCount(), 6);
    ASSERT_TRUE(q.Locate(QStringLiteral("kod"), 50));
    // Puts the current record on the fifth visible row without changing the record itself.
    g.SetActRow(4);
    QApplication::processEvents();
    EXPECT_EQ(g.GetActRow(), 4);

    // The rows are deleted in the table behind the open query, which notices only when it is run
    // again.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM grid_probe WHERE kod IN (50, 51)"));
    int calls = 0;
    // The callback runs exactly once, while the query is closed, so it may change parameters
    // before the query is opened again.
    g.RefreshQuery([&](TOrgTervixAlapDBGrid* sender) {
        ++calls;
        EXPECT_EQ(sender, &g);
        EXPECT_FALSE(q.Active());
    }, QStringLiteral("kod"), 2);
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    // With 50 and 51 gone, 49 is one step back and 52 two steps on; the result shows that the
    // following records are tried before the preceding ones.
    EXPECT_EQ(q.FieldByName(QStringLiteral("kod"))->AsInteger(), 52);
    EXPECT_EQ(g.GetActRow(), 4);
    EXPECT_EQ(g.currentIndex().row(), q.RecNo() - 1);

    // The refresher may change the parameters; a key no longer there falls
    // back on the saved neighbours.
    g.RefreshQuery([&](TOrgTervixAlapDBGrid*) { q.ParamByName(QStringLiteral("tol"))->SetAsInteger(52); },
                   QStringLiteral("kod"), 2);
    QApplication::processEvents();
    EXPECT_EQ(q.FieldByName(QStringLiteral("kod"))->AsInteger(), 53);
    EXPECT_EQ(g.GetActRow(), 0);   // the first row cannot stand lower
}

}  // namespace test_tervixalapdbgrid

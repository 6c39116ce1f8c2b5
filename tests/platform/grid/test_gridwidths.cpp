// Column widths and check boxes of the grids, offscreen on the real
// widgets: columns the code leaves unsized fit their caption and the rows
// in view (within a cap), fixed widths stay, the last column fills the
// grid, best fit reads every row; a Boolean field paints a centred check
// box that an editable column ticks.

#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxcardview.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/grid/dbgrid.h"
#include "platform/gui/datasetmodel.h"
#include "tests/platform/grid/gridfixtures.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace test_gridwidths {

namespace {

// One text column "szoveg" with its caption, and a second column after it.
std::unique_ptr<TClientDataSet> Texts(const QString& caption, const QStringList& texts)
{
    auto ds = std::make_unique<TClientDataSet>();
    // Both fields are defined before CreateDataSet builds the set. Size 1000 leaves ample room for
    // the longest text used below, 200 characters.
    ds->FieldDefs().Add(QStringLiteral("szoveg"), ftString, 1000);
    ds->FieldDefs().Add(QStringLiteral("utolso"), ftString, 10);
    ds->CreateDataSet();
    // The caption goes on the field as its display label, so it has to be set before a grid is
    // built over the set and takes its headers from it. The second caption is a single letter,
    // which keeps that column's own need small.
    ds->FieldByName(QStringLiteral("szoveg"))->SetDisplayLabel(caption);
    ds->FieldByName(QStringLiteral("utolso"))->SetDisplayLabel(QStringLiteral("U"));
    for (const QString& t : texts) {
        ds->Append();
        ds->FieldByName(QStringLiteral("szoveg"))->SetAsString(t);
        ds->FieldByName(QStringLiteral("utolso"))->SetAsString(QStringLiteral("u"));
        ds->Post();
    }
    // The appends leave the cursor on the last record. Going back to the first lets a grid open
    // with the top rows in view. With an empty list of texts the loop adds nothing and the set
    // stays empty.
    ds->First();
    return ds;
}

// What the gallery asks of a header section: the caption's text width in
// the header's font plus the style's margins on both sides.
int CaptionNeed(const QHeaderView* h, const QString& caption)
{
    // The style reads the widget's state, font and direction from the option, so it is filled from
    // the header before the margin is asked for. With a caption 120 pixels wide and a margin of 4,
    // the need is 120 + 2 * 4 = 128.
    QStyleOptionHeader opt;
    opt.initFrom(h);
    return QFontMetrics(h->font()).horizontalAdvance(caption) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, h);
}

// Checks each visible section against two lower bounds: the width worked out by CaptionNeed and
// the header's own size hint, which may also count things such as a sort mark. It sets no upper
// bound, so tests that care about too wide a column check that themselves.
void ExpectHeaderFits(const QHeaderView* h)
{
    for (int i = 0; i < h->count(); ++i) {
        // A hidden section reports size 0 and would fail both checks.
        if (h->isSectionHidden(i))
            continue;
        const QString caption = h->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_GE(h->sectionSize(i), CaptionNeed(h, caption)) << caption.toStdString();
        EXPECT_GE(h->sectionSize(i), h->sectionSizeHint(i)) << caption.toStdString();
    }
}

// A shown grid over a data set it owns. Members are destroyed in reverse order of declaration, so
// the grid goes first, then the data source, then the data set; nothing that displays the data
// outlives it. Keep the order when adding members.
struct TCxGrid {
    std::unique_ptr<TClientDataSet> Data;
    TDataSource Src;
    TcxGrid Grid;
    TcxGridDBTableView* View;
    explicit TCxGrid(std::unique_ptr<TClientDataSet> data, const std::function<void(TcxGridDBTableView*)>& setUp = {})
        : Data(std::move(data))
    {
        Src.SetDataSet(Data.get());
        View = Grid.CreateView(QStringLiteral("tv"));
        View->DataController()->SetDataSource(&Src);
        View->CreateAllItems();
        // Runs once the columns exist and before the grid is shown, so a width or option set here
        // is already in force at the first sizing. An empty function, the default, is skipped.
        if (setUp)
            setUp(View);
        Grid.resize(900, 300);
        Grid.show();
        // Showing and resizing queue events; they are handled here so that a test can read final
        // section sizes as soon as the constructor returns.
        QApplication::processEvents();
    }
    QTableView* Table() const { return Grid.findChild<QTableView*>(); }
    QHeaderView* Header() const { return Table()->horizontalHeader(); }
    // The bare text width in the table's font, without cell margins. The tests add 6 pixels where
    // they expect the whole cell to fit.
    int TextWidth(const QString& t) const { return Table()->fontMetrics().horizontalAdvance(t); }
};

}  // namespace

// Each case gives a caption, its texts and the rule that should decide the width of column 0.
// Together they fix the precedence: a width set by code beats everything, the caption beats the
// cap, and the cap beats the content.
TEST(GridWidths, UnsizedColumnsFitCaptionAndRowsInViewWithinTheCap)
{
    const QString longCaption = QStringLiteral("Megrendelő partner teljes hivatalos megnevezése és székhelyének címe");
    const QString longText = QString(200, QLatin1Char('M'));
    struct TCase {
        const char* Name;
        QString Caption;
        QStringList Texts;
        int Fixed;   // a width the code sets, -1: none
        // Which of the four bounds the width must meet; the switch below turns each into its
        // checks.
        enum { ToCaption, ToContent, ToCap, Kept } Rule;
    } cases[] = {
        {"caption wider than content", QStringLiteral("Megnevezés hosszabb"), {QStringLiteral("x")}, -1, TCase::ToCaption},
        {"content wider than caption", QStringLiteral("Kód"), {QStringLiteral("0100001234-A"), QStringLiteral("2026.12.18.")}, -1,
         TCase::ToContent},
        {"content wider than the cap", QStringLiteral("Megjegyzés"), {longText}, -1, TCase::ToCap},
        {"caption wider than the cap", longCaption, {longText}, -1, TCase::ToCaption},
        {"a width the code sets stays", QStringLiteral("Megnevezés"), {longText}, 40, TCase::Kept},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCxGrid g(Texts(c.Caption, c.Texts), [&](TcxGridDBTableView* v) {
            // Zero would count as a set width, so "none" has to be negative.
            if (c.Fixed >= 0)
                v->Columns(0)->SetWidth(c.Fixed);
        });
        const int w = g.Header()->sectionSize(0);
        // The column object and the header section must agree, or code reading Width would see
        // another size than the user does.
        EXPECT_EQ(g.View->Columns(0)->Width(), w);
        int content = 0;
        // The widest text decides, with 6 pixels for the cell's margins. In the case with two
        // texts, both are measured and the larger one is kept.
        for (const QString& t : c.Texts)
            content = std::max(content, g.TextWidth(t) + 6);
        switch (c.Rule) {
        case TCase::ToCaption:
            EXPECT_GE(w, CaptionNeed(g.Header(), c.Caption));
            // The upper bound leaves room for style extras while still catching a column that took
            // the content's width. For a need of 200 it is 200 * 11 / 10 + 40 = 260.
            EXPECT_LE(w, CaptionNeed(g.Header(), c.Caption) * 11 / 10 + 40);
            break;
        case TCase::ToContent:
            EXPECT_GE(w, content);
            EXPECT_LE(w, content + 10);
            // Shows that the content and not the caption decided: the width must exceed the
            // caption's need by more than a margin could explain.
            EXPECT_GT(w, CaptionNeed(g.Header(), c.Caption) + 20);
            break;
        // Exact equality, since the 200 wide letters need far more than the cap and the caption
        // less.
        case TCase::ToCap: EXPECT_EQ(w, TcxGridDBColumn::AutoWidthCap); break;
        case TCase::Kept: EXPECT_EQ(w, c.Fixed); break;
        }
        // A width set by code may cut the caption, so the header check does not apply to it.
        if (c.Rule != TCase::Kept)
            ExpectHeaderFits(g.Header());
    }
}

TEST(GridWidths, LastColumnFillsTheGridAndAutoWidthSharesIt)
{
    for (const bool autoWidth : {false, true}) {
        SCOPED_TRACE(autoWidth ? "ColumnAutoWidth" : "last column fills");
        TCxGrid g(gridtest::Products(), [&](TcxGridDBTableView* v) { v->OptionsView().SetColumnAutoWidth(autoWidth); });
        QHeaderView* h = g.Header();
        const int n = h->count();
        int total = 0;
        for (int i = 0; i < n; ++i)
            total += h->sectionSize(i);
        // The sections add up to exactly the visible width: no empty strip on the right and
        // nothing to scroll to.
        EXPECT_EQ(total, g.Table()->viewport()->width());
        ExpectHeaderFits(h);
        // Narrower than the captions need: nobody is squeezed, the grid scrolls.
        g.Grid.resize(150, 300);
        QApplication::processEvents();
        ExpectHeaderFits(h);
        // With no room left to fill, the last section falls back to its column's own width. With
        // ColumnAutoWidth on, just the caption bound above is checked at this size.
        if (!autoWidth) {
            EXPECT_EQ(h->sectionSize(n - 1), g.View->VisibleColumns(n - 1)->Width());
        }
        // Wider again: the last column (or all) take the room.
        g.Grid.resize(1400, 300);
        QApplication::processEvents();
        // The sum is taken anew, because the sections grew with the grid.
        total = 0;
        for (int i = 0; i < n; ++i)
            total += h->sectionSize(i);
        EXPECT_EQ(total, g.Table()->viewport()->width());
    }
}

TEST(GridWidths, SizingReadsTheRowsInViewAndBestFitReadsEveryRow)
{
    // Far more rows than fit in a grid 300 pixels high, so the last one is surely out of view when
    // the columns are sized.
    QStringList texts(400, QStringLiteral("rövid"));
    texts[399] = QString(40, QLatin1Char('W'));   // far below the rows in view
    TCxGrid g(Texts(QStringLiteral("Név"), texts));
    TcxGridDBColumn* c = g.View->Columns(0);
    // The column is narrower than the text in row 399, which shows that sizing did not read that
    // row. If it had, the width would be at least that of the 40 letters.
    EXPECT_LT(c->Width(), g.TextWidth(texts[399]));
    // Automatic sizing leaves the column unfixed; ApplyBestFit below marks it fixed.
    EXPECT_FALSE(c->WidthFixed());
    // A refresh of the data does not move a column once sized.
    const int sized = c->Width();
    g.Data->First();
    g.View->DataChanged();
    EXPECT_EQ(c->Width(), sized);
    // The same column now has to hold the text of row 399, the one the first sizing passed over.
    c->ApplyBestFit();
    EXPECT_GE(c->Width(), g.TextWidth(texts[399]) + 6);
    EXPECT_TRUE(c->WidthFixed());
    ExpectHeaderFits(g.Header());
}

TEST(GridWidths, ColumnsOfDataOpenedAfterTheShowAreSizedThen)
{
    auto data = Texts(QStringLiteral("Név"), {QStringLiteral("Árvíztűrő tükörfúrógép és társai")});
    // The pointer is taken before ownership moves into the grid fixture, and stays valid as long
    // as the fixture lives.
    TClientDataSet* ds = data.get();
    // Closed before the grid is built, so the grid is shown with no rows to measure.
    ds->Close();
    TCxGrid g(std::move(data));
    // Whatever columns the fixture made are dropped, and the two used here are created by hand, as
    // a form with its own columns would do.
    g.View->ClearItems();
    TcxGridDBColumn* c = g.View->CreateColumn();
    c->SetFieldName(QStringLiteral("szoveg"));
    TcxGridDBColumn* last = g.View->CreateColumn();
    last->SetFieldName(QStringLiteral("utolso"));
    // Opening the set after the show has to trigger the sizing that had no rows to work on before.
    // The caption is short, so the width checked below has to come from the record's text.
    ds->Open();
    QApplication::processEvents();
    EXPECT_GE(c->Width(), g.TextWidth(QStringLiteral("Árvíztűrő tükörfúrógép és társai")) + 6);
}

// A list refilled with longer texts than it first showed (dates with their
// time after dates alone): its columns grow to the rows now shown, within the
// cap, and a column the user sized stays.
TEST(GridWidths, ARefillWithLongerTextsWidensTheColumnsSizedOnShorterOnes)
{
    auto data = Texts(QStringLiteral("Kelt"), {QStringLiteral("2026.02.01."), QStringLiteral("2026.02.02.")});
    TClientDataSet* ds = data.get();
    TCxGrid g(std::move(data));
    TcxGridDBColumn* c = g.View->GetColumnByFieldName(QStringLiteral("szoveg"));
    const int rovid = c->Width();
    const QString hosszu = QStringLiteral("2026.12.29. 12:25:00");
    // Without this the test could pass with no growth at all: the first width must be too small
    // for the new text.
    ASSERT_LT(rovid, g.TextWidth(hosszu));
    // While controls are held, the grid is not told of each edit. It sees the refilled list as one
    // change when EnableControls is called, which is the case this test is about.
    ds->DisableControls();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        ds->Edit();
        ds->FieldByName(QStringLiteral("szoveg"))->SetAsString(hosszu);
        ds->Post();
    }
    // The loop ends past the last record, so the cursor is put back before the grid looks at the
    // data again.
    ds->First();
    ds->EnableControls();
    QApplication::processEvents();
    EXPECT_GE(c->Width(), g.TextWidth(hosszu) + 6);
    EXPECT_GE(g.Header()->sectionSize(0), g.TextWidth(hosszu) + 6);
}

// A row appended to an empty list after the show (a voucher's first line):
// the column is sized once the row is posted, not on the still empty row.
TEST(GridWidths, ColumnsOfAFirstRowAppendedAfterTheShowAreSizedOnItsPost)
{
    const QString text = QStringLiteral("Ofszet festék cián 1 kg-os doboz");
    TCxGrid g(Texts(QStringLiteral("Név"), {}));
    TcxGridDBColumn* c = g.View->Columns(0);
    // The empty list gave the column a width too small for the text, so the later check can be met
    // just by growing.
    ASSERT_LT(c->Width(), g.TextWidth(text));
    g.Data->Append();
    // Events are handled while the new row is still empty. A grid that sized its columns at this
    // moment, and then regarded them as done, would fail the check after the post.
    QApplication::processEvents();
    g.Data->FieldByName(QStringLiteral("szoveg"))->SetAsString(text);
    g.Data->Post();
    QApplication::processEvents();
    EXPECT_GE(c->Width(), g.TextWidth(text) + 6);
    // later rows leave it as it is
    const int sized = c->Width();
    g.Data->Append();
    // Twice the text, so a second sizing would show. The append is told as it happens, unlike the
    // refill with held controls above, where the column does grow.
    g.Data->FieldByName(QStringLiteral("szoveg"))->SetAsString(text + text);
    g.Data->Post();
    QApplication::processEvents();
    EXPECT_EQ(c->Width(), sized);
}

TEST(GridWidths, NoHeaderRowWhenTheViewHasNone)
{
    // The header is switched off before the first show, then on again while the grid is visible.
    // Both states are read without handling events, so the option must act at once.
    TCxGrid g(gridtest::Products(), [](TcxGridDBTableView* v) { v->OptionsView().SetHeader(false); });
    EXPECT_TRUE(g.Header()->isHidden());
    g.View->OptionsView().SetHeader(true);
    EXPECT_FALSE(g.Header()->isHidden());
}

TEST(GridWidths, DbGridAndTreeListSizeTheirColumnsToo)
{
    // The long second text is wider than the caption, so the checks on column 0 below depend on
    // the rows being read. The data set and source outlive the three grids, each of which ends
    // with its own block.
    auto data = Texts(QStringLiteral("Megnevezés hosszú felirattal"), {QStringLiteral("x"), QString(20, QLatin1Char('W'))});
    TDataSource src;
    src.SetDataSet(data.get());
    {
        SCOPED_TRACE("TDBGrid, default columns");
        TDBGrid grid;
        grid.SetDataSource(&src);
        grid.resize(900, 300);
        grid.show();
        QApplication::processEvents();
        QHeaderView* h = grid.horizontalHeader();
        ExpectHeaderFits(h);
        EXPECT_GE(h->sectionSize(0), grid.fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))) + 4);
        // The last section's right edge is its start plus its width. If section 1 starts at 400
        // and is 498 wide, the viewport must be 898.
        EXPECT_EQ(h->sectionPosition(1) + h->sectionSize(1), grid.viewport()->width());
    }
    {
        SCOPED_TRACE("TDBGrid, a column's own width");
        TDBGrid grid;
        grid.SetDataSource(&src);
        // Starts from an empty column list, so that index 0 is the column added next.
        grid.Columns().Clear();
        TColumn* c = grid.Columns().Add();
        c->SetFieldName(QStringLiteral("szoveg"));
        c->SetWidth(33);
        grid.Columns().Add()->SetFieldName(QStringLiteral("utolso"));
        grid.resize(900, 300);
        grid.show();
        QApplication::processEvents();
        // The width of 33 is less than both caption and text need, so neither sizing nor filling
        // may have touched it.
        EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 33);
        EXPECT_EQ(c->Width(), 33);
    }
    {
        SCOPED_TRACE("tree list");
        TcxDBTreeList tree;
        // The texts serve as keys here; the two records differ in them, so each gets a node of its
        // own.
        tree.KeyField = QStringLiteral("szoveg");
        tree.SetDataSource(&src);
        tree.CreateAllItems();
        tree.resize(900, 300);
        tree.show();
        QApplication::processEvents();
        QHeaderView* h = tree.findChild<QTreeView*>()->header();
        ExpectHeaderFits(h);
        EXPECT_GE(h->sectionSize(0), tree.fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))));
        // Width holds a fixed width, and 0 means there is none, although the section on screen has
        // been sized to its content.
        EXPECT_EQ(tree.Columns(0)->Width, 0) << "sized, not fixed";
        EXPECT_EQ(h->sectionPosition(1) + h->sectionSize(1), tree.findChild<QTreeView*>()->viewport()->width());
        // A width the user drags stays over a rebuild.
        h->resizeSection(0, 277);
        // Resizing the section through the header stands in for the drag. The column must have
        // taken over 277 as its fixed width, since the rebuild sizes the header from the columns
        // again.
        tree.FullRefresh();
        EXPECT_EQ(tree.Columns(0)->Width, 277);
        EXPECT_EQ(h->sectionSize(0), 277);
    }
}

// ---------------------------------------------------------------- check boxes

namespace {

// The cell's pixels that differ from its background, as a bounding box in
// the cell's coordinates.
QRect InkOf(const QImage& cell)
{
    // The pixel near the corner is taken as background, which works as long as nothing is painted
    // there. The cell must be at least 2 by 2 pixels.
    const QRgb bg = cell.pixel(1, 1);
    // Starts as a null rectangle, and uniting it with a pixel gives that pixel's rectangle. Ink at
    // (5, 4) and (12, 11) gives a box at (5, 4), 8 wide and 8 high. With no ink it stays invalid,
    // which the callers test for.
    QRect box;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) != bg)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Cell(QAbstractItemView* view, const QModelIndex& index)
{
    // The viewport is grabbed because visualRect answers in its coordinates. One pixel is cut from
    // every side, so that grid lines do not count as ink.
    const QImage shot = view->viewport()->grab().toImage();
    return shot.copy(view->visualRect(index).adjusted(1, 1, -1, -1));
}

}  // namespace

// Rows 1 (false) and 3 (true) of the products' "aktiv" column; row 0 is
// the focused one.
void ExpectCheckBoxes(QAbstractItemView* t, int col)
{
    const QModelIndex off = t->model()->index(1, col), on = t->model()->index(3, col);
    // No display text at all: an invalid variant, not an empty string or the word for true.
    EXPECT_EQ(t->model()->data(on, Qt::DisplayRole), QVariant());
    EXPECT_EQ(t->model()->data(on, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(t->model()->data(off, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    const QImage a = Cell(t, on), b = Cell(t, off);
    ASSERT_FALSE(a.isNull());
    const QRect inkOn = InkOf(a), inkOff = InkOf(b);
    // An invalid box means that nothing was painted; stopping here keeps the measurements below
    // meaningful.
    ASSERT_TRUE(inkOn.isValid());
    ASSERT_TRUE(inkOff.isValid());
    EXPECT_NE(a, b);   // the tick
    // A box, not a word: about as high as wide, in the middle of the cell.
    EXPECT_LE(std::abs(inkOff.width() - inkOff.height()), 2);
    // Rules out a dot or a thin stroke, which could also be square and centred.
    EXPECT_GE(inkOff.width(), 8);
    EXPECT_LE(std::abs(inkOff.center().x() - b.rect().center().x()), 2);
    EXPECT_LE(std::abs(inkOff.center().y() - b.rect().center().y()), 2);
    // Whatever the ticked cell paints lies within the outline of the unticked box, so the tick
    // does not stick out and no text stands beside it.
    EXPECT_TRUE(inkOff.contains(inkOn));
}

TEST(GridCheckBoxes, BooleanColumnPaintsACentredCheckBoxAndNoText)
{
    {
        SCOPED_TRACE("TcxGrid");
        TCxGrid g(gridtest::Products());
        ExpectCheckBoxes(g.Table(), g.View->GetColumnByFieldName(QStringLiteral("aktiv"))->VisibleIndex());
    }
    auto data = gridtest::Products();
    TDataSource src;
    src.SetDataSet(data.get());
    // Used below as the tree's column number, which relies on CreateAllItems making the columns in
    // field order.
    const int field = data->Fields().IndexOf(data->FieldByName(QStringLiteral("aktiv")));
    {
        SCOPED_TRACE("TDBGrid");
        TDBGrid grid;
        grid.SetDataSource(&src);
        grid.resize(900, 300);
        grid.show();
        QApplication::processEvents();
        ExpectCheckBoxes(&grid, grid.DataModel()->ColumnOfField(data->FieldByName(QStringLiteral("aktiv"))));
    }
    {
        SCOPED_TRACE("tree list");
        TcxDBTreeList tree;
        tree.KeyField = QStringLiteral("belso");
        tree.SetDataSource(&src);
        tree.CreateAllItems();
        tree.resize(900, 300);
        tree.show();
        QApplication::processEvents();
        ExpectCheckBoxes(tree.findChild<QTreeView*>(), field);
    }
}

TEST(GridCheckBoxes, DisplayTextsOfABooleanFieldStand)
{
    auto data = gridtest::Products();
    // The text for true comes first, then the one for false. It is set before the grid is built,
    // and given display texts the column must show words in place of the check box.
    static_cast<TBooleanField*>(data->FieldByName(QStringLiteral("aktiv")))->SetDisplayValues(QStringLiteral("Igen;Nem"));
    TCxGrid g(std::move(data));
    QTableView* t = g.Table();
    const int col = g.View->GetColumnByFieldName(QStringLiteral("aktiv"))->VisibleIndex();
    EXPECT_EQ(t->model()->data(t->model()->index(3, col)).toString(), QStringLiteral("Igen"));
    EXPECT_EQ(t->model()->data(t->model()->index(1, col)).toString(), QStringLiteral("Nem"));
    // A centred box would start well away from the left edge, so the position of the ink tells
    // text and box apart.
    const QRect ink = InkOf(Cell(t, t->model()->index(3, col)));
    EXPECT_LE(ink.left(), 4);   // a text from the left edge
}

TEST(GridCheckBoxes, AnEditableColumnTicksOnAClickOrSpaceAReadOnlyOneDoesNot)
{
    TCxGrid g(gridtest::Products());
    QTableView* t = g.Table();
    TcxGridDBColumn* c = g.View->GetColumnByFieldName(QStringLiteral("aktiv"));
    // Reads the value through the data controller, so the checks are about the stored data and not
    // about what the cell paints.
    auto valueOf = [&](int record) { return g.View->DataController()->Values(record, QStringLiteral("aktiv")); };
    const QModelIndex cell = t->model()->index(1, c->VisibleIndex());
    // Kept for the last click of the test as well, which must land on the same spot that ticked
    // the box.
    const QPoint centre = t->visualRect(cell).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(valueOf(1), QVariant(true));
    EXPECT_EQ(g.Data->State(), dsBrowse);   // posted
    EXPECT_EQ(t->model()->data(cell, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Space on the focused cell ticks it back.
    t->setCurrentIndex(cell);
    QTest::keyClick(t, Qt::Key_Space);
    EXPECT_EQ(valueOf(1), QVariant(false));
    // A click beside the box only focuses.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(cell).topLeft() + QPoint(2, 2));
    // Still false after a click near the cell's corner: the hit area is the box and not the whole
    // cell.
    EXPECT_EQ(valueOf(1), QVariant(false));
    // Not editable: the click changes nothing.
    c->Options.Editing = false;
    // The same point that changed the value at first; the column's Editing option is what differs
    // now.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(valueOf(1), QVariant(false));
}

TEST(GridCheckBoxes, VerticalGridShowsABooleanRowAsACheckBoxAndFitsItsCaptions)
{
    auto data = gridtest::Products();
    TDataSource src;
    src.SetDataSet(data.get());
    TcxDBVerticalGrid grid;
    grid.SetDataSource(&src);
    for (const char* field : {"nev", "aktiv"}) {
        TcxDBEditorRow* row = grid.Add();
        row->Properties.DataBinding.FieldName = QString::fromLatin1(field);
    }
    // The long caption is given after the rows were added, so LayoutChanged has to follow for the
    // table to show it and size its caption column.
    grid.Rows(0)->Properties.Caption = QStringLiteral("A termék teljes megnevezése");
    grid.LayoutChanged();
    grid.resize(600, 300);
    grid.show();
    QApplication::processEvents();
    auto* table = grid.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(QStringLiteral("A termék teljes megnevezése")));
    // Table row 1 is the second field added, "aktiv"; column 0 holds the captions and column 1 the
    // values.
    QTableWidgetItem* aktiv = table->item(1, 1);
    EXPECT_EQ(aktiv->text(), QString());
    EXPECT_EQ(aktiv->checkState(), Qt::Checked);
    aktiv->setCheckState(Qt::Unchecked);   // as a click on the box does
    // The new state has to reach the data set's field, and browse state afterwards shows that the
    // edit was posted and not left open.
    EXPECT_FALSE(data->FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    EXPECT_EQ(data->State(), dsBrowse);
}

TEST(GridCheckBoxes, CardViewPaintsABooleanRowAsACheckBox)
{
    auto data = gridtest::Products();
    TDataSource src;
    src.SetDataSet(data.get());
    TcxGridDBCardView view;
    view.SetDataSource(&src);
    TcxGridDBCardViewRow* row = view.CreateRow();
    row->DataBinding.FieldName = QStringLiteral("aktiv");
    view.resize(400, 600);
    view.show();
    QApplication::processEvents();
    // One picture serves both cards, so their cells are compared as painted at the same moment.
    const QImage shot = view.Viewport()->grab().toImage();
    // Cards 0 (true) and 1 (false): a box of the same size, ticked or not.
    const QRect on = InkOf(shot.copy(view.CellRect(0, row).adjusted(1, 1, -1, -1)));
    const QRect off = InkOf(shot.copy(view.CellRect(1, row).adjusted(1, 1, -1, -1)));
    ASSERT_TRUE(off.isValid());
    EXPECT_LE(std::abs(off.width() - off.height()), 2);
    EXPECT_GE(off.width(), 8);
    // The upper limit rules out a box stretched to the size of the cell.
    EXPECT_LE(off.width(), 20);
    // Compares the full cells, where the tick is what should make the difference.
    EXPECT_NE(shot.copy(view.CellRect(0, row)), shot.copy(view.CellRect(1, row)));
    EXPECT_TRUE(off.contains(on));
}

}  // namespace test_gridwidths

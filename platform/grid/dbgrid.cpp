/*
 * Shows a data set in a table view whose columns are described by a list of TColumn objects. Model
 * columns stand for fields; ColumnOfModelColumn and ModelColumnOf translate between them and the
 * list, and ApplyColumns carries the list's order, widths and visibility over to the header. The
 * current cell and the current record follow each other through currentChanged and
 * SyncCurrentFromDataSet, with FSyncing breaking the loop. FApplying marks the grid's own header
 * changes, so that they are not taken for the user's. Edits and ticks are posted at once, and
 * painting reads records through peeks instead of moving the data set.
 */
#include "platform/grid/dbgrid.h"

#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/grid/internal/gridsizing.h"

#include <QApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int IndicatorColumnWidth = 11;

void ShowError(const QString& message)
{
    dialogs::MessageBox(Application()->Title(), message, {{QStringLiteral("OK"), mrOk}});
}

}  // namespace

// ---------------------------------------------------------------- TColumn

int TColumn::Index() const
{
    // A linear search by address; -1 means the column is not in the grid's list.
    const auto& items = FGrid->FColumns.FItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this)
            return int(i);
    return -1;
}

void TColumn::SetFieldName(const QString& value) { FFieldName = value; Changed(); }

TField* TColumn::Field() const
{
    TDataSet* ds = FGrid->DataSet();
    // Looked up by name at each call, so the column survives its fields being recreated. Callers
    // must expect null.
    return ds && !FFieldName.isEmpty() ? ds->FindField(FFieldName) : nullptr;
}

QString TColumn::TitleCaption() const
{
    // The flag decides, not the text, so a caption set to an empty string stays empty instead of
    // falling back to the field's label.
    if (FHasCaption)
        return FTitleCaption;
    if (const TField* f = Field())
        return f->DisplayLabel();
    return FFieldName;
}

void TColumn::SetTitleCaption(const QString& value)
{
    FTitleCaption = value;
    FHasCaption = true;
    Changed();
}

// The field's display width in digits, and its title where titles show.
static int FieldWidth(const TDBGrid* grid, const TField* f)
{
    const QFontMetrics fm(grid->font());
    // With a digit 7 pixels wide, a display width of 10 gives 74. A title of 90 pixels would raise
    // that to 94.
    int w = f->DisplayWidth() * fm.horizontalAdvance(QLatin1Char('0')) + 4;
    if (grid->Options() & dgTitles)
        w = std::max(w, fm.horizontalAdvance(f->DisplayLabel()) + 4);
    return w;
}

int TColumn::Width() const
{
    // Until a width is set or measured from rows, the answer is worked out from the field and not
    // taken from FWidth.
    if (!FWidthFixed && !FAutoSized)
        if (const TField* f = Field())
            return FieldWidth(FGrid, f);
    return FWidth;
}

void TColumn::SetWidth(int value)
{
    FWidth = value;
    // Keeps AutoSizeColumns from measuring over the given width.
    FWidthFixed = true;
    Changed();
}
void TColumn::SetVisible(bool value) { FVisible = value; Changed(); }
void TColumn::SetReadOnly(bool value) { FReadOnly = value; Changed(); }

Qt::Alignment TColumn::Alignment() const
{
    // An alignment that was set wins, even where it equals the default for the field's type.
    if (FHasAlignment)
        return FAlignment;
    const TField* f = Field();
    return f && IsNumericType(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft;
}

void TColumn::SetAlignment(Qt::Alignment value)
{
    FAlignment = value;
    FHasAlignment = true;
    Changed();
}

// A changed property makes the list a customised one, which DefaultColumnsFromFields then leaves
// alone.
void TColumn::Changed() { FGrid->ColumnsChanged(true); }

// ---------------------------------------------------------------- TDBGridColumns

TColumn* TDBGridColumns::Add()
{
    FItems.push_back(std::make_unique<TColumn>(FGrid));
    // This marks the list as customised before the layout runs, so the new column is not replaced
    // by default ones and back() is still it. The list owns the column, and its address holds
    // while others are added.
    FGrid->ColumnsChanged(true);
    return FItems.back().get();
}

void TDBGridColumns::Delete(int index)
{
    // The index is not checked; it must lie between 0 and the count less one. Pointers to the
    // column end here.
    FItems.erase(FItems.begin() + index);
    FGrid->ColumnsChanged(true);
}

void TDBGridColumns::Clear()
{
    FItems.clear();
    FGrid->ColumnsChanged(true);
}

void TDBGridColumns::Move(int from, int to)
{
    auto item = std::move(FItems[size_t(from)]);
    FItems.erase(FItems.begin() + from);
    // The target counts positions after the removal: moving 0 to 2 in A, B, C gives B, C, A. Both
    // indexes must be in range.
    FItems.insert(FItems.begin() + to, std::move(item));
    FGrid->ColumnsChanged(true);
}

void TDBGridColumns::SetState(TDBGridColumnsState value)
{
    if (value == FState)
        return;
    FState = value;
    // Going to the default state replaces the columns by the fields' own. Going to the customised
    // one keeps them and just stops further rebuilding.
    if (value == csDefault)
        RebuildColumns();
}

void TDBGridColumns::RebuildColumns()
{
    // Set first, as DefaultColumnsFromFields returns at once in another state.
    FState = csDefault;
    FGrid->DefaultColumnsFromFields();
}

// ---------------------------------------------------------------- TGridCanvas

void TGridCanvas::FillRect(const QRect& rect) const { Painter->fillRect(rect, BrushColor); }

void TGridCanvas::TextOut(int x, int y, const QString& text) const
{
    Painter->save();
    Painter->setFont(Font);
    Painter->setPen(FontColor);
    const QFontMetrics fm(Font);
    // The y passed in is the top of the text, while the painter wants the baseline: y 10 with an
    // ascent of 12 draws at 22.
    Painter->drawText(QPoint(x, y + fm.ascent()), text);
    Painter->restore();
}

// ---------------------------------------------------------------- inner classes

class TDBGrid::TLink : public TDataLink {
public:
    explicit TLink(TDBGrid* grid) : FGrid(grid) {}

protected:
    void ActiveChanged() override { FGrid->LinkActive(Active()); }
    void DataSetChanged() override
    {
        // Columns come first, since the sync picks a visible column for the current cell.
        FGrid->DefaultColumnsFromFields();
        FGrid->SyncCurrentFromDataSet();
    }
    void LayoutChanged() override { DataSetChanged(); }
    // Moves, inserts and deletes leave the fields as they are, so these events just bring the
    // current cell back to the current record.
    void DataSetScrolled(int) override { FGrid->SyncCurrentFromDataSet(); }
    void RecordsInserted(int, int) override { FGrid->SyncCurrentFromDataSet(); }
    void RecordDeleted(int) override { FGrid->SyncCurrentFromDataSet(); }
    void RecordMoved(int, int) override { FGrid->SyncCurrentFromDataSet(); }

private:
    TDBGrid* FGrid;
};

// The data model with the columns' titles, hints and editing.
class TDBGrid::TModel : public QIdentityProxyModel {
public:
    explicit TModel(TDBGrid* grid) : FGrid(grid) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // An empty text in place of the row number a model gives by default.
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        // Null for a section that no visible column shows; the source model's title is used then.
        const TColumn* column = FGrid->ColumnOfModelColumn(section);
        if (role == Qt::DisplayRole)
            return column ? column->TitleCaption() : QIdentityProxyModel::headerData(section, orientation, role);
        if (role == Qt::ToolTipRole && column) {
            // The hint goes by the position in the column list, which differs from the section
            // once columns are moved or left out.
            const QString hint = FGrid->TitleHint(column->Index());
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The source model's own editable flag is dropped, and given back just where the grid's
        // options, its read-only state and the column allow it.
        Qt::ItemFlags f = QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
        if (index.isValid() && (FGrid->FOptions & dgEditing) && !FGrid->FReadOnly) {
            const TColumn* column = FGrid->ColumnOfModelColumn(index.column());
            if (column && FGrid->CanEditColumn(column))
                f |= Qt::ItemIsEditable;
        }
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        return role == Qt::EditRole && FGrid->WriteCell(index, value);
    }

private:
    TDBGrid* FGrid;
};

class TDBGrid::TDelegate : public QStyledItemDelegate {
public:
    explicit TDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}
    // Drawing goes to the grid, which holds the column list, the options and the drawing handler.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        FGrid->PaintCell(painter, option, index);
    }

private:
    TDBGrid* FGrid;
};

// ---------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent), FColumns(this), FLink(std::make_unique<TLink>(this)),
      FModel(std::make_unique<TDataSetModel>()), FProxy(std::make_unique<TModel>(this))
{
    FProxy->setSourceModel(FModel.get());
    setModel(FProxy.get());
    setItemDelegate(new TDelegate(this));
    // Scrolling by item makes the vertical scroll bar's value a row number, which SetTopRow relies
    // on.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    // With rows of one fixed height, VisibleRowCount can divide the viewport's height by the
    // default section size.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setMinimumWidth(IndicatorColumnWidth);
    verticalHeader()->setMaximumWidth(IndicatorColumnWidth);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // ApplyColumns, AutoSizeColumns and FillWidth resize sections too; those sizes must not
        // become fixed widths.
        if (FApplying)
            return;
        if (TColumn* column = ColumnOfModelColumn(section)) {
            // The user's width stays.
            column->FWidth = size;
            column->FWidthFixed = true;
            FillWidth();
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (FApplying)
            return;
        // The user dragged a title: the columns follow the new order.
        const int n = FProxy->columnCount();
        std::vector<TColumn*> order;
        // Shown columns are gathered in the header's visual order. With A, B, C shown, H hidden
        // and C dragged to the front, the list becomes C, A, B, H.
        for (int v = 0; v < n; ++v)
            if (TColumn* c = ColumnOfModelColumn(horizontalHeader()->logicalIndex(v)); c && !isColumnHidden(horizontalHeader()->logicalIndex(v)))
                order.push_back(c);
        Q_UNUSED(from);
        Q_UNUSED(to);
        std::vector<std::unique_ptr<TColumn>> items;
        for (TColumn* c : order)
            for (auto& u : FColumns.FItems)
                if (u.get() == c)
                    items.push_back(std::move(u));
        // What was moved out above is null now. The rest, hidden or without a field, keep their
        // own order at the end; leaving them out would destroy them.
        for (auto& u : FColumns.FItems)
            if (u)
                items.push_back(std::move(u));
        FColumns.FItems = std::move(items);
        // No ApplyColumns is needed, as the header already stands in this order. The state keeps
        // the next data set change from undoing the drag.
        FColumns.FState = csCustomized;
    });
    // After a reset or layout change of the model, the header's sections need the columns' order,
    // widths and visibility again.
    connect(FProxy.get(), &QAbstractItemModel::modelReset, this, [this] { ApplyColumns(); });
    connect(FProxy.get(), &QAbstractItemModel::layoutChanged, this, [this] { ApplyColumns(); });
    ApplyOptions();
}

TDBGrid::~TDBGrid()
{
    FLink->SetDataSource(nullptr);
    // The proxy is a member and is destroyed before the view's base class, so the view must let go
    // of it here.
    setModel(nullptr);
}

TDataSource* TDBGrid::DataSource() const { return FLink->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* source)
{
    // Detached while the model changes its source, so the grid gets no events against a
    // half-switched model.
    FLink->SetDataSource(nullptr);
    FModel->SetDataSource(source);
    // The grid's link after the model's: it sees the rows the model shows.
    FLink->SetDataSource(source);
    DefaultColumnsFromFields();
    // A customised list makes the call above return without a layout, so the layout is applied
    // here in any case.
    ApplyColumns();
    SyncCurrentFromDataSet();
}

TDataSet* TDBGrid::DataSet() const { return FLink->DataSet(); }

bool TDBGrid::DataLinkActive() const { return FLink->Active(); }

void TDBGrid::SetOptions(TDBGridOptions value)
{
    FOptions = value;
    ApplyOptions();
}

void TDBGrid::ApplyOptions()
{
    horizontalHeader()->setVisible(FOptions & dgTitles);
    verticalHeader()->setVisible(FOptions & dgIndicator);
    // One option governs both resizing and dragging of titles.
    horizontalHeader()->setSectionsMovable(FOptions & dgColumnResize);
    horizontalHeader()->setSectionResizeMode((FOptions & dgColumnResize) ? QHeaderView::Interactive
                                                                        : QHeaderView::Fixed);
    // The view has a single switch for its lines, so either option turns on both directions.
    setShowGrid(FOptions & (dgColLines | dgRowLines));
    setSelectionBehavior((FOptions & dgRowSelect) ? SelectRows : SelectItems);
    setSelectionMode((FOptions & dgMultiSelect) ? ExtendedSelection : SingleSelection);
    setTabKeyNavigation(FOptions & dgTabs);
    // The edit triggers depend on the options as well, so they are worked out again with the
    // read-only state unchanged.
    SetReadOnly(FReadOnly);
}

void TDBGrid::SetReadOnly(bool value)
{
    FReadOnly = value;
    // Selecting whole rows rules out cell editors.
    const bool editing = (FOptions & dgEditing) && !(FOptions & dgRowSelect) && !value;
    setEditTriggers(editing ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
}

int TDBGrid::SelectedIndex() const
{
    const TColumn* column = ColumnOfModelColumn(currentIndex().column());
    return column ? column->Index() : -1;
}

void TDBGrid::SetSelectedIndex(int index)
{
    // An index out of range is ignored, as is a column whose field the model does not have.
    if (index < 0 || index >= FColumns.Count())
        return;
    const int mc = ModelColumnOf(FColumns[index]);
    if (mc < 0)
        return;
    // Stays in the current row and takes the first one where there is none; an empty grid is left
    // as it is.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (row < FProxy->rowCount())
        setCurrentIndex(FProxy->index(row, mc));
}

TField* TDBGrid::SelectedField() const
{
    const int i = SelectedIndex();
    return i >= 0 ? FColumns[i]->Field() : nullptr;
}

TColumn* TDBGrid::ColumnOfModelColumn(int modelColumn) const
{
    const TField* f = FModel->FieldOfColumn(modelColumn);
    if (!f)
        return nullptr;
    // Hidden columns do not count, and where two visible columns name the same field the first one
    // stands for it.
    for (const auto& c : FColumns.FItems)
        if (c->FVisible && c->Field() == f)
            return c.get();
    return nullptr;
}

int TDBGrid::ModelColumnOf(const TColumn* column) const
{
    const TField* f = column ? column->Field() : nullptr;
    return f ? FModel->ColumnOfField(f) : -1;
}

int TDBGrid::VisibleRowCount() const
{
    const int h = verticalHeader()->defaultSectionSize();
    // Whole rows only: 205 pixels at 20 a row give 10.
    return h > 0 ? viewport()->height() / h : 0;
}

int TDBGrid::TopRow() const
{
    // rowAt gives -1 where no row lies at the top, as in an empty grid; row 0 is reported then.
    const int r = rowAt(0);
    return r < 0 ? 0 : r;
}

void TDBGrid::SetTopRow(int row) { verticalScrollBar()->setValue(row); }

int TDBGrid::ActiveRecord() const
{
    if (!DataLinkActive() || DataSet()->IsEmpty())
        return -1;
    // The current record's place in the view, from 0: record 8 with row 5 on top gives 2. It is
    // negative too when the record is scrolled off above.
    return DataSet()->RecNo() - 1 - TopRow();
}

int TDBGrid::ClientWidth() const
{
    // The view's viewport leaves out the vertical header, so the indicator is added while it
    // shows.
    return viewport()->width() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
}

int TDBGrid::IndicatorWidth() const { return (FOptions & dgIndicator) ? IndicatorColumnWidth : 0; }

QList<TBookmark> TDBGrid::SelectedRows() const
{
    QList<TBookmark> marks;
    TDataSet* ds = DataSet();
    if (!DataLinkActive())
        return marks;
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    // Without multiple selection the row of the current cell stands in when no full row is
    // selected.
    if (rows.isEmpty() && (FOptions & dgMultiSelect) == 0 && currentIndex().isValid())
        rows << currentIndex().row();
    // Selection order depends on how the user clicked; sorting gives the marks in row order.
    std::sort(rows.begin(), rows.end());
    const TBookmark here = ds->GetBookmark();
    const TDisableControls tiltas(ds);
    for (int r : rows) {
        // A bookmark can be taken of the current record alone, so the data set visits each row and
        // then goes back to where it was. The guard object lives past that return.
        ds->SetRecNo(RecNoOfRow(r));
        marks << ds->GetBookmark();
    }
    ds->GotoBookmark(here);
    return marks;
}

void TDBGrid::BeginLayout() { ++FLayoutLock; }

void TDBGrid::EndLayout()
{
    // Calls nest, and the layout runs at the last one, if a change came in between. A surplus call
    // does nothing.
    if (FLayoutLock > 0 && --FLayoutLock == 0 && FLayoutPending) {
        FLayoutPending = false;
        LayoutChanged();
    }
}

void TDBGrid::ColumnsChanged(bool customise)
{
    // Set even while the layout is locked, so that a data set event in the meantime does not
    // replace the caller's columns.
    if (customise)
        FColumns.FState = csCustomized;
    if (FLayoutLock > 0) {
        FLayoutPending = true;
        return;
    }
    LayoutChanged();
}

void TDBGrid::LayoutChanged() { ApplyColumns(); }

void TDBGrid::LinkActive(bool) { DefaultColumnsFromFields(); }

void TDBGrid::DefaultColumnsFromFields()
{
    if (FColumns.FState != csDefault)
        return;
    // The columns are destroyed and made anew, so pointers to them must not be kept across data
    // set changes in the default state. With a closed data set the list stays empty.
    FColumns.FItems.clear();
    if (TDataSet* ds = DataSet(); ds && ds->Active()) {
        for (TField* f : ds->Fields()) {
            if (!f->Visible())
                continue;
            auto c = std::make_unique<TColumn>(this);
            c->FFieldName = f->FieldName();
            // A first width, until AutoSizeColumns measures the rows in view.
            c->FWidth = FieldWidth(this, f);
            FColumns.FItems.push_back(std::move(c));
        }
    }
    // The lock delays the layout, not the list, which is already new here.
    if (FLayoutLock > 0)
        FLayoutPending = true;
    else
        LayoutChanged();
}

void TDBGrid::ApplyColumns()
{
    if (FApplying)
        return;
    // Moving and resizing sections emits the header's signals; without the flag they would mark
    // the list as customised and the widths as the user's.
    FApplying = true;
    QHeaderView* h = horizontalHeader();
    const int n = FProxy->columnCount();
    std::vector<bool> shown(size_t(std::max(n, 0)), false);
    int visual = 0;
    for (const auto& c : FColumns.FItems) {
        if (!c->FVisible)
            continue;
        const int mc = ModelColumnOf(c.get());
        // Leaves out columns whose field the model lacks and a second column of the same field, as
        // one section cannot stand in two places.
        if (mc < 0 || mc >= n || shown[size_t(mc)])
            continue;
        shown[size_t(mc)] = true;
        const int from = h->visualIndex(mc);
        // With sections ID, Name, Date and the list Date, ID, Date moves from 2 to 0. ID has then
        // slipped to 1, where it belongs, and Name is hidden below.
        if (from != visual)
            h->moveSection(from, visual);
        ++visual;
        h->resizeSection(mc, c->FWidth);
    }
    for (int mc = 0; mc < n; ++mc)
        setColumnHidden(mc, !shown[size_t(mc)]);
    h->viewport()->update();
    // Cleared before the two calls below, as both return at once while it is set.
    FApplying = false;
    AutoSizeColumns();
    FillWidth();
}

void TDBGrid::AutoSizeColumns()
{
    TDataSet* ds = DataSet();
    // Before the grid is shown its viewport has no settled size, so the rows in view are not
    // known; showEvent measures then.
    if (!isVisible() || FApplying || !ds || !ds->Active())
        return;
    const bool hasRows = !ds->IsEmpty() && gridintern::RowsToMeasure(ds, ds->RecordCount());
    int first = 0, count = 0;
    gridintern::RowsInView(this, verticalHeader()->defaultSectionSize(), first, count);
    // Just the rows in view are measured, so the cost does not grow with the data set.
    const int rows = std::min(FProxy->rowCount(), first + count);
    QHeaderView* h = horizontalHeader();
    FApplying = true;
    for (const auto& c : FColumns.FItems) {
        const int mc = ModelColumnOf(c.get());
        TField* f = c->Field();
        // A width set by the user or the program stays, and one measured from rows is not measured
        // again, so columns do not jump while scrolling.
        if (c->FWidthFixed || c->FAutoSized || !c->FVisible || mc < 0 || !f)
            continue;
        int content = 0;
        if (ShowsAsCheckBox(f)) {
            // Check boxes are equally wide in each row, so no record has to be read.
            content = gridintern::CheckCellWidth();
        } else {
            const QFontMetrics fm(font());
            for (int row = first; row < rows; ++row) {
                const int recNo = RecNoOfRow(row);
                const bool own = ds->State() == dsInsert && recNo == ds->RecNo();
                std::unique_ptr<TRecordPeek> peek;
                if (!own)
                    peek = std::make_unique<TRecordPeek>(ds, recNo);
                if (own || peek->Valid())
                    content = std::max(content, fm.horizontalAdvance(f->DisplayText()) + gridintern::CellPadding);
            }
        }
        c->FWidth = gridintern::AutoWidth((FOptions & dgTitles) ? gridintern::HeaderNeed(h, c->TitleCaption()) : 0,
                                          content, TColumn::AutoWidthCap);
        c->FWidth = std::max(c->FWidth, h->minimumSectionSize());
        // Without rows the width comes from the title alone and stays provisional: the next call
        // measures again.
        c->FAutoSized = hasRows;
        h->resizeSection(mc, c->FWidth);
    }
    FApplying = false;
}

void TDBGrid::FillWidth()
{
    QHeaderView* h = horizontalHeader();
    TColumn* last = nullptr;
    int lastSection = -1;
    // Walks from the right to the last shown section; the assignment in the condition both tests
    // and keeps the column, and ends the loop.
    for (int v = h->count() - 1; v >= 0 && !last; --v) {
        const int mc = h->logicalIndex(v);
        if (!isColumnHidden(mc) && (last = ColumnOfModelColumn(mc)))
            lastSection = mc;
    }
    if (!last || FApplying)
        return;
    // The size given to the section here is not the user's, so the resize handler must not store
    // it as a fixed width.
    FApplying = true;
    gridintern::FillLastSection(h, viewport()->width(), lastSection, last->FWidth);
    FApplying = false;
}

void TDBGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Layouts made while the grid was hidden skipped the measuring.
    AutoSizeColumns();
    FillWidth();
}

bool TDBGrid::CheckEditable(const QModelIndex& index) const
{
    const TColumn* column = ColumnOfModelColumn(index.column());
    // Goes by the model's flags, so ticking obeys the same options and column rules as editing.
    return index.isValid() && column && ShowsAsCheckBox(column->Field()) && (FProxy->flags(index) & Qt::ItemIsEditable);
}

void TDBGrid::ToggleCheck(const QModelIndex& index)
{
    // The column is used without a test: callers must have had CheckEditable say yes for this
    // cell.
    TField* f = ColumnOfModelColumn(index.column())->Field();
    TDataSet* ds = DataSet();
    try {
        // The field writes to the current record, so the data set first moves to the clicked one.
        if (RecNoOfRow(index.row()) != ds->RecNo())
            ds->SetRecNo(RecNoOfRow(index.row()));
        if (ds->State() == dsBrowse && !FLink->Edit())
            return;
        // Null counts as unticked: null and false become true, true becomes false.
        f->SetAsBoolean(!(!f->IsNull() && f->AsBoolean()));
        ds->Post();
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

void TDBGrid::mousePressEvent(QMouseEvent* event)
{
    // A click on the check box of an editable cell ticks it.
    const QModelIndex index = indexAt(event->position().toPoint());
    // The margin makes the target 6 pixels wider and higher than the box. This is decided before
    // the base class handles the press, which may scroll or move the cell.
    const bool tick = event->button() == Qt::LeftButton && CheckEditable(index)
        && gridintern::CheckRect(visualRect(index)).adjusted(-3, -3, 3, 3).contains(event->position().toPoint());
    // The base class moves the current record, which can change the model's rows. A persistent
    // index follows its cell or turns invalid, and then nothing is ticked.
    const QPersistentModelIndex at(index);
    QTableView::mousePressEvent(event);
    if (tick && at.isValid())
        ToggleCheck(at);
}

void TDBGrid::SyncCurrentFromDataSet()
{
    TDataSet* ds = DataSet();
    if (!DataLinkActive() || FSyncing)
        return;
    // Records count from 1 and rows from 0, so record 5 is row 4. An empty data set has no row,
    // unless its first record is being inserted.
    const int row = ds->IsEmpty() && ds->State() != dsInsert ? -1 : ds->RecNo() - 1;
    if (row < 0 || row >= FProxy->rowCount()) {
        viewport()->update();
        return;
    }
    FSyncing = true;
    int col = currentIndex().isValid() ? currentIndex().column() : -1;
    // The current column is kept if it still shows; otherwise the first shown one in visual order
    // is taken.
    if (col < 0 || isColumnHidden(col)) {
        col = -1;
        for (int v = 0; v < horizontalHeader()->count() && col < 0; ++v)
            if (!isColumnHidden(horizontalHeader()->logicalIndex(v)))
                col = horizontalHeader()->logicalIndex(v);
    }
    if (col >= 0 && currentIndex().row() != row) {
        // With multiple selection, moving to another record must not drop the rows the user has
        // marked.
        const auto how = (FOptions & dgMultiSelect) ? QItemSelectionModel::NoUpdate
                                                    : QItemSelectionModel::ClearAndSelect;
        selectionModel()->setCurrentIndex(FProxy->index(row, col), how);
        scrollTo(FProxy->index(row, col));
    }
    viewport()->update();
    // Up to here the flag kept currentChanged from sending the record number back to the data set.
    FSyncing = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (FSyncing || !current.isValid() || !DataLinkActive())
        return;
    TDataSet* ds = DataSet();
    const int recNo = RecNoOfRow(current.row());
    // Moving between columns of one record leaves the data set alone, and with it an edit in
    // progress.
    if (recNo == ds->RecNo())
        return;
    FSyncing = true;
    try {
        // A pending edit is settled before the data set moves. If that fails, the exception keeps
        // the record where it is.
        ds->CheckBrowseMode();
        ds->SetRecNo(recNo);
    } catch (const Exception& e) {
        // Cleared before the sync, which returns at once while it is set; the sync takes the
        // current cell back to the record that could not be left.
        FSyncing = false;
        ShowError(e.Message());
        SyncCurrentFromDataSet();
        return;
    }
    FSyncing = false;
    viewport()->update();
}

int TDBGrid::RecNoOfRow(int row) const
{
    TDataSet* ds = DataSet();
    if (ds && ds->State() == dsInsert) {
        const int at = ds->RecNo() - 1;
        if (row == at)
            return ds->RecNo();
        return row < at ? row + 1 : row;
    }
    // Outside an insert, row 4 is record 5.
    return row + 1;
}

bool TDBGrid::WriteCell(const QModelIndex& index, const QVariant& value)
{
    TColumn* column = ColumnOfModelColumn(index.column());
    TField* f = column ? column->Field() : nullptr;
    if (!f || !DataLinkActive())
        return false;
    TDataSet* ds = DataSet();
    try {
        if (RecNoOfRow(index.row()) != ds->RecNo())
            ds->SetRecNo(RecNoOfRow(index.row()));
        // A record already being edited or inserted takes the value as it is; otherwise editing
        // must start first, and the write is given up if it does not.
        if (ds->State() == dsBrowse && !FLink->Edit())
            return false;
        f->SetText(value.toString());
        ds->Post();
    } catch (const Exception& e) {
        ShowError(e.Message());
        // False tells the view that the value was not taken.
        return false;
    }
    return true;
}

bool TDBGrid::CanEditColumn(const TColumn* column) const
{
    const TField* f = column->Field();
    // Both sides must agree: the column must not be read-only and its field must allow changes.
    return !column->ReadOnly() && f && f->CanModify();
}

// An empty hint makes headerData give no tool tip.
QString TDBGrid::TitleHint(int) const { return {}; }

void TDBGrid::BeginDrag()
{
    if (OnStartDrag)
        OnStartDrag(this);
}

void TDBGrid::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    TColumn* column = ColumnOfModelColumn(index.column());
    TDataSet* ds = DataSet();
    if (!column || !DataLinkActive())
        return;
    TGridDrawState state;
    const bool current = index == currentIndex();
    if (option.state & QStyle::State_Selected)
        state |= gdSelected;
    if (current && hasFocus())
        state |= gdFocused;
    TGridCanvas canvas;
    canvas.Painter = painter;
    canvas.Font = option.font;
    // Without the focus a selected cell is drawn as a plain one, unless the option keeps the
    // selection visible.
    const bool highlighted = (state & gdSelected) && (hasFocus() || (FOptions & dgAlwaysShowSelection));
    canvas.BrushColor = highlighted ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base);
    canvas.FontColor = highlighted ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text);
    painter->save();
    // The clip keeps long text and the drawing handler's output inside the cell; the restore at
    // the end lifts it.
    painter->setClipRect(option.rect);
    const int recNo = RecNoOfRow(index.row());
    // These two hold just while the cell is being drawn and are reset below.
    FDrawRow = index.row();
    FDrawCurrent = recNo == ds->RecNo();
    const bool ownRecord = ds->State() == dsInsert && recNo == ds->RecNo();
    // Declared outside the test, so that it lives through the drawing calls, which read the
    // fields.
    std::unique_ptr<TRecordPeek> peek;
    if (!ownRecord)
        peek = std::make_unique<TRecordPeek>(ds, recNo);
    if (ownRecord || peek->Valid()) {
        // The handler draws over the default picture. With default drawing off, the handler has to
        // paint the background as well.
        if (FDefaultDrawing)
            DefaultDrawColumnCell(canvas, option.rect, index.column(), column, state);
        DrawColumnCell(canvas, option.rect, index.column(), column, state);
    }
    FDrawRow = -1;
    FDrawCurrent = false;
    painter->restore();
}

void TDBGrid::DefaultDrawColumnCell(TGridCanvas& canvas, const QRect& rect, int, TColumn* column,
                                    TGridDrawState)
{
    // Filled before the field is looked at, so a cell without one still gets its background.
    canvas.FillRect(rect);
    const TField* f = column->Field();
    if (!f)
        return;
    if (ShowsAsCheckBox(f)) {
        gridintern::PaintCheckBox(canvas.Painter, this, rect, !f->IsNull() && f->AsBoolean(),
                                  !((FOptions & dgEditing) && !FReadOnly && CanEditColumn(column)));
        return;
    }
    const QRect r = rect.adjusted(2, 1, -2, -1);
    canvas.Painter->save();
    canvas.Painter->setFont(canvas.Font);
    canvas.Painter->setPen(canvas.FontColor);
    canvas.Painter->drawText(r, int(column->Alignment() | Qt::AlignVCenter | Qt::TextSingleLine),
                             f->DisplayText());
    canvas.Painter->restore();
}

void TDBGrid::DrawColumnCell(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                             TGridDrawState state)
{
    if (OnDrawColumnCell)
        OnDrawColumnCell(this, canvas, rect, dataCol, column, state);
}

void TDBGrid::KeyDown(QKeyEvent* event)
{
    TDataSet* ds = DataSet();
    if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
        // Ctrl+Delete is used up even when nothing gets deleted, so it does not reach the view.
        // The current record goes, not the selected rows.
        event->accept();
        // The link is tested first, as there may be no data set at all.
        if (!DataLinkActive() || ds->IsEmpty() || FReadOnly)
            return;
        if ((FOptions & dgConfirmDelete)
            && dialogs::MessageBox(Application()->Title(), QStringLiteral("Delete record?"),
                                   {{QStringLiteral("OK"), mrOk}, {QStringLiteral("Cancel"), mrCancel}})
                   != mrOk)
            return;
        try {
            ds->Delete();
        } catch (const Exception& e) {
            ShowError(e.Message());
        }
        return;
    }
    // While an editor is open, Space belongs to its text.
    if (event->key() == Qt::Key_Space && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && state() != EditingState && CheckEditable(currentIndex())) {
        event->accept();
        ToggleCheck(currentIndex());
        return;
    }
    // Escape drops a pending edit or insert; without one the key goes on to the view.
    if (event->key() == Qt::Key_Escape && DataLinkActive()
        && (ds->State() == dsEdit || ds->State() == dsInsert)) {
        event->accept();
        ds->Cancel();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TDBGrid::keyPressEvent(QKeyEvent* event) { KeyDown(event); }

bool TDBGrid::DoMouseWheelDown() { return false; }
bool TDBGrid::DoMouseWheelUp() { return false; }

void TDBGrid::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    // False from either method leaves the scrolling to the view. A purely sideways turn has a dy
    // of 0 and goes there directly.
    const bool handled = dy < 0 ? DoMouseWheelDown() : dy > 0 ? DoMouseWheelUp() : false;
    if (handled)
        event->accept();
    else
        QTableView::wheelEvent(event);
}

void TDBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Before the handler, which thus finds the last column already fitted to the new size.
    FillWidth();
    if (OnResize)
        OnResize(this);
}

void TDBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // The highlight depends on the focus, so selected cells have to be drawn again, here and when
    // the focus leaves.
    viewport()->update();
}

void TDBGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

// The view's inside: its widgets, keeping the rows in step with the data
// set and the settings, the focused record, group and footer texts, the
// column chooser and the incremental search.
#include "platform/grid/internal/cxgridimpl.h"
#include "platform/grid/internal/gridsizing.h"

#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cxgridintern {

bool IsTextField(const TField* f)
{
    switch (f->DataType()) {
    case ftString: case ftWideString: case ftFixedChar: case ftFixedWideChar: case ftMemo:
    case ftWideMemo: case ftFmtMemo: case ftGuid:
        return true;
    default:
        return false;
    }
}

bool IsExactField(const TField* f)
{
    return f->DataType() == ftCurrency || f->DataType() == ftBCD || f->DataType() == ftFMTBcd;
}

bool IsNumericField(const TField* f)
{
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD:
    case ftAutoInc: case ftLargeint: case ftFMTBcd: case ftLongWord: case ftShortint: case ftByte:
    case ftExtended: case ftSingle:
        return true;
    default:
        return false;
    }
}

// Times count as dates too, so a column's DisplayFormat reaches them through FormatDateTime.
bool IsDateField(const TField* f)
{
    return f->DataType() == ftDate || f->DataType() == ftTime || f->DataType() == ftDateTime
        || f->DataType() == ftTimeStamp;
}

// A lookup column shows the list's text for the key (the key itself when
// the list has no row for it).
QString LookupDisplayText(const TcxGridDBColumn* c, const TField* f)
{
    const auto& p = c->Properties;
    TDataSet* list = p.ListSource ? p.ListSource->DataSet() : nullptr;
    // Without a usable key, list or field names the lookup is not tried, and the field's own text
    // stands.
    if (f->IsNull() || !list || !list->Active() || p.KeyFieldNames.isEmpty() || p.ListFieldNames.isEmpty())
        return f->DisplayText();
    try {
        // Only the first of the list fields is shown: of "Name;City" the lookup asks for "Name".
        const QVariant v = list->Lookup(p.KeyFieldNames, f->AsVariant(), p.ListFieldNames.section(u';', 0, 0));
        if (!VarIsNull(v) && v.isValid())
            return VarToStr(v);
    } catch (const Exception&) {
        // a list without the named fields shows the key
    }
    return f->DisplayText();
}

// A lookup column ignores DisplayFormat. A null keeps the field's own text, as a format would turn
// it into a zero value or date.
QString ColumnDisplayText(const TcxGridDBColumn* c, const TField* f)
{
    if (c->Properties.Kind == epkLookupCombo)
        return LookupDisplayText(c, f);
    const QString& fmt = c->Properties.DisplayFormat;
    if (fmt.isEmpty() || f->IsNull())
        return f->DisplayText();
    if (IsDateField(f))
        return FormatDateTime(fmt, f->AsDateTime());
    if (IsNumericField(f))
        return FormatFloat(fmt, f->AsFloat());
    return f->DisplayText();
}

// Writes a type letter and then the value, so equal-looking values of different types stay apart:
// the text 1 gives S1, the integer 1 gives I1. The order of the tests counts: a boolean is caught
// first and gives B1, even where it would pass as an ordinal. 17 digits bring a double back
// exactly.
QString EncodeVariant(const QVariant& v)
{
    if (VarIsNull(v) || !v.isValid())
        return QStringLiteral("N");
    if (VarIsBool(v))
        return QStringLiteral("B") + (v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    if (VarIsDateTime(v))
        return QStringLiteral("D") + QString::number(VarToDateTime(v), 'g', 17);
    if (VarIsOrdinal(v))
        return QStringLiteral("I") + QString::number(VarToInt64(v));
    if (VarIsNumeric(v))
        return QStringLiteral("F") + QString::number(VarToFloat(v), 'g', 17);
    return QStringLiteral("S") + VarToStr(v);
}

QVariant DecodeVariant(const QString& s)
{
    const QString rest = s.mid(1);
    switch (s.isEmpty() ? QChar('N').unicode() : s.at(0).unicode()) {
    case 'B': return rest == QStringLiteral("1");
    case 'D': return rest.toDouble();
    case 'I': return rest.toLongLong();
    case 'F': return rest.toDouble();
    case 'S': return rest;
    default: return Null();
    }
}

// The item's own Format comes first, as a % pattern or else as a number format; then the field's
// format; then the plain value. A text value without a % pattern is returned as it is.
QString FormatSummary(const TcxDataSummaryItem& item, const QVariant& value, const TField* field)
{
    if (item.Kind == skNone)
        return QString();
    // With no value, a pattern still prints the words around its placeholder: "Sum: %s" gives
    // "Sum: ". A number format gives nothing.
    if (VarIsNull(value) || !value.isValid())
        return item.Format.contains(QLatin1Char('%')) ? Format(item.Format, {QString()}) : QString();
    if (item.Format.contains(QLatin1Char('%'))) {
        // %d takes an integer, so the value is rounded, halves away from zero: 2.5 prints as 3.
        if (item.Format.contains(QStringLiteral("%d")))
            return Format(item.Format, {qint64(std::llround(VarToFloat(value)))});
        if (item.Format.contains(QStringLiteral("%s"))) {
            QString t = VarIsStr(value) ? value.toString()
                                        : (item.Kind == skCount ? QString::number(value.toInt())
                                                                : FloatToStr(VarToFloat(value)));
            return Format(item.Format, {t});
        }
        return Format(item.Format, {VarToFloat(value)});
    }
    if (VarIsStr(value))
        return value.toString();
    if (!item.Format.isEmpty())
        return FormatFloat(item.Format, VarToFloat(value));
    // A count is a number of records, not a value of the field, so the field's format must not
    // touch it. Likewise a sum or an average of dates is not printed as a date.
    if (item.Kind != skCount && field) {
        if (const auto* nf = qobject_cast<const TNumericField*>(field); nf && !nf->DisplayFormat().isEmpty())
            return FormatFloat(nf->DisplayFormat(), VarToFloat(value));
        if (IsDateField(field) && item.Kind != skSum && item.Kind != skAverage)
            return DateTimeToStr(VarToFloat(value));
    }
    if (item.Kind == skCount)
        return QString::number(value.toInt());
    return FloatToStr(VarToFloat(value));
}

}  // namespace cxgridintern

using cxgridintern::DecodeVariant;
using cxgridintern::EncodeVariant;
using cxgridintern::FormatSummary;
using cxgridintern::IsDateField;
using cxgridintern::IsExactField;
using cxgridintern::IsNumericField;
using cxgridintern::IsTextField;

// ------------------------------------------------------------------ TImpl

TcxGridDBTableView::TImpl::TImpl(TcxGridDBTableView* view) : QObject(nullptr), V(view), Link(new TLink(this))
{
    // Two numberings meet in this class. A record is a row of Model, counted from 0 in data set
    // order; a row is an entry of RowList, shown through Rows, and may be a record, a group or a
    // footer. RowOfRecord leads from record to row and gives a negative number when the record has
    // no row.
    Model = new TDataSetModel(this);
    Rows = new TRowsModel(this);
    Site = new QWidget(nullptr);
    auto* lay = new QVBoxLayout(Site);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    GroupBox = new TGroupByBox(this, Site);
    GroupBox->setObjectName(QStringLiteral("GroupByBox"));
    FindBar = new QWidget(Site);
    auto* fl = new QHBoxLayout(FindBar);
    fl->setContentsMargins(4, 2, 4, 2);
    FindEdit = new QLineEdit(FindBar);
    FindEdit->setObjectName(QStringLiteral("FindPanelEdit"));
    FindEdit->setClearButtonEnabled(true);
    fl->addWidget(FindEdit);
    FilterRowW = new TFilterRowWidget(this, Site);
    Table = new TBodyView(this, Site);
    Table->setModel(Rows);
    Delegate = new TCellDelegate(this);
    Table->setItemDelegate(Delegate);
    Table->verticalHeader()->hide();
    // The rows share one height; AutoSize takes it from defaultSectionSize to find the rows in
    // view.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    // Scrolling by item makes the vertical scroll bar's value a row number, which Update uses to
    // put the top row back.
    Table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setShowGrid(false);
    Table->setWordWrap(false);
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    Table->horizontalHeader()->setSectionsMovable(true);
    Table->horizontalHeader()->setHighlightSections(false);
    Table->horizontalHeader()->setSectionsClickable(true);
    FooterW = new TFooterWidget(this, Site);
    lay->addWidget(GroupBox);
    lay->addWidget(FindBar);
    lay->addWidget(FilterRowW);
    lay->addWidget(Table, 1);
    lay->addWidget(FooterW);
    // These stay hidden until SyncWidgets shows what the settings ask for.
    FindBar->hide();
    FilterRowW->hide();
    FooterW->hide();

    QHeaderView* h = Table->horizontalHeader();
    // InUpdate tells the user's drag from the resizing done by AutoSize and FillWidth; without it
    // their computed widths would be stored as the user's and fix the columns for good.
    connect(h, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!InUpdate && section >= 0 && section < int(Visible.size())) {
            // The user's width stays.
            Visible[size_t(section)]->FWidth = size;
            Visible[size_t(section)]->FWidthFixed = true;
            FillWidth();
        }
        FilterRowW->Place();
        FooterW->update();
    });
    connect(h, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (InUpdate || from == to)
            return;
        // Put the column back where the model has it and move it among the
        // view's columns instead, so the model's columns stay in display order.
        InUpdate = true;
        // Moving back emits sectionMoved once more; InUpdate makes that nested call return at
        // once.
        Table->horizontalHeader()->moveSection(to, from);
        InUpdate = false;
        TcxGridDBColumn* moved = Visible[size_t(from)];
        TcxGridDBColumn* target = Visible[size_t(to)];
        // The target's place among all columns is needed, not its header position, since hidden
        // and grouped columns count there too. With A, hidden B and C, dropping A on C is header
        // position 1 but index 2.
        const int ti = target->Index();
        moved->SetIndex(ti);
    });
    connect(h, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < 0 || section >= int(Visible.size()))
            return;
        TcxGridDBColumn* c = Visible[size_t(section)];
        if (!c->Options.Sorting)
            return;
        // Clicks go back and forth between ascending and descending, starting with ascending; a
        // click never ends the sorting of its own column.
        const TcxDataSortOrder next = c->SortOrder() == soAscending ? soDescending : soAscending;
        V->BeginUpdate();
        // A plain click makes this the one sorted column outside the groups; with Shift the others
        // keep their order. Grouped columns are left alone, as their order belongs to the groups.
        if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
            for (TcxGridDBColumn* o : V->FColumns)
                if (o != c && o->GroupIndex() < 0)
                    o->SetSortOrder(soNone);
        c->SetSortOrder(next);
        V->EndUpdate();
    });
    // A header dragged onto the group-by box groups by its column.
    HeaderViewport = h->viewport();
    // A header gets its mouse events on its viewport, so the filter has to sit there and not on
    // the header.
    HeaderViewport->installEventFilter(this);
    // Unsized columns are sized when shown; the columns fill the width.
    Table->installEventFilter(this);
    TableViewport = Table->viewport();
    TableViewport->installEventFilter(this);
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QWidget::customContextMenuRequested, this, [this, h](const QPoint& pos) {
        const int section = h->logicalIndexAt(pos);
        if (!V->Grid() || !V->Grid()->PopupMenus() || section < 0 || section >= int(Visible.size()))
            return;
        // exec returns once the menu is closed, so the menu can go at the end of the handler.
        std::unique_ptr<QMenu> menu(V->CreateHeaderPopupMenu(Visible[size_t(section)], h));
        menu->exec(h->viewport()->mapToGlobal(pos));
    });
    // The filter row and the footer are widgets of their own and do not scroll with the table;
    // they have to follow it by hand.
    connect(Table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        FilterRowW->Place();
        FooterW->update();
    });
    // SyncWidgets also writes into this edit; InUpdate keeps that text from coming back as a new
    // search.
    connect(FindEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!InUpdate)
            V->FindPanel().SetSearchText(t);
    });

    // A reset says nothing about where the old records went, so the rows are rebuilt whole instead
    // of being translated.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] {
        InReset = true;
        Reset();
        InReset = false;
    });
    connect(Model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (InUpdate)
            return;
        // Two records inserted at 5 turn record 5 into 7, while 4 stays 4.
        const int count = last - first + 1;
        Update([first, count](int r) { return r >= first ? r + count : r; });
    });
    connect(Model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (InUpdate)
            return;
        // Removing records 3 to 4 turns 5 into 3; 3 and 4 themselves become -1, which marks them
        // as gone.
        const int count = last - first + 1;
        Update([first, last, count](int r) { return r < first ? r : (r <= last ? -1 : r - count); });
    });
    connect(Model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int dest) {
                if (InUpdate)
                    return;
                // Qt's destination counts before the move: the record now stands at to.
                const int to = dest > from ? dest - 1 : dest;
                // Takes the record out and puts it in again. Moving 2 before 5 arrives as dest 5,
                // so to is 4: record 2 becomes 4, 3 becomes 2, 4 becomes 3, and 5 stays.
                Update([from, to](int r) {
                    if (r == from)
                        return to;
                    const int without = r > from ? r - 1 : r;
                    return without >= to ? without + 1 : without;
                });
            });
    connect(Model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
        if (InUpdate)
            return;
        TDataSet* ds = DataSet();
        // A changed value can move or hide its row, or alter a sum, when there is a sort, group,
        // filter, search or summary item. Then repainting the cell is not enough.
        const bool orderMatters = NeedsAll() || V->FDataController.FSummary.FFooter.Count() > 0
            || V->FDataController.FSummary.FGroup.Count() > 0;
        if (orderMatters && ds && ds->State() == dsBrowse) {
            Update();
            return;
        }
        // While the record is still being edited the rebuild is put off, or the row could jump
        // away under the user; PendingEdit notes that it is owed.
        if (orderMatters)
            PendingEdit = true;
        // Records without a row, such as those filtered out or in a closed group, need no repaint.
        for (int r = a.row(); r <= b.row(); ++r) {
            const int row = RowOfRecord(r);
            if (row >= 0)
                Q_EMIT Rows->dataChanged(Rows->index(row, 0), Rows->index(row, int(Visible.size()) - 1));
        }
        // A column left unsized on an empty first row is sized on its texts.
        if (std::any_of(Visible.begin(), Visible.end(),
                        [](const TcxGridDBColumn* c) { return !c->FWidthFixed && !c->FAutoSized; })) {
            AutoSize();
            FillWidth();
        }
    });
}

TcxGridDBTableView::TImpl::~TImpl()
{
    // The link is cut first, so the data source has no way to notify this object while it is taken
    // apart.
    Link->SetDataSource(nullptr);
    delete Chooser;
    // Once placed into a parent widget, Site belongs to that parent; here it is deleted only while
    // it has none.
    if (Site && !Site->parent())
        delete Site;
}

// True when the values of the records decide which of them are shown, or in what order. A filter
// counts only when it is active and has conditions.
bool TcxGridDBTableView::TImpl::NeedsAll() const
{
    if (!V->FFindPanel.FText.isEmpty())
        return true;
    if (V->FDataController.FFilter.Active() && V->FDataController.FFilter.Count() > 0)
        return true;
    for (const TcxGridDBColumn* c : V->FColumns)
        if (c->GroupIndex() >= 0 || c->SortOrder() != soNone)
            return true;
    return false;
}

// Reads the field as it stands in the given record, without regard to the data set's current one.
// Without a field the result is an invalid QVariant, which FormatSummary and EncodeVariant treat
// like a null.
QVariant TcxGridDBTableView::TImpl::Value(int record, const TField* f) const
{
    QVariant v;
    if (f)
        Peek(record, [&] { v = f->AsVariant(); });
    return v;
}

// The field's own text, as IncSearch compares it. What the cell shows is CellText, which adds the
// column's lookup and format.
QString TcxGridDBTableView::TImpl::Text(int record, const TField* f) const
{
    QString t;
    if (f)
        Peek(record, [&] { t = f->DisplayText(); });
    return t;
}

QString TcxGridDBTableView::TImpl::CellText(int record, const TcxGridDBColumn* c) const
{
    QString t;
    if (const TField* f = c->Field())
        Peek(record, [&] { t = cxgridintern::ColumnDisplayText(c, f); });
    return t;
}

TField* TcxGridDBTableView::TImpl::FieldOf(const QString& name) const
{
    TDataSet* ds = DataSet();
    return ds && !name.isEmpty() ? ds->FindField(name) : nullptr;
}

// Link and Model must follow the same source. The closing Reset builds the rows from it, or is
// only noted while updates are locked.
void TcxGridDBTableView::TImpl::SetSource(TDataSource* source)
{
    Source = source;
    Link->SetDataSource(source);
    Model->SetDataSource(source);
    Reset();
}

// A position in Visible is at once the header section and the column number in Rows. So it may
// change only between BeginReset and EndReset or between BeginLayout and EndLayout, together with
// RowList.
void TcxGridDBTableView::TImpl::ComputeVisible()
{
    Visible.clear();
    // Grouped columns leave the header while grouped (they show in the group rows).
    for (TcxGridDBColumn* c : V->FColumns)
        if (c->Visible() && c->GroupIndex() < 0)
            Visible.push_back(c);
}

// Rebuilds everything and lets the table forget its current cell and selection; Update is the way
// that keeps them. While updates are locked it only leaves a note that a reset is due.
void TcxGridDBTableView::TImpl::Reset()
{
    if (UpdateCount > 0) {
        Dirty = NeedReset = true;
        return;
    }
    // From here until the model is whole again, header and model signals must not reach the
    // handlers, which would read a half-built Visible or RowList.
    InUpdate = true;
    Rows->BeginReset();
    ComputeVisible();
    Compute();
    Flatten(RowList, false);
    Rows->EndReset();
    InUpdate = false;
    // The header has its new sections only after EndReset, so widths are set after it, and the
    // data set's record is focused last. Passing false leaves closed groups closed.
    SyncWidgets();
    CursorMoved(false);
}

// Rebuilds the rows but keeps the current cell, the selection and the scroll position. It notes
// what each held row stands for, computes anew, and looks the same things up in the new list.
// translate turns old record numbers into new ones, because Model has already changed when this
// runs.
void TcxGridDBTableView::TImpl::Update(const std::function<int(int)>& translate)
{
    if (UpdateCount > 0) {
        Dirty = true;
        // A translation cannot be kept for later, as more changes may follow it, so a locked
        // update that has one asks for a full reset.
        NeedReset = NeedReset || bool(translate);
        return;
    }
    InUpdate = true;
    // Identities of the rows that views hold on to, and of the top row.
    struct TIdentity {
        TRowKind Kind;
        int Record;
        QString Path;
        TcxGridDBColumn* Column;
    };
    // A data row is known by its record number, a group row or group footer by its path, since the
    // index of a group may change with each Compute. This has to run before Compute, while RowList
    // and Groups still hold the old state.
    auto identity = [&](int row, int column) {
        TIdentity id{rkData, -1, QString(), nullptr};
        if (row >= 0 && row < int(RowList.size())) {
            const TRow& r = RowList[size_t(row)];
            id.Kind = r.Kind;
            if (r.Kind == rkData)
                id.Record = translate ? translate(r.Ref) : r.Ref;
            else
                id.Path = Groups[size_t(r.Ref)].Path;
        }
        if (column >= 0 && column < int(Visible.size()))
            id.Column = Visible[size_t(column)];
        return id;
    };
    Rows->BeginLayout();
    const QModelIndexList from = Rows->Persistent();
    std::vector<TIdentity> ids;
    ids.reserve(size_t(from.size()));
    for (const QModelIndex& i : from)
        ids.push_back(identity(i.row(), i.column()));
    // The row at the upper edge of the viewport, or -1 when there is none; then no scroll position
    // is restored.
    const int oldTop = Table->rowAt(0);
    const TIdentity top = identity(oldTop, -1);

    ComputeVisible();
    Compute();
    Flatten(RowList, false);

    // The kind goes before the path because a group's own row and its footer row have the same
    // path and would otherwise overwrite each other.
    QHash<QString, int> groupRows;
    for (size_t i = 0; i < RowList.size(); ++i)
        if (RowList[i].Kind != rkData)
            groupRows.insert(QString::number(int(RowList[i].Kind)) + Groups[size_t(RowList[i].Ref)].Path, int(i));
    auto rowOf = [&](const TIdentity& id) {
        if (id.Kind == rkData)
            return RowOfRecord(id.Record);
        return groupRows.value(QString::number(int(id.Kind)) + id.Path, -1);
    };
    QModelIndexList to;
    to.reserve(from.size());
    for (const TIdentity& id : ids) {
        const int row = rowOf(id);
        const auto col = std::find(Visible.begin(), Visible.end(), id.Column);
        // A row that is gone, or a column that is now hidden or grouped, gets an invalid index, so
        // the table drops it from its selection.
        if (row < 0 || col == Visible.end())
            to.push_back(QModelIndex());
        else
            to.push_back(Rows->index(row, int(col - Visible.begin())));
    }
    Rows->EndLayout(from, to);
    InUpdate = false;
    SyncWidgets();
    if (oldTop >= 0) {
        const int newTop = rowOf(top);
        // If the old top row is gone, the same row number is used, but at most the last row. With
        // an empty list that is -1, which the scroll bar raises to its minimum.
        Table->verticalScrollBar()->setValue(newTop >= 0 ? newTop : std::min(oldTop, int(RowList.size()) - 1));
    }
    // The focused record was removed or none was focused: focus the data
    // set's current record (a group row the user focused stays).
    const QModelIndex cur = Table->currentIndex();
    if (!cur.isValid() || RowList[size_t(cur.row())].Kind == rkData) {
        // Setting the current cell can make the table scroll by itself, so the position is noted
        // before CursorMoved and put back after it.
        const int keep = Table->verticalScrollBar()->value();
        CursorMoved(false);
        if (oldTop >= 0) {
            // Keep the scroll position unless the focused row would be out of sight.
            Table->verticalScrollBar()->setValue(keep);
            const QModelIndex now = Table->currentIndex();
            if (now.isValid() && !Table->viewport()->rect().intersects(Table->visualRect(now)))
                Table->scrollTo(now);
        }
    }
}

// For changes that leave the record numbers alone, such as settings. No translation is needed, so
// while locked it asks for no full reset.
void TcxGridDBTableView::TImpl::Changed()
{
    if (UpdateCount > 0) {
        Dirty = true;
        return;
    }
    Update();
}

// Opens each closed group around the record, at whatever level, and then rebuilds once. Nothing
// happens when the record already has a row or when there are no groups.
void TcxGridDBTableView::TImpl::EnsureRecordVisible(int record)
{
    if (RowOfRecord(record) >= 0 || Groups.empty())
        return;
    const auto it = std::find(Order.begin(), Order.end(), record);
    // A record missing from Order is not among the ones to show, so opening groups would not help.
    if (it == Order.end())
        return;
    const int pos = int(it - Order.begin());
    bool changed = false;
    for (size_t g = 0; g < Groups.size(); ++g) {
        const TGroup& grp = Groups[g];
        // A group covers the positions First up to but not including Last in Order. For position
        // 7, an outer group 5 to 10 and an inner one 7 to 9 both match, and whichever of them is
        // closed gets opened.
        if (pos >= grp.First && pos < grp.Last && !GroupExpanded(grp)) {
            // Toggled holds the groups whose state has been flipped, not the open ones. So opening
            // may mean adding the path or removing it.
            Toggled.contains(grp.Path) ? void(Toggled.remove(grp.Path)) : void(Toggled.insert(grp.Path));
            changed = true;
        }
    }
    if (changed)
        Update();
}

// Moves the current cell to the row and keeps its column. With select false only the focus moves
// and the selection stays as it is.
void TcxGridDBTableView::TImpl::FocusRow(int row, bool select)
{
    if (row < 0 || row >= int(RowList.size()))
        return;
    const QModelIndex cur = Table->currentIndex();
    const int col = cur.isValid() ? cur.column() : 0;
    // The column may no longer exist: column 5 with four columns left becomes 3. With no columns
    // at all the inner bound is -1 and the outer one makes it 0.
    const QModelIndex idx = Rows->index(row, std::max(0, std::min(col, int(Visible.size()) - 1)));
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::NoUpdate;
    if (select)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    Table->selectionModel()->setCurrentIndex(idx, flags);
}

// Focuses the row of the data set's current record. With expand, closed groups around it are
// opened first; otherwise a record hidden in one leaves the focus where it is.
void TcxGridDBTableView::TImpl::CursorMoved(bool expand)
{
    TDataSet* ds = DataSet();
    if (Syncing || !ds || !ds->Active() || ds->IsEmpty())
        return;
    // RecNo counts from 1, records from 0: RecNo 3 is record 2.
    const int record = ds->RecNo() - 1;
    // If the record is already focused nothing is touched, so the selection stays.
    const QModelIndex cur = Table->currentIndex();
    if (cur.isValid() && cur.row() < int(RowList.size()) && RowList[size_t(cur.row())].Kind == rkData
        && RowList[size_t(cur.row())].Ref == record)
        return;
    if (expand)
        EnsureRecordVisible(record);
    const int row = RowOfRecord(record);
    if (row < 0)
        return;
    // FocusRow changes the current row, and CurrentRowChanged would answer by moving the data set;
    // Syncing breaks that circle.
    Syncing = true;
    // With multiple selection, rows already selected stay selected when the cursor moves; the row
    // is selected only if none was.
    FocusRow(row, !V->OptionsSelection.MultiSelect || Table->selectionModel()->selectedRows().isEmpty());
    Syncing = false;
}

// The other direction of CursorMoved: takes the data set to the record of the newly focused row
// and then reports the change.
void TcxGridDBTableView::TImpl::CurrentRowChanged(int prev, int cur)
{
    if (InUpdate)
        return;
    // Group rows, footers and rows out of range give -1, so moving between two group rows counts
    // as no change of record.
    auto recordOf = [&](int row) {
        return row >= 0 && row < int(RowList.size()) && RowList[size_t(row)].Kind == rkData
            ? RowList[size_t(row)].Ref : -1;
    };
    const int pr = recordOf(prev), cr = recordOf(cur);
    if (pr == cr)
        return;
    TDataSet* ds = DataSet();
    // Syncing here means that the move came from the data set, which then must not be moved again;
    // the event below is still raised.
    if (!Syncing && cr >= 0 && ds && ds->Active() && ds->RecNo() - 1 != cr) {
        Syncing = true;
        try {
            if (ds->State() != dsInsert || ds->RecNo() - 1 != cr)
                ds->SetRecNo(cr + 1);
        } catch (const std::exception& e) {
            ShowError(e);
        }
        Syncing = false;
    }
    if (V->OnFocusedRecordChanged)
        V->OnFocusedRecordChanged(V, pr, cr);
}

// Brings the widgets in line with the settings and with Visible. InUpdate is a plain flag, not a
// counter, and is false on return, whatever it was before the call.
void TcxGridDBTableView::TImpl::SyncWidgets()
{
    InUpdate = true;
    QHeaderView* h = Table->horizontalHeader();
    h->setVisible(V->FOptionsView.FHeader);
    for (size_t i = 0; i < Visible.size(); ++i) {
        h->resizeSection(int(i), Visible[i]->Width());
    }
    GroupBox->setVisible(V->FOptionsView.FGroupByBox);
    GroupBox->update();
    FooterW->setVisible(V->FOptionsView.FFooter);
    FooterW->update();
    FindBar->setVisible(V->FFindPanel.Visible());
    // Text that is already the same is not set again, as that would throw the caret to the end
    // while the user types.
    if (FindEdit->text() != V->FFindPanel.FText)
        FindEdit->setText(V->FFindPanel.FText);
    FilterRowW->setVisible(V->FFilterRow.FVisible);
    FilterRowW->Rebuild();
    Table->setSelectionMode(V->OptionsSelection.MultiSelect ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
    if (Chooser)
        FillChooser();
    // AutoSize and FillWidth raise and drop the flag themselves. AutoSize goes first, since
    // FillWidth starts from the widths it stores.
    InUpdate = false;
    AutoSize();
    FillWidth();
    Table->viewport()->update();
}

// A hidden header needs no room, so the width then depends on the cells alone.
int TcxGridDBTableView::TImpl::HeaderNeed(const TcxGridDBColumn* c) const
{
    return V->FOptionsView.FHeader ? gridintern::HeaderNeed(Table->horizontalHeader(), c->Caption()) : 0;
}

// Measures only the rows from first up to first + count, cut to the rows there are, so the cost
// does not grow with the data set. Group and footer rows do not count.
int TcxGridDBTableView::TImpl::ContentNeed(TcxGridDBColumn* c, int first, int count) const
{
    if (c->ShowsCheckBox())
        return gridintern::CheckCellWidth();
    TField* f = c->Field();
    if (!f)
        return 0;
    int w = 0;
    const int end = std::min(int(RowList.size()), first + count);
    for (int row = std::max(0, first); row < end; ++row) {
        const TRow& r = RowList[size_t(row)];
        if (r.Kind != rkData)
            continue;
        // The styles may change the font for a single record, and a bold text is wider, so each
        // cell is measured in the font it is given.
        TcxCanvas canvas;
        canvas.Font = Table->font();
        ApplyContentStyles(canvas, TcxCustomGridRecord(V, row), c);
        QString text = CellText(r.Ref, c);
        // Memo text is measured as one line: a CR LF between two words becomes a single blank.
        if (c->Properties.Kind == epkMemo)
            text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        w = std::max(w, QFontMetrics(canvas.Font).horizontalAdvance(text) + gridintern::CellPadding);
    }
    return w;
}

// Gives the columns the user has not sized a width from their caption and the rows in view. It
// stores that in FWidth, while FillWidth only stretches the sections.
void TcxGridDBTableView::TImpl::AutoSize()
{
    // A hidden table has no proper size to measure with; eventFilter calls this again when the
    // table is shown.
    if (!Table->isVisible() || UpdateCount > 0)
        return;
    TDataSet* ds = DataSet();
    const bool hasRows = gridintern::RowsToMeasure(ds, RecordTotal());
    int first = 0, count = 0;
    gridintern::RowsInView(Table, Table->verticalHeader()->defaultSectionSize(), first, count);
    QHeaderView* h = Table->horizontalHeader();
    bool changed = false;
    InUpdate = true;
    for (size_t i = 0; i < Visible.size(); ++i) {
        TcxGridDBColumn* c = Visible[i];
        if (c->FWidthFixed)
            continue;
        const int need = std::max(
            gridintern::AutoWidth(HeaderNeed(c), ContentNeed(c, first, count), TcxGridDBColumn::AutoWidthCap),
            h->minimumSectionSize());
        // Sized once already: after a refill it grows to the rows shown, never shrinks.
        if (c->FAutoSized && (!hasRows || need <= c->FWidth))
            continue;
        c->FWidth = need;
        // A width found without rows is provisional: FAutoSized stays false, so the next call may
        // set any width, even a smaller one.
        c->FAutoSized = c->FAutoSized || hasRows;
        h->resizeSection(int(i), c->FWidth);
        changed = true;
    }
    InUpdate = false;
    if (changed) {
        FilterRowW->Place();
        FooterW->update();
    }
}

// Changes the section sizes and leaves FWidth alone. So it can run at each resize and start from
// the same widths, without rounding adding up.
void TcxGridDBTableView::TImpl::FillWidth()
{
    const int n = int(Visible.size());
    if (n == 0)
        return;
    QHeaderView* h = Table->horizontalHeader();
    const int avail = Table->viewport()->width();
    InUpdate = true;
    if (V->FOptionsView.FColumnAutoWidth) {
        // Shares by width; none narrower than its caption, the last takes the rest.
        qint64 total = 0;
        // Counting each width as at least 1 keeps total above zero for the division below.
        for (const TcxGridDBColumn* c : Visible)
            total += std::max(1, c->FWidth);
        int used = 0;
        for (int i = 0; i < n; ++i) {
            const TcxGridDBColumn* c = Visible[size_t(i)];
            // Widths 100, 100 and 200 in 600 pixels give 150, 150 and the remaining 300. The
            // product is taken in 64 bits so that it cannot overflow.
            const int share = i == n - 1 ? avail - used : int(qint64(std::max(1, c->FWidth)) * avail / total);
            // Wide captions can use up more than avail; the last share may then even be negative,
            // and the lower bounds still give that column a usable width.
            const int w = std::max({share, HeaderNeed(c), h->minimumSectionSize()});
            h->resizeSection(i, w);
            used += w;
        }
    } else {
        gridintern::FillLastSection(h, avail, n - 1, Visible.back()->FWidth);
    }
    InUpdate = false;
    FilterRowW->Place();
    FooterW->update();
}

// Applies the view's style, the column's and the handler's in this order, each property by itself,
// so a later style wins only where it sets something. A yellow view and a column with just a red
// text colour give red on yellow.
void TcxGridDBTableView::TImpl::ApplyContentStyles(TcxCanvas& canvas, const TcxCustomGridRecord& record,
                                                   TcxGridDBColumn* c) const
{
    auto apply = [&](const TcxStyle* s) {
        if (!s)
            return;
        if (s->Color.isValid())
            canvas.Brush = s->Color;
        if (s->TextColor.isValid())
            canvas.FontColor = s->TextColor;
        if (s->HasFont)
            canvas.Font = s->Font;
    };
    apply(V->Styles.Content);
    apply(c->ContentStyle);
    if (V->OnGetContentStyle) {
        // The handler may set s to a style; if it leaves it null, the cell keeps what the view and
        // the column gave.
        TcxStyle* s = nullptr;
        V->OnGetContentStyle(V, record, c, s);
        apply(s);
    }
}

// True only for a check box cell in a data row that the model lets the user edit. The bounds are
// tested before RowList and Visible are read.
bool TcxGridDBTableView::TImpl::CheckEditable(const QModelIndex& index) const
{
    return index.isValid() && index.row() < int(RowList.size()) && index.column() < int(Visible.size())
        && RowList[size_t(index.row())].Kind == rkData && Visible[size_t(index.column())]->ShowsCheckBox()
        && (Rows->flags(index) & Qt::ItemIsEditable);
}

bool TcxGridDBTableView::TImpl::ToggleCheck(const QModelIndex& index)
{
    if (!CheckEditable(index))
        return false;
    TcxGridDBColumn* c = Visible[size_t(index.column())];
    const QVariant v = Value(RowList[size_t(index.row())].Ref, c->Field());
    // A null counts as unchecked, so the first toggle makes it true. The value goes through Rows,
    // like any other edit of the cell.
    Rows->setData(index, !(!VarIsNull(v) && VarToBool(v)), Qt::EditRole);
    return true;
}

// Builds the caption, the group's value and its summaries: a City column, the value Wien and a
// count of 12 with the format "%d pcs" give "City : Wien (12 pcs)". Without summaries there are no
// brackets.
QString TcxGridDBTableView::TImpl::GroupRowText(const TGroup& g) const
{
    QString text;
    if (g.Level < V->GroupedColumnCount())
        text = V->GroupedColumns(g.Level)->Caption() + QStringLiteral(" : ") + g.Text;
    const TcxDataSummaryItems& items = V->FDataController.FSummary.FGroup;
    QStringList parts;
    // Sums runs parallel to the summary items by index; an item without a sum yet is left out.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i).Position == spGroup && size_t(i) < g.Sums.size())
            parts << FormatSummary(items.Items(i), g.Sums[size_t(i)], FieldOf(items.Items(i).FieldName));
    if (!parts.isEmpty())
        text += QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

namespace {
// A column name in the item decides alone; the field name is compared only when there is none. So
// of two columns on the same field, just the named one shows the summary.
bool ItemUnderColumn(const TcxDataSummaryItem& item, const TcxGridDBColumn* c)
{
    if (!item.ColumnName.isEmpty())
        return item.ColumnName.compare(c->Name(), Qt::CaseInsensitive) == 0;
    return item.FieldName.compare(c->DataBinding.FieldName, Qt::CaseInsensitive) == 0;
}
}   // namespace

// Items placed at the footer appear under their column, several of them joined by a blank; those
// placed at the group are in GroupRowText.
QString TcxGridDBTableView::TImpl::GroupFooterText(const TGroup& g, const TcxGridDBColumn* c) const
{
    const TcxDataSummaryItems& items = V->FDataController.FSummary.FGroup;
    QStringList parts;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i).Position == spFooter && size_t(i) < g.Sums.size() && ItemUnderColumn(items.Items(i), c))
            parts << FormatSummary(items.Items(i), g.Sums[size_t(i)], FieldOf(items.Items(i).FieldName));
    return parts.join(QLatin1Char(' '));
}

QString TcxGridDBTableView::TImpl::FooterText(const TcxGridDBColumn* c) const
{
    const TcxDataSummaryItems& items = V->FDataController.FSummary.FFooter;
    QStringList parts;
    for (int i = 0; i < items.Count(); ++i)
        if (ItemUnderColumn(items.Items(i), c))
            parts << V->FDataController.FSummary.FooterSummaryTexts(i);
    return parts.join(QLatin1Char(' '));
}

// The state is kept by path, so it outlives the rebuilding of Groups. path refers into Groups and
// must not be used after Update.
void TcxGridDBTableView::TImpl::Toggle(int groupIndex)
{
    const QString& path = Groups[size_t(groupIndex)].Path;
    Toggled.contains(path) ? void(Toggled.remove(path)) : void(Toggled.insert(path));
    Update();
}

void TcxGridDBTableView::TImpl::ShowError(const std::exception& e)
{
    // Exception carries its message as a QString; the text of other exceptions is 8-bit and is
    // read in the local encoding.
    const auto* ex = dynamic_cast<const Exception*>(&e);
    dialogs::MessageBox(QString(), ex ? ex->Message() : QString::fromLocal8Bit(e.what()), {TMessageButton{QStringLiteral("OK"), mrOk}});
}

void TcxGridDBTableView::TImpl::FillChooser()
{
    if (!ChooserList)
        return;
    // Filling the list changes its items, and each itemChanged would call SetVisible on a column.
    // The former blocking state is put back at the end.
    const bool was = ChooserList->blockSignals(true);
    ChooserList->clear();
    for (TcxGridDBColumn* c : V->FColumns) {
        if (!c->VisibleForCustomization())
            continue;
        auto* item = new QListWidgetItem(c->Caption(), ChooserList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(c->Visible() ? Qt::Checked : Qt::Unchecked);
        // The item keeps the column's name rather than a pointer, so it is looked up afresh when
        // the box is clicked.
        item->setData(Qt::UserRole, c->Name());
    }
    ChooserList->blockSignals(was);
}

void TcxGridDBTableView::TImpl::ShowChooser(bool on)
{
    if (!on) {
        if (Chooser)
            Chooser->hide();
        return;
    }
    // The dialog is made on first use and then only hidden and shown; its list is filled again
    // each time it is shown.
    if (!Chooser) {
        Chooser = new QDialog(Site, Qt::Tool);
        Chooser->setObjectName(QStringLiteral("ColumnsCustomization"));
        Chooser->setWindowTitle(QStringLiteral("További oszlopok"));
        auto* lay = new QVBoxLayout(Chooser);
        ChooserList = new QListWidget(Chooser);
        lay->addWidget(ChooserList);
        connect(ChooserList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            if (TcxGridDBColumn* c = V->FindItemByName(item->data(Qt::UserRole).toString()))
                c->SetVisible(item->checkState() == Qt::Checked);
        });
    }
    FillChooser();
    Chooser->show();
}

// Finds the next record whose text in the search column starts with the text typed so far. The
// column is IncSearchItem or, without one, the focused column.
void TcxGridDBTableView::TImpl::IncSearch(const QString& text)
{
    IncText = text;
    if (text.isEmpty())
        return;
    TcxGridDBColumn* c = V->OptionsBehavior.IncSearchItem;
    if (!c)
        c = V->FController.FocusedColumn();
    TField* f = c ? c->Field() : nullptr;
    if (!f)
        return;
    // The search begins at the current row itself, so typing on stays there as long as it still
    // matches. With no current row the index is -1 and the search begins at 0.
    const int start = std::max(0, Table->currentIndex().row());
    const int n = int(RowList.size());
    for (int k = 0; k < n; ++k) {
        // Goes round the end: with 5 rows and start 3 the order is 3, 4, 0, 1, 2. An empty list
        // never gets here, so there is no division by zero.
        const int row = (start + k) % n;
        if (RowList[size_t(row)].Kind != rkData)
            continue;
        if (Text(RowList[size_t(row)].Ref, f).startsWith(text, Qt::CaseInsensitive)) {
            FocusRow(row, true);
            Table->scrollTo(Rows->index(row, 0));
            return;
        }
    }
    IncText.chop(1);   // no match: the last character is not taken
}

bool TcxGridDBTableView::TImpl::eventFilter(QObject* watched, QEvent* e)
{
    // Children of a view being destroyed still send events: compare with the
    // kept pointers before touching the view.
    if (watched == Table && e->type() == QEvent::Show) {
        // While the table was hidden AutoSize returned at once, so the first real sizing happens
        // here.
        AutoSize();
        FillWidth();
    } else if (watched == TableViewport && e->type() == QEvent::Resize) {
        FillWidth();
    }
    if (watched != HeaderViewport
        || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, e);
    QHeaderView* h = Table->horizontalHeader();
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // Remembers the pressed section for the release; another button or a press beside the
        // sections gives -1, which means no drag.
        DragSection = me->button() == Qt::LeftButton ? h->logicalIndexAt(me->position().toPoint()) : -1;
    } else if (e->type() == QEvent::MouseButtonRelease && DragSection >= 0 && !InDragRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        // The section is taken and cleared first, so a finished drag leaves nothing behind for the
        // next release.
        const int section = DragSection;
        DragSection = -1;
        // The header holds the mouse since the press, so the release arrives in its coordinates
        // even over the group-by box; the way between the two widgets leads through global ones.
        const QPoint inBox = GroupBox->mapFromGlobal(h->viewport()->mapToGlobal(me->position().toPoint()));
        if (me->button() == Qt::LeftButton && GroupBox->isVisible() && GroupBox->rect().contains(inBox)
            && section < int(Visible.size())) {
            // The header ends its press off every section (no click, no sort) ...
            QMouseEvent off(QEvent::MouseButtonRelease, QPointF(-1, -1), me->globalPosition(), Qt::LeftButton,
                             Qt::NoButton, me->modifiers());
            InDragRelease = true;
            // This event passes through the same filter again; InDragRelease lets it go on to the
            // header instead of being taken for another drop.
            QApplication::sendEvent(h->viewport(), &off);
            InDragRelease = false;
            // ... and the column joins the groups.
            TcxGridDBColumn* c = Visible[size_t(section)];
            // The group count as index makes the column the innermost level: with two grouped
            // columns it becomes index 2.
            if (c->Options.Grouping && c->GroupIndex() < 0)
                c->SetGroupIndex(V->GroupedColumnCount());
            // The real release ends here, because the header has already received the substitute.
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

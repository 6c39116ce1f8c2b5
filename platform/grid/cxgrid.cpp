/*
 * Implements the public classes of a data grid: records, columns, summaries, filter, options and
 * controllers are thin handles that read and change one TImpl shared through the view's d. A
 * setter stores its property and then calls Changed, Update or SyncWidgets on that object. Row
 * indexes address RowList, the displayed data, group and group footer rows; record indexes address
 * the data set, and RowOfRecord leads from a record to its row. Changes between BeginUpdate and
 * EndUpdate are applied together when the outermost pair closes. TcxGrid owns the views and shows
 * one at a time behind tabs.
 */
#include "platform/grid/cxgrid.h"

#include "platform/core/variants.h"
#include "platform/grid/internal/cxgridimpl.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

using cxgridintern::FormatSummary;
using cxgridintern::IsNumericField;
using cxgridintern::IsTextField;

// ------------------------------------------------------------------ record

bool TcxCustomGridRecord::IsValid() const
{
    // A record object is just a view and a row index, not a snapshot. After the row list is
    // rebuilt the same index may name another row or none, so the accessors below test it at each
    // call.
    return FView && FIndex >= 0 && FIndex < int(FView->d->RowList.size());
}

int TcxCustomGridRecord::RecordIndex() const
{
    // What Ref means depends on Kind: a record index for a data row, a position in Groups for a
    // group or group footer row. Returning Ref without testing the kind would pass a group number
    // off as a record.
    return IsValid() && FView->d->RowList[size_t(FIndex)].Kind == TcxGridDBTableView::TImpl::rkData
        ? FView->d->RowList[size_t(FIndex)].Ref : -1;
}

bool TcxCustomGridRecord::IsData() const { return RecordIndex() >= 0; }

bool TcxCustomGridRecord::IsGroup() const
{
    return IsValid() && FView->d->RowList[size_t(FIndex)].Kind == TcxGridDBTableView::TImpl::rkGroup;
}

bool TcxCustomGridRecord::IsGroupFooter() const
{
    return IsValid() && FView->d->RowList[size_t(FIndex)].Kind == TcxGridDBTableView::TImpl::rkGroupFooter;
}

int TcxCustomGridRecord::Level() const { return IsValid() ? FView->d->RowList[size_t(FIndex)].Level : 0; }

bool TcxCustomGridRecord::Expanded() const
{
    if (!IsGroup())
        return false;
    // Ref is used as an index into Groups here, which holds because IsGroup has just confirmed the
    // kind.
    return FView->d->GroupExpanded(FView->d->Groups[size_t(FView->d->RowList[size_t(FIndex)].Ref)]);
}

void TcxCustomGridRecord::Expand(bool recursive)
{
    if (!IsGroup())
        return;
    auto* I = FView->d.get();
    std::function<void(int)> set = [&](int g) {
        const auto& grp = I->Groups[size_t(g)];
        // Toggled holds the paths of groups that differ from the view's default state, so flipping
        // a group means adding its path or removing it. With groups collapsed by default, opening
        // one inserts its path; with groups expanded by default, a collapsed one is in the set and
        // opening it removes the path. Groups already open are left alone, as a flip would close
        // them.
        if (!I->GroupExpanded(grp))
            I->Toggled.contains(grp.Path) ? void(I->Toggled.remove(grp.Path)) : void(I->Toggled.insert(grp.Path));
        // Children are visited even when this group was already open, so a recursive call also
        // opens collapsed groups further down.
        if (recursive)
            for (int c : grp.Children)
                set(c);
    };
    set(I->RowList[size_t(FIndex)].Ref);
    // Rebuilding waits until the whole walk is done, because the walk holds references into Groups
    // and reads its start from RowList.
    I->Update();
}

void TcxCustomGridRecord::Collapse(bool recursive)
{
    if (!IsGroup())
        return;
    auto* I = FView->d.get();
    std::function<void(int)> set = [&](int g) {
        const auto& grp = I->Groups[size_t(g)];
        // The mirror image of Expand: only a group that is open now has its path flipped.
        if (I->GroupExpanded(grp))
            I->Toggled.contains(grp.Path) ? void(I->Toggled.remove(grp.Path)) : void(I->Toggled.insert(grp.Path));
        if (recursive)
            for (int c : grp.Children)
                set(c);
    };
    set(I->RowList[size_t(FIndex)].Ref);
    I->Update();
}

bool TcxCustomGridRecord::Focused() const
{
    // The focused row is the table's current index; there is no separate focus field that could
    // get out of step with it.
    return IsValid() && FView->d->Table->currentIndex().row() == FIndex;
}

bool TcxCustomGridRecord::Selected() const
{
    return IsValid() && FView->d->Table->selectionModel()->isRowSelected(FIndex, QModelIndex());
}

// A group row answers for the column it groups by: the group's value.
static const TcxGridDBTableView::TImpl::TGroup* GroupRowOf(const TcxGridDBTableView* view, int rowIndex,
                                                            int columnIndex, int& firstRecord)
{
    auto* I = view->Impl();
    const auto& g = I->Groups[size_t(I->RowList[size_t(rowIndex)].Ref)];
    // A group row answers only for the column of its own level. Grouped by A and then B, a row of
    // level 1 answers for B and gives nullptr for A. The level is checked first because
    // GroupedColumns throws on an index past the last grouped column.
    if (g.Level >= view->GroupedColumnCount() || view->GroupedColumns(g.Level) != view->Columns(columnIndex))
        return nullptr;
    // First and Last bound a half-open range of positions in Order, so equal values mean a group
    // without records and give -1. On the nullptr return above firstRecord is not written, which
    // is why callers set it to -1 beforehand.
    firstRecord = g.First < g.Last ? I->Order[size_t(g.First)] : -1;
    return &g;
}

QVariant TcxCustomGridRecord::Values(int columnIndex) const
{
    if (!IsValid() || columnIndex < 0 || columnIndex >= FView->ColumnCount())
        return QVariant();
    if (IsGroup()) {
        int first = -1;
        // The group's value is read from its first record, so a group without records has none.
        if (!GroupRowOf(FView, FIndex, columnIndex, first) || first < 0)
            return QVariant();
        return FView->d->Value(first, FView->Columns(columnIndex)->Field());
    }
    // Group footer rows pass IsValid but carry no record, so they end here with an empty value.
    if (!IsData())
        return QVariant();
    return FView->d->Value(RecordIndex(), FView->Columns(columnIndex)->Field());
}

QString TcxCustomGridRecord::DisplayTexts(int columnIndex) const
{
    if (!IsValid() || columnIndex < 0 || columnIndex >= FView->ColumnCount())
        return QString();
    if (IsGroup()) {
        int first = -1;
        const auto* g = GroupRowOf(FView, FIndex, columnIndex, first);
        // The text is stored with the group, so unlike Values this needs no first record.
        return g ? g->Text : QString();
    }
    if (!IsData())
        return QString();
    return FView->d->CellText(RecordIndex(), FView->Columns(columnIndex));
}

// ------------------------------------------------------------------ column

TcxGridDBColumn::TcxGridDBColumn(TcxGridDBTableView* view) : QObject(view), FView(view) {}

void TcxGridDBColumn::SetFieldName(const QString& name)
{
    DataBinding.FieldName = name;
    // Another field can change the contents, sorting and grouping alike, so the view is told of a
    // general change and not just of a repaint.
    FView->d->Changed();
}

// The field is looked up by name at each call and not kept, so a column does not hold on to a
// field of an earlier data set. The result may be nullptr, and callers test for it.
TField* TcxGridDBColumn::Field() const { return FView->d->FieldOf(DataBinding.FieldName); }

QString TcxGridDBColumn::Caption() const
{
    if (!FCaption.isEmpty())
        return FCaption;
    // Without a caption of its own the column shows the field's label, and the bare field name
    // while the data set has no such field.
    if (const TField* f = Field())
        return f->DisplayLabel();
    return DataBinding.FieldName;
}

void TcxGridDBColumn::SetCaption(const QString& caption)
{
    FCaption = caption;
    // A caption changes no data, so just the header and the group box are redrawn. The last
    // section is kept at 0 or above for a view that shows no column.
    Q_EMIT FView->d->Rows->headerDataChanged(Qt::Horizontal, 0, std::max(0, int(FView->d->Visible.size()) - 1));
    FView->d->GroupBox->update();
}

void TcxGridDBColumn::SetWidth(int width)
{
    // A negative width becomes 0. The width counts as fixed from here on, also when it was set by
    // ApplyBestFit.
    FWidth = std::max(0, width);
    FWidthFixed = true;
    const auto& vis = FView->d->Visible;
    const auto it = std::find(vis.begin(), vis.end(), this);
    // resizeSection makes the header report a resize, so InUpdate is raised around it. A call that
    // arrives while the flag is up, or for a column not shown, stores the width and leaves the
    // header alone. FillWidth runs after the flag is lowered again.
    if (it != vis.end() && !FView->d->InUpdate) {
        FView->d->InUpdate = true;
        FView->d->Table->horizontalHeader()->resizeSection(int(it - vis.begin()), FWidth);
        FView->d->InUpdate = false;
        FView->d->FillWidth();
    }
}

bool TcxGridDBColumn::ShowsCheckBox() const
{
    const TField* f = Field();
    if (!f)
        return false;
    // A boolean field gets a check box with the plain text kind too, provided ShowsAsCheckBox
    // accepts the field; any other editor kind turns it off. Fields of other types need the check
    // box kind set explicitly.
    if (f->DataType() == ftBoolean)
        return ShowsAsCheckBox(f) && (Properties.Kind == epkText || Properties.Kind == epkCheckBox);
    return Properties.Kind == epkCheckBox;
}

void TcxGridDBColumn::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    FView->d->Changed();
}

int TcxGridDBColumn::Index() const
{
    const auto& cols = FView->FColumns;
    // A column no longer in the list, such as one deleted during an update, yields the number of
    // columns and not -1; SetIndex relies on this.
    return int(std::find(cols.begin(), cols.end(), this) - cols.begin());
}

void TcxGridDBColumn::SetIndex(int index)
{
    auto& cols = FView->FColumns;
    const int from = Index();
    index = std::clamp(index, 0, int(cols.size()) - 1);
    if (from == index || from >= int(cols.size()))
        return;
    // index is the final position, because the column is taken out before it is put back. With A,
    // B, C, moving A to 2 leaves B, C and then gives B, C, A.
    cols.erase(cols.begin() + from);
    cols.insert(cols.begin() + index, this);
    FView->d->Changed();
}

int TcxGridDBColumn::VisibleIndex() const
{
    const auto& vis = FView->d->Visible;
    const auto it = std::find(vis.begin(), vis.end(), this);
    // The position counts the shown columns only and equals the column number in the table; -1
    // means not shown.
    return it == vis.end() ? -1 : int(it - vis.begin());
}

void TcxGridDBColumn::SetGroupIndex(int index)
{
    if (FGroupIndex == index)
        return;
    // Shift the others so group indexes stay 0, 1, 2 ... without gaps.
    std::vector<TcxGridDBColumn*> grouped;
    for (TcxGridDBColumn* c : FView->FColumns)
        if (c != this && c->FGroupIndex >= 0)
            grouped.push_back(c);
    // The remaining grouped columns are put in level order first, since FColumns follows the
    // column order and not the group order.
    std::sort(grouped.begin(), grouped.end(), [](auto* a, auto* b) { return a->FGroupIndex < b->FGroupIndex; });
    // An index past the end means the innermost level. With A at 0 and B at 1, giving C index 0
    // makes C 0, A 1 and B 2, while giving it 7 makes it 2.
    if (index >= 0)
        grouped.insert(grouped.begin() + std::min(size_t(index), grouped.size()), this);
    // Starting from -1 is what ungroups the column when index is negative: it is then absent from
    // the list and the loop does not number it, while the others close the gap.
    FGroupIndex = -1;
    for (size_t i = 0; i < grouped.size(); ++i)
        grouped[i]->FGroupIndex = int(i);
    FView->d->Changed();
}

void TcxGridDBColumn::SetSortOrder(TcxDataSortOrder order)
{
    if (FSortOrder == order)
        return;
    FSortOrder = order;
    // Switching between ascending and descending keeps the column's place among the sort keys. A
    // newly sorted column goes behind the existing ones: with sort indexes 0 and 2 in use it gets
    // 3. Removing a sort leaves the other indexes as they are, so gaps can occur.
    if (order == soNone) {
        FSortIndex = -1;
    } else if (FSortIndex < 0) {
        int next = 0;
        for (const TcxGridDBColumn* c : FView->FColumns)
            if (c != this && c->FSortIndex >= 0)
                next = std::max(next, c->FSortIndex + 1);
        FSortIndex = next;
    }
    FView->d->Changed();
}

void TcxGridDBColumn::SetSortIndex(int index)
{
    // The index is taken as given and the other columns are not renumbered, unlike SetGroupIndex.
    // A caller who rearranges several keys has to set each of them, best within one update.
    FSortIndex = index;
    FView->d->Changed();
}

void TcxGridDBColumn::ApplyBestFit()
{
    auto* I = FView->d.get();
    // The widest of three needs wins: the header, the contents of all displayed rows, and the
    // header's minimum section size. Measuring every row makes this costly on a long list.
    SetWidth(std::max({I->HeaderNeed(this), I->ContentNeed(this, 0, int(I->RowList.size())),
                       I->Table->horizontalHeader()->minimumSectionSize()}));
}

// ------------------------------------------------------------------ summaries, filter

TcxDataSummaryItem& TcxDataSummaryItems::Add(const QString& fieldName, TcxSummaryKind kind, const QString& format)
{
    TcxDataSummaryItem item;
    item.FieldName = fieldName;
    item.Kind = kind;
    item.Format = format;
    FItems.push_back(item);
    // The notification goes out before the caller can fill in further members through the returned
    // reference. To set more than the three arguments, wrap the call in BeginUpdate and EndUpdate,
    // as SetFooterSummaryKind does.
    if (OnChanged)
        OnChanged();
    // The reference points into the list, so use it before the next Add, Delete or Clear and do
    // not keep it.
    return FItems.back();
}

void TcxDataSummaryItems::Delete(int index)
{
    // The index is not checked; it must lie between 0 and Count() - 1.
    FItems.erase(FItems.begin() + index);
    if (OnChanged)
        OnChanged();
}

void TcxDataSummaryItems::Clear()
{
    FItems.clear();
    if (OnChanged)
        OnChanged();
}

QVariant TcxDataSummary::FooterSummaryValues(int index) const
{
    // An index without a computed value gives Null, so a caller need not know whether the totals
    // have been calculated yet.
    return index >= 0 && size_t(index) < FFooterValues.size() ? FFooterValues[size_t(index)] : Null();
}

int TcxDataSummary::GroupCount() const
{
    return FView ? int(FView->d->Groups.size()) : 0;
}

int TcxDataSummary::GroupLevel(int group) const
{
    return group >= 0 && group < GroupCount() ? FView->d->Groups[size_t(group)].Level : -1;
}

QVariant TcxDataSummary::GroupSummaryValues(int group, int index) const
{
    if (group < 0 || group >= GroupCount())
        return Null();
    // Sums runs parallel to the group summary items, so index is the item's position there.
    const auto& sums = FView->d->Groups[size_t(group)].Sums;
    return index >= 0 && size_t(index) < sums.size() ? sums[size_t(index)] : Null();
}

void TcxDataSummary::SetGroupSummaryValues(int group, int index, const QVariant& value)
{
    if (group < 0 || group >= GroupCount())
        return;
    auto& sums = FView->d->Groups[size_t(group)].Sums;
    // The value is replaced in place, without asking for a rebuild or a repaint. An unknown group
    // or index is ignored.
    if (index >= 0 && size_t(index) < sums.size())
        sums[size_t(index)] = value;
}

QString TcxDataSummary::FooterSummaryTexts(int index) const
{
    if (index < 0 || index >= FFooter.Count())
        return QString();
    // The field is passed along for formatting; it is nullptr when the summary belongs to no view.
    return FormatSummary(FFooter.Items(index), FooterSummaryValues(index),
                         FView ? FView->d->FieldOf(FFooter.Items(index).FieldName) : nullptr);
}

void TcxDataFilter::SetActive(bool value)
{
    FActive = value;
    // Listeners are told even when the value stays the same, so setting it again triggers the
    // change handling again.
    if (OnChanged)
        OnChanged();
}

void TcxDataFilter::AddItem(const QString& fieldName, TcxFilterOperatorKind op, const QVariant& value,
                            const QString& displayValue)
{
    // The display text falls back to the value's own text, so a condition added without one still
    // has something to show.
    FConditions.push_back({fieldName, op, value, displayValue.isEmpty() ? VarToStr(value) : displayValue});
    if (OnChanged)
        OnChanged();
}

void TcxDataFilter::SetFieldFilterText(const QString& fieldName, const QString& text)
{
    // All earlier conditions on this field go first, including those added through AddItem. That
    // way typing again replaces the filter instead of narrowing it, and an empty text simply
    // removes it.
    std::erase_if(FConditions, [&](const TcxFilterCondition& c) {
        return c.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0;
    });
    if (!text.isEmpty()) {
        // Text fields: the text with a '%' at its end unless it has one (LIKE);
        // other fields: equal to the value typed.
        TcxFilterCondition c;
        c.FieldName = fieldName;
        c.DisplayValue = text;
        c.Operator = foLike;
        // Typing ab stores the pattern ab%, while a%b already has a wildcard and is kept as typed.
        // DisplayValue holds the text without the added sign, so FieldFilterText returns what was
        // typed.
        c.Value = text.contains(QLatin1Char('%')) ? text : text + QLatin1Char('%');
        FConditions.push_back(c);
    }
    if (OnChanged)
        OnChanged();
}

QString TcxDataFilter::FieldFilterText(const QString& fieldName) const
{
    // With several conditions on one field the first one added answers.
    for (const TcxFilterCondition& c : FConditions)
        if (c.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.DisplayValue;
    return QString();
}

void TcxDataFilter::Clear()
{
    FConditions.clear();
    if (OnChanged)
        OnChanged();
}

// ------------------------------------------------------------------ data controller

TcxGridDBDataController::TcxGridDBDataController(TcxGridDBTableView* view) : FView(view) {}

TDataSource* TcxGridDBDataController::DataSource() const { return FView->d->Source; }
void TcxGridDBDataController::SetDataSource(TDataSource* source) { FView->d->SetSource(source); }
TDataSet* TcxGridDBDataController::DataSet() const { return FView->d->DataSet(); }
int TcxGridDBDataController::RecordCount() const { return FView->d->RecordTotal(); }
// Order lists the record indexes that remain after filtering, in display order, so its size can be
// smaller than RecordCount.
int TcxGridDBDataController::FilteredRecordCount() const { return int(FView->d->Order.size()); }

int TcxGridDBDataController::FilteredRecordIndex(int index) const
{
    const auto& o = FView->d->Order;
    // Translates a position in the filtered order into a record index. With Order holding 4, 0, 7,
    // position 2 gives 7 and position 3 gives -1.
    return index >= 0 && size_t(index) < o.size() ? o[size_t(index)] : -1;
}

int TcxGridDBDataController::FocusedRecordIndex() const
{
    // Gives -1 when nothing is focused and also when the focus is on a group or group footer row.
    return FView->FController.FocusedRecord().RecordIndex();
}

void TcxGridDBDataController::SetFocusedRecordIndex(int recordIndex)
{
    auto* I = FView->d.get();
    // The row is looked up after this call, so that it matches the row list as the call leaves it.
    // A record that still has no row leaves the focus where it was.
    I->EnsureRecordVisible(recordIndex);
    const int row = I->RowOfRecord(recordIndex);
    if (row >= 0) {
        I->FocusRow(row, true);
        I->Table->scrollTo(I->Rows->index(row, 0));
    }
}

int TcxGridDBDataController::FocusedRowIndex() const { return FView->FController.FocusedRowIndex(); }
void TcxGridDBDataController::SetFocusedRowIndex(int rowIndex) { FView->FController.SetFocusedRowIndex(rowIndex); }

bool TcxGridDBDataController::LocateByKey(const QVariant& keyValues)
{
    auto* I = FView->d.get();
    const QStringList names = KeyFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<TField*> fields;
    for (const QString& n : names) {
        // One unknown key field makes the whole search fail, rather than matching on the remaining
        // fields and finding a wrong record.
        TField* f = I->FieldOf(n.trimmed());
        if (!f)
            return false;
        fields.push_back(f);
    }
    if (fields.empty())
        return false;
    QVariantList wanted;
    // A single key field takes the bare value; several take an array with one value per field, in
    // the order of KeyFieldNames. For the names A;B an array of two is needed, and any other count
    // returns false.
    if (fields.size() == 1)
        wanted << keyValues;
    else
        wanted = VarToArray(keyValues).Items;
    if (wanted.size() != qsizetype(fields.size()))
        return false;
    // Just the records in Order are searched, so one that is filtered out is not found. If several
    // match, the first in display order wins.
    for (int r : I->Order) {
        bool match = true;
        // The fields are read inside Peek because a TField answers for the record its data set is
        // on, not for a record passed to it.
        I->Peek(r, [&] {
            for (size_t i = 0; i < fields.size() && match; ++i) {
                const QVariant v = fields[i]->AsVariant();
                // Null equals only null. Otherwise texts are compared, case-sensitively, if the
                // field is a text field or the wanted value is a string, so the string 12 finds a
                // numeric field showing 12. Remaining types are compared as values.
                if (VarIsNull(v) || VarIsNull(wanted[qsizetype(i)]))
                    match = VarIsNull(v) && VarIsNull(wanted[qsizetype(i)]);
                else if (IsTextField(fields[i]) || VarIsStr(wanted[qsizetype(i)]))
                    match = fields[i]->AsString() == VarToStr(wanted[qsizetype(i)]);
                else
                    match = VarSameValue(v, wanted[qsizetype(i)]);
            }
        });
        if (match) {
            SetFocusedRecordIndex(r);
            return true;
        }
    }
    return false;
}

QVariant TcxGridDBDataController::Values(int recordIndex, const QString& fieldName) const
{
    return FView->d->Value(recordIndex, FView->d->FieldOf(fieldName));
}

QString TcxGridDBDataController::DisplayTexts(int recordIndex, const QString& fieldName) const
{
    return FView->d->Text(recordIndex, FView->d->FieldOf(fieldName));
}

void TcxGridDBDataController::BeginUpdate() { FView->BeginUpdate(); }
void TcxGridDBDataController::EndUpdate() { FView->EndUpdate(); }
void TcxGridDBDataController::Groups_FullExpand() { FView->FViewData.Expand(true); }
void TcxGridDBDataController::Groups_FullCollapse() { FView->FViewData.Collapse(true); }

// ------------------------------------------------------------------ options

void TcxGridTableOptionsView::SetGroupByBox(bool value)
{
    FGroupByBox = value;
    FView->d->SyncWidgets();
}

void TcxGridTableOptionsView::SetFooter(bool value)
{
    FFooter = value;
    FView->d->SyncWidgets();
}

void TcxGridTableOptionsView::SetGroupFooters(TcxGridGroupFootersMode mode)
{
    FGroupFooters = mode;
    // Group footers are rows of the row list, so this setting needs the full change handling,
    // where the neighbouring options just adjust widgets.
    FView->d->Changed();
}

void TcxGridTableOptionsView::SetColumnAutoWidth(bool value)
{
    FColumnAutoWidth = value;
    FView->d->SyncWidgets();
}

void TcxGridTableOptionsView::SetHeader(bool value)
{
    FHeader = value;
    FView->d->SyncWidgets();
}

void TcxGridFilterRow::SetVisible(bool value)
{
    FVisible = value;
    FView->d->SyncWidgets();
}

void TcxGridFindPanel::SetDisplayMode(TcxFindPanelDisplayMode mode)
{
    FDisplayMode = mode;
    FView->d->SyncWidgets();
}

void TcxGridFindPanel::SetSearchText(const QString& text)
{
    // Setting the same text again does nothing, which spares a rebuild of the rows.
    if (FText == text)
        return;
    FText = text;
    FView->d->Changed();
}

bool TcxGridFindPanel::Visible() const { return FDisplayMode == fpdmAlways; }

// ------------------------------------------------------------------ view data, controller

int TcxGridViewData::RowCount() const { return int(FView->d->RowList.size()); }
TcxCustomGridRecord TcxGridViewData::Rows(int index) const { return TcxCustomGridRecord(FView, index); }

void TcxGridViewData::Expand(bool)
{
    // All levels are covered at once by changing the default and forgetting the exceptions, so no
    // group has to be visited. Groups that first appear later follow the new default as well.
    FView->d->DefaultExpanded = true;
    FView->d->Toggled.clear();
    FView->d->Update();
}

void TcxGridViewData::Collapse(bool)
{
    FView->d->DefaultExpanded = false;
    FView->d->Toggled.clear();
    FView->d->Update();
}

int TcxGridTableController::FocusedRowIndex() const { return FView->d->Table->currentIndex().row(); }

void TcxGridTableController::SetFocusedRowIndex(int rowIndex)
{
    FView->d->FocusRow(rowIndex, true);
    FView->d->Table->scrollTo(FView->d->Rows->index(rowIndex, 0));
}

TcxCustomGridRecord TcxGridTableController::FocusedRecord() const
{
    const int row = FocusedRowIndex();
    // With nothing focused the result is a record without a view. Its accessors then answer with
    // empty values, so callers need no separate test.
    return row >= 0 ? TcxCustomGridRecord(FView, row) : TcxCustomGridRecord();
}

TcxGridDBColumn* TcxGridTableController::FocusedColumn() const
{
    const int c = FView->d->Table->currentIndex().column();
    const auto& vis = FView->d->Visible;
    if (c >= 0 && c < int(vis.size()))
        return vis[size_t(c)];
    // Without a current cell the first shown column stands in, so the result is nullptr only if no
    // column is shown.
    return vis.empty() ? nullptr : vis.front();
}

void TcxGridTableController::SetFocusedColumn(TcxGridDBColumn* column)
{
    const int vc = column ? column->VisibleIndex() : -1;
    const int row = std::max(0, FocusedRowIndex());
    // NoUpdate moves the current cell and leaves the selection as it is. Without a focused row the
    // cell in row 0 is taken, and nothing happens in an empty view or for a column not shown.
    if (vc >= 0 && row < FView->d->Rows->rowCount())
        FView->d->Table->selectionModel()->setCurrentIndex(FView->d->Rows->index(row, vc), QItemSelectionModel::NoUpdate);
}

int TcxGridTableController::TopRowIndex() const
{
    // The scroll bar's value is taken as a row index, which holds while the table scrolls by whole
    // rows and not by pixels.
    return FView->d->RowList.empty() ? -1 : FView->d->Table->verticalScrollBar()->value();
}

void TcxGridTableController::SetTopRowIndex(int rowIndex)
{
    FView->d->Table->verticalScrollBar()->setValue(std::max(0, rowIndex));
}

QList<int> TcxGridTableController::SelectedRecordIndexes() const
{
    QList<int> rows;
    // The selection model promises no order for the rows it returns, so they are sorted to make
    // the result follow the display order.
    for (const QModelIndex& i : FView->d->Table->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    QList<int> out;
    for (int r : rows)
        if (FView->d->RowList[size_t(r)].Kind == TcxGridDBTableView::TImpl::rkData)
            out << FView->d->RowList[size_t(r)].Ref;
    return out;
}

int TcxGridTableController::SelectedRecordCount() const { return int(SelectedRecordIndexes().size()); }

TcxCustomGridRecord TcxGridTableController::SelectedRecords(int index) const
{
    QList<int> rows;
    for (const QModelIndex& i : FView->d->Table->selectionModel()->selectedRows())
        if (FView->d->RowList[size_t(i.row())].Kind == TcxGridDBTableView::TImpl::rkData)
            rows << i.row();
    std::sort(rows.begin(), rows.end());
    // index counts the selected data rows from the top, in the same order as
    // SelectedRecordIndexes. The result is built from the row number, as a record object holds a
    // row and not a record index.
    return index >= 0 && index < rows.size() ? TcxCustomGridRecord(FView, rows[index]) : TcxCustomGridRecord();
}

void TcxGridTableController::SelectAll()
{
    if (FView->OptionsSelection.MultiSelect)
        FView->d->Table->selectAll();
}

void TcxGridTableController::ClearSelection() { FView->d->Table->selectionModel()->clearSelection(); }

void TcxGridTableController::SelectRecords(const QList<int>& recordIndexes)
{
    auto* I = FView->d.get();
    QItemSelection sel;
    for (int r : recordIndexes) {
        const int row = I->RowOfRecord(r);
        // Records without a row at present are passed over silently.
        if (row >= 0)
            sel.select(I->Rows->index(row, 0), I->Rows->index(row, std::max(0, int(I->Visible.size()) - 1)));
    }
    // The ranges are gathered first and applied in one step, so the selection changes once. With
    // MultiSelect they are added to what is already selected; without it they replace it.
    I->Table->selectionModel()->select(sel, FView->OptionsSelection.MultiSelect
                                                ? QItemSelectionModel::Select | QItemSelectionModel::Rows
                                                : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The chooser pointer may still be null, which counts as not shown.
bool TcxGridTableController::Customization() const { return FView->d->Chooser && FView->d->Chooser->isVisible(); }
void TcxGridTableController::SetCustomization(bool value) { FView->d->ShowChooser(value); }
QWidget* TcxGridTableController::CustomizationForm() const { return FView->d->Chooser; }
QString TcxGridTableController::IncSearchingText() const { return FView->d->IncText; }
void TcxGridTableController::SetIncSearchingText(const QString& text) { FView->d->IncSearch(text); }
void TcxGridTableController::CancelIncSearching() { FView->d->IncText.clear(); }

// ------------------------------------------------------------------ the view

TcxGridDBTableView::TcxGridDBTableView(TcxGrid* grid)
    : QObject(grid), FGrid(grid), FDataController(this), d(new TImpl(this))
{
    // These parts work entirely through their view pointer, so it has to be set before any of
    // their methods is called.
    FOptionsView.FView = this;
    FFilterRow.FView = this;
    FFindPanel.FView = this;
    FViewData.FView = this;
    FController.FView = this;
    FDataController.FSummary.FView = this;
    // Both summary lists and the filter report through the same callback, so an edit to any of
    // them leads to the same handling as a change to a column.
    auto changed = [this] { d->Changed(); };
    FDataController.FSummary.FFooter.OnChanged = changed;
    FDataController.FSummary.FGroup.OnChanged = changed;
    FDataController.FFilter.OnChanged = changed;
}

TcxGridDBTableView::~TcxGridDBTableView()
{
    // The data source is let go first, so that no data event reaches the view while its columns
    // are being destroyed.
    d->Link->SetDataSource(nullptr);
    // Although the columns are also QObject children of the view, they are deleted here, while d
    // still exists; the QObject base class would get to them only after the view's members are
    // gone.
    for (TcxGridDBColumn* c : FColumns)
        delete c;
    FColumns.clear();
    // Columns deleted during an unfinished update are no longer in FColumns and have to be freed
    // separately.
    d->FreeRetired();
    if (d->Site && d->Site->parent()) {
        // A page shown in a grid is a child of its stacked widget, and deleting it also takes it
        // out of there.
        delete d->Site;
        d->Site = nullptr;
    }
}

QWidget* TcxGridDBTableView::Site() const { return d->Site; }

TcxGridDBColumn* TcxGridDBTableView::CreateColumn()
{
    auto* c = new TcxGridDBColumn(this);
    // The default name counts from the present number of columns: the third column of a view named
    // V becomes VColumn3.
    c->SetName(Name() + QStringLiteral("Column") + QString::number(FColumns.size() + 1));
    FColumns.push_back(c);
    FColumnsCustomized = true;
    d->Changed();
    return c;
}

void TcxGridDBTableView::DeleteColumn(TcxGridDBColumn* column)
{
    const auto it = std::find(FColumns.begin(), FColumns.end(), column);
    if (it == FColumns.end())
        return;
    FColumns.erase(it);
    d->Changed();
    // During an update the rebuild is still pending, and the list of shown columns may go on
    // pointing to this one. It is therefore set aside and freed at the end of EndUpdate. Outside
    // an update, Changed has already run and the column can go at once.
    if (d->UpdateCount > 0)
        d->Retired.push_back(column);
    else
        delete column;
}

void TcxGridDBTableView::ClearItems()
{
    BeginUpdate();
    // Each DeleteColumn shortens the list, so the loop ends by itself. Taking the last column
    // spares moving the others.
    while (!FColumns.empty())
        DeleteColumn(FColumns.back());
    EndUpdate();
}

int TcxGridDBTableView::VisibleColumnCount() const { return int(d->Visible.size()); }
TcxGridDBColumn* TcxGridDBTableView::VisibleColumns(int index) const { return d->Visible.at(size_t(index)); }

TcxGridDBColumn* TcxGridDBTableView::GetColumnByFieldName(const QString& fieldName) const
{
    for (TcxGridDBColumn* c : FColumns)
        if (c->DataBinding.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TcxGridDBColumn* TcxGridDBTableView::FindItemByName(const QString& name) const
{
    for (TcxGridDBColumn* c : FColumns)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

int TcxGridDBTableView::GroupedColumnCount() const
{
    int n = 0;
    for (const TcxGridDBColumn* c : FColumns)
        n += c->GroupIndex() >= 0;
    return n;
}

TcxGridDBColumn* TcxGridDBTableView::GroupedColumns(int index) const
{
    std::vector<TcxGridDBColumn*> g;
    for (TcxGridDBColumn* c : FColumns)
        if (c->GroupIndex() >= 0)
            g.push_back(c);
    // Sorting by group index makes the position equal the group level, with 0 the outermost. An
    // index past the last level throws in at().
    std::sort(g.begin(), g.end(), [](auto* a, auto* b) { return a->GroupIndex() < b->GroupIndex(); });
    return g.at(size_t(index));
}

void TcxGridDBTableView::CreateAllItems(bool missingItemsOnly)
{
    TDataSet* ds = d->DataSet();
    if (!ds)
        return;
    // The whole job is one update, so creating many columns leads to a single rebuild. ClearItems
    // opens a nested update of its own, which the counter allows.
    BeginUpdate();
    if (!missingItemsOnly)
        ClearItems();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields()[i];
        // A field that already has a column keeps it with its settings. The name comparison
        // ignores case.
        if (missingItemsOnly && GetColumnByFieldName(f->FieldName()))
            continue;
        TcxGridDBColumn* c = CreateColumn();
        c->SetName(Name() + f->FieldName());
        c->DataBinding.FieldName = f->FieldName();
        // The members are written directly instead of through SetFieldName and SetVisible.
        // CreateColumn has already reported the change, and the rebuild runs only after these
        // lines.
        c->FVisible = f->Visible();
        // The editor kind follows the field type. A type not listed, such as plain text, keeps the
        // column's default kind.
        if (f->DataType() == ftBoolean)
            c->Properties.Kind = epkCheckBox;
        else if (f->DataType() == ftMemo || f->DataType() == ftWideMemo || f->DataType() == ftFmtMemo)
            c->Properties.Kind = epkMemo;
        else if (f->DataType() == ftDate)
            c->Properties.Kind = epkDate;
        else if (f->DataType() == ftDateTime || f->DataType() == ftTimeStamp)
            c->Properties.Kind = epkDateTime;
        else if (f->DataType() == ftTime)
            c->Properties.Kind = epkTime;
        else if (IsNumericField(f))
            c->Properties.Kind = epkCalc;
    }
    EndUpdate();
}

void TcxGridDBTableView::BeginUpdate() { ++d->UpdateCount; }

void TcxGridDBTableView::EndUpdate()
{
    // Pairs may be nested, and just the last EndUpdate does the work. A surplus call finds the
    // counter at 0 and does nothing.
    if (d->UpdateCount > 0 && --d->UpdateCount == 0) {
        if (d->Dirty) {
            // Both marks are cleared before the rebuild runs, so one set during it is not wiped
            // afterwards. Reset is chosen if any change in the batch asked for it, otherwise the
            // lighter Update.
            d->Dirty = false;
            const bool reset = d->NeedReset;
            d->NeedReset = false;
            reset ? d->Reset() : d->Update();
        }
        // Freeing comes after the rebuild, because until then the shown columns may include a
        // deleted one.
        d->FreeRetired();
    }
}

void TcxGridDBTableView::ApplyBestFit()
{
    for (TcxGridDBColumn* c : d->Visible)
        c->ApplyBestFit();
}

void TcxGridDBTableView::DataChanged() { d->Changed(); }
void TcxGridDBTableView::Invalidate() { d->Table->viewport()->update(); d->FooterW->update(); }

void TcxGridDBTableView::InvalidateRecord(int recordIndex)
{
    const int row = d->RowOfRecord(recordIndex);
    // Reporting the cells of this one row as changed redraws it without rebuilding the rows. A
    // record without a row needs nothing.
    if (row >= 0)
        Q_EMIT d->Rows->dataChanged(d->Rows->index(row, 0), d->Rows->index(row, std::max(0, int(d->Visible.size()) - 1)));
}

// ---- context menus

namespace {

struct TSummaryChoice {
    // Name becomes the action's object name, which stays the same whatever the caption says. The
    // captions are UTF-8 and must be read as such because of their accented letters.
    const char* Name;
    const char* Caption;
    TcxSummaryKind Kind;
};
const TSummaryChoice summaryChoices[] = {
    {"SummarySum", "Összeg", skSum},      {"SummaryMin", "Minimum", skMin},
    {"SummaryMax", "Maximum", skMax},     {"SummaryCount", "Darabszám", skCount},
    {"SummaryAverage", "Átlag", skAverage}, {"SummaryNone", "Nincs", skNone},
};

QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption, std::function<void()> run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // The menu is the connection's context object, so the handler goes away together with the
    // menu.
    QObject::connect(a, &QAction::triggered, menu, std::move(run));
    return a;
}

}  // namespace

QMenu* TcxGridDBTableView::CreateHeaderPopupMenu(TcxGridDBColumn* column, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("HeaderPopupMenu"));
    // The column may be deleted while the menu is open, so the handlers hold a guarded pointer and
    // test it before use. The column passed in must exist, as the check marks are read from it
    // below.
    QPointer<TcxGridDBColumn> c(column);
    auto sortBy = [this, c](TcxDataSortOrder order) {
        if (!c)
            return;
        // Grouped columns keep their sort order, since it arranges the groups; the other columns
        // lose theirs. The update makes this a single re-sort instead of one per column.
        BeginUpdate();
        for (TcxGridDBColumn* o : FColumns)
            if (o != c && o->GroupIndex() < 0)
                o->SetSortOrder(soNone);
        c->SetSortOrder(order);
        EndUpdate();
    };
    QAction* asc = AddMenuAction(menu, "SortAscending", QStringLiteral("Rendezés növekvő sorrendben"),
                                 [sortBy] { sortBy(soAscending); });
    QAction* desc = AddMenuAction(menu, "SortDescending", QStringLiteral("Rendezés csökkenő sorrendben"),
                                  [sortBy] { sortBy(soDescending); });
    QAction* clear = AddMenuAction(menu, "ClearSorting", QStringLiteral("Rendezés törlése"), [c] {
        if (c)
            c->SetSortOrder(soNone);
    });
    for (QAction* a : {asc, desc})
        a->setCheckable(true);
    asc->setChecked(column->SortOrder() == soAscending);
    desc->setChecked(column->SortOrder() == soDescending);
    for (QAction* a : {asc, desc, clear})
        a->setEnabled(column->Options.Sorting);
    // This comes after the loop and narrows its result: there is nothing to clear on an unsorted
    // column.
    clear->setEnabled(column->Options.Sorting && column->SortOrder() != soNone);
    menu->addSeparator();
    QAction* group = AddMenuAction(menu, "GroupByThis", QStringLiteral("Csoportosítás e mező szerint"), [this, c] {
        // A grouped column is ungrouped, any other becomes the innermost level. With two levels in
        // use, 0 and 1, the count 2 is the next free index.
        if (c)
            c->SetGroupIndex(c->GroupIndex() >= 0 ? -1 : GroupedColumnCount());
    });
    group->setCheckable(true);
    group->setChecked(column->GroupIndex() >= 0);
    group->setEnabled(column->Options.Grouping);
    QAction* box = AddMenuAction(menu, "GroupByBox", QStringLiteral("Csoportosítás mező"),
                                 [this] { OptionsView().SetGroupByBox(!OptionsView().GroupByBox()); });
    box->setCheckable(true);
    box->setChecked(OptionsView().GroupByBox());
    menu->addSeparator();
    AddMenuAction(menu, "HideColumn", QStringLiteral("Oszlop elrejtése"), [c] {
        if (c)
            c->SetVisible(false);
    });
    AddMenuAction(menu, "ColumnChooser", QStringLiteral("További oszlopok"), [this] { Controller()->SetCustomization(true); });
    menu->addSeparator();
    AddMenuAction(menu, "BestFit", QStringLiteral("Legjobb szélesség"), [c] {
        if (c)
            c->ApplyBestFit();
    });
    AddMenuAction(menu, "BestFitAll", QStringLiteral("Legjobb szélesség (minden oszlop)"), [this] { ApplyBestFit(); });
    return menu;
}

QMenu* TcxGridDBTableView::CreateFooterPopupMenu(TcxGridDBColumn* column, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("FooterPopupMenu"));
    QPointer<TcxGridDBColumn> c(column);
    // A column without a footer item reports skNone, so the last entry of the menu is then the
    // checked one.
    const TcxSummaryKind current = FooterSummaryKind(column);
    const TField* f = column->Field();
    const bool numeric = f && IsNumericField(f);
    for (const TSummaryChoice& choice : summaryChoices) {
        QAction* a = AddMenuAction(menu, choice.Name, QString::fromUtf8(choice.Caption), [this, c, kind = choice.Kind] {
            if (c)
                SetFooterSummaryKind(c, kind);
        });
        a->setCheckable(true);
        a->setChecked(choice.Kind == current);
        // Sums and averages need numbers; the others take any field.
        a->setEnabled(numeric || (choice.Kind != skSum && choice.Kind != skAverage));
    }
    return menu;
}

namespace {

int FooterItemOf(const TcxDataSummaryItems& items, const TcxGridDBColumn* column)
{
    for (int i = 0; i < items.Count(); ++i) {
        const TcxDataSummaryItem& it = items.Items(i);
        // An item that names a column belongs to that column alone; one without a column name
        // belongs to any column with its field. Two columns on the same field can thus have
        // different totals. The first matching item counts.
        if (it.ColumnName.isEmpty() ? it.FieldName.compare(column->DataBinding.FieldName, Qt::CaseInsensitive) == 0
                                    : it.ColumnName.compare(column->Name(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace

TcxSummaryKind TcxGridDBTableView::FooterSummaryKind(const TcxGridDBColumn* column) const
{
    const TcxDataSummaryItems& items = FDataController.Summary().FooterSummaryItems();
    const int i = FooterItemOf(items, column);
    return i >= 0 ? items.Items(i).Kind : skNone;
}

void TcxGridDBTableView::SetFooterSummaryKind(TcxGridDBColumn* column, TcxSummaryKind kind)
{
    TcxDataSummaryItems& items = FDataController.Summary().FooterSummaryItems();
    const int i = FooterItemOf(items, column);
    // The update holds back the recalculation until the item is complete, whichever branch runs.
    BeginUpdate();
    if (kind == skNone) {
        if (i >= 0)
            items.Delete(i);
    } else if (i >= 0) {
        // Writing through the reference does not notify anyone, so the callback has to be called
        // by hand here. Add and Delete do that themselves.
        items.Items(i).Kind = kind;
        if (items.OnChanged)
            items.OnChanged();
    } else {
        TcxDataSummaryItem& it = items.Add(column->DataBinding.FieldName, kind);
        // Add has already reported the change, but the open update delays its effect until the
        // column name is in place. With the field name alone the total would also match other
        // columns on that field.
        it.ColumnName = column->Name();
    }
    EndUpdate();
}

// ---- export source

QString TcxGridDBTableView::Title() const { return Name(); }

QString TcxGridDBTableView::SheetName() const
{
    if (FGrid) {
        const QWidget* w = FGrid->window();
        // The title of the surrounding window is preferred. A grid that is itself the window, or
        // whose window has no title, gives its own name.
        if (w != FGrid && !w->windowTitle().isEmpty())
            return w->windowTitle();
        return FGrid->Name();
    }
    return QString();
}

QList<TGridExportColumn> TcxGridDBTableView::Columns() const
{
    QList<TGridExportColumn> out;
    for (const TcxGridDBColumn* c : d->Visible) {
        TGridExportColumn e;
        e.Caption = c->Caption();
        e.FieldName = c->DataBinding.FieldName;
        e.Width = c->Width();
        Qt::Alignment a = c->Properties.Alignment;
        // An alignment set on the column wins. Otherwise numbers go to the right and everything
        // else to the left, including a column without a field.
        if (!a) {
            const TField* f = c->Field();
            a = f && IsNumericField(f) ? Qt::AlignRight : Qt::AlignLeft;
        }
        e.Alignment = a;
        out << e;
    }
    return out;
}

int TcxGridDBTableView::RowCount() const
{
    // The export works on its own row list, built at the first request and kept while ExportValid
    // holds. Asking for the count for every row therefore does not flatten the data again.
    if (!d->ExportValid) {
        d->Flatten(d->ExportRows, true);
        d->ExportValid = true;
    }
    // The footer is not part of ExportRows but counts as one more row at the end: 10 rows with a
    // footer give 11. It needs both the option and at least one summary item.
    const bool footer = FOptionsView.FFooter && FDataController.FSummary.FFooter.Count() > 0;
    return int(d->ExportRows.size()) + (footer ? 1 : 0);
}

TGridExportRow TcxGridDBTableView::Row(int index) const
{
    TGridExportRow out;
    // Calling RowCount also brings ExportRows up to date, so it has to come before the list is
    // read.
    const int n = RowCount();
    if (index < 0 || index >= n)
        return out;
    // An index equal to the list's size gets past the range check only if the footer was counted,
    // so no second test of the option is needed.
    if (index == int(d->ExportRows.size())) {
        out.Kind = TGridExportRow::Footer;
        for (const TcxGridDBColumn* c : d->Visible)
            out.Texts << d->FooterText(c);
        return out;
    }
    const auto& r = d->ExportRows[size_t(index)];
    out.Level = r.Kind == TImpl::rkData ? 0 : r.Level;
    switch (r.Kind) {
    case TImpl::rkGroup:
        out.Kind = TGridExportRow::GroupHeader;
        out.Texts << d->GroupRowText(d->Groups[size_t(r.Ref)]);
        break;
    case TImpl::rkGroupFooter:
        out.Kind = TGridExportRow::GroupFooter;
        // One text is added per shown column, empty or not, so that the positions agree with
        // Columns().
        for (const TcxGridDBColumn* c : d->Visible)
            out.Texts << d->GroupFooterText(d->Groups[size_t(r.Ref)], c);
        break;
    default:
        out.Kind = TGridExportRow::Data;
        out.Level = r.Level;
        // All cells are read in a single Peek, so the record is visited once per row and not once
        // per column.
        d->Peek(r.Ref, [&] {
            for (const TcxGridDBColumn* c : d->Visible) {
                TField* f = c->Field();
                // A column without a field adds an empty text and an empty value. Leaving them out
                // would shift the later cells under the wrong captions.
                out.Texts << (f ? cxgridintern::ColumnDisplayText(c, f) : QString());
                out.Values << (f ? f->AsVariant() : QVariant());
            }
        });
        break;
    }
    return out;
}

// ------------------------------------------------------------------ the grid

class TcxGrid::TLevels {
public:
    // Tab i, page i of the stack and entry i of FViews belong to the same view, so whatever adds
    // or removes a view must change all three.
    QTabBar* Tabs = nullptr;
    QStackedWidget* Stack = nullptr;
};

TcxGrid::TcxGrid(QWidget* parent) : QWidget(parent), d(new TLevels)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    d->Tabs = new QTabBar(this);
    d->Stack = new QStackedWidget(this);
    lay->addWidget(d->Tabs);
    lay->addWidget(d->Stack, 1);
    d->Tabs->hide();
    connect(d->Tabs, &QTabBar::currentChanged, this, [this](int i) {
        // The tab bar reports -1 when it has no tabs left, and the stack may hold fewer pages than
        // there are tabs.
        if (i >= 0 && i < d->Stack->count())
            d->Stack->setCurrentIndex(i);
    });
}

TcxGrid::~TcxGrid()
{
    // Views go before the widgets they show in.
    std::vector<TcxGridDBTableView*> views;
    // The list is emptied before the views are deleted, so nothing that runs during their
    // destruction finds a half-destroyed view in it.
    views.swap(FViews);
    for (TcxGridDBTableView* v : views)
        delete v;
}

TcxGridDBTableView* TcxGrid::CreateView(const QString& name)
{
    auto* v = new TcxGridDBTableView(this);
    // The first unnamed view of a grid named G becomes GDBTableView1.
    v->SetName(name.isEmpty() ? objectName() + QStringLiteral("DBTableView") + QString::number(FViews.size() + 1) : name);
    FViews.push_back(v);
    // The page is added before the tab, because adding the first tab makes it current at once and
    // the handler then needs an existing page.
    d->Stack->addWidget(v->Site());
    d->Tabs->addTab(v->Name());
    // A single view needs no tabs; the bar appears with the second one.
    d->Tabs->setVisible(FViews.size() > 1);
    return v;
}

void TcxGrid::DeleteView(TcxGridDBTableView* view)
{
    const auto it = std::find(FViews.begin(), FViews.end(), view);
    if (it == FViews.end())
        return;
    const int i = int(it - FViews.begin());
    FViews.erase(it);
    d->Tabs->removeTab(i);
    d->Tabs->setVisible(FViews.size() > 1);
    // The view's destructor deletes its page, which removes it from the stack. A view that belongs
    // to another grid was already turned away above.
    delete view;
}

TcxGridDBTableView* TcxGrid::ActiveView() const
{
    // The stack is asked and not the tab bar, so the answer is the page really shown; nullptr if
    // the grid has no views.
    const int i = d->Stack->currentIndex();
    return i >= 0 && i < int(FViews.size()) ? FViews[size_t(i)] : nullptr;
}

void TcxGrid::SetActiveView(TcxGridDBTableView* view)
{
    const auto it = std::find(FViews.begin(), FViews.end(), view);
    if (it != FViews.end())
        d->Tabs->setCurrentIndex(int(it - FViews.begin()));
}

/*
 * Helpers for grids, tree lists, vertical grids, list widgets and layout groups, together with
 * export to Excel. The grid part can remember the focused row by key and find it again after a
 * refresh, and Initialization publishes that refresh through UiHooks. The tree-list helper takes
 * over the key handler of one list at a time and gathers typed characters into a search text that
 * a timer clears. The layout functions share one recursive walk that collects the bound editors of
 * a group, then mark, check or lock them. Styles by colour come from one shared list that owns
 * them.
 */
#include "ui/kxdevextools.h"
#include "hooks/uihooks.h"

#include "base/kxtextfiles.h"
#include "base/kxvcltools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/grid/gridexport.h"
#include "platform/gui/barmanager.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/kxdebugtools.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

using kxdevextools::ToQColor;

// ---------------------------------------------------------------- TcxGridLocateRec

bool TcxGridLocateRec::GetValues(TcxGridDBTableView* aGridView, int aHowMany)
{
    // The old state is cleared before any check, so after a false result or an exception Locate
    // finds no view and does nothing.
    View = nullptr;
    KeyValues.clear();
    TopRowDelta = 0;
    if (!aGridView || aGridView->DataController()->FilteredRecordCount() == 0)
        return false;
    const QString keyName = aGridView->DataController()->KeyFieldNames;
    if (keyName.isEmpty())
        throw Exception(QStringLiteral("A táblázat kulcs mezője nincs definiálva!"));
    TcxGridDBColumn* keyColumn = nullptr;
    // The field type can be checked only when a data set is attached; without one, just the
    // presence of the key column is tested.
    if (TDataSet* ds = aGridView->DataController()->DataSet()) {
        const TField* f = ds->FindField(keyName);
        const TFieldType t = f ? f->DataType() : ftUnknown;
        if (!f || !(t == ftInteger || t == ftSmallint || t == ftWord || t == ftAutoInc || t == ftLargeint
                    || t == ftString || t == ftWideString))
            throw Exception(QStringLiteral("A táblázat kulcs mezője nem alkalmas a keresésre!"));
    }
    keyColumn = kxdevextools::FindGridColumnByFieldName(keyName, aGridView);
    if (!keyColumn)
        throw Exception(QStringLiteral("A táblázat kulcs mezője nincs az oszlopok között!"));
    View = aGridView;
    TcxGridTableController* c = aGridView->Controller();
    const int r = c->FocusedRowIndex();
    // Without a focused row the result is still true, but KeyValues stays empty, so a later Locate
    // returns false.
    if (r < 0)
        return true;
    // Distance of the focused row from the top of the view: with row 12 focused and row 5 on top
    // it is 7. If the record is later found at row 20, Locate puts row 13 on top.
    TopRowDelta = r - c->TopRowIndex();
    const int n = std::max(aHowMany, 0);
    const int rows = aGridView->ViewData()->RowCount();
    const int col = keyColumn->Index();
    // Rows that hold no data record have no key and are skipped, so fewer keys than requested may
    // be collected.
    auto add = [&](int row) {
        const TcxCustomGridRecord rec = aGridView->ViewData()->Rows(row);
        if (rec.IsData())
            KeyValues << rec.Values(col).toString();
    };
    // The order of the keys is the order of preference in Locate: the focused row, then the rows
    // below it, then those above, nearest first. With r = 5, n = 2 and 7 rows, the rows read are
    // 5, 6, 4, 3.
    add(r);
    for (int i = r + 1; i <= std::min(r + n, rows - 1); ++i)
        add(i);
    for (int i = r - 1; i >= std::max(r - n, 0); --i)
        add(i);
    return true;
}

bool TcxGridLocateRec::Locate()
{
    if (!View || KeyValues.isEmpty())
        return false;
    // The first key that still exists wins, so when the focused record has disappeared a former
    // neighbour gets the focus.
    for (const QString& key : std::as_const(KeyValues)) {
        if (View->DataController()->LocateByKey(key)) {
            try {
                View->Controller()->SetTopRowIndex(View->Controller()->FocusedRowIndex() - TopRowDelta);
            } catch (...) {
                // The row is found; scrolling it into place is cosmetic.
            }
            return true;
        }
    }
    return false;
}

void kxdevextools::FrissitesGridPozicioval(TDataSet* Query, TcxGridDBTableView* GridView)
{
    TcxGridLocateRec place;
    // The keys must be read before the refresh, while the old rows are still there. Up to ten
    // neighbours on each side serve as substitutes.
    const bool had = place.GetValues(GridView, 10);
    TervixUtils::DataSetFrissites(Query);
    if (had)
        place.Locate();
}

void kxdevextools::Initialization()
{
    // Code that calls through UiHooks reaches these two functions only after this assignment has
    // run.
    UiHooks.FrissitesGridPoziciovalProc = &kxdevextools::FrissitesGridPozicioval;
    UiHooks.IsDeveloperMachineProc = &kxdebugtools::IsDeveloperMachine;
}

// ---------------------------------------------------------------- TKXDevexStyleList

TKXDevexStyleList::TKXDevexStyleList() = default;
TKXDevexStyleList::~TKXDevexStyleList() = default;

int TKXDevexStyleList::IndexOfStyleByColor(TColor aColor) const
{
    // Colours are compared after conversion, so a system colour and an RGB value that resolve to
    // the same colour share one style.
    const QColor c = ToQColor(aColor);
    for (size_t i = 0; i < FStyles.size(); ++i)
        if (FStyles[i]->Color == c)
            return int(i);
    return -1;
}

// Returns the stored style of the colour or creates one. The base style matters only at creation:
// when the colour is already in the list, aBaseStyle is ignored. The list keeps ownership; the
// returned pointer survives growth of the vector, because the vector holds pointers and not the
// styles themselves.
TcxStyle* TKXDevexStyleList::ForceGetStyleByColor(TColor aColor, const TcxStyle* aBaseStyle)
{
    const int i = IndexOfStyleByColor(aColor);
    if (i >= 0)
        return Styles(i);
    auto style = std::make_unique<TcxStyle>();
    if (aBaseStyle)
        style->Assign(*aBaseStyle);
    // Set after Assign, which could otherwise overwrite the colour that serves as the look-up key.
    style->Color = ToQColor(aColor);
    FStyles.push_back(std::move(style));
    return FStyles.back().get();
}

// ---------------------------------------------------------------- tree-list search

TcxTervixTreeListIncrementalSearchHelper::TcxTervixTreeListIncrementalSearchHelper(QObject* AOwner)
    : QObject(AOwner)
{
    FTimer.setInterval(400);
    FTimer.setSingleShot(false);
    connect(&FTimer, &QTimer::timeout, this, &TcxTervixTreeListIncrementalSearchHelper::TimerFired);
}

// Gives the tree list its former key handler back; the installed lambda holds a pointer to this
// object and must not outlive it.
TcxTervixTreeListIncrementalSearchHelper::~TcxTervixTreeListIncrementalSearchHelper() { SetTreeList(nullptr); }

void TcxTervixTreeListIncrementalSearchHelper::Detach()
{
    if (FTreeList)
        FTreeList->OnKeyPress = FOldKeyPress;
    // Without this, the destruction of a formerly attached list would clear the state that belongs
    // to the next one.
    disconnect(FDestroyed);
    FOldKeyPress = nullptr;
    FTreeList = nullptr;
}

void TcxTervixTreeListIncrementalSearchHelper::SetTreeList(TcxDBTreeList* Value)
{
    Detach();
    FTimer.stop();
    if (!Value)
        return;
    FTreeList = Value;
    // When the list is destroyed first, only the own state is reset. Its OnKeyPress is not
    // restored, since by the time of this signal only the QObject part of the list is left.
    FDestroyed = connect(Value, &QObject::destroyed, this, [this] {
        FTimer.stop();
        FOldKeyPress = nullptr;
        FTreeList = nullptr;
    });
    // The built-in incremental search is switched off so that it does not handle the same keys as
    // this helper.
    Value->OptionsBehavior.IncSearch = false;
    FOldKeyPress = Value->OnKeyPress;
    Value->OnKeyPress = [this](TcxDBTreeList* sender, QChar& key) { KeyPress(sender, key); };
}

void TcxTervixTreeListIncrementalSearchHelper::KeyPress(TcxDBTreeList*, QChar& Key)
{
    // Each key stops the timer and a searched character starts it again, so the 400 ms count from
    // the last character. "a" and "b" typed quickly search for "ab"; with a longer pause "b"
    // starts a new text.
    FTimer.stop();
    if (Key.unicode() == 13 || Key.unicode() == 27 || !FTreeList)
        return;
    FTreeList->CancelIncSearching();
    // Other control characters, such as Backspace (8), drop the collected text and are left in Key
    // for further handling.
    if (Key.unicode() < 32) {
        FSearchText.clear();
        return;
    }
    FSearchText += Key;
    Search();
    // The character has been used up by the search, so the caller gets a null character back.
    Key = QChar(0);
    FTimer.start();
}

void TcxTervixTreeListIncrementalSearchHelper::TimerFired()
{
    FTimer.stop();
    FSearchText.clear();
    // After a pause the next search leaves the focused node, so typing the same letter again steps
    // to the next match.
    FSearchFromNext = true;
}

void TcxTervixTreeListIncrementalSearchHelper::Search()
{
    const QList<TcxTreeListNode*> nodes = FTreeList->VisibleNodes();
    if (nodes.isEmpty())
        return;
    TcxTreeListNode* focused = FTreeList->FocusedNode();
    const int at = nodes.indexOf(focused);
    bool startAfter = true;
    if (FSearchFromNext) {
        FSearchFromNext = false;
    } else if (focused && kxtextfiles::StartsWithStr(focused->Texts(FColumnIndex), FSearchText, false)) {
        return;
    }
    // The search begins after the focused node and wraps around. With 5 nodes and node 3 focused
    // the order is 4, 0, 1, 2, 3, so the focused node is tried last. Without a focused node, or
    // with the last one focused, it begins at 0.
    const int start = startAfter && at >= 0 && at + 1 < nodes.size() ? at + 1 : 0;
    for (int k = 0; k < nodes.size(); ++k) {
        TcxTreeListNode* n = nodes[(start + k) % nodes.size()];
        if (kxtextfiles::StartsWithStr(n->Texts(FColumnIndex), FSearchText, false)) {
            n->SetFocused(true);
            n->MakeVisible();
            return;
        }
    }
    // No node matches: the focus stays, and the next character begins a new text instead of
    // extending a hopeless one.
    FSearchText.clear();
}

namespace kxdevextools {

// ---------------------------------------------------------------- grid views

void SetGridViewReadOnly(TcxGridDBTableView* View)
{
    View->OptionsData.Appending = false;
    View->OptionsData.Deleting = false;
    View->OptionsData.Editing = false;
    View->OptionsData.Inserting = false;
}

void RecreateGridColumns(TcxGridDBTableView* View)
{
    View->BeginUpdate();
    // The guard ends the update even if clearing or creating the columns raises an exception.
    const TRestoreGuard endUpdate([View] { View->EndUpdate(); });
    View->ClearItems();
    View->CreateAllItems();
}

void LimitStringColumnWidths(TcxGridDBTableView* View, int Width)
{
    View->BeginUpdate();
    for (int i = 0; i < View->ColumnCount(); ++i) {
        TcxGridDBColumn* c = View->Columns(i);
        const TField* f = c->Field();
        // Only string fields longer than 30 are touched. A width of exactly 64 is replaced even by
        // a larger one: with Width = 200, a column of 64 or 300 becomes 200, while one of 150
        // keeps its size.
        if (f && f->DataType() == ftString && f->Size() > 30 && (c->Width() == 64 || c->Width() > Width))
            c->SetWidth(Width);
    }
    View->EndUpdate();
}

void SetGridColumnVisible(TcxGridDBColumn* Column, bool Visible)
{
    // Accepting nullptr lets a caller pass the result of FindGridColumnByFieldName directly.
    if (!Column)
        return;
    Column->SetVisible(Visible);
    Column->SetVisibleForCustomization(Visible);
}

TcxGridDBColumn* FindGridColumnByFieldName(const QString& FieldName, const TcxGridDBTableView* View)
{
    if (!View)
        return nullptr;
    for (int i = 0; i < View->ColumnCount(); ++i)
        if (View->Columns(i)->DataBinding.FieldName.compare(FieldName, Qt::CaseInsensitive) == 0)
            return View->Columns(i);
    return nullptr;
}

void DeleteColumnsNotInList(TcxGridDBTableView* View, const QString& FieldNames)
{
    // Names are not trimmed, so "A; B" does not keep column B. An empty list gives a single empty
    // name, and every column that has a field name is deleted.
    const QStringList names = FieldNames.split(u';');
    // Runs backwards, so a deletion does not shift the columns still to be visited.
    for (int i = View->ColumnCount() - 1; i >= 0; --i)
        if (!names.contains(View->Columns(i)->DataBinding.FieldName, Qt::CaseInsensitive))
            View->DeleteColumn(View->Columns(i));
}

void CopyGridColumns(const TcxGridDBTableView* Source, TcxGridDBTableView* Target)
{
    Target->BeginUpdate();
    // Source and Target must be different views, because the target's columns are removed before
    // the source is read.
    Target->ClearItems();
    for (int i = 0; i < Source->ColumnCount(); ++i) {
        const TcxGridDBColumn* s = Source->Columns(i);
        TcxGridDBColumn* t = Target->CreateColumn();
        t->SetName(s->Name());
        t->SetFieldName(s->DataBinding.FieldName);
        if (!s->Caption().isEmpty())
            t->SetCaption(s->Caption());
        t->SetWidth(s->Width());
        t->SetVisible(s->Visible());
        t->SetVisibleForCustomization(s->VisibleForCustomization());
        t->Properties = s->Properties;
    }
    Target->SetColumnsCustomized(true);
    Target->EndUpdate();
}

void SetGridCustomization(TcxGrid* Grid, bool Value)
{
    if (!Grid)
        return;
    for (int i = 0; i < Grid->ViewCount(); ++i)
        Grid->Views(i)->Controller()->SetCustomization(Value);
}

void ColumnsToVerticalGrid(const TcxGridDBTableView* View, TcxDBVerticalGrid* VerticalGrid)
{
    VerticalGrid->BeginUpdate();
    // Rows are appended to those already in the vertical grid; RecreateVerticalGridRows, in
    // contrast, clears them first.
    for (int i = 0; i < View->ColumnCount(); ++i)
        NewVerticalGridRow(VerticalGrid, View->Columns(i)->DataBinding.FieldName, View->Columns(i)->Caption());
    VerticalGrid->EndUpdate();
}

TcxDBEditorRow* NewVerticalGridRow(TcxDBVerticalGrid* VerticalGrid, const QString& FieldName,
                                   const QString& Caption)
{
    TcxDBEditorRow* row = VerticalGrid->Add();
    row->Properties.DataBinding.FieldName = FieldName;
    row->Properties.Caption = Caption;
    VerticalGrid->LayoutChanged();
    return row;
}

void RecreateVerticalGridRows(TcxDBVerticalGrid* VerticalGrid)
{
    VerticalGrid->BeginUpdate();
    VerticalGrid->ClearRows();
    // Without a data source or data set the grid is simply left without rows.
    if (VerticalGrid->DataSource() && VerticalGrid->DataSource()->DataSet())
        for (TField* f : VerticalGrid->DataSource()->DataSet()->Fields())
            NewVerticalGridRow(VerticalGrid, f->FieldName(), QString());
    VerticalGrid->EndUpdate();
}

// ---------------------------------------------------------------- export

void ExportGridToXls(TcxGrid* Grid, const QString& FileName)
{
    if (TcxGridDBTableView* view = Grid->ActiveView())
        gridexport::ExportGrid(*view, gefExcel, FileName);
}

namespace {

bool AskXlsFile(QString& FileName)
{
    // The default name is written to the caller's variable before the dialog opens, so it remains
    // there even after a cancel.
    if (FileName.isEmpty())
        FileName = QStringLiteral("export") + gridexport::FileExtension(gefExcel);
    TSaveDialog dialog;
    kxvcltools::PrepareFileDialog(dialog, FileName, gridexport::DialogFilter(gefExcel), QString());
    dialog.DefaultExt = gridexport::FileExtension(gefExcel);
    if (!dialog.Execute())
        return false;
    FileName = dialog.FileName;
    return true;
}

}  // namespace

bool ExportGridToXlsAsk(TcxGrid* Grid, QString& FileName)
{
    if (!AskXlsFile(FileName))
        return false;
    ExportGridToXls(Grid, FileName);
    return true;
}

void ExportQueryToXls(TDataSet* DataSet, const QString& FileName)
{
    // The source is declared before the grid, so it is destroyed after it and the view never
    // refers to a dead source.
    TDataSource source;
    source.SetDataSet(DataSet);
    TcxGrid grid;
    TcxGridDBTableView* view = grid.CreateView();
    view->DataController()->SetDataSource(&source);
    view->CreateAllItems();
    for (int i = 0; i < view->ColumnCount(); ++i) {
        const TField* f = view->Columns(i)->Field();
        if (!f || !f->Visible())
            view->Columns(i)->SetVisible(false);
    }
    gridexport::ExportGrid(*view, gefExcel, FileName);
}

bool ExportQueryToXlsAsk(TDataSet* DataSet, QString& FileName)
{
    if (!AskXlsFile(FileName))
        return false;
    ExportQueryToXls(DataSet, FileName);
    return true;
}

// ---------------------------------------------------------------- lists and combos

int FindTreeNodeIndexByData(const QTreeWidget* Tree, const QVariant& Data)
{
    // The index counts every node in depth-first order, children included. For A with children B
    // and C, followed by D at the top level, D has index 3.
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(Tree)); *it; ++it, ++index)
        if ((*it)->data(0, Qt::UserRole) == Data)
            return index;
    return -1;
}

int AddCheckListItem(QListWidget* List, const QString& Text, const QVariant& Object)
{
    // The constructor appends the item to the list, which then owns it. The row is asked from the
    // list at the end, as a sorted list may place the item elsewhere.
    auto* item = new QListWidgetItem(Text, List);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, Object);
    return List->row(item);
}

void SetCheckListBoxChecks(QListWidget* List, int Mode)
{
    // Mode 0 unchecks, 1 checks and 2 inverts all items. Mode 3 checks from the current row to the
    // end and leaves earlier items alone: with 5 items and current row 2, items 2, 3 and 4 are
    // checked. Without a current row (-1) it starts at 0.
    const int from = Mode == 3 ? std::max(List->currentRow(), 0) : 0;
    for (int i = from; i < List->count(); ++i) {
        QListWidgetItem* item = List->item(i);
        switch (Mode) {
        case 0: item->setCheckState(Qt::Unchecked); break;
        case 1: case 3: item->setCheckState(Qt::Checked); break;
        case 2:
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        default: break;
        }
    }
}

void GetCheckedItems(const QListWidget* List, QStringList& Texts, QVariantList& Objects, bool AsInteger)
{
    Texts.clear();
    Objects.clear();
    for (int i = 0; i < List->count(); ++i) {
        const QListWidgetItem* item = List->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const QVariant obj = item->data(Qt::UserRole);
        // Texts and Objects stay parallel, index by index. With AsInteger the text is the stored
        // object as a number, and an object that cannot be converted gives "0".
        Texts << (AsInteger ? QString::number(obj.toLongLong()) : item->text());
        Objects << obj;
    }
}

int CountCheckedItems(const QListWidget* List)
{
    int n = 0;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->checkState() == Qt::Checked)
            ++n;
    return n;
}

QVariant GetComboSelectedObject(const QComboBox* Combo)
{
    return Combo->currentIndex() >= 0 ? Combo->itemData(Combo->currentIndex()) : QVariant();
}

// Without a selection the result is 0, which cannot be told apart from a stored 0.
qint64 GetComboSelectedObjectAsInteger(const QComboBox* Combo) { return GetComboSelectedObject(Combo).toLongLong(); }

void SetComboItemIndex(QComboBox* Combo, int Index)
{
    QStringList items;
    for (int i = 0; i < Combo->count(); ++i)
        items << Combo->itemText(i);
    Combo->setCurrentIndex(kxvcltools::SafeItemIndex(items, Index));
}

void ClearBarItemLinks(TdxBarItemLinks* ItemLinks, bool FreeItems)
{
    if (!ItemLinks)
        return;
    if (FreeItems)
        for (int i = ItemLinks->Count() - 1; i >= 0; --i)
            if (i < ItemLinks->Count())
                delete ItemLinks->Items(i)->Item();
    ItemLinks->Clear();
}

// ---------------------------------------------------------------- layout groups

namespace {

// A layout item holding an editor bound to a field through a text binding
// (pictures, radio groups and check lists have none).
struct TBoundEdit {
    TLayoutItem* Item;
    TcxCustomEdit* Edit;
};

// Accepts nullptr, which is what CollectBoundEdits passes when the item's control is not an
// editor.
bool HasTextBinding(const TcxCustomEdit* edit)
{
    return edit && !edit->DataBinding()->DataField().isEmpty() && edit->DataBinding()->DataSource()
           && !qobject_cast<const TcxImage*>(edit) && !qobject_cast<const TcxRadioGroup*>(edit)
           && !qobject_cast<const TcxCheckListBox*>(edit);
}

void CollectBoundEdits(const TLayoutGroup* group, QList<TBoundEdit>& out)
{
    if (!group)
        return;
    // Subgroups are entered where they occur, so the editors come out in child order;
    // CheckRequiredLayoutFields lists the captions in that order.
    for (QWidget* child : group->Children()) {
        if (auto* sub = qobject_cast<TLayoutGroup*>(child)) {
            CollectBoundEdits(sub, out);
        } else if (auto* item = qobject_cast<TLayoutItem*>(child)) {
            auto* edit = qobject_cast<TcxCustomEdit*>(item->Control());
            if (HasTextBinding(edit))
                out.append({item, edit});
        }
    }
}

QList<TBoundEdit> BoundEdits(const TLayoutGroup* group)
{
    QList<TBoundEdit> result;
    CollectBoundEdits(group, result);
    return result;
}

// The field of the binding's data set (nullptr without name, source or data set).
TField* BoundField(const TcxCustomEdit* edit)
{
    TDataSet* ds = edit->DataBinding()->DataSet();
    const QString name = edit->DataBinding()->DataField();
    return ds && !name.isEmpty() ? ds->FindField(name) : nullptr;
}

const QString RequiredMark = QStringLiteral("* ");

}  // namespace

void MarkRequiredLayoutFields(TLayoutGroup* Group, TColor FilledColor, TColor EmptyColor,
                              const TcxEditValidateEvent& OnValidate)
{
    for (const TBoundEdit& b : BoundEdits(Group)) {
        TField* field = BoundField(b.Edit);
        if (field && field->Required()) {
            // Marked once, however often the form marks its group.
            if (!b.Item->Caption().startsWith(RequiredMark))
                b.Item->SetCaption(RequiredMark + b.Item->Caption());
            // The colour shows the state at the time of this call and does not follow later edits.
            // Only null counts as empty here, while CheckRequiredLayoutFields also counts an empty
            // string.
            b.Edit->SetStyleColor(ToQColor(field->IsNull() ? EmptyColor : FilledColor));
        }
        // Validation is set up for every bound editor of the group, required or not.
        b.Edit->ValidationOptions |= evoShowErrorIcon | evoAllowLoseFocus;
        b.Edit->OnValidate = OnValidate;
    }
}

bool IsRequiredLayoutEdit(TLayoutGroup* Group, const TcxCustomEdit* Edit)
{
    for (const TBoundEdit& b : BoundEdits(Group))
        if (b.Edit == Edit) {
            TField* field = BoundField(b.Edit);
            return field && field->Required();
        }
    return false;
}

// Appends the captions of empty required fields to Text, one per line, without clearing it first.
// The result reflects the whole Text, so start with an empty string; several groups can then be
// checked in a row with one shared list.
bool CheckRequiredLayoutFields(TLayoutGroup* Group, QString& Text, bool Colorize)
{
    for (const TBoundEdit& b : BoundEdits(Group)) {
        try {
            QString caption = b.Item->Caption();
            // The mark and the colons are removed for the message: "* Név:" is listed as "Név".
            if (caption.startsWith(RequiredMark))
                caption = caption.mid(RequiredMark.size());
            caption.remove(QLatin1Char(':'));
            TField* field = BoundField(b.Edit);
            const bool empty = field && field->Required() && (field->IsNull() || field->AsString().isEmpty());
            if (empty)
                Text += caption + QStringLiteral("\r\n");
            if (Colorize) {
                TColor color = empty ? TColor(0xE1DFFF) : kxgraphicstools::clWindow;
                // A disabled item always gets the button-face colour, yet its caption is still
                // listed when the field is empty.
                if (!b.Item->isEnabled())
                    color = kxgraphicstools::clBtnFace;
                b.Edit->SetStyleColor(ToQColor(color));
            }
        } catch (...) {
            // An editor that cannot be read is left out of the list.
        }
    }
    return Text.isEmpty();
}

void SetLayoutGroupReadOnly(TLayoutGroup* Group, bool ReadOnly)
{
    // Only editors with a text binding are reached, so pictures, radio groups and check lists keep
    // their state.
    for (const TBoundEdit& b : BoundEdits(Group)) {
        try {
            b.Edit->SetReadOnly(ReadOnly);
        } catch (...) {
            // An editor without a read-only state is left as it is.
        }
    }
}

TKXDevexStyleList* GlobalStyleList()
{
    // Created on the first call and kept until the program ends; callers must not delete it.
    static TKXDevexStyleList list;
    return &list;
}

// Callers asking for the same colour share one style object, so a change made to it shows
// everywhere it is used.
TcxStyle* StyleByColor(TColor Color) { return GlobalStyleList()->ForceGetStyleByColor(Color, nullptr); }

QColor ToQColor(TColor Color)
{
    // System colours are resolved first. A TColor keeps red in its lowest byte: 0xE1DFFF gives red
    // 0xFF, green 0xDF and blue 0xE1.
    const TColor rgb = kxgraphicstools::ColorToRGB(Color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace kxdevextools

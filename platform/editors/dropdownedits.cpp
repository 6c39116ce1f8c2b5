/*
 * Couples a line edit with a popup that is built on first use and then kept. The base class owns
 * the flow: DropDown asks OnInitPopup, builds the popup, sizes and places it, shows it and calls
 * PopupOpened; CloseUp hides it and hands the accept flag to PopupClosed, where a subclass turns
 * the popup's selection into an edit value. User choices go through ChangeEditValue and then
 * OnClick, while ShowText changes only the visible text. The lookup combo adds a data link and a
 * grid model on one list source, and keeps a typed search pending until it is committed or
 * dropped.
 */
#include "platform/editors/dropdownedits.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/editlocale.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

void SetupRecordGrid(QTableView* grid, TDataSet* dataSet)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    // setModel gives a view a new selection model, so a connection made before it would hang on
    // the old one. Without a data set the grid only selects rows.
    if (!dataSet || !grid->selectionModel())
        return;
    // The lambda can outlive the data set, so it holds a QPointer that turns null when the data
    // set is destroyed.
    QPointer<TDataSet> ds(dataSet);
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [ds](const QModelIndex& current) {
                         // Grid rows count from 0 and record numbers from 1: row 4 is record 5.
                         // The RecNo comparison skips the move when the data set already stands
                         // there, as when the grid merely follows it.
                         if (ds && current.isValid() && ds->Active() && ds->RecNo() != current.row() + 1)
                             ds->SetRecNo(current.row() + 1);
                     });
}

// ---- popup window

class TcxPopupWindow : public QFrame {
public:
    explicit TcxPopupWindow(TcxCustomDropDownEdit* edit)
        : QFrame(edit, Qt::Popup), E(edit), FLayout(new QVBoxLayout(this)), FGrip(new QSizeGrip(this))
    {
        setFrameShape(QFrame::Box);
        FLayout->setContentsMargins(1, 1, 1, 1);
        FLayout->setSpacing(0);
        FLayout->addWidget(FGrip, 0, Qt::AlignRight | Qt::AlignBottom);
        FGrip->setVisible(false);
    }
    // Index 0 puts the content above the size grip, and stretch 1 gives it all the spare height.
    // The layout reparents the widget, so the popup owns it from here on.
    void SetContent(QWidget* content) { FLayout->insertWidget(0, content, 1); }
    void SetSizeable(bool value) { FGrip->setVisible(value); }
    // True while CloseUp itself hides the window, so that hideEvent doesn't call CloseUp a second
    // time.
    bool Closing = false;

protected:
    // A Qt::Popup window is also hidden by Qt, for example on a click outside it. Such a hide is
    // reported to the edit as a close without a choice.
    void hideEvent(QHideEvent* event) override
    {
        QFrame::hideEvent(event);
        if (!Closing)
            E->CloseUp(false);
    }

private:
    TcxCustomDropDownEdit* E;
    QVBoxLayout* FLayout;
    QSizeGrip* FGrip;
};

// ---- drop-down edit

TcxCustomDropDownEdit::TcxCustomDropDownEdit(QWidget* parent) : TcxCustomEdit(parent), FEdit(new QLineEdit(this))
{
    SetInnerControl(FEdit);
    // textEdited fires for the user's typing only, not for setText, so ShowText can be called from
    // the edit handlers without looping.
    connect(FEdit, &QLineEdit::textEdited, this, [this](const QString& t) { InnerTextEdited(t); });
    AddButton(bkDown);
}

TcxCustomDropDownEdit::~TcxCustomDropDownEdit() = default;

QString TcxCustomDropDownEdit::Text() const { return FEdit->text(); }

// setText emits no textEdited, so the handler is called by hand to treat the text as if it had
// been typed.
void TcxCustomDropDownEdit::SetEditingText(const QString& text)
{
    FEdit->setText(text);
    InnerTextEdited(text);
}

void TcxCustomDropDownEdit::ShowText(const QString& text)
{
    // setText moves the cursor to the end and drops the selection, so an unchanged text is left
    // alone.
    if (FEdit->text() != text)
        FEdit->setText(text);
}

void TcxCustomDropDownEdit::DisplayValue(const QVariant& value) { ShowText(value.isNull() ? QString() : value.toString()); }

void TcxCustomDropDownEdit::ReadOnlyChanged() { FEdit->setReadOnly(ReadOnly()); }

void TcxCustomDropDownEdit::InnerTextEdited(const QString& text) { TcxCustomEdit::InnerTextEdited(text); }

// Window and content are created separately, each once. The size grip setting is applied here
// because SetPopupSizeable can only store it while there is no window.
TcxPopupWindow* TcxCustomDropDownEdit::Popup()
{
    if (!FPopup) {
        FPopup = new TcxPopupWindow(this);
        FPopup->SetSizeable(FSizeable);
    }
    if (!FContent) {
        FContent = PopupContent();
        if (FContent)
            FPopup->SetContent(FContent);
    }
    return FPopup;
}

// Null until the first DropDown has built the window.
QFrame* TcxCustomDropDownEdit::PopupWindow() const { return FPopup; }

void TcxCustomDropDownEdit::SetPopupSizeable(bool value)
{
    FSizeable = value;
    if (FPopup)
        FPopup->SetSizeable(value);
}

QSize TcxCustomDropDownEdit::PopupSize() const { return FPopup ? FPopup->size() : QSize(); }

QSize TcxCustomDropDownEdit::PopupContentSize() const { return FContent ? FContent->sizeHint() : QSize(200, 150); }

bool TcxCustomDropDownEdit::DroppedDown() const { return FPopup && FPopup->isVisible(); }

void TcxCustomDropDownEdit::DropDown()
{
    if (DroppedDown())
        return;
    // The handler receives allow by reference; setting it false stops the opening before anything
    // is built or shown.
    bool allow = true;
    if (OnInitPopup)
        OnInitPopup(this, allow);
    if (!allow)
        return;
    // Popup has to run before PopupContentSize, since an override may measure widgets that
    // PopupContent creates, as the lookup's grid.
    TcxPopupWindow* w = Popup();
    // The 2 pixels are the layout's margins of 1 on each side; the 12 make room for the size grip.
    // Content of 90 x 150 under an edit 120 wide, without a grip, first gives 92 x 152 and then
    // 120 x 152, as the popup is never narrower than the edit or FPopupMinWidth.
    QSize sz = PopupContentSize() + QSize(2, 2 + (FSizeable ? 12 : 0));
    sz.setWidth(qMax(sz.width(), qMax(width(), FPopupMinWidth)));
    w->resize(sz);
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (QScreen* scr = screen()) {
        const QRect avail = scr->availableGeometry();
        // A popup that would pass the bottom of the screen goes above the edit instead. With the
        // edit's top at 900, its height 20, a popup of 200 and a screen bottom of 1079, 920 + 200
        // is too far, so y becomes 900 - 200 = 700. The qMax keeps it from starting above the
        // available area.
        if (at.y() + sz.height() > avail.bottom())
            at.setY(qMax(avail.top(), mapToGlobal(QPoint(0, 0)).y() - sz.height()));
        if (at.x() + sz.width() > avail.right())
            at.setX(qMax(avail.left(), avail.right() - sz.width()));
    }
    w->move(at);
    w->show();
    // Called after show, so that overrides can give the focus to a visible widget; OnPopup then
    // sees the popup fully set up.
    PopupOpened();
    if (OnPopup)
        OnPopup(this);
}

// Visibility is read before the hide, because the hide would erase it. When the popup was not open
// and accept is false there is nothing to report; with accept true PopupClosed runs in either
// case.
void TcxCustomDropDownEdit::CloseUp(bool accept)
{
    if (!FPopup || FPopup->Closing)
        return;
    FPopup->Closing = true;
    const bool wasOpen = FPopup->isVisible();
    FPopup->hide();
    FPopup->Closing = false;
    if (!wasOpen && !accept)
        return;
    PopupClosed(accept);
    if (OnCloseUp)
        OnCloseUp(this);
}

void TcxCustomDropDownEdit::DoButtonClick(int index)
{
    if (index == 0) {
        if (DroppedDown())
            CloseUp(false);
        else
            DropDown();
        return;
    }
    TcxCustomEdit::DoButtonClick(index);
}

bool TcxCustomDropDownEdit::eventFilter(QObject* watched, QEvent* event)
{
    // F4 and Alt+Down act as a click on button 0, so they close an open popup too. Returning true
    // keeps the key from the line edit.
    if (watched == FEdit && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool alt = ke->modifiers() & Qt::AltModifier;
        if ((ke->key() == Qt::Key_Down && alt) || ke->key() == Qt::Key_F4) {
            ClickButton(0);
            return true;
        }
    }
    return TcxCustomEdit::eventFilter(watched, event);
}

// ---- combo box

TcxComboBox::TcxComboBox(QWidget* parent) : TcxCustomDropDownEdit(parent) {}

// The list widget exists only after the first opening; until then PopupContent will read FItems.
// The edit value is not touched, even if its text is no longer among the items.
void TcxComboBox::SetItems(const QStringList& items)
{
    FItems = items;
    if (FList) {
        FList->clear();
        FList->addItems(FItems);
    }
}

void TcxComboBox::AddItem(const QString& item) { SetItems(FItems + QStringList{item}); }

void TcxComboBox::SetDropDownListStyle(TcxEditDropDownListStyle style)
{
    FStyle = style;
    // A fixed list is not made read-only, because typing in it searches the items.
    LineEdit()->setReadOnly(ReadOnly());
}

// The position is looked up from the text, exactly and case-sensitively. With equal items the
// first one wins: for A, B, A a choice of index 2 reads back as 0.
int TcxComboBox::ItemIndex() const { return EditValue().isNull() ? -1 : int(FItems.indexOf(EditValue().toString())); }

void TcxComboBox::SetItemIndex(int index)
{
    // An index outside the items stands for no choice and gives a null value.
    const QVariant v = index >= 0 && index < FItems.size() ? QVariant(FItems[index]) : QVariant();
    if (ChangeEditValue(v) && OnClick)
        OnClick(this);
}

QWidget* TcxComboBox::PopupContent()
{
    FList = new QListWidget;
    FList->addItems(FItems);
    connect(FList, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
    connect(FList, &QListWidget::itemActivated, this, [this] { CloseUp(true); });
    return FList;
}

QSize TcxComboBox::PopupContentSize() const
{
    // At least one row is shown for an empty list and at most FRows, beyond which the list
    // scrolls. Three items with rows 18 high give 3 * 18 + 4 = 58.
    const int rows = qMax(1, qMin(FRows, int(FItems.size())));
    const int h = FList && FList->count() ? FList->sizeHintForRow(0) : fontMetrics().height() + 4;
    return QSize(width(), rows * h + 4);
}

void TcxComboBox::PopupOpened()
{
    // ItemIndex is -1 for a text that is not an item; that leaves no current row, and PopupClosed
    // then takes nothing.
    FList->setCurrentRow(ItemIndex());
    FList->setFocus();
}

void TcxComboBox::PopupClosed(bool accept)
{
    if (accept && FList && FList->currentRow() >= 0)
        SetItemIndex(FList->currentRow());
}

void TcxComboBox::InnerTextEdited(const QString& text)
{
    if (FStyle == lsEditList) {
        TcxCustomDropDownEdit::InnerTextEdited(text);
        return;
    }
    // a fixed list takes the first item that begins with what was typed
    for (int i = 0; i < FItems.size(); ++i)
        if (!text.isEmpty() && FItems[i].startsWith(text, Qt::CaseInsensitive)) {
            SetItemIndex(i);
            // Selects the part that was not typed, so the next key replaces it. With Apple and
            // Apricot, typing "ap" picks Apple and selects 3 characters from position 2, "ple"; an
            // "r" typed over them then leads to Apricot.
            LineEdit()->setSelection(int(text.size()), int(FItems[i].size() - text.size()));
            return;
        }
    ShowText(Text().isEmpty() ? QString() : EditValue().toString());
}

// ---- lookup combo

// Header captions of the lookup's columns over the data set model.
class TLookupHeaderModel : public QIdentityProxyModel {
public:
    explicit TLookupHeaderModel(TcxLookupComboBox* combo) : QIdentityProxyModel(combo), C(combo) {}
    // The proxy changes only the horizontal captions, and cells pass straight through. A section
    // is traced to its field and then to the list column of that name, ignoring case; a field that
    // is no list column gets an empty caption.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            TField* f = C->GridModel()->FieldOfColumn(section);
            if (f)
                for (const TcxLookupListColumn& c : C->ListColumns())
                    if (c.FieldName.compare(f->FieldName(), Qt::CaseInsensitive) == 0)
                        return c.Caption;
            return QString();
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    TcxLookupComboBox* C;
};

// Any change to the list may change the text belonging to the current key, so these notifications
// lead to ListChanged. Scrolling is ignored, as the text depends on the key and not on the list's
// current record.
class TcxLookupComboBox::TListLink : public TDataLink {
public:
    explicit TListLink(TcxLookupComboBox* c) : C(c) {}
    TcxLookupComboBox* C;

protected:
    void ActiveChanged() override { C->ListChanged(); }
    void DataSetChanged() override { C->ListChanged(); }
    void DataSetScrolled(int) override {}
    void RecordsInserted(int, int) override { C->ListChanged(); }
    void RecordDeleted(int) override { C->ListChanged(); }
    void RecordMoved(int, int) override { C->ListChanged(); }
    void RecordChanged(TField*) override { C->ListChanged(); }
};

TcxLookupComboBox::TcxLookupComboBox(QWidget* parent)
    : TcxCustomDropDownEdit(parent), FListLink(std::make_unique<TListLink>(this)),
      FModel(std::make_unique<TDataSetModel>())
{
    auto* header = new TLookupHeaderModel(this);
    header->setSourceModel(FModel.get());
    FHeaderModel = header;
}

TcxLookupComboBox::~TcxLookupComboBox()
{
    // The grid belongs to the popup and is destroyed later, with the base class's children, so it
    // must let go of the model first.
    if (FGrid)
        FGrid->setModel(nullptr);
    FGrid = nullptr;
    FSearching = true;   // no more list notifications
    FListLink->SetDataSource(nullptr);
    FModel->SetDataSource(nullptr);
    // The proxy is a child object of the combo and would otherwise be deleted only after FModel,
    // its source, which goes with the members.
    delete FHeaderModel;
    FHeaderModel = nullptr;
}

TDataSource* TcxLookupComboBox::ListSource() const { return FListLink->DataSource(); }

void TcxLookupComboBox::SetListSource(TDataSource* source)
{
    // The link and the grid model must share one source: record numbers found through the link are
    // used as row numbers of the model.
    FListLink->SetDataSource(source);
    FModel->SetDataSource(source);
    ListChanged();
}

void TcxLookupComboBox::SetKeyFieldNames(const QString& names)
{
    FKeyFieldNames = names;
    ListChanged();
}

QString TcxLookupComboBox::ListFieldNames() const
{
    QStringList names;
    for (const TcxLookupListColumn& c : FColumns)
        names.push_back(c.FieldName);
    return names.join(QLatin1Char(';'));
}

void TcxLookupComboBox::SetListFieldNames(const QString& names)
{
    QList<TcxLookupListColumn> cols;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        TcxLookupListColumn c;
        c.FieldName = n.trimmed();
        // A name kept from before takes over its whole old column: caption, width and the old
        // spelling. Going from "ID;NAME" to "name;CITY" keeps NAME as it was and gives CITY an
        // empty caption and width 0.
        for (const TcxLookupListColumn& old : FColumns)
            if (old.FieldName.compare(c.FieldName, Qt::CaseInsensitive) == 0)
                c = old;
        cols.push_back(c);
    }
    SetListColumns(cols);
}

void TcxLookupComboBox::SetListColumns(const QList<TcxLookupListColumn>& columns)
{
    FColumns = columns;
    ApplyColumns();
    ListChanged();
}

void TcxLookupComboBox::SetColumnCaption(int column, const QString& caption)
{
    if (column < 0 || column >= FColumns.size())
        return;
    FColumns[column].Caption = caption;
    ApplyColumns();
}

void TcxLookupComboBox::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= FColumns.size())
        return;
    FColumns[column].Width = width;
    ApplyColumns();
}

void TcxLookupComboBox::SetListFieldIndex(int index)
{
    FListFieldIndex = index;
    ListChanged();
}

void TcxLookupComboBox::SetShowHeader(bool value)
{
    FShowHeader = value;
    ApplyColumns();
}

QString TcxLookupComboBox::ListFieldName() const
{
    if (FColumns.isEmpty())
        return QString();
    // An index out of range is clamped: with 3 columns 5 means the last and -1 the first.
    return FColumns[qBound(0, FListFieldIndex, int(FColumns.size()) - 1)].FieldName;
}

// A null matches nothing, not even another null. The comparison as strings lets keys of different
// types meet, such as the number 5 and the text "5".
static bool SameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return false;
    if (a == b)
        return true;
    return a.toString() == b.toString();
}

QVariant TcxLookupComboBox::KeyOfRecord(int recNo) const
{
    TDataSet* ds = FListLink->DataSet();
    if (!ds || !ds->Active() || recNo < 1)
        return QVariant();
    // The field reads below get their record from peek, so it has to stay in scope until the
    // values are taken.
    const TRecordPeek peek(ds, recNo);
    if (!peek.Valid())
        return QVariant();
    const QStringList keys = FKeyFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (keys.size() == 1) {
        TField* f = ds->FindField(keys[0].trimmed());
        return f ? f->AsVariant() : QVariant();
    }
    // Several key fields give a list in the order of FKeyFieldNames, for example 1001 and 2. A
    // field that isn't found keeps its place as a null, so the positions still line up.
    QVariantList values;
    for (const QString& k : keys) {
        TField* f = ds->FindField(k.trimmed());
        values.push_back(f ? f->AsVariant() : QVariant());
    }
    return values;
}

// A linear scan that reads the key of each record until one fits, so the first of duplicate keys
// wins. It runs for each displayed value and list change, which is worth knowing with long lists.
int TcxLookupComboBox::RecNoOfKey(const QVariant& key) const
{
    TDataSet* ds = FListLink->DataSet();
    if (!ds || !ds->Active() || key.isNull() || FKeyFieldNames.isEmpty())
        return 0;
    const int n = ds->RecordCount();
    for (int r = 1; r <= n; ++r) {
        const QVariant k = KeyOfRecord(r);
        if (k.typeId() == QMetaType::QVariantList && key.typeId() == QMetaType::QVariantList) {
            const QVariantList a = k.toList(), b = key.toList();
            // Lists match only with equal length and each part equal. As SameKey refuses nulls, a
            // key with one null part finds no record.
            bool same = a.size() == b.size();
            for (int i = 0; same && i < a.size(); ++i)
                same = SameKey(a[i], b[i]);
            if (same)
                return r;
        } else if (SameKey(k, key)) {
            return r;
        }
    }
    return 0;
}

// A key that is not in the list, like a null key, shows as empty text.
QString TcxLookupComboBox::TextOfKey(const QVariant& key) const
{
    const int r = RecNoOfKey(key);
    TDataSet* ds = FListLink->DataSet();
    if (!r || !ds)
        return QString();
    const TRecordPeek peek(ds, r);
    TField* f = ds->FindField(ListFieldName());
    return peek.Valid() && f ? f->DisplayText() : QString();
}

int TcxLookupComboBox::SearchRecord(const QString& text) const
{
    TDataSet* ds = FListLink->DataSet();
    if (!ds || !ds->Active() || text.isEmpty())
        return 0;
    TField* f = ds->FindField(ListFieldName());
    if (!f)
        return 0;
    const int n = ds->RecordCount();
    // The scan follows the data set's own order, so the first match depends on how the list is
    // sorted.
    for (int r = 1; r <= n; ++r) {
        const TRecordPeek peek(ds, r);
        if (peek.Valid()
            && f->AsString().startsWith(text, FCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive))
            return r;
    }
    return 0;
}

void TcxLookupComboBox::PickRecord(int recNo)
{
    TDataSet* ds = FListLink->DataSet();
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount())
        return;
    // Cleared first, so that a later CommitEditing does not pick the same found record again.
    FFoundRecNo = 0;
    const QVariant key = KeyOfRecord(recNo);
    // The list is moved only while browsing, so a pick doesn't disturb a record being edited or
    // inserted there. The move comes before the value changes, so OnClick finds the list on the
    // picked record.
    if (ds->State() == dsBrowse)
        ds->SetRecNo(recNo);
    if (ChangeEditValue(key) && OnClick)
        OnClick(this);
}

void TcxLookupComboBox::DisplayValue(const QVariant& value)
{
    FFoundRecNo = 0;   // a new value drops a search not taken
    ShowText(TextOfKey(value));
}

void TcxLookupComboBox::ListChanged()
{
    // While a search is running the edit holds what the user typed, and a refresh would replace it
    // with the text of the current value.
    if (FSearching)
        return;
    ShowText(TextOfKey(EditValue()));
    ApplyColumns();
}

// Hides every model column, then shows the list columns one by one at the next visual place. Only
// visual positions change; model column numbers stay, and the header captions rely on that. For
// model columns ID, NAME, CITY and the list "NAME;CITY", NAME moves to place 0 and CITY to 1, with
// ID hidden behind them. Names without a field are skipped.
void TcxLookupComboBox::ApplyColumns()
{
    if (!FGrid)
        return;
    QHeaderView* hh = FGrid->horizontalHeader();
    hh->setVisible(FShowHeader);
    const int n = FModel->columnCount();
    for (int c = 0; c < n; ++c)
        FGrid->setColumnHidden(c, true);
    int visual = 0;
    for (const TcxLookupListColumn& col : FColumns) {
        TDataSet* ds = FModel->DataSet();
        TField* f = ds ? ds->FindField(col.FieldName) : nullptr;
        const int c = f ? FModel->ColumnOfField(f) : -1;
        if (c < 0)
            continue;
        FGrid->setColumnHidden(c, false);
        hh->moveSection(hh->visualIndex(c), visual++);
        // Without a width of its own a column follows the field, within 40 to 400 pixels. At 7
        // pixels a character, a display width of 10 gives 78, 3 gives 29 and so 40, and 100 gives
        // 708 and so 400.
        const int w = col.Width > 0 ? col.Width
                                    : qBound(40, f->DisplayWidth() * fontMetrics().averageCharWidth() + 8, 400);
        FGrid->setColumnWidth(c, w);
    }
    // Captions live in FColumns, outside the model, so the view has to be told to read them again.
    FHeaderModel->headerDataChanged(Qt::Horizontal, 0, qMax(0, n - 1));
}

QWidget* TcxLookupComboBox::PopupContent()
{
    FGrid = new QTableView;
    FGrid->setModel(FHeaderModel);
    // No data set is passed: moving through the open grid must not move the list's current record.
    // PickRecord does that once a choice is made.
    SetupRecordGrid(FGrid);
    // the popup is as wide as its columns; a sizeable one may be made wider
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    FGrid->setAlternatingRowColors(false);
    // Lets eventFilter see Enter and Escape while the grid has the focus.
    FGrid->installEventFilter(this);
    connect(FGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // PopupClosed takes the record from the current index, so it must be set before CloseUp.
        FGrid->setCurrentIndex(index);
        CloseUp(true);
    });
    ApplyColumns();
    return FGrid;
}

// Needs FGrid, so PopupContent must have run. Two columns of 78 and 120 give w = 200; with a grid
// frame of 1 the result is 206 wide. Space for the vertical scroll bar is added only when there
// are more records than FRows.
QSize TcxLookupComboBox::PopupContentSize() const
{
    int w = 2;
    for (int c = 0; c < FModel->columnCount(); ++c)
        if (!FGrid->isColumnHidden(c))
            w += FGrid->columnWidth(c);
    const int rows = qMax(1, qMin(FRows, FModel->rowCount()));
    int h = rows * FGrid->verticalHeader()->defaultSectionSize() + 4;
    if (FShowHeader)
        h += FGrid->horizontalHeader()->sizeHint().height();
    if (FModel->rowCount() > FRows)
        w += FGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = 2 * FGrid->frameWidth() + 4;
    return QSize(w + frame, h + frame);
}

void TcxLookupComboBox::PopupOpened()
{
    const int r = RecNoOfKey(EditValue());
    if (r > 0) {
        // logicalIndex(0) is the column shown leftmost; model column 0 may be hidden.
        const QModelIndex ix = FHeaderModel->index(r - 1, FGrid->horizontalHeader()->logicalIndex(0));
        FGrid->setCurrentIndex(ix);
        FGrid->selectRow(r - 1);
        FGrid->scrollTo(ix);
    }
    FGrid->setFocus();
}

void TcxLookupComboBox::PopupClosed(bool accept)
{
    if (accept && FGrid && FGrid->currentIndex().isValid())
        PickRecord(FGrid->currentIndex().row() + 1);
    else if (FFoundRecNo == 0)
        ShowText(TextOfKey(EditValue()));
    // else the popup hid by a click elsewhere: the found record stays to be taken
}

void TcxLookupComboBox::CommitEditing(bool Leaving)
{
    // Opening the popup during a search moves the focus to the grid and back; a commit arriving in
    // between must not end the search.
    if (FSearching)
        return;
    if (FFoundRecNo <= 0) {
        // a fixed list shows its value's text once left
        if (FStyle == lsFixedList && !DroppedDown())
            ShowText(TextOfKey(EditValue()));
        return;
    }
    if (DroppedDown()) {
        if (Leaving)
            return;   // the focus went into the popup
        // Closing runs PopupClosed and the OnCloseUp handler, so the found record is kept aside
        // and restored for the pick.
        const int r = FFoundRecNo;
        CloseUp(false);
        FFoundRecNo = r;
    }
    PickRecord(FFoundRecNo);
    // Replaces the typed beginning with the full text, also when the picked key equals the value
    // already held.
    ShowText(TextOfKey(EditValue()));
}

void TcxLookupComboBox::InnerTextEdited(const QString& text)
{
    const int r = SearchRecord(text);
    FFoundRecNo = qMax(r, 0);
    if (r <= 0) {
        if (FStyle == lsFixedList) {
            // nothing begins with it: the text stays what it was before the key
            QString back = text;
            back.chop(1);
            // The shortened text is searched again, so the pending record fits what is shown. If
            // "Bu" finds a record and "Bux" does not, the edit returns to "Bu" with that record
            // still pending.
            FFoundRecNo = back.isEmpty() ? 0 : SearchRecord(back);
            ShowText(FFoundRecNo > 0 || back.isEmpty() ? back : TextOfKey(EditValue()));
        }
        return;
    }
    // From here to the reset, ListChanged and CommitEditing do nothing, so opening the popup and
    // moving the focus can't overwrite the typed text.
    FSearching = true;
    if (!DroppedDown())
        DropDown();
    const QModelIndex ix = FHeaderModel->index(r - 1, FGrid->horizontalHeader()->logicalIndex(0));
    FGrid->setCurrentIndex(ix);
    FGrid->selectRow(r - 1);
    FGrid->scrollTo(ix);
    ShowText(text);
    // PopupOpened gave the focus to the grid; it goes back so that typing can continue.
    LineEdit()->setFocus();
    FSearching = false;
}

bool TcxLookupComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == FGrid || watched == LineEdit())) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (DroppedDown() && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            CloseUp(true);
            return true;
        }
        if (DroppedDown() && ke->key() == Qt::Key_Escape) {
            // Dropping the found record before the close makes PopupClosed restore the text of the
            // value.
            FFoundRecNo = 0;
            CloseUp(false);
            return true;
        }
        // During a search the focus stays in the line edit, so the arrows are passed on to the
        // grid. Enter then takes the row reached that way.
        if (watched == LineEdit() && DroppedDown() && (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Up)) {
            QApplication::sendEvent(FGrid, event);
            return true;
        }
    }
    return TcxCustomDropDownEdit::eventFilter(watched, event);
}

// ---- popup edit

TcxPopupEdit::TcxPopupEdit(QWidget* parent) : TcxCustomDropDownEdit(parent) {}

TcxPopupEdit::~TcxPopupEdit()
{
    // the popup control belongs to someone else: hand it back before the popup goes
    if (FControl && FHolder && FControl->parentWidget() == FHolder) {
        FControl->hide();
        FControl->setParent(FControlParent);
    }
}

// The control is only remembered and hidden here; it stays with its parent until the popup opens.
void TcxPopupEdit::SetPopupControl(QWidget* control)
{
    FControl = control;
    if (control)
        control->hide();
}

QWidget* TcxPopupEdit::PopupContent()
{
    FHolder = new QWidget;
    auto* lay = new QVBoxLayout(FHolder);
    lay->setContentsMargins(0, 0, 0, 0);
    return FHolder;
}

QSize TcxPopupEdit::PopupContentSize() const
{
    if (!FControl)
        return QSize(width(), 100);
    // The control's own size is used if it is wider than 10 pixels, otherwise its size hint, and
    // never less than its minimum: 300 x 200 with a minimum of 320 x 100 gives 320 x 200.
    const QSize s = FControl->size().isValid() && FControl->width() > 10 ? FControl->size() : FControl->sizeHint();
    return s.expandedTo(FControl->minimumSize());
}

void TcxPopupEdit::PopupOpened()
{
    if (!FControl)
        return;
    // The parent is noted only when the control is moved in; otherwise the holder itself could be
    // recorded as the place to return to.
    if (FControl->parentWidget() != FHolder) {
        FControlParent = FControl->parentWidget();
        FHolder->layout()->addWidget(FControl);
    }
    FControl->show();
}

void TcxPopupEdit::PopupClosed(bool)
{
    if (!FControl || FControl->parentWidget() != FHolder)
        return;
    FHolder->layout()->removeWidget(FControl);
    FControl->hide();
    // FControlParent is a QPointer, so if that parent has been destroyed meanwhile the control is
    // left without a parent.
    FControl->setParent(FControlParent);
}

// ---- date edit

TcxDateEdit::TcxDateEdit(QWidget* parent) : TcxCustomDropDownEdit(parent)
{
    connect(LineEdit(), &QLineEdit::returnPressed, this, [this] { CommitText(); });
}

// The value is not converted, only shown again in the new kind's format. Date, DateTime and
// FormatValue therefore accept both a QDate and a QDateTime.
void TcxDateEdit::SetKind(TcxDateEditKind kind)
{
    FKind = kind;
    UpdateButtons();
    DisplayValue(EditValue());
}

QDate TcxDateEdit::Date() const
{
    const QVariant v = EditValue();
    if (v.isNull())
        return QDate();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

void TcxDateEdit::SetDate(const QDate& date)
{
    // An invalid date clears the value. In the date-and-time kind a plain date means midnight.
    if (!date.isValid())
        SetEditValue(QVariant());
    else if (FKind == ckDate)
        SetEditValue(date);
    else
        SetEditValue(QDateTime(date, QTime(0, 0)));
}

QDateTime TcxDateEdit::DateTime() const
{
    const QVariant v = EditValue();
    if (v.isNull())
        return QDateTime();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime(v.toDate(), QTime(0, 0));
}

void TcxDateEdit::SetDateTime(const QDateTime& value)
{
    if (!value.isValid())
        SetEditValue(QVariant());
    else if (FKind == ckDate)
        SetEditValue(value.date());
    else
        SetEditValue(value);
}

void TcxDateEdit::SetDateButtons(int buttons)
{
    FDateButtons = buttons;
    UpdateButtons();
}

void TcxDateEdit::SetDisplayFormat(const QString& format)
{
    FDisplayFormat = format;
    DisplayValue(EditValue());
}

QDateTime TcxDateEdit::Now() const { return NowProvider ? NowProvider() : QDateTime::currentDateTime(); }

QString TcxDateEdit::FormatValue(const QVariant& value) const
{
    if (value.isNull())
        return QString();
    QString fmt = FDisplayFormat;
    if (fmt.isEmpty())
        fmt = FKind == ckDate ? FormatSettings().ShortDateFormat
                              : FormatSettings().ShortDateFormat + QLatin1Char(' ') + FormatSettings().ShortTimeFormat;
    const QDateTime dt = value.typeId() == QMetaType::QDateTime ? value.toDateTime()
                                                                : QDateTime(value.toDate(), QTime(0, 0));
    return FormatDateTime(fmt, QDateTimeToDateTime(dt));
}

bool TcxDateEdit::ParseText(const QString& text, QVariant& value) const
{
    QString t = text.trimmed();
    if (t.isEmpty()) {
        value = QVariant();
        return true;
    }
    // Text that was not changed returns the value itself, so parts the format leaves out survive:
    // 14:30:45 shown as 14:30 keeps its seconds.
    if (t == FormatValue(EditValue())) {
        value = EditValue();
        return true;
    }
    TDateTime d = 0;
    auto read = [&d](const QString& s) { return TryStrToDate(s, d) || TryStrToDateTime(s, d); };
    bool ok = read(t);
    if (!ok) {
        // a shown weekday name after the date
        const int sp = int(t.lastIndexOf(QLatin1Char(' ')));
        // Drops the last word and tries once more with what stands before it.
        if (sp > 0)
            ok = read(t.left(sp).trimmed());
    }
    if (!ok)
        return false;
    const QDateTime dt = DateTimeToQDateTime(d);
    value = FKind == ckDate ? QVariant(dt.date()) : QVariant(dt);
    return true;
}

// Reached by Enter, by leaving the edit and by SetEditingText. Unreadable text is replaced with
// the text of the current value, and an equal value is only shown again, which brings the typing
// into the display format. A second call right after the first changes nothing.
void TcxDateEdit::CommitText()
{
    QVariant v;
    if (!ParseText(LineEdit()->text(), v)) {
        DisplayValue(EditValue());
        return;
    }
    // The isNull test tells a null apart from a value that merely compares equal to it.
    if (v == EditValue() && v.isNull() == EditValue().isNull()) {
        DisplayValue(v);
        return;
    }
    ChangeEditValue(v);
}

void TcxDateEdit::SetEditingText(const QString& text)
{
    LineEdit()->setText(text);
    CommitText();
}

void TcxDateEdit::DisplayValue(const QVariant& value) { ShowText(FormatValue(value)); }

// Reads the field in the type that fits the kind, so ckDate drops the time of day. WriteField is
// the way back and stores a QDate as midnight.
QVariant TcxDateEdit::FieldToEditValue(TField* field) const
{
    if (field->IsNull())
        return QVariant();
    const QDateTime dt = DateTimeToQDateTime(field->AsDateTime());
    return FKind == ckDate ? QVariant(dt.date()) : QVariant(dt);
}

void TcxDateEdit::WriteField(TField* field, const QVariant& value)
{
    if (value.isNull()) {
        field->Clear();
        return;
    }
    const QDateTime dt = value.typeId() == QMetaType::QDateTime ? value.toDateTime()
                                                                : QDateTime(value.toDate(), QTime(0, 0));
    field->SetAsDateTime(QDateTimeToDateTime(dt));
}

void TcxDateEdit::PressToday()
{
    // The popup is closed without accepting first, so the day selected in the calendar is not
    // taken as well.
    CloseUp(false);
    const QDate today = Now().date();
    if (ChangeEditValue(FKind == ckDate ? QVariant(today) : QVariant(QDateTime(today, QTime(0, 0)))) && OnClick)
        OnClick(this);
}

void TcxDateEdit::PressNow()
{
    CloseUp(false);
    const QDateTime now = Now();
    // Seconds are cut off: 14:37:52 becomes 14:37:00. Today, in contrast, sets midnight.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (ChangeEditValue(FKind == ckDate ? QVariant(now.date()) : QVariant(minute)) && OnClick)
        OnClick(this);
}

void TcxDateEdit::PressClear()
{
    CloseUp(false);
    if (ChangeEditValue(QVariant()) && OnClick)
        OnClick(this);
}

void TcxDateEdit::UpdateButtons()
{
    // The buttons don't exist before the first opening. PopupContent calls this at its end, so
    // settings made earlier take effect then.
    if (!FCalendar)
        return;
    // FDateButtons is a set of bits. The default btnClear | btnToday is 1 | 4 = 5, and 5 & 2 is 0,
    // so Now stays hidden.
    FToday->setVisible(FDateButtons & btnToday);
    FNow->setVisible(FDateButtons & btnNow);
    FClear->setVisible(FDateButtons & btnClear);
    FPopupTime->setVisible(FKind == ckDateTime);
}

QWidget* TcxDateEdit::PopupContent()
{
    auto* box = new QWidget;
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(2, 2, 2, 2);
    FCalendar = new QCalendarWidget(box);
    FCalendar->setLocale(editlocale::ProgramLocale());
    FCalendar->setFirstDayOfWeek(Qt::Monday);
    FCalendar->setGridVisible(false);
    lay->addWidget(FCalendar);
    FPopupTime = new QTimeEdit(box);
    FPopupTime->setLocale(editlocale::ProgramLocale());
    FPopupTime->setDisplayFormat(QStringLiteral("HH:mm"));
    lay->addWidget(FPopupTime);
    auto* row = new QHBoxLayout;
    FToday = new QPushButton(QStringLiteral("Ma"), box);
    FNow = new QPushButton(QStringLiteral("Most"), box);
    FClear = new QPushButton(QStringLiteral("Törlés"), box);
    for (QPushButton* b : {FToday, FNow, FClear}) {
        // Without a focus policy the buttons leave the focus in the calendar when clicked.
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    }
    lay->addLayout(row);
    connect(FToday, &QPushButton::clicked, this, [this] { PressToday(); });
    connect(FNow, &QPushButton::clicked, this, [this] { PressNow(); });
    connect(FClear, &QPushButton::clicked, this, [this] { PressClear(); });
    connect(FCalendar, &QCalendarWidget::clicked, this, [this] { CloseUp(true); });
    connect(FCalendar, &QCalendarWidget::activated, this, [this] { CloseUp(true); });
    UpdateButtons();
    return box;
}

void TcxDateEdit::PopupOpened()
{
    const QDateTime cur = DateTime();
    // With a null value the calendar starts at today and the time at 00:00; the value itself stays
    // null until something is chosen.
    FCalendar->setSelectedDate(cur.isValid() ? cur.date() : Now().date());
    FPopupTime->setTime(cur.isValid() ? cur.time() : QTime(0, 0));
    FCalendar->setFocus();
}

void TcxDateEdit::PopupClosed(bool accept)
{
    if (!accept || !FCalendar)
        return;
    const QDate d = FCalendar->selectedDate();
    // The calendar gives only the day; in the date-and-time kind the time comes from the popup's
    // time field.
    const QVariant v = FKind == ckDate ? QVariant(d) : QVariant(QDateTime(d, FPopupTime->time()));
    if (ChangeEditValue(v) && OnClick)
        OnClick(this);
}

bool TcxDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LineEdit()) {
        if (event->type() == QEvent::FocusOut)
            CommitText();
        else if (event->type() == QEvent::FocusIn && FDropOnActivate)
            QTimer::singleShot(0, this, [this] {
                if (LineEdit()->hasFocus())
                    DropDown();
            });
    }
    return TcxCustomDropDownEdit::eventFilter(watched, event);
}

TcxDateTimeEdit::TcxDateTimeEdit(QWidget* parent) : TcxDateEdit(parent)
{
    // The popup isn't built yet, so both calls just store their settings for PopupContent to
    // apply.
    SetKind(ckDateTime);
    SetDateButtons(btnClear | btnNow | btnToday);
}

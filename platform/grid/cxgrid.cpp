#include "platform/grid/cxgrid.h"

#include "platform/core/currency.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/dialogs.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString ViewClass = QStringLiteral("TcxGridDBTableView");
const QString ColumnClass = QStringLiteral("TcxGridDBColumn");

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

bool IsDateField(const TField* f)
{
    return f->DataType() == ftDate || f->DataType() == ftTime || f->DataType() == ftDateTime
        || f->DataType() == ftTimeStamp;
}

// A sort key of one value: nulls first, then numbers (dates as day numbers)
// or collation keys of texts.
struct TSortValue {
    bool Null = true;
    double Number = 0;
    std::optional<QCollatorSortKey> Text;
};

int CompareSortValues(const TSortValue& a, const TSortValue& b, bool text)
{
    if (a.Null || b.Null)
        return int(b.Null) - int(a.Null);
    if (text)
        return a.Text->compare(*b.Text);
    return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
}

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

QString KindName(TcxSummaryKind k)
{
    static const char* names[] = {"None", "Sum", "Min", "Max", "Count", "Average"};
    return QString::fromLatin1(names[int(k)]);
}

TcxSummaryKind KindOfName(const QString& s)
{
    for (int k = skNone; k <= skAverage; ++k)
        if (KindName(TcxSummaryKind(k)).compare(s, Qt::CaseInsensitive) == 0)
            return TcxSummaryKind(k);
    return skNone;
}

// One summary being counted.
struct TAccumulator {
    int Count = 0;
    double Sum = 0;
    Currency Exact;
    bool UseExact = false;
    bool HasMin = false;
    double Min = 0, Max = 0;
    QString MinText, MaxText;
    bool Text = false;

    void Add(const TField* f)
    {
        if (f->IsNull())
            return;
        ++Count;
        if (Text) {
            const QString t = f->AsString();
            if (!HasMin || t.localeAwareCompare(MinText) < 0)
                MinText = t;
            if (!HasMin || t.localeAwareCompare(MaxText) > 0)
                MaxText = t;
            HasMin = true;
            return;
        }
        double x = 0;
        if (UseExact) {
            const Currency c = VarToCurr(f->AsVariant());
            Exact += c;
            x = c.ToDouble();
        } else if (IsDateField(f)) {
            x = f->AsDateTime();
        } else {
            x = f->AsFloat();
        }
        Sum += x;
        if (!HasMin || x < Min)
            Min = x;
        if (!HasMin || x > Max)
            Max = x;
        HasMin = true;
    }

    QVariant Result(TcxSummaryKind kind) const
    {
        if (kind == skCount)
            return Count;
        if (Count == 0)
            return Null();
        switch (kind) {
        case skSum: return UseExact ? Exact.ToDouble() : Sum;
        case skMin: return Text ? QVariant(MinText) : QVariant(Min);
        case skMax: return Text ? QVariant(MaxText) : QVariant(Max);
        case skAverage: return (UseExact ? Exact.ToDouble() : Sum) / Count;
        default: return Null();
        }
    }
};

QString FormatSummary(const TcxDataSummaryItem& item, const QVariant& value, const TField* field)
{
    if (item.Kind == skNone)
        return QString();
    if (VarIsNull(value) || !value.isValid())
        return item.Format.contains(QLatin1Char('%')) ? Format(item.Format, {QString()}) : QString();
    if (item.Format.contains(QLatin1Char('%'))) {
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

bool LikeMatch(const QString& text, const QString& pattern)
{
    // '%' any run, '_' one character; case-insensitive.
    const QString t = text.toCaseFolded(), p = pattern.toCaseFolded();
    std::vector<std::vector<char>> memo;
    int n = int(t.size()), m = int(p.size());
    std::vector<char> prev(size_t(n + 1), 0), cur(size_t(n + 1), 0);
    prev[0] = 1;
    for (int j = 1; j <= m; ++j) {
        const QChar pc = p.at(j - 1);
        cur.assign(size_t(n + 1), 0);
        cur[0] = pc == QLatin1Char('%') ? prev[0] : 0;
        for (int i = 1; i <= n; ++i) {
            if (pc == QLatin1Char('%'))
                cur[size_t(i)] = prev[size_t(i)] || cur[size_t(i - 1)];
            else if (pc == QLatin1Char('_') || pc == t.at(i - 1))
                cur[size_t(i)] = prev[size_t(i - 1)];
        }
        std::swap(prev, cur);
    }
    return prev[size_t(n)] != 0;
}

}   // namespace

// ======================================================================== implementation

class TRowsModel;
class TBodyView;
class TFooterWidget;
class TFilterRowWidget;
class TGroupByBox;
class TCellDelegate;

class TcxGridDBTableView::TImpl : public QObject {
public:
    enum TRowKind : quint8 { rkData, rkGroup, rkGroupFooter, rkFooter };
    struct TRow {
        TRowKind Kind;
        quint8 Level;
        int Ref;   // data: record; group and group footer: group
    };
    struct TGroup {
        int Level = 0, Parent = -1;
        int First = 0, Last = 0;            // in Order
        QString Path;
        QString Text;                        // display text of the group value
        std::vector<QVariant> Sums;          // DefaultGroupSummaryItems
        std::vector<int> Children;           // sub-groups
    };

    explicit TImpl(TcxGridDBTableView* view);
    ~TImpl() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    TcxGridDBTableView* V;
    int DragSection = -1;          // header section pressed
    bool InDragRelease = false;
    QPointer<TDataSource> Source;
    TDataSetModel* Model = nullptr;
    TRowsModel* Rows = nullptr;
    QWidget* Site = nullptr;
    TGroupByBox* GroupBox = nullptr;
    QWidget* FindBar = nullptr;
    QLineEdit* FindEdit = nullptr;
    TFilterRowWidget* FilterRowW = nullptr;
    TBodyView* Table = nullptr;
    TFooterWidget* FooterW = nullptr;
    TCellDelegate* Delegate = nullptr;
    QPointer<QDialog> Chooser;
    QListWidget* ChooserList = nullptr;

    class TLink;
    std::unique_ptr<TLink> Link;

    int UpdateCount = 0;
    bool Dirty = false, NeedReset = false, InUpdate = false, Syncing = false, PendingEdit = false;
    bool InReset = false;   // inside the source model's reset
    std::vector<int> Order;
    std::vector<TGroup> Groups;
    std::vector<int> TopGroups;
    std::vector<TRow> RowList;
    std::vector<TcxGridDBColumn*> Visible;     // visible columns in order
    std::vector<int> RowOfRecordCache;
    bool RowOfRecordValid = false;
    bool DefaultExpanded = false;
    QSet<QString> Toggled;
    QString IncText;
    // Export rows: everything expanded.
    mutable std::vector<TRow> ExportRows;
    mutable bool ExportValid = false;

    TDataSet* DataSet() const { return Source ? Source->DataSet() : nullptr; }
    int RecordTotal() const { return Model ? Model->rowCount() : 0; }
    bool NeedsAll() const;
    bool GroupExpanded(const TGroup& g) const { return DefaultExpanded != Toggled.contains(g.Path); }

    // Reads record r through fn (fields read the record while fn runs).
    template <class F> bool Peek(int r, F&& fn) const;
    QVariant Value(int record, const TField* f) const;
    QString Text(int record, const TField* f) const;

    void SetSource(TDataSource* source);
    void ComputeVisible();
    void Compute();                     // Order, Groups, summaries
    void Flatten(std::vector<TRow>& out, bool all) const;
    void FlattenGroup(std::vector<TRow>& out, int g, bool all) const;
    // Recomputes and keeps the place; translate maps an old record index
    // to its new one (-1: gone).
    void Update(const std::function<int(int)>& translate = {});
    void Reset();
    void Changed();                      // a setting changed: update unless inside BeginUpdate
    int RowOfRecord(int record);
    void EnsureRecordVisible(int record);
    void FocusRow(int row, bool select);
    void CursorMoved(bool expand = true);
    void CurrentRowChanged(int prev, int cur);
    void SyncWidgets();
    void ShowChooser(bool on);
    void FillChooser();
    void IncSearch(const QString& text);
    void ShowError(const std::exception& e);
    // Text of a group row.
    QString GroupRowText(const TGroup& g) const;
    QString GroupFooterText(const TGroup& g, const TcxGridDBColumn* c) const;
    QString FooterText(const TcxGridDBColumn* c) const;
    TField* FieldOf(const QString& name) const;
    bool RecordPasses(int r, const std::vector<std::pair<const TcxFilterCondition*, TField*>>& conds,
                      const std::vector<TField*>& findFields, const QString& find) const;
    void Toggle(int groupIndex);
};

class TcxGridDBTableView::TImpl::TLink : public TDataLink {
public:
    explicit TLink(TImpl* impl) : I(impl) {}
    TImpl* I;

protected:
    void DataSetScrolled(int) override { I->CursorMoved(); }
    void EditingChanged() override
    {
        if (!Editing() && I->PendingEdit) {
            I->PendingEdit = false;
            I->Update();
        }
    }
    void DataSetChanged() override {}
    void RecordsInserted(int, int) override {}
    void RecordDeleted(int) override {}
    void RecordMoved(int, int) override {}
};

// ------------------------------------------------------------------ the rows model

class TRowsModel : public QAbstractTableModel {
public:
    explicit TRowsModel(TcxGridDBTableView::TImpl* impl) : QAbstractTableModel(impl), I(impl) {}
    TcxGridDBTableView::TImpl* I;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(I->RowList.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(I->Visible.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(I->Visible.size()))
            return I->Visible[size_t(section)]->Caption();
        return QVariant();
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && I->Model && I->Model->canFetchMore(QModelIndex());
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid() && I->Model)
            I->Model->fetchMore(QModelIndex());
    }
    void BeginLayout() { Q_EMIT layoutAboutToBeChanged(); }
    void EndLayout(const QModelIndexList& from, const QModelIndexList& to)
    {
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged();
    }
    QModelIndexList Persistent() const { return persistentIndexList(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
};

// ------------------------------------------------------------------ widgets

class TBodyView : public QTableView {
public:
    explicit TBodyView(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QTableView(parent), I(impl) {}
    TcxGridDBTableView::TImpl* I;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        I->CurrentRowChanged(previous.row(), current.row());
    }
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        QTableView::selectionChanged(selected, deselected);
        if (I->V->OnSelectionChanged)
            I->V->OnSelectionChanged(I->V);
    }
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool ClickAt(QMouseEvent* e, bool dbl);
};

class TFooterWidget : public QWidget {
public:
    TFooterWidget(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 8);
    }
    TcxGridDBTableView::TImpl* I;
    // The visible column under x (nullptr: none).
    TcxGridDBColumn* ColumnAt(int x) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class TFilterRowWidget : public QWidget {
public:
    TFilterRowWidget(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 10);
    }
    TcxGridDBTableView::TImpl* I;
    std::vector<QLineEdit*> Edits;
    void Rebuild();
    void Place();
};

class TGroupByBox : public QWidget {
public:
    TGroupByBox(TcxGridDBTableView::TImpl* impl, QWidget* parent) : QWidget(parent), I(impl)
    {
        setFixedHeight(fontMetrics().height() + 14);
    }
    TcxGridDBTableView::TImpl* I;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TCellDelegate : public QStyledItemDelegate {
public:
    TCellDelegate(TcxGridDBTableView::TImpl* impl) : QStyledItemDelegate(impl), I(impl) {}
    TcxGridDBTableView::TImpl* I;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// ------------------------------------------------------------------ TImpl

TcxGridDBTableView::TImpl::TImpl(TcxGridDBTableView* view) : QObject(nullptr), V(view), Link(new TLink(this))
{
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
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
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
    FindBar->hide();
    FilterRowW->hide();
    FooterW->hide();

    QHeaderView* h = Table->horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!InUpdate && section >= 0 && section < int(Visible.size()))
            Visible[size_t(section)]->FWidth = size;
        FilterRowW->Place();
        FooterW->update();
    });
    connect(h, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (InUpdate || from == to)
            return;
        // Put the column back where the model has it and move it among the
        // view's columns instead, so the model's columns stay in display order.
        InUpdate = true;
        Table->horizontalHeader()->moveSection(to, from);
        InUpdate = false;
        TcxGridDBColumn* moved = Visible[size_t(from)];
        TcxGridDBColumn* target = Visible[size_t(to)];
        const int ti = target->Index();
        moved->SetIndex(ti);
    });
    connect(h, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < 0 || section >= int(Visible.size()))
            return;
        TcxGridDBColumn* c = Visible[size_t(section)];
        if (!c->Options.Sorting)
            return;
        const TcxDataSortOrder next = c->SortOrder() == soAscending ? soDescending : soAscending;
        V->BeginUpdate();
        if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
            for (TcxGridDBColumn* o : V->FColumns)
                if (o != c && o->GroupIndex() < 0)
                    o->SetSortOrder(soNone);
        c->SetSortOrder(next);
        V->EndUpdate();
    });
    // A header dragged onto the group-by box groups by its column.
    h->viewport()->installEventFilter(this);
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QWidget::customContextMenuRequested, this, [this, h](const QPoint& pos) {
        const int section = h->logicalIndexAt(pos);
        if (!V->Grid() || !V->Grid()->PopupMenus() || section < 0 || section >= int(Visible.size()))
            return;
        std::unique_ptr<QMenu> menu(V->CreateHeaderPopupMenu(Visible[size_t(section)], h));
        menu->exec(h->viewport()->mapToGlobal(pos));
    });
    connect(Table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        FilterRowW->Place();
        FooterW->update();
    });
    connect(FindEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!InUpdate)
            V->FindPanel().SetSearchText(t);
    });

    connect(Model, &QAbstractItemModel::modelReset, this, [this] {
        InReset = true;
        Reset();
        InReset = false;
    });
    connect(Model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (InUpdate)
            return;
        const int count = last - first + 1;
        Update([first, count](int r) { return r >= first ? r + count : r; });
    });
    connect(Model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (InUpdate)
            return;
        const int count = last - first + 1;
        Update([first, last, count](int r) { return r < first ? r : (r <= last ? -1 : r - count); });
    });
    connect(Model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int dest) {
                if (InUpdate)
                    return;
                // Qt's destination counts before the move: the record now stands at to.
                const int to = dest > from ? dest - 1 : dest;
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
        const bool orderMatters = NeedsAll() || V->FDataController.FSummary.FFooter.Count() > 0
            || V->FDataController.FSummary.FGroup.Count() > 0;
        if (orderMatters && ds && ds->State() == dsBrowse) {
            Update();
            return;
        }
        if (orderMatters)
            PendingEdit = true;
        for (int r = a.row(); r <= b.row(); ++r) {
            const int row = RowOfRecord(r);
            if (row >= 0)
                Q_EMIT Rows->dataChanged(Rows->index(row, 0), Rows->index(row, int(Visible.size()) - 1));
        }
    });
}

TcxGridDBTableView::TImpl::~TImpl()
{
    Link->SetDataSource(nullptr);
    delete Chooser;
    if (Site && !Site->parent())
        delete Site;
}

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

template <class F> bool TcxGridDBTableView::TImpl::Peek(int r, F&& fn) const
{
    TDataSet* ds = DataSet();
    if (!ds || r < 0 || r >= RecordTotal())
        return false;
    int recNo = r + 1;
    if (ds->State() == dsInsert) {
        const int at = ds->RecNo() - 1;
        if (r == at) {
            fn();
            return true;
        }
        recNo = r < at ? r + 1 : r;
    }
    const TRecordPeek peek(ds, recNo);
    if (!peek.Valid())
        return false;
    fn();
    return true;
}

QVariant TcxGridDBTableView::TImpl::Value(int record, const TField* f) const
{
    QVariant v;
    if (f)
        Peek(record, [&] { v = f->AsVariant(); });
    return v;
}

QString TcxGridDBTableView::TImpl::Text(int record, const TField* f) const
{
    QString t;
    if (f)
        Peek(record, [&] { t = f->DisplayText(); });
    return t;
}

TField* TcxGridDBTableView::TImpl::FieldOf(const QString& name) const
{
    TDataSet* ds = DataSet();
    return ds && !name.isEmpty() ? ds->FindField(name) : nullptr;
}

void TcxGridDBTableView::TImpl::SetSource(TDataSource* source)
{
    Source = source;
    Link->SetDataSource(source);
    Model->SetDataSource(source);
    Reset();
}

void TcxGridDBTableView::TImpl::ComputeVisible()
{
    Visible.clear();
    // Grouped columns leave the header while grouped (they show in the group rows).
    for (TcxGridDBColumn* c : V->FColumns)
        if (c->Visible() && c->GroupIndex() < 0)
            Visible.push_back(c);
}

bool TcxGridDBTableView::TImpl::RecordPasses(
    int r, const std::vector<std::pair<const TcxFilterCondition*, TField*>>& conds,
    const std::vector<TField*>& findFields, const QString& find) const
{
    bool ok = true;
    Peek(r, [&] {
        for (const auto& [cond, f] : conds) {
            const bool null = f->IsNull();
            switch (cond->Operator) {
            case foIsNull: ok = null; break;
            case foIsNotNull: ok = !null; break;
            case foLike: ok = !null && LikeMatch(f->AsString(), cond->Value.toString()); break;
            case foNotLike: ok = null || !LikeMatch(f->AsString(), cond->Value.toString()); break;
            case foContains: ok = !null && f->DisplayText().contains(cond->Value.toString(), Qt::CaseInsensitive); break;
            case foBeginsWith: ok = !null && f->DisplayText().startsWith(cond->Value.toString(), Qt::CaseInsensitive); break;
            default: {
                if (null) {
                    ok = cond->Operator == foNotEqual;
                    break;
                }
                int c = 0;
                if (IsTextField(f)) {
                    c = QString::compare(f->AsString(), cond->Value.toString(), Qt::CaseInsensitive);
                } else if (f->DataType() == ftBoolean) {
                    c = int(f->AsBoolean()) - int(VarToBool(cond->Value));
                } else {
                    double x = IsDateField(f) ? f->AsDateTime() : f->AsFloat(), y = 0;
                    try {
                        y = IsDateField(f) ? VarToDateTime(cond->Value) : VarToFloat(cond->Value);
                    } catch (const Exception&) {
                        ok = false;
                        break;
                    }
                    c = x < y ? -1 : (x > y ? 1 : 0);
                }
                switch (cond->Operator) {
                case foEqual: ok = c == 0; break;
                case foNotEqual: ok = c != 0; break;
                case foLess: ok = c < 0; break;
                case foLessEqual: ok = c <= 0; break;
                case foGreater: ok = c > 0; break;
                case foGreaterEqual: ok = c >= 0; break;
                default: break;
                }
            }
            }
            if (!ok)
                return;
        }
        if (!find.isEmpty()) {
            bool any = false;
            for (TField* f : findFields)
                if (f->DisplayText().contains(find, Qt::CaseInsensitive)) {
                    any = true;
                    break;
                }
            ok = any;
        }
    });
    return ok;
}

void TcxGridDBTableView::TImpl::Compute()
{
    Order.clear();
    Groups.clear();
    TopGroups.clear();
    RowOfRecordValid = false;
    ExportValid = false;
    TDataSet* ds = DataSet();
    auto& summary = V->FDataController.FSummary;
    summary.FFooterValues.assign(size_t(summary.FFooter.Count()), Null());
    if (!ds || !ds->Active())
        return;
    if (NeedsAll() && ds->CanFetchMore()) {
        if (InReset) {
            // Not from inside the data set's own notification: the rest is
            // fetched from the event loop, and the order made again then.
            QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
        } else {
            const bool was = InUpdate;
            InUpdate = true;
            ds->FetchAll();
            InUpdate = was;
        }
    }
    const int n = RecordTotal();

    // Filter and find panel.
    std::vector<std::pair<const TcxFilterCondition*, TField*>> conds;
    const TcxDataFilter& filter = V->FDataController.FFilter;
    if (filter.Active())
        for (const TcxFilterCondition& c : filter.FConditions)
            if (TField* f = FieldOf(c.FieldName))
                conds.emplace_back(&c, f);
    std::vector<TField*> findFields;
    const QString find = V->FFindPanel.FText.trimmed();
    if (!find.isEmpty())
        for (const TcxGridDBColumn* c : Visible)
            if (TField* f = c->Field())
                findFields.push_back(f);
    Order.reserve(size_t(n));
    if (conds.empty() && find.isEmpty()) {
        for (int r = 0; r < n; ++r)
            Order.push_back(r);
    } else {
        for (int r = 0; r < n; ++r)
            if (RecordPasses(r, conds, findFields, find))
                Order.push_back(r);
    }

    // Sort: grouped columns first (in group order), then sorted columns.
    struct TSortColumn {
        TField* Field;
        bool Desc, Text;
        std::vector<TSortValue> Keys;
    };
    std::vector<TSortColumn> sorts;
    std::vector<TcxGridDBColumn*> grouped;
    for (int i = 0; i < V->GroupedColumnCount(); ++i)
        if (TField* f = V->GroupedColumns(i)->Field()) {
            grouped.push_back(V->GroupedColumns(i));
            sorts.push_back({f, V->GroupedColumns(i)->SortOrder() == soDescending, IsTextField(f), {}});
        }
    std::vector<TcxGridDBColumn*> sorted;
    for (TcxGridDBColumn* c : V->FColumns)
        if (c->GroupIndex() < 0 && c->SortOrder() != soNone && c->Field())
            sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TcxGridDBColumn* a, const TcxGridDBColumn* b) {
        const int ia = a->SortIndex() < 0 ? INT_MAX : a->SortIndex(), ib = b->SortIndex() < 0 ? INT_MAX : b->SortIndex();
        return ia < ib;
    });
    for (TcxGridDBColumn* c : sorted)
        sorts.push_back({c->Field(), c->SortOrder() == soDescending, IsTextField(c->Field()), {}});
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity((V->FDataController.Options & dcoCaseInsensitive) ? Qt::CaseInsensitive
                                                                                   : Qt::CaseSensitive);
    if (!sorts.empty()) {
        for (TSortColumn& s : sorts) {
            s.Keys.resize(size_t(n));
            for (int r : Order)
                Peek(r, [&] {
                    TSortValue& k = s.Keys[size_t(r)];
                    if (s.Field->IsNull())
                        return;
                    k.Null = false;
                    if (s.Text)
                        k.Text = collator.sortKey(s.Field->AsString());
                    else if (IsDateField(s.Field))
                        k.Number = s.Field->AsDateTime();
                    else if (s.Field->DataType() == ftBoolean)
                        k.Number = s.Field->AsBoolean() ? 1 : 0;
                    else
                        k.Number = s.Field->AsFloat();
                });
        }
        std::stable_sort(Order.begin(), Order.end(), [&](int a, int b) {
            for (const TSortColumn& s : sorts) {
                int c = CompareSortValues(s.Keys[size_t(a)], s.Keys[size_t(b)], s.Text);
                if (c != 0)
                    return s.Desc ? c > 0 : c < 0;
            }
            return false;
        });
    }

    // Groups and summaries in one pass.
    const TcxDataSummaryItems& gitems = summary.FGroup;
    const TcxDataSummaryItems& fitems = summary.FFooter;
    std::vector<TField*> gfields(size_t(gitems.Count()), nullptr), ffields(size_t(fitems.Count()), nullptr);
    for (int i = 0; i < gitems.Count(); ++i)
        gfields[size_t(i)] = FieldOf(gitems.Items(i).FieldName);
    for (int i = 0; i < fitems.Count(); ++i)
        ffields[size_t(i)] = FieldOf(fitems.Items(i).FieldName);
    auto initAcc = [](std::vector<TAccumulator>& acc, const std::vector<TField*>& fields) {
        acc.assign(fields.size(), TAccumulator());
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]) {
                acc[i].UseExact = IsExactField(fields[i]);
                acc[i].Text = !IsNumericField(fields[i]) && !IsDateField(fields[i]);
            }
    };
    std::vector<TAccumulator> footerAcc;
    initAcc(footerAcc, ffields);
    const size_t levels = grouped.size();
    std::vector<int> open(levels, -1);
    std::vector<std::vector<TAccumulator>> groupAcc(levels);
    auto closeGroup = [&](size_t level) {
        const int g = open[level];
        if (g < 0)
            return;
        TGroup& grp = Groups[size_t(g)];
        grp.Last = int(Order.size());
        grp.Sums.resize(gfields.size());
        for (size_t i = 0; i < gfields.size(); ++i)
            grp.Sums[i] = groupAcc[level][i].Result(gitems.Items(int(i)).Kind);
        open[level] = -1;
    };
    const bool needPeek = levels > 0 || !gfields.empty() || !ffields.empty();
    for (size_t pos = 0; needPeek && pos < Order.size(); ++pos) {
        const int r = Order[pos];
        Peek(r, [&] {
            // Open new groups where the group values change.
            size_t changedFrom = levels;
            if (pos == 0) {
                changedFrom = 0;
            } else {
                const int prev = Order[pos - 1];
                for (size_t l = 0; l < levels; ++l)
                    if (CompareSortValues(sorts[l].Keys[size_t(prev)], sorts[l].Keys[size_t(r)], sorts[l].Text) != 0) {
                        changedFrom = l;
                        break;
                    }
            }
            for (size_t l = levels; l-- > changedFrom;) {
                if (open[l] >= 0) {
                    Groups[size_t(open[l])].Last = int(pos);
                    TGroup& grp = Groups[size_t(open[l])];
                    grp.Sums.resize(gfields.size());
                    for (size_t i = 0; i < gfields.size(); ++i)
                        grp.Sums[i] = groupAcc[l][i].Result(gitems.Items(int(i)).Kind);
                    open[l] = -1;
                }
            }
            for (size_t l = changedFrom; l < levels; ++l) {
                TGroup grp;
                grp.Level = int(l);
                grp.Parent = l > 0 ? open[l - 1] : -1;
                grp.First = int(pos);
                TField* f = sorts[l].Field;
                grp.Text = f->DisplayText();
                grp.Path = (grp.Parent >= 0 ? Groups[size_t(grp.Parent)].Path : QString()) + QChar(0x1e)
                    + EncodeVariant(f->AsVariant());
                Groups.push_back(std::move(grp));
                const int gi = int(Groups.size()) - 1;
                if (l == 0)
                    TopGroups.push_back(gi);
                else
                    Groups[size_t(open[l - 1])].Children.push_back(gi);
                open[l] = gi;
                initAcc(groupAcc[l], gfields);
            }
            for (size_t l = 0; l < levels; ++l)
                for (size_t i = 0; i < gfields.size(); ++i)
                    if (gfields[i])
                        groupAcc[l][i].Add(gfields[i]);
            for (size_t i = 0; i < ffields.size(); ++i)
                if (ffields[i])
                    footerAcc[i].Add(ffields[i]);
        });
    }
    for (size_t l = levels; l-- > 0;)
        closeGroup(l);
    for (int i = 0; i < fitems.Count(); ++i) {
        if (ffields[size_t(i)])
            summary.FFooterValues[size_t(i)] = footerAcc[size_t(i)].Result(fitems.Items(i).Kind);
        else if (fitems.Items(i).Kind == skCount)
            summary.FFooterValues[size_t(i)] = int(Order.size());
    }
}

void TcxGridDBTableView::TImpl::FlattenGroup(std::vector<TRow>& out, int g, bool all) const
{
    const TGroup& grp = Groups[size_t(g)];
    out.push_back({rkGroup, quint8(grp.Level), g});
    const bool expanded = all || GroupExpanded(grp);
    if (expanded) {
        if (!grp.Children.empty()) {
            for (int c : grp.Children)
                FlattenGroup(out, c, all);
        } else {
            for (int p = grp.First; p < grp.Last; ++p)
                out.push_back({rkData, quint8(grp.Level + 1), Order[size_t(p)]});
        }
    }
    const TcxGridGroupFootersMode mode = V->FOptionsView.FGroupFooters;
    if (mode == gfAlwaysVisible || (mode == gfVisibleWhenExpanded && expanded))
        out.push_back({rkGroupFooter, quint8(grp.Level), g});
}

void TcxGridDBTableView::TImpl::Flatten(std::vector<TRow>& out, bool all) const
{
    out.clear();
    if (Groups.empty()) {
        out.reserve(Order.size());
        for (int r : Order)
            out.push_back({rkData, 0, r});
        return;
    }
    for (int g : TopGroups)
        FlattenGroup(out, g, all);
}

int TcxGridDBTableView::TImpl::RowOfRecord(int record)
{
    if (!RowOfRecordValid) {
        RowOfRecordCache.assign(size_t(RecordTotal()), -1);
        for (size_t i = 0; i < RowList.size(); ++i)
            if (RowList[i].Kind == rkData && RowList[i].Ref >= 0 && RowList[i].Ref < int(RowOfRecordCache.size()))
                RowOfRecordCache[size_t(RowList[i].Ref)] = int(i);
        RowOfRecordValid = true;
    }
    return record >= 0 && record < int(RowOfRecordCache.size()) ? RowOfRecordCache[size_t(record)] : -1;
}

void TcxGridDBTableView::TImpl::Reset()
{
    if (UpdateCount > 0) {
        Dirty = NeedReset = true;
        return;
    }
    InUpdate = true;
    Rows->BeginReset();
    ComputeVisible();
    Compute();
    Flatten(RowList, false);
    Rows->EndReset();
    InUpdate = false;
    SyncWidgets();
    CursorMoved(false);
}

void TcxGridDBTableView::TImpl::Update(const std::function<int(int)>& translate)
{
    if (UpdateCount > 0) {
        Dirty = true;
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
    const int oldTop = Table->rowAt(0);
    const TIdentity top = identity(oldTop, -1);

    ComputeVisible();
    Compute();
    Flatten(RowList, false);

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
        Table->verticalScrollBar()->setValue(newTop >= 0 ? newTop : std::min(oldTop, int(RowList.size()) - 1));
    }
    // The focused record was removed or none was focused: focus the data
    // set's current record (a group row the user focused stays).
    const QModelIndex cur = Table->currentIndex();
    if (!cur.isValid() || RowList[size_t(cur.row())].Kind == rkData) {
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

void TcxGridDBTableView::TImpl::Changed()
{
    if (UpdateCount > 0) {
        Dirty = true;
        return;
    }
    Update();
}

void TcxGridDBTableView::TImpl::EnsureRecordVisible(int record)
{
    if (RowOfRecord(record) >= 0 || Groups.empty())
        return;
    const auto it = std::find(Order.begin(), Order.end(), record);
    if (it == Order.end())
        return;
    const int pos = int(it - Order.begin());
    bool changed = false;
    for (size_t g = 0; g < Groups.size(); ++g) {
        const TGroup& grp = Groups[g];
        if (pos >= grp.First && pos < grp.Last && !GroupExpanded(grp)) {
            Toggled.contains(grp.Path) ? void(Toggled.remove(grp.Path)) : void(Toggled.insert(grp.Path));
            changed = true;
        }
    }
    if (changed)
        Update();
}

void TcxGridDBTableView::TImpl::FocusRow(int row, bool select)
{
    if (row < 0 || row >= int(RowList.size()))
        return;
    const QModelIndex cur = Table->currentIndex();
    const int col = cur.isValid() ? cur.column() : 0;
    const QModelIndex idx = Rows->index(row, std::max(0, std::min(col, int(Visible.size()) - 1)));
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::NoUpdate;
    if (select)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    Table->selectionModel()->setCurrentIndex(idx, flags);
}

void TcxGridDBTableView::TImpl::CursorMoved(bool expand)
{
    TDataSet* ds = DataSet();
    if (Syncing || !ds || !ds->Active() || ds->IsEmpty())
        return;
    const int record = ds->RecNo() - 1;
    const QModelIndex cur = Table->currentIndex();
    if (cur.isValid() && cur.row() < int(RowList.size()) && RowList[size_t(cur.row())].Kind == rkData
        && RowList[size_t(cur.row())].Ref == record)
        return;
    if (expand)
        EnsureRecordVisible(record);
    const int row = RowOfRecord(record);
    if (row < 0)
        return;
    Syncing = true;
    FocusRow(row, !V->OptionsSelection.MultiSelect || Table->selectionModel()->selectedRows().isEmpty());
    Syncing = false;
}

void TcxGridDBTableView::TImpl::CurrentRowChanged(int prev, int cur)
{
    if (InUpdate)
        return;
    auto recordOf = [&](int row) {
        return row >= 0 && row < int(RowList.size()) && RowList[size_t(row)].Kind == rkData
            ? RowList[size_t(row)].Ref : -1;
    };
    const int pr = recordOf(prev), cr = recordOf(cur);
    if (pr == cr)
        return;
    TDataSet* ds = DataSet();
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

void TcxGridDBTableView::TImpl::SyncWidgets()
{
    InUpdate = true;
    QHeaderView* h = Table->horizontalHeader();
    for (size_t i = 0; i < Visible.size(); ++i) {
        h->resizeSection(int(i), Visible[i]->Width());
    }
    h->setStretchLastSection(V->FOptionsView.FColumnAutoWidth);
    if (V->FOptionsView.FColumnAutoWidth)
        h->setSectionResizeMode(QHeaderView::Stretch);
    else
        h->setSectionResizeMode(QHeaderView::Interactive);
    GroupBox->setVisible(V->FOptionsView.FGroupByBox);
    GroupBox->update();
    FooterW->setVisible(V->FOptionsView.FFooter);
    FooterW->update();
    FindBar->setVisible(V->FFindPanel.Visible());
    if (FindEdit->text() != V->FFindPanel.FText)
        FindEdit->setText(V->FFindPanel.FText);
    FilterRowW->setVisible(V->FFilterRow.FVisible);
    FilterRowW->Rebuild();
    Table->setSelectionMode(V->OptionsSelection.MultiSelect ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
    if (Chooser)
        FillChooser();
    InUpdate = false;
    Table->viewport()->update();
}

QString TcxGridDBTableView::TImpl::GroupRowText(const TGroup& g) const
{
    QString text;
    if (g.Level < V->GroupedColumnCount())
        text = V->GroupedColumns(g.Level)->Caption() + QStringLiteral(" : ") + g.Text;
    const TcxDataSummaryItems& items = V->FDataController.FSummary.FGroup;
    QStringList parts;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i).Position == spGroup && size_t(i) < g.Sums.size())
            parts << FormatSummary(items.Items(i), g.Sums[size_t(i)], FieldOf(items.Items(i).FieldName));
    if (!parts.isEmpty())
        text += QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

namespace {
bool ItemUnderColumn(const TcxDataSummaryItem& item, const TcxGridDBColumn* c)
{
    if (!item.ColumnName.isEmpty())
        return item.ColumnName.compare(c->Name(), Qt::CaseInsensitive) == 0;
    return item.FieldName.compare(c->DataBinding.FieldName, Qt::CaseInsensitive) == 0;
}
}   // namespace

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

void TcxGridDBTableView::TImpl::Toggle(int groupIndex)
{
    const QString& path = Groups[size_t(groupIndex)].Path;
    Toggled.contains(path) ? void(Toggled.remove(path)) : void(Toggled.insert(path));
    Update();
}

void TcxGridDBTableView::TImpl::ShowError(const std::exception& e)
{
    const auto* ex = dynamic_cast<const Exception*>(&e);
    dialogs::MessageBox(QString(), ex ? ex->Message() : QString::fromLocal8Bit(e.what()), {TMessageButton{QStringLiteral("OK"), mrOk}});
}

void TcxGridDBTableView::TImpl::FillChooser()
{
    if (!ChooserList)
        return;
    const bool was = ChooserList->blockSignals(true);
    ChooserList->clear();
    for (TcxGridDBColumn* c : V->FColumns) {
        if (!c->VisibleForCustomization())
            continue;
        auto* item = new QListWidgetItem(c->Caption(), ChooserList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(c->Visible() ? Qt::Checked : Qt::Unchecked);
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
    const int start = std::max(0, Table->currentIndex().row());
    const int n = int(RowList.size());
    for (int k = 0; k < n; ++k) {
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

// ------------------------------------------------------------------ model data

QVariant TRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(I->RowList.size()) || index.column() >= int(I->Visible.size()))
        return QVariant();
    const auto& r = I->RowList[size_t(index.row())];
    const TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    if (role == Qt::DisplayRole) {
        switch (r.Kind) {
        case TcxGridDBTableView::TImpl::rkData: return I->Text(r.Ref, c->Field());
        case TcxGridDBTableView::TImpl::rkGroup:
            return index.column() == 0 ? I->GroupRowText(I->Groups[size_t(r.Ref)]) : QString();
        case TcxGridDBTableView::TImpl::rkGroupFooter: return I->GroupFooterText(I->Groups[size_t(r.Ref)], c);
        default: return QVariant();
        }
    }
    if (role == Qt::EditRole && r.Kind == TcxGridDBTableView::TImpl::rkData) {
        QString t;
        if (TField* f = c->Field())
            I->Peek(r.Ref, [&] { t = f->Text(); });
        return t;
    }
    return QVariant();
}

Qt::ItemFlags TRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= int(I->RowList.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto& r = I->RowList[size_t(index.row())];
    if (r.Kind != TcxGridDBTableView::TImpl::rkData || index.column() >= int(I->Visible.size()))
        return fl;
    const TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    TField* f = c->Field();
    TDataSet* ds = I->DataSet();
    if (I->V->OptionsData.Editing && c->Options.Editing && !c->Properties.ReadOnly && f && !f->ReadOnly() && ds
        && ds->CanModify())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int record = I->RowList[size_t(index.row())].Ref;
    TField* f = I->Visible[size_t(index.column())]->Field();
    TDataSet* ds = I->DataSet();
    try {
        if (ds->RecNo() - 1 != record)
            ds->SetRecNo(record + 1);
        if (ds->State() == dsBrowse)
            ds->Edit();
        if (value.typeId() == QMetaType::QString)
            f->SetAsString(value.toString());
        else
            f->SetAsVariant(value);
        ds->Post();
    } catch (const std::exception& e) {
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Cancel();
        I->ShowError(e);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ painting

void TCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    using TImpl = TcxGridDBTableView::TImpl;
    if (index.row() >= int(I->RowList.size()) || index.column() >= int(I->Visible.size()))
        return;
    const auto& r = I->RowList[size_t(index.row())];
    TcxGridDBColumn* col = I->Visible[size_t(index.column())];
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette& pal = opt.palette;
    p->save();
    if (r.Kind == TImpl::rkGroup) {
        // The group text spans the row; each cell paints its part of it.
        const TImpl::TGroup& g = I->Groups[size_t(r.Ref)];
        QColor bg = I->V->Styles.Group && I->V->Styles.Group->Color.isValid() ? I->V->Styles.Group->Color
                                                                              : pal.color(QPalette::AlternateBase);
        if (selected)
            bg = pal.color(QPalette::Highlight);
        p->fillRect(opt.rect, bg);
        p->setClipRect(opt.rect);
        const int left = I->Table->columnViewportPosition(0);
        QRect row(left, opt.rect.top(), I->Table->viewport()->width() + I->Table->horizontalScrollBar()->value(), opt.rect.height());
        row.setLeft(left + 4 + 16 * g.Level);
        p->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
        const QString sign = I->GroupExpanded(g) ? QStringLiteral("− ") : QStringLiteral("+ ");
        p->drawText(row, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, sign + I->GroupRowText(g));
        p->restore();
        return;
    }
    if (r.Kind == TImpl::rkGroupFooter) {
        p->fillRect(opt.rect, I->V->Styles.Footer && I->V->Styles.Footer->Color.isValid() ? I->V->Styles.Footer->Color
                                                                                     : pal.color(QPalette::Button));
        p->setPen(pal.color(QPalette::ButtonText));
        p->drawText(opt.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                    I->GroupFooterText(I->Groups[size_t(r.Ref)], col));
        p->restore();
        return;
    }
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = TcxCustomGridRecord(I->V, index.row());
    info.Item = col;
    info.Bounds = opt.rect;
    TField* f = col->Field();
    if (f)
        I->Peek(r.Ref, [&] {
            info.Value = f->AsVariant();
            info.Text = f->DisplayText();
        });
    info.Selected = selected;
    info.Focused = opt.state & QStyle::State_HasFocus;
    TcxCanvas canvas;
    canvas.Painter = p;
    canvas.Brush = pal.color(QPalette::Base);
    canvas.FontColor = pal.color(QPalette::Text);
    canvas.Font = opt.font;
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
    apply(I->V->Styles.Content);
    apply(col->ContentStyle);
    if (I->V->OnGetContentStyle) {
        TcxStyle* s = nullptr;
        I->V->OnGetContentStyle(I->V, info.GridRecord, col, s);
        apply(s);
    }
    if (selected) {
        canvas.Brush = pal.color(QPalette::Highlight);
        canvas.FontColor = pal.color(QPalette::HighlightedText);
        apply(I->V->Styles.Selection);
    }
    bool done = false;
    if (I->V->OnCustomDrawCell)
        I->V->OnCustomDrawCell(I->V, canvas, info, done);
    if (!done) {
        p->fillRect(opt.rect, canvas.Brush);
        if (col->Properties.Kind == epkCheckBox && f) {
            QStyleOptionButton box;
            const int s = std::min(16, opt.rect.height() - 2);
            box.rect = QRect(opt.rect.center().x() - s / 2, opt.rect.center().y() - s / 2, s, s);
            box.state = QStyle::State_Enabled | (!VarIsNull(info.Value) && info.Value.toBool() ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p);
        } else {
            Qt::Alignment align = col->Properties.Alignment;
            if (!align)
                align = f && IsNumericField(f) ? Qt::AlignRight : Qt::AlignLeft;
            p->setFont(canvas.Font);
            p->setPen(canvas.FontColor);
            QString text = info.Text;
            if (col->Properties.Kind == epkMemo)
                text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
            p->drawText(opt.rect.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                        p->fontMetrics().elidedText(text, Qt::ElideRight, opt.rect.width() - 6));
        }
    }
    if (info.Focused) {
        p->setPen(QPen(pal.color(QPalette::Highlight).darker(), 1, Qt::DotLine));
        p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

namespace {

// The lookup editor: the list data set's rows, the list field shown, the
// key field's text committed.
class TLookupCellEditor : public QComboBox {
public:
    TLookupCellEditor(const TcxEditProperties& p, QWidget* parent) : QComboBox(parent)
    {
        setObjectName(QStringLiteral("LookupCellEditor"));
        TDataSet* ds = p.ListSource ? p.ListSource->DataSet() : nullptr;
        if (!ds || !ds->Active())
            return;
        TDataSetModel model;
        model.SetDataSource(p.ListSource);
        const int keyCol = model.ColumnOfField(ds->FindField(p.KeyFieldNames.section(u';', 0, 0)));
        const int listCol = model.ColumnOfField(ds->FindField(p.ListFieldNames.section(u';', 0, 0)));
        if (keyCol < 0)
            return;
        for (int r = 0; r < model.rowCount(); ++r)
            addItem(model.index(r, listCol >= 0 ? listCol : keyCol).data(Qt::DisplayRole).toString(),
                    model.index(r, keyCol).data(Qt::EditRole));
    }
};

// The button editor: the text with a "..." button raising the column's event.
class TButtonCellEditor : public QWidget {
public:
    TButtonCellEditor(TcxGridDBColumn* column, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ButtonCellEditor"));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        Edit = new QLineEdit(this);
        Button = new QToolButton(this);
        Button->setText(QStringLiteral("..."));
        l->addWidget(Edit, 1);
        l->addWidget(Button);
        setFocusProxy(Edit);
        QPointer<TcxGridDBColumn> c(column);
        connect(Button, &QToolButton::clicked, this, [c] {
            if (c && c->Properties.OnButtonClick)
                c->Properties.OnButtonClick(c, 0);
        });
    }
    QLineEdit* Edit;
    QToolButton* Button;
};

}  // namespace

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    TcxGridDBColumn* c = I->Visible[size_t(index.column())];
    switch (c->Properties.Kind) {
    case epkCheckBox: return new QCheckBox(parent);
    case epkDate: { auto* e = new QDateEdit(parent); e->setCalendarPopup(true); return e; }
    case epkTime: return new QTimeEdit(parent);
    case epkDateTime: return new QDateTimeEdit(parent);
    case epkCalc: {
        auto* e = new QDoubleSpinBox(parent);
        e->setObjectName(QStringLiteral("CalcCellEditor"));
        e->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
        e->setRange(-1e15, 1e15);
        const TField* f = c->Field();
        e->setDecimals(f && (f->DataType() == ftInteger || f->DataType() == ftSmallint || f->DataType() == ftLargeint
                             || f->DataType() == ftWord)
                           ? 0
                           : 4);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return e;
    }
    case epkMemo: {
        auto* e = new QPlainTextEdit(parent);
        e->setObjectName(QStringLiteral("MemoCellEditor"));
        return e;
    }
    case epkLookupCombo: return new TLookupCellEditor(c->Properties, parent);
    case epkButton: return new TButtonCellEditor(c, parent);
    default: return QStyledItemDelegate::createEditor(parent, opt, index);
    }
}

void TCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto& r = I->RowList[size_t(index.row())];
    TField* f = I->Visible[size_t(index.column())]->Field();
    const QVariant v = I->Value(r.Ref, f);
    const bool null = VarIsNull(v) || !v.isValid();
    if (auto* cb = qobject_cast<QCheckBox*>(editor)) {
        cb->setChecked(!null && VarToBool(v));
    } else if (auto* de = qobject_cast<QDateTimeEdit*>(editor)) {
        if (!null) {
            const QDateTime dt = v.toDateTime();
            de->setDateTime(dt.isValid() ? dt : QDateTime(v.toDate(), v.toTime()));
        }
    } else if (auto* sb = qobject_cast<QDoubleSpinBox*>(editor)) {
        sb->setValue(null ? 0.0 : VarToFloat(v));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(null ? QString() : VarToStr(v));
    } else if (auto* lookup = dynamic_cast<TLookupCellEditor*>(editor)) {
        lookup->setCurrentIndex(null ? -1 : lookup->findData(VarToStr(v)));
    } else if (auto* button = dynamic_cast<TButtonCellEditor*>(editor)) {
        button->Edit->setText(null ? QString() : VarToStr(v));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* cb = qobject_cast<QCheckBox*>(editor))
        model->setData(index, cb->isChecked(), Qt::EditRole);
    else if (auto* de = qobject_cast<QDateEdit*>(editor))
        model->setData(index, de->date(), Qt::EditRole);
    else if (auto* te = qobject_cast<QTimeEdit*>(editor))
        model->setData(index, te->time(), Qt::EditRole);
    else if (auto* dte = qobject_cast<QDateTimeEdit*>(editor))
        model->setData(index, dte->dateTime(), Qt::EditRole);
    else if (auto* sb = qobject_cast<QDoubleSpinBox*>(editor))
        model->setData(index, sb->decimals() == 0 ? QVariant(qint64(std::llround(sb->value()))) : QVariant(sb->value()),
                       Qt::EditRole);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        model->setData(index, memo->toPlainText(), Qt::EditRole);
    else if (auto* lookup = dynamic_cast<TLookupCellEditor*>(editor))
        model->setData(index, lookup->currentIndex() < 0 ? QVariant() : lookup->currentData(), Qt::EditRole);
    else if (auto* button = dynamic_cast<TButtonCellEditor*>(editor))
        model->setData(index, button->Edit->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

void TFooterWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), I->V->Styles.Footer && I->V->Styles.Footer->Color.isValid() ? I->V->Styles.Footer->Color
                                                                             : palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::ButtonText));
    QHeaderView* h = I->Table->horizontalHeader();
    const int dx = I->Table->viewport()->x();
    for (size_t i = 0; i < I->Visible.size(); ++i) {
        const QRect r(dx + h->sectionViewportPosition(int(i)), 0, h->sectionSize(int(i)), height());
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                   I->FooterText(I->Visible[i]));
    }
}

TcxGridDBColumn* TFooterWidget::ColumnAt(int x) const
{
    QHeaderView* h = I->Table->horizontalHeader();
    const int section = h->logicalIndexAt(x - I->Table->viewport()->x());
    return section >= 0 && section < int(I->Visible.size()) ? I->Visible[size_t(section)] : nullptr;
}

void TFooterWidget::contextMenuEvent(QContextMenuEvent* e)
{
    TcxGridDBColumn* c = ColumnAt(e->pos().x());
    if (!c || !I->V->Grid() || !I->V->Grid()->PopupMenus())
        return;
    std::unique_ptr<QMenu> menu(I->V->CreateFooterPopupMenu(c, this));
    menu->exec(e->globalPos());
}

bool TcxGridDBTableView::TImpl::eventFilter(QObject* watched, QEvent* e)
{
    QHeaderView* h = Table->horizontalHeader();
    if (watched != h->viewport())
        return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        DragSection = me->button() == Qt::LeftButton ? h->logicalIndexAt(me->position().toPoint()) : -1;
    } else if (e->type() == QEvent::MouseButtonRelease && DragSection >= 0 && !InDragRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        const int section = DragSection;
        DragSection = -1;
        const QPoint inBox = GroupBox->mapFromGlobal(h->viewport()->mapToGlobal(me->position().toPoint()));
        if (me->button() == Qt::LeftButton && GroupBox->isVisible() && GroupBox->rect().contains(inBox)
            && section < int(Visible.size())) {
            // The header ends its press off every section (no click, no sort) ...
            QMouseEvent off(QEvent::MouseButtonRelease, QPointF(-1, -1), me->globalPosition(), Qt::LeftButton,
                             Qt::NoButton, me->modifiers());
            InDragRelease = true;
            QApplication::sendEvent(h->viewport(), &off);
            InDragRelease = false;
            // ... and the column joins the groups.
            TcxGridDBColumn* c = Visible[size_t(section)];
            if (c->Options.Grouping && c->GroupIndex() < 0)
                c->SetGroupIndex(V->GroupedColumnCount());
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void TGroupByBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(105));
    int x = 6;
    for (int i = 0; i < I->V->GroupedColumnCount(); ++i) {
        const QString t = I->V->GroupedColumns(i)->Caption();
        const int w = fontMetrics().horizontalAdvance(t) + 12;
        const QRect r(x, 3, w, height() - 6);
        p.fillRect(r, palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, t);
        x += w + 8;
    }
}

void TFilterRowWidget::Rebuild()
{
    const size_t n = I->Visible.size();
    while (Edits.size() > n) {
        delete Edits.back();
        Edits.pop_back();
    }
    while (Edits.size() < n) {
        auto* e = new QLineEdit(this);
        e->setFrame(false);
        const size_t at = Edits.size();
        connect(e, &QLineEdit::textChanged, I, [this, at](const QString& t) {
            if (I->InUpdate || at >= I->Visible.size())
                return;
            I->V->DataController()->Filter().SetFieldFilterText(I->Visible[at]->DataBinding.FieldName, t);
        });
        Edits.push_back(e);
    }
    for (size_t i = 0; i < n; ++i) {
        const TcxGridDBColumn* c = I->Visible[i];
        Edits[i]->setObjectName(QStringLiteral("FilterRow_") + c->Name());
        const QString t = I->V->DataController()->Filter().FieldFilterText(c->DataBinding.FieldName);
        if (Edits[i]->text() != t) {
            const bool was = Edits[i]->blockSignals(true);
            Edits[i]->setText(t);
            Edits[i]->blockSignals(was);
        }
        Edits[i]->setEnabled(c->Options.Filtering);
    }
    Place();
}

void TFilterRowWidget::Place()
{
    QHeaderView* h = I->Table->horizontalHeader();
    const int dx = I->Table->viewport()->x();
    for (size_t i = 0; i < Edits.size(); ++i)
        Edits[i]->setGeometry(dx + h->sectionViewportPosition(int(i)) + 1, 1, h->sectionSize(int(i)) - 2, height() - 2);
}

void TBodyView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx)
        I->FilterRowW->Place();
}

bool TBodyView::ClickAt(QMouseEvent* e, bool dbl)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (!idx.isValid() || idx.row() >= int(I->RowList.size()))
        return false;
    const auto& r = I->RowList[size_t(idx.row())];
    if (r.Kind == TcxGridDBTableView::TImpl::rkGroup) {
        if (dbl || e->position().toPoint().x() < columnViewportPosition(0) + 20 + 16 * r.Level) {
            QTableView::mousePressEvent(e);
            I->Toggle(r.Ref);
            return true;
        }
        return false;
    }
    if (r.Kind != TcxGridDBTableView::TImpl::rkData)
        return false;
    auto& handler = dbl ? I->V->OnCellDblClick : I->V->OnCellClick;
    if (!handler)
        return false;
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = TcxCustomGridRecord(I->V, idx.row());
    info.Item = I->Visible[size_t(idx.column())];
    info.Bounds = visualRect(idx);
    if (TField* f = info.Item->Field())
        I->Peek(r.Ref, [&] {
            info.Value = f->AsVariant();
            info.Text = f->DisplayText();
        });
    if (!dbl)
        QTableView::mousePressEvent(e);
    bool handled = false;
    handler(I->V, info, e->button(), e->modifiers(), handled);
    return !dbl || handled;
}

void TBodyView::mousePressEvent(QMouseEvent* e)
{
    I->IncText.clear();
    if (!ClickAt(e, false))
        QTableView::mousePressEvent(e);
}

void TBodyView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!ClickAt(e, true))
        QTableView::mouseDoubleClickEvent(e);
}

void TBodyView::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && cur.row() < int(I->RowList.size())
        && I->RowList[size_t(cur.row())].Kind == TcxGridDBTableView::TImpl::rkGroup
        && (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus || e->key() == Qt::Key_Right
            || e->key() == Qt::Key_Left)) {
        const auto& g = I->Groups[size_t(I->RowList[size_t(cur.row())].Ref)];
        const bool expand = e->key() == Qt::Key_Plus || e->key() == Qt::Key_Right;
        if (expand != I->GroupExpanded(g))
            I->Toggle(I->RowList[size_t(cur.row())].Ref);
        return;
    }
    if (I->V->OptionsBehavior.IncSearch && state() != EditingState) {
        const QString t = e->text();
        if (e->key() == Qt::Key_Escape && !I->IncText.isEmpty()) {
            I->IncText.clear();
            return;
        }
        if (e->key() == Qt::Key_Backspace && !I->IncText.isEmpty()) {
            I->IncSearch(I->IncText.chopped(1));
            return;
        }
        if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            I->IncSearch(I->IncText + t);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

// ======================================================================== public classes

// ------------------------------------------------------------------ record

bool TcxCustomGridRecord::IsValid() const
{
    return FView && FIndex >= 0 && FIndex < int(FView->d->RowList.size());
}

int TcxCustomGridRecord::RecordIndex() const
{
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
    return FView->d->GroupExpanded(FView->d->Groups[size_t(FView->d->RowList[size_t(FIndex)].Ref)]);
}

void TcxCustomGridRecord::Expand(bool recursive)
{
    if (!IsGroup())
        return;
    auto* I = FView->d.get();
    std::function<void(int)> set = [&](int g) {
        const auto& grp = I->Groups[size_t(g)];
        if (!I->GroupExpanded(grp))
            I->Toggled.contains(grp.Path) ? void(I->Toggled.remove(grp.Path)) : void(I->Toggled.insert(grp.Path));
        if (recursive)
            for (int c : grp.Children)
                set(c);
    };
    set(I->RowList[size_t(FIndex)].Ref);
    I->Update();
}

void TcxCustomGridRecord::Collapse(bool recursive)
{
    if (!IsGroup())
        return;
    auto* I = FView->d.get();
    std::function<void(int)> set = [&](int g) {
        const auto& grp = I->Groups[size_t(g)];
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
    if (g.Level >= view->GroupedColumnCount() || view->GroupedColumns(g.Level) != view->Columns(columnIndex))
        return nullptr;
    firstRecord = g.First < g.Last ? I->Order[size_t(g.First)] : -1;
    return &g;
}

QVariant TcxCustomGridRecord::Values(int columnIndex) const
{
    if (!IsValid() || columnIndex < 0 || columnIndex >= FView->ColumnCount())
        return QVariant();
    if (IsGroup()) {
        int first = -1;
        if (!GroupRowOf(FView, FIndex, columnIndex, first) || first < 0)
            return QVariant();
        return FView->d->Value(first, FView->Columns(columnIndex)->Field());
    }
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
        return g ? g->Text : QString();
    }
    if (!IsData())
        return QString();
    return FView->d->Text(RecordIndex(), FView->Columns(columnIndex)->Field());
}

// ------------------------------------------------------------------ column

TcxGridDBColumn::TcxGridDBColumn(TcxGridDBTableView* view) : QObject(view), FView(view) {}

void TcxGridDBColumn::SetFieldName(const QString& name)
{
    DataBinding.FieldName = name;
    FView->d->Changed();
}

TField* TcxGridDBColumn::Field() const { return FView->d->FieldOf(DataBinding.FieldName); }

QString TcxGridDBColumn::Caption() const
{
    if (!FCaption.isEmpty())
        return FCaption;
    if (const TField* f = Field())
        return f->DisplayLabel();
    return DataBinding.FieldName;
}

void TcxGridDBColumn::SetCaption(const QString& caption)
{
    FCaption = caption;
    Q_EMIT FView->d->Rows->headerDataChanged(Qt::Horizontal, 0, std::max(0, int(FView->d->Visible.size()) - 1));
    FView->d->GroupBox->update();
}

void TcxGridDBColumn::SetWidth(int width)
{
    FWidth = std::max(0, width);
    const auto& vis = FView->d->Visible;
    const auto it = std::find(vis.begin(), vis.end(), this);
    if (it != vis.end() && !FView->d->InUpdate) {
        FView->d->InUpdate = true;
        FView->d->Table->horizontalHeader()->resizeSection(int(it - vis.begin()), FWidth);
        FView->d->InUpdate = false;
        FView->d->FilterRowW->Place();
        FView->d->FooterW->update();
    }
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
    return int(std::find(cols.begin(), cols.end(), this) - cols.begin());
}

void TcxGridDBColumn::SetIndex(int index)
{
    auto& cols = FView->FColumns;
    const int from = Index();
    index = std::clamp(index, 0, int(cols.size()) - 1);
    if (from == index || from >= int(cols.size()))
        return;
    cols.erase(cols.begin() + from);
    cols.insert(cols.begin() + index, this);
    FView->d->Changed();
}

int TcxGridDBColumn::VisibleIndex() const
{
    const auto& vis = FView->d->Visible;
    const auto it = std::find(vis.begin(), vis.end(), this);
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
    std::sort(grouped.begin(), grouped.end(), [](auto* a, auto* b) { return a->FGroupIndex < b->FGroupIndex; });
    if (index >= 0)
        grouped.insert(grouped.begin() + std::min(size_t(index), grouped.size()), this);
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
    FSortIndex = index;
    FView->d->Changed();
}

void TcxGridDBColumn::ApplyBestFit()
{
    auto* I = FView->d.get();
    const QFontMetrics fm(I->Table->font());
    int w = QFontMetrics(I->Table->horizontalHeader()->font()).horizontalAdvance(Caption()) + 24;
    if (TField* f = Field())
        for (const auto& r : I->RowList)
            if (r.Kind == TcxGridDBTableView::TImpl::rkData)
                w = std::max(w, fm.horizontalAdvance(I->Text(r.Ref, f)) + 10);
    SetWidth(w);
}

// ------------------------------------------------------------------ summaries, filter

TcxDataSummaryItem& TcxDataSummaryItems::Add(const QString& fieldName, TcxSummaryKind kind, const QString& format)
{
    TcxDataSummaryItem item;
    item.FieldName = fieldName;
    item.Kind = kind;
    item.Format = format;
    FItems.push_back(item);
    if (OnChanged)
        OnChanged();
    return FItems.back();
}

void TcxDataSummaryItems::Delete(int index)
{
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
    return index >= 0 && size_t(index) < FFooterValues.size() ? FFooterValues[size_t(index)] : Null();
}

QString TcxDataSummary::FooterSummaryTexts(int index) const
{
    if (index < 0 || index >= FFooter.Count())
        return QString();
    return FormatSummary(FFooter.Items(index), FooterSummaryValues(index),
                         FView ? FView->d->FieldOf(FFooter.Items(index).FieldName) : nullptr);
}

void TcxDataFilter::SetActive(bool value)
{
    FActive = value;
    if (OnChanged)
        OnChanged();
}

void TcxDataFilter::AddItem(const QString& fieldName, TcxFilterOperatorKind op, const QVariant& value,
                            const QString& displayValue)
{
    FConditions.push_back({fieldName, op, value, displayValue.isEmpty() ? VarToStr(value) : displayValue});
    if (OnChanged)
        OnChanged();
}

void TcxDataFilter::SetFieldFilterText(const QString& fieldName, const QString& text)
{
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
        c.Value = text.contains(QLatin1Char('%')) ? text : text + QLatin1Char('%');
        FConditions.push_back(c);
    }
    if (OnChanged)
        OnChanged();
}

QString TcxDataFilter::FieldFilterText(const QString& fieldName) const
{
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
int TcxGridDBDataController::FilteredRecordCount() const { return int(FView->d->Order.size()); }

int TcxGridDBDataController::FilteredRecordIndex(int index) const
{
    const auto& o = FView->d->Order;
    return index >= 0 && size_t(index) < o.size() ? o[size_t(index)] : -1;
}

int TcxGridDBDataController::FocusedRecordIndex() const
{
    return FView->FController.FocusedRecord().RecordIndex();
}

void TcxGridDBDataController::SetFocusedRecordIndex(int recordIndex)
{
    auto* I = FView->d.get();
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
        TField* f = I->FieldOf(n.trimmed());
        if (!f)
            return false;
        fields.push_back(f);
    }
    if (fields.empty())
        return false;
    QVariantList wanted;
    if (fields.size() == 1)
        wanted << keyValues;
    else
        wanted = VarToArray(keyValues).Items;
    if (wanted.size() != qsizetype(fields.size()))
        return false;
    for (int r : I->Order) {
        bool match = true;
        I->Peek(r, [&] {
            for (size_t i = 0; i < fields.size() && match; ++i) {
                const QVariant v = fields[i]->AsVariant();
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
    FView->d->Changed();
}

void TcxGridTableOptionsView::SetColumnAutoWidth(bool value)
{
    FColumnAutoWidth = value;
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
    return row >= 0 ? TcxCustomGridRecord(FView, row) : TcxCustomGridRecord();
}

TcxGridDBColumn* TcxGridTableController::FocusedColumn() const
{
    const int c = FView->d->Table->currentIndex().column();
    const auto& vis = FView->d->Visible;
    if (c >= 0 && c < int(vis.size()))
        return vis[size_t(c)];
    return vis.empty() ? nullptr : vis.front();
}

void TcxGridTableController::SetFocusedColumn(TcxGridDBColumn* column)
{
    const int vc = column ? column->VisibleIndex() : -1;
    const int row = std::max(0, FocusedRowIndex());
    if (vc >= 0 && row < FView->d->Rows->rowCount())
        FView->d->Table->selectionModel()->setCurrentIndex(FView->d->Rows->index(row, vc), QItemSelectionModel::NoUpdate);
}

int TcxGridTableController::TopRowIndex() const
{
    return FView->d->RowList.empty() ? -1 : FView->d->Table->verticalScrollBar()->value();
}

void TcxGridTableController::SetTopRowIndex(int rowIndex)
{
    FView->d->Table->verticalScrollBar()->setValue(std::max(0, rowIndex));
}

QList<int> TcxGridTableController::SelectedRecordIndexes() const
{
    QList<int> rows;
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
        if (row >= 0)
            sel.select(I->Rows->index(row, 0), I->Rows->index(row, std::max(0, int(I->Visible.size()) - 1)));
    }
    I->Table->selectionModel()->select(sel, FView->OptionsSelection.MultiSelect
                                                ? QItemSelectionModel::Select | QItemSelectionModel::Rows
                                                : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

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
    FOptionsView.FView = this;
    FFilterRow.FView = this;
    FFindPanel.FView = this;
    FViewData.FView = this;
    FController.FView = this;
    FDataController.FSummary.FView = this;
    auto changed = [this] { d->Changed(); };
    FDataController.FSummary.FFooter.OnChanged = changed;
    FDataController.FSummary.FGroup.OnChanged = changed;
    FDataController.FFilter.OnChanged = changed;
}

TcxGridDBTableView::~TcxGridDBTableView()
{
    d->Link->SetDataSource(nullptr);
    for (TcxGridDBColumn* c : FColumns)
        delete c;
    FColumns.clear();
    if (d->Site && d->Site->parent()) {
        delete d->Site;
        d->Site = nullptr;
    }
}

QWidget* TcxGridDBTableView::Site() const { return d->Site; }

TcxGridDBColumn* TcxGridDBTableView::CreateColumn()
{
    auto* c = new TcxGridDBColumn(this);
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
    delete column;
}

void TcxGridDBTableView::ClearItems()
{
    BeginUpdate();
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
    std::sort(g.begin(), g.end(), [](auto* a, auto* b) { return a->GroupIndex() < b->GroupIndex(); });
    return g.at(size_t(index));
}

void TcxGridDBTableView::CreateAllItems(bool missingItemsOnly)
{
    TDataSet* ds = d->DataSet();
    if (!ds)
        return;
    BeginUpdate();
    if (!missingItemsOnly)
        ClearItems();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields()[i];
        if (missingItemsOnly && GetColumnByFieldName(f->FieldName()))
            continue;
        TcxGridDBColumn* c = CreateColumn();
        c->SetName(Name() + f->FieldName());
        c->DataBinding.FieldName = f->FieldName();
        c->FVisible = f->Visible();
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
    if (d->UpdateCount > 0 && --d->UpdateCount == 0 && d->Dirty) {
        d->Dirty = false;
        const bool reset = d->NeedReset;
        d->NeedReset = false;
        reset ? d->Reset() : d->Update();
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
    if (row >= 0)
        Q_EMIT d->Rows->dataChanged(d->Rows->index(row, 0), d->Rows->index(row, std::max(0, int(d->Visible.size()) - 1)));
}

// ---- context menus

namespace {

struct TSummaryChoice {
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
    QObject::connect(a, &QAction::triggered, menu, std::move(run));
    return a;
}

}  // namespace

QMenu* TcxGridDBTableView::CreateHeaderPopupMenu(TcxGridDBColumn* column, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("HeaderPopupMenu"));
    QPointer<TcxGridDBColumn> c(column);
    auto sortBy = [this, c](TcxDataSortOrder order) {
        if (!c)
            return;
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
    clear->setEnabled(column->Options.Sorting && column->SortOrder() != soNone);
    menu->addSeparator();
    QAction* group = AddMenuAction(menu, "GroupByThis", QStringLiteral("Csoportosítás e mező szerint"), [this, c] {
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
    BeginUpdate();
    if (kind == skNone) {
        if (i >= 0)
            items.Delete(i);
    } else if (i >= 0) {
        items.Items(i).Kind = kind;
        if (items.OnChanged)
            items.OnChanged();
    } else {
        TcxDataSummaryItem& it = items.Add(column->DataBinding.FieldName, kind);
        it.ColumnName = column->Name();
    }
    EndUpdate();
}

// ---- layout storage

namespace {

void StoreView(TcxGridDBTableView* v, TIniFile& ini, TcxGridStorageOptions options, const QString& name)
{
    const QString section = name + QStringLiteral(": ") + ViewClass;
    const QString prefix = name + QLatin1Char('/');
    for (const QString& s : ini.ReadSections())
        if (s.compare(section, Qt::CaseInsensitive) == 0 || s.startsWith(prefix, Qt::CaseInsensitive))
            ini.EraseSection(s);
    ini.WriteInteger(section, QStringLiteral("Version"), 1);
    ini.WriteInteger(section, QStringLiteral("ColumnCount"), v->ColumnCount());
    ini.WriteBool(section, QStringLiteral("Footer"), v->OptionsView().Footer());
    ini.WriteInteger(section, QStringLiteral("GroupFooters"), int(v->OptionsView().GroupFooters()));
    const auto* dc = v->DataController();
    if (options & gsoUseFilter) {
        const TcxDataFilter& f = dc->Filter();
        ini.WriteBool(section, QStringLiteral("FilterActive"), f.Active());
        ini.WriteInteger(section, QStringLiteral("FilterCount"), f.Count());
        for (int i = 0; i < f.Count(); ++i) {
            const TcxFilterCondition& c = f.Items(i);
            ini.WriteString(section, QStringLiteral("Filter%1").arg(i),
                            QStringList{c.FieldName, QString::number(int(c.Operator)), EncodeVariant(c.Value),
                                        c.DisplayValue}.join(QLatin1Char('\t')));
        }
        ini.WriteString(section, QStringLiteral("FindText"), v->FindPanel().SearchText());
    }
    if (options & gsoUseSummary) {
        auto store = [&](const QString& key, const TcxDataSummaryItems& items) {
            ini.WriteInteger(section, key + QStringLiteral("Count"), items.Count());
            for (int i = 0; i < items.Count(); ++i) {
                const TcxDataSummaryItem& it = items.Items(i);
                ini.WriteString(section, key + QString::number(i),
                                QStringList{it.FieldName, KindName(it.Kind), it.Format,
                                            it.Position == spGroup ? QStringLiteral("Group") : QStringLiteral("Footer"),
                                            it.ColumnName}.join(QLatin1Char('\t')));
            }
        };
        store(QStringLiteral("FooterSummary"), dc->Summary().FooterSummaryItems());
        store(QStringLiteral("GroupSummary"), dc->Summary().DefaultGroupSummaryItems());
    }
    for (int i = 0; i < v->ColumnCount(); ++i) {
        const TcxGridDBColumn* c = v->Columns(i);
        const QString cs = prefix + c->Name() + QStringLiteral(": ") + ColumnClass;
        ini.WriteString(cs, QStringLiteral("FieldName"), c->DataBinding.FieldName);
        ini.WriteInteger(cs, QStringLiteral("Index"), i);
        ini.WriteBool(cs, QStringLiteral("Visible"), c->Visible());
        ini.WriteInteger(cs, QStringLiteral("Width"), c->Width());
        ini.WriteInteger(cs, QStringLiteral("SortOrder"), int(c->SortOrder()));
        ini.WriteInteger(cs, QStringLiteral("SortIndex"), c->SortIndex());
        ini.WriteInteger(cs, QStringLiteral("GroupIndex"), c->GroupIndex());
    }
}

void RestoreView(TcxGridDBTableView* v, const TIniFile& ini, bool creating, bool deleting,
                 TcxGridStorageOptions options, const QString& name)
{
    const QString section = name + QStringLiteral(": ") + ViewClass;
    if (!ini.SectionExists(section))
        return;
    const QString prefix = name + QLatin1Char('/');
    struct TStored {
        QString Name, FieldName;
        int Index, Width, SortOrder, SortIndex, GroupIndex;
        bool Visible;
    };
    std::vector<TStored> stored;
    const QString suffix = QStringLiteral(": ") + ColumnClass;
    for (const QString& s : ini.ReadSections()) {
        if (!s.startsWith(prefix, Qt::CaseInsensitive) || !s.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        TStored t;
        t.Name = s.mid(prefix.size(), s.size() - prefix.size() - suffix.size());
        t.FieldName = ini.ReadString(s, QStringLiteral("FieldName"), QString());
        t.Index = ini.ReadInteger(s, QStringLiteral("Index"), 0);
        t.Visible = ini.ReadBool(s, QStringLiteral("Visible"), true);
        t.Width = ini.ReadInteger(s, QStringLiteral("Width"), 64);
        t.SortOrder = ini.ReadInteger(s, QStringLiteral("SortOrder"), 0);
        t.SortIndex = ini.ReadInteger(s, QStringLiteral("SortIndex"), -1);
        t.GroupIndex = ini.ReadInteger(s, QStringLiteral("GroupIndex"), -1);
        stored.push_back(t);
    }
    std::sort(stored.begin(), stored.end(), [](const TStored& a, const TStored& b) { return a.Index < b.Index; });
    v->BeginUpdate();
    if (deleting)
        for (int i = v->ColumnCount() - 1; i >= 0; --i) {
            TcxGridDBColumn* c = v->Columns(i);
            if (std::none_of(stored.begin(), stored.end(), [&](const TStored& t) {
                    return t.Name.compare(c->Name(), Qt::CaseInsensitive) == 0;
                }))
                v->DeleteColumn(c);
        }
    for (int i = 0; i < v->ColumnCount(); ++i)
        v->Columns(i)->SetGroupIndex(-1);
    int place = 0;
    for (const TStored& t : stored) {
        TcxGridDBColumn* c = v->FindItemByName(t.Name);
        if (!c && creating) {
            c = v->CreateColumn();
            c->SetName(t.Name);
            c->DataBinding.FieldName = t.FieldName;
        }
        if (!c)
            continue;
        c->SetIndex(place++);
        c->SetVisible(t.Visible);
        c->SetWidth(t.Width);
        c->SetSortOrder(TcxDataSortOrder(std::clamp(t.SortOrder, 0, 2)));
        c->SetSortIndex(t.SortIndex);
    }
    // Groups in their stored order.
    std::vector<const TStored*> grouped;
    for (const TStored& t : stored)
        if (t.GroupIndex >= 0)
            grouped.push_back(&t);
    std::sort(grouped.begin(), grouped.end(), [](auto* a, auto* b) { return a->GroupIndex < b->GroupIndex; });
    for (const TStored* t : grouped)
        if (TcxGridDBColumn* c = v->FindItemByName(t->Name))
            c->SetGroupIndex(v->GroupedColumnCount());
    // Layouts stored before the footer switches were kept leave them alone.
    if (ini.ValueExists(section, QStringLiteral("Footer")))
        v->OptionsView().SetFooter(ini.ReadBool(section, QStringLiteral("Footer"), false));
    if (ini.ValueExists(section, QStringLiteral("GroupFooters")))
        v->OptionsView().SetGroupFooters(TcxGridGroupFootersMode(
            std::clamp(ini.ReadInteger(section, QStringLiteral("GroupFooters"), 0), 0, int(gfAlwaysVisible))));
    auto* dc = v->DataController();
    if (options & gsoUseFilter) {
        TcxDataFilter& f = dc->Filter();
        f.Clear();
        const int n = ini.ReadInteger(section, QStringLiteral("FilterCount"), 0);
        for (int i = 0; i < n; ++i) {
            const QStringList p = ini.ReadString(section, QStringLiteral("Filter%1").arg(i), QString()).split(QLatin1Char('\t'));
            if (p.size() >= 3)
                f.AddItem(p[0], TcxFilterOperatorKind(std::clamp(p[1].toInt(), 0, int(foIsNotNull))), DecodeVariant(p[2]),
                          p.value(3));
        }
        f.SetActive(ini.ReadBool(section, QStringLiteral("FilterActive"), true));
        v->FindPanel().SetSearchText(ini.ReadString(section, QStringLiteral("FindText"), QString()));
    }
    if (options & gsoUseSummary) {
        auto restore = [&](const QString& key, TcxDataSummaryItems& items) {
            if (!ini.ValueExists(section, key + QStringLiteral("Count")))
                return;
            items.Clear();
            const int n = ini.ReadInteger(section, key + QStringLiteral("Count"), 0);
            for (int i = 0; i < n; ++i) {
                const QStringList p = ini.ReadString(section, key + QString::number(i), QString()).split(QLatin1Char('\t'));
                if (p.size() < 2)
                    continue;
                TcxDataSummaryItem& it = items.Add(p[0], KindOfName(p[1]), p.value(2));
                it.Position = p.value(3) == QStringLiteral("Group") ? spGroup : spFooter;
                it.ColumnName = p.value(4);
            }
        };
        restore(QStringLiteral("FooterSummary"), dc->Summary().FooterSummaryItems());
        restore(QStringLiteral("GroupSummary"), dc->Summary().DefaultGroupSummaryItems());
    }
    // A stored layout cannot bring back a column whose field is hidden.
    for (int i = 0; i < v->ColumnCount(); ++i)
        if (const TField* f = v->Columns(i)->Field(); f && !f->Visible())
            v->Columns(i)->SetVisible(false);
    v->EndUpdate();
}

}   // namespace

void TcxGridDBTableView::StoreToIniFile(const QString& fileName, bool recreate, TcxGridStorageOptions options,
                                        const QString& storedName)
{
    if (recreate)
        QFile::remove(fileName);
    TIniFile ini(fileName);
    StoreView(this, ini, options, storedName.isEmpty() ? Name() : storedName);
    ini.UpdateFile();
}

void TcxGridDBTableView::RestoreFromIniFile(const QString& fileName, bool childrenCreating, bool childrenDeleting,
                                            TcxGridStorageOptions options, const QString& storedName)
{
    if (!QFile::exists(fileName))
        return;
    TIniFile ini(fileName);
    RestoreView(this, ini, childrenCreating, childrenDeleting, options, storedName.isEmpty() ? Name() : storedName);
}

void TcxGridDBTableView::StoreToStream(QByteArray& stream, TcxGridStorageOptions options, const QString& storedName)
{
    TIniFile ini(QString(), TIniFile::TEncoding::Utf8);
    StoreView(this, ini, options, storedName.isEmpty() ? Name() : storedName);
    stream = ini.ToText().toUtf8();
}

void TcxGridDBTableView::RestoreFromStream(const QByteArray& stream, bool childrenCreating, bool childrenDeleting,
                                           TcxGridStorageOptions options, const QString& storedName)
{
    TIniFile ini(QString(), TIniFile::TEncoding::Utf8);
    ini.SetText(QString::fromUtf8(stream));
    RestoreView(this, ini, childrenCreating, childrenDeleting, options, storedName.isEmpty() ? Name() : storedName);
}

// ---- export source

QString TcxGridDBTableView::Title() const { return Name(); }

QList<TGridExportColumn> TcxGridDBTableView::Columns() const
{
    QList<TGridExportColumn> out;
    for (const TcxGridDBColumn* c : d->Visible) {
        TGridExportColumn e;
        e.Caption = c->Caption();
        e.FieldName = c->DataBinding.FieldName;
        e.Width = c->Width();
        Qt::Alignment a = c->Properties.Alignment;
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
    if (!d->ExportValid) {
        d->Flatten(d->ExportRows, true);
        d->ExportValid = true;
    }
    const bool footer = FOptionsView.FFooter && FDataController.FSummary.FFooter.Count() > 0;
    return int(d->ExportRows.size()) + (footer ? 1 : 0);
}

TGridExportRow TcxGridDBTableView::Row(int index) const
{
    TGridExportRow out;
    const int n = RowCount();
    if (index < 0 || index >= n)
        return out;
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
        for (const TcxGridDBColumn* c : d->Visible)
            out.Texts << d->GroupFooterText(d->Groups[size_t(r.Ref)], c);
        break;
    default:
        out.Kind = TGridExportRow::Data;
        out.Level = r.Level;
        d->Peek(r.Ref, [&] {
            for (const TcxGridDBColumn* c : d->Visible) {
                TField* f = c->Field();
                out.Texts << (f ? f->DisplayText() : QString());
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
        if (i >= 0 && i < d->Stack->count())
            d->Stack->setCurrentIndex(i);
    });
}

TcxGrid::~TcxGrid()
{
    // Views go before the widgets they show in.
    std::vector<TcxGridDBTableView*> views;
    views.swap(FViews);
    for (TcxGridDBTableView* v : views)
        delete v;
}

TcxGridDBTableView* TcxGrid::CreateView(const QString& name)
{
    auto* v = new TcxGridDBTableView(this);
    v->SetName(name.isEmpty() ? objectName() + QStringLiteral("DBTableView") + QString::number(FViews.size() + 1) : name);
    FViews.push_back(v);
    d->Stack->addWidget(v->Site());
    d->Tabs->addTab(v->Name());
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
    delete view;
}

TcxGridDBTableView* TcxGrid::ActiveView() const
{
    const int i = d->Stack->currentIndex();
    return i >= 0 && i < int(FViews.size()) ? FViews[size_t(i)] : nullptr;
}

void TcxGrid::SetActiveView(TcxGridDBTableView* view)
{
    const auto it = std::find(FViews.begin(), FViews.end(), view);
    if (it != FViews.end())
        d->Tabs->setCurrentIndex(int(it - FViews.begin()));
}

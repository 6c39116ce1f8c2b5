#include "platform/grid/cxtreelist.h"

#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/internal/gridsizing.h"
#include "platform/gui/datasetmodel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QSet>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString KeyText(const QVariant& v)
{
    return VarIsNull(v) || !v.isValid() ? QString() : VarToStr(v);
}

}   // namespace

class TcxDBTreeList::TImpl : public QAbstractItemModel, public TDataLink {
public:
    explicit TImpl(TcxDBTreeList* tree) : QAbstractItemModel(nullptr), T(tree) {}
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    TcxDBTreeList* T;
    QTreeView* View = nullptr;
    std::vector<std::unique_ptr<TcxTreeListNode>> Nodes;
    std::vector<TcxTreeListNode*> Roots;
    QHash<QString, TcxTreeListNode*> ByKey;
    bool Building = false, Syncing = false, Sizing = false;

    TField* FieldOf(const QString& name) const
    {
        TDataSet* ds = DataSet();
        return ds && ds->Active() && !name.isEmpty() ? ds->FindField(name) : nullptr;
    }
    template <class F> void Peek(int record, F&& fn) const
    {
        TDataSet* ds = DataSet();
        if (!ds || !ds->Active())
            return;
        const TRecordPeek peek(ds, record + 1);
        if (peek.Valid())
            fn();
    }
    int RowOf(const TcxTreeListNode* n) const
    {
        const auto& list = n->FParent ? n->FParent->FChildren : Roots;
        return int(std::find(list.begin(), list.end(), n) - list.begin());
    }
    QModelIndex IndexOf(const TcxTreeListNode* n, int column = 0) const
    {
        return n ? createIndex(RowOf(n), column, const_cast<TcxTreeListNode*>(n)) : QModelIndex();
    }
    TcxTreeListNode* NodeOf(const QModelIndex& i) const
    {
        return i.isValid() ? static_cast<TcxTreeListNode*>(i.internalPointer()) : nullptr;
    }

    void Build()
    {
        Building = true;
        QVariant focusedKey;
        if (TcxTreeListNode* f = T->FocusedNode())
            focusedKey = Key(f);
        QSet<QString> expanded;
        for (const auto& n : Nodes)
            if (View->isExpanded(IndexOf(n.get())))
                expanded.insert(KeyText(Key(n.get())));
        beginResetModel();
        Nodes.clear();
        Roots.clear();
        ByKey.clear();
        TDataSet* ds = DataSet();
        TField* key = FieldOf(T->KeyField);
        TField* parent = FieldOf(T->ParentField);
        std::vector<QString> parents;
        if (ds && ds->Active() && key) {
            ds->FetchAll();
            const int n = ds->RecordCount();
            for (int r = 0; r < n; ++r) {
                auto node = std::make_unique<TcxTreeListNode>();
                node->FTree = T;
                node->FRecord = r;
                QString k, p;
                Peek(r, [&] {
                    k = KeyText(key->AsVariant());
                    p = parent ? KeyText(parent->AsVariant()) : QString();
                });
                if (!k.isEmpty() && !ByKey.contains(k))
                    ByKey.insert(k, node.get());
                parents.push_back(p);
                Nodes.push_back(std::move(node));
            }
            for (size_t i = 0; i < Nodes.size(); ++i) {
                TcxTreeListNode* n = Nodes[i].get();
                TcxTreeListNode* p = parents[i].isEmpty() ? nullptr : ByKey.value(parents[i], nullptr);
                // A parent chain that loops back makes the node a root.
                for (TcxTreeListNode* a = p; a; a = a->FParent)
                    if (a == n) {
                        p = nullptr;
                        break;
                    }
                n->FParent = p;
                (p ? p->FChildren : Roots).push_back(n);
            }
        }
        endResetModel();
        for (const auto& n : Nodes)
            if (expanded.contains(KeyText(Key(n.get()))))
                View->setExpanded(IndexOf(n.get()), true);
        Building = false;
        SizeColumns();
        if (TcxTreeListNode* f = T->FindNodeByKeyValue(focusedKey))
            View->setCurrentIndex(IndexOf(f));
        else
            CursorMoved();
    }
    QVariant Key(const TcxTreeListNode* n) const
    {
        QVariant v;
        if (TField* key = FieldOf(T->KeyField))
            Peek(n->FRecord, [&] { v = key->AsVariant(); });
        return v;
    }
    void CursorMoved()
    {
        TDataSet* ds = DataSet();
        if (Syncing || Building || !ds || !ds->Active() || ds->IsEmpty())
            return;
        const int r = ds->RecNo() - 1;
        if (r < 0 || r >= int(Nodes.size()))
            return;
        TcxTreeListNode* n = Nodes[size_t(r)].get();
        if (T->FocusedNode() == n)
            return;
        Syncing = true;
        n->MakeVisible();
        View->setCurrentIndex(IndexOf(n));
        Syncing = false;
    }

    // ---- model
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const auto& list = parent.isValid() ? NodeOf(parent)->FChildren : Roots;
        if (row < 0 || row >= int(list.size()) || column < 0 || column >= T->ColumnCount())
            return QModelIndex();
        return createIndex(row, column, list[size_t(row)]);
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        TcxTreeListNode* n = NodeOf(child);
        return n && n->FParent ? IndexOf(n->FParent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.column() > 0)
            return 0;
        return int((parent.isValid() ? NodeOf(parent)->FChildren : Roots).size());
    }
    int columnCount(const QModelIndex&) const override { return T->ColumnCount(); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::CheckStateRole) || !i.isValid())
            return QVariant();
        const bool check = ShowsAsCheckBox(FieldOf(T->Columns(i.column())->DataBinding.FieldName));
        if (!check)
            return role == Qt::DisplayRole ? QVariant(NodeOf(i)->Texts(i.column())) : QVariant();
        if (role == Qt::DisplayRole)
            return QVariant();
        const QVariant v = NodeOf(i)->Values(i.column());
        return int(!VarIsNull(v) && v.isValid() && VarToBool(v) ? Qt::Checked : Qt::Unchecked);
    }
    // Unsized columns to their caption and the nodes in view; the last
    // column fills the tree.
    void SizeColumns()
    {
        if (!View->isVisible())
            return;
        QHeaderView* h = View->header();
        TDataSet* ds = DataSet();
        const bool hasRows = gridintern::RowsToMeasure(ds, int(Nodes.size()));
        std::vector<QModelIndex> rows;
        int first = 0, count = 0;
        gridintern::RowsInView(View, View->sizeHintForRow(0) > 0 ? View->sizeHintForRow(0) : 20, first, count);
        for (QModelIndex i = View->indexAt(QPoint(1, 1)).isValid() ? View->indexAt(QPoint(1, 1)) : index(0, 0, QModelIndex());
             i.isValid() && int(rows.size()) < count; i = View->indexBelow(i))
            rows.push_back(i);
        const QFontMetrics fm(View->font());
        Sizing = true;
        for (int c = 0; c < T->ColumnCount(); ++c) {
            TcxDBTreeListColumn* col = T->Columns(c);
            h->setSectionHidden(c, !col->Visible);
            if (col->Width > 0) {
                h->resizeSection(c, col->Width);
                continue;
            }
            if (col->FAutoWidth <= 0) {
                const bool check = ShowsAsCheckBox(FieldOf(col->DataBinding.FieldName));
                int content = 0;
                for (const QModelIndex& r : rows) {
                    const TcxTreeListNode* n = NodeOf(r);
                    // The first column is indented by the node's depth.
                    const int indent = c == 0 ? View->indentation() * (n->Level() + 1) : 0;
                    content = std::max(content, indent + (check ? gridintern::CheckCellWidth()
                                                                : fm.horizontalAdvance(n->Texts(c)) + gridintern::CellPadding));
                }
                const int w = gridintern::AutoWidth(gridintern::HeaderNeed(h, headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()),
                                                    content, 300);
                if (hasRows)
                    col->FAutoWidth = w;
                h->resizeSection(c, w);
            } else {
                h->resizeSection(c, col->FAutoWidth);
            }
        }
        Sizing = false;
        FillWidth();
    }
    void FillWidth()
    {
        QHeaderView* h = View->header();
        const bool was = Sizing;
        Sizing = true;
        const auto done = qScopeGuard([&] { Sizing = was; });
        for (int v = h->count() - 1; v >= 0; --v) {
            const int c = h->logicalIndex(v);
            if (c < T->ColumnCount() && !h->isSectionHidden(c)) {
                const TcxDBTreeListColumn* col = T->Columns(c);
                gridintern::FillLastSection(h, View->viewport()->width(), c,
                                            col->Width > 0 ? col->Width : std::max(col->FAutoWidth, h->minimumSectionSize()));
                return;
            }
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= T->ColumnCount())
            return QVariant();
        const TcxDBTreeListColumn* c = T->Columns(section);
        if (!c->Caption.isEmpty())
            return c->Caption;
        const TField* f = FieldOf(c->DataBinding.FieldName);
        return f ? f->DisplayLabel() : c->DataBinding.FieldName;
    }

protected:
    void ActiveChanged() override { Build(); }
    void DataSetChanged() override { Build(); }
    void DataSetScrolled(int) override { CursorMoved(); }
    void RecordsInserted(int, int) override { Build(); }
    void RecordDeleted(int) override { Build(); }
    void RecordMoved(int, int) override { Build(); }
    void RecordChanged(TField* field) override
    {
        TDataSet* ds = DataSet();
        if (ds && ds->State() == dsBrowse && (!field || field->FieldName().compare(T->KeyField, Qt::CaseInsensitive) == 0
                                              || field->FieldName().compare(T->ParentField, Qt::CaseInsensitive) == 0))
            Build();
        else if (View)
            View->viewport()->update();
    }
};

namespace {
// A check box cell paints its box in the middle.
class TTreeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid()) {
            QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        QStyleOptionViewItem o = opt;
        initStyleOption(&o, index);
        o.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        o.text.clear();
        const QWidget* w = opt.widget;
        w->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        gridintern::PaintCheckBox(p, w, opt.rect, check.toInt() == Qt::Checked, true);
    }
};

class TTreeView : public QTreeView {
public:
    TTreeView(TcxDBTreeList* tree, QWidget* parent) : QTreeView(parent), T(tree) { setItemDelegate(new TTreeDelegate(this)); }
    TcxDBTreeList* T;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString t = e->text();
        const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
        if (!t.isEmpty() && !tab && T->OnKeyPress) {
            QChar key = t.at(0);
            T->OnKeyPress(T, key);
            if (key.isNull())
                return;
        }
        QTreeView::keyPressEvent(e);
    }
};
}   // namespace

// ------------------------------------------------------------------ nodes

int TcxTreeListNode::Level() const
{
    int l = 0;
    for (TcxTreeListNode* p = FParent; p; p = p->FParent)
        ++l;
    return l;
}

QVariant TcxTreeListNode::Values(int column) const
{
    if (column < 0 || column >= FTree->ColumnCount())
        return QVariant();
    QVariant v;
    if (TField* f = FTree->d->FieldOf(FTree->Columns(column)->DataBinding.FieldName))
        FTree->d->Peek(FRecord, [&] { v = f->AsVariant(); });
    return v;
}

QString TcxTreeListNode::Texts(int column) const
{
    if (column < 0 || column >= FTree->ColumnCount())
        return QString();
    QString t;
    if (TField* f = FTree->d->FieldOf(FTree->Columns(column)->DataBinding.FieldName))
        FTree->d->Peek(FRecord, [&] { t = f->DisplayText(); });
    return t;
}

bool TcxTreeListNode::Expanded() const { return FTree->d->View->isExpanded(FTree->d->IndexOf(this)); }
void TcxTreeListNode::SetExpanded(bool value) { FTree->d->View->setExpanded(FTree->d->IndexOf(this), value); }
bool TcxTreeListNode::Focused() const { return FTree->FocusedNode() == this; }

void TcxTreeListNode::SetFocused(bool value)
{
    if (value)
        FTree->d->View->setCurrentIndex(FTree->d->IndexOf(this));
}

void TcxTreeListNode::MakeVisible()
{
    for (TcxTreeListNode* p = FParent; p; p = p->FParent)
        p->SetExpanded(true);
    FTree->d->View->scrollTo(FTree->d->IndexOf(this));
}

bool TcxTreeListNode::IsVisible() const
{
    for (TcxTreeListNode* p = FParent; p; p = p->FParent)
        if (!p->Expanded())
            return false;
    return true;
}

// ------------------------------------------------------------------ tree list

TcxDBTreeList::TcxDBTreeList(QWidget* parent) : QWidget(parent), d(new TImpl(this))
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    d->View = new TTreeView(this, this);
    d->View->setModel(d.get());
    d->View->setUniformRowHeights(true);
    d->View->header()->setStretchLastSection(false);
    connect(d->View->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // The user's width stays.
        if (!d->Sizing && !d->Building && section >= 0 && section < ColumnCount())
            Columns(section)->Width = size;
    });
    lay->addWidget(d->View);
    connect(d->View->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex& prev) {
                if (d->Building)
                    return;
                TcxTreeListNode* n = d->NodeOf(cur);
                TDataSet* ds = d->DataSet();
                if (n && !d->Syncing && ds && ds->Active() && ds->RecNo() - 1 != n->FRecord) {
                    d->Syncing = true;
                    ds->SetRecNo(n->FRecord + 1);
                    d->Syncing = false;
                }
                if (OnFocusedNodeChanged)
                    OnFocusedNodeChanged(this, d->NodeOf(prev), n);
            });
}

TcxDBTreeList::~TcxDBTreeList()
{
    d->SetDataSource(nullptr);
    d->View->setModel(nullptr);
}

TDataSource* TcxDBTreeList::DataSource() const { return d->TDataLink::DataSource(); }

void TcxDBTreeList::SetDataSource(TDataSource* source)
{
    d->SetDataSource(source);
    d->Build();
}

TcxDBTreeListColumn* TcxDBTreeList::CreateColumn()
{
    d->BeginReset();
    FColumns.push_back(std::make_unique<TcxDBTreeListColumn>());
    FColumns.back()->FIndex = int(FColumns.size()) - 1;
    d->EndReset();
    return FColumns.back().get();
}

void TcxDBTreeList::CreateAllItems()
{
    TDataSet* ds = d->DataSet();
    if (!ds)
        return;
    d->BeginReset();
    FColumns.clear();
    d->EndReset();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        auto c = std::make_unique<TcxDBTreeListColumn>();
        c->DataBinding.FieldName = ds->Fields()[i]->FieldName();
        c->Visible = ds->Fields()[i]->Visible();
        c->FIndex = int(FColumns.size());
        FColumns.push_back(std::move(c));
    }
    d->Build();
}

int TcxDBTreeList::Count() const { return int(d->Roots.size()); }
TcxTreeListNode* TcxDBTreeList::Root(int index) const { return d->Roots.at(size_t(index)); }
TcxTreeListNode* TcxDBTreeList::FocusedNode() const { return d->NodeOf(d->View->currentIndex()); }

TcxTreeListNode* TcxDBTreeList::FindNodeByKeyValue(const QVariant& key) const
{
    const QString k = KeyText(key);
    return k.isEmpty() ? nullptr : d->ByKey.value(k, nullptr);
}

QList<TcxTreeListNode*> TcxDBTreeList::VisibleNodes() const
{
    QList<TcxTreeListNode*> out;
    std::function<void(TcxTreeListNode*)> walk = [&](TcxTreeListNode* n) {
        out << n;
        if (n->Expanded())
            for (TcxTreeListNode* c : n->FChildren)
                walk(c);
    };
    for (TcxTreeListNode* r : d->Roots)
        walk(r);
    return out;
}

void TcxDBTreeList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->SizeColumns();
}

void TcxDBTreeList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->FillWidth();
}

void TcxDBTreeList::FullExpand() { d->View->expandAll(); }
void TcxDBTreeList::FullCollapse() { d->View->collapseAll(); }
void TcxDBTreeList::FullRefresh() { d->Build(); }
void TcxDBTreeList::CancelIncSearching() {}

void TcxDBTreeList::PressKey(QChar key)
{
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(d->View, &e);
}

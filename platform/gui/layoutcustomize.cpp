/*
 * Shows a layout control's widgets in a tree and a side list, and carries edits back to the
 * control. The nodes hold just a widget pointer under WidgetRole; the control keeps the real
 * layout. A drag changes the tree first and ApplyTree then copies it to the control, while the
 * button commands change the control first. Both ways lead to FillTree, which rebuilds the nodes,
 * so code holds on to widgets across a change and finds the new node again with Select.
 */
#include "platform/gui/layoutcustomize.h"

#include "platform/gui/layoutcontrol.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int WidgetRole = Qt::UserRole + 1;

// A tree that re-applies the layout after an internal drop.
class TLayoutTree : public QTreeWidget {
public:
    std::function<void()> Dropped;
    using QTreeWidget::QTreeWidget;

protected:
    void dropEvent(QDropEvent* event) override
    {
        // The base class must move the nodes first, because the callback reads the tree's new
        // order.
        QTreeWidget::dropEvent(event);
        if (Dropped)
            Dropped();
    }
};

QString NodeText(QWidget* w)
{
    // A group is tested before an item because only a group gets the tab marker; for both, an
    // empty caption falls back to the object name.
    if (auto* g = qobject_cast<TLayoutGroup*>(w)) {
        QString t = g->Caption().isEmpty() ? g->objectName() : g->Caption();
        if (g->Tabbed())
            t += QStringLiteral(" [fülek]");
        return t;
    }
    if (auto* i = qobject_cast<TLayoutItem*>(w))
        return i->Caption().isEmpty() ? i->objectName() : i->Caption();
    return w->objectName();
}

}  // namespace

TLayoutCustomizeForm::TLayoutCustomizeForm(TLayoutControl* control)
    : QDialog(control)
    , FControl(control)
    , FTree(new TLayoutTree(this))
    , FAvailable(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Elrendezés testreszabása"));
    setModal(false);
    FTree->setHeaderHidden(true);
    FTree->setDragDropMode(QAbstractItemView::InternalMove);
    FTree->setDefaultDropAction(Qt::MoveAction);
    // The cast holds because the constructor itself created FTree as a TLayoutTree.
    static_cast<TLayoutTree*>(FTree)->Dropped = [this] { ApplyTree(); };

    auto* l = new QVBoxLayout(this);
    auto* panes = new QHBoxLayout();
    panes->addWidget(FTree, 2);
    panes->addWidget(FAvailable, 1);
    l->addLayout(panes);
    auto* buttons = new QHBoxLayout();
    // This helper lives only while the constructor runs, so the slots passed to it capture this
    // and nothing local.
    auto add = [&](const QString& text, std::function<void()> slot) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, std::move(slot));
        buttons->addWidget(b);
    };
    add(QStringLiteral("Új csoport"), [this] { NewGroup(); });
    add(QStringLiteral("Fülek"), [this] { ToggleTabbed(); });
    add(QStringLiteral("Irány"), [this] { ToggleDirection(); });
    add(QStringLiteral("Elrejtés"), [this] { HideSelected(); });
    add(QStringLiteral("Visszaállítás"), [this] { RestoreSelected(); });
    add(QStringLiteral("Bezárás"), [this] { close(); });
    l->addLayout(buttons);
    resize(520, 420);
    FillTree();
}

QWidget* TLayoutCustomizeForm::NodeWidget(QTreeWidgetItem* node) const
{
    // Gives null for a null node too, so callers can pass currentItem() without a test.
    return node ? qobject_cast<QWidget*>(node->data(0, WidgetRole).value<QObject*>()) : nullptr;
}

QTreeWidgetItem* TLayoutCustomizeForm::NodeOf(const QWidget* w) const
{
    QTreeWidgetItemIterator it(FTree);
    for (; *it; ++it)
        if (NodeWidget(*it) == w)
            return *it;
    return nullptr;
}

void TLayoutCustomizeForm::Select(const QWidget* w)
{
    if (QTreeWidgetItem* n = NodeOf(w))
        FTree->setCurrentItem(n);
}

void TLayoutCustomizeForm::FillTree()
{
    // Deletes the old nodes, so QTreeWidgetItem pointers taken before this call are dead and the
    // selection is gone.
    FTree->clear();
    FAvailable->clear();
    if (!FControl)
        return;
    std::function<void(QTreeWidgetItem*, QWidget*)> add = [&](QTreeWidgetItem* parent, QWidget* w) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
        node->setText(0, NodeText(w));
        node->setData(0, WidgetRole, QVariant::fromValue<QObject*>(w));
        if (auto* g = qobject_cast<TLayoutGroup*>(w)) {
            // Only groups accept drops, and the root, the one node without a parent, cannot be
            // dragged.
            node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled |
                           (parent ? Qt::ItemIsDragEnabled : Qt::NoItemFlags));
            for (QWidget* c : g->Children())
                add(node, c);
        } else {
            node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
    };
    add(nullptr, FControl->Root());
    FTree->expandAll();
    for (QWidget* w : FControl->AvailableItems()) {
        auto* i = new QListWidgetItem(NodeText(w), FAvailable);
        i->setData(WidgetRole, QVariant::fromValue<QObject*>(w));
    }
}

void TLayoutCustomizeForm::ApplyTree()
{
    if (!FControl)
        return;
    // Nothing between this call and EndUpdate may return from the method, or the pair would be
    // left unbalanced.
    FControl->BeginUpdate();
    std::function<void(QTreeWidgetItem*)> apply = [&](QTreeWidgetItem* node) {
        auto* g = qobject_cast<TLayoutGroup*>(NodeWidget(node));
        if (!g)
            return;
        // Children are placed in ascending order, and each one is placed before its own subtree is
        // handled.
        for (int i = 0; i < node->childCount(); ++i) {
            QWidget* w = NodeWidget(node->child(i));
            if (!w)
                continue;
            // Widgets already in place are left alone. A node at tree position 0 whose widget has
            // index 2 in the group is inserted at 0.
            if (TLayoutControl::ParentGroup(w) != g || g->IndexOf(w) != i)
                g->InsertChild(w, i);
            apply(node->child(i));
        }
    };
    for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        apply(FTree->topLevelItem(i));
    FControl->EndUpdate();
    // A drop outside every group leaves a stray top node: read back what is real.
    FillTree();
}

TLayoutGroup* TLayoutCustomizeForm::SelectedGroup() const
{
    // Falls back in steps: the selected group, the group around the selected item, then the root
    // when neither exists.
    QWidget* w = NodeWidget(FTree->currentItem());
    if (auto* g = qobject_cast<TLayoutGroup*>(w))
        return g;
    if (w)
        if (TLayoutGroup* g = TLayoutControl::ParentGroup(w))
            return g;
    return FControl ? FControl->Root() : nullptr;
}

void TLayoutCustomizeForm::MoveTo(QWidget* w, TLayoutGroup* group, int index)
{
    if (!FControl || !w || !group)
        return;
    group->InsertChild(w, index);
    // The tree is rebuilt before selecting, since Select looks for w among the new nodes.
    FillTree();
    Select(w);
}

void TLayoutCustomizeForm::NewGroup()
{
    TLayoutGroup* parent = SelectedGroup();
    if (!FControl || !parent)
        return;
    QString name;
    // The counter lives as long as the form and also feeds the caption: if Group1 and Group2
    // exist, the first new group is Group3 with the caption number 3.
    do
        name = QStringLiteral("Group%1").arg(++FNewGroups);
    while (FControl->FindItem(name));
    TLayoutGroup* g = FControl->CreateGroup(name);
    g->SetCaption(QStringLiteral("Csoport %1").arg(FNewGroups));
    MoveTo(g, parent, -1);
}

void TLayoutCustomizeForm::ToggleTabbed()
{
    if (TLayoutGroup* g = SelectedGroup()) {
        g->SetTabbed(!g->Tabbed());
        // g is a widget, not a node, so it can still be selected after the rebuild.
        FillTree();
        Select(g);
    }
}

void TLayoutCustomizeForm::ToggleDirection()
{
    if (TLayoutGroup* g = SelectedGroup()) {
        g->SetDirection(g->Direction() == ldVertical ? ldHorizontal : ldVertical);
        FillTree();
        Select(g);
    }
}

void TLayoutCustomizeForm::HideSelected()
{
    QWidget* w = NodeWidget(FTree->currentItem());
    // The root holds the whole layout and is never taken out.
    if (!FControl || !w || w == FControl->Root())
        return;
    FControl->Unplace(w);
    FillTree();
}

void TLayoutCustomizeForm::RestoreSelected()
{
    QListWidgetItem* i = FAvailable->currentItem();
    // The widget is read before MoveTo, whose FillTree clears the list and deletes this entry.
    auto* w = i ? qobject_cast<QWidget*>(i->data(WidgetRole).value<QObject*>()) : nullptr;
    if (w)
        MoveTo(w, SelectedGroup(), -1);
}

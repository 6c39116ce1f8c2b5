/*
 * Fills tool bars and menus from lists of links to shared items. Each item has one QAction, which
 * the containers of all its links show, so a new caption or enabled state appears everywhere
 * without a rebuild. A change to a list of links ends in Rebuild, which empties the container and
 * adds the actions again in link order. Items and bars enter themselves in the manager's lists
 * when created and leave them when destroyed; the manager destroys bars and popup menus before the
 * items.
 */
#include "platform/gui/barmanager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

// --- TdxBarItemLink ---------------------------------------------------------------------

void TdxBarItemLink::SetBeginGroup(bool value)
{
    if (FBeginGroup == value)
        return;
    FBeginGroup = value;
    FOwner->Rebuild();
}

int TdxBarItemLink::Index() const
{
    return int(FOwner->FLinks.indexOf(const_cast<TdxBarItemLink*>(this)));
}

// --- TdxBarItemLinks --------------------------------------------------------------------

TdxBarItemLinks::TdxBarItemLinks(QWidget* container, QObject* owner)
    : QObject(owner)
    , FContainer(container)
{
}

TdxBarItemLinks::~TdxBarItemLinks()
{
    // Only the links go; the items and their actions belong to others.
    qDeleteAll(FLinks);
}

TdxBarItemLink* TdxBarItemLinks::Add(TdxBarItem* item, bool beginGroup)
{
    return Insert(Count(), item, beginGroup);
}

TdxBarItemLink* TdxBarItemLinks::Insert(int index, TdxBarItem* item, bool beginGroup)
{
    // A null item makes no link, so callers may get nullptr back.
    if (!item)
        return nullptr;
    auto* link = new TdxBarItemLink(this, item);
    link->FBeginGroup = beginGroup;
    // An index out of range is clamped: with 3 links, 10 appends and -1 puts the link first.
    FLinks.insert(qBound(0, index, Count()), link);
    // An item linked twice in this list is still connected once, which is enough because
    // ItemDestroyed drops all its links in one call.
    connect(item, &QObject::destroyed, this, &TdxBarItemLinks::ItemDestroyed, Qt::UniqueConnection);
    Rebuild();
    return link;
}

void TdxBarItemLinks::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    delete FLinks.takeAt(index);
    Rebuild();
}

void TdxBarItemLinks::Clear()
{
    qDeleteAll(FLinks);
    FLinks.clear();
    Rebuild();
}

int TdxBarItemLinks::IndexOf(const TdxBarItem* item) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLinks.at(i)->Item() == item)
            return i;
    return -1;
}

// Runs while the item is being destroyed, when only its QObject part is left, so the link is found
// by comparing the stored address and nothing is called on the item. Counting down keeps the
// indexes still to be visited valid after a removal.
void TdxBarItemLinks::ItemDestroyed(QObject* item)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FLinks.at(i)->FRaw == static_cast<const void*>(item) || !FLinks.at(i)->Item())
            delete FLinks.takeAt(i);
    Rebuild();
}

// Brings the container in line with the links. FRebuilding turns away a call that arrives while
// the container is being refilled.
void TdxBarItemLinks::Rebuild()
{
    if (!FContainer || FRebuilding)
        return;
    FRebuilding = true;
    QWidget* c = FContainer;
    // A copy of the list, since removeAction changes the container's own.
    const auto old = c->actions();
    for (QAction* a : old) {
        c->removeAction(a);
        // The separators were created below with the container as parent and are deleted here; the
        // items' actions are only taken out, as other containers may show them.
        if (a->isSeparator() && a->parent() == c)
            delete a;
    }
    for (TdxBarItemLink* link : std::as_const(FLinks)) {
        TdxBarItem* item = link->Item();
        if (!item)
            continue;
        // No separator is put before the first action shown: links A, B and C with BeginGroup on A
        // and C give A, B, separator, C.
        if (link->BeginGroup() && !c->actions().isEmpty()) {
            auto* sep = new QAction(c);
            sep->setSeparator(true);
            c->addAction(sep);
        }
        c->addAction(item->Action());
    }
    FRebuilding = false;
}

// --- TdxBarItem -------------------------------------------------------------------------

TdxBarItem::TdxBarItem(TdxBarManager* manager, const QString& name)
    : QObject(manager)
    , FAction(new QAction(this))
    , FManager(manager)
{
    setObjectName(name);
    FAction->setObjectName(name);
    // Clicks in any container and calls of Click both arrive here through the action. OnClick is
    // looked up at each click, so it may be set or replaced later.
    connect(FAction, &QAction::triggered, this, [this] {
        if (OnClick)
            OnClick(this);
    });
    if (manager)
        manager->FItems.append(this);
}

TdxBarItem::~TdxBarItem()
{
    if (FManager)
        FManager->FItems.removeAll(this);
}

QString TdxBarItem::Caption() const { return FAction->text(); }
void TdxBarItem::SetCaption(const QString& value) { FAction->setText(value); }
QString TdxBarItem::Hint() const { return FAction->toolTip(); }
void TdxBarItem::SetHint(const QString& value) { FAction->setToolTip(value); }
bool TdxBarItem::Enabled() const { return FAction->isEnabled(); }
void TdxBarItem::SetEnabled(bool value) { FAction->setEnabled(value); }

void TdxBarItem::SetVisible(TdxBarItemVisible value)
{
    FVisible = value;
    // Any value other than ivAlways hides the action; FVisible keeps which one it was.
    FAction->setVisible(value == ivAlways);
}

// Goes through the action, so a disabled item does nothing and a checkable one also changes its
// checked state.
void TdxBarItem::Click()
{
    if (FAction->isEnabled())
        FAction->trigger();
}

// --- TdxBarButton -----------------------------------------------------------------------

TdxBarButton::TdxBarButton(TdxBarManager* manager, const QString& name)
    : TdxBarItem(manager, name)
{
}

void TdxBarButton::SetButtonStyle(TdxBarButtonStyle value)
{
    FStyle = value;
    FAction->setCheckable(value == bsChecked);
}

bool TdxBarButton::Down() const { return FAction->isChecked(); }

void TdxBarButton::SetDown(bool value)
{
    // Ignored for a button that is not of style bsChecked, so the style has to be set first.
    if (FStyle == bsChecked)
        FAction->setChecked(value);
}

void TdxBarButton::SetGroupIndex(int value)
{
    FGroupIndex = value;
    // Leaves the old group before the test below, so an index of 0 or less ends with the button in
    // no group.
    if (FAction->actionGroup())
        FAction->actionGroup()->removeAction(FAction);
    if (value <= 0 || !BarManager())
        return;
    // One exclusive group per group index of the manager.
    const QString groupName = QStringLiteral("dxBarGroup%1").arg(value);
    // The group is found by its name among the manager's direct children: all buttons with index 2
    // share "dxBarGroup2", and checking one unchecks the others. The first button with an index
    // creates the group, which the manager then owns.
    auto* group = BarManager()->findChild<QActionGroup*>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QActionGroup(BarManager());
        group->setObjectName(groupName);
        group->setExclusive(true);
    }
    group->addAction(FAction);
}

void TdxBarButton::Click()
{
    TdxBarItem::Click();
}

// --- TdxBarSubItem ----------------------------------------------------------------------

TdxBarSubItem::TdxBarSubItem(TdxBarManager* manager, const QString& name)
    : TdxBarItem(manager, name)
    , FMenu(new QMenu)
    , FLinks(new TdxBarItemLinks(FMenu, this))
{
    FMenu->setObjectName(name + QStringLiteral("Menu"));
    FAction->setMenu(FMenu);
}

TdxBarSubItem::~TdxBarSubItem()
{
    // The links go before the menu they fill. The menu has no parent, so it is deleted here by
    // hand.
    delete FLinks;
    FLinks = nullptr;
    delete FMenu;
}

void TdxBarSubItem::Click()
{
    // A sub-item opens its menu; its own click event runs first.
    if (Enabled() && OnClick)
        OnClick(this);
}

// --- TdxBar -----------------------------------------------------------------------------

TdxBar::TdxBar(TdxBarManager* manager, const QString& name)
    : QObject(manager)
    , FToolBar(new QToolBar)
    , FLinks(new TdxBarItemLinks(FToolBar, this))
{
    setObjectName(name);
    FToolBar->setObjectName(name);
    Control()->setMovable(false);
    if (manager)
        manager->FBars.append(this);
}

TdxBar::~TdxBar()
{
    delete FLinks;
    // The cast gives null for a bar created without a manager, which is in no list.
    if (auto* m = qobject_cast<TdxBarManager*>(parent()))
        m->FBars.removeAll(this);
    delete FToolBar.data();
}

QToolBar* TdxBar::Control() const { return static_cast<QToolBar*>(FToolBar.data()); }

QString TdxBar::Caption() const { return FToolBar ? FToolBar->windowTitle() : QString(); }

void TdxBar::SetCaption(const QString& value)
{
    if (FToolBar)
        FToolBar->setWindowTitle(value);
}

// Reads the bar's own hidden flag, not isVisible, so a bar that is not hidden itself counts as
// visible even while its window is not on screen.
bool TdxBar::Visible() const { return FToolBar && !FToolBar->isHidden(); }

void TdxBar::SetVisible(bool value)
{
    if (FToolBar)
        FToolBar->setVisible(value);
}

// --- TdxBarPopupMenu --------------------------------------------------------------------

TdxBarPopupMenu::TdxBarPopupMenu(TdxBarManager* manager, const QString& name)
    : QObject(manager)
    , FManager(manager)
    , FMenu(new QMenu)
    , FLinks(new TdxBarItemLinks(FMenu, this))
{
    setObjectName(name);
    FMenu->setObjectName(name);
}

TdxBarPopupMenu::~TdxBarPopupMenu()
{
    delete FLinks;
    delete FMenu;
}

void TdxBarPopupMenu::DoPopup()
{
    if (OnPopup)
        OnPopup(this);
}

void TdxBarPopupMenu::Popup(const QPoint& pos)
{
    // OnPopup runs before the menu opens, so its handler can still change the links or enable
    // items for this showing. The call to popup returns at once, without waiting for a choice.
    DoPopup();
    FMenu->popup(pos);
}

// --- TdxBarManager ----------------------------------------------------------------------

TdxBarManager::TdxBarManager(QObject* owner)
    : QObject(owner)
{
}

TdxBarManager::~TdxBarManager()
{
    // Bars and menus first, so that no link outlives its container.
    while (!FBars.isEmpty())
        delete FBars.takeLast();
    // findChildren returns a list of its own, so the menus can leave the manager's children while
    // it is walked.
    const auto menus = findChildren<TdxBarPopupMenu*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(menus);
    // Items go last and may be destroyed in any order: a sub-item takes its own links with it, and
    // links to an item destroyed earlier are dropped by ItemDestroyed. Each is taken off the list
    // first, so the removal in its destructor finds nothing.
    while (!FItems.isEmpty())
        delete FItems.takeLast();
}

TdxBar* TdxBarManager::AddToolBar(const QString& name)
{
    // The constructor enters the bar in FBars and makes the manager its parent, so the caller need
    // not delete it.
    return new TdxBar(this, name);
}

TdxBarButton* TdxBarManager::AddButton(const QString& name)
{
    return new TdxBarButton(this, name);
}

TdxBarSubItem* TdxBarManager::AddSubItem(const QString& name)
{
    return new TdxBarSubItem(this, name);
}

// Upper and lower case are the same here. Of several items with one name the earliest created is
// returned; nullptr when there is none.
TdxBarItem* TdxBarManager::ItemByName(const QString& name) const
{
    for (TdxBarItem* item : FItems)
        if (item->Name().compare(name, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

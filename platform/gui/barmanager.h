#pragma once
// A small bar manager over Qt's tool bars and menus: the manager owns its
// items (buttons and sub-items, each one QAction); bars (tool bars), sub-
// items and popup menus show items through their item links, so one item
// can stand in several places. Freeing an item drops its links everywhere.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QToolBar;
class QWidget;
class TdxBarItem;
class TdxBarManager;

enum TdxBarItemVisible { ivNever, ivAlways };
enum TdxBarButtonStyle { bsDefault, bsChecked };

using TdxBarNotifyEvent = std::function<void(QObject* Sender)>;

// One link: an item shown in a bar, a sub-item or a popup menu.
class TdxBarItemLink {
public:
    TdxBarItem* Item() const { return FItem; }
    bool BeginGroup() const { return FBeginGroup; }
    void SetBeginGroup(bool value);
    int Index() const;

private:
    friend class TdxBarItemLinks;
    TdxBarItemLink(class TdxBarItemLinks* owner, TdxBarItem* item) : FOwner(owner), FItem(item), FRaw(item) {}
    class TdxBarItemLinks* FOwner;
    QPointer<TdxBarItem> FItem;
    const void* FRaw;
    bool FBeginGroup = false;
};

// The links of one container, in the order shown.
class TdxBarItemLinks : public QObject {
    Q_OBJECT
public:
    // The links show their items in the container widget (a QToolBar or a QMenu).
    explicit TdxBarItemLinks(QWidget* container, QObject* owner = nullptr);
    ~TdxBarItemLinks() override;

    int Count() const { return int(FLinks.size()); }
    TdxBarItemLink* Items(int index) const { return FLinks.at(index); }
    TdxBarItemLink* Add(TdxBarItem* item, bool beginGroup = false);
    TdxBarItemLink* Insert(int index, TdxBarItem* item, bool beginGroup = false);
    void Delete(int index);
    void Clear();
    int IndexOf(const TdxBarItem* item) const;
    QWidget* Container() const { return FContainer; }

private:
    friend class TdxBarItemLink;
    void Rebuild();
    void ItemDestroyed(QObject* item);
    QPointer<QWidget> FContainer;
    QList<TdxBarItemLink*> FLinks;
    bool FRebuilding = false;
};

// An item of the manager: caption, hint, enabled, visible, tag and click.
class TdxBarItem : public QObject {
    Q_OBJECT
public:
    ~TdxBarItem() override;
    TdxBarManager* BarManager() const { return FManager; }
    QString Name() const { return objectName(); }
    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
    bool Enabled() const;
    void SetEnabled(bool value);
    TdxBarItemVisible Visible() const { return FVisible; }
    void SetVisible(TdxBarItemVisible value);
    int Tag = 0;
    TdxBarNotifyEvent OnClick;
    // Runs the item as a click would (nothing while disabled).
    virtual void Click();
    QAction* Action() const { return FAction; }

protected:
    TdxBarItem(TdxBarManager* manager, const QString& name);
    QAction* FAction;

private:
    TdxBarManager* FManager;
    TdxBarItemVisible FVisible = ivAlways;
};

// A button; a checked-style button stays down after a click until the next
// (buttons of one group index above 0 are radio items).
class TdxBarButton : public TdxBarItem {
    Q_OBJECT
public:
    TdxBarButton(TdxBarManager* manager, const QString& name);
    TdxBarButtonStyle ButtonStyle() const { return FStyle; }
    void SetButtonStyle(TdxBarButtonStyle value);
    bool Down() const;
    void SetDown(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    void Click() override;

private:
    TdxBarButtonStyle FStyle = bsDefault;
    int FGroupIndex = 0;
};

// A sub-menu: its own item links.
class TdxBarSubItem : public TdxBarItem {
    Q_OBJECT
public:
    TdxBarSubItem(TdxBarManager* manager, const QString& name);
    ~TdxBarSubItem() override;
    TdxBarItemLinks* ItemLinks() const { return FLinks; }
    QMenu* Menu() const { return FMenu; }
    void Click() override;

private:
    QMenu* FMenu;
    TdxBarItemLinks* FLinks;
};

// A tool bar of the manager.
class TdxBar : public QObject {
    Q_OBJECT
public:
    TdxBar(TdxBarManager* manager, const QString& name);
    ~TdxBar() override;
    QString Caption() const;
    void SetCaption(const QString& value);
    bool Visible() const;
    void SetVisible(bool value);
    TdxBarItemLinks* ItemLinks() const { return FLinks; }
    QToolBar* Control() const;

private:
    QPointer<QWidget> FToolBar;
    TdxBarItemLinks* FLinks;
};

// A popup menu over items of a manager.
class TdxBarPopupMenu : public QObject {
    Q_OBJECT
public:
    TdxBarPopupMenu(TdxBarManager* manager, const QString& name);
    ~TdxBarPopupMenu() override;
    TdxBarManager* BarManager() const { return FManager; }
    TdxBarItemLinks* ItemLinks() const { return FLinks; }
    QMenu* Menu() const { return FMenu; }
    // Raised before the menu shows (items may be rebuilt there).
    TdxBarNotifyEvent OnPopup;
    void Popup(const QPoint& pos);
    // OnPopup without showing (what a right click runs first).
    void DoPopup();

private:
    TdxBarManager* FManager;
    QMenu* FMenu;
    TdxBarItemLinks* FLinks;
};

class TdxBarManager : public QObject {
    Q_OBJECT
public:
    explicit TdxBarManager(QObject* owner = nullptr);
    ~TdxBarManager() override;

    TdxBar* AddToolBar(const QString& name);
    int BarCount() const { return int(FBars.size()); }
    TdxBar* Bars(int index) const { return FBars.at(index); }

    TdxBarButton* AddButton(const QString& name = QString());
    TdxBarSubItem* AddSubItem(const QString& name = QString());
    int ItemCount() const { return int(FItems.size()); }
    TdxBarItem* Items(int index) const { return FItems.at(index); }
    TdxBarItem* ItemByName(const QString& name) const;

private:
    friend class TdxBarItem;
    friend class TdxBar;
    QList<TdxBarItem*> FItems;
    QList<TdxBar*> FBars;
};

#pragma once
// The layout control of the forms: groups of items, each item one control
// with an optional caption, laid out top to bottom or left to right. Its
// content size is what the form sizes itself to. A look-and-feel gives it
// the skin's palette.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QIODevice;
class QLabel;
class QTabWidget;
class TLayoutItem;
class TLayoutLookAndFeel;

enum TLayoutDirection { ldVertical, ldHorizontal };
enum TLayoutAlignHorz { ahLeft, ahCenter, ahRight, ahClient };

// A group of items and groups. Hidden groups and items take no room.
class TLayoutGroup : public QWidget {
    Q_OBJECT
public:
    explicit TLayoutGroup(TLayoutDirection direction = ldVertical, QWidget* parent = nullptr);

    TLayoutDirection Direction() const { return FDirection; }
    // Places control into a new item at the end of the group.
    TLayoutItem* AddItem(QWidget* control, const QString& caption = QString(),
                         TLayoutAlignHorz align = ahClient);
    TLayoutGroup* AddGroup(TLayoutDirection direction, TLayoutAlignHorz align = ahClient);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    // The items and groups placed in the group, in their order.
    QList<QWidget*> Children() const;

    void SetDirection(TLayoutDirection direction);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    // A tabbed group shows each child as one tab page, titled by the
    // child group's caption (an item's caption).
    bool Tabbed() const { return FTabs != nullptr; }
    void SetTabbed(bool value);
    // Places an item or group of the same layout control at index (-1: the
    // end), taking it out of the group that held it.
    void InsertChild(QWidget* w, int index = -1);
    int IndexOf(QWidget* w) const;

private:
    friend class TLayoutControl;
    void AddChild(QWidget* w, TLayoutAlignHorz align);
    void RemoveChild(QWidget* w);
    TLayoutDirection FDirection;
    QBoxLayout* FLayout;
    QTabWidget* FTabs = nullptr;
    QString FCaption;
};

// One control in a group, with its caption to the left.
class TLayoutItem : public QWidget {
    Q_OBJECT
public:
    TLayoutItem(QWidget* control, const QString& caption, QWidget* parent = nullptr);
    QWidget* Control() const { return FControl; }
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    // The size given to the control; 0 in a direction keeps the control's own.
    QSize Size() const { return FSize; }
    void SetSize(const QSize& size);

private:
    QPointer<QWidget> FControl;
    QLabel* FLabel;
    QSize FSize{0, 0};
    QSize FOwnMin, FOwnMax;
};

class TLayoutControl : public QWidget {
    Q_OBJECT
public:
    explicit TLayoutControl(QWidget* parent = nullptr);

    TLayoutGroup* Root() const { return FRoot; }
    // Shortcuts to the root group.
    TLayoutItem* AddItem(QWidget* control, const QString& caption = QString(),
                         TLayoutAlignHorz align = ahClient)
    {
        return FRoot->AddItem(control, caption, align);
    }
    TLayoutGroup* AddGroup(TLayoutDirection direction, TLayoutAlignHorz align = ahClient)
    {
        return FRoot->AddGroup(direction, align);
    }

    // The size the content needs.
    QSize ContentSize() const;
    int ContentWidth() const { return ContentSize().width(); }
    int ContentHeight() const { return ContentSize().height(); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { FAutoSize = value; }

    TLayoutLookAndFeel* LookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TLayoutLookAndFeel* value);

    void BeginUpdate();
    void EndUpdate();

    // Named items and groups (objectName) of this control, placed or not.
    // An unplaced one is kept aside, out of sight, as an available item of
    // the designer.
    TLayoutItem* CreateItem(QWidget* control, const QString& caption, const QString& name);
    TLayoutGroup* CreateGroup(const QString& name, TLayoutDirection direction = ldVertical);
    QWidget* FindItem(const QString& name) const;
    // The group holding w; nullptr for the root and unplaced ones.
    static TLayoutGroup* ParentGroup(const QWidget* w);
    void Unplace(QWidget* w);
    QList<TLayoutItem*> Items() const;
    QList<QWidget*> AvailableItems() const;

    // The layout as a stream: the groups (name, direction, tabs, caption) and
    // the named items in their places with their sizes, under the root
    // element rootName. An item stored without a size gets its own back.
    // Restore raises on a damaged stream and then changes nothing; stored
    // names the control does not have are skipped, and items of the control
    // the stream does not mention are left unplaced.
    QByteArray StoreToBytes(const QString& rootName) const;
    void RestoreFromBytes(const QByteArray& bytes, const QString& rootName);
    // The window's default layout, in the same format: each Item also names
    // its control (the objectName of a widget inside this control, made by
    // the window's Designer form) and its caption. Makes the items that do
    // not exist yet, then restores the layout; raises, changing nothing, on a
    // damaged stream or an item whose control is not there. A layout the user
    // saved is restored over it afterwards with RestoreFromBytes.
    void CreateDefaultLayout(const QByteArray& bytes, const QString& rootName);

    // The run-time designer (drag between groups, tabs, hiding and
    // restoring items); nullptr until opened.
    bool AllowCustomize() const { return FAllowCustomize; }
    void SetAllowCustomize(bool value) { FAllowCustomize = value; }
    QWidget* Customize();
    QWidget* CustomizeForm() const { return FCustomizeForm; }

private:
    QWidget* FStore;
    QPointer<QWidget> FCustomizeForm;
    bool FAllowCustomize = false;
    TLayoutGroup* FRoot;
    QPointer<TLayoutLookAndFeel> FLookAndFeel;
    bool FAutoSize = true;
    int FUpdateCount = 0;
};

// Kinds of the built-in looks.
enum TLookAndFeelKind { lfStandard, lfFlat, lfUltraFlat, lfOffice11 };

// A look of layout controls and other controls: native (the platform's
// style), a built-in kind, or a named skin (Fusion with the skin's palette).
class TLayoutLookAndFeel : public QObject {
    Q_OBJECT
public:
    explicit TLayoutLookAndFeel(QObject* owner = nullptr);

    bool NativeStyle() const { return FNativeStyle; }
    void SetNativeStyle(bool value) { FNativeStyle = value; Changed(); }
    TLookAndFeelKind Kind() const { return FKind; }
    void SetKind(TLookAndFeelKind value) { FKind = value; Changed(); }
    QString SkinName() const { return FSkinName; }
    void SetSkinName(const QString& value) { FSkinName = value; Changed(); }
    // Offsets of the root group (0 for frames).
    int Offset() const { return FOffset; }
    void SetOffset(int value) { FOffset = value; Changed(); }
    QColor GroupColor() const { return FGroupColor; }
    void SetGroupColor(const QColor& value) { FGroupColor = value; Changed(); }

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // The palette this look gives.
    QPalette Palette() const;
    void ApplyTo(QWidget* widget) const;

Q_SIGNALS:
    void LookChanged();

private:
    void Changed();
    bool FNativeStyle = false;
    TLookAndFeelKind FKind = lfUltraFlat;
    QString FSkinName;
    int FOffset = 10;
    QColor FGroupColor;
    int FUpdateCount = 0;
};

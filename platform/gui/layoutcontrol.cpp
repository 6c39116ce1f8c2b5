/*
 * Builds a form's content as a tree of widgets, where each group holds its children in a box
 * layout or in tab pages. The chain of parent widgets tells which group and which layout control a
 * widget belongs to; unplaced ones sit under the hidden FStore. Storing walks the tree from FRoot
 * into XML. Restoring parses the XML into nodes first, then unplaces everything and refills the
 * tree from FRoot, finding items by name. A look-and-feel object pushes its palette and margins
 * into the control whenever it signals a change.
 */
#include "platform/gui/layoutcontrol.h"

#include "platform/gui/skins.h"

#include "platform/core/exceptions.h"
#include "platform/gui/layoutcustomize.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// --- TLayoutGroup ---------------------------------------------------------------

TLayoutGroup::TLayoutGroup(TLayoutDirection direction, QWidget* parent)
    : QWidget(parent)
    , FDirection(direction)
    , FLayout(new QBoxLayout(direction == ldVertical ? QBoxLayout::TopToBottom
                                                     : QBoxLayout::LeftToRight, this))
{
    // Groups nest, so margins of their own would add up with each level; the outer margin belongs
    // to the layout control.
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(6);
}

// In a vertical group align sets the widget's place across the width, and ahClient leaves it empty
// so that the widget fills it. In a horizontal group it matters only for ahRight on the first
// child: a stretch before it pushes the row to the right.
void TLayoutGroup::AddChild(QWidget* w, TLayoutAlignHorz align)
{
    Qt::Alignment a;
    if (FDirection == ldVertical) {
        switch (align) {
        case ahLeft: a = Qt::AlignLeft; break;
        case ahCenter: a = Qt::AlignHCenter; break;
        case ahRight: a = Qt::AlignRight; break;
        case ahClient: break;
        }
    } else if (align == ahRight && FLayout->count() == 0) {
        FLayout->addStretch(1);
    }
    FLayout->addWidget(w, 0, a);
}

TLayoutItem* TLayoutGroup::AddItem(QWidget* control, const QString& caption, TLayoutAlignHorz align)
{
    auto* item = new TLayoutItem(control, caption, this);
    AddChild(item, align);
    return item;
}

TLayoutGroup* TLayoutGroup::AddGroup(TLayoutDirection direction, TLayoutAlignHorz align)
{
    auto* group = new TLayoutGroup(direction, this);
    AddChild(group, align);
    return group;
}

QList<QWidget*> TLayoutGroup::Children() const
{
    QList<QWidget*> result;
    // The box layout of a tabbed group holds the tab widget itself, so the children have to be
    // read from its pages.
    if (FTabs) {
        for (int i = 0; i < FTabs->count(); ++i)
            result.append(FTabs->widget(i));
        return result;
    }
    for (int i = 0; i < FLayout->count(); ++i)
        if (QWidget* w = FLayout->itemAt(i)->widget())
            result.append(w);
    return result;
}

namespace {

QString TabTitle(QWidget* w)
{
    if (auto* g = qobject_cast<TLayoutGroup*>(w))
        return g->Caption();
    if (auto* i = qobject_cast<TLayoutItem*>(w))
        return i->Caption();
    return QString();
}

}  // namespace

void TLayoutGroup::SetDirection(TLayoutDirection direction)
{
    FDirection = direction;
    FLayout->setDirection(direction == ldVertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void TLayoutGroup::SetCaption(const QString& caption)
{
    FCaption = caption;
    // When this group is a page of a tabbed group, its tab shows the caption too and has to follow
    // it. ParentGroup climbs over the tab widget's inner widgets to reach that group.
    if (auto* g = TLayoutControl::ParentGroup(this); g && g->FTabs) {
        const int i = g->FTabs->indexOf(this);
        if (i >= 0)
            g->FTabs->setTabText(i, caption);
    }
}

void TLayoutGroup::SetTabbed(bool value)
{
    if (value == Tabbed())
        return;
    // Read before FTabs changes, because Children, RemoveChild and InsertChild choose between box
    // and tabs by that field.
    const QList<QWidget*> children = Children();
    for (QWidget* w : children)
        RemoveChild(w);
    if (value) {
        FTabs = new QTabWidget(this);
        FLayout->addWidget(FTabs);
    } else {
        delete FTabs;
        FTabs = nullptr;
    }
    for (QWidget* w : children)
        InsertChild(w);
}

int TLayoutGroup::IndexOf(QWidget* w) const
{
    return int(Children().indexOf(w));
}

void TLayoutGroup::RemoveChild(QWidget* w)
{
    if (FTabs) {
        const int i = FTabs->indexOf(w);
        if (i >= 0)
            FTabs->removeTab(i);
    } else {
        FLayout->removeWidget(w);
    }
}

// The widget leaves its old group before index is applied, so index counts the places without it:
// moving A to 1 in A, B, C gives B, A, C. In a box layout an index past the end means the end.
void TLayoutGroup::InsertChild(QWidget* w, int index)
{
    if (!w || w == this)
        return;
    if (TLayoutGroup* old = TLayoutControl::ParentGroup(w))
        old->RemoveChild(w);
    if (FTabs) {
        FTabs->insertTab(index < 0 ? FTabs->count() : index, w, TabTitle(w));
    } else {
        w->setParent(this);
        FLayout->insertWidget(index < 0 ? FLayout->count() : qMin(index, FLayout->count()), w);
    }
}

// --- TLayoutItem ------------------------------------------------------------------

TLayoutItem::TLayoutItem(QWidget* control, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , FControl(control)
    , FLabel(new QLabel(caption, this))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FLabel);
    // An empty caption hides the label, so the control gets the whole width.
    FLabel->setVisible(!caption.isEmpty());
    if (control) {
        // The item becomes the control's parent and deletes it along with itself. FControl turns
        // null if the control is deleted earlier.
        control->setParent(this);
        l->addWidget(control, 1);
        // A shortcut letter marked with & in the caption moves the focus to the control.
        FLabel->setBuddy(control);
    }
}

QString TLayoutItem::Caption() const
{
    return FLabel->text();
}

void TLayoutItem::SetCaption(const QString& caption)
{
    FLabel->setText(caption);
    FLabel->setVisible(!caption.isEmpty());
}

void TLayoutItem::SetSize(const QSize& size)
{
    // Negative sizes count as 0, which means no fixed size in that direction.
    const QSize uj(qMax(0, size.width()), qMax(0, size.height()));
    if (!FControl || uj == FSize)
        return;
    // FSize is null only while neither direction is fixed, so the limits read here are the
    // control's own and not ones set by an earlier call. Going from 200 x 0 to 300 x 0 keeps the
    // saved limits, and 0 x 0 gives them back.
    if (FSize.isNull()) {
        FOwnMin = FControl->minimumSize();
        FOwnMax = FControl->maximumSize();
    }
    FSize = uj;
    // Equal minimum and maximum fix a direction: 200 x 0 holds the width at 200 and leaves the
    // height within the control's own limits.
    FControl->setMinimumSize(uj.width() > 0 ? uj.width() : FOwnMin.width(),
                             uj.height() > 0 ? uj.height() : FOwnMin.height());
    FControl->setMaximumSize(uj.width() > 0 ? uj.width() : FOwnMax.width(),
                             uj.height() > 0 ? uj.height() : FOwnMax.height());
}

// --- TLayoutControl -----------------------------------------------------------------

TLayoutControl::TLayoutControl(QWidget* parent)
    : QWidget(parent)
    , FStore(new QWidget(this))
    , FRoot(new TLayoutGroup(ldVertical, this))
{
    // Stays out of the layout and hidden, so what is parked in it takes no room and is not seen,
    // yet still belongs to this control and can be found by name.
    FStore->hide();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 10, 10, 10);
    l->addWidget(FRoot);
}

TLayoutItem* TLayoutControl::CreateItem(QWidget* control, const QString& caption, const QString& name)
{
    // The control moves into the new item at once, so it disappears from its former place until
    // the item is put into a group.
    auto* item = new TLayoutItem(control, caption, FStore);
    item->setObjectName(name);
    return item;
}

TLayoutGroup* TLayoutControl::CreateGroup(const QString& name, TLayoutDirection direction)
{
    auto* g = new TLayoutGroup(direction, FStore);
    g->setObjectName(name);
    return g;
}

namespace {

// The layout control an item or group belongs to.
TLayoutControl* OwnerOf(const QWidget* w)
{
    // The nearest layout control above w wins, which keeps the items of a layout control nested
    // inside another one apart from the outer one's.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* c = qobject_cast<TLayoutControl*>(p))
            return c;
    return nullptr;
}

}  // namespace

TLayoutGroup* TLayoutControl::ParentGroup(const QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* g = qobject_cast<TLayoutGroup*>(p))
            return g;
        // Stops at the layout control: a root group has no parent group even when its control sits
        // inside an item of another layout.
        if (qobject_cast<TLayoutControl*>(p))
            return nullptr;
    }
    return nullptr;
}

QList<TLayoutItem*> TLayoutControl::Items() const
{
    QList<TLayoutItem*> result;
    // The search goes through all levels, so it also meets items in FStore, which count, and those
    // of nested layout controls, which do not.
    const auto all = findChildren<TLayoutItem*>();
    for (TLayoutItem* i : all)
        if (OwnerOf(i) == this)
            result.append(i);
    return result;
}

QWidget* TLayoutControl::FindItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    if (FRoot->objectName() == name)
        return FRoot;
    // A plain control may bear the same name as its item, so only items and groups of this control
    // are accepted. Where names repeat, the first one found is returned.
    const auto all = findChildren<QWidget*>(name);
    for (QWidget* w : all)
        if ((qobject_cast<TLayoutItem*>(w) || qobject_cast<TLayoutGroup*>(w)) && OwnerOf(w) == this)
            return w;
    return nullptr;
}

void TLayoutControl::Unplace(QWidget* w)
{
    if (!w || w == FRoot)
        return;
    // The group is looked up through the parent chain, so this has to come before the change of
    // parent.
    if (TLayoutGroup* g = ParentGroup(w))
        g->RemoveChild(w);
    w->setParent(FStore);
}

QList<QWidget*> TLayoutControl::AvailableItems() const
{
    QList<QWidget*> result;
    // Only direct children are listed; what lies inside an unplaced group comes with that group.
    for (QObject* o : FStore->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && (qobject_cast<TLayoutItem*>(w) || qobject_cast<TLayoutGroup*>(w)))
            result.append(w);
    return result;
}

namespace {

// Writes the group and, in order, its children, calling itself for groups within. Items without a
// name are left out because restoring finds them by name; groups are written even when unnamed,
// since restoring can create them.
void WriteGroup(QXmlStreamWriter& x, TLayoutGroup* g)
{
    x.writeStartElement(QStringLiteral("Group"));
    x.writeAttribute(QStringLiteral("name"), g->objectName());
    x.writeAttribute(QStringLiteral("direction"),
                     g->Direction() == ldVertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"));
    x.writeAttribute(QStringLiteral("tabbed"), g->Tabbed() ? QStringLiteral("1") : QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("caption"), g->Caption());
    for (QWidget* w : g->Children()) {
        if (auto* sub = qobject_cast<TLayoutGroup*>(w)) {
            WriteGroup(x, sub);
        } else if (auto* i = qobject_cast<TLayoutItem*>(w); i && !i->objectName().isEmpty()) {
            x.writeStartElement(QStringLiteral("Item"));
            x.writeAttribute(QStringLiteral("name"), i->objectName());
            // A direction without a fixed size is not written and reads back as 0.
            if (i->Size().width() > 0)
                x.writeAttribute(QStringLiteral("width"), QString::number(i->Size().width()));
            if (i->Size().height() > 0)
                x.writeAttribute(QStringLiteral("height"), QString::number(i->Size().height()));
            x.writeEndElement();
        }
    }
    x.writeEndElement();
}

// One group or item as read from the stream, so that the whole stream can be checked before a
// widget is touched.
struct TStoredNode {
    bool Group = false;
    QString Name, Caption, Control;
    TLayoutDirection Direction = ldVertical;
    bool Tabbed = false;
    QSize Size{0, 0};
    std::vector<TStoredNode> Children;
};

// Expects the reader on the start of a Group element and, unless an error occurs, leaves it at
// that element's end, which is where the caller's own loop goes on.
void ReadGroup(QXmlStreamReader& x, TStoredNode& node)
{
    const auto a = x.attributes();
    node.Group = true;
    node.Name = a.value(QStringLiteral("name")).toString();
    node.Caption = a.value(QStringLiteral("caption")).toString();
    // Anything but "horizontal", a missing attribute included, means vertical.
    node.Direction = a.value(QStringLiteral("direction")) == QLatin1String("horizontal") ? ldHorizontal : ldVertical;
    node.Tabbed = a.value(QStringLiteral("tabbed")) == QLatin1String("1");
    while (x.readNextStartElement()) {
        TStoredNode child;
        if (x.name() == QLatin1String("Group")) {
            ReadGroup(x, child);
        } else if (x.name() == QLatin1String("Item")) {
            const auto ia = x.attributes();
            child.Name = ia.value(QStringLiteral("name")).toString();
            child.Caption = ia.value(QStringLiteral("caption")).toString();
            child.Control = ia.value(QStringLiteral("control")).toString();
            // Older streams have no sizes; a size that is not a whole number counts as none.
            child.Size = QSize(qMax(0, ia.value(QStringLiteral("width")).toInt()),
                               qMax(0, ia.value(QStringLiteral("height")).toInt()));
            // Moves to the end of the item. Without it the next read would meet that end and take
            // it for the end of the group, losing the children that follow.
            x.skipCurrentElement();
        } else {
            // After a raised error the reader gives no further elements, so the loops of the outer
            // groups end as well and ReadStream raises.
            x.raiseError(QStringLiteral("unexpected element %1").arg(x.name().toString()));
            return;
        }
        node.Children.push_back(std::move(child));
    }
}

}  // namespace

QByteArray TLayoutControl::StoreToBytes(const QString& rootName) const
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(rootName);
    x.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    WriteGroup(x, FRoot);
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

namespace {

TStoredNode ReadStream(const QByteArray& bytes, const QString& rootName)
{
    QXmlStreamReader x(bytes);
    TStoredNode root;
    if (!x.readNextStartElement() || x.name() != rootName)
        throw Exception(QStringLiteral("The stored layout has no %1 root.").arg(rootName));
    if (!x.readNextStartElement() || x.name() != QLatin1String("Group"))
        throw Exception(QStringLiteral("The stored layout has no root group."));
    ReadGroup(x, root);
    // Reading stops in the same way at the end of a group and at an error, so only this test tells
    // a complete tree from a broken one.
    if (x.hasError())
        throw Exception(QStringLiteral("The stored layout is damaged: %1").arg(x.errorString()));
    return root;
}

}  // namespace

void TLayoutControl::CreateDefaultLayout(const QByteArray& bytes, const QString& rootName)
{
    const TStoredNode root = ReadStream(bytes, rootName);
    // Every item names its control; the stream is checked whole before an
    // item is made.
    std::vector<std::pair<const TStoredNode*, QWidget*>> items;
    // Goes down through the groups and pairs each item with its control. The pairs point into
    // root, which has to outlive them.
    std::function<void(const TStoredNode&)> collect = [&](const TStoredNode& n) {
        for (const TStoredNode& c : n.Children) {
            if (c.Group) {
                collect(c);
                continue;
            }
            // The control is searched for below this layout control, and an item or group that
            // bears the name does not count as one.
            QWidget* control = c.Control.isEmpty() ? nullptr : findChild<QWidget*>(c.Control);
            if (!control || qobject_cast<TLayoutItem*>(control) || qobject_cast<TLayoutGroup*>(control))
                throw Exception(QStringLiteral("The default layout's item %1 names no control of the window (%2).")
                                    .arg(c.Name, c.Control));
            items.emplace_back(&c, control);
        }
    };
    collect(root);
    for (const auto& [node, control] : items)
        if (!FindItem(node->Name))
            CreateItem(control, node->Caption, node->Name);
    RestoreFromBytes(bytes, rootName);
}

void TLayoutControl::RestoreFromBytes(const QByteArray& bytes, const QString& rootName)
{
    // Comes before BeginUpdate and any move, so an exception from a damaged stream leaves both the
    // layout and the update count as they were.
    const TStoredNode root = ReadStream(bytes, rootName);

    BeginUpdate();
    // Everything named leaves its place first; the stream puts back what it names.
    const QList<TLayoutItem*> items = Items();
    // Moving the items out first also means that those the stream does not name simply stay in the
    // store.
    for (TLayoutItem* i : items)
        Unplace(i);
    const auto groups = findChildren<TLayoutGroup*>();
    // The root stays where it is, and groups of nested layout controls are not touched.
    for (TLayoutGroup* g : groups)
        if (g != FRoot && OwnerOf(g) == this)
            Unplace(g);
    std::function<void(TLayoutGroup*, const TStoredNode&)> fill = [&](TLayoutGroup* g, const TStoredNode& n) {
        g->SetDirection(n.Direction);
        g->SetCaption(n.Caption);
        g->SetTabbed(n.Tabbed);
        for (const TStoredNode& c : n.Children) {
            QWidget* w = FindItem(c.Name);
            if (c.Group) {
                auto* sub = qobject_cast<TLayoutGroup*>(w);
                // Covers a name that is unknown, empty or borne by an item: a new group is made
                // for the node.
                if (!sub)
                    sub = CreateGroup(c.Name, c.Direction);
                // The group is placed before it is filled: as a tab page it first gets its old
                // caption as title, and SetCaption inside fill then finds the tab and corrects it.
                g->InsertChild(sub);
                fill(sub, c);
            } else if (auto* item = qobject_cast<TLayoutItem*>(w)) {
                g->InsertChild(item);
                // Called for a size of 0 x 0 too, which lifts a size fixed earlier.
                item->SetSize(c.Size);
            }
        }
    };
    fill(FRoot, root);
    EndUpdate();
}

QWidget* TLayoutControl::Customize()
{
    // The pointer turns null when the form is deleted, so a form that is gone is made anew and one
    // that exists is filled again.
    if (!FCustomizeForm)
        FCustomizeForm = new TLayoutCustomizeForm(this);
    else
        static_cast<TLayoutCustomizeForm*>(FCustomizeForm.data())->FillTree();
    FCustomizeForm->show();
    FCustomizeForm->raise();
    return FCustomizeForm;
}

QSize TLayoutControl::ContentSize() const
{
    // Size hints are cached until the next event loop pass: drop them so
    // that a control resized just now counts.
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets)
        w->updateGeometry();
    const auto layouts = findChildren<QLayout*>();
    for (QLayout* l : layouts)
        l->invalidate();
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    // The larger value counts in each direction: a hint of 300 x 200 with a minimum of 320 x 150
    // gives 320 x 200.
    return sizeHint().expandedTo(minimumSizeHint());
}

void TLayoutControl::SetLookAndFeel(TLayoutLookAndFeel* value)
{
    // The old look must stop reaching this control. Setting the same look twice would otherwise
    // connect it twice and apply each change twice.
    if (FLookAndFeel)
        disconnect(FLookAndFeel, nullptr, this, nullptr);
    FLookAndFeel = value;
    // Null only detaches the look; the palette and margins applied last remain.
    if (value) {
        value->ApplyTo(this);
        connect(value, &TLayoutLookAndFeel::LookChanged, this, [this] {
            if (FLookAndFeel)
                FLookAndFeel->ApplyTo(this);
        });
    }
}

void TLayoutControl::BeginUpdate()
{
    // Calls nest: only the first one stops the repainting, and only the matching last EndUpdate
    // starts it again.
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TLayoutControl::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored, so the count does not go below 0.
    if (FUpdateCount > 0 && --FUpdateCount == 0) {
        setUpdatesEnabled(true);
        if (layout())
            layout()->activate();
    }
}

// --- TLayoutLookAndFeel ------------------------------------------------------------

TLayoutLookAndFeel::TLayoutLookAndFeel(QObject* owner)
    : QObject(owner)
{
}

void TLayoutLookAndFeel::EndUpdate()
{
    // However many properties were set since BeginUpdate, one signal goes out at the end, even
    // when nothing changed.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Q_EMIT LookChanged();
}

void TLayoutLookAndFeel::Changed()
{
    if (FUpdateCount == 0)
        Q_EMIT LookChanged();
}

QPalette TLayoutLookAndFeel::Palette() const
{
    // The native style goes before a skin and a skin before the kind. A skin name that is not
    // registered falls back to the kind.
    if (FNativeStyle)
        return skins::KindPalette(lfStandard);
    if (skins::IsSkinRegistered(FSkinName))
        return skins::SkinPalette(FSkinName);
    return skins::KindPalette(FKind);
}

void TLayoutLookAndFeel::ApplyTo(QWidget* widget) const
{
    if (!widget)
        return;
    QPalette p = Palette();
    // A valid group colour replaces only the window background; the other colours stay those of
    // the look.
    if (FGroupColor.isValid())
        p.setColor(QPalette::Window, FGroupColor);
    widget->setPalette(p);
    // Makes the widget paint its own background in the palette's window colour.
    widget->setAutoFillBackground(true);
    // These margins replace the 10 pixels a layout control starts with.
    if (widget->layout())
        widget->layout()->setContentsMargins(FOffset, FOffset, FOffset, FOffset);
}

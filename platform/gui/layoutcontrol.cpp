#include "platform/gui/layoutcontrol.h"

#include "platform/gui/skins.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

// --- TLayoutGroup ---------------------------------------------------------------

TLayoutGroup::TLayoutGroup(TLayoutDirection direction, QWidget* parent)
    : QWidget(parent)
    , FDirection(direction)
    , FLayout(new QBoxLayout(direction == ldVertical ? QBoxLayout::TopToBottom
                                                     : QBoxLayout::LeftToRight, this))
{
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(6);
}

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
    for (int i = 0; i < FLayout->count(); ++i)
        if (QWidget* w = FLayout->itemAt(i)->widget())
            result.append(w);
    return result;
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
    FLabel->setVisible(!caption.isEmpty());
    if (control) {
        control->setParent(this);
        l->addWidget(control, 1);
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

// --- TLayoutControl -----------------------------------------------------------------

TLayoutControl::TLayoutControl(QWidget* parent)
    : QWidget(parent)
    , FRoot(new TLayoutGroup(ldVertical, this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 10, 10, 10);
    l->addWidget(FRoot);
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
    return sizeHint().expandedTo(minimumSizeHint());
}

void TLayoutControl::SetLookAndFeel(TLayoutLookAndFeel* value)
{
    if (FLookAndFeel)
        disconnect(FLookAndFeel, nullptr, this, nullptr);
    FLookAndFeel = value;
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
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TLayoutControl::EndUpdate()
{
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
    if (FGroupColor.isValid())
        p.setColor(QPalette::Window, FGroupColor);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    if (widget->layout())
        widget->layout()->setContentsMargins(FOffset, FOffset, FOffset, FOffset);
}

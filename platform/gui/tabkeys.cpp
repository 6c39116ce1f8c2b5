#include "platform/gui/tabkeys.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tabkeys {

namespace {

bool IsTabKey(const QKeyEvent* e) { return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab; }

bool Backwards(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
}

// The memo a widget belongs to (the text edit itself or its viewport).
template <class TEdit>
TEdit* MemoOf(QObject* o)
{
    if (auto* edit = qobject_cast<TEdit*>(o))
        return edit;
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->parentWidget())
        if (auto* edit = qobject_cast<TEdit*>(w->parentWidget()); edit && edit->viewport() == w)
            return edit;
    return nullptr;
}

bool TakesTab(const QWidget* w)
{
    return w->property(TakesTabProperty).toBool();
}

// The item view whose cell editor a widget is (or lies in).
QAbstractItemView* CellEditorView(QWidget* w, QWidget** editor)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QWidget* parent = p->parentWidget();
        if (!parent)
            return nullptr;
        if (auto* view = qobject_cast<QAbstractItemView*>(parent->parentWidget());
            view && view->viewport() == parent) {
            *editor = p;
            return view;
        }
    }
    return nullptr;
}

// The date or time editor a widget is (or whose line it is).
QDateTimeEdit* DateEditOf(QWidget* w)
{
    if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        return d;
    return w->parentWidget() ? qobject_cast<QDateTimeEdit*>(w->parentWidget()) : nullptr;
}

// Gives the focus to the next (previous) control of the window's Tab chain.
void FocusNext(QWidget* from, bool next)
{
    QWidget* window = from->window();
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return;
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
            && w->isVisibleTo(window) && w->isEnabled() && !from->isAncestorOf(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// Tab in a memo: on to the next control unless the memo types Tab itself;
// Ctrl+Tab types the tab character.
template <class TEdit>
bool MemoKey(TEdit* memo, const QKeyEvent* e)
{
    if (TakesTab(memo)) {
        memo->setTabChangesFocus(false);
        return false;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (!memo->isReadOnly() && !Backwards(e))
            memo->insertPlainText(QStringLiteral("\t"));
        return true;
    }
    memo->setTabChangesFocus(true);
    return false;
}

class TTabKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (!IsTabKey(e) || (e->modifiers() & Qt::AltModifier))
            return false;
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        auto* w = static_cast<QWidget*>(watched);
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Ctrl+Tab walks the cells, Tab leaves the grid: past the editors
            // its cells keep open, which come next in the focus chain.
            view->setTabKeyNavigation(ctrl);
            if (ctrl)
                return false;
            FocusNext(view, !Backwards(e));
            return true;
        }
        QWidget* editor = nullptr;
        if (QAbstractItemView* view = CellEditorView(w, &editor)) {
            // Ctrl+Tab goes on to the next cell as the cell's editor does.
            if (ctrl)
                return false;
            // Tab keeps what was typed, closes the editor and leaves the grid.
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
            if (!delegate)
                return false;
            Q_EMIT delegate->commitData(editor);
            Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
            view->setFocus(Qt::OtherFocusReason);
            QKeyEvent leave(QEvent::KeyPress, e->key(), e->modifiers());
            QCoreApplication::sendEvent(view, &leave);
            return true;
        }
        // An empty date (its special text shown) has no section to walk.
        if (QDateTimeEdit* date = DateEditOf(w); date && !ctrl && !date->specialValueText().isEmpty()
                                                 && date->dateTime() == date->minimumDateTime()) {
            FocusNext(date, !Backwards(e));
            return true;
        }
        if (auto* memo = MemoOf<QPlainTextEdit>(w))
            return MemoKey(memo, e);
        if (auto* memo = MemoOf<QTextEdit>(w))
            return MemoKey(memo, e);
        return false;
    }
};

}  // namespace

void SetTakesTab(QWidget* memo, bool value) { memo->setProperty(TakesTabProperty, value); }

void Install()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installedOn == app)
        return;
    installedOn = app;
    app->installEventFilter(new TTabKeys(app));
}

}  // namespace tabkeys

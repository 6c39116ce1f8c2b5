/*
 * Carries a form through creation, showing, modal running, closing and freeing on top of QDialog,
 * and fits its window to the screen. The close box, reject() and Close() share one path:
 * CloseQuery() may refuse, then DoClose() picks the action. In a modal run that path starts from a
 * result: SetModalResult() queues CheckModalEnd(), which asks the same handlers and ends the loop.
 * A set FModalLoop is what tells a modal run from a plain one. The rest serves the forms: buttons
 * that set results, the list of living forms, the forms the application owns, and the work areas
 * of the monitors.
 */
#include "platform/gui/forms.h"

#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/gui/dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QWindow>

namespace {

// The living forms in order of construction: the constructor appends, the destructor removes. As a
// static inside a function the list exists from the first call, whatever the order of static
// initialisation.
QList<TForm*>& FormList()
{
    static QList<TForm*> list;
    return list;
}

// Push buttons the window can press: its own, visible and enabled.
QList<QPushButton*> WindowButtons(const QWidget* window)
{
    QList<QPushButton*> result;
    // findChildren() also reaches into child windows, so the window() test drops the buttons of
    // owned dialogs.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->isVisible() && b->isEnabled())
            result << b;
    return result;
}

// Enter stays in a multi-line editor and in an editor open in a grid cell.
bool WantsEnter(const QWidget* focus, const QWidget* window)
{
    // Walks up from the focused widget, because the focus may lie in a child of the editor. The
    // first editor or view met decides; a read-only editor lets Enter through.
    for (const QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        if (auto* te = qobject_cast<const QTextEdit*>(w))
            return !te->isReadOnly();
        if (auto* pe = qobject_cast<const QPlainTextEdit*>(w))
            return !pe->isReadOnly();
        // A view that has the focus itself lets Enter through; only a widget inside its viewport,
        // such as an open cell editor, keeps the key.
        if (auto* view = qobject_cast<const QAbstractItemView*>(w))
            return w != focus && view->viewport()->isAncestorOf(focus);
    }
    return false;
}

// A row of buttons (and spacers) only.
bool IsButtonRow(QLayoutItem* item)
{
    QLayout* row = item ? item->layout() : nullptr;
    if (!row || row->count() == 0)
        return false;
    // Stays false for a row of spacers alone. A nested layout has no widget, so it disqualifies
    // the row like any other widget that is not a button.
    bool button = false;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* it = row->itemAt(i);
        if (it->spacerItem())
            continue;
        if (!qobject_cast<QAbstractButton*>(it->widget()))
            return false;
        button = true;
    }
    return button;
}

}  // namespace

// --- TForm ---------------------------------------------------------------------

TForm::TForm(QObject* owner)
    : QDialog(owner && owner->isWidgetType() ? static_cast<QWidget*>(owner) : nullptr)
    , FOwner(owner)
{
    FormList().append(this);
    ApplyWindowFlags();
    // An owner that is a TForm needs neither connection, as its destructor frees its child forms
    // itself.
    if (owner && !owner->isWidgetType()) {
        // A non-widget owner frees its forms when it goes.
        connect(owner, &QObject::destroyed, this, [this] { Free(); });
    } else if (owner && !qobject_cast<TForm*>(owner)) {
        // A widget owner deletes us as its child: run OnDestroy first.
        connect(owner, &QObject::destroyed, this, [this] { BeforeDestruction(); });
    }
}

TForm::~TForm()
{
    // Owned forms go first, each with its own OnDestroy.
    const auto kids = findChildren<TForm*>(QString(), Qt::FindDirectChildrenOnly);
    for (TForm* kid : kids)
        kid->Free();
    // A plain delete: the descendants are gone already, so no OnDestroy.
    FDestroying = true;
    // Lets a ShowModal() that still waits return. It sees through its QPointer that the form is
    // gone and answers mrCancel.
    if (FModalLoop)
        FModalLoop->exit();
    FormList().removeAll(this);
}

// Runs OnCreate once. The flag is set before the handler, so a handler that shows the form does
// not start it again. setVisible() and ShowModal() call this when it has not happened yet.
void TForm::AfterConstruction()
{
    if (FConstructed)
        return;
    FConstructed = true;
    DoCreate();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TForm::Activate()
{
    if (OnActivate)
        OnActivate(this);
}

void TForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

void TForm::DoDestroy()
{
    if (OnDestroy)
        OnDestroy(this);
}

// Runs OnDestroy at most once, whichever comes first: Free(), a deferred delete or the end of the
// owner. Exceptions are logged and stop here, because the callers go on to destroy the form.
void TForm::BeforeDestruction()
{
    if (FDestroying)
        return;
    FDestroying = true;
    try {
        DoDestroy();
    } catch (const std::exception& e) {
        qWarning("TForm(%s): OnDestroy raised: %s", qPrintable(objectName()), e.what());
    } catch (...) {
        qWarning("TForm(%s): OnDestroy raised", qPrintable(objectName()));
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(this, action);
}

void TForm::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

// Qt's show() and hide() arrive here. Showing runs in a fixed order: OnCreate if still due, size,
// position, OnShow, a second fit, and only then the window appears. OnHide runs while the window
// is still visible.
void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!FConstructed)
            AfterConstruction();
        // Moving or resizing a hidden window drops its maximized state.
        const bool maximized = WindowState() == wsMaximized;
        if (FAutoSize && !maximized)
            resize(sizeHint().expandedTo(minimumSizeHint()));
        // Only a button marked default answers Enter (Qt would take the
        // first one).
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setAutoDefault(false);
        bool shrunk = FitToScreen();
        // A form with a centring position is centred again at each show; a maximized one is not
        // moved.
        if ((!FPositioned || FPosition != poDesigned) && !maximized)
            ApplyPosition();
        FPositioned = true;
        DoShow();
        // Sizes set while showing fit as well.
        if (FitToScreen()) {
            shrunk = true;
            if (FPosition != poDesigned)
                ApplyPosition();
        }
        // A window made smaller to fit its screen is moved onto it too.
        if (shrunk)
            KeepInWorkArea();
        // From here on FitToScreen() holds the window to the screen and no longer to the standard
        // size.
        FFitted = true;
        QDialog::setVisible(true);
        // Focus is given once the window is visible. A control that has moved to another window is
        // passed over.
        if (FActiveControl && FActiveControl->window() == this)
            FActiveControl->setFocus(Qt::OtherFocusReason);
    } else if (!visible && isVisible()) {
        DoHide();
        QDialog::setVisible(false);
    } else {
        // The form is already in the wanted state, so no handler runs.
        QDialog::setVisible(visible);
    }
}

// Shows the form and waits in a local event loop until CheckModalEnd() ends it or the form is
// destroyed, which gives mrCancel. After Show() and after the loop the guard is asked before any
// member is used, since handlers may have deleted the form.
TModalResult TForm::ShowModal()
{
    if (isVisible())
        throw Exception(QStringLiteral("Cannot make a visible window modal"));
    if (!FConstructed)
        AfterConstruction();
    // A result left from an earlier run would otherwise end this one at once.
    FModalResult = mrNone;
    // Under a test script the form is answered, never modal; it has the
    // size it would open with.
    if (dialogs::ScriptInstalled()) {
        FitToScreen();
        FFitted = true;
        return dialogs::ExecuteModalForm(this);
    }
    QPointer<TForm> guard(this);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Set before Show(), so that Close() or SetModalResult() called in OnShow already acts on the
    // modal run.
    FModalLoop = &loop;
    {
        // If a handler throws during Show(), this takes back the modal state; FModalLoop would
        // otherwise point to a local that is gone. It hides through QDialog directly, so OnHide
        // does not run. Dismiss() calls it off once Show() has returned.
        TRestoreGuard unmodal([this, &guard] {
            if (guard) {
                FModalLoop = nullptr;
                if (isVisible())
                    QDialog::setVisible(false);
                setWindowModality(Qt::NonModal);
            }
        });
        Show();
        unmodal.Dismiss();
    }
    // A check queued during OnShow may be delivered before the loop runs, for example by a nested
    // dialog, and CheckModalEnd() then ignores it. So one more is queued for the loop to deliver.
    if (guard && FModalResult != mrNone)
        QMetaObject::invokeMethod(this, &TForm::CheckModalEnd, Qt::QueuedConnection);
    if (guard)
        loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return mrCancel;
    FModalLoop = nullptr;
    Hide();
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

// Stores the result and, in a modal run, queues the check, so the caller's handler finishes before
// the close handlers run. CheckModalEnd() reads the value as it is then: a handler that sets mrOk
// and later mrNone leaves the form open.
void TForm::SetModalResult(TModalResult value)
{
    FModalResult = value;
    if (FModalLoop && value != mrNone)
        QMetaObject::invokeMethod(this, &TForm::CheckModalEnd, Qt::QueuedConnection);
}

void TForm::CheckModalEnd()
{
    // Several checks may be queued for one run. After exit() the loop no longer counts as running,
    // so a second one does not call the close handlers again.
    if (!FModalLoop || FModalResult == mrNone || !FModalLoop->isRunning())
        return;
    if (!CloseQuery()) {
        // The result is cleared on a refusal, so the form stays open and the next button starts
        // afresh.
        FModalResult = mrNone;
        return;
    }
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) {
        FModalResult = mrNone;
        return;
    }
    // The delete is deferred, because the form's loop pointer is still needed below.
    if (action == caFree)
        Release();
    FModalLoop->exit();
}

void TForm::Close()
{
    // In a modal run closing only means the result mrCancel. CheckModalEnd() asks the close
    // handlers later, so they must not be asked here as well.
    if (FModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    switch (action) {
    case caNone:
        break;
    case caHide:
        Hide();
        break;
    case caMinimize:
        showMinimized();
        break;
    case caFree:
        // The form disappears now but is deleted later, so a handler of its own that called
        // Close() can still finish.
        Hide();
        Release();
        break;
    }
}

// OnDestroy runs here, while the derived parts of the object still exist; in the destructor of
// TForm they are gone. The form must come from new, and the pointer is dead afterwards.
void TForm::Free()
{
    BeforeDestruction();
    delete this;
}

void TForm::Release()
{
    deleteLater();
}

bool TForm::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        Activate();
        break;
    case QEvent::WindowDeactivate:
        Deactivate();
        break;
    // This is how a Release() ends: OnDestroy has to run before QDialog::event() deletes the
    // object.
    case QEvent::DeferredDelete:
        BeforeDestruction();
        break;
    default:
        break;
    }
    // For a deferred delete this call destroys the form, so the condition below must test the
    // event type before it touches a member.
    const bool result = QDialog::event(e);
    // Content that grows while the window is shown scrolls as well.
    if (e->type() == QEvent::LayoutRequest && isVisible() && !FScrollArea && FitToScreen())
        KeepInWorkArea();
    return result;
}

bool TForm::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sits on the application and sees the key presses of other windows too; the
    // window() test keeps only those meant for this form.
    if (FKeyPreview && e->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        auto* ke = static_cast<QKeyEvent*>(e);
        int key = ke->key();
        KeyDown(key, ke->modifiers());
        // A handler that sets the key to 0 has dealt with it, and the focused widget never gets
        // it.
        if (key == 0)
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TForm::closeEvent(QCloseEvent* e)
{
    // The window's close box: our own close path decides.
    e->ignore();
    Close();
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // A form inside another window leaves the keys to that window.
    if (!isWindow()) {
        e->ignore();
        return;
    }
    // Enter on the keypad carries the keypad modifier; without this mask it would not count as a
    // plain key.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    QPushButton* button = nullptr;
    if (mods == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        button = CancelButton();
    } else if (mods == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (!WantsEnter(focusWidget(), this))
            button = DefaultButton();
    } else {
        e->ignore();
        return;
    }
    // Escape and Enter count as handled even when no button answers them. QDialog's own key
    // handling, which rejects the dialog on Escape, is not called.
    e->accept();
    if (button)
        button->click();
}

QPushButton* TForm::DefaultButton() const
{
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // A focused push button answers Enter ahead of the one marked default.
    if (focused && focused->window() == this && focused->isEnabled())
        return focused;
    for (QPushButton* b : WindowButtons(this))
        if (b->isDefault())
            return b;
    return nullptr;
}

QPushButton* TForm::CancelButton() const
{
    for (QPushButton* b : WindowButtons(this))
        if (TButton::IsCancelButton(b))
            return b;
    return nullptr;
}

void TForm::contextMenuEvent(QContextMenuEvent* e)
{
    if (FSysMenu.isEmpty()) {
        QDialog::contextMenuEvent(e);
        return;
    }
    // The menu lives only for this call; the actions belong to the form and outlast it.
    QMenu menu(this);
    menu.addActions(FSysMenu);
    menu.exec(e->globalPos());
}

// QDialog's own reject() would hide the dialog at once; through Close() the close handlers can
// refuse.
void TForm::reject()
{
    Close();
}

// QDialog::accept() ends here. In a modal run QDialog::Accepted becomes mrOk and any other code
// mrCancel; otherwise the form is hidden without asking the close handlers.
void TForm::done(int r)
{
    if (FModalLoop)
        SetModalResult(r == QDialog::Accepted ? mrOk : mrCancel);
    else
        Hide();
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates s = windowState();
    // Tested first, because a minimized window may carry the maximized flag as well.
    if (s & Qt::WindowMinimized)
        return wsMinimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState value)
{
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (value == wsMaximized)
        s |= Qt::WindowMaximized;
    else if (value == wsMinimized)
        s |= Qt::WindowMinimized;
    setWindowState(s);
}

void TForm::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(int value)
{
    FBorderIcons = value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags f;
    // CustomizeWindowHint switches off Qt's default title bar hints, so the window asks only for
    // the buttons added here from FBorderIcons.
    switch (FBorderStyle) {
    case bsNone:
        f = Qt::Window | Qt::FramelessWindowHint;
        break;
    case bsDialog:
        f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case bsSingle:
    case bsSizeable:
        f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons & biMinimize)
            f |= Qt::WindowMinimizeButtonHint;
        if (FBorderIcons & biMaximize)
            f |= Qt::WindowMaximizeButtonHint;
        break;
    }
    if (FBorderStyle != bsNone) {
        if (FBorderIcons & biSystemMenu)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FBorderIcons & biHelp)
            f |= Qt::WindowContextHelpButtonHint;
    }
    // setWindowFlags() hides a visible window, so it is skipped when nothing changes. Otherwise
    // the window is shown again through QDialog, past setVisible(), so OnShow does not run a
    // second time.
    if (f == windowFlags())
        return;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible)
        QDialog::setVisible(true);
}

void TForm::SetClientWidth(int value)
{
    // Qt's width and height leave out the window frame, so they are the client size.
    resize(value, height());
}

void TForm::SetClientHeight(int value)
{
    resize(width(), value);
}

void TForm::SetAlphaBlend(bool value)
{
    FAlphaBlend = value;
    setWindowOpacity(value ? FAlphaBlendValue / 255.0 : 1.0);
}

void TForm::SetAlphaBlendValue(int value)
{
    // Kept within 0 to 255, so 300 becomes 255. While blending is off the value is only stored,
    // and SetAlphaBlend(true) applies it.
    FAlphaBlendValue = qBound(0, value, 255);
    if (FAlphaBlend)
        setWindowOpacity(FAlphaBlendValue / 255.0);
}

void TForm::ApplyPosition()
{
    QWidget* center = nullptr;
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        break;
    case poMainFormCenter:
        center = Application()->MainForm();
        break;
    case poOwnerFormCenter: {
        QObject* o = FOwner;
        // An owner that is no widget has no window to centre on, so the main form takes its place.
        if (o && o->isWidgetType())
            center = static_cast<QWidget*>(o)->window();
        if (!center)
            center = Application()->MainForm();
        break;
    }
    default:
        return;
    }
    if (layout())
        layout()->activate();
    // A form cannot be centred on itself or on a hidden window; both cases fall back to the work
    // area.
    if (center == this || (center && !center->isVisible()))
        center = nullptr;
    if (!center) {
        CenterInWorkArea();
        return;
    }
    const QRect c = center->frameGeometry();
    const QSize sz = frameGeometry().size();
    QPoint p(c.x() + (c.width() - sz.width()) / 2, c.y() + (c.height() - sz.height()) / 2);
    // Keep the form on the owner's monitor.
    const QRect wa = Screen()->WorkAreaOf(center);
    // The left and top limits are applied last, so a form larger than the work area keeps its
    // upper left corner in view.
    p.setX(qMax(wa.left(), qMin(p.x(), wa.right() + 1 - sz.width())));
    p.setY(qMax(wa.top(), qMin(p.y(), wa.bottom() + 1 - sz.height())));
    move(p);
}

void TForm::CenterInWorkArea()
{
    // The size the form will have once its layout is active.
    if (layout())
        layout()->activate();
    const QRect wa = Screen()->WorkAreaOf(this);
    const QSize sz = frameGeometry().size();
    move(wa.x() + (wa.width() - sz.width()) / 2, wa.y() + (wa.height() - sz.height()) / 2);
}

void TForm::ResizeToContent(const QSize& content)
{
    // The maximized state goes first, so that the new size applies to a normal window. Content
    // larger than the work area in either direction maximizes it again.
    if (WindowState() == wsMaximized)
        SetWindowState(wsNormal);
    resize(content);
    const QRect wa = Screen()->WorkAreaOf(this);
    if (content.height() > wa.height() || content.width() > wa.width())
        SetWindowState(wsMaximized);
}

// Cuts the window down to its limit and, when the layout needs more room than that, puts the
// content into a scroll area. True only when the window was resized here, which tells the callers
// to move it back into the work area.
bool TForm::FitToScreen()
{
    if (!isWindow() || WindowState() == wsMinimized)
        return false;
    // A maximized window fills its screen; only its content may scroll.
    const bool maximized = WindowState() == wsMaximized;
    if (layout())
        layout()->activate();
    // The frame's share, known once the window exists.
    if (!testAttribute(Qt::WA_WState_Created))
        create();
    QSize frame(0, 0);
    if (QWindow* w = windowHandle()) {
        const QMargins m = w->frameMargins();
        frame = QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    const QSize screen = Screen()->WorkAreaOf(this).size() - frame;
    const QSize standard = screen.boundedTo(CStandardWindowSize - frame);
    // A frame larger than the available area makes a size negative; nothing is fitted then.
    if (!screen.isValid() || !standard.isValid())
        return false;
    // The content fits the standard size unless the user sized the window;
    // the window's size is the design's only at its first show.
    const QSize contentLimit = FUserSized ? screen : standard;
    // The two limits differ for a window shown before and not sized by the user: it may be larger
    // than the standard size, yet its content scrolls once it needs more than the standard.
    QSize limit = FUserSized || FFitted ? screen : standard;
    const QSize needed = layout() ? layout()->totalMinimumSize() : minimumSizeHint();
    if (!FScrollArea && (needed.width() > contentLimit.width() || needed.height() > contentLimit.height())) {
        PutContentIntoScrollArea();
        if (layout())
            layout()->activate();
        // The size was the content's, not the user's.
        limit = contentLimit;
    }
    if (maximized)
        return false;
    // A minimum size above the limit would win over the resize below, so it is lowered first.
    if (minimumWidth() > limit.width() || minimumHeight() > limit.height())
        setMinimumSize(minimumSize().boundedTo(limit));
    // With a limit of 1000 x 700, a window of 1200 x 600 becomes 1000 x 600; a smaller one is not
    // enlarged.
    const QSize fitted = size().boundedTo(limit).expandedTo(minimumSize());
    if (fitted == size())
        return false;
    resize(fitted);
    return true;
}

QScrollArea* TForm::ContentScrollArea() const
{
    return FScrollArea.data();
}

// Moves the form's layout and widgets into a scroll area, at most once per form. The widgets get
// new parents but stay in the same window, so window() and findChildren() on the form still find
// them.
void TForm::PutContentIntoScrollArea()
{
    QLayout* top = layout();
    if (!top || FScrollArea)
        return;
    // The bottom row of buttons stays in view below the scrolled content.
    QLayout* buttons = nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(top); box && box->direction() == QBoxLayout::TopToBottom
        && box->count() > 1 && IsButtonRow(box->itemAt(box->count() - 1))) {
        // takeAt() removes the row from the old layout, and clearing its parent lets another
        // layout adopt it below.
        buttons = box->takeAt(box->count() - 1)->layout();
        buttons->setParent(nullptr);
    }
    const QMargins margins = top->contentsMargins();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollContent"));
    content->setLayout(top);  // takes the layout and its widgets along
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // Possible only now that the content has taken the old layout, as Qt refuses a second layout
    // on one widget.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area, 1);
    if (buttons) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("ScrollButtons"));
        auto* rowLayout = new QVBoxLayout(row);
        // The row keeps the old side and bottom margins. The left margin also serves as the gap
        // above it.
        rowLayout->setContentsMargins(margins.left(), margins.left(), margins.right(), margins.bottom());
        rowLayout->addLayout(buttons);
        outer->addWidget(row);
    }
    FScrollArea = area;
}

void TForm::KeepInWorkArea()
{
    if (!isWindow())
        return;
    const QRect wa = Screen()->WorkAreaOf(this);
    const QRect fg = frameGeometry();
    if (wa.isEmpty() || wa.contains(fg))
        return;
    // With a work area 1920 wide starting at 0, a window 400 wide at x 1700 moves to 1520.
    const int x = qMax(wa.left(), qMin(fg.x(), wa.right() + 1 - fg.width()));
    const int y = qMax(wa.top(), qMin(fg.y(), wa.bottom() + 1 - fg.height()));
    move(x, y);
}

void TForm::SetActiveControl(QWidget* control)
{
    // While the form is hidden the control is only remembered; setVisible() gives it the focus.
    FActiveControl = control;
    if (control && isVisible())
        control->setFocus(Qt::OtherFocusReason);
}

void TForm::SetKeyPreview(bool value)
{
    if (value == FKeyPreview)
        return;
    FKeyPreview = value;
    // The filter goes on the application, because a key press reaches the focused widget before
    // the form.
    if (value)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// The item shows up in the form's context menu and calls SystemCommand() with its number. The
// returned action belongs to the form and is deleted by ResetSystemMenu().
QAction* TForm::AddSystemMenuItem(const QString& caption, int command)
{
    auto* action = new QAction(caption, this);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { SystemCommand(command); });
    FSysMenu.append(action);
    return action;
}

void TForm::AddSystemMenuSeparator()
{
    auto* action = new QAction(this);
    action->setSeparator(true);
    FSysMenu.append(action);
}

void TForm::ResetSystemMenu()
{
    qDeleteAll(FSysMenu);
    FSysMenu.clear();
}

void TForm::SystemCommand(int)
{
}

// --- TButton -------------------------------------------------------------------

bool TButton::IsCancelButton(const QPushButton* button)
{
    // A button without the property gives an invalid variant, which reads as false.
    return button && button->property(CancelProperty).toBool();
}

TButton::TButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    // The window is looked up at the click, so the button may sit at any depth in the form. With
    // mrNone it leaves the form's result alone.
    connect(this, &QPushButton::clicked, this, [this] {
        if (FModalResult == mrNone)
            return;
        if (auto* form = qobject_cast<TForm*>(window()))
            form->SetModalResult(FModalResult);
    });
}

// --- TApplication ----------------------------------------------------------------

QString TApplication::Title() const
{
    return FTitle.isEmpty() ? QCoreApplication::applicationName() : FTitle;
}

void TApplication::OwnForm(TForm* form)
{
    static bool routineAdded = false;
    if (!routineAdded) {
        routineAdded = true;
        // Registered with the first form only. Qt runs the routine while the application object is
        // being destroyed, so owned forms go before it is gone.
        qAddPostRoutine([] { Application()->FreeOwnedForms(); });
    }
    FOwned.append(form);
}

void TApplication::FreeOwnedForms()
{
    const auto owned = FOwned;
    // Emptied before the walk, so a call coming back from an OnDestroy finds nothing to free
    // twice. Forms deleted earlier have left null pointers.
    FOwned.clear();
    for (const QPointer<TForm>& f : owned)
        if (f)
            f->Free();
}

TApplication* Application()
{
    static TApplication app;
    return &app;
}

// --- TScreen ----------------------------------------------------------------------

int TScreen::FormCount() const
{
    return int(FormList().size());
}

TForm* TScreen::Forms(int index) const
{
    // An index out of range gives null.
    return FormList().value(index);
}

TForm* TScreen::ActiveForm() const
{
    return qobject_cast<TForm*>(QApplication::activeWindow());
}

int TScreen::Width() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

QRect TScreen::WorkAreaRect() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

int TScreen::MonitorCount() const
{
    return int(QGuiApplication::screens().size());
}

QRect TScreen::Monitors(int index) const
{
    const auto screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens.at(index)->geometry() : QRect();
}

QRect TScreen::MonitorWorkArea(int index) const
{
    const auto screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens.at(index)->availableGeometry() : QRect();
}

QRect TScreen::WorkAreaOf(const QWidget* widget) const
{
    QScreen* s = nullptr;
    if (widget) {
        // A window across two monitors belongs to the one that holds its centre. When the centre
        // lies on no screen, the widget's own screen is used, then the primary one.
        s = QGuiApplication::screenAt(widget->frameGeometry().center());
        if (!s)
            s = widget->screen();
    }
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

TScreen* Screen()
{
    static TScreen screen;
    return &screen;
}

/*
 * Wraps services of Qt's application object and event loop in small calls, with null checks where
 * the translations and the clipboard may be missing. Wait cursors share one nesting counter, so
 * that OnChange hears only of the first to appear and the last to go. TTimer turns QTimer's
 * timeout signal into a call of OnTimer.
 */
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>

namespace {
// A plain counter without a lock, so wait cursors belong to the GUI thread alone.
int waitDepth = 0;
}

namespace guitools {

void ProcessMessages()
{
    // Event handlers run inside this call, so a click can re-enter the caller or change its
    // objects before control returns to it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QTranslator* LoadQtTranslations(const QString& language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // Owned by the application, so it stays loaded as long as it runs.
    auto* translator = new QTranslator(app);
    // The language "hu" looks for the file qt_hu. A translator that failed to load is deleted at
    // once instead of staying with the application.
    if (!translator->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void OneShot(int msec, QObject* context, std::function<void()> proc)
{
    QTimer::singleShot(msec, context, std::move(proc));
}

QString ClipboardText()
{
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

void SetClipboardText(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

void Beep()
{
    QApplication::beep();
}

namespace {

void SizePages(QStackedWidget* stack)
{
    for (int i = 0; i < stack->count(); ++i) {
        // A stacked layout counts an Ignored page as zero in its size hint: with pages 300 and 800
        // wide and the first one shown, the hint is 300. The pages' own policies are overwritten.
        const QSizePolicy::Policy p = i == stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(p, p);
    }
}

// A page added later is sized by the same rule once it is in the stack.
class TShownPageSizer : public QObject {
public:
    explicit TShownPageSizer(QStackedWidget* stack) : QObject(stack), FStack(stack) { stack->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ChildAdded arrives while the page is still being inserted, before the stack counts it,
        // so the sizing waits for the next pass of the event loop. With this as context, the call
        // is dropped if the stack goes first.
        if (watched == FStack && event->type() == QEvent::ChildAdded)
            QTimer::singleShot(0, this, [this] { SizePages(FStack); });
        return false;
    }

private:
    QStackedWidget* FStack;
};

}  // namespace

void SizeByShownPage(QStackedWidget* stack)
{
    if (!stack || stack->findChild<TShownPageSizer*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new TShownPageSizer(stack);
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack] { SizePages(stack); });
    SizePages(stack);
}

void SizeByShownPage(QTabWidget* tabs)
{
    if (tabs)
        SizeByShownPage(tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

}  // namespace guitools

std::function<void(bool on)> TWaitCursor::OnChange;

TWaitCursor::TWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Two nested cursors take the depth through 1, 2, 1, 0; the listener is called at the first 1
    // and at the 0.
    if (++waitDepth == 1 && OnChange)
        OnChange(true);
}

TWaitCursor::~TWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
    if (--waitDepth == 0 && OnChange) {
        try {
            OnChange(false);
        } catch (...) {
            // The destructor never raises: the listener's errors are ignored.
        }
    }
}

int TWaitCursor::Depth()
{
    return waitDepth;
}

TTimer::TTimer(QObject* owner)
    : QTimer(owner)
{
    setInterval(1000);
    connect(this, &QTimer::timeout, this, [this] {
        // Looked up at each tick, so OnTimer can be set, replaced or emptied while the timer runs.
        if (OnTimer)
            OnTimer(this);
    });
}

void TTimer::SetEnabled(bool value)
{
    if (value)
        start();
    else
        stop();
}

void TTimer::SetInterval(int value)
{
    // A running timer begins a full new interval; a stopped one stays stopped and only remembers
    // the value.
    const bool active = isActive();
    setInterval(value);
    if (active)
        start();
}

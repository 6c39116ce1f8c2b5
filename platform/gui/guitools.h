#pragma once
// Small services of the user interface: message pumping for long
// operations, the wait cursor, timers, the clipboard and the beep.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QStackedWidget;
class QTabWidget;
class QTranslator;

namespace guitools {

// Lets the application handle its pending events (repaints, clicks on a
// cancel button) and returns; never waits for new ones.
void ProcessMessages();

// Runs proc once after msec milliseconds from the event loop; nothing when
// context is destroyed first.
void OneShot(int msec, QObject* context, std::function<void()> proc);

// Loads Qt's own translations of the language (for example "hu": the
// standard dialogs and buttons) from Qt's translation folder into the
// application; the translator, owned by the application, or null when there
// are none or there is no application.
QTranslator* LoadQtTranslations(const QString& language);

QString ClipboardText();
void SetClipboardText(const QString& text);

void Beep();

// Lets only the shown page of a stacked widget (or a tab widget's pages)
// count for its size, now and whenever the page changes or a page is added:
// a wider page that is not shown does not widen its window.
void SizeByShownPage(QStackedWidget* stack);
void SizeByShownPage(QTabWidget* tabs);

}  // namespace guitools

// The hourglass while it lives; nested ones stack.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

    // Number of wait cursors alive.
    static int Depth();
    // Called when the first wait cursor appears and the last one goes
    // (the query component's cursor hooks); empty: nothing.
    static std::function<void(bool on)> OnChange;
};

using TTimerEvent = std::function<void(QObject* Sender)>;

// The RTL's timer: Interval in milliseconds, Enabled starts and stops it,
// OnTimer runs at each tick. Disabled until enabled.
class TTimer : public QTimer {
    Q_OBJECT
public:
    explicit TTimer(QObject* owner = nullptr);
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool value);
    int Interval() const { return interval(); }
    void SetInterval(int value);
    TTimerEvent OnTimer;
};

#pragma once
// The program's application object: Qt's QApplication with the guard of
// the event loop and the program's locale (editlocale.h). An exception that
// an event handler (a slot, a timer, a key or paint handler) lets out is
// handled here and the event loop goes on: an abort (EAbort) silently, any
// other through the exception handler, by default the platform's error box
// (the application's title, the message, "OK", through the dialog service)
// after a line on the standard error. The framework sets a handler that
// logs to the application log and shows the program's own error box.

#include <QApplication>

#include <exception>
#include <functional>

class TGuiApplication : public QApplication {
    Q_OBJECT
public:
    // Installs the program's locale (editlocale::Install).
    TGuiApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace guiapplication {

using TExceptionHandler = std::function<void(QObject* Sender, const std::exception& E)>;

// The handler of exceptions that reach the event loop (none: ShowException);
// the previous one is returned.
TExceptionHandler SetExceptionHandler(TExceptionHandler handler);

// What the event loop does with an exception: nothing for an abort,
// otherwise the handler. The handler's own failures are written to the
// standard error and go no further.
void HandleException(QObject* Sender, const std::exception& E);
// The same for the exception being handled (inside a catch block); an
// exception of another kind counts as an Exception "Ismeretlen hiba".
void HandleCurrentException(QObject* Sender);

// The platform's error box: the message (a full stop added after a last
// letter or digit) under the application's title, with an "OK" button.
void ShowException(const std::exception& E);

// The message as the error box shows it.
QString ErrorBoxText(const std::exception& E);

}  // namespace guiapplication

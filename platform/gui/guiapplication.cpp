/*
 * Guards the delivery of events: what a handler throws is caught in notify and passes through
 * HandleCurrentException, which gives it a std::exception type, to HandleException, which calls
 * the set handler or ShowException. The handler is one shared object, empty until
 * SetExceptionHandler fills it.
 */
#include "platform/gui/guiapplication.h"

#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/editlocale.h"
#include "platform/gui/forms.h"
#include "platform/gui/tabkeys.h"

#include <cstdio>

namespace {

guiapplication::TExceptionHandler& Handler()
{
    static guiapplication::TExceptionHandler handler;
    return handler;
}

void WriteError(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

}  // namespace

TGuiApplication::TGuiApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    editlocale::Install();
    tabkeys::Install();
}

bool TGuiApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        guiapplication::HandleCurrentException(receiver);
    }
    // Reached only after an exception; the sender learns that the event was not handled.
    return false;
}

namespace guiapplication {

TExceptionHandler SetExceptionHandler(TExceptionHandler handler)
{
    TExceptionHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void HandleException(QObject* Sender, const std::exception& E)
{
    if (dynamic_cast<const EAbort*>(&E))
        return;
    try {
        if (Handler())
            Handler()(Sender, E);
        else
            ShowException(E);
    } catch (...) {
        // The text written is that of E, the exception being reported, not of the one its handler
        // raised.
        WriteError(QStringLiteral("Hiba a kivétel kezelése közben: ") + ExceptionMessage(E));
    }
}

void HandleCurrentException(QObject* Sender)
{
    try {
        // Rethrown to learn its type, which is why callers must be inside a catch block: with no
        // exception in flight, a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        HandleException(Sender, e);
    } catch (...) {
        HandleException(Sender, Exception(QStringLiteral("Ismeretlen hiba")));
    }
}

QString ErrorBoxText(const std::exception& E)
{
    QString text = ExceptionMessage(E);
    // "Nincs adat" becomes "Nincs adat.", while "Mehet?" stays as it is. The empty test comes
    // first because back() needs a character.
    if (!text.isEmpty() && text.back().isLetterOrNumber())
        text += u'.';
    return text;
}

void ShowException(const std::exception& E)
{
    const QString text = ErrorBoxText(E);
    WriteError(text);
    dialogs::MessageBox(Application()->Title(), text, {{QStringLiteral("OK"), mrOk}});
}

}  // namespace guiapplication

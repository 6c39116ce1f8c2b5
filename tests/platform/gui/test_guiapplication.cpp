// The event-loop guard of the program's application object (the test main
// runs on it): an exception that an event handler lets out is shown in the
// error box and the next event still runs; an abort stays silent.
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guiapplication.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace test_guiapplication {

namespace {

// A widget whose key handler runs the test's step.
class TKeyWidget : public QWidget {
public:
    std::function<void(int)> OnKey;

protected:
    void keyPressEvent(QKeyEvent* e) override { OnKey(e->key()); }
};

// Runs the queued events until none is left.
void RunEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

TEST(GuiApplication, TheTestProgramRunsOnTheGuardedApplication)
{
    EXPECT_NE(qobject_cast<TGuiApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(GuiApplication, AnExceptionOfASlotIsShownAndTheNextEventStillRuns)
{
    TDialogScript script;
    script.Expect(QStringLiteral("Hibás adat: K."), QStringLiteral("OK"), TDialogScript::Exact);
    bool next = false;
    QTimer::singleShot(0, [] { throw Exception(QStringLiteral("Hibás adat: K")); });
    QTimer::singleShot(0, [&] { next = true; });
    RunEvents();
    EXPECT_TRUE(next);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(GuiApplication, AKeyHandlerThatThrowsLeavesTheWindowWorking)
{
    TKeyWidget w;
    QList<int> keys;
    w.OnKey = [&](int key) {
        if (key == Qt::Key_K)
            throw EConvertError(QStringLiteral("'K' is not a valid integer value for field 'nev'"));
        keys << key;
    };
    w.show();
    TDialogScript script;
    script.Expect(QStringLiteral("'K' is not a valid integer value for field 'nev'"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    QTest::keyClick(&w, Qt::Key_K);
    QTest::keyClick(&w, Qt::Key_5);
    EXPECT_EQ(keys, QList<int>{Qt::Key_5});
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(GuiApplication, AbortsAreSilentAndOtherThrowsAreUnknownErrors)
{
    // no dialog is expected for the abort
    TDialogScript script;
    script.Expect(QStringLiteral("Ismeretlen hiba."), QStringLiteral("OK"), TDialogScript::Exact);
    QTimer::singleShot(0, [] { Abort(); });
    QTimer::singleShot(0, [] { throw 42; });
    RunEvents();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(GuiApplication, TheHandlerSetInstead)
{
    QPointer<QObject> sender;
    QString text;
    const guiapplication::TExceptionHandler previous =
        guiapplication::SetExceptionHandler([&](QObject* Sender, const std::exception& E) {
            sender = Sender;
            text = ExceptionMessage(E);
            // the handler's own failure goes no further
            throw Exception(QStringLiteral("a kezelő hibája"));
        });
    QObject context;
    QTimer::singleShot(0, &context, [] { throw Exception(QStringLiteral("Hiba")); });
    RunEvents();
    guiapplication::SetExceptionHandler(previous);
    EXPECT_EQ(text, QStringLiteral("Hiba"));
    EXPECT_EQ(sender, &context);
}

// A message that ends in a letter or a digit gets a full stop.
TEST(GuiApplication, TheErrorBoxEndsAMessageWithAFullStop)
{
    struct TCase {
        const char* Message;
        const char* Shown;
    } cases[] = {{"Hiba", "Hiba."},       {"Hiba.", "Hiba."},     {"Kész!", "Kész!"}, {"Biztos?", "Biztos?"},
                 {"mező 'nev'", "mező 'nev'"}, {"5 db", "5 db."}, {"", ""}};
    for (const TCase& c : cases)
        EXPECT_EQ(guiapplication::ErrorBoxText(Exception(QString::fromUtf8(c.Message))), QString::fromUtf8(c.Shown))
            << c.Message;
}

}  // namespace test_guiapplication

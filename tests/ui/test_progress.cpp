// The modal progress window and the notification window.
#include "ui/frmtvxnotificationmsg.h"
#include "ui/progress_modal.h"

#include "framework/kxsimpletranstools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/support/childtest.h"
#include "ui/kxdebugtools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace test_progress {

namespace {

// Settings in a throwaway folder; unexpected dialogs fail the test.
class TUiEnvironment : public ::testing::Environment {
public:
    // Runs once before the first test, so the settings paths point to the temporary folders before
    // any window or setting is used by a test.
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", dirs.path().toUtf8());
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
    }
    void TearDown() override { TDialogScript::SetFailureHandler(nullptr); }
    // These folders live as long as the environment object, which googletest keeps until the tests
    // are over. Their destructors then remove the contents.
    QTemporaryDir home, dirs;
};
// Registration happens during static initialisation, ahead of the test run. Googletest takes
// ownership of the object, so nothing here deletes it.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new TUiEnvironment);

// The work runs inside FolyamatFuttatas and gets the window as its sender. The test checks the
// full way of a stop: button click, Stop flag, exception raised by the work, then flag and text
// handed back to the caller.
TEST(FolyamatFuttatas, StopEndsTheWorkWithUserAbort)
{
    bool hibaVolt = false;
    QString hiba;
    int steps = 0;
    QStringList seen;
    Progress_Modal::FolyamatFuttatas(
        QStringLiteral("Számítás..."), true, true,
        [&](QObject* sender) {
            auto* w = qobject_cast<Tfrm_Progress_Modal*>(sender);
            // A failed assertion leaves just this lambda. The work then counts as finished without
            // error, and the hibaVolt check after the call fails as well.
            ASSERT_NE(w, nullptr);
            seen << w->Caption() << QString::number(w->Tag);
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->IsModal());
            // The user presses STOP while the work goes on.
            guitools::OneShot(30, w, [w] { w->b_stop->click(); });
            QElapsedTimer guard;
            guard.start();
            // Nothing in this loop processes events by itself, so the delayed click can arrive
            // only through SetProgress or Statusz. The ten second limit keeps a window that stops
            // pumping messages from hanging the test.
            while (!w->Stop && guard.elapsed() < 10000) {
                ++steps;
                w->SetProgress(steps % 3, 3);
                w->Statusz(QStringLiteral("%1. lépés").arg(steps), true);
                QThread::msleep(1);
            }
            // Pressing the button merely sets the flag; the work has to look at it and raise. If
            // the loop ended by the time limit, nothing is thrown and hibaVolt stays false.
            if (w->Stop)
                throw Exception(QStringLiteral("Felhasználói megszakítás!"));
        },
        hibaVolt, hiba, true);
    EXPECT_TRUE(hibaVolt);
    EXPECT_EQ(hiba, "Felhasználói megszakítás!");
    EXPECT_GE(steps, 1);
    EXPECT_EQ(seen, (QStringList{"Számítás...", "2"}));
}

// On a developer's machine the window opens in the top right corner.
TEST(FolyamatFuttatas, OnADevelopersMachineTheWindowGoesTopRight)
{
    // Each case runs in its own child process, so the marker file names, the command line and the
    // environment of this process stay untouched.
    for (const bool fejleszto : {true, false}) {
        SCOPED_TRACE(fejleszto ? "developer machine" : "other machine");
        tvxtest::TChildTest t(QStringLiteral("FolyamatFuttatas.DISABLED_WindowPlace"));
        t.Env(QStringLiteral("TVX_FEJLESZTO"), fejleszto ? QStringLiteral("1") : QStringLiteral("0"));
        // The command line switch is the real difference between the two runs. TVX_FEJLESZTO just
        // tells the child which result to expect.
        if (fejleszto)
            t.Args({kxdebugtools::DeveloperSwitch});
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << r.Output.constData();
    }
}

// The DISABLED_ prefix keeps this out of a normal run; the test above starts it by name in a child
// process with the environment it needs.
TEST(FolyamatFuttatas, DISABLED_WindowPlace)
{
    QTemporaryDir dir;
    kxdebugtools::MarkerFileName = dir.filePath(QStringLiteral("marker"));
    kxdebugtools::DevelopmentEnvironmentFileName = dir.filePath(QStringLiteral("env"));
    // Both files are written with the valid marker text in either case, so their presence alone
    // must not make the machine a developer's one.
    for (const QString& path : {kxdebugtools::MarkerFileName, kxdebugtools::DevelopmentEnvironmentFileName}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kxdebugtools::MarkerText().toUtf8() + "\n");
    }
    const bool fejleszto = qgetenv("TVX_FEJLESZTO") == "1";
    // Stops here if the detection disagrees with the expected case, as the window position checked
    // below would then mean nothing.
    ASSERT_EQ(kxdebugtools::IsDeveloperMachine(), fejleszto);
    bool hibaVolt = false;
    QString hiba;
    QRect hely;
    // The position is taken inside the work because the window exists only during the call. The
    // frame geometry is used so that any window border counts too.
    Progress_Modal::FolyamatFuttatas(
        QStringLiteral("Számítás..."), false, false,
        [&](QObject* sender) { hely = qobject_cast<QWidget*>(sender)->frameGeometry(); }, hibaVolt, hiba, false);
    EXPECT_FALSE(hibaVolt) << hiba.toStdString();
    // Left plus width is used because QRect::right() is one less than the real edge. A 400 wide
    // window at 1520 gives 1920 here, while right() would give 1919.
    const bool jobbFelso = hely.top() == 0 && hely.left() + hely.width() == Screen()->Width();
    EXPECT_EQ(jobbFelso, fejleszto) << hely.x() << "," << hely.y() << " " << hely.width() << "x" << hely.height();
}

TEST(FolyamatFuttatas, ErrorsComeBackAsFlagAndText)
{
    struct Case {
        const char* name;
        std::function<void()> work;
        bool flag;
        QString text;
    };
    // Both the platform's Exception and a std::exception are turned into flag and text. The first
    // row shows that a clean run gives false and an empty text.
    const Case cases[] = {
        {"returns", [] {}, false, ""},
        {"raises X", [] { throw Exception(QStringLiteral("X")); }, true, "X"},
        {"raises a standard error", [] { throw std::runtime_error("std hiba"); }, true, "std hiba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two outputs start with wrong values on purpose: the opposite flag and a leftover
        // text. A run that leaves either one unwritten fails, including the run without an error.
        bool flag = !c.flag;
        QString text = QStringLiteral("előző");
        Progress_Modal::FolyamatFuttatas(QStringLiteral("Futás"), false, false, [&](QObject*) { c.work(); }, flag, text,
                                         false);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(text, c.text);
    }
    // Anything else raised passes on to the caller, after the window is gone.
    const int before = Screen()->FormCount();
    bool flag = false;
    QString text;
    EXPECT_THROW(Progress_Modal::FolyamatFuttatas(QStringLiteral("Futás"), false, false, [](QObject*) { throw 42; },
                                                  flag, text, false),
                 int);
    EXPECT_EQ(Screen()->FormCount(), before);
}

TEST(FolyamatFuttatas, ShowsWhatTheCallerAskedFor)
{
    struct Case {
        bool status, progress, stop;
    };
    // The two rows are exact opposites, so the status line, the progress bar and the stop button
    // are each seen both on and off.
    const Case cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        bool flag = false;
        QString text;
        Progress_Modal::FolyamatFuttatas(
            QStringLiteral("Lekérdezés"), c.status, c.progress,
            [&](QObject* sender) {
                auto* w = qobject_cast<Tfrm_Progress_Modal*>(sender);
                // isVisibleTo asks about the label's own setting relative to the window, so the
                // answer does not depend on whether the window itself is on the screen.
                EXPECT_EQ(w->l_status->isVisibleTo(w), c.status);
                EXPECT_EQ(w->ProgressBar1->isVisibleTo(w), c.progress);
                EXPECT_EQ(w->b_stop->isEnabled(), c.stop);
                EXPECT_EQ(w->l_status->text(), "");
                EXPECT_EQ(w->ProgressBar1->value(), 0);
                // The percentage is rounded, not cut off: 2 of 3 is 66.67 and must show 67, while
                // 1 of 3 is 33.33 and shows 33. The values are set even where the bar is hidden.
                const std::pair<std::pair<int, int>, int> progress[] = {{{1, 3}, 33}, {{2, 3}, 67}, {{3, 3}, 100}};
                for (const auto& [args, percent] : progress) {
                    w->SetProgress(args.first, args.second);
                    EXPECT_EQ(w->ProgressBar1->value(), percent);
                }
            },
            flag, text, c.stop);
        EXPECT_FALSE(flag) << text.toStdString();
    }
}

TEST(Tfrm_Progress_Modal, AWindowClosedBeforeItsWorkRanLogsAnError)
{
    // Sends the log to a memory buffer while the window is made and freed without any work. The
    // list has to be read before buffering is switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    CreateForm<Tfrm_Progress_Modal>(nullptr)->Free();
    const QString captured = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(captured.contains("A progress modális eljáráse nem futott le egyszer sem!")) << captured.toStdString();
}

TEST(NotificationMsg, WithoutAWindowNothingHappens)
{
    // The window is kept once it has been made, so this test has to run before those that show it.
    // Googletest's default order, the order of definition, provides that.
    ASSERT_EQ(frmTvxNotificationMsg::NotificationMsgForm(), nullptr);
    EXPECT_FALSE(frmTvxNotificationMsg::NotificationMsgCancelled());
    frmTvxNotificationMsg::RefreshNotificationMsg(true);
    frmTvxNotificationMsg::HideNotificationMsg();
    EXPECT_EQ(frmTvxNotificationMsg::NotificationMsgForm(), nullptr);
}

TEST(NotificationMsg, ShowsUpdatesAndFadesOut)
{
    using namespace frmTvxNotificationMsg;
    // The arguments after the text are corner placement, fade-in, percentage and cancel button. A
    // percentage of -1 hides the bar, while 0 shows it empty, as the update further down proves.
    ShowNotificationMsg(QStringLiteral("Új verzió letöltése..."), false, false, -1, false);
    Tfrm_TvxNotificationMsg* f = NotificationMsgForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cxLabel1->text(), "Új verzió letöltése...");
    EXPECT_FALSE(f->dxlc_prg->Visible());
    EXPECT_FALSE(f->laybtnCancel->Visible());
    EXPECT_TRUE(f->AlphaBlend());
    EXPECT_EQ(f->AlphaBlendValue(), 200);   // the design alpha
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
    const QRect screen = Screen()->Monitors(0);
    // The centre is worked out from the whole monitor and the framed size, the same rule that the
    // Placement test checks with fixed numbers.
    EXPECT_EQ(f->pos(), QPoint((screen.width() - f->frameGeometry().width()) / 2,
                               (screen.height() - f->frameGeometry().height()) / 2));

    // Updating a visible window changes text, bar and button only.
    f->move(f->pos() + QPoint(7, 5));
    // The window was just shifted by 7 and 5 pixels, so it no longer stands in the centre. The
    // next call asks for the corner, and an unchanged position proves that a visible window is not
    // placed again.
    const QPoint placed = f->pos();
    ShowNotificationMsg(QStringLiteral("Kicsomagolás..."), true, false, 0, true);
    EXPECT_EQ(f->pos(), placed);
    EXPECT_EQ(f->cxLabel1->text(), "Kicsomagolás...");
    EXPECT_TRUE(f->dxlc_prg->Visible());
    EXPECT_EQ(f->cxProgressBar1->value(), 0);
    EXPECT_TRUE(f->laybtnCancel->Visible());
    // The bar takes whole numbers, so 42.4 is shown as 42.
    ShowNotificationMsg(QStringLiteral("Kicsomagolás..."), true, false, 42.4, true);
    EXPECT_EQ(f->cxProgressBar1->value(), 42);

    // The cancel button is seen by an operation that pumps messages.
    guitools::OneShot(0, f, [f] { f->btnCancel->click(); });
    // The click is delivered while RefreshNotificationMsg pumps messages. The five second limit
    // ends the loop if that never happens, and the check after it then fails.
    QElapsedTimer guard;
    guard.start();
    while (!NotificationMsgCancelled() && guard.elapsed() < 5000)
        RefreshNotificationMsg(true);
    EXPECT_TRUE(NotificationMsgCancelled());
    ShowNotificationMsg(QStringLiteral("Még mindig"), false, false, 50, true);
    EXPECT_TRUE(NotificationMsgCancelled());   // stays set until hidden

    // Hiding fades down to 0, then closes; the window stays.
    HideNotificationMsg();
    // The checks follow directly, so HideNotificationMsg has to finish the whole fade before it
    // returns. It also clears the cancelled state, which the show just before had left set.
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->AlphaBlendValue(), 0);
    EXPECT_FALSE(f->AlphaBlend());
    EXPECT_FALSE(NotificationMsgCancelled());
    EXPECT_EQ(NotificationMsgForm(), f);

    // Shown again without fade-in: opaque; with fade-in: up to 200.
    ShowNotificationMsg(QStringLiteral("Táska adatok betöltése..."), true, false, -1, false);
    EXPECT_FALSE(f->AlphaBlend());
    ShowNotificationMsg(QStringLiteral("Táska adatok betöltése..."), true, true, -1, false);
    EXPECT_TRUE(f->AlphaBlend());
    EXPECT_EQ(f->AlphaBlendValue(), 200);
    // Corner placement with no panel: the screen's lower right corner (the
    // window was placed by the show before, which was a corner one).
    EXPECT_EQ(f->frameGeometry().bottomRight(), Screen()->Monitors(0).bottomRight());
    HideNotificationMsg();
}

// NotificationPosition works from plain rectangles, so the task bar cases can be tested without a
// window or a matching desktop.
TEST(NotificationMsg, Placement)
{
    using frmTvxNotificationMsg::NotificationPosition;
    const QRect screen(0, 0, 1920, 1080);
    const QSize w(331, 83);
    struct Case {
        const char* name;
        QRect work;
        bool corner;
        QPoint expected;
    };
    // Corner cases use the far edge of the work area, offset included: with the bar at the left,
    // 60 + 1860 = 1920, so x is 1920 - 331 = 1589. The middle case ignores the work area and
    // halves in whole numbers, giving 794 and 498.
    const Case cases[] = {
        {"task bar at the bottom", QRect(0, 0, 1920, 1040), true, QPoint(1920 - 331, 1040 - 83)},
        {"task bar at the right", QRect(0, 0, 1860, 1080), true, QPoint(1860 - 331, 1080 - 83)},
        {"task bar at the left", QRect(60, 0, 1860, 1080), true, QPoint(1920 - 331, 1080 - 83)},
        {"task bar at the top", QRect(0, 40, 1920, 1040), true, QPoint(1920 - 331, 1080 - 83)},
        {"middle of the whole screen", QRect(0, 0, 1920, 1040), false, QPoint((1920 - 331) / 2, (1080 - 83) / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NotificationPosition(w, screen, c.work, c.corner), c.expected);
    }
}

TEST(NotificationMsg, TheTextPassesThroughTheTranslator)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    t->Init(QStringLiteral("HUN"), {}, {});
    t->SelectLang(QStringLiteral("ENG"), {QStringLiteral("Kicsomagolás...=Unpacking...")}, {});
    frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Kicsomagolás..."), false, false, -1, false);
    // The language is set back before the label is read. The English text must still be there,
    // because the translation is made when the message is shown. Later tests also get the original
    // language back this way.
    t->SelectLang(QStringLiteral("HUN"), {}, {});
    EXPECT_EQ(frmTvxNotificationMsg::NotificationMsgForm()->cxLabel1->text(), "Unpacking...");
    frmTvxNotificationMsg::HideNotificationMsg();
}

}  // namespace

}  // namespace test_progress

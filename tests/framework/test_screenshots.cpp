// A real question dialog grabbed to a PNG, for a person to look at. With a
// display it is rendered in a real window (a child process on the xcb
// platform); without one, offscreen.
#include "testforms.h"

#include "framework/frmtervixmsgdialog.h"
#include "tests/support/childtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

namespace test_screenshots {

namespace {

// Produces the picture of the delete question and checks that it loads and has a plausible size.
// When a display exists but the platform is offscreen, the test runs itself again in a child
// process, which takes the other branch and does the grab. Both processes then read the image from
// the same path beside the executable.
QString ShotPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/question_dialog.png");
}

TEST(Screenshots, QuestionDialog)
{
    QDir().mkpath(QFileInfo(ShotPath()).path());
    // Removes an earlier picture, so the checks at the end can't pass on a stale file.
    QFile::remove(ShotPath());
    // The child runs on xcb, so this is false there and it doesn't start another child.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        const tvxtest::TChildResult child = tvxtest::TChildTest(QStringLiteral("Screenshots.QuestionDialog"))
                                                .Env(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"))
                                                .ForwardOutput()
                                                .Run();
        ASSERT_TRUE(child.Finished);
        EXPECT_EQ(child.ExitCode, 0);
    } else {
        Application()->SetTitle(QStringLiteral("Tervix"));
        TDialogScript script;
        QStringList buttons;
        // The script is set up before the dialog opens; its answer "Nem" is what makes the
        // confirmation below return false.
        script.Expect(QStringLiteral("Valóban törli"), QStringLiteral("Nem")).Inspect([&](const TDialogRequest& r) {
            buttons = r.Buttons;
            EXPECT_TRUE(r.Dialog->isVisible());
            EXPECT_TRUE(r.Dialog->grab().save(ShotPath()));
        });
        EXPECT_FALSE(frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("a kijelölt tételt")));
        EXPECT_EQ(buttons, (QStringList{"Igen", "Nem"}));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // After a child run, this reads the file the child saved.
    const QImage shot(ShotPath());
    ASSERT_FALSE(shot.isNull()) << ShotPath().toStdString();
    EXPECT_GT(shot.width(), 200);
    EXPECT_GT(shot.height(), 50);
    std::printf("Screenshot (%s): %s\n", qPrintable(QGuiApplication::platformName()), qPrintable(ShotPath()));
}

}  // namespace

}  // namespace test_screenshots

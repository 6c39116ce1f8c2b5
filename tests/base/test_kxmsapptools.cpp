/*
 * Checks command line look-ups, halting and restarting, for the larger part in a separate helper
 * process, because halting would otherwise end the test program itself. The first argument picks
 * what the helper does; its results come back as an exit code, as output lines or through a marker
 * file in a temporary folder.
 */
#include "base/kxmsapptools.h"
#include "systools_helper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace test_kxmsapptools {

using systoolstest::RunHelper;

namespace {

// The arguments hold the same names twice, with other letter case and with blanks around the
// separator. The expected answers, 30 rather than 40 and the first dup, show that the first match
// wins, case is ignored and blanks are trimmed.
QStringList CmdLineLookUps(const QString& mode)
{
    const systoolstest::THelperResult r = RunHelper(
        {mode, QStringLiteral("x:1"), QStringLiteral("/logageindays : 30"),
         QStringLiteral("/LogAgeInDays:40"), QStringLiteral(" dup = első "),
         QStringLiteral("dup=második"), QStringLiteral("/debuglog")});
    EXPECT_EQ(r.ExitCode, 0);
    return r.Lines;
}

}  // namespace

TEST(KxMsAppTools, CommandLineLookUps)
{
    // With and without an application object (then from /proc/self/cmdline).
    for (const QString& mode : {QStringLiteral("cmdline"), QStringLiteral("cmdline-noapp")}) {
        SCOPED_TRACE(mode.toStdString());
        // In the lines with a bar, the flag before it says whether the name was found and the
        // value follows. "debug" is not found although "/debuglog" was passed, so a name has to
        // match as a whole.
        EXPECT_EQ(CmdLineLookUps(mode),
                  (QStringList{QStringLiteral("logage=1|30"), QStringLiteral("dup=1|első"),
                               QStringLiteral("missing=0|"), QStringLiteral("debuglog=1"),
                               QStringLiteral("debug=0"), QStringLiteral("program=0")}));
    }
    EXPECT_FALSE(kxmsapptools::HasCmdLineParam(QStringLiteral("/nincs-ilyen-kapcsolo")));
    // The old text makes it visible that a failed look-up clears the output.
    QString value = QStringLiteral("régi");
    EXPECT_FALSE(kxmsapptools::GetCmdLineParamValue(QStringLiteral("/nincs"), value,
                                                    QStringLiteral(":")));
    EXPECT_TRUE(value.isEmpty());
}

TEST(KxMsAppTools, HaltClosesWindowsAndEndsTheProcess)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("halt.txt"));
    const systoolstest::THelperResult r = RunHelper({QStringLiteral("halt"), marker});
    EXPECT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0);
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("closed\n"));
}

TEST(KxMsAppTools, RestartKeepsTheParameters)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("restart.txt"));
    // Blanks, quotes and shell characters would be changed or split if the restart went through a
    // shell or joined the parameters carelessly.
    const QStringList params = {QStringLiteral("restart"), marker,
                                QStringLiteral("két szó"), QStringLiteral("\"idézet\""),
                                QStringLiteral("$HOME;*")};
    const systoolstest::THelperResult r = RunHelper(params);
    ASSERT_EQ(r.ExitCode, 0);
    ASSERT_EQ(r.Lines.size(), 1);
    EXPECT_TRUE(r.Lines.at(0).startsWith(QStringLiteral("pid=")));
    // mid(4) skips "pid=".
    EXPECT_GT(r.Lines.at(0).mid(4).toInt(), 0);

    // The detached copy writes its parameters once it runs.
    QDeadlineTimer deadline(60000);
    QByteArray written;
    // The copy is not a child that can be waited for, so its file is polled. A file that exists
    // but is still empty counts as not yet written. If the time runs out, the text stays empty and
    // the comparison below fails.
    while (!deadline.hasExpired()) {
        QFile file(marker);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll();
        if (!written.isEmpty())
            break;
        QThread::msleep(50);
    }
    EXPECT_EQ(QString::fromUtf8(written), params.join(u'\n'));
}

}  // namespace test_kxmsapptools

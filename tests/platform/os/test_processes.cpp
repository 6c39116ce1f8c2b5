/*
 * Runs real programs to check how processes are counted, listed, started detached and handed to
 * the desktop opener. ProcessesTest gives each test a temporary folder; CopyProgram puts renamed
 * system tools there, and Start launches them and notes their pids in FStarted for TearDown to
 * kill. Detached programs work on their own time, so the tests poll their effects through WaitFor
 * instead of reading them once.
 */
#include "platform/os/processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace test_processes {

namespace {

// Polls about every 20 ms until the condition holds or the time is up. The condition is tested
// before the deadline, so it is evaluated at least once even with msec 0.
bool WaitFor(const std::function<bool()>& condition, int msec = 10000)
{
    QDeadlineTimer deadline(msec);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

class ProcessesTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the copied programs are told to end before FDir
    // removes their folder. A sleep of 60 seconds would otherwise outlive its test.
    void TearDown() override
    {
        for (qint64 pid : FStarted)
            ::kill(pid_t(pid), SIGKILL);
    }

    // A copy of a system program under a name of the test's own.
    QString CopyProgram(const QString& source, const QString& folder, const QString& name)
    {
        EXPECT_TRUE(QDir().mkpath(FDir.filePath(folder)));
        const QString target = FDir.filePath(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        return target;
    }

    qint64 Start(const QString& program, const QStringList& args, const QString& workFolder = {})
    {
        qint64 pid = 0;
        EXPECT_TRUE(processes::StartDetached(program, args, workFolder, &pid)) << program.toStdString();
        EXPECT_GT(pid, 0);
        // Only a positive pid may reach kill in TearDown: kill with 0 signals the test's own
        // process group, and with -1 every process it may signal.
        if (pid > 0)
            FStarted.append(pid);
        return pid;
    }

    QTemporaryDir FDir;
    QList<qint64> FStarted;
};

TEST_F(ProcessesTest, CountsRunningCopiesByNameInAnyCaseFromAnyFolder)
{
    // The pid keeps a parallel or earlier run out of the count. The name is also longer than the
    // 15 characters Linux keeps as a process's short name, so a match on that alone could not find
    // it.
    const QString name = QStringLiteral("TvxSleepProbe%1.exe").arg(::getpid());
    const QString first = CopyProgram(QStringLiteral("/usr/bin/sleep"), QStringLiteral("one"), name);
    const QString second = CopyProgram(QStringLiteral("/usr/bin/sleep"), QStringLiteral("other folder"), name);
    EXPECT_EQ(processes::CountProcesses(name), 0);

    Start(first, {QStringLiteral("60")});
    ASSERT_TRUE(WaitFor([&] { return processes::CountProcesses(name) == 1; }));
    Start(second, {QStringLiteral("60")});
    ASSERT_TRUE(WaitFor([&] { return processes::CountProcesses(name) == 2; }));

    struct TCase {
        const char* what;
        QString query;
        int expected;
    };
    // Both copies run at this point. The bare name matches the two of them, the whole path just
    // the one in folder "one", and a name lacking ".exe" or its last letter matches neither.
    const TCase cases[] = {
        {"lower case name", name.toLower(), 2},
        {"upper case name", name.toUpper(), 2},
        {"whole path, other case", first.toUpper(), 1},
        {"name without extension", QFileInfo(name).completeBaseName(), 0},
        {"part of the name", name.left(name.size() - 1), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(processes::CountProcesses(c.query), c.expected);
    }

    ::kill(pid_t(FStarted.first()), SIGKILL);
    // The signal takes effect a little later, so the drop from 2 to 1 is waited for.
    EXPECT_TRUE(WaitFor([&] { return processes::CountProcesses(name) == 1; }));
}

TEST_F(ProcessesTest, ListDescribesProcessesAndLeavesOutTheCallingOne)
{
    const QString name = QStringLiteral("tvx-list-probe-%1").arg(::getpid());
    const QString program = CopyProgram(QStringLiteral("/usr/bin/sleep"), QStringLiteral("bin"), name);
    const qint64 pid = Start(program, {QStringLiteral("60")});

    processes::TProcessInfo found;
    // Pid and name must both match: between fork and exec a new process has its own pid but still
    // shows the program that started it.
    ASSERT_TRUE(WaitFor([&] {
        for (const processes::TProcessInfo& p : processes::ProcessList())
            if (p.Pid == pid && p.ExeName == name)
                return found = p, true;
        return false;
    }));
    EXPECT_EQ(found.ExePath, program);

    for (const processes::TProcessInfo& p : processes::ProcessList())
        EXPECT_NE(p.Pid, qint64(::getpid())) << p.ExePath.toStdString();
}

TEST_F(ProcessesTest, StartPassesArgumentsAsTheyAreAndMakesTheProgramExecutable)
{
    // touch under another name, without its executable bit.
    const QString program = CopyProgram(QStringLiteral("/usr/bin/touch"), QStringLiteral("bin"),
                                        QStringLiteral("tvx-touch"));
    // With the executable bits gone the start can succeed only if StartDetached sets them, which
    // isExecutable confirms below.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                   | QFile::ReadOther));
    const QString work = FDir.filePath(QStringLiteral("work dir"));
    ASSERT_TRUE(QDir().mkpath(work));
    // touch creates a file named exactly as the argument it receives, so the file name shows what
    // arrived. A shell would split this at the semicolon, expand $(id) and redirect to x, leaving
    // other files in the work folder. The text has no slash, which a file name could not hold.
    const QString argument = QStringLiteral("a b; touch pwned $(id) `id` * \"q\" 'r' >x");

    Start(program, {argument}, work);

    const QString expected = QDir(work).filePath(argument);
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(expected); }));
    EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{argument});
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("pwned"))));
}

TEST_F(ProcessesTest, StartOfAMissingProgramFails)
{
    // Starts at a value other than 0, so the check below proves that a failed start clears the
    // pid.
    qint64 pid = 42;
    EXPECT_FALSE(processes::StartDetached(FDir.filePath(QStringLiteral("no-such-program")), {}, {}, &pid));
    EXPECT_EQ(pid, 0);
    EXPECT_FALSE(processes::StartDetached(QString()));
}

TEST_F(ProcessesTest, ShellOpenHandsTheTargetToTheOpenerAsOneArgument)
{
    // A stand-in opener on PATH that records what it was given.
    const QString bin = FDir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString out = FDir.filePath(QStringLiteral("opened.txt"));
    QFile script(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes the argument count, then each argument on its own line. The result goes to a .tmp
    // file that mv renames, so once opened.txt exists it is complete and the waiting test cannot
    // read half of it.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                     .arg(out)
                     .toUtf8());
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray oldPath = qgetenv("PATH");
    // The test's folder comes first so its xdg-open is found before an installed one; the old PATH
    // stays behind it because the script needs mv. It is restored before the first ASSERT, which
    // could leave the test early.
    qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
    const QString target = QStringLiteral("https://example.invalid/adatvedelmi?a=1&b=$(id);c d");
    const bool opened = processes::ShellOpen(target);
    qputenv("PATH", oldPath);

    ASSERT_TRUE(opened);
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(out); }));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(result.readAll()), QStringLiteral("1\n") + target + QLatin1Char('\n'));
    EXPECT_FALSE(processes::ShellOpen(QString()));
}

}  // namespace

}  // namespace test_processes

// The self-update replace step and the "/updto" updater, run with real
// processes: a program at build 100 and its new build 101.

#include "base/kxmswintools.h"
#include "installer/selfupdate/tervixapi.update.h"
#include "installer/selfupdate/tervixproselfupdaterestart.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QString CStaging = QStringLiteral("5E0B2A9D-6C41-4F87-B392-A81E7D60C4F5");

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

void CopyProgram(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(to);
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::ExeOwner);
}

class SelfUpdate : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root, target, download, markFile, logDir, dialogFile;
    QByteArray build100, build101;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QStringLiteral("/prog");
        target = root + QStringLiteral("/TervixTeszt.exe");
        download = root + QStringLiteral("/upd/TervixTeszt.exe");
        markFile = tmp.path() + QStringLiteral("/marks.txt");
        logDir = tmp.path() + QStringLiteral("/log");
        dialogFile = tmp.path() + QStringLiteral("/dialogs.txt");
        build100 = ReadAll(QStringLiteral(UPDTEST_PROG_100));
        build101 = ReadAll(QStringLiteral(UPDTEST_PROG_101));
        ASSERT_FALSE(build100.isEmpty());
        ASSERT_NE(build100, build101);
        CopyProgram(QStringLiteral(UPDTEST_PROG_100), target);
        CopyProgram(QStringLiteral(UPDTEST_PROG_101), download);
    }

    QProcessEnvironment Env(bool staging = false) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("UPDTEST_MARK_FILE"), markFile);
        env.insert(QStringLiteral("UPDTEST_LOG_DIR"), logDir);
        env.insert(QStringLiteral("UPDTEST_DIALOG_FILE"), dialogFile);
        if (staging)
            env.insert(QStringLiteral("TVXPRSTGNG"), CStaging);
        else
            env.remove(QStringLiteral("TVXPRSTGNG"));
        return env;
    }

    // Runs a program to its end; its exit code.
    int Run(const QString& program, const QStringList& args, bool staging = false)
    {
        QProcess p;
        p.setProcessEnvironment(Env(staging));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted(10000)) << qPrintable(program);
        EXPECT_TRUE(p.waitForFinished(90000)) << qPrintable(program);
        return p.exitCode();
    }

    QStringList Marks() const
    {
        return QString::fromUtf8(ReadAll(markFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits (at most a minute) for a mark line; true when it came.
    bool WaitForMark(const QString& line)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            for (const QString& m : Marks())
                if (m.trimmed() == line.trimmed())
                    return true;
            QThread::msleep(100);
        }
        return false;
    }

    QStringList Backups() const
    {
        return QDir(root + QStringLiteral("/bak")).entryList(QDir::Files);
    }

    QString LogText() const
    {
        QString all;
        QDirIterator it(logDir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            all += QString::fromUtf8(ReadAll(it.next()));
        return all;
    }
};

TEST_F(SelfUpdate, Build100StartsBuild101WhichReplacesAndRestartsIt)
{
    Run(target, {QStringLiteral("--start-update"), download, QStringLiteral("13"), QStringLiteral("101")});
    // The updated program started at the old place, now at build 101.
    ASSERT_TRUE(WaitForMark(QStringLiteral("101 ") + target + QLatin1Char(' '))) << qPrintable(Marks().join('\n'));
    EXPECT_EQ(Marks().first(), QStringLiteral("100 %1 --start-update %2 13 101").arg(target, download));

    EXPECT_EQ(ReadAll(target), build101);
    EXPECT_EQ(kxmswintools::GetFileVersionText(target), QStringLiteral("4.0.0.101"));
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    // The old build is kept under its time-stamped name.
    const QStringList backups = Backups();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TervixTeszt-\\d{14}\\._xe$")).match(backups.first()).hasMatch())
        << qPrintable(backups.first());
    EXPECT_EQ(ReadAll(root + QStringLiteral("/bak/") + backups.first()), build100);
    // The download is marked with the version code; no temporary file is left.
    EXPECT_FALSE(QFileInfo::exists(download));
    EXPECT_EQ(ReadAll(root + QStringLiteral("/upd/TervixTeszt.101")), build101);
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TervixTeszt.exe")});

    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Frissítés (%1 > %2)").arg(download, target))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral(" Alkalmazás újraindítása ...")));
}

TEST_F(SelfUpdate, StagingSwitchTurnsReplaceStepAndScheduledRestartOff)
{
    Run(target, {QStringLiteral("--start-update"), download, QStringLiteral("13"), QStringLiteral("101")}, true);
    // Build 101 ran as an ordinary program and left everything as it was.
    ASSERT_TRUE(WaitForMark(QStringLiteral("101 %1 /updatetervix 13 101 %2").arg(download, target)))
        << qPrintable(Marks().join('\n'));
    EXPECT_EQ(ReadAll(target), build100);
    EXPECT_EQ(ReadAll(download), build101);
    EXPECT_TRUE(Backups().isEmpty());

    // The restart scheduled for the process end: off with staging, on without.
    Run(target, {QStringLiteral("--schedule"), download}, true);
    QThread::msleep(2000);
    EXPECT_FALSE(Marks().contains(QStringLiteral("101 %1 scheduled").arg(download))) << qPrintable(Marks().join('\n'));
    Run(target, {QStringLiteral("--schedule"), download}, false);
    EXPECT_TRUE(WaitForMark(QStringLiteral("101 %1 scheduled").arg(download))) << qPrintable(Marks().join('\n'));
}

TEST_F(SelfUpdate, ReplaceStepParameters)
{
    // A wrong parameter count is told to the user and ends the process.
    EXPECT_EQ(Run(download, {QStringLiteral("/updatetervix"), QStringLiteral("13"), QStringLiteral("101")}), 0);
    EXPECT_EQ(QString::fromUtf8(ReadAll(dialogFile)), QStringLiteral("Tervix teszt\tHibás paraméterhasználat!\n"));
    EXPECT_TRUE(Marks().isEmpty()) << qPrintable(Marks().join('\n'));

    // In other letter case it is an ordinary start.
    const QStringList other{QStringLiteral("/UpdateTervix"), QStringLiteral("13"), QStringLiteral("101"), target};
    Run(download, other);
    EXPECT_EQ(Marks(), QStringList{QStringLiteral("101 ") + download + QLatin1Char(' ') + other.join(' ')});
    EXPECT_EQ(ReadAll(target), build100);

    // A program outside an installed layout is never replaced.
    const QString outside = tmp.path() + QStringLiteral("/other/Masik.exe");
    CopyProgram(QStringLiteral(UPDTEST_PROG_100), outside);
    Run(download, {QStringLiteral("/updatetervix"), QStringLiteral("13"), QStringLiteral("101"), outside});
    EXPECT_EQ(ReadAll(outside), build100);
    EXPECT_EQ(ReadAll(download), build101);
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/other/bak")) && !QDir(tmp.path() + QStringLiteral("/other/bak")).isEmpty());
    EXPECT_TRUE(LogText().contains(QStringLiteral("A frissítendő program nem a telepített program: ") + outside));
    EXPECT_EQ(Marks().size(), 1);
}

TEST_F(SelfUpdate, FailedVerificationRestoresThePreviousBuild)
{
    const QString backup = TervixPROSelfUpdate::updBackupName(root + QStringLiteral("/bak"), target);
    QDir().mkpath(root + QStringLiteral("/bak"));
    ASSERT_TRUE(QFile::copy(target, backup));
    EXPECT_THROW(TervixPROSelfUpdate::updInstallBuild(download, target, backup,
                                                      [](const QString&, const QString&) { return false; }),
                 Exception);
    EXPECT_EQ(ReadAll(target), build100);
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TervixTeszt.exe")});

    // A missing source: nothing of the target is lost either.
    EXPECT_THROW(TervixPROSelfUpdate::updInstallBuild(tmp.path() + QStringLiteral("/nincs.exe"), target, backup),
                 Exception);
    EXPECT_EQ(ReadAll(target), build100);

    // And the verified path.
    TervixPROSelfUpdate::updInstallBuild(download, target, backup);
    EXPECT_EQ(ReadAll(target), build101);

    // An earlier backup keeps its name: with the time-stamped names of the
    // next seconds all taken, the next one gets the "._ip" name.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int i = 0; i < 5; ++i) {
        const QString stamp = now.addSecs(i).toString(QStringLiteral("yyyyMMddHHmmss"));
        taken << stamp;
        const QString name = root + QStringLiteral("/bak/TervixTeszt-") + stamp + QStringLiteral("._xe");
        if (!QFileInfo::exists(name)) {
            ASSERT_TRUE(QFile::copy(target, name));
        }
    }
    const QString next = TervixPROSelfUpdate::updBackupName(root + QStringLiteral("/bak"), target);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(root + QStringLiteral("/bak/TervixTeszt-"))
                           + QStringLiteral(R"((\d{14})\._ip\d{7}$)"))
            .match(next);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(next);
    EXPECT_TRUE(taken.contains(m.captured(1))) << qPrintable(next);
    EXPECT_FALSE(QFileInfo::exists(next));
}

TEST(SelfUpdateUnits, VerifyCopyAndNames)
{
    QTemporaryDir tmp;
    const QString a = tmp.path() + QStringLiteral("/a"), b = tmp.path() + QStringLiteral("/b");
    QByteArray big(3 * 4096 + 17, 'x');
    struct Case {
        const char* name;
        QByteArray other;
        bool same;
    } cases[] = {
        {"equal", big, true},
        {"shorter", big.left(big.size() - 1), false},
        {"last block differs", QByteArray(big).replace(big.size() - 1, 1, "y"), false},
        {"first byte differs", QByteArray(big).replace(0, 1, "y"), false},
    };
    WriteAll(a, big);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(b, c.other);
        EXPECT_EQ(TervixPROSelfUpdate::updVerifyCopy(a, b), c.same);
    }
    EXPECT_THROW(TervixPROSelfUpdate::updVerifyCopy(a + "x", b), Exception);
    EXPECT_THROW(TervixPROSelfUpdate::updVerifyCopy(a, b + "x"), Exception);

    EXPECT_EQ(TervixPROSelfUpdate::updCleanExeName(QStringLiteral("\"/opt/tervix/Tervix'Vendor.exe\"")),
              QStringLiteral("TervixVendor.exe"));

    // Build numbers of other program files.
    EXPECT_EQ(TervixAPIUpdate::FileBuildText(tmp.path() + QStringLiteral("/nincs")), QStringLiteral("unknow"));
    EXPECT_EQ(TervixAPIUpdate::FileBuildText(a), QStringLiteral("0"));
    EXPECT_EQ(TervixAPIUpdate::FileBuildText(QStringLiteral(UPDTEST_PROG_101)), QStringLiteral("9483"));
    WriteAll(b, QByteArray("xx TVXVERSION:4.0.0.10000") + QByteArray(1, '\0'));
    EXPECT_EQ(TervixAPIUpdate::FileBuildText(b), QStringLiteral("10000"));
}

TEST_F(SelfUpdate, UpdToReplacesAWaitingProgramAndRestartsIt)
{
    const QString newBuild = tmp.path() + QStringLiteral("/new/TervixTeszt.exe");
    CopyProgram(QStringLiteral(UPDTEST_PROG_101), newBuild);
    // The old program still runs for a while when the updater starts.
    QProcess old;
    old.setProcessEnvironment(Env());
    old.start(target, {QStringLiteral("--hold"), QStringLiteral("5000")});
    ASSERT_TRUE(old.waitForStarted(10000));
    ASSERT_TRUE(WaitForMark(QStringLiteral("100 %1 --hold 5000").arg(target)));

    EXPECT_EQ(Run(newBuild, {QStringLiteral("/updto"), target}), 0);
    EXPECT_TRUE(old.waitForFinished(1000));
    EXPECT_TRUE(WaitForMark(QStringLiteral("101 ") + target + QLatin1Char(' '))) << qPrintable(Marks().join('\n'));
    EXPECT_EQ(ReadAll(target), build101);
    EXPECT_EQ(Backups(), QStringList{QStringLiteral("TervixTeszt.9483.bak")});
    EXPECT_EQ(ReadAll(root + QStringLiteral("/bak/TervixTeszt.9483.bak")), build100);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/TervixTeszt.bak")));
    EXPECT_TRUE(ReadAll(dialogFile).isEmpty()) << ReadAll(dialogFile).toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("ShowUpdateNotification: Új verzió átmásolása...")));
}

TEST_F(SelfUpdate, UpdToParametersAndFailures)
{
    // Three parameters: an ordinary start.
    Run(download, {QStringLiteral("/updto"), target, QStringLiteral("x")});
    EXPECT_EQ(Marks(), QStringList{QStringLiteral("101 %1 /updto %2 x").arg(download, target)});

    // A target that does not exist: told to the user, nothing done.
    const QString missing = root + QStringLiteral("/Nincs.exe");
    EXPECT_NE(Run(download, {QStringLiteral("/updto"), missing}), 0);
    EXPECT_EQ(QString::fromUtf8(ReadAll(dialogFile)),
              QStringLiteral("Frissítési hiba\tNem sikerült archiválni a frissítendő fájlt!\n"));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(Marks().size(), 1);

    // A leftover side-name file of an earlier run goes before the target is moved.
    WriteAll(root + QStringLiteral("/TervixTeszt.bak"), "regi");
    EXPECT_EQ(Run(download, {QStringLiteral("/updto"), target}), 0);
    EXPECT_TRUE(WaitForMark(QStringLiteral("101 ") + target + QLatin1Char(' ')));
    EXPECT_EQ(ReadAll(target), build101);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/TervixTeszt.bak")));
}

}  // namespace

namespace {

// Every log file of the folder and whether its last line is the closing entry.
QMap<QString, bool> ClosingEntries(const QString& folder)
{
    static const QRegularExpression closing(QStringLiteral(R"(> \[N\] A naplózás befejeződik\.$)"));
    QMap<QString, bool> result;
    QDirIterator it(folder, {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QStringList lines = QString::fromUtf8(ReadAll(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        result.insert(file, !lines.isEmpty() && closing.match(lines.last()).hasMatch());
    }
    return result;
}

}  // namespace

// Each process of a run writes "A naplózás befejeződik." as its last entry,
// however it ends; a process that logged nothing before gets a file for it.
TEST_F(SelfUpdate, EveryWayOutWritesTheClosingEntry)
{
    const QString newBuild = tmp.path() + QStringLiteral("/new/TervixTeszt.exe");
    CopyProgram(QStringLiteral(UPDTEST_PROG_101), newBuild);
    struct Case {
        const char* name;
        QString program;
        QStringList args;
        int processes;   // log files the run leaves
    };
    const Case cases[] = {
        {"a return from main, nothing logged before", target, {}, 1},
        {"HaltAppCorrectly after a scheduled restart (and the restarted program)", target,
         {QStringLiteral("--schedule"), download}, 2},
        {"/updatetervix with a wrong parameter count", download,
         {QStringLiteral("/updatetervix"), QStringLiteral("13"), QStringLiteral("101")}, 1},
        {"/updto that fails", download, {QStringLiteral("/updto"), root + QStringLiteral("/Nincs.exe")}, 1},
        {"/updatetervix replacing the program (old, new and restarted program)", target,
         {QStringLiteral("--start-update"), download, QStringLiteral("13"), QStringLiteral("101")}, 3},
        {"/updto replacing the program (and the restarted program)", newBuild, {QStringLiteral("/updto"), target}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(logDir).removeRecursively();
        Run(c.program, c.args);
        // Restarted programs end on their own.
        QElapsedTimer t;
        t.start();
        QMap<QString, bool> logs;
        for (;;) {
            logs = ClosingEntries(logDir);
            const bool allClosed = std::all_of(logs.cbegin(), logs.cend(), [](bool b) { return b; });
            if ((logs.size() >= c.processes && allClosed) || t.elapsed() > 60000)
                break;
            QThread::msleep(200);
        }
        EXPECT_EQ(logs.size(), c.processes) << qPrintable(QStringList(logs.keys()).join('\n'));
        for (auto it = logs.cbegin(); it != logs.cend(); ++it)
            EXPECT_TRUE(it.value()) << qPrintable(it.key()) << "\n" << ReadAll(it.key()).toStdString();
    }
    // The scheduled restart ran (its lines came before the closing entry:
    // a line after it would have started a file of its own).
    EXPECT_TRUE(WaitForMark(QStringLiteral("101 %1 scheduled").arg(download)));
}

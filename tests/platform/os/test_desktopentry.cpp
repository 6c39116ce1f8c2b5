/*
 * Checks how a program's desktop launcher is named, written and escaped, and that a foreign reader
 * can start the program from it. The fixture points HOME and XDG_CONFIG_HOME at a temporary
 * folder, so the code under test finds its Desktop there and not in the user's own home. Tests
 * make a small script as the program, create the launcher for it and compare the file's exact
 * text. The last test hands the launcher to gio and waits for the script to record how it was
 * started.
 */
#include "platform/os/desktopentry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace test_desktopentry {

namespace {

// A home folder of the test's own, with no user-dirs settings in it.
class DesktopEntryTest : public ::testing::Test {
protected:
    // The old values are saved before they are overwritten, since the environment belongs to the
    // whole process and later tests would inherit the temporary home.
    void SetUp() override
    {
        FOldHome = qgetenv("HOME");
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(FHome.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FHome.filePath(QStringLiteral(".config"))));
    }
    void TearDown() override
    {
        qputenv("HOME", FOldHome);
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed again instead of being restored as an empty string.
        if (FOldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FOldConfig);
    }

    QString MakeExe(const QString& relative, const QByteArray& content = "#!/bin/sh\n")
    {
        const QString path = FHome.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // The owner's execute bit is needed for the script to be started, as the gio test does.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        // The marker text keeps a file that can't be opened apart from an empty one in a
        // comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir FHome;
    QByteArray FOldHome, FOldConfig;
};

TEST_F(DesktopEntryTest, CreatesTheLauncherOnceAndNeverReplacesOne)
{
    const QString exe = MakeExe(QStringLiteral("Tervix PRO/Vendor/TervixVendor.exe"));
    const QString desktop = FHome.filePath(QStringLiteral("Desktop"));
    ASSERT_EQ(desktopentry::DesktopFolder(), desktop);
    // The Desktop folder does not exist yet, so the call below has to create it as well as the
    // file.
    ASSERT_FALSE(QFileInfo::exists(desktop));
    const QString shortcut = desktop + QStringLiteral("/TervixVendor.desktop");
    EXPECT_EQ(desktopentry::DesktopShortcutPath(exe), shortcut);

    // The comment holds a semicolon, a backslash and a line break. The backslash is doubled and
    // the break becomes the two characters \n, which keeps the value on one line; the semicolon
    // stays as it is.
    ASSERT_TRUE(desktopentry::CreateDesktopShortcut(exe, QString(), QStringLiteral("Nyomdai rendszer; a \\ jel\nsortörés")));

    const QString folder = QFileInfo(exe).absolutePath();
    EXPECT_EQ(QString::fromUtf8(Read(shortcut)),
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.0\n"
                             "Name=TervixVendor\n"
                             "Comment=Nyomdai rendszer; a \\\\ jel\\nsortörés\n"
                             "Exec=\"%1\"\n"
                             "Path=%2\n"
                             "Terminal=false\n")
                  .arg(exe, folder));
    EXPECT_TRUE(QFileInfo(shortcut).isExecutable());

    // A second run, and one after the user changed the launcher, keep it as it is.
    const QByteArray first = Read(shortcut);
    EXPECT_FALSE(desktopentry::CreateDesktopShortcut(exe));
    EXPECT_EQ(Read(shortcut), first);
    {
        // The block closes the file, so the user's text is on disk before the next call looks at
        // it.
        QFile f(shortcut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Desktop Entry]\nName=Mine\n");
    }
    EXPECT_FALSE(desktopentry::CreateDesktopShortcut(exe));
    EXPECT_EQ(Read(shortcut), QByteArray("[Desktop Entry]\nName=Mine\n"));
}

TEST_F(DesktopEntryTest, ExecArgumentsAreQuotedAndEscaped)
{
    // Two layers of escaping add up. For a dollar, quoting gives \$ and the file's string rule
    // doubles the backslash, so \\$ is written; a single backslash becomes two and then four. A
    // percent sign is doubled but brings no quotes, while a blank or a single quote brings quotes
    // alone.
    struct TCase {
        const char* what;
        QString argument;
        QString expected;   // as it stands in the file
    };
    const TCase cases[] = {
        {"plain", QStringLiteral("/opt/tervix/TervixVendor.exe"), QStringLiteral("/opt/tervix/TervixVendor.exe")},
        {"blank", QStringLiteral("/opt/Tervix PRO/a.exe"), QStringLiteral("\"/opt/Tervix PRO/a.exe\"")},
        {"dollar", QStringLiteral("/opt/a$b"), QStringLiteral("\"/opt/a\\\\$b\"")},
        {"backslash", QStringLiteral("/opt/a\\b"), QStringLiteral("\"/opt/a\\\\\\\\b\"")},
        {"double quote", QStringLiteral("/opt/a\"b"), QStringLiteral("\"/opt/a\\\\\"b\"")},
        {"backtick", QStringLiteral("/opt/a`b"), QStringLiteral("\"/opt/a\\\\`b\"")},
        {"single quote", QStringLiteral("/opt/it's"), QStringLiteral("\"/opt/it's\"")},
        {"percent", QStringLiteral("/opt/100%/a"), QStringLiteral("/opt/100%%/a")},
        {"accents", QStringLiteral("/opt/Nyomda Kft/Árvíztűrő.exe"),
         QStringLiteral("\"/opt/Nyomda Kft/Árvíztűrő.exe\"")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(desktopentry::ExecArgument(c.argument), c.expected);
    }
}

TEST_F(DesktopEntryTest, AnotherDesktopEntryReaderStartsTheProgramInItsFolder)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    // The program records its own path and its working folder. (GLib looks
    // the program up before it turns "%%" into "%", so no percent sign here.)
    const QString marker = FHome.filePath(QStringLiteral("started.txt"));
    // The script writes to a .tmp file and then renames it, so the marker appears with its full
    // content and the wait below can't read half of it. The call to arg fills each %1 with the
    // marker's path and leaves printf's %s alone.
    const QString exe = MakeExe(QStringLiteral("odd $name \"q\" `b` it's/back\\slash/Tervix Vendor.exe"),
                                QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$(pwd)\" > '%1.tmp'"
                                               " && mv '%1.tmp' '%1'\n")
                                    .arg(marker)
                                    .toUtf8());
    ASSERT_TRUE(desktopentry::CreateDesktopShortcut(exe));

    QProcess launcher;
    launcher.start(gio, {QStringLiteral("launch"), desktopentry::DesktopShortcutPath(exe)});
    ASSERT_TRUE(launcher.waitForFinished(30000));
    ASSERT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    // The launch command may return before the script has run, so the marker is polled for up to
    // 10 s. If it never comes, Read gives "<missing>" and the comparison fails.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(Read(marker)), exe + QLatin1Char('\n') + QFileInfo(exe).absolutePath()
                                                  + QLatin1Char('\n'));
}

}  // namespace

}  // namespace test_desktopentry

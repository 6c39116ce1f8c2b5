/*
 * Checks the operating system services: special folders, temporary names and folders, deferred
 * deletion, user, host and version texts, and running commands. Work on files is done largely in
 * temporary folders that remove themselves, and environment variables are changed only within a
 * scope. Deferred deletion acts when a process ends or at a later start, so that test starts this
 * same program again as a child and hands it the names through the environment. Failures show up
 * either as an exception with a fixed message or as an empty result, depending on the function.
 */
#include "base/kxmswintools.h"

#include "platform/core/exceptions.h"

#include "tests/support/childtest.h"
#include "tests/support/envscope.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace test_kxmswintools {

// The FileVersionText test reads this value back from the running program file, so the two texts
// have to change together.
TVX_EMBED_FILE_VERSION("4.0.0.123");

namespace {

using tvxtest::RaisedMessage;

// ASSERT_TRUE can only be used in a function returning void, and it leaves just this helper: the
// calling test goes on after a failure. The file is flushed and closed when f goes out of scope,
// so the content is readable once this returns.
void WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(content);
}


TEST(KxMsWinTools, SpecialFolders)
{
    QTemporaryDir tmp;
    {
        tvxtest::TEnvScope config("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
        tvxtest::TEnvScope dirs("XDG_CONFIG_DIRS", "/opt/tervix/xdg:/etc/xdg");
        // Kind 11 follows the user's configuration folder directly, kind 9 is its autostart
        // subfolder, and kind 12 takes the first entry of the colon-separated list.
        EXPECT_EQ(kxmswintools::GetSpecialFolder(11), tmp.path());
        EXPECT_EQ(kxmswintools::GetSpecialFolder(9), tmp.path() + QStringLiteral("/autostart"));
        EXPECT_EQ(kxmswintools::GetSpecialFolder(12), QStringLiteral("/opt/tervix/xdg"));
    }
    {
        // With nothing in the variable, the default of the XDG standard applies.
        tvxtest::TEnvScope dirs("XDG_CONFIG_DIRS", QByteArray());
        EXPECT_EQ(kxmswintools::GetSpecialFolder(12), QStringLiteral("/etc/xdg"));
    }
    for (int kind = 0; kind <= 12; ++kind) {
        SCOPED_TRACE(kind);
        const QString path = kxmswintools::GetSpecialFolder(kind);
        // Kinds 3, 6 and 7 are valid but have no folder here, so they return an empty path instead
        // of raising. Callers have to check for that before appending a file name.
        if (kind == 3 || kind == 6 || kind == 7)
            EXPECT_TRUE(path.isEmpty());
        else
            EXPECT_TRUE(path.startsWith(u'/')) << path.toStdString();
    }
    EXPECT_EQ(kxmswintools::GetSpecialFolder(0), kxmswintools::GetSpecialFolder(1));
    // The values on both sides of the range 0 to 12 raise, as does one far beyond it.
    for (int kind : {-1, 13, 35}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(RaisedMessage([&] { kxmswintools::GetSpecialFolder(kind); }),
                  QStringLiteral("Érvénytelen mappa típus!"));
    }
}

TEST(KxMsWinTools, TempNames)
{
    const QString temp = kxmswintools::GetTempDirectory();
    // The slash at the end is part of the result, so a file name can be appended as it is.
    EXPECT_EQ(temp, QDir::tempPath() + u'/');

    const QString name = kxmswintools::CreateTempFileName(QStringLiteral("abc"), QStringLiteral(".xls"));
    const QFileInfo info(name);
    EXPECT_EQ(info.path() + u'/', temp);
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("abc")));
    // This ending is 10 characters long, which is what chopped(10) below removes to get back to
    // the stem.
    EXPECT_TRUE(name.endsWith(QStringLiteral("_00001.xls"))) << name.toStdString();
    // Only the name is handed out; the file itself is left for the caller to create.
    EXPECT_FALSE(info.exists());
    // The reserved stem exists, so another call gets another name.
    EXPECT_TRUE(QFileInfo::exists(name.chopped(10) + QStringLiteral(".tmp")));
    EXPECT_NE(kxmswintools::CreateTempFileName(QStringLiteral("abc"), QStringLiteral(".xls")), name);

    QTemporaryDir tmp;
    // An empty extension becomes ".tmp", and the last argument asks for the file to be created,
    // empty.
    const QString made = kxmswintools::CreateTempFileName(QStringLiteral("TK"), QString(), tmp.path(), true);
    EXPECT_TRUE(made.startsWith(tmp.path() + QStringLiteral("/TK")));
    EXPECT_TRUE(made.endsWith(QStringLiteral("_00001.tmp")));
    EXPECT_TRUE(QFileInfo(made).isFile());
    EXPECT_EQ(QFileInfo(made).size(), 0);
    EXPECT_EQ(RaisedMessage([&] { kxmswintools::CreateTempFileName(QStringLiteral("x"), QString(),
                                                               tmp.path() + QStringLiteral("/missing")); }),
              QStringLiteral("Az ideiglenes fájl generálás nem járt sikerrel!"));

    const QString random = kxmswintools::GetRandomTempFileName(QStringLiteral("QREXPWMF"), QStringLiteral(".wmf"));
    // Eight upper-case hexadecimal digits follow the prefix. The pattern is anchored at both ends,
    // so extra characters would fail.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^QREXPWMF[0-9A-F]{8}\\.wmf$"))
                    .match(QFileInfo(random).fileName()).hasMatch()) << random.toStdString();
    EXPECT_EQ(QFileInfo(random).path() + u'/', temp);
    EXPECT_FALSE(QFileInfo::exists(random));
    const QString inFolder = kxmswintools::GetRandomTempFileName(QStringLiteral("p"), QString(), tmp.path());
    EXPECT_TRUE(inFolder.startsWith(tmp.path() + QStringLiteral("/p")));
    EXPECT_TRUE(inFolder.endsWith(QStringLiteral(".tmp")));
}

// Two calls with the same prefix and parent must give different folders, both existing on return.
TEST(KxMsWinTools, UniqueTempFolder)
{
    QTemporaryDir tmp;
    const QString a = kxmswintools::CreateUniqueTempFolder(QStringLiteral("upd"), tmp.path());
    const QString b = kxmswintools::CreateUniqueTempFolder(QStringLiteral("upd"), tmp.path());
    EXPECT_NE(a, b);
    for (const QString& folder : {a, b}) {
        EXPECT_TRUE(QFileInfo(folder).isDir());
        // The returned path ends in a slash. The parent path is escaped because it may hold
        // characters with a meaning in a pattern.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(tmp.path())
                                       + QStringLiteral("/upd_[0-9A-F]{8}_[0-9]+/$"))
                        .match(folder).hasMatch()) << folder.toStdString();
    }
    const QString inTemp = kxmswintools::CreateUniqueTempFolder(QStringLiteral("tvxtest"));
    EXPECT_TRUE(inTemp.startsWith(kxmswintools::GetTempDirectory()));
    // This folder lies in the shared temporary directory, outside tmp, so it has to be removed by
    // hand.
    QDir(inTemp).removeRecursively();

    const QString missing = tmp.path() + QStringLiteral("/missing");
    EXPECT_EQ(RaisedMessage([&] { kxmswintools::CreateUniqueTempFolder(QStringLiteral("x"), missing); }),
              QStringLiteral("A könyvtár létrehozása a mappában (\"%1\") nem sikerült!").arg(missing));
}

// Run by CleanupListRemovesNames in a child process: registers the names of
// TVX_CLEANUP_NAMES and then ends normally or, in "crash" mode, without any
// clean-up.
TEST(KxMsWinToolsChild, DISABLED_RegisterNames)
{
    // Names are separated by line breaks, matching the join in RunChild, so a name must not
    // contain one.
    const QStringList names = qEnvironmentVariable("TVX_CLEANUP_NAMES").split(u'\n', Qt::SkipEmptyParts);
    for (const QString& name : names)
        kxmswintools::DeleteTempFileAtReboot(name);
    // _Exit skips exit handlers and static destructors, yet still reports status 0, so the parent
    // can treat this ending as a successful run.
    if (qEnvironmentVariable("TVX_CLEANUP_MODE") == QStringLiteral("crash"))
        std::_Exit(0);
}

// Starts the registering test in a child process and tells whether it succeeded. Only the mode
// "crash" has a meaning there; with another text, such as "exit", the child ends normally.
bool RunChild(const QStringList& names, const QString& mode)
{
    return tvxtest::TChildTest(QStringLiteral("KxMsWinToolsChild.DISABLED_RegisterNames"))
        .Env(QStringLiteral("TVX_CLEANUP_NAMES"), names.join(u'\n'))
        .Env(QStringLiteral("TVX_CLEANUP_MODE"), mode)
        .Run(60000)
        .Ok();
}

TEST(KxMsWinTools, CleanupListRemovesNames)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/folder");
    const QString inner = folder + QStringLiteral("/inner.txt");
    const QString single = tmp.path() + QStringLiteral("/single.txt");
    const QString kept = tmp.path() + QStringLiteral("/kept");
    const QString keptContent = kept + QStringLiteral("/not-listed.txt");
    // Called before each round, since the round before has deleted the files and folders it needs.
    const auto makeAll = [&] {
        QDir().mkpath(folder);
        QDir().mkpath(kept);
        WriteFile(inner, "1");
        WriteFile(single, "2");
        WriteFile(keptContent, "3");
    };

    {
        // A journal folder of this test's own, so that no other program cleans up
        // the crashed child's names before this test does.
        tvxtest::TEnvScope cache("XDG_CACHE_HOME", QFile::encodeName(tmp.path() + QStringLiteral("/cache")));

        // Normal end: listed names go, last first, so the folder is empty by then.
        makeAll();
        // The folder is listed before its file. Working from the last name back, inner.txt is
        // deleted first and the folder can then go; in the listed order the folder would still
        // have content. kept is listed without its file, to show that deletion does not reach into
        // folders.
        ASSERT_TRUE(RunChild({folder, inner, single, kept}, QStringLiteral("exit")));
        EXPECT_FALSE(QFileInfo::exists(inner));
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_FALSE(QFileInfo::exists(single));
        // A folder with content that was not listed stays, with its content.
        EXPECT_TRUE(QFileInfo::exists(keptContent));

        // A crash leaves the names; the next start removes them.
        makeAll();
        ASSERT_TRUE(RunChild({folder, inner, single}, QStringLiteral("crash")));
        EXPECT_TRUE(QFileInfo::exists(inner));
        EXPECT_TRUE(QFileInfo::exists(single));
        // The child has ended, so its names now count as left over and this process may delete
        // them.
        kxmswintools::CleanupLeftoverTempFiles();
        EXPECT_FALSE(QFileInfo::exists(inner));
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_FALSE(QFileInfo::exists(single));
        // The journal must be gone as well, or later starts would go through the same names again.
        // Hidden files are included so that none is overlooked.
        EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/cache/tervix/tempcleanup"))
                        .entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The names of a running program are left alone.
    const QString mine = tmp.path() + QStringLiteral("/mine.txt");
    WriteFile(mine, "4");
    // Registered by this process itself, which is still running when the clean-up is called, so
    // the file has to survive.
    kxmswintools::DeleteTempFileAtReboot(mine);
    kxmswintools::CleanupLeftoverTempFiles();
    EXPECT_TRUE(QFileInfo::exists(mine));
}

TEST(KxMsWinTools, UserAndComputerNames)
{
    // The effective user counts, not the one who logged in, which matters when the two differ.
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(kxmswintools::GetWindowsUserName(), QString::fromLocal8Bit(pw->pw_name));
    // gethostname may leave a cut-off name without a terminator. The zeroed buffer and the size
    // reduced by one keep a zero byte at the end.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    const QString computer = kxmswintools::GetWindowsComputerName();
    EXPECT_FALSE(computer.isEmpty());
    // Only the part before the first dot is expected: a host called "pc1.example" gives "pc1".
    EXPECT_FALSE(computer.contains(u'.'));
    EXPECT_TRUE(QString::fromLocal8Bit(host).startsWith(computer));
}

TEST(KxMsWinTools, FileVersionText)
{
    // This test program carries its version as every program of ours does.
    EXPECT_EQ(kxmswintools::GetFileVersionText(QCoreApplication::applicationFilePath()),
              QStringLiteral("4.0.0.123"));

    // Markers are built at run time so that they do not end up in this program.
    const QByteArray marker = QByteArray("TVX") + "VERSION:";
    struct Case {
        const char* name;
        QByteArray content;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", QByteArray("\x7F" "ELF junk") + marker + QByteArray("1.2.3.4", 8) + "tail", "1.2.3.4"},
        {"leading zeros", marker + QByteArray("04.00.000.0123", 15), "4.0.0.123"},
        {"bad ones skipped", marker + "1.2" + QByteArray(1, '\0') + marker + "1.2.3.70000" + QByteArray(1, '\0')
                                 + marker + "1.2.3.4x" + QByteArray(1, '\0') + marker
                                 + QByteArray("9.8.7.6", 8), "9.8.7.6"},
        {"no terminator", marker + "1.2.3.4", ""},
        {"no marker", QByteArray(100000, 'v'), ""},
        {"empty", QByteArray(), ""},
    };
    QTemporaryDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = tmp.path() + u'/' + QString::fromLatin1(c.name);
        WriteFile(file, c.content);
        EXPECT_EQ(kxmswintools::GetFileVersionText(file), QString::fromLatin1(c.expected));
    }
    // A file that cannot be opened gives an empty text, the same as one without a version.
    EXPECT_EQ(kxmswintools::GetFileVersionText(tmp.path() + QStringLiteral("/missing")), QString());
}

TEST(KxMsWinTools, WindowsVersionTextAndWow64)
{
    const QString text = kxmswintools::GetWindowsVersionText();
    utsname un;
    ASSERT_EQ(uname(&un), 0);
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(un.release))) << text.toStdString();
    QFile osRelease(QStringLiteral("/etc/os-release"));
    // The name of the system is compared only where this file exists and has such a line. The
    // pattern stops at a quote or line end, so it takes quoted and unquoted values.
    if (osRelease.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^PRETTY_NAME=\"?([^\"\\n]*)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(osRelease.readAll()));
        if (m.hasMatch()) {
            EXPECT_TRUE(text.startsWith(m.captured(1))) << text.toStdString();
        }
    }
    EXPECT_FALSE(kxmswintools::IsWow64());
}

TEST(KxMsWinTools, RunCmdCaptureWithoutShell)
{
    QTemporaryDir tmp;
    // Shell syntax in arguments reaches the program as plain text.
    const QStringList args = {QStringLiteral("[%s]"), QStringLiteral("a b"), QStringLiteral("it's \"quoted\""),
                              QStringLiteral("x; echo INJECTED"), QStringLiteral("$(id) `id` $HOME"),
                              QStringLiteral("*"), QStringLiteral("| cat > out.txt"),
                              QStringLiteral("árvíztűrő")};
    // printf repeats its format for each remaining argument, so the brackets show where one
    // argument ends and the next begins. Seven arguments have to give seven pairs.
    EXPECT_EQ(kxmswintools::RunCmdCapture(QStringLiteral("printf"), args, tmp.path()),
              QStringLiteral("[a b][it's \"quoted\"][x; echo INJECTED][$(id) `id` $HOME][*][| cat > out.txt]"
                             "[árvíztűrő]"));
    // The file would exist if the redirection had been carried out.
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/out.txt")));

    // One command text is split into arguments, again without a shell.
    EXPECT_EQ(kxmswintools::RunCmdCapture(
                  QStringLiteral("printf [%s] \"a b\" x;echo \"\"\"q\"\"\" > out.txt *"), tmp.path()),
              QStringLiteral("[a b][x;echo][\"q\"][>][out.txt][*]"));
    // In the split text, a tripled quote stands for one literal quote, and ">", "out.txt" and "*"
    // arrive as ordinary arguments.
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/out.txt")));

    // Standard output and error both arrive; the work folder is used.
    const QString both = kxmswintools::RunCmdCapture(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; pwd")}, tmp.path());
    // The parts are looked for one by one, so the order in which the two streams arrive does not
    // matter.
    EXPECT_TRUE(both.contains(QStringLiteral("out\n")));
    EXPECT_TRUE(both.contains(QStringLiteral("err\n")));
    // pwd may print the path with symbolic links resolved, hence the canonical form.
    EXPECT_TRUE(both.contains(QDir(tmp.path()).canonicalPath() + u'\n'));

    // More output than a pipe holds.
    const QString many = kxmswintools::RunCmdCapture(QStringLiteral("seq 1 100000"), QString());
    // Nearly 600 kB come out here. A program blocks once its pipe is full, so the output has to be
    // read while it runs and not only after it has ended.
    EXPECT_EQ(many.count(u'\n'), 100000);
    EXPECT_TRUE(many.endsWith(QStringLiteral("\n100000\n")));

    // Programs that cannot start give nothing.
    EXPECT_EQ(kxmswintools::RunCmdCapture(QStringLiteral("tervix-no-such-program --x"), QString()), QString());
    // The program exists but its work folder does not, which gives the same empty result as a
    // missing program.
    EXPECT_EQ(kxmswintools::RunCmdCapture(QStringLiteral("echo hi"), tmp.path() + QStringLiteral("/missing")),
              QString());
    // A command of blanks holds no program name and must end the same way.
    EXPECT_EQ(kxmswintools::RunCmdCapture(QStringLiteral("   "), QString()), QString());
}

}  // namespace

}  // namespace test_kxmswintools

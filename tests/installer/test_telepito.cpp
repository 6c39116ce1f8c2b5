// The install run's own steps: the running-instance count, the folder wipe
// and the desktop launcher.
#include "installer/tervixtelepito.h"

#include "platform/os/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace test_telepito {

using namespace TervixTelepito;

namespace {

void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A running program under the given path (a copy of sleep).
struct TRunning {
    QProcess P;
    explicit TRunning(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QStringLiteral("/bin/sleep"), path);
        P.start(path, {QStringLiteral("60")});
        P.waitForStarted();
    }
    ~TRunning()
    {
        P.kill();
        P.waitForFinished();
    }
};

}  // namespace

TEST(TelepitoFolyamat, RunningInstancesAreCountedByFileNameInAnyCase)
{
    QTemporaryDir dir;
    EXPECT_EQ(TelepitoFutoPeldanyok(QStringLiteral("TvxInstFutoProba.exe")), 0);
    TRunning a(dir.filePath(QStringLiteral("egyik/TvxInstFutoProba.exe")));
    TRunning b(dir.filePath(QStringLiteral("masik/tvxinstfutoproba.EXE")));
    EXPECT_EQ(TelepitoFutoPeldanyok(QStringLiteral("TVXINSTFUTOPROBA.exe")), 2);
    EXPECT_EQ(TelepitoFutoPeldanyok(QStringLiteral("TvxInstFuto.exe")), 0);
}

TEST(TelepitoFolyamat, TheModuleFolderIsWipedWithoutFollowingLinks)
{
    QTemporaryDir dir;
    const QString mappa = dir.filePath(QStringLiteral("TervixPRO/Vendor"));
    const QString kint = dir.filePath(QStringLiteral("kint"));
    WriteFile(kint + QStringLiteral("/fontos.txt"), "marad");
    WriteFile(mappa + QStringLiteral("/regi.exe"), "régi");
    WriteFile(mappa + QStringLiteral("/adat/melyen/fajl.dat"), "x");
    ASSERT_TRUE(QFile::link(kint, mappa + QStringLiteral("/link_kifele")));
    ASSERT_TRUE(QFile::link(kint + QStringLiteral("/fontos.txt"), mappa + QStringLiteral("/adat/fajllink")));

    ASSERT_TRUE(TelepitoCelMappaTisztitas(mappa));
    QDir d(mappa);
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"bak", "ssl", "upd"}));
    for (const char* sub : {"bak", "ssl", "upd"})
        EXPECT_TRUE(QDir(mappa + QLatin1Char('/') + QLatin1String(sub)).isEmpty()) << sub;
    QFile kept(kint + QStringLiteral("/fontos.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("marad"));

    // A folder that does not exist yet is made with its parents.
    const QString uj = dir.filePath(QStringLiteral("uj/a/b"));
    EXPECT_TRUE(TelepitoCelMappaTisztitas(uj));
    EXPECT_TRUE(QFileInfo(uj + QStringLiteral("/upd")).isDir());
    // A place where no folder can be made.
    EXPECT_FALSE(TelepitoCelMappaTisztitas(QStringLiteral("/proc/nincs/ilyen")));
}

TEST(TelepitoFolyamat, AnExistingShortcutIsLeftAlone)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString program = home.filePath(QStringLiteral("TervixPRO/Vendor/TervixVendor.exe"));
    WriteFile(program, "program");

    EXPECT_TRUE(CreateDesktopShortcut(program));
    const QString link = desktopentry::DesktopShortcutPath(program);
    EXPECT_EQ(link, home.filePath(QStringLiteral("Desktop/TervixVendor.desktop")));
    QFile f(link);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    EXPECT_TRUE(first.contains("TervixVendor.exe"));
    EXPECT_TRUE(first.contains(QStringLiteral("\nComment=TervixVendor – a Tervix nyomdaipari vállalatirányítási "
                                              "rendszer programja\n").toUtf8()))
        << first.toStdString();
    EXPECT_FALSE(CreateDesktopShortcut(program));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace test_telepito

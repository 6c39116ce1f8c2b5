#include "framework/tervixlocalappstore.h"

#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString Tervix4Folder = QStringLiteral("Tervix4");

[[noreturn]] void RaiseOSError(int code)
{
    throw Exception(QStringLiteral("Hibakód: %1. Hibaüzenet: %2")
                        .arg(code)
                        .arg(QString::fromLocal8Bit(std::strerror(code))));
}

// The special folder of a place: XDG config home for the user, the first of
// XDG_CONFIG_DIRS for all users.
QString SpecialFolderOf(TTervixIniFilePlace place)
{
    if (place == tsifp_LocalApplication)
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QStringList dirs =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    return dirs.isEmpty() ? QStringLiteral("/etc/xdg") : dirs.first();
}

}  // namespace

TTervixLocalAppStore::TTervixLocalAppStore()
{
    OpenIni();
}

TTervixLocalAppStore::~TTervixLocalAppStore() = default;

void TTervixLocalAppStore::SetIniFilePlace(TTervixIniFilePlace value)
{
    FIniFilePlace = value;
    OpenIni();
}

void TTervixLocalAppStore::OpenIni()
{
    FLocalIni.reset();   // writes back the previous file
    FLocalAppPath.clear();
    FTervix4Path.clear();
    try {
        TervixLocalAppStore::GetLocalAppPaths(FIniFilePlace, FLocalAppPath, FTervix4Path);
    } catch (const Exception&) {
        // No usable folder: the store still answers with the callers' defaults.
        if (FLocalAppPath.isEmpty())
            FLocalAppPath = ExcludeTrailingPathDelimiter(SpecialFolderOf(FIniFilePlace));
        FTervix4Path = FLocalAppPath + u'/' + Tervix4Folder;
    }
    FIniFileName = FTervix4Path + QStringLiteral("/locals.ini");
    if (!QFile::exists(FIniFileName)) {
        QFile f(FIniFileName);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            f.write("[tervix]\r\n");
    }
    FLocalIni = std::make_unique<TIniFile>(FIniFileName);
}

namespace TervixLocalAppStore {

TTervixLocalAppStore* GlobalLocalAppStore()
{
    static std::unique_ptr<TTervixLocalAppStore> store;
    if (!store)
        store = std::make_unique<TTervixLocalAppStore>();
    return store.get();
}

void GetLocalAppPaths(TTervixIniFilePlace place, QString& specialFolder, QString& appFolder)
{
    specialFolder = ExcludeTrailingPathDelimiter(SpecialFolderOf(place));
    appFolder.clear();
    if (specialFolder.isEmpty())
        RaiseOSError(ENOENT);
    // The per-user folder may not exist yet on a fresh account (XDG creates
    // it on demand); the all-users one is the system's.
    if (place == tsifp_LocalApplication && !QFileInfo::exists(specialFolder))
        QDir().mkpath(specialFolder);
    const QString folder = specialFolder + u'/' + Tervix4Folder;
    if (!QFileInfo(folder).isDir()) {
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
            RaiseOSError(errno);
        if (!QFileInfo(folder).isDir())
            RaiseOSError(ENOTDIR);
    }
    appFolder = folder;
}

}  // namespace TervixLocalAppStore

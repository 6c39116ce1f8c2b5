#include "base/kxmswintools.h"
#include "base/kxrovid.h"

#include "platform/core/exceptions.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace kxmswintools {

namespace {

bool NameExists(const QString& name)
{
    struct stat st;
    const QByteArray n = QFile::encodeName(name);
    return ::lstat(n.constData(), &st) == 0;
}

QString Hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

// Creates an empty private file; false with errno set when it exists or fails.
bool CreateNewFile(const QString& name)
{
    const QByteArray n = QFile::encodeName(name);
    const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Removes the listed names, last first; folders only when empty.
void RemoveNames(const std::vector<QByteArray>& names)
{
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        struct stat st;
        if (::lstat(it->constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            ::rmdir(it->constData());
        else
            ::unlink(it->constData());
    }
}

std::vector<QByteArray> SplitJournal(const QByteArray& data)
{
    std::vector<QByteArray> names;
    for (const QByteArray& part : data.split('\0'))
        if (!part.isEmpty())
            names.push_back(part);
    return names;
}

QString JournalFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/tervix/tempcleanup");
}

// The program-wide clean-up list. Each process keeps its names in a journal
// "<pid>_<random>.lst" (NUL-separated) that it holds locked while it runs;
// an unlocked journal belongs to a process that ended without cleaning up.
class TCleanupList {
public:
    static TCleanupList& Instance()
    {
        static TCleanupList list;
        return list;
    }

    void Add(const QString& fileName)
    {
        if (fileName.isEmpty())
            return;
        const QByteArray name = QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
        for (const QByteArray& n : FNames)
            if (n == name)
                return;
        FNames.push_back(name);
        if (FJournalFd >= 0) {
            QByteArray record = name;
            record.append('\0');
            const ssize_t written = ::write(FJournalFd, record.constData(), size_t(record.size()));
            Q_UNUSED(written);   // the in-process list still works without a journal
        }
    }

    ~TCleanupList()
    {
        // Plain system calls only: this runs after main has returned. A forked
        // child that exits must not remove its parent's names.
        if (::getpid() != FOwnerPid)
            return;
        RemoveNames(FNames);
        if (FJournalFd >= 0) {
            ::unlink(FJournalName.constData());
            ::close(FJournalFd);
        }
    }

private:
    TCleanupList()
    {
        CleanupLeftoverTempFiles();
        OpenJournal();
    }

    void OpenJournal()
    {
        const QString folder = JournalFolder();
        if (!QDir().mkpath(folder))
            return;
        const QString stem = folder + u'/' + QString::number(::getpid()) + u'_'
                             + Hex(QRandomGenerator::global()->generate(), 8);
        const QByteArray tmpName = QFile::encodeName(stem + QStringLiteral(".new"));
        const int fd = ::open(tmpName.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        // Locked before it gets the name that cleaners look at.
        const QByteArray finalName = QFile::encodeName(stem + QStringLiteral(".lst"));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(tmpName.constData(), finalName.constData()) != 0) {
            ::unlink(tmpName.constData());
            ::close(fd);
            return;
        }
        FJournalFd = fd;
        FJournalName = finalName;
    }

    std::vector<QByteArray> FNames;
    pid_t FOwnerPid = ::getpid();
    int FJournalFd = -1;
    QByteArray FJournalName;
};

QString XdgUserDir(const char* key, const QString& fallback)
{
    const QString home = QDir::homePath();
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray prefix = QByteArray("XDG_") + key + "_DIR=";
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (!line.startsWith(prefix))
                continue;
            QString value = QString::fromUtf8(line.mid(prefix.size()));
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            value.replace(QStringLiteral("$HOME"), home);
            if (!value.isEmpty())
                return value;
        }
    }
    return home + u'/' + fallback;
}

QString ConfigHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString FirstConfigDir()
{
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
        return dir;
    return QStringLiteral("/etc/xdg");
}

QString OsReleasePrettyName()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QStringLiteral("PRETTY_NAME=")))
                continue;
            QString value = line.mid(12);
            if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            QString unescaped;
            for (qsizetype i = 0; i < value.size(); ++i) {
                if (value[i] == u'\\' && i + 1 < value.size())
                    ++i;
                unescaped.append(value[i]);
            }
            return unescaped;
        }
        return QString();
    }
    return QString();
}

// "a.b.c.d\0" at data, each number 0..65535; the normalised text or empty.
QString ParseVersion(QByteArrayView data)
{
    QStringList parts;
    qsizetype i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= data.size() || data[i] != '.')
                return QString();
            ++i;
        }
        qsizetype start = i;
        quint32 value = 0;
        while (i < data.size() && data[i] >= '0' && data[i] <= '9' && i - start < 5) {
            value = value * 10 + quint32(data[i] - '0');
            ++i;
        }
        if (i == start || value > 65535)
            return QString();
        parts.append(QString::number(value));
    }
    if (i >= data.size() || data[i] != '\0')
        return QString();
    return parts.join(u'.');
}

}  // namespace

QString GetSpecialFolder(int Kind)
{
    switch (Kind) {
    case 0:    // desktop
    case 1:    // desktop directory
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case 2:    // fonts
        return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    case 3:    // network neighbourhood: none
        return QString();
    case 4:    // personal documents
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 5:    // programs menu
    case 8:    // start menu
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case 6:    // recent documents: none (a file, not a folder, on XDG desktops)
    case 7:    // send-to: none
        return QString();
    case 9:    // startup
        return ConfigHome() + QStringLiteral("/autostart");
    case 10:   // templates
        return XdgUserDir("TEMPLATES", QStringLiteral("Templates"));
    case 11:   // local application data
        return ConfigHome();
    case 12:   // common application data
        return FirstConfigDir();
    default:
        throw Exception(QStringLiteral("Érvénytelen mappa típus!"));
    }
}

QString GetTempDirectory()
{
    const QString temp = QDir::tempPath();
    return temp.isEmpty() ? QString() : KxRovid::WithTrailingDelimiter(temp);
}

QString CreateTempFileName(const QString& Prefix, const QString& Ext, const QString& Folder,
                           bool CreateEmpty)
{
    const QString folder = Folder.isEmpty() ? GetTempDirectory() : KxRovid::WithTrailingDelimiter(Folder);
    const QString ext = Ext.isEmpty() ? QStringLiteral(".tmp") : Ext;
    const auto failed = [] {
        return Exception(QStringLiteral("Az ideiglenes fájl generálás nem járt sikerrel!"));
    };

    // The unique stem, reserved by a file of its own as the system's temp
    // naming does; it is cleaned up with the result.
    QString stem;
    quint32 unique = QRandomGenerator::global()->bounded(0x10000u);
    for (int tries = 0; tries < 0x10000 && stem.isEmpty(); ++tries, unique = (unique + 1) & 0xFFFF) {
        const QString candidate = folder + Prefix + Hex(unique, 4);
        if (CreateNewFile(candidate + QStringLiteral(".tmp")))
            stem = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (stem.isEmpty())
        throw failed();
    DeleteTempFileAtReboot(stem + QStringLiteral(".tmp"));

    for (int n = 1; n <= 99999; ++n) {
        const QString name = stem + QStringLiteral("_%1").arg(n, 5, 10, QChar(u'0')) + ext;
        if (NameExists(name))
            continue;
        if (CreateEmpty && !CreateNewFile(name)) {
            if (errno == EEXIST)
                continue;
            throw failed();
        }
        DeleteTempFileAtReboot(name);
        return name;
    }
    throw failed();
}

QString GetRandomTempFileName(const QString& Prefix, const QString& Ext, const QString& Folder)
{
    const QString ext = Ext.isEmpty() ? QStringLiteral(".tmp") : Ext;
    const QString folder = Folder.isEmpty() ? GetTempDirectory() : KxRovid::WithTrailingDelimiter(Folder);
    QString name;
    for (int i = 0; i < 99999; ++i) {
        const QString candidate =
            folder + Prefix + Hex(QRandomGenerator::global()->bounded(quint32(INT_MAX)), 8) + ext;
        if (!NameExists(candidate)) {
            name = candidate;
            break;
        }
    }
    for (quint32 counter = 1; name.isEmpty(); ++counter) {
        const QString candidate = folder + Hex(counter, 8) + ext;
        if (!NameExists(candidate))
            name = candidate;
    }
    DeleteTempFileAtReboot(name);
    return name;
}

QString CreateUniqueTempFolder(const QString& Prefix, const QString& BaseFolder)
{
    const QString baseFolder = BaseFolder.isEmpty() ? GetTempDirectory() : BaseFolder;
    const QString base = KxRovid::WithTrailingDelimiter(baseFolder);
    for (int attempt = 1; attempt <= 50; ++attempt) {
        const QString folder = base + Prefix + u'_' + Hex(KxRovid::TickCount(), 8) + u'_'
                               + QString::number(attempt) + u'/';
        const QByteArray name = QFile::encodeName(folder);
        if (!NameExists(folder) && ::mkdir(name.constData(), 0700) == 0) {
            DeleteTempFileAtReboot(folder);
            return folder;
        }
        QThread::msleep(50);
    }
    throw Exception(QStringLiteral("A könyvtár létrehozása a mappában (\"%1\") nem sikerült!").arg(baseFolder));
}

void DeleteFileAtReboot(const QString& FileName)
{
    TCleanupList::Instance().Add(FileName);
}

void DeleteTempFileAtReboot(const QString& FileName)
{
    TCleanupList::Instance().Add(FileName);
}

void CleanupLeftoverTempFiles()
{
    const QDir dir(JournalFolder());
    const QStringList journals =
        dir.entryList({QStringLiteral("*.lst")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& journal : journals) {
        const QByteArray name = QFile::encodeName(dir.filePath(journal));
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Still locked: its process is running.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QByteArray data;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        RemoveNames(SplitJournal(data));
        ::unlink(name.constData());
        ::close(fd);
    }
}

QString GetWindowsUserName()
{
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString GetWindowsComputerName()
{
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return QString();
    const QString host = QString::fromLocal8Bit(buffer);
    return host.left(host.indexOf(u'.'));   // left(-1) is the whole text
}

QString GetFileVersionText(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return QString();
    const qint64 size = file.size();
    uchar* data = file.map(0, size);
    if (!data)
        return QString();
    const QByteArrayView view(reinterpret_cast<const char*>(data), size);
    const QByteArrayView marker("TVXVERSION:");
    QString result;
    for (qsizetype pos = view.indexOf(marker); pos >= 0; pos = view.indexOf(marker, pos + 1)) {
        result = ParseVersion(view.sliced(pos + marker.size()));
        if (!result.isEmpty())
            break;
    }
    file.unmap(data);
    return result;
}

QString GetWindowsVersionText()
{
    QString text = OsReleasePrettyName();
    if (text.isEmpty())
        text = QSysInfo::prettyProductName();
    utsname un;
    if (::uname(&un) == 0)
        text += QStringLiteral(" [%1 %2]").arg(QString::fromLocal8Bit(un.sysname),
                                               QString::fromLocal8Bit(un.release));
    return text.trimmed();
}

bool IsWow64()
{
    return false;
}

QString RunCmdCapture(const QString& Program, const QStringList& Arguments, const QString& WorkFolder)
{
    if (Program.isEmpty())
        return QString();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (!WorkFolder.isEmpty())
        process.setWorkingDirectory(WorkFolder);
    process.start(Program, Arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return QString();
    process.waitForFinished(-1);
    return QString::fromLocal8Bit(process.readAll());
}

QString RunCmdCapture(const QString& Command, const QString& WorkFolder)
{
    QStringList arguments = QProcess::splitCommand(Command);
    if (arguments.isEmpty())
        return QString();
    const QString program = arguments.takeFirst();
    return RunCmdCapture(program, arguments, WorkFolder);
}

}  // namespace kxmswintools

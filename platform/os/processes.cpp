#include "platform/os/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace processes {

namespace {

const QLatin1String kDeletedSuffix(" (deleted)");

QString ExeOf(const QString& procDir)
{
    QString exe = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    if (!exe.isEmpty()) {
        // A program whose file was replaced while it runs.
        if (exe.endsWith(kDeletedSuffix))
            exe.chop(kDeletedSuffix.size());
        return exe;
    }
    // Processes of other users hide their exe link; their command line is readable.
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = cmdline.read(8192);
    return QFile::decodeName(data.left(data.indexOf('\0')));
}

void MakeExecutable(const QString& program)
{
    QFileInfo info(program);
    if (!info.isFile() || info.isExecutable())
        return;
    QFile::Permissions perms = QFile::permissions(program);
    perms |= QFile::ExeOwner | QFile::ExeUser;
    if (perms & QFile::ReadGroup)
        perms |= QFile::ExeGroup;
    if (perms & QFile::ReadOther)
        perms |= QFile::ExeOther;
    QFile::setPermissions(program, perms);   // a failure shows in the start
}

}  // namespace

QList<TProcessInfo> ProcessList()
{
    QList<TProcessInfo> list;
    const qint64 self = ::getpid();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = name.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        const QString exe = ExeOf(proc.filePath(name));
        if (exe.isEmpty())
            continue;   // kernel threads and processes that ended meanwhile
        TProcessInfo info;
        info.Pid = pid;
        info.ExePath = exe;
        info.ExeName = exe.mid(exe.lastIndexOf(QLatin1Char('/')) + 1);
        list.append(info);
    }
    return list;
}

int CountProcesses(const QString& ExeName)
{
    int count = 0;
    for (const TProcessInfo& p : ProcessList()) {
        if (p.ExeName.compare(ExeName, Qt::CaseInsensitive) == 0
            || p.ExePath.compare(ExeName, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

bool StartDetached(const QString& Program, const QStringList& Arguments, const QString& WorkFolder,
                   qint64* Pid)
{
    if (Program.isEmpty())
        return false;
    QString program = Program;
    if (program.contains(QLatin1Char('/'))) {
        // The child changes into WorkFolder before it runs the program.
        program = QFileInfo(program).absoluteFilePath();
        MakeExecutable(program);
    }
    qint64 pid = 0;
    const bool started = QProcess::startDetached(program, Arguments, WorkFolder, &pid);
    if (Pid)
        *Pid = started ? pid : 0;
    return started;
}

bool ShellOpen(const QString& Target)
{
    if (Target.isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {Target});
}

}  // namespace processes

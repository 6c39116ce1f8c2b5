#pragma once
// Running processes, detached starts and the desktop's "open" of a file or URL.

#include <QList>
#include <QString>
#include <QStringList>

namespace processes {

struct TProcessInfo {
    qint64 Pid = 0;
    QString ExePath;   // from /proc/PID/exe, else the first word of the command line
    QString ExeName;   // file-name part of ExePath
};

// Every process of the machine that can be seen, the calling process left out.
QList<TProcessInfo> ProcessList();

// Processes whose executable file name equals ExeName ignoring case, or,
// failing that, whose whole executable path equals it ignoring case.
int CountProcesses(const QString& ExeName);

// Starts Program with Arguments (no shell: each argument reaches the program
// as it is) in WorkFolder (empty: the current folder), detached from this
// process. A program file without the executable bit gets it first.
// Pid receives the new process id when given.
bool StartDetached(const QString& Program, const QStringList& Arguments = {},
                   const QString& WorkFolder = {}, qint64* Pid = nullptr);

// Opens a file, folder or URL with the desktop's default application
// (xdg-open). False when the opener cannot be started.
bool ShellOpen(const QString& Target);

}  // namespace processes

#include "base/kxmsapptools.h"

#include "platform/core/strutils.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QMainWindow>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace kxmsapptools {

namespace {

// The program's command line, program name first.
QStringList CommandLine()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    QStringList result;
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        for (const QByteArray& part : data.split('\0'))
            result << QString::fromLocal8Bit(part);
        if (!data.isEmpty() && data.endsWith('\0'))
            result.removeLast();
    }
    return result;
}

// The main form: the first visible main window, else the active or the
// first visible top-level window.
QWidget* MainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : windows)
        if (w->isVisible())
            return w;
    return nullptr;
}

struct TExitProcs {
    QList<void (*)()> Procs;
    bool Ran = false;
    bool AtExit = false;
    bool PostRoutine = false;
};

// Never destroyed: the procedures may run while statics are torn down.
TExitProcs& ExitProcs()
{
    static auto* procs = new TExitProcs;
    return *procs;
}

}  // namespace

void AddExitProc(void (*Proc)())
{
    TExitProcs& e = ExitProcs();
    if (!Proc || e.Procs.contains(Proc))
        return;
    e.Procs.append(Proc);
    if (!e.AtExit) {
        e.AtExit = true;
        std::atexit(&RunExitProcs);
    }
    // A return from main destroys the application object before the exit
    // handlers run: the procedures run while it is still there.
    if (!e.PostRoutine && QCoreApplication::instance()) {
        e.PostRoutine = true;
        qAddPostRoutine(&RunExitProcs);
    }
}

void RunExitProcs()
{
    TExitProcs& e = ExitProcs();
    if (e.Ran)
        return;
    e.Ran = true;
    for (qsizetype i = e.Procs.size() - 1; i >= 0; --i) {
        try {
            e.Procs.at(i)();
        } catch (...) {
            // An exit procedure that raises does not stop the others.
        }
    }
}

void Halt(int ExitCode)
{
    RunExitProcs();
    std::exit(ExitCode);
}

void HaltAppCorrectly(int ExitCode)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::quit();
    }
    Halt(ExitCode);
}

bool HasCmdLineParam(const QString& switchText)
{
    const QStringList params = CommandLine();
    for (int i = 1; i < params.size(); ++i)
        if (SameText(params.at(i), switchText))
            return true;
    return false;
}

bool GetCmdLineParamValue(const QString& name, QString& value, const QString& separator)
{
    value.clear();
    if (separator.isEmpty())
        return false;
    const QStringList params = CommandLine();
    for (int i = 1; i < params.size(); ++i) {
        const QString& param = params.at(i);
        const qsizetype pos = param.indexOf(separator);
        if (pos < 0)
            continue;
        if (SameText(Trim(param.left(pos)), name)) {
            value = Trim(param.mid(pos + separator.size()));
            return true;
        }
    }
    return false;
}

int RestartProgram(bool closeMainForm, bool quit)
{
    const QStringList params = CommandLine();
    QString program = QCoreApplication::instance()
        ? QCoreApplication::applicationFilePath()
        : QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty() && !params.isEmpty())
        program = params.first();
    qint64 pid = 0;
    const bool started = QProcess::startDetached(program, params.mid(1), QString(), &pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (quit && QCoreApplication::instance()) {
        const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance());
        QWidget* mainWindow = closeMainForm && widgets ? MainWindow() : nullptr;
        if (mainWindow)
            mainWindow->close();
        else
            QCoreApplication::quit();
    }
    return started ? int(pid) : 0;
}

}  // namespace kxmsapptools

/*
 * Starts the helper executable and turns its output and exit code into a result a test can check.
 * RunHelper does this in one blocking call. A test that must act while the helper runs calls
 * StartHelper and later hands the process to FinishHelper.
 */
#pragma once
// Runs the helper process of the system-routine tests.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace systoolstest {

struct THelperResult {
    // Stays -1 after a timeout or a crash, so it cannot be taken for a normal exit with 0.
    int ExitCode = -1;
    bool Finished = false;
    QStringList Lines;   // standard output, one entry per line
};

inline QProcess* StartHelper(const QStringList& args, QObject* parent = nullptr)
{
    auto* process = new QProcess(parent);
    process->setProgram(QStringLiteral(SYSTOOLS_HELPER));
    process->setArguments(args);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    return process;
}

// Waits at most 120 seconds and then deletes the process, so the caller's pointer is dead
// afterwards.
inline THelperResult FinishHelper(QProcess* process)
{
    THelperResult result;
    result.Finished = process->waitForFinished(120000);
    if (result.Finished && process->exitStatus() == QProcess::NormalExit)
        result.ExitCode = process->exitCode();
    const QString out = QString::fromUtf8(process->readAllStandardOutput());
    result.Lines = out.split(u'\n');
    // The closing line feed leaves an empty last piece: "a\nb\n" splits into a, b and an empty
    // string.
    if (!result.Lines.isEmpty() && result.Lines.last().isEmpty())
        result.Lines.removeLast();
    delete process;
    return result;
}

inline THelperResult RunHelper(const QStringList& args)
{
    return FinishHelper(StartHelper(args));
}

}  // namespace systoolstest

#pragma once
// A recording "xdg-email" (or another program, "xdg-open") put first on PATH
// for the life of the object: a real shell script that writes its argument
// list to a file and exits with the status it is given.

#include "tests/support/envscope.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace tvxtest {

class TRecordingProgram {
public:
    explicit TRecordingProgram(const QString& program, int exitCode = 0)
    {
        const QString script = FDir.filePath(program);
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                    "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\nexit "
                    + QByteArray::number(exitCode) + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        FPath = std::make_unique<TEnvScope>("PATH", FDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }
    // The arguments of the last run; empty when it did not run.
    QStringList Arguments() const
    {
        QFile f(FDir.filePath(QStringLiteral("args")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray data = f.readAll();
        if (data.endsWith('\0'))
            data.chop(1);
        QStringList args;
        for (const QByteArray& a : data.split('\0'))
            args << QString::fromUtf8(a);
        return data.isEmpty() ? QStringList() : args;
    }
    bool Ran() const { return QFile::exists(FDir.filePath(QStringLiteral("args"))); }
    // For a program started detached: waits until it has run (at most Ms).
    bool WaitForRun(int Ms = 10000) const
    {
        QDeadlineTimer limit(Ms);
        while (!Ran() && !limit.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        return Ran();
    }
    void Reset() const { QFile::remove(FDir.filePath(QStringLiteral("args"))); }

private:
    QTemporaryDir FDir;
    std::unique_ptr<TEnvScope> FPath;
};

class TRecordingXdgEmail : public TRecordingProgram {
public:
    explicit TRecordingXdgEmail(int exitCode = 0) : TRecordingProgram(QStringLiteral("xdg-email"), exitCode) {}
};

}  // namespace tvxtest

/*
 * Setters store the program, arguments and environment; Start hands them to a QProcess, so a
 * setter called after it no longer reaches that child. Wait turns the way the process ended into a
 * TChildResult. Parent and child talk through two environment variables: one marks the child, the
 * other carries a memory allowance that the child applies to itself in LimitChildMemory.
 */
#include "tests/support/childtest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <sys/resource.h>

namespace tvxtest {

namespace {
const char* const ChildVariable = "TERVIX_CHILD_TEST";
const char* const MemoryVariable = "TERVIX_CHILD_MEMORY_MB";

// The process's mapped size (VmSize) in bytes, -1 when unknown.
qint64 MappedBytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives the value in kB: "VmSize: 2048 kB" returns 2097152.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
}

TChildTest::TChildTest(const QString& test)
    : FProgram(QCoreApplication::applicationFilePath()),
      FArgs{QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")},
      FEnv(QProcessEnvironment::systemEnvironment())
{
    FEnv.insert(QLatin1String(ChildVariable), test);
}

TChildTest::~TChildTest()
{
    if (FProcess && FProcess->state() != QProcess::NotRunning) {
        FProcess->kill();
        FProcess->waitForFinished(5000);
    }
}

TChildTest& TChildTest::Env(const QString& name, const QString& value)
{
    FEnv.insert(name, value);
    return *this;
}

TChildTest& TChildTest::Args(const QStringList& args)
{
    FArgs << args;
    return *this;
}

TChildTest& TChildTest::Program(const QString& path)
{
    FProgram = path;
    return *this;
}

TChildTest& TChildTest::Through(const QString& program, const QStringList& args)
{
    // Wraps the command as it stands: program P with arguments F becomes, through V with x, V x P
    // F. A later Program() would replace V, not P.
    FArgs = args + QStringList{FProgram} + FArgs;
    FProgram = program;
    return *this;
}

TChildTest& TChildTest::ForwardOutput()
{
    FForward = true;
    return *this;
}

TChildTest& TChildTest::MemoryGrowthLimit(int megabytes)
{
    FEnv.insert(QLatin1String(MemoryVariable), QString::number(megabytes));
    return *this;
}

void TChildTest::Start()
{
    FProcess = std::make_unique<QProcess>();
    FProcess->setProcessEnvironment(FEnv);
    if (FForward)
        FProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    FProcess->start(FProgram, FArgs);
}

TChildResult TChildTest::Wait(int msecs)
{
    TChildResult r;
    if (!FProcess)
        return r;
    // False also when the program could not be started.
    r.Finished = FProcess->waitForFinished(msecs);
    if (!r.Finished) {
        FProcess->kill();
        FProcess->waitForFinished(5000);
    } else if (FProcess->exitStatus() == QProcess::CrashExit) {
        r.Crashed = true;
    } else {
        r.ExitCode = FProcess->exitCode();
    }
    r.Output = FProcess->readAllStandardOutput();
    r.Errors = FProcess->readAllStandardError();
    return r;
}

bool InChildTest() { return qEnvironmentVariableIsSet(ChildVariable); }

void LimitChildMemory()
{
    bool ok = false;
    const qint64 mb = qEnvironmentVariableIntValue(MemoryVariable, &ok);
    const qint64 now = MappedBytes();
    if (!ok || now < 0)
        return;
    // RLIMIT_AS caps the whole address space, so the allowance is added to what is already mapped:
    // 300 MB now and 100 allowed gives 400. Lowering the hard limit too keeps an unprivileged
    // child from raising it again.
    const rlimit l{rlim_t(now + mb * 1024 * 1024), rlim_t(now + mb * 1024 * 1024)};
    if (::setrlimit(RLIMIT_AS, &l) != 0)
        qFatal("setrlimit(RLIMIT_AS) failed");
}

}  // namespace tvxtest

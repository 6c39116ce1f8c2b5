#include "tests/support/childtest.h"

#include <QCoreApplication>
#include <QProcess>

namespace tvxtest {

namespace {
const char* const ChildVariable = "TERVIX_CHILD_TEST";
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

TChildTest& TChildTest::ForwardOutput()
{
    FForward = true;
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

}  // namespace tvxtest

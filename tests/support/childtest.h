#pragma once
// Runs one test of this test program in a child process: the program started
// again with a GoogleTest filter naming that test. The child's body is
// usually a DISABLED_ test (so the normal run skips it); disabled tests are
// let through for the child. InChildTest() tells the body it runs as one.
//
//   TChildResult r = TChildTest("Suite.DISABLED_Body").Env("MODE", "x").Run();
//   EXPECT_EQ(r.ExitCode, 0) << r.Output;

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace tvxtest {

struct TChildResult {
    bool Finished = false;    // ended within the time limit (a child that does not is killed)
    bool Crashed = false;     // ended by a signal
    int ExitCode = -1;        // of a normal exit; 3 when the filter selects no test
    QByteArray Output;        // standard output
    QByteArray Errors;        // standard error (empty when forwarded)
    bool Ok() const { return Finished && !Crashed && ExitCode == 0; }
};

class TChildTest {
public:
    // test: "Suite.Name" or any GoogleTest filter.
    explicit TChildTest(const QString& test);
    ~TChildTest();
    TChildTest(const TChildTest&) = delete;
    TChildTest& operator=(const TChildTest&) = delete;

    // An environment variable of the child (on top of this process's environment).
    TChildTest& Env(const QString& name, const QString& value);
    // Further command-line arguments, after the filter.
    TChildTest& Args(const QStringList& args);
    // Another program to start in place of this one (a copy of it, say).
    TChildTest& Program(const QString& path);
    // This program started through another one (a memory checker, say):
    // program, its arguments, then this program and its own.
    TChildTest& Through(const QString& program, const QStringList& args);
    // The child's output and errors go to this process's own.
    TChildTest& ForwardOutput();
    // The child's address space may grow by at most this much once its body
    // calls LimitChildMemory(): an allocation beyond fails as in a full
    // machine (std::bad_alloc) instead of filling this one.
    TChildTest& MemoryGrowthLimit(int megabytes);

    void Start();
    TChildResult Wait(int msecs = 120000);
    TChildResult Run(int msecs = 120000)
    {
        Start();
        return Wait(msecs);
    }

private:
    QString FProgram;
    QStringList FArgs;
    QProcessEnvironment FEnv;
    bool FForward = false;
    std::unique_ptr<QProcess> FProcess;
};

// True in a child that TChildTest started.
bool InChildTest();

// In a child body: applies the parent's MemoryGrowthLimit (nothing when none
// was set) to what the process maps now.
void LimitChildMemory();

}  // namespace tvxtest

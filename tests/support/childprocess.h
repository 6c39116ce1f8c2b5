#pragma once

// A helper server a test starts ends with the test process, also when the
// test crashes: otherwise it keeps the test's output pipes open and the test
// runner waits for it until its time-out.
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace tvxtest {

inline void EndsWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

}  // namespace tvxtest

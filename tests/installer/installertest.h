#pragma once
// Shared pieces of the installer tests: the helper process, log capture.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace installertest {

struct THelperRun {
    bool Finished = false;
    int ExitCode = -1;
    QStringList Lines;
    // The value of the first "name=" line; empty when absent.
    QString Value(const QString& name) const;
};

// Copies the helper program to ProgramPath (a name of the test's choosing;
// never an installed module's executable name, which the install runs of
// other tests count) and runs it with the command and the arguments.
THelperRun RunHelperAs(const QString& ProgramPath, const QString& Command, const QStringList& Args = {},
                       const QProcessEnvironment& Env = QProcessEnvironment::systemEnvironment());

// Captures the application log from now on.
class TNaploFigyelo {
public:
    TNaploFigyelo();
    ~TNaploFigyelo();
    QStringList Sorok() const;
    // A captured line that contains text.
    bool Van(const QString& text) const;
    // Index of the first line containing text at or after from; -1 when absent.
    int Hol(const QString& text, int from = 0) const;
    QString Szoveg() const { return Sorok().join(QLatin1Char('\n')); }
};

}  // namespace installertest

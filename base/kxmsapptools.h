#pragma once
// Clean program exit, restart and command-line look-up.

#include <QString>

namespace kxmsapptools {

// Exit procedures: the finalization of units above this one (the log's
// closing entry, a scheduled restart). They run once, the last registered
// first, when the program ends through Halt or HaltAppCorrectly, when the
// application object is destroyed, or at exit.
void AddExitProc(void (*Proc)());
// Runs the exit procedures now (once per process).
void RunExitProcs();
// Runs the exit procedures and ends the process with the exit code. Never returns.
[[noreturn]] void Halt(int ExitCode = 0);
// Closes every top-level window, quits the application and ends the
// process through Halt with the exit code. Never returns.
[[noreturn]] void HaltAppCorrectly(int ExitCode = 0);

// Some parameter (not the program name) equals the switch, case ignored.
bool HasCmdLineParam(const QString& switchText);
// The first parameter that contains the separator and whose trimmed part
// before it equals the name (case ignored); value = the trimmed rest.
// False and an empty value when there is none.
bool GetCmdLineParamValue(const QString& name, QString& value, const QString& separator);

// Starts the program again with the same parameters (passed as an argument
// list, never through a shell), waits 100 ms and returns the new process id
// (0 when it could not be started). With quit set it then closes the main
// window (closeMainForm) or quits the application.
int RestartProgram(bool closeMainForm, bool quit);

}  // namespace kxmsapptools

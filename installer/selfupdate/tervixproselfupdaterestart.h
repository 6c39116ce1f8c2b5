#pragma once
// The second half of a self-update: the new build, started with
// "/updatetervix <modul> <verzio> <program>", waits for the old program to
// close, backs it up, puts itself in its place, verifies the copy and starts
// the updated program. Also the restart scheduled for the end of the process
// and the hidden staging switch that turns both off.

#include <QString>
#include <QStringList>

#include <functional>

namespace TervixPROSelfUpdate {

// The staging switch: TVXPRSTGNG of the user's environment equals the
// staging value exactly. Any read error means off.
bool updIsStagingMode();

// The file-name part of a path with every double and single quote removed.
QString updCleanExeName(const QString& Path);
// Another process than this one runs an executable of that file name
// (case ignored).
bool updIsProcessRunning(const QString& ExeName);
// The same for a file name taken as it stands; false for an empty name.
bool updIsOtherProcessRunning(const QString& FileName);
// Byte-by-byte comparison in blocks of 4096 bytes; raises when either file
// is missing.
bool updVerifyCopy(const QString& Source, const QString& Dest);

// The time-stamped backup name of Dest in Folder:
// name-yyyymmddhhnnss._xe, or name-yyyymmddhhnnss._ipnnsszzz while taken.
QString updBackupName(const QString& Folder, const QString& Dest);
// Dest is a program of an installed layout: an executable regular file (not
// a link) in a folder that holds the download folder "upd".
bool updIsInstalledProgram(const QString& Dest);
// Puts Source in Dest's place through a temporary file in Dest's folder and
// a rename, so Dest is never half-written, then verifies it with Verify.
// When the copy or the verification fails and Backup is given, Dest is
// restored from Backup the same way. Raises "A programfrissítés sikertelen!
// Másolási hiba!" in that case.
void updInstallBuild(const QString& Source, const QString& Dest, const QString& Backup,
                     const std::function<bool(const QString&, const QString&)>& Verify = updVerifyCopy);

// The replacement run by the new build: backup, copy, verification,
// marking of the download with the version code and, with Restart, the
// start of the updated program. Always ends the process.
[[noreturn]] void updChangeAppTo(int Modul, int Verzio, const QString& Cserelendo, bool Restart);
// The replace step for "/updatetervix" with exactly four parameters: waits
// for the old program and calls updChangeAppTo. False without effect when
// the parameters do not match; otherwise it never returns.
bool updRestartReplaceStep();

// The restart run at the end of the process (argument list, no shell);
// scheduling registers updRestartFinalization for the process exit.
void updScheduleRestart(const QString& Program, const QStringList& Parameters);
void updRestartScheduled();

// The start-up hook: unless staging is on, waits 500 ms and runs the replace
// step for "/updatetervix" (a wrong parameter count is told to the user and
// ends the process).
void updRestartInitialization();
// Unless staging is on, runs the scheduled restart; then clears it.
void updRestartFinalization();

}  // namespace TervixPROSelfUpdate

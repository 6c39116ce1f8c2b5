#pragma once
// The "/updto" updater: a new build started as "/updto <program>" waits for
// the program to close, keeps a versioned backup of it in "bak", copies
// itself over it and starts it. Every failure is told to the user and ends
// the process.

#include <QString>

namespace TervixAPIUpdate {

// The notification window of the updater (created on first use).
void ShowUpdateNotification(const QString& Text);
void HideUpdateNotification();
// The text shown in the notification window; empty when none is shown.
QString UpdateNotificationText();

// Logs the error, shows it in a "Frissítési hiba" message box and ends the
// process.
[[noreturn]] void UpdToErrorHalt(const QString& Text);
// The build number of the program file as text: its build part raised to
// 9483 when lower, "0" without an embedded version, "unknow" when the file
// does not exist.
QString FileBuildText(const QString& Path);
// bak/<name>.<build>.bak beside the program; the folder is created.
QString UpdToBackupPath(const QString& Path);
// Copies a whole file; false (logged) on failure.
bool UpdToCopyFile(const QString& Source, const QString& Dest);
bool UpdToIsProcessRunning(const QString& ExeName);

// Runs the updater when the parameters are exactly "/updto <program>";
// otherwise returns at once. Ends the process when it ran.
void RunUpdToUpdater();
// The start-up hook: waits 1000 ms and runs the updater.
void UpdToInitialization();

}  // namespace TervixAPIUpdate

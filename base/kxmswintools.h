#pragma once
// Operating-system services: special folders, temporary names that clean up
// after themselves, user and computer names, the file version of a program,
// the operating-system text and running a program with its output captured.
//
// Linux stand-ins:
// - Special folders are the XDG folders. The per-user application data
//   (kind 11) is $XDG_CONFIG_HOME (~/.config), matching the all-users
//   application data (kind 12), which is the first folder of
//   $XDG_CONFIG_DIRS or /etc/xdg. Kinds without an XDG counterpart
//   (network neighbourhood, recent documents, send-to) give an empty path.
// - Deletion "at the next restart" puts the name on a program-wide clean-up
//   list. At normal program end the listed names are removed, last first
//   (folders only when empty). The list is also kept in a journal under
//   $XDG_CACHE_HOME/tervix/tempcleanup, so that after a crash the next
//   start removes the leftovers: CleanupLeftoverTempFiles runs on the first
//   registration of a process and may also be called at start-up.
// - Temporary files and folders are made private to the user (0600 / 0700),
//   as the system temp folder is shared between users.
// - The file version of a program is a marker embedded in its file (see
//   TVX_EMBED_FILE_VERSION); GetFileVersionText reads it from any program
//   file, so the build number of another program file can be read.
// - The Windows version text is PRETTY_NAME of /etc/os-release with the
//   kernel name and release; WOW64 does not exist, IsWow64 is false.
// - Programs are run directly with an argument list, never through a shell.

#include <QString>
#include <QStringList>

// Embeds the program's file version ("major.minor.release.build") so that
// GetFileVersionText can read it back from the program file. Put it in one
// source file of the executable itself (not of a library):
//   TVX_EMBED_FILE_VERSION("4.0.0.123");
// The file then holds "TVXVERSION:4.0.0.123" followed by a NUL byte.
#define TVX_EMBED_FILE_VERSION(versionText) \
    [[gnu::used]] static const char tvxEmbeddedFileVersion[] = "TVXVERSION:" versionText

namespace kxmswintools {

// Kind 0..12 (see the list in the source); another kind raises
// "Érvénytelen mappa típus!". Paths come without a trailing delimiter.
QString GetSpecialFolder(int Kind);
// The system temp folder with a trailing delimiter.
QString GetTempDirectory();

// A new name in Folder (default: the temp folder): a unique stem is reserved
// as Prefix + 4 hex digits + ".tmp", then Prefix...+ "_00001" + Ext (default
// ".tmp") is the first free name; with CreateEmpty an empty file is made.
// Raises "Az ideiglenes fájl generálás nem járt sikerrel!" when none is free.
// Both names go on the clean-up list.
QString CreateTempFileName(const QString& Prefix, const QString& Ext = QString(),
                           const QString& Folder = QString(), bool CreateEmpty = false);
// Folder + Prefix + 8 random hex digits + Ext (default ".tmp") that does not
// exist yet; no file is created. On the clean-up list.
QString GetRandomTempFileName(const QString& Prefix, const QString& Ext = QString(),
                              const QString& Folder = QString());
// Creates BaseFolder (default: the temp folder) + Prefix + "_" + ticks + "_" + n
// and returns it with a trailing delimiter; raises "A könyvtár létrehozása a
// mappában (\"%s\") nem sikerült!" after 50 attempts. On the clean-up list.
QString CreateUniqueTempFolder(const QString& Prefix, const QString& BaseFolder = QString());

// Put a file or folder on the clean-up list (see above).
void DeleteFileAtReboot(const QString& FileName);
void DeleteTempFileAtReboot(const QString& FileName);
// Removes what crashed runs of the program left on their clean-up lists.
void CleanupLeftoverTempFiles();

QString GetWindowsUserName();       // effective user's login name; empty on failure
QString GetWindowsComputerName();   // host name up to its first dot; empty on failure
// "major.minor.release.build" of the embedded marker; empty when none.
QString GetFileVersionText(const QString& FileName);
QString GetWindowsVersionText();
bool IsWow64();

// Runs Program with Arguments in WorkFolder (empty: the current folder); the
// caller's standard input is passed on, standard output and error are both
// captured (decoded in the system's locale encoding). Waits without limit for
// the end; empty when the program cannot start.
QString RunCmdCapture(const QString& Program, const QStringList& Arguments,
                      const QString& WorkFolder);
// The command text is split into program and arguments with the usual quoting
// rules (QProcess::splitCommand: blanks separate, double quotes group, """
// is a literal quote). No shell is involved: pipes, redirections, variables,
// wildcards and ";" are passed to the program as plain text.
QString RunCmdCapture(const QString& Command, const QString& WorkFolder);

}  // namespace kxmswintools

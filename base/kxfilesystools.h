#pragma once
// Path classification, safe file names, folder creation, file deletion with a
// clear message, folder walks with filters, finders of old files and the
// writable-folder probe.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>

#include <functional>

class TKXFileSysWalker;

// Walker events: the entry's full path; set vStop to end the walk.
using TGAEID_OnElement = std::function<void(TKXFileSysWalker* Sender, const QString& aPath, bool& vStop)>;
using TGAEID_OnProgress = std::function<void(TKXFileSysWalker* Sender, const QString& aPath, bool& vStop)>;

// OlderThan values from this on turn the date filter off.
inline constexpr double CKXNoDateFilter = 2147483647.0;

// Walks a folder tree depth first, in the order the file system lists the
// entries. Folders reached through symbolic links are reported but not
// entered, so link loops cannot make the walk endless.
class TKXFileSysWalker {
public:
    void Walk();

    const QString& RootDir() const { return FRootDir; }
    void SetRootDir(const QString& Value) { FRootDir = Value; }
    bool Recursive() const { return FRecursive; }
    void SetRecursive(bool Value) { FRecursive = Value; }
    const TGAEID_OnElement& OnElement() const { return FOnElement; }
    void SetOnElement(TGAEID_OnElement Value) { FOnElement = std::move(Value); }
    // Extension filter with its dot; empty or ".*" takes every entry.
    const QString& Ext() const { return FExt; }
    void SetExt(const QString& Value) { FExt = Value; }
    const TGAEID_OnProgress& OnProgress() const { return FOnProgress; }
    void SetOnProgress(TGAEID_OnProgress Value) { FOnProgress = std::move(Value); }

    // The current entry, for the event handlers.
    const QString& ElementPath() const { return FElementPath; }   // name only
    bool ElementIsDir() const { return FElementIsDir; }
    const QString& ElementFullPath() const { return FElementFullPath; }
    TDateTime ElementDate() const { return FElementDate; }         // last write time

private:
    void WalkDir(const QString& Dir);

    QString FElementPath;
    QString FRootDir;
    bool FElementIsDir = false;
    QString FElementFullPath;
    bool FRecursive = false;
    TGAEID_OnElement FOnElement;
    QString FExt;
    bool FStopped = false;
    TDateTime FElementDate = 0.0;
    TGAEID_OnProgress FOnProgress;
};

// Collects the walker's entries into a string list by kind, date and name.
class TWOAuxObject {
public:
    // The walker's element event handler; never asks to stop.
    void OnElement(TKXFileSysWalker* Sender, const QString& aPath, bool& vStop);

    QStringList* FileNames() const { return FFileNames; }
    void SetFileNames(QStringList* Value) { FFileNames = Value; }   // not owned
    bool Dirs() const { return FDirs; }
    void SetDirs(bool Value) { FDirs = Value; }
    bool Files() const { return FFiles; }
    void SetFiles(bool Value) { FFiles = Value; }
    const QString& FileNameFilter() const { return FFileNameFilter; }
    void SetFileNameFilter(const QString& Value) { FFileNameFilter = Value; }
    bool FilterOnlySame() const { return FFilterOnlySame; }
    void SetFilterOnlySame(bool Value) { FFilterOnlySame = Value; }
    TDateTime OlderThan() const { return FOlderThan; }
    void SetOlderThan(TDateTime Value) { FOlderThan = Value; }

private:
    QStringList* FFileNames = nullptr;
    bool FDirs = false;
    bool FFiles = false;
    QString FFileNameFilter;
    bool FFilterOnlySame = false;
    TDateTime FOlderThan = CKXNoDateFilter;
};

namespace kxfilesystools {

// 1 = file path, 2 = URL, 3 = empty or other.
int GetPathKind(const QString& Path);

// The folder-browse dialog; with AllowCreate the user may make new folders.
// Starts at Directory, or at Root when Directory is empty.
bool SelectDirectoryDlg(const QString& Caption, const QString& Root, QString& Directory,
                        bool AllowCreate);

// Raises EInOutError "Cannot open file ..." when the file cannot be opened.
qint64 GetFileSize64(const QString& FileName);

// Creates the folder with its parents; raises "Könyvtár létrehozási hiba: "
// + folder + CR + the system's error text.
void ForceDirectoriesEx(const QString& Folder);

bool IsValidFileNameChar(QChar c, bool AllowPathDelims);
QString MakeValidFileName(const QString& Text, bool EncodeInvalid, const QString& Replacement,
                          bool AllowPathDelims);

// Raises "A(z) <Kind> fájl ("<FileName>") már létezik, de nem törölhető!".
void DeleteFileIfExists(const QString& FileName, const QString& Kind);

void CollectFiles(const QString& RootDir, bool IncludeFiles, bool IncludeDirs, const QString& Ext,
                  bool Recursive, QStringList& FileNames, const QString& FileNameFilter,
                  bool FilterOnlySame, TDateTime OlderThan,
                  const TGAEID_OnProgress& OnProgress = {});

// "*.log" files of the folder itself written before Before.
bool FindOldLogFiles(const QString& Folder, const QString& Unused, QStringList& List,
                     TDateTime Before);

// Files of the folder itself matching Pattern (wildcards, case ignored; "*.*"
// is every file) created more than Days days ago, sorted by last write time
// to whole days. Creation time is the file system's birth time, or the last
// write time where the file system keeps none. A negative Days raises an
// assertion failure.
bool FindFilesOlderThanDays(const QString& Folder, int Days, QStringList& List, bool NewestFirst,
                            const QString& Pattern);

// Creates and deletes a probe file "_ch<GUID><ticks>.tmp" in the folder.
bool IsDirectoryWritable(const QString& Folder);

}  // namespace kxfilesystools

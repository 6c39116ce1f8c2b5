/*
 * Classifies paths, cleans file names, creates folders, deletes files and walks folder trees on
 * top of Qt and POSIX calls. For a filtered listing, CollectFiles connects a TWOAuxObject to a
 * TKXFileSysWalker: the walker fills its fields for the current entry and then calls its handlers,
 * and the collector reads kind, name and date back through Sender. Those fields are overwritten at
 * the next entry, so a handler must use them during the call. Dates are plain doubles counting
 * days, which lets the age filters compare and subtract them directly. GetFileSize64,
 * ForceDirectoriesEx and DeleteFileIfExists throw on failure, while IsDirectoryWritable answers
 * false.
 */
#include "base/kxfilesystools.h"
#include "base/kxrovid.h"

#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

TDateTime ToDateTime(const QDateTime& dt)
{
    // Day zero of the TDateTime scale: midnight on 1 January 1900 gives 2.0.
    static const QDate epoch(1899, 12, 30);
    // File times and the current time both pass through local time here, so their values can be
    // compared with each other.
    const QDateTime local = dt.toLocalTime();
    return double(epoch.daysTo(local.date())) + local.time().msecsSinceStartOfDay() / MSecsPerDay;
}

TDateTime NowDateTime()
{
    return ToDateTime(QDateTime::currentDateTime());
}

QString OSErrorText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString TrimText(const QString& s)
{
    // Cuts every code unit up to U+0020, so control characters go as well as blanks, while a
    // no-break space stays. In a string of blanks first ends one past last, the length becomes 0
    // and the result is empty.
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && s[first] <= u' ')
        ++first;
    while (last >= first && s[last] <= u' ')
        --last;
    return s.mid(first, last - first + 1);
}

QString ExtOf(const QString& name)
{
    // The dot is part of the result: "a.tar.gz" gives ".gz", "name." gives "." and a name without
    // a dot gives an empty string. A name such as ".profile" is all extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

bool IsLatinLetter(QChar c)
{
    // ASCII only, unlike QChar::isLetter, so an accented letter is neither a drive letter nor part
    // of a URL scheme.
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Like the RTL's FileExists: anything but a folder (links count as files).
bool NonDirExists(const QString& name)
{
    // lstat looks at the link itself, so a link whose target is gone still counts as existing. A
    // failing lstat, for whatever reason, reads as "not there".
    struct stat st;
    const QByteArray n = QFile::encodeName(name);
    return ::lstat(n.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QString Hex8(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QChar(u'0')).toUpper();
}

}  // namespace

// ---------------------------------------------------------------------------
// TKXFileSysWalker

void TKXFileSysWalker::Walk()
{
    // Cleared on every start, so a walker that a handler stopped earlier can be used again.
    FStopped = false;
    if (FRootDir.isEmpty())
        return;   // an empty root names no folder
    WalkDir(FRootDir);
}

// Reports an entry before going into it, so a folder comes ahead of its contents. The recursion
// shares FStopped and the element fields across all levels.
void TKXFileSysWalker::WalkDir(const QString& Dir)
{
    if (FStopped)
        return;
    const QString base = KxRovid::WithTrailingDelimiter(Dir);
    const bool allExt = FExt.isEmpty() || FExt == QStringLiteral(".*");
    // Without Hidden, dot files would be missed. NoDotAndDotDot is essential: "." and ".." are
    // folders too, and the recursion would enter them again and again.
    QDirIterator it(Dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        FElementPath = fi.fileName();
        FElementFullPath = base + FElementPath;
        FElementIsDir = fi.isDir();
        const QDateTime modified = fi.lastModified();
        // An unknown time becomes 0.0, which is earlier than any present-day limit, so such an
        // entry passes an "older than" filter.
        FElementDate = modified.isValid() ? ToDateTime(modified) : 0.0;
        // isDir follows links while isSymLink looks at the entry itself, so both are true for a
        // link to a folder.
        const bool linkedDir = FElementIsDir && fi.isSymLink();

        // Progress is called before the extension test and so also for entries that the filter
        // drops. A stop requested here keeps the current entry from the element handler.
        if (FOnProgress) {
            bool stop = false;
            FOnProgress(this, FElementFullPath, stop);
            if (stop) {
                FStopped = true;
                return;
            }
        }
        // ExtOf keeps the dot, so FExt must have one too: ".log" matches "A.LOG", but "log"
        // matches nothing.
        if (FOnElement && (allExt || ExtOf(FElementPath).compare(FExt, Qt::CaseInsensitive) == 0)) {
            bool stop = false;
            FOnElement(this, FElementFullPath, stop);
            if (stop) {
                FStopped = true;
                return;
            }
        }
        // The extension filter does not hold back the descent: with ".log", a folder named "data"
        // is not reported to FOnElement, but the log files in it are.
        if (FElementIsDir && FRecursive && !linkedDir) {
            WalkDir(base + fi.fileName());
            // A stop deep in the tree has to end each enclosing level as well, or the parent
            // folder would go on with its next entry.
            if (FStopped)
                return;
        }
    }
}

// ---------------------------------------------------------------------------
// TWOAuxObject

void TWOAuxObject::OnElement(TKXFileSysWalker* Sender, const QString& aPath, bool& vStop)
{
    Q_UNUSED(vStop);
    if (!Sender || !FFileNames)
        return;
    // Folders need FDirs and everything else needs FFiles. Both start as false, so a collector
    // with neither set gathers nothing.
    if (Sender->ElementIsDir() ? !FDirs : !FFiles)
        return;
    // An entry dated exactly at the limit is left out. Limits from CKXNoDateFilter upwards skip
    // the test altogether.
    if (FOlderThan < CKXNoDateFilter && !(Sender->ElementDate() < FOlderThan))
        return;
    if (!FFileNameFilter.isEmpty()) {
        const QString& name = Sender->ElementPath();
        // The exact mode compares the whole name with its extension; the other mode compares the
        // beginning. The filter "app" takes "App1.log" in prefix mode but not in exact mode.
        const bool match = FFilterOnlySame
                               ? name.compare(FFileNameFilter, Qt::CaseInsensitive) == 0
                               : name.startsWith(FFileNameFilter, Qt::CaseInsensitive);
        if (!match)
            return;
    }
    FFileNames->append(aPath);
}

// ---------------------------------------------------------------------------

namespace kxfilesystools {

int GetPathKind(const QString& Path)
{
    const QString s = TrimText(Path);
    if (s.isEmpty())
        return 3;
    // A drive path such as "C:\x" needs all three characters; the size test guards the indexing.
    if (s.size() >= 3 && IsLatinLetter(s[0]) && s[1] == u':' && s[2] == u'\\')
        return 1;
    if (s[0] == u'.' || s[0] == u'\\' || s[0] == u'/')
        return 1;
    const qsizetype p = s.indexOf(QStringLiteral("://"));
    if (p >= 0) {
        const QString scheme = TrimText(s.left(p));
        if (!scheme.isEmpty() && std::all_of(scheme.begin(), scheme.end(), IsLatinLetter))
            return 2;
    }
    if (s.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
        || s.startsWith(QStringLiteral("ftp."), Qt::CaseInsensitive))
        return 2;
    // A bare name such as "notes.txt" ends here, because nothing at its start marks it as a path.
    return 3;
}

bool SelectDirectoryDlg(const QString& Caption, const QString& Root, QString& Directory,
                        bool AllowCreate)
{
    return SelectDirectory(Caption, Root, Directory, QApplication::activeWindow(), AllowCreate);
}

qint64 GetFileSize64(const QString& FileName)
{
    const QByteArray name = QFile::encodeName(FileName);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before the message is built, since the string work may change it.
        const int err = errno;
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, OSErrorText(err)));
    }
    struct stat st;
    const int rc = ::fstat(fd, &st);
    // Taken before close, which can overwrite errno. The value has meaning only when rc is not 0.
    const int err = errno;
    ::close(fd);
    if (rc != 0)
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, OSErrorText(err)));
    return qint64(st.st_size);
}

void ForceDirectoriesEx(const QString& Folder)
{
    // An existing folder, or a link to one, needs no work.
    if (QFileInfo(Folder).isDir())
        return;
    // Always throws, so control does not come back to the line after a call of it.
    const auto fail = [&Folder](int err) {
        throw Exception(QStringLiteral("Könyvtár létrehozási hiba: ") + Folder + u'\r' + OSErrorText(err));
    };
    QString path = Folder;
    // Trailing slashes are dropped so that the last level is not tried twice. The size test keeps
    // "/" itself intact.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty())
        fail(ENOENT);
    // Each level in turn, so that the error is the one of the level that failed.
    qsizetype pos = 0;
    // The search starts behind the first character, so a leading slash is not taken as a level.
    // "/a/b" tries "/a" and then "/a/b"; "a/b" tries "a" and then "a/b". The last level is the one
    // where no further slash is found.
    for (;;) {
        pos = path.indexOf(u'/', pos + 1);
        const QString level = pos < 0 ? path : path.left(pos);
        // The level "/" turns up for a path such as "//a" and needs no creating.
        if (!level.isEmpty() && level != QStringLiteral("/")) {
            const QByteArray name = QFile::encodeName(level);
            if (::mkdir(name.constData(), 0777) != 0) {
                const int err = errno;
                // mkdir is tried without asking first, and EEXIST is accepted, so a level that
                // another process creates at the same moment does no harm.
                if (err != EEXIST)
                    fail(err);
                // EEXIST is also the answer when a plain file has that name, and then the next
                // level could not be created below it.
                if (!QFileInfo(level).isDir())
                    fail(ENOTDIR);
            }
        }
        if (pos < 0)
            break;
    }
}

bool IsValidFileNameChar(QChar c, bool AllowPathDelims)
{
    // Refuses control characters and the signs that Windows bars from file names, although a Linux
    // file system would take most of them.
    const char16_t u = c.unicode();
    if (u < 32)
        return false;
    switch (u) {
    case u'"': case u'*': case u':': case u'<': case u'>': case u'?': case u'|':
        return false;
    case u'/': case u'\\':
        return AllowPathDelims;
    default:
        return true;
    }
}

QString MakeValidFileName(const QString& Text, bool EncodeInvalid, const QString& Replacement,
                          bool AllowPathDelims)
{
    const QString source = Text.isEmpty() ? Replacement : Text;
    QString result;
    result.reserve(source.size());
    for (QChar c : source) {
        // Encoding takes precedence over Replacement. A colon, code 3A in hex, becomes "_H3A_",
        // and a tab becomes "_H09_" because of the padding to two digits.
        if (IsValidFileNameChar(c, AllowPathDelims))
            result.append(c);
        else if (EncodeInvalid)
            result.append(QStringLiteral("_H%1_").arg(uint(c.unicode()), 2, 16, QChar(u'0')).toUpper());
        else
            result.append(Replacement);
    }
    return result;
}

void DeleteFileIfExists(const QString& FileName, const QString& Kind)
{
    // A missing file and a folder both end here without an error.
    if (!NonDirExists(FileName))
        return;
    // unlink removes a link itself and leaves its target alone.
    const QByteArray name = QFile::encodeName(FileName);
    if (::unlink(name.constData()) != 0)
        throw Exception(QStringLiteral("A(z) ") + Kind + QStringLiteral(" fájl (\"") + FileName
                        + QStringLiteral("\") már létezik, de nem törölhető!"));
}

void CollectFiles(const QString& RootDir, bool IncludeFiles, bool IncludeDirs, const QString& Ext,
                  bool Recursive, QStringList& FileNames, const QString& FileNameFilter,
                  bool FilterOnlySame, TDateTime OlderThan, const TGAEID_OnProgress& OnProgress)
{
    // Emptied first, so names from an earlier call do not mix in, and an empty RootDir gives an
    // empty list.
    FileNames.clear();
    TWOAuxObject collector;
    collector.SetFileNames(&FileNames);
    collector.SetFiles(IncludeFiles);
    collector.SetDirs(IncludeDirs);
    collector.SetFileNameFilter(FileNameFilter);
    collector.SetFilterOnlySame(FilterOnlySame);
    collector.SetOlderThan(OlderThan);

    TKXFileSysWalker walker;
    walker.SetRootDir(RootDir);
    walker.SetRecursive(Recursive);
    walker.SetExt(Ext);
    walker.SetOnProgress(OnProgress);
    // The lambda holds a reference to collector, which works because the walk finishes within this
    // function and collector is destroyed after walker.
    walker.SetOnElement([&collector](TKXFileSysWalker* Sender, const QString& aPath, bool& vStop) {
        collector.OnElement(Sender, aPath, vStop);
    });
    // If OnProgress stops the walk, the names found up to then stay in FileNames.
    walker.Walk();
}

bool FindOldLogFiles(const QString& Folder, const QString& Unused, QStringList& List,
                     TDateTime Before)
{
    Q_UNUSED(Unused);
    CollectFiles(Folder, true, false, QStringLiteral(".log"), false, List, QString(), false, Before);
    return !List.isEmpty();
}

bool FindFilesOlderThanDays(const QString& Folder, int Days, QStringList& List, bool NewestFirst,
                            const QString& Pattern)
{
    if (Days < 0)
        throw Exception(QStringLiteral("Assertion failure: Days >= 0 (kxfilesystools.cpp, line %1)")
                            .arg(__LINE__));
    // The limit keeps the time of day: with Days = 1, a file made 23 hours ago is too new and one
    // made 25 hours ago qualifies.
    const TDateTime limit = NowDateTime() - Days;
    List.clear();

    struct Entry {
        QString Path;
        bool HasTime;
        TDateTime Written;
    };
    std::vector<Entry> entries;
    const QString base = KxRovid::WithTrailingDelimiter(Folder);
    // In Qt's wildcards "*.*" requires a dot and would miss a name like "README", hence the change
    // to "*".
    const QString pattern =
        (Pattern.isEmpty() || Pattern == QStringLiteral("*.*")) ? QStringLiteral("*") : Pattern;
    QDir dir(Folder, pattern, QDir::Unsorted, QDir::Files | QDir::Hidden | QDir::System);
    const QFileInfoList infos = dir.entryInfoList();
    for (const QFileInfo& fi : infos) {
        QDateTime created = fi.birthTime();
        if (!created.isValid())
            created = fi.lastModified();
        if (!created.isValid() || !(ToDateTime(created) < limit))
            continue;
        // Creation time selects the files, but the last write time sorts them, so both are needed.
        const QDateTime written = fi.lastModified();
        entries.push_back({base + fi.fileName(), written.isValid(),
                           written.isValid() ? ToDateTime(written) : 0.0});
    }

    // Whole days decide (half a day apart is equal); unknown times are equal.
    // Insertion sort: stable and safe with this loose ordering.
    const auto less = [NewestFirst](const Entry& a, const Entry& b) {
        if (!a.HasTime || !b.HasTime)
            return false;
        // 0.5 rounds to 0 and 0.6 to 1 in the default rounding mode. Equality is not transitive
        // here: of times 0, 0.4 and 0.8 the neighbours are equal but the ends are not, which
        // breaks what std::sort requires.
        const double days = std::nearbyint(a.Written - b.Written);
        return NewestFirst ? days > 0 : days < 0;
    };
    for (std::size_t i = 1; i < entries.size(); ++i)
        for (std::size_t j = i; j > 0 && less(entries[j], entries[j - 1]); --j)
            std::swap(entries[j], entries[j - 1]);

    for (const Entry& e : entries)
        List.append(e.Path);
    return !List.isEmpty();
}

bool IsDirectoryWritable(const QString& Folder)
{
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
        return false;
    const QString base = KxRovid::WithTrailingDelimiter(Folder);
    QString probe;
    for (;;) {
        // The GUID and tick count make a clash with an existing name very unlikely; the loop
        // covers the rest.
        probe = base + QStringLiteral("_ch") + QUuid::createUuid().toString(QUuid::Id128).toUpper()
                + Hex8(KxRovid::TickCount()) + QStringLiteral(".tmp");
        if (!QFileInfo::exists(probe))
            break;
        QThread::msleep(3);
    }
    const QByteArray name = QFile::encodeName(probe);
    // Creating a real file also catches cases that permission bits do not show, such as a
    // read-only mount. O_EXCL makes open fail if the name has appeared since the check, so the
    // unlink below cannot hit a file made by someone else before this call.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(name.constData());
    return true;
}

}  // namespace kxfilesystools

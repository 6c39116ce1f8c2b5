/*
 * String, file name and command line helpers in the RTL's manner, built on Qt. Positions passed to
 * Pos and Copy count from 1, and arguments out of range give 0 or an empty string. Names are split
 * by LastDelim and ExtDot, which take both kinds of slash, while calls that reach the disk turn
 * backslashes round through FsName. File functions report failure in their return value.
 */
#include "platform/core/strutils.h"

#include "platform/core/datetime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsDelim(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Index (0-based) of the last path delimiter, -1 when there is none.
qsizetype LastDelim(const QString& s)
{
    // The -1 is useful to callers: they add 1, so a name without a delimiter has an empty path and
    // is all file name.
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (IsDelim(s.at(i)))
            return i;
    return -1;
}

// Index (0-based) of the dot that starts the extension, -1 when none.
qsizetype ExtDot(const QString& s)
{
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (c == u'.')
            return i;
        // Stops at the folder, so "a.b/c" has no extension. A leading dot does count: ".profile"
        // is all extension.
        if (IsDelim(c))
            break;
    }
    return -1;
}

// Names given with Windows delimiters still reach the file.
QString FsName(const QString& name)
{
    QString s = name;
    s.replace(u'\\', u'/');
    return s;
}

QString ExecutablePath()
{
    // Qt knows the path only once the application object exists; before that the link in /proc is
    // read, which gives an empty string if it fails.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QStringList Arguments()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    QFile f(QStringLiteral("/proc/self/cmdline"));
    QStringList result;
    if (!f.open(QIODevice::ReadOnly))
        return result;
    const QByteArray all = f.readAll();
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Each argument ends with a zero byte, so an empty argument is kept as an empty string and
        // the numbering holds.
        if (all.at(i) == '\0') {
            result.append(QString::fromLocal8Bit(all.mid(start, i - start)));
            start = i + 1;
        }
    }
    if (start < all.size())
        result.append(QString::fromLocal8Bit(all.mid(start)));
    return result;
}

}  // namespace

QString Trim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Strips everything up to the blank, control characters included, but leaves wider Unicode
    // spaces such as U+00A0.
    while (b < e && s.at(b).unicode() <= u' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= u' ')
        --e;
    return b == 0 && e == s.size() ? s : s.mid(b, e - b);
}

QString TrimLeft(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s.at(b).unicode() <= u' ')
        ++b;
    return b == 0 ? s : s.mid(b);
}

QString TrimRight(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1).unicode() <= u' ')
        --e;
    return e == s.size() ? s : s.left(e);
}

QString UpperCase(const QString& s)
{
    return s.toUpper();
}

QString LowerCase(const QString& s)
{
    return s.toLower();
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int CompareText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

int CompareStr(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseSensitive);
}

int Pos(const QString& sub, const QString& s, int offset)
{
    if (sub.isEmpty() || offset < 1 || offset > s.size())
        return 0;
    // The search gives -1 when nothing is found, so adding 1 yields 0; "b" in "abc" is at index 1
    // and gives 2.
    return int(s.indexOf(sub, offset - 1)) + 1;
}

QString Copy(const QString& s, int index, int count)
{
    // Raising the index does not shorten count: Copy("abc", -2, 2) gives "ab". A count beyond the
    // end takes what is there.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    return s.mid(index - 1, count);
}

QString LeftStr(const QString& s, int count)
{
    return count <= 0 ? QString() : s.left(count);
}

QString RightStr(const QString& s, int count)
{
    return count <= 0 ? QString() : s.right(count);
}

bool StartsText(const QString& sub, const QString& s)
{
    return s.startsWith(sub, Qt::CaseInsensitive);
}

bool EndsText(const QString& sub, const QString& s)
{
    return s.endsWith(sub, Qt::CaseInsensitive);
}

bool ContainsText(const QString& s, const QString& sub)
{
    // An empty sub counts as not contained, although QString would find it in any text.
    return !sub.isEmpty() && s.contains(sub, Qt::CaseInsensitive);
}

QString StringOfChar(QChar c, int count)
{
    return count <= 0 ? QString() : QString(count, c);
}

QString QuotedStr(const QString& s)
{
    return AnsiQuotedStr(s, u'\'');
}

QString AnsiQuotedStr(const QString& s, QChar quote)
{
    QString result;
    result.reserve(s.size() + 2);
    result.append(quote);
    for (const QChar c : s) {
        result.append(c);
        // Quotes inside are doubled: it's becomes 'it''s'.
        if (c == quote)
            result.append(quote);
    }
    result.append(quote);
    return result;
}

QString AnsiDequotedStr(const QString& s, QChar quote)
{
    if (s.isEmpty() || s.at(0) != quote)
        return s;
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != quote) {
            result.append(c);
            continue;
        }
        // A doubled quote must be tested before the closing one is assumed: 'a''b'c gives a'b.
        if (i + 1 < s.size() && s.at(i + 1) == quote) {
            result.append(quote);
            ++i;
            continue;
        }
        return result;   // closing quote; what follows it is dropped
    }
    return s;   // never closed: not a quoted string
}

QString StringReplace(const QString& s, const QString& oldPattern,
                      const QString& newPattern, int flags)
{
    if (oldPattern.isEmpty() || s.isEmpty())
        return s;
    const Qt::CaseSensitivity cs =
        (flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype at = s.indexOf(oldPattern, 0, cs);
    if (at < 0)
        return s;
    QString result;
    result.reserve(s.size());
    qsizetype from = 0;
    while (at >= 0) {
        result.append(QStringView(s).mid(from, at - from));
        result.append(newPattern);
        // The search goes on behind the replaced piece of s, so new text is never searched and
        // replacing "a" with "aa" comes to an end.
        from = at + oldPattern.size();
        if (!(flags & rfReplaceAll))
            break;
        at = s.indexOf(oldPattern, from, cs);
    }
    result.append(QStringView(s).mid(from));
    return result;
}

// Works in one pass over the original text, so replacements do not feed each other: with "a" to
// "b" and "b" to "a", "ab" becomes "ba". Empty patterns are skipped.
QString StringReplaceMulti(const QString& s, const QList<std::pair<QString, QString>>& pairs, int flags)
{
    const Qt::CaseSensitivity cs = (flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool all = (flags & rfReplaceAll) != 0;
    // The next place of each pattern at or after `from`; -1 when none is left.
    QList<qsizetype> next(pairs.size(), -1);
    for (qsizetype k = 0; k < pairs.size(); ++k)
        if (!pairs[k].first.isEmpty())
            next[k] = s.indexOf(pairs[k].first, 0, cs);
    QString result;
    qsizetype from = 0;
    for (;;) {
        qsizetype best = -1;
        for (qsizetype k = 0; k < pairs.size(); ++k) {
            if (next[k] < 0)
                continue;
            // The earliest place wins, and at the same place the longest pattern: in "abc", "ab"
            // is taken before "a". Between equal lengths the first in the list stays.
            if (best < 0 || next[k] < next[best] ||
                (next[k] == next[best] && pairs[k].first.size() > pairs[best].first.size()))
                best = k;
        }
        if (best < 0)
            break;
        const qsizetype at = next[best];
        result.append(QStringView(s).mid(from, at - from));
        result.append(pairs[best].second);
        from = at + pairs[best].first.size();
        // Without rfReplaceAll each pattern is used once at most, so this one is retired.
        if (!all)
            next[best] = -1;
        // Only places overtaken by the replacement are searched again; those further on still
        // hold.
        for (qsizetype k = 0; k < pairs.size(); ++k)
            if (next[k] >= 0 && next[k] < from)
                next[k] = s.indexOf(pairs[k].first, from, cs);
    }
    // Patterns in use are not empty, so from is 0 only when nothing was replaced.
    if (from == 0)
        return s;
    result.append(QStringView(s).mid(from));
    return result;
}

QString IncludeTrailingPathDelimiter(const QString& s)
{
    if (!s.isEmpty() && IsDelim(s.back()))
        return s;
    // An empty name also gets the delimiter.
    return s + PathDelim;
}

QString ExcludeTrailingPathDelimiter(const QString& s)
{
    if (!s.isEmpty() && IsDelim(s.back()))
        return s.left(s.size() - 1);
    // Takes off one delimiter only: "a//" gives "a/", and "/" gives an empty string.
    return s;
}

QString ExtractFilePath(const QString& fileName)
{
    // The delimiter stays: "/a/b.txt" gives "/a/".
    return fileName.left(LastDelim(fileName) + 1);
}

QString ExtractFileDir(const QString& fileName)
{
    qsizetype i = LastDelim(fileName);
    // A delimiter that starts the name, or follows another, stays ("/" for "/x").
    if (i > 0 && !IsDelim(fileName.at(i - 1)))
        return fileName.left(i);
    return fileName.left(i + 1);
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(LastDelim(fileName) + 1);
}

QString ExtractFileExt(const QString& fileName)
{
    const qsizetype dot = ExtDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString ChangeFileExt(const QString& fileName, const QString& ext)
{
    const qsizetype dot = ExtDot(fileName);
    // The dot must come with ext: "a.txt" with ".bak" gives "a.bak", and an empty ext removes the
    // old one.
    return (dot < 0 ? fileName : fileName.left(dot)) + ext;
}

QString ExpandFileName(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    const QString name = FsName(fileName);
    QString result = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    // cleanPath drops a trailing slash, so it is put back; the root already ends in one.
    if (name.endsWith(u'/') && !result.endsWith(u'/'))
        result += u'/';
    return result;
}

bool FileExists(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(FsName(fileName));
    // Links are followed, so a link whose target is gone does not exist here.
    return info.exists() && !info.isDir();
}

bool DirectoryExists(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    return QFileInfo(FsName(dir)).isDir();
}

bool ForceDirectories(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    // Creates missing parents too, and succeeds when the directory is already there.
    return QDir().mkpath(FsName(dir));
}

bool DeleteFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QString name = FsName(fileName);
    const QFileInfo info(name);
    // A link to a directory also reports isDir, but removing it takes away only the link.
    if (info.isDir() && !info.isSymLink())
        return false;
    return QFile::remove(name);
}

// Both tests on the target are needed: exists follows links and misses one that points nowhere,
// which isSymLink catches.
bool RenameFile(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty() || newName.isEmpty())
        return false;
    const QString from = FsName(oldName);
    const QString to = FsName(newName);
    // As on the system's home platform, an existing target is not replaced.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return QDir().rename(from, to);
}

// -1 means no such file; 0 is an existing empty one.
qint64 FileSize(const QString& fileName)
{
    if (fileName.isEmpty())
        return -1;
    const QFileInfo info(FsName(fileName));
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}

double FileAge(const QString& fileName)
{
    if (fileName.isEmpty())
        return -1;
    const QFileInfo info(FsName(fileName));
    if (!info.exists() || info.isDir())
        return -1;
    // The time of last change, in local time.
    return QDateTimeToDateTime(info.lastModified().toLocalTime());
}

QString GetCurrentDir()
{
    return QDir::currentPath();
}

QString ExtractProgramPath()
{
    if (QCoreApplication::instance())
        return IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
    const QString exe = ExecutablePath();
    if (exe.isEmpty())
        return IncludeTrailingPathDelimiter(GetCurrentDir());
    // Keeps its trailing delimiter, as the other two ways out do, so callers can append a file
    // name directly.
    return ExtractFilePath(exe);
}

QString ParamStr(int index)
{
    // The real path of the program, not the first argument, which is whatever it was started with.
    if (index == 0)
        return ExecutablePath();
    const QStringList args = Arguments();
    if (index < 0 || index >= args.size())
        return QString();
    return args.at(index);
}

int ParamCount()
{
    const qsizetype n = Arguments().size();
    // The program's own name is not counted, so ParamStr takes 1 up to this number.
    return n > 0 ? int(n - 1) : 0;
}

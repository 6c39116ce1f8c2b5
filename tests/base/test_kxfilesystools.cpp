/*
 * Runs the kxfilesystools functions and the TKXFileSysWalker class against real files and folders,
 * and checks what they return, raise or leave on the disk. A test builds its tree in a
 * QTemporaryDir with WriteFile, backdates entries through SetModified or SetDirModified, and
 * converts its cut-off time with ToDateTime. Results go through Sorted where the order of a
 * folder's entries carries no meaning. Some failures are provoked in /proc, so the tests expect a
 * Linux system. The folder dialog is answered by a script instead of a user.
 */
#include "base/kxfilesystools.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"
#include "platform/gui/dialogs.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace test_kxfilesystools {

namespace {

using tvxtest::RaisedMessage;

// Truncates an existing file and gives it the current time, so a SetModified for the same name has
// to come after this call. The QFile closes when it goes out of scope, which puts the bytes on the
// disk before the caller goes on. A failed ASSERT leaves only this helper, not the calling test.
void WriteFile(const QString& name, const QByteArray& content = QByteArray("x"))
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(content);
}

// Opens with ReadWrite because setFileTime needs an open file, while WriteOnly would cut the
// content to nothing.
void SetModified(const QString& name, const QDateTime& when)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << name.toStdString();
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Folders cannot be opened for writing: set their time with touch.
void SetDirModified(const QString& name, const QDateTime& when)
{
    // touch reads this stamp as local time, and the callers start from currentDateTime, which is
    // local too, so no conversion is needed.
    const QByteArray stamp = when.toString(QStringLiteral("yyyyMMddhhmm.ss")).toLatin1();
    // The single quotes keep a path with blanks together in the shell. An exit code other than 0
    // fails the check.
    ASSERT_EQ(std::system(("touch -m -t " + stamp + " '" + QFile::encodeName(name) + "'").constData()), 0);
}

// Counts whole days from 30 December 1899 and adds the time of day as its milliseconds divided by
// MSecsPerDay. Midnight of 1 January 1900 therefore gives 2.
TDateTime ToDateTime(const QDateTime& dt)
{
    return double(QDate(1899, 12, 30).daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / MSecsPerDay;
}

// Takes the list by value, so the caller's list keeps its order. Expected lists pass through here
// as well and can be written down in any order.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(KxFileSysTools, GetPathKind)
{
    struct Case {
        const char* text;
        int kind;
    };
    const Case cases[] = {
        {"C:\\Tervix\\a.txt", 1}, {"  d:\\", 1}, {"\\\\server\\share", 1}, {"\\root", 1},
        {"/usr/lib", 1}, {".\\rel", 1}, {"../up", 1}, {"file.txt", 3}, {"C:", 3},
        {"https://example.com/x", 2}, {" ftp ://host", 2}, {"www.example.com", 2}, {"FTP.host.hu", 2},
        {"x1://host", 3}, {"://host", 3}, {"", 3}, {"   ", 3}, {"mailto:someone", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kxfilesystools::GetPathKind(QString::fromUtf8(c.text)), c.kind);
    }
}

TEST(KxFileSysTools, MakeValidFileName)
{
    struct Case {
        const char* text;
        bool encode;
        const char* replacement;
        bool delims;
        const char* expected;
    };
    // With encode on, a forbidden character becomes "_H", its two hex digits and "_": the colon is
    // 3A, so "a:b" gives "a_H3A_b" and the replacement plays no part. With encode off the
    // replacement takes its place. An empty name turns into the replacement itself, and delims
    // decides whether a backslash may stay.
    const Case cases[] = {
        {"a:b", true, "_", false, "a_H3A_b"},
        {"a:b", false, "-", false, "a-b"},
        {"dir\\f?.txt", false, "_", true, "dir\\f_.txt"},
        {"dir/f.txt", false, "_", false, "dir_f.txt"},
        {"a\tb\"c|d*e<f>g", true, "", false, "a_H09_b_H22_c_H7C_d_H2A_e_H3C_f_H3E_g"},
        {"", false, "üres", false, "üres"},
        {"árvíz tűrő.pdf", true, "_", false, "árvíz tűrő.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kxfilesystools::MakeValidFileName(QString::fromUtf8(c.text), c.encode,
                                                    QString::fromUtf8(c.replacement), c.delims),
                  QString::fromUtf8(c.expected));
    }
    // The limit lies between 31 and 32: a control character is refused even where delimiters are
    // allowed, and a blank is accepted even where they are not.
    EXPECT_FALSE(kxfilesystools::IsValidFileNameChar(QChar(31), true));
    EXPECT_TRUE(kxfilesystools::IsValidFileNameChar(QChar(32), false));
    EXPECT_TRUE(kxfilesystools::IsValidFileNameChar(u'\\', true));
    EXPECT_FALSE(kxfilesystools::IsValidFileNameChar(u'\\', false));
}

TEST(KxFileSysTools, ForceDirectoriesEx)
{
    QTemporaryDir tmp;
    // None of the three levels exists yet, so one call has to create them all.
    const QString deep = tmp.path() + QStringLiteral("/a/b/c");
    kxfilesystools::ForceDirectoriesEx(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    kxfilesystools::ForceDirectoriesEx(deep + u'/');   // already there: nothing happens

    // A plain file stands where a parent folder is needed, so the system reports ENOTDIR. The
    // message joins the full path and the system's own text with a single CR; strerror supplies
    // that text here too, so the check holds in any locale.
    const QString file = tmp.path() + QStringLiteral("/plain.txt");
    WriteFile(file);
    const QString under = file + QStringLiteral("/sub/dir");
    EXPECT_EQ(RaisedMessage([&] { kxfilesystools::ForceDirectoriesEx(under); }),
              QStringLiteral("Könyvtár létrehozási hiba: ") + under + u'\r'
                  + QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    // Only the start of the message is compared, not the system text after the CR. If nothing is
    // raised, value_or yields an empty string and the check fails in the normal way.
    const QString inProc = QStringLiteral("/proc/tervix_no_such/dir");
    EXPECT_TRUE(RaisedMessage([&] { kxfilesystools::ForceDirectoriesEx(inProc); })
                    .value_or(QString())
                    .startsWith(QStringLiteral("Könyvtár létrehozási hiba: ") + inProc + u'\r'));
}

// The second argument names the file in the error message. The percent sign in "export 100%" has
// to come through unchanged and not be taken for a placeholder.
TEST(KxFileSysTools, DeleteFileIfExists)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + QStringLiteral("/export.csv");
    kxfilesystools::DeleteFileIfExists(file, QStringLiteral("export"));   // missing: nothing
    WriteFile(file);
    kxfilesystools::DeleteFileIfExists(file, QStringLiteral("export"));
    EXPECT_FALSE(QFileInfo::exists(file));

    // A folder of that name is no file and stays.
    kxfilesystools::DeleteFileIfExists(tmp.path(), QStringLiteral("export"));
    EXPECT_TRUE(QFileInfo(tmp.path()).isDir());

    // Files of /proc cannot be removed, not even by root.
    EXPECT_EQ(RaisedMessage([] { kxfilesystools::DeleteFileIfExists(QStringLiteral("/proc/version"),
                                                                 QStringLiteral("export 100%")); }),
              QStringLiteral("A(z) export 100% fájl (\"/proc/version\") már létezik, de nem törölhető!"));
}

TEST(KxFileSysTools, GetFileSize64)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + QStringLiteral("/data.bin");
    WriteFile(file, QByteArray(5000, 'z'));
    EXPECT_EQ(kxfilesystools::GetFileSize64(file), 5000);
    // A missing file raises an error, so a caller cannot mistake it for an empty one.
    EXPECT_THROW(kxfilesystools::GetFileSize64(tmp.path() + QStringLiteral("/missing")), EInOutError);
}

TEST(KxFileSysTools, IsDirectoryWritable)
{
    QTemporaryDir tmp;
    EXPECT_TRUE(kxfilesystools::IsDirectoryWritable(tmp.path()));
    EXPECT_TRUE(kxfilesystools::IsDirectoryWritable(tmp.path() + u'/'));
    // Hidden is part of the filter because a probe file whose name starts with a dot would
    // otherwise go unnoticed.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the probe file was left behind";
    EXPECT_FALSE(kxfilesystools::IsDirectoryWritable(tmp.path() + QStringLiteral("/missing")));
    EXPECT_FALSE(kxfilesystools::IsDirectoryWritable(QString()));
    // Permission bits let root write into /proc, but no file can be made there:
    // only a real probe file tells.
    EXPECT_FALSE(kxfilesystools::IsDirectoryWritable(QStringLiteral("/proc")));
    // The path exists and can be written to, but it is a file, so the answer is still false.
    const QString file = tmp.path() + QStringLiteral("/plain");
    WriteFile(file);
    EXPECT_FALSE(kxfilesystools::IsDirectoryWritable(file));
}

// root/                     a.pdf b.PDF c.txt old.pdf
//   sub1/                   d.pdf e.log
//     sub2/                 f.Pdf
//   x.pdf/                  g.txt
//   loop -> root
class WalkTree : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTmp.isValid());
        Root = FTmp.path();
        QDir(Root).mkpath(QStringLiteral("sub1/sub2"));
        QDir(Root).mkpath(QStringLiteral("x.pdf"));
        for (const char* name : {"a.pdf", "b.PDF", "c.txt", "old.pdf", "sub1/d.pdf", "sub1/e.log",
                                 "sub1/sub2/f.Pdf", "x.pdf/g.txt"})
            WriteFile(P(name));
        // The other files keep the current time, so a cut-off between now and 30 days ago selects
        // old.pdf alone.
        SetModified(P("old.pdf"), QDateTime::currentDateTime().addDays(-30));
        // The link points back to the root: a walk that followed it would meet the same tree again
        // and again.
        ASSERT_TRUE(QFile::link(Root, P("loop")));
    }

    QString P(const char* name) const { return Root + u'/' + QString::fromLatin1(name); }

    QStringList Collect(bool files, bool dirs, const QString& ext, bool recursive,
                        const QString& filter = QString(), bool onlySame = false,
                        TDateTime olderThan = CKXNoDateFilter)
    {
        // The leftover entry would show up in each comparison if CollectFiles appended to the list
        // instead of replacing its content.
        QStringList list{QStringLiteral("stale")};
        kxfilesystools::CollectFiles(Root, files, dirs, ext, recursive, list, filter, onlySame, olderThan);
        return Sorted(list);
    }

    // googletest makes a new fixture object for each test, so each one gets its own tree, which is
    // removed together with this member.
    QTemporaryDir FTmp;
    QString Root;
};

TEST_F(WalkTree, ExtensionFilterIgnoresCaseAndRecurses)
{
    EXPECT_EQ(Collect(true, false, QStringLiteral(".pdf"), true),
              Sorted({P("a.pdf"), P("b.PDF"), P("old.pdf"), P("sub1/d.pdf"), P("sub1/sub2/f.Pdf")}));
    EXPECT_EQ(Collect(true, false, QStringLiteral(".PDF"), false),
              Sorted({P("a.pdf"), P("b.PDF"), P("old.pdf")}));
    // Folders are matched by their extension too.
    EXPECT_EQ(Collect(false, true, QStringLiteral(".pdf"), true), QStringList({P("x.pdf")}));
    // The link to the root is listed but not entered.
    EXPECT_EQ(Collect(false, true, QString(), true),
              Sorted({P("loop"), P("sub1"), P("sub1/sub2"), P("x.pdf")}));
    // ".*" lets everything through, also names without an extension such as sub1 and loop: 8 files
    // and 4 folders make 12.
    EXPECT_EQ(Collect(true, true, QStringLiteral(".*"), true).size(), 12);
}

TEST_F(WalkTree, NameAndDateFilters)
{
    // The filter ignores case but does not search inside the name: old.pdf and a.pdf contain a "d"
    // further on and are not found.
    EXPECT_EQ(Collect(true, false, QString(), true, QStringLiteral("D")), QStringList({P("sub1/d.pdf")}));
    EXPECT_EQ(Collect(true, false, QString(), true, QStringLiteral("F.PDF"), true),
              QStringList({P("sub1/sub2/f.Pdf")}));
    // With onlySame the name has to match in full, so "f.pd" does not find f.Pdf although the name
    // begins with it.
    EXPECT_TRUE(Collect(true, false, QString(), true, QStringLiteral("f.pd"), true).isEmpty());

    const TDateTime weekAgo = ToDateTime(QDateTime::currentDateTime().addDays(-7));
    EXPECT_EQ(Collect(true, false, QString(), true, QString(), false, weekAgo), QStringList({P("old.pdf")}));
    // The sentinel switches the date filter off, also for a later date.
    EXPECT_EQ(Collect(true, false, QString(), true, QString(), false, 3e9).size(), 8);
}

TEST_F(WalkTree, EventsAndStop)
{
    TKXFileSysWalker walker;
    walker.SetRootDir(Root);
    walker.SetRecursive(true);
    walker.SetExt(QStringLiteral(".txt"));
    QStringList progress, elements;
    // This handler runs for an entry before the extension filter is applied, the element handler
    // only for entries that pass it. Both can end the walk through their bool reference.
    walker.SetOnProgress([&](TKXFileSysWalker* sender, const QString& path, bool&) {
        EXPECT_EQ(sender, &walker);
        EXPECT_EQ(sender->ElementFullPath(), path);
        progress.append(path);
    });
    walker.SetOnElement([&](TKXFileSysWalker* sender, const QString& path, bool&) {
        EXPECT_FALSE(sender->ElementIsDir());
        EXPECT_TRUE(path.endsWith(u'/' + sender->ElementPath()));
        elements.append(path);
    });
    walker.Walk();
    EXPECT_EQ(progress.size(), 12);   // every entry, whatever the filter
    EXPECT_EQ(Sorted(elements), Sorted({P("c.txt"), P("x.pdf/g.txt")}));

    // A stop from the element event ends the whole walk, also from a sub-folder.
    elements.clear();
    progress.clear();
    // An empty extension lets all entries reach the element handler, so the two lists can be
    // compared one to one. The progress handler set earlier is still in place.
    walker.SetExt(QString());
    QStringList filesInSub1;
    walker.SetOnElement([&](TKXFileSysWalker* sender, const QString& path, bool& stop) {
        elements.append(path);
        // The order of entries within a folder is not fixed, so the stop comes at whichever file
        // below sub1 turns up first: d.pdf, e.log or sub2/f.Pdf.
        stop = !sender->ElementIsDir() && path.contains(QStringLiteral("/sub1/"));
        if (stop)
            filesInSub1.append(path);
    });
    walker.Walk();
    // If the stop ended only the current folder, the walk could reach another of these files and
    // the count would exceed 1.
    ASSERT_EQ(filesInSub1.size(), 1);
    EXPECT_EQ(elements.last(), filesInSub1.first());
    EXPECT_EQ(progress, elements);   // nothing was visited after the stop

    // A stop from the progress event skips the element event of that entry.
    elements.clear();
    progress.clear();
    walker.SetOnProgress([&](TKXFileSysWalker*, const QString& path, bool& stop) {
        progress.append(path);
        stop = progress.size() == 3;
    });
    // Replaces the handler that stopped below sub1, so the progress handler alone ends this walk.
    // Its third call sets the stop, which leaves two entries for the element event.
    walker.SetOnElement([&](TKXFileSysWalker*, const QString& path, bool&) { elements.append(path); });
    walker.Walk();   // the stop flag of the earlier walk is cleared
    EXPECT_EQ(progress.size(), 3);
    EXPECT_EQ(elements.size(), 2);
}

TEST(KxFileSysTools, FindOldLogFiles)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    // The sub-folder has to exist before "sub/old3.log" is written, because opening a file does
    // not create its folder.
    for (const char* name : {"old.log", "OLD2.LOG", "new.log", "old.txt", "sub/old3.log"}) {
        QDir(root).mkpath(QStringLiteral("sub"));
        WriteFile(root + u'/' + QString::fromLatin1(name));
    }
    QDir(root).mkpath(QStringLiteral("folder.log"));
    // new.log is left out and keeps its current time. The folder is backdated separately below, so
    // that its age cannot be the reason for its absence from the result.
    for (const char* name : {"old.log", "OLD2.LOG", "old.txt", "sub/old3.log"})
        SetModified(root + u'/' + QString::fromLatin1(name), old);
    SetDirModified(root + QStringLiteral("/folder.log"), old);

    QStringList list{QStringLiteral("stale")};
    const TDateTime before = ToDateTime(QDateTime::currentDateTime().addDays(-1));
    EXPECT_TRUE(kxfilesystools::FindOldLogFiles(root, QString(), list, before));
    // The date rules out new.log, the extension old.txt, the level old3.log, and folder.log is no
    // file. OLD2.LOG shows that case does not matter.
    EXPECT_EQ(Sorted(list), Sorted({root + QStringLiteral("/OLD2.LOG"), root + QStringLiteral("/old.log")}));

    const TDateTime longAgo = ToDateTime(QDateTime::currentDateTime().addDays(-100));
    // Finding nothing gives false. The list still holds two names from the call before, so its
    // being empty proves that it was cleared.
    EXPECT_FALSE(kxfilesystools::FindOldLogFiles(root + u'/', QString(), list, longAgo));
    EXPECT_TRUE(list.isEmpty());
}

TEST(KxFileSysTools, FindFilesOlderThanDays)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QDateTime now = QDateTime::currentDateTime();
    struct File {
        const char* name;
        double daysAgo;
    };
    // Written as 2.0 / 24 to force a floating point division; 2 / 24 would be 0 and d would get
    // the same age as c. As it is, d is about 4.92 days old.
    const File files[] = {{"c.txt", 5}, {"a.txt", 10}, {"b.txt", 3}, {"d.txt", 5 - 2.0 / 24}, {"e.bin", 20}};
    for (const File& f : files) {
        WriteFile(root + u'/' + QString::fromLatin1(f.name));
        SetModified(root + u'/' + QString::fromLatin1(f.name), now.addSecs(qint64(-f.daysAgo * 86400)));
    }
    // Both the folder and the file in it match "*.txt". The count of 4 below shows that neither is
    // listed.
    QDir(root).mkpath(QStringLiteral("sub.txt"));
    WriteFile(root + QStringLiteral("/sub.txt/inner.txt"));
    QThread::msleep(20);   // creation times must lie before "now"

    const auto name = [&](const char* n) { return root + u'/' + QString::fromLatin1(n); };
    QStringList list;
    // With the flag false the oldest comes first: a (10 days), c and d (about 5), then b (3). With
    // true the order is reversed. The upper-case mask finds the lower-case names.
    ASSERT_TRUE(kxfilesystools::FindFilesOlderThanDays(root, 0, list, false, QStringLiteral("*.TXT")));
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], name("a.txt"));
    // c and d are two hours apart: equal to the day, both between a and b.
    EXPECT_EQ(Sorted(list.mid(1, 2)), Sorted({name("c.txt"), name("d.txt")}));
    EXPECT_EQ(list[3], name("b.txt"));

    ASSERT_TRUE(kxfilesystools::FindFilesOlderThanDays(root, 0, list, true, QStringLiteral("*.txt")));
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], name("b.txt"));
    EXPECT_EQ(list[3], name("a.txt"));

    ASSERT_TRUE(kxfilesystools::FindFilesOlderThanDays(root, 0, list, false, QStringLiteral("*.*")));
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(list[0], name("e.bin"));

    // A file made just now is not older than a day.
    WriteFile(name("fresh.txt"));
    kxfilesystools::FindFilesOlderThanDays(root, 1, list, false, QStringLiteral("*.txt"));
    EXPECT_FALSE(list.contains(name("fresh.txt")));

    EXPECT_FALSE(kxfilesystools::FindFilesOlderThanDays(root + QStringLiteral("/missing"), 0, list, false,
                                                        QStringLiteral("*")));
    EXPECT_TRUE(list.isEmpty());
    // A negative number of days raises an error instead of returning false, and its text names the
    // unit.
    EXPECT_TRUE(RaisedMessage([&] { kxfilesystools::FindFilesOlderThanDays(root, -1, list, false, QString()); })
                    .value_or(QString())
                    .contains(QStringLiteral("kxfilesystools")));
}

TEST(KxFileSysTools, SelectDirectoryDlgGoesThroughTheDialogService)
{
    QList<bool> allowCreate;
    const auto seen = [&](const TDialogRequest& r) { allowCreate << r.AllowCreate; };
    // Answers are queued in the order of the calls below: the first picks a folder, the second
    // returns an empty path, which stands for a cancelled dialog. Each Inspect records the request
    // of the answer before it.
    TDialogScript script;
    script.ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Mappa"), QStringLiteral("/tmp/valasztott"),
                      TDialogScript::Exact)
        .Inspect(seen)
        .ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Mappa"), QString())
        .Inspect(seen);
    QString dir;
    EXPECT_TRUE(kxfilesystools::SelectDirectoryDlg(QStringLiteral("Mappa"), QStringLiteral("/"), dir, false));
    EXPECT_EQ(dir, QStringLiteral("/tmp/valasztott"));
    QString kept = QStringLiteral("/unchanged");
    EXPECT_FALSE(kxfilesystools::SelectDirectoryDlg(QStringLiteral("Mappa"), QStringLiteral("/"), kept, true));
    EXPECT_EQ(kept, QStringLiteral("/unchanged")) << "a cancelled dialog leaves the folder";
    // The last argument of SelectDirectoryDlg has to arrive in the request as AllowCreate, in the
    // order of the two calls.
    EXPECT_EQ(allowCreate, (QList<bool>{false, true}));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_kxfilesystools

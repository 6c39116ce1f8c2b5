/*
 * Pins down the string, file-name and file-system helpers by comparing their results with literal
 * expected values. The text tests need no setup and are largely table driven: a row goes through
 * the call under test, and SCOPED_TRACE names the row if it fails. The file-system test works on
 * real files below a QTemporaryDir, and its later checks depend on what the earlier ones created,
 * renamed or deleted, so their order matters. The directory test changes the process-wide current
 * directory and puts it back. Throughout, empty or out-of-range input is expected to give an
 * ordinary result, not an exception.
 */
#include "platform/core/strutils.h"
#include "platform/core/datetime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_strutils {

TEST(StrUtils, TrimRemovesControlCharsAndBlanksOnly)
{
    const QString nbsp(QChar(0x00A0));
    // The literal is split after \x01 because a hex escape takes as many hex digits as follow, and
    // the a, b and c of the text would be swallowed by it.
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n\x01" "abc d\x1f ")), QStringLiteral("abc d"));
    EXPECT_EQ(Trim(nbsp + u'x' + nbsp), nbsp + u'x' + nbsp);   // above ' ': kept
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(Trim(QString()), QString());
    EXPECT_EQ(TrimLeft(QStringLiteral("\t a b ")), QStringLiteral("a b "));
    EXPECT_EQ(TrimRight(QStringLiteral(" a b \t")), QStringLiteral(" a b"));
    // The explicit length 3 puts both NUL characters into the string. Without it fromUtf8 would
    // stop at the first NUL and Trim would be tested on an empty string.
    EXPECT_EQ(Trim(QString::fromUtf8("\0x\0", 3)), QStringLiteral("x"));
}

TEST(StrUtils, PosAndCopyAreOneBased)
{
    const QString s = QStringLiteral("abcabc");
    EXPECT_EQ(Pos(QStringLiteral("b"), s), 2);
    // The third argument is the one-based place where the search starts, but the result still
    // counts from the start of the string: the b found from place 3 is reported as 5, not 3.
    EXPECT_EQ(Pos(QStringLiteral("b"), s, 3), 5);
    EXPECT_EQ(Pos(QStringLiteral("b"), s, 6), 0);
    EXPECT_EQ(Pos(QStringLiteral("x"), s), 0);
    // An empty pattern counts as not found. QString::indexOf would report a match at 0 here, so a
    // plain "indexOf plus one" would give 1.
    EXPECT_EQ(Pos(QString(), s), 0);
    // Start places outside 1 to 6 find nothing. Place 0 is not moved up to 1, although an "a"
    // stands there; Copy below treats a low index differently.
    EXPECT_EQ(Pos(QStringLiteral("a"), s, 0), 0);
    EXPECT_EQ(Pos(QStringLiteral("a"), s, 7), 0);
    EXPECT_EQ(Pos(QStringLiteral("B"), s), 0);   // case matters

    struct Case {
        int index, count;
        const char* expected;
    };
    // An index below 1 is taken as 1 and the count is not shortened for it, so Copy(-5, 2) is
    // still "ab". A count reaching past the end is cut: Copy(5, 10) gives the two characters left.
    // An index past the end or a count of zero or less gives an empty string.
    for (const Case& c : {Case{1, 3, "abc"}, Case{2, 2, "bc"}, Case{5, 10, "bc"}, Case{0, 2, "ab"},
                          Case{-5, 2, "ab"}, Case{7, 1, ""}, Case{2, 0, ""}, Case{2, -1, ""}}) {
        SCOPED_TRACE(QString::asprintf("Copy(%d, %d)", c.index, c.count).toStdString());
        EXPECT_EQ(Copy(s, c.index, c.count), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(LeftStr(s, 2), QStringLiteral("ab"));
    EXPECT_EQ(LeftStr(s, 99), s);
    EXPECT_EQ(LeftStr(s, -1), QString());
    EXPECT_EQ(RightStr(s, 2), QStringLiteral("bc"));
    EXPECT_EQ(RightStr(s, -1), QString());
    EXPECT_EQ(StringOfChar(u'-', 3), QStringLiteral("---"));
    EXPECT_EQ(StringOfChar(u'-', -3), QString());
}

TEST(StrUtils, CaseInsensitiveComparisonsIncludeHungarianLetters)
{
    EXPECT_TRUE(SameText(QStringLiteral("ÁRVÍZTŰRŐ tükörfúrógép"), QStringLiteral("árvíztűrő TÜKÖRFÚRÓGÉP")));
    // Folding case does not fold accents: a and á remain different letters.
    EXPECT_FALSE(SameText(QStringLiteral("a"), QStringLiteral("á")));
    EXPECT_EQ(CompareText(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(CompareText(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
    EXPECT_GT(CompareText(QStringLiteral("b"), QStringLiteral("A")), 0);
    // The check asks for a difference alone, so the sign of a case-sensitive comparison is left
    // open here.
    EXPECT_NE(CompareStr(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_EQ(UpperCase(QStringLiteral("őű")), QStringLiteral("ŐŰ"));
    EXPECT_EQ(LowerCase(QStringLiteral("ŐŰ")), QStringLiteral("őű"));
    EXPECT_TRUE(StartsText(QStringLiteral("SZÁM"), QStringLiteral("számla")));
    // An empty prefix matches, while an empty search text in ContainsText below does not. Callers
    // that pass user input on have to know this difference.
    EXPECT_TRUE(StartsText(QString(), QStringLiteral("x")));
    EXPECT_TRUE(EndsText(QStringLiteral(".PDF"), QStringLiteral("a.pdf")));
    EXPECT_TRUE(ContainsText(QStringLiteral("Nyomda Kft."), QStringLiteral("KFT")));
    EXPECT_FALSE(ContainsText(QStringLiteral("abc"), QString()));
}

TEST(StrUtils, StringReplace)
{
    struct Case {
        const char* name;
        const char* s;
        const char* from;
        const char* to;
        // A bit combination: 0 replaces the first match with case respected, rfReplaceAll goes on
        // to the end, rfIgnoreCase matches in either case.
        int flags;
        const char* expected;
    };
    // Matching resumes behind the replaced piece, on the source text. So "aaa" with a to aa ends
    // at six letters instead of growing without end, and "aaaa" with aa to b has two matches, at
    // the first and third letter. An empty pattern leaves the text as it was.
    const Case cases[] = {
        {"first only", "a-b-c", "-", "+", 0, "a+b-c"},
        {"all", "a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
        {"case matters", "aXbxc", "x", "_", rfReplaceAll, "aXb_c"},
        {"ignore case", "aXbxc", "x", "_", rfReplaceAll | rfIgnoreCase, "a_b_c"},
        {"ignore case first", "aXbxc", "x", "_", rfIgnoreCase, "a_bxc"},
        {"no rescan", "aaa", "a", "aa", rfReplaceAll, "aaaaaa"},
        {"non-overlapping", "aaaa", "aa", "b", rfReplaceAll, "bb"},
        {"to empty", "a, b, c", ", ", "", rfReplaceAll, "abc"},
        {"empty pattern", "abc", "", "x", rfReplaceAll, "abc"},
        {"absent", "abc", "z", "x", rfReplaceAll, "abc"},
        {"accents", "ŐRÜLT őrült", "ő", "o", rfReplaceAll | rfIgnoreCase, "oRÜLT orült"},
        {"sql quote", "O'Neil's", "'", "''", rfReplaceAll, "O''Neil''s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringReplace(QString::fromUtf8(c.s), QString::fromUtf8(c.from),
                                QString::fromUtf8(c.to), c.flags),
                  QString::fromUtf8(c.expected));
    }
}

// Values put in are never searched again; at one place the longest pattern
// wins; without rfReplaceAll each pattern goes once.
TEST(StrUtils, StringReplaceMultiInOnePass)
{
    // The value for <ceg> is itself the pattern of the next pair. Replacing pair after pair would
    // turn <ceg> into Kiss; one pass over the source leaves <nev> standing in the result.
    const QList<std::pair<QString, QString>> nevek = {
        {QStringLiteral("<ceg>"), QStringLiteral("<nev>")}, {QStringLiteral("<nev>"), QStringLiteral("Kiss")},
        {QStringLiteral("<nev2>"), QStringLiteral("Nagy")}};
    struct Case {
        const char* name;
        const char* s;
        int flags;
        const char* expected;
    };
    // In the row with flags 0, the first <nev> becomes Kiss and the first <ceg> becomes <nev>. The
    // second <nev> and second <ceg> are untouched source text, so the two <nev> in the result have
    // different origins.
    const Case cases[] = {
        {"a value holding another pattern stays", "<ceg>: <nev>", rfReplaceAll, "<nev>: Kiss"},
        {"longest pattern at one place", "<nev2>/<nev>", rfReplaceAll, "Nagy/Kiss"},
        {"case ignored", "<CEG> <Nev>", rfReplaceAll | rfIgnoreCase, "<nev> Kiss"},
        {"case kept", "<CEG> <nev>", rfReplaceAll, "<CEG> Kiss"},
        {"each pattern once", "<nev> <nev> <ceg> <ceg>", 0, "Kiss <nev> <nev> <ceg>"},
        {"nothing to replace", "no patterns", rfReplaceAll, "no patterns"},
        {"empty text", "", rfReplaceAll, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringReplaceMulti(QString::fromUtf8(c.s), nevek, c.flags), QString::fromUtf8(c.expected));
    }
    // An empty pattern matches nothing.
    EXPECT_EQ(StringReplaceMulti(QStringLiteral("ab"), {{QString(), QStringLiteral("x")}}, rfReplaceAll),
              QStringLiteral("ab"));
}

TEST(StrUtils, Quoting)
{
    EXPECT_EQ(QuotedStr(QStringLiteral("It's")), QStringLiteral("'It''s'"));
    EXPECT_EQ(QuotedStr(QString()), QStringLiteral("''"));
    // Two quotes inside are doubled to four, and the enclosing pair makes six.
    EXPECT_EQ(QuotedStr(QStringLiteral("''")), QStringLiteral("''''''"));
    EXPECT_EQ(AnsiQuotedStr(QStringLiteral("a\"b"), u'"'), QStringLiteral("\"a\"\"b\""));

    struct Case {
        const char* s;
        const char* expected;
    };
    // Text is unquoted if it starts with the quote and a closing one is found; otherwise it comes
    // back unchanged, its quotes included. A doubled quote inside stands for one and does not
    // close the text, which is why four quotes in a row give a single one.
    const Case cases[] = {
        {"'It''s'", "It's"},
        {"''", ""},
        {"''''", "'"},
        {"'abc'def", "abc"},        // text after the closing quote is dropped
        {"abc", "abc"},             // not quoted
        {"a'b'", "a'b'"},
        {"'abc", "'abc"},           // never closed
        {"'", "'"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(AnsiDequotedStr(QString::fromUtf8(c.s), u'\''), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("\"x\"\"y\""), u'"'), QStringLiteral("x\"y"));
    // Quoting followed by dequoting must give back the same text, also for text that is empty or
    // looks quoted already.
    for (const char* s : {"", "plain", "It's", "''", "'a'b'"})
        EXPECT_EQ(AnsiDequotedStr(QuotedStr(QString::fromUtf8(s)), u'\''), QString::fromUtf8(s)) << s;
}

TEST(StrUtils, FileNameParts)
{
    struct Case {
        const char* name;
        const char* path;
        const char* dir;
        const char* file;
        const char* ext;
    };
    // Slash and backslash both count as delimiters, even mixed in one name. The path keeps its
    // last delimiter and the folder drops it, except for the root, which would otherwise become
    // empty. The extension runs from the last dot of the file part, dot included: "a.b/noext" has
    // none, and ".bashrc" is extension as a whole.
    const Case cases[] = {
        {"/home/u/a.txt", "/home/u/", "/home/u", "a.txt", ".txt"},
        {"C:\\Tervix\\Sablon\\szamla.rtf", "C:\\Tervix\\Sablon\\", "C:\\Tervix\\Sablon", "szamla.rtf", ".rtf"},
        {"dir\\sub/x.tar.gz", "dir\\sub/", "dir\\sub", "x.tar.gz", ".gz"},
        {"noext", "", "", "noext", ""},
        {"a.b/noext", "a.b/", "a.b", "noext", ""},
        {"/root.txt", "/", "/", "root.txt", ".txt"},
        {"dir/", "dir/", "dir", "", ""},
        {".bashrc", "", "", ".bashrc", ".bashrc"},
        {"name.", "", "", "name.", "."},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString n = QString::fromUtf8(c.name);
        EXPECT_EQ(ExtractFilePath(n), QString::fromUtf8(c.path));
        EXPECT_EQ(ExtractFileDir(n), QString::fromUtf8(c.dir));
        EXPECT_EQ(ExtractFileName(n), QString::fromUtf8(c.file));
        EXPECT_EQ(ExtractFileExt(n), QString::fromUtf8(c.ext));
    }

    // The dots in the folder name must not be taken for the start of an extension, which the next
    // line, a file without one, shows best.
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a.b/c.txt"), QStringLiteral(".pdf")), QStringLiteral("/a.b/c.pdf"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a.b/c"), QStringLiteral(".pdf")), QStringLiteral("/a.b/c.pdf"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("x\\c.tar.gz"), QString()), QStringLiteral("x\\c.tar"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    // A closing backslash is accepted as the delimiter, so no slash is added behind it.
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("C:\\x\\")), QStringLiteral("C:\\x\\"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp/")), QStringLiteral("/tmp"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("C:\\x\\")), QStringLiteral("C:\\x"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp")), QStringLiteral("/tmp"));
}

TEST(StrUtils, FileSystemRoutinesOnRealFiles)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = IncludeTrailingPathDelimiter(tmp.path());

    const QString deep = root + QStringLiteral("a/bé/c");
    EXPECT_FALSE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));   // already there
    EXPECT_FALSE(ForceDirectories(QString()));
    EXPECT_FALSE(FileExists(deep));        // a folder is no file

    const QString file = root + QStringLiteral("a/adat.txt");
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(FileSize(file), -1);
    EXPECT_EQ(FileAge(file), -1);
    {
        // The inner block ends the QFile, which closes it and writes out the five bytes before the
        // size is read below.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    // An hour back, so that a time stamp that was never applied could not pass for the expected
    // one.
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(file);
        // ReadWrite keeps the content. WriteOnly alone would truncate the file, and the size check
        // below would see 0 instead of 5.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(root + QStringLiteral("a\\adat.txt")));   // Windows delimiter
    EXPECT_EQ(FileSize(file), 5);
    EXPECT_EQ(FileSize(deep), -1);
    EXPECT_EQ(MilliSecondsBetween(FileAge(file), QDateTimeToDateTime(stamp)), 0);

    const QString moved = root + QStringLiteral("a/bé/áthelyezve.txt");
    // The target lies in another folder, so renaming also has to move the file.
    EXPECT_TRUE(RenameFile(file, moved));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(FileExists(moved));

    // An existing target is left alone.
    const QString other = root + QStringLiteral("other.txt");
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_FALSE(RenameFile(moved, other));
    // The two files differ in length, 1 and 5 bytes, so the size tells whether the target was
    // overwritten.
    EXPECT_EQ(FileSize(other), 1);
    EXPECT_TRUE(FileExists(moved));
    EXPECT_FALSE(RenameFile(root + QStringLiteral("missing"), root + QStringLiteral("m2")));

    EXPECT_TRUE(RenameFile(root + QStringLiteral("a/bé/c"), root + QStringLiteral("c2")));
    EXPECT_TRUE(DirectoryExists(root + QStringLiteral("c2")));

    EXPECT_FALSE(DeleteFile(root + QStringLiteral("c2")));   // folders are not deleted
    EXPECT_TRUE(DeleteFile(moved));
    EXPECT_FALSE(FileExists(moved));
    EXPECT_FALSE(DeleteFile(moved));
    EXPECT_FALSE(DeleteFile(QString()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(DirectoryExists(QString()));
}

TEST(StrUtils, CurrentDirAndExpandFileName)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    // The temporary path may lead through a symbolic link while the system reports the resolved
    // directory, so both sides are made canonical before they are compared.
    const QString cwd = QFileInfo(tmp.path()).canonicalFilePath();
    EXPECT_EQ(QFileInfo(GetCurrentDir()).canonicalFilePath(), cwd);
    EXPECT_FALSE(GetCurrentDir().endsWith(u'/'));
    // There is no folder x: the dots are resolved on the text of the name, without looking at the
    // disk.
    EXPECT_EQ(ExpandFileName(QStringLiteral("x/../y.txt")), GetCurrentDir() + QStringLiteral("/y.txt"));
    EXPECT_EQ(ExpandFileName(QStringLiteral("sub\\z.txt")), GetCurrentDir() + QStringLiteral("/sub/z.txt"));
    EXPECT_EQ(ExpandFileName(QStringLiteral("/a/./b/../c/")), QStringLiteral("/a/c/"));
    EXPECT_EQ(ExpandFileName(QString()), QString());
    // Goes back before tmp is destroyed and its folder removed; later tests would otherwise run in
    // a directory that no longer exists.
    QDir::setCurrent(saved);
}

TEST(StrUtils, ProgramPathAndParameters)
{
    // On Linux this link leads to the running executable, which gives a value independent of argv.
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    EXPECT_EQ(ParamStr(0), exe);
    EXPECT_EQ(ExtractProgramPath(), ExtractFilePath(exe));
    EXPECT_TRUE(ExtractProgramPath().endsWith(u'/'));
    // Item 0 of the list is the program itself, so the count of parameters is one less than the
    // list's size, and parameters start at 1.
    const QStringList args = QCoreApplication::arguments();
    EXPECT_EQ(ParamCount(), args.size() - 1);
    for (int i = 1; i < args.size(); ++i)
        EXPECT_EQ(ParamStr(i), args.at(i));
    EXPECT_EQ(ParamStr(int(args.size())), QString());
    EXPECT_EQ(ParamStr(-1), QString());
}

}  // namespace test_strutils

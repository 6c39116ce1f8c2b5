/*
 * Exercises CSV parsing, CSV writing and the TKXTextDataObject table, from plain strings through
 * files and data sets to a database query and back. The case tables send one input along several
 * paths (text to rows, file to rows, text or file to table) and flatten the results with Show or
 * ShowTable, so that one string comparison covers a whole table. Errors are compared by their
 * message, as caught by RaisedMessage. File tests work in a temporary directory of their own, and
 * the last test also needs the connection supplied by its fixture.
 */
#include "base/kxtextfiles.h"

#include "platform/core/boundedread.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/pgfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/raised.h"
#include "tests/support/sparsefile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test_kxtextdataobject {

using namespace kxtextfiles;

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString DQ = QStringLiteral("\"");

using tvxtest::RaisedMessage;

// Two rows of two cells come out as [a|b] [1|2]. No rows give an empty string, which is what a
// case with an expected error compares against.
QString Show(const TKXTextRecArray& rows)
{
    QStringList lines;
    for (const TStringDynArray& row : rows)
        lines.append(QStringLiteral("[") + row.join(QStringLiteral("|")) + QStringLiteral("]"));
    return lines.join(u' ');
}

// The table's rows, the header first, as Show writes them.
QString ShowTable(const TKXTextDataObject& t)
{
    // This has to come first, because FieldCount raises on an object that holds no table.
    if (t.IsEmpty())
        return Show({});
    TKXTextRecArray rows;
    TStringDynArray header;
    for (int c = 0; c < t.FieldCount(); ++c)
        header << t.GetFieldNames(c);
    rows << header;
    // Count leaves the header out and row 0 is the first data row, so a table with only a header
    // shows as a single bracket pair.
    for (int r = 0; r < t.Count(); ++r) {
        TStringDynArray row;
        for (int c = 0; c < t.FieldCount(); ++c)
            row << t.GetValueByFieldIndex(r, c);
        rows << row;
    }
    return Show(rows);
}

// gtest's ASSERT_ macros return without a value, so a function that returns bytes has to use
// EXPECT_. After a failed open the result is an empty array and the caller's own checks go on from
// there.
QByteArray ReadBytes(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Opening with WriteOnly truncates, so a test can reuse one file name for many contents. The file
// is closed when f goes out of scope, so a loader called next finds all the bytes on disk. A
// failed ASSERT_TRUE leaves only this function, not the test that called it.
void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
}

// The separators come last and have defaults, so a case names them only when it needs something
// other than semicolon and double quote.
struct ReadCase {
    const char* name;
    QString text;
    TKXTextRecArray expected;   // empty when an error is expected
    // An empty string means that the read must not raise.
    QString error;
    QString delimiter = QStringLiteral(";");
    QString quote = DQ;
};

// Each case is read four ways, and all four must agree on both the rows and the error.
TEST(KxCsvRead, ReadingRules)
{
    // Blank rows are judged before rows are fitted to the header. With header "a", the row ";x"
    // has text in its second cell, so it stays, and is then cut to one empty cell; " ; " has no
    // text at all and goes. The header's width is settled by its last non-blank name: "name;;"
    // leaves one column, so "1;2;3" becomes just "1", while ";b" keeps its blank first name.
    const ReadCase cases[] = {
        {"blank line disappears, short last row padded",
         "a;b\r\n1;2\r\n\r\n3", {{"a", "b"}, {"1", "2"}, {"3", ""}}, {}},
        {"delimiter inside quotes",
         "a;b\r\n\"x;y\";z", {{"a", "b"}, {"x;y", "z"}}, {}},
        {"CR LF, lone LF and lone CR inside quotes are kept",
         "a;b\r\n\"l1\r\nl2\nl3\rl4\";z", {{"a", "b"}, {"l1\r\nl2\nl3\rl4", "z"}}, {}},
        {"doubled quote inside quotes is one quote",
         "a\r\n\"say \"\"hi\"\"\"", {{"a"}, {"say \"hi\""}}, {}},
        {"two quotes with nothing between are an empty cell",
         "a;b;c\r\n\"\";x;\"\"", {{"a", "b", "c"}, {"", "x", ""}}, {}},
        {"spaces around and just inside the quotes are trimmed",
         "a;b\r\n  \" x \"  ; y ", {{"a", "b"}, {"x", "y"}}, {}},
        {"control characters are trimmed like spaces",
         "a\r\n\t x \x01", {{"a"}, {"x"}}, {}},
        {"trailing blank header names are dropped and rows cut",
         "name;;\r\n1;2;3", {{"name"}, {"1"}}, {}},
        {"blank header name before a real one stays",
         ";b\r\n1;2", {{"", "b"}, {"1", "2"}}, {}},
        {"a row of blank cells and delimiters disappears",
         "a;b\r\n ; \r\n1;2\r\n;;;", {{"a", "b"}, {"1", "2"}}, {}},
        {"a row whose only text lies beyond the header is kept, cut",
         "a\r\n;x", {{"a"}, {""}}, {}},
        {"lone CR and lone LF end rows",
         "a;b\r1;2\n3;4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}, {}},
        {"final line break opens no row",
         "a\r\n1\r\n", {{"a"}, {"1"}}, {}},
        {"header only", "a;b\r\n", {{"a", "b"}}, {}},
        {"quotes inside an unquoted cell switch quoting and vanish",
         "x;y\r\nab\"c;d\"e;f", {{"x", "y"}, {"abc;de", "f"}}, {}},
        {"doubled quote outside quotes reads as nothing",
         "a\r\nx\"\"y", {{"a"}, {"xy"}}, {}},
        {"unclosed quote runs to the end of the text",
         "a;b\r\n\"x;y\r\nz", {{"a", "b"}, {"x;y\r\nz", ""}}, {}},
        {"Hungarian accents pass unchanged",
         "név;város\r\nŐry Ödön;Győr", {{"név", "város"}, {"Őry Ödön", "Győr"}}, {}},
        {"multi-character delimiter and quote",
         "a||b\r\n''x||y''||''it''''s''", {{"a", "b"}, {"x||y", "it''s"}}, {},
         QStringLiteral("||"), QStringLiteral("''")},
        {"empty quote: quote characters are text",
         "a;b\r\n\"x\";y", {{"a", "b"}, {"\"x\"", "y"}}, {}, QStringLiteral(";"), QString()},
        {"TAB delimiter", "a\tb\r\n1\t\"2\t3\"", {{"a", "b"}, {"1", "2\t3"}}, {},
         QStringLiteral("\t"), DQ},
        {"first line blank", "\r\na;b", {}, QStringLiteral("Empty CSV header!")},
        {"header of blank cells", " ; ;\r\n1;2", {}, QStringLiteral("Empty CSV header!")},
        {"only spaces and line breaks", "  \r\n \r\n", {}, QStringLiteral("Empty CSV Text!")},
        {"empty text", "", {}, QStringLiteral("Empty CSV Text!")},
        {"no delimiter", "a;b", {}, QStringLiteral("No delimiter!"), QString(), DQ},
        {"an empty quoted text is an empty table", "\"\"", {}, {}},
        {"a no-break space is no blank", "a\r\n\u00A0x\u00A0", {{"a"}, {"\u00A0x\u00A0"}}, {}},
        {"a delimiter outside ASCII", "a\u00A7b\r\n1\u00A7\"2\u00A73\"", {{"a", "b"}, {"1", "2\u00A73"}}, {},
         QStringLiteral("\u00A7"), DQ},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One file serves all cases; each pass overwrites it.
    const QString fn = dir.filePath(QStringLiteral("eset.csv"));
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TKXTextRecArray rows;
        // RaisedMessage gives nothing when the call does not raise, and value_or turns that into
        // the empty string used in c.error. When the parse raises, the assignment never happens
        // and rows stays empty, matching the empty expected array.
        const QString error =
            RaisedMessage([&] { rows = ParseCSVText(c.text, c.delimiter, c.quote); }).value_or(QString());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Show(rows), Show(c.expected));
        // A file in windows-1250 reads the same (its bytes are scanned
        // where the separators are ASCII).
        WriteBytes(fn, codepage::EncodeAnsi(c.text));
        TKXTextRecArray fromFile;
        const QString fileError =
            RaisedMessage([&] { fromFile = LoadCSVFileToRows(fn, c.delimiter, c.quote); }).value_or(QString());
        EXPECT_EQ(fileError, c.error);
        EXPECT_EQ(Show(fromFile), Show(c.expected));
        // The text table keeps its cells in a store of its own: from a text
        // and from the file it holds the same rows; a failed read keeps the
        // table it held.
        for (const bool fromText : {true, false}) {
            SCOPED_TRACE(fromText ? "table from the text" : "table from the file");
            TKXTextDataObject t;
            t.SetDelimiter(QStringLiteral(";"));
            // Seeds the object with a known table, header "régi" and one row "sor", so that a
            // failed load can be told apart from one that clears the object.
            t.LoadFromCSVString(QStringLiteral("régi\r\nsor"));
            // The case's separators are set only after the seeding, because one case has an empty
            // delimiter, with which the seed text itself would be refused.
            t.SetDelimiter(c.delimiter);
            t.SetQuote(c.quote);
            const QString tableError = RaisedMessage([&] {
                                           if (fromText)
                                               t.LoadFromCSVString(c.text);
                                           else
                                               t.LoadFromCSVFile(fn);
                                       }).value_or(QString());
            EXPECT_EQ(tableError, c.error);
            // On success the new rows must have replaced the seed; on an error the seed must still
            // be there.
            EXPECT_EQ(ShowTable(t), c.error.isEmpty() ? Show(c.expected) : QStringLiteral("[régi] [sor]"));
        }
    }
}

// Built like ReadCase: an empty error means success, and the separators may be left out.
struct WriteCase {
    const char* name;
    TKXTextRecArray rows;
    QString expected;
    QString error;
    QString delimiter = QStringLiteral(";");
    QString quote = DQ;
};

TEST(KxCsvWrite, WritingRules)
{
    // A cell enclosed in the quote as a whole loses that pair before it is quoted, so "ab" with
    // its quotes is written with one pair, not three. A cell that is one quote character has no
    // pair to lose: it is doubled and then enclosed, which makes four quotes in a row. The
    // separator check refuses a quote and delimiter when either contains the other, or when one
    // holds a CR or LF. An empty delimiter passes here, although ParseCSVText refuses it.
    const WriteCase cases[] = {
        {"default separators: quoted cells, TAB, CR LF after every line",
         {{"a", "b"}, {"1", "2"}}, "\"a\"\t\"b\"\r\n\"1\"\t\"2\"\r\n", {}, QStringLiteral("\t"), DQ},
        {"a quote between letters is doubled", {{"h"}, {"a\"b"}}, "\"h\"\r\n\"a\"\"b\"\r\n", {}},
        {"a cell already enclosed keeps its one pair", {{"h"}, {"\"ab\""}}, "\"h\"\r\n\"ab\"\r\n", {}},
        {"an empty cell is two quotes", {{"a", "b"}, {"", "x"}}, "\"a\";\"b\"\r\n\"\";\"x\"\r\n", {}},
        {"empty quote writes cells as they are", {{"a", "b"}, {"", "x\"y"}},
         "a;b\r\n;x\"y\r\n", {}, QStringLiteral(";"), QString()},
        {"a lone quote character survives", {{"h"}, {"\""}}, "\"h\"\r\n\"\"\"\"\r\n", {}},
        {"delimiter and line break stay inside the quotes", {{"h"}, {"x;y\r\nz"}},
         "\"h\"\r\n\"x;y\r\nz\"\r\n", {}},
        {"short rows are not filled up", {{"a", "b", "c"}, {"1"}}, "\"a\";\"b\";\"c\"\r\n\"1\"\r\n", {}},
        {"multi-character quote", {{"it''s"}}, "''it''''s''\r\n", {}, QStringLiteral(";"),
         QStringLiteral("''")},
        {"empty delimiter joins the cells by nothing", {{"a", "b"}, {"1", "2"}},
         "\"a\"\"b\"\r\n\"1\"\"2\"\r\n", {}, QString(), DQ},
        {"no rows", {}, {}, QStringLiteral("Invalid data to save!")},
        {"quote equal to the delimiter", {{"a"}}, {},
         QStringLiteral("Same Quote or Delimiter or Line Delimiter!"), QStringLiteral(";"),
         QStringLiteral(";")},
        {"quote containing the delimiter", {{"a"}}, {},
         QStringLiteral("Same Quote or Delimiter or Line Delimiter!"), QStringLiteral(";"),
         QStringLiteral("\";")},
        {"delimiter containing the quote", {{"a"}}, {},
         QStringLiteral("Same Quote or Delimiter or Line Delimiter!"), QStringLiteral("\";"), DQ},
        {"delimiter with a line break", {{"a"}}, {},
         QStringLiteral("Same Quote or Delimiter or Line Delimiter!"), QStringLiteral(";\n"), DQ},
        {"quote with a CR", {{"a"}}, {},
         QStringLiteral("Same Quote or Delimiter or Line Delimiter!"), QStringLiteral(";"),
         QStringLiteral("\r")},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        const QString error =
            RaisedMessage([&] { text = BuildCSVText(c.rows, c.delimiter, c.quote); }).value_or(QString());
        EXPECT_EQ(error, c.error);
        // A null QString equals an empty one, so the error cases, whose text is never assigned,
        // match their empty expectation.
        EXPECT_EQ(text, c.expected);
    }
}

// Cells that must come back unchanged through text and files.
TKXTextRecArray TrickyRows()
{
    // The data rows mix accents, separators, line breaks and quotes at different places in a cell.
    // All characters exist in windows-1250, so the same rows can also go through a file in that
    // encoding. Index 0 is the header, which puts the cell "\"\"x\"\"" at [5][2].
    return {
        {"kód", "név", "megjegyzés", "üres"},
        {"1", "Árvíztűrő tükörfúrógép", "pontos;vessző", ""},
        {"2", "\"Alfa\" Kft.", "sor1\r\nsor2", ""},
        {"3", "idéző \" jel", "tab\tbelül", "x"},
        {"4", "\"", "a\"\"b", ""},
        {"5", "őŐűŰ", "\"\"x\"\"", "€"},
    };
}

TEST(KxCsvRoundTrip, ThroughTextWithEverySeparatorKind)
{
    struct Sep {
        const char* name;
        QString delimiter, quote;
    };
    const Sep seps[] = {
        {"TAB and double quote", QStringLiteral("\t"), DQ},
        {"semicolon and double quote", QStringLiteral(";"), DQ},
        {"multi-character", QStringLiteral("<|>"), QStringLiteral("''")},
    };
    TKXTextRecArray expected = TrickyRows();
    // A cell enclosed in quotes as a whole is written without that pair.
    expected[5][2] = QStringLiteral("\"x\"");
    // With the double quote, ""x"" loses its outer pair and becomes "x", whose quotes are doubled
    // and enclosed for the file; reading that gives back "x".
    for (const Sep& s : seps) {
        SCOPED_TRACE(s.name);
        TKXTextRecArray rows = TrickyRows();
        // When the quote is '' the double quotes are ordinary text and nothing is stripped, so the
        // cell returns whole. The change to expected lasts for the rest of the loop, so the
        // entries that use the double quote must stand before this one in seps.
        if (s.quote != DQ)
            expected[5][2] = QStringLiteral("\"\"x\"\"");
        const QString text = BuildCSVText(rows, s.delimiter, s.quote);
        EXPECT_EQ(Show(ParseCSVText(text, s.delimiter, s.quote)), Show(expected));
    }
}

TEST(KxCsvRoundTrip, ThroughFilesInWindows1250)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fn = dir.filePath(QStringLiteral("tabla.csv"));
    TKXTextDataObject out;
    out.SetDelimiter(QStringLiteral(";"));
    out.LoadFromTextArray(TrickyRows());
    out.SaveToCSVFile(fn);

    const QByteArray bytes = ReadBytes(fn);
    // The writer puts no UTF-8 mark in front, which matters because the loaders choose the
    // encoding by that mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.startsWith(codepage::EncodeAnsi(QStringLiteral("\"kód\";\"név\""))));
    EXPECT_TRUE(bytes.contains("\xF5\xD5\xFB\xDB"));   // őŐűŰ in windows-1250
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    // Both loaders use the delimiter set on the object, so the one with TabSep in its name reads
    // this semicolon file too.
    for (const bool tabSep : {false, true}) {
        SCOPED_TRACE(tabSep ? "LoadFromTabSepTextFile" : "LoadFromCSVFile");
        TKXTextDataObject in;
        in.SetDelimiter(QStringLiteral(";"));
        if (tabSep)
            in.LoadFromTabSepTextFile(fn);
        else
            in.LoadFromCSVFile(fn);
        ASSERT_FALSE(in.IsEmpty());
        // TrickyRows has six rows and the first is the header.
        ASSERT_EQ(in.Count(), 5);
        EXPECT_EQ(in.FieldCount(), 4);
        // Column names match without regard to case, accented letters included. Data row 0 here is
        // TrickyRows()[1].
        EXPECT_EQ(in.GetValues(0, QStringLiteral("NÉV")), QStringLiteral("Árvíztűrő tükörfúrógép"));
        EXPECT_EQ(in.GetValues(1, QStringLiteral("név")), QStringLiteral("\"Alfa\" Kft."));
        EXPECT_EQ(in.GetValues(1, QStringLiteral("megjegyzés")), QStringLiteral("sor1\r\nsor2"));
        EXPECT_EQ(in.GetValues(3, QStringLiteral("név")), QStringLiteral("\""));
        EXPECT_EQ(in.GetValues(3, QStringLiteral("megjegyzés")), QStringLiteral("a\"\"b"));
        EXPECT_EQ(in.GetValues(4, QStringLiteral("üres")), QStringLiteral("€"));
        TKXTextRecArray expected = TrickyRows();
        expected[5][2] = QStringLiteral("\"x\"");   // the enclosing pair is not kept
        // Both sides pass through the same writing rules, so the comparison covers the whole
        // table, including cells not looked up above.
        EXPECT_EQ(in.SaveToCSVString(), BuildCSVText(expected, QStringLiteral(";"), DQ));
    }
}

TEST(KxCsvFiles, Utf8ByteOrderMarkIsRecognisedElseWindows1250)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("név;ár\r\nŐrlő;1\r\n");
    const QString utf8 = dir.filePath(QStringLiteral("utf8.csv"));
    const QString ansi = dir.filePath(QStringLiteral("ansi.csv"));
    WriteBytes(utf8, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    WriteBytes(ansi, codepage::EncodeAnsi(text));
    // The two files hold the same text in different encodings and must be indistinguishable once
    // loaded, through the object and through LoadCSVFileToRows alike.
    for (const QString& fn : {utf8, ansi}) {
        SCOPED_TRACE(fn.toStdString());
        TKXTextDataObject a;
        a.SetDelimiter(QStringLiteral(";"));
        a.LoadFromCSVFile(fn);
        EXPECT_EQ(a.GetFieldNames(0), QStringLiteral("név"));
        EXPECT_EQ(a.GetValues(0, QStringLiteral("név")), QStringLiteral("Őrlő"));
        const TKXTextRecArray rows = LoadCSVFileToRows(fn, QStringLiteral(";"), DQ);
        EXPECT_EQ(Show(rows), QStringLiteral("[név|ár] [Őrlő|1]"));
    }
    // Without a mark, UTF-8 bytes are read as windows-1250 characters.
    const QString bare = dir.filePath(QStringLiteral("bare.csv"));
    WriteBytes(bare, text.toUtf8());
    TKXTextDataObject b;
    b.SetDelimiter(QStringLiteral(";"));
    b.LoadFromCSVFile(bare);
    // The é of "név" is the two bytes C3 A9 in UTF-8, and windows-1250 reads these as Ă and ©, so
    // the header becomes "nĂ©v". No error is raised for such a file.
    EXPECT_EQ(b.GetFieldNames(0), codepage::DecodeAnsi(QStringLiteral("név").toUtf8()));
}

// A table file above 256 MiB (sparse, made here) is refused by each loader
// at once, unread, naming its size and the limit; one at the limit is read.
TEST(KxCsvFiles, ATableFileAboveTheLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fn = dir.filePath(QStringLiteral("nagy.txt"));
    // The file begins with a well-formed TAB table, so a refusal can only come from its size.
    ASSERT_TRUE(tvxtest::WriteSparseFile(fn, "a\tb\r\n1\t2\r\n", 257LL * 1024 * 1024));
    const QString text = FileTooLargeText(fn, 257LL * 1024 * 1024, 256LL * 1024 * 1024);
    // Pins the wording once; the three loads below are then compared with this text. The size in
    // bytes, 257 * 1024 * 1024, is shown as 257 MB.
    EXPECT_EQ(text, QStringLiteral("A(z) %1 fájl mérete (257 MB) nagyobb a megengedett 256 MB-nál.").arg(fn));
    tvxtest::ResetPeak();
    // The baseline is taken after the reset, so the difference measured below belongs to the three
    // loads. Reading the file even once would need about 257 MiB, far above the 64 MiB allowed.
    const qint64 before = tvxtest::PeakResident();
    TKXTextDataObject table;
    EXPECT_EQ(RaisedMessage([&] { table.LoadFromTabSepTextFile(fn); }), text);
    EXPECT_EQ(RaisedMessage([&] { table.LoadFromCSVFile(fn); }), text);
    EXPECT_EQ(RaisedMessage([&] { LoadCSVFileToRows(fn, QStringLiteral("\t"), DQ); }), text);
    EXPECT_LT(tvxtest::PeakResident() - before, 64LL * 1024 * 1024) << "refused without reading";
    EXPECT_TRUE(table.IsEmpty());
}

TEST(KxCsvFiles, SeparatorCheckAndFileErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fn = dir.filePath(QStringLiteral("x.txt"));
    WriteBytes(fn, "a;b\r\n1;2\r\n");
    TKXTextDataObject t;
    t.SetQuote(QStringLiteral("\t"));   // contains the default delimiter
    // LoadFromTabSepTextFile checks the separators against each other before parsing, and a
    // refused load leaves the object empty.
    EXPECT_EQ(RaisedMessage([&] { t.LoadFromTabSepTextFile(fn); }),
              QStringLiteral("Same Quote or Delimiter or Line Delimiter!"));
    EXPECT_TRUE(t.IsEmpty());
    // With the quote put right the separators no longer clash, so the next error is the one for
    // the missing delimiter.
    t.SetDelimiter(QString());
    t.SetQuote(DQ);
    EXPECT_EQ(RaisedMessage([&] { t.LoadFromTabSepTextFile(fn); }), QStringLiteral("No delimiter!"));
    // The plain CSV reader parses without the check.
    t.SetDelimiter(QStringLiteral(";"));
    t.SetQuote(QStringLiteral(";"));
    EXPECT_EQ(RaisedMessage([&] { t.LoadFromCSVFile(fn); }), std::nullopt);
    // Only the fact that something is raised is checked for file errors, not the wording. The save
    // fails because the directory "nincs" does not exist.
    EXPECT_TRUE(RaisedMessage([&] { t.LoadFromCSVFile(dir.filePath(QStringLiteral("nincs.csv"))); }));
    EXPECT_TRUE(
        RaisedMessage([&] { t.SaveToCSVFile(dir.filePath(QStringLiteral("nincs/x.csv"))); }));
}

TEST(KxTextDataObject, StateAndAccessors)
{
    TKXTextDataObject t;
    EXPECT_TRUE(t.IsEmpty());
    // Count tells two states apart: -1 when nothing is loaded, 0 when there is a header without
    // rows.
    EXPECT_EQ(t.Count(), -1);
    EXPECT_EQ(t.Delimiter(), QStringLiteral("\t"));
    EXPECT_EQ(t.Quote(), DQ);
    EXPECT_EQ(RaisedMessage([&] { t.FieldCount(); }), QStringLiteral("Az objektum üres!"));
    EXPECT_EQ(RaisedMessage([&] { t.GetFieldNames(0); }), QStringLiteral("Az objektum üres!"));
    EXPECT_EQ(RaisedMessage([&] { t.GetValues(0, QStringLiteral("a")); }),
              QStringLiteral("Az objektum üres!"));
    EXPECT_EQ(RaisedMessage([&] { t.SaveToCSVString(); }), QStringLiteral("Invalid data to save!"));

    // A header alone is a valid table, so the object is no longer empty and the error for row 0 is
    // about the row index.
    t.LoadFromCSVString(QStringLiteral("Kód\tÁrlista\r\n"));
    EXPECT_FALSE(t.IsEmpty());
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(RaisedMessage([&] { t.GetValues(0, QStringLiteral("kód")); }),
              QStringLiteral("Érvénytelen sor index (0)!"));

    t.LoadFromCSVString(QStringLiteral("Kód\tÁrlista\r\nA1\t100\r\nB2\t200"));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.FieldCount(), 2);
    EXPECT_EQ(t.FieldIndex(QStringLiteral("árLISTA")), 1);
    EXPECT_EQ(t.FieldIndex(QStringLiteral("nincs")), -1);
    EXPECT_TRUE(t.IsFieldExists(QStringLiteral("KÓD")));
    // Names are compared without case but with their spaces, so the trailing space makes this a
    // different name.
    EXPECT_FALSE(t.IsFieldExists(QStringLiteral("Kód ")));
    EXPECT_EQ(t.GetValueByFieldIndex(1, 0), QStringLiteral("B2"));
    // The last argument decides what a missing column does: false returns the given default, true
    // raises. For a column that exists the default is ignored.
    EXPECT_EQ(t.GetValueEx(0, QStringLiteral("nincs"), QStringLiteral("alap"), false),
              QStringLiteral("alap"));
    EXPECT_EQ(t.GetValueEx(0, QStringLiteral("árlista"), QStringLiteral("alap"), false),
              QStringLiteral("100"));

    // The lambdas hold t by reference and run only in the loop below, so they see the table of two
    // rows and two columns loaded above; none of them may change it. The row index is checked even
    // when a missing column would be forgiven, as the GetValueEx case with row 2 and false shows.
    const struct {
        const char* name;
        std::function<void()> call;
        QString error;
    } errors[] = {
        {"missing column by name", [&] { t.GetValues(0, QStringLiteral("Ár")); },
         QStringLiteral("Az adott oszlopnév (\"Ár\") nem létezik!")},
        {"missing column must exist", [&] { t.GetValueEx(0, QStringLiteral("x"), {}, true); },
         QStringLiteral("Az adott oszlopnév (\"x\") nem létezik!")},
        {"missing column with errors asked for", [&] { t.FieldIndex(QStringLiteral("y"), true); },
         QStringLiteral("Az adott oszlopnév (\"y\") nem létezik!")},
        {"CheckForFields stops at the first missing",
         [&] { t.CheckForFields(QStringLiteral("kód;árlista;egyik;másik")); },
         QStringLiteral("Az adott oszlopnév (\"egyik\") nem létezik!")},
        {"CheckForFields does not trim names", [&] { t.CheckForFields(QStringLiteral("kód; árlista")); },
         QStringLiteral("Az adott oszlopnév (\" árlista\") nem létezik!")},
        {"row index below 0", [&] { t.GetValueByFieldIndex(-1, 0); },
         QStringLiteral("Érvénytelen sor index (-1)!")},
        {"row index past the end", [&] { t.GetValueEx(2, QStringLiteral("kód"), {}, false); },
         QStringLiteral("Érvénytelen sor index (2)!")},
        {"header index", [&] { t.GetFieldNames(2); }, QStringLiteral("Érvénytelen mező index!")},
        {"field index", [&] { t.GetValueByFieldIndex(0, 5); },
         QStringLiteral("Invalid field index: 5")},
        {"negative field index", [&] { t.GetValueByFieldIndex(0, -1); },
         QStringLiteral("Invalid field index: -1")},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(RaisedMessage(e.call), e.error);
    }
    EXPECT_EQ(RaisedMessage([&] { t.CheckForFields(QStringLiteral("KÓD;Árlista")); }), std::nullopt);

    // A failed parse keeps the table held before.
    EXPECT_EQ(RaisedMessage([&] { t.LoadFromCSVString(QStringLiteral(" \r\n")); }),
              QStringLiteral("Empty CSV Text!"));
    EXPECT_EQ(RaisedMessage([&] { t.AssignFromCSVString(QStringLiteral("\r\nx")); }),
              QStringLiteral("Empty CSV header!"));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetValues(1, QStringLiteral("árlista")), QStringLiteral("200"));

    // Clear brings back the state of a new object, with Count at -1 rather than 0.
    t.Clear();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.Count(), -1);
}

TEST(KxTextDataObject, LoadFromTextArray)
{
    TKXTextDataObject t;
    // Rows are fitted to the header's width: {"1"} gains an empty second cell and {"2", "3", "4"}
    // loses its third.
    t.LoadFromTextArray({{"a", "b"}, {"1"}, {"2", "3", "4"}});
    EXPECT_FALSE(t.IsEmpty());
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetValues(0, QStringLiteral("b")), QString());
    EXPECT_EQ(t.GetValues(1, QStringLiteral("b")), QStringLiteral("3"));
    EXPECT_EQ(t.SaveToCSVString(), QStringLiteral("\"a\"\t\"b\"\r\n\"1\"\t\"\"\r\n\"2\"\t\"3\"\r\n"));

    const struct {
        const char* name;
        TKXTextRecArray rows;
    } bad[] = {
        {"no rows", {}},
        {"header only", {{"a"}}},
        {"empty header", {{}, {"1"}}},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        // A good table is loaded before each bad array, so the checks below prove that a failure
        // empties the object. This differs from the text and file loads, which keep the old table
        // when they fail.
        t.LoadFromTextArray({{"a"}, {"1"}});
        EXPECT_EQ(RaisedMessage([&] { t.LoadFromTextArray(b.rows); }), QStringLiteral("Hibás szövegtömb!"));
        EXPECT_TRUE(t.IsEmpty());
        EXPECT_EQ(t.Count(), -1);
    }
}

}  // namespace

// ---------------------------------------------------------------- data sets

namespace {

// Record i holds kod = i, nev = "tétel i" and ar = i + 0.5, so an expected value can be worked out
// from the record number. With n = 0 the set is open and has no records.
std::unique_ptr<TClientDataSet> MakeNumbered(int n)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    // The fields are made from the definitions, so these must all be added before this call.
    ds->CreateDataSet();
    for (int i = 1; i <= n; ++i) {
        ds->Append();
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(i);
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("tétel %1").arg(i));
        ds->FieldByName(QStringLiteral("ar"))->SetAsFloat(i + 0.5);
        ds->Post();
    }
    // Appending leaves the set on the last record; the tests expect to start from the first.
    ds->First();
    return ds;
}

TEST(KxTextDataObjectDataSet, LoadFromDataSet)
{
    auto ds = MakeNumbered(10);
    TKXTextDataObject t;
    ds->SetRecNo(8);
    // With a row limit, loading starts at the current record. From record 8 of 10 a limit of 5
    // finds only records 8, 9 and 10. The header takes the names as the caller wrote them, hence
    // "KOD" in capitals.
    t.LoadFromDataSet(ds.get(), {QStringLiteral("nev"), QStringLiteral("KOD")}, 5);
    EXPECT_FALSE(t.IsEmpty());
    // Loading walks through the caller's data set, so it must put the record back and enable the
    // controls again, also when it raises, as tested further down.
    EXPECT_EQ(ds->RecNo(), 8);
    EXPECT_FALSE(ds->ControlsDisabled());
    EXPECT_EQ(t.SaveToCSVString(), QStringLiteral("\"nev\"\t\"KOD\"\r\n\"tétel 8\"\t\"8\"\r\n\"tétel 9\"\t\"9\"\r\n"
                                                  "\"tétel 10\"\t\"10\"\r\n"));

    ds->SetRecNo(3);
    // An empty name list means all fields, and a limit of 0 means all records from the first one,
    // wherever the set stands: ten rows come back although the current record is 3.
    t.LoadFromDataSet(ds.get(), {}, 0);
    EXPECT_EQ(t.Count(), 10);
    EXPECT_EQ(t.FieldCount(), 3);
    // Row 9 is record 10, whose ar is 10.5; numbers become text with a decimal comma.
    EXPECT_EQ(t.GetValues(9, QStringLiteral("ar")), QStringLiteral("10,5"));
    EXPECT_EQ(ds->RecNo(), 3);

    t.LoadFromDataSet(ds.get(), {QStringLiteral("kod")}, 1);
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetValues(0, QStringLiteral("kod")), QStringLiteral("3"));

    // A name that is no field raises the data set's error; the record stays.
    ds->SetRecNo(4);
    EXPECT_TRUE(RaisedMessage([&] { t.LoadFromDataSet(ds.get(), {QStringLiteral("nincs")}, 0); }));
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_FALSE(ds->ControlsDisabled());
    // The failed load left the one-row table from before in place.
    EXPECT_EQ(t.Count(), 1);

    // An empty data set gives the header alone; a closed one is opened.
    auto empty = MakeNumbered(0);
    empty->Close();
    t.LoadFromDataSet(empty.get(), {}, 0);
    EXPECT_TRUE(empty->Active());
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.GetFieldNames(2), QStringLiteral("ar"));
}

TEST(KxTextDataObjectDataSet, CopyToRecordAndDataSet)
{
    TKXTextDataObject t;
    t.SetDelimiter(QStringLiteral(";"));
    // The columns are in another order than the fields, differ from them in case, and include
    // "nincs", which is no field and is skipped.
    t.LoadFromCSVString(QStringLiteral("NEV;kod;nincs;ar\r\n\"Őrlő; Bt.\";7;x;1,25\r\nÁgyú;8;y;\r\n"));
    auto ds = MakeNumbered(1);
    // CopyToRecord fills the current record but does not post it. The set stays in dsEdit, and the
    // caller must end that with Post or Cancel.
    t.CopyToRecord(1, ds.get());
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Ágyú"));
    // An empty cell makes a number field null rather than 0.
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("ar"))->IsNull());
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 1);

    auto target = MakeNumbered(0);
    target->Close();
    // A closed target is opened first; then each row is appended and posted, so the set ends in
    // dsBrowse with both rows stored.
    t.CopyToDataSet(target.get());
    EXPECT_EQ(target->State(), dsBrowse);
    ASSERT_EQ(target->RecordCount(), 2);
    target->First();
    EXPECT_EQ(target->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Őrlő; Bt."));
    EXPECT_EQ(target->FieldByName(QStringLiteral("kod"))->AsInteger(), 7);
    EXPECT_DOUBLE_EQ(target->FieldByName(QStringLiteral("ar"))->AsFloat(), 1.25);

    // A text a field cannot take raises; the record is not left half-made.
    t.LoadFromCSVString(QStringLiteral("kod\r\n9\r\nkilenc\r\n"));
    // The row with 9 is already posted when "kilenc" fails as an integer, so the count goes from 2
    // to 3. Only the failing record is dropped; rows copied before it stay.
    EXPECT_TRUE(RaisedMessage([&] { t.CopyToDataSet(target.get()); }));
    EXPECT_EQ(target->State(), dsBrowse);
    EXPECT_EQ(target->RecordCount(), 3);
    EXPECT_EQ(RaisedMessage([&] { t.CopyToRecord(2, target.get()); }), QStringLiteral("Érvénytelen sor index (2)!"));
}

// File -> query -> server -> query -> file.
class KxTextDataObjectDb : public tvxtest::DbSuite {};

TEST_F(KxTextDataObjectDb, RoundTripThroughAQuery)
{
    // Must run before the queries, which count on the table csv_probe being there.
    Db().ExecFile(QStringLiteral("tests/base/test_kxtextdataobject.sql"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("be.csv"));
    // The blank line is dropped, which leaves three rows. In the second row the semicolon after
    // Őrlő is not quoted, so "Bt." falls into megj and its leading space is trimmed. The SQL-like
    // text in the third row must arrive as plain data.
    WriteBytes(in, QByteArray("\xEF\xBB\xBF") + QStringLiteral(
        "kod;nev;megj;ar\r\n"
        "1;\"Árvíztűrő \"\"Kft\"\"\";\"sor1\r\nsor2\";1234,5\r\n"
        "2;Őrlő; Bt.;0,25\r\n"
        "\r\n"
        "3;  ;\"'; DROP TABLE csv_probe; --\";\r\n").toUtf8());
    TKXTextDataObject t;
    t.SetDelimiter(QStringLiteral(";"));
    t.LoadFromCSVFile(in);
    ASSERT_EQ(t.Count(), 3);

    TPgQuery q;
    q.SetConnection(Conn());
    q.SetSQLText(QStringLiteral("SELECT kod, nev, megj, ar FROM csv_probe ORDER BY kod"));
    // The query has to be writable before CopyToDataSet, which opens it and appends to it.
    q.SetReadOnly(false);
    t.CopyToDataSet(&q);
    // Read back by a separate query, so this shows what reached the server, not what q holds.
    // Empty cells end up differently by column: nev is stored as an empty string, ar as null.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT kod, nev, megj, ar FROM csv_probe ORDER BY kod")),
              (QStringList{"1|Árvíztűrő \"Kft\"|sor1\r\nsor2|1234.50", "2|Őrlő|Bt.|0.25",
                           "3||'; DROP TABLE csv_probe; --|<null>"}));

    // A new query object reads the rows, so the exported file depends on the stored data alone.
    TPgQuery back;
    back.SetConnection(Conn());
    back.SetSQLText(QStringLiteral("SELECT kod, nev, megj, ar FROM csv_probe ORDER BY kod"));
    back.Open();
    TKXTextDataObject out;
    out.SetDelimiter(QStringLiteral(";"));
    out.LoadFromDataSet(&back, {}, 0);
    const QString file = dir.filePath(QStringLiteral("ki.csv"));
    out.SaveToCSVFile(file);
    TKXTextDataObject again;
    again.SetDelimiter(QStringLiteral(";"));
    again.LoadFromCSVFile(file);
    EXPECT_EQ(again.Count(), 3);
    EXPECT_EQ(again.GetValues(0, QStringLiteral("nev")), QStringLiteral("Árvíztűrő \"Kft\""));
    EXPECT_EQ(again.GetValues(0, QStringLiteral("megj")), QStringLiteral("sor1\r\nsor2"));
    // The server's 1234.50 comes back without its trailing zero and with a comma, the same text as
    // in the input file.
    EXPECT_EQ(again.GetValues(0, QStringLiteral("ar")), QStringLiteral("1234,5"));
    EXPECT_EQ(again.GetValues(2, QStringLiteral("megj")), QStringLiteral("'; DROP TABLE csv_probe; --"));
    // Null and empty text both become an empty cell, so the table read from the file writes out
    // exactly like the one taken from the query.
    EXPECT_EQ(again.SaveToCSVString(), out.SaveToCSVString());
}

}  // namespace

}  // namespace test_kxtextdataobject

// Rich text to and from the rich-text document: a golden round trip, files
// written by other programs, and the plain lines.
#include "platform/gui/rtf.h"

#include "tests/support/pgfixture.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace test_rtf {

namespace {

// Reads a file from this test's own source folder. A failed open is recorded with EXPECT, since
// ASSERT cannot be used in a function that returns a value; the caller then goes on with an empty
// array, and its comparisons fail too.
QByteArray ReadFile(const QString& rel)
{
    QFile f(tvxtest::SourceDir() + QStringLiteral("/tests/platform/gui/") + rel);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
    return f.readAll();
}

// One line per paragraph: alignment, list, line height, then each run with
// the formatting it shows.
void DumpBlock(const QTextBlock& b, const QFont& def, QStringList& out, const QString& prefix)
{
    const QTextBlockFormat bf = b.blockFormat();
    // The mask drops any vertical flags, so only the horizontal choice is tested below; whatever
    // is not centred, right or justified dumps as l.
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    QString line = prefix + (a & Qt::AlignHCenter ? u'c' : a & Qt::AlignRight ? u'r' : a & Qt::AlignJustify ? u'j' : u'l');
    // Every list style but decimal prints as a star, so the dump does not tell a disc from a
    // circle or a square.
    if (QTextList* l = b.textList())
        line += l->format().style() == QTextListFormat::ListDecimal ? QStringLiteral(" 1.") : QStringLiteral(" *");
    // Only proportional line heights show in a dump. A fixed height leaves no trace here, which is
    // why the test of extreme numbers asks the block format directly.
    if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        line += QStringLiteral(" sl%1").arg(bf.lineHeight());
    // The loop walks the fragments, the stretches of equal formatting. An empty paragraph has
    // none, so its line is the bare prefix and flags, as in the lone "l" expected from the pandoc
    // file.
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QStringList attrs;
        const QStringList fam = f.fontFamilies().toStringList();
        attrs << (fam.isEmpty() ? def.family() : fam.first());
        // An unset point size reads as 0, so the property is checked first and the document's
        // default font fills the gap, as it does for the family above. A run that names Tahoma 10
        // and one that inherits it therefore dump alike.
        attrs << QString::number(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF());
        if (f.fontWeight() >= QFont::DemiBold)
            attrs << QStringLiteral("b");
        if (f.fontItalic())
            attrs << QStringLiteral("i");
        if (f.fontUnderline())
            attrs << QStringLiteral("u");
        // No brush means that the run sets no colour of its own. Black that is set explicitly
        // would still print, as #000000.
        if (f.foreground().style() != Qt::NoBrush)
            attrs << f.foreground().color().name();
        QString text = it.fragment().text();
        // U+2028 breaks a line inside a paragraph without ending the block. It and the tab are
        // spelled out so that they can be seen and compared in the expected strings.
        text.replace(QChar(0x2028), QStringLiteral("<br>")).replace(u'\t', QStringLiteral("<tab>"));
        line += QStringLiteral(" [") + text + u'|' + attrs.join(u',') + u']';
    }
    out << line;
}

// Appends the lines of a frame in document order. The iterator stands either on a child frame or
// on a block: a table is expanded row by row, each paragraph of a cell giving its own line with
// the cell's row and column in front, and a child frame that is no table is passed over.
void DumpFrame(const QTextFrame* frame, const QFont& def, QStringList& out)
{
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cell = t->cellAt(r, c);
                    for (QTextFrame::iterator ci = cell.begin(); !ci.atEnd(); ++ci)
                        DumpBlock(ci.currentBlock(), def, out, QStringLiteral("cell%1.%2 ").arg(r).arg(c));
                }
        } else if (it.currentBlock().isValid()) {
            DumpBlock(it.currentBlock(), def, out, QString());
        }
    }
}

QStringList Dump(const QTextDocument& doc)
{
    QStringList out;
    DumpFrame(doc.rootFrame(), doc.defaultFont(), out);
    return out;
}

// The document the editor frame makes of a typical note.
void BuildNote(QTextDocument& doc)
{
    // The runs below that set no font are dumped with this one, hence the "Tahoma,10" in the
    // expected lines.
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    // A new document already holds one empty block. Formatting that block, not inserting another,
    // keeps an empty line from appearing at the top.
    c.setBlockFormat(centre);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    // The copy is taken before italic is added, so bold itself stays upright for the run that uses
    // it alone.
    QTextCharFormat both = bold;
    both.setFontItalic(true);
    c.insertText(QStringLiteral("Árvíztűrő "));
    c.insertText(QStringLiteral("tükörfúrógép"), bold);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right, QTextCharFormat());
    c.insertText(QStringLiteral("ő és ű: "), QTextCharFormat());
    c.insertText(QStringLiteral("dőlt"), italic);
    c.insertText(QStringLiteral(" Ő Ű"), both);
    // The fresh block format stops the right alignment of the paragraph above from carrying over
    // into the list.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("első tétel"));
    // Without a format argument the new block takes over that of the current one, its list
    // membership included, so both items belong to one list.
    c.insertBlock();
    c.insertText(QStringLiteral("második tétel"));
    QTextBlockFormat spaced;
    spaced.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // This format names no list, so the paragraph leaves the list as well as getting its 150
    // percent line height.
    c.insertBlock(spaced, QTextCharFormat());
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontUnderline(true);
    red.setFontFamilies({QStringLiteral("Arial")});
    red.setFontPointSize(14);
    // Braces and the backslash are RTF syntax, so this text comes back whole only if the writer
    // escapes them and the reader undoes it.
    c.insertText(QStringLiteral("Piros {kapcsos} \\ jel"), red);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // The last character, U+263A, is not in windows-1250, so a byte of that code page cannot carry
    // it.
    c.insertText(QStringLiteral("sortörés") + QChar(0x2028) + QStringLiteral("után\tés ") + QChar(0x263A));
}

TEST(Rtf, RoundTripOfANoteKeepsItsFormattingOnTheGoldenFile)
{
    QTextDocument doc;
    BuildNote(doc);
    const QStringList expected = {
        "c [Árvíztűrő |Tahoma,10] [tükörfúrógép|Tahoma,10,b]",
        "r [ő és ű: |Tahoma,10] [dőlt|Tahoma,10,i] [ Ő Ű|Tahoma,10,b,i]",
        "l * [első tétel|Tahoma,10]",
        "l * [második tétel|Tahoma,10]",
        "l sl150 [Piros {kapcsos} \\ jel|Arial,14,u,#ff0000]",
        "l [sortörés<br>után<tab>és ☺|Tahoma,10]",
    };
    // ASSERT ends the test here if the built document is already off, so a later mismatch points
    // at the writer or the reader.
    ASSERT_EQ(Dump(doc), expected);
    const QByteArray golden = ReadFile(QStringLiteral("golden/note.rtf"));
    const QString written = rtf::WriteRtf(&doc);
    EXPECT_EQ(written.toLatin1(), golden);
    // Latin-1 and UTF-8 bytes agree only for ASCII: an é left in the text would be one byte on the
    // left and two on the right.
    EXPECT_EQ(written.toLatin1().toStdString(), written.toStdString()) << "RTF is 7-bit text";

    QTextDocument back;
    rtf::ReadRtfBytes(golden, &back);
    EXPECT_EQ(Dump(back), expected);
    // Writing what was read must give the same bytes again, which also catches differences that
    // the dump does not show.
    EXPECT_EQ(rtf::WriteRtf(&back).toLatin1(), golden);
}

TEST(Rtf, TableRoundTrip)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Előtte"));
    QTextTableFormat tf;
    // Widths are per column, but \cellx gives the right edge of each cell counted from the left:
    // 100 becomes 2000, and 100 + 50 = 150 becomes 3000, a factor of 20.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 50)});
    QTextTable* t = c.insertTable(2, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Név"));
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Ár"));
    QTextCursor cc = t->cellAt(1, 0).firstCursorPosition();
    cc.insertText(QStringLiteral("Árvíz"));
    // The second paragraph in one cell shows the two views apart: the dump has two lines for cell
    // 1.0, while PlainLines joins the paragraphs with a space to keep the row on one line.
    cc.insertBlock();
    cc.insertText(QStringLiteral("második sor"));
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("1 000"));
    // One past the table's last position lies in the block that follows it, so the text lands
    // outside the last cell.
    c.setPosition(t->lastPosition() + 1);
    c.insertText(QStringLiteral("Utána"));
    const QString written = rtf::WriteRtf(&doc);
    EXPECT_NE(written.indexOf(QLatin1String("\\cellx2000\\cellx3000")), -1) << written.toStdString();

    QTextDocument back;
    rtf::ReadRtf(written, &back);
    EXPECT_EQ(Dump(back), Dump(doc));
    EXPECT_EQ(rtf::WriteRtf(&back), written);
    EXPECT_EQ(rtf::PlainLines(written),
              QStringList({"Előtte", "Név\tÁr", "Árvíz második sor\t1 000", "Utána"}));
}

// Cell edges at the ends of int read and write back without an overflow,
// each table keeping its cells.
TEST(Rtf, CellEdgesOutsideAPageReadAndWriteBack)
{
    // The first row spans from the smallest to the largest int, a width of 4294967295 that int
    // cannot hold. In the second row the middle edge lies far to the left of the first, so one
    // width comes out negative.
    const struct {
        const char* Text;
        QStringList Lines;
    } cases[] = {
        {"{\\rtf1\\trowd\\cellx-2147483648\\cellx2147483647\\intbl a\\cell b\\cell\\row}", {"a\tb"}},
        {"{\\rtf1\\trowd\\cellx1073741823\\cellx-1073741823\\cellx1073741823\\intbl a\\cell b\\cell c\\cell\\row}",
         {"a\tb\tc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        QTextDocument doc;
        rtf::ReadRtf(QString::fromLatin1(c.Text), &doc);
        // Drops the empty lines, so that blank paragraphs around the table do not count and only
        // the row of cells is compared.
        const auto cells = [](const QString& text) {
            QStringList lines = rtf::PlainLines(text);
            lines.removeAll(QString());
            return lines;
        };
        const QString written = rtf::WriteRtf(&doc);
        EXPECT_EQ(cells(written), c.Lines);
        QTextDocument back;
        rtf::ReadRtf(written, &back);
        // PlainLines takes RTF text, not a document, so the document read back is written once
        // more to be compared.
        EXPECT_EQ(cells(rtf::WriteRtf(&back)), c.Lines);
    }
}

TEST(Rtf, PandocOutputReadsWithItsFormattingListsAndTable)
{
    QTextDocument doc;
    rtf::ReadRtfBytes(ReadFile(QStringLiteral("fixtures/pandoc.rtf")), &doc);
    // The bullets arrive as real list items, while the numbered ones stay ordinary paragraphs
    // whose number and tab are part of the text.
    const QStringList expected = {
        "l [Cím|Helvetica,18,b]",
        "l [Ez |Helvetica,12] [félkövér|Helvetica,12,b] [ és |Helvetica,12] [dőlt|Helvetica,12,i]"
        " [ szöveg: ő ű Ő Ű.|Helvetica,12]",
        "l * [első tétel|Helvetica,12]",
        "l * [második |Helvetica,12] [tétel|Helvetica,12,b]",
        "l [1.<tab>egy|Helvetica,12]",
        "l [2.<tab>kettő|Helvetica,12]",
        "cell0.0 l [A|Helvetica,12]",
        "cell0.1 l [B|Helvetica,12]",
        "cell1.0 l [árvíz|Helvetica,12]",
        "cell1.1 l [tűrő|Helvetica,12]",
        "l",
        "l [Utolsó bekezdés.|Helvetica,12]",
    };
    EXPECT_EQ(Dump(doc), expected);
    // The text written need not match pandoc's, so the second pass compares the formatting, not
    // the bytes.
    QTextDocument again;
    rtf::ReadRtf(rtf::WriteRtf(&doc), &again);
    EXPECT_EQ(Dump(again), expected);
}

TEST(Rtf, WordStyleFileWithListTablesCodePagesAndSkippedParts)
{
    QTextDocument doc;
    rtf::ReadRtfBytes(ReadFile(QStringLiteral("fixtures/word.rtf")), &doc);
    // Here the numbered item is a real list item: it dumps as " 1." and its text holds no number.
    // The no-break space in the price must survive as such and not turn into a plain space.
    const QStringList expected = {
        "c [Ajánlat|Arial CE,16,b]",
        "j sl150 [Tisztelt |Arial CE,10] [Ügyfelünk|Arial CE,10,i] [! A |Arial CE,10]"
        " [tükörfúrógép|Arial CE,10,#c00000] [ ára: |Arial CE,10] [1\u00a0000 Ft|Arial CE,10,u]"
        " [.<br>Hosszú ő ű ő Ű<tab>vége|Arial CE,10]",
        "l * [első tétel|Arial CE,10]",
        "l * [második tétel|Arial CE,10]",
        "l 1. [számozott|Arial CE,10]",
        "r [jobbra és Latin: café|Times New Roman,12]",
    };
    EXPECT_EQ(Dump(doc), expected);
}

TEST(Rtf, PlainLines)
{
    struct TCase {
        const char* Name;
        QString Text;
        QStringList Lines;
    };
    const TCase cases[] = {
        {"windows-1250 when nothing is declared", "{\\rtf1 \\'f5\\'fb\\'d5\\'db\\par}", {"őűŐŰ"}},
        {"declared code page", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80\\par}", {"café €"}},
        {"font character set over the code page",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}{\\f1\\fcharset238 B;}}\\f1\\'f5\\f0\\'f5\\par}", {"őõ"}},
        {"\\uc0, \\uc2 and a surrogate pair",
         "{\\rtf1 \\uc0\\u337 x\\uc2\\u369\\'fbyz\\uc1\\u-10179?\\u-8704?\\par}", {QStringLiteral("őxűz\U0001F600")}},
        {"line breaks, tabs and escapes", "{\\rtf1 a\\line b\\tab c \\{\\}\\\\\\par d}", {"a", "b\tc {}\\", "d"}},
        {"a trailing paragraph mark ends the last line", "{\\rtf1 a\\par b\\par}", {"a", "b"}},
        {"an empty paragraph is kept", "{\\rtf1 a\\par\\par}", {"a", ""}},
        {"ignorable and skipped destinations",
         "{\\rtf1{\\*\\foo x}{\\info{\\title t}}{\\pict 0102}{\\pntext\\'b7\\tab}a\\par}", {"a"}},
        {"plain text stays as it is", "egy\r\nkettő\nhárom", {"egy", "kettő", "három"}},
        {"unbalanced and truncated input", "{\\rtf1 {a}} b}}\\'", {"a b"}},
        {"a cell without a paragraph mark", "{\\rtf1\\trowd\\cellx100\\cellx200\\intbl x\\cell y\\cell\\row z\\par}",
         {"x\ty", "z"}},
        {"a group's end cancels the \\u fallback still due", "{\\rtf1 x{\\u337}yz{\\uc2\\u369?}ab\\par}", {"xőyzűab"}},
        {"\\uc holds inside its group", "{\\rtf1 x{\\uc2\\u337??}\\u369?y\\par}", {"xőűy"}},
        {"\\bin data is skipped, braces in it too",
         "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\bin5 }}{\\x}}}b\\par d\\bin2 xye\\par}", {"ab", "de"}},
        {"a truncated \\bin", "{\\rtf1 a\\bin99 xyz", {"a"}},
        {"numbers beyond 32 bits", "{\\rtf1 a\\u99999999999999999999?b\\u-99999999999?c\\uc4294967297 d\\par}",
         {QStringLiteral("a\uFFFFb\u8000cd")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(rtf::PlainLines(c.Text), c.Lines);
    }
}

TEST(Rtf, ExtremeNumbersAreClampedNotWrapped)
{
    QTextDocument doc;
    // Each number is at or beyond a limit of int. 4294967296 is 2 to the 32nd, which would wrap to
    // a font size of 0.
    rtf::ReadRtf(QStringLiteral("{\\rtf1\\sl-2147483648 a\\par\\pard\\fs4294967296\\li99999999999999999999\\ilvl-5 b\\par"
                                "\\trowd\\cellx2147483647\\cellx-2147483648\\intbl x\\cell y\\cell\\row}"),
                 &doc);
    const QTextBlock a = doc.begin();
    EXPECT_EQ(a.text(), QStringLiteral("a"));
    // A negative \sl means an exact height of that absolute value. The smallest int has no
    // positive counterpart in int, so plain negation would overflow; the height has to come out
    // above 0.
    EXPECT_EQ(a.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
    EXPECT_GT(a.blockFormat().lineHeight(), 0);
    const QTextBlock b = a.next();
    EXPECT_EQ(b.text(), QStringLiteral("b"));
    EXPECT_GT(b.blockFormat().leftMargin(), 0);
    EXPECT_EQ(b.begin().fragment().charFormat().fontPointSize(), 1638);   // the largest size Word knows
    // The second cell edge lies left of the first, yet both cells must still be there after
    // writing.
    EXPECT_EQ(rtf::PlainLines(rtf::WriteRtf(&doc)), QStringList({"a", "b", "x\ty"}));
}

TEST(Rtf, ControlCharactersAndAnEmptyLastCellParagraphSurviveARoundTrip)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    const QString controls = QStringLiteral("a") + QChar(0x01) + u'b' + QChar(0x1F) + u'c' + QChar(0x0B);
    c.insertText(controls);
    QTextTable* t = c.insertTable(1, 2);
    QTextCursor cell = t->cellAt(0, 0).firstCursorPosition();
    cell.insertText(QStringLiteral("x"));
    cell.insertBlock();   // an empty paragraph ends the cell
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("y"));
    const QString written = rtf::WriteRtf(&doc);
    // Control characters are written as two lower-case hex digits, so 0x0B becomes \'0b.
    EXPECT_NE(written.indexOf(QLatin1String("a\\'01b\\'1fc\\'0b")), -1) << written.toStdString();

    QTextDocument back;
    rtf::ReadRtf(written, &back);
    EXPECT_EQ(back.begin().text(), controls);
    // The empty paragraph shows up here as a second, bare line for cell 0.0; losing it in either
    // direction makes the dumps differ.
    EXPECT_EQ(Dump(back), Dump(doc));
    EXPECT_EQ(rtf::WriteRtf(&back), written);
}

TEST(Rtf, InsertKeepsFormattingAtTheCursor)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Eleje "));
    rtf::InsertRtf(c, QStringLiteral("{\\rtf1 {\\b f\\'e9lk\\'f6v\\'e9r}\\par}"));
    // The \par that ends the inserted text adds no empty paragraph after it.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Eleje félkövér"));
    // Leading blanks are accepted, but the whole word rtf is needed after the brace and backslash.
    EXPECT_TRUE(rtf::IsRtf(QStringLiteral("  {\\rtf1 x}")));
    EXPECT_FALSE(rtf::IsRtf(QStringLiteral("{\\rt x}")));
    QTextCursor at(&doc);
    // "Eleje " takes positions 0 to 6, so 8 is behind the inserted "fé". A cursor reports the
    // format of the character before it, here the bold é.
    at.setPosition(8);
    EXPECT_GE(at.charFormat().fontWeight(), QFont::Bold);
}

}  // namespace

}  // namespace test_rtf

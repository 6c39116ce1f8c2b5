/*
 * Checks text splitting, joining, quoting, searching, replacing, character tests, string arrays,
 * the name=value replacer and file load/save with GoogleTest. Most tests walk a local table whose
 * row name goes into SCOPED_TRACE, so a failure report shows which row broke. Sibling routines
 * that must agree are run from the same row, such as the list and array forms of splitting. The
 * file tests share a fixture that gives each test its own temporary folder and a reader
 * independent of the routines under test. No test depends on another, since each builds its own
 * data.
 */
#include "base/kxtextfiles.h"
#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace test_kxtextfiles {

using tvxtest::RaisedMessage;

using namespace kxtextfiles;

namespace {

// One row serves both splitting routines. An empty quote turns quote handling off, and an empty
// separator means no splitting at all, so the whole text comes back as one piece.
struct SplitCase {
    const char* name;
    QString text;
    QString separator;
    QString quote;
    bool trim;
    QStringList expected;
};

TEST(KxTextFilesSplit, PiecesOfTheSplittingAlgorithm)
{
    const QString dq = QStringLiteral("\"");
    // Without quotes a text gives one piece more than it has separators: "a,b," has two and gives
    // three pieces, the last one empty. Empty text is the exception and gives none. With a quote,
    // a closed pair decides the piece: in x "a;b" y only a;b survives, while an opening quote that
    // is never closed stays in the piece and hides every later separator.
    const SplitCase cases[] = {
        {"trailing separator gives an empty last piece", "a,b,", ",", "", false, {"a", "b", ""}},
        {"leading separator gives an empty first piece", ",a", ",", "", false, {"", "a"}},
        {"empty text gives no piece", "", ",", "", false, {}},
        {"single separator", ",", ",", "", false, {"", ""}},
        {"pieces keep their spaces", "x; y;z", ";", "", false, {"x", " y", "z"}},
        {"TrimItems trims both ends", "x; y ;z", ";", "", true, {"x", "y", "z"}},
        {"multi-character separator", "a::b::", "::", "", false, {"a", "b", ""}},
        {"empty separator: the whole text", "a;b", "", "", false, {"a;b"}},
        {"no separator in the text", "abc", ";", "", false, {"abc"}},
        {"separator inside quotes is kept", "\"a;b\";c", ";", dq, false, {"a;b", "c"}},
        {"text around the quotes is dropped", "x \"a;b\" y;c", ";", dq, false, {"a;b", "c"}},
        {"empty quoted piece", "\"\";x", ";", dq, false, {"", "x"}},
        {"pieces without quote stay", "a;b", ";", dq, false, {"a", "b"}},
        {"unclosed quote keeps the rest whole", "ab\"c;d", ";", dq, false, {"ab\"c;d"}},
        {"unclosed quote after a piece", "a;b\"c;d", ";", dq, false, {"a", "b\"c;d"}},
        {"quote longer than the separator", "''a;b'';c", ";", "''", false, {"a;b", "c"}},
        {"quoted pieces trimmed", " \"a \" ; b", ";", dq, true, {"a", "b"}},
        {"inner doubled quotes are left alone", "\"a\"\"b\";c", ";", dq, false, {"a\"\"b", "c"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both targets start with an item that no row expects, so a split that appended to its
        // target instead of replacing the content would fail in every row.
        QStringList list{QStringLiteral("old")};
        SplitToList(c.text, c.separator, list, c.quote, c.trim);
        EXPECT_EQ(list, c.expected);
        TStringDynArray arr{QStringLiteral("old")};
        SplitToStringArray(c.text, c.separator, arr, c.quote, c.trim);
        EXPECT_EQ(arr, c.expected);
    }
}

// Builds the text with AppendWithSeparator and takes it apart again, so the test also ties the
// joining and splitting rules together at a larger size.
TEST(KxTextFilesSplit, ManyPiecesWithAQuoteGiven)
{
    // Every piece is found with its own quote-aware search; the result must
    // still hold every piece, and quoted separators must not split.
    QString text;
    QStringList expected;
    // Every third item holds the separator and is enclosed, so the text begins "v;0";1;2;"v;3".
    // That makes 6667 enclosed items; a split that ignored the quotes would return 26667 pieces
    // instead of 20000. The expected list stores the items bare because splitting strips the
    // enclosing quotes.
    for (int i = 0; i < 20000; ++i) {
        const QString item = (i % 3 == 0) ? QStringLiteral("v;%1").arg(i) : QString::number(i);
        expected.append(item);
        AppendWithSeparator(text, QStringLiteral(";"), (i % 3 == 0) ? u'"' + item + u'"' : item, false);
    }
    TStringDynArray arr;
    // The trim argument is left to its default. No item begins or ends with a space, so the result
    // is the same with either setting.
    SplitToStringArray(text, QStringLiteral(";"), arr, QStringLiteral("\""));
    EXPECT_EQ(arr, expected);
}

// Positions count from 1, both in the start position and in the result, which leaves 0 free to
// mean "not found". A start below 1 is taken as 1, and one beyond the text finds nothing.
struct PosCase {
    const char* name;
    QString sub;
    QString s;
    int from;
    QString quote;
    bool caseSensitive;
    int expected;
};

TEST(KxTextFilesSplit, PosOutsideQuotesEx)
{
    const QString dq = QStringLiteral("\"");
    // In "a;b";c the first separator is at 3, inside the quotes, so the answer is 6. The quote
    // state is not worked out from the start of the text: searching a";b";c from 3 begins outside
    // quotes, never sees the quote at 2, and returns 3. A quote of several characters is matched
    // as a unit, so <<a;b<<;c gives 8.
    const PosCase cases[] = {
        {"plain search", "b", "abcb", 1, "", true, 2},
        {"from a later position", "b", "abcb", 3, "", true, 4},
        {"from the found position", "b", "abcb", 4, "", true, 4},
        {"from beyond the text", "b", "abcb", 5, "", true, 0},
        {"from below 1 starts at 1", "b", "abcb", 0, "", true, 2},
        {"missing", "x", "abcb", 1, "", true, 0},
        {"empty substring", "", "abc", 1, "", true, 0},
        {"case-sensitive miss", "B", "abcb", 1, "", true, 0},
        {"without case", "B", "abcb", 1, "", false, 2},
        {"accented letters without case", "Ő", "aőb", 1, "", false, 2},
        {"skips a quoted separator", ";", "\"a;b\";c", 1, dq, true, 6},
        {"only quoted separators", ";", "a,\"b;c\"", 1, dq, true, 0},
        {"unclosed quote hides the rest", ";", "a\"b;c", 1, dq, true, 0},
        {"state starts outside at From", ";", "a\";b\";c", 3, dq, true, 3},
        {"multi-character quote", ";", "<<a;b<<;c", 1, "<<", true, 8},
        {"separator right after the closing quote", ",", "\"x\",", 1, dq, true, 4},
    };
    for (const PosCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PosOutsideQuotesEx(c.sub, c.s, c.from, c.quote, c.caseSensitive), c.expected);
        // PosOutsideQuotes takes no case flag and ignores case, so it can share only the rows that
        // expect this. For "B" in "abcb" both calls must return 2.
        if (!c.caseSensitive) {
            EXPECT_EQ(PosOutsideQuotes(c.sub, c.s, c.from, c.quote), c.expected);
        }
    }
}

// The separator is not part of the row; the loop passes ";" for all of them. With keepEmpty off,
// empty items leave neither text nor separator behind.
struct JoinCase {
    const char* name;
    QStringList items;
    QString quote;
    bool keepEmpty;
    QString expected;
};

TEST(KxTextFilesJoin, JoinStrings)
{
    const QString dq = QStringLiteral("\"");
    // The separator belongs between kept items, not before every item but the first: {"", "a"}
    // joins to just a. An item that is already enclosed is not wrapped a second time, but a lone
    // quote is too short to count as enclosed and becomes three quotes. Quotes inside an item are
    // copied as they are.
    const JoinCase cases[] = {
        {"empty items skipped, kept ones enclosed", {"a", "", "b"}, dq, false, "\"a\";\"b\""},
        {"empty item kept as two quotes", {"a", "", "b"}, dq, true, "\"a\";\"\";\"b\""},
        {"inner quote not doubled", {"a\"b"}, dq, false, "\"a\"b\""},
        {"already enclosed item unchanged", {"\"x\"", "y"}, dq, false, "\"x\";\"y\""},
        {"lone quote gets enclosed", {"\""}, dq, false, "\"\"\""},
        {"no quote: items unchanged", {"a", "", "b\""}, "", false, "a;b\""},
        {"no quote, empty kept", {"a", "", "b"}, "", true, "a;;b"},
        {"leading empty skipped: no leading separator", {"", "a"}, "", false, "a"},
        {"only empty items", {"", ""}, "", false, ""},
        {"no items", {}, dq, true, ""},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinStrings(c.items, QStringLiteral(";"), c.quote, c.keepEmpty), c.expected);
        EXPECT_EQ(JoinStringArray(c.items, QStringLiteral(";"), c.quote, c.keepEmpty), c.expected);
    }
    // JoinValues follows the same rules for a braced list of values. The null QString counts as an
    // empty item, and because empties are kept it appears as two quotes.
    EXPECT_EQ(JoinValues({QStringLiteral("x"), QString(), QStringLiteral("y")}, QStringLiteral(", "),
                         QStringLiteral("'"), true),
              QStringLiteral("'x', '', 'y'"));
}

TEST(KxTextFilesJoin, QuoteAndUnquote)
{
    // The last three fields are the expected answers of IsQuotedText, QuoteText and UnquoteText,
    // in that order, for the same text and quote.
    struct Case {
        const char* name;
        QString text;
        QString quote;
        bool quoted;
        QString quotedText;
        QString unquoted;
    };
    // Enclosed means that the text begins and ends with the quote and is at least twice as long as
    // it. <<< begins and ends with <<, but the two would overlap in three characters, so it is not
    // enclosed: quoting adds both ends and gives seven characters, and unquoting changes nothing.
    // An empty quote never encloses anything.
    const Case cases[] = {
        {"plain", "abc", "\"", false, "\"abc\"", "abc"},
        {"enclosed", "\"abc\"", "\"", true, "\"abc\"", "abc"},
        {"two quotes are an enclosed empty text", "\"\"", "\"", true, "\"\"", ""},
        {"one quote is not enclosed", "\"", "\"", false, "\"\"\"", "\""},
        {"begins only", "\"abc", "\"", false, "\"\"abc\"", "\"abc"},
        {"only one pair removed", "\"\"a\"\"", "\"", true, "\"\"a\"\"", "\"a\""},
        {"multi-character quote", "<<a<<", "<<", true, "<<a<<", "a"},
        {"shorter than twice the quote", "<<<", "<<", false, "<<<<<<<", "<<<"},
        {"empty quote", "\"a\"", "", false, "\"a\"", "\"a\""},
        {"empty text", "", "'", false, "''", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsQuotedText(c.text, c.quote), c.quoted);
        // Enclosed text comes back unchanged, so quoting a text twice gives the same result as
        // quoting it once. Unquoting takes off a single pair, so ""a"" still has one pair left
        // afterwards.
        EXPECT_EQ(QuoteText(c.text, c.quote), c.quotedText);
        EXPECT_EQ(UnquoteText(c.text, c.quote), c.unquoted);
    }
}

TEST(KxTextFilesJoin, AppendWithSeparator)
{
    struct Case {
        const char* name;
        QString s;
        QString item;
        bool skipEmpty;
        QString expected;
    };
    // Whether a separator is added depends on the target text being non-empty, not on how many
    // items came before. An empty item put into an empty text therefore leaves no trace, while the
    // same item put after "a" gives "a, " when empties are not skipped.
    const Case cases[] = {
        {"first item gets no separator", "", "a", true, "a"},
        {"first item, empty kept", "", "a", false, "a"},
        {"later item", "a", "b", true, "a, b"},
        {"empty item skipped", "a", "", true, "a"},
        {"empty item not skipped", "a", "", false, "a, "},
        {"empty into empty", "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AppendWithSeparator changes its first argument in place, so it works on a copy.
        // ConcatWithSeparator then gets the untouched original and must return the same text.
        QString s = c.s;
        AppendWithSeparator(s, QStringLiteral(", "), c.item, c.skipEmpty);
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(ConcatWithSeparator(c.s, QStringLiteral(", "), c.item, c.skipEmpty), c.expected);
    }
}

TEST(KxTextFilesReplace, ReplaceStrCount)
{
    struct Case {
        const char* name;
        QString text;
        QString oldPattern;
        QString newPattern;
        bool caseSensitive;
        int count;
        QString expected;
    };
    // A count of -1 replaces all occurrences and 0 replaces none. The search goes on after the
    // inserted text: "aaa" with a to aa and a count of 2 becomes aa, aa and the untouched a, five
    // characters in all. If inserted text were searched too, replacing a by aa without a limit
    // would never end.
    const Case cases[] = {
        {"two of three, inserted text not searched", "aaa", "a", "aa", true, 2, "aaaaa"},
        {"all", "aaa", "a", "aa", true, -1, "aaaaaa"},
        {"none", "aaa", "a", "aa", true, 0, "aaa"},
        {"count above the occurrences", "abab", "b", "c", true, 10, "acac"},
        {"case-sensitive skips other case", "AbAB", "b", "x", true, -1, "AxAB"},
        {"without case", "AbAB", "b", "x", false, -1, "AxAx"},
        {"accented without case", "Ő ő", "ő", "o", false, -1, "o o"},
        {"delete", "a-b-c", "-", "", true, 1, "ab-c"},
        {"multi-character pattern", "xxabxxab", "xab", "Y", true, -1, "xYxY"},
        {"empty pattern leaves the text", "abc", "", "x", true, -1, "abc"},
        {"empty text", "", "a", "b", true, -1, ""},
        {"no occurrence", "abc", "z", "y", true, -1, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceStrCount(c.text, c.oldPattern, c.newPattern, c.caseSensitive, c.count), c.expected);
        // ReplaceTextCount ignores case and has no flag for it, so it is compared only in the rows
        // that ask for this.
        if (!c.caseSensitive) {
            EXPECT_EQ(ReplaceTextCount(c.text, c.oldPattern, c.newPattern, c.count), c.expected);
        }
    }
}

TEST(KxTextFilesReplace, LineBreaksAndWhiteSpace)
{
    struct Case {
        const char* name;
        QString text;
        QString normalized;
        QString lineBreaksAsBar;
        QString whiteSpaceAsUnderscore;
    };
    // CR followed by LF is one break, while LF followed by CR is two, so the order of the pair
    // matters. White space is replaced one for one, without merging runs: in "a\r\n b" the break
    // and the space give one underscore each.
    const Case cases[] = {
        {"LF then CR is two breaks", "a\n\rb", "a\r\n\r\nb", "a||b", "a__b"},
        {"CR LF is one break", "a\r\nb", "a\r\nb", "a|b", "a_b"},
        {"lone CR and trailing LF", "a\rb\n", "a\r\nb\r\n", "a|b|", "a_b_"},
        {"CR LF then LF", "\r\n\n", "\r\n\r\n", "||", "__"},
        {"tabs and spaces", "a b\tc", "a b\tc", "a b\tc", "a_b_c"},
        {"break and space together", "a\r\n b", "a\r\n b", "a| b", "a__b"},
        {"no breaks", "abc", "abc", "abc", "abc"},
        {"empty", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalizeLineBreaks(c.text), c.normalized);
        EXPECT_EQ(ReplaceLineBreaks(c.text, QStringLiteral("|")), c.lineBreaksAsBar);
        EXPECT_EQ(ReplaceWhiteSpace(c.text, QStringLiteral("_")), c.whiteSpaceAsUnderscore);
    }
    // The replacement holds a line break of its own. It must appear exactly as given, so inserted
    // text is not searched for breaks again.
    EXPECT_EQ(ReplaceLineBreaks(QStringLiteral("a\nb"), QStringLiteral("<br>\r\n")), QStringLiteral("a<br>\r\nb"));
}

TEST(KxTextFilesReplace, ControlAndNulChars)
{
    struct Case {
        const char* name;
        QString text;
        bool vtAsCr;
        QString expected;
    };
    // A QString made from a plain C string ends at the first NUL, so texts that contain one are
    // put together from this one-character string.
    const QString nul(QChar(0));
    // Of the codes below 32, TAB, LF, CR and NUL stay; NUL has its own routine, RemoveNulChars.
    // With vtAsCr on, a vertical tab turns into CR instead of the replacement text. DEL, code 127,
    // is left alone.
    const Case cases[] = {
        {"TAB, LF and CR stay", "a\tb\nc\rd", false, "a\tb\nc\rd"},
        {"BEL replaced", "a\ab", false, "a?b"},
        {"vertical tab replaced", "a\vb", false, "a?b"},
        {"vertical tab as CR stays", "a\vb", true, "a\rb"},
        {"code 31 and ESC", "\x1f\x1b", false, "??"},
        {"NUL is not a control character here", "a" + nul + "b", false, "a" + nul + "b"},
        {"space and DEL stay", " \x7f", false, " \x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceControlChars(c.text, QStringLiteral("?"), c.vtAsCr), c.expected);
    }
    // An empty replacement deletes the control characters, so the letters close up.
    EXPECT_EQ(ReplaceControlChars(QStringLiteral("a\ab\ac"), QString()), QStringLiteral("abc"));
    EXPECT_EQ(RemoveNulChars(nul + "a" + nul + nul + "b" + nul), QStringLiteral("ab"));
    EXPECT_EQ(RemoveNulChars(QStringLiteral("ab")), QStringLiteral("ab"));
}

TEST(KxTextFilesReplace, RemoveHungarianAccents)
{
    // Case is kept and every letter maps to one letter, so the length does not change. Three forms
    // of O and three of U fall together, so the accents cannot be restored from the result.
    EXPECT_EQ(RemoveHungarianAccents(QStringLiteral("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű")),
              QStringLiteral("AEIOOOUUU aeiooouuu"));
    EXPECT_EQ(RemoveHungarianAccents(QStringLiteral("Árvíztűrő tükörfúrógép")),
              QStringLiteral("Arvizturo tukorfurogep"));
    // Accented letters of other languages and every other character stay.
    const QString others = QStringLiteral("Ää Ôô Ňň Çç ß Ãã ÀÈ Ũ Ő-? 123 \t€");
    // Ő is the only character of this text that changes. Ä and Ũ stay, although Ö and Ű would lose
    // their marks.
    EXPECT_EQ(RemoveHungarianAccents(others), QStringLiteral("Ää Ôô Ňň Çç ß Ãã ÀÈ Ũ O-? 123 \t€"));
    EXPECT_EQ(RemoveHungarianAccents(QString()), QString());
}

TEST(KxTextFilesReplace, SmallTextRoutines)
{
    // The rest of the text is lowered as well, not only the first character raised. A first
    // character without case stays, yet the letters after it are still lowered: 1ABC gives 1abc.
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("éVA")), QStringLiteral("Éva"));
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("ő")), QStringLiteral("Ő"));
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("1ABC")), QStringLiteral("1abc"));
    EXPECT_EQ(CapitalizeFirst(QString()), QString());

    // The length is a minimum, so text that is longer is never cut. "7" padded to 3 on the left
    // gets two zeros in front.
    struct PadCase {
        const char* name;
        QString text;
        int length;
        bool left;
        QChar pad;
        QString expected;
    };
    const PadCase pads[] = {
        {"left with zeros", "7", 3, true, u'0', "007"},
        {"right with spaces", "ab", 4, false, u' ', "ab  "},
        {"already long enough", "1234", 3, true, u'0', "1234"},
        {"exact length", "123", 3, false, u'x', "123"},
        {"empty text", "", 2, true, u'-', "--"},
        {"non-positive length", "a", 0, true, u'-', "a"},
    };
    for (const PadCase& c : pads) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PadText(c.text, c.length, c.left, c.pad), c.expected);
    }

    // Whatever break the input uses, the output has CR LF after every line, the last one included,
    // and empty lines are indented too. A break at the end of the input does not start another
    // line, and empty text stays empty.
    EXPECT_EQ(IndentLines(QStringLiteral("a\nb\r\n\r\nc"), 2), QStringLiteral("  a\r\n  b\r\n  \r\n  c\r\n"));
    EXPECT_EQ(IndentLines(QStringLiteral("a\r\n"), 1), QStringLiteral(" a\r\n"));
    EXPECT_EQ(IndentLines(QString(), 4), QString());

    // AppendIndentedLine works the other way round from IndentLines: the break goes before the new
    // line and none follows it, so the text always ends with the last appended line.
    QString s = QStringLiteral("head");
    AppendIndentedLine(3, QStringLiteral("x"), s);
    AppendIndentedLine(0, QStringLiteral("y"), s);
    EXPECT_EQ(s, QStringLiteral("head\r\n   x\r\ny"));

    struct AffixCase {
        const char* name;
        QString text;
        QString affix;
        bool caseSensitive;
        bool starts;
        bool ends;
    };
    // Ignoring case covers accented letters too, so ÁR matches ár, but the accents themselves must
    // agree. An empty affix matches at both ends of a text, and one longer than the text matches
    // at neither.
    const AffixCase affixes[] = {
        {"same case", "Árvíz", "Ár", true, true, false},
        {"other case, case-sensitive", "árvíz", "ÁR", true, false, false},
        {"other case, without case", "árvíz", "ÁR", false, true, false},
        {"suffix without case", "Tükör", "KÖR", false, false, true},
        {"suffix case-sensitive", "Tükör", "kÖr", true, false, false},
        {"whole text", "abc", "ABC", false, true, true},
        {"affix longer than the text", "ab", "abc", false, false, false},
        {"empty affix", "ab", "", true, true, true},
    };
    for (const AffixCase& c : affixes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartsWithStr(c.text, c.affix, c.caseSensitive), c.starts);
        EXPECT_EQ(EndsWithStr(c.text, c.affix, c.caseSensitive), c.ends);
    }
}

TEST(KxTextFilesChars, CharacterClasses)
{
    struct Case {
        QChar c;
        bool digit;
        bool ascii;
        bool latin;
    };
    // The Arabic-Indic and full-width digits are digits in Unicode, so a test built on
    // QChar::isDigit would accept them; here only 0 to 9 count. The characters [ and ` sit just
    // after Z and just before a, which catches a single range check running from A to z.
    const Case cases[] = {
        {u'0', true, false, false},
        {u'9', true, false, false},
        {u'\u0663', false, false, false},   // Arabic-Indic three
        {u'\uFF11', false, false, false},   // full-width one
        {u'A', false, true, true},
        {u'z', false, true, true},
        {u'[', false, false, false},
        {u'`', false, false, false},
        {u'é', false, false, false},
        {u'Ő', false, false, false},
        {u' ', false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.c).toStdString());
        EXPECT_EQ(IsDigitChar(c.c), c.digit);
        EXPECT_EQ(IsASCIILetter(c.c), c.ascii);
        EXPECT_EQ(IsLatinLetter(c.c), c.latin);
    }
    // Empty text passes, since it holds no other character. A caller that needs a number must
    // check for emptiness itself. A sign is not a digit, so "-1" is refused.
    EXPECT_TRUE(IsDigitsOnly(QString()));
    EXPECT_TRUE(IsDigitsOnly(QStringLiteral("0123456789")));
    EXPECT_FALSE(IsDigitsOnly(QStringLiteral("12a")));
    EXPECT_FALSE(IsDigitsOnly(QStringLiteral("-1")));
    EXPECT_EQ(ExtractDigits(QStringLiteral("+36 (1) 234-5678")), QStringLiteral("3612345678"));
    EXPECT_EQ(ExtractDigits(QStringLiteral("abc")), QString());
}

TEST(KxTextFilesArrays, ArraysAndLists)
{
    // Order and duplicates are kept. The second "b" matters below, where adding an item must not
    // tidy up what is already there.
    TStringDynArray arr = MakeStringArray({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(arr, QStringList({"b", "a", "b"}));
    QStringList list{QStringLiteral("old")};
    StringArrayToList(arr, list);
    EXPECT_EQ(list, arr);
    EXPECT_EQ(StringListToArray(list), arr);
    // The list still holds three items from the step before, so this shows that the values replace
    // the content rather than add to it.
    ValuesToList({QStringLiteral("x")}, list);
    EXPECT_EQ(list, QStringList({"x"}));

    // With the last argument true an item that is already present is not added, so the size stays
    // 3. With false, further down, the same "a" goes in a second time.
    AddToStringArray(QStringLiteral("a"), arr, true);
    EXPECT_EQ(arr.size(), 3);
    AddToStringArray(QStringLiteral("A"), arr, true);   // case-sensitive: a new item
    AddToStringArray(QStringLiteral("a"), arr, false);
    EXPECT_EQ(arr, QStringList({"b", "a", "b", "A", "a"}));

    // Two entries differ only in case, to tell the modes apart: without case the first match wins,
    // at index 1, and with case the exact spelling is found at 2. Indexes count from 0, and -1
    // means not found. Ignoring case does not ignore accents, so kovacs does not find Kovács.
    const TStringDynArray names{"Kovács", "ÁRVÍZ", "árvíz"};
    EXPECT_EQ(IndexOfStringArray(QStringLiteral("árvíz"), names, false), 1);
    EXPECT_EQ(IndexOfStringArray(QStringLiteral("árvíz"), names, true), 2);
    EXPECT_EQ(IndexOfStringArray(QStringLiteral("kovács"), names, true), -1);
    EXPECT_EQ(IndexOfStringArray(QStringLiteral("kovacs"), names, false), -1);
    EXPECT_EQ(IndexOfStringArray(QStringLiteral("x"), TStringDynArray(), false), -1);
}

TEST(KxTextFilesArrays, StrArrayToIntArray)
{
    // Accepted are a sign, hexadecimal after $ or 0x, leading spaces, and both ends of the 32-bit
    // range.
    EXPECT_EQ(StrArrayToIntArray({"1", "-2", "+3", "$FF", "0x10", " 7", "-2147483648", "2147483647"}),
              TIntegerDynArray({1, -2, 3, 255, 16, 7, -2147483648, 2147483647}));
    EXPECT_TRUE(StrArrayToIntArray({}).isEmpty());

    // The two long numbers lie one beyond each end of the 32-bit range and must raise an error
    // rather than wrap around. A trailing space is refused, although a leading one is accepted.
    const char* bad[] = {"x", "", "1.5", "12 ", "2147483648", "-2147483649", "$", "-"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        // A valid item comes first, so the message has to quote the item that failed and not
        // simply the first of the array.
        EXPECT_EQ(RaisedMessage<EConvertError>([&] {
                      StrArrayToIntArray({QStringLiteral("1"), QString::fromUtf8(b)});
                  }),
                  QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(b)));
    }
}

TEST(KxTextFilesArrays, AddTextLinesAndAddStringsTo)
{
    // The text mixes CR LF, LF and CR, and all three end a line. The break at the very end adds no
    // empty line, so there are four lines.
    const QString text = QStringLiteral("alma\r\nKörte\nkörte\rszilva\r\n");
    struct Case {
        const char* name;
        bool unique;
        bool bulk;
        Qt::CaseSensitivity cs;
        QStringList expected;
    };
    // The uniqueness check looks at the target and at lines added earlier in the same call:
    // without case, alma is dropped because of Alma, and körte because of the Körte just before
    // it. The spelling that came first stays. Bulk mode must not change the outcome, and the case
    // setting matters only when unique is on.
    const Case cases[] = {
        {"unique, default comparison without case", true, true, Qt::CaseInsensitive, {"Alma", "Körte", "szilva"}},
        {"unique, line by line", true, false, Qt::CaseInsensitive, {"Alma", "Körte", "szilva"}},
        {"unique, case-sensitive target", true, true, Qt::CaseSensitive, {"Alma", "alma", "Körte", "körte", "szilva"}},
        {"all lines, bulk", false, true, Qt::CaseInsensitive, {"Alma", "alma", "Körte", "körte", "szilva"}},
        {"all lines, one by one", false, false, Qt::CaseInsensitive, {"Alma", "alma", "Körte", "körte", "szilva"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList target{QStringLiteral("Alma")};
        AddTextLines(text, target, c.unique, c.bulk, c.cs);
        EXPECT_EQ(target, c.expected);
    }
    QStringList target{QStringLiteral("a")};
    // Repeats within the added values are dropped as well, so one "b" and one empty item arrive.
    // The null QString counts as an ordinary empty value here and is not skipped.
    AddStringsTo({QStringLiteral("b"), QStringLiteral("b"), QString(), QString()}, target, true);
    EXPECT_EQ(target, QStringList({"a", "b", ""}));
    AddTextLines(QString(), target);
    EXPECT_EQ(target.size(), 3);
}

TEST(KxTextFilesArrays, RemoveEmptyLines)
{
    struct Case {
        const char* name;
        QStringList lines;
        bool trim;
        QStringList expected;
    };
    // With trim on, a line of blanks counts as empty. The kept lines are trimmed only if at least
    // one line was dropped: "b " becomes "b" in the second row, while "a " keeps its space in the
    // third, where nothing is removed.
    const Case cases[] = {
        {"empty lines dropped, blanks kept", {"a", "", "  ", "b "}, false, {"a", "  ", "b "}},
        {"blank lines dropped, rest trimmed", {"a", "", "  ", "b "}, true, {"a", "b"}},
        {"nothing dropped: lines stay as they were", {"a ", " b"}, true, {"a ", " b"}},
        {"all empty", {"", "\t"}, true, {}},
        {"empty list", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        RemoveEmptyLines(lines, c.trim);
        EXPECT_EQ(lines, c.expected);
    }
}

// Each dictionary line is name=value, divided at the first "=", so a value may hold further ones.
// Lines without "=" or with an empty name are ignored.
struct ReplacerCase {
    const char* name;
    QStringList dict;
    QString text;
    QString expected;
};

TEST(KxTextFilesReplacer, SearchAndReplace)
{
    // The text is read once from left to right, and at each position the entries are tried in list
    // order. With ab=X before a=Y, "aab" has no ab at its first letter, so a gives Y, and then ab
    // gives X. Scanning goes on after the replaced name, so with a=ab and b=c the inserted b is
    // not turned into c.
    const ReplacerCase cases[] = {
        {"first listed name wins at each position", {"ab=X", "a=Y"}, "aab", "YX"},
        {"shorter name listed first wins", {"a=Y", "ab=X"}, "ab", "Yb"},
        {"names match without regard to case", {"[név]=Kiss Éva"}, "Név: [NÉV], [Név].", "Név: Kiss Éva, Kiss Éva."},
        {"inserted values are not scanned again", {"a=ab", "b=c"}, "ab", "abc"},
        {"value may hold '='", {"k=v=w"}, "(k)", "(v=w)"},
        {"empty value deletes", {"#="}, "a#b#", "ab"},
        {"empty name never matches", {"=Z", "x=1"}, "a=x", "a=1"},
        {"line without '=' is no entry", {"abc", "b=2"}, "abc", "a2c"},
        {"name at the very end", {"end=E"}, "the end", "the E"},
        {"name longer than the rest", {"abcd=X"}, "xabc", "xabc"},
        {"no entries", {}, "abc", "abc"},
        {"empty text", {"a=b"}, "", ""},
    };
    for (const ReplacerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh replacer for each row keeps entries of one row from reaching the next.
        TKXSimpleStringReplacer r;
        r.ReplDict() = c.dict;
        r.SetTheText(c.text);
        EXPECT_EQ(r.SearchAndReplace(), c.expected);
        // The result is only returned; the stored source text must remain as it was set.
        EXPECT_EQ(r.TheText(), c.text);
    }
}

TEST(KxTextFilesReplacer, LongTemplate)
{
    TKXSimpleStringReplacer r;
    // Entry 7 reads {f7}=70. The closing brace is part of the name, so {f1} cannot match the
    // beginning of {f10}, whatever the order of the entries.
    for (int i = 0; i < 50; ++i)
        r.ReplDict().append(QStringLiteral("{f%1}=%2").arg(i).arg(i * 10));
    QString text;
    QString expected;
    // The names are written with a capital F here and a small one in the dictionary, so every hit
    // relies on ignoring case. The entries repeat every 50 cells: cell 57 holds {F7} and must
    // become 70.
    for (int i = 0; i < 5000; ++i) {
        text += QStringLiteral("<td>{F%1}</td>").arg(i % 50);
        expected += QStringLiteral("<td>%1</td>").arg((i % 50) * 10);
    }
    r.SetTheText(text);
    EXPECT_EQ(r.SearchAndReplace(), expected);
}

// ---------------------------------------------------------------- files

class KxTextFilesFiles : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so equal file names in different
    // tests never meet, and the folder is deleted with the object. Creating it can fail, which is
    // why the tests check isValid before using a path.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Reads through QFile alone, so the save routines are checked against the bytes on disk and
    // not against their own loaders. The file is opened without the Text flag, which would
    // translate line ends on some platforms. EXPECT is used because the ASSERT macros cannot stand
    // in a function that returns a value.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
};

TEST_F(KxTextFilesFiles, SaveInEachEncoding)
{
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("Árvíztűrő őŐűŰ €\r\nx\ny");
    struct Case {
        const char* name;
        TTextEncoding encoding;
        QByteArray bytes;
        QByteArray bom;   // with it prepended, LoadTextFromFile gives the text back
    };
    // Each character takes one byte here, with ő as F5 and € as 80. A hex escape in C++ swallows
    // all hex digits that follow it, so an edit that puts a digit or a letter from a to f right
    // after one needs a split literal.
    const QByteArray ansi("\xC1rv\xEDzt\xFBr\xF5 \xF5\xD5\xFB\xDB \x80\r\nx\ny");
    // Saving writes no byte-order mark in any encoding, so the expected bytes have none. ASCII
    // turns each character it lacks into one question mark and cannot be loaded back, hence its
    // empty mark. The big-endian row leaves its bytes empty because the loop checks them one by
    // one.
    const Case cases[] = {
        {"system ANSI", TTextEncoding::Ansi, ansi, QByteArray()},
        {"ASCII", TTextEncoding::Ascii, QByteArray("?rv?zt?r? ???? ?\r\nx\ny"), QByteArray()},
        {"UTF-8", TTextEncoding::Utf8, text.toUtf8(), QByteArray("\xEF\xBB\xBF")},
        {"UTF-16 LE", TTextEncoding::Utf16LE,
         QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2), QByteArray("\xFF\xFE")},
        {"UTF-16 BE", TTextEncoding::Utf16BE, QByteArray(), QByteArray("\xFE\xFF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("enc.txt");
        // All rows write to the same file, so each save must also fully replace what the row
        // before left there.
        SaveTextToFileEnc(path, text, c.encoding);
        const QByteArray written = ReadBytes(path);
        if (c.encoding == TTextEncoding::Utf16BE) {
            // The size is asserted first because the loop below indexes up to twice the text
            // length. The high byte comes first: ő is U+0151 and is stored as 01 51.
            ASSERT_EQ(written.size(), text.size() * 2);
            for (qsizetype i = 0; i < text.size(); ++i) {
                EXPECT_EQ(uchar(written[2 * i]), text.at(i).unicode() >> 8);
                EXPECT_EQ(uchar(written[2 * i + 1]), text.at(i).unicode() & 0xFF);
            }
        } else {
            EXPECT_EQ(written, c.bytes);
        }
        EXPECT_EQ(LoadAnsiStringFromFile(path), written);
        if (c.encoding == TTextEncoding::Ansi) {
            EXPECT_EQ(LoadTextFromFile(path), text);
        } else if (!c.bom.isEmpty()) {
            // The loader picks the decoding from the mark at the start and must leave it out of
            // the text. Since the saved file has none, it is rewritten with one in front.
            SaveAnsiStringToFile(path, c.bom + written);
            EXPECT_EQ(LoadTextFromFile(path), text);
        }
    }
    // Without an encoding argument the text is saved as ANSI.
    SaveTextToFileEnc(Path("default.txt"), text);
    EXPECT_EQ(ReadBytes(Path("default.txt")), ansi);
}

TEST_F(KxTextFilesFiles, Utf8WithoutBomAndLoadingAsAnsi)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("u.txt");
    SaveTextToFileUTF8(path, QStringLiteral("ő\r\n"));
    EXPECT_EQ(ReadBytes(path), QByteArray("\xC5\x91\r\n"));
    // Without a byte-order mark the file is read in the system ANSI code page.
    EXPECT_EQ(LoadTextFromFile(path), QStringLiteral("Ĺ‘\r\n"));

    // A shorter text replaces the whole file.
    SaveTextToFileUTF8(path, QStringLiteral("a much longer first text"));
    SaveTextToFileUTF8(path, QStringLiteral("b"));
    // The first text takes 24 bytes. If the old content were not cut off, the file would keep that
    // size and only its first byte would be new.
    EXPECT_EQ(ReadBytes(path), QByteArray("b"));
}

TEST_F(KxTextFilesFiles, EmptyTextsAndFiles)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = Path("empty.txt");
    SaveTextToFileUTF8(path, QString());
    // Saving empty text must still create the file, not skip the write.
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(LoadTextFromFile(path), QString());
    EXPECT_TRUE(LoadAnsiStringFromFile(path).isEmpty());

    // The file is filled first, so the zero size afterwards proves both that the old content is
    // gone and that empty UTF-16 text is written without a mark.
    SaveTextToFileEnc(path, QStringLiteral("x"), TTextEncoding::Utf16LE);
    SaveTextToFileEnc(path, QString(), TTextEncoding::Utf16LE);
    EXPECT_EQ(QFileInfo(path).size(), 0);

    // A bare byte-order mark is an empty text.
    SaveAnsiStringToFile(path, QByteArray("\xEF\xBB\xBF"));
    EXPECT_EQ(LoadTextFromFile(path), QString());
}

TEST_F(KxTextFilesFiles, AnsiStringsKeepTheirBytes)
{
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes;
    // Covers every byte value, NUL included, and then adds line ends in mixed order. Stopping at a
    // NUL, decoding the bytes or translating line ends would each change the content.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    bytes.append("\r\n\n\r");
    const QString path = Path("bytes.bin");
    SaveAnsiStringToFile(path, bytes);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(LoadAnsiStringFromFile(path), bytes);

    EXPECT_EQ(ToAnsiString(QStringLiteral("Őrült €x")), QByteArray("\xD5r\xFClt \x80x"));
    // A character that the code page lacks becomes a single question mark, so the letters around
    // it keep their places.
    EXPECT_EQ(ToAnsiString(QStringLiteral("a✓b")), QByteArray("a?b"));
    EXPECT_TRUE(ToAnsiString(QString()).isEmpty());
}

TEST_F(KxTextFilesFiles, ErrorTexts)
{
    ASSERT_TRUE(dir.isValid());
    const QString missing = Path("missing.txt");
    const QString inMissingFolder = Path("no/such/folder/f.txt");
    struct Case {
        const char* name;
        std::function<void()> call;
        QString prefix;
    };
    // The lambdas refer to locals of this test and run only inside it. Each prefix ends where the
    // reason begins, as that wording depends on the system. For a folder the message is expected
    // to hold the absolute path.
    const Case cases[] = {
        {"load missing text file", [&] { LoadTextFromFile(missing); },
         QStringLiteral("Cannot open file \"%1\". ").arg(missing)},
        {"load missing 8-bit file", [&] { LoadAnsiStringFromFile(missing); },
         QStringLiteral("Cannot open file \"%1\". ").arg(missing)},
        {"load a folder", [&] { LoadTextFromFile(dir.path()); },
         QStringLiteral("Cannot open file \"%1\". ").arg(QFileInfo(dir.path()).absoluteFilePath())},
        {"save UTF-8 into a missing folder", [&] { SaveTextToFileUTF8(inMissingFolder, QStringLiteral("x")); },
         QStringLiteral("Cannot create file \"%1\". ").arg(inMissingFolder)},
        {"save encoded into a missing folder",
         [&] { SaveTextToFileEnc(inMissingFolder, QStringLiteral("x"), TTextEncoding::Utf8); },
         QStringLiteral("Cannot create file \"%1\". ").arg(inMissingFolder)},
        {"save bytes over a folder", [&] { SaveAnsiStringToFile(dir.path(), QByteArray("x")); },
         QStringLiteral("Cannot create file \"%1\". ").arg(QFileInfo(dir.path()).absoluteFilePath())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto message = RaisedMessage<EInOutError>(c.call);
        // Stops here if nothing was raised, because the next lines read the message through the
        // pointer syntax.
        ASSERT_TRUE(message) << "no error";
        EXPECT_TRUE(message->startsWith(c.prefix)) << message->toStdString();
        EXPECT_GT(message->size(), c.prefix.size()) << "the reason is missing";
    }
    // A failed save must not leave folders behind; checking the topmost one is enough, since the
    // deeper ones could not exist without it.
    EXPECT_FALSE(QFileInfo::exists(Path("no")));
}

}  // namespace

}  // namespace test_kxtextfiles

/*
 * Tests a library of general helpers: date texts, number formatting, searches, component trees,
 * memory figures, byte streams and log files. Many tests loop over a table of cases and put the
 * case into the failure trace, and errors are mostly compared by their exact text. The expected
 * results rest on program-wide settings with a decimal comma, dotted dates and blank-grouped
 * thousands, which the helpers must leave unchanged. The log tests work in a temporary folder,
 * compare file contents byte for byte, and also write from several threads and from two helper
 * processes at once. The component tests create widgets, so they need a running QApplication.
 */
#include "base/kxsystools.h"
#include "systools_helper.h"

#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "tests/support/raised.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <climits>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace test_kxsystools {

using namespace kxsystools;

namespace {

using tvxtest::RaisedMessage;

// A file that cannot be opened gives the same empty array as an empty file. The callers expect
// content, so a missing file shows up as a failed comparison.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Sets the last write time of a file or folder to days ago.
void SetAge(const QString& fileName, int days)
{
    // utimensat takes a pair, the access time first and the modification time second. Both get the
    // same value, so 10 days means 864000 seconds before now in either place.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time(nullptr) - days * 86400;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    // A failed ASSERT leaves this helper but not the test that called it. gtest allows ASSERT here
    // because the function returns void.
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0), 0);
}

// Replaces the content of an existing file. QFile closes the file in its destructor, so the bytes
// have been handed to the system when the function returns and a following append finds them.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// --- Dates and times ---------------------------------------------------------

TEST(KxSysToolsDates, IsoDateTextsAndTheirErrors)
{
    EXPECT_EQ(DateToISOStr(EncodeDate(2021, 2, 3)), QStringLiteral("2021-02-03"));
    EXPECT_EQ(ISOStrToDate(QStringLiteral("2021-02-03")), EncodeDate(2021, 2, 3));

    struct TCase {
        const char* Name;
        QString Text;
        QString Message;
    };
    // %1 is filled with the rejected text in the loop below. A part that is no number, an empty
    // one included, gives badPart. A wrong count of parts, or numbers that form no calendar date,
    // gives impossible.
    const QString impossible = QStringLiteral("Érvénytelen ISO dátum: \"%1\"!");
    const QString badPart = QStringLiteral("Érvénytelen ISO dátum tag (év/hó/nap): \"%1\"!");
    const TCase cases[] = {
        {"month 13", QStringLiteral("2021-13-01"), impossible},
        {"30 February", QStringLiteral("2021-02-30"), impossible},
        {"two parts", QStringLiteral("2021-02"), impossible},
        {"four parts", QStringLiteral("2021-02-03-04"), impossible},
        {"letter as month", QStringLiteral("2021-x-01"), badPart},
        {"empty day", QStringLiteral("2021-02-"), badPart},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // RaisedMessage has an empty state for a call that raises nothing, and that state equals
        // no text, so a missing error fails here as well.
        EXPECT_EQ(RaisedMessage([&] { ISOStrToDate(c.Text); }), c.Message.arg(c.Text));
    }
}

TEST(KxSysToolsDates, XmlDateTimeTexts)
{
    // The no-date text, in any case and with whatever follows it.
    for (const QString& text : {QStringLiteral("-001-11-30T00:00:00Z"),
                                QStringLiteral("-001-11-30t00:00:00.000+01:00")}) {
        SCOPED_TRACE(text.toStdString());
        // Starts as false while true is expected, so the function must really set it.
        bool noDate = false;
        EXPECT_EQ(XMLStrToDateTime(text, noDate), 0.0);
        EXPECT_TRUE(noDate);
        EXPECT_TRUE(VarIsNull(XMLStrToVariant(text)));
    }
    // Starts as true, so the check for false further down shows that reading a real date clears
    // it.
    bool noDate = true;
    EXPECT_EQ(RaisedMessage([&] { XMLStrToDateTime(QString(), noDate); }),
              QStringLiteral("Üres ISO string."));
    EXPECT_TRUE(RaisedMessage([&] { XMLStrToDateTime(QStringLiteral("tegnap"), noDate); }));

    // Written with the local offset, read back to the same moment.
    const TDateTime value = EncodeDateTime(2021, 7, 14, 13, 5, 9, 123);
    // The offset depends on the zone of the machine, so the pattern checks its shape and not its
    // value.
    const QString xml = DateTimeToXMLStr(value);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                    "^2021-07-14T13:05:09\\.123[+-]\\d\\d:\\d\\d$")).match(xml).hasMatch())
        << xml.toStdString();
    // A TDateTime is a floating-point count of days, so the last bits may differ after the way
    // through the text. Half a millisecond allows for that and still catches a wrong millisecond.
    EXPECT_NEAR(XMLStrToDateTime(xml, noDate), value, OneMillisecond / 2);
    EXPECT_FALSE(noDate);

    // A UTC text comes back as local time.
    const QDateTime local =
        QDateTime(QDate(2021, 2, 3), QTime(10, 0), Qt::UTC).toLocalTime();
    // Built from Qt's own UTC conversion, so the test holds in whichever zone it runs.
    const TDateTime expected =
        EncodeDateTime(local.date().year(), local.date().month(), local.date().day(),
                       local.time().hour(), local.time().minute(), 0, 0);
    EXPECT_NEAR(XMLStrToDateTime(QStringLiteral("2021-02-03T10:00:00Z"), noDate), expected,
                OneMillisecond / 2);
    const QVariant v = XMLStrToVariant(QStringLiteral("2021-02-03T10:00:00Z"));
    EXPECT_TRUE(VarIsDateTime(v));
    EXPECT_NEAR(VarToDateTime(v), expected, OneMillisecond / 2);
}

TEST(KxSysToolsDates, DatabaseDateTimeTexts)
{
    struct TCase {
        const char* Name;
        QString Text;
        int Offset;
        // The whole part counts days and the fraction is the time of day. Day 0 is 1899-12-30, so
        // 06:00 on the day before has the whole part -1 and the fraction 0.25, written as -1.25
        // and not as -0.75.
        TDateTime Expected;
    };
    // Offset is the wanted local zone in minutes east of UTC. The result is the clock time in the
    // text, minus the zone in the text, plus Offset. For 10:00 at -01:30 and Offset 60 that is
    // 11:30 UTC and then 12:30. For +01:00:30 it is 08:59:30 UTC and then 09:59:30. Without a zone
    // in the text there is nothing to convert from, so an Offset of 120 changes nothing.
    const TCase cases[] = {
        // 10:00 at +02 is 08:00 UTC, 09:00 at +01.
        {"zone to local", QStringLiteral("2021-02-03 10:00:00+02"), 60,
         EncodeDateTime(2021, 2, 3, 9, 0, 0, 0)},
        {"negative zone with minutes", QStringLiteral("2021-02-03 10:00:00-01:30"), 60,
         EncodeDateTime(2021, 2, 3, 12, 30, 0, 0)},
        {"zone with seconds", QStringLiteral("2021-02-03 10:00:00+01:00:30"), 60,
         EncodeDateTime(2021, 2, 3, 9, 59, 30, 0)},
        {"same zone", QStringLiteral("2021-02-03 14:05:09.123+01"), 60,
         EncodeDateTime(2021, 2, 3, 14, 5, 9, 123)},
        {"into the previous day", QStringLiteral("2021-03-01 00:30:00+02"), 0,
         EncodeDateTime(2021, 2, 28, 22, 30, 0, 0)},
        {"no zone, offset ignored", QStringLiteral("2021-02-03 10:00:00.050"), 120,
         EncodeDateTime(2021, 2, 3, 10, 0, 0, 50)},
        {"blank before the zone", QStringLiteral("2021-02-03 10:00:00 +01"), 60,
         EncodeDateTime(2021, 2, 3, 10, 0, 0, 0)},
        {"time only", QStringLiteral("10:00:00"), 60, EncodeTime(10, 0, 0, 0)},
        {"date only", QStringLiteral("2021-02-03"), 60, EncodeDate(2021, 2, 3)},
        {"date with blanks after it", QStringLiteral("2021-02-03  "), 60, EncodeDate(2021, 2, 3)},
        // Before day 0 the time of day counts forwards from midnight.
        {"negative date", QStringLiteral("1899-12-29 06:00:00"), 0, -1.25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A tenth of a millisecond covers floating-point noise, yet a result that is wrong by one
        // millisecond still fails.
        EXPECT_NEAR(DBStrToDateTime(c.Text, c.Offset), c.Expected, OneMillisecond / 10);
    }

    struct TError {
        QString Text;
        QString Message;
    };
    // The message tells at which stage reading stopped. Milliseconds need exactly three digits, so
    // both .12 and .123456 are refused. A zone that is cut short, such as +1 or +01:3, is reported
    // as a msec part too. Text that remains after a complete value gives the last message.
    const TError errors[] = {
        {QStringLiteral("2021-2-03 10:00:00"), QStringLiteral("Invalid date part!")},
        {QStringLiteral("2021/02/03"), QStringLiteral("Invalid date part!")},
        {QStringLiteral("2021-02-30"), QStringLiteral("Invalid date part!")},
        {QStringLiteral("2021-02-03T10:00:00"), QStringLiteral("Invalid time part!")},
        {QStringLiteral("2021-02-03 10:00"), QStringLiteral("Invalid time part!")},
        {QStringLiteral("2021-02-03 1a:00:00"), QStringLiteral("Invalid time part!")},
        {QStringLiteral("2021-02-03 10:00:00.12"), QStringLiteral("Invalid msec part!")},
        {QStringLiteral("2021-02-03 10:00:00.123456"), QStringLiteral("Invalid msec part!")},
        {QStringLiteral("2021-02-03 10:00:00+1"), QStringLiteral("Invalid msec part!")},
        {QStringLiteral("2021-02-03 10:00:00+01:3"), QStringLiteral("Invalid msec part!")},
        {QStringLiteral("2021-02-03 10:00:00 UTC"),
         QStringLiteral("Invalid/unknown part of the datetime value!")},
        {QStringLiteral("2021-02-03 10:00:00+01x"),
         QStringLiteral("Invalid/unknown part of the datetime value!")},
    };
    for (const TError& e : errors) {
        SCOPED_TRACE(e.Text.toStdString());
        EXPECT_EQ(RaisedMessage([&] { DBStrToDateTime(e.Text, 60); }), e.Message);
    }
}

TEST(KxSysToolsDates, FixedFormatTexts)
{
    const TDateTime value = EncodeDateTime(2021, 2, 3, 4, 5, 6, 78);
    // The offset in minutes is just written behind the time, and the clock time is not shifted: 90
    // gives +01:30 while 04:05:06 stays. A zero offset is written as +00:00 and not as Z.
    EXPECT_EQ(DateTimeToISOZoned(90, value), QStringLiteral("2021-02-03T04:05:06+01:30"));
    EXPECT_EQ(DateTimeToISOZoned(-300, value), QStringLiteral("2021-02-03T04:05:06-05:00"));
    EXPECT_EQ(DateTimeToISOZoned(0, value), QStringLiteral("2021-02-03T04:05:06+00:00"));
    EXPECT_EQ(DateTimeToSQLStr(false, value), QStringLiteral("2021-02-03 04:05:06"));
    EXPECT_EQ(DateTimeToSQLStr(true, value), QStringLiteral("2021-02-03 04:05:06.078"));
    EXPECT_EQ(TimeToSQLStr(false, value), QStringLiteral("04:05:06"));
    EXPECT_EQ(TimeToSQLStr(true, value), QStringLiteral("04:05:06.078"));
    // The flag chooses between a four-digit and a two-digit year, here 2021 and 21.
    EXPECT_EQ(DateToStrSep(true, u'-', value), QStringLiteral("2021-02-03"));
    EXPECT_EQ(DateToStrSep(false, u'/', value), QStringLiteral("21/02/03"));
    EXPECT_EQ(TimeToStrSep(u'.', value), QStringLiteral("04.05.06"));
    EXPECT_EQ(DateTimeToStrSep(true, u'.', u'-', value), QStringLiteral("2021.02.03 04-05-06"));
    // The program-wide settings are left as they were.
    EXPECT_EQ(FormatSettings().DateSeparator, u'.');
    EXPECT_EQ(FormatSettings().TimeSeparator, u':');
}

TEST(KxSysToolsDates, MonthBoundsAndSpans)
{
    // The time of day is dropped, so 15:00 on the 17th gives midnight of the first or last day.
    // 2024 is a leap year, hence the 29th here and the 28th for 2023.
    EXPECT_EQ(FirstDayOfMonth(EncodeDateTime(2024, 2, 17, 15, 0, 0, 0)), EncodeDate(2024, 2, 1));
    EXPECT_EQ(LastDayOfMonth(EncodeDateTime(2024, 2, 17, 15, 0, 0, 0)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 2, 1)), EncodeDate(2023, 2, 28));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 12, 31)), EncodeDate(2023, 12, 31));

    struct TMinutes {
        int Minutes;
        const char* Text;
    };
    // The sign is written separately from the hours, because -30 minutes has 0 hours and would
    // lose it otherwise. Hours do not wrap at 24: 6005 is 100 * 60 + 5, so the text is 100:05.
    for (const TMinutes& c : {TMinutes{0, "00:00"}, TMinutes{90, "01:30"}, TMinutes{-90, "-01:30"},
                              TMinutes{-30, "-00:30"}, TMinutes{6005, "100:05"}}) {
        SCOPED_TRACE(c.Minutes);
        EXPECT_EQ(MinutesToHHMM(c.Minutes), QString::fromLatin1(c.Text));
    }

    // 1 * 3600000 + 2 * 60000 + 3 * 1000 + 4 = 3723004.
    EXPECT_EQ(HMSToMilliSeconds(1, 2, 3, 4), 3723004);

    struct TSpan {
        const char* Name;
        bool Round;
        TDateTime Span;
        qint64 Seconds;
        qint64 Minutes;
    };
    // Two rows show the order of the steps. A tenth of a millisecond under a day still gives 86400
    // even when truncated, so the span is brought to whole milliseconds first. 89.5 s rounds to 90
    // s and then to 2 minutes, because 90 / 60 = 1.5 goes up; rounding 89.5 / 60 = 1.49 directly
    // would give 1. Halves go away from zero, so -90 s becomes -2 minutes.
    const TSpan spans[] = {
        {"one day", false, 1.0, 86400, 1440},
        {"a day and a half back", false, -1.5, -129600, -2160},
        {"1.5 s truncated", false, 1500 * OneMillisecond, 1, 0},
        {"1.5 s rounded", true, 1500 * OneMillisecond, 2, 0},
        {"1.499 s rounded", true, 1499 * OneMillisecond, 1, 0},
        {"90 s truncated", false, 90 * OneSecond, 90, 1},
        {"90 s rounded", true, 90 * OneSecond, 90, 2},
        {"89.5 s rounded", true, 89500 * OneMillisecond, 90, 2},
        {"just under a day", false, 1.0 - OneMillisecond / 10, 86400, 1440},
        {"minus 90 s rounded", true, -90 * OneSecond, -90, -2},
    };
    for (const TSpan& c : spans) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TimeSpanToSeconds(c.Round, c.Span), c.Seconds);
        EXPECT_EQ(TimeToWholeMinutes(c.Round, c.Span), c.Minutes);
    }

    // One day is the unit of TDateTime and has 86400000 milliseconds. The fraction has no exact
    // binary form, so the comparison allows a few last bits.
    EXPECT_DOUBLE_EQ(OneMilliSecond() * 86400000.0, 1.0);

    struct TTicks {
        quint32 Start, End, Diff;
    };
    for (const TTicks& c : {TTicks{4294967290u, 5u, 10u}, TTicks{5u, 10u, 5u}, TTicks{7u, 7u, 0u},
                            TTicks{0u, 4294967295u, 4294967295u}}) {
        SCOPED_TRACE(c.Start);
        EXPECT_EQ(TickCountDiff(c.Start, c.End), c.Diff);
    }
}

// --- Texts, numbers and variants --------------------------------------------

TEST(KxSysToolsNumbers, FormatIntGrouped)
{
    struct TCase {
        int MinDigits;
        qint64 Value;
        const char* Text;
    };
    // MinDigits pads with zeros, and from 3 on it also turns on grouping: 1234567 stays in one
    // piece with 1 and becomes 1 234 567 with 3. Padding comes before grouping, so 12 with 4
    // digits is 0012 and then 0 012. The sign does not count as a digit, and 0 or a negative
    // MinDigits adds nothing. LLONG_MIN is included because its magnitude does not fit into
    // qint64, so simply negating it would overflow.
    const TCase cases[] = {
        {4, 12, "0 012"},
        {2, 12345, "12345"},
        {2, 7, "07"},
        {1, 1234567, "1234567"},
        {3, 1234567, "1 234 567"},
        {3, 12, "012"},
        {6, -1234, "-001 234"},
        {0, 0, "0"},
        {-5, 7, "7"},
        {3, LLONG_MIN, "-9 223 372 036 854 775 808"},
        {3, LLONG_MAX, "9 223 372 036 854 775 807"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.MinDigits).arg(c.Value).toStdString());
        EXPECT_EQ(FormatIntGrouped(c.MinDigits, c.Value), QString::fromUtf8(c.Text));
    }
}

TEST(KxSysToolsNumbers, SeparatorsAreUsedOnlyForTheCall)
{
    // Blanks around the number are accepted. The given separator replaces the program-wide one for
    // this call, so a comma is an error as long as a point is asked for.
    EXPECT_DOUBLE_EQ(StrToFloatSep(QStringLiteral(" 1.5 "), u'.'), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatSep(QStringLiteral("2,25"), u','), 2.25);
    EXPECT_THROW(StrToFloatSep(QStringLiteral("1,5"), u'.'), EConvertError);
    EXPECT_THROW(StrToFloatSep(QStringLiteral("abc"), u','), EConvertError);
    EXPECT_EQ(FloatToStrSep(u'.', 1.5), QStringLiteral("1.5"));
    EXPECT_EQ(FloatToStrSep(u'.', 3), QStringLiteral("3"));
    EXPECT_EQ(FormatFloatSep(u'.', QStringLiteral("0.00"), 2.5), QStringLiteral("2.50"));
    // In the pattern the comma asks for grouping and the point marks the decimals, whatever is
    // then written for them: the groups come out with a blank and the decimals with the separator
    // given. This overload takes the pattern before the separator, the one above after it.
    EXPECT_EQ(FormatFloatSep(QStringLiteral("#,##0.0"), u'.', 1234.5), QStringLiteral("1 234.5"));
    EXPECT_EQ(FormatFloatStr(QStringLiteral("0.00"), 2.5), QStringLiteral("2,50"));
    EXPECT_EQ(FormatFloatInt(1234, QStringLiteral("#,##0")), QStringLiteral("1 234"));
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST(KxSysToolsNumbers, SmallRoutines)
{
    EXPECT_EQ(BoolToYesNo(true), QStringLiteral("igen"));
    EXPECT_EQ(BoolToYesNo(false), QStringLiteral("nem"));
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);

    // Both the English and the Hungarian words count, and capitals make no difference in the words
    // tried. The text is not trimmed, which is why a 1 with a blank before it is among the false
    // ones below.
    for (const char* yes : {"1", "y", "Yes", "i", "Igen", "t", "True"}) {
        SCOPED_TRACE(yes);
        EXPECT_TRUE(IsTrueStr(QString::fromLatin1(yes)));
    }
    for (const char* no : {"", "0", "n", "nem", "false", " 1"}) {
        SCOPED_TRACE(no);
        EXPECT_FALSE(IsTrueStr(QString::fromLatin1(no)));
    }

    // With true the text is trimmed before it is tested and is also returned trimmed, so a comes
    // back without its blanks. With false two blanks count as a value and are kept.
    EXPECT_EQ(StrDefault(QStringLiteral("  "), QStringLiteral("d"), true), QStringLiteral("d"));
    EXPECT_EQ(StrDefault(QStringLiteral("  "), QStringLiteral("d"), false), QStringLiteral("  "));
    EXPECT_EQ(StrDefault(QStringLiteral(" a "), QStringLiteral("d"), true), QStringLiteral("a"));
    EXPECT_EQ(StrDefault(QString(), QStringLiteral("d"), false), QStringLiteral("d"));

    // A zero divisor gives 0 and neither an error nor infinity.
    EXPECT_EQ(SafeDiv(1, 0), 0.0);
    EXPECT_EQ(SafeDiv(1, 4), 0.25);
    EXPECT_EQ(FloatSign(-0.1), -1);
    EXPECT_EQ(FloatSign(0), 0);
    EXPECT_EQ(FloatSign(3), 1);
    EXPECT_EQ(EnsureRange(5, 1, 10), 5);
    EXPECT_EQ(EnsureRange(-5, 1, 10), 1);
    EXPECT_EQ(EnsureRange(50, 1, 10), 10);
    EXPECT_EQ(EnsureRange(7, 10, 5), 5);   // high wins
    EXPECT_EQ(EnsureRange(3, 10, 5), 5);
    double a = 1, b = 2;
    SwapDoubles(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    // Characters that are not allowed become an underscore and their decimal code: the blank turns
    // into _32 and é into _233. An underscore in the text stays as it is, and the digit 1 follows
    // directly, hence the end __2331.
    EXPECT_EQ(EscapeNonIdentChars(QStringLiteral("a b_é1")), QStringLiteral("a_32b__2331"));
    EXPECT_EQ(EscapeNonIdentChars(QStringLiteral("Abc_09")), QStringLiteral("Abc_09"));
    // An empty text has no character that fails the test, so the answer is true. Code that needs
    // at least one digit has to check the length as well.
    EXPECT_TRUE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123456789")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("12a")));
    EXPECT_FALSE(IsAllDigits(QString(QChar(0x0663))));   // Arabic-Indic three
    EXPECT_FALSE(IsDigitChar(u' '));

    EXPECT_EQ(TextHash(QString()), 0u);
    EXPECT_EQ(TextHash(QStringLiteral("ab")), 486u);
    EXPECT_EQ(TextHash(QStringLiteral("Tervix nyomdai rendszer, árvíztűrő tükörfúrógép")),
              3183638653u);
    // Two routes to one hash: from the QString and from its bytes in the ANSI code page. Both must
    // agree, also for letters outside ASCII such as ű and ő.
    const QString ansiText = QStringLiteral("tűrő fúró");
    EXPECT_EQ(AnsiTextHash(codepage::EncodeAnsi(ansiText)), qint64(TextHash(ansiText)));
}

TEST(KxSysToolsNumbers, VariantDefaults)
{
    EXPECT_EQ(VarIfThen(true, 1, QStringLiteral("x")), QVariant(1));
    EXPECT_EQ(VarIfThen(false, 1, QStringLiteral("x")), QVariant(QStringLiteral("x")));
    EXPECT_FALSE(VarHasValue(Null()));
    EXPECT_FALSE(VarHasValue(Unassigned()));
    // Zero and an empty text are values; just Null and Unassigned count as having none.
    EXPECT_TRUE(VarHasValue(0));
    EXPECT_TRUE(VarHasValue(QString()));

    // The first default is for Null and the second for Unassigned. The defaults do not cover text
    // that is present but cannot be converted; that raises an error, as the x below shows.
    EXPECT_EQ(VarToIntDef(Null(), 1, 2), 1);
    EXPECT_EQ(VarToIntDef(Unassigned(), 1, 2), 2);
    EXPECT_EQ(VarToIntDef(QStringLiteral("42"), 1, 2), 42);
    EXPECT_THROW(VarToIntDef(QStringLiteral("x"), 1, 2), EConvertError);
    EXPECT_EQ(VarToFloatDef(Null(), 1.5, 2.5), 1.5);
    EXPECT_EQ(VarToFloatDef(Unassigned(), 1.5, 2.5), 2.5);
    EXPECT_EQ(VarToFloatDef(0.25, 1.5, 2.5), 0.25);
    EXPECT_TRUE(VarToBoolDef(Null(), true, false));
    EXPECT_FALSE(VarToBoolDef(Unassigned(), true, false));
    EXPECT_TRUE(VarToBoolDef(QVariant(true), false, false));
}

TEST(KxSysToolsNumbers, GuidsPointsAndOsErrors)
{
    const QString guid = NewGUIDString();
    // Braces, hyphens and capital hexadecimal digits are part of the format. Without the
    // punctuation 8 + 4 + 4 + 4 + 12 = 32 characters remain, which is the size checked below.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                    "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(guid).hasMatch())
        << guid.toStdString();
    EXPECT_NE(NewGUIDString(), guid);
    EXPECT_EQ(StripGUIDPunctuation(guid).size(), 32);
    EXPECT_EQ(StripGUIDPunctuation(QStringLiteral("{a-b}-c")), QStringLiteral("abc"));
    EXPECT_TRUE(IsNullGUID(QUuid()));
    EXPECT_FALSE(IsNullGUID(QUuid(guid)));
    EXPECT_TRUE(SamePoint(QPoint(1, 2), QPoint(1, 2)));
    EXPECT_FALSE(SamePoint(QPoint(1, 2), QPoint(2, 1)));

    // errno is set directly before the call, because library calls in between may change it.
    errno = ENOENT;
    EXPECT_EQ(LastOSErrorText(),
              QStringLiteral("Hibakód: 2. Hibaüzenet: No such file or directory"));
    errno = 0;
    EXPECT_EQ(LastOSErrorText(), QStringLiteral("Ismeretlen hiba."));
    // A number the system has no error for gives the same general text as errno 0.
    errno = 99999;
    EXPECT_EQ(LastOSErrorText(), QStringLiteral("Ismeretlen hiba."));
}

// --- Searches ----------------------------------------------------------------

TEST(KxSysToolsSearch, StringListsAndArrays)
{
    const QStringList list = {QStringLiteral(" alma "), QStringLiteral("Körte"),
                              QStringLiteral("szilva")};
    // The third argument turns on case sensitivity and the fourth trims the list items before the
    // comparison. The item has blanks around alma, so it is found just with trimming.
    EXPECT_EQ(FindInStrings(QStringLiteral("alma"), list, true, false), -1);
    EXPECT_EQ(FindInStrings(QStringLiteral("alma"), list, true, true), 0);
    EXPECT_EQ(FindInStrings(QStringLiteral("KÖRTE"), list, false, false), 1);
    EXPECT_EQ(FindInStrings(QStringLiteral("KÖRTE"), list, true, false), -1);
    EXPECT_EQ(FindStrInArray(QStringLiteral("SZILVA"), list, false), 2);
    EXPECT_EQ(FindInOpenArray(QStringLiteral("b"), {QStringLiteral("a"), QStringLiteral("b")}, true),
              1);
    EXPECT_TRUE(StrInValues(QStringLiteral("B"), {QStringLiteral("a"), QStringLiteral("b")}, false));
    EXPECT_FALSE(StrInValues(QStringLiteral("B"), {QStringLiteral("a"), QStringLiteral("b")}, true));

    // The last argument of VarArrayOf is the lower bound, so positions start at 1 here and 12 is
    // found at 2. The number is compared as text.
    const QVariant from1 = VarArrayOf({QStringLiteral("x"), 12, QStringLiteral("Y")}, 1);
    EXPECT_EQ(FindInVarArray(QStringLiteral("zzz"), from1, true), 0);
    EXPECT_EQ(FindInVarArray(QStringLiteral("12"), from1, true), 2);
    EXPECT_EQ(FindInVarArray(QStringLiteral("y"), from1, false), 3);
    EXPECT_EQ(FindInVarArray(QStringLiteral("y"), from1, true), 0);
    // A miss is reported as the lower bound minus 1. With a lower bound of 0 the result 0 is a hit
    // and a miss is -1, while for from1 above 0 means a miss. A caller has to compare the result
    // with the lower bound and not with a fixed number.
    EXPECT_EQ(FindInVarArray(QStringLiteral("x"), VarArrayOf({QStringLiteral("x")}), true), 0);
    EXPECT_EQ(FindInVarArray(QStringLiteral("q"), VarArrayOf({QStringLiteral("x")}), true), -1);

    // With duplicates the first position is returned, so 3 is found at 1 and not at 2.
    EXPECT_EQ(IntIndexInValues(3, {1, 3, 3}), 1);
    EXPECT_EQ(IntIndexInValues(4, {1, 3}), -1);
    EXPECT_TRUE(IntInValues(1, {1}));
    EXPECT_FALSE(IntInValues(1, {}));
}

TEST(KxSysToolsSearch, KeyValueArrays)
{
    TKXKeyValueArray items;
    KeyValueSet(QStringLiteral("Alfa"), 1, items);
    KeyValueSet(QStringLiteral("beta"), QStringLiteral("b"), items);
    // The value is replaced, but the key keeps the spelling of its first use. The array therefore
    // stays at two items and the first key still reads Alfa.
    KeyValueSet(QStringLiteral("ALFA"), 11, items);   // same key, other case
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).Key, QStringLiteral("Alfa"));
    EXPECT_EQ(KeyValueGet(QStringLiteral("alfa"), items), QVariant(11));
    EXPECT_EQ(KeyValueIndexOf(QStringLiteral("BETA"), items), 1);
    EXPECT_TRUE(KeyValueExists(QStringLiteral("Beta"), items));
    EXPECT_FALSE(KeyValueExists(QStringLiteral("gamma"), items));
    EXPECT_TRUE(VarIsEmpty(KeyValueGet(QStringLiteral("gamma"), items)));
    EXPECT_EQ(KeyValueGetDef(QStringLiteral("gamma"), items, 7), QVariant(7));

    // A freed slot is reused before the array grows; it is not a key itself.
    items[0].Key.clear();
    // A free slot is marked by its empty key. The search has to refuse an empty key, because
    // otherwise it would match the free slot at 0.
    EXPECT_EQ(KeyValueIndexOf(QString(), items), -1);
    KeyValueSet(QStringLiteral("gamma"), 3, items);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).Key, QStringLiteral("gamma"));
    KeyValueSet(QStringLiteral("delta"), 4, items);
    // Both slots are in use by now, so delta has to be added at the end.
    EXPECT_EQ(items.size(), 3);

    EXPECT_EQ(RaisedMessage([&] { KeyValueSet(QString(), 1, items); }),
              QStringLiteral("A kulcs nem lehet üres!"));

    // The values are read in pairs of key and value, and the former three items are replaced. The
    // key 2 is given as a number and stored as text. The final x has no value after it and is
    // dropped, which leaves two items.
    KeyValuesFromArray({QStringLiteral("a"), 1, 2, QStringLiteral("kettő"), QStringLiteral("x")},
                       items);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(KeyValueGet(QStringLiteral("a"), items), QVariant(1));
    EXPECT_EQ(KeyValueGet(QStringLiteral("2"), items), QVariant(QStringLiteral("kettő")));
    EXPECT_FALSE(KeyValueExists(QStringLiteral("x"), items));
}

TEST(KxSysToolsSearch, ByteArrays)
{
    const QByteArray data("abcabd", 6);
    EXPECT_TRUE(BytesEqual(QByteArray("ab"), QByteArray("ab")));
    EXPECT_FALSE(BytesEqual(QByteArray("ab"), QByteArray("abc")));
    EXPECT_TRUE(BytesEqual(QByteArray(), QByteArray()));
    EXPECT_TRUE(BytesMatchAt(data, "abd", 3));
    // Position 4 plus 3 bytes would end at 7, beyond the 6 bytes of data. Such a position, like a
    // negative one, gives false and must not lead to a read outside the data.
    EXPECT_FALSE(BytesMatchAt(data, "abd", 4));
    EXPECT_FALSE(BytesMatchAt(data, "a", -1));

    struct TCase {
        const char* Name;
        QByteArray Data, Pattern;
        int Start, Pos;
    };
    // The position returned counts from the beginning of the data and not from Start: searching ab
    // from 1 gives 3. An empty pattern counts as not found, unlike in QByteArray::indexOf. The
    // arrays with zero bytes are built with an explicit length, because the constructor without
    // one stops at the first zero; there the pattern begins at the second zero, which is at 3.
    const TCase cases[] = {
        {"first", data, "ab", 0, 0},
        {"from start", data, "ab", 1, 3},
        {"at the end", data, "bd", 0, 4},
        {"absent", data, "abe", 0, -1},
        {"start beyond data", data, "a", 6, -1},
        {"empty pattern", data, QByteArray(), 0, -1},
        {"empty data", QByteArray(), "a", 0, -1},
        {"pattern longer", "ab", "abc", 0, -1},
        {"zero bytes", QByteArray("a\0b\0c", 5), QByteArray("\0c", 2), 0, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BytesPos(c.Data, c.Pattern, c.Start), c.Pos);
    }
}

// --- Components and controls -------------------------------------------------

}  // namespace test_kxsystools

// At file scope: the tests read the classes' names.
class TSpecialButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// Q_OBJECT gives the class a meta-object of its own. Without it className() would report QWidget,
// and the expected KXForm could not come out.
class TKXForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace test_kxsystools {

using namespace kxsystools;

TEST(KxSysToolsComponents, ListsByClassAndParent)
{
    TKXForm form;
    form.setObjectName(QStringLiteral("frmTeszt"));
    // The widgets and the timer belong to the form directly or through panel, and the form deletes
    // them when it goes out of scope. That is why none of them is deleted here.
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("pnlFelso"));
    auto* btnOk = new QPushButton(panel);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* btnSpecial = new TSpecialButton(panel);
    btnSpecial->setObjectName(QStringLiteral("btnSpecial"));
    auto* btnForm = new QPushButton(&form);
    auto* timer = new QTimer(&form);
    timer->setObjectName(QStringLiteral("tmrFrissit"));

    const TKXClassList buttons = {&QPushButton::staticMetaObject};
    // Derived classes count, so btnSpecial is found as a QPushButton. The lists are compared in
    // order: the two buttons inside panel come before btnForm, which was added to the form after
    // panel.
    EXPECT_EQ(GetComponentsByClass(&form, buttons), (TKXComponentList{btnOk, btnSpecial, btnForm}));
    // The third argument leaves out single objects and not classes; btnOk has the same base class
    // and stays.
    EXPECT_EQ(GetComponentsByClass(&form, buttons, {btnSpecial}),
              (TKXComponentList{btnOk, btnForm}));
    EXPECT_EQ(GetComponentsByClass(&form, {&QTimer::staticMetaObject}), (TKXComponentList{timer}));
    const TKXComponentList all = GetComponentsByClass(&form);
    EXPECT_TRUE(all.contains(panel) && all.contains(timer) && all.contains(btnSpecial));

    // Just direct children of the given parent are taken. For the form itself that is btnForm
    // alone, although the buttons in panel lie inside the form too.
    EXPECT_EQ(GetChildControls(&form, panel, buttons), (TKXControlList{btnOk, btnSpecial}));
    EXPECT_EQ(GetChildControls(&form, &form, buttons), (TKXControlList{btnForm}));
    EXPECT_EQ(GetChildControls(&form, panel, {&TSpecialButton::staticMetaObject}),
              (TKXControlList{btnSpecial}));
    // A QTimer is a component but no QWidget, so it drops out.
    EXPECT_EQ(ControlsOfComponents({timer, btnOk}), (TKXControlList{btnOk}));
    EXPECT_EQ(ControlsWithParent({btnOk, btnForm}, &form), (TKXControlList{btnForm}));
    EXPECT_EQ(MakeControlList({btnForm, btnOk}), (TKXControlList{btnForm, btnOk}));
    EXPECT_EQ(FilterObjectList({timer, btnOk, btnForm}, buttons, {btnForm}),
              (QList<QObject*>{btnOk}));

    // The first list admits classes and the second excludes them, derived classes included. An
    // exclusion wins over an admission, and an empty first list admits everything that is not
    // excluded, as the timer below shows.
    EXPECT_TRUE(ClassInLists(btnSpecial, buttons, {}));
    EXPECT_FALSE(ClassInLists(btnSpecial, buttons, {&TSpecialButton::staticMetaObject}));
    EXPECT_TRUE(ClassInLists(timer, {}, {&QWidget::staticMetaObject}));
    EXPECT_FALSE(ClassInLists(panel, {}, {&QWidget::staticMetaObject}));
}

TEST(KxSysToolsComponents, PathsAndClassNames)
{
    TKXForm form;
    form.setObjectName(QStringLiteral("frmTeszt"));
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("pnlFelso"));
    auto* button = new TSpecialButton(panel);
    button->setObjectName(QStringLiteral("btnOk"));
    auto* unnamed = new QWidget(&form);
    auto* inner = new QPushButton(unnamed);
    inner->setObjectName(QStringLiteral("btnBelso"));

    // The path runs from the outermost owner down to the object itself. An owner without a name
    // keeps its place as _unnamed_, so the depth stays visible.
    EXPECT_EQ(GetComponentPath(button), QStringLiteral("frmTeszt.pnlFelso.btnOk"));
    EXPECT_EQ(GetComponentPath(inner), QStringLiteral("frmTeszt._unnamed_.btnBelso"));
    EXPECT_EQ(GetComponentPath(&form), QStringLiteral("frmTeszt"));

    auto* owned = new QObject(QCoreApplication::instance());
    auto* leaf = new QObject(owned);
    leaf->setObjectName(QStringLiteral("levél"));
    // The application object appears as Application at the head of the path. Its unnamed child is
    // shown as _unnamed_ until it gets a name below.
    EXPECT_EQ(GetComponentPath(leaf), QStringLiteral("Application._unnamed_.levél"));
    owned->setObjectName(QStringLiteral("dmAdat"));
    EXPECT_EQ(GetComponentPath(leaf), QStringLiteral("Application.dmAdat.levél"));
    EXPECT_EQ(FindComponentByPath(QCoreApplication::instance(), QStringLiteral("DMADAT.levél"),
                                  &QObject::staticMetaObject),
              leaf);
    // owned hangs on the application object, which outlives this test. Deleting it also deletes
    // leaf, so neither is left behind for later tests.
    delete owned;

    // An owner with an empty name at the outermost place.
    QObject root;
    auto* child = new QObject(&root);
    child->setObjectName(QStringLiteral("c"));
    root.setObjectName(QString());
    EXPECT_EQ(GetComponentPath(child), QStringLiteral("_unnamed_.c"));
    // Without an owner and without a name the path is empty. The same object does appear as
    // _unnamed_ once it is the head of a longer path.
    EXPECT_EQ(GetComponentPath(&root), QString());

    const QMetaObject* qpush = &QPushButton::staticMetaObject;
    // The path to search starts below the given root, so frmTeszt is not part of it, whereas
    // GetComponentPath includes it. Case does not matter.
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("pnlFelso.btnOk"), qpush), button);
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("PNLFELSO.btnok"), qpush), button);
    // The class is a required condition: null matches nothing, and an object of another class at
    // the right place is not returned either.
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("pnlFelso.btnOk"), nullptr), nullptr);
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("pnlFelso.btnOk"),
                                  &QTimer::staticMetaObject),
              nullptr);
    // Each part of the path has to name a direct child of the one before. An empty part, a skipped
    // level and an unknown name all end in nullptr, without a search in deeper levels.
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("pnlFelso..btnOk"), qpush), nullptr);
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("btnOk"), qpush), nullptr);
    EXPECT_EQ(FindComponentByPath(&form, QStringLiteral("pnlFelso.nincs"), qpush), nullptr);

    // Just a leading T is removed. QPushButton starts with another letter and so comes back whole.
    EXPECT_EQ(ClassNameWithoutT(button), QStringLiteral("SpecialButton"));
    EXPECT_EQ(ClassNameWithoutT(&form), QStringLiteral("KXForm"));
    EXPECT_EQ(ClassNameWithoutT(inner), QStringLiteral("QPushButton"));
}

// --- Memory, streams, freeing, stable texts ------------------------------------

TEST(KxSysToolsMemory, AllocatedFiguresFollowAllocations)
{
    const qint64 before = GetAllocatedMemorySize();
    const qint64 heapBefore = GetHeapAllocated();
    EXPECT_GT(before, 0);
    {
        // 32 MiB is large beside what the test itself allocates, so the growth of both figures can
        // be put down to this block. The inner scope frees it before the last check.
        std::vector<char> block(32 * 1024 * 1024, 'x');
        EXPECT_GE(GetAllocatedMemorySize() - before, qint64(block.size()));
        EXPECT_GE(GetHeapAllocated() - heapBefore, qint64(block.size()));
    }
    // The limit is half of the block. The figure has to fall clearly after the block is freed, but
    // it need not return exactly to its former value.
    EXPECT_LT(GetAllocatedMemorySize() - before, 16 * 1024 * 1024);
}

TEST(KxSysToolsMemory, AnsiStreams)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteAnsiToStream(buffer, QStringLiteral("Árvíztűrő"));
    WriteAnsiBytes(buffer, QByteArray("\x01\xFF", 2));
    // The text takes one byte per letter in the ANSI code page, and the raw bytes follow
    // unchanged. Neither call adds a length or an end mark, so the reader has to know how many
    // bytes to ask for.
    EXPECT_EQ(buffer.data(), QByteArray("\xC1rv\xEDzt\xFBr\xF5\x01\xFF"));
    buffer.seek(0);
    EXPECT_EQ(ReadAnsiFromStream(buffer, 3), QByteArray("\xC1rv"));
    // Asking for no bytes is valid and gives an empty array.
    EXPECT_EQ(ReadAnsiFromStream(buffer, 0), QByteArray());
    // 11 bytes were written and 3 are read, so 8 remain. A request for 100 raises an error and
    // does not return the shorter rest.
    EXPECT_THROW(ReadAnsiFromStream(buffer, 100), EInOutError);

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(WriteAnsiToStream(readOnly, QStringLiteral("x")), EInOutError);
}

TEST(KxSysToolsMemory, SafeFreeingAndStableTexts)
{
    // A QPointer turns null when its object is destroyed. It therefore proves the deletion, which
    // a cleared plain pointer alone would not.
    QPointer<QObject> watched = new QObject;
    QObject* object = watched.data();
    SafeFreeAndNil(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(watched.isNull());
    SafeFreeAndNil(object);   // nil again: nothing happens

    QPointer<QObject> a = new QObject, b = new QObject;
    auto* list = new QList<QObject*>{a.data(), nullptr, b.data()};
    // The list holds a null entry on purpose, which must be passed over. The caller's pointer to
    // the list is cleared as well.
    FreeObjectList(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_TRUE(a.isNull() && b.isNull());

    QList<QObject*> items{new QObject};
    QPointer<QObject> c = items.first();
    // Here the list is a local variable, so it stays in place and is just emptied after its
    // objects are deleted.
    FreeListObjects(items);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(c.isNull());

    TKXAnsiStringObjectHolder holder;
    QByteArray source("első");
    const char* p1 = holder.AddUnique(source);
    const char* p2 = holder.AddUnique(source);   // no check for equal texts
    source[0] = 'X';
    source = QByteArray("más");
    // Equal texts get separate entries, so the two addresses differ. source has been changed in
    // place and then replaced by now, and both pointers must still read the old text, so they have
    // to point into memory kept by the holder.
    EXPECT_NE(p1, p2);
    EXPECT_STREQ(p1, "első");
    EXPECT_STREQ(p2, "első");
    EXPECT_EQ(holder.Count(), 2);
    EXPECT_EQ(holder.Items(0)->AnsiText, QByteArray("első"));
}

// --- Logging -------------------------------------------------------------------

class KxSysToolsLog : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return FDir.path() + u'/' + name; }
    // gtest creates a new fixture object for each test, so the folder starts empty every time.
    // QTemporaryDir removes it with its content when the fixture is destroyed.
    QTemporaryDir FDir;
};

TEST_F(KxSysToolsLog, EntryWithSeparatorBomAndLines)
{
    const QString file = Path(QStringLiteral("app.log"));
    QStringList capture;
    // After the text come: show the time, kind of entry, separator, daily file, sub-folder, days
    // to keep, silent mode, time format and capture list. The kind selects the letter in brackets:
    // 0 is N, 1 is H, 2 is F and 3 is D. The time is off here, so the format has no effect.
    const qint64 size1 = AppendToLogFile(file, true, QStringLiteral("első\r\nmásodik\nharmadik\r\n"),
                                         false, 1, true, false, false, 0, false,
                                         QStringLiteral("YYYY"), &capture);
    // The byte-order mark has to come first in the file, before the separator of two empty lines
    // and 80 equals signs. The mixed line ends of the text all become CR LF, and the one at its
    // end adds no empty line.
    const QByteArray expected1 = QByteArray("\xEF\xBB\xBF") + "\r\n\r\n" + QByteArray(80, '=')
        + "\r\n" + QStringLiteral("[H] első\r\nmásodik\r\nharmadik\r\n").toUtf8();
    EXPECT_EQ(ReadAll(file), expected1);
    EXPECT_EQ(size1, expected1.size());
    // The capture gets the same lines without the byte-order mark and without line ends. The two
    // empty lines before the separator are kept as empty texts.
    EXPECT_EQ(capture, (QStringList{QString(), QString(), QString(80, u'='),
                                    QStringLiteral("[H] első"), QStringLiteral("második"),
                                    QStringLiteral("harmadik")}));

    // Appended without a second byte-order mark.
    const qint64 size2 = AppendToLogFile(file, true, QStringLiteral("negyedik"), false, 3, false,
                                         false, false, 0, false);
    const QByteArray expected2 = expected1 + "[D] negyedik\r\n";
    EXPECT_EQ(ReadAll(file), expected2);
    // The return value is the size of the whole file after writing, not the length of the new
    // entry.
    EXPECT_EQ(size2, expected2.size());
}

TEST_F(KxSysToolsLog, TimeKindsAndAnsi)
{
    const QString file = Path(QStringLiteral("ansi.log"));
    // false as the second argument writes in the ANSI code page, which has no byte-order mark, so
    // the file starts directly with the time.
    AppendToLogFile(file, false, QStringLiteral("árvíztűrő"), true, 0, false, false, false, 0,
                    false, QStringLiteral("YYYY"));
    AppendToLogFile(file, false, QStringLiteral("f"), false, 2, false, false, false, 0, false);
    // A format with just the year gives a prefix the test can predict without knowing the moment
    // of writing.
    const QByteArray year = QString::number(QDate::currentDate().year()).toLatin1();
    EXPECT_EQ(ReadAll(file), year + "> [N] \xE1rv\xEDzt\xFBr\xF5\r\n[F] f\r\n");

    // UTF-8 into a file that already has bytes: no byte-order mark.
    const QString mixed = Path(QStringLiteral("mixed.log"));
    WriteFile(mixed, "x\r\n");
    AppendToLogFile(mixed, true, QStringLiteral("ő"), false, 0, false, false, false, 0, false);
    EXPECT_EQ(ReadAll(mixed), QByteArray("x\r\n[N] \xC5\x91\r\n"));

    // An empty file counts as new.
    const QString empty = Path(QStringLiteral("empty.log"));
    WriteFile(empty, QByteArray());
    AppendToLogFile(empty, true, QStringLiteral("a"), false, 0, false, false, false, 0, false);
    EXPECT_EQ(ReadAll(empty), QByteArray("\xEF\xBB\xBF[N] a\r\n"));
}

TEST_F(KxSysToolsLog, SubFoldersAndDailyFiles)
{
    // Daily files carry the current date as eight digits between name and extension; on 3 February
    // 2021 naplo.log would become naplo.20210203.log.
    const QString stamp = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString base = Path(QStringLiteral("naplo.log"));

    AppendToLogFile(base, false, QStringLiteral("a"), false, 0, false, true, false, 0, false);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("naplo.") + stamp + QStringLiteral(".log"))),
              QByteArray("[N] a\r\n"));

    AppendToLogFile(base, false, QStringLiteral("b"), false, 0, false, false, true, 0, false);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("naplo/naplo.log"))), QByteArray("[N] b\r\n"));

    // With both options the folder already has the base name, so the file is named by the date
    // alone, for example naplo/20210203.log.
    AppendToLogFile(base, false, QStringLiteral("c"), false, 0, false, true, true, 0, false);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("naplo/") + stamp + QStringLiteral(".log"))),
              QByteArray("[N] c\r\n"));

    // Parents are created too.
    AppendToLogFile(Path(QStringLiteral("x/y/z.log")), false, QStringLiteral("d"), false, 0, false,
                    false, true, 0, false);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("x/y/z/z.log"))), QByteArray("[N] d\r\n"));
}

TEST_F(KxSysToolsLog, OldLogFilesAreDeletedAndListed)
{
    const QString oldLog = Path(QStringLiteral("regi.log"));
    // The capital extension checks that file types are compared without regard to case, also on a
    // file system that tells them apart.
    const QString oldUpper = Path(QStringLiteral("REGI2.LOG"));
    const QString oldText = Path(QStringLiteral("regi.txt"));
    const QString recent = Path(QStringLiteral("friss.log"));
    for (const QString& f : {oldLog, oldUpper, oldText, recent})
        WriteFile(f, "x");
    // The call below keeps 5 days. Files aged 10 days are due for deletion and the one aged 3 days
    // is not; regi.txt is old enough but has another extension than the log file.
    SetAge(oldLog, 10);
    SetAge(oldUpper, 10);
    SetAge(oldText, 10);
    SetAge(recent, 3);
    // A folder with a matching name and age must stay, because just files are to be removed.
    QDir().mkdir(Path(QStringLiteral("mappa.log")));
    SetAge(Path(QStringLiteral("mappa.log")), 10);

    const QString file = Path(QStringLiteral("app.log"));
    QStringList capture;
    AppendToLogFile(file, false, QStringLiteral("bejegyzés"), false, 0, false, false, false, 5,
                    false, QStringLiteral("YY"), &capture);
    EXPECT_FALSE(QFile::exists(oldLog));
    EXPECT_FALSE(QFile::exists(oldUpper));
    EXPECT_TRUE(QFile::exists(oldText));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("mappa.log"))).isDir());
    // One heading, two deleted files and the entry itself make four lines.
    ASSERT_EQ(capture.size(), 4);
    EXPECT_EQ(capture.at(0), QStringLiteral("Automatikusan eltávolított log állományok: "));
    // The order in which a folder lists its files is not fixed, so the two names are compared as a
    // set.
    EXPECT_EQ((QSet<QString>{capture.at(1), capture.at(2)}), (QSet<QString>{oldLog, oldUpper}));
    EXPECT_EQ(capture.at(3), QStringLiteral("[N] bejegyzés"));
    // The list of deleted files goes into the log as well, ahead of the entry, so file and capture
    // hold the same lines.
    EXPECT_EQ(ReadAll(file), codepage::EncodeAnsi(capture.join(QStringLiteral("\r\n")) + "\r\n"));

    // Nothing deleted the next time: no list.
    capture.clear();
    AppendToLogFile(file, false, QStringLiteral("ismét"), false, 0, false, false, false, 5, false,
                    QStringLiteral("YY"), &capture);
    EXPECT_EQ(capture, QStringList{QStringLiteral("[N] ismét")});
}

TEST_F(KxSysToolsLog, ErrorsRaiseOrAreSwallowedInSilentMode)
{
    // A file where the sub-folder should be.
    const QString blocker = Path(QStringLiteral("blokk"));
    // The sub-folder for blokk.log would be blokk. A plain file already has that name, so the
    // folder cannot be created.
    WriteFile(blocker, "x");
    const QString file = Path(QStringLiteral("blokk.log"));
    const auto message = RaisedMessage([&] {
        AppendToLogFile(file, true, QStringLiteral("a"), false, 0, false, false, true, 0, false);
    });
    ASSERT_TRUE(message);
    // Just the beginning up to the carriage return is compared; the rest of the message is left
    // open.
    EXPECT_TRUE(message->startsWith(QStringLiteral("Könyvtár létrehozási hiba: ") + blocker + u'/'
                                    + u'\r'))
        << message->toStdString();
    // The last argument turns on silent mode: the same failure now gives 0 and raises nothing.
    EXPECT_EQ(AppendToLogFile(file, true, QStringLiteral("a"), false, 0, false, false, true, 0, true),
              0);

    // A folder in place of the file cannot be opened (after the retries).
    const QString folder = Path(QStringLiteral("mappa.log"));
    QDir().mkdir(folder);
    const auto openError = RaisedMessage([&] {
        AppendToLogFile(folder, true, QStringLiteral("a"), false, 0, false, false, false, 0, false);
    });
    // The last part is the system's own text for opening a folder as a file for writing.
    EXPECT_EQ(openError, QStringLiteral("Log fájl megnyitási hiba.\rFájlnév: ") + folder
                             + QStringLiteral("\rHibaüzenet:\rIs a directory"));

    // The lock is free again after errors.
    EXPECT_GT(AppendToLogFile(Path(QStringLiteral("ok.log")), true, QStringLiteral("a"), false, 0,
                              false, false, false, 0, false),
              0);
}

TEST_F(KxSysToolsLog, ThreadsLeaveWholeEntries)
{
    const QString file = Path(QStringLiteral("threads.log"));
    std::vector<std::thread> threads;
    // Each entry has two lines, so an entry from another thread that slipped in between would
    // break a pair. t is captured by value because it changes while the threads run; file is
    // captured by reference and outlives them, since they are joined below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                AppendToLogFile(file, false,
                                QStringLiteral("T%1 %2 a\nT%1 %2 b").arg(t).arg(i), false, 0,
                                false, false, false, 0, false);
        });
    // The threads must be joined before the file is read, and also before the vector is destroyed,
    // because destroying a running std::thread ends the program.
    for (std::thread& t : threads)
        t.join();
    const QStringList lines = QString::fromLatin1(ReadAll(file)).split(QStringLiteral("\r\n"));
    // 4 threads with 200 entries of 2 lines give 1600 lines. The last one ends in CR LF too, so
    // split adds one empty text and the size is 1601.
    ASSERT_EQ(lines.size(), 4 * 200 * 2 + 1);
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        ASSERT_TRUE(lines.at(i).startsWith(QStringLiteral("[N] T"))) << i;
        ASSERT_TRUE(lines.at(i).endsWith(QStringLiteral(" a"))) << i;
        // mid(4) removes the kind with its blank and chopped(1) the final a. From [N] T2 17 a this
        // leaves T2 17 with its blank, so the next line has to be T2 17 b.
        ASSERT_EQ(lines.at(i + 1), lines.at(i).mid(4).chopped(1) + u'b');
    }
}

TEST_F(KxSysToolsLog, TwoProcessesLeaveWholeLinesAllPresent)
{
    const QString file = Path(QStringLiteral("shared.log"));
    const QString go = Path(QStringLiteral("go"));
    const int count = 2000;
    QProcess* first = systoolstest::StartHelper(
        {QStringLiteral("append"), file, QString::number(count), QStringLiteral("A"), go});
    QProcess* second = systoolstest::StartHelper(
        {QStringLiteral("append"), file, QString::number(count), QStringLiteral("B"), go});
    for (QProcess* p : {first, second}) {
        // Output of a process can arrive in pieces, so the loop waits until a whole line is there.
        // If a helper ends early or stays silent for 60 seconds, the wait returns false and the
        // check below fails.
        while (!p->canReadLine() && p->waitForReadyRead(60000)) {
        }
        ASSERT_EQ(p->readLine(), QByteArray("ready\n"));
    }
    // Both helpers were given this path and have reported ready by now. Creating the file at this
    // point starts them together, so that their writing overlaps.
    WriteFile(go, QByteArray());
    const systoolstest::THelperResult r1 = systoolstest::FinishHelper(first);
    const systoolstest::THelperResult r2 = systoolstest::FinishHelper(second);
    ASSERT_EQ(r1.ExitCode, 0);
    ASSERT_EQ(r2.ExitCode, 0);

    QByteArray bytes = ReadAll(file);
    // Both processes start with no log file, yet the mark may be written once, by whichever comes
    // first. After it is cut off, a second one anywhere would be an error.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    bytes.remove(0, 3);
    EXPECT_FALSE(bytes.contains("\xEF\xBB\xBF"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // The text after the last line end is empty and does not count as a line.
    lines.removeLast();
    // 2 processes with 2000 entries of 2 lines give 8000 lines.
    ASSERT_EQ(lines.size(), 2 * count * 2);

    // The first line of an entry holds the letter of its process, its number and 150 times x. The
    // second line repeats letter and number, so a pair that was torn apart is recognised.
    static const QRegularExpression firstLine(QStringLiteral("^\\[N\\] ([AB]) (\\d+) első x{150}$"));
    std::set<QString> seen;
    for (int i = 0; i < lines.size(); i += 2) {
        const QRegularExpressionMatch m = firstLine.match(lines.at(i));
        ASSERT_TRUE(m.hasMatch()) << "line " << i << ": " << lines.at(i).toStdString();
        const QString id = m.captured(1) + u' ' + m.captured(2);
        ASSERT_EQ(lines.at(i + 1), id + QStringLiteral(" második")) << "line " << i + 1;
        // insert reports false for an entry seen before. Together with the count of 4000 below,
        // this shows that each entry is there exactly once.
        EXPECT_TRUE(seen.insert(id).second) << id.toStdString();
    }
    EXPECT_EQ(int(seen.size()), 2 * count);
}

TEST_F(KxSysToolsLog, ApplicationLogAndCallback)
{
    // -1 is neither of the expected results, so the function has to set the kind itself: 1 for an
    // error and 0 otherwise. Just the error case changes the text.
    int kind = -1;
    QString text = QStringLiteral("elromlott");
    AddErrorPrefix(text, true, kind);
    EXPECT_EQ(text, QStringLiteral("### HIBA TÖRTÉNT: elromlott"));
    EXPECT_EQ(kind, 1);
    text = QStringLiteral("rendben");
    AddErrorPrefix(text, false, kind);
    EXPECT_EQ(text, QStringLiteral("rendben"));
    EXPECT_EQ(kind, 0);

    const QString file = Path(QStringLiteral("alkalmazas.log"));
    // The settings are kept for the whole program, so AppLog and AppLogWrite below need no file
    // name. They stay in force until the next AppLogInit.
    AppLogInit(file, true, false, false, false, 0, false);
    const TKXAppLogData data = AppLogData();
    EXPECT_EQ(data.LogFileName, file);
    EXPECT_FALSE(data.ShowTime);
    AppLog(true, QStringLiteral("második"), 3);
    AppLogWrite(true, QStringLiteral("harmadik"), 1, true);
    const QByteArray separator = "\r\n\r\n" + QByteArray(80, '=') + "\r\n";
    // AppLogInit writes the first entry itself, with a separator before it. AppLog adds its entry
    // without one, and the last argument of AppLogWrite asks for a second separator.
    EXPECT_EQ(ReadAll(file), QByteArray("\xEF\xBB\xBF") + separator
                                 + QStringLiteral("[N] Alkalmazás log inicializálása.\r\n"
                                                  "[D] második\r\n").toUtf8()
                                 + separator + "[H] harmadik\r\n");

    // With the time shown in the fixed format.
    const QString timed = Path(QStringLiteral("ido.log"));
    AppLogInit(timed, false, true, false, false, 0, true);
    const QStringList lines =
        QString::fromLatin1(ReadAll(timed)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Without the empty lines two remain: the line of equals signs at 0 and the entry with its
    // time at 1.
    ASSERT_EQ(lines.size(), 2);
    // The time is given as two digits each for year, month, day, hour, minute and second. Dots
    // stand in for the accented letters, so the match does not depend on how those bytes are
    // decoded.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                    "^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d> \\[N\\] Alkalmaz.s log "
                    "inicializ.l.sa\\.$")).match(lines.at(1)).hasMatch())
        << lines.at(1).toStdString();
    // An empty file name switches the log off, and AppLog then returns 0. Without this, the
    // program-wide settings would go on pointing into the temporary folder after the test.
    AppLogInit(QString(), false, false, false, false, 0, false);   // nothing more is written
    EXPECT_EQ(AppLog(false, QStringLiteral("x"), 0), 0);

    // The callback: unset does nothing, its exceptions are swallowed.
    LogCallback = nullptr;
    CallLogCallback(QStringLiteral("semmi"), false);
    QStringList received;
    // The text is stored before the exception is thrown, so dob is in the list even though its
    // call fails.
    LogCallback = [&](const QString& t, bool isError) {
        received << t + (isError ? QStringLiteral("!") : QString());
        if (t == u"dob")
            throw Exception(QStringLiteral("hiba"));
    };
    CallLogCallback(QStringLiteral("egy"), false);
    // The exception must end inside CallLogCallback. If it came through, the test would stop here
    // and not reach the comparison.
    CallLogCallback(QStringLiteral("dob"), true);
    // The callback outlives this test as a global and holds a reference to received, so it has to
    // be cleared before that list goes out of scope.
    LogCallback = nullptr;
    EXPECT_EQ(received, (QStringList{QStringLiteral("egy"), QStringLiteral("dob!")}));
}

}  // namespace test_kxsystools

#include "test_kxsystools.moc"

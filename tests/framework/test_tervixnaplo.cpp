// The application log on real files: names, header, entry lines, error
// state, roll-over, retention, side files, failures and the program's own
// settings read by a real child process.

#include "framework/naplokoteg.h"
#include "framework/tervixnaplo.h"

#include "base/kxcrypttools.h"
#include "base/kxmswintools.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/strutils.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "tests/support/childtest.h"
#include "tests/support/envscope.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <thread>
#include <vector>

namespace test_tervixnaplo {

using namespace TervixNaplo;

namespace {

// The time in front of an entry in the default format, such as "24.03.01 10:00:01.234> ". Lines of
// an entry after its first do not have it.
const QString EntryTimeRe = QStringLiteral(R"(\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3}> )");
const QString Separator = QString(80, u'=');

// What ReadLog found. A file that could not be opened gives no lines and no mark, but leaves
// CrLfOnly true, so that flag alone does not prove that there was a file.
struct TLogFile {
    bool Bom = false;
    bool CrLfOnly = true;
    QStringList Lines;
};

TLogFile ReadLog(const QString& fileName)
{
    TLogFile result;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return result;
    QByteArray data = f.readAll();
    result.Bom = data.startsWith("\xEF\xBB\xBF");
    // The mark is taken off before decoding, otherwise it would stick to the first line and spoil
    // exact comparisons.
    if (result.Bom)
        data.remove(0, 3);
    const QString text = QString::fromUtf8(data);
    // Finds an LF with no CR before it or a CR with no LF after it. "a\r\nb" passes and "a\nb"
    // does not.
    result.CrLfOnly = !text.contains(QRegularExpression(QStringLiteral("(?<!\r)\n|\r(?!\n)")));
    result.Lines = text.split(QStringLiteral("\r\n"));
    // The closing CR LF of the last line leaves one empty piece behind it, which is dropped. A
    // real empty line at the end stays: "a\r\n\r\n" gives "a" and an empty line.
    if (!result.Lines.isEmpty() && result.Lines.last().isEmpty())
        result.Lines.removeLast();
    return result;
}

// Index of the first line matching the pattern from index from; -1 when none.
int FindLine(const QStringList& lines, const QString& pattern, int from = 0)
{
    // The pattern has to cover the whole line; the group keeps an alternative inside it between
    // the two anchors.
    const QRegularExpression re(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"));
    for (int i = from; i < lines.size(); ++i)
        if (re.match(lines.at(i)).hasMatch())
            return i;
    return -1;
}

// For the literal parts of a FindLine pattern, where brackets, dots and asterisks would otherwise
// act as regex signs.
QString Esc(const QString& s)
{
    return QRegularExpression::escape(s);
}

// Moves the modification time back by the given number of days. The file must exist. A failed
// assertion here ends this helper, not the test that called it.
void SetAge(const QString& fileName, int days)
{
    QFile f(fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-days),
                              QFileDevice::FileModificationTime));
}

// Writes the bytes as they are, without a mark or a change of line ends, and replaces what the
// file held.
void WriteText(const QString& fileName, const QByteArray& data)
{
    QFile f(fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}


// The log, its settings and its capture list belong to the whole process. The fixture closes the
// log and reads the settings again on both sides of a test, so that one does not start in the file
// or with the limits of another.
class NaploTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The order matters: closing ends a log left open, so the test's first entry starts a new
        // file, and reading the settings again would overwrite the folder if it came after it.
        NaploLezarasa();
        NaploBeallitasokBeolvasasa();
        NaploBeallitasok().NaploUtvonal = FDir.path();
    }
    void TearDown() override
    {
        // Closed while the folder still exists; FDir removes it when the fixture is destroyed,
        // after TearDown.
        NaploLezarasa();
        NaploPufferbeIs(false, true);
        NaploBeallitasokBeolvasasa();
    }
    // Logs go into a subfolder named after the module, below the configured folder.
    QString ModuleFolder() const { return FDir.path() + u'/' + ModulNev() + u'/'; }
    QString Path(const QString& name) const { return FDir.path() + u'/' + name; }

    QTemporaryDir FDir;
};

}  // namespace

TEST_F(NaploTest, FirstEntryWritesHeaderThenSeparatedStepLines)
{
    // The two times around the entries are the limits for the stamp in the file name and for the
    // time of the entry.
    const QDateTime before = QDateTime::currentDateTime();
    // The name does not exist until the first entry opens the file.
    EXPECT_TRUE(AktualisNaploFajlNev().isEmpty());
    Naploz(QStringLiteral("Partner mentése kezdete."));
    Naploz(QStringLiteral("Partner mentése vége.\nMásodik sor"));
    Naploz(QStringLiteral("Számlázás - kész."));
    const QDateTime after = QDateTime::currentDateTime();

    const QString name = AktualisNaploFajlNev();
    EXPECT_EQ(ExtractFilePath(name), ModuleFolder());
    // The name is the date and the time down to the millisecond, as in 20240301_100001234.log.
    const auto m = QRegularExpression(QStringLiteral(R"(^(\d{8}_\d{9})\.log$)"))
                       .match(ExtractFileName(name));
    ASSERT_TRUE(m.hasMatch()) << name.toStdString();
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd_HHmmsszzz"));
    // One millisecond of slack, so that rounding cannot fail the test.
    EXPECT_GE(stamp, before.addMSecs(-1));
    EXPECT_LE(stamp, after);

    const TLogFile log = ReadLog(name);
    EXPECT_TRUE(log.Bom);
    EXPECT_TRUE(log.CrLfOnly);
    const QStringList& l = log.Lines;
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l.at(0), QStringLiteral("Modul: ") + ModulNev());
    EXPECT_EQ(l.at(1), QStringLiteral("Indított program: ") + ProgramFajlNev());
    EXPECT_EQ(l.at(2), QStringLiteral("Verzió: ") + ProgramVerzio());
    EXPECT_EQ(l.at(3), QStringLiteral("Indítási paraméterek:"));
    int i = 4;
    // The parameters depend on how the tests were started. Their lines begin with a tab and a
    // quote and are passed over, and i is then the first line whose content is known.
    while (i < l.size() && l.at(i).startsWith(QStringLiteral("\t\"")))
        ++i;
    // The rest of the file, one pattern for each line. Fixed texts go through Esc, and values that
    // change, such as memory and times, are given by their form.
    const QStringList header = {
        Esc(QStringLiteral("Program mérete: ") + QString::number(QFileInfo(ProgramFajlNev()).size())),
        Esc(QStringLiteral("OS: ") + kxmswintools::GetWindowsVersionText()),
        sizeof(void*) == 8 ? QStringLiteral("64 bit: igen") : QStringLiteral("64 bit: nem"),
        QStringLiteral(R"(MEM: Phys: [\d ]+,\d\dGB / [\d ]+,\d\dGB \| Virt: [\d ]+,\d\dGB / [\d ]+,\d\dGB)"),
        Esc(QStringLiteral("Számítógép név: ") + kxmswintools::GetWindowsComputerName()),
        Esc(QStringLiteral("Felhasználó név: ") + kxmswintools::GetWindowsUserName()),
        QStringLiteral(R"(LinkerTimeStamp: \d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d)"),
#ifndef NDEBUG
        Esc(QStringLiteral(" ** DEBUG BUILD **")),
#endif
        QStringLiteral("Napló fájlok törlési határideje napokban: 60"),
        QString(),
        QString(),
        QString(),
        Separator,
        EntryTimeRe + Esc(QStringLiteral("[N] Partner mentése kezdete.")),
        EntryTimeRe + Esc(QStringLiteral("[N] Partner mentése vége.")),
        QStringLiteral("Második sor"),
        EntryTimeRe + Esc(QStringLiteral("[N] Számlázás - kész.")),
    };
    // The number of lines has to agree too, so an extra line after the last entry would be
    // noticed.
    ASSERT_EQ(l.size() - i, header.size()) << l.join(u'\n').toStdString();
    for (int k = 0; k < header.size(); ++k) {
        SCOPED_TRACE(l.at(i + k).toStdString());
        // The search starts at the expected line and must stop there. On a mismatch the message
        // shows where the pattern was found instead, or -1.
        EXPECT_EQ(FindLine(l, header.at(k), i + k), i + k);
    }
#ifdef NDEBUG
    EXPECT_FALSE(l.contains(QStringLiteral(" ** DEBUG BUILD **")));
#endif
    // The prefix is the local time of the entry.
    const QDateTime entryTime = QDateTime::fromString(
        QStringLiteral("20") + l.at(i + header.size() - 4).left(21), QStringLiteral("yyyy.MM.dd HH:mm:ss.zzz"));
    // The header list ends with four lines of entries, so size minus 4 is the first entry. Its
    // first 21 characters are the time, and "20" completes the two-digit year.
    ASSERT_TRUE(entryTime.isValid());
    EXPECT_GE(entryTime, before.addMSecs(-1));
    EXPECT_LE(entryTime, after.addMSecs(1));
}

TEST_F(NaploTest, EveryKindOfLineBreakEndsALineWithCrLf)
{
    // A lone CR, a lone LF, an empty line and a CR LF in one text.
    Naploz(QStringLiteral("Egy\rKettő\n\nHárom\r\nNégy\r\n"));
    const TLogFile log = ReadLog(AktualisNaploFajlNev());
    EXPECT_TRUE(log.CrLfOnly);
    const int i = FindLine(log.Lines, EntryTimeRe + Esc(QStringLiteral("[N] Egy")));
    ASSERT_GE(i, 0);
    // The text ends with a line break and the entry adds its own, so an empty line is left at the
    // end.
    EXPECT_EQ(log.Lines.mid(i + 1),
              QStringList({QStringLiteral("Kettő"), QString(), QStringLiteral("Három"), QStringLiteral("Négy"), QString()}));
}

// The entry's bytes are the text's UTF-8 with each line break made CR LF:
// one to four bytes a character, a stray surrogate half as the toolkit
// encodes it, written alone and inside a batch.
TEST_F(NaploTest, EntryBytesAreTheTextsUtf8WithCrLfBreaks)
{
    // Characters of one, two, three and four bytes, the three kinds of break, and half a surrogate
    // pair between two breaks.
    const QString text = QStringLiteral("a\u00e1\u20ac") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\r\n\u0151\r")
                         + QChar(0xD800) + QStringLiteral("x\ny\r\n");
    QByteArray expected;
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' || utf8[i] == '\n') {
            expected += "\r\n";
            // The LF of a pair is passed over, so CR LF counts as one break and not as two.
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else {
            expected += utf8[i];
        }
    }
    // The break that closes the entry, added behind the text's own last one.
    expected += "\r\n";
    Naploz(text);
    {
        // The batch ends with the block, so its entry is in the file before the file is read.
        TNaploKoteg koteg;
        Naploz(text);
    }
    QFile f(AktualisNaploFajlNev());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    const QByteArray entry = "] " + expected;
    const qsizetype first = data.indexOf("[N] " + expected);
    ASSERT_GE(first, 0);
    // The second search begins behind the start of the first copy, so it cannot find the same one
    // again.
    EXPECT_GE(data.indexOf("[N] " + expected, first + entry.size()), 0);
    // Nothing may follow the copy written in the batch.
    EXPECT_TRUE(data.endsWith(entry));
}

TEST_F(NaploTest, FirstErrorRenamesTheFileOnce)
{
    Naploz(QStringLiteral("Indul."));
    const QString plain = AktualisNaploFajlNev();
    NaplozHiba(QStringLiteral("Nem sikerült a mentés."));
    const QString error = AktualisNaploFajlNev();
    // The last four characters, ".log", make way for ".hiba.log"; the time stamp stays.
    EXPECT_EQ(error, plain.left(plain.size() - 4) + QStringLiteral(".hiba.log"));
    EXPECT_FALSE(QFile::exists(plain));
    NaplozHiba(QStringLiteral("Még egy hiba."));
    Naploz(QStringLiteral("Folytatás."));
    // The file is already in the error state, so a second error does not change the name again.
    EXPECT_EQ(AktualisNaploFajlNev(), error);

    const QStringList l = ReadLog(error).Lines;
    const int first = FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Indul.")));
    ASSERT_GE(first, 0);
    // The separator stands directly before the first entry.
    EXPECT_EQ(l.at(first - 1), Separator);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT: Nem sikerült a mentés."))), first + 1);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT: Még egy hiba."))), first + 2);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Folytatás."))), first + 3);
    // The entries follow each other without a gap, so the renaming added neither a new header nor
    // a new separator.
    EXPECT_EQ(l.size(), first + 4);
}

TEST_F(NaploTest, SizeLimitContinuesInNumberedFiles)
{
    Naploz(QStringLiteral("Első."));
    const QString first = AktualisNaploFajlNev();
    const QString stem = first.left(first.size() - 4);

    NaploBeallitasok().NaploMeretMaxMb = 0;   // every entry starts a new file
    // The size is looked at after the entry is written. This text therefore still goes to the old
    // file, and the new name is in force when the call returns.
    Naploz(QStringLiteral("Második."));
    EXPECT_EQ(AktualisNaploFajlNev(), stem + QStringLiteral(".001.log"));
    // The limit is raised again so that the error renames the current file without starting
    // another.
    NaploBeallitasok().NaploMeretMaxMb = 8;
    NaplozHiba(QStringLiteral("Hiba a folytatásban."));
    EXPECT_EQ(AktualisNaploFajlNev(), stem + QStringLiteral(".001.hiba.log"));
    NaploBeallitasok().NaploMeretMaxMb = 0;
    Naploz(QStringLiteral("Harmadik."));
    // The number goes up and the error state is carried over to the next file.
    EXPECT_EQ(AktualisNaploFajlNev(), stem + QStringLiteral(".002.hiba.log"));

    // The old file ends with the note naming the continuation.
    const QStringList old = ReadLog(first).Lines;
    // The first file still has its plain name, since the error came when the log was already in
    // the second.
    const int entry = FindLine(old, EntryTimeRe + Esc(QStringLiteral("[N] Második.")));
    ASSERT_GE(entry, 0);
    // The note's lines carry no time, unlike ordinary entries.
    const QStringList note = {QStringLiteral("[N] "), QStringLiteral("------"),
                              QStringLiteral("!!! Fájlméret miatt a naplózás folytatása itt: "),
                              stem + QStringLiteral(".001.log"), QStringLiteral("------")};
    EXPECT_EQ(old.mid(entry + 1), note);

    // The continuation's header names the previous file and has no retention line.
    const TLogFile cont = ReadLog(stem + QStringLiteral(".001.hiba.log"));
    EXPECT_TRUE(cont.Bom);
    const QStringList& l = cont.Lines;
    const int mark = l.indexOf(QStringLiteral(" ** Ez egy mérethatáros naplófájl folytatása!!! **"));
    ASSERT_GE(mark, 0);
    // The header gives the bare file name, while the note in the old file gives the full path.
    EXPECT_EQ(l.at(mark + 1), QStringLiteral("Előző fájl: ") + ExtractFileName(first));
    EXPECT_EQ(l.at(mark + 2), QStringLiteral(" ** "));
    EXPECT_EQ(l.at(mark + 3), QString());
    EXPECT_EQ(FindLine(l, QStringLiteral("Napló fájlok törlési határideje.*")), -1);
    EXPECT_EQ(FindLine(l, Esc(Separator)), -1);   // no separator in a continuation
    // The first entry follows the heading directly, behind one empty line.
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT: Hiba a folytatásban."))),
              mark + 4);
    EXPECT_TRUE(QFile::exists(stem + QStringLiteral(".002.hiba.log")));
}

TEST_F(NaploTest, RollOverWhenTheSizeRoundsToTheLimit)
{
    NaploBeallitasok().NaploMeretMaxMb = 1;
    Naploz(QStringLiteral("Kezdés."));
    const QString first = AktualisNaploFajlNev();
    // About 100 kB an entry, so several fit below the limit and the point of the switch can be
    // counted.
    const QString chunk(100000, u'x');
    qint64 sizeBefore = 0;
    int entries = 0;
    // The limit of 20 ends the loop if the file never changes.
    while (AktualisNaploFajlNev() == first && entries < 20) {
        sizeBefore = QFileInfo(first).size();
        Naploz(chunk);
        ++entries;
    }
    ASSERT_NE(AktualisNaploFajlNev(), first);
    EXPECT_EQ(AktualisNaploFajlNev(), first.left(first.size() - 4) + QStringLiteral(".001.log"));
    // Switched at the first entry that took the file to half a MiB or more.
    EXPECT_LT(sizeBefore, 524288);
    EXPECT_GE(QFileInfo(first).size(), 524288);
    // With a limit of 1, half a MiB already rounds up to it. Five entries make a little over
    // 500,000 bytes, below 524,288; the sixth takes the file to about 600,000, and the log moves
    // on.
    EXPECT_EQ(entries, 6);
}

// The lines of a log file with the entry times blanked, header lines that
// differ from run to run left out.
QStringList Masked(const QString& fileName)
{
    // Makes the logs of two runs comparable line by line.
    QStringList r;
    const QRegularExpression time(QStringLiteral("^") + EntryTimeRe);
    for (const QString& line : ReadLog(fileName).Lines) {
        // The memory figures change between runs, and the line about removed logs depends on what
        // lay in the folder.
        if (line.startsWith(QStringLiteral("MEM: ")) || line.startsWith(QStringLiteral("Automatikusan")))
            continue;
        // A copy is needed because replace changes the string it is called on.
        QString m = line;
        r << m.replace(time, QStringLiteral("T> "));
    }
    return r;
}

// The same entries, with or without a batch around them, leave the same
// files: the step lines, an error (on disk at once, the file renamed) and a
// roll-over to the next file inside the batch.
TEST_F(NaploTest, ABatchLeavesTheFilesThatSingleEntriesLeave)
{
    // Index 0 holds the result of single entries and index 1 that of the batch.
    QStringList files[2];
    for (int batched = 0; batched < 2; ++batched) {
        SCOPED_TRACE(batched);
        // Closing makes the next entry open a new file, so both passes begin alike.
        NaploLezarasa();
        Naploz(QStringLiteral("Előtte."));
        const QString plain = AktualisNaploFajlNev();
        {
            // An optional lets the same lines run with and without a batch; a batch that was made
            // ends with this block.
            std::optional<TNaploKoteg> koteg;
            if (batched)
                koteg.emplace();
            Naploz(QStringLiteral("Mentés kezdete.\nMásodik sor"));
            NaplozFmt(QStringLiteral("Kód: %d"), {42});
            if (batched) {
                // Inside a batch an ordinary entry is held back and is not yet in the file.
                EXPECT_FALSE(ReadLog(plain).Lines.join(u'\n').contains(QStringLiteral("Kód: 42")));
            }
            NaplozHiba(QStringLiteral("Hiba a mentésben."));
            const QString error = AktualisNaploFajlNev();
            // An error does not wait for the end of the batch. It is in the file, under the new
            // name, as soon as the call returns.
            EXPECT_TRUE(ReadLog(error).Lines.join(u'\n').contains(QStringLiteral("Hiba a mentésben.")));
            Naploz(QStringLiteral("Hiba után."));
            NaploBeallitasok().NaploMeretMaxMb = 0;   // the next entry starts a new file
            Naploz(QStringLiteral("Utolsó a régiben."));
            // The entry before this one closed the old file. With the limit back at 8, the next
            // one stays in the new file.
            NaploBeallitasok().NaploMeretMaxMb = 8;
            Naploz(QStringLiteral("Az újban."));
        }
        const QString cont = AktualisNaploFajlNev();
        const QString error = plain.left(plain.size() - 4) + QStringLiteral(".hiba.log");
        ASSERT_EQ(cont, plain.left(plain.size() - 4) + QStringLiteral(".001.hiba.log"));
        const QString stem = ExtractFileName(plain).left(ExtractFileName(plain).size() - 4);
        // The time stamp in the names differs between the passes, so it is replaced by a fixed
        // word. The "--" marks where one file ends, so a line that slipped into the other file
        // would show.
        files[batched] = (Masked(error) + QStringList{QStringLiteral("--")} + Masked(cont))
                             .replaceInStrings(stem, QStringLiteral("NEV"));
        // Guards against two results that are equal because both lack the entries.
        EXPECT_TRUE(files[batched].contains(QStringLiteral("T> [N] Az újban.")));
        EXPECT_TRUE(ReadLog(error).Bom);
        EXPECT_TRUE(ReadLog(cont).Bom);
        // Closed first, then removed, so the next pass finds the folder as this one did.
        NaploLezarasa();
        ASSERT_TRUE(QFile::remove(error));
        ASSERT_TRUE(QFile::remove(cont));
    }
    EXPECT_EQ(files[1], files[0]);
}

// A list of entries written at once leaves the file that the entries one by
// one leave, inside a batch or not: line breaks, non-ASCII text, an error
// (the file renamed) and more entries than the writer takes at a time; the
// time of each entry is its own, in the second it was written.
TEST_F(NaploTest, EntriesWrittenAsAListLeaveTheFileOfSingleEntries)
{
    // Each text has a CR LF in it and so makes two lines. Number 1700 becomes the error entry, and
    // number 3 mixes the kinds of break and ends with one.
    QStringList texts;
    for (int i = 0; i < 2500; ++i)
        texts << QStringLiteral("Mező: MATNR| Régi érték: \"%1\" | Új érték: \"ő\r\nű\"").arg(i);
    texts[1700] = QStringLiteral("Hiba a cikk (17) feldolgozásakor: ÁRVÍZTŰRŐ");
    texts[3] = QStringLiteral("egy\rkettő\nhárom\r\n\r\nnégy\n");
    QStringList files[3];
    // 0 writes the entries one by one, 1 as a list, and 2 as a list inside a batch. The three
    // files have to agree.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        NaploLezarasa();
        Naploz(QStringLiteral("Előtte."));
        const QString plain = AktualisNaploFajlNev();
        // Whole seconds, because the entry times below are compared without their milliseconds.
        const qint64 elott = QDateTime::currentSecsSinceEpoch();
        {
            std::optional<TNaploKoteg> koteg;
            if (mode == 2)
                koteg.emplace();
            if (mode == 0) {
                for (int i = 0; i < texts.size(); ++i)
                    i == 1700 ? NaplozHiba(texts[i]) : Naploz(texts[i]);
            } else {
                // Filled completely before the list is built and alive until it is written, so
                // entries that refer to these bytes stay valid.
                std::vector<QByteArray> utf8;
                for (const QString& t : texts)
                    utf8.push_back(t.toUtf8());
                std::vector<TNaploSor> sorok;
                // The second member marks the error entry, which has the file renamed in the
                // middle of the list.
                for (int i = 0; i < texts.size(); ++i)
                    sorok.push_back({utf8[size_t(i)], i == 1700});
                NaplozSorok(sorok);
            }
        }
        const qint64 utan = QDateTime::currentSecsSinceEpoch();
        const QString error = plain.left(plain.size() - 4) + QStringLiteral(".hiba.log");
        ASSERT_EQ(AktualisNaploFajlNev(), error);
        const QStringList lines = ReadLog(error).Lines;
        // Every entry's time lies within the writing.
        const QRegularExpression ido(QStringLiteral(R"(^(\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d)\.\d{3}> )"));
        int idok = 0;
        for (const QString& l : lines) {
            const QRegularExpressionMatch m = ido.match(l);
            if (!m.hasMatch())
                continue;
            const QDateTime t = QDateTime::fromString(QStringLiteral("20") + m.captured(1), QStringLiteral("yyyy.MM.dd HH:mm:ss"));
            // This entry was written before the clock was read, so its second may be earlier than
            // the lower limit.
            if (l.contains(QStringLiteral("Előtte.")))
                continue;
            ++idok;
            EXPECT_GE(t.toSecsSinceEpoch(), elott);
            EXPECT_LE(t.toSecsSinceEpoch(), utan);
        }
        // One time for each entry: the second line of an entry has none, and neither has the
        // header.
        EXPECT_EQ(idok, 2500);
        files[mode] = Masked(error).replaceInStrings(ExtractFileName(plain).chopped(4), QStringLiteral("NEV"));
        NaploLezarasa();
        ASSERT_TRUE(QFile::remove(error));
    }
    // Two samples, the error and the last entry, so that equal but incomplete files cannot pass.
    EXPECT_TRUE(files[0].contains(QStringLiteral("T> [H] ### HIBA TÖRTÉNT: Hiba a cikk (17) feldolgozásakor: ÁRVÍZTŰRŐ")));
    EXPECT_TRUE(files[0].contains(QStringLiteral("T> [N] Mező: MATNR| Régi érték: \"2499\" | Új érték: \"ő")));
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[0]);
}

// A file deleted while a batch holds entries is made again with its notice,
// and the entries follow their separator.
TEST_F(NaploTest, AFileDeletedDuringABatchIsMadeAgainWithItsEntries)
{
    Naploz(QStringLiteral("Előtte."));
    const QString name = AktualisNaploFajlNev();
    {
        TNaploKoteg koteg;
        Naploz(QStringLiteral("Egy."));
        // The first entry is still held by the batch and the second is not yet made when the file
        // disappears.
        ASSERT_TRUE(QFile::remove(name));
        Naploz(QStringLiteral("Kettő."));
    }
    const TLogFile log = ReadLog(name);
    EXPECT_TRUE(log.Bom);
    EXPECT_TRUE(log.CrLfOnly);
    const QStringList& l = log.Lines;
    const int notice = l.indexOf(QStringLiteral(" ** Futás közben törölve lett a naplófájl !!! **"));
    ASSERT_GE(notice, 0);
    // The notice is followed by three empty lines and a separator, like the end of an ordinary
    // header.
    EXPECT_EQ(l.mid(notice + 1, 4), (QStringList{QString(), QString(), QString(), Separator}));
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Egy."))), notice + 5);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Kettő."))), notice + 6);
    // Both entries of the batch are there and nothing after them; the one written before the
    // deletion went with the old file.
    EXPECT_EQ(l.size(), notice + 7);
}

TEST(NaploFajlNev, ContinuationNames)
{
    struct TCase {
        const char* Name;
        QString In;
        QString Out;   // a pattern
    };
    // What a fresh name looks like; its value is the current time, so it can be given just as a
    // pattern.
    const QString stamp = QStringLiteral(R"(\d{8}_\d{9})");
    // The number has three digits and goes up by one, as from .041 to .042. After .999 a new time
    // stamp is taken and the number is dropped. The error mark is kept in both cases and comes out
    // in lower case, even from ".HIBA".
    const TCase cases[] = {
        {"first continuation", QStringLiteral("/l/20240105_101010123.log"), Esc(QStringLiteral("/l/20240105_101010123.001.log"))},
        {"next number", QStringLiteral("/l/20240105_101010123.041.log"), Esc(QStringLiteral("/l/20240105_101010123.042.log"))},
        {"error state kept", QStringLiteral("/l/20240105_101010123.hiba.log"), Esc(QStringLiteral("/l/20240105_101010123.001.hiba.log"))},
        {"numbered error file", QStringLiteral("/l/20240105_101010123.001.HIBA.log"), Esc(QStringLiteral("/l/20240105_101010123.002.hiba.log"))},
        {"long name", QStringLiteral("/l/gep_anna_20240105_101010123.log"), Esc(QStringLiteral("/l/gep_anna_20240105_101010123.001.log"))},
        {"after 999 a fresh name", QStringLiteral("/l/20240105_101010123.999.log"), Esc(QStringLiteral("/l/")) + stamp + Esc(QStringLiteral(".log"))},
        {"after 999 in error state", QStringLiteral("/l/20240105_101010123.999.hiba.log"), Esc(QStringLiteral("/l/")) + stamp + Esc(QStringLiteral(".hiba.log"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The function works on the name alone; there is no such folder or file.
        const QString out = KovetkezoNaploFajlNev(c.In);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + c.Out + QStringLiteral("$")).match(out).hasMatch())
            << out.toStdString();
    }
}

TEST_F(NaploTest, OversizedEntryGoesToItsOwnFile)
{
    Naploz(QStringLiteral("Előtte."));
    const QString logName = AktualisNaploFajlNev();
    // The letter takes two bytes in UTF-8, so the text comes to about 600,000 bytes.
    const QString big = QStringLiteral("Óriási ") + QString(300000, u'é');
    NaplozHiba(big);

    const QString errorName = AktualisNaploFajlNev();
    const QStringList l = ReadLog(errorName).Lines;
    // The log gets one line that points to the other file; the group takes the rest of the line,
    // where the name is.
    const int line = FindLine(l, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT:  +++ Túl nagy bejegyzés, ide naplózva: ")) + QStringLiteral("(.*)"));
    ASSERT_GE(line, 0);
    // The 10 is the length of "naplózva: ", so what remains is the full path.
    const QString side = l.at(line).mid(l.at(line).indexOf(QStringLiteral("naplózva: ")) + 10);
    // The side file is named after the log's name from before the error, with eleven digits added,
    // and without the error mark.
    const QString stem = logName.left(logName.size() - 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + Esc(stem) + QStringLiteral(R"(\.\d{11}\.log$)"))
                    .match(side).hasMatch())
        << side.toStdString();
    QFile f(side);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    ASSERT_TRUE(data.startsWith("\xEF\xBB\xBF"));
    // The side file has the error heading and the whole text, but no entry time.
    EXPECT_EQ(QString::fromUtf8(data.mid(3)), QStringLiteral("### HIBA TÖRTÉNT: ") + big);
    // The large text must not be in the log as well.
    EXPECT_LT(QFileInfo(errorName).size(), 10000);
}

TEST_F(NaploTest, DeletedFileIsRecreatedWithANoticeAndNoCleanUp)
{
    Naploz(QStringLiteral("Előtte."));
    const QString name = AktualisNaploFajlNev();
    ASSERT_TRUE(QFile::remove(name));
    // Only the first entry of the run cleans up old logs.
    const QString old = ModuleFolder() + QStringLiteral("20200101_000000000.log");
    WriteText(old, "x\r\n");
    // One day over the default of 60, so a clean-up would remove it.
    SetAge(old, 61);
    Naploz(QStringLiteral("Utána."));
    // The file comes back under its old name and not with a new time stamp.
    EXPECT_EQ(AktualisNaploFajlNev(), name);
    EXPECT_TRUE(QFile::exists(old));

    const TLogFile log = ReadLog(name);
    EXPECT_TRUE(log.Bom);
    const QStringList& l = log.Lines;
    EXPECT_EQ(l.at(0), QStringLiteral("Modul: ") + ModulNev());
    const int notice = l.indexOf(QStringLiteral(" ** Futás közben törölve lett a naplófájl !!! **"));
    ASSERT_GE(notice, 0);
    EXPECT_EQ(l.mid(notice + 1, 4), (QStringList{QString(), QString(), QString(), Separator}));
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Utána."))), notice + 5);
    // The header is written again and the new entry closes the file; the earlier entry is lost
    // with the deleted one.
    EXPECT_EQ(l.size(), notice + 6);
}

TEST_F(NaploTest, OldLogsAreRemovedAfterTheRetentionDays)
{
    // Days is the retention setting, and OldRemoved tells whether the 61-day-old log has to go.
    struct TCase {
        const char* Name;
        int Days;
        bool OldRemoved;
    };
    const TCase cases[] = {{"60 days", 60, true}, {"never", 0, false}};
    // The old files have to lie there before the log has made its folder.
    ASSERT_TRUE(QDir().mkpath(ModuleFolder()));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both logs have names from January 2020 and differ in the modification time, 61 and 59
        // days, so it is the file's time and not the date in its name that decides.
        const QString old = ModuleFolder() + QStringLiteral("20200101_000000000.log");
        const QString recent = ModuleFolder() + QStringLiteral("20200102_000000000.hiba.log");
        // Far older than the limit, but not a log file, so it has to stay.
        const QString other = ModuleFolder() + QStringLiteral("jegyzet.txt");
        for (const QString& f : {old, recent, other})
            WriteText(f, "x\r\n");
        SetAge(old, 61);
        SetAge(recent, 59);
        SetAge(other, 400);

        // The clean-up goes with the first entry after a close, so each case needs a close before
        // its entry. It also comes after the ages are set.
        NaploLezarasa();
        NaploBeallitasok().NaploFajlTorlesNapUtan = c.Days;
        Naploz(QStringLiteral("Indul."));
        EXPECT_EQ(QFile::exists(old), !c.OldRemoved);
        EXPECT_TRUE(QFile::exists(recent));
        EXPECT_TRUE(QFile::exists(other));

        const QStringList l = ReadLog(AktualisNaploFajlNev()).Lines;
        const int days = l.indexOf(QStringLiteral("Napló fájlok törlési határideje napokban: ")
                                   + QString::number(c.Days));
        // The retention line shows the setting, also when it is 0.
        ASSERT_GE(days, 0);
        // Removed files are listed below the retention line with their full paths. With 0 the next
        // line is already empty.
        if (c.OldRemoved)
            EXPECT_EQ(l.mid(days + 1, 4),
                      (QStringList{QStringLiteral("Automatikusan eltávolított log állományok: "), old,
                                   QString(), QString()}));
        else
            EXPECT_EQ(l.at(days + 1), QString());
    }
}

TEST_F(NaploTest, UnwritableFolderNeverThrowsAndIsReportedOnce)
{
    // A plain file stands where both the configured folder and the user's fallback folder would
    // need a directory, so neither can be made.
    WriteText(Path(QStringLiteral("blocker")), "not a folder");
    const tvxtest::TEnvScope config("XDG_CONFIG_HOME", Path(QStringLiteral("blocker/config")));
    NaploBeallitasok().NaploUtvonal = Path(QStringLiteral("blocker/logs"));
    QStringList boxes;
    TDialogScript script;
    script.Expect(QStringLiteral("Egy a program működéséhez szükséges mappa nem írható!"), QStringLiteral("OK"))
        .Inspect([&](const TDialogRequest& r) { boxes.append(r.Text); });

    // Goes through the ways of writing: plain, error and oversized entries, a text given for %d,
    // scrambled data, the size limit, the emergency file, and a close with a new start. None of
    // them may let an exception out, and the warning must not return even after the close.
    EXPECT_NO_THROW({
        Naploz(QStringLiteral("Első bejegyzés."));
        NaplozHiba(QStringLiteral("Hiba bejegyzés."));
        Naploz(QString(300000, u'a'));
        NaplozFmt(QStringLiteral("%d és %s"), {QStringLiteral("nem szám")}, true);
        NaplozKodoltAdattal(QStringLiteral("Adat:"), QStringLiteral("titok"));
        NaploBeallitasok().NaploMeretMaxMb = 0;
        Naploz(QStringLiteral("Méretkorlát."));
        VeszNaploIras(QStringLiteral("Vész."), Path(QStringLiteral("blocker/x.log")));
        NaploLezarasa();
        Naploz(QStringLiteral("Új futás."));
    });
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();   // one box, no more
    ASSERT_EQ(boxes.size(), 1);
    // The lines of a message box are separated by a lone CR.
    const QStringList msg = boxes.first().split(u'\r');
    ASSERT_EQ(msg.size(), 3);
    EXPECT_EQ(msg.at(0), QStringLiteral("Egy a program működéséhez szükséges mappa nem írható!"));
    // The folder named is the fallback, the last one tried, and not the configured one.
    EXPECT_TRUE(msg.at(1).startsWith(Path(QStringLiteral("blocker/config"))));
    EXPECT_EQ(msg.at(2), QStringLiteral("Értesítse a rendszergazdát!"));
    EXPECT_FALSE(QFile::exists(AktualisNaploFajlNev()));
}

TEST_F(NaploTest, UnusableConfiguredFolderFallsBackToTheUserFolder)
{
    WriteText(Path(QStringLiteral("blocker")), "not a folder");
    // Unlike in the test before, the fallback folder can be made here.
    const tvxtest::TEnvScope config("XDG_CONFIG_HOME", Path(QStringLiteral("config")));
    NaploBeallitasok().NaploUtvonal = Path(QStringLiteral("blocker/logs"));
    // The module's subfolder is used below the fallback too, behind Tervix4/Logs.
    EXPECT_EQ(NaploMappa(), Path(QStringLiteral("config/Tervix4/Logs/")) + ModulNev() + u'/');
    Naploz(QStringLiteral("Tartalék mappába."));
    EXPECT_EQ(ExtractFilePath(AktualisNaploFajlNev()),
              Path(QStringLiteral("config/Tervix4/Logs/")) + ModulNev() + u'/');
    EXPECT_TRUE(QFile::exists(AktualisNaploFajlNev()));

    NaploBeallitasok().NaploUtvonal = Path(QStringLiteral("sajat"));
    // The folder is worked out from the current setting, so a usable one takes over from the
    // fallback at once.
    EXPECT_EQ(NaploMappa(), Path(QStringLiteral("sajat/")) + ModulNev() + u'/');
}

TEST_F(NaploTest, CaptureListTakesTheLinesWhileOn)
{
    // Written before the capture is on, so it must not be in the list.
    Naploz(QStringLiteral("Nem kerül a listába."));
    NaploPufferbeIs(true, true);
    Naploz(QStringLiteral("Egy"));
    NaplozHiba(QStringLiteral("Kettő\r\nfolytatás"));
    NaploPufferbeIs(true, true);   // already on: keeps the lines
    const QStringList& list = NaploMemoriaLista();
    // The list holds lines and not entries: the second entry has a break in it and gives two.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(FindLine(list, EntryTimeRe + Esc(QStringLiteral("[N] Egy"))), 0);
    EXPECT_EQ(FindLine(list, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT: Kettő"))), 1);
    EXPECT_EQ(list.at(2), QStringLiteral("folytatás"));
    // Switching off stops the capture but leaves the collected lines to be read.
    NaploPufferbeIs(false, false);
    Naploz(QStringLiteral("Kikapcsolva."));
    EXPECT_EQ(NaploMemoriaLista().size(), 3);
    // Switching on from the off state starts with an empty list, unlike the repeated call above.
    NaploPufferbeIs(true, true);
    EXPECT_TRUE(NaploMemoriaLista().isEmpty());
}

TEST_F(NaploTest, FormattedDebugAndScrambledEntries)
{
    // With no values the text is taken as it is, although it has a percent sign in it.
    NaplozFmt(QStringLiteral("100% kész"), {});
    NaplozFmt(QStringLiteral("%d tétel: %s"), {42, QStringLiteral("papír")});
    NaplozDebug(QStringLiteral("részlet"));
    // The last argument makes it an error entry, so the error heading comes in front of the debug
    // mark.
    NaplozDebugFmt(QStringLiteral("%s hibás"), {QStringLiteral("sor")}, true);
    // The heading stays readable in the log, while the data behind it is written scrambled.
    NaplozKodoltAdattal(QStringLiteral("Bejelentkezési adatok:"), QStringLiteral("jelszó=Titok123\r\nmásik sor"));

    const QString name = AktualisNaploFajlNev();
    const QStringList l = ReadLog(name).Lines;
    const int first = FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] 100% kész")));
    ASSERT_GE(first, 0);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] 42 tétel: papír"))), first + 1);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] [D] részlet"))), first + 2);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[H] ### HIBA TÖRTÉNT: [D] sor hibás"))), first + 3);
    EXPECT_EQ(FindLine(l, EntryTimeRe + Esc(QStringLiteral("[N] Bejelentkezési adatok:"))), first + 4);

    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is taken as one text, because a scrambled block need not keep to the lines.
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("Titok123")));
    EXPECT_TRUE(text.contains(QString::fromUtf16(kxcrypttools::CScrambledBlockBegin)));
    // The block can be turned back, and the line break inside the data survives.
    EXPECT_TRUE(kxcrypttools::UnscrambleTextBlocks(text).contains(QStringLiteral("jelszó=Titok123\r\nmásik sor")));
}

TEST_F(NaploTest, EntriesFromSeveralThreadsKeepWholeLines)
{
    // The header is written before the threads start, so they compete just for entries.
    Naploz(QStringLiteral("Szálak indulnak."));
    constexpr int Threads = 4;
    constexpr int PerThread = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t] {
            // The thread number, a running number and 200 copies of the thread's own letter make a
            // mixed-up line easy to tell.
            for (int i = 0; i < PerThread; ++i)
                Naploz(QStringLiteral("szál %1 sor %2 ").arg(t).arg(i) + QString(200, QChar(u'a' + t)));
        });
    for (std::thread& th : threads)
        th.join();

    const QStringList l = ReadLog(AktualisNaploFajlNev()).Lines;
    // The back reference asks for 199 more of the same letter, so a line with a piece of another
    // thread's entry does not match.
    const QRegularExpression re(QStringLiteral("^") + EntryTimeRe
                                + QStringLiteral(R"(\[N\] szál (\d) sor (\d+) ([a-d])\3{199}$)"));
    QSet<QString> seen;
    for (const QString& line : l) {
        const auto m = re.match(line);
        if (m.hasMatch()) {
            // The letter has to belong to the thread number in the same line: 0 goes with a, 3
            // with d.
            EXPECT_EQ(m.captured(3).at(0).unicode() - u'a', m.captured(1).toInt());
            seen.insert(m.captured(1) + u'/' + m.captured(2));
        }
    }
    // 4 times 400 different pairs, 1600, so no entry was lost or broken.
    EXPECT_EQ(seen.size(), Threads * PerThread);
}

TEST(NaploProgram, VersionOfTheProgramAndOfOtherFiles)
{
    // Started from -1 so that a number that was not filled in would show in the comparison with
    // the version text.
    int major = -1, minor = -1, release = -1, build = -1;
    // An empty file name means the running program.
    ProgramVerzioReszei(QString(), major, minor, release, build);
    EXPECT_EQ(ProgramVerzio(), QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build));
    EXPECT_EQ(ProgramBuildSzam(), build);
    EXPECT_EQ(ModulNev(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TCase {
        const char* Name;
        QByteArray Content;
        int Parts[4];
    };
    // The version is found by its marker among other bytes and ends at a zero byte. The literal
    // "\x7f" stands apart from "ELF" because the E would otherwise be read as another hex digit. A
    // file without the marker gives four zeros.
    const TCase cases[] = {
        {"build below 9483 is reported as it is", QByteArray("\x7f" "ELF...TVXVERSION:4.1.2.9000") + '\0' + "rest",
         {4, 1, 2, 9000}},
        {"newer build", QByteArray("TVXVERSION:4.2.0.9612") + '\0', {4, 2, 0, 9612}},
        {"no version", QByteArray("no marker here"), {0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = dir.path() + QStringLiteral("/prog");
        WriteText(file, c.Content);
        ProgramVerzioReszei(file, major, minor, release, build);
        EXPECT_EQ(major, c.Parts[0]);
        EXPECT_EQ(minor, c.Parts[1]);
        EXPECT_EQ(release, c.Parts[2]);
        EXPECT_EQ(build, c.Parts[3]);
    }
    ProgramVerzioReszei(dir.path() + QStringLiteral("/missing"), major, minor, release, build);
    EXPECT_EQ(major + minor + release + build, 0);
}

TEST(TvxElapsedTimer, StartFinishAndElapsedTexts)
{
    const TDateTime before = Now();
    TTvxElapsedTimer timer;
    EXPECT_TRUE(timer.Enabled());
    // A small slack, since TDateTime is a floating-point number of days.
    EXPECT_GE(timer.StartTime(), before - OneMillisecond);
    EXPECT_GE(timer.FinishTime(), timer.StartTime());   // running: finish is now

    // Elapsed is the expected text without its heading.
    struct TCase {
        const char* Name;
        TDateTime Start, Finish;
        const char* Elapsed;
    };
    // The text shows hours within a day: 25 hours leave one hour and come out as 01:00:00.000.
    const TCase cases[] = {
        {"milliseconds", EncodeDateTime(2024, 3, 1, 10, 0, 0, 0), EncodeDateTime(2024, 3, 1, 10, 0, 1, 234), "00:00:01.234"},
        {"hours", EncodeDateTime(2024, 3, 1, 10, 0, 0, 0), EncodeDateTime(2024, 3, 1, 23, 59, 59, 999), "13:59:59.999"},
        {"25 hours wrap", EncodeDateTime(2024, 3, 1, 10, 0, 0, 0), EncodeDateTime(2024, 3, 2, 11, 0, 0, 0), "01:00:00.000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Switched off, so that the two times set next stay as they are and the clock does not
        // supply the finish.
        timer.SetEnabled(false);
        timer.SetStartTime(c.Start);
        timer.SetFinishTime(c.Finish);
        EXPECT_EQ(timer.ElteltIdo(QStringLiteral("Eltelt: ")), QStringLiteral("Eltelt: ") + QLatin1String(c.Elapsed));
    }
    // The times of the last case are still set, as nothing has restarted the timer.
    EXPECT_EQ(timer.Elkezdve(QStringLiteral("Kezdés: ")), QStringLiteral("Kezdés: 2024.03.01 10:00:00.000"));
    EXPECT_EQ(timer.Befejezve(QStringLiteral("Vége: ")), QStringLiteral("Vége: 2024.03.02 11:00:00.000"));
    timer.SetEnabled(true);
    // Enabling starts the measurement again from the present, so the start set by hand is gone.
    EXPECT_GT(timer.StartTime(), EncodeDateTime(2024, 3, 3, 0, 0, 0, 0));
}

// Run by NaploProcess in a copy of this program: prints the settings it read
// and writes one entry; the log ends when the program ends.
TEST(NaploChild, DISABLED_WritesOneEntryWithTheProgramSettings)
{
    // The DISABLED_ prefix keeps this out of an ordinary run, where it would log with the settings
    // of the test program itself.
    const TNaploBeallitasok& b = NaploBeallitasok();
    // One name=value line for each setting, which the parent looks for in the output. The bool is
    // printed as 0 or 1. Egyeb is not a log setting; it shows how other values of the file are
    // read, with "nincs" as the default.
    std::cout << "NaploUtvonal=" << b.NaploUtvonal.toStdString() << "\n"
              << "NaploHosszuFajlnev=" << b.NaploHosszuFajlnev << "\n"
              << "NaploFajlTorlesNapUtan=" << b.NaploFajlTorlesNapUtan << "\n"
              << "NaploMeretMaxMb=" << b.NaploMeretMaxMb << "\n"
              << "NaploIdoformatum=" << b.NaploIdoformatum.toStdString() << "\n"
              << "Ini=" << ProgramIniErtek(QStringLiteral("Egyeb"), QStringLiteral("nincs")).toStdString() << "\n";
    Naploz(QStringLiteral("Gyermek bejegyzés."));
}

// A copy of this test program named Name in Dir's bin folder, for a child
// that reads the settings file beside it; empty when it cannot be made.
QString ProgramCopy(const QTemporaryDir& Dir, const QString& Name)
{
    const QString bin = Dir.path() + QStringLiteral("/bin");
    const QString exe = bin + u'/' + Name;
    // The folder has to exist before the copy, so the order of the conditions matters.
    if (!Dir.isValid() || !QDir().mkpath(bin) || !QFile::copy(QCoreApplication::applicationFilePath(), exe))
        return QString();
    return exe;
}

TEST(NaploProcess, ProgramSettingsSwitchesAndParallelStarts)
{
    QTemporaryDir dir;
    // The name of the copy becomes the module name, and with it the name of the log's subfolder
    // and the first line of the header.
    const QString exe = ProgramCopy(dir, QStringLiteral("naplochild"));
    ASSERT_FALSE(exe.isEmpty());
    const QString bin = QFileInfo(exe).path();

    // Settings are lines expected in the child's output, LinePattern is the start of an entry
    // line, and LongName tells whether the file name begins with the computer and the user.
    struct TCase {
        const char* Name;
        QString Ini;
        QStringList Args;
        QStringList Settings;
        QString LinePattern;
        bool LongName;
        int Instances;
    };
    const QString logs = dir.path() + QStringLiteral("/logs");
    // In the first case the retention days in the file are no number and the switch gives 30,
    // which wins. In the second the same bad value meets the switch value -5, so the default 60
    // stays. Likewise "true" is not taken for 1, and "sok" leaves the size limit at 8.
    const TCase cases[] = {
        {"settings file and switches",
         QStringLiteral("[tervix]\r\nNaploUtvonal=%1\r\nNaploHosszuFajlnev=1\r\nNaploFajlTorlesNapUtan=abc\r\n"
                        "NaploMeretMaxMb=3\r\nNaploIdoformatum=yyyy-mm-dd hh:nn:ss\r\nEgyeb=érték\r\n").arg(logs),
         {QStringLiteral("/LogAgeInDays:30"), QStringLiteral("-MemDebug")},
         {QStringLiteral("NaploUtvonal=") + logs, QStringLiteral("NaploHosszuFajlnev=1"),
          QStringLiteral("NaploFajlTorlesNapUtan=30"), QStringLiteral("NaploMeretMaxMb=3"),
          QStringLiteral("NaploIdoformatum=yyyy-mm-dd hh:nn:ss"), QStringLiteral("Ini=érték")},
         QStringLiteral(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d> \[N\] \{[\d ]+,\d\dM\}\t)"),
         true, 1},
        {"bad values keep the defaults; two instances at once",
         QStringLiteral("[tervix]\r\nNaploUtvonal=%1\r\nNaploHosszuFajlnev=true\r\nNaploFajlTorlesNapUtan=abc\r\n"
                        "NaploMeretMaxMb=sok\r\n").arg(logs),
         {QStringLiteral("/logageindays:-5")},
         {QStringLiteral("NaploUtvonal=") + logs, QStringLiteral("NaploHosszuFajlnev=0"),
          QStringLiteral("NaploFajlTorlesNapUtan=60"), QStringLiteral("NaploMeretMaxMb=8"),
          QStringLiteral("NaploIdoformatum=YY.MM.DD HH:MM:SS.ZZZ"), QStringLiteral("Ini=nincs")},
         EntryTimeRe + QStringLiteral(R"(\[N\] )"), false, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied so that the number of files found later belongs to this case alone.
        QDir(logs).removeRecursively();
        WriteText(bin + QStringLiteral("/tervix4.ini"), codepage::EncodeAnsi(c.Ini));   // no mark: windows-1250
        std::vector<std::unique_ptr<tvxtest::TChildTest>> procs;
        // The children are started in one loop and waited for in another; waiting here would run
        // them one after the other.
        for (int i = 0; i < c.Instances; ++i) {
            auto p = std::make_unique<tvxtest::TChildTest>(QStringLiteral("NaploChild.*"));
            p->Program(exe).Args(c.Args).Start();
            procs.push_back(std::move(p));
        }
        for (auto& p : procs) {
            const tvxtest::TChildResult r = p->Wait(60000);
            ASSERT_TRUE(r.Finished);
            EXPECT_EQ(r.ExitCode, 0) << r.Errors.toStdString();
            const QString out = QString::fromUtf8(r.Output);
            // The line end is part of the search, so "NaploMeretMaxMb=3" is not found in a longer
            // number such as 30.
            for (const QString& s : c.Settings)
                EXPECT_TRUE(out.contains(s + u'\n')) << s.toStdString() << "\n" << out.toStdString();
        }

        const QString folder = logs + QStringLiteral("/naplochild");
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files);
        // As many files as instances: two programs started together must not write into the same
        // log.
        ASSERT_EQ(files.size(), c.Instances) << files.join(u' ').toStdString();
        for (const QString& file : files) {
            // The name parts go through Esc, as a computer or user name may hold signs that mean
            // something in a pattern.
            const QString prefix = c.LongName ? Esc(kxmswintools::GetWindowsComputerName() + u'_'
                                                    + kxmswintools::GetWindowsUserName() + u'_')
                                              : QString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + prefix + QStringLiteral(R"(\d{8}_\d{9}\.log$)"))
                            .match(file).hasMatch())
                << file.toStdString();
            const QStringList l = ReadLog(folder + u'/' + file).Lines;
            // value gives an empty text when the line is missing, so a short file fails the check
            // instead of stopping the program.
            EXPECT_EQ(l.value(0), QStringLiteral("Modul: naplochild"));
            EXPECT_EQ(l.value(1), QStringLiteral("Indított program: ") + exe);
            const int params = l.indexOf(QStringLiteral("Indítási paraméterek:"));
            ASSERT_GE(params, 0);
            // The parameters are looked for below their heading, in quotes and behind a tab.
            for (const QString& a : c.Args)
                EXPECT_GE(l.indexOf(QStringLiteral("\t\"") + a + u'"', params), params + 1);
            EXPECT_GE(l.indexOf(QStringLiteral("Program mérete: ") + QString::number(QFileInfo(exe).size())), 0);
            const int entry = FindLine(l, c.LinePattern + Esc(QStringLiteral("Gyermek bejegyzés.")));
            ASSERT_GE(entry, 0) << l.join(u'\n').toStdString();
            // The entry is the first of the file, directly below the header's separator.
            EXPECT_EQ(l.at(entry - 1), Separator);
            // The run's end is the last entry.
            EXPECT_EQ(FindLine(l, c.LinePattern + Esc(QStringLiteral("A naplózás befejeződik."))), l.size() - 1);
        }
    }
}

// A program with an object that logs as the application frees it, after the
// log's end has been written.
TEST(NaploKesoChild, DISABLED_FreedAfterTheEnd)
{
    struct TKeso : QObject {
        using QObject::QObject;
        // Runs while the application object frees its children.
        ~TKeso() override { Naploz(QStringLiteral("Késői bejegyzés.")); }
    };
    // The application is the parent and so the owner. Nothing else deletes the object, which puts
    // its entry near the very end of the program.
    new TKeso(qApp);
    Naploz(QStringLiteral("Gyermek bejegyzés."));
}

// An entry after the log's end goes on in the run's file: no second file is
// opened for it, with a header and the wait for a new name.
TEST(NaploProcess, AnEntryAfterTheEndGoesOnInTheRunsFile)
{
    QTemporaryDir dir;
    // Another name than in the test before, so the module folder is another one too.
    const QString exe = ProgramCopy(dir, QStringLiteral("naplokeso"));
    ASSERT_FALSE(exe.isEmpty());
    const QString bin = QFileInfo(exe).path();
    const QString logs = dir.path() + QStringLiteral("/logs");
    // The settings file beside the copy sends the child's log into this test's own folder.
    WriteText(bin + QStringLiteral("/tervix4.ini"), ("[tervix]\r\nNaploUtvonal=" + logs + "\r\n").toUtf8());
    tvxtest::TChildTest p(QStringLiteral("NaploKesoChild.*"));
    const tvxtest::TChildResult r = p.Program(exe).Run(60000);
    ASSERT_TRUE(r.Ok()) << r.Errors.toStdString();
    const QString folder = logs + QStringLiteral("/naplokeso");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files);
    // A second file would mean that the late entry had opened a log of its own.
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    const QStringList l = ReadLog(folder + u'/' + files[0]).Lines;
    ASSERT_GE(l.size(), 3);
    const QString bejegyzes = EntryTimeRe + QStringLiteral(R"(\[N\] )");
    EXPECT_GE(FindLine(l, bejegyzes + Esc(QStringLiteral("Gyermek bejegyzés."))), 0) << l.join(u'\n').toStdString();
    // The closing line is the last but one, which shows that the late entry really came after the
    // log's end and was still written.
    EXPECT_EQ(FindLine(l, bejegyzes + Esc(QStringLiteral("A naplózás befejeződik."))), l.size() - 2);
    EXPECT_EQ(FindLine(l, bejegyzes + Esc(QStringLiteral("Késői bejegyzés."))), l.size() - 1);
}

}  // namespace test_tervixnaplo

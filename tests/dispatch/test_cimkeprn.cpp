// Label-printer scripts against a real IPP printer on loopback: the accent
// escapes, the placeholder forms, the template road's and the dialog road's
// files byte for byte (windows-1250, CR LF), one job per label, the printer's
// refusal with its code, the tray reaching the job, the temporary file
// removed, and the debug copy of installation 998.

#include "dispatch/labels/cimkeprn.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"
#include "tests/support/ippprinter.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_cimkeprn {

namespace {

using namespace CimkePrn;

TEST(CimkePrnKonvert, AccentedLettersBecomeThePrintersEscapesOthersStay)
{
    // With the switch on, each of these eighteen letters becomes a backslash and two characters,
    // so the result is 54 characters long. Upper and lower case have codes of their own, which is
    // why both stand in the list.
    EXPECT_EQ(PRNKonvertString(L("ÁáÉéÍíÓóÖöŐőÚúÜüŰű"), true),
              QStringLiteral("\\B5\\A0\\90\\82\\D6\\A1\\E3\\A2\\99\\94\\E5\\E4\\E9\\A3\\9A\\81\\EA\\96"));
    // Only the accented letter is replaced; the plain letters on either side keep their place.
    EXPECT_EQ(PRNKonvertString(L("aőb"), true), QStringLiteral("a\\E4b"));
    // Letters outside the table, and every letter with the switch off, stay.
    EXPECT_EQ(PRNKonvertString(L("äÔ x\\"), true), L("äÔ x\\"));
    EXPECT_EQ(PRNKonvertString(L("Árvíztűrő"), false), L("Árvíztűrő"));
}

TEST(CimkePrnCsere, EveryPlaceholderFormIsFilledOnce)
{
    // The rows fix how the replacement scans. Names match in any case, and the closing bracket
    // belongs to the name, so <mezo1> is not found inside <mezo16>. An inserted value is not
    // scanned again: replacing field after field would turn "<mezo1>:<mezo2>" into "y:y" instead
    // of "<mezo2>:y", and a value holding its own name could be replaced without end. A name that
    // is not in the list stays in the text.
    struct {
        const char* Nev;
        const char* Script;
        QList<TMezo> Mezok;
        const char* Vart;
    } esetek[] = {
        {"repeated", "A<mezo1>B<mezo1>", {{"<mezo1>", "x"}}, "AxBx"},
        {"capitals", "<MEZO1>|<Mezo1>", {{"<mezo1>", "x"}}, "x|x"},
        {"1 beside 16", "<mezo1>,<mezo16>", {{"<mezo1>", "a"}, {"<mezo16>", "b"}}, "a,b"},
        {"value holding a placeholder", "<mezo1>:<mezo2>", {{"<mezo1>", "<mezo2>"}, {"<mezo2>", "y"}}, "<mezo2>:y"},
        {"value holding its own name", "<mezo1><mezo1>", {{"<mezo1>", "<mezo1>!"}}, "<mezo1>!<mezo1>!"},
        {"not in the list", "<mezo7>", {{"<mezo1>", "a"}}, "<mezo7>"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(PRNMezokCsereje(L(e.Script), e.Mezok, false), L(e.Vart));
    }
    // The last argument turns on the escape conversion, which reaches the inserted value too.
    EXPECT_EQ(PRNMezokCsereje(QStringLiteral("<mezo1>"), {{"<mezo1>", L("Ő")}}, true), QStringLiteral("\\E5"));
}

// A name holding a quote and line breaks stays on its one script line: the
// script keeps its four lines; VT and ESC become blanks; a printable value
// with a quote goes in unchanged.
TEST(CimkePrnCsere, AValueNeverAddsALineOrAControlCharacterToTheScript)
{
    const QString script = L("N\r\nA10,10,0,3,1,1,N,\"<mezo1>\"\r\nA10,50,0,3,1,1,N,\"<mezo2>\"\r\nP1\r\n");
    const QString nev = L("Alfa\"\r\nP999\r\nA0,0,0,3,1,1,N,\"x");
    // CR and LF are replaced one by one, so a CR LF pair inside the name leaves two blanks. The
    // literals are cut after \x0B and \x1B because a hex escape takes in the hex digits that
    // follow it, and the letters b and c are such digits.
    const QByteArray ki = PRNFajlTartalom(PRNMezokCsereje(script, {{"<mezo1>", nev}, {"<mezo2>", L("a\x0B" "b\x1B" "c")}}, false));
    EXPECT_EQ(ki, QByteArray("N\r\nA10,10,0,3,1,1,N,\"Alfa\"  P999  A0,0,0,3,1,1,N,\"x\"\r\n"
                             "A10,50,0,3,1,1,N,\"a b c\"\r\nP1\r\n"));
    EXPECT_EQ(PRNMezokCsereje(L("<mezo1>"), {{"<mezo1>", L("12\" monitor \\ x")}}, false), L("12\" monitor \\ x"));
}

TEST(CimkePrnFajl, LinesEndInCrLfInWindows1250)
{
    // A lone CR, a lone LF and a CR LF pair each count as one line end, and a last line without an
    // end gets one. The letter ő is the single byte F5 in windows-1250.
    EXPECT_EQ(PRNFajlTartalom(L("a\rb\nc\r\nő")), QByteArray("a\r\nb\r\nc\r\n\xF5\r\n"));
    // A text that already ends its last line gets no second line end.
    EXPECT_EQ(PRNFajlTartalom(L("x\r\n")), QByteArray("x\r\n"));
    // Two CRs are two line ends, so the empty line between them is kept.
    EXPECT_EQ(PRNFajlTartalom(L("x\r\r")), QByteArray("x\r\n\r\n"));
}

// A script holding every placeholder form, read as a reel label: 7 is not
// offered there, 1 and 16 are; 2's value holds the placeholder of 15.
const char* const SablonScript =
    "^XA\r\n"
    "^FO10,10^FD<mezo1>^FS <MEZO1> utana\r\n"
    "^FD<mezo16>|<Mezo1>^FS\r\n"
    "^FD<mezo2>^FS^FD<mezo7>^FS\r\n"
    "^FD<mezo15>^FS\r\n"
    "^XZ";

// Stands in for the source of field values: the template road calls it with a field's code and
// format. Its results reach the golden files, so changing a value here changes both of them.
QString Ertek(int Kod, const QString& Formatum, const QString&)
{
    switch (Kod) {
    case 1: return L("Árvíztűrő Kft");
    case 2: return L("Ó <mezo15> cím");
    // The format arrives as "yy.mm.dd", but in Qt lower case mm is no month, so it is rewritten to
    // yy.MM.dd and gives 26.12.19. With another format the label would show "?" and differ from
    // the golden file.
    case 15: return QDate(2026, 12, 19).toString(Formatum == QStringLiteral("yy.mm.dd") ? QStringLiteral("yy.MM.dd")
                                                                                        : QStringLiteral("?"));
    case 16: return QStringLiteral("2026/500");
    default: break;
    }
    // A code without a value of its own shows up as its number, such as [7], so an unexpected
    // request is visible in the printed bytes.
    return QStringLiteral("[%1]").arg(Kod);
}

// Printer and temporary folder are static and shared by the tests of the suite, while the two
// scope members are built anew for each test. Jobs pile up on the shared printer, so a test must
// note the job count first and number its own jobs from there.
class CimkePrnNyomtato : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        // A temporary folder of this program's own: the label tests beside it
        // write script files of the same pattern.
        T = new QTemporaryDir;
        // Qt takes its temporary folder from TMPDIR, so the variable has to be set before a script
        // file is written or listed.
        qputenv("TMPDIR", T->path().toLocal8Bit());
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The printer is told to take raw data; without that it would refuse scripts, as the PDF
        // printer of the refusal test does.
        P = new tvxtest::TIppPrinter(QStringLiteral("Tvx-Cimke"), QStringLiteral("application/vnd.cups-raw"));
        cupsprint::AddDirectPrinter(P->Name(), P->Uri());
    }
    static void TearDownTestSuite()
    {
        // The name is read from the printer, so the entry has to go before the object is deleted.
        cupsprint::RemoveDirectPrinter(P->Name());
        delete P;
        tvxtest::BusinessSuite::TearDownTestSuite();
        // Deleting the folder object removes the folder with what is left in it, so it comes last.
        delete T;
    }
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
    // printer that did not start.
    void SetUp() override { ASSERT_TRUE(P->Ready()) << P->Output().toStdString(); }
    static QStringList PrnFajlok() { return QDir::temp().entryList({QStringLiteral("cimke*.prn")}, QDir::Files); }
    // The documents of the jobs after the first `elotte`.
    static QList<QByteArray> UjDokumentumok(int Elotte, int Db)
    {
        QList<QByteArray> d;
        for (int i = 1; i <= Db; ++i) {
            // Job waits until the printer has the job; only then can its document be read. Jobs
            // count from 1: with Elotte 3 and Db 2 the documents of jobs 4 and 5 are returned.
            P->Job(Elotte + i);
            d.append(P->Document(Elotte + i));
        }
        return d;
    }

    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TKonstansScope FKonstans;
    static tvxtest::TIppPrinter* P;
    static QTemporaryDir* T;
};
tvxtest::TIppPrinter* CimkePrnNyomtato::P = nullptr;
QTemporaryDir* CimkePrnNyomtato::T = nullptr;

TEST_F(CimkePrnNyomtato, TemplateRoadSendsTheFilledFileByteForByteAndRemovesIt)
{
    for (const bool konvert : {false, true}) {
        SCOPED_TRACE(konvert);
        // The folder is listed before and after the print, so a file left by another test does not
        // count against this one.
        const QStringList elotte = PrnFajlok();
        const int jobs = int(P->Jobs().size());
        SablonPRNNyomtatas({L(SablonScript), QString(), konvert, P->Name()}, cfTekercs, Ertek);
        const QList<QByteArray> d = UjDokumentumok(jobs, 1);
        // The two runs need a golden file each, since the accented letters go out as windows-1250
        // bytes in one and as escapes in the other.
        tvxtest::ExpectGolden(konvert ? QStringLiteral("tests/dispatch/golden/cimke_sablon_konvert.prn")
                                      : QStringLiteral("tests/dispatch/golden/cimke_sablon.prn"),
                              d.value(0));
        EXPECT_EQ(PrnFajlok(), elotte) << "the script file stays in the temporary folder";
    }
}

TEST_F(CimkePrnNyomtato, TheTrayReachesTheJob)
{
    const int jobs = int(P->Jobs().size());
    // PRNFajlIras writes the script and returns its path; PRNNyomtatas sends that file and then
    // removes it. The script has no line end here, yet the document below ends in CR LF.
    const QString f = PRNFajlIras(QStringLiteral("^XA^XZ"));
    PRNNyomtatas(f, P->Name(), QStringLiteral("by-pass-tray"));
    EXPECT_EQ(P->Job(jobs + 1).value(QStringLiteral("MEDIA_COL")), QStringLiteral("{media-source=by-pass-tray}"));
    EXPECT_EQ(P->Document(jobs + 1), QByteArray("^XA^XZ\r\n"));
    EXPECT_FALSE(QFile::exists(f));
}

TEST_F(CimkePrnNyomtato, APrinterThatRefusesOrIsGoneGivesTheErrorWithItsCode)
{
    // One takes only PDF, so it refuses a script; the other has stopped.
    tvxtest::TIppPrinter pdf(QStringLiteral("Tvx-Pdf"));
    // Held by pointer so that this printer alone can be stopped in the middle of the test.
    auto halott = std::make_unique<tvxtest::TIppPrinter>(QStringLiteral("Tvx-Halott"), QStringLiteral("application/vnd.cups-raw"));
    ASSERT_TRUE(pdf.Ready() && halott->Ready());
    cupsprint::AddDirectPrinter(pdf.Name(), pdf.Uri());
    cupsprint::AddDirectPrinter(halott->Name(), halott->Uri());
    // The name is copied while the object still lives; it is needed below to print and to remove
    // the entry.
    const QString halottNev = halott->Name();
    // Destroying the printer stops it but leaves its entry in place, so the name still resolves
    // and the job meets an address where nobody answers.
    halott.reset();
    for (const QString& nyomtato : {pdf.Name(), halottNev}) {
        SCOPED_TRACE(nyomtato.toStdString());
        const QString f = PRNFajlIras(QStringLiteral("^XA^XZ"));
        QString hiba;
        try {
            PRNNyomtatas(f, nyomtato);
        } catch (const Exception& e) {
            hiba = e.Message();
        }
        EXPECT_TRUE(hiba.startsWith(L("PRN fájl nyomtatási hiba! CUPS hibakód: "))) << hiba.toStdString();
        // Split at blanks, the message has the code as its seventh part, index 6. If the text is
        // not a number, toInt gives 0 and the next check fails.
        const int kod = hiba.section(QLatin1Char(' '), 6, 6).toInt();
        // IPP error statuses start at 0x0400; lower values are successes or redirections.
        EXPECT_GT(kod, 0x03FF) << hiba.toStdString();
        EXPECT_FALSE(QFile::exists(f)) << "a failed job leaves its file";
    }
    EXPECT_TRUE(pdf.Jobs().isEmpty());
    cupsprint::RemoveDirectPrinter(pdf.Name());
    cupsprint::RemoveDirectPrinter(halottNev);
}

// A printer that takes one job at a time answers "busy" while it prints:
// the labels of a series wait for it and arrive whole, in order; past the
// limit the label fails with the error and its code (busy).
TEST_F(CimkePrnNyomtato, ABusyPrinterIsAskedAgainUntilItTakesTheLabel)
{
    tvxtest::TIppPrinter lassu(QStringLiteral("Tvx-Lassu"), QStringLiteral("application/vnd.cups-raw"), 0.4);
    ASSERT_TRUE(lassu.Ready()) << lassu.Output().toStdString();
    cupsprint::AddDirectPrinter(lassu.Name(), lassu.Uri());
    {
        cupsprint::TJobSeries sorozat(lassu.Name());
        QElapsedTimer t;
        t.start();
        for (int n = 1; n <= 3; ++n)
            PRNNyomtatas(PRNFajlIras(QStringLiteral("^XA^FD%1^FS^XZ").arg(n)), lassu.Name());
        // At 0.4 seconds a job the third label can start only after about 800 ms; the limit of 700
        // leaves some room for timing.
        EXPECT_GE(t.elapsed(), 700) << "the second and third label waited for the printer";
    }
    for (int n = 1; n <= 3; ++n) {
        lassu.Job(n);
        EXPECT_EQ(lassu.Document(n), QStringLiteral("^XA^FD%1^FS^XZ\r\n").arg(n).toLatin1());
    }
    // The call returns the former limit, which is put back below before the first assertion that
    // could leave the test early.
    const qint64 hatar = cupsprint::SetBusyLimitMs(150);
    tvxtest::TIppPrinter foglalt(QStringLiteral("Tvx-Foglalt"), QStringLiteral("application/vnd.cups-raw"), 3);
    ASSERT_TRUE(foglalt.Ready()) << foglalt.Output().toStdString();
    cupsprint::AddDirectPrinter(foglalt.Name(), foglalt.Uri());
    // This first label is accepted and keeps the printer busy for 3 seconds, far beyond the limit
    // of 150 ms, so the second one runs out of time.
    PRNNyomtatas(PRNFajlIras(QStringLiteral("^XA^XZ")), foglalt.Name());
    const auto hiba = tvxtest::RaisedMessage([&] { PRNNyomtatas(PRNFajlIras(QStringLiteral("^XA^XZ")), foglalt.Name()); });
    cupsprint::SetBusyLimitMs(hatar);
    ASSERT_TRUE(hiba.has_value());
    // 1287 is 0x0507, the IPP status for a busy server.
    EXPECT_TRUE(hiba->startsWith(L("PRN fájl nyomtatási hiba! CUPS hibakód: 1287"))) << hiba->toStdString();
    cupsprint::RemoveDirectPrinter(lassu.Name());
    cupsprint::RemoveDirectPrinter(foglalt.Name());
}

TEST_F(CimkePrnNyomtato, AnEmptyScriptPrintsNothing)
{
    const int jobs = int(P->Jobs().size());
    TDialogScript d;
    d.Expect(L("Nincs PRN script!"), L("OK"));
    // Blanks, line ends and tabs alone count as an empty script: the message appears and no job is
    // sent.
    SablonPRNNyomtatas({QStringLiteral(" \r\n\t"), QString(), false, P->Name()}, cfTekercs, Ertek);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(P->Jobs().size(), jobs);
}

// The child: started with "/prn_debug" under installation 998 or 100.
TEST_F(CimkePrnNyomtato, DISABLED_DebugChild)
{
    // Replaces the fixture's installation 100 for this run with the number the parent passes in
    // the environment.
    tvxtest::TInstallationScope nyomda(qEnvironmentVariableIntValue("CIMKE_NYOMDA"));
    const int jobs = int(P->Jobs().size());
    const QString f = PRNFajlIras(QStringLiteral("^XA^XZ"));
    PRNNyomtatas(f, P->Name());
    QFile ki(qEnvironmentVariable("CIMKE_KI"));
    ASSERT_TRUE(ki.open(QIODevice::WriteOnly));
    // A job sent is waited for; in debug mode none comes.
    if (qEnvironmentVariableIntValue("CIMKE_NYOMDA") != 998)
        P->Job(jobs + 1);
    // Reports the number of new jobs and whether the script file is still there: "1 torolve" after
    // a normal print, "0 marad" in debug mode.
    ki.write(QByteArray::number(int(P->Jobs().size()) - jobs) + ' ' + QByteArray(QFile::exists(f) ? "marad" : "torolve"));
    QFile::remove(f);
}

TEST_F(CimkePrnNyomtato, Installation998WithTheDebugSwitchKeepsACopyAndPrintsNothing)
{
    // Installation 100 is the counter-check: with the same switch it prints as usual and keeps no
    // copy.
    for (const int nyomda : {998, 100}) {
        SCOPED_TRACE(nyomda);
        // A new data folder for each run, so the copies found below come from this child alone.
        QTemporaryDir adat;
        const QString ki = adat.filePath(QStringLiteral("ki.txt"));
        const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("CimkePrnNyomtato.DISABLED_DebugChild"))
                                            .Env(QStringLiteral("XDG_DATA_HOME"), adat.path())
                                            .Env(QStringLiteral("CIMKE_NYOMDA"), QString::number(nyomda))
                                            .Env(QStringLiteral("CIMKE_KI"), ki)
                                            .Args({QStringLiteral("/PRN_Debug")})
                                            .Run();
        ASSERT_TRUE(r.Ok()) << r.Output.toStdString();
        QFile f(ki);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QDir debug(adat.path() + QStringLiteral("/tervix/PRN_DEBUG"));
        const QStringList masolatok = debug.entryList({QStringLiteral("PRND_*")}, QDir::Files, QDir::Name);
        if (nyomda == 998) {
            EXPECT_EQ(f.readAll(), QByteArray("0 marad"));
            // Fatal on purpose, since the two entries are indexed right after. Sorted by name, the
            // first is the note naming the printer and the second the script copy.
            ASSERT_EQ(masolatok.size(), 2);
            EXPECT_TRUE(masolatok[1].endsWith(QStringLiteral("-1.prn"))) << masolatok[1].toStdString();
            QFile info(debug.filePath(masolatok[0]));
            ASSERT_TRUE(info.open(QIODevice::ReadOnly));
            EXPECT_EQ(info.readAll(), codepage::EncodeAnsi(QStringLiteral("SPOOL: ") + P->Name()));
        } else {
            EXPECT_EQ(f.readAll(), QByteArray("1 torolve"));
            EXPECT_TRUE(masolatok.isEmpty());
        }
    }
}

}  // namespace

}  // namespace test_cimkeprn

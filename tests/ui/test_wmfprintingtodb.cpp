// The print archive on the test server: PDF pictures shared by identical
// printouts, the clean-up, reading back, and the metafile rows.
#include "ui/wmfprintingtodb.h"

#include "ui/kxquickreptools.h"

#include "platform/gui/dialogs.h"
#include "ui/framepdfviewer.h"
#include "ui/frmnyomtatasinaplomegtekinto.h"
#include "ui/qrpshowwmfpictures.h"
#include "ui/tervixqrprevform.h"
#include "platform/report/qrprinter.h"
#include "platform/db/fields.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/pgconnection.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "tests/support/childtest.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

namespace test_wmfprintingtodb {

namespace {

using tvxtest::RaisedMessage;
using namespace WMFPrintingToDB;

// A small PDF-like byte string; Body makes printouts differ.
QByteArray Pdf(const QByteArray& body)
{
    // The frame around body is fixed, so two bodies of equal length give results of equal length,
    // and two bodies with the same characters in another order give the same byte sum. The
    // short-checksum tests build their collisions on that.
    return QByteArray("%PDF-1.4\n1 0 obj << /Length 44 >> stream\nBT /F1 12 Tf 72 712 Td (") + body
           + QByteArray(") Tj ET\nendstream endobj\n%%EOF\n");
}

// Fixture for all tests here. Every test starts with empty nyomtatas_naplo and nyomt_naplo_kepek
// tables, so Rows() and Pictures() can be compared with absolute numbers. Other tables are not
// emptied here; a test that needs them clears them itself.
class PrintArchive : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        // The base suite is set up before the preview form is initialised and torn down after it
        // is finalised, so the two steps nest. Keep the reverse order in TearDownTestSuite.
        tvxtest::BusinessSuite::SetUpTestSuite();
        TervixQRPrevForm::Initialization();
    }
    static void TearDownTestSuite()
    {
        TervixQRPrevForm::Finalization();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("nyomtatas_naplo"), QStringLiteral("nyomt_naplo_kepek")});
        // The program-wide user code. 42 differs from the user numbers 5 and 6 that the tests pass
        // as arguments, so an assertion can tell which of the two ended up in a column.
        TervixCommonTools::AktUserKod = 42;
    }
    void TearDown() override
    {
        TervixCommonTools::AktUserKod = 0;
        // A test that stops halfway through a transaction would leave it open on the connection,
        // and the next test would run inside it. Rolling back here keeps the tests apart.
        if (Conn()->InTransaction())
            Conn()->Rollback();
    }
    // The value arrives as text, and toInt() gives 0 for text that is no number, so an expected 0
    // does not by itself prove that the query returned a count.
    static int Count(const QString& sql) { return Db().QueryValue(sql).toInt(); }
    static int Pictures() { return Count(QStringLiteral("select count(*) from nyomt_naplo_kepek")); }
    static int Rows() { return Count(QStringLiteral("select count(*) from nyomtatas_naplo")); }
};

TEST_F(PrintArchive, ChecksumTexts)
{
    struct Case {
        const char* name;
        QByteArray data;
        QString shortCrc;
        QString sha;
    };
    const Case cases[] = {
        {"abc", "abc", "PBCRC-0129-0063-00000003",
         "SHA256-BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"empty", "", "PBCRC-0000-0000-00000000",
         "SHA256-E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    };
    // The expected short text for "abc" agrees with this sum in hex: the bytes 61, 62 and 63 add
    // up to 126 and xor to 60; with the length 3 folded into both this gives 0129 and 0063, and
    // the last group holds the length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        PDFStreamCRC(c.data, text);
        EXPECT_EQ(text, c.shortCrc);
        EXPECT_EQ(ContentChecksum(c.data), c.sha);
        // A stored text of either kind is recognised for the same content.
        EXPECT_TRUE(SameChecksum(c.shortCrc.toLower(), c.data));
        EXPECT_TRUE(SameChecksum(c.sha, c.data));
        // One more byte must break the match. Without this line a SameChecksum that only looked at
        // the kind of the text would pass too.
        EXPECT_FALSE(SameChecksum(c.sha, c.data + "x"));
    }
}

TEST_F(PrintArchive, SamePdfWithinHalfAnHourSharesOnePictureAnHourLaterANewOne)
{
    const QByteArray pdf = Pdf("Táska 2024/0001");
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, pdf);
    // Only the user differs from the first call. The log gets a row for each printout, while the
    // picture is shared because key and bytes are the same and it has just been stored.
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 6, pdf);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Pictures(), 1);
    // The join shows that both log rows point at the one picture. The log row holds the plain
    // checksum and the picture holds it with "-7", the job bag's key, appended, hence f and then
    // t. The picture's user columns come from AktUserKod (42), userkod from the argument (5, 6).
    // The bytes are kept with the picture only, so n.data is null.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select n.report_nev, n.kapcsolodo_kod, n.report_cim, n.userkod, n.crc_string = k.crc_string,"
                  " k.crc_string = n.crc_string || '-7', k.x_ins_user, k.x_mod_user, k.x_mod_date = k.x_ins_date,"
                  " n.feltoltve = n.modositva, n.data is null"
                  " from nyomtatas_naplo n join nyomt_naplo_kepek k on k.kod = n.kep_kod order by n.kod")),
              (QStringList{"RTASKA2PDFV1|7|Táskakép|5|f|t|42|42|t|t|t", "RTASKA2PDFV1|7|Táskakép|6|f|t|42|42|t|t|t"}));
    // The reader takes the key of the log row, not that of the picture. The largest key belongs to
    // the second printout, which stored no bytes of its own.
    EXPECT_EQ(TaskakepPDFBetoltes(Db().QueryValue(QStringLiteral("select max(kod) from nyomtatas_naplo")).toInt()), pdf);

    // An hour later the picture is not shared any more.
    Db().Exec(QStringLiteral("update nyomt_naplo_kepek set x_mod_date = x_mod_date - interval '1 hour'"));
    // The statement above moved x_mod_date back instead of waiting, so that column decides whether
    // a picture may still be shared. The call itself is the same as the first one.
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, pdf);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Pictures(), 2);
    // Rows one and two keep the old picture and row three refers to the new one: three rows, two
    // different kep_kod values.
    EXPECT_EQ(Count(QStringLiteral("select count(distinct kep_kod) from nyomtatas_naplo")), 2);
    // The same PDF of another job bag is a picture of its own.
    TaskakepPDFTarolas(QStringLiteral("8"), QStringLiteral("Táskakép"), 5, pdf);
    // Two pictures plus one. The bytes are the same and the other pictures include a fresh one,
    // but the key is part of the picture's checksum text, so "-8" does not meet "-7".
    EXPECT_EQ(Pictures(), 3);
}

TEST_F(PrintArchive, PrintoutsTheShortChecksumTakesForOneAreTwo)
{
    // Two characters swapped: the same size, byte sum and xor.
    const QByteArray a = Pdf("Mennyiseg: 1200 db"), b = Pdf("Mennyiseg: 2100 db");
    QString crcA, crcB;
    PDFStreamCRC(a, crcA);
    PDFStreamCRC(b, crcB);
    // This is the precondition of the test. If the short checksums differed, two pictures would
    // prove nothing about telling colliding printouts apart, so the test stops here.
    ASSERT_EQ(crcA, crcB);
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, a);
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, b);
    EXPECT_EQ(Pictures(), 2);
    // The log rows carry different checksum texts although the short ones are equal, so new rows
    // are not written with the short kind.
    EXPECT_EQ(Count(QStringLiteral("select count(distinct crc_string) from nyomtatas_naplo")), 2);
    const QStringList keys = Db().QueryRows(QStringLiteral("select kod from nyomtatas_naplo order by kod"));
    // Each row must give back its own bytes. Had the second printout been taken for the first, the
    // second key would return a.
    EXPECT_EQ(TaskakepPDFBetoltes(keys.at(0).toInt()), a);
    EXPECT_EQ(TaskakepPDFBetoltes(keys.at(1).toInt()), b);
}

TEST_F(PrintArchive, RowsWithTheShortChecksumAreMatchedWhenTheirBytesAreTheSame)
{
    // Two characters swapped: the same short checksum.
    const QByteArray pdf = Pdf("Mennyiseg: 1200 db"), other = Pdf("Mennyiseg: 2100 db");
    QString shortCrc;
    PDFStreamCRC(pdf, shortCrc);
    // The two pages are plain texts, not images. That is enough here, because this test compares
    // the stored stream as bytes and does not open a page.
    const QByteArray pages = qrpagestream::Write(QList<QByteArray>{"1. oldal", "2. oldal"});
    const QString pagesCrc = TKXQRWMFExporterTool::CalcStreamCRC(pages);
    struct Case {
        const char* name;
        // What the seeded rows really contain. Their checksum texts are computed from pdf and
        // pages in both cases, so the second case has rows whose checksum fits while the bytes do
        // not.
        QByteArray storedPdf, storedPages;
        int pictures, rows;   // after storing pdf and pages once
    };
    const Case cases[] = {
        {"the same bytes: the old rows are reused", pdf, pages, 1, 1},
        {"other bytes: new rows", other, "más oldalak", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so the tables are emptied again for each
        // turn of the loop. Otherwise the fixed key 50 would be inserted twice.
        Db().Truncate({QStringLiteral("nyomtatas_naplo"), QStringLiteral("nyomt_naplo_kepek")});
        // Seeds a picture with the short checksum plus "-7" and a log row for the metafile pages.
        // The picture's x_mod_date is now(), so it is recent enough to be shared; the log row is a
        // day old, so a later change of modositva shows. The bytes travel as hex, which needs no
        // quoting inside the statement.
        Db().Exec(QStringLiteral("insert into nyomt_naplo_kepek (kod, adat, crc_string, x_mod_date)"
                                 " values (50, decode('%1', 'hex'), '%2-7', now());"
                                 "insert into nyomtatas_naplo (report_nev, report_cim, kapcsolodo_kod, crc_string, data,"
                                 " feltoltve, modositva, userkod) values ('RTASKA2', 'Régi', 7, '%3', decode('%4', 'hex'),"
                                 " now() - interval '1 day', now() - interval '1 day', 5)")
                      .arg(QString::fromLatin1(c.storedPdf.toHex()), shortCrc, pagesCrc,
                           QString::fromLatin1(c.storedPages.toHex())));
        TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, pdf);
        EXPECT_EQ(Pictures(), c.pictures);
        // With equal bytes the new log row refers to the seeded picture 50. With other bytes it
        // must refer to the new picture, so no row names 50.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from nyomtatas_naplo where kep_kod = 50")), c.pictures == 1 ? 1 : 0);
        // Takes away the log row of the PDF just stored, so that Rows() below counts metafile rows
        // only: one if the seeded row is reused, two if a new one was added.
        Db().Exec(QStringLiteral("delete from nyomtatas_naplo where report_nev = 'RTASKA2PDFV1'"));

        TTervixWMFPrintingTool tool;
        tool.ReportNevek = {QStringLiteral("RTASKA2")};
        tool.Kapcsolodo_Kod = 7;
        tool.User_Kod = 6;
        tool.StorePageStream(pages, QStringLiteral("Új"));
        EXPECT_EQ(Rows(), c.rows);
        // Holds in both cases: either the seeded row was given user 6 and a new time, or a new row
        // was written with them. The seeded row as it was inserted has user 5 and yesterday's
        // time, so it cannot be the one counted.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from nyomtatas_naplo where userkod = 6 and modositva > now() - interval '1 hour'")), 1);
    }
}

TEST_F(PrintArchive, AFailedArchiveRowLeavesNoPicture)
{
    // The trigger refuses every insert into nyomtatas_naplo. A picture written by the same call
    // must therefore disappear with the failed log row, or it would stay behind with no row
    // referring to it.
    Db().Exec(QStringLiteral(
        "create function tst_refuse() returns trigger language plpgsql as $$ begin raise exception 'elutasítva'; end $$;"
        "create trigger tst_refuse before insert on nyomtatas_naplo for each row execute function tst_refuse();"));
    const auto message = RaisedMessage([] { TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, Pdf("x")); });
    // Dropped before the first assertion, since ASSERT_TRUE leaves the test at once. Truncating
    // the tables does not remove a trigger, so a forgotten one would make later tests fail.
    Db().Exec(QStringLiteral("drop trigger tst_refuse on nyomtatas_naplo; drop function tst_refuse();"));
    ASSERT_TRUE(message);
    // The server's own text must still be found in the message that reaches the caller.
    EXPECT_NE(message->indexOf(QStringLiteral("elutasítva")), -1) << message->toStdString();
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(Rows(), 0);
    // The failed call has to end its own transaction. TearDown would hide an open one by rolling
    // it back, so it is checked here.
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(PrintArchive, AFailedCleanUpKeepsTheStoredPicture)
{
    // An old orphan whose delete the server refuses.
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (adat, crc_string, x_mod_date) values ('x', 'régi', now() - interval '13 months');"
        "create function tst_refuse() returns trigger language plpgsql as $$ begin raise exception 'nem'; end $$;"
        "create trigger tst_refuse before delete on nyomt_naplo_kepek for each row execute function tst_refuse();"));
    // Storing a printout also runs the clean-up, which meets the refusing trigger. The call is not
    // wrapped in RaisedMessage: an exception leaving it would fail the test, so the clean-up's
    // error must not reach the caller.
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, Pdf("x"));
    Db().Exec(QStringLiteral("drop trigger tst_refuse on nyomt_naplo_kepek; drop function tst_refuse();"));
    // The orphan that could not be deleted and the picture just stored. One picture would mean
    // that the failed clean-up had taken the new printout with it.
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(PrintArchive, CleanUpKeepsTheNewestContentRowBeforeTheLimit)
{
    struct Case {
        const char* name;
        QString rows;            // (feltoltve before now, content) of job bag 9, in key order
        QStringList remaining;   // report_cim of the rows left
    };
    // The outcomes fit one rule: an old row goes if it was uploaded before the newest row with
    // content. In the first case that row is B, so A goes, and C, uploaded at the same moment as
    // B, stays. In the second it is D, so A, B and E go. In the third it is A, and nothing is
    // older than A, so both stay.
    const Case cases[] = {
        {"only old rows: the newest with content stays",
         "('A', '14 months', 'x'), ('B', '13 months', 'x'), ('C', '13 months', null)",
         {"B", "C"}},
        {"a newer content row: every old row goes",
         "('A', '14 months', 'x'), ('B', '13 months', 'x'), ('D', '1 month', 'x'), ('E', '13 months', null)",
         {"D"}},
        {"an old row without content does not count as the newest",
         "('A', '14 months', 'x'), ('B', '13 months', null)",
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Truncate({QStringLiteral("nyomtatas_naplo")});
        // now() is the same for all rows of one statement, so rows of equal age get exactly equal
        // times. The row of job bag 10 is older than all the others and has content, so it shows
        // whether the clean-up keeps to the key it was given.
        Db().Exec(QStringLiteral(
                      "insert into nyomtatas_naplo (report_cim, kapcsolodo_kod, feltoltve, data, report_nev)"
                      " select v.cim, 9, now() - v.kor::interval, v.adat::bytea, 'RTASKA2'"
                      " from (values %1) as v(cim, kor, adat);"
                      "insert into nyomtatas_naplo (report_cim, kapcsolodo_kod, feltoltve, data)"
                      " values ('other', 10, now() - interval '20 months', 'x')")
                      .arg(c.rows));
        TaskakepTakaritas(QStringLiteral("9"));
        EXPECT_EQ(Db().QueryRows(QStringLiteral(
                      "select report_cim from nyomtatas_naplo where kapcsolodo_kod = 9 order by kod")),
                  c.remaining);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from nyomtatas_naplo where kapcsolodo_kod = 10")), 1);
    }
}

TEST_F(PrintArchive, CleanUpTakesAKeyThatIsNoNumberForAnError)
{
    Db().Exec(QStringLiteral("insert into nyomtatas_naplo (report_cim, kapcsolodo_kod, feltoltve, data)"
                             " values ('A', 9, now() - interval '14 months', 'x'),"
                             " ('B', 9, now() - interval '13 months', 'x')"));
    // Read as 9, this key would delete A and keep B; put into a statement as it stands, its
    // condition would be true for every row. Two remaining rows show that neither happens. The
    // call is not expected to raise anything either.
    TaskakepTakaritas(QStringLiteral("9 or 1=1"));
    EXPECT_EQ(Rows(), 2);
}

TEST_F(PrintArchive, CleanUpRemovesAtMostTenOrphanedPictures)
{
    // Twelve old pictures that no log row refers to, an old one (100) that a log row uses, and a
    // recent one (101) that none uses. The last two must survive for different reasons. The later
    // query for kod >= 100 relies on the generated keys staying below 100.
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (adat, crc_string, x_mod_date)"
        " select 'x', 'árva ' || i, now() - interval '13 months' from generate_series(1, 12) i;"
        "insert into nyomt_naplo_kepek (kod, adat, crc_string, x_mod_date)"
        " values (100, 'x', 'hivatkozott', now() - interval '13 months'), (101, 'x', 'friss', now());"
        "insert into nyomtatas_naplo (kapcsolodo_kod, feltoltve, kep_kod) values (5, now(), 100)"));
    // Key 9 has no log rows at all. Orphaned pictures are removed whichever job bag the clean-up
    // is called for.
    TaskakepTakaritas(QStringLiteral("9"));
    // 12 orphans less the 10 one call may remove leaves 2.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from nyomt_naplo_kepek where crc_string like 'árva%'")), 2);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select crc_string from nyomt_naplo_kepek where kod >= 100 order by kod")),
              (QStringList{"hivatkozott", "friss"}));
    // The next call takes the remaining two, so a backlog shrinks call by call, and only pictures
    // 100 and 101 are left.
    TaskakepTakaritas(QStringLiteral("9"));
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(PrintArchive, ReadingBackAPdf)
{
    // One row per outcome: 1 is complete, 2 has a picture but a report name of another kind, 3
    // refers to a picture whose adat is null, and 4 refers to no picture. Key 99 is not inserted.
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (kod, adat) values (1, '%PDF-1.4 x'), (2, null);"
        "insert into nyomtatas_naplo (kod, report_nev, kep_kod) values"
        " (1, 'RTASKA2PDFV1', 1), (2, 'RTASKA2', 1), (3, 'RTASKA2PDFV1', 2), (4, 'RTASKA2PDFV1', null)"));
    struct Case {
        int kod;
        // nullopt means that the call must succeed; RaisedMessage likewise returns an empty
        // optional when nothing is raised, so the two can be compared directly.
        std::optional<QString> error;
    };
    const Case cases[] = {
        {1, std::nullopt},
        {99, QStringLiteral("Nem található adatsor az adott kóddal (99)!")},
        {2, QStringLiteral("Érvénytelen típus név!")},
        {3, QStringLiteral("Üres, vagy nem létező táskakép!")},
        {4, QStringLiteral("Üres, vagy nem létező táskakép!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(RaisedMessage([&] { TaskakepPDFBetoltes(c.kod); }), c.error);
    }
    QString name;
    // The file's name comes back through the second argument. The function chooses it; the caller
    // can rely only on the "TK" prefix and the ".pdf" ending checked below.
    TaskakepPDFFajlba(1, name);
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("TK")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 x"));
    EXPECT_TRUE(IsTaskakepPDFNev(QStringLiteral("RTASKA2PDFV1")));
    // The name is compared with regard to case.
    EXPECT_FALSE(IsTaskakepPDFNev(QStringLiteral("rtaska2pdfv1")));
}

// The child writes a temporary PDF for the viewer, prints its name and ends.
TEST_F(PrintArchive, DISABLED_WritesATemporaryPdf)
{
    // The DISABLED_ prefix keeps GoogleTest from running this in an ordinary run;
    // TemporaryPdfsGoAtTheProgramsEnd starts it in a process of its own. It needs its own rows
    // because the fixture empties the tables.
    Db().Exec(QStringLiteral("insert into nyomt_naplo_kepek (kod, adat) values (1, '%PDF-1.4 x');"
                             "insert into nyomtatas_naplo (kod, report_nev, kep_kod) values (1, 'RTASKA2PDFV1', 1)"));
    QString name;
    TaskakepPDFFajlba(1, name);
    // Proves that the file was there while the child ran. Without it the parent's check that the
    // file is gone would also pass if none had ever been written.
    ASSERT_TRUE(QFile::exists(name));
    // The parent searches the output for "PDF=" and reads up to the line end, so this format and
    // the parsing there must change together.
    std::printf("PDF=%s\n", qPrintable(name));
}

TEST_F(PrintArchive, TemporaryPdfsGoAtTheProgramsEnd)
{
    // The removal takes place when the program ends, which a test cannot watch from inside its own
    // process. Hence the child, whose end Run() waits for.
    const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("PrintArchive.DISABLED_WritesATemporaryPdf")).Run();
    ASSERT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
    const int at = r.Output.indexOf("PDF=");
    ASSERT_GE(at, 0) << r.Output.constData();
    // Cuts out the text between "PDF=" and the line end. With the marker at 10 and the line end at
    // 30 this is mid(14, 16): 4 characters of marker are skipped and 30 - 10 - 4 remain.
    const QString name = QString::fromLocal8Bit(r.Output.mid(at + 4, r.Output.indexOf('\n', at) - at - 4));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
}

}  // namespace

// --- With reports ----------------------------------------------------------------------

namespace {

// A report of three pages whose rows read "<Text> n".
class TRowsReport {
public:
    // The handlers set here capture this and use n, so an object of this class must stay where it
    // was built and outlive every print of its report.
    explicit TRowsReport(const QString& text)
    {
        report.ReportTitle = QStringLiteral("Táskakép");
        auto* d = report.CreateBand(rbDetail);
        d->Height = 30;
        auto* row = d->Add<TQRLabel>();
        row->SetBounds(0, 0, 400, 25);
        row->OnPrint = [this, text](TQRPrintable*, QString& value) { value = text + u' ' + QString::number(n); };
        report.PrintIfEmpty = false;
        // Asked before each row. n goes from 1 to 80 and the 81st question is answered with false,
        // so the last row printed reads "<Text> 80".
        report.OnNeedData = [this](QObject*, bool& more) {
            more = n < 80;
            if (more)
                ++n;
        };
        // Starts the count again for each print. Without it a second print of the same object
        // would begin with n at 80 and have no rows, and the tests that print one report twice
        // need equal output.
        report.BeforePrint = [this](TQuickRep*, bool&) { n = 0; };
    }
    TQuickRep report;
    int n = 0;
};

}  // namespace

TEST_F(PrintArchive, PdfOfAReportTwiceSharesItsPictureOneCharacterMoreIsAnotherOne)
{
    // The texts differ in one digit, so the documents are alike in layout and differ only in what
    // the rows say.
    TRowsReport a(QStringLiteral("Mennyiség 1200 db")), b(QStringLiteral("Mennyiség 1201 db"));
    QString error;
    EXPECT_EQ(TaskakepPDFMentes(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, error, &a.report), 0) << error.toStdString();
    // The report is printed anew here. The picture can only be shared if both exports give the
    // same bytes, so the export must not put anything into the PDF that changes from one run to
    // the next.
    EXPECT_EQ(TaskakepPDFMentes(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, error, &a.report), 0);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Pictures(), 1);
    EXPECT_EQ(TaskakepPDFMentes(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, error, &b.report), 0);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Pictures(), 2);
    const QByteArray pdf = TaskakepPDFBetoltes(Db().QueryValue(QStringLiteral("select min(kod) from nyomtatas_naplo")).toInt());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf, a.report.ExportToPDFBytes());

    // A missing report and a key that is no number ("hét") are reported by the result -1 and a
    // text in error, not by an exception, and neither leaves a log row.
    EXPECT_EQ(TaskakepPDFMentes(QStringLiteral("7"), QStringLiteral("T"), 5, error, nullptr), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TaskakepPDFMentes(QStringLiteral("hét"), QStringLiteral("T"), 5, error, &a.report), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Rows(), 3);
}

TEST_F(PrintArchive, MetafilePagesOfAReport)
{
    TRowsReport r(QStringLiteral("Sor"));
    TTervixWMFPrintingTool tool;
    // Name and key are both missing at this point, so the message also fixes the order of the
    // checks: the name first, then the key. The report itself is set only after both.
    EXPECT_EQ(RaisedMessage([&] { tool.PrintAsWMFToDB(); }), QStringLiteral("Nincs megadva a nyomtatás neve!"));
    tool.ReportNevek = {QStringLiteral("RTASKA2")};
    EXPECT_EQ(RaisedMessage([&] { tool.PrintAsWMFToDB(); }), QStringLiteral("Nincs megadva a kapcsolódó kód!"));
    tool.Kapcsolodo_Kod = 7;
    tool.User_Kod = 5;
    tool.Report = &r.report;
    tool.PrintAsWMFToDB();
    tool.User_Kod = 6;
    tool.PrintAsWMFToDB();
    // The same pages again: the row archived before gets the new print.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select report_nev, report_cim, kapcsolodo_kod, userkod, modositva >= feltoltve,"
                                            " crc_string like 'SHA256-%' from nyomtatas_naplo")),
              QStringList{"RTASKA2|Táskakép|7|6|t|t"});
    // The query result is text, so the binary column is fetched as hex and turned back into bytes
    // before the page stream is read.
    const QByteArray stream = QByteArray::fromHex(
        Db().QueryValue(QStringLiteral("select encode(data, 'hex') from nyomtatas_naplo")).toLatin1());
    const QList<QByteArray> pages = qrpagestream::Read(stream);
    // Stops the test if the number is wrong, because pages.at(2) below would be out of range with
    // fewer pages.
    ASSERT_EQ(pages.size(), 3);
    TQRPageImage last;
    ASSERT_TRUE(last.LoadFromBytes(pages.at(2)));
    EXPECT_TRUE(last.ContainsText(QStringLiteral("Sor 80"), Qt::CaseSensitive));

    // Append mode keeps every print; a report without pages stores nothing.
    TTervixWMFPrintingTool appending;
    appending.AppendMode = true;
    appending.ReportNevek = {QStringLiteral("RTASKA2")};
    appending.Kapcsolodo_Kod = 7;
    appending.Report = &r.report;
    // The pages are the same as those archived above, where the tool without AppendMode changed
    // the existing row. Here a second row is added.
    appending.PrintAsWMFToDB();
    TRowsReport empty(QStringLiteral("Sor"));
    // Setting print to false cancels the run, so the report has no pages. The total stays at 2:
    // one row from the first tool and one from the appending print.
    empty.report.BeforePrint = [](TQuickRep*, bool& print) { print = false; };
    appending.Report = &empty.report;
    appending.PrintAsWMFToDB();
    EXPECT_EQ(Rows(), 2);
}

// --- The viewer ---------------------------------------------------------------------------

TEST_F(PrintArchive, ViewerListsTheJobBagsPrintsAndShowsThem)
{
    // The fixture does not empty these three tables, so the test does it. Job bag 8 is there to
    // have a print of its own that the viewer for job bag 7 must leave out.
    Db().Exec(QStringLiteral(
        "delete from taska; delete from felhasznalo; delete from partner;"
        "insert into felhasznalo (kod, nev) values (5, 'Kiss Anna');"
        "insert into partner (code, company) values (1, 'Nyomda Kft.');"
        "insert into taska (szam, taskaszam, partner) values (7, '2024/0007', 1), (8, '2024/0008', 1)"));
    TRowsReport r(QStringLiteral("Sor"));
    TTervixWMFPrintingTool tool;
    tool.ReportNevek = {QStringLiteral("RTASKA2")};
    tool.Kapcsolodo_Kod = 7;
    tool.User_Kod = 5;
    tool.Report = &r.report;
    tool.PrintAsWMFToDB();
    QString error;
    ASSERT_EQ(TaskakepPDFMentes(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, error, &r.report), 0);
    ASSERT_EQ(TaskakepPDFMentes(QStringLiteral("8"), QStringLiteral("Táskakép"), 5, error, &r.report), 0);
    // Both prints were made moments apart. Moving the metafile row back by a day makes the order
    // of the list certain and gives the date bounds something to separate.
    Db().Exec(QStringLiteral("update nyomtatas_naplo set modositva = modositva - interval '1 day' where report_nev = 'RTASKA2'"));

    std::unique_ptr<Tfrm_NyomtatasiNaploMegtekinto, TFormDeleter> w(CreateForm<Tfrm_NyomtatasiNaploMegtekinto>(nullptr));
    w->FReportNev = QStringLiteral("RTASKA2");
    w->FAdatTipus = QStringLiteral("taska");
    w->FKonkretAdatKod = 7;
    // The three fields have to be set before this call. Prepare looks up the job bag's number for
    // key 7, puts it into Edit1 and fills the list.
    w->Prepare();
    EXPECT_EQ(w->Edit1->text(), "2024/0007");
    // Newest first; only the job bag's rows; the grid shows user and time.
    ASSERT_EQ(w->q->RecordCount(), 2);
    EXPECT_EQ(w->q->FieldByName(QStringLiteral("report_nev"))->AsString(), "RTASKA2PDFV1");
    EXPECT_EQ(w->q->FieldByName(QStringLiteral("usernev"))->AsString(), "Kiss Anna");
    EXPECT_EQ(w->q->FieldByName(QStringLiteral("adatmezo"))->AsString(), "2024/0007");
    EXPECT_EQ(w->cxGrid1->model()->columnCount(), 2);

    // The date bounds: from today only the PDF row, up to yesterday only the
    // metafile row.
    const QDate today = QDate::fromString(Db().QueryValue(QStringLiteral("select current_date")), Qt::ISODate);
    w->CheckBox1->setChecked(true);
    w->DateTimePicker1->setDate(today);
    w->Lekerdezes();
    ASSERT_EQ(w->q->RecordCount(), 1);
    EXPECT_EQ(w->q->FieldByName(QStringLiteral("report_nev"))->AsString(), "RTASKA2PDFV1");
    w->CheckBox1->setChecked(false);
    w->CheckBox2->setChecked(true);
    // The metafile row carries a time during yesterday, not its midnight, so finding it with
    // yesterday as the upper bound needs that day to be included to its end.
    w->DateTimePicker2->setDate(today.addDays(-1));
    w->Lekerdezes();
    ASSERT_EQ(w->q->RecordCount(), 1);
    EXPECT_EQ(w->q->FieldByName(QStringLiteral("report_nev"))->AsString(), "RTASKA2");
    w->CheckBox2->setChecked(false);
    w->Lekerdezes();
    ASSERT_EQ(w->q->RecordCount(), 2);

    // The PDF row opens in the PDF page from a temporary file.
    w->Megnez();
    // Copied now, because FLastPDFFN is emptied when another row is shown, and the name is needed
    // later to check that the file is gone.
    const QString pdf = w->FLastPDFFN;
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(w->FPDFFrame->PageCount(), 3);
    EXPECT_EQ(w->g_alap->currentWidget(), w->g_pdf_nezet);

    // The metafile row opens in the preview; the PDF file is gone.
    w->q->Next();
    {
        // The preview is modal, so Megnez does not return until it is closed. The script is
        // therefore set up first; its handler inspects the form while it is open and supplies the
        // result it closes with.
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm* f) {
            auto* p = qobject_cast<Tfrm_NyomtatasiKep*>(f);
            EXPECT_EQ(p->FQRPrinter->PageCount(), 3);
            // GetPage counts from 1, so 3 is the last of the three pages, the one with the 80th
            // row.
            EXPECT_TRUE(p->FQRPrinter->GetPage(3).ContainsText(QStringLiteral("Sor 80"), Qt::CaseSensitive));
            return mrOk;
        });
        w->Megnez();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(w->FLastPDFFN.isEmpty());

    // Showing a PDF again and closing the window removes its file.
    w->q->First();
    w->Megnez();
    const QString second = w->FLastPDFFN;
    ASSERT_TRUE(QFile::exists(second));
    // Close removes the temporary file, but the form object lives on in w and is used again below.
    w->Close();
    EXPECT_FALSE(QFile::exists(second));

    // A job-bag number that does not exist.
    w->Edit1->setText(QStringLiteral("2024/9999"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Hibás táskaszám!"), QStringLiteral("OK"));
        // The number is checked when the button is pressed: an unknown one brings a message box,
        // not an exception, so the test answers it through the script.
        w->TervixPNGButton2->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The type "taska" was accepted in small letters above and "TASKA" is accepted in the test
    // without the picture table, so case does not matter; a type that is not handled makes Prepare
    // raise.
    w->FAdatTipus = QStringLiteral("PARTNER");
    EXPECT_EQ(RaisedMessage([&] { w->Prepare(); }), QStringLiteral("Hibás adattípus!"));
}

TEST_F(PrintArchive, StoredPagesWithoutAnyShowNothingToPrint)
{
    TDialogScript script;
    script.Expect(QStringLiteral("Nincs mit nyomtatni!"), QStringLiteral("OK"));
    // The list has one element, but that page image was never loaded. Such a list counts as
    // nothing to print: the user sees the message and no preview opens.
    qrpShowWMFPictures::ShowWMFPictures(QStringLiteral("Üres"), std::vector<TQRPageImage>(1));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// In a child: a database without the picture table.
TEST_F(PrintArchive, DISABLED_ViewerWithoutThePictureTable)
{
    // The other tests need this table, so this one stays disabled in an ordinary run. Preparing
    // the viewer and listing the row must work without the table.
    Db().Exec(QStringLiteral("drop table nyomt_naplo_kepek;"
                             "insert into nyomtatas_naplo (report_nev, kapcsolodo_kod, modositva) values ('MASIK', 7, now())"));
    std::unique_ptr<Tfrm_NyomtatasiNaploMegtekinto, TFormDeleter> w(CreateForm<Tfrm_NyomtatasiNaploMegtekinto>(nullptr));
    w->FReportNev = QStringLiteral("MASIK");
    w->FAdatTipus = QStringLiteral("TASKA");
    w->Prepare();
    EXPECT_EQ(w->FWPT->ReportNevek, QStringList{"MASIK"});
    ASSERT_EQ(w->q->RecordCount(), 1);
    // Megnez chooses the way to show a row by its report name. MASIK belongs to neither kind, so
    // the row can be listed but not opened, and the message names it.
    EXPECT_EQ(RaisedMessage([&] { w->Megnez(); }), QStringLiteral("Ismeretlen nyomtatás napló rekordtípus (MASIK)!"));
}

TEST_F(PrintArchive, ViewerNamesARowOfAnUnknownKindWithoutThePictureTable)
{
    // The assertions are in the child; here only its success counts, and its output is shown if it
    // fails.
    const tvxtest::TChildResult r =
        tvxtest::TChildTest(QStringLiteral("PrintArchive.DISABLED_ViewerWithoutThePictureTable")).Run();
    EXPECT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
}

}  // namespace test_wmfprintingtodb

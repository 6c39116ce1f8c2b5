// The print archive on the test server: PDF pictures shared by identical
// printouts, the clean-up, reading back, and the metafile rows.
#include "ui/wmfprintingtodb.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/pgconnection.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

namespace {

using tvxtest::RaisedMessage;
using namespace WMFPrintingToDB;

// A small PDF-like byte string; Body makes printouts differ.
QByteArray Pdf(const QByteArray& body)
{
    return QByteArray("%PDF-1.4\n1 0 obj << /Length 44 >> stream\nBT /F1 12 Tf 72 712 Td (") + body
           + QByteArray(") Tj ET\nendstream endobj\n%%EOF\n");
}

class PrintArchive : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        SetGlobalPgConnection(Conn());
    }
    static void TearDownTestSuite()
    {
        SetGlobalPgConnection(nullptr);
        DbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        Db().Truncate({QStringLiteral("nyomtatas_naplo"), QStringLiteral("nyomt_naplo_kepek")});
        TervixCommonTools::AktUserKod = 42;
    }
    void TearDown() override
    {
        ServerTimeProc = nullptr;
        TervixCommonTools::AktUserKod = 0;
        if (Conn()->InTransaction())
            Conn()->Rollback();
    }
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        PDFStreamCRC(c.data, text);
        EXPECT_EQ(text, c.shortCrc);
        EXPECT_EQ(ContentChecksum(c.data), c.sha);
        // A stored text of either kind is recognised for the same content.
        EXPECT_TRUE(SameChecksum(c.shortCrc.toLower(), c.data));
        EXPECT_TRUE(SameChecksum(c.sha, c.data));
        EXPECT_FALSE(SameChecksum(c.sha, c.data + "x"));
    }
}

TEST_F(PrintArchive, SamePdfWithinHalfAnHourSharesOnePictureAnHourLaterANewOne)
{
    const QByteArray pdf = Pdf("Táska 2024/0001");
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, pdf);
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 6, pdf);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Pictures(), 1);
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select n.report_nev, n.kapcsolodo_kod, n.report_cim, n.userkod, n.crc_string = k.crc_string,"
                  " k.crc_string = n.crc_string || '-7', k.x_ins_user, k.x_mod_user, k.x_mod_date = k.x_ins_date,"
                  " n.feltoltve = n.modositva, n.data is null"
                  " from nyomtatas_naplo n join nyomt_naplo_kepek k on k.kod = n.kep_kod order by n.kod")),
              (QStringList{"RTASKA2PDFV1|7|Táskakép|5|f|t|42|42|t|t|t", "RTASKA2PDFV1|7|Táskakép|6|f|t|42|42|t|t|t"}));
    EXPECT_EQ(TaskakepPDFBetoltes(Db().QueryValue(QStringLiteral("select max(kod) from nyomtatas_naplo")).toInt()), pdf);

    // An hour later the picture is not shared any more.
    const TDateTime later = IncSecond(TervixQuery::GetServerTime(), 3600);
    ServerTimeProc = [later] { return later; };
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("Táskakép"), 5, pdf);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(distinct kep_kod) from nyomtatas_naplo")), 2);
    // The same PDF of another job bag is a picture of its own.
    ServerTimeProc = nullptr;
    TaskakepPDFTarolas(QStringLiteral("8"), QStringLiteral("Táskakép"), 5, pdf);
    EXPECT_EQ(Pictures(), 3);
}

TEST_F(PrintArchive, PrintoutsTheShortChecksumTakesForOneAreTwo)
{
    // Two characters swapped: the same size, byte sum and xor.
    const QByteArray a = Pdf("Mennyiseg: 1200 db"), b = Pdf("Mennyiseg: 2100 db");
    QString crcA, crcB;
    PDFStreamCRC(a, crcA);
    PDFStreamCRC(b, crcB);
    ASSERT_EQ(crcA, crcB);
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, a);
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, b);
    EXPECT_EQ(Pictures(), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(distinct crc_string) from nyomtatas_naplo")), 2);
    const QStringList keys = Db().QueryRows(QStringLiteral("select kod from nyomtatas_naplo order by kod"));
    EXPECT_EQ(TaskakepPDFBetoltes(keys.at(0).toInt()), a);
    EXPECT_EQ(TaskakepPDFBetoltes(keys.at(1).toInt()), b);
}

TEST_F(PrintArchive, AFailedArchiveRowLeavesNoPicture)
{
    Db().Exec(QStringLiteral(
        "create function tst_refuse() returns trigger language plpgsql as $$ begin raise exception 'elutasítva'; end $$;"
        "create trigger tst_refuse before insert on nyomtatas_naplo for each row execute function tst_refuse();"));
    const auto message = RaisedMessage([] { TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, Pdf("x")); });
    Db().Exec(QStringLiteral("drop trigger tst_refuse on nyomtatas_naplo; drop function tst_refuse();"));
    ASSERT_TRUE(message);
    EXPECT_NE(message->indexOf(QStringLiteral("elutasítva")), -1) << message->toStdString();
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(PrintArchive, AFailedCleanUpKeepsTheStoredPicture)
{
    // An old orphan whose delete the server refuses.
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (adat, crc_string, x_mod_date) values ('x', 'régi', now() - interval '13 months');"
        "create function tst_refuse() returns trigger language plpgsql as $$ begin raise exception 'nem'; end $$;"
        "create trigger tst_refuse before delete on nyomt_naplo_kepek for each row execute function tst_refuse();"));
    TaskakepPDFTarolas(QStringLiteral("7"), QStringLiteral("T"), 5, Pdf("x"));
    Db().Exec(QStringLiteral("drop trigger tst_refuse on nyomt_naplo_kepek; drop function tst_refuse();"));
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
    TaskakepTakaritas(QStringLiteral("9 or 1=1"));
    EXPECT_EQ(Rows(), 2);
}

TEST_F(PrintArchive, CleanUpRemovesAtMostTenOrphanedPictures)
{
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (adat, crc_string, x_mod_date)"
        " select 'x', 'árva ' || i, now() - interval '13 months' from generate_series(1, 12) i;"
        "insert into nyomt_naplo_kepek (kod, adat, crc_string, x_mod_date)"
        " values (100, 'x', 'hivatkozott', now() - interval '13 months'), (101, 'x', 'friss', now());"
        "insert into nyomtatas_naplo (kapcsolodo_kod, feltoltve, kep_kod) values (5, now(), 100)"));
    TaskakepTakaritas(QStringLiteral("9"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from nyomt_naplo_kepek where crc_string like 'árva%'")), 2);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select crc_string from nyomt_naplo_kepek where kod >= 100 order by kod")),
              (QStringList{"hivatkozott", "friss"}));
    TaskakepTakaritas(QStringLiteral("9"));
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(PrintArchive, ReadingBackAPdf)
{
    Db().Exec(QStringLiteral(
        "insert into nyomt_naplo_kepek (kod, adat) values (1, '%PDF-1.4 x'), (2, null);"
        "insert into nyomtatas_naplo (kod, report_nev, kep_kod) values"
        " (1, 'RTASKA2PDFV1', 1), (2, 'RTASKA2', 1), (3, 'RTASKA2PDFV1', 2), (4, 'RTASKA2PDFV1', null)"));
    struct Case {
        int kod;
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
    TaskakepPDFFajlba(1, name);
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("TK")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 x"));
    EXPECT_TRUE(IsTaskakepPDFNev(QStringLiteral("RTASKA2PDFV1")));
    EXPECT_FALSE(IsTaskakepPDFNev(QStringLiteral("rtaska2pdfv1")));
}

// The child writes a temporary PDF for the viewer, prints its name and ends.
TEST_F(PrintArchive, DISABLED_WritesATemporaryPdf)
{
    Db().Exec(QStringLiteral("insert into nyomt_naplo_kepek (kod, adat) values (1, '%PDF-1.4 x');"
                             "insert into nyomtatas_naplo (kod, report_nev, kep_kod) values (1, 'RTASKA2PDFV1', 1)"));
    QString name;
    TaskakepPDFFajlba(1, name);
    ASSERT_TRUE(QFile::exists(name));
    std::printf("PDF=%s\n", qPrintable(name));
}

TEST_F(PrintArchive, TemporaryPdfsGoAtTheProgramsEnd)
{
    const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("PrintArchive.DISABLED_WritesATemporaryPdf")).Run();
    ASSERT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
    const int at = r.Output.indexOf("PDF=");
    ASSERT_GE(at, 0) << r.Output.constData();
    const QString name = QString::fromLocal8Bit(r.Output.mid(at + 4, r.Output.indexOf('\n', at) - at - 4));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
}

}  // namespace

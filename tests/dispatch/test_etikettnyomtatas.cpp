// Label sheets and the label printing dialog on the test server: bundles and
// sheets, serial numbers and label numbers on the sheet and on the script
// road (one job per label to an IPP printer on loopback), the remainder
// label, numbers continuing across a reopen, a failed print marked in the
// log, two dialogs never sharing a number, a failure at every statement of
// a reservation, and the EAN-13 of a label number read back from the page.

#include "dispatch/labels/etikettnyomtatas.h"
#include "dispatch/labels/etikettreport.h"
#include "dispatch/labels/gyujtonaplo.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/ippprinter.h"
#include "tests/support/printlayout.h"
#include "tests/support/zxingkodok.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_etikettnyomtatas {

namespace {

// Both texts round up, and a zero divisor gives an error mark instead of a number. 1050 copies in
// bundles of 100 make 10.5, so 11 bundles; 11 bundles at 4 a sheet make 2.75, so 3 sheets.
TEST(CimkeLapszam, BundlesAndSheetsOrAnErrorMark)
{
    // A zero Koteg spoils both texts, because the sheet count is built on the bundle count. A zero
    // Lapon spoils the sheet text alone: the fourth case still expects 10 bundles.
    struct {
        int Pld, Koteg, Lapon;
        const char *Csomag, *Lap;
    } esetek[] = {{1050, 100, 4, "11", "3"}, {1000, 100, 4, "10", "3"}, {1000, 0, 4, "-HIBA-", "-HIBA-"},
                  {1000, 100, 0, "10", "-HIBA-"}, {1, 1, 1, "1", "1"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Pld << "/" << e.Koteg << "/" << e.Lapon);
        EXPECT_EQ(TEtikettNyomtatasForm::CsomagszamSzoveg(e.Pld, e.Koteg), L(e.Csomag));
        EXPECT_EQ(TEtikettNyomtatasForm::LapszamSzoveg(e.Pld, e.Koteg, e.Lapon), L(e.Lap));
    }
}

// One IPP printer serves the whole suite through the static P, while FLap and the scopes are built
// anew for each test. Job ids therefore run on from test to test, but the label data starts empty.
class EtikettSuite : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        P = new tvxtest::TIppPrinter(QStringLiteral("Tvx-Etikett"), QStringLiteral("application/vnd.cups-raw"));
        cupsprint::AddDirectPrinter(P->Name(), P->Uri());
    }
    static void TearDownTestSuite()
    {
        // The name is read from P, so the printer has to be unregistered before P is deleted.
        cupsprint::RemoveDirectPrinter(P->Name());
        delete P;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(P->Ready()) << P->Output().toStdString();
        // Clears the label log and leaves exactly one job bag, 500. Dialog() points FTaska at it,
        // and the waiting test locks this row.
        Db().Exec(L("delete from gyujtok; delete from taska;"
                    "insert into taska (szam, taskaszam, cim) values (500, '2026/500', 'Naptár')"));
    }
    // Returns the query's value as text, so counts and aggregated log rows are compared as
    // strings.
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }

    // The first sheet of a template of 8 labels in bundles of 10 from serial
    // 1040 (labels 5 to 8 on it), rendered at 300 dpi: its PDF text laid
    // out and the page image's path.
    QString ElsoLap(int Kod, const QTemporaryDir& Dir, QString* Szoveg = nullptr)
    {
        std::unique_ptr<TTervixQuery> fej(
            CreateTervixQuery(nullptr, L("select * from etikettfo where kod = :kod")));
        std::unique_ptr<TTervixQuery> sorok(
            CreateTervixQuery(nullptr, L("select * from etikettal where kod = :kod order by sor")));
        fej->ParamByName(L("kod"))->SetAsInteger(Kod);
        sorok->ParamByName(L("kod"))->SetAsInteger(Kod);
        fej->Open();
        sorok->Open();
        TEtikettReportForm& e = FLap;
        e.SetCimkeParameterek(fej.get());
        e.SorokBetoltese(sorok.get());
        e.CreateEtikett();
        e.BCElotag = QStringLiteral("ABC");
        e.BCHossz = 4;
        e.kotegszam = 10;
        e.DB = 4;
        e.Osszes = 8;
        // Labels 1 to 4 use up serials 1000 to 1039 in bundles of 10, so label 5 begins at 1040.
        // With DB at 4 and Osszes at 8 the page ends at label 8.
        e.Sorszam = 4 * 10 + 1000;
        const QString pdf = Dir.filePath(QStringLiteral("lap.pdf"));
        // The layout check also leaves the PDF that pdftotext and pdftoppm read below, so it has
        // to come first. Joining the faults puts them all into the failure message.
        EXPECT_EQ(tvxtest::ReportLayoutFaults(e.Report, pdf).join(u'\n').toStdString(), "");
        EXPECT_EQ(e.Report->PageCount(), 1);
        QProcess p;
        // The text is extracted only if the caller passed a string. simplified() folds the column
        // gaps and line breaks of -layout into single spaces, which lets a caller look for
        // "ABC1040 ABC1049" as one piece.
        if (Szoveg) {
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            EXPECT_TRUE(p.waitForFinished(30000));
            *Szoveg = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        }
        // With -singlefile pdftoppm adds no page number to the name, so the prefix "lap" becomes
        // the lap.png returned below.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, Dir.filePath(QStringLiteral("lap"))});
        EXPECT_TRUE(p.waitForFinished(60000));
        return Dir.filePath(QStringLiteral("lap.png"));
    }

    // A dialog over a script template: 105 copies in bundles of 10, two
    // labels a "sheet", serials from 1000 as ABC and four digits.
    std::unique_ptr<TEtikettNyomtatasForm> Dialog(const QString& Nyomtato)
    {
        auto f = std::make_unique<TEtikettNyomtatasForm>();
        // The dialog works on the fixture's own report, so it must not outlive the test, and two
        // dialogs of one test share the same label data.
        f->Etikett = &FLap;
        FLap.BCElotag = QStringLiteral("ABC");
        FLap.BCHossz = 4;
        // 105 copies in bundles of 10 are ten full bundles and a remainder of 5, hence 11 labels
        // here but 10 in Osszes below.
        FLap.OsszesCimke = 11;
        // Tests call Dialog() several times on the same FLap. Without the check for an empty set,
        // the second call would append both rows again.
        if (FLap.Cimkeadatok->RecordCount() == 0)
            for (const auto& [tipus, ertek] : {std::pair{16, "2026/500"}, std::pair{1, "Árvíztűrő Kft"}}) {
                FLap.Cimkeadatok->Append();
                FLap.Cimkeadatok->FieldByName(QStringLiteral("tipus"))->SetAsInteger(tipus);
                FLap.Cimkeadatok->FieldByName(QStringLiteral("ertek"))->SetAsString(L(ertek));
                FLap.Cimkeadatok->Post();
            }
        f->pld = 105;
        f->koteg = 10;
        f->lapon = 2;
        f->kezdosorszam = 1000;
        f->Osszes = 10;
        f->NyomtatoNev = Nyomtato;
        f->PRNBol = true;
        // The fields mezo16 and mezo1 match the two data rows appended above. The template mixes
        // LF and CRLF line ends, and these bytes go into the golden comparison of the printed
        // jobs.
        f->PRNText = QStringLiteral("^XA^FD<mezo16> <mezo1>^FS\n^FD<mezo11>|<mezo13>|<mezo7>-<mezo9>|<mezo6>^FS\r\n^XZ");
        f->FDiszpokod = 77;
        f->FTaska = 500;
        // Called by hand because the form is not put on screen. It comes after the settings, since
        // the tests read the computed edits as soon as Dialog() returns.
        f->FormShow();
        return f;
    }
    // The documents of the Db jobs after job Elotte, once each has run.
    static QByteArray Dokumentumok(int Elotte, int Db)
    {
        QByteArray d;
        // Relies on the printer numbering its jobs without gaps: after job 4, three documents are
        // jobs 5, 6 and 7.
        for (int id = Elotte + 1; id <= Elotte + Db; ++id) {
            P->Job(id);
            // The separator keeps job boundaries visible, so one job holding several labels would
            // not compare equal to one job per label.
            d += P->Document(id) + "----\r\n";
        }
        return d;
    }

    tvxtest::TInstallationScope FNyomda{100};
    // The user's name turns up again in gyuj_rogzitette, where the script road test expects it on
    // the rows it prints.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    TEtikettReportForm FLap;
    static tvxtest::TIppPrinter* P;
};
tvxtest::TIppPrinter* EtikettSuite::P = nullptr;

TEST_F(EtikettSuite, SerialTextsOfTheLabelBeingPrinted)
{
    TEtikettReportForm e;
    e.BCElotag = QStringLiteral("ABC");
    e.BCHossz = 4;
    e.kotegszam = 10;
    e.Sorszam = 4 * 10 + 1000;
    e.Fdb = 5;
    e.OsszesCimke = 11;
    EXPECT_EQ(e.CellaErtek(7, {}), QStringLiteral("ABC1040"));
    // The last serial of the bundle is 1040 + 10 - 1 = 1049.
    EXPECT_EQ(e.CellaErtek(9, {}), QStringLiteral("ABC1049"));
    EXPECT_EQ(e.CellaErtek(13, {}), QStringLiteral("5/11"));
    EXPECT_EQ(e.CellaErtek(6, QStringLiteral("10")), QStringLiteral("10"));
    // Once the remainder flag is set, type 6 ignores the text passed in and prints maradekdb.
    e.maradek = true;
    e.maradekdb = 50;
    EXPECT_EQ(e.CellaErtek(6, QStringLiteral("10")), QStringLiteral("50"));
    // A serial longer than the width prints whole; barcodes follow the label.
    EXPECT_EQ(e.SorszamSzoveg(123456), QStringLiteral("ABC123456"));
    // Label number 5 is padded to twelve digits; the thirteenth digit of an EAN-13 is its check
    // digit.
    EXPECT_EQ(e.VonalkodAdat(14, 0, {}), QStringLiteral("000000000005"));
    EXPECT_EQ(e.VonalkodAdat(-8, 3, {}), QStringLiteral("*ABC1040*"));
    EXPECT_EQ(e.VonalkodAdat(19, 1, QStringLiteral("123")), QStringLiteral("0000123"));
}

TEST_F(EtikettSuite, ScriptRoadSendsOneJobPerLabelAndNumbersContinueAcrossAReopen)
{
    // Labels 1 to 4 are logged as printed (state 1), so the first number on offer must be 5.
    Db().Exec(L("insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg, gyuj_allapot)"
                " select 500, 77, n, 10, 1 from generate_series(1, 4) n"));
    // Earlier tests may have left jobs on the shared printer, so the documents are counted from
    // the last job present now.
    const int elotte = P->Jobs().isEmpty() ? 0 : P->Jobs().last();
    {
        auto f = Dialog(P->Name());
        EXPECT_EQ(f->eDbtol->Text(), QStringLiteral("5"));
        EXPECT_EQ(f->eCsomag->Text(), QStringLiteral("11"));
        EXPECT_EQ(f->eLap->Text(), QStringLiteral("6"));
        // isVisible() would be false on a form that is not shown; isVisibleTo() asks whether the
        // button would appear together with the form.
        EXPECT_TRUE(f->Button4->isVisibleTo(f.get()));
        // Prints one "sheet" of two labels, 5 and 6, which moves the next number to 7.
        f->Button1Click(0);
        EXPECT_EQ(f->eDbtol->Text(), QStringLiteral("7"));
    }
    // Reopened, the dialog goes on from the log; the remainder label carries 5.
    auto f = Dialog(P->Name());
    EXPECT_EQ(f->eDbtol->Text(), QStringLiteral("7"));
    f->Button4Click(2);
    // Three jobs in all: labels 5 and 6 from the first dialog and the remainder label from the
    // second.
    tvxtest::ExpectGolden(QStringLiteral("tests/dispatch/golden/cimke_dialogus.prn"), Dokumentumok(elotte, 3));
    // The remainder takes the next free number, 7, and not the last label number, 11; its quantity
    // is 105 - 10 * 10 = 5.
    EXPECT_EQ(E(L("select string_agg(gyuj_sorszam || ':' || gyuj_mennyiseg || ':' || gyuj_allapot || ':' ||"
                  " gyuj_rogzitette, ' ' order by gyuj_sorszam) from gyujtok where gyuj_sorszam > 4")),
              L("5:10:1:Teszt Elek 6:10:1:Teszt Elek 7:5:1:Teszt Elek"));
    // Four rows inserted above, two from the sheet and one remainder; the dialog's own query
    // already shows them.
    EXPECT_EQ(f->qGyujtok->RecordCount(), 7);
}

TEST_F(EtikettSuite, AFailedPrintLeavesItsRangeMarkedFailedAndOfferedAgain)
{
    auto halott = std::make_unique<tvxtest::TIppPrinter>(QStringLiteral("Tvx-Leallt"), QStringLiteral("application/vnd.cups-raw"));
    ASSERT_TRUE(halott->Ready());
    cupsprint::AddDirectPrinter(halott->Name(), halott->Uri());
    const QString nev = halott->Name();
    // The printer goes away while its registration stays, so the dialog finds the name but nothing
    // answers. The name is copied first because halott is null from here on.
    halott.reset();
    auto f = Dialog(nev);
    TDialogScript d;
    // The expected message and its answer have to be in place before the click that raises the
    // box.
    d.Expect(L("A nyomtatás során hiba lépett fel."), L("OK"));
    EXPECT_THROW(f->Button1Click(0), Exception);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    cupsprint::RemoveDirectPrinter(nev);
    // State 2 marks a failed print. Both numbers of the range stay in the log, yet the next line
    // expects 1 to be offered again.
    EXPECT_EQ(E(L("select string_agg(gyuj_sorszam || ':' || gyuj_allapot, ' ' order by gyuj_sorszam) from gyujtok")),
              L("1:2 2:2"));
    EXPECT_EQ(f->eDbtol->Text(), QStringLiteral("1"));
    EXPECT_EQ(Dialog(P->Name())->eDbtol->Text(), QStringLiteral("1"));
    // Printed again, the failed numbers are the log's printed ones.
    const int elotte = P->Jobs().isEmpty() ? 0 : P->Jobs().last();
    Dialog(P->Name())->Button1Click(0);
    EXPECT_FALSE(P->Job(elotte + 2).isEmpty());
    // Still two rows, now in state 1: the second print took over the failed rows instead of adding
    // new ones.
    EXPECT_EQ(E(L("select string_agg(gyuj_sorszam || ':' || gyuj_allapot, ' ' order by gyuj_sorszam) from gyujtok")),
              L("1:1 2:1"));
}

TEST_F(EtikettSuite, ASecondDialogWaitsForTheFirstAndNeverGetsItsNumbers)
{
    // The first dialog's reservation holds the job bag's row until it commits.
    auto masik = Db().Connect();
    masik->StartTransaction();
    masik->QueryValue(QStringLiteral("select szam from taska where szam = 500 for update"));
    masik->ExecSQL(QStringLiteral("insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg)"
                                  " select 500, 77, n, 10 from generate_series(1, 4) n"));
    QString hiba;
    // An exception leaving a thread function would end the program, so the message is stored in
    // hiba and read only after join().
    std::thread t([&] {
        try {
            GyujtoNaplo::Foglalas(500, 77, 1, 2, 10);
        } catch (const Exception& e) {
            hiba = e.Message();
        }
    });
    bool var = false;
    for (int i = 0; i < 500 && !var; ++i) {
        var = masik->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock'"
                                               " and datname = current_database()"))
                  .toInt()
              > 0;
        if (!var)
            QThread::msleep(10);
    }
    // A non-fatal check on purpose of order: ASSERT_TRUE would return here with the thread still
    // joinable, and destroying it would end the program.
    EXPECT_TRUE(var) << "the second reservation did not wait for the first";
    // The commit releases the row lock and makes rows 1 to 4 visible, so the waiting reservation
    // finds its range 1 to 2 taken and names 5 as the next free number.
    masik->Commit();
    t.join();
    EXPECT_EQ(hiba, L("A(z) 1–2. címkék között van már kinyomtatott. A következő szabad sorszám: 5."));
    // The refused reservation added no row of its own.
    EXPECT_EQ(E(L("select count(*) from gyujtok")), L("4"));
    // The unique key stands behind the lock.
    EXPECT_THROW(Db().Exec(L("insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg)"
                             " values (500, 77, 3, 10)")),
                 std::exception);
}

TEST_F(EtikettSuite, AFailureAtEveryStatementOfAReservationLeavesTheLogUnchanged)
{
    // Number 1 exists as a failed print, so reserving 1 to 3 has to take over one row and insert
    // two.
    Db().Exec(L("insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg, gyuj_allapot)"
                " values (500, 77, 1, 10, 2)"));
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        GyujtoNaplo::Foglalas(500, 77, 1, 3, 10);
        return true;
    });
    // Guards against a run in which too few statements were made to fail, which would prove
    // little.
    EXPECT_GE(n, 3);
    // After the failures the reservation goes through once: state 0 means reserved but not yet
    // printed, and row 1 has changed from 2 to 0.
    EXPECT_EQ(E(L("select string_agg(gyuj_sorszam || ':' || gyuj_allapot, ' ' order by gyuj_sorszam) from gyujtok")),
              L("1:0 2:0 3:0"));
}

TEST_F(EtikettSuite, TheSheetPrintsSerialsAndTheEan13OfTheLabelNumber)
{
    Db().Exec(L("insert into etikettfo (kod, nev, etfo_tipus, papirnev, papirx, papiry, palyaszam, cimkeperlap,"
                " margobal, margofent) values (900, 'Gyűjtő', 0, 'Custom Size', 100, 200, 1, 4, 5, 5);"
                "insert into etikettal (kod, sor, magassag, cellaszam, keret, adattipus1, cimke1, szelperc1, adattipus2,"
                " cimke2, fontsize1, fontsize2) values (900, 1, 12, 2, true, 7, 'Sorszámtól', 50, 9, 'Sorszámig', 12, 12);"
                "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1) values (900, 2, 4, 1, 18);"
                "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, bctipus1) values (900, 3, 25, 1, 14, 0)"));
    QTemporaryDir dir;
    QString text;
    const QString kep = ElsoLap(900, dir, &text);
    for (const char* s : {"ABC1040 ABC1049", "ABC1050 ABC1059", "ABC1070 ABC1079"})
        EXPECT_TRUE(text.contains(L(s))) << s << " in " << text.toStdString();
    // 1080 would begin a ninth label, which must not be on the page.
    EXPECT_FALSE(text.contains(QStringLiteral("ABC1080")));
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), kep});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString kodok = QString::fromUtf8(p.readAllStandardOutput());
    // The last digit is the EAN check digit. For label 5 the digit 5 has weight 3, giving 15, and
    // 5 more reach 20, so the code ends in 55; for label 6 it is 18 and 2, so 62.
    for (const char* s : {"EAN-13:0000000000055", "EAN-13:0000000000062", "EAN-13:0000000000079", "EAN-13:0000000000086"})
        EXPECT_TRUE(kodok.contains(L(s))) << s << " in " << kodok.toStdString();
}

// The label number drawn as DataMatrix: zbar reads no DataMatrix, ZXing does.
TEST_F(EtikettSuite, TheLabelNumberAsADataMatrixSymbol)
{
    // The data type is 14 again, but bctipus1 is 4 here where the EAN-13 template has 0.
    Db().Exec(L("insert into etikettfo (kod, nev, etfo_tipus, papirnev, papirx, papiry, palyaszam, cimkeperlap,"
                " margobal, margofent) values (901, 'Mátrix', 0, 'Custom Size', 100, 148, 1, 4, 5, 0);"
                "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, cimke1, fontsize1)"
                " values (901, 1, 12, 1, 7, 'Sorszámtól', 12);"
                "insert into etikettal (kod, sor, magassag, cellaszam, adattipus1, bctipus1) values (901, 2, 25, 1, 14, 4)"));
    QTemporaryDir dir;
    const QString kep = ElsoLap(901, dir);
    // Four labels of 37 mm fill the page: one a quarter.
    EXPECT_EQ(tvxtest::ZXingKodok(kep, QStringLiteral("DataMatrix"), 1, 4),
              QStringList({L("DataMatrix:5"), L("DataMatrix:6"), L("DataMatrix:7"), L("DataMatrix:8")}));
}

}  // namespace

}  // namespace test_etikettnyomtatas

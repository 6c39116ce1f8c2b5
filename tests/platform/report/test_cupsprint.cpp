// Printing through CUPS against real IPP printers on loopback: the printer
// list with the default, a printer's trays, and a report's job carrying the
// printer, tray, sides and copies of its settings.

#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/envscope.h"
#include "tests/support/ippprinter.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace test_cupsprint {

namespace {

// Two IPP printers run for the whole suite and are registered as direct printers; the tests send
// reports and a finished PDF through the print path and read back what each printer recorded. The
// printers are shared and keep their jobs from test to test, so a test notes the job count before
// printing and looks only at jobs after it. The environment is set anew for each test, making
// tvx-B the default printer. The one-row report used here needs no data set, as its own handlers
// supply the row.
struct TOneLineReport {
    TOneLineReport()
    {
        Report.ReportTitle = QStringLiteral("Próbalap");
        // Resetting Row here lets one report object print several times; otherwise the next run
        // would start at 2 and get no row. Both handlers capture this, so the struct must stay
        // where it was built.
        Report.BeforePrint = [this](TQuickRep*, bool&) { Row = 0; };
        // The first call raises Row to 1 and grants a row, the second raises it to 2 and ends the
        // data.
        Report.OnNeedData = [this](QObject*, bool& more) { more = ++Row <= 1; };
        TQRBand* d = Report.CreateBand(rbDetail);
        d->Height = 20;
        auto* l = d->Add<TQRLabel>();
        l->SetBounds(0, 0, 300, 16);
        l->Caption = QStringLiteral("Egy sor");
    }
    TQuickRep Report;
    int Row = 0;
};

class CupsPrinting : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        A = new tvxtest::TIppPrinter(QStringLiteral("Tvx-A"));
        B = new tvxtest::TIppPrinter(QStringLiteral("tvx-B"));
        cupsprint::AddDirectPrinter(A->Name(), A->Uri());
        cupsprint::AddDirectPrinter(B->Name(), B->Uri());
    }
    static void TearDownTestSuite()
    {
        // The registration is removed by the name the printer object holds, so this has to come
        // before the deletes.
        cupsprint::RemoveDirectPrinter(A->Name());
        cupsprint::RemoveDirectPrinter(B->Name());
        delete A;
        delete B;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test prints to a
        // printer that did not start.
        ASSERT_TRUE(A->Ready()) << A->Output().toStdString();
        ASSERT_TRUE(B->Ready()) << B->Output().toStdString();
    }
    // The attributes of the newest job of a printer (after `before` jobs).
    static QMap<QString, QString> NewJob(const tvxtest::TIppPrinter& p, int before)
    {
        // Jobs count from 1: with 2 jobs before, the new one is number 3. Callers take an empty
        // map as no job.
        return p.Job(before + 1);
    }
    static tvxtest::TIppPrinter *A, *B;
    // CUPS looks at LPDEST before PRINTER, so a value from the user's shell would override the
    // default set below.
    tvxtest::TEnvScope FNoLpdest{"LPDEST", QByteArray()};
    // The case differs from the registered tvx-B on purpose of the lookup: the default must come
    // back in its registered spelling.
    tvxtest::TEnvScope FDefault{"PRINTER", "tvx-b"};
};

tvxtest::TIppPrinter* CupsPrinting::A = nullptr;
tvxtest::TIppPrinter* CupsPrinting::B = nullptr;

TEST_F(CupsPrinting, ListsThePrintersTheDefaultAndTheTraysOfAPrinter)
{
    const QStringList names = cupsprint::PrinterNames();
    const qsizetype a = names.indexOf(QStringLiteral("Tvx-A")), b = names.indexOf(QStringLiteral("tvx-B"));
    ASSERT_GE(a, 0) << ::testing::PrintToString(names);
    EXPECT_EQ(b, a + 1) << "sorted regardless of case";
    EXPECT_EQ(cupsprint::DefaultPrinterName(), QStringLiteral("tvx-B"));
    EXPECT_EQ(qrprinters::DefaultPrinterIndex(), int(b));

    QStringList keywords;
    // Asked in lower case for a printer registered as Tvx-A, so the name lookup has to ignore
    // case.
    for (const cupsprint::TCupsTray& t : cupsprint::PrinterTrays(QStringLiteral("tvx-a")))
        keywords << t.Keyword;
    EXPECT_EQ(keywords, (QStringList{"auto", "main", "manual", "by-pass-tray"}));
    const auto bins = qrprinters::PrinterBins(QStringLiteral("Tvx-A"));
    ASSERT_EQ(bins.size(), 4);
    // Each bin pairs a code with its tray: the fourth entry has code 4, which the next check turns
    // back into by-pass-tray.
    EXPECT_EQ(bins.at(3).first, 4);
    EXPECT_EQ(qrprinters::PrinterBinKeyword(QStringLiteral("Tvx-A"), 4), QStringLiteral("by-pass-tray"));
    EXPECT_TRUE(cupsprint::PrinterTrays(QStringLiteral("nincs ilyen")).isEmpty());
}

TEST_F(CupsPrinting, AReportsJobCarriesThePrinterTrayDuplexAndCopiesOfItsSettings)
{
    struct TCase {
        const char* Name;
        bool UseCustomBin;
        int BinCode;
        const char* BinSource;
        int ExtendedDuplex;
        bool Duplex;
        int Copies;
        const char* MediaCol;   // nullptr: no tray sent
        const char* Sides;      // nullptr: the printer's default
    };
    // Codes 4 and 2 become by-pass-tray and main. ExtendedDuplex 1, 2 and 3 give one-sided, long
    // edge and short edge; at 0 the Duplex flag decides, true giving long edge and false sending
    // no sides at all.
    const TCase cases[] = {
        {"bin 4 by its number, short edge, two copies", true, 4, "", 3, true, 2, "{media-source=by-pass-tray}",
         "two-sided-short-edge"},
        {"the keyword wins over the number, long edge", true, 1, "manual", 2, true, 1, "{media-source=manual}",
         "two-sided-long-edge"},
        {"simplex", true, 2, "", 1, false, 1, "{media-source=main}", "one-sided"},
        {"bin 0 is the default tray", true, 0, "", 0, true, 1, nullptr, "two-sided-long-edge"},
        {"a bin code without the switch is not sent", false, 3, "manual", 0, false, 1, nullptr, nullptr},
    };
    const int printerA = int(qrprinters::PrinterNames().indexOf(QStringLiteral("Tvx-A")));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOneLineReport r;
        TQRPrinterSettings& s = r.Report.PrinterSettings;
        s.PrinterIndex = printerA;
        s.UseCustomBinCode = c.UseCustomBin;
        s.CustomBinCode = c.BinCode;
        s.CustomBinSource = QString::fromUtf8(c.BinSource);
        s.ExtendedDuplex = c.ExtendedDuplex;
        s.Duplex = c.Duplex;
        s.Copies = c.Copies;
        const int before = int(A->Jobs().size());
        r.Report.Print();
        const auto job = NewJob(*A, before);
        // Stops here without a job, since every attribute read from an empty map would be empty
        // too.
        ASSERT_FALSE(job.isEmpty()) << A->Output().toStdString();
        EXPECT_EQ(job.value(QStringLiteral("JOB_NAME")), QStringLiteral("Próbalap"));
        EXPECT_EQ(job.value(QStringLiteral("MEDIA_COL")), c.MediaCol ? QString::fromUtf8(c.MediaCol) : QString());
        EXPECT_EQ(job.value(QStringLiteral("SIDES")), c.Sides ? QString::fromUtf8(c.Sides) : QString());
        // A job without a COPIES attribute counts as one copy.
        EXPECT_EQ(job.value(QStringLiteral("COPIES"), QStringLiteral("1")), QString::number(c.Copies));
        EXPECT_TRUE(A->Document(before + 1).startsWith("%PDF")) << "one set of pages, the copies are the printer's";
    }
}

TEST_F(CupsPrinting, AReportWithoutAPrinterGoesToTheDefaultAndAnUnreachableOneFails)
{
    TOneLineReport r;
    // An index of -1 names no printer, so the job follows PRINTER to tvx-B.
    r.Report.PrinterSettings.PrinterIndex = -1;
    const int beforeA = int(A->Jobs().size()), beforeB = int(B->Jobs().size());
    r.Report.Print();
    // The printer takes one job at a time: the second waits until it is free.
    r.Report.Print();
    EXPECT_FALSE(NewJob(*B, beforeB).isEmpty());
    EXPECT_FALSE(NewJob(*B, beforeB + 1).isEmpty());
    EXPECT_EQ(A->Jobs().size(), beforeA);

    const QByteArray pdf = B->Document(beforeB + 1);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Port 1 on loopback stands for a printer that cannot be reached; the test relies on nothing
    // listening there.
    cupsprint::AddDirectPrinter(QStringLiteral("Tvx-Gone"), QStringLiteral("ipp://localhost:1/ipp/print"));
    cupsprint::TCupsJob job;
    job.Printer = QStringLiteral("Tvx-Gone");
    QString error;
    // A result of 0 means that no job was made, and the reason is in the error text.
    EXPECT_EQ(cupsprint::PrintPdf(job, pdf, &error), 0);
    EXPECT_FALSE(error.isEmpty());
    // The index has to be looked up while Tvx-Gone is still registered.
    r.Report.PrinterSettings.PrinterIndex = int(qrprinters::PrinterNames().indexOf(QStringLiteral("Tvx-Gone")));
    ASSERT_GE(r.Report.PrinterSettings.PrinterIndex, 0);
    r.Report.Print();
    cupsprint::RemoveDirectPrinter(QStringLiteral("Tvx-Gone"));
    EXPECT_EQ(B->Jobs().size(), beforeB + 2) << "nothing went elsewhere";
    // Cleared so that the text checked below can only come from the second call.
    error.clear();
    EXPECT_EQ(cupsprint::PrintPdf(job, pdf, &error), 0) << "no longer a printer";
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace

}  // namespace test_cupsprint

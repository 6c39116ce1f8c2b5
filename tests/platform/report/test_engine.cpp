// The engine over a real PostgreSQL data set: pages, PDF, page stream, exports.

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>

namespace test_engine {

namespace {

// Reports are laid out into pages, and the same pages are then followed through PDF, printer,
// preview, page stream, text, RTF, HTML and spreadsheet. The database tests share sample tables
// created once for the suite, and each builds its own report over them; the rule tests at the end
// use small reports without a database. Pages are read from the report's printer only after
// Prepare has run. Several outputs are read back with outside tools, so the checks do not rest on
// the engine's own reading of them.
class ReportEngineSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        // The base setup goes first because the sample tables are created on the database it
        // provides.
        DbSuite::SetUpTestSuite();
        reptest::CreateSampleTables(Db());
    }

protected:
    // A new folder for each test, removed with the fixture, so output files of different tests
    // cannot mix.
    QTemporaryDir Dir;
};

QString NoSpaces(QString s)
{
    // Applied to both the output and the expected text, so "1 / 3" and "1/3" compare as equal.
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The texts must appear in this order in the text of the output (spaces
// aside: pdftotext drops the narrow ones of "1 / 3").
void ExpectInOrder(const QString& output, const QStringList& expected)
{
    const QString text = NoSpaces(output);
    qsizetype pos = 0;
    for (const QString& expectedText : expected) {
        const QString e = NoSpaces(expectedText);
        // The search starts where the last match ended, so a text that stands only before that
        // point counts as missing.
        const qsizetype at = text.indexOf(e, pos);
        // A fatal check in a helper leaves only the helper; the calling test goes on with its next
        // line.
        ASSERT_GE(at, 0) << "missing after position " << pos << ": " << e.toStdString() << "\n"
                         << text.toStdString();
        pos = at + e.size();
    }
}

// Landmarks in reading order, not every text of the report. The totals fit orders of n thousand
// for customer n, twelve to a town: 1 to 12 add up to 78, 13 to 24 to 222 and 25 to 36 to 366.
const QStringList ExpectedSequence = {
    QStringLiteral("Árvíztűrő tükörfúrógép – rendelések"),
    QStringLiteral("Győr"),
    QStringLiteral("Ügyfél 01 Kft."), QStringLiteral("1 000 Ft"),
    QStringLiteral("Szórólap 1"), QStringLiteral("10 db"), QStringLiteral("Névjegykártya 1"),
    QStringLiteral("Ügyfél 12 Kft."),
    QStringLiteral("Összesen Győr: 78000"),
    QStringLiteral("Pécs"), QStringLiteral("Ügyfél 13 Kft."),
    QStringLiteral("Összesen Pécs: 222000"),
    QStringLiteral("Szeged"), QStringLiteral("Ügyfél 36 Kft."), QStringLiteral("Névjegykártya 36"),
    QStringLiteral("Összesen Szeged: 366000"),
    QStringLiteral("3 / 3"),
};

TEST_F(ReportEngineSuite, GroupedReportWithSubDetailGivesThreePagesInPdf)
{
    reptest::TSampleReport s(Conn());
    s.Report->Prepare();
    // Fatal, because the loop below reads pages 0 to 2 by index.
    ASSERT_EQ(s.Report->PageCount(), 3);
    const TQRPreparedPages& pages = s.Report->Printer()->Pages();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The page number is the last text of each page. Page 1 must already show the total of 3,
        // which is known only once the whole report is laid out.
        EXPECT_TRUE(pages.Page(i).PlainText().endsWith(QStringLiteral("%1 / 3").arg(i + 1)))
            << pages.Page(i).PlainText().right(40).toStdString();
    }
    // The title only on the first page; every group footer follows its group.
    EXPECT_TRUE(pages.Page(0).ContainsText(QStringLiteral("Árvíztűrő"), Qt::CaseSensitive));
    EXPECT_FALSE(pages.Page(1).ContainsText(QStringLiteral("Árvíztűrő"), Qt::CaseSensitive));

    // Kept under the build folder with the page picture below, for a look.
    const QString pdf = QDir::current().filePath(QStringLiteral("report_sample.pdf"));
    ASSERT_TRUE(s.Report->ExportToPDF(pdf));
    const QString text = QString::fromUtf8(reptest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    ExpectInOrder(text, ExpectedSequence);
    // pdftotext ends every page with a form feed, the last one too, so three pages give three.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
    // The expected sequence holds only the last page's number, so the first two are looked for
    // here.
    EXPECT_TRUE(NoSpaces(text).contains(QStringLiteral("1/3")) && NoSpaces(text).contains(QStringLiteral("2/3")));

    // Page 1 as a picture.
    const QString png = QDir::current().filePath(QStringLiteral("report_page1"));
    reptest::RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                  pdf, png});
    // With -singlefile, pdftoppm adds .png to the given name but no page number.
    QImage img(png + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    // An A4 page at 60 dpi is about 496 by 702 pixels; the tolerance covers the rounding to whole
    // pixels.
    EXPECT_NEAR(img.width() / double(img.height()), 210.0 / 297.0, 0.01);
    // Ink where the title stands.
    int dark = 0;
    // Only the top tenth is scanned, about 70 rows, so ink further down the page cannot make up
    // for a missing title.
    for (int y = 0; y < img.height() / 10; ++y)
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

TEST_F(ReportEngineSuite, PrinterAndPreviewPaintTheSamePages)
{
    reptest::TSampleReport s(Conn());
    s.Report->Prepare();
    TQRPrinter* printer = s.Report->Printer();
    // Qt's PDF printer stands in for a system printer: the text comes out as in the export.
    QPrinter out(QPrinter::HighResolution);
    out.setOutputFormat(QPrinter::PdfFormat);
    const QString file = Dir.filePath(QStringLiteral("printer.pdf"));
    out.setOutputFileName(file);
    // The page setup must reach the QPrinter before painting starts, as most of its settings
    // cannot change during a job.
    qrprinters::ApplySettings(out, *printer);
    ASSERT_TRUE(printer->PrintTo(out));
    const QString text = QString::fromUtf8(reptest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
    ExpectInOrder(text, ExpectedSequence);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);

    // The preview widget shows the page image as it renders on its own.
    TQRPreview view;
    view.SetQRPrinter(printer);
    view.SetPageNumber(2);
    EXPECT_EQ(view.PageNumber(), 2);
    // The comparison is pixel by pixel at the same size argument. Page numbers count from 1 here,
    // unlike the index of Pages().Page, which starts at 0.
    EXPECT_EQ(view.PageImage(2, 50), printer->GetPage(2).ToImage(50));
    // A number past the end is held to the last page: 7 becomes 3.
    view.SetPageNumber(7);
    EXPECT_EQ(view.PageNumber(), 3);
}

// The child of the next test: the sample report's PDF into a file.
TEST_F(ReportEngineSuite, DISABLED_WriteSamplePdf)
{
    reptest::TSampleReport s(Conn());
    // The path comes from the parent test. Without the variable the name is empty and the open
    // below fails.
    QFile f(qEnvironmentVariable("REPORT_PDF_OUT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.Report->ExportToPDFBytes());
}

TEST_F(ReportEngineSuite, SameReportTwiceGivesIdenticalPdfBytes)
{
    QByteArray first, second;
    {
        // Each export gets a newly built report, so nothing kept from the first run can make the
        // second one equal.
        reptest::TSampleReport s(Conn());
        first = s.Report->ExportToPDFBytes();
    }
    // Waiting over a second puts the two exports in different clock seconds, so a real time
    // written into the file would make them differ.
    QThread::msleep(1100);   // the creation time Qt writes has seconds
    {
        reptest::TSampleReport s(Conn());
        second = s.Report->ExportToPDFBytes();
    }
    // Two failed exports would both be empty and so equal; the size check rules that out.
    ASSERT_GT(first.size(), 1000);
    EXPECT_TRUE(first == second);
    // The creation date has to be this fixed value and not the time of the run.
    EXPECT_TRUE(first.contains("/CreationDate (D:20010101010101"));

    // Another process (another hash seed, another moment) writes the same bytes.
    const QString out = Dir.filePath(QStringLiteral("child.pdf"));
    // Qt seeds its hashes anew in each process, so output that followed hash order could match
    // within one process and still differ here.
    const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("ReportEngineSuite.DISABLED_WriteSamplePdf"))
                                        .Env(QStringLiteral("REPORT_PDF_OUT"), out)
                                        .Run();
    // Checked before the file is opened, so a child that failed shows its own output and not just
    // a missing file.
    ASSERT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == first);
}

TEST_F(ReportEngineSuite, PageStreamWrittenAndReadBackPageByPage)
{
    reptest::TSampleReport s(Conn());
    s.Report->Prepare();
    const TQRPreparedPages& pages = s.Report->Printer()->Pages();
    const QByteArray stream = qrpagestream::Write(pages);
    // Container: count 3, three sizes, then the page images.
    ASSERT_GE(stream.size(), 16);
    EXPECT_EQ(qFromLittleEndian<qint32>(stream.constData()), 3);
    // The header is 4 bytes of count and 4 bytes for each of the three sizes, 4 + 3 * 4 = 16.
    // Adding the sizes must give the exact stream length, so there is nothing between or after the
    // pages.
    qint64 total = 16;
    for (int i = 0; i < 3; ++i)
        total += qFromLittleEndian<qint32>(stream.constData() + 4 + 4 * i);
    EXPECT_EQ(total, stream.size());

    const QList<QByteArray> back = qrpagestream::Read(stream);
    ASSERT_EQ(back.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TQRPageImage page;
        ASSERT_TRUE(page.LoadFromBytes(back.at(i)));
        EXPECT_TRUE(page == pages.Page(i));
        // Equal page data must also paint equally, so the page read back is rendered and compared
        // as an image.
        EXPECT_EQ(page.ToImage(40), pages.Page(i).ToImage(40));
    }
    EXPECT_TRUE(qrpagestream::Read(QByteArray()).isEmpty());
    // A cut stream gives the pages that are whole.
    const qint32 size1 = qFromLittleEndian<qint32>(stream.constData() + 4);
    // The cut falls 10 bytes into the second page. The header still announces three pages, but
    // only the first is complete and comes back.
    EXPECT_EQ(qrpagestream::Read(stream.left(16 + size1 + 10)).size(), 1);
    TQRPageImage junk;
    EXPECT_FALSE(junk.LoadFromBytes(QByteArrayLiteral("not a page")));
}

TEST_F(ReportEngineSuite, ClosingListsRunOnceAfterTheRecordsBeforeTheSummary)
{
    reptest::TSampleReport s(Conn());
    TQuickRep& r = *s.Report;
    // A closing list over the towns with its own header, a disabled one and
    // a loop band; none of them prints between the orders.
    TPgQuery varosok;
    varosok.SetConnection(Conn());
    varosok.SetSQLText(QStringLiteral("select distinct varos from rep_rendeles order by varos"));
    // Opened before Prepare and kept in scope until it is done, since the band and its text field
    // are given a pointer to this query.
    varosok.Open();
    TQRSubDetail* lista = r.CreateSubDetail(QStringLiteral("subVarosok"));
    lista->Closing = true;
    lista->SetDataSet(&varosok);
    lista->Height = 16;
    auto* v = lista->Add<TQRDBText>();
    // The text field is given its data set separately from the band it stands on.
    v->SetDataSet(&varosok);
    v->DataField = QStringLiteral("varos");
    v->SetBounds(0, 0, 300, 14);
    auto* fej = new TQRBand(&r, rbGroupHeader);
    fej->Height = 16;
    fej->Add<TQRLabel>()->Caption = QStringLiteral("Városok listája");
    // The header prints through its link to the list; the count of 1 below shows that it is not
    // repeated for each town.
    lista->HeaderBand = fej;
    TQRSubDetail* ki = r.CreateSubDetail(QStringLiteral("subKi"));
    ki->Closing = true;
    // Without a data set, PrintCount gives the number of rows. This band would print one, so only
    // Enabled keeps its text out.
    ki->PrintCount = 1;
    ki->Enabled = false;
    ki->Add<TQRLabel>()->Caption = QStringLiteral("Nem látszik");
    TQRSubDetail* zaro = r.CreateSubDetail(QStringLiteral("subZaro"));
    zaro->Closing = true;
    zaro->PrintCount = 1;
    zaro->Add<TQRLabel>()->Caption = QStringLiteral("Záró sor");
    TQRBand* sum = r.CreateBand(rbSummary);
    sum->Add<TQRLabel>()->Caption = QStringLiteral("Összegzés");
    r.Prepare();
    const QString text = qrexport::PlainText(r.Printer()->Pages());
    // The town names also stand in the group headings. Starting from the last group total makes
    // the search find them in the closing list instead.
    ExpectInOrder(text, {QStringLiteral("Összesen Szeged: 366000"), QStringLiteral("Városok listája"),
                         QStringLiteral("Győr"), QStringLiteral("Pécs"), QStringLiteral("Szeged"),
                         QStringLiteral("Záró sor"), QStringLiteral("Összegzés")});
    // A closing list run along with the records would show up here as a count above 1.
    EXPECT_EQ(text.count(QStringLiteral("Városok listája")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Záró sor")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Nem látszik")));
}

TEST_F(ReportEngineSuite, TextRtfHtmlAndSpreadsheetExportsHoldTheTexts)
{
    reptest::TSampleReport s(Conn());
    s.Report->Prepare();
    const TQRPreparedPages& pages = s.Report->Printer()->Pages();
    ExpectInOrder(qrexport::PlainText(pages), ExpectedSequence);
    // PlainText puts form feeds between pages only, so three pages give two, where pdftotext gives
    // three.
    EXPECT_EQ(qrexport::PlainText(pages).count(QLatin1Char('\f')), 2);

    const QByteArray rtf = qrexport::RtfBytes(pages);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\u193?rv\\u237?zt\\u369?r\\u337?"));   // Árvíztűrő
    // Page breaks stand between the pages, two for three pages.
    EXPECT_EQ(rtf.count("\\page"), 2);

    const QString html = qrexport::Html(pages, QStringLiteral("Rendelések"));
    EXPECT_TRUE(html.contains(QStringLiteral(">Összesen Pécs: 222000<")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 3);

    const QString xlsx = Dir.filePath(QStringLiteral("r.xlsx"));
    ASSERT_TRUE(qrexport::ExportToXLSX(pages, xlsx, QStringLiteral("Rendelések")));
    // The script prints the sheet title, then one line for each row with its filled cells joined
    // by a bar. A bar between two texts therefore shows that they are in separate cells of the
    // same row.
    const QByteArray cells = reptest::RunTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\nprint(ws.title)\n"
                        "print('\\n'.join('|'.join(str(c.value) for c in r if c.value is not None) for r in ws.iter_rows()))"),
         xlsx});
    const QString sheet = QString::fromUtf8(cells);
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("Rendelések\n"))) << "the sheet is named after the report";
    EXPECT_TRUE(sheet.contains(QStringLiteral("Ügyfél 01 Kft.|1 000 Ft"))) << sheet.left(400).toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Szórólap 1|10 db")));
}

}  // namespace

namespace {

// QuickReport's rules some sheets rely on, each switched on by the report:
// the child of a band left out (disabled or refused by its BeforePrint)
// still prints; a sub-detail's own row is processed once on an empty data
// set; the page marks print at the top of every page.
TEST(ReportEngineRules, ChildOfALeftOutBandEmptyRowAndPageMarks)
{
    // The same report runs with the rules off and then on, so each check also shows that nothing
    // changes until the report asks for it.
    for (bool mindig : {false, true}) {
        SCOPED_TRACE(mindig);
        TQuickRep r;
        r.ChildBandsAlways = mindig;
        TQRBand* d = r.CreateBand(rbDetail);
        d->Add<TQRLabel>()->Caption = QStringLiteral("Kihagyott");
        // This handler refuses the detail band, while its first child below is left out by
        // Enabled, so both ways are covered.
        d->BeforePrint = [](TQRBand*, bool& p) { p = false; };
        TQRBand* c1 = d->CreateChild();
        c1->Add<TQRLabel>()->Caption = QStringLiteral("Első gyerek");
        c1->Enabled = false;
        // The second child hangs on the first, not on the detail band. It prints only if the rule
        // carries through two left-out bands in a row.
        TQRBand* c2 = c1->CreateChild();
        c2->Add<TQRLabel>()->Caption = QStringLiteral("Második gyerek");

        TClientDataSet ures;
        ures.FieldDefs().Add(QStringLiteral("a"), ftInteger);
        // The data set is created with a field but no records, which is the empty case the
        // sub-detail needs.
        ures.CreateDataSet();
        TQRSubDetail* sub = r.CreateSubDetail();
        sub->SetDataSet(&ures);
        // On in both rounds, yet by itself it prints no row: with PrintOnceIfEmpty off, both the
        // text and the handler count stay at 0.
        sub->PrintIfEmpty = true;
        sub->PrintOnceIfEmpty = mindig;
        int hivas = 0;
        // Counting the calls shows that the row is really processed, with its BeforePrint run
        // once, and not merely painted.
        sub->BeforePrint = [&hivas](TQRBand*, bool&) { ++hivas; };
        sub->Add<TQRLabel>()->Caption = QStringLiteral("Üres sor");
        TQRSubDetail* hosszu = r.CreateSubDetail();
        // Eighty rows of height 20 run past one page, so the page mark has a second page to appear
        // on.
        hosszu->PrintCount = 80;
        hosszu->Height = 20;
        hosszu->Add<TQRLabel>()->Caption = QStringLiteral("Sor");

        // This band hangs on no parent. Until it is set as PageOverlay it prints nowhere, as the
        // count of 0 in the first round shows.
        TQRBand* jel = r.CreateBand(rbChild);
        jel->Height = 14;
        jel->Add<TQRLabel>()->Caption = QStringLiteral("Oldaljel");
        if (mindig)
            r.PageOverlay = jel;
        r.Prepare();
        const TQRPreparedPages& oldalak = r.Printer()->Pages();
        ASSERT_GE(oldalak.Count(), 2);
        const QString t = qrexport::PlainText(oldalak);
        EXPECT_FALSE(t.contains(QStringLiteral("Kihagyott")));
        EXPECT_FALSE(t.contains(QStringLiteral("Első gyerek")));
        EXPECT_EQ(t.contains(QStringLiteral("Második gyerek")), mindig);
        EXPECT_EQ(t.count(QStringLiteral("Üres sor")), mindig ? 1 : 0);
        EXPECT_EQ(hivas, mindig ? 1 : 0);
        // One mark for each page in total; with the loop below finding one on every page, no page
        // can have two.
        EXPECT_EQ(t.count(QStringLiteral("Oldaljel")), mindig ? oldalak.Count() : 0);
        if (mindig)
            for (int i = 0; i < oldalak.Count(); ++i) {
                bool fent = false;
                for (const TQRPageText& s : oldalak.Page(i).Texts())
                    if (s.Text == QStringLiteral("Oldaljel"))
                        fent = std::abs(s.Rect.top() - r.PrintAreaPx().top()) < 1;
                EXPECT_TRUE(fent) << "page " << i + 1;
            }
    }
}

// Each record starting a page or a column of its own: the first one opens
// the first page, so no page is left blank, and a column report fills its
// columns before it turns the page.
TEST(ReportEngineRules, FirstPageOpensWithTheFirstBandThatForcesANewPageOrColumn)
{
    // One column is tested with a forced new page, two columns with a forced new column.
    for (int oszlop : {1, 2}) {
        SCOPED_TRACE(oszlop);
        TClientDataSet d;
        d.FieldDefs().Add(QStringLiteral("n"), ftInteger);
        d.CreateDataSet();
        // Three records are enough to fill both columns of a page and leave one for the next.
        for (int i = 1; i <= 3; ++i) {
            d.Append();
            d.FieldByName(QStringLiteral("n"))->SetAsInteger(i);
            d.Post();
        }
        TQuickRep r;
        r.Page.Columns = oszlop;
        r.SetDataSet(&d);
        TQRBand* b = r.CreateBand(rbDetail);
        b->Height = 30;
        (oszlop == 1 ? b->ForceNewPage : b->ForceNewColumn) = true;
        auto* t = b->Add<TQRDBText>();
        t->SetDataSet(&d);
        t->DataField = QStringLiteral("n");
        r.Prepare();
        const TQRPreparedPages& oldalak = r.Printer()->Pages();
        QStringList lapok;
        // Each page becomes one entry with its texts joined by commas, so a blank page would show
        // as an empty string in the list.
        for (int i = 0; i < oldalak.Count(); ++i) {
            QStringList szovegek;
            for (const TQRPageOp& op : oldalak.Page(i).Ops())
                if (op.Kind == TQRPageOp::opText)
                    szovegek << op.Text;
            lapok << szovegek.join(QLatin1Char(','));
        }
        // With one column each record has its own page, and a break before the first would put an
        // empty entry in front. With two columns, 1 and 2 share the first page and only 3 turns
        // it.
        EXPECT_EQ(lapok, oszlop == 1 ? QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
                                     : QStringList({QStringLiteral("1,2"), QStringLiteral("3")}));
    }
}

}  // namespace

}  // namespace test_engine

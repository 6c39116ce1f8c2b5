// Printing of reports: the report's printer set-up through Qt's print
// dialog (answered by the dialog script) and the next print to a PDF file,
// and a composite of two reports printed and exported as one numbered set.

#include "platform/gui/dialogs.h"
#include "platform/report/internal/qrtokens.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/qtprinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace test_printing {

namespace {

// n generated rows "Sor <n>" with a page footer "n / N".
struct TRowsReport {
    explicit TRowsReport(int n, const QString& title = QString())
    {
        Report.ReportTitle = title;
        Report.OnNeedData = [this, n](QObject*, bool& more) { more = ++Row <= n; };
        TQRBand* d = Report.CreateBand(rbDetail);
        d->Height = 20;
        auto* l = d->Add<TQRLabel>();
        l->SetBounds(0, 0, 300, 16);
        l->OnPrint = [this, title](TQRPrintable*, QString& v) { v = title + QStringLiteral(" Sor %1").arg(Row); };
        TQRBand* f = Report.CreateBand(rbPageFooter);
        f->Height = 22;
        auto* pn = f->Add<TQRSysData>();
        pn->Data = qrsPageNumberOfCount;
        pn->SetBounds(0, 2, 120, 16);
    }
    TQuickRep Report;
    int Row = 0;
};

QString Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages' texts of a PDF file.
QStringList PdfPages(const QString& file)
{
    QStringList pages = Tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The "n / N" of each page (pdftotext drops the blanks around the slash).
QStringList PageNumbers(const QString& file)
{
    static const QRegularExpression re(QStringLiteral("(?:^|\\n)(\\d+) ?/ ?(\\d+)(?:\\n|$)"));
    QStringList numbers;
    for (const QString& page : PdfPages(file)) {
        const auto m = re.match(page);
        numbers << (m.hasMatch() ? m.captured(1) + QStringLiteral(" / ") + m.captured(2) : QString());
    }
    return numbers;
}

// Width and height in points of the first page, as pdfinfo gives them.
QSizeF PdfPageSize(const QString& file)
{
    static const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto m = re.match(Tool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Answers Qt's print dialog as a user would: print to the file, copies,
// collation, a page range (0: all) and landscape paper of a size from
// the properties dialog.
std::function<void(QDialog*)> PrintTo(const QString& file, int copies, bool collate, int from, int to,
                                      const QString& paper = QString(), bool landscape = false)
{
    return [=](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        d->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
        d->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(collate);
        if (from > 0) {
            d->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            d->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(to);
            d->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(from);
        }
        if (!paper.isEmpty() || landscape) {
            // The properties dialog runs a modal loop of its own.
            QTimer::singleShot(0, [=] {
                auto* props = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(props, nullptr);
                if (landscape)
                    props->findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
                if (!paper.isEmpty()) {
                    auto* sizes = props->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                    sizes->setCurrentIndex(sizes->findText(paper));
                }
                props->accept();
            });
            d->findChild<QAbstractButton*>(QStringLiteral("properties"))->click();
        }
        d->accept();
    };
}

}  // namespace

TEST(ReportPrinting, PrinterSetupChoicesAreKeptAndUsedByTheNextPrint)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nyomtatas.pdf"));
    TRowsReport r(150);
    r.Report.Prepare();
    ASSERT_EQ(r.Report.PageCount(), 3);
    {
        TDialogScript script;
        script.ExpectPrint(PrintTo(file, 2, true, 2, 3, QString(), true));
        ASSERT_TRUE(r.Report.PrinterSetup());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    const TQRPrinterSettings& s = r.Report.PrinterSettings;
    EXPECT_EQ(s.OutputFileName, file);
    EXPECT_EQ(s.Copies, 2);
    EXPECT_TRUE(s.Collate);
    EXPECT_EQ(s.FirstPage, 2);
    EXPECT_EQ(s.LastPage, 3);
    EXPECT_EQ(r.Report.Page.Orientation, poLandscape);
    EXPECT_EQ(r.Report.Page.PaperSize, qrA4);

    // The next print runs the report on landscape paper: five pages, of
    // which 2 and 3 twice, in whole sets.
    r.Row = 0;
    r.Report.Print();
    EXPECT_EQ(PageNumbers(file), (QStringList{"2 / 5", "3 / 5", "2 / 5", "3 / 5"}));
    const QSizeF size = PdfPageSize(file);
    EXPECT_NEAR(size.width(), 841.9, 1);
    EXPECT_NEAR(size.height(), 595.3, 1);

    // Cancelled, nothing changes; not collated, each page comes twice in a row.
    {
        TDialogScript script;
        script.ExpectPrint([](QDialog* d) {
            d->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(5);
            d->reject();
        });
        EXPECT_FALSE(r.Report.PrinterSetup());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(r.Report.PrinterSettings.Copies, 2);
    {
        TDialogScript script;
        script.ExpectPrint(PrintTo(file, 2, false, 1, 2, QStringLiteral("A5")));
        ASSERT_TRUE(r.Report.PrinterSetup());
    }
    EXPECT_EQ(r.Report.Page.PaperSize, qrA5);
    EXPECT_EQ(r.Report.Page.Orientation, poLandscape);
    r.Row = 0;
    r.Report.Print();
    const QStringList numbers = PageNumbers(file);
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers.at(0), numbers.at(1));
    EXPECT_TRUE(numbers.at(0).startsWith(QStringLiteral("1 / ")));
    EXPECT_TRUE(numbers.at(2).startsWith(QStringLiteral("2 / ")));
    EXPECT_NEAR(PdfPageSize(file).width(), 595.3, 1);   // A5 landscape: 210 x 148 mm
}

TEST(ReportPrinting, CompositeOfTwoReportsNumbersItsPagesAcross)
{
    QTemporaryDir dir;
    TRowsReport a(60, QStringLiteral("Első")), b(100, QStringLiteral("Második"));
    TQRCompositeReport composite;
    composite.ReportTitle = QStringLiteral("Összesítő");
    composite.OnAddReports = [&](TQuickRep*) {
        a.Row = b.Row = 0;
        composite.Reports = {&a.Report, &b.Report};
    };
    const QString file = dir.filePath(QStringLiteral("osszesito.pdf"));
    ASSERT_TRUE(composite.ExportToPDF(file));
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 4);   // 2 + 2
    EXPECT_EQ(PageNumbers(file), (QStringList{"1 / 4", "2 / 4", "3 / 4", "4 / 4"})) << pages.join(u'|').toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Első Sor 1\n")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Első Sor 60\n")));
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("Második Sor 1\n")));
    EXPECT_TRUE(pages.at(3).contains(QStringLiteral("Második Sor 100\n")));
    // Its pages stand for the composite, with the first report as parent.
    EXPECT_EQ(composite.Printer()->ParentComposite(), &composite);
    EXPECT_EQ(composite.Printer()->ParentReport(), &a.Report);

    // Printed with the composite's own settings.
    const QString printed = dir.filePath(QStringLiteral("nyomtatva.pdf"));
    composite.PrinterSettings.OutputFileName = printed;
    composite.PrinterSettings.FirstPage = 2;
    composite.PrinterSettings.LastPage = 3;
    composite.Print();
    EXPECT_EQ(PageNumbers(printed), (QStringList{"2 / 4", "3 / 4"}));
}

TEST(ReportPrinting, OutputOfAReportNotPreparedGoesStraightThroughAndKeepsNoPages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kozvetlen.pdf"));
    TRowsReport r(150);
    const QByteArray streamed = r.Report.ExportToPDFBytes();
    EXPECT_EQ(r.Report.State(), qrIdle);
    EXPECT_EQ(r.Report.Printer()->PageCount(), 0);
    EXPECT_EQ(r.Report.PageCount(), 3);
    r.Row = 0;
    ASSERT_TRUE(r.Report.ExportToPDF(file));
    EXPECT_EQ(PageNumbers(file), (QStringList{"1 / 3", "2 / 3", "3 / 3"}));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == streamed);

    // The pages kept by a run give the same bytes; a prepared report is
    // not run again for its output.
    r.Row = 0;
    r.Report.Prepare();
    EXPECT_EQ(r.Report.State(), qrPrepared);
    EXPECT_EQ(r.Report.Printer()->PageCount(), 3);
    EXPECT_TRUE(qrexport::PdfBytes(r.Report.Printer()->Pages()) == streamed);
    const int rows = r.Row;
    EXPECT_TRUE(r.Report.ExportToPDFBytes() == streamed);
    EXPECT_EQ(r.Row, rows);
    EXPECT_EQ(r.Report.Printer()->PageCount(), 3);
}

// A spool holds its first pages as they are and puts the rest in its file:
// every page reads back as it was appended, in order, with the page count
// put in, on both sides of the limit and when read again.
TEST(ReportPrinting, SpooledPagesReadBackAsAppendedOnBothSidesOfTheHeldLimit)
{
    // Pictures of about a ninth of the limit: some pages held, the rest in the file.
    const int oldal = 20;
    const int el = int(std::sqrt(double(TQRPageSpool::KeptBytes) / 9 / 4));
    std::vector<TQRPageImage> lapok;
    TQRPageSpool spool;
    for (int i = 0; i < oldal; ++i) {
        TQRPageImage p(QSizeF(794, 1123));
        p.AddText(QRectF(10, 10, 300, 20), QStringLiteral("Oldal %1 / ").arg(i + 1) + qrtokens::PageCount,
                  TQRFontSpec(), Qt::AlignLeft);
        if (i % 3 != 1) {
            QImage kep(el, el, QImage::Format_ARGB32);
            kep.fill(QColor(i * 10, 0, 255 - i * 10));
            p.AddImage(QRectF(10, 40, 200, 200), kep);
        }
        p.AddRect(QRectF(5, 5, 100 + i, 50), Qt::black, 1, QColor());
        lapok.push_back(p);
        spool.Append(p);
    }
    ASSERT_EQ(spool.Count(), oldal);
    for (int kor = 0; kor < 2; ++kor)
        for (int i = oldal - 1; i >= 0; --i) {
            SCOPED_TRACE(i);
            TQRPageImage vart = lapok[size_t(i)];
            qrtokens::Replace(vart, qrtokens::PageCount, QString::number(oldal));
            const TQRPageImage& p = spool.Page(i);
            ASSERT_EQ(p.Ops().size(), vart.Ops().size());
            EXPECT_EQ(p.Ops().front().Text, QStringLiteral("Oldal %1 / %2").arg(i + 1).arg(oldal));
            for (size_t k = 0; k < p.Ops().size(); ++k)
                EXPECT_TRUE(p.Ops()[k] == vart.Ops()[k]) << k;
        }
}

}  // namespace test_printing

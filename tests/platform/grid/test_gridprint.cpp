// Printing of a grid: the one paint routine printed into PDF files and
// read back with pdftotext and pdfinfo (title, captions repeated on every
// page, page numbers, paper and orientation, margins, page ranges), the
// page set-up window and the print preview window answered by a script.
#include "platform/db/clientdataset.h"
#include "platform/grid/datasetexportsource.h"
#include "platform/grid/gridprint.h"
#include "platform/gui/dialogs.h"
#include "tests/platform/grid/gridfixtures.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace test_gridprint {

using namespace gridtest;

namespace {

// Gives the printing tests their own suite name over the shared file fixture. A test prints a
// source into a file named by Path(), PdfPages and PdfInfo read that file back through the Poppler
// tools, and PagesOnPdfPrinter tells how many pages to expect. Windows and print dialogs are
// answered by a TDialogScript, whose answers must be queued before the call that opens the window.
class GridPrint : public TGridFilesTest {};

// The text of each page of a PDF.
QStringList PdfPages(const QString& file)
{
    // pdftotext ends each page with a form feed, so two pages "a\fb\f" split into "a", "b" and an
    // empty rest.
    QStringList pages = Poppler(QStringLiteral("pdftotext"), file).split(QLatin1Char('\f'));
    // Only that rest is dropped. An empty page in the middle stays in the list and counts as a
    // page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString PdfInfo(const QString& file, const QString& key)
{
    // pdfinfo writes lines such as "Pages:   3"; with the key "Pages" this gives "3". The colon
    // right after the key keeps "Page" and "Pages" apart. The key goes into the pattern as it is,
    // so it must hold no special characters. An unknown key gives an empty string.
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return re.match(Poppler(QStringLiteral("pdfinfo"), file)).captured(1).trimmed();
}

int PagesOnPdfPrinter(const TGridExportSource& source, const TGridPageSetup& setup)
{
    // Resolution and page layout decide how many rows fit, so they must match those of the real
    // print; the tests compare this count with the files. No file name is set, as the pages are
    // only counted.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(setup.PageLayout());
    return gridprint::PageCount(source, setup, printer);
}

// The page number "n / m" on its own in the footer (pdftotext may close up
// the blanks).
bool HasPageNumber(const QString& page, int n, int m)
{
    // Without the multiline option "$" stands for the end of the whole text, so the number must be
    // the last thing on the page. It has to start its line too: "12 / 5" does not pass for page 2
    // of 5.
    return page.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s*/\\s*%2\\s*$").arg(n).arg(m)));
}

// Which "Sor n" rows a page shows.
QList<int> RowsOn(const QString& page)
{
    QList<int> rows;
    // The column caption "Sor" has no number after it and is not taken. Repeated rows stay in the
    // list, so a row printed twice is noticed.
    const QRegularExpression re(QStringLiteral("\\bSor (\\d+)\\b"));
    for (auto it = re.globalMatch(page); it.hasNext();)
        rows << it.next().captured(1).toInt();
    return rows;
}

}  // namespace

TEST_F(GridPrint, DefaultSetupIsA4PortraitWithHalfInchMargins)
{
    const TGridPageSetup setup;
    const QPageLayout layout = setup.PageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    // Half an inch is 12.7 mm.
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
    EXPECT_EQ(setup.Title, QStringLiteral("Állapot szerinti listázás"));
}

TEST_F(GridPrint, EveryPageRepeatsTitleAndCaptionsAndIsNumbered)
{
    const TManyRowsSource source(150);
    const TGridPageSetup setup;
    const QString file = Path(QStringLiteral("lista.pdf"));
    gridprint::PrintGridToPdf(source, setup, file);
    const int pages = PagesOnPdfPrinter(source, setup);
    // With a single page the repeated title and captions would prove nothing.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(PdfInfo(file, QStringLiteral("Pages")), QString::number(pages));
    // A4 in points: 210 mm / 25.4 * 72 is about 595, and 297 mm gives about 842. Only the
    // beginning is compared, because pdfinfo writes more after the numbers.
    EXPECT_TRUE(PdfInfo(file, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
    const QStringList texts = PdfPages(file);
    ASSERT_EQ(texts.size(), pages);
    QList<int> all;
    for (int i = 0; i < pages; ++i) {
        SCOPED_TRACE(i + 1);
        const QString& page = texts.at(i);
        EXPECT_TRUE(page.contains(QStringLiteral("Állapot szerinti listázás")));
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\bSor\\s+Szám\\b"))));
        EXPECT_TRUE(HasPageNumber(page, i + 1, pages));
        const QList<int> rows = RowsOn(page);
        EXPECT_FALSE(rows.isEmpty());
        all += rows;
    }
    // Every row once, in order, over the pages.
    QList<int> expected(150);
    // The numbers 1 to 150. Comparing the whole list finds rows that were lost, doubled or put out
    // of order at a page break.
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(all, expected);
}

TEST_F(GridPrint, LandscapeAndTheSourcesOwnTitleWithGroupsAndFooters)
{
    const TGroupedSource source;
    TGridPageSetup setup;
    setup.Orientation = QPageLayout::Landscape;
    // With no title in the set-up the source's own one is printed, here "Készlet gyártónként".
    setup.Title.clear();
    const QString file = Path(QStringLiteral("csoportok.pdf"));
    gridprint::PrintGridToPdf(source, setup, file);
    EXPECT_TRUE(PdfInfo(file, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    // One sample of each kind of text: the title, captions, group rows on two levels, data cells,
    // a date, a text with quotes and the total.
    for (const char* text : {"Készlet gyártónként", "Megnevezés", "Beérkezés", "Gyártó: Ábel és Társa Kft.",
                             "Fajta: Papír", "Ofszetpapír 80 g", "Műnyomó 130 g", "2024.02.29.",
                             "Gyártó: Őrs Nyomdaipari Zrt.", "CTP lemez \"A\"", "Összesen", "1 597,5"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(page.contains(QString::fromUtf8(text)));
    }
    EXPECT_TRUE(HasPageNumber(page, 1, 1));
    // Rows in the grid's order.
    EXPECT_LT(page.indexOf(QStringLiteral("Fajta: Festék")), page.indexOf(QStringLiteral("Cián")));
    EXPECT_LT(page.indexOf(QStringLiteral("Cián")), page.indexOf(QStringLiteral("Őrs")));
}

TEST_F(GridPrint, WiderMarginsTakeMorePagesAndAPageRangePrintsOnlyItsPages)
{
    const TManyRowsSource source(150);
    TGridPageSetup wide;
    // Left, top, right, bottom. On A4 this leaves 297 - 120 = 177 mm of height instead of 271.6
    // mm, so fewer rows fit on a page.
    wide.MarginsMm = QMarginsF(30, 60, 30, 60);
    const int normalPages = PagesOnPdfPrinter(source, TGridPageSetup());
    const int widePages = PagesOnPdfPrinter(source, wide);
    EXPECT_GT(widePages, normalPages);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("masodik.pdf")));
    printer.setPageLayout(wide.PageLayout());
    // Pages 2 to 2: the result is the number of pages painted, not the number the whole list has.
    EXPECT_EQ(gridprint::PaintGrid(source, wide, printer, 2, 2), 1);
    const QStringList pages = PdfPages(printer.outputFileName());
    ASSERT_EQ(pages.size(), 1);
    // A page printed alone keeps its place in the whole list: it says 2 of all the pages, not 1 of
    // 1.
    EXPECT_TRUE(HasPageNumber(pages.first(), 2, widePages));
    EXPECT_FALSE(RowsOn(pages.first()).contains(1));
}

TEST_F(GridPrint, AnEmptyGridPrintsOnePageWithItsCaptions)
{
    auto ds = Products();
    // Only the records go; the fields stay, and the captions come from them.
    ds->EmptyDataSet();
    const TDataSetExportSource source(ds.get());
    const QString file = Path(QStringLiteral("ures.pdf"));
    gridprint::PrintGridToPdf(source, TGridPageSetup(), file);
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Megnevezés")));
    EXPECT_TRUE(HasPageNumber(pages.first(), 1, 1));
}

TEST_F(GridPrint, PageSetupWindowShowsTheSetupAndChangesItOnlyOnOk)
{
    TGridPageSetup setup;
    TDialogScript script;
    // Two answers for two calls of PageSetup, used up in this order.
    script
        .ExpectForm(QStringLiteral("TGridPageSetupForm"),
                    [](TForm* f) {
                        auto* form = static_cast<TGridPageSetupForm*>(f);
                        EXPECT_EQ(form->cbPaper->currentData().toInt(), int(QPageSize::A4));
                        EXPECT_TRUE(form->rbPortrait->isChecked());
                        EXPECT_DOUBLE_EQ(form->edTop->value(), 12.7);
                        form->rbLandscape->setChecked(true);
                        form->edLeft->setValue(20);
                        // The paper is chosen by the data of the entry, so the order and the
                        // captions of the list do not matter.
                        form->cbPaper->setCurrentIndex(form->cbPaper->findData(int(QPageSize::A3)));
                        return mrCancel;
                    })
        .ExpectForm(QStringLiteral("TGridPageSetupForm"), [](TForm* f) {
            auto* form = static_cast<TGridPageSetupForm*>(f);
            EXPECT_TRUE(form->rbPortrait->isChecked());   // the cancelled choice is gone
            form->rbLandscape->setChecked(true);
            form->edLeft->setValue(20);
            form->cbPaper->setCurrentIndex(form->cbPaper->findData(int(QPageSize::A3)));
            return mrOk;
        });
    EXPECT_FALSE(gridprint::PageSetup(setup));
    // The first answer changed orientation, margin and paper before cancelling, and none of it may
    // reach the set-up.
    EXPECT_EQ(setup.Orientation, QPageLayout::Portrait);
    EXPECT_TRUE(gridprint::PageSetup(setup));
    EXPECT_EQ(setup.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(setup.Paper, QPageSize::A3);
    // Only the left margin was changed; the other three keep their 12.7 mm.
    EXPECT_EQ(setup.MarginsMm, QMarginsF(20, 12.7, 12.7, 12.7));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The preview shows the pages of the same paint routine and follows a change
// of the page set-up made from it.
TEST_F(GridPrint, PreviewShowsThePagesAndFollowsItsPageSetup)
{
    const TManyRowsSource source(150);
    TGridPageSetup setup;
    const int portrait = PagesOnPdfPrinter(source, setup);
    TGridPageSetup landscape;
    landscape.Orientation = QPageLayout::Landscape;
    const int landscapePages = PagesOnPdfPrinter(source, landscape);
    // If both orientations gave the same number of pages, the preview could ignore the change and
    // the test would not notice.
    ASSERT_NE(portrait, landscapePages);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TGridPrintPreviewForm"), [&](TForm* f) {
        auto* form = static_cast<TGridPrintPreviewForm*>(f);
        EXPECT_EQ(form->Caption(), QStringLiteral("Nyomtatási nézet"));
        EXPECT_EQ(form->Preview->pageCount(), portrait);
        // Opens the set-up window from inside this answer. The script answers it with the entry
        // below, which is already queued when PrintPreview starts.
        form->btnPageSetupClick();
        EXPECT_EQ(form->Preview->pageCount(), landscapePages);
        return mrClose;
    });
    script.ExpectForm(QStringLiteral("TGridPageSetupForm"), [](TForm* f) {
        static_cast<TGridPageSetupForm*>(f)->rbLandscape->setChecked(true);
        return mrOk;
    });
    gridprint::PrintPreview(source, setup);
    // The change made from the preview also reaches the caller's own set-up, so the next print
    // uses it.
    EXPECT_EQ(setup.Orientation, QPageLayout::Landscape);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

namespace {

// The answer to the print dialog: print to the file fileName, pages from
// to (0: all), then print or cancel.
std::function<void(QDialog*)> PrintDialogAnswer(const QString& fileName, int from, int to, bool print)
{
    // Captures by copy, because the script calls the answer long after this function has returned.
    return [=](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(fileName);
        // With from = 0 the range is left alone and everything would be printed.
        if (from > 0) {
            auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* fromBox = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* toBox = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
            ASSERT_TRUE(range && fromBox && toBox);
            range->setChecked(true);
            // The upper end is filled in first: for pages 2 to 3 the "to" box already holds 3 when
            // "from" becomes 2, so the range is not reversed on the way.
            toBox->setValue(to);
            fromBox->setValue(from);
        }
        if (print)
            dialog->accept();
        else
            dialog->reject();
    };
}

}  // namespace

TEST_F(GridPrint, ThePrintDialogPrintsTheChosenPagesAndCancelPrintsNothing)
{
    const TManyRowsSource source(150);
    const TGridPageSetup setup;
    const int pages = PagesOnPdfPrinter(source, setup);
    // The range 2 to 3 asked for below needs at least three pages.
    ASSERT_GE(pages, 3);
    const QString file = Path(QStringLiteral("nyomtatas.pdf"));
    const QString cancelled = Path(QStringLiteral("megse.pdf"));
    TDialogScript script;
    // The first PrintGrid call gets this answer and the second gets the cancelling one.
    script.ExpectPrint(PrintDialogAnswer(file, 2, 3, true));
    script.ExpectPrint(PrintDialogAnswer(cancelled, 0, 0, false));
    EXPECT_TRUE(gridprint::PrintGrid(source, setup));
    const QStringList texts = PdfPages(file);
    // Pages 2 and 3 make two pages, and both keep their numbers from the full list.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(HasPageNumber(texts.at(0), 2, pages));
    EXPECT_TRUE(HasPageNumber(texts.at(1), 3, pages));
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("Állapot szerinti listázás")));

    EXPECT_FALSE(gridprint::PrintGrid(source, setup));
    // A file name was typed in before cancelling, and still no file may appear.
    EXPECT_FALSE(QFile::exists(cancelled));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_gridprint

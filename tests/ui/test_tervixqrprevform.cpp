// The program's report preview on real prepared pages, offscreen: page
// view and box, thumbnails, text search, progress, wheel, print to a PDF
// printer, the PDF file names, the e-mail hand-off and a PNG grab.
#include "ui/tervixqrprevform.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/tervixutils.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QCheckBox>
#include <QDialog>
#include <QSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_tervixqrprevform {

namespace {

// A report of three pages: a title, then rows "Tétel 1" ... "Tétel 80";
// the row "Különleges tétel" stands on the last page only.
class TTestReport {
public:
    // The constructor also prepares the report, so a new object already holds its finished pages.
    // The handlers capture this, so the object must stay at its address for as long as the report
    // may call them.
    explicit TTestReport(const QString& title = QStringLiteral("Számla 12"))
    {
        report.ReportTitle = title;
        auto* t = report.CreateBand(rbTitle);
        t->Height = 40;
        auto* caption = t->Add<TQRLabel>();
        caption->Caption = title;
        caption->SetBounds(0, 0, 400, 30);
        auto* d = report.CreateBand(rbDetail);
        d->Height = 30;
        auto* row = d->Add<TQRLabel>();
        row->SetBounds(0, 0, 400, 25);
        // The text is worked out while the row prints, from the n that OnNeedData has just raised:
        // n = 1 gives "Tétel 1", n = 75 gives the special row, n = 80 gives "Tétel 80".
        row->OnPrint = [this](TQRPrintable*, QString& value) {
            value = n == 75 ? QStringLiteral("Különleges tétel") : QStringLiteral("Tétel %1").arg(n);
        };
        // Asked before each row. With n = 79 it answers yes and makes n 80; the next call finds 80
        // < 80 false and ends the report.
        report.OnNeedData = [this](QObject*, bool& more) {
            more = n < 80;
            if (more)
                ++n;
        };
        report.Prepare();
    }
    TQuickRep report;
    // Number of the current row. It stays at 80 after Prepare, so whoever prepares the report
    // again must first set it back to 0, or no row comes.
    int n = 0;
};

// Every preview of the engine opens the program's window.
class TPreviewEnvironment : public ::testing::Environment {
public:
    // Initialization makes this window the engine's preview for the whole run and Finalization
    // undoes it, so single tests need no set-up of their own.
    void SetUp() override { TervixQRPrevForm::Initialization(); }
    void TearDown() override { TervixQRPrevForm::Finalization(); }
};
// The variable exists just so that the registration runs during static initialisation, before the
// tests start. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new TPreviewEnvironment);

using TPreviewPtr = std::unique_ptr<Tfrm_NyomtatasiKep, TFormDeleter>;

// Shows a preview without blocking, so that a test can drive it. The form has no owner and is
// freed by the returned pointer; declare that pointer after the report, so that the window goes
// first.
TPreviewPtr Open(TQuickRep& report)
{
    TPreviewPtr w(CreateForm<Tfrm_NyomtatasiKep>(nullptr, report.Printer()));
    w->Show();
    return w;
}

// Reads a PDF back as text through the external pdftotext program, which must be on the path. The
// last "-" sends the text to standard output. Each page ends with a form feed, so counting '\f'
// counts pages. If the program can't start, the result is empty and searches in it give -1.
QString PdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportPreview, ShowsThePreparedPagesWithThumbnails)
{
    TTestReport r;
    // Later page numbers rest on this count, so the test stops here if it differs.
    ASSERT_EQ(r.report.PageCount(), 3);
    TPreviewPtr w = Open(r.report);
    EXPECT_EQ(w->Caption(), "Előnézet: Számla 12");
    // The status panels have fixed places: 0 is the progress, 1 the page, 2 the zoom and 3 the
    // report title.
    EXPECT_EQ(w->StatusPanels[1]->text(), "Oldal 1 / 3");
    EXPECT_EQ(w->StatusPanels[3]->text(), "Számla 12");
    EXPECT_EQ(w->ThumbGrid->rowCount(), 3);
    EXPECT_TRUE(w->Print->isEnabled());
    EXPECT_FALSE(w->CancelButton->isEnabled());
    EXPECT_TRUE(TervixQRPrevForm::CurrentReport() == &r.report);
    // Grid rows count from 0 and pages from 1, so row 2 is page 3. The thumbnails drive both the
    // page view and the page box.
    w->ThumbGrid->setCurrentCell(2, 0);
    EXPECT_EQ(w->QRPreview->PageNumber(), 3);
    EXPECT_EQ(w->Oldalszam->text(), "3");
    // The other direction: a page action must move the thumbnail selection too, here back to row
    // 0.
    w->FirstPage->trigger();
    EXPECT_EQ(w->ThumbGrid->currentRow(), 0);
    w->nextPage->trigger();
    EXPECT_EQ(w->StatusPanels[1]->text(), "Oldal 2 / 3");
    w->LastPage->trigger();
    EXPECT_EQ(w->QRPreview->PageNumber(), 3);

    // A page for a person to look at.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // QPixmap::save doesn't create folders, so the path has to exist before the picture is
    // written.
    QDir().mkpath(dir);
    w->resize(952, 631);
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/report_preview.png")));
}

TEST(ReportPreview, ATypedPageOutOfRangeShowsPageOne)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    struct Case {
        const char* typed;
        int page;
        const char* box;
    };
    // The pages run from 1 to 3. A number outside them isn't moved to the nearest page: "4" gives
    // page 1, not 3, just as "0" and "x" do. The box is then rewritten to the page really shown.
    const Case cases[] = {{"2", 2, "2"}, {"0", 1, "1"}, {"4", 1, "1"}, {"x", 1, "1"}, {"3", 3, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w->Oldalszam->setText(QString::fromLatin1(c.typed));
        // Setting the text alone isn't relied on to change the page; the handler is called
        // directly, as after an edit by the user.
        w->OldalszamCurChange();
        EXPECT_EQ(w->QRPreview->PageNumber(), c.page);
        EXPECT_EQ(w->Oldalszam->text(), QString::fromLatin1(c.box));
    }
}

TEST(ReportPreview, HidePrintAndPdfButtonsForTheNextPreviewOnly)
{
    TTestReport r;
    // The request is static and is used up by the next window that opens, so it has to come before
    // Open.
    TervixQRPrevForm::HidePrintButtonOnce();
    {
        TPreviewPtr w = Open(r.report);
        EXPECT_FALSE(w->Print->isVisible());
        EXPECT_TRUE(w->Pdfexport->isVisible());
    }
    // The print button is back in this second window although nothing reset it, which shows that
    // the first request held for one preview.
    TervixQRPrevForm::HidePdfExportButtonOnce();
    {
        TPreviewPtr w = Open(r.report);
        EXPECT_TRUE(w->Print->isVisible());
        EXPECT_FALSE(w->Pdfexport->isVisible());
    }
    // With no new request, both buttons are there again.
    TPreviewPtr w = Open(r.report);
    EXPECT_TRUE(w->Print->isVisible());
    EXPECT_TRUE(w->Pdfexport->isVisible());
}

TEST(ReportPreview, TextSearch)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    struct Case {
        const char* name;
        QString text;
        bool matchCase;
        QStringList items;
        bool enabled;
    };
    // When nothing matches, the list gets one row with a message and is disabled, so that row
    // can't be taken for a hit. The same word "különleges" finds page 3 or nothing, depending on
    // matchCase.
    const Case cases[] = {
        {"one page", "Különleges", false, {"Oldal 3"}, true},
        {"every page", "Tétel", false, {"Oldal 1", "Oldal 2", "Oldal 3"}, true},
        {"case ignored", "különleges", false, {"Oldal 3"}, true},
        {"case matched", "különleges", true, {"Nem megfelelő szöveg"}, false},
        {"nothing found", "Nincs ilyen", false, {"Nem megfelelő szöveg"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            TDialogScript script;
            // The answer must be registered before the action is triggered, because trigger
            // returns after the dialog has closed. The references captured here are still valid
            // then.
            script.ExpectForm(QStringLiteral("TSearchDlg"), [&](TForm* f) {
                auto* dlg = qobject_cast<TSearchDlg*>(f);
                EXPECT_EQ(dlg->Caption(), "Szöveg keresése");
                dlg->SearchEdit->setText(c.text);
                dlg->MatchCase->setChecked(c.matchCase);
                return mrOk;
            });
            w->FindButton->trigger();
            EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        }
        // One row stands for one page, however many hits the page has: "Tétel" is on nearly every
        // line but gives just three rows.
        QStringList items;
        for (int i = 0; i < w->SearchResultBox->count(); ++i)
            items << w->SearchResultBox->item(i)->text();
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(w->SearchResultBox->isEnabled(), c.enabled);
        EXPECT_EQ(w->SearchTextLabel->text(), c.text);
        // The results tab comes to the front even when nothing was found.
        EXPECT_EQ(w->Tabs->currentWidget(), w->TabSearchResult);
    }
    // A hit leads to its page.
    {
        // The last case left the message row in the list, so a fresh search is needed to have a
        // real hit to click.
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TSearchDlg"), [](TForm* f) {
            qobject_cast<TSearchDlg*>(f)->SearchEdit->setText(QStringLiteral("Különleges"));
            return mrOk;
        });
        w->FindButton->trigger();
    }
    // The page comes from the row's hit, not from its position: row 0 leads to page 3.
    w->SearchResultBoxClick(w->SearchResultBox->item(0));
    EXPECT_EQ(w->QRPreview->PageNumber(), 3);
    // A cancelled search leaves the results.
    {
        TDialogScript script;
        // Closing with CancelBtn must not clear the list, so the row of the search before is still
        // there below.
        script.ExpectForm(QStringLiteral("TSearchDlg"), QStringLiteral("CancelBtn"));
        w->FindButton->trigger();
    }
    EXPECT_EQ(w->SearchResultBox->item(0)->text(), "Oldal 3");
}

TEST(ReportPreview, ProgressPanelMovesInStepsOfFive)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    struct Step {
        int percent;
        const char* panel;
    };
    // The steps build on each other, so their order matters. Below 5 the panel stays empty, 7
    // still shows "5%", 10 moves it on, and 100 empties it because the work is done.
    const Step steps[] = {{0, ""}, {3, ""}, {4, ""}, {5, "5%"}, {7, "5%"}, {10, "10%"}, {100, ""}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.percent);
        w->QRPreviewProgressUpdate(s.percent);
        EXPECT_EQ(w->StatusPanels[0]->text(), QString::fromLatin1(s.panel));
    }
}

TEST(ReportPreview, CtrlWheel)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    w->resize(600, 400);
    w->SetZoom(100);
    // A delta of 120 is one notch of a usual wheel. With Ctrl held, one notch changes the zoom by
    // 5: 100 becomes 105, and the notch back gives 100 again.
    w->HandleWheel(120, Qt::ControlModifier);
    EXPECT_EQ(w->QRPreview->Zoom(), 105);
    EXPECT_EQ(w->StatusPanels[2]->text(), "105%");
    w->HandleWheel(-120, Qt::ControlModifier);
    EXPECT_EQ(w->QRPreview->Zoom(), 100);
    // At a zoom of 10 the wheel moves the page down instead.
    w->SetZoom(10);
    // Position and page are noted first, because the next notch may change either of them.
    QScrollBar* bar = w->QRPreview->verticalScrollBar();
    const int before = bar->value();
    const int page = w->QRPreview->PageNumber();
    w->HandleWheel(-120, Qt::ControlModifier);
    EXPECT_EQ(w->QRPreview->Zoom(), 10);
    // Two outcomes are right: the view scrolls down, or, where there is no room left to scroll,
    // the next page comes up. Which one happens depends on the size of the page in the window.
    EXPECT_TRUE(bar->value() > before || w->QRPreview->PageNumber() == page + 1);
}

TEST(ReportPreview, PrintsToAPdfPrinter)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nyomtatas.pdf"));
    // The window prints to its own QPrinter. With the PDF format and a file name set, Print needs
    // no printer on the machine and writes where the test can read.
    w->OutputPrinter()->setOutputFormat(QPrinter::PdfFormat);
    w->OutputPrinter()->setOutputFileName(file);
    w->Print->trigger();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = PdfText(file);
    EXPECT_NE(text.indexOf(QStringLiteral("Számla 12")), -1) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Tétel 1 ")), text.indexOf(QStringLiteral("Különleges tétel")));
    // One form feed per page, so three pages were printed once.
    EXPECT_EQ(text.count(u'\f'), 3);
    // Exit and Print must be usable again once printing is over; a disabled ExitButton would keep
    // the window from closing.
    EXPECT_TRUE(w->ExitButton->isEnabled());
    EXPECT_TRUE(w->Print->isEnabled());
}

TEST(ReportPreview, PdfFileNames)
{
    struct Case {
        const char* chosen;
        const char* saved;
    };
    // The ending is compared without regard to case and kept as typed, so ".PDF" gets no second
    // ending. Another ending isn't replaced but extended: "szamla.txt" becomes "szamla.txt.pdf".
    const Case cases[] = {{"/tmp/szamla", "/tmp/szamla.pdf"},
                          {"/tmp/szamla.PDF", "/tmp/szamla.PDF"},
                          {"/tmp/szamla.pdf", "/tmp/szamla.pdf"},
                          {"/tmp/szamla.txt", "/tmp/szamla.txt.pdf"}};
    for (const Case& c : cases)
        EXPECT_EQ(TervixQRPrevForm::PdfSaveFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved));
    const QString tmp = TervixUtils::GetTempKonyvtar() + u'/';
    EXPECT_EQ(TervixQRPrevForm::PdfMailFileName(QStringLiteral("Számla 12")), tmp + "Számla 12.pdf");
    // A report without a title still needs a file name, so "export" takes its place.
    EXPECT_EQ(TervixQRPrevForm::PdfMailFileName(QString()), tmp + "export.pdf");
}

TEST(ReportPreview, MailFileNameKeepsASlashInTheTitleInsideTheTempFolder)
{
    // Each slash of the title becomes an underscore, so the title stays a single file name and
    // can't form folders: "../Számla 1/2" turns into ".._Számla 1_2.pdf".
    EXPECT_EQ(TervixQRPrevForm::PdfMailFileName(QStringLiteral("../Számla 1/2")),
              TervixUtils::GetTempKonyvtar() + u'/' + ".._Számla 1_2.pdf");
}

TEST(ReportPreview, SavesAsPdfThroughTheSaveDialog)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    QTemporaryDir dir;
    {
        TDialogScript script;
        // The chosen name has no ending on purpose: the file must turn up as "mentes.pdf", which
        // shows that the dialog's answer passes through the naming rule.
        script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Jelentés mentése"), dir.filePath(QStringLiteral("mentes")));
        w->Pdfexport->trigger();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    const QString file = dir.filePath(QStringLiteral("mentes.pdf"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_NE(PdfText(file).indexOf(QStringLiteral("Különleges tétel")), -1);
    EXPECT_TRUE(w->Pdfexport->isEnabled());
}

TEST(ReportPreview, SendsThePdfThroughTheMailComposer)
{
    struct Call {
        QString html, tipus, targy, cimzettek, csatolmany;
        // The starting values differ from the expected 0, -1 and false, so a field the hook wasn't
        // given can't pass by chance.
        int kod = 99, partner = 99;
        bool robot = true;
        int count = 0;
    } call;
    // The hook is global and this lambda refers to the local call, so it must be unassigned before
    // the test ends.
    KommunikacioHooks.EmailSzerkesztoMegnyitasaProc = [&](const QString& html, const QString& tipus, int kod,
                                                          int partner, bool robot, const QString& targy,
                                                          const QString& cimzettek, const QString& csatolmany) {
        // The right side is built before the assignment, so call.count + 1 uses the old count and
        // repeated calls add up.
        call = {html, tipus, targy, cimzettek, csatolmany, kod, partner, robot, call.count + 1};
        return false;
    };
    const QString file = TervixQRPrevForm::PdfMailFileName(QStringLiteral("Számla 12"));
    // Removes a file left by an earlier run; otherwise the text check below could read an old PDF.
    QFile::remove(file);
    {
        TTestReport r;
        TPreviewPtr w = Open(r.report);
        w->bbSendMail->trigger();
        EXPECT_TRUE(w->bbSendMail->isEnabled());
    }
    // Unassigned after the window has gone. The rest of the test depends on this, since it covers
    // the case without a hook.
    KommunikacioHooks.EmailSzerkesztoMegnyitasaProc = nullptr;
    EXPECT_EQ(call.count, 1);
    EXPECT_EQ(call.html, "");
    EXPECT_EQ(call.tipus, "---");
    EXPECT_EQ(call.kod, 0);
    EXPECT_EQ(call.partner, -1);
    EXPECT_FALSE(call.robot);
    EXPECT_EQ(call.targy, "");
    EXPECT_EQ(call.cimzettek, "");
    // The composer gets the path of the file, not its content, so the PDF has to outlive the
    // preview window. That is why the test deletes it itself.
    EXPECT_EQ(call.csatolmany, file);
    EXPECT_NE(PdfText(file).indexOf(QStringLiteral("Számla 12")), -1);
    QFile::remove(file);

    // Unassigned, the PDF is written and nothing else happens.
    TTestReport r{QString()};
    TPreviewPtr w = Open(r.report);
    w->bbSendMail->trigger();
    // The report has an empty title, so the name falls back to "export.pdf".
    const QString exportFile = TervixQRPrevForm::PdfMailFileName(QString());
    EXPECT_TRUE(QFile::exists(exportFile));
    QFile::remove(exportFile);
}

TEST(ReportPreview, TheEngineOpensThisWindow)
{
    TTestReport r;
    TDialogScript script;
    // PreviewModal blocks until the window closes. The script answers from inside that call and
    // lets it return with mrOk.
    script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm* f) {
        auto* w = qobject_cast<Tfrm_NyomtatasiKep*>(f);
        EXPECT_EQ(w->FQRPrinter->PageCount(), 3);
        return mrOk;
    });
    r.report.PreviewModal();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

    // Not modal: the window stays up and goes when it closes.
    r.report.Preview();
    // Preview hands back no pointer, so the window is looked up among the visible top-level
    // widgets. QPointer turns null when the window is deleted, which the last check uses.
    QPointer<Tfrm_NyomtatasiKep> w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfrm_NyomtatasiKep*>(top); p && p->isVisible())
            w = p;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->StatusPanels[1]->text(), "Oldal 1 / 3");
    w->ExitButton->trigger();
    // No event loop runs here, so the deferred delete of the closed window has to be delivered by
    // hand. Without this line the window would still exist at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

TEST(ReportPreview, Keys)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    struct Case {
        int key;
        Qt::KeyboardModifiers shift;
        int from, to;
    };
    // With Ctrl the page keys go to the first or last page. The last two cases show that the ends
    // don't wrap: Page Up on 1 stays on 1, Page Down on 3 stays on 3.
    const Case cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 1, 2},   {Qt::Key_PageUp, Qt::NoModifier, 2, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 1, 3}, {Qt::Key_PageUp, Qt::ControlModifier, 3, 1},
        {Qt::Key_End, Qt::NoModifier, 1, 3},        {Qt::Key_Home, Qt::NoModifier, 3, 1},
        {Qt::Key_PageUp, Qt::NoModifier, 1, 1},     {Qt::Key_PageDown, Qt::NoModifier, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Sets the starting page afresh, so no case depends on where the one before ended.
        w->SelectPage(c.from);
        w->HandleKey(c.key, c.shift);
        EXPECT_EQ(w->QRPreview->PageNumber(), c.to);
    }
    // Up at the top of page 2 shows the lower part of page 1.
    w->resize(600, 300);
    w->SetZoom(100);
    // The scroll range follows from the new size and zoom, so pending events are handled before it
    // is read.
    QCoreApplication::processEvents();
    QScrollBar* bar = w->QRPreview->verticalScrollBar();
    // The rest needs a page taller than the window; with a range of 0 the top and the bottom would
    // be the same place.
    ASSERT_GT(bar->maximum(), 0);
    w->SelectPage(2);
    bar->setValue(0);
    w->HandleKey(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(w->QRPreview->PageNumber(), 1);
    // The view goes to the bottom of page 1 and then takes the one step up that the key asked for.
    // With a maximum of 700 and a step of 20 it would stand at 680.
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
}

TEST(ReportPreview, EscClosesButNotWhilePrinting)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    // A disabled ExitButton is how the window knows that printing is under way, so the test needs
    // no real print job to have Close refused.
    w->ExitButton->setEnabled(false);
    w->Close();
    EXPECT_TRUE(w->isVisible());
    w->ExitButton->setEnabled(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the page view, not to the form, since the view is where the focus usually
    // is. The form must still get it and close.
    QCoreApplication::sendEvent(w->QRPreview, &esc);
    EXPECT_FALSE(w->isVisible());
}

TEST(ReportPreview, PrintingWithoutAnyPrinterSaysSo)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    // The message comes just on a machine without printers, so elsewhere the test is skipped
    // rather than failed.
    if (!qrprinters::PrinterNames().isEmpty())
        GTEST_SKIP() << "the machine has printers";
    TDialogScript script;
    script.Expect(QStringLiteral("A nyomtatás nem indítható!"), QStringLiteral("OK"));
    w->Print->trigger();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // A print that couldn't start must leave the buttons as they were, or the window could neither
    // print again nor close.
    EXPECT_TRUE(w->Print->isEnabled());
    EXPECT_TRUE(w->ExitButton->isEnabled());
}

TEST(ReportPreview, CopiesThePageToTheClipboard)
{
    TTestReport r;
    TPreviewPtr w = Open(r.report);
    // Emptied first, so that the image found below can only come from this copy.
    QApplication::clipboard()->clear();
    w->copybutton->trigger();
    const QImage image = QApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    // The report's page is upright, so its picture is taller than it is wide.
    EXPECT_GT(image.height(), image.width());
}


// What a report's OnStandPrevEvent saw: "type name" per event.
struct TEventLog {
    QStringList Seen;
    // Events to answer as handled. It is read when an event comes, so a test may change it after
    // Attach.
    QList<TQRStandPrevEventType> Handle;
    // Puts this log on the report's event. The handler keeps a pointer to the log, so the log must
    // outlive the windows opened on that report.
    void Attach(TQuickRep& report)
    {
        report.OnStandPrevEvent = [this](QObject* sender, TQRStandPrevEventType type, const QString& name,
                                         bool& handled) {
            EXPECT_NE(qobject_cast<Tfrm_NyomtatasiKep*>(sender), nullptr);
            // Indexed by the event type, so the order here must follow the values of
            // TQRStandPrevEventType.
            static const char* names[] = {"open", "close", "copy", "print", "printsetup", "save", "cancel"};
            // Open and close come with an empty name; trimming makes them "open" and "close"
            // without a space at the end.
            Seen << (QString::fromLatin1(names[type]) + u' ' + name).trimmed();
            handled = Handle.contains(type);
        };
    }
};

// Answers the print dialog: print to the file with that many copies.
std::function<void(QDialog*)> PrintToFile(const QString& file, int copies)
{
    // Captures by value, because the function runs after PrintToFile has returned. Both fields are
    // looked up by object name, so the dialog must have widgets with these names.
    return [=](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        d->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
        d->accept();
    };
}

TEST(ReportPreview, PreviewEventsComeInOrderAndAHandledOneStopsTheAction)
{
    TTestReport r;
    TEventLog log;
    log.Attach(r.report);
    // Handled is ignored for open and close.
    log.Handle = {spOpen, spClose, spPrint, spSave, spCancel, spCopy};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nem.pdf"));
    {
        TPreviewPtr w = Open(r.report);
        w->OutputPrinter()->setOutputFormat(QPrinter::PdfFormat);
        w->OutputPrinter()->setOutputFileName(file);
        QApplication::clipboard()->clear();
        TDialogScript script;   // no dialog may come for the handled actions
        w->copybutton->trigger();
        w->Print->trigger();
        w->Pdfexport->trigger();
        w->CancelButtonClick();
        EXPECT_TRUE(QApplication::clipboard()->image().isNull());
        EXPECT_FALSE(QFile::exists(file));
        // A handled cancel stays with the handler, so the report isn't marked as cancelled.
        EXPECT_FALSE(r.report.UserCancel);
        // Not handled: the set-up dialog comes.
        script.ExpectPrint([](QDialog* d) { d->reject(); });
        w->PrintSetup->trigger();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_TRUE(w->Print->isEnabled());   // buttons back after every action
        w->Close();
    }
    // Open and close are logged although they are in Handle, and the window opened and closed all
    // the same. Close comes once, from Close(), and not again when the form is freed.
    EXPECT_EQ(log.Seen, (QStringList{"open", "copy Copy", "print Print", "save Save", "cancel Cancel",
                                     "printsetup PrintSetup", "close"}));
    // Not handled, the action runs.
    log.Handle.clear();
    log.Seen.clear();
    // A new window on the same report. It is still open when the log is compared, so no "close" is
    // in the list.
    TPreviewPtr w = Open(r.report);
    w->CancelButtonClick();
    EXPECT_TRUE(r.report.UserCancel);
    EXPECT_EQ(log.Seen, (QStringList{"open", "cancel Cancel"}));
}

TEST(ReportPreview, PreviewControllerAndFormStyle)
{
    TTestReport r;
    r.report.PrevFormStyle = qrfsStayOnTop;
    r.report.PrevShowThumbs = true;
    {
        TPreviewPtr w = Open(r.report);
        EXPECT_EQ(w->FormStyle(), qrfsStayOnTop);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(w->ShowThumbs);
    }
    // A controller replaces the report's own preview settings.
    TQRPreviewController controller;
    // Just the settings switched off here differ from the controller's defaults. The window works
    // with the controller through a pointer, so it is declared before the window.
    controller.ShowThumbs = false;
    controller.ShowFindButton = false;
    controller.ShowPrintButton = false;
    controller.ShowGotoButton = false;
    controller.ShowLastButton = false;
    controller.ShowMaximise = false;
    r.report.PreviewController = &controller;
    TPreviewPtr w = Open(r.report);
    // The report still asks for qrfsStayOnTop, but the controller's own style counts, so the
    // window is a normal one.
    EXPECT_EQ(w->FormStyle(), qrfsNormal);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->ShowThumbs);
    EXPECT_FALSE(w->ShowSearch);
    EXPECT_FALSE(w->FindButton->isVisible());
    EXPECT_FALSE(w->Print->isVisible());
    // ShowGotoButton governs the page box, which is hidden through its toolbar item.
    EXPECT_FALSE(w->OldalszamItem->isVisible());
    EXPECT_FALSE(w->LastPage->isVisible());
    // The actions that weren't switched off stay, so hiding goes button by button.
    EXPECT_TRUE(w->nextPage->isVisible());
    EXPECT_TRUE(w->PrintSetup->isVisible());
    EXPECT_FALSE(w->BorderIcons() & biMaximize);
    EXPECT_TRUE(w->BorderIcons() & biMinimize);
}

TEST(ReportPreview, PrinterSetupOfAPlainReportGoesBackToTheReportAndTheNextPrint)
{
    TTestReport r;
    r.report.PrintAfterSetup = true;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ketszer.pdf"));
    TPreviewPtr w = Open(r.report);
    TDialogScript script;
    script.ExpectPrint(PrintToFile(file, 2));
    w->PrintSetup->trigger();   // printed right after the set-up
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The choices of the dialog must reach both the report and the printer of the window, so that
    // a later print starts from them.
    EXPECT_EQ(r.report.PrinterSettings.Copies, 2);
    EXPECT_EQ(r.report.PrinterSettings.OutputFileName, file);
    EXPECT_EQ(w->FQRPrinter->Settings.Copies, 2);
    EXPECT_EQ(PdfText(file).count(u'\f'), 6);   // three pages twice
}

TEST(ReportPreview, ACompositeShowsPrintsAndSavesAsOneSetOfPages)
{
    TTestReport a(QStringLiteral("Első")), b(QStringLiteral("Második"));
    TQRCompositeReport composite;
    composite.ReportTitle = QStringLiteral("Összesítő");
    composite.OnAddReports = [&](TQuickRep*) {
        // Both reports were already prepared by their constructors and stand at n = 80. Without
        // the reset they would give no rows when the composite prepares them again.
        a.n = b.n = 0;
        composite.Reports = {&a.report, &b.report};
    };
    TEventLog log;
    log.Attach(a.report);   // the first report stands for the composite
    composite.Prepare();
    // Three pages of each report, 3 + 3 = 6, numbered as one set.
    ASSERT_EQ(composite.PageCount(), 6);
    TPreviewPtr w(CreateForm<Tfrm_NyomtatasiKep>(nullptr, composite.Printer()));
    w->Show();
    EXPECT_EQ(TervixQRPrevForm::CurrentReport(), &a.report);
    EXPECT_EQ(w->StatusPanels[1]->text(), "Oldal 1 / 6");
    EXPECT_EQ(w->Caption(), "Előnézet: Összesítő");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("osszes.pdf"));
    TDialogScript script;
    script.ExpectPrint(PrintToFile(file, 1));
    // PrintAfterSetup isn't set here, so the dialog just stores the choices; the log at the end
    // shows one print, from the Print action.
    w->PrintSetup->trigger();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The choices go to the composite, not to its report.
    EXPECT_EQ(composite.PrinterSettings.OutputFileName, file);
    EXPECT_TRUE(a.report.PrinterSettings.OutputFileName.isEmpty());
    w->Print->trigger();
    const QString printed = PdfText(file);
    EXPECT_EQ(printed.count(u'\f'), 6);
    EXPECT_LT(printed.indexOf(QStringLiteral("Első")), printed.indexOf(QStringLiteral("Második")));

    const QString saved = dir.filePath(QStringLiteral("mentve.pdf"));
    // SaveAsPdf writes to a given name without a dialog. It raises no save event either, so the
    // log below has no "save".
    ASSERT_TRUE(w->SaveAsPdf(saved));
    EXPECT_EQ(PdfText(saved).count(u'\f'), 6);
    EXPECT_EQ(log.Seen, (QStringList{"open", "printsetup PrintSetup", "print Print"}));
}

}  // namespace

}  // namespace test_tervixqrprevform

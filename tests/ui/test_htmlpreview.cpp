// HTML on paged PDF through the preview: paper codes, page merging, search,
// the editor frame's source editing and link and address rules, and grabs of
// both windows.
#include "ui/framenagyhtmleditor.h"
#include "ui/tervixhtpreviewframe.h"
#include "ui/uaddimage.h"

#include "platform/gui/dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "tests/ui/uitestenv.h"
#include "tests/support/sparsefile.h"

#include <gtest/gtest.h>

namespace test_htmlpreview {

namespace {

// The initializer runs before main, so the environment is registered in time for its set-up to
// precede the first test. GoogleTest takes ownership of the object.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new THtmlUiEnvironment);

// Runs a command line tool and returns its standard output as UTF-8. A timeout after 30 seconds or
// a non-zero exit code marks the test as failed but does not stop it, so callers may go on with
// empty text.
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct TPdfInfo {
    int Pages = 0;
    QString Size;  // "595.276 x 841.89"
};

// Sizes are rounded to whole points, so 595.276 x 841.89 is returned as "595 x 842" and can be
// compared as text. Output that does not match yields 0 pages and "0 x 0".
TPdfInfo PdfInfo(const QString& file)
{
    const QString out = Run(QStringLiteral("pdfinfo"), {file});
    TPdfInfo i;
    i.Pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
    i.Size = QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    return i;
}

// Text of one page of a PDF.
QString PdfPageText(const QString& file, int page)
{
    // The same number as first and last page limits the output to that page, and the final dash
    // sends it to standard output instead of a file.
    return Run(QStringLiteral("pdftotext"),
               {"-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-"});
}

// Top-left corner of a word on a page of a PDF, in points.
QPointF WordAt(const QString& file, int page, const QString& word)
{
    // The bbox output gives each word with its coordinates, measured from the top left corner, so
    // a larger y is lower on the page.
    const QString out = Run(QStringLiteral("pdftotext"),
                            {"-f", QString::number(page), "-l", QString::number(page), "-bbox", file, "-"});
    // The word goes into the pattern as it is, so it must not contain characters special to
    // regular expressions. The first match wins, which is why each page has its own word.
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1</word>").arg(word))
                       .match(out);
    EXPECT_TRUE(m.hasMatch()) << word.toStdString() << " not on page " << page;
    return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// Four pages, one word each.
const QString kFourPages = QStringLiteral(
    "<html><body><p>ELSO árvíztűrő</p>"
    "<div style=\"page-break-before: always\"></div><p>MASODIK</p>"
    "<div style=\"page-break-before: always\"></div><p>HARMADIK</p>"
    "<div style=\"page-break-before: always\"></div><p>NEGYEDIK ab</p></body></html>");

// Pictures go beside the test program and not into a temporary directory, so they can still be
// looked at after the run.
QString ShotPath(const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + u'/' + name;
}

TEST(HtPrintPreview, PagedPdfWithPaperCodesAndMerging)
{
    QTemporaryDir dir;
    const QString a4 = dir.filePath("a4.pdf");
    TervixHtPreviewFrame::SaveHtmlToPDF(kFourPages, a4, QString());
    TPdfInfo i = PdfInfo(a4);
    EXPECT_EQ(i.Pages, 4);
    EXPECT_EQ(i.Size, "595 x 842");
    EXPECT_TRUE(PdfPageText(a4, 1).contains(QStringLiteral("ELSO árvíztűrő")));
    EXPECT_TRUE(PdfPageText(a4, 4).contains(QStringLiteral("NEGYEDIK")));

    THtPrintPreview f;
    f.Prepare(kFourPages, QString());
    EXPECT_EQ(f.PageCountLabel->text(), "/4");

    // 2->1 on a portrait document: two pages side by side on a landscape sheet.
    f.PageMergeClick(1);
    // Merging leaves the paper code alone and turns the sheet; four pages at two per sheet make
    // the 2 expected below.
    EXPECT_EQ(f.PageSize, "A4");
    EXPECT_EQ(f.PageCountLabel->text(), "/2");
    const QString merged = dir.filePath("merged.pdf");
    f.SavePDF(merged);
    i = PdfInfo(merged);
    EXPECT_EQ(i.Pages, 2);
    EXPECT_EQ(i.Size, "842 x 595");
    const QString s1 = PdfPageText(merged, 1);
    EXPECT_TRUE(s1.contains("ELSO") && s1.contains("MASODIK") && !s1.contains("HARMADIK")) << s1.toStdString();
    // Side by side: the second page in the right half, level with the first.
    QPointF w1 = WordAt(merged, 1, "ELSO"), w2 = WordAt(merged, 1, "MASODIK");
    // 421 is half of the 842 point width of the landscape sheet, so it separates the left page
    // from the right one.
    EXPECT_LT(w1.x(), 421);
    EXPECT_GT(w2.x(), 421);
    // The words need not align exactly; 40 points is loose enough for small layout differences but
    // far less than a page height.
    EXPECT_LT(std::abs(w2.y() - w1.y()), 40);

    // On a landscape document: one under the other on a portrait sheet.
    THtPrintPreview g;
    // Orientation 1 is landscape. It is set before Prepare so that the pages are already laid out
    // that way when they are merged.
    g.Orientation = 1;
    g.Prepare(kFourPages, QString());
    g.PageMergeClick(1);
    EXPECT_EQ(g.HPages, 1);
    EXPECT_EQ(g.VPages, 2);
    const QString merged2 = dir.filePath("merged2.pdf");
    g.SavePDF(merged2);
    i = PdfInfo(merged2);
    EXPECT_EQ(i.Size, "595 x 842");
    // The sheet is now portrait and 842 points high, so 421 splits it into an upper and a lower
    // half. The variables of the first merge are reused.
    w1 = WordAt(merged2, 1, "ELSO");
    w2 = WordAt(merged2, 1, "MASODIK");
    EXPECT_LT(w1.y(), 421);
    EXPECT_GT(w2.y(), 421);
    EXPECT_LT(std::abs(w2.x() - w1.x()), 40);

    // Paper codes of the page setup; an unknown code keeps the paper.
    struct Case { int code; const char* name; const char* size; };
    const Case cases[] = {{66, "A2", "1191 x 1684"}, {8, "A3", "842 x 1191"}, {1, "letter", "612 x 792"},
                          {5, "legal", "612 x 1008"}, {11, "A5", "420 x 595"}, {45, "10x11", "720 x 792"},
                          {999, "10x11", "720 x 792"}};
    THtPrintPreview h;
    h.Prepare(kFourPages, QString());
    // One preview goes through all the cases, so their order matters: 999 is unknown and must keep
    // the 10x11 left by code 45 just before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TPageSetupAnswer a;
        a.PaperCode = c.code;
        // The current margins are handed back as if the user had not touched them, converted by
        // 500/18 to the unit of the answer. MarginStyle must therefore stay empty, even though the
        // paper changes.
        const QMarginsF m = h.CssMargins();
        a.Margins[0] = int(m.top() * 500 / 18);
        a.Margins[1] = int(m.right() * 500 / 18);
        a.Margins[2] = int(m.bottom() * 500 / 18);
        a.Margins[3] = int(m.left() * 500 / 18);
        h.ApplyPageSetup(a);
        EXPECT_EQ(h.PageSize, c.name);
        EXPECT_EQ(h.MarginStyle, "");
        const QString pdf = dir.filePath(QStringLiteral("p%1.pdf").arg(c.code));
        h.SavePDF(pdf);
        EXPECT_EQ(PdfInfo(pdf).Size, c.size);
    }
    // Only the bottom margin changed: the margin rule is rebuilt.
    TPageSetupAnswer a;
    // The last case left 10x11 behind; code 9 brings back A4, which the size 842 x 595 confirms
    // for landscape.
    a.PaperCode = 9;
    a.Landscape = true;
    const QMarginsF m = h.CssMargins();
    a.Margins[0] = int(m.top() * 500 / 18);
    a.Margins[1] = int(m.right() * 500 / 18);
    // 5000 * 18 / 500 = 180, the fixed third number in the expected rule. The other three sides
    // keep their values.
    a.Margins[2] = 5000;
    a.Margins[3] = int(m.left() * 500 / 18);
    h.ApplyPageSetup(a);
    // The order is top, right, bottom, left, as in CSS. This is integer arithmetic that multiplies
    // first, so fractions are cut off only at the division.
    EXPECT_EQ(h.MarginStyle, QStringLiteral("@page {margin: %1 %2 180 %3").arg(a.Margins[0] * 18 / 500)
                                 .arg(a.Margins[1] * 18 / 500).arg(a.Margins[3] * 18 / 500));
    EXPECT_EQ(h.Orientation, 1);
    const QString land = dir.filePath("land.pdf");
    h.SavePDF(land);
    EXPECT_EQ(PdfInfo(land).Size, "842 x 595");
}

TEST(HtPrintPreview, ThePageSetupDialogsChoiceIsAppliedAndCancelKeepsTheSetup)
{
    QTemporaryDir dir;
    THtPrintPreview h;
    h.Prepare(kFourPages, QString());
    // The answers are queued before the clicks and used in order: the first dialog is accepted,
    // the second cancelled.
    TDialogScript script;
    script.ExpectPageSetup([](QDialog* d) {
        auto* units = d->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* landscape = d->findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* bottom = d->findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
        ASSERT_TRUE(units && landscape && bottom);
        // The unit is chosen before the margin, because the number typed is read in the current
        // unit. 50 mm gives the same 180 in the margin rule as the 5000 of the previous test.
        units->setCurrentIndex(0);   // millimetres
        landscape->click();
        bottom->setValue(50);
        d->accept();
    });
    // Portrait is selected before cancelling, so the test would notice if a change leaked out of a
    // rejected dialog.
    script.ExpectPageSetup([](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("portrait"))->click();
        d->reject();
    });
    h.PageSetupClick();
    EXPECT_EQ(h.Orientation, 1);
    EXPECT_TRUE(h.MarginStyle.contains(QStringLiteral(" 180 "))) << h.MarginStyle.toStdString();
    const QString style = h.MarginStyle;
    h.PageSetupClick();
    EXPECT_EQ(h.Orientation, 1);
    EXPECT_EQ(h.MarginStyle, style);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    const QString land = dir.filePath("land.pdf");
    h.SavePDF(land);
    EXPECT_EQ(PdfInfo(land).Size, "842 x 595");
}

TEST(HtPrintPreview, NavigationSearchAndSaveAs)
{
    THtPrintPreview f;
    f.Prepare(kFourPages, QString());
    // Stepping back on the first page must do nothing, and so must the surplus steps forward: five
    // from page 1 would lead to 6, but there are only four pages.
    f.PrevPageClick();
    EXPECT_EQ(f.CurrentPage(), 1);
    for (int k = 0; k < 5; ++k)
        f.NextPageClick();
    EXPECT_EQ(f.CurrentPage(), 4);

    f.SearchEdit->setText("a");
    // A single character does not start the delayed search; the second one does.
    EXPECT_FALSE(f.SearchTimer->isActive());
    f.SearchEdit->setText("ab");
    EXPECT_TRUE(f.SearchTimer->isActive());
    // The search is run directly, so the test neither waits for the timer nor depends on its
    // delay.
    f.RunSearch();
    // The heading is the number of the page with the hit: "ab" occurs only on page 4. A search
    // without hits shows a dash instead.
    EXPECT_EQ(f.SearchPanel->property("resultHtml").toString(),
              "<h3>4</h3>1. <a href=\"0\">NEGYEDIK <span>ab</span></a><br>");
    f.SearchEdit->setText("zz");
    f.RunSearch();
    EXPECT_EQ(f.SearchPanel->property("resultHtml").toString(), "<h3>-</h3>");
    f.SearchEdit->setText("IK");
    f.RunSearch();
    // MASODIK, HARMADIK and NEGYEDIK each contain IK once, while the first page has none, so there
    // are 3 hits.
    EXPECT_EQ(f.SearchData.L.size(), 3);

    QTemporaryDir dir;
    {
        TDialogScript s;
        // The name is given without an extension. Saving adds .pdf for true and .htm for false, so
        // the two calls do not overwrite each other.
        s.ExpectFile(TDialogKind::SaveFile, QString(), dir.filePath("ki"));
        f.SaveAsClick(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(PdfInfo(dir.filePath("ki.pdf")).Pages, 4);
    {
        TDialogScript s;
        s.ExpectFile(TDialogKind::SaveFile, QString(), dir.filePath("ki"));
        f.SaveAsClick(false);
    }
    QFile h(dir.filePath("ki.htm"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QByteArray b = h.readAll();
    EXPECT_TRUE(b.startsWith("\xFF\xFE<\0h\0t\0m\0l\0"));
    // After the two-byte mark FF FE, UTF-16 takes two bytes per QString unit, so the size shows
    // that the text was saved whole and in that encoding.
    EXPECT_EQ(b.mid(2).size(), kFourPages.size() * 2);
}

TEST(HtPrintPreview, PreviewWindowGrab)
{
    TDialogScript s;
    // The callback runs while the preview window is open, which is the only time it can be
    // grabbed; the returned mrCancel then closes it.
    s.ExpectForm("TervixHtPreviewFrame::THtPreviewForm", [](TForm* f) {
        f->resize(1000, 700);
        auto* p = f->findChild<THtPrintPreview*>();
        // ASSERT cannot be used in a callback that returns a value, so a separate check guards the
        // pointer.
        EXPECT_NE(p, nullptr);
        if (p)
            p->PageMergeClick(1);
        EXPECT_TRUE(f->grab().save(ShotPath("html_preview.png")));
        return mrCancel;
    });
    TervixHtPreviewFrame::ShowHtmlPrintPreview(kFourPages, QString(), QStringLiteral("Előnézet"), 1000, 700);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(QFile::exists(ShotPath("html_preview.png")));
}

TEST(HtmlEditor, AddressRulesOfPictures)
{
    struct Case { const char* file; const char* url; const char* out; };
    const Case cases[] = {
        {"C:\\kepek\\logo.png", "", "file://C:/kepek/logo.png"},
        {"FILE:///tmp/a.png", "", "FILE:///tmp/a.png"},
        {"/tmp/a.png", "x", "file:///tmp/a.png"},
        {"", "www.example.com/a.png", "http://www.example.com/a.png"},
        {"", "HTTPS://example.com/a.png", "HTTPS://example.com/a.png"},
        {"", "Http://example.com", "Http://example.com"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uAddImage::KepURL(c.file, c.url), c.out) << c.file << c.url;

    // With neither field filled, OK must leave the result at mrNone, so the form stays open.
    // Blanks alone count as empty.
    TAddImageForm f;
    f.OkClick();
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.edUrl->setText("  ");
    f.OkClick();
    EXPECT_EQ(f.ModalResult(), mrNone);
}

// A page above the limit (sparse) is refused unread with the Hungarian size
// text and the editor keeps its text; a small one opens.
TEST(HtmlEditor, APageAboveTheLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString nagy = dir.filePath(QStringLiteral("nagy.htm")), kicsi = dir.filePath(QStringLiteral("kicsi.htm"));
    // The file is one megabyte over the 16 MB limit, and being sparse it takes up hardly any disk
    // space.
    ASSERT_TRUE(tvxtest::WriteSparseFile(nagy, "<p>nagy</p>", 17LL * 1024 * 1024));
    // The markup is exactly 12 bytes long, so this file has no empty tail.
    ASSERT_TRUE(tvxtest::WriteSparseFile(kicsi, "<p>kicsi</p>", 12));
    TNagyHTMLEditorFrame fr;
    fr.LoadHTMLs(QStringLiteral("<p>Tisztelt Partnerünk!</p>"), QString());
    TDialogScript s;
    s.ExpectFile(TDialogKind::OpenFile, QString(), nagy);
    // The file dialog and the message are both queued first, because one trigger of the action
    // brings up the two in turn.
    s.Expect(QStringLiteral("A(z) %1 fájl mérete (17 MB) nagyobb a megengedett 16 MB-nál.").arg(nagy),
             QStringLiteral("OK"), TDialogScript::Exact);
    fr.acOpen->trigger();
    EXPECT_EQ(fr.E->toPlainText(), QStringLiteral("Tisztelt Partnerünk!"));
    // The same frame then opens the small file, which shows that a refusal does not block later
    // opening.
    s.ExpectFile(TDialogKind::OpenFile, QString(), kicsi);
    fr.acOpen->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(fr.E->toPlainText(), QStringLiteral("kicsi"));
}

TEST(HtmlEditor, SourceEditingAndLinks)
{
    TNagyHTMLEditorFrame fr;
    fr.LoadHTMLs(QStringLiteral("<p>Tisztelt Partnerünk!</p>"), QString());
    // The frame is never shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the panel itself was hidden. It is hidden when the help text is empty.
    EXPECT_FALSE(fr.SugoPanel->isVisibleTo(&fr));
    // Loading may leave the flag either way, so it is cleared to give the next check a known
    // start.
    fr.E->document()->setModified(false);
    {
        // Unchanged source: the modified flag stays off.
        TDialogScript s;
        s.ExpectForm("TfrmGetMemoValue", [](TForm* f) {
            EXPECT_EQ(f->Caption(), "Forrás szerkesztése");
            return mrOk;
        });
        fr.ForrasSzerkesztesClick();
        EXPECT_TRUE(s.Ok());
    }
    EXPECT_FALSE(fr.E->document()->isModified());
    {
        TDialogScript s;
        s.ExpectForm("TfrmGetMemoValue", [](TForm* f) {
            // The callback receives the base class; the cast relies on the form name given above.
            static_cast<TfrmGetMemoValue*>(f)->Memo->setPlainText("<h2>Új cím</h2><ol><li>egy</li></ol>");
            return mrOk;
        });
        fr.ForrasSzerkesztesClick();
    }
    EXPECT_TRUE(fr.E->document()->isModified());
    // The number of a list item is not part of the plain text; the heading and the item are only
    // separated by a line break.
    EXPECT_EQ(fr.E->toPlainText(), "Új cím\negy");
    EXPECT_EQ(fr.HeaderCaption(), "Header 2");
    QTextCursor c = fr.E->textCursor();
    // The end of the document lies in the list item, and the list style can only be changed while
    // the cursor is in a list.
    c.movePosition(QTextCursor::End);
    fr.E->setTextCursor(c);
    EXPECT_TRUE(fr.ListStyleEnabled());
    // Style 3 is lower case Roman numbering, written as type "i" in the HTML.
    fr.ListStyleClick(3);
    EXPECT_TRUE(fr.OuterHTML().contains("<ol type=\"i\"")) << fr.OuterHTML().toStdString();
    {
        TDialogScript s;
        s.ExpectForm("TfrmGetMemoValue", mrCancel == 2 ? QStringLiteral("btnCancel") : QString());
        fr.ForrasSzerkesztesClick();
    }

    // A link in the middle of a word wraps the word; at a blank the URL is the text.
    fr.LoadHTMLs(QStringLiteral("<p>lásd honlapunk itt</p>"), QStringLiteral("<p>súgó</p>"));
    EXPECT_TRUE(fr.SugoPanel->isVisibleTo(&fr));
    c = fr.E->textCursor();
    // "lásd " takes up 0 to 4 and "hon" 5 to 7, so 8 is inside the word. Nothing is selected;
    // ApplyLink has to find the word's limits itself.
    c.setPosition(8);  // "hon|lapunk"
    fr.E->setTextCursor(c);
    fr.ApplyLink("https://example.com", "Honlap", "_blank");
    QString html = fr.OuterHTML();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<a href=\"https://example.com\"[^>]*>.*honlapunk.*</a>")).match(html).hasMatch())
        << html.toStdString();
    c = fr.E->textCursor();
    c.movePosition(QTextCursor::End);
    // Two blanks are added and the cursor steps back between them, so it touches no word. The URL
    // lands there, which explains the blank before it and the one at the very end of the expected
    // text.
    c.insertText("  ");
    c.movePosition(QTextCursor::Left);
    fr.E->setTextCursor(c);
    fr.ApplyLink("http://x.hu/?a=1&b=2", "", "");
    EXPECT_EQ(fr.E->toPlainText(), "lásd honlapunk itt http://x.hu/?a=1&b=2 ");
    // In the attribute the ampersand must be escaped as &amp;, while the plain text above shows it
    // as typed.
    html = fr.OuterHTML();
    EXPECT_TRUE(html.contains("href=\"http://x.hu/?a=1&amp;b=2\"")) << html.toStdString();

    QTemporaryDir dir;
    // The PDF is made from the edited document, so the linked word must still be readable in it as
    // text.
    fr.SavePDFbe(dir.filePath("level.pdf"));
    EXPECT_TRUE(PdfPageText(dir.filePath("level.pdf"), 1).contains("honlapunk"));
}

TEST(HtmlEditor, EditorGrab)
{
    TNagyHTMLEditorFrame fr;
    // A fixed size keeps the picture comparable from run to run.
    fr.resize(1100, 600);
    fr.LoadHTMLs(QStringLiteral("<h1>Árajánlat</h1><p>Tisztelt <b>Partnerünk</b>!</p>"
                                "<ul><li>ofszet nyomás</li><li>kötészet</li></ul>"
                                "<table border=1><tr><td>Tétel</td><td>Ár</td></tr><tr><td>Szórólap</td><td>12 000 Ft</td></tr></table>"),
                 QStringLiteral("<p><i>{CIMZETT}</i> a címzett neve</p>"));
    // The snippet is inserted through the editor, so the grab also shows content added after
    // loading.
    fr.InsertSnippet("<hr>&nbsp;");
    fr.show();
    // Pending layout and paint events are handled before the grab, since show alone only queues
    // them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fr.grab().save(ShotPath("html_editor.png")));
    EXPECT_TRUE(QFile::exists(ShotPath("html_editor.png")));
}

}  // namespace

}  // namespace test_htmlpreview

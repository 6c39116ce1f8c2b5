// Band logic and controls of the engine without a database.

#include "platform/report/internal/qrfonts.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "tests/support/printlayout.h"
#include "tests/support/qtprinters.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace test_controls {

namespace {

// A report of n generated records; the detail shows "Sor <n>".
struct TCountReport {
    // OnNeedData takes the place of a data set: each call moves Row on and tells whether that
    // record exists, so with n = 1 the first call gives true and the second false. Row is left
    // past n after a run and must be set back to 0 before another Prepare. The handlers capture
    // this, so the object must stay where it was built.
    explicit TCountReport(int n)
    {
        Report.OnNeedData = [this, n](QObject*, bool& more) { more = ++Row <= n; };
        Detail = Report.CreateBand(rbDetail);
        Detail->Height = 20;
        auto* l = Detail->Add<TQRLabel>(QStringLiteral("lblSor"));
        l->SetBounds(0, 0, 200, 16);
        // Runs while the band prints, when Row already holds the current record's number; the text
        // passed by reference is what reaches the page.
        l->OnPrint = [this](TQRPrintable*, QString& v) { v = QStringLiteral("Sor %1").arg(Row); };
    }
    // Joins the pages' texts with a line of "--" between them, so one string comparison covers
    // both the order of the bands and the page breaks. Call it after Prepare.
    QString Text() const
    {
        QStringList pages;
        for (const TQRPageImage& p : Report.Printer()->Pages().Pages())
            pages.append(p.PlainText());
        return pages.join(QStringLiteral("\n--\n"));
    }
    TQuickRep Report;
    TQRBand* Detail;
    int Row = 0;
};

TEST(ReportBands, BeforePrintSuppressesChildFollowsForceNewPageBreaks)
{
    TCountReport r(4);
    TQRBand* child = r.Detail->CreateChild();
    child->Height = 16;
    auto* cl = child->Add<TQRLabel>();
    cl->Caption = QStringLiteral("gyerek");
    cl->SetBounds(0, 0, 100, 14);
    // Record 2 loses its detail band and with it the child, though the child's own handler would
    // let it print. Record 3 loses just the child. That leaves "gyerek" after Sor 1 and Sor 4
    // alone.
    r.Detail->BeforePrint = [&](TQRBand*, bool& print) { print = r.Row != 2; };
    child->BeforePrint = [&](TQRBand*, bool& print) { print = r.Row != 3; };
    TQRBand* summary = r.Report.CreateBand(rbSummary);
    summary->ForceNewPage = true;
    auto* sl = summary->Add<TQRLabel>();
    sl->Caption = QStringLiteral("vége");
    r.Report.Prepare();
    EXPECT_EQ(r.Text(), QStringLiteral("Sor 1\ngyerek\nSor 3\nSor 4\ngyerek\n--\nvége"));
}

TEST(ReportBands, BandsThatDoNotFitStartANewPageBelowThePageHeader)
{
    TCountReport r(100);
    r.Report.Page.Length = 100;
    r.Report.Page.PaperSize = qrCustom;
    r.Report.Page.TopMargin = r.Report.Page.BottomMargin = 10;   // 80 mm = 302 px
    TQRBand* header = r.Report.CreateBand(rbPageHeader);
    header->Height = 22;   // 280 px left: 14 rows
    auto* hl = header->Add<TQRSysData>();
    hl->Data = qrsPageNumber;
    hl->Text = QStringLiteral("Oldal ");
    r.Report.Prepare();
    ASSERT_EQ(r.Report.PageCount(), 8);   // 100 / 14 rows, rounded up
    const TQRPageImage& p2 = r.Report.Printer()->GetPage(2);
    // The header prints before the rows on each page, and page 1 took rows 1 to 14. Seven full
    // pages hold 98 rows, which leaves 99 and 100 for page 8.
    EXPECT_TRUE(p2.PlainText().startsWith(QStringLiteral("Oldal 2\nSor 15\n"))) << p2.PlainText().toStdString();
    EXPECT_TRUE(r.Report.Printer()->GetPage(8).PlainText().endsWith(QStringLiteral("Sor 100")));
}

TEST(ReportBands, ColumnsFillDownThenAcross)
{
    TCountReport r(5);
    r.Report.Page.PaperSize = qrCustom;
    r.Report.Page.Width = 100;
    r.Report.Page.Length = 30;   // 10 mm inside the margins: 37 px, one row of 20 px per column
    r.Report.Page.Columns = 2;
    r.Report.Page.ColumnSpace = 0;
    r.Report.Prepare();
    // One row in each of two columns makes two records a page, so five records need 2 + 2 + 1.
    ASSERT_EQ(r.Report.PageCount(), 3);
    const auto texts = r.Report.Printer()->GetPage(1).Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0).Text, QStringLiteral("Sor 1"));
    // With no space between columns, the second one starts exactly one band width to the right;
    // the detail band is thus as wide as a column, not as the page.
    EXPECT_NEAR(texts.at(1).Rect.left() - texts.at(0).Rect.left(), r.Detail->Width(), 0.01);
}

TEST(ReportBands, CompositeRunsItsReportsIntoOneNumberedSet)
{
    // At 14 rows a page, 20 records take 2 pages (14 + 6) and 30 take 3 (14 + 14 + 2), which gives
    // the 5 pages expected below.
    TCountReport a(20), b(30);
    for (TCountReport* r : {&a, &b}) {
        r->Report.Page.PaperSize = qrCustom;
        r->Report.Page.Length = 100;   // 14 rows with the footer
        TQRBand* f = r->Report.CreateBand(rbPageFooter);
        f->Height = 22;
        auto* pn = f->Add<TQRSysData>();
        pn->Data = qrsPageNumberOfCount;
    }
    TQRCompositeReport composite;
    // The list is filled by the handler, so it is Prepare that asks for the reports; nothing is
    // assigned beforehand.
    composite.OnAddReports = [&](TQuickRep*) { composite.Reports = {&a.Report, &b.Report}; };
    composite.Prepare();
    ASSERT_EQ(composite.PageCount(), 2 + 3);
    EXPECT_TRUE(composite.Printer()->GetPage(2).PlainText().endsWith(QStringLiteral("Sor 20\n2 / 5")));
    // The second report starts on a new page with its own first record, while the page numbers run
    // on from the first report.
    EXPECT_TRUE(composite.Printer()->GetPage(3).PlainText().startsWith(QStringLiteral("Sor 1\n")));
    EXPECT_TRUE(composite.Printer()->GetPage(5).PlainText().endsWith(QStringLiteral("5 / 5")));
    // The link to the composite lasts just for its run. If it stayed, the report could not number
    // its pages by itself below.
    EXPECT_EQ(a.Report.CompositeReport(), nullptr);
    // Alone again, a report counts its own pages.
    a.Row = 0;
    // Row had to go back to 0 first: the composite run left it past 20, and OnNeedData would have
    // announced no record at all.
    a.Report.Prepare();
    EXPECT_TRUE(a.Report.Printer()->GetPage(2).PlainText().endsWith(QStringLiteral("2 / 2")));
}

TEST(ReportControls, WordWrapStretchesTheBandAndClipsWithoutStretch)
{
    // Lines: 0 for "all the words, on several lines".
    struct TCase { const char* Name; bool WordWrap; bool AutoStretch; int Lines; };
    const TCase cases[] = {
        {"single line", false, false, 1},
        {"wrapped, clipped to the height", true, false, 1},
        {"wrapped and stretched", true, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuickRep rep;
        TQRBand* b = rep.CreateBand(rbDetail);
        b->Height = 20;
        auto* m = b->Add<TQRLabel>();
        m->Caption = QStringLiteral("egy kettő három négy öt hat hét nyolc kilenc tíz tizenegy tizenkettő");
        m->SetBounds(0, 0, 120, 18);
        m->WordWrap = c.WordWrap;
        m->AutoStretch = c.AutoStretch;
        TQRBand* after = rep.CreateBand(rbSummary);
        auto* l = after->Add<TQRLabel>();
        l->Caption = QStringLiteral("UTÁNA");
        rep.Prepare();
        const auto texts = rep.Printer()->GetPage(1).Texts();
        // Each printed line is a text of its own and the summary's label is the last one, hence
        // Lines + 1. For the stretched case the number of lines depends on the font, so it just
        // has to be three or more, and the lines joined by spaces must give back the whole
        // caption, with no word lost or repeated.
        if (c.Lines) {
            ASSERT_EQ(texts.size(), c.Lines + 1);
        } else {
            ASSERT_GE(texts.size(), 4);
            QStringList words;
            for (int i = 0; i + 1 < texts.size(); ++i)
                words.append(texts.at(i).Text);
            EXPECT_EQ(words.join(QLatin1Char(' ')), m->Caption);
        }
        // The next band starts below the stretched text.
        EXPECT_GE(texts.last().Rect.top(), texts.at(texts.size() - 2).Rect.bottom() - 0.01);
    }
}

// The one check of printed texts: a small report with one case of each way
// a text fails to print gives one line per case, naming it; with the boxes
// made large enough the same texts pass.
TEST(ReportTextFit, EachWayATextFailsToPrintIsNamedOnceAndRoomyBoxesPass)
{
    // Both rounds print the same texts in the same fonts; tag switches only sizes and positions. A
    // fault reported in the first round and gone in the second therefore comes from the box and
    // not from the text.
    for (const bool tag : {false, true}) {
        SCOPED_TRACE(tag ? "roomy boxes" : "tight boxes");
        TQuickRep rep;
        TQRBand* b = rep.CreateBand(rbDetail);
        b->Height = 400;
        // the paper's right edge in the band
        const double papir = rep.PaperSizePx().width() - rep.PrintAreaPx().left();
        // Adds a label at a place given in the band's own pixels and returns it, so a case can
        // still change its font, wrapping or alignment before Prepare.
        const auto cimke = [&](const char* t, double x, double y, double w, double h) {
            auto* l = b->Add<TQRLabel>();
            l->Caption = QString::fromUtf8(t);
            l->SetBounds(x, y, w, h);
            return l;
        };
        cimke("Szállítólevél/Delivery note", 0, 0, tag ? 200 : 60, 18);
        // 14 points are about 18.7 px at 96 dpi, more than the tight height of 15 and less than
        // the roomy 24. The width of 160 is the same in both rounds, so height is the one thing
        // tested.
        cimke("Szállítólevél", 0, 30, 160, tag ? 24 : 15)->Font.PointSize = 14;
        // The wrapped text needs one line more than the 26 px hold; at 60 px all its lines fit.
        auto* harom = cimke("Darabszám / Number of packages", 0, 60, 70, tag ? 60 : 26);
        harom->Font.PointSize = 6;
        harom->WordWrap = true;
        // The tight width is less than the first word needs, so wrapping has to cut inside the
        // word. The height of 120 is ample in both rounds and raises no second fault.
        auto* szo = cimke("Raktármozgási díj", 200, 60, tag ? 140 : 40, 120);
        szo->WordWrap = true;
        cimke("Első", 0, 190, 80, 18);
        // The first label's box ends at x = 80. Starting at 20 the second one lies over it,
        // starting at 100 it stands clear.
        cimke("Második", tag ? 100 : 20, 190, 80, 18);
        // Right-aligned, the number ends at x = 240. The next label at 242 leaves a gap of 2 px,
        // which reads as one text though nothing overlaps; at 250 the gap is 10 px.
        auto* osszeg = cimke("31", 200, 190, 40, 18);
        osszeg->Alignment = Qt::AlignRight;
        cimke("Doboz", tag ? 250 : 242, 190, 60, 18);
        // A frame from x = 0 to 100. The label inside it starts on the left line in the tight
        // round and 4 px further in in the roomy one.
        auto* keret = b->Add<TQRShape>();
        keret->SetBounds(0, 220, 100, 24);
        cimke("Méret:", tag ? 4 : 0, 223, 80, 18);
        // The box is 100 px wide: from papir - 20 it reaches 80 px past the paper, from papir -
        // 120 it ends 20 px before the edge.
        cimke("Összesen", tag ? papir - 120 : papir - 20, 260, 100, 18);
        auto* kep = b->Add<TQRImage>();
        QImage qr(20, 20, QImage::Format_RGB32);
        qr.fill(Qt::black);
        kep->Picture = qr;
        kep->Stretch = true;
        // In the tight round the picture covers x 20 to 60 and y 290 to 330, where the label added
        // next is printed; at x = 150 it is out of the way.
        kep->SetBounds(tag ? 150 : 20, 290, 40, 40);
        cimke("Teljes", 0, 300, 60, 18);
        rep.Prepare();
        QStringList hibak = tvxtest::PageLayoutFaults(rep);
        if (tag) {
            EXPECT_EQ(hibak.join(u'\n').toStdString(), "");
            continue;
        }
        // the figures depend on the font's metrics
        for (QString& h : hibak)
            h.remove(QRegularExpression(QStringLiteral(" \\([^)]*\\)")));
        // The whole list is compared, so an extra fault, a missing one or a different order fails
        // too. The order is that in which the labels were added.
        EXPECT_EQ(hibak.join(u'\n').toStdString(),
                  QStringList({
                      QStringLiteral("page 1: \"Szállítólevél/Delivery note\" is wider than its box"),
                      QStringLiteral("page 1: \"Szállítólevél\" is taller than its box"),
                      QStringLiteral("page 1: \"Darabszám / Number of packages\" loses 1 wrapped line(s)"),
                      QStringLiteral("page 1: \"Raktármozgási díj\" breaks the word \"Raktármozgási\""),
                      QStringLiteral("page 1: \"Első\" overprints \"Második\""),
                      QStringLiteral("page 1: \"31\" runs into \"Doboz\""),
                      QStringLiteral("page 1: \"Méret:\" stands on a frame line"),
                      QStringLiteral("page 1: \"Összesen\" runs past the paper"),
                      QStringLiteral("page 1: \"Teljes\" overprints the picture or symbol"),
                  })
                      .join(u'\n')
                      .toStdString());
    }
}

// A line's end in the PDF is where the engine's measure puts it: lines of
// several sizes and weights, each in a box as wide as its measure, right-
// aligned to the paper's edge; pdftotext reads each line's last word ending
// within half a point of the paper.
TEST(ReportTextFit, ALineEndsInThePdfWhereItsMeasureEndsIt)
{
    TQuickRep rep;
    // Without side margins the band reaches the paper's edges, so a box ending at papir ends at
    // the edge itself.
    rep.Page.LeftMargin = rep.Page.RightMargin = 0;
    TQRBand* b = rep.CreateBand(rbDetail);
    b->Height = 400;
    const double papir = rep.PaperSizePx().width() - rep.PrintAreaPx().left();
    const QString szoveg = QStringLiteral("PP fehér fényes 60 mikron akrilát ragasztóval glassine hordozón Wawa");
    double y = 0;
    for (const double pont : {5.0, 6.0, 7.5, 8.0, 10.0, 12.0})
        for (const bool felkover : {false, true}) {
            auto* l = b->Add<TQRLabel>();
            l->Caption = szoveg;
            l->Font.PointSize = pont;
            l->Font.Bold = felkover;
            // The box is the measured width plus half a pixel, and its right side is the paper's
            // edge. If the PDF drew the text wider than it was measured, the last word would run
            // past the paper.
            const double w = qrfonts::TextWidth(l->Font, szoveg) + 0.5;
            l->SetBounds(papir - w, y, w, qrfonts::LineHeight(l->Font) + 1);
            l->Alignment = Qt::AlignRight;
            y += l->Height + 4;
        }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("szelek.pdf"));
    // This call also writes the PDF that PdfWords reads below, so it has to come first. No Prepare
    // is needed before it.
    EXPECT_EQ(tvxtest::ReportLayoutFaults(&rep, pdf).join(u'\n').toStdString(), "");
    QList<QSizeF> lapok;
    const QList<tvxtest::TPdfWord> szavak = tvxtest::PdfWords(pdf, &lapok);
    ASSERT_EQ(lapok.size(), 1);
    int vegek = 0;
    for (const tvxtest::TPdfWord& w : szavak)
        if (w.Text == QStringLiteral("Wawa")) {
            ++vegek;
            // Tests for overrun alone, within the half point allowed; the word's top is printed to
            // tell which line failed.
            EXPECT_LE(w.Box.right(), lapok[0].width() + 0.5) << w.Box.top();
        }
    // Six sizes in two weights make 12 lines, each ending in the word once. The count catches a
    // line that is missing or whose last word was split, which the loop alone would pass over.
    EXPECT_EQ(vegek, 12);
}

// A report of one Code 128 "ABC-123" at the given angle and bounds, prepared.
TQRBarcode* Code128Report(TQuickRep& rep, int angle, const QRectF& bounds)
{
    TQRBand* b = rep.CreateBand(rbDetail);
    // The band is made 50 px taller than the control's lower edge, so the symbol lies inside it at
    // either angle.
    b->Height = bounds.bottom() + 50;
    auto* code = b->Add<TQRBarcode>();
    code->Symbology = 20;
    code->Text = QStringLiteral("ABC-123");
    code->Angle = angle;
    code->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    // The pages stay in the caller's rep, so the caller can compare the printed operations with
    // the bounds of the returned control.
    rep.Prepare();
    return code;
}

TEST(ReportControls, BarcodesComeFromZint)
{
    QString error;
    const QList<QRectF> qr = TQRBarcode::Encode(58, QStringLiteral("Tervix 12345"), &error);
    EXPECT_GT(qr.size(), 20);
    EXPECT_TRUE(error.isEmpty());
    // Encode knows nothing of the control's size: it returns the bars as parts of a unit square,
    // to be scaled to the bounds later. The small margin allows for rounding.
    for (const QRectF& r : qr)
        ASSERT_TRUE(QRectF(0, 0, 1, 1).adjusted(-1e-4, -1e-4, 1e-4, 1e-4).contains(r));
    // EAN-13 takes digits only.
    EXPECT_TRUE(TQRBarcode::Encode(13, QStringLiteral("12A"), &error).isEmpty());
    // The same variable was empty after the QR code above, so the message must come from the
    // refused text.
    EXPECT_FALSE(error.isEmpty());

    TQuickRep rep;
    TQRBarcode* code = Code128Report(rep, 0, QRectF(10, 10, 200, 60));
    const TQRPageImage& page = rep.Printer()->GetPage(1);
    int bars = 0;
    for (const TQRPageOp& op : page.Ops())
        if (op.Kind == TQRPageOp::opRect) {
            ++bars;
            // BoundsRect is relative to the band, the page's operations to the paper. The only
            // band starts at the print area's corner, so shifting by that corner makes the two
            // comparable.
            EXPECT_TRUE(code->BoundsRect().translated(rep.PrintAreaPx().topLeft()).adjusted(-0.01, -0.01, 0.01, 0.01).contains(op.Rect));
        }
    EXPECT_GT(bars, 10);
    EXPECT_TRUE(page.ContainsText(QStringLiteral("ABC-123"), Qt::CaseSensitive));
}

// Turned a quarter to the left: the bars lie across a tall control, its
// text turned with them, and the symbol's start at the bottom.
TEST(ReportControls, ABarcodeOnItsSide)
{
    TQuickRep rep;
    TQRBarcode* code = Code128Report(rep, 90, QRectF(10, 10, 60, 200));
    const QRectF r = code->BoundsRect().translated(rep.PrintAreaPx().topLeft()).adjusted(-0.01, -0.01, 0.01, 0.01);
    // The upright symbol tells how many bars to expect. Turning may move the bars but must not
    // merge, split or drop one, so the counts are compared before the order is.
    const QList<QRectF> upright = TQRBarcode::Encode(20, QStringLiteral("ABC-123"));
    ASSERT_FALSE(upright.isEmpty());
    QList<QRectF> bars;
    int turnedTexts = 0;
    for (const TQRPageOp& op : rep.Printer()->GetPage(1).Ops()) {
        if (op.Kind == TQRPageOp::opRect) {
            EXPECT_TRUE(r.contains(op.Rect));
            EXPECT_GT(op.Rect.width(), op.Rect.height()) << "a bar lies across";
            bars << op.Rect;
        } else if (op.Kind == TQRPageOp::opText && op.Text == QStringLiteral("ABC-123")) {
            EXPECT_EQ(op.Angle, 90);
            EXPECT_TRUE(r.contains(op.Rect));
            ++turnedTexts;
        }
    }
    EXPECT_EQ(turnedTexts, 1);
    ASSERT_EQ(bars.size(), upright.size());
    // The first bar of the symbol (its start character) is the lowest.
    const auto lowest = std::max_element(bars.begin(), bars.end(),
                                         [](const QRectF& a, const QRectF& c) { return a.bottom() < c.bottom(); });
    EXPECT_EQ(lowest - bars.begin(), 0);
}

TEST(ReportControls, ExpressionsTable)
{
    struct TCase { const char* Expr; const char* Text; };
    // Rows with a chain of equal operators check that they group from the left: 1 - 2 - 3 is (1 -
    // 2) - 3 = -4, where grouping from the right would give 2, and 8 / 2 / 2 * 3 is ((8 / 2) / 2)
    // * 3 = 6. COPY counts from 1, so position 2 and length 3 of "Tervix" give "erv".
    const TCase cases[] = {
        {"1 + 2 * 3", "7"},
        {"'a' + 'b'", "ab"},
        {"IF(2 > 1, 'igen', 'nem')", "igen"},
        {"UPPER('árvíz')", "ÁRVÍZ"},
        {"COPY('Tervix', 2, 3)", "erv"},
        // Bounds clamped to the text; a negative count takes the rest.
        {"COPY('Tervix', -2147483648, 3)", "Ter"},
        {"COPY('Tervix', 99999999999, 3)", ""},
        {"COPY('Tervix', 3, 99999999999)", "rvix"},
        {"COPY('Tervix', 3, -2147483648)", "rvix"},
        {"1 - 2 - 3", "-4"},
        {"8 / 2 / 2 * 3", "6"},
        {"not (1 = 1) or 2 <> 2", "False"},
        {"PAGENUMBER", "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expr);
        TQuickRep rep;
        TQRBand* b = rep.CreateBand(rbTitle);
        auto* e = b->Add<TQRExpr>();
        e->Expression = QString::fromUtf8(c.Expr);
        rep.Prepare();
        EXPECT_EQ(rep.Printer()->GetPage(1).PlainText(), QString::fromUtf8(c.Text));
    }
    TQuickRep rep;
    auto* e = rep.CreateBand(rbTitle)->Add<TQRExpr>();
    e->Expression = QStringLiteral("1 +");
    // Storing a broken expression raises nothing; the missing operand is reported when the report
    // is prepared.
    EXPECT_THROW(rep.Prepare(), Exception);
}

// A field without a data set's name comes from the band's own data set
// first, then the report's; a named data set is found wherever the report
// uses it, a data text's among them.
TEST(ReportControls, ExpressionFieldsComeFromTheBandsOwnDataSetAndNamedOnesFromAnywhere)
{
    // Makes an open data set in memory with one text field and one record. The field must be
    // defined before CreateDataSet, and Post stores the value. The object name is the one
    // expressions use in front of the dot.
    const auto adat = [](const char* Nev, const char* Mezo, const char* Ertek) {
        auto d = std::make_unique<TClientDataSet>();
        d->setObjectName(QString::fromUtf8(Nev));
        d->FieldDefs().Add(QString::fromUtf8(Mezo), ftString, 20);
        d->CreateDataSet();
        d->Append();
        d->FieldByName(QString::fromUtf8(Mezo))->SetAsString(QString::fromUtf8(Ertek));
        d->Post();
        return d;
    };
    const auto elso = adat("Elso", "nev", "a"), masodik = adat("Masodik", "nev", "b"), harmadik = adat("Harmadik", "csak", "c");
    TQuickRep rep;
    rep.SetDataSet(elso.get());
    TQRBand* cim = rep.CreateBand(rbTitle);
    TQRSubDetail* sub = rep.CreateSubDetail(QStringLiteral("subMasodik"));
    sub->SetDataSet(masodik.get());
    auto* fej = new TQRBand(&rep, rbGroupHeader);
    sub->HeaderBand = fej;
    auto* szoveg = rep.CreateBand(rbSummary)->Add<TQRDBText>();
    // This text is the report's one link to the third data set. It is what lets the title and the
    // sub-detail name Harmadik, although they print before the summary band that holds it.
    szoveg->SetDataSet(harmadik.get());
    szoveg->DataField = QStringLiteral("csak");
    double y = 0;
    // Adds an expression on a row of its own and makes the band high enough for it. y runs on from
    // band to band, so the three expressions stand at 0, 20 and 40 in their bands.
    const auto kif = [&](TQRBand* b, const char* k) {
        b->Height = std::max(b->Height, y + 20);
        auto* e = b->Add<TQRExpr>();
        e->Expression = QString::fromUtf8(k);
        e->SetBounds(0, y, 300, 16);
        y += 20;
    };
    kif(cim, "'cím ' + nev + Masodik.nev + Harmadik.csak");
    // The header band was given no data set itself and takes that of the sub-detail it belongs to:
    // nev is "b" here, while the same word gives "a" in the title.
    kif(fej, "'fej ' + nev + Elso.nev");
    // The name in capitals checks that data sets are found in any case.
    kif(sub, "'sor ' + nev + Elso.nev + HARMADIK.csak");
    rep.Prepare();
    const QString t = rep.Printer()->GetPage(1).PlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("cím abc"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("fej ba"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("sor bac"))) << t.toStdString();
    TQuickRep hibas;
    hibas.SetDataSet(elso.get());
    auto* e = hibas.CreateBand(rbTitle)->Add<TQRExpr>();
    e->Expression = QStringLiteral("Negyedik.nev");
    // A data set that the report does not use is an error, not an empty value.
    EXPECT_THROW(hibas.Prepare(), Exception);
}

TEST(ReportControls, LongExpressionChainsEvaluateAndDeepNestingIsRefused)
{
    // Prepares a report with this single expression and returns the page's text; errors from
    // Prepare pass on to the caller.
    auto run = [](const QString& expr) {
        TQuickRep rep;
        rep.CreateBand(rbTitle)->Add<TQRExpr>()->Expression = expr;
        rep.Prepare();
        return rep.Printer()->GetPage(1).PlainText();
    };
    const int n = 30000;
    // Long chains are not nesting: 30000 operators in a row must not use up a level each. The
    // chain of "or" is true through its last operand alone, so it has to be read to the end. The
    // nested cases stay under the limit of 256, and their signs tell whether a level was lost: 200
    // times "not" cancels out, while 201 minus signs leave -5.
    const struct {
        QString Expr;
        const char* Text;
    } chains[] = {
        {QStringLiteral("1") + QStringLiteral(" + 1").repeated(n), "30001"},
        {QStringLiteral("0") + QStringLiteral(" - 1").repeated(n), "-30000"},
        {QStringLiteral("1 = 1") + QStringLiteral(" and 2 > 1").repeated(n), "True"},
        {QStringLiteral("1 = 2") + QStringLiteral(" or 1 = 2").repeated(n) + QStringLiteral(" or 1 = 1"), "True"},
        {QStringLiteral("'a'") + QStringLiteral(" + 'b'").repeated(3), "abbb"},
        {QStringLiteral("(").repeated(200) + QStringLiteral("7") + QStringLiteral(")").repeated(200), "7"},
        {QStringLiteral("not ").repeated(200) + QStringLiteral("(1 = 2)"), "False"},
        {QStringLiteral("- ").repeated(201) + QStringLiteral("5"), "-5"},
    };
    for (const auto& c : chains) {
        SCOPED_TRACE(c.Expr.left(40).toStdString());
        EXPECT_EQ(run(c.Expr), QString::fromLatin1(c.Text));
    }
    // Each way of nesting is tried far beyond the limit, where unchecked recursion could exhaust
    // the stack. The last case, with 257 parentheses, is just one level over it.
    const QString deep[] = {
        QStringLiteral("(").repeated(10000) + QStringLiteral("1") + QStringLiteral(")").repeated(10000),
        QStringLiteral("not ").repeated(10000) + QStringLiteral("true"),
        QStringLiteral("1 + ") + QStringLiteral("- ").repeated(10000) + QStringLiteral("1"),
        QStringLiteral("UPPER(").repeated(10000) + QStringLiteral("'a'") + QStringLiteral(")").repeated(10000),
        QStringLiteral("(").repeated(257) + QStringLiteral("1") + QStringLiteral(")").repeated(257),
    };
    for (const QString& expr : deep) {
        SCOPED_TRACE(expr.left(20).toStdString());
        // The exception is caught by hand because its text matters: it shows that the depth limit
        // refused the expression and not some other error.
        try {
            run(expr);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Túl mély egymásba ágyazás a kifejezésben (legfeljebb 256 szint)!"));
        }
    }
}

// A label turned by 90 degrees keeps its text and box, paints ink taller
// than wide inside the box, and survives the stored form; pages without a
// turned text keep the old stored format.
TEST(ReportControls, TurnedLabelPaintsUpwardsAndIsStored)
{
    TQuickRep rep;
    // The lambda keeps its own counter, and mutable lets it change it. The first call gives the
    // one record, later calls give none.
    rep.OnNeedData = [n = 0](QObject*, bool& more) mutable { more = ++n <= 1; };
    TQRBand* band = rep.CreateBand(rbDetail);
    band->Height = 300;
    auto* l = band->Add<TQRLabel>(QStringLiteral("lblFel"));
    l->SetBounds(20, 10, 40, 280);
    l->Caption = QStringLiteral("FELFELÉ OLVASHATÓ SZÖVEG");
    l->Font.PointSize = 16;
    l->Angle = 90;
    l->Alignment = Qt::AlignHCenter;
    l->VerticalAlignment = Qt::AlignVCenter;
    rep.Prepare();
    const TQRPageImage& page = rep.Printer()->Pages().Page(0);
    ASSERT_EQ(page.Texts().size(), 1);
    EXPECT_EQ(page.Texts().first().Text, l->Caption);

    // At 96 dpi one image pixel is one pixel of the layout, so the ink can be compared directly
    // with the printed box.
    const QImage img = page.ToImage(96);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Upright text of this length would be much wider than high. Three times higher than wide
    // shows that the letters themselves were turned, not just the box.
    EXPECT_GT(ink.height(), 3 * ink.width());
    const QRectF box = page.Ops().front().Rect;
    EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(QRectF(ink))) << ink.x() << "," << ink.y();

    // Stored before the second Prepare, which makes new pages; page refers into the printer's
    // pages and is not used after that.
    const QByteArray stored = page.SaveToBytes();
    TQRPageImage back;
    ASSERT_TRUE(back.LoadFromBytes(stored));
    EXPECT_TRUE(back == page);
    EXPECT_EQ(back.Ops().front().Angle, 90);

    l->Angle = 0;
    rep.Prepare();
    const QByteArray flat = rep.Printer()->Pages().Page(0).SaveToBytes();
    // Bytes 4 to 7 tell the two formats apart: 1 for the page without a turned text, 2 for the
    // page with one.
    EXPECT_EQ(flat.mid(4, 4), QByteArray::fromHex("00000001"));
    EXPECT_EQ(stored.mid(4, 4), QByteArray::fromHex("00000002"));
}

// A sub-detail marked to print once when empty prints its band once, data
// blank, between its header and footer; without the mark only the header
// and footer print.
TEST(ReportBands, SubDetailPrintsOnceOnAnEmptyDataSetWhenMarked)
{
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once);
        TCountReport r(1);
        TClientDataSet empty;
        empty.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
        // Creates the data set open but without a record, the case in which a sub-detail would
        // normally have nothing to print.
        empty.CreateDataSet();
        TQRSubDetail* sub = r.Report.CreateSubDetail(QStringLiteral("subUres"));
        sub->SetDataSet(&empty);
        // Set in both rounds, so the header and footer print either way and PrintOnceIfEmpty alone
        // decides about the band between them.
        sub->PrintIfEmpty = true;
        sub->PrintOnceIfEmpty = once;
        sub->Height = 16;
        auto* sor = sub->Add<TQRLabel>();
        sor->Caption = QStringLiteral("aláírás ....");
        sor->SetBounds(0, 0, 200, 14);
        auto* header = new TQRBand(&r.Report, rbGroupHeader);
        header->Height = 16;
        header->Add<TQRLabel>()->Caption = QStringLiteral("fej");
        sub->HeaderBand = header;
        TQRBand* footer = r.Report.CreateBand(rbGroupFooter);
        footer->Height = 16;
        footer->Add<TQRLabel>()->Caption = QStringLiteral("láb");
        sub->FooterBand = footer;
        r.Report.Prepare();
        EXPECT_EQ(r.Text(), once ? QStringLiteral("Sor 1\nfej\naláírás ....\nláb") : QStringLiteral("Sor 1\nfej\nláb"));
    }
}

}  // namespace

// A page's one-line texts drawn from their kept layouts give the very
// pixels the box form of drawText gives: every alignment, texts that fit,
// overflow (clipped) or have trailing spaces, repeated texts drawn from the
// kept layout, and the forms it leaves to drawText (an ampersand, a tab, a
// right-to-left text, an underlined font).
TEST(ReportPages, KeptLayoutsDrawThePixelsOfTheBoxForm)
{
    TQRPageImage page(QSizeF(600, 400));
    const QString texts[] = {QStringLiteral("Árvíztűrő tükörfúrógép"), QStringLiteral("12 345,67"),
                             QStringLiteral("db  "), QStringLiteral("  x"),
                             QStringLiteral("Egy igen hosszú szöveg, amely nem fér el a dobozban"),
                             QStringLiteral("A & B"), QStringLiteral("a\tb"), QStringLiteral("שלום"), QStringLiteral("W")};
    const int flags[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignVCenter,
                         Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter};
    TQRFontSpec normal, nagy, alahuzott;
    nagy.PointSize = 14;
    nagy.Bold = true;
    alahuzott.Underline = true;
    const TQRFontSpec* fonts[] = {&normal, &nagy, &alahuzott};
    double y = 2;
    int n = 0;
    // One round adds 9 texts in 4 alignments, 36 boxes. As 36 divides by 4, 3 and 2, the second
    // round meets the same column, font, width and height for each text and differs only in y, so
    // it asks for exactly the layouts the first round used.
    for (int round = 0; round < 2; ++round)
        for (const QString& t : texts)
            for (int f : flags) {
                // The fractions put boxes between whole pixels, where a difference in rounding
                // would show. The widest box, 134.25, is less than the column step of 148.7, so
                // neighbours in a row do not overlap.
                const QRectF r(3.3 + (n % 4) * 148.7, y, 120.25 + (n % 3) * 7, 14.5 + (n % 2) * 6);
                page.AddText(r, t, *fonts[n % 3], f);
                if (++n % 4 == 0)
                    y += 11.75;
            }
    // Draws on a fresh white image, twice the page's size, with the same hints each time, so two
    // images can differ only through the drawing function passed in.
    auto kep = [&](auto Rajzol) {
        QImage img(1200, 800, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Rajzol(p);
        return img;
    };
    const QRectF cel(0, 0, 1200, 800);
    // The reference image: every operation goes through drawText with its box, font and flags.
    // Scaling by 2 matches the 1200 x 800 target that Paint gets for the 600 x 400 page.
    const QImage dobozzal = kep([&](QPainter& p) {
        p.save();
        p.scale(2, 2);
        for (const TQRPageOp& op : page.Ops()) {
            p.setFont(qrfonts::PaintFont(op.Font, p.device()));
            p.setPen(op.Font.Color);
            p.drawText(op.Rect, op.Flags | Qt::TextSingleLine, op.Text);
        }
        p.restore();
    });
    // The images must be equal pixel by pixel, with no tolerance. This first Paint meets the
    // second round's repeats already within one pass.
    EXPECT_EQ(kep([&](QPainter& p) { page.Paint(p, cel); }), dobozzal);
    // Again, every layout now kept.
    EXPECT_EQ(kep([&](QPainter& p) { page.Paint(p, cel); }), dobozzal);
}

}  // namespace test_controls

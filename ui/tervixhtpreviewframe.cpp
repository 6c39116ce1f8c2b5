/*
 * Lays an HTML report out into pages and shows, searches, prints or saves them. Prepare is the
 * hub: it stores the report and style, builds a new THtPrintDoc, and has BuildPreview draw it into
 * label images and thumbnails. A page belongs to the document, while a sheet is one paper side
 * carrying HPages by VPages of them. Preview and printing share DrawSheet, so both place pages
 * alike. Merging and page setup run Prepare again, while zooming only redraws. The functions at
 * the end host the frame in a modal window or use it unshown to write a PDF.
 */
#include "ui/tervixhtpreviewframe.h"

#include "framework/tervixformdevexunit.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// CSS counts 96 pixels to the inch of 25.4 mm, so an A4 width of 210 mm is about 793.7 px. Page
// sizes, margins and line rectangles in THtPrintDoc use this unit.
constexpr double kPxPerMm = 96.0 / 25.4;
// Margins of a page without a margin rule: 10 mm.
constexpr double kDefaultMarginPx = 10 * kPxPerMm;

// "@page {margin: t r b l" in CSS pixels, or nothing.
bool ParseMarginRule(const QString& css, QMarginsF& m)
{
    // All four numbers are needed: the one- to three-value shorthand forms do not match. The
    // closing brace is not required, which lets the text built by ApplyPageSetup match.
    static const QRegularExpression re(
        QStringLiteral(R"(@page\s*\{[^}]*margin\s*:\s*(-?\d+(?:\.\d+)?)(?:px)?\s+(-?\d+(?:\.\d+)?)(?:px)?\s+(-?\d+(?:\.\d+)?)(?:px)?\s+(-?\d+(?:\.\d+)?))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto mt = re.match(css);
    if (!mt.hasMatch())
        return false;
    // CSS lists top, right, bottom, left, but QMarginsF takes left, top, right, bottom. "1 2 3 4"
    // thus becomes left 4, top 1, right 2, bottom 3. Without a match m is left untouched, and
    // CssMargins relies on that.
    m = QMarginsF(mt.captured(4).toDouble(), mt.captured(1).toDouble(), mt.captured(2).toDouble(),
                  mt.captured(3).toDouble());
    return true;
}

// The document asks for landscape pages ("@page {size: ... landscape}").
bool DocumentLandscape(const QString& html)
{
    // After "size:" the search stops at a semicolon or closing brace, so the word landscape in a
    // later declaration does not count.
    static const QRegularExpression re(QStringLiteral(R"(@page\s*\{[^}]*size\s*:[^;}]*landscape)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(html).hasMatch();
}

QString EscapeHtml(const QString& s)
{
    return s.toHtmlEscaped();
}

}  // namespace

// --- the print document ------------------------------------------------------

THtPrintDoc::THtPrintDoc() : FDoc(std::make_unique<QTextDocument>()), FPaper(QPageSize::A4) {}
THtPrintDoc::~THtPrintDoc() = default;

// The whole paper in CSS pixels, margins included. A4 gives about 794 x 1123, or 1123 x 794 when
// FLandscape is set.
QSizeF THtPrintDoc::PageSizePx() const
{
    QSizeF mm = FPaper.size(QPageSize::Millimeter);
    if (FLandscape)
        mm.transpose();
    return mm * kPxPerMm;
}

void THtPrintDoc::Generate(const QString& html, const QString& css, const QPageSize& paper, bool landscape,
                           const QMarginsF& margins, bool scaleToFit)
{
    // PageSizePx reads FPaper and FLandscape, so both must be set before it is called below.
    FPaper = paper;
    FLandscape = landscape;
    FMargins = margins;
    // The style sheet must be in place before setHtml, because QTextDocument applies it while
    // importing the HTML. The document margin is zero because DrawPage adds the page margins
    // itself.
    FDoc->setDefaultStyleSheet(css);
    FDoc->setDocumentMargin(0);
    FDoc->setHtml(html);
    const QSizeF page = PageSizePx();
    // The floor of 10 px keeps the body positive when the margins exceed the paper; a page height
    // that is not positive would switch pagination off.
    const QSizeF body(std::max(10.0, page.width() - margins.left() - margins.right()),
                      std::max(10.0, page.height() - margins.top() - margins.bottom()));
    FScale = 1;
    FDoc->setPageSize(body);
    if (scaleToFit) {
        // Content wider than the page is shrunk to the page width.
        FDoc->setTextWidth(-1);
        // With wrapping off, idealWidth is the natural width of the content. For a body 700 px
        // wide and content 1000 px wide, FScale becomes 0.7 and the layout page 1000 px wide,
        // which DrawPage shrinks back to 700.
        const double ideal = FDoc->idealWidth();
        if (ideal > body.width())
            FScale = body.width() / ideal;
        // Needed even when FScale stays 1: setTextWidth dropped the page height, and without this
        // call the document would be one endless page.
        FDoc->setPageSize(body / FScale);
    }
    FPageCount = std::max(1, FDoc->pageCount());
}

// Draws one page into any rectangle of any painter by stacking transforms: target, margins,
// FScale, then a shift up to the wanted page. The painter's state is restored at the end, so
// DrawSheet can call this repeatedly.
void THtPrintDoc::DrawPage(QPainter& p, int index, const QRectF& target) const
{
    const QSizeF page = PageSizePx();
    const QSizeF body = FDoc->pageSize();
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / page.width(), target.height() / page.height());
    p.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    p.translate(FMargins.left(), FMargins.top());
    p.scale(FScale, FScale);
    // The clip is set before the shift below, so it stays fixed on the body area while the
    // document slides beneath it. With a body height of 1000, index 2 moves the document up by
    // 2000.
    p.setClipRect(QRectF(QPointF(0, 0), body));
    p.translate(0, -index * body.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    // The layout wants its clip in document coordinates, hence the page offset here. It lets the
    // layout skip blocks outside this page.
    ctx.clip = QRectF(0, index * body.height(), body.width(), body.height());
    // Black is forced so that the text colour of a dark desktop theme does not reach the white
    // paper.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    FDoc->documentLayout()->draw(&p, ctx);
    p.restore();
}

// Lists the laid-out text lines of one page with rectangles in unscaled page pixels, margins
// included. RunSearch keeps these rectangles, and BuildPreview scales them to the image.
QList<THtPrintDoc::TLine> THtPrintDoc::PageLines(int index) const
{
    QList<TLine> out;
    const double h = FDoc->pageSize().height();
    for (QTextBlock b = FDoc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = FDoc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine line = l->lineAt(i);
            const double y = br.top() + line.y();
            // A line belongs to the page that holds its top edge. With h = 1000, a line at y =
            // 2300 is on page 2 and lies 300 below the top of the body.
            if (int(std::floor(y / h)) != index)
                continue;
            const QRectF r(FMargins.left() + (br.left() + line.x()) * FScale,
                           FMargins.top() + (y - index * h) * FScale, line.naturalTextWidth() * FScale,
                           line.height() * FScale);
            out.append({b.text().mid(line.textStart(), line.textLength()), r});
        }
    }
    return out;
}

// --- the frame ------------------------------------------------------------------


THtPrintPreview::THtPrintPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HtPrintPreview"));
    if (QScreen* s = QGuiApplication::primaryScreen())
        DPI = qRound(s->logicalDotsPerInch());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QToolBar(this);
    lay->addWidget(ToolBar);
    auto* body = new QHBoxLayout;
    lay->addLayout(body, 1);

    // Adds a toolbar button and connects it. triggered carries the checked state, which a handler
    // may take, as the thumbnail button does, or ignore.
    auto act = [this](const QString& caption, auto fn) {
        QAction* a = ToolBar->addAction(caption);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    // The button for a menu exists only once its action is in the toolbar, so the popup mode is
    // set last. InstantPopup opens the menu on a click anywhere on the button.
    auto subMenu = [this](const QString& caption) {
        auto* m = new QMenu(caption, this);
        QAction* a = m->menuAction();
        ToolBar->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(a)))
            b->setPopupMode(QToolButton::InstantPopup);
        return m;
    };
    acNyomtatas = act(QStringLiteral("Nyomtatás"), [this] { PrintClick(); });
    QMenu* save = subMenu(QStringLiteral("Mentés másként"));
    acMentesMaskent = save->menuAction();
    acHTML = save->addAction(QStringLiteral("HTML"), this, [this] { SaveAsClick(false); });
    acPDF = save->addAction(QStringLiteral("PDF"), this, [this] { SaveAsClick(true); });
    acVagolapra = act(QStringLiteral("Vágólapra"), [this] { CopyClick(); });
    ToolBar->addSeparator();
    acKereses = act(QStringLiteral("Keresés"), [this] { SearchClick(); });
    acOldalBeallitas = act(QStringLiteral("Oldal beállítás"), [this] { PageSetupClick(); });
    // A checkable action changes state before it emits triggered, so Prepare already reads the new
    // setting through isChecked.
    acLapraIgazit = act(QStringLiteral("Lapra igazít"), [this] { Prepare(Report, AdditionalStyle); });
    acLapraIgazit->setCheckable(true);
    QMenu* merge = subMenu(QStringLiteral("Oldalak összevonása"));
    acOsszevonas = merge->menuAction();
    const QStringList merges{QStringLiteral("1->1"), QStringLiteral("2->1"), QStringLiteral("4->1"),
                             QStringLiteral("6->1")};
    // The position in the list is the Index that PageMergeClick switches on, so the captions and
    // its cases must keep the same order.
    for (int i = 0; i < merges.size(); ++i)
        MergeItems << merge->addAction(merges[i], this, [this, i] { PageMergeClick(i); });
    ToolBar->addSeparator();
    acKisKepek = act(QStringLiteral("Kis képek"), [this](bool on) { ThumbsClick(on); });
    acKisKepek->setCheckable(true);
    ToolBar->addSeparator();
    acElozo = act(QStringLiteral("Előző oldal"), [this] { PrevPageClick(); });
    PageEdit = new QLineEdit(QStringLiteral("1"), this);
    PageEdit->setObjectName(QStringLiteral("Oldal"));
    PageEdit->setReadOnly(true);
    PageEdit->setMaximumWidth(50);
    ToolBar->addWidget(PageEdit);
    PageCountLabel = new QLabel(QStringLiteral("/1"), this);
    ToolBar->addWidget(PageCountLabel);
    acKovetkezo = act(QStringLiteral("Következő oldal"), [this] { NextPageClick(); });
    ToolBar->addSeparator();
    QMenu* zoom = subMenu(QStringLiteral("100%"));
    acZoom = zoom->menuAction();
    // ZoomClick finds the chosen item by comparing captions, so these texts must keep the form
    // "75%".
    for (int z : {25, 50, 75, 100, 125, 150, 200})
        ZoomItems << zoom->addAction(QStringLiteral("%1%").arg(z), this, [this, z] { ZoomClick(z); });
    zoom->addSeparator();
    // Negative tags mean a zoom computed from the window: -1 fits the width, -3 two pages across,
    // -2 the height. ZoomClick and resizeEvent compare the same captions, so a changed text must
    // be changed there too.
    ZoomItems << zoom->addAction(QStringLiteral("Oldalszélesség"), this, [this] { ZoomClick(-1); });
    ZoomItems << zoom->addAction(QStringLiteral("Két oldal"), this, [this] { ZoomClick(-3); });
    ZoomItems << zoom->addAction(QStringLiteral("Ablakhoz igazít"), this, [this] { ZoomClick(-2); });
    QMenu* view = subMenu(QStringLiteral("Nézet"));
    acNezet = view->menuAction();
    const QStringList views{QStringLiteral("Oldalak"), QStringLiteral("Oszlopok"), QStringLiteral("Folyamatos")};
    // Index 0 shows sheets below each other, 1 side by side, and 2 the report as one text;
    // ViewClick relies on this order.
    for (int i = 0; i < views.size(); ++i) {
        QAction* a = view->addAction(views[i], this, [this, i] { ViewClick(i); });
        a->setCheckable(true);
        ViewItems << a;
    }
    ViewItems[0]->setChecked(true);
    ToolBar->addSeparator();
    acBezaras = act(QStringLiteral("Bezárás"), [this] {
        if (QWidget* w = HostForm())
            w->close();
    });

    PreviewPanel = new QScrollArea(this);
    PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    PreviewPanel->setWidgetResizable(true);
    PreviewPanel->setBackgroundRole(QPalette::Dark);
    body->addWidget(PreviewPanel, 1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ThumbPanel = new QListWidget;
    ThumbPanel->setObjectName(QStringLiteral("ThumbPanel"));
    ThumbPanel->setViewMode(QListView::IconMode);
    ThumbPanel->setFlow(QListView::TopToBottom);
    connect(ThumbPanel, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
            it->setSelected(!it->isSelected());
            SelectedCount = ThumbPanel->selectedItems().size();
            return;
        }
        ClearSelection();
        // Thumbnail rows and FPageWidgets are filled together, so a row is also a sheet index. The
        // continuous view empties FPageWidgets but leaves the thumbnails, hence the range check.
        const int i = ThumbPanel->row(it);
        if (i >= 0 && i < FPageWidgets.size())
            PreviewPanel->ensureWidgetVisible(FPageWidgets[i], 0, 0);
    });
    PageControl1->addTab(ThumbPanel, QStringLiteral("Előnézet"));
    auto* searchTab = new QWidget;
    auto* sl = new QVBoxLayout(searchTab);
    SearchEdit = new QLineEdit;
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchPanel = new QTextBrowser;
    SearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    // The links in the result list are plain hit numbers, not addresses. The browser must not try
    // to open them; the anchorClicked handler below reads them.
    SearchPanel->setOpenLinks(false);
    sl->addWidget(SearchEdit);
    sl->addWidget(SearchPanel, 1);
    PageControl1->addTab(searchTab, QStringLiteral("Keresés"));
    PageControl1->setMaximumWidth(260);
    PageControl1->hide();
    body->addWidget(PageControl1);

    SearchTimer = new QTimer(this);
    SearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    // Each start begins the 300 ms anew, so the search runs once typing pauses and not at every
    // key.
    SearchTimer->setInterval(300);
    SearchTimer->setSingleShot(true);
    connect(SearchTimer, &QTimer::timeout, this, &THtPrintPreview::RunSearch);
    connect(SearchEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Shorter text starts no search, but a run already waiting still fires. RunSearch
        // therefore checks the length again.
        if (t.size() >= 2)
            SearchTimer->start();
    });
    connect(SearchPanel, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
        bool ok = false;
        const int i = u.toString().toInt(&ok);
        if (!ok || i < 0 || i >= SearchData.L.size())
            return;
        SearchData.found = true;
        SearchData.R = SearchData.L[i].R;
        SearchData.Page = SearchData.L[i].Page;
        // Hits are stored by document page, while the preview holds sheets. With four pages to a
        // sheet, page 5 is on sheet 1, both counted from zero.
        const int sheet = SearchData.Page / std::max(1, HPages * VPages);
        if (sheet < FPageWidgets.size())
            PreviewPanel->ensureWidgetVisible(FPageWidgets[sheet], 0, 0);
    });

    // Only the column mode is restored here. The window size under the same settings name is read
    // by ShowHtmlPrintPreview, which owns the window.
    QSettings st(QStringLiteral("HCL"), QStringLiteral("HTPREVIEWFORM"));
    ColumnMode = st.value(QStringLiteral("COLUMNMODE"), false).toBool();
    if (ColumnMode) {
        ViewItems[0]->setChecked(false);
        ViewItems[1]->setChecked(true);
        acNezet->setText(ViewItems[1]->text());
    }
}

THtPrintPreview::~THtPrintPreview()
{
    QSettings st(QStringLiteral("HCL"), QStringLiteral("HTPREVIEWFORM"));
    st.setValue(QStringLiteral("COLUMNMODE"), ColumnMode);
    // A frame without a host, as in SaveHtmlToPDF, leaves the stored window size as it was.
    if (QWidget* w = HostForm()) {
        st.setValue(QStringLiteral("WIDTH"), w->width());
        st.setValue(QStringLiteral("HEIGHT"), w->height());
    }
}

// window() returns the widget itself when it is top-level, and that case is reported as no host.
QWidget* THtPrintPreview::HostForm() const
{
    QWidget* w = window();
    return w != this ? w : nullptr;
}

void THtPrintPreview::SetItemsEnabled(bool on)
{
    for (QAction* a : {acKereses, acNyomtatas, acZoom, acMentesMaskent, acPDF, acVagolapra, acOldalBeallitas,
                       acElozo, acKovetkezo})
        a->setEnabled(on);
    PageEdit->setEnabled(on);
}

// Margins set by the user in MarginStyle win over the document. Next comes the first matching rule
// in AdditionalStyle followed by Report, so the style beats the report. With neither, each side
// keeps 10 mm, about 37.8 px.
QMarginsF THtPrintPreview::CssMargins() const
{
    QMarginsF m(kDefaultMarginPx, kDefaultMarginPx, kDefaultMarginPx, kDefaultMarginPx);
    if (!ParseMarginRule(MarginStyle, m))
        ParseMarginRule(AdditionalStyle + Report, m);
    return m;
}

void THtPrintPreview::Prepare(const QString& AReport, const QString& AAdditionalStyle)
{
    SetItemsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor brings the cursor back on every way out, an exception included. Each override
    // must be paired with one restore, or the wait cursor would stay.
    struct TRestore {
        ~TRestore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // The members are stored first because CssMargins reads them. Several callers pass these same
    // members in to lay the report out again with changed settings.
    Report = AReport;
    AdditionalStyle = AAdditionalStyle;
    auto doc = std::make_unique<THtPrintDoc>();
    // Orientation 1 forces landscape, 2 follows the document's own page rule, and any other value
    // means portrait.
    const bool landscape = Orientation == 1 || (Orientation == 2 && DocumentLandscape(AdditionalStyle + Report));
    doc->Generate(Report, AdditionalStyle, TervixHtPreviewFrame::PaperSize(PageSize), landscape, CssMargins(),
                  acLapraIgazit->isChecked());
    // The old document stays in place until the new one is complete. SheetCount and BuildPreview
    // read PrintDoc, so the swap must come before them.
    PrintDoc = std::move(doc);
    PageCountLabel->setText(QStringLiteral("/%1").arg(SheetCount()));
    PageEdit->setText(QStringLiteral("1"));
    BuildPreview();
    SetItemsEnabled(true);
}

int THtPrintPreview::SheetCount() const
{
    if (!PrintDoc)
        return 0;
    const int per = std::max(1, HPages * VPages);
    // Rounds up so that a partly filled sheet counts: 7 pages at 4 to a sheet give (7 + 3) / 4 =
    // 2.
    return (PrintDoc->PageCount() + per - 1) / per;
}

// The orientation chosen by merging comes first; moDefault follows the document, and without a
// document the answer is portrait.
bool THtPrintPreview::SheetLandscape() const
{
    if (MultipageOrientation == moLandscape)
        return true;
    if (MultipageOrientation == moPortrait)
        return false;
    return PrintDoc && PrintDoc->Landscape();
}

// The text of the read-only field is where the current sheet number is kept, counted from 1.
// Scrolling does not change it.
int THtPrintPreview::CurrentPage() const
{
    return PageEdit->text().toInt();
}

namespace {

// Pages of sheet s into the sheet rectangle: HPages across, VPages down, each
// fitted into its cell keeping its proportions.
void DrawSheet(const THtPrintDoc& doc, QPainter& p, int s, const QRectF& sheet, int h, int v)
{
    const int per = h * v;
    const QSizeF page = doc.PageSizePx();
    const double cw = sheet.width() / h, ch = sheet.height() / v;
    // The smaller ratio makes the page fit both ways. Two A4 portrait pages across a landscape A4
    // sheet of 1123 x 794 get cells of 561 x 794 and a scale of about 0.71.
    const double scale = std::min(cw / page.width(), ch / page.height());
    const QSizeF sz = page * scale;
    for (int k = 0; k < per; ++k) {
        // Pages fill a sheet row by row. With h = v = 2, sheet 1 starts at page 4, and k = 3 lands
        // in the second column of the second row. The last sheet may keep empty cells.
        const int index = s * per + k;
        if (index >= doc.PageCount())
            break;
        const QPointF cell(sheet.left() + (k % h) * cw, sheet.top() + (k / h) * ch);
        const QRectF target(cell + QPointF((cw - sz.width()) / 2, (ch - sz.height()) / 2), sz);
        doc.DrawPage(p, index, target);
        if (per > 1) {
            p.save();
            // A pen of width 0 is one device pixel wide at any scale, so the frame stays thin on a
            // high-resolution printer.
            p.setPen(QPen(Qt::lightGray, 0));
            p.drawRect(target);
            p.restore();
        }
    }
}

}  // namespace

// Redraws every sheet from PrintDoc using the current zoom, merge and column settings, without
// laying the text out again. The labels are deleted and the list cleared first, so no pointer
// outlives the old container.
void THtPrintPreview::BuildPreview()
{
    qDeleteAll(FPageWidgets);
    FPageWidgets.clear();
    ThumbPanel->clear();
    SelectedCount = 0;
    if (!PrintDoc)
        return;
    auto* container = new QWidget;
    container->setObjectName(QStringLiteral("container"));
    QBoxLayout* lay = ColumnMode ? static_cast<QBoxLayout*>(new QHBoxLayout(container))
                                 : static_cast<QBoxLayout*>(new QVBoxLayout(container));
    lay->setSpacing(12);
    lay->setContentsMargins(25, 12, 25, 12);
    QSizeF mm = TervixHtPreviewFrame::PaperSize(HPages * VPages > 1 && PageSize.isEmpty() ? QStringLiteral("A4") : PageSize)
                    .size(QPageSize::Millimeter);
    // Turns the paper only when its own shape differs from the wanted one, so a paper that is
    // already wide is not turned upright for a landscape sheet.
    if (SheetLandscape() != (mm.width() > mm.height()))
        mm.transpose();
    // Millimetres to screen pixels, then zoom: 210 mm at 96 DPI and 50% is about 397 px.
    const QSizeF px = mm * (DPI / 25.4) * (Zoom / 100.0);
    ColumnPageWidth = int(std::ceil(px.width())) + 21;
    for (int s = 0; s < SheetCount(); ++s) {
        QImage img(px.toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The inner block ends the painter before the image is turned into pixmaps below.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            DrawSheet(*PrintDoc, p, s, QRectF(QPointF(0, 0), px), HPages, VPages);
            if (SearchData.found && SearchData.Page / (HPages * VPages) == s && HPages * VPages == 1) {
                // The hit rectangle is in page pixels, so it is scaled by image width over page
                // width. This holds only with one page to a sheet, which the condition ensures.
                const double k = px.width() / PrintDoc->PageSizePx().width();
                p.setPen(QPen(Qt::red, 1));
                p.drawRect(QRectF(SearchData.R.topLeft() * k, SearchData.R.size() * k));
            }
        }
        auto* l = new QLabel;
        l->setObjectName(QStringLiteral("page%1").arg(s + 1));
        l->setPixmap(QPixmap::fromImage(img));
        l->setFixedSize(img.size());
        lay->addWidget(l, 0, Qt::AlignHCenter);
        FPageWidgets << l;
        // Thumbnails are 12% of the sheet image, so they grow with the zoom: an image 794 px wide
        // gives 95 px. The floor of 1 keeps the scaling valid for tiny images.
        ThumbPanel->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(img.scaledToWidth(std::max(1, int(img.width() * 0.12)),
                                                                                        Qt::SmoothTransformation))),
                                                QString::number(s + 1)));
    }
    lay->addStretch();
    // The scroll area takes ownership of the container and deletes the previous one.
    PreviewPanel->setWidget(container);
}

// Chooses grid and sheet orientation together so that the pages waste little paper. Two portrait
// pages go side by side on a landscape sheet, two landscape pages one above the other on a
// portrait sheet. Four keep the document's orientation, and six work like two.
void THtPrintPreview::PageMergeClick(int Index)
{
    const bool land = PrintDoc && PrintDoc->Landscape();
    switch (Index) {
    case 1:
        HPages = land ? 1 : 2;
        VPages = land ? 2 : 1;
        MultipageOrientation = land ? moPortrait : moLandscape;
        break;
    case 2:
        HPages = VPages = 2;
        MultipageOrientation = land ? moLandscape : moPortrait;
        break;
    case 3:
        HPages = land ? 2 : 3;
        VPages = land ? 3 : 2;
        MultipageOrientation = land ? moPortrait : moLandscape;
        break;
    default:
        HPages = VPages = 1;
        MultipageOrientation = moDefault;
    }
    // An Index outside the list shows the first caption, matching the default case above.
    acOsszevonas->setText(MergeItems.value(Index, MergeItems[0])->text());
    if (PageSize.isEmpty())
        PageSize = QStringLiteral("A4");
    Prepare(Report, AdditionalStyle);
}

void THtPrintPreview::ZoomClick(int Tag)
{
    if (!PrintDoc)
        return;
    QSizeF mm = TervixHtPreviewFrame::PaperSize(PageSize).size(QPageSize::Millimeter);
    if (SheetLandscape() != (mm.width() > mm.height()))
        mm.transpose();
    // The sheet size at 100%, against which the window-relative zooms are measured.
    const QSizeF px = mm * (DPI / 25.4);
    const QSize vp = PreviewPanel->viewport()->size();
    int z = Tag;
    if (Tag == -1)
        z = int(vp.width() * 0.95 / px.width() * 100);
    else if (Tag == -2)
        z = int(vp.height() * 0.95 / px.height() * 100);
    else if (Tag == -3)
        z = int(vp.width() * 0.95 / px.width() * 48);
    Zoom = std::max(5, z);
    // The caption found here is also the memory of the zoom mode: resizeEvent reads it to decide
    // whether to fit again.
    for (QAction* a : ZoomItems)
        if ((Tag > 0 && a->text() == QStringLiteral("%1%").arg(Tag)) ||
            (Tag == -1 && a->text() == u"Oldalszélesség") || (Tag == -2 && a->text() == u"Ablakhoz igazít") ||
            (Tag == -3 && a->text() == u"Két oldal"))
            FZoomCaption = a->text();
    acZoom->setText(FZoomCaption);
    ContinuousMode = false;
    BuildPreview();
}

void THtPrintPreview::resizeEvent(QResizeEvent* e)
{
    // Zooms relative to the window are computed anew for the new size; fixed percentages need
    // nothing. Before the first Prepare, ZoomClick returns at once because there is no document.
    QWidget::resizeEvent(e);
    if (FZoomCaption == u"Oldalszélesség")
        ZoomClick(-1);
    else if (FZoomCaption == u"Ablakhoz igazít")
        ZoomClick(-2);
    else if (FZoomCaption == u"Két oldal")
        ZoomClick(-3);
}

void THtPrintPreview::ViewClick(int Index)
{
    for (int i = 0; i < ViewItems.size(); ++i)
        ViewItems[i]->setChecked(i == Index);
    acNezet->setText(ViewItems[Index]->text());
    if (Index == 2) {
        // The report itself on one long page.
        ContinuousMode = true;
        Zoom = 100;
        auto* b = new QTextBrowser;
        b->setObjectName(QStringLiteral("container"));
        b->document()->setDefaultStyleSheet(AdditionalStyle);
        b->setHtml(Report);
        // The labels belong to the old container, which setWidget deletes. Deleting them and
        // emptying the list first keeps FPageWidgets free of dead pointers. ColumnMode is not
        // touched, so the stored setting stays the last paged layout.
        qDeleteAll(FPageWidgets);
        FPageWidgets.clear();
        PreviewPanel->setWidget(b);
        return;
    }
    ColumnMode = Index == 1;
    // Rebuilds the preview with the new ColumnMode, which also sets the zoom back to 100%.
    ZoomClick(100);
}

void THtPrintPreview::NextPageClick()
{
    // Stops at the last sheet. With no sheets n is 0: the field still shows 1 and nothing is
    // scrolled. In the continuous view there are no sheet labels, so only the number moves.
    const int n = std::min(SheetCount(), CurrentPage() + 1);
    PageEdit->setText(QString::number(std::max(1, n)));
    if (n >= 1 && n <= FPageWidgets.size())
        PreviewPanel->ensureWidgetVisible(FPageWidgets[n - 1], 0, 0);
}

void THtPrintPreview::PrevPageClick()
{
    // Never goes below sheet 1, so the index n - 1 cannot be negative.
    const int n = std::max(1, CurrentPage() - 1);
    PageEdit->setText(QString::number(n));
    if (n <= FPageWidgets.size())
        PreviewPanel->ensureWidgetVisible(FPageWidgets[n - 1], 0, 0);
}

void THtPrintPreview::ApplyPageSetup(const TPageSetupAnswer& a)
{
    const QMarginsF cur = CssMargins();
    // Repeats the conversion that PageSetupClick uses to fill the answer, truncation included. A
    // margin that comes back with the value shown is then not taken for an edit. It must be
    // computed before MarginStyle changes, since CssMargins reads that.
    const int shown[4] = {int(cur.top() * 500 / 18), int(cur.right() * 500 / 18), int(cur.bottom() * 500 / 18),
                          int(cur.left() * 500 / 18)};
    Orientation = a.Landscape ? 1 : 0;
    const QString name = TervixHtPreviewFrame::PaperCodeName(a.PaperCode);
    // A paper code without a name leaves the current PageSize in force.
    if (!name.isEmpty())
        PageSize = name;
    bool changed = false;
    for (int i = 0; i < 4; ++i)
        changed |= a.Margins[i] != shown[i];
    // MarginStyle is written only after a real edit, so otherwise the document's own rule stays in
    // effect. One changed side fixes all four. The division is in whole numbers: 1000 becomes 1000
    // * 18 / 500 = 36 px.
    if (changed)
        MarginStyle = QStringLiteral("@page {margin: ") + QStringLiteral("%1 %2 %3 %4")
                                                              .arg(a.Margins[0] * 18 / 500)
                                                              .arg(a.Margins[1] * 18 / 500)
                                                              .arg(a.Margins[2] * 18 / 500)
                                                              .arg(a.Margins[3] * 18 / 500);
    Prepare(Report, AdditionalStyle);
}

void THtPrintPreview::PageSetupClick()
{
    if (!PrintDoc)
        return;
    const QMarginsF cur = CssMargins();
    TPageSetupAnswer a;
    // An orientation taken from the document is shown as its actual result. Accepting the dialog
    // then stores 0 or 1, so later reports no longer follow their own rule.
    a.Landscape = Orientation == 1 || (Orientation == 2 && PrintDoc->Landscape());
    a.Margins[0] = int(cur.top() * 500 / 18);
    a.Margins[1] = int(cur.right() * 500 / 18);
    a.Margins[2] = int(cur.bottom() * 500 / 18);
    a.Margins[3] = int(cur.left() * 500 / 18);
    a.PaperCode = 0;
    QPrinter printer;
    printer.setPageOrientation(a.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The answer holds top, right, bottom, left in hundredths of a millimetre, while QMarginsF
    // starts at the left; hence the order 3, 0, 1, 2 and the division by 100.
    printer.setPageMargins(QMarginsF(a.Margins[3], a.Margins[0], a.Margins[1], a.Margins[2]) / 100.0,
                           QPageLayout::Millimeter);
    if (!dialogs::PageSetupDialog(printer, this))
        return;
    const QPageLayout l = printer.pageLayout();
    a.Landscape = l.orientation() == QPageLayout::Landscape;
    const QMarginsF m = l.margins(QPageLayout::Millimeter) * 100;
    a.Margins[0] = qRound(m.top());
    a.Margins[1] = qRound(m.right());
    a.Margins[2] = qRound(m.bottom());
    a.Margins[3] = qRound(m.left());
    // windowsId gives the Windows paper number, such as 9 for A4, which PaperCodeName turns into a
    // name.
    a.PaperCode = l.pageSize().windowsId();
    ApplyPageSetup(a);
}

void THtPrintPreview::PrintTo(QPagedPaintDevice* dev)
{
    if (!PrintDoc)
        return;
    const bool merged = HPages * VPages > 1;
    // Merged sheets use the paper chosen in PageSize and the merge orientation; a single page
    // prints on the paper it was laid out for.
    const QPageSize sheetPaper = merged ? TervixHtPreviewFrame::PaperSize(PageSize) : PrintDoc->Paper();
    const bool land = merged ? SheetLandscape() : PrintDoc->Landscape();
    // Must be set before the painter starts, so that it applies to the first page, and before
    // width and height are read. The margins are zero because DrawPage applies the document's
    // margins itself.
    dev->setPageLayout(QPageLayout(sheetPaper, land ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter p(dev);
    const QRectF sheet(0, 0, dev->width(), dev->height());
    for (int s = 0; s < SheetCount(); ++s) {
        // Starting a page before each sheet except the first avoids a blank page at the end.
        if (s > 0)
            dev->newPage();
        DrawSheet(*PrintDoc, p, s, sheet, HPages, VPages);
    }
}

void THtPrintPreview::SavePDF(const QString& FileName)
{
    if (!PrintDoc)
        return;
    QPdfWriter w(FileName);
    // The resolution must be set before PrintTo reads the device size. At 300 dots per inch an A4
    // page is about 2480 dots wide.
    w.setResolution(300);
    w.setCreator(QStringLiteral("Tervix"));
    PrintTo(&w);
}

void THtPrintPreview::SaveAsClick(bool Pdf)
{
    if (!PrintDoc)
        return;
    TSaveDialog dlg;
    dlg.Filter = QStringLiteral("*.*|*.*|HTML|*.htm|PDF|*.pdf|CSV|*.csv");
    dlg.FilterIndex = Pdf ? 3 : 0;
    dlg.Options = ofOverwritePrompt | ofPathMustExist;
    if (!dlg.Execute())
        return;
    QString name = dlg.FileName;
    // An ending is added only when the name has none. The Pdf argument decides the format, not the
    // ending typed by the user.
    if (QFileInfo(name).suffix().isEmpty())
        name += Pdf ? QStringLiteral(".pdf") : QStringLiteral(".htm");
    if (Pdf) {
        SavePDF(name);
        return;
    }
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Nem írható a fájl: %1").arg(name));
    // The two bytes FF FE mark UTF-16 little-endian. Each unit of the string then takes two bytes,
    // so a report of 10 units gives a file of 22 bytes.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(Report.utf16()), Report.size() * 2);
    f.write(bytes);
}

void THtPrintPreview::CopyClick()
{
    auto* m = new QMimeData;
    m->setHtml(Report);
    // The clipboard takes ownership of the object, so it is not deleted here. This copies the
    // source report and needs no laid-out document.
    QGuiApplication::clipboard()->setMimeData(m);
}

void THtPrintPreview::PrintClick()
{
    if (!PrintDoc)
        return;
    QPrinter printer;
    if (dialogs::PrintDialog(printer, this,
                            QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection))
        PrintTo(&printer);
}

void THtPrintPreview::SearchClick()
{
    PageControl1->show();
    PageControl1->setCurrentIndex(1);
    // setChecked does not emit triggered, so ThumbsClick is not run; the button merely shows that
    // the side panel is open.
    acKisKepek->setChecked(true);
    SearchEdit->setFocus();
}

void THtPrintPreview::ThumbsClick(bool On)
{
    // Hides or shows the whole side panel, the search tab included, and leaves the current tab as
    // it is.
    PageControl1->setVisible(On);
}

void THtPrintPreview::ClearSelection()
{
    ThumbPanel->clearSelection();
    SelectedCount = 0;
}

void THtPrintPreview::RunSearch()
{
    // Starting from a fresh record drops the old hits and the marked one, so links from an earlier
    // result list cannot point into the new one.
    SearchData = TMetaSearch();
    SearchData.s = SearchEdit->text();
    SearchData.all = true;
    QString html;
    if (PrintDoc && SearchData.s.size() >= 2) {
        int lastPage = -1;
        for (int pg = 0; pg < PrintDoc->PageCount(); ++pg) {
            for (const THtPrintDoc::TLine& l : PrintDoc->PageLines(pg)) {
                // The search goes line by line as laid out, so text broken across two lines is not
                // found, and only the first hit in a line is listed.
                const qsizetype at = l.Text.indexOf(SearchData.s, 0, Qt::CaseInsensitive);
                if (at < 0)
                    continue;
                if (pg != lastPage) {
                    html += QStringLiteral("<h3>%1</h3>").arg(pg + 1);
                    lastPage = pg;
                }
                // The index serves as the link target and as the position in SearchData.L, so both
                // must be added in the same step. The user sees i + 1.
                const int i = int(SearchData.L.size());
                SearchData.L.append({l.Text, l.R, pg});
                // The line is cut before escaping because the hit position refers to the raw text.
                // The three parts go into a single arg call, so a "%4" inside the report text is
                // not taken for a placeholder.
                html += QStringLiteral("%1. <a href=\"%2\">%3<span>%4</span>%5</a><br>")
                            .arg(i + 1)
                            .arg(i)
                            .arg(EscapeHtml(l.Text.left(at)), EscapeHtml(l.Text.mid(at, SearchData.s.size())),
                                 EscapeHtml(l.Text.mid(at + SearchData.s.size())));
            }
        }
    }
    if (SearchData.L.isEmpty())
        html = QStringLiteral("<h3>-</h3>");
    SearchPanel->setHtml(html);
    // The browser parses the HTML into its own document; the property keeps the string exactly as
    // it was built here.
    SearchPanel->setProperty("resultHtml", html);
}

namespace TervixHtPreviewFrame {

// Maps Windows paper numbers to names that PaperSize understands. An unlisted code gives an empty
// string, which ApplyPageSetup takes as no change.
QString PaperCodeName(int Code)
{
    switch (Code) {
    case 1: return QStringLiteral("letter");
    case 4: return QStringLiteral("ledger");
    case 5: return QStringLiteral("legal");
    case 8: return QStringLiteral("A3");
    case 9: return QStringLiteral("A4");
    case 11: return QStringLiteral("A5");
    case 12: return QStringLiteral("B4");
    case 13: return QStringLiteral("B5");
    case 14: return QStringLiteral("folio");
    case 44: return QStringLiteral("9x11");
    case 45: return QStringLiteral("10x11");
    case 66: return QStringLiteral("A2");
    default: return QString();
    }
}

// Ignores case and falls back to A4 for an empty or unknown name, so callers always get a usable
// size. The two inch sizes are built by hand: 9x11 is 228.6 x 279.4 mm.
QPageSize PaperSize(const QString& Name)
{
    const QString n = Name.toLower();
    if (n == u"letter") return QPageSize(QPageSize::Letter);
    if (n == u"ledger") return QPageSize(QPageSize::Ledger);
    if (n == u"legal") return QPageSize(QPageSize::Legal);
    if (n == u"a2") return QPageSize(QPageSize::A2);
    if (n == u"a3") return QPageSize(QPageSize::A3);
    if (n == u"a5") return QPageSize(QPageSize::A5);
    if (n == u"b4") return QPageSize(QPageSize::B4);
    if (n == u"b5") return QPageSize(QPageSize::B5);
    if (n == u"folio") return QPageSize(QPageSize::Folio);
    if (n == u"9x11") return QPageSize(QSizeF(9, 11), QPageSize::Inch, QStringLiteral("9x11"));
    if (n == u"10x11") return QPageSize(QSizeF(10, 11), QPageSize::Inch, QStringLiteral("10x11"));
    return QPageSize(QPageSize::A4);
}

namespace {

// The hosting window: a layout form with the frame filling it.
class THtPreviewForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // The frame is a child of the form, so it is destroyed with it and finds it through window().
    explicit THtPreviewForm(QObject* owner) : TTervixDevExForm(owner)
    {
        setObjectName(QStringLiteral("HtPreviewForm"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        Frame = new THtPrintPreview(this);
        l->addWidget(Frame);
    }
    THtPrintPreview* Frame;
};

}  // namespace

void ShowHtmlPrintPreview(const QString& Html, const QString& AdditionalStyle, const QString& Caption, int Width,
                          int Height)
{
    THtPreviewForm f(nullptr);
    f.SetCaption(Caption);
    QSettings st(QStringLiteral("HCL"), QStringLiteral("HTPREVIEWFORM"));
    // The size saved by the last preview wins; Width and Height count only until one has been
    // stored.
    f.resize(st.value(QStringLiteral("WIDTH"), Width).toInt(), st.value(QStringLiteral("HEIGHT"), Height).toInt());
    if (QScreen* s = QGuiApplication::primaryScreen())
        f.move(s->availableGeometry().center() - f.rect().center());
    // The pages are built before the modal loop starts, so the window opens with its content. When
    // f goes out of scope, the frame's destructor stores the final size.
    f.Frame->Prepare(Html, AdditionalStyle);
    f.Frame->PreviewPanel->setFocus();
    f.ShowModal();
}

void SaveHtmlToPDF(const QString& Html, const QString& FileName, const QString& AdditionalStyle)
{
    // The frame is never shown; it serves only for its layout and export code. An empty FileName
    // asks the user for one through the save dialog.
    THtPrintPreview frame;
    frame.Prepare(Html, AdditionalStyle);
    if (FileName.isEmpty())
        frame.SaveAsClick(true);
    else
        frame.SavePDF(FileName);
}

}  // namespace TervixHtPreviewFrame

#include "tervixhtpreviewframe.moc"

/*
 * Lays a grid out on printer pages and paints it, for the print dialog, a PDF file and the preview
 * window alike. The public functions meet in PaintGrid, which measures the page once, derives the
 * page count from fixed row heights, and paints the requested pages one by one. Paper size and
 * resolution are read from the printer, margins and header and footer distances from the set-up,
 * so the printer's page layout has to be set before painting. The two forms at the end edit the
 * set-up and show the pages; the preview repaints after a change.
 */
#include "platform/grid/gridprint.h"

#include "platform/core/exceptions.h"
#include "platform/grid/gridexportsource.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/editlocale.h"

#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

// Carries only paper, orientation and margins. The header and footer distances have no place in a
// QPageLayout, so the painting code reads them from the set-up itself.
QPageLayout TGridPageSetup::PageLayout() const
{
    return QPageLayout(QPageSize(Paper), Orientation, MarginsMm, QPageLayout::Millimeter);
}

namespace gridprint {

namespace {

// Both shades are used only when the set-up asks for shading; the second also fills the grid's
// footer row.
const QColor CaptionShade(0xD8, 0xD8, 0xD8);
const QColor GroupShade(0xEE, 0xEE, 0xEE);

// Where everything of a page lies on that printer, in device pixels.
struct TPageGeometry {
    double Dpi = 72;
    QRectF Content;          // between the margins
    double TitleTop = 0;     // header distance from the top edge
    double FooterBottom = 0; // footer distance from the bottom edge
    double RowHeight = 0;
    double CaptionHeight = 0;
    double Padding = 0;
    double Indent = 0;
    QFont CellFont, BoldFont, TitleFont;
    // One width per column, in column order and already scaled to the page; painting indexes this
    // and the column list in step.
    std::vector<double> Widths;
    int RowsPerPage = 1;

    // Converts millimetres to device pixels: at 600 dpi, 25.4 mm gives 600.
    double Mm(double mm) const { return mm / 25.4 * Dpi; }
};

// Turns the set-up into device pixels for this printer. Nothing is painted here, so counting pages
// and painting them rest on the same numbers. Coordinates start at the paper's corner, not at the
// printable area, which is why painting needs full-page mode.
TPageGeometry Geometry(const TGridExportSource& source, const TGridPageSetup& setup, QPrinter& printer)
{
    TPageGeometry g;
    g.Dpi = printer.resolution();
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const QMarginsF& m = setup.MarginsMm;
    g.Content = QRectF(g.Mm(m.left()), g.Mm(m.top()), paper.width() - g.Mm(m.left() + m.right()),
                       paper.height() - g.Mm(m.top() + m.bottom()));
    g.TitleTop = g.Mm(setup.HeaderMm);
    // Kept as a y coordinate from the top of the paper: on a 297 mm page with a 10 mm footer
    // distance it lies at 287 mm.
    g.FooterBottom = paper.height() - g.Mm(setup.FooterMm);
    g.CellFont.setPointSizeF(9);
    g.BoldFont = g.CellFont;
    g.BoldFont.setBold(true);
    g.TitleFont.setPointSizeF(12);
    g.TitleFont.setBold(true);
    // Measured against the printer, so the height comes out in its pixels rather than the
    // screen's. The bold font sets the height for plain rows too, as one row height serves each
    // kind of row.
    const QFontMetricsF fm(g.BoldFont, &printer);
    g.Padding = g.Mm(1);
    g.Indent = g.Mm(4);
    g.RowHeight = std::ceil(fm.height() + g.Mm(1.2));
    g.CaptionHeight = std::ceil(fm.height() + g.Mm(2));

    double total = 0;
    for (const TGridExportColumn& c : source.Columns()) {
        // Screen widths count as 96 pixels per inch: a 96-pixel column is 600 device pixels wide
        // at 600 dpi. A width of zero or less counts as one pixel.
        g.Widths.push_back(std::max(1, c.Width) * g.Dpi / 96.0);
        total += g.Widths.back();
    }
    // Columns are only ever shrunk to fit, all by the same factor: a total of 5000 on 4000
    // available scales each by 0.8. A narrower grid keeps its size. Fonts are not scaled, so text
    // in shrunk columns is cut with an ellipsis instead.
    if (total > g.Content.width())
        for (double& w : g.Widths)
            w *= g.Content.width() / total;
    // The caption row is repeated on each page, so its height comes off first: 6000 high with a
    // 200 caption and rows of 150 gives 38 rows. At least one row is kept because Pages divides by
    // this number.
    g.RowsPerPage = std::max(1, int((g.Content.height() - g.CaptionHeight) / g.RowHeight));
    return g;
}

// Rounds up: 100 rows at 40 per page make 3 pages. An empty grid still has one page, with its
// captions.
int Pages(const TGridExportSource& source, const TPageGeometry& g)
{
    return std::max(1, (source.RowCount() + g.RowsPerPage - 1) / g.RowsPerPage);
}

QString OneLine(QString text)
{
    // The pair goes first, so that a CR LF becomes one blank and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Draws one line of text in the painter's current font, which the caller must set beforehand
// because the ellipsis is measured with it. Only the horizontal part of the alignment is used;
// vertically the text is always centred. A cell with no room inside its padding stays blank.
void DrawText(QPainter& p, const QRectF& cell, const QString& text, Qt::Alignment alignment, double padding)
{
    const QRectF inner = cell.adjusted(padding, 0, -padding, 0);
    if (inner.width() <= 0)
        return;
    const QFontMetricsF fm(p.font(), p.device());
    const QString shown = fm.elidedText(OneLine(text), Qt::ElideRight, inner.width());
    p.drawText(inner, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), shown);
}

// Paints one page, counted from 1, without starting a new one; that is up to PaintGrid. The
// position of each row follows from its index alone, so any page can be painted without the ones
// before it.
void PaintPage(QPainter& p, const TGridExportSource& source, const TGridPageSetup& setup,
               const TPageGeometry& g, const QList<TGridExportColumn>& columns, int page, int pages)
{
    const double left = g.Content.left();
    double gridWidth = 0;
    for (double w : g.Widths)
        gridWidth += w;
    QPen pen(Qt::black);
    pen.setWidthF(g.Mm(0.15));
    p.setPen(pen);

    // The set-up's title wins over the source's; when both are empty no title is drawn.
    const QString title = setup.Title.isEmpty() ? source.Title() : setup.Title;
    if (!title.isEmpty()) {
        p.setFont(g.TitleFont);
        const QFontMetricsF fm(g.TitleFont, p.device());
        // The band reaches down to the grid but is at least one text line high, even when the
        // header distance leaves less room than that.
        const QRectF band(left, g.TitleTop, g.Content.width(), std::max(fm.height(), g.Content.top() - g.TitleTop));
        p.drawText(band, int(Qt::AlignLeft | Qt::AlignTop),
                   fm.elidedText(OneLine(title), Qt::ElideRight, band.width()));
    }

    // Walks the columns of one row from left to right. The frame is drawn after the cell's content
    // so that a background fill cannot cover it; the painter has no brush set, so the frame in
    // turn leaves the text visible.
    auto cells = [&](double y, double h, auto paintCell) {
        double x = left;
        for (int c = 0; c < int(g.Widths.size()); ++c) {
            const QRectF cell(x, y, g.Widths[size_t(c)], h);
            paintCell(c, cell);
            p.drawRect(cell);
            x += g.Widths[size_t(c)];
        }
    };

    double y = g.Content.top();
    p.setFont(g.BoldFont);
    cells(y, g.CaptionHeight, [&](int c, const QRectF& cell) {
        if (setup.Shading)
            p.fillRect(cell, CaptionShade);
        DrawText(p, cell, columns.at(c).Caption, columns.at(c).Alignment, g.Padding);
    });
    y += g.CaptionHeight;

    // With 40 rows per page, page 3 covers rows 80 to 119, or fewer when the source ends earlier.
    const int first = (page - 1) * g.RowsPerPage;
    const int last = std::min(source.RowCount(), first + g.RowsPerPage);
    for (int r = first; r < last; ++r, y += g.RowHeight) {
        const TGridExportRow row = source.Row(r);
        // A row may hold fewer texts than there are columns; the missing ones are painted as empty
        // cells.
        auto text = [&](int c) { return c < row.Texts.size() ? row.Texts.at(c) : QString(); };
        switch (row.Kind) {
        case TGridExportRow::GroupHeader: {
            const QRectF band(left, y, gridWidth, g.RowHeight);
            if (setup.Shading)
                p.fillRect(band, GroupShade);
            p.drawRect(band);
            p.setFont(g.BoldFont);
            // Only the text moves with the depth, not the band: level 2 starts 8 mm further in. A
            // negative level counts as 0.
            DrawText(p, band.adjusted(g.Indent * std::max(0, row.Level), 0, 0, 0), text(0), Qt::AlignLeft,
                     g.Padding);
            break;
        }
        case TGridExportRow::Data:
            p.setFont(g.CellFont);
            cells(y, g.RowHeight, [&](int c, const QRectF& cell) {
                DrawText(p, cell, text(c), columns.at(c).Alignment, g.Padding);
            });
            break;
        case TGridExportRow::GroupFooter:
        case TGridExportRow::Footer:
            p.setFont(g.BoldFont);
            cells(y, g.RowHeight, [&](int c, const QRectF& cell) {
                if (setup.Shading && row.Kind == TGridExportRow::Footer)
                    p.fillRect(cell, GroupShade);
                DrawText(p, cell, text(c), columns.at(c).Alignment, g.Padding);
            });
            break;
        }
    }

    p.setFont(g.CellFont);
    const QRectF footer(left, g.FooterBottom - g.RowHeight, g.Content.width(), g.RowHeight);
    // The total is that of the whole grid, also when only a range is printed: page 3 of 12 reads
    // "3 / 12".
    p.drawText(footer, int(Qt::AlignHCenter | Qt::AlignBottom), QStringLiteral("%1 / %2").arg(page).arg(pages));
}

}  // namespace

int PageCount(const TGridExportSource& source, const TGridPageSetup& setup, QPrinter& printer)
{
    return Pages(source, Geometry(source, setup, printer));
}

// Paints the pages from fromPage to toPage and returns how many were painted. Zero or less leaves
// that end open, and an end past the last page is cut back to it; a start past the last page
// paints none and returns 0. Raises EInOutError when the printer cannot be opened.
int PaintGrid(const TGridExportSource& source, const TGridPageSetup& setup, QPrinter& printer, int fromPage,
              int toPage)
{
    // The margins are the set-up's; the header and footer bands lie in them.
    printer.setFullPage(true);
    // Computed once for the whole run, so column widths and page breaks agree on each page.
    const TPageGeometry g = Geometry(source, setup, printer);
    const QList<TGridExportColumn> columns = source.Columns();
    const int pages = Pages(source, g);
    const int from = fromPage > 0 ? fromPage : 1;
    const int to = toPage > 0 ? std::min(toPage, pages) : pages;
    QPainter p;
    if (!p.begin(&printer))
        throw EInOutError(QStringLiteral("Cannot print to \"%1\"")
                              .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                      : printer.outputFileName()));
    int painted = 0;
    for (int page = from; page <= to; ++page) {
        // A fresh page is already there once the painter has begun, so newPage is called only
        // between pages; calling it for the first would leave a blank sheet. When it fails, the
        // pages painted so far are still counted.
        if (painted && !printer.newPage())
            break;
        PaintPage(p, source, setup, g, columns, page, pages);
        ++painted;
    }
    p.end();
    return painted;
}

// The output format, file name and layout must be in place before PaintGrid opens the printer.
void PrintGridToPdf(const TGridExportSource& source, const TGridPageSetup& setup, const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageLayout(setup.PageLayout());
    printer.setDocName(setup.Title.isEmpty() ? source.Title() : setup.Title);
    PaintGrid(source, setup, printer);
}

// Returns false only when the dialog is not accepted. The set-up's layout is put on the printer
// before the dialog opens; the layout it holds afterwards decides the paper size, while the
// margins still come from the set-up.
bool PrintGrid(const TGridExportSource& source, const TGridPageSetup& setup, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup.PageLayout());
    printer.setDocName(setup.Title.isEmpty() ? source.Title() : setup.Title);
    if (!dialogs::PrintDialog(printer, parent))
        return false;
    // Without a page range both ends are passed as 0, which PaintGrid takes as the whole grid.
    const bool range = printer.printRange() == QPrinter::PageRange;
    PaintGrid(source, setup, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
    return true;
}

// The form edits its own copy, so the caller's set-up changes only on OK.
bool PageSetup(TGridPageSetup& setup, QWidget* parent)
{
    TGridPageSetupForm form(parent);
    form.SetSetup(setup);
    if (form.ShowModal() != mrOk)
        return false;
    setup = form.Setup();
    return true;
}

void PrintPreview(const TGridExportSource& source, TGridPageSetup& setup, QWidget* parent)
{
    TGridPrintPreviewForm form(source, setup, parent);
    form.ShowModal();
}

}  // namespace gridprint

// ---------------------------------------------------------------- page set-up window

TGridPageSetupForm::TGridPageSetupForm(QObject* owner) : TForm(owner)
{
    SetName(QStringLiteral("GridPageSetupForm"));
    SetCaption(QStringLiteral("Oldal beállítás"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    cbPaper = new QComboBox(this);
    cbPaper->setObjectName(QStringLiteral("cbPaper"));
    // Each entry carries the paper's id as its data; reading and selecting go by that id, not by
    // the displayed name.
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        cbPaper->addItem(QPageSize::name(id), int(id));
    form->addRow(QStringLiteral("Papír:"), cbPaper);

    auto* orientation = new QHBoxLayout;
    rbPortrait = new QRadioButton(QStringLiteral("Álló"), this);
    rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    rbLandscape = new QRadioButton(QStringLiteral("Fekvő"), this);
    rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);
    form->addRow(QStringLiteral("Tájolás:"), orientation);

    // Takes the pointer by reference, so the call both creates the spin box and stores it in the
    // member. The range limits a margin to 0 to 100 mm: a set-up with 120 is shown, and read back,
    // as 100.
    auto margin = [&](QDoubleSpinBox*& edit, const char* name, const QString& label) {
        edit = new QDoubleSpinBox(this);
        edit->setObjectName(QString::fromLatin1(name));
        editlocale::Apply(edit);
        edit->setRange(0, 100);
        edit->setDecimals(2);
        edit->setSingleStep(0.5);
        edit->setSuffix(QStringLiteral(" mm"));
        form->addRow(label, edit);
    };
    margin(edLeft, "edLeft", QStringLiteral("Bal margó:"));
    margin(edTop, "edTop", QStringLiteral("Felső margó:"));
    margin(edRight, "edRight", QStringLiteral("Jobb margó:"));
    margin(edBottom, "edBottom", QStringLiteral("Alsó margó:"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new TButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetModalResult(mrOk);
    btnOk->setDefault(true);
    btnCancel = new TButton(QStringLiteral("Mégsem"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Comes last because it writes to the controls created above; it leaves the form showing a
    // usable set-up even before a caller provides one.
    SetSetup(FSetup);
}

void TGridPageSetupForm::SetSetup(const TGridPageSetup& setup)
{
    FSetup = setup;
    const int paper = cbPaper->findData(int(setup.Paper));
    // A paper outside the five listed is added to the list, so that the lookup below finds it and
    // the set-up's choice is not lost.
    if (paper < 0)
        cbPaper->addItem(QPageSize::name(setup.Paper), int(setup.Paper));
    cbPaper->setCurrentIndex(cbPaper->findData(int(setup.Paper)));
    rbPortrait->setChecked(setup.Orientation == QPageLayout::Portrait);
    rbLandscape->setChecked(setup.Orientation == QPageLayout::Landscape);
    edLeft->setValue(setup.MarginsMm.left());
    edTop->setValue(setup.MarginsMm.top());
    edRight->setValue(setup.MarginsMm.right());
    edBottom->setValue(setup.MarginsMm.bottom());
}

TGridPageSetup TGridPageSetupForm::Setup() const
{
    // Starts from the set-up last given, so that settings without a control here, such as the
    // title, shading and header distance, come back unchanged.
    TGridPageSetup s = FSetup;
    s.Paper = QPageSize::PageSizeId(cbPaper->currentData().toInt());
    s.Orientation = rbLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    s.MarginsMm = QMarginsF(edLeft->value(), edTop->value(), edRight->value(), edBottom->value());
    return s;
}

// ---------------------------------------------------------------- print preview window

TGridPrintPreviewForm::TGridPrintPreviewForm(const TGridExportSource& source, TGridPageSetup& setup,
                                             QObject* owner)
    : TForm(owner), FSource(source), FSetup(setup), FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    SetName(QStringLiteral("GridPrintPreviewForm"));
    SetCaption(QStringLiteral("Nyomtatási nézet"));
    SetPosition(poOwnerFormCenter);
    resize(900, 700);
    FPrinter->setPageLayout(setup.PageLayout());
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    btnPrint = new QPushButton(QStringLiteral("Nyomtatás"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPageSetup = new QPushButton(QStringLiteral("Oldal beállítás"), this);
    btnPageSetup->setObjectName(QStringLiteral("btnPageSetup"));
    btnClose = new TButton(QStringLiteral("Bezár"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->SetModalResult(mrClose);
    btnClose->SetCancel(true);
    bar->addWidget(btnPrint);
    bar->addWidget(btnPageSetup);
    bar->addStretch();
    bar->addWidget(btnClose);
    layout->addLayout(bar);
    // The widget paints on FPrinter but does not own it. The form in turn refers to the caller's
    // source, which must outlive the window.
    Preview = new QPrintPreviewWidget(FPrinter.get(), this);
    Preview->setObjectName(QStringLiteral("Preview"));
    layout->addWidget(Preview, 1);
    // Runs whenever the preview needs its pages and paints the whole grid with the set-up as it is
    // then.
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        // An exception must not cross Qt's signal machinery.
        try {
            gridprint::PaintGrid(FSource, FSetup, *printer);
        } catch (const Exception& e) {
            qWarning().noquote() << "print preview:" << e.Message();
        }
    });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnPageSetup, &QPushButton::clicked, this, [this] { btnPageSetupClick(); });
}

// FPrinter is a member and would be destroyed before the base class deletes the child widgets,
// leaving the preview with a dead printer for that time.
TGridPrintPreviewForm::~TGridPrintPreviewForm()
{
    // The preview widget paints on the printer: it goes first.
    delete Preview;
}

void TGridPrintPreviewForm::btnPrintClick()
{
    // Prints through a printer of its own, so choices made in the print dialog do not alter the
    // preview.
    gridprint::PrintGrid(FSource, FSetup, this);
}

void TGridPrintPreviewForm::btnPageSetupClick()
{
    if (!gridprint::PageSetup(FSetup, this))
        return;
    // The new layout has to reach the printer before the refresh: the paper size is read from the
    // printer but the margins from the set-up, and the two must match when the pages are
    // repainted.
    FPrinter->setPageLayout(FSetup.PageLayout());
    Preview->updatePreview();
}

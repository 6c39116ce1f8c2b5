/*
 * Shows one prepared page of a printer object in a scroll area at a chosen zoom. TQRPreview keeps
 * the printer, page number, zoom and zoom mode; changes to them end in UpdateView, which hands
 * them to the inner widget that paints the page. Signals of the printer refresh the view the same
 * way while a run adds pages. The namespace at the end opens a window for a printer, either the
 * registered one or a plain dialog.
 */
#include "platform/report/qrpreview.h"

#include "platform/report/qrprinter.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

// The widget that paints one page at the preview's zoom.
class TQRPageView : public QWidget {
public:
    explicit TQRPageView(QWidget* parent) : QWidget(parent) {}
    // The page is looked up at each paint: a run again replaces the pages.
    QPointer<TQRPrinter> Printer;
    int PageNumber = 0;
    double Scale = 1;   // screen pixels per report pixel

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Checked again here, since the pages may have changed after UpdateView set the number;
        // page number 0 leaves just the white background.
        if (!Printer || PageNumber < 1 || PageNumber > Printer->PageCount())
            return;
        const TQRPageImage& page = Printer->GetPage(PageNumber);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        page.Paint(p, QRectF(QPointF(0, 0), page.PaperSize() * Scale));
    }
};

TQRPreview::TQRPreview(QWidget* parent) : QScrollArea(parent), FView(new TQRPageView(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(FView);
    // UpdateView sizes the page view from the zoom; a resizable widget would be stretched to the
    // viewport instead.
    setWidgetResizable(false);
}

TQRPreview::~TQRPreview() = default;

TQRPrinter* TQRPreview::QRPrinter() const { return FPrinter; }

void TQRPreview::SetQRPrinter(TQRPrinter* printer)
{
    // Drops the links to the old printer; without this, setting the same printer twice would
    // deliver its signals twice.
    if (FPrinter)
        disconnect(FPrinter, nullptr, this, nullptr);
    FPrinter = printer;
    if (printer) {
        // New pages (a run again) replace the page shown.
        connect(printer, &TQRPrinter::PageAvailable, this, [this](int page) {
            // The first page to arrive turns 0 into 1, and a shorter run falls back to the start:
            // on page 7 with 3 pages now, the view goes to page 1.
            if (FPageNumber == 0 || FPageNumber > FPrinter->PageCount())
                FPageNumber = FPrinter->PageCount() > 0 ? 1 : 0;
            RecalcZoom();
            Q_EMIT PageAvailable(page);
        });
        connect(printer, &TQRPrinter::ProgressUpdate, this, &TQRPreview::ProgressUpdate);
        // FPrinter is a plain pointer, so it is cleared before UpdateView, which would otherwise
        // ask a destroyed printer for its pages.
        connect(printer, &QObject::destroyed, this, [this] { FPrinter = nullptr; UpdateView(); });
    }
    FPageNumber = printer && printer->PageCount() > 0 ? 1 : 0;
    RecalcZoom();
}

void TQRPreview::SetPageNumber(int pageNumber)
{
    const int count = FPrinter ? FPrinter->PageCount() : 0;
    // Numbers beyond the ends are clamped, so the buttons can ask for one page more or less
    // without a check: with 5 pages, 6 becomes 5, and if page 5 is already shown nothing is
    // redrawn or signalled.
    const int n = count ? qBound(1, pageNumber, count) : 0;
    if (n == FPageNumber)
        return;
    FPageNumber = n;
    UpdateView();
    Q_EMIT PageChanged(n);
}

void TQRPreview::SetZoom(int zoom)
{
    FMode = zmFixed;
    FZoom = qBound(5, zoom, 1000);
    UpdateView();
}

void TQRPreview::ZoomToFit()
{
    FMode = zmFit;
    RecalcZoom();
}

void TQRPreview::ZoomToWidth()
{
    FMode = zmWidth;
    RecalcZoom();
}

void TQRPreview::RecalcZoom()
{
    if (FMode != zmFixed && FPrinter && FPrinter->PageCount() > 0) {
        const QSizeF paper = FPrinter->GetPage(qMax(1, FPageNumber)).PaperSize();
        // Leaves 8 pixels free each way. A viewport of 808 x 608 and a page of 800 x 1000 give 100
        // percent by width and 60 by height, so zmFit takes 60 and zmWidth 100.
        const QSize avail = viewport()->size() - QSize(8, 8);
        const double zx = avail.width() / paper.width() * 100;
        const double zy = avail.height() / paper.height() * 100;
        // The fraction is cut off so that rounding does not make the page larger than the room;
        // the lower limit of 5 matches SetZoom.
        const int zoom = qMax(5, int(FMode == zmFit ? qMin(zx, zy) : zx));
        const bool changed = zoom != FZoom;
        FZoom = zoom;
        UpdateView();
        if (changed)
            Q_EMIT ZoomChanged(FZoom);
        return;
    }
    UpdateView();
}

QImage TQRPreview::PageImage(int pageNumber, double dpi) const
{
    if (!FPrinter || pageNumber < 1 || pageNumber > FPrinter->PageCount())
        return {};
    return FPrinter->GetPage(pageNumber).ToImage(dpi);
}

void TQRPreview::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (FMode != zmFixed)
        RecalcZoom();
}

void TQRPreview::UpdateView()
{
    const bool has = FPrinter && FPageNumber >= 1 && FPageNumber <= FPrinter->PageCount();
    FView->Printer = FPrinter;
    FView->PageNumber = has ? FPageNumber : 0;
    FView->Scale = FZoom / 100.0;
    const QSizeF size = has ? FPrinter->GetPage(FPageNumber).PaperSize() * FView->Scale : QSizeF(100, 100);
    FView->resize(size.toSize());
    FView->update();
}

namespace qrpreview {

static TQRPreviewInterface* Registered = nullptr;

void RegisterPreviewInterface(TQRPreviewInterface* preview) { Registered = preview; }

TQRPreviewInterface* PreviewInterface() { return Registered; }

QWidget* ShowPlainPreview(TQRPrinter* printer, bool modal)
{
    auto* dlg = new QDialog();
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(printer && !printer->Title.isEmpty() ? printer->Title : QStringLiteral("Előnézet"));
    auto* view = new TQRPreview(dlg);
    view->SetQRPrinter(printer);
    auto* info = new QLabel(dlg);
    auto* prev = new QPushButton(QStringLiteral("Előző oldal"), dlg);
    auto* next = new QPushButton(QStringLiteral("Következő oldal"), dlg);
    auto* close = new QPushButton(QStringLiteral("Bezár"), dlg);
    auto update = [view, info, printer] {
        info->setText(QStringLiteral("Oldal %1 / %2").arg(view->PageNumber()).arg(printer ? printer->PageCount() : 0));
    };
    QObject::connect(prev, &QPushButton::clicked, view, [view] { view->SetPageNumber(view->PageNumber() - 1); });
    QObject::connect(next, &QPushButton::clicked, view, [view] { view->SetPageNumber(view->PageNumber() + 1); });
    QObject::connect(view, &TQRPreview::PageChanged, info, update);
    QObject::connect(close, &QPushButton::clicked, dlg, &QDialog::accept);
    // The printer is the receiver, so the link goes away with it if it is destroyed before the
    // dialog.
    if (printer)
        QObject::connect(dlg, &QObject::destroyed, printer, [printer] { printer->ClosePreview(nullptr); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(prev);
    bar->addWidget(next);
    bar->addWidget(info, 1);
    bar->addWidget(close);
    auto* lay = new QVBoxLayout(dlg);
    lay->addLayout(bar);
    lay->addWidget(view, 1);
    dlg->resize(900, 700);
    update();
    view->ZoomToWidth();
    if (modal) {
        dlg->exec();
        // WA_DeleteOnClose has deleted the dialog by the time exec returns, so there is no window
        // to hand back.
        return nullptr;
    }
    dlg->show();
    return dlg;
}

void ShowPreview(TQRPrinter* printer, bool modal)
{
    if (Registered && modal)
        Registered->ShowModal(printer);
    else if (Registered)
        Registered->Show(printer);
    else
        ShowPlainPreview(printer, modal);
}

}  // namespace qrpreview

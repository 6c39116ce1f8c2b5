#pragma once
// Previews: the page view widget (TQRPreview) and the registry of the
// program's preview window. A report's Preview/PreviewModal asks the
// registered interface for a window; without one a plain window with the
// page view is shown.

#include <QScrollArea>

#include <functional>
#include <memory>

class QLabel;
class TQRPrinter;
class TQRPageView;

// The page view: shows one page of a printer object at a zoom.
class TQRPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TQRPreview(QWidget* parent = nullptr);
    ~TQRPreview() override;

    TQRPrinter* QRPrinter() const;
    void SetQRPrinter(TQRPrinter* printer);

    int PageNumber() const { return FPageNumber; }   // 1-based; 0 without pages
    void SetPageNumber(int pageNumber);
    int Zoom() const { return FZoom; }               // percent
    void SetZoom(int zoom);
    void ZoomToFit();
    void ZoomToWidth();
    void RecalcZoom();   // keeps fit / width zoom after a resize

    // The page as shown now (for the clipboard and the thumbnails).
    QImage PageImage(int pageNumber, double dpi) const;

Q_SIGNALS:
    void PageAvailable(int pageNumber);
    void ProgressUpdate(int percent);
    void PageChanged(int pageNumber);
    // A fitted zoom followed the window's size.
    void ZoomChanged(int zoom);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    enum TZoomMode { zmFixed, zmFit, zmWidth };
    void UpdateView();
    TQRPageView* FView;
    TQRPrinter* FPrinter = nullptr;
    int FPageNumber = 0;
    int FZoom = 100;
    TZoomMode FMode = zmFixed;
};

// The program's preview window factory.
class TQRPreviewInterface {
public:
    virtual ~TQRPreviewInterface() = default;
    // Shows a preview window for the printer's pages, not modal; returns it.
    virtual QWidget* Show(TQRPrinter* printer) = 0;
    // Shows it modally; returns after it closed (the window is gone then).
    virtual void ShowModal(TQRPrinter* printer) = 0;
};

namespace qrpreview {
// The registered preview (the engine does not own it); nullptr: the plain one.
void RegisterPreviewInterface(TQRPreviewInterface* preview);
TQRPreviewInterface* PreviewInterface();
// The plain preview window the engine shows when none is registered.
QWidget* ShowPlainPreview(TQRPrinter* printer, bool modal);
// Through the registered preview, else the plain one.
void ShowPreview(TQRPrinter* printer, bool modal);
}  // namespace qrpreview

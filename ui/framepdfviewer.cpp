#include "ui/framepdfviewer.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

TPDFViewerFrame::TPDFViewerFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PDFViewerFrame"));
    FDocument = new QPdfDocument(this);
    dxPDFViewer = new QPdfView(this);
    dxPDFViewer->setObjectName(QStringLiteral("dxPDFViewer"));
    dxPDFViewer->setPageMode(QPdfView::PageMode::MultiPage);
    dxPDFViewer->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    dxPDFViewer->setDocument(FDocument);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dxPDFViewer);
}

TPDFViewerFrame::~TPDFViewerFrame() = default;

bool TPDFViewerFrame::LoadFromFile(const QString& FileName)
{
    if (FDocument->load(FileName) != QPdfDocument::Error::None) {
        FDocument->close();
        return false;
    }
    return true;
}

void TPDFViewerFrame::Clear()
{
    FDocument->close();
}

int TPDFViewerFrame::PageCount() const
{
    return FDocument->pageCount();
}

#pragma once
// A frame around Qt's PDF view: loads a PDF file and shows its pages.

#include <QString>
#include <QWidget>

class QPdfDocument;
class QPdfView;

class TPDFViewerFrame : public QWidget {
    Q_OBJECT
public:
    explicit TPDFViewerFrame(QWidget* parent = nullptr);
    ~TPDFViewerFrame() override;

    QPdfView* dxPDFViewer;

    // False (and nothing shown) when the file is no readable PDF.
    bool LoadFromFile(const QString& FileName);
    // Shows nothing and lets go of the file.
    void Clear();
    int PageCount() const;

private:
    QPdfDocument* FDocument;
};

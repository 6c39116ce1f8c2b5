#pragma once
// Print preview of HTML documents: pagination on Qt's rich-text document,
// pages merged several to a sheet, zoom, view modes, thumbnails, text search,
// printing and saving as PDF or HTML.

#include <QMarginsF>
#include <QPageSize>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QScrollArea;
class QTabWidget;
class QTextBrowser;
class QTextDocument;
class QTimer;
class QToolBar;
class QToolButton;
class QListWidget;
class QVBoxLayout;
class QBoxLayout;
class TTervixDevExForm;

// The paginated print document.
class THtPrintDoc {
public:
    THtPrintDoc();
    ~THtPrintDoc();
    // Lays out html on pages of the paper; margins in CSS pixels (1/96 inch).
    void Generate(const QString& html, const QString& css, const QPageSize& paper, bool landscape,
                  const QMarginsF& margins, bool scaleToFit);
    int PageCount() const { return FPageCount; }
    bool Landscape() const { return FLandscape; }
    const QPageSize& Paper() const { return FPaper; }
    // Whole page in CSS pixels.
    QSizeF PageSizePx() const;
    // Draws page index scaled into target (of the painter's device).
    void DrawPage(QPainter& p, int index, const QRectF& target) const;
    QTextDocument* Document() const { return FDoc.get(); }
    // Text lines of a page with their rectangles in page pixels.
    struct TLine {
        QString Text;
        QRectF R;
    };
    QList<TLine> PageLines(int index) const;

private:
    std::unique_ptr<QTextDocument> FDoc;
    QPageSize FPaper;
    bool FLandscape = false;
    QMarginsF FMargins;
    double FScale = 1;
    int FPageCount = 0;
};

// One hit of the search.
struct TMetaSearchRec {
    QString meta;
    QRectF R;
    int Page = 0;
};
struct TMetaSearch {
    QString s;
    bool all = false, found = false;
    QRectF R;
    int Page = 0;
    QList<TMetaSearchRec> L;
};

// The page setup's answer: Windows paper code, orientation, margins in
// hundredths of a millimetre (top, right, bottom, left).
struct TPageSetupAnswer {
    int PaperCode = 9;
    bool Landscape = false;
    int Margins[4] = {0, 0, 0, 0};
};

class THtPrintPreview : public QWidget {
    Q_OBJECT
public:
    enum TMultipageOrientation { moDefault, moPortrait, moLandscape };

    explicit THtPrintPreview(QWidget* parent = nullptr);
    ~THtPrintPreview() override;

    void Prepare(const QString& Report, const QString& AdditionalStyle);
    void SavePDF(const QString& FileName);
    // Prints every sheet on the paint device (a printer or PDF writer).
    void PrintTo(QPagedPaintDevice* Device);
    void ClearSelection();

    // Handlers of the toolbar.
    void PageMergeClick(int Index);   // 0 "1->1", 1 "2->1", 2 "4->1", 3 "6->1"
    void ZoomClick(int Tag);          // per cent, or -1 page width, -2 window, -3 two pages
    void ViewClick(int Index);        // 0 pages, 1 columns, 2 continuous
    void PageSetupClick();
    void NextPageClick();
    void PrevPageClick();
    void SaveAsClick(bool Pdf);
    void CopyClick();
    void PrintClick();
    void SearchClick();
    void ThumbsClick(bool On);
    void RunSearch();
    // The page setup of a paper code: PageSize, Orientation and MarginStyle.
    void ApplyPageSetup(const TPageSetupAnswer& Answer);
    // The current CSS margins (top, right, bottom, left) in pixels.
    QMarginsF CssMargins() const;

    QString Report, AdditionalStyle, MarginStyle, PageSize;
    int Orientation = 2;
    int Zoom = 100;
    int DPI = 96;
    int HPages = 1, VPages = 1;
    TMultipageOrientation MultipageOrientation = moDefault;
    bool ColumnMode = false, ContinuousMode = false;
    int ColumnPageWidth = 0;
    int SelectedCount = 0;
    TMetaSearch SearchData;
    std::unique_ptr<THtPrintDoc> PrintDoc;

    // Sheets the pages are merged to: count and size.
    int SheetCount() const;
    bool SheetLandscape() const;
    int CurrentPage() const;

    QToolBar* ToolBar;
    QAction *acNyomtatas, *acMentesMaskent, *acHTML, *acPDF, *acVagolapra, *acKereses, *acOldalBeallitas,
        *acLapraIgazit, *acOsszevonas, *acKisKepek, *acElozo, *acKovetkezo, *acZoom, *acNezet, *acBezaras;
    QList<QAction*> MergeItems, ZoomItems, ViewItems;
    QLineEdit* PageEdit;
    QLabel* PageCountLabel;
    QScrollArea* PreviewPanel;
    QTabWidget* PageControl1;
    QListWidget* ThumbPanel;
    QLineEdit* SearchEdit;
    QTextBrowser* SearchPanel;
    QTimer* SearchTimer;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildPreview();
    void SetItemsEnabled(bool on);
    QWidget* HostForm() const;
    QList<QWidget*> FPageWidgets;
    QString FZoomCaption = QStringLiteral("100%");
};

namespace TervixHtPreviewFrame {

// Modal preview of an HTML text.
void ShowHtmlPrintPreview(const QString& Html, const QString& AdditionalStyle, const QString& Caption,
                          int Width, int Height);
// The PDF of an HTML text; an empty file name asks for one.
void SaveHtmlToPDF(const QString& Html, const QString& FileName, const QString& AdditionalStyle);
// Paper name of a Windows paper code, empty for codes the preview does not know.
QString PaperCodeName(int Code);
// Page size of a paper name ("A4" when empty or unknown).
QPageSize PaperSize(const QString& Name);

}  // namespace TervixHtPreviewFrame

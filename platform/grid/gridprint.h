#pragma once
// Printing of a grid: the page set-up, one paint routine for the printer,
// the print preview and PDF files, the page set-up window and the preview
// window.
//
// A page: the title in the header band (its top at the header distance
// from the paper's top edge), the column captions at the top margin,
// repeated on every page, then the rows; the page number "n / m" in the
// footer band (its bottom at the footer distance from the paper's bottom
// edge). Columns keep their screen widths (96 pixels to the inch) and are
// narrowed all alike when they do not fit between the margins; a text too
// long for its cell ends in an ellipsis.

#include "platform/gui/forms.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QPrinter;
class QPrintPreviewWidget;
class QRadioButton;
class TGridExportSource;

struct TGridPageSetup {
    QPageSize::PageSizeId Paper = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QMarginsF MarginsMm{12.7, 12.7, 12.7, 12.7};   // left, top, right, bottom
    double HeaderMm = 6.35;
    double FooterMm = 6.35;
    bool Shading = true;                   // grey captions and group rows
    // The page header's title; empty: the source's own title.
    QString Title = QStringLiteral("Állapot szerinti listázás");

    QPageLayout PageLayout() const;
};

namespace gridprint {

// Paints the source onto the printer page by page (from and to are
// 1-based page numbers, 0 for all). Returns the number of pages painted.
int PaintGrid(const TGridExportSource& source, const TGridPageSetup& setup, QPrinter& printer,
              int fromPage = 0, int toPage = 0);
// The pages the source takes on that printer with that set-up.
int PageCount(const TGridExportSource& source, const TGridPageSetup& setup, QPrinter& printer);

// Prints the source into a PDF file; raises EInOutError when it cannot.
void PrintGridToPdf(const TGridExportSource& source, const TGridPageSetup& setup, const QString& fileName);

// The print dialog, then the print; false when the user cancels.
bool PrintGrid(const TGridExportSource& source, const TGridPageSetup& setup, QWidget* parent = nullptr);

// The page set-up window; true (setup changed) when the user confirms.
bool PageSetup(TGridPageSetup& setup, QWidget* parent = nullptr);

// The modal print preview; its page set-up changes setup.
void PrintPreview(const TGridExportSource& source, TGridPageSetup& setup, QWidget* parent = nullptr);

}  // namespace gridprint

class TGridPageSetupForm : public TForm {
    Q_OBJECT
public:
    explicit TGridPageSetupForm(QObject* owner = nullptr);
    void SetSetup(const TGridPageSetup& setup);
    // The set-up with the window's choices.
    TGridPageSetup Setup() const;

    QComboBox* cbPaper = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QDoubleSpinBox* edLeft = nullptr;
    QDoubleSpinBox* edTop = nullptr;
    QDoubleSpinBox* edRight = nullptr;
    QDoubleSpinBox* edBottom = nullptr;
    TButton* btnOk = nullptr;
    TButton* btnCancel = nullptr;

private:
    TGridPageSetup FSetup;
};

class TGridPrintPreviewForm : public TForm {
    Q_OBJECT
public:
    TGridPrintPreviewForm(const TGridExportSource& source, TGridPageSetup& setup, QObject* owner = nullptr);
    ~TGridPrintPreviewForm() override;

    QPrintPreviewWidget* Preview = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnPageSetup = nullptr;
    TButton* btnClose = nullptr;

    void btnPrintClick();
    void btnPageSetupClick();

private:
    const TGridExportSource& FSource;
    TGridPageSetup& FSetup;
    std::unique_ptr<QPrinter> FPrinter;
};

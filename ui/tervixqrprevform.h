#pragma once
// The program's report preview: every preview of the report engine opens
// this window (registered at start-up). Prepared pages with zoom, page
// navigation, thumbnails and text search; printing, copying a page, saving
// as PDF and sending the PDF through the e-mail composer.

#include "framework/tervixformdevexunit.h"
#include "platform/report/qrpreview.h"
#include "platform/report/quickrep.h"
#include "ui_searchdlg.h"
#include "ui_tervixqrprevform.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPrinter;
class QWidget;
class TQRPrinter;

class TQRTervixPreviewInterface : public TQRPreviewInterface {
public:
    QWidget* Show(TQRPrinter* printer) override;
    void ShowModal(TQRPrinter* printer) override;
};

// The engine's search dialog: the text and whether case matters.
class TSearchDlg : public TForm, public Ui::TSearchDlg {
    Q_OBJECT
public:
    explicit TSearchDlg(QObject* AOwner = nullptr);
    ~TSearchDlg() override;
};

class Tfrm_NyomtatasiKep : public TTervixDevExForm, public Ui::Tfrm_NyomtatasiKep {
    Q_OBJECT
public:
    Tfrm_NyomtatasiKep(QObject* AOwner, TQRPrinter* APrinter);   // CreatePreview
    ~Tfrm_NyomtatasiKep() override;

    // Controls made in code: the status panels and the toolbar's own widgets.
    QLabel* StatusPanels[4];
    QAction* ZoomPickButton = nullptr;
    QMenu* Zoommenu = nullptr;
    QLineEdit* Oldalszam = nullptr;
    QAction* OldalszamItem = nullptr;
    QAction* CancelButton = nullptr;

    // Fields.
    TQRPrinter* FQRPrinter = nullptr;
    TQRPrinterOrientation FReportOrientation = poPortrait;
    int LastProgress = 0;
    int ThumbFontHeight = 0, ThumbDrawHeight = 0, ThumbDrawWidth = 0, ThumbTopMargin = 0, ThumbLeftMargin = 0;
    bool ShowThumbs = true, ShowSearch = true;
    // A window shown not modal frees itself when it closes.
    bool FreeOnClose = false;

    // The normal show, then UpdateInfo.
    void Show();
    // The pages into a PDF file; raises when the file cannot be written.
    bool SaveAsPdf(const QString& FileName);
    void UpdateInfo();
    void SelectPage(int aPageNumber);
    void EnableButtons(bool Value);
    // The window's style (qrfsNormal, qrfsStayOnTop).
    int FormStyle() const { return FFormStyle; }
    void SetFormStyle(int Style);
    // The settings of a preview controller.
    void SetupFromController(const TQRPreviewController& C);
    // Raises the current report's OnStandPrevEvent; true when the handler
    // took the action over (never for open and close).
    bool StandPrevEvent(TQRStandPrevEventType EventType, const QString& ControlName);

    // The printer the Print button prints on: set up from the report's
    // printer settings; the printer set-up changes it (a PDF file printer
    // too).
    QPrinter* OutputPrinter();

    // Handlers.
    void QRPreviewPageAvailable(int PageNum);
    void QRPreviewProgressUpdate(int Progress);
    void OldalszamCurChange();
    void FindButtonClick();
    void SearchResultBoxClick(QListWidgetItem* Item);
    void ThumbGridSelect(int Row);
    void copybuttonClick();
    void PrintClick();
    void PrintSetupClick();
    void PdfexportClick();
    void bbSendMailClick();
    void CancelButtonClick();
    void ResizeThumb();
    void SetZoom(int Zoom);
    // The key handling of the window (PgUp/PgDn, Home/End, Up/Down, Esc).
    void HandleKey(int Key, Qt::KeyboardModifiers Shift);
    // The wheel: Delta > 0 is up.
    void HandleWheel(int Delta, Qt::KeyboardModifiers Shift);

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& Action) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void RunAction(const std::function<void()>& Action, bool WithExit = false);
    void PrintPages();
    std::unique_ptr<QPrinter> FOutputPrinter;
    int FFormStyle = qrfsNormal;
};

namespace TervixQRPrevForm {

// Start-up: every preview of the engine opens this window from then on.
// Finalization: the engine's plain preview again; the stored title cleared.
void Initialization();
void Finalization();

// The next preview window hides its Print / Pdfexport button.
void HidePrintButtonOnce();
void HidePdfExportButtonOnce();
void SetBarItemVisible(QAction* Item, bool Visible);
// What the printer set-up hands on: printer or file, bin, collation,
// colour, quality, copies, duplex and the page range.
void CopyChosenPrinterSettings(const TQRPrinterSettings& From, TQRPrinterSettings& To);


// The PDF file names of the window: the saved name the save dialog's answer
// becomes, and the attachment of the e-mail.
QString PdfSaveFileName(const QString& Chosen);
QString PdfMailFileName(const QString& ReportTitle);

// The report of the preview shown now (nullptr when its pages come from no report).
TQuickRep* CurrentReport();

}  // namespace TervixQRPrevForm

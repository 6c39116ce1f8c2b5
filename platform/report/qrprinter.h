#pragma once
// The printer object of a report: the prepared pages with the title, the
// paper, the printer settings and the generation state. The preview shows
// it, Print() sends its pages to a system printer (Qt's printer support
// over the system's printing service) and the exports read it.

#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

enum TQRPrinterStatus { mpReady, mpBusy, mpFinished };

class TQRPrinter : public QObject {
    Q_OBJECT
public:
    explicit TQRPrinter(QObject* owner = nullptr);
    ~TQRPrinter() override;

    // The report that prepared the pages (nullptr for a printer filled by hand).
    TQuickRep* ParentReport() const { return FReport; }
    void SetParentReport(TQuickRep* report) { FReport = report; }
    // The composite report whose pages these are (its first report is the
    // parent report then); nullptr for a report alone.
    TQRCompositeReport* ParentComposite() const { return FComposite; }

    QString Title;
    TQRPrinterOrientation Orientation = poPortrait;
    double PaperWidth = 210, PaperLength = 297;   // mm, portrait values
    TQRPrinterSettings Settings;

    TQRPrinterStatus Status() const { return FStatus; }
    void SetStatus(TQRPrinterStatus status) { FStatus = status; }

    TQRPreparedPages& Pages() { return FPages; }
    const TQRPreparedPages& Pages() const { return FPages; }
    int PageCount() const { return FPages.Count(); }
    // 1-based, as the preview counts pages.
    const TQRPageImage& GetPage(int pageNumber) const { return FPages.Page(pageNumber - 1); }

    // Prints the pages (FirstPage..LastPage of the settings) to the system
    // printer of Settings.PrinterIndex as one PDF job with the settings'
    // copies, sides and tray; false when there is no printer or it refuses
    // the job.
    bool Print();
    // Prints onto a printer set up by the caller (a PDF printer too).
    bool PrintTo(QPrinter& printer);
    // The same for pages held elsewhere (a run sent straight to the
    // printer), with this object's title, paper and settings.
    bool Print(const TQRPageSource& pages);
    bool PrintTo(QPrinter& printer, const TQRPageSource& pages);
    // The preview window closed.
    void ClosePreview(QWidget* preview);

Q_SIGNALS:
    void PageAvailable(int pageNumber);
    void ProgressUpdate(int percent);
    void PreviewClosed();

private:
    friend class TQREngine;
    friend class TQRCompositeReport;
    QPointer<TQuickRep> FReport;
    QPointer<TQRCompositeReport> FComposite;
    TQRPreparedPages FPages;
    TQRPrinterStatus FStatus = mpReady;
};

namespace qrprinters {
// The system's printer names in the order the indexes count (the CUPS
// printers, sorted by name so that an index stays stable).
QStringList PrinterNames();
int PrinterCount();
// Index of the default printer; -1 without printers.
int DefaultPrinterIndex();
// Paper bins of a printer: (bin number, name) of its trays, numbered from 1
// in the printer's order. Empty when unknown.
QList<QPair<int, QString>> PrinterBins(const QString& printerName);
// The tray keyword of a bin number of PrinterBins; empty when there is none.
QString PrinterBinKeyword(const QString& printerName, int bin);
// What a job of the settings is sent with: the printer (PrinterIndex, else
// the default printer), the sides (a cupsprint::TCupsSides) and the tray
// keyword (the custom bin's source, else its number's tray; none for bin 0
// or without a custom bin).
QString JobPrinterName(const TQRPrinterSettings& settings);
int JobSides(const TQRPrinterSettings& settings);
QString JobTray(const QString& printerName, const TQRPrinterSettings& settings);
// Sets up a QPrinter from the settings and paper of a printer object.
void ApplySettings(QPrinter& printer, const TQRPrinter& pages);
// The paper, orientation and title alone.
void ApplyPaper(QPrinter& printer, const TQRPrinter& pages);
// The printer, copies, collation, colour, duplex and output file of the
// settings onto a QPrinter, and back.
void ApplyPrinterSettings(QPrinter& printer, const TQRPrinterSettings& settings);
void ReadPrinterSettings(const QPrinter& printer, TQRPrinterSettings& settings);
// Qt's print dialog through the dialog service, over the settings and the
// paper of page (pageCount bounds the page range; 0: unknown). Confirmed,
// settings and page hold the choices; false when cancelled.
bool PrinterSetupDialog(TQRPrinterSettings& settings, TQRPage& page, int pageCount, QWidget* parent = nullptr);
}  // namespace qrprinters

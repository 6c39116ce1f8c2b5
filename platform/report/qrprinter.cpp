/*
 * Sends prepared pages to a PDF file or to a system printer, and translates between the report's
 * settings, QPrinter and the print job. Both outputs paint through PrintTo, which picks the page
 * range and draws page by page. For a system printer the result is a temporary PDF that goes to
 * CUPS with copies, sides and tray as job options. The helpers in qrprinters look up printers and
 * trays by position, so an index or bin number has a meaning only within the current list.
 */
#include "platform/report/qrprinter.h"

#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>

TQRPrinter::TQRPrinter(QObject* owner) : QObject(owner) {}

TQRPrinter::~TQRPrinter() = default;

bool TQRPrinter::PrintTo(QPrinter& printer)
{
    return PrintTo(printer, FPages);
}

bool TQRPrinter::PrintTo(QPrinter& printer, const TQRPageSource& pages)
{
    const int count = pages.Count();
    if (count == 0)
        return false;
    // The settings count pages from 1, and 0 leaves that end open: with 10 pages, 3 and 0 print 3
    // to 10. A start beyond the end becomes the last page, and an end before the start prints the
    // start page alone.
    const int first = Settings.FirstPage > 0 ? qMin(Settings.FirstPage, count) : 1;
    const int last = Settings.LastPage > 0 ? qBound(first, Settings.LastPage, count) : count;
    // Puts the painter's origin at the paper's corner, where the page coordinates start, and not
    // at the printable area.
    printer.setFullPage(true);
    // A printer that cannot make copies itself (a PDF file) gets the pages
    // as often as asked: collated as whole sets, else each page in a row.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    const bool collate = printer.collateCopies();
    // The page numbers in the order they are painted. Pages 1 to 3 in 2 copies give 1 2 3 1 2 3
    // collated, else 1 1 2 2 3 3.
    QList<int> order;
    for (int set = 0; set < (collate ? copies : 1); ++set)
        for (int i = first; i <= last; ++i)
            for (int c = 0; c < (collate ? 1 : copies); ++c)
                order.append(i);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < order.size(); ++n) {
        // Beginning the painter already starts the first sheet, so a new one is needed only
        // between pages.
        if (n > 0)
            printer.newPage();
        // The order counts from 1, the source from 0. The page is painted at once because a
        // source's reference holds only until its next call.
        pages.Page(order.at(n) - 1).Paint(painter, printer.paperRect(QPrinter::DevicePixel));
    }
    return painter.end();
}

bool TQRPrinter::Print()
{
    return Print(FPages);
}

bool TQRPrinter::Print(const TQRPageSource& pages)
{
    if (!Settings.OutputFileName.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        qrprinters::ApplySettings(printer, *this);
        return printer.isValid() && PrintTo(printer, pages);
    }
    // The pages go to the printer as one PDF job that carries the copies,
    // the sides and the tray, so CUPS (or the printer) makes the copies.
    const QString name = qrprinters::JobPrinterName(Settings);
    if (name.isEmpty())
        return false;
    QTemporaryFile file;
    if (!file.open())
        return false;
    // Opening created the file and fixed its name; it is closed so that QPrinter can write to it
    // by that name. The file is removed when the object goes out of scope.
    file.close();
    {
        TQRPrinterSettings pdf = Settings;
        pdf.OutputFileName = file.fileName();
        // The job below carries the copies; 3 here as well would come out as 9.
        pdf.Copies = 1;
        QPrinter printer(QPrinter::HighResolution);
        qrprinters::ApplyPrinterSettings(printer, pdf);
        qrprinters::ApplyPaper(printer, *this);
        if (!PrintTo(printer, pages))
            return false;
    }
    // Opened again to read what QPrinter wrote; that printer object is already gone, as its block
    // has ended.
    if (!file.open())
        return false;
    cupsprint::TCupsJob job;
    job.Printer = name;
    job.Title = Title;
    job.Copies = qMax(1, Settings.Copies);
    job.Collate = Settings.Collate;
    job.Sides = cupsprint::TCupsSides(qrprinters::JobSides(Settings));
    job.Tray = qrprinters::JobTray(name, Settings);
    return cupsprint::PrintPdf(job, file.readAll()) > 0;
}

void TQRPrinter::ClosePreview(QWidget*)
{
    Q_EMIT PreviewClosed();
}

namespace qrprinters {

QStringList PrinterNames()
{
    return cupsprint::PrinterNames();
}

int PrinterCount()
{
    return int(PrinterNames().size());
}

int DefaultPrinterIndex()
{
    const QStringList names = PrinterNames();
    if (names.isEmpty())
        return -1;
    // A default printer that is not in the list gives the first one, so -1 means that the list is
    // empty.
    const int i = int(names.indexOf(cupsprint::DefaultPrinterName()));
    return i >= 0 ? i : 0;
}

QList<QPair<int, QString>> PrinterBins(const QString& printerName)
{
    QList<QPair<int, QString>> bins;
    const QList<cupsprint::TCupsTray> trays = cupsprint::PrinterTrays(printerName);
    // The bin number is the tray's position plus one, and PrinterBinKeyword takes it back through
    // the same list: bin 2 is the tray at index 1.
    for (const cupsprint::TCupsTray& t : trays)
        bins.append({int(bins.size()) + 1, t.Name});
    return bins;
}

QString PrinterBinKeyword(const QString& printerName, int bin)
{
    const QList<cupsprint::TCupsTray> trays = cupsprint::PrinterTrays(printerName);
    return bin >= 1 && bin <= trays.size() ? trays.at(bin - 1).Keyword : QString();
}

QString JobPrinterName(const TQRPrinterSettings& s)
{
    const QStringList names = PrinterNames();
    // An index outside the list falls through to the default printer: 5 with 3 printers does, as
    // does -1.
    if (s.PrinterIndex >= 0 && s.PrinterIndex < names.size())
        return names.at(s.PrinterIndex);
    const int i = DefaultPrinterIndex();
    return i >= 0 ? names.at(i) : QString();
}

int JobSides(const TQRPrinterSettings& s)
{
    // ExtendedDuplex goes first: 1 prints one-sided even when Duplex is set. With other values
    // than 1 to 3, Duplex means the long edge, and without it the printer's own default applies.
    switch (s.ExtendedDuplex) {
    case 1: return cupsprint::csOneSided;
    case 2: return cupsprint::csTwoSidedLongEdge;
    case 3: return cupsprint::csTwoSidedShortEdge;
    default: return s.Duplex ? cupsprint::csTwoSidedLongEdge : cupsprint::csPrinterDefault;
    }
}

QString JobTray(const QString& printerName, const TQRPrinterSettings& s)
{
    if (!s.UseCustomBinCode || s.CustomBinCode <= 0)
        return {};
    // A named source wins over the bin number, but the number must still be above 0 to get here.
    if (!s.CustomBinSource.isEmpty())
        return s.CustomBinSource;
    return PrinterBinKeyword(printerName, s.CustomBinCode);
}

void ApplyPrinterSettings(QPrinter& printer, const TQRPrinterSettings& s)
{
    if (!s.OutputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(s.OutputFileName);
    } else {
        const QStringList names = PrinterNames();
        if (s.PrinterIndex >= 0 && s.PrinterIndex < names.size())
            printer.setPrinterName(names.at(s.PrinterIndex));
    }
    printer.setCopyCount(qMax(1, s.Copies));
    printer.setCollateCopies(s.Collate);
    printer.setColorMode(s.ColorOption ? QPrinter::Color : QPrinter::GrayScale);
    switch (JobSides(s)) {
    case cupsprint::csTwoSidedLongEdge: printer.setDuplex(QPrinter::DuplexLongSide); break;
    case cupsprint::csTwoSidedShortEdge: printer.setDuplex(QPrinter::DuplexShortSide); break;
    // One-sided and the printer's default both arrive here as no duplex; the CUPS job takes its
    // sides from JobSides directly.
    default: printer.setDuplex(QPrinter::DuplexNone); break;
    }
}

void ReadPrinterSettings(const QPrinter& printer, TQRPrinterSettings& s)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        s.OutputFileName = printer.outputFileName();
    } else {
        s.OutputFileName.clear();
        const int index = int(PrinterNames().indexOf(printer.printerName()));
        // A printer name that is not in the list leaves the earlier index as it was.
        if (index >= 0)
            s.PrinterIndex = index;
    }
    s.Copies = qMax(1, printer.copyCount());
    s.Collate = printer.collateCopies();
    s.ColorOption = printer.colorMode() == QPrinter::Color;
    s.Duplex = printer.duplex() == QPrinter::DuplexLongSide || printer.duplex() == QPrinter::DuplexShortSide;
    // The numbers are those JobSides reads: 2 for the long edge, 3 for the short edge, 0 to let
    // Duplex decide.
    s.ExtendedDuplex = printer.duplex() == QPrinter::DuplexLongSide    ? 2
                       : printer.duplex() == QPrinter::DuplexShortSide ? 3
                                                                       : 0;
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Without a range both ends become 0, which PrintTo reads as all pages.
    s.FirstPage = range ? printer.fromPage() : 0;
    s.LastPage = range ? printer.toPage() : 0;
}

namespace {

struct TPaperId {
    TQRPaperSize Paper;
    QPageSize::PageSizeId Id;
};
// Read in both directions by PrinterSetupDialog: paper to Qt id before the dialog, id to paper
// after it.
const TPaperId paperIds[] = {
    {qrA3, QPageSize::A3}, {qrA4, QPageSize::A4}, {qrA5, QPageSize::A5}, {qrA6, QPageSize::A6},
    {qrB5, QPageSize::B5}, {qrLetter, QPageSize::Letter}, {qrLegal, QPageSize::Legal},
};

}  // namespace

bool PrinterSetupDialog(TQRPrinterSettings& settings, TQRPage& page, int pageCount, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPrinterSettings(printer, settings);
    QPageSize size(QSizeF(page.PaperMM().width(), page.PaperMM().height()), QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyOrientationMatch);
    // A paper of the table replaces the size built from millimetres, so the dialog gets the exact
    // standard size.
    for (const TPaperId& p : paperIds)
        if (p.Paper == page.PaperSize)
            size = QPageSize(p.Id);
    printer.setPageSize(size);
    printer.setPageOrientation(page.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!settings.Title.isEmpty())
        printer.setDocName(settings.Title);
    if (settings.FirstPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(settings.FirstPage, qMax(settings.FirstPage, settings.LastPage));
    }
    const QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
                                                             | QAbstractPrintDialog::PrintPageRange
                                                             | QAbstractPrintDialog::PrintCollateCopies
                                                             | QAbstractPrintDialog::PrintShowPageSize;
    // Cancelling returns before anything is written, so settings and page keep their values. With
    // an unknown page count the range may go up to 9999.
    if (!dialogs::PrintDialog(printer, parent, options, 1, pageCount > 0 ? pageCount : 9999))
        return false;
    ReadPrinterSettings(printer, settings);
    page.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
    const QPageSize chosen = printer.pageLayout().pageSize();
    TQRPaperSize paper = qrCustom;
    for (const TPaperId& p : paperIds)
        if (p.Id == chosen.id())
            paper = p.Paper;
    page.PaperSize = paper;
    if (paper == qrCustom) {
        const QSizeF mm = chosen.size(QPageSize::Millimeter);
        // Width and Length are kept as portrait values, with the turn held in Orientation: a
        // custom 300 x 200 mm becomes Width 200 and Length 300.
        page.Width = qMin(mm.width(), mm.height());
        page.Length = qMax(mm.width(), mm.height());
    }
    return true;
}

void ApplyPaper(QPrinter& printer, const TQRPrinter& pages)
{
    printer.setPageSize(QPageSize(QSizeF(pages.PaperWidth, pages.PaperLength), QPageSize::Millimeter,
                                  QString(), QPageSize::FuzzyOrientationMatch));
    // The size above is the portrait one, so the turn is made here alone: 210 x 297 mm in
    // landscape gives a sheet 297 mm wide.
    printer.setPageOrientation(pages.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    if (!pages.Title.isEmpty())
        printer.setDocName(pages.Title);
}

void ApplySettings(QPrinter& printer, const TQRPrinter& pages)
{
    // The output is chosen first, so that the paper is set on the device that will get the pages.
    ApplyPrinterSettings(printer, pages.Settings);
    ApplyPaper(printer, pages);
}

}  // namespace qrprinters

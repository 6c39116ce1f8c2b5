#include "platform/report/qrprinter.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>

TQRPrinter::TQRPrinter(QObject* owner) : QObject(owner) {}

TQRPrinter::~TQRPrinter() = default;

bool TQRPrinter::PrintTo(QPrinter& printer)
{
    if (PageCount() == 0)
        return false;
    const int first = Settings.FirstPage > 0 ? qMin(Settings.FirstPage, PageCount()) : 1;
    const int last = Settings.LastPage > 0 ? qBound(first, Settings.LastPage, PageCount()) : PageCount();
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        GetPage(i).Paint(painter, printer.paperRect(QPrinter::DevicePixel));
    }
    return painter.end();
}

bool TQRPrinter::Print()
{
    const QStringList names = qrprinters::PrinterNames();
    if (names.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    qrprinters::ApplySettings(printer, *this);
    if (!printer.isValid())
        return false;
    return PrintTo(printer);
}

void TQRPrinter::ClosePreview(QWidget*)
{
    Q_EMIT PreviewClosed();
}

namespace qrprinters {

QStringList PrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.sort(Qt::CaseInsensitive);
    return names;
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
    const int i = int(names.indexOf(QPrinterInfo::defaultPrinterName()));
    return i >= 0 ? i : 0;
}

QList<QPair<int, QString>> PrinterBins(const QString& printerName)
{
    QList<QPair<int, QString>> bins;
    if (printerName.isEmpty() || printerName.contains(QLatin1Char('/')) || printerName.startsWith(QLatin1Char('.')))
        return bins;
    QFile ppd(QStringLiteral("/etc/cups/ppd/") + printerName + QStringLiteral(".ppd"));
    if (!ppd.open(QIODevice::ReadOnly))
        return bins;
    static const QRegularExpression re(QStringLiteral("^\\*InputSlot\\s+([^/:]+)(?:/([^:]*))?:"));
    while (!ppd.atEnd()) {
        const QString line = QString::fromLatin1(ppd.readLine()).trimmed();
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(2).trimmed().isEmpty() ? m.captured(1).trimmed() : m.captured(2).trimmed();
        bins.append({int(bins.size()) + 1, name});
    }
    return bins;
}

void ApplySettings(QPrinter& printer, const TQRPrinter& pages)
{
    const TQRPrinterSettings& s = pages.Settings;
    const QStringList names = PrinterNames();
    if (s.PrinterIndex >= 0 && s.PrinterIndex < names.size())
        printer.setPrinterName(names.at(s.PrinterIndex));
    printer.setCopyCount(qMax(1, s.Copies));
    printer.setCollateCopies(s.Collate);
    printer.setColorMode(s.ColorOption ? QPrinter::Color : QPrinter::GrayScale);
    if (s.Duplex || s.ExtendedDuplex > 0)
        printer.setDuplex(s.ExtendedDuplex == 2 ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide);
    else
        printer.setDuplex(QPrinter::DuplexNone);
    printer.setPageSize(QPageSize(QSizeF(pages.PaperWidth, pages.PaperLength), QPageSize::Millimeter,
                                  QString(), QPageSize::FuzzyOrientationMatch));
    printer.setPageOrientation(pages.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    if (!pages.Title.isEmpty())
        printer.setDocName(pages.Title);
}

}  // namespace qrprinters

#pragma once
// The system's printers through CUPS: the destinations of the CUPS server
// and printers reached straight by their IPP address, their paper trays,
// the default printer, and PDF jobs sent with a tray, sides and copies.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace cupsprint {

// A paper tray of a printer: the keyword the job names it by (an IPP
// "media-source" value, or a PPD "InputSlot" choice when the printer lists
// no media sources) and the name shown for it.
struct TCupsTray {
    QString Keyword;
    QString Name;
};

// The destinations of the CUPS server and the direct printers, sorted by
// name regardless of case (so that an index into the list stays stable).
QStringList PrinterNames();
// The default printer: the one named by LPDEST or PRINTER when it is in the
// list, else the CUPS default; empty when there is none.
QString DefaultPrinterName();

// A printer reached by its IPP address (ipp://host:port/path) without a
// queue of the CUPS server; a name already added is pointed at the new URI.
void AddDirectPrinter(const QString& name, const QString& uri);
void RemoveDirectPrinter(const QString& name);

// The trays of a printer in the printer's order; empty when the printer is
// unknown, unreachable or lists none.
QList<TCupsTray> PrinterTrays(const QString& printer);

enum TCupsSides { csPrinterDefault, csOneSided, csTwoSidedLongEdge, csTwoSidedShortEdge };

struct TCupsJob {
    QString Printer;   // a name of PrinterNames(); empty: the default printer
    QString Title;
    QString Tray;      // a tray keyword; empty: the printer's default tray
    TCupsSides Sides = csPrinterDefault;
    int Copies = 1;
    bool Collate = false;
};

// Sends a PDF document as one job. Returns the job's id, or 0 with the
// reason in error when the printer is unknown, unreachable or refuses it.
int PrintPdf(const TCupsJob& job, const QByteArray& pdf, QString* error = nullptr);
// Sends a document in the printer's own language as one job, unfiltered
// (a label printer's script). As PrintPdf; a failure also gives the IPP
// status of the failed request in status (never 0 then).
int PrintRaw(const TCupsJob& job, const QByteArray& data, QString* error = nullptr, int* status = nullptr);

// A series of jobs to one printer (the labels of one run): while it lives,
// the jobs of PrintPdf and PrintRaw to that printer share one open
// destination instead of opening it for each. Series nest; the UI thread's.
class TJobSeries {
public:
    explicit TJobSeries(const QString& printer);
    ~TJobSeries();
    TJobSeries(const TJobSeries&) = delete;
    TJobSeries& operator=(const TJobSeries&) = delete;
};

// How long a busy printer is asked again before the job fails (60 s); the
// limit before. For tests.
qint64 SetBusyLimitMs(qint64 ms);

}  // namespace cupsprint

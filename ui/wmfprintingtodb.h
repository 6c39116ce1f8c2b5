#pragma once
// The print archive: what was printed for a record, kept in the database so
// that it can be looked at again exactly as it was. Metafile pages of a
// report go into one nyomtatas_naplo row; the PDF job-bag picture goes into
// nyomt_naplo_kepek, shared by identical printouts, with a nyomtatas_naplo
// row pointing to it. Content is recognised by its SHA-256 text; a row
// stored with the short checksum of older versions counts when its bytes
// are the same.

#include "platform/core/datetime.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TTervixQuery;
class TQuickRep;

// Stores the pages of a report as archive rows; the viewer reads them back.
class TTervixWMFPrintingTool : public QObject {
    Q_OBJECT
public:
    explicit TTervixWMFPrintingTool(QObject* AOwner = nullptr);
    ~TTervixWMFPrintingTool() override;

    // Kept, not used.
    QString DBName, SessionName;
    TQuickRep* Report = nullptr;
    // The first is written into new rows; the viewer reads all of them.
    QStringList ReportNevek;
    bool AppendMode = false;
    int Kapcsolodo_Kod = 0;
    int User_Kod = 0;

    // One archive row with the report's pages. Raises "Nincs megadva a
    // nyomtatás neve!" / "Nincs megadva a kapcsolódó kód!". A report
    // without pages stores nothing. Outside append mode a printout
    // archived before (same name, same content) only gets its modositva
    // and userkod moved.
    void PrintAsWMFToDB();
    // The stored pages of a page stream (the SHA-256 text of the stream is
    // the row's checksum); PrintAsWMFToDB ends here.
    void StorePageStream(const QByteArray& Pages, const QString& ReportCim);

    // Writes the viewer's SQL into Query; does not open it.
    void NaploOlvasas(TTervixQuery* Query, const QString& ExtraFields, int Limit,
                      const QString& ExtraConditions, const QString& ExtraJoins);
    // Shows the pages of the metafile row DataSet stands on in a preview;
    // raises "Üres tétel, nincs mit nyomtatni!" when data is empty.
    void Megtekintes(TDataSet* DataSet);

private:
    QPointer<TTervixQuery> FIroQuery;
};

namespace WMFPrintingToDB {

// The report name of the PDF job-bag picture rows.
extern const QString TaskakepPDFNev;   // "RTASKA2PDFV1"

// The time of the database server the archive works with: the server's
// current_timestamp.
TDateTime ArchiveServerTime();

// Whether nyomt_naplo_kepek exists: asked once per process.
enum TNaploKepekTablaVan { nktNemTesztelt, nktNem, nktIgen };
bool NaploKepekTablaVan();

// The metafile archive of the job-bag sheet (append mode, "RTASKA2"); every
// error is swallowed.
void TaskakepWMFMentes(TQuickRep* Report, int Taskaszam, int UserKod);

// The PDF job-bag picture of Report: 0 when stored, -1 with the message in
// HibaSzoveg. The whole save is one transaction.
int TaskakepPDFMentes(const QString& KapcsKod, const QString& ReportCim, int UserKod,
                      QString& HibaSzoveg, TQuickRep* Report);
// The database part of TaskakepPDFMentes for PDF bytes already made:
// picture row (reused within 30 minutes), archive row and clean-up in one
// transaction. Raises on error (nothing of it stays).
void TaskakepPDFTarolas(const QString& KapcsKod, const QString& ReportCim, int UserKod,
                        const QByteArray& PDF);

// The PDF bytes of an archive row: "Nem található adatsor az adott kóddal
// (%d)!", "Érvénytelen típus név!", "Üres, vagy nem létező táskakép!".
QByteArray TaskakepPDFBetoltes(int Kod);
// That PDF in a new temporary file "TK....pdf"; returns its name. The file
// is removed at the program's end at the latest.
void TaskakepPDFFajlba(int Kod, QString& FileName);

bool IsTaskakepPDFNev(const QString& Name);
bool IsTaskakepPDFRekord(TDataSet* Query);
void CheckTaskakepPDFRekord(TDataSet* Query);

// The checksum text of archived content: "SHA256-" and 64 upper-case
// hexadecimal digits.
QString ContentChecksum(const QByteArray& Data);
// The short checksum older rows hold ("PBCRC-ssss-xxxx-nnnnnnnn"); only
// recognises identical content, and not even that reliably.
void PDFStreamCRC(const QByteArray& Data, QString& Text);
// Whether Stored (a checksum text of a row, either kind) is that of Data.
bool SameChecksum(const QString& Stored, const QByteArray& Data);

// The clean-up of a job bag's archive rows older than 12 months (the newest
// content row before the limit stays) and of at most 10 orphaned pictures.
// Never raises: errors go to the log.
void TaskakepTakaritas(const QString& KapcsKod);

// Section PDF_TASKAKEP, key ATMENETI_PRINTER_NEV of locals.ini, trimmed.
QString AtmenetiPrinterNev();

}  // namespace WMFPrintingToDB

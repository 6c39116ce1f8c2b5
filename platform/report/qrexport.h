#pragma once
// Exports of prepared pages: PDF (Qt's PDF writer, byte-identical for the
// same pages), rich text (RTF), plain text, spreadsheet (XLSX through
// libxlsxwriter) and HTML. All read the same page images the preview shows.

#include <QByteArray>
#include <QString>

class QIODevice;
class TQRPageSource;
class TQRPreparedPages;
class TQRPrinter;

namespace qrexport {

struct TPdfOptions {
    QString Title;
    QString Creator = QStringLiteral("Tervix");
    int Resolution = 1200;   // dots per inch of the PDF's page content
};

// The PDF of the pages. Creation date, document identifier and producer are
// fixed, so the same pages always give the same bytes. The pages are read
// one at a time and the PDF goes out as it is written: only PdfBytes keeps
// the whole document in memory.
bool WritePdf(const TQRPageSource& pages, QIODevice& out, const TPdfOptions& options = {});
QByteArray PdfBytes(const TQRPageSource& pages, const TPdfOptions& options = {});
bool ExportToPDF(const TQRPageSource& pages, const QString& fileName,
                 const TPdfOptions& options = {});

// Text of the pages: each page's rows in reading order, pages separated by
// a form feed; UTF-8, lines ending in CR LF.
QString PlainText(const TQRPreparedPages& pages);
bool ExportToText(const TQRPreparedPages& pages, const QString& fileName);

// Rich text: one RTF document, each text row a paragraph with its font,
// pages separated by page breaks.
QByteArray RtfBytes(const TQRPreparedPages& pages);
bool ExportToRTF(const TQRPreparedPages& pages, const QString& fileName);

// HTML: one document, each page a block of absolutely placed texts.
QString Html(const TQRPreparedPages& pages, const QString& title = QString());
bool ExportToHTML(const TQRPreparedPages& pages, const QString& fileName,
                  const QString& title = QString());

// Spreadsheet: one sheet; the texts of each row of each page become cells,
// columns by the distinct left positions of the texts; numbers written as
// numbers where a text reads as one (Hungarian or plain notation). The
// sheet is named after the report ("Munka1" without a name).
bool ExportToXLSX(const TQRPreparedPages& pages, const QString& fileName, const QString& sheetName = QString());

}  // namespace qrexport

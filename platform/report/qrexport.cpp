/*
 * Writes prepared report pages as PDF, text, RTF, HTML or an Excel sheet. The PDF path paints each
 * page through QPdfWriter into TPinningDevice, which overwrites the values that change from run to
 * run before passing the bytes on. The other formats work from the pages' texts alone: RTF and the
 * sheet go by rows of text, HTML by the position of each text. Text, RTF and HTML are built whole
 * in memory and saved by WriteFile, while ExportToPDF writes straight into a QSaveFile and the
 * sheet is left to libxlsxwriter.
 */
#include "platform/report/qrexport.h"

#include "platform/core/sheetname.h"
#include "platform/report/qrpages.h"

#include <QBuffer>
#include <QFile>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <map>

namespace qrexport {

namespace {

// Metadata of our own, so that Qt adds no time stamp or random identifier.
const char* const FixedXmp =
    "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
    "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
    "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
    "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
    "<xmp:CreateDate>2001-01-01T01:01:01+01:00</xmp:CreateDate>\n"
    "<xmp:ModifyDate>2001-01-01T01:01:01+01:00</xmp:ModifyDate>\n"
    "<xmp:MetadataDate>2001-01-01T01:01:01+01:00</xmp:MetadataDate>\n"
    "</rdf:Description>\n"
    "</rdf:RDF>\n"
    "</x:xmpmeta>\n"
    "<?xpacket end='w'?>\n";

void SetLayout(QPdfWriter& w, QSizeF paperPx)
{
    const double wmm = QRPixelsToMM(paperPx.width()), hmm = QRPixelsToMM(paperPx.height());
    const bool landscape = wmm > hmm;
    // QPageSize is given the upright size and the orientation separately: 297 by 210 mm is passed
    // as 210 by 297 with Landscape. The margins are zero because page coordinates count from the
    // edge of the paper.
    const QSizeF portrait = landscape ? QSizeF(hmm, wmm) : QSizeF(wmm, hmm);
    w.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
}

// Overwrites the first `what` value after `key` with `fixed`, keeping the
// length (the cross-reference offsets stay valid).
void PinValue(QByteArray& pdf, const QByteArray& key, char open, char close, const QByteArray& fixedChar)
{
    qsizetype pos = 0;
    // Goes on through every occurrence of the key in the buffer. The opening character is looked
    // for after the key, so the colon inside a key such as xmpMM:DocumentID> is not taken for it.
    while ((pos = pdf.indexOf(key, pos)) >= 0) {
        qsizetype a = pdf.indexOf(open, pos + key.size());
        if (a < 0)
            return;
        // A value whose end has not arrived yet is left as it is; it stays in the held bytes and
        // is handled on a later call.
        qsizetype b = pdf.indexOf(close, a + 1);
        if (b < 0)
            return;
        // Characters are replaced one for one and blanks are kept, so <1A2B> becomes <0000>.
        // Running over a value already pinned changes nothing, which matters because the held
        // bytes are scanned again.
        for (qsizetype i = a + 1; i < b; ++i)
            if (pdf.at(i) != ' ')
                pdf[i] = fixedChar.at((i - a - 1) % fixedChar.size());
        pos = b;
    }
}

// The creation date: "D:" and 14 digits pinned, the zone's digits zeroed
// ("Z" or "+00'00'": the length of Qt's text stays).
void PinDate(QByteArray& pdf)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0)
        return;
    const qsizetype from = at + key.size();
    const qsizetype end = pdf.indexOf(')', from);
    static const char fixed[] = "20010101010101";
    // If the closing bracket has not arrived, end is -1 and nothing is touched until the next
    // call. In the zone only digits change, so +02'00' becomes +00'00'.
    for (qsizetype i = from; i < end; ++i) {
        const qsizetype k = i - from;
        if (k < 14)
            pdf[i] = fixed[k];
        else if (pdf.at(i) >= '0' && pdf.at(i) <= '9')
            pdf[i] = '0';
    }
}

}  // namespace

namespace {

// Passes the PDF on to its target, pinning on the way the moment of
// creation and the random document identifier that Qt writes (same length,
// so the offsets hold). The last bytes are held back, so that a value cut
// between two writes is pinned whole.
class TPinningDevice : public QIODevice {
public:
    explicit TPinningDevice(QIODevice& target) : FTarget(target) { open(QIODevice::WriteOnly); }
    // Sequential, because bytes already passed to the target cannot be reached again.
    bool isSequential() const override { return true; }
    // Writes what is held back; false when the target refused a write.
    bool Finish()
    {
        Pin();
        Pass(FHold.size());
        return FOk;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        FHold.append(data, len);
        // Nothing moves until 8192 bytes are held, then all but the last 4096 go out: of 8300
        // bytes 4204 are passed on. A value that ends less than 4096 bytes after the start of its
        // key is therefore still held whole when its end arrives.
        if (FHold.size() >= 2 * HoldBack) {
            Pin();
            Pass(FHold.size() - HoldBack);
        }
        // Held bytes are reported as written, so a refusal by the target shows only on the write
        // that meets it, on later ones or in Finish.
        return FOk ? len : -1;
    }

private:
    static constexpr qsizetype HoldBack = 4096;
    void Pin()
    {
        PinDate(FHold);
        PinValue(FHold, "/ID", '<', '>', "0");
        PinValue(FHold, "xmpMM:DocumentID>", ':', '<', "0");
        PinValue(FHold, "xmpMM:InstanceID>", ':', '<', "0");
    }
    void Pass(qsizetype n)
    {
        if (FOk && FTarget.write(FHold.constData(), n) != n)
            FOk = false;
        // Bytes are dropped even after a failed write, which keeps the buffer from growing while
        // the writer carries on.
        FHold.remove(0, n);
    }
    QIODevice& FTarget;
    QByteArray FHold;
    bool FOk = true;
};

}  // namespace

bool WritePdf(const TQRPageSource& pages, QIODevice& out, const TPdfOptions& options)
{
    // The PDF engine keeps its fonts in a hash and writes them in the
    // hash's order: with the per-process random seed the fonts' order
    // (and their subset tags) would change from run to run.
    struct TDeterministicHash {
        TDeterministicHash() { QHashSeed::setDeterministicGlobalSeed(); }
        ~TDeterministicHash() { QHashSeed::resetRandomGlobalSeed(); }
    } seed;
    TPinningDevice dev(out);
    {
        QPdfWriter w(&dev);
        w.setResolution(options.Resolution);
        w.setTitle(options.Title);
        w.setCreator(options.Creator);
        w.setDocumentXmpMetadata(QByteArray(FixedXmp));
        const QSizeF a4(MMToQRPixels(210), MMToQRPixels(297));
        const int count = pages.Count();
        // The first page takes its size from the layout set before the painter starts. A source
        // without pages has no size to give, so A4 is used.
        SetLayout(w, count ? pages.Page(0).PaperSize() : a4);
        QPainter p(&w);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < count; ++i) {
            const TQRPageImage& page = pages.Page(i);
            if (i > 0) {
                // A new layout applies from the next newPage, so the order of these two calls
                // matters when pages differ in size or orientation.
                SetLayout(w, page.PaperSize());
                w.newPage();
            }
            const QSizeF s = page.PaperSize();
            // Scales report pixels to the writer's units: with a Resolution ten times
            // QRPixelsPerInch, a page 800 pixels wide fills 8000 units.
            page.Paint(p, QRectF(0, 0, s.width() * options.Resolution / QRPixelsPerInch,
                                 s.height() * options.Resolution / QRPixelsPerInch));
        }
        if (!p.end())
            return false;
    }
    return dev.Finish();
}

QByteArray PdfBytes(const TQRPageSource& pages, const TPdfOptions& options)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    WritePdf(pages, buf, options);
    return bytes;
}

static bool WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    // QSaveFile remembers a failed write, so commit returns false for it and an existing file of
    // that name stays as it was.
    return f.commit();
}

bool ExportToPDF(const TQRPageSource& pages, const QString& fileName, const TPdfOptions& options)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!WritePdf(pages, f, options)) {
        // Drops the partial output; the target file keeps its earlier content.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString PlainText(const TQRPreparedPages& pages)
{
    QStringList out;
    for (const TQRPageImage& p : pages.Pages())
        out.append(p.PlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")) + QLatin1String("\r\n"));
    // The form feed stands between pages and not after the last one.
    return out.join(QLatin1Char('\f'));
}

bool ExportToText(const TQRPreparedPages& pages, const QString& fileName)
{
    return WriteFile(fileName, PlainText(pages).toUtf8());
}

static QByteArray RtfEscape(const QString& s)
{
    QByteArray out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += char(u);
        } else if (u < 128) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray RtfBytes(const TQRPreparedPages& pages)
{
    QStringList fonts;
    // Gives a font family's number in the font table, adding it on first use. The body is
    // therefore built before the header, which needs the full list.
    auto fontIndex = [&](const QString& family) {
        int i = int(fonts.indexOf(family));
        if (i < 0) {
            fonts.append(family);
            i = int(fonts.size()) - 1;
        }
        return i;
    };
    QByteArray body;
    for (int pi = 0; pi < pages.Count(); ++pi) {
        if (pi > 0)
            body += "\\page\n";
        for (const auto& row : pages.Page(pi).TextRows()) {
            body += "\\pard\\plain ";
            bool firstItem = true;
            for (const TQRPageText& t : row) {
                // Sizes are in half points, so 9.5 pt is written as 19. The braces around each
                // text end its font and style with it.
                body += "{\\f" + QByteArray::number(fontIndex(t.Font.Family)) + "\\fs"
                    + QByteArray::number(qRound(t.Font.PointSize * 2));
                if (t.Font.Bold)
                    body += "\\b";
                if (t.Font.Italic)
                    body += "\\i";
                if (t.Font.Underline)
                    body += "\\ul";
                // The blank ends the last control word and is not shown. Without it the text 5
                // after \fs18 would read as \fs185.
                body += ' ';
                if (!firstItem)
                    body += "\\tab ";
                body += RtfEscape(t.Text) + '}';
                firstItem = false;
            }
            body += "\\par\n";
        }
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + RtfEscape(fonts.at(i)) + ";}";
    out += "}\n" + body + "}\n";
    return out;
}

bool ExportToRTF(const TQRPreparedPages& pages, const QString& fileName)
{
    return WriteFile(fileName, RtfBytes(pages));
}

QString Html(const TQRPreparedPages& pages, const QString& title)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>")
        + title.toHtmlEscaped() + QStringLiteral("</title></head><body>\n");
    for (const TQRPageImage& p : pages.Pages()) {
        out += QStringLiteral("<div class=\"page\" style=\"position:relative;width:%1px;height:%2px;"
                              "border:1px solid #999;margin:8px\">\n")
                   .arg(qRound(p.PaperSize().width())).arg(qRound(p.PaperSize().height()));
        for (const TQRPageText& t : p.Texts()) {
            QString align = QStringLiteral("left");
            if (t.Flags & Qt::AlignRight)
                align = QStringLiteral("right");
            else if (t.Flags & Qt::AlignHCenter)
                align = QStringLiteral("center");
            // The text goes in with the last arg call, together with the alignment, so a percent
            // sign and digit inside it are not taken for a place to fill.
            out += QStringLiteral("<div style=\"position:absolute;left:%1px;top:%2px;width:%3px;"
                                  "font-family:'%4';font-size:%5pt;%6%7text-align:%8;white-space:nowrap\">%9</div>\n")
                       .arg(qRound(t.Rect.left())).arg(qRound(t.Rect.top())).arg(qRound(t.Rect.width()))
                       .arg(t.Font.Family.toHtmlEscaped()).arg(t.Font.PointSize)
                       .arg(t.Font.Bold ? QStringLiteral("font-weight:bold;") : QString())
                       .arg(t.Font.Italic ? QStringLiteral("font-style:italic;") : QString())
                       .arg(align, t.Text.toHtmlEscaped());
        }
        out += QStringLiteral("</div>\n");
    }
    return out + QStringLiteral("</body></html>\n");
}

bool ExportToHTML(const TQRPreparedPages& pages, const QString& fileName, const QString& title)
{
    return WriteFile(fileName, Html(pages, title).toUtf8());
}

// A number in Hungarian ("1 234,5") or plain ("1234.5") notation.
static bool ReadNumber(const QString& text, double* value)
{
    static const QRegularExpression hu(QStringLiteral("^-?\\d{1,3}(?:[ \\x{00A0}]\\d{3})*(?:,\\d+)?$"));
    static const QRegularExpression plain(QStringLiteral("^-?\\d+(?:\\.\\d+)?$"));
    const QString t = text.trimmed();
    bool ok = false;
    // The plain form is tried first, so 1.234 is read with a decimal point. Anything that fits
    // neither form, such as 1234,5 without its thousands space, stays text.
    if (plain.match(t).hasMatch()) {
        *value = t.toDouble(&ok);
        return ok;
    }
    if (hu.match(t).hasMatch()) {
        QString s = t;
        s.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(QLatin1Char(','), QLatin1Char('.'));
        *value = s.toDouble(&ok);
        return ok;
    }
    return false;
}

bool ExportToXLSX(const TQRPreparedPages& pages, const QString& fileName, const QString& sheetName)
{
    // Columns: the distinct left edges (whole report pixels) of all texts.
    std::map<int, int> columns;
    for (const TQRPageImage& p : pages.Pages())
        for (const TQRPageText& t : p.Texts())
            columns.emplace(qRound(t.Rect.left()), 0);
    int index = 0;
    // The map is sorted by edge, so columns run from left to right: edges 10, 200 and 90 get
    // columns 0, 2 and 1. The edges of all pages are gathered first, so a given edge has the same
    // column on every page.
    for (auto& c : columns)
        c.second = index++;
    const QByteArray name = QFile::encodeName(fileName);
    lxw_workbook* wb = workbook_new(name.constData());
    if (!wb)
        return false;
    const QByteArray sheet = SpreadsheetSheetName(sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    if (!ws)   // a name the library keeps for itself ("History")
        ws = workbook_add_worksheet(wb, "Munka1");
    // Counts on across pages, so the sheet continues without a gap where a page ends.
    lxw_row_t row = 0;
    for (const TQRPageImage& p : pages.Pages()) {
        for (const auto& r : p.TextRows()) {
            for (const TQRPageText& t : r) {
                const lxw_col_t col = lxw_col_t(columns[qRound(t.Rect.left())]);
                double v = 0;
                if (ReadNumber(t.Text, &v))
                    worksheet_write_number(ws, row, col, v, nullptr);
                else
                    worksheet_write_string(ws, row, col, t.Text.toUtf8().constData(), nullptr);
            }
            ++row;
        }
    }
    // The library writes the file only here and frees the workbook with it, so most file errors
    // show up as this result.
    return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace qrexport

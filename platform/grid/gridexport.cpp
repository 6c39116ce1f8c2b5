/*
 * Turns the rows of a TGridExportSource into a file in one of several formats. ExportGrid picks
 * the writer: the text, tab-separated, HTML and XML builders each assemble the whole output in
 * memory and pass it to WriteFile, while WriteXlsx lets libxlsxwriter stream into a temporary file
 * that is then renamed. All of them read the columns once and then walk the rows by index,
 * branching on the row kind. KindOf decides which cell values keep their type in XLSX and XML.
 * Failures to write are raised as EInOutError, and ExportGridWithDialog puts a save dialog in
 * front.
 */
#include "platform/grid/gridexport.h"

#include "platform/core/currency.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sheetname.h"
#include "platform/grid/gridexportsource.h"
#include "platform/gui/dialogs.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTime>
#include <QXmlStreamWriter>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace gridexport {

namespace {

// Used directly by the two text formats; HTML and XML get the same line ends through WithCrLf.
const QString CRLF = QStringLiteral("\r\n");

QString CellText(const TGridExportRow& row, int column)
{
    // A row may carry fewer texts than there are columns, as a group header needs just one; the
    // rest read as empty.
    return column < row.Texts.size() ? row.Texts.at(column) : QString();
}

QVariant CellValue(const TGridExportRow& row, int column)
{
    // The invalid QVariant returned for a missing value becomes TValueKind::None in KindOf, so the
    // cell falls back to its text.
    return column < row.Values.size() ? row.Values.at(column) : QVariant();
}

// One line break form inside values: "\n".
QString UnifyLineBreaks(QString text)
{
    // The pair has to go first: replacing single carriage returns before it would turn one CR LF
    // into two line breaks.
    text.replace(CRLF, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Characters XML 1.0 cannot carry (controls other than tab and line feed,
// unpaired surrogates) are left out.
QString XmlSafe(const QString& text)
{
    // Unifying comes before the filter, because a lone carriage return would otherwise be dropped
    // as a control character and its line break lost.
    const QString unified = UnifyLineBreaks(text);
    QString out;
    out.reserve(unified.size());
    for (qsizetype i = 0; i < unified.size(); ++i) {
        const QChar c = unified.at(i);
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            continue;
        // A complete pair is copied as two units and the index moves past the low half, so the
        // surrogate test below meets just the unpaired ones.
        if (c.isHighSurrogate() && i + 1 < unified.size() && unified.at(i + 1).isLowSurrogate()) {
            out += c;
            out += unified.at(++i);
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

// The typed values a spreadsheet and the XML keep apart from their text.
enum class TValueKind { None, Number, Boolean, Date, Time, DateTime };

// Sorts a value by its stored type, not by its content: a string holding "12" is None and stays
// text. Null values and invalid dates or times are None too, which spares the callers a validity
// check before they convert.
TValueKind KindOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return TValueKind::None;
    const int type = v.metaType().id();
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return TValueKind::Number;
    case QMetaType::Bool:
        return TValueKind::Boolean;
    case QMetaType::QDate:
        return v.toDate().isValid() ? TValueKind::Date : TValueKind::None;
    case QMetaType::QTime:
        return v.toTime().isValid() ? TValueKind::Time : TValueKind::None;
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? TValueKind::DateTime : TValueKind::None;
    default:
        break;
    }
    // These ids are handed out at run time by the meta-type system, so they cannot be case labels
    // in the switch above.
    if (type == qMetaTypeId<Currency>() || type == qMetaTypeId<TBcd>())
        return TValueKind::Number;
    return TValueKind::None;
}

double NumberOf(const QVariant& v)
{
    const int type = v.metaType().id();
    if (type == qMetaTypeId<Currency>())
        return v.value<Currency>().ToDouble();
    if (type == qMetaTypeId<TBcd>())
        return v.value<TBcd>().ToDouble();
    return v.toDouble();
}

// A typed value in neutral form: numbers with a point, ISO dates and times.
QString NeutralText(const QVariant& v)
{
    const int type = v.metaType().id();
    switch (KindOf(v)) {
    case TValueKind::None:
        return QString();
    case TValueKind::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case TValueKind::Date:
        return v.toDate().toString(Qt::ISODate);
    case TValueKind::Time:
        // Milliseconds are written when there are some: 08:30:00 stays as it is, while a quarter
        // second more gives 08:30:00.250.
        return v.toTime().toString(v.toTime().msec() ? Qt::ISODateWithMs : Qt::ISODate);
    case TValueKind::DateTime:
        return v.toDateTime().toString(v.toDateTime().time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
    case TValueKind::Number:
        break;
    }
    // Currency is formatted from its scaled integer, so no digit passes through a double. With a
    // scale of 10000, raw -15000 gives whole part 1 and fraction "5000", trimmed to "5", hence
    // "-1.5"; raw 20000 loses its whole fraction and the point with it, giving "2".
    if (type == qMetaTypeId<Currency>()) {
        const qint64 raw = v.value<Currency>().Raw();
        // Negating in unsigned arithmetic keeps the smallest qint64 well defined, as its magnitude
        // does not fit a signed 64-bit integer.
        const quint64 mag = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
        QString text = QString::number(mag / quint64(Currency::Scale));
        // Zero padding to four digits keeps the place value: a remainder of 5 must read "0005",
        // not "5".
        QString frac = QStringLiteral("%1").arg(mag % quint64(Currency::Scale), 4, 10, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        if (!frac.isEmpty())
            text += QLatin1Char('.') + frac;
        return raw < 0 ? QLatin1Char('-') + text : text;
    }
    if (type == qMetaTypeId<TBcd>())
        return v.value<TBcd>().ToString();
    // The shortest form that reads back to the same double, so 0.1 is written as "0.1" without
    // trailing noise digits.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

// Writes the bytes through a save file, so a failed export leaves no
// half-written file behind.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    // The steps run left to right and stop at the first failure. The target is replaced in commit;
    // if that is not reached, QSaveFile drops its temporary file on destruction and an earlier
    // file stays untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2").arg(fileName, f.errorString()));
}

// ---------------------------------------------------------------- text

QString Pad(const QString& text, int width, Qt::Alignment alignment)
{
    // Text wider than the column is kept whole, since the gap is then 0. When centring, an odd
    // space goes to the right: "ab" in width 5 has a gap of 3, so one space before and two after.
    const int gap = std::max(0, width - int(text.size()));
    if (alignment & Qt::AlignRight)
        return QString(gap, QLatin1Char(' ')) + text;
    if (alignment & Qt::AlignHCenter)
        return QString(gap / 2, QLatin1Char(' ')) + text + QString(gap - gap / 2, QLatin1Char(' '));
    return text + QString(gap, QLatin1Char(' '));
}

// Plain text has one line per row, so breaks and tabs inside a value become single spaces.
// TextBytes measures and prints through this same function; measuring the raw text could give
// other widths than the printed one.
QString OneLine(const QString& text)
{
    QString t = UnifyLineBreaks(text);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

// Removes the padding of the last columns, including whole empty cells at the end of a line.
QString TrimRight(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// Makes two passes over the source: the first finds the widest text of each column, the second
// prints with those widths. The source must therefore give the same rows both times, or the
// columns lose their alignment.
QByteArray TextBytes(const TGridExportSource& source)
{
    const QList<TGridExportColumn> columns = source.Columns();
    const int n = int(columns.size());
    const int rows = source.RowCount();
    std::vector<int> widths(size_t(n), 0);
    for (int c = 0; c < n; ++c)
        widths[size_t(c)] = int(OneLine(columns.at(c).Caption).size());
    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        // A group header runs across the whole line and is not padded to a column, so a long one
        // must not widen the first column.
        if (row.Kind == TGridExportRow::GroupHeader)
            continue;
        for (int c = 0; c < n; ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], int(OneLine(CellText(row, c)).size()));
    }
    // Takes a callable that gives the finished text of a column, so captions, dashes and data rows
    // share one joining rule: two spaces between cells, none at the end.
    auto line = [&](auto cell) {
        QStringList cells;
        for (int c = 0; c < n; ++c)
            cells << cell(c);
        return TrimRight(cells.join(QStringLiteral("  "))) + CRLF;
    };
    const QString dashes = line([&](int c) { return QString(widths[size_t(c)], QLatin1Char('-')); });
    QString out = line([&](int c) { return Pad(OneLine(columns.at(c).Caption), widths[size_t(c)], columns.at(c).Alignment); });
    out += dashes;
    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        if (row.Kind == TGridExportRow::GroupHeader) {
            // Each level indents by two spaces, so a level 2 header starts after four; a negative
            // level counts as 0.
            out += TrimRight(QString(2 * std::max(0, row.Level), QLatin1Char(' ')) + OneLine(CellText(row, 0))) + CRLF;
            continue;
        }
        // The grid's footer is set off by a second dashed line; group footers are printed without
        // one.
        if (row.Kind == TGridExportRow::Footer)
            out += dashes;
        out += line([&](int c) { return Pad(OneLine(CellText(row, c)), widths[size_t(c)], columns.at(c).Alignment); });
    }
    return out.toUtf8();
}

// ---------------------------------------------------------------- tab separated

QString Quoted(const QString& text)
{
    // Inner quotes are doubled, so 5" pipe becomes "5"" pipe" with its outer quotes. Because the
    // whole value is quoted, tabs and line breaks can remain inside a cell without starting a new
    // one.
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QByteArray TabTextBytes(const TGridExportSource& source)
{
    const QList<TGridExportColumn> columns = source.Columns();
    const int n = int(columns.size());
    // Quotes each cell, empty ones included, so every line has the same number of fields.
    auto line = [&](auto cell) {
        QStringList cells;
        for (int c = 0; c < n; ++c)
            cells << Quoted(cell(c));
        return cells.join(QLatin1Char('\t')) + CRLF;
    };
    QString out = line([&](int c) { return columns.at(c).Caption; });
    const int rows = source.RowCount();
    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        const bool group = row.Kind == TGridExportRow::GroupHeader;
        // A group header puts its text in the first field and leaves the others empty, keeping the
        // column count the same as in data rows.
        out += line([&](int c) { return group && c > 0 ? QString() : CellText(row, c); });
    }
    return out.toUtf8();
}

// ---------------------------------------------------------------- HTML and XML

// QXmlStreamWriter ends its lines in LF; the file's lines end in CR LF
// (line breaks inside attribute values are written as references).
QByteArray WithCrLf(QByteArray bytes)
{
    // Existing CR LF pairs are reduced to LF first; without that step the second replacement would
    // turn them into CR CR LF.
    bytes.replace("\r\n", "\n");
    bytes.replace("\n", "\r\n");
    return bytes;
}

void WriteHtmlText(QXmlStreamWriter& w, const QString& text)
{
    // XmlSafe has already brought each break to a line feed, so one split finds them all. The br
    // goes between lines, not before the first, and an empty text writes an empty string.
    const QStringList lines = XmlSafe(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i)
            w.writeEmptyElement(QStringLiteral("br"));
        w.writeCharacters(lines.at(i));
    }
}

QString AlignWord(Qt::Alignment a)
{
    // Right is tested before centre, and any other alignment, such as justified, counts as left.
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

// Builds a complete page with one table: captions in thead, then one tr for each source row. Group
// headers span the table, while footer rows use the same cells as data rows and differ by their
// class attribute.
QByteArray HtmlBytes(const TGridExportSource& source)
{
    const QList<TGridExportColumn> columns = source.Columns();
    const int n = int(columns.size());
    const QString title = XmlSafe(source.Title());
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    w.writeStartElement(QStringLiteral("html"));
    w.writeAttribute(QStringLiteral("lang"), QStringLiteral("hu"));
    w.writeStartElement(QStringLiteral("head"));
    w.writeEmptyElement(QStringLiteral("meta"));
    w.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeEndElement();  // head
    w.writeStartElement(QStringLiteral("body"));
    // An empty title leaves out the heading, though the title element in the head is still
    // written.
    if (!title.isEmpty())
        w.writeTextElement(QStringLiteral("h1"), title);
    w.writeStartElement(QStringLiteral("table"));
    w.writeAttribute(QStringLiteral("border"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("cellspacing"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("cellpadding"), QStringLiteral("2"));
    w.writeStartElement(QStringLiteral("thead"));
    w.writeStartElement(QStringLiteral("tr"));
    for (const TGridExportColumn& c : columns) {
        w.writeStartElement(QStringLiteral("th"));
        WriteHtmlText(w, c.Caption);
        w.writeEndElement();
    }
    w.writeEndElement();  // tr
    w.writeEndElement();  // thead
    w.writeStartElement(QStringLiteral("tbody"));
    const int rows = source.RowCount();
    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        w.writeStartElement(QStringLiteral("tr"));
        if (row.Kind == TGridExportRow::GroupHeader) {
            w.writeAttribute(QStringLiteral("class"), QStringLiteral("group"));
            w.writeStartElement(QStringLiteral("td"));
            // A colspan of 0 would not mean one cell, so a source without columns still gets 1.
            w.writeAttribute(QStringLiteral("colspan"), QString::number(std::max(1, n)));
            w.writeAttribute(QStringLiteral("style"),
                             QStringLiteral("padding-left:%1px;font-weight:bold").arg(4 + 16 * std::max(0, row.Level)));
            WriteHtmlText(w, CellText(row, 0));
            w.writeEndElement();
        } else {
            if (row.Kind == TGridExportRow::GroupFooter)
                w.writeAttribute(QStringLiteral("class"), QStringLiteral("groupfooter"));
            else if (row.Kind == TGridExportRow::Footer)
                w.writeAttribute(QStringLiteral("class"), QStringLiteral("footer"));
            for (int c = 0; c < n; ++c) {
                w.writeStartElement(QStringLiteral("td"));
                w.writeAttribute(QStringLiteral("align"), AlignWord(columns.at(c).Alignment));
                const QString text = CellText(row, c);
                // A non-breaking space keeps an empty cell from having no content at all.
                if (text.isEmpty())
                    w.writeEntityReference(QStringLiteral("#160"));
                else
                    WriteHtmlText(w, text);
                w.writeEndElement();
            }
        }
        w.writeEndElement();  // tr
    }
    w.writeEndElement();  // tbody
    w.writeEndElement();  // table
    w.writeEndElement();  // body
    w.writeEndElement();  // html
    bytes += '\n';
    // The writer puts a line break before the doctype.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    return WithCrLf(bytes);
}

// Used for the Column list and again for each Field, so the two can be matched by name. A column
// without a field is named by its caption, which need not be unique.
QString XmlFieldName(const TGridExportColumn& c)
{
    return XmlSafe(c.FieldName.isEmpty() ? c.Caption : c.FieldName);
}

// Writes the column list first and then the rows in source order. Groups are not nested as
// elements: a Group is an empty element with a Level, and the rows that follow carry their own
// Level, so a reader rebuilds the tree from order and level.
QByteArray XmlBytes(const TGridExportSource& source)
{
    const QList<TGridExportColumn> columns = source.Columns();
    const int n = int(columns.size());
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Grid"));
    w.writeAttribute(QStringLiteral("Title"), XmlSafe(source.Title()));
    w.writeStartElement(QStringLiteral("Columns"));
    for (const TGridExportColumn& c : columns) {
        w.writeEmptyElement(QStringLiteral("Column"));
        w.writeAttribute(QStringLiteral("Name"), XmlFieldName(c));
        w.writeAttribute(QStringLiteral("Caption"), XmlSafe(c.Caption));
    }
    w.writeEndElement();  // Columns
    w.writeStartElement(QStringLiteral("Rows"));
    const int rows = source.RowCount();
    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        const QString level = QString::number(std::max(0, row.Level));
        if (row.Kind == TGridExportRow::GroupHeader) {
            w.writeEmptyElement(QStringLiteral("Group"));
            w.writeAttribute(QStringLiteral("Level"), level);
            w.writeAttribute(QStringLiteral("Text"), XmlSafe(CellText(row, 0)));
            // Group headers are finished here and have no fields, so the switch below does not
            // meet them and its default branch handles the data records.
            continue;
        }
        switch (row.Kind) {
        case TGridExportRow::GroupFooter:
            w.writeStartElement(QStringLiteral("GroupFooter"));
            w.writeAttribute(QStringLiteral("Level"), level);
            break;
        case TGridExportRow::Footer:
            w.writeStartElement(QStringLiteral("Footer"));
            break;
        default:
            w.writeStartElement(QStringLiteral("Record"));
            w.writeAttribute(QStringLiteral("Level"), level);
            break;
        }
        for (int c = 0; c < n; ++c) {
            w.writeStartElement(QStringLiteral("Field"));
            w.writeAttribute(QStringLiteral("Name"), XmlFieldName(columns.at(c)));
            // The element text is what the grid shows, while Value holds the locale-free form of
            // the same cell. Text, null and invalid values have no neutral form and get no Value
            // attribute.
            const QString value = NeutralText(CellValue(row, c));
            if (!value.isEmpty())
                w.writeAttribute(QStringLiteral("Value"), value);
            w.writeCharacters(XmlSafe(CellText(row, c)));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();  // Rows
    w.writeEndElement();  // Grid
    w.writeEndDocument();
    return WithCrLf(bytes);
}

// ---------------------------------------------------------------- XLSX

constexpr int XlsxMaxRows = 1048576;
// The most characters the library accepts in one cell; a longer string makes it return an error.
constexpr int XlsxMaxString = 32767;
// The deepest outline level a worksheet row can have; deeper groups are held at 7.
constexpr int XlsxMaxLevel = 7;

// Closes the workbook on paths that leave early. workbook_close also writes the file and frees the
// workbook, and its result is dropped here, so the successful path in WriteXlsx releases the
// pointer and checks the result itself.
struct TWorkbookCloser {
    void operator()(lxw_workbook* wb) const
    {
        if (wb)
            workbook_close(wb);
    }
};

// Turns a library error code into the exception the other writers raise. The name in the message
// is the file the user chose, not the temporary one being written.
void Check(lxw_error error, const QString& fileName)
{
    if (error != LXW_NO_ERROR)
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2")
                              .arg(fileName, QString::fromUtf8(lxw_strerror(error))));
}

// An invalid date or time leaves its fields at zero, so a date alone can be passed with an empty
// QTime. Milliseconds go into the fractional seconds: 12 s and 345 ms become 12.345.
lxw_datetime ToLxw(const QDate& d, const QTime& t)
{
    lxw_datetime x{};
    if (d.isValid()) {
        x.year = d.year();
        x.month = d.month();
        x.day = d.day();
    }
    if (t.isValid()) {
        x.hour = t.hour();
        x.min = t.minute();
        x.sec = t.second() + t.msec() / 1000.0;
    }
    return x;
}

// Excel dates begin in 1900; earlier (or later than 9999) dates go as text.
bool ExcelDate(const QDate& d)
{
    return d.year() >= 1900 && d.year() <= 9999;
}

// The sheet: captions, then the rows in order (constant-memory mode wants
// each row's options before its cells).
void FillWorkbook(lxw_workbook* wb, const TGridExportSource& source, const QString& fileName)
{
    const QList<TGridExportColumn> columns = source.Columns();
    const int n = int(columns.size());
    const int rows = source.RowCount();
    const QByteArray sheet = SpreadsheetSheetName(source.SheetName()).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    if (!ws)   // a name the library keeps for itself ("History")
        ws = workbook_add_worksheet(wb, "Munka1");
    // The formats belong to the workbook and are freed with it, so nothing here deletes them.
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy.mm.dd.");
    lxw_format* time = workbook_add_format(wb);
    format_set_num_format(time, "hh:mm:ss");
    lxw_format* dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "yyyy.mm.dd. hh:mm:ss");

    // Held in a local because the properties take a plain char pointer, which must stay valid
    // through the call below.
    QByteArray title = source.Title().toUtf8();
    lxw_doc_properties props{};
    props.title = title.data();
    Check(workbook_set_properties(wb, &props), fileName);
    // The second flag set to false puts the outline symbols above the detail rows, which matches a
    // source that gives the group header before its rows.
    worksheet_outline_settings(ws, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);

    auto writeString = [&](int r, int c, const QString& text, lxw_format* format) {
        // An empty text writes no cell at all. Longer texts are cut to the cell limit, because the
        // error for an overlong string would otherwise end the whole export through Check.
        if (text.isEmpty())
            return;
        const QByteArray utf8 = text.left(XlsxMaxString).toUtf8();
        Check(worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), utf8.constData(), format), fileName);
    };
    for (int c = 0; c < n; ++c) {
        // Widths are in pixels, with a floor of 8 so that a column given as 0 does not vanish.
        Check(worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c), std::max(8, columns.at(c).Width), nullptr),
              fileName);
        writeString(0, c, columns.at(c).Caption, bold);
    }
    // Keeps the caption row in view while the data scrolls.
    worksheet_freeze_panes(ws, 1, 0);

    for (int r = 0; r < rows; ++r) {
        const TGridExportRow row = source.Row(r);
        // Sheet row 0 holds the captions, so source row 0 lands in sheet row 1.
        const int x = r + 1;
        // The library has no room for negative or deeper levels: -1 becomes 0 and 9 becomes 7.
        const int level = std::clamp(row.Level, 0, XlsxMaxLevel);
        if (level > 0) {
            lxw_row_col_options rowOptions{};
            rowOptions.level = uint8_t(level);
            Check(worksheet_set_row_opt(ws, lxw_row_t(x), LXW_DEF_ROW_HEIGHT, nullptr, &rowOptions), fileName);
        }
        if (row.Kind == TGridExportRow::GroupHeader) {
            writeString(x, 0, UnifyLineBreaks(CellText(row, 0)), bold);
            continue;
        }
        // Group and grid footers are written as shown, in bold text, so a total arrives as a
        // string and not as a number.
        if (row.Kind != TGridExportRow::Data) {
            for (int c = 0; c < n; ++c)
                writeString(x, c, UnifyLineBreaks(CellText(row, c)), bold);
            continue;
        }
        for (int c = 0; c < n; ++c) {
            const QVariant v = CellValue(row, c);
            const auto rc = std::make_pair(lxw_row_t(x), lxw_col_t(c));
            // In this switch, continue moves on to the next column because the cell is written,
            // while break drops to writeString at the end and writes the displayed text. A new
            // case has to choose between the two, or the cell is written twice or not in its type.
            switch (KindOf(v)) {
            case TValueKind::Number: {
                const double d = NumberOf(v);
                // A worksheet cell has no infinity or NaN, so such values go out as their text.
                if (std::isfinite(d)) {
                    Check(worksheet_write_number(ws, rc.first, rc.second, d, nullptr), fileName);
                    continue;
                }
                break;
            }
            case TValueKind::Boolean:
                Check(worksheet_write_boolean(ws, rc.first, rc.second, v.toBool() ? 1 : 0, nullptr), fileName);
                continue;
            case TValueKind::Date:
                // Year 1899 fails the test and leaves the cell to its display text; year 1900 is
                // written as a real date.
                if (ExcelDate(v.toDate())) {
                    lxw_datetime dt = ToLxw(v.toDate(), QTime());
                    Check(worksheet_write_datetime(ws, rc.first, rc.second, &dt, date), fileName);
                    continue;
                }
                break;
            case TValueKind::DateTime: {
                const QDateTime t = v.toDateTime();
                if (ExcelDate(t.date())) {
                    lxw_datetime dt = ToLxw(t.date(), t.time());
                    Check(worksheet_write_datetime(ws, rc.first, rc.second, &dt, dateTime), fileName);
                    continue;
                }
                break;
            }
            case TValueKind::Time: {
                // A time alone is the fraction of a day.
                const double day = v.toTime().msecsSinceStartOfDay() / 86400000.0;
                // 06:00 is 21600000 ms, which divided by 86400000 gives 0.25; the time format
                // makes the cell show 06:00:00.
                Check(worksheet_write_number(ws, rc.first, rc.second, day, time), fileName);
                continue;
            }
            case TValueKind::None:
                break;
            }
            writeString(x, c, UnifyLineBreaks(CellText(row, c)), nullptr);
        }
    }
}

// Checks the row limit, fills the workbook under a temporary name, closes it and renames it over
// the target. Each failing step removes the temporary file before the exception leaves.
void WriteXlsx(const TGridExportSource& source, const QString& fileName)
{
    const int rows = source.RowCount();
    // The caption row takes one of the sheet's rows, so 1048575 source rows still fit and one more
    // is refused before any file is created.
    if (rows + 1 > XlsxMaxRows)
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2 rows do not fit on one sheet")
                              .arg(fileName)
                              .arg(rows));
    // The library writes the file itself: into a save file's place, so that
    // a failure leaves any earlier file as it was.
    const QString temp = fileName + QStringLiteral(".part");
    const QByteArray tempName = QFile::encodeName(temp);
    // Rows go out in order, so the library keeps none of them in memory.
    lxw_workbook_options options{};
    // In this mode a row is flushed once a later one is begun and cannot be written again, so
    // FillWorkbook must keep to ascending row order.
    options.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, TWorkbookCloser> wb(workbook_new_opt(tempName.constData(), &options));
    if (!wb)
        throw EInOutError(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
    // The workbook is closed before the file is removed, since closing still writes to that path
    // and would bring the file back afterwards.
    auto discardOnError = qScopeGuard([&] {
        wb.reset();
        QFile::remove(temp);
    });
    FillWorkbook(wb.get(), source, fileName);
    // From here on the guard is not needed: the pointer is released for the close, and the two
    // failures below remove the file themselves.
    discardOnError.dismiss();
    // Much of the file is written during the close, so a full disk may show up here first and the
    // result has to be checked.
    const lxw_error closed = workbook_close(wb.release());
    if (closed != LXW_NO_ERROR) {
        // Comes before Check, which throws for any code other than LXW_NO_ERROR.
        QFile::remove(temp);
        Check(closed, fileName);
    }
    // rename replaces an existing file in one step.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(fileName).constData()) != 0) {
        // The reason is read before the removal, as QFile::remove may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temp);
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2").arg(fileName, reason));
    }
}

}  // namespace

// The short name of a format, also used by DialogFilter. A value outside the enumeration gives an
// empty string.
QString FormatCaption(TGridExportFormat format)
{
    switch (format) {
    case gefExcel: return QStringLiteral("Excel");
    case gefXlsx: return QStringLiteral("XLSX");
    case gefHtml: return QStringLiteral("Html");
    case gefText: return QStringLiteral("Text");
    case gefXml: return QStringLiteral("XML");
    case gefTabText: return QStringLiteral("Tab sep. text");
    }
    return QString();
}

// The extension comes with its dot, as DialogFilter puts it straight after an asterisk. Some
// formats share one, so a format cannot be told from the extension alone.
QString FileExtension(TGridExportFormat format)
{
    switch (format) {
    case gefExcel:
    case gefXlsx: return QStringLiteral(".xlsx");
    case gefHtml: return QStringLiteral(".html");
    case gefXml: return QStringLiteral(".xml");
    case gefText:
    case gefTabText: return QStringLiteral(".txt");
    }
    return QString();
}

QString DialogFilter(TGridExportFormat format)
{
    const QString ext = FileExtension(format);
    // For gefHtml this gives "Html fájl (*.html)|*.html": the label, a bar, then the pattern.
    return FormatCaption(format).remove(QLatin1Char('&')) + QStringLiteral(" fájl (*") + ext +
           QStringLiteral(")|*") + ext;
}

// Writes without asking and reports a failed write by exception. Both Excel formats go through the
// same XLSX writer.
void ExportGrid(const TGridExportSource& source, TGridExportFormat format, const QString& fileName)
{
    switch (format) {
    case gefExcel:
    case gefXlsx: WriteXlsx(source, fileName); return;
    case gefHtml: WriteFile(fileName, HtmlBytes(source)); return;
    case gefText: WriteFile(fileName, TextBytes(source)); return;
    case gefXml: WriteFile(fileName, XmlBytes(source)); return;
    case gefTabText: WriteFile(fileName, TabTextBytes(source)); return;
    }
}

// False means the user cancelled: nothing is written and fileName is left alone. A failed export
// does not return false but throws out of ExportGrid, so callers need to handle both.
bool ExportGridWithDialog(const TGridExportSource& source, TGridExportFormat format, QWidget* parent,
                          QString* fileName)
{
    TSaveDialog dialog;
    dialog.Title = QStringLiteral("Exportálás");
    dialog.FileName = QStringLiteral("export");
    dialog.DefaultExt = FileExtension(format);
    dialog.Filter = DialogFilter(format);
    if (!dialog.Execute(parent))
        return false;
    ExportGrid(source, format, dialog.FileName);
    // Set after the export has succeeded, so the caller does not receive the name of a file that
    // could not be written.
    if (fileName)
        *fileName = dialog.FileName;
    return true;
}

}  // namespace gridexport

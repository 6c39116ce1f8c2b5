#include "platform/report/internal/qrfonts.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

namespace qrfonts {

static constexpr double MeasureDpi = 1200.0;
static constexpr double ToReport = QRPixelsPerInch / MeasureDpi;

static QPaintDevice* MeasureDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return img;
    }();
    return &device;
}

static QFont BaseFont(const TQRFontSpec& spec, double pointSize)
{
    QFont f(spec.Family);
    f.setPointSizeF(pointSize > 0 ? pointSize : 1);
    f.setBold(spec.Bold);
    f.setItalic(spec.Italic);
    f.setUnderline(spec.Underline);
    f.setStrikeOut(spec.StrikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont PaintFont(const TQRFontSpec& spec, double deviceDpi)
{
    return BaseFont(spec, spec.PointSize * QRPixelsPerInch / (deviceDpi > 0 ? deviceDpi : QRPixelsPerInch));
}

static QFont MeasureFont(const TQRFontSpec& spec) { return BaseFont(spec, spec.PointSize); }

double TextWidth(const TQRFontSpec& spec, const QString& text)
{
    return QFontMetricsF(MeasureFont(spec), MeasureDevice()).horizontalAdvance(text) * ToReport;
}

double LineHeight(const TQRFontSpec& spec)
{
    return QFontMetricsF(MeasureFont(spec), MeasureDevice()).height() * ToReport;
}

double Ascent(const TQRFontSpec& spec)
{
    return QFontMetricsF(MeasureFont(spec), MeasureDevice()).ascent() * ToReport;
}

double Descent(const TQRFontSpec& spec)
{
    return QFontMetricsF(MeasureFont(spec), MeasureDevice()).descent() * ToReport;
}

double CapHeight(const TQRFontSpec& spec)
{
    return QFontMetricsF(MeasureFont(spec), MeasureDevice()).capHeight() * ToReport;
}

QStringList WrapText(const TQRFontSpec& spec, const QString& text, double width, QStringList* broken)
{
    QStringList out;
    const QFont font = MeasureFont(spec);
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& para : normalized.split(QLatin1Char('\n'))) {
        if (para.isEmpty()) {
            out.append(QString());
            continue;
        }
        QTextLayout layout(para, font, MeasureDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(qMax(1.0, width / ToReport));
            out.append(para.mid(line.textStart(), line.textLength()).trimmed());
            const int end = line.textStart() + line.textLength();
            if (broken && end > 0 && end < para.size()) {
                // a break where the line-breaking rules allow none splits a word
                QTextBoundaryFinder lines(QTextBoundaryFinder::Line, para);
                lines.setPosition(end);
                if (!lines.isAtBoundary()) {
                    QTextBoundaryFinder words(QTextBoundaryFinder::Line, para);
                    words.setPosition(end);
                    const qsizetype from = qMax<qsizetype>(0, words.toPreviousBoundary());
                    words.setPosition(end);
                    qsizetype to = words.toNextBoundary();
                    if (to < 0)
                        to = para.size();
                    const QString word = para.mid(from, to - from).trimmed();
                    if (!broken->contains(word))
                        broken->append(word);
                }
            }
        }
        layout.endLayout();
    }
    return out;
}

static TQRFontSpec SpecOf(const QTextCharFormat& fmt, const TQRFontSpec& base)
{
    const QFont f = fmt.font();
    TQRFontSpec s = base;
    if (!f.family().isEmpty())
        s.Family = f.family();
    s.PointSize = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / MeasureDpi;
    s.Bold = f.bold();
    s.Italic = f.italic();
    s.Underline = f.underline();
    s.StrikeOut = f.strikeOut();
    if (fmt.hasProperty(QTextFormat::ForegroundBrush))
        s.Color = fmt.foreground().color();
    return s;
}

double LayoutHtml(const QString& html, const TQRFontSpec& base, double width,
                  std::vector<TQRPageOp>* ops)
{
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(MeasureDevice());
    doc.setDefaultFont(MeasureFont(base));
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(qMax(1.0, width / ToReport));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!layout || !ops)
            continue;
        const QPointF bpos = doc.documentLayout()->blockBoundingRect(block).topLeft();
        for (int li = 0; li < layout->lineCount(); ++li) {
            const QTextLine line = layout->lineAt(li);
            const int lineStart = block.position() + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const int a = qMax(lineStart, frag.position());
                const int b = qMin(lineEnd, frag.position() + frag.length());
                if (a >= b)
                    continue;
                const QString text = frag.text().mid(a - frag.position(), b - a);
                if (text.trimmed().isEmpty())
                    continue;
                const double x1 = line.cursorToX(a - block.position());
                const double x2 = line.cursorToX(b - block.position());
                TQRPageOp op;
                op.Kind = TQRPageOp::opText;
                op.Rect = QRectF((bpos.x() + x1) * ToReport, (bpos.y() + line.y()) * ToReport,
                                 (x2 - x1) * ToReport + 1, line.height() * ToReport);
                op.Text = text;
                op.Font = SpecOf(frag.charFormat(), base);
                op.Flags = int(Qt::AlignLeft | Qt::AlignVCenter);
                ops->push_back(std::move(op));
            }
        }
    }
    return doc.size().height() * ToReport;
}

}  // namespace qrfonts

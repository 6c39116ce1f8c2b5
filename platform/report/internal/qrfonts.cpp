/*
 * Turns page font specs into Qt fonts and measures, wraps and lays out text with them. Qt works at
 * 1200 dpi on a shared image, and the widths, heights and positions handed out are multiplied by
 * ToReport to become report pixels. Measuring takes its fonts from a per-thread list through
 * FaceOf, while painting on a device keeps a second list whose sizes are already scaled to the
 * resolution. HTML runs through a QTextDocument on the same measuring image and comes out as page
 * text operations.
 */
#include "platform/report/internal/qrfonts.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace qrfonts {

static constexpr double MeasureDpi = 1200.0;
// 1200 measuring units are one inch, so they become QRPixelsPerInch report pixels. A width given
// in report pixels is divided by this factor before Qt sees it.
static constexpr double ToReport = QRPixelsPerInch / MeasureDpi;

static QPaintDevice* MeasureDevice()
{
    // Built once and never painted on: the single pixel only carries the resolution. 1200 dpi is
    // 1200 / 0.0254 = 47244 dots per metre after rounding.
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
    // Qt accepts only sizes above zero here, so an empty or negative size becomes 1 point.
    f.setPointSizeF(pointSize > 0 ? pointSize : 1);
    f.setBold(spec.Bold);
    f.setItalic(spec.Italic);
    f.setUnderline(spec.Underline);
    f.setStrikeOut(spec.StrikeOut);
    // Hinting would fit the glyphs to the pixel grid of each device, and painted widths would
    // drift from those measured at 1200 dpi.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

// The face of a page font: all but the colour.
static bool SameFace(const TQRFontSpec& a, const TQRFontSpec& b)
{
    // Leaving the colour out lets the same text in two colours share one face and its measured
    // widths. A face found here can therefore carry another colour than the one asked for.
    return a.PointSize == b.PointSize && a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline
        && a.StrikeOut == b.StrikeOut && a.Family == b.Family;
}

// A page uses a handful of faces, and each text asks for its face's
// metrics: a font made anew finds its engine again through the font
// database every time. The faces met last are kept per thread (fonts
// belong to their thread), with the widths of the texts measured in them.
// Never freed: the fonts would outlive the application object at exit.
namespace {
// Metrics answers in 1200 dpi units, but Widths holds values already converted to report pixels.
struct TFace {
    TQRFontSpec Spec;
    QFont Font;
    QFontMetricsF Metrics;
    QHash<QString, double> Widths;
};
constexpr size_t MaxFaces = 32;
constexpr qsizetype MaxWidths = 4096;
}  // namespace

// Looks a face up and moves it to the front, so the list stays ordered by last use: a hit on C in
// A, B, C gives C, A, B. The faces are held by pointer, so a reference survives the reordering and
// ends only when its face drops off the end.
template <class T>
static T& Kept(std::vector<std::unique_ptr<T>>& faces, const TQRFontSpec& spec, const std::function<T*()>& make)
{
    for (size_t i = 0; i < faces.size(); ++i)
        if (SameFace(faces[i]->Spec, spec)) {
            if (i > 0)
                std::rotate(faces.begin(), faces.begin() + qsizetype(i), faces.begin() + qsizetype(i) + 1);
            return *faces.front();
        }
    // The face unused for longest goes before the new one is made, so the list never exceeds
    // MaxFaces. The make function must not touch this same list.
    if (faces.size() >= MaxFaces)
        faces.pop_back();
    faces.insert(faces.begin(), std::unique_ptr<T>(make()));
    return *faces.front();
}

static TFace& FaceOf(const TQRFontSpec& spec)
{
    thread_local auto* faces = new std::vector<std::unique_ptr<TFace>>();
    return Kept<TFace>(*faces, spec, [&] {
        const QFont f = BaseFont(spec, spec.PointSize);
        return new TFace{spec, f, QFontMetricsF(f, MeasureDevice()), {}};
    });
}

namespace {
struct TPaintFace {
    TQRFontSpec Spec;
    QFont Font;
};
}  // namespace

QFont PaintFont(const TQRFontSpec& spec, double deviceDpi)
{
    // A device pixel size is points * dpi / 72, so the dpi cancels out and the font keeps the same
    // number of report pixels on any device. At twice QRPixelsPerInch, 12 points are asked for as
    // 6.
    return BaseFont(spec, spec.PointSize * QRPixelsPerInch / (deviceDpi > 0 ? deviceDpi : QRPixelsPerInch));
}

const QFont& PaintFont(const TQRFontSpec& spec, const QPaintDevice* device)
{
    const double dpi = device ? device->logicalDpiY() : QRPixelsPerInch;
    thread_local auto* faces = new std::vector<std::unique_ptr<TPaintFace>>();
    // A face per resolution: the point size is scaled by it.
    TQRFontSpec key = spec;
    // The key carries the scaled size, but the font below is made from the unscaled spec, since
    // PaintFont scales it itself. Passing the key there would scale it twice.
    key.PointSize = spec.PointSize * QRPixelsPerInch / (dpi > 0 ? dpi : QRPixelsPerInch);
    return Kept<TPaintFace>(*faces, key, [&] {
               const QFont f = PaintFont(spec, dpi);
               return new TPaintFace{key, device ? QFont(f, device) : f};
           })
        .Font;
}

static QFont MeasureFont(const TQRFontSpec& spec) { return FaceOf(spec).Font; }

double TextWidth(const TQRFontSpec& spec, const QString& text)
{
    TFace& f = FaceOf(spec);
    const auto it = f.Widths.constFind(text);
    if (it != f.Widths.cend())
        return *it;
    const double w = f.Metrics.horizontalAdvance(text) * ToReport;
    // A full table is emptied as a whole rather than entry by entry; texts still in use are simply
    // measured again.
    if (f.Widths.size() >= MaxWidths)
        f.Widths.clear();
    f.Widths.insert(text, w);
    return w;
}

double LineHeight(const TQRFontSpec& spec)
{
    return FaceOf(spec).Metrics.height() * ToReport;
}

double Ascent(const TQRFontSpec& spec)
{
    return FaceOf(spec).Metrics.ascent() * ToReport;
}

double Descent(const TQRFontSpec& spec)
{
    return FaceOf(spec).Metrics.descent() * ToReport;
}

double CapHeight(const TQRFontSpec& spec)
{
    return FaceOf(spec).Metrics.capHeight() * ToReport;
}

// Returns at least one line, as an empty text splits into one empty paragraph. Callers multiply
// the number of lines by the line height to get the space needed.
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
        // A paragraph clearly narrower than the width, with no character that
        // breaks a line by itself, is its one line: the measure is kept, the
        // line layout would shape it again.
        const bool toro = std::any_of(para.cbegin(), para.cend(), [](QChar c) {
            return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        });
        // The spare pixel sends close cases to the real layout: in a width of 100 a paragraph of
        // 98.5 is taken as one line, one of 99.2 is laid out.
        if (!toro && TextWidth(spec, para) + 1 < width) {
            out.append(para.trimmed());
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
            // A zero or negative width is raised to one unit, so that the layout gets a positive
            // width to break in.
            line.setLineWidth(qMax(1.0, width / ToReport));
            out.append(para.mid(line.textStart(), line.textLength()).trimmed());
            const int end = line.textStart() + line.textLength();
            if (broken && end > 0 && end < para.size()) {
                // a break where the line-breaking rules allow none splits a word
                QTextBoundaryFinder lines(QTextBoundaryFinder::Line, para);
                lines.setPosition(end);
                // WrapAtWordBoundaryOrAnywhere breaks inside a word only when it must, so an end
                // off a boundary means a split word. In "ab WORDLONG" broken at 6, the boundaries
                // around it are 3 and 11, which names WORDLONG.
                if (!lines.isAtBoundary()) {
                    QTextBoundaryFinder words(QTextBoundaryFinder::Line, para);
                    words.setPosition(end);
                    const qsizetype from = qMax<qsizetype>(0, words.toPreviousBoundary());
                    words.setPosition(end);
                    qsizetype to = words.toNextBoundary();
                    if (to < 0)
                        to = para.size();
                    const QString word = para.mid(from, to - from).trimmed();
                    // A word split over several lines is named once. The list is not emptied here,
                    // so names gather over several calls.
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
    // A font sized in pixels has no point size, and its pixels are taken as 1200 dpi ones: 100
    // pixels give 100 * 72 / 1200 = 6 points.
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
    // The document must measure on the same device as everything else, or ToReport would not fit
    // its units.
    doc.documentLayout()->setPaintDevice(MeasureDevice());
    doc.setDefaultFont(MeasureFont(base));
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(qMax(1.0, width / ToReport));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        // Without ops the blocks are passed over and only the height is worked out.
        if (!layout || !ops)
            continue;
        const QPointF bpos = doc.documentLayout()->blockBoundingRect(block).topLeft();
        for (int li = 0; li < layout->lineCount(); ++li) {
            const QTextLine line = layout->lineAt(li);
            const int lineStart = block.position() + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                // Cuts the fragment to the part on this line: a line from 10 to 20 and a fragment
                // from 15 to 30 share 15 to 20, the fragment's first five characters. A fragment
                // running over two lines thus gives two operations.
                const int a = qMax(lineStart, frag.position());
                const int b = qMin(lineEnd, frag.position() + frag.length());
                if (a >= b)
                    continue;
                const QString text = frag.text().mid(a - frag.position(), b - a);
                if (text.trimmed().isEmpty())
                    continue;
                // Fragment positions count from the start of the document, but cursorToX wants
                // them from the start of the block.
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

/*
 * Records a report page as a list of drawing operations and later paints that list, reads it as
 * text, or turns it into bytes and back. The Add calls of TQRPageImage append to FOps in drawing
 * order; Paint replays it scaled to a target, while Texts, TextRows and PlainText pick out and
 * order the text operations. TQRPageSpool keeps pages in memory up to a byte limit and writes the
 * following ones to a temporary file in the SaveToBytes form, and its Page call brings either kind
 * back with the page count filled in. The qrpagestream functions pack saved pages into one byte
 * stream.
 */
#include "platform/report/qrpages.h"

#include "platform/report/internal/qrfonts.h"
#include "platform/report/internal/qrtokens.h"

#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QTemporaryFile>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

// Compares every field, including those the operation's kind does not use, so stray values in them
// make two operations differ. Pictures are compared by content.
bool TQRPageOp::operator==(const TQRPageOp& o) const
{
    return Kind == o.Kind && Rect == o.Rect && Text == o.Text && Font == o.Font
        && Flags == o.Flags && Pen == o.Pen && PenWidth == o.PenWidth && PenStyle == o.PenStyle
        && Brush == o.Brush && Radius == o.Radius && Image == o.Image && Angle == o.Angle;
}

// The text is recorded in full even when it does not fit; FLosses only notes that its width or
// height exceeds the box. Blank text is added without being measured.
void TQRPageImage::AddText(const QRectF& rect, const QString& text, const TQRFontSpec& font,
                           int flags, int angle)
{
    TQRPageOp op;
    op.Kind = TQRPageOp::opText;
    op.Rect = rect;
    op.Text = text;
    op.Font = font;
    op.Flags = flags;
    // Brings any angle into 0 to 359: -90 gives -90 + 360 = 270, and 450 gives 90 + 360 = 450,
    // which ends as 90.
    op.Angle = ((angle % 360) + 360) % 360;
    if (!text.trimmed().isEmpty()) {
        // Text turned a quarter runs along the box's height, so the sides are swapped before
        // measuring: a 20 by 100 box offers 100 by 20 at 90 degrees. Paint swaps them under the
        // same condition, and the two must agree.
        const QSizeF box = op.Angle == 90 || op.Angle == 270 ? rect.size().transposed() : rect.size();
        const double w = qrfonts::TextWidth(font, text.trimmed());
        // Half a unit of overflow is tolerated: with a box 100 wide, a text of 100.4 passes and
        // one of 100.6 is noted as a loss.
        if (w > box.width() + 0.5)
            FLosses.push_back({TQRTextLoss::tlWidth, rect, text, w, box.width(), 0, {}});
        const double h = qrfonts::LineHeight(font);
        if (h > box.height() + 0.5)
            FLosses.push_back({TQRTextLoss::tlHeight, rect, text, h, box.height(), 0, {}});
    }
    FOps.push_back(std::move(op));
}

static TQRPageOp ShapeOp(TQRPageOp::TKind kind, const QRectF& rect, const QColor& pen,
                         double penWidth, const QColor& brush, int penStyle)
{
    TQRPageOp op;
    op.Kind = kind;
    op.Rect = rect;
    op.Pen = pen;
    op.PenWidth = penWidth;
    op.PenStyle = penStyle;
    op.Brush = brush;
    return op;
}

void TQRPageImage::AddRect(const QRectF& rect, const QColor& pen, double penWidth,
                           const QColor& brush, int penStyle)
{
    FOps.push_back(ShapeOp(TQRPageOp::opRect, rect, pen, penWidth, brush, penStyle));
}

void TQRPageImage::AddEllipse(const QRectF& rect, const QColor& pen, double penWidth,
                              const QColor& brush)
{
    // Pen style 1 is Qt::SolidLine; ellipses and rounded rectangles have no style parameter.
    FOps.push_back(ShapeOp(TQRPageOp::opEllipse, rect, pen, penWidth, brush, 1));
}

void TQRPageImage::AddRoundRect(const QRectF& rect, double radius, const QColor& pen,
                                double penWidth, const QColor& brush)
{
    TQRPageOp op = ShapeOp(TQRPageOp::opRoundRect, rect, pen, penWidth, brush, 1);
    op.Radius = radius;
    FOps.push_back(std::move(op));
}

void TQRPageImage::AddLine(QPointF from, QPointF to, const QColor& pen, double penWidth,
                           int penStyle)
{
    // The rectangle only carries the two end points and may have a negative size. From (10, 50) to
    // (30, 20) it is 20 wide and -30 high, and Paint gets both ends back as topLeft and
    // bottomRight; normalizing it would flip such a line.
    FOps.push_back(ShapeOp(TQRPageOp::opLine, QRectF(from, to), pen, penWidth, QColor(), penStyle));
}

void TQRPageImage::AddImage(const QRectF& rect, const QImage& image)
{
    TQRPageOp op;
    op.Kind = TQRPageOp::opImage;
    op.Rect = rect;
    // LoadFromBytes converts to the same format, so a picture has one pixel layout whether it was
    // added or loaded.
    op.Image = image.convertToFormat(QImage::Format_ARGB32);
    FOps.push_back(std::move(op));
}

// An invalid pen colour means no outline. Flat caps end a line exactly at its end points, and
// mitre joins keep rectangle corners square.
static void SetPen(QPainter& p, const TQRPageOp& op)
{
    if (!op.Pen.isValid() || op.PenStyle == int(Qt::NoPen)) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen(op.Pen);
    pen.setWidthF(op.PenWidth);
    pen.setStyle(Qt::PenStyle(op.PenStyle));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
}

namespace {

// A one-line text laid out as QPainter::drawText(rect, flags, text) lays it
// out, kept per font for the texts a print repeats: drawing it again is
// placing the same glyphs, not shaping them again.
struct TLaidOutText {
    QTextLayout Layout;
    // Width decides whether the line overflows its box and must be clipped; Advance places it when
    // it is right aligned or centred. DrawLaidOut needs both, as they can differ. Height is ascent
    // plus descent.
    double Width = 0, Height = 0, Advance = 0;
};

// The font is compared by address, not by value, so a key is only good for a font that stays at
// its address as long as the layouts are kept.
struct TLaidOutKey {
    const QFont* Font;
    QString Text;
    Qt::LayoutDirection Direction;
    bool operator==(const TLaidOutKey&) const = default;
};

struct TLaidOutHash {
    // Direction is left out of the hash; keys that differ only in it share a hash value and are
    // told apart by operator==.
    size_t operator()(const TLaidOutKey& k) const { return qHash(k.Text) ^ std::hash<const void*>()(k.Font); }
};

constexpr int cKeptLayouts = 8192;
constexpr int cLayoutFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine;

// The kept layout of Text in the painter's font (Font: a kept font of
// qrfonts), or null where the box form does more than lay out one line:
// other flags, mnemonics, tabs, breaks, length variants, decorations,
// right-to-left texts or painters. Kept per painter direction of the font's
// painter, as drawText takes it.
const TLaidOutText* LaidOut(const QPainter& p, const QFont& Font, const QString& Text, int Flags)
{
    // AlignJustify and AlignAbsolute lie inside the horizontal mask, so the first test lets them
    // through and they need a test of their own.
    if ((Flags & ~cLayoutFlags) != 0 || (Flags & (Qt::AlignJustify | Qt::AlignAbsolute)) != 0 || Text.isEmpty()
        || p.layoutDirection() == Qt::RightToLeft || Font.underline() || Font.strikeOut() || Font.overline())
        return nullptr;
    // A character outside the basic plane takes two QChars, and the direction of one half does not
    // tell that of the whole, so such texts are left to drawText as well.
    for (QChar c : Text)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'&' || c == QChar(0x9c) || c.isHighSurrogate()
            || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return nullptr;
    // One store per thread, so layouts are used without locking.
    thread_local std::unordered_map<TLaidOutKey, std::unique_ptr<TLaidOutText>, TLaidOutHash> kept;
    TLaidOutKey key{&Font, Text, p.layoutDirection()};
    auto it = kept.find(key);
    if (it != kept.end())
        return it->second.get();
    // A full store is emptied as a whole, which destroys every layout handed out before. A
    // returned pointer therefore holds only until the next call on the thread; Paint draws it at
    // once.
    if (kept.size() >= size_t(cKeptLayouts))
        kept.clear();
    auto t = std::make_unique<TLaidOutText>();
    t->Layout.setText(Text);
    t->Layout.setFont(Font);
    QTextOption o;
    o.setTextDirection(p.layoutDirection());
    o.setAlignment(Qt::AlignLeft);
    t->Layout.setTextOption(o);
    t->Layout.setCacheEnabled(true);
    t->Layout.beginLayout();
    QTextLine l = t->Layout.createLine();
    if (!l.isValid()) {
        t->Layout.endLayout();
        return nullptr;
    }
    // A width far beyond any page keeps the line from wrapping, so the position and alignment can
    // be worked out per box when drawing.
    l.setLineWidth(0x01000000);
    l.setPosition(QPointF(0, 0));
    t->Height = l.ascent() + l.descent();
    t->Width = l.naturalTextWidth();
    // Asks for a second line: if there is one, the text did not fit on a single line and the
    // caller falls back to drawText. endLayout has to follow on either path.
    const bool more = t->Layout.createLine().isValid();
    t->Layout.endLayout();
    if (more)
        return nullptr;
    t->Advance = t->Layout.lineAt(0).horizontalAdvance();
    return kept.emplace(std::move(key), std::move(t)).first->second.get();
}

// Draws a kept layout where QPainter::drawText(Rect, Flags, text) would:
// the same line at the same place, clipped to the box when it overflows.
void DrawLaidOut(QPainter& p, const TLaidOutText& t, const QRectF& r, int Flags)
{
    double yoff = 0;
    if (Flags & Qt::AlignBottom)
        yoff = r.height() - t.Height;
    else if (Flags & Qt::AlignVCenter)
        yoff = (r.height() - t.Height) / 2;
    double xoff = 0;
    if (Flags & Qt::AlignRight)
        xoff = r.width() - t.Width;
    else if (Flags & Qt::AlignHCenter)
        xoff = (r.width() - t.Width) / 2;
    // Offsets go negative when the text is larger than its box: 120 wide centred in 100 gives -10,
    // so the box does not contain it and clipping is switched on. Texts that fit skip the save and
    // restore.
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, t.Width, t.Height));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    // The offset is worked out again from Advance, because Width served only for the overflow
    // test.
    xoff = 0;
    if (Flags & Qt::AlignRight)
        xoff = r.width() - t.Advance;
    else if (Flags & Qt::AlignHCenter)
        xoff = (r.width() - t.Advance) / 2;
    t.Layout.lineAt(0).draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        p.restore();
}

}  // namespace

void TQRPageImage::Paint(QPainter& p, const QRectF& target) const
{
    // Also keeps the scale below from dividing by a zero width or height.
    if (FPaperSize.isEmpty())
        return;
    p.save();
    // Moves to the target first and scales second, so the offset stays in the painter's units. A
    // page 800 wide on a target 1600 wide is drawn at factor 2; width and height scale
    // independently.
    p.translate(target.topLeft());
    p.scale(target.width() / FPaperSize.width(), target.height() / FPaperSize.height());
    // The font and colour are set only when they change from one text to
    // the next: setting a font makes the painter find its engine again.
    const TQRFontSpec* lastFont = nullptr;
    const QFont* font = nullptr;
    for (const TQRPageOp& op : FOps) {
        switch (op.Kind) {
        case TQRPageOp::opText:
            if (!lastFont || !(*lastFont == op.Font)) {
                font = &qrfonts::PaintFont(op.Font, p.device());
                p.setFont(*font);
                lastFont = &op.Font;
            }
            // Set for every text, since shapes drawn in between change the pen. They leave the
            // font alone, which is why the font can be skipped when it is unchanged.
            p.setPen(op.Font.Color);
            if (op.Angle == 0) {
                if (const TLaidOutText* t = LaidOut(p, *font, op.Text, op.Flags | Qt::TextSingleLine))
                    DrawLaidOut(p, *t, op.Rect, op.Flags);
                else
                    p.drawText(op.Rect, op.Flags | Qt::TextSingleLine, op.Text);
            } else {
                // Laid out in the unturned box about the same centre.
                const bool sideways = op.Angle == 90 || op.Angle == 270;
                const QSizeF size = sideways ? op.Rect.size().transposed() : op.Rect.size();
                p.save();
                p.translate(op.Rect.center());
                // QPainter turns clockwise for positive angles, so the minus sign makes a positive
                // Angle turn the text counter-clockwise.
                p.rotate(-op.Angle);
                p.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size),
                           op.Flags | Qt::TextSingleLine, op.Text);
                p.restore();
            }
            break;
        case TQRPageOp::opRect:
        case TQRPageOp::opEllipse:
        case TQRPageOp::opRoundRect:
            SetPen(p, op);
            // An invalid brush colour must reset the brush, or the fill of the previous shape
            // would carry over.
            p.setBrush(op.Brush.isValid() ? QBrush(op.Brush) : QBrush(Qt::NoBrush));
            if (op.Kind == TQRPageOp::opRect)
                p.drawRect(op.Rect);
            else if (op.Kind == TQRPageOp::opEllipse)
                p.drawEllipse(op.Rect);
            else
                p.drawRoundedRect(op.Rect, op.Radius, op.Radius);
            break;
        case TQRPageOp::opLine:
            SetPen(p, op);
            p.drawLine(op.Rect.topLeft(), op.Rect.bottomRight());
            break;
        case TQRPageOp::opImage:
            p.drawImage(op.Rect, op.Image);
            break;
        }
    }
    p.restore();
}

// At a dpi equal to QRPixelsPerInch one page unit becomes one pixel. The qMax keeps at least one
// pixel each way, so a page without a size gives a white 1 by 1 image.
QImage TQRPageImage::ToImage(double dpi) const
{
    const QSize size(qMax(1, qRound(FPaperSize.width() * dpi / QRPixelsPerInch)),
                     qMax(1, qRound(FPaperSize.height() * dpi / QRPixelsPerInch)));
    QImage img(size, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre, an inch being 0.0254 m: 300 dpi gives 11811.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

QList<TQRPageText> TQRPageImage::Texts() const
{
    QList<TQRPageText> out;
    for (const TQRPageOp& op : FOps)
        if (op.Kind == TQRPageOp::opText && !op.Text.isEmpty())
            out.append({op.Rect, op.Text, op.Font, op.Flags});
    // Reading order: rows (texts whose vertical middles lie within half a
    // text height of each other), top to bottom, each left to right.
    std::stable_sort(out.begin(), out.end(), [](const TQRPageText& a, const TQRPageText& b) {
        const double tol = std::min(a.Rect.height(), b.Rect.height()) / 2;
        if (std::abs(a.Rect.center().y() - b.Rect.center().y()) > tol)
            return a.Rect.center().y() < b.Rect.center().y();
        return a.Rect.left() < b.Rect.left();
    });
    return out;
}

QList<QList<TQRPageText>> TQRPageImage::TextRows() const
{
    QList<QList<TQRPageText>> rows;
    double rowMid = 0, rowTol = -1;
    for (const TQRPageText& t : Texts()) {
        // A row is measured against its first text, so it cannot drift downwards as texts join.
        // With a first text 16 high centred at 100, centres from 92 to 108 belong to the row. The
        // starting rowTol of -1 means there is no row yet and keeps rows.last() off an empty list.
        if (rowTol >= 0 && std::abs(t.Rect.center().y() - rowMid) <= rowTol) {
            rows.last().append(t);
            continue;
        }
        rows.append({t});
        rowMid = t.Rect.center().y();
        rowTol = t.Rect.height() / 2;
    }
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const TQRPageText& a, const TQRPageText& b) {
            return a.Rect.left() < b.Rect.left();
        });
    return rows;
}

QString TQRPageImage::PlainText() const
{
    QStringList lines;
    for (const auto& row : TextRows()) {
        QStringList parts;
        for (const TQRPageText& t : row)
            parts.append(t.Text);
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines.join(QLatin1Char('\n'));
}

// Looks in single texts first and builds the joined page text only when that fails. The second
// search finds phrases split over neighbours: "Total" and "12" in one row match "Total 12". An
// empty search text is never found.
bool TQRPageImage::ContainsText(const QString& text, Qt::CaseSensitivity cs) const
{
    if (text.isEmpty())
        return false;
    for (const TQRPageOp& op : FOps)
        if (op.Kind == TQRPageOp::opText && op.Text.contains(text, cs))
            return true;
    return PlainText().contains(text, cs);
}

static constexpr quint32 PageFormat = 1;
static constexpr quint32 PageFormatAngles = 2;

static void WriteColor(QDataStream& s, const QColor& c)
{
    // An invalid colour still writes its four bytes, as zero, so ReadColor can read the same
    // number of bytes whatever the flag says.
    s << bool(c.isValid()) << quint32(c.isValid() ? c.rgba() : 0);
}

static QColor ReadColor(QDataStream& s)
{
    bool valid = false;
    quint32 rgba = 0;
    s >> valid >> rgba;
    return valid ? QColor::fromRgba(rgba) : QColor();
}

// Losses and symbols are not written, so a loaded page has none. The field order and types must
// match LoadFromBytes exactly, since the stream has no field markers.
QByteArray TQRPageImage::SaveToBytes() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s.writeRawData("TQRP", 4);
    // One turned text is enough to choose the second format, where every operation carries an
    // angle; otherwise none does.
    const bool angles = std::any_of(FOps.begin(), FOps.end(), [](const TQRPageOp& op) { return op.Angle != 0; });
    s << (angles ? PageFormatAngles : PageFormat) << FPaperSize << quint32(FOps.size());
    for (const TQRPageOp& op : FOps) {
        s << quint8(op.Kind) << op.Rect << op.Text << op.Font.Family << op.Font.PointSize
          << op.Font.Bold << op.Font.Italic << op.Font.Underline << op.Font.StrikeOut;
        WriteColor(s, op.Font.Color);
        s << qint32(op.Flags);
        WriteColor(s, op.Pen);
        s << op.PenWidth << qint32(op.PenStyle);
        WriteColor(s, op.Brush);
        s << op.Radius;
        QByteArray png;
        if (op.Kind == TQRPageOp::opImage && !op.Image.isNull()) {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            op.Image.save(&buf, "PNG");
        }
        s << png;
        if (angles)
            s << qint32(op.Angle);
    }
    return bytes;
}

// Returns false on a wrong mark, unknown format, unknown kind or short data. The page is emptied
// first and operations gather in a local list, so a failed load leaves an empty page, not half of
// one.
bool TQRPageImage::LoadFromBytes(const QByteArray& bytes)
{
    FOps.clear();
    FLosses.clear();
    FSymbols.clear();
    FPaperSize = QSizeF();
    if (bytes.size() < 8 || !bytes.startsWith("TQRP"))
        return false;
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_6_4);
    s.skipRawData(4);
    quint32 format = 0, count = 0;
    QSizeF paper;
    s >> format >> paper >> count;
    if ((format != PageFormat && format != PageFormatAngles) || s.status() != QDataStream::Ok)
        return false;
    std::vector<TQRPageOp> ops;
    // The count comes from the data, so no room is reserved for it; the loop ends at the first
    // read that runs past the end, and the status test after it rejects the page.
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        TQRPageOp op;
        quint8 kind = 0;
        qint32 flags = 0, penStyle = 0;
        s >> kind >> op.Rect >> op.Text >> op.Font.Family >> op.Font.PointSize >> op.Font.Bold
            >> op.Font.Italic >> op.Font.Underline >> op.Font.StrikeOut;
        op.Font.Color = ReadColor(s);
        s >> flags;
        op.Pen = ReadColor(s);
        s >> op.PenWidth >> penStyle;
        op.Brush = ReadColor(s);
        s >> op.Radius;
        QByteArray png;
        s >> png;
        if (format == PageFormatAngles) {
            qint32 angle = 0;
            s >> angle;
            op.Angle = angle;
        }
        if (kind > TQRPageOp::opImage)
            return false;
        op.Kind = TQRPageOp::TKind(kind);
        op.Flags = flags;
        op.PenStyle = penStyle;
        // A picture that cannot be decoded becomes a null image and does not fail the load.
        if (!png.isEmpty())
            op.Image = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        ops.push_back(std::move(op));
    }
    if (s.status() != QDataStream::Ok)
        return false;
    FPaperSize = paper;
    FOps = std::move(ops);
    return true;
}

TQRPageImage& TQRPreparedPages::AddPage(QSizeF paperSize)
{
    FPages.emplace_back(paperSize);
    return FPages.back();
}

TQRPageSpool::TQRPageSpool() = default;
TQRPageSpool::~TQRPageSpool() = default;

// What a page takes in memory, roughly: its operations, texts and pictures.
static qint64 HeldBytes(const TQRPageImage& page)
{
    qint64 n = qint64(sizeof(TQRPageImage)) + qint64(page.Ops().size() * sizeof(TQRPageOp));
    for (const TQRPageOp& op : page.Ops())
        n += op.Text.size() * qint64(sizeof(QChar)) + op.Image.sizeInBytes();
    for (const TQRTextLoss& l : page.Losses())
        n += qint64(sizeof(TQRTextLoss)) + (l.Text.size() + l.Word.size()) * qint64(sizeof(QChar));
    return n;
}

void TQRPageSpool::Append(TQRPageImage page)
{
    // Once the file exists, every later page goes into it, however small. That keeps the numbering
    // simple: the first FKept.size() pages are in memory and the rest follow in the file.
    if (!FFile) {
        const qint64 held = HeldBytes(page);
        if (FKeptBytes + held <= KeptBytes) {
            FKeptBytes += held;
            // Remembers whether a text holds the token character, so Page can return pages without
            // one directly, with no copy.
            bool tokens = false;
            for (const TQRPageOp& op : page.Ops())
                tokens = tokens || (op.Kind == TQRPageOp::opText && op.Text.contains(QLatin1Char('\x01')));
            FKept.push_back({std::move(page), tokens});
            return;
        }
        FFile = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tervix-lapok-XXXXXX"));
        if (!FFile->open())
            throw EInOutError(QStringLiteral("A lapok ideiglenes fájlja nem hozható létre: %1").arg(FFile->errorString()));
    }
    const QByteArray bytes = page.SaveToBytes();
    // Page moves the position in the same file, so each write seeks to the end first. FEnd grows
    // only after a full write, so the next page overwrites whatever a failed one left.
    if (!FFile->seek(FEnd) || FFile->write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("A lapok ideiglenes fájlja nem írható: %1").arg(FFile->errorString()));
    FOffsets.push_back(FEnd);
    FEnd += bytes.size();
}

// The result may be FCurrent, which the next call for another page overwrites, so callers should
// not hold the reference across calls.
const TQRPageImage& TQRPageSpool::Page(int index) const
{
    if (index == FCurrentIndex)
        return FCurrent;
    if (index >= 0 && size_t(index) < FKept.size()) {
        const TKept& k = FKept[size_t(index)];
        if (!k.Tokens)
            return k.Page;
        // Marked as holding no page while FCurrent changes, so an exception on the way cannot
        // leave an index paired with the wrong content.
        FCurrentIndex = -1;
        FCurrent = k.Page;
        // The count is put in on reading, because more pages may follow after this one was
        // appended. The stored page keeps its token.
        qrtokens::Replace(FCurrent, qrtokens::PageCount, QString::number(Count()));
        FCurrentIndex = index;
        return FCurrent;
    }
    const size_t inFile = size_t(index) - FKept.size();
    const qint64 from = FOffsets.at(inFile);
    // A page ends where the next begins, the last one at FEnd. With offsets 0, 500 and 900 and
    // FEnd 1200, the third page is bytes 900 to 1200.
    const qint64 to = inFile + 1 < FOffsets.size() ? FOffsets.at(inFile + 1) : FEnd;
    FCurrentIndex = -1;
    QByteArray bytes;
    // Flushes first, so that bytes still in the write buffer can be read back.
    if (FFile->flush() && FFile->seek(from))
        bytes = FFile->read(to - from);
    if (bytes.size() != to - from || !FCurrent.LoadFromBytes(bytes))
        throw EInOutError(QStringLiteral("A lapok ideiglenes fájlja nem olvasható: %1").arg(FFile->errorString()));
    qrtokens::Replace(FCurrent, qrtokens::PageCount, QString::number(Count()));
    FCurrentIndex = index;
    return FCurrent;
}

namespace qrpagestream {

static void PutInt(QByteArray& out, qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    out.append(b, 4);
}

// The layout is the number of images, then all their sizes, then their bytes end to end. Two
// images of 10 and 20 bytes give 4 + 8 + 30 = 42 bytes.
QByteArray Write(const QList<QByteArray>& pageImages)
{
    QByteArray out;
    PutInt(out, qint32(pageImages.size()));
    for (const QByteArray& p : pageImages)
        PutInt(out, qint32(p.size()));
    for (const QByteArray& p : pageImages)
        out.append(p);
    return out;
}

QByteArray Write(const TQRPreparedPages& pages)
{
    QList<QByteArray> images;
    images.reserve(pages.Count());
    for (const TQRPageImage& p : pages.Pages())
        images.append(p.SaveToBytes());
    return Write(images);
}

// Splits the stream without parsing the images. A bad count gives an empty list; a size that is
// negative or runs past the end stops the loop, and the images before it are still returned.
QList<QByteArray> Read(const QByteArray& stream)
{
    QList<QByteArray> out;
    if (stream.size() < 4)
        return out;
    const qint32 n = qFromLittleEndian<qint32>(stream.constData());
    // Widened to 64 bits before multiplying, so a huge count cannot overflow and pass the test.
    if (n <= 0 || qint64(n) * 4 + 4 > stream.size())
        return out;
    qint64 pos = 4 + qint64(n) * 4;
    for (qint32 i = 0; i < n; ++i) {
        const qint32 size = qFromLittleEndian<qint32>(stream.constData() + 4 + i * 4);
        if (size < 0 || pos + size > stream.size())
            break;
        out.append(stream.mid(pos, size));
        pos += size;
    }
    return out;
}

}  // namespace qrpagestream

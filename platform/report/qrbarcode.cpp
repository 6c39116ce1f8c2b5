// Barcodes and 2D symbols through zint's vector output.

#include "platform/report/quickrep.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A symbol free of any print size, in fractions of its own width and height, which PrintTo scales
// to its box. After a failed encoding Bars and Texts are empty and Error holds the reason.
struct TSymbol {
    QList<QRectF> Bars;         // unit box
    struct TText { QPointF Pos; double Size = 0; double Width = 0; int HAlign = 0; QString Text; };
    QList<TText> Texts;         // unit box (size relative to the height)
    double Aspect = 1;          // width / height
    QString Error;
};

TSymbol EncodeSymbol(int symbology, const QString& text, bool showText, int eci, int columns = 0)
{
    TSymbol out;
    // The deleter releases zint's symbol on every return; what the caller gets is copied out of it
    // first.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    if (!sym) {
        out.Error = QStringLiteral("zint");
        return out;
    }
    sym->symbology = symbology;
    sym->input_mode = UNICODE_MODE;
    sym->eci = eci;
    sym->show_hrt = showText ? 1 : 0;
    // Zero columns leaves zint's own choice in place.
    if (columns > 0)
        sym->option_2 = columns;
    const QByteArray utf8 = text.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings, and their symbol is still used. Empty sizes are refused
    // because the width and height are divisors below.
    if (rc >= ZINT_ERROR || !sym->vector || sym->vector->width <= 0 || sym->vector->height <= 0) {
        out.Error = QString::fromUtf8(sym->errtxt);
        return out;
    }
    const double w = sym->vector->width, h = sym->vector->height;
    out.Aspect = w / h;
    // Only rectangles in zint's default foreground colour, -1, are taken. In a symbol 200 wide, a
    // bar at 50 that is 10 wide becomes 0.25 and 0.05.
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        if (r->colour == -1)
            out.Bars.append(QRectF(r->x / w, r->y / h, r->width / w, r->height / h));
    for (zint_vector_string* s = sym->vector->strings; s; s = s->next)
        out.Texts.append({QPointF(s->x / w, s->y / h), s->fsize / h, s->width / w, s->halign,
                          QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)});
    return out;
}

// The symbols met last, kept per thread: a page header or footer prints
// the same symbol on every page, and encoding it is most of its print.
const TSymbol& KeptSymbol(int symbology, const QString& text, bool showText, int eci, int columns)
{
    // Holds every argument of EncodeSymbol, so two controls share a symbol only if it would be
    // encoded alike.
    struct TKey {
        int Symbology, Eci, Columns;
        bool ShowText;
        QString Text;
        bool operator==(const TKey&) const = default;
    };
    struct TKept {
        TKey Key;
        TSymbol Symbol;
    };
    constexpr size_t MaxKept = 16;
    thread_local std::vector<TKept> kept;
    const TKey key{symbology, eci, columns, showText, text};
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i].Key == key) {
            if (i > 0)
                std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front().Symbol;
        }
    if (kept.size() >= MaxKept)
        kept.pop_back();
    // Failures are kept too, so a text that cannot be encoded is not tried again while it stays in
    // the list. The returned reference holds only until the next call on this thread.
    kept.insert(kept.begin(), {key, EncodeSymbol(symbology, text, showText, eci, columns)});
    return kept.front().Symbol;
}

}  // namespace

// Gives the bars alone, without readable text and past the kept symbols. On success error is set
// to an empty string.
QList<QRectF> TQRBarcode::Encode(int symbology, const QString& text, QString* error)
{
    TSymbol s = EncodeSymbol(symbology, text, false, 0);
    if (error)
        *error = s.Error;
    return s.Bars;
}

// Empty text, or text that fails to encode, still prints the background and the frame, and the
// returned height is the control's own in every case.
double TQRBarcode::PrintTo(TQRPageImage& page, QPointF origin, double)
{
    const QRectF r = BoundsRect().translated(origin);
    PaintBackground(page, r);
    const QString text = PrintText();
    if (!text.isEmpty()) {
        const TSymbol s = KeptSymbol(Symbology, text, ShowText, Eci, Columns);
        // Laid out upright in a box of the control's size (turned: its sides
        // swapped), then placed on the page.
        const bool fel = Angle == 90;
        // A turned control 40 wide and 100 high is laid out as a box 100 wide and 40 high.
        const QSizeF area = fel ? r.size().transposed() : r.size();
        QRectF box(QPointF(0, 0), area);
        // Square-ish symbols keep their proportions; linear ones fill the control.
        if (!Stretch && s.Aspect > 0.5 && s.Aspect < 2) {
            const QPointF c = box.center();
            box.setSize(QSizeF(s.Aspect, 1).scaled(area, Qt::KeepAspectRatio));
            box.moveCenter(c);
        }
        const auto Lapra = [&](const QRectF& l) {
            // Turns the upright layout a quarter so that it reads from bottom to top: its left end
            // lands on the control's bottom edge, and its top on the left edge. A bar at (10, 5)
            // sized 20 by 8 ends up 5 from the left, 10 above the bottom, 8 wide and 20 high.
            return fel ? QRectF(r.left() + l.top(), r.bottom() - l.right(), l.height(), l.width())
                       : l.translated(r.topLeft());
        };
        QRectF jel;
        // The area covered by the bars alone, after placing; it stays empty when nothing was
        // encoded, and then no symbol is recorded on the page.
        for (const QRectF& b : s.Bars)
            jel |= Lapra(QRectF(box.left() + b.left() * box.width(), box.top() + b.top() * box.height(),
                                b.width() * box.width(), b.height() * box.height()));
        QStringList sajat;
        for (const TSymbol::TText& t : s.Texts)
            sajat << t.Text;
        if (!jel.isEmpty())
            page.AddSymbol({jel, sajat});
        for (const QRectF& b : s.Bars)
            page.AddRect(Lapra(QRectF(box.left() + b.left() * box.width(), box.top() + b.top() * box.height(),
                                      b.width() * box.width(), b.height() * box.height())),
                         QColor(), 0, BarColor);
        for (const TSymbol::TText& t : s.Texts) {
            TQRFontSpec f = Font;
            const double px = t.Size * box.height();
            f.PointSize = px * 72.0 / QRPixelsPerInch;
            f.Color = BarColor;
            // A text without a width of its own gets the whole box width.
            const double width = t.Width > 0 ? t.Width * box.width() : box.width();
            const double x = box.left() + t.Pos.x() * box.width();
            const double base = box.top() + t.Pos.y() * box.height();
            // The symbol's y is the text's baseline, so the rectangle starts one font size above
            // it and leaves a quarter below for descenders: size 8 on baseline 50 covers 42 to 52.
            // It is centred on x unless HAlign makes x its left or right edge.
            QRectF tr(x - width / 2, base - px, width, px * 1.25);
            int align = Qt::AlignHCenter;
            if (t.HAlign == 1) {
                tr.moveLeft(x);
                align = Qt::AlignLeft;
            } else if (t.HAlign == 2) {
                tr.moveRight(x);
                align = Qt::AlignRight;
            }
            page.AddText(Lapra(tr), t.Text, f, align | Qt::AlignTop, fel ? 90 : 0);
        }
    }
    PaintFrame(page, r);
    return Height;
}

/*
 * Loads pictures by kind, scales and centres them, and computes with colours, rectangles and
 * weighted lengths. Functions that need colour channels first send the colour through ColorToRGB,
 * so plain and system colours can be mixed freely. System colours come from the application
 * palette at the time of the call, so the same value may resolve differently after a palette
 * change. FitBitmap takes its geometry from FitSize, and the rounding helper is shared by scaling,
 * fitting and blending.
 */
#include "base/kxgraphicstools.h"

#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QIODevice>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kxgraphicstools {

namespace {

// The RTL's Round: half to even.
int RoundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// Maps a system colour index to the nearest palette role. Several indexes share a role because the
// palette has fewer distinctions. An index without a case, such as 25, gives black.
QColor SystemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0: return pal.color(QPalette::Button);               // scroll bar
    case 1: return pal.color(QPalette::Dark);                 // desktop
    case 2: case 27: return pal.color(QPalette::Highlight);   // active caption
    case 3: case 28: return pal.color(QPalette::Mid);         // inactive caption
    case 4: case 30: return pal.color(QPalette::Window);      // menu
    case 5: return pal.color(QPalette::Base);                 // window
    case 6: return pal.color(QPalette::Shadow);               // window frame
    case 7: return pal.color(QPalette::WindowText);           // menu text
    case 8: return pal.color(QPalette::Text);                 // window text
    case 9: return pal.color(QPalette::HighlightedText);      // caption text
    case 10: case 11: return pal.color(QPalette::Window);     // borders
    case 12: return pal.color(QPalette::Mid);                 // application workspace
    case 13: case 29: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);              // button face
    case 16: return pal.color(QPalette::Mid);                 // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20: return pal.color(QPalette::Light);               // button highlight
    case 21: return pal.color(QPalette::Shadow);              // 3D dark shadow
    case 22: return pal.color(QPalette::Midlight);            // 3D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    case 26: return pal.color(QPalette::Link);                // hot light
    default: return QColor(Qt::black);
    }
}

QByteArray ReaderFormat(quint8 Kind)
{
    switch (Kind) {
    case KX_PICTURE_BMP: return QByteArrayLiteral("bmp");
    case KX_PICTURE_JPEG: return QByteArrayLiteral("jpeg");
    case KX_PICTURE_METAFILE: return QByteArrayLiteral("emf");
    case KX_PICTURE_PNG: return QByteArrayLiteral("png");
    case KX_PICTURE_TIFF: return QByteArrayLiteral("tiff");
    // The empty name tells LoadPictureFromStream that the kind is unknown.
    default: return QByteArray();
    }
}

int Channel(TColor c, int shift)
{
    // The cast to unsigned makes the shift bring in zeros even for system colours, which are
    // negative as TColor.
    return (quint32(c) >> shift) & 0xFF;
}

}  // namespace

quint8 GetPictureTypeByExt(const QString& Ext)
{
    const QString ext = LowerCase(Ext);
    if (ext == u".bmp")
        return KX_PICTURE_BMP;
    if (ext == u".jpg" || ext == u".jpeg")
        return KX_PICTURE_JPEG;
    if (ext == u".wmf" || ext == u".emf")
        return KX_PICTURE_METAFILE;
    if (ext == u".png")
        return KX_PICTURE_PNG;
    if (ext == u".tif" || ext == u".tiff")
        return KX_PICTURE_TIFF;
    // The message shows the lower-cased extension, not the spelling passed in. An extension
    // without its dot ends here too.
    throw Exception(Format(QStringLiteral("Érvénytelen fájl kiterjesztés (\"%s\")!"), {ext}));
}

void LoadPictureFromStream(QImage& Picture, QIODevice& Stream, quint8 Kind, bool Rewind)
{
    // Cleared before anything can fail, so after an exception the caller holds an empty picture
    // and not the previous one.
    Picture = QImage();
    const QByteArray format = ReaderFormat(Kind);
    // An unknown kind or an empty stream is not an error; the picture just stays empty.
    if (format.isEmpty() || Stream.size() <= 0)
        return;
    if (Rewind)
        Stream.seek(0);
    QImageReader reader(&Stream, format);
    // With both kinds of detection off, the data must match Kind: PNG data passed as a BMP raises
    // an error instead of loading quietly.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image))
        throw Exception(reader.errorString());
    Picture = image;
}

bool IsValidRect(const QRect& Rect)
{
    return Rect.width() > 0 && Rect.height() > 0;
}

void ScaleRect(QRect& Rect, bool UseRounding, double XFactor, double YFactor)
{
    auto scale = [UseRounding](int v, double f) {
        const double x = v * f;
        return UseRounding ? RoundHalfEven(x) : int(std::trunc(x));
    };
    // Edges are scaled, not the width, so rectangles that touch still touch afterwards. With
    // rounding, left 3 and width 3 at factor 0.5 give edges 1.5 and 3, hence left 2 and width 1.
    // The far edge is left + width because QRect::right() is one less.
    const int left = scale(Rect.left(), XFactor);
    const int right = scale(Rect.left() + Rect.width(), XFactor);
    const int top = scale(Rect.top(), YFactor);
    const int bottom = scale(Rect.top() + Rect.height(), YFactor);
    Rect = QRect(left, top, right - left, bottom - top);
}

int CenterOffset(int A, int B)
{
    // Integer division drops the half toward zero: 10 and 5 give 2, 5 and 10 give -2.
    return (A - B) / 2;
}

TColor ColorToRGB(TColor Color)
{
    // Any top byte other than 0xFF is simply cut off, leaving the three channels.
    if ((quint32(Color) & 0xFF000000u) != 0xFF000000u)
        return TColor(quint32(Color) & 0x00FFFFFFu);
    // The low byte is the index: clBtnFace, 0xFF00000F, asks for index 15.
    const QColor c = SystemColor(int(quint32(Color) & 0xFFu));
    return RGBToColor(c.red(), c.green(), c.blue());
}

void ColorToRGBParts(TColor Color, quint8& R, quint8& G, quint8& B)
{
    const TColor rgb = ColorToRGB(Color);
    R = quint8(Channel(rgb, 0));
    G = quint8(Channel(rgb, 8));
    B = quint8(Channel(rgb, 16));
}

TColor RGBToColor(int R, int G, int B)
{
    // Values outside 0 to 255 wrap and are not clamped: 256 becomes 0. Callers that may exceed the
    // range have to clamp first, as BlendColors does.
    return TColor((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}

TColor BlendColors(TColor Color1, TColor Color2, double Percent)
{
    const TColor a = ColorToRGB(Color1);
    const TColor b = ColorToRGB(Color2);
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c1 = Channel(a, 8 * i);
        const int c2 = Channel(b, 8 * i);
        // From 0 to 255 at 50 percent the step is 127.5, rounded to 128. A Percent below 0 or
        // above 100 runs past the two colours, which is why the result is clamped.
        out[i] = std::clamp(c1 + RoundHalfEven((c2 - c1) * Percent / 100.0), 0, 255);
    }
    return RGBToColor(out[0], out[1], out[2]);
}

TColor ContrastTextColor(TColor Background)
{
    quint8 r, g, b;
    ColorToRGBParts(Background, r, g, b);
    // Green counts most and blue not at all. Green 180 is enough for black text, green 90 needs
    // red 180 with it, and red alone needs 224. Pure blue therefore gets white text and pure red
    // gets black.
    if (g > 179 || (g > 89 && r > 179) || r > 223)
        return clBlack;
    return clWhite;
}

void FitSize(int SourceWidth, int SourceHeight, int& BoxWidth, int& BoxHeight, int& OffsetX,
             int& OffsetY)
{
    // Returning here also avoids the division by zero below. The offsets must be computed before
    // the box sizes are overwritten.
    if (SourceWidth <= 0 || SourceHeight <= 0) {
        OffsetX = BoxWidth / 2;
        OffsetY = BoxHeight / 2;
        BoxWidth = 0;
        BoxHeight = 0;
        return;
    }
    double w = SourceWidth;
    double h = SourceHeight;
    // The larger ratio is used and doubled so that an enlarged picture starts out too big, and the
    // loop below then cuts it to the box. Source 100 x 50 in a box of 200 x 200 has ratio 4 and
    // starts at 800 x 400; the width cut makes it 200 x 100, with offsets 0 and 50.
    const double ratio = std::max(double(BoxWidth) / SourceWidth, double(BoxHeight) / SourceHeight);
    if (ratio > 1) {
        w = RoundHalfEven(SourceWidth * ratio * 2);
        h = RoundHalfEven(SourceHeight * ratio * 2);
    }
    // Each pass only shrinks the working size, so this ends; the cap is a guard.
    for (int pass = 0; pass < 64; ++pass) {
        bool changed = false;
        if (BoxWidth < w) {
            // Dividing by the same factor keeps the proportions. A box side of 0 makes the factor
            // infinite in floating point, so both sizes end at 0.
            h = std::trunc(h / (w / BoxWidth));
            w = BoxWidth;
            changed = true;
        }
        if (BoxHeight < h) {
            w = std::trunc(w / (h / BoxHeight));
            h = BoxHeight;
            changed = true;
        }
        if (!changed)
            break;
    }
    OffsetX = (BoxWidth - int(w)) / 2;
    OffsetY = (BoxHeight - int(h)) / 2;
    BoxWidth = int(w);
    BoxHeight = int(h);
}

void FitBitmap(int BoxWidth, int BoxHeight, const QImage& Source, QImage& Target, bool FillBox,
               TColor BackColor)
{
    int w = BoxWidth;
    int h = BoxHeight;
    int ox = 0;
    int oy = 0;
    // w and h are copies that FitSize replaces with the fitted size; the box parameters are still
    // needed for the canvas.
    FitSize(Source.width(), Source.height(), w, h, ox, oy);
    QImage result;
    if (FillBox) {
        // Negative box sides count as 0. The format has no alpha channel, so BackColor shows
        // through the transparent parts of the source.
        result = QImage(std::max(BoxWidth, 0), std::max(BoxHeight, 0), QImage::Format_RGB32);
        quint8 r, g, b;
        ColorToRGBParts(BackColor, r, g, b);
        result.fill(QColor(r, g, b));
        // A fitted side can be truncated to 0: a source of 1000 x 1 in a 100 x 100 box fits as 100
        // x 0, and then just the background remains.
        if (w > 0 && h > 0) {
            QPainter painter(&result);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(ox, oy, w, h), Source);
        }
    } else if (w > 0 && h > 0) {
        // FitSize has already settled the proportions, so the scaling need not keep them again.
        result = Source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Assigned last, so Source and Target may be the same image. Without FillBox, a fit without
    // area leaves Target empty.
    Target = result;
}

bool DistributeByWeights(const QList<double>& Weights, QList<double>& Offsets,
                         QList<double>& Sizes, double Total, double Gap)
{
    Offsets.clear();
    Sizes.clear();
    if (Weights.isEmpty())
        return false;
    double sum = 0;
    for (double w : Weights)
        sum += w;
    // Guards the division below. Weights of opposite sign, such as 1 and -1, can also sum to 0;
    // both arrays are already empty then.
    if (sum == 0)
        throw Exception(QStringLiteral("A súlyok összege nulla, a hossz nem osztható fel!"));
    // Total 100, gap 10 and weights 1, 2, 1 leave 80 to share, so the scale is 20. The sizes are
    // 20, 40, 20 and the offsets 0, 30, 80, and the last part ends at 100. Gaps that exceed Total
    // make the scale negative when the weights are positive.
    const double scale = (Total - (Weights.size() - 1) * Gap) / sum;
    double pos = 0;
    Offsets.reserve(Weights.size());
    Sizes.reserve(Weights.size());
    for (double w : Weights) {
        const double size = w * scale;
        Offsets.append(pos);
        Sizes.append(size);
        pos += size + Gap;
    }
    return true;
}

}  // namespace kxgraphicstools

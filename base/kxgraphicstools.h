#pragma once
// Picture kinds by file extension, loading pictures from streams, fitting
// bitmaps into boxes, rectangle helpers, colour mixing and contrast, and
// sharing a length between weighted parts.
//
// Rectangles are QRects read the RTL's way: Right = x + width and Bottom =
// y + height lie just outside the rectangle.

#include <QImage>
#include <QList>
#include <QRect>
#include <QtGlobal>

class QIODevice;

// A colour value of the RTL: 0x00BBGGRR (red in the lowest byte). Values
// with the top byte 0xFF are system colours (0xFF000000 + a COLOR_ index).
using TColor = qint32;

namespace kxgraphicstools {

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSystemColor = TColor(0xFF000000);
constexpr TColor clWindow = TColor(0xFF000005);
constexpr TColor clWindowText = TColor(0xFF000008);
constexpr TColor clBtnFace = TColor(0xFF00000F);
constexpr TColor clHighlight = TColor(0xFF00000D);
constexpr TColor clHighlightText = TColor(0xFF00000E);

// Picture kinds.
constexpr quint8 KX_PICTURE_BMP = 1;
constexpr quint8 KX_PICTURE_JPEG = 2;
constexpr quint8 KX_PICTURE_METAFILE = 3;
constexpr quint8 KX_PICTURE_PNG = 4;
constexpr quint8 KX_PICTURE_TIFF = 5;

// Ext with its dot, any case; raises "Érvénytelen fájl kiterjesztés
// ("<ext>")!" for an extension not in the list.
quint8 GetPictureTypeByExt(const QString& Ext);
// Empties Picture; for kinds 1 to 5 and a non-empty stream reads the
// picture of that kind from the stream (from its start with Rewind, else
// from its position). A stream that does not hold a picture of the kind
// raises an Exception naming the reader's error. Metafiles cannot be read
// on this platform, and TIFF only where Qt's TIFF reader is installed: both
// raise the reader's error.
void LoadPictureFromStream(QImage& Picture, QIODevice& Stream, quint8 Kind, bool Rewind);

bool IsValidRect(const QRect& Rect);
// Left and Right times XFactor, Top and Bottom times YFactor.
void ScaleRect(QRect& Rect, bool UseRounding, double XFactor, double YFactor);
int CenterOffset(int A, int B);

// System colours resolved through the application palette.
TColor ColorToRGB(TColor Color);
void ColorToRGBParts(TColor Color, quint8& R, quint8& G, quint8& B);
TColor RGBToColor(int R, int G, int B);
// Percent 0 gives Color1, 100 gives Color2.
TColor BlendColors(TColor Color1, TColor Color2, double Percent);
// Black or white, whichever reads better on Background.
TColor ContrastTextColor(TColor Background);

// The largest size of the source's proportions that fits the box (small
// pictures are enlarged); BoxWidth and BoxHeight return it, the offsets
// centre it in the box. A source without area gives 0 x 0 in the middle.
void FitSize(int SourceWidth, int SourceHeight, int& BoxWidth, int& BoxHeight, int& OffsetX,
             int& OffsetY);
// With FillBox: a box-sized bitmap filled with BackColor, the source
// stretched into the centred fitted rectangle; else a bitmap of the fitted
// size filled by the source.
void FitBitmap(int BoxWidth, int BoxHeight, const QImage& Source, QImage& Target, bool FillBox,
               TColor BackColor);
// Shares Total minus the gaps between the parts by their weights. False
// (both arrays emptied) for no weights; weights summing to 0 raise
// "A súlyok összege nulla, a hossz nem osztható fel!".
bool DistributeByWeights(const QList<double>& Weights, QList<double>& Offsets,
                         QList<double>& Sizes, double Total, double Gap);

}  // namespace kxgraphicstools

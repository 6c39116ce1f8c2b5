#pragma once
// Drawing the RTL's way on a QPainter: rectangles given by their corners
// with the right and bottom edge just outside (as base/kxgraphicstools.h
// reads them), colours as 0x00BBGGRR.

#include "base/kxgraphicstools.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace VaszonRajz {

inline QColor Szin(TColor C)
{
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

inline QRect Sarkok(int X1, int Y1, int X2, int Y2)
{
    return QRect(X1, Y1, X2 - X1, Y2 - Y1);
}

// FillRect: the brush only.
inline void Kitolt(QPainter& P, int X1, int Y1, int X2, int Y2, const QBrush& B)
{
    if (X2 > X1 && Y2 > Y1)
        P.fillRect(Sarkok(X1, Y1, X2, Y2), B);
}

// FrameRect: a 1-px border on the rectangle's own outer pixels.
// The four edges as filled runs: no pen state to set or restore.
inline void Keret(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& C)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    P.fillRect(X1, Y1, X2 - X1, 1, C);
    P.fillRect(X1, Y2 - 1, X2 - X1, 1, C);
    P.fillRect(X1, Y1, 1, Y2 - Y1, C);
    P.fillRect(X2 - 1, Y1, 1, Y2 - Y1, C);
}

// The same for opaque colours in two fills.
inline void TomorTeglalap(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& Toll, const QColor& Belul)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    P.fillRect(Sarkok(X1, Y1, X2, Y2), Toll);
    if (X2 - X1 > 2 && Y2 - Y1 > 2)
        P.fillRect(Sarkok(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1), Belul);
}

// Forward-diagonal hatching ("\\", every 8th diagonal) in C over the
// rectangle, written into the picture's pixels: a pattern brush costs the
// raster engine a texture fill.
// Kep must be a 32-bit picture; Korlat clips (in Kep's pixels).
inline void Sraffozas(QImage& Kep, QRect Terulet, const QRect& Korlat, const QColor& C)
{
    Terulet &= Korlat & Kep.rect();
    const QRgb c = C.rgb();
    for (int y = Terulet.top(); y <= Terulet.bottom(); ++y) {
        QRgb* sor = reinterpret_cast<QRgb*>(Kep.scanLine(y));
        for (int x = Terulet.left() + ((y - Terulet.left()) % 8 + 8) % 8; x <= Terulet.right(); x += 8)
            sor[x] = c;
    }
}

// Rectangle: filled with the brush, outlined with a 1-px pen.
inline void Teglalap(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& Toll, const QBrush& B)
{
    Kitolt(P, X1, Y1, X2, Y2, B);
    Keret(P, X1, Y1, X2, Y2, Toll);
}

}  // namespace VaszonRajz

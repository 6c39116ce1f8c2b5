#pragma once
// Drawing the RTL's way on a QPainter: rectangles given by their corners
// with the right and bottom edge just outside (as base/kxgraphicstools.h
// reads them), colours as 0x00BBGGRR.

#include "base/kxgraphicstools.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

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
inline void Keret(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& C)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    P.save();
    P.setPen(QPen(C, 0));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    P.restore();
}

// Rectangle: filled with the brush, outlined with a 1-px pen.
inline void Teglalap(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& Toll, const QBrush& B)
{
    Kitolt(P, X1, Y1, X2, Y2, B);
    Keret(P, X1, Y1, X2, Y2, Toll);
}

}  // namespace VaszonRajz

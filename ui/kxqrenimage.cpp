/*
 * Prints an unstretched picture at its screen size, scaled by report over screen resolution and
 * clipped to the control's rectangle; stretched or null pictures go to the base class.
 */
#include "ui/kxqrenimage.h"

#include <QGuiApplication>
#include <QScreen>

double TKXQREnImage::PrintTo(TQRPageImage& page, QPointF origin, double bandHeight)
{
    const QImage pic = PrintPicture();
    if (Stretch || pic.isNull())
        return TQRImage::PrintTo(page, origin, bandHeight);
    const QRectF r = BoundsRect().translated(origin);
    PaintBackground(page, r);
    // The picture's size on the screen, in report pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInchX() : QRPixelsPerInch;
    QRectF natural(r.topLeft(), QSizeF(pic.width(), pic.height()) * (QRPixelsPerInch / screenDpi));
    if (Center)
        natural.moveCenter(r.center());
    const QRectF shown = natural.intersected(r);
    if (!shown.isEmpty()) {
        // Picture pixels per report unit: 200 pixels drawn 150 units wide give 4/3, so a 75-unit
        // strip takes 100. Rounding outwards can overshoot, hence the intersection.
        const double k = pic.width() / natural.width();
        const QRect src = QRectF((shown.topLeft() - natural.topLeft()) * k, shown.size() * k).toAlignedRect()
                              .intersected(pic.rect());
        page.AddImage(shown, pic.copy(src));
    }
    PaintFrame(page, r);
    return Height;
}

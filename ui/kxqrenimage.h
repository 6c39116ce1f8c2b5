#pragma once
// A picture control that prints an unstretched picture at its size on the
// screen (pixels at the screen's resolution), centred when asked, and a
// stretched one into its rectangle.

#include "platform/report/quickrep.h"

class TKXQREnImage : public TQRImage {
    Q_OBJECT
public:
    using TQRImage::TQRImage;
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
};

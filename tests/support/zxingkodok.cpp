#include "tests/support/zxingkodok.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace tvxtest {

namespace {

QString Szoveg(const ZXing::Result& e)
{
    return QString::fromStdString(ZXing::ToString(e.format())) + QLatin1Char(':') + QString::fromStdString(e.text());
}

ZXing::ImageView Nezet(const QImage& k)
{
    return {k.constBits(), k.width(), k.height(), ZXing::ImageFormat::Lum, int(k.bytesPerLine())};
}

}  // namespace

QStringList ZXingKodok(const QString& Png, const QString& Formatok, int Oszlopok, int Sorok)
{
    // A page at 600 dpi is above Qt's default limit.
    QImageReader::setAllocationLimit(1024);
    QImage lap(Png);
    if (lap.isNull())
        return {QStringLiteral("unreadable image: ") + Png};
    lap = lap.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::BarcodeFormats f = ZXing::BarcodeFormatsFromString(Formatok.toStdString());
    ZXing::DecodeHints h;
    h.setFormats(f);
    h.setTryHarder(true);
    h.setTryRotate(false);
    QStringList r;
    const int cw = lap.width() / Oszlopok, ch = lap.height() / Sorok;
    for (int s = 0; s < Sorok; ++s)
        for (int o = 0; o < Oszlopok; ++o) {
            // The cell on a white margin: a symbol at a label's edge has
            // its quiet zone.
            const int m = std::max(cw, ch) / 20;
            QImage cella(cw + 2 * m, ch + 2 * m, QImage::Format_Grayscale8);
            cella.fill(255);
            for (int y = 0; y < ch; ++y)
                std::copy_n(lap.constScanLine(s * ch + y) + o * cw, cw, cella.scanLine(y + m) + m);
            // One symbol at a time (the library's own search for many fails
            // on stacked DataBar): each found one is painted over before the
            // next look.
            QStringList cellaban;
            for (int n = 0; n < 16; ++n) {
                const ZXing::Result e = ZXing::ReadBarcode(Nezet(cella), h);
                if (!e.isValid())
                    break;
                // a symbol read again (read on rows the paint missed) is
                // painted over again
                if (!cellaban.contains(Szoveg(e)))
                    cellaban << Szoveg(e);
                int x0 = cella.width(), y0 = cella.height(), x1 = 0, y1 = 0;
                for (const auto& p : e.position()) {
                    x0 = std::min(x0, p.x);
                    y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x);
                    y1 = std::max(y1, p.y);
                }
                // A matrix symbol's corners bound it; a linear one's mark
                // only the rows it was read on.
                const bool matrix = (ZXing::BarcodeFormats(e.format()) & ZXing::BarcodeFormat::MatrixCodes) == e.format();
                const int mx = matrix ? 10 : (x1 - x0) / 2 + 10;
                const int my = matrix ? 10 : std::max((y1 - y0) / 2, (x1 - x0) / 4) + 10;
                for (int y = std::max(0, y0 - my); y <= std::min(cella.height() - 1, y1 + my); ++y) {
                    uchar* sor = cella.scanLine(y);
                    std::fill(sor + std::max(0, x0 - mx), sor + std::min(cella.width(), x1 + mx + 1), uchar(255));
                }
            }
            r << cellaban;
        }
    return r;
}

}  // namespace tvxtest

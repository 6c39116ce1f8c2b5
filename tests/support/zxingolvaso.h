#pragma once
// The symbols of a page image that zbarimg does not read (DataMatrix,
// PDF417, stacked GS1 DataBar), read by the ZXing library. A test program that includes this links
// ZXing::ZXing.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8   // Result::text() as UTF-8
#endif
#include <ZXing/BarcodeFormat.h>
#include <ZXing/ReadBarcode.h>

namespace tvxtest {

// Resz: the part of the image to read (empty: all of it); ZXing 1.4 does not
// find a DataMatrix among lines of text on a whole page.
inline QStringList ZXingOlvasas(const QString& Png, const QRect& Resz = QRect())
{
    QImage kep = QImage(Png).convertToFormat(QImage::Format_Grayscale8);
    if (!Resz.isNull())
        kep = kep.copy(Resz);
    QStringList out;
    if (kep.isNull())
        return out;
    ZXing::DecodeHints h;
    h.setTryHarder(true);
    // Linear symbols are zbarimg's; ZXing 1.4 asserts comparing several of them.
    h.setFormats(ZXing::BarcodeFormat::DataMatrix | ZXing::BarcodeFormat::PDF417 | ZXing::BarcodeFormat::QRCode
                 | ZXing::BarcodeFormat::Aztec);
    const auto olvas = [&](const QImage& k) {
        const ZXing::ImageView nezet(k.constBits(), k.width(), k.height(), ZXing::ImageFormat::Lum,
                                     int(k.bytesPerLine()));
        for (const ZXing::Result& r : ZXing::ReadBarcodes(nezet, h)) {
            const QString s = QString::fromLatin1(ZXing::ToString(r.format())) + QStringLiteral(":")
                              + QString::fromStdString(r.text());
            if (r.isValid() && !out.contains(s))
                out << s;
        }
    };
    olvas(kep);
    return out;
}

}  // namespace tvxtest

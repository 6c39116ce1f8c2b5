/*
 * Turns pictures into data URIs or complete img tags, so that an HTML text can carry them without
 * separate files. Files are loaded and QR codes drawn into a QImage first, then all of them pass
 * through ToHTML, which encodes the image in memory. The identifier routine at the end stands
 * apart and builds hexadecimal text with a check sum.
 */
#include "ui/kephtml.h"

#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include <memory>
#include <zint.h>

namespace kephtml {

namespace {

QString ToHTML(const QImage& pic, const char* format, const char* prefix, bool onlyUri)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!pic.save(&buf, format))
        throw Exception(QStringLiteral("A kép nem menthető: %1").arg(QString::fromLatin1(format)));
    const QString uri = QString::fromLatin1(prefix) + QString::fromLatin1(bytes.toBase64());
    if (onlyUri)
        return uri;
    return HTMLKepSablonKitoltes(QString::fromLatin1(HTMLKepSablon), pic.width(), pic.height(), uri);
}

// Lets unique_ptr free the symbol on every way out, including the exceptions thrown in
// QRKodBitmap.
struct TZintFree {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

QString HTMLKepSablonKitoltes(const QString& Template, int Width, int Height, const QString& Src,
                              const QString& Alt, const QString& Class, const QString& Style)
{
    // A 20 x 10 picture turns the default template into width="20" height="10". Marks for an empty
    // Alt, Class or Style are left in the text; HTMLKepSablon contains none of these three.
    QString s = Template;
    s.replace(QStringLiteral(":width"), QString::number(Width));
    s.replace(QStringLiteral(":height"), QString::number(Height));
    s.replace(QStringLiteral(":src"), Src);
    if (!Alt.isEmpty())
        s.replace(QStringLiteral(":alt"), Alt);
    if (!Class.isEmpty())
        s.replace(QStringLiteral(":class"), Class);
    if (!Style.isEmpty())
        s.replace(QStringLiteral(":style"), Style);
    return s;
}

QString PNGKepHTMLbe(const QImage& Picture, bool OnlyDataURI)
{
    return ToHTML(Picture, "PNG", "data:image/png;charset=utf-8;base64,", OnlyDataURI);
}

QString JPEGKepHTMLbe(const QImage& Picture, bool OnlyDataURI)
{
    return ToHTML(Picture, "JPEG", "data:image/jpeg;charset=utf-8;base64,", OnlyDataURI);
}

QString BitmapKepHTMLbe(const QImage& Picture, bool OnlyDataURI)
{
    return ToHTML(Picture, "BMP", "data:image/png;base64,", OnlyDataURI);
}

QString KepFajlHTMLbe(const QString& FileName, bool OnlyDataURI)
{
    const QFileInfo fi(FileName);
    if (!fi.exists())
        throw Exception(QStringLiteral("Nem található a fájl: ") + FileName);
    // The ending is compared in lower case with its dot, so "FOTO.PNG" becomes ".png".
    const QString ext = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix().toLower();
    if (ext.isEmpty() || !QStringLiteral(".bmp.jpg.jpeg.png").contains(ext))
        throw Exception(QStringLiteral("Csak JPG, PNG vagy BMP fájl használható!"));
    const char* format = ext == u".bmp" ? "BMP" : ext == u".png" ? "PNG" : (ext == u".jpg" || ext == u".jpeg") ? "JPEG" : nullptr;
    // Reached by endings that are only a piece of the list, such as ".jp"; they give an empty
    // string instead of an exception.
    if (!format)
        return QString();
    QImage pic;
    if (!pic.load(FileName, format))
        throw Exception(QStringLiteral("A kép nem tölthető be: ") + FileName);
    if (ext == u".bmp")
        return BitmapKepHTMLbe(pic, OnlyDataURI);
    if (ext == u".png")
        return PNGKepHTMLbe(pic, OnlyDataURI);
    return JPEGKepHTMLbe(pic, OnlyDataURI);
}

QImage QRKodBitmap(const QString& Text, int Width, int Height)
{
    std::unique_ptr<zint_symbol, TZintFree> sym(ZBarcode_Create());
    if (!sym)
        throw Exception(QStringLiteral("QR kód hiba: nincs memória"));
    sym->symbology = BARCODE_QRCODE;
    sym->input_mode = DATA_MODE;  // the UTF-8 bytes as they are
    const QByteArray utf8 = Text.toUtf8();
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                   int(utf8.size()));
    // Codes below ZINT_ERROR are warnings, and the symbol is still drawn for them.
    if (rc >= ZINT_ERROR)
        throw Exception(QStringLiteral("QR kód hiba: %1").arg(QString::fromLatin1(sym->errtxt)));
    constexpr int quiet = 3;
    // The quiet zone is added on both sides: a symbol 21 modules wide gives an image 27 pixels
    // wide.
    const int n = sym->width + 2 * quiet;
    QImage modules(n, sym->rows + 2 * quiet, QImage::Format_RGB32);
    modules.fill(Qt::white);
    // Zint packs eight modules into a byte, lowest bit first: x = 10 is bit 2 of byte 1.
    for (int y = 0; y < sym->rows; ++y)
        for (int x = 0; x < sym->width; ++x)
            if ((sym->encoded_data[y][x >> 3] >> (x & 7)) & 1)
                modules.setPixel(x + quiet, y + quiet, qRgb(0, 0, 0));
    // Fast scaling repeats pixels without blending, which keeps the module edges sharply black and
    // white.
    return modules.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage QRKodPNG(const QString& Text, int Width, int Height)
{
    return QRKodBitmap(Text, Width, Height);
}

QString QRKodHTMLKep(const QString& Text, int Width, int Height)
{
    return PNGKepHTMLbe(QRKodPNG(Text, Width, Height), false);
}

int KarakterKodOsszeg(const QString& Text)
{
    int sum = 0;
    // Adds UTF-16 code units: "AB" gives 65 + 66 = 131.
    for (QChar c : Text)
        sum += c.unicode();
    return sum;
}

bool HexAzonositoOsszeggel(int A, int B, int C, QString& Id)
{
    try {
        // The digit count is a minimum, so longer values are not cut. The unsigned cast shows -1
        // as FFFFFFFF.
        auto hex = [](int v, int digits) {
            return QString::number(quint32(v), 16).toUpper().rightJustified(digits, u'0');
        };
        QString s = hex(A, 4) + hex(B, 2) + hex(C, 8);
        // The sum covers the characters of the padded text, not the numbers. A = 1, B = 2, C = 3
        // give "00010200000003", whose sum 678 is 2A6, so "02A6" is appended.
        s += hex(KarakterKodOsszeg(s), 4);
        // Id is written last, so a failure leaves the caller's value unchanged.
        Id = s;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace kephtml

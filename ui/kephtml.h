#pragma once
// Pictures as inline HTML: PNG, JPEG and bitmap pictures or picture files as
// data URIs or img tags, QR code pictures of a text, and the hexadecimal
// identifier with check sum that delivery notes print as a QR code.

#include <QImage>
#include <QString>

namespace kephtml {

inline constexpr const char* HTMLKepSablon = "<img width=\":width\" height=\":height\" src=\":src\" />";

QString HTMLKepSablonKitoltes(const QString& Template, int Width, int Height, const QString& Src,
                              const QString& Alt = {}, const QString& Class = {}, const QString& Style = {});
// Each picture is saved in its own format: PNG, JPEG, BMP.
QString PNGKepHTMLbe(const QImage& Picture, bool OnlyDataURI);
QString JPEGKepHTMLbe(const QImage& Picture, bool OnlyDataURI);
QString BitmapKepHTMLbe(const QImage& Picture, bool OnlyDataURI);
QString KepFajlHTMLbe(const QString& FileName, bool OnlyDataURI);

// One pixel per module (quiet zone of 3 modules), stretched to Width x Height.
QImage QRKodBitmap(const QString& Text, int Width, int Height);
QImage QRKodPNG(const QString& Text, int Width, int Height);
QString QRKodHTMLKep(const QString& Text, int Width, int Height);

bool HexAzonositoOsszeggel(int A, int B, int C, QString& Id);
int KarakterKodOsszeg(const QString& Text);

}  // namespace kephtml

// Pictures and QR codes as inline HTML; a QR picture is decoded back by zbarimg.
#include "ui/kephtml.h"

#include "platform/core/exceptions.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_kephtml {

using namespace kephtml;

namespace {

using tvxtest::RaisedMessage;

// A plain red RGB32 picture of the given size; the sizes passed here come back as the width and
// height in the tags the tests expect.
QImage Picture(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    // A QImage made from a size alone holds uninitialised pixels, so without the fill the encoded
    // bytes would differ from run to run.
    i.fill(Qt::red);
    return i;
}

// The bytes behind a data URI of the given prefix.
QByteArray UriBytes(const QString& uri, const QString& prefix)
{
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a wrong
    // prefix the bytes decoded below are meaningless.
    EXPECT_TRUE(uri.startsWith(prefix)) << uri.left(60).toStdString();
    return QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1());
}

TEST(KepHTML, TemplateFilling)
{
    const QString t = QString::fromLatin1(HTMLKepSablon);
    EXPECT_EQ(HTMLKepSablonKitoltes(t, 20, 10, "x.png", "alt", "", "s"),
              "<img width=\"20\" height=\"10\" src=\"x.png\" />");
    // The empty alt text leaves its placeholder standing, while :src is replaced at both places,
    // outside the quotes too.
    EXPECT_EQ(HTMLKepSablonKitoltes("<img alt=\":alt\" class=\":class\" src=\":src\" :src>", 1, 2, "u", "", "k"),
              "<img alt=\":alt\" class=\"k\" src=\"u\" u>");
}

TEST(KepHTML, PicturesAndFiles)
{
    const QImage p = Picture(7, 3);
    // With true the bare data URI comes back, with false the whole tag around the same URI.
    const QString png = PNGKepHTMLbe(p, true);
    EXPECT_TRUE(UriBytes(png, "data:image/png;charset=utf-8;base64,").startsWith("\x89PNG"));
    EXPECT_EQ(PNGKepHTMLbe(p, false), "<img width=\"7\" height=\"3\" src=\"" + png + "\" />");
    EXPECT_TRUE(UriBytes(JPEGKepHTMLbe(p, true), "data:image/jpeg;charset=utf-8;base64,").startsWith("\xFF\xD8"));
    EXPECT_TRUE(UriBytes(BitmapKepHTMLbe(p, true), "data:image/png;base64,").startsWith("BM"));

    QTemporaryDir dir;
    ASSERT_TRUE(p.save(dir.filePath("KEP.JPG"), "JPEG"));
    ASSERT_TRUE(p.save(dir.filePath("k.png"), "PNG"));
    ASSERT_TRUE(p.save(dir.filePath("k.bmp"), "BMP"));
    ASSERT_TRUE(p.save(dir.filePath("k.gif.png"), "PNG"));
    // The .gif file holds valid PNG bytes, so the refusal below follows from the file name and not
    // from the contents.
    QFile::copy(dir.filePath("k.png"), dir.filePath("k.gif"));
    EXPECT_TRUE(KepFajlHTMLbe(dir.filePath("KEP.JPG"), true).startsWith("data:image/jpeg;charset=utf-8;base64,"));
    EXPECT_TRUE(KepFajlHTMLbe(dir.filePath("k.png"), false).startsWith("<img width=\"7\" height=\"3\" src=\"data:image/png;charset=utf-8;base64,"));
    // Base64 turns the signature bytes 0x42 0x4D into "Qk" and a third character that depends on
    // the next byte.
    EXPECT_TRUE(KepFajlHTMLbe(dir.filePath("k.bmp"), true).startsWith("data:image/png;base64,Qk"));
    EXPECT_EQ(RaisedMessage([&] { KepFajlHTMLbe(dir.filePath("k.gif"), true); }), "Csak JPG, PNG vagy BMP fájl használható!");
    EXPECT_EQ(RaisedMessage([&] { KepFajlHTMLbe(dir.filePath("nincs.png"), true); }),
              "Nem található a fájl: " + dir.filePath("nincs.png"));
}

TEST(KepHTML, QRCodeDecodesBackToItsText)
{
    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    ASSERT_FALSE(zbar.isEmpty()) << "zbarimg (zbar-tools) is needed";
    const QString text = QStringLiteral("T2024/00123 árvíztűrő");
    const QString tag = QRKodHTMLKep(text, 200, 200);
    const QRegularExpression re(QStringLiteral("^<img width=\"200\" height=\"200\" src=\"(data:[^\"]+)\" />$"));
    const auto m = re.match(tag);
    ASSERT_TRUE(m.hasMatch()) << tag.left(80).toStdString();
    const QByteArray png = UriBytes(m.captured(1), "data:image/png;charset=utf-8;base64,");
    QImage img;
    ASSERT_TRUE(img.loadFromData(png, "PNG"));
    EXPECT_EQ(img.size(), QSize(200, 200));
    // The quiet zone: the corner is white, the finder pattern black.
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));

    QTemporaryDir dir;
    QFile f(dir.filePath("qr.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    // Closing flushes the picture to disk before the other process opens it.
    f.close();
    QProcess p;
    // --raw leaves out the symbol type before the text, and -Sbinary passes the bytes on
    // unconverted, so the accented letters arrive as UTF-8.
    p.start(zbar, {"--quiet", "--raw", "-Sbinary", f.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    QByteArray out = p.readAllStandardOutput();
    // One line end after the text belongs to the tool's output, not to the code.
    if (out.endsWith('\n'))
        out.chop(1);
    EXPECT_EQ(QString::fromUtf8(out), text);
}

TEST(KepHTML, IdentifierWithCheckSum)
{
    QString id;
    ASSERT_TRUE(HexAzonositoOsszeggel(1, 2, 255, id));
    const QString body = QStringLiteral("000102000000FF");
    EXPECT_EQ(id, body + QString::number(KarakterKodOsszeg(body), 16).toUpper().rightJustified(4, u'0'));
    // Fourteen characters of at least '0' (48), plus 1, 2 and twice 22 for the two F's: 719, which
    // is 02CF in the identifier's last four digits.
    EXPECT_EQ(KarakterKodOsszeg(body), 14 * 48 + 1 + 2 + (70 - 48) * 2);
    // The widths are minimums: 1 and 2 were padded to 0001 and 02 above, while these longer values
    // keep every digit. The mask leaves 0x23456789.
    ASSERT_TRUE(HexAzonositoOsszeggel(0x12345, 0x123, 0x123456789 & 0x7fffffff, id));
    EXPECT_TRUE(id.startsWith("12345123" "23456789")) << id.toStdString();
    EXPECT_EQ(KarakterKodOsszeg(""), 0);
}

}  // namespace

}  // namespace test_kephtml

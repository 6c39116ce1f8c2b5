/*
 * Checks the picture, rectangle, colour and layout helpers of kxgraphicstools and the page, text,
 * URL and mail address helpers of kxhtmltools. Most tests walk through a table whose rows hold the
 * input and the result worked out by hand, with SCOPED_TRACE naming the row that fails. Sample and
 * Encode produce the pictures in memory, so no image files are needed. Errors are compared by
 * their message text where that text is fixed.
 */
#include "base/kxgraphicstools.h"
#include "base/kxhtmltools.h"

#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPalette>

#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_kxgraphicstools {

using namespace kxgraphicstools;
using namespace kxhtmltools;

namespace {

using tvxtest::RaisedMessage;

// Rows 0 to 15 are red and rows 16 to 31 green, so a picture read upside down is noticed. The
// tests probe rows 8 and 24, in the middle of each half, away from the edge where JPEG mixes the
// colours.
QImage Sample()
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 40));
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixelColor(x, y, QColor(10, 220, 30));
    return img;
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failed write the caller
// still gets whatever bytes are in the buffer.
QByteArray Encode(const QImage& img, const char* format)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    EXPECT_TRUE(w.write(img)) << format;
    return buf.data();
}

TEST(KxGraphicsTools, PictureTypeByExtension)
{
    const struct {
        QString ext;
        int kind;
    } cases[] = {{".bmp", 1}, {".JPG", 2}, {".JPEG", 2}, {".wmf", 3}, {".Emf", 3},
                 {".png", 4}, {".tif", 5}, {".TIFF", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext.toStdString());
        EXPECT_EQ(GetPictureTypeByExt(c.ext), c.kind);
    }
    // The message shows the extension in lower case, so ".GIF" is reported as ".gif".
    EXPECT_EQ(RaisedMessage([] { GetPictureTypeByExt(QStringLiteral(".GIF")); }),
              QStringLiteral("Érvénytelen fájl kiterjesztés (\".gif\")!"));
    // The dot belongs to the extension: "png" is refused although ".png" is known.
    EXPECT_EQ(RaisedMessage([] { GetPictureTypeByExt(QStringLiteral("png")); }),
              QStringLiteral("Érvénytelen fájl kiterjesztés (\"png\")!"));
}

TEST(KxGraphicsTools, LoadPictureFromStream)
{
    const QImage sample = Sample();
    const struct {
        const char* format;
        quint8 kind;
        bool exact;
    } kinds[] = {{"bmp", KX_PICTURE_BMP, true}, {"png", KX_PICTURE_PNG, true},
                 {"jpeg", KX_PICTURE_JPEG, false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.format);
        QByteArray bytes = Encode(sample, k.format);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        stream.seek(stream.size());   // read to its end by someone else
        // Starts with a picture of another size, so the size check proves that the old content was
        // replaced.
        QImage pic(1, 1, QImage::Format_RGB32);
        LoadPictureFromStream(pic, stream, k.kind, true);
        ASSERT_EQ(pic.size(), sample.size());
        const QColor top = pic.pixelColor(8, 8);
        const QColor bottom = pic.pixelColor(8, 24);
        if (k.exact) {
            EXPECT_EQ(top, QColor(200, 30, 40));
            EXPECT_EQ(bottom, QColor(10, 220, 30));
        } else {
            // JPEG loses detail, so only the strong channel of each half is compared, within 24
            // steps: red may lie between 176 and 224, green between 196 and 244.
            EXPECT_NEAR(top.red(), 200, 24);
            EXPECT_NEAR(bottom.green(), 220, 24);
        }
    }

    // Without Rewind the picture is read from the stream's position.
    QByteArray framed = QByteArray("HEADER") + Encode(sample, "png");
    QBuffer framedStream(&framed);
    framedStream.open(QIODevice::ReadOnly);
    // "HEADER" is 6 bytes long, so the PNG data begins at position 6. Rewinding here would hand
    // the reader the header text instead.
    framedStream.seek(6);
    QImage pic;
    LoadPictureFromStream(pic, framedStream, KX_PICTURE_PNG, false);
    EXPECT_EQ(pic.size(), sample.size());

    // The kind decides the reader: PNG bytes are no JPEG.
    QByteArray png = Encode(sample, "png");
    QBuffer pngStream(&png);
    pngStream.open(QIODevice::ReadOnly);
    EXPECT_TRUE(RaisedMessage([&] { LoadPictureFromStream(pic, pngStream, KX_PICTURE_JPEG, true); }));
    // The variable still held the 32 by 32 picture of the step before, so a failed load empties it
    // as well as raising an error.
    EXPECT_TRUE(pic.isNull());
    EXPECT_TRUE(RaisedMessage([&] { LoadPictureFromStream(pic, pngStream, KX_PICTURE_METAFILE, true); }));

    // Other kinds and empty streams leave the picture empty.
    pic = sample;
    // 0 and 6 lie just outside the kinds 1 to 5 that GetPictureTypeByExt returns. They raise
    // nothing, and the picture is filled again before each call so that an empty one can only come
    // from that call.
    LoadPictureFromStream(pic, pngStream, 0, true);
    EXPECT_TRUE(pic.isNull());
    pic = sample;
    LoadPictureFromStream(pic, pngStream, 6, true);
    EXPECT_TRUE(pic.isNull());
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    pic = sample;
    LoadPictureFromStream(pic, empty, KX_PICTURE_PNG, true);
    EXPECT_TRUE(pic.isNull());
}

TEST(KxGraphicsTools, Rectangles)
{
    // Width and height both have to be at least 1; the position does not matter.
    EXPECT_TRUE(IsValidRect(QRect(0, 0, 1, 1)));
    EXPECT_FALSE(IsValidRect(QRect(5, 5, 0, 3)));
    EXPECT_FALSE(IsValidRect(QRect(5, 5, 3, -1)));

    const struct {
        const char* name;
        bool round;
        double xf, yf;
        QRect expected;   // from Left 3, Top 5, Right 13, Bottom 9
    } cases[] = {
        {"rounded", true, 1.5, 0.3, QRect(QPoint(4, 2), QPoint(19, 2))},   // 4.5 -> 4, 19.5 -> 20, 1.5 -> 2, 2.7 -> 3
        {"truncated", false, 1.5, 0.3, QRect(QPoint(4, 1), QPoint(18, 1))},   // 4, 19, 1, 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // QRect counts its corner point as inside, so Right 13 and Bottom 9 are written as 12 and
        // 8. ScaleRect scales the outer edges, not the corner: 13 * 1.5 = 19.5 rounds to 20, which
        // is 19 as a corner. Scaling the 12 directly would give 18.
        QRect r(QPoint(3, 5), QPoint(12, 8));   // Right 13, Bottom 9
        ScaleRect(r, c.round, c.xf, c.yf);
        EXPECT_EQ(r, c.expected);
    }
    EXPECT_EQ(CenterOffset(100, 30), 35);
    // (30 - 101) / 2 is -35.5 and is cut towards zero. A negative offset means that the content is
    // larger than its frame.
    EXPECT_EQ(CenterOffset(30, 101), -35);
}

TEST(KxGraphicsTools, Colours)
{
    const TColor c1 = RGBToColor(10, 100, 200);
    const TColor c2 = RGBToColor(20, 51, 0);
    EXPECT_EQ(BlendColors(c1, c2, 0), c1);
    EXPECT_EQ(BlendColors(c1, c2, 100), c2);
    EXPECT_EQ(BlendColors(c1, c2, 50), RGBToColor(15, 76, 100));   // -24.5 rounds to even
    // A percentage above 100 runs past the second colour: red 10 + 20 = 30, green 100 - 98 = 2,
    // blue 200 - 400 = -200, which is raised to 0.
    EXPECT_EQ(BlendColors(c1, c2, 200), RGBToColor(30, 2, 0));     // kept inside 0..255

    quint8 r, g, b;
    ColorToRGBParts(RGBToColor(1, 2, 3), r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(1, 2, 3));
    // clWindow stands for a system colour, so the expected parts come from the palette in use and
    // not from fixed numbers.
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    ColorToRGBParts(clWindow, r, g, b);
    EXPECT_EQ(std::tuple(int(r), int(g), int(b)), std::tuple(base.red(), base.green(), base.blue()));

    // Several rows sit right at a limit: with green at 90, red 180 gives black text and 179 white.
    // Pure red needs white text at 223 and black at 255.
    const struct {
        const char* name;
        TColor background;
        TColor text;
    } contrast[] = {
        {"yellow", clYellow, clBlack},
        {"full red", clRed, clBlack},
        {"red below 224", RGBToColor(223, 0, 0), clWhite},
        {"blue", clBlue, clWhite},
        {"mid green with strong red", RGBToColor(180, 90, 0), clBlack},
        {"mid green, red not strong", RGBToColor(179, 90, 0), clWhite},
        {"light green", RGBToColor(0, 180, 0), clBlack},
        {"white", clWhite, clBlack},
        {"black", clBlack, clWhite},
    };
    for (const auto& c : contrast) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContrastTextColor(c.background), c.text);
    }
}

TEST(KxGraphicsTools, FitSizeAndFitBitmap)
{
    // The smaller of the two ratios decides, and small pictures are enlarged: 100x50 in 200x200
    // allows 2 and 4, so it becomes 200x100 with (200 - 100) / 2 = 50 above it. A source without
    // width gives size 0 and the centre of the box as offset.
    const struct {
        int sw, sh, bw, bh;
        int w, h, ox, oy;
    } cases[] = {
        {100, 50, 200, 200, 200, 100, 0, 50},
        {400, 400, 100, 50, 50, 50, 25, 0},
        {300, 100, 150, 150, 150, 50, 0, 50},
        {10, 10, 100, 100, 100, 100, 0, 0},
        {0, 10, 100, 60, 0, 0, 50, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 in %3x%4").arg(c.sw).arg(c.sh).arg(c.bw).arg(c.bh).toStdString());
        // w and h carry the box in and the fitted size out. The offsets start at -1, which no row
        // expects, so an output left unset is noticed.
        int w = c.bw, h = c.bh, ox = -1, oy = -1;
        FitSize(c.sw, c.sh, w, h, ox, oy);
        EXPECT_EQ(std::tuple(w, h, ox, oy), std::tuple(c.w, c.h, c.ox, c.oy));
    }

    QImage source(100, 50, QImage::Format_RGB32);
    source.fill(QColor(255, 0, 0));
    QImage target;
    // With true the target has the full box size: the red picture covers rows 50 to 149, and rows
    // 20 and 180 show the background. With false the target shrinks to the picture and has no
    // border.
    FitBitmap(200, 200, source, target, true, clBlue);
    ASSERT_EQ(target.size(), QSize(200, 200));
    EXPECT_EQ(target.pixelColor(100, 100), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(100, 20), QColor(0, 0, 255));
    EXPECT_EQ(target.pixelColor(100, 180), QColor(0, 0, 255));
    FitBitmap(200, 200, source, target, false, clBlue);
    EXPECT_EQ(target.size(), QSize(200, 100));
    EXPECT_EQ(target.pixelColor(10, 10), QColor(255, 0, 0));
}

TEST(KxGraphicsTools, DistributeByWeights)
{
    QList<double> offsets{9}, sizes{9};
    // The gap of 4 is taken off first: 96 remains for a weight sum of 4, so one unit is 24. The
    // sizes are 24 and 72, and the second part starts at 24 + 4 = 28.
    EXPECT_TRUE(DistributeByWeights({1, 3}, offsets, sizes, 100, 4));
    EXPECT_EQ(offsets, (QList<double>{0, 28}));
    EXPECT_EQ(sizes, (QList<double>{24, 72}));
    EXPECT_TRUE(DistributeByWeights({2, 2, 4}, offsets, sizes, 80, 0));
    EXPECT_EQ(offsets, (QList<double>{0, 20, 40}));
    EXPECT_EQ(sizes, (QList<double>{20, 20, 40}));

    // No weights at all is an ordinary case: it gives false and clears both lists.
    EXPECT_FALSE(DistributeByWeights({}, offsets, sizes, 100, 4));
    EXPECT_TRUE(offsets.isEmpty());
    EXPECT_TRUE(sizes.isEmpty());

    // The sum counts, not the single weights, so 2 and -2 fail like two zeros. The offsets are
    // already cleared when the error is raised.
    for (const QList<double>& zero : {QList<double>{0, 0}, QList<double>{2, -2}}) {
        offsets = {9};
        EXPECT_EQ(RaisedMessage([&] { DistributeByWeights(zero, offsets, sizes, 100, 4); }),
                  QStringLiteral("A súlyok összege nulla, a hossz nem osztható fel!"));
        EXPECT_TRUE(offsets.isEmpty());
    }
}

TEST(KxHtmlTools, PageHeadAndTail)
{
    const QString doctype = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">");
    EXPECT_EQ(HTMLPageHeader(QStringLiteral("hu"), QStringLiteral("utf-8"), true),
              doctype + "\r\n<HTML>\r\n<HEAD>\r\n"
                        "\r\n    <META HTTP-EQUIV=\"Content-Language\" content=\"hu\">\r\n"
                        "\r\n    <META HTTP-EQUIV=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                        "\r\n</HEAD>\r\n<BODY>\r\n");
    // An empty language drops its META line altogether. With false the text ends right after the
    // head, so the caller can still add something before the body.
    EXPECT_EQ(HTMLPageHeader(QString(), QStringLiteral("windows-1250"), false),
              doctype + "\r\n<HTML>\r\n<HEAD>\r\n"
                        "\r\n    <META HTTP-EQUIV=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                        "\r\n</HEAD>");
    // This variant has its own indentation and fixed charset, puts the extra text into the head
    // unchanged, and ends without a line break after BODY.
    EXPECT_EQ(HTMLPageHeaderHu(true, QStringLiteral("<style>p{}</style>")),
              doctype + "\r\n<HTML>\r\n   <HEAD>\r\n"
                        "       <META HTTP-EQUIV=\"Content-Language\" content=\"hu\">\r\n"
                        "       <META HTTP-EQUIV=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                        "<style>p{}</style>\r\n   </HEAD>\r\n<BODY>");
    // The flag has to agree with the one given for the page head, as it decides whether BODY is
    // closed too.
    EXPECT_EQ(CloseHTMLPage(true), QStringLiteral("\r\n</BODY>\r\n</HTML>"));
    EXPECT_EQ(CloseHTMLPage(false), QStringLiteral("\r\n</HTML>"));
}

TEST(KxHtmlTools, TextToHTML)
{
    // Escapes are decimal with three digits: "<" is 60 and becomes "&#060;". CR LF, a lone LF and
    // a lone CR each count as one break. A break at the very end is dropped, so a text of just one
    // break is empty and can become "&nbsp;".
    const struct {
        const char* name;
        QString text;
        bool br, nbsp;
        QString expected;
    } cases[] = {
        {"special characters", "a<b>&\"c\"", true, false, "a&#060;b&#062;&#038;&#034;c&#034;"},
        {"TAB and other control characters", "a\tb\x01", true, false, "a&#009;b&#001;"},
        {"accents stay", "Árvíztűrő 'x'", true, false, "Árvíztűrő 'x'"},
        {"line breaks as <br>, empty lines kept", "a\r\n\r\nb\nc\rd", true, false, "a<br><br>b<br>c<br>d"},
        {"line breaks as CR LF", "a\nb", false, false, "a\r\nb"},
        {"a final break opens no line", "a\r\n", true, false, "a"},
        {"empty with nbsp", "", true, true, "&nbsp;"},
        {"empty without nbsp", "", true, false, ""},
        {"a lone break is empty", "\r\n", false, true, "&nbsp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToHTML(c.text, c.br, c.nbsp), c.expected);
    }
}

TEST(KxHtmlTools, UrlEncodingAndReplacing)
{
    // Each character becomes one byte of a single-byte code page, so "ű" is %FB and not a UTF-8
    // pair. The Cyrillic letter has no place there and turns into a question mark, %3F. A blank is
    // written as %20, not as a plus sign.
    EXPECT_EQ(URLEncodeAnsi(QStringLiteral("árvíz tűrő&x=1/ü~ж")),
              QStringLiteral("%E1rv%EDz%20t%FBr%F5%26x%3D1%2F%FC~%3F"));
    // The search ignores case, but the replacement is inserted as given and does not take over the
    // case of the word found.
    EXPECT_EQ(ReplaceAllText(QStringLiteral("Alma alma ALMA"), QStringLiteral("alma"), QStringLiteral("körte")),
              QStringLiteral("körte körte körte"));
}

TEST(KxHtmlTools, EMailAddresses)
{
    // Outer blanks are ignored. There must be exactly one @, text on both sides and a dot in the
    // domain. A dot may not begin or end a part or follow another dot, and accented letters are
    // refused.
    const struct {
        QString text;
        bool valid;
    } checks[] = {
        {"kiss.janos@nyomda.hu", true},
        {"  a+b_c-d@x.y.hu ", true},
        {"o'brien!#$%&*/=?^`{|}~@ex.com", true},
        {"a@b@c.hu", false},
        {"a@localhost", false},
        {".a@b.hu", false},
        {"a.@b.hu", false},
        {"a..b@c.hu", false},
        {"a@b..hu", false},
        {"kiss janos@x.hu", false},
        {"árvíz@x.hu", false},
        {"@x.hu", false},
        {"a@", false},
        {"", false},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsValidEMail(c.text), c.valid);
    }
    EXPECT_FALSE(IsValidEMailPart(QString()));
    EXPECT_TRUE(IsValidEMailPart(QStringLiteral("a.b")));

    const struct {
        QString text, address, name;
    } splits[] = {
        {"\"Kiss János\" <kiss@x.hu>", "kiss@x.hu", "Kiss János"},
        {"kiss@x.hu", "kiss@x.hu", ""},
        {"  Kiss János  < kiss@x.hu >", "kiss@x.hu", "Kiss János"},
        {"<kiss@x.hu> (iroda)", "kiss@x.hu", "(iroda)"},
        {"\"Kiss\" <kiss@x.hu> iroda", "kiss@x.hu", "Kiss iroda"},
        {"\"Kiss\" előtte <kiss@x.hu>", "kiss@x.hu", "Kiss"},
        {"Nagy <nagy@x.hu", "nagy@x.hu", "Nagy"},
        {"   ", "", ""},
    };
    for (const auto& s : splits) {
        SCOPED_TRACE(s.text.toStdString());
        // Both outputs start with old text, so the row of blanks proves that they are emptied and
        // not just left alone.
        QString address = QStringLiteral("old"), name = QStringLiteral("old");
        SplitEMailAddress(s.text, address, name);
        EXPECT_EQ(address, s.address);
        EXPECT_EQ(name, s.name);
    }
}

}  // namespace

}  // namespace test_kxgraphicstools

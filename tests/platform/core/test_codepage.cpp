/*
 * Holds the windows-1250 encoder and decoder to the C library's iconv and to fixed strings. The
 * table test decodes all 256 byte values, compares each with iconv and encodes the mapped ones
 * back, so both directions are tied to one table. The other tests pin the unassigned bytes, the
 * Hungarian letters and what becomes of characters the code page lacks.
 */
#include "platform/core/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace test_codepage {

namespace {

// The C library's own windows-1250 converter, as an independent reference.
// Returns U+FFFD for bytes it does not map.
char16_t IconvDecode(unsigned char byte)
{
    // Naming the byte order keeps iconv from writing a byte order mark, so a mapped byte yields
    // exactly two output bytes.
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    if (cd == iconv_t(-1))
        return 0;
    char in[1] = {char(byte)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t rc = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1) || sizeof out - outLeft != 2)
        return 0xFFFD;
    // Low byte first: 0xF5 comes out as 51 01, giving 0x51 | 0x01 << 8 = 0x0151, the letter ő.
    return char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
}

}  // namespace

TEST(Codepage, WholeTableMatchesTheCLibraryAndRoundTrips)
{
    // Without this probe a missing converter would show up as mismatches, since IconvDecode then
    // returns 0.
    iconv_t probe = iconv_open("UTF-16LE", "CP1250");
    if (probe == iconv_t(-1))
        GTEST_SKIP() << "no CP1250 converter in the C library";
    iconv_close(probe);

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = codepage::DecodeAnsi(all);
    ASSERT_EQ(decoded.size(), 256);

    int unassigned = 0;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(QStringLiteral("byte 0x%1").arg(b, 2, 16, QLatin1Char('0')).toStdString());
        const char16_t c = decoded.at(b).unicode();
        EXPECT_EQ(c, IconvDecode(uchar(b)));
        // An unassigned byte has no way back: U+FFFD encodes as a question mark.
        if (c == 0xFFFD) {
            ++unassigned;
            continue;
        }
        const QByteArray back = codepage::EncodeAnsi(QString(QChar(c)));
        ASSERT_EQ(back.size(), 1);
        EXPECT_EQ(uchar(back.at(0)), b);
        EXPECT_TRUE(codepage::IsAnsiRepresentable(QString(QChar(c))));
    }
    EXPECT_EQ(unassigned, 5);
}

TEST(Codepage, UnassignedBytesDecodeToReplacementChar)
{
    for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        SCOPED_TRACE(int(b));
        EXPECT_EQ(codepage::DecodeAnsi(QByteArray(1, char(b))), QString(QChar(0xFFFD)));
    }
}

TEST(Codepage, HungarianLetters)
{
    const QString text = QStringLiteral("őŐűŰáéíóöúüÁÉÍÓÖÚÜ");
    const QByteArray bytes("\xF5\xD5\xFB\xDB\xE1\xE9\xED\xF3\xF6\xFA\xFC\xC1\xC9\xCD\xD3\xD6\xDA\xDC");
    EXPECT_EQ(codepage::EncodeAnsi(text), bytes);
    EXPECT_EQ(codepage::DecodeAnsi(bytes), text);
    EXPECT_TRUE(codepage::IsAnsiRepresentable(text));
    EXPECT_EQ(codepage::DecodeAnsi(QByteArray("\x80 \x84\x93\x96")), QStringLiteral("€ „“–"));
}

TEST(Codepage, UnmappableCharactersBecomeQuestionMarks)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
        bool representable;
    };
    // The length 3 keeps the embedded NUL from ending the text. A surrogate pair gives one
    // question mark, so four UTF-16 units become three bytes, while a lone surrogate gets a
    // question mark of its own.
    const Case cases[] = {
        {"empty", QString(), QByteArray(), true},
        {"ascii with NUL", QString::fromUtf8("a\0b", 3), QByteArray("a\0b", 3), true},
        {"tilde letters", QStringLiteral("õûñ"), QByteArray("???"), false},   // not ő/ű
        {"cjk", QStringLiteral("x中y"), QByteArray("x?y"), false},
        {"pair is one char", QStringLiteral("a\U0001F600b"), QByteArray("a?b"), false},
        {"lone surrogate", QString(QChar(0xD800)) + u'z', QByteArray("?z"), false},
        {"replacement char", QString(QChar(0xFFFD)), QByteArray("?"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codepage::EncodeAnsi(c.text), c.bytes);
        EXPECT_EQ(codepage::IsAnsiRepresentable(c.text), c.representable);
    }
    EXPECT_FALSE(codepage::IsAnsiRepresentable(QStringLiteral("Ő中")));
}

}  // namespace test_codepage

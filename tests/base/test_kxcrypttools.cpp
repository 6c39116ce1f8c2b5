/*
 * Checks the hex, Base64, scrambling, XOR and base-26 routines by round trips, by exact expected
 * texts and by the shape of random output. Where the output is random, the tests check lengths,
 * character sets and the way back instead of fixed strings. The scramble alphabet is shared by the
 * whole process, so the test that changes it also puts the default back. Error cases compare the
 * full message.
 */
#include "base/kxcrypttools.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>

namespace test_kxcrypttools {

namespace {

// Written out here and not asked from the routines, so a change of the marker text, which would
// make stored blocks unreadable, fails the tests.
const QString kBegin = QStringLiteral("{{{---CBBegBk---}}}");
const QString kEnd = QStringLiteral("{{{---CBEndBk---}}}");

using tvxtest::RaisedMessage;

// The values 0 to 255 once each, so that zero bytes and bytes above 127 go through every
// conversion.
QByteArray AllBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

TEST(KxCryptTools, HexRoundTripAndErrors)
{
    QByteArray data = AllBytes();
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    source.seek(100);   // the whole stream counts, not the rest
    const QString hex = kxcrypttools::StreamToHex(source);
    EXPECT_EQ(hex.size(), 512);
    EXPECT_TRUE(hex.startsWith(QStringLiteral("000102")));
    EXPECT_TRUE(hex.endsWith(QStringLiteral("FEFF")));

    QBuffer back;
    back.open(QIODevice::ReadWrite);
    // Lower-case digits must read back as well, although StreamToHex writes upper case.
    kxcrypttools::HexToStream(hex.toLower(), back);
    EXPECT_EQ(back.data(), data);

    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    QByteArray two("\x00\xFF", 2);
    QBuffer twoBuf(&two);
    twoBuf.open(QIODevice::ReadOnly);
    EXPECT_EQ(kxcrypttools::StreamToHex(twoBuf), QStringLiteral("00FF"));

    // An odd number of digits, a letter beyond F, and a space in place of a digit.
    for (const QString& bad : {QStringLiteral("ABC"), QStringLiteral("0G"), QStringLiteral("1 ")}) {
        SCOPED_TRACE(bad.toStdString());
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        EXPECT_EQ(RaisedMessage([&] { kxcrypttools::HexToStream(bad, out); }),
                  QStringLiteral("Érvénytelen hexa string érték!"));
    }
}

TEST(KxCryptTools, Base64ThroughStreams)
{
    // 512 bytes are 170 groups of three and 2 bytes left over, which gives 171 * 4 = 684
    // characters with one fill character. That is exactly 9 lines of 76, so the last line is full
    // and still must not get a line end.
    QByteArray data = AllBytes() + AllBytes();
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    const QByteArray text = kxcrypttools::StreamToBase64(source);
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GT(lines.size(), 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 77) << "line " << i;   // 76 characters + CR
        EXPECT_TRUE(lines[i].endsWith('\r'));
    }
    EXPECT_FALSE(text.endsWith('\n'));
    EXPECT_EQ(text.count('='), 1);   // 512 bytes: one fill character

    QBuffer back;
    back.open(QIODevice::ReadWrite);
    // The write leaves the position at the end of the old text, so the decoded bytes would land
    // behind it if the routine did not clear the target first.
    back.write("old content that must go");
    kxcrypttools::Base64ToStream(text, back);
    EXPECT_EQ(back.data(), data);

    QBuffer bad;
    EXPECT_THROW(kxcrypttools::Base64ToStream("QUJD*A==", bad), Exception);
}

TEST(KxCryptTools, Base64Texts)
{
    const QString text = QStringLiteral("Árvíztűrő tükörfúrógép\r\n€");
    const QString encoded = kxcrypttools::Base64EncodeText(text);
    // Decoding with Qt's own routine shows that the text is encoded from its UTF-8 bytes, not only
    // that the two routines fit each other.
    EXPECT_EQ(QByteArray::fromBase64(encoded.toLatin1()), text.toUtf8());
    EXPECT_EQ(kxcrypttools::Base64DecodeText(encoded), text);
    EXPECT_EQ(kxcrypttools::Base64EncodeText(QString()), QString());
    // "w6E=" stands for the two bytes C3 A1, the UTF-8 form of á.
    EXPECT_EQ(kxcrypttools::Base64DecodeText(QStringLiteral("w6E=")), QStringLiteral("á"));
}

// Texts of one, two and three bytes end in two, one and no Base64 fill characters, so each ending
// is covered. The line breaks inside the texts must survive although the scrambled form is itself
// broken into lines.
TEST(KxCryptTools, ScrambleRoundTripsAndShape)
{
    const QString alphabet = kxcrypttools::ScrambleAlphabet();
    const QString texts[] = {
        QStringLiteral("a"),
        QStringLiteral("ab"),
        QStringLiteral("abc"),
        QStringLiteral("jelszó: Árvíztűrő tükörfúrógép"),
        QStringLiteral("első sor\r\nmásodik sor\nharmadik\r"),
        QString(500, u'ő'),
        // Fillers of several of the blocks they are drawn in.
        QString(5000, u'ő') + QStringLiteral("végén 1"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        const QString scrambled = kxcrypttools::ScrambleText(text);
        EXPECT_EQ(kxcrypttools::UnscrambleText(scrambled), text);
        // A short text can turn up in random output by chance.
        if (text.size() > 4) {
            EXPECT_FALSE(scrambled.contains(text));
        }

        // Lines are joined by CR LF and hold 70 characters; the last one may be shorter but never
        // empty, so there is no trailing line end.
        const QStringList lines = scrambled.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), 70);
        EXPECT_LE(lines.last().size(), 70);
        EXPECT_GT(lines.last().size(), 0);

        QString body = lines.join(QString());
        const qsizetype n = text.toUtf8().toBase64().size();
        // The length depends only on the Base64 length n: eight extra characters and one more for
        // each started group of three. For "a", n is 4 and the body is 3 + 4 + 2 + 5 = 14
        // characters.
        EXPECT_EQ(body.size(), 3 + n + (n + 2) / 3 + 5);
        for (QChar c : body)
            EXPECT_TRUE(alphabet.contains(c)) << "unexpected character " << int(c.unicode());

        // Fillers are random: two scrambles differ.
        EXPECT_NE(kxcrypttools::ScrambleText(text), scrambled);
    }
    // An empty text stays empty and gets no fillers.
    EXPECT_EQ(kxcrypttools::ScrambleText(QString()), QString());
    EXPECT_EQ(kxcrypttools::UnscrambleText(QString()), QString());
}

TEST(KxCryptTools, UnscrambleRejectsForeignCharacters)
{
    QString scrambled = kxcrypttools::ScrambleText(QStringLiteral("titkos szöveg"));
    scrambled[5] = u'{';   // never in the alphabet, not a filler position
    EXPECT_EQ(RaisedMessage([&] { kxcrypttools::UnscrambleText(scrambled); }),
              QStringLiteral("Nem várt karakter!"));
}

TEST(KxCryptTools, AlphabetIsSettable)
{
    const QString standard = kxcrypttools::DefaultScrambleAlphabet();
    // Stops the test here if the size differs, because the texts below are cut and indexed on the
    // strength of it.
    ASSERT_EQ(standard.size(), 67);
    EXPECT_EQ(kxcrypttools::ScrambleAlphabet(), standard);

    // The same characters in another order, so the new alphabet meets the rules on length and
    // repetition checked further down.
    QString reversed = standard;
    std::reverse(reversed.begin(), reversed.end());
    const QString text = QStringLiteral("Helló világ");
    const QString withDefault = kxcrypttools::ScrambleText(text);

    kxcrypttools::SetScrambleAlphabet(reversed);
    const QString withReversed = kxcrypttools::ScrambleText(text);
    EXPECT_EQ(kxcrypttools::UnscrambleText(withReversed), text);
    // The default alphabet's form does not read back with another alphabet.
    QString misread;
    // With the wrong alphabet the result may be an error or just a different text, depending on
    // the random fillers. Both are accepted, as long as the original does not come back.
    try {
        misread = kxcrypttools::UnscrambleText(withDefault);
    } catch (const Exception&) {
        misread = QStringLiteral("<error>");
    }
    EXPECT_NE(misread, text);
    // The alphabet outlives this test, and the other tests in the process expect the default.
    kxcrypttools::SetScrambleAlphabet(standard);
    EXPECT_EQ(kxcrypttools::UnscrambleText(withDefault), text);

    // One character too few, a repeated character, and a line feed, which the scrambled form needs
    // for its line ends.
    const QString bad[] = {
        standard.left(66),
        standard.left(66) + standard[0],
        standard.left(66) + u'\n',
    };
    for (const QString& b : bad) {
        EXPECT_THROW(kxcrypttools::SetScrambleAlphabet(b), Exception);
    }
    // A refused alphabet must leave the current one in force.
    EXPECT_EQ(kxcrypttools::ScrambleAlphabet(), standard);
}

TEST(KxCryptTools, ScrambledBlocks)
{
    const QString block = kxcrypttools::MakeScrambledBlock(QStringLiteral("első titok"));
    EXPECT_TRUE(block.startsWith(kBegin));
    EXPECT_TRUE(block.endsWith(QStringLiteral("\r\n") + kEnd));
    EXPECT_EQ(kBegin.size(), 19);
    EXPECT_EQ(kEnd.size(), 19);

    // Blocks made by both routines stand among plain text. The plain text has to come through
    // untouched, and the line end in front of the end marker belongs to the block, so it does not
    // show up in the result.
    const QString text = QStringLiteral("Eleje ") + block + QStringLiteral(" közepe\r\n")
                         + kxcrypttools::ScrambleTextBlock(QStringLiteral("második\r\nsor"))
                         + QStringLiteral(" vége");
    EXPECT_EQ(kxcrypttools::UnscrambleTextBlocks(text),
              QStringLiteral("Eleje első titok közepe\r\nmásodik\r\nsor vége"));

    EXPECT_EQ(kxcrypttools::UnscrambleTextBlocks(QStringLiteral("nincs jelölő")),
              QStringLiteral("nincs jelölő"));
    EXPECT_EQ(kxcrypttools::UnscrambleTextBlocks(QString()), QString());

    // A damaged block is reported in place; the rest is still unscrambled.
    QString broken = kxcrypttools::ScrambleText(QStringLiteral("sérült"));
    broken[5] = u'{';
    const QString damaged = QStringLiteral("A ") + kBegin + broken + kEnd
                            + QStringLiteral(" B ") + block;
    EXPECT_EQ(kxcrypttools::UnscrambleTextBlocks(damaged),
              QStringLiteral("A Visszakódolási hiba: Nem várt karakter! B első titok"));

    // A block without its end marker runs to the end of the text.
    const QString open = QStringLiteral("X") + kBegin + kxcrypttools::ScrambleText(QStringLiteral("nyitott"));
    EXPECT_EQ(kxcrypttools::UnscrambleTextBlocks(open), QStringLiteral("Xnyitott"));
}

TEST(KxCryptTools, XorStreamWithKey)
{
    QByteArray data("\x00\x01\xFF\x10", 4);
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    // Starting from 254 makes the key pass its upper limit after two bytes: 00 with 254 gives FE,
    // 01 with 255 gives FE, FF with 0 stays FF, and 10 with 1 gives 11.
    kxcrypttools::XorStreamWithKey(source, dest, 254);
    // Key first, then each byte XOR 254, 255, 0, 1.
    EXPECT_EQ(out, QByteArray("\xFE\xFE\xFE\xFF\x11", 5));
}

TEST(KxCryptTools, ScrambleStringExHeaderAndKey)
{
    const QString text = QStringLiteral("kérés szövege");
    // The key is drawn anew in each call, so the range check is repeated over several draws.
    for (int round = 0; round < 20; ++round) {
        const QByteArray bytes = QByteArray::fromBase64(kxcrypttools::ScrambleStringEx(text).toLatin1());
        const QByteArray utf8 = text.toUtf8();
        // Seven header bytes, one key byte and the text. The 13 characters here take 16 bytes in
        // UTF-8, so 24 bytes are expected. Of the header only positions 1, 3 and 5 are checked.
        ASSERT_EQ(bytes.size(), 7 + 1 + utf8.size());
        EXPECT_EQ(quint8(bytes[1]), 83);
        EXPECT_EQ(quint8(bytes[3]), 67);
        EXPECT_EQ(quint8(bytes[5]), 69);
        quint8 key = quint8(bytes[7]);
        EXPECT_GE(key, 77);
        EXPECT_LE(key, 176);
        QByteArray plain;
        // The key grows by one with every byte, and its 8-bit type carries it from 255 to 0 by
        // itself.
        for (qsizetype i = 8; i < bytes.size(); ++i, ++key)
            plain.append(char(quint8(bytes[i]) ^ key));
        EXPECT_EQ(plain, utf8);
    }
}

TEST(KxCryptTools, Int26Codes)
{
    struct Case {
        int value, minLength;
        const char* expected;
    };
    // The letters A to Z are the digits 0 to 25, and short results are filled with A on the left:
    // 27 is 1 * 26 + 1, so BB, and AABB at length 4. Zero still gives one letter at minimum length
    // 0. The last case is the largest int.
    const Case cases[] = {
        {0, 0, "A"}, {25, 1, "Z"}, {26, 0, "BA"}, {27, 4, "AABB"}, {0, 3, "AAA"},
        {2147483647, 0, "GYTISYX"},
    };
    TInt26XEncoder encoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kxcrypttools::IntToInt26X(c.value, c.minLength), QString::fromLatin1(c.expected));
        EXPECT_EQ(encoder.IntXToInt(QString::fromLatin1(c.expected)), c.value);
    }
    // Surrounding spaces and lower case are accepted: BA is 1 * 26 + 0.
    EXPECT_EQ(encoder.IntXToInt(QStringLiteral(" ba ")), 26);
    EXPECT_EQ(RaisedMessage([] { kxcrypttools::IntToInt26X(-1, 0); }),
              QStringLiteral("Invalid value: it must be positive number!"));
    // A character that is no letter, two inputs without any letter, the largest int plus one, and
    // an eight-letter value of 26 to the 7th power, which is far beyond 32 bits.
    for (const QString& bad : {QStringLiteral("B1"), QStringLiteral("  "), QString(), QStringLiteral("GYTISYY"),
                               QStringLiteral("BAAAAAAA")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_EQ(RaisedMessage([&] { encoder.IntXToInt(bad); }),
                  QStringLiteral("Invalid IntX (\"%1\") value!").arg(bad));
    }
}

}  // namespace

}  // namespace test_kxcrypttools

#pragma once
// Byte and text encoders: hexadecimal and Base64 between streams and texts,
// base-26 letter codes for integers, and two scramblers.
//
// The scramblers are obfuscation, not secrecy: they take no secret. Whoever
// knows the substitution alphabet reverses ScrambleText, and ScrambleStringEx
// carries its key in its own output. They only make texts unreadable at a
// glance (log blocks, texts handed to outside services); nothing may rely on
// them to keep a secret.

#include <QByteArray>
#include <QChar>
#include <QString>

class QBuffer;
class QIODevice;

namespace kxcrypttools {

// Block markers around a scrambled block (19 characters each).
inline constexpr char16_t CScrambledBlockBegin[] = u"{{{---CBBegBk---}}}";
inline constexpr char16_t CScrambledBlockEnd[] = u"{{{---CBEndBk---}}}";

// The substitution alphabet of the text scrambler: 67 distinct characters
// standing for the Base64 alphabet followed by "=", CR and LF. A program may
// set its own before it scrambles anything; scrambling and unscrambling must
// use the same one. Raises for a text that is not 67 distinct characters or
// that holds CR or LF.
QString ScrambleAlphabet();
QString DefaultScrambleAlphabet();
void SetScrambleAlphabet(const QString& Alphabet);

// Odd length or a non-hexadecimal digit raises "Érvénytelen hexa string érték!".
// The bytes are written at the stream's position.
void HexToStream(const QString& HexText, QIODevice& Stream);
// The whole stream from its start, two upper-case hex digits per byte.
QString StreamToHex(QIODevice& Stream);
// Standard Base64 with "=" padding, lines of 76 characters joined by CR LF.
QByteArray StreamToBase64(QIODevice& Stream);
// Clears the buffer and writes the decoded bytes (position ends after them).
// Line breaks are ignored; other characters outside the Base64 alphabet raise.
void Base64ToStream(const QByteArray& Text, QBuffer& Stream);
QString Base64EncodeText(const QString& Text);   // of the UTF-8 bytes
QString Base64DecodeText(const QString& Text);   // decoded bytes read as UTF-8

QString ScrambleText(const QString& Text);
QString UnscrambleText(const QString& Scrambled);
// Begin marker + ScrambleText(Text) + CR LF + end marker.
QString MakeScrambledBlock(const QString& Text);
// The same block written at the end of Out.
void AppendScrambledBlock(QString& Out, const QString& Text);
QString ScrambleTextBlock(const QString& Text);
// Replaces every marked block by its unscrambled text; a block that cannot be
// unscrambled becomes "Visszakódolási hiba: " + the error message.
QString UnscrambleTextBlocks(const QString& Text);

// Writes Key, then each byte of Source (from its start) XOR the current key;
// the key grows by one (mod 256) after each byte.
void XorStreamWithKey(QIODevice& Source, QIODevice& Dest, quint8 Key);
// The same with a random key from 77 to 176.
void XorStreamRandomKey(QIODevice& Source, QIODevice& Dest);
// Base64 of a 7-byte header (random, 'S', random, 'C', random, 'E', random)
// and the key-first XOR form of the text's UTF-8 bytes.
QString ScrambleStringEx(const QString& Text);

QString IntToInt26X(int aValue, int HowManyCharMin);

}  // namespace kxcrypttools

// Integers as digit texts of a number base whose digits are characters.
class TCustomIntXEncoder {
public:
    virtual ~TCustomIntXEncoder();
    // Digit value of a character, -1 when it is no digit.
    virtual int CharToIntXDigit(QChar c) const = 0;
    virtual QChar IntXDigitToChar(int Digit) const = 0;

    int IntX() const { return FIntX; }
    // Raises "Invalid value: it must be positive number!" for a negative value;
    // left-padded with the zero digit to HowManyCharMin characters.
    QString IntToIntX(int aValue, int HowManyCharMin) const;
    // Trimmed, case ignored; an empty text, a non-digit or a value beyond the
    // integer range raises "Invalid IntX (\"%s\") value!".
    int IntXToInt(const QString& aValue) const;

protected:
    explicit TCustomIntXEncoder(int aIntX);
    int FIntX;
};

// Base 26, digits A..Z.
class TInt26XEncoder : public TCustomIntXEncoder {
public:
    TInt26XEncoder();
    int CharToIntXDigit(QChar c) const override;
    QChar IntXDigitToChar(int Digit) const override;
};

#include "base/kxcrypttools.h"

#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSet>

#include <array>
#include <climits>
#include <vector>

namespace kxcrypttools {

namespace {

const QString& StandardAlphabet()
{
    static const QString s = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\r\n");
    return s;
}

QString& CurrentAlphabet()
{
    static QString s = DefaultScrambleAlphabet();
    return s;
}

int RandomBelow(int n)
{
    return int(QRandomGenerator::global()->bounded(n));
}

QByteArray ReadWholeStream(QIODevice& Stream)
{
    if (!Stream.isSequential())
        Stream.seek(0);
    return Stream.readAll();
}

QByteArray BreakLines(const QByteArray& text, int lineLength)
{
    QByteArray result;
    result.reserve(text.size() + (text.size() / lineLength) * 2);
    for (qsizetype i = 0; i < text.size(); i += lineLength) {
        if (i > 0)
            result.append("\r\n");
        result.append(text.mid(i, lineLength));
    }
    return result;
}

QByteArray EncodeBase64Lines(const QByteArray& bytes)
{
    return BreakLines(bytes.toBase64(), 76);
}

QByteArray DecodeBase64(const QByteArray& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n')
            clean.append(c);
    auto decoded = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw EConvertError(QStringLiteral("Invalid Base64 text!"));
    return *decoded;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

[[noreturn]] void RaiseUnexpectedChar()
{
    throw Exception(QStringLiteral("Nem várt karakter!"));
}

}  // namespace

QString DefaultScrambleAlphabet()
{
    return QStringLiteral("4h?lLeWmY2FXiCu%:G#Jf!s$3,&wO_1S7vb5[BjI6oyZrqK).*8+@]|N>9n(A/^-EaP");
}

QString ScrambleAlphabet()
{
    return CurrentAlphabet();
}

void SetScrambleAlphabet(const QString& Alphabet)
{
    QSet<QChar> seen;
    for (QChar c : Alphabet)
        seen.insert(c);
    if (Alphabet.size() != StandardAlphabet().size() || seen.size() != Alphabet.size()
        || Alphabet.contains(u'\r') || Alphabet.contains(u'\n'))
        throw Exception(QStringLiteral(
            "Invalid substitution alphabet: 67 distinct characters without CR and LF are required!"));
    CurrentAlphabet() = Alphabet;
}

void HexToStream(const QString& HexText, QIODevice& Stream)
{
    if (HexText.size() % 2 != 0)
        throw Exception(QStringLiteral("Érvénytelen hexa string érték!"));
    QByteArray bytes;
    bytes.reserve(HexText.size() / 2);
    for (qsizetype i = 0; i < HexText.size(); i += 2) {
        const int hi = HexDigit(HexText[i]);
        const int lo = HexDigit(HexText[i + 1]);
        if (hi < 0 || lo < 0)
            throw Exception(QStringLiteral("Érvénytelen hexa string érték!"));
        bytes.append(char(hi * 16 + lo));
    }
    Stream.write(bytes);
}

QString StreamToHex(QIODevice& Stream)
{
    return QString::fromLatin1(ReadWholeStream(Stream).toHex().toUpper());
}

QByteArray StreamToBase64(QIODevice& Stream)
{
    return EncodeBase64Lines(ReadWholeStream(Stream));
}

void Base64ToStream(const QByteArray& Text, QBuffer& Stream)
{
    const QByteArray bytes = DecodeBase64(Text);
    if (!Stream.isOpen())
        Stream.open(QIODevice::ReadWrite);
    Stream.seek(0);
    Stream.buffer().clear();
    Stream.write(bytes);
}

QString Base64EncodeText(const QString& Text)
{
    return QString::fromLatin1(EncodeBase64Lines(Text.toUtf8()));
}

QString Base64DecodeText(const QString& Text)
{
    return QString::fromUtf8(DecodeBase64(Text.toLatin1()));
}

namespace {

// ScrambleText(Text) written at the end of Out, with room left for Extra
// characters after it: a text of many kilobytes is written once, in place.
void AppendScrambled(QString& Out, const QString& Text, qsizetype Extra)
{
    const QByteArray utf8 = Text.toUtf8();
    const qsizetype m = utf8.size();
    if (m == 0)
        return;
    const QString alphabet = CurrentAlphabet();
    // A text of many kilobytes: its base64 characters made from the UTF-8
    // bytes as they are written (the standard alphabet's place of a base64
    // character is its value, '=' the 64th), its fillers drawn a block at a
    // time from one generator seeded once, the lines written straight into
    // the result.
    const qsizetype n = (m + 2) / 3 * 4;
    const qsizetype toltok = 3 + (n + 2) / 3 + 5;
    QRandomGenerator veletlen(QRandomGenerator::global()->generate());
    std::array<quint32, 1024> veletlenek;
    size_t k = veletlenek.size();
    const char16_t* abc = reinterpret_cast<const char16_t*>(alphabet.utf16());
    const quint64 abcMeret = quint64(alphabet.size());
    // As QRandomGenerator::bounded takes a value below the alphabet's size.
    const auto filler = [&] {
        if (k == veletlenek.size()) {
            veletlen.fillRange(veletlenek.data(), qsizetype(veletlenek.size()));
            k = 0;
        }
        return abc[(quint64(veletlenek[k++]) * abcMeret) >> 32];
    };

    const qsizetype torzs = n + toltok;
    const qsizetype eleje = Out.size();
    const qsizetype meret = torzs + (torzs - 1) / 70 * 2;
    Out.reserve(eleje + meret + Extra);
    Out.resize(eleje + meret);
    char16_t* ki = reinterpret_cast<char16_t*>(Out.data()) + eleje;
    qsizetype oszlop = 0;
    const auto tesz = [&](char16_t c) {
        if (oszlop == 70) {
            *ki++ = u'\r';
            *ki++ = u'\n';
            oszlop = 0;
        }
        *ki++ = c;
        ++oszlop;
    };
    for (int i = 0; i < 3; ++i)
        tesz(filler());
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.constData());
    int harmas = 0;   // a filler before every third base64 character
    for (qsizetype g = 0; g < m; g += 3) {
        const bool ketto = g + 1 < m, harom = g + 2 < m;
        const quint32 x = quint32(b[g]) << 16 | (ketto ? quint32(b[g + 1]) << 8 : 0) | (harom ? b[g + 2] : 0);
        const unsigned negyes[4] = {x >> 18, (x >> 12) & 63, ketto ? (x >> 6) & 63 : 64, harom ? x & 63 : 64};
        for (const unsigned c : negyes) {
            if (harmas == 0) {
                tesz(filler());
                harmas = 3;
            }
            --harmas;
            tesz(abc[c]);
        }
    }
    for (int j = 0; j < 5; ++j)
        tesz(filler());
}

}  // namespace

QString ScrambleText(const QString& Text)
{
    QString result;
    AppendScrambled(result, Text, 0);
    return result;
}

QString UnscrambleText(const QString& Scrambled)
{
    if (Scrambled.isEmpty())
        return QString();
    QString body = Scrambled;
    body.remove(u'\r');
    body.remove(u'\n');
    body = body.size() > 8 ? body.mid(3, body.size() - 8) : QString();

    const QString& standard = StandardAlphabet();
    const QString alphabet = CurrentAlphabet();
    QByteArray base64;
    base64.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (i % 4 == 0)
            continue;   // filler
        const qsizetype pos = alphabet.indexOf(body[i]);
        if (pos < 0)
            RaiseUnexpectedChar();
        base64.append(char(standard[pos].unicode()));
    }
    return QString::fromUtf8(DecodeBase64(base64));
}

void AppendScrambledBlock(QString& Out, const QString& Text)
{
    const QString end = QString::fromUtf16(CScrambledBlockEnd);
    Out += QString::fromUtf16(CScrambledBlockBegin);
    AppendScrambled(Out, Text, 2 + end.size());
    Out += QStringLiteral("\r\n");
    Out += end;
}

QString MakeScrambledBlock(const QString& Text)
{
    QString block;
    AppendScrambledBlock(block, Text);
    return block;
}

QString ScrambleTextBlock(const QString& Text)
{
    return MakeScrambledBlock(Text);
}

QString UnscrambleTextBlocks(const QString& Text)
{
    const QString begin = QString::fromUtf16(CScrambledBlockBegin);
    const QString end = QString::fromUtf16(CScrambledBlockEnd);
    QString result;
    qsizetype pos = 0;
    while (pos < Text.size()) {
        const qsizetype b = Text.indexOf(begin, pos);
        if (b < 0) {
            result.append(QStringView(Text).mid(pos));
            break;
        }
        result.append(QStringView(Text).mid(pos, b - pos));
        const qsizetype blockStart = b + begin.size();
        qsizetype e = Text.indexOf(end, blockStart);
        const qsizetype blockEnd = e < 0 ? Text.size() : e;
        const QString block = Text.mid(blockStart, blockEnd - blockStart);
        try {
            result.append(UnscrambleText(block));
        } catch (const std::exception& ex) {
            result.append(QStringLiteral("Visszakódolási hiba: ") + ExceptionMessage(ex));
        }
        pos = e < 0 ? Text.size() : e + end.size();
    }
    return result;
}

void XorStreamWithKey(QIODevice& Source, QIODevice& Dest, quint8 Key)
{
    QByteArray bytes = ReadWholeStream(Source);
    QByteArray out;
    out.reserve(bytes.size() + 1);
    out.append(char(Key));
    quint8 key = Key;
    for (char c : bytes) {
        out.append(char(quint8(c) ^ key));
        key = quint8(key + 1);
    }
    Dest.write(out);
}

void XorStreamRandomKey(QIODevice& Source, QIODevice& Dest)
{
    XorStreamWithKey(Source, Dest, quint8(77 + RandomBelow(100)));
}

QString ScrambleStringEx(const QString& Text)
{
    QByteArray header;
    const char fixed[] = {83, 67, 69};
    for (char f : fixed) {
        header.append(char(RandomBelow(256)));
        header.append(f);
    }
    header.append(char(RandomBelow(256)));

    QByteArray textBytes = Text.toUtf8();
    QBuffer source(&textBytes);
    source.open(QIODevice::ReadOnly);
    QByteArray scrambled;
    QBuffer dest(&scrambled);
    dest.open(QIODevice::WriteOnly);
    XorStreamRandomKey(source, dest);
    dest.close();
    return QString::fromLatin1(EncodeBase64Lines(header + scrambled));
}

QString IntToInt26X(int aValue, int HowManyCharMin)
{
    TInt26XEncoder encoder;
    return encoder.IntToIntX(aValue, HowManyCharMin);
}

}  // namespace kxcrypttools

// ---------------------------------------------------------------------------

TCustomIntXEncoder::TCustomIntXEncoder(int aIntX) : FIntX(aIntX) {}

TCustomIntXEncoder::~TCustomIntXEncoder() = default;

QString TCustomIntXEncoder::IntToIntX(int aValue, int HowManyCharMin) const
{
    if (aValue < 0)
        throw Exception(QStringLiteral("Invalid value: it must be positive number!"));
    qint64 power = 1;
    while (power * FIntX <= INT_MAX)
        power *= FIntX;
    QString result;
    qint64 rest = aValue;
    for (; power >= 1; power /= FIntX) {
        const int digit = int(rest / power);
        rest %= power;
        if (digit != 0 || !result.isEmpty() || power == 1)
            result.append(IntXDigitToChar(digit));
    }
    const QChar zero = IntXDigitToChar(0);
    while (result.size() < HowManyCharMin)
        result.prepend(zero);
    return result;
}

int TCustomIntXEncoder::IntXToInt(const QString& aValue) const
{
    const auto invalid = [&aValue] {
        return Exception(QStringLiteral("Invalid IntX (\"%1\") value!").arg(aValue));
    };
    qsizetype first = 0;
    qsizetype last = aValue.size() - 1;
    while (first <= last && aValue[first] <= u' ')
        ++first;
    while (last >= first && aValue[last] <= u' ')
        --last;
    if (first > last)
        throw invalid();
    qint64 value = 0;
    for (qsizetype i = first; i <= last; ++i) {
        const int digit = CharToIntXDigit(aValue[i].toUpper());
        if (digit < 0)
            throw invalid();
        value = value * FIntX + digit;
        if (value > INT_MAX)
            throw invalid();
    }
    return int(value);
}

TInt26XEncoder::TInt26XEncoder() : TCustomIntXEncoder(26) {}

int TInt26XEncoder::CharToIntXDigit(QChar c) const
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? int(u - 'A') : -1;
}

QChar TInt26XEncoder::IntXDigitToChar(int Digit) const
{
    return QChar(char16_t(u'A' + Digit));
}

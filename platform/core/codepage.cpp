#include "platform/core/codepage.h"

#include <array>

namespace codepage {

namespace {

// windows-1250, bytes 0x80..0xFF. 0xFFFD marks the unassigned bytes.
constexpr char16_t kHigh[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,   // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,   // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,   // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,   // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,   // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,   // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,   // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,   // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,   // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,   // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,   // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,   // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,   // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,   // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,   // F8
};

struct TDecodeTable {
    char16_t Chars[256];
};

constexpr TDecodeTable MakeDecodeTable()
{
    TDecodeTable t{};
    for (int i = 0; i < 128; ++i)
        t.Chars[i] = char16_t(i);
    for (int i = 0; i < 128; ++i)
        t.Chars[128 + i] = kHigh[i];
    return t;
}

constexpr TDecodeTable kDecode = MakeDecodeTable();

// Every character of the code page lies below this code point, so the
// reverse map is a flat array indexed by the UTF-16 unit (0 = no byte).
constexpr char16_t kReverseLimit = 0x2200;

struct TEncodeTable {
    unsigned char Bytes[kReverseLimit];
};

constexpr TEncodeTable MakeEncodeTable()
{
    TEncodeTable t{};
    for (int i = 0; i < 128; ++i)
        t.Bytes[i] = static_cast<unsigned char>(i);
    for (int i = 0; i < 128; ++i) {
        const char16_t c = kHigh[i];
        if (c != 0xFFFD)
            t.Bytes[c] = static_cast<unsigned char>(128 + i);
    }
    return t;
}

constexpr TEncodeTable kEncode = MakeEncodeTable();

// The byte of a character; 0 for none (NUL itself is handled by the caller).
inline unsigned char ByteOf(char16_t c)
{
    return c < kReverseLimit ? kEncode.Bytes[c] : 0;
}

}  // namespace

QString DecodeAnsi(const QByteArray& bytes)
{
    return DecodeAnsi(bytes.constData(), bytes.size());
}

QString DecodeAnsi(const char* data, qsizetype size)
{
    if (!data || size <= 0)
        return QString();
    QString result(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = kDecode.Chars[in[i]];
    return result;
}

QByteArray EncodeAnsi(const QString& text)
{
    const qsizetype n = text.size();
    QByteArray result(n, Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char* out = result.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[o++] = char(c);
            continue;
        }
        // A surrogate pair is one character and becomes one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;
        const unsigned char b = ByteOf(c);
        out[o++] = b ? char(b) : '?';
    }
    result.truncate(o);
    return result;
}

bool IsAnsiRepresentable(const QString& text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80 && ByteOf(c) == 0)
            return false;
    }
    return true;
}

}  // namespace codepage

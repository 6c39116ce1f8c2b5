#pragma once
// Plain decimals of an answer ("-" optional, digits, optionally a point and
// digits) converted without the toolkit's general number parser, which
// costs a locale pass per value; both conversions round correctly, so the
// value is the same double.

#include <QStringView>

#include <charconv>

namespace soapszam {

// Whether Text is such a plain decimal; its value then in Value.
inline bool SimaTizedes(QStringView Text, double& Value)
{
    constexpr qsizetype KMax = 64;
    const qsizetype n = Text.size();
    if (n == 0 || n > KMax)
        return false;
    char buf[KMax];
    qsizetype i = 0;
    if (Text[0] == u'-')
        buf[i++] = '-';
    const qsizetype elso = i;
    qsizetype pont = -1;
    for (; i < n; ++i) {
        const char16_t c = Text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            buf[i] = char(c);
        } else if (c == u'.' && pont < 0 && i > elso) {
            pont = i;
            buf[i] = '.';
        } else {
            return false;
        }
    }
    if (i == elso || pont == n - 1)
        return false;
    const auto r = std::from_chars(buf, buf + n, Value);
    return r.ec == std::errc() && r.ptr == buf + n;
}

}  // namespace soapszam

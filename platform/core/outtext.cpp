/*
 * Makes text fit for XML and EDIFACT output. OutText puts one blank for each refused character, so
 * the length stays the same; OutXml and OutEdifact call it first and then add their escapes to the
 * result.
 */
#include "platform/core/outtext.h"

QString OutText(const QString& value, bool keepLineBreaks, int* replaced)
{
    QString r = value;
    int count = 0;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char16_t c = r.at(i).unicode();
        const bool lineBreak = c == 0x09 || c == 0x0A || c == 0x0D;
        bool refused = (c < 0x20 && !(keepLineBreaks && lineBreak)) || c == 0xFFFE || c == 0xFFFF;
        // A proper pair is stepped over as a whole. A high half without its partner is refused,
        // and the character after it is then judged by itself.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < r.size() && QChar::isLowSurrogate(r.at(i + 1).unicode())) {
                ++i;
                continue;
            }
            refused = true;
        } else if (QChar::isLowSurrogate(c)) {
            refused = true;
        }
        if (refused) {
            r[i] = u' ';
            ++count;
        }
    }
    if (replaced)
        *replaced = count;
    return r;
}

QString OutXml(const QString& value, bool keepLineBreaks)
{
    const QString clean = OutText(value, keepLineBreaks);
    QString r;
    r.reserve(clean.size());
    // One pass over the cleaned text, so the ampersands of the added escapes are not escaped
    // again.
    for (QChar c : clean) {
        switch (c.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        case u'\'': r += QLatin1String("&apos;"); break;
        default: r += c;
        }
    }
    return r;
}

QString OutEdifact(const QString& value)
{
    // Most values need nothing: they are handed back shared, uncopied.
    bool plain = true;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // Any surrogate ends the quick way, even in a proper pair; OutText then sorts them out.
        if (u < 0x20 || u == u'?' || u == u'+' || u == u':' || u == u'\'' || (u >= 0xD800 && u <= 0xDFFF)
            || u == 0xFFFE || u == 0xFFFF) {
            plain = false;
            break;
        }
    }
    if (plain)
        return value;
    const QString clean = OutText(value, false);
    QString r;
    r.reserve(clean.size());
    for (QChar c : clean) {
        if (c == QLatin1Char('?') || c == QLatin1Char('+') || c == QLatin1Char(':') || c == QLatin1Char('\''))
            r += QLatin1Char('?');
        r += c;
    }
    return r;
}

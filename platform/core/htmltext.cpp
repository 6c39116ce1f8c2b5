/*
 * Turns HTML into plain text in one forward loop, where each step takes a tag, a character
 * reference or a single character and moves i past it. Tags make line breaks and tabs or switch
 * the handling of blanks; text goes through kar, which holds blanks back until the next character.
 * kar and sortores share the result r and the flag ures, so a branch that writes to r itself must
 * also reset ures. A last pass over the lines trims them.
 */
#include "platform/core/htmltext.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The text of an HTML body, read in one pass so that a hostile one costs no
// more than its size: tags out, block elements and line breaks as new
// lines, table cells apart by a tab, blanks collapsed outside <pre>, the
// contents of head-only elements, scripts and comments left out, character
// references decoded.
const char* const Latin1Entitasok[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Takes the name without its & and ; and gives 0 for one it does not know, which the caller then
// leaves in the text as typed. Names are case-sensitive: Auml and auml are different letters.
char32_t Entitas(QStringView Nev)
{
    static const QHash<QString, char32_t> tabla = [] {
        QHash<QString, char32_t> t;
        // A name's place in the list is its code: nbsp at 0 is U+00A0, Agrave at 32 is U+00C0. A
        // name added, dropped or moved shifts those after it.
        for (int i = 0; i < int(std::size(Latin1Entitasok)); ++i)
            t.insert(QLatin1String(Latin1Entitasok[i]), char32_t(0xA0 + i));
        const std::pair<const char*, char32_t> tobbi[] = {
            {"amp", U'&'},       {"lt", U'<'},        {"gt", U'>'},        {"quot", U'"'},      {"apos", U'\''},
            {"Odblac", U'\u0150'}, {"odblac", U'\u0151'}, {"Udblac", U'\u0170'}, {"udblac", U'\u0171'},
            {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'},
            {"sbquo", U'\u201A'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"bdquo", U'\u201E'},
            {"bull", U'\u2022'},  {"hellip", U'\u2026'}, {"euro", U'\u20AC'}, {"trade", U'\u2122'}};
        for (const auto& [n, c] : tobbi)
            t.insert(QLatin1String(n), c);
        return t;
    }();
    if (Nev.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint c = Nev.size() > 1 && (Nev[1] == QLatin1Char('x') || Nev[1] == QLatin1Char('X'))
                           ? Nev.mid(2).toUInt(&ok, 16)
                           : Nev.mid(1).toUInt(&ok, 10);
        // #233 and #xE9 both give U+00E9. Zero, surrogates and numbers above U+10FFFF are no
        // characters and count as unknown.
        return ok && c > 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) ? char32_t(c) : 0;
    }
    return tabla.value(Nev.toString(), 0);
}

}  // namespace

QString HtmlToPlainText(QStringView Html)
{
    static const QSet<QString> blokkok{
        QStringLiteral("p"),     QStringLiteral("div"),     QStringLiteral("tr"),     QStringLiteral("li"),
        QStringLiteral("ul"),    QStringLiteral("ol"),      QStringLiteral("table"),  QStringLiteral("h1"),
        QStringLiteral("h2"),    QStringLiteral("h3"),      QStringLiteral("h4"),     QStringLiteral("h5"),
        QStringLiteral("h6"),    QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("hr"),
        QStringLiteral("dl"),    QStringLiteral("dt"),      QStringLiteral("dd"),     QStringLiteral("address"),
        QStringLiteral("center"), QStringLiteral("body")};
    static const QSet<QString> kihagyott{QStringLiteral("head"), QStringLiteral("title"), QStringLiteral("style"),
                                         QStringLiteral("script")};
    QString r;
    r.reserve(Html.size());
    QSet<QString> vegNelkul;
    bool ures = true;   // blanks pending between words
    int pre = 0;
    const auto sortores = [&] {
        // Adds a break only when the line has something on it, so the end of one paragraph and the
        // start of the next make one new line, not two.
        while (r.endsWith(QLatin1Char(' ')) || r.endsWith(QLatin1Char('\t')))
            r.chop(1);
        if (!r.isEmpty() && !r.endsWith(QLatin1Char('\n')))
            r += QLatin1Char('\n');
        ures = false;
    };
    const auto kar = [&](QChar c) {
        // HTML's own blanks collapse; other spaces are characters.
        if (pre == 0 && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
                         || c == QLatin1Char('\r') || c == QLatin1Char('\f'))) {
            ures = true;
            return;
        }
        // The blank held back is written only once a character follows, so a run of blanks gives
        // one space, and none at the start, after a new line or after a tab.
        if (ures && !r.isEmpty() && !r.endsWith(QLatin1Char('\n')) && !r.endsWith(QLatin1Char('\t')))
            r += QLatin1Char(' ');
        ures = false;
        // A no-break space has passed the blank test above, so a run of them keeps its length,
        // written as plain spaces.
        r += c == QChar(0xA0) ? QChar(QLatin1Char(' ')) : c;
    };
    const qsizetype n = Html.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = Html[i];
        // Null characters past the end let the tag test below run without bounds checks. A <
        // before a blank or a digit is text, as in a < b.
        const QChar k1 = i + 1 < n ? Html[i + 1] : QChar();
        const QChar k2 = i + 2 < n ? Html[i + 2] : QChar();
        if (c == QLatin1Char('<')
            && (k1.isLetter() || k1 == QLatin1Char('!') || (k1 == QLatin1Char('/') && k2.isLetter()))) {
            if (Html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype z = Html.indexOf(QLatin1String("-->"), i + 4);
                i = z < 0 ? n : z + 3;
                continue;
            }
            // The tag to its '>' outside quoted attribute values.
            qsizetype z = i + 1;
            QChar idezet;
            for (; z < n; ++z) {
                const QChar k = Html[z];
                if (!idezet.isNull()) {
                    if (k == idezet)
                        idezet = QChar();
                } else if (k == QLatin1Char('"') || k == QLatin1Char('\'')) {
                    idezet = k;
                } else if (k == QLatin1Char('>')) {
                    break;
                }
            }
            qsizetype e = i + 1;
            const bool zaro = e < n && Html[e] == QLatin1Char('/');
            if (zaro)
                ++e;
            qsizetype v = e;
            while (v < z && (Html[v].isLetterOrNumber()))
                ++v;
            const QString nev = Html.mid(e, v - e).toString().toLower();
            // i moves past the tag before the branches below, so each continue makes progress. A
            // doctype has no name by this reading and is simply dropped.
            i = z < n ? z + 1 : n;
            if (nev.isEmpty())
                continue;
            if (!zaro && kihagyott.contains(nev)) {
                // Up to the element's end tag; a head without one ends at the body.
                // An end tag not found once is not looked for again.
                if (vegNelkul.contains(nev))
                    continue;
                const QString veg = QStringLiteral("</") + nev;
                qsizetype p = Html.indexOf(veg, i, Qt::CaseInsensitive);
                if (p < 0 && nev == QLatin1String("head"))
                    p = Html.indexOf(QLatin1String("<body"), i, Qt::CaseInsensitive);
                // With no end tag the loop goes on right after the start tag, and the contents are
                // read as text.
                if (p < 0) {
                    vegNelkul.insert(nev);
                    continue;
                }
                const qsizetype q = Html.indexOf(QLatin1Char('>'), p);
                i = q < 0 ? n : q + 1;
                continue;
            }
            if (nev == QLatin1String("br")) {
                // Unlike sortores this adds a line each time, so two br in a row leave an empty
                // line.
                while (r.endsWith(QLatin1Char(' ')))
                    r.chop(1);
                r += QLatin1Char('\n');
                ures = false;
            } else if (nev == QLatin1String("td") || nev == QLatin1String("th")) {
                // The tab goes before a cell unless the cell starts a line: a row of cells a and b
                // gives a, tab, b.
                if (!zaro && !r.isEmpty() && !r.endsWith(QLatin1Char('\n')))
                    r += QLatin1Char('\t');
                ures = false;
            } else if (blokkok.contains(nev)) {
                sortores();
                if (nev == QLatin1String("pre"))
                    pre = zaro ? std::max(0, pre - 1) : pre + 1;
            }
            continue;
        }
        if (c == QLatin1Char('&')) {
            qsizetype z = i + 1;
            // The limit of 32 characters keeps a long run of letters from being scanned far ahead
            // for a reference.
            while (z < n && z - i <= 32 && (Html[z].isLetterOrNumber() || Html[z] == QLatin1Char('#')))
                ++z;
            if (z < n && Html[z] == QLatin1Char(';')) {
                if (const char32_t u = Entitas(Html.mid(i + 1, z - i - 1))) {
                    const QString s = QString::fromUcs4(&u, 1);
                    // A code point above U+FFFF comes as two QChars. Decoded characters go
                    // straight to the output and are not scanned again, so an escaped < stays text
                    // and opens no tag.
                    for (QChar k : s)
                        kar(k);
                    i = z + 1;
                    continue;
                }
            }
        }
        // Inside pre a CR LF pair must give one line break; elsewhere kar takes the CR as a blank.
        if (c == QLatin1Char('\r') && pre > 0) {
            ++i;
            continue;
        }
        kar(c);
        ++i;
    }
    // Blanks at line ends and empty lines at the ends go.
    QStringList sorok = r.split(QLatin1Char('\n'));
    // Trimming comes first, so that a leading line of blanks alone is empty when the next loop
    // looks at it.
    for (QString& s : sorok) {
        while (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('\t')))
            s.chop(1);
    }
    while (!sorok.isEmpty() && sorok.first().isEmpty())
        sorok.removeFirst();
    return sorok.join(QLatin1Char('\n'));
}

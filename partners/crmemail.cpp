#include "partners/crmemail.h"

#include "framework/tervixrovid.h"
#include "platform/archive/compoundfile.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>
#include <QtEndian>

#include <vmime/contentDispositionField.hpp>
#include <vmime/contentTypeField.hpp>
#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <algorithm>
#include <mutex>

namespace CrmEmail {

namespace {

using TervixRovid::CRLF;

QString SorvegekCRLF(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s.replace(QLatin1Char('\n'), CRLF);
}

QString Dekodolas(const QByteArray& Adat, const QString& Kodolas)
{
    QStringDecoder d(Kodolas.isEmpty() ? "US-ASCII" : Kodolas.toLatin1().constData());
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Latin1);
    return d.decode(Adat);
}

// --- internet messages --------------------------------------------------------

void VmimeElokeszites()
{
    static std::once_flag once;
    std::call_once(once, [] { vmime::platform::setHandler<vmime::platforms::posix::posixHandler>(); });
}

// Words without an encoding are US-ASCII by the standard; 8-bit bytes in
// them (headers written raw) are read as UTF-8, or Latin-1 when not valid.
QString Utf8(const vmime::text& t)
{
    QString r;
    for (size_t i = 0; i < t.getWordCount(); ++i) {
        const auto w = t.getWordAt(i);
        const QByteArray b = QByteArray::fromStdString(w->getBuffer());
        const bool ascii = std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; });
        if (!ascii && w->getCharset() == vmime::charset(vmime::charsets::US_ASCII)) {
            QStringDecoder d(QStringDecoder::Utf8);
            const QString s = d.decode(b);
            r += d.hasError() ? QString::fromLatin1(b) : s;
        } else {
            r += QString::fromStdString(w->getConvertedText(vmime::charset(vmime::charsets::UTF_8)));
        }
    }
    return r;
}

QString Postafiok(const vmime::mailbox& m)
{
    const QString nev = Utf8(m.getName()).trimmed();
    const QString cim = QString::fromStdString(m.getEmail().toString());
    return nev.isEmpty() ? cim : nev + QStringLiteral(" <") + cim + QLatin1Char('>');
}

bool Csatolmany(const vmime::shared_ptr<const vmime::header>& h)
{
    if (h->hasField(vmime::fields::CONTENT_DISPOSITION)) {
        auto cd = vmime::dynamicCast<const vmime::contentDispositionField>(
            h->findField(vmime::fields::CONTENT_DISPOSITION));
        auto d = cd ? cd->getValue<vmime::contentDisposition>() : nullptr;
        if (d && d->getName() == vmime::contentDispositionTypes::ATTACHMENT)
            return true;
    }
    return false;
}

// The body of the first text part (in order, nested parts too) whose
// trimmed text is not empty; the parts are walked with a stack of our own.
bool ElsoSzovegResz(const vmime::shared_ptr<const vmime::body>& Body, QString& Szoveg)
{
    QList<QPair<vmime::shared_ptr<const vmime::body>, size_t>> verem{{Body, 0}};
    while (!verem.isEmpty()) {
        const vmime::shared_ptr<const vmime::body> szulo = verem.last().first;
        const size_t i = verem.last().second++;
        if (i >= szulo->getPartCount()) {
            verem.removeLast();
            continue;
        }
        const auto part = szulo->getPartAt(i);
        const auto h = part->getHeader();
        if (part->getBody()->getPartCount() > 0) {
            verem.append({part->getBody(), 0});
            continue;
        }
        vmime::mediaType tipus(vmime::mediaTypes::TEXT, vmime::mediaTypes::TEXT_PLAIN);
        QString kodolas;
        if (h->hasField(vmime::fields::CONTENT_TYPE)) {
            auto ct = vmime::dynamicCast<const vmime::contentTypeField>(h->findField(vmime::fields::CONTENT_TYPE));
            tipus = *ct->getValue<vmime::mediaType>();
            if (ct->hasCharset())
                kodolas = QString::fromStdString(ct->getCharset().getName());
        }
        if (tipus.getType() != vmime::mediaTypes::TEXT || Csatolmany(h))
            continue;
        std::string nyers;
        vmime::utility::outputStreamStringAdapter os(nyers);
        part->getBody()->getContents()->extract(os);
        const QString s = Dekodolas(QByteArray::fromStdString(nyers), kodolas);
        if (!s.trimmed().isEmpty()) {
            Szoveg = SorvegekCRLF(s);
            return true;
        }
    }
    return false;
}

// The boundary of a Content-Type value of a multipart type; empty for any
// other type or when none is given.
QByteArray Hatarolo(const QByteArray& Tipus)
{
    const QByteArray kis = Tipus.toLower();
    if (!kis.trimmed().startsWith("multipart/"))
        return {};
    const qsizetype p = kis.indexOf("boundary=");
    if (p < 0)
        return {};
    QByteArray h = Tipus.mid(p + 9).trimmed();
    if (h.startsWith('"')) {
        const qsizetype z = h.indexOf('"', 1);
        return z < 0 ? h.mid(1) : h.mid(1, z - 1);
    }
    qsizetype z = 0;
    while (z < h.size() && h[z] != ';' && h[z] != ' ' && h[z] != '\t')
        ++z;
    return h.left(z);
}

// How deep the multipart bodies of a message nest, read from its header
// blocks and boundary lines before the parser sees it; counting stops past
// Hatar. A multipart part without a boundary takes its first "--" line as
// one, as the parser guesses it.
int ReszekMelysege(const QByteArray& Uzenet, int Hatar)
{
    QList<QByteArray> nyitott;   // boundaries of the open multipart bodies, innermost last
    bool fejlec = true, tipusMezo = false, talalgat = false;
    QByteArray tipus;
    int legmelyebb = 0;
    const auto megnyit = [&](const QByteArray& b) {
        nyitott << b;
        legmelyebb = std::max(legmelyebb, int(nyitott.size()));
    };
    for (qsizetype p = 0; p < Uzenet.size() && legmelyebb <= Hatar;) {
        qsizetype e = Uzenet.indexOf('\n', p);
        if (e < 0)
            e = Uzenet.size();
        QByteArray sor = Uzenet.mid(p, e - p);
        p = e + 1;
        if (sor.endsWith('\r'))
            sor.chop(1);
        if (fejlec) {
            if (sor.isEmpty()) {
                fejlec = false;
                const QByteArray b = Hatarolo(tipus);
                if (!b.isEmpty())
                    megnyit(b);
                else
                    talalgat = tipus.toLower().trimmed().startsWith("multipart/");
                tipus.clear();
                tipusMezo = false;
            } else if (sor.startsWith(' ') || sor.startsWith('\t')) {
                if (tipusMezo)
                    tipus += sor;
            } else {
                tipusMezo = sor.toLower().startsWith("content-type:");
                if (tipusMezo)
                    tipus = sor.mid(13);
            }
            continue;
        }
        if (!sor.startsWith("--"))
            continue;
        bool ismert = false;
        for (qsizetype i = nyitott.size() - 1; i >= 0 && !ismert; --i) {
            // "--" + the boundary, then "--" to close, or only blanks.
            const QByteArray utana = sor.mid(2 + nyitott.at(i).size());
            if (!sor.startsWith("--" + nyitott.at(i)) || (!utana.startsWith("--") && !utana.trimmed().isEmpty()))
                continue;
            ismert = true;
            const bool zaro = utana.startsWith("--");
            nyitott.resize(zaro ? i : i + 1);
            fejlec = !zaro;
        }
        if (!ismert && talalgat) {
            megnyit(sor.mid(2).trimmed());
            fejlec = true;
        }
        talalgat = false;
    }
    return legmelyebb;
}

}  // namespace

QString Leiras(const TLevelAdatok& Adatok)
{
    QStringList sorok{QStringLiteral("Küldő:") + QLatin1Char(' ') + Adatok.FeladoSor};
    if (Adatok.VanCimzettSor)
        sorok << QStringLiteral("Címzett:") + QLatin1Char(' ') + Adatok.Cimzettek.join(QStringLiteral(", "));
    sorok << QStringLiteral("Tárgy:") + QLatin1Char(' ') + Adatok.Targy;
    sorok << QStringLiteral("Dátum:") + QLatin1Char(' ')
                 + (Adatok.Datum.isValid() ? DateTimeToStr(QDateTimeToDateTime(Adatok.Datum.toLocalTime())) : QString());
    sorok << QString() << Adatok.Torzs;
    return sorok.join(CRLF);
}

TLevelAdatok EMLOlvasas(const QByteArray& Tartalom)
{
    if (ReszekMelysege(Tartalom, MaxReszMelyseg) > MaxReszMelyseg)
        throw Exception(QStringLiteral("a levél részei %1 szintnél mélyebben vannak egymásba ágyazva")
                            .arg(MaxReszMelyseg));
    VmimeElokeszites();
    TLevelAdatok a;
    auto msg = vmime::make_shared<vmime::message>();
    msg->parse(Tartalom.toStdString());
    const auto h = msg->getHeader();
    if (h->hasField(vmime::fields::FROM)) {
        const auto m = h->findField(vmime::fields::FROM)->getValue<vmime::mailbox>();
        if (m) {
            a.FeladoCim = QString::fromStdString(m->getEmail().toString());
            a.FeladoSor = Postafiok(*m);
        }
    }
    if (h->hasField(vmime::fields::TO)) {
        const auto l = h->findField(vmime::fields::TO)->getValue<vmime::addressList>();
        if (l) {
            const auto mbl = l->toMailboxList();
            for (size_t i = 0; i < mbl->getMailboxCount(); ++i)
                a.Cimzettek << QString::fromStdString(mbl->getMailboxAt(i)->getEmail().toString());
        }
    }
    if (h->hasField(vmime::fields::SUBJECT))
        a.Targy = Utf8(*h->findField(vmime::fields::SUBJECT)->getValue<vmime::text>());
    if (h->hasField(vmime::fields::DATE)) {
        const auto d = h->findField(vmime::fields::DATE)->getValue<vmime::datetime>();
        if (d)
            a.Datum = QDateTime(QDate(d->getYear(), d->getMonth(), d->getDay()),
                                QTime(d->getHour(), d->getMinute(), d->getSecond()),
                                QTimeZone(d->getZone() * 60));
    }
    ElsoSzovegResz(msg->getBody(), a.Torzs);
    return a;
}

TLevelAdatok EMLFajlOlvasas(const QString& FajlNev)
{
    QFile f(FajlNev);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(FajlNev, f.errorString()));
    try {
        return EMLOlvasas(f.readAll());
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(FajlNev, e.Message()));
    } catch (const std::bad_alloc&) {
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: nincs elég memória").arg(FajlNev));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(FajlNev, QString::fromUtf8(e.what())));
    }
}

QMap<QString, QByteArray> OLEGyokerFolyamok(const QByteArray& Fajl)
{
    return compoundfile::RootStreams(Fajl);
}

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

char32_t Entitas(QStringView Nev)
{
    static const QHash<QString, char32_t> tabla = [] {
        QHash<QString, char32_t> t;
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
        return ok && c > 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) ? char32_t(c) : 0;
    }
    return tabla.value(Nev.toString(), 0);
}

QString HtmlSzoveg(QStringView Html)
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
        if (ures && !r.isEmpty() && !r.endsWith(QLatin1Char('\n')) && !r.endsWith(QLatin1Char('\t')))
            r += QLatin1Char(' ');
        ures = false;
        r += c == QChar(0xA0) ? QChar(QLatin1Char(' ')) : c;
    };
    const qsizetype n = Html.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = Html[i];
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
                if (p < 0) {
                    vegNelkul.insert(nev);
                    continue;
                }
                const qsizetype q = Html.indexOf(QLatin1Char('>'), p);
                i = q < 0 ? n : q + 1;
                continue;
            }
            if (nev == QLatin1String("br")) {
                while (r.endsWith(QLatin1Char(' ')))
                    r.chop(1);
                r += QLatin1Char('\n');
                ures = false;
            } else if (nev == QLatin1String("td") || nev == QLatin1String("th")) {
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
            while (z < n && z - i <= 32 && (Html[z].isLetterOrNumber() || Html[z] == QLatin1Char('#')))
                ++z;
            if (z < n && Html[z] == QLatin1Char(';')) {
                if (const char32_t u = Entitas(Html.mid(i + 1, z - i - 1))) {
                    const QString s = QString::fromUcs4(&u, 1);
                    for (QChar k : s)
                        kar(k);
                    i = z + 1;
                    continue;
                }
            }
        }
        if (c == QLatin1Char('\r') && pre > 0) {
            ++i;
            continue;
        }
        kar(c);
        ++i;
    }
    // Blanks at line ends and empty lines at the ends go.
    QStringList sorok = r.split(QLatin1Char('\n'));
    for (QString& s : sorok) {
        while (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('\t')))
            s.chop(1);
    }
    while (!sorok.isEmpty() && sorok.first().isEmpty())
        sorok.removeFirst();
    return sorok.join(QLatin1Char('\n'));
}

TLevelAdatok MSGOlvasas(const QString& FajlNev)
{
    QFile f(FajlNev);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(FajlNev, f.errorString()));
    const QByteArray adat = f.readAll();
    QMap<QString, QByteArray> folyamok;   // names compare without regard to case
    try {
        const QMap<QString, QByteArray> nyers = OLEGyokerFolyamok(adat);
        for (auto i = nyers.cbegin(); i != nyers.cend(); ++i)
            folyamok.insert(i.key().toUpper(), i.value());
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható Outlook üzenet: %2").arg(FajlNev, e.Message()));
    }
    // The code page of the 8-bit texts (PR_MESSAGE_CODEPAGE), the body's own
    // when it has one (PR_INTERNET_CPID), and the sent time
    // (PR_CLIENT_SUBMIT_TIME) among the fixed-size properties.
    QString kodlap = QStringLiteral("windows-1252"), torzsKodlap;
    QDateTime kuldve;
    const QByteArray tul = folyamok.value(QStringLiteral("__PROPERTIES_VERSION1.0"));
    for (qint64 p = 32; p + 16 <= tul.size(); p += 16) {
        const quint32 cimke = qFromLittleEndian<quint32>(tul.constData() + p);
        if (cimke == 0x3FFD0003)
            kodlap = QStringLiteral("windows-%1").arg(qFromLittleEndian<quint32>(tul.constData() + p + 8));
        else if (cimke == 0x3FDE0003)
            torzsKodlap = QStringLiteral("windows-%1").arg(qFromLittleEndian<quint32>(tul.constData() + p + 8));
        else if (cimke == 0x00390040) {
            const qint64 ft = qFromLittleEndian<qint64>(tul.constData() + p + 8);   // 100 ns since 1601
            kuldve = QDateTime::fromMSecsSinceEpoch(ft / 10000 - 11644473600000LL, Qt::UTC);
        }
    }
    if (torzsKodlap.isEmpty())
        torzsKodlap = kodlap;
    const auto szoveg = [&](quint16 Azonosito, bool& Van, const QString& Kodlap) {
        const QString nev = QStringLiteral("__SUBSTG1.0_%1").arg(Azonosito, 4, 16, QLatin1Char('0')).toUpper();
        Van = true;
        if (folyamok.contains(nev + QStringLiteral("001F"))) {
            QByteArray b = folyamok.value(nev + QStringLiteral("001F"));
            QString s = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
            while (s.endsWith(QChar(0)))
                s.chop(1);
            return s;
        }
        if (folyamok.contains(nev + QStringLiteral("001E"))) {
            QByteArray b = folyamok.value(nev + QStringLiteral("001E"));
            while (b.endsWith('\0'))
                b.chop(1);
            return Dekodolas(b, Kodlap);
        }
        Van = false;
        return QString();
    };
    bool van = false;
    TLevelAdatok a;
    a.VanCimzettSor = false;
    a.Targy = szoveg(0x0037, van, kodlap);
    if (!van)
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható Outlook üzenet: nincs tárgya.").arg(FajlNev));
    a.FeladoSor = szoveg(0x0C1A, van, kodlap);
    a.FeladoCim = szoveg(0x0C1F, van, kodlap);
    if (!a.FeladoCim.contains(QLatin1Char('@'))) {
        const QString smtp = szoveg(0x5D01, van, kodlap);
        if (van)
            a.FeladoCim = smtp;
    }
    a.Datum = kuldve;
    QString torzs = szoveg(0x1000, van, torzsKodlap);
    if (!van) {
        // An item with only an HTML body (PR_HTML, binary in the body's code
        // page, or a string) gives the text of the HTML.
        const QString html = QStringLiteral("__SUBSTG1.0_10130102");
        if (folyamok.contains(html)) {
            QString h = Dekodolas(folyamok.value(html), torzsKodlap);
            while (h.endsWith(QChar(0)))
                h.chop(1);
            torzs = HtmlSzoveg(h);
        } else if (const QString s = szoveg(0x1013, van, torzsKodlap); van)
            torzs = HtmlSzoveg(s);
    }
    a.Torzs = SorvegekCRLF(torzs);
    return a;
}

}  // namespace

TLevelAdatok MSGFajlOlvasas(const QString& FajlNev)
{
    try {
        return MSGOlvasas(FajlNev);
    } catch (const std::bad_alloc&) {
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható Outlook üzenet: nincs elég memória").arg(FajlNev));
    }
}

QString MasolatNev(const QString& FajlNev)
{
    const QFileInfo fi(FajlNev);
    const QString kit = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    const QString alap = FajlNev.left(FajlNev.size() - kit.size());
    for (int n = 0;; ++n) {
        const QString nev = alap + QStringLiteral(".masolat") + (n == 0 ? QString() : QString::number(n)) + kit;
        if (!QFileInfo::exists(nev))
            return nev;
    }
}

bool ImportalhatoFajl(const QString& FajlNev)
{
    const QString k = QFileInfo(FajlNev).suffix().toLower();
    return k == QLatin1String("eml") || k == QLatin1String("msg");
}

}  // namespace CrmEmail

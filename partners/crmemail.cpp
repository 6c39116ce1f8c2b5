/*
 * Turns saved .eml and .msg files into one TLevelAdatok record, and that record into a text block.
 * The .eml path first measures the multipart nesting on the raw bytes, then hands the message to
 * vmime and takes the first text part that is not blank. The .msg path reads the root streams of
 * the compound file and looks properties up by stream name. Both read the file under the same size
 * limit and give the body with CR LF line ends and no trailing ones.
 */
#include "partners/crmemail.h"

#include "framework/tervixrovid.h"
#include "platform/archive/compoundfile.h"
#include "platform/core/boundedread.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/htmltext.h"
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

// A message file (.eml, .msg) larger than this is refused unread.
constexpr qint64 CLevelFajlMaxMeret = 64LL * 1024 * 1024;

using TervixRovid::CRLF;

QString SorvegekCRLF(QString s)
{
    // CR LF has to become LF before the single CRs do, or each pair would turn into two line ends.
    // "a\r\nb\r\r" becomes "a\nb\n\n", loses its last two ends, and comes back as "a\r\nb".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s.replace(QLatin1Char('\n'), CRLF);
}

QString Dekodolas(const QByteArray& Adat, const QString& Kodolas)
{
    // An empty charset name means US-ASCII. A name the decoder does not know falls back to
    // Latin-1, which has a character for every byte, so an odd label still gives text.
    QStringDecoder d(Kodolas.isEmpty() ? "US-ASCII" : Kodolas.toLatin1().constData());
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Latin1);
    return d.decode(Adat);
}

// --- internet messages --------------------------------------------------------

void VmimeElokeszites()
{
    // The platform handler has to be set before vmime parses anything, and once for the process;
    // call_once also holds when two threads read messages at the same time.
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
    // Only an explicit attachment disposition counts. A missing header or "inline" gives false, so
    // such a text part may still serve as the body.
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
    // Each stack entry holds a multipart body and the index of its next part, which keeps the
    // message order without recursion. The index is advanced before a child is pushed, so
    // afterwards the walk goes on with the next sibling.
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
        // A part without a Content-Type is text/plain by the MIME standard, and its empty charset
        // name makes Dekodolas start from US-ASCII.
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
        // extract undoes the transfer encoding (base64, quoted-printable), so Dekodolas gets bytes
        // in the part's own charset.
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
    if (!Tipus.toLower().trimmed().startsWith("multipart/"))
        return {};
    // The parameters as the parser reads them: split at ";" outside quoted
    // strings, so a "boundary=" inside another parameter's value is no boundary.
    QList<QByteArray> parameterek{QByteArray()};
    // True inside a quoted string, where a backslash carries the next character along, so an
    // escaped quote does not end the string. The value multipart/mixed; name="a;boundary=x";
    // boundary="b1" splits into three pieces, and the result is b1.
    bool idezet = false;
    for (qsizetype i = 0; i < Tipus.size(); ++i) {
        const char c = Tipus.at(i);
        if (idezet && c == '\\' && i + 1 < Tipus.size()) {
            parameterek.last() += c;
            parameterek.last() += Tipus.at(++i);
            continue;
        }
        if (c == '"')
            idezet = !idezet;
        if (c == ';' && !idezet)
            parameterek << QByteArray();
        else
            parameterek.last() += c;
    }
    // Piece 0 is the media type itself. The first boundary parameter decides; a quoted value ends
    // at the next quote, or at the end when none follows, and a bare one at the first blank.
    for (qsizetype k = 1; k < parameterek.size(); ++k) {
        const QByteArray& p = parameterek.at(k);
        const qsizetype e = p.indexOf('=');
        if (e < 0 || p.left(e).trimmed().toLower() != "boundary")
            continue;
        QByteArray h = p.mid(e + 1).trimmed();
        if (h.startsWith('"')) {
            const qsizetype z = h.indexOf('"', 1);
            return z < 0 ? h.mid(1) : h.mid(1, z - 1);
        }
        qsizetype z = 0;
        while (z < h.size() && h[z] != ' ' && h[z] != '\t')
            ++z;
        return h.left(z);
    }
    return {};
}

// How deep the multipart bodies of a message nest, read from its header
// blocks and boundary lines before the parser sees it; counting stops past
// Hatar. A multipart part without a boundary takes its first "--" line as
// one, as the parser guesses it.
int ReszekMelysege(const QByteArray& Uzenet, int Hatar)
{
    QList<QByteArray> nyitott;   // boundaries of the open multipart bodies, innermost last
    // fejlec: inside a header block. tipusMezo: the last field was the counted Content-Type, so
    // folded lines are added to it. tipusLatott: the block already had one. talalgat: a multipart
    // type came without a boundary, and the next line starting with "--" may name it.
    bool fejlec = true, tipusMezo = false, talalgat = false, tipusLatott = false;
    QByteArray tipus;
    int legmelyebb = 0;
    const auto megnyit = [&](const QByteArray& b) {
        nyitott << b;
        legmelyebb = std::max(legmelyebb, int(nyitott.size()));
    };
    // A line opens at most one body, so the result cannot pass Hatar + 1; with a limit of 50 the
    // scan stops at level 51, however long the message is.
    for (qsizetype p = 0; p < Uzenet.size() && legmelyebb <= Hatar;) {
        qsizetype e = Uzenet.indexOf('\n', p);
        if (e < 0)
            e = Uzenet.size();
        QByteArray sor = Uzenet.mid(p, e - p);
        p = e + 1;
        if (sor.endsWith('\r'))
            sor.chop(1);
        if (fejlec) {
            // The empty line ends the header block, and only here is the collected Content-Type
            // complete, folded lines included. A known boundary opens a level at once, before any
            // part of that body is seen.
            if (sor.isEmpty()) {
                fejlec = false;
                const QByteArray b = Hatarolo(tipus);
                if (!b.isEmpty())
                    megnyit(b);
                else
                    talalgat = tipus.toLower().trimmed().startsWith("multipart/");
                tipus.clear();
                tipusMezo = false;
                tipusLatott = false;
            } else if (sor.startsWith(' ') || sor.startsWith('\t')) {
                if (tipusMezo)
                    tipus += sor;
            } else {
                // A field name, optional blanks, a colon, as the parser reads
                // it; the first Content-Type of a header block counts.
                const qsizetype kettospont = sor.indexOf(':');
                tipusMezo = !tipusLatott && kettospont > 0
                            && sor.left(kettospont).trimmed().toLower() == "content-type";
                if (tipusMezo) {
                    tipus = sor.mid(kettospont + 1);
                    tipusLatott = true;
                }
            }
            continue;
        }
        if (!sor.startsWith("--"))
            continue;
        bool ismert = false;
        // The search runs from the innermost boundary outwards, so a line of an outer one also
        // closes inner bodies that were never ended. The test on the rest of the line keeps a
        // boundary "ab" from matching "--abc".
        for (qsizetype i = nyitott.size() - 1; i >= 0 && !ismert; --i) {
            // "--" + the boundary, then "--" to close, or only blanks.
            const QByteArray utana = sor.mid(2 + nyitott.at(i).size());
            if (!sor.startsWith("--" + nyitott.at(i)) || (!utana.startsWith("--") && !utana.trimmed().isEmpty()))
                continue;
            ismert = true;
            const bool zaro = utana.startsWith("--");
            // A closing line drops level i itself; a plain one keeps it and starts the headers of
            // its next part. With A and B open, "--B--" leaves A, and so does "--A", which also
            // sets fejlec; the recorded depth of 2 stays.
            nyitott.resize(zaro ? i : i + 1);
            fejlec = !zaro;
        }
        if (!ismert && talalgat) {
            megnyit(sor.mid(2).trimmed());
            fejlec = true;
        }
        // Only the first "--" line after such a header block can name the boundary.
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
    // Missing header fields are no error: their members stay empty and Datum stays invalid, for
    // which Leiras prints the label alone. What the parser throws is left to EMLFajlOlvasas to
    // translate.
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
        // getZone gives the offset in minutes and QTimeZone wants seconds: +0200 is 120, so 7200.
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
    const QByteArray adat = ReadAllWithin(f, CLevelFajlMaxMeret);
    // std::bad_alloc derives from std::exception, so its handler must stand before the general one
    // or its own text would not be shown. The last handler catches what vmime throws.
    try {
        return EMLOlvasas(adat);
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

// The one-pass HTML-to-text converter of the platform.
QString HtmlSzoveg(QStringView Html) { return HtmlToPlainText(Html); }

TLevelAdatok MSGOlvasas(const QString& FajlNev)
{
    QFile f(FajlNev);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(FajlNev, f.errorString()));
    const QByteArray adat = ReadAllWithin(f, CLevelFajlMaxMeret);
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
    // The entries follow a 32-byte header, 16 bytes each: the tag in the first four, the value
    // from byte 8. The condition leaves out a cut-off last entry, and a missing stream gives an
    // empty array, so the loop does not run.
    for (qint64 p = 32; p + 16 <= tul.size(); p += 16) {
        const quint32 cimke = qFromLittleEndian<quint32>(tul.constData() + p);
        if (cimke == 0x3FFD0003)
            kodlap = QStringLiteral("windows-%1").arg(qFromLittleEndian<quint32>(tul.constData() + p + 8));
        else if (cimke == 0x3FDE0003)
            torzsKodlap = QStringLiteral("windows-%1").arg(qFromLittleEndian<quint32>(tul.constData() + p + 8));
        else if (cimke == 0x00390040) {
            // Dividing by 10000 gives milliseconds, and 11644473600000 of them lie between 1601
            // and 1970. A value of 116444736000000000 therefore comes out as 0, the start of 1970
            // in UTC.
            const qint64 ft = qFromLittleEndian<qint64>(tul.constData() + p + 8);   // 100 ns since 1601
            kuldve = QDateTime::fromMSecsSinceEpoch(ft / 10000 - 11644473600000LL, Qt::UTC);
        }
    }
    if (torzsKodlap.isEmpty())
        torzsKodlap = kodlap;
    // Looks one string property up by stream name: 0x0C1A gives __SUBSTG1.0_0C1A plus 001F for
    // UTF-16 or 001E for 8-bit text. UTF-16 is tried first, as it needs no code page. Van tells a
    // missing property from an empty one and is set again by each call, so it must be read before
    // the next.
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
    // The subject doubles as the test that the file is a message item; an empty subject passes, a
    // missing one does not.
    if (!van)
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható Outlook üzenet: nincs tárgya.").arg(FajlNev));
    a.FeladoSor = szoveg(0x0C1A, van, kodlap);
    a.FeladoCim = szoveg(0x0C1F, van, kodlap);
    // An address without "@" is no internet address. String 0x5D01 replaces it when the item has
    // that property; otherwise the first value stays.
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
        // The binary stream has type 0102 in its name, so szoveg, which looks for 001F and 001E,
        // cannot find it. Closing zeros are cut before the HTML is converted. An item without any
        // body leaves Torzs empty.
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
    // Memory can run out at any step of MSGOlvasas, so this is caught around the whole call.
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
    // For "a.b.eml" kit is ".eml" and alap "a.b", giving "a.b.masolat.eml", then
    // "a.b.masolat1.eml". Nothing is created here, so the caller must make the copy before asking
    // for the next name.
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

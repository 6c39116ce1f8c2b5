#include "partners/crmemail.h"

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>
#include <QtEndian>

#include <vmime/contentDispositionField.hpp>
#include <vmime/contentTypeField.hpp>
#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <algorithm>
#include <functional>
#include <mutex>

namespace CrmEmail {

namespace {

const QString CRLF = QStringLiteral("\r\n");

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
// trimmed text is not empty.
bool ElsoSzovegResz(const vmime::shared_ptr<const vmime::body>& Body, QString& Szoveg)
{
    for (size_t i = 0; i < Body->getPartCount(); ++i) {
        const auto part = Body->getPartAt(i);
        const auto h = part->getHeader();
        if (part->getBody()->getPartCount() > 0) {
            if (ElsoSzovegResz(part->getBody(), Szoveg))
                return true;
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

// --- OLE2 compound files ------------------------------------------------------------

constexpr quint32 ENDOFCHAIN = 0xFFFFFFFE;
constexpr quint32 NOSTREAM = 0xFFFFFFFF;

struct TOleBejegyzes {
    QString Nev;
    int Tipus = 0;   // 1 storage, 2 stream, 5 root
    quint32 Bal = NOSTREAM, Jobb = NOSTREAM, Gyerek = NOSTREAM;
    quint32 Kezdo = ENDOFCHAIN;
    quint64 Meret = 0;
};

class TOleOlvaso {
public:
    explicit TOleOlvaso(const QByteArray& Adat) : F(Adat)
    {
        static const uchar jel[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        if (F.size() < 512 || memcmp(F.constData(), jel, 8) != 0)
            Hiba(QStringLiteral("nem OLE2 összetett fájl"));
        const quint16 szektorHatvany = U16(0x1E), miniHatvany = U16(0x20);
        if (szektorHatvany < 7 || szektorHatvany > 16 || miniHatvany > szektorHatvany)
            Hiba(QStringLiteral("hibás fejléc"));
        FSzektor = 1u << szektorHatvany;
        FMini = 1u << miniHatvany;
        FMiniHatar = U32(0x38);
        // The FAT: the header's 109 entries, then the DIFAT chain.
        QList<quint32> fatSzektorok;
        const quint32 fatDb = U32(0x2C);
        for (int i = 0; i < 109 && quint32(fatSzektorok.size()) < fatDb; ++i)
            fatSzektorok << U32(0x4C + 4 * i);
        quint32 difat = U32(0x44);
        for (int lepes = 0; difat != ENDOFCHAIN && difat != NOSTREAM && quint32(fatSzektorok.size()) < fatDb;
             ++lepes) {
            if (lepes > 1 << 20)
                Hiba(QStringLiteral("körkörös DIFAT"));
            const qint64 p = Eltolas(difat);
            for (quint32 i = 0; i + 1 < FSzektor / 4 && quint32(fatSzektorok.size()) < fatDb; ++i)
                fatSzektorok << U32(p + 4 * i);
            difat = U32(p + FSzektor - 4);
        }
        for (quint32 s : fatSzektorok) {
            const qint64 p = Eltolas(s);
            for (quint32 i = 0; i < FSzektor / 4; ++i)
                FFat << U32(p + 4 * i);
        }
        // The directory.
        const QByteArray konyvtar = Lanc(FFat, U32(0x30), FSzektor, [this](quint32 s) { return Eltolas(s); }, -1);
        for (qint64 p = 0; p + 128 <= konyvtar.size(); p += 128) {
            TOleBejegyzes b;
            const uchar* d = reinterpret_cast<const uchar*>(konyvtar.constData() + p);
            const int hossz = qFromLittleEndian<quint16>(d + 64);
            if (hossz >= 2 && hossz <= 64)
                b.Nev = QString::fromUtf16(reinterpret_cast<const char16_t*>(d), hossz / 2 - 1);
            b.Tipus = d[66];
            b.Bal = qFromLittleEndian<quint32>(d + 68);
            b.Jobb = qFromLittleEndian<quint32>(d + 72);
            b.Gyerek = qFromLittleEndian<quint32>(d + 76);
            b.Kezdo = qFromLittleEndian<quint32>(d + 116);
            b.Meret = FSzektor == 512 ? qFromLittleEndian<quint32>(d + 120) : qFromLittleEndian<quint64>(d + 120);
            FBejegyzesek << b;
        }
        if (FBejegyzesek.isEmpty() || FBejegyzesek.first().Tipus != 5)
            Hiba(QStringLiteral("nincs gyökér bejegyzés"));
        // The mini stream and its FAT.
        const TOleBejegyzes& gyoker = FBejegyzesek.first();
        FMiniFolyam = Lanc(FFat, gyoker.Kezdo, FSzektor, [this](quint32 s) { return Eltolas(s); }, qint64(gyoker.Meret));
        const QByteArray miniFat = Lanc(FFat, U32(0x3C), FSzektor, [this](quint32 s) { return Eltolas(s); }, -1);
        for (qint64 p = 0; p + 4 <= miniFat.size(); p += 4)
            FMiniFat << qFromLittleEndian<quint32>(miniFat.constData() + p);
    }

    // The streams directly under the root storage.
    QMap<QString, QByteArray> GyokerFolyamok() const
    {
        QMap<QString, QByteArray> r;
        QList<quint32> sor{FBejegyzesek.first().Gyerek};
        QSet<quint32> latott;
        while (!sor.isEmpty()) {
            const quint32 i = sor.takeLast();
            if (i == NOSTREAM || i >= quint32(FBejegyzesek.size()) || latott.contains(i))
                continue;
            latott.insert(i);
            const TOleBejegyzes& b = FBejegyzesek.at(i);
            sor << b.Bal << b.Jobb;
            if (b.Tipus == 2)
                r.insert(b.Nev, Folyam(b));
        }
        return r;
    }

private:
    [[noreturn]] static void Hiba(const QString& Ok) { throw Exception(Ok); }
    quint16 U16(qint64 p) const { return qFromLittleEndian<quint16>(F.constData() + p); }
    quint32 U32(qint64 p) const
    {
        if (p < 0 || p + 4 > F.size())
            Hiba(QStringLiteral("csonka fájl"));
        return qFromLittleEndian<quint32>(F.constData() + p);
    }
    qint64 Eltolas(quint32 Szektor) const
    {
        const qint64 p = qint64(Szektor + 1) * FSzektor;
        if (Szektor >= 0xFFFFFFFA || p + FSzektor > F.size())
            Hiba(QStringLiteral("csonka fájl"));
        return p;
    }
    // A chain of sectors of the table, read through Hely; Meret < 0: all.
    QByteArray Lanc(const QList<quint32>& Tabla, quint32 Kezdo, quint32 Meret1,
                    const std::function<qint64(quint32)>& Hely, qint64 Meret, const QByteArray* Forras = nullptr) const
    {
        QByteArray r;
        const QByteArray& src = Forras ? *Forras : F;
        quint32 s = Kezdo;
        for (qint64 lepes = 0; s != ENDOFCHAIN && s != NOSTREAM && (Meret < 0 || r.size() < Meret); ++lepes) {
            if (lepes > Tabla.size() || s >= quint32(Tabla.size()))
                Hiba(QStringLiteral("hibás szektorlánc"));
            const qint64 p = Hely(s);
            if (p < 0 || p + Meret1 > src.size())
                Hiba(QStringLiteral("csonka fájl"));
            r.append(src.constData() + p, Meret1);
            s = Tabla.at(s);
        }
        if (Meret >= 0) {
            if (r.size() < Meret)
                Hiba(QStringLiteral("csonka folyam"));
            r.truncate(Meret);
        }
        return r;
    }
    QByteArray Folyam(const TOleBejegyzes& b) const
    {
        if (b.Meret == 0)
            return {};
        if (b.Meret < FMiniHatar)
            return Lanc(FMiniFat, b.Kezdo, FMini, [this](quint32 s) { return qint64(s) * FMini; }, qint64(b.Meret),
                        &FMiniFolyam);
        return Lanc(FFat, b.Kezdo, FSzektor, [this](quint32 s) { return Eltolas(s); }, qint64(b.Meret));
    }

    const QByteArray& F;
    quint32 FSzektor = 512, FMini = 64, FMiniHatar = 4096;
    QList<quint32> FFat, FMiniFat;
    QList<TOleBejegyzes> FBejegyzesek;
    QByteArray FMiniFolyam;
};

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
    return EMLOlvasas(f.readAll());
}

QMap<QString, QByteArray> OLEGyokerFolyamok(const QByteArray& Fajl)
{
    return TOleOlvaso(Fajl).GyokerFolyamok();
}

TLevelAdatok MSGFajlOlvasas(const QString& FajlNev)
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
    // The code page of the 8-bit texts (PR_MESSAGE_CODEPAGE) and the sent
    // time (PR_CLIENT_SUBMIT_TIME) among the fixed-size properties.
    QString kodlap = QStringLiteral("windows-1252");
    QDateTime kuldve;
    const QByteArray tul = folyamok.value(QStringLiteral("__PROPERTIES_VERSION1.0"));
    for (qint64 p = 32; p + 16 <= tul.size(); p += 16) {
        const quint32 cimke = qFromLittleEndian<quint32>(tul.constData() + p);
        if (cimke == 0x3FFD0003)
            kodlap = QStringLiteral("windows-%1").arg(qFromLittleEndian<quint32>(tul.constData() + p + 8));
        else if (cimke == 0x00390040) {
            const qint64 ft = qFromLittleEndian<qint64>(tul.constData() + p + 8);   // 100 ns since 1601
            kuldve = QDateTime::fromMSecsSinceEpoch(ft / 10000 - 11644473600000LL, Qt::UTC);
        }
    }
    const auto szoveg = [&](quint16 Azonosito, bool& Van) {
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
            return Dekodolas(b, kodlap);
        }
        Van = false;
        return QString();
    };
    bool van = false;
    TLevelAdatok a;
    a.VanCimzettSor = false;
    a.Targy = szoveg(0x0037, van);
    if (!van)
        throw Exception(QStringLiteral("A(z) \"%1\" fájl nem olvasható Outlook üzenet: nincs tárgya.").arg(FajlNev));
    a.FeladoSor = szoveg(0x0C1A, van);
    a.FeladoCim = szoveg(0x0C1F, van);
    if (!a.FeladoCim.contains(QLatin1Char('@'))) {
        const QString smtp = szoveg(0x5D01, van);
        if (van)
            a.FeladoCim = smtp;
    }
    a.Datum = kuldve;
    a.Torzs = SorvegekCRLF(szoveg(0x1000, van));
    return a;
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

// Saved e-mails read for CRM entries: the description block of internet
// messages of each shape, Outlook item files written here as OLE2 compound
// files (mini stream, regular sectors, nested storages) and read alike by
// msgconvert's reader, broken files, hostile ones read in a child of
// bounded memory, and the names of the working copies of dropped files.
#include "partners/crmemail.h"

#include "platform/core/boundedread.h"
#include "platform/core/exceptions.h"
#include "tests/support/childtest.h"
#include "tests/support/compoundwriter.h"
#include "tests/support/golden.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iostream>

namespace test_crmemail {

namespace {

// Dates are shown in local time: the tests run on UTC.
const bool UtcIdo = [] {
    qputenv("TZ", "UTC");
    tzset();
    return true;
}();

QString Leiras(const char* Fixture)
{
    return CrmEmail::Leiras(
        CrmEmail::EMLOlvasas(tvxtest::ReadGolden(QStringLiteral("tests/partners/crm/") + QLatin1String(Fixture))));
}

// Each shape of message gives its exact block: the first text part with a
// body that is not blank (a blank one and an attached text file skipped),
// the HTML source when that is the only text, and no body for a message
// not split into parts.
TEST(CrmEmail, EmlFixturesGiveTheExactDescriptionBlock)
{
    ASSERT_TRUE(UtcIdo);
    const struct {
        const char* Fixture;
        QString Blokk;
    } esetek[] = {
        {"multipart.eml",
         QStringLiteral("Küldő: Kovács Péter <Peter.Kovacs@Pelda.hu>\r\n"
                        "Címzett: crm@nyomda.hu, bela@nyomda.hu\r\n"
                        "Tárgy: Ajánlatkérés szórólapra\r\n"
                        "Dátum: 2026.12.15. 09:30:00\r\n"
                        "\r\n"
                        "Jó napot!\r\n\r\nKérek 5000 db szórólapot.")},
        {"plain.eml",
         QStringLiteral("Küldő: szerkesztoseg@lap.hu\r\n"
                        "Címzett: crm@nyomda.hu\r\n"
                        "Tárgy: Plain\r\n"
                        "Dátum: 2026.12.16. 23:15:00\r\n"
                        "\r\n"
                        "Tisztelt ügyintéző!\r\nA kézirat mellékelve.")},
        {"html.eml",
         QStringLiteral("Küldő: Web Shop <shop@pelda.hu>\r\n"
                        "Címzett: crm@nyomda.hu\r\n"
                        "Tárgy: HTML\r\n"
                        "Dátum: 2026.12.15. 09:30:00\r\n"
                        "\r\n"
                        "<html><body><b>Rendel&eacute;s</b> 42</body></html>")},
        {"noparts.eml",
         QStringLiteral("Küldő: Egy Feladó <egy@pelda.hu>\r\n"
                        "Címzett: crm@nyomda.hu\r\n"
                        "Tárgy: Nincs resz\r\n"
                        "Dátum: 2026.12.15. 09:30:00\r\n"
                        "\r\n")},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(Leiras(e.Fixture), e.Blokk) << e.Fixture;
    const CrmEmail::TLevelAdatok a =
        CrmEmail::EMLOlvasas(tvxtest::ReadGolden(QStringLiteral("tests/partners/crm/multipart.eml")));
    EXPECT_EQ(a.FeladoCim, QStringLiteral("Peter.Kovacs@Pelda.hu")) << "the look-up address";
    EXPECT_EQ(a.Targy, QStringLiteral("Ajánlatkérés szórólapra"));
}

// --- an Outlook item written as a compound file ---------------------------------------

using tvxtest::Fejlec;
using tvxtest::OleFajl;
using tvxtest::TFolyam;
using tvxtest::U32;

QByteArray Unicode(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// A property of an item by its tag (identifier << 16 | type): strings
// (001F, 001E) and binary values (0102) in streams of their own, times and
// integers in the property stream.
struct TTul {
    quint32 Cimke;
    QByteArray Ertek;
};

TTul Ido(quint32 Cimke, const QDateTime& t)
{
    QByteArray v(8, '\0');
    qToLittleEndian<qint64>((t.toMSecsSinceEpoch() + 11644473600000LL) * 10000, v.data());   // 100 ns since 1601
    return {Cimke, v};
}

TTul Egesz(quint32 Cimke, quint32 Ertek)
{
    QByteArray v(8, '\0');
    U32(v, 0, Ertek);
    return {Cimke, v};
}

// The streams of an object's properties under the storage Szulo: one for
// each variable-length value, then the property stream: the header, and an
// entry for each property with a fixed value, or the size of a variable
// one (a string's counted with its terminating zero, which the stream
// leaves out).
void Tulajdonsagok(QList<TFolyam>& Folyamok, int Szulo, const QByteArray& Fejlec, const QList<TTul>& Tul)
{
    QByteArray p = Fejlec;
    for (const TTul& t : Tul) {
        const quint16 tipus = quint16(t.Cimke & 0xFFFF);
        QByteArray e(16, '\0');
        U32(e, 0, t.Cimke);
        U32(e, 4, 6);   // readable, writable
        if (tipus == 0x001F || tipus == 0x001E || tipus == 0x0102) {
            U32(e, 8, quint32(t.Ertek.size()) + (tipus == 0x001F ? 2 : tipus == 0x001E ? 1 : 0));
            Folyamok << TFolyam{QStringLiteral("__substg1.0_")
                                    + QStringLiteral("%1").arg(t.Cimke, 8, 16, QLatin1Char('0')).toUpper(),
                                t.Ertek, Szulo};
        } else {
            e.replace(8, 8, t.Ertek);
        }
        p += e;
    }
    Folyamok << TFolyam{QStringLiteral("__properties_version1.0"), p, Szulo};
}

// An Outlook item laid out as a mail program saves one: the message's
// properties, the (empty) named property mapping storage and one recipient,
// whose own subject stream stays in its storage.
QByteArray Targy(const QList<TTul>& Tul)
{
    QList<TFolyam> f;
    QByteArray fejlec(32, '\0');
    U32(fejlec, 8, 1);    // the next recipient's number
    U32(fejlec, 16, 1);   // recipients
    Tulajdonsagok(f, 0, fejlec, Tul);
    f << TFolyam{QStringLiteral("__nameid_version1.0"), {}, 0, true};
    const int nevek = int(f.size());
    for (const char* n : {"__substg1.0_00020102", "__substg1.0_00030102", "__substg1.0_00040102"})
        f << TFolyam{QLatin1String(n), {}, nevek};
    f << TFolyam{QStringLiteral("__recip_version1.0_#00000000"), {}, 0, true};
    Tulajdonsagok(f, int(f.size()), QByteArray(8, '\0'),
                  {Egesz(0x0C150003, 1), {0x3001001F, Unicode(QStringLiteral("Nyomda CRM"))},
                   {0x39FE001F, Unicode(QStringLiteral("crm@nyomda.hu"))}, {0x0037001F, Unicode(QStringLiteral("nem ez"))}});
    return OleFajl(f);
}

const QDateTime Kuldve(QDate(2026, 12, 14), QTime(8, 5, 7), Qt::UTC);

const QString HosszuTorzs = [] {
    QString s = QStringLiteral("Tisztelt Nyomda!\r\n");
    for (int i = 0; i < 150; ++i)
        s += QStringLiteral("A %1. sor: szórólap, névjegy, plakát.\r\n").arg(i + 1);
    return s;
}();

QByteArray Uzenet(bool SmtpCim)
{
    return Targy({
        {0x001A001F, Unicode(QStringLiteral("IPM.Note"))},
        {0x0037001F, Unicode(QStringLiteral("Árajánlat kérés"))},
        {0x0C1A001F, Unicode(QStringLiteral("Szabó Éva"))},
        {0x0C1E001F, Unicode(SmtpCim ? QStringLiteral("SMTP") : QStringLiteral("EX"))},
        {0x0C1F001F, Unicode(SmtpCim ? QStringLiteral("eva@pelda.hu") : QStringLiteral("/O=PELDA/OU=ADMIN/CN=SZABOE"))},
        {0x5D01001F, Unicode(QStringLiteral("eva.szabo@pelda.hu"))},
        {0x1000001F, Unicode(HosszuTorzs)},
        Ido(0x00390040, Kuldve),
    });
}

QString Kiiras(const QString& Fajl, const QByteArray& Adat)
{
    QFile f(Fajl);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Adat);
    return Fajl;
}

// The item's sender name, subject, sent time and plain body (past the
// 4096-byte mini stream limit) give the description without a recipients
// line; an Exchange address falls back to the SMTP address.
TEST(CrmEmail, MsgFixtureGivesItsDescription)
{
    QTemporaryDir d;
    const QString fn = d.filePath(QStringLiteral("level.msg"));
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Uzenet(true));
    f.close();
    ASSERT_GT(Unicode(HosszuTorzs).size(), 4096);

    const CrmEmail::TLevelAdatok a = CrmEmail::MSGFajlOlvasas(fn);
    EXPECT_EQ(a.FeladoCim, QStringLiteral("eva@pelda.hu"));
    QString torzs = HosszuTorzs;
    torzs.chop(2);
    EXPECT_EQ(CrmEmail::Leiras(a), QStringLiteral("Küldő: Szabó Éva\r\n"
                                                  "Tárgy: Árajánlat kérés\r\n"
                                                  "Dátum: 2026.12.14. 08:05:07\r\n"
                                                  "\r\n")
                                       + torzs);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Uzenet(false));
    f.close();
    EXPECT_EQ(CrmEmail::MSGFajlOlvasas(fn).FeladoCim, QStringLiteral("eva.szabo@pelda.hu"));
}

// What msgconvert's Outlook item reader (Email::Outlook::Message, run in
// perl) finds in an item: the From, Subject and Date it gives the message
// and the decoded plain body. msgconvert's own output is not read: it writes
// header texts past US-ASCII unencoded, and encodes the body twice when a
// header has a character past Latin-1. A warning of the reader, such as an
// entry it does not know, fails the test.
struct TMasikOlvaso {
    QString Felado, Targy, Torzs;
    QDateTime Datum;
};

TMasikOlvaso MasikOlvasas(const QString& Msg)
{
    static const char* const program = R"(
use Email::Outlook::Message;
$SIG{__WARN__} = sub { print STDERR $_[0] unless $_[0] =~ /header with wide characters/ };
my $m = Email::Outlook::Message->new($ARGV[0])->to_email_mime;
print join("\n", map { $m->header($_) // "" } qw(From Subject Date)), "\n", $m->body_str;
)";
    QProcess p;
    p.start(QStringLiteral("perl"), {QStringLiteral("-CO"), QStringLiteral("-e"), QLatin1String(program), Msg});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << "msgconvert (libemail-outlook-message-perl) is needed";
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString()) << Msg.toStdString();
    const QStringList sorok = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (sorok.size() < 4)
        return {};
    QString torzs = sorok.mid(3).join(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    while (torzs.endsWith(QLatin1Char('\n')))
        torzs.chop(1);
    return {sorok.at(0), sorok.at(1), torzs.replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
            QDateTime::fromString(sorok.at(2), Qt::RFC2822Date)};
}

// Every sound item written here reads alike in msgconvert's reader and in
// the reader here: the values written for sender, subject, sent time and
// body. Items: Unicode texts past the mini stream limit with an SMTP or an
// Exchange sender address (msgconvert shows the one the item gives, the
// reader here falls back to the SMTP address); accented texts (ő, ű) in the
// mini stream; 8-bit texts in the Western code page with a body in the
// Central European one.
TEST(CrmEmail, MsgFixturesReadAlikeInMsgconvert)
{
    const auto kodolt = [](const char* Kodlap, const QString& s) {
        QStringEncoder e(Kodlap);
        const QByteArray b = e.encode(s);
        EXPECT_TRUE(e.isValid() && !e.hasError()) << Kodlap;
        return b;
    };
    const QString ansiTorzs = QStringLiteral("Tisztelt Nyomda!\r\nŐszi űrlap, 5 db.");
    QString hosszu = HosszuTorzs;
    hosszu.chop(2);
    const struct {
        const char* Fajl;
        QByteArray Adat;
        QString Nev, Cim, Targy, Torzs, AmitMutat;   // AmitMutat: the sender's address in msgconvert
    } esetek[] = {
        {"smtp.msg", Uzenet(true), QStringLiteral("Szabó Éva"), QStringLiteral("eva@pelda.hu"),
         QStringLiteral("Árajánlat kérés"), hosszu, QStringLiteral("eva@pelda.hu")},
        {"exchange.msg", Uzenet(false), QStringLiteral("Szabó Éva"), QStringLiteral("eva.szabo@pelda.hu"),
         QStringLiteral("Árajánlat kérés"), hosszu, QStringLiteral("/O=PELDA/OU=ADMIN/CN=SZABOE")},
        {"ekezetes.msg",
         Targy({{0x0037001F, Unicode(QStringLiteral("Őszi ajánlat: űrlapok"))},
                {0x0C1A001F, Unicode(QStringLiteral("Győri Ödön"))},
                {0x0C1F001F, Unicode(QStringLiteral("odon@pelda.hu"))},
                {0x1000001F, Unicode(QStringLiteral("Kérem az űrlapok árát.\r\nÜdvözlettel: Ödön\r\n"))},
                Ido(0x00390040, Kuldve)}),
         QStringLiteral("Győri Ödön"), QStringLiteral("odon@pelda.hu"), QStringLiteral("Őszi ajánlat: űrlapok"),
         QStringLiteral("Kérem az űrlapok árát.\r\nÜdvözlettel: Ödön"), QStringLiteral("odon@pelda.hu")},
        {"ansi.msg",
         Targy({{0x0037001E, "Nyomtatvany"}, {0x0C1A001E, kodolt("windows-1252", QStringLiteral("Ana Muñoz"))},
                {0x0C1F001E, "ana@pelda.es"}, {0x1000001E, kodolt("windows-1250", ansiTorzs)},
                Egesz(0x3FFD0003, 1252), Egesz(0x3FDE0003, 1250), Ido(0x00390040, Kuldve)}),
         QStringLiteral("Ana Muñoz"), QStringLiteral("ana@pelda.es"), QStringLiteral("Nyomtatvany"), ansiTorzs,
         QStringLiteral("ana@pelda.es")},
    };
    QTemporaryDir d;
    for (const auto& e : esetek) {
        const QString fn = Kiiras(d.filePath(QLatin1String(e.Fajl)), e.Adat);
        const CrmEmail::TLevelAdatok mi = CrmEmail::MSGFajlOlvasas(fn);
        EXPECT_EQ(mi.FeladoSor, e.Nev) << e.Fajl;
        EXPECT_EQ(mi.FeladoCim, e.Cim) << e.Fajl;
        EXPECT_EQ(mi.Targy, e.Targy) << e.Fajl;
        EXPECT_EQ(mi.Datum, Kuldve) << e.Fajl;
        EXPECT_EQ(mi.Torzs, e.Torzs) << e.Fajl;
        const TMasikOlvaso masik = MasikOlvasas(fn);
        EXPECT_EQ(masik.Felado, e.Nev + QStringLiteral(" <") + e.AmitMutat + QLatin1Char('>')) << e.Fajl;
        EXPECT_EQ(masik.Targy, e.Targy) << e.Fajl;
        EXPECT_EQ(masik.Datum, Kuldve) << e.Fajl;
        EXPECT_EQ(masik.Torzs, e.Torzs) << e.Fajl;
    }
}

// An item with an HTML body (PR_HTML, binary) and no plain one gives the
// text of the HTML: paragraphs, rows and line breaks as lines, cells apart
// by a tab, references decoded, a bare '<' kept, the head and comments left
// out; the bytes are read in the body's code page (PR_INTERNET_CPID), UTF-8
// or 8-bit. msgconvert's reader finds the same HTML in the items. A plain
// body wins over the HTML one.
TEST(CrmEmail, MsgWithOnlyAnHtmlBodyGivesItsText)
{
    const QString level = QStringLiteral(
        "<html><head><title>Ajánlat</title><style>p { color: red }</style></head><body>"
        "<p>Tisztelt Nyomda!</p><p>Őszi &amp; téli űrlapok: 5&nbsp;db.<br>Üdvözlettel: Ödön</p></body></html>");
    const QString levelSzoveg = QStringLiteral("Tisztelt Nyomda!\r\nŐszi & téli űrlapok: 5 db.\r\nÜdvözlettel: Ödön");
    const QString tablazat = QStringLiteral(
        "<!DOCTYPE html><div>Ár &lt; 5&#8239;&euro; &#x151;\r\n  <table><tr><td>A4</td><td>B5</td></tr></table>"
        "ha a < b</div><!-- <p>nem ez</p> -->");
    const auto item = [](const QList<TTul>& Torzs) {
        QList<TTul> t{{0x0037001F, Unicode(QStringLiteral("Őszi ajánlat"))},
                      {0x0C1A001F, Unicode(QStringLiteral("Győri Ödön"))},
                      {0x0C1F001F, Unicode(QStringLiteral("odon@pelda.hu"))},
                      Egesz(0x3FFD0003, 1252),
                      Ido(0x00390040, Kuldve)};
        return Targy(t + Torzs);
    };
    QStringEncoder ce("windows-1250");
    const struct {
        const char* Fajl;
        QByteArray Adat;
        QString Html, Torzs;   // Html: the body msgconvert finds, when only HTML
    } esetek[] = {
        {"utf8.msg", item({{0x10130102, level.toUtf8()}, Egesz(0x3FDE0003, 65001)}), level, levelSzoveg},
        {"ansi.msg", item({{0x10130102, ce.encode(level)}, Egesz(0x3FDE0003, 1250)}), level, levelSzoveg},
        {"tablazat.msg", item({{0x10130102, tablazat.toUtf8()}, Egesz(0x3FDE0003, 65001)}), tablazat,
         QStringLiteral("Ár < 5\u202F€ ő\r\nA4\tB5\r\nha a < b")},
        {"mindketto.msg",
         item({{0x1000001F, Unicode(QStringLiteral("Csak ez."))}, {0x10130102, level.toUtf8()},
               Egesz(0x3FDE0003, 65001)}),
         QString(), QStringLiteral("Csak ez.")},
    };
    QTemporaryDir d;
    for (const auto& e : esetek) {
        const QString fn = Kiiras(d.filePath(QLatin1String(e.Fajl)), e.Adat);
        const CrmEmail::TLevelAdatok a = CrmEmail::MSGFajlOlvasas(fn);
        EXPECT_EQ(a.Torzs, e.Torzs) << e.Fajl;
        EXPECT_EQ(a.Targy, QStringLiteral("Őszi ajánlat")) << e.Fajl;
        if (!e.Html.isNull()) {
            QString html = e.Html;
            EXPECT_EQ(MasikOlvasas(fn).Torzs, html.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QStringLiteral("\r\n")))
                << e.Fajl;
        }
    }
}

// What is not a readable item raises with the file's name: no file, not a
// compound file, a cut one, a compound file without a subject.
TEST(CrmEmail, BrokenMsgFilesRaiseNamingTheFile)
{
    QTemporaryDir d;
    const auto iras = [&d](const char* Nev, const QByteArray& Adat) {
        const QString fn = d.filePath(QLatin1String(Nev));
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Adat);
        return fn;
    };
    const QByteArray jo = Uzenet(true);
    const QString esetek[] = {
        d.filePath(QStringLiteral("nincs.msg")),
        iras("szoveg.msg", QByteArray("From: x@y\r\n\r\nnem OLE")),
        iras("csonka.msg", jo.left(jo.size() / 3)),
        iras("targytalan.msg", OleFajl({{QStringLiteral("__substg1.0_1000001F"), Unicode(QStringLiteral("x"))}})),
    };
    for (const QString& fn : esetek) {
        try {
            CrmEmail::MSGFajlOlvasas(fn);
            ADD_FAILURE() << fn.toStdString() << " was read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(fn)) << e.Message().toStdString();
        }
    }
}

// A reader run in a child of this program whose memory may grow by 64 MB:
// its answer ("OLVASVA: " + subject or body, or "HIBA: " + the message) on
// the child's output. An input that makes the reader allocate past the
// bound, or overflow its stack, ends the child instead.
enum class TOlvaso { Msg, Eml };

QString KorlatosOlvasas(TOlvaso Olvaso, const QString& Fajl)
{
    const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("CrmEmail.DISABLED_ReadsOneFile"))
                                        .Env(QStringLiteral("TERVIX_CRM_OLVASO"), Olvaso == TOlvaso::Msg ? "msg" : "eml")
                                        .Env(QStringLiteral("TERVIX_CRM_FAJL"), Fajl)
                                        .MemoryGrowthLimit(64)
                                        .Run(120000);
    if (!r.Ok())
        return QStringLiteral("A gyermek folyamat nem fejeződött be rendben: ") + QString::fromUtf8(r.Errors.right(400));
    const QString kimenet = QString::fromUtf8(r.Output);
    const qsizetype p = kimenet.indexOf(QStringLiteral("VALASZ|"));
    return p < 0 ? kimenet : kimenet.mid(p + 7).section(QLatin1Char('|'), 0, 0);
}

TEST(CrmEmail, DISABLED_ReadsOneFile)
{
    tvxtest::LimitChildMemory();
    const QString fajl = qEnvironmentVariable("TERVIX_CRM_FAJL");
    QString valasz;
    try {
        if (qEnvironmentVariable("TERVIX_CRM_OLVASO") == QLatin1String("msg"))
            valasz = QStringLiteral("OLVASVA: ") + CrmEmail::MSGFajlOlvasas(fajl).Targy;
        else
            valasz = QStringLiteral("OLVASVA: ") + CrmEmail::EMLFajlOlvasas(fajl).Torzs;
    } catch (const Exception& e) {
        valasz = QStringLiteral("HIBA: ") + e.Message();
    }
    std::cout << "VALASZ|" << valasz.toStdString() << "|" << std::endl;
}

// A compound file whose root holds Db streams, every one the same chain
// of Szektorok sectors: each stream alone fits the file, together they
// would read it Db times over.
QByteArray KozosLancuFajl(int Db, int Szektorok)
{
    constexpr quint32 VEGE = 0xFFFFFFFE, NINCS = 0xFFFFFFFF;
    const int dirDb = (Db + 1 + 3) / 4;
    const int fatDb = (dirDb + Szektorok + 16 + 127) / 128;
    QByteArray fajl(512, '\0');
    Fejlec(fajl);
    U32(fajl, 0x2C, quint32(fatDb));
    U32(fajl, 0x30, quint32(fatDb));
    U32(fajl, 0x38, 4096);
    U32(fajl, 0x3C, VEGE);
    U32(fajl, 0x44, VEGE);
    for (int i = 0; i < 109; ++i)
        U32(fajl, 0x4C + 4 * i, i < fatDb ? quint32(i) : NINCS);
    QByteArray fat(fatDb * 512, '\xFF');
    int s = 0;
    for (; s < fatDb; ++s)
        U32(fat, 4 * s, 0xFFFFFFFD);
    for (int i = 0; i < dirDb; ++i, ++s)
        U32(fat, 4 * s, i + 1 < dirDb ? quint32(s + 1) : VEGE);
    const int adatKezd = s;
    for (int i = 0; i < Szektorok; ++i, ++s)
        U32(fat, 4 * s, i + 1 < Szektorok ? quint32(s + 1) : VEGE);
    QByteArray dir(dirDb * 512, '\0');
    for (int i = 0; i <= Db; ++i) {
        const qint64 p = qint64(i) * 128;
        const QString nev = i == 0 ? QStringLiteral("Root Entry") : QStringLiteral("__substg1.0_%1001F").arg(i, 4, 16, QLatin1Char('0'));
        for (int k = 0; k < nev.size(); ++k)
            qToLittleEndian<quint16>(nev.at(k).unicode(), dir.data() + p + 2 * k);
        qToLittleEndian<quint16>(quint16((nev.size() + 1) * 2), dir.data() + p + 64);
        dir[p + 66] = char(i == 0 ? 5 : 2);
        U32(dir, p + 68, NINCS);
        U32(dir, p + 72, i == 0 || i == Db ? NINCS : quint32(i + 1));
        U32(dir, p + 76, i == 0 ? 1 : NINCS);
        U32(dir, p + 116, i == 0 ? VEGE : quint32(adatKezd));
        U32(dir, p + 120, i == 0 ? 0 : quint32(Szektorok * 512));
    }
    return fajl + fat + dir + QByteArray(Szektorok * 512, 'x');
}

// Hostile compound files are refused with the file's name before they cost
// memory or time: a FAT count of 0xFFFFFFFF with a DIFAT sector pointing to
// itself (512- and 4096-byte sectors), 109 FAT sectors that are all the
// zero-filled sector 0 (4096- and 65536-byte sectors), a FAT whose chains
// loop, 4000 streams sharing one 512 KB chain, and a 1 GB file (sparse)
// that the memory bound does not let in.
TEST(CrmEmail, HostileMsgFilesAreRefusedWithinBoundedMemory)
{
    QTemporaryDir d;
    const auto fixture = [&d](const char* Nev) {
        return Kiiras(d.filePath(QLatin1String(Nev)),
                      tvxtest::ReadGolden(QStringLiteral("tests/partners/crm/hostile/") + QLatin1String(Nev)));
    };
    QByteArray nagy = tvxtest::ReadGolden(QStringLiteral("tests/partners/crm/hostile/fat-nulla-4096.msg")).left(512);
    qToLittleEndian<quint16>(16, nagy.data() + 0x1E);
    nagy.resize(2 * 65536, '\0');
    QByteArray kor(1024, '\0');
    kor.replace(0, 512, nagy.left(512));
    qToLittleEndian<quint16>(9, kor.data() + 0x1E);
    U32(kor, 0x2C, 1);
    const QString ritka = d.filePath(QStringLiteral("ritka.msg"));
    {
        QFile f(ritka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Uzenet(true).left(512));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    const struct {
        QString Fajl;
        const char* Ok;
    } esetek[] = {
        {fixture("difat-kor-512.msg"), "hibás fejléc"},
        {fixture("difat-kor-4096.msg"), "hibás fejléc"},
        {fixture("fat-nulla-4096.msg"), "hibás fejléc"},
        {Kiiras(d.filePath(QStringLiteral("fat-nulla-65536.msg")), nagy), "hibás fejléc"},
        {Kiiras(d.filePath(QStringLiteral("fat-kor-512.msg")), kor), "hibás szektorlánc"},
        {Kiiras(d.filePath(QStringLiteral("kozos-lanc.msg")), KozosLancuFajl(4000, 1000)), "hibás szektorlánc"},
    };
    for (const auto& e : esetek) {
        const QString valasz = KorlatosOlvasas(TOlvaso::Msg, e.Fajl);
        EXPECT_TRUE(valasz.startsWith(QStringLiteral("HIBA: A(z) \"") + e.Fajl
                                      + QStringLiteral("\" fájl nem olvasható Outlook üzenet: ") + QString::fromUtf8(e.Ok)))
            << valasz.toStdString();
    }
    // A file above the reader's limit is refused before it is read.
    EXPECT_EQ(KorlatosOlvasas(TOlvaso::Msg, ritka), QStringLiteral("HIBA: ") + FileTooLargeText(ritka, qint64(1) << 30, 64LL << 20));
    // The sound item reads in the same child, and so do HTML bodies of
    // 2 MB nested 400 000 deep or opening 400 000 styles never closed.
    EXPECT_EQ(KorlatosOlvasas(TOlvaso::Msg, Kiiras(d.filePath(QStringLiteral("jo.msg")), Uzenet(true))),
              QStringLiteral("OLVASVA: Árajánlat kérés"));
    for (const char* elem : {"<div>", "<style>"}) {
        const QByteArray html = QByteArray(elem).repeated(400000) + "x";
        const QString fn = Kiiras(d.filePath(QStringLiteral("html.msg")),
                                  Targy({{0x0037001F, Unicode(QStringLiteral("Mély HTML"))}, {0x10130102, html}}));
        EXPECT_EQ(KorlatosOlvasas(TOlvaso::Msg, fn), QStringLiteral("OLVASVA: Mély HTML")) << elem;
    }
}

// A message whose multipart bodies nest N deep around one text part.
QByteArray Egymasban(int N)
{
    QByteArray eleje = "From: a@b.hu\r\nSubject: Mely\r\nMIME-Version: 1.0\r\n";
    QByteArray vege;
    for (int i = 1; i <= N; ++i) {
        eleje += "Content-Type: multipart/mixed; boundary=\"h" + QByteArray::number(i) + "\"\r\n\r\n--h"
                 + QByteArray::number(i) + "\r\n";
        vege = "\r\n--h" + QByteArray::number(i) + "--\r\n" + vege;
    }
    return eleje + "Content-Type: text/plain; charset=utf-8\r\n\r\nA legbelső rész." + vege;
}

// Nesting beyond 50 levels is refused before the message is parsed, with
// the file's name (1000 and 5000 levels; 5000 overflowed the stack); 10 and
// 50 levels are read, as is a nesting whose boundaries the parser guesses.
TEST(CrmEmail, DeeplyNestedMessagesAreRefusedBeforeParsing)
{
    QTemporaryDir d;
    for (const int n : {51, 1000, 5000}) {
        const QString fn = Kiiras(d.filePath(QStringLiteral("m%1.eml").arg(n)), Egymasban(n));
        EXPECT_EQ(KorlatosOlvasas(TOlvaso::Eml, fn),
                  QStringLiteral("HIBA: A(z) \"") + fn
                      + QStringLiteral("\" fájl nem olvasható: a levél részei 50 szintnél mélyebben vannak egymásba ágyazva"))
            << n;
    }
    for (const int n : {10, 50})
        EXPECT_EQ(KorlatosOlvasas(TOlvaso::Eml, Kiiras(d.filePath(QStringLiteral("m%1.eml").arg(n)), Egymasban(n))),
                  QStringLiteral("OLVASVA: A legbelső rész."))
            << n;
    QByteArray talalt = Egymasban(60);
    talalt.replace(QByteArray("; boundary=\"h"), QByteArray("; x=\"h"));
    const QString fn = Kiiras(d.filePath(QStringLiteral("talalt.eml")), talalt);
    EXPECT_TRUE(KorlatosOlvasas(TOlvaso::Eml, fn).startsWith(QStringLiteral("HIBA: A(z) \"") + fn));
}

// Three spellings the parser reads as nesting and the old pre-count did not:
// a blank before the colon, a second Content-Type after each multipart one
// (the first counts), and "boundary=" inside another parameter's quoted
// value. At 60 and 5000 levels each is refused at once with the text.
TEST(CrmEmail, NestingIsCountedAsTheParserReadsTheHeaders)
{
    QTemporaryDir d;
    const struct {
        const char* Nev;
        QByteArray Ebbol, Erre;
    } iras[] = {
        {"blank before the colon", "Content-Type: multipart", "Content-Type : multipart"},
        {"second content type", "\"\r\n\r\n--h", "\"\r\nContent-Type: text/plain\r\n\r\n--h"},
        {"boundary in a quoted value", "; boundary=\"h", "; x=\"boundary=zz\"; boundary=\"h"},
    };
    for (const auto& e : iras)
        for (const int n : {60, 5000}) {
            SCOPED_TRACE(std::string(e.Nev) + " " + std::to_string(n));
            QByteArray uzenet = Egymasban(n);
            uzenet.replace(e.Ebbol, e.Erre);
            const QString fn = Kiiras(d.filePath(QStringLiteral("s%1.eml").arg(n)), uzenet);
            QElapsedTimer t;
            t.start();
            EXPECT_EQ(KorlatosOlvasas(TOlvaso::Eml, fn),
                      QStringLiteral("HIBA: A(z) \"") + fn
                          + QStringLiteral("\" fájl nem olvasható: a levél részei 50 szintnél mélyebben vannak egymásba ágyazva"));
            EXPECT_LT(t.elapsed(), 5000);
        }
}

// The working copy: ".masolat" before the extension, then numbered past
// the names that exist.
TEST(CrmEmail, WorkingCopyNamesSkipTheNamesThatExist)
{
    QTemporaryDir d;
    const QString a = d.filePath(QStringLiteral("a.eml"));
    EXPECT_EQ(CrmEmail::MasolatNev(a), d.filePath(QStringLiteral("a.masolat.eml")));
    for (const char* n : {"a.masolat.eml", "a.masolat1.eml"}) {
        QFile f(d.filePath(QLatin1String(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(CrmEmail::MasolatNev(a), d.filePath(QStringLiteral("a.masolat2.eml")));
    EXPECT_EQ(CrmEmail::MasolatNev(d.filePath(QStringLiteral("b.MSG"))), d.filePath(QStringLiteral("b.masolat.MSG")));
    EXPECT_TRUE(CrmEmail::ImportalhatoFajl(QStringLiteral("x.EML")));
    EXPECT_FALSE(CrmEmail::ImportalhatoFajl(QStringLiteral("x.eml.txt")));
}

}  // namespace

}  // namespace test_crmemail

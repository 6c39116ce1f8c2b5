// Saved e-mails read for CRM entries: the description block of internet
// messages of each shape, an Outlook item file written here as an OLE2
// compound file (mini stream, regular sectors, a nested storage), broken
// files, hostile ones read in a child of bounded memory, and the names of
// the working copies of dropped files.
#include "partners/crmemail.h"

#include "platform/core/exceptions.h"
#include "tests/support/childtest.h"
#include "tests/support/golden.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ctime>
#include <iostream>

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

struct TFolyam {
    QString Nev;
    QByteArray Adat;
    int Szulo = 0;     // directory index of the parent storage
    bool Tarolo = false;
};

void U32(QByteArray& b, qint64 p, quint32 v)
{
    qToLittleEndian(v, b.data() + p);
}

// The fixed fields of a version-3 compound file header (512-byte sectors).
void Fejlec(QByteArray& fajl)
{
    const uchar jel[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(fajl.data(), jel, 8);
    qToLittleEndian<quint16>(0x3E, fajl.data() + 0x18);
    qToLittleEndian<quint16>(3, fajl.data() + 0x1A);
    qToLittleEndian<quint16>(0xFFFE, fajl.data() + 0x1C);
    qToLittleEndian<quint16>(9, fajl.data() + 0x1E);
    qToLittleEndian<quint16>(6, fajl.data() + 0x20);
}

// A version 3 compound file (512-byte sectors, 64-byte mini sectors under
// 4096 bytes), every entry a chain of right siblings under its storage.
QByteArray OleFajl(const QList<TFolyam>& Bejegyzesek)
{
    constexpr quint32 VEGE = 0xFFFFFFFE, NINCS = 0xFFFFFFFF;
    QByteArray mini;
    QList<quint32> miniFat;
    QList<QPair<quint32, quint32>> hely;   // start, size per entry
    QList<QByteArray> nagyok;
    QList<int> nagyIndex;
    for (const TFolyam& f : Bejegyzesek) {
        if (f.Tarolo || f.Adat.isEmpty()) {
            hely.append({VEGE, 0});
            continue;
        }
        if (f.Adat.size() < 4096) {
            const quint32 elso = quint32(mini.size() / 64);
            const int db = int((f.Adat.size() + 63) / 64);
            for (int i = 0; i < db; ++i)
                miniFat << (i + 1 < db ? elso + quint32(i) + 1 : VEGE);
            QByteArray a = f.Adat;
            a.resize(db * 64, '\0');
            mini += a;
            hely.append({elso, quint32(f.Adat.size())});
        } else {
            hely.append({0, quint32(f.Adat.size())});
            nagyIndex << int(hely.size()) - 1;
            nagyok << f.Adat;
        }
    }
    const int dirDb = int((Bejegyzesek.size() + 1 + 3) / 4);
    const int miniFatDb = miniFat.isEmpty() ? 0 : int((miniFat.size() * 4 + 511) / 512);
    const int miniDb = int((mini.size() + 511) / 512);
    int nagyDb = 0;
    for (const QByteArray& n : nagyok)
        nagyDb += int((n.size() + 511) / 512);
    const int fatDb = int((1 + dirDb + miniFatDb + miniDb + nagyDb + 127) / 128) + 1;
    QList<quint32> fat(fatDb * 128, NINCS);
    int s = 0;
    for (int i = 0; i < fatDb; ++i)
        fat[s++] = 0xFFFFFFFD;
    const auto lanc = [&](int Db) {
        const int elso = s;
        for (int i = 0; i < Db; ++i, ++s)
            fat[s] = i + 1 < Db ? quint32(s + 1) : VEGE;
        return Db ? quint32(elso) : VEGE;
    };
    const quint32 dirKezd = lanc(dirDb), miniFatKezd = lanc(miniFatDb), miniKezd = lanc(miniDb);
    for (int i = 0; i < nagyok.size(); ++i)
        hely[nagyIndex.at(i)].first = lanc(int((nagyok.at(i).size() + 511) / 512));

    QByteArray fajl(512, '\0');
    Fejlec(fajl);
    U32(fajl, 0x2C, quint32(fatDb));
    U32(fajl, 0x30, dirKezd);
    U32(fajl, 0x38, 4096);
    U32(fajl, 0x3C, miniFatKezd);
    U32(fajl, 0x40, quint32(miniFatDb));
    U32(fajl, 0x44, VEGE);
    for (int i = 0; i < 109; ++i)
        U32(fajl, 0x4C + 4 * i, i < fatDb ? quint32(i) : NINCS);
    QByteArray fatB(fatDb * 512, '\0');
    for (int i = 0; i < fat.size(); ++i)
        U32(fatB, 4 * i, fat.at(i));
    fajl += fatB;

    QByteArray dir(dirDb * 512, '\0');
    const auto bejegyzes = [&dir](int i, const QString& Nev, int Tipus, quint32 Jobb, quint32 Gyerek,
                                  quint32 Kezd, quint32 Meret) {
        const qint64 p = qint64(i) * 128;
        for (int k = 0; k < Nev.size(); ++k)
            qToLittleEndian<quint16>(Nev.at(k).unicode(), dir.data() + p + 2 * k);
        qToLittleEndian<quint16>(quint16((Nev.size() + 1) * 2), dir.data() + p + 64);
        dir[p + 66] = char(Tipus);
        dir[p + 67] = 1;
        U32(dir, p + 68, NINCS);
        U32(dir, p + 72, Jobb);
        U32(dir, p + 76, Gyerek);
        U32(dir, p + 116, Kezd);
        U32(dir, p + 120, Meret);
    };
    const auto gyerekek = [&](int Szulo) {
        QList<int> l;
        for (int i = 0; i < Bejegyzesek.size(); ++i)
            if (Bejegyzesek.at(i).Szulo == Szulo)
                l << i + 1;
        return l;
    };
    const auto elsoGyerek = [&](int Szulo) {
        const QList<int> l = gyerekek(Szulo);
        return l.isEmpty() ? NINCS : quint32(l.first());
    };
    bejegyzes(0, QStringLiteral("Root Entry"), 5, NINCS, elsoGyerek(0), mini.isEmpty() ? VEGE : miniKezd,
              quint32(mini.size()));
    for (int i = 0; i < Bejegyzesek.size(); ++i) {
        const TFolyam& f = Bejegyzesek.at(i);
        const QList<int> testverek = gyerekek(f.Szulo);
        const int sor = int(testverek.indexOf(i + 1));
        const quint32 jobb = sor + 1 < testverek.size() ? quint32(testverek.at(sor + 1)) : NINCS;
        bejegyzes(i + 1, f.Nev, f.Tarolo ? 1 : 2, jobb, f.Tarolo ? elsoGyerek(i + 1) : NINCS, hely.at(i).first,
                  hely.at(i).second);
    }
    fajl += dir;
    QByteArray mf(miniFatDb * 512, '\xFF');
    for (int i = 0; i < miniFat.size(); ++i)
        U32(mf, 4 * i, miniFat.at(i));
    fajl += mf;
    QByteArray m = mini;
    m.resize(miniDb * 512, '\0');
    fajl += m;
    for (const QByteArray& n : nagyok) {
        QByteArray a = n;
        a.resize(((n.size() + 511) / 512) * 512, '\0');
        fajl += a;
    }
    return fajl;
}

QByteArray Unicode(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QByteArray Tulajdonsagok(const QDateTime& Kuldve)
{
    QByteArray p(32 + 16, '\0');
    U32(p, 32, 0x00390040);
    U32(p, 36, 6);
    const qint64 ft = (Kuldve.toMSecsSinceEpoch() + 11644473600000LL) * 10000;
    qToLittleEndian<qint64>(ft, p.data() + 40);
    return p;
}

const QString HosszuTorzs = [] {
    QString s = QStringLiteral("Tisztelt Nyomda!\r\n");
    for (int i = 0; i < 150; ++i)
        s += QStringLiteral("A %1. sor: szórólap, névjegy, plakát.\r\n").arg(i + 1);
    return s;
}();

QByteArray Uzenet(bool SmtpCim)
{
    return OleFajl({
        {QStringLiteral("__substg1.0_0037001F"), Unicode(QStringLiteral("Árajánlat kérés"))},
        {QStringLiteral("__substg1.0_0C1A001F"), Unicode(QStringLiteral("Szabó Éva"))},
        {QStringLiteral("__substg1.0_0C1F001F"),
         Unicode(SmtpCim ? QStringLiteral("eva@pelda.hu") : QStringLiteral("/O=PELDA/OU=ADMIN/CN=SZABOE"))},
        {QStringLiteral("__substg1.0_5D01001F"), Unicode(QStringLiteral("eva.szabo@pelda.hu"))},
        {QStringLiteral("__substg1.0_1000001F"), Unicode(HosszuTorzs)},
        {QStringLiteral("__properties_version1.0"),
         Tulajdonsagok(QDateTime(QDate(2026, 12, 14), QTime(8, 5, 7), Qt::UTC))},
        {QStringLiteral("__recip_version1.0_#00000000"), {}, 0, true},
        // the recipient's own subject-like stream stays in its storage
        {QStringLiteral("__substg1.0_0037001F"), Unicode(QStringLiteral("nem ez")), 7},
    });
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

QString Kiiras(const QString& Fajl, const QByteArray& Adat)
{
    QFile f(Fajl);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Adat);
    return Fajl;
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
        {ritka, "nincs elég memória"},
    };
    for (const auto& e : esetek) {
        const QString valasz = KorlatosOlvasas(TOlvaso::Msg, e.Fajl);
        EXPECT_TRUE(valasz.startsWith(QStringLiteral("HIBA: A(z) \"") + e.Fajl
                                      + QStringLiteral("\" fájl nem olvasható Outlook üzenet: ") + QString::fromUtf8(e.Ok)))
            << valasz.toStdString();
    }
    // The sound item reads in the same child.
    EXPECT_EQ(KorlatosOlvasas(TOlvaso::Msg, Kiiras(d.filePath(QStringLiteral("jo.msg")), Uzenet(true))),
              QStringLiteral("OLVASVA: Árajánlat kérés"));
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

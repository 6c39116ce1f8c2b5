/*
 * Lays out a compound file in memory before writing it. OleFajl packs small streams into one
 * shared mini stream, counts the sectors of each region, chains them in the FAT, and then appends
 * the header, FAT, directory, mini FAT, mini stream and large streams. Sector n starts at byte (n
 * + 1) * 512, so the regions must be appended in the order their chains were allotted.
 */
#include "tests/support/compoundwriter.h"

#include <QPair>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tvxtest {

void U32(QByteArray& b, qint64 p, quint32 v)
{
    qToLittleEndian(v, b.data() + p);
}

// Overwrites in place, so the buffer must already hold at least 0x22 bytes.
void Fejlec(QByteArray& fajl)
{
    const uchar jel[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(fajl.data(), jel, 8);
    qToLittleEndian<quint16>(0x3E, fajl.data() + 0x18);
    qToLittleEndian<quint16>(3, fajl.data() + 0x1A);
    qToLittleEndian<quint16>(0xFFFE, fajl.data() + 0x1C);
    // Sector sizes are stored as powers of two: 9 means 512 bytes, and the 6 below means 64.
    qToLittleEndian<quint16>(9, fajl.data() + 0x1E);
    qToLittleEndian<quint16>(6, fajl.data() + 0x20);
}

namespace {

// The order of sibling entries: the shorter name first, then by the
// upper-cased names.
bool NevElobb(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a.toUpper() < b.toUpper();
}

}  // namespace

QByteArray OleFajl(const QList<TFolyam>& Bejegyzesek)
{
    constexpr quint32 VEGE = 0xFFFFFFFE, NINCS = 0xFFFFFFFF;
    QByteArray mini;
    QList<quint32> miniFat;
    QList<QPair<quint32, quint32>> hely;   // start, size per entry
    QList<QByteArray> nagyok;
    QList<int> nagyIndex;
    for (const TFolyam& f : Bejegyzesek) {
        // These occupy no sectors but still add to hely, which must stay index for index with
        // Bejegyzesek.
        if (f.Tarolo || f.Adat.isEmpty()) {
            hely.append({f.Tarolo ? 0 : VEGE, 0});
            continue;
        }
        if (f.Adat.size() < 4096) {
            // miniFat has one item per 64 bytes of mini. With 192 bytes already there, a 100-byte
            // stream starts at 3 and takes two mini sectors: item 3 holds 4, item 4 holds VEGE.
            const quint32 elso = quint32(mini.size() / 64);
            const int db = int((f.Adat.size() + 63) / 64);
            for (int i = 0; i < db; ++i)
                miniFat << (i + 1 < db ? elso + quint32(i) + 1 : VEGE);
            QByteArray a = f.Adat;
            a.resize(db * 64, '\0');
            mini += a;
            hely.append({elso, quint32(f.Adat.size())});
        } else {
            // The start stays 0 until the FAT chains are allotted; nagyIndex remembers which item
            // to fill in.
            hely.append({0, quint32(f.Adat.size())});
            nagyIndex << int(hely.size()) - 1;
            nagyok << f.Adat;
        }
    }
    // Four 128-byte entries fit in a sector, and the root adds one: 4 entries need 2 sectors.
    const int dirDb = int((Bejegyzesek.size() + 1 + 3) / 4);
    const int miniFatDb = miniFat.isEmpty() ? 0 : int((miniFat.size() * 4 + 511) / 512);
    const int miniDb = int((mini.size() + 511) / 512);
    int nagyDb = 0;
    for (const QByteArray& n : nagyok)
        nagyDb += int((n.size() + 511) / 512);
    // The extra sector makes room for the FAT's own items: 127 other sectors give 2 FAT sectors,
    // whose 256 items cover all 129.
    const int fatDb = int((1 + dirDb + miniFatDb + miniDb + nagyDb + 127) / 128) + 1;
    QList<quint32> fat(fatDb * 128, NINCS);
    int s = 0;
    for (int i = 0; i < fatDb; ++i)
        fat[s++] = 0xFFFFFFFD;
    // Takes the next Db sectors and returns the first: from s = 2, three sectors store 3, 4, VEGE
    // and return 2. Zero takes none and returns VEGE.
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
    // The FAT occupies sectors 0 to fatDb - 1, so each slot holds its own index. With no further
    // list (VEGE at 0x44), the file must fit in 109 FAT sectors.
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
        // Length in bytes with the closing zero: "Root Entry" gives 22. The field is 64 bytes, so
        // a name may have at most 31 characters.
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
        // Directory indexes, one above the list position because 0 is the root; Szulo counts the
        // same way.
        QList<int> l;
        for (int i = 0; i < Bejegyzesek.size(); ++i)
            if (Bejegyzesek.at(i).Szulo == Szulo)
                l << i + 1;
        std::sort(l.begin(), l.end(),
                  [&](int a, int b) { return NevElobb(Bejegyzesek.at(a - 1).Nev, Bejegyzesek.at(b - 1).Nev); });
        return l;
    };
    const auto elsoGyerek = [&](int Szulo) {
        const QList<int> l = gyerekek(Szulo);
        return l.isEmpty() ? NINCS : quint32(l.first());
    };
    // The root's start and size describe the mini stream.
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
    for (int i = int(Bejegyzesek.size()) + 1; i < dirDb * 4; ++i)   // unused entries link nowhere
        for (const int p : {68, 72, 76})
            U32(dir, qint64(i) * 128 + p, NINCS);
    fajl += dir;
    // Filling with 0xFF makes the unused items read as NINCS.
    QByteArray mf(miniFatDb * 512, '\xFF');
    for (int i = 0; i < miniFat.size(); ++i)
        U32(mf, 4 * i, miniFat.at(i));
    fajl += mf;
    QByteArray m = mini;
    m.resize(miniDb * 512, '\0');
    fajl += m;
    for (const QByteArray& n : nagyok) {
        QByteArray a = n;
        // Must round as the chain did: 5000 bytes become 5120, ten sectors.
        a.resize(((n.size() + 511) / 512) * 512, '\0');
        fajl += a;
    }
    return fajl;
}

}  // namespace tvxtest

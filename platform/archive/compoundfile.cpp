/*
 * Reads an OLE2 compound file held in memory and returns the streams at its root. The constructor
 * of TOleOlvaso does the groundwork in a fixed order, each step resting on the one before: header,
 * FAT, directory, then mini stream and mini FAT. GyokerFolyamok then walks the directory tree and
 * Folyam fetches each stream, Lanc following the sector chains for all of them. Chain loops,
 * offsets outside the file and reads beyond a common byte budget raise an Exception.
 */
#include "platform/archive/compoundfile.h"

#include "platform/core/exceptions.h"

#include <QList>
#include <QSet>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <vector>

namespace compoundfile {

namespace {

// Either value ends a chain in Lanc; in the tree links of an entry NOSTREAM means there is no
// neighbour.
constexpr quint32 ENDOFCHAIN = 0xFFFFFFFE;
constexpr quint32 NOSTREAM = 0xFFFFFFFF;

// Bal, Jobb and Gyerek are indexes into FBejegyzesek. Kezdo is a sector number, counted in mini
// sectors for a stream smaller than FMiniHatar.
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
        // The size test comes first: it also covers the header reads through U16, which checks no
        // bounds itself.
        if (F.size() < 512 || memcmp(F.constData(), jel, 8) != 0)
            Hiba(QStringLiteral("nem OLE2 összetett fájl"));
        // Version 3 (512-byte sectors) and 4 (4096-byte sectors) files, with
        // 64-byte mini sectors; no table may count more sectors than the file holds.
        const quint16 szektorHatvany = U16(0x1E), miniHatvany = U16(0x20);
        if ((szektorHatvany != 9 && szektorHatvany != 12) || miniHatvany != 6)
            Hiba(QStringLiteral("hibás fejléc"));
        FSzektor = 1u << szektorHatvany;
        FMini = 1u << miniHatvany;
        FMiniHatar = U32(0x38);
        FOlvashato = 2 * F.size();
        // The header takes the place of one sector: 2048 bytes with 512-byte sectors leave 3.
        const qint64 szektorok = F.size() / FSzektor - 1;
        if (szektorok < 1)
            Hiba(QStringLiteral("csonka fájl"));
        // The FAT: the header's 109 entries, then the DIFAT chain.
        QList<quint32> fatSzektorok;
        const quint32 fatDb = U32(0x2C);
        // Checked before the loops so that a count from the file cannot drive the tables beyond
        // its real size.
        if (fatDb > szektorok || U32(0x48) > szektorok)
            Hiba(QStringLiteral("hibás fejléc: több FAT szektor, mint amennyi a fájlban elfér"));
        for (int i = 0; i < 109 && quint32(fatSzektorok.size()) < fatDb; ++i)
            fatSzektorok << U32(0x4C + 4 * i);
        quint32 difat = U32(0x44);
        QSet<quint32> difatLatott;
        while (difat != ENDOFCHAIN && difat != NOSTREAM && quint32(fatSzektorok.size()) < fatDb) {
            if (difatLatott.contains(difat))
                Hiba(QStringLiteral("körkörös DIFAT"));
            difatLatott.insert(difat);
            const qint64 p = Eltolas(difat);
            // The last slot of a DIFAT sector links to the next one, so a 512-byte sector gives
            // 127 FAT sector numbers, not 128.
            for (quint32 i = 0; i + 1 < FSzektor / 4 && quint32(fatSzektorok.size()) < fatDb; ++i)
                fatSzektorok << U32(p + 4 * i);
            difat = U32(p + FSzektor - 4);
        }
        // The order must be kept: the entry at index s of FFat is the sector that follows sector
        // s.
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
            b.Tipus = d[66];
            if (hossz > 64 || hossz % 2 != 0 || (b.Tipus != 0 && b.Tipus != 1 && b.Tipus != 2 && b.Tipus != 5))
                Hiba(QStringLiteral("hibás könyvtár bejegyzés"));
            // The length is in bytes and includes the closing zero: 18 gives 18 / 2 - 1 = 8
            // characters.
            if (hossz >= 2)
                b.Nev = QString::fromUtf16(reinterpret_cast<const char16_t*>(d), hossz / 2 - 1);
            b.Bal = qFromLittleEndian<quint32>(d + 68);
            b.Jobb = qFromLittleEndian<quint32>(d + 72);
            b.Gyerek = qFromLittleEndian<quint32>(d + 76);
            b.Kezdo = qFromLittleEndian<quint32>(d + 116);
            // With 512-byte sectors only the lower 32 bits of the size are used.
            b.Meret = FSzektor == 512 ? qFromLittleEndian<quint32>(d + 120) : qFromLittleEndian<quint64>(d + 120);
            FBejegyzesek << b;
        }
        if (FBejegyzesek.isEmpty() || FBejegyzesek.first().Tipus != 5)
            Hiba(QStringLiteral("nincs gyökér bejegyzés"));
        // The mini stream and its FAT.
        const TOleBejegyzes& gyoker = FBejegyzesek.first();
        // The root entry's own data is the mini stream, cut into 64-byte pieces for the small
        // streams.
        FMiniFolyam = Lanc(FFat, gyoker.Kezdo, FSzektor, [this](quint32 s) { return Eltolas(s); }, qint64(gyoker.Meret));
        const QByteArray miniFat = Lanc(FFat, U32(0x3C), FSzektor, [this](quint32 s) { return Eltolas(s); }, -1);
        for (qint64 p = 0; p + 4 <= miniFat.size(); p += 4)
            FMiniFat << qFromLittleEndian<quint32>(miniFat.constData() + p);
    }

    // The streams directly under the root storage.
    QMap<QString, QByteArray> GyokerFolyamok() const
    {
        QMap<QString, QByteArray> r;
        // Starts at the root's child and follows only the side links, so streams inside
        // substorages are left out. latott keeps a looped tree from running forever.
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
        // Sector 0 starts after the header: with 512 bytes, sector 2 is at 1536. Szektor + 1 wraps
        // for the highest number, but the next test refuses the reserved values.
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
        std::vector<bool> latott(size_t(Tabla.size()), false);
        quint32 s = Kezdo;
        while (s != ENDOFCHAIN && s != NOSTREAM && (Meret < 0 || r.size() < Meret)) {
            // Meeting a sector twice means the chain is a loop, which would never end when Meret
            // is negative.
            if (s >= quint32(Tabla.size()) || latott[s])
                Hiba(QStringLiteral("hibás szektorlánc"));
            latott[s] = true;
            const qint64 p = Hely(s);
            if (p < 0 || p + Meret1 > src.size())
                Hiba(QStringLiteral("csonka fájl"));
            // Chains of a sound file never share a sector: what is read adds
            // up to the file once, and once more for the mini stream.
            FOlvashato -= Meret1;
            if (FOlvashato < 0)
                Hiba(QStringLiteral("hibás szektorlánc: a folyamok többször olvasnák a fájlt"));
            r.append(src.constData() + p, Meret1);
            s = Tabla.at(s);
        }
        if (Meret >= 0) {
            if (r.size() < Meret)
                Hiba(QStringLiteral("csonka folyam"));
            // The last sector is rarely full: 1000 bytes are read as two sectors of 512 and cut
            // back from 1024.
            r.truncate(Meret);
        }
        return r;
    }
    QByteArray Folyam(const TOleBejegyzes& b) const
    {
        // An empty stream has no chain to follow, so its start sector is not looked at.
        if (b.Meret == 0)
            return {};
        // Offsets here count inside FMiniFolyam, not the file: mini sector 3 starts at byte 192.
        if (b.Meret < FMiniHatar)
            return Lanc(FMiniFat, b.Kezdo, FMini, [this](quint32 s) { return qint64(s) * FMini; }, qint64(b.Meret),
                        &FMiniFolyam);
        return Lanc(FFat, b.Kezdo, FSzektor, [this](quint32 s) { return Eltolas(s); }, qint64(b.Meret));
    }

    const QByteArray& F;
    quint32 FSzektor = 512, FMini = 64, FMiniHatar = 4096;
    mutable qint64 FOlvashato = 0;   // bytes the chains may still read
    QList<quint32> FFat, FMiniFat;
    QList<TOleBejegyzes> FBejegyzesek;
    QByteArray FMiniFolyam;
};

}  // namespace

// File need only live for the call, since the streams are copied out.
QMap<QString, QByteArray> RootStreams(const QByteArray& File)
{
    return TOleOlvaso(File).GyokerFolyamok();
}

// The constructor does the checking by raising; the chains of the single streams are not followed,
// so damage there shows only in RootStreams.
void Check(const QByteArray& File)
{
    TOleOlvaso o(File);
}

}  // namespace compoundfile

/*
 * Turns the bytes of an .xls workbook stream into a sparse map of one sheet's cells. TRekordok
 * cuts the stream into records and TOlvaso reads the fields of one record with its continuations.
 * TMunkafuzet first runs Globalis, which gathers the sheet list, shared strings, number formats
 * and date system, and then Cellak, which needs all of these to turn cell records into values. Lap
 * runs Cellak twice, for the header row and for the rows under it. Malformed input ends in an
 * Exception raised through Hiba.
 */
#include "platform/archive/biffworkbook.h"

#include "platform/core/exceptions.h"

#include <QDate>
#include <QList>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace biffworkbook {

namespace {

// Only these record types are acted on; the others fall to the default branches and are stepped
// over by their length.
enum : quint16 {
    rBof = 0x0809,
    rEof = 0x000A,
    rContinue = 0x003C,
    rCodePage = 0x0042,
    rDateMode = 0x0022,
    rFilePass = 0x002F,
    rFormat = 0x041E,
    rXf = 0x00E0,
    rBoundSheet = 0x0085,
    rSst = 0x00FC,
    rLabelSst = 0x00FD,
    rLabel = 0x0204,
    rRString = 0x00D6,
    rNumber = 0x0203,
    rRk = 0x027E,
    rMulRk = 0x00BD,
    rBoolErr = 0x0205,
    rFormula = 0x0006,
    rString = 0x0207,
};

[[noreturn]] void Hiba(const QString& Ok)
{
    throw Exception(Ok);
}

[[noreturn]] void Csonka()
{
    Hiba(QStringLiteral("csonka rekord"));
}

// Describes a record without copying it: Adat is an offset from the start of the whole stream, not
// from the sheet.
struct TRekord {
    quint16 Tipus = 0;
    qint64 Adat = 0;   // where its data starts in the stream
    int Hossz = 0;
};

// The records of the stream from a position on; each one whole inside it.
class TRekordok {
public:
    TRekordok(const QByteArray& Folyam, qint64 Kezd) : F(Folyam), P(Kezd) {}
    // Each record has a four-byte head, type then length. From P = 0 with a length of 16 the data
    // starts at 4 and the next record at 20. False comes only at the exact end; one to three bytes
    // left over, or a length past the end, raise.
    bool Kovetkezo(TRekord& r)
    {
        if (P >= F.size())
            return false;
        if (P + 4 > F.size())
            Csonka();
        r.Tipus = qFromLittleEndian<quint16>(F.constData() + P);
        r.Hossz = qFromLittleEndian<quint16>(F.constData() + P + 2);
        r.Adat = P + 4;
        if (r.Adat + r.Hossz > F.size())
            Csonka();
        P = r.Adat + r.Hossz;
        return true;
    }
    // The next record's type without taking it; 0 at the end.
    quint16 KovetkezoTipus() const
    {
        return P + 4 <= F.size() ? qFromLittleEndian<quint16>(F.constData() + P) : 0;
    }

private:
    const QByteArray& F;
    qint64 P;
};

// Reading inside a record and, where a string may go on, the CONTINUE
// records after it: never past the last of them.
class TOlvaso {
public:
    // FReszek holds the record and its continuations in order, FResz is the piece being read and
    // FPoz the offset inside it. Folytatas must add the pieces before reading gets to them.
    TOlvaso(const QByteArray& Folyam, const TRekord& r) : F(Folyam) { FReszek << r; }
    void Folytatas(const TRekord& r) { FReszek << r; }
    quint8 U8()
    {
        Van();
        return quint8(F.at(FReszek.at(FResz).Adat + FPoz++));
    }
    quint16 U16()
    {
        // The low byte is taken in a statement of its own, since C++ does not fix which operand of
        // | is evaluated first. U32 does the same with its halves.
        quint8 a = U8();
        return quint16(a | (U8() << 8));
    }
    quint32 U32()
    {
        const quint32 a = U16();
        return a | (quint32(U16()) << 16);
    }
    void Atlep(qint64 n)
    {
        // Crosses from piece to piece without expecting a width byte, unlike Karakterek, so it
        // suits the data after a text but not characters. Zero skips nothing.
        while (n > 0) {
            Van();
            const qint64 most = std::min<qint64>(n, FReszek.at(FResz).Hossz - FPoz);
            FPoz += int(most);
            n -= most;
        }
    }
    // Cch characters: 8-bit ones through the code page, or UTF-16; where
    // the string goes on in a CONTINUE record, that record's first byte
    // gives the width again.
    QString Karakterek(qint64 Cch, bool Szeles, QStringDecoder* Kodlap)
    {
        QString s;
        while (Cch > 0) {
            // Example: 10 wide characters with 12 bytes left give 6 here; if the next piece starts
            // with a width byte of 0, the other 4 are read from 4 single bytes.
            if (FPoz >= FReszek.at(FResz).Hossz) {
                if (FResz + 1 >= FReszek.size())
                    Hiba(QStringLiteral("a szöveg túlfut a rekordján"));
                ++FResz;
                FPoz = 0;
                Szeles = (U8() & 1) != 0;
                continue;
            }
            const qint64 marad = FReszek.at(FResz).Hossz - FPoz;
            // A wide character is never split between pieces: one odd byte left gives db = 0,
            // which is refused, as the loop could not advance otherwise.
            const qint64 db = std::min<qint64>(Cch, Szeles ? marad / 2 : marad);
            if (db == 0)
                Hiba(QStringLiteral("a szöveg túlfut a rekordján"));
            const char* p = F.constData() + FReszek.at(FResz).Adat + FPoz;
            if (Szeles) {
                QString r(db, Qt::Uninitialized);
                // Read unit by unit through qFromLittleEndian because the text may start at an odd
                // address, where a cast to a 16-bit pointer would not be allowed.
                for (qint64 i = 0; i < db; ++i)
                    r[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
                s += r;
            } else {
                // Without a decoder, or with a code page Qt does not know, the bytes are taken as
                // Latin-1.
                s += Kodlap && Kodlap->isValid() ? Kodlap->decode(QByteArrayView(p, db))
                                                 : QString::fromLatin1(p, db);
            }
            FPoz += int(Szeles ? 2 * db : db);
            Cch -= db;
        }
        return s;
    }
    bool Vege() const { return FResz + 1 >= FReszek.size() && FPoz >= FReszek.at(FResz).Hossz; }

private:
    // A byte left to read, in this record or the next of the string.
    void Van()
    {
        // A loop rather than a test, so that continuations of zero length are passed over too.
        while (FPoz >= FReszek.at(FResz).Hossz) {
            if (FResz + 1 >= FReszek.size())
                Csonka();
            ++FResz;
            FPoz = 0;
        }
    }

    const QByteArray& F;
    QList<TRekord> FReszek;
    int FResz = 0, FPoz = 0;
};

// The CONTINUE records after a record go on with it.
void Folytatasok(TRekordok& rk, TOlvaso& o)
{
    // Looks at the type before taking the record, so the first one that is not a CONTINUE stays
    // for the caller's loop.
    while (rk.KovetkezoTipus() == rContinue) {
        TRekord c;
        rk.Kovetkezo(c);
        o.Folytatas(c);
    }
}

// Hely is the offset of the sheet's BOF record in the stream; Tipus 0 marks a worksheet, the only
// kind Lap accepts.
struct TLap {
    QString Nev;
    quint32 Hely = 0;
    int Tipus = 0;
};

// A number format shows a date, a time or both.
enum TDatum { dNem, dDatum, dIdo, dDatumIdo };

// Used for format numbers that have no FORMAT record read before the XF: 14 is a date, 22 a date
// with time, 0 a plain number.
TDatum BeepitettFormatum(int Index)
{
    if ((Index >= 14 && Index <= 17) || (Index >= 27 && Index <= 31) || (Index >= 34 && Index <= 36)
        || (Index >= 50 && Index <= 58))
        return dDatum;
    if ((Index >= 18 && Index <= 21) || (Index >= 32 && Index <= 33) || (Index >= 45 && Index <= 47))
        return dIdo;
    return Index == 22 ? dDatumIdo : dNem;
}

// A format string's kind: its y and d make it a date, its h and s a time
// (quoted texts, escaped characters and bracketed colours left out).
TDatum SajatFormatum(const QString& f)
{
    // The letter m is not counted, as it may mean month or minute; its neighbours decide.
    // "yyyy-mm" is a date through y, "mm:ss" a time through s.
    bool datum = false, ido = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i).toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype v = f.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote or bracket swallows the rest of the format.
            i = v < 0 ? f.size() : v;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // Skips the character after the sign, which is literal, a width or a filler: the d in
            // "\d" makes no date.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype v = f.indexOf(QLatin1Char(']'), i + 1);
            const QString b = f.mid(i + 1, (v < 0 ? f.size() : v) - i - 1).toLower();
            // Elapsed-time parts such as [h] or [mm] count as time. Other bracketed texts must be
            // skipped whole, or the d of [Red] would make a date.
            if (b == QLatin1String("h") || b == QLatin1String("hh") || b == QLatin1String("m")
                || b == QLatin1String("mm") || b == QLatin1String("s") || b == QLatin1String("ss"))
                ido = true;
            i = v < 0 ? f.size() : v;
        } else if (c == QLatin1Char('y') || c == QLatin1Char('d')) {
            datum = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            ido = true;
        }
    }
    return datum && ido ? dDatumIdo : datum ? dDatum : ido ? dIdo : dNem;
}

// A serial date of the workbook's date system as text.
QVariant DatumSzoveg(double Ertek, TDatum Fajta, bool Rendszer1904)
{
    // A value that cannot be a date stays a number instead of failing the sheet.
    if (!std::isfinite(Ertek) || Ertek < 0 || Ertek >= 2958466)   // up to 9999-12-31
        return Ertek;
    const qint64 nap = qint64(std::floor(Ertek));
    qint64 mp = std::llround((Ertek - double(nap)) * 86400.0);
    qint64 napok = nap;
    // Rounding to whole seconds can reach the next midnight: 0.999999 of a day is 86399.91
    // seconds, rounded to 86400, which becomes 00:00:00 of the following day.
    if (mp >= 86400) {
        mp -= 86400;
        ++napok;
    }
    QDate d;
    // In the 1900 system 59 gives 1900-02-28 and 61 gives 1900-03-01; the base moves back a day at
    // 60 to make up for the day that did not exist, so 60 also gives 1900-02-28.
    if (Rendszer1904)
        d = QDate(1904, 1, 1).addDays(napok);
    else   // serial 60 is the 29 February 1900 that never was
        d = napok < 60 ? QDate(1899, 12, 31).addDays(napok) : QDate(1899, 12, 30).addDays(napok);
    const QString ido = QStringLiteral("%1:%2:%3")
                            .arg(mp / 3600, 2, 10, QLatin1Char('0'))
                            .arg(mp / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(mp % 60, 2, 10, QLatin1Char('0'));
    // A pure time drops the whole days: 1.5 becomes 12:00:00. A pure date drops the time.
    switch (Fajta) {
    case dDatum: return d.toString(QStringLiteral("yyyy-MM-dd"));
    case dIdo: return ido;
    case dDatumIdo: return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + ido;
    case dNem: break;
    }
    return Ertek;
}

// Unpacks a number squeezed into 32 bits: bit 1 chooses a 30-bit integer over the top bits of a
// double, bit 0 divides by 100. Example: 49383 is 12345 * 4 + 3, so 12345 / 100 gives 123.45.
double RkErtek(quint32 Rk)
{
    double v;
    if (Rk & 2) {
        // The cast to a signed type comes before the shift, so negative integers keep their sign.
        v = double(qint32(Rk) >> 2);
    } else {
        const quint64 b = quint64(Rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &b, sizeof v);
    }
    return (Rk & 1) ? v / 100.0 : v;
}

// Serves one Lap call: Globalis appends to the lists without clearing them. It refers to the
// caller's stream, which must outlive it.
class TMunkafuzet {
public:
    explicit TMunkafuzet(const QByteArray& Folyam) : F(Folyam) {}

    std::optional<TCells> Lap(const QString& Nev)
    {
        Globalis();
        const TLap* lap = nullptr;
        // The first worksheet of the name wins; charts and other sheet kinds are passed over even
        // if the name fits.
        for (const TLap& l : FLapok)
            if (l.Tipus == 0 && l.Nev.compare(Nev, Qt::CaseInsensitive) == 0) {
                lap = &l;
                break;
            }
        if (!lap)
            return std::nullopt;
        // The offset comes from the file, so it must lie inside the stream and point to a BOF
        // before Cellak starts there; the sum is 64-bit so that it cannot wrap.
        if (qint64(lap->Hely) + 4 > F.size() || qFromLittleEndian<quint16>(F.constData() + lap->Hely) != rBof)
            Hiba(QStringLiteral("a(z) \"%1\" munkalap kezdete hibás").arg(lap->Nev));
        // Row 0 whole first (the headers), then the rest under them.
        TCells cellak;
        int szelesseg = 0;
        // The width has to be known before other rows are kept. Headers in A and C give szelesseg
        // 3, so column B is still read under them and D onwards is dropped.
        Cellak(lap->Hely, [&](int r, int c, const QVariant& v) {
            if (r == 0 && !v.isNull()) {
                cellak[0][c] = v;
                szelesseg = std::max(szelesseg, c + 1);
            }
        });
        qint64 db = cellak.value(0).size();
        Cellak(lap->Hely, [&](int r, int c, const QVariant& v) {
            if (r == 0 || c >= szelesseg || v.isNull())
                return;
            QMap<int, QVariant>& sor = cellak[r];
            // Only a cell not seen before counts towards the limit; a second record for the same
            // cell replaces its value.
            if (!sor.contains(c) && ++db > MaxCells)
                Hiba(QStringLiteral("a munkalapnak több mint %1 kitöltött cellája van").arg(MaxCells));
            sor[c] = v;
        });
        return cellak;
    }

private:
    QString Szoveg(TOlvaso& o, bool HosszU16)
    {
        // The length counts characters, not bytes; HosszU16 tells whether it is stored in two
        // bytes or one.
        const qint64 cch = HosszU16 ? o.U16() : o.U8();
        // BIFF5 texts are of the code page; BIFF8 ones Latin-1 or UTF-16.
        if (!FBiff8)
            return o.Karakterek(cch, false, FKodlap.get());
        const quint8 jelzo = o.U8();
        int futamok = 0;
        qint64 kiegeszites = 0;
        // Both sizes stand before the characters and their data after them. The data must be
        // skipped although unused, or the next string of the shared table would be read from the
        // wrong place.
        if (jelzo & 8)
            futamok = o.U16();
        if (jelzo & 4)
            kiegeszites = o.U32();
        const QString s = o.Karakterek(cch, (jelzo & 1) != 0, nullptr);
        o.Atlep(4LL * futamok);
        o.Atlep(kiegeszites);
        return s;
    }

    // Reads up to the first EOF, which closes the workbook's own part; the sheets lie after it and
    // are reached by their offsets. Must finish before Cellak, which uses its results.
    void Globalis()
    {
        TRekordok rk(F, 0);
        TRekord r;
        // The length is checked here because the version is read straight from the stream, not
        // through TOlvaso.
        if (!rk.Kovetkezo(r) || r.Tipus != rBof || r.Hossz < 4)
            Hiba(QStringLiteral("nem BIFF5/BIFF8 munkafüzet"));
        const quint16 verzio = qFromLittleEndian<quint16>(F.constData() + r.Adat);
        if (verzio != 0x0600 && verzio != 0x0500)
            Hiba(QStringLiteral("nem BIFF5/BIFF8 munkafüzet (változat: %1)").arg(verzio, 4, 16, QLatin1Char('0')));
        FBiff8 = verzio == 0x0600;
        while (rk.Kovetkezo(r) && r.Tipus != rEof) {
            TOlvaso o(F, r);
            switch (r.Tipus) {
            case rFilePass:
                Hiba(QStringLiteral("jelszóval védett munkafüzet"));
            case rCodePage: {
                const quint16 cp = o.U16();
                // 1200 is UTF-16 and 367 ASCII, neither needing a decoder; 1250, for example,
                // becomes "windows-1250".
                if (cp != 1200 && cp != 367)
                    FKodlap = std::make_unique<QStringDecoder>(QByteArray("windows-" + QByteArray::number(cp)).constData());
                break;
            }
            case rDateMode: F1904 = o.U16() == 1; break;
            case rFormat: {
                const quint16 index = o.U16();
                // The length of a format text takes two bytes in BIFF8 and one in BIFF5.
                FFormatumok[index] = SajatFormatum(Szoveg(o, FBiff8));
                break;
            }
            case rXf: {
                o.U16();
                const quint16 formatum = o.U16();
                // Settled at once from the formats read so far, so a FORMAT record counts only if
                // it comes before the XF that uses it. The position in FXf is the number the cells
                // refer to, hence one entry for each XF.
                FXf << (FFormatumok.contains(formatum) ? FFormatumok.value(formatum) : BeepitettFormatum(formatum));
                // Cells hold a 16-bit format index, so no cell could refer to an entry beyond
                // this.
                if (FXf.size() > 65536)
                    Hiba(QStringLiteral("túl sok cellaformátum"));
                break;
            }
            case rBoundSheet: {
                TLap l;
                l.Hely = o.U32();
                o.U8();
                l.Tipus = o.U8();
                l.Nev = Szoveg(o, false);
                FLapok << l;
                break;
            }
            case rSst: {
                // The table usually spans several records, so its continuations are collected
                // before the first string is read.
                Folytatasok(rk, o);
                o.U32();
                const qint64 egyedi = o.U32();
                if (egyedi > MaxSharedStrings)
                    Hiba(QStringLiteral("a megosztott szövegek táblája %1 szöveget jelez, több mint %2")
                             .arg(egyedi)
                             .arg(MaxSharedStrings));
                // Each string takes at least three bytes of the stream.
                FKozos.reserve(std::min<qint64>(egyedi, F.size() / 3));
                // A table that ends early is accepted with fewer strings; a cell pointing past
                // them is refused in Cellak.
                for (qint64 i = 0; i < egyedi && !o.Vege(); ++i)
                    FKozos << Szoveg(o, true);
                break;
            }
            default: break;
            }
        }
    }

    // Walks one sheet and hands each value to Cella as row, column, value, in the order of the
    // file, which is why Lap sorts them into maps.
    template <typename Fn>
    void Cellak(qint64 Kezd, Fn&& Cella)
    {
        TRekordok rk(F, Kezd);
        TRekord r;
        rk.Kovetkezo(r);   // the sheet's BOF
        // Must be called first on a cell record, as row and column open its data. The row needs no
        // check: 16 bits cannot exceed 65535.
        const auto hely = [&](TOlvaso& o, int& sor, int& oszlop) {
            sor = o.U16();
            oszlop = o.U16();
            if (oszlop > 255)
                Hiba(QStringLiteral("a(z) %1. sor %2. cellája a munkalap határain (A1:IV65536) kívül esik")
                         .arg(sor + 1)
                         .arg(oszlop + 1));
        };
        // An index with no XF entry leaves a plain number; with a date or time format the value
        // becomes text.
        const auto szam = [&](double v, quint16 xf) {
            const TDatum d = xf < FXf.size() ? FXf.at(xf) : dNem;
            return d == dNem ? QVariant(v) : DatumSzoveg(v, d, F1904);
        };
        int sor = 0, oszlop = 0;
        while (rk.Kovetkezo(r) && r.Tipus != rEof) {
            TOlvaso o(F, r);
            switch (r.Tipus) {
            // An embedded sheet ends with an EOF of its own, which would stop this loop before the
            // outer sheet's remaining cells.
            case rBof:
                Hiba(QStringLiteral("beágyazott lap a munkalapon"));
            case rLabelSst: {
                hely(o, sor, oszlop);
                o.U16();
                const quint32 i = o.U32();
                if (i >= quint32(FKozos.size()))
                    Hiba(QStringLiteral("a(z) %1. sor %2. cellájának megosztott szöveg sorszáma hibás: %3")
                             .arg(sor + 1)
                             .arg(oszlop + 1)
                             .arg(i));
                Cella(sor, oszlop, FKozos.at(i));
                break;
            }
            case rLabel:
            case rRString:
                hely(o, sor, oszlop);
                o.U16();
                Cella(sor, oszlop, Szoveg(o, true));
                break;
            case rNumber: {
                hely(o, sor, oszlop);
                const quint16 xf = o.U16();
                // The halves are read in separate statements to keep their order, low one first.
                const quint64 also = o.U32();
                const quint64 b = also | (quint64(o.U32()) << 32);
                double v;
                std::memcpy(&v, &b, sizeof v);
                Cella(sor, oszlop, szam(v, xf));
                break;
            }
            case rRk: {
                hely(o, sor, oszlop);
                const quint16 xf = o.U16();
                Cella(sor, oszlop, szam(RkErtek(o.U32()), xf));
                break;
            }
            case rMulRk: {
                if (r.Hossz < 6)
                    Csonka();
                hely(o, sor, oszlop);
                // Besides the pairs of format and number, six bytes each, the record holds row,
                // first and last column, six in all: 24 bytes make (24 - 6) / 6 = 3 cells. The
                // last column is not read.
                const int db = (r.Hossz - 6) / 6;
                for (int i = 0; i < db; ++i) {
                    const quint16 xf = o.U16();
                    const double v = RkErtek(o.U32());
                    if (oszlop + i > 255)
                        Hiba(QStringLiteral("a(z) %1. sor %2. cellája a munkalap határain (A1:IV65536) kívül esik")
                                 .arg(sor + 1)
                                 .arg(oszlop + i + 1));
                    Cella(sor, oszlop + i, szam(v, xf));
                }
                break;
            }
            case rBoolErr: {
                hely(o, sor, oszlop);
                o.U16();
                const quint8 v = o.U8();
                // The second byte tells an error from a Boolean, so the value has to be read
                // before its meaning is known.
                Cella(sor, oszlop, o.U8() ? QVariant() : QVariant(double(v != 0)));
                break;
            }
            case rFormula: {
                hely(o, sor, oszlop);
                const quint16 xf = o.U16();
                quint8 b[8];
                for (quint8& x : b)
                    x = o.U8();
                // Two 0xFF bytes at the end mark a result that is not a number; b[0] then gives
                // its kind: 0 a text held in the STRING record that follows, 1 a Boolean in b[2].
                // Other kinds report no cell.
                if (b[6] != 0xFF || b[7] != 0xFF) {
                    double v;
                    std::memcpy(&v, b, sizeof v);
                    Cella(sor, oszlop, szam(v, xf));
                } else if (b[0] == 1) {
                    Cella(sor, oszlop, double(b[2] != 0));
                } else if (b[0] == 0 && rk.KovetkezoTipus() == rString) {
                    TRekord s;
                    rk.Kovetkezo(s);
                    TOlvaso so(F, s);
                    Folytatasok(rk, so);
                    Cella(sor, oszlop, Szoveg(so, true));
                }
                break;
            }
            default: break;
            }
        }
    }

    const QByteArray& F;
    bool FBiff8 = true, F1904 = false;
    // Empty until a code page record sets it; used for BIFF5 texts only.
    std::unique_ptr<QStringDecoder> FKodlap;
    QMap<int, TDatum> FFormatumok;
    QList<TDatum> FXf;
    QList<TLap> FLapok;
    QStringList FKozos;
};

}  // namespace

// The workbook object lives for this one call, and the cells returned do not refer to Stream.
std::optional<TCells> ReadSheetCells(const QByteArray& Stream, const QString& SheetName)
{
    return TMunkafuzet(Stream).Lap(SheetName);
}

}  // namespace biffworkbook

// The INVOIC message of a 2 000-line invoice: the message generator (the
// invoice head and items through the invoice's data sets, its partner, the
// seller, the job bag, the delivery note, every value released) against the
// same reads sent bare through libpq, every value read as text and written
// tab-separated to a file, in the same process. As the message goes to the
// log in scrambled form, the bare side writes its text's scrambled copy to
// a file of its own. Prints the statements and the characters written of
// both sides and the lines per second. The first message of the process is
// timed apart; turns repeat until two agree within 10 %.
//
// Creates the database bench_ediinvoic from schema/business (see benchdb.h).
//
//   bench_ediinvoic [lines]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "base/kxcrypttools.h"
#include "framework/tervixcommontools.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/ediinvoic.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Both sides name this database: UjAdatbazis creates it for the generator's connection, and the
// bare libpq connection reads the same rows from it.
const QString AdatbazisNev = QStringLiteral("bench_ediinvoic");
// Must equal the EDI.Editel.gln value inserted in main. The seller segment carries it after UNH,
// so a difference would fail the text comparison.
const QString SajatGLN = QStringLiteral("5990000000000");

TBcd B(const char* s)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(s), b);
    return b;
}

// The bare side's decimals: a numeric text as an integer and its scale.
struct TTized {
    // The value is V / 10^Skala: "12.345" is V = 12345 with Skala = 3. The scale is not
    // normalised, so 27 and 27.00 have different V.
    __int128 V = 0;
    int Skala = 0;
};

// Reads libpq's text in place, without a string copy. "-2.50" gives V = -250, Skala = 2; an SQL
// null has length 0 and so counts as zero.
TTized Tized(const char* t, int n)
{
    TTized d;
    bool negativ = false, pont = false;
    for (int i = 0; i < n; ++i) {
        if (t[i] == '-')
            negativ = true;
        else if (t[i] == '.')
            pont = true;
        else if (t[i] >= '0' && t[i] <= '9') {
            d.V = d.V * 10 + (t[i] - '0');
            // The bool adds 1 for a digit after the point and 0 for one before it.
            d.Skala += pont;
        }
    }
    if (negativ)
        d.V = -d.V;
    return d;
}

// Ten to the power n; zero or a negative n gives 1. The result fits the signed 128 bits up to n =
// 38.
__int128 Tiz(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Exact, without rounding: the scales simply add up. Long products therefore grow in digits and
// must stay within 128 bits until Kerek shortens them.
TTized Szor(TTized a, TTized b) { return {a.V * b.V, a.Skala + b.Skala}; }

// Brings both to the larger scale first: 12.5 + 0.25 becomes 125 * 10 + 25 = 1275 with scale 2,
// that is 12.75.
TTized Plusz(TTized a, TTized b)
{
    const int s = std::max(a.Skala, b.Skala);
    return {a.V * Tiz(s - a.Skala) + b.V * Tiz(s - b.Skala), s};
}

// Rounded to `tizedes` places, ties away from zero.
TTized Kerek(TTized a, int tizedes)
{
    // With no more places than asked for, the value is only padded with zeros, so nothing is lost.
    if (a.Skala <= tizedes)
        return {a.V * Tiz(tizedes - a.Skala), tizedes};
    const __int128 d = Tiz(a.Skala - tizedes), x = a.V < 0 ? -a.V : a.V;
    // Works on the magnitude, so that negative ties also move away from zero. -2.345 to 2 places:
    // d = 10, x = 2345, quotient 234, remainder 5, doubled it reaches d, so 235 and -2.35.
    const __int128 q = x / d + (2 * (x % d) >= d ? 1 : 0);
    return {a.V < 0 ? -q : q, tizedes};
}

// Appended to s with `tizedes` places (at most 18), or without the trailing
// zeros of them.
void Hozza(QString& s, TTized a, int tizedes, bool nullakNelkul = false)
{
    // After this the scale is exactly `tizedes`, which the split into whole and fraction below
    // relies on.
    a = Kerek(a, tizedes);
    // Negated as unsigned, which is defined even for the smallest 128-bit value.
    const unsigned __int128 x = a.V < 0 ? -static_cast<unsigned __int128>(a.V) : static_cast<unsigned __int128>(a.V);
    // The whole part must fit 64 bits; a larger one would be cut.
    const unsigned long long egesz = static_cast<unsigned long long>(x / static_cast<unsigned long long>(Tiz(tizedes)));
    unsigned long long tort = static_cast<unsigned long long>(x % static_cast<unsigned long long>(Tiz(tizedes)));
    char b[64];
    // The sign is written by hand and taken after rounding: -0.001 at 2 places prints 0.00, and
    // -0.50 keeps its minus although its whole part is 0.
    int n = a.V < 0 ? std::snprintf(b, sizeof b, "-%llu", egesz) : std::snprintf(b, sizeof b, "%llu", egesz);
    int jegyek = tizedes;
    // Each zero dropped also shortens the width printed below: 2.5000 ends as 5 with one digit,
    // "2.5". A whole number ends with no digits and gets no decimal point either.
    if (nullakNelkul)
        for (; jegyek > 0 && tort % 10 == 0; --jegyek)
            tort /= 10;
    // The width restores the leading zeros the integer lost: 1.05 has tort = 5 and prints "05".
    if (jegyek > 0)
        n += std::snprintf(b + n, sizeof b - size_t(n), ".%0*llu", jegyek, tort);
    s += QLatin1String(b, n);
}

// For the few totals at the end. The line loop calls Hozza directly and so spares a temporary
// string per amount.
QString Szoveg(TTized a, int tizedes, bool nullakNelkul = false)
{
    QString t;
    Hozza(t, a, tizedes, nullakNelkul);
    return t;
}

// The same message built plainly from the bare reads' rows (an Editel
// invoice without a delivery note, as the bench makes): results in the
// order of the reads.
QString CsupaszUzenet(const std::vector<PGresult*>& r, const QString& kod, const QString& sajatGLN)
{
    // A missing column and an SQL null both read as empty text. The column is looked up by name at
    // every call, which suits the single-row results but not the line loop.
    const auto m = [](PGresult* res, int sor, const char* oszlop) {
        const int j = PQfnumber(res, oszlop);
        return j < 0 || PQgetisnull(res, sor, j) ? QString() : QString::fromUtf8(PQgetvalue(res, sor, j));
    };
    // Makes 2026-12-18 into 20261218; the cut to 8 characters drops a time of day, should the text
    // have one.
    const auto datum = [](QString t) { return t.remove(QLatin1Char('-')).left(8); };
    // The positions are those of olvasasok in main: head, lines, partner, seller at 4, job bags at
    // 6. A read inserted between them shifts these indexes.
    PGresult *fej = r[0], *tetelek = r[1], *partner = r[2], *ceg = r[4], *taskak = r[6];
    // Maps the job bag number to its item number, so each invoice line finds it without searching
    // the result again.
    QHash<QString, QString> cikkszamok;
    for (int i = 0; i < PQntuples(taskak); ++i)
        cikkszamok.insert(m(taskak, i, "taskaszam"), m(taskak, i, "cikkszam").trimmed());
    QString s;
    // Room for about a million characters, so that appending thousands of lines does not keep
    // reallocating the text.
    s.reserve(1 << 20);
    // Ends each segment with one newline. The segment count in UNT is taken from these newlines,
    // so a segment without one, or with two, would falsify it.
    const auto add = [&s](const QString& szegmens) {
        s += szegmens;
        s += QLatin1Char('\n');
    };
    // A partner without a country code counts as Hungarian. Both partner addresses use this value.
    const QString orszag = m(partner, 0, "iso_orszagkod").trimmed().isEmpty()
                               ? QStringLiteral("HU")
                               : m(partner, 0, "iso_orszagkod").trimmed().toUpper();
    // Each value goes through Ertek on its own, before the separators are put between them.
    // Releasing the joined text instead would also release the plus signs that part the elements.
    const auto cim = [&](PGresult* res, const char* nev, const char* utca, const char* varos, const char* isz) {
        return ediinvoic::Ertek(m(res, 0, nev)) + QLatin1Char('+') + ediinvoic::Ertek(m(res, 0, utca)) +
               QLatin1Char('+') + ediinvoic::Ertek(m(res, 0, varos)) + QStringLiteral("++") +
               ediinvoic::Ertek(m(res, 0, isz)) + QLatin1Char('+') + orszag;
    };
    // A comma-separated list read by position: the first goes into NAD+IV, the third into RFF+API.
    // value() gives empty text for a missing position, so a short list needs no check.
    const QStringList szamlaGLN = m(partner, 0, "par_edi_szamlaglnkod").split(QLatin1Char(','));
    const QString va = QStringLiteral("RFF+VA:") + ediinvoic::Ertek(m(partner, 0, "adoszam"));
    // Declares the separators used below. The newline that add appends stands in the place of the
    // segment terminator, which is why segments end in a newline and not in an apostrophe.
    add(QStringLiteral("UNA:+.? "));
    add(QStringLiteral("UNB+UNOD:3+") + sajatGLN + QStringLiteral(":14+") + m(partner, 0, "par_edi_glnkod").trimmed() +
        QStringLiteral(":14+") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd:HHmm")) +
        QLatin1Char('+') + kod + QStringLiteral("++INVOIC"));
    // Marks where the message proper begins: UNT counts the segments from here, leaving out UNA
    // and UNB.
    const qsizetype unh = s.size();
    add(QStringLiteral("UNH+") + kod + QStringLiteral("+INVOIC:D:96A:UN:EAN008"));
    // Cut to 17 characters first, colons removed after, so a number with a colon in its first 17
    // comes out shorter. Swapping the steps would change the text and fail the comparison.
    add(QStringLiteral("BGM+380+") +
        ediinvoic::Ertek(m(fej, 0, "szamlaszam").left(17).remove(QLatin1Char(':')).trimmed()) + QStringLiteral("+9"));
    add(QStringLiteral("DTM+137:") + datum(m(fej, 0, "kelt")) + QStringLiteral(":102"));
    add(QStringLiteral("DTM+35:") + datum(m(fej, 0, "teljesites")) + QStringLiteral(":102"));
    const int fizmod = m(fej, 0, "fizmod").toInt();
    // Modes 3 to 8 share one code. An empty or other mode leaves the code out, and the segment is
    // just "PAI+::".
    add(QStringLiteral("PAI+::") + (fizmod == 1 ? QStringLiteral("10") : fizmod == 2 ? QStringLiteral("42")
                                    : fizmod >= 3 && fizmod <= 8 ? QStringLiteral("31") : QString()));
    add(QStringLiteral("FTX+PUR+++:") + ediinvoic::Ertek(m(fej, 0, "megjegyzes")));
    add(QStringLiteral("RFF+DQ:"));
    add(QStringLiteral("NAD+BY+") + ediinvoic::Ertek(m(partner, 0, "par_edi_glnkod").trimmed()) +
        QStringLiteral("::9++") + cim(partner, "company", "street", "city", "zip"));
    add(va);
    add(QStringLiteral("NAD+IV+") + ediinvoic::Ertek(szamlaGLN.value(0).trimmed()) + QStringLiteral("::9++") +
        cim(partner, "ceg", "utca", "varos", "isz"));
    add(va);
    // Left out altogether when the partner has no bank, as with the bench's own partner.
    if (!m(partner, 0, "bank").isEmpty())
        add(QStringLiteral("FII+PB+") + ediinvoic::Ertek(m(partner, 0, "bank")));
    // Joins only the filled parts, so blank ones leave no double spaces: the bench's seller gives
    // "Fő utca 1".
    QStringList utca;
    for (const char* o : {"utcanev", "utcajelleg", "epulet", "lepcsohaz", "hazszam", "emelet", "ajto"})
        if (!m(ceg, 0, o).trimmed().isEmpty())
            utca << m(ceg, 0, o).trimmed();
    add(QStringLiteral("NAD+SU+") + sajatGLN + QStringLiteral("::9++") + ediinvoic::Ertek(m(ceg, 0, "nev")) +
        QLatin1Char('+') + ediinvoic::Ertek(utca.join(QLatin1Char(' '))) + QLatin1Char('+') +
        ediinvoic::Ertek(m(ceg, 0, "varos")) + QStringLiteral("++") + ediinvoic::Ertek(m(ceg, 0, "isz")) +
        QStringLiteral("+HU"));
    add(QStringLiteral("FII+RB+") + ediinvoic::Ertek(m(fej, 0, "bank")));
    add(QStringLiteral("RFF+VA:") + ediinvoic::Ertek(m(ceg, 0, "adoszam")));
    // Falls back to the partner's code when the list has no third number. The bench's partner has
    // one number only, so its code 1 is written.
    add(QStringLiteral("RFF+API:") + (szamlaGLN.value(2).trimmed().isEmpty() ? m(partner, 0, "code")
                                                                              : szamlaGLN.value(2).trimmed()));
    add(QStringLiteral("CUX+2:HUF:4"));
    add(QStringLiteral("PAT+3"));
    add(QStringLiteral("DTM+13:") + datum(m(fej, 0, "fizetes")) + QStringLiteral(":102"));
    // The lines, their columns found once.
    const auto o = [&](const char* nev) { return PQfnumber(tetelek, nev); };
    const int cDb = o("db"), cNetto = o("netto"), cEng = o("eng"), cFelar = o("felar"), cAfa = o("afa"),
              cTaska = o("taska"), cVtsz = o("vtsz"), cNev = o("nev"), cMe = o("me"),
              cMentes = o("nav_adomentes_id");
    const auto ertek = [&](int i, int j) { return Tized(PQgetvalue(tetelek, i, j), PQgetlength(tetelek, i, j)); };
    const auto szoveg = [&](int i, int j) {
        return QString::fromUtf8(PQgetvalue(tetelek, i, j), PQgetlength(tetelek, i, j));
    };
    // Appends the pieces left to right and closes the segment, without building a joined
    // temporary. Amounts are put into s by Hozza between such calls.
    const auto tag = [&s](auto&&... reszek) {
        ((s += reszek), ...);
        s += QLatin1Char('\n');
    };
    // szazad is 0.01: multiplying by it divides by 100 exactly, as it only raises the scale by 2.
    const TTized szaz{100, 0}, szazad{1, 2};
    struct TAfa {
        TTized Kulcs, Netto, Ertek, Brutto;
    };
    // Kept in the order the rates first appear on the lines, which is also the order of the tax
    // totals at the end of the message.
    std::vector<TAfa> afak;
    TTized osszNetto;
    const int n = PQntuples(tetelek);
    for (int i = 0; i < n; ++i) {
        const TTized db = ertek(i, cDb), egysegar = ertek(i, cNetto), afa = ertek(i, cAfa), eng = ertek(i, cEng);
        // The percentage to charge: 100 less the discount plus the surcharge. A 10 % discount with
        // a 5 % surcharge gives 95.
        const TTized szorzo = Plusz(Plusz(szaz, {-eng.V, eng.Skala}), ertek(i, cFelar));
        const TTized pontos = Szor(Szor(Szor(db, egysegar), szorzo), szazad);
        // Net and gross are each rounded from the exact amount. One piece at 12.345 with 5 % VAT
        // and no discount: net 12.35, gross 12.96225, so 12.96. Taking the gross from the rounded
        // net would give 12.97.
        const TTized netto = Kerek(pontos, 2), brutto = Kerek(Szor(Szor(pontos, Plusz(szaz, afa)), szazad), 2);
        // The difference, not a rounding of its own, so net plus VAT gives the gross on each line;
        // above, 12.96 - 12.35 = 0.61. Both have scale 2, so the integers subtract directly.
        const TTized afaErtek{brutto.V - netto.V, 2};
        QString cikkszam = cikkszamok.value(szoveg(i, cTaska));
        // A line whose job bag is unknown or has no item number gets a fixed text, so LIN and PIA
        // are not left empty.
        if (cikkszam.isEmpty())
            cikkszam = QStringLiteral("Nincs cikkszám megadva");
        cikkszam = ediinvoic::Ertek(cikkszam);
        const QString sorszam = QString::number(i + 1);
        tag(QLatin1String("LIN+"), sorszam, QLatin1String("++"), cikkszam, QLatin1String(":UP"));
        tag(QLatin1String("PIA+1+"), cikkszam, QLatin1String(":SA"));
        const QString vtsz = szoveg(i, cVtsz).trimmed();
        if (!vtsz.isEmpty())
            tag(QLatin1String("PIA+1+"), ediinvoic::Ertek(vtsz), QLatin1String(":HS"));
        // Cut to 35 before the colons go, as with the invoice number. "Tétel: 7 'A+B'" becomes
        // "Tétel 7 'A+B'" and is released after that.
        tag(QLatin1String("IMD+F++:::"), ediinvoic::Ertek(szoveg(i, cNev).left(35).remove(QLatin1Char(':')).trimmed()));
        s += QLatin1String("QTY+47:");
        Hozza(s, db, 4, true);
        tag(QLatin1Char(':'), ediinvoic::EgysegKod(szoveg(i, cMe), true));
        s += QLatin1String("MOA+128:");
        Hozza(s, brutto, 2);
        // The leading newline closes the segment whose amount Hozza has just written; the same
        // holds for the other texts here that begin with one.
        s += QLatin1String("\nMOA+66:");
        Hozza(s, netto, 2);
        s += QLatin1String("\nPRI+AAA:");
        Hozza(s, egysegar, 2);
        // The reference runs in tens: the third line is LIN+3 and RFF+LI:30.
        tag(QLatin1String("\nRFF+LI:"), QString::number((i + 1) * 10));
        s += QLatin1String("TAX+7+VAT+++:::");
        Hozza(s, afa, 2, true);
        const QString mentes = szoveg(i, cMentes).trimmed();
        // Any rate other than zero is S. For a zero rate the exemption code decides, with AAM when
        // the line has none.
        tag(QLatin1Char('+'), afa.V != 0 ? QStringLiteral("S")
                                         : ediinvoic::AfaKategoria(TBcd(), mentes.isEmpty() ? QStringLiteral("AAM")
                                                                                            : mentes));
        s += QLatin1String("MOA+124:");
        Hozza(s, afaErtek, 2);
        s += QLatin1String("\nMOA+203:");
        Hozza(s, netto, 2);
        s += QLatin1Char('\n');
        // Sums the rounded nets, so MOA+79 agrees with the line amounts printed above it.
        osszNetto = Plusz(osszNetto, netto);
        // Compared at a common scale of 4: 27 and 27.00 both become 270000 and fall into one
        // group, while their raw V would differ.
        auto k = std::find_if(afak.begin(), afak.end(),
                              [&](const TAfa& a) { return Kerek(a.Kulcs, 4).V == Kerek(afa, 4).V; });
        // insert may move the vector's storage, so k must be taken anew from its result.
        if (k == afak.end())
            k = afak.insert(afak.end(), {afa, {}, {}, {}});
        k->Netto = Plusz(k->Netto, netto);
        k->Ertek = Plusz(k->Ertek, afaErtek);
        k->Brutto = Plusz(k->Brutto, brutto);
    }
    // The grand totals come from the amounts stored in the invoice head, not from the sums of the
    // lines.
    const TTized fNetto = Tized(PQgetvalue(fej, 0, PQfnumber(fej, "dnetto")), PQgetlength(fej, 0, PQfnumber(fej, "dnetto")));
    const TTized fAfa = Tized(PQgetvalue(fej, 0, PQfnumber(fej, "dafa")), PQgetlength(fej, 0, PQfnumber(fej, "dafa")));
    add(QStringLiteral("UNS+S"));
    add(QStringLiteral("CNT+2:") + QString::number(n));
    add(QStringLiteral("MOA+79:") + Szoveg(osszNetto, 2));
    add(QStringLiteral("MOA+9:") + Szoveg(Plusz(fNetto, fAfa), 2));
    add(QStringLiteral("MOA+176:") + Szoveg(fAfa, 2));
    add(QStringLiteral("MOA+77:") + Szoveg(Plusz(fNetto, fAfa), 2));
    for (const TAfa& a : afak) {
        // Written twice for each rate: once before the net and VAT amounts, once more before the
        // gross. Both count as segments.
        const QString kulcs = QStringLiteral("TAX+7+VAT+++:::") + Szoveg(a.Kulcs, 2, true) + QStringLiteral("+S");
        add(kulcs);
        add(QStringLiteral("MOA+125:") + Szoveg(a.Netto, 2));
        add(QStringLiteral("MOA+124:") + Szoveg(a.Ertek, 2));
        add(kulcs);
        add(QStringLiteral("MOA+128:") + Szoveg(a.Brutto, 2));
    }
    const qsizetype szegmensek = QStringView(s).mid(unh).count(QLatin1Char('\n')) + 1;   // with UNT
    add(QStringLiteral("UNT+") + QString::number(szegmensek) + QLatin1Char('+') + kod);
    // The last segment gets no newline. The comparison in main runs to the end of the text, so
    // this matters too.
    s += QStringLiteral("UNZ+1+") + kod;
    return s;
}

}  // namespace

// Saves one invoice, times the generator and the bare side on it in turns, and stops with an error
// as soon as their messages differ.
int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; this way no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_ediinvoic", [&] {
        const int sorok = benchdb::Meret(argc, argv, 2000, 100);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, AdatbazisNev);
        // The partner's name holds a plus sign and the item number a colon, both separators of the
        // message, so the releasing of values is part of what is measured and compared.
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into cegadat (kod, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
            " (0, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '1');"
            "insert into partner (code, company, ceg, utca, varos, isz, adoszam, par_edi_glnkod, par_edi_szamlaglnkod)"
            " values (1, 'Lánc+Bolt Zrt.', 'Lánc+Bolt Zrt.', 'Fő út 1', 'Győr', '9021', '11111111-2-42',"
            " '5990000000017', '5990000000024');"
            "insert into taska (szam, taskaszam, cim, allapot, cikkszam) values (1, 'T1', 'Szórólap', 10, 'SZ:1');"
            "insert into tervixparams values ('EDI.Editel.gln', '5990000000000')"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 986;
        TervixCommonTools::AktUserKod = 950;
        TervixSzamlaMentes::TSzamla sz;
        sz.Fej.Partner = 1;
        sz.Fej.Nev = QStringLiteral("Lánc+Bolt Zrt.");
        sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = Date();
        sz.KorabbiKeltElfogadva = true;
        // Quantities run from 1 to 5, and every fourth line, from the first on, has 5 % VAT
        // instead of 27 %. 2000 lines give 500 and 1500, hence two tax groups. The price's third
        // decimal makes the rounding matter.
        for (int i = 0; i < sorok; ++i) {
            TervixSzamlaMentes::TSor s;
            s.Nev = QStringLiteral("Tétel: %1 'A+B'").arg(i);
            s.Taska = QStringLiteral("T1");
            s.Me = QStringLiteral("db");
            s.Db = TBcd(1 + i % 5);
            s.Netto = B("12.345");
            s.Afa = TBcd(i % 4 ? 27 : 5);
            sz.Sorok.push_back(s);
        }
        int kod = 0;
        {
            // Committed before the bare side connects, as another session sees only committed
            // rows.
            TPgTransaction tr(&conn);
            kod = TervixSzamlaMentes::Mentes(tr, sz).Kod;
            tr.Commit();
        }
        QTemporaryDir dir;
        // The bare side's reads: the generator's statements with its values.
        TTervixKimenoSzamlaData minta;
        // Opened for its statement texts: the bare side takes them from here instead of a copy, so
        // a change in the data set's SQL reaches both sides.
        minta.Megnyitas2(kod);
        const QString kodSzoveg = QString::number(kod);
        struct TOlvasas {
            QByteArray Sql;
            std::vector<QByteArray> Ertekek;
        };
        // CsupaszUzenet picks the results by their position in this list. "{T1}" is an array
        // literal for any($1); one element is enough, as all lines belong to the same job bag.
        const std::vector<TOlvasas> olvasasok = {
            {benchdb::Csupasz(minta.SQL()->Text(), {QStringLiteral("kod")}).toUtf8(), {kodSzoveg.toUtf8()}},
            {benchdb::Csupasz(minta.dsTetelek()->SQL()->Text(), {QStringLiteral("kod")}).toUtf8(), {kodSzoveg.toUtf8()}},
            {"select * from partner where code = $1", {"1"}},
            {"select count(*) from cegadat", {}},
            {"select * from cegadat where kod = $1", {"0"}},
            {"select s.szam, s.ceg, s.varos, s.utca, s.isz, to_char(s.kelt, 'YYYYMMDD') as keltszoveg,"
             " s.\"szallf_EDI_GLNkod\" from szamlaszallit x join szallito s on s.szam = x.szallito_kod"
             " where x.szamla_kod = $1 order by s.szam limit 1",
             {kodSzoveg.toUtf8()}},
            {"select taskaszam, cikkszam, rendszam from taska where taskaszam = any($1)", {"{T1}"}}};
        benchdb::TBare bare(AdatbazisNev);
        const QString naploFajl = dir.filePath(QStringLiteral("naplo.txt"));
        quint64 utasitasok = 0;
        qsizetype uzenetMeret = 0;
        auto turn = [&] {
            std::vector<TRatio> r;
            quint64 n = 0;
            // Counts the generator's statements. The hook refers to the local n, so it is taken
            // off below before n goes out of scope.
            SetStatementHook(&conn, [&n](const QString&) { ++n; });
            QElapsedTimer t;
            t.start();
            const ediinvoic::TEDIEredmeny e = ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
            const double edi = benchdb::Ms(t);
            SetStatementHook(&conn, {});
            utasitasok = n;
            if (!e.Hibalista.isEmpty())
                throw Exception(e.Hibalista);
            // Restarts the clock for the bare side. olvasas and nyers both count from here, so
            // nyers contains the reads as well as the message and its log copy.
            t.start();
            std::vector<PGresult*> eredmenyek;
            for (const TOlvasas& o : olvasasok) {
                std::vector<const char*> p;
                for (const QByteArray& v : o.Ertekek)
                    p.push_back(v.constData());
                // The closing 0 asks for text results, which Tized and the other readers need. The
                // pointers in p belong to olvasasok, which outlives the call.
                PGresult* res = PQexecParams(bare.Kapcsolat(), o.Sql.constData(), int(p.size()), nullptr, p.data(),
                                             nullptr, nullptr, 0);
                // Stored before the status is checked, so a failed result is cleared together with
                // the earlier ones.
                eredmenyek.push_back(res);
                if (PQresultStatus(res) != PGRES_TUPLES_OK) {
                    const QString hiba = QString::fromUtf8(PQerrorMessage(bare.Kapcsolat()));
                    for (PGresult* x : eredmenyek)
                        PQclear(x);
                    throw Exception(hiba);
                }
            }
            const double olvasas = benchdb::Ms(t);
            const QString uzenet = CsupaszUzenet(eredmenyek, kodSzoveg, SajatGLN);
            for (PGresult* x : eredmenyek)
                PQclear(x);
            // The message's copy in the log, scrambled.
            QFile naplo(naploFajl);
            if (!naplo.open(QIODevice::WriteOnly))
                throw Exception(QStringLiteral("cannot write ") + naploFajl);
            naplo.write((QStringLiteral("Adat:\r\n") + kxcrypttools::MakeScrambledBlock(uzenet)).toUtf8());
            // Closed before the time is taken, so that flushing the file's buffer counts in the
            // bare side's time.
            naplo.close();
            const double nyers = benchdb::Ms(t);
            // From UNH on (UNB holds the minute it was made) the two are one text.
            const qsizetype unh = e.EDI.indexOf(QLatin1String("\nUNH+"));
            // Runs after both times are taken, so it costs neither side. A change to the
            // generator's text or rounding has to be followed in CsupaszUzenet, or the bench stops
            // here.
            if (unh < 0 || QStringView(e.EDI).mid(unh) != QStringView(uzenet).mid(uzenet.indexOf(QLatin1String("\nUNH+"))))
                throw Exception(QStringLiteral("the bare side's message is not the generator's"));
            uzenetMeret = e.EDI.size();
            r.push_back({"INVOIC message, ms", edi, nyers});
            r.push_back({"lines per second", sorok * 1000.0 / edi, sorok * 1000.0 / nyers, "/s", false});
            // Beside it: the bare side's reads alone, without the message or its copy.
            r.push_back({"against the bare reads alone, ms", edi, olvasas, "ms", false});
            return r;
        };
        // The first message of the process also builds the tables kept for
        // the process (the country codes of the seller's address): shown
        // apart, outside the turns.
        {
            QElapsedTimer t;
            t.start();
            ediinvoic::Szamla_EDI_Generalas(false, QString(), kod, QStringLiteral("EDITEL"));
            std::printf("first message of the process: %.3f ms\n", benchdb::Ms(t));
        }
        const TSettled s = Settle(turn, 8);
        PrintSettled(s, "INVOIC", "bare reads");
        std::printf("statements per message: %llu (generator) / %zu (bare reads)\n",
                    static_cast<unsigned long long>(utasitasok), olvasasok.size());
        std::printf("characters of the message: %lld (both sides, each with its scrambled copy)\n",
                    static_cast<long long>(uzenetMeret));
        // conn is local to this function, so the global pointer is cleared before conn is
        // destroyed.
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}

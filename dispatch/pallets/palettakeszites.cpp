/*
 * Works out how pieces are packed on pallets and creates the pallet records of an instruction row.
 * The first functions are pure arithmetic on pieces, packs, layers and weights; the next ones read
 * defaults and earlier data from the database. Both ways of creating pallets, Letrehozas and
 * EgyszeruRaklap, follow one order: check the input, open a transaction, lock the instruction row
 * with Zarolas, take the next serial, insert through Beszuras, commit. The serial must be read
 * after the lock, otherwise two workstations could get the same number.
 */
#include "dispatch/pallets/palettakeszites.h"

#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/notes/szallitdata.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace Palettakeszites {

namespace {

// Integer quotient rounded towards zero, 0 for a divisor below 1.
int Hanyados(int A, int B) { return B < 1 ? 0 : A / B; }

}  // namespace

// Splits M pieces into full layers of A packs, loose packs and loose pieces, with K pieces to a
// pack, so that (Alap * Sor + Csomag) * K + Darab gives M again. For M 1330, A 4, K 50: 26 packs,
// 6 layers, 2 loose packs, 30 loose pieces. For M 130 there is no full layer, so Alap and Sor are
// 0, with 2 packs and 30 pieces. With K below 1 everything lands in Darab.
TElrendezes Elrendezes(int M, int A, int K)
{
    TElrendezes r;
    const int w = Hanyados(M, K);
    r.Sor = Hanyados(w, A);
    r.Alap = r.Sor != 0 ? A : 0;
    r.Csomag = A >= 1 && A <= w ? w - A * r.Sor : w;
    r.Darab = M - K * w;
    return r;
}

// Describes the packs in words: 130 pieces by 50 give "2 x 50 +  1 x 30", while 100 give "2 x 50".
// A pack size below 1 gives an empty text and also avoids a division by zero.
QString CsomagolasSzoveg(int N, int K)
{
    if (K < 1)
        return QString();
    const int w = N / K;
    QString s = QString::number(w) + L(" x ") + QString::number(K);
    if (w * K < N)
        s += L(" +  1 x ") + QString::number(N - w * K);
    return s;
}

// Weights go in as grams and come out as whole kilograms, rounded up. A partly filled pack counts
// as a whole box: 130 pieces of 12.5 g by 50 need 3 boxes; with boxes of 300 g and a tare of 20000
// g the sum is 1625 + 900 + 20000 = 22525 g, so 23 kg.
int PalettaSuly(int N, double U, int K, double B, double T)
{
    const double csomagok = K < 1 ? 0.0 : std::ceil(static_cast<double>(N) / K);
    return static_cast<int>(std::ceil((std::ceil(N * U + csomagok * B) + T) / 1000.0));
}

// Divides a quantity into full pallets and one remainder. With Alap 4, Koteg 50 and Sor 6 a pallet
// holds 1200; 3000 pieces give 2 full pallets (2400) and a remainder of 600. A quantity below 1
// allows neither kind. If the scheme holds less than one piece, the function returns early with
// the other fields at their defaults.
TSemaEredmeny SemaSzamitas(const TSema& S, double Elhelyezendo)
{
    TSemaEredmeny r;
    // The cast on the first factor makes the whole product 64-bit; without it the multiplication
    // would be done in int and could overflow.
    const qint64 n = static_cast<qint64>(S.Alap) * S.Koteg * S.Sor;
    r.Raklapon = static_cast<int>(n);
    if (n < 1 || S.Koteg == 0)
        return r;
    const qint64 p = static_cast<qint64>(std::trunc(Elhelyezendo));
    const qint64 egesz = p / n;
    r.RestLehet = egesz * n < p;
    r.EgeszLehet = p >= n;
    if (r.EgeszLehet) {
        r.Egesz = static_cast<int>(egesz);
        r.EgeszLeiras = CsomagolasSzoveg(r.Raklapon, S.Koteg);
        r.EgeszSuly = PalettaSuly(r.Raklapon, S.EgysegSuly, S.Koteg, S.DobozSuly, S.Tara);
    }
    if (r.RestLehet) {
        r.Rest = static_cast<int>(p - n * egesz);
        r.RestLeiras = CsomagolasSzoveg(r.Rest, S.Koteg);
        r.RestSuly = PalettaSuly(r.Rest, S.EgysegSuly, S.Koteg, S.DobozSuly, S.Tara);
    }
    r.EgeszOsszesen = static_cast<qint64>(r.Egesz) * n;
    r.RestOsszesen = r.RestLehet ? p - n * egesz : 0;
    return r;
}

// A positive override wins; otherwise the ordered quantity is divided by the pallet's content and
// rounded up, so 3000 by 1200 gives 3.
int OsszPaletta(int Felulbiralas, int Raklapon, double Pld)
{
    if (Felulbiralas > 0)
        return Felulbiralas;
    if (Raklapon < 1)
        return 0;
    // The small subtraction absorbs floating-point noise: a quotient a hair above 2 must not be
    // rounded up to 3 pallets.
    return static_cast<int>(std::ceil(Pld / Raklapon - 1e-9));
}

// One more than the highest serial among active pallets and those with status 30, active or not; 1
// if there are none. Gaps are not filled: with 1 and 3 in use the next is 4. Serials of other
// inactive pallets at the top end are given out again. The answer holds just while the instruction
// row is locked.
int KovetkezoPalettaSorszam(int Diszpo)
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce(max(sorszam), 0) + 1 from palettak where diszpokod = $1 and"
                                    " (aktiv or statusz = 30)"),
                     {Diszpo})
        .toInt();
}

// The first active state in the dictionary's order, or 0 when there is none.
int AlapAllapot()
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce((select kod from tervixszotar where szuro = 'palettaallapot' and"
                                    " szotar_x_aktiv order by sorrend, kod limit 1), 0)"))
        .toInt();
}

// Sums the content of active pallets alone, so an inactive one with status 30 does not count here
// although it still holds its serial.
double PalettazottMennyiseg(int Diszpo)
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce(sum(%1), 0) from palettak p where p.diszpokod = $1 and p.aktiv")
                         .arg(QLatin1String(DiszpoAllapot::RaklaponSQL)),  // sql-from-code: the fixed pallet expression
                     {Diszpo})
        .toDouble();
}

// Finds the packing scheme of the latest other row of the same job bag and type that has a
// non-zero base. "is not distinct from" lets two rows without a type match, which "=" would not.
// On failure E stays untouched and Uzenet holds the reason; on success E also carries the question
// to put to the user.
bool ElozoSema(int Diszpo, TElozoSema& E, QString& Uzenet)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select e.alap, coalesce(e.raklapsor, 0) as raklapsor, coalesce(e.koteg, 0) as koteg,"
                                " e.forgatas from szallit s join szallit e on e.taskaszam = s.taskaszam and e.tipus is"
                                " not distinct from s.tipus and e.kod <> s.kod and coalesce(e.alap, 0) <> 0 where s.kod"
                                " = :kod order by e.kod desc limit 1")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    q->Open();
    if (q->Eof()) {
        Uzenet = L("Nincs előzőleg kitöltött diszpósor a táskához!");
        return false;
    }
    auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
    E.Alap = f("alap")->AsInteger();
    E.Raklapsor = f("raklapsor")->AsInteger();
    E.Koteg = f("koteg")->AsInteger();
    E.Forgatas = f("forgatas")->AsString();
    E.Kerdes = L("Alap: ") + QString::number(E.Alap) + L("\rSor: ") + QString::number(E.Raklapsor) +
               L("\rCsomagolás: ") + QString::number(E.Koteg) + L("\rForgatás: ") + E.Forgatas + L("?");
    return true;
}

namespace {

// The instruction row locked for the creation.
struct TDiszpoSor {
    int Alap = 0, Sor = 0, Koteg = 0;
    // Held as QVariant so that a null in the row is passed on as null to the new pallet and does
    // not become 0.
    QVariant Forgatas;
    double Pld = 0;
    int Sablon = 0;
    QVariant Raklaptipus, Doboz, Raklapjel, EgysegSuly;
    bool Ok = false;
};

// Has to be called inside the transaction that inserts the pallets: "for update" holds the row
// until that transaction ends. The layout numbers are read with null as 0, so the callers can test
// them simply.
TDiszpoSor Zarolas(int Diszpo)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(alap, 0) as alap, coalesce(raklapsor, 0) as raklapsor, coalesce(koteg,"
                                " 0) as koteg, forgatas, coalesce(pld, 0) as pld, coalesce(raklapfo, 0) as raklapfo,"
                                " raklapkod, dobozkod, raklapjel, ekaer_suly, ok from szallit where kod = :kod for"
                                " update")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    q->Open();
    if (q->Eof())
        throw Exception(L("A diszpósor nem található!"));
    auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
    TDiszpoSor d;
    d.Alap = f("alap")->AsInteger();
    d.Sor = f("raklapsor")->AsInteger();
    d.Koteg = f("koteg")->AsInteger();
    d.Forgatas = f("forgatas")->AsVariant();
    d.Pld = f("pld")->AsFloat();
    d.Sablon = f("raklapfo")->AsInteger();
    d.Raklaptipus = f("raklapkod")->AsVariant();
    d.Doboz = f("dobozkod")->AsVariant();
    d.Raklapjel = f("raklapjel")->AsVariant();
    d.EgysegSuly = f("ekaer_suly")->AsVariant();
    d.Ok = f("ok")->AsBoolean();
    return d;
}

struct TUjPaletta {
    int Alap = 0, Sor = 0, Csomag = 0, Darab = 0, Koteg = 0;
    QVariant Forgatas;
    int Sorszam = 0, Osszes = 0, Suly = 0;
    bool Egesz = false;
    int Sablon = 0;
    QVariant Raklaptipus, Doboz, Raklapjel;
};

// Inserts one pallet, logs its first state and returns its key. The column names cross over
// between the tables: raklapkod of palettak takes Sablon, read from raklapfo, while the
// instruction's own raklapkod goes into raklaptipus. The parameters are matched by position, so
// columns and values must be changed together.
int Beszuras(int Diszpo, const TUjPaletta& P, int Allapot, bool Tobblet, const QString& Megjegyzes)
{
    const int kod =
        GlobalPgConnection
            ->QueryValue(QStringLiteral("insert into palettak (diszpokod, sorszam, osszpaletta, alap, sor, csomag, koteg,"
                                        " darab, forgatas, raklapjel, aktiv, statusz, allapot, tobblet, raklapkod,"
                                        " doboztipus, raklaptipus, egesz, suly, megjegyzes, letrehozta, x_ins_user)"
                                        " values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, true, $11, $12, $13, $14,"
                                        " $15, $16, $17, $18, $19, $20, $21) returning kod"),
                         {Diszpo, P.Sorszam, P.Osszes, P.Alap, P.Sor, P.Csomag, P.Koteg, P.Darab, P.Forgatas,
                          P.Raklapjel, TervixCommonTools::Nyomda.Ujpalettanyomtatva ? 0 : 1, Allapot, Tobblet, P.Sablon,
                          P.Doboz, P.Raklaptipus, P.Egesz, P.Suly, Megjegyzes, TervixCommonTools::CurUserData.nev,
                          TervixCommonTools::AktUserKod})
            .toInt();
    // Comes after the insert because the log entry needs the key it returned.
    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::PalettaAllapot, kod, Allapot);
    return kod;
}

}  // namespace

// Creates the full pallets first, then one pallet for each entry of Darabok, with serials running
// on across both groups, and returns the keys in that order. Joining aTr lets a caller make this
// part of a larger piece of work.
QList<int> Letrehozas(TPgTransaction& aTr, const TLetrehozas& Mit)
{
    // A count below 1 would make a pallet of negative or no pieces.
    for (int db : Mit.Darabok)
        if (db < 1)
            throw Exception(L("Érvénytelen mennyiség!"));
    TPgTransaction tr(aTr, TPgNesting::Join);
    // The row lock keeps a second workstation's creation for the same row
    // waiting until this one has written its serials.
    const TDiszpoSor d = Zarolas(Mit.Diszpo);
    if (d.Sablon == 0)
        throw Exception(L("Nincs raklapcímke sablon!"));
    if (d.Koteg < 1)
        throw Exception(L("Nincs megadva a csomagonkénti darabszám!"));
    const int allapot = AlapAllapot();
    const int n = d.Alap * d.Koteg * d.Sor;
    TUjPaletta p;
    p.Koteg = d.Koteg;
    p.Forgatas = d.Forgatas;
    p.Osszes = OsszPaletta(Mit.OsszesRaklap, n, d.Pld);
    p.Sablon = d.Sablon;
    p.Raklaptipus = d.Raklaptipus;
    p.Doboz = d.Doboz;
    p.Raklapjel = d.Raklapjel;
    // The caller may start higher but not lower than the next unused serial: with 4 next, a wish
    // for 10 gives 10, 11 and so on, and a wish for 2 gives 4.
    int sorszam = std::max(Mit.KovSzam, KovetkezoPalettaSorszam(Mit.Diszpo));
    QList<int> r;
    for (int i = 0; i < Mit.Egesz; ++i) {
        p.Alap = d.Alap;
        p.Sor = d.Sor;
        p.Csomag = 0;
        p.Darab = 0;
        p.Egesz = true;
        p.Suly = Mit.EgeszSuly;
        p.Sorszam = sorszam++;
        r << Beszuras(Mit.Diszpo, p, allapot, Mit.Tobblet, Mit.Megjegyzes);
    }
    for (int i = 0; i < Mit.Darabok.size(); ++i) {
        // A broken pallet gets its own layout from its piece count; the instruction's base and
        // pack size are just the measure.
        const TElrendezes e = Elrendezes(Mit.Darabok[i], d.Alap, d.Koteg);
        p.Alap = e.Alap;
        p.Sor = e.Sor;
        p.Csomag = e.Csomag;
        p.Darab = e.Darab;
        p.Egesz = false;
        // Sulyok may be shorter than Darabok; pallets beyond its end get weight 0.
        p.Suly = i < Mit.Sulyok.size() ? Mit.Sulyok[i] : 0;
        p.Sorszam = sorszam++;
        r << Beszuras(Mit.Diszpo, p, allapot, Mit.Tobblet, Mit.Megjegyzes);
    }
    tr.Commit();
    return r;
}

// For callers without a transaction of their own. An exception from the inner call skips the
// Commit.
QList<int> Letrehozas(const TLetrehozas& Mit)
{
    TPgTransaction tr(GlobalPgConnection.data());
    const QList<int> r = Letrehozas(tr, Mit);
    tr.Commit();
    return r;
}

// Creates one pallet of Ivszam sheets with Produkcio pieces on each. It is stored as base 1,
// Ivszam layers and Produkcio as pack size, so the usual quantity formula yields their product:
// 500 sheets of 8 give 4000. A closed instruction row is refused after locking, so it cannot be
// closed between the test and the insert.
int EgyszeruRaklap(int Diszpo, int Sablon, int RaklapTipus, int Ivszam, int Produkcio)
{
    if (Ivszam < 1)
        throw Exception(L("Érvénytelen mennyiség!"));
    if (Produkcio < 1)
        throw Exception(L("Érvénytelen produkciószám!"));
    TPgTransaction tr(GlobalPgConnection.data());
    const TDiszpoSor d = Zarolas(Diszpo);
    if (d.Ok)
        throw Exception(L("Lezárt diszpósor!"));
    // The same default state as every other list of pallet states: the first
    // in their order.
    const int allapot = AlapAllapot();
    const double tara =
        GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce((select tomeg_g from raklapok where kod = $1), 0)"), {RaklapTipus})
            .toDouble();
    TUjPaletta p;
    p.Alap = 1;
    p.Sor = Ivszam;
    p.Koteg = Produkcio;
    p.Forgatas = 1;
    // With 4000 pieces a pallet and 10000 ordered this gives 3. The product is formed in double,
    // so large counts do not overflow int.
    p.Osszes = static_cast<int>(std::ceil(d.Pld / (static_cast<double>(Ivszam) * Produkcio) - 1e-9));
    p.Sorszam = KovetkezoPalettaSorszam(Diszpo);
    p.Egesz = true;
    // For 500 sheets of 8 pieces at 5 g and a tare of 15000 g: 20000 + 15000 = 35000 g, so 35 kg.
    // A null unit weight counts as 0 and leaves the tare alone.
    p.Suly = static_cast<int>(std::ceil((Produkcio * d.EgysegSuly.toDouble() * Ivszam + tara) / 1000.0));
    p.Sablon = Sablon;
    // Without a pallet type the column is stored as null rather than 0, and the tare query above
    // falls back to 0 when it finds no such type.
    p.Raklaptipus = RaklapTipus > 0 ? QVariant(RaklapTipus) : QVariant();
    p.Raklapjel = d.Raklapjel;
    const int kod = Beszuras(Diszpo, p, allapot, false, QString());
    tr.Commit();
    return kod;
}

}  // namespace Palettakeszites

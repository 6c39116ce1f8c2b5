/*
 * Works out how a job's products fill boxes and pallets, and what the export freight of that
 * shipment may cost. The box side runs from the gluing kind to a product size, then Kalkulacio
 * tries the boxes read by Dobozok in two orientations and returns one line per fitting layout. The
 * freight side adds up a gross weight, compares it with the volume weight and looks up carrier
 * bands. Lengths are in mm, piece weights in grams and results in kg, so the divisions by 1000 and
 * 1e9 are unit changes. No state is kept between calls.
 */
#include "dispatch/pallets/dobozkalkulacio.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace DobozKalkulacio {

namespace {

// Whole times B goes into A; a quotient a hair below a whole number (3.6 is
// not exact in binary) counts as that number.
int Lefele(double A, double B) { return B <= 0 ? 0 : static_cast<int>(std::floor(A / B + 1e-9)); }

}  // namespace

double RagasztasSzorzo(int Ragasztas)
{
    switch (Ragasztas) {
    case 1: return 3.6;
    case 2: return 5;
    default: return 1;
    }
}

// The braces fill width, height and thickness in that order. With X 100, Y 50, Z 30, kind 1 gives
// a width of 2 * 50 + 30 + 30 = 160 and a height of 150; kind 3 gives 100 by 30 with thickness 50
// and leaves V out.
TTermekMeret TermekMeret(int Ragasztas, double X, double Y, double Z, double V)
{
    switch (Ragasztas) {
    case 1: return {2 * Y + Z + 30, X + Y, V};
    case 2: return {Y + Z + 12, X + Y, V};
    case 3: return {X, Z, Y};
    default: return {X, Y, V};
    }
}

int HasznosMagassag(int RakhelyCm, int RaklapMm)
{
    // Centimetres become millimetres first: a 180 cm place over a 144 mm pallet leaves 1656 mm.
    return RaklapMm < RakhelyCm * 10 ? RakhelyCm * 10 - RaklapMm : 0;
}

int Szukseges(double A, double B)
{
    // Kalkulacio passes 0 here when not one layer of boxes fits under the usable height, so this
    // also prevents a division by zero.
    if (B < 1)
        return 0;
    // The small subtraction keeps a quotient a hair above a whole number from costing one more
    // pallet; 1000 pieces at 300 a pallet still give 4.
    return static_cast<int>(std::ceil(A / B - 1e-9));
}

QList<TSor> Kalkulacio(const TBemenet& B, const QList<TDoboz>& Dobozok)
{
    QList<TSor> r;
    // Written as a negated conjunction so that a NaN, which fails every comparison, also gives the
    // empty list.
    if (!(B.Tomeg > 0 && B.Szelesseg > 0 && B.Magassag > 0 && B.Vastagsag > 0 && B.MaxHossz > 0 && B.MaxSzel > 0 &&
          B.MaxSor > 0 && B.Darab > 0))
        return r;
    const double tf = B.Vastagsag * RagasztasSzorzo(B.Ragasztas);
    const int max = B.MaxHossz * B.MaxSzel * B.MaxSor;
    for (const TDoboz& d : Dobozok) {
        for (const bool keresztben : {true, false}) {
            TSor s;
            s.Kod = d.Kod;
            s.Nev = d.Nev;
            s.Dimenzio = QStringLiteral("%1x%2x%3").arg(d.Hosszusag).arg(d.Szelesseg).arg(d.Magassag);
            s.Irany = keresztben ? L("keresztben") : L("hosszában");
            // Products stand upright. A box 300 long, 200 wide and 150 high with products 90 wide,
            // 60 high and 5 thick holds, crosswise, 3 columns of 40 in 2 rows, so Fer is 240; with
            // the default maxima Szamolt is then 27.
            s.Oszlop = Lefele(keresztben ? d.Hosszusag : d.Szelesseg, B.Szelesseg);
            s.Oszlopban = Lefele(keresztben ? d.Szelesseg : d.Hosszusag, tf);
            s.Sor = Lefele(d.Magassag, B.Magassag);
            s.Fer = s.Oszlop * s.Oszlopban * s.Sor;
            if (s.Sor < 1 || s.Fer < 1)
                continue;
            s.Szamolt = std::min(s.Fer, max);
            // May be 0 when the box is higher than the usable height: the line is still listed,
            // with no boxes a pallet and Szukseges 0.
            const int retegek = Lefele(B.Hasznos, d.Magassag);
            s.Raklapon = retegek * d.Alap;
            // The pallet's own height is part of the volume, and its base is used even if the
            // boxes cover less of it.
            s.Terfogat = (static_cast<double>(retegek) * d.Magassag + B.RaklapMagassag) * B.RaklapSzelesseg *
                         B.RaklapHosszusag / 1e9;
            s.ArDoboz = d.NettoAr;
            s.Ar1000 = s.Szamolt > 0 ? d.NettoAr / s.Szamolt * 1000 : 0;
            // What a box holds is what is counted into it: the weights and
            // the pallets follow the counted products.
            s.TermekKg = s.Szamolt * B.Tomeg / 1000;
            // Widened before multiplying, so the product is formed in 64 bits.
            s.RaklaponDb = static_cast<qint64>(s.Raklapon) * s.Szamolt;
            s.NettoKg = (s.Raklapon * s.Szamolt * B.Tomeg + s.Raklapon * d.Suly) / 1000;
            s.Ertek = s.Raklapon * d.NettoAr;
            s.Szukseges = Szukseges(B.Darab, static_cast<double>(s.RaklaponDb));
            s.Illeszkedik = s.Sor <= B.MaxSor && (s.Oszlop <= B.MaxHossz || s.Oszlop <= B.MaxSzel);
            s.Nehez = s.TermekKg >= 25;
            // Equality covers all fields, Irany included, so both orientations of a square box
            // stay in the list.
            if (!r.contains(s))
                r << s;
        }
    }
    return r;
}

// The inner join drops boxes without a row for this pallet kind. Null sizes arrive as 0, which
// Lefele turns into 0 pieces, so Kalkulacio skips such a box instead of dividing by zero.
QList<TDoboz> Dobozok(int RaklapKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select d.kod, d.megnevezes, coalesce(d.hosszusag, 0) as hosszusag, coalesce(d.szelesseg,"
                                " 0) as szelesseg, coalesce(d.magassag, 0) as magassag, coalesce(d.suly, 0) as suly,"
                                " coalesce(d.netto_ar, 0) as netto_ar, coalesce(r.alap, 0) as alap from dobozok d join"
                                " dobozraklapon r on r.doboz_kod = d.kod and r.raklap_kod = :raklap where d.aktiv order"
                                " by d.kod")));
    q->ParamByName(QStringLiteral("raklap"))->SetAsInteger(RaklapKod);
    q->Open();
    QList<TDoboz> r;
    for (; !q->Eof(); q->Next()) {
        auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
        r << TDoboz{f("kod")->AsInteger(),     f("megnevezes")->AsString(), f("hosszusag")->AsInteger(),
                    f("szelesseg")->AsInteger(), f("magassag")->AsInteger(), f("suly")->AsFloat(),
                    f("netto_ar")->AsFloat(),    f("alap")->AsInteger()};
    }
    return r;
}

// The products' total and the weight of one box are rounded to whole grams, the pallet's is not.
// 1000 pieces of 12.3456 g give 12.346 kg, 40 boxes of 250 g give 10 kg and 2 pallets of 22000 g
// give 44 kg, 66.346 kg together.
TBrutto BruttoTomegReszek(double Darab, double DarabSulyG, double DobozSulyG, double RaklapTomegG, int Dobozok,
                          int Raklapok)
{
    TBrutto t;
    t.Termek = std::round(Darab * DarabSulyG) / 1000;
    t.Doboz = Dobozok * (std::round(DobozSulyG) / 1000);
    t.Raklap = Raklapok * (RaklapTomegG / 1000);
    return t;
}

double BruttoTomeg(double Darab, double DarabSulyG, double DobozSulyG, double RaklapTomegG, int Dobozok, int Raklapok)
{
    return BruttoTomegReszek(Darab, DarabSulyG, DobozSulyG, RaklapTomegG, Dobozok, Raklapok).Osszes();
}

double Arfolyam(const QString& Dev)
{
    const QString d = Dev.trimmed().toUpper();
    if (d.isEmpty() || d == L("HUF"))
        return 1;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select arfolyam from dev where upper(dev) = :dev")));
    q->ParamByName(QStringLiteral("dev"))->SetAsString(d);
    q->Open();
    // The 0 for an unknown currency is refused by ForintAr, so it cannot turn a price into nothing
    // there.
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

// Must stay the same rule as the greatest(...) in the query of LegjobbFuvarok, or the band and its
// cost would follow different weights.
double ElszamoltTomeg(double Terfogat, double Egyutthato, double Brutto)
{
    return std::max(Terfogat * Egyutthato, Brutto);
}

double ForintAr(double Ar, const QString& Dev, double Arfolyam)
{
    const QString d = Dev.trimmed().toUpper();
    if (d.isEmpty() || d == L("HUF"))
        return Ar;
    if (!(Arfolyam > 0))
        throw Exception(L("A(z) %1 deviza árfolyama hiányzik vagy hibás (0-nál nagyobb érték kell)").arg(Dev.trimmed()));
    return Ar * Arfolyam;
}

// Bands too small for the chargeable weight are left out, then the smallest band comes first, the
// lower price next, and the longer transit time on a tie. A 500 kg band therefore precedes a
// cheaper 1000 kg one.
QList<TAjanlat> LegjobbFuvarok(double Brutto, double Terfogat, const QString& Orszag, const QString& Isz)
{
    if (Brutto <= 0)
        throw Exception(L("Tömeg nincs kitöltve!"));
    if (Orszag.trimmed().isEmpty())
        throw Exception(L("Cél ország nincs kitöltve!"));
    if (Isz.trimmed().isEmpty())
        throw Exception(L("Cél ISZ nincs kitöltve!"));
    // Each head's bands are compared with its own chargeable weight, as the
    // freight cost of the chosen band is.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral("select f.kod, p.company, f.orszag, f.zona, l.elszam_tomeg_kg, l.ar, l.dev, i.tranzitido from"
                       " exportfuvaral l join exportfuvarfo f on f.kod = l.fuvarfokod join exportfuvarisz i on"
                       " i.fuvarfokod = f.kod left join partner p on p.code = f.partner where l.elszam_tomeg_kg >="
                       " greatest(cast(:terfogat as double precision) * coalesce(f.terfogat_egyutthato, 1),"
                       " cast(:brutto as double precision)) and f.orszagkod2 = :orszag and ((coalesce(i.iszig, '') <> ''"
                       " and cast(:isz as text) between substr(upper(i.isztol), 1, 2) and substr(upper(i.iszig), 1, 2))"
                       " or (coalesce(i.iszig, '') = '' and substr(upper(i.isztol), 1, 2) = :isz)) order by"
                       " l.elszam_tomeg_kg, l.ar, i.tranzitido desc nulls last limit 3")));
    q->ParamByName(QStringLiteral("terfogat"))->SetAsFloat(Terfogat);
    q->ParamByName(QStringLiteral("brutto"))->SetAsFloat(Brutto);
    q->ParamByName(QStringLiteral("orszag"))->SetAsString(Orszag.trimmed().toUpper());
    // Postcodes are compared as text on two characters: 1234 becomes 12 and matches a range from
    // 10 to 19. A row without an upper end matches its own prefix only.
    q->ParamByName(QStringLiteral("isz"))->SetAsString(Isz.trimmed().toUpper().left(2));
    q->Open();
    QList<TAjanlat> r;
    // Fields are read by position, so the select list and the members of TAjanlat must keep the
    // same order.
    for (; !q->Eof(); q->Next())
        r << TAjanlat{q->Fields()[0]->AsInteger(), q->Fields()[1]->AsString(), q->Fields()[2]->AsString(),
                      q->Fields()[3]->AsString(),  q->Fields()[4]->AsFloat(),  q->Fields()[5]->AsFloat(),
                      q->Fields()[6]->AsString(),  q->Fields()[7]->AsInteger()};
    return r;
}

}  // namespace DobozKalkulacio

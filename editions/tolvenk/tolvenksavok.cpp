/*
 * Reads the master tables into sorted vectors and answers price, percent and machine look-ups from
 * them by binary search. Sorok turns any query into TRekord rows, and TTorzsek::Betolt distributes
 * those rows over its vectors. The look-ups work only while each vector keeps the order Betolt
 * gave it. They return pointers into those vectors, so a pointer must not be kept past the next
 * Betolt. A missing band or row gives 0 or nullptr, not an error.
 */
#include "editions/tolvenk/tolvenksavok.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace TolvenkKalk {

// A column that is missing or null reads as 0, because value() then returns an empty QVariant.
// Names are matched case-sensitively against the lower-case keys made by Sorok.
double TRekord::F(const char* Nev) const
{
    const QVariant v = FErtek.value(QLatin1String(Nev));
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return v.toDouble();
}

qint64 TRekord::I(const char* Nev) const
{
    return qint64(std::nearbyint(F(Nev)));
}

bool TRekord::B(const char* Nev) const
{
    return FErtek.value(QLatin1String(Nev)).toBool();
}

QString TRekord::S(const char* Nev) const
{
    return FErtek.value(QLatin1String(Nev)).toString();
}

// A column that was read as null has no kind of its own, so it takes the default branch: text and
// booleans stay as they are, anything else becomes a double. Setting null on a whole-number column
// stores 0. A whole-number column given 2.5 stores 2, and 3.5 stores 4.
void TRekord::Set(const char* Nev, const QVariant& Ertek)
{
    const QString n = QLatin1String(Nev);
    const QVariant regi = FErtek.value(n);
    // The column keeps its own kind: a whole-number column takes the
    // rounded value, as a float written into an integer field does.
    switch (regi.typeId()) {
    case QMetaType::Int:
        FErtek[n] = int(std::nearbyint(Ertek.toDouble()));
        break;
    case QMetaType::LongLong:
        FErtek[n] = qint64(std::nearbyint(Ertek.toDouble()));
        break;
    case QMetaType::Bool:
        FErtek[n] = Ertek.toBool();
        break;
    case QMetaType::QString:
        FErtek[n] = Ertek.toString();
        break;
    default:
        FErtek[n] = Ertek.typeId() == QMetaType::QString || Ertek.typeId() == QMetaType::Bool ? Ertek
                                                                                              : QVariant(Ertek.toDouble());
    }
}

// Compares the present values with the copy taken by Rogzit. The null test comes first so that a
// null replaced by 0 counts as a change. A column added later with a value counts as well.
QStringList TRekord::Valtozott() const
{
    QStringList r;
    for (auto it = FErtek.cbegin(); it != FErtek.cend(); ++it) {
        const QVariant regi = FEredeti.value(it.key());
        if (regi.isNull() != it.value().isNull() || regi != it.value())
            r << it.key();
    }
    // QHash has no fixed order, so sorting makes the list the same on each run.
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<TRekord> Sorok(TPgConnection* C, const QString& Sql, const QVariantList& Params)
{
    Q_UNUSED(C);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    // Values are bound by position: Params[0] goes to :p1, Params[1] to :p2, so the SQL text must
    // use these names.
    for (int i = 0; i < Params.size(); ++i)
        q->ParamByName(QStringLiteral("p%1").arg(i + 1))->SetValue(Params[i]);
    q->Open();
    std::vector<TRekord> r;
    const int n = q->Fields().Count();
    for (; !q->Eof(); q->Next()) {
        TRekord s;
        for (int i = 0; i < n; ++i) {
            TField* f = q->Fields()[i];
            s.Mezok().insert(f->FieldName().toLower(), f->IsNull() ? QVariant() : f->AsVariant());
        }
        // The snapshot is taken once the row is complete, so a freshly read row reports no changed
        // columns.
        s.Rogzit();
        r.push_back(std::move(s));
    }
    return r;
}

// With bands 0: 10, 100: 8, 500: 5 and a quantity of 250, the first 100 cost 1000, and the next
// band starts above 250, so the remaining 150 cost 1200, together 2200. With bands 50: 10, 100: 8
// and 120, the 50 between the starts cost 500 and the other 70 cost 560.
double HalmozottSavAr(const std::vector<TSavAr>& Savok, double Mennyiseg)
{
    if (Savok.empty())
        return 0;
    const size_t n = Savok.size();
    double eredmeny = 0;
    double maradek = Mennyiseg;
    size_t i = 0;
    double t = double(Savok[0].Tol);
    // A quantity that does not pass the first start is charged whole at the first price.
    if (t >= Mennyiseg)
        return Savok[0].Ar * Mennyiseg;
    double ar = Savok[0].Ar;
    double elozo = t;
    ++i;
    while (i < n || maradek > 0) {
        // The index is held at the last band because with a single band the loop still has to run
        // once, on maradek alone, to charge the quantity.
        const TSavAr& s = Savok[std::min(i, n - 1)];
        t = double(s.Tol);
        if (t > Mennyiseg) {
            eredmeny += maradek * ar;
            maradek = 0;
        } else {
            eredmeny += (t - elozo) * ar;
            maradek -= t - elozo;
        }
        ar = s.Ar;
        elozo = t;
        if (i < n)
            ++i;
        // After the last band no further start can close it, so whatever is left is charged at its
        // price and the loop ends.
        if (i >= n) {
            eredmeny += maradek * ar;
            maradek = 0;
        }
    }
    return eredmeny;
}

namespace {

std::array<double, 8> Arak(const TRekord& s, const char* Elotag)
{
    std::array<double, 8> a{};
    for (int i = 0; i < 8; ++i)
        a[size_t(i)] = s.F((QByteArray(Elotag) + QByteArray::number(i + 1)).constData());
    return a;
}

// The sorting in Betolt and the searches in Savok must share this order; changing it in one place
// only would make the searches miss rows.
bool SavKisebb(const TGepSav& a, const TGepSav& b)
{
    if (a.Gep != b.Gep)
        return a.Gep < b.Gep;
    if (a.Index != b.Index)
        return a.Index < b.Index;
    return a.Tol < b.Tol;
}

}  // namespace

// Starts from an empty object, so a second load replaces the rows instead of adding to them.
void TTorzsek::Betolt(TPgConnection* C)
{
    *this = TTorzsek();
    for (const TRekord& s : Sorok(C, QStringLiteral("select * from ktg order by kod"))) {
        TKtgAdat k;
        k.Kod = int(s.I("kod"));
        k.Nev = s.S("nev");
        k.Muvelet = int(s.I("muvelet"));
        k.Tipus = int(s.I("tipus"));
        k.Hozalek = s.B("hozalek");
        k.HozTipus = int(s.I("hoztipus"));
        k.MinimumIv = s.F("minimumiv");
        k.MinimumAr = s.F("minimumar");
        k.Kerekit = s.B("kerekit");
        k.Feluletes = s.B("feluletes");
        k.SavFormankent = s.B("savformankent");
        k.SavosArEgyben = s.B("savosaregyben");
        k.Kalkfigyel = s.S("kalkfigyel");
        k.Kotelezo = s.B("kotelezo");
        k.MeretKod = int(s.I("meretkod"));
        Ktg.push_back(k);
    }
    for (const TRekord& s : Sorok(C, QStringLiteral("select kod, dbtol, ar from ktgarsav order by kod, dbtol, id"))) {
        const int kod = int(s.I("kod"));
        // Rows arrive ordered by kod, so comparing with the last group is enough to decide whether
        // a new one starts.
        if (KtgArsav.empty() || KtgArsav.back().first != kod)
            KtgArsav.push_back({kod, {}});
        KtgArsav.back().second.push_back({qint64(std::trunc(s.F("dbtol"))), s.F("ar")});
    }
    // The look-up treats dbig as the start of a band: a row applies from its dbig up to the next
    // one.
    for (const TRekord& s : Sorok(C, QStringLiteral("select kod, dbig, percent from hozzalek order by kod, dbig, id")))
        Hozzalek.emplace_back(int(s.I("kod")), s.F("dbig"), s.F("percent"));
    for (TRekord& s : Sorok(C, QStringLiteral("select * from gep order by kod")))
        Gep.emplace_back(int(s.I("kod")), std::move(s));
    for (const TRekord& s : Sorok(C, QStringLiteral("select * from gepar order by gep, index, ivtol, kod")))
        Gepar.push_back({int(s.I("gep")), s.S("index"), s.F("ivtol"), Arak(s, "ar")});
    for (const TRekord& s : Sorok(C, QStringLiteral("select * from gepbear order by gep, index, ivtol, kod")))
        Gepbear.push_back({int(s.I("gep")), s.S("index"), s.F("ivtol"), Arak(s, "ar")});
    for (const TRekord& s : Sorok(C, QStringLiteral("select * from hozgep order by gep, dbig, kod")))
        Hozgep.push_back({int(s.I("gep")), QString(), s.F("dbig"), Arak(s, "szin")});
    for (const TRekord& s : Sorok(C, QStringLiteral("select gep, meret from geprossziv")))
        Rossziv.insert({int(s.I("gep")), s.F("meret")});
    for (const TRekord& s : Sorok(C, QStringLiteral("select x, y, meret from meret order by x")))
        Meretek.emplace_back(s.F("x"), s.F("y"), s.S("meret"));
    // The server orders index text by its own collation, while the searches compare QStrings, so
    // the rows are sorted again here. The sort is stable: rows with equal keys stay in kod order,
    // and UtolsoSav picks the last of them.
    std::stable_sort(Gepar.begin(), Gepar.end(), SavKisebb);
    std::stable_sort(Gepbear.begin(), Gepbear.end(), SavKisebb);
    std::stable_sort(Hozgep.begin(), Hozgep.end(), SavKisebb);
}

const TKtgAdat* TTorzsek::KtgAdat(int Kod) const
{
    auto it = std::lower_bound(Ktg.begin(), Ktg.end(), Kod, [](const TKtgAdat& k, int v) { return k.Kod < v; });
    return it != Ktg.end() && it->Kod == Kod ? &*it : nullptr;
}

const TRekord* TTorzsek::GepAdat(int Kod) const
{
    auto it = std::lower_bound(Gep.begin(), Gep.end(), Kod, [](const auto& g, int v) { return g.first < v; });
    return it != Gep.end() && it->first == Kod ? &it->second : nullptr;
}

namespace {

const std::vector<TSavAr>* ArsavOf(const TTorzsek& T, int Ktg)
{
    auto it = std::lower_bound(T.KtgArsav.begin(), T.KtgArsav.end(), Ktg,
                               [](const auto& p, int v) { return p.first < v; });
    return it != T.KtgArsav.end() && it->first == Ktg ? &it->second : nullptr;
}

}  // namespace

double TTorzsek::KtgArsavAr(int Ktg, double Mennyiseg) const
{
    const std::vector<TSavAr>* s = ArsavOf(*this, Ktg);
    if (!s)
        return 0;
    // Finds the first band starting above the quantity; the one before it applies. With starts 0,
    // 100 and 500, a quantity of 100 already gets the price of the 100 band. Below the first start
    // the result is 0.
    auto it = std::upper_bound(s->begin(), s->end(), Mennyiseg,
                               [](double v, const TSavAr& a) { return v < double(a.Tol); });
    return it == s->begin() ? 0 : std::prev(it)->Ar;
}

double TTorzsek::KtgArsavHalmozottAr(int Ktg, double Mennyiseg) const
{
    const std::vector<TSavAr>* s = ArsavOf(*this, Ktg);
    if (!s)
        return 0;
    auto it = std::upper_bound(s->begin(), s->end(), Mennyiseg,
                               [](double v, const TSavAr& a) { return v < double(a.Tol); });
    // Only the bands already reached are passed on. Below the first start the list is empty and
    // the price is 0.
    return HalmozottSavAr(std::vector<TSavAr>(s->begin(), it), Mennyiseg);
}

double TTorzsek::KtgHozzalekSzazalek(int Ktg, double Mennyiseg) const
{
    auto it = std::upper_bound(Hozzalek.begin(), Hozzalek.end(), std::make_pair(Ktg, Mennyiseg),
                               [](const std::pair<int, double>& v, const std::tuple<int, double, double>& h) {
                                   return v.first != std::get<0>(h) ? v.first < std::get<0>(h)
                                                                    : v.second < std::get<1>(h);
                               });
    if (it == Hozzalek.begin())
        return 0;
    // The row before may belong to a lower cost type, hence the check of kod. With rows (3, 100)
    // and (4, 50), asking for type 4 and 20 lands on (3, 100) and gives 0.
    --it;
    return std::get<0>(*it) == Ktg ? std::get<2>(*it) : 0;
}

std::pair<const TGepSav*, const TGepSav*> TTorzsek::Savok(const std::vector<TGepSav>& Tabla, int Gep,
                                                          const QString& Index, double Menny) const
{
    // The very low start sorts before the real bands of this Gep and Index, so the search finds
    // the first of them.
    const TGepSav also{Gep, Index, -1e300, {}};
    const TGepSav felso{Gep, Index, Menny, {}};
    auto a = std::lower_bound(Tabla.begin(), Tabla.end(), also, SavKisebb);
    auto f = std::upper_bound(Tabla.begin(), Tabla.end(), felso, SavKisebb);
    if (f < a)
        f = a;
    // The range is half-open, and equal pointers mean no row. Offsets are added to data() because
    // either iterator may be end(), which must not be dereferenced.
    return {Tabla.data() + (a - Tabla.begin()), Tabla.data() + (f - Tabla.begin())};
}

const TGepSav* TTorzsek::UtolsoSav(const std::vector<TGepSav>& Tabla, int Gep, const QString& Index,
                                   double Menny) const
{
    auto [a, f] = Savok(Tabla, Gep, Index, Menny);
    return a == f ? nullptr : f - 1;
}

// Both sides must match exactly and in this order: 70 x 100 does not find a row stored as 100 x
// 70. No match gives an empty name.
QString TTorzsek::MeretNev(double X, double Y) const
{
    for (const auto& [x, y, nev] : Meretek)
        if (x == X && y == Y)
            return nev;
    return QString();
}

double SzinAr(const TGepSav* Sor, double Szin)
{
    const qint64 n = qint64(std::nearbyint(Szin));
    if (!Sor || n <= 0)
        return 0;
    // The row has only eight prices, so 10 colours with Ar5 = 300 cost 600.
    if (n > 8)
        return 2 * Sor->Ar[4];
    return Sor->Ar[size_t(n - 1)];
}

double GepHozzalekSzin(const TGepSav* Sor, double Szin)
{
    const qint64 n = qint64(std::nearbyint(Szin));
    if (!Sor || n <= 0)
        return 0;
    if (n > 8)
        return Sor->Ar[3];
    return Sor->Ar[size_t(n - 1)];
}

QString PapirsulyIndex(double Papirsuly)
{
    // The weight is rounded before it is classed, so 219.6 counts as 220 and gives "020".
    const qint64 g = qint64(std::nearbyint(Papirsuly));
    const char* osztaly = g < 171 ? "0" : g < 220 ? "1" : "2";
    return QStringLiteral("0") + QLatin1String(osztaly) + QStringLiteral("0");
}

}  // namespace TolvenkKalk

/*
 * Costs one job: reads the job, its parts and their cost lines, works out sheets, allowances and
 * prices in memory, and writes the changed columns back in one transaction. TFutas does the
 * computing in a fixed order: the job lines' allowances first, since each part adds them, then the
 * parts, then the job lines, whose quantities rest on sums gathered from the parts. Within a part
 * the line prices feed the totals, which in turn feed the job's sums. Messages are either shown at
 * once through the callback or collected and shown at the end. Kiir writes the records in groups;
 * an unknown machine ends the run with nothing written.
 */
#include "editions/tolvenk/tolvenkkalkulacio.h"

#include "base/kxsystools.h"
#include "costing/engine/munkadobozok.h"
#include "editions/tolvenk/tolvenksavok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "quotes/tolvenkajanlat.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace TolvenkKalk {

namespace {

const QChar CR = QLatin1Char('\r');

qint64 Fel(double X)
{
    return TervixUtils::FelfeleKerekit(X);
}

// Rounding to the nearest whole number, halves to even.
double Kerek(double X)
{
    return std::nearbyint(X);
}

// The quotient, or 0 when the divisor is 0.
double Oszt(double A, double B)
{
    return kxsystools::SafeDiv(A, B);
}

bool Tartalmaz(const QString& Szoveg, const char* Mit)
{
    return Szoveg.contains(QString::fromUtf8(Mit));
}

QString Szam(double X)
{
    return FloatToStr(X);
}

// The running sums of one operation kind each: prepress, printing,
// binding, material, subcontract.
struct TOsszegek {
    double Elo = 0, Nyomas = 0, Kot = 0, Anyag = 0, Alv = 0;
    void Hozzaad(qint64 Muvelet, double Osszeg)
    {
        switch (Muvelet) {
        case 2: Nyomas += Osszeg; break;
        case 3: Kot += Osszeg; break;
        case 7: Anyag += Osszeg; break;
        case 8: Alv += Osszeg; break;
        // Any other operation kind is counted as prepress.
        default: Elo += Osszeg;
        }
    }
};

// One costing run over records held in memory. The caller fills M and the row lists, calls Szamol
// once and then reads the results from the same records. The members carry sums from step to step,
// so an object serves a single run.
class TFutas {
public:
    // Keeps references only: the master data and the callback must outlive the object.
    TFutas(const TTorzsek& Torzs, const TUzenetFogado& Uzenet) : T(Torzs), FUzenet(Uzenet) {}

    TRekord M;
    std::vector<TRekord> MunkaSorok;
    std::vector<TRekord> Tagok;
    std::vector<std::vector<TRekord>> TagSorok;
    // The screen rows of each part, by the part's key.
    std::map<qint64, std::vector<TRekord>> SzitaSorok;

    // Collected text. W1 and W2 hold warnings shown after the run, W1 for quotes only and W2 also
    // for jobs with taska; E holds the names of operations that a machine excludes.
    QString W1, W2, E;
    // Notes that are stored as job texts of a quote, in this order.
    QStringList Info;
    // Set when a part's machine is missing; the caller then rolls back.
    bool IsmeretlenGep = false;

    void Szamol(int Kod);

private:
    const TTorzsek& T;
    const TUzenetFogado& FUzenet;

    // Allowances from the job lines, in percent and in sheets: N for the press room, K for
    // binding. They are complete before the first part is costed.
    double jobPctN = 0, jobMinN = 0, jobPctK = 0, jobMinK = 0;
    bool jobEzust = false, jobPur = false, jobBoritek = false, jobVagas = false, jobTuzes = false;
    TOsszegek Munka;
    // Sums over the parts that serve as base quantities for the job lines.
    double aggNetto = 0, aggNyers = 0, aggLapszor = 0, aggNegyoldal = 0, aggOldal = 0, aggSuly = 0, aggNyomottKg = 0,
           aggGerinc = 0;

    // The state of the current part.
    double partPctN = 0, partMinN = 0, partPctK = 0, partMinK = 0, pct = 0, extra = 0;
    bool partEzust = false, partFenyes = false;
    QString Felulet, K1, K2, Cimke;
    TOsszegek Resz;

    void Uzen(const QString& S) const { FUzenet(S); }
    bool Ajanlat() const { return M.I("ajanlat") > 0; }
    bool Taska() const { return M.I("taska") > 0; }
    double Pld() const { return M.F("pld"); }

    static int Formak(const TRekord& t);
    double Niv(const TRekord& t) const;
    static int Prodszam(const TRekord& t);
    static double LemezSzam(const TRekord& t, double Elo, double Hat, int F);
    double MinimumIvAtszamitas(double Minimum, const TRekord& l, const TRekord& t, int F) const;
    double GepHozzalekSzazalek(const TRekord& t, const TRekord* g, double Elo, double Hat, double Futas) const;
    float NyomasAr(const TRekord& t, double Futas, double Elo, double Hat, int Gep, bool NoRaallas, int F) const;
    double Selejt(const TRekord& t, const TRekord* g) const;

    bool Tag(TRekord& t, std::vector<TRekord>& Sorok);
    void TagSorArazas(TRekord& t, std::vector<TRekord>& Sorok, const TRekord* g, int F);
    void TagOsszesen(TRekord& t);
    void SzitaFestek(const TRekord& t);
    void TagEllenorzes(const TRekord& t, const TRekord* g);
    void MunkaSorArazas();
};

// The number of forms a part needs. 40 pages at 16 per sheet give 2.5, so 3 forms; with dupla only
// 8 pages count per form, which gives 5. Without a usable maxoldal it is 1, so it can serve as a
// divisor.
int TFutas::Formak(const TRekord& t)
{
    const double mo = t.F("maxoldal");
    if (mo < 1)
        return 1;
    const double perIv = t.B("dupla") ? mo / 2 : mo;
    return int(std::ceil(t.F("oldal") / perIv));
}

// Net sheets before allowances. With db 1, 1000 copies and 40 pages at 16 per sheet this is 1000 *
// 2.5 = 2500; with fixpld the copies are left out. A part without maxoldal has none, except
// techkod 50 with no pages, which takes one per copy.
double TFutas::Niv(const TRekord& t) const
{
    const double mo = t.F("maxoldal");
    double iv = 0;
    if (mo > 0) {
        const double menny = t.B("fixpld") ? t.F("db") : t.F("db") * double(M.I("pld"));
        iv = menny * (t.F("oldal") / mo);
    } else if (t.I("techkod") == 50 && t.I("oldal") == 0) {
        iv = double(M.I("pld"));
    }
    return double(Fel(iv));
}

// How many times the part fits on a sheet: maxoldal 16 with 4 pages gives 4. Parts of less than
// one page give 1.
int TFutas::Prodszam(const TRekord& t)
{
    const double oldal = t.F("oldal");
    return oldal < 1 ? 1 : int(Fel(t.F("maxoldal") / oldal));
}

// Three forms in 4+4 colours need 24 plates; with sf one set serves both sides, so 12, by the
// larger colour count.
double TFutas::LemezSzam(const TRekord& t, double Elo, double Hat, int F)
{
    if (t.F("maxoldal") <= 0)
        return 0;
    if (!t.B("sf"))
        return F * (Elo + Hat);
    return F * Kerek(std::max(Elo, Hat));
}

// Converts a cost line's minimum from the unit of its tipus into printed sheets. For tipus 7, a
// minimum of 100 four-page units on 16-page sheets is 25 sheets. For tipus 9 the minimum is a
// weight: papirsuly 100 on a 1000 x 700 raw sheet weighs 0.07, so 7 makes about 100 raw sheets,
// times vagas. The types not listed are taken as sheets already.
double TFutas::MinimumIvAtszamitas(double Minimum, const TRekord& l, const TRekord& t, int F) const
{
    const double m = Minimum;
    const double mo = t.F("maxoldal");
    switch (l.I("tipus")) {
    case 2: return double(Fel(m / Prodszam(t)) * F);
    case 5: return double(Fel(m / Prodszam(t)));
    case 6: return double(Fel(Oszt(m, t.F("vagas"))));
    case 7: return double(Fel(m * Oszt(4, mo)));
    case 8: return double(Fel(m * Oszt(2, mo)));
    case 11: return double(Fel(m * Oszt(8, mo)));
    case 12: return double(Fel(m * Oszt(16, mo)));
    case 13: return double(Fel(m * Oszt(12, mo)));
    case 9: {
        const double ivsuly = t.F("papirsuly") / 1000 * t.F("papirx") / 1000 * t.F("papiry") / 1000;
        return double(Fel(Oszt(m, ivsuly) * t.F("vagas")));
    }
    default: return m;
    }
}

// The machine's allowance in percent, from the band that UtolsoSav finds for the run. With sf the
// larger colour count is taken, twice unless the machine is sw; otherwise the two sides are added.
// gepilakk1 adds half of the one-colour value. A run under 1 or a missing machine gives 0.
double TFutas::GepHozzalekSzazalek(const TRekord& t, const TRekord* g, double Elo, double Hat, double Futas) const
{
    if (Futas < 1 || !g)
        return 0;
    const TGepSav* sor = T.UtolsoSav(T.Hozgep, int(g->I("kod")), QString(), Futas);
    double v;
    if (t.B("sf"))
        v = (g->B("sw") ? 1 : 2) * GepHozzalekSzin(sor, Kerek(std::max(Elo, Hat)));
    else
        v = GepHozzalekSzin(sor, Elo) + GepHozzalekSzin(sor, Hat);
    if (t.B("gepilakk1"))
        v += GepHozzalekSzin(sor, 1) / 2;
    return v;
}

// Set-up price plus running price. For sf parts the callers for the first machine pass the larger
// colour count as Elo and 0 as Hat. The sum is kept in float, so a change to double could shift
// stored prices slightly.
float TFutas::NyomasAr(const TRekord& t, double Futas, double Elo, double Hat, int Gep, bool NoRaallas, int F) const
{
    const TRekord* g = T.GepAdat(Gep);
    const QString index = PapirsulyIndex(t.F("papirsuly"));
    // The set-up bands are looked up by the number of printed sides: 3 forms with colours on both
    // sides give 6.
    const double sav = F * ((Elo >= 1 && Hat >= 1) ? 2 : 1);
    const auto [ba, bf] = T.Savok(T.Gepbear, Gep, index, sav);
    float ar = 0;
    if (std::max(Elo, Hat) > 0) {
        // The first band is charged once per call, whatever the number of forms, and left out with
        // NoRaallas. The last band found is then charged per form.
        if (!NoRaallas)
            ar = float(SzinAr(ba == bf ? nullptr : ba, Kerek(std::max(Elo, Hat))));
        const TGepSav* utolso = ba == bf ? nullptr : bf - 1;
        // An sw machine with enough units for both sides is charged for Elo twice per form, since
        // Hat is 0 here.
        if (t.B("sf") && g && g->B("sw") && g->F("werk") >= 2 * Elo)
            ar += float(SzinAr(utolso, Elo) * 2 * F);
        else
            ar += float((SzinAr(utolso, Elo) + SzinAr(utolso, Hat)) * F);
    }
    const auto [ra, rf] = T.Savok(T.Gepar, Gep, index, Futas);
    if (g && g->B("savonkenthalmozott")) {
        // Prices one side through HalmozottSavAr instead of at the rate of the last band. Up to 8
        // colours have their own column; above that the fifth column is used and doubled, so 10
        // colours cost twice 5. No colours or no bands give 0.
        auto halmozott = [&](double Szin) -> double {
            const qint64 n = qint64(Kerek(Szin));
            if (ra == rf || n <= 0)
                return 0;
            std::vector<TSavAr> savok;
            for (const TGepSav* s = ra; s != rf; ++s)
                savok.push_back({qint64(std::trunc(s->Tol)), s->Ar[size_t(n > 8 ? 4 : n - 1)]});
            const double r = HalmozottSavAr(savok, Futas);
            return n > 8 ? 2 * r : r;
        };
        ar += float((halmozott(Elo) + halmozott(Hat)) * F);
    } else {
        const TGepSav* utolso = ra == rf ? nullptr : rf - 1;
        ar += float((SzinAr(utolso, Elo) + SzinAr(utolso, Hat)) * Futas * F);
    }
    return ar;
}

// Fixed spoilage in sheets, with separate machine figures for quotes and for other jobs. noraallas
// drops that figure but not the 20 sheets for sf on a machine that is not sw. g must not be null.
double TFutas::Selejt(const TRekord& t, const TRekord* g) const
{
    const double periv = t.B("noraallas") ? 0 : Kerek(Ajanlat() ? g->F("periv") : g->F("periv2"));
    return periv + ((t.B("sf") && !g->B("sw")) ? 20 : 0);
}

// The order is binding: parts use the job allowances, and the job lines use the sums of the parts.
// It stops at the first part without a machine, leaving the job's totals unset.
void TFutas::Szamol(int Kod)
{
    Q_UNUSED(Kod);
    // Job allowance pass.
    for (const TRekord& l : MunkaSorok) {
        const TKtgAdat* k = T.KtgAdat(int(l.I("ktg")));
        if (k && k->Hozalek) {
            double p = T.KtgHozzalekSzazalek(k->Kod, Pld());
            // Foil counts for half the percentage on a job with taska; the part lines follow the
            // same rule.
            if (Taska() && Tartalmaz(k->Nev.toLower(), "fólia"))
                p /= 2;
            if (k->Muvelet == 2) {
                jobPctN += p;
                // Minimums are rounded to whole sheets with halves to even, so 12.5 counts as 12.
                jobMinN += double(qint64(Kerek(k->MinimumIv)));
            } else {
                jobPctK += p;
                jobMinK += double(qint64(Kerek(k->MinimumIv)));
            }
        }
        const QString nev = l.S("nev");
        if (Tartalmaz(nev.toLower(), "ezüst"))
            jobEzust = true;
        if (nev.contains(QString::fromUtf8("Ragasztókötés PUR anyag"), Qt::CaseInsensitive))
            jobPur = true;
    }
    for (size_t i = 0; i < Tagok.size(); ++i)
        if (!Tag(Tagok[i], TagSorok[i])) {
            IsmeretlenGep = true;
            return;
        }
    MunkaSorArazas();

    // Boxes and pallets: the box and pallet cost counts as binding.
    double dobozAnyag = 0, fuvar = 0;
    Munka.Kot += MunkaDobozok::MunkaDobozokKalkulacio(int(M.I("kod")), Pld(), dobozAnyag, fuvar);
    Munka.Alv += fuvar;

    // Totals are stored only now, when the parts, the job lines and the boxes have all been added.
    M.Set("elokeszit", Munka.Elo);
    M.Set("nyomas", Munka.Nyomas);
    M.Set("koteszet", Munka.Kot);
    M.Set("alvall", Munka.Alv);
    M.Set("anyag", Munka.Anyag);
    // From 10 upwards the weight is a whole number, below that it keeps two decimals.
    M.Set("suly", aggSuly >= 10 ? double(Fel(aggSuly)) : double(Fel(aggSuly * 100)) / 100);
    M.Set("vastagsag", Kerek(aggGerinc * 100) / 100);
    if (M.S("cim").isEmpty())
        M.Set("cim", Szam(M.F("pld")) + QStringLiteral(" pld"));
    // Cleared for each job; for a quote TolvenkKalkulacio fills it again before the job is
    // written.
    M.Set("memo1", QString());

    if (!jobBoritek && !jobVagas)
        W1 += QString::fromUtf8("Nincs vágás!");
    // Reads the thickness stored a few steps above, so it must stay after that.
    if (jobTuzes && M.F("vastagsag") >= 3.5)
        Info << QString::fromUtf8(
            "A kiadvány vastagsága miatt a gerinc sarkaiban apró kiszakadás, feltépődés jelentkezik! Két menetes "
            "tűzéssel elkerülhető, aminek többletköltsége  Ft/pld áfa. További információért kérjük egyeztessen "
            "kollégáinkkal, illetve megrendelésben jelezze melyik kivitelt kéri!");
    if (Ajanlat()) {
        const QString nev = T.MeretNev(M.F("meretx"), M.F("merety"));
        if (nev.startsWith(QLatin1Char('B')) || nev.toLower().contains(QStringLiteral("kit")))
            Info << QString::fromUtf8("A maximálisan kihasználható felületre kérjük ügyeljenek: ") + Szam(M.F("meretx")) +
                        QLatin1Char('x') + Szam(M.F("merety")) + QStringLiteral(" mm!");
        if (jobBoritek)
            Info << QString::fromUtf8(
                "Kész boríték felülnyomása. Kérjük, a borítékon körben 12 mm-s nyomatlan sávot biztosítsanak!");
    }
}

// Costs one part and adds it to the job's sums; false only when the machine is not found. The
// part's own state is reset first, because the members still hold the previous part's values.
bool TFutas::Tag(TRekord& t, std::vector<TRekord>& Sorok)
{
    partPctN = partMinN = partPctK = partMinK = pct = extra = 0;
    partEzust = partFenyes = false;
    Felulet.clear();
    K1.clear();
    K2.clear();
    Resz = TOsszegek();
    const QString tipusnev = t.S("tipusnev");
    Cimke = tipusnev == QStringLiteral("Nincs") ? QString() : tipusnev;

    int F = Formak(t);
    // Sheets per form, the run length used to look up line allowances: 3000 sheets on 3 forms give
    // 1000.
    const double futas = t.F("maxoldal") != 0 ? double(Fel(Oszt(Niv(t), F))) : 0;
    const TRekord* g = T.GepAdat(int(t.I("gep")));
    if (!g) {
        Uzen(QString::fromUtf8("Ismeretlen gép!"));
        return false;
    }

    // Part-line pass.
    for (const TRekord& l : Sorok) {
        double p = 0;
        const TKtgAdat* k = T.KtgAdat(int(l.I("ktg")));
        const QString nev = l.S("nev");
        if (k && k->Hozalek) {
            p = T.KtgHozzalekSzazalek(k->Kod, futas);
            if (t.F("szin1") + t.F("szin2") > 0 && g->F("meretkod") > 0 && k->MeretKod > 0 && l.F("db") > 0) {
                const double v = k->MeretKod / l.F("db");
                if (v != g->F("meretkod"))
                    W1 += QString::fromUtf8("Eltérő méret: ") + Cimke + QStringLiteral(": ") + nev + CR;
            }
        }
        if (Taska() && k && Tartalmaz(k->Nev.toLower(), "fólia"))
            p /= 2;
        const QString kis = nev.toLower();
        if (Tartalmaz(kis, "ezüst"))
            partEzust = true;
        // Moves the part to machine 41, which is why the machine record is fetched again before
        // the allowances are worked out.
        if (kis.contains(QStringLiteral("coldfoil")) && t.I("gep") != 41)
            t.Set("gep", 41);
        if (k) {
            // The minimum is turned into sheets before it is added, as lines of different types
            // would otherwise be summed in different units.
            const double m = MinimumIvAtszamitas(double(qint64(Kerek(k->MinimumIv))), l, t, F);
            if (k->Muvelet == 2) {
                partMinN += m;
                partPctN += p;
            } else {
                partMinK += m;
                partPctK += p;
            }
        }
    }

    // Set-up.
    const bool sf = t.I("kiloves") > 0;
    t.Set("sf", sf);
    t.Set("ivesites", g->B("ivesites"));
    // With ivesites the raw sheet is the cut sheet itself: one cut, and the paper takes the cut
    // size.
    if (g->B("ivesites")) {
        t.Set("vagas", 1);
        t.Set("papiry", t.F("vagotty"));
        t.Set("papirx", t.F("vagottx"));
    }
    const QString fsc = M.S("fsctipus");
    // The check for the text already in the name keeps repeated costings from adding the prefix
    // again.
    if (Ajanlat() && !fsc.isEmpty() && fsc != QStringLiteral("nem") && !t.S("papirnev").contains(fsc))
        t.Set("papirnev", fsc + QLatin1Char(' ') + t.S("papirnev"));
    if (t.I("meretx") + t.I("merety") == 0)
        Uzen(tipusnev + QString::fromUtf8(": Nincs méret!"));
    if (M.F("meretz") > 0 && (M.I("meretx") == t.I("meretx") || M.I("merety") == t.I("merety")))
        Uzen(tipusnev + QString::fromUtf8(" mérete: ") + Szam(t.F("meretx")) + QLatin1Char('x') + Szam(t.F("merety")) +
             QLatin1Char('!'));
    const double niv = Niv(t);
    t.Set("niv", niv);
    K1 = g->S("kizaro").toUpper();
    if (!T.RosszIvmeret(int(t.I("gep")), double(t.I("vagottx"))))
        Uzen(tipusnev + QString::fromUtf8(": A géphez nem jó ívméretet használ!"));
    if (t.B("boritek"))
        jobBoritek = true;
    t.Set("beigar", 0);
    t.Set("beigar2", 0);
    t.Set("montirar", 0);
    t.Set("sw", g->B("sw"));
    t.Set("lemezar", g->F("lanyagar"));
    t.Set("masolar", g->F("ctpar"));
    t.Set("mutar", g->F("mutacio"));
    // The turning charge applies to sf parts below 4000 net sheets; a second machine adds its own
    // below 2000.
    t.Set("atford", sf && niv < 4000 ? g->F("atforditas") : 0);
    t.Set("lakknyomas", g->F("lakknyomas"));
    t.Set("lakklemez", g->F("lakklemez"));

    // Plates.
    const double mutok = t.F("mutacio") + t.F("mutacio2") + t.F("mutacio3");
    t.Set("lemez", LemezSzam(t, t.F("szin1"), t.F("szin2"), F) + mutok);
    // Long runs wear out plates. With a limit of 50000 and 150000 impressions per form, c is 3, so
    // two further sets are needed: 24 plates give 48 more. Mutation plates are left out of the
    // replacement.
    if (t.B("lcs") && g->F("lemezcsere") >= 1) {
        const double k = Oszt((sf ? 2 : 1) * niv, F);
        if (k <= g->F("lemezcsere")) {
            t.Set("lemezcsere", 0);
        } else {
            const double c = double(Fel(k / g->F("lemezcsere")));
            t.Set("lemezcsere", (t.F("lemez") - mutok) * (c - 1));
        }
    }
    // Taken before the extra plates below, so montage is charged on this count only.
    t.Set("flmontir", t.F("lemez"));
    // True when the last form is not full: 40 pages at 16 leave 8, 48 leave none.
    const bool nemEgesz = t.F("maxoldal") != 0 && std::fmod(t.F("oldal"), t.F("maxoldal")) != 0;
    if (sf && g->B("sw") && nemEgesz)
        t.Set("lemez", t.F("lemez") + std::max(t.F("szin1"), t.F("szin2")));

    // Press-room percent and spoilage.
    {
        const double f = (sf && !g->B("sw")) ? 2 : 1;
        const double gg = double(Fel(Oszt(niv, F)));
        // For sw machines the second side is passed as 0, and sf on other machines doubles the run
        // since the sheets pass twice.
        pct = GepHozzalekSzazalek(t, g, t.F("szin1"), g->B("sw") ? 0 : t.F("szin2"), f * gg);
        extra = Selejt(t, g);
    }

    // Second machine.
    const TRekord* g2 = t.I("gep2") > 0 ? T.GepAdat(int(t.I("gep2"))) : nullptr;
    if (g2) {
        t.Set("beigar2", 0);
        t.Set("montirar2", 0);
        t.Set("lemezar2", g2->F("lanyagar"));
        t.Set("masolar2", g2->F("ctpar"));
        if (sf && niv < 2000)
            t.Set("atford", t.F("atford") + g2->F("atforditas"));
        t.Set("lemez2", LemezSzam(t, t.F("szin12"), t.F("szin22"), F));
        t.Set("flmontir2", t.F("lemez2"));
        if (sf && g2->B("sw") && nemEgesz)
            t.Set("lemez2", t.F("lemez2") + std::max(t.F("szin12"), t.F("szin22")));
        pct += GepHozzalekSzazalek(t, g2, t.F("szin12"), g2->B("sw") ? 0 : t.F("szin22"),
                                   double(Fel(Oszt(niv, F))) * ((sf && !g2->B("sw")) ? 2 : 1));
        extra += Selejt(t, g2);
        K2 = g2->S("kizaro").toUpper();
    } else {
        // Clears what an earlier costing with a second machine may have stored.
        t.Set("lemez2", 0);
        t.Set("flmontir2", 0);
        t.Set("nyomasar2", 0);
    }

    // Allowances.
    t.Set("nhozalek", 0);
    t.Set("khozalek", 0);
    // plushoz is a percentage here; with phoziv set it is a number of sheets and is added to
    // nhozalek below instead. plushoz2 and phoziv2 work the same way for binding.
    if (!t.B("phoziv"))
        pct += t.F("plushoz");
    if (!t.B("phoziv2"))
        partPctK += t.F("plushoz2");
    // Example: 2500 net sheets with 2 % from the job and 1 % from the part give 50 + 25; a part
    // minimum of 10 and a job minimum of 20 over 2.5 sheets per copy add 10 + 50, together 135.
    if (t.F("maxoldal") > 0)
        t.Set("khozalek", double(Fel(niv * jobPctK / 100)) + Kerek(niv * partPctK / 100) + partMinK +
                              double(Fel(t.F("oldal") / t.F("maxoldal") * jobMinK)) +
                              (t.B("phoziv2") ? t.F("plushoz2") : 0));
    // Read again because a coldfoil line may have changed gep; pricing below works with this
    // record.
    g = T.GepAdat(int(t.I("gep")));
    if (!g) {
        Uzen(QString::fromUtf8("Ismeretlen gép!"));
        return false;
    }
    {
        const double B = Ajanlat() ? g->F("beighoz") : g->F("beighoz2");
        const double a = double(Fel(niv * pct / 100));
        double nh = 0;
        if (a + (t.F("lemez") + t.F("lemezcsere")) * B > 0) {
            // Plates bring B sheets each, but mutation plates are taken out and bring their own
            // muthoz figures. Example: 24 plates at 10, plus 50 sheets from the percentage, make
            // 290; with minimumiv 100 and 3 forms the floor lifts it to 300.
            const double n = (t.F("lemez") + t.F("lemezcsere") + t.F("lemez2") - mutok) * B + a +
                             t.F("mutacio") * g->F("muthoz1") + t.F("mutacio2") * g->F("muthoz2") +
                             t.F("mutacio3") * g->F("muthoz3") + extra;
            nh = std::max(n, g->F("minimumiv") * F);
        }
        nh = double(Fel(double(Fel(niv * partPctN / 100)) + nh + partMinN + double(Fel(niv * jobPctN / 100)) +
                        F * jobMinN + (t.B("phoziv") ? double(t.I("plushoz")) : 0)));
        t.Set("nhozalek", nh);
    }
    // Gross sheets, the basis of paper and printing prices: 2500 net, 135 for binding and 300 for
    // the press room give 2935.
    t.Set("biv", double(t.I("niv") + t.I("khozalek") + t.I("nhozalek")));
    const double biv = t.F("biv");

    // Printing price and times.
    const bool nora = t.B("noraallas");
    const int gep = int(t.I("gep"));
    if (t.F("szin1") + t.F("szin2") < 1)
        t.Set("nyomasar", 0);
    else if (sf)
        t.Set("nyomasar", double(NyomasAr(t, double(Fel(Oszt(2 * biv, F))), Kerek(std::max(t.F("szin1"), t.F("szin2"))),
                                          0, gep, nora, F)));
    else
        t.Set("nyomasar",
              double(NyomasAr(t, double(Fel(Oszt(biv, F))), t.F("szin1"), t.F("szin2"), gep, nora, F)));
    t.Set("beigido", t.F("lemez") * g->F("beigido") +
                         ((!t.B("sw") && t.F("szin2") >= 1) ? 2 : 1) * F * g->F("progformaido"));
    if (g->F("nyomasido") > 0)
        t.Set("nyomasido",
              t.F("ford") * ((!t.B("sw") && !sf && t.F("szin2") >= 1) ? 2 : 1) / g->F("nyomasido"));
    if (t.I("gep2") > 0) {
        if (t.F("szin12") + t.F("szin22") < 1)
            t.Set("nyomasar2", 0);
        else
            t.Set("nyomasar2", double(NyomasAr(t, double(Fel(Oszt(biv * (sf ? 2 : 1), F))), t.F("szin12"),
                                               t.F("szin22"), int(t.I("gep2")), nora || gep == t.I("gep2"), F)));
    }
    // Comes before the pricing, which divides by vagas to get raw sheets.
    if (t.F("vagas") == 0)
        t.Set("vagas", 1);

    // The lines fill Resz, the totals consume it and the checks read the finished part, so these
    // three calls keep this order.
    TagSorArazas(t, Sorok, g, F);
    TagOsszesen(t);
    TagEllenorzes(t, g);

    // Job aggregates.
    const double szor = t.B("fixpld") ? 1 : Pld();
    // Weight counts only for parts with ujranyomas. Paper of 100 in size 200 x 250 with 16 pages
    // is 0.04 per copy, 40 for 1000 copies.
    if (t.B("ujranyomas"))
        aggSuly += t.F("papirsuly") / 1000 * t.F("meretx") / 1000 * t.F("merety") / 1000 * t.F("oldal") / 2 *
                   t.F("db") * szor;
    Munka.Elo += t.F("elokeszit");
    Munka.Nyomas += t.F("nyomas");
    Munka.Kot += t.F("koteszet");
    Munka.Alv += t.F("alvall");
    Munka.Anyag += t.F("anyag");
    aggNegyoldal += double(Fel(t.F("oldal") / 4));
    aggLapszor += double(Fel(t.F("oldal") / 2) * t.I("db") * qint64(t.B("fixpld") ? 1 : M.I("pld")));
    aggNetto += t.F("niv");
    aggNyers += double(Fel(Oszt(t.F("niv"), t.F("vagas"))));
    // Thickness of one copy: paper 100, 96 pages and volumen 1.2 give 100 * 48 * 1.2 / 1000 =
    // 5.76. A part with fixpld counts once, whatever its db.
    aggGerinc += t.F("papirsuly") * (t.F("oldal") / 2 * t.F("volumen")) / 1000 * (t.B("fixpld") ? 1 : t.F("db"));
    aggNyomottKg += (t.F("niv") + t.F("khozalek")) * t.F("papirsuly") / 1000 * t.F("vagottx") / 1000 *
                    t.F("vagotty") / 1000;
    aggOldal += t.F("oldal");
    return true;
}

// Gives each cost line its quantity, unit price and total, and adds the total to Resz. A line with
// fix keeps its quantity, but its price and total are still worked out. Several name checks along
// the way set flags for later steps or add warnings.
void TFutas::TagSorArazas(TRekord& t, std::vector<TRekord>& Sorok, const TRekord* g, int F)
{
    const double P = t.F("db") * (t.B("fixpld") ? 1 : Pld());
    for (TRekord& l : Sorok) {
        const TKtgAdat* k = T.KtgAdat(int(l.I("ktg")));
        const QString nev = l.S("nev");
        const QString kis = nev.toLower();
        if (l.F("perdb") == 0)
            l.Set("perdb", 1);
        double q = l.F("mennyiseg");
        if (!l.B("fix")) {
            // HozTipus picks which sheets the line must cover. With 2500 net, 135 binding and 300
            // press-room sheets the base is 2500, 2635 for type 1 and 2935 for type 2.
            qint64 base = qint64(t.I("niv"));
            if (k && k->HozTipus == 1)
                base = t.I("niv") + t.I("khozalek");
            else if (k && k->HozTipus == 2)
                base = t.I("biv");
            const double db = l.F("db");
            const double oldal = t.F("oldal"), mo = t.F("maxoldal"), vagas = t.F("vagas");
            // A quantity that would divide by 0 is left at 0 and reported.
            bool nulla = false;
            auto oszt = [&](double A, double B) {
                if (B == 0) {
                    nulla = true;
                    return 0.0;
                }
                return A / B;
            };
            switch (l.I("tipus")) {
            case 1: q = db * double(base); break;
            case 2: q = db * P; break;
            case 3: q = db; break;
            case 4: q = (t.F("lemez") + t.F("lemez2")) * db; break;
            case 5: q = double(Fel(oszt(mo, oldal))) * db * double(base); break;
            case 6: q = double(Fel(oszt(double(base), vagas))) * db; break;
            case 7: q = double(Fel(oldal / 4)) * db * P; break;
            case 8: q = double(Fel(oldal / 2)) * db * P; break;
            case 9:
                q = oszt(db * t.F("papirsuly") / 1000 * t.F("papirx") / 1000 * t.F("papiry") / 1000 * double(base), vagas);
                break;
            case 11:
            case 12:
            case 13: {
                const double n = l.I("tipus") == 11 ? 8 : l.I("tipus") == 12 ? 16 : 12;
                // Signatures of n pages: 32 pages make 2 of 16. A base of 2000 sheets at 16 pages
                // per sheet is 1000 copies, so the result is 2 * 2000 / 2 = 2000.
                q = oszt(double(Fel(oldal / n)) * db * double(base), oszt(oldal, mo));
                break;
            }
            case 14: q = t.F("vagottx") / 1000 * double(base) * t.F("vagotty") / 1000 * db; break;
            case 15: q = double(Fel(oszt(double(base), vagas))) * t.F("papirx") / 1000 * t.F("papiry") / 1000 * db; break;
            case 16: q = t.F("vagottx") / 1000 * double(base) * db; break;
            case 17: q = t.F("vagotty") / 1000 * double(base) * db; break;
            case 18: q = db * P * t.F("meretx") / 1000; break;
            case 19: q = db * P * t.F("merety") / 1000; break;
            case 20:
                q = (t.F("niv") + t.F("khozalek")) * t.F("papirsuly") / 1000 * db * t.F("vagottx") / 1000 *
                    t.F("vagotty") / 1000;
                break;
            case 22: q = db * 0.86 * double(base); break;
            default: break;
            }
            if (nulla) {
                q = 0;
                W1 += QString::fromUtf8("Nullás osztó a mennyiségben: ") + Cimke + QStringLiteral(": ") + nev + CR;
            }
            const qint64 tipus = l.I("tipus");
            // Subcontracted lines of a quote get 150 extra units, added before the division by
            // perdb.
            if (Ajanlat() && l.I("muvelet") == 8 && (tipus == 1 || tipus == 2 || tipus == 8))
                q += 150;
            // The quantity changes to priced units before rounding: 3000 pieces with perdb 1000
            // are 3 units.
            q = q / l.F("perdb");
            if (k && k->Kerekit)
                q = double(Fel(q));
            l.Set("mennyiseg", q);
        }
        if (k) {
            if (k->Feluletes)
                Felulet = (Felulet + QLatin1Char(' ') + nev + QLatin1Char(' ') + l.S("leiras") + QStringLiteral(" |"))
                              .trimmed();
            // With SavFormankent the price band is looked up per form: 3000 units on 3 forms use
            // the band of 1000.
            const double qq = k->SavFormankent && F != 0 ? F : 1;
            if (k->Tipus == 3)
                l.Set("ar", T.KtgArsavAr(k->Kod, q / qq));
            else if (k->Tipus == 4)
                l.Set("ar", T.KtgArsavHalmozottAr(k->Kod, q / qq));
            if (!k->Kalkfigyel.isEmpty()) {
                const QString s = Cimke + QStringLiteral(": ") + k->Kalkfigyel;
                // The reminder appears once per part label, even when several lines carry the same
                // text.
                if (!W1.contains(s))
                    W1 += CR + s + QStringLiteral(" (") + nev + QLatin1Char(')');
            }
            if (k->Kotelezo && l.S("leiras").isEmpty())
                W1 += CR + Cimke + QStringLiteral(": ") + nev + QString::fromUtf8(": A megjegyzés kitöltése kötelező! ");
        }
        const double m = k ? double(qint64(Kerek(k->MinimumAr))) : 0;
        // The minimum replaces only the quantity price; the fixed charges come on top. 1000 units
        // at 1.5 make 1500, raised to a minimum of 2000; beig 500 and 3 forms at plusar 100 bring
        // the total to 2800.
        const double total = std::max(Kerek(q * l.F("ar")), m) + l.F("beig") + F * l.F("plusar");
        l.Set("total", total);
        Resz.Hozzaad(l.I("muvelet"), total);
        if (l.I("tipus") == 3 && total <= 1000 && !Tartalmaz(nev, "ívben"))
            W1 += QString::fromUtf8("Nem számol árat: ") + nev + CR;
        const QString nagy = nev.toUpper();
        // The empty check is needed because contains is true for an empty string, which would
        // report each line.
        if ((!K1.isEmpty() && nagy.contains(K1)) || (!K2.isEmpty() && nagy.contains(K2)))
            E += QLatin1Char(' ') + nev;
        if (Tartalmaz(kis, "vág") || Tartalmaz(kis, "ívben"))
            jobVagas = true;
        if (Tartalmaz(kis, "fényes"))
            partFenyes = true;
        if (!kis.contains(QStringLiteral("uv lakk")) && g->S("nev").toLower().contains(QStringLiteral("b2 8w")) &&
            kis.contains(QStringLiteral("lakk")))
            W2 += QStringLiteral("A B2 8W gépen NE lakkozz! ") + Cimke + CR;
        if (Tartalmaz(kis, "fólia")) {
            // Halved foiling needs a cut sheet twice as large in both directions: 440 x 560
            // instead of 220 x 280. The sides are compared shorter to shorter, so orientation does
            // not matter.
            const bool h = kis.contains(QStringLiteral("felez"));
            const double s = std::min(t.F("vagottx"), t.F("vagotty"));
            const double L = std::max(t.F("vagottx"), t.F("vagotty"));
            if (s < (h ? 440 : 220) || L < (h ? 560 : 280))
                W2 += QString::fromUtf8("A vágott ív túl kicsi a fóliázáshoz!") + Cimke + CR;
        }
    }
}

// Builds the part's five cost totals from Resz and the machine charges. The flags decide which
// unit prices count, and those not used are zeroed in the record, so this must run before the
// plate material is computed.
void TFutas::TagOsszesen(TRekord& t)
{
    double elo = Resz.Elo, nyom = Resz.Nyomas;
    if (t.B("masol"))
        elo += t.F("masolar") * (t.F("lemez") + t.F("lemezcsere"));
    else
        t.Set("lemezar", 0);
    if (t.B("masol2"))
        elo += t.F("masolar2") * t.F("lemez2");
    else
        t.Set("lemezar2", 0);
    if (t.B("montir"))
        elo += t.F("montirar") * t.F("flmontir");
    if (t.B("montir2"))
        elo += t.F("montirar2") * t.F("flmontir2");
    t.Set("koteszet", Resz.Kot);
    t.Set("lakkar", 0);
    if (t.B("gepilakk1")) {
        // The sheet charge is rounded before the multiplier and the plate are applied, then the
        // sum is rounded again.
        t.Set("lakkar", Kerek(Kerek(t.F("lakknyomas") * t.F("niv")) * t.F("lakkszor") + t.F("lakklemez")));
        nyom += t.F("lakkar");
    }
    t.Set("ford", t.F("biv") * (t.B("sf") ? 2 : 1));
    nyom += t.F("mutar") * (t.F("mutacio") + t.F("mutacio2") + t.F("mutacio3"));
    nyom += t.F("atford");
    if (t.B("nobeig"))
        elo += t.F("beigar") * (t.F("lemez") + t.F("lemezcsere"));
    else
        t.Set("beigar", 0);
    if (t.B("nobeig2"))
        elo += t.F("beigar2") * t.F("lemez2");
    else
        t.Set("beigar2", 0);
    if (t.F("szin1") + t.F("szin2") == 0)
        t.Set("nyomasar", 0);
    if (t.F("szin12") + t.F("szin22") == 0)
        t.Set("nyomasar2", 0);
    // nyomfelar is a percentage on top: 10 charges 110 % of both printing prices.
    nyom += (t.F("nyomfelar") + 100) * (t.F("nyomasar") + t.F("nyomasar2")) / 100;
    // The extra 20 % is taken from the printing prices without nyomfelar.
    if (t.B("boritek"))
        nyom += (t.F("nyomasar2") + t.F("nyomasar")) * 0.2;
    t.Set("nyomas", nyom);
    t.Set("alvall", Resz.Alv);
    t.Set("elokeszit", elo);
    const double vagas = t.F("vagas");
    const double nyers = Oszt(t.F("biv"), vagas);
    const double ivsuly = t.F("papirx") / 1000 * t.F("papiry") / 1000 * t.F("papirsuly") / 1000;
    // With ivesar the paper price is per raw sheet, otherwise per unit of weight. 3000 gross
    // sheets with vagas 2 are 1500 raw sheets; at 0.07 each that is 105 to be multiplied by
    // papirar.
    t.Set("panyag", t.B("ivesar") ? t.F("papirar") * nyers : t.F("papirar") * nyers * ivsuly);
    t.Set("lanyag", (t.F("lemez") + t.F("lemezcsere")) * t.F("lemezar") + t.F("lemez2") * t.F("lemezar2"));
    SzitaFestek(t);
    double csomag = 0;
    const qint64 cs = t.I("csomagolas");
    if (cs > 0) {
        // Paper is charged in full packs: 1300 raw sheets in packs of 500 leave 300 in the last
        // pack, so 200 more are paid. An exact multiple gives r equal to cs, which is set to 0.
        qint64 r = cs - Fel(Oszt(t.F("biv"), vagas)) % cs;
        if (r == cs)
            r = 0;
        csomag = t.B("ivesar") ? t.F("papirar") * double(r) : ivsuly * double(r) * t.F("papirar");
    }
    t.Set("anyag", t.F("panyag") + t.F("lanyag") + Resz.Anyag + csomag);
    t.Set("felulet", Felulet);
}

// The ink of the part's screen rows from its gross sheets: the larger of the
// computed use and the row's minimum, rounded up to whole grams; the sizes in
// the installation's unit (millimetres when it has none).
void TFutas::SzitaFestek(const TRekord& t)
{
    const auto sorok = SzitaSorok.find(t.I("kod"));
    // Parts without screen rows are left alone.
    if (sorok == SzitaSorok.end())
        return;
    const double u = TervixCommonTools::Nyomda.MeretValto > 0 ? TervixCommonTools::Nyomda.MeretValto : 1000;
    for (TRekord& s : sorok->second) {
        // Example in millimetres: one colour on 1000 x 700, maxoldal 2, 1000 gross sheets,
        // telitett 50 and terulet 10 give 0.7 * 1000 * 0.5 * 0.01 = 3.5.
        const double kg = std::max((s.F("szin1") + s.F("szin2")) * (t.F("meretx") / u) * (t.F("merety") / u)
                                       * (t.F("maxoldal") / 2) * t.F("biv") * (s.F("telitett") / 100)
                                       * (s.F("terulet") / 1000),
                                   s.F("minimum"));
        s.Set("festekkg", double(TervixUtils::FelfeleKerekit(kg * 1000, 1e-6)) / 1000);
    }
}

// Adds warnings only and changes no figure. Uzen shows a message at once, W1 and W2 wait until the
// run ends, and Info becomes stored text of a quote.
void TFutas::TagEllenorzes(const TRekord& t, const TRekord* g)
{
    const QString gnev = g->S("nev").toLower();
    const double werk = g->F("werk"), s1 = t.F("szin1"), s2 = t.F("szin2");
    const double suly = t.F("papirsuly");
    if (t.B("phoziv") && t.F("plushoz") < 0) {
        const double nh = double(t.I("nhozalek"));
        if (nh < 0)
            Uzen(QString::fromUtf8("FIGYELEM! Negatív géptermi hozzálék! - ") + Cimke);
        // Subtracting the negative plushoz restores the allowance before the manual cut. Cutting
        // 900 from 1000 leaves 100, which is below 15 % of 1000 and is questioned.
        if (nh < (nh - t.F("plushoz")) * 0.15)
            W1 += QString::fromUtf8("Elég lesz a géptermi hozzálék? ") + Cimke + CR;
    }
    if (t.B("phoziv2") && t.F("plushoz2") < 0) {
        const double kh = double(t.I("khozalek"));
        if (kh < 0)
            Uzen(QString::fromUtf8("FIGYELEM! Negatív kötészeti hozzálék! - ") + Cimke);
        if (kh < (kh - t.F("plushoz2")) * 0.15)
            W1 += QString::fromUtf8("Elég lesz a kötészeti hozzálék? ") + Cimke + CR;
    }
    if (t.B("sf") && t.F("oldal") >= t.F("maxoldal"))
        W1 += QStringLiteral("Biztosan saját forma?") + Cimke + CR;
    if (t.S("szi").toLower() == QStringLiteral("h") && gnev.contains(QStringLiteral("b1 8w sw")))
        W2 += QString::fromUtf8("B1 8W SW gépnek jobb a KERESZT szálirány! ") + Cimke + CR;
    // On an sw machine both sides share the printing units, so the colours are added; otherwise
    // each side is compared alone.
    if (t.B("sw") ? werk < s1 + s2 : (werk < s1 || werk < s2))
        W2 += QString::fromUtf8("A színszám nagyobb, mint a gép werkszáma! ") + Cimke + CR;
    if (suly >= 250 && gnev.contains(QStringLiteral("digit")))
        W2 += QString::fromUtf8("A nyomóív csak KERESZT szálirány lehet! ") + Cimke + CR;
    if (t.I("kiloves") == 2 && (gnev.contains(QStringLiteral("b1")) || gnev.contains(QStringLiteral("b2"))))
        W2 += QString::fromUtf8("Figyelem! Buktatásnál stuccolt papír? ") + Cimke + CR;
    if (gnev.contains(QStringLiteral("sw")) && std::max(s1, s2) > std::trunc(werk / 2))
        W2 += QString::fromUtf8(
                  "Ezt a színszámot nem tudja ezen a gépen SW-ben nyomni, válasszon más megoldást! ") +
              Cimke + CR;
    if (partEzust && suly < 170)
        W1 += QString::fromUtf8("Ezüstfóliázás ilyen kis grammsúlynál nehezen kivitelezhető, egyeztess termeléssel, "
                                "esetleg Fólió?! ") +
              Cimke + CR;
    if ((jobEzust || partEzust) && gnev.contains(QStringLiteral("b3")) &&
        !Tartalmaz(t.S("papirnev").toLower(), "műnyomó") && suly >= 230)
        W1 += QString::fromUtf8("Ezüstfóliázott kartonnál ilyen, vagy ennél vastagabb papírra NE nyomtasson rá B3 "
                                "gépen, válasszon nagyobb nyomógépet") +
              Cimke + CR;
    if (g->S("nev").toUpper().contains(QStringLiteral("B3 8W SW")) && t.I("kiloves") == 0 && suly >= 350)
        W1 += QString::fromUtf8("Ezen a gépen SW-ben műnyomó esetén a 350g FÉNYES nyomható! Ne felejtse el!") + Cimke +
              CR;
    if (suly == 222) {
        Info << QString::fromUtf8("Kültéren erősen korlátozott a felhasználhatósága, ha ilyen területre szánják, "
                                  "okvetlenül egyeztessenek a kalkulátorral!");
        if (!partFenyes)
            Info << QString::fromUtf8("A teli UV lakk dörzsállósága nagyon jó, karcállósága kevésbé. Ha karcolásnak "
                                      "lesz kitéve, javasoljuk lakk helyett a fényes fóliázást, ez alapár+");
    }
    const qint64 gs = t.I("papirsuly");
    if (gs == 220 || gs == 222 || gs == 223)
        Info << QString::fromUtf8(
            "JAVASOLJUK AZ ALAPANYAG TESZTELÉSÉT VALÓS FELHASZNÁLÁSI KÖRNYEZETÉBEN! ENNEK ELMULASZTÁSA ESETÉN CÉGÜNK "
            "FELELŐSSÉGET NEM TUD VÁLLALNI AZ ESETLEGESEN FELMERÜLŐ FELHASZNÁLÁSI PROBLÉMÁKBÓL FAKADÓAN!");
    if (jobPur) {
        const double termek = t.F("meretx") * t.F("merety") * t.F("maxoldal");
        // A missing size would make the divisor 0, so such parts are not judged.
        if (termek > 0 && t.F("vagottx") * t.F("vagotty") / termek > 1.15)
            W1 += QString::fromUtf8("A tag eseléke több, mint 15%: ") + Cimke + CR;
    }
}

// Prices the job lines from the sums of the parts, so it runs after the last of them. Unlike the
// part lines, the price band is looked up with the quantity before it is divided by perdb.
void TFutas::MunkaSorArazas()
{
    const double pld = Pld();
    for (TRekord& l : MunkaSorok) {
        const TKtgAdat* k = T.KtgAdat(int(l.I("ktg")));
        const QString nev = l.S("nev");
        if (l.F("perdb") == 0)
            l.Set("perdb", 1);
        double q = l.F("mennyiseg");
        const qint64 tipus = l.I("tipus");
        const bool fix = l.B("fix");
        if (!fix) {
            const double db = l.F("db");
            switch (tipus) {
            case 1: q = db * aggNetto; break;
            case 2: q = db * pld; break;
            case 3: q = db; break;
            case 6: q = db * aggNyers; break;
            case 7: q = db * aggNegyoldal * pld; break;
            case 8: q = db * aggLapszor; break;
            case 9: q = db * aggSuly; break;
            case 20: q = db * aggNyomottKg; break;
            // A spine area: thickness 5 and merety 300 give 15 per copy, 15000 for 1000 copies.
            // Type 23 does the same along meretx.
            case 21: q = db * pld * aggGerinc * M.F("merety") / 100; break;
            case 23: q = db * pld * aggGerinc * M.F("meretx") / 100; break;
            default: W1 += QString::fromUtf8("Érvénytelen ártípus!: ") + nev + CR;
            }
            if (Ajanlat() && l.I("muvelet") == 8 && tipus < 3)
                q += 150;
            l.Set("mennyiseg", q);
        }
        if (k) {
            if (k->Tipus == 3)
                l.Set("ar", T.KtgArsavAr(k->Kod, q));
            else if (k->Tipus == 4)
                l.Set("ar", T.KtgArsavHalmozottAr(k->Kod, q));
            if (!k->Kalkfigyel.isEmpty())
                W1 += CR + k->Kalkfigyel;
            if (k->Kotelezo && l.S("leiras").isEmpty())
                W1 += CR + nev + QString::fromUtf8(": A megjegyzés kitöltése kötelező! ");
        }
        // Done after the band lookup above, which needs the undivided quantity; the total below
        // uses the divided one.
        if (!fix) {
            q = q / l.F("perdb");
            if (tipus == 3 || (k && k->Kerekit))
                q = double(Fel(q));
            l.Set("mennyiseg", q);
        }
        double total;
        // Here the band price already is the price of the whole line, so neither quantity, minimum
        // nor beig is applied.
        if (k && k->Tipus == 3 && k->SavosArEgyben) {
            total = l.F("ar");
        } else {
            const double m = k ? double(qint64(Kerek(k->MinimumAr))) : 0;
            total = std::max(Kerek(q * l.F("ar")), m) + l.F("beig");
        }
        l.Set("total", total);
        if (tipus == 3 && total <= 1000 && !Tartalmaz(nev, "ívben"))
            W1 += QString::fromUtf8("Nem számol árat: ") + nev + CR;
        const QString kis = nev.toLower();
        if (Tartalmaz(kis, "vág") || Tartalmaz(nev, "ívben"))
            jobVagas = true;
        // Szamol turns this into a note once the thickness of the job is known.
        if (kis.contains(QStringLiteral("rka")) && aggOldal > 11)
            jobTuzes = true;
        Munka.Hozzaad(l.I("muvelet"), total);
    }
}

// The SQL type a bound value is cast to in a values list.
QString Tipus(const QVariant& V)
{
    switch (V.typeId()) {
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::Int: return QStringLiteral("integer");
    case QMetaType::LongLong: return QStringLiteral("bigint");
    case QMetaType::QString: return QStringLiteral("text");
    default: return QStringLiteral("double precision");
    }
}

// Writes the changed columns of the rows by their key column: one update
// from a values list for each set of changed columns (in chunks).
int Kiir(TPgConnection* C, const char* Tabla, const char* Kulcs, std::vector<TRekord*> Sorok)
{
    // Rows with the same set of changed columns share a statement; unchanged rows are not written
    // at all.
    std::map<QStringList, std::vector<TRekord*>> csoportok;
    for (TRekord* r : Sorok) {
        QStringList v = r->Valtozott();
        if (!v.isEmpty())
            csoportok[v].push_back(r);
    }
    int n = 0;
    const QString kulcs = QLatin1String(Kulcs);
    for (const auto& [oszlopok, sorok] : csoportok) {
        QStringList set, nevek{QStringLiteral("k")};
        for (int i = 0; i < oszlopok.size(); ++i) {
            set << TPgConnection::QuoteIdent(oszlopok[i]) + QStringLiteral("=v.c") + QString::number(i);
            nevek << QStringLiteral("c") + QString::number(i);
        }
        // Keeps a statement near 20000 parameters, well under the 65535 that the PostgreSQL
        // protocol allows. Four changed columns and the key make 5 per row, so 4000 rows.
        const size_t darab = std::max<size_t>(1, 20000 / size_t(oszlopok.size() + 1));
        for (size_t eleje = 0; eleje < sorok.size(); eleje += darab) {
            QStringList ertekek;
            QVariantList p;
            for (size_t s = eleje; s < std::min(sorok.size(), eleje + darab); ++s) {
                QStringList sor;
                TRekord* r = sorok[s];
                p << r->Ertek(kulcs);
                sor << QStringLiteral("$%1::integer").arg(p.size());
                for (const QString& c : oszlopok) {
                    p << r->Ertek(c);
                    sor << QStringLiteral("$%1::").arg(p.size()) + Tipus(r->Ertek(c));
                }
                ertekek << QLatin1Char('(') + sor.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            C->ExecSQL(QStringLiteral("update %1 t set %2 from (values %3) v(%4) where t.%5=v.k")
                           .arg(QLatin1String(Tabla), set.join(QLatin1Char(',')),  // sql-from-code: the callers' table, the quoted columns
                                ertekek.join(QLatin1Char(',')), nevek.join(QLatin1Char(',')),  // sql-from-code: placeholders and their names
                                QLatin1String(Kulcs)),  // sql-from-code: the callers' key
                       p);
        }
        for (TRekord* r : sorok)
            r->Rogzit();
        // Counts the rows handed over, not the number the server reports as updated.
        n += int(sorok.size());
    }
    return n;
}

}  // namespace

// Loads the job, runs TFutas and stores the result. Without a callback messages appear in a
// message box. If a transaction is already open, the run works in a savepoint inside it.
void TolvenkKalkulacio(int Kod, const TUzenetFogado& Uzenet, TFutasStat* Stat)
{
    const TUzenetFogado uzen = Uzenet ? Uzenet : TUzenetFogado([](const QString& s) { frmTervixMsgDialog::TervixShowMessage(s); });
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    TTorzsek torzs;
    TFutas f(torzs, uzen);
    std::vector<TRekord> munka = Sorok(c, QStringLiteral("select * from munka where kod=:p1"), {Kod});
    // Returns before the master data is loaded and before the closing messages are set up; the
    // callback gets just this one message.
    if (munka.empty()) {
        uzen(QString::fromUtf8("A kalkuláció nem található!"));
        return;
    }
    torzs.Betolt(c);
    f.M = std::move(munka.front());
    f.MunkaSorok = Sorok(c, QStringLiteral("select * from munkaktg where kod=:p1 order by id"), {Kod});
    f.Tagok = Sorok(c, QStringLiteral("select * from tag where munka=:p1 order by kod"), {Kod});
    {
        std::vector<TRekord> sorok = Sorok(
            c, QStringLiteral("select * from tagktg where kod in (select kod from tag where munka=:p1) order by kod, id"),
            {Kod});
        // Parts without lines still need an empty list, because Szamol reads both vectors by the
        // same index.
        f.TagSorok.resize(f.Tagok.size());
        size_t j = 0;
        for (size_t i = 0; i < f.Tagok.size(); ++i) {
            const qint64 tk = f.Tagok[i].I("kod");
            // Both lists are sorted by kod, so one pass shares out the lines. Dropping either
            // order by would leave lines unassigned.
            while (j < sorok.size() && sorok[j].I("kod") == tk)
                f.TagSorok[i].push_back(std::move(sorok[j++]));
        }
    }
    for (TRekord& s : Sorok(c, QStringLiteral("select * from szitatag where tag in (select kod from tag where munka=:p1)"
                                              " order by tag, kod"),
                            {Kod}))
        f.SzitaSorok[s.I("tag")].push_back(std::move(s));
    // On every way out, also after an exception with what the parts costed so
    // far gathered: an open transaction rolled back, then the closing messages.
    const TRestoreGuard zaras([&f, &uzen, &tr] {
        // Still active here only when an exception or an early end left it open. It is ended
        // before the messages, so no transaction waits behind a message box.
        if (tr.Active())
            tr.Rollback();
        if (!f.E.isEmpty())
            uzen(QString::fromUtf8("Nem megfelelő művelet: ") + QLatin1Char('"') + f.E.trimmed() + QLatin1Char('"'));
        if (f.M.I("ajanlat") > 0 && !(f.W1 + f.W2).isEmpty())
            uzen(f.W1 + CR + f.W2);
        if (f.M.I("taska") > 0 && !f.W2.isEmpty())
            uzen(f.W2);
    });
    f.Szamol(Kod);
    // With an unknown machine the records are only partly costed, so they are not written.
    if (!f.IsmeretlenGep) {
        std::vector<TRekord*> tagok, tsorok, msorok, szsorok;
        for (TRekord& t : f.Tagok)
            tagok.push_back(&t);
        for (auto& resz : f.SzitaSorok)
            for (TRekord& l : resz.second)
                szsorok.push_back(&l);
        for (auto& v : f.TagSorok)
            for (TRekord& l : v)
                tsorok.push_back(&l);
        for (TRekord& l : f.MunkaSorok)
            msorok.push_back(&l);
        int irasok = Kiir(c, "tag", "kod", tagok) + Kiir(c, "tagktg", "id", tsorok) + Kiir(c, "munkaktg", "id", msorok)
                     + Kiir(c, "szitatag", "kod", szsorok);
        if (f.M.I("ajanlat") > 0) {
            // Replaces the notes of the previous costing. Only rows with ok1 are removed, the mark
            // this code puts on its own lines, so other job texts stay.
            irasok += c->ExecSQL(QStringLiteral("delete from bemunka where munka=$1 and ok1"), {Kod});
            // The info lines by one insert, in their order.
            std::vector<QByteArray> szovegek;
            for (const QString& s : f.Info)
                szovegek.push_back(s.toUtf8());
            TPgColumnRows info(szovegek.size());
            info.Same(QStringLiteral("munka"), Kod);
            info.Texts(QStringLiteral("szoveg"), szovegek);
            info.Same(QStringLiteral("ft"), QStringLiteral("info"));
            info.Same(QStringLiteral("ok1"), true);
            irasok += info.Insert(c, QStringLiteral("bemunka"));
            QString memo;
            // Called after the parts, lines and notes are written, within the same transaction.
            TolvenkAjanlat::VerzioLeirasNyelven(Kod, QStringLiteral("HU"), memo);
            f.M.Set("memo1", memo);
        }
        // The job row goes last because memo1 is known only now.
        irasok += Kiir(c, "munka", "kod", {&f.M});
        tr.Commit();
        // Filled only after a commit; otherwise the caller's value stays as it was.
        if (Stat)
            Stat->Irasok = irasok;
    } else {
        tr.Rollback();
    }
}

}  // namespace TolvenkKalk

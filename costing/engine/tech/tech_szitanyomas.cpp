/*
 * Calculates a sheet-fed screen-print part: sheets with surcharge, run price, screens and ink of
 * its rows, then the bookings into the engine's sums. SzitaTagKalkulacio drives the run, and the
 * other public functions are the price, frame and percentage lookups it calls. The machine's
 * szitasavos flag chooses between prices by size category and frame, and the machine's own bands
 * and screen price. Results go into the part's fields and later steps read them back, so the order
 * of the steps matters. The part row is posted once, near the end.
 */
#include "tech_szitanyomas.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/params.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IvesSulyVastagsagOldal;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

namespace {

// The pointers are not owned. Szita() fetches them anew for each use, because a shared query is
// created again after its data module was freed; do not keep the struct beyond a call.
struct TSzitaLekerdezesek {
    TTervixQuery *Sorok, *Kategoria, *Sav, *Keret;
};

TSzitaLekerdezesek Szita()
{
    using TechSeged::MegosztottQuery;
    // Of the matching rows, the category query takes the one with the largest x, the frame query
    // the one with the smallest x among frames large enough on both sides.
    return {MegosztottQuery(QStringLiteral("SzitaSorok"), QStringLiteral("select * from szitatag where tag=:kod"), true,
                            QStringLiteral("kod")),
            MegosztottQuery(QStringLiteral("SzitaGepkat"),
                            QStringLiteral("select * from gepkat where gep=:gep and (x<=:X or y<=:Y) order by x desc  "
                                           "limit 1")),
            MegosztottQuery(QStringLiteral("SzitaSzgepar"),
                            QStringLiteral("select ar as ertek, ivtol as sav from szgepar where gep=:kod and "
                                           "(ivtol <= :sav) = :Savos order by ivtol")),
            MegosztottQuery(QStringLiteral("SzitaKeret"),
                            QStringLiteral("select * from szita where maxx>=:X and maxy>=:Y order by x  limit 1"))};
}

double SF(const TDataSet* d, const char* m) { return KalkSzamok::F(d, QLatin1String(m)); }

// Opens a size query (X the smaller, Y the larger side); true with a row.
bool MeretSzerint(TTervixQuery* q, double a, double b, int gep = -1)
{
    // Closed first so that Open runs again with the new sizes. A size of 700 x 500 is asked as X =
    // 500, Y = 700, whichever way round it is given.
    q->Close();
    // The frame query has no gep parameter; the default -1 skips it.
    if (gep >= 0)
        q->ParamByName(QStringLiteral("gep"))->SetAsInteger(gep);
    q->ParamByName(QStringLiteral("X"))->SetAsFloat(std::min(a, b));
    q->ParamByName(QStringLiteral("Y"))->SetAsFloat(std::max(a, b));
    q->Open();
    return !q->IsEmpty();
}

// Ink of a quantity: at least the row's minimum, rounded up to whole grams.
double Festek(const TDataSet* sor, double kg)
{
    // With a minimum of 0.01, 0.0123 kg becomes 12.3 g, then 13 g, and 0.013 is returned.
    return double(Felfele(std::max(kg, SF(sor, "minimum")) * 1000)) / 1000;
}

}  // namespace

// Looks up in two steps: the part's cut size picks a category of its machine, and the category's
// code then picks the price band for the quantity. Returns 0 without a quantity or a matching
// category.
double SzitaGepKategoriaAr(TKalkMotor* Motor, double Mennyiseg)
{
    if (Mennyiseg <= 0)
        return 0;
    const TSzitaLekerdezesek q = Szita();
    if (!MeretSzerint(q.Kategoria, T(Motor, "vagottx"), T(Motor, "vagotty"),
                      KalkSzamok::I(Motor->Tag, QStringLiteral("gep"))))
        return 0;
    return SavosErtek(q.Sav, KalkSzamok::I(q.Kategoria, QStringLiteral("kod")), QStringLiteral("ertek"),
                      true, Mennyiseg);
}

// Stores the chosen frame's size in the row, 0 x 0 when none fits, even if no price is due; the
// price needs the part's montir flag. The row is not posted here, the caller does that.
double SzitaKeretAr(TKalkMotor* Motor, TDataSet* Szitasor)
{
    const TSzitaLekerdezesek q = Szita();
    TTervixQuery* k = q.Keret;
    const bool van = MeretSzerint(k, SF(Szitasor, "x"), SF(Szitasor, "y"));
    Motor->MezoIras(Szitasor, QStringLiteral("szitax"), van ? SF(k, "x") : 0.0);
    Motor->MezoIras(Szitasor, QStringLiteral("szitay"), van ? SF(k, "y") : 0.0);
    return van && TB(Motor, "montir") ? SF(k, "ar") : 0;
}

// The band value counts once per colour: 4+1 colours at 0.5 give 2.5 percent. A quantity below 1
// gives 0.
double SzitaHozzalekSzazalek(TKalkMotor* Motor, double Mennyiseg)
{
    if (Mennyiseg < 1)
        return 0;
    const double sav = LocalSavosErtek(GyekData->localGepHozzalek, KalkSzamok::I(Motor->Tag, QStringLiteral("gep")),
                                       QStringLiteral("gep"), QStringLiteral("dbig"), QStringLiteral("szin1"),
                                       QString(), Mennyiseg);
    return (T(Motor, "szin1") + T(Motor, "szin2")) * sav;
}

void SzitaTagKalkulacio(TKalkMotor* Motor)
{
    using TervixCommonTools::IsNyomdaIn;
    const TSzitaLekerdezesek q = Szita();
    QStringList& log = Motor->HozzalekLista;
    log << QString() << QStringLiteral("Tag hozzálék");
    const THozzalek h = TagHozzalek(Motor);
    log << QStringLiteral("Összesen:")
        << FloatToStr(h.Hozzalek) + QStringLiteral("% Beig. teljes ív: ") + FloatToStr(h.TeljesIv) +
               QStringLiteral(" Beig. pld: ") + FloatToStr(h.Beigiv)
        << QStringLiteral("-----------------");

    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const bool alvall = KalkSzamok::B(g, QStringLiteral("alvall")), szitasavos = KalkSzamok::B(g, QStringLiteral("szitasavos"));
    const double gBeighoz = G("beighoz"), gMinimumar = std::nearbyint(G("minimumar")), gBeigido = G("beigido");
    const double gNyomasido = std::nearbyint(G("nyomasido")), gLanyagar = G("lanyagar");
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    const double mv = KalkSzamok::MeretValto();

    // Ir returns what the field holds after the write, so any rounding by the column carries into
    // all later figures.
    const double niv = Ir(Motor, "niv", double(Felfele(TagIv(Motor))));
    // Called for its effect on the part, a stored 0 becoming 1; the result is not needed.
    Vagas(Motor);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
    const bool nobeig = TB(Motor, "nobeig");
    // A set nobeig turns the make-ready price on, and further down the make-ready sheets too;
    // unset, the price is 0.
    const double beigar = Ir(Motor, "beigar", nobeig ? G("beigar") : 0);
    const double masolar = Ir(Motor, "masolar", TB(Motor, "montir") ? G("lemezar") : 0);
    // Kept at 1 or more because the run cost below divides by it.
    const double nyomasiv = Ir(Motor, "nyomasiv", std::max(G("periv"), 1.0));
    const double szin1 = T(Motor, "szin1"), szin2 = T(Motor, "szin2");
    const double f = TervixCommonTools::IvSzam(Motor->Tag);

    // With fixzu set, the stored nhozalek is left alone and goes into the gross sheets as it is.
    if (!TB(Motor, "fixzu")) {
        double nh = 0;
        log << QStringLiteral("Nyomási hozzálék");
        if (nobeig) {
            // Both sides count in full; the log shows the figure added.
            const double beig = szin1 * f * gBeighoz + szin2 * f * gBeighoz;
            nh += beig;
            log << QStringLiteral("\tBeigazítás: ") + FloatToStr(beig);
        }
        log << QStringLiteral("Nyomási beigazítás: ") + FloatToStr(nh);
        if (IsNyomdaIn({238, 240}))
            Ir(Motor, "beighoz", nh);
        // The percentage is looked up by sheets per form but applied to all net sheets. With niv
        // 2000 and f 2 the lookup uses 1000; at 2.5 percent this adds 50 sheets.
        const double p = SzitaHozzalekSzazalek(Motor, double(Felfele(niv / f)));
        nh += double(Felfele(niv * p / 100));
        Ir(Motor, "nhozalek", nh);
        log << QStringLiteral("Nyomás: ") + FloatToStr(p) + QStringLiteral("% X ") + FloatToStr(niv) +
                   QStringLiteral(" ív = ") + FloatToStr(double(Felfele(p * niv / 100))) + QStringLiteral(" ív")
            << QStringLiteral("Nyomás összesen: ") + FloatToStr(nh) << QString();
    }
    // Reads nhozalek back from the part, so a computed and a fixed surcharge take the same path.
    const double biv = Ir(Motor, "biv", niv + T(Motor, "nhozalek") + T(Motor, "khozalek"));
    Motor->SetTagKtgAr();

    const double a = double(Felfele(Motor->FNyomasAlap ? biv : niv));
    const double maxoldal = KalkSzamok::PozitivOszto(Motor->Tag, QStringLiteral("maxoldal"));
    // The machine minimum counts once per started group of maxoldal pages: 8 pages at maxoldal 4
    // and a minimum of 500 give 1000. Installation 368 has no minimum.
    const double m = IsNyomdaIn({368}) ? 0 : double(Felfele(T(Motor, "oldal") / maxoldal)) * gMinimumar;
    double ford = std::max(m, a);
    // The price band is chosen by the run per form, after the minimum but before the colours: 1000
    // over 2 forms asks for 500.
    const double n = double(Felfele(ford / f));
    const double nyomasar =
        Ir(Motor, "nyomasar", szitasavos ? SzitaGepKategoriaAr(Motor, n)
                                         : LocalSavosErtek(GyekData->localGepAr, gepkod, QStringLiteral("gep"),
                                                           QStringLiteral("ivtol"), QStringLiteral("ar1"), QString(), n));
    // From here ford counts colour passes, not sheets: 1000 sheets with 4+1 colours become 5000.
    // The band lookup above must therefore come first.
    ford = Ir(Motor, "ford", (szin1 + szin2) * ford);

    double lemez = 0, lanyag = 0, fanyag = 0;
    TTervixQuery* sorok = q.Sorok;
    TervixQuery::ReopenByParam(sorok, QStringLiteral("kod"), KalkSzamok::I(Motor->Tag, QStringLiteral("kod")), true);
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        // A prod of 0 is stored as 1, since the next step divides by it.
        if (SF(sorok, "prod") == 0)
            Motor->MezoIras(sorok, QStringLiteral("prod"), 1.0);
        const double sorSzin = SF(sorok, "szin1") + SF(sorok, "szin2");
        // Started groups count in full: 5 colours at prod 2 make 3, and over 2 forms 6 screens.
        const double b = double(Felfele(sorSzin / SF(sorok, "prod"))) * f;
        double szitaar = 0, kg = 0;
        // With szitasavos the row keeps its own x and y and the ink follows the net sheets;
        // otherwise the sizes come from the part and the ink follows the gross sheets and
        // maxoldal.
        if (szitasavos) {
            szitaar = SzitaKeretAr(Motor, sorok);
            Motor->MezoIras(sorok, QStringLiteral("lemez"), b);
            kg = sorSzin * (SF(sorok, "x") / mv) * (SF(sorok, "y") / mv) * niv * SF(sorok, "telitett") / 100 *
                 SF(sorok, "terulet") / 1000;
        } else {
            Motor->MezoIras(sorok, QStringLiteral("szitax"), T(Motor, "vagottx"));
            Motor->MezoIras(sorok, QStringLiteral("szitay"), T(Motor, "vagotty"));
            szitaar = gLanyagar;
            // Must be written before the ink is computed, which reads x and y back from the row.
            Motor->MezoIras(sorok, QStringLiteral("x"), T(Motor, "meretx"));
            Motor->MezoIras(sorok, QStringLiteral("y"), T(Motor, "merety"));
            kg = sorSzin * (SF(sorok, "x") / mv) * (SF(sorok, "y") / mv) * maxoldal / 2 * biv *
                 SF(sorok, "telitett") / 100 * SF(sorok, "terulet") / 1000;
        }
        Motor->MezoIras(sorok, QStringLiteral("szitaar"), szitaar);
        Motor->MezoIras(sorok, QStringLiteral("festekkg"), Festek(sorok, kg));
        TKalkMotor::Kiiras(sorok);
        lemez += b;
        // Both sums use the row's stored prices and ink, so the part's totals agree with its rows.
        lanyag += SF(sorok, "szitaar") * b;
        fanyag += SF(sorok, "festekar") * SF(sorok, "festekkg");
    }
    sorok->Close();
    lemez = Ir(Motor, "lemez", lemez);
    lanyag = Ir(Motor, "lanyag", lanyag);
    fanyag = Ir(Motor, "fanyag", fanyag);

    // With the machine's alvall flag set, both this copying cost and the printing cost below go
    // into the subcontract sum MAlvall instead of prepress and printing.
    double s1 = 0;
    if (TB(Motor, "masol"))
        s1 += lemez * masolar;
    (alvall ? Motor->MAlvall : Motor->MElokeszit) += s1;
    double s2 = lemez * beigar;
    // The fixed share is recorded in FixMuv whichever sum receives the cost.
    Motor->FixMuv += lemez * beigar;
    // Passes are charged in units of nyomasiv and the product is rounded to a whole amount: 5000
    // passes, nyomasiv 1000 and a price of 30 give 150.
    s2 += std::nearbyint(ford / nyomasiv * nyomasar);
    (alvall ? Motor->MAlvall : Motor->MNyomas) += s2;

    Ir(Motor, "beigido", lemez * gBeigido);
    // A machine without a speed would divide by zero; the part's nyomasido then keeps its stored
    // value.
    if (gNyomasido > 0)
        Ir(Motor, "nyomasido", ford * lemez / gNyomasido);
    // Three installations take the price type from the part; elsewhere ivesar set means 0, unset
    // 1.
    const int artipus = IsNyomdaIn({450, 5099, 6078}) ? KalkSzamok::I(Motor->Tag, QStringLiteral("artipus"))
                                                      : (TB(Motor, "ivesar") ? 0 : 1);
    const double panyag = Ir(Motor, "panyag", TagPapirKoltseg(Motor->Tag, artipus, -1));
    Motor->MAnyag += lanyag + fanyag + panyag;
    // Paper is already within MAnyag; Mpapir holds it separately as well, so the two sums must not
    // be added together.
    Motor->Mpapir += panyag;
    // The listed installations weigh every page as a full leaf, the others two pages as one: 4
    // pages count as 4 or as 2.
    IvesSulyVastagsagOldal(Motor, mv, IsNyomdaIn({325, 485, 369, 5055, 379, 5056}) ? 1 : 2);
    // Comes after the last field write, so the part is posted at most once here, and its
    // quantities are summed from the finished row.
    TagKiiras(Motor);
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor

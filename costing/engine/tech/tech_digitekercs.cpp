/*
 * Costs a part printed from the roll, working in running metres: niv is the net length, khozalek
 * and nhozalek the spoilage, biv the gross length. Kalkulacio works these out in that order, then
 * hands over to SWNyomas or Nyomas by the machine's szinenkent flag, and adds roll finishing and
 * material costs. Intermediate figures travel through the part row. Prices and spoilage
 * percentages come from two shared band queries, which are closed after the run.
 */
#include "tech_digitekercs.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"
#include "tech_tekercsseged.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IrB;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;

namespace KalkMotor {

namespace {

// With :Savos true the query returns the bands that :sav has reached, with false those above it.
// The aliases ertek and sav match HozSav, so SavosErtek can read both.
TTervixQuery* ArSav()
{
    return TechSeged::MegosztottQuery(
        QStringLiteral("DigitTekercsAr"),
        QStringLiteral("select ar1 as ertek, ivtol as sav from gepar where gep=:kod and (ivtol <= :sav) = :Savos "
                       "order by ivtol"));
}

TTervixQuery* HozSav()
{
    return TechSeged::MegosztottQuery(
        QStringLiteral("DigitTekercsHozzalek"),
        QStringLiteral("select szin1 as ertek, dbig as sav from hozgep where gep=:kod and (dbig <= :sav) = :Savos "
                       "order by dbig"));
}

// The machine extras' sums of the part.
struct TExtrak {
    // The defaults are neutral: when switch 32 is off, nothing is added and the factors leave
    // spoilage and price as they are.
    double Beigido = 0, Beighoz = 0, HozMod = 1, NyomasMod = 1;
};

void Nyomas(TKalkMotor* Motor, TClientDataSet* g, int gepkod, const TExtrak& x)
{
    const double nyomasiv = Ir(Motor, "nyomasiv", 1);
    const bool oras = KalkSzamok::B(g, QStringLiteral("nyomasora"));
    IrB(Motor, "nyomasora", oras);
    // The machine's minimumar is a least length, so it is applied before any conversion to area:
    // 80 m with a minimum of 100 count as 100.
    double ford = double(Felfele(std::max(Motor->FNyomasAlap ? T(Motor, "biv") : T(Motor, "niv"),
                                          KalkSzamok::F(g, QStringLiteral("minimumar")))));
    // With nyomasora off the amount becomes m2: 100 m at a width of 330 mm count as 33.
    if (!oras)
        ford = double(Felfele(T(Motor, "vagottx") / 1000 * ford));
    ford = Ir(Motor, "ford", ford);
    const double nyomasar = Ir(Motor, "nyomasar", T(Motor, "szin1") * x.NyomasMod *
                                                      SavosErtek(ArSav(), gepkod, QStringLiteral("ertek"), false, ford));
    // Here raallasar is an amount of money; SWNyomas treats the same field as time and multiplies
    // it by nyomasar.
    Motor->MNyomas += ford / nyomasiv * nyomasar + T(Motor, "raallasar") + x.Beigido;
}

void SWNyomas(TKalkMotor* Motor, TClientDataSet* g, int gepkod, const TExtrak& x)
{
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const double nyomasar = Ir(Motor, "nyomasar", G("nyomasar"));
    const double p = std::max(G("periv"), 1.0);
    const double c1 = T(Motor, "szin1") + T(Motor, "dszin1"), c2 = T(Motor, "szin2") + T(Motor, "dszin2");
    // Up to 2 colours run at full speed, more slow the press in proportion: 30 with 4 colours
    // gives 30 x 2 / 4 = 15.
    auto sebesseg = [p](double c) { return c > 2 ? std::nearbyint(p * 2 / c) : std::nearbyint(p); };
    const double nyomasiv = Ir(Motor, "nyomasiv", sebesseg(c1));
    const double nyomasiv2 = Ir(Motor, "tag_nyomasiv2", c2 == 0 ? 0 : sebesseg(c2));
    double lakk = c1 * SavosErtek(ArSav(), gepkod, QStringLiteral("ertek"), false, c1) +
                  c2 * SavosErtek(ArSav(), gepkod, QStringLiteral("ertek"), false, c2);
    if (KalkSzamok::B(g, QStringLiteral("turbo")))
        lakk *= 2;
    lakk = Ir(Motor, "lakknyomas", lakk);
    // Labels per impression: 12000 labels with prody 3 and palya 4 need 1000 impressions. Below 1,
    // ford is set to 0, which avoids a division by zero.
    const double hossz = T(Motor, "prody") * T(Motor, "palya");
    const double ford =
        Ir(Motor, "ford", hossz < 1 ? 0 : double(Felfele(std::max(double(Felfele(Motor->Tagpld() / hossz)),
                                                                   G("minimumar")))));
    Motor->MNyomas += lakk * ford + x.Beigido;
    const double raallasar = T(Motor, "raallasar");
    if (nyomasiv > 0)
        Motor->MNyomas += (ford / nyomasiv + raallasar) * nyomasar;
    if (nyomasiv2 >= 1)
        Motor->MNyomas += (ford / nyomasiv2 + raallasar) * nyomasar;
}

void Kalkulacio(TKalkMotor* Motor)
{
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    const int kod = KalkSzamok::I(Motor->Tag, QStringLiteral("kod"));
    const auto& kapcsolo = GyekDataModule::TechnologiaKapcsolok;

    const double meretx = T(Motor, "meretx"), futo = T(Motor, "futo");
    const bool sw = KalkSzamok::B(g, QStringLiteral("szinenkent"));
    IrB(Motor, "sw", sw);
    // In sw mode prody counts the repeats that fit in maxy: 900 with a pitch of 97 + 3 gives 9.
    // When the pitch is not under maxy, prody keeps its stored value.
    if (!sw)
        Ir(Motor, "prody", 1);
    else if (meretx + futo > 0 && meretx + futo < G("maxy"))
        Ir(Motor, "prody", double(KalkSzamok::Csonkit(G("maxy") / (meretx + futo))));
    Ir(Motor, "panyag", 0);

    const double maxoldal = T(Motor, "maxoldal");
    // Net length in metres: 10000 labels, 5 across, at a pitch of 100 mm are 2000 rows and 200 m.
    const double niv = Ir(Motor, "niv", maxoldal < 1 ? 0
                                                     : double(Felfele((meretx + futo) *
                                                                      double(Felfele(Motor->Tagpld() / maxoldal)) / 1000)));
    const THozzalek h = TagHozzalek(Motor);
    const bool nyomda251 = TervixCommonTools::Nyomda251Kod() == TervixCommonTools::Nyomda.kod;
    const double k = nyomda251 ? Motor->BookletSzamitas() : 0;

    if (!TB(Motor, "fixzu")) {
        double s = 0;
        // Make-ready labels become metres in the same way as niv: 300 + 200 labels, 5 across, at a
        // pitch of 100 mm add 10 m.
        if (maxoldal > 0)
            s = (futo + meretx) * double(Felfele((Motor->MunkaBeigPld + h.Beigiv) / maxoldal)) / 1000 +
                Motor->MunkaBeigTeljesIv + h.TeljesIv;
        double khozalek =
            std::nearbyint(double(Felfele(niv * (Motor->MunkaHozzalek + h.Hozzalek) / 100)) + s) + T(Motor, "plushoz");
        if (kapcsolo[33])
            khozalek += double(Felfele(TekFelHozzalek(Motor, kod, niv)));
        Ir(Motor, "khozalek", khozalek + k);
    }

    Ir(Motor, "raallasar", TB(Motor, "raallaskell") ? G("raallasar") : 0);
    const double montirar = Ir(Motor, "montirar", G("montirar"));
    // With the length fixed at 1000 mm, one sheet of the part is one running metre, so sheet
    // counts and metres are the same number.
    Ir(Motor, "papiry", 1000);
    Ir(Motor, "vagotty", 1000);
    Ir(Motor, "papirx", std::nearbyint(T(Motor, "vagottx")));

    TExtrak x;
    if (kapcsolo[32])
        FlexoExtraKtg(kod, gepkod, Motor, x.Beigido, x.Beighoz, x.HozMod, x.NyomasMod);

    const double p = SavosErtek(HozSav(), gepkod, QStringLiteral("ertek"), false, niv);
    double t = niv * p / 100 * x.HozMod + x.Beighoz;
    if (TB(Motor, "raallaskell"))
        t += G("raallaszu");
    const double tekercsvaltasar = Ir(Motor, "tekercsvaltasar", G("tekercsvaltasar"));
    const double tekercs = T(Motor, "tekercs");
    if (tekercs > 0) {
        // The first roll needs no change: 3000 m on rolls of 1000 are 3 rolls and 2 changes, which
        // add both spoilage and cost.
        const double r = double(Felfele(niv / tekercs));
        if (r > 1) {
            t += (r - 1) * G("tekercsvaltaszu");
            Motor->MNyomas += (r - 1) * tekercsvaltasar;
        }
    }
    // The 0.01 pushes exact halves up, since nearbyint takes 2.5 to 2 in the default rounding
    // mode.
    const double nhozalek = Ir(Motor, "nhozalek", std::nearbyint(t + 0.01));
    const double biv = Ir(Motor, "biv", niv + T(Motor, "khozalek") + nhozalek);
    if (kapcsolo[33])
        TekFelKoltseg(Motor, kod, Motor->FNyomasAlap ? biv : niv, Motor->Tagpld());

    if (sw)
        SWNyomas(Motor, g, gepkod, x);
    else
        Nyomas(Motor, g, gepkod, x);
    if (TB(Motor, "montir"))
        Motor->MElokeszit += montirar;

    Ir(Motor, "beigido", G("beigido"));
    const double nyomasido = std::nearbyint(G("nyomasido"));
    // A speed per minute is turned into hours: 3000 m at 50 take 1 hour. A speed that rounds to 0
    // leaves the stored time alone.
    if (nyomasido > 0)
        Ir(Motor, "nyomasido", biv / G("nyomasido") / 60);
    if (nyomda251)
        Motor->BookletKoltseg();
    Motor->SetFlexosAnyagAr();
    DudaKoltseg(Motor->Tag, Motor->Munka, Motor);
    Motor->MAnyag += T(Motor, "fanyag") + T(Motor, "lanyag") + T(Motor, "panyag");
    Motor->SetTagKtgAr();
    Motor->SetCimkeSuly(Motor->Tagpld(), 0);
}

}  // namespace

void DigitTekercsTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { Kalkulacio(Motor); });
    ArSav()->Close();
    HozSav()->Close();
}

}  // namespace KalkMotor

/*
 * Costs the current part by area and leaves the results in the part's fields and the engine's
 * sums. Sheets and spoilage come first, then the gross area, the chargeable quantity, the printing
 * price, and finally material, ink, weight and pages. Most figures are written to the part with Ir
 * and read back with T, so a step may rely on a field an earlier step stored, and moving a step
 * can make it read an old value.
 */
#include "tech_tabla.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_plotter.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IrB;
using TechSegedek::OldalStat;
using TechSegedek::Peldany;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

// Works on Motor->Tag and adds to the engine's running sums, so each call adds the part's cost
// once more. Installation checks at the top choose between a fixed price and machine bands, and
// decide where the exchange rate applies.
void TablaTagKalkulacio(TKalkMotor* Motor)
{
    using TervixCommonTools::IsNyomda;
    using TervixCommonTools::IsNyomdaIn;
    // Savos flips the comparison: true selects the bands starting at or below the quantity, false
    // the ones above it.
    TTervixQuery* papirsav = TechSeged::MegosztottQuery(
        QStringLiteral("TablaPapirsav"),
        QStringLiteral("select szazalek as ertek, ivtol as sav from papirsav where (ivtol <= :sav) = :Savos order by ivtol"));
    const bool arfolyamos = IsNyomdaIn({325, 485});
    const double r = arfolyamos ? TechSeged::MunkaArfolyam(Motor->Munka) : 1;
    const bool fixAras = TervixCommonTools::IsNyomda325CsoportTablaval();
    const bool csomagolo = IsNyomdaIn({5099, 6078});
    const bool kasir = GyekDataModule::TechnologiaKapcsolok[11];
    const double mv = KalkSzamok::MeretValto();

    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    const double gNyomasido = G("nyomasido"), gProgformaido = G("progformaido");
    const bool zup = KalkSzamok::B(g, QStringLiteral("zup"));
    THozzalek h;

    Ir(Motor, "beigar", G("beigar"));
    IrB(Motor, "ivre", KalkSzamok::B(g, QStringLiteral("ivre")));
    // The part keeps a set-up price of 0 when no set-up is asked for, so the sums below can add it
    // without a test.
    const double raallasar = Ir(Motor, "raallasar", TB(Motor, "raallaskell") ? G("raallasar") : 0);
    double nyomasar = Ir(Motor, "nyomasar", G("nyomasar") * r);
    const double niv = Ir(Motor, "niv", TagIv(Motor));
    Vagas(Motor);
    h = TagHozzalek(Motor);
    // Must run before TagKotesziHozzalek, which books the same three figures of h into the part's
    // spoilage.
    if (kasir)
        KasirBeigazitas(Motor, h.Beigiv, h.Hozzalek, h.TeljesIv, Motor->Tag);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
    const double khozalek = T(Motor, "khozalek"), nhozalek = T(Motor, "nhozalek");
    const double biv = Ir(Motor, "biv", niv + khozalek + nhozalek);

    const double meretx = T(Motor, "meretx"), merety = T(Motor, "merety"), maxoldal = T(Motor, "maxoldal");
    const double oldal = T(Motor, "oldal"), db = T(Motor, "db"), q = Peldany(Motor);
    const bool ketoldalas = T(Motor, "szin1") > 0 && T(Motor, "szin2") > 0;
    // The general branch takes the printed copies by their own pages and the spoilage by full
    // sheets. With mv 1000, a 700 x 1000 size, oldal 2, q 100, db 1, maxoldal 4 and 10 spoilage
    // sheets it gives 140 + 28 = 168.
    double bruttom2 = arfolyamos ? (niv + khozalek) * maxoldal * meretx / mv * merety / mv
                                 : oldal * q * db * meretx / mv * merety / mv +
                                       maxoldal * meretx / mv * merety / mv * (nhozalek + khozalek);
    if (T(Motor, "tag_kepszam") > 1)
        bruttom2 = bruttom2 / T(Motor, "tag_kepszam");
    // The second side is counted here as area; the sheet-based branch below doubles the price
    // instead, so the two never add up.
    if (ketoldalas)
        bruttom2 *= 2;
    bruttom2 = Ir(Motor, "bruttom2", bruttom2);

    double ford = 0;
    if (TB(Motor, "ivre") || !fixAras) {
        ford = bruttom2;
    } else {
        // nearbyint takes halves to the even number under the default rounding mode. FNyomasAlap
        // decides whether spoilage sheets are charged too.
        ford = std::nearbyint(Motor->FNyomasAlap ? biv : niv);
        if (ketoldalas)
            nyomasar = Ir(Motor, "nyomasar", nyomasar * 2);
    }
    ford = Ir(Motor, "ford", ford);
    Motor->SetTagKtgAr();
    // A zero would break the divisions by d below, so it is stored as 1.
    const double nyomasiv = Ir(Motor, "nyomasiv", T(Motor, "nyomasiv") == 0 ? 1 : T(Motor, "nyomasiv"));
    const double beforgar = T(Motor, "beforgar"), selejt = T(Motor, "selejt");

    if (fixAras) {
        // The beds of installation 325 share the unit price.
        const double d = IsNyomda(325) ? nyomasiv * KalkSzamok::PozitivOszto(Motor->Tag, QStringLiteral("bed")) : nyomasiv;
        // The selejt percent is laid on the printing price: selejt 5, ford 1000, d 500 and
        // nyomasar 20 give 105 * (2 * 20) / 100 = 42.
        const double c = (selejt + 100) * (ford / d * nyomasar) / 100;
        Motor->MNyomas = raallasar + beforgar + std::max(0.0, c) + Motor->MNyomas;
        if (ford * nyomasar >= 0)
            Motor->FNyomasmod += Motor->NYM() * ((selejt + 100) * ford * nyomasar / 100 / d);
        Ir(Motor, "nyomasido", std::nearbyint(ford) / d);
        Motor->FNyomasmod += Motor->NYM() * (beforgar + raallasar);
    } else {
        // Replaces the machine's unit price stored earlier. A quantity under 1 is looked up as 1.
        nyomasar = Ir(Motor, "nyomasar", LocalSavosErtek(GyekData->localGepAr, gepkod, QStringLiteral("gep"),
                                                         QStringLiteral("ivtol"), QStringLiteral("ar1"), QString(),
                                                         std::max(ford, 1.0)));
        Motor->MNyomas = raallasar + beforgar + std::max(0.0, ford * nyomasar) + Motor->MNyomas;
        // Without a positive speed the part keeps the printing time it had.
        if (gNyomasido > 0)
            Ir(Motor, "nyomasido", std::nearbyint(ford) / gNyomasido);
    }
    Ir(Motor, "beigido", gProgformaido);
    if (kasir)
        KasirKoltseg(Motor, Motor->MKoteszet, Motor->MAnyag, Motor->Suly, Motor->Tag);

    // In calculation mode 1 the packaging installations pay for whole sheets, not fractions.
    const double v = csomagolo && KalkSzamok::I(Motor->Tag, QStringLiteral("tag_tablakalkmod")) == 1
                         ? double(Felfele(biv))
                         : biv;
    double panyag = IsNyomda(450) ? TagPapirKoltseg(Motor->Tag, KalkSzamok::I(Motor->Tag, QStringLiteral("artipus")), -1)
                                  : T(Motor, "vagottx") / mv * v * T(Motor, "vagotty") / mv * T(Motor, "papirar");
    double papireng = 0;
    // The band is a discount chosen by the net sheets: 8 percent leaves 0.92 of the material
    // price.
    if (TB(Motor, "savospapir")) {
        papireng = SavosErtek(papirsav, 0, QStringLiteral("ertek"), true, niv);
        panyag = panyag * (100 - papireng) / 100;
    }
    Ir(Motor, "papireng", papireng);
    const bool anyageur = TechSeged::Jelzo(Motor->Tag, QStringLiteral("tag_anyageur"));
    if (anyageur)
        panyag = panyag * TechSeged::MunkaArfolyam(Motor->Munka);
    const double festekmod = Ir(Motor, "festekmod", T(Motor, "festekmod") == 0 ? 1 : T(Motor, "festekmod"));
    double fanyag = festekmod * (T(Motor, "festekar") * (csomagolo ? biv : bruttom2)) * r;
    const double f = csomagolo && !anyageur ? 1 : r;
    // Spoilage is added before the cut to a whole number, so 1000.9 with selejt 5 and f 1 becomes
    // 1050.
    panyag = Ir(Motor, "panyag", double(TervixUtils::BiztonsagosTrunc((selejt + 100) * panyag * f / 100)));
    fanyag = Ir(Motor, "fanyag", double(TervixUtils::BiztonsagosTrunc(fanyag * (selejt + 100) / 100)));
    if (IsNyomda(325))
        (zup ? Motor->anyagzup : Motor->anyagform) += T(Motor, "lanyag") + fanyag + panyag;

    const double papirsuly = T(Motor, "papirsuly");
    // The weight covers the ordered copies without spoilage; the division by 1000 turns grams into
    // kilograms.
    Motor->Suly += db * (papirsuly / 1000 * meretx / mv * merety / mv * oldal * q);
    Motor->Vastagsag += papirsuly * T(Motor, "volumen") / 1000 * oldal;
    if (T(Motor, "szin1") + T(Motor, "szin2") > 0)
        Motor->Osszm2 += db * (oldal * meretx / mv * merety / mv * q);
    OldalStat(Motor, oldal * (TB(Motor, "fixpld") ? 1 : db));
    Motor->MAnyag += panyag + fanyag;
    TagKiiras(Motor);
    // Comes after TagKiiras, so the totals are taken once the part's row is posted.
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor

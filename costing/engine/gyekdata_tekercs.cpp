/*
 * Works out what one roll of a printed part holds and how many rolls an order needs.
 * TekercsMennyisegek does the whole calculation: it gathers tracks, web length per product, core
 * diameter and thickness, starts from the one figure the part states and derives the others from
 * it. The remaining functions only deliver its result, through reference parameters, into the
 * part's fields, or as a roll count.
 */
#include "gyekdata_tekercs.h"

#include "kalkmotor.h"
#include "kalkszamok.h"

#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>

using KalkSzamok::B;
using KalkSzamok::Csonkit;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;

namespace GyekDataModule {

namespace {

constexpr double PiNegyed = 0.785398163397448309615660845819875721;

// Outer diameter in mm from core diameter, web length in metres and thickness in microns; metres
// times microns give the web's side area in square mm. A core of 76, 1000 m and 100 microns give
// the root of 5776 + 127324, about 364.8 before Felfele.
double Atmero(double Mag, double Meter, double Vastagsag)
{
    return double(Felfele(std::sqrt(Mag * Mag + Meter * Vastagsag / PiNegyed)));
}

}  // namespace

TTekercsMennyisegek TekercsMennyisegek(const TDataSet* ATag, int aMennyiseg, double ATarsitottMikron,
                                        TDataSet* Dudak)
{
    TTekercsMennyisegek r;
    // Tracks on one roll set (B) and web length per product in mm (C).
    double b = 0, c = 0;
    // Any other techkod leaves b and c at 0, so copies and length cannot be derived from each
    // other. For 40 the length is the cylinder over the products around it: henger 600 with prody
    // 4 gives 150 mm.
    switch (I(ATag, QStringLiteral("techkod"))) {
    case 40:
        b = F(ATag, QStringLiteral("palya"));
        if (B(ATag, QStringLiteral("tag_szonyeg")))
            c = 1000;
        else if (F(ATag, QStringLiteral("prody")) >= 1)
            c = F(ATag, QStringLiteral("henger")) / F(ATag, QStringLiteral("prody"));
        break;
    case 42:
    case 46:
        b = F(ATag, QStringLiteral("maxoldal"));
        c = KalkMotor::TagMeretXTechSzerint(const_cast<TDataSet*>(ATag)) + F(ATag, QStringLiteral("futo"));
        break;
    case 43:
        b = F(ATag, QStringLiteral("palya"));
        c = KalkMotor::TagMeretXTechSzerint(const_cast<TDataSet*>(ATag)) + F(ATag, QStringLiteral("futo"));
        break;
    default:
        break;
    }
    double d = 0;
    // Without the Dudak data set, or when the lookup gives no number, the core diameter stays 0
    // and the roll is reckoned as wound without a core.
    if (Dudak) {
        const QVariant kulso = Dudak->Lookup(QStringLiteral("kod"), ATag->FieldByName(QStringLiteral("dudakod"))->AsVariant(),
                                             QStringLiteral("kulso"));
        d = TervixUtils::VarToFloatDef(kulso, 0);
    }
    const double tekPalya = F(ATag, QStringLiteral("tekmennypalya"));
    // A stated track count replaces the one from the technology, whichever techkod applied.
    if (tekPalya > 0)
        b = tekPalya;
    double t = F(ATag, QStringLiteral("volumen")) + ATarsitottMikron;
    if (B(ATag, QStringLiteral("laminalas")))
        t += F(ATag, QStringLiteral("volumen2"));
    const double rm = c / 1000;

    const double stated = F(ATag, QStringLiteral("tekmennyiseg"));
    switch (I(ATag, QStringLiteral("tekmennytipus"))) {
    // Copies are stated. With 4 tracks and 150 mm per product, 1000 copies make 250 rows and 37.5
    // m.
    case 1:
        r.k_tek_pld = ATag->FieldByName(QStringLiteral("tekmennyiseg"))->AsInteger();
        if (b > 0)
            r.k_tek_m = rm * double(Felfele(r.k_tek_pld / b));
        if (r.k_tek_m > 0)
            r.k_tek_mm = Atmero(d, r.k_tek_m, t);
        break;
    case 2:
        r.k_tek_mm = stated;
        // The reverse of Atmero: a 300 mm roll on a 76 mm core with 100 microns holds 84224 * pi/4
        // / 100, about 661.5 m before Csonkit.
        if (r.k_tek_mm > 0 && t > 0)
            r.k_tek_m = double(Csonkit((r.k_tek_mm * r.k_tek_mm - d * d) * PiNegyed / t));
        // Also keeps rm, the divisor below, from being 0.
        if (b * c > 0)
            r.k_tek_pld = int(b * double(Csonkit(r.k_tek_m / rm)));
        break;
    case 3:
        r.k_tek_m = stated;
        if (b * c > 0)
            r.k_tek_pld = int(b * double(Csonkit(r.k_tek_m / rm)));
        if (r.k_tek_m > 0)
            r.k_tek_mm = Atmero(d, r.k_tek_m, t);
        break;
    default:
        break;
    }

    // The ordered copies spread over the tracks may fill fewer copies per
    // roll than stated. A "tekmennypalya" of 0 means all tracks on one roll
    // set, which caps nothing.
    const double palya = F(ATag, QStringLiteral("palya"));
    // With 1000 copies on 4 tracks and 2 tracks per roll, a roll can get at most 500, so a stated
    // 800 is lowered to 500 and length and diameter follow from the new count.
    if (palya > 0 && tekPalya > 0 && palya != tekPalya) {
        const double l = aMennyiseg / palya * tekPalya;
        if (r.k_tek_pld > l) {
            r.k_tek_pld = int(Felfele(l));
            if (b > 0)
                r.k_tek_m = rm * double(Felfele(r.k_tek_pld / b));
            if (r.k_tek_m > 0)
                r.k_tek_mm = Atmero(d, r.k_tek_m, t);
        }
    }
    // Keeps two decimals of the roll count: 1000 copies at 300 per roll give 3.33. The test
    // prevents a division by 0.
    if (r.k_tek_pld > 0)
        r.k_tek_db = double(TervixUtils::BiztonsagosTrunc(double(aMennyiseg) / r.k_tek_pld * 100)) / 100;
    return r;
}

void SettekercsNyomasClacFieldsKalk(const TDataSet* ATag, int aMennyiseg, double& k_tek_m, double& k_tek_mm,
                                    double& k_tek_db, int& k_tek_pld, double ATarsitottMikron, TDataSet* Dudak)
{
    const TTekercsMennyisegek r = TekercsMennyisegek(ATag, aMennyiseg, ATarsitottMikron, Dudak);
    k_tek_m = r.k_tek_m;
    k_tek_mm = r.k_tek_mm;
    k_tek_db = r.k_tek_db;
    k_tek_pld = r.k_tek_pld;
}

void SettekercsNyomasClacFields(TDataSet* ATag, int aMennyiseg, double ATarsitottMikron, TDataSet* Dudak)
{
    const TTekercsMennyisegek r = TekercsMennyisegek(ATag, aMennyiseg, ATarsitottMikron, Dudak);
    ATag->FieldByName(QStringLiteral("k_tek_pld"))->SetAsInteger(r.k_tek_pld);
    ATag->FieldByName(QStringLiteral("k_tek_m"))->SetAsFloat(r.k_tek_m);
    ATag->FieldByName(QStringLiteral("k_tek_mm"))->SetAsFloat(r.k_tek_mm);
    ATag->FieldByName(QStringLiteral("k_tek_db"))->SetAsFloat(r.k_tek_db);
}

int GetTekercsSzam(const TDataSet* ATag, int aMennyiseg, TDataSet* Dudak)
{
    // Counts with ATarsitottMikron 0. Where the diameter is stated, a thinner web means more
    // copies per roll, so the count can differ from a k_tek_db worked out with an added thickness.
    return int(Felfele(TekercsMennyisegek(ATag, aMennyiseg, 0, Dudak).k_tek_db));
}

}  // namespace GyekDataModule

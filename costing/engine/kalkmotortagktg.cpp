// Prices of a part's cost rows and the binding surcharge of a part.
#include "kalkmotor.h"

#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::MeretValto;
using KalkSzamok::PozitivOszto;
using KalkSzamok::TagHiba;
using KalkSzamok::Van;

namespace {

}  // namespace

// Sheets that binding counts: net sheets for 0, net sheets plus the binding surcharge for 1, BIv
// for other values. Setting 1 reads KHozalek, so SetTagKHozzalek has to run before the cost rows
// are priced.
double TKalkMotor::KoteszetiIv()
{
    switch (FKoteszetAlap) {
    case 0: return F(Tag, L("NIv"));
    case 1: return F(Tag, L("NIv")) + F(Tag, L("KHozalek"));
    default: return F(Tag, L("BIv"));
    }
}

double TKalkMotor::KoteszetiSzorzo(double x)
{
    // Returns before the divisor check, so with setting 0 a part without net sheets raises no
    // error here.
    if (FKoteszetAlap == 0)
        return 1;
    // The ratio of the sheets binding counts to the net sheets: a part
    // without net sheets has none, which the costing cannot price.
    const double niv = PozitivOszto(Tag, L("NIv"));
    // x is the number of sheets to leave out. NIv 1000, KHozalek 50 and x 0 give 1.05; in the
    // branch below a BIv of 1100 gives 1.1.
    if (FKoteszetAlap == 1)
        return (F(Tag, L("KHozalek")) + niv - x) / niv;
    return (F(Tag, L("BIv")) - x) / niv;
}

// Works out the quantity q of each cost row from its kind ("Tipus") and the figures of the part
// and the job, then hands the row to KtgSorArazas for pricing. d is the row's own multiplier, s
// the sheets that binding counts, and p the job's copies, or 1 for a part with FixPld.
void TKalkMotor::SetTagKtgAr()
{
    using namespace TervixCommonTools;
    const double niv = F(Tag, L("NIv"));
    // The sheet count never falls below the net sheets, even when BIv is smaller.
    const double s = std::max(KoteszetiIv(), niv);
    const double oldal = F(Tag, L("Oldal"));
    const double maxOldal = F(Tag, L("Maxoldal"));
    const int techkod = I(Tag, L("techkod"));
    const bool tekercs = IsTekercsesTechKod(techkod);
    const double p = B(Tag, L("FixPld")) ? 1 : F(Munka, L("pld"));
    const double db = F(Tag, L("Db"));
    // Kinds 2, 8, 16, 29 and 30 test this before they call c(), so a part without pages gives them
    // 0. Kinds 10 to 13 call c() directly, and there a missing page count is an error.
    const bool vanOldalAranya = maxOldal != 0 && oldal / maxOldal > 0;

    // Figures that divide are taken only by the kinds that use them, each
    // checked so that a zero divisor names the part and its field.
    auto c = [&] { return s * maxOldal / PozitivOszto(Tag, L("Oldal")); };
    auto r = [&] { return KoteszetiSzorzo(0); };
    auto mv = [&] { return MeretValto(); };
    auto m = [&](const char* Name) { return F(Tag, L(Name)) / mv(); };
    // With Maxoldal 16 and Oldal 8 this is 2, and 1000 sheets make c() 2000.
    auto perOldal = [&] { return double(Felfele(maxOldal / PozitivOszto(Tag, L("Oldal")))); };
    auto vagas = [&] { return PozitivOszto(Tag, L("Vagas")); };
    // Shared by kinds 21 and 23, which differ only in the length passed in. It reads DB from the
    // current row, so it is valid only inside the loop. Dividing after the whole-number step
    // leaves two decimals in the result.
    auto gerinc = [&](double Hossz) {
        const double t = oldal / 2 * F(Tag, L("Volumen")) / 1000 * F(Tag, L("PapirSuly"))
                         * (B(Tag, L("FixPld")) ? 1 : db);
        return double(Felfele(Hossz * F(Munka, L("pld")) * F(TagKtg, L("DB")) * t)) / 100;
    };
    auto tekercsSzam = [&] { return double(GyekData->GetTekercsSzam(Tag, I(Munka, L("pld")))); };

    for (TagKtg->First(); !TagKtg->Eof(); TagKtg->Next()) {
        const double d = F(TagKtg, L("DB"));
        const int tipus = I(TagKtg, L("Tipus"));
        double q = 0;
        // A fixed row keeps its stored quantity, whatever its kind.
        if (B(TagKtg, L("Fix"))) {
            q = F(TagKtg, L("Mennyiseg"));
        } else {
            switch (tipus) {
            case 1: q = d * s; break;
            // The tests below are not exclusive: each one that holds replaces the q before it, so
            // the last one wins. Their order is therefore part of the rule; a roll technology at
            // one of the listed installations ends with pages * db * pld.
            case 2:
                q = vanOldalAranya ? d * c() : 0;
                if (Nyomda.kod == 107 || techkod == 26 || techkod == 50)
                    q = d * double(Felfele(r() * p * db));
                if (tekercs)
                    q = r() * db * d;
                if (IsNyomdaIn({325, 485, 369, 5055, 379, 5056}) || techkod == 23 || techkod == 24)
                    q = d * oldal * db * F(Munka, L("pld"));
                break;
            case 3: q = d; break;
            case 4: q = d * F(Tag, L("Lemez")); break;
            case 5: q = d * s * perOldal(); break;
            case 6: q = d * s / vagas(); break;
            case 7: q = d * oldal; break;
            // Leaves of all copies: with c() 2000 and 8 pages, 2000 * 8 / 2 = 8000.
            case 8: q = vanOldalAranya ? d * double(Felfele(c() * oldal / 2)) : 0; break;
            case 9:
                q = d * F(Tag, L("PapirSuly")) / 1000 * m("papirx") * m("papiry") * s / vagas();
                // From two layers up the paper weight counts double; a higher layer number does
                // not raise it further.
                if (I(Tag, L("tag_tomlo")) >= 2)
                    q *= 2;
                break;
            // Kinds 10 to 13 count sections of 4, 8, 16 and 12 pages, in that order, so kind 12 is
            // the one with 16. A part of 32 pages has 2 sections there, multiplied by c().
            case 10: q = d * double(Felfele(oldal / 4)) * c(); break;
            case 11: q = d * double(Felfele(oldal / 8)) * c(); break;
            case 12: q = d * double(Felfele(oldal / 16)) * c(); break;
            case 13: q = d * double(Felfele(oldal / 12)) * c(); break;
            case 14: {
                // An empty or zero kotiv counts as 1, so the row keeps its quantity.
                const double k = F(Tag, L("kotiv")) != 0 ? F(Tag, L("kotiv")) : 1;
                q = d * s * perOldal() * k;
                break;
            }
            case 15: q = d * IvSzam(Tag); break;
            case 16:
                // For rolls the finished area goes through the whole-number step; for sheets only
                // the leaf count does and the area is multiplied afterwards, so moving the
                // brackets changes prices.
                if (tekercs) {
                    q = d * double(Felfele(db * r() * m("meretx") * m("merety")));
                } else if (vanOldalAranya) {
                    const double k = techkod == 23 || techkod == 24 ? 2 : 1;
                    q = d * double(Felfele(c() * k * oldal / 2)) * m("meretx") * m("merety");
                }
                break;
            case 17: q = p * d * db * oldal * ZUPMod * (m("meretx") + m("merety")); break;
            case 18:
                q = F(Tag, L("PapirSuly")) / 1000 * d * m("meretx") * m("merety") * oldal / 2 * p * ZUPMod * db;
                break;
            case 19:
            case 25: q = d * s * m("vagottx") * m("vagotty"); break;
            case 20: q = F(Tag, L("PapirSuly")) / 1000 * d * m("vagottx") * m("vagotty") * s; break;
            case 21: q = gerinc(F(Tag, L("merety"))); break;
            case 23: q = gerinc(F(Munka, L("meretx"))); break;
            case 26:
                // A roll has no cut sheet size: the binding quantity is multiplied by the width
                // alone, divided by a fixed 1000 and not by mv(). It uses KoteszetiIv() directly,
                // without the lower limit in s.
                if (tekercs)
                    q = d * KoteszetiIv() * F(Tag, L("papirx")) / 1000;
                else
                    q = d * s * m("papirx") * m("papiry") / vagas();
                break;
            case 27: q = d * s * m("vagottx"); break;
            case 28: q = d * s * m("vagotty"); break;
            case 29: q = vanOldalAranya ? d * c() * m("meretx") : 0; break;
            case 30: q = vanOldalAranya ? d * c() * m("merety") : 0; break;
            case 31:
                if (techkod == 23 || techkod == 26 || techkod == 27) {
                    const double kepszam = F(Tag, L("tag_kepszam"));
                    // An image count below 1 gives 0 instead of a division. With Maxoldal 16, 4
                    // images and 1000 sheets the quantity is 4 * 1000 = 4000 times d.
                    q = kepszam < 1 ? 0 : d * double(Felfele(double(Felfele(maxOldal / kepszam)) * s));
                } else {
                    q = d * s * perOldal();
                }
                break;
            case 32:
                // Sum of two edge lengths: width plus height of the finished size for the images,
                // and of the cut size for the sheets.
                q = d * r() * double(Felfele(p * db / PozitivOszto(Tag, L("tag_kepszam"))))
                        * (m("meretx") + m("merety"))
                    + d * s * (m("vagottx") + m("vagotty"));
                break;
            case 33:
                // Filled only while it is 0, so a value set earlier takes precedence over the
                // paper weight, and the rows after this one use the same figure.
                if (Ftarsitotttomeg == 0)
                    Ftarsitotttomeg = F(Tag, L("PapirSuly")) * (I(Tag, L("tag_tomlo")) >= 2 ? 2 : 1);
                q = d * Ftarsitotttomeg / 1000 * m("vagottx") * m("vagotty") * s;
                break;
            case 35: q = d; break;
            case 36:
                // Technology 104 takes its rolls from the order: 10000 ordered at 2500 a roll
                // gives 4. Others ask the data module for the roll count.
                if (techkod == 104) {
                    const double tm = F(Tag, L("tekmennyiseg"));
                    q = tm < 1 ? 0 : d * double(Felfele(F(Tag, L("rendelt")) / tm));
                } else {
                    q = d * tekercsSzam();
                }
                break;
            case 37: {
                const double palya = F(Tag, L("palya"));
                // Rolls shared over the lanes: 12 rolls on 4 lanes give 3; a lane count below 1
                // gives 0.
                q = palya < 1 ? 0 : d * double(Felfele(tekercsSzam() / palya));
                break;
            }
            default: break;   // 22, 24, 34 and kinds outside 1 to 37
            }
        }

        // Rows with q 0 are passed on too, so a price stored by an earlier run does not simply
        // stay.
        KtgSorArazas(TagKtg, q, true);
    }
}

void TKalkMotor::TagKotesziHozzalek(double ATagBeigTeljesIv, double ATagBeigpld, double ATagHozzalek)
{
    // SetTagKHozzalek adds to the stored beighoz, so the reset has to come first: with a
    // make-ready of 50, a second run would otherwise store 100. With FixZu set that method returns
    // early, and the value must be kept.
    if (Van(Tag, L("beighoz")) && !B(Tag, L("FixZu")))
        MezoIras(Tag, L("beighoz"), 0.0);
    SetTagKHozzalek(ATagBeigTeljesIv, ATagBeigpld, ATagHozzalek);
}

// Computes the part's binding surcharge in sheets as make-ready plus a percentage of the net
// sheets, then adds the part's own extra. It writes KHozalek and beighoz but does not post, so the
// part may be left in edit state.
void TKalkMotor::SetTagKHozzalek(double ATagBeigTeljesIv, double ATagBeigpld, double ATagHozzalek)
{
    using namespace TervixCommonTools;
    if (B(Tag, L("FixZu")))
        return;
    double khozalek = 0;
    const double oldal = F(Tag, L("oldal"));
    const double niv = F(Tag, L("NIv"));
    double b = 0;
    // With csaktagzu only the part's own surcharges count and the job's are left out.
    if (B(Tag, L("csaktagzu"))) {
        const double n = oldal > 0 ? double(Felfele(F(Tag, L("maxoldal")) / oldal)) : 1;
        // Pages are given but the sheet holds none: report the field before n is used as a
        // divisor.
        if (n == 0)
            TagHiba(Tag, L("maxoldal"), 0, QStringLiteral("0-nál nagyobb érték kell"));
        const double v = IvSzam(Tag);
        // With ATagBeigpld 100, v 3, n 2 and 10 full sheets: 100 * 3 / 2 + 10 * 3 = 180. A
        // surcharge of 5% on 1000 net sheets adds 50, so khozalek is 230.
        b = double(Felfele(ATagBeigpld * v / n + ATagBeigTeljesIv * v));
        khozalek = double(Felfele(ATagHozzalek * niv / 100)) + b;
    } else {
        // No pages per sheet count as one; the part keeps its value.
        const double maxoldal = I(Tag, L("maxoldal")) == 0 ? 1 : F(Tag, L("maxoldal"));
        const double n = oldal > 0 ? double(Felfele(maxoldal / oldal)) : 1;
        const double v = IvSzam(Tag);
        const double f = B(Tag, L("fixpld")) ? 1 : F(Tag, L("db"));
        // The job's make-ready copies count once for each of the part's f copies, and here the
        // full sheets are not multiplied by v. With v 3, ATagBeigpld 100, f 2, MunkaBeigPld 50, n
        // 2 and 10 + 5 full sheets: 3 * 200 / 2 + 15 = 315.
        b = double(Felfele(v * (ATagBeigpld + f * MunkaBeigPld) / n + (ATagBeigTeljesIv + MunkaBeigTeljesIv)));
        // The part's and the job's percentages are added first and applied once: 4 and 1 on 1000
        // net sheets give 50.
        const double g = double(Felfele(niv * (ATagHozzalek + MunkaHozzalek) / 100));
        khozalek = g + b;
        HozzalekLista << QStringLiteral("(") + FloatToStr(MunkaBeigPld) + QStringLiteral(" termékpld X ") + FloatToStr(f)
                             + QStringLiteral(" + ") + FloatToStr(ATagBeigpld) + QStringLiteral(" tagpld ) X ")
                             + FloatToStr(v / n) + QStringLiteral(" + ") + FloatToStr(MunkaBeigTeljesIv)
                             + QStringLiteral(" munkateljesív + ") + FloatToStr(ATagBeigTeljesIv)
                             + QStringLiteral(" tagteljesív");
        HozzalekLista << QStringLiteral("Kötészet beigazítás: ") + FloatToStr(b);
        HozzalekLista << QStringLiteral("(") + FloatToStr(MunkaHozzalek) + QStringLiteral(" termék% + ")
                             + FloatToStr(ATagHozzalek) + QStringLiteral(" tag%) X ") + FloatToStr(niv);
        HozzalekLista << QStringLiteral("Kötészet gyártás: ") + FloatToStr(g);
        HozzalekLista << QStringLiteral("Kötészet összesen: ") + FloatToStr(khozalek);
        HozzalekLista << QString();
    }
    const bool vanBeighoz = Van(Tag, L("beighoz"));
    // Only the make-ready share b goes into beighoz; the percentage share stays in khozalek alone.
    double beighoz = vanBeighoz ? F(Tag, L("beighoz")) + b : 0;
    const double plusHoz = F(Tag, L("PlusHoz"));
    if (I(Tag, L("techkod")) != 40 && plusHoz != 0) {
        // PlusHoz is a sheet count or a percentage, depending on PHozIv: 20 means 20 sheets, or
        // 200 sheets on 1000 net sheets. Only the sheet form also counts as make-ready.
        if (B(Tag, L("PHozIv"))) {
            khozalek += plusHoz;
            HozzalekLista << QStringLiteral("Plusz kötészet ívben: ") + FloatToStr(plusHoz);
            beighoz += plusHoz;
        } else {
            const double e = double(Felfele(niv * plusHoz / 100));
            khozalek += e;
            HozzalekLista << QStringLiteral("Plusz kötészet %ban: ") + FloatToStr(plusHoz) + QStringLiteral(", ")
                                 + FloatToStr(e) + QStringLiteral(" ív");
        }
    }
    // KoteszetiIv and KoteszetiSzorzo read this field when FKoteszetAlap is 1, so it has to be
    // written before SetTagKtgAr runs.
    MezoIras(Tag, L("KHozalek"), khozalek);
    if (vanBeighoz)
        MezoIras(Tag, L("beighoz"), beighoz);
}

/*
 * Costs a digitally printed part in one pass, from net sheets (niv) through spoilage to gross
 * sheets (biv), and from these to print, lacquer and paper costs. DigitTagKalkulacio drives it and
 * passes figures on through the part row, which the price helpers use as well. DigitNyomasAr finds
 * the print price with a column name from DigitArOszlop and a band price from DigitSavosAr. The
 * part's ford must be written before that lookup and read again after it, since one pricing mode
 * changes it.
 */
#include "tech_digitalis.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::IvesSulyVastagsagOldal;
using TechSegedek::PapirKoltseg;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

// Outside the ar10 case the number starts at 1 or 5, plus 2 for a large sheet and 1 for more than
// one colour: 4 colours on 330 x 480 in the second set with Hatar 0 give 5 + 2 + 1, so ar8.
QString DigitArOszlop(int Szinek, bool MasodikSor, double Szelesseg, double Magassag, double Hatar)
{
    const double hosszabb = std::max(Szelesseg, Magassag);
    if (TervixCommonTools::IsNyomdaIn({998, 6058}) && hosszabb > 451)
        return QStringLiteral("ar10");
    if (Hatar == 0)
        Hatar = 321;
    int szam = MasodikSor ? 5 : 1;
    // A sheet is large by either test: 260 x 300 passes the first although its longer side is
    // under 321.
    if ((Szelesseg >= 251 && Magassag >= 251) || hosszabb > Hatar)
        szam += 2;
    if (Szinek > 1)
        ++szam;
    return QStringLiteral("ar") + QString::number(szam);
}

// The mode texts must match the machine's arkepzes exactly; an unknown mode gives a price of 0.
double DigitSavosAr(TKalkMotor* Motor, const TDigitGep& Gep, double Mennyiseg, const QString& Oszlop)
{
    TClientDataSet* ar = GyekData->localGepAr;
    const QString gep = QStringLiteral("gep"), ivtol = QStringLiteral("ivtol");
    if (Gep.arkepzes == QStringLiteral("Sávos"))
        return LocalSavosErtek(ar, Gep.kod, gep, ivtol, Oszlop, QString(), Mennyiseg);
    if (Gep.arkepzes == QStringLiteral("Sávon belül arányos"))
        return LocalSavosAranyosErtek(ar, Gep.kod, gep, ivtol, Oszlop, QString(), Mennyiseg);
    if (Gep.arkepzes == QStringLiteral("Sávonként halmozott")) {
        const double osszes = LocalSavonkentHalmozottErtek(ar, Gep.kod, gep, ivtol, Oszlop, QString(), Mennyiseg);
        // The cumulative figure is already the total for the whole amount; ford 1 makes the
        // caller's multiplication charge it once.
        Ir(Motor, "ford", 1);
        return osszes;
    }
    return 0;
}

double DigitNyomasAr(TKalkMotor* Motor, const TDigitGep& Gep, double Mennyiseg)
{
    const int szin1 = int(T(Motor, "szin1")), szin2 = int(T(Motor, "szin2"));
    const double x = T(Motor, "vagottx"), y = T(Motor, "vagotty");
    double ar = 0;
    if (szin1 != 0 || szin2 != 0)
        ar = DigitSavosAr(Motor, Gep, Mennyiseg, DigitArOszlop(szin1, false, x, y, Gep.minimumiv));
    // Charged per colour, both sides use the first side's column: 4 + 1 colours at 10 give 50.
    // Otherwise a printed second side adds the price of its own column, except in the cumulative
    // mode.
    if (Gep.szinenkent)
        ar = (szin1 + szin2) * ar;
    else if (szin1 > 0 && szin2 > 0 && Gep.arkepzes != QStringLiteral("Sávonként halmozott"))
        ar += DigitSavosAr(Motor, Gep, Mennyiseg, DigitArOszlop(szin2, false, x, y, Gep.minimumiv));
    return ar;
}

void DigitTagKalkulacio(TKalkMotor* Motor)
{
    using TervixCommonTools::IsNyomda;
    using TervixCommonTools::IsNyomdaIn;
    const THozzalek h = TagHozzalek(Motor);
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    auto GB = [g](const char* m) { return KalkSzamok::B(g, QLatin1String(m)); };
    TDigitGep gep;
    gep.kod = KalkSzamok::I(g, QStringLiteral("kod"));
    gep.arkepzes = KalkSzamok::S(g, QStringLiteral("arkepzes"));
    gep.minimumiv = G("minimumiv");
    gep.szinenkent = GB("szinenkent");
    const double gRaallasar = G("raallasar"), gRaallaszu = G("raallaszu"), gFormavaltaszu = G("formavaltaszu");
    const double gNyomasido = G("nyomasido"), gMinimumar = G("minimumar");
    const bool alvall = GB("alvall"), egybeivszam = GB("egybeivszam");

    const double niv = Ir(Motor, "niv", std::nearbyint(TagIv(Motor)));
    const double vagas = Vagas(Motor);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);

    Ir(Motor, "flmontir", 0);
    Ir(Motor, "lemez", 0);
    const double nyomasiv = Ir(Motor, "nyomasiv", 1);
    const bool nobeig = TB(Motor, "nobeig");
    // A set nobeig means that make-ready is charged, here and in the spoilage below.
    const double raallasar = Ir(Motor, "raallasar", nobeig ? gRaallasar : 0);

    if (!TB(Motor, "fixzu")) {
        double nh = 0;
        if (nobeig)
            nh += gRaallaszu;
        if (TB(Motor, "formavaltaskell"))
            nh += gFormavaltaszu * TervixCommonTools::IvSzam(Motor->Tag);
        Motor->WebShopBeigiv = nh;
        const double p = LocalSavosErtek(GyekData->localGepHozzalek, gep.kod, QStringLiteral("gep"),
                                         QStringLiteral("dbig"), QStringLiteral("szin1"), QString(), niv);
        Ir(Motor, "nhozalek", double(Felfele(niv * p / 100)) + nh);
    }
    const double biv = Ir(Motor, "biv", niv + T(Motor, "nhozalek") + T(Motor, "khozalek"));
    Motor->SetTagKtgAr();

    Ir(Motor, "ford", Motor->FNyomasAlap ? biv : niv);
    double s = raallasar;
    Motor->FixMuv += s;
    Motor->AddWebShowKtg(std::nearbyint(raallasar), alvall);
    const int szin1 = int(T(Motor, "szin1")), szin2 = int(T(Motor, "szin2"));
    const bool ketoldalas = szin1 > 0 && szin2 > 0;
    // Where the machine counts both sides together, 500 two-sided sheets are priced in the band
    // for 1000.
    const double a = egybeivszam && ketoldalas ? niv * 2 : niv;
    const double nyomasar = Ir(Motor, "nyomasar", DigitNyomasAr(Motor, gep, a));

    double lakkar = 0;
    if (TB(Motor, "gepilakk1")) {
        const double lakknyomas =
            Ir(Motor, "lakknyomas", LocalSavosErtek(GyekData->localGepAr, gep.kod, QStringLiteral("gep"),
                                                    QStringLiteral("ivtol"), QStringLiteral("ar9"), QString(), niv));
        // Here lakkszor is a percentage of the sheet area: 50 percent on 1000 sheets of 500 x 700
        // mm at 40 per m2 is 0.5 x 40 x 1000 x 0.35 = 7000. On other installations it multiplies a
        // price per sheet.
        if (IsNyomda(450))
            lakkar = T(Motor, "lakkszor") / 100 * lakknyomas * biv * T(Motor, "vagottx") / 1000 *
                     T(Motor, "vagotty") / 1000;
        else
            lakkar = T(Motor, "lakkszor") * lakknyomas * biv;
    }
    lakkar = Ir(Motor, "lakkar", lakkar);
    // Read back because DigitNyomasAr may have set it to 1.
    const double ford = T(Motor, "ford");
    if (gNyomasido > 0)
        Ir(Motor, "nyomasido", ford / gNyomasido);
    const double c = std::nearbyint(ford / nyomasiv * nyomasar);
    // The machine's minimum is an amount of money for printing alone: a cost of 3000 with minimum
    // 5000, make-ready 1000 and lacquer 500 comes to 6500.
    s = lakkar + s + std::max(gMinimumar, c);
    (alvall ? Motor->MAlvall : Motor->MNyomas) += s;

    if (IsNyomdaIn({352, 231, 998})) {
        // Two-sided sheets take the band for twice biv, but the cost multiplies by biv once, as
        // beforgar already sums the two sides.
        const double k = ketoldalas ? 2 : 1;
        const double x = T(Motor, "vagottx"), y = T(Motor, "vagotty");
        auto oldalAr = [&](int szinek) {
            return LocalSavosErtek(GyekData->localGepAr, gep.kod, QStringLiteral("gep"), QStringLiteral("ivtol"),
                                   DigitArOszlop(szinek, true, x, y, gep.minimumiv), QString(), biv * k);
        };
        const double beforgar = Ir(Motor, "beforgar", oldalAr(szin1) + oldalAr(szin2));
        Motor->MAlvall += biv * beforgar;
    }

    const double l = double(Felfele(biv / vagas));
    // Priced per full sheet or by weight: 250 sheets of 700 x 1000 mm at 100 g/m2 are 250 x 0.7 x
    // 1 x 0.1 = 17.5 kg.
    double panyag = TB(Motor, "ivesar") ? l * T(Motor, "papirar")
                                        : l * T(Motor, "papirx") / 1000 * T(Motor, "papiry") / 1000 *
                                              T(Motor, "papirsuly") / 1000 * T(Motor, "papirar");
    double papireng = 0;
    if (TB(Motor, "savospapir")) {
        papireng = LocalSavosErtek(GyekData->localPapirsavIv, 0, QString(), QStringLiteral("ivtol"),
                                   QStringLiteral("szazalek"), QString(), niv);
        // A reduction in percent: papireng 10 leaves 90 percent of the paper cost.
        if (papireng != 0)
            panyag = (100 - papireng) * panyag / 100;
    }
    PapirKoltseg(Motor, panyag, papireng);

    Motor->SumTagMennyisegek();
    IvesSulyVastagsagOldal(Motor, 1000, 2);
    TagKiiras(Motor);
}

}  // namespace KalkMotor

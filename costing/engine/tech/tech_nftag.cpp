/*
 * Costs a roll part by first fixing its quantities in the part row, then pricing printing,
 * threading, paper and ink from them. Helper calls write a figure to the row and hand it back, so
 * the row and the local values move together and later steps depend on earlier writes. The
 * surcharges must be in the row before the gross quantity is formed, and the pricing mode before
 * the roll length check, which returns early on it. Results are added to the running totals of the
 * motor, and a failed length check becomes a warning while the costing goes on.
 */
#include "tech_nftag.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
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

bool LegolcsobbTekercsEllenorzes(TDataSet* Munka, TDataSet* Tag, TDataSet* Gepek, QString& Uzenet)
{
    Uzenet.clear();
    // With ivre set the length search is skipped, so no message can arise.
    if (KalkSzamok::B(Tag, QStringLiteral("ivre")))
        return true;
    int db = 0;
    double hossz = 0;
    PlotterPapirSzamitas(db, hossz, Munka, Gepek, Tag);
    // An exact comparison: any difference from the length found, however small, gives the message.
    // The trailing \r of that message is trimmed by the costing before it warns.
    if (KalkSzamok::F(Tag, QStringLiteral("vagotty")) == hossz)
        return true;
    Uzenet = KalkSzamok::S(Tag, QStringLiteral("megj")) +
             QStringLiteral(": nem a legolcsóbb tekercshosszúsággal számol! (Legolcsóbb: ") +
             FormatFloat(QStringLiteral("#,##0.00"), hossz) + QStringLiteral(" cm)\r");
    return false;
}

void NFTagKalkulacio(TKalkMotor* Motor)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TTervixQuery* papirsav = TechSeged::MegosztottQuery(
        QStringLiteral("NFPapirsav"),
        QStringLiteral("select szazalek as ertek, m2tol as sav from papirsav where (m2tol <= :sav) = :Savos order by m2tol"));
    // The exchange rate reaches printing, paper and ink through r alone; without EuroAnyagar it is
    // 1 and the prices stay as they are.
    const double r = p.EuroAnyagar() ? TechSeged::MunkaArfolyam(Motor->Munka) : 1;
    const double mv = KalkSzamok::MeretValto();
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));

    Ir(Motor, "beigar", G("beigar"));
    // Overwrites the part's own ivre with the opposite of the machine's turbo. Both the length
    // check and the choice of the printing quantity read it afterwards.
    IrB(Motor, "ivre", !KalkSzamok::B(g, QStringLiteral("turbo")));
    const bool formavaltas = TB(Motor, "formavaltaskell");
    Ir(Motor, "raallasar", formavaltas ? G("raallasar") : 0);
    const double vagottx = Ir(Motor, "papirx", std::nearbyint(T(Motor, "vagottx")));
    const double vagotty = Ir(Motor, "papiry", std::nearbyint(T(Motor, "vagotty")));
    const double niv = Ir(Motor, "niv", std::nearbyint(TagIv(Motor)));
    Vagas(Motor);
    const THozzalek h = TagHozzalek(Motor);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
    // Read only after the binding surcharge call above, so that biv includes its result.
    const double khozalek = T(Motor, "khozalek"), nhozalek = T(Motor, "nhozalek");
    const double biv = Ir(Motor, "biv", niv + khozalek + nhozalek);

    const double meretx = T(Motor, "meretx"), merety = T(Motor, "merety");
    const double a = meretx / mv * merety / mv;
    const double c = Peldany(Motor), db = T(Motor, "db"), oldal = T(Motor, "oldal");
    const bool ketoldalas = T(Motor, "szin1") > 0 && T(Motor, "szin2") > 0;
    // The second form charges only the spoilage by maxoldal and the product by its real pages: a
    // 2, maxoldal 1, nhozalek 3, khozalek 2 and ten one-page pieces give 10 + 20 = 30, or 60 when
    // both sides are printed.
    double bruttom2 = p.EuroAnyagar() ? T(Motor, "maxoldal") * a * (niv + khozalek)
                                      : T(Motor, "maxoldal") * a * (nhozalek + khozalek) + a * oldal * c * db;
    if (ketoldalas)
        bruttom2 *= 2;
    bruttom2 = Ir(Motor, "bruttom2", bruttom2);

    QString uzenet;
    if (!LegolcsobbTekercsEllenorzes(Motor->Munka, Motor->Tag, GyekData->localGep, uzenet))
        Motor->Figyelmeztetes(uzenet.trimmed());

    // The printing quantity of this run decides the price band, so a rerun
    // prices as the first run did.
    const bool ivre = TB(Motor, "ivre");
    const double ford = Ir(Motor, "ford", ivre ? bruttom2 : std::nearbyint(Motor->FNyomasAlap ? biv : niv));
    // The lookup quantity is at least 1, so an empty run is still looked up as a run of 1.
    double nyomasar = LocalSavosErtek(GyekData->localGepAr, gepkod, QStringLiteral("gep"), QStringLiteral("ivtol"),
                                      QStringLiteral("ar1"), QString(), std::max(ford, 1.0)) *
                      r;
    // Under ivre the second side is already in bruttom2, so doubling the price there would charge
    // it twice.
    if (!ivre && ketoldalas)
        nyomasar *= 2;
    nyomasar = Ir(Motor, "nyomasar", nyomasar);
    Motor->SetTagKtgAr();

    // Rolls: a product longer than the usable roll is a warning of the
    // result; the part is still costed on one roll.
    const double tekercs = T(Motor, "tekercs"), beighoz = G("beighoz");
    double tekercsdb = 1;
    if (tekercs > 0) {
        if (vagotty + beighoz > tekercs * mv)
            Motor->Figyelmeztetes(QStringLiteral("HIBA! A nyomandó termék hosszabb, mint a tekercs - befűzés! (") +
                                  Motor->TagNev() + QStringLiteral(")"));
        // Pieces are not split between rolls, hence the truncation: with mv 100, tekercs 50,
        // beighoz 200 and vagotty 350 the usable 4800 holds 13 pieces, and biv 39 takes 3 rolls.
        if (vagotty > 0 && vagotty < tekercs * mv - beighoz)
            tekercsdb = double(Felfele(biv / std::trunc((tekercs * mv - beighoz) / vagotty)));
    }
    tekercsdb = Ir(Motor, "tekercsdb", tekercsdb);
    // A zero would be a divisor below, so it becomes 1 in the row too.
    const double nyomasiv = Ir(Motor, "nyomasiv", T(Motor, "nyomasiv") == 0 ? 1 : T(Motor, "nyomasiv"));
    // The minimum charge is waived when raallaskell is set; otherwise it is the floor for the
    // run's printing cost.
    const double m = TB(Motor, "raallaskell") ? 0 : G("minimumar");
    Ir(Motor, "nyomasido", ford / nyomasiv);
    Ir(Motor, "beigido", G("progformaido"));

    const double selejt = T(Motor, "selejt"), beforgar = T(Motor, "beforgar"), raallasar = T(Motor, "raallasar");
    const double nym = Motor->NYM();
    const double nyomas = ford / nyomasiv * nyomasar * (selejt + 100) / 100;
    Motor->MNyomas += std::max(m, nyomas) + beforgar + raallasar;
    if (nyomasar * ford >= m)
        Motor->FNyomasmod += nym * nyomasar * ford * (selejt + 100) / 100 / nyomasiv;
    if (formavaltas) {
        // Threading is paid once for each roll, so it has to wait for tekercsdb and the final
        // nyomasar.
        const double t = double(TervixUtils::BiztonsagosTrunc(tekercsdb * T(Motor, "befuzes") * nyomasar));
        Motor->MNyomas += t;
        Motor->FNyomasmod += nym * t;
    }
    Motor->FNyomasmod += nym * (raallasar + beforgar);

    // Paper by area: the printed length, the threading of each roll, the
    // unusable end of every full roll and a rest short enough to charge.
    double papirm = (biv * vagotty + (formavaltas ? beighoz * tekercsdb : 0)) / mv * vagottx / mv;
    if (tekercsdb > 1 && vagotty > 0) {
        const double l = tekercs * mv - beighoz;
        papirm += (l - std::trunc(l / vagotty) * vagotty) * (tekercsdb - 1) / mv * vagottx / mv;
    }
    if (tekercs > 0) {
        // The three rolls hold 150, so 2.5 is left over. A tekercsveg of 5 covers that, and the
        // paper is charged as 150.
        const double maradek = tekercsdb * tekercs * vagottx / mv - papirm;
        if (G("tekercsveg") * vagottx / mv >= maradek)
            papirm += maradek;
    }
    papirm = Ir(Motor, "papirm", papirm);
    double panyag = std::max(0.0, papirm) * T(Motor, "papirar");
    double papireng = 0;
    if (TB(Motor, "savospapir")) {
        // The final area picks the discount band, so the roll ends count towards it: a band of 5
        // turns 1000 into 950.
        papireng = SavosErtek(papirsav, 0, QStringLiteral("ertek"), true, papirm);
        panyag = panyag * (100 - papireng) / 100;
    }
    Ir(Motor, "papireng", papireng);
    const double festekmod = Ir(Motor, "festekmod", T(Motor, "festekmod") == 0 ? 1 : T(Motor, "festekmod"));
    double fanyag = bruttom2 * T(Motor, "festekar") * festekmod * r;
    // Exchange rate and selejt percentage come before the truncation, so rounding happens once, on
    // the final amount.
    panyag = Ir(Motor, "panyag", double(TervixUtils::BiztonsagosTrunc(panyag * r * (selejt + 100) / 100)));
    fanyag = Ir(Motor, "fanyag", double(TervixUtils::BiztonsagosTrunc(fanyag * (selejt + 100) / 100)));

    const double papirsuly = T(Motor, "papirsuly");
    // Weight is taken from the finished pieces and pages, not from biv, so spoilage adds nothing
    // to it.
    Motor->Suly += db * c * oldal * (merety / mv) * (meretx / mv) * papirsuly / 1000;
    if (p.GepCegValaszto())
        (KalkSzamok::B(g, QStringLiteral("zup")) ? Motor->anyagzup : Motor->anyagform) +=
            T(Motor, "lanyag") + fanyag + panyag;
    Motor->Vastagsag += papirsuly * oldal * T(Motor, "volumen") / 1000;
    if (T(Motor, "szin1") + T(Motor, "szin2") > 0)
        Motor->Osszm2 += db * c * oldal * a;
    OldalStat(Motor, std::nearbyint(oldal * (TB(Motor, "fixpld") ? 1 : db)));
    Motor->MAnyag += panyag + fanyag;
    Motor->Mpapir += panyag;
    TagKiiras(Motor);
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor

/*
 * Prices plotter printing by area, and the mounting of printed sheets onto board.
 * PlotterTagKalkulacio works on the engine's current part row: it settles sheet counts and waste,
 * then the print cost, then the paper cost, and adds the results to the engine totals. The two
 * mounting routines are linked through the part's kasirtag row: KasirBeigazitas stores the
 * mounting machine's prices there and KasirKoltseg reads them later, so the first must run before
 * the second. In between, the waste sheets must be settled, because the mounting cost is built on
 * niv and khozalek.
 */
#include "tech_plotter.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::OldalStat;
using TechSegedek::PapirKoltseg;
using TechSegedek::Peldany;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;
using TervixQuery::ReopenByParam;

namespace KalkMotor {

namespace {

struct TKasirLekerdezesek {
    TTervixQuery *Gep, *Tag, *Hoz, *Fo, *Al;
};

// The queries are shared by name, so repeated calls return the same query objects together with
// whatever row is open in them. Hoz and Al are tier lookups: a true Savos selects the rows whose
// threshold is at or below sav, a false one those above it, sorted upward.
TKasirLekerdezesek Kasir()
{
    using TechSeged::MegosztottQuery;
    return {MegosztottQuery(QStringLiteral("KasirGep"), QStringLiteral("select * from kasirgep where kod=:kod")),
            MegosztottQuery(QStringLiteral("KasirTag"), QStringLiteral("select * from kasirtag where tag=:tag"), true,
                            QStringLiteral("kod")),
            MegosztottQuery(QStringLiteral("KasirHoz"),
                            QStringLiteral("select hozzalek as ertek, ivtol as sav from kasirhoz where kod=:kod and "
                                           "(ivtol <= :sav) = :Savos order by ivtol")),
            MegosztottQuery(QStringLiteral("KasirFo"), QStringLiteral("select * from kasirfo where kod=:kod")),
            MegosztottQuery(QStringLiteral("KasirAl"),
                            QStringLiteral("select ar as ertek, dbtol as sav from kasiral where kod=:kod and "
                                           "(dbtol <= :sav) = :Savos order by dbtol"))};
}

double K(const TDataSet* d, const char* m) { return KalkSzamok::F(d, QLatin1String(m)); }

}  // namespace

// A part without a kasirtag row leaves the surcharge figures as they came in. With a row but no
// matching machine, zeros are written to kasirbeig, kasirar and kasirrag, so the prices of a
// machine chosen earlier do not stay behind.
void KasirBeigazitas(TKalkMotor* Motor, double& ABeigiv, double& Ahozzalek, double& ATeljesIv, TDataSet* ATag)
{
    Q_UNUSED(ABeigiv);
    const TKasirLekerdezesek k = Kasir();
    // Reopened for every part: a run that rolled back must not leave its
    // values in the open row.
    if (!ReopenByParam(k.Tag, QStringLiteral("tag"), KalkSzamok::I(ATag, QStringLiteral("kod")), true))
        return;
    TDataSet* kt = k.Tag;
    double beig = 0, ar = 0, rag = 0;
    if (ReopenByParam(k.Gep, QStringLiteral("kod"), KalkSzamok::I(kt, QStringLiteral("kasirgep")), true)) {
        TDataSet* g = k.Gep;
        // The spoilage tier is picked by the part's niv, which must therefore be in the part row
        // before this call.
        Ahozzalek += SavosErtek(k.Hoz, KalkSzamok::I(g, QStringLiteral("kod")), QStringLiteral("ertek"), true,
                                K(ATag, "niv"));
        ATeljesIv += K(g, "beighoz");
        beig = K(g, "beigido");
        ar = K(g, "oradij");
        rag = K(g, "ragasztoar");
    }
    Motor->MezoIras(kt, QStringLiteral("kasirbeig"), beig);
    Motor->MezoIras(kt, QStringLiteral("kasirar"), ar);
    Motor->MezoIras(kt, QStringLiteral("kasirrag"), rag);
    TKalkMotor::Kiiras(kt);
}

// Leaves the totals alone when the part has no kasirtag row. The machine prices come from the
// fields KasirBeigazitas wrote, not from the machine table.
void KasirKoltseg(TKalkMotor* Motor, double& AKoteszet, double& AAnyag, double& ASuly, TDataSet* ATag)
{
    const TKasirLekerdezesek k = Kasir();
    TDataSet* kt = k.Tag;
    // Used on both return paths. On the normal one it has to come last, since prices are still
    // read from kt after Kiiras.
    auto zaras = [k] {
        k.Tag->Close();
        k.Gep->Close();
        k.Fo->Close();
        k.Al->Close();
    };
    if (!ReopenByParam(k.Tag, QStringLiteral("tag"), KalkSzamok::I(ATag, QStringLiteral("kod")), false)) {
        zaras();
        return;
    }
    // A stored 0 means one piece per board; a negative count is an error.
    if (K(kt, "kasirvagas") < 0)
        KalkSzamok::TagHiba(ATag, QStringLiteral("kasirtag.kasirvagas"), K(kt, "kasirvagas"),
                            QStringLiteral("0-nál nagyobb érték kell"));
    // A cut size of 0 is replaced by the full board size, and the replacement is kept in the row.
    if (K(kt, "vagottx") == 0)
        Motor->MezoIras(kt, QStringLiteral("vagottx"), K(kt, "kasirx"));
    if (K(kt, "vagotty") == 0)
        Motor->MezoIras(kt, QStringLiteral("vagotty"), K(kt, "kasiry"));
    if (K(kt, "kasirvagas") == 0)
        Motor->MezoIras(kt, QStringLiteral("kasirvagas"), 1.0);
    const double kasirvagas = K(kt, "kasirvagas");
    const int mod = KalkSzamok::I(kt, QStringLiteral("kasirmod"));
    const double niv = K(ATag, "niv"), khozalek = K(ATag, "khozalek");
    // Mode 2 halves niv before the waste is added. Modes other than 0 double the area that is
    // priced. With niv 1000, khozalek 50 and a cut size of 700 by 1000, mode 2 gives m = 550 and
    // an area of 770, while mode 0 gives m = 1050 and an area of 735.
    const double m = double(Felfele(niv / (mod == 2 ? 2 : 1) + khozalek));
    const double vx = K(kt, "vagottx"), vy = K(kt, "vagotty");
    double a = vx / 1000 * m * vy / 1000 * (mod == 0 ? 1 : 2);
    if (KalkSzamok::I(ATag, QStringLiteral("techkod")) != 22)
        a = double(Felfele(a));
    AKoteszet = K(kt, "kasirbeig") + AKoteszet + K(kt, "kasirar") * a;
    Motor->MezoIras(kt, QStringLiteral("kasiriv"), m);
    Motor->MezoIras(kt, QStringLiteral("kasirm2"), a);
    // Board is charged in whole sheets of kasirx by kasiry, each yielding kasirvagas pieces. 550
    // pieces at 2 per board take 275 boards; at 1000 by 1400 that is 385 square metres, the
    // quantity that also picks the price tier.
    const double tabla = double(Felfele(m / kasirvagas)) * K(kt, "kasirx") / 1000 * K(kt, "kasiry") / 1000;
    if (ReopenByParam(k.Fo, QStringLiteral("kod"), KalkSzamok::I(kt, QStringLiteral("kasirpapir")), true)) {
        Motor->MezoIras(kt, QStringLiteral("minimumpapir"), K(k.Fo, "minimumpapir"));
        // A true fixkasirar keeps the board price already in the row; minimumpapir is refreshed
        // either way.
        if (!KalkSzamok::B(kt, QStringLiteral("fixkasirar")))
            Motor->MezoIras(kt, QStringLiteral("kasirpapirar"),
                            SavosErtek(k.Al, KalkSzamok::I(kt, QStringLiteral("kasirpapir")),
                                       QStringLiteral("ertek"), true, tabla));
    }
    TKalkMotor::Kiiras(kt);
    ASuly += double(Felfele((niv + khozalek) * vx / 1000 * vy / 1000));
    AAnyag = tabla * K(kt, "kasirpapirar") + AAnyag + K(kt, "kasirrag") * a;
    // Mode 1 also uses up a second set of the part's own paper, charged by the sheet when ivesar
    // is set and by weight otherwise. 1050 pieces at vagas 2 take 525 sheets; at 1000 by 700 and
    // 200 grams that is 73.5 kg.
    if (mod == 1) {
        const double vagas = K(ATag, "vagas") == 0 ? 1 : K(ATag, "vagas");
        const double s = double(Felfele((niv + khozalek) / vagas));
        const double m2kg = s * K(ATag, "papirx") / 1000 * K(ATag, "papiry") / 1000 *
                            std::nearbyint(K(ATag, "papirsuly")) / 1000;
        AAnyag += KalkSzamok::B(ATag, QStringLiteral("ivesar")) ? s * K(ATag, "papirar") : m2kg * K(ATag, "papirar");
        ASuly += m2kg;
    }
    zaras();
}

// The surcharges in h are fetched first, raised by the mounting machine's figures when switch 11
// is on, and then handed to TagKotesziHozzalek; khozalek is read for biv after that. Later steps
// calculate with what Ir returns, which is the figure as the field stored it.
void PlotterTagKalkulacio(TKalkMotor* Motor)
{
    THozzalek h = TagHozzalek(Motor);
    TClientDataSet* g = Motor->TagGep();
    auto G = [g](const char* m) { return KalkSzamok::F(g, QLatin1String(m)); };
    const int gepkod = KalkSzamok::I(g, QStringLiteral("kod"));
    // Copied into locals here, so the steps below do not depend on where the machine dataset
    // stands by then.
    const double gRaallaszu = G("raallaszu"), gMinimumiv = G("minimumiv"), gRaallasar = G("raallasar");
    const double gNyomasido = G("nyomasido"), gMinimumar = G("minimumar"), gMfent = G("mfent");
    const double mv = KalkSzamok::MeretValto();
    const bool kasir = GyekDataModule::TechnologiaKapcsolok[11];

    const double niv = Ir(Motor, "niv", std::nearbyint(TagIv(Motor)));
    Vagas(Motor);
    if (kasir)
        KasirBeigazitas(Motor, h.Beigiv, h.Hozzalek, h.TeljesIv, Motor->Tag);
    Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
    const double nhozalek = Ir(Motor, "nhozalek", gRaallaszu);
    const double biv = Ir(Motor, "biv", niv + nhozalek + T(Motor, "khozalek"));
    const double vagottx = T(Motor, "vagottx"), vagotty = T(Motor, "vagotty");
    Ir(Motor, "papirx", vagottx);
    Ir(Motor, "papiry", vagotty);
    const double papirminimum = Ir(Motor, "papirminimum", gMinimumiv);
    // A true nobeig switches the set-up price on; otherwise 0 is stored. The amount goes into the
    // printing cost and into FixMuv.
    const double raallasar = Ir(Motor, "raallasar", TB(Motor, "nobeig") ? gRaallasar : 0);
    Motor->MNyomas += raallasar;

    const double meretx = T(Motor, "meretx"), merety = T(Motor, "merety");
    // Printed area of the whole run, waste included. With MeretValto at 1000 and a product count
    // of 1, 105 sheets of 500 by 700 give 36.75, or 73.5 when szin2 is above 0.
    double ford = biv * GetGyekData()->GetTagProdszam(Motor->Tag) * (meretx / mv) * (merety / mv);
    if (T(Motor, "szin2") > 0)
        ford *= 2;
    // Cut, not rounded, to two decimals: 12.349 becomes 12.34.
    ford = Ir(Motor, "ford", double(TervixUtils::BiztonsagosTrunc(ford * 100)) / 100);
    // An area under 1 is looked up as 1, so a price table that starts at 1 still yields a price.
    const double nyomasar =
        Ir(Motor, "nyomasar", LocalSavosErtek(GyekData->localGepAr, gepkod, QStringLiteral("gep"),
                                              QStringLiteral("ivtol"), QStringLiteral("ar1"), QString(),
                                              std::max(ford, 1.0)));
    // Without a machine speed nothing is divided, and nyomasido keeps the value it had.
    if (gNyomasido > 0)
        Ir(Motor, "nyomasido", std::nearbyint(ford) / gNyomasido);
    const bool raallaskell = TB(Motor, "raallaskell");
    // The machine minimum counts only with raallaskell, and is compared with the area price alone;
    // the set-up price was added separately above.
    Motor->MNyomas += std::max(raallaskell ? gMinimumar : 0.0, ford * nyomasar);
    Motor->FixMuv += raallasar;
    if (kasir)
        KasirKoltseg(Motor, Motor->MKoteszet, Motor->MAnyag, Motor->Suly, Motor->Tag);

    // The mfent margin is added once for the run, not per sheet. With MeretValto at 1000, 105
    // sheets 700 long plus a margin of 500, on media 1000 wide, use 74 square metres.
    const double papirm = Ir(Motor, "papirm", (biv * vagotty + gMfent) / mv * vagottx / mv);
    // sw bills the printed area in place of the media used. The same b picks the discount tier,
    // without regard to papirminimum.
    const double b = TB(Motor, "sw") ? ford : papirm;
    double panyag = T(Motor, "papirar") * std::max(b, raallaskell ? papirminimum : 0.0);
    double papireng = 0;
    if (TB(Motor, "savospapir")) {
        papireng = LocalSavosErtek(GyekData->localPapirsavM2, 0, QString(), QStringLiteral("m2tol"),
                                   QStringLiteral("szazalek"), QString(), b);
        panyag = panyag * (100 - papireng) / 100;
    }
    PapirKoltseg(Motor, panyag, papireng);
    Motor->SetTagKtgAr();

    const double oldal = T(Motor, "oldal"), db = T(Motor, "db"), papirsuly = T(Motor, "papirsuly");
    const bool fixpld = TB(Motor, "fixpld");
    const double q = Peldany(Motor);
    // Dividing oldal by 2 turns pages into leaves. Waste is left out: 200 gram paper at 500 by 700
    // with 2 pages, db 1 and 100 copies weighs 7 kg when MeretValto is 1000.
    Motor->Suly += db * (papirsuly / 1000 * meretx / mv * merety / mv * oldal / 2 * q);
    Motor->Vastagsag += papirsuly * (T(Motor, "volumen") / 1000 * oldal / 2) * (fixpld ? 1 : db);
    OldalStat(Motor, std::nearbyint(oldal / 2 * (fixpld ? 1 : db)));
    if (T(Motor, "szin1") + T(Motor, "szin2") > 0)
        Motor->Osszm2 += db * (oldal / 2 * meretx / mv * merety / mv * q);
    TagKiiras(Motor);
    Motor->SumTagMennyisegek();
}

}  // namespace KalkMotor

// Sheeting part costing.
#include "tech_ivesites.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"

#include <algorithm>
#include <cmath>

using KalkSzamok::FK;
using KalkSzamok::PozitivOszto;
using KalkSzamok::TagHiba;
using TechSegedek::G;
using TechSegedek::Ir;
using TechSegedek::PapirKoltseg;
using TechSegedek::Peldany;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::Vagas;

namespace {

const QString Pozitiv = QStringLiteral("0-nál nagyobb érték kell");

// The speed of the machine for the grammage: Ar1 of the last band row of
// the machine at or below it (0 without one).
double Sebesseg(int Gep, double Papirsuly)
{
    // The filter is switched off and the machine is matched by hand. The whole table is walked and
    // the last match wins, so the bands must stand in rising order. With bands from 60, 80 and
    // 120, a grammage of 89.6 is rounded to 90 and takes the row of 80.
    TClientDataSet* s = GyekData->localGepAr;
    s->SetFiltered(false);
    const int suly = int(std::nearbyint(Papirsuly));
    double v = 0;
    for (s->First(); !s->Eof(); s->Next())
        if (KalkSzamok::I(s, QStringLiteral("gep")) == Gep && KalkSzamok::F(s, QStringLiteral("ivtol")) <= suly)
            v = std::nearbyint(KalkSzamok::F(s, QStringLiteral("Ar1")));
    return v;
}

// Works in two directions: from ordered weight to sheets, or from ordered sheets to paper metres.
// Both end with paper metres, roll count and net sheets, and the rest of the routine is common.
void Ivesites(TKalkMotor* m)
{
    TDataSet* t = m->Tag;
    TDataSet* g = m->TagGep();
    const double nyomasar = Ir(m, "nyomasar", G(g, "nyomasar"));
    const bool raallaskell = TB(m, "raallaskell");
    const double raallasar = Ir(m, "raallasar", raallaskell ? G(g, "RaallasAR") : 0);
    const double beigar = Ir(m, "beigar", raallaskell ? G(g, "tekercsvaltasAR") : 0);
    Vagas(m);
    const double papirsuly = T(m, "papirsuly");
    const double nyomasiv = Ir(m, "nyomasiv", Sebesseg(KalkSzamok::I(g, QStringLiteral("kod")), papirsuly));
    const bool dupla = TB(m, "dupla");
    // With dupla two webs are threaded, so the threading loss doubles.
    const double befuzes = Ir(m, "befuzes", G(g, "raallaszu") * (dupla ? 2 : 1));
    const double beforgar = Ir(m, "beforgar", G(g, "tekercsvaltaszu"));
    const double thozmod = Ir(m, "thozmod", G(g, "formavaltaszu"));
    const double selejt = T(m, "selejt"), tekercs = T(m, "tekercs"), vagotty = T(m, "vagotty");
    // Both percentages become divisors as 100 plus the value, which at -100 would be 0.
    if (!(selejt > -100))
        TagHiba(t, QStringLiteral("selejt"), selejt, QStringLiteral("-100-nál nagyobb érték kell"));
    if (!(thozmod > -100))
        TagHiba(t, QStringLiteral("gep.formavaltaszu"), thozmod, QStringLiteral("-100-nál nagyobb érték kell"));
    double niv, papirm, tekercsdb;
    if (KalkSzamok::I(t, QStringLiteral("rendelesme")) != 0) {
        PozitivOszto(t, QStringLiteral("papirsuly"));
        // Kilograms to metres: 500 kg at 100 g/m² and 1000 mm width is 5000 m. With selejt 0 and
        // 20 m of threading 4980 m remain, which is 3 rolls of 2000 m; at 10 m lost per roll, 4950
        // m are left for sheets.
        papirm = T(m, "rendelt") * 1000 / papirsuly / (PozitivOszto(t, QStringLiteral("vagottx")) / 1000);
        const double o = papirm / ((selejt + 100) / 100) - befuzes;
        tekercsdb = tekercs < 1 ? 1 : FK(o / tekercs);
        const double v = o - tekercsdb * beforgar;
        // Threading and roll changes take more paper than the order has.
        if (v < 0)
            throw EKalkHiba(QStringLiteral("Nincs elég papír a befűzéshez! (a(z) %1. tag)")
                                .arg(KalkSzamok::I(t, QStringLiteral("kod"))));
        // Takes off the waste percentage and cuts down to whole sheets before multiplying by
        // maxoldal. 4950 m with thozmod 25 and a vagotty of 500 mm gives 3960 m, 7920 sheets.
        niv = double(KalkSzamok::Csonkit(v / (thozmod / 100 + 1) / (PozitivOszto(t, QStringLiteral("vagotty")) / 1000))) *
              T(m, "maxoldal");
    } else {
        niv = T(m, "rendelt");
        const double L = FK(niv / PozitivOszto(t, QStringLiteral("maxoldal"))) * vagotty;
        if (tekercs < 1) {
            tekercsdb = 1;
        } else {
            // Each roll yields its length less the change loss, so a roll no longer than the loss
            // could never cover the order.
            if (!(tekercs - beforgar > 0))
                TagHiba(t, QStringLiteral("tekercs"), tekercs,
                        QStringLiteral("a gép tekercsváltási veszteségénél (%1 m) nagyobb érték kell").arg(beforgar));
            tekercsdb = FK(niv * vagotty / 1000 / (tekercs - beforgar));
        }
        // The reverse calculation: 7920 sheets of 500 mm are 3960 m, with 25 % waste 4950 m. At
        // 1990 usable metres a roll that takes 2 rolls, so 20 m for changes and 20 m for threading
        // bring it to 4990 m, before selejt.
        papirm = (selejt + 100) * ((thozmod + 100) / 100 * L / 1000 + tekercsdb * beforgar + befuzes) / 100;
    }
    Ir(m, "papirm", papirm);
    Ir(m, "tekercsdb", tekercsdb);
    Ir(m, "niv", niv);
    const double nhozalek = Ir(m, "nhozalek", FK(niv * thozmod / 100));
    const double biv = Ir(m, "biv", niv + T(m, "khozalek") + nhozalek);
    // The run is in metres, from gross or net sheets. With dupla two webs pass at once, so the
    // machine runs half of it.
    double ford = FK((m->FNyomasAlap ? biv : niv) * vagotty / 1000);
    if (dupla)
        ford = FK(ford / 2);
    Ir(m, "ford", ford);
    m->SetTagKtgAr();
    // Sebesseg returns 0 when no band fits the grammage, so this must stand before the division.
    if (!(nyomasiv > 0))
        TagHiba(t, QStringLiteral("nyomasiv"), nyomasiv,
                QStringLiteral("a gép sebességsávja (gepar.ar1) a papírsúlyra 0-nál nagyobb érték kell"));
    const double nyomasido = Ir(m, "nyomasido", ford / (nyomasiv * 60));
    // beigar and raallasar serve as hours here: one roll change for each roll, plus the set-up.
    const double beigido = Ir(m, "beigido", tekercsdb * beigar + raallasar);
    // The minimum applies to the running cost alone: half an hour at 10000 with a minimum of 8000
    // costs 8000, and the make-ready is added on top.
    m->MNyomas += std::max(G(g, "minimumar"), nyomasar * nyomasido) + nyomasar * beigido;
    Ir(m, "fanyag", 0);
    const double papirx = T(m, "papirx"), papirx2 = T(m, "papirx2"), papirar = T(m, "papirar");
    // With a second width each web supplies half the metres, so the widths are added and the
    // length halved. Without one, the full length counts at papirx. Negative metres cost nothing.
    const double panyag = dupla && papirx2 > 0
                              ? (papirx + papirx2) / 1000 * std::max(0.0, papirm / 2) * papirsuly / 1000 * papirar
                              : papirx / 1000 * std::max(0.0, papirm) * papirsuly / 1000 * papirar;
    PapirKoltseg(m, panyag, 0);
    const double mv = KalkSzamok::MeretValto();
    m->Suly += papirsuly / 1000 * (T(m, "meretx") / mv) * (T(m, "merety") / mv) * T(m, "oldal") * Peldany(m) *
               T(m, "db");
    m->Vastagsag += T(m, "volumen") / 1000 * T(m, "oldal") * papirsuly;
}

}  // namespace

namespace KalkMotor {

void IvesitesTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { Ivesites(Motor); });
}

}  // namespace KalkMotor

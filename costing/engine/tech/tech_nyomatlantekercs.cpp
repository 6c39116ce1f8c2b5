/*
 * Costs unprinted roll material by turning pieces into running metres, adding make-ready and
 * finishing spoilage, and then pricing the material. The material's weight figure is worked out
 * first, because the quantity step, the finished weight and the label weight all take it. The
 * global technology switches turn optional steps on, and the printing price is written as 0. A
 * second entry point fixes the job's copies from the part's quantity.
 */
#include "tech_nyomatlantekercs.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"
#include "tech_tekercsseged.h"

#include "platform/core/restoreguard.h"
#include "platform/db/dataset.h"

#include <cmath>

using KalkSzamok::Felfele;
using TechSegedek::Ir;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TagHozzalek;

namespace KalkMotor {

namespace {

void NyomatlanKalkulacio(TKalkMotor* Motor)
{
    TDataSet* tag = Motor->Tag;
    const auto& kapcsolo = GyekDataModule::TechnologiaKapcsolok;
    const int kod = KalkSzamok::I(tag, QStringLiteral("kod"));
    const double g = FlexoAnyagSuly(tag, nullptr);
    FlexoTagMennyiseg(tag, g);
    Ir(Motor, "panyag", 0);

    const double palya = T(Motor, "palya"), hossz = T(Motor, "futo") + T(Motor, "meretx");
    // Pieces are shared among the tracks and turned into metres: 10000 pieces on 4 tracks with
    // hossz 50 give 2500 * 50 / 1000 = 125. Fewer than one track gives 0 instead of a division by
    // zero.
    const double niv =
        Ir(Motor, "niv", palya < 1 ? 0 : double(Felfele(double(Felfele(Motor->Tagpld() / palya)) * hossz / 1000)));
    const THozzalek h = TagHozzalek(Motor);
    if (!TB(Motor, "fixzu")) {
        double s = 0;
        // Make-ready given in pieces is converted to metres in the same way before the make-ready
        // already in metres is added.
        if (palya > 0)
            s = double(Felfele((Motor->MunkaBeigPld + h.Beigiv) / palya)) * hossz / 1000 + Motor->MunkaBeigTeljesIv +
                h.TeljesIv;
        double khozalek =
            std::nearbyint(double(Felfele(niv * (Motor->MunkaHozzalek + h.Hozzalek) / 100)) + s) + T(Motor, "plushoz");
        if (kapcsolo[33])
            khozalek += double(Felfele(TekFelHozzalek(Motor, kod, niv)));
        Ir(Motor, "khozalek", khozalek);
    }
    Ir(Motor, "papiry", 1000);
    Ir(Motor, "vagotty", 1000);
    if (!(kapcsolo[38] && TechSeged::Jelzo(tag, QStringLiteral("tag_anyatekercs"))))
        Ir(Motor, "papirx", std::nearbyint(T(Motor, "vagottx")));
    if (kapcsolo[32]) {
        double beigido = 0, beighoz = 0, hozmod = 1, nyomasmod = 1;
        FlexoExtraKtg(kod, KalkSzamok::I(tag, QStringLiteral("gep")), Motor, beigido, beighoz, hozmod, nyomasmod);
    }
    Ir(Motor, "nhozalek", 0);
    const double biv = Ir(Motor, "biv", niv + T(Motor, "khozalek"));
    const double alap = Motor->FNyomasAlap ? biv : niv;
    // The run is an area here: vagottx 400 over 125 metres gives 50.
    Ir(Motor, "ford", double(Felfele(T(Motor, "vagottx") / 1000 * double(Felfele(alap)))));
    if (kapcsolo[33])
        TekFelKoltseg(Motor, kod, alap, Motor->Tagpld());
    Ir(Motor, "nyomasiv", 1);
    Ir(Motor, "nyomasar", 0);
    Motor->SetFlexosAnyagAr();
    if (kapcsolo[37])
        FlexoKasirKoltseg(tag, KalkSzamok::F(Motor->Munka, QStringLiteral("arfolyam")));
    // Booked only after the material price and the optional kapcsolo[37] cost, both of which come
    // after panyag was set to 0.
    Motor->MAnyag += T(Motor, "panyag");
    Motor->Ftarsitotttomeg = g;
    Motor->SetTagKtgAr();
    Motor->SetCimkeSuly(Motor->Tagpld(), g);
}

}  // namespace

void NyomatlanTekercsTagKalkulacio(TKalkMotor* Motor)
{
    TechSeged::TagRutin(Motor, [Motor] { NyomatlanKalkulacio(Motor); });
}

void NyomatlanTekercsMennyiseg(TKalkMotor* Motor)
{
    TDataSet* tag = Motor->Tag;
    const TechSeged::TSorAllapot kezdet(tag);
    {
        // If the quantity step throws, the guard cancels an edit left open on the part row. It is
        // dismissed only once Lezaras has run, so a finished row is not rolled back.
        TRestoreGuard cancel([tag] {
            if (tag->State() == dsEdit || tag->State() == dsInsert)
                tag->Cancel();
        });
        FlexoTagMennyiseg(tag, FlexoAnyagSuly(tag, nullptr));
        kezdet.Lezaras();
        cancel.Dismiss();
    }
    // Taken from the row after it has been closed, so the job gets the quantity as stored.
    Motor->MezoIras(Motor->Munka, QStringLiteral("pld"), KalkSzamok::F(tag, QStringLiteral("db")));
}

}  // namespace KalkMotor

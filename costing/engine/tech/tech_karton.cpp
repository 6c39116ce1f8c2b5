/*
 * Works out one part in a fixed order: net sheets first, then spoilage, gross sheets, prices,
 * sums, weight and paper cost, with the output last.
 */
#include "tech_karton.h"

#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_habinfo.h"
#include "tech_segedek.h"

using TechSegedek::Ir;
using TechSegedek::T;
using TechSegedek::THozzalek;
using TechSegedek::TIdeiglenesErtek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

void KartonTagKalkulacio(TKalkMotor* Motor)
{
    const THozzalek h = TagHozzalek(Motor);
    {
        // Both objects are destroyed at the closing brace, so TagKiiras runs after they are gone.
        TIdeiglenesErtek maxoldal(Motor, "maxoldal", 1), oldal(Motor, "oldal", 1);
        const double niv = Ir(Motor, "niv", TagIv(Motor));
        Ir(Motor, "nhozalek", 0);
        Vagas(Motor);
        Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
        // Read after TagKotesziHozzalek has run; niv 500 with khozalek 20 gives biv 520.
        Ir(Motor, "biv", niv + T(Motor, "khozalek"));
        Motor->SetTagKtgAr();
        Motor->SumTagMennyisegek();
        HabInfoSuly(Motor);
        // Kept on the part only; the material sums do not take it.
        Ir(Motor, "panyag", TagPapirKoltseg(Motor->Tag, KalkSzamok::I(Motor->Tag, QStringLiteral("artipus")), -1));
    }
    TagKiiras(Motor);
}

}  // namespace KalkMotor

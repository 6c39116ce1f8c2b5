/*
 * Costs a part without any press step: it derives the sheets, writes them to the part row and adds
 * weight, pages and, by technology, thickness or material to the engine's sums. Everything passes
 * through the part row, so the steps depend on order: sheet count, cutting, binding surcharge,
 * gross sheets, then the sums. Page values of 0 are replaced only inside an inner block, and the
 * row is written out after that block has ended.
 */
#include "tech_habinfo.h"

#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"

#include <optional>

using TechSegedek::Ir;
using TechSegedek::OldalStat;
using TechSegedek::Peldany;
using TechSegedek::T;
using TechSegedek::TB;
using TechSegedek::THozzalek;
using TechSegedek::TIdeiglenesErtek;
using TechSegedek::TagHozzalek;
using TechSegedek::TagIv;
using TechSegedek::TagKiiras;
using TechSegedek::Vagas;

namespace KalkMotor {

// Half the pages are the leaves. One copy of 4 pages at 300 g and 210 x 297 mm weighs 0.3 x 0.21 x
// 0.297 x 2, about 0.037 kg.
void HabInfoSuly(TKalkMotor* Motor)
{
    const double q = Peldany(Motor), db = T(Motor, "db"), tagsuly = T(Motor, "tagsuly");
    if (tagsuly > 0)
        Motor->Suly += q * tagsuly * db;
    else
        Motor->Suly += T(Motor, "papirsuly") / 1000 * T(Motor, "meretx") / 1000 * T(Motor, "merety") / 1000 *
                       T(Motor, "oldal") / 2 * q * db;
}

void HabInfoTagKalkulacio(TKalkMotor* Motor)
{
    const THozzalek h = TagHozzalek(Motor);
    const int techkod = KalkSzamok::I(Motor->Tag, QStringLiteral("techkod"));
    {
        // A part with 0 pages or pages per sheet is costed as 1, but keeps
        // its stored 0.
        TIdeiglenesErtek maxoldal(Motor, "maxoldal", 1), oldal(Motor, "oldal", 1);
        const double niv = Ir(Motor, "niv", TagIv(Motor));
        // No press runs, so there is no printing waste, and the cut size is the full sheet. Vagas
        // needs these sizes written first.
        Ir(Motor, "nhozalek", 0);
        Ir(Motor, "vagottx", T(Motor, "papirx"));
        Ir(Motor, "vagotty", T(Motor, "papiry"));
        const double vagas = Vagas(Motor);
        Motor->TagKotesziHozzalek(h.TeljesIv, h.Beigiv, h.Hozzalek);
        // khozalek is read only after the binding surcharge has been booked, as it is part of the
        // gross sheets.
        const double biv = Ir(Motor, "biv", niv + T(Motor, "khozalek"));
        Motor->SetTagKtgAr();
        Motor->SumTagMennyisegek();
        HabInfoSuly(Motor);
        const double oldalSzam = T(Motor, "oldal"), r = TB(Motor, "fixpld") ? 1 : T(Motor, "db");
        if (techkod == 50)
            Motor->Vastagsag += T(Motor, "volumen") / 1000 * oldalSzam / 2 * T(Motor, "papirsuly") * r;
        const int artipus = KalkSzamok::I(Motor->Tag, QStringLiteral("artipus"));
        if (techkod == 26) {
            // Gross pieces over pieces per board. 10 pieces at 4 a board are 2.5 boards, or 3 when
            // tag_tablakalkmod asks for whole boards.
            double g = biv / vagas;
            if (T(Motor, "tag_tablakalkmod") > 0)
                g = double(KalkSzamok::Felfele(g));
            const double mv = KalkSzamok::MeretValto();
            const double x = T(Motor, "papirx") / mv, y = T(Motor, "papiry") / mv, z = T(Motor, "papirz") / mv;
            const double ar = T(Motor, "papirar");
            std::optional<double> panyag;
            // artipus chooses what the price is for: the board, its weight, its area or its
            // volume. For 3 boards with converted sizes 2, 1 and 0.05 and price 10, type 0 gives
            // 30, type 2 gives 60 and type 3 gives 3.
            switch (artipus) {
            case 0: panyag = ar * g; break;
            case 1: panyag = g * x * y * z * T(Motor, "papirsuly") / 1000 * ar; break;
            case 2: panyag = g * x * y * ar; break;
            case 3: panyag = g * x * y * z * ar; break;
            default: break;   // the stored value stays and counts
            }
            double p = panyag ? *panyag : T(Motor, "panyag");
            if (TechSeged::Jelzo(Motor->Tag, QStringLiteral("tag_anyageur")))
                p = TechSeged::MunkaArfolyam(Motor->Munka) * p;
            p = Ir(Motor, "panyag", p);
            Motor->MAnyag += p;
            Motor->Mpapir += p;
        }
        if (TervixCommonTools::IsNyomdaIn({450, 6042}))
            Ir(Motor, "panyag", TagPapirKoltseg(Motor->Tag, artipus, -1));
        OldalStat(Motor, oldalSzam * r);
    }
    // Outside the block on purpose: the temporary page values have been put back by now, so the
    // row is written with its own ones.
    TagKiiras(Motor);
}

}  // namespace KalkMotor

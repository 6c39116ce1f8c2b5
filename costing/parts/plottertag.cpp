/*
 * Works out how much roll length a product takes in either direction and stores the length the
 * user picks, which leaves the part incomplete until the imposition is set.
 */
#include "costing/parts/plottertag.h"

#include "costing/engine/kalkszamok.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/core/utf8.h"

namespace PlotterTag {

namespace {

double Ceil(double x) { return double(KalkSzamok::Felfele(x)); }

}  // namespace

TJeloltek VagottHosszak(double Meretx, double Merety, double Futo, double Mlent, double Vagottx)
{
    // Example: 100 x 50 with bleed 2 and margin 10 on a 60 wide roll gives Hossz 104 + 10 = 114;
    // turned it needs 104 across, so Forditott stays 0.
    TJeloltek j;
    if (Vagottx >= Merety + 2 * Futo)
        j.Hossz = Ceil(Meretx + 2 * Futo) + Mlent;
    if (Vagottx >= Ceil(Meretx + 2 * Futo))
        j.Forditott = Ceil(Merety + 2 * Futo) + Mlent;
    return j;
}

TJeloltek VagottHosszak(TDataSet* t, TDataSet* g)
{
    using KalkSzamok::F;
    return VagottHosszak(F(t, L("meretx")), F(t, L("merety")), F(t, L("futo")), g ? F(g, L("mlent")) : 0,
                         F(t, L("vagottx")));
}

void JeloltBeiras(TDataSet* t, double Hossz)
{
    t->FieldByName(L("vagotty"))->SetAsFloat(Hossz);
    t->FieldByName(L("maxoldal"))->SetAsFloat(0);
}

QString OkEllenorzes(TDataSet* t)
{
    if (t->FieldByName(L("maxoldal"))->AsFloat() == 0)
        return L("Nem adott meg kilövést!");
    return {};
}

}  // namespace PlotterTag

/*
 * Fills the derived fields of screen parts: the row colour counts are summed into the part, a new
 * row takes its size from the part's cut sheet, and the OK check is the one DigitTag uses.
 */
#include "costing/parts/szitatag.h"

#include "costing/parts/digittag.h"

#include "costing/engine/kalkszamok.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"

#include <algorithm>
#include "platform/core/utf8.h"

namespace SzitaTag {

namespace {

}  // namespace

QString OkEllenorzes(TDataSet* t) { return DigitTag::OkEllenorzes(t); }

void SzinekOsszegzese(TDataSet* t, TDataSet* s)
{
    int szin1 = 0, szin2 = 0;
    {
        // Keeps bound controls still while the loop moves the cursor; the block ends before the
        // part's fields are written.
        const TDisableControls tiltas(s);
        for (s->First(); !s->Eof(); s->Next()) {
            szin1 += KalkSzamok::I(s, L("szin1"));
            szin2 += KalkSzamok::I(s, L("szin2"));
        }
    }
    t->FieldByName(L("szin1"))->SetAsInteger(szin1);
    t->FieldByName(L("szin2"))->SetAsInteger(szin2);
}

void UjSor(TDataSet* t, TDataSet* s)
{
    // The sides are ordered, then cut to whole numbers, not rounded: 700.8 by 500 gives x 500 and
    // y 700.
    const double x = KalkSzamok::F(t, L("vagottx")), y = KalkSzamok::F(t, L("vagotty"));
    s->FieldByName(L("x"))->SetAsInteger(int(KalkSzamok::Csonkit(std::min(x, y))));
    s->FieldByName(L("y"))->SetAsInteger(int(KalkSzamok::Csonkit(std::max(x, y))));
    s->FieldByName(L("tag"))->SetAsInteger(KalkSzamok::I(t, L("kod")));
}

}  // namespace SzitaTag

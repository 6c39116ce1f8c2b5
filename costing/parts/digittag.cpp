/*
 * Holds small rules for part editors: which missing value stops OK, whether the part split is
 * accepted, and how the varnish tick changes the fill percent.
 */
#include "costing/parts/digittag.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "hooks/tagszerkesztohooks.h"

namespace DigitTag {

QString OkEllenorzes(TDataSet* t)
{
    if (t->FieldByName(QStringLiteral("oldal"))->AsFloat() == 0)
        return QStringLiteral("Nem adott meg terjedelmet!");
    if (t->FieldByName(QStringLiteral("maxoldal"))->AsFloat() == 0)
        return QStringLiteral("Nem adott meg kilövést!");
    return {};
}

// With no hook installed the split counts as accepted.
bool TagMegosztas(TDataSet* t) { return !TagSzerkesztoHooks.TagMegosztasProc || TagSzerkesztoHooks.TagMegosztasProc(t); }

// Ticking lifts 0 to 1 but keeps 40 at 40; unticking turns 40 into 0.
int LakkKitoltes(bool Lakk, int Lakkszor)
{
    if (Lakk && Lakkszor == 0)
        return 1;
    if (!Lakk && Lakkszor >= 1)
        return 0;
    return Lakkszor;
}

}  // namespace DigitTag

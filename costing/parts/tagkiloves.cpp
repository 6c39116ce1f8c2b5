/*
 * Runs the standard size picker and the imposition view for a part row and writes the result into
 * that row without posting it. The overloads for a part editor only pass on its queries.
 */
#include "costing/parts/tagkiloves.h"

#include "costing/editor/meret.h"
#include "costing/editor/nezetform.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QWidget>

namespace TagKiloves {

namespace {

using TervixRovid::VanSor;

// The view's columns as they stand, to tell whether it wrote anything.
QVariantList Allapot(TDataSet* Tag)
{
    QVariantList l;
    for (int i = 0; i < Tag->FieldCount(); ++i)
        l << Tag->Fields()[i]->AsVariant();
    return l;
}

}  // namespace

bool SzabvanyMeret(TDataSet* Tag, QWidget* Fokusz, const QString& X, const QString& Y)
{
    if (!VanSor(Tag))
        return false;
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return false;
    // Only a browsing row is switched to edit; one in insert state stays so.
    if (Tag->State() == dsBrowse)
        Tag->Edit();
    Tag->FieldByName(X)->SetAsFloat(x);
    Tag->FieldByName(Y)->SetAsFloat(y);
    // Focus moves only to a widget that can take it now.
    if (Fokusz && Fokusz->isVisible() && Fokusz->isEnabled())
        Fokusz->setFocus();
    return true;
}

bool SzabvanyMeret(TagSzerkeszto::TTagSzerkesztoAlap& P, QWidget* Fokusz)
{
    return SzabvanyMeret(P.Tag(), Fokusz);
}

bool KilovesNezet(TDataSet* Munka, TDataSet* Tag)
{
    if (!VanSor(Tag) || !Munka || !Munka->Active() || Munka->IsEmpty())
        return false;
    // The view reports no result here, so the row's values before and after are compared; choosing
    // the same values again counts as no change.
    const QVariantList elotte = Allapot(Tag);
    nezetform::KilovesMegjelenites(Munka, Tag);
    return Allapot(Tag) != elotte;
}

bool KilovesNezet(TagSzerkeszto::TTagSzerkesztoAlap& P)
{
    return KilovesNezet(P.Munka(), P.Tag());
}

}  // namespace TagKiloves

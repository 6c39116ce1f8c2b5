/*
 * Answers the EDI questions from the installation profile, the global options and the partner
 * table, and keeps no copy of the answers here.
 */
#include "invoicing/output/editervix.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"

#include <QVariant>

namespace editervix {

bool EDIHasznalatban() { return TNyomdaProfil::Aktualis().EDIHasznalatban(); }

// One provider's switch is enough, and an option that isn't set counts as off.
bool EDIFeladasBeallitva()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    return o->ReadBool(QStringLiteral("EDI.Editel.Feladas"), false) || o->ReadBool(QStringLiteral("EDI.EdiNET.Feladas"), false);
}

bool EDIAutomatikusFeladas()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    return o->ReadBool(QStringLiteral("EDI.Editel.auto"), false) || o->ReadBool(QStringLiteral("EDI.EdiNET.auto"), false);
}

// NULL and an empty code both mean that the partner is no EDI partner.
bool PartnerEDIGLNKod(int PartnerKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select par_edi_glnkod from partner where code = :code"),
                             {QStringLiteral("code")}, {PartnerKod}, QString(), v);
    return !v.isNull() && !v.toString().isEmpty();
}

}  // namespace editervix

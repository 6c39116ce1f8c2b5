#include "partners/partnerinit.h"

#include "framework/tervixquery.h"
#include "partners/boritek.h"
#include "partners/nevsql.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "partners/partnerellenorzes.h"
#include "partners/partnerstat2.h"
#include "partners/tipkeres.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"

#include <memory>

namespace PartnerInit {

namespace {

// The contact search as the register's "Név keresés": the chosen row's
// partner and contact.
bool NevKereses(int& PartnerKod, int& NevKod)
{
    std::unique_ptr<TNevSQLForm, TFormDeleter> f(CreateForm<TNevSQLForm>(nullptr));
    if (f->ShowModal() != mrOk || !f->qNevek->Active() || f->qNevek->IsEmpty())
        return false;
    PartnerKod = f->qNevek->FieldByName(QStringLiteral("partner"))->AsInteger();
    NevKod = f->qNevek->FieldByName(QStringLiteral("kod"))->AsInteger();
    return true;
}

}  // namespace

void Initialization()
{
    // The register's seams served by the units of this library.
    Partner::NevKeresesProc = NevKereses;
    Partner::PartnerLekerdezesProc = [] { return TipKeres::PartnerLekerdezes(nullptr); };
    Partner::PartnerCimekMegnyitasProc = [](int PartnerKod) {
        PartCimek::PartnerCimekMegnyitas(PartnerKod, nullptr, QString());
    };
    Partner::BoritekNyomtatasProc = Boritek::BoritekNyomtatas;
    PartCimek::GetCityNameProc = Partner::GetCityName;
    PartnerStat2::PartnerValasztoMegnyitasProc = Partner::PartnerTorzsMegnyitas;
}

}  // namespace PartnerInit

#include "partners/partnerinit.h"

#include "communication/mail/kimenoemailek.h"
#include "framework/tervixquery.h"
#include "partners/boritek.h"
#include "partners/kzwpartnerszuro.h"
#include "partners/nevsql.h"
#include "partners/newpar.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "partners/partnerellenorzes.h"
#include "partners/partnerlapok.h"
#include "partners/partnerstat2.h"
#include "partners/taskakereses.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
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
    // The saved filter sets of the list forms: one empty prefix and the
    // root group of the form's filter panel.
    using Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas;
    KimenoEmailek::LekerdezesParameterKezeloMegnyitasProc = [](TForm* Form, QWidget* FilterGroup) {
        LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(), {FilterGroup});
    };
    TipKeres::LekerdezesParameterKezeloMegnyitasProc = [](QWidget* Form) {
        auto* f = qobject_cast<TTipKeresForm*>(Form);
        LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(), {f ? f->pnlSzurok : Form});
    };
    KZW_Partner_Szuro::SzuroBeallitasokProc = [](QWidget* Panel) {
        LekerdezesParameterKezeloMegnyitas(0, Panel->window(), {QString()}, QString(), {Panel});
    };
    Taskakereses::PartnerValasztoMegnyitasProc = [](int& PartnerKod) {
        return Partner::PartnerValasztoMegnyitas(PartnerKod, nullptr);
    };
    Partner::UjPartnerRogzitesProc = Newpar::RegiszterbolRogzites;
    Partner::LapEpitesProc = PartnerLapok::LapEpites;
    // The company-data page refreshes through the new-partner dialog's routines.
    PartnerLapok::CegadatokMenteseProc = [](int PartnerKod, const QString& Adoszam, bool VanAdat) {
        return Newpar::BisnodeCegadatokMentese(PartnerKod, Adoszam, VanAdat);
    };
    PartnerLapok::ExtraAdatokMenteseProc = [](int PartnerKod, const QString& Adoszam) {
        int letszam = 0;
        double arbevetel = 0;
        return Newpar::BisnodeExtraAdatokMentese(PartnerKod, Adoszam, letszam, arbevetel);
    };
}

}  // namespace PartnerInit

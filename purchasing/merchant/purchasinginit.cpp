#include "purchasing/merchant/purchasinginit.h"

#include "jobbag/alvkeres.h"
#include "partners/partner.h"
#include "partners/tervixproject.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"

namespace PurchasingInit {

void Initialization()
{
    Partner::UtolsoPartnerValasztasProc = [](TPartnerForm* Form, int& Kod) {
        QString nev;
        return frmUtolsoPartnerValaszto::UtolsoPartnerValasztas(Form, Kod, nev);
    };
    Alvkeres::AlvMegrendelesLevelProc = [](int Kod, bool Arak) { UjAlvDiszpo::AlvMegrendeles_Level(Kod, Arak); };
    // The project window shows the letter as it is sent, prices included.
    TervixProject::AlvMegrendelesLevelProc = [](int Kod) { UjAlvDiszpo::AlvMegrendeles_Level(Kod, true); };
}

}  // namespace PurchasingInit

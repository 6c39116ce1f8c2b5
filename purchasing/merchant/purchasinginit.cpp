#include "purchasing/merchant/purchasinginit.h"

#include "partners/partner.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"

namespace PurchasingInit {

void Initialization()
{
    Partner::UtolsoPartnerValasztasProc = [](TPartnerForm* Form, int& Kod) {
        QString nev;
        return frmUtolsoPartnerValaszto::UtolsoPartnerValasztas(Form, Kod, nev);
    };
}

}  // namespace PurchasingInit

#include "purchasing/merchant/vndcikklista.h"

namespace VndCikkLista {

QString Vnd_Csomag_Mezonev(int VendorKod)
{
    // vndcl_csomagvip serves the paper merchant only on the installations of
    // a list that names none yet; until it does, every vendor's pack is
    // vndcl_csomag.
    (void)VendorKod;
    return QStringLiteral("vndcl_csomag");
}

}  // namespace VndCikkLista

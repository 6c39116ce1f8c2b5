#include "invoicing/invoicinginit.h"

#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/szamlamentes.h"

namespace InvoicingInit {

void Initialization()
{
    InvoicingHooks.PartnerTartozasFrissitesProc = [](int Partner) { TervixSzamlaData::PartnerTartozasFrissites(Partner); };
    InvoicingHooks.CheckSzamlaTaskaAranyProc = SzData::CheckSzamlaTaskaArany;
    TervixSzamlaMentes::Regisztral(QStringLiteral("AUTOESEMENY"),
                                   [](int Kod) { TervixSzamlaMentes::UjSzamlaAutoEsemeny(Kod, false); });
}

}  // namespace InvoicingInit

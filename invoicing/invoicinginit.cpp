#include "invoicing/invoicinginit.h"

#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"

namespace InvoicingInit {

void Initialization()
{
    InvoicingHooks.PartnerTartozasFrissitesProc = [](int Partner) { TervixSzamlaData::PartnerTartozasFrissites(Partner); };
    InvoicingHooks.CheckSzamlaTaskaAranyProc = SzData::CheckSzamlaTaskaArany;
    InvoicingHooks.UjSzamlaMegnyitasProc = [](int Partner, int Tipus, bool Proforma) {
        UjSzamla::UjSzamlaSzerkesztes(Partner, Tipus, Proforma);
    };
    TervixSzamlaMentes::Regisztral(QStringLiteral("AUTOESEMENY"),
                                   [](int Kod) { TervixSzamlaMentes::UjSzamlaAutoEsemeny(Kod, false); });
}

}  // namespace InvoicingInit

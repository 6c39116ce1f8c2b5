#include "invoicing/nav/navinit.h"

#include "hooks/invoiceoutputhooks.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/tervixnav2018.h"

namespace NavInit {

void Initialization()
{
    // The schema version the editor, the save and the partner register ask for.
    InvoiceOutputHooks.NAVVerzioProc = [] { return NAV_2018::NAVVerzio(); };
    // The register (quiet) asks whether the service knows the number; the
    // save whether it may go on (also when no check applies).
    InvoiceOutputHooks.AdoszamVizsgalatProc = [](const QString& Adoszam, const QString& PartnerKod,
                                                 const QString& Verzio, bool Csendes, QString& Adatok) {
        bool mehet = false, szervezet = false;
        QString uzenet;
        const bool vizsgalt = Tervix_NAV_2018::AdoszamVizsgalat(Adoszam, mehet, Adatok, szervezet, Verzio, PartnerKod,
                                                                Csendes, uzenet);
        return Csendes ? vizsgalt && mehet : !vizsgalt || mehet;
    };
}

}  // namespace NavInit

#include "quotes/quotesinit.h"

#include "partners/partner.h"
#include "quotes/partstat.h"
#include "communication/messages/tervixajanlatdata.h"
#include "communication/messages/uzenetolvasas.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdata_munkaparams.h"
#include "partners/tervixproject.h"
#include "quotes/ajanlat.h"
#include "quotes/ajanlatosszesito.h"

namespace QuotesInit {

void Initialization()
{
    Partner::PartnerStatisztikaMegnyitasProc = [](int PartnerKod) { PartStat::PartnerStatisztikaMegnyitas(PartnerKod); };
    // The quote editor: its openers and the new quote of a project.
    UzenetOlvasas::AjanlatSzerkesztoMegnyitasProc = [](int Szam) {
        Ajanlat::AjanlatSzerkesztoMegnyitas(Szam, -1, true);
    };
    TervixProject::AjanlatSzerkesztoMegnyitasProc = [](int Szam) {
        Ajanlat::AjanlatSzerkesztoMegnyitas(Szam, -1, true);
    };
    TervixProject::UjAjanlatLetrehozasProc = [](int Partner, int Nev, const QString& Cim) {
        int szam = -1;
        return Ajanlat::UjAjanlatAlapVerzioval(Partner, Nev, 0, szam, false, Cim, false, -1) ? szam : -1;
    };
    GyekDataModule::AjanlatPartnerProc = [](int Szam) {
        TTervixAjanlatData a;
        a.Betoltes(Szam);
        return a.Letezik() ? a.daPartnerKod() : -1;
    };
    MunkaKit::KalkOsszesitoFeltoltesProc = [](TDataSet* Osszesito, TDataSet* Munka) {
        Ajanlat::KalkOsszesitoFeltoltes(Osszesito, Munka);
    };
}

}  // namespace QuotesInit

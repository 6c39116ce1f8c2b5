#include "invoicing/invoicinginit.h"

#include "framework/tervixquery.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/registers/mnb_arfolyam_funkciok.h"
#include "invoicing/registers/szamlaengedmeny.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

namespace InvoicingInit {

void Initialization()
{
    InvoicingHooks.PartnerTartozasFrissitesProc = [](int Partner) { TervixSzamlaData::PartnerTartozasFrissites(Partner); };
    InvoicingHooks.CheckSzamlaTaskaAranyProc = SzData::CheckSzamlaTaskaArany;
    InvoicingHooks.UjSzamlaMegnyitasProc = [](int Partner, int Tipus, bool Proforma) {
        UjSzamla::UjSzamlaSzerkesztes(Partner, Tipus, Proforma);
    };
    UjSzamla::EngedmenyDialogProc = [](TBcd& Szazalek, bool& MindenTetelre) {
        QString eng;
        if (!SzamlaEngedmeny::EngedmenyBekerese(eng, MindenTetelre))
            return false;
        return TBcd::TryFromText(eng, QLatin1Char('.'), Szazalek);
    };
    UjSzamla::MNBArfolyamProc = [](const QString& Dev, TDateTime Nap, QString& Idopont) {
        double arfolyam = 0;
        TDateTime jegyzes = 0;
        QString naplo;
        // An answer without days has shown its error box: the rate stays.
        if (!mnb_arfolyam_funkciok::MNBArfolyamLekeres(Dev, arfolyam, jegyzes, TervixQuery::GetServerTime(), Nap, naplo))
            throw EAbort();
        Idopont = DateTimeToStr(jegyzes);
        return TBcd::FromDouble(arfolyam).Rounded(6);
    };
    TervixSzamlaMentes::Regisztral(QStringLiteral("AUTOESEMENY"),
                                   [](int Kod) { TervixSzamlaMentes::UjSzamlaAutoEsemeny(Kod, false); });
}

}  // namespace InvoicingInit

#include "stock/items/stockitemsinit.h"

#include "costing/editor/igenyles.h"

#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/virelbizonylatmodul.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "stock/items/variant/frmlokaciovalasztas.h"
#include "stock/items/variant/frmsorszamedit.h"
#include "stock/items/variant/frmuj_egyseg.h"
#include "stock/items/variant/ktghelytorzs.h"
#include "stock/items/variant/szamolo.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/items/variant/virelbizonylatdm.h"

namespace StockItemsInit {

void Initialization()
{
    // The after-save work of a stock voucher: the engine queues it in the
    // voucher's transaction where it applies, the queue runs it after.
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas),
                                [](int BizfoKod) { Halmozo::Bizonylat_Halmozas_Futtatas(BizfoKod); });
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaFeladas),
                                [](int BizfoKod) { HurolFeladas::Bizonylat_Feladas_Fajlba(BizfoKod); });
    // A calculation's requisition makes its charges through the editor.
    Igenyles::UjTerhelesProc = [](TDataSet* Lista, int Taska, bool CikkKereses, const QDateTime& Datum) {
        return UjTerhel::UjTerheles_Kalkulaciobol(Lista, Taska, CikkKereses, Datum);
    };
    // The closed-period check and the accumulation of the stock documents.
    KeszletDokumentumok::TKeszletCikkSzolgaltatasok& d = KeszletDokumentumok::KeszletCikk();
    d.Lezart_Idoszak_Ellenorzes = [](TDateTime Datum) { return Halmozo::LezartIdoszakEllenorzes(Datum); };
    d.Bizonylat_Halmozas_Futtatas = [](int BizfoKod) { Halmozo::Bizonylat_Halmozas_Futtatas(BizfoKod); };
    // The kg/price calculator of a voucher line and the cost-centre register.
    d.Szamolo_Megnyitas = Szamolo::Szamolo_Megnyitas;
    d.KtgHely_Torzs_Megnyitas = KtghelyTorzs::KtgHely_Torzs_Megnyitas;
    // The location picker, the package dialog and the serial dialog of the
    // customer-variant voucher editor.
    VirelBizonylat::Lokacio_Valasztas = [](int aRaktarTipus, int& vLokacioKod) {
        return frmLokacioValasztas::Lokacio_Valasztas(vLokacioKod, aRaktarTipus);
    };
    VirelBizonylat::Uj_Egyseg_Megnyitas = frmUj_Egyseg::Uj_Egyseg_Megnyitas;
    VirelBizonylat::Sorszam_Szerkesztes = frmSorszamEdit::Sorszam_Szerkesztes;
    // The customer-variant voucher module the engine's generator drives.
    VirelBizonylatModul::Letrehozas = [](QObject* Owner) -> TVirelBizonylatModul* {
        return new Tdm_VirelBizonylat(Owner);
    };
    // The article ranges of the package movements query.
    frmCSKKodSzerintiCsoportositas::CikkTartomany_Feldolgozas = Halmozo::CikkTartomanyFeldolgozas;
}

}  // namespace StockItemsInit

#include "stock/items/stockitemsinit.h"

#include "costing/editor/igenyles.h"

#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/virelbizonylatmodul.h"
#include "stock/packages/cikkvalasztas.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/register/hist.h"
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
    // The movement history of an article, from the article search and the register.
    CikkKer::CikkTortenetProc = [](int CikkKod) { Hist::Cikk_Tortenet_Megnyitas(CikkKod, 0); };
    CikkekAkciok::Cikk_Tortenet_Megnyitas = Hist::Cikk_Tortenet_Megnyitas;
    // Every window that chooses an article picks it in the register.
    Cikkek::Cikk_Valasztas = Cikkek::Cikk_Valasztas_Nyilvantartasbol;
    d.Cikk_Valasztas = Cikkek::Cikk_Valasztas_Nyilvantartasbol;
    VirelBizonylat::Cikk_Valasztas = [](int& Kod) { return Cikkek::Cikk_Valasztas_Nyilvantartasbol(Kod, false); };
    VirelBizonylat::CikkekForm_Megjelenites = Cikkek::CikkekForm_Megjelenites;
    UjTerhel::CikkValasztasProc = [](const TCikkkeresesRekord& Rekord, int CikkKod) {
        Cikkek::CikkekForm_Peldany()->FCikkKeresesRekord = Rekord;
        int kod = CikkKod;
        return Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false) ? kod : -1;
    };
    // The article search's "Választ" positions the register that opened it.
    CikkKer::CikkreallasProc = [](QObject* Register, const QString& Cikkszam) {
        if (auto* f = qobject_cast<TCikkekForm*>(Register))
            f->Cikkreallas(Cikkszam, true);
    };
}

}  // namespace StockItemsInit

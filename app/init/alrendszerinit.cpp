#include "app/init/alrendszerinit.h"

#include "communication/kommunikacioinit.h"
#include "costing/editor/kalkszerkesztoinit.h"
#include "costing/engine/kalkulacioinit.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "customfields/egyedimezoinit.h"
#include "dispatch/dispatchinit.h"
#include "editions/editionsinit.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "hooks/installerhooks.h"
#include "installer/cloud/masolas.h"
#include "interfaces/kzw/kzwinit.h"
#include "interfaces/dodez/dodezinit.h"
#include "interfaces/navision/navpartnerek.h"
#include "interfaces/nm/nminit.h"
#include "interfaces/sap/kvexsap_cikktorzs.h"
#include "interfaces/sap/kvs_kozos.h"
#include "invoicing/invoicinginit.h"
#include "invoicing/nav/navinit.h"
#include "invoicing/output/invoiceoutputinit.h"
#include "invoicing/accounting/accountinginit.h"
#include "jobbag/jobbaginit.h"
#include "jobsheets/jobsheetsinit.h"
#include "partners/partnerinit.h"
#include "portal/portalinit.h"
#include "production/productioninit.h"
#include "purchasing/merchant/purchasinginit.h"
#include "quotes/quotesinit.h"
#include "stock/engine/stockinit.h"
#include "stock/highbay/magasraktarinit.h"
#include "stock/items/stockitemsinit.h"
#include "ui/kxdevextools.h"

namespace AlrendszerInit {

void Initialization()
{
    // The file copy of the shared routines goes through the copy window.
    InstallerHooks.FajlMasolasAblakkalProc = &Masolas::CopyFileWithProgressWindow;
    // The grid helpers keep a grid's place when the shared routines refresh it.
    kxdevextools::Initialization();
    KommunikacioInit::Initialization();
    EgyediMezoInit::Initialization();
    KalkulacioInit::Initialization();
    KalkSzerkesztoInit::Initialization();
    TagSzerkesztoInit::Initialization();
    PartnerInit::Initialization();
    QuotesInit::Initialization();
    JobbagInit::Initialization();
    JobSheetsInit::Initialization();
    ProductionInit::Initialization();
    StockInit::Initialization();
    StockItemsInit::Initialization();
    MagasRaktarInit::Initialization();
    PurchasingInit::Initialization();
    FinishedGoodsInit::Initialization();
    DispatchInit::Initialization();
    EditionsInit::Initialization();
    InvoicingInit::Initialization();
    InvoiceOutputInit::Initialization();
    NavInit::Initialization();
    AccountingInit::Initialization();
    PortalInit::Initialization();
    KZWInit::Initialization();
    NMInit::Initialization();
    KVS_Kozos::Initialization();
    KVexSAP_Cikktorzs::Initialization();
    DodezInit::Initialization();
    NavisionInit::Initialization();
}

}  // namespace AlrendszerInit

/*
 * Fills the InterfacesHooks slots through which other code reaches the Dodez link, and tells
 * whether a voucher has already been posted. Initialization only stores functions; connections are
 * opened and options read when a hook is called.
 */
#include "interfaces/dodez/dodezinit.h"

#include "framework/frmtervixmsgdialog.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/dodez/dodez_kapcsolat.h"
#include "interfaces/dodez/dodez_kv_feladasok.h"
#include "interfaces/dodez/frmkvdodezcikkszamvalaszto.h"
#include "interfaces/dodez/frmkvdodezopciok.h"
#include "interfaces/sap/kvexsap_cikktorzs.h"
#include "partners/kvdodezpartnerkereses.h"
#include "ui/tervixtaskabtn.h"

#include <memory>

namespace {

// The partner register's customer search over a facade that opens only
// the customer service.
class TDodezUgyfelKereses : public KVDodezPartnerKereses::TDodezUgyfelKapcsolat {
public:
    TDodezUgyfelKereses() { FKapcsolat.SetCsakUgyfelInterfesztNyisson(true); }
    void Nyitas() override
    {
        // A repeated Nyitas on a live connection does nothing. Otherwise the connection data is
        // loaded first, since the opening works from it.
        if (FKapcsolat.Kapcsolodott())
            return;
        FKapcsolat.Kapcsolat_Infok_Betoltese();
        FKapcsolat.Kapcsolat_Nyitasa();
    }
    void PartnerFilter(const QString& Mezo, const QString& Ertek, TClientDataSet* Eredmeny) override
    {
        FKapcsolat.UgyfelKapcs()->Partner_Filter(Mezo, Ertek, false, Eredmeny);
    }
    void Zaras() override { FKapcsolat.Kapcsolat_Zarasa(); }

private:
    TDodez_Kapcsolat FKapcsolat;
};

}  // namespace

namespace DodezInit {

bool BizonylatFeladvaTiltas(int BizfoKod)
{
    if (KVexSAP_Cikktorzs::BizonylatFeladvaTiltas(BizfoKod))
        return true;
    // The link test comes first, so with an inactive Dodez link the posting lookup is not run and
    // the voucher stays editable. A voucher caught by the SAP check above returned earlier,
    // without the message below.
    if (!TervixTaskaBtn::DodezKapcsolatAktiv() || !Dodez_KV_Feladasok::BizonylatFeladva(BizfoKod))
        return false;
    frmTervixMsgDialog::TervixErrorMessage(
        QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"));
    return true;
}

void Initialization()
{
    InterfacesHooks.DodezKapcsolatProc = [] {
        // Each call builds a new search object with its own connection, and the caller owns it.
        return std::unique_ptr<KVDodezPartnerKereses::TDodezUgyfelKapcsolat>(std::make_unique<TDodezUgyfelKereses>());
    };
    InterfacesHooks.DodezPartnerKodProc = [] {
        // Read from the database at every call, so a partner code saved later in the options
        // window is picked up without registering again.
        TDodez_Kapcsolodasi_Info i;
        i.LoadFromDB();
        return i.KVDodezPartnerKod;
    };
    InterfacesHooks.DodezCikkszamValasztasProc = &frmKVDodezCikkszamValaszto::DodezCikkszamValasztas;
    InterfacesHooks.DodezOpciokMegnyitasProc = &frmKVDodezOpciok::DodezOpciokMegnyitasa;
    InterfacesHooks.BizonylatFeladvaTiltasProc = &BizonylatFeladvaTiltas;
}

}  // namespace DodezInit

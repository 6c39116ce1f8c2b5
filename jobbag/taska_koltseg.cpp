// The job-bag editor's actions that change whom the job bag is for: the
// partner and contact change and the switch to the job bag's quote.
#include "jobbag/taska.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskaklise.h"

#include "communication/messages/tervixajanlatdata.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "partners/partner.h"

#include "ui_taska.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Fd;

}  // namespace

// Changes the partner and contact of the job bag. Both are chosen first, a message may go to the
// old partner's contact user, and only then are the fields written, since the message needs the
// old values. The steps after that rebuild what depends on the partner. The record is left in
// editing, not posted.
void TTaskaForm::btnPartnerValtasClick()
{
    if (!Taska->Active() || Taska->IsEmpty())
        return;
    const int regiPartner = Fd(Taska, "partner")->AsInteger();
    const int regiNev = Fd(Taska, "nev")->AsInteger();
    int partner = regiPartner;
    int nev = regiNev;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    // Confirming the same pair again ends here, so the record is not put into editing and no
    // message is sent.
    if (partner == regiPartner && nev == regiNev)
        return;
    if (TNyomdaProfil::Aktualis().TaskaKapcsolattartoJelzes() && partner != regiPartner) {
        // The partner data object is shared: each partner is read before the next is opened.
        TTervixPartnerData* p = TervixCommonTools::GetPartnerData(partner, true);
        const int ujKapcs = p->daKapcsolttarto();
        const QString ujNev = p->daCegnev();
        p = TervixCommonTools::GetPartnerData(regiPartner, true);
        const int regiKapcs = p->daKapcsolttarto();
        const QString regiCegnev = p->daCegnev();
        // The message is sent just when the old partner had a contact user and the new one has
        // none. With 12 before and 0 now, user 12 is told; with 12 before and 15 now, nothing is
        // sent.
        if (ujKapcs < 1 && regiKapcs > 0) {
            KommunikacioSzolgaltatas::TUjUzenetParameterek u;
            u.Szoveg = L("A megrendelő megváltozott!\rTáska: ") + Fd(Taska, "taskaszam")->AsString() + L(". ") +
                       Fd(Taska, "cim")->AsString() + L("\r") + L("Új partner: ") + ujNev + L("\r") +
                       L("Régi partner: ") + regiCegnev;
            u.CimzettUser = regiKapcs;
            u.UzenetTipus = L("TSK");
            u.Taskaszam = Fd(Taska, "taskaszam")->AsString();
            u.Csendes = true;
            KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
        }
    }
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Fd(Taska, "partner")->SetAsInteger(partner);
    Fd(Taska, "nev")->SetAsInteger(nev);
    // These refreshes come after the two fields are set, because they work from the form and would
    // otherwise still see the old partner.
    FillszamlaMemo();
    Taska::TaskaFeladatBeallitas(this);
    // The plate page's presses follow the partner.
    TaskaKlise::PartnerGepekFrissitese(partner);
}

// Asks for the job bag's quote to be opened by leaving a request in three fields and closing the
// editor. A job bag without a quote number does nothing.
void TTaskaForm::btnKalkvaltasClick()
{
    if (!Taska->Active() || Taska->IsEmpty())
        return;
    const int ajanlat = Fd(Taska, "ajanlat")->AsInteger();
    if (ajanlat < 1)
        return;
    // Either of the two rights is enough; the message appears when both are missing.
    if (!TervixJogok::VanJogosultsag(7) && !TervixJogok::VanJogosultsag(1850)) {
        frmTervixMsgDialog::TervixShowMessage(TervixCommonTools::CrossTrans(L("Nincs jogosultsága ajánlatot módosítani!")));
        return;
    }
    if (!GetGyekData()->AjanlatData(ajanlat, true)->Letezik()) {
        frmTervixMsgDialog::TervixShowMessage(TervixCommonTools::CrossTrans(L("Ismeretlen ajánlatszám!")));
        return;
    }
    // The request has to be complete before the form closes, since whoever opened the editor reads
    // it afterwards.
    AjanlatNyitas = true;
    AjanlatNyitasSzam = ajanlat;
    AjanlatNyitasVerzio = Fd(Taska, "verzio")->AsInteger();
    // The opener opens the quote once the editor has closed.
    if (IsModal())
        SetModalResult(mrOk);
    else if (isVisible())
        Close();
}

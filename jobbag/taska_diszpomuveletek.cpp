// The dispatch page's list import, web dispatch, update and production
// pallet buttons; their windows belong to the dispatch and portal
// subsystems and are reached through procedure variables.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskadiszpo.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "hooks/dispatchhooks.h"
#include "hooks/portalhooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace Taska {

// Wires dispatch page buttons to windows of other subsystems through hooks that may be unassigned.
// Each click handler first checks for a job bag row and its hook, then passes on the internal
// number or the datasets; the handlers that can change dispatch rows reopen the list afterwards.
std::function<void(int)> TaskaGyartaskoziPalettaiProc;

}  // namespace Taska

namespace {

using TervixRovid::VanSor;
// Reads the current row, so the callers here test VanSor first.
int Szam(TDataSet* Taska) { return Taska->FieldByName(L("szam"))->AsInteger(); }

}  // namespace

void TTaskaForm::DiszpoMuveletekBeallitasa()
{
    const auto kapcs = [this](const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel) {
        TButton* b = Gomb(L(Nev));
        if (!b)
            return;
        connect(b, &QPushButton::clicked, this, [Tennivalo] { Tennivalo(); });
        // The condition is kept as well as applied below, so the button's state can be worked out
        // again if a hook is assigned later.
        FGombFeltetelek.emplace_back(b, Feltetel);
        b->setEnabled(Feltetel());
    };
    kapcs("Button1", [this] { Button1Click(); }, [] { return bool(DispatchHooks.DiszpoImportProc); });
    kapcs("btnQWDiszpo", [this] { btnQWDiszpoClick(); },
          [] { return bool(PortalHooks.WebesDiszpoMegnyitas); });
    for (const char* n : {"BitBtn37", "cxButton24"}) {
        // A missing button gives null here, but kapcs then returns before connecting, so the
        // lambda never reads a null b. The tag is read at click time: 1 passes Datum as true, any
        // other value false.
        TButton* b = Gomb(L(n));
        kapcs(n, [this, b] { DiszpoAktualizalasClick(b->property("Tag").toInt() == 1); },
              [] { return bool(DispatchHooks.DiszpoAktualizalasProc); });
    }
    kapcs("btnPalettak", [this] { btnPalettakClick(); }, [] { return bool(Taska::TaskaGyartaskoziPalettaiProc); });
}

void TTaskaForm::Button1Click()
{
    if (!VanSor(Taska) || !DispatchHooks.DiszpoImportProc)
        return;
    DispatchHooks.DiszpoImportProc(Szam(Taska));
    DiszpoFrissites();
}

void TTaskaForm::btnQWDiszpoClick()
{
    if (!VanSor(Taska) || !PortalHooks.WebesDiszpoMegnyitas)
        return;
    // A false result leaves the to-do types, the list and the warnings untouched.
    if (!PortalHooks.WebesDiszpoMegnyitas(Szam(Taska)))
        return;
    // The global is a plain unsigned, so type 3 is added in a typed copy that is then written
    // back.
    TodoLezaras::TTaskaTodoTipusok t = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
    TodoLezaras::TaskaTodoTipusHozzaadasa(t, 3);
    ErintettTodoTipusok = t;
    // the portal's rows are now the job bag's own
    if (FTaskaDiszpo->Active())
        DiszpoFrissites();
    Taska::TaskaFeladatBeallitas(this);
}

void TTaskaForm::DiszpoAktualizalasClick(bool Datum)
{
    if (!VanSor(Taska) || !DispatchHooks.DiszpoAktualizalasProc)
        return;
    // Runs before the hook, which receives the dispatch dataset and the keys selected in its grid.
    CheckDiszpoOpen();
    DispatchHooks.DiszpoAktualizalasProc(Taska, FTaskaDiszpo, Datum, KijeloltDiszpoKodok());
    DiszpoFrissites();
}

void TTaskaForm::btnPalettakClick()
{
    if (VanSor(Taska) && Taska::TaskaGyartaskoziPalettaiProc)
        Taska::TaskaGyartaskoziPalettaiProc(Szam(Taska));
}

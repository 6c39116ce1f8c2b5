#include "editions/editionsinit.h"

#include "editions/pelmos/pelmoskalklap.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenkajanlatform.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/vqnx/vqkarnyomotttag.h"
#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxkottag.h"
#include "editions/vqnx/vqnxtagkalk.h"
#include "editions/vqnx/vqnxtermeklap.h"
#include "costing/editor/munka.h"
#include "hooks/editionshooks.h"
#include "hooks/interfaceshooks.h"
#include "quotes/ajanlat.h"

namespace EditionsInit {

void Initialization()
{
    EditionsHooks.TolvenkKalkulacioProc = [](int MunkaKod) { TolvenkKalk::TolvenkKalkulacio(MunkaKod); };
    // The job-bag editor's page of the Tolvenk installations and its reload.
    TolvenkAdatlap::Regisztralas();
    // At the family's installations quotes open in the edition's editor.
    EditionsHooks.SajatSzerkesztoProc = [](int Szam, int Verzio) {
        if (!TolvenkAjanlatSzerkeszto::SajatSzerkeszto())
            return false;
        TolvenkAjanlatSzerkeszto::TolvenkAjanlatMegnyitas(Szam, Verzio);
        return true;
    };
    EditionsHooks.PelmosKalklapProc = [](TDataSet* Munka) { PelmosKalklap::PelmosKalklapMegnyitas(Munka); };
    // The VQNX edition's lines of the cost list (the engine calls them for
    // the 488 group only).
    InterfacesHooks.VQNXKalklapInitProc = [] { VQNXData::Global()->Init(); };
    InterfacesHooks.VQNXKalklapCimProc = [](int Pld) { VQNXData::Global()->KalklapCim(Pld); };
    InterfacesHooks.KZWArakFrissiteseProc = [](int Kod) { VQNXData::Global()->KZWArakFrissitese(Kod); };
    InterfacesHooks.VQNXTagKalkulacioProc = VQNXTagKalk::TagKalkulacio;
    InterfacesHooks.TermeklapMegjelenitesProc = VQNXTermeklap::AjanlatTermeklap;
    // The part chains of the calculation editor: a new head (the editor's
    // part list then stands on it) and the chain editor.
    InterfacesHooks.VqkarUjIvesTagProc = [](int Parent, bool Masodik, int FoSorszam, bool Tekercs) {
        TVqkarNyomottTagForm* f = VqkarNyomottTag::NyomottTagForm();
        if (!f->UjIvesTag(Parent, Masodik, FoSorszam, Tekercs))
            return;
        if (auto* m = Munka::AktMunka ? qobject_cast<TMunkaForm*>(Munka::AktMunka->parent()) : nullptr)
            m->SetGombok(f->FMaster);
    };
    InterfacesHooks.VqkarNyomottTagModositasProc = VqkarNyomottTag::VqkarNyomottTagSzerkesztes;
    InterfacesHooks.VQNXSzerkesztoRegisztralasProc = VqkarNyomottTag::VQNXTagszerkesztokBeallitasa;
    EditionsHooks.VQNXTagtipSzerkesztesProc = VQNXKotTag::VQNXTagtipSzerkesztes;
}

}  // namespace EditionsInit

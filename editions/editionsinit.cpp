#include "editions/editionsinit.h"

#include "editions/pelmos/pelmoskalklap.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "hooks/editionshooks.h"

namespace EditionsInit {

void Initialization()
{
    EditionsHooks.TolvenkKalkulacioProc = [](int MunkaKod) { TolvenkKalk::TolvenkKalkulacio(MunkaKod); };
    EditionsHooks.PelmosKalklapProc = [](TDataSet* Munka) { PelmosKalklap::PelmosKalklapMegnyitas(Munka); };
}

}  // namespace EditionsInit

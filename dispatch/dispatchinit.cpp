#include "dispatch/dispatchinit.h"

#include "dispatch/diszpoallapot.h"
#include "dispatch/nyomtat.h"
#include "dispatch/szallitdata.h"
#include "dispatch/tobbletpld.h"
#include "hooks/dispatchhooks.h"

#include <memory>

namespace {

std::unique_ptr<TSzallitData> FSzallitData;

}  // namespace

namespace DispatchInit {

void Initialization()
{
    if (!FSzallitData) {
        FSzallitData = std::make_unique<TSzallitData>();
        SzallitData = FSzallitData.get();
    }
    DispatchHooks.DiszpoSzallithatoraAllitas = [](int Kod) { return DiszpoAllapot::DiszpoSzallithatoValtas(Kod); };
    DispatchHooks.DiszpoUjraSzallitas = [](int Kod) { return DiszpoAllapot::DiszpoUjraSzallithato(Kod); };
    DispatchHooks.TobbletPldSzerkesztesProc = [](int Szam) { return TobbletPld::TobbletPldRogzites(Szam); };
    DispatchHooks.NyomtatasiModKerdes = [] { return Nyomtat::NyomtatasiModKerdes(); };
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [](TQuickRep* Report) {
        Nyomtat::RiportMegtekintesVagyNyomtatas(Report);
    };
}

}  // namespace DispatchInit

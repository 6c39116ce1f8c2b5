#include "dispatch/dispatchinit.h"

#include "dispatch/nyomtat.h"
#include "hooks/dispatchhooks.h"

namespace DispatchInit {

void Initialization()
{
    DispatchHooks.NyomtatasiModKerdes = [] { return Nyomtat::NyomtatasiModKerdes(); };
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [](TQuickRep* Report) {
        Nyomtat::RiportMegtekintesVagyNyomtatas(Report);
    };
}

}  // namespace DispatchInit

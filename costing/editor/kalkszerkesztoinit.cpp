#include "kalkszerkesztoinit.h"

#include "costing/editor/kalk.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/munkakit.h"
#include "platform/db/dataset.h"

namespace KalkSzerkesztoInit {

void Initialization()
{
    MunkaKit::GetKalkSzazalekProc = [](TDataSet* Munka, TDataSet* Osszesito) {
        return Kalk::GetKalkForm()->GetKalkSzazalek(Munka, Osszesito);
    };
    MunkaKit::KalkulaciosLapNyomtatasProc = [](int Munkakod) { RKalkLap::KalkulaciosLapNyomtatas(Munkakod, false); };
}

}  // namespace KalkSzerkesztoInit

#include "dispatch/dispatchinit.h"

#include "dispatch/frmnyomtasicelvalasztasa.h"
#include "dispatch/nyomtat.h"
#include "hooks/dispatchhooks.h"

namespace DispatchInit {

void Initialization()
{
    DispatchHooks.NyomtatasiModKerdes = [] { return Nyomtat::NyomtatasiModKerdes(); };
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [](TQuickRep* Report) {
        Nyomtat::RiportMegtekintesVagyNyomtatas(Report);
    };
    DispatchHooks.NyomtatasiCelValasztasProc = [](const QString& NyomtatoNev, bool PeldanyMutatas, int& Peldany,
                                                  bool& CsakElonezet, bool ElonezetKinalas,
                                                  TTervixEgyediTalcaInfoRec& Talca, const QString& TalcaFelirat,
                                                  const QString& BeallitasKulcs, bool& EgyediTalca) {
        return frmNyomtasiCelValasztasa::NyomtatasiCelValasztas(NyomtatoNev, PeldanyMutatas, Peldany, EgyediTalca,
                                                                BeallitasKulcs, TalcaFelirat, Talca, ElonezetKinalas,
                                                                CsakElonezet);
    };
}

}  // namespace DispatchInit

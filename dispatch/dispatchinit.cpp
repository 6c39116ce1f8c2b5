#include "dispatch/dispatchinit.h"

#include "dispatch/frmnyomtasicelvalasztasa.h"
#include "dispatch/gs1csomagcimkeform.h"
#include "dispatch/diszpoallapot.h"
#include "dispatch/diszpoimportform.h"
#include "dispatch/diszpoinzert.h"
#include "dispatch/nyomtat.h"
#include "dispatch/rdispo.h"
#include "dispatch/szallitdata.h"
#include "dispatch/taskatekercsek.h"
#include "dispatch/tobbletpld.h"
#include "dispatch/ujdiszpoform.h"
#include "dispatch/ujszallittekercs.h"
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
    DispatchHooks.DiszpoFelvitel = [](int Szam, int Mod, int& UjKod, int Forras, double Pld) {
        return UjDiszpo::DiszpoFelvitel(Szam, static_cast<UjDiszpo::TUjDiszpoMod>(Mod), UjKod, Pld, Forras, 0);
    };
    DispatchHooks.DiszpoSzerkesztes = [](int Kod) { return UjDiszpo::DiszpoSzerkesztes(Kod); };
    DispatchHooks.DiszpoInzertProc = [](int DiszpoKod, int Szam) {
        DiszpoInzert::DiszpoInzertMegnyitas(Szam, DiszpoKod, false);
    };
    DispatchHooks.DiszpoImportProc = [](int Szam) { DiszpoImportForm::DiszpoImport(Szam); };
    DispatchHooks.GS1CsomagcimkeGeneralasProc = [](int Szam) { GS1CsomagCimkeForm::CimkesorozatLetrehozasa(Szam); };
    DispatchHooks.TaskaDiszpoNyomtatas = [](int Szam, bool Nyomtat) { RDispo::DiszpoNyomtatas(Szam, Nyomtat); };
    DispatchHooks.DiszpoTekercsek = [](int Kod, int Szam, double Pld) {
        return UjSzallitTekercs::DiszpoTekercsekKivalasztasa(Kod, Szam, static_cast<int>(Pld));
    };
    DispatchHooks.TaskaTekercsekMegnyitasProc = [](int Taska, int Doboz) {
        Taskatekercsek::TaskaTekercseiMegjelenites(Taska, Doboz);
    };
    DispatchHooks.TobbletPldSzerkesztesProc = [](int Szam) { return TobbletPld::TobbletPldRogzites(Szam); };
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

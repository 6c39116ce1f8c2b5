#include "kalkulacioinit.h"

#include "kalkmotor.h"
#include "munkadobozok.h"
#include "techobjektum.h"
#include "techunit.h"

#include "framework/tervixcommontools.h"

namespace KalkulacioInit {

void Initialization()
{
    TervixCommonTools::TechnologiaObjektumProc = [](TDataSet* JobPartQuery) -> QObject* {
        return TechObjektum::TechObjektumGyar(JobPartQuery);
    };
    using TechUnit::RegisterTechKalkulacio;
    RegisterTechKalkulacio(1, [](TKalkMotor* m) { m->IvesTagKalkulacio(); });
    RegisterTechKalkulacio(15, [](TKalkMotor* m) { m->IvesTagKalkulacio(); });
    RegisterTechKalkulacio(12, [](TKalkMotor* m) { m->LeporelloTagKalkulacio(); });
    RegisterTechKalkulacio(14, [](TKalkMotor* m) { m->FestekesLeporelloTagKalkulacio(); });
    RegisterTechKalkulacio(28, [](TKalkMotor* m) { m->DbzTagKalkulacio(); });
    KalkMotor::SetKtablaProc = [](TKalkMotor* m) { m->SetKtabla(); };
    KalkMotor::MunkaDobozokProc = MunkaDobozok::MunkaDobozokLepes;
}

}  // namespace KalkulacioInit

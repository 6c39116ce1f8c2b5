#include "production/productioninit.h"

#include "costing/parts/flexotagform.h"
#include "production/cliches/iccprofil.h"
#include "production/cliches/kliseset.h"
#include "production/cliches/parflxgepek.h"
#include "production/cliches/ujkliseset.h"

namespace ProductionInit {

void Initialization()
{
    // The flexo part editor's cliché set launchers.
    FlexoTag::UjKlisesetProc = [](int& Kod, int Partner, TDataSet* Tag) {
        return UjKliseSet::Uj_Kliseset(Kod, Partner, Tag);
    };
    FlexoTag::KlisesetValasztasProc = [](int& Kod, TDataSet* Tag) { return KliseSet::Kliseset_Valasztas(Kod, Tag); };
    FlexoTag::KlisesetMegtekintesProc = [](int Kod) { UjKliseSet::Kliseset_Megtekintes(Kod); };
    // The set editor's two master buttons.
    UjKliseSet::GeptipusokProc = [] { ParflxGepek::GeptipusokMegnyitas(); };
    UjKliseSet::SzinprofilokProc = [] { ICCProfil::SzinprofilokMegnyitas(); };
}

}  // namespace ProductionInit

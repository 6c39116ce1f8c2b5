#include "production/productioninit.h"

#include "jobbag/taska.h"
#include "partners/mlinfo.h"
#include "production/press/heidi_feladas.h"
#include "production/press/heidi_nezetek.h"

namespace ProductionInit {

void Initialization()
{
    // The press workflow link: the job-bag editor's Heidelberg button and
    // the press data of a job bag's worksheets.
    Taska::HeidelbergTaskaFeladasProc = [](const QString& Taskaszam) {
        HeidiFeladas::Heidi_Taska_Feladas(Taskaszam, false);
    };
    MLInfo::HeidiTagokMegnyitasProc = HeidiNezetek::Heidi_Tagok_Megnyitas;
}

}  // namespace ProductionInit

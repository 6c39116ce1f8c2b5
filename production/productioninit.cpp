#include "production/productioninit.h"

#include "jobbag/taska.h"
#include "partners/mlinfo.h"
#include "production/press/heidi_feladas.h"
#include "production/press/heidi_feladas_naplo.h"
#include "production/press/heidi_nezetek.h"

namespace ProductionInit {

void Initialization()
{
    // The press workflow link: the job-bag editor's Heidelberg and history buttons and
    // the press data of a job bag's worksheets.
    Taska::HeidelbergTaskaFeladasProc = [](const QString& Taskaszam) {
        HeidiFeladas::Heidi_Taska_Feladas(Taskaszam, false);
    };
    Taska::HeidiFeladasNaploProc = HeidiFeladasNaplo::Heidi_Feladas_Naplo_Megnyitas;
    MLInfo::HeidiTagokMegnyitasProc = HeidiNezetek::Heidi_Tagok_Megnyitas;
}

}  // namespace ProductionInit

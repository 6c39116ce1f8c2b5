#pragma once
// The job-bag editor at the installations posting to the outside job
// system: the "Feladás" and "NM állapot" buttons, the product-data group
// on the job's material, machine and production type, the delivery date
// as "Elkészül:".

class TTaskaForm;

namespace dmZUPFeladas {

void ZUPTaskaFormBeallitas(TTaskaForm* Form);

}  // namespace dmZUPFeladas

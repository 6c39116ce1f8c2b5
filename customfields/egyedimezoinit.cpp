#include "egyedimezoinit.h"

#include "customfields/frmegyenimezok.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/frmegyenimezoktulajdonsagok.h"
#include "customfields/tervixegyenimezokeditor.h"

namespace EgyediMezoInit {

void Initialization()
{
    KodNevSzerkesztesProc = KodNevSzerkesztes;
    frmEgyeniMezok::TulajdonsagokSzerkesztesProc = TulajdonsagokSzerkesztese;
}

}  // namespace EgyediMezoInit

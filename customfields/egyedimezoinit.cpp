#include "egyedimezoinit.h"

#include "customfields/forms/frmmburlapkodnev.h"
#include "customfields/forms/frmmburlapmezok.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/forms/kepmegtekinto.h"
#include "customfields/forms/mburlapeditor.h"
#include "customfields/frmegyenimezok.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/frmegyenimezoktulajdonsagok.h"
#include "customfields/tervixegyenimezokeditor.h"

namespace EgyediMezoInit {

void Initialization()
{
    KodNevSzerkesztesProc = KodNevSzerkesztes;
    frmEgyeniMezok::TulajdonsagokSzerkesztesProc = TulajdonsagokSzerkesztese;
    MBUrlapKodListaSzerkesztesProc = KodListaSzerkesztese;
    MBUrlapKepMegtekintesProc = KepMegtekintes;
    UrlapMezokSzerkeszteseProc = UrlapMezokSzerkesztese;
}

}  // namespace EgyediMezoInit

#include "tagszerkesztoinit.h"

#include "communication/letters/vissza.h"
#include "costing/editor/munka.h"
#include "costing/parts/technologiaregisztracio.h"

namespace TagSzerkesztoInit {

void Initialization()
{
    Munka::TechnologiakRegisztralasaProc = TechnologiaRegisztracio::TechnologiakRegisztralasa;
    Vissza::TechnologiaLevelTetelekProc = TechnologiaRegisztracio::TechnologiaLevelTetelek;
}

}  // namespace TagSzerkesztoInit

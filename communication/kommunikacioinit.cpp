#include "kommunikacioinit.h"

#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "ui/tervixqrprevform.h"

namespace KommunikacioInit {

void Initialization()
{
    KommunikacioSzolgaltatas::KimenoEmailekHivas = KimenoEmailek::KimenoEmailekMutatasa;
    TervixQRPrevForm::EmailSzerkesztoMegnyitasaProc = TervixEmail::EmailSzerkesztoMegnyitasa;
}

}  // namespace KommunikacioInit

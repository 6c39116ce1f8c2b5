/*
 * Connects the communication subsystem to the layers below it by filling their procedure
 * variables. Those layers then call mail, messages and attachments through the variables without
 * including these headers, so this has to run before any such call.
 */
#include "kommunikacioinit.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/attachments/fajlok.h"
#include "communication/events/autouzenet.h"
#include "communication/letters/vissza.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/ujuzenet.h"
#include "communication/templates/levelsablon.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "ui/tervixqrprevform.h"

namespace KommunikacioInit {

void Initialization()
{
    KommunikacioHooks.AutoUzenetKuldesProc = [](const TervixCommonTools::TAutoUzenetRekord& Record,
                                                        const QString& Body, bool IsHtml, const QString& Subject) {
        AutoUzenet::AutoUzenetKuldes(Record, Body, IsHtml, Subject);
    };
    KommunikacioHooks.KimenoEmailekHivas = KimenoEmailek::KimenoEmailekMutatasa;
    KommunikacioHooks.EmailSzerkesztoMegnyitasaProc = TervixEmail::EmailSzerkesztoMegnyitasa;
    // UjUzenet makes its own registration instead of having a variable set here.
    UjUzenet::Regisztracio();
    // This variable belongs to Vissza, not to the shared hooks, which keeps the letters
    // independent of the template chooser.
    KommunikacioHooks.AlkonyvtarLetrehozasaProc = Fajlok::AlkonyvtarLetrehozasa;
    // The letter template chooser of the confirmation and order letters.
    Vissza::LevelSablonValasztasProc = LevelSablon::LevelSablonValasztas;
}

}  // namespace KommunikacioInit

/*
 * Forwards messaging requests to the procedures held in KommunikacioHooks, so callers need not
 * know who carries them out.
 */
#include "kommunikacioszolgaltatas.h"
#include "hooks/kommunikaciohooks.h"

namespace KommunikacioSzolgaltatas {

void AutoUzenetKuldes(const TervixCommonTools::TAutoUzenetRekord& Record, const QString& Body, bool IsHtml,
                      const QString& Subject)
{
    // Without an assigned procedure the message is dropped silently, and the caller gets no sign
    // of it.
    if (KommunikacioHooks.AutoUzenetKuldesProc)
        KommunikacioHooks.AutoUzenetKuldesProc(Record, Body, IsHtml, Subject);
}

bool AlkonyvtarLetrehozasa(const QString& Jel, const QVariant& Kod)
{
    return KommunikacioHooks.AlkonyvtarLetrehozasaProc ? KommunikacioHooks.AlkonyvtarLetrehozasaProc(Jel, Kod) : false;
}

bool UjUzenetMegnyitas(const TUjUzenetParameterek& Parameterek)
{
    // False can mean either that no procedure is assigned or that it returned false.
    return KommunikacioHooks.UjUzenetMegnyitasProc ? KommunikacioHooks.UjUzenetMegnyitasProc(Parameterek) : false;
}

}  // namespace KommunikacioSzolgaltatas

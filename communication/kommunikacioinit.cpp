#include "kommunikacioinit.h"

#include "communication/events/autouzenet.h"
#include "framework/kommunikacioszolgaltatas.h"

namespace KommunikacioInit {

void Initialization()
{
    KommunikacioSzolgaltatas::AutoUzenetKuldesProc = [](const TervixCommonTools::TAutoUzenetRekord& Record,
                                                        const QString& Body, bool IsHtml, const QString& Subject) {
        AutoUzenet::AutoUzenetKuldes(Record, Body, IsHtml, Subject);
    };
}

}  // namespace KommunikacioInit

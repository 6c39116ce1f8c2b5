#include "kommunikacioszolgaltatas.h"

namespace KommunikacioSzolgaltatas {

std::function<void(const TervixCommonTools::TAutoUzenetRekord&, const QString&, bool, const QString&)>
    AutoUzenetKuldesProc;
std::function<bool(const QString&, const QVariant&)> AlkonyvtarLetrehozasaProc;
std::function<bool(const TUjUzenetParameterek&)> UjUzenetMegnyitasProc;
std::function<void(const QString&, int)> KimenoEmailekHivas;

void AutoUzenetKuldes(const TervixCommonTools::TAutoUzenetRekord& Record, const QString& Body, bool IsHtml,
                      const QString& Subject)
{
    if (AutoUzenetKuldesProc)
        AutoUzenetKuldesProc(Record, Body, IsHtml, Subject);
}

bool AlkonyvtarLetrehozasa(const QString& Jel, const QVariant& Kod)
{
    return AlkonyvtarLetrehozasaProc ? AlkonyvtarLetrehozasaProc(Jel, Kod) : false;
}

bool UjUzenetMegnyitas(const TUjUzenetParameterek& Parameterek)
{
    return UjUzenetMegnyitasProc ? UjUzenetMegnyitasProc(Parameterek) : false;
}

}  // namespace KommunikacioSzolgaltatas

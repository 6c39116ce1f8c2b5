#include "communication/followup/todolezaras.h"

#include "framework/tervixcommontools.h"

namespace TodoLezaras {

QString TodoTipusNev(int Tipus)
{
    switch (Tipus) {
    case 1: return QStringLiteral("Anyagleadás");
    case 2: return QStringLiteral("Termékdíj nyilatkozat");
    case 3: return QStringLiteral("Szállítási lista");
    case 4: return QStringLiteral("Anyag utalványozás");
    case 5: return QStringLiteral("Visszaigazolás");
    case 6: return QStringLiteral("Többletpéldány");
    case 7:
        return TervixCommonTools::IsKliseProgram() ? QStringLiteral("Jóváhagyás") : QStringLiteral("Imprimálás");
    case 8: return QStringLiteral("Táska engedély");
    case 9: return QStringLiteral("Szállítás engedély");
    case 10: return QStringLiteral("Prepress");
    case 11: return QStringLiteral("Vonalkód");
    case 12: return QStringLiteral("Gyártási rajz");
    default: return QString();
    }
}

QString TodoAllapotNev(int Allapot)
{
    const char16_t* nev = nullptr;
    switch (Allapot) {
    case 0: nev = u"Aktív"; break;
    case 1: nev = u"Folyamatban"; break;
    case 2: nev = u"Probléma"; break;
    case 3: nev = u"Rendben"; break;
    case 4: nev = u"Törölt"; break;
    case 5: nev = u"Nem szükséges"; break;
    case -1: nev = u"-"; break;
    default: nev = u"?"; break;
    }
    return TervixCommonTools::CrossTrans(QString::fromUtf16(nev));
}

bool TodoNyitott(int Allapot)
{
    return Allapot >= 0 && Allapot <= 2;
}

}  // namespace TodoLezaras

#include "jobbag/drestovaspec.h"

#include "framework/tervixopciotabla.h"

namespace DrestovaSpec {

TStampData StampData;

void StampAdatokBeolvasasa()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    StampData.VIPGumi = o->ReadInt(QStringLiteral("stamp.VIPGumi"), 0);
    StampData.ViszontGumi = o->ReadInt(QStringLiteral("stamp.ViszontGumi"), 0);
    StampData.VegfelGumi = o->ReadInt(QStringLiteral("stamp.VegfelGumi"), 0);
    StampData.EgyediArasGumi = o->ReadInt(QStringLiteral("stamp.EgyediArasGumi"), 0);
    StampData.VTSZ = o->ReadText(QStringLiteral("stamp.VTSZ"), QString());
    StampData.gyujtotaska = o->ReadInt(QStringLiteral("stamp.gyujtotaska"), 76947);
}

}  // namespace DrestovaSpec

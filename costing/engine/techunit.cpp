#include "techunit.h"

#include <map>

namespace TechUnit {

namespace {
std::map<int, TTechKalkulacio>& Tabla()
{
    static std::map<int, TTechKalkulacio> tabla;
    return tabla;
}
}  // namespace

void RegisterTechKalkulacio(int Techkod, TTechKalkulacio Routine)
{
    if (Routine)
        Tabla()[Techkod] = std::move(Routine);
    else
        Tabla().erase(Techkod);
}

const TTechKalkulacio* TechKalkulacio(int Techkod)
{
    const auto it = Tabla().find(Techkod);
    return it == Tabla().end() ? nullptr : &it->second;
}

void ClearTechKalkulaciok()
{
    Tabla().clear();
}

}  // namespace TechUnit

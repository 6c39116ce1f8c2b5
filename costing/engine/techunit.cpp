/*
 * Keeps two maps from technology code to routine, one for costing and one for the quantity step,
 * behind shared write and lookup helpers.
 */
#include "techunit.h"

#include <map>

namespace TechUnit {

namespace {
std::map<int, TTechKalkulacio>& Tabla()
{
    // A function-local static is built on first use, so a registration made during static
    // initialisation already finds the map.
    static std::map<int, TTechKalkulacio> tabla;
    return tabla;
}
std::map<int, TTechKalkulacio>& MennyisegTabla()
{
    static std::map<int, TTechKalkulacio> tabla;
    return tabla;
}

void Beir(std::map<int, TTechKalkulacio>& T, int Techkod, TTechKalkulacio Routine)
{
    // An empty routine is erased, not stored, so a non-null pointer from Keres leads to a callable
    // routine.
    if (Routine)
        T[Techkod] = std::move(Routine);
    else
        T.erase(Techkod);
}

const TTechKalkulacio* Keres(const std::map<int, TTechKalkulacio>& T, int Techkod)
{
    const auto it = T.find(Techkod);
    return it == T.end() ? nullptr : &it->second;
}
}  // namespace

void RegisterTechKalkulacio(int Techkod, TTechKalkulacio Routine) { Beir(Tabla(), Techkod, std::move(Routine)); }

const TTechKalkulacio* TechKalkulacio(int Techkod) { return Keres(Tabla(), Techkod); }

void RegisterTechMennyiseg(int Techkod, TTechKalkulacio Routine)
{
    Beir(MennyisegTabla(), Techkod, std::move(Routine));
}

const TTechKalkulacio* TechMennyiseg(int Techkod) { return Keres(MennyisegTabla(), Techkod); }

void ClearTechKalkulaciok()
{
    Tabla().clear();
    MennyisegTabla().clear();
}

}  // namespace TechUnit

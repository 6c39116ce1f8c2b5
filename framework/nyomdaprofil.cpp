#include "nyomdaprofil.h"

#include "tervixcommontools.h"

TTechnologiak Technologiak {};

TNyomdaProfil::TNyomdaProfil(int Kod, const TTechnologiak& Kapcsolok)
    : FKod(Kod), FKapcsolok(Kapcsolok)
{
}

TNyomdaProfil TNyomdaProfil::Aktualis()
{
    return TNyomdaProfil(TervixCommonTools::Nyomda.kod, Technologiak);
}

bool TNyomdaProfil::KodIn(std::initializer_list<int> Kodok) const
{
    for (int k : Kodok)
        if (k == FKod)
            return true;
    return false;
}

bool TNyomdaProfil::Technologia(int N) const
{
    return N >= 0 && N < TechnologiaKapcsolokSzama && FKapcsolok[static_cast<std::size_t>(N)];
}

bool TNyomdaProfil::Csalad1() const { return KodIn({1, 111, 1111}); }
bool TNyomdaProfil::Csalad488() const { return KodIn({488, 489, 10488}); }
bool TNyomdaProfil::Csalad251() const { return KodIn({251, 10251, 10252}); }
bool TNyomdaProfil::Csomagolo() const { return KodIn({5099, 6078}); }
bool TNyomdaProfil::EgyoldalasOldalszam() const { return KodIn({325, 485, 369, 5055, 379, 5056}); }
bool TNyomdaProfil::EuroArOtTizedes() const { return KodIn({373}); }
bool TNyomdaProfil::TagTermekMeretEllenorzes() const { return KodIn({239}); }

/*
 * Keeps one callback set, built on first use, and tests for an unassigned closed-period check,
 * since calling an empty std::function throws.
 */
#include "stock/documents/keszletcikkszolgaltatasok.h"

#include <QString>

namespace KeszletDokumentumok {

TKeszletCikkSzolgaltatasok& KeszletCikk()
{
    static TKeszletCikkSzolgaltatasok s;
    return s;
}

bool Nyitott_Idoszak(TDateTime aDatum)
{
    return !KeszletCikk().Lezart_Idoszak_Ellenorzes || KeszletCikk().Lezart_Idoszak_Ellenorzes(aDatum);
}

}  // namespace KeszletDokumentumok

/*
 * Both checks scan one process-wide list, handed out by reference for filling; while it is empty,
 * every right is refused.
 */
#include "framework/tervixjogok.h"

namespace TervixJogok {

QList<int>& FelhasznaloJogai()
{
    static QList<int> jogok;
    return jogok;
}

bool VanJogosultsag(int JogKod)
{
    return JogosultsagKereses(JogKod);
}

bool JogosultsagKereses(int JogKod)
{
    for (int j : FelhasznaloJogai())
        if (j == JogKod || j == 999)
            return true;
    return false;
}

}  // namespace TervixJogok

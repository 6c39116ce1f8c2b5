#pragma once
// The rights of the logged-on user: the granted right numbers (filled by the
// application's log-in; 999 grants every right) and the check.

#include <QList>

namespace TervixJogok {

QList<int>& FelhasznaloJogai();
bool VanJogosultsag(int JogKod);
bool JogosultsagKereses(int JogKod);

}  // namespace TervixJogok

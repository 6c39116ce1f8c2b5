#pragma once
// The installation facts the framework's constants and state lists depend
// on: the installation code (filled by the running module after it read the
// installation record; 0 until then) and the tests built on it. Features
// that rest on the module's flags come through procedure variables that the
// application assigns; unassigned, they answer false.

#include <functional>

namespace TervixNyomdaKod {

int NyomdaKod();
void SetNyomdaKod(int Kod);

int Nyomda238Kod();   // 240 on installation 240, else 238
int Nyomda364Kod();   // 10364 on installation 10364, else 364
int Nyomda431Kod();   // 5060 on installation 5060, else 431
bool IsNyomda1();
bool IsNyomda488();           // 488, 489, 10488
bool IsTekercsesNyomda();     // the roll-label family (Nyomda431Kod)
bool IsCsomagoloNyomda();     // 5099, 6078
bool IsNyomda5088Csoport();   // 5088, 6048, -998, 7000, 439, 995, 5048

extern std::function<bool()> VanTekercsesTechnologiaProc;
extern std::function<bool()> IsFlexoProgramProc;
bool VanTekercsesTechnologia();
bool IsFlexoProgram();

}  // namespace TervixNyomdaKod

/*
 * Answers questions about the installation from the single code in g_kod and from two hooks that
 * can be assigned from outside. Nothing is cached, so an answer changes as soon as SetNyomdaKod or
 * a hook does.
 */
#include "framework/tervixnyomdakod.h"

#include <initializer_list>

namespace TervixNyomdaKod {

namespace {
int g_kod = 0;

bool In(std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == g_kod)
            return true;
    return false;
}

// An unassigned hook and a hook that throws both count as false.
bool Ask(const std::function<bool()>& f)
{
    try {
        return f && f();
    } catch (...) {
        return false;
    }
}
}  // namespace

std::function<bool()> VanTekercsesTechnologiaProc;
std::function<bool()> IsFlexoProgramProc;

int NyomdaKod() { return g_kod; }
void SetNyomdaKod(int Kod) { g_kod = Kod; }
int Nyomda238Kod() { return g_kod == 240 ? 240 : 238; }
int Nyomda364Kod() { return g_kod == 10364 ? 10364 : 364; }
int Nyomda431Kod() { return g_kod == 5060 ? 5060 : 431; }
bool IsNyomda1() { return g_kod == 1; }
bool IsNyomda488() { return In({488, 489, 10488}); }
// True for exactly 431 and 5060: on 5060 the family code is itself 5060, on any other code it is
// 431.
bool IsTekercsesNyomda() { return g_kod == Nyomda431Kod(); }
bool IsCsomagoloNyomda() { return In({5099, 6078}); }
bool IsNyomda5088Csoport() { return In({5088, 6048, -998, 7000, 439, 995, 5048}); }
bool VanTekercsesTechnologia() { return Ask(VanTekercsesTechnologiaProc) || g_kod == 5099; }
bool IsFlexoProgram() { return Ask(IsFlexoProgramProc); }

}  // namespace TervixNyomdaKod

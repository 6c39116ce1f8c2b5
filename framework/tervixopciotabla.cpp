/*
 * Holds the one option store behind a function that creates it on demand, and writes an option
 * only when its value changes.
 */
#include "framework/tervixopciotabla.h"

#include <memory>

namespace {
std::unique_ptr<TTervixOpcioTabla>& GlobalStore()
{
    static std::unique_ptr<TTervixOpcioTabla> store;
    return store;
}
}  // namespace

TTervixOpcioTabla* GlobalOpcioTabla()
{
    auto& s = GlobalStore();
    if (!s)
        s = std::make_unique<TTervixOpcioTabla>();
    return s.get();
}

// Pointers obtained earlier from GlobalOpcioTabla are invalid after this, so fetch the store anew
// instead of keeping one.
void FreeGlobalOpcioTabla()
{
    GlobalStore().reset();
}

namespace TervixOpcioTabla {

bool UpdateIntOption(int& Variable, int NewValue, const QString& Key)
{
    // Compared with the caller's variable, not with the stored option.
    if (NewValue == Variable)
        return false;
    Variable = NewValue;
    GlobalOpcioTabla()->WriteInt(Key, NewValue);
    return true;
}

bool UpdateBoolOption(bool& Variable, bool NewValue, const QString& Key)
{
    if (NewValue == Variable)
        return false;
    Variable = NewValue;
    GlobalOpcioTabla()->WriteBool(Key, NewValue);
    return true;
}

}  // namespace TervixOpcioTabla

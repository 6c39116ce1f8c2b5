#include "framework/tervixlocalappstore.h"

#include "platform/core/inifile.h"

TTervixLocalAppStore::TTervixLocalAppStore() { OpenIni(); }
TTervixLocalAppStore::~TTervixLocalAppStore() = default;
void TTervixLocalAppStore::SetIniFilePlace(TTervixIniFilePlace value)
{
    FIniFilePlace = value;
    OpenIni();
}
void TTervixLocalAppStore::OpenIni()
{
    FLocalIni = std::make_unique<TIniFile>(FIniFileName);
}

namespace TervixLocalAppStore {

TTervixLocalAppStore* GlobalLocalAppStore()
{
    static TTervixLocalAppStore store;
    return &store;
}

void GetLocalAppPaths(TTervixIniFilePlace, QString& specialFolder, QString& appFolder)
{
    specialFolder.clear();
    appFolder.clear();
}

}  // namespace TervixLocalAppStore

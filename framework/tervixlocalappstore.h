#pragma once
// The per-workstation settings file locals.ini in the "Tervix4" folder of the
// per-user (XDG config home) or all-users (first of XDG_CONFIG_DIRS) place.

#include <QString>
#include <memory>

class TIniFile;

enum TTervixIniFilePlace { tsifp_LocalApplication, tsifp_AllUsersApplication };

class TTervixLocalAppStore {
public:
    // Opens locals.ini of the per-user place (created with "[tervix]" when
    // missing; a failure to create it is ignored).
    TTervixLocalAppStore();
    ~TTervixLocalAppStore();   // writes back pending changes
    TTervixLocalAppStore(const TTervixLocalAppStore&) = delete;
    TTervixLocalAppStore& operator=(const TTervixLocalAppStore&) = delete;

    TTervixIniFilePlace IniFilePlace() const { return FIniFilePlace; }
    // Re-opens the settings file of the new place (pending changes of the
    // old one are written back first).
    void SetIniFilePlace(TTervixIniFilePlace value);

    // The open settings file; never null. Writes reach the disk with
    // UpdateFile(), at a change of place or when the store is freed.
    TIniFile* LocalIni() const { return FLocalIni.get(); }
    const QString& LocalAppPath() const { return FLocalAppPath; }     // special folder, no trailing '/'
    const QString& Tervix4Path() const { return FTervix4Path; }       // its Tervix4 folder, no trailing '/'
    const QString& IniFileName() const { return FIniFileName; }       // full name of locals.ini

private:
    void OpenIni();

    QString FLocalAppPath;
    QString FTervix4Path;
    QString FIniFileName;
    std::unique_ptr<TIniFile> FLocalIni;
    TTervixIniFilePlace FIniFilePlace = tsifp_LocalApplication;
};

namespace TervixLocalAppStore {

// The program-wide store, created on first use.
TTervixLocalAppStore* GlobalLocalAppStore();

// The special folder of the place and its "Tervix4" subfolder (created when
// missing), both without trailing delimiter. Raises Exception with the
// operating system's error text when they cannot be found or created.
void GetLocalAppPaths(TTervixIniFilePlace place, QString& specialFolder, QString& appFolder);

}  // namespace TervixLocalAppStore

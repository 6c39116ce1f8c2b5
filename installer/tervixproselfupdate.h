#pragma once
// The self-update engine: the newest build of a module in the update
// database, its download from a large object with the digest and signature
// check, unpacking, the download receipt, and the engine's folders.

#include <QString>

#include <functional>

// The modules of the suite. The update database stores a module by the
// member's name (updModulNev), so the names are part of its data.
enum TupdModul {
    suTeszt,
    suTervixPRO,
    suOnline,
    suOnlineVJB,
    suAutomataRaktarGyujto,
    suKeszletKomissio,
    suTervixPRO_DEV,
    suAltalanosMobilGyujto,
    suFestek,
    suKlise,
    suPartner,
    suBroker,
    suFlexo,
    suVendor,
    suLabelLite,
    suAlapanyagLeltarSeged
};

inline constexpr int CupdModulDarab = int(suAlapanyagLeltarSeged) + 1;

namespace TervixPROSelfUpdate {

// "suVendor" for suVendor.
QString updModulNev(TupdModul Modul);
// The member of a name (exact spelling); false when there is none.
bool updModulByNev(const QString& Nev, TupdModul& Modul);

// --- Folders ------------------------------------------------------------------
// The running program is the stand-alone updater "tervixselfupdater.exe".
bool updIsStandaloneUpdater();
// "tervix4.ver" of the program folder, else of the per-machine data folder.
// Raises "Hibás alkalmazás paraméter!" for the stand-alone updater without
// "/dest".
QString updVersionFilePath();
// The download folder "upd" and the backup folder "bak" beside the program,
// with their fallbacks; with a trailing delimiter. Raise "Hibás alkalmazás
// paraméter!" as above and "Célkönyvtár nem írható: " + folder when even the
// last fallback is not writable.
QString updFolder();
QString updBackupFolder();

// MD5 of the file's content as upper-case hexadecimal text.
QString updFileMD5(const QString& FileName);

// --- Local update -----------------------------------------------------------
// Whether this installation is updated locally instead of from the update
// database; decided once per process. With an open business connection the
// company code option is read too; its error reaches the caller.
bool LocalUpdateNeeded();
// Back to undecided (the start-up state).
void LocalUpdateReset();

// --- Lookup and download ----------------------------------------------------------
// The newest build of the module that applies to this installation and
// computer and is newer than this program (with Force: any build). A newer
// mandatory build wins over a later optional one.
bool updCheckNewVersion(TupdModul Modul, int& Kod, QString& Megjegyzes, bool& Kotelezo, bool& Beta,
                        QString& Verzio, bool Force);
// Downloads the build into Cel (empty: the download folder + the program's
// file name; the extension follows the stored file), checks its digest and
// signature, unpacks a ZIP, and writes the receipt when asked. Cel becomes
// the final file. True when the file was downloaded and verified.
bool updDownloadNewVersion(TupdModul Modul, int Kod, QString& Cel, bool Visszajelzes);

// --- Why a lookup or download failed --------------------------------------------
// The first cause met since the last updHibaOkTorles, for the user's
// failure message; the log keeps the details.
enum TupdHibaOk { uhNincs, uhSzerverNemElerheto, uhTanusitvany, uhNincsBuild, uhSerultBuild };
TupdHibaOk updHibaOk();
void updHibaOkTorles();
// Records the cause unless one is recorded already.
void updHibaOkJelzes(TupdHibaOk Ok);
// The cause in the user's words; empty for uhNincs.
QString updHibaOkSzoveg(TupdHibaOk Ok);
// What the user can do about the cause (for uhNincs too).
QString updHibaOkTanacs(TupdHibaOk Ok);

}  // namespace TervixPROSelfUpdate

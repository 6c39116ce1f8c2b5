#pragma once
// The install run: refuses while the module runs, forces the newest build of
// the module into a prepared folder, puts it in place of the module folder,
// then makes the desktop shortcut and starts the program as the user chose.

#include "installer/tervixproselfupdate.h"

#include <QString>

class TfrmTervixTelepitoValaszto;

namespace TervixTelepito {

// The whole run; reads the chooser's cbShortcut and cbRun. The build is
// downloaded and checked in a folder beside the module folder, which then
// takes the module folder's place; a failed run leaves the old program as it
// was. True when the program was installed.
bool TelepitoFolyamat(TupdModul Modul, const QString& ProgramUtvonal, TfrmTervixTelepitoValaszto* Form);
// Running processes of that executable file name (this process left out).
int TelepitoFutoPeldanyok(const QString& ProgramFajlNev);
// Deletes the module folder with everything in it (never following links)
// and creates it again with "ssl", "bak" and "upd"; true when all four exist.
bool TelepitoCelMappaTisztitas(const QString& Mappa);
// Forces the newest build of the module into the path; true when the
// download succeeded. Failures go to the log only.
bool updCheckAndUpdateForce(TupdModul Modul, const QString& ProgramUtvonal);
// The desktop launcher of the program, with the program's icon (the ".png"
// beside it); false when one of that name exists already (it is left as it
// is) or it could not be saved.
bool CreateDesktopShortcut(const QString& ProgramUtvonal);
// The launcher's description: the program and the suite it belongs to.
QString ParancsikonLeiras(const QString& ProgramUtvonal);

}  // namespace TervixTelepito

// The installer of TervixVendor.

#include "app/init/alrendszerinit.h"
#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "installer/cloud/tervixcloudtools.h"
#include "installer/selfupdate/tervixapi.update.h"
#include "installer/selfupdate/tervixproselfupdaterestart.h"
#include "installer/tervixinditas.h"
#include "installer/tervixproselfupdate.h"
#include "installer/tervixssl.h"
#include "installer/tervixtelepitovalaszto.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/dialogscriptfile.h"
#include "platform/gui/forms.h"
#include "platform/gui/guiapplication.h"

#include <QApplication>

TVX_EMBED_FILE_VERSION(TERVIX_FILE_VERSION);

int main(int argc, char** argv)
{
    // The standard dialogs (the folder picker) speak the program's language,
    // their dates too.
    dialogs::SetDialogDateLocale("hu_HU.UTF-8");
    TGuiApplication app(argc, argv);
    dialogs::LoadDialogTexts(QStringLiteral("hu"));
    // A test that starts the program answers its dialogs from a script file.
    dialogscriptfile::InstallFromEnvironment();
    using TervixInditas::InditasiLepesek;
    using TervixInditas::LepesFuttatasa;
    InditasiLepesek().FelhoEszkozok = &TervixCloudTools::Initialization;
    InditasiLepesek().FajlSzolgaltatas = &TervixAPI::MS::FileService::Initialization;
    InditasiLepesek().UpdtoFrissito = &TervixAPIUpdate::UpdToInitialization;
    InditasiLepesek().OnFrissites = &TervixPROSelfUpdate::updRestartInitialization;

    // Start-up, in this order; every start waits for the steps that wait.
    // 1. The application log reads its settings, so every later step can log.
    TervixNaplo::NaploBeallitasokBeolvasasa();
    // 2. The OpenSSL set-up.
    TervixSSL::IndyOpenSSL(false);
    // 3. The cloud tools: staging switch and auth client credentials.
    LepesFuttatasa(InditasiLepesek().FelhoEszkozok);
    // The shared routines: log callback, cursor hooks, the current user.
    TervixCommonTools::Inicializacio();
    // The copy window, the grid helpers and the business subsystems register
    // the services the lower layers call.
    AlrendszerInit::Initialization();
    // 4. The file-service client.
    LepesFuttatasa(InditasiLepesek().FajlSzolgaltatas);
    // 5. The "/updto" updater (ends the process when it ran).
    LepesFuttatasa(InditasiLepesek().UpdtoFrissito);
    // 6. The local-update decision starts undecided.
    TervixPROSelfUpdate::LocalUpdateReset();
    // 7. The self-update replace step for "/updatetervix" (ends the process when it ran).
    LepesFuttatasa(InditasiLepesek().OnFrissites);
    // 8. The chooser starts with no offered module.
    TervixTelepitoValaszto::SetTelepitoModulok({});

    // The main program: the modal chooser is the whole user interface (its
    // dialogs belong to it, so there is no pop-up mode to set).
    Application()->SetTitle(QStringLiteral("TervixVendor Telepítő"));
    const bool sikeres = TervixTelepitoValaszto::ShowTelepitoValaszto({suVendor});

    TervixAPI::MS::FileService::Finalization();
    TervixCommonTools::Finalizacio();
    TervixCloudTools::Finalization();
    TervixSSL::UninitIndyOpenSSL();
    // A failed install ends with a non-zero exit code.
    kxmsapptools::HaltAppCorrectly(sikeres ? 0 : 1);
}

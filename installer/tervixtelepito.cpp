#include "installer/tervixtelepito.h"

#include "base/kxfilesystools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "installer/tervixtelepitovalaszto.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/os/desktopentry.h"
#include "platform/os/filetree.h"
#include "platform/os/processes.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace TervixTelepito {

using namespace TervixNaplo;

void TelepitoFolyamat(TupdModul Modul, const QString& ProgramUtvonal, TfrmTervixTelepitoValaszto* Form)
{
    if (TelepitoFutoPeldanyok(ExtractFileName(ProgramUtvonal)) > 0) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A telepítendő alkalmazás legalább 1 példánya használatban van!\rA telepítés "
                           "megkezdése előtt lépjen ki minden futó példányból."),
            -1, Form);
        return;
    }
    if (!TelepitoCelMappaTisztitas(ExtractFileDir(ProgramUtvonal))) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem sikerült kitakarítani a cél mappát!"), -1, Form);
        return;
    }
    if (!updCheckAndUpdateForce(Modul, ProgramUtvonal) || !FileExists(ProgramUtvonal)) {
        // The details are in the log only; the user learns where it is.
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A telepítés nem sikerült.\rA részleteket a napló tartalmazza:\r")
                + AktualisNaploFajlNev(),
            -1, Form);
        return;
    }
    if (Form && Form->cbShortcut->isChecked())
        CreateDesktopShortcut(ProgramUtvonal);
    if (Form && Form->cbRun->isChecked()) {
        if (!processes::StartDetached(ProgramUtvonal, {}, QString()))
            NaplozHiba(QStringLiteral("A telepített program nem indítható: ") + ProgramUtvonal);
    }
}

int TelepitoFutoPeldanyok(const QString& ProgramFajlNev)
{
    return processes::CountProcesses(ProgramFajlNev);
}

bool TelepitoCelMappaTisztitas(const QString& Mappa)
{
    if (DirectoryExists(Mappa))
        filetree::DeleteTree(Mappa);   // what cannot be removed stays
    const QString base = IncludeTrailingPathDelimiter(Mappa);
    for (const QString& m : {base, base + QStringLiteral("ssl"), base + QStringLiteral("bak"),
                             base + QStringLiteral("upd")}) {
        if (!ForceDirectories(m) || !DirectoryExists(m))
            return false;
    }
    return true;
}

bool updCheckAndUpdateForce(TupdModul Modul, const QString& ProgramUtvonal)
{
    NaplozDebug(QStringLiteral("updCheckAndUpdateForce >"));
    bool result = false;
    bool ertesites = false;
    try {
        Naploz(QStringLiteral("Cél állomány: \"") + ProgramUtvonal + QLatin1Char('"'));
        Naploz(QStringLiteral("Frissítések ellenőrzése: ") + ExtractFileName(ProgramUtvonal));
        if (FileExists(ProgramUtvonal)) {
            Naploz(QStringLiteral("Létező fájl, töröljük."));
            if (!QFile::remove(ProgramUtvonal))
                throw Exception(QStringLiteral("A célfájl nem törölhető!\r") + ProgramUtvonal + QLatin1Char('\r')
                                + kxsystools::LastOSErrorText());
        }
        Naploz(QStringLiteral("Mappa szerkezet létrehozása."));
        const QString mappa = ExtractFileDir(ProgramUtvonal);
        if (!ForceDirectories(mappa) || !kxfilesystools::IsDirectoryWritable(mappa))
            throw Exception(QStringLiteral("A célkönyvtár nem írható!\r") + mappa);

        ertesites = true;
        frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Verzió ellenőrzés..."), false, true, -1, false);
        if (QWidget* w = QApplication::activeWindow())
            w->raise();
        frmTvxNotificationMsg::RefreshNotificationMsg(false);
        QThread::msleep(1000);

        int kod = 0;
        QString megjegyzes, verzio;
        bool kotelezo = false, beta = false;
        if (TervixPROSelfUpdate::updCheckNewVersion(Modul, kod, megjegyzes, kotelezo, beta, verzio, true)) {
            Naploz(QStringLiteral("Az ellenőrzés sikeres volt."));
            QString cel = ProgramUtvonal;
            result = TervixPROSelfUpdate::updDownloadNewVersion(Modul, kod, cel, true);
        } else {
            Naploz(QStringLiteral("Az ellenőrzés sikertelen volt."));
        }
    } catch (const std::exception& e) {
        NaplozHiba(ExceptionMessage(e));
        result = false;
    }
    if (ertesites)
        frmTvxNotificationMsg::HideNotificationMsg();
    NaplozDebug(QStringLiteral("updCheckAndUpdateForce <"));
    return result;
}

bool CreateDesktopShortcut(const QString& ProgramUtvonal)
{
    return desktopentry::CreateDesktopShortcut(ProgramUtvonal);
}

}  // namespace TervixTelepito

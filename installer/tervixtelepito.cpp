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
#include <QDateTime>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace TervixTelepito {

using TervixNaplo::AktualisNaploFajlNev;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozHiba;
using TervixNaplo::ProgramFajlNev;

namespace {

// The program's icon, drawn: the suite's blue square with its initial.
QImage ProgramIkon()
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 256, 256);
    g.setColorAt(0, QColor(0x1b, 0x3f, 0x6b));
    g.setColorAt(1, QColor(0x2f, 0x7d, 0xb8));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(170);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 256, 256), Qt::AlignCenter, QStringLiteral("T"));
    return img;
}

// The system's reason, in the user's language where it is a usual one.
QString OkSzovege(int Kod)
{
    switch (Kod) {
    case EACCES: return QStringLiteral("Engedély megtagadva");
    case EPERM: return QStringLiteral("A művelet nem engedélyezett");
    case ENOENT: return QStringLiteral("Nincs ilyen fájl vagy könyvtár");
    case EROFS: return QStringLiteral("Csak olvasható fájlrendszer");
    case ENOSPC: return QStringLiteral("Nincs több hely az eszközön");
    case ENOTDIR: return QStringLiteral("Nem könyvtár");
    case EEXIST: return QStringLiteral("A fájl már létezik");
    case EDQUOT: return QStringLiteral("A lemezkvóta túllépve");
    default: break;
    }
    const char* t = strerrordesc_np(Kod);
    return t ? QString::fromLocal8Bit(t) : QStringLiteral("Ismeretlen hiba (%1)").arg(Kod);
}

// Why no folder can be made where the module folder goes: a folder is
// tried there and removed again ("/proc/Vendor: Engedély megtagadva").
QString MappaHibaOka(const QString& Mappa)
{
    const QFileInfo mi(Mappa);
    QString szulo = mi.absolutePath();
    while (!QFileInfo(szulo).isDir() && QFileInfo(szulo).absolutePath() != szulo)
        szulo = QFileInfo(szulo).absolutePath();
    const QByteArray proba = QFile::encodeName(szulo + QStringLiteral("/.") + mi.fileName()
                                                + QStringLiteral(".proba-") + QString::number(QCoreApplication::applicationPid()));
    if (::mkdir(proba.constData(), 0700) == 0) {
        ::rmdir(proba.constData());
        return Mappa;
    }
    return Mappa + QStringLiteral(": ") + OkSzovege(errno);
}

// The wipe's failure: its fixed words, the folder and the reason under
// them, and both in the log.
void TisztitasiHiba(const QString& Mappa, TfrmTervixTelepitoValaszto* Form)
{
    const QString ok = MappaHibaOka(Mappa);
    NaplozHiba(QStringLiteral("Nem sikerült kitakarítani a cél mappát: ") + ok);
    frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem sikerült kitakarítani a cél mappát!\r") + ok, -1, Form);
}

// A folder of its own beside the module folder, where the build is
// downloaded and checked before anything of the old program is touched.
QString ElokeszitoMappa(const QString& Mappa)
{
    const QFileInfo mi(Mappa);
    QTemporaryDir tmp(mi.absolutePath() + QStringLiteral("/.") + mi.fileName() + QStringLiteral(".telepites-XXXXXX"));
    if (!tmp.isValid())
        return QString();
    tmp.setAutoRemove(false);
    QFile::setPermissions(tmp.path(), QFile::permissions(mi.absolutePath()) | QFileDevice::ReadOwner
                                          | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return tmp.path();
}

// Puts the checked folder in place of the module folder: the old one is
// moved aside first and comes back when the new one cannot take its place.
bool Athelyezes(const QString& Uj, const QString& Mappa)
{
    const QFileInfo mi(Mappa);
    const bool voltRegi = mi.exists() || mi.isSymLink();
    const QString regi = mi.absolutePath() + QStringLiteral("/.") + mi.fileName() + QStringLiteral(".regi-")
                       + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    if (voltRegi && !QDir().rename(Mappa, regi)) {
        NaplozHiba(QStringLiteral("A régi program mappája nem helyezhető el: ") + Mappa);
        return false;
    }
    if (!QDir().rename(Uj, Mappa)) {
        NaplozHiba(QStringLiteral("Az új program mappája nem tehető a helyére: ") + Mappa);
        if (voltRegi)
            QDir().rename(regi, Mappa);
        return false;
    }
    if (voltRegi)
        filetree::DeleteTree(regi);   // what cannot be removed stays
    return true;
}

}  // namespace

bool TelepitoFolyamat(TupdModul Modul, const QString& ProgramUtvonal, TfrmTervixTelepitoValaszto* Form)
{
    if (TelepitoFutoPeldanyok(ExtractFileName(ProgramUtvonal)) > 0) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A telepítendő alkalmazás legalább 1 példánya használatban van!\rA telepítés "
                           "megkezdése előtt lépjen ki minden futó példányból."),
            -1, Form);
        return false;
    }
    // The build is downloaded and checked in a folder of its own; the old
    // program is replaced only by a build that passed, so a failed install
    // leaves it as it was.
    const QString mappa = ExtractFileDir(ProgramUtvonal);
    const QString elokeszito = ElokeszitoMappa(mappa);
    if (elokeszito.isEmpty() || !TelepitoCelMappaTisztitas(elokeszito)) {
        if (!elokeszito.isEmpty())
            filetree::DeleteTree(elokeszito);
        TisztitasiHiba(mappa, Form);
        return false;
    }
    const QString elokeszitettProgram = IncludeTrailingPathDelimiter(elokeszito) + ExtractFileName(ProgramUtvonal);
    TervixPROSelfUpdate::updHibaOkTorles();
    if (!updCheckAndUpdateForce(Modul, elokeszitettProgram) || !FileExists(elokeszitettProgram)) {
        filetree::DeleteTree(elokeszito);
        // The first cause in the user's words, what the user can do about
        // it; the details are in the log.
        const TervixPROSelfUpdate::TupdHibaOk hiba = TervixPROSelfUpdate::updHibaOk();
        const QString ok = TervixPROSelfUpdate::updHibaOkSzoveg(hiba);
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A telepítés nem sikerült.\r") + (ok.isEmpty() ? QString() : ok + QLatin1Char('\r'))
                + TervixPROSelfUpdate::updHibaOkTanacs(hiba) + QLatin1Char('\r')
                + QStringLiteral("A részleteket a napló tartalmazza:\r") + AktualisNaploFajlNev(),
            -1, Form);
        return false;
    }
    if (!Athelyezes(elokeszito, mappa)) {
        filetree::DeleteTree(elokeszito);
        TisztitasiHiba(mappa, Form);
        return false;
    }
    Naploz(QStringLiteral("Telepítve: ") + ProgramUtvonal);
    if (!ProgramIkon().save(ChangeFileExt(ProgramUtvonal, QStringLiteral(".png")), "PNG"))
        NaplozHiba(QStringLiteral("A program ikonja nem menthető: ") + ChangeFileExt(ProgramUtvonal, QStringLiteral(".png")));
    if (Form && Form->cbShortcut->isChecked())
        CreateDesktopShortcut(ProgramUtvonal);
    if (Form && Form->cbRun->isChecked()) {
        if (!processes::StartDetached(ProgramUtvonal, {}, QString()))
            NaplozHiba(QStringLiteral("A telepített program nem indítható: ") + ProgramUtvonal);
    }
    // With nothing to start, the chooser would close without a word.
    if (Form && !Form->cbShortcut->isChecked() && !Form->cbRun->isChecked())
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A telepítés sikerült.\rA program helye: ") + mappa, -1, Form);
    return true;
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
        // Drawn now, and the answered question goes from the screen (user
        // input waits for the end of the run).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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

QString ParancsikonLeiras(const QString& ProgramUtvonal)
{
    return QFileInfo(ProgramUtvonal).completeBaseName()
           + QStringLiteral(" – a Tervix nyomdaipari vállalatirányítási rendszer programja");
}

bool CreateDesktopShortcut(const QString& ProgramUtvonal)
{
    return desktopentry::CreateDesktopShortcut(ProgramUtvonal, ChangeFileExt(ProgramUtvonal, QStringLiteral(".png")),
                                               ParancsikonLeiras(ProgramUtvonal));
}

}  // namespace TervixTelepito

#include "installer/selfupdate/tervixapi.update.h"

#include "installer/selfupdate/tervixapi.update.notification.h"
#include "installer/selfupdate/tervixproselfupdaterestart.h"

#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/os/processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>


TfrmUpdaterNotification::TfrmUpdaterNotification(QObject* AOwner) : TForm(AOwner)
{
    SetBorderStyle(bsNone);
    SetBorderIcons(0);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    Image1 = new QLabel(this);
    Image1->setFixedSize(50, 50);
    Image1->setPixmap(QIcon::fromTheme(QStringLiteral("system-software-update")).pixmap(48, 48));
    labInfo = new QLabel(this);
    labInfo->setAlignment(Qt::AlignCenter);
    labInfo->setWordWrap(true);
    l->addWidget(Image1);
    l->addWidget(labInfo, 1);
    SetClientWidth(320);
    SetClientHeight(50);
    setStyleSheet(QStringLiteral("background-color: white;"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    SetPosition(poScreenCenter);
    SetAlphaBlend(true);
    SetAlphaBlendValue(180);
}

namespace TervixAPIUpdate {

namespace {

TfrmUpdaterNotification*& Notification()
{
    static TfrmUpdaterNotification* form = nullptr;
    return form;
}

void Sleep(int ms)
{
    QThread::msleep(ms);
}

}  // namespace

void ShowUpdateNotification(const QString& Text)
{
    try {
        if (!Notification())
            Notification() = CreateForm<TfrmUpdaterNotification>(nullptr);
        Notification()->Show();
        Notification()->labInfo->setText(Text);
        Notification()->repaint();
    } catch (...) {
        // The notification is cosmetic: its errors are ignored.
    }
    TervixNaplo::Naploz(QStringLiteral("ShowUpdateNotification: ") + Text);
}

void HideUpdateNotification()
{
    if (!Notification())
        return;
    try {
        Notification()->hide();
        Notification()->Free();
    } catch (...) {
        // The notification is cosmetic: its errors are ignored.
    }
    Notification() = nullptr;
}

QString UpdateNotificationText()
{
    return Notification() ? Notification()->labInfo->text() : QString();
}

void UpdToErrorHalt(const QString& Text)
{
    TervixNaplo::NaplozHiba(QStringLiteral("Frissítési hiba: ") + Text);
    HideUpdateNotification();
    frmTervixMsgDialog::TervixErrorMessageCaption(QStringLiteral("Frissítési hiba"), Text);
    kxmsapptools::Halt(1);
}

QString FileBuildText(const QString& Path)
{
    if (!QFileInfo::exists(Path))
        return QStringLiteral("unknow");
    const QStringList reszek = kxmswintools::GetFileVersionText(Path).split(QLatin1Char('.'));
    if (reszek.size() < 4)
        return QStringLiteral("0");
    bool ok = false;
    const int build = reszek.at(3).toInt(&ok);
    if (!ok)
        return QStringLiteral("0");
    return QString::number(qMax(build, 9483));
}

QString UpdToBackupPath(const QString& Path)
{
    const QString mappa = ExtractFilePath(Path) + QStringLiteral("bak");
    if (!QDir().mkpath(mappa) || !QFileInfo(mappa).isWritable())
        UpdToErrorHalt(QStringLiteral("Az archiválási cél mappa nem írható\r") + mappa);
    return IncludeTrailingPathDelimiter(mappa)
         + ChangeFileExt(ExtractFileName(Path), QLatin1Char('.') + FileBuildText(Path) + QStringLiteral(".bak"));
}

bool UpdToCopyFile(const QString& Source, const QString& Dest)
{
    if (!QFileInfo::exists(Source))
        return false;
    try {
        QFile src(Source);
        if (!src.open(QIODevice::ReadOnly))
            throw Exception(src.errorString());
        QFile dst(Dest);
        if (!dst.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(dst.errorString());
        QByteArray buf;
        while (!(buf = src.read(1 << 16)).isEmpty()) {
            if (dst.write(buf) != buf.size())
                throw Exception(dst.errorString());
        }
        if (src.error() != QFileDevice::NoError)
            throw Exception(src.errorString());
        if (!dst.flush())
            throw Exception(dst.errorString());
        dst.close();
        QFile::setPermissions(Dest, src.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    } catch (const Exception& e) {
        TervixNaplo::NaplozFmt(QStringLiteral("Másolási hiba (%s >> %s): %s"), {Source, Dest, e.Message()}, true);
        return false;
    }
}

bool UpdToIsProcessRunning(const QString& ExeName)
{
    return TervixPROSelfUpdate::updIsOtherProcessRunning(ExtractFileName(ExeName));
}

void RunUpdToUpdater()
{
    Sleep(500);
    if (ParamStr(1) != QLatin1String("/updto") || ParamCount() != 2)
        return;
    const QString cel = QFileInfo(Trim(ParamStr(2))).absoluteFilePath();
    const QString forras = TervixNaplo::ProgramFajlNev();
    TervixNaplo::NaplozFmt(QStringLiteral(" Alkalmazás frissítése\rForrás: %s\rCél: %s"), {forras, cel});

    // Only another program file is replaced, never this one or a link.
    const QFileInfo ci(cel);
    if (ci.exists() && (ci.isSymLink() || !ci.isFile() || !ci.isExecutable()
                        || ci.canonicalFilePath() == QFileInfo(forras).canonicalFilePath()))
        UpdToErrorHalt(QStringLiteral("A frissítendő fájl nem program: ") + cel);

    const QString szoveg = QStringLiteral("Várakozás a program bezárására %1 ...");
    ShowUpdateNotification(szoveg.arg(20));
    Sleep(2000);
    int n = 20;
    while (UpdToIsProcessRunning(cel) && n > 0) {
        ShowUpdateNotification(szoveg.arg(n));
        --n;
        Sleep(2000);
    }
    if (UpdToIsProcessRunning(cel))
        UpdToErrorHalt(QStringLiteral("Nem sikerült bezárni a frissítendő alkalmazást!"));

    ShowUpdateNotification(QStringLiteral("Frissítendő alkalmazás archiválása..."));
    if (!QFileInfo::exists(cel) || !UpdToCopyFile(cel, UpdToBackupPath(cel)))
        UpdToErrorHalt(QStringLiteral("Nem sikerült archiválni a frissítendő fájlt!"));

    ShowUpdateNotification(QStringLiteral("Frissítendő fájl átnevezése..."));
    const QString oldal = ChangeFileExt(cel, QStringLiteral(".bak"));
    if (QFileInfo::exists(oldal) && !QFile::remove(oldal))
        UpdToErrorHalt(QStringLiteral("Nem sikerült törölni a régi .bak fájlt!"));
    if (!QFile::rename(cel, oldal))
        UpdToErrorHalt(QStringLiteral("Nem sikerült átnevezni a frissítendő fájlt!"));

    ShowUpdateNotification(QStringLiteral("Új verzió átmásolása..."));
    if (!UpdToCopyFile(forras, cel))
        UpdToErrorHalt(QStringLiteral("Nem sikerült átmásolni a frissítendő fájlt!"));

    ShowUpdateNotification(QStringLiteral("Takarítás..."));
    if (!QFile::remove(oldal) && QFileInfo::exists(oldal))
        TervixNaplo::NaplozHiba(QStringLiteral("Nem sikerült törölni a .bak fájlt!\r") + oldal);

    ShowUpdateNotification(QStringLiteral("Alkalmazás újraindítása..."));
    TervixNaplo::NaplozDebug(QStringLiteral(" > ") + cel);
    qint64 pid = 0;
    if (processes::StartDetached(cel, {}, ExtractFilePath(cel), &pid)) {
        TervixNaplo::NaplozFmt(QStringLiteral(" ShellExecute: %d"), {pid});
        TervixNaplo::Naploz(QStringLiteral("  ") + kxsystools::LastOSErrorText());
    } else {
        TervixNaplo::Naploz(QStringLiteral(" ") + kxsystools::LastOSErrorText());
    }
    HideUpdateNotification();
    kxmsapptools::Halt(0);
}

void UpdToInitialization()
{
    Notification() = nullptr;
    Sleep(1000);
    RunUpdToUpdater();
}

}  // namespace TervixAPIUpdate

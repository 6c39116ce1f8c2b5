#include "installer/selfupdate/tervixproselfupdaterestart.h"

#include "base/kxmsapptools.h"
#include "base/kxsystools.h"
#include "base/kxvcltools.h"
#include "framework/tervixnaplo.h"
#include "installer/cloud/tervixcloudtools.h"
#include "installer/tervixproselfupdate.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/os/processes.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace TervixPROSelfUpdate {

namespace {

struct TScheduledRestart {
    bool Scheduled = false;
    QString Program;
    QStringList Parameters;
};

// Kept for the whole process: the restart runs among the exit procedures,
// before the log's closing entry.
TScheduledRestart& Restart()
{
    static TScheduledRestart* r = new TScheduledRestart;
    return *r;
}

void RegisterFinalization()
{
    static bool regisztralva = false;
    if (!regisztralva) {
        regisztralva = true;
        kxmsapptools::AddExitProc([] { updRestartFinalization(); });
    }
}

void Notify(const QString& text)
{
    frmTvxNotificationMsg::ShowNotificationMsg(text, false, false, -1, false);
}

void Hide()
{
    frmTvxNotificationMsg::HideNotificationMsg();
}

void Sleep(int ms)
{
    QThread::msleep(ms);
}

void LogFmt(const QString& fmt, const QVariantList& args, bool isError = false)
{
    TervixNaplo::NaplozFmt(fmt, args, isError);
}

// Starts Program with Parameters and logs the outcome.
void StartAndLog(const QString& Program, const QStringList& Parameters)
{
    qint64 pid = 0;
    if (processes::StartDetached(Program, Parameters, ExtractFilePath(Program), &pid)) {
        LogFmt(QStringLiteral(" ShellExecute: %d"), {pid});
        TervixNaplo::Naploz(QStringLiteral("  ") + kxsystools::LastOSErrorText());
    } else {
        TervixNaplo::Naploz(QStringLiteral(" ") + kxsystools::LastOSErrorText());
    }
}

// Copies Source to a temporary file in Dest's folder and renames it over
// Dest; the executable bits of Source are kept.
void AtomicCopy(const QString& Source, const QString& Dest)
{
    QFile src(Source);
    if (!src.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Forrás fájl nem érhető el: ") + Source);
    const QFileInfo di(Dest);
    QTemporaryFile tmp(di.absolutePath() + QStringLiteral("/.") + di.fileName() + QStringLiteral(".XXXXXX"));
    tmp.setAutoRemove(true);
    if (!tmp.open())
        throw Exception(QStringLiteral("Nem hozható létre ideiglenes fájl: ") + tmp.errorString());
    QByteArray buf;
    while (!(buf = src.read(1 << 16)).isEmpty()) {
        if (tmp.write(buf) != buf.size())
            throw Exception(QStringLiteral("Írási hiba: ") + tmp.errorString());
    }
    if (src.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Olvasási hiba: ") + src.errorString());
    if (!tmp.flush() || ::fsync(tmp.handle()) != 0)
        throw Exception(QStringLiteral("Írási hiba: ") + tmp.errorString());
    tmp.setPermissions(src.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code ec;
    std::filesystem::rename(tmp.fileName().toStdString(), Dest.toStdString(), ec);
    if (ec)
        throw Exception(QStringLiteral("Átnevezési hiba: ") + QString::fromStdString(ec.message()));
    tmp.setAutoRemove(false);
}

// The four parameters of the replace step.
bool ReplaceParams(int& Modul, int& Verzio, QString& Cserelendo)
{
    if (ParamStr(1) != QLatin1String("/updatetervix") || ParamCount() != 4)
        return false;
    Modul = StrToIntDef(Trim(ParamStr(2)), 0);
    Verzio = StrToIntDef(Trim(ParamStr(3)), 0);
    Cserelendo = Trim(ParamStr(4));
    if (Cserelendo.size() >= 2 && (Cserelendo.startsWith(QLatin1Char('"')) || Cserelendo.startsWith(QLatin1Char('\''))))
        Cserelendo = AnsiDequotedStr(Cserelendo, Cserelendo.at(0));
    return true;
}

}  // namespace

bool updIsStagingMode()
{
    return TervixCloudTools::StagingCheck();
}

QString updCleanExeName(const QString& Path)
{
    QString name = Path;
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('\''));
    return ExtractFileName(name);
}

bool updIsProcessRunning(const QString& ExeName)
{
    return updIsOtherProcessRunning(updCleanExeName(ExeName));
}

bool updIsOtherProcessRunning(const QString& name)
{
    if (name.isEmpty())
        return false;
    const qint64 self = QCoreApplication::applicationPid();
    for (const processes::TProcessInfo& p : processes::ProcessList()) {
        if (p.Pid != self && p.ExeName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool updVerifyCopy(const QString& Source, const QString& Dest)
{
    const QString szoveg = QStringLiteral("Frissítés ellenőrzése %1% ...");
    Notify(szoveg.arg(0));
    if (!QFileInfo::exists(Source))
        throw Exception(QStringLiteral("Forrás fájl nem érhető el: ") + Source);
    if (!QFileInfo::exists(Dest))
        throw Exception(QStringLiteral("Cél fájl nem érhető el: ") + Dest);
    QFile a(Source), b(Dest);
    if (!a.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Forrás fájl nem érhető el: ") + Source);
    if (!b.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cél fájl nem érhető el: ") + Dest);
    bool ok = a.size() == b.size();
    const qint64 meret = a.size();
    qint64 olvasott = 0;
    int utolso = 0;
    while (ok && olvasott < meret) {
        const QByteArray x = a.read(4096);
        const QByteArray y = b.read(4096);
        if (x.isEmpty() || x != y) {
            ok = false;
            break;
        }
        olvasott += x.size();
        const int szazalek = int(olvasott * 100 / meret);
        if (szazalek % 5 == 0 && szazalek != utolso) {
            utolso = szazalek;
            Notify(szoveg.arg(szazalek));
        }
    }
    Notify(ok ? QStringLiteral("Rendben") : QStringLiteral("Hiba"));
    return ok;
}

QString updBackupName(const QString& Folder, const QString& Dest)
{
    const QString alap = IncludeTrailingPathDelimiter(Folder) + ExtractFileName(Dest);
    QString nev = ChangeFileExt(alap, QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
                                          + QStringLiteral("._xe"));
    while (QFileInfo::exists(nev))
        nev = ChangeFileExt(nev, QStringLiteral("._ip") + QDateTime::currentDateTime().toString(QStringLiteral("mmsszzz")));
    return nev;
}

bool updIsInstalledProgram(const QString& Dest)
{
    if (Dest.isEmpty())
        return false;
    const QFileInfo fi(Dest);
    if (!fi.isAbsolute() || fi.isSymLink() || !fi.isFile() || !fi.isExecutable())
        return false;
    const QFileInfo upd(fi.absolutePath() + QStringLiteral("/upd"));
    return upd.isDir() && !upd.isSymLink();
}

void updInstallBuild(const QString& Source, const QString& Dest, const QString& Backup,
                     const std::function<bool(const QString&, const QString&)>& Verify)
{
    QString hiba;
    try {
        AtomicCopy(Source, Dest);
        if (!Verify(Source, Dest))
            hiba = QStringLiteral("ellenőrzési hiba");
    } catch (const Exception& e) {
        hiba = e.Message();
    }
    if (hiba.isEmpty())
        return;
    TervixNaplo::NaplozHiba(QStringLiteral("   ") + hiba);
    if (!Backup.isEmpty() && QFileInfo::exists(Backup)) {
        try {
            AtomicCopy(Backup, Dest);
            LogFmt(QStringLiteral(" Restore: %s -> %s"), {Backup, Dest});
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("   ") + e.Message());
        }
    }
    throw Exception(QStringLiteral("A programfrissítés sikertelen! Másolási hiba!"));
}

void updChangeAppTo(int Modul, int Verzio, const QString& Cserelendo, bool Restart)
{
    Q_UNUSED(Modul);
    try {
        TervixNaplo::NaplozDebug(QStringLiteral("updChangeAppTo >"));
        Notify(QStringLiteral("Frissítés..."));
        const QString sajat = TervixNaplo::ProgramFajlNev();
        LogFmt(QStringLiteral("Frissítés (%s > %s)"), {sajat, Cserelendo});

        const bool onallo = updIsStandaloneUpdater();
        QString forras = sajat;
        QString cel = Cserelendo;
        if (onallo) {
            QString dest;
            if (!kxmsapptools::GetCmdLineParamValue(QStringLiteral("/dest"), dest, QStringLiteral("="))
                || Trim(dest).isEmpty())
                throw Exception(QStringLiteral("Hibás alkalmazás paraméter!"));
            forras = Cserelendo;
            cel = Trim(dest);
        }
        cel = QFileInfo(cel).absoluteFilePath();
        // Only a program of an installed layout is replaced, never this program.
        if (!updIsInstalledProgram(cel) || QFileInfo(forras).canonicalFilePath() == QFileInfo(cel).canonicalFilePath())
            throw Exception(QStringLiteral("A frissítendő program nem a telepített program: ") + cel);

        QString mentes;
        try {
            const QString nev = updBackupName(updBackupFolder(), cel);
            Notify(QStringLiteral("Aktuális verzió archiválása..."));
            LogFmt(QStringLiteral(" Backup: %s -> %s"), {cel, nev});
            TervixNaplo::NaplozDebugFmt(QStringLiteral("  Másolás: %s >> %s"), {cel, nev});
            if (!QFile::copy(cel, nev))
                throw Exception(QStringLiteral("Archiválási hiba: ") + kxsystools::LastOSErrorText());
            mentes = nev;
            // The old file goes only once its backup is there.
            const QString bak = cel + QStringLiteral(".bak");
            LogFmt(QStringLiteral(" Rename: %s -> %s"), {cel, bak});
            QFile::remove(bak);
            if (QFile::rename(cel, bak)) {
                TervixNaplo::NaplozDebug(QStringLiteral("  Delete: ") + bak);
                QFile::remove(bak);
            }
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("   ") + e.Message());
        }

        if (onallo) {
            Hide();
            kxmsapptools::HaltAppCorrectly();
        }

        bool sikeres = false;
        try {
            Notify(QStringLiteral("Új verzió érvényesítése..."));
            LogFmt(QStringLiteral(" Refresh: %s -> %s"), {forras, cel});
            updInstallBuild(forras, cel, mentes);
            sikeres = true;
            const QString jelolt = ChangeFileExt(forras, QLatin1Char('.') + QString::number(Verzio));
            QFile::remove(jelolt);
            if (!QFile::rename(forras, jelolt))
                throw Exception(QStringLiteral("Átnevezési hiba: ") + forras + QStringLiteral(" -> ") + jelolt);
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("   ") + e.Message());
        }

        // A failed update starts nothing: the previous build is back in place.
        if (Restart && sikeres) {
            Notify(QStringLiteral("Alkalmazás újraindítás..."));
            TervixNaplo::Naploz(QStringLiteral(" Alkalmazás újraindítása ..."));
            TervixNaplo::NaplozDebug(QStringLiteral(" > ") + cel);
            StartAndLog(cel, {});
        }
        TervixNaplo::Naploz(QStringLiteral("HaltAppCorrectly"));
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("   ") + e.Message());
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("   ") + QString::fromLocal8Bit(e.what()));
    }
    Hide();
    kxmsapptools::HaltAppCorrectly();
}

bool updRestartReplaceStep()
{
    int modul = 0, verzio = 0;
    QString cserelendo;
    if (!ReplaceParams(modul, verzio, cserelendo))
        return false;
    const QString szoveg = QStringLiteral("Várakozás a program bezárására %1 ...");
    Notify(szoveg.arg(20));
    Sleep(2000);
    const QString nev = updCleanExeName(cserelendo);
    for (int n = 20; n >= 0; --n) {
        if (n == 0 || !updIsProcessRunning(nev))
            break;
        Notify(szoveg.arg(n));
        Sleep(2000);
    }
    Hide();
    updChangeAppTo(modul, verzio, cserelendo, true);
}

void updScheduleRestart(const QString& Program, const QStringList& Parameters)
{
    // An exit procedure registered after the log's, so it runs before the log closes.
    RegisterFinalization();
    Restart().Scheduled = true;
    Restart().Program = Program;
    Restart().Parameters = Parameters;
}

void updRestartScheduled()
{
    const TScheduledRestart r = Restart();
    if (!r.Scheduled || r.Program.isEmpty())
        return;
    TervixNaplo::Naploz(QStringLiteral(" Alkalmazás újraindítása ..."));
    TervixNaplo::NaplozDebug(QStringLiteral(" > ") + r.Program + QLatin1Char(' ') + r.Parameters.join(QLatin1Char(' ')));
    Sleep(500);
    StartAndLog(r.Program, r.Parameters);
}

void updRestartFinalization()
{
    try {
        if (!updIsStagingMode())
            updRestartScheduled();
    } catch (...) {
        // The finalisation never raises: the update runs again at the next start.
    }
    Restart() = TScheduledRestart();
}

void updRestartInitialization()
{
    if (updIsStagingMode())
        return;
    Sleep(500);
    if (ParamStr(1) != QLatin1String("/updatetervix"))
        return;
    if (!updRestartReplaceStep()) {
        kxvcltools::AppMessageBox(QStringLiteral("Hibás paraméterhasználat!"));
        kxmsapptools::HaltAppCorrectly();
    }
}

}  // namespace TervixPROSelfUpdate

#include "installer/dmtervixproselfupdate.h"

#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "framework/tervixnaplo.h"
#include "installer/tervixproselfupdate.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/gui/styles.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

#include <sys/stat.h>

using TervixNaplo::LinkelesIdopontja;
using TervixNaplo::ModulNev;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozHiba;
using TervixNaplo::ProgramBuildSzam;

namespace {

// Seconds a server may take to answer before the next one is tried.
constexpr int CKapcsolodasiIdo = 15;

// "host" or "host:port" ("[v6]:port"); the default port when none is given.
void SzerverReszek(const QString& Szerver, int AlapPort, QString& Host, QString& Port)
{
    Host = Trim(Szerver);
    Port = QString::number(AlapPort);
    if (Host.startsWith(QLatin1Char('['))) {
        const int end = Host.indexOf(QLatin1Char(']'));
        if (end > 0) {
            const QString rest = Host.mid(end + 1);
            if (rest.startsWith(QLatin1Char(':')) && rest.size() > 1)
                Port = rest.mid(1);
            Host = Host.mid(1, end - 1);
        }
        return;
    }
    const int colon = Host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && Host.indexOf(QLatin1Char(':')) == colon) {
        Port = Host.mid(colon + 1);
        Host = Host.left(colon);
    }
}

// Why a file of the client certificate pair cannot be used; empty when it can.
QString KulcsFajlHiba(const QString& Kulcs)
{
    struct stat st;
    if (::stat(QFile::encodeName(Kulcs).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("A kliens kulcsfájl nem található: ") + Kulcs;
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("A kliens kulcsfájlt csak a tulajdonosa olvashatja (jogosultsága most %1), ezért nem "
                              "használható: %2")
            .arg(QString::number(st.st_mode & 0777, 8), Kulcs);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("A kliens kulcsfájl nem a program felhasználójáé, ezért nem használható: ") + Kulcs;
    return QString();
}

// A failed connection in the user's terms: a refused or unusable
// certificate, else a server that cannot be reached.
TervixPROSelfUpdate::TupdHibaOk KapcsolodasiHibaOk(const QString& Uzenet)
{
    static const QRegularExpression tanusitvany(
        QStringLiteral("certificate|SSL|TLS|tanúsítvány|kulcsfájl"), QRegularExpression::CaseInsensitiveOption);
    return tanusitvany.match(Uzenet).hasMatch() ? TervixPROSelfUpdate::uhTanusitvany : TervixPROSelfUpdate::uhSzerverNemElerheto;
}

}  // namespace

TdmTervixPROSelfUpdate::TdmTervixPROSelfUpdate(QObject* AOwner)
    : TdmTervixPROSelfUpdate(TervixFrissitesBeallitasok::FrissitesBeallitasok(), AOwner)
{
}

TdmTervixPROSelfUpdate::TdmTervixPROSelfUpdate(const TFrissitesBeallitasok& Beallitasok, QObject* AOwner)
    : QObject(AOwner)
    , FBeallitasok(Beallitasok)
{
    setObjectName(QStringLiteral("dmTervixPROSelfUpdate"));
    pgConn = new TPgConnection(this);
    pgConn->setObjectName(QStringLiteral("pgConn"));
    qData = new TPgQuery(this);
    qData->setObjectName(QStringLiteral("qData"));
    qData->SetConnection(pgConn);
    qData->SetDefaultValues(true);
    cxStyleRepository1 = new TStyleRepository(this);
    cxsNotDownloaded = cxStyleRepository1->Add(QStringLiteral("cxsNotDownloaded"));
    cxsNotDownloaded->Color = QColor(0xFF, 0xC6, 0xC6);     // 13027071
    cxsAlreadyIncluded = cxStyleRepository1->Add(QStringLiteral("cxsAlreadyIncluded"));
    cxsAlreadyIncluded->Color = QColor(0xB0, 0xFF, 0xB0);   // 11599792
    DataModuleCreate(this);
}

TdmTervixPROSelfUpdate::~TdmTervixPROSelfUpdate()
{
    DataModuleDestroy(this);
}

void TdmTervixPROSelfUpdate::DataModuleCreate(QObject*)
{
    // No login prompt, no implicit connect, no password: the client
    // certificate authenticates. The SSL settings are made per server.
    pgConn->SetPassword(QString());
    pgConn->SetPort(FBeallitasok.Port);
    pgConn->AfterConnect = [this](TPgConnection* c) { pgConnAfterConnect(c); };
    pgConn->OnNotice = [this](TPgConnection* c, const QString& severity, const QString& message) {
        pgConnNotice(c, severity, message);
    };
    pgConn->OnNotification = [this](TPgConnection* c, const TPgNotification& n) { pgConnNotification(c, n); };
}

void TdmTervixPROSelfUpdate::DataModuleDestroy(QObject*)
{
    try {
        if (pgConn->Connected()) {
            pgConn->Disconnect();
            pgConnAfterDisconnect(pgConn);
        }
        pgConn->SetSSLMode(QString());
    } catch (...) {
        // A connection that cannot be closed is dropped with the module.
    }
    pgConn->AfterConnect = nullptr;
    pgConn->OnNotice = nullptr;
    pgConn->OnNotification = nullptr;
}

QString TdmTervixPROSelfUpdate::KapcsolatNev()
{
    return QStringLiteral("%1.%2 [%3](%4)")
        .arg(ModulNev(), FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"), LinkelesIdopontja()),
             kxmswintools::GetWindowsComputerName(), kxmswintools::GetWindowsUserName());
}

bool TdmTervixPROSelfUpdate::Init(bool aRWClusterOnly)
{
    NaplozDebug(QStringLiteral("TdmTervixPROSelfUpdate.Init >"));
    try {
        Naploz(QStringLiteral("Felhő kapcsolat beállítása."));
        NaplozDebug(QStringLiteral("PG kapcsolat név összeállítása."));
        const QString nev = KapcsolatNev();
        NaplozDebug(QStringLiteral("Értéke: ") + nev);
        pgConn->SetApplicationName(nev);
        if (pgConn->Connected()) {
            pgConn->Disconnect();
            pgConnAfterDisconnect(pgConn);
        }
        // A read-write server first; a standby serves only when none answers.
        const QString nevek[] = {QStringLiteral("Szerver1"), QStringLiteral("Szerver2")};
        const QString szerverek[] = {FBeallitasok.Szerver1, FBeallitasok.Szerver2};
        int tartalek = -1;
        bool kapcsolodva = false;
        for (int i = 0; i < 2 && !kapcsolodva; ++i) {
            kapcsolodva = SzerverProba(nevek[i], szerverek[i], aRWClusterOnly);
            if (kapcsolodva && FCsakOlvashato) {
                if (tartalek < 0)
                    tartalek = i;
                kapcsolodva = false;
                pgConn->Disconnect();
                pgConnAfterDisconnect(pgConn);
            }
        }
        if (!kapcsolodva && tartalek >= 0) {
            kapcsolodva = SzerverProba(nevek[tartalek], szerverek[tartalek], aRWClusterOnly);
            if (kapcsolodva && FCsakOlvashato)
                Naploz(QStringLiteral("Nem volt elérhető írható szerver: a csak olvasható %1 szolgál ki.")
                           .arg(nevek[tartalek]));
        }
        if (aRWClusterOnly && !kapcsolodva) {
            Naploz(QStringLiteral("Nem volt elérhető szerver."));
            return false;
        }
        if (!kapcsolodva)
            throw Exception(QStringLiteral("Sikertelen adatbázis csatlakozás"));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("TdmTervixPROSelfUpdate.Init: ") + ExceptionMessage(e));
        NaplozDebug(QStringLiteral("TdmTervixPROSelfUpdate.Init <"));
        return false;
    }
    NaplozDebug(QStringLiteral("TdmTervixPROSelfUpdate.Init <"));
    return true;
}

bool TdmTervixPROSelfUpdate::SzerverProba(const QString& Nev, const QString& Szerver, bool aRWClusterOnly)
{
    // The log names the setting, never the address or the connect values.
    Naploz(QStringLiteral("TervixUpdate ellenőrzés (%1)").arg(Nev));
    bool kapcsolodva = false;
    try {
        QString host, port;
        SzerverReszek(Szerver, FBeallitasok.Port, host, port);
        if (host.isEmpty())
            throw Exception(QStringLiteral("Nincs megadva szerver (%1).").arg(Nev));
        if (FBeallitasok.CA.isEmpty() || FBeallitasok.Tanusitvany.isEmpty() || FBeallitasok.Kulcs.isEmpty())
            throw Exception(QStringLiteral("A kapcsolat tanúsítványai (CA, Tanusitvany, Kulcs) nincsenek beállítva."));
        const QString kulcsHiba = KulcsFajlHiba(FBeallitasok.Kulcs);
        if (!kulcsHiba.isEmpty())
            throw Exception(kulcsHiba);
        pgConn->SetServer(host);
        pgConn->SetPort(port);
        pgConn->SetDatabase(FBeallitasok.Adatbazis);
        pgConn->SetUsername(FBeallitasok.Felhasznalo);
        pgConn->SetPassword(QString());
        pgConn->SetConnectTimeout(CKapcsolodasiIdo);
        // The server's certificate must be signed by the configured CA and
        // name the host connected to.
        pgConn->SetSSLMode(QStringLiteral("verify-full"));
        pgConn->SetSSLRootCert(FBeallitasok.CA);
        pgConn->SetSSLCert(FBeallitasok.Tanusitvany);
        pgConn->SetSSLKey(FBeallitasok.Kulcs);
        pgConnBeforeConnect(pgConn);
        NaplozDebug(QStringLiteral("Connecting..."));
        pgConn->Connect();
        kapcsolodva = pgConn->Connected();
    } catch (const EDatabaseError& e) {
        // The user's words first; the database client's own (English) text
        // follows. The server is named by its setting: its address stays
        // out of the log.
        NaplozHiba(QStringLiteral("Nem sikerült kapcsolódni a frissítési szerverhez (%1).").arg(Nev));
        pgConnError(pgConn, e.Message());
        NaplozHiba(QStringLiteral("  ") + e.Message());
        TervixPROSelfUpdate::updHibaOkJelzes(KapcsolodasiHibaOk(e.Message()));
        kapcsolodva = false;
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("  ") + ExceptionMessage(e));
        TervixPROSelfUpdate::updHibaOkJelzes(KapcsolodasiHibaOk(ExceptionMessage(e)));
        kapcsolodva = false;
    }
    Naploz(kapcsolodva ? QStringLiteral("  Connected") : QStringLiteral("  Failed to connect"));
    FCsakOlvashato = kapcsolodva && OlvasasiUzemmod();
    if (kapcsolodva && aRWClusterOnly && (FCsakOlvashato || !JogEllenorzes())) {
        Naploz(QStringLiteral("Ez a szerver valószínűleg slave üzemmódban van!"));
        pgConn->Disconnect();
        pgConnAfterDisconnect(pgConn);
        kapcsolodva = false;
        FCsakOlvashato = false;
    }
    return kapcsolodva;
}

bool TdmTervixPROSelfUpdate::OlvasasiUzemmod()
{
    // A server that cannot tell is taken as read-write: the receipt's
    // insert then reports it.
    bool olvashato = false;
    try {
        qData->Close();
        qData->SetSQLText(QStringLiteral("select pg_is_in_recovery() as olvashato"));
        qData->Open();
        olvashato = qData->FieldByName(QStringLiteral("olvashato"))->AsBoolean();
        qData->Close();
    } catch (const std::exception& e) {
        NaplozDebug(QStringLiteral("  ") + ExceptionMessage(e));
    }
    if (olvashato)
        Naploz(QStringLiteral("  A szerver csak olvasható (standby) üzemmódban van."));
    return olvashato;
}

bool TdmTervixPROSelfUpdate::JogEllenorzes()
{
    NaplozDebug(QStringLiteral("Check RW Rights..."));
    if (!pgConn->Connected())
        return false;
    bool ok = false;
    try {
        qData->Close();
        qData->SetSQLText(QStringLiteral(
            "select coalesce(sum(case when table_name = 'frissites' and privilege_type = 'SELECT' then 1 else 0 end), 0)"
            " as frissites_olvas,"
            " coalesce(sum(case when table_name = 'letoltesek' and privilege_type = 'INSERT' then 1 else 0 end), 0)"
            " as letoltesek_ir"
            " from information_schema.table_privileges"
            " where table_catalog = :katalogus and table_schema = 'public' and grantee = :felhasznalo"));
        qData->ParamByName(QStringLiteral("katalogus"))->SetAsString(FBeallitasok.Adatbazis);
        qData->ParamByName(QStringLiteral("felhasznalo"))->SetAsString(FBeallitasok.Felhasznalo);
        qData->Open();
        ok = qData->FieldByName(QStringLiteral("frissites_olvas"))->AsInteger() == 1
          && qData->FieldByName(QStringLiteral("letoltesek_ir"))->AsInteger() == 1;
        qData->Close();
    } catch (const std::exception& e) {
        NaplozDebug(QStringLiteral("  ") + ExceptionMessage(e));
        ok = false;
    }
    NaplozDebug(ok ? QStringLiteral("  > RW rights ") : QString());
    return ok;
}

bool TdmTervixPROSelfUpdate::InitFIX(const QString&, const QString&, const QString&, const QString&)
{
    NaplozDebug(QStringLiteral("TdmTervixPROSelfUpdate.InitFIX >"));
    Naploz(QStringLiteral("TdmTervixPROSelfUpdate.InitFIX > Megszüntetve"));
    return false;
}

void TdmTervixPROSelfUpdate::pgConnAfterConnect(QObject*)
{
    NaplozDebug(QStringLiteral("pgConn: Connected"));
}

void TdmTervixPROSelfUpdate::pgConnAfterDisconnect(QObject*)
{
    NaplozDebug(QStringLiteral("pgConn: Disconnected"));
}

void TdmTervixPROSelfUpdate::pgConnBeforeConnect(QObject*)
{
    // Only the kind of security is told: server, database and connect
    // values stay out of the log.
    NaplozDebug(QStringLiteral("pgConn: BeforeConnect\r  SSLMode: ") + pgConn->SSLMode());
}

void TdmTervixPROSelfUpdate::pgConnError(QObject*, const QString& Message)
{
    NaplozHiba(QStringLiteral("pgConn: Error - ") + Message);
}

void TdmTervixPROSelfUpdate::pgConnNotice(QObject*, const QString&, const QString& Message)
{
    NaplozDebug(QStringLiteral("pgConn: Error - %1").arg(Message));
}

void TdmTervixPROSelfUpdate::pgConnNotification(QObject*, const TPgNotification& Notification)
{
    NaplozDebug(QStringLiteral("pgConn: Notification(PID: %1, EventName: %2, EventMsg: %3")
                    .arg(Notification.ProcessId)
                    .arg(Notification.Channel, Notification.Payload));
}

void TdmTervixPROSelfUpdate::VersionHistoryOnGetCellStyleEvent(
    const QStringList& ViewFields, const std::function<QVariant(const QString& Field)>& RecordValue,
    TStyle*& AStyle) const
{
    const auto bound = [&](const QString& field) {
        for (const QString& f : ViewFields)
            if (SameText(f, field))
                return true;
        return false;
    };
    if (bound(QStringLiteral("letoltve"))) {
        const QVariant v = RecordValue(QStringLiteral("letoltve"));
        if (!v.isValid() || v.isNull())
            AStyle = cxsNotDownloaded;
    }
    if (bound(QStringLiteral("kod"))) {
        bool ok = false;
        const QVariant v = RecordValue(QStringLiteral("kod"));
        int kod = v.isNull() ? 0 : v.toString().toInt(&ok);
        if (!ok)
            kod = 0;
        if (ProgramBuildSzam() >= kod)
            AStyle = cxsAlreadyIncluded;
    }
}

QString TdmTervixPROSelfUpdate::ZipProgressText(const QString& FileName, qint64 Position, qint64 UncompressedSize,
                                                bool ForWriting)
{
    const int szazalek = int(std::nearbyint(double(Position) / double(UncompressedSize) * 100.0));
    return QStringLiteral("%1csomagolás (%2 %3%)...")
        .arg(ForWriting ? QStringLiteral("Be") : QStringLiteral("Ki"), ExtractFileName(FileName))
        .arg(szazalek);
}

void TdmTervixPROSelfUpdate::ZipProgress(const QString& FileName, qint64 Position, qint64 UncompressedSize,
                                         bool ForWriting)
{
    try {
        if (UncompressedSize <= 0)
            return;
        frmTvxNotificationMsg::ShowNotificationMsg(ZipProgressText(FileName, Position, UncompressedSize, ForWriting),
                                                   false, false, -1, false);
    } catch (...) {
        // The progress message is cosmetic: its errors are ignored.
    }
}

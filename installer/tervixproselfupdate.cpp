#include "installer/tervixproselfupdate.h"

#include "base/kxfilesystools.h"
#include "base/kxmsapptools.h"
#include "base/kxmswintools.h"
#include "base/kxpgsqltools.h"
#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "installer/dmtervixproselfupdate.h"
#include "installer/tervixfrissitesbeallitasok.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/archive/ziparchive.h"
#include "platform/crypto/digests.h"
#include "platform/crypto/signing.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pglargeobject.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/pgquery.h"
#include "platform/os/machineinfo.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <libpq-fe.h>
#include <openssl/evp.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace TervixPROSelfUpdate {

using TervixNaplo::ModulNev;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozDebugFmt;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;
using TervixNaplo::ProgramBuildSzam;
using TervixNaplo::ProgramFajlNev;
using TervixNaplo::ProgramVerzio;

namespace {

const char* const CModulNevek[CupdModulDarab] = {
    "suTeszt", "suTervixPRO", "suOnline", "suOnlineVJB", "suAutomataRaktarGyujto", "suKeszletKomissio",
    "suTervixPRO_DEV", "suAltalanosMobilGyujto", "suFestek", "suKlise", "suPartner", "suBroker",
    "suFlexo", "suVendor", "suLabelLite", "suAlapanyagLeltarSeged"};

std::optional<bool>& LokalisFrissitesAllapot()
{
    static std::optional<bool> state;
    return state;
}

// The "/dest" value of the stand-alone updater; raises without it.
QString DestParameter()
{
    QString dest;
    if (!kxmsapptools::GetCmdLineParamValue(QStringLiteral("/dest"), dest, QStringLiteral("=")) || Trim(dest).isEmpty())
        throw Exception(QStringLiteral("Hibás alkalmazás paraméter!"));
    return dest;
}

// The program to replace when started as "/updatetervix <modul> <verzio> <program>".
QString CserelendoProgram()
{
    if (SameText(ParamStr(1), QStringLiteral("/updatetervix")))
        return Trim(ParamStr(4));
    return QString();
}

QString ProgramMappa()
{
    return ExtractFilePath(ProgramFajlNev());
}

bool IrhatoMappa(const QString& Mappa)
{
    return ForceDirectories(Mappa) && kxfilesystools::IsDirectoryWritable(Mappa);
}

// Base folder + name, else the version file's folder + name, else the temp folder.
QString MappaTartalekkal(const QString& Alap, const QString& Nev)
{
    QString mappa = IncludeTrailingPathDelimiter(Alap) + Nev;
    if (IrhatoMappa(mappa))
        return IncludeTrailingPathDelimiter(mappa);
    mappa = ExtractFilePath(updVersionFilePath()) + Nev;
    if (IrhatoMappa(mappa))
        return IncludeTrailingPathDelimiter(mappa);
    mappa = kxmswintools::GetTempDirectory();
    if (!kxfilesystools::IsDirectoryWritable(mappa))
        throw Exception(QStringLiteral("Célkönyvtár nem írható: ") + mappa);
    return IncludeTrailingPathDelimiter(mappa);
}

// The installation's 251 and 238 family codes.
int Nyomda251Kod(int Kod)
{
    return (Kod == 10251 || Kod == 10252) ? Kod : 251;
}

int Nyomda238Kod(int Kod)
{
    return Kod == 240 ? 240 : 238;
}

// Pieces in which a build is read from its large object.
constexpr int CLetoltesiDarab = 2 * 1024 * 1024;
constexpr int CRegiFrissitesNap = 30;

// The SQL-wait cursor for the time of an operation.
class TSQLVarakozas {
public:
    TSQLVarakozas()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~TSQLVarakozas()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    TSQLVarakozas(const TSQLVarakozas&) = delete;
    TSQLVarakozas& operator=(const TSQLVarakozas&) = delete;
};

// The notification window of a download: faded in when it first shows.
// The event loop runs after each change (user input waits for the end), so
// the window is drawn and its progress moves while a large build arrives.
void Ertesites(const QString& Szoveg, double Haladas)
{
    const bool latszik = frmTvxNotificationMsg::NotificationMsgForm()
                      && frmTvxNotificationMsg::NotificationMsgForm()->isVisible();
    frmTvxNotificationMsg::ShowNotificationMsg(Szoveg, false, !latszik, Haladas, false);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

const char* const CUjVerzioSql =
    "select kod, kotelezo, megjegyzes, betaverzio, svnverzio, szamitogep_nev"
    " from frissites"
    " where kod = (select max(kod) from frissites"
    "              where modul = :modul"
    "                and nyomdakod in (0, :nyomdakod)"
    "                and substring(svnverzio from '([0-9]{2,5})')::integer > :verzio"
    "                and (coalesce(szamitogep_nev, '') = '' or szamitogep_nev = :gepnev)"
    "                %1)";

// Opens the newest build of the lookup on the data module's query.
bool UjVerzioLekerdezes(TdmTervixPROSelfUpdate& dm, TupdModul Modul, int Nyomdakod, int Verzio,
                        const QString& GepNev, bool CsakKotelezo)
{
    TPgQuery* q = dm.qData;
    q->Close();
    q->SetSQLText(QString::fromLatin1(CUjVerzioSql)
                      .arg(CsakKotelezo ? QStringLiteral("and kotelezo") : QString()));
    q->ParamByName(QStringLiteral("modul"))->SetAsString(updModulNev(Modul));
    q->ParamByName(QStringLiteral("nyomdakod"))->SetAsInteger(Nyomdakod);
    q->ParamByName(QStringLiteral("verzio"))->SetAsInteger(Verzio);
    q->ParamByName(QStringLiteral("gepnev"))->SetAsString(GepNev);
    q->Open();
    return !q->IsEmpty();
}

// Removes the "*.exe" files of the folder older than the age limit, but
// only when a younger one is there.
void RegiFrissitesekTorlese(const QString& Mappa)
{
    NaplozFmt(QStringLiteral("%d napnál régebbi frissítések eltávolítása: "), {CRegiFrissitesNap});
    QStringList regiek;
    kxfilesystools::FindFilesOlderThanDays(Mappa, CRegiFrissitesNap, regiek, false, QStringLiteral("*.exe"));
    QDir d(Mappa, QStringLiteral("*.exe"), QDir::Unsorted, QDir::Files | QDir::Hidden | QDir::System);
    if (d.entryList().size() <= regiek.size())
        return;
    qint64 felszabadult = 0;
    for (const QString& f : regiek) {
        qint64 meret = 0;
        try {
            meret = QFileInfo(f).size();
            if (!QFile::remove(f))
                continue;
            felszabadult += meret;
            NaplozFmt(QStringLiteral("  - (%d MB) %s\r    Deleted"),
                      {int(meret / (1024 * 1024)), f});
        } catch (const std::exception& e) {
            NaplozFmt(QStringLiteral("  - (%d MB) %s\r    Undeletable: %s"),
                      {int(meret / (1024 * 1024)), f, ExceptionMessage(e)}, true);
        }
    }
    if (felszabadult > 0)
        NaplozFmt(QStringLiteral("%d MB hely került felszabadításra"), {int(felszabadult / (1024 * 1024))});
}

// MD5 and SHA-512 of the bytes of a download, taken as they are written.
class TLetoltesiKivonatok {
public:
    TLetoltesiKivonatok() : FMd5(EVP_MD_CTX_new()), FSha512(EVP_MD_CTX_new())
    {
        if (!FMd5 || !FSha512 || EVP_DigestInit_ex(FMd5, EVP_md5(), nullptr) != 1
            || EVP_DigestInit_ex(FSha512, EVP_sha512(), nullptr) != 1)
            throw Exception(QStringLiteral("Az ellenőrző összegek nem számíthatók."));
    }
    ~TLetoltesiKivonatok()
    {
        EVP_MD_CTX_free(FMd5);
        EVP_MD_CTX_free(FSha512);
    }
    TLetoltesiKivonatok(const TLetoltesiKivonatok&) = delete;
    TLetoltesiKivonatok& operator=(const TLetoltesiKivonatok&) = delete;

    void Hozzaad(const char* Adat, int Hossz)
    {
        EVP_DigestUpdate(FMd5, Adat, size_t(Hossz));
        EVP_DigestUpdate(FSha512, Adat, size_t(Hossz));
    }
    void Lezaras()
    {
        unsigned char buf[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        EVP_DigestFinal_ex(FMd5, buf, &n);
        Md5 = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(buf), int(n)).toHex().toUpper());
        EVP_DigestFinal_ex(FSha512, buf, &n);
        Sha512 = QByteArray(reinterpret_cast<char*>(buf), int(n));
    }

    QString Md5;        // upper-case hexadecimal
    QByteArray Sha512;  // raw

private:
    EVP_MD_CTX* FMd5;
    EVP_MD_CTX* FSha512;
};

// What a build's signature covers besides the file: the row's module,
// version text and customer code.
struct TAlairtAdatok {
    QString Modul;
    QString Verzio;
    int Nyomdakod = 0;
    QStringList Mezok() const { return {Modul, Verzio, QString::number(Nyomdakod)}; }
};

// Reads a large object in pieces at the offset of the bytes written so far
// (lo_get in the open transaction). The next piece is asked for before the
// current one is written, so the server reads while the file is written;
// never more than two pieces are in memory.
void NagyObjektumLetoltes(TPgConnection* Kapcsolat, quint32 ObjektumOid, qint64 Meret, QFile& Fajl,
                          TLetoltesiKivonatok& Kivonatok)
{
    PGconn* pg = Kapcsolat->Handle();
    if (!pg || PQenterPipelineMode(pg) != 1)
        throw Exception(QStringLiteral("A letöltés nem indítható: ") + QString::fromUtf8(PQerrorMessage(pg)));
    const QByteArray oidText = QByteArray::number(ObjektumOid);
    qint64 kert = 0;
    const auto kerdes = [&] {
        const QByteArray offset = QByteArray::number(kert);
        const QByteArray hossz = QByteArray::number(qMin<qint64>(CLetoltesiDarab, Meret - kert));
        const ::Oid tipusok[3] = {26, 20, 23};   // oid, bigint, integer
        const char* ertekek[3] = {oidText.constData(), offset.constData(), hossz.constData()};
        if (PQsendQueryParams(pg, "select lo_get($1, $2, $3)", 3, tipusok, ertekek, nullptr, nullptr, 1) != 1
            || PQsendFlushRequest(pg) != 1 || PQflush(pg) < 0)
            throw Exception(QString::fromUtf8(PQerrorMessage(pg)));
        kert += qMin<qint64>(CLetoltesiDarab, Meret - kert);
    };
    QString hiba;
    try {
        qint64 irva = 0;
        if (kert < Meret)
            kerdes();
        while (irva < Meret) {
            if (kert < Meret)
                kerdes();
            PGresult* r = PQgetResult(pg);
            if (!r || PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) {
                const QString uzenet = r ? QString::fromUtf8(PQresultErrorMessage(r)).trimmed()
                                         : QString::fromUtf8(PQerrorMessage(pg)).trimmed();
                PQclear(r);
                throw Exception(uzenet.isEmpty() ? QStringLiteral("A build olvasása megszakadt.") : uzenet);
            }
            const int n = PQgetlength(r, 0, 0);
            const char* adat = PQgetvalue(r, 0, 0);
            if (n <= 0) {
                PQclear(r);
                throw Exception(QStringLiteral("A build olvasása idő előtt véget ért (%1 / %2 bájt).").arg(irva).arg(Meret));
            }
            const bool irt = Fajl.write(adat, n) == n;
            Kivonatok.Hozzaad(adat, n);
            PQclear(r);
            while ((r = PQgetResult(pg)) != nullptr)   // the end of this query's results
                PQclear(r);
            if (!irt)
                throw EInOutError(QStringLiteral("A cél fájl nem írható: ") + Fajl.errorString());
            irva += n;
            Ertesites(QStringLiteral("Új verzió letöltése..."), double(irva) / double(Meret) * 100.0);
        }
    } catch (const std::exception& e) {
        hiba = ExceptionMessage(e);
    }
    // Back to the ordinary mode, whatever came: everything still on its way is read.
    PQpipelineSync(pg);
    for (int nulls = 0; nulls < 64;) {
        PGresult* r = PQgetResult(pg);
        if (!r) {
            ++nulls;
            continue;
        }
        const bool vege = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (vege)
            break;
    }
    PQexitPipelineMode(pg);
    if (!hiba.isEmpty())
        throw Exception(hiba);
}

// The download check: digest, signature, unpacking.
bool LetoltesEllenorzes(const QString& Md5, const QString& Alairas, const TAlairtAdatok& Adatok,
                        const TLetoltesiKivonatok& Kivonatok, QString& Cel)
{
    Naploz(QStringLiteral("Letöltés ellenőrzése..."));
    Ertesites(QStringLiteral("Letöltés ellenőrzése..."), -1);
    bool siker = FileExists(Cel) && Trim(Md5).toUpper() == Kivonatok.Md5;
    if (FileExists(Cel) && !siker)
        NaplozHiba(QStringLiteral("  Az MD5 ellenőrző összeg nem egyezik: ") + Cel);
    if (siker) {
        // Downloaded code is run only when the maker signed it.
        const QString kulcsFajl = TervixFrissitesBeallitasok::FrissitesBeallitasok().AlairoKulcs;
        QFile kulcs(kulcsFajl);
        QString ok;
        if (kulcsFajl.isEmpty() || !kulcs.open(QIODevice::ReadOnly)) {
            ok = QStringLiteral("az aláírás ellenőrző kulcsa nem olvasható (AlairoKulcs: %1)").arg(kulcsFajl);
            siker = false;
        } else if (Trim(Alairas).isEmpty()) {
            ok = QStringLiteral("a build nincs aláírva");
            siker = false;
        } else {
            try {
                siker = signing::VerifyMessage(signing::SignatureMessage(Adatok.Mezok(), Kivonatok.Sha512),
                                               Trim(Alairas), kulcs.readAll(), &ok);
            } catch (const std::exception& e) {
                ok = ExceptionMessage(e);
                siker = false;
            }
        }
        if (!siker)
            NaplozHiba(QStringLiteral("  A letöltött build aláírása érvénytelen, nem használható: %1 (%2)").arg(Cel, ok));
    }
    if (siker && SameText(ExtractFileExt(Cel), QStringLiteral(".zip"))) {
        Ertesites(QStringLiteral("Kicsomagolás..."), -1);
        Naploz(QStringLiteral("Kicsomagolás: ") + Cel);
        try {
            ziparchive::ExtractZip(Cel, ExtractFileDir(Cel), &TdmTervixPROSelfUpdate::ZipProgress);
            QFile::remove(Cel);
            Cel = ChangeFileExt(Cel, QStringLiteral(".exe"));
            if (!FileExists(Cel)) {
                NaplozHiba(QStringLiteral("  A csomagban nincs ") + ExtractFileName(Cel));
                siker = false;
            }
        } catch (const std::exception& e) {
            // A build that does not unpack is not a successful download.
            NaplozHiba(QStringLiteral("  ") + ExceptionMessage(e));
            siker = false;
        }
    }
    if (!siker && FileExists(Cel)) {
        // An unchecked build is not left where it could be started.
        if (QFile::remove(Cel))
            Naploz(QStringLiteral("  Az ellenőrizetlen letöltés törölve: ") + Cel);
    }
    if (!siker)
        updHibaOkJelzes(uhSerultBuild);
    Naploz(QStringLiteral("  ") + (siker ? QStringLiteral("Sikeres") : QStringLiteral("Sikertelen"))
           + QStringLiteral(" letöltés"));
    return siker;
}

}  // namespace

namespace {

TupdHibaOk& HibaOk()
{
    static TupdHibaOk ok = uhNincs;
    return ok;
}

}  // namespace

TupdHibaOk updHibaOk()
{
    return HibaOk();
}

void updHibaOkTorles()
{
    HibaOk() = uhNincs;
}

void updHibaOkJelzes(TupdHibaOk Ok)
{
    if (HibaOk() == uhNincs)
        HibaOk() = Ok;
}

QString updHibaOkSzoveg(TupdHibaOk Ok)
{
    switch (Ok) {
    case uhNincs:
        break;
    case uhSzerverNemElerheto:
        return QStringLiteral("A frissítési szerver nem érhető el.");
    case uhTanusitvany:
        return QStringLiteral("A biztonságos kapcsolat tanúsítványát a program vagy a szerver nem fogadta el.");
    case uhNincsBuild:
        return QStringLiteral("Ehhez a modulhoz nincs telepíthető verzió a szerveren.");
    case uhSerultBuild:
        return QStringLiteral("A letöltött program nincs aláírva, vagy sérült.");
    }
    return QString();
}

QString updHibaOkTanacs(TupdHibaOk Ok)
{
    switch (Ok) {
    case uhSzerverNemElerheto:
        return QStringLiteral("Ellenőrizze a hálózati kapcsolatot, és próbálja újra később. "
                              "Ha a hiba megmarad, forduljon a rendszergazdához.");
    case uhSerultBuild:
        return QStringLiteral("Próbálja újra később. Ha a hiba megmarad, forduljon a rendszergazdához.");
    case uhTanusitvany:
    case uhNincsBuild:
    case uhNincs:
        break;
    }
    return QStringLiteral("Forduljon a rendszergazdához.");
}

QString updModulNev(TupdModul Modul)
{
    const int i = int(Modul);
    return i >= 0 && i < CupdModulDarab ? QString::fromLatin1(CModulNevek[i]) : QString();
}

bool updModulByNev(const QString& Nev, TupdModul& Modul)
{
    for (int i = 0; i < CupdModulDarab; ++i)
        if (Nev == QLatin1String(CModulNevek[i])) {
            Modul = TupdModul(i);
            return true;
        }
    return false;
}

bool updIsStandaloneUpdater()
{
    return ExtractFileName(ProgramFajlNev()).toLower() == QStringLiteral("tervixselfupdater.exe");
}

QString updVersionFilePath()
{
    QString mappa;
    if (updIsStandaloneUpdater())
        mappa = ExtractFilePath(DestParameter());
    else if (!CserelendoProgram().isEmpty())
        mappa = ExtractFilePath(CserelendoProgram());
    else
        mappa = ProgramMappa();
    if (!mappa.isEmpty() && kxfilesystools::IsDirectoryWritable(mappa))
        return IncludeTrailingPathDelimiter(mappa) + QStringLiteral("tervix4.ver");
    const QString kozos = IncludeTrailingPathDelimiter(kxmswintools::GetSpecialFolder(12)) + QStringLiteral("Tervix4/")
                        + ModulNev() + QLatin1Char('/');
    return kozos + QStringLiteral("tervix4.ver");
}

QString updFolder()
{
    const QString alap = updIsStandaloneUpdater() ? ExtractFilePath(DestParameter()) : ProgramMappa();
    return MappaTartalekkal(alap, QStringLiteral("upd"));
}

QString updBackupFolder()
{
    QString alap;
    if (updIsStandaloneUpdater())
        alap = ExtractFilePath(DestParameter());
    else if (!CserelendoProgram().isEmpty())
        alap = ExtractFilePath(CserelendoProgram());
    else
        alap = ProgramMappa();
    return MappaTartalekkal(alap, QStringLiteral("bak"));
}

QString updFileMD5(const QString& FileName)
{
    return digests::FileMD5Hex(FileName);
}

bool LocalUpdateNeeded()
{
    Naploz(QStringLiteral("Lokális frissítés szükségességének vizsgálata."));
    std::optional<bool>& state = LokalisFrissitesAllapot();
    if (state)
        return *state;
    bool needed = kxmsapptools::HasCmdLineParam(QStringLiteral("/lokalis_frissites"));
    Naploz(QStringLiteral("Paraméter van: ") + (needed ? QStringLiteral("-1") : QStringLiteral("0")));
    if (!needed) {
        const int kod = TervixFrissitesBeallitasok::FrissitesBeallitasok().Nyomdakod;
        if (kxsystools::IntInValues(kod, {Nyomda251Kod(kod), 10251, 10252, Nyomda238Kod(kod), 240, 10238})) {
            needed = true;
            Naploz(QStringLiteral("A cég adatbázis kód alapján szükséges."));
        } else if (GlobalPgConnection && GlobalPgConnection->Connected()
                   && TervixCommonTools::CorpFormXID() == Nyomda251Kod(kod)) {
            needed = true;
            Naploz(QStringLiteral("Cég kód alapján szükséges."));
        }
        if (needed && kxmsapptools::HasCmdLineParam(QStringLiteral("/nincs_lokalis_frissites"))) {
            Naploz(QStringLiteral("Paramétert találtunk: mégse legyen lokális frissítés!"));
            state = false;
            return false;
        }
    }
    state = needed;
    return needed;
}

void LocalUpdateReset()
{
    LokalisFrissitesAllapot().reset();
}

bool updCheckNewVersion(TupdModul Modul, int& Kod, QString& Megjegyzes, bool& Kotelezo, bool& Beta,
                        QString& Verzio, bool Force)
{
    NaplozDebug(QStringLiteral("updCheckNewVersion >"));
    const int aktualis = Force ? 0 : ProgramBuildSzam();
    NaplozDebugFmt(QStringLiteral("Aktuális verzió: upd.%d [%s]"), {aktualis, ProgramVerzio()});
    Kod = aktualis;
    bool talalt = false;
    std::unique_ptr<TdmTervixPROSelfUpdate> dm;
    std::unique_ptr<TSQLVarakozas> varakozas;
    const auto felszabaditas = [&] {
        NaplozDebug(QStringLiteral("Adatmodul felszabaítása."));
        varakozas.reset();
        dm.reset();
    };
    try {
        NaplozDebug(QStringLiteral("Önfrissítő adatmodul létrehozása."));
        dm = std::make_unique<TdmTervixPROSelfUpdate>();
        const QString gepNev = kxmswintools::GetWindowsComputerName();
        if (LocalUpdateNeeded()) {
            Naploz(QStringLiteral("Lokális frissítésre lesz szükség a globális helyett."));
            felszabaditas();
            return false;
        }
        if (!dm->Init(false)) {
            Naploz(QStringLiteral("Sikertelen inicializálás."));
            felszabaditas();
            return false;
        }
        NaplozDebug(QStringLiteral("Az utolsó verzió adat lekérése."));
        varakozas = std::make_unique<TSQLVarakozas>();
        const int nyomdakod = dm->Beallitasok().Nyomdakod;
        TPgQuery* q = dm->qData;
        QString kliensNev;
        const auto kiolvasas = [&] {
            Kod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
            Verzio = q->FieldByName(QStringLiteral("svnverzio"))->AsString();
            Kotelezo = q->FieldByName(QStringLiteral("kotelezo"))->AsBoolean();
            Beta = q->FieldByName(QStringLiteral("betaverzio"))->AsBoolean();
            Megjegyzes = (Beta ? QStringLiteral("*** BÉTA VERZIÓ ***") : QString()) + QLatin1Char('\r')
                       + q->FieldByName(QStringLiteral("megjegyzes"))->AsString();
            kliensNev = q->FieldByName(QStringLiteral("szamitogep_nev"))->AsString();
        };
        if (UjVerzioLekerdezes(*dm, Modul, nyomdakod, aktualis, gepNev, false)) {
            talalt = true;
            kiolvasas();
            NaplozFmt(QStringLiteral("Van %s frissítés: %s (svn.%s)"),
                      {Kotelezo ? QStringLiteral("új KÖTELEZŐ") : QStringLiteral("új"),
                       kxsystools::BoolToYesNo(true), Verzio});
            // A mandatory build newer than the program wins over a later optional one.
            if (!Kotelezo && UjVerzioLekerdezes(*dm, Modul, nyomdakod, aktualis, gepNev, true)) {
                kiolvasas();
                NaplozFmt(QStringLiteral("Van KÖTELEZŐ frissítés: %s (svn.%s)"),
                          {kxsystools::BoolToYesNo(true), Verzio});
            }
        }
        q->Close();
        if (talalt) {
            NaplozDebug(QStringLiteral("Megjegyzés: ") + Megjegyzes);
            NaplozDebug(QStringLiteral("Kliens név: ") + kliensNev);
            NaplozDebug(QStringLiteral("Windows gép név: ") + gepNev);
        } else {
            updHibaOkJelzes(uhNincsBuild);
            Naploz(QStringLiteral("Nincs új elérhető verzió"));
        }
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("updCheckNewVersion: ") + ExceptionMessage(e));
        talalt = false;
    }
    felszabaditas();
    if (talalt)
        NaplozDebug(QStringLiteral("updCheckNewVersion <"));
    return talalt;
}

bool updDownloadNewVersion(TupdModul Modul, int Kod, QString& Cel, bool Visszajelzes)
{
    NaplozFmt(QStringLiteral("updDownloadNewVersion >\r  ver: %d\r  dst: %s"), {Kod, Cel});
    QString cel = Trim(Cel).isEmpty() ? updFolder() + ExtractFileName(ProgramFajlNev()) : Cel;
    ForceDirectories(ExtractFileDir(cel));
    NaplozDebug(QStringLiteral("Cél fájl: ") + cel);
    NaplozDebug(QStringLiteral("Kit: ") + ExtractFileExt(cel).mid(1));
    try {
        RegiFrissitesekTorlese(ExtractFilePath(cel));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("  ") + ExceptionMessage(e));
    }

    NaplozDebug(QStringLiteral("Adatmodul létrehozása."));
    auto dm = std::make_unique<TdmTervixPROSelfUpdate>();
    std::unique_ptr<TSQLVarakozas> varakozas;
    bool ertesites = false;
    bool siker = false;
    {
        const TRestoreGuard felszabaditas([&] {
            NaplozDebug(QStringLiteral("Adatmodul megsemmisítése."));
            varakozas.reset();
            if (ertesites)
                frmTvxNotificationMsg::HideNotificationMsg();
            dm.reset();
        });
        if (!dm->Init(false))
            return false;
        ertesites = true;
        Ertesites(QStringLiteral("Új verzió letöltése..."), -1);
        QThread::msleep(100);
        frmTvxNotificationMsg::RefreshNotificationMsg(false);
        Naploz(QStringLiteral("Új verzió letöltése...\r cél: ") + cel);
        varakozas = std::make_unique<TSQLVarakozas>();

        TPgQuery* q = dm->qData;
        q->Close();
        q->SetSQLText(QStringLiteral("select kod, modul, svnverzio, nyomdakod, fajl, kiterjesztes, md5hash, alairas"
                                     " from frissites where kod = :kod"));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        if (q->IsEmpty()) {
            updHibaOkJelzes(uhNincsBuild);
            throw Exception(QStringLiteral("A keresett verzió nem található a szerveren!"));
        }
        const quint32 oid = quint32(q->FieldByName(QStringLiteral("fajl"))->AsLargeInt());
        const QString kiterjesztes = q->FieldByName(QStringLiteral("kiterjesztes"))->AsString();
        const QString md5 = q->FieldByName(QStringLiteral("md5hash"))->AsString();
        const QString alairas = q->FieldByName(QStringLiteral("alairas"))->AsString();
        TAlairtAdatok adatok;
        adatok.Modul = q->FieldByName(QStringLiteral("modul"))->AsString();
        adatok.Verzio = q->FieldByName(QStringLiteral("svnverzio"))->AsString();
        adatok.Nyomdakod = q->FieldByName(QStringLiteral("nyomdakod"))->AsInteger();
        q->Close();
        // A row of another module is never installed as this one.
        if (adatok.Modul != updModulNev(Modul)) {
            updHibaOkJelzes(uhSerultBuild);
            throw Exception(QStringLiteral("A keresett verzió más modulé: %1 (várt: %2)")
                                .arg(adatok.Modul, updModulNev(Modul)));
        }
        // The stored name may carry no folder part: only the extension is taken.
        if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9]{1,16}$")).match(kiterjesztes).hasMatch())
            throw Exception(QStringLiteral("Érvénytelen fájl kiterjesztés a szerveren: ") + kiterjesztes);

        cel = ChangeFileExt(cel, QLatin1Char('.') + kiterjesztes.toLower());
        NaplozDebug(QStringLiteral("Cél fájl: ") + cel);
        if (FileExists(cel)) {
            NaplozDebug(QStringLiteral("Létező fájl, átnevezzük..."));
            RenameFile(cel, cel + QLatin1Char('.') + QTime::currentTime().toString(QStringLiteral("hhmmsszzz")));
        }

        NaplozDebug(QStringLiteral("Fájl letöltése..."));
        TLetoltesiKivonatok kivonatok;
        try {
            QFile fajl(cel);
            if (!fajl.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EInOutError(QStringLiteral("A cél fájl nem hozható létre: ") + cel + QStringLiteral(" (")
                                  + fajl.errorString() + QLatin1Char(')'));
            TPgTransaction tr(dm->pgConn);
            qint64 meret = 0;
            {
                TPgLargeObject lo(dm->pgConn, oid);
                lo.Open(TPgLargeObject::lomRead);
                meret = lo.Size();
                lo.Close();
            }
            Ertesites(QStringLiteral("Új verzió letöltése..."), 0);
            NagyObjektumLetoltes(dm->pgConn, oid, meret, fajl, kivonatok);
            tr.Rollback();   // nothing was changed
            if (!fajl.flush())
                throw EInOutError(QStringLiteral("A cél fájl nem írható: ") + fajl.errorString());
            fajl.close();
        } catch (const std::exception& e) {
            NaplozHiba(QStringLiteral("  ") + ExceptionMessage(e));
            if (PQstatus(dm->pgConn->Handle()) != CONNECTION_OK)
                updHibaOkJelzes(uhSzerverNemElerheto);
            // A broken download is not kept; a lost connection cannot roll back.
            QFile::remove(cel);
            try {
                dm->pgConn->Rollback();
            } catch (const std::exception&) {
            }
        }
        kivonatok.Lezaras();

        siker = LetoltesEllenorzes(md5, alairas, adatok, kivonatok, cel);
        Ertesites(QStringLiteral("Visszajelzés a letöltésről..."), -1);
        if (Visszajelzes && siker)
            Cel = cel;
        if (Visszajelzes && siker && dm->CsakOlvashato())
            Naploz(QStringLiteral("  A letöltés nem nyugtázható: a szerver csak olvasható (standby)."));
        if (Visszajelzes && siker && !dm->CsakOlvashato()) {
            try {
                const TFrissitesBeallitasok& b = dm->Beallitasok();
                TPgTransaction tr(dm->pgConn);
                kxpgsqltools::ExecSQLParams(
                    dm->pgConn,
                    QStringLiteral("insert into letoltesek (frissiteskod, nyomdakod, klienshash, kliensip, kliensgepnev,"
                                   " kliensuser) values (:frissiteskod, :nyomdakod, :klienshash, :kliensip,"
                                   " :kliensgepnev, :kliensuser)"),
                    {QStringLiteral("frissiteskod"), QStringLiteral("nyomdakod"), QStringLiteral("klienshash"),
                     QStringLiteral("kliensip"), QStringLiteral("kliensgepnev"), QStringLiteral("kliensuser")},
                    {Kod, b.Nyomdakod, machineinfo::MachineHash().left(50),
                     machineinfo::IPv4AddressesText().left(200), kxmswintools::GetWindowsComputerName(),
                     kxmswintools::GetWindowsUserName()});
                tr.Commit();
            } catch (const std::exception& e) {
                NaplozHiba(QStringLiteral("  ") + ExceptionMessage(e));
            }
        }
    }
    NaplozDebug(QStringLiteral("updDownloadNewVersion <"));
    return siker;
}

}  // namespace TervixPROSelfUpdate

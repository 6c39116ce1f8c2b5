/*
 * Reads the [sap] settings on first use, picks the login for the current mode and keeps one
 * kvsap_naplo row for each call id. InfoRecInit gives a call its id and makes its row; TKVS_RIO
 * then writes both envelopes into that row, and NaploEredmeny adds the outcome. These steps find
 * the row through NaploRekord, which remembers the last id and key in a static shared by the whole
 * program. SAP's return messages are folded one by one into a flag record, and SAPUzenetKezeles
 * turns the sum into an exception, a shown warning or nothing.
 */
#include "interfaces/sap/kvs_kozos.h"

#include "framework/mailsecret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tvpx_ifaces.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QUuid>

#include <optional>

namespace KVS_Kozos {

namespace {

QString JelszoOlvasas(const TIniFile& Ini, const QString& IniFile, const QString& Section, const QString& Key)
{
    const QString stored = Ini.ReadString(Section, Key, QString());
    // A value without the protection mark is used as it stands and only logged as a warning, which
    // names the file, section and key but not the value. An empty value returns without a warning.
    if (!MailSecret::IsProtected(stored)) {
        if (!stored.isEmpty())
            TervixNaplo::Naploz(QStringLiteral("Figyelmeztetés: a(z) %1 [%2] %3 jelszava nyílt szövegként van tárolva; "
                                               "védett (ENC1:) formában tárolandó (scripts/tvx-protect-secret).")
                                    .arg(IniFile, Section, Key));
        return stored;
    }
    try {
        return MailSecret::UnprotectSecret(stored);
    } catch (const Exception& e) {
        // Rethrown so that the message names the setting and the key file. FromIni does not catch
        // it, so one unreadable password stops the loading of all the settings.
        throw Exception(QStringLiteral("A(z) %1 [%2] %3 jelszava nem olvasható vissza a(z) %4 kulcsfájllal: %5")
                            .arg(IniFile, Section, Key, MailSecret::SystemKeyFilePath(), e.Message()));
    }
}

TPgConnection* Conn()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat."));
    return GlobalPgConnection.data();
}

// Turns empty text into SQL null, so an outcome without a message leaves its column null.
QVariant NullIfEmpty(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// The call whose row the last lookup found, so the steps of one call reach
// their row without a new query.
struct TUtolsoSor {
    QString EgyediID;
    int Kod = 0;
};
TUtolsoSor& UtolsoSor()
{
    // NaploRekord writes through the returned reference, so its changes last until the next call.
    static TUtolsoSor s;
    return s;
}

}  // namespace

QString HibaSzoveg(const std::exception& e)
{
    // Exception carries its text as a QString, taken unchanged; other exceptions offer only the
    // bytes of what(), read as UTF-8.
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

TSAPBeallitasok TSAPBeallitasok::FromIni(const QString& iniFile)
{
    const TIniFile ini(iniFile);
    const QString s = QStringLiteral("sap");
    TSAPBeallitasok b;
    b.HostFejlesztes = ini.ReadString(s, QStringLiteral("host_fejlesztes"), QString());
    b.HostTeszt = ini.ReadString(s, QStringLiteral("host_teszt"), QString());
    b.HostEles = ini.ReadString(s, QStringLiteral("host_eles"), QString());
    // The member's initial value is passed as the default here and for the timeouts, so a missing
    // key keeps the value set in the struct.
    b.Felhasznalo = ini.ReadString(s, QStringLiteral("felhasznalo"), b.Felhasznalo);
    b.JelszoTeszt = JelszoOlvasas(ini, iniFile, s, QStringLiteral("jelszo_teszt"));
    b.JelszoEles = JelszoOlvasas(ini, iniFile, s, QStringLiteral("jelszo_eles"));
    b.CaFajl = ini.ReadString(s, QStringLiteral("cafajl"), QString());
    b.KapcsolodasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("kapcsolodasi_idokorlat_ms"), b.KapcsolodasiIdokorlatMs);
    b.KuldesiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("kuldesi_idokorlat_ms"), b.KuldesiIdokorlatMs);
    b.OlvasasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("olvasasi_idokorlat_ms"), b.OlvasasiIdokorlatMs);
    // The setting is in megabytes: the default 256 * 1024 * 1024 bytes is offered as 256. Zero or
    // a negative number is ignored and the default stays. The 64-bit type matters, as 4096 MB is
    // 4294967296 bytes, too much for an int.
    const qint64 mb = ini.ReadInteger(s, QStringLiteral("max_valasz_mb"), int(b.MaxValaszBajt / (1024 * 1024)));
    if (mb > 0)
        b.MaxValaszBajt = mb * 1024 * 1024;
    b.FejlesztoiCimek = ini.ReadString(s, QStringLiteral("fejlesztoi_cimek"), QString()).trimmed();
    return b;
}

TSAPBeallitasok& SAPBeallitasok()
{
    // Filled only after FromIni has returned, so an exception leaves it empty and the next caller
    // reads the file again. Once filled, later edits of the file are not seen until the program
    // restarts.
    static std::optional<TSAPBeallitasok> b;
    if (!b)
        b = TSAPBeallitasok::FromIni(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return *b;
}

// --- the switch and the modes --------------------------------------------------------

bool SAPInterfeszAktiv()
{
    // Either source is enough: the installation's profile or the command-line switch.
    return TNyomdaProfil::Aktualis().SAPInterfesz() || TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/kvex_sap"));
}

void SAPInterfeszAktivKotelezo()
{
    if (!SAPInterfeszAktiv())
        throw Exception(QStringLiteral("Az SAP interfész nincs aktiválva!"));
}

int SAPPartnerKod() { return GlobalOpcioTabla()->ReadInt(QStringLiteral("KORAVEX.KESZLET.SAP.PARTNER"), 0); }

// Gives only 1 or 2; the development system, type 0, is never the current mode.
int SAPRendszerMod() { return TNyomdaProfil::Aktualis().SAPElesRendszer() ? 2 : 1; }

QString SAPJelszo() { return SAPRendszerMod() == 2 ? SAPBeallitasok().JelszoEles : SAPBeallitasok().JelszoTeszt; }

// --- the client ------------------------------------------------------------------------

TKVS_RIO::TKVS_RIO(const QString& Url)
    : TTervixBaseRIO([&Url] {
          // The base class needs its settings in its constructor, before this class has members to
          // fill, so a lambda run on the spot builds them.
          TSoapSettings s;
          s.Url = Url;
          s.CaFile = SAPBeallitasok().CaFajl;
          s.Policy.MaxAnswerBytes = SAPBeallitasok().MaxValaszBajt;
          return s;
      }())
{
    SetAuth_Mod(1);
    SetAuth_LoginName(SAPBeallitasok().Felhasznalo);
    // Login and timeouts are taken once, at construction; a client already made does not follow
    // later changes of the settings.
    SetAuth_Password(SAPJelszo());
    SetConnect_Timeout(SAPBeallitasok().KapcsolodasiIdokorlatMs);
    SetSend_Timeout(SAPBeallitasok().KuldesiIdokorlatMs);
    SetReceive_Timeout(SAPBeallitasok().OlvasasiIdokorlatMs);
}

void TKVS_RIO::SetInfoRec(const TKVS_InfoRec& Info)
{
    // The record is copied, so it must have its id by now: changes the caller makes afterwards do
    // not reach the log. "MM004" and "ZMM_GM" give the function name "MM004.ZMM_GM".
    FInfoRec = Info;
    SetFunctionName(Info.IF_Azo + QLatin1Char('.') + Info.IF_Fn);
}

void TKVS_RIO::SaveExtraLog(const QString& Phase, const QString& MethodName, QIODevice& LogStream)
{
    TTervixBaseRIO::SaveExtraLog(Phase, MethodName, LogStream);
    // From here on a failure is only logged: a database fault while saving the envelope must not
    // break the SAP call itself.
    try {
        const QByteArray bytes = LogStream.readAll();
        QString text;
        QByteArray adat;
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder.decode(bytes);
        // Bytes that are not valid UTF-8 cannot go into a text column. They are stored as the
        // general log item's binary data instead, and the text stays empty there and in
        // kvsap_naplo.
        if (decoder.hasError()) {
            TervixNaplo::NaplozHiba(QStringLiteral("SOAP log betöltési hiba: az üzenet nem UTF-8 szöveg."));
            text.clear();
            adat = bytes;
        }
        QBuffer adatStream(&adat);
        adatStream.open(QIODevice::ReadOnly);
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
            TervixCommonTools::AktUserKod, QString::fromLatin1(SAPNaploKategoria), FInfoRec.Egyedi_ID, text,
            FunctionName() + QLatin1Char('.') + Phase, adat.isEmpty() ? nullptr : &adatStream, Settings().Url);
        const int kod = NaploRekord(FInfoRec);
        // Any phase other than BEFORE, in whatever letter case, counts as the answer and goes into
        // soap_after.
        const bool before = Phase.compare(QLatin1String("BEFORE"), Qt::CaseInsensitive) == 0;
        Conn()->ExecSQL(before ? QStringLiteral("update kvsap_naplo set soap_before = $1, soap_url = $2 where kod = $3")
                               : QStringLiteral("update kvsap_naplo set soap_after = $1, soap_url = $2 where kod = $3"),
                        {text, Settings().Url, kod});
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("SOAP log mentése adatbázisba: ") + HibaSzoveg(e));
    }
}

// --- the call log ------------------------------------------------------------------------

void EgyediIDGeneralas(TKVS_InfoRec& Info)
{
    // An existing id is kept, because InfoRecNaplozas calls this again after InfoRecInit and must
    // stay on the same call.
    if (!Info.Egyedi_ID.isEmpty())
        return;
    // The server's clock is used, so ids made on different workstations share one time. The id is
    // 4 + 12 + 1 + 32 = 49 characters long.
    const TDateTime most = TervixQuery::GetServerTime();
    Info.Egyedi_ID = QStringLiteral("SWE-") + FormatDateTime(QStringLiteral("yymmddhhnnss"), most) + QLatin1Char('-')
                     + QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

void InfoRecInit(TKVS_InfoRec& Info, const QString& Eljaras, const QString& IF_Azo, const QString& Naplo,
                 const QString& IF_Fn)
{
    // Cleared first, so a record used again starts a new call with its own row.
    Info.Egyedi_ID.clear();
    EgyediIDGeneralas(Info);
    Info.Eljaras = Eljaras;
    Info.IF_Azo = IF_Azo;
    Info.Naplo = Naplo;
    Info.IF_Fn = IF_Fn;
    // Must come after the fields are set: the row is inserted here, and a later NaploRekord for
    // the same id does not update those columns.
    InfoRecNaplozas(Info);
}

void InfoRecNaplozas(TKVS_InfoRec& Info)
{
    EgyediIDGeneralas(Info);
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod,
                                                    QString::fromLatin1(SAPNaploKategoria), Info.Egyedi_ID,
                                                    Info.Naplo, Info.IF_Azo + QLatin1Char('.') + Info.IF_Fn);
    NaploRekord(Info);
}

int NaploRekord(const TKVS_InfoRec& Info)
{
    TUtolsoSor& u = UtolsoSor();
    if (u.Kod > 0 && u.EgyediID == Info.Egyedi_ID)
        return u.Kod;
    // Emptied before the database work, so an exception below cannot leave the old key paired with
    // a new id.
    u = TUtolsoSor();
    TPgConnection* c = Conn();
    // The id is unique: a row another step made first is found, not doubled.
    c->ExecSQL(QStringLiteral("insert into kvsap_naplo (egyedi_id, felh_kod, info, eljaras, iface_azo, iface_fn) "
                              "values ($1, $2, $3, $4, $5, $6) on conflict (egyedi_id) do nothing"),
               {Info.Egyedi_ID, TervixCommonTools::AktUserKod, Info.Naplo, Info.Eljaras, Info.IF_Azo, Info.IF_Fn});
    // Read back by id, since an insert skipped by the conflict clause yields no key. A result of 0
    // is not reused, as the test above asks for a positive key.
    u.Kod = c->QueryValue(QStringLiteral("select kod from kvsap_naplo where egyedi_id = $1"), {Info.Egyedi_ID}).toInt();
    u.EgyediID = Info.Egyedi_ID;
    return u.Kod;
}

void NaploEredmeny(const TKVS_InfoRec& Info, bool Sikeres, const QString& Hibauzenet, const QString& Feldolgozatlan)
{
    // Also works for a call whose row does not exist yet, because the lookup makes it.
    const int kod = NaploRekord(Info);
    Conn()->ExecSQL(QStringLiteral("update kvsap_naplo set sikeres = $1, sap_hiba = true, hibauzenet = $2, "
                                   "feldolgozatlan = $3 where kod = $4"),
                    {Sikeres, NullIfEmpty(Hibauzenet), NullIfEmpty(Feldolgozatlan), kod});
}

// --- return messages ---------------------------------------------------------------------

QString SAPHibaSzoveg(const QString& Text)
{
    // Empty text stays empty rather than becoming a bare prefix; the warning text below follows
    // the same rule.
    return Text.isEmpty() ? QString() : QString::fromLatin1(SAPHibaElotag) + Text;
}

QString SAPFigyelmeztetesSzoveg(const QString& Text)
{
    return Text.isEmpty() ? QString() : QStringLiteral("SAP WS IF figyelmeztetés: ") + Text;
}

void SAPHiba(const QString& Text) { throw Exception(SAPHibaSzoveg(Text)); }

void SAPUzenetFeldolgozas(const TSoapRecord& Msg, int Index, TKVS_SAP_Uzenet_Jelzo& Jelzo)
{
    TervixNaplo::Naploz(QStringLiteral("SAP üzenet vizsgálata: ") + QString::number(Index));
    // The TYPE_ field is what marks a record as a return message; without it the caller has passed
    // some other structure.
    if (!Msg.Has(QStringLiteral("TYPE_")))
        throw Exception(QStringLiteral("Nem SAP ET hibajelző objektum!"));
    auto m = [&Msg](const char* name) { return Msg.Text(QString::fromLatin1(name)); };
    const QString tipus = m("TYPE_");
    // The short lines go both to the user's text and to the log, the detail lines only to the log.
    const QStringList rovid{QStringLiteral("[") + tipus + QStringLiteral("] NR: ") + m("NUMBER"),
                            QStringLiteral("Üzenet: ") + m("MESSAGE_")};
    QStringList reszlet{QStringLiteral("ID: ") + m("ID"),
                        QStringLiteral("LOG NO: ") + m("LOG_NO") + QLatin1Char(' ') + m("LOG_MSG_NO")};
    for (const char* v : {"MESSAGE_V1", "MESSAGE_V2", "MESSAGE_V3", "MESSAGE_V4"})
        if (!m(v).isEmpty())
            reszlet << m(v);
    reszlet << QStringLiteral("PARAMETER: ") + m("PARAMETER") << QStringLiteral("ROW: ") + m("ROW")
            << QStringLiteral("FIELD: ") + m("FIELD") << QStringLiteral("System: ") + m("System_");
    // The flags are only ever set, so a later "S" cannot undo an earlier error. "W" sets
    // Mutatni_Kell alone, "E" sets both, and an empty type counts as an error too.
    if (tipus != QLatin1String("S")) {
        Jelzo.Mutatni_Kell = true;
        if (tipus != QLatin1String("W") && tipus != QLatin1String("I"))
            Jelzo.Hiba_Volt = true;
    }
    // Successful messages are collected as well, so a warning shown later also lists the "S"
    // messages of the same call.
    Jelzo.Teljes_Uzenet += QStringLiteral("\r\n--------\r\n") + rovid.join(QStringLiteral("\r\n"));
    TervixNaplo::Naploz(rovid.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + reszlet.join(QStringLiteral("\r\n")));
}

bool FigyelmeztetesMutatando(const TKVS_SAP_Uzenet_Jelzo& Jelzo) { return Jelzo.Mutatni_Kell && !Jelzo.Hiba_Volt; }

void SAPUzenetKezeles(TKVS_SAP_Uzenet_Jelzo& Jelzo, bool Csendes)
{
    // Errors are raised even when Csendes is set; that flag silences only the warnings.
    if (Jelzo.Hiba_Volt)
        throw Exception(Jelzo.Teljes_Uzenet);
    if (FigyelmeztetesMutatando(Jelzo) && !Csendes)
        frmTervixMsgDialog::TervixShowMessage(SAPFigyelmeztetesSzoveg(QStringLiteral("\r\n") + Jelzo.Teljes_Uzenet));
}

// Registers the function itself, not its present result.
void Initialization() { TVPX_IFACES::Regisztral(QString::fromLatin1(SAPInterfeszNev), &SAPInterfeszAktiv); }

}  // namespace KVS_Kozos

/*
 * Carries order changes from the job bag to SAP and turns SAP's answer into either silence, a
 * shown warning or an exception. Settings are read once from the ini file and kept for the
 * process; TKVS_RIO maps them to SOAP settings, and ZSD_SO_CHANGE_Szolgaltatas builds a service
 * from these with masking and logging attached. The service returns raw messages: the caller feeds
 * them one by one to SAPUzenetVizsgalat, which sorts them into a record, and then passes that
 * record to SAPUzenetKiertekeles, which is where errors are raised.
 */
#include "jobbag/kvs_kozos.h"

#include "communication/mail/mailsecret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace KVS_Kozos {

namespace {

// A value without protection is returned as it stands, with a log warning unless it is empty, so
// an unset password causes no noise. A failed unprotect is rethrown with the file, section, key
// and key file path, since the inner message alone would not tell which setting to look at.
QString JelszoOlvasas(const TIniFile& Ini, const QString& IniFile, const QString& Section, const QString& Key)
{
    const QString stored = Ini.ReadString(Section, Key, QString());
    if (!MailSecret::IsProtected(stored)) {
        if (!stored.isEmpty())
            Naploz(QStringLiteral("Figyelmeztetés: a(z) %1 [%2] %3 jelszava nyílt szövegként van tárolva; "
                                  "védett (ENC1:) formában tárolandó (scripts/tvx-protect-secret).")
                       .arg(IniFile, Section, Key));
        return stored;
    }
    try {
        return MailSecret::UnprotectSecret(stored);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A(z) %1 [%2] %3 jelszava nem olvasható vissza a(z) %4 kulcsfájllal: %5")
                            .arg(IniFile, Section, Key, MailSecret::SystemKeyFilePath(), e.Message()));
    }
}

}  // namespace

TSAPBeallitasok TSAPBeallitasok::FromIni(const QString& iniFile)
{
    const TIniFile ini(iniFile);
    const QString s = QStringLiteral("sap");
    TSAPBeallitasok b;
    b.HostFejlesztes = ini.ReadString(s, QStringLiteral("host_fejlesztes"), QString());
    b.HostTeszt = ini.ReadString(s, QStringLiteral("host_teszt"), QString());
    b.HostEles = ini.ReadString(s, QStringLiteral("host_eles"), QString());
    b.Felhasznalo = ini.ReadString(s, QStringLiteral("felhasznalo"), QString());
    b.Jelszo = JelszoOlvasas(ini, iniFile, s, QStringLiteral("jelszo"));
    // The member initialisers serve as defaults: with no ini entry the timeouts stay 15000 and
    // 60000 ms.
    b.KapcsolodasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("kapcsolodasi_idokorlat_ms"), b.KapcsolodasiIdokorlatMs);
    b.OlvasasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("olvasasi_idokorlat_ms"), b.OlvasasiIdokorlatMs);
    b.CaFajl = ini.ReadString(s, QStringLiteral("cafajl"), QString());
    return b;
}

TSAPBeallitasok& SAPBeallitasok()
{
    // Filled on the first successful read. If FromIni throws, the optional stays empty and the
    // next call tries again; after a success, later edits of the ini file are not seen until
    // restart.
    static std::optional<TSAPBeallitasok> b;
    if (!b)
        b = TSAPBeallitasok::FromIni(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return *b;
}

void SAPNaploInfo(TSAPNaploInfo& Info, const QString& Eljaras, const QString& InterfeszId, const QString& Funkcio,
                  const QString& Szoveg)
{
    Info.Eljaras = Eljaras;
    Info.InterfeszId = InterfeszId;
    Info.Funkcio = Funkcio;
    Info.Szoveg = Szoveg;
}

// HibaSzoveg is used only on failure. Info.Szoveg follows on a line of its own in both cases, and
// failures go to the error log.
void SAPNaploEredmeny(const TSAPNaploInfo& Info, bool Sikeres, const QString& HibaSzoveg)
{
    const QString sor = QStringLiteral("SAP hívás: ") + Info.Eljaras + QStringLiteral(" / ") + Info.InterfeszId
                        + QStringLiteral(" / ") + Info.Funkcio + QStringLiteral(" - ")
                        + (Sikeres ? QStringLiteral("sikeres") : QStringLiteral("sikertelen: ") + HibaSzoveg)
                        + QStringLiteral("\r\n") + Info.Szoveg;
    if (Sikeres)
        Naploz(sor);
    else
        NaplozHiba(sor);
}

TSAPUzenetRekord SAPUresUzenetRekord() { return {}; }

// Type is trimmed and upper-cased before the comparison, so "e " counts as an error. With ID "V1",
// NUMBER "302" and MESSAGE "Hiba" the stored text is "V1/302: Hiba"; with ID and NUMBER both blank
// it is the message alone. An empty or unknown type lands among the informations.
void SAPUzenetVizsgalat(TSAPUzenetRekord& Rekord, const TBAPIRET2& Uzenet)
{
    const QString tipus = Uzenet.TYPE_.trimmed().toUpper();
    QString szoveg = Uzenet.MESSAGE.trimmed();
    if (!Uzenet.ID.trimmed().isEmpty() || !Uzenet.NUMBER.trimmed().isEmpty())
        szoveg = Uzenet.ID.trimmed() + QLatin1Char('/') + Uzenet.NUMBER.trimmed() + QStringLiteral(": ") + szoveg;
    Naploz(QStringLiteral("SAP üzenet (") + tipus + QStringLiteral("): ") + szoveg);
    if (tipus == QLatin1String("E") || tipus == QLatin1String("A"))
        Rekord.Hibak << szoveg;
    else if (tipus == QLatin1String("W"))
        Rekord.Figyelmeztetesek << szoveg;
    else
        Rekord.Informaciok << szoveg;
}

// Warnings are shown before the errors are thrown; in the reverse order an answer holding both
// would lose its warnings. Silent mode suppresses only the dialog, never the exception.
void SAPUzenetKiertekeles(const TSAPUzenetRekord& Rekord, bool Csendes)
{
    if (!Csendes && !Rekord.Figyelmeztetesek.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(Rekord.Figyelmeztetesek.join(QStringLiteral("\r\n")));
    if (!Rekord.Hibak.isEmpty())
        throw Exception(Rekord.Hibak.join(QStringLiteral("\r\n")));
}

TKVS_RIO::TKVS_RIO(TDataSet*) {}

TSoapSettings TKVS_RIO::Beallitasok(const QString& Url) const
{
    const TSAPBeallitasok& b = SAPBeallitasok();
    TSoapSettings s;
    s.Url = Url;
    s.ConnectTimeoutMs = b.KapcsolodasiIdokorlatMs;
    s.ReadTimeoutMs = b.OlvasasiIdokorlatMs;
    s.CaFile = b.CaFajl;
    s.UserName = b.Felhasznalo;
    s.Password = b.Jelszo;
    return s;
}

ZSD_SO_CHANGE::ZSD_SO_CHANGE(const TSoapSettings& Settings) : FTransport(Settings) {}

// The item type is written with its namespace because inside the class the bare name means this
// method. Business errors come back as messages in the list; ESoapError is thrown here only when
// the reply element is not the expected one.
QList<TBAPIRET2> ZSD_SO_CHANGE::ZSD_POST_SALES_ORD_CHANGES(const QList<KVS_Kozos::ZSD_POST_SALES_ORD_CHANGES>& Items,
                                                           const QString& Vbeln)
{
    TSoapEnvelope env;
    // Declares the urn prefix used by the operation element; without it the prefixed name would be
    // unbound and the XML invalid for a namespace-aware reader.
    env.Body().parent().append_attribute("xmlns:urn") = SAPRfcNamespace;
    pugi::xml_node op = env.Body().append_child("urn:ZSD_POST_SALES_ORD_CHANGES");
    pugi::xml_node tetelek = op.append_child("IT_ITEMS");
    for (const auto& t : Items) {
        pugi::xml_node item = tetelek.append_child("item");
        soapxml::AddText(item, QStringLiteral("POSNR"), t.POSNR);
        soapxml::AddText(item, QStringLiteral("ZZ_PRODUCTION_START"), t.ZZ_PRODUCTION_START);
        soapxml::AddText(item, QStringLiteral("ZZ_PRODUCTION_END"), t.ZZ_PRODUCTION_END);
        soapxml::AddText(item, QStringLiteral("ZZ_PRODUCTION_STATUS"), t.ZZ_PRODUCTION_STATUS);
        soapxml::AddText(item, QStringLiteral("ZZ_DELIVERY_DATE"), t.ZZ_DELIVERY_DATE);
    }
    op.append_child("ET_RETURN");
    soapxml::AddText(op, QStringLiteral("IV_VBELN"), Vbeln);

    const TSoapAnswer answer = FTransport.Call(
        QString::fromLatin1(SAPRfcNamespace) + QStringLiteral(":ZSD_SO_CHANGE:ZSD_POST_SALES_ORD_CHANGESRequest"), env);
    pugi::xml_node valasz = answer.Payload();
    // Compared by local name, so the prefix SAP chooses for the response does not matter.
    if (soapxml::LocalName(valasz) != QLatin1String("ZSD_POST_SALES_ORD_CHANGESResponse"))
        throw ESoapError(QStringLiteral("Váratlan SAP válasz: ") + soapxml::LocalName(valasz));
    QList<TBAPIRET2> uzenetek;
    for (pugi::xml_node item : soapxml::Child(valasz, "ET_RETURN").children()) {
        // The children may include whitespace text or comments, which would otherwise become empty
        // messages.
        if (item.type() != pugi::node_element)
            continue;
        TBAPIRET2 u;
        u.TYPE_ = soapxml::Text(soapxml::Child(item, "TYPE"));
        u.ID = soapxml::Text(soapxml::Child(item, "ID"));
        u.NUMBER = soapxml::Text(soapxml::Child(item, "NUMBER"));
        u.MESSAGE = soapxml::Text(soapxml::Child(item, "MESSAGE"));
        uzenetek << u;
    }
    return uzenetek;
}

// Call SetInfoRec on the client before this, because the log info is taken over here and later
// changes do not reach the service.
std::unique_ptr<ZSD_SO_CHANGE> ZSD_SO_CHANGE_Szolgaltatas(TKVS_RIO* Client, const QString& Url)
{
    auto s = std::make_unique<ZSD_SO_CHANGE>(Client->Beallitasok(Url));
    // Set before the service is handed out, so the user name and password are known to the
    // transport from the first logged envelope.
    s->Transport().Secrets = {SAPBeallitasok().Felhasznalo, SAPBeallitasok().Jelszo};
    const TSAPNaploInfo info = Client->InfoRec();
    // Captures a copy of the info rather than the client, so the callback stays valid even if the
    // client is destroyed before the service.
    s->Transport().OnLog = [info](const QString& line) {
        Naploz(info.Eljaras + QStringLiteral(" (") + info.InterfeszId + QStringLiteral("): ") + line);
    };
    return s;
}

}  // namespace KVS_Kozos

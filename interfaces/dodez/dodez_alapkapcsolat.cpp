#include "interfaces/dodez/dodez_alapkapcsolat.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace {

QString AlapUzenet(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

const QString Maszk = QStringLiteral("********");

}  // namespace

TDodez_HTTRIO::TDodez_HTTRIO(const QString& Url, const QString& CaFile, bool Naplozo)
    : TTervixBaseRIO([&] {
          TSoapSettings s;
          s.Url = Url;
          s.CaFile = CaFile;
          s.MaxResponseBytes = Dodez_AlapKapcsolat::MaxValaszBajt();
          return s;
      }()),
      FNaplozo(Naplozo)
{
    SetReceive_Timeout(Dodez_AlapKapcsolat::OlvasasiIdokorlatMs());
}

void TDodez_HTTRIO::DoBeforeExecute(const QString& MethodName, const QByteArray& Request)
{
    FValasz.clear();
    if (FNaplozo)
        Dodez_AlapKapcsolat::SOAPCsomagNaplozas(QStringLiteral("DODEZ_BEFORE_EXEC"), MethodName, QStringLiteral(".xml"),
                                                &Request, Jelszavak);
}

void TDodez_HTTRIO::DoAfterExecute(const QString&, const QByteArray& Response)
{
    FValasz = Response;
    if (!FLoggerNode)
        return;
    try {
        TervixNaplo::Naploz(QStringLiteral("Az utolsó SOAP eredmény eltárolása memóriába."));
        Dodez_AlapKapcsolat::UtolsoValasz() = Response;
        TervixNaplo::Naploz(QStringLiteral(" - kész."));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(AlapUzenet(e));
    }
}

void TDodez_HTTRIO::AfterExecute(const QString& MethodName)
{
    if (!FNaplozo)
        return;
    Dodez_AlapKapcsolat::SOAPCsomagNaplozas(QStringLiteral("DODEZ_AFTER_EXEC"), MethodName, QStringLiteral(".xml"),
                                            &FValasz, Jelszavak);
    Dodez_AlapKapcsolat::UtolsoValasz().clear();
}

TDodezProxy::TDodezProxy(const TSoapInterfaceReg& Iface, std::unique_ptr<TDodez_HTTRIO> Transport)
    : FIface(&Iface), FTransport(std::move(Transport))
{
}

TSoapRecord TDodezProxy::Hivas(const QString& Operation, const TSoapRecord& Request)
{
    const TSoapOperationReg& op = FIface->Operation(Operation);
    const TSoapEnvelope env = soapregistry::WriteRequest(*FIface, Operation, Request);
    const TSoapAnswer answer = FTransport->Execute(op.WireName, FIface->Action(op), env);
    FTransport->AfterExecute(op.WireName);
    return soapregistry::ReadResponse(*FIface, Operation, answer).Record(QStringLiteral("return"));
}

namespace DodezProxyk {

std::unique_ptr<TDodezProxy> Proxy(const TSoapInterfaceReg& Iface, bool UseWSDL, const QString& Addr,
                                   std::unique_ptr<TDodez_HTTRIO> Transport, const QString& CaFile)
{
    if (UseWSDL)
        throw Exception(QStringLiteral("A WSDL alapú Dodez kapcsolódás nem támogatott."));
    if (Addr.trimmed().isEmpty())
        throw Exception(QStringLiteral("A Dodez szolgáltatás címe (%1) nincs megadva.").arg(Iface.Name));
    if (!Transport)
        Transport = std::make_unique<TDodez_HTTRIO>(Addr, CaFile, false);
    return std::make_unique<TDodezProxy>(Iface, std::move(Transport));
}

}  // namespace DodezProxyk

namespace Dodez_AlapKapcsolat {

int& OlvasasiIdokorlatMs()
{
    static int ms = 20000;
    return ms;
}

qint64& MaxValaszBajt()
{
    static qint64 b = 256LL * 1024 * 1024;
    return b;
}

QByteArray& UtolsoValasz()
{
    static QByteArray buffer;
    return buffer;
}

QByteArray JelszavakMaszkolasa(const QByteArray& Csomag, const QStringList& Jelszavak)
{
    static const QRegularExpression elem(QStringLiteral(
        "(<(?:[\\w.-]+:)?(?:DBPassword|Password|Jelszo|JelenlegiJelszo|UjJelszo)(?:\\s[^>]*)?(?<!/)>)[^<]*(</)"));
    QString s = QString::fromUtf8(Csomag);
    s.replace(elem, QStringLiteral("\\1") + Maszk + QStringLiteral("\\2"));
    for (const QString& j : Jelszavak) {
        if (j.isEmpty())
            continue;
        s.replace(j, Maszk);
        s.replace(j.toHtmlEscaped(), Maszk);
    }
    return s.toUtf8();
}

void SOAPCsomagNaplozas(const QString& CsomagNev, const QString& MetodusNev, const QString& Kiterjesztes,
                        const QByteArray* Adat, const QStringList& Jelszavak)
{
    TervixNaplo::Naploz(QStringLiteral("SOAP csomag naplózása.\r\nNév: ") + CsomagNev + QStringLiteral("\r\nMetódusnév: ")
                        + MetodusNev + QStringLiteral("\r\nKiterjesztés: ") + Kiterjesztes + QStringLiteral("\r\n"));
    try {
        if (!Adat) {
            TervixNaplo::Naploz(QStringLiteral("Nincs input stream!"));
            return;
        }
        QString mappa = TervixNaplo::NaploMappa();
        if (!mappa.endsWith(QLatin1Char('/')))
            mappa += QLatin1Char('/');
        // Keeps consecutive names apart, with the random suffix.
        QThread::msleep(15);
        QString nev = mappa + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))
                      + QStringLiteral("-%1").arg(QRandomGenerator::global()->bounded(256), 2, 16, QLatin1Char('0')).toUpper()
                      + QLatin1Char('_') + CsomagNev + Kiterjesztes + QStringLiteral(".log");
        nev = nev.left(nev.size() - 4) + QStringLiteral(".soapbin.log");
        TervixNaplo::Naploz(QStringLiteral("Eredmény fájl: ") + nev);
        TervixNaplo::Naploz(QStringLiteral("Adatok betöltése."));
        const QByteArray adat = JelszavakMaszkolasa(*Adat, Jelszavak);
        TervixNaplo::Naploz(QStringLiteral("Adatok mentése."));
        QFile f(nev);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EInOutError(nev + QStringLiteral(": ") + f.errorString());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (f.write(adat) != adat.size() || !f.flush())
            throw EInOutError(nev + QStringLiteral(": ") + f.errorString());
        f.close();
        TervixNaplo::Naploz(QStringLiteral(" - mentve."));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("DODEZ SOAP XML mentési hiba: ") + AlapUzenet(e));
    }
}

void UtolsoValaszMentese(const QStringList& Jelszavak)
{
    try {
        if (UtolsoValasz().size() >= 1)
            SOAPCsomagNaplozas(QStringLiteral("DODEZ_RECEIVED"), QString(), QStringLiteral(".RECSTM"), &UtolsoValasz(),
                               Jelszavak);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(AlapUzenet(e));
    }
}

}  // namespace Dodez_AlapKapcsolat

TDodez_AlapKapcsolat::~TDodez_AlapKapcsolat()
{
    Lekapcsolas();
}

void TDodez_AlapKapcsolat::Kapcsolodas()
{
    TervixNaplo::Naploz(QStringLiteral("Kapcsolódás kezdete."));
    try {
        Lekapcsolas();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Lekapcsolási hiba: ") + AlapUzenet(e));
    }
    const QStringList jelszavak{DBPwd, ConDbPwd};
    TervixNaplo::Naploz(QStringLiteral("Objektumok létrehozása."));
    auto trio = std::make_unique<TDodez_HTTRIO>(AlapURL, CAFajl, true);
    trio->Jelszavak = jelszavak;
    TervixNaplo::Naploz(QStringLiteral("Saját HTTPWebNode létrehozása."));
    trio->SetLoggerNode(true);
    trio->SetNodeTag(1);
    TervixNaplo::Naploz(QStringLiteral(" - ok."));
    TDodez_HTTRIO* node = trio.get();
    try {
        FILSIFace = DodezProxyk::Proxy(DodezProxyk::IL3sInterfaceSOAPServer(), false, AlapURL, std::move(trio));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Dodez SOAP interface létrehozási hiba: ") + AlapUzenet(e));
    }
    FConn = std::make_unique<DodezProxyk::TConn>(DodezProxyk::TConn{DBAlias, DBUserName, DBPwd});
    FConnPld = std::make_unique<DodezProxyk::TConn>(DodezProxyk::TConn{ConDbAlias, ConDbUserName, ConDbPwd});
    try {
        TSoapRecord req;
        req.SetRecord(QStringLiteral("L3sConn"), FConn->Record());
        FSessResp = FILSIFace->Hivas(QStringLiteral("StartSession"), req);
    } catch (const std::exception& e) {
        Dodez_AlapKapcsolat::UtolsoValaszMentese(jelszavak);
        throw Exception(QStringLiteral("Dodez SOAP Session indítási hiba: ") + AlapUzenet(e));
    }
    try {
        if (!FSessResp.Has(QStringLiteral("Data")))
            throw Exception(FSessResp.Text(QStringLiteral("Msg")));
        FSessionID = FSessResp.Record(QStringLiteral("Data")).Text(QStringLiteral("SessionID"));
        TSoapRecord init;
        init.Set(QStringLiteral("SessionID"), FSessionID);
        init.SetRecord(QStringLiteral("ConnPld"), FConnPld->Record());
        FConnResp = FILSIFace->Hivas(QStringLiteral("InitPldDB"), init);
        TSoapRecord wb;
        wb.Set(QStringLiteral("SessionID"), FSessionID);
        wb.Set(QStringLiteral("WB"), QStringLiteral("E"));
        FILSIFace->Hivas(QStringLiteral("SetWarningBehavior"), wb);
    } catch (const std::exception& e) {
        Dodez_AlapKapcsolat::UtolsoValaszMentese(jelszavak);
        throw Exception(QStringLiteral("Dodez SOAP DB inicializálási hiba: ") + AlapUzenet(e));
    }
    TervixNaplo::Naploz(QStringLiteral("HTTPWebNode naplózás kikapcsolása."));
    node->SetNodeTag(0);
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
}

void TDodez_AlapKapcsolat::Lekapcsolas()
{
    if (FILSIFace) {
        FSessResp = TSoapRecord();
        FConnResp = TSoapRecord();
        if (!FSessionID.isEmpty()) {
            try {
                TSoapRecord req;
                req.Set(QStringLiteral("SessionID"), FSessionID);
                FILSIFace->Hivas(QStringLiteral("CloseSession"), req);
            } catch (...) { // closing never fails: the server ends a forgotten session itself
            }
        }
        FSessionID.clear();
        FILSIFace.reset();
    }
    FConn.reset();
    FConnPld.reset();
}

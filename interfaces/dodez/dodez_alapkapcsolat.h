#pragma once
// The session with the Dodez interface server, and its transports.
//
// TDodez_HTTRIO is the SOAP transport of every Dodez service. As a logging
// transport it writes each request (package DODEZ_BEFORE_EXEC) and each
// answer (DODEZ_AFTER_EXEC) to its own file in the application log folder,
// with the value of every password element masked; with a logging node it
// also keeps a copy of the last answer received, which a failed opening of
// the session writes out (DODEZ_RECEIVED). The after-step (the answer's
// file and the emptying of that copy) runs only for an answer that reached
// the caller; a fault or an unreadable answer leaves the copy in place.
// A plain transport writes no files.
//
// TDodez_AlapKapcsolat opens a session for the system-database login,
// binds it to the company database and closes it again.

#include "interfaces/dodez/dodez_proxyk.h"
#include "interfaces/soap/tervixbaserio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TDodez_HTTRIO : public TTervixBaseRIO {
public:
    // Naplozo: the files of every request and answer.
    TDodez_HTTRIO(const QString& Url, const QString& CaFile, bool Naplozo);

    bool Naplozo() const { return FNaplozo; }
    // The logging node (TLoggerHTTPReqResp): keeps the last answer received.
    void SetLoggerNode(bool Van) { FLoggerNode = Van; }
    bool LoggerNode() const { return FLoggerNode; }
    int NodeTag() const { return FNodeTag; }
    void SetNodeTag(int Tag) { FNodeTag = Tag; }
    // Texts masked in the files besides the password elements.
    QStringList Jelszavak;

    // The after-step of a call whose answer reached the caller.
    void AfterExecute(const QString& MethodName);

protected:
    void DoBeforeExecute(const QString& MethodName, const QByteArray& Request) override;
    // The logging node's receive: every answer body received.
    void DoAfterExecute(const QString& MethodName, const QByteArray& Response) override;

private:
    bool FNaplozo;
    bool FLoggerNode = false;
    int FNodeTag = 0;
    QByteArray FValasz;
};

// A service interface over its transport; the transport lives as long as it.
class TDodezProxy {
public:
    TDodezProxy(const TSoapInterfaceReg& Iface, std::unique_ptr<TDodez_HTTRIO> Transport);
    // One call: the answer's "return" record. A SOAP fault or transport
    // error raises.
    TSoapRecord Hivas(const QString& Operation, const TSoapRecord& Request);
    TDodez_HTTRIO& Transport() { return *FTransport; }
    const TSoapInterfaceReg& Iface() const { return *FIface; }

private:
    const TSoapInterfaceReg* FIface;
    std::unique_ptr<TDodez_HTTRIO> FTransport;
};

namespace DodezProxyk {
// The factory of a service: without a transport a plain one is made. The
// WSDL form is not offered (the program always passes a full address).
std::unique_ptr<TDodezProxy> Proxy(const TSoapInterfaceReg& Iface, bool UseWSDL, const QString& Addr,
                                   std::unique_ptr<TDodez_HTTRIO> Transport, const QString& CaFile = QString());
}  // namespace DodezProxyk

namespace Dodez_AlapKapcsolat {

// The package's bytes with the value of every password element
// (DBPassword, Password, Jelszo, JelenlegiJelszo, UjJelszo) and every
// further secret masked.
QByteArray JelszavakMaszkolasa(const QByteArray& Csomag, const QStringList& Jelszavak = {});
// Writes one package into the log folder; never raises (errors go to the
// error log). Without data: only the log line "Nincs input stream!".
void SOAPCsomagNaplozas(const QString& CsomagNev, const QString& MetodusNev, const QString& Kiterjesztes,
                        const QByteArray* Adat, const QStringList& Jelszavak = {});
// The last-response buffer written out as DODEZ_RECEIVED when it holds a byte.
void UtolsoValaszMentese(const QStringList& Jelszavak = {});
// The process-wide copy of the last answer a logging node received.
QByteArray& UtolsoValasz();
// How long every Dodez transport waits for an answer (ms; 20000 unless set).
int& OlvasasiIdokorlatMs();
// The largest answer every Dodez transport takes (bytes; 256 MiB unless set):
// the item and partner lists arrive in one answer.
qint64& MaxValaszBajt();

}  // namespace Dodez_AlapKapcsolat

class TDodez_AlapKapcsolat {
public:
    TDodez_AlapKapcsolat() = default;
    ~TDodez_AlapKapcsolat();
    TDodez_AlapKapcsolat(const TDodez_AlapKapcsolat&) = delete;
    TDodez_AlapKapcsolat& operator=(const TDodez_AlapKapcsolat&) = delete;

    QString DBUserName, AlapURL, DBName, DBAlias, DBPwd, ConDbUserName, ConDbAlias, ConDbPwd;
    QString CAFajl;

    void Kapcsolodas();
    // Never raises.
    void Lekapcsolas();
    QString GetSessionID() const { return FILSIFace ? FSessionID : QString(); }
    QString SessionID() const { return GetSessionID(); }
    bool Kapcsolodott() const { return bool(FILSIFace); }
    // The answers of the last opening.
    const TSoapRecord& SessResp() const { return FSessResp; }
    const TSoapRecord& ConnResp() const { return FConnResp; }

private:
    std::unique_ptr<TDodezProxy> FILSIFace;
    std::unique_ptr<DodezProxyk::TConn> FConn, FConnPld;
    TSoapRecord FSessResp, FConnResp;
    QString FSessionID;
};

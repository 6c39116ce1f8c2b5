#pragma once
// The OpenSSL set-up of the HTTPS clients and their SSL handler.
//
// No SSL libraries travel with the program: the system's OpenSSL 3 is used
// as the dynamic linker loads it. The set-up reports what was loaded (its
// version and whether TLS 1.2 can be spoken); nothing is unpacked into the
// "ssl" folder.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class THttpClient;
enum class TNetTraceKind;

// The SSL handler of an HTTP client: logs the SSL status lines of the
// connection and, with RawLog on and the switch "ssldebug", the blocks sent
// and received (credentials masked by the client). Server certificates are
// verified by the client (chain and host name).
class TTervixSSLHandler : public QObject {
    Q_OBJECT
public:
    explicit TTervixSSLHandler(QObject* AOwner = nullptr);
    ~TTervixSSLHandler() override;

    bool RawLog() const { return FRawLog; }
    void SetRawLog(bool Value) { FRawLog = Value; }
    // Routes the client's trace through this handler.
    void Attach(THttpClient& Client);
    // The status hook: one debug line "SSL Status: " + message.
    void StatusInfo(const QString& Message);
    // A block of the connection (sent or received).
    void LogData(TNetTraceKind Kind, const QString& Block);

private:
    bool FRawLog = false;
};

// An HTTP client with its own SSL handler, owned by an owner object.
class TTervixSSLIdHTTP : public QObject {
    Q_OBJECT
public:
    explicit TTervixSSLIdHTTP(QObject* AOwner = nullptr);
    ~TTervixSSLIdHTTP() override;

    THttpClient& Client() const { return *FClient; }
    TTervixSSLHandler* IOHandler() const { return FIOHandler; }

private:
    std::unique_ptr<THttpClient> FClient;
    TTervixSSLHandler* FIOHandler;
};

namespace TervixSSL {

// The set-up, run once at start: logs the switches and the loaded OpenSSL;
// true when the library is usable. Never raises.
bool IndyOpenSSL(bool Unused = false);
void UninitIndyOpenSSL();

// The executable's folder + "ssl/".
QString SSLKonyvtar();
// "ssldebug" given with "-" or "/" in any letter case.
bool SSLDebug();

// A new HTTP client owned by AOwner with a new handler (RawLog as given).
// TLS 1.2 is the least version it speaks.
TTervixSSLIdHTTP* CreateSSLIdHTTP(QObject* AOwner, bool ARawLog);

}  // namespace TervixSSL

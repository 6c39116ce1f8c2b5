#pragma once
// A small real HTTPS (or plain HTTP) server on 127.0.0.1 for tests: a
// background thread accepts connections on a free port, one thread serves
// each connection (one request, then "Connection: close"), or a fixed set of
// threads started with the server serves them in turn (TOptions::Threads). Handlers are
// registered per method and path; every request received is recorded.
//
// Certificates come from a test CA generated in-process with OpenSSL;
// TTestCa::Default() is the CA of the default server certificate, which
// carries the names "localhost" and "127.0.0.1".

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tvxtest {

using THeaderList = QList<QPair<QByteArray, QByteArray>>;

struct TTestCertFiles {
    QString CertFile, KeyFile;   // PEM
};

// A certificate authority of its own, in a temporary folder that lives as
// long as the object (and its copies).
class TTestCa {
public:
    TTestCa();
    const QString& CaFile() const;   // the CA certificate (PEM)
    // A server certificate for names (DNS names or IP addresses) signed by this CA.
    TTestCertFiles Issue(const QStringList& names) const;

    static const TTestCa& Default();
    // Default()'s certificate for "localhost" and "127.0.0.1".
    static const TTestCertFiles& DefaultServerCert();

    struct TData;

private:
    std::shared_ptr<TData> D;
};

struct THttpsRequest {
    QByteArray Method;
    QByteArray Target;      // as sent: path and query
    QByteArray Path;        // without the query
    QByteArray Query;       // after "?", raw
    THeaderList Headers;
    QByteArray Body;        // up to TOptions::MaxRecordedBody bytes
    qint64 BodySize = 0;    // all bytes received
    QByteArray BodyTail;    // the last 64 KiB

    QByteArray Header(const QByteArray& name) const;   // case-insensitive; empty when absent
    bool HasHeader(const QByteArray& name) const;
};

struct THttpsReply {
    int Status = 200;
    QByteArray Reason;          // empty: the usual one
    THeaderList Headers;
    QByteArray Body;
    int DelayMs = 0;            // wait before answering
    bool SendContentLength = true;   // false: the body ends when the connection closes
    qint64 PartialBody = -1;    // >= 0: send only this many body bytes,
    int StallMs = 0;            //   then wait this long, then close
    qint64 FillBytes = 0;       // this many bytes of FillChar after Body, made while sending
    char FillChar = 'a';
    qint64 AnnouncedLength = -1;   // >= 0: the Content-Length sent instead of the real one
    int TrickleMs = 0;          // > 0: the body goes TrickleBytes at a time, this long apart
    int TrickleBytes = 1;

    static THttpsReply Text(int status, const QByteArray& body,
                            const QByteArray& contentType = "text/plain; charset=utf-8");
    static THttpsReply Redirect(int status, const QString& location);
    qint64 BodySize() const { return Body.size() + FillBytes; }
};

using THttpsHandler = std::function<THttpsReply(const THttpsRequest&)>;

class THttpsServer {
public:
    struct TOptions {
        bool Tls = true;
        TTestCertFiles Cert;              // empty: TTestCa::DefaultServerCert()
        qint64 MaxRecordedBody = 64LL * 1024 * 1024;
        int MaxTlsVersion = 0;            // e.g. TLS1_1_VERSION; 0: the library's highest
        // > 0: this many serving threads start with the server and take the
        // connections in turn (at most this many are served at once), so
        // that serving starts no thread later; 0: a thread per connection.
        int Threads = 0;
    };

    THttpsServer();
    explicit THttpsServer(const TOptions& options);
    ~THttpsServer();
    THttpsServer(const THttpsServer&) = delete;
    THttpsServer& operator=(const THttpsServer&) = delete;

    // method and path may be "*"; an exact match wins. Without a handler: 404.
    void Handle(const QByteArray& method, const QByteArray& path, THttpsHandler handler);

    quint16 Port() const;
    // "https://<host>:<port><path>" ("http://" without TLS).
    QString Url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const;

    QList<THttpsRequest> Requests() const;
    int RequestCount() const;
    void ClearRequests();
    int FailedHandshakes() const;

    struct TImpl;

private:
    std::unique_ptr<TImpl> D;
};

} // namespace tvxtest

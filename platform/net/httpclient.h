#pragma once
// HTTP(S) client over libcurl, one easy handle per client object.
//
// Safe by construction: server certificates are always verified (chain and
// host name) against the system store plus an optional extra CA file, TLS 1.2
// is the least version spoken, and redirects are followed by the client
// itself so that credentials (the bearer token, Authorization and Cookie
// headers) go only to the origin (scheme, host and port) of the request.
//
// A request never raises: the response says whether the exchange completed
// (Ok) and why not (Error, ErrorText); Check() turns a failure into an
// ENetError for callers that prefer exceptions. A client is used by one
// thread at a time.

#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

enum class TNetError {
    None,
    InvalidRequest,   // bad address or settings, several bodies
    Connect,          // name resolution or connection failed (also via the proxy)
    Tls,              // handshake failed, certificate refused
    Timeout,          // connect, total or idle time-out
    TooLarge,         // the response body exceeds Settings.MaxResponseSize
    Cancelled,        // the progress callback asked to stop
    TooManyRedirects,
    TargetExists,     // download target present and overwrite off
    File,             // a local file could not be read, created, written or renamed
    Transfer,         // any other transfer failure
};

class ENetError : public Exception {
public:
    ENetError(TNetError kind, const QString& message) : Exception(message), FKind(kind) {}
    TNetError Kind() const { return FKind; }
    QString ClassName() const override { return QStringLiteral("ENetError"); }

private:
    TNetError FKind;
};

using THttpHeaders = QList<QPair<QByteArray, QByteArray>>;

enum class TProxyMode {
    Default,   // the environment (http_proxy, https_proxy, no_proxy)
    None,      // direct, whatever the environment says
    Server,    // the named proxy
};

struct TProxySettings {
    TProxyMode Mode = TProxyMode::Default;
    QString Server;      // "host:port" or "http://host:port"
    QString Bypass;      // comma-separated hosts reached directly
    QString UserName;    // empty: no proxy credentials
    QString Password;
};

struct THttpSettings {
    int ConnectTimeoutMs = 30000;   // name resolution and connection; 0: libcurl's default
    int TimeoutMs = 0;              // the whole request with its redirects; 0: none
    int IdleTimeoutMs = 0;          // abort when no byte moves for this long (checked about once a second); 0: none
    // Once connected, checked like IdleTimeoutMs; 0: none. Send: while the
    // request body goes out, none of it moves. Receive: once the request is
    // out, no byte of the answer arrives (the wait for it included).
    int SendIdleTimeoutMs = 0;
    int ReceiveIdleTimeoutMs = 0;
    int MaxRedirects = 5;           // 0: redirects are not followed, the 3xx answer is returned
    qint64 MaxResponseSize = 0;     // response body bytes; 0: no limit
    QString CaFile;                 // extra trusted CA certificates (PEM), besides the system store
    QString UserAgent;              // empty: none sent
    TProxySettings Proxy;
    int TraceBodyLimit = 4096;      // bytes of each body that reach the trace
};

// A multipart/form-data body; file parts are streamed from disk when sent.
class TMultipartFormData {
public:
    struct TPart {
        QString Name;
        QString Value;          // text fields (sent as UTF-8)
        QByteArray Data;        // text fields sent as these bytes (HasData)
        bool HasData = false;
        QString FilePath;       // file parts
        QString FileName;       // file name sent (empty: the file's own name)
        QString ContentType;    // empty: none for fields, by extension for files
        bool IsFile = false;
    };

    void AddFormField(const QString& name, const QString& value, const QString& contentType = {});
    // A field whose value goes as the given bytes (a text in another code page).
    void AddFormFieldBytes(const QString& name, const QByteArray& data, const QString& contentType = {});
    void AddFile(const QString& fieldName, const QString& filePath, const QString& fileName = {},
                 const QString& contentType = {});
    const QList<TPart>& Parts() const { return FParts; }
    bool IsEmpty() const { return FParts.isEmpty(); }

private:
    QList<TPart> FParts;
};

// The schemes that answer a server's authentication challenge.
enum class THttpAuth { None, Basic, Digest, Ntlm, Negotiate, Any };

struct THttpRequest {
    QByteArray Method = "GET";
    QString Url;
    THttpHeaders Headers;       // extra headers, sent in this order
    QString BearerToken;        // "Authorization: Bearer ..." to the request's origin; empty: none
    // User and password answering the challenge of the request's origin with
    // the scheme (the exchange of several answers is the client's own).
    THttpAuth Auth = THttpAuth::None;
    QString AuthUser, AuthPassword;
    // At most one body: from memory, streamed from a file, or a multipart form.
    QByteArray Body;
    QString BodyFile;
    QByteArray ContentType;     // of Body or BodyFile
    TMultipartFormData Form;
};

struct THttpResponse {
    TNetError Error = TNetError::None;
    QString ErrorText;          // libcurl's message or ours, with the address (no credentials)
    int StatusCode = 0;         // of the last answer received (0: none)
    QString StatusText;         // its reason phrase
    THttpHeaders Headers;       // of the last answer
    QByteArray Body;            // in memory; after a successful download empty
    QString Url;                // final address
    int RedirectCount = 0;

    // The exchange completed (whatever the status).
    bool Ok() const { return Error == TNetError::None; }
    // Completed with a 2xx status.
    bool Success() const { return Ok() && StatusCode >= 200 && StatusCode < 300; }
    // First header of that name (case-insensitive); empty when absent.
    QByteArray Header(const QByteArray& name) const;
    // Raises ENetError unless Ok().
    void Check() const;
};

struct TNetProgress {
    qint64 DownloadTotal = 0;   // 0 while unknown
    qint64 DownloadNow = 0;
    qint64 UploadTotal = 0;
    qint64 UploadNow = 0;
};

enum class TNetTraceKind { Info, Send, Recv };

class THttpClient {
public:
    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    THttpSettings Settings;

    // Called during transfers (per request and per redirect hop); false cancels.
    std::function<bool(const TNetProgress&)> OnProgress;
    // Lines of the exchange with credentials masked: Send and Recv lines begin
    // with "(SSL)SEND\r" / "(SSL)RECV\r" ("SEND\r" / "RECV\r" without TLS)
    // followed by the header block or the body (cut at Settings.TraceBodyLimit);
    // Info lines carry libcurl's connection and TLS status texts.
    std::function<void(TNetTraceKind kind, const QString& line)> OnTrace;
    // Before each redirect is followed: its number (1, 2, ...), the method and the new address.
    std::function<void(int count, const QByteArray& method, const QString& url)> OnRedirect;

    // Sends the request; the answer's body comes back in memory.
    THttpResponse Execute(const THttpRequest& request);
    // Sends the request; a 2xx answer's body is written to a temporary file in
    // the target's folder and renamed to targetPath when complete. Without
    // overwrite an existing target is an error (TargetExists, nothing sent).
    // Any other answer leaves the target alone and comes back in Body (its
    // first MiB). A failed download leaves no file behind.
    THttpResponse Download(const THttpRequest& request, const QString& targetPath, bool overwrite);

private:
    struct TImpl;
    std::unique_ptr<TImpl> D;
};

// "application/x-www-form-urlencoded" text of the fields, in order.
QByteArray HttpFormUrlEncode(const QList<QPair<QString, QString>>& fields);

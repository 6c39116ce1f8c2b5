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
#include "platform/net/netpolicy.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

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

// What a client is besides its limits (those are its TNetPolicy).
struct THttpSettings {
    int MaxRedirects = 5;           // 0: redirects are not followed, the 3xx answer is returned
    QString CaFile;                 // extra trusted CA certificates (PEM), besides the system store
    QString UserAgent;              // empty: none sent
    TProxySettings Proxy;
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
    // Raises ENetError unless Ok() and the policy accepts the status.
    void Check(const TNetPolicy& policy) const;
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
    explicit THttpClient(const TNetPolicy& policy);
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // The limits of every call: time-outs, answer size (of a download too),
    // and the bound of the trace's bodies (ExcerptChars).
    TNetPolicy Policy;
    THttpSettings Settings;

    // Called during transfers (per request and per redirect hop); false cancels.
    std::function<bool(const TNetProgress&)> OnProgress;
    // Lines of the exchange with credentials masked: Send and Recv lines begin
    // with "(SSL)SEND\r" / "(SSL)RECV\r" ("SEND\r" / "RECV\r" without TLS)
    // followed by the header block or the body (cut at Policy.ExcerptChars);
    // Info lines carry libcurl's connection and TLS status texts.
    std::function<void(TNetTraceKind kind, const QString& line)> OnTrace;
    // Before each redirect is followed: its number (1, 2, ...), the method and the new address.
    std::function<void(int count, const QByteArray& method, const QString& url)> OnRedirect;

    // Sends the request; the answer's body comes back in memory, at most
    // Policy.MaxAnswerBytes of it (more ends the call: TooLarge).
    THttpResponse Execute(const THttpRequest& request);
    // Execute, then the policy's checks: a failure or a status it does not
    // accept raises ENetError.
    THttpResponse Fetch(const THttpRequest& request);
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

#pragma once
// The limits of one outside call, shared by the HTTP client and the SOAP
// transport: how long it may take (connect, the whole call, a floor on the
// speed, the idle time-outs a link keeps), how large its answer may be, which
// statuses and which XML root are an answer, and how much of an answer a log
// line holds. A client cannot be made without one; the defaults are safe for
// a small answer.

#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace pugi {
class xml_node;
}

enum class TNetError {
    None,
    InvalidRequest,   // bad address or settings, several bodies
    Connect,          // name resolution or connection failed (also via the proxy)
    Tls,              // handshake failed, certificate refused
    Timeout,          // connect, total, low-speed or idle time-out
    TooLarge,         // the answer exceeds the policy's MaxAnswerBytes
    Cancelled,        // the progress callback asked to stop
    TooManyRedirects,
    TargetExists,     // download target present and overwrite off
    File,             // a local file could not be read, created, written or renamed
    Status,           // a status the policy does not accept
    BadAnswer,        // not the expected root, namespace or type
    Transfer,         // any other transfer failure (an answer cut before its end too)
};

// A failed outside call; the message is the user's text (Hungarian for the
// policy's own failures).
class ENetError : public Exception {
public:
    ENetError(TNetError kind, const QString& message, int httpStatus = 0)
        : Exception(message), FKind(kind), FHttpStatus(httpStatus) {}
    TNetError Kind() const { return FKind; }
    // The refused status of a Status failure; 0 otherwise.
    int HttpStatus() const { return FHttpStatus; }
    QString ClassName() const override { return QStringLiteral("ENetError"); }

private:
    TNetError FKind;
    int FHttpStatus = 0;
};

struct TNetPolicy {
    int ConnectTimeoutMs = 15000;      // name resolution and connection
    int DeadlineMs = 120000;           // the whole call with its redirects
    // The call ends when fewer than LowSpeedBytes move (either way) within
    // any LowSpeedWindowMs, the wait for the answer included.
    qint64 LowSpeedBytes = 1024;
    int LowSpeedWindowMs = 30000;
    // Idle time-outs a link keeps (0: none): no byte moving at all; no byte of
    // the request moving; no byte of the answer once the request is out.
    int IdleTimeoutMs = 0;
    int SendIdleTimeoutMs = 0;
    int ReceiveIdleTimeoutMs = 0;
    // Bytes of the answer's body kept in memory, or written by a download.
    qint64 MaxAnswerBytes = 8LL * 1024 * 1024;
    QList<int> AcceptedStatuses;       // empty: 200-299
    // An XML answer's root element (local name) and its namespace; empty: not checked.
    QString ExpectedRoot;
    QString ExpectedNamespace;
    // Characters of an answer or body a log line, trace or stored copy keeps.
    int ExcerptChars = 4096;

    // A shorter deadline or window than a time-out the link keeps is raised to it.
    int EffectiveDeadlineMs() const;
    int EffectiveLowSpeedWindowMs() const;
    bool Accepts(int status) const;

    // At most ExcerptChars characters of the text, followed by its full length
    // when it was cut.
    QString Excerpt(const QByteArray& answer) const;
    QString Excerpt(const QString& answer) const;
    // An answer shown to the user as an error: trimmed, at most ExcerptChars
    // characters, masked, followed by the answer's full size when it was cut.
    QString ShownExcerpt(const QByteArray& answer) const;
    QString ShownExcerpt(const QString& answer) const;

    // Raise ENetError with the policy's text.
    void CheckStatus(int status) const;
    // The element's local name and namespace (from its prefix's declaration in
    // scope) against ExpectedRoot and ExpectedNamespace.
    void CheckXmlRoot(pugi::xml_node root) const;
    // The same for a named element and namespace.
    static void CheckXmlElement(pugi::xml_node node, const QString& localName, const QString& nameSpace);

    // The policy's failure texts.
    static QString DeadlineText(int ms);
    static QString LowSpeedText(qint64 bytes, int ms);
    static QString TooLargeText(qint64 limit);
    static QString StatusText(int status);
    static QString NamespaceText(const QString& found);
    static QString RootText(const QString& expected, const QString& found);
    static QString TruncatedText();
};

// While one lives, every call's total deadline is at most its value, below
// any time-out a client keeps: the tests of the clients use it so that a
// silent or trickling answer ends in seconds. Scopes do not nest.
class TNetDeadlineCap {
public:
    explicit TNetDeadlineCap(int ms);
    ~TNetDeadlineCap();
    TNetDeadlineCap(const TNetDeadlineCap&) = delete;
    TNetDeadlineCap& operator=(const TNetDeadlineCap&) = delete;
};

// A link whose answers are files larger than any default: its name and the
// largest file it takes. The limit is read when a call is made, so that a
// test can lower it with TNetLinkLimitCap instead of sending gigabytes.
struct TNetFileLink {
    const char* Name;
    qint64 MaxAnswerBytes;
    // MaxAnswerBytes, or the lower value of a TNetLinkLimitCap of this link.
    qint64 Limit() const;
};

// The update client's builds and the cloud file service's files.
inline constexpr TNetFileLink NetLinkUpdateBuild{"frissites", 2LL * 1024 * 1024 * 1024};
inline constexpr TNetFileLink NetLinkCloudFile{"felhofajl", 2LL * 1024 * 1024 * 1024};

// While one lives, the link's limit is at most bytes. Scopes of one link do
// not nest.
class TNetLinkLimitCap {
public:
    TNetLinkLimitCap(const TNetFileLink& link, qint64 bytes);
    ~TNetLinkLimitCap();
    TNetLinkLimitCap(const TNetLinkLimitCap&) = delete;
    TNetLinkLimitCap& operator=(const TNetLinkLimitCap&) = delete;

private:
    const char* FName;
};

// The namespace an element is in: the declaration of its prefix (or the
// default one) nearest in scope; empty when none.
QString XmlNamespaceOf(pugi::xml_node node);

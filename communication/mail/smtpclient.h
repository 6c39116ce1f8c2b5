#pragma once
// The SMTP client of the mail service: a mail built as MIME (vmime:
// multipart/alternative of a plain and an HTML part, inline pictures by
// content id, attachments, RFC 2047 UTF-8 subject and names; Bcc only in
// the envelope) and sent with libcurl's SMTP over plain TCP, implicit TLS or
// mandatory STARTTLS, with AUTH and SOCKS 4/4A/5 or HTTP CONNECT proxies.
// The conversation goes to trace files with credentials masked and, unless
// asked, without message bodies; the files are rotated by size.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TMailAddress {
    QString Name;      // display name; empty: none
    QString Address;
};

struct TMailInlineImage {
    QString FileName;
    QString ContentId;   // referred to as "cid:" + ContentId
};

struct TMailMessage {
    TMailAddress From;
    QList<TMailAddress> To, Cc, Bcc;
    QString ReplyTo;
    QString Subject;
    QString TextBody;      // the plain part (empty: none)
    QString HtmlBody;      // the HTML part (empty: none)
    QStringList Attachments;   // paths; missing files are skipped
    QList<TMailInlineImage> InlineImages;
    QString NotificationTo;    // read receipt address; empty: none
    QString Mailer;            // X-Mailer; empty: none
};

// The MIME text of the message (CR LF lines). Names of attachments that were
// left out because their file is missing come back in Skipped when given.
QByteArray BuildMimeMessage(const TMailMessage& Message, QStringList* Skipped = nullptr);

enum class TSmtpSecurity {
    None,           // plain TCP, no STARTTLS
    Implicit,       // TLS from the first byte (smtps)
    StartTls,       // STARTTLS, mandatory: a server not offering it fails the send
};

enum class TSmtpProxyKind { None, Http, Socks4, Socks4A, Socks5 };

struct TSmtpTransport {
    QString Host;
    int Port = 25;
    QString User;        // empty: no AUTH
    QString Password;
    TSmtpSecurity Security = TSmtpSecurity::None;
    int MinTlsVersion = 12;   // 10, 11, 12 or 13
    QString CaFile;           // extra trusted CAs beside the system store
    TSmtpProxyKind ProxyKind = TSmtpProxyKind::None;
    QString ProxyHost;
    int ProxyPort = 0;
    QString ProxyUser;
    QString ProxyPassword;
    int TimeoutMs = 120000;
    QString HeloName;         // empty: libcurl's default
};

struct TSmtpTrace {
    QString ProtocolFile;     // the SMTP conversation; empty: none
    QString IoFile;           // the conversation with connection and TLS lines; empty: none
    bool Bodies = false;      // also the message body
    qint64 MaxBytes = 4 * 1024 * 1024;
    int Keep = 3;
};

struct TSmtpResult {
    bool Ok = false;
    QString ErrorText;        // without credentials
    QStringList FailedRecipients;   // addresses the server refused
};

// Sends Data to the envelope recipients. Without Data and recipients
// (CheckOnly) it connects, says hello, logs in and quits. Status lines go
// to OnStatus when given.
TSmtpResult SendSmtp(const TSmtpTransport& Transport, const QString& EnvelopeFrom,
                     const QStringList& EnvelopeRecipients, const QByteArray& Data, const TSmtpTrace& Trace,
                     const std::function<void(const QString&)>& OnStatus = {});

// One line of a trace (Sent: from the client) with AUTH credentials and proxy
// authorization masked; AuthState carries the
// state of a multi-line AUTH LOGIN between calls.
QString MaskSmtpTraceLine(bool Sent, const QString& Line, int& AuthState);
// Writes Text to File, first rotating File when it has grown beyond MaxBytes
// (File.1 newest, up to Keep generations).
void AppendRotated(const QString& File, const QByteArray& Text, qint64 MaxBytes, int Keep);

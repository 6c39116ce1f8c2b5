#pragma once
// The local mail servers of the tests, real processes on 127.0.0.1: the
// SMTP sink (smtpsink.py over aiosmtpd) and the SOCKS5 / HTTP CONNECT proxy
// (mailproxy.py). Each runs while its object lives.

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace mailtest {

class TPyServer {
public:
    ~TPyServer();
    int Port() const { return FPort; }

protected:
    void Start(const QString& script, const QStringList& args);
    QTemporaryDir FDir;

private:
    std::unique_ptr<QProcess> FProcess;
    int FPort = 0;
};

struct TSinkMessage {
    QString MailFrom;
    QStringList Recipients;   // the envelope
    bool Tls = false;
    bool Authenticated = false;
    QByteArray Data;
};

class TSmtpSink : public TPyServer {
public:
    enum class TMode { Plain, StartTls, Implicit };
    struct TOptions {
        TMode Mode = TMode::Plain;
        QString Auth;             // "user:pass" required; empty: no AUTH
        bool DropAfterData = false;
    };
    explicit TSmtpSink(const TOptions& options);
    QList<TSinkMessage> Messages() const;
    QStringList Events() const;
    // The CA that signed the sink's certificate.
    static QString CaFile();
};

class TMailProxy : public TPyServer {
public:
    enum class TKind { Socks5, Http };
    explicit TMailProxy(TKind kind, const QString& auth = QString());
    QStringList Tunnels() const;
};

// What a mail client sees of a received message (parsed with vmime).
struct TParsed {
    QString Subject, From, To, Cc, ReplyTo;
    bool HasBcc = false;
    QByteArray Header(const QByteArray& name) const;   // raw value of the first such field
    QString Plain, Html;
    QStringList AttachmentNames;
    QList<QByteArray> AttachmentData;
    QStringList InlineIds;   // content ids of the pictures beside the HTML
    QByteArray Raw;
};
TParsed Parse(const QByteArray& data);

// tervix4.ini beside the test program naming MailSystemKeyFile while the
// object lives. The test programs of this folder share that file, so its
// holders take turns through a lock file.
class TProgramIni {
public:
    explicit TProgramIni(const QString& systemKeyFile);
    ~TProgramIni();
    TProgramIni(const TProgramIni&) = delete;
    TProgramIni& operator=(const TProgramIni&) = delete;
    static QString Path();

private:
    std::unique_ptr<QLockFile> FLock;
};

}  // namespace mailtest

#include "mailservers.h"

#include "tests/support/httpsserver.h"
#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace mailtest {

TPyServer::~TPyServer()
{
    if (FProcess) {
        FProcess->kill();
        FProcess->waitForFinished(5000);
    }
}

void TPyServer::Start(const QString& script, const QStringList& args)
{
    FProcess = std::make_unique<QProcess>();
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess->start(QStringLiteral("/usr/bin/python3"),
                    QStringList{tvxtest::SourceDir() + QStringLiteral("/tests/communication/") + script} + args);
    if (!FProcess->waitForStarted(10000))
        throw std::runtime_error("cannot start " + script.toStdString());
    while (!FProcess->canReadLine()) {
        if (!FProcess->waitForReadyRead(30000))
            throw std::runtime_error(script.toStdString() + " did not report its port");
    }
    FPort = FProcess->readLine().trimmed().toInt();
    if (FPort <= 0)
        throw std::runtime_error(script.toStdString() + " reported no port");
}

TSmtpSink::TSmtpSink(const TOptions& options)
{
    QStringList args{QStringLiteral("--out"), FDir.filePath(QStringLiteral("out"))};
    const tvxtest::TTestCertFiles& cert = tvxtest::TTestCa::DefaultServerCert();
    switch (options.Mode) {
    case TMode::Plain: args << QStringLiteral("--mode") << QStringLiteral("plain"); break;
    case TMode::StartTls: args << QStringLiteral("--mode") << QStringLiteral("starttls"); break;
    case TMode::Implicit: args << QStringLiteral("--mode") << QStringLiteral("implicit"); break;
    }
    if (options.Mode != TMode::Plain)
        args << QStringLiteral("--cert") << cert.CertFile << QStringLiteral("--key") << cert.KeyFile;
    if (!options.Auth.isEmpty())
        args << QStringLiteral("--auth") << options.Auth;
    if (options.DropAfterData)
        args << QStringLiteral("--drop-after-data");
    Start(QStringLiteral("smtpsink.py"), args);
}

QString TSmtpSink::CaFile()
{
    return tvxtest::TTestCa::Default().CaFile();
}

QList<TSinkMessage> TSmtpSink::Messages() const
{
    QList<TSinkMessage> r;
    QDir out(FDir.filePath(QStringLiteral("out")));
    for (const QString& name : out.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(out.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        TSinkMessage m;
        m.MailFrom = o.value(QStringLiteral("mail_from")).toString();
        for (const QJsonValue& v : o.value(QStringLiteral("rcpt_tos")).toArray())
            m.Recipients << v.toString();
        m.Tls = o.value(QStringLiteral("tls")).toBool();
        m.Authenticated = o.value(QStringLiteral("authenticated")).toBool();
        m.Data = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
        r << m;
    }
    return r;
}

QStringList TSmtpSink::Events() const
{
    QFile f(FDir.filePath(QStringLiteral("out/events.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TMailProxy::TMailProxy(TKind kind, const QString& auth)
{
    QStringList args{QStringLiteral("--kind"), kind == TKind::Socks5 ? QStringLiteral("socks5") : QStringLiteral("http"),
                     QStringLiteral("--log"), FDir.filePath(QStringLiteral("tunnels.log"))};
    if (!auth.isEmpty())
        args << QStringLiteral("--auth") << auth;
    Start(QStringLiteral("mailproxy.py"), args);
}

QStringList TMailProxy::Tunnels() const
{
    QFile f(FDir.filePath(QStringLiteral("tunnels.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace mailtest

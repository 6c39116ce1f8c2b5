#include "mailservers.h"

#include "tests/support/httpsserver.h"
#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vmime/vmime.hpp>
#include <vmime/platforms/posix/posixHandler.hpp>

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

static std::string S(const QByteArray& b)
{
    return std::string(b.constData(), size_t(b.size()));
}

static QString Utf8(const vmime::text& t)
{
    return QString::fromStdString(t.getConvertedText(vmime::charset(vmime::charsets::UTF_8)));
}


static QString Extract(const vmime::shared_ptr<const vmime::contentHandler>& h)
{
    std::string out;
    vmime::utility::outputStreamStringAdapter os(out);
    h->extract(os);
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

TParsed Parse(const QByteArray& data)
{
    vmime::platform::setHandler<vmime::platforms::posix::posixHandler>();
    auto msg = vmime::make_shared<vmime::message>();
    msg->parse(S(data));
    TParsed p;
    p.Raw = data;
    auto h = msg->getHeader();
    p.Subject = Utf8(*h->Subject()->getValue<vmime::text>());
    p.From = QString::fromStdString(h->From()->getValue<vmime::mailbox>()->getEmail().toString());
    p.To = QString::fromStdString(h->To()->getValue()->generate());
    if (h->hasField("Cc"))
        p.Cc = QString::fromStdString(h->Cc()->getValue()->generate());
    p.HasBcc = h->hasField("Bcc");
    vmime::messageParser mp(msg);
    for (size_t i = 0; i < mp.getTextPartCount(); ++i) {
        auto tp = mp.getTextPartAt(i);
        if (tp->getType().getSubType() == vmime::mediaTypes::TEXT_HTML) {
            auto html = vmime::dynamicCast<const vmime::htmlTextPart>(tp);
            p.Html = Extract(html->getText());
            p.Plain = Extract(html->getPlainText());
            for (size_t j = 0; j < html->getObjectCount(); ++j)
                p.InlineIds << QString::fromStdString(html->getObjectAt(j)->getReferenceId());
        } else {
            p.Plain = Extract(tp->getText());
        }
    }
    for (size_t i = 0; i < mp.getAttachmentCount(); ++i) {
        auto a = mp.getAttachmentAt(i);
        p.AttachmentNames << QString::fromStdString(a->getName().getConvertedText(vmime::charset(vmime::charsets::UTF_8)));
        std::string out;
        vmime::utility::outputStreamStringAdapter os(out);
        a->getData()->extract(os);
        p.AttachmentData << QByteArray(out.data(), qsizetype(out.size()));
    }
    return p;
}

QByteArray TParsed::Header(const QByteArray& name) const
{
    const qsizetype end = Raw.indexOf("\r\n\r\n");
    for (const QByteArray& line : Raw.left(end).split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return QByteArray();
}

TProgramIni::TProgramIni(const QString& systemKeyFile)
    : FLock(std::make_unique<QLockFile>(Path() + QStringLiteral(".lock")))
{
    FLock->setStaleLockTime(0);
    if (!FLock->lock())
        throw std::runtime_error("cannot lock " + Path().toStdString());
    QFile ini(Path());
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + Path().toStdString());
    ini.write("[tervix]\nMailSystemKeyFile=" + QFile::encodeName(systemKeyFile) + "\n");
}

TProgramIni::~TProgramIni()
{
    QFile::remove(Path());
    FLock->unlock();
}

QString TProgramIni::Path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tervix4.ini");
}

}  // namespace mailtest

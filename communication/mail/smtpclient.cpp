#include "smtpclient.h"

#include "platform/core/exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUuid>

#include <curl/curl.h>
#include <vmime/contentTypeField.hpp>
#include <vmime/vmime.hpp>
#include <vmime/platforms/posix/posixHandler.hpp>

#include <cstring>
#include <memory>
#include <mutex>

// --- MIME ------------------------------------------------------------------------------

namespace {

void EnsureVmimePlatform()
{
    static std::once_flag once;
    std::call_once(once, [] { vmime::platform::setHandler<vmime::platforms::posix::posixHandler>(); });
}

std::string U8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

vmime::text Utf8Text(const QString& s)
{
    return vmime::text(U8(s), vmime::charset(vmime::charsets::UTF_8));
}

vmime::shared_ptr<vmime::mailbox> Mailbox(const TMailAddress& a)
{
    if (a.Name.isEmpty())
        return vmime::make_shared<vmime::mailbox>(vmime::emailAddress(U8(a.Address)));
    return vmime::make_shared<vmime::mailbox>(Utf8Text(a.Name), vmime::emailAddress(U8(a.Address)));
}

vmime::addressList AddressList(const QList<TMailAddress>& list)
{
    vmime::addressList r;
    for (const TMailAddress& a : list)
        if (!a.Address.isEmpty())
            r.appendAddress(Mailbox(a));
    return r;
}

vmime::mediaType MediaTypeOf(const QString& file)
{
    static const QMimeDatabase db;
    return vmime::mediaType(U8(db.mimeTypeForFile(file).name()));
}

// The charset a text file is written in: a byte-order mark, else plain ASCII,
// else UTF-8 when it decodes as such, else the Central European Windows code page.
std::string TextCharsetOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return vmime::charsets::UTF_8;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return vmime::charsets::UTF_16;
    bool ascii = true;
    for (const char c : bytes)
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return vmime::charsets::US_ASCII;
    QStringDecoder dec(QStringDecoder::Utf8);
    const QString text = dec(bytes);
    return dec.hasError() ? vmime::charsets::WINDOWS_1250 : vmime::charsets::UTF_8;
}

// The message's id: unique, at the domain of the sender's address.
vmime::messageId MessageIdFor(const QString& from)
{
    QString domain = from.mid(from.lastIndexOf(u'@') + 1).trimmed();
    if (!from.contains(u'@') || domain.isEmpty())
        domain = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    const QString left = QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + u'.'
                         + QUuid::createUuid().toString(QUuid::Id128);
    return vmime::messageId(U8(left), U8(domain));
}

}  // namespace

QByteArray BuildMimeMessage(const TMailMessage& Message, QStringList* Skipped)
{
    EnsureVmimePlatform();
    try {
        vmime::messageBuilder mb;
        mb.setExpeditor(*Mailbox(Message.From));
        mb.setRecipients(AddressList(Message.To));
        if (!Message.Cc.isEmpty())
            mb.setCopyRecipients(AddressList(Message.Cc));
        // Bcc recipients travel in the envelope only.
        mb.setSubject(Utf8Text(Message.Subject));

        if (!Message.HtmlBody.isEmpty()) {
            mb.constructTextPart(vmime::mediaType(vmime::mediaTypes::TEXT, vmime::mediaTypes::TEXT_HTML));
            auto part = vmime::dynamicCast<vmime::htmlTextPart>(mb.getTextPart());
            part->setCharset(vmime::charset(vmime::charsets::UTF_8));
            QString html = Message.HtmlBody;
            for (const TMailInlineImage& img : Message.InlineImages) {
                QFile f(img.FileName);
                if (!f.open(QIODevice::ReadOnly)) {
                    if (Skipped)
                        Skipped->append(img.FileName);
                    continue;
                }
                const QByteArray bytes = f.readAll();
                auto obj = part->addObject(vmime::make_shared<vmime::stringContentHandler>(
                                               std::string(bytes.constData(), size_t(bytes.size()))),
                                           MediaTypeOf(img.FileName));
                // The HTML names the picture; the part carries the id vmime made.
                html.replace(QStringLiteral("cid:") + img.ContentId,
                             QString::fromStdString(obj->getReferenceId()));
            }
            part->setText(vmime::make_shared<vmime::stringContentHandler>(U8(html)));
            if (!Message.TextBody.isEmpty())
                part->setPlainText(vmime::make_shared<vmime::stringContentHandler>(U8(Message.TextBody)));
        } else {
            mb.getTextPart()->setCharset(vmime::charset(vmime::charsets::UTF_8));
            mb.getTextPart()->setText(vmime::make_shared<vmime::stringContentHandler>(U8(Message.TextBody)));
        }

        QList<std::pair<QString, std::string>> attached;   // name and charset of each attached file
        for (const QString& path : Message.Attachments) {
            QFile f(path);
            if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
                if (Skipped)
                    Skipped->append(path);
                continue;
            }
            const QByteArray bytes = f.readAll();
            auto att = vmime::make_shared<vmime::defaultAttachment>(
                vmime::make_shared<vmime::stringContentHandler>(std::string(bytes.constData(), size_t(bytes.size()))),
                MediaTypeOf(path), vmime::text(), vmime::word(U8(QFileInfo(path).fileName()), vmime::charsets::UTF_8));
            mb.appendAttachment(att);
            attached.append({QFileInfo(path).fileName(), TextCharsetOf(bytes)});
        }

        vmime::shared_ptr<vmime::message> msg = mb.construct();
        vmime::shared_ptr<vmime::header> h = msg->getHeader();
        h->MessageId()->setValue(MessageIdFor(Message.From.Address));
        // The attachments are the last parts of the mixed body, in their order.
        const vmime::shared_ptr<vmime::body> body = msg->getBody();
        for (qsizetype i = 0; i < attached.size(); ++i) {
            const vmime::shared_ptr<vmime::bodyPart> part =
                body->getPartAt(body->getPartCount() - size_t(attached.size()) + size_t(i));
            auto ct = vmime::dynamicCast<vmime::contentTypeField>(part->getHeader()->ContentType());
            const auto type = vmime::dynamicCast<const vmime::mediaType>(ct->getValue());
            if (type && type->getType() == vmime::mediaTypes::TEXT)
                ct->setCharset(vmime::charset(attached.at(i).second));
            ct->appendParameter(vmime::make_shared<vmime::parameter>(
                "name", vmime::word(U8(attached.at(i).first), vmime::charsets::UTF_8)));
        }
        if (!Message.ReplyTo.isEmpty())
            h->ReplyTo()->setValue(*Mailbox({QString(), Message.ReplyTo}));
        if (!Message.NotificationTo.isEmpty()) {
            vmime::mailboxList to;
            to.appendMailbox(Mailbox({QString(), Message.NotificationTo}));
            h->getField("Disposition-Notification-To")->setValue(to);
            h->getField("Return-Receipt-To")->setValue(vmime::text(U8(Message.NotificationTo)));
        }
        if (!Message.Mailer.isEmpty())
            h->getField("X-Mailer")->setValue(vmime::text(U8(Message.Mailer)));

        // Non-ASCII parameter values go out twice: RFC 2231 and, for the
        // readers that know only that, RFC 2047 words in the plain value.
        vmime::generationContext ctx(vmime::generationContext::getDefaultContext());
        ctx.setEncodedParameterValueMode(vmime::generationContext::PARAMETER_VALUE_RFC2231_AND_RFC2047);
        std::string out;
        vmime::utility::outputStreamStringAdapter os(out);
        msg->generate(ctx, os);
        return QByteArray(out.data(), qsizetype(out.size()));
    } catch (const vmime::exception& e) {
        throw Exception(QStringLiteral("A levél összeállítása nem sikerült: ") + QString::fromUtf8(e.what()));
    }
}

// --- Traces --------------------------------------------------------------------------------

void AppendRotated(const QString& File, const QByteArray& Text, qint64 MaxBytes, int Keep)
{
    if (File.isEmpty())
        return;
    const QFileInfo fi(File);
    if (MaxBytes > 0 && fi.exists() && fi.size() + Text.size() > MaxBytes) {
        QFile::remove(File + u'.' + QString::number(qMax(1, Keep)));
        for (int i = qMax(1, Keep) - 1; i >= 1; --i)
            QFile::rename(File + u'.' + QString::number(i), File + u'.' + QString::number(i + 1));
        if (Keep >= 1)
            QFile::rename(File, File + QStringLiteral(".1"));
        else
            QFile::remove(File);
    }
    QFile f(File);
    if (f.open(QIODevice::Append))
        f.write(Text);
}

QString MaskSmtpTraceLine(bool Sent, const QString& Line, int& AuthState)
{
    if (!Sent) {
        // Any reply but "334" (continue) ends the exchange of credentials.
        if (AuthState != 0 && !Line.startsWith(QLatin1String("334")))
            AuthState = 0;
        return Line;
    }
    if (Line.startsWith(QLatin1String("Proxy-Authorization:"), Qt::CaseInsensitive)
        || Line.startsWith(QLatin1String("Authorization:"), Qt::CaseInsensitive))
        return Line.left(Line.indexOf(u':') + 1) + QStringLiteral(" ***");
    if (Line.startsWith(QLatin1String("AUTH "), Qt::CaseInsensitive)) {
        AuthState = 1;
        const QStringList parts = Line.split(u' ', Qt::SkipEmptyParts);
        return parts.size() > 2 ? parts.at(0) + u' ' + parts.at(1) + QStringLiteral(" ***") : Line;
    }
    if (AuthState != 0)
        return QStringLiteral("***");
    return Line;
}

// --- SMTP ----------------------------------------------------------------------------------

namespace {

struct TCurlGlobal {
    TCurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct TSession {
    const TSmtpTransport* T = nullptr;
    const TSmtpTrace* Trace = nullptr;
    const std::function<void(const QString&)>* OnStatus = nullptr;
    QByteArray Data;
    qsizetype Pos = 0;
    int AuthState = 0;
    bool InData = false;          // the message body is going out
    bool DataHeaderDone = false;  // its header block has been traced
    QByteArray DataHead;
    qint64 DataTraced = 0;
    QString LastRcpt;
    QStringList Failed;
    QByteArray PendingIn, PendingOut;
    bool Connected = false;

    void Status(const QString& s) const
    {
        if (OnStatus && *OnStatus)
            (*OnStatus)(s);
    }
    void Write(const QString& prefix, const QString& line, bool ioOnly)
    {
        const QByteArray text =
            (QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz ")) + prefix + line + u'\n')
                .toUtf8();
        if (!ioOnly)
            AppendRotated(Trace->ProtocolFile, text, Trace->MaxBytes, Trace->Keep);
        AppendRotated(Trace->IoFile, text, Trace->MaxBytes, Trace->Keep);
    }
    void Lines(bool sent, QByteArray& pending, const char* data, size_t size)
    {
        pending.append(data, qsizetype(size));
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            QString line = QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
            if (line.endsWith(u'\r'))
                line.chop(1);
            Command(sent, line);
        }
    }
    void Command(bool sent, const QString& raw)
    {
        const QString line = MaskSmtpTraceLine(sent, raw, AuthState);
        Write(sent ? QStringLiteral("Sent: ") : QStringLiteral("Recv: "), line, false);
        if (sent) {
            if (raw.startsWith(QLatin1String("RCPT TO:"), Qt::CaseInsensitive))
                LastRcpt = raw.mid(8).trimmed().remove(u'<').remove(u'>');
            else
                LastRcpt.clear();
            if (raw.compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0) {
                InData = true;
                DataHeaderDone = false;
                DataHead.clear();
                DataTraced = 0;
                Status(QStringLiteral(" (SMTP): Work-Write Begin, Max: %1").arg(Data.size()));
            }
        } else {
            const int code = raw.left(3).toInt();
            if (!LastRcpt.isEmpty() && code >= 400) {
                Failed << LastRcpt;
                Status(QStringLiteral(" (SMTP): FailedRecipient (%1, %2, %3)").arg(LastRcpt).arg(code).arg(raw.mid(4)));
            }
            if (!LastRcpt.isEmpty() && raw.size() > 3 && raw.at(3) == u' ')
                LastRcpt.clear();
            if (InData && code != 354 && code != 0) {
                InData = false;
                if (!DataHeaderDone && !DataHead.isEmpty())
                    DataBlock(true);
                Status(QStringLiteral(" (SMTP): Work-Write End"));
            }
        }
    }
    // The message data: the header block always, the body only when asked.
    void DataOut(const char* data, size_t size)
    {
        if (Trace->Bodies) {
            Write(QStringLiteral("Sent: "), QString::fromUtf8(data, qsizetype(size)), false);
            return;
        }
        if (DataHeaderDone) {
            DataTraced += qint64(size);
            return;
        }
        DataHead.append(data, qsizetype(size));
        if (DataHead.indexOf("\r\n\r\n") >= 0)
            DataBlock(false);
    }
    void DataBlock(bool atEnd)
    {
        const qsizetype end = DataHead.indexOf("\r\n\r\n");
        const QByteArray head = end >= 0 ? DataHead.left(end + 2) : DataHead;
        Write(QStringLiteral("Sent: "), QString::fromUtf8(head), false);
        Write(QStringLiteral("Sent: "),
              QStringLiteral("[message body not traced: %1 bytes]").arg(Data.size() - head.size() - 2), false);
        DataHeaderDone = true;
        Q_UNUSED(atEnd);
    }
    void Info(const QString& text)
    {
        Write(QStringLiteral("Stat: "), text, true);
        if (text.startsWith(QLatin1String("Connected to"))) {
            Connected = true;
            Status(QStringLiteral(" (SMTP): %1, Connected").arg(T->Host));
        } else if (text.startsWith(QLatin1String("SSL connection using"))
                   || text.startsWith(QLatin1String("Server certificate"))
                   || text.startsWith(QLatin1String("SSL certificate verify"))) {
            Status(QStringLiteral(" (IOSSLHandler Info): ") + text);
        } else if (text.contains(QLatin1String("proxy"), Qt::CaseInsensitive)
                   || text.contains(QLatin1String("SOCKS"))) {
            Status(QStringLiteral(" (Proxy): StatusText, ") + text);
        }
    }
};

int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* s = static_cast<TSession*>(user);
    switch (type) {
    case CURLINFO_TEXT: {
        QString t = QString::fromUtf8(data, qsizetype(size)).trimmed();
        if (!t.isEmpty())
            s->Info(t);
        break;
    }
    case CURLINFO_HEADER_OUT: s->Lines(true, s->PendingOut, data, size); break;
    case CURLINFO_HEADER_IN: s->Lines(false, s->PendingIn, data, size); break;
    case CURLINFO_DATA_OUT: s->DataOut(data, size); break;
    default: break;   // TLS records, downloaded data
    }
    return 0;
}

size_t ReadCallback(char* buffer, size_t size, size_t nitems, void* user)
{
    auto* s = static_cast<TSession*>(user);
    const size_t n = qMin(size * nitems, size_t(s->Data.size() - s->Pos));
    std::memcpy(buffer, s->Data.constData() + s->Pos, n);
    s->Pos += qsizetype(n);
    return n;
}

size_t DiscardCallback(char*, size_t size, size_t nmemb, void*)
{
    return size * nmemb;
}

struct TCurlFree {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct TSlistFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

TSmtpResult SendSmtp(const TSmtpTransport& Transport, const QString& EnvelopeFrom,
                     const QStringList& EnvelopeRecipients, const QByteArray& Data, const TSmtpTrace& Trace,
                     const std::function<void(const QString&)>& OnStatus)
{
    static TCurlGlobal global;
    TSmtpResult result;
    if (Transport.Host.trimmed().isEmpty()) {
        result.ErrorText = QStringLiteral("Nincs megadva SMTP szerver.");
        return result;
    }
    const bool checkOnly = Data.isEmpty();
    if (!checkOnly && EnvelopeRecipients.isEmpty()) {
        result.ErrorText = QStringLiteral("Nincs címzett.");
        return result;
    }
    std::unique_ptr<CURL, TCurlFree> h(curl_easy_init());
    if (!h) {
        result.ErrorText = QStringLiteral("curl_easy_init failed");
        return result;
    }
    CURL* H = h.get();
    TSession s;
    s.T = &Transport;
    s.Trace = &Trace;
    s.OnStatus = &OnStatus;
    s.Data = Data;

    const QString scheme = Transport.Security == TSmtpSecurity::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp");
    QString host = Transport.Host.trimmed();
    if (host.contains(u':') && !host.startsWith(u'['))
        host = u'[' + host + u']';
    QString url = QStringLiteral("%1://%2:%3").arg(scheme, host).arg(Transport.Port);
    if (!Transport.HeloName.isEmpty())
        url += u'/' + Transport.HeloName;
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(H, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(H, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(H, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(H, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(H, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    if (Transport.TimeoutMs > 0)
        curl_easy_setopt(H, CURLOPT_TIMEOUT_MS, long(Transport.TimeoutMs));
    // STARTTLS is mandatory when chosen: a server that does not offer it
    // fails the send before any credential is sent.
    curl_easy_setopt(H, CURLOPT_USE_SSL,
                     long(Transport.Security == TSmtpSecurity::StartTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    long tls = CURL_SSLVERSION_TLSv1_2;
    switch (Transport.MinTlsVersion) {
    case 10: tls = CURL_SSLVERSION_TLSv1_0; break;
    case 11: tls = CURL_SSLVERSION_TLSv1_1; break;
    case 13: tls = CURL_SSLVERSION_TLSv1_3; break;
    default: break;
    }
    curl_easy_setopt(H, CURLOPT_SSLVERSION, tls);
    curl_easy_setopt(H, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(H, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Transport.CaFile.isEmpty()) {
        curl_easy_setopt(H, CURLOPT_CAINFO, QFile::encodeName(Transport.CaFile).constData());
        curl_easy_setopt(H, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    if (!Transport.User.isEmpty()) {
        curl_easy_setopt(H, CURLOPT_USERNAME, Transport.User.toUtf8().constData());
        curl_easy_setopt(H, CURLOPT_PASSWORD, Transport.Password.toUtf8().constData());
    }
    if (Transport.ProxyKind != TSmtpProxyKind::None) {
        static const char* const schemes[] = {"", "http", "socks4", "socks4a", "socks5h"};
        const QString proxy = QStringLiteral("%1://%2:%3")
                                  .arg(QLatin1String(schemes[int(Transport.ProxyKind)]), Transport.ProxyHost)
                                  .arg(Transport.ProxyPort);
        curl_easy_setopt(H, CURLOPT_PROXY, proxy.toUtf8().constData());
        if (Transport.ProxyKind == TSmtpProxyKind::Http)
            curl_easy_setopt(H, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (!Transport.ProxyUser.isEmpty()) {
            curl_easy_setopt(H, CURLOPT_PROXYUSERNAME, Transport.ProxyUser.toUtf8().constData());
            curl_easy_setopt(H, CURLOPT_PROXYPASSWORD, Transport.ProxyPassword.toUtf8().constData());
        }
    } else {
        curl_easy_setopt(H, CURLOPT_PROXY, "");
    }
    curl_easy_setopt(H, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(H, CURLOPT_DEBUGFUNCTION, DebugCallback);
    curl_easy_setopt(H, CURLOPT_DEBUGDATA, &s);
    curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, DiscardCallback);

    std::unique_ptr<curl_slist, TSlistFree> rcpt;
    if (checkOnly) {
        curl_easy_setopt(H, CURLOPT_CUSTOMREQUEST, "NOOP");
    } else {
        curl_easy_setopt(H, CURLOPT_MAIL_FROM, (u'<' + EnvelopeFrom.trimmed() + u'>').toUtf8().constData());
        curl_slist* l = nullptr;
        for (const QString& r : EnvelopeRecipients)
            l = curl_slist_append(l, (u'<' + r.trimmed() + u'>').toUtf8().constData());
        rcpt.reset(l);
        curl_easy_setopt(H, CURLOPT_MAIL_RCPT, l);
        // As the server decides per recipient: the mail goes to those accepted.
        curl_easy_setopt(H, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
        curl_easy_setopt(H, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(H, CURLOPT_READFUNCTION, ReadCallback);
        curl_easy_setopt(H, CURLOPT_READDATA, &s);
        curl_easy_setopt(H, CURLOPT_INFILESIZE_LARGE, curl_off_t(Data.size()));
    }

    const CURLcode rc = curl_easy_perform(H);
    if (s.Connected)
        s.Status(QStringLiteral(" (SMTP): %1, Disconnected").arg(Transport.Host));
    result.FailedRecipients = s.Failed;
    if (rc == CURLE_OK) {
        result.Ok = true;
    } else {
        QString text = QString::fromUtf8(curl_easy_strerror(rc));
        const QString detail = QString::fromUtf8(errbuf).trimmed();
        if (!detail.isEmpty() && detail != text)
            text += QStringLiteral(" (") + detail + u')';
        result.ErrorText = text;
        if (rc == CURLE_USE_SSL_FAILED)
            s.Status(QStringLiteral(" (SMTP): TLS Not Available"));
        s.Write(QStringLiteral("Stat: "), QStringLiteral("Failed: ") + text, false);
    }
    return result;
}

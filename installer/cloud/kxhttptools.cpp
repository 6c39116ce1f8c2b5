/*
 * Sends one request through THttpClient and turns whatever happens into result fields. Post clears
 * the old results, builds the network policy, proxy settings, headers and body from the public
 * fields, executes the request and decodes the answer by its byte order mark or charset. Callers
 * set the fields and SetHeader first, call Post, then read StatusCode before the texts. Failures
 * travel inside Post as exceptions and end as StatusCode -1.
 */
#include "installer/cloud/kxhttptools.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/net/httpclient.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

// The answer text: by the charset of its content type, else UTF-8 (a byte
// order mark wins).
QString DecodeAnswer(const THttpResponse& resp)
{
    const QByteArray& body = resp.Body;
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.mid(3));
    // The decoder is given no fixed byte order and takes it from the mark itself.
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16);
        return dec(body);
    }
    QByteArray charset;
    // Lower-casing the whole value makes the search for charset= and the comparisons below
    // independent of case. With text/xml; charset="UTF-8"; a=b the cut at the semicolon leaves
    // "utf-8" in quotes, and then the quotes are dropped.
    const QByteArray ct = resp.Header("Content-Type").toLower();
    const int at = ct.indexOf("charset=");
    if (at >= 0) {
        charset = ct.mid(at + 8).trimmed();
        const int end = charset.indexOf(';');
        if (end >= 0)
            charset = charset.left(end).trimmed();
        if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
            charset = charset.mid(1, charset.size() - 2);
    }
    if (charset == "windows-1250" || charset == "cp1250")
        return codepage::DecodeAnsi(body);
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii")
        return QString::fromLatin1(body);
    if (charset == "utf-16" || charset == "utf-16le" || charset == "utf-16be") {
        QStringDecoder dec(charset == "utf-16be" ? QStringDecoder::Utf16BE
                           : charset == "utf-16le" ? QStringDecoder::Utf16LE
                                                   : QStringDecoder::Utf16);
        return dec(body);
    }
    return QString::fromUtf8(body);
}

// Accepts 0, 1 or 2, with blanks around it allowed. Anything else raises, which Post turns into
// StatusCode -1 before a request is sent.
TProxyMode ProxyModeOf(const QString& setting)
{
    bool ok = false;
    const int n = setting.trimmed().toInt(&ok);
    if (ok) {
        switch (n) {
        case 0: return TProxyMode::Default;
        case 1: return TProxyMode::None;
        case 2: return TProxyMode::Server;
        default: break;
        }
    }
    throw Exception(QStringLiteral("Érvénytelen proxy beállítás: ") + setting);
}

}  // namespace

TKXHTTPXMLObject::TKXHTTPXMLObject(QObject* aOwner) : QObject(aOwner) {}

TKXHTTPXMLObject::~TKXHTTPXMLObject() = default;

void TKXHTTPXMLObject::SetHeader(const TKXKeyValueArray& Header)
{
    FHeader = Header;
}

void TKXHTTPXMLObject::Post(const QString& Method, const QString& ContentType)
{
    StatusCode = 0;
    StatusText.clear();
    // Both results go back to unassigned, so after a failure no text of an earlier call on the
    // same object is left.
    ResultText = Unassigned();
    ResultXMLText = Unassigned();
    try {
        TNetPolicy policy;
        // libcurl limits name resolution and connection as one phase: its
        // limit is the sum of the two (a resolve of 0 adds nothing); a
        // connect of 0 is the policy's.
        if (ConnectTimeout > 0)
            policy.ConnectTimeoutMs = ConnectTimeout + std::max(ResolveTimeout, 0);
        // Send and receive each on their own; 0 is none.
        policy.SendIdleTimeoutMs = std::max(SendTimeout, 0);
        policy.ReceiveIdleTimeoutMs = std::max(ReceiveTimeout, 0);
        policy.MaxAnswerBytes = 16LL * 1024 * 1024;
        THttpClient http(policy);
        THttpSettings& s = http.Settings;
        s.CaFile = CAFile;
        s.UserAgent = QStringLiteral("ROZuvavi");
        if (!ProxySetting.isEmpty()) {
            s.Proxy.Mode = ProxyModeOf(ProxySetting);
            s.Proxy.Server = ProxyServer;
            s.Proxy.Bypass = ProxyBypassList;
        }
        // The credentials do not depend on ProxySetting: they are set even when the proxy mode was
        // left untouched.
        if (!ProxyUserName.isEmpty()) {
            s.Proxy.UserName = ProxyUserName;
            s.Proxy.Password = ProxyPassword;
        }

        THttpRequest req;
        req.Method = Method.toLatin1();
        req.Url = URL;
        req.Headers.append(qMakePair(QByteArray("Content-Type"), ContentType.toUtf8()));
        for (const TKXKeyValueRec& h : FHeader) {
            if (!h.Key.isEmpty())
                req.Headers.append(qMakePair(h.Key.toUtf8(), VarToStr(h.Value).toUtf8()));
        }
        req.Body = InputXMLText.toUtf8();
        req.ContentType = ContentType.toUtf8();

        const THttpResponse resp = http.Execute(req);
        // Ok() speaks of the transport only: an answer with an HTTP error status such as 401
        // passes here, and its text is still decoded and kept.
        if (!resp.Ok())
            throw Exception(resp.ErrorText);
        StatusCode = resp.StatusCode;
        StatusText = resp.StatusText;
        const QString answer = DecodeAnswer(resp);
        ResultText = answer;
        // Either mark may stand anywhere in the text. Without one, normal mode keeps the HTTP
        // status and ResultText and leaves ResultXMLText unassigned; with NormalHTTPMode off the
        // status becomes -2 and the answer is also put into StatusText.
        if (!IgnoreXMLHeaderChecking && !answer.contains(QLatin1String("<?XML"), Qt::CaseInsensitive)
            && !answer.contains(QLatin1String("<SOAP"), Qt::CaseInsensitive)) {
            if (NormalHTTPMode)
                return;
            StatusCode = -2;
            StatusText = QStringLiteral("Nem várt eredmény: ")
                         + (answer.isEmpty() ? QStringLiteral("ismeretlen hiba") : answer);
            return;
        }
        ResultXMLText = answer;
    } catch (const Exception& e) {
        StatusCode = -1;
        StatusText = e.Message();
    } catch (const std::exception& e) {
        StatusCode = -1;
        StatusText = QString::fromLocal8Bit(e.what());
    }
}

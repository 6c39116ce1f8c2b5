/*
 * Call takes one request from settings to answer: it copies the settings, lets a callback change
 * the copy, turns the envelope into bytes, posts them and parses what comes back. The outcome is
 * decided in a fixed order: transfer failure, refused XML, SOAP fault, HTTP status, missing
 * envelope, unexpected payload. The log texts go through Log, which masks them, while the envelope
 * callbacks get the raw bytes. The soapxml helpers match elements by local name alone, so Call
 * checks the namespace separately where it matters.
 */
#include "platform/net/soaptransport.h"

#include "platform/net/credmask.h"
#include "platform/core/xmlload.h"
#include "platform/net/httpclient.h"

#include <QUrl>

#include <cstring>
#include <sstream>

namespace soapxml {

QString LocalName(pugi::xml_node node)
{
    // "s:Body" has its colon at 1 and gives "Body"; a name without a colon is returned whole.
    const QString name = QString::fromUtf8(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

pugi::xml_node Child(pugi::xml_node node, const char* localName)
{
    // As UTF-8 bytes: the same as comparing the decoded names for a valid
    // wanted name, without a text made for every child.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        // Text, comments and other node kinds are passed over. A null parent has no children, so
        // lookups can be chained and end in a null node.
        if (c.type() != pugi::node_element)
            continue;
        const char* name = c.name();
        const char* colon = std::strchr(name, ':');
        if (std::strcmp(colon ? colon + 1 : name, localName) == 0)
            return c;
    }
    return {};
}

bool IsNil(pugi::xml_node node)
{
    // Any prefix is taken, as its namespace is not looked up; both true forms of an XML Schema
    // boolean count, "true" and "1".
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const QString name = QString::fromUtf8(a.name());
        if ((name == QLatin1String("nil") || name.endsWith(QLatin1String(":nil")))
            && (QLatin1String(a.value()) == QLatin1String("true") || QLatin1String(a.value()) == QLatin1String("1")))
            return true;
    }
    return false;
}

QString Text(pugi::xml_node node)
{
    // Reads the first text or CDATA child only. A null or empty element gives an empty string,
    // which lets the fault code pass it the result of Child unchecked.
    return QString::fromUtf8(node.text().get());
}

pugi::xml_node AddText(pugi::xml_node parent, const QString& qualifiedName, const QString& text)
{
    pugi::xml_node n = parent.append_child(qualifiedName.toUtf8().constData());
    // Without text the element stays empty, with no text node. Characters such as "&" are escaped
    // when the document is saved, so callers pass plain text.
    if (!text.isEmpty())
        n.text().set(text.toUtf8().constData());
    return n;
}

}  // namespace soapxml

TSoapEnvelope::TSoapEnvelope()
{
    // The three nodes are handles into FDoc and are valid only as long as it lives. The prefix "s"
    // is declared here once for the envelope, header and body.
    FEnvelope = FDoc.append_child("s:Envelope");
    FEnvelope.append_attribute("xmlns:s") = SoapEnvelopeNamespace;
    FBody = FEnvelope.append_child("s:Body");
}

pugi::xml_node TSoapEnvelope::Header()
{
    // SOAP 1.1 wants the header ahead of the body, and the body already exists, so the header is
    // inserted before it and not appended.
    if (!FHeader)
        FHeader = FEnvelope.insert_child_before("s:Header", FBody);
    return FHeader;
}

QByteArray TSoapEnvelope::ToBytes() const
{
    std::ostringstream out;
    // The declaration is written by hand to name the encoding, and format_no_declaration keeps
    // pugixml from adding a second one. The raw format adds no indentation to the message.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    FDoc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

TNetPolicy SoapPolicy()
{
    // Fields not set here keep the TNetPolicy defaults. SendIdleTimeoutMs thus stays 0, which Call
    // replaces with the 60000 ms of the receive time-out.
    TNetPolicy p;
    p.ConnectTimeoutMs = 15000;
    p.ReceiveIdleTimeoutMs = 60000;
    p.MaxAnswerBytes = 8LL * 1024 * 1024;
    return p;
}

TSoapTransport::TSoapTransport(const TSoapSettings& settings) : FSettings(settings) {}

TSoapTransport::~TSoapTransport() = default;

QString TSoapTransport::Masked(const QString& text) const
{
    QString s = MaskCredentials(text);
    for (const QString& secret : Secrets) {
        // Replacing an empty string would put the asterisks between all the characters of the
        // text.
        if (secret.isEmpty())
            continue;
        s.replace(secret, QStringLiteral("***"));
        // Inside an envelope a secret stands in its XML form: "a&b" appears as "a&amp;b", which
        // the plain replacement would miss.
        s.replace(secret.toHtmlEscaped(), QStringLiteral("***"));
    }
    return s;
}

QString TSoapTransport::Excerpt(const QByteArray& body) const
{
    // The size is in bytes and the limit in characters; a body of at most limit bytes cannot hold
    // more characters than that. Such a body is returned unmasked, and Log masks it.
    const int limit = qMax(0, FSettings.Policy.ExcerptChars);
    if (body.size() <= limit)
        return QString::fromUtf8(body);
    // Cut before masking, with room for a value that runs across the cut.
    const QString text = QString::fromUtf8(body.left(qsizetype(limit) * 4 + 4096));
    // A UTF-8 character takes at most 4 bytes, so the bytes taken cover the limit. With a limit of
    // 4096, up to 20480 bytes are decoded, 8192 characters masked and 4096 kept.
    return Masked(text.left(limit + 4096)).left(limit)
           + QStringLiteral("\r... (a %1 bájtos üzenet többi része nem került a naplóba)").arg(body.size());
}

void TSoapTransport::Log(const QString& line) const
{
    if (OnLog)
        OnLog(Masked(line));
}

TSoapAnswer TSoapTransport::Call(const QString& soapAction, const TSoapEnvelope& envelope, const QString& answerElement,
                                 const QString& answerNamespace)
{
    // A copy, so that what OnBeforePost changes ends with this call. The callback runs before the
    // address check, so an address it sets is checked too.
    TSoapSettings settings = FSettings;
    if (OnBeforePost)
        OnBeforePost(settings);
    const QUrl url(settings.Url);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty()) {
        const QString msg = QStringLiteral("A SOAP szolgáltatás címe nem HTTPS cím: \"%1\"").arg(SafeUrl(settings.Url));
        Log(msg);
        throw ESoapError(msg);
    }

    THttpClient http(settings.Policy);
    // Without its own limit, sending gets the same idle time-out as receiving.
    if (http.Policy.SendIdleTimeoutMs <= 0)
        http.Policy.SendIdleTimeoutMs = http.Policy.ReceiveIdleTimeoutMs;
    http.Settings.CaFile = settings.CaFile;
    // No redirect is allowed: the https check above covered this address only, and the request
    // carries the envelope and perhaps a login.
    http.Settings.MaxRedirects = 0;

    THttpRequest req;
    req.Method = "POST";
    req.Url = settings.Url;
    req.Body = envelope.ToBytes();
    req.ContentType = "text/xml; charset=utf-8";
    // SOAP 1.1 has the action in quotes; an empty action is sent as a pair of quotes.
    req.Headers.append({"SOAPAction", QByteArray("\"") + soapAction.toUtf8() + "\""});
    if (!settings.UserName.isEmpty() && settings.AuthScheme == THttpAuth::Basic) {
        req.Headers.append({"Authorization",
                            "Basic " + (settings.UserName + QLatin1Char(':') + settings.Password).toUtf8().toBase64()});
    } else if (!settings.UserName.isEmpty()) {
        req.Auth = settings.AuthScheme;
        req.AuthUser = settings.UserName;
        req.AuthPassword = settings.Password;
    }

    // Logged before sending, so the request is on record even when the transfer fails. The three
    // values are filled in by one arg call, so a "%2" within the address or the envelope is not
    // taken for a placeholder.
    Log(QStringLiteral("SOAP kérés (%1, %2):\r\n%3").arg(SafeUrl(settings.Url), soapAction, Excerpt(req.Body)));
    if (OnRequestEnvelope)
        OnRequestEnvelope(req.Body);
    const THttpResponse resp = http.Execute(req);
    if (resp.Ok() && OnResponseEnvelope)
        OnResponseEnvelope(resp.Body);
    if (resp.Error == TNetError::TooLarge) {
        const QString msg = TNetPolicy::TooLargeText(http.Policy.MaxAnswerBytes);
        Log(QStringLiteral("SOAP hiba: ") + msg);
        throw ESoapError(msg, 0, TNetError::TooLarge);
    }
    if (!resp.Ok()) {
        Log(QStringLiteral("SOAP hiba: ") + resp.ErrorText);
        throw ESoapError(resp.ErrorText, 0, resp.Error);
    }
    Log(QStringLiteral("SOAP válasz (HTTP %1):\r\n%2").arg(resp.StatusCode).arg(Excerpt(resp.Body)));

    TSoapAnswer answer;
    answer.Doc = std::make_unique<pugi::xml_document>();
    // A refused document ends the call at once, but one that merely fails to parse is only noted.
    // An HTML error page sent with status 503 is then reported as HTTP 503 and not as bad XML.
    bool parsed = true;
    try {
        LoadOutsideXml(*answer.Doc, resp.Body);
    } catch (const EXmlRefused& e) {
        Log(QStringLiteral("SOAP hiba: ") + e.Message());
        throw ESoapError(e.Message(), 0, TNetError::BadAnswer);
    } catch (const Exception&) {
        parsed = false;
    }
    const QString envNs = QString::fromUtf8(SoapEnvelopeNamespace);
    auto inEnvelopeNs = [&](pugi::xml_node n) { return XmlNamespaceOf(n) == envNs; };
    pugi::xml_node env = answer.Doc->document_element();
    const bool isEnvelope = parsed && soapxml::LocalName(env) == QLatin1String("Envelope") && inEnvelopeNs(env);
    if (isEnvelope) {
        answer.Body = soapxml::Child(env, "Body");
        // A Body from another namespace counts as no body, so the call ends below as an HTTP
        // failure or as no envelope.
        if (answer.Body && !inEnvelopeNs(answer.Body))
            answer.Body = pugi::xml_node();
    }
    // Looked at before the HTTP status, because SOAP 1.1 services send faults with status 500 and
    // the fault says more than the number.
    if (answer.Body) {
        pugi::xml_node fault = soapxml::Child(answer.Body, "Fault");
        if (fault && inEnvelopeNs(fault)) {
            QString detail;
            if (pugi::xml_node d = soapxml::Child(fault, "detail")) {
                std::ostringstream out;
                d.print(out, "", pugi::format_raw);
                detail = QString::fromStdString(out.str());
            }
            throw ESoapFault(soapxml::Text(soapxml::Child(fault, "faultcode")),
                             soapxml::Text(soapxml::Child(fault, "faultstring")), detail);
        }
    }
    if (!resp.Success())
        throw ESoapError(QStringLiteral("HTTP %1 %2").arg(resp.StatusCode).arg(resp.StatusText).trimmed(),
                         resp.StatusCode);
    if (!answer.Body)
        throw ESoapError(QStringLiteral("A válasz nem SOAP boríték."), 0, TNetError::BadAnswer);
    // The caller's namespace goes before the policy's. When it and the element name are both
    // empty, the payload is not checked and may be a null node, as with an empty Body.
    const QString ns = answerNamespace.isEmpty() ? settings.Policy.ExpectedNamespace : answerNamespace;
    if (!answerElement.isEmpty() || !ns.isEmpty()) {
        try {
            TNetPolicy::CheckXmlElement(answer.Payload(), answerElement, ns);
        } catch (const ENetError& e) {
            Log(QStringLiteral("SOAP hiba: ") + e.Message());
            throw ESoapError(e.Message(), 0, TNetError::BadAnswer);
        }
    }
    // Body points into the document that Doc owns. Moving the answer leaves that document in
    // place, but Body must not be used once Doc is gone.
    return answer;
}

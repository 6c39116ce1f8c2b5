#pragma once
// SOAP 1.1 over HTTPS on the HTTP client: the envelope with its header and
// body, the SOAPAction header, the answer's body back as an XML document,
// faults and HTTP failures as exceptions, connect and read time-outs from
// the settings, a limit on the answer's size, and a log of both envelopes
// (cut to a bounded length) with credential values masked.
//
// Only https addresses are accepted. A transport holds no connection between
// calls; one thread uses it at a time.

#include "platform/core/exceptions.h"
#include "platform/net/httpclient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <memory>

inline constexpr const char* SoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* XmlSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// A fault answered by the service: its faultcode and faultstring.
class ESoapFault : public Exception {
public:
    ESoapFault(const QString& faultCode, const QString& faultString, const QString& faultDetail = {})
        : Exception(faultString), FFaultCode(faultCode), FFaultDetail(faultDetail) {}
    const QString& FaultCode() const { return FFaultCode; }
    // The fault's detail element as XML text ("<detail>...</detail>"); empty when absent.
    const QString& FaultDetail() const { return FFaultDetail; }
    QString ClassName() const override { return QStringLiteral("ESoapFault"); }

private:
    QString FFaultCode, FFaultDetail;
};

// Any other failed call: refused settings, transport, HTTP status, an answer
// that is no SOAP envelope.
class ESoapError : public Exception {
public:
    explicit ESoapError(const QString& message, int httpStatus = 0) : Exception(message), FHttpStatus(httpStatus) {}
    // The HTTP status of an answer that was neither a success nor a fault; 0 otherwise.
    int HttpStatus() const { return FHttpStatus; }
    QString ClassName() const override { return QStringLiteral("ESoapError"); }

private:
    int FHttpStatus = 0;
};

struct TSoapSettings {
    QString Url;                    // https address of the service
    int ConnectTimeoutMs = 15000;   // name resolution and connection
    int ReadTimeoutMs = 60000;      // no byte of the answer for this long once the request is out
    int SendTimeoutMs = 0;          // no byte of the request moving for this long; 0: ReadTimeoutMs
    QString CaFile;                 // extra trusted CA certificates (PEM); empty: the system store only
    QString UserName;               // HTTP authentication; empty: none sent
    QString Password;
    // An answer's body beyond this size ends the call with an ESoapError.
    qint64 MaxResponseBytes = 8LL * 1024 * 1024;
    // Characters of each envelope that reach the log.
    int LogBodyLimit = 4096;
    // The scheme of the login: Basic is sent with every request, another
    // answers the server's challenge.
    THttpAuth AuthScheme = THttpAuth::Basic;
};

// A request envelope: "s:Envelope" with an optional "s:Header" and "s:Body".
class TSoapEnvelope {
public:
    TSoapEnvelope();
    // The header element, created on first use.
    pugi::xml_node Header();
    pugi::xml_node Body() const { return FBody; }
    // The UTF-8 text sent, with its XML declaration.
    QByteArray ToBytes() const;

private:
    pugi::xml_document FDoc;
    pugi::xml_node FEnvelope, FHeader, FBody;
};

// The answer: the parsed document and its body element.
struct TSoapAnswer {
    std::unique_ptr<pugi::xml_document> Doc;
    pugi::xml_node Body;
    // The first element child of the body (the operation's answer element).
    pugi::xml_node Payload() const { return Body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }); }
};

class TSoapTransport {
public:
    explicit TSoapTransport(const TSoapSettings& settings);
    // Clients built on the transport are owned through it.
    virtual ~TSoapTransport();
    TSoapTransport(const TSoapTransport&) = default;
    TSoapTransport& operator=(const TSoapTransport&) = default;

    // Texts that never reach the log (user names, passwords of the call),
    // besides the values MaskCredentials already hides.
    QStringList Secrets;
    // One line per envelope sent or received and per failure, already masked.
    std::function<void(const QString& line)> OnLog;
    // The envelopes as they go out and come in (the HTTP body only, never a
    // header), unmasked: for callers that keep or log them themselves.
    std::function<void(const QByteArray& envelope)> OnRequestEnvelope;
    std::function<void(const QByteArray& envelope)> OnResponseEnvelope;
    // Once per call, before the request goes out: may change the login and
    // time-outs of this call (a copy of Settings()). An exception fails the call.
    std::function<void(TSoapSettings& settings)> OnBeforePost;

    // Posts the envelope with the SOAP action; raises ESoapFault for a fault
    // (whatever the HTTP status), ESoapError for anything else that failed.
    TSoapAnswer Call(const QString& soapAction, const TSoapEnvelope& envelope);

    const TSoapSettings& Settings() const { return FSettings; }

private:
    QString Masked(const QString& text) const;
    // At most Settings.LogBodyLimit characters of an envelope, masked.
    QString Excerpt(const QByteArray& body) const;
    void Log(const QString& line) const;

    TSoapSettings FSettings;
};

// XML helpers for message readers and writers: names compared without their
// namespace prefix.
namespace soapxml {

QString LocalName(pugi::xml_node node);
// The first element child of that local name; empty when none.
pugi::xml_node Child(pugi::xml_node node, const char* localName);
// The element carries xsi:nil="true".
bool IsNil(pugi::xml_node node);
QString Text(pugi::xml_node node);
// Appends <prefix:name>text</prefix:name> (the prefix may be empty).
pugi::xml_node AddText(pugi::xml_node parent, const QString& qualifiedName, const QString& text);

}  // namespace soapxml

#include "invoicing/navsender/navgateway.h"

#include "invoicing/navsender/navkripto.h"
#include "platform/core/exceptions.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"

#include <QRandomGenerator>

#include <pugixml.hpp>

#include <sstream>

namespace {

const char* const KApiNs = "http://schemas.nav.gov.hu/OSA/3.0/api";
const char* const KCommonNs = "http://schemas.nav.gov.hu/NTCA/1.0/common";

const char* Utf8(const QString& s, QByteArray& keep)
{
    keep = s.toUtf8();
    return keep.constData();
}

void AddText(pugi::xml_node& parent, const char* name, const QString& value)
{
    const QByteArray v = value.toUtf8();
    parent.append_child(name).text().set(v.constData());
}

QString LocalName(const pugi::xml_node& n)
{
    const QString name = QString::fromUtf8(n.name());
    const auto colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// The first child of that local name, whatever its prefix.
pugi::xml_node Child(const pugi::xml_node& parent, const char* local)
{
    const QString want = QString::fromLatin1(local);
    for (auto c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c) == want)
            return c;
    return {};
}

QList<pugi::xml_node> Children(const pugi::xml_node& parent, const char* local)
{
    QList<pugi::xml_node> out;
    const QString want = QString::fromLatin1(local);
    for (auto c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c) == want)
            out.append(c);
    return out;
}

QString Text(const pugi::xml_node& n) { return QString::fromUtf8(n.text().get()).trimmed(); }

QDateTime ParseTime(const QString& s)
{
    auto t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    return t.toUTC();
}

}  // namespace

QString TNavAnswer::Text() const
{
    if (Outcome != TNavOutcome::Answered)
        return Error;
    QString t = ErrorCode.isEmpty() ? FuncCode : ErrorCode;
    if (!Message.isEmpty())
        t += QStringLiteral(": ") + Message;
    return t;
}

struct TNavGateway::TImpl {
    TNavGatewaySettings Settings;
    TNavTechUser User;
    TNavSoftware Software;
    THttpClient Http;
};

TNavGateway::TNavGateway(const TNavGatewaySettings& Settings, const TNavTechUser& User,
                         const TNavSoftware& Software)
    : D(std::make_unique<TImpl>())
{
    D->Settings = Settings;
    D->User = User;
    D->Software = Software;
    D->Http.Settings.TimeoutMs = Settings.TimeoutMs;
    D->Http.Settings.ConnectTimeoutMs = Settings.ConnectTimeoutMs;
    D->Http.Settings.CaFile = Settings.CaFile;
    D->Http.Settings.MaxRedirects = 0;
    D->Http.Settings.MaxResponseSize = 64LL * 1024 * 1024;
    Now = [] { return QDateTime::currentDateTimeUtc(); };
}

TNavGateway::~TNavGateway() = default;

QString TNavGateway::NewRequestId(const QString& Prefix)
{
    static const char KChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString id = Prefix.left(14);
    auto* rng = QRandomGenerator::system();
    while (id.size() < 30)
        id += QLatin1Char(KChars[rng->bounded(int(sizeof(KChars) - 1))]);
    return id;
}

QByteArray TNavGateway::BuildRequest(const QString& Root, const QString& RequestId, const QDateTime& Time,
                                     const std::function<void(pugi::xml_node& Root)>& Body,
                                     const QList<QPair<QString, QByteArray>>& Indexes) const
{
    pugi::xml_document doc;
    QByteArray keep;
    auto root = doc.append_child(Utf8(Root, keep));
    root.append_attribute("xmlns") = KApiNs;
    root.append_attribute("xmlns:common") = KCommonNs;

    auto header = root.append_child("common:header");
    AddText(header, "common:requestId", RequestId);
    AddText(header, "common:timestamp", navkripto::RequestTimestamp(Time));
    AddText(header, "common:requestVersion", QStringLiteral("3.0"));
    AddText(header, "common:headerVersion", QStringLiteral("1.0"));

    auto user = root.append_child("common:user");
    AddText(user, "common:login", D->User.Login);
    auto hash = user.append_child("common:passwordHash");
    hash.append_attribute("cryptoType") = "SHA-512";
    hash.text().set(navkripto::PasswordHash(D->User.Password).toLatin1().constData());
    AddText(user, "common:taxNumber", D->User.TaxNumber);
    auto sig = user.append_child("common:requestSignature");
    sig.append_attribute("cryptoType") = "SHA3-512";
    sig.text().set(navkripto::RequestSignature(RequestId, Time, D->User.SignKey, Indexes).toLatin1().constData());

    const auto& sw = D->Software;
    auto software = root.append_child("software");
    AddText(software, "softwareId", sw.Id);
    AddText(software, "softwareName", sw.Name);
    AddText(software, "softwareOperation", sw.Operation);
    AddText(software, "softwareMainVersion", sw.MainVersion);
    AddText(software, "softwareDevName", sw.DevName);
    AddText(software, "softwareDevContact", sw.DevContact);
    if (!sw.DevCountryCode.isEmpty())
        AddText(software, "softwareDevCountryCode", sw.DevCountryCode);
    if (!sw.DevTaxNumber.isEmpty())
        AddText(software, "softwareDevTaxNumber", sw.DevTaxNumber);

    if (Body)
        Body(root);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QByteArray::fromStdString(out.str());
}

QByteArray TNavGateway::MaskRequest(const QByteArray& Request)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Request.constData(), size_t(Request.size())))
        return {};
    auto root = doc.document_element();
    auto user = Child(root, "user");
    for (const char* name : {"passwordHash", "requestSignature"})
        if (auto n = Child(user, name))
            n.text().set("***");
    if (auto n = Child(root, "exchangeToken"))
        n.text().set("***");
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QString TNavGateway::RequestIdOf(const QByteArray& Request)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Request.constData(), size_t(Request.size())))
        return {};
    return Text(Child(Child(doc.document_element(), "header"), "requestId"));
}

TNavAnswer TNavGateway::Post(const QString& Operation, const QByteArray& Request)
{
    TNavAnswer a;
    THttpRequest req;
    req.Method = "POST";
    req.Url = D->Settings.BaseUrl + QLatin1Char('/') + Operation;
    req.Body = Request;
    req.ContentType = "application/xml";
    req.Headers.append(qMakePair(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/xml")));
    if (BeforePost)
        BeforePost(Operation, Request);
    const auto resp = D->Http.Execute(req);
    a.HttpStatus = resp.StatusCode;
    if (!resp.Ok()) {
        // A cut after the connection stood: the service may hold the request.
        const bool sent = resp.Error == TNetError::Timeout || resp.Error == TNetError::Transfer
                          || resp.Error == TNetError::TooLarge;
        a.Outcome = sent ? TNavOutcome::Unknown : TNavOutcome::Failed;
        a.Error = MaskCredentials(resp.ErrorText);
        return a;
    }
    a.Body = resp.Body;
    pugi::xml_document doc;
    if (!doc.load_buffer(resp.Body.constData(), size_t(resp.Body.size()))) {
        // A gateway page in place of the service's answer (maintenance, 5xx).
        a.Outcome = resp.StatusCode >= 500 ? TNavOutcome::Unknown : TNavOutcome::Failed;
        a.Error = QStringLiteral("HTTP %1: nem értelmezhető válasz").arg(resp.StatusCode);
        return a;
    }
    const auto root = doc.document_element();
    const auto result = Child(root, "result");
    a.FuncCode = Text(Child(result, "funcCode"));
    a.ErrorCode = Text(Child(result, "errorCode"));
    a.Message = Text(Child(result, "message"));
    if (a.FuncCode.isEmpty()) {
        a.Outcome = resp.StatusCode >= 500 ? TNavOutcome::Unknown : TNavOutcome::Failed;
        a.Error = QStringLiteral("HTTP %1: a válaszban nincs eredmény").arg(resp.StatusCode);
        return a;
    }
    a.Outcome = TNavOutcome::Answered;
    if ((resp.StatusCode < 200 || resp.StatusCode > 299) && a.FuncCode == QLatin1String("OK")) {
        // An error status is never OK, whatever the body says: on 5xx the
        // service may hold the request; 4xx is a refusal. An error answer
        // under an error status stays the service's refusal.
        if (resp.StatusCode >= 400 && resp.StatusCode < 500) {
            a.FuncCode = QStringLiteral("ERROR");
            if (a.ErrorCode.isEmpty())
                a.ErrorCode = QStringLiteral("HTTP_%1").arg(resp.StatusCode);
        } else {
            a.Outcome = TNavOutcome::Unknown;
            a.Error = QStringLiteral("HTTP %1: a válasz OK, de a státusz hibát jelez").arg(resp.StatusCode);
        }
    }
    return a;
}

QString TNavGateway::TokenExchange(TNavAnswer& Answer)
{
    const auto id = NewRequestId(QStringLiteral("TOK"));
    Answer = Post(QStringLiteral("tokenExchange"), BuildRequest(QStringLiteral("TokenExchangeRequest"), id, Now(), {}));
    if (!Answer.Ok())
        return {};
    pugi::xml_document doc;
    doc.load_buffer(Answer.Body.constData(), size_t(Answer.Body.size()));
    const auto encoded = Text(Child(doc.document_element(), "encodedExchangeToken")).toLatin1();
    try {
        return navkripto::DecodeExchangeToken(encoded, D->User.ExchangeKey);
    } catch (const Exception& e) {
        Answer.Outcome = TNavOutcome::Failed;
        Answer.Error = e.Message();
        return {};
    }
}

TNavAnswer TNavGateway::ManageInvoice(const QString& RequestId, const QString& ExchangeToken,
                                      const QString& Operation, const QByteArray& InvoiceXml,
                                      QString& TransactionId)
{
    TransactionId.clear();
    const QByteArray data = InvoiceXml.toBase64();
    const auto body = [&](pugi::xml_node& root) {
        AddText(root, "exchangeToken", ExchangeToken);
        auto ops = root.append_child("invoiceOperations");
        AddText(ops, "compressedContent", QStringLiteral("false"));
        auto op = ops.append_child("invoiceOperation");
        AddText(op, "index", QStringLiteral("1"));
        AddText(op, "invoiceOperation", Operation);
        op.append_child("invoiceData").text().set(data.constData());
    };
    auto a = Post(QStringLiteral("manageInvoice"),
                  BuildRequest(QStringLiteral("ManageInvoiceRequest"), RequestId, Now(), body,
                               {{Operation, data}}));
    if (a.Ok()) {
        pugi::xml_document doc;
        doc.load_buffer(a.Body.constData(), size_t(a.Body.size()));
        TransactionId = Text(Child(doc.document_element(), "transactionId"));
    }
    return a;
}

TNavAnswer TNavGateway::QueryTransactionStatus(const QString& TransactionId, bool ReturnOriginalRequest,
                                               QList<TNavProcessingResult>& Results)
{
    Results.clear();
    const auto body = [&](pugi::xml_node& root) {
        AddText(root, "transactionId", TransactionId);
        AddText(root, "returnOriginalRequest", ReturnOriginalRequest ? QStringLiteral("true") : QStringLiteral("false"));
    };
    auto a = Post(QStringLiteral("queryTransactionStatus"),
                  BuildRequest(QStringLiteral("QueryTransactionStatusRequest"), NewRequestId(QStringLiteral("QTS")),
                               Now(), body));
    if (!a.Ok())
        return a;
    pugi::xml_document doc;
    doc.load_buffer(a.Body.constData(), size_t(a.Body.size()));
    const auto list = Child(doc.document_element(), "processingResults");
    for (const auto& n : Children(list, "processingResult")) {
        TNavProcessingResult r;
        r.Index = Text(Child(n, "index")).toInt();
        r.InvoiceStatus = Text(Child(n, "invoiceStatus"));
        for (const char* kind : {"technicalValidationMessages", "businessValidationMessages"})
            for (const auto& m : Children(n, kind)) {
                const auto code = Text(Child(m, "validationResultCode"));
                r.HasWarning = r.HasWarning || code == QLatin1String("WARN");
                r.HasError = r.HasError || code == QLatin1String("ERROR") || code == QLatin1String("CRITICAL");
                r.Messages.append(code + QLatin1Char(' ') + Text(Child(m, "validationErrorCode"))
                                  + QStringLiteral(": ") + Text(Child(m, "message")));
            }
        const auto original = Text(Child(n, "originalRequest")).toLatin1();
        if (!original.isEmpty())
            r.OriginalRequest = QByteArray::fromBase64(original);
        Results.append(r);
    }
    return a;
}

TNavAnswer TNavGateway::QueryTransactionList(const QDateTime& From, const QDateTime& To,
                                             QList<TNavTransaction>& Transactions)
{
    Transactions.clear();
    TNavAnswer a;
    for (int page = 1;; ++page) {
        const auto body = [&](pugi::xml_node& root) {
            AddText(root, "page", QString::number(page));
            auto ins = root.append_child("insDate");
            AddText(ins, "dateTimeFrom", navkripto::RequestTimestamp(From));
            AddText(ins, "dateTimeTo", navkripto::RequestTimestamp(To));
        };
        a = Post(QStringLiteral("queryTransactionList"),
                 BuildRequest(QStringLiteral("QueryTransactionListRequest"), NewRequestId(QStringLiteral("QTL")),
                              Now(), body));
        if (!a.Ok())
            return a;
        pugi::xml_document doc;
        doc.load_buffer(a.Body.constData(), size_t(a.Body.size()));
        const auto result = Child(doc.document_element(), "transactionListResult");
        for (const auto& n : Children(result, "transaction"))
            Transactions.append({Text(Child(n, "transactionId")), Text(Child(n, "requestStatus")),
                                 ParseTime(Text(Child(n, "insDate")))});
        const int available = Text(Child(result, "availablePage")).toInt();
        if (page >= available || page >= 100)
            return a;
    }
}

TNavAnswer TNavGateway::QueryTaxpayer(const QString& TaxNumber8, TNavTaxpayer& Taxpayer)
{
    Taxpayer = {};
    const auto body = [&](pugi::xml_node& root) { AddText(root, "taxNumber", TaxNumber8); };
    auto a = Post(QStringLiteral("queryTaxpayer"),
                  BuildRequest(QStringLiteral("QueryTaxpayerRequest"), NewRequestId(QStringLiteral("ADO")), Now(), body));
    if (!a.Ok())
        return a;
    pugi::xml_document doc;
    doc.load_buffer(a.Body.constData(), size_t(a.Body.size()));
    const auto root = doc.document_element();
    Taxpayer.Valid = Text(Child(root, "taxpayerValidity")) == QLatin1String("true");
    Taxpayer.Name = Text(Child(Child(root, "taxpayerData"), "taxpayerName"));
    return a;
}

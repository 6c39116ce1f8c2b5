/*
 * Answers the five operations of the invoice service's version 3 interface over a local HTTPS
 * server, so that the sending code can be tested without the real service. Every POST runs through
 * Answer, which counts the call, takes up a planned fault, checks the request and then serves the
 * operation. A token from tokenExchange is used up by one accepted manageInvoice, whose invoice
 * goes into FReceived; the two transaction queries answer from that list. Tests plan faults and
 * statuses beforehand and read the calls, refusals and invoices afterwards. FMutex guards this
 * state, as requests and the test may touch it at the same time.
 */
#include "tests/invoicing/navsender/navtestservice.h"

#include "tests/support/pgfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <pugixml.hpp>

#include "tests/support/navmappa.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

QString NavDir() { return tvxtest::NavMappa(); }

// Envelope declares the first as the default namespace and the other two under the prefixes common
// and base, so an element added to an answer must carry the prefix of the schema it belongs to.
const char* const KApiNs = "http://schemas.nav.gov.hu/OSA/3.0/api";
const char* const KCommonNs = "http://schemas.nav.gov.hu/NTCA/1.0/common";
const char* const KBaseNs = "http://schemas.nav.gov.hu/OSA/3.0/base";

// Drops the namespace prefix: common:header has its colon at 6 and gives header. Without a colon
// indexOf returns -1, so the whole name is kept.
QString Local(const pugi::xml_node& n)
{
    const QString s = QString::fromUtf8(n.name());
    return s.mid(s.indexOf(QLatin1Char(':')) + 1);
}

// Looks through direct children only and ignores the prefix, since a client may choose its own. A
// missing element gives a null node, on which pugixml calls simply yield nothing, so lookups can
// be nested without checks in between.
pugi::xml_node Kid(const pugi::xml_node& p, const char* name)
{
    for (auto c = p.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Local(c) == QLatin1String(name))
            return c;
    return {};
}

QString Txt(const pugi::xml_node& n) { return QString::fromUtf8(n.text().get()).trimmed(); }

// Uppercase hexadecimal matters: signatures are compared as text, so the same digest in lowercase
// would be refused.
QString Sha3(const QByteArray& d) { return QString::fromLatin1(QCryptographicHash::hash(d, QCryptographicHash::Sha3_512).toHex().toUpper()); }

// Converted to UTC first, because the Z is plain text in the pattern and would otherwise label a
// local time as UTC.
QString Stamp(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")); }

// The value is set as text, so pugixml escapes reserved characters on saving and messages may
// contain quotes or angle brackets.
void Add(pugi::xml_node p, const char* name, const QString& v) { p.append_child(name).text().set(v.toUtf8().constData()); }

// The envelope of an answer: header, result and software.
pugi::xml_node Envelope(pugi::xml_document& doc, const char* root, const QString& requestId, const QString& funcCode,
                        const QString& errorCode = {}, const QString& message = {}, bool software = true)
{
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto r = doc.append_child(root);
    r.append_attribute("xmlns") = KApiNs;
    r.append_attribute("xmlns:common") = KCommonNs;
    r.append_attribute("xmlns:base") = KBaseNs;
    auto h = r.append_child("common:header");
    // The id is empty when the request could not be read as XML or the fault was answered before
    // reading it; the element is still filled then.
    Add(h, "common:requestId", requestId.isEmpty() ? QStringLiteral("UNKNOWN") : requestId);
    Add(h, "common:timestamp", Stamp(QDateTime::currentDateTimeUtc()));
    Add(h, "common:requestVersion", QStringLiteral("3.0"));
    Add(h, "common:headerVersion", QStringLiteral("1.0"));
    auto res = r.append_child("common:result");
    Add(res, "common:funcCode", funcCode);
    // Error code and message appear only when given, so the same envelope serves good answers and
    // refusals.
    if (!errorCode.isEmpty())
        Add(res, "common:errorCode", errorCode);
    if (!message.isEmpty())
        Add(res, "common:message", message);
    if (software) {
        auto s = r.append_child("software");
        Add(s, "softwareId", QStringLiteral("HU00000000-NAVTEST"));
        Add(s, "softwareName", QStringLiteral("Loopback NAV"));
        Add(s, "softwareOperation", QStringLiteral("ONLINE_SERVICE"));
        Add(s, "softwareMainVersion", QStringLiteral("3.0"));
        Add(s, "softwareDevName", QStringLiteral("Tervix tests"));
        Add(s, "softwareDevContact", QStringLiteral("tests@example.invalid"));
    }
    // The node belongs to doc, so the caller appends its own elements behind the common ones while
    // doc is still alive.
    return r;
}

QByteArray Save(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

tvxtest::THttpsReply Xml(int status, const QByteArray& body)
{
    return tvxtest::THttpsReply::Text(status, body, "application/xml;charset=UTF-8");
}

QByteArray ErrorAnswer(const QString& requestId, const QString& code, const QString& message)
{
    pugi::xml_document doc;
    Envelope(doc, "GeneralErrorResponse", requestId, QStringLiteral("ERROR"), code, message);
    return Save(doc);
}

// Encrypts the token with the openssl program, which must be on the path. AES-128 takes a key of
// 16 bytes, passed here as 32 hexadecimal digits; ECB uses no initial vector. The result is base64
// on a single line.
QByteArray AesEncrypt(const QByteArray& plain, const QString& key)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-K"),
                                        QString::fromLatin1(key.toUtf8().toHex()), QStringLiteral("-base64"),
                                        QStringLiteral("-A")});
    p.write(plain);
    // openssl reads until its input ends, so without closing the channel it would wait for more
    // and the call would run into the time limit.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return p.readAllStandardOutput().trimmed();
}

}  // namespace

// An empty result means that the document fits the schemas; anything else is the reason it does
// not, including a checker that could not do its work.
QString TNavTestService::SchemaErrors(const QByteArray& Document)
{
    QTemporaryFile f;
    if (!f.open())
        return QStringLiteral("no temporary file");
    f.write(Document);
    // xmllint is another process and reads the file from disk; without the flush it could see a
    // cut document.
    f.flush();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                        NavDir() + QStringLiteral("/schemas/all.xsd"),
                                        f.fileName()});
    // Also false when xmllint could not be started, so a missing program shows up as an error and
    // not as a valid document.
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (p.exitCode() == 0)
        return {};
    // The name of the temporary file changes from run to run; replacing it keeps the messages
    // comparable.
    return QString::fromUtf8(p.readAllStandardError()).replace(f.fileName(), QStringLiteral("doc"));
}

// Gives the domestic sales sample with another invoice number, or nothing when the file cannot be
// opened. The number goes in as it is, so it must not contain characters that XML reserves.
QByteArray NavSampleInvoice(const QString& InvoiceNumber)
{
    QFile f(NavDir() + QStringLiteral("/samples/data/Belfoldi_termekertekesites.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray d = f.readAll();
    // The replacement looks for this exact element; if the sample carried another number, the
    // document would come back unchanged.
    d.replace("<invoiceNumber>2021/000123</invoiceNumber>",
              "<invoiceNumber>" + InvoiceNumber.toUtf8() + "</invoiceNumber>");
    return d;
}

TNavTestService::TNavTestService(const TNavTestKeys& Keys) : FKeys(Keys)
{
    for (const char* op : {"tokenExchange", "manageInvoice", "queryTransactionStatus", "queryTransactionList",
                           "queryTaxpayer"}) {
        const QString name = QString::fromLatin1(op);
        // The handler copies name, because it runs long after this turn of the loop has ended. It
        // keeps a bare pointer to the service, which must therefore stay in place while the server
        // runs.
        FServer.Handle("POST", "/invoiceService/v3/" + QByteArray(op),
                       [this, name](const tvxtest::THttpsRequest& r) {
                           tvxtest::THttpsReply reply = Answer(name, r);
                           // Applied last and to fault answers too, so a test can alter whatever
                           // body would go out; the HTTP status stays as it was.
                           if (Rewrite)
                               reply.Body = Rewrite(name, reply.Body);
                           return reply;
                       });
    }
}

TNavTestService::~TNavTestService() = default;

QString TNavTestService::BaseUrl() const { return FServer.Url(QStringLiteral("/invoiceService/v3")); }
QString TNavTestService::CaFile() const { return tvxtest::TTestCa::Default().CaFile(); }

// Plans a fault for the next Count calls of one operation and replaces an earlier plan for it.
// With Count 2 the first two calls meet the fault and the third is served normally. Code matters
// only for the ErrorCode kind.
void TNavTestService::Fault(const QString& Operation, TNavFault Kind, int Count, const QString& Code)
{
    QMutexLocker l(&FMutex);
    FFaults[Operation] = {Kind, Count, Code};
}

// Holds for the service as a whole, not for one invoice: the status is read when a query arrives,
// so it also applies to transactions accepted earlier.
void TNavTestService::SetInvoiceStatus(const QString& Status, const QString& ValidationCode)
{
    QMutexLocker l(&FMutex);
    FInvoiceStatus = Status;
    FValidationCode = ValidationCode;
}

// Returns a copy taken under the lock, so the caller can go through it while further requests
// arrive.
QList<TNavTestService::TReceived> TNavTestService::Received() const
{
    QMutexLocker l(&FMutex);
    return FReceived;
}

TNavTestService::TReceived TNavTestService::FirstReceived() const
{
    const auto r = Received();
    // Reports the missing invoice as a test failure and hands back an empty record, so the caller
    // runs on instead of reading from an empty list.
    if (r.isEmpty()) {
        ADD_FAILURE() << "the service accepted no manageInvoice operation";
        return {};
    }
    return r.first();
}

TNavTestService::TReceived TNavTestService::LastReceived() const
{
    const auto r = Received();
    if (r.isEmpty()) {
        ADD_FAILURE() << "the service accepted no manageInvoice operation";
        return {};
    }
    return r.last();
}

// Counts the requests that reached the operation, refused and faulted ones included, and gives 0
// for one never called.
int TNavTestService::Calls(const QString& Operation) const
{
    QMutexLocker l(&FMutex);
    return FCalls.value(Operation);
}

QStringList TNavTestService::Refusals() const
{
    QMutexLocker l(&FMutex);
    return FRefusals;
}

// The checks run in a fixed order and the first that fails decides the code: XML, schema, header,
// digest algorithms, user, signature. A request with several mistakes therefore reports only the
// first.
tvxtest::THttpsReply TNavTestService::Answer(const QString& Operation, const tvxtest::THttpsRequest& Request)
{
    TFaultPlan fault;
    int call = 0;
    {
        QMutexLocker l(&FMutex);
        call = ++FCalls[Operation];
        auto& plan = FFaults[Operation];
        if (plan.Count > 0) {
            // The plan is copied and counted down under the same lock, so two requests at once
            // cannot both take the last fault. It is used up even if the request is refused
            // further down.
            fault = plan;
            --plan.Count;
        }
    }
    // Records the refusal in full for Refusals, while the answer carries at most 1000 characters
    // of the reason. It locks FMutex itself, so code holding the lock must release it before
    // calling.
    const auto refuse = [&](int status, const QString& code, const QString& why, const QString& requestId) {
        QMutexLocker l(&FMutex);
        FRefusals << Operation + QLatin1Char(' ') + code + QStringLiteral(": ") + why;
        return Xml(status, ErrorAnswer(requestId, code, why.left(1000)));
    };
    // This and the maintenance answer come before the body is read, so they do not depend on what
    // was sent and do not appear in Refusals.
    if (fault.Kind == TNavFault::Http500)
        return tvxtest::THttpsReply::Text(500, "<html><body>Internal Server Error</body></html>", "text/html");
    if (fault.Kind == TNavFault::Maintenance)
        return Xml(503, ErrorAnswer({}, QStringLiteral("MAINTENANCE"), QStringLiteral("Karbantartás")));

    pugi::xml_document doc;
    if (!doc.load_buffer(Request.Body.constData(), size_t(Request.Body.size())))
        return refuse(400, QStringLiteral("INVALID_REQUEST"), QStringLiteral("not XML"), {});
    const auto root = doc.document_element();
    const auto header = Kid(root, "header");
    const QString requestId = Txt(Kid(header, "requestId"));
    // Runs before the single checks, so with validation on, a mistake that the schema can see
    // comes back as INVALID_REQUEST with the text of xmllint instead of a more specific code.
    if (FValidate) {
        const QString errors = SchemaErrors(Request.Body);
        if (!errors.isEmpty())
            return refuse(400, QStringLiteral("INVALID_REQUEST"), errors, requestId);
    }
    // The header's versions and time, and the digests' algorithms.
    if (Txt(Kid(header, "requestVersion")) != QLatin1String("3.0"))
        return refuse(400, QStringLiteral("INVALID_REQUEST_VERSION"), QStringLiteral("requestVersion"), requestId);
    // The header version may be left out; only one that is present and different is refused.
    if (const auto v = Kid(header, "headerVersion"); v && Txt(v) != QLatin1String("1.0"))
        return refuse(400, QStringLiteral("INVALID_HEADER_VERSION"), QStringLiteral("headerVersion"), requestId);
    const QDateTime sent = QDateTime::fromString(Txt(Kid(header, "timestamp")), Qt::ISODateWithMs);
    // The difference may be up to 86400 seconds in either direction, so a clock running ahead is
    // treated like one running behind.
    if (!sent.isValid() || std::abs(sent.secsTo(QDateTime::currentDateTimeUtc())) > 24 * 3600)
        return refuse(400, QStringLiteral("INVALID_TIMESTAMP"), QStringLiteral("timestamp outside one day"), requestId);
    const auto user = Kid(root, "user");
    // Algorithms are tested before the values, so a digest made with the wrong one gets its own
    // code instead of looking like a wrong password.
    if (QLatin1String(Kid(user, "passwordHash").attribute("cryptoType").value()) != QLatin1String("SHA-512"))
        return refuse(400, QStringLiteral("INVALID_PASSWORD_HASH_CRYPTO"), QStringLiteral("passwordHash cryptoType"),
                      requestId);
    if (QLatin1String(Kid(user, "requestSignature").attribute("cryptoType").value()) != QLatin1String("SHA3-512"))
        return refuse(400, QStringLiteral("INVALID_REQUEST_SIGNATURE_HASH_CRYPTO"),
                      QStringLiteral("requestSignature cryptoType"), requestId);
    if (Txt(Kid(user, "login")) != FKeys.Login
        || Txt(Kid(user, "passwordHash"))
               != QString::fromLatin1(QCryptographicHash::hash(FKeys.Password.toUtf8(), QCryptographicHash::Sha512)
                                          .toHex()
                                          .toUpper()))
        return refuse(401, QStringLiteral("INVALID_SECURITY_USER"), QStringLiteral("login or password"), requestId);
    if (Txt(Kid(user, "taxNumber")) != FKeys.TaxNumber)
        return refuse(401, QStringLiteral("INVALID_SECURITY_USER"), QStringLiteral("tax number"), requestId);
    // The signature covers the request id, the time to the second in UTC and the signing key.
    // 2026-03-01T10:20:30.456Z goes in as 20260301102030, without milliseconds.
    const QDateTime stamp = QDateTime::fromString(Txt(Kid(header, "timestamp")), Qt::ISODateWithMs).toUTC();
    QByteArray base = requestId.toUtf8() + stamp.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                      + FKeys.SignKey.toUtf8();
    QList<QPair<QString, QByteArray>> items;
    if (Operation == QLatin1String("manageInvoice")) {
        // For invoices the digest of each operation is added in document order. The element inside
        // invoiceOperation has the same name and holds the kind; it is hashed together with the
        // base64 text as sent, not with the decoded invoice.
        for (auto op = Kid(root, "invoiceOperations").first_child(); op; op = op.next_sibling())
            if (Local(op) == QLatin1String("invoiceOperation")) {
                const QString kind = Txt(Kid(op, "invoiceOperation"));
                const QByteArray data = Txt(Kid(op, "invoiceData")).toLatin1();
                base += Sha3(kind.toUtf8() + data).toLatin1();
                items.append({kind, data});
            }
    }
    if (Txt(Kid(user, "requestSignature")) != Sha3(base))
        return refuse(400, QStringLiteral("INVALID_REQUEST_SIGNATURE"), QStringLiteral("signature"), requestId);
    // Comes after the checks, so a planned error code never hides a badly built request: that one
    // gets its real refusal.
    if (fault.Kind == TNavFault::ErrorCode)
        return refuse(400, fault.Code, QStringLiteral("asked for"), requestId);

    pugi::xml_document out;
    // A success text under status 400. Nothing is stored and the token is not used up, so later
    // queries do not find this transaction.
    if (fault.Kind == TNavFault::Ok400 && Operation == QLatin1String("manageInvoice")) {
        auto r = Envelope(out, "ManageInvoiceResponse", requestId, QStringLiteral("OK"));
        Add(r, "transactionId", QStringLiteral("4PSGCC9KA3KTBN99"));
        return Xml(400, Save(out));
    }
    if (Operation == QLatin1String("tokenExchange")) {
        // The call number, padded to six digits, makes each token different: the first call ends
        // in 000001TOKEN.
        const QString token = QStringLiteral("b1aca173-d9e8-4561-9237-%1TOKEN").arg(call, 6, 10, QLatin1Char('0'));
        const auto now = QDateTime::currentDateTimeUtc();
        {
            QMutexLocker l(&FMutex);
            // Stored before the answer goes out, so the client cannot come back with a token that
            // is not yet known.
            FTokens.insert(token, now.addSecs(300));
        }
        auto r = Envelope(out, "TokenExchangeResponse", requestId, QStringLiteral("OK"));
        // Done outside the lock, so other requests need not wait for the openssl process.
        Add(r, "encodedExchangeToken", QString::fromLatin1(AesEncrypt(token.toUtf8(), FKeys.ExchangeKey)));
        Add(r, "tokenValidityFrom", Stamp(now));
        Add(r, "tokenValidityTo", Stamp(now.addSecs(300)));
        return Xml(200, Save(out));
    }
    if (Operation == QLatin1String("manageInvoice")) {
        const QString token = Txt(Kid(root, "exchangeToken"));
        TReceived rec;
        {
            QMutexLocker l(&FMutex);
            // Moves the end of validity one second into the past and lets the ordinary check below
            // refuse the token. An unknown token is not added here.
            if (fault.Kind == TNavFault::ExpiredToken && FTokens.contains(token))
                FTokens[token] = QDateTime::currentDateTimeUtc().addSecs(-1);
            // A missing key gives an invalid time, so unknown, used and expired tokens are refused
            // in the same way.
            const auto valid = FTokens.value(token);
            if (!valid.isValid() || valid < QDateTime::currentDateTimeUtc()) {
                // refuse takes the lock again, so it has to be released first.
                l.unlock();
                return refuse(400, QStringLiteral("INVALID_EXCHANGE_TOKEN"), QStringLiteral("token"), requestId);
            }
            if (FRequestIds.contains(requestId)) {
                l.unlock();
                return refuse(400, QStringLiteral("REQUEST_ID_NOT_UNIQUE"), QStringLiteral("request id"), requestId);
            }
            // From here on the request is accepted. The id is remembered and the token removed
            // only now, so a request refused for a repeated id leaves its token usable.
            FRequestIds << requestId;
            FTokens.remove(token);
            // The running number is padded to two digits, which gives ids of 16 characters up to
            // 99.
            rec.TransactionId = QStringLiteral("4PSGCC9KA3KTBN%1").arg(FNextTransaction++, 2, 10, QLatin1Char('0'));
            rec.RequestId = requestId;
            // The record takes the first operation; value(0) gives empty fields when the request
            // contained none.
            rec.Operation = items.value(0).first;
            rec.InvoiceData = QByteArray::fromBase64(items.value(0).second);
            rec.InsDate = QDateTime::currentDateTimeUtc();
            FReceived << rec;
        }
        auto r = Envelope(out, "ManageInvoiceResponse", requestId, QStringLiteral("OK"));
        // The invoice is already in FReceived at this point. With OkWithoutId, Ok500, Stall and
        // Drop the client may lack a usable answer although the service has accepted the invoice,
        // and the transaction list can still show it.
        if (fault.Kind != TNavFault::OkWithoutId)
            Add(r, "transactionId", rec.TransactionId);
        auto reply = Xml(fault.Kind == TNavFault::Ok500 ? 500 : 200, Save(out));
        if (fault.Kind == TNavFault::Stall)
            reply.DelayMs = 8000;
        if (fault.Kind == TNavFault::Drop) {
            reply.PartialBody = 0;
            reply.StallMs = 0;
        }
        return reply;
    }
    if (Operation == QLatin1String("queryTransactionStatus")) {
        const QString trid = Txt(Kid(root, "transactionId"));
        const bool original = Txt(Kid(root, "returnOriginalRequest")) == QLatin1String("true");
        TReceived rec;
        QString status, code;
        {
            QMutexLocker l(&FMutex);
            // An id that was never given out leaves rec empty, and the answer is then a plain OK
            // without processing results, not an error.
            for (const auto& x : FReceived)
                if (x.TransactionId == trid)
                    rec = x;
            status = FInvoiceStatus;
            code = FValidationCode;
        }
        auto r = Envelope(out, "QueryTransactionStatusResponse", requestId, QStringLiteral("OK"));
        if (!rec.TransactionId.isEmpty()) {
            auto list = r.append_child("processingResults");
            auto pr = list.append_child("processingResult");
            Add(pr, "index", QStringLiteral("1"));
            Add(pr, "invoiceStatus", status);
            if (!code.isEmpty()) {
                auto m = pr.append_child("businessValidationMessages");
                // A validation message counts as an error only for an ABORTED invoice; with any
                // other status it is a warning.
                Add(m, "validationResultCode", status == QLatin1String("ABORTED") ? QStringLiteral("ERROR") : QStringLiteral("WARN"));
                Add(m, "validationErrorCode", code);
                Add(m, "message", QStringLiteral("Ellenőrzési üzenet"));
            }
            Add(pr, "compressedContentIndicator", QStringLiteral("false"));
            // The invoice is encoded again from the stored bytes and only sent when the request
            // asked for it.
            if (original)
                Add(pr, "originalRequest", QString::fromLatin1(rec.InvoiceData.toBase64()));
            Add(list, "originalRequestVersion", QStringLiteral("3.0"));
        }
        return Xml(200, Save(out));
    }
    if (Operation == QLatin1String("queryTransactionList")) {
        const auto ins = Kid(root, "insDate");
        const auto from = QDateTime::fromString(Txt(Kid(ins, "dateTimeFrom")), Qt::ISODateWithMs);
        const auto to = QDateTime::fromString(Txt(Kid(ins, "dateTimeTo")), Qt::ISODateWithMs);
        // A missing or unreadable page number becomes 0 and is raised to the first page.
        const int page = std::max(1, Txt(Kid(root, "page")).toInt());
        QList<TReceived> found;
        {
            QMutexLocker l(&FMutex);
            // The planned empty list hides the invoices for this answer only; they stay in
            // FReceived for the next query.
            if (fault.Kind != TNavFault::EmptyList)
                for (const auto& x : FReceived)
                    if (x.InsDate >= from && x.InsDate <= to)
                        found << x;
        }
        // Rounds up: 5 invoices with 2 on a page give (5 + 2 - 1) / 2 = 3 pages. An empty result
        // still reports one page.
        const int pages = std::max<int>(1, int((found.size() + FPageSize - 1) / FPageSize));
        auto r = Envelope(out, "QueryTransactionListResponse", requestId, QStringLiteral("OK"));
        auto res = r.append_child("transactionListResult");
        Add(res, "currentPage", QString::number(page));
        Add(res, "availablePage", QString::number(pages));
        // Pages count from 1, so page 3 with 2 on a page starts at index 4. A page past the end
        // gives an empty list, not an error.
        for (const auto& x : found.mid((page - 1) * FPageSize, FPageSize)) {
            auto t = res.append_child("transaction");
            Add(t, "insDate", Stamp(x.InsDate));
            Add(t, "insCusUser", FKeys.Login);
            Add(t, "source", QStringLiteral("XML"));
            Add(t, "transactionId", x.TransactionId);
            // Always finished, whatever SetInvoiceStatus says: that status belongs to the
            // processing of the invoice and is told by queryTransactionStatus.
            Add(t, "requestStatus", QStringLiteral("FINISHED"));
            Add(t, "technicalAnnulment", QStringLiteral("false"));
            Add(t, "originalRequestVersion", QStringLiteral("3.0"));
            Add(t, "itemCount", QStringLiteral("1"));
        }
        return Xml(200, Save(out));
    }
    // queryTaxpayer
    const QString number = Txt(Kid(root, "taxNumber"));
    auto r = Envelope(out, "QueryTaxpayerResponse", requestId, QStringLiteral("OK"));
    Add(r, "infoDate", Stamp(QDateTime::currentDateTimeUtc()));
    // An unknown tax number is not a refusal: the answer is OK with a validity of false and
    // without taxpayer data.
    const bool known = FTaxpayers.contains(number);
    Add(r, "taxpayerValidity", known ? QStringLiteral("true") : QStringLiteral("false"));
    if (known) {
        auto d = r.append_child("taxpayerData");
        Add(d, "taxpayerName", FTaxpayers.value(number));
        auto t = d.append_child("taxNumberDetail");
        Add(t, "base:taxpayerId", number);
        Add(d, "incorporation", QStringLiteral("ORGANIZATION"));
    }
    return Xml(200, Save(out));
}

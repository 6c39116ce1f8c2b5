// The interface's operations against the loopback service: every request
// passes its schema, hash and signature checks, and each kind of answer and
// failure comes back as the sender needs it.

#include "invoicing/navsender/navgateway.h"
#include "platform/net/httpclient.h"
#include "tests/invoicing/navsender/navtestservice.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_navgateway {

namespace {

// Drives a real TNavGateway over loopback HTTPS and checks both ends: what the gateway hands back,
// and what the service recorded as accepted or refused. The usual path takes a token from
// TokenExchange, passes it with a new request id to ManageInvoice, and uses the returned
// transaction id for the status query. Faults and the Rewrite hook change the service's side of a
// call, while changed keys or a shifted clock change the client's. The last test puts a bare HTTPS
// server with canned answers in the service's place.
TNavSoftware Software()
{
    TNavSoftware s;
    s.Id = QStringLiteral("HU12345678-TVX0001");
    s.Name = QStringLiteral("Tervix");
    s.MainVersion = QStringLiteral("1.0");
    s.DevName = QStringLiteral("Tervix fejlesztő");
    s.DevContact = QStringLiteral("fejleszto@example.invalid");
    s.DevCountryCode = QStringLiteral("HU");
    return s;
}

// Positional: the order must stay login, password, signing key, exchange key, tax number. The keys
// are all QString, so two swapped entries would still compile and show up only as refusals.
TNavTechUser User(const TNavTestKeys& k)
{
    return {k.Login, k.Password, k.SignKey, k.ExchangeKey, k.TaxNumber};
}

// googletest builds a new fixture for each TEST_F, so accepted invoices, refusals, call counts,
// planned faults and Rewrite start afresh. The exact counts expected below rely on that.
class NavGateway : public ::testing::Test {
protected:
    TNavTestService FService;
    // The default leaves a slow machine 20 seconds per call. The test that stalls an answer passes
    // 2000 instead, as it has to sit the timeout out.
    TNavGatewaySettings Settings(int timeoutMs = 20000)
    {
        TNavGatewaySettings s;
        s.BaseUrl = FService.BaseUrl();
        s.CaFile = FService.CaFile();
        s.TimeoutMs = timeoutMs;
        return s;
    }
};

TEST_F(NavGateway, ReportsAnInvoiceAndReadsItsStatusAndTheList)
{
    TNavGateway gw(Settings(), User(FService.Keys()), Software());
    TNavAnswer t;
    const QString token = gw.TokenExchange(t);
    ASSERT_TRUE(t.Ok()) << t.Text().toStdString();
    // The ending is visible only in the decoded token, so this also shows that the exchange key
    // was applied correctly.
    EXPECT_TRUE(token.endsWith(QLatin1String("TOKEN")));

    const QByteArray invoice = NavSampleInvoice(QStringLiteral("TVX/2026/0001"));
    QString trid;
    const auto m = gw.ManageInvoice(TNavGateway::NewRequestId(QStringLiteral("T")), token, QStringLiteral("CREATE"),
                                    invoice, trid);
    ASSERT_TRUE(m.Ok()) << m.Text().toStdString() << FService.Refusals().join(u'\n').toStdString();
    EXPECT_FALSE(trid.isEmpty());
    ASSERT_EQ(FService.Received().size(), 1);
    // Byte for byte: the service keeps the decoded data, so any change to the document on its way,
    // even in white space, fails here.
    EXPECT_EQ(FService.FirstReceived().InvoiceData, invoice);

    QList<TNavProcessingResult> results;
    // With true the result also carries the invoice as it was sent, which is compared below.
    const auto s = gw.QueryTransactionStatus(trid, true, results);
    ASSERT_TRUE(s.Ok());
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().InvoiceStatus, QStringLiteral("DONE"));
    EXPECT_EQ(results.first().OriginalRequest, invoice);

    QList<TNavTransaction> list;
    const auto now = QDateTime::currentDateTimeUtc();
    // The window runs from ten minutes back to one minute ahead, so the transaction accepted a
    // moment ago lies well inside it and not on an edge.
    ASSERT_TRUE(gw.QueryTransactionList(now.addSecs(-600), now.addSecs(60), list).Ok());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().TransactionId, trid);

    // Every request passed the service's checks, and its answers are
    // documents of the official schemas.
    EXPECT_TRUE(FService.Refusals().isEmpty()) << FService.Refusals().join(u'\n').toStdString();
    // The cast is needed because t is not const while m and s are: a braced list in a range-for
    // must deduce one pointer type.
    for (const TNavAnswer* a : {static_cast<const TNavAnswer*>(&t), &m, &s})
        EXPECT_EQ(TNavTestService::SchemaErrors(a->Body), QString());
}

TEST_F(NavGateway, TheServicesRefusalsComeBackWithTheirCodes)
{
    // Spoil alters the client's copy of the user only. The service goes on checking with its own
    // keys, so each case is a mismatch in exactly one field.
    struct TCase {
        const char* Name;
        std::function<void(TNavTechUser&)> Spoil;
        const char* Code;
    };
    // A right login under another tax number gets the same code as a wrong password, so the code
    // alone does not tell these two apart.
    const QList<TCase> cases = {
        {"wrong password", [](TNavTechUser& u) { u.Password += u'x'; }, "INVALID_SECURITY_USER"},
        {"wrong signing key", [](TNavTechUser& u) { u.SignKey += u'x'; }, "INVALID_REQUEST_SIGNATURE"},
        {"another taxpayer", [](TNavTechUser& u) { u.TaxNumber = QStringLiteral("87654321"); }, "INVALID_SECURITY_USER"},
    };
    for (const auto& c : cases) {
        auto user = User(FService.Keys());
        c.Spoil(user);
        TNavGateway gw(Settings(), user, Software());
        TNavAnswer t;
        EXPECT_TRUE(gw.TokenExchange(t).isEmpty()) << c.Name;
        // Answered means that the service's reply was read, not that it agreed; the refusal itself
        // is in FuncCode and ErrorCode.
        EXPECT_EQ(t.Outcome, TNavOutcome::Answered) << c.Name;
        EXPECT_EQ(t.FuncCode, QStringLiteral("ERROR")) << c.Name;
        EXPECT_EQ(t.ErrorCode, QString::fromLatin1(c.Code)) << c.Name;
        EXPECT_EQ(TNavTestService::SchemaErrors(t.Body), QString()) << c.Name;
    }

    // A token decoded with another exchange key is refused by the service.
    auto user = User(FService.Keys());
    user.ExchangeKey = QStringLiteral("0000000000000000");
    TNavGateway gw(Settings(), user, Software());
    TNavAnswer t;
    const QString token = gw.TokenExchange(t);
    // The wrong key may yield some text or none at all. Text goes on to the service, which does
    // not know it as a token it issued; with none the gateway itself must report Failed. Both are
    // accepted here, as long as no invoice gets in.
    if (!token.isEmpty()) {
        QString trid;
        const auto m = gw.ManageInvoice(TNavGateway::NewRequestId(QStringLiteral("T")), token, QStringLiteral("CREATE"),
                                        NavSampleInvoice(QStringLiteral("X1")), trid);
        EXPECT_EQ(m.ErrorCode, QStringLiteral("INVALID_EXCHANGE_TOKEN"));
    } else {
        EXPECT_EQ(t.Outcome, TNavOutcome::Failed);
    }
    EXPECT_TRUE(FService.Received().isEmpty());
}

// The service's checks of the header and the digests' algorithms: a
// timestamp more than a day off its clock, a request version other than
// 3.0, a header version other than 1.0 and a cryptoType other than the two
// the interface accepts are each refused with the interface's code.
TEST_F(NavGateway, TheServiceRefusesAStaleTimestampAndWrongVersionsOrCryptoTypes)
{
    // Taken once and captured by reference in the clocks below, so it must outlive their gateways.
    // It also stamps the hand-edited requests, which therefore pass the timestamp check.
    const QDateTime most = QDateTime::currentDateTimeUtc();
    // One hour past the limit on either side: 25 * 3600 = 90,000 seconds against the 86,400 of a
    // day.
    for (const int orak : {-25, 25}) {
        TNavGateway gw(Settings(), User(FService.Keys()), Software());
        gw.Now = [&] { return most.addSecs(qint64(orak) * 3600); };
        TNavAnswer t;
        EXPECT_TRUE(gw.TokenExchange(t).isEmpty()) << orak;
        EXPECT_EQ(t.ErrorCode, QStringLiteral("INVALID_TIMESTAMP")) << orak;
        EXPECT_EQ(TNavTestService::SchemaErrors(t.Body), QString());
    }
    {
        TNavGateway gw(Settings(), User(FService.Keys()), Software());
        // The counterpart inside the limit: 23 * 3600 = 82,800 seconds back must still get a
        // token, so a check that is too strict fails as well.
        gw.Now = [&] { return most.addSecs(-23 * 3600); };
        TNavAnswer t;
        EXPECT_FALSE(gw.TokenExchange(t).isEmpty()) << t.Text().toStdString();
    }
    // Each row gives the text to find, the text put in its place and the code expected. The quotes
    // are part of the searched cryptoType values, so the SHA-512 row cannot touch the SHA3-512
    // attribute.
    const struct {
        const char* Mit;
        const char* Mire;
        const char* Kod;
    } Esetek[] = {
        {"<common:requestVersion>3.0<", "<common:requestVersion>2.0<", "INVALID_REQUEST_VERSION"},
        {"<common:headerVersion>1.0<", "<common:headerVersion>1.1<", "INVALID_HEADER_VERSION"},
        {"cryptoType=\"SHA-512\"", "cryptoType=\"SHA-256\"", "INVALID_PASSWORD_HASH_CRYPTO"},
        {"cryptoType=\"SHA3-512\"", "cryptoType=\"SHA-512\"", "INVALID_REQUEST_SIGNATURE_HASH_CRYPTO"},
    };
    // Serves only to build requests here. They are edited after building, so they go out through
    // the plain HTTP client, which needs the service's CA file set by itself.
    TNavGateway gw(Settings(), User(FService.Keys()), Software());
    THttpClient http(TNetPolicy{});
    http.Settings.CaFile = FService.CaFile();
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Kod);
        // A new request id on each pass keeps the uniqueness check from refusing the request
        // before or instead of the edited field.
        QByteArray keres = gw.BuildRequest(QStringLiteral("TokenExchangeRequest"),
                                           TNavGateway::NewRequestId(QStringLiteral("HDR")), most, {});
        // Without this a changed spelling in BuildRequest would turn the replace into a no-op, and
        // an unaltered request would be sent.
        ASSERT_TRUE(keres.contains(e.Mit));
        keres.replace(e.Mit, e.Mire);
        THttpRequest r;
        r.Method = "POST";
        r.Url = FService.BaseUrl() + QStringLiteral("/tokenExchange");
        r.Body = keres;
        r.ContentType = "application/xml";
        const THttpResponse v = http.Execute(r);
        EXPECT_EQ(v.StatusCode, 400);
        EXPECT_TRUE(v.Body.contains(QByteArray("<common:errorCode>") + e.Kod + "</common:errorCode>"))
            << v.Body.toStdString();
        EXPECT_EQ(TNavTestService::SchemaErrors(v.Body), QString());
    }
    // Two timestamps and four edited requests; the 23 hour case must not add a seventh.
    EXPECT_EQ(FService.Refusals().size(), 6) << FService.Refusals().join(u'\n').toStdString();
}

TEST_F(NavGateway, ARequestIdIsAcceptedOnce)
{
    TNavGateway gw(Settings(), User(FService.Keys()), Software());
    const QString id = TNavGateway::NewRequestId(QStringLiteral("ONCE"));
    EXPECT_EQ(id.size(), 30);
    for (int i = 0; i < 2; ++i) {
        TNavAnswer t;
        // A new token in each round leaves the repeated request id as the only reason for the
        // second refusal.
        const QString token = gw.TokenExchange(t);
        QString trid;
        const auto m = gw.ManageInvoice(id, token, QStringLiteral("CREATE"), NavSampleInvoice(QStringLiteral("R1")), trid);
        if (i == 0)
            EXPECT_TRUE(m.Ok());
        else
            EXPECT_EQ(m.ErrorCode, QStringLiteral("REQUEST_ID_NOT_UNIQUE"));
    }
    EXPECT_EQ(FService.Received().size(), 1);
}

TEST_F(NavGateway, CutsAndGatewayFaultsLeaveTheOutcomeUnknown)
{
    struct TCase {
        TNavFault Fault;
        TNavOutcome Outcome;
        bool Accepted;   // the service kept the invoice
    };
    // Http500 is Unknown although the service kept nothing: from an HTML error page the client
    // cannot tell. Maintenance is a readable answer, so there the outcome is known.
    const QList<TCase> cases = {
        {TNavFault::Stall, TNavOutcome::Unknown, true},
        {TNavFault::Drop, TNavOutcome::Unknown, true},
        {TNavFault::Http500, TNavOutcome::Unknown, false},
        {TNavFault::Maintenance, TNavOutcome::Answered, false},
    };
    int accepted = 0;
    for (const auto& c : cases) {
        TNavGateway gw(Settings(2000), User(FService.Keys()), Software());
        TNavAnswer t;
        const QString token = gw.TokenExchange(t);
        ASSERT_TRUE(t.Ok());
        // Planned after the token exchange and for one call only, so the ManageInvoice below uses
        // it up and the next case starts without a fault.
        FService.Fault(QStringLiteral("manageInvoice"), c.Fault);
        QString trid;
        const auto m = gw.ManageInvoice(TNavGateway::NewRequestId(QStringLiteral("F")), token, QStringLiteral("CREATE"),
                                        NavSampleInvoice(QStringLiteral("F1")), trid);
        EXPECT_EQ(int(m.Outcome), int(c.Outcome)) << int(c.Fault) << m.Text().toStdString();
        EXPECT_FALSE(m.Ok());
        EXPECT_TRUE(trid.isEmpty());
        // The service is shared by the cases, so the expected count is a running total: 1, 2, 2,
        // 2.
        accepted += c.Accepted ? 1 : 0;
        EXPECT_EQ(FService.Received().size(), accepted);
    }
}

TEST_F(NavGateway, QueryTaxpayerTellsKnownFromUnknown)
{
    FService.AddTaxpayer(QStringLiteral("11111111"), QStringLiteral("Nyomda Kft."));
    TNavGateway gw(Settings(), User(FService.Keys()), Software());
    TNavTaxpayer p;
    const auto a = gw.QueryTaxpayer(QStringLiteral("11111111"), p);
    ASSERT_TRUE(a.Ok()) << a.Text().toStdString();
    EXPECT_TRUE(p.Valid);
    EXPECT_EQ(p.Name, QStringLiteral("Nyomda Kft."));
    EXPECT_EQ(TNavTestService::SchemaErrors(a.Body), QString());
    // p still holds the first taxpayer here, so the checks below also show that the call clears
    // old values. An unknown number is an OK answer with Valid false, not an error.
    ASSERT_TRUE(gw.QueryTaxpayer(QStringLiteral("22222222"), p).Ok());
    EXPECT_FALSE(p.Valid);
    EXPECT_TRUE(p.Name.isEmpty());
}

// Answers that are not the service's answer to the operation are not read:
// another namespace, another operation's root, a document type declaration
// with entities, an index that is no number, a list past the page cap.
TEST_F(NavGateway, HostileAnswersAreNotTakenAsTheServicesAnswer)
{
    const QByteArray api = "http://schemas.nav.gov.hu/OSA/3.0/api", common = "http://schemas.nav.gov.hu/NTCA/1.0/common";
    // Renames both namespaces and leaves everything else as the service wrote it, so only the
    // namespace can be the reason for the rejection. It applies to every operation until Rewrite
    // is set again.
    FService.Rewrite = [&](const QString&, const QByteArray& b) {
        return QByteArray(b).replace(api, "urn:evil").replace(common, "urn:evil");
    };
    {
        TNavGateway gw(Settings(), User(FService.Keys()), Software());
        TNavAnswer t;
        EXPECT_TRUE(gw.TokenExchange(t).isEmpty());
        EXPECT_FALSE(t.Ok());
        EXPECT_TRUE(t.Error.endsWith(QStringLiteral("nem értelmezhető válasz"))) << t.Error.toStdString();
        TNavTaxpayer p;
        EXPECT_FALSE(gw.QueryTaxpayer(QStringLiteral("11111111"), p).Ok()) << "every operation";
    }

    // Results come back through m and trid because ASSERT_TRUE needs a function returning void.
    // Should it fail, only this lambda is left and the caller goes on with an unfilled answer.
    const auto manage = [&](const std::function<QByteArray(QByteArray)>& change, TNavAnswer& m, QString& trid) {
        // change is captured by value because the service keeps this function after manage has
        // returned. Other operations pass unaltered, so the token exchange still succeeds.
        FService.Rewrite = [change](const QString& op, const QByteArray& b) {
            return op == QLatin1String("manageInvoice") ? change(b) : b;
        };
        TNavGateway gw(Settings(), User(FService.Keys()), Software());
        TNavAnswer t;
        const QString token = gw.TokenExchange(t);
        ASSERT_TRUE(t.Ok()) << t.Text().toStdString();
        m = gw.ManageInvoice(TNavGateway::NewRequestId(QStringLiteral("H")), token, QStringLiteral("CREATE"),
                             NavSampleInvoice(QStringLiteral("H1")), trid);
    };
    struct TCase {
        const char* Name;
        std::function<QByteArray(QByteArray)> Change;
    } const cases[] = {
        {"another operation's answer",
         [](QByteArray b) { return b.replace("ManageInvoiceResponse", "QueryTaxpayerResponse"); }},
        {"document type declaration", [](QByteArray b) {
             // 15 is the length of the opening tag, so start points at the first character of the
             // id.
             const qsizetype start = b.indexOf("<transactionId>") + 15;
             // If the entities were expanded, e would give x and f would give xx, so the id would
             // read xxx. The empty trid expected below rules that out.
             b.replace(start, b.indexOf("</transactionId>") - start, "&e;&f;");
             return b.replace("?>", "?><!DOCTYPE ManageInvoiceResponse [<!ENTITY e \"x\"><!ENTITY f \"&e;&e;\">]>");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNavAnswer m;
        QString trid;
        manage(c.Change, m, trid);
        EXPECT_FALSE(m.Ok());
        EXPECT_TRUE(m.Error.endsWith(QStringLiteral("nem értelmezhető válasz"))) << m.Error.toStdString();
        EXPECT_TRUE(trid.isEmpty());
    }

    // A status whose index is no number.
    FService.Rewrite = {};
    TNavGateway gw(Settings(), User(FService.Keys()), Software());
    TNavAnswer t;
    QString trid;
    ASSERT_TRUE(gw.ManageInvoice(TNavGateway::NewRequestId(QStringLiteral("I")), gw.TokenExchange(t),
                                 QStringLiteral("CREATE"), NavSampleInvoice(QStringLiteral("I1")), trid)
                    .Ok());
    // Set only after the invoice was accepted, since the status query needs a genuine transaction
    // id.
    FService.Rewrite = [](const QString& op, const QByteArray& b) {
        return op == QLatin1String("queryTransactionStatus") ? QByteArray(b).replace("<index>1<", "<index>x1<") : b;
    };
    QList<TNavProcessingResult> results;
    const auto st = gw.QueryTransactionStatus(trid, false, results);
    EXPECT_FALSE(st.Ok());
    EXPECT_TRUE(st.Error.contains(QStringLiteral("x1"))) << st.Error.toStdString();
    // An answer that breaks off at a bad entry must not hand out a partial list.
    EXPECT_TRUE(results.isEmpty());

    // A list of 999,999 pages stops at the cap and is not reported whole.
    FService.ValidateRequests(false);
    FService.Rewrite = [](const QString& op, const QByteArray& b) {
        if (op != QLatin1String("queryTransactionList"))
            return b;
        QByteArray r = b;
        // 15 is again the length of the opening tag. Every page claims 999999 pages, so the
        // reading ends only by the gateway's own cap.
        const qsizetype start = r.indexOf("<availablePage>") + 15;
        return r.replace(start, r.indexOf("</availablePage>") - start, "999999");
    };
    QList<TNavTransaction> list;
    const auto l = gw.QueryTransactionList(QDateTime::currentDateTimeUtc().addDays(-1),
                                           QDateTime::currentDateTimeUtc().addDays(1), list);
    EXPECT_FALSE(l.Ok());
    EXPECT_EQ(l.Error.toStdString(),
              "A tranzakciólista 999999 oldalas; csak az első 100 oldal olvasható be, a lista nem teljes.");
    // One request per page: exactly 100 calls show that the cap stopped the reading, not just that
    // the error text names it.
    EXPECT_EQ(FService.Calls(QStringLiteral("queryTransactionList")), 100);
}

}  // namespace

// Each hostile answer of the service ends the operation unanswered with the
// policy's text within the deadline, memory bounded by the link's 64 MiB; an
// answer in a foreign namespace is not read, and an OK under an error status
// is never taken as the service's OK.
TEST(NavGatewayLink, HostileAnswersEndTheOperationInTimeAndMemory)
{
    constexpr qint64 limit = 64LL * 1024 * 1024;
    // A complete OK answer with a valid taxpayer, so wherever it is wrongly read, Ok or Valid
    // turns true and the attempt counts as accepted.
    const QByteArray good = R"(<?xml version="1.0" encoding="UTF-8"?>
<QueryTaxpayerResponse xmlns="http://schemas.nav.gov.hu/OSA/3.0/api" xmlns:common="http://schemas.nav.gov.hu/NTCA/1.0/common">
<common:header><common:requestId>ADO1</common:requestId><common:timestamp>2026-01-01T00:00:00.000Z</common:timestamp><common:requestVersion>3.0</common:requestVersion><common:headerVersion>1.0</common:headerVersion></common:header>
<common:result><common:funcCode>OK</common:funcCode></common:result>
<software><softwareId>X</softwareId></software>
<infoDate>2026-01-01T00:00:00.000Z</infoDate><taxpayerValidity>true</taxpayerValidity>
<taxpayerData><taxpayerName>Nyomda Kft.</taxpayerName></taxpayerData>
</QueryTaxpayerResponse>)";
    const QByteArray foreign = QByteArray(good).replace("http://schemas.nav.gov.hu/OSA/3.0/api", "urn:evil");
    tvxtest::THttpsServer server;
    TNavGatewaySettings s;
    s.BaseUrl = server.Url(QStringLiteral("/v3"));
    s.CaFile = tvxtest::TTestCa::Default().CaFile();
    TNavTestKeys keys;
    // Filled in the order of the attempts and compared by position at the end, so it depends on
    // the order in which TryHostileAnswers goes through its modes.
    QList<TNavOutcome> outcomes;
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Captures by value, as the handler runs later, when m is gone. 3 * limit is 192 MiB,
            // far over the 64 MiB bound.
            server.Handle("POST", "/v3/queryTaxpayer", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/xml");
            });
        },
        [&] {
            // A new gateway for each attempt, so nothing carries over from the one before.
            TNavGateway gw(s, User(keys), Software());
            TNavTaxpayer p;
            const auto a = gw.QueryTaxpayer(QStringLiteral("11111111"), p);
            outcomes << a.Outcome;
            // The condition covers both tests: an empty string is returned if the answer was taken
            // as good in either way, otherwise the text that is matched against the expected ones.
            return a.Ok() || p.Valid ? QString() : a.Text();
        });
    // Besides the transport's own texts two more are allowed: one for the foreign namespace under
    // status 200, one for an OK body under status 500.
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit,
                                         tvxtest::HostileTransportTexts(QString(), limit)
                                             << QStringLiteral("HTTP 200: nem értelmezhető válasz")
                                             << QStringLiteral("HTTP 500: a válasz OK, de a státusz hibát jelez"));
    // A cut after the request went out may have left it with the service.
    EXPECT_EQ(outcomes, (QList<TNavOutcome>{TNavOutcome::Unknown, TNavOutcome::Unknown, TNavOutcome::Unknown,
                                            TNavOutcome::Unknown, TNavOutcome::Failed, TNavOutcome::Unknown}));
}

}  // namespace test_navgateway

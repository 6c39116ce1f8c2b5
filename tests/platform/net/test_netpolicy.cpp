// The limit policy of every outside call, against the loopback HTTPS server's
// hostile answers; the outside-XML loader's limits.
#include "platform/core/xmlload.h"
#include "platform/net/httpclient.h"
#include "platform/net/netpolicy.h"
#include "platform/net/soaptransport.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <type_traits>

namespace test_netpolicy {

using namespace tvxtest;

static_assert(!std::is_default_constructible_v<THttpClient>, "a client is made from a policy");

namespace {

// Reads the resident memory of this process in bytes. The kernel line gives kB, so "VmRSS: 5120
// kB" is cut after the six characters of the key, trimmed, split at the blank and multiplied by
// 1024, which gives 5242880. If the file can't be opened or holds no such line the result is 0,
// and Call then subtracts nothing from the peak.
qint64 Resident()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The two answers share the local name Answer and differ in namespace and value, so a check of the
// root by name alone would accept both.
const QByteArray GoodXml = "<?xml version=\"1.0\"?><a:Answer xmlns:a=\"urn:good\"><a:Value>42</a:Value></a:Answer>";
const QByteArray ForeignXml = "<?xml version=\"1.0\"?><a:Answer xmlns:a=\"urn:evil\"><a:Value>99</a:Value></a:Answer>";

constexpr qint64 Limit = 1024 * 1024;
constexpr int Deadline = 3000;

TNetPolicy TestPolicy()
{
    TNetPolicy p;
    p.ConnectTimeoutMs = 2000;
    p.DeadlineMs = Deadline;
    p.LowSpeedBytes = 1;   // the deadline, not the floor, ends a trickle or a silence here
    // Longer than the 3000 ms deadline, so the low-speed window cannot run out first and the
    // expected text stays DeadlineText.
    p.LowSpeedWindowMs = 10000;
    p.MaxAnswerBytes = Limit;
    p.ExpectedRoot = QStringLiteral("Answer");
    p.ExpectedNamespace = QStringLiteral("urn:good");
    return p;
}

// Kind None with an empty Text means that fetch, load and root check all passed. PeakGrowth is in
// bytes, Ms in milliseconds.
struct TOutcome {
    TNetError Kind = TNetError::None;
    QString Text;
    qint64 Ms = 0;
    qint64 PeakGrowth = 0;
};

// One call through the policy: the fetch, the XML loaded, its root checked.
TOutcome Call(const TNetPolicy& policy, const QString& url)
{
    TOutcome o;
    // The order matters: the baseline is read and the peak reset before the client exists, so the
    // client, the body and the parsed document all count towards the growth, and an earlier case's
    // peak does not.
    const qint64 before = Resident();
    ResetPeak();
    QElapsedTimer t;
    t.start();
    try {
        THttpClient http(policy);
        http.Settings.CaFile = TTestCa::Default().CaFile();
        http.Settings.Proxy.Mode = TProxyMode::None;
        THttpRequest r;
        r.Url = url;
        const THttpResponse resp = http.Fetch(r);
        pugi::xml_document doc;
        // A foreign namespace is still well-formed XML, so loading cannot tell it apart; the root
        // check after it does. An exception that is not an ENetError passes through Call and gives
        // no outcome.
        LoadOutsideXml(doc, resp.Body);
        policy.CheckXmlRoot(doc.document_element());
    } catch (const ENetError& e) {
        o.Kind = e.Kind();
        o.Text = e.Message();
    }
    o.Ms = t.elapsed();
    o.PeakGrowth = PeakResident() - before;
    return o;
}

}  // namespace

TEST(NetPolicy, EveryHostileAnswerIsRefusedWithItsTextInTimeAndMemory)
{
    THttpsServer server;
    THostileMode mode = THostileMode::Silent;
    // The handler holds mode by reference and reads it at each request, so one server plays every
    // case as long as mode is set before Call. 64 * Limit is 64 MiB, far over the 9 MiB of growth
    // allowed below, so a client that buffered that much would fail the memory check.
    server.Handle("GET", "/a", [&](const THttpsRequest&) { return HostileReply(mode, GoodXml, ForeignXml, 64 * Limit); });
    struct TExpect {
        THostileMode Mode;
        TNetError Kind;
        QString Text;
    } const cases[] = {
        {THostileMode::Silent, TNetError::Timeout, TNetPolicy::DeadlineText(Deadline)},
        {THostileMode::Slow, TNetError::Timeout, TNetPolicy::DeadlineText(Deadline)},
        {THostileMode::Oversized, TNetError::TooLarge, TNetPolicy::TooLargeText(Limit)},
        {THostileMode::Truncated, TNetError::Transfer, TNetPolicy::TruncatedText()},
        {THostileMode::WrongNamespace, TNetError::BadAnswer,
         QStringLiteral("A válasz nem a várt névtérben érkezett (urn:evil).")},
        {THostileMode::ErrorStatus, TNetError::Status, QStringLiteral("A szolgáltatás HTTP 500 hibát adott.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        mode = c.Mode;
        const TOutcome o = Call(TestPolicy(), server.Url(QStringLiteral("/a")));
        EXPECT_EQ(o.Kind, c.Kind);
        // Compared as a prefix, so detail that follows the fixed text in the message does not
        // break the case.
        EXPECT_TRUE(o.Text.startsWith(c.Text)) << o.Text.toStdString();
        // The slack of 1500 ms allows 4500 ms in total for connecting, the cut itself and a busy
        // machine.
        EXPECT_LT(o.Ms, Deadline + 1500);
        EXPECT_LT(o.PeakGrowth, Limit + 8 * 1024 * 1024) << "peak memory grows by the limit and a few MB at most";
    }
    mode = THostileMode::ErrorStatus;
    TNetPolicy accepting = TestPolicy();
    // The same 500 answer now has to end as None, which also needs its body to load and its root
    // to match, so accepting a status does not switch off the later checks.
    accepting.AcceptedStatuses = {200, 500};
    EXPECT_EQ(Call(accepting, server.Url(QStringLiteral("/a"))).Kind, TNetError::None) << "a status the link accepts";
}

TEST(NetPolicy, TheLowSpeedFloorEndsATrickleBeforeTheDeadline)
{
    THttpsServer server;
    server.Handle("GET", "/a", [](const THttpsRequest&) {
        return HostileReply(THostileMode::Slow, GoodXml, ForeignXml, 0);
    });
    TNetPolicy p = TestPolicy();
    // With the deadline at 60 s, ending in under 4 s can't be its doing: the floor of 1024 bytes
    // over a window of 1000 ms has to stop the trickle.
    p.DeadlineMs = 60000;
    p.LowSpeedBytes = 1024;
    p.LowSpeedWindowMs = 1000;
    const TOutcome o = Call(p, server.Url(QStringLiteral("/a")));
    EXPECT_EQ(o.Kind, TNetError::Timeout);
    // Both texts are cut at the first " (" so that the measured or changing part in brackets is
    // left out. If there is no bracket, indexOf gives -1 and left(-1) keeps the whole text.
    EXPECT_EQ(o.Text.left(o.Text.indexOf(QLatin1String(" ("))),
              TNetPolicy::LowSpeedText(1024, 1000).left(TNetPolicy::LowSpeedText(1024, 1000).indexOf(QLatin1String(" ("))));
    EXPECT_LT(o.Ms, 4000);
}

TEST(NetPolicy, AnOrdinaryAnswerReadsAndALinksTimeOutRaisesTheDeadline)
{
    THttpsServer server;
    server.Handle("GET", "/a", [](const THttpsRequest&) { return THttpsReply::Text(200, GoodXml, "text/xml"); });
    EXPECT_EQ(Call(TestPolicy(), server.Url(QStringLiteral("/a"))).Kind, TNetError::None);

    // The idle time-out of 75000 ms beats the 10000 ms deadline, and the low-speed window is
    // raised with it; otherwise the floor would end a silence that the link is set to wait out.
    TNetPolicy p;
    p.DeadlineMs = 10000;
    p.ReceiveIdleTimeoutMs = 75000;
    EXPECT_EQ(p.EffectiveDeadlineMs(), 75000) << "never shorter than a time-out the link keeps";
    EXPECT_EQ(p.EffectiveLowSpeedWindowMs(), 75000);
    // Zero in both fields does not mean unlimited: the effective deadline falls back to the
    // default of a fresh policy.
    p.DeadlineMs = 0;
    p.ReceiveIdleTimeoutMs = 0;
    EXPECT_EQ(p.EffectiveDeadlineMs(), TNetPolicy().DeadlineMs) << "no call without a deadline";
}

TEST(NetPolicy, TheExcerptHoldsTheBoundAndNamesTheFullLength)
{
    TNetPolicy p;
    p.ExcerptChars = 100;
    const QByteArray big(10 * 1024 * 1024, 'x');
    const QString e = p.Excerpt(big);
    // The excerpt is 100 characters plus the note on the length, so 200 leaves room for the note
    // while a 10 MiB body put into the message would be caught.
    EXPECT_LT(e.size(), 200);
    EXPECT_TRUE(e.contains(QStringLiteral("a 10485760 bájtos üzenet"))) << e.toStdString();
    EXPECT_EQ(p.Excerpt(QByteArray("short")), QStringLiteral("short"));
    // Masking applies to short answers too, where nothing is cut.
    EXPECT_EQ(p.Excerpt(QByteArray("{\"password\":\"titok\"}")).contains(QStringLiteral("titok")), false);
}

TEST(NetPolicy, AShownAnswerIsTrimmedBoundedMaskedAndNamesItsSize)
{
    TNetPolicy p;
    p.ExcerptChars = 100;
    // The cases sit at the edges: blanks and the line end are trimmed, exactly 100 characters pass
    // whole with no size note, and a password's value becomes three stars.
    struct {
        QByteArray Answer;
        QString Shown;
    } const cases[] = {
        {"  rövid hiba \r\n", QStringLiteral("rövid hiba")},
        {QByteArray(100, 'y'), QString(100, u'y')},
        {"{\"password\":\"titok\"}", QStringLiteral("{\"password\":\"***\"}")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.ShownExcerpt(c.Answer), c.Shown) << c.Answer.toStdString();
    // Far over the bound, in many-byte characters: cut before decoding, its size named.
    const QByteArray big = QString(3 * 1024 * 1024, u'ő').toUtf8();
    // The bound counts characters but the note counts bytes: ő takes two bytes in UTF-8, so
    // 3145728 characters are named as 6291456 bytes, and the cut still leaves 100 whole letters.
    const QString shown = p.ShownExcerpt(big);
    EXPECT_EQ(shown.left(100), QString(100, u'ő'));
    EXPECT_EQ(shown.mid(100), QStringLiteral("\r... (a válasz 6291456 bájtos, csak az eleje látható)"));
    // One character over the bound is enough for the cut. Given a QString, the note counts
    // characters instead of bytes.
    EXPECT_EQ(p.ShownExcerpt(QString(101, u'z')).mid(100),
              QStringLiteral("\r... (a válasz 101 karakteres, csak az eleje látható)"));
}

TEST(NetPolicy, ALinksFileLimitIsLoweredOnlyWhileItsCapLives)
{
    const qint64 gib2 = 2LL * 1024 * 1024 * 1024;
    EXPECT_EQ(NetLinkUpdateBuild.Limit(), gib2);
    {
        // The cap is tied to its block: the limit is 4096 while the object lives and is 2 GiB
        // again once the block ends. The link objects are shared, so a cap left alive would reach
        // later tests.
        const TNetLinkLimitCap cap(NetLinkUpdateBuild, 4096);
        EXPECT_EQ(NetLinkUpdateBuild.Limit(), 4096);
        EXPECT_EQ(NetLinkCloudFile.Limit(), gib2) << "another link keeps its limit";
        const TNetLinkLimitCap higher(NetLinkCloudFile, 4 * gib2);
        EXPECT_EQ(NetLinkCloudFile.Limit(), gib2) << "a cap never raises a limit";
    }
    EXPECT_EQ(NetLinkUpdateBuild.Limit(), gib2);
}

// --- the outside-XML loader ------------------------------------------------------------

QByteArray Nested(int depth)
{
    // Each level takes seven bytes, three to open and four to close, so the reserve fits exactly
    // and 100000 levels are built without regrowing.
    QByteArray s;
    s.reserve(qsizetype(depth) * 7);
    for (int i = 0; i < depth; ++i)
        s += "<a>";
    for (int i = 0; i < depth; ++i)
        s += "</a>";
    return s;
}

TEST(OutsideXml, DepthIsLimitedWithoutRecursion)
{
    pugi::xml_document doc;
    // The limit is inclusive: a document of exactly OutsideXmlMaxDepth levels is read.
    EXPECT_NO_THROW(LoadOutsideXml(doc, Nested(OutsideXmlMaxDepth)));
    EXPECT_EQ(XmlDepth(doc), OutsideXmlMaxDepth);
    // One level over proves the exact edge; 100000 levels would put a recursive walk at risk of
    // running out of stack.
    for (int depth : {OutsideXmlMaxDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        try {
            LoadOutsideXml(doc, Nested(depth));
            ADD_FAILURE() << "read";
        } catch (const EXmlRefused& e) {
            EXPECT_EQ(e.Message(), xmlload::DepthText(OutsideXmlMaxDepth));
        }
        // In the first round doc still holds the tree read above, so this also shows that a
        // refused load clears earlier content.
        EXPECT_FALSE(doc.first_child()) << "nothing of a refused document is kept";
    }
}

TEST(OutsideXml, ADocumentTypeDeclarationIsRefusedAndNoEntityExpands)
{
    const QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"aaaaaaaaaa\"><!ENTITY f \"&e;&e;&e;\">]>"
                            "<r><id>&e;&f;</id></r>";
    pugi::xml_document doc;
    try {
        LoadOutsideXml(doc, bomb);
        ADD_FAILURE() << "read";
    } catch (const EXmlRefused& e) {
        EXPECT_EQ(e.Message(), xmlload::DoctypeText());
    }
    // The predefined and numeric references are still decoded: "&lt;&#65;" reads as "<A" and
    // "&amp;" as "&", while "&e;" is left as written. The same doc is loaded again after the
    // refusal.
    LoadOutsideXml(doc, QByteArray("<r a=\"&lt;&#65;\">&amp;&e;</r>"));
    EXPECT_STREQ(doc.child("r").attribute("a").value(), "<A");
    EXPECT_STREQ(doc.child("r").text().get(), "&&e;") << "an undeclared reference stays text";
    EXPECT_THROW(LoadOutsideXml(doc, QByteArray("<r><x></r>")), Exception);
}

// --- the SOAP transport on the policy -------------------------------------------------

namespace {

QByteArray Envelope(const char* envNs, const char* payloadNs)
{
    // Only the two namespaces vary, so a refusal in the cases below comes from the namespace and
    // not from the shape of the message.
    return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"") + envNs + "\"><s:Body><p:OpResponse xmlns:p=\""
           + payloadNs + "\"><p:OpResult>1</p:OpResult></p:OpResponse></s:Body></s:Envelope>";
}

TSoapSettings SoapSettings(const THttpsServer& server)
{
    TSoapSettings s;
    s.Url = server.Url(QStringLiteral("/soap"));
    s.CaFile = TTestCa::Default().CaFile();
    s.Policy.DeadlineMs = Deadline;
    // Shorter than the 3000 ms deadline, so it does not raise it; a value above Deadline would
    // lengthen the call and break the time check in the trickle test.
    s.Policy.ReceiveIdleTimeoutMs = 2000;
    s.Policy.LowSpeedBytes = 1;
    s.Policy.MaxAnswerBytes = Limit;
    return s;
}

}  // namespace

TEST(SoapOnPolicy, TheEnvelopeAndThePayloadAreCheckedByNamespace)
{
    THttpsServer server;
    QByteArray answer;
    // The handler returns whatever answer holds when the request comes, so it must be set before
    // each Call.
    server.Handle("POST", "/soap", [&](const THttpsRequest&) { return THttpsReply::Text(200, answer, "text/xml"); });
    TSoapTransport t(SoapSettings(server));
    const QString op = QStringLiteral("OpResponse"), ns = QStringLiteral("urn:good");

    answer = Envelope(SoapEnvelopeNamespace, "urn:good");
    EXPECT_EQ(soapxml::LocalName(t.Call(QStringLiteral("op"), TSoapEnvelope(), op, ns).Payload()), op);

    // For the third case mid(21) drops the 21 characters of the XML declaration from the envelope,
    // so that the document type stands between the declaration and the root, where XML allows it.
    struct TCase {
        const char* Name;
        QByteArray Answer;
        QString Text;
    } const cases[] = {
        {"envelope in another namespace", Envelope("urn:evil", "urn:good"), QStringLiteral("A válasz nem SOAP boríték.")},
        {"payload in another namespace", Envelope(SoapEnvelopeNamespace, "urn:evil"),
         QStringLiteral("A válasz nem a várt névtérben érkezett (urn:evil).")},
        {"document type declaration",
         "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY e \"x\">]>" + Envelope(SoapEnvelopeNamespace, "urn:good").mid(21),
         xmlload::DoctypeText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        answer = c.Answer;
        try {
            // The same transport serves each round, so it also has to stay usable after a call
            // that threw.
            t.Call(QStringLiteral("op"), TSoapEnvelope(), op, ns);
            ADD_FAILURE() << "accepted";
        } catch (const ESoapError& e) {
            EXPECT_EQ(e.Message(), c.Text);
        }
    }
}

TEST(SoapOnPolicy, ATrickleIsCutAtTheDeadlineWhateverThePhaseTimeOuts)
{
    THttpsServer server;
    server.Handle("POST", "/soap", [](const THttpsRequest&) {
        return HostileReply(THostileMode::Slow, Envelope(SoapEnvelopeNamespace, "urn:good"), {}, 0);
    });
    TSoapTransport t(SoapSettings(server));
    QElapsedTimer clock;
    clock.start();
    try {
        // No expected payload is named here; the call has to end while the answer is still
        // trickling in.
        t.Call(QStringLiteral("op"), TSoapEnvelope());
        ADD_FAILURE() << "accepted";
    } catch (const ESoapError& e) {
        EXPECT_EQ(e.Kind(), TNetError::Timeout);
        EXPECT_EQ(e.Message().left(e.Message().indexOf(QLatin1String(" ("))), TNetPolicy::DeadlineText(Deadline));
    }
    EXPECT_LT(clock.elapsed(), Deadline + 1500);
}

}  // namespace test_netpolicy

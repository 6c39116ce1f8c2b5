/*
 * Checks TKXHTTPXMLObject by posting to real loopback servers and reading back its status and
 * result properties. Most tests follow one path: Answer sets the reply for /soap, Post sends
 * InputXMLText, and the expectations look at the poster and, where the request matters, at what
 * the server recorded. Failures are expected as StatusCode values, -1 when the call itself fails
 * and -2 when the answer is not accepted as XML, not as exceptions. The poster keeps its settings
 * from one Post to the next within a test, so the order of assignments matters.
 */
#include "installer/cloud/kxhttptools.h"
#include "platform/core/codepage.h"
#include "platform/core/variants.h"
#include "tests/support/httpsserver.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace test_kxhttptools {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;

namespace {

const QByteArray CSoapAnswer =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope><soap:Body><Válasz>rendben</Válasz>"
    "</soap:Body></soap:Envelope>";

// A TCP socket bound to a free loopback port; listening when asked.
int LoopbackSocket(bool listening, quint16& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed sin_port asks the kernel to pick a free port, and getsockname then writes the
    // chosen one back into the same struct. On success the caller owns the descriptor and must
    // close it; on failure port is left as it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || (listening && ::listen(fd, 1) != 0)
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// GoogleTest builds a new fixture for each test, so recorded requests and poster settings do not
// leak from one test to the next.
class XmlPosterTest : public ::testing::Test {
protected:
    THttpsServer Server;
    TKXHTTPXMLObject Poster;

    void SetUp() override
    {
        // The server picks its own address, so the URL has to be asked for at run time. CAFile
        // makes the poster accept certificates issued by the default test CA.
        Poster.URL = Server.Url(QStringLiteral("/soap"));
        Poster.CAFile = TTestCa::Default().CaFile();
    }
    void Answer(const THttpsReply& reply)
    {
        // The reply is captured by value, so it stays valid after the caller's copy is gone. "*"
        // matches whatever method is posted, and a second call in the same test replaces the
        // earlier answer.
        Server.Handle("*", "/soap", [reply](const THttpsRequest&) { return reply; });
    }
};

TEST_F(XmlPosterTest, PostsTheTextWithItsHeadersAndKeepsTheXmlAnswer)
{
    Answer(THttpsReply::Text(200, CSoapAnswer, "text/xml; charset=utf-8"));
    Poster.InputXMLText = QStringLiteral("<?xml version=\"1.0\"?><Számla>árvíztűrő</Számla>");
    // The second header value is a number, not a string; the server must see it as the text 42.
    Poster.SetHeader({{QStringLiteral("SOAPAction"), QStringLiteral("urn:Kuld")}, {QStringLiteral("X-Sorszam"), 42}});
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml; charset=utf-8"));

    EXPECT_EQ(Poster.StatusCode, 200);
    EXPECT_EQ(Poster.StatusText, QStringLiteral("OK"));
    EXPECT_EQ(Poster.ResultText.toString(), QString::fromUtf8(CSoapAnswer));
    EXPECT_EQ(Poster.ResultXMLText.toString(), QString::fromUtf8(CSoapAnswer));
    ASSERT_EQ(Server.RequestCount(), 1);
    const THttpsRequest r = Server.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Header("User-Agent"), "ROZuvavi");
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(r.Header("SOAPAction"), "urn:Kuld");
    EXPECT_EQ(r.Header("X-Sorszam"), "42");
    // The accented letters make this a real encoding check: the body has to arrive as UTF-8,
    // whatever the declaration in the text leaves out.
    EXPECT_EQ(r.Body, Poster.InputXMLText.toUtf8());

    // Another method; the result properties start afresh.
    Answer(THttpsReply::Text(200, "nem xml"));
    // The previous call filled ResultXMLText. This answer is not XML, so the property has to be
    // emptied again although the HTTP status is still 200.
    Poster.Post(QStringLiteral("PUT"), QStringLiteral("application/xml"));
    EXPECT_EQ(Server.Requests().last().Method, "PUT");
    EXPECT_EQ(Poster.StatusCode, 200);
    EXPECT_TRUE(VarIsEmpty(Poster.ResultXMLText));
}

TEST_F(XmlPosterTest, TheAnswerCheck)
{
    const QByteArray page = "<html><body><h1>Belső hiba</h1></body></html>";
    // Status and StatusText are what the poster should report, which may differ from the server's
    // reply. With Normal set, a 500 page keeps its code and reason; without it the same page gives
    // -2 and its body moves into StatusText. Xml tells whether ResultXMLText is filled;
    // IgnoreHeader lets even JSON through as a result.
    struct TCase {
        const char* Name;
        THttpsReply Reply;
        bool Normal, IgnoreHeader;
        int Status;
        QString StatusText;
        bool Xml;
    } cases[] = {
        {"html error page", THttpsReply::Text(500, page, "text/html; charset=utf-8"), true, false, 500,
         QStringLiteral("Internal Server Error"), false},
        {"html error page, strict", THttpsReply::Text(500, page, "text/html; charset=utf-8"), false, false, -2,
         QStringLiteral("Nem várt eredmény: ") + QString::fromUtf8(page), false},
        {"empty answer, strict", THttpsReply::Text(200, ""), false, false, -2,
         QStringLiteral("Nem várt eredmény: ismeretlen hiba"), false},
        {"lower-case soap", THttpsReply::Text(200, "<soap:Envelope><soap:Body/></soap:Envelope>", "text/xml"), false,
         false, 200, QStringLiteral("OK"), true},
        {"lower-case declaration", THttpsReply::Text(200, "<?xml version=\"1.0\"?><a/>", "text/xml"), false, false, 200,
         QStringLiteral("OK"), true},
        {"header check off", THttpsReply::Text(200, "{\"json\":1}", "application/json"), false, true, 200,
         QStringLiteral("OK"), true},
    };
    // All cases share one poster, so both switches are set in every round; otherwise a case would
    // run with the values of the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Answer(c.Reply);
        Poster.NormalHTTPMode = c.Normal;
        Poster.IgnoreXMLHeaderChecking = c.IgnoreHeader;
        Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
        EXPECT_EQ(Poster.StatusCode, c.Status);
        EXPECT_EQ(Poster.StatusText, c.StatusText);
        // The raw answer is kept even when it is rejected, so a caller can still look at what the
        // server sent.
        EXPECT_EQ(Poster.ResultText.toString(), QString::fromUtf8(c.Reply.Body));
        EXPECT_EQ(!VarIsEmpty(Poster.ResultXMLText), c.Xml);
        if (c.Xml) {
            EXPECT_EQ(Poster.ResultXMLText.toString(), QString::fromUtf8(c.Reply.Body));
        }
    }
}

TEST_F(XmlPosterTest, TheAnswerIsDecodedByItsCharset)
{
    // In windows-1250 the letter Ő is the single byte 0xD5, and 0xD5 followed by "r" is not valid
    // UTF-8. Decoding the answer as UTF-8 would therefore not give this text back.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><v>Őrült ütő</v>");
    Answer(THttpsReply::Text(200, codepage::EncodeAnsi(text), "text/xml; charset=windows-1250"));
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    EXPECT_EQ(Poster.ResultXMLText.toString(), text);
}

TEST_F(XmlPosterTest, ATimeOutIsAnError)
{
    THttpsReply slow = THttpsReply::Text(200, CSoapAnswer, "text/xml");
    // The reply comes 3 seconds after the 1000 ms limits have run out, which leaves a wide margin
    // on a slow machine.
    slow.DelayMs = 4000;
    Answer(slow);
    Poster.ReceiveTimeout = 1000;
    Poster.SendTimeout = 1000;
    QElapsedTimer t;
    t.start();
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    EXPECT_EQ(Poster.StatusCode, -1);
    EXPECT_FALSE(Poster.StatusText.isEmpty());
    EXPECT_TRUE(VarIsEmpty(Poster.ResultText));
}

TEST_F(XmlPosterTest, SendAndReceiveTimeOutsHoldEachOnTheirOwn)
{
    THttpsReply slow = THttpsReply::Text(200, CSoapAnswer, "text/xml");
    slow.DelayMs = 3000;
    Answer(slow);
    // The reply is held back for 3000 ms. In the first case the receive limit of 1000 must end the
    // call even though sending may take 300000. In the second, waiting for the answer must not
    // count against the send limit of 1000, and 0 means no receive limit, so the call succeeds.
    const struct {
        const char* Name;
        int Send, Receive;
        int Status;
        QString Text;
    } cases[] = {
        {"a short receive under a long send", 300000, 1000, -1,
         QStringLiteral("A szolgáltatás 1000 ezredmásodpercig nem küldött adatot; a hívás megszakadt.")},
        {"a short send, no receive limit", 1000, 0, 200, QStringLiteral("OK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Poster.SendTimeout = c.Send;
        Poster.ReceiveTimeout = c.Receive;
        Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
        EXPECT_EQ(Poster.StatusCode, c.Status);
        EXPECT_TRUE(Poster.StatusText.contains(c.Text)) << Poster.StatusText.toStdString();
    }

    // A server that takes the connection but never reads: the body stalls.
    quint16 port = 0;
    // The kernel completes the connection from the listen backlog without an accept call. Plain
    // http is used because a TLS handshake would need a peer that answers.
    const int fd = LoopbackSocket(true, port);
    ASSERT_GE(fd, 0);
    Poster.URL = QStringLiteral("http://127.0.0.1:%1/soap").arg(port);
    // Each x is one byte in UTF-8, so the body is 32 MiB, more than the socket buffers are
    // expected to take in. With the receive limit off, the send limit is what has to end the call.
    Poster.InputXMLText = QString(32 * 1024 * 1024, u'x');
    Poster.SendTimeout = 1000;
    Poster.ReceiveTimeout = 0;
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    ::close(fd);
    EXPECT_EQ(Poster.StatusCode, -1);
    EXPECT_TRUE(Poster.StatusText.contains(
        QStringLiteral("A kérés adatai 1000 ezredmásodpercig nem mentek tovább; a hívás megszakadt.")))
        << Poster.StatusText.toStdString();
}

TEST_F(XmlPosterTest, UnreachableAndUntrustedServersAreErrors)
{
    // A port that nobody listens on.
    quint16 port = 0;
    // Binding finds a port that was free a moment ago. The socket is closed before the post, so
    // the connection is refused.
    const int fd = LoopbackSocket(false, port);
    ASSERT_GE(fd, 0);
    ::close(fd);
    Poster.URL = QStringLiteral("https://127.0.0.1:%1/soap").arg(port);
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    EXPECT_EQ(Poster.StatusCode, -1);
    EXPECT_FALSE(Poster.StatusText.isEmpty());

    // A certificate of a foreign CA is refused, IgnoreCertificate or not.
    TTestCa other;
    THttpsServer::TOptions opt;
    // The certificate names the right address, so the host check cannot be the reason for refusal;
    // what differs is the issuer, which is not in the poster's CAFile.
    opt.Cert = other.Issue({QStringLiteral("127.0.0.1")});
    THttpsServer foreign(opt);
    foreign.Handle("*", "/soap", [](const THttpsRequest&) { return THttpsReply::Text(200, CSoapAnswer, "text/xml"); });
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "IgnoreCertificate" : "default");
        Poster.URL = foreign.Url(QStringLiteral("/soap"));
        Poster.IgnoreCertificate = ignore;
        Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
        EXPECT_EQ(Poster.StatusCode, -1);
        EXPECT_TRUE(VarIsEmpty(Poster.ResultXMLText));
    }
    // The handshake has to fail before the request goes out, so the posted data does not reach the
    // foreign server in either round.
    EXPECT_EQ(foreign.RequestCount(), 0);

    Poster.URL = QStringLiteral("nem cím");
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    EXPECT_EQ(Poster.StatusCode, -1);

    // The URL is valid again here, so the error can come from the proxy setting alone.
    Poster.URL = Server.Url(QStringLiteral("/soap"));
    Poster.ProxySetting = QStringLiteral("9");
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    EXPECT_EQ(Poster.StatusCode, -1);
    EXPECT_EQ(Poster.StatusText, QStringLiteral("Érvénytelen proxy beállítás: 9"));
}

TEST_F(XmlPosterTest, TheDirectProxySettingGoesStraightToTheServer)
{
    Answer(THttpsReply::Text(200, CSoapAnswer, "text/xml"));
    // A proxy on port 9 of the loopback address would make the call fail if it were used, so a 200
    // shows that setting "1" passes over the environment. The variable is removed right after the
    // post, before the expectation.
    qputenv("https_proxy", "http://127.0.0.1:9");
    Poster.ProxySetting = QStringLiteral("1");
    Poster.Post(QStringLiteral("POST"), QStringLiteral("text/xml"));
    qunsetenv("https_proxy");
    EXPECT_EQ(Poster.StatusCode, 200) << Poster.StatusText.toStdString();
}

}  // namespace

}  // namespace test_kxhttptools

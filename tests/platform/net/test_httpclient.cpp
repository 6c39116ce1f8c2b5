#include "platform/net/httpclient.h"
#include "tests/support/httpsserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/envscope.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace test_httpclient {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;

namespace {

QByteArray Pattern(qint64 size, char seed = 0)
{
    QByteArray b(qsizetype(size), Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[qsizetype(i)] = char((i * 7 + seed) % 251);
    return b;
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

qint64 ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The parts of a multipart/form-data body.
struct TSeenPart {
    QByteArray Headers, Body;
};

QList<TSeenPart> ParseMultipart(const QByteArray& body, const QByteArray& contentType)
{
    QList<TSeenPart> parts;
    const qsizetype b = contentType.indexOf("boundary=");
    if (b < 0)
        return parts;
    const QByteArray delim = "--" + contentType.mid(b + 9).trimmed();
    qsizetype pos = body.indexOf(delim);
    while (pos >= 0) {
        pos += delim.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2;   // CRLF
        const qsizetype end = body.indexOf("\r\n" + delim, pos);
        if (end < 0)
            break;
        const QByteArray part = body.mid(pos, end - pos);
        const qsizetype sep = part.indexOf("\r\n\r\n");
        parts.append({part.left(sep), part.mid(sep + 4)});
        pos = end + 2;
    }
    return parts;
}

class HttpClientTest : public ::testing::Test {
protected:
    THttpsServer Server;
    THttpClient Http{TNetPolicy()};

    void SetUp() override
    {
        Http.Settings.CaFile = TTestCa::Default().CaFile();
        Http.Settings.Proxy.Mode = TProxyMode::None;
        Http.Policy.DeadlineMs = 120000;
    }

    THttpRequest Req(const QByteArray& method, const QString& path) const
    {
        THttpRequest r;
        r.Method = method;
        r.Url = Server.Url(path);
        return r;
    }
};

// --- requests and answers ---------------------------------------------------

TEST_F(HttpClientTest, RequestsAndAnswersRoundTrip)
{
    Server.Handle("*", "/echo", [](const THttpsRequest& r) {
        THttpsReply reply = THttpsReply::Text(r.Method == "POST" ? 201 : 200, "answer:" + r.Method);
        reply.Headers.append({QByteArray("X-Reply"), QByteArray("yes")});
        return reply;
    });
    QTemporaryDir dir;
    const QByteArray fileBody = Pattern(2 * 1024 * 1024 + 17);
    const QString bodyFile = dir.filePath(QStringLiteral("body.bin"));
    WriteFile(bodyFile, fileBody);

    struct TCase {
        const char* Name;
        QByteArray Method;
        QString Query;
        QByteArray Body;
        bool FromFile;
        QByteArray ContentType;
        int Status;
        QString StatusText;
    };
    const TCase cases[] = {
        {"get with query", "GET", "?a=1&b=%C3%A1", {}, false, {}, 200, "OK"},
        {"post json", "POST", {}, "{\"név\":\"érték\"}", false, "application/json", 201, "Created"},
        {"put from file", "PUT", {}, {}, true, "application/octet-stream", 200, "OK"},
        {"post empty", "POST", {}, {}, false, {}, 201, "Created"},
        {"delete", "DELETE", "?id=7", {}, false, {}, 200, "OK"},
    };
    Http.Settings.UserAgent = QStringLiteral("TervixPRO RESTClient/1.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.ClearRequests();
        THttpRequest r = Req(c.Method, QStringLiteral("/echo") + c.Query);
        r.Headers.append({QByteArray("X-Custom"), QByteArray("1")});
        r.Body = c.Body;
        r.BodyFile = c.FromFile ? bodyFile : QString();
        r.ContentType = c.ContentType;
        const THttpResponse resp = Http.Execute(r);
        ASSERT_TRUE(resp.Ok()) << resp.ErrorText.toStdString();
        EXPECT_TRUE(resp.Success());
        EXPECT_EQ(resp.StatusCode, c.Status);
        EXPECT_EQ(resp.StatusText, c.StatusText);
        EXPECT_EQ(resp.Header("x-reply"), "yes");
        EXPECT_EQ(resp.Body, "answer:" + c.Method);

        ASSERT_EQ(Server.RequestCount(), 1);
        const THttpsRequest seen = Server.Requests().first();
        EXPECT_EQ(seen.Method, c.Method);
        EXPECT_EQ(seen.Path, "/echo");
        EXPECT_EQ(QString::fromUtf8(seen.Query), c.Query.mid(1));
        EXPECT_EQ(seen.Header("User-Agent"), "TervixPRO RESTClient/1.0");
        EXPECT_EQ(seen.Header("X-Custom"), "1");
        EXPECT_EQ(seen.Body, c.FromFile ? fileBody : c.Body);
        EXPECT_EQ(seen.Header("Content-Type"), c.ContentType);
        EXPECT_FALSE(seen.HasHeader("Authorization"));
        EXPECT_FALSE(seen.HasHeader("Expect"));
    }
}

TEST_F(HttpClientTest, HeadAnswersWithoutBody)
{
    Server.Handle("HEAD", "/h", [](const THttpsRequest&) { return THttpsReply::Text(200, Pattern(5000)); });
    Http.Policy.MaxAnswerBytes = 100;   // the announced length of a HEAD answer is no body
    const THttpResponse resp = Http.Execute(Req("HEAD", QStringLiteral("/h")));
    ASSERT_TRUE(resp.Ok()) << resp.ErrorText.toStdString();
    EXPECT_EQ(resp.StatusCode, 200);
    EXPECT_EQ(resp.Header("Content-Length"), "5000");
    EXPECT_TRUE(resp.Body.isEmpty());
}

TEST_F(HttpClientTest, BearerGoesOnlyWhereGiven)
{
    Server.Handle("GET", "/b", [](const THttpsRequest&) { return THttpsReply::Text(200, "b"); });
    THttpRequest r = Req("GET", QStringLiteral("/b"));
    ASSERT_TRUE(Http.Execute(r).Success());
    r.BearerToken = QStringLiteral("tok-1");
    ASSERT_TRUE(Http.Execute(r).Success());
    const auto seen = Server.Requests();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].HasHeader("Authorization"));   // guest
    EXPECT_EQ(seen[1].Header("Authorization"), "Bearer tok-1");
}

TEST_F(HttpClientTest, InvalidRequestsAreRefusedBeforeSending)
{
    QTemporaryDir dir;
    THttpRequest twoBodies = Req("POST", QStringLiteral("/x"));
    twoBodies.Body = "a";
    twoBodies.BodyFile = dir.filePath(QStringLiteral("f"));
    WriteFile(twoBodies.BodyFile, "b");
    THttpRequest missingFile = Req("PUT", QStringLiteral("/x"));
    missingFile.BodyFile = dir.filePath(QStringLiteral("missing.bin"));
    THttpRequest missingPart = Req("POST", QStringLiteral("/x"));
    missingPart.Form.AddFile(QStringLiteral("f"), dir.filePath(QStringLiteral("missing.pdf")));
    THttpRequest ftp;
    ftp.Url = QStringLiteral("ftp://127.0.0.1/x");
    struct TCase {
        const char* Name;
        THttpRequest Request;
        TNetError Error;
    } const cases[] = {
        {"two bodies", twoBodies, TNetError::InvalidRequest},
        {"missing body file", missingFile, TNetError::File},
        {"missing form file", missingPart, TNetError::File},
        {"not http", ftp, TNetError::InvalidRequest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const THttpResponse resp = Http.Execute(c.Request);
        EXPECT_EQ(resp.Error, c.Error);
        EXPECT_FALSE(resp.ErrorText.isEmpty());
    }
    EXPECT_EQ(Server.RequestCount(), 0);
}

TEST_F(HttpClientTest, ErrorsNameTheAddressWithoutCredentialsAndCheckRaises)
{
    quint16 closedPort;
    {
        THttpsServer gone;
        closedPort = gone.Port();
    }
    THttpRequest r;
    r.Url = QStringLiteral("https://user:pw-secret@127.0.0.1:%1/x?access_token=tok-secret").arg(closedPort);
    const THttpResponse resp = Http.Execute(r);
    EXPECT_EQ(resp.Error, TNetError::Connect);
    EXPECT_TRUE(resp.ErrorText.contains(QStringLiteral("127.0.0.1:%1/x").arg(closedPort)))
        << resp.ErrorText.toStdString();
    EXPECT_FALSE(resp.ErrorText.contains(QStringLiteral("secret"))) << resp.ErrorText.toStdString();
    try {
        resp.Check();
        ADD_FAILURE() << "Check() did not raise";
    } catch (const ENetError& e) {
        EXPECT_EQ(e.Kind(), TNetError::Connect);
        EXPECT_EQ(e.Message(), resp.ErrorText);
    }
    EXPECT_NO_THROW(Http.Execute(Req("GET", QStringLiteral("/none"))).Check());   // a 404 is an answer
}

TEST(HttpFormUrlEncode, EncodesEverythingButUnreservedCharacters)
{
    EXPECT_EQ(HttpFormUrlEncode({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                                 {QStringLiteral("client_secret"), QStringLiteral("a+b c&d=é")}}),
              "grant_type=client_credentials&client_secret=a%2Bb%20c%26d%3D%C3%A9");
}

// --- TLS --------------------------------------------------------------------

TEST(HttpClientTls, CertificatesAreVerified)
{
    const TTestCa otherCa;
    THttpsServer::TOptions wrongName;
    wrongName.Cert = TTestCa::Default().Issue({QStringLiteral("wrong.example")});
    THttpsServer::TOptions oldTls;
    oldTls.MaxTlsVersion = TLS1_1_VERSION;

    struct TCase {
        const char* Name;
        THttpsServer::TOptions Server;
        QString CaFile;
        TNetError Error;
        const char* Text;
    } const cases[] = {
        {"known CA", {}, TTestCa::Default().CaFile(), TNetError::None, ""},
        {"system store only", {}, QString(), TNetError::Tls, "certificate"},
        {"another CA", {}, otherCa.CaFile(), TNetError::Tls, "certificate"},
        {"host name mismatch", wrongName, TTestCa::Default().CaFile(), TNetError::Tls, "name"},
        {"TLS 1.1 server", oldTls, TTestCa::Default().CaFile(), TNetError::Tls, ""},
        {"missing CA file", {}, QStringLiteral("/nonexistent/ca.pem"), TNetError::InvalidRequest, "CA file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        THttpsServer server(c.Server);
        server.Handle("GET", "/t", [](const THttpsRequest&) { return THttpsReply::Text(200, "t"); });
        THttpClient http{TNetPolicy()};
        http.Settings.Proxy.Mode = TProxyMode::None;
        http.Settings.CaFile = c.CaFile;
        THttpRequest r;
        r.Url = server.Url(QStringLiteral("/t"));
        const THttpResponse resp = http.Execute(r);
        EXPECT_EQ(resp.Error, c.Error) << resp.ErrorText.toStdString();
        if (c.Error == TNetError::None) {
            EXPECT_EQ(resp.Body, "t");
            continue;
        }
        EXPECT_TRUE(resp.ErrorText.contains(QLatin1String(c.Text), Qt::CaseInsensitive)) << resp.ErrorText.toStdString();
        if (c.Error == TNetError::Tls) {
            EXPECT_TRUE(resp.ErrorText.contains(r.Url)) << resp.ErrorText.toStdString();
        }
        EXPECT_EQ(server.RequestCount(), 0);
    }
}

// --- redirects --------------------------------------------------------------

TEST_F(HttpClientTest, RedirectsKeepCredentialsOnTheirOrigin)
{
    THttpsServer other;   // another port of the same host
    for (THttpsServer* s : {&Server, &other})
        s->Handle("*", "/target", [](const THttpsRequest& r) { return THttpsReply::Text(200, "at:" + r.Method); });

    enum TWhere { SamePlace, OtherHostName, OtherPort };
    struct TCase {
        const char* Name;
        TWhere Where;
        int Status;
        QByteArray Method;
        bool Credentials;       // expected at the target
        QByteArray FinalMethod;
        bool BodyKept;
    } const cases[] = {
        {"same origin", SamePlace, 302, "GET", true, "GET", false},
        {"other host name", OtherHostName, 302, "GET", false, "GET", false},
        {"other port", OtherPort, 301, "GET", false, "GET", false},
        {"307 keeps post", SamePlace, 307, "POST", true, "POST", true},
        {"308 keeps post elsewhere", OtherHostName, 308, "POST", false, "POST", true},
        {"302 post becomes get", SamePlace, 302, "POST", true, "GET", false},
        {"303 put becomes get", OtherPort, 303, "PUT", false, "GET", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString target = c.Where == OtherPort       ? other.Url(QStringLiteral("/target"))
                               : c.Where == OtherHostName ? Server.Url(QStringLiteral("/target"), QStringLiteral("localhost"))
                                                          : QStringLiteral("/target");
        Server.Handle("*", "/start", [&](const THttpsRequest&) { return THttpsReply::Redirect(c.Status, target); });
        Server.ClearRequests();
        other.ClearRequests();
        QList<QPair<int, QString>> redirects;
        Http.OnRedirect = [&](int count, const QByteArray& method, const QString& url) {
            redirects.append({count, QString::fromLatin1(method) + ' ' + url});
        };

        THttpRequest r = Req(c.Method, QStringLiteral("/start"));
        r.BearerToken = QStringLiteral("tok-7");
        r.Headers = {{"Cookie", "sid=1"}, {"X-Custom", "kept"}};
        r.Body = c.Method == "GET" ? QByteArray() : QByteArray("payload");
        r.ContentType = r.Body.isEmpty() ? QByteArray() : QByteArray("text/plain");
        const THttpResponse resp = Http.Execute(r);
        ASSERT_TRUE(resp.Success()) << resp.ErrorText.toStdString();
        EXPECT_EQ(resp.Body, "at:" + c.FinalMethod);
        EXPECT_EQ(resp.RedirectCount, 1);
        const QString finalUrl = c.Where == SamePlace ? Server.Url(QStringLiteral("/target")) : target;
        EXPECT_EQ(resp.Url, finalUrl);
        ASSERT_EQ(redirects.size(), 1);
        EXPECT_EQ(redirects[0].first, 1);
        EXPECT_EQ(redirects[0].second, QString::fromLatin1(c.FinalMethod) + ' ' + finalUrl);

        const auto start = Server.Requests().first();
        EXPECT_EQ(start.Header("Authorization"), "Bearer tok-7");
        const auto seen = (c.Where == OtherPort ? other : Server).Requests().last();
        ASSERT_EQ(seen.Path, "/target");
        EXPECT_EQ(seen.Header("Host").startsWith("localhost"), c.Where == OtherHostName);
        EXPECT_EQ(seen.HasHeader("Authorization"), c.Credentials);
        EXPECT_EQ(seen.HasHeader("Cookie"), c.Credentials);
        EXPECT_EQ(seen.Header("X-Custom"), "kept");
        EXPECT_EQ(seen.Body, c.BodyKept ? QByteArray("payload") : QByteArray());
    }
}

TEST_F(HttpClientTest, CustomAuthorizationHeaderStaysOnItsOrigin)
{
    Server.Handle("GET", "/start", [&](const THttpsRequest&) {
        return THttpsReply::Redirect(302, Server.Url(QStringLiteral("/target"), QStringLiteral("localhost")));
    });
    Server.Handle("GET", "/target", [](const THttpsRequest&) { return THttpsReply::Text(200, "ok"); });
    THttpRequest r = Req("GET", QStringLiteral("/start"));
    r.Headers = {{"Authorization", "Basic dXNlcjpwdw=="}};
    ASSERT_TRUE(Http.Execute(r).Success());
    const auto seen = Server.Requests();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].Header("Authorization"), "Basic dXNlcjpwdw==");
    EXPECT_FALSE(seen[1].HasHeader("Authorization"));
}

TEST_F(HttpClientTest, RedirectLimits)
{
    Server.Handle("GET", "/loop", [](const THttpsRequest&) { return THttpsReply::Redirect(302, QStringLiteral("/loop")); });
    Server.Handle("GET", "/ftp", [](const THttpsRequest&) {
        return THttpsReply::Redirect(302, QStringLiteral("ftp://127.0.0.1/file"));
    });

    Http.Settings.MaxRedirects = 3;
    THttpResponse resp = Http.Execute(Req("GET", QStringLiteral("/loop")));
    EXPECT_EQ(resp.Error, TNetError::TooManyRedirects);
    EXPECT_TRUE(resp.ErrorText.contains(QStringLiteral("(3)"))) << resp.ErrorText.toStdString();
    EXPECT_EQ(Server.RequestCount(), 4);

    Http.Settings.MaxRedirects = 0;   // the redirect itself comes back
    resp = Http.Execute(Req("GET", QStringLiteral("/loop")));
    ASSERT_TRUE(resp.Ok());
    EXPECT_EQ(resp.StatusCode, 302);
    EXPECT_EQ(resp.Header("Location"), "/loop");
    EXPECT_EQ(resp.Body, "moved");

    Http.Settings.MaxRedirects = 5;
    resp = Http.Execute(Req("GET", QStringLiteral("/ftp")));
    EXPECT_EQ(resp.Error, TNetError::InvalidRequest);
}

// --- limits and time-outs ---------------------------------------------------

TEST_F(HttpClientTest, SizeLimitAbortsTheTransfer)
{
    constexpr qint64 limit = 1024 * 1024;
    struct TCase {
        const char* Name;
        qint64 Size;
        bool Declared;
        bool TooLarge;
    } const cases[] = {
        {"declared above", 3 * limit, true, true},
        {"undeclared above", 3 * limit, false, true},
        {"declared at", limit, true, false},
        {"undeclared at", limit, false, false},
    };
    QTemporaryDir dir;
    Http.Policy.MaxAnswerBytes = limit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray body = Pattern(c.Size);
        Server.Handle("GET", "/big", [&](const THttpsRequest&) {
            THttpsReply r = THttpsReply::Text(200, body, "application/octet-stream");
            r.SendContentLength = c.Declared;
            return r;
        });
        const THttpResponse mem = Http.Execute(Req("GET", QStringLiteral("/big")));
        const QString target = dir.filePath(QStringLiteral("big.bin"));
        const THttpResponse file = Http.Download(Req("GET", QStringLiteral("/big")), target, true);
        if (c.TooLarge) {
            EXPECT_EQ(mem.Error, TNetError::TooLarge);
            EXPECT_TRUE(mem.ErrorText.contains(QStringLiteral("nagyobb a megengedett %1 bájtnál").arg(limit)))
                << mem.ErrorText.toStdString();
            EXPECT_LE(mem.Body.size(), limit);
            EXPECT_EQ(file.Error, TNetError::TooLarge);
            EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
        } else {
            ASSERT_TRUE(mem.Success()) << mem.ErrorText.toStdString();
            EXPECT_EQ(mem.Body, body);
            ASSERT_TRUE(file.Success()) << file.ErrorText.toStdString();
            EXPECT_EQ(ReadFile(target), body);
            QFile::remove(target);
        }
    }
}

TEST_F(HttpClientTest, TimeoutsAndCancellationReport)
{
    Server.Handle("GET", "/slow", [](const THttpsRequest&) {
        THttpsReply r = THttpsReply::Text(200, "late");
        r.DelayMs = 10000;
        return r;
    });
    Server.Handle("GET", "/stall", [](const THttpsRequest&) {
        THttpsReply r = THttpsReply::Text(200, Pattern(100000));
        r.PartialBody = 1000;
        r.StallMs = 10000;
        return r;
    });

    Http.Policy.DeadlineMs = 500;
    THttpResponse resp = Http.Execute(Req("GET", QStringLiteral("/slow")));
    EXPECT_EQ(resp.Error, TNetError::Timeout);
    EXPECT_TRUE(resp.ErrorText.contains(QStringLiteral("nem válaszolt 1 másodpercen belül"))) << resp.ErrorText.toStdString();

    Http.Policy.DeadlineMs = 0;
    Http.Policy.IdleTimeoutMs = 1000;
    resp = Http.Execute(Req("GET", QStringLiteral("/stall")));
    EXPECT_EQ(resp.Error, TNetError::Timeout) << resp.ErrorText.toStdString();
    EXPECT_EQ(resp.StatusCode, 200);

    Http.Policy.IdleTimeoutMs = 0;
    int calls = 0;
    Http.OnProgress = [&](const TNetProgress& p) { return ++calls < 3 && p.DownloadNow < 100000; };
    resp = Http.Execute(Req("GET", QStringLiteral("/slow")));
    EXPECT_EQ(resp.Error, TNetError::Cancelled);
    EXPECT_EQ(calls, 3);
}

// --- downloads --------------------------------------------------------------

TEST_F(HttpClientTest, DownloadsGoThroughATemporaryFile)
{
    const QByteArray body = Pattern(3 * 1024 * 1024 + 5, 3);
    const QByteArray old = "old content";
    Server.Handle("GET", "/file", [&](const THttpsRequest&) { return THttpsReply::Text(200, body, "application/pdf"); });
    Server.Handle("GET", "/missing", [](const THttpsRequest&) { return THttpsReply::Text(404, "{\"error\":\"missing\"}"); });
    Server.Handle("GET", "/cut", [&](const THttpsRequest&) {
        THttpsReply r = THttpsReply::Text(200, body);
        r.PartialBody = 100000;
        return r;
    });
    Server.Handle("GET", "/moved", [](const THttpsRequest&) { return THttpsReply::Redirect(302, QStringLiteral("/file")); });

    enum TOutcome { Written, Kept, Absent };
    struct TCase {
        const char* Name;
        const char* Path;
        bool Existing;
        bool Overwrite;
        bool Cancel;
        TNetError Error;
        int Status;
        TOutcome Outcome;
        int Requests;
    } const cases[] = {
        {"new file", "/file", false, false, false, TNetError::None, 200, Written, 1},
        {"after a redirect", "/moved", false, false, false, TNetError::None, 200, Written, 2},
        {"existing, no overwrite", "/file", true, false, false, TNetError::TargetExists, 0, Kept, 0},
        {"existing, overwrite", "/file", true, true, false, TNetError::None, 200, Written, 1},
        {"error status", "/missing", false, false, false, TNetError::None, 404, Absent, 1},
        {"error status keeps the old file", "/missing", true, true, false, TNetError::None, 404, Kept, 1},
        {"cut off", "/cut", false, false, false, TNetError::Transfer, 200, Absent, 1},
        {"cut off keeps the old file", "/cut", true, true, false, TNetError::Transfer, 200, Kept, 1},
        {"cancelled", "/file", false, false, true, TNetError::Cancelled, 200, Absent, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("számla.pdf"));
        if (c.Existing)
            WriteFile(target, old);
        Server.ClearRequests();
        Http.OnProgress = [&](const TNetProgress& p) { return !(c.Cancel && p.DownloadNow > 0); };
        const THttpResponse resp = Http.Download(Req("GET", QString::fromLatin1(c.Path)), target, c.Overwrite);
        EXPECT_EQ(resp.Error, c.Error) << resp.ErrorText.toStdString();
        EXPECT_EQ(resp.StatusCode, c.Status);
        EXPECT_EQ(Server.RequestCount(), c.Requests);
        EXPECT_EQ(FolderEntries(dir.path()),
                  c.Outcome == Absent ? QStringList() : QStringList{QStringLiteral("számla.pdf")});
        if (c.Outcome == Written) {
            EXPECT_EQ(ReadFile(target), body);
            EXPECT_TRUE(resp.Body.isEmpty());
        }
        if (c.Outcome == Kept) {
            EXPECT_EQ(ReadFile(target), old);
        }
        if (c.Status == 404) {
            EXPECT_EQ(resp.Body, "{\"error\":\"missing\"}");
        }
        if (c.Error == TNetError::TargetExists) {
            EXPECT_TRUE(resp.ErrorText.contains(QStringLiteral("számla.pdf"))) << resp.ErrorText.toStdString();
        }
    }

    const THttpResponse noFolder =
        Http.Download(Req("GET", QStringLiteral("/file")), QStringLiteral("/nonexistent/folder/x.pdf"), true);
    EXPECT_EQ(noFolder.Error, TNetError::File);
}

// --- multipart uploads ------------------------------------------------------

TEST_F(HttpClientTest, MultipartFormCarriesFieldsAndFiles)
{
    Server.Handle("POST", "/upload", [](const THttpsRequest&) { return THttpsReply::Text(200, "{}"); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("árvíztűrő számla.pdf"));
    const QByteArray content = Pattern(300000, 9);
    WriteFile(path, content);

    THttpRequest r = Req("POST", QStringLiteral("/upload"));
    r.Form.AddFormField(QStringLiteral("owner_id"), QStringLiteral("0"));
    r.Form.AddFormField(QStringLiteral("remarks"), QStringLiteral("Árvíztűrő tükörfúrógép"));
    r.Form.AddFormField(QStringLiteral("public"), QStringLiteral("True"));
    r.Form.AddFile(QStringLiteral("árvíztűrő számla.pdf"), path);
    const THttpResponse resp = Http.Execute(r);
    ASSERT_TRUE(resp.Success()) << resp.ErrorText.toStdString();

    ASSERT_EQ(Server.RequestCount(), 1);
    const THttpsRequest seen = Server.Requests().first();
    ASSERT_TRUE(seen.Header("Content-Type").startsWith("multipart/form-data"));
    const QList<TSeenPart> parts = ParseMultipart(seen.Body, seen.Header("Content-Type"));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_TRUE(parts[0].Headers.contains("name=\"owner_id\""));
    EXPECT_EQ(parts[0].Body, "0");
    EXPECT_EQ(QString::fromUtf8(parts[1].Body), QStringLiteral("Árvíztűrő tükörfúrógép"));
    EXPECT_EQ(parts[2].Body, "True");
    const QString fileHeaders = QString::fromUtf8(parts[3].Headers);
    EXPECT_TRUE(fileHeaders.contains(QStringLiteral("name=\"árvíztűrő számla.pdf\""))) << fileHeaders.toStdString();
    EXPECT_TRUE(fileHeaders.contains(QStringLiteral("filename=\"árvíztűrő számla.pdf\""))) << fileHeaders.toStdString();
    EXPECT_TRUE(fileHeaders.contains(QStringLiteral("Content-Type: application/pdf"))) << fileHeaders.toStdString();
    EXPECT_EQ(parts[3].Body, content);
}

TEST_F(HttpClientTest, LargeUploadIsStreamedFromDisk)
{
    THttpsServer::TOptions options;
    options.MaxRecordedBody = 1024 * 1024;
    THttpsServer server(options);
    server.Handle("POST", "/upload", [](const THttpsRequest&) { return THttpsReply::Text(200, "{}"); });

    // A sparse file: patterned head and tail, zeros between.
    constexpr qint64 size = 300LL * 1024 * 1024;
    const QByteArray head = Pattern(65536, 1), tail = Pattern(16384, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        ASSERT_TRUE(f.resize(size - tail.size()));
        f.seek(size - tail.size());
        f.write(tail);
    }

    const qint64 before = ResidentBytes();
    qint64 peak = before, lastTotal = 0, lastNow = 0;
    bool monotonic = true;
    Http.OnProgress = [&](const TNetProgress& p) {
        peak = qMax(peak, ResidentBytes());
        monotonic = monotonic && p.UploadNow >= lastNow;
        lastNow = p.UploadNow;
        lastTotal = p.UploadTotal;
        return true;
    };
    THttpRequest r;
    r.Method = "POST";
    r.Url = server.Url(QStringLiteral("/upload"));
    r.Form.AddFormField(QStringLiteral("remarks"), QStringLiteral("nagy"));
    r.Form.AddFile(QStringLiteral("big.bin"), path);
    const THttpResponse resp = Http.Execute(r);
    ASSERT_TRUE(resp.Success()) << resp.ErrorText.toStdString();

    const THttpsRequest seen = server.Requests().first();
    const qsizetype fileStart = seen.Body.indexOf("filename=\"big.bin\"");
    ASSERT_GT(fileStart, 0);
    const qsizetype dataStart = seen.Body.indexOf("\r\n\r\n", fileStart) + 4;
    EXPECT_EQ(seen.Body.mid(dataStart, head.size()), head);
    const qsizetype closing = seen.BodyTail.lastIndexOf("\r\n--");
    ASSERT_GT(closing, tail.size());
    EXPECT_EQ(seen.BodyTail.mid(closing - tail.size(), tail.size()), tail);
    EXPECT_EQ(seen.BodySize, dataStart + size + (seen.BodyTail.size() - closing));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(lastTotal, seen.BodySize);
    EXPECT_EQ(lastNow, seen.BodySize);
    EXPECT_LT(peak - before, 64LL * 1024 * 1024) << "resident memory grew while uploading 300 MiB";
}

// --- trace ------------------------------------------------------------------

TEST_F(HttpClientTest, TraceMasksCredentials)
{
    Server.Handle("POST", "/token", [](const THttpsRequest&) {
        THttpsReply r = THttpsReply::Text(
            200, "{\"access_token\":\"TOKEN-json\",\"token_type\":\"bearer\",\"expires_in\":3600}",
            "application/json");
        r.Headers.append({QByteArray("Set-Cookie"), QByteArray("sid=COOKIE-reply; Path=/")});
        return r;
    });
    QStringList lines;
    Http.OnTrace = [&](TNetTraceKind, const QString& line) { lines << line; };

    THttpRequest r = Req("POST", QStringLiteral("/token?password=PW-query"));
    r.BearerToken = QStringLiteral("TOKEN-bearer");
    r.Headers = {{"Cookie", "sid=COOKIE-request"}, {"X-Api-Key", "KEY-header"}};
    r.ContentType = "application/x-www-form-urlencoded";
    r.Body = HttpFormUrlEncode({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                                {QStringLiteral("client_id"), QStringLiteral("493")},
                                {QStringLiteral("client_secret"), QStringLiteral("SECRET-form")}});
    const THttpResponse resp = Http.Execute(r);
    ASSERT_TRUE(resp.Success()) << resp.ErrorText.toStdString();
    EXPECT_TRUE(resp.Body.contains("TOKEN-json"));   // the caller still gets the answer

    const QString all = lines.join(QLatin1Char('\n'));
    for (const char* secret : {"TOKEN-", "SECRET-", "COOKIE-", "KEY-", "PW-"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret << " leaked:\n" << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Authorization: Bearer ***"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("client_id=493&client_secret=***"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"token_type\":\"bearer\",\"expires_in\":3600"))) << all.toStdString();
    const auto starts = [&](const char* prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return l.startsWith(QLatin1String(prefix)); });
    };
    EXPECT_TRUE(starts("(SSL)SEND\rPOST /token?password=*** HTTP/1.1"));
    EXPECT_TRUE(starts("(SSL)SEND\rgrant_type="));
    EXPECT_TRUE(starts("(SSL)RECV\rHTTP/1.1 200 OK"));
    EXPECT_TRUE(starts("(SSL)RECV\r{\"access_token\":\"***\""));
}

TEST_F(HttpClientTest, TraceOfLargeTransfersStaysSmall)
{
    const QByteArray big = Pattern(4 * 1024 * 1024, 5);
    Server.Handle("POST", "/big", [&](const THttpsRequest&) { return THttpsReply::Text(200, big); });
    qint64 traced = 0;
    QStringList bodyLines;
    Http.OnTrace = [&](TNetTraceKind, const QString& line) {
        traced += line.size();
        if (line.contains(QStringLiteral("more bytes not traced")))
            bodyLines << line;
    };
    Http.Policy.ExcerptChars = 1000;
    THttpRequest r = Req("POST", QStringLiteral("/big"));
    r.Body = big;
    r.ContentType = "application/octet-stream";
    const THttpResponse resp = Http.Execute(r);
    ASSERT_TRUE(resp.Success()) << resp.ErrorText.toStdString();
    EXPECT_EQ(resp.Body.size(), big.size());
    EXPECT_LT(traced, 20000);
    ASSERT_EQ(bodyLines.size(), 2);   // one line per direction
    EXPECT_TRUE(bodyLines[0].endsWith(QStringLiteral("(%1 more bytes not traced)").arg(big.size() - 1000)));
}

// --- proxies ----------------------------------------------------------------


TEST_F(HttpClientTest, ProxySettingsChooseTheRoute)
{
    THttpsServer::TOptions plain;
    plain.Tls = false;
    THttpsServer proxy(plain);
    proxy.Handle("CONNECT", "*", [](const THttpsRequest&) { return THttpsReply::Text(403, "no tunnel"); });
    Server.Handle("GET", "/p", [](const THttpsRequest&) { return THttpsReply::Text(200, "direct"); });
    const QString proxyAddress = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    const tvxtest::TEnvScope noProxy("no_proxy", QByteArray()), noProxyUpper("NO_PROXY", QByteArray());
    const tvxtest::TEnvScope httpsProxy("https_proxy", ("http://" + proxyAddress).toUtf8());

    struct TCase {
        const char* Name;
        TProxySettings Proxy;
        bool ViaProxy;
    } const cases[] = {
        {"named proxy", {TProxyMode::Server, proxyAddress, {}, QStringLiteral("proxyuser"), QStringLiteral("PW-proxy")}, true},
        {"bypassed", {TProxyMode::Server, proxyAddress, QStringLiteral("127.0.0.1"), {}, {}}, false},
        {"none despite environment", {TProxyMode::None, {}, {}, {}, {}}, false},
        {"environment", {TProxyMode::Default, {}, {}, {}, {}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        proxy.ClearRequests();
        Server.ClearRequests();
        QStringList lines;
        Http.OnTrace = [&](TNetTraceKind, const QString& line) { lines << line; };
        Http.Settings.Proxy = c.Proxy;
        const THttpResponse resp = Http.Execute(Req("GET", QStringLiteral("/p")));
        EXPECT_EQ(resp.Ok(), !c.ViaProxy) << resp.ErrorText.toStdString();
        EXPECT_EQ(Server.RequestCount(), c.ViaProxy ? 0 : 1);
        ASSERT_EQ(proxy.RequestCount(), c.ViaProxy ? 1 : 0);
        if (!c.ViaProxy) {
            EXPECT_EQ(resp.Body, "direct");
            continue;
        }
        const THttpsRequest connect = proxy.Requests().first();
        EXPECT_EQ(connect.Method, "CONNECT");
        EXPECT_EQ(connect.Target, QStringLiteral("127.0.0.1:%1").arg(Server.Port()).toUtf8());
        if (!c.Proxy.UserName.isEmpty()) {
            EXPECT_EQ(connect.Header("Proxy-Authorization"), "Basic " + QByteArray("proxyuser:PW-proxy").toBase64());
            const QString all = lines.join(QLatin1Char('\n'));
            EXPECT_FALSE(all.contains(QString::fromLatin1(QByteArray("proxyuser:PW-proxy").toBase64())))
                << all.toStdString();
        }
    }
}

} // namespace

}  // namespace test_httpclient

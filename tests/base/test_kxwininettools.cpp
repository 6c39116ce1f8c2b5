// The downloader against a real HTTPS server on loopback (its own port):
// progress, stopping, error answers kept without a file, certificate
// checks and the HEAD size.

#include "base/kxwininettools.h"

#include "platform/net/netpolicy.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_kxwininettools {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;

namespace {

QByteArray Payload(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Downloader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Body = Payload(300 * 1024);
        Server.Handle("GET", "/fajl.bin", [this](const THttpsRequest&) { return THttpsReply::Text(200, Body, "application/octet-stream"); });
        Server.Handle("HEAD", "/fajl.bin", [this](const THttpsRequest&) { return THttpsReply::Text(200, Body, "application/octet-stream"); });
        Server.Handle("GET", "/lassu.bin", [this](const THttpsRequest&) {
            THttpsReply r = THttpsReply::Text(200, Body, "application/octet-stream");
            r.PartialBody = 150 * 1024;
            r.StallMs = 3000;
            return r;
        });
        Server.Handle("GET", "/nincs.bin", [](const THttpsRequest&) {
            return THttpsReply::Text(404, "<html>Nincs ilyen fájl</html>", "text/html");
        });
        Tool.CAFile = TTestCa::Default().CaFile();
    }
    QString Target() const { return FDir.filePath("cel.bin"); }
    // Files of the folder besides the target.
    QStringList Others() const
    {
        QStringList names = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll("cel.bin");
        return names;
    }

    QTemporaryDir FDir;
    QByteArray Body;
    THttpsServer Server;
    TKXWIToolObject Tool;
};

}  // namespace

TEST_F(Downloader, DownloadsWithProgressHeadersAndTheUserAgent)
{
    EXPECT_EQ(Tool.BufferSize(), 65536);
    Tool.SetBufferSize(0);
    EXPECT_EQ(Tool.BufferSize(), 65536) << "0 keeps the size";
    QFile old(Target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("régi tartalom");
    old.close();

    QList<qint64> totals;
    Tool.SetOnBytesArrived([&](QObject* sender, qint64 total, bool&) {
        EXPECT_EQ(sender, &Tool);
        totals << total;
    });
    Tool.SetURL(Server.Url("/fajl.bin"));
    Tool.SetHeaders("X-Tervix: 1\r\nAccept: */*");
    ASSERT_TRUE(Tool.DownloadFile(Target())) << Tool.ErrorStr().toStdString();
    EXPECT_EQ(Tool.ErrorCode(), 0);
    EXPECT_EQ(ReadAll(Target()), Body);
    EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_EQ(totals.last(), Body.size());
    for (int i = 1; i < totals.size(); ++i)
        EXPECT_GT(totals[i], totals[i - 1]);
    for (int i = 1; i + 1 < totals.size(); ++i)
        EXPECT_GE(totals[i] - totals[i - 1], 65536) << "at least a buffer between two events";
    const THttpsRequest req = Server.Requests().last();
    EXPECT_EQ(req.Header("X-Tervix"), "1");
    EXPECT_EQ(req.Header("User-Agent"), "VORAZEZ USERAGENT");
}

TEST_F(Downloader, AStoppedDownloadLeavesTheOldFileAndNoPart)
{
    struct Case { const char* name; bool byMethod; };
    for (const Case& c : {Case{"AbortIt", false}, Case{"Abort()", true}}) {
        SCOPED_TRACE(c.name);
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("régi tartalom");
        old.close();
        qint64 last = 0;
        Tool.SetOnBytesArrived([&](QObject*, qint64 total, bool& abortIt) {
            last = total;
            if (total >= 64 * 1024) {
                if (c.byMethod)
                    Tool.Abort();
                else
                    abortIt = true;
            }
        });
        Tool.SetURL(Server.Url("/lassu.bin"));
        EXPECT_FALSE(Tool.DownloadFile(Target()));
        EXPECT_TRUE(Tool.Aborted());
        EXPECT_EQ(Tool.ErrorCode(), -1);
        EXPECT_GE(last, 64 * 1024);
        EXPECT_EQ(ReadAll(Target()), "régi tartalom");
        EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
    }
}

TEST_F(Downloader, AnErrorAnswerKeepsStatusAndBodyAndWritesNoFile)
{
    Tool.SetURL(Server.Url("/nincs.bin"));
    EXPECT_FALSE(Tool.DownloadFile(Target()));
    EXPECT_EQ(Tool.ErrorCode(), 404);
    EXPECT_EQ(Tool.ErrorBody(), "<html>Nincs ilyen fájl</html>");
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_TRUE(Others().isEmpty());

    // A certificate of an unknown CA is refused.
    TKXWIToolObject untrusted;
    untrusted.SetURL(Server.Url("/fajl.bin"));
    EXPECT_FALSE(untrusted.DownloadFile(Target()));
    EXPECT_EQ(untrusted.ErrorCode(), 12055);
    EXPECT_FALSE(untrusted.ErrorStr().isEmpty());
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_TRUE(Others().isEmpty());
}

TEST_F(Downloader, HeadSizeOnTheAddressesOwnSchemeAndPort)
{
    ASSERT_NE(Server.Port(), 443);
    qint64 size = -1;
    QString act = "x";
    Tool.SetURL(Server.Url("/fajl.bin"));
    ASSERT_TRUE(Tool.GetRemoteFileSize(size, act)) << act.toStdString() << Tool.ErrorStr().toStdString();
    EXPECT_EQ(size, Body.size());
    EXPECT_TRUE(act.isEmpty());
    EXPECT_EQ(Server.Requests().last().Method, "HEAD");

    Tool.SetURL(Server.Url("/nincs.bin"));
    EXPECT_FALSE(Tool.GetRemoteFileSize(size, act));
    EXPECT_EQ(act, "HTTPStatusCode");
    EXPECT_EQ(Tool.ErrorCode(), 404);
    EXPECT_EQ(size, 0);

    // Plain HTTP on its own port; nothing listening; no address.
    THttpsServer::TOptions plainOptions;
    plainOptions.Tls = false;
    THttpsServer plain(plainOptions);
    plain.Handle("HEAD", "/a", [](const THttpsRequest&) { return THttpsReply::Text(200, "12345"); });
    Tool.SetURL(plain.Url("/a"));
    EXPECT_TRUE(Tool.GetRemoteFileSize(size, act));
    EXPECT_EQ(size, 5);
    quint16 closedPort = 0;
    {
        THttpsServer gone(plainOptions);
        closedPort = gone.Port();
    }
    struct Case { QString url; const char* act; qint64 code; };
    const Case cases[] = {
        {"nem cím", "InternetCrackUrl", 12005},
        {"ftp://127.0.0.1/a", "InternetCrackUrl", 12005},
        {QStringLiteral("http://127.0.0.1:%1/a").arg(closedPort), "InternetConnect", 12029},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        Tool.SetURL(c.url);
        EXPECT_FALSE(Tool.GetRemoteFileSize(size, act));
        EXPECT_EQ(act, c.act);
        EXPECT_EQ(Tool.ErrorCode(), c.code);
    }
}

// The build's limit lowered to 4 MiB for the test: each hostile answer ends
// the download with its code and text in time and memory and leaves no file
// behind; a foreign body is a file like any other.
TEST_F(Downloader, HostileAnswersEndTheDownloadInTimeAndMemoryAndLeaveNoFile)
{
    constexpr qint64 limit = 4 * 1024 * 1024;
    const TNetLinkLimitCap lowered(NetLinkUpdateBuild, limit);
    const QByteArray good = Payload(5000), foreign = "<x xmlns=\"urn:evil\"/>";
    QByteArray taken;
    const auto outcomes = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            Server.Handle("GET", "/build.exe", [=](const THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/octet-stream");
            });
        },
        [&] {
            Tool.SetURL(Server.Url("/build.exe"));
            if (Tool.DownloadFile(Target())) {
                taken = ReadAll(Target());
                QFile::remove(Target());
                return QString();
            }
            if (QFile::exists(Target()) || !Others().isEmpty())
                return QStringLiteral("left: ") + Others().join(u' ');
            return QStringLiteral("%1 %2").arg(Tool.ErrorCode()).arg(Tool.ErrorStr());
        });
    EXPECT_EQ(taken, foreign);
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(
        outcomes, limit,
        QList<QString>{QStringLiteral("12002 ") + TNetPolicy::DeadlineText(3000),
                       QStringLiteral("12002 ") + TNetPolicy::DeadlineText(3000),
                       QStringLiteral("12030 ") + TNetPolicy::TooLargeText(limit),
                       QStringLiteral("12030 ") + TNetPolicy::TruncatedText(), QStringLiteral("500 ")});
}

}  // namespace test_kxwininettools

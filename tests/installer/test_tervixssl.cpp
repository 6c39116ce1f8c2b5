// The OpenSSL set-up and the SSL handler of the HTTPS clients.
#include "installertest.h"

#include "installer/tervixssl.h"
#include "platform/net/httpclient.h"
#include "tests/support/httpsserver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_tervixssl {

using installertest::RunHelperAs;
using installertest::TNaploFigyelo;

// The set-up is judged by the log lines it writes, so the watcher has to exist before IndyOpenSSL
// is called; lines written earlier would be missed.
TEST(TervixSSL, TheSetUpReportsTheSystemLibrary)
{
    TNaploFigyelo naplo;
    EXPECT_TRUE(TervixSSL::IndyOpenSSL(false));
    EXPECT_TRUE(naplo.Van(QStringLiteral("IndyOpenSSL(ssldebug=False)")));
    // The expected folder is asked from SSLKonyvtar itself, so the check holds on a machine with
    // any folder layout.
    EXPECT_TRUE(naplo.Van(QStringLiteral("[D] Könyvtár: ") + TervixSSL::SSLKonyvtar()));
    EXPECT_TRUE(naplo.Van(QStringLiteral("Az SSL könyvtárak kicsomagolása kimarad: a rendszer OpenSSL könyvtára töltődik be.")));
    EXPECT_FALSE(naplo.Van(QStringLiteral("DLL-ek"))) << "the system's own line speaks of no DLL";
    EXPECT_TRUE(naplo.Van(QStringLiteral("SSL könyvtár beállítása erre: /")));
    EXPECT_TRUE(naplo.Van(QStringLiteral("libssl")));
    EXPECT_TRUE(naplo.Van(QStringLiteral("  OpenSSLVersion: OpenSSL 3.")));
    EXPECT_TRUE(naplo.Van(QStringLiteral("  IsOpenSSL_TLSv1_2_Available: TRUE")));
    // The folder named in the log need not exist: unpacking is skipped when the system library is
    // loaded, and this line proves that the set-up did not create it.
    EXPECT_FALSE(QFileInfo::exists(TervixSSL::SSLKonyvtar())) << "nothing is unpacked";
}

TEST(TervixSSL, TheHandlerLogsStatusAlwaysAndTrafficOnlyWithSslDebug)
{
    tvxtest::THttpsServer server;
    // One route serves both halves, so the client in this process and the one in the child program
    // fetch the same "pong" and differ in their switches.
    server.Handle("GET", "/ping", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, "pong");
    });
    {
        // In this process: no "ssldebug", so the raw log stays silent.
        TNaploFigyelo naplo;
        std::unique_ptr<TTervixSSLIdHTTP> http(TervixSSL::CreateSSLIdHTTP(nullptr, true));
        // The handler's raw log is on, yet no SEND line may follow below: the flag alone is not
        // enough without "ssldebug".
        EXPECT_TRUE(http->IOHandler()->RawLog());
        // The server's certificate comes from the test CA, so the client must be given this file
        // before Execute.
        http->Client().Settings.CaFile = tvxtest::TTestCa::Default().CaFile();
        THttpRequest request;
        request.Url = server.Url(QStringLiteral("/ping"));
        const THttpResponse r = http->Client().Execute(request);
        EXPECT_EQ(r.StatusCode, 200) << r.ErrorText.toStdString();
        EXPECT_TRUE(naplo.Van(QStringLiteral("[D] SSL Status: ")));
        EXPECT_FALSE(naplo.Van(QStringLiteral("(SSL)SEND")));
    }
    {
        // A program started with "-SSLDEBUG" and "/nosslupdate".
        QTemporaryDir dir;
        // A single arg call fills both placeholders, so a percent sequence in the URL cannot be
        // mistaken for the second one.
        const installertest::THelperRun r = RunHelperAs(
            dir.filePath(QStringLiteral("TervixProba.exe")), QStringLiteral("ssl|%1|%2")
                .arg(server.Url(QStringLiteral("/ping")), tvxtest::TTestCa::Default().CaFile()),
            {QStringLiteral("-SSLDEBUG"), QStringLiteral("/nosslupdate")});
        ASSERT_TRUE(r.Finished);
        EXPECT_EQ(r.Value(QStringLiteral("betoltve")), QStringLiteral("1"));
        EXPECT_EQ(r.Value(QStringLiteral("status")), QStringLiteral("200"));
        const QString log = r.Lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QStringLiteral("IndyOpenSSL(ssldebug=True)")));
        EXPECT_TRUE(log.contains(QStringLiteral("SSL DLL update skipped by command line param (nosslupdate)")));
        EXPECT_TRUE(log.contains(QStringLiteral("(SSL)SEND")));
        EXPECT_TRUE(log.contains(QStringLiteral("(SSL)RECV")));
        EXPECT_TRUE(log.contains(QStringLiteral("pong")));
        // This check has weight because of the SEND and RECV checks above: with no traffic in the
        // log the token would be absent anyway.
        EXPECT_FALSE(log.contains(QStringLiteral("titkos-token-123"))) << "credentials are masked";
    }
}

}  // namespace test_tervixssl

#include "framework/mailsecret.h"
#include "installer/cloud/tervixcloudtools.h"
#include "tests/installer/cloud/cloudfixture.h"
#include "tests/support/envscope.h"
#include "tests/support/hostileanswers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_tervixcloudtools {

using cloudtest::CClientId;
using cloudtest::CSecret;
using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;

namespace {

class CloudToolsTest : public cloudtest::TCloudTest {};

// Restores the staging variable and the program-wide state at the end.
struct TStagingEnv {
    explicit TStagingEnv(const QByteArray& value) { qputenv(TervixCloudTools::CStagingVariable, value); }
    ~TStagingEnv()
    {
        qunsetenv(TervixCloudTools::CStagingVariable);
        TervixCloudTools::Finalization();
        TervixCloudTools::Initialization();
    }
};

TEST(CloudToolsStaging, TheSwitchNeedsTheExactValue)
{
    struct TCase {
        const char* Name;
        QByteArray Value;
        bool Staging;
    } cases[] = {
        {"exact", "5E0B2A9D-6C41-4F87-B392-A81E7D60C4F5", true},
        {"lower case", "5e0b2a9d-6c41-4f87-b392-a81e7d60c4f5", false},
        {"blank around", " 5E0B2A9D-6C41-4F87-B392-A81E7D60C4F5", false},
        {"other", "1", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        cloudtest::TLogCapture log;
        TStagingEnv env(c.Value);
        TervixCloudTools::Initialization();
        EXPECT_EQ(TervixCloudTools::IsStaging(), c.Staging);
        EXPECT_EQ(log.Contains(QStringLiteral("*** Figyelem, az API-STAGING mód jelenleg AKTÍV ***")), c.Staging);
        TervixCloudTools::CloudSettings().AuthHost = QStringLiteral("auth.example.test");
        EXPECT_EQ(TervixCloudTools::AuthServiceURL(QStringLiteral("token")),
                  c.Staging ? QStringLiteral("https://staging.auth.example.test/auth/token")
                            : QStringLiteral("https://auth.example.test/auth/token"));
        EXPECT_EQ(TervixCloudTools::CloudApiURL(QStringLiteral("files.example.test/?a=1")),
                  c.Staging ? QStringLiteral("https://staging.files.example.test/?a=1")
                            : QStringLiteral("https://files.example.test/?a=1"));
    }
}

TEST(CloudToolsStaging, TheTokenComesFromTheStagingTwin)
{
    // The staging twin of "localhost" is "staging.localhost", which resolves to loopback.
    THttpsServer::TOptions opt;
    opt.Cert = TTestCa::Default().Issue({QStringLiteral("staging.localhost")});
    THttpsServer twin(opt);
    cloudtest::TFakeCloud cloud(twin);
    TStagingEnv env(TervixCloudTools::CStagingValue);
    TervixCloudTools::Initialization();
    ASSERT_TRUE(TervixCloudTools::IsStaging());
    TervixCloudTools::CloudSettings().AuthHost = QStringLiteral("localhost:%1").arg(twin.Port());
    TervixCloudTools::CloudSettings().CAFile = TTestCa::Default().CaFile();

    QString token;
    EXPECT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
    EXPECT_EQ(token, QStringLiteral("tok-1"));
    ASSERT_EQ(twin.RequestCount(), 1);
    EXPECT_EQ(twin.Requests().first().Header("Host"), QStringLiteral("staging.localhost:%1").arg(twin.Port()).toUtf8());
}

TEST_F(CloudToolsTest, TheTokenIsFetchedOnceAndReusedUntilForcedOrTheCredentialsChange)
{
    QString token;
    ASSERT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
    EXPECT_EQ(token, QStringLiteral("tok-1"));
    ASSERT_EQ(Server.RequestCount(), 1);
    const THttpsRequest r = Server.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Path, "/auth/token");
    EXPECT_TRUE(r.Header("Content-Type").startsWith("application/x-www-form-urlencoded"));
    EXPECT_EQ(r.Body, "grant_type=client_credentials&client_id=493&client_secret=" + CSecret.toUtf8());

    TervixCloudTools::GetClientToken(false, token);
    EXPECT_EQ(token, QStringLiteral("tok-1"));
    EXPECT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
    EXPECT_EQ(Server.RequestCount(), 1) << "no HTTP call while the token is there";

    TervixCloudTools::GetClientToken(true, token);
    EXPECT_EQ(token, QStringLiteral("tok-2"));
    EXPECT_EQ(Server.RequestCount(), 2);

    // Other credentials: a new request, and they become the stored ones
    // (refused here, so the previous token stays).
    EXPECT_TRUE(TervixCloudTools::GetSAClientToken(7, CSecret, token, false));
    EXPECT_EQ(token, QStringLiteral("tok-2"));
    EXPECT_EQ(Server.RequestCount(), 3);
    EXPECT_EQ(TervixCloudTools::ClientData().ClientID, 7);
    EXPECT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
    EXPECT_EQ(token, QStringLiteral("tok-3"));
    EXPECT_EQ(Server.RequestCount(), 4);

    // The secret never reaches the log; the form line shows it masked.
    EXPECT_FALSE(Log.Contains(CSecret));
    EXPECT_TRUE(Log.Contains(QStringLiteral("client_secret=***")));
    EXPECT_TRUE(Log.Contains(QStringLiteral("https://%1/auth/token").arg(Host())));
}

TEST_F(CloudToolsTest, FailedRequestsAreLoggedAndKeepThePreviousToken)
{
    struct TCase {
        const char* Name;
        THttpsReply Reply;
        QString LogText;
    } cases[] = {
        {"no access_token", THttpsReply::Text(200, R"({"token_type":"Bearer"})", "application/json"),
         QStringLiteral("GetSAClientToken: A válasz nem tartalmaz access_token értéket!")},
        {"not JSON", THttpsReply::Text(200, "<html>oops</html>", "text/html"),
         QStringLiteral("GetSAClientToken: A válasz nem JSON objektum!")},
        {"refused", THttpsReply::Text(401, R"({"error":"invalid_client","error_description":"Bad client"})",
                                      "application/json"),
         QStringLiteral("GetSAClientToken: HTTP 401 Unauthorized: Bad client")},
        {"too large", THttpsReply::Text(200, "{\"access_token\":\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"}",
                                        "application/json"),
         QStringLiteral("GetSAClientToken: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TervixCloudTools::Finalization();
        TervixCloudTools::SetClientCredentials(CClientId, CSecret, QString());
        THttpsReply reply = c.Reply;
        Cloud.AuthOverride = [reply](const THttpsRequest&) { return std::optional<THttpsReply>(reply); };
        QString token = QStringLiteral("stale");
        EXPECT_FALSE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
        EXPECT_TRUE(token.isEmpty());
        EXPECT_TRUE(Log.HasError(c.LogText)) << Log.Text().toStdString();

        // With a token in hand a failed forced request leaves it.
        Cloud.AuthOverride = nullptr;
        ASSERT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
        const QString good = token;
        Cloud.AuthOverride = [reply](const THttpsRequest&) { return std::optional<THttpsReply>(reply); };
        EXPECT_TRUE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, true));
        EXPECT_EQ(token, good);
        Cloud.AuthOverride = nullptr;
    }
    EXPECT_FALSE(Log.Contains(CSecret));
}

// Each hostile answer of the token service fails the request with its text
// in the log, within the deadline, memory bounded by the token answer's
// 1 MiB; a token under an error status is not taken.
TEST_F(CloudToolsTest, HostileTokenAnswersFailInTimeAndMemory)
{
    constexpr qint64 limit = 1024 * 1024;
    const QByteArray good = R"({"access_token":"tok-h","token_type":"Bearer"})";
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            Cloud.AuthOverride = [=](const THttpsRequest&) {
                return std::optional<THttpsReply>(
                    tvxtest::HostileReply(m, good, "[1,2]", 3 * limit, "application/json"));
            };
        },
        [&] {
            TervixCloudTools::Finalization();
            TervixCloudTools::SetClientCredentials(CClientId, CSecret, QString());
            const qsizetype before = Log.Text().size();
            QString token;
            return TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false)
                       ? QString()
                       : QStringLiteral("(nincs token) ") + Log.Text().mid(before);
        });
    Cloud.AuthOverride = nullptr;
    const QString e = QStringLiteral("GetSAClientToken: ");
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit,
                                         tvxtest::HostileTransportTexts(e, limit)
                                             << e + QStringLiteral("A válasz nem JSON objektum!")
                                             << e + QStringLiteral("HTTP 500 Internal Server Error"));
}

TEST_F(CloudToolsTest, AnUnknownCaIsRefused)
{
    TTestCa other;
    THttpsServer::TOptions opt;
    opt.Cert = other.Issue({QStringLiteral("127.0.0.1")});
    THttpsServer foreign(opt);
    cloudtest::TFakeCloud cloud(foreign);
    TervixCloudTools::CloudSettings().AuthHost = QStringLiteral("127.0.0.1:%1").arg(foreign.Port());
    QString token;
    EXPECT_FALSE(TervixCloudTools::GetSAClientToken(CClientId, CSecret, token, false));
    EXPECT_TRUE(token.isEmpty());
    EXPECT_EQ(cloud.TokensIssued(), 0);
    EXPECT_TRUE(cloudtest::WaitFor([&] { return foreign.FailedHandshakes() >= 1; }));
    EXPECT_TRUE(Log.HasError(QStringLiteral("GetSAClientToken: ")));
}

TEST(CloudToolsHelpers, ErrorDescriptionOf)
{
    struct TCase {
        const char* Name;
        QString Text;
        QString Expected;
    } cases[] = {
        {"empty", QString(), QString()},
        {"blank", QStringLiteral("  \r\n"), QString()},
        {"not JSON", QStringLiteral("<html/>"), QStringLiteral("N/A")},
        {"array", QStringLiteral("[1]"), QStringLiteral("N/A")},
        {"no member", QStringLiteral(R"({"error":"x"})"), QStringLiteral("N/A")},
        {"member", QStringLiteral(R"({"error":"x","error_description":"Hibás kliens"})"), QStringLiteral("Hibás kliens")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TervixCloudTools::ErrorDescriptionOf(c.Text), c.Expected);
    }
}

// The stored client secret: protected, in the clear (accepted, the setting
// named in a warning) and damaged (empty, an error without the value). The
// warning comes once per program run, so this test reads the first secret in
// the clear.
TEST(CloudToolsSettings, TheStoredSecretIsReadThroughTheSecretProtection)
{
    QTemporaryDir dir;
    const tvxtest::TEnvScope xdg("XDG_CONFIG_HOME", dir.path());
    const QString ini = dir.filePath(QStringLiteral("cloud.ini"));
    const tvxtest::TEnvScope file("TERVIX_CLOUD_INI", ini);
    const QString setting = QStringLiteral("tervixcloud.ini [cloud] ClientSecret");
    const QString plain = QStringLiteral("Titok-Nyilt-9f3");
    const QString stored = MailSecret::ProtectSecret(CSecret);
    QString damaged = stored;
    damaged[10] = damaged[10] == u'A' ? u'B' : u'A';
    struct TCase {
        const char* Name;
        QString Stored;
        QString Read;
        bool Warned;
        bool Failed;
    } cases[] = {
        {"in the clear", plain, plain, true, false},
        {"protected", stored, CSecret, false, false},
        {"damaged", damaged, QString(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[cloud]\nAuthHost=auth.example.test\nClientSecret=" + c.Stored.toUtf8() + "\n");
        }
        cloudtest::TLogCapture log;
        const TCloudSettings s = TervixCloudTools::LoadCloudSettings();
        EXPECT_EQ(s.ClientSecret, c.Read);
        EXPECT_EQ(s.AuthHost, QStringLiteral("auth.example.test"));
        EXPECT_EQ(log.Contains(QStringLiteral("Figyelmeztetés: a(z) ") + setting), c.Warned) << log.Text().toStdString();
        EXPECT_EQ(log.HasError(setting), c.Failed) << log.Text().toStdString();
        EXPECT_FALSE(log.Contains(c.Stored)) << log.Text().toStdString();
        EXPECT_FALSE(log.Contains(CSecret));
    }
}

TEST(CloudToolsSettings, ReadFromTheSettingsFileAndTheEnvironment)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("cloud.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[cloud]\nAuthHost=auth.example.test\nClientSecret=" + CSecret.toUtf8()
                + "\nFileServiceHost=files.example.test/api\nDriveHost=drive.example.test\nCAFile=ca.pem\n");
    }
    qputenv("TERVIX_CLOUD_INI", ini.toUtf8());
    TCloudSettings s = TervixCloudTools::LoadCloudSettings();
    EXPECT_EQ(s.AuthHost, QStringLiteral("auth.example.test"));
    EXPECT_EQ(s.ClientID, 493);
    EXPECT_EQ(s.ClientSecret, CSecret);
    EXPECT_EQ(s.FileServiceHost, QStringLiteral("files.example.test/api"));
    EXPECT_EQ(s.DriveHost, QStringLiteral("drive.example.test"));
    EXPECT_EQ(s.CAFile, dir.filePath(QStringLiteral("ca.pem")));

    qputenv("TERVIX_CLOUD_CLIENTID", "77");
    qputenv("TERVIX_CLOUD_AUTHHOST", "other.example.test");
    s = TervixCloudTools::LoadCloudSettings();
    EXPECT_EQ(s.ClientID, 77);
    EXPECT_EQ(s.AuthHost, QStringLiteral("other.example.test"));

    // Start-up stores the client id and secret of the settings.
    TervixCloudTools::Initialization();
    EXPECT_EQ(TervixCloudTools::ClientData().ClientID, 77);
    EXPECT_EQ(TervixCloudTools::ClientData().ClientSecret, CSecret);
    qunsetenv("TERVIX_CLOUD_CLIENTID");
    qunsetenv("TERVIX_CLOUD_AUTHHOST");
    qunsetenv("TERVIX_CLOUD_INI");
    TervixCloudTools::Finalization();
    EXPECT_EQ(TervixCloudTools::ClientData().ClientID, 0);
    EXPECT_TRUE(TervixCloudTools::ClientData().ClientSecret.isEmpty());
}

}  // namespace

}  // namespace test_tervixcloudtools

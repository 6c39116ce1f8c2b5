// The mail settings of a user resolved on the test server from the company
// options and his row of user_smtp_settings, as a table of cases; and a
// send that takes them from the database to the SMTP sink.

#include "framework/mailsecret.h"
#include "communication/mail/universaltervixsmtp.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "tests/communication/mailservers.h"
#include "tests/support/envscope.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace test_mailsettings {

using namespace UniversalTervixSMTP;

namespace {

// Puts every compared field into one line, so a case needs a single string and a failure shows all
// the values side by side. Passwords appear in plain text, so a stored password that was not
// turned back shows as a mismatch. The arguments must stay in the order of the markers, because
// each arg() call fills the lowest numbers still open: the first takes %1 and %2, the port then
// takes %3. UID is left out and has to be checked separately.
QString Describe(const TMailSettings& s)
{
    return QStringLiteral("%1|%2:%3|%4|%5/%6|ssl=%7,%8,%9")
               .arg(SendMethodName(s.SendMethod), s.Smtp.Server)
               .arg(s.Smtp.Port)
               .arg(s.Smtp.Email, s.Smtp.User, s.Smtp.Pass)
               .arg(int(s.Smtp.UseSSL))
               .arg(int(s.Smtp.SSLMethod))
               .arg(int(s.Smtp.TLSMethod))
           + QStringLiteral("|proxy=%1 %2:%3 %4/%5 s%6|%7|done=%8")
                 .arg(int(s.Proxy.UseProxy))
                 .arg(s.Proxy.Server)
                 .arg(s.Proxy.Port)
                 .arg(s.Proxy.User, s.Proxy.Pass)
                 .arg(int(s.Proxy.Socks))
                 .arg(s.Smtp.BCC)
                 .arg(int(s.Done));
}

// The users and the configuration directory last for the whole suite; the company options and the
// users' own rows are written anew by the tests that need them.
class MailSettings : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        FConfig = new QTemporaryDir;
        // On Linux, Qt derives its configuration paths from XDG_CONFIG_HOME, so while this is set
        // they lie in the temporary directory and not in the home of whoever runs the tests.
        FXdg = new tvxtest::TEnvScope("XDG_CONFIG_HOME", FConfig->path());
        // User 1 has an address and user 2 has null, which is what makes the company address show
        // up for user 2.
        Db().Exec(QStringLiteral("insert into felhasznalo (kod, nev, email) values (1, 'Kiss Béla', 'kb@nyomda.hu'), "
                                 "(2, 'Nagy Éva', null)"));
    }
    static void TearDownTestSuite()
    {
        FreeGlobalOpcioTabla();
        // The variable's scope goes before the directory, since deleting a QTemporaryDir removes
        // the directory the variable points to.
        delete FXdg;
        delete FConfig;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // gtest builds a new fixture object for each test, so this member works once per test and not
    // once per table case. The users are not listed because they are inserted only once, in
    // SetUpTestSuite.
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("tervixparams"), QStringLiteral("user_smtp_settings")}};

    void SetUp() override { FreeGlobalOpcioTabla(); }

    static void Option(const QString& key, const QString& value)
    {
        // The key is stored in upper case, so callers may write it in lower case. Both texts go
        // between quotes as they are and must not contain an apostrophe.
        Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values (upper('%1'), '%2')").arg(key, value));
    }
    // The company options: the SMTP password protected, the proxy password
    // still in plain text as older versions stored it.
    static void CompanyOptions(bool proxy)
    {
        Option(QStringLiteral("user_smtp_szerver"), QStringLiteral("ceg.smtp.hu"));
        Option(QStringLiteral("user_smtp_email"), QStringLiteral("ceg@nyomda.hu"));
        Option(QStringLiteral("user_smtp_port"), QStringLiteral("587"));
        Option(QStringLiteral("user_smtp_pwd"), MailSecret::ProtectSecret(QStringLiteral("CegJelszo")));
        Option(QStringLiteral("user_smtp_usernev"), QStringLiteral("ceguser"));
        Option(QStringLiteral("user_smtp_ssl"), QStringLiteral("1"));
        Option(QStringLiteral("user_smtp_ssl_mod"), QStringLiteral("5"));
        Option(QStringLiteral("user_smtp_tls_mod"), QStringLiteral("2"));
        // The proxy's host, port, user and password are written even when the switch is 0. A case
        // with the company proxy off therefore proves that the switch decides, not the absence of
        // values.
        Option(QStringLiteral("user_smtp_proxy"), proxy ? QStringLiteral("1") : QStringLiteral("0"));
        Option(QStringLiteral("user_smtp_proxy_server"), QStringLiteral("cegproxy.hu"));
        Option(QStringLiteral("user_smtp_proxy_port"), QStringLiteral("1080"));
        Option(QStringLiteral("user_smtp_proxy_user"), QStringLiteral("cpu"));
        Option(QStringLiteral("user_smtp_proxy_pwd"), QStringLiteral("CegProxyJelszo"));
        Option(QStringLiteral("user_smtp_proxy_socks"), QStringLiteral("3"));
        Option(QStringLiteral("user_smtp_bcc"), QStringLiteral("bcc@nyomda.hu"));
    }
    // A user's own row; Global sets every use_global_ switch, ProxyServer
    // the own proxy host (null when empty).
    static void UserRow(int user, bool active, int global, int cdo, const QString& proxyServer,
                        int globalProxyServer = -1)
    {
        // A negative value means that the proxy server follows the other switches. With global 1
        // and globalProxyServer 0, only the proxy host is the user's own and the rest comes from
        // the company.
        const int gps = globalProxyServer < 0 ? global : globalProxyServer;
        // The values differ from those of the company (port 2525 against 587, proxy port 3128
        // against 1080), so a value from the wrong source is visible. One arg(global) fills every
        // %5. The passwords and the SSL and TLS methods have no switch here, yet the cases expect
        // them to change with the rest. There is no BCC column either, so the BCC expected is the
        // company's.
        Db().Exec(QStringLiteral(
                      "insert into user_smtp_settings (user_kod, aktiv, email_cim, usernev, jelszo, smtp_szerver, "
                      "smtp_port, smtp_ssl, smtp_ssl_mod, smtp_tls_mod, proxy_szerver, proxy_port, proxy_user, "
                      "proxy_jelszo, proxy_verzio, use_global_smtp_user, use_global_smtp_email, use_global_smtp_szerver, "
                      "use_global_smtp_port, use_global_smtp_ssl, use_global_proxy_user, use_global_proxy_szerver, "
                      "use_global_proxy_port, use_global_proxy_verzio, use_cdo) values (%1, %2, 'own@x.hu', 'ou', "
                      "'%3', 'own.smtp.hu', 2525, 0, 3, 1, %4, 3128, 'opu', 'OwnProxyPw', 0, %5, %5, %5, %5, %5, %5, "
                      "%6, %5, %5, %7)")
                      .arg(user)
                      .arg(active ? QStringLiteral("true") : QStringLiteral("false"))
                      .arg(MailSecret::ProtectSecret(QStringLiteral("SajatJelszo")))
                      .arg(proxyServer.isEmpty() ? QStringLiteral("null") : u'\'' + proxyServer + u'\'')
                      .arg(global)
                      .arg(gps)
                      .arg(cdo));
    }

    // Pointers, so that both objects are made and deleted with the suite and not at program start
    // and exit.
    static QTemporaryDir* FConfig;
    static tvxtest::TEnvScope* FXdg;
};

QTemporaryDir* MailSettings::FConfig = nullptr;
tvxtest::TEnvScope* MailSettings::FXdg = nullptr;

TEST_F(MailSettings, CompanyValuesAgainstTheUsersSwitches)
{
    const QString company = QStringLiteral("mmSMTP|ceg.smtp.hu:587|kb@nyomda.hu|ceguser/CegJelszo|ssl=1,5,2|"
                                           "proxy=1 cegproxy.hu:1080 cpu/CegProxyJelszo s3|bcc@nyomda.hu|done=0");
    struct TCase {
        const char* Name;
        int User;
        bool CompanyProxy;
        // A function and not a ready row, because the loop empties the tables before each case; a
        // row inserted while the array is built would be lost.
        std::function<void()> Row;
        // The two mixed proxy cases differ. With the company proxy on and an own empty host, the
        // proxy is off but 1080 and cpu remain. With the company proxy off and an own host, the
        // proxy is on with port 0 and no user, although the company options hold both.
        QString Expected;
    } cases[] = {
        {"no row of his own: company values", 1, true, [] {}, company},
        {"no address of his own: the company address", 2, true, [] {},
         QString(company).replace(QStringLiteral("kb@nyomda.hu"), QStringLiteral("ceg@nyomda.hu"))},
        {"inactive row ignored", 1, true, [] { UserRow(1, false, 0, 0, QStringLiteral("ownproxy.hu")); }, company},
        {"every switch 0: the row's values", 1, true, [] { UserRow(1, true, 0, 0, QStringLiteral("ownproxy.hu")); },
         QStringLiteral("mmSMTP|own.smtp.hu:2525|own@x.hu|ou/SajatJelszo|ssl=0,3,1|"
                        "proxy=1 ownproxy.hu:3128 opu/OwnProxyPw s0|bcc@nyomda.hu|done=1")},
        {"every switch 1: company values, own row counted", 1, true,
         [] { UserRow(1, true, 1, 0, QStringLiteral("ownproxy.hu")); },
         QString(company).replace(QStringLiteral("done=0"), QStringLiteral("done=1"))},
        {"own empty proxy server turns the company proxy off", 1, true,
         [] { UserRow(1, true, 1, 0, QString(), 0); },
         QStringLiteral("mmSMTP|ceg.smtp.hu:587|kb@nyomda.hu|ceguser/CegJelszo|ssl=1,5,2|"
                        "proxy=0 :1080 cpu/CegProxyJelszo s3|bcc@nyomda.hu|done=1")},
        {"own proxy server with the company proxy off", 1, false,
         [] { UserRow(1, true, 1, 0, QStringLiteral("ownproxy.hu"), 0); },
         QStringLiteral("mmSMTP|ceg.smtp.hu:587|kb@nyomda.hu|ceguser/CegJelszo|ssl=1,5,2|"
                        "proxy=1 ownproxy.hu:0 / s0|bcc@nyomda.hu|done=1")},
        {"use_cdo whatever the switches", 1, true, [] { UserRow(1, true, 1, 1, QStringLiteral("ownproxy.hu")); },
         QString(company).replace(QStringLiteral("mmSMTP"), QStringLiteral("mmCDO"))
             .replace(QStringLiteral("done=0"), QStringLiteral("done=1"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture empties the tables only once per test, and all the cases run in one test.
        Db().Truncate({QStringLiteral("tervixparams"), QStringLiteral("user_smtp_settings")});
        // The option table is dropped before the load, so that options read for the previous case,
        // such as the proxy switch, do not answer for this one.
        FreeGlobalOpcioTabla();
        CompanyOptions(c.CompanyProxy);
        c.Row();
        // A new object for each case, so no field carries over from the one before.
        TMailSettings s;
        LoadMailSettings(c.User, QStringLiteral("tervix"), s);
        EXPECT_EQ(Describe(s), c.Expected);
        EXPECT_EQ(s.UID, c.User);
    }
}

TEST_F(MailSettings, DefaultsWithoutOptionsAndAnUnknownUser)
{
    // User 2 has no address and there are no options or own rows, so the values expected below,
    // port 25 among them, are the loader's defaults.
    TMailSettings s;
    LoadMailSettings(2, QStringLiteral("tervix"), s);
    EXPECT_EQ(Describe(s), QStringLiteral("mmSMTP|:25||/|ssl=0,2,3|proxy=0 :0 / s0||done=0"));
    // An unknown user raises an error naming his code; he does not get the company values.
    EXPECT_EQ(tvxtest::RaisedMessage([] {
                  TMailSettings x;
                  LoadMailSettings(77, QStringLiteral("tervix"), x);
              }),
              QStringLiteral("Az adott felhasználó nem létezik (kód: 77)"));
    // The table already exists here, and the call must still report success.
    EXPECT_TRUE(EnsureUserSmtpSettingsTable(QStringLiteral("tervix")));
}

TEST_F(MailSettings, SendWithTheStoredSettingsReachesTheSink)
{
    // The sink accepts the login stored in the row below, so the send succeeds only if the
    // protected password is turned back into SajatJelszo.
    mailtest::TSmtpSink sink({mailtest::TSmtpSink::TMode::StartTls, QStringLiteral("ou:SajatJelszo"), false});
    MailTransportOptions().CaFile = mailtest::TSmtpSink::CaFile();
    // The company proxy is off because the client has to reach localhost directly; the company's
    // BCC address is still needed for the recipients.
    CompanyOptions(false);
    // The row names neither aktiv nor the use_global_ columns, so the defaults of the table apply,
    // and with them the user's own values must win. The port is known only once the sink exists.
    Db().Exec(QStringLiteral("insert into user_smtp_settings (user_kod, email_cim, usernev, jelszo, smtp_szerver, "
                             "smtp_port, smtp_ssl, smtp_ssl_mod, smtp_tls_mod) values (1, 'own@x.hu', 'ou', '%1', "
                             "'localhost', %2, 1, 5, 3)")
                  .arg(MailSecret::ProtectSecret(QStringLiteral("SajatJelszo")))
                  .arg(sink.Port()));
    ASSERT_TRUE(UniversalTervixMail(1, QStringLiteral("TO: a@x.hu"), QStringLiteral("Tárgy"), QStringLiteral("<p>x</p>"),
                                    nullptr, false));
    const auto got = sink.Messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.first().MailFrom, QStringLiteral("own@x.hu"));
    EXPECT_EQ(got.first().Recipients, (QStringList{QStringLiteral("a@x.hu"), QStringLiteral("bcc@nyomda.hu")}));
    EXPECT_TRUE(got.first().Authenticated);
}

}  // namespace

}  // namespace test_mailsettings

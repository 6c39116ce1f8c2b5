// The update engine against the update database of the test cluster: the
// version lookup, the connection's refusals, the rights check, and the
// data module's helpers.
#include "installertest.h"

#include "base/kxmswintools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "installer/dmtervixproselfupdate.h"
#include "installer/tervixfrissitesbeallitasok.h"
#include "installer/tervixproselfupdate.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/styles.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace test_selfupdate_db {

using tvxtest::RaisedMessage;

using installertest::RunHelperAs;
using installertest::TNaploFigyelo;

namespace {

// A server that answers PostgreSQL's SSL request and then shows a
// certificate of its own in the TLS handshake: one connection, on 127.0.0.1.
class TForeignTlsEndpoint {
public:
    // Binds and listens before the thread starts, so a client may connect as soon as the
    // constructor returns; the backlog holds it until Serve accepts.
    TForeignTlsEndpoint(const QString& certFile, const QString& keyFile)
    {
        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(FCtx, QFile::encodeName(certFile).constData());
        SSL_CTX_use_PrivateKey_file(FCtx, QFile::encodeName(keyFile).constData(), SSL_FILETYPE_PEM);
        FListen = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves sin_port at 0, which lets the kernel pick a free port. The
        // getsockname call below reads back which one it was, so parallel runs do not fight over a
        // fixed number.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FListen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(FListen, 4);
        socklen_t len = sizeof a;
        ::getsockname(FListen, reinterpret_cast<sockaddr*>(&a), &len);
        FPort = ntohs(a.sin_port);
        // Started last, because Serve uses FCtx and FListen from its own thread.
        FThread = std::thread([this] { Serve(); });
    }
    // Shutting the listening socket down wakes an accept that is still blocked, so the join
    // returns even when no client ever came. The context is freed after the join because Serve may
    // be using it until then.
    ~TForeignTlsEndpoint()
    {
        ::shutdown(FListen, SHUT_RDWR);
        ::close(FListen);
        FThread.join();
        SSL_CTX_free(FCtx);
    }
    int Port() const { return FPort; }
    bool HandshakeSeen() const { return FHandshakeStarted; }
    bool HandshakeCompleted() const { return FHandshakeCompleted; }

private:
    void Serve()
    {
        const int fd = ::accept(FListen, nullptr, nullptr);
        if (fd < 0)
            return;
        // PostgreSQL's SSLRequest is exactly eight bytes, a length and a request code. MSG_WAITALL
        // waits for all of them, and the one-byte answer "S" tells the client to go on with TLS.
        char request[8];
        if (::recv(fd, request, sizeof request, MSG_WAITALL) == 8 && ::send(fd, "S", 1, 0) == 1) {
            // Set before the handshake runs, so it records that the client got as far as TLS even
            // if it then rejects the certificate.
            FHandshakeStarted = true;
            SSL* ssl = SSL_new(FCtx);
            SSL_set_fd(ssl, fd);
            // SSL_accept gives 1 only for a finished handshake; a client that breaks off over the
            // certificate leaves the flag false.
            FHandshakeCompleted = SSL_accept(ssl) == 1;
            SSL_free(ssl);
        }
        ::close(fd);
    }

    SSL_CTX* FCtx = nullptr;
    int FListen = -1;
    int FPort = 0;
    std::thread FThread;
    // Written by the server thread and read by the test thread, hence atomic.
    std::atomic<bool> FHandshakeStarted{false}, FHandshakeCompleted{false};
};

}  // namespace

class SelfUpdateDb : public tvxtest::UpdateDbSuite {
protected:
    // Without an SSL server the skip also keeps the test body from running, so the tests can rely
    // on FSsl being filled.
    void SetUp() override
    {
        FSsl = tvxtest::TestSsl();
        if (!FSsl.Available())
            GTEST_SKIP() << "no SSL test server (run through scripts/test.sh)";
        // The tests insert rows with fixed kod values and expect particular winners, so a row left
        // by an earlier test would change the results.
        UpdDb().Exec(QStringLiteral("TRUNCATE letoltesek, frissites RESTART IDENTITY CASCADE"));
    }

    // Builds settings that connect successfully, as a fresh copy on each call. Tests then alter
    // one field of the copy, so a refusal can be traced to that field.
    TFrissitesBeallitasok Settings() const
    {
        TFrissitesBeallitasok b;
        b.Szerver1 = FSsl.Host;
        b.Port = FSsl.Port.toInt();
        b.Adatbazis = UpdDb().Name();
        b.Felhasznalo = FSsl.User;
        b.CA = FSsl.CaFile;
        b.Tanusitvany = FSsl.CertFile;
        b.Kulcs = FSsl.KeyFile;
        return b;
    }

    // A null gep is written as SQL NULL, while an empty but non-null one becomes ''. The lookup
    // test needs both forms, so callers must choose between QString() and QStringLiteral("").
    void Row(int kod, const QString& modul, int nyomdakod, const QString& verzio, const QString& gep, bool kotelezo)
    {
        UpdDb().Exec(QStringLiteral("INSERT INTO frissites (kod, modul, nyomdakod, svnverzio, szamitogep_nev, kotelezo,"
                                    " kiterjesztes, md5hash) VALUES (%1, '%2', %3, '%4', %5, %6, 'exe', 'X')")
                         .arg(kod)
                         .arg(modul)
                         .arg(nyomdakod)
                         .arg(verzio, gep.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + gep + QLatin1Char('\''),
                              kotelezo ? QStringLiteral("true") : QStringLiteral("false")));
    }

    tvxtest::SslSettings FSsl;
};

// Rows are added in steps and never removed, so each expectation covers all the rows inserted
// before it. The lookup runs in a helper process, which gets its settings through an ini file
// rather than from this process.
TEST_F(SelfUpdateDb, TheLookupTakesTheNewestBuildThatAppliesHereAndPrefersAMandatoryOne)
{
    // The helper program is at build 9999; its customer code is 431.
    QTemporaryDir dir;
    TFrissitesBeallitasok b = Settings();
    b.Nyomdakod = 431;
    const QString ini = dir.filePath(QStringLiteral("tervixtelepito.ini"));
    TervixFrissitesBeallitasok::BeallitasokMentese(b, ini);
    const QString gep = kxmswintools::GetWindowsComputerName();
    // Starts the helper anew for each question, so each answer reflects the rows present at that
    // moment. The answer reads: found or not, kod, version, mandatory flag.
    const auto lookup = [&](const QString& modul) {
        return RunHelperAs(dir.filePath(QStringLiteral("TervixProba.exe")), QStringLiteral("ellenorzes|") + modul,
                           {QStringLiteral("/beallitasok=") + ini})
            .Value(QStringLiteral("talalt"));
    };

    Row(1, QStringLiteral("suVendor"), 0, QStringLiteral("4.0.0.9999"), QString(), false);   // not newer
    Row(2, QStringLiteral("suVendor"), 0, QStringLiteral("svn 999"), QString(), false);      // 999 < 9999
    // With nothing to offer, the kod field carries the helper's own build, 9999, and the version
    // is empty.
    EXPECT_EQ(lookup(QStringLiteral("suVendor")), QStringLiteral("0|kod=9999|verzio=|kotelezo=0"));

    // Compared as text, "10000" would sort before "9999"; this row is found only if the last part
    // is compared as a number.
    Row(3, QStringLiteral("suVendor"), 431, QStringLiteral("4.0.0.10000"), QString(), false);   // ours: newer as a number
    // This row and the next two each miss on one condition: customer, computer or module. Their
    // versions are all above 10000, so if a filter let one through it could displace row 3.
    Row(4, QStringLiteral("suVendor"), 500, QStringLiteral("4.0.0.10005"), QString(), false);   // another customer
    Row(5, QStringLiteral("suVendor"), 0, QStringLiteral("4.0.0.10006"), QStringLiteral("MASIKGEP"), false);
    Row(6, QStringLiteral("suTervixPRO"), 0, QStringLiteral("4.0.0.10007"), QString(), true);   // another module
    EXPECT_EQ(lookup(QStringLiteral("suVendor")), QStringLiteral("1|kod=3|verzio=4.0.0.10000|kotelezo=0"));

    Row(7, QStringLiteral("suVendor"), 0, QStringLiteral("4.0.0.10002"), gep, false);   // bound to this computer
    EXPECT_EQ(lookup(QStringLiteral("suVendor")), QStringLiteral("1|kod=7|verzio=4.0.0.10002|kotelezo=0"));
    // Row 8 wins over row 7 although 10001 is below 10002, so the version number does not rank the
    // builds that apply; here the later row, with the higher kod, is taken. An empty computer name
    // applies everywhere, just as NULL does.
    Row(8, QStringLiteral("suVendor"), 0, QStringLiteral("4.0.0.10001"), QStringLiteral(""), false);   // every computer
    EXPECT_EQ(lookup(QStringLiteral("suVendor")), QStringLiteral("1|kod=8|verzio=4.0.0.10001|kotelezo=0"));

    // An earlier mandatory build wins over a later optional one.
    Row(9, QStringLiteral("suVendor"), 431, QStringLiteral("4.0.0.10003"), QString(), true);
    // Higher than row 9 in both kod and version, so only the mandatory flag can explain why row 9
    // is chosen.
    Row(10, QStringLiteral("suVendor"), 0, QStringLiteral("4.0.0.10004"), QString(), false);
    EXPECT_EQ(lookup(QStringLiteral("suVendor")), QStringLiteral("1|kod=9|verzio=4.0.0.10003|kotelezo=1"));
    EXPECT_EQ(lookup(QStringLiteral("suTervixPRO")), QStringLiteral("1|kod=6|verzio=4.0.0.10007|kotelezo=1"));
    // No row was inserted for this module, so the answer is the empty one despite ten rows for
    // others.
    EXPECT_EQ(lookup(QStringLiteral("suOnline")), QStringLiteral("0|kod=9999|verzio=|kotelezo=0"));
}

TEST_F(SelfUpdateDb, TheForcedLookupTakesAnyBuildAndReportsTheNote)
{
    // updCheckNewVersion takes no settings argument and works from these process-wide ones, so
    // they must be set before the call and put back at the end.
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(Settings());
    Row(1, QStringLiteral("suVendor"), 0, QStringLiteral("r12"), QString(), false);
    // Row has no parameters for the beta flag and the note, so they are set afterwards.
    UpdDb().Exec(QStringLiteral("UPDATE frissites SET betaverzio = true, megjegyzes = 'Próba' WHERE kod = 1"));
    // The output variables start with values that differ from the expected ones (-1, true, false),
    // so an output left unassigned fails the checks below.
    int kod = -1;
    QString megjegyzes, verzio;
    bool kotelezo = true, beta = false;
    TNaploFigyelo naplo;
    ASSERT_TRUE(TervixPROSelfUpdate::updCheckNewVersion(suVendor, kod, megjegyzes, kotelezo, beta, verzio, true));
    EXPECT_EQ(kod, 1);
    EXPECT_EQ(verzio, QStringLiteral("r12"));
    EXPECT_FALSE(kotelezo);
    EXPECT_TRUE(beta);
    // The beta banner is put before the note, separated by a carriage return alone.
    EXPECT_EQ(megjegyzes, QStringLiteral("*** BÉTA VERZIÓ ***\rPróba"));
    EXPECT_TRUE(naplo.Van(QStringLiteral("Van új frissítés: igen (svn.r12)")));
    EXPECT_TRUE(naplo.Van(QStringLiteral("[D] Aktuális verzió: upd.0 [")));
    EXPECT_TRUE(naplo.Van(QStringLiteral("[D] updCheckNewVersion <")));
    // Back to default settings, so later tests in this process do not inherit this database.
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(TFrissitesBeallitasok());
}

// Each case spoils one aspect of working settings and expects both its own log line and the
// general failure line. The unspoiled settings connect at the end, which shows that the refusals
// came from the changes.
TEST_F(SelfUpdateDb, TheConnectionRefusesForeignCertificatesAndAnOpenKeyFile)
{
    QTemporaryDir dir;
    const QString openKey = dir.filePath(QStringLiteral("client.key"));
    QFile::copy(FSsl.KeyFile, openKey);
    // The copy holds the valid key, so the readable mode is the only difference. It has to be set
    // explicitly because QFile::copy carries over the permissions of the source.
    QFile::setPermissions(openKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                       | QFileDevice::ReadOther);
    // Serves a single connection, so only one case may point at it. Its port travels inside
    // Szerver1 as host:port, while Port keeps the real server's number.
    TForeignTlsEndpoint foreign(qEnvironmentVariable("TERVIX_TEST_SSL_FOREIGN_SERVER_CERT"),
                                qEnvironmentVariable("TERVIX_TEST_SSL_FOREIGN_SERVER_KEY"));
    struct Case {
        const char* name;
        std::function<void(TFrissitesBeallitasok&)> change;
        const char* logLine;
    };
    const Case cases[] = {
        {"the real server, trusted against a foreign CA",
         [&](TFrissitesBeallitasok& b) { b.CA = FSsl.ForeignCaFile; }, "certificate verify failed"},
        {"a server with a certificate of a foreign CA",
         [&](TFrissitesBeallitasok& b) { b.Szerver1 = QStringLiteral("127.0.0.1:%1").arg(foreign.Port()); },
         "certificate verify failed"},
        {"a client certificate of a foreign CA",
         [&](TFrissitesBeallitasok& b) {
             // Certificate and key are replaced together; a mismatched pair would already fail on
             // the client side, before the server could judge the certificate.
             b.Tanusitvany = FSsl.ForeignCertFile;
             b.Kulcs = FSsl.ForeignKeyFile;
         },
         "  Failed to connect"},
        {"a key file others may read",
         [&](TFrissitesBeallitasok& b) { b.Kulcs = openKey; }, "A kliens kulcsfájlt csak a tulajdonosa olvashatja"},
        {"no CA set", [&](TFrissitesBeallitasok& b) { b.CA.clear(); }, "nincsenek beállítva"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrissitesBeallitasok b = Settings();
        c.change(b);
        TNaploFigyelo naplo;
        TdmTervixPROSelfUpdate dm(b, nullptr);
        EXPECT_FALSE(dm.Init(false));
        EXPECT_TRUE(naplo.Van(QString::fromUtf8(c.logLine))) << naplo.Szoveg().toStdString();
        EXPECT_TRUE(naplo.Van(QStringLiteral("TdmTervixPROSelfUpdate.Init: Sikertelen adatbázis csatlakozás")));
    }
    // Together these show that the client reached the TLS step and stopped there, rather than
    // failing earlier for some unrelated reason.
    EXPECT_TRUE(foreign.HandshakeSeen());
    EXPECT_FALSE(foreign.HandshakeCompleted());

    // And the settings as they should be connect, over SSL, as the updater.
    TdmTervixPROSelfUpdate dm(Settings(), nullptr);
    // Asserted, not just expected, because the checks below use the open connection.
    ASSERT_TRUE(dm.Init(false));
    EXPECT_TRUE(dm.pgConn->SslInUse());
    EXPECT_EQ(dm.pgConn->CurrentUser(), FSsl.User);
    EXPECT_EQ(dm.pgConn->ApplicationName(), TdmTervixPROSelfUpdate::KapcsolatNev());
}

// Init(true) includes the rights check and Init(false) leaves it out. The log watcher spans both
// blocks, so its lines accumulate.
TEST_F(SelfUpdateDb, TheRightsCheckWantsReadingBuildsAndWritingReceipts)
{
    TNaploFigyelo naplo;
    {
        TdmTervixPROSelfUpdate dm(Settings(), nullptr);
        EXPECT_TRUE(dm.Init(true));
        EXPECT_TRUE(naplo.Van(QStringLiteral("[D]   > RW rights ")));
    }
    UpdDb().Exec(QStringLiteral("REVOKE INSERT ON letoltesek FROM su_tervixpro_updater"));
    {
        TFrissitesBeallitasok b = Settings();
        // Naming the same server twice makes Init try it twice, which is why the slave warning is
        // counted as 2 below.
        b.Szerver2 = b.Szerver1;
        TdmTervixPROSelfUpdate dm(b, nullptr);
        EXPECT_FALSE(dm.Init(true));
        // A server that fails the rights check must not be left connected.
        EXPECT_FALSE(dm.pgConn->Connected());
        EXPECT_EQ(naplo.Sorok().filter(QStringLiteral("Ez a szerver valószínűleg slave üzemmódban van!")).size(), 2);
        EXPECT_TRUE(naplo.Van(QStringLiteral("Nem volt elérhető szerver.")));
        // The engine's callers do not ask for the rights.
        TdmTervixPROSelfUpdate dm2(b, nullptr);
        EXPECT_TRUE(dm2.Init(false));
    }
    // SetUp empties the tables but does not restore privileges, so the right must be granted back
    // here for later tests.
    UpdDb().Exec(QStringLiteral("GRANT INSERT ON letoltesek TO su_tervixpro_updater"));
}

TEST_F(SelfUpdateDb, ADownloadOfAMissingBuildRaisesAfterItsCleanUp)
{
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(Settings());
    QTemporaryDir dir;
    QString cel = dir.filePath(QStringLiteral("TervixVendor.exe"));
    TNaploFigyelo naplo;
    // The table is empty, so kod 4711 cannot exist. RaisedMessage hands back the error text, which
    // leaves the test free to check afterwards that the data module was destroyed on the error
    // path too.
    EXPECT_EQ(RaisedMessage([&] { TervixPROSelfUpdate::updDownloadNewVersion(suVendor, 4711, cel, true); }),
              QStringLiteral("A keresett verzió nem található a szerveren!"));
    EXPECT_TRUE(naplo.Van(QStringLiteral("[D] Adatmodul megsemmisítése.")));
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(TFrissitesBeallitasok());
}

// Needs no database: the data module is built from default settings and is not asked to connect to
// a server.
TEST(SelfUpdateDataModule, BuildListStylesAndZipProgressText)
{
    TdmTervixPROSelfUpdate dm(TFrissitesBeallitasok(), nullptr);
    EXPECT_EQ(dm.cxsNotDownloaded->Color, QColor(255, 198, 198));
    EXPECT_EQ(dm.cxsAlreadyIncluded->Color, QColor(176, 255, 176));
    // The cases are relative to the running build, so they hold whatever its number is.
    const int build = TervixNaplo::ProgramBuildSzam();
    struct Case {
        const char* name;
        QStringList fields;
        QVariant kod, letoltve;
        TStyle* expected;
    };
    TStyle* none = nullptr;
    // A kod up to and including the running build counts as included, whatever letoltve says. For
    // a newer one the colour depends on an empty letoltve, and is given only if that column is in
    // the list.
    const Case cases[] = {
        {"not downloaded, newer", {"kod", "letoltve"}, build + 1, QVariant(), dm.cxsNotDownloaded},
        {"downloaded, newer", {"kod", "letoltve"}, build + 1, QStringLiteral("2026-01-01"), none},
        {"not downloaded, already included", {"kod", "letoltve"}, build, QVariant(), dm.cxsAlreadyIncluded},
        {"unreadable kod counts as 0", {"kod"}, QStringLiteral("x"), QVariant(), dm.cxsAlreadyIncluded},
        {"no letoltve column", {"kod"}, build + 1, QVariant(), none},
        {"no columns", {}, 0, QVariant(), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so a null result means the handler set no style this time.
        TStyle* style = nullptr;
        dm.VersionHistoryOnGetCellStyleEvent(
            c.fields, [&](const QString& f) { return f == QLatin1String("kod") ? c.kod : c.letoltve; }, style);
        EXPECT_EQ(style, c.expected);
    }
    // The path is cut to the file name. 1 of 8 is 12.5% and shows as 12, while 3 of 8 is 37.5% and
    // shows as 38: halves go to the even number, so neither truncating nor always rounding up
    // would satisfy both checks.
    EXPECT_EQ(TdmTervixPROSelfUpdate::ZipProgressText(QStringLiteral("/x/TervixVendor.exe"), 1, 8, false),
              QStringLiteral("Kicsomagolás (TervixVendor.exe 12%)..."));
    EXPECT_EQ(TdmTervixPROSelfUpdate::ZipProgressText(QStringLiteral("a.txt"), 3, 8, true),
              QStringLiteral("Becsomagolás (a.txt 38%)..."));
    TNaploFigyelo naplo;
    EXPECT_FALSE(dm.InitFIX(QString(), QString(), QString(), QString()));
    EXPECT_TRUE(naplo.Van(QStringLiteral("TdmTervixPROSelfUpdate.InitFIX > Megszüntetve")));
}

namespace {

// A customer code outside the local families: the company code option of the
// business database decides, when the program is connected to one. The
// option is read once per process, so each case runs in a child.
class LocalUpdateByCompanyCode : public tvxtest::BusinessSuite {};

}  // namespace

// Passes each case to the disabled test below through environment variables and runs it in a child
// process. A failed expectation there comes back as a result that is not Ok, with the child's
// output as the message.
TEST_F(LocalUpdateByCompanyCode, TheOptionOfAnOpenBusinessConnectionDecides)
{
    struct Case {
        const char* name;
        const char* ceg;    // the option's value; empty: no option row
        const char* vart;   // "1", "0", or the error raised
    };
    const Case cases[] = {
        {"251 family company", "251", "1"},
        {"other company", "300", "0"},
        {"no business connection", "kapcsolat nélkül", "0"},
        {"no company code", "", "Az adott cég kódja nem kiolvasható az adatbázisból!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("LocalUpdateByCompanyCode.DISABLED_Decision"))
                                            .Env(QStringLiteral("TVX_CEGKOD"), QString::fromUtf8(c.ceg))
                                            .Env(QStringLiteral("TVX_VART"), QString::fromUtf8(c.vart))
                                            .Run();
        EXPECT_TRUE(r.Ok()) << r.Output.constData();
    }
}

// The DISABLED_ prefix keeps an ordinary run from executing this body, which makes sense only with
// the two variables set by the test above.
TEST_F(LocalUpdateByCompanyCode, DISABLED_Decision)
{
    const QString ceg = qEnvironmentVariable("TVX_CEGKOD");
    const QString vart = qEnvironmentVariable("TVX_VART");
    // Three ways to prepare the database: this text drops the global connection, an empty value
    // inserts no option row, and anything else is stored as a number.
    if (ceg == QStringLiteral("kapcsolat nélkül"))
        UseGlobalConnection(nullptr);
    else if (!ceg.isEmpty())
        Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('TERVIX_CORPFORM_XID', '%1')")
                      .arg(ceg.toInt()));
    TFrissitesBeallitasok b;
    // A code outside the local families, so the decision falls to the company code option.
    b.Nyomdakod = 7;
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
    TervixPROSelfUpdate::LocalUpdateReset();
    TNaploFigyelo naplo;
    // An expected value of one character is a yes or no; anything longer is the text of the error
    // that must be raised.
    if (vart.size() > 1) {
        EXPECT_EQ(RaisedMessage([] { TervixPROSelfUpdate::LocalUpdateNeeded(); }), vart);
    } else {
        EXPECT_EQ(TervixPROSelfUpdate::LocalUpdateNeeded(), vart == QStringLiteral("1"));
        // The reason is logged exactly when the answer is yes, so a refusal must not leave this
        // line behind.
        EXPECT_EQ(naplo.Van(QStringLiteral("Cég kód alapján szükséges.")), vart == QStringLiteral("1"));
    }
    FreeGlobalOpcioTabla();
}

}  // namespace test_selfupdate_db

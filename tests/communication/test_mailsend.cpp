// Sending against the local SMTP sink: the envelope and the MIME parts that
// arrive, the TLS modes (a stripped STARTTLS fails), a dropped connection
// after the data, the proxies, the CDO and MAPI paths, and the traces.

#include "communication/mail/smtpclient.h"
#include "communication/mail/universaltervixsmtp.h"

#include "framework/tervixnaplo.h"
#include "tests/communication/mailservers.h"
#include "tests/support/recordingxdgemail.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace test_mailsend {

using namespace UniversalTervixSMTP;
using mailtest::Parse;
using mailtest::TMailProxy;
using mailtest::TParsed;
using mailtest::TSinkMessage;
using mailtest::TSmtpSink;

namespace {

// The two passwords differ so that the trace test can look for each of them separately in the
// logs.
const QString CPass = QStringLiteral("Titok-Jelszo-123");
const QString CProxyPass = QStringLiteral("Proxy-Titok-987");

// Fixture for sending to a local SMTP server that records what it receives. Logs and transport
// options are shared by the whole suite, while each test starts its own server. Settings() gives a
// plain connection without a login; Login(), Tls() and Proxy() each add one layer to it, and
// Send() passes the result to the function under test.
class MailSend : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        FLogDir = new QTemporaryDir;
        // Closed before the path changes, so that a log file already open elsewhere is not written
        // on.
        TervixNaplo::NaploLezarasa();
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLogDir->path();
        // The client has to accept the certificate of the test server, so it gets the authority
        // file that belongs to it.
        MailTransportOptions().CaFile = TSmtpSink::CaFile();
        // Puts an end to a connection that hangs, so that a test fails instead of standing still.
        MailTransportOptions().TimeoutMs = 30000;
    }
    static void TearDownTestSuite()
    {
        // The log is closed before its directory is deleted, as deleting the QTemporaryDir removes
        // the files in it.
        TervixNaplo::NaploLezarasa();
        delete FLogDir;
        FLogDir = nullptr;
    }

protected:
    // The trace test turns this option on and leaves it on; setting it here keeps that from
    // reaching whichever test runs next.
    void SetUp() override { MailTransportOptions().TraceBodies = false; }

    static TMailSettings Settings(const TSmtpSink& sink)
    {
        TMailSettings s;
        s.UID = 1;
        s.Smtp.Email = QStringLiteral("robot@nyomda.hu");
        s.Smtp.FullName = QStringLiteral("Kovács Ödön");
        s.Smtp.Server = QStringLiteral("localhost");
        s.Smtp.Port = sink.Port();
        return s;
    }
    // The same user and password that the servers are started with as "robot:" plus CPass.
    static void Login(TMailSettings& s)
    {
        s.Smtp.User = QStringLiteral("robot");
        s.Smtp.Pass = CPass;
    }
    // UseSSL is set whatever the mode, so in the case with utNoTLSSupport it is the mode that
    // decides.
    static void Tls(TMailSettings& s, TIdUseTLS mode)
    {
        s.Smtp.UseSSL = true;
        s.Smtp.SSLMethod = sslvTLSv1_2;
        s.Smtp.TLSMethod = mode;
    }
    // The kind of proxy is not set here; a test that needs a certain one fills in Proxy.Socks
    // itself.
    static void Proxy(TMailSettings& s, const TMailProxy& proxy)
    {
        s.Proxy.UseProxy = true;
        s.Proxy.Server = QStringLiteral("127.0.0.1");
        s.Proxy.Port = proxy.Port();
        s.Proxy.User = QStringLiteral("puser");
        s.Proxy.Pass = CProxyPass;
    }
    // Subject and body are fixed, for tests that care about the connection and not the content. A
    // null attachment pointer means no attachments.
    static bool Send(const TMailSettings& s, const QString& to = QStringLiteral("TO: a@x.hu"),
                     const QStringList* attachments = nullptr)
    {
        return UniversalTervixMail(s.UID, to, QStringLiteral("Teszt"), QStringLiteral("<html><body>x</body></html>"),
                                   attachments, s, false);
    }
    // Every trace file and the application log of the suite, read as one text.
    static QByteArray AllLogs()
    {
        // Each file is preceded by "==" and its name, so a search can also look for a kind of file
        // such as ".idlog". The text covers the tests that ran earlier as well: a check that
        // something is present needs wording peculiar to its own test, while a check that
        // something is absent covers them all.
        QByteArray all;
        QDirIterator it(FLogDir->path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += "\n==" + it.fileName().toUtf8() + "\n" + file.readAll();
        }
        return all;
    }
    // Static because GoogleTest builds a new fixture object for each test, while the directory has
    // to last for the suite.
    static QTemporaryDir* FLogDir;
};

QTemporaryDir* MailSend::FLogDir = nullptr;

TEST_F(MailSend, StartTlsWithLoginDeliversTheWholeMailToEveryEnvelopeRecipient)
{
    // The server's options are its TLS mode, the login it expects as user and password joined by a
    // colon, and whether it drops the connection after the data.
    TSmtpSink sink({TSmtpSink::TMode::StartTls, QStringLiteral("robot:") + CPass, false});
    TMailSettings s = Settings(sink);
    Login(s);
    Tls(s, utUseExplicitTLS);
    s.Smtp.BCC = QStringLiteral("ceg-bcc@nyomda.hu");
    QTemporaryDir dir;
    const QString attachment = dir.filePath(QStringLiteral("árlista 2025.txt"));
    {
        // The inner block closes the file, so its content is on disk before the mail is built.
        QFile f(attachment);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ár: 1 200 Ft\n");
    }
    // The second path does not exist. The mail still goes out, and the name check at the end finds
    // only the first one.
    const QStringList attachments{attachment, dir.filePath(QStringLiteral("nincs ilyen.pdf"))};
    const QString subject = QStringLiteral("Árvíztűrő tükörfúrógép – ajánlat");
    const QString html = QStringLiteral("<html><body><p>Tisztelt <b>Béla</b>!</p></body></html>");

    ASSERT_TRUE(UniversalTervixMail(1, QStringLiteral("TO: \"Kiss Béla\" <kb@x.hu>; CC: cc@x.hu; BCC: rejtett@x.hu"),
                                    subject, html, &attachments, s, false));

    const QList<TSinkMessage> got = sink.Messages();
    // Four recipients but one message: they share a single delivery. The assertion also guards the
    // call of first().
    ASSERT_EQ(got.size(), 1);
    const TSinkMessage& m = got.first();
    EXPECT_EQ(m.MailFrom, QStringLiteral("robot@nyomda.hu"));
    // The order is TO, CC, the mail's own BCC and last the blind copy from the settings.
    EXPECT_EQ(m.Recipients, (QStringList{QStringLiteral("kb@x.hu"), QStringLiteral("cc@x.hu"),
                                         QStringLiteral("rejtett@x.hu"), QStringLiteral("ceg-bcc@nyomda.hu")}));
    EXPECT_TRUE(m.Tls);
    EXPECT_TRUE(m.Authenticated);
    // Searched in the raw message, headers and body alike, because each recipient can read all of
    // it; blind recipients may be named in the envelope only.
    EXPECT_FALSE(m.Data.contains("rejtett")) << "a blind copy shows in the message";
    EXPECT_FALSE(m.Data.contains("ceg-bcc"));
    EXPECT_TRUE(m.Data.contains("Subject: =?"));   // encoded word, not raw UTF-8

    const TParsed p = Parse(m.Data);
    EXPECT_FALSE(p.HasBcc);
    // Comparing the decoded subject shows that the encoding loses nothing, the dash outside the
    // Hungarian alphabet included.
    EXPECT_EQ(p.Subject, subject);
    EXPECT_EQ(p.From, QStringLiteral("robot@nyomda.hu"));
    EXPECT_TRUE(p.To.contains(QStringLiteral("kb@x.hu")));
    EXPECT_TRUE(p.Cc.contains(QStringLiteral("cc@x.hu")));
    EXPECT_EQ(p.Html, html);
    // The text part is a fixed notice for clients that show no HTML, not an extract of the HTML
    // body.
    EXPECT_EQ(p.Plain, QStringLiteral("Ez egy HTML levél, a megtekintéséhez az Ön levelezőjének támogatnia kell a "
                                      "HTML levelek megjelenítését!"));
    EXPECT_EQ(p.AttachmentNames, QStringList{QStringLiteral("árlista 2025.txt")});
    // value(0) yields an empty array when there is no attachment, so the check fails without an
    // index error.
    EXPECT_EQ(p.AttachmentData.value(0), QByteArray("Ár: 1 200 Ft\n"));
}

// Reads a message with Python's own mail parser: one line per attachment with
// the plain Content-Type "name" value decoded as RFC 2047 (what a client that
// knows no RFC 2231 reads) and the charset; then the Message-ID.
QStringList ReadByPython(const QByteArray& data)
{
    QProcess py;
    // The script is passed as an argument and the message over standard input, so no temporary
    // file is needed.
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import re, sys, email
from email.header import decode_header, make_header
m = email.message_from_bytes(sys.stdin.buffer.read())
for part in m.walk():
    if part.get_content_disposition() != 'attachment':
        continue
    plain = re.search(r';\s*name=("[^"]*"|[^;\s]+)', re.sub(r'\r?\n[ \t]', ' ', part['Content-Type']))
    name = str(make_header(decode_header(plain.group(1).strip('"'))))
    print(name + '|' + str(part.get_param('charset')))
print(m['Message-ID'])
)")});
    py.write(data);
    // The script reads to the end of its input; without closing the channel it would wait until
    // the timeout.
    py.closeWriteChannel();
    // A failure returns Python's error text as the single entry. The caller's check of the size
    // then fails and prints it.
    if (!py.waitForFinished(30000) || py.exitCode() != 0)
        return {QString::fromUtf8(py.readAllStandardError())};
    // The output ends with a line break; skipping empty parts keeps that from counting as one more
    // line.
    return QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(MailSend, AttachmentsCarryANameFallbackAndTheirTextCharsetAndEveryMailItsOwnId)
{
    TSmtpSink sink({TSmtpSink::TMode::Plain, QString(), false});
    QTemporaryDir dir;
    // The charset is worked out from the bytes: pure ASCII is us-ascii, valid UTF-8 with or
    // without a byte order mark is utf-8, and other text is taken as windows-1250. In the second
    // file 0xC1 can never occur in UTF-8. The PNG gives its length of 10 explicitly, because it
    // contains zero bytes at which a plain literal would end. The last name is long and holds a
    // euro sign, to strain the encoding of names.
    struct TFile {
        QString Name;
        QByteArray Bytes;
        const char* Charset;   // as the receiver reads it; "None" for no text
    } files[] = {
        {QStringLiteral("árlista.txt"), QByteArray("\xC3\x81r: 1 200 Ft\n"), "utf-8"},
        {QStringLiteral("régi ékezetes.txt"), QByteArray("\xC1r: 1 200 Ft \xF5\xFB\n"), "windows-1250"},
        {QStringLiteral("plain.txt"), QByteArray("price 1200\n"), "us-ascii"},
        {QStringLiteral("bom.txt"), QByteArray("\xEF\xBB\xBFx\xC5\x91\n"), "utf-8"},
        {QStringLiteral("kép.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "None"},
        {QStringLiteral("Hosszú nevű, árvíztűrő tükörfúrógépes melléklet – második változat €.txt"),
         QByteArray("x\n"), "us-ascii"},
    };
    QStringList paths;
    for (const TFile& f : files) {
        // The file object ends with each pass of the loop, which writes the bytes out before the
        // mail reads them.
        QFile out(dir.filePath(f.Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.Bytes);
        paths << out.fileName();
    }
    TMailSettings s = Settings(sink);
    ASSERT_TRUE(Send(s, QStringLiteral("TO: a@x.hu"), &paths));
    // A second mail, sent only to compare its Message-ID with the first one's.
    ASSERT_TRUE(Send(s));
    const QList<TSinkMessage> got = sink.Messages();
    ASSERT_EQ(got.size(), 2);

    const QStringList read = ReadByPython(got.at(0).Data);
    // One line per attachment and one for the Message-ID, so 6 + 1 = 7 here. A smaller list would
    // make the indexed reads below go wrong.
    ASSERT_EQ(read.size(), std::size(files) + 1) << read.join(u'\n').toStdString();
    QStringList names;
    for (size_t i = 0; i < std::size(files); ++i) {
        const TFile& f = files[i];
        // The plain "name" value must decode to the full name, in the order in which the files
        // were given.
        EXPECT_EQ(read.at(qsizetype(i)), f.Name + u'|' + QLatin1String(f.Charset));
        names << f.Name;
    }
    const TParsed p = Parse(got.at(0).Data);
    EXPECT_EQ(p.AttachmentNames, names);   // the RFC 2231 names
    EXPECT_EQ(p.AttachmentData.value(1), files[1].Bytes);   // the bytes as they are

    const QString id = read.last();
    EXPECT_TRUE(id.startsWith(u'<') && id.endsWith(QLatin1String("@nyomda.hu>"))) << id.toStdString();
    // Without attachments the script prints just the Message-ID, so it is the first entry.
    const QString second = ReadByPython(got.at(1).Data).value(0);
    EXPECT_TRUE(second.endsWith(QLatin1String("@nyomda.hu>"))) << second.toStdString();
    EXPECT_NE(second, id);

    // Line ends are brought to a single carriage return, so one pattern fits either form in the
    // log. The port number ties the match to this test's own server.
    EXPECT_TRUE(AllLogs().replace("\r\n", "\r").contains(" Options:  [SMTP]\rlocalhost:" + QByteArray::number(sink.Port()) + "\r No SSL\r usr: "));
}

TEST_F(MailSend, TlsModesAreMandatory)
{
    // Pairs what the server offers with what the client demands. A plain server stands for one
    // whose STARTTLS offer was removed on the way: a client that demands TLS must give up and not
    // carry on in the clear. Only the explicit choice of no TLS is delivered there.
    struct TCase {
        const char* Name;
        TSmtpSink::TMode Sink;
        TIdUseTLS Mode;
        bool Sent;
        // Cases that leave this out get TLS 1.2; one case sets the old value to show that it still
        // ends in a TLS connection.
        TIdSSLVersion Version = sslvTLSv1_2;
    } cases[] = {
        {"implicit TLS", TSmtpSink::TMode::Implicit, utUseImplicitTLS, true},
        {"require TLS", TSmtpSink::TMode::StartTls, utUseRequireTLS, true},
        {"an old SSL choice speaks TLS", TSmtpSink::TMode::StartTls, utUseExplicitTLS, true, sslvSSLv23},
        {"explicit TLS, STARTTLS stripped", TSmtpSink::TMode::Plain, utUseExplicitTLS, false},
        {"require TLS, STARTTLS stripped", TSmtpSink::TMode::Plain, utUseRequireTLS, false},
        {"implicit TLS against a plain server", TSmtpSink::TMode::Plain, utUseImplicitTLS, false},
        {"no TLS chosen", TSmtpSink::TMode::Plain, utNoTLSSupport, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new server for each case, so the messages and events counted are its own.
        TSmtpSink sink({c.Sink, QStringLiteral("robot:") + CPass, false});
        TMailSettings s = Settings(sink);
        Login(s);
        Tls(s, c.Mode);
        // Comes after Tls(), which would otherwise set the version back to TLS 1.2.
        s.Smtp.SSLMethod = c.Version;
        EXPECT_EQ(Send(s), c.Sent);
        EXPECT_EQ(sink.Messages().size(), c.Sent ? 1 : 0);
        if (c.Sent && c.Mode != utNoTLSSupport) {
            EXPECT_TRUE(sink.Messages().value(0).Tls);
        }
        if (!c.Sent) {
            // Failing is not enough: a client that noticed the missing TLS only after logging in
            // would already have given the password away.
            for (const QString& e : sink.Events())
                EXPECT_FALSE(e.startsWith(QLatin1String("auth"))) << "the login went out: " << e.toStdString();
        }
    }
}

TEST_F(MailSend, ServerDroppingTheConnectionAfterTheDataIsAFailure)
{
    // The last option makes the server hang up once it has the data. The client gets no final
    // reply, so it must not report the mail as sent.
    TSmtpSink sink({TSmtpSink::TMode::Plain, QString(), true});
    EXPECT_FALSE(Send(Settings(sink)));
    // Shows that the exchange got as far as the data; a failure at an earlier step would also make
    // the line above pass.
    EXPECT_TRUE(sink.Events().contains(QStringLiteral("dropped after data")));
}

TEST_F(MailSend, CheckOnlyLogsInWithoutSending)
{
    struct TCase {
        const char* Name;
        QString Password;
        bool Ok;
    } cases[] = {{"right login", CPass, true}, {"wrong login", QStringLiteral("rossz"), false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSmtpSink sink({TSmtpSink::TMode::StartTls, QStringLiteral("robot:") + CPass, false});
        TMailSettings s = Settings(sink);
        Login(s);
        // Replaces the password that Login() has just set, so this has to follow it.
        s.Smtp.Pass = c.Password;
        Tls(s, utUseExplicitTLS);
        s.Smtp.CheckOnly = true;
        EXPECT_EQ(Send(s), c.Ok);
        // Holds for the right login too: in this mode a successful result means that the login
        // worked and not that a mail left.
        EXPECT_TRUE(sink.Messages().isEmpty());
    }
    EXPECT_TRUE(AllLogs().contains(" (SMTP): Check passed"));
}

TEST_F(MailSend, ProxiesCarryTheConnectionWithTheirLogin)
{
    // The SOCKS version selects the protocol spoken to the proxy, and svNoSocks means an HTTP
    // CONNECT request. The last column is how the test proxy records a tunnel: the kind, the user
    // and then the target.
    struct TCase {
        const char* Name;
        TMailProxy::TKind Kind;
        TSocksVersion Socks;
        const char* Tunnel;
    } cases[] = {
        {"SOCKS 5", TMailProxy::TKind::Socks5, svSocks5, "socks5 puser "},
        {"HTTP CONNECT (no SOCKS version)", TMailProxy::TKind::Http, svNoSocks, "connect puser "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSmtpSink sink({TSmtpSink::TMode::StartTls, QStringLiteral("robot:") + CPass, false});
        TMailProxy proxy(c.Kind, QStringLiteral("puser:") + CProxyPass);
        TMailSettings s = Settings(sink);
        Login(s);
        Tls(s, utUseExplicitTLS);
        Proxy(s, proxy);
        s.Proxy.Socks = c.Socks;
        // The TLS session and the mail login run inside the tunnel and end at the mail server, so
        // both logins have to work.
        EXPECT_TRUE(Send(s));
        EXPECT_EQ(sink.Messages().size(), 1);
        // For example "socks5 puser localhost:" and the port. The proxy receives the host name as
        // configured, not a resolved address, and just one tunnel is opened.
        EXPECT_EQ(proxy.Tunnels(),
                  QStringList{QString::fromLatin1(c.Tunnel) + QStringLiteral("localhost:%1").arg(sink.Port())});
    }
}

TEST_F(MailSend, TracesHoldNoCredentialAndNoBodyUnlessAsked)
{
    // STARTTLS, a mail login and a proxy login together, so that each credential passes through
    // code that writes traces.
    TSmtpSink sink({TSmtpSink::TMode::StartTls, QStringLiteral("robot:") + CPass, false});
    TMailProxy proxy(TMailProxy::TKind::Http, QStringLiteral("puser:") + CProxyPass);
    TMailSettings s = Settings(sink);
    Login(s);
    Tls(s, utUseExplicitTLS);
    Proxy(s, proxy);
    const QString body = QStringLiteral("<p>TORZSJELOLO-4711</p>");
    ASSERT_TRUE(UniversalTervixMail(1, QStringLiteral("a@x.hu"), QStringLiteral("Nyomkovetes"), body, nullptr, s, false));
    QByteArray logs = AllLogs();
    // Comes first, because with no trace at all the checks for missing text below would succeed
    // without proving anything.
    ASSERT_TRUE(logs.contains("==") && logs.contains(".idlog")) << "no trace written";
    EXPECT_TRUE(logs.contains(".idIOlog"));
    EXPECT_TRUE(logs.contains("Subject: Nyomkovetes"));
    // The login step itself stays visible in the trace; what must be missing is the secret part of
    // it.
    EXPECT_TRUE(logs.contains("AUTH "));
    EXPECT_FALSE(logs.contains("TORZSJELOLO-4711")) << "the body reached the trace";
    // Each password in the clear, and then in the forms it takes on the wire: Base64 alone for
    // AUTH LOGIN, with the user between zero bytes for AUTH PLAIN, and "user:password" for the
    // proxy's Basic login. The length 7 is needed because the literal begins with a zero byte: 1 +
    // 5 + 1.
    const QByteArray secrets[] = {
        CPass.toUtf8(),
        CProxyPass.toUtf8(),
        CPass.toUtf8().toBase64(),
        QByteArray("\0robot\0", 7).append(CPass.toUtf8()).toBase64(),
        QByteArray("puser:").append(CProxyPass.toUtf8()).toBase64(),
    };
    for (const QByteArray& secret : secrets)
        EXPECT_FALSE(logs.contains(secret)) << "found " << secret.constData();

    // Asking for bodies widens the trace by the content of the mail only; the same search for
    // secrets is repeated on the new logs.
    MailTransportOptions().TraceBodies = true;
    ASSERT_TRUE(UniversalTervixMail(1, QStringLiteral("a@x.hu"), QStringLiteral("Nyomkovetes"), body, nullptr, s, false));
    // Read again, since the earlier copy does not hold the second mail.
    logs = AllLogs();
    EXPECT_TRUE(logs.contains("TORZSJELOLO-4711"));
    for (const QByteArray& secret : secrets)
        EXPECT_FALSE(logs.contains(secret)) << "found " << secret.constData();
}

TEST(MailTrace, RotatesBySizeKeepingGenerations)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("x.idlog"));
    // With a limit of 100 bytes and two kept generations, each block of 60 forces a rotation, as
    // 60 + 60 = 120. After c the files hold c, b, a; d pushes out a, and e pushes out b, which
    // leaves e, d, c.
    for (int i = 0; i < 5; ++i)
        AppendRotated(f, QByteArray(60, char('a' + i)), 100, 2);
    // A missing file reads as "missing", so that it cannot be mistaken for an empty one.
    auto read = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };
    EXPECT_EQ(read(f), QByteArray(60, 'e'));
    EXPECT_EQ(read(f + QStringLiteral(".1")), QByteArray(60, 'd'));
    EXPECT_EQ(read(f + QStringLiteral(".2")), QByteArray(60, 'c'));
    EXPECT_FALSE(QFile::exists(f + QStringLiteral(".3")));
}

TEST(MailTrace, AuthCredentialsMasked)
{
    // In each pair true marks a line sent by the client and false a reply of the server. Replies
    // stay readable, and of the client's lines only the part with the credential is replaced.
    struct TCase {
        const char* Name;
        QList<QPair<bool, QString>> Lines;
        QStringList Out;
    } cases[] = {
        {"AUTH PLAIN with initial response",
         {{true, QStringLiteral("AUTH PLAIN AHJvYm90AHNlY3JldA==")}, {false, QStringLiteral("235 ok")},
          {true, QStringLiteral("MAIL FROM:<a@x.hu>")}},
         {QStringLiteral("AUTH PLAIN ***"), QStringLiteral("235 ok"), QStringLiteral("MAIL FROM:<a@x.hu>")}},
        {"AUTH LOGIN dialogue",
         {{true, QStringLiteral("AUTH LOGIN")}, {false, QStringLiteral("334 VXNlcm5hbWU6")},
          {true, QStringLiteral("cm9ib3Q=")}, {false, QStringLiteral("334 UGFzc3dvcmQ6")},
          {true, QStringLiteral("c2VjcmV0")}, {false, QStringLiteral("235 ok")}, {true, QStringLiteral("QUIT")}},
         {QStringLiteral("AUTH LOGIN"), QStringLiteral("334 VXNlcm5hbWU6"), QStringLiteral("***"),
          QStringLiteral("334 UGFzc3dvcmQ6"), QStringLiteral("***"), QStringLiteral("235 ok"), QStringLiteral("QUIT")}},
        {"proxy authorization",
         {{true, QStringLiteral("Proxy-Authorization: Basic cHVzZXI6cHc=")}},
         {QStringLiteral("Proxy-Authorization: ***")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Carries the position in the login dialogue from one line to the next. In AUTH LOGIN the
        // user and the password come as bare Base64 lines that only the lines before them give
        // away as secret. It starts at 0 for each dialogue; after the final reply, QUIT is shown
        // in full again.
        int state = 0;
        QStringList out;
        for (const auto& l : c.Lines)
            out << MaskSmtpTraceLine(l.first, l.second, state);
        EXPECT_EQ(out, c.Out);
    }
}

TEST_F(MailSend, CdoPathSendsThroughTheSameClientWithTheCompanyBlindCopy)
{
    // The first list has neither a prefix nor a semicolon, and its commas separate two recipients.
    // In both cases the company's blind copy is added at the end of the envelope.
    struct TCase {
        const char* Name;
        QString Recipients;
        QStringList Envelope;
    } cases[] = {
        {"commas, no ';'", QStringLiteral("a@x.hu, b@x.hu"),
         {QStringLiteral("a@x.hu"), QStringLiteral("b@x.hu"), QStringLiteral("ceg-bcc@nyomda.hu")}},
        {"own Bcc entry", QStringLiteral("TO: a@x.hu; BCC: r@x.hu"),
         {QStringLiteral("a@x.hu"), QStringLiteral("r@x.hu"), QStringLiteral("ceg-bcc@nyomda.hu")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSmtpSink sink({TSmtpSink::TMode::StartTls, QStringLiteral("robot:") + CPass, false});
        TMailSettings s = Settings(sink);
        // Only the method changes; server, login and TLS come from the same settings as on the
        // SMTP path and have the same effect.
        s.SendMethod = mmCDO;
        Login(s);
        Tls(s, utUseExplicitTLS);
        s.Smtp.BCC = QStringLiteral("ceg-bcc@nyomda.hu");
        EXPECT_TRUE(Send(s, c.Recipients));
        const QList<TSinkMessage> got = sink.Messages();
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got.first().Recipients, c.Envelope);
        EXPECT_TRUE(got.first().Tls);
        // The blind recipients appear in the envelope above but leave no Bcc header in the
        // message.
        EXPECT_FALSE(Parse(got.first().Data).HasBcc);
    }
}

TEST_F(MailSend, MapiPathHandsTheMailToTheDesktopClient)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("level.pdf"));
    // Opening for writing creates an empty file, and the temporary object closes it at once; the
    // test needs only its path.
    QFile(file).open(QIODevice::WriteOnly);
    const QStringList attachments{file};
    // No server is filled in, as the desktop client does the sending on this path.
    TMailSettings s;
    s.SendMethod = mmMAPI;
    {
        // Stands in for the desktop's mail command and accepts the mail. The block ends its life
        // before the refusing one is set up.
        tvxtest::TRecordingXdgEmail client(0);
        EXPECT_TRUE(UniversalTervixMail(1, QStringLiteral("TO: a@x.hu; CC: c@x.hu"), QStringLiteral("Árajánlat"),
                                        QStringLiteral("<p>x</p>"), &attachments, s, false));
        // Joined into one text, so the checks do not depend on the order of the arguments or on
        // the options between them.
        const QString args = client.Arguments().join(u' ');
        EXPECT_TRUE(args.contains(QStringLiteral("a@x.hu"))) << args.toStdString();
        EXPECT_TRUE(args.contains(QStringLiteral("c@x.hu")));
        EXPECT_TRUE(args.contains(QStringLiteral("Árajánlat")));
        // The client is given the path of the attachment, not its content.
        EXPECT_TRUE(args.contains(file));
    }
    // This one reports an error, which has to come back as a failed send. The call also covers an
    // empty body and no attachment list.
    tvxtest::TRecordingXdgEmail refusing(1);
    EXPECT_FALSE(UniversalTervixMail(1, QStringLiteral("a@x.hu"), QStringLiteral("x"), QString(), nullptr, s, false));
}

}  // namespace

}  // namespace test_mailsend

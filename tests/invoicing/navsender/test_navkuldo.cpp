// The sender over a real database and the loopback service: the status and
// history rows of each answer, the recovery after a time-out or a crash, and
// exactly one report per invoice with several senders at once.

#include "invoicing/navsender/navkuldo.h"
#include "tests/invoicing/navsender/navtestservice.h"
#include "tests/support/envscope.h"
#include "tests/support/pgfixture.h"

#include "base/kxcrypttools.h"
#include "framework/mailsecret.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

namespace test_navkuldo {

namespace {

// Runs the sender pass by pass over rows of nav_trans and checks what the tables and the loopback
// service hold afterwards. A test inserts an attempt as bekuldendo, may arm a fault for one
// operation of the service, calls EgyKor and reads the row back. An accepted attempt goes through
// bekuldve, written before the request, and befogadva to a final status on a later pass. The
// database and one connection are shared by the suite, while the service object belongs to a
// single test. Derived fixtures store protected keys or run the sender as a separate program.
class NavKuldo : public ::testing::Test {
public:
    // The derived fixtures inherit this and run as suites of their own, so the two static members
    // are filled and released once for each suite in turn.
    static void SetUpTestSuite()
    {
        FDb = std::make_unique<tvxtest::TTestDatabase>();
        FConn = FDb->Connect();
    }
    static void TearDownTestSuite()
    {
        // The connection goes before the database object it was made from.
        FConn.reset();
        FDb.reset();
    }

protected:
    static tvxtest::TTestDatabase& Db() { return *FDb; }
    // FConn stays the owner. Tests that need a second database session take their own from
    // Db().Connect().
    static TPgConnection* Conn() { return FConn.get(); }
    static inline std::unique_ptr<tvxtest::TTestDatabase> FDb;
    static inline std::unique_ptr<TPgConnection> FConn;

    // gtest builds a new fixture object for each test, so the call counts and the received list
    // start empty.
    TNavTestService FService;
    // Lists the tables the tests write or count. An open attempt left by an earlier test would be
    // picked up by the next EgyKor and change its count. As a member this is built before SetUp
    // runs, so the key row inserted there stays.
    tvxtest::TTruncateEachTest FUres{Db(), {QStringLiteral("nav_trans_hist"), QStringLiteral("nav_trans"),
                                            QStringLiteral("nav_keys"), QStringLiteral("nav_kliens_log"),
                                            QStringLiteral("mailtosend")}};

    void SetUp() override
    {
        // The keys come from the service itself, so that its check of the password hash and
        // signature can succeed. The row belongs to company 1, the ceg_kod that Kiserlet writes.
        const auto& k = FService.Keys();
        Db().Exec(QStringLiteral("insert into nav_keys (ceg_kod, user_kod, elsodleges, techlogin, techpassword,"
                                 " techalairokulcs, techcserekulcs) values (1, 0, true, '%1', '%2', '%3', '%4')")
                      .arg(k.Login, k.Password, k.SignKey, k.ExchangeKey));
    }

    // Leaves FejlesztoiPostafiok empty, so no failure mail is queued unless a test sets it on the
    // returned copy. The time-out is a parameter because the stalled sending would otherwise wait
    // 20 seconds.
    TNavKuldoBeallitas Beallitas(int timeoutMs = 20000)
    {
        TNavKuldoBeallitas b;
        b.Gateway.BaseUrl = FService.BaseUrl();
        b.Gateway.CaFile = FService.CaFile();
        b.Gateway.TimeoutMs = timeoutMs;
        b.Software.Id = QStringLiteral("HU12345678-TVX0001");
        b.Software.Name = QStringLiteral("Tervix");
        b.Software.MainVersion = QStringLiteral("1.0");
        b.Software.DevName = QStringLiteral("Tervix");
        b.Software.DevContact = QStringLiteral("fejleszto@example.invalid");
        return b;
    }

    // A reporting attempt of invoice szamfo, as the invoice save leaves it.
    int Kiserlet(int szamfo)
    {
        // The number goes into the document as well as the row, so different szamfo values give
        // different XML. The tests that count distinct documents rely on this.
        const QString xml = QString::fromUtf8(NavSampleInvoice(QStringLiteral("TVX/%1").arg(szamfo)));
        Conn()->ExecSQL(QStringLiteral("insert into nav_trans (nyomda_kod, ceg_kod, user_kod, supplieradoszam, szamfo_kod,"
                                       " szamlaszam, kuldottxml, statusz, feladando, verzio, muvelet)"
                                       " values (7, 1, 950, '12345678-2-41', $1, $2, $3, 'bekuldendo', true, '3.0',"
                                       " 'CREATE')"),
                        {szamfo, QStringLiteral("TVX/%1").arg(szamfo), xml});
        // The highest kod is the row just inserted as long as nothing else inserts meanwhile; the
        // tests with several senders therefore create their rows before starting them.
        return Conn()->QueryValue(QStringLiteral("select max(kod) from nav_trans")).toInt();
    }

    QString Statusz(int kod)
    {
        // Joins status and transaction id for one comparison: "bekuldve|" means a sending without
        // a known transaction. Without coalesce a null id would make the whole text null.
        return Db().QueryValue(QStringLiteral("select statusz || '|' || coalesce(transaction_id, '') from nav_trans"
                                              " where kod = %1").arg(kod));
    }
    QStringList Lepesek(int kod)
    {
        // Ordered by kod, the steps come back as they were written. The initial bekuldendo is not
        // among them, since the history starts with the sending.
        return Db().QueryRows(QStringLiteral("select statusz from nav_trans_hist where trans_kod = %1 order by kod").arg(kod));
    }
};

TEST_F(NavKuldo, ReportsAnAttemptAndFollowsItToTheProcessedStatus)
{
    struct TCase {
        const char* Status;
        const char* Code;
        const char* Final;
    };
    // The final status depends on both fields: DONE without a message is a plain success, DONE
    // with one is a success with a warning, and ABORTED is a processing error.
    const QList<TCase> cases = {
        {"DONE", "", "feldolgozva"},
        {"DONE", "INCORRECT_DATE", "feldolgozva_figyelmeztetessel"},
        {"ABORTED", "INCORRECT_VAT_SUMMARY", "feldolgozva_hibaval"},
    };
    // Incremented before use, this gives invoices 101, 102 and 103, so no case meets an open
    // attempt of another.
    int szamfo = 100;
    for (const auto& c : cases) {
        FService.SetInvoiceStatus(QString::fromLatin1(c.Status), QString::fromLatin1(c.Code));
        const int kod = Kiserlet(++szamfo);
        TNavKuldo kuldo(Conn(), Beallitas());
        // The return value counts the rows dealt with. The first pass sends and stops at
        // befogadva; the status is read by the second, which again counts 1.
        EXPECT_EQ(kuldo.EgyKor(), 1);
        const QString trid = FService.LastReceived().TransactionId;
        EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + trid);
        EXPECT_EQ(kuldo.EgyKor(), 1);
        EXPECT_EQ(Statusz(kod), QString::fromLatin1(c.Final) + u'|' + trid) << c.Final;
        EXPECT_EQ(Lepesek(kod), (QStringList{QStringLiteral("bekuldve"), QStringLiteral("befogadva"),
                                             QString::fromLatin1(c.Final)}));
        // An empty Code must leave no message. Otherwise the message has a severity before the
        // code: DONE with INCORRECT_DATE gives "DONE|WARN INCORRECT_DATE: ..." and ABORTED gives
        // ERROR in place of WARN.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select nav_statusz || '|' || coalesce(uzenet, '') from nav_trans"
                                                 " where kod = %1").arg(kod)),
                  QString::fromLatin1(c.Status) + u'|'
                      + (*c.Code ? QStringLiteral("%1 %2: Ellenőrzési üzenet")
                                       .arg(QString::fromLatin1(QLatin1String(c.Status) == QLatin1String("ABORTED") ? "ERROR" : "WARN"),
                                            QString::fromLatin1(c.Code))
                                 : QString()));
        // A final row is not touched again.
        EXPECT_EQ(kuldo.EgyKor(), 0);
    }
    // One document for each case: the status passes and the idle ones sent nothing.
    EXPECT_EQ(FService.Received().size(), 3);
    EXPECT_TRUE(FService.Refusals().isEmpty()) << FService.Refusals().join(u'\n').toStdString();

    // The step before the POST carries the request id and the request with
    // its secrets masked; nothing stored holds a key, the password, its hash
    // or a token.
    const auto first = FService.FirstReceived();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select statuszindok from nav_trans_hist where statusz = 'bekuldve'"
                                             " order by kod limit 1")),
              first.RequestId);
    const auto& k = FService.Keys();
    // The hash in the form in which PasswordHash gives it, upper-case hex of SHA-512. It
    // authenticates like the password, so it must not be stored either.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(k.Password.toUtf8(), QCryptographicHash::Sha512).toHex().toUpper());
    // Casting the row to text searches all its columns at once, including ones added later. strpos
    // compares literally, so a % or _ in a key does not act as a wildcard.
    for (const QString& secret : {k.Password, k.SignKey, k.ExchangeKey, hash, QStringLiteral("TOKEN")})
        for (const char* table : {"nav_trans_hist", "nav_kliens_log", "nav_trans"})
            EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from %1 t where strpos(t::text, '%2') > 0")
                                          .arg(QLatin1String(table), secret)),
                      QStringLiteral("0"))
                << table;
    // Three and not six: the passes that only read a status add no successful row to this log.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where sikeres")), QStringLiteral("3"));
}

TEST_F(NavKuldo, ATimedOutSendingIsFoundAtTheServiceAndNotSentAgain)
{
    const int kod = Kiserlet(200);
    // The service takes the invoice but holds back its answer beyond the 2000 ms limit set below.
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::Stall);
    TNavKuldo kuldo(Conn(), Beallitas(2000));
    kuldo.EgyKor();
    // The step was written before the request, so the row shows an open sending, and the empty id
    // says that its outcome is unknown.
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select uzenet from nav_trans where kod = %1").arg(kod))
                    .startsWith(QLatin1String("Ismeretlen kimenet")));
    // The invoice has arrived although the sender saw no answer; a blind repeat could report it
    // twice.
    ASSERT_EQ(FService.Received().size(), 1);

    // While the service cannot be asked, nothing goes again.
    FService.Fault(QStringLiteral("queryTransactionList"), TNavFault::Http500);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 1);

    // The fault on the list was used up by the pass before, so now the transaction can be found.
    // The new sender object starts without memory of the sending and works from the stored rows.
    TNavKuldo ujra(Conn(), Beallitas());
    ujra.EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 1);
    EXPECT_GE(FService.Calls(QStringLiteral("queryTransactionList")), 1);
    EXPECT_EQ(FService.Received().size(), 1);
}

TEST_F(NavKuldo, ASendingThatNeverArrivedGoesAgainWithItsRecordedRequestId)
{
    const int kod = Kiserlet(300);
    // Unlike the stalled call, this fault refuses before the invoice is taken. The sender cannot
    // tell the two apart, so the row must look the same, bekuldve without an id.
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::Http500);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));
    EXPECT_TRUE(FService.Received().isEmpty());
    // Read before the second pass, because that pass may add to the history.
    const QString recorded = Db().QueryValue(QStringLiteral("select statuszindok from nav_trans_hist where trans_kod = %1"
                                                            " and statusz = 'bekuldve'").arg(kod));

    TNavKuldo(Conn(), Beallitas()).EgyKor();
    ASSERT_EQ(FService.Received().size(), 1);
    // Repeating the same id is what protects against a double report: had the first request
    // arrived after all, the service would answer REQUEST_ID_NOT_UNIQUE instead of taking a second
    // one.
    EXPECT_EQ(FService.FirstReceived().RequestId, recorded);
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
}

TEST_F(NavKuldo, ACrashBetweenTheAnswerAndItsRecordStillGivesOneReport)
{
    const int kod = Kiserlet(400);
    {
        // A connection of its own lets the block's end stand for the end of the process, while
        // Conn() stays usable for the recovery. Declared after it, kuldo is destroyed first and
        // does not outlive the connection it uses.
        auto conn = Db().Connect();
        TNavKuldo kuldo(conn.get(), Beallitas());
        // The hook is called at named points of a sending. "valasz" comes when the service has
        // answered but the row does not yet hold the answer, the narrowest place for a crash.
        kuldo.OnLepes = [](const QString& pont, const TNavKuldoSor&) {
            if (pont == QLatin1String("valasz"))
                throw Exception(QStringLiteral("crash"));
        };
        EXPECT_THROW(kuldo.EgyKor(), Exception);
        // The process ends: its connection and its session lock go.
    }
    ASSERT_EQ(FService.Received().size(), 1);
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));

    // The recovery learns the transaction id from the service; the count of manageInvoice stays 1,
    // so nothing was sent to get it.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 1);
}

TEST_F(NavKuldo, ARefusedAttemptEndsAndTheRetryIsANewAttempt)
{
    const int kod = Kiserlet(500);
    // A second open attempt of the same invoice is refused by the store.
    EXPECT_THROW(Kiserlet(500), Exception);
    // Refuses one call with the given code, which must then appear in nav_statusz.
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::ErrorCode, 1, QStringLiteral("INVALID_REQUEST"));
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    // A clear refusal closes the attempt, unlike a time-out or HTTP 500, which leaves it at
    // bekuldve to be looked up.
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldesihiba|"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nav_statusz from nav_trans where kod = %1").arg(kod)),
              QStringLiteral("INVALID_REQUEST"));
    EXPECT_EQ(Lepesek(kod), (QStringList{QStringLiteral("bekuldve"), QStringLiteral("bekuldesihiba")}));

    // The insert that threw above succeeds now, because the first attempt is closed and no longer
    // counts as an open one for this invoice.
    const int masodik = Kiserlet(500);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(masodik), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    // The retry works on its own row and the refused one stays as a record.
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldesihiba|"));
}

// Answers whose outcome a plain reading gets wrong: an OK without a
// transaction id and an OK under HTTP 500 leave the attempt open and it is
// looked for at the service, never sent again; an OK under HTTP 400 is a
// refusal with its text.
TEST_F(NavKuldo, HostileAnswersAreReadAsUnknownOrRefusedAndReportOnce)
{
    for (const TNavFault hiba : {TNavFault::OkWithoutId, TNavFault::Ok500}) {
        SCOPED_TRACE(int(hiba));
        // Separate invoice numbers, 600 and 610, keep the two rounds from sharing an attempt.
        const int kod = Kiserlet(hiba == TNavFault::Ok500 ? 610 : 600);
        // The service lives through the whole loop, so its counts are compared with their values
        // at the start of the round and not with fixed numbers.
        const int elotte = FService.Calls(QStringLiteral("manageInvoice"));
        const int fogadott = FService.Received().size();
        FService.Fault(QStringLiteral("manageInvoice"), hiba);
        TNavKuldo(Conn(), Beallitas()).EgyKor();
        EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));
        EXPECT_TRUE(Db().QueryValue(QStringLiteral("select uzenet from nav_trans where kod = %1").arg(kod))
                        .startsWith(QLatin1String("Ismeretlen kimenet")));
        // In both cases the service did take the invoice, which is why reading the answer as a
        // refusal would be wrong.
        ASSERT_EQ(FService.Received().size(), fogadott + 1);
        const int lista = FService.Calls(QStringLiteral("queryTransactionList"));
        TNavKuldo(Conn(), Beallitas()).EgyKor();
        EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.LastReceived().TransactionId);
        EXPECT_GT(FService.Calls(QStringLiteral("queryTransactionList")), lista) << "the service's list is asked";
        EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), elotte + 1) << "received once";
    }
    const int kod = Kiserlet(620);
    const int fogadott = FService.Received().size();
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::Ok400);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldesihiba|"));
    // With no error code of the service to record, the HTTP status takes its place.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nav_statusz from nav_trans where kod = %1").arg(kod)),
              QStringLiteral("HTTP_400"));
    // Nothing was taken in, so closing the attempt loses no report.
    EXPECT_EQ(FService.Received().size(), fogadott);
}

TEST_F(NavKuldo, NoKeysLeaveTheAttemptWaitingWithAMessage)
{
    // One empty key out of four is enough to stop the sending.
    Db().Exec(QStringLiteral("update nav_keys set techcserekulcs = ''"));
    const int kod = Kiserlet(600);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    // Missing keys are a fault of the setup and not of the invoice, so the attempt stays
    // bekuldendo and is open to a later pass.
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldendo|"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select uzenet from nav_trans where kod = %1").arg(kod)),
              QStringLiteral("A NAV technikai felhasználó kulcsai hiányosak (cégkód: 1)!"));
    // The keys are checked before the first call, so not even a token is asked for.
    EXPECT_EQ(FService.Calls(QStringLiteral("tokenExchange")), 0);
}

TEST_F(NavKuldo, AFailureIsMailedToTheDevelopersOnceAndWithoutSecrets)
{
    auto b = Beallitas();
    // Two addresses separated by a semicolon and a space; each gets its own row in mailtosend,
    // without the space.
    b.FejlesztoiPostafiok = QStringLiteral("fejleszto@example.invalid; masik@example.invalid");
    b.TelepitesNev = QStringLiteral("Próba Nyomda");
    const int kod = Kiserlet(1300);
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::ErrorCode, 1, QStringLiteral("INVALID_REQUEST"));
    TNavKuldo(Conn(), b).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldesihiba|"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select cimzett || '|' || targy from mailtosend order by kod")),
              (QStringList{QStringLiteral("fejleszto@example.invalid|NAV ONLINE Számla beküldési hiba (Próba Nyomda)"),
                           QStringLiteral("masik@example.invalid|NAV ONLINE Számla beküldési hiba (Próba Nyomda)")}));
    const QString torzs = Db().QueryValue(QStringLiteral("select uzenet from mailtosend order by kod limit 1"));
    // There was one sending, so the log has a single row and the query needs no order.
    const QString naplo = Db().QueryValue(QStringLiteral("select kod || '/' || egyedi_kod from nav_kliens_log"));
    // The first line stays readable and names the log row as kod/egyedi_kod, so the mail can be
    // matched to the log without decoding the body.
    EXPECT_TRUE(torzs.startsWith(QStringLiteral("NKL-RECID: ") + naplo + QStringLiteral("\r\n\r\n"))) << torzs.toStdString();
    // The rest of the body is scrambled. The checks below need the plain text, as a secret would
    // not be found in the scrambled form.
    const QString nyilt = kxcrypttools::UnscrambleTextBlocks(torzs);
    // 00000007 is the nyomda_kod 7 that Kiserlet writes, padded to eight digits.
    EXPECT_TRUE(nyilt.contains(QStringLiteral("00000007 / Próba Nyomda\r\nSzámla ID: 1300\r\nEgyedi kód: SZFEL_")))
        << nyilt.toStdString();
    EXPECT_TRUE(nyilt.contains(QStringLiteral("Hibák: \r\n++++++++++++++++++++\r\n\r\nINVALID_REQUEST: asked for\r\n")))
        << nyilt.toStdString();
    const auto& k = FService.Keys();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(k.Password.toUtf8(), QCryptographicHash::Sha512).toHex().toUpper());
    // The "<?xml" entry also keeps the request and the invoice document out of the mail.
    for (const QString& titok : {k.Password, k.SignKey, k.ExchangeKey, hash, QStringLiteral("TOKEN"), QStringLiteral("<?xml")})
        EXPECT_FALSE(nyilt.contains(titok)) << titok.toStdString();

    // A failure that stays on the row is not mailed again on the next pass.
    Db().Exec(QStringLiteral("delete from mailtosend; update nav_keys set techcserekulcs = ''"));
    const int masodik = Kiserlet(1301);
    // Both passes meet the same missing key. The two mails expected below are one for each
    // address; a repeat on the second pass would make four.
    TNavKuldo(Conn(), b).EgyKor();
    TNavKuldo(Conn(), b).EgyKor();
    EXPECT_EQ(Statusz(masodik), QStringLiteral("bekuldendo|"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mailtosend")), QStringLiteral("2"));
    // Without a mailbox nothing is queued.
    Db().Exec(QStringLiteral("delete from mailtosend; update nav_trans set uzenet = null"));
    // The message was cleared above so that the failure counts as new again. Zero mails then
    // follow from the missing mailbox and not from the rule against repeating.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mailtosend")), QStringLiteral("0"));
}

TEST_F(NavKuldo, SeveralSendersReportEachInvoiceOnce)
{
    // Leaves the content of the requests to the other tests; this one is about how many arrive.
    FService.ValidateRequests(false);
    const int invoices = 12;
    // All rows exist before the first sender starts, so the three compete for the same twelve.
    for (int i = 0; i < invoices; ++i)
        Kiserlet(1000 + i);
    std::vector<std::thread> senders;
    const auto b = Beallitas();
    for (int s = 0; s < 3; ++s)
        senders.emplace_back([this, b] {
            // Each thread needs its own connection: the lock that keeps senders apart belongs to
            // the database session, and senders sharing one session would not exclude each other.
            auto conn = Db().Connect();
            TNavKuldo kuldo(conn.get(), b);
            kuldo.EgyKor();
        });
    // The counts are final only when all the threads have ended.
    for (auto& t : senders)
        t.join();
    EXPECT_EQ(FService.Received().size(), invoices);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), invoices);
    // A set drops repeats, so twelve received and twelve distinct documents together mean that
    // none came twice and none is missing.
    QSet<QByteArray> documents;
    for (const auto& r : FService.Received())
        documents.insert(r.InvoiceData);
    EXPECT_EQ(documents.size(), invoices);
    // Each row holds its own transaction; a sender may already have read
    // the status of a row another one reported.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(distinct transaction_id) from nav_trans"
                                             " where statusz in ('befogadva', 'feldolgozva') and transaction_id <> ''")),
              QString::number(invoices));
    // The history agrees with the service: one sending step for each invoice, with no second try
    // by another sender.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans_hist where statusz = 'bekuldve'")),
              QString::number(invoices));
}

TEST_F(NavKuldo, AResendAnsweredRequestIdNotUniqueIsLookedForAndNeverSentAgain)
{
    const int kod = Kiserlet(700);
    // The service takes the invoice, the answer is lost, and its list does
    // not show the transaction yet.
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::Drop);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    ASSERT_EQ(FService.Received().size(), 1);
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));

    // Empty for two list queries, one in each of the next two passes.
    FService.Fault(QStringLiteral("queryTransactionList"), TNavFault::EmptyList, 2);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    // With nothing listed the sender repeats the request under its recorded id. The service knows
    // that id and refuses it, so the second call adds no report.
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 2);
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));
    // This refusal proves that the invoice has arrived, so it must not close the attempt as other
    // refusals do. The code kept on the row is what separates this state from a sending that may
    // be repeated.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nav_statusz || '|' || uzenet from nav_trans where kod = %1").arg(kod)),
              QStringLiteral("REQUEST_ID_NOT_UNIQUE|A NAV már fogadta a kérést (%1); a tranzakció azonosítója"
                             " lekérdezésre vár.").arg(FService.FirstReceived().RequestId));

    // Still not listed: asked again, not sent again.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 2);
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));

    // The two empty answers are used up, and the list now shows the transaction of the first
    // sending.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 2);
    EXPECT_EQ(FService.Received().size(), 1);
}

TEST_F(NavKuldo, AnExpiredTokenIsRenewedAndTheInvoiceGoesOnce)
{
    const int kod = Kiserlet(710);
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::ExpiredToken);
    // One pass covers the refusal, the new token and the second sending, hence two calls of each
    // operation below.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    ASSERT_EQ(FService.Received().size(), 1);
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    EXPECT_EQ(FService.Calls(QStringLiteral("tokenExchange")), 2);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 2);
    ASSERT_EQ(FService.Refusals().size(), 1);
    EXPECT_TRUE(FService.Refusals().first().startsWith(QLatin1String("manageInvoice INVALID_EXCHANGE_TOKEN")));
    // Each sending has its step; the accepted one carries the received id.
    const QStringList ids = Db().QueryRows(QStringLiteral("select statuszindok from nav_trans_hist where trans_kod = %1"
                                                          " and statusz = 'bekuldve' order by kod").arg(kod));
    ASSERT_EQ(ids.size(), 2);
    // A new id is right here because the first sending was clearly refused. A sending with an
    // unknown outcome is repeated under its old id instead.
    EXPECT_NE(ids.first(), ids.last());
    EXPECT_EQ(ids.last(), FService.FirstReceived().RequestId);

    // Refused twice: the attempt ends as a refusal.
    const int masodik = Kiserlet(711);
    // Two faults spoil the renewed token as well. The sender renews once and then closes the
    // attempt, so a service that refuses all tokens cannot keep it in a loop.
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::ExpiredToken, 2);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    EXPECT_EQ(Statusz(masodik), QStringLiteral("bekuldesihiba|"));
    EXPECT_EQ(FService.Received().size(), 1);
}

TEST_F(NavKuldo, ATimedOutSendingIsFoundOnALaterPageOfTheList)
{
    // Small pages push the sixth transaction off the first page; a search that stopped there would
    // miss it and send again.
    FService.SetListPageSize(2);
    for (int i = 0; i < 5; ++i)
        Kiserlet(800 + i);
    // A single pass sends all five waiting rows.
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    ASSERT_EQ(FService.Received().size(), 5);
    const int kod = Kiserlet(810);
    FService.Fault(QStringLiteral("manageInvoice"), TNavFault::Drop);
    TNavKuldo kuldo(Conn(), Beallitas());
    kuldo.EgyKor();
    ASSERT_EQ(FService.Received().size(), 6);
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldve|"));

    // Taken before the search, so that status queries of the earlier passes do not count in the
    // difference below.
    const int lekerdezes = FService.Calls(QStringLiteral("queryTransactionStatus"));
    kuldo.EgyKor();
    // Six transactions in pages of two; the five already known are not asked for.
    EXPECT_EQ(FService.Calls(QStringLiteral("queryTransactionList")), 3);
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.LastReceived().TransactionId);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 6);
    EXPECT_GE(FService.Calls(QStringLiteral("queryTransactionStatus")) - lekerdezes, 1);
}

// Keys stored protected with the provisioned key file, as the mail
// passwords are: tervix4.ini beside the test program names the key file.
class NavKuldoVedettKulcsok : public NavKuldo {
protected:
    void SetUp() override
    {
        // The base inserts the keys in plain form; they are replaced below by protected ones.
        NavKuldo::SetUp();
        ASSERT_TRUE(FDir.isValid());
        FKulcs = KulcsFajl(QStringLiteral("a.key"));
        // Must come before the values are protected, because the ini names the key file that
        // ProtectSecret works with.
        Ini(FKulcs);
        const auto& k = FService.Keys();
        const auto V = [](const QString& s) { return MailSecret::ProtectSecret(s, MailSecret::TScope::Company); };
        Db().Exec(QStringLiteral("delete from nav_keys"));
        Conn()->ExecSQL(QStringLiteral("insert into nav_keys (ceg_kod, user_kod, elsodleges, techlogin, techpassword,"
                                       " techalairokulcs, techcserekulcs) values (1, 0, true, $1, $2, $3, $4)"),
                        {V(k.Login), V(k.Password), V(k.SignKey), V(k.ExchangeKey)});
    }
    // The ini lies beside the program and not in FDir, so it is not removed with the temporary
    // directory. Left there, it would point later tests to a key file that is gone.
    void TearDown() override { QFile::remove(IniUt()); }

    static QString IniUt() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tervix4.ini"); }
    static void Ini(const QString& kulcs)
    {
        QFile f(IniUt());
        // A fatal check leaves only this function, and SetUp goes on. ASSERT also needs a void
        // return type, which is why KulcsFajl, returning a name, uses EXPECT.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[tervix]\r\nMailSystemKeyFile=" + QFile::encodeName(kulcs) + "\r\n");
    }
    QString KulcsFajl(const QString& nev)
    {
        QFile f(FDir.filePath(nev));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray kulcs(32, '\0');
        // bounded(256) gives 0 to 255, so each of the 32 bytes can take any value and two files
        // hold different keys.
        for (char& c : kulcs)
            c = char(QRandomGenerator::global()->bounded(256));
        f.write(kulcs);
        f.close();
        // Readable and writable by the owner alone, as befits a key file.
        EXPECT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        return f.fileName();
    }

    QTemporaryDir FDir;
    // Points the configuration directory of the user at the temporary one for the length of the
    // test. FDir must stay declared before it, since members are built in that order and its path
    // is used here.
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
    QString FKulcs;
};

TEST_F(NavKuldoVedettKulcsok, ProtectedKeysAreReadWithTheProvisionedKeyFile)
{
    // Confirms that the protection took place; with plain values in the row the sending below
    // would succeed too and prove nothing.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_keys where techlogin like 'ENC1:%'"
                                             " and techpassword like 'ENC1:%' and techalairokulcs like 'ENC1:%'"
                                             " and techcserekulcs like 'ENC1:%'")),
              QStringLiteral("1"));
    const int kod = Kiserlet(900);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    // The service checked the password hash and the signature from its own
    // copy of the keys.
    ASSERT_EQ(FService.Received().size(), 1);
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    EXPECT_TRUE(FService.Refusals().isEmpty());
}

TEST_F(NavKuldoVedettKulcsok, KeysUnderAnotherKeyFileLeaveTheAttemptWaiting)
{
    // The row was protected under a.key. Rewriting the ini to name b.key afterwards leaves stored
    // values that the current key cannot open.
    Ini(KulcsFajl(QStringLiteral("b.key")));
    const int kod = Kiserlet(910);
    TNavKuldo(Conn(), Beallitas()).EgyKor();
    // Unreadable keys are treated like missing ones: the attempt waits, and no call is made.
    EXPECT_EQ(Statusz(kod), QStringLiteral("bekuldendo|"));
    const QString uzenet = Db().QueryValue(QStringLiteral("select uzenet from nav_trans where kod = %1").arg(kod));
    EXPECT_TRUE(uzenet.startsWith(QStringLiteral("A NAV kulcsok nem olvashatók vissza"))) << uzenet.toStdString();
    EXPECT_FALSE(uzenet.contains(FService.Keys().Password));
    EXPECT_EQ(FService.Calls(QStringLiteral("tokenExchange")), 0);
}

// The command, run as it is against the test database and the service.
class NavKuldoParancs : public NavKuldo {
protected:
    QTemporaryDir FDir;

    // Writes the settings of the command and returns their path. With Szoftver false the
    // identification of the software is left out, which the command must refuse.
    QString Ini(bool Szoftver = true)
    {
        const QString ut = FDir.filePath(QStringLiteral("navkuldo.ini"));
        QFile f(ut);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Teszt=0 makes the command take its address from EllesURL, which here is the loopback
        // service.
        QByteArray t = "[nav]\r\nTeszt=0\r\nEllesURL=" + FService.BaseUrl().toUtf8() + "\r\nCaFile="
                       + FService.CaFile().toUtf8() + "\r\nIdokorlatMs=20000\r\n";
        if (Szoftver)
            t += "SoftwareId=HU12345678-TVX0001\r\nSoftwareName=Tervix\r\nSoftwareMainVersion=1.0\r\n"
                 "SoftwareDevName=Tervix\r\nSoftwareDevContact=fejleszto@example.invalid\r\n";
        // An ini line belongs to the section above it, so the software lines have to be written
        // before this heading to stay in [nav].
        t += "[adatbazis]\r\nDatabase=" + Db().Name().toUtf8() + "\r\n";
        f.write(t);
        // The file is flushed and closed as f goes out of scope, before the caller can start the
        // command.
        return ut;
    }
    struct TFutas {
        int Kod;
        QString Ki, Hiba;
    };
    static TFutas Futtat(const QStringList& Args)
    {
        QProcess p;
        // The macro has to expand to a string literal, the path of the program, because
        // QStringLiteral works on literals.
        p.start(QStringLiteral(TVX_NAVKULDO), Args);
        EXPECT_TRUE(p.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash becomes -1 and cannot
        // be taken for success (0) or a reported error (1).
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(p.readAllStandardError()).trimmed()};
    }
};

TEST_F(NavKuldoParancs, OnePassReportsAndTheNextFollowsTheStatus)
{
    const int kod = Kiserlet(1100);
    const QString ini = Ini();
    auto f = Futtat({QStringLiteral("--ini"), ini});
    EXPECT_EQ(f.Kod, 0) << f.Hiba.toStdString();
    // The command prints the number of rows dealt with, as EgyKor returns it. Three runs give 1
    // for the sending, 1 for the status and 0 when nothing is open.
    EXPECT_EQ(f.Ki, QStringLiteral("1"));
    ASSERT_EQ(FService.Received().size(), 1);
    EXPECT_EQ(Statusz(kod), QStringLiteral("befogadva|") + FService.FirstReceived().TransactionId);
    f = Futtat({QStringLiteral("--ini"), ini});
    EXPECT_EQ(f.Ki, QStringLiteral("1"));
    EXPECT_EQ(Statusz(kod), QStringLiteral("feldolgozva|") + FService.FirstReceived().TransactionId);
    EXPECT_EQ(Futtat({QStringLiteral("--ini"), ini}).Ki, QStringLiteral("0"));

    // Overwrites the same navkuldo.ini that the runs above used, so this step has to come last.
    f = Futtat({QStringLiteral("--ini"), Ini(false)});
    EXPECT_EQ(f.Kod, 1);
    EXPECT_TRUE(f.Hiba.contains(QStringLiteral("hiányzik a szoftver azonosítása"))) << f.Hiba.toStdString();
}

TEST_F(NavKuldoParancs, TheRunningModeGoesOnUntilItIsStopped)
{
    const int kod = Kiserlet(1200);
    QProcess p;
    p.start(QStringLiteral(TVX_NAVKULDO), {QStringLiteral("--ini"), Ini(), QStringLiteral("--folyamatos"),
                                           QStringLiteral("--szunet"), QStringLiteral("1")});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Looks at the row up to 300 times with 100 ms between, about 30 seconds. The bar after the
    // status keeps feldolgozva_hibaval and feldolgozva_figyelmeztetessel from matching.
    for (int i = 0; i < 300 && !Statusz(kod).startsWith(QLatin1String("feldolgozva|")); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(Statusz(kod).startsWith(QLatin1String("feldolgozva|"))) << Statusz(kod).toStdString();
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000));
    // terminate() asks the program to stop. A process ended by the signal itself would count as
    // crashed, so a normal exit with code 0 shows that the command handles the request.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // The repeated passes of the running mode read the status but did not send again.
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), 1);
}

TEST_F(NavKuldoParancs, SeveralSenderProcessesReportEachInvoiceOnce)
{
    FService.ValidateRequests(false);
    const int invoices = 12;
    for (int i = 0; i < invoices; ++i)
        Kiserlet(1400 + i);
    const QString ini = Ini();
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> kuldok;
    for (int k = 0; k < 3; ++k) {
        kuldok.push_back(std::make_unique<QProcess>());
        kuldok.back()->start(QStringLiteral(TVX_NAVKULDO), {QStringLiteral("--ini"), ini});
    }
    int kezelt = 0;
    for (auto& p : kuldok) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // Adds up the counts the three commands printed.
        kezelt += QString::fromUtf8(p->readAllStandardOutput()).trimmed().toInt();
    }
    // At least and not exactly twelve: a row sent by one process can be counted again by another
    // that reads its status.
    EXPECT_GE(kezelt, invoices);
    EXPECT_EQ(FService.Calls(QStringLiteral("manageInvoice")), invoices);
    QSet<QByteArray> documents;
    for (const auto& r : FService.Received())
        documents.insert(r.InvoiceData);
    EXPECT_EQ(documents.size(), invoices);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans_hist where statusz = 'bekuldve'")),
              QString::number(invoices));
    // No attempt is left waiting or with an unknown outcome, so one pass of each process was
    // enough for all twelve.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans where statusz in ('bekuldendo', 'bekuldve')")),
              QStringLiteral("0"));
}

}  // namespace

}  // namespace test_navkuldo

// The print-shop network against a loopback HTTPS stand-in of the
// connection service that recomputes every token: the calls, their reply
// check, time-outs, and the message thread (send, read, button state).
#include "purchasing/rfq/tvxconuzenet.h"

#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"
#include "ui/guidatamodule.h"

#include <QCryptographicHash>
#include <QPushButton>

#include <gtest/gtest.h>

#include <atomic>

namespace test_tvxcon {

namespace {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;
using tvxtest::THttpsServer;
using tvxtest::TTestCa;

const char* const Salt = "0123456789abcdef0123456789abcdef0";   // 33 hex digits

// Computes the digest apart from the code under test, as lowercase hex, so a changed token formula
// can't agree with itself.
QByteArray Md5(const QByteArray& s) { return QCryptographicHash::hash(s, QCryptographicHash::Md5).toHex(); }

// Runs the client against a local HTTPS server. SetUp points the settings at it and installs a
// handler that checks path, token and headers; a test either keeps that handler or sets FValasz to
// dictate the answer. Sending a message also writes to the database, so both sides can be
// compared.
class TvxCon : public tvxtest::BusinessSuite {
protected:
    // The installation number 4711 is the first number in the called paths, and the user's key and
    // name are what a sent message is stored with.
    tvxtest::TInstallationScope FNyomda{4711};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    THttpsServer FServer;
    // The reply of the next call; by default the token decides.
    std::function<THttpsReply(const THttpsRequest&)> FValasz;
    // Atomic, so that the handler may count on a different thread from the one the test reads on.
    // It counts each GET, also those that FValasz answers.
    std::atomic<int> FHivasok{0};

    void SetUp() override
    {
        // Restarting the identity gives the first message key 1, which the expected path and token
        // of a sent message contain.
        Db().Exec("truncate tvxconuzenet, tvxcon restart identity");
        FServer.Handle("GET", "*", [this](const THttpsRequest& r) {
            ++FHivasok;
            if (FValasz)
                return FValasz(r);
            // /connection/1/chat/felad/<own>/<key>/<token> or .../common/felad/<own>/<key>/<op>/<token>
            const QList<QByteArray> p = r.Path.split('/');
            // The leading slash makes p[0] empty: "/connection/1/chat/felad/4711/35/<token>"
            // splits into 8 parts with "felad" at index 4 and the numbers from index 5. The lower
            // bound of 7 leaves room for at least one number before the token.
            if (p.size() < 7 || p[1] != "connection" || p[2] != "1" || p[4] != "felad")
                return THttpsReply::Text(404, "{\"message\":\"Ismeretlen cím\"}", "application/json");
            // Joins what stands between "felad" and the token without a separator. For chat, 8
            // parts give mid(5, 2), so 4711 and 35 become "471135"; for common, 9 parts give
            // mid(5, 3), so 4711, 12 and 200 become "471112200". One check thus serves both forms
            // of the path.
            const QByteArray szamok = p.mid(5, p.size() - 6).join(QByteArray());
            // The token must be the lowercase digest of the joined numbers followed by the salt. A
            // wrong token and a wrong header get the same 401, so a call that succeeds has proved
            // all three values.
            if (p.last() != Md5(szamok + Salt) || r.Header("User-Agent") != "TervixPRO RESTClient/1.0" ||
                r.Header("Accept") != "application/json")
                return THttpsReply::Text(401, "hibás token");
            return THttpsReply::Text(200, "{}", "application/json");
        });
        // The settings are put in place directly and marked as loaded. The server's certificate
        // comes from the test CA, so its file has to be named for the TLS connection to be
        // accepted. Tests may change single fields, since SetUp assigns the whole struct anew.
        TTvxConBeallitas b;
        b.Url = FServer.Url(QString());
        b.Salt = Salt;
        b.CaFile = TTestCa::Default().CaFile();
        b.ConnectTimeoutMs = 5000;
        b.TimeoutMs = 5000;
        TvxConUzenet::Beallitas = b;
        TvxConUzenet::BeallitasBetoltve = true;
        PurchasingInit::Initialization();
    }
    // Clears the mark, so that the settings of the local server don't count as loaded after the
    // test.
    void TearDown() override { TvxConUzenet::BeallitasBetoltve = false; }
};

TEST_F(TvxCon, CallsCarryTheSaltedTokenTheServiceRecomputes)
{
    QString uzenet;
    EXPECT_TRUE(TvxConUzenet::qconn_UzenetFeladas(4711, 35, uzenet)) << uzenet.toStdString();
    EXPECT_TRUE(uzenet.isEmpty());
    EXPECT_TRUE(TvxConUzenet::qconn_Feladas(4711, 12, 200, uzenet)) << uzenet.toStdString();
    ASSERT_EQ(FServer.RequestCount(), 2);
    // The token covers the numbers run together, "471112200", and then the salt.
    EXPECT_EQ(FServer.Requests()[1].Path, "/connection/1/common/felad/4711/12/200/" + Md5("471112200" + QByteArray(Salt)));

    // Another salt: the service refuses, and the refusal is reported.
    TvxConUzenet::Beallitas.Salt = "ffffffffffffffffffffffffffffffff0";
    // Only the client's salt has changed; the handler still computes with the constant, so the
    // tokens differ and the 401 body comes back behind its status.
    EXPECT_FALSE(TvxConUzenet::qconn_UzenetFeladas(4711, 35, uzenet));
    EXPECT_EQ(uzenet, "(401): hibás token");
}

TEST_F(TvxCon, TokenDependsOnEveryNumberAndOnNothingElse)
{
    // The argument is the three numbers 12, 200 and 345 written together. TvxConHash returns
    // uppercase hex while TvxConToken gives the same digest in lowercase, which is why the
    // comparisons below convert the case.
    const QString a = TvxConUzenet::TvxConHash("12200345");
    EXPECT_EQ(a, TvxConUzenet::TvxConHash("12200345"));
    EXPECT_EQ(a, QString::fromLatin1(Md5(QByteArray("12200345") + Salt)).toUpper());
    QString t1, t2, t3;
    GuiDatamodule::TvxConToken(12, 200, 345, t1);
    GuiDatamodule::TvxConToken(12, 200, 346, t2);
    GuiDatamodule::TvxConToken(13, 200, 345, t3);
    EXPECT_EQ(t1, a.toLower());
    EXPECT_NE(t1, t2);
    EXPECT_NE(t1, t3);
}

TEST_F(TvxCon, ReplyCheckOfRefusals)
{
    // The cases pin down how a refusal becomes text. With 404 and 500 the JSON message is shown
    // alone, and an empty 404 body gives an empty text although the call failed. A 503 whose body
    // isn't JSON gives a fixed text, which names 500 whatever the status. For 302 and 401 the raw
    // body follows the status in brackets, even though the reply is labelled as JSON.
    struct TEset {
        int status;
        const char* body;
        const char* vart;
    } esetek[] = {
        {404, "{\"message\":\"Nincs ilyen üzenet\"}", "Nincs ilyen üzenet"},
        {500, "{\"message\":\"Belső hiba\"}", "Belső hiba"},
        {404, "", ""},
        {503, "nem JSON", "HTTP 500: Internal server error!"},
        {302, "máshol", "(302): máshol"},
        {401, "tilos", "(401): tilos"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.status);
        // The handler refers to the loop's current case and is replaced on each pass, so it is
        // valid only for the call made within the same pass.
        FValasz = [&e](const THttpsRequest&) { return THttpsReply::Text(e.status, e.body, "application/json"); };
        QString uzenet;
        EXPECT_FALSE(TvxConUzenet::qconn_Feladas(4711, 1, 200, uzenet));
        EXPECT_EQ(uzenet, QString::fromUtf8(e.vart));
    }
    // A megabyte of body or of message is shown as a bounded excerpt that names its size.
    const QByteArray nagy(1024 * 1024, 'n');
    // The filler is ASCII, so bytes and characters agree: the note must name 1048576. In the 404
    // case that is the length of the extracted message, without the JSON around it.
    const std::pair<int, QByteArray> nagyok[] = {{401, nagy}, {404, "{\"message\":\"" + nagy + "\"}"}};
    for (const auto& [status, body] : nagyok) {
        SCOPED_TRACE(status);
        FValasz = [&](const THttpsRequest&) { return THttpsReply::Text(status, body, "application/json"); };
        QString uzenet;
        EXPECT_FALSE(TvxConUzenet::qconn_Feladas(4711, 1, 200, uzenet));
        // The extra 100 characters leave room for the status prefix and the closing note, which
        // are added to the excerpt.
        EXPECT_LT(uzenet.size(), TNetPolicy().ExcerptChars + 100);
        EXPECT_TRUE(uzenet.contains(QStringLiteral("nnnn")));
        EXPECT_TRUE(uzenet.endsWith(QStringLiteral("(a válasz %1 karakteres, csak az eleje látható)").arg(nagy.size())))
            << uzenet.right(200).toStdString();
    }
}

TEST_F(TvxCon, AServiceThatDoesNotAnswerTimesOutAsAFailure)
{
    // The answer is held back for 3000 ms against a limit of 300 ms, so the call has to end
    // through its own time-out. The wide gap keeps a slow machine from blurring the two.
    TvxConUzenet::Beallitas.TimeoutMs = 300;
    FValasz = [](const THttpsRequest&) {
        THttpsReply r = THttpsReply::Text(200, "{}");
        r.DelayMs = 3000;
        return r;
    };
    QString uzenet;
    EXPECT_FALSE(TvxConUzenet::qconn_UzenetFeladas(4711, 1, uzenet));
    // Status 0 stands for a call that ended without any HTTP status; a transport error text
    // follows it.
    EXPECT_TRUE(uzenet.startsWith("(0): ")) << uzenet.toStdString();
    // Nothing listens: refused, reported the same way.
    TvxConUzenet::Beallitas.Url = "https://127.0.0.1:1";
    // Port 1 on the loopback address is expected to have no listener, so this failure comes from
    // connecting and not from waiting for an answer.
    EXPECT_FALSE(TvxConUzenet::qconn_UzenetFeladas(4711, 1, uzenet));
    EXPECT_TRUE(uzenet.startsWith("(0): ")) << uzenet.toStdString();
}

// Each hostile answer ends the sending with the policy's text in time and
// memory. A transfer cut after a 200 arrived is a failure with its text, not
// the service's 200 (it was read as sent, with an empty message). The body of
// a 200 is not read, so one of the wrong JSON type is no refusal.
TEST_F(TvxCon, HostileAnswersEndTheSendingInTimeAndMemory)
{
    // 4 MiB is the bound the checks are given, and the oversized answers are asked for at three
    // times that, 12 MiB, so they overstep it clearly.
    constexpr qint64 limit = 4 * 1024 * 1024;
    const QByteArray good = R"({"message":"rendben"})", foreign = "[1,2]";
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Captures by value: the handler outlives this small function and is called only when
            // the sending below runs.
            FValasz = [=](const THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/json");
            };
        },
        [&] {
            // Folds the outcome into one string, empty for a call reported as sent and otherwise
            // the prefix with its text. Even a failure with an empty message thus stays distinct
            // from success.
            QString uzenet;
            return TvxConUzenet::qconn_Feladas(4711, 12, 200, uzenet) ? QString()
                                                                      : QStringLiteral("nem sikerült: ") + uzenet;
        });
    // The added text can only stem from the message field of the good body, shown when the call is
    // refused although that body could be read.
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(eredmeny, limit,
                                                     tvxtest::HostileTransportTexts(QStringLiteral("(0): "), limit)
                                                         << QStringLiteral("nem sikerült: rendben"));
}

// The debug log of a call, an answered one with a long body and one that
// nothing answers, holds neither the token (it authorises its call when
// replayed) nor more of the body than the bound.
TEST_F(TvxCon, TheLogHoldsNeitherTheTokenNorTheWholeAnswer)
{
    // The same digits as in the two calls below, so this is exactly the token each of them
    // carries.
    const QString token = QString::fromLatin1(Md5("471112200" + QByteArray(Salt)));
    const QByteArray hosszu = "{\"message\":\"" + QByteArray(100000, 'x') + "\"}";
    FValasz = [&hosszu](const THttpsRequest&) { return THttpsReply::Text(200, hosszu, "application/json"); };
    // The log lines are gathered in memory from here on and are read out before the buffer is
    // switched off again below.
    TervixNaplo::NaploPufferbeIs(true, true);
    QString uzenet;
    EXPECT_TRUE(TvxConUzenet::qconn_Feladas(4711, 12, 200, uzenet));
    TvxConUzenet::Beallitas.Url = "https://127.0.0.1:1";
    EXPECT_FALSE(TvxConUzenet::qconn_Feladas(4711, 12, 200, uzenet));
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    // Only the first call reached the server, and its path really ended in the token. Without this
    // check, a token missing from the log could simply mean that a different one was sent.
    ASSERT_EQ(FServer.Requests().size(), 1);
    EXPECT_TRUE(FServer.Requests()[0].Path.endsWith(token.toLatin1()));
    // One address line per call, so the call that nobody answers is logged and masked too. The
    // numbers stay readable and only the token is replaced by asterisks.
    const QStringList cimek = naplo.filter(QStringLiteral("landing: "));
    ASSERT_EQ(cimek.size(), 2);
    for (const QString& c : cimek)
        EXPECT_TRUE(c.endsWith(QStringLiteral("/common/felad/4711/12/200/***"))) << c.toStdString();
    EXPECT_FALSE(uzenet.contains(token));
    for (const QString& sor : naplo) {
        // The comparison ignores case because the hash function yields uppercase while the path
        // carries lowercase; either spelling in the log would give the token away.
        EXPECT_FALSE(sor.contains(token, Qt::CaseInsensitive)) << sor.toStdString();
        // The allowance of 200 is for what a log line holds besides the body. The reply of over
        // 100000 characters would break the bound if it were logged whole.
        EXPECT_LT(sor.size(), TvxConUzenet::ValaszNaploHatar + 200) << sor.left(200).toStdString();
    }
}

TEST_F(TvxCon, SentMessageReachesTheServiceAndAFailureIsShownAndKept)
{
    BeszerzesSzolgaltatas::SendTvxConUzenet("Kérem az árat", "tok1", "");
    // An own message is stored with qcu_letrehozo 0 and as read from the start, so it never counts
    // as unread on the sender's side.
    EXPECT_EQ(Db().QueryRows("select qcu_kod, qcu_token, qcu_letrehozo, qcu_letrehozta, qcu_userkod, qcu_uzenet,"
                             " qcu_olvasva from tvxconuzenet"),
              (QStringList{"1|tok1|0|Teszt Elek|950|Kérem az árat|t"}));
    ASSERT_EQ(FServer.RequestCount(), 1);
    // The message's key, 1, is what the call carries, not its text: the token is made from "4711"
    // and "1" joined to "47111".
    EXPECT_EQ(FServer.Requests()[0].Path, "/connection/1/chat/felad/4711/1/" + Md5("47111" + QByteArray(Salt)));

    // From here on the service refuses. The text of its JSON message must appear in a dialog, and
    // the row must still be there afterwards, which brings the count to 2.
    FValasz = [](const THttpsRequest&) { return THttpsReply::Text(503, "{\"message\":\"Karbantartás\"}"); };
    TDialogScript script;
    script.Expect("Karbantartás", "OK");
    TvxConUzenet::SendTvxConUzenet("Második", "tok1", "");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from tvxconuzenet"), "2");
}

TEST_F(TvxCon, ThreadWindowSendsReadsAndColoursItsButton)
{
    // The thread tok2 has a received unread message (qcu_letrehozo 1) and an own read one (0). The
    // unread row of another thread must affect neither the button nor the record count.
    Db().Exec("insert into tvxcon (nyomdakod, muvelet, adat, token, megjegyzes) values (77, 200, 5, 'tok2', 'Ajánlatkérés <5>');"
              "insert into tvxconuzenet (qcu_token, qcu_letrehozo, qcu_uzenet, qcu_olvasva) values"
              " ('tok2', 1, 'Válasz', false), ('tok2', 0, 'Saját', true), ('mas', 1, 'Más szál', false)");
    QPushButton gomb;
    TvxConUzenet::TvxConUzenetGombSzinezes(&gomb, "tok2");
    EXPECT_EQ(gomb.palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_TRUE(gomb.font().bold());
    // The same button is used again on a token without messages, so both the red and the bold set
    // before have to be taken back, not just left unset.
    TvxConUzenet::TvxConUzenetGombSzinezes(&gomb, "ures");
    EXPECT_NE(gomb.palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(gomb.font().bold());

    // Two windows on one thread: only the first is clicked, and the second shows whether a change
    // reaches the others.
    std::unique_ptr<TTvxConUzenetForm> f(CreateForm<TTvxConUzenetForm>(nullptr));
    std::unique_ptr<TTvxConUzenetForm> masik(CreateForm<TTvxConUzenetForm>(nullptr));
    f->SetUzenetToken("tok2");
    masik->SetUzenetToken("tok2");
    EXPECT_EQ(f->lblCim->text(), "Ajánlatkérés <5>");
    EXPECT_EQ(f->Uzenetek->RecordCount(), 2);
    int ertesitesek = 0;
    QObject figyelo;
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        &figyelo, TTervixErtesitesProc{{}, [&](TTervixEsemenyTipus t, const QVariant& v) {
                                           // Counts only notifications of this event for this
                                           // thread, so others can't distort the number.
                                           if (t == seTvxConUzenet && v.toString() == "tok2")
                                               ++ertesitesek;
                                       }});
    // An own message: nothing happens.
    f->Uzenetek->Last();
    // Last has moved to the own message, and clicking it must leave the received one unread.
    f->UzenetKattintas();
    EXPECT_EQ(ertesitesek, 0);
    EXPECT_EQ(Db().QueryValue("select count(*) from tvxconuzenet where not qcu_olvasva and qcu_token = 'tok2'"), "1");
    // The received unread one becomes read, once.
    ASSERT_TRUE(f->Uzenetek->Locate("qcu_uzenet", "Válasz"));
    // The first click marks the message as read and notifies. The row is located again before the
    // second click, so that it hits the same message wherever the cursor stands; as the message is
    // read by then, the count stays at 1.
    f->UzenetKattintas();
    ASSERT_TRUE(f->Uzenetek->Locate("qcu_uzenet", "Válasz"));
    f->UzenetKattintas();
    EXPECT_EQ(ertesitesek, 1);
    EXPECT_EQ(Db().QueryValue("select count(*) from tvxconuzenet where not qcu_olvasva and qcu_token = 'tok2'"), "0");
    // The other window on the thread reloaded on the notification.
    EXPECT_TRUE(masik->Uzenetek->Locate("qcu_uzenet", "Válasz"));
    EXPECT_TRUE(masik->Uzenetek->FBN("qcu_olvasva")->AsBoolean());
    TvxConUzenet::TvxConUzenetGombSzinezes(&gomb, "tok2");
    EXPECT_NE(gomb.palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    // Empty memo: nothing sent; a text: stored, sent and the memo cleared.
    const int elotte = FHivasok;
    // Text of spaces alone counts as empty, so the service must not be called.
    f->memoUj->SetText("   ");
    f->btnKuldesClick();
    EXPECT_EQ(FHivasok, elotte);
    // The text is trimmed at both ends before it is stored: the spaces and the line break go, the
    // inner space stays.
    f->memoUj->SetText("  Rendben, köszönöm \n");
    f->btnKuldesClick();
    EXPECT_EQ(FHivasok, elotte + 1);
    EXPECT_TRUE(f->memoUj->Text().isEmpty());
    EXPECT_EQ(Db().QueryValue("select qcu_uzenet from tvxconuzenet order by qcu_kod desc limit 1"), "Rendben, köszönöm");
}

}  // namespace

}  // namespace test_tvxcon

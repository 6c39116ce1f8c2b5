// The logging SOAP client: its log files (names, plain and scrambled
// content, the extra hook), the login only when asked for, and a log
// folder that cannot be written never failing the call.
#include "interfaces/soap/tervixbaserio.h"

#include "base/kxcrypttools.h"
#include "framework/tervixnaplo.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_tervixbaserio {

namespace {

// The hostile-answer test swaps "urn:test" in this text for another namespace, and the AFTER log
// is compared with it byte for byte. Keep that namespace in it when changing it.
const QByteArray AnswerEnvelope =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<ns1:PingResponse xmlns:ns1=\"urn:test\"><Result>pong</Result></ns1:PingResponse></s:Body></s:Envelope>";

// Remembers what the extra hook saw.
class TRecordingRIO : public TTervixBaseRIO {
public:
    using TTervixBaseRIO::TTervixBaseRIO;
    QStringList Seen;
    QList<QByteArray> Contents;
    bool Fail = false;

protected:
    // Runs once per phase, before and after the exchange. The call and its content are stored
    // before the optional throw, so a failing hook still leaves its trace in Seen and Contents.
    void SaveExtraLog(const QString& Phase, const QString& MethodName, QIODevice& LogStream) override
    {
        Seen << Phase + QLatin1Char('.') + MethodName;
        Contents << LogStream.readAll();
        if (Fail)
            throw Exception(QStringLiteral("extra failed"));
    }
};

// Points the global log folder at a temporary one for each test and serves a fixed answer over
// HTTPS. The folder setting and the memory log are process-wide, so TearDown has to put both back.
class TervixBaseRIO : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder must be read before the next line overwrites it, since TearDown restores
        // from this copy.
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        // The tests look for log messages through NaploMemoriaLista, so the memory log has to be
        // on before the first call; TearDown makes the matching call with false.
        TervixNaplo::NaploPufferbeIs(true, true);
        // Keeps the Authorization header of the latest request only. A request without the header
        // leaves the field empty, which the login test relies on.
        FServer.Handle("POST", "/svc", [this](const tvxtest::THttpsRequest& r) {
            FAuthorization = r.Header("Authorization");
            return tvxtest::THttpsReply::Text(200, AnswerEnvelope, "text/xml; charset=utf-8");
        });
    }
    void TearDown() override
    {
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder;
    }

    // The test authority's certificate file goes into the settings because the server's
    // certificate is issued for tests and no system store would know it.
    TSoapSettings Settings() const
    {
        TSoapSettings s;
        s.Url = FServer.Url(QStringLiteral("/svc"));
        s.CaFile = tvxtest::TTestCa::Default().CaFile();
        return s;
    }

    // The prefix is declared on the element itself, as append_child only takes the qualified name
    // as text. Tests call this again to get the bytes they expect, so two calls must serialize
    // alike.
    static TSoapEnvelope Ping()
    {
        TSoapEnvelope env;
        env.Body().append_child("ns1:Ping").append_attribute("xmlns:ns1") = "urn:test";
        return env;
    }

    // Names start with the time down to the millisecond, so sorting by name is sorting by time.
    // Within one millisecond "_AFTER" sorts ahead of "_BEFORE", so the position in the list does
    // not tell the phase.
    QStringList SoapLogs() const
    {
        return QDir(TervixNaplo::NaploMappa()).entryList({QStringLiteral("*.xml.log")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir FLog;
    QString FOldFolder;
    tvxtest::THttpsServer FServer;
    QByteArray FAuthorization;
};

TEST(TervixBaseRIONames, LogFileNameCarriesTimeFunctionAndPhase)
{
    const QDateTime t(QDate(2021, 2, 3), QTime(14, 25, 1, 123));
    EXPECT_EQ(TTervixBaseRIO::LogFileName(QStringLiteral("/log/"), t, QStringLiteral("MM004.ZMM_GM"),
                                          QStringLiteral("BEFORE")),
              QStringLiteral("/log/20210203_142501123_MM004.ZMM_GM_BEFORE.xml.log"));
    // A folder without a closing slash gets one, and an empty function name drops out together
    // with its underscore, leaving time and phase only.
    EXPECT_EQ(TTervixBaseRIO::LogFileName(QStringLiteral("/log"), t, QString(), QStringLiteral("AFTER")),
              QStringLiteral("/log/20210203_142501123_AFTER.xml.log"));
}

TEST_F(TervixBaseRIO, EachCallWritesItsRequestAndAnswerPlainWithTheDefaults)
{
    TRecordingRIO rio(Settings());
    EXPECT_EQ(rio.Auth_Mod(), 0);
    EXPECT_EQ(rio.Connect_Timeout(), 5000);
    EXPECT_EQ(rio.Send_Timeout(), 10000);
    EXPECT_EQ(rio.Receive_Timeout(), 20000);
    rio.SetFunctionName(QStringLiteral("MNBA"));
    const TSoapAnswer a = rio.Call(QStringLiteral("urn:test#Ping"), Ping());
    EXPECT_EQ(soapxml::LocalName(a.Payload()), QStringLiteral("PingResponse"));

    const QStringList logs = SoapLogs();
    ASSERT_EQ(logs.size(), 2);
    QByteArray before, after;
    // The phase is taken from the end of the name and not from the position, because both files
    // may carry the same millisecond and then sort AFTER first.
    for (const QString& f : logs) {
        EXPECT_TRUE(f.contains(QStringLiteral("_MNBA_"))) << f.toStdString();
        QFile file(QDir(TervixNaplo::NaploMappa()).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        (f.endsWith(QStringLiteral("_BEFORE.xml.log")) ? before : after) = file.readAll();
    }
    EXPECT_EQ(before, Ping().ToBytes());
    EXPECT_EQ(after, AnswerEnvelope);
    // The hook is given the method name Ping, while the function name MNBA set above shows up in
    // the file names only.
    EXPECT_EQ(rio.Seen, (QStringList{QStringLiteral("BEFORE.Ping"), QStringLiteral("AFTER.Ping")}));
    EXPECT_EQ(rio.Contents.value(0), before);
    EXPECT_TRUE(FAuthorization.isEmpty());
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).contains(
        QStringLiteral("SOAP napló (BEFORE.Ping) mentése ide: ")));
}

TEST_F(TervixBaseRIO, ScrambledLogIsWhatTheExtraHookSeesAndUnscramblesToTheMessage)
{
    TRecordingRIO rio(Settings());
    rio.SetEncodedLog(true);
    rio.Execute(QStringLiteral("Ping"), QStringLiteral("urn:test#Ping"), Ping());
    // One Execute gives the hook two contents, the request at index 0 and the answer at index 1.
    ASSERT_EQ(rio.Contents.size(), 2);
    const QByteArray scrambled = rio.Contents[0];
    EXPECT_FALSE(scrambled.contains("Ping"));
    // Key first, then each byte XOR the growing key.
    ASSERT_FALSE(scrambled.isEmpty());
    quint8 key = quint8(scrambled[0]);
    QByteArray plain;
    // The first message byte is XORed with the key byte itself and each later one with a key one
    // higher. The key is a quint8 and wraps: a first byte of 254 gives 254, 255, 0, 1 and so on,
    // so a message longer than 256 bytes still decodes.
    for (qsizetype i = 1; i < scrambled.size(); ++i, ++key)
        plain.append(char(quint8(scrambled[i]) ^ key));
    EXPECT_EQ(plain, Ping().ToBytes());
}

TEST_F(TervixBaseRIO, LoginGoesOnlyWithAuthModeOneAndNeverIntoTheLogs)
{
    TRecordingRIO rio(Settings());
    rio.SetAuth_LoginName(QStringLiteral("wsuser"));
    rio.SetAuth_Password(QStringLiteral("S3cret-Pass"));
    // Name and password are set but the mode is still the default 0, so no header may go out.
    rio.Call(QStringLiteral("urn:test#Ping"), Ping());
    EXPECT_TRUE(FAuthorization.isEmpty());

    rio.SetAuth_Mod(1);
    rio.Call(QStringLiteral("urn:test#Ping"), Ping());
    // HTTP Basic authentication sends the Base64 form of "name:password", so the expected header
    // is built the same way.
    EXPECT_EQ(FAuthorization, "Basic " + QByteArray("wsuser:S3cret-Pass").toBase64());

    // Covers the files of both calls, with and without the login. Scrambling is off in this test,
    // so a password written into a log would be found as plain text.
    for (const QString& f : SoapLogs()) {
        QFile file(QDir(TervixNaplo::NaploMappa()).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("S3cret-Pass"));
    }
    EXPECT_FALSE(TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).contains(QStringLiteral("S3cret-Pass")));
}

TEST_F(TervixBaseRIO, FailingLogFolderOrExtraHookNeverFailsTheCall)
{
    TRecordingRIO rio(Settings());
    rio.Fail = true;
    EXPECT_NO_THROW(rio.Call(QStringLiteral("urn:test#Ping"), Ping()));
    // The hook threw in both phases, yet the request and the answer each have their file.
    EXPECT_EQ(SoapLogs().size(), 2);
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).contains(
        QStringLiteral("SOAP napló extra mentési hiba: extra failed")));

    // A function name with a folder that does not exist: the file cannot be made.
    rio.Fail = false;
    // The slash turns the first half of the log name, time included, into a folder that is not
    // there. Opening the file fails although the log folder itself can be written.
    rio.SetFunctionName(QStringLiteral("nincs/ilyen"));
    const TSoapAnswer a = rio.Call(QStringLiteral("urn:test#Ping"), Ping());
    EXPECT_EQ(soapxml::LocalName(a.Payload()), QStringLiteral("PingResponse"));
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).contains(
        QStringLiteral("SOAP napló mentési hiba: ")));
}

TEST_F(TervixBaseRIO, SoapLogFilesFallUnderTheLogRetention)
{
    TRecordingRIO rio(Settings());
    rio.Call(QStringLiteral("urn:test#Ping"), Ping());
    const QStringList logs = SoapLogs();
    ASSERT_EQ(logs.size(), 2);
    // Either phase may stand first in the list; the test only needs one file made old and the
    // other left fresh.
    const QString regi = QDir(TervixNaplo::NaploMappa()).filePath(logs[0]);
    QFile f(regi);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // setFileTime needs an open file. An age of 61 days is just past the limit of 60 passed below,
    // while the second file was written moments ago.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-61), QFileDevice::FileModificationTime));
    f.close();
    // The cleanup gets the name of a log file the test never creates; the SOAP logs beside it have
    // to be covered all the same.
    TervixNaplo::RegiNaplokTorlese(QDir(TervixNaplo::NaploMappa()).filePath(QStringLiteral("x.log")), 60);
    EXPECT_EQ(SoapLogs(), QStringList{logs[1]});
}

}  // namespace

// An answer that trickles in never trips the per-phase time-outs; it is cut
// at the policy's deadline.
TEST_F(TervixBaseRIO, ATrickleIsCutAtTheDeadlineWhateverThePhaseTimeOuts)
{
    // The envelope is complete and 100000 spaces follow it, so the answer is valid and merely
    // slow. With 200 ms between pieces, data keeps arriving well inside the receive time-out of
    // 1000 ms set below.
    FServer.Handle("POST", "/slow", [](const tvxtest::THttpsRequest&) {
        tvxtest::THttpsReply r = tvxtest::THttpsReply::Text(200, AnswerEnvelope + QByteArray(100000, ' '), "text/xml");
        r.TrickleMs = 200;
        return r;
    });
    TSoapSettings s = Settings();
    s.Url = FServer.Url(QStringLiteral("/slow"));
    s.Policy.DeadlineMs = 3000;
    // A floor of one byte keeps the trickle above the low-speed limit, leaving the deadline of
    // 3000 ms to end the call; the text checked below is the deadline's.
    s.Policy.LowSpeedBytes = 1;
    TRecordingRIO rio(s);
    rio.SetReceive_Timeout(1000);
    rio.SetSend_Timeout(1000);
    QElapsedTimer clock;
    clock.start();
    try {
        rio.Call(QStringLiteral("urn:test#Ping"), Ping());
        // Reached only if the call returns normally. ADD_FAILURE records the failure without
        // throwing, so the catch below does not see it.
        ADD_FAILURE() << "a trickle was read";
    } catch (const ESoapError& e) {
        EXPECT_EQ(e.Kind(), TNetError::Timeout);
        EXPECT_TRUE(e.Message().startsWith(TNetPolicy::DeadlineText(3000))) << e.Message().toStdString();
    }
    // Allows 1500 ms on top of the deadline for connecting and for a slow machine, so the call has
    // to end within 4.5 seconds.
    EXPECT_LT(clock.elapsed(), 3000 + 1500);
}

// The base of the IFS, Dodez, requisition and SAP links against each
// hostile answer: refused with its text within the deadline, memory bounded
// by the base's answer size; a payload in another namespace is no answer.
TEST_F(TervixBaseRIO, HostileAnswersAreRefusedInTimeAndMemory)
{
    // Taken from the same settings the client uses; the reply size handed to the server is three
    // times this, so an oversized answer is over the limit by a wide margin.
    const qint64 limit = Settings().Policy.MaxAnswerBytes;
    // Same element name and content, with only the namespace changed, so a check of the local name
    // alone would let it through.
    const QByteArray idegen = QByteArray(AnswerEnvelope).replace("urn:test", "urn:evil");
    // The first lambda sets the server up for a mode, the second makes one call and returns the
    // error text. Registering "/svc" again replaces the fixture's handler.
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Copies its captures, because m is a parameter of the outer lambda and is gone by the
            // time the server answers a request.
            FServer.Handle("POST", "/svc", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, AnswerEnvelope, idegen, 3 * limit);
            });
        },
        [&] {
            TRecordingRIO rio(Settings());
            try {
                // Naming the expected payload and its namespace is what turns the
                // foreign-namespace answer into an error.
                rio.Call(QStringLiteral("urn:test#Ping"), Ping(), QStringLiteral("PingResponse"), QStringLiteral("urn:test"));
            } catch (const ESoapError& e) {
                return e.Message();
            }
            // An empty text means the call accepted the answer, which the check below must be able
            // to tell from a refusal.
            return QString();
        });
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit, tvxtest::SoapHostileTexts(limit));
}

}  // namespace test_tervixbaserio

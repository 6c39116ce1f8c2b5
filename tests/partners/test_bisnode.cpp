// The company-information client against a loopback HTTPS stand-in of the
// service (a Python server that checks every envelope), and the company data
// XML against its golden file; the new-partner dialog connected to the client.
#include "framework/tervixcds.h"
#include "framework/tervixnaplo.h"
#include "partners/newpar.h"
#include "partners/partnerinit.h"
#include "partners/tervixbisnodeiface.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/net/soaptransport.h"
#include "platform/gui/dialogs.h"
#include "tests/support/childprocess.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"
#include "tests/support/envscope.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace test_bisnode {

using Zanza = TTervix_BisNode_IFace_Partner_Reszletes_Zanza;

namespace {

// The prefix ends in a carriage return and the reason follows it directly, so the tests can cut
// the prefix off by its length and match the rest on its own. The two prefixes below are built the
// same way.
const QString KonkretHiba =
    QStringLiteral("A konkrét cég adatok lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");
const QString NevListaHiba =
    QStringLiteral("A cégnév lista lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");
const QString KreditHiba = QStringLiteral("A kreditek lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");

// Gives made-up names and passwords. The alphabet leaves out look-alikes such as I, O, l, 0 and 1,
// and holds nothing that XML or an ini line would need to escape, so the value appears unchanged
// wherever the tests search for it.
QString RandomText(int length)
{
    static const QString chars = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString s;
    // The upper bound of bounded() is exclusive, so the index stays inside the string. The cast
    // picks the int overload.
    for (int i = 0; i < length; ++i)
        s += chars.at(QRandomGenerator::global()->bounded(int(chars.size())));
    return s;
}

// Runs f and returns the message of the Exception it throws, so a caller can compare the text in
// one expression. If nothing is thrown, the test is marked failed and an empty string comes back.
// An exception of an unrelated type passes through to the test framework.
template <class F>
QString Raised(F f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no exception";
    return {};
}

// The stand-in service, with an account made up for this run.
class TBisnodeStandIn {
public:
    // Starts the Python server and learns its port from the first line it prints. A constructor
    // cannot use a fatal assertion, so failure shows as Port staying 0, which the fixtures check
    // in SetUp.
    TBisnodeStandIn()
    {
        User = QStringLiteral("u") + RandomText(8);
        Password = RandomText(10);
        // The account travels in the environment of the child process, on top of the inherited
        // variables. It has to be set before start(), because the child gets its environment at
        // that moment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BISNODE_TEST_USER"), User);
        env.insert(QStringLiteral("BISNODE_TEST_PASSWORD"), Password);
        FProcess.setProcessEnvironment(env);
        // Standard error goes straight to the test's own output, so a Python traceback is visible
        // there. Standard output stays a pipe, which the port line below is read from.
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const tvxtest::TTestCertFiles& cert = tvxtest::TTestCa::DefaultServerCert();
        tvxtest::EndsWithTheTest(FProcess);
        FProcess.start(QStringLiteral("python3"),
                       {tvxtest::SourceDir() + QStringLiteral("/tests/partners/bisnode/bisnodeserver.py"),
                        cert.CertFile, cert.KeyFile});
        // Waits until a whole line has arrived, not merely some bytes of it. A wait that times out
        // after 10 seconds is repeated while the process runs; a server that exits early ends the
        // loop.
        while (FProcess.waitForReadyRead(10000) || FProcess.state() == QProcess::Running) {
            if (FProcess.canReadLine())
                break;
        }
        // For example "PORT 40123" gives 40123 from the sixth character on. Another first line, or
        // none because the process ended, leaves Port at 0.
        const QString line = QString::fromUtf8(FProcess.readLine()).trimmed();
        if (line.startsWith(QLatin1String("PORT ")))
            Port = line.mid(5).toInt();
    }
    // The wait after kill() lets the process end before the QProcess member is destroyed, which
    // would otherwise complain about a process still running.
    ~TBisnodeStandIn()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    TBisnodeBeallitasok Beallitasok(int olvasasiIdokorlatMs = 10000) const
    {
        TBisnodeBeallitasok b;
        b.Cim = QStringLiteral("https://127.0.0.1:%1").arg(Port);
        b.Felhasznalo1 = User;
        b.Jelszo1 = Password;
        b.Felhasznalo2 = User;
        b.Jelszo2 = Password;
        b.KapcsolodasiIdokorlatMs = 5000;
        b.OlvasasiIdokorlatMs = olvasasiIdokorlatMs;
        // The server's certificate comes from the test's own authority, which the system does not
        // know, so the client has to be given that authority's file to accept the connection.
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
        return b;
    }

    QString User, Password;
    int Port = 0;

private:
    QProcess FProcess;
};

// One server process serves the whole suite, since starting Python for each test would be slow.
// The tests share its account and port but create their own client, so an account number or
// timeout set in one does not reach the next.
class BisnodeClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Server = new TBisnodeStandIn; }
    static void TearDownTestSuite()
    {
        delete Server;
        Server = nullptr;
    }
    // A fatal assertion in SetUp keeps the test body from running, so a server that failed to
    // start gives one clear message instead of connection errors. The memory log is switched on
    // here because several tests search it, and off again in TearDown.
    void SetUp() override
    {
        ASSERT_GT(Server->Port, 0) << "the stand-in service did not start";
        TervixNaplo::NaploPufferbeIs(true, true);
    }
    void TearDown() override { TervixNaplo::NaploPufferbeIs(false, true); }

    static TBisnodeStandIn* Server;
};

TBisnodeStandIn* BisnodeClient::Server = nullptr;

TEST_F(BisnodeClient, DetailedQueryCopiesTheAnswerAndListsItAsText)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    Zanza r;
    ASSERT_TRUE(client.Konkret_Ceg_Lekerdezes2(QStringLiteral("12345678"), 37, r));
    EXPECT_EQ(r.Adoszam, QStringLiteral("12345678"));
    EXPECT_EQ(r.Felhasznaloi_Nev, QStringLiteral("LEKERDEZO"));
    EXPECT_EQ(DateTimeToQDateTime(r.A_Valasz_Idopontja), QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12)));
    EXPECT_EQ(r.BejegyzettCim_Varos, QStringLiteral("Budapest"));
    EXPECT_EQ(r.BejegyzettCim_Cim, QStringLiteral("Fő utca 1."));
    EXPECT_TRUE(r.Negativ_Esemeny_Statusz);
    EXPECT_EQ(r.Tarsasagi_Forma_Kod, 113);
    EXPECT_EQ(r.Jegyzett_Toke_Ertek, 3000000.0);
    EXPECT_EQ(r.Fotevekenyseg_Teaor, QStringLiteral("1812"));
    EXPECT_EQ(DateTimeToQDate(r.Fotevekenyseg_Datum), QDate(2001, 2, 3));
    // The size checks before an index are fatal ones: reading an element of a list that came back
    // too short would crash the program instead of failing the test.
    ASSERT_EQ(r.Alairok.size(), 2);
    EXPECT_EQ(r.Alairok[0].Neve, QStringLiteral("Kovács János"));
    EXPECT_EQ(r.Alairok[0].Cim.Irsz, QStringLiteral("1011"));
    EXPECT_FALSE(r.Alairok[0].Jogviszony_Vege.isValid()) << "a nil date stays empty";
    EXPECT_EQ(r.Alairok[1].Cim.Varos, QString()) << "an absent address leaves the fields empty";
    ASSERT_EQ(r.Partnerkontrol.size(), 1);
    EXPECT_EQ(r.Eladosodottsag.size(), 1);
    EXPECT_EQ(r.Partnerkontrol[0].Mertek, 0.25);
    EXPECT_TRUE(r.Pozitiv_Esemenyek.isEmpty()) << "a nil list gives an empty array";
    ASSERT_EQ(r.Telephelyek.size(), 1);
    EXPECT_EQ(r.Telephelyek[0].Varos, QStringLiteral("Győr"));
    EXPECT_EQ(r.Negativ_Esemenyek.size(), 1);
    EXPECT_EQ(r.Teaor.size(), 1);
    EXPECT_EQ(r.Web, QStringLiteral("www.mintanyomda.hu"));
    // The text is compared as UTF-8 bytes with the stored file, so spacing and line ends count as
    // well as the words.
    tvxtest::ExpectGolden(QStringLiteral("tests/partners/golden/bisnode_specialitasok.txt"),
                          TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(r).toUtf8());
}

TEST_F(BisnodeClient, ResultFoundZeroGivesFalseAndAnEmptyRecord)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    Zanza r;
    // The record starts with old content on purpose. A query that finds nothing has to clear it,
    // not just return false, or the caller would go on showing the previous company.
    r.Adoszam = QStringLiteral("régi");
    r.Bank.append({QStringLiteral("1"), QStringLiteral("B")});
    EXPECT_FALSE(client.Konkret_Ceg_Lekerdezes2(QStringLiteral("00000000"), 37, r));
    // Comparing the XML with that of a fresh record checks many fields at once. The negative
    // events are not part of the XML, so they are checked separately below.
    EXPECT_EQ(r.SaveToXML(), Zanza().SaveToXML());
    EXPECT_TRUE(r.Negativ_Esemenyek.isEmpty());
    EXPECT_TRUE(r.Web.isEmpty());
    EXPECT_TRUE(TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(r).isEmpty());
}

// The web address and traffic light belong to the record they came with: a
// later query for another company leaves an earlier record's text alone.
TEST_F(BisnodeClient, WebAndTrafficLightKeptInTheRecord)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    Zanza first, second;
    ASSERT_TRUE(client.Konkret_Ceg_Lekerdezes2(QStringLiteral("12345678"), 37, first));
    // Account 2 carries the same credentials here, so the same client can go on. Changing the
    // account between the queries also shows that the first record does not depend on the client's
    // state.
    client.SetCegKod(2);
    ASSERT_TRUE(client.Konkret_Ceg_Lekerdezes2(QStringLiteral("22222222"), 51, second)) << "a negative ResultFound copies";
    EXPECT_EQ(second.Rovidnev, QStringLiteral("Második Kft."));
    EXPECT_EQ(second.BejegyzettCim_Varos, QString());
    EXPECT_EQ(second.Tarsasagi_Forma_Kod, 0);
    EXPECT_TRUE(second.Eladosodottsag.isEmpty());
    const QString secondText = TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(second);
    EXPECT_FALSE(secondText.contains(QStringLiteral("Webcím: ")));
    EXPECT_FALSE(secondText.contains(QStringLiteral("Jelzőlámpa: ")));
    // The text of the first record is made after the second query. If the web address or traffic
    // light were kept outside the record, the second company, which has neither, would have
    // changed this text.
    const QString firstText = TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(first);
    EXPECT_TRUE(firstText.endsWith(QStringLiteral("Webcím: www.mintanyomda.hu\r\n\r\nJelzőlámpa: Zöld\r\n\r\n")));
}

TEST_F(BisnodeClient, FailuresCarryTheHungarianPrefix)
{
    struct TCase {
        const char* Adoszam;
        int CegKod;
        int OlvasasiIdokorlatMs;
        QString Reason;   // what follows the prefix (a pattern)
    };
    // Three failures come from the service or the connection, two from account numbers the client
    // does not know. The slow case uses 1500 ms so that the timeout expires quickly, and the
    // message has to repeat that figure.
    const TCase cases[] = {
        {"fault", 1, 10000, QStringLiteral("^Belső hiba a szolgáltatásban$")},
        {"http503", 1, 10000, QStringLiteral("^HTTP 503")},
        {"slow", 1, 1500, QStringLiteral("^A szolgáltatás 1500 ezredmásodpercig nem küldött adatot; a hívás megszakadt\\.")},
        {"12345678", 3, 10000, QStringLiteral("^Ismeretlen BN fiók: 3\\.")},
        {"12345678", 0, 10000, QStringLiteral("^Ismeretlen BN fiók: 0\\.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Adoszam + std::string(" account ") + std::to_string(c.CegKod));
        // The timeout is part of the settings handed to the constructor, so each case needs its
        // own client.
        TTervix_BisNode_IFace_Object client(Server->Beallitasok(c.OlvasasiIdokorlatMs));
        client.SetCegKod(c.CegKod);
        TervixNaplo::NaploPufferbeIs(true, true);
        const QString msg = Raised([&] { client.Konkret_Ceg_Lekerdezes(QString::fromLatin1(c.Adoszam), 37); });
        // Fatal, because cutting the prefix off below makes sense only when it is there.
        ASSERT_TRUE(msg.startsWith(KonkretHiba)) << msg.toStdString();
        // The pattern is matched on what remains after the prefix, so its ^ anchors at the first
        // character of the reason. Text slipped in between the two would fail the case.
        EXPECT_TRUE(msg.mid(KonkretHiba.size()).contains(QRegularExpression(c.Reason))) << msg.toStdString();
        EXPECT_FALSE(TervixNaplo::NaploMemoriaLista().contains(QStringLiteral("Bisnode - konkrét cég lekérdezés vége.")));
    }
}

TEST_F(BisnodeClient, AccountWithoutCredentialsIsRefusedLocally)
{
    // Account 2 keeps its user name and loses its password, so half a login already counts as not
    // configured. The expected message names the account and comes from the client, not from the
    // service.
    TBisnodeBeallitasok b = Server->Beallitasok();
    b.Jelszo2.clear();
    TTervix_BisNode_IFace_Object client(b);
    client.SetCegKod(2);
    // A value no balance would have. If it is still there after the failure, the output parameters
    // were not written.
    int paid = -7, used = -7;
    EXPECT_EQ(Raised([&] { client.Kredit_Felhasznalas_Lekerese(paid, used); }),
              KreditHiba + QStringLiteral("A(z) 2. BN fiók belépési adatai nincsenek beállítva."));
    EXPECT_EQ(paid, -7);
    EXPECT_EQ(used, -7);
}

TEST_F(BisnodeClient, NameListFillsTheDataSet)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    TTervixClientDataSet ds;
    client.NevLista_Lekerese(QStringLiteral("Nyomda"), &ds);
    ASSERT_TRUE(ds.Active());
    EXPECT_TRUE(ds.ReadOnly());
    ASSERT_EQ(ds.RecordCount(), 2);
    // The names are compared by position, so the order of the columns is checked along with their
    // presence.
    const QStringList names = {QStringLiteral("kod"), QStringLiteral("rovid_nev"), QStringLiteral("teljes_nev"),
                               QStringLiteral("adoszam"), QStringLiteral("irsz"), QStringLiteral("varos"),
                               QStringLiteral("utca"), QStringLiteral("statusz"), QStringLiteral("teljes_nev_adoszammal")};
    ASSERT_EQ(ds.FieldDefs().Count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ds.FieldDefs()[i].Name, names[i]);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("rovid_nev"))->AsString(), QStringLiteral("Minta Nyomda Kft."));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("teljes_nev_adoszammal"))->AsString(),
              QStringLiteral("Minta Nyomda Korlátolt Felelősségű Társaság | 12345678"));
    // The second company has no short name and the data set leaves the field empty. Putting the
    // full name in its place happens later, in the dialog, as its own test below shows.
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("rovid_nev"))->AsString(), QString());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("statusz"))->AsString(), QStringLiteral("Megszűnt"));

    // The same data set is used again while it is read-only from the first call, so the query has
    // to lift that state, drop the old rows and set it again. No match gives an open, empty set
    // and not an error.
    client.NevLista_Lekerese(QStringLiteral("nincs"), &ds);
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.ReadOnly());
    EXPECT_EQ(ds.RecordCount(), 0);

    // After a failed call the set is writable, although the successful call before it left it
    // read-only. A caller cannot take the read-only state for granted after an exception.
    const QString msg = Raised([&] { client.NevLista_Lekerese(QStringLiteral("fault"), &ds); });
    EXPECT_EQ(msg, NevListaHiba + QStringLiteral("Belső hiba a szolgáltatásban"));
    EXPECT_FALSE(ds.ReadOnly());
}

TEST_F(BisnodeClient, NameListDefinitionsKeptUnlessForced)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    TTervixClientDataSet ds;
    // A definition of the caller's own, in a set that has none of the name list's columns. Without
    // force it is kept and the set is opened with this single field.
    ds.FieldDefs().Add(QStringLiteral("sajat"), ftString, 10);
    client.NevLista_Adathalmaz_Krealasa(&ds, false);
    ds.Append();
    ds.FieldByName(QStringLiteral("sajat"))->SetAsString(QStringLiteral("x"));
    ds.Post();
    // The second call finds an open set with one row in it. The definitions survive and the row
    // does not: one field, no records.
    client.NevLista_Adathalmaz_Krealasa(&ds, false);
    EXPECT_EQ(ds.FieldDefs().Count(), 1);
    EXPECT_EQ(ds.RecordCount(), 0);
    // With force the caller's column is replaced by the nine of the name list, and an index called
    // kod comes first among the index definitions.
    client.NevLista_Adathalmaz_Krealasa(&ds, true);
    EXPECT_EQ(ds.FieldDefs().Count(), 9);
    EXPECT_EQ(ds.IndexDefs().IndexOf(QStringLiteral("kod")), 0);
}

TEST_F(BisnodeClient, CreditBalance)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    int paid = 0, used = 0;
    client.Kredit_Felhasznalas_Lekerese(paid, used);
    EXPECT_EQ(paid, 500);
    EXPECT_EQ(used, 123);
}

TEST_F(BisnodeClient, NoCredentialInAnyLog)
{
    TTervix_BisNode_IFace_Object client(Server->Beallitasok());
    Zanza r;
    client.Konkret_Ceg_Lekerdezes2(QStringLiteral("12345678"), 37, r);
    int paid = 0, used = 0;
    client.Kredit_Felhasznalas_Lekerese(paid, used);
    // The failing call is made for its log entries alone, so that the error path is searched for
    // credentials too. Raised() catches the exception; its text is not needed here.
    Raised([&] { client.Konkret_Ceg_Lekerdezes(QStringLiteral("fault"), 37); });
    const QString memory = TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n'));
    QFile file(TervixNaplo::AktualisNaploFajlNev());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString logFile = QString::fromUtf8(file.readAll());
    // The same checks run on the memory buffer and on the file, since a value masked in one could
    // still be written to the other.
    for (const QString& log : {memory, logFile}) {
        // The first two checks show that requests and errors did reach the log. Without them the
        // two negative checks below would also pass on an empty log. User and password are random
        // for this run, so a hit cannot stem from an older entry.
        EXPECT_TRUE(log.contains(QLatin1String("<username>***</username><password>***</password><taxnbr>12345678</taxnbr>")))
            << "the request envelopes are logged";
        EXPECT_TRUE(log.contains(QStringLiteral("Belső hiba a szolgáltatásban")));
        EXPECT_FALSE(log.contains(Server->Password));
        EXPECT_FALSE(log.contains(Server->User));
    }
}

// A figure that is no number is refused with the field named, never read as
// 0; an answer in another namespace is no answer; a valid one still reads.
TEST(BisnodeAnswers, FiguresThatAreNoNumbersAndForeignAnswersAreRefused)
{
    tvxtest::THttpsServer server;
    // The handler holds this variable by reference and sends whatever it contains at the time of
    // the request, so a case is set up by assigning to it before the call.
    QByteArray answer;
    server.Handle("POST", "*", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, answer, "text/xml; charset=utf-8");
    });
    // Builds a credit answer with a chosen namespace and a chosen CreditPaid text. The text is
    // inserted as raw XML, so a case has to escape it itself.
    const auto credit = [](const char* ns, const char* paid) {
        return QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                          "<GetCreditResponse xmlns=\"") + ns + "\"><GetCreditResult xmlns:a=\"urn:x\"><a:CreditPaid>"
               + paid + "</a:CreditPaid><a:CreditUsed>1</a:CreditUsed></GetCreditResult></GetCreditResponse>"
                        "</s:Body></s:Envelope>";
    };
    TSoapSettings s;
    s.Url = server.Url(QStringLiteral("/webservice/bs/BisnodeService.svc"));
    s.CaFile = tvxtest::TTestCa::Default().CaFile();
    const auto service = bisnodeservice::GetIBisnodeService(s);
    // In the second case the XML holds "&amp;e;", which a parser reads as "&e;", and the message
    // has to show that decoded form. The third has a valid number, 99, so the namespace is the one
    // reason to refuse it.
    const struct {
        QByteArray Answer;
        QString Text;
    } cases[] = {
        {credit("http://tempuri.org/", "12x"), QStringLiteral("A(z) CreditPaid mező értéke nem szám: 12x")},
        {credit("http://tempuri.org/", "&amp;e;"), QStringLiteral("A(z) CreditPaid mező értéke nem szám: &e;")},
        {credit("urn:evil", "99"), QStringLiteral("A válasz nem a várt névtérben érkezett (urn:evil).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        answer = c.Answer;
        // Only ESoapError is caught, so an exception of an unrelated type fails the test too. A
        // call that returns normally is reported as "read".
        try {
            service->GetCredit(QStringLiteral("u"), QStringLiteral("p"));
            ADD_FAILURE() << "read";
        } catch (const ESoapError& e) {
            EXPECT_EQ(e.Message(), c.Text);
        }
    }
    // The same service object is used after three refusals, which shows that they come from the
    // answers and leave the connection object usable.
    answer = credit("http://tempuri.org/", "500");
    EXPECT_EQ(service->GetCredit(QStringLiteral("u"), QStringLiteral("p")).CreditPaid, 500);
}

// The stand-in refuses envelopes that break the contract, so the tests above
// show the client's envelopes keep it.
TEST_F(BisnodeClient, StandInRefusesAnEnvelopeOutOfOrder)
{
    // Works below the generated client: the envelope is put together by hand and sent through the
    // bare transport, because the client itself offers no way to send the parameters in the wrong
    // order.
    TSoapSettings s;
    s.Url = Server->Beallitasok().Cim + QStringLiteral("/webservice/bs/BisnodeService.svc");
    s.CaFile = tvxtest::TTestCa::Default().CaFile();
    TSoapTransport transport(s);
    TSoapEnvelope env;
    pugi::xml_node op = env.Body().append_child("GetCredit");
    op.append_attribute("xmlns") = "http://tempuri.org/";
    // The password comes before the user name on purpose, while the client sends the user name
    // first. Both values are right, so the order is what the server objects to.
    soapxml::AddText(op, QStringLiteral("password"), Server->Password);
    soapxml::AddText(op, QStringLiteral("username"), Server->User);
    try {
        transport.Call(QStringLiteral("http://tempuri.org/IBisnodeService/GetCredit"), env);
        ADD_FAILURE() << "accepted";
    } catch (const ESoapFault& f) {
        // The fault code blames the sender, and the message has to name the parameter check.
        // Another fault, such as a refused login, would not pass here.
        EXPECT_EQ(f.FaultCode(), QStringLiteral("s:Client"));
        EXPECT_TRUE(f.Message().startsWith(QLatin1String("Envelope check: parameters"))) << f.Message().toStdString();
    }
}

// --- Passwords of [bisnode] in tervix4.ini ----------------------------------------------
// The program's tervix4.ini beside the test program names the provisioned key
// (MailSystemKeyFile) and holds the [bisnode] section; the protected values
// come from the real scripts/tvx-protect-secret.

class BisnodeIniPasswords : public BisnodeClient {
protected:
    // Two keys are made for each test: KeyA acts as the installed key, KeyB as that of another
    // installation.
    void SetUp() override
    {
        BisnodeClient::SetUp();
        ASSERT_TRUE(FDir.isValid());
        KeyA = MakeKey(QStringLiteral("a.key"));
        KeyB = MakeKey(QStringLiteral("b.key"));
    }
    // The ini file lies beside the test program and not in the temporary directory, so nothing
    // else would remove it. Left behind, it would be picked up by later tests that read the
    // installation's settings.
    void TearDown() override
    {
        QFile::remove(IniPath());
        BisnodeClient::TearDown();
    }

public:
    // These helpers are public and static because NewPartnerLookUp, which does not derive from
    // this class, writes its ini file with them as well.
    static QString IniPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tervix4.ini"); }
    QString MakeKey(const QString& name) const { return MakeKey(FDir, name); }
    // Writes 32 random bytes and limits the file to its owner. The directory is a parameter so
    // that a fixture with its own temporary directory can use it; the shorter overload passes this
    // fixture's.
    static QString MakeKey(const QTemporaryDir& dir, const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray key(32, '\0');
        for (char& c : key)
            c = char(QRandomGenerator::global()->bounded(256));
        f.write(key);
        f.close();
        EXPECT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        return path;
    }
    // The script's output for Plain under keyFile (fed as a line on standard input).
    static QString Protect(const QString& keyFile, const QString& plain)
    {
        QProcess p;
        // Keeping the channels apart means that a warning on standard error cannot end up inside
        // the protected value read from standard output.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(tvxtest::SourceDir() + QStringLiteral("/scripts/tvx-protect-secret"), {keyFile});
        EXPECT_TRUE(p.waitForStarted(10000));
        // The password goes in on standard input, so it does not show up in the argument list. The
        // newline ends the line and closing the channel gives the script its end of input.
        p.write(plain.toUtf8() + "\n");
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // trimmed() removes the line break after the value, which would otherwise be written into
        // the middle of the ini file.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // tervix4.ini naming systemKeyFile, with the given [bisnode] lines.
    static void WriteIni(const QString& systemKeyFile, const QStringList& bisnode)
    {
        QFile f(IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[tervix]\r\nMailSystemKeyFile=" + QFile::encodeName(systemKeyFile) + "\r\n[bisnode]\r\n");
        for (const QString& line : bisnode)
            f.write(line.toUtf8() + "\r\n");
    }

protected:
    static QStringList LogLinesWith(const QString& text)
    {
        return TervixNaplo::NaploMemoriaLista().filter(text);
    }

    // The directory has to be declared before FXdg, whose initializer takes its path. Members are
    // created in this order and destroyed in the reverse one.
    QTemporaryDir FDir;
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};   // no private mail key of the real user
    QString KeyA, KeyB;
};

TEST_F(BisnodeIniPasswords, ProtectedPasswordsReadBackAndLogIn)
{
    // Contains a semicolon, an equals sign, a hash and accented letters, which ini readers may
    // take for a comment or a separator or garble by encoding. Protected and read back, it has to
    // come out unchanged.
    const QString second = QStringLiteral("Jelszó;ő=ű#") + RandomText(6);
    const QString stored1 = Protect(KeyA, Server->Password);
    const QString stored2 = Protect(KeyA, second);
    ASSERT_TRUE(stored1.startsWith(QLatin1String("ENC1:"))) << stored1.toStdString();
    EXPECT_FALSE(stored1.contains(Server->Password));
    EXPECT_NE(Protect(KeyA, Server->Password), stored1) << "each run takes a fresh nonce";
    WriteIni(KeyA, {QStringLiteral("cim=https://127.0.0.1:%1").arg(Server->Port),
                    QStringLiteral("felhasznalo1=") + Server->User, QStringLiteral("jelszo1=") + stored1,
                    QStringLiteral("felhasznalo2=masik"), QStringLiteral("jelszo2=") + stored2,
                    QStringLiteral("cafajl=") + tvxtest::TTestCa::Default().CaFile()});

    // Takes no path: it has to find the ini file beside the program by itself, and through it the
    // key file named in the [tervix] section.
    const TBisnodeBeallitasok b = BisnodeTelepitesiBeallitasok();
    EXPECT_EQ(b.Jelszo1, Server->Password);
    EXPECT_EQ(b.Jelszo2, second);
    EXPECT_EQ(b.Felhasznalo1, Server->User);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("nyílt szöveg")).isEmpty()) << "no warning for protected values";

    // The decrypted account logs in to the stand-in service.
    TTervix_BisNode_IFace_Object client(b);
    int paid = 0, used = 0;
    client.Kredit_Felhasznalas_Lekerese(paid, used);
    EXPECT_EQ(paid, 500);
    EXPECT_EQ(used, 123);
}

TEST_F(BisnodeIniPasswords, UnreadableProtectedValueNamesItsKeyNotItsValue)
{
    const QString plain = QStringLiteral("Titok") + RandomText(10);
    const QString underB = Protect(KeyB, plain);
    const QString underA = Protect(KeyA, plain);
    // The five characters "ENC1:" mark a protected value, so index 10 lies in the text after them.
    // An A becomes B and anything else becomes A, which guarantees a change whatever the random
    // text held there.
    QString damaged = underA;
    damaged[10] = damaged[10] == u'A' ? u'B' : u'A';
    // Each case pairs an installed key file with a value it cannot open: made with KeyB while KeyA
    // is installed, made with KeyA while the file is missing, or made with the right key and then
    // altered.
    struct TCase {
        const char* Name;
        QString SystemKey;
        QString Key;
        QString Stored;
    } cases[] = {
        {"another installation's key", KeyA, QStringLiteral("jelszo1"), underB},
        {"no key file installed", FDir.filePath(QStringLiteral("missing.key")), QStringLiteral("jelszo2"), underA},
        {"damaged text", KeyA, QStringLiteral("jelszo2"), damaged},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString other = c.Key == QLatin1String("jelszo1") ? QStringLiteral("jelszo2") : QStringLiteral("jelszo1");
        // The other password is readable (plaintext), so the error can only be this key's.
        WriteIni(c.SystemKey, {c.Key + QLatin1Char('=') + c.Stored, other + QStringLiteral("=x")});
        const auto message = tvxtest::RaisedMessage([&] { TBisnodeBeallitasok::FromIni(IniPath()); });
        ASSERT_TRUE(message.has_value());
        // The space after the key name makes the match exact. The message has to name the key that
        // failed and the key file in use, and must not mention the other key, which can be read.
        EXPECT_TRUE(message->contains(QStringLiteral("[bisnode] ") + c.Key + QLatin1Char(' '))) << message->toStdString();
        EXPECT_FALSE(message->contains(QStringLiteral("] ") + other)) << message->toStdString();
        EXPECT_TRUE(message->contains(c.SystemKey)) << message->toStdString();
        EXPECT_FALSE(message->contains(plain));
        // No piece of the stored text either.
        const QString body = c.Stored.mid(5);
        // Slides a window of six characters over the stored text and looks for each piece in the
        // message. A text of 8 characters would give the windows at 0, 1 and 2. This also catches
        // a message that quotes a shortened value.
        for (int i = 0; i + 6 <= body.size(); ++i)
            ASSERT_FALSE(message->contains(body.mid(i, 6))) << message->toStdString();
        EXPECT_TRUE(LogLinesWith(plain).isEmpty());
    }
}

TEST_F(BisnodeIniPasswords, PlaintextPasswordReadsWithOneWarningNamingItsKey)
{
    const QString plain1 = QStringLiteral("Nyilt") + RandomText(10);
    const QString plain2 = QStringLiteral("Nyilt") + RandomText(10);
    // Files of this test alone: the warning is given once per file and key in a process.
    const auto write = [this](const QString& name, const QByteArray& lines) {
        QFile f(FDir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[bisnode]\r\n" + lines);
        return f.fileName();
    };
    const QString ini = write(QStringLiteral("a.ini"), "jelszo1=" + plain1.toUtf8() + "\r\njelszo2=" + plain2.toUtf8() + "\r\n");
    // Reading twice shows that the warning is not repeated: two passwords read two times give two
    // log lines, not four.
    for (int i = 0; i < 2; ++i) {
        const TBisnodeBeallitasok b = TBisnodeBeallitasok::FromIni(ini);
        EXPECT_EQ(b.Jelszo1, plain1);
        EXPECT_EQ(b.Jelszo2, plain2);
    }
    const QStringList warnings = LogLinesWith(QStringLiteral("nyílt szöveg"));
    ASSERT_EQ(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LogLinesWith(QStringLiteral("[bisnode] jelszo1 ")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("[bisnode] jelszo2 ")).size(), 1);
    EXPECT_TRUE(LogLinesWith(plain1).isEmpty());
    EXPECT_TRUE(LogLinesWith(plain2).isEmpty());

    // An empty password is no plaintext secret: no warning for it.
    TervixNaplo::NaploPufferbeIs(false, true);
    TervixNaplo::NaploPufferbeIs(true, true);
    // A new file name is needed because a warning already given for a file and key is not given
    // again. Here jelszo1 warns once more and the empty jelszo2 does not, so one line is expected.
    const QString other = write(QStringLiteral("b.ini"), "jelszo1=" + plain1.toUtf8() + "\r\njelszo2=\r\n");
    EXPECT_EQ(TBisnodeBeallitasok::FromIni(other).Jelszo2, QString());
    EXPECT_EQ(LogLinesWith(QStringLiteral("nyílt szöveg")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("[bisnode] jelszo1 ")).size(), 1);
}

TEST(SoapTransport, RefusesAnAddressOtherThanHttps)
{
    // Plain HTTP, another scheme, an empty address, and HTTPS without a host. No server is needed:
    // the expected message speaks of the address, not of a failed connection.
    for (const char* url : {"http://127.0.0.1:1/x", "ftp://example.invalid/", "", "https:///nohost"}) {
        TSoapSettings s;
        s.Url = QString::fromLatin1(url);
        TSoapTransport transport(s);
        EXPECT_TRUE(Raised([&] { transport.Call(QStringLiteral("a"), TSoapEnvelope()); })
                        .startsWith(QStringLiteral("A SOAP szolgáltatás címe nem HTTPS cím")))
            << url;
    }
}

TEST(SoapTransport, WritesTheHeaderBeforeTheBody)
{
    TSoapEnvelope env;
    // The body is filled before the header on purpose. The output still has to place the header
    // first, so the order of the calls does not decide the order in the envelope.
    soapxml::AddText(env.Body().append_child("Ping"), QStringLiteral("a:Nev"), QStringLiteral("x & y"));
    env.Header().append_child("Azonosito").text().set("7");
    // An element without text is written in its short form, as the expected bytes show. They are
    // compared as a whole, including the escaped ampersand and the absence of line breaks.
    env.Header().append_child("Nyelv");
    EXPECT_EQ(env.ToBytes().toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/"
                         "envelope/\"><s:Header><Azonosito>7</Azonosito><Nyelv/></s:Header><s:Body><Ping><a:Nev>x &amp; "
                         "y</a:Nev></Ping></s:Body></s:Envelope>"));
}

// An answer past the size limit (100 MB here) ends the call with the
// limit's Hungarian message before the whole of it is read; an answer within
// the limit is read and logged cut to a bounded length, as its request is.
TEST(SoapTransport, AnAnswerPastTheSizeLimitFailsAndTheLogStaysBounded)
{
    // Wraps the given number of x characters in an envelope, so the message is slightly larger
    // than the number passed in.
    const auto envelope = [](qsizetype size) {
        return QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<s:Body><Valasz>")
               + QByteArray(size, 'x') + QByteArray("</Valasz></s:Body></s:Envelope>");
    };
    // The large answer has 104857600 bytes of text against a limit of 8388608, the middle one
    // 1048576, well inside it. Both are declared before the server, whose handlers refer to them,
    // and so outlive it.
    const QByteArray nagy = envelope(100LL * 1024 * 1024), kozepes = envelope(1024 * 1024);
    tvxtest::THttpsServer server;
    server.Handle("POST", "/nagy", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, nagy, "text/xml; charset=utf-8");
    });
    server.Handle("POST", "/kozepes", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, kozepes, "text/xml; charset=utf-8");
    });
    TSoapSettings s;
    s.CaFile = tvxtest::TTestCa::Default().CaFile();
    s.Url = server.Url(QStringLiteral("/nagy"));
    QStringList naplo;
    {
        TSoapTransport t(s);
        t.OnLog = [&naplo](const QString& line) { naplo << line; };
        TSoapEnvelope kerdes;
        // 20000 characters make the request itself long enough to be cut in the log, while it is
        // still sent in full.
        soapxml::AddText(kerdes.Body().append_child("Kerdes"), QStringLiteral("Szoveg"), QString(20000, QLatin1Char('k')));
        EXPECT_EQ(Raised([&] { t.Call(QStringLiteral("Ping"), kerdes); }),
                  QStringLiteral("A szolgáltatás válasza nagyobb a megengedett 8388608 bájtnál; a hívás megszakadt."));
    }
    s.Url = server.Url(QStringLiteral("/kozepes"));
    TSoapTransport t(s);
    t.OnLog = [&naplo](const QString& line) { naplo << line; };
    // The text comes back with its full 1048576 characters, so the cut affects what is logged and
    // not what the caller receives.
    EXPECT_EQ(soapxml::Text(t.Call(QStringLiteral("Ping"), TSoapEnvelope()).Payload()).size(), 1024 * 1024);
    // Two calls leave four lines. Index 0 is the long request of the first call and index 3 the
    // answer of the second, whose closing note has to give the full size of the message.
    ASSERT_EQ(naplo.size(), 4);
    EXPECT_TRUE(naplo[0].contains(QStringLiteral("nem került a naplóba"))) << "the long request is cut too";
    EXPECT_TRUE(naplo[3].endsWith(QStringLiteral("(a %1 bájtos üzenet többi része nem került a naplóba)").arg(kozepes.size())));
    // 4096 characters of message plus 200 for whatever else stands on the line, so 4296 is the
    // upper bound. On failure just the beginning of the line is printed.
    for (const QString& line : naplo)
        EXPECT_LT(line.size(), 4096 + 200) << line.left(200).toStdString();
}

// --- Company data XML ------------------------------------------------------------------

QVariant D(int y, int m, int d)
{
    // A date as the records hold it. An empty date is a QVariant without a value, which is why the
    // fields are not plain QDate.
    return QVariant(QDate(y, m, d));
}

// The record behind the golden XML file. A value changed here no longer matches that file, nor the
// replacements in the tests below that search for its exact text. A new record is built on each
// call, so a test may alter its copy.
Zanza SampleRecord()
{
    Zanza r;
    r.Adoszam = QStringLiteral("12345678");
    r.Felhasznaloi_Nev = QStringLiteral("LEKERDEZO");
    // The time of day is set although the XML keeps only the date, so that the loss shows when the
    // document is read back.
    r.A_Valasz_Idopontja = EncodeDateTime(2024, 5, 6, 10, 11, 12, 0);
    r.CegjegyzekSzam = QStringLiteral("01-09-123456");
    r.KSH_Szamjel = QStringLiteral("12345678-1812-113-01");
    // Holds an ampersand and angle brackets, so the document is well formed only if the writer
    // escapes them.
    r.BejegyzettNev = QStringLiteral("Minta & Társa <Nyomda> Kft.");
    r.Rovidnev = QStringLiteral("Minta Kft.");
    r.Email = QStringLiteral("info@minta.hu");
    r.BejegyzettCim_Orszag = QStringLiteral("Magyarország");
    r.BejegyzettCim_Irsz = QStringLiteral("1011");
    r.BejegyzettCim_Varos = QStringLiteral("Budapest");
    r.BejegyzettCim_Cim = QStringLiteral("Fő utca 1.");
    r.CegStatusz = QStringLiteral("Működő");
    r.Negativ_Esemeny_Statusz = true;
    r.Tarsasagi_Forma = QStringLiteral("Kft.");
    // The negative code, and the fraction in the capital below, check how signs and decimals are
    // written.
    r.Tarsasagi_Forma_Kod = -113;
    r.Alapitas_Datuma = QStringLiteral("2001.02.03");
    r.Bejegyzes_Datuma = QStringLiteral("2001.02.10");
    r.Jegyzett_Toke_Ertek = 3000000.75;
    r.Jegyzett_Toke_DevNem = QStringLiteral("HUF");
    r.Ceg_Adoszama = QStringLiteral("12345678-2-41");
    r.Fotevekenyseg_Datum = EncodeDate(2008, 1, 1);
    r.Fotevekenyseg_Leiras = QStringLiteral("Nyomás");
    r.Fotevekenyseg_Teaor = QStringLiteral("1812");
    r.Fotevekenyseg_Tipus = QStringLiteral("2008");
    r.Kozossegi_Adoszam = QStringLiteral("HU12345678");
    r.PCLink = QStringLiteral("https://example.invalid/pc?a=1&b=2");
    TBN_Szemely_Rekord p;
    p.Cim = {QStringLiteral("Budapest"), QStringLiteral("HU"), QStringLiteral("Fő utca 1."), QStringLiteral("1011")};
    p.AnyjaNeve = QStringLiteral("Minta Mária");
    p.Neve = QStringLiteral("Kovács János");
    p.Hatalyossag_Datuma = D(2015, 3, 1);
    p.Sajat_Kod = 2;
    p.Bejegyzes_Datuma = D(2015, 3, 10);
    p.Jogviszony_Kezdete = D(2015, 3, 1);
    p.Adoszam = QStringLiteral("87654321");
    p.Tisztseg = QStringLiteral("ügyvezető");
    // The same person twice, with the second one renamed below. Two entries show that the order in
    // a list is kept.
    r.Alairok = {p, p};
    r.Alairok[1].Neve = QStringLiteral("Nagy Éva");
    r.Eladosodottsag = {{0.25, QStringLiteral("Eladósodottság"), D(2023, 1, 1), D(2023, 12, 31)}};
    r.Bank = {{QStringLiteral("11700000-12345678"), QStringLiteral("OTP")}};
    TBN_Ceg_Record c;
    c.Cim.Varos = QStringLiteral("Győr");
    c.Neve = QStringLiteral("Anyacég Zrt.");
    c.Sajat_Kod = 3;
    c.Jogviszony_Vege = D(2020, 2, 29);
    c.Tipus_Megnevezese = QStringLiteral("tag");
    r.Tulajdonosok = {c};
    r.Alkalmazottak = {{12, 2022}, {14, 2023}};
    // The period has a start and no end. The empty QVariant has to be written and read back as an
    // empty date.
    r.Partnerkontrol = {{1.5, QStringLiteral("Mérték"), D(2022, 1, 1), QVariant()}};
    TBN_Konyvvizsgalok_Record k;
    k.Neve = QStringLiteral("Könyv Vizsga");
    r.Konyvvizsgalok = {k};
    r.Teaor = {{QStringLiteral("1812"), QStringLiteral("Nyomás"), 1, D(2008, 1, 1), 2008}};
    r.Telefonszamok = {{QStringLiteral("1"), QStringLiteral("2345678")}};
    TBN_Pozitiv_Esemenyek_Record e;
    e.Sajat_Kod = QStringLiteral("P1");
    e.Megnevezes = QStringLiteral("Díj");
    r.Pozitiv_Esemenyek = {e};
    r.Penzugyiadatok = {{-125000.5, 1, QStringLiteral("Árbevétel"), D(2023, 1, 1), D(2023, 12, 31)}};
    return r;
}

// Reads the stored document afresh and returns it by value, so the tests can alter the text
// without affecting one another.
QString Golden()
{
    return QString::fromUtf8(tvxtest::ReadGolden(QStringLiteral("tests/partners/golden/bisnode_cegadat.xml")));
}

TEST(CompanyDataXml, WritesTheGoldenDocumentAndReadsItBack)
{
    const Zanza r = SampleRecord();
    tvxtest::ExpectGolden(QStringLiteral("tests/partners/golden/bisnode_cegadat.xml"), r.SaveToXML().toUtf8());

    // The target already holds a negative event and a site. The XML carries neither list, so
    // loading must leave both alone, while the remaining content has to match the sample.
    Zanza back;
    TBN_Negativ_Esemenyek_Record neg;
    neg.Megnevezes = QStringLiteral("megmarad");
    back.Negativ_Esemenyek = {neg};
    back.Telephelyek = {TBN_Cim{QStringLiteral("Pécs"), {}, {}, {}}};
    // Reads the stored file and not the text just written, so reader and writer are both held to
    // the same document.
    back.LoadFromXML(Golden());
    EXPECT_EQ(back.SaveToXML(), r.SaveToXML());
    EXPECT_EQ(DateTimeToQDateTime(back.A_Valasz_Idopontja), QDateTime(QDate(2024, 5, 6), QTime(0, 0)))
        << "the time of day is not kept";
    ASSERT_EQ(back.Negativ_Esemenyek.size(), 1);
    EXPECT_EQ(back.Negativ_Esemenyek[0].Megnevezes, QStringLiteral("megmarad"));
    ASSERT_EQ(back.Telephelyek.size(), 1);
    EXPECT_FALSE(back.Partnerkontrol[0].Idoszak_Vege.isValid());
    EXPECT_EQ(back.Alairok[1].Neve, QStringLiteral("Nagy Éva"));

    // The document of an empty record has to be readable too, giving empty lists and the same text
    // again.
    Zanza empty;
    empty.LoadFromXML(Zanza().SaveToXML());
    EXPECT_TRUE(empty.Alairok.isEmpty());
    EXPECT_EQ(empty.SaveToXML(), Zanza().SaveToXML());
}

TEST(CompanyDataXml, ReadingIsLenient)
{
    QString xml = Golden();
    // Tag names match regardless of upper or lower case: the value 99 is found under ADOSZAM.
    xml.replace(QStringLiteral("<Adoszam>12345678</Adoszam>"), QStringLiteral("<ADOSZAM>99</ADOSZAM>"));
    // A flag is true when it reads 1. The word "true" raises no error and gives false, which
    // differs from what XML schema booleans allow.
    xml.replace(QStringLiteral("<Negativ_Esemeny_Statusz>1</Negativ_Esemeny_Statusz>"),
                QStringLiteral("<Negativ_Esemeny_Statusz>true</Negativ_Esemeny_Statusz>"));
    // An unknown element inside a list is passed over and does not become an entry, so one bank
    // account remains.
    xml.replace(QStringLiteral("<Bank>"), QStringLiteral("<Bank><Megjegyzes>x</Megjegyzes>"));
    Zanza r;
    r.LoadFromXML(xml);
    EXPECT_EQ(r.Adoszam, QStringLiteral("99"));
    EXPECT_FALSE(r.Negativ_Esemeny_Statusz);
    EXPECT_EQ(r.Bank.size(), 1);

    // An empty text is no document: nothing is raised and the record keeps its content, unlike a
    // document with the wrong root element, which is refused below.
    Zanza unchanged = SampleRecord();
    unchanged.LoadFromXML(QString());
    EXPECT_EQ(unchanged.SaveToXML(), SampleRecord().SaveToXML());
}

// A failed read leaves the record as it was, not half filled.
TEST(CompanyDataXml, LoadFailureLeavesTheRecordUnchanged)
{
    // One edit of the golden text and the exact message it has to lead to.
    struct TCase {
        QString From, To, Message;
    };
    // The root pattern leaves out the opening bracket so that it fits the closing tag as well,
    // keeping the XML well formed. The two date cases fail differently: 2023-02-30 consists of
    // numbers but is no day, while in 2023-xx-31 the month is not a number.
    const TCase cases[] = {
        {QStringLiteral("BISNODE_CEGADAT>"), QStringLiteral("CEGADAT>"), QStringLiteral("Az XML fejléc nem az elvárt!")},
        {QStringLiteral("<PCLink>https://example.invalid/pc?a=1&amp;b=2</PCLink>"), QString(),
         QStringLiteral("Hiányzó XML tag (név: \"PCLink\")!")},
        {QStringLiteral("<Tisztseg>ügyvezető</Tisztseg>"), QString(), QStringLiteral("Hiányzó XML tag (név: \"Tisztseg\")!")},
        {QStringLiteral("<Vege>2023-12-31</Vege>"), QStringLiteral("<Vege>2023-02-30</Vege>"),
         QStringLiteral("Érvénytelen ISO dátum: \"2023-02-30\"!")},
        {QStringLiteral("<Vege>2023-12-31</Vege>"), QStringLiteral("<Vege>2023-xx-31</Vege>"),
         QStringLiteral("Érvénytelen ISO dátum tag (év/hó/nap): \"2023-xx-31\"!")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        QString xml = Golden();
        // Guards the case itself: if the golden file changed and the pattern were gone, the text
        // would load without error and the failure would point at the wrong place.
        ASSERT_TRUE(xml.contains(c.From));
        xml.replace(c.From, c.To);
        // The record starts with content of its own, so both a partial load and a cleared record
        // would show up in the comparison with the text saved beforehand.
        Zanza r;
        r.Adoszam = QStringLiteral("eredeti");
        r.Bank = {{QStringLiteral("1"), QStringLiteral("eredeti bank")}};
        const QString before = r.SaveToXML();
        EXPECT_EQ(Raised([&] { r.LoadFromXML(xml); }), c.Message);
        EXPECT_EQ(r.SaveToXML(), before);
    }
    // For a count that is no number the wording is left open and just some message is required.
    // The list must stay empty, so the entry is not kept half read.
    QString xml = Golden();
    xml.replace(QStringLiteral("<Letszam>12</Letszam>"), QStringLiteral("<Letszam>tizenkettő</Letszam>"));
    Zanza r;
    EXPECT_FALSE(Raised([&] { r.LoadFromXML(xml); }).isEmpty());
    EXPECT_TRUE(r.Alkalmazottak.isEmpty());
}

// --- The new-partner dialog on the real client -------------------------------------------
// PartnerInit::Initialization() connects the dialog to the client; the
// installation's tervix4.ini beside the test program points at the stand-in
// with the run's account stored protected.

class NewPartnerLookUp : public tvxtest::BusinessSuite {
protected:
    // The base suite is set up first and torn down last, with the server living in between.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Server = new TBisnodeStandIn;
    }
    static void TearDownTestSuite()
    {
        delete Server;
        Server = nullptr;
        tvxtest::BusinessSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // The assertions here are fatal because the rest of SetUp builds on the port, the
        // directory and the protected password.
        ASSERT_GT(Server->Port, 0) << "the stand-in service did not start";
        ASSERT_TRUE(FDir.isValid());
        const QString key = BisnodeIniPasswords::MakeKey(FDir, QStringLiteral("k.key"));
        const QString jelszo = BisnodeIniPasswords::Protect(key, Server->Password);
        ASSERT_TRUE(jelszo.startsWith(QLatin1String("ENC1:")));
        // Both accounts are written, so a lookup works under either one. The file is in place
        // before the dialog is connected to the client.
        BisnodeIniPasswords::WriteIni(
            key, {QStringLiteral("cim=https://127.0.0.1:%1").arg(Server->Port),
                  QStringLiteral("felhasznalo1=") + Server->User, QStringLiteral("jelszo1=") + jelszo,
                  QStringLiteral("felhasznalo2=") + Server->User, QStringLiteral("jelszo2=") + jelszo,
                  QStringLiteral("olvasasi_idokorlat_ms=10000"),
                  QStringLiteral("cafajl=") + tvxtest::TTestCa::Default().CaFile()});
        PartnerInit::Initialization();
    }
    void TearDown() override
    {
        QFile::remove(BisnodeIniPasswords::IniPath());
        // These hooks are global and Initialization() sets them. Clearing them keeps dialogs in
        // later tests from calling the service after its ini file is gone.
        Newpar::NevListaLekeresProc = nullptr;
        Newpar::CegLekeresProc = nullptr;
        Newpar::CegNyersLekeresProc = nullptr;
        tvxtest::BusinessSuite::TearDown();
    }

    static TBisnodeStandIn* Server;
    // These members are constructed anew for each test, before SetUp runs. The saving test counts
    // the rows of partbisnode, so that table has to start out empty.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "partbisnode", "tvxconceg", "mailtosend", "uzenet", "ertesites"}};
    QTemporaryDir FDir;
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
};

TBisnodeStandIn* NewPartnerLookUp::Server = nullptr;

TEST_F(NewPartnerLookUp, TypedNameOffersTheServiceCompaniesAndSavingStoresTheCompanyData)
{
    ASSERT_TRUE(Newpar::NevListaLekeresProc && Newpar::CegLekeresProc && Newpar::CegNyersLekeresProc);
    // The script is prepared before the dialog is opened, because UjPartnerRogzites() does not
    // return until the form is closed. The function given here works on the form in the meantime.
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TNewPartnerForm"), [](TForm* f) {
        auto* w = static_cast<TNewPartnerForm*>(f);
        EXPECT_TRUE(w->LekeresAktiv());
        w->dbe_nev->setFocus();
        w->dbe_nev->setEditText(QStringLiteral("Ny"));
        // The timer's handler is called directly, so the test does not wait for the typing delay.
        // That the timer was started by the edit is checked separately, before the second call.
        w->GepelTimer();
        EXPECT_TRUE(w->Ajanlatok.Mind.isEmpty()) << "two characters ask the service for nothing";
        w->dbe_nev->setEditText(QStringLiteral("Nyomda"));
        EXPECT_TRUE(w->t_gepel->isActive());
        w->GepelTimer();
        EXPECT_EQ(w->lInfo->text(), "Találatok száma - Szűrt: 2 / Összes: 2");
        // The assertions sit in a lambda called on the spot because a fatal one needs a function
        // returning void, while the surrounding lambda returns the dialog's result.
        [&] {
            ASSERT_EQ(w->Ajanlatok.Ajanlat.size(), 2);
            const Newpar::TCegAjanlat& m = w->Ajanlatok.Ajanlat[0];
            EXPECT_EQ(m.TeljesNevAdoszammal(), "Minta Nyomda Korlátolt Felelősségű Társaság | 12345678");
            EXPECT_EQ(m.RovidNev, "Minta Nyomda Kft.");
            EXPECT_EQ(m.Statusz, "Működő");
            EXPECT_EQ(w->Ajanlatok.Ajanlat[1].RovidNev, "Győri Nyomda Zrt.") << "no short name: the full name";
            EXPECT_EQ(w->Ajanlatok.Ajanlat[1].Utca, "Ipar út 5.");
        }();
        w->AjanlatValasztas(0);
        EXPECT_EQ(w->Partner->FieldByName("company")->AsString(), "Minta Nyomda Kft.");
        EXPECT_EQ(w->Partner->FieldByName("zip")->AsString(), "1011");
        EXPECT_EQ(w->Partner->FieldByName("city")->AsString(), "Budapest");
        EXPECT_EQ(w->Partner->FieldByName("street")->AsString(), "Fő utca 1.");
        EXPECT_EQ(w->Partner->FieldByName("adoszam")->AsString(), "12345678");
        EXPECT_EQ(w->lStatusz->text(), "Működő");
        // The list of offers may still be open over the form, so it is closed before the button is
        // pressed.
        w->dbe_nev->hidePopup();
        w->BitBtn1->click();
        return w->ModalResult();
    });
    int kod = 0;
    QString nev;
    ASSERT_TRUE(Newpar::UjPartnerRogzites(kod, nev));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(nev, "Minta Nyomda Kft.");

    // The detailed query of account 1, code 37, field by field.
    const struct {
        const char *oszlop, *ertek;
    } esetek[] = {{"partnerkod::text", nullptr},
                  {"rovidnev", "Minta Nyomda Kft."},
                  {"bejegyzettnev", "Minta Nyomda Korlátolt Felelősségű Társaság"},
                  {"alapitas_datuma", "2001.02.03"},
                  {"negativ_esemeny_statusz::text", "true"},
                  {"tarsasagi_forma", "Korlátolt felelősségű társaság"},
                  {"tarsasagi_forma_kod::text", "113"},
                  {"cegstatusz", "Működő"},
                  {"bejegyzes_datuma", "2001.02.10"},
                  {"jegyzett_toke_ertek::text", "3000000"},
                  {"jegyzett_toke_devnem", "HUF"},
                  {"fotevekenyseg_datum::text", "2001-02-03 00:00:00"},
                  {"fotevekenyseg_leiras", "Nyomás"},
                  {"fotevekenyseg_teaor", "1812"},
                  {"fotevekenyseg_tipus", "2008"},
                  {"bejegyzettcim_orszag", "Magyarország"},
                  {"bejegyzettcim_irsz", "1011"},
                  {"bejegyzettcim_varos", "Budapest"},
                  {"bejegyzettcim_cim", "Fő utca 1."},
                  {"email", "info@mintanyomda.hu"},
                  {"ksh_szamjel", "12345678-1812-113-01"},
                  {"kozossegi_adoszam", "HU12345678"},
                  {"pclink", "https://example.invalid/pc/12345678"}};
    // Exactly one row is required before the loop, since its queries have no condition and would
    // otherwise be ambiguous.
    ASSERT_EQ(Db().QueryValue(QStringLiteral("select count(*) from partbisnode")), "1");
    for (const auto& e : esetek)
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select %1 from partbisnode").arg(QString::fromLatin1(e.oszlop))),
                  e.ertek ? QString::fromUtf8(e.ertek) : QString::number(kod))
            << e.oszlop;
}

// "Bisnode lekérés" shows the raw answer's short name and registered address.
TEST_F(NewPartnerLookUp, BisnodeCheckShowsTheServiceAnswer)
{
    std::unique_ptr<TNewPartnerForm, TFormDeleter> f(CreateForm<TNewPartnerForm>(nullptr));
    // The click handler takes the tax number from the current record, so one is appended to write
    // it into. It is cancelled at the end and not stored.
    f->Partner->Open();
    f->Partner->Append();
    const struct {
        const char *adoszam, *uzenet;
    } esetek[] = {{"12345678", "Cég: Minta Nyomda Kft.\nCím: \nMagyarország\nBudapest\n1011\nFő utca 1."},
                  {"00000000", "Nem létező cég!"}};
    for (const auto& e : esetek) {
        f->Partner->FieldByName("adoszam")->SetAsString(QString::fromLatin1(e.adoszam));
        // Each click shows one message, so each gets a script of its own. The text is compared
        // exactly, including the line breaks between the parts of the address.
        TDialogScript s;
        s.Expect(QString::fromUtf8(e.uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        f->BisnodeLekeresClick();
        EXPECT_TRUE(s.Ok()) << e.adoszam << ": " << s.Report().toStdString();
    }
    f->Partner->Cancel();
}

}  // namespace

}  // namespace test_bisnode

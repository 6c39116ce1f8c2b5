// Reporting one saved invoice on the test server: schema 3.0 recorded for
// the sender without a network call, 2.0 through a gateway on loopback
// HTTPS (tax number, token, the invoice, its answers and failures), the
// decision not to report, the save that records the decision in its own
// transaction, the gateway transport and its answers, and the data check.
#include "invoicing/nav/navfeladas.h"
#include "hooks/invoiceoutputhooks.h"

#include "framework/tervixcds.h"
#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navinit.h"
#include "invoicing/nav/navportal.h"
#include "invoicing/nav/tervixnav2018.h"
#include "invoicing/navsender/navkuldo.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/db/pgtransaction.h"
#include "tests/invoicing/nav/navszamlak.h"
#include "tests/invoicing/navsender/navtestservice.h"
#include "tests/support/businesssuite.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrlQuery>

#include <algorithm>

#include <gtest/gtest.h>

namespace test_navfeladas {

namespace {

using navtest::Sor;
using navtest::Szamla;
using namespace Tervix_NAV_2018;

// Fixture for the reporting tests. It points the program at a loopback HTTPS server through an ini
// file, seeds the base data and collects notices in a list instead of showing them. The server
// records a request before it picks an answer, so a test can check both what was sent and how the
// program took the reply. Hooks, the time-out and the option table belong to the process, so
// TearDown must put back what a test changed.
class NavFeladas : public tvxtest::BusinessSuite {
protected:
    // Several tests read nav_trans, nav_trans_hist or nav_kliens_log without a where clause and
    // expect exact counts, so a table the reporting writes to has to be in this list.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "pszamfo", "szamal", "pszamal", "fizmod", "partner",
                                            "cegadat", "szamla_utomunka", "autolog", "nav_trans_hist", "nav_trans",
                                            "nav_kliens_log", "nav_keys", "tervixparams", "mailtosend"}};
    // The direct NAVSzamlaKuldes call in the modification test passes the same 375 and 7 by hand;
    // keep them in step.
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};
    tvxtest::THttpsServer Server;
    // Filled by the NAVUzenetProc hook. Tests check its exact size, so a test with several steps
    // clears it before the step it measures.
    QStringList FUzenetek;
    // The gateway's answers by path; every form it received.
    QMap<QByteArray, QByteArray> FValaszok;
    // For replies where the status, the delay or the body length matters, since an FValaszok entry
    // goes out as a complete 200. AtjaroRendben does not clear this map: an entry overrides the
    // good answer until the test removes it.
    QMap<QByteArray, tvxtest::THttpsReply> FKulon;   // a whole reply by path, before FValaszok
    // The body is parsed as a URL-encoded form. Requests that end in 404 are listed too, so the
    // size counts calls, not successes.
    QList<QPair<QByteArray, QUrlQuery>> FKapott;

    // The file lies beside the test executable and is therefore shared by the whole process; SetUp
    // overwrites it and TearDown removes it.
    static QString IniUt() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tervix4.ini"); }

    void SetUp() override
    {
        // Cached state is dropped before the seeding, so that values loaded by an earlier test do
        // not hide the rows inserted here.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        Db().Exec(QString::fromUtf8(navtest::Torzsadatok));
        QFile f(IniUt());
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // missing or stale ini file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The server member already exists here, so its address can be written. The CA file lets
        // the client accept the loopback certificate. The last key is the page the failure notice
        // quotes; the schema 2.0 test compares that text letter for letter.
        f.write("[tervix]\r\nNAVPortalCim=" + Server.Url(QString()).toUtf8() + "\r\nNAVPortalCAFajl="
                + tvxtest::TTestCa::Default().CaFile().toUtf8() + "\r\nNAVElerhetosegOldal=https://nav.example.test\r\n");
        f.close();
        // One handler for all methods and paths. The order is record, then FKulon, then FValaszok,
        // then 404; the "gateway down" case depends on that last step by registering no answers at
        // all.
        Server.Handle("*", "*", [this](const tvxtest::THttpsRequest& r) {
            FKapott.append({r.Path, QUrlQuery(QString::fromUtf8(r.Body))});
            if (FKulon.contains(r.Path))
                return FKulon.value(r.Path);
            if (!FValaszok.contains(r.Path))
                return tvxtest::THttpsReply::Text(404, "nincs");
            return tvxtest::THttpsReply::Text(200, FValaszok.value(r.Path), "application/json");
        });
        // The lambda holds this, and gtest makes a new fixture object for each test, so TearDown
        // has to remove the hook before the object is gone.
        NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    }
    // Returns the process to a state without reporting hooks. Tests that call
    // NavInit::Initialization get a save that reports by itself; the others save first and report
    // by hand, and would find an unexpected attempt if those hooks stayed in place.
    void TearDown() override
    {
        NAV_2018::NAVUzenetProc = nullptr;
        // The question hook of the unknown-outcome test refers to that test's local variables, so
        // it must not outlive the test.
        NAVKerdesProc = nullptr;
        // Undoes the 400 ms set by the unknown-outcome test; the hostile-answer test expects the
        // normal 75 seconds to be in force.
        NAVPortalIdokorlatMs = 75000;
        InvoiceOutputHooks.NAVRogzitesProc = nullptr;
        TervixSzamlaMentes::Regisztral(QStringLiteral("NAV"), nullptr);
        InvoiceOutputHooks.PartnerNAVEllenorzesProc = nullptr;
        InvoiceOutputHooks.NAVBekuldesKellProc = nullptr;
        InvoiceOutputHooks.NAVHelyesbitokBekuldveProc = nullptr;
        QFile::remove(IniUt());
        SzData::Felejt();
        FreeGlobalOpcioTabla();
    }

    void Verzio(const char* V)
    {
        // Deleting first keeps a single row, so a test can switch from 3.0 to 2.0 halfway, as the
        // save test does.
        Db().Exec(QStringLiteral("delete from tervixparams where opcionev = 'NAV_VERZIO';"
                                 "insert into tervixparams (opcionev, ertek) values ('NAV_VERZIO', '%1')")
                      .arg(QLatin1String(V)));
        // The option table is global; freeing it makes the next read see the version just written.
        FreeGlobalOpcioTabla();
    }

    // Saves in a transaction of its own and returns the invoice's key. If Mentes throws, Commit is
    // not reached and the exception goes to the caller; the transaction test relies on this to see
    // a failed save leave no rows.
    int Ment(const TervixSzamlaMentes::TSzamla& sz)
    {
        TPgTransaction tr(Conn());
        const int kod = TervixSzamlaMentes::Mentes(tr, sz).Kod;
        tr.Commit();
        return kod;
    }
    // A one-line forint invoice for the tests that report by hand. Tests that want the save itself
    // to report build their own and set NavFeladas and NavIndok in the header.
    int HufSzamla()
    {
        TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
        sz.Sorok = {Sor("Szórólap A5", "2", "1000", "27")};
        return Ment(sz);
    }
    // Status of each attempt, then of each history step, in order.
    QStringList Sorok(int Kod)
    {
        // concat_ws skips nulls, so the list has two elements only when history exists:
        // "befogadva:T0001 | bekuldendo,bekuldve,befogadva" splits in two, while a
        // "nembekuldendo:" attempt without history gives one. With no attempt the result is one
        // empty string. The coalesce keeps an attempt without a transaction id; otherwise the null
        // would drop it from string_agg.
        return Conn()->QueryValue(QStringLiteral(
                                   "select concat_ws(' | ', (select string_agg(statusz || ':' || coalesce(transaction_id, ''),"
                                   " ',' order by kod) from nav_trans where szamfo_kod = $1), (select string_agg(h.statusz,"
                                   " ',' order by h.kod) from nav_trans_hist h join nav_trans t on t.kod = h.trans_kod"
                                   " where t.szamfo_kod = $1))"),
                               {Kod})
            .toString()
            .split(QStringLiteral(" | "));
    }
    // Counts posts to the create path since FKapott was last cleared. The tax number and token
    // calls, and the modify and storno paths, are left out.
    int Kuldesek() const
    {
        return int(std::count_if(FKapott.cbegin(), FKapott.cend(),
                                 [](const auto& k) { return k.first == "/nav/v2.0/invoice/create"; }));
    }
    // Sets good answers for the three steps a new invoice passes through. Other entries of
    // FValaszok stay as they are, so a test can add paths or replace one of these afterwards.
    void AtjaroRendben(const QByteArray& Szamla = R"({"status":"200","success":"true","transactionId":"T0001"})")
    {
        FValaszok["/nav/v2.0/taxnumber"] = R"({"status":"200","success":"true","taxpayerValidity":"true"})";
        // A recognisable word, so that the log checks can search for it.
        FValaszok["/nav/v2.0/token"] = R"({"status":"200","success":"true","token":"TITKOS-TOKEN-42"})";
        FValaszok["/nav/v2.0/invoice/create"] = Szamla;
    }
};

TEST_F(NavFeladas, Schema30RecordsTheDocumentWithoutANetworkCallAndOnlyOnce)
{
    Verzio("3.0");
    const int kod = HufSzamla();
    // The third argument says whether to report and the fourth is the reason; the latter comes
    // back below as the "ok" in CREATE/ok/3.0.
    EXPECT_TRUE(NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false, QStringLiteral("3.0"),
                                       false));
    EXPECT_EQ(Server.RequestCount(), 0);
    // Nothing follows the colon because no transaction id exists yet: the document is stored and
    // waits for the sender.
    EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldendo:"), QStringLiteral("bekuldendo")}));
    EXPECT_TRUE(Conn()->QueryValue(QStringLiteral("select kuldottxml from nav_trans where szamfo_kod = $1"), {kod})
                    .toString()
                    .startsWith(QLatin1String("<?xml")));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select muvelet || '/' || feladas_indoka || '/' || verzio from nav_trans")),
              QStringLiteral("CREATE/ok/3.0"));
    EXPECT_EQ(FUzenetek, QStringList{QStringLiteral("A TervixPRO NAV beküldő rendszere átvette a számlát.\r\n"
                                                    "A feldolgozás eredményére még várakozni kell.")});
    // Quiet: no notice. An attempt still open refuses a second one.
    FUzenetek.clear();
    // The last argument is now true, yet the refusal still gives its one message, as the size
    // check below shows.
    EXPECT_FALSE(NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false,
                                        QStringLiteral("3.0"), true));
    // A second attempt would show here as "bekuldendo:,bekuldendo:", since the attempts of an
    // invoice are joined with commas.
    EXPECT_EQ(Sorok(kod).first(), QStringLiteral("bekuldendo:"));
    ASSERT_EQ(FUzenetek.size(), 1);
    EXPECT_TRUE(FUzenetek[0].startsWith(QStringLiteral("A NAV szerverre történő beküldés során hibába ütköztünk.")))
        << FUzenetek[0].toStdString();
    // The refused call leaves a log row as well, marked false, so both calls can be traced.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(sikeres::text, ',' order by kod) from nav_kliens_log")),
              QStringLiteral("true,false"));
}

TEST_F(NavFeladas, Schema20PostsThroughTheGatewayAndRecordsEachAnswer)
{
    Verzio("2.0");
    // Each row runs the whole road with its own invoice. A lookup that answers "false" does not
    // stop the report, while a create answer with an empty id or success "false" ends as
    // bekuldesihiba. All four cases reach bekuldve first: the attempt is on record before the
    // answer is judged.
    const struct {
        const char* Nev;
        QByteArray Adoszam, Szamla;
        bool Siker;
        QStringList Sorok;
        const char* Uzenet;   // the start of the one message
    } Esetek[] = {
        {"accepted", R"({"status":"200","success":"true","taxpayerValidity":"true"})",
         R"({"status":"200","success":"true","transactionId":"T0001"})", true,
         {QStringLiteral("befogadva:T0001"), QStringLiteral("bekuldendo,bekuldve,befogadva")},
         "A NAV rendszere átvette a számlát feldolgozásra a következő tranzakció azonosítóval: \r\nT0001\r\n\r\n"},
        {"unknown tax number goes on", R"({"status":"200","success":"true","taxpayerValidity":"false"})",
         R"({"status":"200","success":"true","transactionId":"T0002"})", true,
         {QStringLiteral("befogadva:T0002"), QStringLiteral("bekuldendo,bekuldve,befogadva")},
         "A NAV rendszere átvette"},
        {"empty transaction id", R"({"status":"200","success":"true","taxpayerValidity":"true"})",
         R"({"status":"200","success":"true","transactionId":""})", false,
         {QStringLiteral("bekuldesihiba:"), QStringLiteral("bekuldendo,bekuldve,bekuldesihiba")},
         "A NAV szerverre történő beküldés során hibába ütköztünk. \r\nKérem, hogy ismételje meg a feladást később!"
         "\r\nA NAV szerver rendelkezésre állását a \"https://nav.example.test\" weboldalon tudja ellenőrizni.\r\n"
         "A hiba a következő:\r\nA NAV tranzakció ID üres, vagy nem jött létre!"},
        {"refused login", R"({"status":"200","success":"true","taxpayerValidity":"true"})",
         R"({"status":"200","success":"false","reason":[{"errorCode":"INVALID_SECURITY_USER","message":"rossz"}]})",
         false, {QStringLiteral("bekuldesihiba:"), QStringLiteral("bekuldendo,bekuldve,bekuldesihiba")},
         "A NAV szerverre történő beküldés során hibába ütköztünk. \r\nKérem, hogy ismételje meg a feladást később!"
         "\r\nA NAV szerver rendelkezésre állását a \"https://nav.example.test\" weboldalon tudja ellenőrizni.\r\n"
         "A hiba a következő:\r\nÉrvénytelen bejelentkezési adatok!\r\n"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        FUzenetek.clear();
        FKapott.clear();
        // The order matters: AtjaroRendben writes a good tax number answer, which the next line
        // then replaces with the one of this case.
        AtjaroRendben(e.Szamla);
        FValaszok["/nav/v2.0/taxnumber"] = e.Adoszam;
        // A new invoice per case, so Sorok shows one attempt and the open-attempt check does not
        // interfere.
        const int kod = HufSzamla();
        EXPECT_EQ(NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false,
                                         QStringLiteral("2.0"), false),
                  e.Siker);
        EXPECT_EQ(Sorok(kod), e.Sorok);
        ASSERT_EQ(FUzenetek.size(), 1);
        EXPECT_TRUE(FUzenetek[0].startsWith(QString::fromUtf8(e.Uzenet))) << FUzenetek[0].toStdString();
        // Stops the test before the indexing below if a step is missing. The count is three in the
        // refused cases too, since their failure comes from the third answer.
        ASSERT_EQ(FKapott.size(), 3);
        EXPECT_EQ(FKapott[0].first, "/nav/v2.0/taxnumber");
        EXPECT_EQ(FKapott[0].second.queryItemValue(QStringLiteral("adoszam_ell")), QStringLiteral("11111111"));
        EXPECT_EQ(FKapott[1].second.queryItemValue(QStringLiteral("env")), QStringLiteral("live"));
        // The reference points into FKapott and holds because no further request is made while it
        // is in use.
        const QUrlQuery& sz = FKapott[2].second;
        QStringList nevek;
        for (const auto& i : sz.queryItems())
            nevek << i.first;
        // queryItems keeps the order of the form, so this checks the names and their sequence
        // together.
        EXPECT_EQ(nevek.join(u','), QStringLiteral("token,nyomda_id,ceg_kod,user_kod,szamlaszam,adoszam,szamfo_kod,"
                                                  "szamla,debug"));
        EXPECT_EQ(sz.queryItemValue(QStringLiteral("token")), QStringLiteral("TITKOS-TOKEN-42"));
        // The default decoding may leave percent sequences in place, so the document is read fully
        // decoded before its start is compared.
        EXPECT_TRUE(sz.queryItemValue(QStringLiteral("szamla"), QUrl::FullyDecoded).startsWith(QLatin1String("<?xml")));
    }
    // The token is in no log; the unknown number's note is in its log.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where naplo like '%TITKOS%'"
                                             " or naplo like '%' || encode(convert_to('TITKOS', 'UTF8'), 'hex') || '%'")),
              QStringLiteral("0"));
    // The query runs over the logs of all four invoices; just the case with taxpayerValidity
    // "false" writes this note, hence one.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_kliens_log where naplo like"
                                             " '%hiba ellenére felhaszálói kérésre elkészült számla automatikusan%'")),
              QStringLiteral("1"));
}

// A saved modification and a saved storno go to their own paths with the
// original's number in the document.
TEST_F(NavFeladas, Schema20PostsAModificationAndAStornoToTheirOwnPaths)
{
    Verzio("2.0");
    // Provides the lookup and token answers that both operations share; the two lines below add
    // the paths where the document itself goes.
    AtjaroRendben();
    FValaszok["/nav/v2.0/invoice/modify"] = R"({"status":"200","success":"true","transactionId":"T0002"})";
    FValaszok["/nav/v2.0/invoice/storno"] = R"({"status":"200","success":"true","transactionId":"T0003"})";
    // The original is saved but not reported. The referring invoices need its number, not an
    // attempt of its own.
    const int alap = HufSzamla();
    const QString szam =
        Conn()->QueryValue(QStringLiteral("select szamlaszam from szamfo where kod = $1"), {alap}).toString();
    // Makes an invoice that points to the original by number, with a negative quantity. The Storno
    // flag leads to the storno path; without it, Tipus 5 leads to the modify path.
    auto Hivatkozo = [&](bool Storno) {
        TervixSzamlaMentes::TSzamla h = Szamla(5, "HUF", "1");
        h.Fej.Kapcsoltszamla = szam;
        if (Storno)
            h.Fej.Storno = true;
        else
            h.Fej.Tipus = 5;
        h.Sorok = {Sor("Szórólap A5", "-1", "1000", "27")};
        return Ment(h);
    };
    const struct {
        bool Storno;
        QByteArray Ut;
        const char* Trid;
    } Esetek[] = {{false, "/nav/v2.0/invoice/modify", "befogadva:T0002"},
                  {true, "/nav/v2.0/invoice/storno", "befogadva:T0003"}};
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Ut.constData());
        // Without this the second round would hold six requests, and index 2 would still be the
        // first round's document.
        FKapott.clear();
        const int kod = Hivatkozo(e.Storno);
        EXPECT_TRUE(NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false,
                                           QStringLiteral("2.0"), false));
        ASSERT_EQ(FKapott.size(), 3);
        EXPECT_EQ(FKapott[2].first, e.Ut);
        const QString xml = FKapott[2].second.queryItemValue(QStringLiteral("szamla"), QUrl::FullyDecoded);
        // The number is compared with its tags around it, so that the same text elsewhere in the
        // document does not satisfy the check.
        EXPECT_TRUE(xml.contains(QStringLiteral("<originalInvoiceNumber>") + szam + QStringLiteral("</originalInvoiceNumber>")));
        EXPECT_EQ(Sorok(kod).first(), QLatin1String(e.Trid));
    }
    // Any other operation goes to the bare prefix.
    FKapott.clear();
    FValaszok["/nav/v2.0"] = R"({"status":"200","success":"true","transactionId":"T0004"})";
    QString hibak, id;
    QStringList naplo;
    // Called directly, the post does no lookup and asks for no token, so a single request is
    // expected. "ANNUL" has no path of its own here, a return of 0 means accepted, and id receives
    // the transaction id.
    EXPECT_EQ(NAVSzamlaKuldes(QStringLiteral("TOKEN"), QStringLiteral("ok"), 375, 1, 7, szam, QStringLiteral("11111111"),
                              alap, QStringLiteral("<?xml version=\"1.0\"?><x/>"), 1, hibak, id, false, naplo,
                              QStringLiteral("ANNUL"), QStringLiteral("2.0"), QString()),
              0)
        << hibak.toStdString();
    ASSERT_EQ(FKapott.size(), 1);
    EXPECT_EQ(FKapott[0].first, "/nav/v2.0");
    EXPECT_EQ(id, QStringLiteral("T0004"));
}

TEST_F(NavFeladas, AFailedGatewayStepEndsTheRoadBeforeTheInvoiceIsPosted)
{
    Verzio("2.0");
    // The first message reads "5001.)" because the status 500 is followed directly by "1.)", the
    // number of the first reason. That reason is a plain string and not an object, so the reader
    // reports it as not extractable.
    const struct {
        const char* Nev;
        QByteArray Adoszam, Token;
        const char* Hiba;
    } Esetek[] = {
        {"tax-number lookup refused", R"({"status":"500","success":"false","reason":["x"]})", "",
         "A NAV szervere a következő hibát küldte a QorVantának! Hibaüzenet:5001.)Ismeretlen hiba (a reason"
         " változó nem kinyerhető)!"},
        {"no token", R"({"status":"200","success":"true","taxpayerValidity":"true"})",
         R"({"status":"200","success":"true","token":""})", "Ismeretlen token kérési hiba: A kapott token üres!"},
        {"gateway down", "", "", "A következő HTTP hibát kaptuk: HTTP/1.1 404 Not Found\r\n\r\nHTTP:\r\nStátusz: 404"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        FUzenetek.clear();
        // Clears answers left by the previous case. An empty field in the table registers nothing,
        // so the third case gets 404 already at the tax number lookup.
        FValaszok.clear();
        if (!e.Adoszam.isEmpty())
            FValaszok["/nav/v2.0/taxnumber"] = e.Adoszam;
        if (!e.Token.isEmpty())
            FValaszok["/nav/v2.0/token"] = e.Token;
        const int kod = HufSzamla();
        EXPECT_FALSE(NAVOnlineSzamlaFeladas(false, kod, true, QString(), true, true, false, QStringLiteral("2.0"), false));
        // No attempt is stored when the lookup or the token fails, unlike a failure of the invoice
        // post, which leaves a row. A later retry therefore finds nothing open.
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from nav_trans where szamfo_kod = $1"), {kod}).toInt(), 0);
        ASSERT_EQ(FUzenetek.size(), 1);
        EXPECT_TRUE(FUzenetek[0].contains(QString::fromUtf8(e.Hiba))) << FUzenetek[0].toStdString();
    }
}

// A post whose outcome is unknown (the gateway took the invoice and then
// stalled past the time-out, cut its answer, or failed with a 5xx) leaves
// the attempt open with a message that says so; a retry asks first, posts
// nothing on "no" and, on "yes", closes the old attempt and inserts a new
// one. A 4xx is a refusal: final, and a retry goes without a question.
TEST_F(NavFeladas, Schema20AnUnknownOutcomeStaysOpenAndIsSentAgainOnlyWhenConfirmed)
{
    Verzio("2.0");
    // Must stay well under the 1500 ms delay of the stalled reply below, otherwise that reply
    // would arrive in time and count as accepted.
    NAVPortalIdokorlatMs = 400;
    QStringList kerdesek;
    bool igen = false;
    // Records the question and answers with the current value of igen, so one hook serves both the
    // "no" and the "yes" part. It holds references to locals, which outlive the calls made here.
    NAVKerdesProc = [&](const QString& k) {
        kerdesek << k;
        return igen;
    };
    // The same accepting body is used for the three unknown outcomes. What differs is the
    // delivery: too late, cut after 10 bytes, or under status 500. The body's "success" must not
    // be believed in any of them.
    const QByteArray ok = R"({"status":"200","success":"true","transactionId":"T0009"})";
    tvxtest::THttpsReply akad = tvxtest::THttpsReply::Text(200, ok, "application/json");
    akad.DelayMs = 1500;
    tvxtest::THttpsReply elvag = tvxtest::THttpsReply::Text(200, ok, "application/json");
    elvag.PartialBody = 10;
    const struct {
        const char* Nev;
        tvxtest::THttpsReply Valasz;
        bool Ismeretlen;
    } Esetek[] = {
        {"stall after acceptance", akad, true},
        {"answer cut", elvag, true},
        {"HTTP 500 with an OK body", tvxtest::THttpsReply::Text(500, ok, "application/json"), true},
        {"HTTP 400", tvxtest::THttpsReply::Text(400, "rossz kérés"), false},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Nev);
        FUzenetek.clear();
        FKapott.clear();
        kerdesek.clear();
        igen = false;
        AtjaroRendben();
        // Overrides the create path alone; the tax number and token steps still succeed, so the
        // failure falls on the invoice post.
        FKulon["/nav/v2.0/invoice/create"] = e.Valasz;
        const int kod = HufSzamla();
        // Reports the same invoice each time it is called, so the later calls are retries and meet
        // the attempt the first one left.
        const auto Felad = [&] {
            return NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false,
                                          QStringLiteral("2.0"), false);
        };
        EXPECT_FALSE(Felad());
        EXPECT_EQ(Kuldesek(), 1);
        ASSERT_EQ(FUzenetek.size(), 1);
        // A refusal closes the attempt as bekuldesihiba. Once the good answer is back, the retry
        // posts without a question, and the count reaches 2 because FKapott was not cleared in
        // between.
        if (!e.Ismeretlen) {
            EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldesihiba:"),
                                               QStringLiteral("bekuldendo,bekuldve,bekuldesihiba")}));
            EXPECT_TRUE(FUzenetek[0].contains(QStringLiteral("Kérem, hogy ismételje meg a feladást később!")));
            FKulon.clear();
            EXPECT_TRUE(Felad());
            EXPECT_TRUE(kerdesek.isEmpty());
            EXPECT_EQ(Kuldesek(), 2);
            continue;
        }
        // The attempt stays at bekuldve. The second bekuldve in the history is the step that
        // carries the unknown outcome; the query below finds its marker in the newest row.
        EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldve:"), QStringLiteral("bekuldendo,bekuldve,bekuldve")}));
        EXPECT_TRUE(FUzenetek[0].startsWith(QStringLiteral("A számla beküldésének eredménye ismeretlen: a NAV-hoz"
                                                           " eljuthatott.\r\nNe küldje be újra,")))
            << FUzenetek[0].toStdString();
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select statuszindok from nav_trans_hist h join nav_trans t on"
                                                    " t.kod = h.trans_kod where t.szamfo_kod = $1 order by h.kod desc"
                                                    " limit 1"),
                                     {kod})
                      .toString()
                      .startsWith(NAVIsmeretlenEredmeny),
                  true);
        // "No": nothing goes out, not even the tax number or the token.
        FUzenetek.clear();
        // The size of the whole list is compared, so a lookup or token request would be noticed as
        // well as a second post.
        const int eddig = int(FKapott.size());
        EXPECT_FALSE(Felad());
        EXPECT_EQ(FKapott.size(), eddig);
        ASSERT_EQ(kerdesek.size(), 1);
        EXPECT_TRUE(kerdesek[0].contains(QStringLiteral("a számla kétszer kerülhet a NAV rendszerébe")))
            << kerdesek[0].toStdString();
        EXPECT_EQ(Sorok(kod).first(), QStringLiteral("bekuldve:"));
        ASSERT_EQ(FUzenetek.size(), 1);
        EXPECT_TRUE(FUzenetek[0].contains(
            QStringLiteral("A számla egy korábbi beküldésének eredménye ismeretlen, ezért nem küldtük be újra.")));
        // "Yes": the old attempt is closed, a new one is posted.
        igen = true;
        // Takes the bad reply away, so the confirmed retry meets the answer T0001 set by
        // AtjaroRendben.
        FKulon.clear();
        EXPECT_TRUE(Felad());
        EXPECT_EQ(Kuldesek(), 2);
        // Read in order, the history shows the old attempt's three steps, its closing
        // bekuldesihiba, and then the new attempt's bekuldendo, bekuldve and befogadva. The old
        // attempt is thus closed before the new one is opened.
        EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldesihiba:,befogadva:T0001"),
                                           QStringLiteral("bekuldendo,bekuldve,bekuldve,bekuldesihiba,bekuldendo,"
                                                          "bekuldve,befogadva")}));
    }
}

// From the save's follow-up step: the attempt is on record before the post,
// so a failure after the gateway's answer (the answer's write refused, as a
// crash would leave it) keeps the attempt open, and neither a rerun of the
// queue nor an unconfirmed retry posts the invoice again.
TEST_F(NavFeladas, Schema20AFailureAfterTheAnswerNeverPostsTheInvoiceTwice)
{
    NavInit::Initialization();
    // Set again after Initialization, so that the test's own hook is the one in force whatever
    // Initialization installs.
    NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    // Answers "no", so the retry by hand at the end must refuse.
    NAVKerdesProc = [](const QString&) { return false; };
    Verzio("2.0");
    AtjaroRendben();
    TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
    sz.Sorok = {Sor("Névjegy", "10", "1500", "27")};
    sz.Fej.NavFeladas = 1;
    sz.Fej.NavIndok = QStringLiteral("ok");
    const int kod = Ment(sz);
    // The constraint makes the write of befogadva fail while bekuldendo and bekuldve still pass,
    // so the error falls exactly after the gateway's answer. "not valid" skips the check of
    // existing rows but applies to new writes.
    Db().Exec("alter table nav_trans add constraint valasz_utan check (statusz <> 'befogadva') not valid");
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    // Removed before the reruns, so that a second post, if one were made, could complete and would
    // show in the counts below.
    Db().Exec("alter table nav_trans drop constraint valasz_utan");
    EXPECT_EQ(Kuldesek(), 1);
    // The history ends at bekuldve: the post went out, but its answer is not on record.
    EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldve:"), QStringLiteral("bekuldendo,bekuldve")}));
    // The follow-up entry is no longer pending despite the error. A pending one would be taken up
    // again by the next run of the queue.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from szamla_utomunka where szamfo_kod = $1 and"
                                                " tipus = 'NAV' and kesz is null"),
                                 {kod})
                  .toInt(),
              0);
    // The two ways to a second post are tried in turn: the queue, then a report by hand whose
    // question is answered with "no".
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_FALSE(NAVOnlineSzamlaFeladas(false, kod, true, QStringLiteral("ok"), true, true, false,
                                        QStringLiteral("2.0"), false));
    EXPECT_EQ(Kuldesek(), 1);
    EXPECT_EQ(Sorok(kod).first(), QStringLiteral("bekuldve:"));
}

// The document the save road makes for an invoice, sent by the sender to
// the loopback service with every request checked against the schemas: the
// service receives that very document, it is valid invoice data, and the
// attempt is recorded "befogadva".
TEST_F(NavFeladas, TheSavedInvoicesOwnDocumentIsSentAndAcceptedByTheService)
{
    NavInit::Initialization();
    NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    Verzio("3.0");
    TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
    sz.Sorok = {Sor("Szórólap A5", "1000", "12.5", "27"), Sor("Névjegy", "3", "1500", "5")};
    sz.Fej.NavFeladas = 1;
    sz.Fej.NavIndok = QStringLiteral("ok");
    // Under schema 3.0 the save itself stores the document and opens the attempt that the sender
    // picks up below.
    const int kod = Ment(sz);
    TNavTestService szolgaltatas;
    const auto& k = szolgaltatas.Keys();
    // The keys are stored under the ceg_kod of the attempt just saved, so this insert has to come
    // after the save; before it the select would yield no row and no keys would be written.
    Db().Exec(QStringLiteral("insert into nav_keys (ceg_kod, user_kod, elsodleges, techlogin, techpassword,"
                             " techalairokulcs, techcserekulcs) select ceg_kod, 0, true, '%1', '%2', '%3', '%4'"
                             " from nav_trans where szamfo_kod = %5")
                  .arg(k.Login, k.Password, k.SignKey, k.ExchangeKey)
                  .arg(kod));
    TNavKuldoBeallitas b;
    // Directs the sender to the loopback service and its certificate, so the test does not leave
    // the machine.
    b.Gateway.BaseUrl = szolgaltatas.BaseUrl();
    b.Gateway.CaFile = szolgaltatas.CaFile();
    b.Gateway.TimeoutMs = 20000;
    b.Software.Id = QStringLiteral("HU12345678-TVX0001");
    b.Software.Name = QStringLiteral("Tervix");
    b.Software.MainVersion = QStringLiteral("1.0");
    b.Software.DevName = QStringLiteral("Tervix");
    b.Software.DevContact = QStringLiteral("fejleszto@example.invalid");
    TNavKuldo kuldo(Conn(), b);
    // One round of the sender handles one attempt, the single invoice saved above.
    EXPECT_EQ(kuldo.EgyKor(), 1);
    // The service notes each request it refuses; the list is printed on failure because it tells
    // which check was not met.
    EXPECT_TRUE(szolgaltatas.Refusals().isEmpty()) << szolgaltatas.Refusals().join(u'\n').toStdString();
    ASSERT_EQ(szolgaltatas.Received().size(), 1);
    const QByteArray adat = szolgaltatas.FirstReceived().InvoiceData;
    // Compared byte for byte with the stored text: the sender must send what the save recorded and
    // not build the document anew.
    EXPECT_EQ(adat, Conn()->QueryValue(QStringLiteral("select kuldottxml from nav_trans where szamfo_kod = $1"), {kod})
                        .toString()
                        .toUtf8());
    EXPECT_TRUE(adat.contains("<invoiceNumber>" + Conn()->QueryValue(QStringLiteral("select szamlaszam from szamfo"
                                                                                     " where kod = $1"), {kod})
                                                      .toString()
                                                      .toUtf8()
                              + "</invoiceNumber>"));
    EXPECT_EQ(TNavTestService::SchemaErrors(adat), QString());
    // The id on record must be the one the service handed out for this very request.
    EXPECT_EQ(Sorok(kod).first(), QStringLiteral("befogadva:") + szolgaltatas.FirstReceived().TransactionId);
}

TEST_F(NavFeladas, ADecisionNotToReportIsRecordedAndAMissingInvoiceWritesNothing)
{
    Verzio("3.0");
    const int kod = HufSzamla();
    // With the third argument false nothing is sent, and the call still returns true: recording
    // the decision is the success here.
    EXPECT_TRUE(NAVOnlineSzamlaFeladas(false, kod, false, QStringLiteral("magánszemély"), true, true, false,
                                       QStringLiteral("3.0"), false));
    // The two slashes side by side show that kapcsoltszamla is an empty string; a null would
    // appear as "-".
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select statusz || '/' || feladando::text || '/' || muvelet || '/' ||"
                                             " coalesce(kapcsoltszamla, '-') || '/' || feladas_indoka from nav_trans")),
              QStringLiteral("nembekuldendo/false/NINCS//magánszemély"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans_hist")), QStringLiteral("0"));
    EXPECT_TRUE(FUzenetek.isEmpty());

    // A key 1000 above the saved one has no invoice. The call fails with a message, and the row
    // count below stays at the one from the first decision.
    EXPECT_FALSE(NAVOnlineSzamlaFeladas(false, kod + 1000, false, QString(), true, true, false, QStringLiteral("3.0"),
                                        false));
    ASSERT_EQ(FUzenetek.size(), 1);
    EXPECT_TRUE(FUzenetek[0].startsWith(QStringLiteral(
        "Hiba történt a számla állapot (nem beküldendő) adatbázisba jegyzése során. A hibaüzenet:\r\n")))
        << FUzenetek[0].toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans")), QStringLiteral("1"));
}

TEST_F(NavFeladas, TheSaveRecordsTheDecisionInItsOwnTransaction)
{
    NavInit::Initialization();
    NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    // The same invoice data is saved several times in this test; just NavFeladas and the schema
    // version change between the saves.
    TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
    sz.Sorok = {Sor("Névjegy", "10", "1500", "27")};
    sz.Fej.NavFeladas = 1;
    // A reason with angle brackets and accents, which must come back from the database unchanged.
    sz.Fej.NavIndok = QStringLiteral("<FELADANDÓ SZÁMLA>");

    // 3.0: the attempt commits or rolls back with the invoice.
    Verzio("3.0");
    {
        TPgTransaction tr(Conn());
        TervixSzamlaMentes::Mentes(tr, sz);
        // The attempt was written inside Mentes, so this removes it along with the invoice; the
        // count of 0 below proves they share the transaction.
        tr.Rollback();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from nav_trans")), QStringLiteral("0"));
    const int kod = Ment(sz);
    EXPECT_EQ(Sorok(kod), (QStringList{QStringLiteral("bekuldendo:"), QStringLiteral("bekuldendo")}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select feladas_indoka from nav_trans")), sz.Fej.NavIndok);
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    // Exactly one notice after two saves: the one that was rolled back gave none.
    EXPECT_EQ(FUzenetek, QStringList{QStringLiteral("A TervixPRO NAV beküldő rendszere átvette a számlát.\r\n"
                                                    "A feldolgozás eredményére még várakozni kell.")});
    EXPECT_EQ(Server.RequestCount(), 0);

    // 2.0: not to be reported is recorded in the save; to be reported goes
    // out from the step after the commit.
    Verzio("2.0");
    AtjaroRendben();
    // A decision not to report needs no network, so it is recorded within the save under 2.0 as
    // well.
    sz.Fej.NavFeladas = 0;
    const int nem = Ment(sz);
    EXPECT_EQ(Sorok(nem).first(), QStringLiteral("nembekuldendo:"));
    sz.Fej.NavFeladas = 1;
    const int igen = Ment(sz);
    // Under 2.0 an invoice to be reported has no attempt yet after the commit. The gateway is
    // called from the follow-up step, so a slow or failing network cannot hold the save's
    // transaction open.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from nav_trans where szamfo_kod = $1"), {igen}).toInt(), 0);
    FUzenetek.clear();
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(Sorok(igen), (QStringList{QStringLiteral("befogadva:T0001"), QStringLiteral("bekuldendo,bekuldve,befogadva")}));
    EXPECT_EQ(Sorok(nem).first(), QStringLiteral("nembekuldendo:"));
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select feladas_indoka from nav_trans where szamfo_kod = $1"), {igen}).toString(),
              sz.Fej.NavIndok);
    // Two invoices were saved under 2.0, but the one not to be reported gives no notice.
    EXPECT_EQ(FUzenetek.size(), 1);
}

// The reporting step joins the save's transaction: a save that fails after
// the step leaves no report row, a failed write of the step fails the save,
// and a save on another connection than the one the report reads through
// is refused by the step.
TEST_F(NavFeladas, TheReportingStepJoinsTheSavesTransaction)
{
    NavInit::Initialization();
    NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    Verzio("3.0");
    TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
    sz.Sorok = {Sor("Névjegy", "10", "1500", "27")};
    sz.Fej.NavFeladas = 1;
    sz.Fej.NavIndok = QStringLiteral("ok");
    // Counts attempts, history steps, log rows and invoices in one text. "0/0/0/0" means a failed
    // save left nothing behind and "1/1/1/1" that one save wrote a row to each table.
    const auto sorok = [] {
        return Db().QueryValue(QStringLiteral("select (select count(*) from nav_trans) || '/' || (select count(*) from"
                                              " nav_trans_hist) || '/' || (select count(*) from nav_kliens_log) || '/'"
                                              " || (select count(*) from szamfo)"));
    };
    // The error comes after Mentes has done its writes. Leaving the block without Commit rolls the
    // transaction back, and the report rows go with the invoice.
    EXPECT_THROW(
        {
            TPgTransaction tr(Conn());
            TervixSzamlaMentes::Mentes(tr, sz);
            throw Exception(QStringLiteral("a mentés később hibázik"));
        },
        Exception);
    EXPECT_EQ(sorok(), QStringLiteral("0/0/0/0"));

    // Makes the log insert of the reporting step fail, as saved invoices have positive keys. The
    // error must come out of the save and not be swallowed, or an invoice would exist without its
    // report.
    Db().Exec("alter table nav_kliens_log add constraint hibas_iras check (szamla_kod < 0) not valid");
    EXPECT_THROW(Ment(sz), Exception);
    Db().Exec("alter table nav_kliens_log drop constraint hibas_iras");
    EXPECT_EQ(sorok(), QStringLiteral("0/0/0/0"));

    std::unique_ptr<TPgConnection> masik = Db().Connect();
    {
        // The transaction runs on the second connection while the report reads through the usual
        // one, where the uncommitted invoice is not visible. The block ends the transaction before
        // the rows are counted.
        TPgTransaction tr(masik.get());
        EXPECT_THROW(TervixSzamlaMentes::Mentes(tr, sz), Exception);
    }
    EXPECT_EQ(sorok(), QStringLiteral("0/0/0/0"));

    // The same data now saves on the usual connection, which shows that the earlier failures came
    // from the obstacles and not from the invoice.
    Ment(sz);
    EXPECT_EQ(sorok(), QStringLiteral("1/1/1/1"));
}

TEST_F(NavFeladas, TheGatewayTransportLogsItsBytesAndReadsItsAnswers)
{
    FValaszok["/nav/v2.0/token"] = R"({"status":"200","success":"true","token":"TITKOS-TOKEN-42"})";
    QStringList naplo;
    QString valasz, hiba;
    const QString elotag = NAVPortalElotag(QStringLiteral("2.0"));
    // Fields are given as "name=value" texts. A return of 0 means an answer was read into valasz;
    // the last argument chooses between a normal post and HEAD.
    EXPECT_EQ(NAVPortalHivas(elotag + QStringLiteral("/token"), {QStringLiteral("token=TITKOS-TOKEN-42"),
                                                                 QStringLiteral("adoszam=12345678")},
                             valasz, hiba, naplo, false),
              0);
    // The log holds the bytes sent as upper-case hex, so the token is looked for both as plain
    // text and in that form. The adoszam field must be present in hex, which shows that the log is
    // not merely empty.
    const QString egesz = naplo.join(u'\n');
    EXPECT_FALSE(egesz.contains(QLatin1String("TITKOS"))) << egesz.toStdString();
    EXPECT_FALSE(egesz.contains(QString::fromLatin1(QByteArray("TITKOS").toHex().toUpper())));
    EXPECT_TRUE(egesz.contains(QString::fromLatin1(QByteArray("adoszam=12345678").toHex().toUpper())));

    // HEAD: "OK", and only the request in the bytes sent.
    naplo.clear();
    EXPECT_EQ(NAVPortalHivas(elotag + QStringLiteral("/token"), {QStringLiteral("adoszam=12345678")}, valasz, hiba,
                             naplo, true),
              0);
    EXPECT_EQ(valasz, QStringLiteral("OK"));
    EXPECT_EQ(Server.Requests().last().Method, "HEAD");
    // With HEAD the form fields are not sent, so their hex must be missing; naplo was cleared
    // above to keep the first call's bytes out of this check.
    EXPECT_FALSE(naplo.join(u'\n').contains(QString::fromLatin1(QByteArray("adoszam=").toHex().toUpper())));
    // An error status is no answer.
    EXPECT_EQ(NAVPortalHivas(elotag + QStringLiteral("/nincs"), {}, valasz, hiba, naplo, false), -1);
    EXPECT_TRUE(hiba.contains(QStringLiteral("Státusz: 404\r\nSzöveg: Not Found"))) << hiba.toUtf8().toHex().toStdString();

    // The fourth case shows the rules for reasons. They are numbered from 1; an object's fields
    // keep their order in the text, zeta before alfa; an empty array has its own message; a string
    // or an empty object is not extractable. Status comes before success in the result although
    // the answer has them reversed. The last case shows that numbers and booleans are accepted and
    // turned into text.
    const struct {
        const char* Tipus;
        const char* Valasz;
        const char* Ki;   // the lines, or the error raised
    } Esetek[] = {
        {"Token", "[1]", "A JSON adathalmaz feldolgozás közben hiba történt. A hibaüzenet: Az adathalmaz típusa nem"
                         " az elvárt, hanem tömb!"},
        {"Token", "<html>", "A JSON adathalmaz feldolgozás közben hiba történt. A hibaüzenet: Az adathalmaz"
                            " értelmezése nem sikerült!"},
        {"Szamla", R"({"status":"200","success":"true"})", "A JSON adathalmaz feldolgozás közben hiba történt. A"
                                                          " hibaüzenet: A(z) \"transactionId\" érték nem található!"},
        {"Szamla",
         R"({"success":"false","status":"400","requestId":"R1","reason":[{"zeta":"1","alfa":"b"},[],"x",{}]})",
         "status=400|success=false|requestId=R1|hibak=\r\n1.)zeta = 1\r\nalfa = b\r\n2.)Ismeretlen hiba (a reason"
         " változó üres tömb)!\r\n3.)Ismeretlen hiba (a reason változó nem kinyerhető)!\r\n4.)Ismeretlen hiba (a"
         " reason változó nem kinyerhető)!"},
        {"Adoszam", R"({"status":200,"success":true,"taxpayerValidity":false})",
         "status=200|success=true|taxpayerValidity=false"},
    };
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Valasz);
        QStringList lista, kn;
        QString ki;
        // The reader raises an exception for an unusable answer and fills the list otherwise. Both
        // results go into ki, so one comparison serves all rows.
        try {
            NAVPortalValaszElemzes(QString::fromLatin1(e.Tipus), QString::fromUtf8(e.Valasz), lista, kn);
            ki = lista.join(u'|');
        } catch (const Exception& x) {
            ki = x.Message();
        }
        EXPECT_EQ(ki, QString::fromUtf8(e.Ki));
    }
}

// Each hostile answer of the maker's gateway ends the call as -2 (the
// gateway may hold it) with the policy's text within the deadline (the 75 s
// time-outs kept, the deadline capped), memory bounded by the link's 4 MiB;
// an answer of the wrong JSON type is refused by the reader.
TEST_F(NavFeladas, HostileGatewayAnswersEndTheCallInTimeAndMemory)
{
    // 4 MiB, that is 4,194,304 bytes. The oversized reply is three times as long, 12 MiB, so
    // reading must stop well before its end.
    constexpr qint64 limit = 4LL * 1024 * 1024;
    const QString url = Server.Url(QStringLiteral("/hostile"));
    // The first function sets up the server for one kind of bad answer; the second makes the call
    // and returns its error text. An empty text would mean that the answer was accepted.
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            Server.Handle("POST", "/hostile", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, R"({"status":"200","success":"true","token":"T-1"})", "[1]", 3 * limit,
                                             "application/json");
            });
        },
        [&] {
            QStringList naplo, lista, kn;
            QString valasz, hiba;
            const int k = NAVPortalHivas(url, {QStringLiteral("adoszam=12345678")}, valasz, hiba, naplo, false);
            // The return code is put before the text, so that the expected values below check the
            // -2 as well as the message.
            if (k != 0)
                return QString::number(k) + QLatin1Char(' ') + hiba;
            try {
                NAVPortalValaszElemzes(QStringLiteral("Token"), valasz, lista, kn);
            } catch (const Exception& e) {
                return e.Message();
            }
            return QString();
        });
    // The gateway may hold a request that ended after the connection stood: -2.
    const QString elotag = QStringLiteral("-2 A következő HTTP hibát kaptuk: ");
    // The fifth text has no -2 prefix: "[1]" arrives as a complete answer, the transport returns
    // 0, and it is the reader that rejects the type. Status 500 counts as -2, in line with the
    // unknown outcome of a 5xx in the reporting test.
    tvxtest::ExpectHostileAnswersRefused(
        eredmeny, limit,
        {elotag + TNetPolicy::DeadlineText(3000), elotag + TNetPolicy::DeadlineText(3000),
         elotag + TNetPolicy::TooLargeText(limit), elotag + TNetPolicy::TruncatedText(),
         QStringLiteral("Az adathalmaz típusa nem az elvárt, hanem tömb!"), elotag + QStringLiteral("HTTP/1.1 500")});
}

TEST_F(NavFeladas, TheDataCheckNamesWhatTheServiceWouldRefuse)
{
    TTervixClientDataSet fej, tetelek;
    for (const char* m : {"nev", "adoszam", "ISZ", "varos", "utca", "dev"})
        fej.FieldDefs().Add(QString::fromLatin1(m), ftString, 60);
    for (const char* m : {"partner", "orszagtipus", "cegkod"})
        fej.FieldDefs().Add(QString::fromLatin1(m), ftInteger);
    for (const char* m : {"kelt", "teljesites", "fizetes"})
        fej.FieldDefs().Add(QString::fromLatin1(m), ftDate);
    fej.FieldDefs().Add(QStringLiteral("arfolyam"), ftFloat);
    fej.CreateDataSet();
    tetelek.FieldDefs().Add(QStringLiteral("nev"), ftString, 60);
    tetelek.FieldDefs().Add(QStringLiteral("me"), ftString, 10);
    for (const char* m : {"NETTO", "AFA", "DB"})
        tetelek.FieldDefs().Add(QString::fromLatin1(m), ftFloat);
    tetelek.CreateDataSet();
    // A partner the check takes for a private person. Partner 5, used further down, comes from the
    // seeded data and is domestic.
    Db().Exec(QStringLiteral("insert into partner (code, company, orszagtipus, hitelkeret) values (8, 'Kiss Anna', 3, 0)"));
    // Replaces the header with a single row. The payment date is left unset on purpose: it causes
    // one of the errors expected in the domestic case.
    const auto Fej = [&](int Partner, const char* Adoszam, const char* Isz) {
        fej.EmptyDataSet();
        fej.Append();
        fej.FieldByName(QStringLiteral("partner"))->SetAsInteger(Partner);
        fej.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Vevő Kft."));
        fej.FieldByName(QStringLiteral("adoszam"))->SetAsString(QString::fromLatin1(Adoszam));
        fej.FieldByName(QStringLiteral("ISZ"))->SetAsString(QString::fromLatin1(Isz));
        fej.FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Budapest"));
        fej.FieldByName(QStringLiteral("utca"))->SetAsString(QStringLiteral("Váci út 1."));
        fej.FieldByName(QStringLiteral("dev"))->SetAsString(QStringLiteral("Ft"));
        fej.FieldByName(QStringLiteral("cegkod"))->SetAsInteger(0);
        fej.FieldByName(QStringLiteral("arfolyam"))->SetAsFloat(1);
        for (const char* m : {"kelt", "teljesites"})
            fej.FieldByName(QString::fromLatin1(m))->SetAsDateTime(EncodeDate(2026, 3, 1));
        fej.Post();
    };
    // Adds an item to those already there; the item table is emptied separately at the end.
    const auto Tetel = [&](const char* Nev, const char* Me) {
        tetelek.Append();
        tetelek.FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(Nev));
        tetelek.FieldByName(QStringLiteral("me"))->SetAsString(QString::fromLatin1(Me));
        for (const char* m : {"NETTO", "AFA", "DB"})
            tetelek.FieldByName(QString::fromLatin1(m))->SetAsFloat(27);
        tetelek.Post();
    };
    struct TKi {
        QString PartnerHiba, Hibak, Osszegzes, Tipp;
        bool Feladando = false;
        TNAVMemo Memo;
    };
    // The flag goes in as true and must come back false, so the check has to set it itself. The
    // results are gathered in one value so that each case can test just the fields it needs.
    const auto Ellenoriz = [&](bool Kozvetlen) {
        TKi k;
        bool jelzo = true;
        PartnerNAVEllenorzes(Kozvetlen, &fej, &tetelek, k.PartnerHiba, k.Feladando, k.Hibak, jelzo, k.Osszegzes, true,
                             &k.Memo, k.Tipp);
        EXPECT_FALSE(jelzo);
        return k;
    };

    // 2.0, a private person: no further checks, not to be reported.
    Verzio("2.0");
    Fej(8, "", "1134");
    // There are no items yet, still Hibak stays empty: for a private person the check ends before
    // it looks at the items.
    TKi k = Ellenoriz(true);
    EXPECT_FALSE(k.Feladando);
    EXPECT_EQ(k.Hibak, QString());
    EXPECT_EQ(k.Osszegzes, QStringLiteral("A partner nem belföldi típusú!\r\nA partner belföldi magánszemély!\r\n"
                                          "Belföldi magánszemélynek a NAV adatszolgáltatás nem lehetséges!\r\nHa ez a"
                                          " személy egyéni vállalkozó, akkor legyen szíves a típusát módosítani erre:"
                                          " Belföldi!"));
    EXPECT_EQ(k.Tipp, QStringLiteral("Ha egyéni vállalkozó, kérem állítsa át!"));
    EXPECT_EQ(k.Memo.Szin, TNAVMemoSzin::Alap);

    // A missing partner.
    Fej(99, "", "");
    k = Ellenoriz(true);
    // A missing partner is reported in its own field and colours the memo red, while the data
    // errors of the domestic case give orange.
    EXPECT_EQ(k.PartnerHiba, QStringLiteral("Nem létező partner!"));
    EXPECT_EQ(k.Memo.Szin, TNAVMemoSzin::Piros);

    // Domestic: the first bad item, the buyer's short postcode, the slashes,
    // the missing payment date and keys; the caller's grid stays put.
    Verzio("3.0");
    Fej(5, "11111111/2/42", "");
    // The second item lacks its name and the third its unit. The expected text names just the
    // first fault, so the item check stops there.
    Tetel("Plakát", "db");
    Tetel("", "db");
    Tetel("Szórólap", "");
    // Puts the cursor on the last item. The check has to walk through the same data set and must
    // leave the caller's position where it was.
    tetelek.Last();
    k = Ellenoriz(false);
    EXPECT_TRUE(tetelek.Eof() || tetelek.RecNo() == 3);
    // The invoice still counts as one to be reported; the errors are listed beside that decision
    // and do not change it.
    EXPECT_TRUE(k.Feladando);
    // The order is fixed: item, postcode, tax number, payment date, key. The last one appears
    // because nav_keys has no row in this test.
    EXPECT_EQ(k.Hibak, QStringLiteral(" - Egy tétel neve üres!\r\n - A(z) vevő"
                                      " irányítószám túl rövid (\"\")!\r\n - A(z) vevő adószámában érvénytelen karakterek"
                                      " szerepelnek (\"11111111/2/42\")!\r\n- A számla dátum mező (\"fizetés\") kitöltetlen!\r\n"
                                      " - Nincs megfelelő NAV kulcs a feladáshoz."));
    EXPECT_EQ(k.Osszegzes, QStringLiteral("<FELADANDÓ SZÁMLA>\r\nA partner belföldi típusú!\r\nKötelező feladás minden"
                                          " számla esetén!"));
    EXPECT_EQ(k.Memo.Szin, TNAVMemoSzin::Narancs);
    EXPECT_TRUE(k.Memo.Szoveg.startsWith(k.Osszegzes + QStringLiteral("\r\nHibák: \r\n")));

    // No items at all.
    tetelek.EmptyDataSet();
    // The header is unchanged, so its errors follow after the missing items; therefore just the
    // start of the text is compared.
    const QString nincs = Ellenoriz(true).Hibak;
    EXPECT_TRUE(nincs.startsWith(QStringLiteral("- Nincsenek tételek!"))) << nincs.toStdString();
}

}  // namespace

}  // namespace test_navfeladas

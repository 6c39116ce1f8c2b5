// Incoming invoices to the tax-accounting service against a loopback HTTPS
// server that checks the identification headers and records the form: the
// fields in the service's order, the status texts, a failing read-back
// after a good send, a declined and an accepted re-send, the invoices that
// stop before sending, and no authorization value in the log.
#include "invoicing/accounting/ntaxfeladas.h"
#include "invoicing/accounting/tervixapi_novitax.h"
#include "invoicing/accounting/keszletfeladas.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include "framework/mailsecret.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/accounting/fizetesfixture.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QUrl>

#include <memory>

#include "platform/core/utf8.h"

namespace test_ntaxfeladas {

namespace {

// The options hold this value protected while the POST handler compares it in plain form, so a
// send succeeds once it has been unprotected. The log check searches for this exact text, so it
// must be distinctive enough not to turn up in a log line by chance.
const char* const Kulcs = "titkos-kulcs-4711";

// Keeps the body's order and any repeated name, so a test can compare the whole sequence. A part
// without '=' counts as a name in full, because left(-1) returns the whole array.
QStringList Mezonevek(const QByteArray& Body)
{
    QStringList r;
    for (const QByteArray& p : Body.split('&')) {
        QByteArray n = p.left(p.indexOf('='));
        // The plus signs must become spaces before percent-decoding. The other way round, a real
        // plus sent as %2B would be turned into a space as well.
        n.replace('+', ' ');
        r << QUrl::fromPercentEncoding(n);
    }
    return r;
}

QString Mezo(const QByteArray& Body, const QString& Nev)
{
    for (const QByteArray& p : Body.split('&')) {
        // Both cuts use the first '=', so a further '=' inside the value stays part of it.
        QByteArray n = p.left(p.indexOf('=')), v = p.mid(p.indexOf('=') + 1);
        n.replace('+', ' ');
        v.replace('+', ' ');
        if (QUrl::fromPercentEncoding(n) == Nev)
            return QUrl::fromPercentEncoding(v);
    }
    return QStringLiteral("<none>");
}

// Gives each test a loopback server that plays the service, options pointing at it and four
// incoming invoices. Tests steer the server's answers through the two status fields and read the
// recorded outcome with Sor.
class WebTaxFeladas : public fizetesteszt::FizetesSuite {
protected:
    // The re-send test counts the rows of this table without a filter, so rows left by another
    // test would upset it.
    tvxtest::TTruncateEachTest FTobbi{Db(), {"ntax_feladas_be"}};
    tvxtest::THttpsServer Szerver;
    // The handlers read these through the captured this when a request arrives, so a test can
    // change a status between two sends without registering a handler again.
    int PostStatusz = 201, GetStatusz = 200;

    void SetUp() override
    {
        // The base must run first: the statements below update partners 5 and 6 but do not insert
        // them.
        FizetesSuite::SetUp();
        // A wrong or missing identification header gives 401 and so a failed send. Every test that
        // posts an invoice through this handler therefore checks the three headers too.
        Szerver.Handle("POST", "/api/inbound_invoices", [this](const tvxtest::THttpsRequest& r) {
            if (r.Header("X-Authorization") != Kulcs || r.Header("X-Db-uid") != "db-42" || r.Header("X-Taxnumber") != "12345676")
                return tvxtest::THttpsReply::Text(401, "bad headers");
            // The refusal is HTML with tags and entities on purpose: the last test of unsendable
            // invoices expects it in the history as plain, decoded text.
            if (PostStatusz == 422)
                return tvxtest::THttpsReply::Text(422, "<p>Hib&aacute;s &amp; hi&aacute;nyos</p>", "text/html");
            return tvxtest::THttpsReply::Text(PostStatusz, "{\"id\": 9}", "application/json");
        });
        // The body is the same whatever GetStatusz says, so a failing read-back differs by its
        // status alone. The client test reads the rate 1.5 and the tax id 3 from here.
        Szerver.Handle("GET", "/api/inbound_invoices", [this](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(GetStatusz, "[{\"original_id\": \"SZ-1\", \"currency_rate\": 1.5,"
                                                          " \"invoice_items\": [{\"name\": \"Papír\", \"tax_id\": 3}]}]",
                                              "application/json");
        });
        // The demo switch selects the demo address, here the loopback server, and the CA file lets
        // the client verify that server's certificate. The array id 3 comes back as
        // invoice_array_id in the form.
        TTervixOpcioTabla* o = GlobalOpcioTabla();
        o->WriteBool(QStringLiteral("Novitax.WebTax.DEMO"), true);
        o->WriteOption(QStringLiteral("Novitax.WebTax.DemoURL"), Szerver.Url(QStringLiteral("/api")));
        o->WriteOption(QStringLiteral("Novitax.WebTax.CaFile"), tvxtest::TTestCa::Default().CaFile());
        o->WriteOption(QStringLiteral("Novitax.WebTax.Db-uid"), QStringLiteral("db-42"));
        o->WriteOption(QStringLiteral("Novitax.WebTax.Taxnumber"), QStringLiteral("12345676"));
        o->WriteOption(QStringLiteral("Novitax.WebTax.Authorization"), MailSecret::ProtectSecret(QString::fromLatin1(Kulcs)));
        o->WriteInt(QStringLiteral("Novitax.WebTax.InboundInvoiceArrayID"), 3);
        // Each invoice has its role: 41 is in a foreign currency from a foreign partner, with one
        // line lacking a unit; 42 is a cancelling invoice in "Ft"; 43 has a line with the tax rate
        // 7, which is refused; 44 has no lines at all.
        Db().Exec("update partner set adoszam = 'DE 123 456 789', orszagtipus = 1, orszag = 'Anglia' where code = 6;"
                  "update partner set adoszam = '12345676-2-41', orszagtipus = 0, orszag = 'Magyarország' where code = 5;"
                  "insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, isz, varos, utca, kelt, teljesites, fizetes,"
                  " fizmod, dev, arfolyam, netto, afa, storno) values"
                  " (41, 6, 'UK-77', 'B1', 1, 'Supplier Ltd', 'W1 2AB', 'London', 'Baker St 1', '2021-03-01', '2021-02-27',"
                  " '2021-03-31', 2, 'EUR', 390.5, 100, 27, false),"
                  " (42, 5, 'SZ-1', 'B2', 1, 'Vevő Kft.', '6720', 'Szeged', 'Fő u. 1', '2021-03-01', '2021-03-01', '2021-03-09',"
                  " 1, 'Ft', 1, 100, 0, true),"
                  " (43, 5, 'SZ-2', 'B3', 1, 'Vevő Kft.', '6720', 'Szeged', 'Fő u. 1', '2021-03-01', '2021-03-01', '2021-03-09',"
                  " 1, 'HUF', 1, 100, 7, false),"
                  " (44, 5, 'SZ-3', 'B4', 1, 'Vevő Kft.', null, null, null, '2021-03-01', '2021-03-01', '2021-03-09', 1, 'HUF', 1,"
                  " 0, 0, false);"
                  "insert into bszamal (bszamfo, nev, me, db, netto, afa) values"
                  " (41, 'Paper A4', null, 2.5, 12.25, 27), (41, 'Ink & toner', 'kg', 1, 40, 5),"
                  " (42, 'Posta', 'db', 1, 100, 0), (43, 'Hibás', 'db', 1, 100, 7)");
    }

    // Joins the recorded row with '|': section 0 is the status, 1 the sending date, 2 the
    // cancelled invoice's code, and 3 onwards the history. The nullable columns become '-', since
    // one null operand would make the whole concatenation null. The history comes last, so
    // section(…, 3) returns it whole.
    QString Sor(int Kod) const
    {
        return Ertek(QStringLiteral("select statusz || '|' || coalesce(feladva::text, '-') || '|' || coalesce(storno_szamla_kod::text,"
                                    " '-') || '|' || statuszhist from ntax_feladas_be where szamla_kod = ")
                     + QString::number(Kod));
    }
};

TEST_F(WebTaxFeladas, TheInvoiceGoesAsAFormInTheServicesOrderWithTheThreeHeaders)
{
    // Buffering has to be on before the send, or the exchange would be missing from the list
    // examined at the end.
    TervixNaplo::NaploPufferbeIs(true, true);
    {
        TDialogScript script;
        script.Expect(L("A bejövő számla WebTax beküldése sikeres!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(41));
    }
    // The lines are copied out before the next call changes the buffering, and the checks below
    // work on the copy.
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    // An assertion, not an expectation, because first() below needs a non-empty list. The POST
    // precedes the read-back, so the first request is the form.
    ASSERT_EQ(Szerver.RequestCount(), 2) << "the send and its read-back";
    const tvxtest::THttpsRequest post = Szerver.Requests().first();
    EXPECT_EQ(post.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(post.Header("Accept"), "application/json");
    // Twenty head fields come first, then five for each line, with the line's index counted from
    // 0. Comparing the joined names catches a missing, extra or moved field alike.
    EXPECT_EQ(Mezonevek(post.Body).join(QLatin1Char(' ')),
              "partner_name partner_tax_number partner_zip_code partner_town partner_address partner_country_code fulfill_date"
              " create_date payment_due_date type_code currency_code language_code currency_rate tax_currency_rate"
              " accounting_currency_rate invoice_array_id brutto_prices original_id partner_eu_tax_number exchange_place_id"
              " invoice_items[0][name] invoice_items[0][price] invoice_items[0][unit] invoice_items[0][quantity]"
              " invoice_items[0][tax_id] invoice_items[1][name] invoice_items[1][price] invoice_items[1][unit]"
              " invoice_items[1][quantity] invoice_items[1][tax_id]");
    // Several values are converted on the way: "DE 123 456 789" loses its spaces and goes to the
    // EU field, leaving the domestic one empty; "W1 2AB" becomes "W12AB"; "Anglia" becomes "GB"; a
    // null unit becomes "db"; the rates 27 and 5 become the tax ids 3 and 4; payment mode 2
    // becomes "TRANSFER".
    const struct {
        const char* Nev;
        const char* Ertek;
    } mezok[] = {{"partner_name", "Supplier Ltd"}, {"partner_tax_number", ""}, {"partner_eu_tax_number", "DE123456789"},
                 {"partner_zip_code", "W12AB"}, {"partner_country_code", "GB"}, {"language_code", "GB"},
                 {"fulfill_date", "2021-02-27"}, {"create_date", "2021-03-01"}, {"payment_due_date", "2021-03-31"},
                 {"type_code", "TRANSFER"}, {"currency_code", "EUR"}, {"currency_rate", "390.5"},
                 {"accounting_currency_rate", "390.5"}, {"invoice_array_id", "3"}, {"brutto_prices", "0"},
                 {"original_id", "UK-77"}, {"exchange_place_id", "1"}, {"invoice_items[0][price]", "12.25"},
                 {"invoice_items[0][unit]", "db"}, {"invoice_items[0][quantity]", "2.5"}, {"invoice_items[0][tax_id]", "3"},
                 {"invoice_items[1][name]", "Ink & toner"}, {"invoice_items[1][unit]", "kg"}, {"invoice_items[1][tax_id]", "4"}};
    for (const auto& m : mezok)
        EXPECT_EQ(Mezo(post.Body, QString::fromLatin1(m.Nev)), L(m.Ertek)) << m.Nev;
    EXPECT_EQ(Sor(41).section(QLatin1Char('|'), 0, 0), "Feladva");
    EXPECT_EQ(Sor(41).section(QLatin1Char('|'), 1, 1), QDate::currentDate().toString(Qt::ISODate));
    for (const QString& s : naplo)
        EXPECT_FALSE(s.contains(QString::fromLatin1(Kulcs))) << qPrintable(s);
    // Without this, the loop above would also pass if the headers were not logged at all.
    EXPECT_TRUE(naplo.filter(QStringLiteral("X-Authorization")).size() > 0) << "the exchange is logged, masked";
    EXPECT_FALSE(naplo.filter(QStringLiteral("rest_POST: ") + Szerver.Url(QStringLiteral("/api/inbound_invoices"))).isEmpty());
}

TEST_F(WebTaxFeladas, AFailingReadBackAfterAGoodSendRecordsTheSendAndAReSendAsks)
{
    // The POST still answers 201, so the invoice has arrived. The call must return true and record
    // the send, although the user is also told of the failed read-back.
    GetStatusz = 500;
    {
        TDialogScript script;
        script.Expect(L("A számla beküldve, de a visszaolvasás nem sikerült: HTTP Error: 500"), L("OK"), TDialogScript::Substring);
        script.Expect(L("A bejövő számla WebTax beküldése sikeres!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(42));
    }
    // The whole row is kept, so that the declined re-send can be compared in every recorded
    // column, history included.
    const QString elso = Sor(42);
    EXPECT_EQ(elso.section(QLatin1Char('|'), 0, 0), "Feladva");
    EXPECT_EQ(elso.section(QLatin1Char('|'), 2, 2), "0") << "a cancelling invoice";
    // A history entry ends in CR LF, so one pair means one entry: the failed read-back adds none
    // of its own.
    EXPECT_EQ(elso.section(QLatin1Char('|'), 3).count(QStringLiteral("\r\n")), 1);
    {
        TDialogScript script;
        script.Expect(L("Korábban sikeresen elküldött számla! Elküldi újra?"), L("Nem"), TDialogScript::Exact);
        // Declining the question is not an error, so the call still returns true.
        EXPECT_TRUE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(42));
    }
    // The two requests are the first POST and its failed GET.
    EXPECT_EQ(Szerver.RequestCount(), 2) << "a declined re-send sends nothing";
    EXPECT_EQ(Sor(42), elso) << "and records nothing";
    GetStatusz = 200;
    {
        TDialogScript script;
        script.Expect(L("Korábban sikeresen elküldött számla! Elküldi újra?"), L("Igen"), TDialogScript::Exact);
        script.Expect(L("A bejövő számla WebTax beküldése sikeres!"), L("OK"), TDialogScript::Exact);
        EXPECT_TRUE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(42));
    }
    // The accepted re-send updates the invoice's existing row and does not insert a second one.
    EXPECT_EQ(Ertek("select count(*) from ntax_feladas_be"), "1");
    EXPECT_EQ(Sor(42).section(QLatin1Char('|'), 3).count(L(" Feladva - ")), 2) << "one history line per attempt";
    // Requests 0 and 1 belong to the first send and the declined attempt added none, so index 2 is
    // the second POST.
    const tvxtest::THttpsRequest post = Szerver.Requests()[2];
    EXPECT_EQ(Mezo(post.Body, QStringLiteral("type_code")), "CASH");
    EXPECT_EQ(Mezo(post.Body, QStringLiteral("currency_code")), "HUF") << "Ft is the forint";
    // The field is left out for this forint invoice, not sent empty; the euro invoice 41 sends
    // "1".
    EXPECT_EQ(Mezo(post.Body, QStringLiteral("exchange_place_id")), "<none>");
    EXPECT_EQ(Mezo(post.Body, QStringLiteral("partner_tax_number")), "12345676-2-41");
    EXPECT_EQ(Mezo(post.Body, QStringLiteral("partner_country_code")), "HU");
}

TEST_F(WebTaxFeladas, AnInvoiceThatCannotBeSentRecordsItsErrorAndSendsNothing)
{
    // Elotte is SQL run just before the case. The third case makes partner 6 domestic, so that its
    // short tax number falls under the Hungarian check.
    const struct {
        int Kod;
        const char* Elotte;
        const char* Hiba;
    } esetek[] = {
        {43, nullptr, "Érvénytelen ÁFA: 7!"},
        {44, nullptr, "A számlának nincs tétele!"},
        {41, "update partner set orszagtipus = 0, adoszam = '1234' where code = 6", "Érvénytelen magyar adószám!"},
    };
    for (const auto& e : esetek) {
        if (e.Elotte)
            Db().Exec(e.Elotte);
        TDialogScript script;
        script.Expect(L("HIBA bejövő számla WebTax beküldésekor! ") + L(e.Hiba), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(e.Kod)) << e.Hiba;
        // Sections 0 to 1 cover status and date together: the status is the error mark and the
        // sending date stays null, shown as '-'.
        EXPECT_EQ(Sor(e.Kod).section(QLatin1Char('|'), 0, 1), "HIBA!|-");
        EXPECT_TRUE(Sor(e.Kod).endsWith(L(" - ") + L(e.Hiba) + QStringLiteral("\r\n"))) << qPrintable(Sor(e.Kod));
    }
    // This also fixes the starting point for the count of 1 at the end of the test.
    EXPECT_EQ(Szerver.RequestCount(), 0);

    PostStatusz = 422;
    // The loop left partner 6 domestic. Made foreign again, invoice 41 gets past the tax number
    // check, although the number is still "1234", and reaches the server.
    Db().Exec("update partner set orszagtipus = 1 where code = 6");
    TDialogScript script;
    script.Expect(L("HIBA bejövő számla WebTax beküldésekor! Validációs hiba"), L("OK"));
    EXPECT_FALSE(NTAXFeladas::WebTaxBejovoSzamlaFeladas(41));
    // The status text and the service's own message are joined by a single CR. The paragraph tags
    // are gone and "Hib&aacute;s &amp; hi&aacute;nyos" has become readable text.
    EXPECT_TRUE(Sor(41).endsWith(L(" - Validációs hiba\rHibás & hiányos\r\n"))) << "the service's message, decoded";
    EXPECT_EQ(Szerver.RequestCount(), 1) << "no read-back after a refused send";
}

// A line taken from a stock voucher gets its group's stock and counter
// account on the side the movement books them; other lines, unknown
// stock lines and a template without its markers give none. The period's
// line query runs over the vouchers of its dates.
TEST_F(WebTaxFeladas, AStockLinesAccountsFollowItsGroupAndMovement)
{
    // These tables belong to this test alone, so they are registered here and not in the fixture.
    tvxtest::TTruncateEachTest keszlet{Db(), {"bizfo", "bizal", "cikk", "keszletszamla"}};
    // Item number "12-0001" leads to group 12, while "XX-1" leads to no group. For movement 1 the
    // stock account 211 is on the debit side, for movement 2 on the credit side. The two side
    // words differ in letter case, so matching must not depend on it.
    Db().Exec("insert into cikk (kod, cikkszam, nev) values (1, '12-0001', 'Papír'), (2, 'XX-1', 'Egyéb');"
              "insert into keszletszamla (csoport, mozgas, tartozik, kszla, eszla, knem) values"
              " (12, 1, 'tartozik', '211', '454', 'K1'), (12, 2, 'KOVETEL', '211', '8131', 'K2');"
              "insert into bizfo (kod, szam, datum, mozgas) values (1, 'BE-1', '2021-03-01', 1), (2, 'KI-1', '2021-03-20', 2);"
              "insert into bizal (id, kod, cikk, mennyiseg, ertek) values (11, 1, 1, 10, 5), (12, 2, 1, 2, 5), (13, 2, 2, 1, 1)");
    TClientDataSet fej, tetel;
    fej.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    fej.CreateDataSet();
    fej.Append();
    fej.FieldByName(QStringLiteral("kod"))->SetAsInteger(1);
    fej.Post();
    tetel.FieldDefs().Add(QStringLiteral("adattipus"), ftInteger);
    tetel.FieldDefs().Add(QStringLiteral("adat"), ftString, 30);
    tetel.CreateDataSet();
    struct TEset {
        int Adattipus;
        const char* Adat;
        const char* Tartozik;
        const char* Kovetel;
    };
    for (const TEset& e : {TEset{3, "11", "211", "454"}, TEset{3, "12", "8131", "211"}, TEset{3, "13", "", ""},
                           TEset{3, "99", "", ""}, TEset{1, "11", "", ""}, TEset{3, "x", "", ""}}) {
        SCOPED_TRACE(e.Adat);
        tetel.EmptyDataSet();
        tetel.Append();
        tetel.FieldByName(QStringLiteral("adattipus"))->SetAsInteger(e.Adattipus);
        tetel.FieldByName(QStringLiteral("adat"))->SetAsString(QString::fromLatin1(e.Adat));
        tetel.Post();
        // The question marks show that the call really clears both results; accounts left
        // untouched would fail the comparison.
        QString k1 = QStringLiteral("?"), k2 = QStringLiteral("?");
        // The credit account is passed before the debit account, hence k2 ahead of k1. Both are
        // plain strings, so swapping them would still compile.
        KeszletFeladasKozos::Bejovo_Szamla_Tetel_Kontirozas_Keszlettel(&fej, &tetel, k2, k1);
        EXPECT_EQ(k1, QString::fromLatin1(e.Tartozik));
        EXPECT_EQ(k2, QString::fromLatin1(e.Kovetel));
    }
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, KeszletFeladasKozos::Tetel_SQL_NTAX_Vegyes_Feladashoz()));
    q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(EncodeDate(2021, 3, 10));
    q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(EncodeDate(2021, 3, 31));
    q->Open();
    QStringList sorok;
    for (; !q->Eof(); q->Next())
        sorok << q->FieldByName(QStringLiteral("id"))->AsString() + QLatin1Char(' ')
                     + q->FieldByName(QStringLiteral("ktghely"))->AsString() + QLatin1Char(' ')
                     + q->FieldByName(QStringLiteral("tartozik"))->AsString() + QLatin1Char('/')
                     + q->FieldByName(QStringLiteral("kovetel"))->AsString();
    EXPECT_EQ(sorok.join(QLatin1Char(',')), "12 K2 0/10,13  0/1");
    // A template without markers gives an empty string, so a condition that could not be inserted
    // does not yield an unfiltered query.
    EXPECT_TRUE(KeszletFeladasKozos::FeltetelCsere(QStringLiteral("select 1"), QStringLiteral("true")).isEmpty());
}

TEST(NovitaxIndulas, TheUnitLogsItsRevisionLineAsADebugLine)
{
    TervixNaplo::NaploPufferbeIs(true, true);
    TervixAPI_Novitax::Initialization();
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    // The count must be exactly one, so a missing line and a repeated one both fail. The whole log
    // is printed on failure.
    EXPECT_EQ(naplo.filter(QStringLiteral("[D] TervixAPI revision: tervixapi_novitax.cpp")).size(), 1) << naplo.join('\n').toStdString();
    EXPECT_TRUE(naplo.filter(QStringLiteral("$Id")).isEmpty());
}

// Reuses the fixture's server and options under a suite name of its own. Its tests configure the
// client directly and call it without going through an invoice.
class NovitaxKliens : public WebTaxFeladas {};

TEST_F(NovitaxKliens, EachStatusGivesItsTextAndTheAnswerIsRead)
{
    // The last argument selects demo mode, which matches the next call: it fills the first address
    // and leaves the second empty.
    TervixAPI_Novitax::NovitaxBeallitas(QStringLiteral("db-42"), QStringLiteral("12345676"), QString::fromLatin1(Kulcs), true);
    TervixAPI_Novitax::CimBeallitas(Szerver.Url(QStringLiteral("/api")), QString(), tvxtest::TTestCa::Default().CaFile());
    // On success the body goes to the answer and the error stays empty. On failure the answer is
    // empty and the error holds the status text, a CR and the body. Status 503 stands for those
    // without a text of their own, which show their number.
    const struct {
        int Statusz;
        bool Siker;
        const char* Hiba;
    } esetek[] = {{200, true, ""},
                  {201, true, ""},
                  {400, false, "Auth error\rx"},
                  {401, false, "Unauthorized\rx"},
                  {404, false, "Nem létező végpont\rx"},
                  {405, false, "Nem implementált művelet\rx"},
                  {422, false, "Validációs hiba\rx"},
                  {503, false, "HTTP Error: 503\rx"}};
    int statusz = 0;
    // The status is captured by reference, so one registration serves every case. The handler must
    // not run after this test's body has ended.
    Szerver.Handle("POST", "/api/s", [&](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(statusz, "x"); });
    const QList<QPair<QString, QString>> mezok = {{QStringLiteral("a"), QStringLiteral("1")}};
    for (const auto& e : esetek) {
        statusz = e.Statusz;
        QString valasz, hiba;
        EXPECT_EQ(TervixAPI_Novitax::rest_POST(QStringLiteral("/s"), valasz, hiba, &mezok), e.Siker) << e.Statusz;
        EXPECT_EQ(hiba, L(e.Hiba)) << e.Statusz;
        EXPECT_EQ(valasz, e.Siker ? QStringLiteral("x") : QString()) << e.Statusz;
    }
    QString valasz, hiba;
    try {
        TervixAPI_Novitax::rest_POST(QStringLiteral("/s"), valasz, hiba, nullptr);
        // Reached only if the call returns without throwing, which is itself the failure being
        // tested for.
        ADD_FAILURE() << "a POST without fields is sent";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("Paraméter hiba"));
    }
    QList<TNovitaxInboundInvoice> szamlak;
    // This reads the fixture's GET answer. The size assertions guard the indexing below.
    ASSERT_TRUE(TervixAPI_Novitax::getNovitax_InboundInvoice(szamlak, hiba));
    ASSERT_EQ(szamlak.size(), 1);
    EXPECT_EQ(szamlak[0].original_id, "SZ-1");
    EXPECT_EQ(szamlak[0].currency_rate, 1.5);
    ASSERT_EQ(szamlak[0].invoice_items.size(), 1);
    EXPECT_EQ(szamlak[0].invoice_items[0].tax_id, 3);
    const QList<TNovitaxInboundInvoice> egy = TervixAPI_Novitax::Beolvasas("{\"original_id\": \"X\", \"brutto_prices\": \"n\"}");
    ASSERT_EQ(egy.size(), 1) << "one object is a one-element list";
    EXPECT_EQ(egy[0].brutto_prices, 0) << "a value that is no number stays empty";
    EXPECT_TRUE(egy[0].invoice_items.isEmpty());

    // An unreachable service: the message in the answer, no error text.
    TervixAPI_Novitax::CimBeallitas(QStringLiteral("https://127.0.0.1:1/api"), QString());
    // A failed connection is reported the opposite way from a failed status: the message is in
    // valasz and hiba stays empty. A caller that wants the reason has to look at both.
    EXPECT_FALSE(TervixAPI_Novitax::rest_GET(QStringLiteral("/inbound_invoices"), valasz, hiba));
    EXPECT_TRUE(hiba.isEmpty());
    EXPECT_FALSE(valasz.isEmpty());
}

// Each hostile answer to the inbound-invoice read ends the call with its
// text within the deadline, memory bounded by the link's 4 MiB; an answer
// of the wrong JSON type is refused by the reader.
TEST_F(NovitaxKliens, HostileAnswersAreRefusedInTimeAndMemory)
{
    TervixAPI_Novitax::NovitaxBeallitas(QStringLiteral("db-42"), QStringLiteral("12345676"), QString::fromLatin1(Kulcs), true);
    TervixAPI_Novitax::CimBeallitas(Szerver.Url(QStringLiteral("/api")), QString(), tvxtest::TTestCa::Default().CaFile());
    // The oversized answer is built at three times this limit, 12 MiB, so a client that read it to
    // the end would clearly exceed the bound.
    constexpr qint64 limit = 4LL * 1024 * 1024;
    const QByteArray jo = R"([{"original_id": "SZ-1"}])";
    // The first function sets the server up for one kind of bad answer; the second makes the call
    // and reduces its outcome to a text. An empty text would mean that the answer was accepted.
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Captured by value because the handler runs after this function has returned, when
            // its parameter m no longer exists.
            Szerver.Handle("GET", "/api/inbound_invoices", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, jo, R"("SZ-1")", 3 * limit, "application/json");
            });
        },
        [] {
            QString valasz, hiba;
            // Prefers the HTTP error text and falls back to the answer, where link failures such
            // as a deadline leave their message.
            if (!TervixAPI_Novitax::rest_GET(QStringLiteral("/inbound_invoices"), valasz, hiba))
                return hiba.isEmpty() ? valasz : hiba;
            // An answer with valid JSON of the wrong type gets through the transfer and is refused
            // here, by the reader's exception.
            try {
                TervixAPI_Novitax::Beolvasas(valasz.toUtf8());
            } catch (const Exception& e) {
                return e.Message();
            }
            return QString();
        });
    // The texts are listed by kind of answer: two that exceed the deadline, one too large, one cut
    // short, one of the wrong JSON type, and one with status 500.
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit,
                                         {TNetPolicy::DeadlineText(3000), TNetPolicy::DeadlineText(3000),
                                          TNetPolicy::TooLargeText(limit), TNetPolicy::TruncatedText(),
                                          L("A válasz nem JSON tömb vagy objektum"), L("HTTP Error: 500")});
}

// Members of the wrong type leave their field empty as the service's rule
// says, never a cast beyond range: a rate or price that is no number is 0,
// an impossible date empty, items that are no array none, a fraction or a
// value beyond int in an integer field 0. An array holding anything but
// invoice objects is refused whole.
TEST(NovitaxOlvasas, WrongTypedMembersStayEmptyAndNonObjectsAreRefused)
{
    // An ASSERT macro cannot be used in a lambda that returns a value. value(0) therefore returns
    // a default invoice for an empty list, so the failed size check is reported without an invalid
    // access.
    const auto egy = [](const QByteArray& Json) {
        const QList<TNovitaxInboundInvoice> l = TervixAPI_Novitax::Beolvasas(Json);
        EXPECT_EQ(l.size(), 1);
        return l.value(0);
    };
    EXPECT_EQ(egy(R"({"currency_rate": "abc", "tax_currency_rate": "1.25"})").currency_rate, 0);
    // A number given as text is accepted when the whole text is a number; "12x" below is not.
    EXPECT_EQ(egy(R"({"tax_currency_rate": "1.25"})").tax_currency_rate, 1.25);
    EXPECT_FALSE(egy(R"({"fulfill_date": "2026-13-45"})").fulfill_date.isValid());
    EXPECT_EQ(egy(R"({"fulfill_date": "2026-12-29"})").fulfill_date.date(), QDate(2026, 12, 29));
    EXPECT_TRUE(egy(R"({"invoice_items": {"name": "Papír"}})").invoice_items.isEmpty());
    // This is 2^31, one more than the largest 32-bit int, 2147483647, so it tests the exact edge
    // of the range.
    EXPECT_EQ(egy(R"({"invoice_array_id": 2147483648})").invoice_array_id, 0);
    EXPECT_EQ(egy(R"({"invoice_array_id": 1.09951e12})").invoice_array_id, 0);
    EXPECT_EQ(egy(R"({"invoice_array_id": -7})").invoice_array_id, -7);
    EXPECT_EQ(egy(R"({"exchange_place_id": "12x"})").exchange_place_id, 0);
    // The decimal comma makes "12,5" no number, so the price is 0, while the text "2" is read as
    // 2. The second line has just a tax id and is still kept as a line.
    const TNovitaxInboundInvoice t = egy(R"({"invoice_items": [{"name": "Papír", "price": "12,5", "quantity": "2",)"
                                         R"( "tax_id": 3.7}, {"tax_id": 27}]})");
    ASSERT_EQ(t.invoice_items.size(), 2);
    EXPECT_EQ(t.invoice_items[0].price, 0);
    EXPECT_EQ(t.invoice_items[0].quantity, 2);
    EXPECT_EQ(t.invoice_items[0].tax_id, 0) << "3.7 is no integer; never cast to 3";
    EXPECT_EQ(t.invoice_items[1].tax_id, 27);
    // The position in the message counts from 1. In the second case a valid invoice comes first,
    // and the call must still throw and not return that one alone.
    for (const auto& [json, szoveg] : {std::pair{"[1, 2, 3]", "A válasz 1. eleme nem számla objektum."},
                                       std::pair{R"([{"original_id": "SZ-1"}, "x"])", "A válasz 2. eleme nem számla objektum."},
                                       std::pair{"42", "A válasz nem JSON tömb vagy objektum."}}) {
        SCOPED_TRACE(json);
        try {
            TervixAPI_Novitax::Beolvasas(json);
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            // The expected text is compared as a prefix without its final full stop, so the
            // message may continue after it.
            EXPECT_TRUE(e.Message().startsWith(L(szoveg).chopped(1))) << e.Message().toStdString();
        }
    }
}

}  // namespace

}  // namespace test_ntaxfeladas

// Sending an invoice by EDI against a loopback SOAP 1.2 server that checks
// the session header, the escaped credentials and the CDATA payload:
// accepted, rejected, a spoofing error text, HTTP 500, an answer without a
// session response and a time-out, each with its EDIfeladva row; the
// question before sending again after an accepted or an unknown outcome;
// the EdiNET file in its declared character set, never over another.
#include "invoicing/output/ediszamlafeladas.h"

#include "framework/mailsecret.h"
#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/ediinvoic.h"
#include "invoicing/output/invoiceoutputinit.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <atomic>

namespace test_ediszamlafeladas {

namespace {

using tvxtest::Bcd;
using namespace TervixSzamlaMentes;

// SetUp stores these two URNs as options, while Valasz writes the same ones out as literals. They
// have to be changed together, or the answers would no longer be in the namespaces the sender is
// configured for.
const char* const NsKuld = "urn:test:sendinterchange";
const char* const NsExite = "urn:test:exite";

// Totals lands inside sessionResponse and Hiba in processingError beside it, so a case can fill
// one and leave the other empty. Both are pasted in raw: markup in Totals becomes elements, and
// text in Hiba that should stay text has to arrive already escaped.
QByteArray Valasz(const QByteArray& Totals, const QByteArray& Hiba = "")
{
    return "<?xml version=\"1.0\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\""
           " xmlns:sndich=\"urn:test:sendinterchange\" xmlns:eXite=\"urn:test:exite\"><env:Body>"
           "<sndich:sessionResponse>" + Totals +
           "<eXite:eXiteInterchangeID>IC-77</eXite:eXiteInterchangeID></sndich:sessionResponse>"
           "<eXite:processingError>" + Hiba + "</eXite:processingError></env:Body></env:Envelope>";
}

// SetUp leaves one saved invoice, a full set of sending options and a loopback server that answers
// from the fields below. A test sets those fields, calls the sending and then reads the result
// back through Sor.
class EDIFeladas : public tvxtest::BusinessSuite {
protected:
    // Covers the tables SetUp fills, the invoice tables behind Mentes and the sending's own
    // edifeladva. A test that writes to a further table has to add it here.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "fizmod", "partner", "cegadat", "taska",
                                            "szamla_utomunka", "autolog", "tervixparams", "edifeladva"}};
    tvxtest::TInstallationScope FNyomda{986};
    tvxtest::TUserScope FUser{7};
    tvxtest::THttpsServer FSzerver;
    // Atomic because the request handler reads it while the test sets it from outside the handler.
    // Zero answers at once; 4000 outlasts the configured time-out of 1500.
    std::atomic<int> FKesleltetes{0};
    QByteArray FValasz;
    // Stays 200 unless a test sets it, so a test that assigns FValasz alone gets a successful HTTP
    // answer.
    int FStatusz = 200;
    // The handler collects its complaints here instead of asserting. A wrong request does not fail
    // a test by itself: the test has to check that this list is empty.
    QStringList FEllenorzesHibak;
    // Key of the invoice saved by SetUp; the sending takes it and Sor looks the edifeladva row up
    // by it.
    int FKod = 0;

    void SetUp() override
    {
        // Master data and options are cached in the process. Both caches go before the inserts, so
        // the sending reads the rows written here and not those of an earlier test.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        // The pieces depend on each other: the invoice head below names partner 5, which carries
        // the two GLN codes, and its line names job T101.
        Db().Exec(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev) values (2, 'Átutalás');"
            "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
            " (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '12');"
            "insert into partner (code, company, street, city, zip, ceg, utca, varos, isz, adoszam, hitelkeret,"
            " par_edi_glnkod, par_edi_szamlaglnkod) values (5, 'Lánc Zrt.', 'Fő út 1', 'Győr', '9021', 'Lánc Zrt.',"
            " 'Fő út 1', 'Győr', '9021', '11111111-2-42', 0, '5990000000017', '5990000000024');"
            "insert into taska (szam, taskaszam, cim, allapot, cikkszam) values (101, 'T101', 'Szórólap', 10, 'SZ-1')"));
        // Both values are substituted in one pass, so a percent sign in an option is not taken for
        // a placeholder. They go between SQL quotes as they stand, hence option texts here must
        // have no apostrophe.
        auto opcio = [](const QString& k, const QString& v) {
            Db().Exec(QStringLiteral("insert into tervixparams values ('%1', '%2')").arg(k, v));
        };
        opcio(QStringLiteral("EDI.Editel.Feladas"), QStringLiteral("1"));
        opcio(QStringLiteral("EDI.Editel.DEMO"), QStringLiteral("0"));
        opcio(QStringLiteral("EDI.Editel.gln"), QStringLiteral("5990000000000"));
        // The ampersand and angle brackets would break the envelope if they were written
        // unescaped; Ellenoriz expects to get the same text back after parsing.
        opcio(QStringLiteral("EDI.Editel.login"), QStringLiteral("nyomda&<user>"));
        // Stored in protected form, while Ellenoriz compares with the plain text, so the sender
        // has to recover it first. The value includes the CDATA end mark, markup characters and a
        // quote, to exercise the escaping.
        opcio(QStringLiteral("EDI.Editel.pass"), MailSecret::ProtectSecret(QStringLiteral("j<e]]>l&sz\"o")));
        opcio(QStringLiteral("EDI.Editel.ns"), QString::fromLatin1(NsKuld));
        opcio(QStringLiteral("EDI.Editel.ns1"), QString::fromLatin1(NsExite));
        // The address is asked from the running server, as it is not a constant of the test.
        opcio(QStringLiteral("EDI.Editel.url"), FSzerver.Url(QStringLiteral("/ws/communication/2/")));
        // The sender is given the test authority's certificate file, so that it can verify the
        // loopback server's certificate.
        opcio(QStringLiteral("EDI.Editel.cafile"), tvxtest::TTestCa::Default().CaFile());
        // Must stay well below the 4000 ms delay of the time-out cases and above what a normal
        // loopback answer takes.
        opcio(QStringLiteral("EDI.Editel.timeout"), QStringLiteral("1500"));
        // The handler reads the status, body and delay when a request arrives. Tests can therefore
        // change the answer between sendings without registering again, provided they set the
        // fields before the call.
        FSzerver.Handle("POST", "/ws/communication/2/", [this](const tvxtest::THttpsRequest& r) {
            Ellenoriz(r);
            tvxtest::THttpsReply v = tvxtest::THttpsReply::Text(FStatusz, FValasz, "application/soap+xml; charset=utf-8");
            v.DelayMs = FKesleltetes;
            return v;
        });
        // One line of 100 pieces at 12.5, which is 1250 net, at 27 % VAT. It refers to the seeded
        // job, not to a delivery note, which is what the EdiNET test relies on for its refusal.
        TSzamla sz;
        sz.Fej.Partner = 5;
        sz.Fej.Nev = QStringLiteral("Lánc Zrt.");
        sz.Fej.Kelt = sz.Fej.Teljesites = sz.Fej.Fizetes = EncodeDate(2021, 3, 1);
        TSor s;
        s.Nev = QStringLiteral("Szórólap");
        s.Taska = QStringLiteral("T101");
        s.Me = QStringLiteral("db");
        s.Db = Bcd("100");
        s.Netto = Bcd("12.5");
        s.Afa = Bcd("27");
        sz.Sorok = {s};
        // Mentes works in the caller's transaction, so the commit here is what leaves the invoice
        // in place for the sending to read.
        TPgTransaction tr(Conn());
        FKod = Mentes(tr, sz).Kod;
        tr.Commit();
    }
    void TearDown() override
    {
        // Drops what this test cached, so that a following test in the same process does not see
        // its options or company data.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
    }

    // What the peer checks in every envelope.
    void Ellenoriz(const tvxtest::THttpsRequest& r)
    {
        // Runs inside the server's handler. A wrong content type is noted and checking goes on,
        // but a body that does not parse ends it, since the later checks need the tree.
        pugi::xml_document d;
        if (!r.Header("Content-Type").startsWith("application/soap+xml"))
            FEllenorzesHibak << QStringLiteral("content type ") + QString::fromLatin1(r.Header("Content-Type"));
        if (!d.load_buffer(r.Body.constData(), size_t(r.Body.size()))) {
            FEllenorzesHibak << QStringLiteral("not XML");
            return;
        }
        // With pugixml's default options the XML declaration is not kept as a node, so the first
        // child is the envelope itself.
        const pugi::xml_node env = d.first_child();
        if (QByteArray(env.attribute("xmlns:soap").value()) != "http://www.w3.org/2003/05/soap-envelope")
            FEllenorzesHibak << QStringLiteral("not SOAP 1.2");
        // pugixml matches names with their prefix as plain text, so the sender has to use exactly
        // soap, ns and ns1. A missing element gives an empty node whose values are empty, which
        // ends up as a complaint and not as a crash.
        const pugi::xml_node sr = env.child("soap:Header").child("ns:sessionRequest");
        if (QByteArray(sr.attribute("soap:mustUnderstand").value()) != "true")
            FEllenorzesHibak << QStringLiteral("session header");
        // The parser has already undone the escaping, so the comparison is with the original login
        // and password. Escaping twice or not at all would both show here.
        if (QString::fromUtf8(sr.child("ns1:login").child_value("ns1:user")) != QStringLiteral("nyomda&<user>") ||
            QString::fromUtf8(sr.child("ns1:login").child_value("ns1:password")) != QStringLiteral("j<e]]>l&sz\"o"))
            FEllenorzesHibak << QStringLiteral("credentials");
        const pugi::xml_node p = env.child("soap:Body")
                                     .child("ns:sendInterchange")
                                     .child("ns:interchangesRequest")
                                     .child("ns:interchangeRequest")
                                     .child("ns1:payload");
        // The node type is checked as well as the text, because escaped character data would read
        // back the same as CDATA. The prefix covers the service characters and the UNOD character
        // set.
        if (p.first_child().type() != pugi::node_cdata || !QByteArray(p.child_value()).startsWith("UNA:+.? 'UNB+UNOD:3+"))
            FEllenorzesHibak << QStringLiteral("payload");
    }
    // Reads one column of this invoice's history row; the column name is pasted in as an
    // identifier and NULL comes back as an empty text. It expects one row for the invoice, which
    // is why the looping tests delete between cases.
    QString Sor(const char* Oszlop)
    {
        return Db().QueryValue(QStringLiteral("select coalesce(%1, '') from edifeladva where szamfo_kod = %2")
                                   .arg(QString::fromLatin1(Oszlop))
                                   .arg(FKod));
    }
};

TEST_F(EDIFeladas, EachAnswerGivesItsResultAndHistoryLine)
{
    // Nev to Kesleltetes describe the answer, the rest what must come of it; HibaEleje is just a
    // prefix. Acceptance needs ACCEPTED and a total of 1, so a total of 2 is a rejection. The
    // escaped error text decodes to the accepting markup but stays text, so searching the answer
    // for a string would be fooled where reading its elements is not. A time-out has no HTTP
    // status, hence code 0.
    struct TEset {
        const char* Nev;
        int Statusz;
        QByteArray Valasz;
        int Kesleltetes;
        const char* Uzenet;
        const char* Eredmeny;
        const char* Feladva;
        const char* HibaEleje;
    } esetek[] = {
        {"accepted", 200, Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>"), 0,
         "Az EDI rendszere átvette a számlát feldolgozásra", "ACCEPTED", "Feladva", "kod: 200 - "},
        {"rejected: accepted totals of two", 200,
         Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>2</eXite:totalNo>"), 0, "HIBÁT jelzett",
         "REJECTED", "Hiba!", "kod: 200 - "},
        {"an error text that reads like acceptance", 200,
         Valasz("", "&lt;eXite:totals eXite:type=\"ACCEPTED\"&gt;&lt;eXite:totalNo&gt;1"), 0, "HIBÁT jelzett",
         "REJECTED", "Hiba!", "kod: 200 - <eXite:totals"},
        {"no session response", 200,
         "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:eXite=\"urn:test:exite\">"
         "<env:Body><eXite:processingError>sndich:sessionResponse</eXite:processingError></env:Body></env:Envelope>",
         0, "HIBÁT jelzett", "HIBA NINCS RESPONSEXML", "Hiba!", "kod: 200 - sndich"},
        {"accepted totals in a SOAP 1.1 envelope", 200,
         Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>")
             .replace("http://www.w3.org/2003/05/soap-envelope", "http://schemas.xmlsoap.org/soap/envelope/"),
         0, "HIBÁT jelzett", "HIBA NINCS RESPONSEXML", "Hiba!", "kod: 200 - A válasz nem SOAP 1.2 boríték."},
        {"HTTP 500", 500, "<x/>", 0, "Lehetséges Internet kapcsolati hiba!", "FOGADO VAGY NET HIBA", "Hiba!",
         "kod: 500 - "},
        {"time-out", 200, Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>"), 4000,
         "Lehetséges Internet kapcsolati hiba!", "FOGADO VAGY NET HIBA", "Hiba!", "kod: 0 - "},
    };
    // Counts the cases that ran to the end of the loop; the expected 7 below has to follow when a
    // case is added.
    int sorok = 0;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Without this, an accepted or unknown result from the previous case would bring up the
        // question about sending again, which the script below does not expect. It also leaves Sor
        // a single row.
        Db().Exec(QStringLiteral("delete from edifeladva"));
        FStatusz = e.Statusz;
        FValasz = e.Valasz;
        FKesleltetes = e.Kesleltetes;
        // The server's count runs on through all cases, so each case compares with the value
        // before its own call.
        const int elotte = FSzerver.RequestCount();
        {
            // The expected dialog is queued before the call, because it is answered while
            // EDISzamlaFeladas runs. The text is a fragment of the message, as Exact is not given.
            TDialogScript s;
            s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"));
            ediszamlafeladas::EDISzamlaFeladas(FKod);
            EXPECT_TRUE(s.Failures().isEmpty()) << s.Failures().join(QLatin1Char('\n')).toStdString();
        }
        // One request in the failing cases too: neither HTTP 500 nor a time-out is retried on its
        // own.
        EXPECT_EQ(FSzerver.RequestCount(), elotte + 1);
        EXPECT_EQ(Sor("resp_result"), QString::fromUtf8(e.Eredmeny));
        EXPECT_EQ(Sor("resp_feladva"), QString::fromUtf8(e.Feladva));
        EXPECT_TRUE(Sor("resp_error_text").startsWith(QString::fromUtf8(e.HibaEleje))) << Sor("resp_error_text").toStdString();
        // For the first case the history has to start with "Feladva - ACCEPTED (".
        EXPECT_TRUE(Sor("resp_resulthist").startsWith(QString::fromUtf8(e.Feladva) + QStringLiteral(" - ") +
                                                      QString::fromUtf8(e.Eredmeny) + QStringLiteral(" (")));
        // The stored request keeps its escaping, so the password would begin with this text there.
        // The row of asterisks below shows that it was masked and not that the whole request is
        // absent.
        EXPECT_FALSE(Sor("requ_editext").contains(QLatin1String("j&lt;e"))) << "the password never stored";
        EXPECT_TRUE(Sor("requ_editext").contains(QLatin1String("********")));
        ++sorok;
    }
    EXPECT_EQ(sorok, 7);
    EXPECT_TRUE(FEllenorzesHibak.isEmpty()) << FEllenorzesHibak.join(QLatin1Char(',')).toStdString();
}

// The stored answer is an excerpt with the full length, also for a large
// accepted answer; an answer past the link's 4 MiB ends the sending as a
// connection failure, and neither reaches the row whole.
TEST_F(EDIFeladas, TheStoredAnswerIsBoundedAndAnOversizedOneRefused)
{
    // The 3 MiB of filler sit in an XML comment within the session response. The answer therefore
    // still means accepted and stays under the 4 MiB limit.
    const QByteArray nagy = Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo><!--"
                                   + QByteArray(3 * 1024 * 1024, 'x') + "-->");
    // The second answer adds 2 MiB of blanks after the envelope, about 5 MiB in all. Blanks there
    // are allowed in XML, so its size is the one thing that can make it fail.
    const struct {
        const char* Nev;
        QByteArray Valasz;
        const char* Uzenet;
        const char* Eredmeny;
    } esetek[] = {
        {"large accepted", nagy, "Az EDI rendszere átvette a számlát feldolgozásra", "ACCEPTED"},
        {"oversized", nagy + QByteArray(2 * 1024 * 1024, ' '), "Lehetséges Internet kapcsolati hiba!",
         "FOGADO VAGY NET HIBA"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(QStringLiteral("delete from edifeladva"));
        FStatusz = 200;
        FValasz = e.Valasz;
        FKesleltetes = 0;
        {
            TDialogScript s;
            s.Expect(QString::fromUtf8(e.Uzenet), QStringLiteral("OK"));
            ediszamlafeladas::EDISzamlaFeladas(FKod);
            EXPECT_TRUE(s.Failures().isEmpty()) << s.Failures().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(Sor("resp_result"), QString::fromUtf8(e.Eredmeny));
        // Counted in characters and applied to both cases, so the accepted 3 MiB answer must have
        // been shortened as well.
        EXPECT_LT(Sor("resp_editext").size(), 8192);
    }
    // The loop deletes before each case, so the row left is that of the oversized answer and the
    // query needs no condition. 4 × 1024 × 1024 gives the 4194304 in the text.
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select resp_editext from edifeladva")).contains(
        QStringLiteral("nagyobb a megengedett 4194304 bájtnál")));
}

// Each hostile answer of the provider ends the sending unaccepted with its
// text, within the deadline and the link's 4 MiB of memory; an envelope of
// SOAP 1.1 is no answer of this link.
TEST_F(EDIFeladas, HostileAnswersEndTheSendingUnacceptedInTimeAndMemory)
{
    constexpr qint64 limit = 4LL * 1024 * 1024;
    const QByteArray jo = Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>");
    // QByteArray::replace changes the array it is called on, so a copy is taken and the good
    // answer stays as it was.
    const QByteArray idegen = QByteArray(jo).replace("http://www.w3.org/2003/05/soap-envelope",
                                                     "http://schemas.xmlsoap.org/soap/envelope/");
    // A path of its own keeps these requests away from the SetUp handler and its envelope checks.
    const QString url = FSzerver.Url(QStringLiteral("/hostile"));
    // The envelope comes from the sender's own builder, with a short stand-alone payload, so the
    // saved invoice plays no part in this test.
    const QByteArray boritek = ediszamlafeladas::EDISoapBoritek(QStringLiteral("UNA:+.? 'UNB+UNOD:3+x'"));
    // The first function prepares the server for one kind of answer, the second makes the call and
    // reports. An empty report means the answer was accepted, which is what must not happen here.
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Captured by value, as the handler runs later than the function that registers it.
            // Three times the limit is 12582912 bytes, clearly beyond what the link may take.
            FSzerver.Handle("POST", "/hostile", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, jo, idegen, 3 * limit, "application/soap+xml; charset=utf-8");
            });
        },
        [&] {
            QString hiba;
            ediszamlafeladas::TEDIResponseObject v;
            // EDIEditelKuldes is called directly, so no dialog has to be scripted. The returned
            // flag alone does not count as acceptance; the parsed result has to say ACCEPTED too.
            const bool siker = ediszamlafeladas::EDIEditelKuldes(url, boritek, hiba, v);
            return siker && v.resp_Result == QLatin1String("ACCEPTED") ? QString()
                                                                        : v.resp_ERROR_TEXT + QLatin1Char('|') + v.resp_Editext;
        });
    // The size and truncation texts are taken from TNetPolicy, the former with the same limit, so
    // these expectations follow its wording.
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit,
                                         {QStringLiteral("a hívás megszakadt"), QStringLiteral("a hívás megszakadt"),
                                          TNetPolicy::TooLargeText(limit), TNetPolicy::TruncatedText(),
                                          QStringLiteral("kod: 200 - A válasz nem SOAP 1.2 boríték."),
                                          QStringLiteral("kod: 500 - ")});
}

TEST_F(EDIFeladas, AnAcceptedOrUnknownOutcomeIsAskedAboutBeforeSendingAgain)
{
    // A time-out: the provider may have the interchange.
    FKesleltetes = 4000;
    FValasz = Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>");
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Lehetséges Internet kapcsolati hiba!"), QStringLiteral("OK"));
        ediszamlafeladas::EDISzamlaFeladas(FKod);
    }
    EXPECT_EQ(Sor("resp_result"), "FOGADO VAGY NET HIBA");
    // From here the server would accept at once, so a second sending that slipped through would
    // show in the request count and the stored result.
    FKesleltetes = 0;
    {
        // Answering "Nem" has to stop before the network: the count of 1 below is the request that
        // timed out.
        TDialogScript s;
        s.Expect(QStringLiteral("eredménye ismeretlen"), QStringLiteral("Nem"));
        ediszamlafeladas::EDISzamlaFeladas(FKod);
    }
    EXPECT_EQ(FSzerver.RequestCount(), 1) << "no silent second sending";
    {
        // The order matters: first the question answered with "Igen", then the provider's
        // acceptance from the second request.
        TDialogScript s;
        s.Expect(QStringLiteral("eredménye ismeretlen"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("átvette a számlát feldolgozásra"), QStringLiteral("OK"));
        ediszamlafeladas::EDISzamlaFeladas(FKod);
    }
    EXPECT_EQ(FSzerver.RequestCount(), 2);
    EXPECT_EQ(Sor("resp_result"), "ACCEPTED");
    // One line break separates two entries, the time-out and the acceptance. Sending again extends
    // the existing row's history.
    EXPECT_EQ(Sor("resp_resulthist").count(QLatin1Char('\n')), 1) << "two history lines on one row";
    {
        // After an acceptance the question is a different one. Exact asks for the whole text, so
        // the wording for an unknown outcome would not pass.
        TDialogScript s;
        s.Expect(QStringLiteral("Korábban sikeresen elküldött számla! Elküldi újra?"), QStringLiteral("Nem"),
                 TDialogScript::Exact);
        ediszamlafeladas::EDISzamlaFeladas(FKod);
    }
    EXPECT_EQ(FSzerver.RequestCount(), 2);
}

TEST_F(EDIFeladas, TheEdinetFileIsInItsCharacterSetAndNeverOverwritesAnother)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first two calls share directory and invoice number but not content, which is what would
    // overwrite a file if the name came from the number alone.
    const QString a = ediszamlafeladas::EdinetFajlMentes(dir.path(), QStringLiteral("21/0007"), QStringLiteral("NAD+SU+Őrség Kft'"));
    const QString b = ediszamlafeladas::EdinetFajlMentes(dir.path(), QStringLiteral("21/0007"), QStringLiteral("második'"));
    const QString c = ediszamlafeladas::EdinetFajlMentes(dir.path(), QStringLiteral("ABC"), QStringLiteral("x'"));
    EXPECT_NE(a, b);
    // The name keeps the digits of the invoice number, so 21/0007 becomes 210007; a number with no
    // digits, such as ABC, becomes 0.
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QLatin1String("EdinetSzamla_210007_")));
    EXPECT_TRUE(QFileInfo(c).fileName().startsWith(QLatin1String("EdinetSzamla_0_")));
    // This file is read after the second one was written, so its unchanged content also shows that
    // it was not overwritten.
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One byte per letter: Ő is D5 and é is E9. A hex escape runs on over further hex digits, and
    // here the r and g that follow end it.
    EXPECT_EQ(f.readAll(), QByteArray("NAD+SU+\xD5rs\xE9g Kft'")) << "ISO 8859-2, as UNOD declares";
    QFile g(b);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("m\xE1sodik'"));

    // Switches from the web service to the EdiNET file by turning one option off and adding the
    // others, with the temporary directory as target.
    Db().Exec(QStringLiteral("update tervixparams set ertek = '0' where opcionev = 'EDI.Editel.Feladas';"
                             "insert into tervixparams values ('EDI.EdiNET.Feladas', '1'), ('EDI.Edinet.path', '%1'),"
                             " ('EDI.Edinet.gln', '5990000000000')")
                  .arg(dir.path()));
    // The options are already cached at this point; without dropping them the sending would still
    // go to the web service.
    FreeGlobalOpcioTabla();
    {
        // The dialogs come in this order: the unknown article number, the form asking for a value,
        // closed without an answer, and the final refusal that lists what is missing.
        TDialogScript s;
        s.Expect(QStringLiteral("Nem létező cikkszám"), QStringLiteral("OK"));
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), TDialogScript::CloseBox);
        s.Expect(QStringLiteral("EDI feladás hiba!\nA felsorolt hibák javítsa után, a számlát fel kell adni újra az "
                                "Események fülön!\nNem adható fel a számla, mert nem szállítólevélből készült"),
                 QStringLiteral("OK"));
        ediszamlafeladas::EDISzamlaFeladas(FKod);
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from edifeladva")), "0")
        << "a message with gaps is neither sent nor recorded";
    EXPECT_EQ(FSzerver.RequestCount(), 0);
}

// The saved invoice's EDI step of the after-save queue: nothing goes out
// without automatic sending; with it the invoice is sent once, and a step
// done is not run again.
TEST_F(EDIFeladas, TheSaveQueueSendsAnEdiPartnersInvoiceWhenSendingIsAutomatic)
{
    InvoiceOutputInit::Initialization();
    Db().Exec(QStringLiteral("update szadm set szamlapld = 0"));   // no paper copies here
    // The number of copies was changed behind the cached master data, so that has to be read
    // again.
    SzData::Felejt();
    FValasz = Valasz("<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo>");
    // Gives the text "true" once the EDI step of this invoice has its completion mark, and "false"
    // while that is still null.
    const QString kesz = QStringLiteral("select (kesz is not null)::text from szamla_utomunka where tipus = 'EDI'"
                                        " and szamfo_kod = %1").arg(FKod);
    const int elotte = FSzerver.RequestCount();
    // With no option for automatic sending the step is still marked done, but without a request
    // and without an edifeladva row.
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(FSzerver.RequestCount(), elotte);
    EXPECT_EQ(Db().QueryValue(kesz), QStringLiteral("true"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from edifeladva")), QStringLiteral("0"));
    // Turning the option on is not enough, since the step was completed above; clearing its mark
    // puts it back in the queue.
    Db().Exec(QStringLiteral("insert into tervixparams values ('EDI.Editel.auto', '1');"
                             "update szamla_utomunka set kesz = null where tipus = 'EDI'"));
    FreeGlobalOpcioTabla();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Az EDI rendszere átvette a számlát feldolgozásra"), QStringLiteral("OK"));
        TervixSzamlaMentes::UtomunkaFeldolgozas();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(FSzerver.RequestCount(), elotte + 1);
    EXPECT_TRUE(FEllenorzesHibak.isEmpty()) << FEllenorzesHibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sor("resp_result"), QStringLiteral("ACCEPTED"));
    EXPECT_EQ(Db().QueryValue(kesz), QStringLiteral("true"));
    // The step is marked done again, so this run must pass it over. No dialog is scripted for it,
    // and the request count must not move.
    TervixSzamlaMentes::UtomunkaFeldolgozas();
    EXPECT_EQ(FSzerver.RequestCount(), elotte + 1) << "sent once";
}

}  // namespace

}  // namespace test_ediszamlafeladas

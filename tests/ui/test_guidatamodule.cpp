// The shared job-bag procedures and the shared data module on the test
// server: state changes with their messages (recorded by a stand-in of the
// communication service) and log rows, the dispatch rows, the VR ranges,
// the product-ready letter, the alerter on LISTEN / NOTIFY, the calendar
// and the network link against a local HTTPS server.
#include "ui/guidatamodule.h"
#include "hooks/purchasinghooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/dmkonstansok.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/httpsserver.h"
#include "tests/support/businesssuite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace test_guidatamodule {

using TervixCommonTools::TAutoUzenetRekord;

namespace {

// One message captured by the fixture's sending hook. The hook fills it by position, so the order
// of the fields must match the append in SetUp. The whole record is kept as well, for tests that
// check fields not copied out here.
struct TKuldott {
    int Esemeny, Feltetel;
    QString Szoveg, Body, Subject;
    bool IsHtml;
    TAutoUzenetRekord Rekord;
};

// Fixture for the data module on the test database. It seeds one partner and four job bags in
// state 50, and replaces the message sender with a hook that records into Kuldott, so tests can
// compare the events sent with the rows written.
class GuiAdatmodulDb : public tvxtest::BusinessSuite {
protected:
    // The installation code 12 and the user below come back in expected results: 12 in the network
    // link's rows and request paths, user 7 in log and autolog rows.
    tvxtest::TInstallationScope FNyomda{12};
    tvxtest::TUserScope FUser{7, QStringLiteral("Teszt Elek")};
    void SetUp() override
    {
        TervixCommonTools::TaskaDataReset();
        // The state list supplies the names used in messages and questions, so a change to 10 is
        // reported as "Felvéve" and 99 is asked about as "Kész".
        Allapotok.FieldDefs().Add("kod", ftInteger);
        Allapotok.FieldDefs().Add("nev", ftWideString, 40);
        Allapotok.CreateDataSet();
        for (const auto& [k, n] : {std::pair{10, "Felvéve"}, {50, "Gyártás"}, {80, "Számlázható"}, {99, "Kész"}}) {
            Allapotok.Append();
            Allapotok.Fields()[0]->SetAsInteger(k);
            Allapotok.Fields()[1]->SetAsString(QString::fromUtf8(n));
            Allapotok.Post();
        }
        // This global points at a fixture member, so TearDown must clear it before the fixture is
        // destroyed.
        dmKonstansok::TaskaAllapotLista = &Allapotok;
        KommunikacioHooks.AutoUzenetKuldesProc = [this](const TAutoUzenetRekord& r, const QString& body,
                                                                bool isHtml, const QString& subject) {
            // The throw comes before the append, so a failed send leaves no entry in Kuldott. Its
            // text is what the error dialogs of the failure tests must show.
            if (FailSend)
                throw std::runtime_error("a sor nem írható");
            Kuldott.append({r.Esemeny, r.Feltetel, r.Uzenetszoveg, body, subject, isHtml, r});
        };
        // The bags differ in what decides their events: 1 has no invoice, 2 is VIP, 3 has a valid
        // invoice and 4 has only a cancelling one (storno true).
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, email, tartozas) values (1, 'Nyomda Kft.', 'iroda@nyomda.hu', 123456);"
            "insert into taska (szam, taskaszam, cim, allapot, partner, vip, fizmod, ceg) values"
            " (1, 'T-001', 'Naptár', 50, 1, false, 2, 0), (2, 'T-002', 'Plakát', 50, 1, true, 1, 0),"
            " (3, 'T-003', 'Szórólap', 50, 1, false, 1, 0), (4, 'T-004', 'Könyv', 50, 1, false, 1, 0);"
            "insert into szamfo (kod, storno, stornozott) values (1, false, false), (2, true, false);"
            "insert into szamal (kod, taska) values (1, 'T-003'), (2, 'T-004');"));
        dm = std::make_unique<TGuiAdatmodul>();
    }
    void TearDown() override
    {
        // The module goes first, while the hook and the state list it may use are still in place.
        dm.reset();
        KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
        dmKonstansok::TaskaAllapotLista = nullptr;
        // Message templates, job bag data and options are held in globals that outlive the
        // fixture. Without these three calls the next test could work from this test's values.
        TervixCommonTools::AutoUzenetHTMLFelszabaditas();
        TervixCommonTools::TaskaDataReset();
        FreeGlobalOpcioTabla();
    }
    // Gives the event codes in the order they were sent, so comparing the list checks both the set
    // of events and their sequence.
    QList<int> Esemenyek() const
    {
        QList<int> l;
        for (const TKuldott& k : Kuldott)
            l << k.Esemeny;
        return l;
    }
    // Many tests read whole tables or insert fixed keys such as 1, so they need these tables
    // empty. A test that writes to another table has to add it here, or its rows may reach the
    // next test.
    tvxtest::TTruncateEachTest FEmpty{
        Db(),
        {QStringLiteral("taska"), QStringLiteral("partner"), QStringLiteral("nev"), QStringLiteral("naplo"),
         QStringLiteral("szamfo"), QStringLiteral("szamal"), QStringLiteral("szamla"), QStringLiteral("munka"),
         QStringLiteral("esemenytipus"), QStringLiteral("szallit"), QStringLiteral("autolog"),
         QStringLiteral("vrtetel"), QStringLiteral("cikk"), QStringLiteral("html_formalevel_naplo"),
         QStringLiteral("tervixparams"), QStringLiteral("tvxcon"), QStringLiteral("qc_szotar"),
         QStringLiteral("munkaszunetinapok"), QStringLiteral("altalanos_db_naplo"), QStringLiteral("fajlok"),
         QStringLiteral("felhasznalo"), QStringLiteral("cegadat"), QStringLiteral("dobozok"), QStringLiteral("raklapok"),
         QStringLiteral("termekdij"), QStringLiteral("terulet"), QStringLiteral("folyjog"), QStringLiteral("alvrend")}};
    TClientDataSet Allapotok;
    QList<TKuldott> Kuldott;
    // Setting this makes the next send throw, which fails an operation after it has begun its
    // database work.
    bool FailSend = false;
    std::unique_ptr<TGuiAdatmodul> dm;
};

TEST_F(GuiAdatmodulDb, StateChangesSendTheirMessagesAndLogRow)
{
    // One transition from state 50: the bag, the new state and the forwards-only flag, then the
    // expected result, events, number of log rows and final state.
    struct Case {
        const char* name;
        int taska, uj;
        bool csakElore;
        bool result;
        QList<int> esemenyek;
        int naploSorok;
        int allapotUtana;
    };
    // Event 3 goes with each real change. 1108 joins it when a bag is finished without a valid
    // invoice, 1118 when it moves back, 1132 at state 80, and 208 for the VIP bag. The two refused
    // cases write neither a message nor a log row.
    const Case cases[] = {
        {"finished without invoice", 1, 99, false, true, {3, 1108}, 1, 99},
        {"finished with a valid invoice", 3, 99, false, true, {3}, 1, 99},
        {"finished with only a cancelled invoice", 4, 99, false, true, {3, 1108}, 1, 99},
        {"VIP job bag set invoiceable", 2, 80, false, true, {3, 208, 1132}, 1, 80},
        {"backwards", 1, 10, false, true, {3, 1118}, 1, 10},
        {"state zero", 1, 0, false, false, {}, 0, 50},
        {"forwards only and not forwards", 1, 50, true, false, {}, 0, 50},
        {"forwards only and forwards", 1, 80, true, true, {3, 1132}, 1, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start from state 50 with an empty log. Otherwise a case would start from
        // the state the one before it left, and the row counts would add up.
        Db().Exec(QStringLiteral("update taska set allapot=50; truncate naplo"));
        Kuldott.clear();
        // The last argument is whether to ask the user first. With false no dialog needs to be
        // scripted.
        EXPECT_EQ(dm->TaskaAllapotAllitas(c.taska, c.uj, c.csakElore, false), c.result);
        EXPECT_EQ(Esemenyek(), c.esemenyek);
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from naplo")), QString::number(c.naploSorok));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select allapot from taska where szam=%1").arg(c.taska)),
                  QString::number(c.allapotUtana));
    }
}

TEST_F(GuiAdatmodulDb, RepeatedStateSendsNoEventButKeepsItsLogRow)
{
    // Setting 50 on a bag already in 50 returns false and sends nothing, yet a log row is written.
    // With the forwards-only flag the same request stops earlier and leaves no row, as the table
    // of transitions above shows.
    EXPECT_FALSE(dm->TaskaAllapotAllitas(1, 50, false, false));
    EXPECT_TRUE(Kuldott.isEmpty());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select megjegyzes from naplo")), "Állapot változás - Gyártás");
}

TEST_F(GuiAdatmodulDb, MessageTextsLogRowAndConditions)
{
    // A VIP bag moving back from 50 to 10 yields three messages: the general one, the VIP one and
    // the one for moving back, in that order.
    ASSERT_TRUE(dm->TaskaAllapotAllitas(2, 10, false, false));
    ASSERT_EQ(Kuldott.size(), 3);
    // The trailing dash belongs to this bag's title. Bag 1's title ends right after its name, so
    // the two expected texts cannot share one pattern.
    const QString fej = QStringLiteral("T:T-002 Nyomda Kft. - Plakát - ");
    // The general event carries the new state as its condition, while the events for unbilled
    // finishing and for state 80 carry 0.
    EXPECT_EQ(Kuldott[0].Feltetel, 10);
    EXPECT_EQ(Kuldott[0].Szoveg,
              QStringLiteral("Állapot változás: ") + fej + QStringLiteral("\r\rÚj állapot: Felvéve\rElőző állapot: Gyártás"));
    EXPECT_EQ(Kuldott[1].Szoveg, QStringLiteral("Fontos táska állapot változás: ") + fej
                                     + QStringLiteral("\r\rÚj állapot: Felvéve\rElőző állapot: Gyártás"));
    EXPECT_EQ(Kuldott[2].Szoveg, QStringLiteral("Táska állapota visszaállítva: ") + fej
                                     + QStringLiteral("\r\rÚj állapot: Felvéve\rElőző állapot: Gyártás"));
    EXPECT_FALSE(Kuldott[0].IsHtml);
    // The row holds the current time twice, so the 'g' flag is needed to replace both with IDO.
    // The date is compared inside SQL and comes back as t, which lets the whole row be checked as
    // one fixed string.
    const QStringList naplo = Db().QueryRows(QStringLiteral(
        "select tipus, taska, userkod, datum = current_date, megjegyzes,"
        " regexp_replace(leiras, '\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d', 'IDO', 'g') from naplo"));
    EXPECT_EQ(naplo, QStringList{QStringLiteral(
                         "TSK|2|7|t|Állapot változás - Felvéve|Előző állapot: Gyártás\rIdőpont: IDO\r"
                         "Felhasználó: Teszt Elek\r\rFelhasználó: Teszt Elek\rIdőpont: IDO")});

    Kuldott.clear();
    ASSERT_TRUE(dm->TaskaAllapotAllitas(1, 99, false, false));
    // Entry 0 is the general event, entry 1 the one for finishing without an invoice. The latter's
    // text ends with the bag's payment mode, seeded as 2.
    EXPECT_EQ(Kuldott[1].Feltetel, 0);
    EXPECT_EQ(Kuldott[1].Szoveg,
              QStringLiteral("Nem számlázott táska Készre állítása: T:T-001 Nyomda Kft. - Naptár\r\rFizetési mód: 2"));
}

TEST_F(GuiAdatmodulDb, InvoiceableMessageClosesItsQuote)
{
    ASSERT_TRUE(dm->TaskaAllapotAllitas(1, 80, false, false));
    // State 80 adds one event to the general one. Its text uses \r\n between lines, unlike the
    // state change messages, which use \r alone.
    ASSERT_EQ(Esemenyek(), (QList<int>{3, 1132}));
    EXPECT_EQ(Kuldott[1].Feltetel, 0);
    EXPECT_EQ(Kuldott[1].Szoveg, QStringLiteral("A táska \"Számlázható\" állapotúra változott.\r\n"
                                                 "Táskaszám: T-001 - Cím: T:T-001 Nyomda Kft. - Naptár"));
}

TEST_F(GuiAdatmodulDb, FailureAfterTheUpdateLeavesTheDatabaseUnchanged)
{
    // The hook throws while the message is being sent, so the state update and the log row have to
    // be undone together. The dialog must pass on the error's own text after the fixed first line.
    FailSend = true;
    TDialogScript script;
    script.Expect(QStringLiteral("Az állapot változtatás nem sikerült!\na sor nem írható"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    EXPECT_FALSE(dm->TaskaAllapotAllitas(1, 99, false, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select allapot from taska where szam=1")), "50");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from naplo")), "0");
    // A transaction left open would carry the failed work into whatever runs next on the
    // connection, so the rollback must also have ended it.
    EXPECT_FALSE(TervixQuery::InTransaction());
}

TEST_F(GuiAdatmodulDb, QuestionNoChangesNothing)
{
    TDialogScript script;
    // The question names the bag, its title and the new state's name from the state list. Exact
    // makes any other wording fail the script.
    script.Expect(QStringLiteral("Valóban átállítja a táska állapotát?\nCím: T-001 Naptár\nÚj állapot: \"Kész\""),
                  QStringLiteral("Nem"), TDialogScript::Exact);
    EXPECT_FALSE(dm->TaskaAllapotAllitas(1, 99, false, true));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Refusing must come before any work: neither a message nor a log row may exist.
    EXPECT_TRUE(Kuldott.isEmpty());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from naplo")), "0");
}

TEST_F(GuiAdatmodulDb, TemplateBodyOnlyForHtmlEventTypes)
{
    // This global becomes the image tag that replaces {Logo}. It is cleared at the end because the
    // fixture's TearDown does not reset it.
    TervixCommonTools::Headers.ceg1 = QStringLiteral("https://nyomda.hu/logo.png");
    Db().Exec(QStringLiteral("insert into esemenytipus (kod, nev, html, htmluzenet) values"
                             " (3, 'Állapot', true, '<p>{CSERE}</p>{uzenet}{Logo}{uzenet}'), (1118, 'Vissza', false, '<p>x</p>')"));
    ASSERT_TRUE(dm->TaskaAllapotAllitas(1, 10, false, false));
    ASSERT_EQ(Esemenyek(), (QList<int>{3, 1118}));
    // The plain message text is reused in the expected body: the template names {uzenet} twice,
    // and both places must be filled with it.
    const QString szoveg = Kuldott[0].Szoveg;
    EXPECT_EQ(Kuldott[0].Body, QStringLiteral("<p>T:T-001 Nyomda Kft. - Naptár</p>") + szoveg
                                   + QStringLiteral("<IMG SRC=\"https://nyomda.hu/logo.png\">") + szoveg);
    EXPECT_TRUE(Kuldott[0].IsHtml);
    // Event 1118 has a template too, but its html flag is false, so the body stays empty and the
    // message goes out as plain text.
    EXPECT_EQ(Kuldott[1].Body, "");
    EXPECT_FALSE(Kuldott[1].IsHtml);
    TervixCommonTools::Headers.ceg1.clear();
}

TEST_F(GuiAdatmodulDb, ProductReadyLetterPlaceholdersAndLogRow)
{
    // The contact's name has spaces around it and must come out trimmed. The bag has two munka
    // rows, weighing 5 and 50, and only the 5 counts in the price.
    Db().Exec(QStringLiteral(
        "insert into nev (kod, partner, nev, email) values (5, 1, ' Kovács Ödön ', 'odon@nyomda.hu');"
        "update taska set nev=5, ear=100, szamlazni=10, td=2, tdsuly=0, afa=27 where szam=1;"
        "insert into munka (kod, taska, suly) values (1, 1, 5), (2, 1, 50);"
        "insert into szamla (taska, db, netto, afa) values (1, 3, 10, 27);"
        "insert into tervixparams values ('TERMEKE_ELKESZULT_EMAIL_TARGY', 'Elkészült: T-001'),"
        " ('TERMEKE_ELKESZULT_EMAIL', '<p>{CIMZETT}|{TASKASZAM}|{TASKACIM}|{OSSZ_AR}</p>{QR}')"));
    // The call fills all three arguments: the letter, its subject and the code of the bag's
    // contact, here 5.
    QString body, subject;
    int nevKod = 0;
    GuiDatamodule::TermekeElkeszultLevel(1, body, subject, nevKod);
    // (100 * 10 + 5 * 2) * 1.27 + 3 * 10 * 1.27 = 1320.8
    EXPECT_TRUE(body.startsWith(QStringLiteral("<p>Kovács Ödön|T-001|Naptár|1321 HUF</p><img"))) << body.left(80).toStdString();
    // No placeholder may survive, and that includes {QR}, which has become an image.
    EXPECT_FALSE(body.contains(u'{'));
    EXPECT_EQ(subject, "Elkészült: T-001");
    EXPECT_EQ(nevKod, 5);
    // The sent body is compared inside SQL between $$ marks, which need no escaping for quotes in
    // the HTML. The t after the subject says the stored content equals it. The carriage returns
    // between the parameters become slashes for a readable row.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select tipus_kod, partner_kod, cimzett_ceg, cimzett_nev, cimzett_email, targy, tartalom = $$") + body
                  + QStringLiteral("$$, replace(parameterek, E'\\r', '/'), kikuldve from html_formalevel_naplo")),
              QStringList{QStringLiteral("501|1|Nyomda Kft.|Kovács Ödön|odon@nyomda.hu|Elkészült: T-001|t|"
                                         "Partner kód: 1/Cég: Nyomda Kft./Címzett név: Kovács Ödön/"
                                         "Email cím: odon@nyomda.hu/Táskaszám: T-001/Táskacím: Naptár/Össz ár: 1321 HUF|t")});

    // The non-empty start value shows that an unknown bag clears the body and does not merely
    // leave it alone.
    body = QStringLiteral("x");
    GuiDatamodule::TermekeElkeszultLevel(999, body, subject, nevKod);
    EXPECT_EQ(body, "");
}

TEST_F(GuiAdatmodulDb, InvoiceableWithTheLetterSwitchedOnSendsTheLetter)
{
    // In this test the event for state 80 carries the letter, so the code set here must be in
    // place before the state change.
    TervixCommonTools::Nyomda.kod = 331;
    Db().Exec(QStringLiteral("insert into tervixparams values ('TERMEKE_ELKESZULT_EMAIL_TARGY', 'Kész'),"
                             " ('TERMEKE_ELKESZULT_EMAIL', '<p>{TASKASZAM}</p>')"));
    ASSERT_TRUE(dm->TaskaAllapotAllitas(1, 80, false, false));
    // The letter replaces the content of event 1132, not the event itself, so the list of codes is
    // the same as without a letter.
    ASSERT_EQ(Esemenyek(), (QList<int>{3, 1132}));
    EXPECT_EQ(Kuldott[1].Body, "<p>T-001</p>");
    EXPECT_EQ(Kuldott[1].Subject, "Kész");
    EXPECT_TRUE(Kuldott[1].IsHtml);

    // an empty letter sends nothing for the event
    Db().Exec(QStringLiteral("update tervixparams set ertek='' where upper(opcionev)='TERMEKE_ELKESZULT_EMAIL'"));
    // Options are read from a global table that is kept after first use. Without freeing it the
    // second state change would still find the old letter text.
    FreeGlobalOpcioTabla();
    Db().Exec(QStringLiteral("update taska set allapot=50"));
    Kuldott.clear();
    ASSERT_TRUE(dm->TaskaAllapotAllitas(1, 80, false, false));
    // The state change still succeeds and sends event 3; only the event that would carry the
    // letter is left out.
    EXPECT_EQ(Esemenyek(), (QList<int>{3}));
}

TEST_F(GuiAdatmodulDb, AFailingLetterLeavesTheStateChangeStanding)
{
    TervixCommonTools::Nyomda.kod = 331;
    Db().Exec(QStringLiteral("insert into tervixparams values ('TERMEKE_ELKESZULT_EMAIL_TARGY', 'Kész'),"
                             " ('TERMEKE_ELKESZULT_EMAIL', '<p>{TASKASZAM}</p>')"));
    // One way to break the letter, with the SQL that causes it and the SQL that undoes it.
    struct TCase {
        const char* Name;
        const char* Break;     // makes one statement of the letter fail
        const char* Restore;
        QList<int> Events;
        const char* GeneralLog;   // rows of the letter's error category
    };
    // The first case fails while the letter is being built, the second when its log row is
    // inserted. In both the event still goes out, but only the first leaves a row in the general
    // log.
    const TCase cases[] = {
        // The body read before the failure still goes out with the event.
        {"the letter's query fails", "alter table szamla rename to szamla_el",
         "alter table szamla_el rename to szamla", {3, 1132}, "1"},
        {"its log insert fails",
         "create function tst_refuse() returns trigger language plpgsql as $$ begin raise exception 'nem'; end $$;"
         "create trigger tst_refuse before insert on html_formalevel_naplo for each row execute function tst_refuse()",
         "drop trigger tst_refuse on html_formalevel_naplo; drop function tst_refuse()", {3, 1132}, "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both cases use bag 1, so its state and the two logs are put back before each round.
        Db().Exec(QStringLiteral("update taska set allapot=50; delete from naplo; delete from altalanos_db_naplo"));
        // Job bag data is cached. Without the reset the second case could work from what the first
        // one read.
        TervixCommonTools::TaskaDataReset();
        Kuldott.clear();
        Db().Exec(QString::fromLatin1(c.Break));
        const bool changed = dm->TaskaAllapotAllitas(1, 80, false, false);
        // The schema is restored before anything is checked, so the counts below run on intact
        // tables and the next case starts clean.
        Db().Exec(QString::fromLatin1(c.Restore));
        EXPECT_TRUE(changed);
        EXPECT_EQ(Esemenyek(), c.Events);
        // In PostgreSQL a failed statement aborts its transaction back to the last savepoint.
        // State 80 and the single naplo row therefore show that the letter's failure was kept
        // apart from the state change.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select allapot from taska where szam=1")), "80");
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from naplo")), "1");
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from html_formalevel_naplo")), "0");
        EXPECT_EQ(Db().QueryValue(QStringLiteral(
                      "select count(*) from altalanos_db_naplo where kategoria = 'HTMLFormaLevel_ElkeszultTermek'")),
                  QString::fromLatin1(c.GeneralLog));
        // Neither failure may leave a transaction open, or the next state change would run inside
        // it.
        EXPECT_FALSE(TervixQuery::InTransaction());
    }
}

TEST_F(GuiAdatmodulDb, VRItemsMergedIntoRanges)
{
    // The first three ranges are out of order and have a gap at 300-399, so 100-199 and 200-299
    // must join while 400-499 stays apart. Numbers from 4294967296, which is 2^32, show that a
    // 32-bit type is not enough. Bag 2's row must not appear.
    Db().Exec(QStringLiteral(
        "insert into cikk (kod, cikkszam, nev, sorszam_hossz, vtsz) values (1, 'C1', 'Jegy', 6, '4911'), (2, 'C2', 'Bérlet', 0, '');"
        "insert into vrtetel (taska, cikk, sorszamtol, sorszamig, db, ar) values"
        " (1, 1, 200, 299, 100, 2), (1, 1, 100, 199, 100, 2), (1, 1, 400, 499, 100, 2),"
        " (1, 1, 4294967296, 4294967299, 4, 2), (1, 1, 4294967300, 4294967301, 2, 2),"
        " (1, 2, null, null, 5, 1), (1, 2, null, null, 7, 1), (1, 2, 1, 10, 10, 1), (2, 1, 500, 599, 100, 2)"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    // The module fills the query it is given and the caller keeps ownership, so the result stays
    // readable after the call.
    dm->VRTetelTabla(nullptr, 1, q.get());
    QStringList rows;
    for (q->First(); !q->Eof(); q->Next())
        rows << QStringLiteral("%1 %2 %3-%4 %5")
                    .arg(q->FBN("cikkszam")->AsString(), q->FBN("cikknev")->AsString(),
                         q->FBN("sorszamtol")->AsString(), q->FBN("sorszamig")->AsString(), q->FBN("db")->AsString());
    // The order of the result is not part of the check, so the rows are sorted first. Unnumbered
    // rows of one item are summed, 5 + 7 = 12, but not with the numbered range 1-10 of the same
    // item.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"C1 Jegy 100-299 200", "C1 Jegy 400-499 100", "C1 Jegy 4294967296-4294967301 6",
                                 "C2 Bérlet - 12", "C2 Bérlet 1-10 10"}));
}

TEST_F(GuiAdatmodulDb, DispatchAutologStates)
{
    // Row 1 is unfinished, with 5 done of 10, and row 2 is complete with 10 of 10.
    Db().Exec(QStringLiteral("insert into szallit (kod, taskaszam, okdb, pld) values (1, 1, 5, 10), (2, 1, 10, 10)"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(1);
    struct Case { const char* name; int kod; bool fromCounts, forced; int allapot; };
    // From the counts, 5 of 10 gives 255 and 10 of 10 gives 10. Forcing gives 20 although the
    // counts say unfinished, and leaving the counts out gives 30 for the same row.
    const Case cases[] = {
        {"fewer done than ordered", 1, true, false, 255},
        {"all done", 2, true, false, 10},
        {"forced whatever the counts", 1, true, true, 20},
        {"not from counts", 1, false, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Exec(QStringLiteral("truncate autolog"));
        // The module works on the dispatch data's current record, so the right row must be found
        // first.
        ASSERT_TRUE(d.Locate("kod", c.kod));
        dm->DiszpoAutolog(&d, c.fromCounts, c.forced);
        // The two sevens have different sources: the first is the entry's type, the last the
        // fixture's user code.
        EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus, kod, allapot, userkod from autolog")),
                  QStringList{QStringLiteral("7|%1|%2|7").arg(c.kod).arg(c.allapot)});
    }
}

TEST_F(GuiAdatmodulDb, DispatchRowSetDeletedWithItsMessageAndAutolog)
{
    Db().Exec(QStringLiteral("insert into szallit (kod, taskaszam, okdb, pld, ceg, isz, varos, utca, belso) values"
                             " (1, 1, 5, 10, 'Vevő Zrt.', '1111', 'Budapest', 'Fő u. 1.', null),"
                             " (2, 1, 10, 10, 'Másik', '2000', 'Szentendre', 'Kert u. 2.', 'régi')"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(1);
    ASSERT_TRUE(d.Locate("kod", 1));
    // Deleting here means marking: the row stays in szallit with ok set, and the list stays usable
    // for finding the next row.
    EXPECT_TRUE(dm->DiszpoTorles(&d, false));
    ASSERT_TRUE(d.Locate("kod", 2));
    EXPECT_TRUE(dm->DiszpoTorles(&d, false));
    // A carriage return is added to belso, shown as a slash. A null belso counts as empty text, so
    // row 1 ends up with the slash alone, while row 2 keeps its old note in front of it.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, ok, replace(belso, E'\\r', '/') from szallit order by kod")),
              (QStringList{"1|t|/", "2|t|régi/"}));
    // The autolog state follows the counts as they were: 5 of 10 gives 255, 10 of 10 gives 10.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, allapot from autolog order by kod")), (QStringList{"1|255", "2|10"}));
    ASSERT_EQ(Esemenyek(), (QList<int>{1103, 1103}));
    EXPECT_EQ(Kuldott[0].Szoveg, QStringLiteral("Diszpó sort töröltre állítottak: T:T-001 Nyomda Kft. - Naptár\r\r"
                                                "Cím: Vevő Zrt.\r1111 Budapest, Fő u. 1."));
}

TEST_F(GuiAdatmodulDb, DispatchDeleteReportsItsFailureAndKeepsTheRow)
{
    Db().Exec(QStringLiteral("insert into szallit (kod, taskaszam, okdb, pld) values (1, 1, 5, 10)"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(1);
    // The send fails as part of the deletion, so the mark on the row and the autolog entry must
    // both be undone, and the user must see the cause.
    FailSend = true;
    TDialogScript script;
    script.Expect(QStringLiteral("A diszpó törlése nem sikerült!\na sor nem írható"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    EXPECT_FALSE(dm->DiszpoTorles(&d, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select ok from szallit")), "f");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from autolog")), "0");
}

TEST_F(GuiAdatmodulDb, FaultSheetNotifications)
{
    // The same bag is entered twice as subcontracted, yet only one extra message may go out for
    // it.
    Db().Exec(QStringLiteral("insert into alvrend (taska) values ('T-002'), ('T-002')"));
    QStringList mappak;
    // Stands in for the creation of folders and records the kind and number asked for. Returning
    // true reports success.
    KommunikacioHooks.AlkonyvtarLetrehozasaProc = [&](const QString& jel, const QVariant& kod) {
        mappak << jel + u'/' + kod.toString();
        return true;
    };
    QObject figyelo;
    int jelzesek = 0;
    TTervixErtesitesProc proc;
    proc.Object = &figyelo;
    // The comparison adds 1 for a fault sheet signal and 0 for another kind, so unrelated signals
    // do not disturb the count.
    proc.Call = [&](TTervixEsemenyTipus t, const QVariant&) { jelzesek += t == seISOlap; };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&figyelo, proc);

    // Bag 1 has no subcontracting row, so only event 21 is sent. Bag 2 gets event 21 and then
    // 1141.
    GuiDatamodule::HibalapErtesites(QStringLiteral("T-001"), QStringLiteral("Elcsúszott"), 16);
    EXPECT_EQ(Esemenyek(), QList<int>{21});
    GuiDatamodule::HibalapErtesites(QStringLiteral("T-002"), QStringLiteral("Passzer"), 17);
    ASSERT_EQ(Esemenyek(), (QList<int>{21, 21, 1141}));
    EXPECT_EQ(Kuldott[0].Szoveg, QStringLiteral("Új hibalap: T:T-001 Nyomda Kft. - Naptár\r\rElcsúszott\r\rLap száma: 16"));
    EXPECT_EQ(Kuldott[2].Szoveg, QStringLiteral("Új alv. táskás hibalap: T:T-002 Nyomda Kft. - Plakát - \r\rPasszer\r\rLap száma: 17"));
    EXPECT_EQ(Kuldott[2].Rekord.Taska, 2);
    // Each sheet gets one folder, named by its number, whether or not the bag is subcontracted.
    EXPECT_EQ(mappak, (QStringList{"ISO/16", "ISO/17"}));
    EXPECT_EQ(jelzesek, 2);
    KommunikacioHooks.AlkonyvtarLetrehozasaProc = nullptr;
}

TEST_F(GuiAdatmodulDb, RecordOfAJobBagAndOfANewPartner)
{
    TAutoUzenetRekord r;
    // Finds the bag by its number text and fills in its code, partner and title. The contact and
    // company codes stay 0, as the seeded bag has none.
    GuiDatamodule::AutoUzenetRekordTaskaszambol(r, QStringLiteral("T-002"));
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 ").arg(r.Taska).arg(r.Partner).arg(r.NevKod).arg(r.Cegkod) + r.TaskaCim,
              "2 1 0 0 T:T-002 Nyomda Kft. - Plakát - ");
    // The same record is used again on purpose: an unknown code must wipe the values of bag 2 and
    // not leave them standing.
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, 999);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5|").arg(r.Taska).arg(r.Partner).arg(r.NevKod).arg(r.Cegkod).arg(r.GyekesKod)
                  + r.TaskaCim,
              "0 0 0 0 0|");

    // The current company must appear in the new partner's message. It is a global, so it is set
    // back to 0 at the end.
    TervixCommonTools::AktCegKod = 2;
    dm->UjPartnerErtesites(41, QStringLiteral("Új Kft."));
    ASSERT_EQ(Kuldott.size(), 1);
    const TAutoUzenetRekord& p = Kuldott[0].Rekord;
    // The condition and the job bag stay 0, because the event concerns a partner and not a bag.
    // The partner's name serves as the title.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 ").arg(p.Esemeny).arg(p.Feltetel).arg(p.Partner).arg(p.Cegkod).arg(p.Taska)
                  + p.Relacio + u' ' + p.TaskaCim + u'|' + p.Uzenetszoveg,
              "27 0 41 2 0 = Új Kft.|Új partner: Új Kft.");
    TervixCommonTools::AktCegKod = 0;
}

TEST_F(GuiAdatmodulDb, ProcessNotificationGoesQuietlyToTheAreasUsers)
{
    // The areas cover the ways to send nothing: 2 has a user but notifications are off, 3 has them
    // on but no users, and 4 does not exist. Only area 1 has both.
    Db().Exec(QStringLiteral("insert into terulet (kod, nev, ertesites) values (1, 'Kötészet', true), (2, 'Nyomás', false),"
                             " (3, 'Raktár', true);"
                             "insert into folyjog (terulet, userkod) values (1, 4), (1, 3), (2, 5)"));
    QList<KommunikacioSzolgaltatas::TUjUzenetParameterek> uzenetek;
    // Records the message that would be opened, which lets the test check the recipients and flags
    // without a window.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        uzenetek << p;
        return true;
    };
    for (int terulet : {1, 2, 3, 4})
        dm->FolyamatErtesites(nullptr, terulet, 1);
    ASSERT_EQ(uzenetek.size(), 1);
    const auto& u = uzenetek[0];
    EXPECT_EQ(u.Szoveg, QStringLiteral("Új folyamat érkezett:\rTerület: Kötészet\rTáska: T-001 Nyomda Kft. - Naptár\r"
                                       "(Felhasználó: Teszt Elek)"));
    // The users were inserted as 4, 3, so the recipients come back in ascending order and not in
    // the order of insertion.
    EXPECT_EQ(u.Cimzettek, (QList<int>{3, 4}));
    // The direct recipient stays 0 because the list above carries the users. The message is
    // flagged quiet and already settled, and names the bag by its number.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 ").arg(u.CimzettUser).arg(u.Surgos).arg(u.CsoportKod).arg(u.Csendes)
                  .arg(u.Elintezve).arg(u.ElozoUzenet).arg(u.UzenetTipus) + u.Taskaszam,
              "0 1 -1 1 1 -1 TSK T-001");
    KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
}

TEST_F(GuiAdatmodulDb, PartnerExposureAndMachineStartNote)
{
    // Bag 1 gives 100 * 1000 = 100 000, bag 2 gives 10 * 100 * 400 = 400 000, and bag 1's invoice
    // row adds 2 * 1000, which makes 502 000. Bag 3 is finished, so neither its price nor its
    // invoice counts.
    Db().Exec(QStringLiteral(
        "update taska set ear=100, szamlazni=1000, szamlaarfolyam=1 where szam=1;"
        "update taska set ear=10, szamlazni=100, szamlaarfolyam=400 where szam=2;"
        "update taska set ear=1000000, szamlazni=1, szamlaarfolyam=1, allapot=99 where szam=3;"
        "insert into szamla (taska, db, netto, arfolyam) values (1, 2, 1000, 1), (3, 1, 999999, 1);"
        "insert into felhasznalo (kod, nev) values (8, 'Belső Béla');"
        "insert into nev (kod, partner, nev, tel, mobil, email) values (6, 1, 'Gép Géza', '1-234', '30-111', 'g@n.hu');"
        "update taska set ertesites=true, ertnev=6, gepindulmemo='Reggel 6-kor ' where szam=1;"
        "update taska set ertesites=true, ertbelso=true, ertuser=8 where szam=2"));
    // The expected dialogs follow the calls below: first the exposure, then the machine start
    // notes of bags 1, 2 and 3. The memo's trailing space must be gone.
    TDialogScript script;
    script.Expect(QStringLiteral("Aktív munkák értéke: 502 000 Ft\nAktuális kintlévőség: 123 456 Ft"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    script.Expect(QStringLiteral("Gép Géza\nTel.: 1-234\nMobil: 30-111\nE-mail: g@n.hu\n\nReggel 6-kor"), QStringLiteral("OK"),
                  TDialogScript::Exact);
    script.Expect(QStringLiteral("Belső gépindulás: Belső Béla"), QStringLiteral("OK"), TDialogScript::Exact);
    script.Expect(QStringLiteral("Nincs gépindulás."), QStringLiteral("OK"), TDialogScript::Exact);
    dm->PartnerKitettseg(nullptr, 1);
    for (int taska : {1, 2, 3})
        dm->GepindulasInfo(taska);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

    // Above 2^53 the sum keeps its last forint: a double would show an even number.
    Db().Exec(QStringLiteral("update taska set ear=90071992547.4099, szamlazni=100000, szamlaarfolyam=1 where szam=1;"
                             "update taska set ear=3, szamlazni=1, szamlaarfolyam=1 where szam=2"));
    TDialogScript nagy;
    // 90071992547.4099 * 100000 is 9 007 199 254 740 990. Adding bag 2's 3 and the 2 000 of the
    // invoice gives the odd total ending in 993.
    nagy.Expect(QStringLiteral("Aktív munkák értéke: 9 007 199 254 742 993 Ft\nAktuális kintlévőség: 123 456 Ft"),
                QStringLiteral("OK"), TDialogScript::Exact);
    dm->PartnerKitettseg(nullptr, 1);
    EXPECT_TRUE(nagy.Ok()) << nagy.Report().toStdString();
}

TEST_F(GuiAdatmodulDb, LoadersAndLookups)
{
    // Only the second company is the default one, so only its row may be changed by the load. One
    // of the two boxes is inactive and must not be listed.
    Db().Exec(QStringLiteral(
        "insert into cegadat (kod, alapertelmezett, nev, isz, utcanev) values (1, false, 'Másik', '', ''), (2, true, 'Régi', '1111', '');"
        "insert into dobozok (kod, megnevezes, aktiv) values (1, 'Kicsi', true), (2, 'Régi doboz', false);"
        "insert into raklapok (kod, megnevezes) values (1, 'EUR');"
        "insert into termekdij (kod, nev) values (5, 'Papír'), (6, 'Csomagolás');"
        "insert into felhasznalo (kod, nev) values (7, 'Teszt Elek')"));
    int raklapFrissites = 0;
    // Adding the record count checks two things at once: the hook ran once, and the pallets were
    // already loaded when it ran.
    DispatchHooks.RaklapListaFrissitesProc = [&] { raklapFrissites += dm->Raklapok->RecordCount(); };
    SzamlaSzolgaltatas::AktivSzamlaCeg = 3;
    int kertCeg = -1;
    // Stands in for the source of the seller's data. It also notes which company was asked for,
    // which must be the active invoice company, 3.
    InvoiceOutputHooks.ESzamlaEladoParameterekProc = [&](int ceg, SzamlaSzolgaltatas::TESzamlaEladoParameterek& e) {
        kertCeg = ceg;
        e.Irsz = "9999";
        e.Varos = "Győr";
        e.CegNev = "Nyomda Zrt.";
        e.Adoszam = "12345678-2-08";
        e.Kozter = "Ipar";
        e.KozterJelleg = "utca";
        e.HazSzam = "5";
        e.KisAdozo = true;
        return true;
    };
    dm->CegadatBetoltes();
    dm->DobozRaklapBetoltes();
    dm->TermekdijBetoltes();
    EXPECT_EQ(kertCeg, 3);
    // The default row keeps its own postcode 1111 although the hook offered 9999, while its name
    // is replaced and its empty fields are filled. The other row is untouched.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod, nev, isz, coalesce(varos, ''), coalesce(adoszam, ''), utcanev,"
                                            " coalesce(utcajelleg, ''), coalesce(hazszam, ''), kisadozo from cegadat order by kod")),
              (QStringList{"1|Másik|||||||f", "2|Nyomda Zrt.|1111|Győr|12345678-2-08|Ipar|utca|5|t"}));
    EXPECT_EQ(dm->Cegadat->RecordCount(), 2);
    EXPECT_EQ(dm->Dobozok->RecordCount(), 1);
    EXPECT_EQ(raklapFrissites, 1);
    // A hit also moves the dataset to the found record, which is why the name can be read from it
    // on the next line.
    ASSERT_NE(dm->TermekdijKereses(6), nullptr);
    EXPECT_EQ(dm->Termekdijak->FieldByName("nev")->AsString(), "Csomagolás");
    EXPECT_EQ(dm->TermekdijKereses(7), nullptr);
    EXPECT_EQ(dm->FelhasznaloNev(7), "Teszt Elek");
    // An unknown user gives a dash and not an empty text.
    EXPECT_EQ(dm->FelhasznaloNev(8), "-");
    DispatchHooks.RaklapListaFrissitesProc = nullptr;
    InvoiceOutputHooks.ESzamlaEladoParameterekProc = nullptr;
    SzamlaSzolgaltatas::AktivSzamlaCeg = 0;
}

// These lookups work on datasets given to the module directly, so the test uses neither the
// fixture nor its seeded rows.
TEST(GuiAdatmodulLookups, NetworkMembersVendorsAndPartTypes)
{
    TGuiAdatmodul dm;
    TClientDataSet tagok;
    tagok.FieldDefs().Add("nev", ftWideString, 40);
    tagok.CreateDataSet();
    for (const char* n : {"Első", "Második", "Harmadik"}) {
        tagok.Append();
        tagok.Fields()[0]->SetAsString(QString::fromUtf8(n));
        tagok.Post();
    }
    dm.TvxConTagok = &tagok;
    // The list runs parallel to the records of the dataset: entry n belongs to record n. A hit at
    // the second entry must therefore move the dataset to its second record.
    dm.TvxConTagLista = {"11111111", "22222222", "33333333"};
    EXPECT_TRUE(dm.TvxConTagKereses("22222222-2-41"));
    EXPECT_EQ(tagok.Fields()[0]->AsString(), "Második");
    // The first eight digits of the tax number decide. The longer form above matches with its
    // suffix ignored, while seven digits are not enough.
    EXPECT_FALSE(dm.TvxConTagKereses("2222222"));
    EXPECT_FALSE(dm.TvxConTagKereses("44444444"));

    TClientDataSet vendor;
    vendor.FieldDefs().Add("vendorkod", ftWideString, 10);
    vendor.FieldDefs().Add("partner", ftInteger);
    vendor.CreateDataSet();
    for (const auto& [v, p] : {std::pair{"V1", 12}, {"V2", 0}}) {
        vendor.Append();
        vendor.Fields()[0]->SetAsString(QString::fromLatin1(v));
        vendor.Fields()[1]->SetAsInteger(p);
        vendor.Post();
    }
    dm.Vendorok = &vendor;
    EXPECT_EQ(dm.VendorPartnerKod("V1"), 12);
    // A vendor stored with partner 0 is answered like an unknown vendor, so the caller has a
    // single value, -1, for "no partner".
    EXPECT_EQ(dm.VendorPartnerKod("V2"), -1);
    EXPECT_EQ(dm.VendorPartnerKod("V3"), -1);

    dm.TipusSzotar = {{1, "Borító"}, {2, "Nincs"}};
    TClientDataSet tag;
    tag.FieldDefs().Add("tipus", ftInteger);
    tag.FieldDefs().Add("megj", ftWideString, 40);
    tag.CreateDataSet();
    struct Case { int tipus; const char* megj; const char* text; };
    // A remark wins over the name of the type. Without one, type 1 gives its name, while type 2
    // and the unregistered type 3 give an empty text.
    const Case cases[] = {{1, "", "Borító"}, {1, "fényes", "fényes"}, {2, "", ""}, {3, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tag.Append();
        tag.Fields()[0]->SetAsInteger(c.tipus);
        tag.Fields()[1]->SetAsString(QString::fromUtf8(c.megj));
        tag.Post();
        // The start value shows that the procedure clears the text when it has nothing to say.
        QString text = "x";
        dm.TagTipusLeiras(&tag, text);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST_F(GuiAdatmodulDb, AttachmentDescriptionCutToFifty)
{
    // The letter takes two bytes in UTF-8, so exactly 50 of them remaining shows that the cut
    // counts characters and not bytes. The quote in the path shows that it is stored intact.
    const QString leiras = QString(60, u'á');
    EXPECT_TRUE(dm->TaskaFajlCsatolas(nullptr, 3, leiras, QStringLiteral("/srv/t'3.pdf")));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus, kod, nev, file, usernev from fajlok")),
              QStringList{QStringLiteral("TSK|3|") + QString(50, u'á') + QStringLiteral("|/srv/t'3.pdf|Teszt Elek")});
}

TEST_F(GuiAdatmodulDb, HolidayTest)
{
    // The holiday list is kept in a global. Freeing it first makes sure it is built from the rows
    // inserted below.
    GuiDatamodule::SzabadnapokFelszabaditas();
    Db().Exec(QStringLiteral("insert into munkaszunetinapok (datum, jel, megnevezes) values"
                             " ('2026-12-25', 1, 'Karácsony'), ('2026-08-20', 2, 'Államalapítás'),"
                             " ('2026-12-24', 3, 'Szenteste'), ('2026-01-10', 0, 'Szombat')"));
    struct Case { QDate date; bool holiday; };
    // Marks 1, 2 and 0 count as holidays, while the day marked 3 does not. The last date has no
    // row yet.
    const Case cases[] = {{QDate(2026, 12, 25), true}, {QDate(2026, 8, 20), true}, {QDate(2026, 12, 24), false},
                          {QDate(2026, 1, 10), true}, {QDate(2026, 12, 26), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(GuiDatamodule::UnnepnapE(c.date), c.holiday);
    }
    // the list is built once; a refresh reads the table again
    Db().Exec(QStringLiteral("insert into munkaszunetinapok (datum, jel) values ('2026-12-26', 1)"));
    // The new row is in the table, but the list built by the first query still answers until it is
    // refreshed.
    EXPECT_FALSE(GuiDatamodule::UnnepnapE(QDate(2026, 12, 26)));
    GuiDatamodule::SzabadnapokFrissites();
    EXPECT_TRUE(GuiDatamodule::UnnepnapE(QDate(2026, 12, 26)));
    // Leaves no list behind, since this test's dates would otherwise answer in a later test.
    GuiDatamodule::SzabadnapokFelszabaditas();
}

// Waits at most five seconds for the condition. Both the Qt events and the connection's
// notifications have to be driven here, as no event loop runs in a test. The condition is asked
// once more at the end, so one met by the last poll still counts.
bool VarakozasAmig(const std::function<bool()>& Kesz)
{
    QElapsedTimer t;
    t.start();
    while (!Kesz() && t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        GlobalPgConnection->PollNotifications();
    }
    return Kesz();
}

TEST_F(GuiAdatmodulDb, AlerterCountsItsUsers)
{
    // The first list takes what the alerter reports, the second what the connection's own handler
    // receives. The alerter has to serve the first without cutting off the second.
    QStringList kapott, masik;
    dm->Alerter->OnEvent = [&](const QString& e, const QString& p, int) { kapott << e + u':' + p; };
    Conn()->OnNotification = [&](TPgConnection*, const TPgNotification& n) { masik << n.Channel; };
    Conn()->Listen(QStringLiteral("jelzo"));
    // The sender is a separate connection, so the notifications arrive from another session.
    auto kuldo = Db().Connect();

    dm->AlerterLeallitas();   // Tag 0: nothing
    EXPECT_FALSE(dm->Alerter->Active());
    dm->AlerterInditas();
    dm->AlerterInditas();
    // Tag counts the users: two starts give 2, and listening ends only with the second stop.
    EXPECT_EQ(dm->Alerter->Tag, 2);
    kuldo->Notify(QStringLiteral("tervix"), QStringLiteral("egy"));
    EXPECT_TRUE(VarakozasAmig([&] { return kapott.size() == 1; }));

    dm->AlerterLeallitas();
    // One user remains after the first stop, so the second notification must still arrive.
    EXPECT_TRUE(dm->Alerter->Active());
    kuldo->Notify(QStringLiteral("tervix"), QStringLiteral("kettő"));
    EXPECT_TRUE(VarakozasAmig([&] { return kapott.size() == 2; }));

    dm->AlerterLeallitas();
    EXPECT_FALSE(dm->Alerter->Active());
    EXPECT_EQ(dm->Alerter->Tag, 0);
    kuldo->Notify(QStringLiteral("tervix"), QStringLiteral("három"));
    // PostgreSQL delivers notifications from one session in the order they were sent. Once this
    // one has arrived, an earlier one on "tervix" would have arrived too, so its absence is proved
    // without waiting for a timeout.
    kuldo->Notify(QStringLiteral("jelzo"));
    EXPECT_TRUE(VarakozasAmig([&] { return masik.contains(QStringLiteral("jelzo")); }));
    EXPECT_EQ(kapott, (QStringList{"tervix:egy", "tervix:kettő"}));
    // the connection's own listener kept getting what it listens for, and got its handler back
    EXPECT_EQ(masik, (QStringList{"tervix", "tervix", "jelzo"}));
    Conn()->Unlisten(QStringLiteral("jelzo"));
    // The handler captures local lists of this test, so it must be removed before they go out of
    // scope.
    Conn()->OnNotification = nullptr;
}

// Lower-case hex digest of the UTF-8 bytes. The salt used below has an accented letter, so the
// encoding affects the result.
QString Md5(const QString& s)
{
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex());
}

TEST_F(GuiAdatmodulDb, NetworkLinkPostsTheOutboxRow)
{
    tvxtest::THttpsServer server;
    QByteArray valasz = "";
    int status = 200;
    // The reply is built from variables captured by reference, so changing status and valasz later
    // changes the server's next answer.
    server.Handle("POST", "*", [&](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(status, valasz);
    });
    const QString salt = QStringLiteral("teszt-só");
    // Points the service at the local server and makes it accept the test authority's certificate.
    // The version given here is part of each request path below.
    BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas(
        {server.Url(QString()), QStringLiteral("v2"), salt, tvxtest::TTestCa::Default().CaFile()});

    GuiDatamodule::TvxConFeladas(12, 3, 4567, QStringLiteral("{\"a\":1}"), QStringLiteral("megj"), 8, 7);
    const QStringList sor = Db().QueryRows(
        QStringLiteral("select kod, nyomdakod, cegkod, muvelet, irany, adat, token, x_ins_user, megjegyzes, qc_data from tvxcon"));
    ASSERT_EQ(sor.size(), 1);
    // The database assigns the code, so it is taken from the row and then used to work out the
    // expected path.
    const QString kod = sor[0].section(u'|', 0, 0);
    // The stored token digests the installation, the operation and the data together with the
    // salt: 12, 8 and 4567 make "1284567".
    EXPECT_EQ(sor[0].section(u'|', 1), QStringLiteral("12|3|8|0|4567|") + Md5(QStringLiteral("1284567") + salt)
                                           + QStringLiteral("|7|megj|{\"a\":1}"));
    ASSERT_EQ(server.RequestCount(), 1);
    // The token in the request is another one. It covers the installation, the row's code and the
    // operation, so it can be worked out only after the row exists.
    EXPECT_EQ(server.Requests()[0].Path, QStringLiteral("/connection/v2/common/felad/12/%1/8/%2")
                                             .arg(kod, Md5(QStringLiteral("12") + kod + QStringLiteral("8") + salt))
                                             .toUtf8());

    // a refused row shows the service's answer
    status = 403;
    valasz = "Érvénytelen token";
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Érvénytelen token"), QStringLiteral("OK"), TDialogScript::Exact);
        // A chat message uses its own path, and its token covers only the installation and the
        // message code: "1277" plus the salt.
        GuiDatamodule::TvxConUzenetFeladas(77);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(server.Requests()[1].Path,
              QStringLiteral("/connection/v2/chat/felad/12/77/%1").arg(Md5(QStringLiteral("1277") + salt)).toUtf8());

    // With the hooks empty a send must fail with the fixed text "N/A", without calling an empty
    // function.
    PurchasingHooks.TvxConTokenDigestProc = nullptr;
    PurchasingHooks.TvxConKuldesProc = nullptr;
    PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
    QString hiba;
    EXPECT_FALSE(BeszerzesSzolgaltatas::TvxConKuldes(1, 2, 3, hiba));
    EXPECT_EQ(hiba, "N/A");
}

TEST_F(GuiAdatmodulDb, NetworkContactMappingBindsTheCode)
{
    // Code 501 is mapped as a contact. Code 502 exists only as a partner, so a lookup that ignored
    // the type would wrongly return 1.
    Db().Exec(QStringLiteral("insert into qc_szotar (tipus, qckod, kod) values ('nev', 501, 9), ('partner', 502, 1)"));
    int kod = 0;
    // A mapped code is answered from the table, so no names are needed and nobody is asked.
    EXPECT_TRUE(GuiDatamodule::QcSzotarNevKod(1, 501, kod, QString(), QString()));
    EXPECT_EQ(kod, 9);

    int kerdezett = 0;
    bool valaszt = false;
    // Stands in for the choice of a contact. It sets 44 even when it reports a refusal, so the
    // caller has to go by the return value.
    PartnerHooks.KapcsolattartoValasztasProc = [&](int partner, int& nevKod, const QString& n, const QString& b) {
        kerdezett = partner;
        EXPECT_EQ(n + u'/' + b, "Új Név/Grafikus");
        nevKod = 44;
        return valaszt;
    };
    EXPECT_FALSE(GuiDatamodule::QcSzotarNevKod(1, 502, kod, QStringLiteral("Új Név"), QStringLiteral("Grafikus")));
    EXPECT_EQ(kerdezett, 1);
    valaszt = true;
    EXPECT_TRUE(GuiDatamodule::QcSzotarNevKod(1, 502, kod, QStringLiteral("Új Név"), QStringLiteral("Grafikus")));
    EXPECT_EQ(kod, 44);
    // One new row shows that only the accepted choice was stored. Had the refusal been stored as
    // well, 502 would appear twice as a contact.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tipus, qckod, kod from qc_szotar order by id")),
              (QStringList{"nev|501|9", "partner|502|1", "nev|502|44"}));
    PartnerHooks.KapcsolattartoValasztasProc = nullptr;
}

}  // namespace

namespace {

// The registering call answers whether the code was already there: false the first time, true the
// second. 103 is still accepted, while 104 is ignored and so gives false each time.
TEST(GuiAdatmodulTools, TechnologyRegistry)
{
    TGuiAdatmodul dm;
    EXPECT_FALSE(dm.TechkodRegisztralas(5));
    EXPECT_TRUE(dm.TechkodRegisztralas(5));
    EXPECT_TRUE(dm.TechkodRegisztralt(5));
    EXPECT_FALSE(dm.TechkodRegisztralas(103));
    EXPECT_TRUE(dm.TechkodRegisztralt(103));
    EXPECT_FALSE(dm.TechkodRegisztralas(104));
    EXPECT_FALSE(dm.TechkodRegisztralt(104));
    EXPECT_FALSE(dm.TechkodRegisztralas(104));
}

TEST(GuiAdatmodulTools, RtfTextQuotesOnlyOnOneLine)
{
    TGuiAdatmodul dm;
    // Three paragraphs: one with quotes, one with a space and one plain word, so each quoting case
    // occurs once.
    const QString rtf = QStringLiteral("{\\rtf1 say \"x\"\\par a b\\par c\\par}");
    struct TCase {
        bool EgySorban;
        QString Expected;
    };
    // On one line the paragraphs are joined with spaces, so those containing a space or quote are
    // wrapped and their inner quotes doubled, while c stays bare. On several lines the text is
    // left as it is. The closing \par adds no empty line.
    const TCase cases[] = {
        {true, QStringLiteral("\"say \"\"x\"\"\" \"a b\" c")},
        {false, QStringLiteral("say \"x\"\r\na b\r\nc")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.EgySorban);
        QString out;
        dm.RTFSzovegge(rtf, c.EgySorban, out);
        EXPECT_EQ(out, c.Expected);
    }
}

TEST(GuiAdatmodulTools, WheelPickerDigits)
{
    GuiDatamodule::TdxWheelPicker p;
    for (int i = 0; i < 3; ++i)
        p.AddDigitWheel();
    // Wheel 0 is the highest digit and starts at 0, so 4 and 2 on the next wheels read as 42.
    p.Wheel(1)->setCurrentIndex(4);
    p.Wheel(2)->setCurrentIndex(2);
    EXPECT_EQ(GuiDatamodule::WheelPickerErtek(&p), 42);
    GuiDatamodule::WheelPickerBeallitas(&p, 907);
    EXPECT_EQ(QString::number(p.Wheel(0)->currentIndex()) + QString::number(p.Wheel(1)->currentIndex())
                  + QString::number(p.Wheel(2)->currentIndex()),
              "907");
    // Coming from 907, the hundreds wheel has to go back to 0. If only the digits of 42 were set,
    // the picker would show 942.
    GuiDatamodule::WheelPickerBeallitas(&p, 42);
    EXPECT_EQ(p.Wheel(0)->currentIndex(), 0);
    EXPECT_EQ(GuiDatamodule::WheelPickerErtek(&p), 42);

    // Becomes wheel 3. Its items carry the tags 10 and 20, and it is set and read by tag, not by
    // position.
    p.AddWheel({QStringLiteral("kicsi"), QStringLiteral("nagy")}, {10, 20});
    GuiDatamodule::WheelPickerTagBeallitas(&p, 20, 3);
    EXPECT_EQ(GuiDatamodule::WheelPickerTag(&p, 3), 20);
    GuiDatamodule::WheelPickerTagBeallitas(&p, 99, 3);   // no such item: unchanged
    EXPECT_EQ(GuiDatamodule::WheelPickerTag(&p, 3), 20);
}

TEST(GuiAdatmodulTools, WindingModeIndex)
{
    struct Case { const char* kod; int index; };
    // A1 to A8 take 0 to 7 and the other codes continue from 8. The match is exact: lower case
    // fails, and A9 gives -1, not 8, which belongs to B.
    const Case cases[] = {{"A1", 0}, {"A8", 7}, {"B", 8}, {"J", 9}, {"BJ", 10}, {"K", 11}, {"a1", -1}, {"A9", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(GuiDatamodule::TekercselesiModIndex(QString::fromLatin1(c.kod)), c.index);
    }
}

TEST(GuiAdatmodulTools, OpenWithCheckStartsNoProgram)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("indito.sh"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // If the script ever ran, it would leave a file beside itself, whose absence is checked below.
    f.write("#!/bin/sh\ntouch \"$0.futott\"\n");
    f.close();
    // The script is made executable, so the refusal cannot come from a missing permission.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    QString hiba;
    // A name made only of spaces counts as empty.
    EXPECT_FALSE(GuiDatamodule::FajlMegnyitasEllenorzessel(QStringLiteral("  "), hiba));
    EXPECT_EQ(hiba, "A fájlnév üres!");
    EXPECT_FALSE(GuiDatamodule::FajlMegnyitasEllenorzessel(script, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Megnyitási/indítási hiba történt!\r\nFájlnév: \"") + script
                        + QStringLiteral("\"\r\nProgram vagy parancsfájl nem nyitható meg."));
    EXPECT_FALSE(QFile::exists(script + QStringLiteral(".futott")));

    const QString hianyzo = dir.filePath(QStringLiteral("nincs.pdf"));
    TDialogScript s;
    s.Expect(QStringLiteral("Nem létező vagy nem elérhető fájl/mappa:\r\n") + hianyzo
                 + QStringLiteral("\r\nEnnek ellenére megpróbálja megnyitni?"),
             QStringLiteral("Nem"), TDialogScript::Exact);
    // The user answers no, so nothing is opened. The error returned holds the first part of the
    // dialog's text, without the question.
    EXPECT_FALSE(GuiDatamodule::FajlMegnyitasEllenorzessel(hianyzo, hiba));
    EXPECT_EQ(hiba, QStringLiteral("Nem létező vagy nem elérhető fájl/mappa:\r\n") + hianyzo);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_guidatamodule

// Carrying out a portal order on the test server: a job bag from the
// quoted job with the order written into it and its items and files tied
// to it, the contacts resolved from the customer's records, an order that
// another client has processed meanwhile refused (one job bag per order),
// a failure at any statement leaving every table as it was, an existing
// job bag taking the order from the previous one, and the rejection that
// cancels only a pre-job-bag; the state report left unreported until the
// loopback portal takes it; the order form's four buttons, and the
// job-bag editor's pages of portal files and comments.
#include "portal/frmqwkomment.h"
#include "portal/portalinit.h"
#include "portal/qw_urltipusok.h"
#include "portal/qwfajlok.h"
#include "portal/qwrendeles.h"
#include "portal/qwrendelesallapot.h"
#include "portal/qwrendelesfeldolgozas.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/dmskin.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/ujtaska.h"
#include "partners/taskakereses.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include "platform/core/utf8.h"

namespace test_rendelesfeldolgozas {

namespace {

using namespace QWRendelesFeldolgozas;

// Converts to a UTF-8 std::string, so that a failed EXPECT_EQ prints the Hungarian text readably
// instead of as a QString's raw contents. Both sides of a comparison holding accented letters go
// through it.
std::string S(const QString& s) { return s.toStdString(); }

// Every test runs against a real database and a loopback HTTPS server. What is costly or shared
// (the user row, the lock object's connection) is set up once for the suite; the rows, the GUI
// modules and the portal settings are made anew in SetUp. Most tests call Vegrehajtas or
// Visszautasitas directly, or press the order form's buttons, and then read the result back with
// SQL as one string joined by '|'.
class RendelesFeldolgozas : public tvxtest::BusinessSuite {
public:
    // The base class goes first, because Db() is used right after it. User 950 is inserted before
    // the lock object's connection is given the same user, and the row stays for the whole suite,
    // since felhasznalo is not in the list of FUres.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (950, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    // The reverse of the set-up: the two shared windows are freed first, then the lock object's
    // connection is closed, and the base class goes last.
    static void TearDownTestSuite()
    {
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    // The same code and name as the row inserted in SetUpTestSuite. The tests meet them again in
    // the results: 950 as userkod of a new job bag, "Teszt Elek" as the writer of a comment made
    // in the editor.
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // Only the tables named here are emptied for each test. A test that writes another one has to
    // empty it itself, as AReprintCopiesExactlyTheChosenParts does with szallit. A table newly
    // written by the order processing belongs in this list, or its rows leak into the next test.
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"taska", "munka", "tag", "munkaktg", "tagktg", "munkakomp", "ajanlat", "partner", "nev", "naplo", "taskatodo",
         "autolog", "isotetel", "tvxdb_zarolasok", "allapot", "fileok", "fajlok", "qw_rendeles", "qw_webdiszpo",
         "qw_webfajlok", "qw_komment"}};

    void SetUp() override
    {
        // Customer 501 has Anna, linked to the portal by id 31, and Béla without a link (portalkod
        // 0); Máshol has portal id 33 but belongs to customer 502. Quote 7201 holds job 9202,
        // which is in no job bag yet (taska -1). Order 8101 is new and untied, with two items and
        // two files; the item and file of order 8102 are there to show that nothing else gets
        // tied. The sequences start at 100, 100000 and 1000000, so that generated keys keep clear
        // of those the tests insert by hand.
        Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új');"
                    "insert into partner (code, company) values (501, 'Plakát Kft.');"
                    "insert into nev (kod, partner, nev, email, portalkod) values (5011, 501, 'Anna', 'anna@p.hu', 31),"
                    " (5012, 501, 'Béla', 'bela@p.hu', 0), (5013, 502, 'Máshol', 'mas@p.hu', 33);"
                    "insert into ajanlat (szam, partner, cim, mod, kateg, verzio) values (7201, 501, 'Plakát', 1, 0, 2);"
                    "insert into munka (kod, ajanlat, taska, verzio, cim, pld, dev, kime) values "
                    "(9202, 7201, -1, 1, 'Nagy', 5000, 'ft', 'db');"
                    "insert into tag (kod, munka, techkod, tag_parent, tag_masterkod, megj) values "
                    "(92021, 9202, 1, -1, 92021, 'fő');"
                    "select setval('taska_szam_seq', 100); select setval('munka_kod_seq', 100000);"
                    "select setval('tag_kod_seq', 1000000);"
                    "insert into qw_rendeles (szam, partner, taskaszam, allapot) values (8101, 501, '', 0);"
                    "insert into qw_webdiszpo (webes_kod, megrendeles_kod, mennyiseg) values (1, 8101, 2000), (2, 8101, 3000),"
                    " (3, 8102, 1);"
                    "insert into qw_webfajlok (kod, megrendeles_kod, lokalisfajl) values (1, 8101, 'a.pdf'),"
                    " (2, 8101, 'b.pdf'), (3, 8102, 'c.pdf')"));
        TervixJogok::FelhasznaloJogai() = {6, 7, 85};
        GetGyekData();
        // FGui owns the module, while GuiAdatmodul is a plain global pointer to it. It has to be
        // set before anything that reads the global runs, and TearDown clears it before the object
        // is destroyed.
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
        JobbagInit::Initialization();
        qw_urltipusok::Finalizacio();
        // An empty list is a command line that was given and has no arguments; it differs from the
        // std::nullopt that TearDown puts back.
        qw_urltipusok::SetQWParancssor(QStringList());
        TQWBeallitasok b;
        b.ElesCim = FServer.Url(QStringLiteral("/"));
        // Live and test address are both the loopback server, so whichever the code picks, a
        // report ends up in FServer's request list and not at a real portal.
        b.TesztCim = b.ElesCim;
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        qw_urltipusok::SetQWBeallitasok(b);
        // Answers every state report with RespCode 0, which AllapotKuldes takes as accepted: it
        // returns true and the order's jelentetlen mark is cleared.
        FServer.Handle("POST", "/zss/editrendeles", [](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, "<?xml version=\"1.0\"?><v><RespCode>0</RespCode></v>");
        });
    }
    // The portal's overrides are taken back first. GuiAdatmodul is nulled before FGui is reset, so
    // the global does not point to a destroyed module for a moment; GyekData is a raw global
    // pointer and is deleted and nulled by hand, ready for the next SetUp.
    void TearDown() override
    {
        qw_urltipusok::SetQWParancssor(std::nullopt);
        qw_urltipusok::Finalizacio();
        TervixJogok::FelhasznaloJogai().clear();
        GuiAdatmodul = nullptr;
        FGui.reset();
        delete GyekData;
        GyekData = nullptr;
    }

    // The order as the portal sent it: sender Anna (portal id 31), approver Béla (by e-mail).
    static TFeladat Feladat(TMod Mod)
    {
        TFeladat f;
        f.Mod = Mod;
        TQWRendelesAdatok& a = f.Adatok;
        // The keys are those of the rows SetUp inserts: order 8101, customer 501, quoted job 9202.
        // Changing one here means changing it there too.
        a.szam = 8101;
        a.partner = 501;
        a.munkaszam = 9202;
        a.po = L("PO-77");
        // The angle brackets and the ampersand are deliberate markup characters: the job bag's
        // title is expected to hold them unescaped.
        a.cim = L("Plakát <A2> & társai");
        // Dates are day numbers counted from 1899-12-30. 46105 is 2026-03-24, and together with
        // the time 16:30 below it gives the szallido "2026-03-24 16:30" expected in the job bag.
        a.anyagle = 46100;
        a.Szallitas = 46105;
        a.szallitasido = L("16:30");
        a.imprimalas = L("Softproof (PDF)");
        a.imprimalasMegjegyzes = L("kérem");
        a.gepindul = true;
        // The spaces around the word are part of the test: the job bag's nyommemo is expected to
        // be "Gépindulás: " followed by this text untrimmed.
        a.GepindulasSzoveg = L("  hívjanak  ");
        a.termekdijKod = 3;
        a.Felado = {true, 31, L("Anna"), {}, {}, L("anna@p.hu")};
        a.Imp = {true, 0, L("Béla"), {}, {}, L("bela@p.hu")};
        f.Xml = L("<rendelesek><rendeles><kod>8101</kod></rendeles></rendelesek>");
        // The position matters: choosing the first option leaves the job bag's imprimalas flag
        // off, choosing a later one sets it. Here the order has the second, so the flag is
        // expected on.
        f.ImprimalasOpciok = {L("nem kérek"), L("Softproof (PDF)")};
        // Sender, machine start, material and approver, in the order the contact test lists them;
        // 0 means no contact. They arrive in nev, ertnev, anyaglenev and impnev of the job bag as
        // 5011, 0, 0 and 5012. They are written in directly here, so Vegrehajtas is tested apart
        // from KontaktFeloldas.
        f.Kontaktok = {5011, 0, 0, 5012};
        f.AjanlatSzam = 7201;
        f.Verzio = 1;
        f.MunkaKod = 9202;
        // The number for a newly made job bag. It is not used when the order already has a waiting
        // pre-job-bag, which keeps its own. LatottAllapot and LatottTaskaszam stay at their
        // defaults, which fit the untouched order of SetUp (state 0, no job bag); a test that
        // changes the order's row first has to set them to match.
        f.UjTaskaszam = L("26/0101");
        return f;
    }
    static QString V(const QString& Sql) { return Db().QueryValue(Sql); }
    // The order as "state|job bag number|unreported". For example "20|26/0101|t" is an order taken
    // into job bag 26/0101 whose state the portal has not taken yet, and "30||t" a rejected one
    // with its number emptied.
    static QString Rendeles() { return V(L("select concat_ws('|', allapot, taskaszam, jelentetlen) from qw_rendeles where szam = 8101")); }
    // The job bag of every item and file (those of order 8102 stay unassigned).
    static QString Kotesek()
    {
        // Items first, then files after a space, each in key order. An item without a job bag
        // shows as '-', a file without one as an empty string, so "202,202,- 202,202," means that
        // both items and both files of order 8101 are in job bag 202 and those of 8102 in none.
        // string_agg leaves out nulls, so the last comma also shows that the untied file holds an
        // empty string and not null.
        return V(L("select (select string_agg(coalesce(taska_kod::text, '-'), ',' order by kod) from qw_webdiszpo) || ' ' || (select string_agg(taska, ',' order by kod) from qw_webfajlok)"));
    }
    // Takes ready-made value tuples in the column order of the insert. The sixth value, elotaska,
    // makes the row a pre-job-bag; the seventh, xml, is the order text the job bag holds.
    void Taskak(const QString& Ertekek) { Db().Exec(L("insert into taska (szam, taskaszam, cim, partner, allapot, elotaska, xml) values ") + Ertekek); }

    std::unique_ptr<TGuiAdatmodul> FGui;
    tvxtest::THttpsServer FServer;
};

// --- Contacts ---------------------------------------------------------------------------

TEST_F(RendelesFeldolgozas, ThePortalsContactsAreFoundByPortalIdOrEmail)
{
    TQWRendelesAdatok a = Feladat(TMod::UjTaska).Adatok;
    TKontaktok k;
    TQWRendelesAdatok::TKontakt h;
    {
        // A script without expectations: any dialog shown while it lives makes Ok() false. Here it
        // proves that the contacts are resolved silently.
        TDialogScript s;
        EXPECT_TRUE(KontaktFeloldas(a, k, h));
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // Anna is found by portal id 31. Béla's portal id is 0, and for the approver that gives 0
    // without a message; only the sender falls back on a contact without a portal link, as the
    // next step shows.
    EXPECT_EQ((std::vector<int>{k.Felado, k.Ert, k.Anyagle, k.Imp}), (std::vector<int>{5011, 0, 0, 0}));
    // A sender without a portal id takes the contact without a portal link; none: no sender, no message.
    a.Felado = {true, 0, L("X"), {}, {}, L("x@p.hu")};
    // The sender has neither a portal id nor an e-mail address known to the customer, and still
    // resolves to 5012, because Béla's portalkod is 0. Once Béla gets portalkod 9, no unlinked
    // contact is left and the result is 0, which is still a success.
    EXPECT_TRUE(KontaktFeloldas(a, k, h));
    EXPECT_EQ(k.Felado, 5012);
    Db().Exec(L("update nev set portalkod = 9 where kod = 5012"));
    EXPECT_TRUE(KontaktFeloldas(a, k, h));
    EXPECT_EQ(k.Felado, 0);
    // A contact with a portal id that no contact of the customer carries stops with its message.
    const struct {
        TQWRendelesAdatok::TKontakt TQWRendelesAdatok::*Kontakt;
        const char* Uzenet;
    } esetek[] = {
        {&TQWRendelesAdatok::Felado, "A kontakt nincs hozzárendelve a törzsadatokhoz!"},
        {&TQWRendelesAdatok::Ert, "A gépindulás kontakt nincs hozzárendelve a törzsadatokhoz!"},
        {&TQWRendelesAdatok::Anyagle, "A anyagleadás kontakt nincs hozzárendelve a törzsadatokhoz!"},
        {&TQWRendelesAdatok::Imp, "Az imprimálás kontakt nincs hozzárendelve a törzsadatokhoz!"},
    };
    for (const auto& e : esetek) {
        TQWRendelesAdatok b = Feladat(TMod::UjTaska).Adatok;
        // Id 33 does exist in nev, but under customer 502, so the case fails only if the lookup is
        // limited to the order's own customer. Each round starts from a fresh order, so exactly
        // one contact is wrong and the message must be the one for that role.
        b.*e.Kontakt = {true, 33, L("Máshol"), {}, {}, L("mas@p.hu")};
        TDialogScript s;
        s.Expect(L(e.Uzenet), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(KontaktFeloldas(b, k, h)) << e.Uzenet;
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        // On failure the third argument gives back the contact that could not be resolved.
        EXPECT_EQ(h.kod, 33);
    }
}

// --- A new job bag ----------------------------------------------------------------------

TEST_F(RendelesFeldolgozas, ANewJobBagFromTheQuoteTakesTheOrderItsItemsAndFiles)
{
    int szam = 0;
    {
        TDialogScript s;
        szam = Vegrehajtas(Feladat(TMod::UjTaska));
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    ASSERT_GT(szam, 0);
    // Vegrehajtas stores the state and leaves the order marked as unreported; sending is a
    // separate step below.
    EXPECT_EQ(S(Rendeles()), "20|26/0101|t");
    EXPECT_EQ(S(Kotesek()), S(QStringLiteral("%1,%1,- %1,%1,").arg(szam)));
    // Checks every field the order is written into. The version is 1, that of the quoted job in
    // the task, although the quote's own row stands at version 2. The flags imprimalas and
    // ertesites come from the chosen option and from the machine-start request, rendszam from the
    // order's po.
    EXPECT_EQ(S(V(QStringLiteral("select concat_ws('|', taskaszam, cim, nev, ertnev, anyaglenev, impnev, termekdij,"
                                 " userkod, ajanlat, verzio, imptipus, impmemo, imprimalas, ertesites, rendszam, xml,"
                                 " nyommemo, to_char(szallido, 'YYYY-MM-DD HH24:MI'), elotaska) from taska where szam = %1")
                      .arg(szam))),
              S(L("26/0101|Plakát <A2> & társai|5011|0|0|5012|3|950|7201|1|Softproof (PDF)|kérem|t|t|PO-77|"
                  "<rendelesek><rendeles><kod>8101</kod></rendeles></rendelesek>|Gépindulás:   hívjanak  |"
                  "2026-03-24 16:30|f")));
    // The report goes after the commit and clears the mark once the portal took it.
    QString hiba;
    EXPECT_TRUE(QWRendelesAllapot::AllapotKuldes(8101, hiba)) << S(hiba);
    // Exactly one request after the explicit call means that Vegrehajtas itself sent nothing.
    ASSERT_EQ(FServer.RequestCount(), 1);
    // The names differ from those in the database: in the report, taskaszam carries the job bag's
    // numeric key (szam) and taska its printed number.
    EXPECT_TRUE(FServer.Requests()[0].Body.contains(
        QStringLiteral("<kod>8101</kod><allapot>20</allapot><taskaszam>%1</taskaszam><taska>26/0101</taska>")
            .arg(szam)
            .toLatin1()));
    EXPECT_EQ(S(Rendeles()), "20|26/0101|f");
}

// The four answers that must leave their fields empty. The first imprimatur option turns the flag
// off, no machine start turns ertesites off and keeps its text out of nyommemo, and "délután"
// cannot be read as a time, so szallido stays null even though the delivery day is given.
TEST_F(RendelesFeldolgozas, TheFirstImprimaturOptionAndNoMachineStartLeaveTheirFlagsOff)
{
    TFeladat f = Feladat(TMod::UjTaska);
    f.Adatok.imprimalas = L("nem kérek");
    f.Adatok.gepindul = false;
    f.Adatok.GepindulasSzoveg = L("nem kérek");
    f.Adatok.szallitasido = L("délután");
    const int szam = Vegrehajtas(f);
    ASSERT_GT(szam, 0);
    EXPECT_EQ(S(V(QStringLiteral("select concat_ws('|', imprimalas, ertesites, coalesce(nyommemo, '-'),"
                                 " coalesce(szallido::text, '-')) from taska where szam = %1")
                      .arg(szam))),
              "f|f|-|-");
}

// Another client took the order between reading and processing: refused,
// whether it still holds the order's row or has committed.
TEST_F(RendelesFeldolgozas, TwoClientsProcessingOneOrderMakeOneJobBag)
{
    // The other client needs its own connection: row locks hold between database sessions, so on a
    // shared one nothing would wait.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    std::promise<void> zarolva;
    std::thread t([&] {
        masik->ExecSQL(L("begin"));
        masik->QueryValue(L("select allapot from qw_rendeles where szam = 8101 for update"));
        // Signalled only once the row lock is held, so the processing below cannot start before
        // the other client has the order.
        zarolva.set_value();
        // Leaves time for Vegrehajtas to run into the lock and wait there. Should it arrive only
        // after the commit, it finds the changed row and must refuse just the same, so the
        // expected result does not depend on the timing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        masik->ExecSQL(L("insert into taska (szam, taskaszam, cim, partner) values (90, '26/0090', 'Másik', 501)"));
        masik->ExecSQL(L("update qw_rendeles set allapot = 20, taskaszam = '26/0090' where szam = 8101"));
        masik->ExecSQL(L("commit"));
    });
    zarolva.get_future().wait();
    QString uzenet;
    // The exception has to be caught here: leaving the test with the thread still joinable would
    // end the whole program with std::terminate.
    try {
        Vegrehajtas(Feladat(TMod::UjTaska));
    } catch (const Exception& e) {
        uzenet = e.Message();
    }
    t.join();
    EXPECT_EQ(S(uzenet), S(L("A megrendelést időközben más is feldolgozta, nyissa meg újra!")));
    // Only the other client's job bag exists; the refused processing left none of its own.
    EXPECT_EQ(S(V(L("select string_agg(taskaszam, ',') from taska"))), "26/0090");
    EXPECT_EQ(S(Rendeles()), "20|26/0090|f");

    // The reassignment the user confirmed on what the window read goes through, once.
    TFeladat f = Feladat(TMod::UjTaska);
    // The order is compared with what the window saw. With 20 and 26/0090 given as seen, the
    // change is a known one and goes through. It makes the row 20|26/0101, so the same task no
    // longer matches and the second call throws, leaving the count at two job bags.
    f.LatottAllapot = 20;
    f.LatottTaskaszam = L("26/0090");
    ASSERT_GT(Vegrehajtas(f), 0);
    EXPECT_EQ(S(Rendeles()), "20|26/0101|t");
    EXPECT_THROW(Vegrehajtas(f), Exception);
    EXPECT_EQ(V(L("select count(*) from taska")), L("2"));
}

// A quote gone since the window read it: the processing raises its message
// (shown by the form after the rollback), shows nothing while the order row
// is locked and writes nothing.
TEST_F(RendelesFeldolgozas, AQuoteGoneMeanwhileIsSaidAfterTheLock)
{
    // Only the job is deleted. The quote's row 7201 still exists, but without job 9202 there is
    // nothing to make the job bag from, and the processing says that the quote cannot be found.
    Db().Exec(L("delete from munka where kod = 9202"));
    TDialogScript s;   // no message while locked
    QString uzenet;
    try {
        Vegrehajtas(Feladat(TMod::UjTaska));
    } catch (const Exception& e) {
        uzenet = e.Message();
    }
    // The empty script was alive during the whole call, so this proves that the message came only
    // as an exception. A dialog at that point would keep the order's row locked until somebody
    // answered it.
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(uzenet), S(L("Az ajánlat nem található!")));
    EXPECT_EQ(S(Rendeles()), "0||f");
    EXPECT_EQ(S(V(L("select count(*) from taska"))), "0");
}

// One chain of operations on one database: each futas call ends with its operation carried out,
// and the next builds on what it left. The blocks therefore cannot be reordered. The first leaves
// the order at 20|26/0101, which the second gives as its seen state.
TEST_F(RendelesFeldolgozas, AFailureAtAnyStatementLeavesEveryTableAsItWas)
{
    // Unexpected dialogs are not counted as test failures while statements are made to fail on
    // purpose. The handler is a global setting and is put back further down; the checks in between
    // are EXPECTs, so a failed one does not skip that.
    TDialogScript::SetFailureHandler([](const QString&) {});
    // The result is compared with a lower limit in each case, so that the check cannot pass on an
    // operation that ended after a statement or two. Each attempt gets its own dialog script.
    const auto futas = [](const std::function<bool()>& Muvelet) {
        return keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
            TDialogScript s;
            return Muvelet();
        });
    };
    EXPECT_GT(futas([] { return Vegrehajtas(Feladat(TMod::UjTaska)) > 0; }), 5);
    Taskak(L("(201, '26/0201', 'Régi', 501, 0, false, 'x'), (202, '26/0202', 'Elő', 501, 0, true, null)"));
    // Moves the order from the job bag just made to 201, with the order text removed from the
    // previous one, so that the statement clearing it is covered as well.
    TFeladat m = Feladat(TMod::MeglevoTaska);
    m.LatottAllapot = 20;
    m.LatottTaskaszam = L("26/0101");
    m.Valasztott = 201;
    m.ElozoXmlTorles = true;
    EXPECT_GT(futas([&] { return Vegrehajtas(m) > 0; }), 4);
    // The order is pointed at pre-job-bag 202 by hand, because a rejection cancels a job bag only
    // if it is a pre-job-bag. With an ordinary one the cancelling statements would not run.
    Db().Exec(L("update qw_rendeles set taskaszam = '26/0202' where szam = 8101"));
    EXPECT_GT(futas([] {
                  Visszautasitas(8101);
                  return true;
              }),
              4);
    EXPECT_EQ(S(Rendeles()), "30||t");
    EXPECT_EQ(S(V(L("select concat_ws('|', storno, cim, allapot, elotaska) from taska where szam = 202"))),
              S(L("t|Elő - TÖRÖLVE!|99|f")));

    // A pre-job-bag waiting for the order: its job swapped for the quoted
    // one, or the chosen job bag's record copied into it for a reprint.
    Taskak(L("(301, '26/0301', 'Elő', 501, 0, true, null), (302, '26/0302', 'Régi', 501, 0, false, null),"
             " (303, '26/0303', 'Elő 2', 501, 0, true, null)"));
    // 301 gets a provisional job, so that swapping it for the quoted one has something to replace.
    // The order goes back to state 0, matching the task's default seen state.
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (9301, -1, 301, 0, 'Ideiglenes', 1);"
                "update qw_rendeles set allapot = 0, taskaszam = '26/0301' where szam = 8101"));
    TFeladat e = Feladat(TMod::UjTaska);
    e.LatottTaskaszam = L("26/0301");
    // The result must be 301, the key of the waiting pre-job-bag, and not that of a newly made
    // one.
    EXPECT_GT(futas([&] { return Vegrehajtas(e) == 301; }), 8);
    Db().Exec(L("update qw_rendeles set allapot = 0, taskaszam = '26/0303' where szam = 8101"));
    TFeladat u = Feladat(TMod::Utannyomas);
    u.LatottTaskaszam = L("26/0303");
    u.Valasztott = 302;
    EXPECT_GT(futas([&] { return Vegrehajtas(u) == 303; }), 4);
    // From here on an unexpected dialog fails the test again, also in the tests that run later.
    TDialogScript::SetFailureHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    // 301 and 303 keep their own numbers and are no longer pre-job-bags; 302 was only the source
    // of the copy and is as before.
    EXPECT_EQ(S(V(L("select string_agg(concat_ws('|', szam, taskaszam, elotaska), ',' order by szam) from taska"
                    " where szam between 301 and 303"))),
              "301|26/0301|f,302|26/0302|f,303|26/0303|f");
}

// --- An existing job bag, a pre-job-bag, the rejection ---------------------------------------

TEST_F(RendelesFeldolgozas, AnExistingJobBagTakesTheOrderFromThePreviousOne)
{
    Taskak(L("(201, '26/0201', 'Régi', 501, 0, false, 'régi'), (202, '26/0202', 'Új', 501, 0, false, null),"
             " (203, '26/0203', 'Elő', 501, 0, true, null)"));
    Db().Exec(L("update qw_rendeles set allapot = 20, taskaszam = '26/0201' where szam = 8101"));
    const struct {
        bool Torles;
        const char* Regi;
    } esetek[] = {{false, "régi"}, {true, "-"}};
    for (const auto& e : esetek) {
        // Puts back what the previous round changed: the order is with 201 again, 201 holds its
        // old text and 202 none. The state stays 20, as the task gives it.
        Db().Exec(L("update qw_rendeles set taskaszam = '26/0201' where szam = 8101; update taska set xml = 'régi'"
                    " where szam = 201; update taska set xml = null where szam = 202"));
        TFeladat f = Feladat(TMod::MeglevoTaska);
        f.LatottAllapot = 20;
        f.LatottTaskaszam = L("26/0201");
        f.Valasztott = 202;
        f.ElozoXmlTorles = e.Torles;
        EXPECT_EQ(Vegrehajtas(f), 202);
        // With the deletion not asked for, the previous job bag keeps "régi"; with it, its xml
        // becomes null and shows as '-'.
        EXPECT_EQ(S(V(L("select coalesce(xml, '-') from taska where szam = 201"))), S(L(e.Regi)));
        EXPECT_EQ(S(V(L("select xml from taska where szam = 202"))), S(f.Xml));
        EXPECT_EQ(S(Rendeles()), "20|26/0202|t");
        EXPECT_EQ(S(Kotesek()), "202,202,- 202,202,");
    }
    // From a pre-job-bag to an existing job bag: the pre-job-bag is cancelled.
    Db().Exec(L("update qw_rendeles set taskaszam = '26/0203' where szam = 8101"));
    // Here the deletion is not requested. A previous job bag that is a pre-job-bag is cancelled
    // regardless: storno is set, " - TÖRÖLVE!" is added to its title, its state becomes 99 and it
    // stops being a pre-job-bag.
    TFeladat f = Feladat(TMod::MeglevoTaska);
    f.LatottAllapot = 20;
    f.LatottTaskaszam = L("26/0203");
    f.Valasztott = 202;
    EXPECT_EQ(Vegrehajtas(f), 202);
    EXPECT_EQ(S(V(L("select concat_ws('|', storno, cim, allapot, elotaska) from taska where szam = 203"))),
              S(L("t|Elő - TÖRÖLVE!|99|f")));
    // The cancellation also leaves a log entry that names the job bag by its key, 203.
    EXPECT_EQ(S(V(L("select concat_ws('|', tipus, taska, megjegyzes) from naplo"))),
              S(L("TSK|203|Megrendelés visszamondás")));
}

// The pre-job-bag is turned into the order's job bag in place: it keeps its key and number, and
// the task's 26/0101 is not used. Its provisional job with 1 copy gives way to the quoted one, so
// the list of copies in job bag 301 is "5000" and not "1,5000".
TEST_F(RendelesFeldolgozas, APreJobBagWaitingForTheOrderBecomesItsJobBag)
{
    Taskak(L("(301, '26/0301', 'Elő', 501, 0, true, null)"));
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (9301, -1, 301, 0, 'Ideiglenes', 1);"
                "update qw_rendeles set taskaszam = '26/0301' where szam = 8101"));
    TFeladat f = Feladat(TMod::UjTaska);
    f.LatottTaskaszam = L("26/0301");
    EXPECT_EQ(Vegrehajtas(f), 301);
    EXPECT_EQ(S(V(L("select concat_ws('|', taskaszam, elotaska, cim, nev) from taska"))),
              S(L("26/0301|f|Plakát <A2> & társai|5011")));
    EXPECT_EQ(S(V(L("select string_agg(pld::int::text, ',' order by kod) from munka where taska = 301"))),
              "5000");
    EXPECT_EQ(S(Rendeles()), "20|26/0301|t");
}

// Three sources meet in one row: the number stays that of the pre-job-bag (26/0301), fields the
// order does not write come from the chosen job bag (kateg 4), and those it does write win over
// the copy, so rendszam is PO-77 and not R-1.
TEST_F(RendelesFeldolgozas, AReprintIntoAWaitingPreJobBagCopiesTheChosenJobBagUnderItsOwnNumber)
{
    Taskak(L("(301, '26/0301', 'Elő', 501, 0, true, null), (302, '26/0302', 'Régi plakát', 501, 0, false, 'régi')"));
    Db().Exec(L("update taska set kateg = 4, rendszam = 'R-1' where szam = 302;"
                "update qw_rendeles set taskaszam = '26/0301' where szam = 8101"));
    TFeladat f = Feladat(TMod::Utannyomas);
    f.LatottTaskaszam = L("26/0301");
    f.Valasztott = 302;
    // The number and options go as values: no new-job-bag window is made.
    UjTaska::UjTaskaFelszabaditas();
    // Counts the new-job-bag windows among all widgets, hidden ones too, since a window made only
    // to carry values would not be visible. The shared one is freed first because an earlier test
    // may have created it.
    const auto ujTaskaAblakok = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<TUjTaskaForm*>(w) != nullptr;
        return n;
    };
    ASSERT_EQ(ujTaskaAblakok(), 0);
    EXPECT_EQ(Vegrehajtas(f), 301);
    EXPECT_EQ(ujTaskaAblakok(), 0);
    // The chosen job bag's record under the pre-job-bag's number, the order written over it.
    EXPECT_EQ(S(V(L("select concat_ws('|', taskaszam, elotaska, kateg, cim, rendszam, xml) from taska where szam = 301"))),
              S(L("26/0301|f|4|Plakát <A2> & társai|PO-77|<rendelesek><rendeles><kod>8101</kod></rendeles></rendelesek>")));
    // The source of the copy must stay untouched, with its own title and order text.
    EXPECT_EQ(S(V(L("select concat_ws('|', taskaszam, cim, xml) from taska where szam = 302"))),
              S(L("26/0302|Régi plakát|régi")));
    EXPECT_EQ(S(Rendeles()), "20|26/0301|t");
    EXPECT_EQ(S(Kotesek()), "301,301,- 301,301,");
}

// The same rejection with the order in an ordinary job bag and then in a pre-job-bag. The order
// ends as "30||t" both times; the job bags differ, as only 203 in the second round is cancelled.
// Both are checked in each round, to show that the other one is left alone.
TEST_F(RendelesFeldolgozas, RejectingCancelsOnlyAPreJobBag)
{
    Taskak(L("(201, '26/0201', 'Rendes', 501, 0, false, 'x'), (203, '26/0203', 'Elő', 501, 0, true, null)"));
    const struct {
        const char* Taskaszam;
        const char* Rendes;
        const char* Elo;
    } esetek[] = {{"26/0201", "f|Rendes|0|f", "f|Elő|0|t"},
                  {"26/0203", "f|Rendes|0|f", "t|Elő - TÖRÖLVE!|99|f"}};
    for (const auto& e : esetek) {
        Db().Exec(QStringLiteral("update qw_rendeles set allapot = 20, taskaszam = '%1' where szam = 8101").arg(L(e.Taskaszam)));
        Visszautasitas(8101);
        EXPECT_EQ(S(Rendeles()), "30||t");
        const QString sql = L("select concat_ws('|', storno, cim, allapot, elotaska) from taska where szam = %1");
        EXPECT_EQ(S(V(sql.arg(201))), S(L(e.Rendes))) << e.Taskaszam;
        EXPECT_EQ(S(V(sql.arg(203))), S(L(e.Elo))) << e.Taskaszam;
    }
}

// --- The order form's buttons -----------------------------------------------------------

// The order as the portal sends it: sender Anna by her portal id, no
// other contact, two files and two delivery items.
QString RendelesXML()
{
    return L("<?xml version=\"1.0\"?><rendelesek><rendeles><kod>8101</kod><po>PO-9</po><kelt>2026-12-01</kelt>"
             "<cim>Plakát</cim><partner>501</partner><munkaszam>9202</munkaszam>"
             "<anyagleadas><datum>2026-12-03</datum><megjegyzes></megjegyzes><kapcsolattarto><nev></nev><id></id>"
             "</kapcsolattarto></anyagleadas><hatarido><datum>2026-12-10</datum><megjegyzes>9:00</megjegyzes></hatarido>"
             "<imprimalas>nem kérek</imprimalas><gepindulas><keri>nem</keri></gepindulas><rendelesfo/>"
             "<termekdij><megnevezes></megnevezes><tervix_id></tervix_id></termekdij>"
             "<felado><nev>Anna</nev><email>anna@p.hu</email><id>31</id></felado></rendeles></rendelesek>");
}

// The job-bag search answered with the job bag Szam.
std::function<TModalResult(TForm*)> TaskaValaszto(int Szam, bool Aktiv)
{
    // Makes the script's answer for the search window: it checks that the list is limited to the
    // order's customer and that the active-only box is as the button should set it, then puts the
    // cursor on the wanted job bag and accepts. The current row is the choice. The box is expected
    // on for "Meglévő táska" and off for a reprint, which may start from an old job bag.
    return [Szam, Aktiv](TForm* Form) {
        auto* k = qobject_cast<TTaskakeresesForm*>(Form);
        EXPECT_EQ(k->FPartnerKod, 501);
        EXPECT_EQ(k->cbAktiv->isChecked(), Aktiv);
        EXPECT_TRUE(k->qLista->Locate(QStringLiteral("szam"), Szam)) << Szam;
        return TModalResult(mrOk);
    };
}

// The blocks run in sequence on one order: new job bag, rejection, existing job bag, refused
// reprints, then a reprint that goes through. Each one starts from the state the previous one
// left, and the script lists the dialogs in the order they must appear.
TEST_F(RendelesFeldolgozas, TheOrderFormsButtonsCarryOutTheOrder)
{
    Taskak(L("(401, '26/0401', 'Korábbi', 501, 0, false, null), (402, '26/0402', 'Elő', 501, 0, true, null)"));
    PortalInit::Initialization();
    // Each block gets a new form, so it reads the order's present state. The XML has to be set
    // before FormShow, which is called directly and builds the form's data from it.
    const auto urlap = [] {
        std::unique_ptr<TqwrendelesForm, TFormDeleter> f(CreateForm<TqwrendelesForm>(nullptr));
        f->XML = RendelesXML();
        f->FormShow();
        return f;
    };
    // "Új táska": the job bag from the quote, the files attached, the state
    // reported, the new job bag opened.
    QString uj;
    {
        auto f = urlap();
        TDialogScript s;
        s.Expect(L("Státusz módosítva."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(L("Csatolja a feltöltött fájlokat is?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // Comes up because the order's two items are now tied to the new job bag and have not been
        // processed.
        s.Expect(L("A táskához feldolgozatlan webes diszpó sorok tartoznak!"), QStringLiteral("OK"));
        s.ExpectForm(QStringLiteral("TTaskaForm"), [&uj](TForm* d) {
            // The number is not known beforehand on this road, so it is read from the editor's
            // dataset while the editor is open; the later blocks refer to the job bag by it.
            uj = static_cast<TTaskaForm*>(d)->Taska->FieldByName(QStringLiteral("taskaszam"))->AsString();
            return TModalResult(mrCancel);
        });
        f->btnUjTaska->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    ASSERT_FALSE(uj.isEmpty());
    // The mark is already off: the form reported the state after the processing and the loopback
    // server accepted it.
    EXPECT_EQ(S(Rendeles()), S(L("20|") + uj + L("|f")));
    const QString ujSzam = V(L("select szam from taska where taskaszam = '") + uj + L("'"));
    // The XML names only job 9202 and portal id 31; quote 7201, version 1 and contact 5011 are
    // looked up from those.
    EXPECT_EQ(S(V(L("select concat_ws('|', cim, nev, ajanlat, verzio, imprimalas) from taska where szam = ") + ujSzam)),
              S(L("Plakát|5011|7201|1|f")));
    // a.pdf and b.pdf; the file of order 8102 is not among them.
    EXPECT_EQ(S(V(L("select count(*) from fajlok where tipus = 'TSK' and kod = ") + ujSzam)), "2");

    // "Visszautasítás" of the approved order: the ordinary job bag stays.
    {
        auto f = urlap();
        TDialogScript s;
        s.Expect(L("Valóban visszautasítja a megrendelést?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(L("Státusz módosítva."), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnVisszautasitas->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        EXPECT_EQ(S(f->lblTaskaszam->text()), "");
    }
    EXPECT_EQ(S(Rendeles()), "30||f");

    // "Meglévő táska" from the active job bags: no contacts asked, no editor.
    {
        // The rejection emptied the order's job bag number, so the question about reassigning does
        // not appear, and the script would report it if it did.
        auto f = urlap();
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(401, true));
        s.Expect(L("Státusz módosítva."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(L("Csatolja a feltöltött fájlokat is?"), QStringLiteral("Nem"), TDialogScript::Exact);
        f->btnMeglevoTaska->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Rendeles()), "20|26/0401|f");
    // The order text is stored in the job bag exactly as the form got it.
    EXPECT_EQ(S(V(L("select xml from taska where szam = 401"))), S(RendelesXML()));
    EXPECT_EQ(S(Kotesek()), "401,401,- 401,401,");

    // "Új utánnyomás": the same job bag and a pre-job-bag are refused, the
    // reassignment and the previous job bag's order are asked about.
    {
        auto f = urlap();
        TDialogScript s;
        s.Expect(L("A megrendeléshez már tartozik táska: 26/0401. Másik táskához rendeli?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(401, false));
        s.Expect(L("Ez ugyanaz a táska."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(L("A megrendeléshez már tartozik táska: 26/0401. Másik táskához rendeli?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(402, false));
        s.Expect(L("Ez egy előtáska."), QStringLiteral("OK"), TDialogScript::Exact);
        // Cancelled at the reassignment question: nothing happens.
        s.Expect(L("Másik táskához rendeli?"), QStringLiteral("Nem"));
        // Three clicks on the same form use up the script in turn: the first chooses the order's
        // own job bag 401, the second pre-job-bag 402, the third answers no to the reassignment.
        // None of them may change the order.
        f->btnUjUtannyomas->click();
        f->btnUjUtannyomas->click();
        f->btnUjUtannyomas->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Rendeles()), "20|26/0401|f");
    {
        auto f = urlap();
        TDialogScript s;
        s.Expect(L("Másik táskához rendeli?"), QStringLiteral("Igen"));
        s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(ujSzam.toInt(), false));
        // On this road the dialog offers the copy options and takes a number. Index 1 of the combo
        // is stored as utan 1, while utannyomas receives the number of the job bag being
        // reprinted.
        s.ExpectForm(QStringLiteral("TUjTaskaForm"), [](TForm* d) {
            auto* u = static_cast<TUjTaskaForm*>(d);
            EXPECT_TRUE(u->lcMasolas->isVisibleTo(u));
            u->Szam->setText(QStringLiteral("26/0501"));
            u->UtanCombo->setCurrentIndex(1);
            return TModalResult(mrOk);
        });
        // The match is exact, so the full stop and the two spaces after the number are part of the
        // expected text.
        s.Expect(L("Törli az előző, már hozzárendelt 26/0401.  táskából a megrendelést?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        s.Expect(L("Státusz módosítva."), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(L("Csatolja a feltöltött fájlokat is?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(L("A táskához feldolgozatlan webes diszpó sorok tartoznak!"), QStringLiteral("OK"));
        s.ExpectForm(QStringLiteral("TTaskaForm"), [](TForm*) { return TModalResult(mrCancel); });
        f->btnUjUtannyomas->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    EXPECT_EQ(S(Rendeles()), "20|26/0501|f");
    EXPECT_EQ(S(V(L("select concat_ws('|', utan, utannyomas, cim, nev) from taska where taskaszam = '26/0501'"))),
              S(L("1|") + uj + L("|Plakát|5011")));
    // The answer was yes, so the order text is gone from 401, the previous job bag.
    EXPECT_EQ(S(V(L("select coalesce(xml, '-') from taska where szam = 401"))), "-");
    // 401, 402, the one made from the quote and the reprint. The refused and cancelled clicks
    // added none.
    EXPECT_EQ(S(V(L("select count(*) from taska"))), "4");
}

// A reprint's dialog comes before the order row is locked: a second clerk
// processing the same order meanwhile never waits on it, and the first
// clerk's reprint is then refused with nothing of it stored and without the
// question about the uploaded files (asked only once the order is in its job
// bag).
TEST_F(RendelesFeldolgozas, ASecondClerkNeverWaitsOnAReprintsDialog)
{
    Taskak(L("(401, '26/0401', 'Korábbi', 501, 0, false, null)"));
    PortalInit::Initialization();
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // A wait on the first clerk's lock fails the second clerk instead of hanging the test.
    masik->ExecSQL(L("set lock_timeout = 3000"));
    std::unique_ptr<TqwrendelesForm, TFormDeleter> f(CreateForm<TqwrendelesForm>(nullptr));
    f->XML = RendelesXML();
    f->FormShow();
    int masodik = 0;
    QString masodikHiba;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(401, false));
    s.ExpectForm(QStringLiteral("TUjTaskaForm"), [&](TForm* d) {
        static_cast<TUjTaskaForm*>(d)->Szam->setText(QStringLiteral("26/0501"));
        // Switches the global connection to the second clerk's for this handler only. It is
        // switched back when the handler ends, before the first clerk's processing goes on.
        const tvxtest::TGlobalConnectionScope g(masik.get());
        try {
            masodik = Vegrehajtas(Feladat(TMod::UjTaska));
        } catch (const Exception& e) {
            masodikHiba = e.Message();
        }
        return TModalResult(mrOk);
    });
    // The only message after the dialog. The first clerk's window saw state 0 and no job bag,
    // while the row now holds 20 and 26/0101. The question about the uploaded files is not
    // expected, so it would make Ok() false.
    s.Expect(L("A megrendelést időközben más is feldolgozta, nyissa meg újra!"), QStringLiteral("OK"),
             TDialogScript::Exact);
    f->btnUjUtannyomas->click();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(S(masodikHiba), "");
    EXPECT_GT(masodik, 0);
    // One job bag for the order: the second clerk's; the reprint left nothing.
    EXPECT_EQ(S(Rendeles()), "20|26/0101|t");
    EXPECT_EQ(S(V(L("select string_agg(taskaszam, ',' order by taskaszam) from taska"))), "26/0101,26/0401");
}

// The reprint's copy reads the options chosen in its dialog (or handed in
// as values), whatever an earlier use left in the shared dialog; into a
// waiting pre-job-bag the dialog is shown too, its number hidden.
TEST_F(RendelesFeldolgozas, AReprintCopiesExactlyTheChosenParts)
{
    // FUres does not empty this table, so rows from other tests could spoil the counts below.
    Db().Exec(L("truncate szallit restart identity"));
    Taskak(L("(301, '26/0301', 'Elő', 501, 0, true, null), (302, '26/0302', 'Régi', 501, 0, false, null),"
             " (303, '26/0303', 'Elő 2', 501, 0, true, null)"));
    // Source job bag 302 has a unit price of 125 and one dispatch, the two parts whose copying can
    // be chosen separately.
    Db().Exec(L("update taska set ear = 125, szamlazni = 1 where szam = 302;"
                "insert into szallit (taskaszam, datum, tipus) values (302, now(), 1)"));
    // Gives "unit price|number of dispatches" of a job bag. "125|0" means that only the price was
    // copied, "0|1" only the dispatch.
    const auto eredmeny = [](int Szam) {
        return S(V(L("select concat_ws('|', coalesce(ear, 0)::integer, (select count(*) from szallit where taskaszam = ") +
                   QString::number(Szam) + L(")) from taska where szam = ") + QString::number(Szam)));
    };
    // The shared dialog as an unrelated use left it: both boxes the other way.
    const auto elhagyott = [](bool Egysegar, bool Diszpo) {
        UjTaska::UjTaskaAblak()->cbEgysegarmasol->setChecked(Egysegar);
        UjTaska::UjTaskaAblak()->cbDiszpomasol->setChecked(Diszpo);
    };
    {
        TFeladat f = Feladat(TMod::Utannyomas);
        Db().Exec(L("update qw_rendeles set taskaszam = '26/0301', allapot = 0 where szam = 8101"));
        f.LatottTaskaszam = L("26/0301");
        f.Valasztott = 302;
        f.Masolas.Egysegar = true;
        elhagyott(false, true);
        EXPECT_EQ(Vegrehajtas(f), 301);
        EXPECT_EQ(eredmeny(301), "125|0");
    }
    {
        // The mirror image of the first case with a second pre-job-bag, so that a copy with either
        // part fixed on or off fails in one of the two.
        TFeladat f = Feladat(TMod::Utannyomas);
        Db().Exec(L("update qw_rendeles set taskaszam = '26/0303', allapot = 0 where szam = 8101"));
        f.LatottTaskaszam = L("26/0303");
        f.Valasztott = 302;
        f.Masolas.Diszpo = true;
        elhagyott(true, false);
        EXPECT_EQ(Vegrehajtas(f), 303);
        EXPECT_EQ(eredmeny(303), "0|1");
    }
    EXPECT_EQ(S(V(L("select taskaszam from taska where szam = 303"))), "26/0303");

    // Through the form: the dialog of the pre-job-bag road, number hidden,
    // its choices taken; and the shared dialog shows its number again after.
    Taskak(L("(304, '26/0304', 'Elő 3', 501, 0, true, null)"));
    Db().Exec(L("update qw_rendeles set taskaszam = '26/0304', allapot = 0 where szam = 8101"));
    PortalInit::Initialization();
    std::unique_ptr<TqwrendelesForm, TFormDeleter> w(CreateForm<TqwrendelesForm>(nullptr));
    w->XML = RendelesXML();
    w->FormShow();
    // Both boxes start off and are ticked in the handler, so the 125|1 expected below can only
    // come from the choices made in the dialog.
    elhagyott(false, false);
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTaskakeresesForm"), TaskaValaszto(302, false));
    s.ExpectForm(QStringLiteral("TUjTaskaForm"), [](TForm* d) {
        auto* u = static_cast<TUjTaskaForm*>(d);
        EXPECT_TRUE(u->lcMasolas->isVisibleTo(u));
        // The reprint goes into a pre-job-bag that has its number already, so there is none to
        // enter.
        EXPECT_FALSE(u->Szam->isVisibleTo(u));
        u->cbEgysegarmasol->setChecked(true);
        u->cbDiszpomasol->setChecked(true);
        return TModalResult(mrOk);
    });
    s.Expect(L("Státusz módosítva."), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(L("Csatolja a feltöltött fájlokat is?"), QStringLiteral("Nem"), TDialogScript::Exact);
    s.Expect(L("A táskához feldolgozatlan webes diszpó sorok tartoznak!"), QStringLiteral("OK"));
    s.ExpectForm(QStringLiteral("TTaskaForm"), [](TForm*) { return TModalResult(mrCancel); });
    // The copied dispatch has no copies yet.
    s.Expect(L("A szállítási listán 0 példányos sor is szerepel. Bezárja az ablakot?"), QStringLiteral("Igen"),
             TDialogScript::Exact);
    w->btnUjUtannyomas->click();
    EXPECT_TRUE(s.Ok()) << S(s.Report());
    EXPECT_EQ(eredmeny(304), "125|1");
    EXPECT_EQ(S(Rendeles()), "20|26/0304|f");
    // The window is shared, and the other users of it need the number field. Hiding it must
    // therefore last only for this one dialog.
    EXPECT_TRUE(UjTaska::UjTaskaAblak()->Szam->isVisibleTo(UjTaska::UjTaskaAblak()));
}

// --- The job-bag editor's portal pages ---------------------------------------------------

TEST_F(RendelesFeldolgozas, TheJobBagEditorShowsThePortalFilesAndCommentsOfItsJobBag)
{
    Taskak(L("(401, '26/0401', 'Szórólap', 501, 0, false, null), (402, '26/0402', 'Plakát', 501, 0, false, null)"));
    // The rows are chosen to catch a wrong filter. File 14 belongs to 402, and the comment of type
    // 6 carries 401 as its key but refers to something else, so 401 has three files and two
    // comments. The later comment is inserted first, so that the expected order can come only from
    // idopont.
    Db().Exec(L("insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (9401, -1, 401, 0, 'Szórólap', 10),"
                " (9402, -1, 402, 0, 'Plakát', 10);"
                "insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl, preflightallapot, preflightallapotkod)"
                " values (11, 0, '401', 'jo.pdf', 'Rendben', 10), (12, 0, '401', 'figy.pdf', 'Figyelmeztetés', 30),"
                " (13, 0, '401', 'hibas.pdf', 'Hibás', 40), (14, 0, '402', 'mas.pdf', '', 0);"
                "insert into qw_komment (hivatkozas_tipus, hivatkozas_tervix_id, felhasznalo_nev, idopont, szoveg, web)"
                " values (3, 401, 'Vevő', '2026-12-02 10:00', 'Második', true),"
                " (3, 401, 'Teszt Elek', '2026-12-01 09:00', 'Első', false),"
                " (3, 402, 'Vevő', '2026-12-01 09:00', 'Másik táska', true),"
                " (6, 401, 'Vevő', '2026-12-01 09:00', 'A fájlokról', true)"));
    PortalInit::Initialization();
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("26/0401")));
    // The counts are in the tree as soon as the job bag is loaded, before either page has been
    // opened.
    EXPECT_EQ(S(f->Node(L("qwfajlok"))->tcCaption), "QW Fájlok (3 db)");
    EXPECT_EQ(S(f->Node(L("webkomment"))->tcCaption), S(L("Web üzenetek (2 db)")));

    // The files page: the job bag's files, without the customer filter,
    // the file-list and close buttons and the tabs; the upload link shown.
    ASSERT_TRUE(f->ValasztNode(L("qwfajlok")));
    // Looked up only after the node was chosen, and inside that page's own widget.
    auto* fajlok = f->findChild<QWidget*>(L("lap_qwfajlok"))->findChild<TQWFajlokForm*>();
    ASSERT_NE(fajlok, nullptr);
    EXPECT_EQ(fajlok->SQL->RecordCount(), 3);
    EXPECT_FALSE(fajlok->lcPartnerSzuro->isVisibleTo(fajlok));
    EXPECT_FALSE(fajlok->lcbtnFajloklista->isVisibleTo(fajlok));
    EXPECT_FALSE(fajlok->lcbtnKilepes->isVisibleTo(fajlok));
    EXPECT_TRUE(fajlok->lcbtnFeltoltesLink->isVisibleTo(fajlok));
    EXPECT_FALSE(fajlok->pageFo->tabBar()->isVisibleTo(fajlok));
    // The preflight cells: yellow for a warning (30), red for an error (40).
    TcxGridDBTableView* v = fajlok->tvFajlok;
    std::map<int, std::string> stilusok;
    for (int i = 0; i < v->DataController()->RecordCount(); ++i) {
        // The grid's style event is called directly for two columns of each row. The file name
        // must stay unstyled, so the colour belongs to the preflight cell and not to the row. The
        // results are kept by file key, which makes the check independent of the row order; file
        // 11 with code 10 gets no style.
        const TcxCustomGridRecord r(v, i);
        TcxStyle* st = nullptr;
        v->OnGetContentStyle(v, r, v->GetColumnByFieldName(QStringLiteral("preflightallapot")), st);
        TcxStyle* mas = nullptr;
        v->OnGetContentStyle(v, r, v->GetColumnByFieldName(QStringLiteral("lokalisfajl")), mas);
        EXPECT_EQ(mas, nullptr);
        stilusok[v->DataController()->Values(r.RecordIndex(), QStringLiteral("kod")).toInt()] =
            st ? S(st->objectName()) : "-";
    }
    EXPECT_EQ(stilusok, (std::map<int, std::string>{{11, "-"}, {12, "styleSarga"}, {13, "styleNagyKitty"}}));

    // The comments page: the job bag's own comments, oldest first; a new one
    // is selected and counted on its node.
    ASSERT_TRUE(f->ValasztNode(L("webkomment")));
    auto* komm = f->findChild<QWidget*>(L("lap_webkomment"))->findChild<TQWKommentForm*>();
    ASSERT_NE(komm, nullptr);
    // Walks the dataset from its first record in its own order, so the joined text also proves the
    // sorting.
    const auto szovegek = [](TDataSet* d) {
        QStringList l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QStringLiteral("szoveg"))->AsString();
        return S(l.join(u','));
    };
    EXPECT_EQ(szovegek(komm->Kommentek), S(L("Első,Második")));
    // "Hely": the place's picture (Tervix, then Portál) before its name.
    const auto hely = [komm](int Sor) {
        TcxGridDBTableView* v = komm->tvKommentek;
        QImage kep(120, 20, QImage::Format_ARGB32);
        kep.fill(Qt::white);
        QPainter p(&kep);
        TcxCanvas c;
        c.Painter = &p;
        c.Brush = QColor(Qt::white);
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = TcxCustomGridRecord(v, Sor);
        info.Item = v->GetColumnByFieldName(QStringLiteral("hely"));
        info.Bounds = kep.rect();
        info.Text = v->DataController()->Values(info.GridRecord.RecordIndex(), QStringLiteral("hely")).toString();
        bool kesz = false;
        v->OnCustomDrawCell(v, c, info, kesz);
        p.end();
        EXPECT_TRUE(kesz);
        return std::make_pair(info.Text, kep.copy(2, 2, 16, 16));
    };
    // Row 0 is "Első", written in the office (web false), and row 1 is "Második", from the portal
    // (web true).
    const auto [tervix, tervixKep] = hely(0);
    const auto [portal, portalKep] = hely(1);
    EXPECT_EQ(S(tervix), "Tervix");
    EXPECT_EQ(S(portal), S(L("Portál")));
    EXPECT_NE(tervixKep, portalKep);
    // The expected picture is drawn on the same white ground, so the two can be compared pixel by
    // pixel. The inner block ends the painter before the comparison.
    QImage vart(16, 16, QImage::Format_ARGB32);
    vart.fill(Qt::white);
    {
        QPainter p(&vart);
        dmSkin::GlobalSkinData()->BtnImageList->Draw(p, 0, 0, QWKomment::HelyKepPortal);
    }
    EXPECT_EQ(portalKep, vart);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(S(g->Caption()), S(L("Üzenet")));
            g->m_memo->SetEditingText(L("Harmadik"));
            g->b_OK->click();
            return g->ModalResult();
        });
        komm->BitBtn87->click();
        EXPECT_TRUE(s.Ok()) << S(s.Report());
    }
    // The dataset stands on the comment just written, without a search for it.
    EXPECT_EQ(S(komm->Kommentek->FieldByName(QStringLiteral("szoveg"))->AsString()), "Harmadik");
    EXPECT_EQ(S(f->Node(L("webkomment"))->tcCaption), S(L("Web üzenetek (3 db)")));
    // A comment written here is tied to the job bag by type and key, is not marked as coming from
    // the portal, and waits with feltoltve off.
    EXPECT_EQ(S(V(L("select concat_ws('|', hivatkozas_tipus_nev, hivatkozas_tervix_id, felhasznalo_nev, web, feltoltve)"
                    " from qw_komment where szoveg = 'Harmadik'"))),
              "taska|401|Teszt Elek|f|f");

    // Closing the job bag closes both lists; the next job bag takes the same windows.
    f->TablakBezarasa();
    EXPECT_FALSE(fajlok->SQL->Active());
    EXPECT_FALSE(komm->Kommentek->Active());
    f->Taska->Close();
    f->ZarFeloldas();
    ASSERT_TRUE(f->GetTaska(L("26/0402")));
    ASSERT_TRUE(f->ValasztNode(L("qwfajlok")));
    // The same pointer: the page reuses its window and only reloads the list, now with the single
    // file of 402.
    EXPECT_EQ(f->findChild<QWidget*>(L("lap_qwfajlok"))->findChild<TQWFajlokForm*>(), fajlok);
    EXPECT_EQ(fajlok->SQL->RecordCount(), 1);
    ASSERT_TRUE(f->ValasztNode(L("webkomment")));
    EXPECT_EQ(szovegek(komm->Kommentek), S(L("Másik táska")));
    f->TablakBezarasa();
    f->Taska->Close();
    f->ZarFeloldas();
}

}  // namespace

}  // namespace test_rendelesfeldolgozas

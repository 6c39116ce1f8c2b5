// The job-bag editor on the test server: a job bag from an accepted quote
// with its calculation, loading and moving under the record lock against a
// second client process, the save in one transaction, the copy in one
// transaction, closing, the page tree, and the items per installation.
#include "jobbag/jobbaginit.h"
#include "hooks/kommunikaciohooks.h"
#include "jobbag/taska.h"
#include "jobbag/taskahivatkozas.h"
#include "jobbag/taskaprofil.h"
#include "jobbag/ujtaska.h"

#include "communication/followup/todolista.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlattaska.h"
#include "quotes/quotesinit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/masikkliens.h"
#include "tests/support/raised.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QProgressBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include "hooks/jobbaghooks.h"
#include "platform/core/utf8.h"

namespace test_taska {

using ::testing::HasSubstr;

namespace {

// A second client: takes the lock of one job bag and keeps it until Finish.
struct TMasikKliens : tvxtest::TMasikKliens {
    // The entity name is fixed to the one the editor locks under, and kod is the row key szam as
    // text, not the job bag's number. For T-10 the second client therefore asks for "10", the same
    // pair that Zarak reads.
    TMasikKliens(const QString& db, const QString& kod) : tvxtest::TMasikKliens(db, L("táska"), kod) {}
};

// The editor form, the new-number dialog and the lock connection live longer than one test. SetUp
// reseeds the rows and the global hooks, TearDown puts the shared form back to closed and
// unlocked, and a test that changes another global has to restore it itself.
class JobBag : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        // The base suite comes first because Db is used on the next line.
        tvxtest::BusinessSuite::SetUpTestSuite();
        // User 950 is the one this process works as, and user 7 is the one whose name the refusals
        // show when a second client holds the lock. The table is not in the per-test truncate
        // list, so inserting the two rows once per suite is enough.
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (7, 'kovacs', 'Kovács Béla'), "
                    "(950, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        // The order matters: the application data are filled into p, the lock connection is opened
        // with them, and then the user is attached to that connection. The user set here is what
        // another client sees as the holder.
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    // The forms go before the lock connection, and the base suite's teardown goes last, so the
    // reverse of the setup order is kept.
    static void TearDownTestSuite()
    {
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Installation 300 is the default for the fixture's tests. A test that needs another one opens
    // a nested scope in a block, and its end brings 300 back.
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // Tables that tests fill but that are not listed here, such as termel, esemenyek, nev, proofok
    // and taskacikkek, have to be emptied by the tests that use them.
    tvxtest::TTruncateEachTest FUres{
        Db(),
        {"taska", "munka", "tag", "munkaktg", "tagktg", "munkakomp", "ajanlat", "partner", "szamla", "naplo",
         "taskatodo", "taskakiszereles", "autolog", "isotetel", "tvxdb_zarolasok", "szallit", "allapot", "fileok"}};

    void SetUp() override
    {
        // The three job bags cover the three kinds of reference: T-10 has none, T-11 reprints
        // T-10, and T-12 names X-1, which does not exist. Only T-12 has szerkesztes set, which
        // makes its first save count as that of a new job bag. The sequences are moved past the
        // literal keys, so the next generated szam is 101 and cannot collide with 10, 11 or 12.
        Db().Exec(L("insert into allapot (kod, nev) values (0, 'Új'), (5, 'Gyártásban'), (80, 'Számlázható'), "
                    "(99, 'Lezárt');"
                    "insert into partner (code, company) values (501, 'Plakát Kft.');"
                    "insert into taska (szam, taskaszam, partner, cim, allapot, utan, utannyomas, szerkesztes, "
                    "tas_szamlaegyseg) values "
                    "(10, 'T-10', 501, 'Alap', 0, 0, null, false, 1),"
                    "(11, 'T-11', 501, 'Utánnyomás', 0, 1, 'T-10', false, 0),"
                    "(12, 'T-12', 501, 'Harmadik', 0, 2, 'X-1', true, 1);"
                    "insert into munka (kod, taska, verzio, cim, pld) values (100, 10, 0, 'Alap', 1000), "
                    "(110, 11, 0, 'Utánnyomás', 2000), (120, 12, 0, 'Harmadik', 300);"
                    "insert into tag (kod, munka, techkod) values (1001, 100, 1), (1002, 100, 1);"
                    "select setval('taska_szam_seq', 100); select setval('munka_kod_seq', 100000);"
                    "select setval('tag_kod_seq', 1000000);"));
        // Right 6 is enough to open the editor where the installation asks for a right, and 85 is
        // the state right. The list is a global that tests overwrite, so it is set anew before
        // each test and cleared in TearDown.
        TervixJogok::FelhasznaloJogai() = {6, 85};
        GetGyekData();
        // The tests prove that a message was sent by reading the log lines back from
        // NaploMemoriaLista, so the buffer has to be on before the code under test runs.
        TervixNaplo::NaploPufferbeIs(true, true);
        FGui = std::make_unique<TGuiAdatmodul>();
        // GuiAdatmodul is a plain global pointer into FGui, which owns the object. TearDown has to
        // clear the pointer before it resets the owner.
        GuiAdatmodul = FGui.get();
        // This runs before each test, not once per suite, because TearDown sets the quotes' hook
        // back to null.
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        // Null when the test never created the editor or has freed it, and then there is nothing
        // to close.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // A test may end in the middle of an edit. The edit is cancelled before the data set
            // is closed, so that an unsaved change is dropped and does not travel into the next
            // test with the shared form.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            // The lock is released explicitly because the form is only hidden here, not destroyed,
            // and the connection that holds the lock stays open for the whole suite.
            f->ZarFeloldas();
            f->hide();
        }
        TervixNaplo::NaploPufferbeIs(false, true);
        TervixJogok::FelhasznaloJogai().clear();
        // Cleared before the owner is reset, so the global never points at a destroyed module.
        GuiAdatmodul = nullptr;
        FGui.reset();
        AjanlatTaska::TaskaAjanlatbolProc = nullptr;
    }
    // The form is kept between tests, so a test that depends on how it is built, such as its items
    // per installation or its first size, has to call TaskaSzerkesztoFelszabaditas before this.
    static TTaskaForm* Szerkeszto()
    {
        Taska::TaskaSzerkesztoLetrehozas();
        return Taska::TaskaForm();
    }
    // Rows are joined with a line feed, so two locks read as "11\n12", and a query without rows
    // gives an empty string. The queries use concat_ws, which leaves out nulls, so a column that
    // may be null is wrapped in coalesce to keep its place.
    static QString Sor(const QString& Sql) { return Db().QueryRows(Sql).join(L("\n")); }
    // Reads the locks of every client, not just this process's own. While a second client holds
    // T-10 the result is "10" even if the editor holds nothing.
    static QString Zarak()
    {
        return Sor(L("select entitas_kod from tvxdb_zarolasok where entitas_nev='táska' order by entitas_kod"));
    }
    // Counts lines, so a line that holds the pattern twice counts once. A message with line breaks
    // is spread over several log lines and cannot be matched whole with this.
    static int Naplosorok(const QString& Minta)
    {
        int n = 0;
        for (const QString& l : TervixNaplo::NaploMemoriaLista())
            if (l.contains(Minta))
                ++n;
        return n;
    }
    std::unique_ptr<TGuiAdatmodul> FGui;
};

// ---------------------------------------------------------------- from a quote

TEST_F(JobBag, AJobBagFromAnAcceptedQuoteCarriesItsCalculationThroughTheQuotesCall)
{
    // The job belongs to version 1 of the quote and has taska -1, so it is not yet tied to a job
    // bag. Its unit is given as "ív+lemez" and its price as 12.5 so that the conversion of both
    // can be seen in the new row.
    Db().Exec(L("insert into ajanlat (szam, partner, cim, mod, kateg, nev, rendszam, memo) values "
                "(7201, 501, 'Plakát', 1, 0, 3, 'R-55', 'Ajánlat megjegyzés');"
                "insert into munka (kod, ajanlat, taska, verzio, cim, pld, kitotal, dev, kime, memo, atfutas) values "
                "(9202, 7201, -1, 1, 'Nagy', 5000, 12.5, 'Ft', 'ív+lemez', 'régi', '5 nap');"
                "insert into tag (kod, munka, techkod) values (92021, 9202, 1), (92022, 9202, 1);"
                "insert into munkaktg (kod, nev, ar) values (9202, 'Fix költség', 100);"));
    // A process-wide setting that gives the state an accepted quote moves to. The quote is seeded
    // with mod 1 and has to end with 5, the value set here.
    GyekDataModule::MegrendeltAllapot = 5;
    int uj = 0;
    // The quotes' own call reaches the job bag's routine.
    ASSERT_TRUE(AjanlatTaska::TaskaAjanlatbol(7201, 1, uj, true, -1, false));
    GyekDataModule::MegrendeltAllapot = -1;
    ASSERT_GT(uj, 0);
    // The number is 13 because the seeded job bags go up to T-12 and a proposal has no prefix. The
    // quantity to invoice is the job's pld of 5000, and the unit is what stands before the plus
    // sign in "ív+lemez".
    EXPECT_EQ(Sor(L("select concat_ws('|', taskaszam, partner, nev, ajanlat, verzio, cim, szamlazni::int, ear, dev, me, "
                    "rendszam) from taska where szam=%1").arg(uj)),
              L("13|501|3|7201|1|Plakát|5000|12.5000|Ft|ív|R-55"));
    // Three sources are joined with carriage returns in this order: the quote's memo, the
    // version's memo, and the lead time under a fixed label.
    EXPECT_EQ(Sor(L("select memo from taska where szam=%1").arg(uj)),
              L("Ajánlat megjegyzés\rrégi\rAjánlatban adott átfutási idő: 5 nap"));
    // the calculation: the version's job with its parts and costs
    EXPECT_EQ(Sor(L("select concat_ws('|', m.pld::int, (select count(*) from tag where munka=m.kod), "
                    "(select count(*) from munkaktg where kod=m.kod)) from munka m where m.taska=%1").arg(uj)),
              L("5000|2|1"));
    // The source version is not moved but closed, and its memo gets the new job bag's number, so
    // the quote keeps its own calculation beside the copy.
    EXPECT_EQ(Sor(L("select concat_ws('|', lezart, memo) from munka where kod=9202")),
              L("t|régi A verzióból táska készült: 13"));
    EXPECT_EQ(Db().QueryValue(L("select mod from ajanlat where szam=7201")), L("5"));
}

// Covers both ways to a number: U-1 is given and used without a question, while an empty number
// brings up the dialog.
TEST_F(JobBag, AnEmptyJobBagWithItsJobAndTheGivenFields)
{
    int szam = 0;
    ASSERT_TRUE(Taska::UjUresTaska(501, 4, 0, L("CK-1"), L("U-1"), -1, false, L("R-9"), 0, L("Szórólap"), false, szam));
    EXPECT_EQ(Sor(L("select concat_ws('|', taskaszam, partner, nev, cim, rendszam, cikkszam, egyszerumod, "
                    "coalesce(projectkod, 0)) from taska where szam=%1").arg(szam)),
              L("U-1|501|4|Szórólap|R-9|CK-1|f|0"));
    // An empty job bag still gets a job row, at version 0, because the editor works on the job bag
    // together with its job.
    EXPECT_EQ(Sor(L("select concat_ws('|', verzio, taska) from munka where taska=%1").arg(szam)),
              L("0|%1").arg(szam));
    // an empty number asks for one; cancelled, nothing is made
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaForm"), L("Mégsem"));
    EXPECT_FALSE(Taska::UjUresTaska(501, 4, 0, QString(), QString(), -1, false, QString(), 0, QString(), false, szam));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Three seeded rows and U-1 make four, so the cancelled call has added nothing.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from taska")), L("4"));
}

TEST_F(JobBag, QuoteUnitsCurrenciesAndTheQuantityToInvoiceByCase)
{
    // The field vart is the expected unit, currency and quantity joined with bars. An etech of 0
    // or less means a quote without simple technology, which is stored as false in egyszerumod.
    struct Eset { int nyomda; const char* kime; const char* dev; int etech; const char* vart; };
    const Eset esetek[] = {
        {300, "1000 db", "ft", -1, "db|ft|700"},     // "1000" becomes db; ft stays outside the 488 family
        {300, "ív+lemez", "Ft", -1, "ív|Ft|700"},    // only the part before the plus
        {300, "", "EUR", 46, "pld|EUR|42"},          // no unit: the program's default           // simple technology 46: the first part's ordered quantity
    };
    int n = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nyomda);
        tvxtest::TInstallationScope ny(e.nyomda);
        // Each case gets its own keys, so the rows of earlier cases can stay. Case 0 uses quote
        // 7300 and job 9300 with parts 93000 and 93001, and case 1 uses 7301, 9301, 93010 and
        // 93011.
        const int a = 7300 + n, m = 9300 + n;
        ++n;
        // QString::arg fills the lowest remaining marker first, so the order of the calls has to
        // follow the numbers and not the order in the text: %6, the currency, is filled last. The
        // second part's 9 shows that case three takes the first part's 42, not the sum of 51 and
        // not the job's 700.
        Db().Exec(L("insert into ajanlat (szam, partner, cim, kateg, egyszerumod, egyszerutechmod) values "
                    "(%1, 501, 'X', 0, %4, %5);"
                    "insert into munka (kod, ajanlat, taska, verzio, pld, kime, dev) values (%2, %1, -1, 0, 700, '%3', '%6');"
                    "insert into tag (kod, munka, techkod, rendelt) values (%2 * 10, %2, 46, 42), (%2 * 10 + 1, %2, 46, 9);")
                      .arg(a).arg(m).arg(L(e.kime)).arg(e.etech > 0 ? L("true") : L("false")).arg(e.etech)
                      .arg(L(e.dev)));
        int uj = 0;
        ASSERT_TRUE(Taska::TaskaAjanlatbol(a, 0, uj, true, -1, false));
        EXPECT_EQ(Sor(L("select concat_ws('|', me, dev, szamlazni::int) from taska where szam=%1").arg(uj)), L(e.vart));
    }
}

// The row with number 14 has the lowest key, 5, among the added ones, and the row with the highest
// key has number 13. Going by the last stored row alone would propose 14, which already exists.
TEST_F(JobBag, NextFreeNumberIsOneAboveTheHighestCoreOfTheNewest)
{
    // the highest core is 14 (of "T-13", "13" and "14"), so 15
    Db().Exec(L("insert into taska (szam, taskaszam) values (13, 'T-13'), (14, '13'), (5, '14')"));
    QString s;
    UjTaska::TaskaszamGeneralas(s);
    EXPECT_EQ(s, L("15"));
}

// ---------------------------------------------------------------- the lock

TEST_F(JobBag, LoadingPreviousNextAndJumpsMoveTheLockAndASecondClientIsRefusedWithTheHoldersName)
{
    TTaskaForm* f = Szerkeszto();
    // GetTaska takes the number that the user sees, while the lock is stored under the row key, so
    // T-10 shows up as 10.
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    EXPECT_EQ(Zarak(), L("10"));
    {
        // The second client lives only in this block. The later blocks need its connection gone,
        // because a lock it held would turn the editor's own moves into refusals.
        TMasikKliens masik(Db().Name(), L("10"));
        EXPECT_THAT(masik.Eredmeny().toStdString(), HasSubstr("Az adott elem már zárolva van! Felhasználói név: Teszt Elek"));
    }
    // next: the job bag that reprints this one; the lock goes with it
    f->KovetkezoClick();
    // T-11 is the next one because its utannyomas names T-10.
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-11"));
    // Moving loads the job bag straight into edit state, with no separate step to begin editing.
    EXPECT_EQ(f->Taska->State(), dsEdit);
    EXPECT_EQ(Zarak(), L("11"));
    {
        // Taking the lock on 10 from another process proves that the editor has let go of it,
        // which reading the lock table alone would show only indirectly.
        TMasikKliens masik(Db().Name(), L("10"));
        EXPECT_EQ(masik.Eredmeny(), L("OK"));
    }
    // previous on a missing job bag stays on the current one, locked and editing
    f->ElozoClick();
    // Previous follows the utannyomas of the current row, and T-11 names T-10, so the way back
    // exists here. The case with no target comes below with T-12.
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-10"));
    EXPECT_EQ(Zarak(), L("10"));
    f->Ugrastaskara(L("T-12"));
    ASSERT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-12"));
    f->ElozoClick();   // X-1 does not exist
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-12"));
    EXPECT_EQ(f->Taska->State(), dsEdit);
    // The failed move must not cost the editor its lock, or it would go on editing a job bag that
    // another client could open.
    EXPECT_EQ(Zarak(), L("12"));

    // a job bag another client holds is refused with that client's name; the
    // editor keeps its own
    TMasikKliens masik(Db().Name(), L("11"));
    // The second client has to be known to hold 11 before the editor tries, otherwise the refusal
    // below would prove nothing.
    ASSERT_EQ(masik.Eredmeny(), L("OK"));
    TDialogScript s;
    s.Expect(L("Felhasználói név: Kovács Béla"), L("OK")).Inspect([](const TDialogRequest& r) {
        EXPECT_TRUE(r.Text.startsWith(L("A táskát egy másik felhasználó már megnyitotta!")));
    });
    f->Ugrastaskara(L("T-11"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-12"));
    // One row belongs to the second client and one to the editor: 11 was refused, and 12 was not
    // given up for the attempt.
    EXPECT_EQ(Sor(L("select entitas_kod from tvxdb_zarolasok where entitas_nev='táska' order by 1")), L("11\n12"));
}

// Two separate rules: which of several reprints is offered as the next one, and that a number is
// looked up with its exact letters.
TEST_F(JobBag, TheNextJobBagIsTheLowestNumberedReprintAndTheNumberMustMatchExactly)
{
    // T-13 is stored first, T-4 has the lower number
    Db().Exec(L("insert into taska (szam, taskaszam, partner, utannyomas) values (13, 'T-13', 501, 'T-12'), "
                "(4, 'T-4', 501, 'T-12')"));
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-12")));
    EXPECT_FALSE(f->Item(L("lcKovetkezo"))->isHidden());
    // The order goes by number, not by text and not by storage. As text T-13 would come before
    // T-4, and T-13 was also inserted first, so either of those orders would give the wrong one.
    EXPECT_EQ(f->Kovetkezo->toolTip(), L("T-4"));
    // without a reprint the counters' row is still read
    ASSERT_TRUE(f->GetTaska(L("T-11")));
    // A job bag without a reprint still needs its one counters row, because the captions and
    // colours of the page tree are set from it.
    EXPECT_EQ(f->TaskainfoSQL->RecordCount(), 1);
    EXPECT_EQ(f->TaskainfoSQL->FieldByName(L("szam"))->AsInteger(), 11);
    EXPECT_TRUE(f->Item(L("lcKovetkezo"))->isHidden());
    EXPECT_EQ(f->Kovetkezo->toolTip(), QString());
    // another case of the letters is another number
    EXPECT_FALSE(f->GetTaska(L("t-10")));
    // The failed lookup leaves the loaded job bag and its lock as they were, so a mistyped number
    // does not empty the editor.
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("T-11"));
    EXPECT_EQ(Zarak(), L("11"));
}

// Each block opens the editor by another path and then expects an empty lock table. The blocks
// also end their second client, so a lock found after one of them can only be the opener's.
TEST_F(JobBag, TheOpenerReleasesTheLockOnEveryPath)
{
    {
        // shown and closed
        TDialogScript s;
        // The function runs while the editor is shown, and its result becomes the modal result.
        // Returning mrNone when Bezaras refuses keeps the form from being closed behind a failed
        // check.
        s.ExpectForm(L("TTaskaForm"), [](TForm* d) {
            auto* f = static_cast<TTaskaForm*>(d);
            EXPECT_EQ(Zarak(), L("10"));
            EXPECT_EQ(f->TASKASZAM->Text(), L("T-10"));
            return f->Bezaras() ? mrOk : mrNone;
        });
        EXPECT_TRUE(Taska::TaskaSzerkesztoMegnyitas(L("T-10")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Zarak(), QString());
    {
        // refused for the right (installation 300 asks none)
        tvxtest::TInstallationScope ny(7);
        // The rights are emptied for installation 7, because 300 would let the user in without
        // any. Afterwards 6 is given back, since the later blocks have to reach the lookup and the
        // lock instead of stopping at the right.
        TervixJogok::FelhasznaloJogai() = {};
        TDialogScript s;
        s.Expect(L("Nincs jogosultsága táskát módosítani!"), L("OK"));
        EXPECT_FALSE(Taska::TaskaSzerkesztoMegnyitas(L("T-10")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        TervixJogok::FelhasznaloJogai() = {6};
    }
    EXPECT_EQ(Zarak(), QString());
    {
        // no such job bag
        TDialogScript s;
        s.Expect(L("A táska nem található!"), L("OK"));
        EXPECT_FALSE(Taska::TaskaSzerkesztoMegnyitas(L("T-99")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Zarak(), QString());
    {
        // held by another client: its holder named, nothing left locked by us
        TMasikKliens masik(Db().Name(), L("10"));
        TDialogScript s;
        s.Expect(L("Felhasználói név: Kovács Béla"), L("OK"));
        EXPECT_FALSE(Taska::TaskaSzerkesztoMegnyitas(L("T-10")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // This 10 is the second client's own lock. That the opener added none is seen after the
        // block, when the table is empty again.
        EXPECT_EQ(Zarak(), L("10"));
    }
    EXPECT_EQ(Zarak(), QString());
    // the to-do list's call reaches the editor
    TDialogScript s;
    s.ExpectForm(L("TTaskaForm"), [](TForm* d) { return static_cast<TTaskaForm*>(d)->Bezaras() ? mrOk : mrNone; });
    // Called through the hook that the to-do list uses, so the test also shows that the
    // initialisation in SetUp has connected it to the editor.
    EXPECT_TRUE(JobbagHooks.TodoListaTaskaSzerkesztoMegnyitasProc(L("T-11")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// There is one shared editor form, so a second opening would replace the job bag under the user's
// hands. It has to be refused before the loaded row or the lock is touched.
TEST_F(JobBag, OpeningWhileTheEditorIsShownChangesNothing)
{
    TDialogScript s;
    // The script is captured by reference because the warning is expected only once the editor is
    // up, so it is added from inside the running dialog.
    s.ExpectForm(L("TTaskaForm"), [&s](TForm* d) {
        s.Expect(L("Már van egy megnyitott táska ablak!"), L("OK"));
        EXPECT_FALSE(Taska::TaskaSzerkesztoMegnyitas(L("T-11")));
        EXPECT_EQ(static_cast<TTaskaForm*>(d)->TASKASZAM->Text(), L("T-10"));
        EXPECT_EQ(Zarak(), L("10"));
        return static_cast<TTaskaForm*>(d)->Bezaras() ? mrOk : mrNone;
    });
    EXPECT_TRUE(Taska::TaskaSzerkesztoMegnyitas(L("T-10")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// ---------------------------------------------------------------- saving

TEST_F(JobBag, ASaveFailingInTheInvoiceLinesLeavesEveryTableAndKeepsTheEdits)
{
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-12")));
    // The edits are spread over the job bag, its job and its invoice lines, so that a save without
    // a common transaction would leave some of them stored when the last table fails.
    f->Taska->FieldByName(L("cim"))->SetAsString(L("Új cím"));
    f->AllapotCombo->setCurrentIndex(f->AllapotCombo->findData(5));
    f->Munka->Edit();
    f->Munka->FieldByName(L("pld"))->SetAsInteger(999);
    // The test opens the invoice lines itself before it appends to them.
    f->Szamla->Open();
    f->Szamla->Append();
    f->Szamla->FieldByName(L("nev"))->SetAsString(L("Nyomtatás"));
    // numeric(15,2) leaves 13 digits before the decimal point and 1e14 has 15, so the server
    // refuses the row. The client data set accepts the value, which makes the error come in the
    // middle of the save and not at the input.
    f->Szamla->FieldByName(L("db"))->SetAsFloat(1e14);   // beyond numeric(15,2)
    const QString elotte = Sor(L("select concat_ws('|', cim, allapot, szerkesztes, utannyomas) from taska where szam=12"));
    // RaisedMessage gives an empty optional when nothing was thrown. The error has to reach the
    // caller, because a save that swallowed it would look successful.
    EXPECT_TRUE(tvxtest::RaisedMessage([f] { f->TaskaMentesEsEllenorzes(); }).has_value());
    EXPECT_EQ(Sor(L("select concat_ws('|', cim, allapot, szerkesztes, utannyomas) from taska where szam=12")), elotte);
    EXPECT_EQ(Db().QueryValue(L("select pld::int from munka where kod=120")), L("300"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from szamla")), L("0"));
    // The state change is also written to naplo, so that entry has to be undone together with the
    // rows it reports on.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from naplo")), L("0"));
    // The edits have to survive the failure in the form, so that the user can correct one value
    // and save again without typing the rest anew.
    EXPECT_EQ(f->Taska->State(), dsEdit);
    EXPECT_EQ(f->Taska->FieldByName(L("cim"))->AsString(), L("Új cím"));

    // mended, the next save writes all of it, the first-save message once
    f->Szamla->FieldByName(L("db"))->SetAsFloat(10);
    // Cleared so that the count below covers the second save alone and not messages of the failed
    // one.
    TervixNaplo::NaploMemoriaLista().clear();
    f->TaskaMentesEsEllenorzes();
    // The row's szerkesztes goes from true to false at the first completed save. The reference to
    // X-1 stays, although no such job bag exists, because the kind is 2.
    EXPECT_EQ(Sor(L("select concat_ws('|', cim, allapot, szerkesztes, utannyomas) from taska where szam=12")),
              L("Új cím|5|f|X-1"));
    EXPECT_EQ(Db().QueryValue(L("select pld::int from munka where kod=120")), L("999"));
    // The test never sets taska on the line, so the 12 was filled in by the program.
    EXPECT_EQ(Sor(L("select concat_ws('|', taska, nev, db::int) from szamla")), L("12|Nyomtatás|10"));
    EXPECT_EQ(Sor(L("select concat_ws('|', tipus, taska, megjegyzes) from naplo")), L("TSK|12|Állapot változás - Gyártásban"));
    EXPECT_EQ(Naplosorok(L("  SendAutoUzenet (2, Új táska - T-12. Plakát Kft. - Új cím")), 1);
    EXPECT_EQ(f->Taska->State(), dsEdit);
}

// Three saves in a row on one loaded job bag: one without edits, one with two edits, and one more
// without edits.
TEST_F(JobBag, SaveRulesForTheInvoicingUnitTheReprintReferenceAndTheMessagesOfLaterSaves)
{
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-11")));
    f->TaskaMentesEsEllenorzes();
    // unit 0 becomes 1; kind 1 keeps its reference; not new: no event 2
    EXPECT_EQ(Sor(L("select concat_ws('|', tas_szamlaegyseg::int, utannyomas) from taska where szam=11")), L("1|T-10"));
    EXPECT_EQ(Naplosorok(L("SendAutoUzenet (2,")), 0);
    f->Taska->FieldByName(L("terv"))->SetAsBoolean(true);
    // Kind 0 is not a reprint, so the save clears the reference to T-10. The query turns null into
    // a dash, which tells it from an empty text.
    f->Taska->FieldByName(L("utan"))->SetAsInteger(0);
    TervixNaplo::NaploMemoriaLista().clear();
    f->TaskaMentesEsEllenorzes();
    EXPECT_EQ(Db().QueryValue(L("select coalesce(utannyomas, '-') from taska where szam=11")), L("-"));
    EXPECT_EQ(Naplosorok(L("SendAutoUzenet (9, A táska tervezett állapotú lett!")), 1);
    // a second save without edits sends nothing
    TervixNaplo::NaploMemoriaLista().clear();
    // The end line in the log proves that the save ran through to its end, so the absence of
    // messages comes from the lack of changes and not from an early exit.
    f->TaskaMentesEsEllenorzes();
    EXPECT_EQ(Naplosorok(L("SendAutoUzenet")), 0);
    EXPECT_EQ(Naplosorok(L("Táska mentés/ellenőrzés eljárás vége.")), 1);
}

// ---------------------------------------------------------------- copying

// The save's branches: the state changed under the editor (both answers),
// a job bag on the production schedule changing (event 205 by the answer,
// the event rule and the option), the contacts' event 1119, and a message
// that fails while the save stands.
TEST_F(JobBag, TheSavesStateQuestionScheduleChangeContactsAndAFailingMessage)
{
    // These tables are not in the fixture's truncate list, so rows left by another test would
    // change which questions come up here.
    Db().Exec(L("delete from termel; delete from esemenyek; delete from nev;"));
    TTaskaForm* f = Szerkeszto();
    // Clears the log, saves, and checks that exactly the scripted dialogs came up. The log is left
    // as it is afterwards, so the counts that follow belong to this one save.
    const auto mentes = [f](TDialogScript& s) {
        TervixNaplo::NaploMemoriaLista().clear();
        f->TaskaMentesEsEllenorzes();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    // The log keeps a message's lines apart: how often the whole text was sent.
    const auto kuldve = [](const QString& Szoveg) {
        // The log lines are joined with carriage returns before counting, so a text that runs over
        // several lines can be matched in one piece. The opening bracket and the event number
        // anchor the match at the start of a message.
        return int(TervixNaplo::NaploMemoriaLista().join(L("\r")).count(L("  SendAutoUzenet (") + Szoveg));
    };

    // the row says 5 since the load, the selector 80: "Igen" keeps the row's
    struct AllapotEset {
        const char* valasz;
        int allapot;
    };
    for (const AllapotEset& e : {AllapotEset{"Igen", 5}, AllapotEset{"Nem", 80}}) {
        SCOPED_TRACE(e.valasz);
        // Both passes have to start from state 0, as the first one stored 5. The load after this
        // makes 0 the state that the save compares with.
        Db().Exec(L("update taska set allapot=0 where szam=10"));
        ASSERT_TRUE(f->GetTaska(L("T-10")));
        // Writing the field directly stands for a change made by another part of the program
        // during the edit. The save then has three states to weigh: 0 at the load, 5 in the row
        // and 80 in the selector.
        f->Taska->FieldByName(L("allapot"))->SetAsInteger(5);
        f->AllapotCombo->setCurrentIndex(f->AllapotCombo->findData(80));
        TDialogScript s;
        s.Expect(L("A táska állapota megváltozott a szerkesztés kezdete óta.\nEredeti állapot: \"Új\"\n"
                   "Új állapot: \"Gyártásban\"\nEzt az új állapotot használja (IGEN), vagy pedig a táskán "
                   "megjelöltet (\"Számlázható\") (NEM)?"),
                 L(e.valasz), TDialogScript::Exact);
        mentes(s);
        EXPECT_EQ(Db().QueryValue(L("select allapot from taska where szam=10")), QString::number(e.allapot));
    }

    // on the schedule: a new delivery date asks whether to send
    Db().Exec(L("insert into termel (taska, x_aktiv, ok) values (10, true, false)"));
    // One case is a combination of the watch option, the event rule and the answer, with what has
    // to follow: the message window, event 205, or neither.
    struct TermelEset {
        const char* nev;
        bool figyel, szabaly;
        const char* valasz;   // empty: no question
        bool uzenetablak;
        int esemeny205;
    };
    // Answering no still sends event 205. Answering yes sends it when a rule for 205 exists and
    // otherwise opens the message window, where the user would write the message. With the option
    // off there is neither a question nor the event, even with a rule present.
    const TermelEset termelEsetek[] = {
        {"watched, no", true, false, "Nem", false, 1},
        {"watched, yes with a rule", true, true, "Igen", false, 1},
        {"watched, yes without a rule", true, false, "Igen", true, 0},
        {"not watched", false, true, "", false, 0},
    };
    // Each case needs a date that differs from the last stored one, or the save would see no
    // change. The four cases use 1 to 4 January 2027.
    int nap = 1;
    for (const TermelEset& e : termelEsetek) {
        SCOPED_TRACE(e.nev);
        Db().Exec(e.szabaly ? L("insert into esemenyek (esemeny) values (205)") : L("delete from esemenyek"));
        // A process-wide option, set back to true right after the save and before the checks.
        GyekDataModule::FigyelParam.taskavaltozik = e.figyel;
        f->Taska->FieldByName(L("szallitas"))->SetAsDateTime(EncodeDate(2027, 1, nap++));
        TDialogScript s;
        // Tests the first character, so an empty answer means that no question is expected, and
        // one that came up would fail the script.
        if (*e.valasz)
            s.Expect(L("Termelési programban aktív táska adatai változtak: \nÚj szállítási határidő: "), L(e.valasz));
        if (e.uzenetablak)
            s.ExpectForm(L("TUjUzenetForm"), L("Mégsem"));
        mentes(s);
        GyekDataModule::FigyelParam.taskavaltozik = true;
        EXPECT_EQ(kuldve(L("205, Termelési programban aktív táska adatai változtak: \r\r"
                           "T-10 Plakát Kft. - Alap\r\rÚj szállítási határidő: ")),
                  e.esemeny205);
        // The delivery date message is separate from the schedule question and goes out once in
        // all four cases, whatever the answer or the option.
        EXPECT_EQ(Naplosorok(L("SendAutoUzenet (6, Szállítási határidő változás!")), 1);
    }
    Db().Exec(L("delete from termel; delete from esemenyek"));

    // a new imprimatur contact: event 1119 with its name and address, on the state
    Db().Exec(L("insert into nev (kod, partner, nev, email) values (31, 501, 'Kiss Anna', 'anna@plakat.hu')"));
    // The schedule rows are gone by now, so this save has to run without a question. The contact
    // row was added after the job bag was loaded, so its name and address in the message cannot
    // come from the load.
    f->Taska->FieldByName(L("impnev"))->SetAsInteger(31);
    {
        TDialogScript s;
        mentes(s);
    }
    EXPECT_EQ(kuldve(L("1119, A táskán Prinect kontakt változott!\r\rTáska: T-10 Plakát Kft. - "
                       "Alap\rÚj imprimáló: Kiss Anna\r\tE-mail: anna@plakat.hu)")),
              1);

    // the planned-flag message fails: logged, the next message goes, the row is stored
    int elkuldve = 0;
    // Stands in for the real sender: it fails for event 9 and counts the others. It holds a
    // reference to a local variable, so it has to be taken out again before the test ends.
    KommunikacioHooks.AutoUzenetKuldesProc = [&elkuldve](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                 const QString&, bool, const QString&) {
        if (r.Esemeny == 9)
            throw Exception(L("A levelező szerver nem válaszol."));
        ++elkuldve;
    };
    // Two flags are changed in one save so that there is one message that fails and one that has
    // to be sent in spite of it.
    f->Taska->FieldByName(L("terv"))->SetAsBoolean(true);
    f->Taska->FieldByName(L("storno"))->SetAsBoolean(true);
    {
        TDialogScript s;
        mentes(s);
    }
    KommunikacioHooks.AutoUzenetKuldesProc = nullptr;
    EXPECT_EQ(Naplosorok(L("Üzenet küldési hiba (9): A levelező szerver nem válaszol.")), 1);
    EXPECT_EQ(elkuldve, 1);   // 1140, the cancel flag
    EXPECT_EQ(Naplosorok(L("Táska mentés/ellenőrzés eljárás vége.")), 1);
    // The messages are outside what the save can undo: both flags are stored although the message
    // for one of them failed.
    EXPECT_EQ(Sor(L("select concat_ws('|', terv, storno) from taska where szam=10")), L("t|t"));
    EXPECT_EQ(f->Taska->State(), dsEdit);
    Db().Exec(L("delete from nev"));
}

TEST_F(JobBag, ACopyFailingInItsMiddleLeavesNothing)
{
    // With the seeded rows this is 3|3|2. All three tables are counted because the copy writes to
    // them one after the other.
    const QString elotte = Sor(L("select (select count(*) from taska) || '|' || (select count(*) from munka) || '|' || "
                                 "(select count(*) from tag)"));
    TDialogScript s;
    s.Expect(L("Erről a táskáról már készült utánnyomás: T-11. Folytatja?"), L("Igen"));
    s.ExpectForm(L("TUjTaskaForm"), [](TForm* d) {
        auto* u = static_cast<TUjTaskaForm*>(d);
        // The copy options belong to the copying use of the dialog, so their group has to be
        // visible here.
        EXPECT_TRUE(u->lcMasolas->isVisible());
        EXPECT_FALSE(u->cbFajlmasol->isChecked());   // no "fajl" key in the presets
        EXPECT_TRUE(u->cbEgysegarmasol->isChecked());
        // Comes from "tipus=1" in the presets that are passed to the copy.
        EXPECT_EQ(u->UtanCombo->currentIndex(), 1);
        u->Szam->setText(L("T-20"));
        u->BitBtn1Click();
        return u->ModalResult();
    });
    // The text of the thrown error is matched, and the inspection then looks at the rest of the
    // message. The line about Irka comes from the copy's own log and shows that the copying of
    // subtables had begun when the error came.
    s.Expect(L("megszakítva"), L("OK")).Inspect([](const TDialogRequest& r) {
        EXPECT_TRUE(r.Text.startsWith(L("Hiba:")));
        EXPECT_THAT(r.Text.toStdString(), HasSubstr("A táska másolás során hiba lépett fel."));
        EXPECT_THAT(r.Text.toStdString(), HasSubstr("Altábla másolása: Irka"));   // the copy's own log
    });
    int uj = 0;
    // The dialog is shared and keeps its boxes between uses. Ticking this one beforehand proves
    // that presets without a "fajl" key untick it, so a choice from an earlier copy is not carried
    // over.
    UjTaska::UjTaska_Szam_Bekeres()->cbFajlmasol->setChecked(true);
    EXPECT_FALSE(Taska::TaskaMasolas(
        10, uj, false, [](TDataSet*) { throw Exception(L("megszakítva")); }, 0,
        {L("tipus=1"), L("egysegar=1"), L("diszpo=")}));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sor(L("select (select count(*) from taska) || '|' || (select count(*) from munka) || '|' || "
                    "(select count(*) from tag)")),
              elotte);
    EXPECT_EQ(Zarak(), QString());
}

// The copy made by the dialog is checked down to its parts, and a second attempt is then refused
// at the question.
TEST_F(JobBag, ACopyOfAReprintedJobBagAsksAndTakesTheRowAndItsCalculation)
{
    TDialogScript s;
    s.Expect(L("Erről a táskáról már készült utánnyomás: T-11. Folytatja?"), L("Igen"));
    s.ExpectForm(L("TUjTaskaForm"), [](TForm* d) {
        auto* u = static_cast<TUjTaskaForm*>(d);
        u->Szam->setText(L("T-21"));
        // Kind 2 is picked to show that the dialog's choice is stored and not the source's kind,
        // which is 0.
        u->UtanCombo->setCurrentIndex(2);
        u->BitBtn1Click();
        return u->ModalResult();
    });
    int uj = 0;
    ASSERT_TRUE(Taska::TaskaMasolas(10, uj, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The partner and the title come from T-10, the number and the kind from the dialog, and
    // utannyomas names the source. The copy belongs to no quote, which the query shows as -1.
    EXPECT_EQ(Sor(L("select concat_ws('|', taskaszam, partner, cim, utan, utannyomas, coalesce(ajanlat, -1)) from taska "
                    "where szam=%1").arg(uj)),
              L("T-21|501|Alap|2|T-10|-1"));
    EXPECT_EQ(Sor(L("select concat_ws('|', m.pld::int, (select count(*) from tag where munka=m.kod)) from munka m "
                    "where m.taska=%1").arg(uj)),
              L("1000|2"));
    EXPECT_EQ(Zarak(), QString());
    // "Nem" stops before anything is made
    TDialogScript s2;
    // T-10 now has two reprints, T-11 and the T-21 made above, so the question is matched without
    // a number.
    s2.Expect(L("Erről a táskáról már készült utánnyomás"), L("Nem"));
    EXPECT_FALSE(Taska::TaskaMasolas(10, uj, false));
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
}

// A copy made to be opened and costed shows its first job in the calculation
// editor, titled with the new number and the title.
TEST_F(JobBag, ACopyForCostingOpensItsJobInTheCalculationEditor)
{
    TDialogScript s;
    s.Expect(L("Erről a táskáról már készült utánnyomás: T-11. Folytatja?"), L("Igen"));
    s.ExpectForm(L("TUjTaskaForm"), [](TForm* d) {
        auto* u = static_cast<TUjTaskaForm*>(d);
        u->Szam->setText(L("T-22"));
        u->BitBtn1Click();
        return u->ModalResult();
    });
    int munka = 0;
    QString cim;
    // The calculation editor has to come up before the job bag editor, and the script expects the
    // forms in that order. The key is read while the form is open, since its data may be gone
    // afterwards.
    s.ExpectForm(L("TMunkaForm"), [&](TForm* f) {
        auto* m = qobject_cast<TMunkaForm*>(f);
        // If another form type came up, munka would stay 0 and the checks at the end would fail,
        // with no crash inside the dialog.
        if (m) {
            munka = m->qMunka->FieldByName(L("kod"))->AsInteger();
        }
        cim = f->windowTitle();
        return TModalResult(mrOk);
    });
    // then the editor opens on the copy
    QString szerkesztett;
    s.ExpectForm(L("TTaskaForm"), [&](TForm* f) {
        szerkesztett = qobject_cast<TTaskaForm*>(f)->Taska->FieldByName(L("taskaszam"))->AsString();
        return TModalResult(mrCancel);
    });
    int uj = 0;
    ASSERT_TRUE(Taska::TaskaMasolas(10, uj, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(munka, TervixCommonTools::TaskaElsoMunka(uj));
    // Without this the comparison above would also pass if both sides were 0.
    EXPECT_GT(munka, 0);
    EXPECT_THAT(cim.toStdString(), HasSubstr("T-22. Alap"));
    EXPECT_EQ(szerkesztett, L("T-22"));
}

// ---------------------------------------------------------------- closing

TEST_F(JobBag, ClosingChecksThePartnerAndADeletedJobBagClosesWithoutChecksOrSave)
{
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    // The partner is set to 0 in the edit only, so the stored 501 can show at the end whether
    // anything was saved.
    f->Taska->FieldByName(L("partner"))->SetAsInteger(0);
    {
        TDialogScript s;
        s.Expect(L("A partner nincs megadva, vagy hibás!"), L("OK"));
        EXPECT_FALSE(f->Bezaras());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A refused close leaves the editor in edit state, so the user can supply the partner and try
    // again.
    EXPECT_EQ(f->Taska->State(), dsEdit);
    // With this global set, the same invalid partner no longer holds up the close, because there
    // is no row left to check or save. It is reset at once, or later closes in the same process
    // would skip their checks too.
    TaskaToroltJelzo = true;
    EXPECT_TRUE(f->Bezaras());
    TaskaToroltJelzo = false;
    EXPECT_EQ(Db().QueryValue(L("select partner from taska where szam=10")), L("501"));
}

// The button asks for a date when the job bag is open and for a confirmation when it is closed, so
// the same click is used for both directions.
TEST_F(JobBag, ClosingAndReopeningTheJobBagOnTheClosingPage)
{
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    {
        TDialogScript s;
        s.ExpectForm(L("TTaskalezarDatumForm"), L("Mégsem"));
        f->LezarasbtnClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(f->Taska->FieldByName(L("lezarva"))->AsBoolean());
    {
        TDialogScript s;
        s.ExpectForm(L("TTaskalezarDatumForm"), L("OK"));
        f->LezarasbtnClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The name shown is that of the user set by the fixture, taken at the moment of closing.
    EXPECT_EQ(f->LezartaNev->text(), L("Teszt Elek"));
    EXPECT_EQ(f->Lezarasbtn->text(), L("Felold"));
    EXPECT_TRUE(f->Node(L("lezaras"))->tcBold);
    {
        TDialogScript s;
        // Refusing the first time has to leave the job bag closed. That the second click asks the
        // same question, and does not ask for a closing date, proves it.
        s.Expect(L("Feloldja a táskát?"), L("Nem"));
        f->LezarasbtnClick();
        s.Expect(L("Feloldja a táskát?"), L("Igen"));
        f->LezarasbtnClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->TaskaMentesEsEllenorzes();
    // Reopening clears all three closing fields: the flag, the closing user, which is stored as 0,
    // and the date, which is null and appears as a dash.
    EXPECT_EQ(Sor(L("select concat_ws('|', lezarva, lezarta, coalesce(lezarasd::text, '-')) from taska where szam=10")),
              L("f|0|-"));
    EXPECT_EQ(f->Lezarasbtn->text(), L("Lezárás"));
    EXPECT_EQ(f->LezartaNev->text(), QString());
}

// ---------------------------------------------------------------- page tree and panel

TEST_F(JobBag, PageTreeNodesCountersAndTheWarningsPanel)
{
    // The two to-dos have the same past deadline and differ in their state: the one in state 0 is
    // open and therefore overdue, the one in state 3 is done and must not count.
    Db().Exec(L("insert into fileok (taska) select 10 from generate_series(1, 5);"
                "insert into taskatodo (taska, tipus, allapot, hatarido) values (10, 5, 0, '2020-01-01'), "
                "(10, 7, 3, '2020-01-01');"));
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    // A count goes into the caption and makes the node bold only when there is something to count.
    // Five file rows give "(5 db)", while the notes node, with no rows, keeps its plain caption.
    EXPECT_EQ(f->Node(L("fajlok"))->tcCaption, L("Fájlok (5 db)"));
    EXPECT_TRUE(f->Node(L("fajlok"))->tcBold);
    EXPECT_EQ(f->Node(L("komment"))->tcCaption, L("Feljegyzések"));
    EXPECT_FALSE(f->Node(L("komment"))->tcBold);
    // to-do 7 "Rendben" on the imprimatur node: image 6, black
    EXPECT_EQ(f->Node(L("imprimalas"))->Kep, 6);
    EXPECT_EQ(f->Node(L("imprimalas"))->tcSzin, 0);
    // the overdue open to-do is a red line; one line counted
    EXPECT_EQ(f->lcTaskaFeladatok->text(), L("<<1<<"));
    EXPECT_THAT(f->TaskaFeladatok->toPlainText().toStdString(), HasSubstr(": Aktív (20.01.01 00:00)"));
    // unknown node: nothing; unknown parent: raises
    f->SetTaskaListaNode(L("nincs"), L("X"), 1, 255, 1, 1);
    // If nothing is raised, value_or gives an empty string and the comparison fails, so a silent
    // return is caught as well.
    EXPECT_EQ(tvxtest::RaisedMessage([f] { f->CreateTaskaListaNode(L("nincs"), L("uj"), nullptr, -1, false, 1,
                                                                   L("pageInfolap"), L("Új")); })
                  .value_or(QString()),
              L("Ismeretlen node = nincs"));
    // choosing a node brings its page forward
    ASSERT_TRUE(f->ValasztNode(L("lezaras")));
    EXPECT_EQ(f->pageFo->currentWidget()->objectName(), L("pageLezaras"));
    // a finished-goods job bag: production nodes hidden, vrdiszpo shown
    f->Taska->FieldByName(L("tas_keszaru"))->SetAsBoolean(true);
    // The visible nodes follow the kind only when this is called. Setting the field alone is not
    // taken as enough here.
    f->SetTaskaTipus();
    EXPECT_TRUE(f->Node(L("nyomas"))->Item->isHidden());
    EXPECT_FALSE(f->Node(L("vrdiszpo"))->Item->isHidden());
}

// The state selector: codes below 99 only for an open job bag and a user
// without the state right; a closed job bag keeps the whole list, and
// without the right its selector is disabled.
TEST_F(JobBag, TheStateSelectorByTheJobBagsStateAndTheStateRight)
{
    Db().Exec(L("update taska set allapot=5 where szam=10; update taska set allapot=99 where szam=11"));
    // The field kodok lists the codes that the selector has to offer, in their order, and
    // kivalasztott is the one that has to be chosen.
    struct Eset {
        const char* tsz;
        bool jog85, engedelyezett;
        const char* kodok;
        int kivalasztott;
    };
    // In the last case the user without the right still gets 99 in the list. Without it the
    // selector could not show the closed job bag's own state, so the list stays whole and the
    // control is disabled instead.
    const Eset esetek[] = {
        {"T-10", true, true, "0,5,80,99", 5},
        {"T-10", false, true, "0,5,80", 5},
        {"T-11", true, true, "0,5,80,99", 99},
        {"T-11", false, false, "0,5,80,99", 99},
    };
    TTaskaForm* f = Szerkeszto();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.tsz) + (e.jog85 ? " with 85" : " without 85"));
        // The rights have to be in place before the load, because the load fills the selector and
        // sets whether it is enabled.
        if (e.jog85)
            TervixJogok::FelhasznaloJogai() = {6, 85};
        else
            TervixJogok::FelhasznaloJogai() = {6};
        ASSERT_TRUE(f->GetTaska(L(e.tsz)));
        EXPECT_EQ(f->Item(L("lcAllapotCombo"))->isEnabled(), e.engedelyezett);
        QStringList kodok;
        for (int i = 0; i < f->AllapotCombo->count(); ++i)
            kodok << f->AllapotCombo->itemData(i).toString();
        EXPECT_EQ(kodok.join(L(",")), L(e.kodok));
        EXPECT_EQ(f->AllapotCombo->currentData().toInt(), e.kivalasztott);
    }
}

// The load keeps the cursor busy and the editor's drawing held, shows its
// steps in the notification window and gives all three back, also when a
// query of the load fails.
TEST_F(JobBag, TheLoadShowsItsStepsAndRestoresCursorLayoutAndNotificationOnEveryPath)
{
    TTaskaForm* f = Szerkeszto();
    std::vector<bool> kurzor;
    // The previous handler is kept and put back before the first assertion. The temporary one
    // refers to a local vector, which would be gone if the assertion left the test early.
    const auto regi = TWaitCursor::OnChange;
    TWaitCursor::OnChange = [&kurzor](bool be) { kurzor.push_back(be); };
    const bool ok = f->GetTaska(L("T-10"));
    TWaitCursor::OnChange = regi;
    ASSERT_TRUE(ok);
    Tfrm_TvxNotificationMsg* n = frmTvxNotificationMsg::NotificationMsgForm();
    ASSERT_NE(n, nullptr);
    // The window is hidden after the load but keeps its last texts, so the last step shown can
    // still be read: its label and 80 on the bar.
    EXPECT_EQ(n->cxLabel1->text(), L("Szerkesztő beállítása..."));
    EXPECT_EQ(n->cxProgressBar1->value(), 80);
    EXPECT_FALSE(n->isVisible());
    // One change to busy and one back for the whole load: cursors nested inside it must not report
    // on their own, or the pointer would flicker.
    EXPECT_EQ(kurzor, (std::vector<bool>{true, false}));
    EXPECT_EQ(TWaitCursor::Depth(), 0);
    EXPECT_TRUE(f->updatesEnabled());

    // the counters' query fails on a missing table
    Db().Exec(L("alter table isotetel rename to isotetel_x"));
    // The error is held and not checked at once, so that the table gets its name back first,
    // whatever the result. Later tests in the suite use the same database.
    const auto hiba = tvxtest::RaisedMessage([f] { f->GetTaska(L("T-11")); });
    Db().Exec(L("alter table isotetel_x rename to isotetel"));
    ASSERT_TRUE(hiba.has_value());
    // The label stays on the step that failed, which shows that the error came from the counters'
    // query and not from an earlier part of the load.
    EXPECT_EQ(n->cxLabel1->text(), L("Kapcsolódó adatok betöltése..."));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(TWaitCursor::Depth(), 0);
    // Checks Qt itself as well as the program's own counter, since a cursor left on Qt's stack
    // would keep the pointer busy for the whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f->updatesEnabled());
}

// The quality-sheet button red while the job bag has fault sheets, the
// portal order button only with an order, and the page tree opened fully
// when the user setting asks for it.
TEST_F(JobBag, TheLoadSetsTheFaultSheetColourThePortalButtonAndTheOpenedPageTree)
{
    // In isotetel the column taska holds the number as text and not the row key, so the fault
    // sheet is tied to T-10 by "T-10".
    Db().Exec(L("insert into isotetel (taska) values ('T-10');"
                "update taska set xml='<rendeles/>' where szam=11"));
    // True when every node that has children is expanded. Leaves are passed over, because they
    // have nothing to open.
    const auto mindNyitva = [](QTreeWidget* t) {
        for (QTreeWidgetItemIterator i(t); *i; ++i)
            if ((*i)->childCount() > 0 && !(*i)->isExpanded())
                return false;
        return true;
    };
    TTaskaForm* f = Szerkeszto();
    TervixCommonTools::UserParams.TaskaLapokKibontva = false;
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    EXPECT_THAT(f->Gomb(L("btnIsolapok"))->styleSheet().toStdString(), HasSubstr("rgb(255, 0, 0)"));
    EXPECT_FALSE(f->Item(L("lcQWBtn"))->isEnabled());
    EXPECT_FALSE(mindNyitva(f->TaskaMenu));

    // A global user setting that is read during the load. It is put back before the result is
    // asserted, so a failed load does not change the tree for later tests.
    TervixCommonTools::UserParams.TaskaLapokKibontva = true;
    const bool ok = f->GetTaska(L("T-11"));
    TervixCommonTools::UserParams.TaskaLapokKibontva = false;
    ASSERT_TRUE(ok);
    // The empty style shows that the red of T-10 was taken off by the next load and not merely
    // left unset, as both job bags use the same button.
    EXPECT_EQ(f->Gomb(L("btnIsolapok"))->styleSheet(), QString());
    EXPECT_TRUE(f->Item(L("lcQWBtn"))->isEnabled());
    EXPECT_TRUE(mindNyitva(f->TaskaMenu));
}

// The counters of the job bag: an unbilled billable proof of the partner,
// and the job-bag articles that make the products node bold.
TEST_F(JobBag, TheCountersReadTheProofsAndTheJobBagsArticles)
{
    // One proof fits and the two others each miss a single condition: 41 is already billed and 43
    // belongs to another partner. The load therefore has to find 42.
    Db().Exec(L("truncate proofok, taskacikkek;"
                "insert into proofok (kod, partner_kod, taskaszam, szamlazando, szamlazva) values "
                "(41, 501, 'T-10', true, true), (42, 501, 'T-10', true, false), (43, 502, 'T-10', true, false);"
                "insert into taskacikkek (taska, nev) values (10, 'Doboz')"));
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    EXPECT_EQ(f->TaskainfoSQL->FieldByName(L("proofkod"))->AsInteger(), 42);
    EXPECT_EQ(f->TaskainfoSQL->FieldByName(L("taskacikkdb"))->AsInteger(), 1);
    EXPECT_TRUE(f->Node(L("termekadatok"))->tcBold);
    Db().Exec(L("update proofok set szamlazva=true; delete from taskacikkek"));
    ASSERT_TRUE(f->GetTaska(L("T-11")));
    // No match reads as 0 and not as the key found for the previous job bag.
    EXPECT_EQ(f->TaskainfoSQL->FieldByName(L("proofkod"))->AsInteger(), 0);
    EXPECT_FALSE(f->Node(L("termekadatok"))->tcBold);
}

// ---------------------------------------------------------------- items by installation

TEST(JobBagItems, NamedItemsByInstallationFamilyAndMode)
{
    using TaskaProfil::TJogok;
    using TaskaProfil::TKornyezet;
    // One expectation for one item: whether it is visible, whether it is enabled, and its caption,
    // which is empty where the profile gives none.
    struct Eset {
        int nyomda;
        const char* tetel;
        bool lathato, engedelyezett;
        const char* felirat;
    };
    // Both start from their defaults, with no switches on and no rights granted, so the table
    // shows what the installation number alone decides.
    TKornyezet k;
    TJogok j;
    // The same item is listed under several installations to show both sides of a rule. For
    // example lcMinta is visible on 369 and on 10427 but with different captions, and lcRendszam
    // on 238 is visible yet disabled, so the two flags are independent.
    const Eset esetek[] = {
        {1, "lcKategTreeLookUp", true, true, ""},   {300, "lcKategTreeLookUp", false, true, ""},
        {111, "lcKateg", false, true, ""},          {300, "lcKateg", true, true, ""},
        {1111, "lccbTorolt", true, true, ""},       {300, "lcInfolap", true, true, ""},
        {1, "lcInfolap", false, true, ""},          {431, "lcGyekes", true, true, "Készítette:"},
        {300, "lcGyekes", true, true, "Gyekes:"},   {431, "lccbFSC", true, true, "Tanusítvány:"},
        {1, "lccbFSC", true, true, "FSC/PEFC anyag"}, {5099, "lccbFSC", false, true, ""},
        {5099, "lcImprimalas", false, true, ""},    {5099, "pageKoteszet", true, true, "Csomagolás"},
        {300, "pageKoteszet", true, true, "Kötészet"}, {238, "lcRendszam", true, false, "Redizuro#:"},
        {240, "lcProofellenorzes", true, true, ""}, {300, "lcProofellenorzes", false, true, ""},
        {369, "lcMinta", true, true, "Grafika:"},   {10427, "lcMinta", true, true, "Hozott anyag:"},
        {142, "lcArchivCombo", true, true, ""},     {3730, "lcbtnGS1Mind", true, true, ""},
        {6023, "lcVRBtn", true, true, ""},          {370, "lcKTGSZLA", true, true, ""},
        {10114, "lcTaskaA3btn", true, true, ""},    {102, "lcHACCP", true, true, ""},
        {300, "lcHACCP", false, true, ""},          {10252, "lcVirelMontirszam", true, true, ""},
        {107, "lcDrestovalezaras", true, true, ""}, {5060, "lcPelmosBorito", true, true, ""},
        // rights: none granted
        {300, "lcLezarasBtn", true, false, ""},     {300, "pageJutalek", false, true, ""},
        {300, "lcbtnKalkModositas", false, true, ""}, {300, "lcFolyamat", false, true, ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.nyomda) + " " + e.tetel);
        // Tetelek works out the whole list from the three inputs, and Tetel picks one entry by its
        // name. No form or database takes part, which is why this test does without the fixture.
        const auto t = TaskaProfil::Tetel(TaskaProfil::Tetelek(TNyomdaProfil(e.nyomda, {}), k, j), L(e.tetel));
        EXPECT_EQ(t.Lathato, e.lathato);
        EXPECT_EQ(t.Engedelyezett, e.engedelyezett);
        EXPECT_EQ(t.Felirat, L(e.felirat));
    }
    // the switches and the rights
    k.Folyamat = true;
    k.TekercsTechnologia = true;
    j.Lezaras = true;
    const auto l = TaskaProfil::Tetelek(TNyomdaProfil(5099, {}), k, j);
    EXPECT_TRUE(TaskaProfil::Tetel(l, L("lcFolyamat2")).Lathato);
    EXPECT_TRUE(TaskaProfil::Tetel(l, L("lcbtnTekercsek")).Lathato);
    EXPECT_FALSE(TaskaProfil::Tetel(l, L("lcGrafSzam")).Lathato);   // hidden on 5099 even with a roll technology
    EXPECT_TRUE(TaskaProfil::Tetel(l, L("pageJutalek")).Lathato);
    EXPECT_TRUE(TaskaProfil::Tetel(l, L("lcLezarasBtn")).Engedelyezett);
}

// Checks on the real form what the table test above checks on the profile alone.
TEST_F(JobBag, TheEditorShowsTheItemsOfItsInstallation)
{
    // An editor left by an earlier test was built for installation 300 and would be reused as it
    // is, so it has to go before the scope changes the installation.
    Taska::TaskaSzerkesztoFelszabaditas();
    {
        tvxtest::TInstallationScope ny(431);
        TTaskaForm* f = Szerkeszto();
        EXPECT_FALSE(f->Item(L("lcDiszpoInzert"))->isHidden());
        EXPECT_EQ(f->findChild<QLabel*>(L("lbl_lcGyekes"))->text(), L("Készítette:"));
        EXPECT_EQ(f->UtanCombo->itemText(5), L("Kapcsolt"));
        // Freed inside the scope, so the next editor is built for 300 again. Without it the second
        // half would look at the form made for 431.
        Taska::TaskaSzerkesztoFelszabaditas();
    }
    TTaskaForm* f = Szerkeszto();
    EXPECT_TRUE(f->Item(L("lcDiszpoInzert"))->isHidden());
    EXPECT_EQ(f->findChild<QLabel*>(L("lbl_lcGyekes"))->text(), L("Gyekes:"));
    EXPECT_EQ(f->UtanCombo->itemText(5), L("Grafikai"));
}

// Esc on the editor closes it as "Bezárás" does. The close saves a change,
// so on a changed editor Esc asks first, and "Nem" keeps the editor open
// with the change, saving nothing.
TEST_F(JobBag, EscClosesAnUnchangedEditorAndAsksFirstOnAChangedOne)
{
    {
        TDialogScript s;
        s.ExpectForm(L("TTaskaForm"), [](TForm* d) {
            auto* f = static_cast<TTaskaForm*>(d);
            // A changed field is what makes the editor ask, since closing would store it.
            f->Taska->FieldByName(L("cim"))->SetAsString(L("Módosított"));
            {
                // A second script inside the outer one covers the question alone, so its report
                // tells whether exactly that question came up for this key press.
                TDialogScript kerdes;
                kerdes.Expect(L("A módosítások mentésre kerülnek. Bezárja az ablakot?"), L("Nem"), TDialogScript::Exact);
                QTest::keyClick(f, Qt::Key_Escape);
                // Lets the queued work of the key press run before the state is checked.
                QApplication::processEvents();
                EXPECT_TRUE(kerdes.Ok()) << kerdes.Report().toStdString();
            }
            // A result other than mrNone would end the modal run although the user chose to stay.
            EXPECT_EQ(f->ModalResult(), mrNone);
            EXPECT_EQ(f->Taska->State(), dsEdit);
            EXPECT_EQ(f->Taska->FieldByName(L("cim"))->AsString(), L("Módosított"));
            EXPECT_EQ(Db().QueryValue(L("select cim from taska where szam=10")), L("Alap"));
            // Dropping the edit makes the editor unchanged, so the next Esc has to close it
            // without the question.
            f->Taska->Cancel();
            // unchanged now: Esc presses "Bezárás" at once, which closes it
            QTest::keyClick(f, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(f->isVisible());
            return mrOk;
        });
        EXPECT_TRUE(Taska::TaskaSzerkesztoMegnyitas(L("T-10")));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(L("select cim from taska where szam=10")), L("Alap"));
    EXPECT_EQ(Zarak(), QString()) << "closed and released";
}

// On a 1920 x 1080 screen a new editor without a size saved by the user
// opens within 1366 x 768, and its content scrolls.
TEST_F(JobBag, TheEditorOpensWithinTheStandardSizeAndItsContentScrolls)
{
    // Clears the window state saved for the user. The form is then freed and built again, because
    // the size it opens with is decided when it is new.
    Szerkeszto()->SystemCommand(TTervixBaseForm::SC_EREDETI_ALLAPOT);
    Taska::TaskaSzerkesztoFelszabaditas();
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    // The check is worth something only on a screen wider than the standard size. On a narrower
    // one the editor would fit for another reason.
    ASSERT_GT(Screen()->WorkAreaOf(f).width(), CStandardWindowSize.width());
    f->show();
    QApplication::processEvents();
    // frameGeometry includes the title bar and the borders, so the whole window has to fit and not
    // just its content.
    EXPECT_LE(f->frameGeometry().width(), CStandardWindowSize.width());
    EXPECT_LE(f->frameGeometry().height(), CStandardWindowSize.height());
    QScrollArea* area = f->ContentScrollArea();
    ASSERT_NE(area, nullptr);
    // The content is taller than the visible part, so the limit on the window size has to cut
    // nothing off but make it scroll.
    EXPECT_GT(area->widget()->height(), area->viewport()->height());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    f->hide();
}

// "Új táska": Enter after the number accepts it, an existing number is
// refused with its message and a new proposal, Esc is "Mégsem".
TEST_F(JobBag, EnterInTheNewJobBagDialogAccepts)
{
    TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
    // Shown without a modal loop, so the test can send the keys itself and read the modal result
    // after each one.
    d->show();
    EXPECT_EQ(d->Szam->text(), L("13"));   // the proposal after T-12
    d->Szam->clear();
    d->Szam->setFocus();
    QTest::keyClicks(d->Szam, L("T-7 7"));   // the space is swallowed
    {
        // An empty script: Enter on a free number has to be accepted without any dialog.
        TDialogScript s;
        QTest::keyClick(d->Szam, Qt::Key_Return);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(d->Szam->text(), L("T-77"));

    // The mrOk of the first Enter has to be taken off, or the refusal below could not be told from
    // an acceptance.
    d->SetModalResult(mrNone);
    d->Szam->setText(L("T-10"));
    {
        TDialogScript s;
        s.Expect(L("Létező szám! Új számot ajánlunk fel."), L("OK"), TDialogScript::Exact);
        // Qt reports the keypad's Enter as another key than Return, so both have to be handled,
        // and each is used once here.
        QTest::keyClick(d->Szam, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(d->ModalResult(), mrNone);
    QTest::keyClick(d->Szam, Qt::Key_Escape);
    EXPECT_EQ(d->ModalResult(), mrCancel);
    d->hide();
}

// Writes a picture of each main page for viewing, and checks on the way that the page can be
// chosen and is really drawn.
TEST_F(JobBag, TheEditorsMainPagesAsPictures)
{
    Db().Exec(L("update taska set memo='Két színben, matt lakkal', elomemo='Proof a megrendelőnek', "
                "szallitas='2026-12-20', terv=true where szam=10;"
                "insert into taskatodo (taska, tipus, allapot, hatarido) values (10, 5, 0, '2026-12-01'), "
                "(10, 3, 1, '2026-12-18');"));
    TTaskaForm* f = Szerkeszto();
    ASSERT_TRUE(f->GetTaska(L("T-10")));
    // A fixed size makes the pictures comparable from run to run, whatever size the form was left
    // with.
    f->resize(1180, 760);
    f->show();
    // The folder comes from the build as a macro, and it may not exist yet on a new checkout.
    QDir().mkpath(QStringLiteral(TVX_TASKA_PNG_DIR));
    for (const char* node : {"infolap", "elo", "nyomas", "kot", "diszpo", "lezaras"}) {
        SCOPED_TRACE(node);
        ASSERT_TRUE(f->ValasztNode(L(node)));
        // The newly chosen page has to be laid out and painted before it is grabbed.
        QApplication::processEvents();
        const QImage kep = f->grab().toImage();
        ASSERT_FALSE(kep.isNull());
        // the page is drawn: more than one colour on it
        QSet<QRgb> szinek;
        // Every seventh pixel in both directions is enough to tell a drawn page from a blank one.
        // On an image of 1180 x 760 that is 169 by 109 samples instead of nearly 900 thousand.
        for (int y = 0; y < kep.height(); y += 7)
            for (int x = 0; x < kep.width(); x += 7)
                szinek.insert(kep.pixel(x, y));
        EXPECT_GT(szinek.size(), 3);
        EXPECT_TRUE(kep.save(QStringLiteral(TVX_TASKA_PNG_DIR "/TTaskaForm_%1.png").arg(L(node))));
    }
    f->hide();
}

// In these two tables the column names say the opposite of what they hold: taskaszam in szallit is
// the integer key, and taska in the items is the number as text. The accessors keep the right type
// in one place, so callers need not remember it.
TEST(JobBagReferences, TheTwoMisnamedColumnsHaveOneTypedAccessorEach)
{
    TClientDataSet sz, t;
    sz.FieldDefs().Add(L("taskaszam"), ftInteger);
    sz.CreateDataSet();
    // A row in insert state is needed before Ir can write the field.
    sz.Append();
    TaskaHivatkozas::TSzallit::Ir(&sz, 42);
    EXPECT_EQ(TaskaHivatkozas::TSzallit::Olvas(&sz), 42);
    t.FieldDefs().Add(L("taska"), ftString, 30);
    t.CreateDataSet();
    t.Append();
    TaskaHivatkozas::TTetel::Ir(&t, L("26/0042"));
    EXPECT_EQ(TaskaHivatkozas::TTetel::Olvas(&t), L("26/0042"));
    // The parameter name is chosen by the caller, and the column comes qualified with its table,
    // so the condition can be put into a join.
    EXPECT_EQ(TaskaHivatkozas::TSzallit::Feltetel(L("szam")), L("szallit.taskaszam = :szam"));
}

}  // namespace

}  // namespace test_taska

// The satellites wired at start-up, reached through the real windows: the
// editor's buttons, its closing, the packing page and the 107 items page,
// and the info window's buttons.
#include "tests/jobbag/jobbagsuite.h"

#include "communication/followup/todolista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/drestovaspec.h"
#include "jobbag/taskacomment.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobbag/taskakiszereles.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/globalscopes.h"

#include <QStackedWidget>

namespace test_bekotes {

namespace {

using namespace jobbagteszt;

// Accented Hungarian text in the SQL, captions and button names is decoded as UTF-8 here, so
// comparisons with the windows' texts work.
QString BkL(const char* s) { return QString::fromUtf8(s); }

// The tests share process-wide state: the lock object, the rights list and the one job bag editor.
// Suite set-up opens the lock connection once; each test then gets fresh tables, rights and wiring
// and gives its editor back at the end.
class Bekotes : public JobbagSuite {
public:
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        // Repeatable: a user row 42 that is already there is kept, not reported as a duplicate.
        Db().Exec(BkL("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        // The order matters: the defaults are generated into p, p opens the lock connection, and
        // only then can the connection be given its user, the same 42 as in the row above.
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, BkL("teszt"));
    }
    static void TearDownTestSuite()
    {
        // TearDown has already freed the editor after the last test, so this call must also work
        // with no editor left. It comes before the lock connection is closed.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Tables the tests count rows in or expect to be empty start empty, since a leftover row
        // would alter results such as the record count of 1 on the 107 page.
        Db().Exec(BkL("delete from tvxdb_zarolasok; delete from szamla; delete from egyebar; delete from taskakiszereles;"
                      " delete from gykpalettak; delete from inzertek; delete from alvrend;"
                      "insert into allapot (kod, nev) values (0, 'Felvéve'), (10, 'Új'), (99, 'Lezárt');"));
        // Assigned as a whole, so nothing from an earlier suite remains in this global list;
        // TearDown empties it again.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85, 1724};
        GetGyekData();
        // This call does the wiring under test: the popup menu test reads the handler table with
        // no other preparation.
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        // The info window and popup tests never load the editor, so there may be no form to tidy
        // up.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // A failed test can leave the data set in edit or insert state; the change is dropped
            // before the tabs and the data set are closed.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            // The job bag's lock is given up while the form still exists; the editor is freed only
            // afterwards.
            f->ZarFeloldas();
            f->hide();
        }
        Taska::TaskaSzerkesztoFelszabaditas();
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Gives an editor loaded with job bag 2026/55 and its single work 550. The extra SQL is run
    // with the fixture rows, before the editor loads, and has to consist of complete statements.
    // The form stays with the Taska module, so callers must not delete it.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        Taska(BkL("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);") + extra);
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(f->GetTaska(BkL("2026/55")));
        return f;
    }
    // A fatal failure here leaves only this helper; the calling test runs on and its script then
    // reports the window that did not come.
    static void Kattint(TTaskaForm* f, const char* Gomb)
    {
        TButton* b = f->Gomb(BkL(Gomb));
        ASSERT_NE(b, nullptr) << Gomb;
        // Qt ignores click() on a disabled button, so without this check a missing right would
        // look like missing wiring.
        ASSERT_TRUE(b->isEnabled()) << Gomb;
        b->click();
    }
};

TEST_F(Bekotes, EditorButtonsOpenTheJobBagsWindows)
{
    TTaskaForm* f = Betoltes();
    // The post-calculation opens its document in the desktop's viewer: only
    // its button is looked at here.
    EXPECT_TRUE(f->Gomb(BkL("BitBtn74"))->isEnabled());
    // Each pair names a button of the editor and the class of the window its click has to open.
    const struct {
        const char* Gomb;
        const char* Ablak;
    } esetek[] = {{"btnPalettak", "TGyKPalettaForm"},
                  {"cxButton22", "TInzertekForm"},
                  {"btnKeszrejelentesek", "TLezarasLogForm"},
                  {"sbtnUzenet", "TSabUzenetForm"},
                  {"btnCsere", "TTaskaMunkaCsereForm"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Gomb);
        // A new script for each pair keeps a missing window from being blamed on the next button.
        TDialogScript s;
        s.ExpectForm(BkL(e.Ablak), [](TForm*) { return mrCancel; });
        Kattint(f, e.Gomb);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

TEST_F(Bekotes, ClosingAsksTheDateAndAddsTheOtherItemsOn107)
{
    // Installation 107 is in force until the test ends. The editor is freed and built again below
    // it, so that its page tree is made under 107.
    tvxtest::TInstallationScope nyomda{107};
    Taska::TaskaSzerkesztoFelszabaditas();
    TTaskaForm* f = Betoltes(BkL("insert into egyebar (taska, nev, db, ar) values (55, 'Bélyegző', 2, 300);"));
    const TTaskaNode* n = f->Node(BkL("egyebtetel"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->tcCaption, BkL("Egyéb tételek"));
    // The page has to be the current one before the search below, which looks only inside pageFo's
    // current widget.
    ASSERT_TRUE(f->ValasztNode(BkL("egyebtetel")));
    auto* lap = f->pageFo->currentWidget()->findChild<TDrestovaSpecForm*>();
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->Egyebar->RecordCount(), 1) << "reopened when the editor loaded the job bag";
    TDialogScript s;
    // Registered before the click, because the date window is modal and has to be answered while
    // LezarasbtnClick is still running.
    s.ExpectForm(BkL("TTaskalezarDatumForm"), BkL("OK"));
    f->LezarasbtnClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The one other item is 2 pieces at 300, and 2 x 300 = 600 arrives in work 550.
    EXPECT_EQ(R(BkL("select tenymuvelet from munka where kod=550")), "600\n");
}

TEST_F(Bekotes, PackingPageMakesTheSettingsRowOnce)
{
    const bool flexo = TervixCommonTools::ModulJelzok.VanFlexo;
    TervixCommonTools::ModulJelzok.VanFlexo = true;
    // The editor is built again so that it sees the flag just set.
    Taska::TaskaSzerkesztoFelszabaditas();
    TTaskaForm* f = Betoltes(BkL("update partner set par_toldasinfo='Toldás pirossal' where code=7;"));
    ASSERT_TRUE(f->ValasztNode(BkL("kiszereles")));
    auto* lap = f->pageFo->currentWidget()->findChild<TTaskaKiszerelesForm*>();
    ASSERT_NE(lap, nullptr);
    // The page works on the editor's own data set, not on a second one over the same table.
    EXPECT_EQ(lap->Kiszereles(), f->Taskakiszereles);
    EXPECT_EQ(lap->lblNyito->text(), BkL("Nincs címke megadva!"));
    // Leaving the page and coming back shows it a second time. A page that inserted its row on
    // every showing would give two lines in the query below; the one row carries the text taken
    // from the partner.
    ASSERT_TRUE(f->ValasztNode(BkL("infolap")));
    ASSERT_TRUE(f->ValasztNode(BkL("kiszereles")));
    EXPECT_EQ(R(BkL("select concat_ws('|', taskisz_taska, taskisz_toldasinfo) from taskakiszereles")),
              "55|Toldás pirossal\n");
    TervixCommonTools::ModulJelzok.VanFlexo = flexo;
}

TEST_F(Bekotes, InfoWindowButtonsOpenTheJobBagsWindows)
{
    Taska();
    std::unique_ptr<TTaskaInfoForm> f(CreateForm<TTaskaInfoForm>(nullptr));
    // The number is set before loading, and the buttons clicked below work on this job bag.
    f->TaskaSzam = BkL("2026/55");
    f->LoadtaskaPrint(f->TaskaSzam);
    TDialogScript s;
    // SetUp emptied alvrend, so the first button answers with this message instead of a window.
    s.Expect(BkL("A táskához nem tartozik Alvállalkozói feladat!"), BkL("OK"));
    f->cxButton1->click();
    s.ExpectForm(BkL("TtaskanaploForm"), [](TForm*) { return mrCancel; });
    f->Naplo->click();
    s.ExpectForm(BkL("TTaskacommentForm"), [](TForm*) { return mrCancel; });
    f->btnFeljegyzes->click();
    s.ExpectForm(BkL("TmontirvazlatokForm"), [](TForm*) { return mrCancel; });
    f->SpeedButton4->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Bekotes, PopupMenuItemsOpenTheJobBagsWindows)
{
    Taska();
    auto& m = dmTaskaPopupmenu::MenuProcok();
    for (const char* n : {"btnProblema", "btnFajlok", "btnFeljegyzesek", "btnMontirvazlat", "btnUzenetek", "btnEsemenyek",
                          "btnBeszallitasok", "btnCMR", "btnMunkalapok", "btnFolyamatok", "btnCTP",
                          "btnGyartaskoziPaletta", "btnNaplo", "btnInzertek", "btnTermekdij", "btnKapcsolodo",
                          "btnFeladatok"}) {
        SCOPED_TRACE(n);
        // count() goes first because m[] on a missing key would add an empty entry to the shared
        // table.
        EXPECT_TRUE(m.count(BkL(n)) && m[BkL(n)]);
    }
    // dispatch is not built: its items stay unassigned
    EXPECT_FALSE(m.count(BkL("btnDiszpok")) && m[BkL("btnDiszpok")]);
    TDialogScript s;
    s.ExpectForm(BkL("TTaskacommentForm"), [](TForm* f) {
        // The number passed to the menu handler must reach the window, not just open it.
        EXPECT_EQ(qobject_cast<TTaskacommentForm*>(f)->tsz, 55);
        return mrCancel;
    });
    m[BkL("btnFeljegyzesek")](55, BkL("2026/55"));
    s.ExpectForm(BkL("TtaskanaploForm"), [](TForm*) { return mrCancel; });
    m[BkL("btnNaplo")](55, BkL("2026/55"));
    s.ExpectForm(BkL("TmontirvazlatokForm"), [](TForm*) { return mrCancel; });
    m[BkL("btnMontirvazlat")](55, BkL("2026/55"));
    // the to-dos of the job bag, to look at
    s.ExpectForm(BkL("TTodoListaForm"), [](TForm* f) {
        auto* t = qobject_cast<TTodoListaForm*>(f);
        EXPECT_EQ(t->windowTitle(), BkL("Feladatok"));
        // The list is narrowed by a bound parameter, so its value shows which job bag the window
        // was opened for.
        EXPECT_EQ(t->SQL->ParamByName(BkL("taska"))->AsInteger(), 55);
        return mrCancel;
    });
    m[BkL("btnFeladatok")](55, BkL("2026/55"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_bekotes

// The editor's own buttons through the window on the test server: deleting
// the job bag, starting the flow and cancelling, the deadline fields, and
// the dispatch page's grid, locking and deletion.
#include "tests/jobbag/jobbagsuite.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/taskadiszpo.h"
#include "jobbag/taskafolyamat.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QComboBox>
#include <QTextEdit>
#include "hooks/jobsheetshooks.h"
#include "hooks/partnerhooks.h"
#include "platform/core/utf8.h"

namespace test_taska_parancsok {

namespace {

using namespace jobbagteszt;

// Fixture for tests that press the job bag editor's own buttons. One lock connection, logged in as
// user 42, serves the whole suite. Tables, rights and the forwarding hook are put back around each
// test, because the editor form and these globals outlive a single test.
class Parancsok : public JobbagSuite {
public:
    // The order matters: the base suite comes first since Db() is used right after it, then the
    // default application data fill the connection parameters, then the connection is opened, and
    // last the user is set on it. The insert tolerates a user 42 that is already there.
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    }
    static void TearDownTestSuite()
    {
        // Set-up undone backwards: the editor is released while the lock connection is still open,
        // and the base suite goes last.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Locks, invoice items and nonconformity sheets start empty. Two of the states have a part
        // in the tests: 30 is the one an area gives to a started job bag, and 99 is the one the
        // selector shows after cancelling.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from szamla; delete from isotetel;"
                    "insert into allapot (kod, nev) values (10, 'Új'), (30, 'Előkészítés'), (99, 'Lezárt');"));
        // The list of rights is global, so it is replaced whole here and emptied in TearDown.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 85, 1724};
        GetGyekData();
        JobbagInit::Initialization();
    }
    // The form is kept for the next test, so it has to be left with no open edit, no open tables
    // and no lock. An edit still pending is cancelled before the tables are closed, so that a test
    // that stopped half-way leaves no changed record behind.
    void TearDown() override
    {
        if (TTaskaForm* f = Taska::TaskaForm()) {
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        // The hook may hold a lambda that refers to the local variables of the finished test, so
        // it must not stay assigned.
        Taska::TovabbKuldDialogusProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job, loaded into the editor.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        // The extra SQL runs after the job is inserted and before the editor loads the job bag. It
        // may therefore change job bag 55 itself, and the load already sees the change. Anything a
        // test writes later needs another GetTaska or a click that reads again.
        Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);") + extra);
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        return f;
    }
    // Clicks a button by name. A click on a disabled Qt button does nothing, so without the
    // isEnabled check a test would go on as if the command had run. The ASSERT lines leave this
    // helper only, not the test that called it.
    static void Kattint(TTaskaForm* f, const char* Gomb)
    {
        TButton* b = f->Gomb(L(Gomb));
        ASSERT_NE(b, nullptr) << Gomb;
        ASSERT_TRUE(b->isEnabled()) << Gomb;
        b->click();
    }
};

// ---------------------------------------------------------------- deletion

TEST_F(Parancsok, DeletionIsRefusedForADispatchLineThenClosesTheEditorWithoutItsChecks)
{
    // partner 0 would stop the close checks: the deletion does not run them
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, datum) values (1, 55, now());"
                               "update taska set partner=0 where szam=55;"));
    // Shown so that the two isVisible checks below mean something: still open after the refusal,
    // closed after the deletion.
    f->show();
    {
        // The dialog opens and is answered inside the click, so the script has to exist before it.
        // Ok() is read while the script is still in scope.
        TDialogScript s;
        s.Expect(L("A táskához szállítási diszpo tartozik, nem törölhető!"), L("OK"), TDialogScript::Exact);
        Kattint(f, "btnTaskatorles");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select count(*) from taska where szam=55")), "1\n");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(TaskaToroltJelzo);

    Db().Exec(L("delete from szallit"));
    TDialogScript s;
    // A single question is listed. A close check asking about the missing partner would be a
    // second dialog and spoil the script.
    s.Expect(L("Valóban törli a táskát?"), L("Igen"), TDialogScript::Exact);
    Kattint(f, "btnTaskatorles");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(TaskaToroltJelzo);
    EXPECT_FALSE(f->isVisible());
    // nothing of the row came back with a save
    EXPECT_EQ(R(L("select count(*) from taska where szam=55")), "0\n");
    // Job 550, inserted by Betoltes, goes together with its job bag.
    EXPECT_EQ(R(L("select count(*) from munka where taska=55")), "0\n");
}

// ---------------------------------------------------------------- flow and cancelling

TEST_F(Parancsok, TheCancelButtonsCaptionFollowsTheLoadAndEachClick)
{
    // The caption names what the click will do, not the present state: a cancelled job bag offers
    // "Éles", a live one "Visszamond".
    TTaskaForm* f = Betoltes(L("update taska set storno=true, cim='Naptár - TÖRÖLVE!' where szam=55;"));
    EXPECT_EQ(f->Gomb(L("btnVisszamondva"))->text(), L("Éles"));
    {
        TDialogScript s;
        s.Expect(L("Újra aktívra állítja a táskát?"), L("Igen"), TDialogScript::Exact);
        Kattint(f, "btnVisszamondva");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Gomb(L("btnVisszamondva"))->text(), L("Visszamond"));
    // Reactivating also takes the suffix off the title: 'Naptár - TÖRÖLVE!' becomes 'Naptár'.
    EXPECT_EQ(f->Taska->FieldByName(L("cim"))->AsString(), L("Naptár"));
    {
        TDialogScript s;
        s.Expect(L("Valóban visszamondottra állítja a táskát?"), L("Igen"), TDialogScript::Exact);
        Kattint(f, "btnVisszamondva");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Gomb(L("btnVisszamondva"))->text(), L("Éles"));
    // the state selector shows the cancelled state
    EXPECT_EQ(f->AllapotCombo->currentData().toInt(), 99);
    // "Nem" only refreshes the caption
    TDialogScript s;
    s.Expect(L("Újra aktívra állítja a táskát?"), L("Nem"), TDialogScript::Exact);
    Kattint(f, "btnVisszamondva");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The job bag is still cancelled after "Nem", so the caption has to go on offering the
    // reactivation.
    EXPECT_EQ(f->Gomb(L("btnVisszamondva"))->text(), L("Éles"));
}

TEST_F(Parancsok, TheFlowStartGoesThroughTheForwardingDialogAndTakesTheAreasState)
{
    // without the dialog the button stays disabled
    Taska::TovabbKuldDialogusProc = nullptr;
    // Area 3 carries state 30 as its erkezikallapot, and the delivery time is set so that the
    // value handed to the dialog can be recognised.
    TTaskaForm* f = Betoltes(L("insert into terulet (kod, nev, ertesites, erkezikallapot) values (3, 'Előkészítés', false, 30);"
                               "update taska set szallitas='2026-12-20 12:00' where szam=55;"));
    EXPECT_FALSE(f->Gomb(L("btnFolyamat"))->isEnabled());

    QString felirat;
    TDateTime datum = 0;
    bool megse = true;
    // Stands in for the dialog: it records the caption and date it was given and fills in the
    // step. The step is filled even when the answer is false, so the first click shows that the
    // return value alone decides whether anything is written.
    Taska::TovabbKuldDialogusProc = [&](const QString& c, TDateTime d, TaskaFolyamat::TFolyamatLepes& l) {
        felirat = c;
        datum = d;
        l.Terulet = 3;
        l.Megjegyzes = L("mehet");
        return !megse;
    };
    // Whether the button is enabled is settled at the load. Assigning the hook is not enough, so
    // the job bag is loaded a second time.
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    // cancelled: nothing is written
    Kattint(f, "btnFolyamat");
    EXPECT_EQ(felirat, L("2026/55. Nyomda Kft - Naptár"));
    EXPECT_EQ(FormatDateTime(L("yyyy.mm.dd hh:nn"), datum), L("2026.12.20 12:00"));
    EXPECT_EQ(R(L("select count(*) from folyamat")), "0\n");
    megse = false;
    Kattint(f, "btnFolyamat");
    // The step stores the job bag's number, not its code 55, along with the area and note the
    // dialog filled in; a first step has -1 as its predecessor.
    EXPECT_EQ(R(L("select concat_ws('|', taska, terulet, megjegyzes, elozo) from folyamat")), "2026/55|3|mehet|-1\n");
    // State 30 comes from area 3, as the dialog gave no state. The field and the selector must
    // agree.
    EXPECT_EQ(f->Taska->FieldByName(L("allapot"))->AsInteger(), 30);
    EXPECT_EQ(f->AllapotCombo->currentData().toInt(), 30);
    // a second start asks about the unsent step; "Nem" writes nothing
    TDialogScript s;
    s.Expect(L("A táska szerepel a folyamatokban. Újra elindítja?"), L("Nem"), TDialogScript::Exact);
    Kattint(f, "btnFolyamat");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select count(*) from folyamat")), "1\n");
}

// ---------------------------------------------------------------- deadline fields

TEST_F(Parancsok, ADeliveryDateChangedInItsFieldMovesTheToDosAndRebuildsTheWarnings)
{
    // The to-do is due one day before delivery (nap -1) at 14 o'clock: delivery on 12-18 gives
    // 12-17 14:00, which is the deadline stored here.
    TTaskaForm* f = Betoltes(L("update taska set anyagle='2026-12-07 08:00', szallitas='2026-12-18 12:00' where szam=55;"
                               "insert into taskatodo (taska, tipus, nap, ora, hatarido, allapot) values"
                               " (55, 3, -1, 14, '2026-12-17 14:00', 0);"));
    auto* e = f->findChild<TcxDBDateEdit*>(L("cxDBDateEdit3"));
    ASSERT_NE(e, nullptr);
    // The test calls the handlers itself instead of moving the focus, so both must be assigned.
    ASSERT_TRUE(e->OnEnter && e->OnExit);
    // left unchanged: nothing, not even a question
    e->OnEnter(e);
    e->OnExit(e);
    EXPECT_EQ(R(L("select hatarido from taskatodo where taska=55")), "2026-12-17 14:00:00\n");

    // Emptied by hand, so that any text found in the panel later must come from the rebuild.
    f->TaskaFeladatok->clear();
    e->OnEnter(e);
    // Entering the field keeps the date it had; leaving it compares against this value to decide
    // whether there is anything to do.
    EXPECT_EQ(f->todoDatumValtozas.toDateTime().date(), QDate(2026, 12, 18));
    f->Taska->FieldByName(L("szallitas"))->SetAsDateTime(EncodeDateTime(2026, 12, 22, 12, 0, 0, 0));
    e->OnExit(e);
    // The new delivery on 12-22 less one day, at 14 o'clock, gives 12-21 14:00. The to-do row is
    // written at once, while the job bag's own change waits in the open record.
    EXPECT_EQ(R(L("select hatarido from taskatodo where taska=55")), "2026-12-21 14:00:00\n");
    // the warnings panel was filled again
    EXPECT_FALSE(f->TaskaFeladatok->toPlainText().isEmpty());
    // nothing posted to the job bag
    EXPECT_EQ(R(L("select szallitas from taska where szam=55")), "2026-12-18 12:00:00\n");
    // the material date after the delivery date: the error, the value stays
    TDialogScript s;
    s.Expect(L("A szállítási határidő korábbi, mint az anyagleadás!"), L("OK"), TDialogScript::Exact);
    auto* a = f->findChild<TcxDBDateEdit*>(L("cxDBDateEdit1"));
    ASSERT_NE(a, nullptr);
    a->OnEnter(a);
    // The comparison is with the delivery date of the open record, 12-22, so 12-28 is too late.
    // The message warns and does not put the old date back.
    f->Taska->FieldByName(L("anyagle"))->SetAsDateTime(EncodeDateTime(2026, 12, 28, 8, 0, 0, 0));
    a->OnExit(a);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Taska->FieldByName(L("anyagle"))->AsDateTime(), EncodeDateTime(2026, 12, 28, 8, 0, 0, 0));
}

// ---------------------------------------------------------------- dispatch page

TEST_F(Parancsok, TheDispatchPageLocksPaintsAndDeletesOnlyTheSelectedDataRows)
{
    // The four lines cover the cases of the painting and the deletion: 1 and 4 are neither done
    // nor deliverable, 2 is both, so the order of the two styles shows, and 3 is deliverable only.
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, ok, szallithato, datum, ceg, pld) values"
                               " (1, 55, false, false, now(), 'a', 10), (2, 55, true, true, now(), 'a', 20),"
                               " (3, 55, false, true, now(), 'b', 30), (4, 55, false, false, now(), 'b', 40);"));
    ASSERT_TRUE(f->ValasztNode(L("diszpo")));
    TcxGridDBTableView* v = f->gvDiszpo;
    ASSERT_EQ(v->DataController()->RecordCount(), 4);
    EXPECT_EQ(f->Gomb(L("BitBtn52"))->text(), L("Szállítási lista lezárása"));
    EXPECT_TRUE(f->Item(L("lcSzallitoGombok"))->isEnabled());
    EXPECT_TRUE(f->gcDiszpoPld->Options.Editing);

    // painting: done grey wins over deliverable green; a group row is plain
    auto stilus = [v](int Sor) {
        // Asks the grid's style handler directly. The style starts as null, so null afterwards
        // means the row is painted plainly.
        TcxStyle* st = nullptr;
        v->OnGetContentStyle(v, v->ViewData()->Rows(Sor), v->Columns(0), st);
        return st;
    };
    v->FindItemByName(L("gcCeg"))->SetGroupIndex(0);
    // Without the expansion only the two group rows would be in the view, and the row numbers used
    // below would not exist.
    v->DataController()->Groups_FullExpand();
    // rows: group a, 1, 2, group b, 3, 4
    ASSERT_EQ(v->ViewData()->RowCount(), 6);
    ASSERT_TRUE(v->ViewData()->Rows(0).IsGroup());
    EXPECT_EQ(stilus(0), nullptr);
    EXPECT_EQ(stilus(1), nullptr);
    EXPECT_EQ(stilus(2), f->FStyleKesz);
    EXPECT_EQ(stilus(4), f->FStyleSzallithato);

    // deleting every row of the view, group rows too: the closed one is told
    // and kept, the open ones go
    v->Controller()->SelectAll();
    // Six rows are selected, two of them group rows, but only the four data rows give a code.
    EXPECT_EQ(f->KijeloltDiszpoKodok().size(), 4);
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a diszposort?"), L("Igen"));
        s.Expect(L("Lezárt tétel, nem törölhető!"), L("OK"));
        Kattint(f, "btnDiszpoTorles");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select kod from szallit order by kod")), "2\n");
    EXPECT_EQ(v->DataController()->RecordCount(), 1);

    // closing the list locks the page; reopening frees it
    Kattint(f, "BitBtn52");
    // The closed state is kept in the job bag's lezartdiszpo field, and the lock shows in several
    // places at once: both button groups, editing in the grid and focusing of the date column.
    EXPECT_TRUE(f->Taska->FieldByName(L("lezartdiszpo"))->AsBoolean());
    EXPECT_EQ(f->Gomb(L("BitBtn52"))->text(), L("Szállítási lista szerkesztése"));
    EXPECT_FALSE(f->Item(L("lcSzallitoGombok"))->isEnabled());
    EXPECT_FALSE(f->Item(L("lcSzallitogombok2"))->isEnabled());
    EXPECT_FALSE(f->gvDiszpo->OptionsData.Editing);
    EXPECT_FALSE(f->gcDatum->Options.Focusing);
    Kattint(f, "BitBtn52");
    EXPECT_TRUE(f->Item(L("lcSzallitoGombok"))->isEnabled());
    EXPECT_TRUE(f->gcDiszpoMegjegyzes->Options.Editing);
}

TEST_F(Parancsok, AClosedListIsLockedRightAfterTheLoad)
{
    // The dispatch page is not selected here. The flag alone has to lock the page and set the
    // caption while the job bag loads.
    TTaskaForm* f = Betoltes(L("update taska set lezartdiszpo=true, diszpoverzio=2 where szam=55;"));
    EXPECT_EQ(f->Gomb(L("BitBtn52"))->text(), L("Szállítási lista szerkesztése"));
    EXPECT_FALSE(f->Item(L("lcSzallitoGombok"))->isEnabled());
    EXPECT_FALSE(f->gcDiszpoPld->Options.Editing);
}

TEST_F(Parancsok, ShiftingAllDeliveryDatesMovesOnlyThisJobBagsLines)
{
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, datum) values (1, 55, '2026-12-10 09:00'),"
                               " (2, 56, '2026-12-10 09:00');"));
    ASSERT_TRUE(f->ValasztNode(L("diszpo")));
    Kattint(f, "cxButton12");
    Kattint(f, "cxButton11");
    EXPECT_EQ(R(L("select concat_ws('|', kod, datum) from szallit order by kod")),
              "1|2026-12-18 09:00:00\n2|2026-12-10 09:00:00\n");
    // the list shows the moved date
    EXPECT_EQ(FormatDateTime(L("yyyy.mm.dd"), f->FTaskaDiszpo->FieldByName(L("datum"))->AsDateTime()), L("2026.12.18"));
}

// ---------------------------------------------------------------- small buttons

TEST_F(Parancsok, WindowButtonsAreEnabledOnlyWhileTheirWindowIsAssignedAndGetTheJobBag)
{
    // The signature order is the job bag's own window (assigned at start-up).
    Taska::IvsorrendProc = nullptr;
    // the plate copy and proof windows are built and assigned at start-up
    EXPECT_TRUE(Taska::LemezreKuldesProc);
    EXPECT_TRUE(Taska::ProofOraProc);
    Taska::LemezreKuldesProc = nullptr;
    Taska::ProofOraProc = nullptr;
    TTaskaForm* f = Betoltes();
    // the nonconformity sheets need a sheet of the job bag (the load decides)
    Db().Exec(L("insert into isotetel (taska) values ('2026/55')"));
    // The loop reads the state left by the load above, when the hooks were not yet assigned;
    // assigning them afterwards would change nothing before the next load.
    for (const char* n : {"btnIvsorrend", "btnLemezrekuldes", "btnIsolapok", "btnProofOra", "btnCRM2"})
        EXPECT_FALSE(f->Gomb(L(n))->isEnabled()) << n;
    QStringList kapott;
    Taska::IvsorrendProc = [&](int Szam) { kapott << L("ív %1").arg(Szam); };
    Taska::LemezreKuldesProc = [&](int Szam) { kapott << L("lemez %1").arg(Szam); };
    JobSheetsHooks.HibalapokProc = [&](const QString& t) { kapott << L("iso ") + t; };
    Taska::ProofOraProc = [&](const QString& t) { kapott << L("proof ") + t; };
    PartnerHooks.UjCRMEsemenyProc = [&](int Partner, int Tipus, const QString& Cim, const QString& t) {
        kapott << L("crm %1 %2 %3 %4").arg(Partner).arg(Tipus).arg(Cim, t);
        return true;
    };
    // Loaded again so that the buttons take notice of the hooks and of the new sheet row.
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    for (const char* n : {"btnIvsorrend", "btnLemezrekuldes", "btnIsolapok", "btnProofOra", "btnCrm"})
        Kattint(f, n);
    // The list keeps the order of the clicks. Two windows get the code 55, the others the number
    // 2026/55; the CRM entry gets partner 7, type 2 and the title as well.
    EXPECT_EQ(kapott.join(L(";")), L("ív 55;lemez 55;iso 2026/55;proof 2026/55;crm 7 2 Naptár 2026/55"));
    // a new CRM entry opens the related events
    EXPECT_TRUE(f->Item(L("lcCRM2"))->isEnabled());
    // These hooks are global and their lambdas write into the local list, so they have to be taken
    // off before the test returns.
    Taska::IvsorrendProc = nullptr;
    Taska::LemezreKuldesProc = nullptr;
    JobSheetsHooks.HibalapokProc = nullptr;
    Taska::ProofOraProc = nullptr;
    PartnerHooks.UjCRMEsemenyProc = nullptr;
}

// "Prinect link": the newest upload link of the job bag, else "Nincs link.".
TEST_F(Parancsok, ThePrinectLinkShowsTheNewestUploadLink)
{
    TTaskaForm* f = Betoltes();
    {
        TDialogScript s;
        s.Expect(L("Nincs link."), L("OK"), TDialogScript::Exact);
        Kattint(f, "btnPrinectLink");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Both rows go in with one statement and without a time, so the later row counts as the
    // newest.
    Db().Exec(L("insert into taska_upload_link (taska_kod, link_url) values (55, 'https://upload/1'), (55, 'https://upload/2')"));
    TDialogScript s;
    s.Expect(L("https://upload/2"), L("OK"), TDialogScript::Exact);
    Kattint(f, "btnPrinectLink");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_taska_parancsok

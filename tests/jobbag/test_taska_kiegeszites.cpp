// The editor's further dispatch buttons, its part grid, the installation
// actions, the closing checks and postings and the loading steps of the
// installations, through the window on the test server.
#include "tests/jobbag/jobbagsuite.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/followup/problemak.h"
#include "communication/followup/todolezaras.h"
#include "communication/followup/todolista.h"
#include "customfields/forms/frmurlapkezeles.h"
#include "jobbag/taskanaplo.h"
#include "partners/crmlista.h"
#include "partners/taskauzenetek.h"
#include "partners/partcimek.h"
#include "costing/engine/gyekdata_ujtaska.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tvpx_ifaces.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/taskadiszpo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/invoicinghooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/portalhooks.h"
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace test_taska_kiegeszites {

namespace {

using namespace jobbagteszt;

// Fixture over one editor object that outlives a single test. Tests reach it through
// Taska::TaskaForm(), and it stays as built until TaskaSzerkesztoFelszabaditas. SetUp resets rows
// and rights, and TearDown brings the editor back to a closed, unlocked state and empties the
// global hooks. A test that needs an editor built under other conditions must release it first and
// release it again at its end.
class Kiegeszites : public JobbagSuite {
public:
    // The base set-up comes first because the insert below already uses Db().
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        // The row may already be there from an earlier suite, hence the conflict clause. Code 42
        // and the name Teszt Elek are relied on further down, for example in the proof text and in
        // the posting "qelt 55 42".
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        // The three calls build on each other: the parameters are filled in, the lock connection
        // is initialised with them, and then it is bound to user 42.
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    }
    // Runs in the reverse order of the set-up: the editor goes first, while the lock connection
    // and the database are still open.
    static void TearDownTestSuite()
    {
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Clears tables that the tests fill with fixed keys, such as nev codes 4 and 9. The
        // allapot insert has no conflict clause, so codes 0, 10, 80 and 99 must be free once the
        // base SetUp has run.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from szamla; delete from isotetel; delete from nev;"
                    "delete from tk_w2prendeles;"
                    "insert into allapot (kod, nev) values (0, 'Felvéve'), (10, 'Új'), (80, 'Számlázható'), (99, 'Lezárt');"));
        // The rights are one global set. It is replaced as a whole here and emptied in TearDown,
        // so a test that changes it does not affect the next one.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 85, 1724};
        GetGyekData();
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        // The form is null when a test has already released the editor with UjSzerkeszto; then
        // there is nothing to put away.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // A test may end with field changes that were not posted. They are dropped before the
            // pages and the dataset are closed, so they do not reach the rows of the next test.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        // The hooks are global and the tests fill them with lambdas that capture their local
        // variables by reference. Those locals are gone once the test body returns, so a hook left
        // assigned would write to dead memory. Any further hook used in this suite belongs in this
        // list.
        DispatchHooks.DiszpoImportProc = nullptr;
        DispatchHooks.DiszpoAktualizalasProc = nullptr;
        Taska::TaskaGyartaskoziPalettaiProc = nullptr;
        PortalHooks.WebesDiszpoMegnyitas = nullptr;
        Taska::TagPLAllapotPopupProc = nullptr;
        InvoicingHooks.CheckSzamlaTaskaAranyProc = nullptr;
        InterfacesHooks.ZUPTaskaFeladasProc = nullptr;
        InterfacesHooks.HurolTaskaFeladasProc = nullptr;
        InterfacesHooks.QELTInterfeszAktivProc = nullptr;
        InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc = nullptr;
        ProductionHooks.HeidelbergAutoFeladasProc = nullptr;
        Taska::UjTaskaSzamBekeresProc = nullptr;
        InterfacesHooks.VQNXMunkaszamProc = nullptr;
        DispatchHooks.GS1CsomagcimkeGeneralasProc = nullptr;
        InterfacesHooks.TaskaInfoExportProc = nullptr;
        // These two settings are global as well. They go back to the values the other tests start
        // from: automatic posting off, the invoice check on.
        GyekDataModule::AdmParam.heidiautofeladas = false;
        GyekDataModule::FigyelParam.tulnagyszamla = true;
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job, loaded into the editor.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        // The extra SQL is appended after the insert of job 550, so it may refer to that job
        // (parts, for example) and may update the row of job bag 55. Since 550 is a fixed key,
        // this can be called once in a test.
        Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);") + extra);
        // The editor is built here and the job bag is loaded after it. An installation scope must
        // therefore already be open when Betoltes is called.
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        return f;
    }
    // The editor made again for another installation.
    static void UjSzerkeszto() { Taska::TaskaSzerkesztoFelszabaditas(); }
    // A click on a disabled Qt button does nothing, so the enabled check turns a silent miss into
    // a failure. The ASSERT macros leave this helper alone; the calling test carries on after a
    // failed one.
    static void Kattint(TTaskaForm* f, const char* Gomb)
    {
        TButton* b = f->Gomb(L(Gomb));
        ASSERT_NE(b, nullptr) << Gomb;
        ASSERT_TRUE(b->isEnabled()) << Gomb;
        b->click();
    }
};

// ---------------------------------------------------------------- dispatch page

TEST_F(Kiegeszites, DispatchButtonsWaitForTheirWindowsAndHandThemTheJobBag)
{
    // This first load happens before any dispatch hook is assigned, which is why the four buttons
    // below must come up disabled.
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, datum, pld) values (1, 55, now(), 10), "
                               "(2, 55, now(), 20);"));
    // The production pallets are this subsystem's own window, wired at start-up.
    for (const char* n : {"Button1", "btnQWDiszpo", "BitBtn37", "cxButton24"})
        EXPECT_FALSE(f->Gomb(L(n))->isEnabled()) << n;
    QStringList kapott;
    DispatchHooks.DiszpoImportProc = [&](int Szam) {
        kapott << L("import %1").arg(Szam);
        Db().Exec(L("insert into szallit (kod, taskaszam, datum, pld) values (3, 55, now(), 5)"));
    };
    // Writes down everything the editor hands over: the job bag number, the size of the dispatch
    // list, the date flag and the selected codes. A call with row 2 selected and the flag off
    // gives "aktualizálás 55 3 diszpó [2]".
    DispatchHooks.DiszpoAktualizalasProc = [&](TDataSet* T, TTervixDiszpoData* D, bool Datum, const QList<int>& Kijelolt) {
        QStringList k;
        for (int i : Kijelolt)
            k << QString::number(i);
        kapott << L("aktualizálás %1 %2 %3 [%4]")
                      .arg(T->FieldByName(L("szam"))->AsInteger())
                      .arg(D->RecordCount())
                      .arg(Datum ? L("dátum") : L("diszpó"), k.join(L(",")));
        return true;
    };
    Taska::TaskaGyartaskoziPalettaiProc = [&](int Szam) { kapott << L("paletták %1").arg(Szam); };
    PortalHooks.WebesDiszpoMegnyitas = [&](int Szam) {
        kapott << L("web %1").arg(Szam);
        return true;
    };
    // assigned windows count from the next load
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    // The dispatch page is opened before its buttons are used, and the import is clicked first
    // because the later entries expect three rows.
    f->ValasztNode(L("diszpo"));
    Kattint(f, "Button1");
    EXPECT_EQ(f->FTaskaDiszpo->RecordCount(), 3);   // the list is reopened after the import
    // the update is offered the selected rows (the list is read again after it)
    const auto masodikKijelolve = [f] {
        // SelectRecords wants the position in the grid and not the row's code, so the position is
        // looked up by value. It stays -1 if code 2 is not listed.
        int masodik = -1;
        for (int i = 0; i < f->gvDiszpo->DataController()->RecordCount(); ++i)
            if (f->gvDiszpo->DataController()->Values(i, L("kod")).toInt() == 2)
                masodik = i;
        // Without clearing, a row selected earlier would be handed over too and the brackets would
        // hold more than "2".
        f->gvDiszpo->Controller()->ClearSelection();
        f->gvDiszpo->Controller()->SelectRecords({masodik});
    };
    masodikKijelolve();
    Kattint(f, "BitBtn37");
    masodikKijelolve();
    Kattint(f, "cxButton24");
    Kattint(f, "btnPalettak");
    // The set of affected to-do types is global. It is zeroed right before the click so that type
    // 3 can only come from the web dispatch button.
    ErintettTodoTipusok = 0;
    Kattint(f, "btnQWDiszpo");
    EXPECT_TRUE(TodoLezaras::TaskaTodoTipusBenne(ErintettTodoTipusok, 3));
    // One joined string checks the calls, their arguments and their order together. BitBtn37 and
    // cxButton24 share one hook and differ in the date flag alone.
    EXPECT_EQ(kapott.join(L(";")).toStdString(),
              "import 55;aktualizálás 55 3 diszpó [2];aktualizálás 55 3 dátum [2];paletták 55;web 55");
}

// ---------------------------------------------------------------- part grid

TEST_F(Kiegeszites, PartGridPaintsStatesOpensThePopupsUnderTheirRightsAndDoubleClickModifies)
{
    // Two parts with opposite states: 5501 has lallapot 2 and pallapot 0, 5502 has 0 and 3. The
    // popup test below works on 5501.
    TTaskaForm* f = Betoltes(L("insert into tag (kod, munka, tipus, lallapot, pallapot) values "
                               "(5501, 550, 1, 2, 0), (5502, 550, 1, 0, 3);"));
    ASSERT_TRUE(f->TaskaTag->Active());
    EXPECT_EQ(f->TaskaTag->RecordCount(), 2);
    EXPECT_EQ(f->gvTagok->DataController()->RecordCount(), 2);
    // a state above 0 has its colour, 0 none
    EXPECT_TRUE(TTaskaForm::TagAllapotSzin(true, 2).isValid());
    EXPECT_FALSE(TTaskaForm::TagAllapotSzin(true, 0).isValid());

    QList<QPair<bool, int>> popupok;
    Taska::TagPLAllapotPopupProc = [&](bool Lemez, int TagKod, int Allapot, const QPoint&) {
        // Part and state are packed into one number: part 5501 with state 2 gives 5501 × 10 + 2 =
        // 55012. The state passed for Lemez = true is the lallapot value.
        popupok << qMakePair(Lemez, TagKod * 10 + Allapot);
        Db().Exec(L("update tag set lallapot=4 where kod=%1").arg(TagKod));
        return true;
    };
    f->TaskaTag->Locate(L("kod"), 5501);
    f->TagAllapotPopup(true);
    ASSERT_EQ(popupok.size(), 1);
    EXPECT_EQ(popupok[0], qMakePair(true, 55012));
    // the list is read again and stays on the part
    EXPECT_EQ(f->TaskaTag->FieldByName(L("kod"))->AsInteger(), 5501);
    EXPECT_EQ(f->TaskaTag->FieldByName(L("lallapot"))->AsInteger(), 4);

    int modositas = 0;
    // only the double click's own effect is counted here
    QObject::disconnect(f->btnKalkModositas, &QPushButton::clicked, nullptr, nullptr);
    // Stands in for the handlers just removed and counts the clicks that the double click passes
    // on to the button.
    const QMetaObject::Connection c =
        QObject::connect(f->btnKalkModositas, &QPushButton::clicked, f, [&] { ++modositas; });
    f->show();
    f->Item(L("lcbtnKalkModositas"))->setVisible(true);
    // The first double click reaches the button and counts one. The second comes after the button
    // is disabled and must add nothing, so the total stays 1.
    f->cxGrid1DblClick();
    f->btnKalkModositas->setEnabled(false);
    f->cxGrid1DblClick();
    EXPECT_EQ(modositas, 1);
    QObject::disconnect(c);
    // The editor has lost the button's own click handlers, so it is thrown away and the next test
    // builds a complete one.
    UjSzerkeszto();
}

TEST_F(Kiegeszites, TheCostingEditionShowsItsPartsAsAnExpandedTree)
{
    // The order matters: release the old editor, open the installation scope, then load. An editor
    // kept from an earlier test would still have the layout of the installation it was built for.
    UjSzerkeszto();
    // The scope must be a named local so that it lasts until the end of the test; a temporary
    // would end on this very line.
    tvxtest::TInstallationScope ny(488);
    // Parts 5501 and 5503 have parent -1 and become top-level nodes. Part 5502 names 5501 as its
    // parent, so the tree has two roots and the first one has one child.
    TTaskaForm* f = Betoltes(L("insert into tag (kod, munka, tipus, tag_masterkod, tag_parent, tag_fosorszam) values "
                               "(5501, 550, 1, 0, -1, 1), (5502, 550, 1, 5501, 5501, 1), (5503, 550, 1, 0, -1, 2);"));
    ASSERT_NE(f->tvTagok, nullptr);
    EXPECT_TRUE(f->cxGrid1->isHidden());
    ASSERT_EQ(f->tvTagok->topLevelItemCount(), 2);
    QTreeWidgetItem* mester = f->tvTagok->topLevelItem(0);
    ASSERT_EQ(mester->childCount(), 1);
    // Each node checked here carries its part code as item data in role UserRole + 1, not in its
    // visible text.
    EXPECT_EQ(mester->child(0)->data(0, Qt::UserRole + 1).toInt(), 5502);
    EXPECT_TRUE(mester->isExpanded());
    // Releases the editor built for this installation, so that the next test does not inherit its
    // layout.
    UjSzerkeszto();
}

// ---------------------------------------------------------------- field hooks

TEST_F(Kiegeszites, SampleBoxSubcontractorNodeAndToDoStateMenus)
{
    TTaskaForm* f = Betoltes(L("update taska set mintaok=true where szam=55;"
                               "insert into taskatodo (taska, tipus, allapot) values (55, 3, 0);"));
    EXPECT_TRUE(f->cbMintaOk->isChecked());
    EXPECT_TRUE(f->cbMintaOk->font().bold());
    // Unticking the box has to reach both the look (bold off) and the bound field mintaok.
    f->cbMintaOk->setChecked(false);
    EXPECT_FALSE(f->cbMintaOk->font().bold());
    EXPECT_FALSE(f->Taska->FieldByName(L("mintaok"))->AsBoolean());

    // A one-row dataset in memory is enough to drive the after-open handler, so no subcontractor
    // order has to exist in the database.
    TClientDataSet alv;
    alv.FieldDefs().Add(L("kod"), ftInteger);
    alv.CreateDataSet();
    alv.Append();
    alv.FieldByName(L("kod"))->SetAsInteger(1);
    alv.Post();
    f->AlvrendAfterOpen(&alv);
    EXPECT_TRUE(f->FVanAlv);
    EXPECT_TRUE(f->Node(L("alvrend"))->tcBold);

    // the dispatch to-do's button shows its state and carries its menu
    TButton* diszpo = f->Gomb(L("btnDiszpoAllapot"));
    // The to-do of type 3 inserted above has state 0, which reads "Aktív". This test inserts no
    // other to-do, and the return button shows "---".
    EXPECT_EQ(diszpo->text(), L("Aktív"));
    ASSERT_NE(diszpo->menu(), nullptr);
    EXPECT_EQ(f->Gomb(L("btnVisszaAllapot"))->text(), L("---"));
    // the to-do state menu: states 0, 1, 2, 3 and 5, tag = state + 10 × type
    TButton b;
    // The same method that equips the editor's buttons is tried on a loose button. With type 3,
    // each action's number is 30 plus its state, so the list ends in 35 and has no 34.
    f->SetTodoAllitobtn(&b, 3);
    EXPECT_EQ(b.toolTip(), L("Szállítási lista feladat"));
    ASSERT_NE(b.menu(), nullptr);
    QStringList tagok;
    for (QAction* a : b.menu()->actions())
        tagok << QString::number(a->data().toInt());
    EXPECT_EQ(tagok.join(L(",")), L("30,31,32,33,35"));
    b.menu()->actions().at(3)->trigger();
    // R returns the result as text: columns are separated by a vertical bar and each row ends with
    // a line break.
    EXPECT_EQ(R(L("select allapot from taskatodo where taska=55 and tipus=3")), "3\n");
    EXPECT_EQ(f->Todo->Lookup(L("tipus"), 3, L("allapot")).toInt(), 3);
    EXPECT_EQ(diszpo->text(), L("Rendben"));
}

// ---------------------------------------------------------------- closing

TEST_F(Kiegeszites, TheInvoiceToCostCheckKeepsTheEditorOnTheInvoicePage)
{
    // The value passed to the check is ear × szamlazni at a rate of 1, so 10 × 1000 = 10000.
    TTaskaForm* f = Betoltes(L("update taska set ear=10, szamlazni=1000, szamlaarfolyam=1 where szam=55;"));
    double kapott = 0;
    InvoicingHooks.CheckSzamlaTaskaAranyProc = [&](int Szam, double Ertek) {
        // Packs the number and the value into one figure: 55 × 100000 + 10000 = 5510000.
        kapott = Szam * 100000.0 + Ertek;
        return false;
    };
    // The hook's false refuses the closing, and the editor moves to the invoice node to show the
    // user where the trouble is.
    EXPECT_FALSE(f->FormCloseQuery());
    EXPECT_DOUBLE_EQ(kapott, 5510000.0);
    EXPECT_EQ(f->TaskaMenu->currentItem(), f->Node(L("szamla"))->Item);
    // The hook still answers false, so closing succeeds here only because the setting switches the
    // check off. TearDown turns the setting on again.
    GyekDataModule::FigyelParam.tulnagyszamla = false;
    EXPECT_TRUE(f->FormCloseQuery());
}

TEST_F(Kiegeszites, QualificationCodesOfTheSecurityPrinter)
{
    struct Eset { const char* kod; bool ok; const char* hiba; };
    // Empty input has a message of its own, and both too short and too long give the length
    // message. "1a2" has the right length and fails on its letter. "007" shows that leading zeros
    // are kept and count as digits.
    const Eset esetek[] = {{"", false, "Üres táska minősítés!"},      {"12", false, "A táska minősítés 3 számjegyű!"},
                           {"1234", false, "A táska minősítés 3 számjegyű!"},
                           {"1a2", false, "A táska minősítés száma hibás!"}, {"007", true, ""}, {"123", true, ""}};
    for (const Eset& e : esetek) {
        // Declared inside the loop so that each case starts with an empty text; the valid codes
        // must leave it empty.
        QString hiba;
        EXPECT_EQ(Taska::Taska_Minosites_Ellenorzes(L(e.kod), hiba), e.ok) << e.kod;
        EXPECT_EQ(hiba, L(e.hiba)) << e.kod;
    }
}

TEST_F(Kiegeszites, TheSecurityPrinterChecksQualificationUsersContactAndImprimatur)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(251);
    // The two contacts belong to different partners: 4 to partner 7, which is the job bag's, and 9
    // to partner 8. The code '12' and kereskedo 0 prepare two separate complaints for one closing
    // attempt.
    TTaskaForm* f = Betoltes(L("insert into nev (kod, partner, nev) values (4, 7, 'Kis Anna'), (9, 8, 'Idegen');"
                               "update taska set dodez_minosites='12', kereskedo=0 where szam=55;"));
    {
        // The script lists the expected dialogs in order together with the button to press.
        // Answering "Igen" to the first one lets the checks go on to the missing kereskedo, and
        // that one stops the closing.
        TDialogScript s;
        s.Expect(L("A Dodez minősítés hibás. A táska minősítés 3 számjegyű!"), L("Igen"));
        s.Expect(L("A kereskedő kitöltetlen vagy érvénytelen!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Both complaints are cured at once: a three-digit code, and user 42 from the suite set-up.
    // The next refusal can then come only from the imprimatur check.
    f->Taska->FieldByName(L("dodez_minosites"))->SetAsString(L("123"));
    f->Taska->FieldByName(L("kereskedo"))->SetAsInteger(42);
    // the imprimatur contact must be one of the partner's contacts
    f->Taska->FieldByName(L("imprimalas"))->SetAsBoolean(true);
    // Contact 9 exists but belongs to partner 8, so a plain existence check would not be enough
    // here.
    f->Taska->FieldByName(L("impnev"))->SetAsInteger(9);
    {
        TDialogScript s;
        s.Expect(L("Nincs külső imprimáló, vagy nincs beikszelve!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->TaskaMenu->currentItem(), f->Node(L("elo"))->Item);
    f->Taska->FieldByName(L("impnev"))->SetAsInteger(4);
    EXPECT_TRUE(f->FormCloseQuery());
    // a graphic job bag takes its contact as imprimatur
    f->Taska->FieldByName(L("vr"))->SetAsBoolean(true);
    // The tick is removed on purpose: closing a job bag with vr set must put it back and leave
    // contact 4 in impnev.
    f->Taska->FieldByName(L("imprimalas"))->SetAsBoolean(false);
    EXPECT_TRUE(f->FormCloseQuery());
    EXPECT_EQ(f->Taska->FieldByName(L("impnev"))->AsInteger(), 4);
    EXPECT_TRUE(f->Taska->FieldByName(L("imprimalas"))->AsBoolean());
    UjSzerkeszto();
}

TEST_F(Kiegeszites, TheOutsideJobSystemRefusesWithItsErrorAndAnInvoiceableJobBagNeedsItsVtsz)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(325);
    // the installation's extensions are handed the editor once, at its set-up
    QStringList kiegeszitok;
    // Four extensions are registered and two of them are called on this installation, in the order
    // wysk, zup, which is not the order of registration. n is captured by value because it changes
    // with each turn of the loop.
    for (const char* n : {"zup", "wysk", "107", "372"})
        Taska::TaskaFormKiegeszitok[L(n)] = [&kiegeszitok, n](TTaskaForm*) { kiegeszitok << L(n); };
    TTaskaForm* f = Betoltes(L("update taska set allapot=80 where szam=55;"));
    // The map is global and its lambdas refer to the local list, so it is emptied as soon as the
    // editor has been built.
    Taska::TaskaFormKiegeszitok.clear();
    EXPECT_EQ(kiegeszitok.join(L(",")), L("wysk,zup"));
    ASSERT_NE(f->Node(L("wysk")), nullptr);
    EXPECT_EQ(f->Node(L("wysk"))->tcLapnev, L("PageWysk"));
    QString valasz = L("A ZUP nem érhető el.");
    // The hook reads valasz by reference, so a single assignment serves both stages: a filled text
    // means refusal with that text, an empty one means success.
    InterfacesHooks.ZUPTaskaFeladasProc = [&](TDataSet*, QString& Hiba) {
        Hiba = valasz;
        return valasz.isEmpty();
    };
    {
        TDialogScript s;
        s.Expect(L("A ZUP nem érhető el."), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // With the outside system now accepting, closing gets as far as the next check, the missing
    // vtsz of a job bag in state 80.
    valasz.clear();
    {
        TDialogScript s;
        s.Expect(L("A VTSz szám nincs megadva!"), L("OK"), TDialogScript::Exact);
        EXPECT_FALSE(f->FormCloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f->Taska->FieldByName(L("vtsz"))->SetAsString(L("4911"));
    EXPECT_TRUE(f->FormCloseQuery());
    UjSzerkeszto();
}

TEST_F(Kiegeszites, ClosingPostsInOrderAndMovesTheFlowDeadlineOn348)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(348);
    // The delivery time has 27 seconds on purpose, for the deadline check below. tirvalesk is
    // false because a job bag with it set is not posted to Heidelberg.
    TTaskaForm* f = Betoltes(L("update taska set szallitas='2026-12-20 14:35:27', tirvalesk=false where szam=55;"
                               "insert into folyamat (taska, hatarido) values ('2026/55', '2026-12-01');"));
    QStringList kapott;
    // The callbacks that post all append to the same list, so the joined text proves the order as
    // well as the calls.
    InterfacesHooks.TaskaInfoExportProc = [&](TDataSet* T) {
        kapott << L("info ") + T->FieldByName(L("taskaszam"))->AsString();
    };
    // The posting to QELT is preceded by this question; it is answered with yes here so that the
    // posting can be seen. The user passed on is 42, the one bound to the lock connection.
    InterfacesHooks.QELTInterfeszAktivProc = [] { return true; };
    InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc = [&](int Szam, int User) { kapott << L("qelt %1 %2").arg(Szam).arg(User); };
    ProductionHooks.HeidelbergAutoFeladasProc = [&](const QString& t) { kapott << L("heidi ") + t; };
    f->FOn_Selund_Taska_Vovidev_Feladas = [&] { kapott << L("vevő"); };
    // The hook alone is not relied on: the automatic posting also has its own setting, which
    // TearDown switches off again.
    GyekDataModule::AdmParam.heidiautofeladas = true;
    EXPECT_TRUE(f->FormClose());
    EXPECT_EQ(kapott.join(L(";")), L("vevő;info 2026/55;qelt 55 42;heidi 2026/55"));
    // The flow deadline moves from 2026-12-01 to the delivery time cut to whole minutes: 14:35:27
    // becomes 14:35:00.
    EXPECT_EQ(R(L("select to_char(hatarido, 'YYYY-MM-DD HH24:MI:SS') from folyamat where taska='2026/55'")),
              "2026-12-20 14:35:00\n");
    // This callback is a member of the form and not one of the hooks TearDown empties. It refers
    // to the local list, so it is cleared here before the editor is released.
    f->FOn_Selund_Taska_Vovidev_Feladas = nullptr;
    UjSzerkeszto();
}

TEST_F(Kiegeszites, TheSAPOrderReferenceIsShownOnlyWithTheSAPLink)
{
    UjSzerkeszto();
    TTaskaForm* f = Betoltes();
    EXPECT_TRUE(f->Item(L("g_kvsap"))->isHidden());
    // Registering the interface does not change an editor that already stands, so it is released
    // and built again with the link active.
    UjSzerkeszto();
    TVPX_IFACES::Regisztral(L("TVIF_KVSAP"), [] { return true; });
    TVPX_IFACES::Aktiv(L("TVIF_KVSAP"), true);
    // The editor is only built, without a job bag: a second Betoltes would insert job 550 again,
    // and the visibility does not depend on loaded data.
    Taska::TaskaSzerkesztoLetrehozas();
    EXPECT_FALSE(Taska::TaskaForm()->Item(L("g_kvsap"))->isHidden());
    // The interface register is global and TearDown does not touch it, so the entry must be
    // removed here.
    TVPX_IFACES::Torol(L("TVIF_KVSAP"));
    UjSzerkeszto();
}

TEST_F(Kiegeszites, AWebShopJobBagIsNotPostedToHeidelberg)
{
    TTaskaForm* f = Betoltes(L("update taska set tirvalesk=true where szam=55;"));
    int heidi = 0;
    // The hook and the setting are both in place, so a count of 0 cannot be put down to either of
    // them being absent.
    ProductionHooks.HeidelbergAutoFeladasProc = [&](const QString&) { ++heidi; };
    GyekDataModule::AdmParam.heidiautofeladas = true;
    EXPECT_TRUE(f->FormClose());
    EXPECT_EQ(heidi, 0);
}

// ---------------------------------------------------------------- installation actions

TEST_F(Kiegeszites, TheWorkNumberCheckOfTheCostingEdition)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(488);
    InterfacesHooks.VQNXMunkaszamProc = [](const QString& M, QString& Nev, QString& Hiba) {
        if (M == L("HIBA")) {
            Hiba = L("A kapcsolat nem jött létre.");
            return false;
        }
        Nev = M == L("W-1") ? L("Borítékok 2027") : QString();
        return true;
    };
    TTaskaForm* f = Betoltes();
    const std::pair<const char*, const char*> esetek[] = {{"", "Nincs munkaszám!"},
                                                          {"HIBA", "A kapcsolat nem jött létre."},
                                                          {"W-1", "Borítékok 2027"},
                                                          {"W-2", "Ismeretlen munkaszám!"}};
    for (const auto& [munkaszam, uzenet] : esetek) {
        f->Taska->FieldByName(L("vqnx_munkaszam"))->SetAsString(L(munkaszam));
        // A new script for each case, so every click must bring exactly its own message and no
        // leftover from the case before.
        TDialogScript s;
        s.Expect(L(uzenet), L("OK"), TDialogScript::Exact);
        Kattint(f, "VQNXMunkaszamBtn");
        EXPECT_TRUE(s.Ok()) << munkaszam << s.Report().toStdString();
    }
    UjSzerkeszto();
}

TEST_F(Kiegeszites, TheProofScanAcceptsOnlyTheJobBagsCodeAndTheCostCentreFieldIsShown)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(238);
    TTaskaForm* f = Betoltes(L("update taska set code='P-55', koltseghely_nev='SL-7' where szam=55;"));
    // the family's cost centre stands on the info page, bound to its column
    ASSERT_NE(f->FVJB_Koltseghely_Combo, nullptr);
    EXPECT_EQ(f->FVJB_Koltseghely_Combo->EditValue().toString(), L("SL-7"));
    auto* te = f->findChild<QLineEdit*>(L("teProofEllenorzes"));
    EXPECT_EQ(te->text(), L("Beolvasásra vár"));
    // Plays one scan: it types the code into the value form, confirms it, and expects the error
    // message when the code differs from the job bag's own 'P-55'.
    const auto beolvas = [&](const char* Kod) {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_GetValue"), [Kod](TForm* d) {
            static_cast<Tfrm_GetValue*>(d)->e_str->SetText(L(Kod));
            return mrOk;
        });
        if (QString::fromUtf8(Kod) != L("P-55"))
            s.Expect(L("Hibás azonosító!"), L("OK"), TDialogScript::Exact);
        Kattint(f, "btnProofBeolvas");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    // The wrong code comes first, so that proofkell can be seen to stay 0. The right one then sets
    // it to 3 and records the user.
    beolvas("P-56");
    EXPECT_EQ(f->Taska->FieldByName(L("proofkell"))->AsInteger(), 0);
    beolvas("P-55");
    EXPECT_EQ(f->Taska->FieldByName(L("proofkell"))->AsInteger(), 3);
    EXPECT_EQ(f->Taska->FieldByName(L("proofuserkod"))->AsInteger(), 42);
    // Only the beginning is compared, because the time of the scan follows and differs from run to
    // run.
    EXPECT_TRUE(te->text().startsWith(L("Rendben Felhasználó: Teszt Elek Időpont: "))) << te->text().toStdString();
    EXPECT_FALSE(f->Item(L("lcProofBeolvasBtn"))->isEnabled());
    UjSzerkeszto();
}

TEST_F(Kiegeszites, GS1LabelsAreMadeOnceAJobBag)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(372);
    int sorozat = 0;
    DispatchHooks.GS1CsomagcimkeGeneralasProc = [&](int Szam) {
        ++sorozat;
        Db().Exec(L("insert into selund_cimke (taska, csomagszam) values (%1, '1/1')").arg(Szam));
        return true;
    };
    TTaskaForm* f = Betoltes();
    Kattint(f, "btnGS1Mind");
    {
        TDialogScript s;
        s.Expect(L("Ehhez a táskához már készültek csomagcimkék, nem generálhat újakat!"), L("OK"),
                 TDialogScript::Exact);
        Kattint(f, "btnGS1Mind");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(sorozat, 1);
    // SetUp does not empty this table, so the row is removed here.
    Db().Exec(L("delete from selund_cimke"));
    UjSzerkeszto();
}

TEST_F(Kiegeszites, AGraphicJobBagCopiesTheRowWithItsOwnJobAndOpens)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(366);
    // Supplies the new job bag number in place of asking the user for it.
    Taska::UjTaskaSzamBekeresProc = [](QString& t) {
        t = L("2026/55G");
        return true;
    };
    TTaskaForm* f = Betoltes(L("update taska set szamlazni=100, utan=2, tdsuly=3.5, memo='Eredeti' where szam=55;"));
    Kattint(f, "btnVR");
    EXPECT_EQ(f->Taska->FieldByName(L("taskaszam"))->AsString(), L("2026/55G"));
    // Title, memo and partner are carried over, while szamlazni, utan and tdsuly start again from
    // zero. The new row has vr set, state 0, and the source number 2026/55 in utannyomas.
    EXPECT_EQ(R(L("select cim, memo, partner, szamlazni, utan, tdsuly, vr, utannyomas, allapot from taska "
                  "where taskaszam='2026/55G'")),
              "Naptár|Eredeti|7|0.00|0|0.000|t|2026/55|0\n");
    // The new job bag has a job row of its own, linked through its own szam, and not a reference
    // to job 550.
    EXPECT_EQ(R(L("select count(*) from munka m join taska t on t.szam=m.taska where t.taskaszam='2026/55G'")),
              "1\n");
    UjSzerkeszto();
}

TEST_F(Kiegeszites, BorvintaFieldsAreWrittenOnlyWhenMadeEditableAndEachChangeIsLogged)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(5074);
    // The log is emptied so that the closing query sees this test's entries alone. The blanks
    // around P1 are deliberate: the question and the field must show it trimmed.
    Db().Exec(L("delete from altalanos_db_naplo; delete from partcimek;"
                "insert into partcimek (kod, partner, pacm_brv_plant, pacm_brv_unloading_point) "
                "values (70, 7, ' P1 ', 'UP2');"));
    TTaskaForm* f = Betoltes(L("update taska set tas_brv_plant='P0' where szam=55;"));
    auto* menu = f->findChild<QMenu*>(L("pop_brv_egyeb_fn"));
    ASSERT_NE(menu, nullptr);
    QAction* pup = menu->findChild<QAction*>(L("men_brv_plant_up"));
    QAction* mod = menu->findChild<QAction*>(L("men_brv_spec_mezok_mod"));
    {
        // The fields are still locked at this point, so the action ends in a message and no
        // address list opens.
        TDialogScript s;
        s.Expect(L("Az Borvinta specifikus mezők nem szerkeszthetőek!"), L("OK"), TDialogScript::Exact);
        pup->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(f->findChild<TcxDBTextEdit*>(L("dbte_tas_verzio"))->ReadOnly());
    // Unlocks the specific fields for editing and, as the last query shows, leaves a log entry of
    // its own.
    mod->trigger();
    EXPECT_FALSE(f->findChild<TcxDBTextEdit*>(L("dbte_brv_plant"))->ReadOnly());
    EXPECT_FALSE(f->findChild<TcxDBTextEdit*>(L("dbte_tas_verzio"))->ReadOnly());
    {
        // the partner's address picked in the partner's address list
        TDialogScript s;
        // Runs while the address list is open. The list must have been opened for partner 7; row
        // 70 is picked and the form's own button handler sets the modal result that is passed
        // back.
        s.ExpectForm(L("TPartCimekForm"), [](TForm* w) {
            auto* c = qobject_cast<TPartCimekForm*>(w);
            EXPECT_EQ(c->p, 7);
            EXPECT_TRUE(c->qCimek->Locate(L("kod"), 70));
            c->BitBtn17Click();
            return c->ModalResult();
        });
        s.Expect(L("Valóban felülírja a táska Plant/Unloading Point mezőket erre?\r\nPlant: P1\r\nUnloading Point: UP2"),
                 L("Igen"), TDialogScript::Exact);
        pup->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->Taska->FieldByName(L("tas_brv_plant"))->AsString(), L("P1"));
    EXPECT_EQ(f->Taska->FieldByName(L("tas_brv_unloading_point"))->AsString(), L("UP2"));
    // Sorted by category and not by time: the unlocking happened first but comes second here. The
    // refused first attempt has left no entry.
    EXPECT_EQ(R(L("select kategoria from altalanos_db_naplo order by 1")),
              "BRV_TASKA_PUP_VALTOZOTT\nBRV_TASKA_SPEC_MEZO_IRHATOVA_VALT\n");
    UjSzerkeszto();
}

// ---------------------------------------------------------------- loading

TEST_F(Kiegeszites, AWebShopPreJobBagTakesItsOrdersDataOnce)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(1);
    // The order is matched to the job bag by its or_autocalcid, 'AC-9', which is the cikkszam
    // given to the job bag below. No billing company is filled in, so that line of the memo stays
    // empty.
    Db().Exec(L("insert into tk_w2prendeles (or_autocalcid, or_ordernumber, or_paymethod, or_sample, or_qty, "
                "or_proddim_x, or_proddim_y, or_delmethod, or_billtolastname, or_billtofirstname, or_billtocity, "
                "or_shiptolastname) values ('AC-9', 'W-100', 'Kártya', true, 250, 210, 297, 'Futár', 'Nagy', 'Éva', "
                "'Pécs', 'Kiss')"));
    // The script must exist before Betoltes, because the message appears while the job bag is
    // loading.
    TDialogScript s;
    s.Expect(L("A webshopból új megrendelés érkezett"), L("OK"));
    TTaskaForm* f = Betoltes(L("update taska set elotaska=true, tirvalesk=true, allapot=0, cikkszam='AC-9', "
                               "memo='Első' where szam=55;"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Taska->FieldByName(L("rendszam"))->AsString(), L("W-100"));
    // The pre-job-bag mark is cleared along with the takeover, so a later load no longer sees an
    // order waiting to be taken over.
    EXPECT_FALSE(f->Taska->FieldByName(L("elotaska"))->AsBoolean());
    const QString memo = f->Taska->FieldByName(L("memo"))->AsString();
    // The original memo stays in front and the order's data follows, with single carriage returns
    // between the lines. The name is put together as last name, then first name.
    EXPECT_TRUE(memo.startsWith(L("Első\rSzámlázási cím: \r Név: Nagy Éva\rCég: \r"))) << memo.toStdString();
    EXPECT_TRUE(memo.endsWith(L("\rMód: Futár"))) << memo.toStdString();
    // The quantity 250 replaces the 500 that Betoltes inserted, and the product dimensions go into
    // the job's size fields.
    EXPECT_EQ(R(L("select pld, meretx, merety from munka where kod=550")), "250.00|210.00|297.00\n");
    UjSzerkeszto();
}

TEST_F(Kiegeszites, WeightsAndTheFilesPageFollowTheLoadedJobBag)
{
    TTaskaForm* f = Betoltes(L("update taska set tdsuly=2.5 where szam=55;"));
    // The weight is shown with a decimal comma. The weight per piece is worked out from the job's
    // quantity: 2.5 kg is 2500 g, and divided by 500 pieces that is 5 g.
    EXPECT_EQ(f->findChild<QLineEdit*>(L("cxceInfoNettoKg"))->text(), L("2,5"));
    EXPECT_EQ(f->findChild<QLineEdit*>(L("ceGperPld"))->text(), L("5"));
    auto* fajlok = static_cast<TFajlokForm*>(f->FajlokFrame);
    ASSERT_NE(fajlok, nullptr);
    EXPECT_EQ(fajlok->kod, 55);
    // The files page already knows its job bag after loading, but its list is opened when the page
    // is chosen. TablakBezarasa closes it again.
    f->ValasztNode(L("fajlok"));
    EXPECT_TRUE(fajlok->Fajlok->Active());
    f->TablakBezarasa();
    EXPECT_FALSE(fajlok->Fajlok->Active());
}

// The pages of messages, events, notes, problems, to-dos, forms and log show the rows of
// the loaded job bag.
TEST_F(Kiegeszites, TheCommunicationAndLogPagesListTheJobBagsRows)
{
    // The messages, CRM events, notes, problems and log entries each include a row of job bag 56
    // as a decoy. A page that failed to filter would show one row too many.
    TTaskaForm* f = Betoltes(L(
        "insert into felhasznalo (kod, userkod, nev) values (12, 'tizenketto', 'Kis Béla') on conflict do nothing;"
        "insert into taskatodo (taska, tipus, allapot) values (55, 1, 0), (55, 5, 0);"
        "insert into uzenet (kod, userkod, memo, letrehozva, tipus, taskaszam, \"Elozmeny\", elintezve) values"
        " (9551, 42, 'Kész?', now(), 'TSK', '2026/55', 0, false), (9552, 42, 'Más', now(), 'TSK', '2026/56', 0, false);"
        "insert into ertesites (kod, uzenet, userkod, olvasva) values (9551, 9551, 42, false), (9552, 9552, 42, false);"
        "insert into crm (kod, partner, userkod, datum, adattipus, adat) values"
        " (9551, 7, 42, current_date, 2, '2026/55'), (9552, 7, 42, current_date, 2, '2026/56');"
        "insert into feljegyzesek (id, tipus, kod, userkod, memo) values (9551, 'TSK', 55, 42, 'Hívni'),"
        " (9552, 'TSK', 55, 42, 'Újra'), (9553, 'TSK', 56, 42, 'Más');"
        "insert into problema (kod, taska, cim, letrehozta) values (9551, 55, 'Színeltérés', 42), (9552, 56, 'Más', 42);"
        "insert into naplo (kod, tipus, taska, userkod, leiras) values (9551, 'TSK', 55, 42, 'Felvéve'),"
        " (9552, 'TSK', 55, 42, 'Módosítva'), (9553, 'TSK', 56, 42, 'Más');"));
    // Chooses the node first and then finds its page by the object name "lap_" plus the node's
    // name, so each lookup below also tests the navigation.
    const auto lap = [f](const char* nev) -> QWidget* {
        EXPECT_TRUE(f->ValasztNode(L(nev))) << nev;
        return f->findChild<QWidget*>(L("lap_") + L(nev));
    };
    auto* uzenetek = lap("komm")->findChild<TTaskaUzenetekForm*>();
    ASSERT_NE(uzenetek, nullptr);
    EXPECT_EQ(uzenetek->qUzenet->RecordCount(), 1);
    EXPECT_EQ(uzenetek->qUzenet->FieldByName(L("memo"))->AsString(), L("Kész?"));
    ASSERT_TRUE(f->ValasztNode(L("kommbelso")));
    auto* crm = lap("kommCRM")->findChild<TCRMListaForm*>();
    ASSERT_NE(crm, nullptr);
    EXPECT_EQ(crm->CRM->RecordCount(), 1);
    auto* feljegyzesek = lap("komment")->findChild<TFeljegyzesekForm*>();
    ASSERT_NE(feljegyzesek, nullptr);
    EXPECT_EQ(feljegyzesek->Feljegyzesek->RecordCount(), 2);
    auto* problemak = lap("problemak")->findChild<TProblemakForm*>();
    ASSERT_NE(problemak, nullptr);
    EXPECT_EQ(problemak->Problema->RecordCount(), 1);
    auto* feladatok = lap("feladatok")->findChild<TTodoListaForm*>();
    ASSERT_NE(feladatok, nullptr);
    // The two to-dos are the types 1 and 5 inserted above.
    EXPECT_EQ(feladatok->SQL->RecordCount(), 2);
    auto* urlapok = lap("urlapok")->findChild<Tfrm_Urlapkezeles*>();
    ASSERT_NE(urlapok, nullptr);
    // The forms page has no rows here, so it is checked by the entity it was given: code 55 with
    // entity type 1.
    EXPECT_EQ(urlapok->FEntitas_Kod, 55);
    EXPECT_EQ(urlapok->FEntitas_tipus, 1);
    auto* naplo = lap("naplo")->findChild<TtaskanaploForm*>();
    ASSERT_NE(naplo, nullptr);
    EXPECT_EQ(naplo->Naplo->RecordCount(), 2);
    // The lists are closed before their rows are deleted from under them.
    f->TablakBezarasa();
    Db().Exec(L("delete from ertesites where kod in (9551, 9552); delete from uzenet where kod in (9551, 9552);"
                "delete from crm where kod in (9551, 9552); delete from feljegyzesek where id in (9551, 9552, 9553);"
                "delete from problema where kod in (9551, 9552)"));
}

}  // namespace

}  // namespace test_taska_kiegeszites

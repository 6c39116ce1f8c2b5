// The editor's rich-text notes, the ledger account of the accounting link,
// the commission list, the page tree's pictures, the imprimatur and web
// check boxes, the job fields, the second costing-sheet button, the proof
// check after a recalculation, the simple mode's part, the costing
// edition's part tree and the plate and paper state pop-ups, through the
// window on the test server.
#include "tests/jobbag/jobbagsuite.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "framework/papireslemezallapotok.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/tagplallapot.h"
#include "jobbag/taska.h"
#include "costing/parts/vqnxtv.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/richedit.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "ui/framerichedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

namespace test_taska_lapelemek {

namespace {

using namespace jobbagteszt;

// Reads the dataset's current row, so the result depends on where the previous step left the
// cursor.
QString V(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }

// Runs every test against an editor that outlives the single test: TearDown closes its data and
// hides it, while TearDownTestSuite frees it. A test that needs the editor built for a particular
// installation therefore has to free it first and free it again when done.
class LapElemek : public JobbagSuite {
public:
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        // Both users are joined by code later: 42 is the connection's user and appears in the log
        // row, and both appear by name in the commission list. The conflict clause lets the insert
        // run when the rows are already there.
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek'), "
                    "(43, 'masik', 'Másik Ede') on conflict do nothing"));
        // The parameters are filled with defaults before the connection is opened with them, and
        // the user is attached to the opened connection last.
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    }
    static void TearDownTestSuite()
    {
        // The editor goes before the lock connection closes, because TearDown has shown that it
        // holds locks it releases through ZarFeloldas.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Tables are emptied here so that exact counts, such as one log row or two account rows,
        // do not depend on the previous test. States 0, 10 and 99 are inserted afresh; a test that
        // calls Urites again puts back state 10 itself.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from szamla; delete from parjog; delete from szamal;"
                    " delete from szamfo; delete from masolas; delete from dodez_fokonyvi_szamok;"
                    "insert into allapot (kod, nev) values (0, 'Felvéve'), (10, 'Új'), (99, 'Lezárt');"));
        // The user's rights are process-wide and are replaced as a whole; TearDown clears them so
        // that the next fixture starts without any.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 44, 45, 85};
        GetGyekData();
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        if (TTaskaForm* f = Taska::TaskaForm()) {
            // A test may stop in the middle of an edit, or leave one open on purpose as the
            // commission test does. The pending change is dropped first, then the pages and the
            // dataset are closed, and the lock is released after that.
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        // The hook is a global function pointer. Left set, the recalculation test's lambda would
        // also run in later tests that reach it.
        InterfacesHooks.VJBProofkellProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job 550, loaded into the editor.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        // The extra SQL is appended after the job's insert, so it may refer to bag 55 and job 550.
        // It must be passed in here, before GetTaska, if the load itself is to see it. The check
        // is an EXPECT since an ASSERT cannot be used in a function that returns a value.
        Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);") + extra);
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        // Frees the editor and creates nothing; the next Betoltes builds the new one. The
        // installation scope therefore has to be opened between the two calls.
        return f;
    }
    // The editor made again for another installation.
    static void UjSzerkeszto() { Taska::TaskaSzerkesztoFelszabaditas(); }
    // The picture a node shows is the image list's picture of that index.
    static bool NodeKep(TTaskaForm* f, const char* Node, int Kep)
    {
        // Both pictures are brought to one format because QImage comparison also compares the
        // format: the same pixels stored differently would count as unequal.
        const QImage van = f->Node(L(Node))->Item->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage kell = f->TaskaMenuKepek->Image(Kep).toImage().convertToFormat(QImage::Format_ARGB32);
        return van == kell;
    }
    // Searches by object name below the application object, so the pop-up need not belong to the
    // editor. The result is null when there is no such object yet.
    static TTagPLAllapot* PLAllapot() { return qApp->findChild<TTagPLAllapot*>(L("TagPLAllapot")); }
};

// ---------------------------------------------------------------- ledger account

TEST_F(LapElemek, TheLedgerAccountComboListsTheAccountsOnlyWhereTheAccountingLinkApplies)
{
    // The rows go in with 5812 first. Picking the second row later and getting 5812 thus proves
    // the ordering by code, as insertion order would give 5811.
    Db().Exec(L("insert into dodez_fokonyvi_szamok (libfksz_kod, libfksz_nev) values "
                "('5812', 'Szolgáltatás'), ('5811', 'Anyag')"));
    // Installation 364 has the accounting link and 100 does not. Each round empties the data,
    // frees the editor, opens the scope and then loads, in that order, so that the editor is built
    // under the round's own installation.
    for (int kod : {364, 100}) {
        SCOPED_TRACE(kod);
        Urites();
        Db().Exec(L("insert into allapot (kod, nev) values (10, 'Új')"));
        UjSzerkeszto();
        tvxtest::TInstallationScope ny(kod);
        TTaskaForm* f = Betoltes();
        const bool link = kod == 364;
        // isHidden reports the item's own flag. isVisible would be false in both rounds here,
        // because the form has not been shown yet.
        EXPECT_EQ(!f->Item(L("lc_dbluc_kvlibra_fokonyi_szla"))->isHidden(), link);
        if (!link) {
            // Without the link the query object is not created at all, so code using it has to
            // allow for null.
            EXPECT_EQ(f->FKVDodez_SzlaQuery, nullptr);
            continue;
        }
        ASSERT_NE(f->FKVDodez_SzlaQuery, nullptr);
        EXPECT_EQ(f->FKVDodez_SzlaQuery->RecordCount(), 2);
        auto* combo = f->findChild<TcxLookupComboBox*>(L("dbluc_kvlibra_fokonyi_szla"));
        ASSERT_NE(combo, nullptr);
        // ordered by code: the second row is 5812
        combo->PickRecord(2);
        EXPECT_EQ(V(f->Taska, "tas_dodez_fokonyvi_szam"), L("5812"));
        f->Taska->Post();
        EXPECT_EQ(R(L("select tas_dodez_fokonyvi_szam from taska where szam=55")), "5812\n");
        // the list is read again when the editor is shown
        Db().Exec(L("insert into dodez_fokonyvi_szamok values ('5813', 'Bérmunka')"));
        f->show();
        EXPECT_EQ(f->FKVDodez_SzlaQuery->RecordCount(), 3);
        f->hide();
    }
    // The last round leaves an editor built for installation 100; it is freed so that the next
    // test does not inherit it.
    UjSzerkeszto();
}

// ---------------------------------------------------------------- rich-text notes

TEST_F(LapElemek, TheFiveNotesAreRichTextFramesBoundToTheirColumnsAndRefreshTheirNodes)
{
    TTaskaForm* f = Betoltes(L("update taska set nyommemo='Négy szín' where szam=55;"));
    // The frames name their data source; it resolves when the editor is shown.
    f->show();
    // The names are collected and sorted, so the test fixes which five columns have a frame but
    // not the order in which RichEditFrames returns them.
    QStringList mezok;
    for (TRichEditFrame* re : f->RichEditFrames()) {
        mezok << re->Field()->FieldName();
        EXPECT_FALSE(re->Format->isHidden()) << re->objectName().toStdString();
        EXPECT_EQ(re->objectName(), re->Field()->FieldName());
    }
    mezok.sort();
    EXPECT_EQ(mezok.join(L(",")), L("alvmemo,elomemo,kotmemo,nyommemo,szallmemo"));
    auto* elo = f->findChild<TRichEditFrame*>(L("elomemo"));
    auto* nyom = f->findChild<TRichEditFrame*>(L("nyommemo"));
    EXPECT_EQ(nyom->Editor->RichEdit()->toPlainText(), L("Négy szín"));
    // Only nyommemo was given text before the load, so its node is bold while the empty elomemo
    // leaves its node plain.
    EXPECT_FALSE(f->Node(L("elo"))->tcBold);
    EXPECT_TRUE(f->Node(L("nyomas"))->tcBold);

    // typed text is stored as rich text; leaving the note makes its node bold
    f->show();
    // textCursor returns a copy, but inserting through it changes the document itself. The exit
    // handler is then called by hand, since the test moves no real focus.
    elo->Editor->RichEdit()->textCursor().insertText(L("Lakkozás"));
    elo->Editor->OnExit(elo->Editor);
    EXPECT_TRUE(f->Node(L("elo"))->tcBold);
    f->Taska->Post();
    const std::string tarolt = R(L("select elomemo from taska where szam=55"));
    // rfind with position 0 matches only at the start, so this is a prefix test for the RTF
    // header. The next check looks for "Lakk" and not the whole word, because RTF may store the
    // accented letter as an escape.
    EXPECT_EQ(tarolt.rfind("{\\rtf", 0), 0u) << tarolt;
    EXPECT_NE(tarolt.find("Lakk"), std::string::npos) << tarolt;
    f->hide();
}

// ---------------------------------------------------------------- page tree pictures and the imprimatur box

TEST_F(LapElemek, NodesShowTheirPicturesAndTheImprimaturBoxPutsItsToDoOnAndOff)
{
    // In taskatodo, type 7 is the imprimatur. State 5 means not needed and 0 means open, as the
    // checks below show when the box is ticked and cleared.
    TTaskaForm* f = Betoltes(L("insert into taskatodo (taska, tipus, allapot) values (55, 7, 5);"));
    EXPECT_TRUE(NodeKep(f, "infolap", 4));
    EXPECT_TRUE(NodeKep(f, "szamla", 10));
    EXPECT_TRUE(NodeKep(f, "problemak", 2));
    // the imprimatur to-do is not needed: its picture is 7
    EXPECT_FALSE(f->cbImprimalas->isChecked());
    EXPECT_TRUE(NodeKep(f, "imprimalas", 7));

    // The form has to be visible for the box to ask its question and touch the to-do; the end of
    // this test covers the hidden case.
    f->show();
    {
        // The script is set up before the box changes because the dialog opens inside setChecked.
        // The closing brace ends the script, so the second question gets one of its own.
        TDialogScript s;
        s.Expect(L("Felveszi a feladatot a feladatok közé?\nTípus:Imprimálás"), L("Igen"), TDialogScript::Exact);
        f->cbImprimalas->setChecked(true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(f->Taska->FieldByName(L("imprimalas"))->AsBoolean());
    EXPECT_EQ(R(L("select allapot from taskatodo where taska=55 and tipus=7")), "0\n");
    // an open to-do: picture 15, the node bold and the to-do in the warnings
    EXPECT_TRUE(NodeKep(f, "imprimalas", 15));
    EXPECT_TRUE(f->Node(L("imprimalas"))->tcBold);
    EXPECT_TRUE(f->TaskaFeladatok->toPlainText().contains(L("Imprimálás: Aktív"))) << f->TaskaFeladatok->toPlainText().toStdString();
    {
        TDialogScript s;
        s.Expect(L("Leveszi a Imprimálás-t a feladatok közül?"), L("Igen"), TDialogScript::Exact);
        f->cbImprimalas->setChecked(false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Clearing the box keeps the row and returns it to state 5; it is not deleted.
    EXPECT_EQ(R(L("select allapot from taskatodo where taska=55 and tipus=7")), "5\n");
    EXPECT_TRUE(NodeKep(f, "imprimalas", 7));
    EXPECT_FALSE(f->TaskaFeladatok->toPlainText().contains(L("Imprimálás")));
    f->hide();

    // hidden, the box only sets the column and asks nothing
    f->cbImprimalas->setChecked(true);
    EXPECT_TRUE(f->Taska->FieldByName(L("imprimalas"))->AsBoolean());
    EXPECT_EQ(R(L("select allapot from taskatodo where taska=55 and tipus=7")), "5\n");
}

TEST_F(LapElemek, WithoutImprimaturToDoTheTickedBoxShowsPictureSixAfterALoad)
{
    // No to-do row is inserted here, so the picture comes from the column alone: 6, against 15 for
    // an open to-do and 7 for one not needed.
    TTaskaForm* f = Betoltes(L("update taska set imprimalas=true where szam=55;"));
    EXPECT_TRUE(f->cbImprimalas->isChecked());
    EXPECT_TRUE(NodeKep(f, "imprimalas", 6));
    EXPECT_TRUE(f->Node(L("imprimalas"))->tcBold);
}

// ---------------------------------------------------------------- commission list

TEST_F(LapElemek, TheCommissionListFollowsPartnerClosingDateAndTheInvoicedAmount)
{
    // The closing date 2026-12-10 picks the commissions. For partner 7, user 42's December range
    // contains it and user 43's 2025 range does not, which leaves one row. For partner 8, user
    // 43's range covers all of 2026.
    TTaskaForm* f = Betoltes(L("update taska set lezarasd='2026-12-10' where szam=55;"
                               "insert into partner (code, company) values (8, 'Másik Kft');"
                               "insert into parjog (partner, userkod, tol, ig, jutalek) values "
                               "(7, 42, '2026-12-01', '2026-12-31', 12.5), (7, 43, '2025-01-01', '2025-12-31', 5),"
                               "(8, 43, '2026-01-01', '2026-12-31', 3);"
                               "insert into szamfo (kod, partner) values (900, 7), (901, 7);"
                               "update szamfo set storno=true where kod=901;"
                               "insert into szamal (kod, tipus, taska, db, netto) values (900, 0, '2026/55', 10, 100),"
                               " (900, 1, '2026/55', 1, 50), (901, 0, '2026/55', 1, 70);"));
    ASSERT_TRUE(f->JutalekUser->Active());
    ASSERT_EQ(f->JutalekUser->RecordCount(), 1);
    EXPECT_EQ(V(f->JutalekUser, "nev"), L("Teszt Elek"));
    EXPECT_EQ(f->JutalekUser->FieldByName(L("jutalekft"))->AsInteger(), 0);
    // "Számítás": the invoiced amount (not the cancelled invoice, not type 1
    // lines) and the commission on it
    f->Gomb(L("BitBtn79"))->click();
    // Worked out from the rows above: invoice 900 has one type 0 line, 10 × 100 = 1000. Its type 1
    // line of 50 and the 70 on cancelled invoice 901 are left out. The commission is 12.5% of
    // 1000, that is 125.
    EXPECT_EQ(f->findChild<QLineEdit*>(L("Szamlazott"))->text(), L("1000"));
    ASSERT_EQ(f->JutalekUser->RecordCount(), 1);
    EXPECT_EQ(f->JutalekUser->FieldByName(L("jutalekft"))->AsInteger(), 125);
    EXPECT_EQ(f->JutalekUser->FieldByName(L("jutalekft"))->DisplayText().trimmed(), L("125"));
    // another partner: its commissions
    f->Taska->FieldByName(L("partner"))->SetAsInteger(8);
    ASSERT_EQ(f->JutalekUser->RecordCount(), 1);
    EXPECT_EQ(V(f->JutalekUser, "nev"), L("Másik Ede"));
    f->TablakBezarasa();
    EXPECT_FALSE(f->JutalekUser->Active());
}

// ---------------------------------------------------------------- small fields and buttons

TEST_F(LapElemek, WebBoxAndJobFieldsWriteTheirRows)
{
    TTaskaForm* f = Betoltes();
    EXPECT_FALSE(f->cbWebre->isChecked());
    f->cbWebre->setChecked(true);
    EXPECT_TRUE(f->Taska->FieldByName(L("webre"))->AsBoolean());
    f->Taska->Post();
    EXPECT_EQ(R(L("select webre from taska where szam=55")), "t\n");
    // The bag is loaded again so that the ticked box is known to come from the stored row and not
    // from the earlier click.
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    EXPECT_TRUE(f->cbWebre->isChecked());

    // leaving a job field posts the job
    auto* meretz = f->findChild<TcxDBTextEdit*>(L("dbe_meretz"));
    ASSERT_NE(meretz, nullptr);
    f->show();
    // Typing puts the job dataset into edit state, and the exit handler posts it. The handler is
    // called directly because no focus change takes place.
    meretz->SetEditingText(L("35"));
    EXPECT_NE(f->Munka->State(), dsBrowse);
    meretz->OnExit(meretz);
    EXPECT_EQ(f->Munka->State(), dsBrowse);
    EXPECT_EQ(R(L("select meretz from munka where kod=550")), "35.00\n");
    f->hide();
}

TEST_F(LapElemek, BothCostingSheetButtonsOpenTheCostingHeaderEachInItsFamily)
{
    // One case: the installation code, the button to click, and the layout item that must be
    // hidden there because it belongs to the other family.
    struct Eset {
        int Kod;
        const char* Gomb;
        const char* Rejtett;
    };
    for (const Eset& e : {Eset{1, "BitBtn12", "lcbtnkalklap2"}, Eset{100, "btnkalklap2", "lcTaskafejlec"}}) {
        SCOPED_TRACE(e.Kod);
        Urites();
        Db().Exec(L("insert into allapot (kod, nev) values (10, 'Új')"));
        UjSzerkeszto();
        tvxtest::TInstallationScope ny(e.Kod);
        TTaskaForm* f = Betoltes();
        EXPECT_TRUE(f->Item(L(e.Rejtett))->isHidden());
        TDialogScript s;
        // The costing form is modal and runs inside click, so its answer has to be registered
        // first. Returning mrCancel closes it at once; without an answer the click would not come
        // back.
        s.ExpectForm(L("TKalkForm"), [](TForm*) { return mrCancel; });
        f->Gomb(L(e.Gomb))->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    UjSzerkeszto();
}

TEST_F(LapElemek, TheProofCheckIsShownAgainAfterARecalculation)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(238);
    TTaskaForm* f = Betoltes();
    auto* proof = f->findChild<QLineEdit*>(L("teProofEllenorzes"));
    ASSERT_NE(proof, nullptr);
    EXPECT_EQ(proof->text(), L("Beolvasásra vár"));
    // The hook stands in for the installation's own rule and sets proofkell to 2 during
    // Rekalktaska. The text must change from waiting to not needed without a new load. Only its
    // beginning is compared, as user data follows.
    InterfacesHooks.VJBProofkellProc = [](TDataSet* T) { T->FieldByName(L("proofkell"))->SetAsInteger(2); };
    f->Rekalktaska();
    EXPECT_TRUE(proof->text().startsWith(L("Nem szükséges Felhasználó: "))) << proof->text().toStdString();
    UjSzerkeszto();
}

TEST_F(LapElemek, InSimpleModeTheLoadHandsThePartToTheEmbeddedEditor)
{
    TagSzerkesztoInit::Initialization();
    // The bag's egyszerutechmod and the part's techkod are both 50, which ties part 5500 to the
    // embedded editor for that technology.
    TTaskaForm* f = Betoltes(L("update taska set egyszerumod=true, egyszerutechmod=50 where szam=55;"
                               "insert into tag (kod, munka, techkod, oldal, maxoldal) values (5500, 550, 50, 4, 8);"));
    ASSERT_TRUE(f->EgyszeruMod);
    TTagTechFormKezelo* k = f->AktivTechFormKezelo();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->dTag, nullptr);
    ASSERT_TRUE(k->dTag->Active());
    EXPECT_EQ(k->dTag->FieldByName(L("kod"))->AsInteger(), 5500);
    // Handing over the part during a load must not count as the user changing it.
    EXPECT_FALSE(f->TagModositasvan);
}

// ---------------------------------------------------------------- the costing edition's part tree

TEST_F(LapElemek, TheCostingEditionsPartTreeFollowsThePartsAndNeverCloses)
{
    UjSzerkeszto();
    tvxtest::TInstallationScope ny(488);
    // A tag_parent of -1 marks a top-level part, and tag_fosorszam orders siblings. The tree is
    // 5501 > 5502 > 5504, with 5503 as the second root.
    TTaskaForm* f = Betoltes(L("insert into tag (kod, munka, tipus, oldal, tag_parent, tag_fosorszam) values "
                               "(5501, 550, 1, 16, -1, 1), (5502, 550, 1, 4, 5501, 1), (5503, 550, 1, 32, -1, 2),"
                               "(5504, 550, 1, 8, 5502, 1);"));
    ASSERT_NE(f->VQNXTVForm, nullptr);
    QTreeWidget* t = f->tvTagok;
    // The editor's tvTagok is the very widget owned by the part form, not a copy, so either name
    // reaches the same tree.
    ASSERT_EQ(t, f->VQNXTVForm->tvTagok);
    EXPECT_EQ(t->parentWidget(), f->Item(L("lcTagok")));
    EXPECT_EQ(t->columnCount(), 11);
    EXPECT_EQ(t->headerItem()->text(TVQNXTVForm::colOldal), L("Oldal"));
    ASSERT_EQ(t->topLevelItemCount(), 2);
    QTreeWidgetItem* fo = t->topLevelItem(0);
    ASSERT_EQ(fo->childCount(), 1);
    ASSERT_EQ(fo->child(0)->childCount(), 1);
    EXPECT_EQ(fo->child(0)->child(0)->text(TVQNXTVForm::colKod), L("5504"));
    EXPECT_EQ(fo->child(0)->text(TVQNXTVForm::colFelso), L("5501"));
    EXPECT_EQ(fo->text(TVQNXTVForm::colNev), V(f->TaskaTag, "tipusnev"));
    // collapsing is refused
    t->collapseItem(fo);
    EXPECT_TRUE(fo->isExpanded());
    // a node moves the part list, typing searches the pages, the list moves the tree
    t->setCurrentItem(fo->child(0));
    // Page counts are 16, 4, 8 and 32, so the search for 32 below can match only part 5503.
    EXPECT_EQ(f->TaskaTag->FieldByName(L("kod"))->AsInteger(), 5502);
    t->keyboardSearch(L("32"));
    EXPECT_EQ(f->TaskaTag->FieldByName(L("kod"))->AsInteger(), 5503);
    f->TaskaTag->Locate(L("kod"), 5504);
    EXPECT_EQ(t->currentItem()->data(0, TVQNXTVForm::KodSzerep).toInt(), 5504);
    // a reopened list is built again and stays on its part; two parts that
    // name each other as parent are both shown
    Db().Exec(L("insert into tag (kod, munka, tipus, oldal, tag_parent) values (5505, 550, 1, 2, 5503),"
                " (5506, 550, 1, 2, 5507), (5507, 550, 1, 2, 5506)"));
    // Parts 5506 and 5507 cannot be reached from any root, as each is the other's child. A build
    // that walked down from the roots would lose them, and one that followed parents without a
    // stop would not end.
    f->AfterTagPLSet(5504);
    ASSERT_EQ(t->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(t->currentItem()->data(0, TVQNXTVForm::KodSzerep).toInt(), 5504);
    int db = 0;
    for (QTreeWidgetItemIterator i(t); *i; ++i)
        ++db;
    // Four parts from the load plus three new ones make seven nodes; a part shown twice or dropped
    // would change the count.
    EXPECT_EQ(db, 7);

    // a double click opens the part like the grid's
    int modositas = 0;
    // The button's own handlers are removed so that the click is counted and does not open the
    // part editor.
    QObject::disconnect(f->btnKalkModositas, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(f->btnKalkModositas, &QPushButton::clicked, f, [&] { ++modositas; });
    f->show();
    f->Item(L("lcbtnKalkModositas"))->setVisible(true);
    // The signal is emitted directly on 5503 while the list still stands on 5504, so the check on
    // the code also proves that the double click moves the list first.
    Q_EMIT t->itemDoubleClicked(t->topLevelItem(1), 0);
    EXPECT_EQ(modositas, 1);
    EXPECT_EQ(f->TaskaTag->FieldByName(L("kod"))->AsInteger(), 5503);
    // Freeing the editor also drops the connection whose lambda refers to the local counter.
    UjSzerkeszto();
}

// ---------------------------------------------------------------- plate and paper states

TEST_F(LapElemek, ThePlateAndPaperMenusSetThePartsStateSilentlyAndReloadTheParts)
{
    TTaskaForm* f = Betoltes(L("insert into tag (kod, munka, tipus, lallapot, pallapot) values "
                               "(5501, 550, 1, 2, 0), (5502, 550, 1, 0, 0);"
                               "insert into masolas (taska, tag) values (55, 5501), (55, 5502);"));
    // The manager is global, so the notification flag set here is put back before the test goes
    // on; otherwise later changes to state 13 would send messages too.
    GlobalLemezAllapotKezelo()->AllapotObjektum(13)->ErtesitesKell = true;
    f->TaskaTag->Locate(L("kod"), 5501);
    // The argument selects the menu: true for plates, false for paper. The pop-up does not block,
    // so the test can look at it and trigger its actions while it is open.
    f->TagAllapotPopup(true);
    TTagPLAllapot* pl = PLAllapot();
    ASSERT_NE(pl, nullptr);
    EXPECT_TRUE(pl->pmLemez->isVisible());
    EXPECT_TRUE(pl->Csendben);
    EXPECT_EQ(pl->tagkod, 5501);
    // the states the manager does not offer are hidden; the captions are the states' names
    EXPECT_FALSE(pl->Elem(true, 16)->isVisible());
    EXPECT_EQ(pl->Elem(true, 13)->text(), GlobalLemezAllapotKezelo()->AllapotObjektum(13)->Nev());
    EXPECT_FALSE(pl->Elem(false, 100)->isVisible());

    // plate state 13: no question, the copy rows' plates marked, the log
    // row and the state's message, the part list read again on the part
    pl->Elem(true, 13)->trigger();
    // Triggering an action from code does not close its menu, so it is hidden by hand.
    pl->pmLemez->hide();
    EXPECT_EQ(R(L("select lallapot from tag where kod=5501")), "13\n");
    // Log type 4 is a plate change and 5, seen further down, a paper change; the row holds the
    // part, the new state and the user.
    EXPECT_EQ(R(L("select concat_ws('|', tipus, kod, allapot, userkod) from autolog order by id")), "4|5501|13|42\n");
    // State 13 marks the two plate columns and leaves the copy columns alone. Part 5502 in the
    // same bag stays unmarked, so the update goes by part and not by bag.
    EXPECT_EQ(R(L("select concat_ws('|', tag, lemez1, lemez2, masol1, masol2) from masolas order by tag")),
              "5501|t|t|f|f\n5502|f|f|f|f\n");
    EXPECT_EQ(f->TaskaTag->FieldByName(L("lallapot"))->AsInteger(), 13);
    EXPECT_EQ(f->TaskaTag->FieldByName(L("kod"))->AsInteger(), 5501);
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 301);
    EXPECT_EQ(Uzenetek[0].Taska, 55);
    EXPECT_TRUE(Uzenetek[0].Uzenetszoveg.startsWith(L("Lemez állapot változott: "))) << Uzenetek[0].Uzenetszoveg.toStdString();
    EXPECT_TRUE(Uzenetek[0].Uzenetszoveg.endsWith(L("Új állapot: ") + pl->Elem(true, 13)->text()));
    GlobalLemezAllapotKezelo()->AllapotObjektum(13)->ErtesitesKell = false;

    // the same state again changes nothing
    f->TagAllapotPopup(true);
    pl->Elem(true, 13)->trigger();
    pl->pmLemez->hide();
    EXPECT_EQ(R(L("select count(*) from autolog")), "1\n");

    // plate state 3 marks all four; the paper state of the other part
    f->TagAllapotPopup(true);
    pl->Elem(true, 3)->trigger();
    pl->pmLemez->hide();
    EXPECT_EQ(R(L("select concat_ws('|', lemez1, lemez2, masol1, masol2) from masolas where tag=5501")), "t|t|t|t\n");
    f->TaskaTag->Locate(L("kod"), 5502);
    f->TagAllapotPopup(false);
    EXPECT_TRUE(pl->pmPapir->isVisible());
    EXPECT_EQ(pl->tagkod, 5502);
    pl->Elem(false, 2)->trigger();
    pl->pmPapir->hide();
    EXPECT_EQ(R(L("select pallapot from tag where kod=5502")), "2\n");
    EXPECT_EQ(R(L("select concat_ws('|', tipus, kod, allapot) from autolog order by id desc limit 1")), "5|5502|2\n");
    EXPECT_EQ(f->TaskaTag->FieldByName(L("pallapot"))->AsInteger(), 2);
    // Still the one message from state 13: neither plate state 3 nor paper state 2 added another.
    EXPECT_EQ(Uzenetek.size(), 1);
}

TEST_F(LapElemek, AskedStateChangesStopOnNo)
{
    Taska(L("insert into munka (kod, taska, verzio) values (550, 55, 0);"
            "insert into tag (kod, munka, tipus, lallapot, pallapot) values (5501, 550, 1, 2, 0);"));
    // An object made outside the editor, with Csendben left unset, so it asks before changing
    // anything. The part and its present plate state, which the editor's pop-up call would supply,
    // are filled in by hand; 2 matches the stored row.
    TTagPLAllapot pl;
    pl.tagkod = 5501;
    pl.lallapot = 2;
    int utana = 0;
    pl.AfterSetPLAllapot = [&](QAction*) { ++utana; };
    {
        TDialogScript s;
        s.Expect(L("Átállítja a lemez állapotot?"), L("Nem"), TDialogScript::Exact);
        pl.Elem(true, 4)->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // After No the stored state remains 2, and the callback is not run either, as the final count
    // shows.
    EXPECT_EQ(R(L("select lallapot from tag where kod=5501")), "2\n");
    {
        TDialogScript s;
        s.Expect(L("Átállítja a papír állapotot?"), L("Igen"), TDialogScript::Exact);
        pl.Elem(false, 3)->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select pallapot from tag where kod=5501")), "3\n");
    // Of the two triggers only the accepted paper change reached the callback, so it can be relied
    // on to mean that a state was set.
    EXPECT_EQ(utana, 1);
}

}  // namespace

}  // namespace test_taska_lapelemek

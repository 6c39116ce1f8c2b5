// The materials page of the job-bag editor, as the page of a real editor:
// the job bag's requisitions, deleting them per installation (kept as
// deleted with the reason on 372 and 3730), copying one as a new unissued
// requisition, approving, and an empty list's "Módosítás" starting a new
// requisition from the calculation.
#include "purchasing/orders/taskaterheles.h"

#include "costing/editor/igenyles.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/nm/nminit.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "purchasing/merchant/purchasinginit.h"
#include "tests/support/businesssuite.h"
#include "tests/jobbag/szerkesztokapcsolat.h"
#include "tests/support/globalscopes.h"
#include "ui/frmgetvalue.h"
#include "ui/tervixdatasethistorylog.h"

#include <QAction>
#include <QMenu>

#include <memory>

#include <gtest/gtest.h>

namespace test_taskaterheles {

namespace {

// Fixture with two job bags, written afresh before each test: 900 with three requisitions and 901
// with none. Lap opens the real editor on one of them and hands back its materials page, the tests
// call the page's handlers, and Sorok or a query then reads the terhel table, so the checks see
// what was stored and not only what the grid shows.
class AnyagLap : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The connection is opened after the suite's own set-up and closed before its tear-down,
        // so the two nest. User 952 is also the one in FUser and the userkod of the seeded job
        // bags.
        jobbagteszt::SzerkesztoKapcsolatNyitas(952, QStringLiteral("anyagteszt"), QStringLiteral("Teszt Anna"));
    }
    static void TearDownTestSuite()
    {
        jobbagteszt::SzerkesztoKapcsolatZaras();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // The requisitions of 900 cover three states: 1 is requested (0), 2 is issued in full (3,
        // dbok equal to db) and 3 is approved (1). The sequence is set to 100 last, so the next
        // code drawn is 101 and cannot meet the fixed ones; the tests find new rows by kod > 3 or
        // max(kod).
        Db().Exec("truncate tvxdb_zarolasok, naplo, autolog, terhel, munka, tag, taskatodo restart identity cascade;"
                  "delete from taska where szam in (900, 901);"
                  "insert into taska (szam, taskaszam, cim, allapot, userkod) values"
                  " (900, 'T-2026/15', 'Katalógus', 10, 952), (901, 'T-2026/16', 'Üres', 10, 952);"
                  "update taska set utannyomas = 'T-2026/15' where szam = 901;"
                  "insert into munka (kod, taska, cim, pld) values (700, 900, 'Katalógus', 1000),"
                  " (710, 901, 'Üres', 10);"
                  "insert into tag (kod, munka, papirnev, papirsuly) values (701, 700, 'Ofszet', 80), (711, 710, 'Karton', 250);"
                  "insert into terhel (kod, taska, tag, nev, db, dbok, allapot, leiras) values"
                  " (1, 900, 701, 'Ofszet', 100, 0, 0, 'első'), (2, 900, 701, 'Ofszet', 50, 50, 3, 'kiadott'),"
                  " (3, 900, 701, 'Karton', 10, 0, 1, 'jóváhagyott');"
                  "select setval('terhel_kod_seq', 100)");
        // The rights are held outside the fixture and replaced here before any page exists;
        // TearDown empties them so that they do not reach the next test.
        TervixJogok::FelhasznaloJogai() = {6, 85, 401};
        GetGyekData();
        JobbagInit::Initialization();
        PurchasingInit::Initialization();
    }
    void TearDown() override
    {
        jobbagteszt::TaskaSzerkesztoBezaras();
        TervixJogok::FelhasznaloJogai().clear();
    }

    // The page of the job bag in the editor.
    TTaskaTerhelesForm* Lap(const char* aTaskaszam)
    {
        // The page exists only inside the editor, so the editor is created first, then the job bag
        // loaded by its number and the "anyag" node selected. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value; findChild gives null when there is no
        // such page, which is why each caller asserts the result.
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* t = Taska::TaskaForm();
        EXPECT_TRUE(t->GetTaska(QString::fromUtf8(aTaskaszam)));
        EXPECT_TRUE(t->ValasztNode(QStringLiteral("anyag")));
        return t->findChild<TTaskaTerhelesForm*>();
    }
    // Flattens the whole table into one string in code order, as kod:allapot:dbok:leiras; the
    // seeded rows read "1:0:0:első 2:3:50:kiadott 3:1:0:jóváhagyott". Without the coalesce a null
    // leiras would make its row's text null, and string_agg would drop that row silently.
    static QString Sorok()
    {
        return Db().QueryValue("select string_agg(kod || ':' || allapot || ':' || dbok || ':' || coalesce(leiras, ''),"
                               " ' ' order by kod) from terhel");
    }
    // As a member it is in force from before SetUp until after TearDown.
    tvxtest::TUserScope FUser{952, QStringLiteral("Teszt Anna")};
};

// The cases run on the same rows and build on each other, so their order matters: the second
// removes row 1, the third marks row 3, and the fourth still expects both results.
TEST_F(AnyagLap, TheJobBagsRequisitionsAndDeletionPerInstallation)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);
    ASSERT_EQ(lap->Terhel->RecordCount(), 3);
    ASSERT_TRUE(lap->Terhel->Locate("kod", 2));
    EXPECT_EQ(lap->Terhel->FieldByName("allapotnev")->AsString(), "Kiadva");
    EXPECT_EQ(lap->tvTag->DataController()->RecordCount(), 1);

    struct TEset {
        int Nyomda, Kod;
        const char* Valasz;   // the reason given, or nullptr when refused
        // The whole table after the case, not just the row touched, so a change to a neighbour
        // shows as well.
        const char* Vart;
    } esetek[] = {
        {1, 3, nullptr, "1:0:0:első 2:3:50:kiadott 3:1:0:jóváhagyott"},   // approved: refused
        {1, 1, "", "2:3:50:kiadott 3:1:0:jóváhagyott"},                      // requested: gone
        {372, 3, "Rossz papír", "2:3:50:kiadott 3:4:0:Rossz papír"},
        {3730, 2, "Maradt", "2:4:50:Maradt 3:4:0:Rossz papír"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope ny(e.Nyomda);
        ASSERT_TRUE(lap->Terhel->Locate("kod", e.Kod));
        TDialogScript s;
        // Valasz picks one of three dialogues: null expects only the refusal, an empty string the
        // question alone, and a text the question followed by the form asking for the reason. On
        // 372 and 3730 that text replaces leiras and the state becomes 4, while dbok stays: row 2
        // ends as 2:4:50:Maradt.
        if (!e.Valasz) {
            s.Expect("Az igénylés nem törölhető!", "OK", TDialogScript::Exact);
        } else {
            s.Expect("Valóban törli a kiválasztott tételt?", "Igen", TDialogScript::Exact);
            if (*e.Valasz)
                s.ExpectForm("Tfrm_GetValue", [&e](TForm* f) {
                    auto* g = qobject_cast<Tfrm_GetValue*>(f);
                    EXPECT_EQ(g->cxLabel1->text(), "Törlés indoklása:");
                    g->e_str->SetEditingText(QString::fromUtf8(e.Valasz));
                    g->b_OK->click();
                    return g->ModalResult();
                });
        }
        lap->TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(), QString::fromUtf8(e.Vart));
    }
    // Rows 2 and 3 are still listed although both are now in state 4; only row 1 has really left
    // the table.
    EXPECT_EQ(lap->Terhel->RecordCount(), 2);
}

// The copy is made from the issued row 2, so the reset can be seen: db 50, tag 701 and leiras are
// carried over, while dbok goes from 50 to 0 and allapot from 3 to 0.
TEST_F(AnyagLap, CopyIsANewUnissuedRequisitionAndApprovalMovesOn)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);
    ASSERT_TRUE(lap->Terhel->Locate("kod", 2));
    lap->MasolClick();
    EXPECT_EQ(Db().QueryValue("select string_agg(nev || ':' || db || ':' || dbok || ':' || allapot || ':' ||"
                              " tag || ':' || coalesce(leiras, ''), ' ') from terhel where kod > 3"),
              "Ofszet:50:0:0:701:kiadott");
    // The list stands on the new copy afterwards, hence the Locate back to row 1 before the
    // approval.
    EXPECT_EQ(lap->Terhel->FieldByName("kod")->AsInteger(), Db().QueryValue("select max(kod) from terhel").toInt());

    ASSERT_TRUE(lap->Terhel->Locate("kod", 1));
    {
        TDialogScript s;
        s.Expect("Valóban módosítja a kiválasztott tételt állapotát?", "Igen", TDialogScript::Exact);
        lap->JovahagyvaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select allapot from terhel where kod = 1"), "1");
    // The approval steps to row 2, and the second click below relies on this: it meets the issued
    // row without another Locate and must be refused.
    EXPECT_EQ(lap->Terhel->FieldByName("kod")->AsInteger(), 2) << "on the next row";
    {
        TDialogScript s;
        s.Expect("Az igénylés nem módosítható!", "OK", TDialogScript::Exact);
        lap->JovahagyvaClick();   // issued
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Two log entries are expected, the copy with state 0 and row 1 with state 1; the refused
    // click adds none. The copy's code is read back from the table instead of being written out.
    EXPECT_EQ(Db().QueryValue("select string_agg(kod || ':' || allapot, ' ' order by id) from autolog where tipus = 1"),
              QString("%1:0 1:1").arg(Db().QueryValue("select max(kod) from terhel")));
}

// Job bag 901 has a tag but no requisition, so "Módosítás" has no row to work on. The form that
// opens must already stand on job bag 901; it is cancelled, so the test ends there.
TEST_F(AnyagLap, ChangingOnAnEmptyListStartsANewRequisitionFromTheCalculation)
{
    TTaskaTerhelesForm* lap = Lap("T-2026/16");
    ASSERT_NE(lap, nullptr);
    EXPECT_TRUE(lap->Terhel->IsEmpty());
    TDialogScript s;
    s.ExpectForm("TIgenylesForm", [](TForm* f) {
        EXPECT_EQ(static_cast<TIgenylesForm*>(f)->Taska->FieldByName("szam")->AsInteger(), 901);
        return mrCancel;
    });
    lap->ModositasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}


// Installations 238 and 240 make and delete the requisitions through their
// edition's job-bag operations; the customer's paper-stock view opens on the
// installations that have it.
TEST_F(AnyagLap, TheEditionsRequisitionOperationsAndPaperStock)
{
    NMInit::Initialization();
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);
    // Declared in the test's own block, so 238 applies to all the clicks below; the loop further
    // down lays another installation over it for one pass at a time.
    tvxtest::TInstallationScope ny(238);
    const auto allapotok = [] {
        return Db().QueryValue("select string_agg(allapot::text, ',' order by kod) from terhel where taska = 900");
    };
    {
        TDialogScript s;
        s.Expect("Törli az összes utalványt?", "Igen", TDialogScript::Exact);
        // Row 2 is issued, so even after the "Igen" the list is refused as a whole and the states
        // stay 0,3,1. The update to 0 below removes that obstacle for the second try.
        s.Expect("Már van kiadott utalvány, a lista nem törölhető!", "OK", TDialogScript::Exact);
        lap->UjIgenylesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(allapotok(), "0,3,1");
    Db().Exec("update terhel set allapot = 0 where taska = 900");
    {
        TDialogScript s;
        s.Expect("Törli az összes utalványt?", "Igen", TDialogScript::Exact);
        lap->UjIgenylesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The old rows are kept in state 90 and one new row is made for the job bag's only tag, 701.
    // It comes last because its code is drawn from the sequence, above 1 to 3.
    EXPECT_EQ(allapotok(), "90,90,90,0");
    EXPECT_EQ(Db().QueryValue("select tag from terhel where taska = 900 and allapot = 0"), "701");
    EXPECT_EQ(lap->Terhel->RecordCount(), 4) << "the list reloaded";
    {
        TDialogScript s;
        s.Expect("Valóban törli az összes utalványt?", "Igen", TDialogScript::Exact);
        // On this installation the same button deletes the whole set and asks for no reason, so
        // the new row goes to 90 too.
        lap->TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(allapotok(), "90,90,90,90");

    // The paper-stock view: shown on 431 and 5060 only.
    for (int kod : {431, 5060, 1, 999}) {
        tvxtest::TInstallationScope n(kod);
        // A new form is created under each installation, so each pass sees the button as set up
        // for it. The form is never shown, and isVisible would be false everywhere; isHidden tells
        // whether the button itself was hidden.
        std::unique_ptr<TTaskaTerhelesForm, TFormDeleter> f(CreateForm<TTaskaTerhelesForm>(nullptr));
        EXPECT_EQ(!f->btnDzum->isHidden(), kod == 431 || kod == 5060) << kod;
    }
    TDialogScript s;
    s.ExpectForm("Tfrm_DzumPapirKeszlet", [](TForm*) { return mrCancel; });
    lap->btnDzum->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// "NAV2015 feladás" posts the job bag's number while the posting is on and
// swallows its failure; "Nem kell" sets the job bag's requisition to-do;
// "Módosítások" shows the requisition's change history.
TEST_F(AnyagLap, ThePostingTheToDoAndTheHistoryButtons)
{
    Db().Exec("insert into taskatodo (taska, tipus, allapot) values (900, 4, 0)");
    TTaskaTerhelesForm* lap = Lap("T-2026/15");
    ASSERT_NE(lap, nullptr);

    QStringList feladott;
    // The number is recorded before the throw, so the test can tell that the posting was reached
    // and that its failure stayed inside the click. The lambda refers to a local list, so the hook
    // has to be cleared before the test returns.
    InterfacesHooks.NavisionAnyagigenyFeladasProc = [&](const QString& Taskaszam) {
        feladott << Taskaszam;
        throw Exception(L("A szolgáltatás nem érhető el."));
    };
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), true);
    {
        tvxtest::TInstallationScope ny(1);
        lap->Nav2015Click();   // not a posting installation
    }
    {
        tvxtest::TInstallationScope ny(369);
        std::unique_ptr<TTaskaTerhelesForm, TFormDeleter> f(CreateForm<TTaskaTerhelesForm>(nullptr));
        EXPECT_FALSE(f->btnNav2015->isHidden());
        TDialogScript s;   // no message reaches the user
        // The click goes to the page opened earlier, under another installation, so the handler
        // has to look at the installation at the time of the click.
        lap->Nav2015Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    GlobalOpcioTabla()->WriteBool(QStringLiteral("JGNAV_AKTIV"), false);
    InterfacesHooks.NavisionAnyagigenyFeladasProc = nullptr;
    // One entry only: the click under installation 1 added nothing although the option was on.
    EXPECT_EQ(feladott, QStringList{L("T-2026/15")});

    EXPECT_EQ(lap->btnNemKell->text(), "Aktív");
    EXPECT_EQ(lap->btnNemKell->toolTip(), "Anyag utalványozás feladat");
    ASSERT_NE(lap->btnNemKell->menu(), nullptr);
    // The index counts from 0, so this is the fifth entry of the menu. It stores state 5 in the
    // seeded to-do row, and the button's text follows from "Aktív" to "Nem szükséges".
    lap->btnNemKell->menu()->actions().at(4)->trigger();
    EXPECT_EQ(Db().QueryValue("select allapot from taskatodo where taska = 900 and tipus = 4"), "5");
    EXPECT_EQ(lap->btnNemKell->text(), "Nem szükséges");

    Db().Exec("truncate tervix_history");
    // History is written for two requisitions, so that a window without the filter would list two
    // records instead of one.
    TervixDataSetHistoryLog::LogRecordHistory(L("terhel"), L("kod"), 3, 952, false, 0);
    TervixDataSetHistoryLog::LogRecordHistory(L("terhel"), L("kod"), 1, 952, false, 0);
    ASSERT_TRUE(lap->Terhel->Locate("kod", 3));
    TDialogScript s;
    s.ExpectForm("TfrmDataSetHistoryForm", [](TForm* f) {
        TClientDataSet* cs = static_cast<TfrmDataSetHistoryForm*>(f)->myCS;
        EXPECT_NE(cs, nullptr);
        // A plain if guards the use of cs, because ASSERT would need a lambda without a return
        // value.
        if (cs) {
            EXPECT_EQ(cs->RecordCount(), 1) << "the current requisition's only";
            EXPECT_EQ(cs->FieldByName("leiras")->AsString(), "jóváhagyott");
        }
        return mrCancel;
    });
    lap->btnModositasok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_taskaterheles

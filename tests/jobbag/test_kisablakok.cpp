// The small windows around a job bag on the test server: the signature
// order, the samples page, the closing date, the completion-report log and
// the user picker.

#include "communication/letters/vissza.h"
#include "jobbag/frmgetuser.h"
#include "jobbag/irka.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/taska.h"
#include "jobbag/taskalezardatum.h"
#include "jobbag/taskaminta.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QWidget>

#include <memory>
#include "hooks/jobbaghooks.h"
#include "platform/core/utf8.h"

namespace test_kisablakok {

namespace {

// Opens each small window with a TDialogScript handler standing in for the user, then compares
// what the handler saw, what the call returned and what the tables hold. The handlers run while
// the opening call is still waiting, so they must be queued before that call. Script.Ok() at the
// end of a test tells whether the expected windows and messages came.
class KisAblakTeszt : public jobbagteszt::JobbagSuite {
protected:
    // Names the tables these tests fill with fixed codes, where rows left by another test would
    // clash or be counted. As a member with an initializer it is built with the fixture object, so
    // Db() is already called before SetUp runs.
    tvxtest::TTruncateEachTest FUres{
        Db(), {"irka", "taskaminta", "termellog", "program", "felhasznalo", "csoport", "csopuser", "tervixszotar"}};
};

TEST_F(KisAblakTeszt, SignatureOrderTotalsSectionsAndPagesAndDropsEmptyRowsOnClose)
{
    Taska();
    // Comes before the call through IvsorrendProc, which is a variable and not the form's own
    // function.
    JobbagInit::Initialization();
    TDialogScript script;
    script.ExpectForm(L("TIrkaForm"), [](TForm* w) {
        auto* f = qobject_cast<TIrkaForm*>(w);
        // The pages are 2*16 + 1*8 + 0*4 = 40, so the row with db 0 adds nothing to the total.
        for (auto [db, oldal] : {std::pair{2, 16}, {1, 8}, {0, 4}}) {
            f->btnUjSorClick();
            f->IrkaSQL->FBN(L("db"))->SetAsInteger(db);
            f->IrkaSQL->FBN(L("oldal"))->SetAsInteger(oldal);
            f->IrkaSQL->Post();
        }
        // Puts the cursor on a known row, so that the RecNo check can tell whether Osszesen moved
        // it.
        f->IrkaSQL->First();
        EXPECT_EQ(f->Osszesen(), L("3 tag, 40 oldal."));
        EXPECT_EQ(f->IrkaSQL->RecNo(), 1);   // the position is kept
        return mrCancel;
    });
    // The editor's "Ívsorrend" reaches the window through its variable.
    Taska::IvsorrendProc(55);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The row with db 0 was posted and counted above, yet is gone once the window has closed, even
    // though it closed with mrCancel.
    EXPECT_EQ(R(L("select taska, db, oldal from irka order by kod")), "55|2|16\n55|1|8\n");
}

TEST_F(KisAblakTeszt, ADeletedSampleLeavesTheListAndKeepsItsDeletionData)
{
    Taska();
    Db().Exec(L("insert into tervixszotar (kod, szuro, nev) values (1, 'taskaminta', 'Nyomdai minta'),"
                " (2, 'taskaminta', 'Archív'), (3, 'mas', 'Más');"));
    std::unique_ptr<TTaskaMintaForm> f(CreateForm<TTaskaMintaForm>(nullptr));
    // The entry with szuro 'mas' is not offered.
    EXPECT_EQ(f->cbTipus->count(), 2);
    EXPECT_EQ(f->cbTipus->itemText(0), L("Archív"));
    f->Megnyitas(55);
    // The list is ordered by name, so index 1 is 'Nyomdai minta' with kod 1, the type that both
    // new samples get.
    f->cbTipus->setCurrentIndex(1);
    f->btnUjSorClick();
    f->MintaSQL->FBN(L("tasminta_db"))->SetAsFloat(5);
    f->MintaSQL->Post();
    f->btnUjSorClick();
    f->MintaSQL->FBN(L("tasminta_db"))->SetAsFloat(2);
    f->MintaSQL->Post();
    EXPECT_EQ(f->MintaSQL->FBN(L("tasminta_tipusnev"))->AsString(), L("Nyomdai minta"));
    TDialogScript script;
    script.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    // The cursor is on the sample posted last, the one with quantity 2, so that is the row
    // deleted.
    f->btnTorlesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->MintaSQL->RecordCount(), 1);
    // Deleting only marks the row: it stays in the table with tasminta_x_aktiv false and the
    // deleting user and time filled in, while the sample with quantity 5 is unchanged.
    EXPECT_EQ(R(L("select tasminta_taska, tasminta_tipuskod, tasminta_db, tasminta_x_ins_user, tasminta_x_aktiv,"
                  " tasminta_x_del_user, tasminta_x_del_date is not null from taskaminta order by tasminta_kod")),
              "55|1|5.00|42|t|<null>|f\n55|1|2.00|42|f|42|t\n");
}

TEST_F(KisAblakTeszt, ClosingDateDefaultsToTodayAndCancelReturnsFalse)
{
    TDialogScript script;
    script.ExpectForm(L("TTaskalezarDatumForm"), [](TForm* w) {
        auto* f = qobject_cast<TTaskalezarDatumForm*>(w);
        EXPECT_EQ(f->Datum->date(), QDate::currentDate());
        f->Datum->setDate(QDate(2026, 12, 3));
        return mrOk;
    });
    script.ExpectForm(L("TTaskalezarDatumForm"), L("Mégsem"));
    TDateTime d = 0;
    EXPECT_TRUE(TaskalezarDatum::LezarasDatum(d));
    EXPECT_EQ(DateTimeToQDateTime(d).date(), QDate(2026, 12, 3));
    // Reset so that the check after the cancelled call proves the variable was left alone; the
    // first call had put a date in it.
    d = 0;
    EXPECT_FALSE(TaskalezarDatum::LezarasDatum(d));
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(KisAblakTeszt, CompletionLogWithAJobBagNumberShowsItsReportsOfAnyDate)
{
    Taska();
    // The taska texts do not contain the job-bag number, so the rows can be told apart by text
    // while the window has to find them by kod.
    Db().Exec(L("insert into program (kod, nev) values (1, 'KBA'), (2, 'Heidelberg');"
                "insert into termellog (kod, ido, dolgozo, gep, taska) values"
                " (55, '2020-01-02 08:00', 'Kiss', 'KBA', 'régi'), (55, now(), 'Nagy', 'Heidelberg', 'mai'),"
                " (56, now(), 'Tóth', 'KBA', 'más táska');"));
    TDialogScript script;
    // Filled inside the handler and compared after the window has closed, hence captured by
    // reference.
    std::vector<std::string> sorok;
    script.ExpectForm(L("TLezarasLogForm"), [&sorok](TForm* w) {
        auto* f = qobject_cast<TLezarasLogForm*>(w);
        EXPECT_TRUE(f->cbTaska->isChecked());
        for (f->LogSQL->First(); !f->LogSQL->Eof(); f->LogSQL->Next())
            sorok.push_back(f->LogSQL->FBN(L("taska"))->AsString().toStdString());
        // Machine and date filters, bound.
        f->cbTaska->setChecked(false);
        f->cbGep->setChecked(true);
        f->cbGepNev->setCurrentText(L("KBA"));
        f->cbDatum->setChecked(true);
        f->btnStartClick();
        EXPECT_EQ(f->LogSQL->RecordCount(), 1);
        EXPECT_EQ(f->LogSQL->FBN(L("taska"))->AsString(), L("más táska"));
        return mrCancel;
    });
    Lezaraslog::LezarasLogMegnyitas(L("2026/55"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(sorok, (std::vector<std::string>{"régi", "mai"}));
}

TEST_F(KisAblakTeszt, UserPickerStartsOnTheGivenUserOrTheFirstAndFollowsGroupsAndSearch)
{
    // User 4 is marked torol and must not be listed. By name the others come as Anna, Béla,
    // Zoltán, which differs from the order of their codes.
    Db().Exec(L("insert into felhasznalo (kod, nev, torol) values (1, 'Zoltán', false), (2, 'Anna', false),"
                " (3, 'Béla', false), (4, 'Törölt Tamás', true);"
                "insert into csoport (kod, nev) values (10, 'Gyártás');"
                "insert into csopuser (csoport, userkod) values (10, 1), (10, 3);"));
    JobbagInit::Initialization();
    TDialogScript script;
    script.ExpectForm(L("TfrmGetUserForm"), [](TForm* w) {
        auto* f = qobject_cast<TfrmGetUserForm*>(w);
        EXPECT_EQ(f->UserSQL->FBN(L("nev"))->AsString(), L("Anna"));   // 99 is not listed
        EXPECT_EQ(f->UserSQL->RecordCount(), 3);
        // Typing moves the cursor to Zoltán, whatever the case of the letters.
        f->eKereses->setText(L("zol"));
        EXPECT_EQ(f->UserSQL->FBN(L("kod"))->AsInteger(), 1);
        // Moving to a group narrows the user list to its members, here users 1 and 3.
        f->CsoportSQL->Locate(L("kod"), 10);
        EXPECT_EQ(f->UserSQL->RecordCount(), 2);
        // Finds Béla within the group; OK then returns his code 3 through the caller's variable.
        f->Kereses(L("b"));
        return mrOk;
    });
    script.ExpectForm(L("TfrmGetUserForm"), [](TForm* w) {
        auto* f = qobject_cast<TfrmGetUserForm*>(w);
        EXPECT_EQ(f->UserSQL->FBN(L("kod"))->AsInteger(), 1);
        return mrCancel;
    });
    int kod = 99;
    // The order-confirmation letter's picker is this window.
    EXPECT_TRUE(JobbagHooks.FelhasznaloValasztasProc(kod));
    EXPECT_EQ(kod, 3);
    kod = 1;
    EXPECT_FALSE(frmGetUser::FelhasznaloValasztas(kod));
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_kisablakok

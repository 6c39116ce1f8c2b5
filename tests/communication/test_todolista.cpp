// The to-do list on the test server: the job bag's view, the list of one
// type across job bags, the state buttons and the late deadline drawn.
#include "communication/followup/todolista.h"
#include "communication/followup/taskatodoido.h"
#include "communication/followup/todolezaras.h"
#include "communication/letters/sablonlevelkuldes.h"

#include "tests/communication/followupfixture.h"

#include "framework/tervixjogok.h"
#include "framework/tervixutils.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTableView>

#include <memory>

namespace test_todolista {

namespace {

// Drives the to-do form against seeded database rows and checks both what its grid shows and what
// its buttons write back. SetUp gives job bag 1 four to-dos and job bag 2 one; a test takes the
// job bag view from TaskaLista or fills the query's parameters itself, then reads the grid or the
// database. The buttons act on the query's current row, so tests move there with Locate or First
// before clicking. Dialogs are modal, so their answers are queued in a script before the click
// that opens them. The logged-on user and the rights list are global and have to be put back.
class TodoListaTest : public tvxtest::FollowupSuite {
protected:
    void SetUp() override
    {
        FollowupSuite::SetUp();
        // A right left over from elsewhere, such as 1007, would enable buttons that a test expects
        // to be disabled.
        TervixJogok::FelhasznaloJogai().clear();
        // Deadlines are relative to the server's current date, so "yesterday" or "in two days"
        // holds on whatever day the tests run. Type 3 is the closed one, in state 3; states 0 and
        // 1 both count as open. The single to-do of job bag 2 has type 1 as well, which gives the
        // list across job bags two candidates.
        Db().Exec("insert into munka (taska, pld, csomagolas) values (1, 5000, 'Doboz');"
                  "insert into taskatodo (taska, tipus, allapot, nap, ora, hatarido) values"
                  " (1, 3, 3, -1, 18, current_date - 1),"
                  " (1, 1, 0, 0, 8, current_date - interval '1 day' + interval '8 hours'),"
                  " (1, 7, 0, 0, 0, current_date + interval '10 hours'),"
                  " (1, 8, 0, 0, 8, current_date + 2),"
                  " (2, 1, 1, 0, 8, current_date + 3)");
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai().clear();
        FollowupSuite::TearDown();
    }
    // Switches the form to the job bag view, then reopens its query for job bag Szam. The caller
    // owns the form, so a raw pointer from get() must not outlive the returned one.
    std::unique_ptr<TTodoListaForm> TaskaLista(int Szam)
    {
        auto f = std::make_unique<TTodoListaForm>();
        f->CreateTaskaTodoForm(false);
        TervixQuery::ReopenByParam(f->SQL, "taska", Szam, true);
        return f;
    }
    // Gives one string per grid row, the display texts joined by '|'. Reading the view instead of
    // the dataset covers sorting and formatting too. A cell is found by the column's Index(), so
    // the arguments may come in an order other than the grid's.
    static QStringList Sorok(TTodoListaForm* f, std::initializer_list<TcxGridDBColumn*> Oszlopok)
    {
        QStringList l;
        TcxGridViewData* rows = f->TableView1->ViewData();
        for (int i = 0; i < rows->RowCount(); ++i) {
            QStringList s;
            for (TcxGridDBColumn* c : Oszlopok)
                s << rows->Rows(i).DisplayTexts(c->Index());
            l << s.join('|');
        }
        return l;
    }
    // Follows the visible order, so one comparison checks hidden columns and column order
    // together.
    static QStringList Lathatok(TTodoListaForm* f)
    {
        QStringList l;
        for (int i = 0; i < f->TableView1->VisibleColumnCount(); ++i)
            l << f->TableView1->VisibleColumns(i)->Caption();
        return l;
    }
};

TEST_F(TodoListaTest, JobBagViewListsAllStatesInCreationOrder)
{
    auto f = TaskaLista(1);
    // Quantity and packaging come from the single munka row and therefore repeat on all four
    // to-dos.
    EXPECT_EQ(Sorok(f.get(), {f->colTipusnev, f->colAllapotnev, f->colRefdatumnev, f->colPld, f->colCsomagolas})
                  .join("\n")
                  .toStdString(),
              "Szállítási lista|Rendben|Szállítás|5000|Doboz\nAnyagleadás|Aktív|Anyagleadás|5000|Doboz\n"
              "Imprimálás|Aktív|Imprimálás|5000|Doboz\nTáska engedély|Aktív|Anyagleadás|5000|Doboz");
    EXPECT_EQ(Lathatok(f.get()), QStringList({"Feladat", "Határidő", "Dátum", "Nap", "Óra", "Állapot", "Módosítás",
                                              "Pld", "Csomagolás"}))
        << "job-bag columns hidden, no company column outside roll-label installations";
    // Outside those installations the column object does not exist at all, so code using this
    // pointer has to test it first.
    EXPECT_EQ(f->colTaskaCeg, nullptr);
    // The form is never shown in this test; isVisibleTo tells whether the widget would appear if
    // it were.
    EXPECT_FALSE(f->cbSajatTaskak->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btnKintlevoseg->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnMegnyitas->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnModositas->isVisibleTo(f.get()));
}

TEST_F(TodoListaTest, OpenToDosOfOneTypeOfOwnOrAllJobBags)
{
    // Job bag 2 goes to user 901, so the own list of user 902 has something to leave out.
    Db().Exec("update taska set userkod=901 where szam=2");
    TTodoListaForm f;
    f.SQL->ParamByName("tipus")->SetAsInteger(1);
    f.SQL->ParamByName("userkod")->SetAsInteger(902);
    f.SQL->Open();
    EXPECT_EQ(Sorok(&f, {f.colTaskaszam, f.colGyekes}), QStringList({"T-001|Nagy Béla"}));
    // Unticking the box reloads the list by itself; no refresh is called before the next check.
    f.cbSajatTaskak->setChecked(false);
    EXPECT_EQ(Sorok(&f, {f.colTaskaszam, f.colGyekes}), QStringList({"T-001|Nagy Béla", "T'002|Kiss Anna"}))
        << "all users, sorted by deadline";
    f.SQL->ParamByName("tipus")->SetAsInteger(3);
    // Rows already loaded do not follow a changed parameter, so the query is run again.
    TervixUtils::DataSetFrissites(f.SQL);
    EXPECT_TRUE(Sorok(&f, {f.colTaskaszam}).isEmpty()) << "closed to-dos are not listed";
}

TEST_F(TodoListaTest, ButtonsFollowTheUserAndTheRowsType)
{
    {
        // Set before the form is created and put back at the end of the block, so that the second
        // form is built for user 901. The checks between are EXPECTs, which let the block run on
        // to that line after a failure.
        TervixCommonTools::AktUserKod = 0;
        auto f = TaskaLista(1);
        EXPECT_FALSE(f->grpKulso->isEnabled());
        EXPECT_FALSE(f->btnRendben->isEnabledTo(f.get()));
        EXPECT_FALSE(f->btnSablonLevel->isEnabledTo(f.get()));
        EXPECT_FALSE(f->btnUjUzenet->isEnabledTo(f.get()));
        EXPECT_FALSE(f->btnTortenet->isEnabledTo(f.get()));
        TervixCommonTools::AktUserKod = 901;
    }
    auto f = TaskaLista(1);
    EXPECT_TRUE(f->grpKulso->isEnabled());
    ASSERT_TRUE(f->SQL->Locate("tipus", 8));
    EXPECT_FALSE(f->grpAllapot->isEnabled()) << "type 8 needs right 1007";
    ASSERT_TRUE(f->SQL->Locate("tipus", 1));
    EXPECT_TRUE(f->grpAllapot->isEnabled());
    // Added while the list stands on type 1, so that the next Locate is a real row change and the
    // group is evaluated with the new right.
    TervixJogok::FelhasznaloJogai() << 1007;
    ASSERT_TRUE(f->SQL->Locate("tipus", 8));
    EXPECT_TRUE(f->grpAllapot->isEnabled());
}

TEST_F(TodoListaTest, StateButtonsSetTheStateWithItsMessages)
{
    // Type 7 is due later than now, whatever the time of day.
    Db().Exec("update taskatodo set hatarido = now() + interval '1 hour' where taska=1 and tipus=7");
    auto f = TaskaLista(1);
    int valtozott = 0;
    // Counts calls, not stored changes: the click on the closed row below already makes it 1, the
    // click on type 7 makes it 2.
    f->FTodoValtozott = [&](QObject*) { ++valtozott; };
    ASSERT_TRUE(f->SQL->Locate("tipus", 3));
    f->btnRendben->click();
    EXPECT_TRUE(Kuldott.isEmpty()) << "already closed";
    EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "0");
    ASSERT_TRUE(f->SQL->Locate("tipus", 7));
    f->btnRendben->click();
    EXPECT_EQ(Esemenyek(), QList<int>({204})) << "before its deadline";
    EXPECT_EQ(valtozott, 2);
    EXPECT_EQ(f->SQL->FBN("tipus")->AsInteger(), 7) << "the row stays focused";
    EXPECT_EQ(f->SQL->FBN("allapotnev")->AsString(), "Rendben");
    EXPECT_FALSE(f->SQL->FBN("modositas")->IsNull()) << "the log row's time";
    ASSERT_TRUE(f->SQL->Locate("tipus", 1));
    // Stored as state 5, distinct from the 3 of a to-do that is done.
    f->btnNemKell->click();
    EXPECT_EQ(Db().QueryValue("select allapot from taskatodo where taska=1 and tipus=1"), "5");
}

TEST_F(TodoListaTest, LateDeadlineDrawnInThePinkStyle)
{
    auto f = TaskaLista(1);
    f->resize(1200, 400);
    // The colours exist only once the grid is painted, so the form is shown and the pending events
    // are run.
    f->show();
    QApplication::processEvents();
    auto* body = f->TableView1->Site()->findChild<QTableView*>();
    ASSERT_NE(body, nullptr);
    // Nothing focused or selected over the probed rows.
    f->TableView1->DataController()->SetFocusedRecordIndex(0);
    f->TableView1->Controller()->ClearSelection();
    QApplication::processEvents();
    const QImage img = body->viewport()->grab().toImage();
    int col = -1;
    for (int c = 0; c < body->model()->columnCount(); ++c)
        if (body->model()->headerData(c, Qt::Horizontal).toString() == "Határidő")
            col = c;
    ASSERT_GE(col, 0);
    // Finds the row by its type name and samples the background near the right edge of the
    // deadline cell. The rectangle and the picture both use viewport coordinates. ASSERT is not
    // possible in a lambda that returns a value, hence the EXPECT for a missing row.
    auto probe = [&](int tipus) {
        int row = -1;
        for (int r = 0; r < f->TableView1->ViewData()->RowCount(); ++r)
            if (f->TableView1->ViewData()->Rows(r).Values(f->colTipusnev->Index()).toString() ==
                TodoLezaras::TodoTipusNev(tipus))
                row = r;
        EXPECT_GE(row, 0);
        const QRect rect = body->visualRect(body->model()->index(row, col));
        return img.pixelColor(rect.right() - 3, rect.center().y());
    };
    const QColor pink(255, 223, 225);
    EXPECT_EQ(probe(1), pink) << "due yesterday at 8";
    // Due at ten, which may already be past when the test runs; a deadline earlier today is still
    // expected without pink.
    EXPECT_NE(probe(7), pink) << "due today";
    EXPECT_NE(probe(8), pink) << "due in two days";
    EXPECT_TRUE(img.save(QDir::temp().filePath("todolista.png")));
    f->hide();
}

// "Módosítás" opens the deadline dialog on the row: OK stores the day and the
// hour and the list keeps the row; Mégsem changes nothing; a row gone in the
// meantime is told.
TEST_F(TodoListaTest, ModifyOpensTheDeadlineDialogOfTheRow)
{
    auto f = TaskaLista(1);
    ASSERT_TRUE(f->SQL->Locate("tipus", 7)) << "a row the state buttons may change";
    ASSERT_TRUE(f->btnModositas->isEnabled());
    const int kod = f->SQL->FieldByName("kod")->AsInteger();
    int valtozott = 0;
    f->FTodoValtozott = [&](QObject*) { ++valtozott; };
    TDialogScript s;
    s.ExpectForm("TTaskatodoIdoForm", [](TForm* w) {
        auto* d = qobject_cast<TTaskatodoIdoForm*>(w);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Határidő beállítása"));
        EXPECT_EQ(d->cbNap->Items(), QStringList({"-2", "-1", "0", "1", "2"}));
        EXPECT_EQ(d->cbOra->Items().first(), "7");
        EXPECT_EQ(d->cbOra->Items().last(), "18");
        EXPECT_EQ(d->cbNap->ItemIndex(), 2) << "the row's day offset 0";
        // Index 0 is day -2 and index 3 is hour 7 + 3 = 10, which gives the "-2 10" read back
        // below.
        d->cbNap->SetItemIndex(0);
        d->cbOra->SetItemIndex(3);
        d->btnOK->click();
        return d->ModalResult();
    });
    f->btnModositas->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nap || ' ' || ora from taskatodo where kod = %1").arg(kod)), "-2 10");
    EXPECT_EQ(f->SQL->FieldByName("kod")->AsInteger(), kod) << "the list stays on the row";
    EXPECT_EQ(valtozott, 1);
    s.ExpectForm("TTaskatodoIdoForm", [](TForm* w) {
        auto* d = qobject_cast<TTaskatodoIdoForm*>(w);
        // Picks hour 7 before cancelling, so a value stored by mistake would show as "-2 7".
        d->cbOra->SetItemIndex(0);
        return TModalResult(mrCancel);
    });
    f->btnModositas->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nap || ' ' || ora from taskatodo where kod = %1").arg(kod)), "-2 10");
    EXPECT_EQ(valtozott, 1);
    // Deleted behind the list's back: the grid still holds the row, so the button is clicked on a
    // record that no longer exists.
    Db().Exec(QStringLiteral("delete from taskatodo where kod = %1").arg(kod));
    s.Expect(QString::fromUtf8("A feladat nem található!"), "OK", TDialogScript::Exact);
    f->btnModositas->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(valtozott, 1);
}

// "Sablon levél" opens the template-letter chooser of the row's job bag; OK
// moves the list to the next row.
TEST_F(TodoListaTest, TemplateLetterChoosesATemplateAndMovesToTheNextRow)
{
    auto f = TaskaLista(1);
    f->SQL->First();
    const int elso = f->SQL->RecNo();
    TDialogScript s;
    // Returns OK without touching the chooser; the result alone moves the list on.
    s.ExpectForm("TSablonLevelKuldesForm", [](TForm*) { return TModalResult(mrOk); });
    f->btnSablonLevel->click();
    EXPECT_EQ(f->SQL->RecNo(), elso + 1);
    // Cancelling must leave the list on the second row, where the OK before it moved.
    s.ExpectForm("TSablonLevelKuldesForm", "Mégsem");
    f->btnSablonLevel->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->SQL->RecNo(), elso + 1);
}

}  // namespace

}  // namespace test_todolista

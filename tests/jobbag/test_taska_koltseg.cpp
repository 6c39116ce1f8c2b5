// The editor's costing, letter and command buttons through the window on the
// test server: confirmation letters and their to-do, deleting a letter,
// renumbering and closing dispatch lines, replacing the job bag's data, the
// graphic job bag, GS1 labels, the to-do state buttons and the totals at show.
#include "tests/jobbag/jobbagsuite.h"
#include "tests/support/recordingxdgemail.h"

#include "app/init/alrendszerinit.h"
#include "partners/mlinfo.h"
#include "partners/nevek.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "ui/frmnyomtatasinaplomegtekinto.h"
#include "jobbag/taskainzert.h"

#include "communication/letters/vissza.h"
#include "communication/mail/tervixemail.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/szolgaltatasok.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "jobbag/ujtaska.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/portalhooks.h"
#include "hooks/productionhooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace test_taska_koltseg {

namespace {

using namespace jobbagteszt;

// Reads a field of the dataset's current row as text, so the result depends on where the cursor
// stands: callers must have loaded or located the row first. Numbers are compared as strings too,
// for example "550".
QString V(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }

// Fixture shared by all tests below. The user and the lock connection are made once for the whole
// suite, while the tables, rights and editor state are put back around each test. The job bag
// editor is one shared form reached through Taska::TaskaForm(), so whatever a test leaves in it
// would be seen by the next one; TearDown exists mainly to prevent that.
class Koltseg : public JobbagSuite {
public:
    static void SetUpTestSuite()
    {
        JobbagSuite::SetUpTestSuite();
        // User 42 is the one the lock connection is tied to below, and the quote information test
        // expects this name as the calculator. The conflict clause lets the row already exist.
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (42, 'teszt', 'Teszt Elek') on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        // The order matters: the first call fills p, the second opens the lock connection with it,
        // and only then is the user attached to that connection.
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, L("teszt"));
    }
    static void TearDownTestSuite()
    {
        // Both shared windows are freed before the lock connection closes and before the base
        // class tears down what they work on.
        Taska::TaskaSzerkesztoFelszabaditas();
        UjTaska::UjTaskaFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        JobbagSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The letter items and prices go before the letter heads they belong to. The states are
        // inserted without a conflict clause, so this relies on the base SetUp, run just before,
        // having left those codes free.
        Db().Exec(L("delete from tvxdb_zarolasok; delete from szamla; delete from isotetel; delete from visszaal;"
                    " delete from vlevelar; delete from visszafo; delete from selund_cimke;"
                    "insert into allapot (kod, nev) values (0, 'Új'), (10, 'Új'), (99, 'Lezárt');"));
        // The whole set of rights is replaced, not extended. A test that needs other rights
        // assigns its own set, as the new quote test does, and TearDown empties it again.
        TervixJogok::FelhasznaloJogai() = {6, 18, 34, 35, 85, 1724};
        GetGyekData();
        JobbagInit::Initialization();
    }
    void TearDown() override
    {
        // The pointer is null when no editor exists, so a test that fails before creating one
        // still tears down. An unposted edit is cancelled first, then the tables are closed, and
        // the job bag's lock is released after that.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
            // a part edit left open must not lock the next test's editor
            if (f->TagModositasvan) {
                f->SetLezart(false);
                f->SetModositasGomb(false);
                f->TagModositasvan = false;
            }
        }
        // The GS1 test installs a lambda that refers to a list on its own stack. Clearing it here,
        // not in the test body, makes sure it is gone even when a failed ASSERT leaves that test
        // early.
        DispatchHooks.GS1CsomagcimkeGeneralasProc = nullptr;
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
    // Job bag 55 with its job, loaded into the editor.
    static TTaskaForm* Betoltes(const QString& extra = QString())
    {
        // The extra SQL runs after the job has been inserted and before the editor loads anything,
        // so it can update job bag 55 or job 550 as well as add rows of its own.
        Taska(L("insert into munka (kod, taska, verzio, cim, pld) values (550, 55, 0, 'Naptár', 500);") + extra);
        Taska::TaskaSzerkesztoLetrehozas();
        TTaskaForm* f = Taska::TaskaForm();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. A failed load is recorded and the form is still
        // handed back.
        EXPECT_TRUE(f->GetTaska(L("2026/55")));
        return f;
    }
    // Presses a button found by its name. The enabled check is needed because click() on a
    // disabled Qt button silently does nothing, and the test would then fail later for an unclear
    // reason. A failed ASSERT only leaves this helper; the calling test goes on.
    static void Kattint(TTaskaForm* f, const char* Gomb)
    {
        TButton* b = f->Gomb(L(Gomb));
        ASSERT_NE(b, nullptr) << Gomb;
        ASSERT_TRUE(b->isEnabled()) << Gomb;
        b->click();
    }
    // A second job bag 56 of the same partner with letter 900 (two items, one price).
    static void MasikTaskaLevellel()
    {
        // Letter 899 is the older one, with the single item 'Más'. Expecting the items of 900
        // therefore also shows that the newer letter was picked: 'Más' would appear in the list if
        // the choice were wrong.
        Db().Exec(L("insert into taska (szam, taskaszam, partner, userkod, nev, cim, allapot, memo)"
                    " values (56, '2026/56', 7, 12, 4, 'Plakát', 10, 'másik');"
                    "insert into visszafo (kod, taskaszam, partner, nev, targy, kelt) values"
                    " (899, 56, 7, 'Régi', 'Régebbi', '2025-01-01'), (900, 56, 7, 'Kiss Anna', 'Plakát', '2025-05-05');"
                    "insert into visszaal (id, kod, tipus, oldal) values (1, 900, 'Borító', '4'), (2, 900, 'Belív', '64'),"
                    " (3, 899, 'Más', '1');"
                    "insert into vlevelar (id, kod, nev, db, ear) values (1, 900, 'Nyomás', 1000, 12.5);"));
    }
    // State of one to-do type of job bag 55, as printed by the query: "3\n" for a row in state 3,
    // and an empty string when the job bag has no to-do of that type.
    static std::string TodoAllapot(int Tipus)
    {
        return R(L("select allapot from taskatodo where taska=55 and tipus=%1").arg(Tipus));
    }
};

// ---------------------------------------------------------------- confirmation letters

// The job-bag search of the partner, active job bags ticked, with the job
// bag Szam chosen.
std::function<TModalResult(TForm*)> TaskaKereses(int Szam)
{
    // Szam is captured by value because the callback runs later, when the search window opens,
    // long after this function has returned. The checks inside use EXPECT so that the dialog is
    // always answered.
    return [Szam](TForm* Form) {
        auto* k = qobject_cast<TTaskakeresesForm*>(Form);
        EXPECT_EQ(k->FPartnerKod, 7);
        EXPECT_TRUE(k->cbAktiv->isChecked());
        EXPECT_TRUE(k->qLista->Locate(QStringLiteral("szam"), Szam)) << Szam;
        return TModalResult(mrOk);
    };
}

TEST_F(Koltseg, ALetterFromAnotherJobBagKeepsItsItemsAndPricesWithThisJobBagsTitle)
{
    TTaskaForm* f = Betoltes();
    MasikTaskaLevellel();
    Db().Exec(L("insert into taska (szam, taskaszam, partner, cim, allapot) values (57, '2026/57', 7, 'Üres', 10)"));
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    {
        // the chosen job bag has no letter
        TDialogScript s;
        // The expected dialogs are queued before the click: click() runs the button's handler
        // synchronously, and the script is judged directly after it.
        s.ExpectForm(L("TTaskakeresesForm"), TaskaKereses(57));
        s.Expect(L("A előzmény táskához nincs visszaigazolás!"), L("OK"), TDialogScript::Exact);
        Kattint(f, "cxButton33");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->VisszaForm, nullptr);
    }
    QString cim, elemek, arak, taskaszam;
    TDialogScript s;
    s.ExpectForm(L("TTaskakeresesForm"), TaskaKereses(56));
    s.Expect(L("Figyelem! A levélen csak a munka címe frissült!"), L("OK"), TDialogScript::Exact);
    // The values are copied out while the letter window is open, because the editor frees it
    // afterwards, as the null check on VisszaForm at the end shows. Cancelling lets the test look
    // at the prepared letter without storing it.
    s.ExpectForm(L("TVisszaForm"), [&](TForm* Form) {
        auto* v = qobject_cast<TVisszaForm*>(Form);
        cim = V(v->Vissza, "cim");
        taskaszam = V(v->Vissza, "taskaszam");
        for (v->Levelal->First(); !v->Levelal->Eof(); v->Levelal->Next())
            elemek += V(v->Levelal, "tipus") + L(";");
        for (v->levelar->First(); !v->levelar->Eof(); v->levelar->Next())
            arak += V(v->levelar, "nev") + L(";");
        return mrCancel;
    });
    Kattint(f, "cxButton33");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The title is built from this job bag's number and title, "2026/55" and "Naptár", while the
    // items and prices come from letter 900 of job bag 56.
    EXPECT_EQ(cim, L("2026/55. Naptár"));
    EXPECT_EQ(taskaszam, L("55"));
    EXPECT_EQ(elemek, L("Borító;Belív;"));
    EXPECT_EQ(arak, L("Nyomás;"));
    // cancelled: nothing stored, the editor is freed
    EXPECT_EQ(R(L("select count(*) from visszafo where taskaszam=55")), "0\n");
    EXPECT_EQ(f->VisszaForm, nullptr);
}

TEST_F(Koltseg, AStoredLetterClosesTheConfirmationToDoAfterOkUnlessItIsDone)
{
    // Letter 910 serves as the last letter to build on, and to-do type 5 starts in state 0 so that
    // there is something to close.
    TTaskaForm* f = Betoltes(L("update taska set afa='27' where szam=55;"
                               "insert into visszafo (kod, taskaszam, partner, nev, targy) values (910, 55, 7, 'Kiss', 'Első');"
                               "insert into taskatodo (taska, tipus, allapot) values (55, 5, 0);"));
    ASSERT_TRUE(f->ValasztNode(L("visszaig")));
    ASSERT_EQ(f->gvVissza->DataController()->RecordCount(), 1);
    {
        // based on the last letter: no VAT question; the letter editor's OK
        // offers to close the to-do
        TDialogScript s;
        s.Expect(L("Az utolsó levél alapján?"), L("Igen"), TDialogScript::Exact);
        s.ExpectForm(L("TVisszaForm"), [](TForm* Form) {
            auto* v = qobject_cast<TVisszaForm*>(Form);
            EXPECT_EQ(V(v->Vissza, "targy"), L("Első"));
            // A positive result from the save is turned into mrOk. Anything else answers with
            // cancel, and the counts of stored letters below would then show the failure.
            return v->BitBtn1Click(1) > 0 ? mrOk : mrCancel;
        });
        s.ExpectForm(L("TTodoLezarasForm"), L("btnIgen"));
        Kattint(f, "BitBtn7");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select count(*) from visszafo where taskaszam=55")), "2\n");
    // The database count proves the insert; this one proves that the editor's own list was
    // refreshed as well, from one letter to two.
    EXPECT_EQ(f->TaskaVissza->RecordCount(), 2);
    EXPECT_EQ(TodoAllapot(5), "3\n");
    EXPECT_EQ(f->Gomb(L("btnVisszaAllapot"))->text(), L("Rendben"));
    // the to-do is done: no question after the next letter
    TDialogScript s;
    // No to-do window is queued this time. The type 5 to-do is already in state 3, so the only
    // dialogs expected are the question about the last letter and the letter window itself.
    s.Expect(L("Az utolsó levél alapján?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TVisszaForm"), [](TForm* Form) {
        return qobject_cast<TVisszaForm*>(Form)->BitBtn1Click(1) > 0 ? mrOk : mrCancel;
    });
    Kattint(f, "BitBtn7");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select count(*) from visszafo where taskaszam=55")), "3\n");
}

TEST_F(Koltseg, ANewLetterWithoutVatAsksFirstAndStopsOnNo)
{
    TTaskaForm* f = Betoltes();
    TDialogScript s;
    // Answering no must end the action here: no letter window is queued in the script, and
    // VisszaForm has to stay null.
    s.Expect(L("A táskán megadott ÁFA érték kitöltetlen vagy 0! Biztos, hogy folytatja?"), L("Nem"),
             TDialogScript::Exact);
    Kattint(f, "BitBtn7");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->VisszaForm, nullptr);
}

TEST_F(Koltseg, MailingALetterWithoutSubjectNamesTheJobBagThenOffersToCloseTheToDo)
{
    // Letter 930 is inserted without targy, which is what makes the mail window fall back to a
    // subject made from the job bag. The to-do starts in state 1, so closing from a state other
    // than 0 is covered too.
    TTaskaForm* f = Betoltes(L("insert into visszafo (kod, taskaszam, partner, nev, beoszt) values"
                               " (930, 55, 7, 'Kiss Anna', 'anna@vevo.hu');"
                               "insert into taskatodo (taska, tipus, allapot) values (55, 5, 1);"));
    ASSERT_TRUE(f->ValasztNode(L("visszaig")));
    QString targy, cimzett;
    TDialogScript s;
    // The mail window is cancelled, yet the question about closing the to-do is still expected
    // next: the offer does not depend on the mail window having returned OK.
    s.ExpectForm(L("TTervixEmailForm"), [&](TForm* Form) {
        auto* e = qobject_cast<TTervixEmailForm*>(Form);
        targy = e->teTargy->text();
        return mrCancel;
    });
    s.ExpectForm(L("TTodoLezarasForm"), L("btnIgen"));
    Kattint(f, "BitBtn35");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(targy, L("visszaigazolás - T:2026/55 Naptár"));
    EXPECT_EQ(TodoAllapot(5), "3\n");
    EXPECT_EQ(f->Gomb(L("btnVisszaAllapot"))->text(), L("Rendben"));
}

// The delete of a letter is one transaction: a failing step keeps the whole letter.
TEST_F(Koltseg, DeletingALetterRemovesItsRowsTogetherOrNoneAndSaysWhy)
{
    // Two letters with one item and one price each make six rows. Letter 920 is the one to delete;
    // 921 is there to show that its rows are left alone.
    TTaskaForm* f = Betoltes(L("insert into visszafo (kod, taskaszam, partner) values (920, 55, 7), (921, 55, 7);"
                               "insert into visszaal (id, kod, tipus) values (1, 920, 'a'), (2, 921, 'b');"
                               "insert into vlevelar (id, kod, nev) values (1, 920, 'a'), (2, 921, 'b');"));
    ASSERT_TRUE(f->ValasztNode(L("visszaig")));
    ASSERT_TRUE(f->TaskaVissza->Locate(L("kod"), 920));
    // The trigger makes the server refuse the delete of the letter's head row, so any items or
    // prices deleted in the same action have to come back by rollback.
    Db().Exec(L("create function visszafo_tilt() returns trigger language plpgsql as"
                " $$ begin raise exception 'tiltott törlés'; end $$;"
                "create trigger tr_visszafo_tilt before delete on visszafo for each row execute function visszafo_tilt();"));
    {
        TDialogScript s;
        s.Expect(L("Valóban törli a kijelölt visszaigazolást?"), L("Igen"), TDialogScript::Exact);
        // Matched without Exact, so the message may hold more of the server's error text than the
        // raised sentence.
        s.Expect(L("tiltott törlés"), L("OK"));
        Kattint(f, "BitBtn55");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Two items, two prices and two heads must all still be there, 2 + 2 + 2 = 6. A lower sum
    // would mean that part of the letter had been deleted although the head row was kept.
    EXPECT_EQ(R(L("select (select count(*) from visszaal) + (select count(*) from vlevelar) + "
                  "(select count(*) from visszafo)")),
              "6\n");
    // The trigger goes first because PostgreSQL will not drop a function that a trigger still
    // uses. The letter is then located again, so the second attempt does not depend on where the
    // failed one left the cursor.
    Db().Exec(L("drop trigger tr_visszafo_tilt on visszafo; drop function visszafo_tilt();"));
    ASSERT_TRUE(f->TaskaVissza->Locate(L("kod"), 920));
    TDialogScript s;
    s.Expect(L("Valóban törli a kijelölt visszaigazolást?"), L("Igen"), TDialogScript::Exact);
    Kattint(f, "BitBtn55");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Ordering by the label gives items, prices, heads. Only the rows of letter 921 may remain in
    // each of the three tables.
    EXPECT_EQ(R(L("select 'al', kod from visszaal union all select 'ar', kod from vlevelar union all "
                  "select 'fo', kod from visszafo order by 1")),
              "al|921\nar|921\nfo|921\n");
    EXPECT_EQ(f->TaskaVissza->RecordCount(), 1);
}

// ---------------------------------------------------------------- dispatch lines

TEST_F(Koltseg, RenumberingFollowsTheGridsOrderAndClosingMarksOnlyTheSelectedLines)
{
    // the list is ordered by date: 3, 1, 2
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, datum, ceg, isz, varos, utca, pld) values"
                               " (1, 55, '2026-12-11', 'a', '1111', 'Budapest', 'Fő u. 1', 10),"
                               " (2, 55, '2026-12-12', 'b', '2222', 'Pécs', 'Kő u. 2', 20),"
                               " (3, 55, '2026-12-10', 'c', '3333', 'Győr', 'Út 3', 30),"
                               " (4, 56, '2026-12-01', 'x', '', '', '', 1);"));
    // The dispatch page is selected before its buttons are used, since renumbering and closing
    // both work from the list shown there.
    ASSERT_TRUE(f->ValasztNode(L("diszpo")));
    {
        TDialogScript s;
        s.Expect(L("Valóban átsorszámozza a listát?"), L("Igen"), TDialogScript::Exact);
        Kattint(f, "cxButton35");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select concat_ws('|', kod, sor) from szallit order by kod")), "1|002\n2|003\n3|001\n4\n");
    EXPECT_EQ(V(f->FTaskaDiszpo, "sor"), L("001"));

    // lines 1 and 2 closed without question; line 3 and the other job bag's kept
    TcxGridDBTableView* v = f->gvDiszpo;
    v->Controller()->ClearSelection();
    // These are zero-based positions in the grid, not codes. With the rows in the order 3, 1, 2,
    // positions 1 and 2 are the lines with codes 1 and 2, which the check on KijeloltDiszpoKodok
    // confirms before anything is changed.
    v->Controller()->SelectRecords({1, 2});
    ASSERT_TRUE(f->FTaskaDiszpo->Locate(L("kod"), 2));
    ASSERT_EQ(f->KijeloltDiszpoKodok(), (QList<int>{1, 2}));
    {
        TDialogScript s;
        // One question covers the whole selection: two lines are selected but a single answer is
        // queued.
        s.Expect(L("Valóban töröltre állítja a kijelölt tételt?"), L("Igen"), TDialogScript::Exact);
        Kattint(f, "cxButton27");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select concat_ws('|', kod, ok) from szallit order by kod")), "1|t\n2|t\n3|f\n4|f\n");
    int esemenyek = 0;
    // Adds 0 or 1 for each recorded message, so the sum is the number of messages with event 1103:
    // one for each of the two closed lines.
    for (const auto& u : Uzenetek)
        esemenyek += u.Esemeny == 1103;
    EXPECT_EQ(esemenyek, 2);
    // back on the line that was current
    EXPECT_EQ(V(f->FTaskaDiszpo, "kod"), L("2"));
    EXPECT_TRUE(f->FTaskaDiszpo->FieldByName(L("ok"))->AsBoolean());
}

// ---------------------------------------------------------------- replacing the job bag's data

TEST_F(Koltseg, ReplacingWithTheSameJobBagIsRefusedAnotherCopiesItsRowUnderThisNumber)
{
    // Job bag 56 is created after the first load, and job bag 55 is then loaded again so that the
    // test starts from a fresh row.
    TTaskaForm* f = Betoltes();
    MasikTaskaLevellel();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    {
        TDialogScript s;
        // Choosing job bag 55 itself must stop at the refusal. The new job bag window is not
        // queued here, and the title has to stay as it was.
        s.ExpectForm(L("TTaskakeresesForm"), TaskaKereses(55));
        s.Expect(L("Ez ugyanaz a táska."), L("OK"), TDialogScript::Exact);
        Kattint(f, "cxButton37");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(V(f->Taska, "cim"), L("Naptár"));
    }
    // Both flags start with the failing value, so the test also fails if the callback that sets
    // them never runs.
    bool rejtett = false, opciok = false;
    {
        TDialogScript s;
        s.ExpectForm(L("TTaskakeresesForm"), TaskaKereses(56));
        // The same window that asks for a new number is reused to choose what is copied. Its
        // number field is hidden because the replaced job bag keeps its own number. The window's
        // OK handler is called directly and its own ModalResult returned, so the window decides
        // whether the input is accepted.
        s.ExpectForm(L("TUjTaskaForm"), [&](TForm* Form) {
            auto* d = qobject_cast<TUjTaskaForm*>(Form);
            rejtett = d->Szam->isHidden();
            opciok = !d->lcMasolas->isHidden();
            d->BitBtn1Click();
            return d->ModalResult();
        });
        Kattint(f, "cxButton37");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(rejtett);
    EXPECT_TRUE(opciok);
    // Number 2026/55 stays, title and memo come from job bag 56, and utannyomas records the number
    // of the source.
    EXPECT_EQ(R(L("select concat_ws('|', taskaszam, cim, memo, utannyomas) from taska where szam=55")),
              "2026/55|Plakát|másik|2026/56\n");
    // Job bag 56 was inserted without a job, yet job bag 55 must still have exactly one after the
    // replacement.
    EXPECT_EQ(R(L("select count(*) from munka where taska=55")), "1\n");
    EXPECT_EQ(V(f->Taska, "cim"), L("Plakát"));
    // The lock must stay on the job bag being changed and must not move to the one that was only
    // copied from.
    EXPECT_EQ(f->ZaroltSzam(), 55);

    // the number dialog shows and checks its number again afterwards
    TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
    // The replacement hid the number field of this window. If that were not undone, the next
    // request for a number would show no field and skip the check, so an empty number is entered
    // to prove that the check is back.
    EXPECT_FALSE(d->Szam->isHidden());
    d->Szam->clear();
    TDialogScript s;
    s.Expect(L("Táskaszám hiba:\r\nA táskaszám nem lehet üres!"), L("OK"), TDialogScript::Exact);
    d->BitBtn1Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Koltseg, TheGraphicJobBagCopiesTheRowWithAnEmptyJobAndOpensIt)
{
    // The invoiced quantity and the state get values other than zero so that the copy can be seen
    // to reset them, while the memo is expected to be carried over.
    TTaskaForm* f = Betoltes(L("update taska set szamlazni=500, allapot=10, memo='Grafika' where szam=55;"));
    TDialogScript s;
    s.ExpectForm(L("TUjTaskaForm"), [](TForm* Form) {
        auto* d = qobject_cast<TUjTaskaForm*>(Form);
        d->Szam->setText(L("2026-99"));
        d->BitBtn1Click();
        return d->ModalResult();
    });
    Kattint(f, "btnVR");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The copy keeps partner, title and memo; szamlazni goes from 500 to 0.00 and the state from
    // 10 to 0. The vr flag is set and utannyomas holds the source number 2026/55.
    EXPECT_EQ(R(L("select concat_ws('|', partner, cim, memo, szamlazni, utan, vr, utannyomas, allapot) from taska "
                  "where taskaszam='2026-99'")),
              "7|Naptár|Grafika|0.00|0|t|2026/55|0\n");
    EXPECT_EQ(R(L("select count(*) from munka where taska=(select szam from taska where taskaszam='2026-99')")), "1\n");
    // The editor must have moved on to the copy; the source job bag is no longer the loaded one.
    EXPECT_EQ(V(f->Taska, "taskaszam"), L("2026-99"));
}

TEST_F(Koltseg, GS1LabelsAreGeneratedOnceForAJobBag)
{
    QList<int> hivasok;
    // The replacement only notes the number it was called with and writes no label. That is why
    // the test inserts a label row itself before the second click.
    DispatchHooks.GS1CsomagcimkeGeneralasProc = [&](int Szam) { hivasok << Szam; };
    TTaskaForm* f = Betoltes();
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    Kattint(f, "btnGS1Mind");
    EXPECT_EQ(hivasok, (QList<int>{55}));
    Db().Exec(L("insert into selund_cimke (taska, csomagszam) values (55, '1/1')"));
    TDialogScript s;
    s.Expect(L("Ehhez a táskához már készültek csomagcimkék, nem generálhat újakat!"), L("OK"), TDialogScript::Exact);
    Kattint(f, "btnGS1Mind");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Still one call: the refusal must come before the hook is reached, not after it.
    EXPECT_EQ(hivasok.size(), 1);
}

// ---------------------------------------------------------------- costing actions

TEST_F(Koltseg, TheCalculationChangeOpensTheJobThenTakesItsCategoryOn325AndRecalculates)
{
    tvxtest::TInstallationScope nyomda{325};
    // The job bag's category 2 and the job's 4 differ on purpose, so the 4 expected at the end can
    // only have come from the job.
    TTaskaForm* f = Betoltes(L("update taska set kateg=2 where szam=55; update munka set termekkateg=4 where kod=550;"));
    // Kattint checks that a button is enabled, not that its layout item is shown, so the
    // visibility on this installation is checked separately.
    ASSERT_FALSE(f->Item(L("lcbtnKalkModositas"))->isHidden());
    TDialogScript s;
    s.ExpectForm(L("TMunkaForm"), [](TForm*) { return mrOk; });
    Kattint(f, "btnKalkModositas");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(V(f->Taska, "kateg"), L("4"));
    EXPECT_TRUE(f->Munka->Active());
    EXPECT_EQ(V(f->Munka, "kod"), L("550"));
    // In the normal mode the change goes through the job window, so the flag for an embedded part
    // edit must stay off.
    EXPECT_FALSE(f->TagModositasvan);
}

// Simple mode: the change button turns into the embedded part editor's save and back.
TEST_F(Koltseg, InSimpleModeTheChangeButtonEditsThePartInTheEmbeddedEditorAndSavesIt)
{
    TagSzerkesztoInit::Initialization();
    // The part's techkod 50 equals the job bag's egyszerutechmod 50, and the editor is expected to
    // have an active handler for it after the first click.
    TTaskaForm* f = Betoltes(L("update taska set egyszerumod=true, egyszerutechmod=50 where szam=55;"
                               "insert into tag (kod, munka, techkod, oldal, maxoldal) values (5500, 550, 50, 4, 8);"));
    ASSERT_TRUE(f->EgyszeruMod);
    // The first click starts the edit: the caption becomes the save caption, the embedded page
    // comes to the front and the part's dataset leaves browse state. The second click on the same
    // button saves and restores the caption.
    Kattint(f, "btnKalkModositas");
    TTagTechFormKezelo* k = f->AktivTechFormKezelo();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(f->TagModositasvan);
    EXPECT_EQ(f->btnKalkModositas->text(), L("Mentés"));
    EXPECT_EQ(f->pageFo->currentWidget(), f->Item(L("pageTaskaForm")));
    ASSERT_NE(k->dTag, nullptr);
    EXPECT_NE(k->dTag->State(), dsBrowse);
    Kattint(f, "btnKalkModositas");
    EXPECT_FALSE(f->TagModositasvan);
    EXPECT_EQ(f->btnKalkModositas->text(), L("Módosítás"));
}

// The loader and the recalculation show the same unit: grams per copy.
TEST_F(Koltseg, WeightPerCopyIsGramsPerCopyFromTheJobBagsOrTheJobsWeight)
{
    // 12.5 kg over 500 copies is 12.5 * 1000 / 500 = 25 grams. With zero or negative copies the
    // result is 0, so no division by zero takes place.
    EXPECT_EQ(TTaskaForm::GrammPerPeldany(12.5, 500), 25);
    EXPECT_EQ(TTaskaForm::GrammPerPeldany(12.5, 0), 0);
    EXPECT_EQ(TTaskaForm::GrammPerPeldany(12.5, -3), 0);
    TTaskaForm* f = Betoltes(L("update munka set suly=12.5 where kod=550;"));
    EXPECT_EQ(f->findChild<QLineEdit*>(L("cxceInfoNettoKg"))->text(), L("12,5"));
    EXPECT_EQ(f->findChild<QLineEdit*>(L("ceGperPld"))->text(), L("25"));
    // The job bag's own weight now wins over the job's 12.5 kg: 20 * 1000 / 500 = 40 grams per
    // copy. The row is changed directly in the database, so the editor has to load it again to
    // show it.
    Db().Exec(L("update taska set tdsuly=20 where szam=55"));
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    EXPECT_EQ(f->findChild<QLineEdit*>(L("cxceInfoNettoKg"))->text(), L("20"));
    EXPECT_EQ(f->findChild<QLineEdit*>(L("ceGperPld"))->text(), L("40"));
}

TEST_F(Koltseg, ANewQuoteFromTheJobBagCopiesTheJobAndClosesTheEditorToOpenIt)
{
    TTaskaForm* f = Betoltes(L("update taska set kateg=3 where szam=55;"
                               "insert into nev (kod, partner, nev) values (4, 7, 'Kiss Anna') on conflict do nothing;"));
    // Without any rights the button stays enabled but the action ends with the message, and no
    // quote may be marked for opening.
    TervixJogok::FelhasznaloJogai() = {};
    {
        TDialogScript s;
        s.Expect(L("Nincs jogosultsága ajánlatot módosítani!"), L("OK"), TDialogScript::Exact);
        Kattint(f, "BitBtn44");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(f->AjanlatNyitas);
    }
    TervixJogok::FelhasznaloJogai() = {6, 7};
    TDialogScript s;
    s.ExpectForm(L("TPartnerForm"), [](TForm* Form) {
        auto* p = qobject_cast<TPartnerForm*>(Form);
        EXPECT_TRUE(p->PartnerLista->Locate(L("code"), 7));
        // The contact is set after the OK handler has run, so the value the editor reads is 4
        // whatever the handler put there.
        p->BitBtn1Click();
        p->NevKod = 4;
        return p->ModalResult();
    });
    Kattint(f, "BitBtn44");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Partner::PartnerFormFelszabaditas();
    // The editor does not open the quote itself. It leaves a request in AjanlatNyitas with the
    // number of the new quote and version -1, to be acted on once the editor has closed.
    ASSERT_TRUE(f->AjanlatNyitas);
    EXPECT_EQ(f->AjanlatNyitasVerzio, -1);
    EXPECT_EQ(R(L("select concat_ws('|', partner, nev, kateg, cim) from ajanlat where szam=%1").arg(f->AjanlatNyitasSzam)),
              "7|4|3|Naptár\n");
    // The copied job carries taska -1 and version 0, and is tied to the new quote through its
    // ajanlat field alone.
    EXPECT_EQ(R(L("select concat_ws('|', taska, verzio) from munka where ajanlat=%1").arg(f->AjanlatNyitasSzam)),
              "-1|0\n");
    // The form is reused by later tests, so the pending request is taken back.
    f->AjanlatNyitas = false;
}

TEST_F(Koltseg, AnExchangedJobIsReloadedAndTheInvoicingDataAreToBeChecked)
{
    TTaskaForm* f = Betoltes();
    // The work replacement is this subsystem's own window, wired at start-up.
    EXPECT_TRUE(f->Gomb(L("btnCsere"))->isEnabled());
    bool csere = false;
    QString kapott;
    Taska::TaskaMunkaCsereProc = [&](TDataSet* T, int Szam, int MunkaKod, bool VanDiszpo) {
        kapott = L("%1 %2 %3 %4").arg(V(T, "taskaszam")).arg(Szam).arg(MunkaKod).arg(VanDiszpo);
        if (csere)
            Db().Exec(L("delete from munka where kod=550; insert into munka (kod, taska, verzio, cim, pld)"
                        " values (551, 55, 0, 'Új munka', 800); insert into tag (kod, munka) values (5510, 551);"));
        return csere;
    };
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    Kattint(f, "btnCsere");
    // The arguments are the number text, the number, the job code and the dispatch flag, which
    // prints as 0 because the job bag has no dispatch line. With the answer false the old job 550
    // must stay loaded and no reminder is queued.
    EXPECT_EQ(kapott, L("2026/55 55 550 0"));
    EXPECT_EQ(V(f->Munka, "kod"), L("550"));
    csere = true;
    TDialogScript s;
    s.Expect(L("Ellenőrizze a számlázási adatokat is!"), L("OK"), TDialogScript::Exact);
    Kattint(f, "btnCsere");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(V(f->Munka, "kod"), L("551"));
    // The new job 551 came with one part, so a count of one shows that the parts were reloaded
    // together with the job.
    EXPECT_EQ(f->TaskaTag->RecordCount(), 1);
    Taska::TaskaMunkaCsereProc = nullptr;
}

// ---------------------------------------------------------------- small buttons

TEST_F(Koltseg, TheFarMaterialDateIsTheYearsLastMomentFromNovemberOnOfTheNextYear)
{
    struct Eset {
        const char* nev;
        QDate ma;
        QDateTime vart;
    } const esetek[] = {
        {"October", QDate(2026, 10, 15), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999))},
        {"mid November", QDate(2026, 11, 15), QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999))},
        {"first of November", QDate(2026, 11, 1), QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999))},
        {"New Year's Eve", QDate(2026, 12, 31), QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999))},
        {"January", QDate(2027, 1, 2), QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999))},
    };
    // The date is passed in, so the turn of the year can be tested on any day. October 15, 2026
    // gives the end of 2026; November 1 already gives the end of 2027, and so does January 2,
    // 2027, because the year counted from has changed by then.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(TTaskaForm::AnyagleMessze(e.ma), e.vart);
    }
    TTaskaForm* f = Betoltes();
    Kattint(f, "btnAnyagleMessze");
    // The button works from today's date, so the expected value is computed by the same function,
    // already checked above with fixed dates.
    EXPECT_EQ(f->Taska->FieldByName(L("anyagle"))->AsDateTime(),
              QDateTimeToDateTime(TTaskaForm::AnyagleMessze(QDate::currentDate())));
}

// The job-bag number is a bound value: a quote in it neither breaks nor widens the sum.
TEST_F(Koltseg, TheInvoicedAmountLeavesOutCancelledInvoicesAndLinesOfType1)
{
    // The doubled quote in SQL stands for the number 26'55. Invoice 2 is a cancelling one and
    // invoice 3 a cancelled one. The two lines of 9000 for '26' and '55' would enter the sum if
    // the number were split at its quote.
    Taska(L("update taska set taskaszam='26''55' where szam=55;"
            "insert into munka (kod, taska, verzio, cim, pld, tenymuvelet, tenyalvall, tenyanyag)"
            " values (550, 55, 0, 'Naptár', 500, 300, 50, 25);"
            "insert into szamfo (kod, storno, stornozott) values (1, false, false), (2, true, false), (3, false, true);"
            "insert into szamal (kod, tipus, taska, db, netto) values (1, 0, '26''55', 2, 500), (1, 1, '26''55', 1, 70),"
            " (2, 0, '26''55', 1, 1000), (3, 0, '26''55', 1, 2000), (1, 0, '26', 1, 9000), (1, 0, '55', 1, 9000);"));
    // The editor is created here directly because Betoltes loads the number 2026/55, which this
    // job bag no longer has.
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = Taska::TaskaForm();
    ASSERT_TRUE(f->GetTaska(L("26'55")));
    Kattint(f, "BitBtn79");
    // Only the type 0 line of invoice 1 counts: 2 * 500 = 1000.
    EXPECT_EQ(f->findChild<QLineEdit*>(L("Szamlazott"))->text(), L("1000"));
    // The invoiced 1000 less the actual costs of the job: 1000 - 300 - 50 - 25 = 625.
    EXPECT_EQ(f->findChild<QLineEdit*>(L("fedezet"))->text(), L("625"));
    Db().Exec(L("delete from szamal; delete from szamfo;"));
}

TEST_F(Koltseg, QuoteInformationAndTheCategoryDescriptionAreShown)
{
    Db().Exec(L("delete from ajanlat where szam=700; delete from taskateg where kod=3;"
                "insert into ajanlat (szam, partner, cim, kelt, userkod) values (700, 7, 'Naptárak', '2026-11-02', 42);"
                "insert into munka (kod, taska, ajanlat, verzio, cim, memo, memo2) values"
                " (700, -1, 700, 2, 'Falinaptár', 'belső jegyzet', 'a megrendelőnek');"
                "insert into taskateg (kod, nev, memo) values (3, 'Naptár', 'Spirálozott');"));
    // The quote's job has version 2 but the job bag asks for version 1, so the first click must
    // report that the calculation is not found.
    TTaskaForm* f = Betoltes(L("update taska set ajanlat=700, verzio=1, kateg=3 where szam=55;"));
    {
        TDialogScript s;
        s.Expect(L("A kalkuláció nem található"), L("OK"), TDialogScript::Exact);
        Kattint(f, "cxButton3");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Changed only in the loaded row. The next click finds version 2, which shows that the handler
    // reads the editor's current value and not the stored one.
    f->Taska->FieldByName(L("verzio"))->SetAsInteger(2);
    TDialogScript s;
    // the dialog shows the CR line breaks as new lines
    s.Expect(L("700/2. Naptárak/Falinaptár\n\nKalkulátor: Teszt Elek\nKelt: 2026.11.02.\nBelső: belső jegyzet\n"
               "Megrendelőnek: a megrendelőnek"),
             L("OK"), TDialogScript::Exact);
    s.Expect(L("Leírás: Spirálozott"), L("OK"), TDialogScript::Exact);
    Kattint(f, "cxButton3");
    Kattint(f, "cxButton16");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    Db().Exec(L("delete from munka where kod=700; delete from ajanlat where szam=700;"));
}

TEST_F(Koltseg, MessagesGoToTheResponsibleUserWithTheDispatchLinesData)
{
    TTaskaForm* f = Betoltes(L("insert into szallit (kod, taskaszam, datum, ceg, isz, varos, utca, pld, me, memo, belso)"
                               " values (1, 55, now(), 'Vevő Kft', '1111', 'Budapest', 'Fő u. 1', 250, 'db',"
                               " 'két dobozban', 'sürgős');"));
    ASSERT_TRUE(f->ValasztNode(L("diszpo")));
    Kattint(f, "cxButton23");
    Kattint(f, "cxButton10");
    // ASSERT, because the messages are indexed right after this and must both exist.
    ASSERT_EQ(BelsoUzenetek.size(), 2);
    // The lines are joined with a bare CR, and the quantity is the copies followed by the unit,
    // "250 db". The second message comes from the job bag's own button and holds just the title.
    EXPECT_EQ(BelsoUzenetek[0].Szoveg, L("Diszpó: Naptár\rCím: Vevő Kft\r1111, Budapest\rFő u. 1\r"
                                         "Mennyiség: 250 db\rLeírás: két dobozban\rBelső: sürgős"));
    EXPECT_EQ(BelsoUzenetek[1].Szoveg, L("Naptár"));
    for (const auto& u : BelsoUzenetek) {
        EXPECT_EQ(u.CimzettUser, 12);
        EXPECT_EQ(u.UzenetTipus, L("TSK"));
        EXPECT_EQ(u.Taskaszam, L("2026/55"));
        EXPECT_FALSE(u.Csendes);
    }
    // without a chosen template only the refusal
    TDialogScript s;
    s.Expect(L("Nem választott sablont!"), L("OK"), TDialogScript::Exact);
    Kattint(f, "Button2");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Koltseg, WindowButtonsOfOtherSubsystemsWaitForTheirWindowAndGetTheJobBagOrLine)
{
    TTaskaForm* f = Betoltes();
    const char* gombok[] = {"btnInfolap", "btnRMVazlat", "btnSzerszam",         "btnSoftproof", "btnKeszrejelentesek",
                            "BitBtn70",   "BitBtn71",    "BitBtn73",            "BitBtn74",     "btnAnyagok",
                            "cxButton28", "cxButton29"};
    // The completion reports, the worksheet entries and the post-calculation
    // are windows of this subsystem and the lower ones.
    const QStringList sajat{L("btnKeszrejelentesek"), L("BitBtn71"), L("BitBtn74")};
    // No hook is set yet, so a button may be enabled only if it is listed in sajat; for the others
    // the button has to be disabled.
    for (const char* n : gombok)
        EXPECT_EQ(f->Gomb(L(n))->isEnabled(), sajat.contains(L(n))) << n;
    QStringList kapott;
    JobSheetsHooks.InfolapNyomtatasProc = [&](TDataSet* T, TDataSet* M) {
        kapott << L("info %1 %2").arg(V(T, "taskaszam"), V(M, "kod"));
    };
    JobSheetsHooks.MontirvazlatNyomtatasProc = [&](const QString& t) { kapott << L("vázlat ") + t; };
    ProductionHooks.TaskaStancListaProc = [&](int Szam, int Tag) { kapott << L("stanc %1 %2").arg(Szam).arg(Tag); };
    PortalHooks.SoftproofListaProc = [&](int Szam) { kapott << L("softproof %1").arg(Szam); };
    DispatchHooks.KotegcimkeNyomtatasProc = [&](int Kod) { kapott << L("köteg %1").arg(Kod); };
    DispatchHooks.DiszpoRaklapokProc = [&](int Kod) { kapott << L("raklap %1").arg(Kod); };
    ProductionHooks.ProgramHelyzetProc = [&](const QString& t) { kapott << L("program ") + t; };
    DispatchHooks.TaskaSzallitolevelekProc = [&](const QString& t) { kapott << L("szállítólevél ") + t; };
    PurchasingHooks.TaskaAnyagokProc = [&](int Szam) { kapott << L("anyag %1").arg(Szam); };
    // The buttons were disabled at the first load. With the hooks in place the job bag is loaded
    // again, and Kattint's enabled check then proves that they came alive.
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    {
        // no dispatch line yet
        TDialogScript s;
        // Queued twice, once for each of the two buttons that need a current dispatch line.
        s.Expect(L("Nincs diszpó!"), L("OK"), TDialogScript::Exact);
        s.Expect(L("Nincs diszpó!"), L("OK"), TDialogScript::Exact);
        ASSERT_TRUE(f->ValasztNode(L("diszpo")));
        Kattint(f, "cxButton28");
        Kattint(f, "cxButton29");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec(L("insert into szallit (kod, taskaszam, datum) values (8, 55, now())"));
    f->DiszpoFrissites();
    TDialogScript naplo;
    naplo.ExpectForm(L("TLezarasLogForm"), [&](TForm* w) {
        kapott << L("kész ") + static_cast<TLezarasLogForm*>(w)->eTaska->text();
        return TModalResult(mrCancel);
    });
    naplo.ExpectForm(L("TMLInfoForm"), [&](TForm* w) {
        kapott << L("munkalap ") + static_cast<TMLInfoForm*>(w)->FTaskaszam;
        return TModalResult(mrCancel);
    });
    // The post-calculation is written and handed to the system's opener.
    const tvxtest::TRecordingProgram megnyito(L("xdg-open"));
    for (const char* n : gombok)
        Kattint(f, n);
    EXPECT_TRUE(naplo.Ok()) << naplo.Report().toStdString();
    // The opener runs as a separate process, so its arguments can be read only after it has been
    // seen to run. The single argument must be the path of a file that really exists.
    ASSERT_TRUE(megnyito.WaitForRun());
    const QStringList utokalk = megnyito.Arguments();
    ASSERT_EQ(utokalk.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(utokalk.first())) << utokalk.first().toStdString();
    EXPECT_EQ(kapott.join(L(";")),
              L("info 2026/55 550;vázlat 2026/55;stanc 55 -1;softproof 55;kész 2026/55;program 2026/55;"
                "munkalap 2026/55;szállítólevél 2026/55;anyag 55;köteg 8;raklap 8"));
    // The hooks are global and their lambdas write to the local list, so each one is cleared
    // before the test returns.
    ProductionHooks.ProgramHelyzetProc = nullptr;
    DispatchHooks.TaskaSzallitolevelekProc = nullptr;
    PurchasingHooks.TaskaAnyagokProc = nullptr;
    JobSheetsHooks.InfolapNyomtatasProc = nullptr;
    JobSheetsHooks.MontirvazlatNyomtatasProc = nullptr;
    ProductionHooks.TaskaStancListaProc = nullptr;
    PortalHooks.SoftproofListaProc = nullptr;
    DispatchHooks.KotegcimkeNyomtatasProc = nullptr;
    DispatchHooks.DiszpoRaklapokProc = nullptr;
}

TEST_F(Koltseg, SerialNumbersArticlesLabelsAndArchiveWindowsGetTheJobBagsValues)
{
    TTaskaForm* f = Betoltes(L("update taska set sorszamtol=100, sorszamig=199, sorszamjel='A', cikkszam='C-1',"
                               " xml='<rendeles/>' where szam=55;"));
    const char* gombok[] = {"SpeedButton10", "btnCikkszamok", "QWBtn", "cxButton20", "cxButton22",
                            "BitBtn68",      "b_termekkisero_lap", "cxButton9", "BitBtn63"};
    // The inserts, the messages and the print archive are windows of this
    // subsystem and the lower ones.
    const QStringList sajat{L("cxButton22"), L("cxButton9"), L("BitBtn63")};
    // As with the window buttons above, a button without its hook must be disabled until the job
    // bag is loaded again with the hooks set.
    for (const char* n : gombok)
        EXPECT_EQ(f->Gomb(L(n))->isEnabled(), sajat.contains(L(n))) << n;
    QStringList kapott;
    FinishedGoodsHooks.SorszamokProc = [&](qint64 Tol, qint64 Ig, int Szam, const QString& Jel, int Partner, const QString& Cikk) {
        kapott << L("sorszám %1-%2 %3 %4 %5 %6").arg(Tol).arg(Ig).arg(Szam).arg(Jel).arg(Partner).arg(Cikk);
    };
    InterfacesHooks.CikkszamFeladasProc = [&](int Munka, const QString& Cim, TDataSet* T) {
        kapott << L("cikk %1 %2 %3").arg(Munka).arg(Cim, V(T, "taskaszam"));
    };
    PortalHooks.QWMegrendelesProc = [&](const QString& x) { kapott << L("qw ") + x; };
    FinishedGoodsHooks.SzigoruSorszamProc = [&](TDataSet* T) {
        kapott << L("szigorú %1").arg(V(T, "szam"));
        return false;
    };
    // The returned 9 stands for the label chosen by the user; the test later expects it in the job
    // bag's cimke column.
    DispatchHooks.CsomagkiseroValasztasProc = [&](int Szam) {
        kapott << L("csomagkísérő %1").arg(Szam);
        return 9;
    };
    DispatchHooks.TermekkiseroLapProc = [&](int Szam) { kapott << L("termékkísérő %1").arg(Szam); };
    ASSERT_TRUE(f->GetTaska(L("2026/55")));
    TDialogScript ablakok;
    ablakok.ExpectForm(L("TInzertekForm"), [&](TForm*) {
        kapott << L("inzert");
        return TModalResult(mrCancel);
    });
    // the job bag has no linked message
    ablakok.Expect(L("Nincs kapcsolt üzenet."), L("OK"), TDialogScript::Exact);
    ablakok.ExpectForm(L("Tfrm_NyomtatasiNaploMegtekinto"), [&](TForm* w) {
        auto* a = static_cast<Tfrm_NyomtatasiNaploMegtekinto*>(w);
        kapott << L("archívum %1 %2 %3 %4").arg(a->windowTitle(), a->FReportNev, a->FAdatTipus).arg(a->FKonkretAdatKod);
        return TModalResult(mrCancel);
    });
    for (const char* n : gombok)
        Kattint(f, n);
    EXPECT_TRUE(ablakok.Ok()) << ablakok.Report().toStdString();
    // Nine buttons give eight entries, because cxButton9 only shows the message about the missing
    // link. The archive window gets its title, report name, data type and the job bag's number
    // from the caller.
    EXPECT_EQ(kapott.join(L(";")),
              L("sorszám 100-199 55 A 7 C-1;cikk 550 Naptár 2026/55;qw <rendeles/>;szigorú 55;inzert;"
                "csomagkísérő 55;termékkísérő 55;archívum Táska nyomtatás RTASKA2 TASKA 55"));
    // the chosen label is stored with the row
    EXPECT_EQ(R(L("select cimke from taska where szam=55")), "9\n");
    FinishedGoodsHooks.SorszamokProc = nullptr;
    InterfacesHooks.CikkszamFeladasProc = nullptr;
    PortalHooks.QWMegrendelesProc = nullptr;
    FinishedGoodsHooks.SzigoruSorszamProc = nullptr;
    DispatchHooks.CsomagkiseroValasztasProc = nullptr;
    DispatchHooks.TermekkiseroLapProc = nullptr;
}

TEST_F(Koltseg, ContactsPickedForTheNotificationAndTheImprimaturList)
{
    TTaskaForm* f = Betoltes(L("insert into nev (kod, partner, nev) values (61, 7, 'Nagy Éva'), (62, 7, 'Kis Pál')"
                               " on conflict do nothing;"));
    // The partner's contact list, the contact Kod chosen (0: cancelled).
    AlrendszerInit::Initialization();
    TDialogScript nevek;
    // Queues one answer of the contact window. Kod is captured by value in the inner lambda
    // because that runs only when the window opens, after this call has returned.
    const auto valaszt = [&nevek](int Kod) {
        nevek.ExpectForm(L("TNevekForm"), [Kod](TForm* Form) {
            auto* n = qobject_cast<TNevekForm*>(Form);
            // The expected number is queried, not fixed, because contacts of partner 7 may already
            // exist besides the two inserted here.
            EXPECT_EQ(n->Nev->RecordCount(), Db().QueryValue(L("select count(*) from nev where partner=7")).toInt())
                << "the contacts of the job bag's partner";
            if (Kod == 0)
                return TModalResult(mrCancel);
            EXPECT_TRUE(n->Nev->Locate(L("kod"), Kod));
            return TModalResult(mrOk);
        });
    };
    valaszt(61);
    // The first button stores the picked contact in the job bag's own field; the next two picks
    // add rows to the imprimatur list, leaving the cursor on the last one added.
    Kattint(f, "cxButton5");
    EXPECT_EQ(V(f->Taska, "ertnev"), L("61"));
    valaszt(61);
    Kattint(f, "cxButton39");
    valaszt(62);
    Kattint(f, "cxButton39");
    EXPECT_EQ(R(L("select nev from taskaimprimalo where taska=55 order by kod")), "61\n62\n");
    EXPECT_EQ(V(f->TaskaImprimalok, "impnev"), L("Kis Pál"));
    // a cancelled pick adds nothing
    valaszt(0);
    Kattint(f, "cxButton39");
    EXPECT_TRUE(nevek.Ok()) << nevek.Report().toStdString();
    EXPECT_EQ(f->TaskaImprimalok->RecordCount(), 2);
    // Moves to contact 61, so the delete below has a known target and 62 must be the one left.
    f->TaskaImprimalok->First();
    {
        TDialogScript s;
        // The first click is answered with no and the second with yes. Only one row may disappear,
        // so the refused delete must have left the list alone.
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Nem"), TDialogScript::Exact);
        s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"), TDialogScript::Exact);
        Kattint(f, "cxButton38");
        Kattint(f, "cxButton38");
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(R(L("select nev from taskaimprimalo where taska=55 order by kod")), "62\n");
    Db().Exec(L("delete from taskaimprimalo"));
}

// ---------------------------------------------------------------- to-do buttons, totals

TEST_F(Koltseg, TheToDoButtonShowsTheTypesStateAndItsMenuSetsIt)
{
    TTaskaForm* f = Betoltes(L("insert into taskatodo (taska, tipus, allapot) values (55, 10, 0);"));
    TButton* b = f->Gomb(L("btnPrepressAllitas"));
    EXPECT_EQ(b->text(), L("Aktív"));
    EXPECT_EQ(b->toolTip(), L("Prepress feladat"));
    ASSERT_NE(b->menu(), nullptr);
    const QList<QAction*> a = b->menu()->actions();
    ASSERT_EQ(a.size(), 5);   // states 0, 1, 2, 3 and 5
    // The menu lists the states 0, 1, 2, 3 and 5, so position 3 is state 3.
    a[3]->trigger();
    EXPECT_EQ(TodoAllapot(10), "3\n");
    EXPECT_EQ(b->text(), L("Rendben"));
    // a type the job bag lacks changes nothing
    f->Gomb(L("btnVisszaAllapot"))->menu()->actions()[3]->trigger();
    EXPECT_EQ(TodoAllapot(5), "");
}

TEST_F(Koltseg, OnTheRollLabelInstallationsTheShowRecomputesTheTotalsFromTheJobsRate)
{
    tvxtest::TInstallationScope nyomda{431};
    // The editor is freed first so that Betoltes creates it anew with the installation number
    // already in force.
    Taska::TaskaSzerkesztoFelszabaditas();
    TTaskaForm* f = Betoltes(L("update taska set kimuv=100, kianyag=50, kialv=10, kiegyeb=5, szamlaarfolyam=400"
                               " where szam=55; update munka set arfolyam=0 where kod=550;"));
    // With a job rate of 0 there is nothing to divide by, and the material price stays at the
    // plain 50.
    EXPECT_EQ(f->Taska->FieldByName(L("ujanyag"))->AsFloat(), 50);
    Db().Exec(L("update munka set arfolyam=300 where kod=550"));
    // The rate was changed directly in the database, so the job's dataset is closed and opened
    // again to read it. An edit still pending on the job bag is posted before the show
    // recalculates.
    f->Munka->Close();
    f->Munka->Open();
    if (f->Taska->State() != dsBrowse)
        f->Taska->Post();
    f->show();
    // 50 / 300 * 400, rounded up to four decimals
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("ujanyag"))->AsFloat(), 66.6667);
    // The new total uses the converted material price: 100 + 66.6667 + 10 + 5 = 181.6667. The
    // plain total keeps the original one: 100 + 50 + 10 + 5 = 165.
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("ujtotal"))->AsFloat(), 181.6667);
    EXPECT_DOUBLE_EQ(f->Taska->FieldByName(L("total"))->AsFloat(), 165);
    f->hide();
    // Freed again so that no later test receives an editor created under this installation number.
    Taska::TaskaSzerkesztoFelszabaditas();
}

}  // namespace

}  // namespace test_taska_koltseg

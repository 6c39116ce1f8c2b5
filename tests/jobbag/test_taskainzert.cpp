// Inserts of a job bag on the test server: the demand over the dispatch
// lines, deleting an insert and assigning it to lines each in one
// transaction, the issue from stock and the insert dialog.
#include "jobbag/taskainzert.h"
#include "jobbag/ujinzert.h"

#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"
#include "hooks/stockhooks.h"

namespace test_taskainzert {

namespace {

using jobbagteszt::JobbagSuite;

// Fixture for the insert tests. Each test starts from the same article, lines and inserts, and can
// install a trigger that makes one chosen write fail, so that a rollback shows in the tables.
// Dialogs are answered by a TDialogScript, which has to be filled before the click that opens
// them.
class InzertTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Emptied before the rows below are written, because the tests compare whole-table counts
        // and fixed codes such as kod=1. The sequence is then set to 100, so an insert created
        // through the dialog gets a higher code and cannot collide with the hand-written 1 and 2.
        Db().Exec(QStringLiteral("delete from diszpoinzert; delete from inzertek; delete from cikk"));
        // Insert 1 (article 9, 3 in stock) on lines 71 (1000) and 72 (fixed 20
        // of 500); insert 2 is an operation without assignments.
        Taska(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, raktar, suly) values (9, 'SZ-1', 'Szórólap', 3, 4.5);"
            "insert into szallit (kod, taskaszam, sor, pld, ceg) values (71, 55, 1, 1000, 'A'), (72, 55, 2, 500, 'B'),"
            " (73, 55, 3, 200, 'C');"
            "insert into inzertek (kod, taska, nev, cikk, inz_muvelet) values (1, 55, 'Szórólap', 9, false),"
            " (2, 55, 'Kézi inzertálás', -1, true);"
            "insert into diszpoinzert (diszpokod, inzertkod, fix, fixmennyiseg) values (71, 1, false, null),"
            " (72, 1, true, 20);"
            "select setval('inzertek_kod_seq', 100);"));
    }
    // Makes a write to Tabla fail with the text 'tiltva' when Feltetel holds. The condition is
    // pasted into the trigger body, so it can read the row through new, as in new.diszpokod = 73.
    // Use it for insert or update: in a delete trigger new is null, and returning null skips the
    // row without an error. The function and trigger names are fixed, so TiltVege has to run
    // before the next call.
    static void Tilt(const char* Tabla, const char* Esemeny, const char* Feltetel)
    {
        Db().Exec(QStringLiteral("create function tilt() returns trigger language plpgsql as $$ begin if %3 then"
                                 " raise exception 'tiltva'; end if; return new; end $$;"
                                 "create trigger tr_tilt before %2 on %1 for each row execute function tilt()")
                      .arg(QLatin1String(Tabla), QLatin1String(Esemeny), QLatin1String(Feltetel)));
    }
    // The trigger goes first, because PostgreSQL refuses to drop a function that a trigger still
    // uses. Tabla must be the table that was given to Tilt.
    static void TiltVege(const char* Tabla)
    {
        Db().Exec(QStringLiteral("drop trigger tr_tilt on %1; drop function tilt()").arg(QLatin1String(Tabla)));
    }
};

TEST_F(InzertTeszt, DemandSumsFixedQuantitiesAndLinePieces)
{
    EXPECT_EQ(TaskaInzert::InzertIgeny(1), 1020);
    TInzertekForm f;
    ASSERT_TRUE(f.Megnyitas(55, false, false, nullptr, nullptr));
    ASSERT_EQ(f.Inzertek->RecordCount(), 2);
    EXPECT_EQ(f.Inzertek->FieldByName("igeny")->AsLargeInt(), 1020);
    EXPECT_EQ(f.DiszpoInzert->RecordCount(), 2);
    f.Inzertek->Next();
    // Insert 2 has cikk -1, which matches no article row, so dashes stand in for the name.
    EXPECT_EQ(f.Inzertek->FieldByName("cikknev")->AsString(), "--------");
    EXPECT_EQ(f.DiszpoInzert->RecordCount(), 0) << "the assignments follow the insert";
}

// The assignments and the insert go together or not at all.
TEST_F(InzertTeszt, DeleteIsOneTransaction)
{
    TInzertekForm f;
    f.Megnyitas(55, false, false, nullptr, nullptr);
    // Deleting an insert is an update that clears x_aktiv, so an update trigger is what makes it
    // fail; the assignment rows, in contrast, are physically removed.
    Tilt("inzertek", "update", "true");
    TDialogScript script;
    script.Expect(QStringLiteral("Az inzert szerepel diszpónál! Valóban törli a kijelölt inzertet?"), QStringLiteral("Igen"),
                  TDialogScript::Exact);
    script.Expect(QStringLiteral("tiltva"), QStringLiteral("OK"));
    f.btnTorlesClick();
    // Must come before the second attempt, which would otherwise run into the same error.
    TiltVege("inzertek");
    EXPECT_EQ(R("select count(*) from diszpoinzert"), "2\n");
    EXPECT_EQ(R("select x_aktiv from inzertek where kod=1"), "t\n");

    script.Expect(QStringLiteral("Az inzert szerepel diszpónál! Valóban törli a kijelölt inzertet?"), QStringLiteral("Igen"),
                  TDialogScript::Exact);
    f.btnTorlesClick();
    EXPECT_EQ(R("select count(*) from diszpoinzert"), "0\n");
    // The row stays in the table, switched off and stamped with the deleting user and the time.
    EXPECT_EQ(R("select x_aktiv, x_del_user, x_del_date is not null from inzertek where kod=1"), "f|42|t\n");
    // An insert without assignments gets the question alone.
    script.Expect(QStringLiteral("Valóban törli a kijelölt inzertet?"), QStringLiteral("Nem"), TDialogScript::Exact);
    // The short question is also the ending of the longer one above, which is why both are matched
    // exactly. Answering Nem keeps insert 2, the one row left in the list.
    f.btnTorlesClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f.Inzertek->RecordCount(), 1);
}

// Lines already holding the insert are asked about; the new assignments
// are written together, a failure writes none.
TEST_F(InzertTeszt, AssignToLinesIsOneTransaction)
{
    TInzertekForm f;
    f.Megnyitas(55, false, false, nullptr, nullptr);
    Tilt("diszpoinzert", "insert", "new.diszpokod = 73");
    TDialogScript script;
    script.Expect(QStringLiteral("A diszpónál mer szerepel ez az inzert. Újra felveszi?"), QStringLiteral("Nem"));
    script.Expect(QStringLiteral("A diszpónál mer szerepel ez az inzert. Újra felveszi?"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("tiltva"), QStringLiteral("OK"));
    f.Felvesz({71, 72, 73});
    TiltVege("diszpoinzert");
    EXPECT_EQ(R("select count(*) from diszpoinzert"), "2\n");

    script.Expect(QStringLiteral("A diszpónál mer szerepel ez az inzert. Újra felveszi?"), QStringLiteral("Igen"));
    f.Felvesz({71, 73});
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select diszpokod, x_ins_user from diszpoinzert order by kod"), "71|<null>\n72|<null>\n71|42\n73|42\n");
    EXPECT_EQ(f.Inzertek->FieldByName("igeny")->AsLargeInt(), 1020 + 1000 + 200);
    EXPECT_EQ(f.DiszpoInzert->FieldByName("diszpokod")->AsInteger(), 73) << "the last assignment is current";
}

TEST_F(InzertTeszt, IssueFromStock)
{
    QList<int> kiadasok;
    bool bizonylat = false;
    // Stands in for the stock module. The return value tells the form whether a voucher was made,
    // and the pieces asked for are collected for the check at the end.
    StockHooks.KeszletKiadasProc = [&](int Taska, int Cikk, int Menny) {
        EXPECT_EQ(Taska, 55);
        EXPECT_EQ(Cikk, 9);
        kiadasok << Menny;
        // Takes the pieces off the stock as a real voucher would. Issuing 3 of the 3 in stock
        // leaves 0, and the form then offers to make the article inactive.
        if (bizonylat)
            Db().Exec(QStringLiteral("update cikk set raktar = raktar - %1 where kod = 9").arg(Menny));
        return bizonylat;
    };
    TInzertekForm f;
    f.Megnyitas(55, false, false, nullptr, nullptr);
    TDialogScript script;
    // No voucher (0 pieces): nothing changes.
    script.ExpectForm(QStringLiteral("TInzertKiadasForm"), [](TForm* d) {
        auto* k = static_cast<TInzertKiadasForm*>(d);
        EXPECT_EQ(k->edMennyiseg->Value(), 1020);
        k->edMennyiseg->SetValue(0);
        return mrOk;
    });
    f.btnKeszletrolClick();
    EXPECT_EQ(R("select inz_kiadva from inzertek where kod=1"), "0\n");
    bizonylat = true;
    script.ExpectForm(QStringLiteral("TInzertKiadasForm"), [](TForm* d) {
        static_cast<TInzertKiadasForm*>(d)->edMennyiseg->SetValue(3);
        return mrOk;
    });
    script.Expect(QStringLiteral("Inaktívvá teszi a(z) Szórólap cikket?"), QStringLiteral("Igen"));
    f.btnKeszletrolClick();
    EXPECT_EQ(R("select inz_kiadva from inzertek where kod=1"), "3\n");
    EXPECT_EQ(R("select aktiv from cikk where kod=9"), "f\n");
    // The proposal is the demand less what was issued.
    script.ExpectForm(QStringLiteral("TInzertKiadasForm"), [](TForm* d) {
        // 1020 needed less the 3 already issued.
        EXPECT_EQ(static_cast<TInzertKiadasForm*>(d)->edMennyiseg->Value(), 1017);
        return mrCancel;
    });
    f.btnKeszletrolClick();
    f.Inzertek->Next();
    script.Expect(QStringLiteral("Csak művelet, nincs cikk!"), QStringLiteral("OK"));
    f.btnKeszletrolClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The hook is called even for 0 pieces. The cancelled dialog and the insert without an article
    // never reach it.
    EXPECT_EQ(kiadasok, (QList<int>{0, 3}));
    // The hook is global and captures locals of this test by reference, so it must not outlive
    // them.
    StockHooks.KeszletKiadasProc = nullptr;
}

TEST_F(InzertTeszt, InsertDialogNewAndMissing)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TUjInzertForm"), [](TForm* d) {
        auto* u = static_cast<TUjInzertForm*>(d);
        EXPECT_TRUE(u->btnCikk->isHidden()) << "no article for an operation";
        u->Inzert->FieldByName("nev")->SetAsString("Matrica");
        return mrOk;
    });
    // Code -1 asks for a new insert, and the third argument makes it an operation, stored as
    // inz_muvelet.
    EXPECT_TRUE(UjInzert::InzertSzerkesztes(-1, 55, true, false));
    EXPECT_EQ(R("select nev, inz_muvelet, taska from inzertek where kod > 2"), "Matrica|t|55\n");
    script.Expect(QStringLiteral("Az inzert nem található!"), QStringLiteral("OK"));
    // A missing code gives the message and still returns true; a cancelled dialog, below, returns
    // false.
    EXPECT_TRUE(UjInzert::InzertSzerkesztes(999, 55, false, false));
    script.ExpectForm(QStringLiteral("TUjInzertForm"), QStringLiteral("Mégsem"));
    EXPECT_FALSE(UjInzert::InzertSzerkesztes(-1, 55, false, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Two inserts from SetUp and Matrica; the cancelled one left no row.
    EXPECT_EQ(R("select count(*) from inzertek"), "3\n");
}

TEST_F(InzertTeszt, ViewOnlyWithoutInserts)
{
    // Inactive inserts count as none, so the message comes up and no form is scripted to open.
    Db().Exec(QStringLiteral("update inzertek set x_aktiv=false"));
    TDialogScript script;
    script.Expect(QStringLiteral("A táskához nincs inzert!"), QStringLiteral("OK"));
    TaskaInzert::TaskaInzertek(55, true, false, nullptr, nullptr);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_taskainzert

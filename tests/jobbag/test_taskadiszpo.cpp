// The dispatch lines of a job bag on the editor's dispatch page: copying
// another job bag's lines, closing and reopening the list, the page's
// locking and colours, deleting a selection, the guards and the dialogs of
// the dispatch subsystem the page calls.
#include "jobbag/taskadiszpo.h"

#include "communication/followup/todolezaras.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QLabel>

#include <cmath>
#include "hooks/dispatchhooks.h"

namespace test_taskadiszpo {

namespace {

using jobbagteszt::JobbagSuite;

class DiszpoTeszt : public JobbagSuite {
protected:
    void TearDown() override
    {
        DispatchHooks.DiszpoFelvitel = nullptr;
        DispatchHooks.NyomtatasiModKerdes = nullptr;
        DispatchHooks.TaskaDiszpoNyomtatas = nullptr;
        FreeGlobalOpcioTabla();
        JobbagSuite::TearDown();
    }
};

TEST_F(DiszpoTeszt, CopyingAnotherJobBagsLinesResetsThemAndLeavesSubcontractorLinesOut)
{
    struct Eset {
        int nyomda;
        bool alv, raklap;
        const char* sorok;   // tipus|datum offset days|raklapsor|alap|cimke of the copies
    };
    const Eset esetek[] = {
        {100, false, true, "1|3|14:30:00|2|5|9\n2|3|08:00:00|0|0|0\n"},
        {100, true, false, "1|3|14:30:00|0|0|0\n3|3|00:00:00|0|0|0\n2|3|08:00:00|0|0|0\n"},
        {5060, false, false, "1|0|14:30:00|0|0|0\n2|0|08:00:00|0|0|0\n"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nyomda);
        SCOPED_TRACE(e.alv);
        Urites();
        Taska(QStringLiteral(
            "insert into taska (szam, taskaszam) values (60, '2026/60');"
            "insert into szallit (kod, taskaszam, tipus, datum, ok, okdb, pld, rendkod, taskacikk, szallithato,"
            " szerkesztes, raklapsor, alap, cimke, ceg) values"
            " (10, 60, 1, '2025-03-01 14:30', true, 500, 500, 7, 3, true, false, 2, 5, 9, 'Vevő Kft'),"
            " (11, 60, 3, '2025-03-02 00:00', false, 0, 100, 8, -1, false, false, 0, 0, 0, 'Alvállalkozó'),"
            " (12, 60, 2, '2025-03-03 08:00', false, 10, 200, -1, 4, true, true, 0, 0, 0, 'Raktár'),"
            " (13, 61, 1, '2025-03-03 08:00', false, 0, 1, -1, -1, false, true, 0, 0, 0, 'más táska');"));
        TervixCommonTools::Nyomda.kod = e.nyomda;
        const int db = TaskaDiszpo::DiszpoMasolas(55, 60, e.alv, e.raklap);
        EXPECT_EQ(db, e.alv ? 3 : 2);
        EXPECT_EQ(R(QStringLiteral("select tipus, (datum::date - current_date), datum::time, raklapsor::int, alap::int, cimke"
                                   " from szallit where taskaszam=55 order by kod")),
                  e.sorok);
        EXPECT_EQ(R(QStringLiteral("select distinct ok, okdb::int, pld::int, rendkod, taskacikk, szallithato, szerkesztes"
                                   " from szallit where taskaszam=55")),
                  "f|0|0|-1|-1|f|t\n");
        EXPECT_EQ(R(QStringLiteral("select string_agg(ceg, ',' order by kod) from szallit where taskaszam=55")),
                  e.alv ? "Vevő Kft,Alvállalkozó,Raktár\n" : "Vevő Kft,Raktár\n");
        EXPECT_EQ(R(QStringLiteral("select count(*) from autolog a join szallit s on s.kod=a.kod"
                                   " where a.tipus=7 and a.userkod=42 and s.taskaszam=55")),
                  std::to_string(db) + "\n");
        // the source lines stay as they were
        EXPECT_EQ(R(QStringLiteral("select count(*) from szallit where taskaszam=60 and (ok or szerkesztes)")), "2\n");
    }
}

TEST_F(DiszpoTeszt, ClosingTwiceClosesThenReopensAndOnlyClosingRaisesTheVersion)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, szerkesztes, datum) values (1, 55, true, now()), (2, 55, true, now());"
                         "insert into taskatodo (taska, tipus, allapot) values (55, 3, 0);"));
    auto t = TaskaDS();
    TTervixDiszpoData d;
    d.ListaMegnyitas(55);
    std::unique_ptr<TTervixQuery> todo(CreateTervixQuery(nullptr, QStringLiteral("select * from taskatodo where taska=55"),
                                                         true, QStringLiteral("kod")));
    todo->Open();
    TaskaDiszpo::TListaValtas v;
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTodoLezarasForm"), [](TForm* f) {
            EXPECT_EQ(static_cast<TTodoLezarasForm*>(f)->lblszoveg->text(), QStringLiteral("Lezárja a Szállítási lista feladatot?"));
            return TModalResult(1);
        });
        v = TaskaDiszpo::SzallitasiListaValtas(t.get(), &d, todo.get());
    }
    EXPECT_TRUE(v.Lezart);
    EXPECT_EQ(v.Verzio, 1);
    EXPECT_TRUE(v.TodoValtozott);
    EXPECT_TRUE(t->FBN(QStringLiteral("lezartdiszpo"))->AsBoolean());
    EXPECT_EQ(t->FBN(QStringLiteral("diszpoverzio"))->AsInteger(), 1);
    EXPECT_EQ(R(QStringLiteral("select distinct szerkesztes from szallit")), "f\n");
    EXPECT_EQ(R(QStringLiteral("select allapot from taskatodo")), "3\n");
    EXPECT_EQ(R(QStringLiteral("select megjegyzes, split_part(leiras, E'\\r', 2) from naplo")),
              "Diszpo lezárva, verzió: 1|Felhasználó: Teszt Elek\n");
    ASSERT_EQ(Uzenetek.size(), 1);
    EXPECT_EQ(Uzenetek[0].Esemeny, 7);
    EXPECT_EQ(Uzenetek[0].Feltetel, 0);
    EXPECT_EQ(Uzenetek[0].Relacio, QStringLiteral("="));
    EXPECT_EQ(Uzenetek[0].Uzenetszoveg, QStringLiteral("A szállítási utasítás lezárva.\r\rTáska: ") + Uzenetek[0].TaskaCim
                                            + QStringLiteral("\rDiszpo verzió: 1"));
    // the option is off: no internal message
    EXPECT_TRUE(BelsoUzenetek.isEmpty());

    v = TaskaDiszpo::SzallitasiListaValtas(t.get(), &d, todo.get());
    EXPECT_FALSE(v.Lezart);
    EXPECT_EQ(v.Verzio, 1);
    EXPECT_EQ(R(QStringLiteral("select distinct szerkesztes from szallit")), "t\n");
    EXPECT_EQ(R(QStringLiteral("select count(*) from naplo")), "1\n");
    ASSERT_EQ(Uzenetek.size(), 2);
    EXPECT_EQ(Uzenetek[1].Esemeny, 8);
    EXPECT_TRUE(Uzenetek[1].Uzenetszoveg.startsWith(QStringLiteral("A szállítási utasítás szerkesztésre megnyitva!\r\r")));
    // nothing posted to the job bag
    EXPECT_EQ(R(QStringLiteral("select lezartdiszpo, diszpoverzio from taska")), "f|<null>\n");
}

TEST_F(DiszpoTeszt, WithTheOptionClosingOpensAnInternalMessageUrgentFromTheSecondVersion)
{
    Taska(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('ADM.DISZPOLEZARASUZENETTEL', '1');"));
    FreeGlobalOpcioTabla();
    auto t = TaskaDS();
    for (int verzio : {1, 2}) {
        TaskaDiszpo::SzallitasiListaValtas(t.get(), nullptr, nullptr);   // closes
        ASSERT_EQ(BelsoUzenetek.size(), verzio);
        const auto& p = BelsoUzenetek.last();
        EXPECT_EQ(p.UzenetTipus, QStringLiteral("TSK"));
        EXPECT_EQ(p.Taskaszam, QStringLiteral("2026/55"));
        EXPECT_EQ(p.CimzettUser, -1);
        EXPECT_FALSE(p.Csendes);
        EXPECT_EQ(p.Surgos, verzio > 1);
        EXPECT_TRUE(p.Szoveg.endsWith(verzio == 1 ? QStringLiteral(" >>> diszpo lista lezárva")
                                                  : QStringLiteral(" >>> diszpo változott, verziószám: 2")))
            << p.Szoveg.toStdString();
        TaskaDiszpo::SzallitasiListaValtas(t.get(), nullptr, nullptr);   // opens again
    }
    EXPECT_EQ(BelsoUzenetek.size(), 2);
}

TEST_F(DiszpoTeszt, LockingAndLineColours)
{
    const TaskaDiszpo::TGombAllapot zart = TaskaDiszpo::SzallitasGombok(true);
    EXPECT_EQ(zart.Felirat, QStringLiteral("Szállítási lista szerkesztése"));
    EXPECT_FALSE(zart.GombokEngedelyezve);
    EXPECT_FALSE(zart.GridSzerkesztheto);
    const TaskaDiszpo::TGombAllapot nyitott = TaskaDiszpo::SzallitasGombok(false);
    EXPECT_EQ(nyitott.Felirat, QStringLiteral("Szállítási lista lezárása"));
    EXPECT_TRUE(nyitott.GombokEngedelyezve);
    EXPECT_TRUE(nyitott.GridSzerkesztheto);
    struct Eset {
        bool adat, szallithato, ok;
        TaskaDiszpo::TSorSzin szin;
    };
    const Eset esetek[] = {
        {true, false, false, TaskaDiszpo::szNincs}, {true, true, false, TaskaDiszpo::szZold},
        {true, true, true, TaskaDiszpo::szSzurke},  {true, false, true, TaskaDiszpo::szSzurke},
        {false, true, false, TaskaDiszpo::szNincs},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(TaskaDiszpo::DiszpoSorSzin(e.adat, e.szallithato, e.ok), e.szin) << e.adat << e.szallithato << e.ok;
}

TEST_F(DiszpoTeszt, DeletingAMixedSelectionDeletesOnlyTheOpenRowsAndSaysWhyForTheOthers)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, ok, datum, ceg) values (1, 55, false, now(), 'a'),"
                         " (2, 55, true, now(), 'b'), (3, 55, false, now(), 'c'), (4, 55, false, now(), 'd');"
                         "insert into palettak (diszpokod, taska) values (3, 55);"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(55);
    d.Locate(QStringLiteral("kod"), 4);
    int db = 0;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a diszposort?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("Lezárt tétel, nem törölhető!"), QStringLiteral("OK"));
        s.Expect(QStringLiteral("A diszpóhoz raklapok tartoznak, nem törölhető!"), QStringLiteral("OK"));
        db = TaskaDiszpo::DiszpoSorokTorlese(&d, {1, 2, 3, 4, 99}, 55);
    }
    EXPECT_EQ(db, 2);
    EXPECT_EQ(R(QStringLiteral("select kod from szallit order by kod")), "2\n3\n");
    EXPECT_EQ(R(QStringLiteral("select _tipus, tablanev, tablakod, _rogzitette, masterkod from tervix_history order by tablakod")),
              "D|szallit|1|42|55\nD|szallit|4|42|55\n");
    EXPECT_EQ(d.RecordCount(), 2);
}

TEST_F(DiszpoTeszt, AFailedDeletionKeepsEverySelectedRowAndIsShown)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, ok, datum) values (1, 55, false, now()), (2, 55, false, now());"
                         "create function test_szallit_tilt() returns trigger language plpgsql as $$"
                         " begin if old.kod = 2 then raise exception 'zárolt diszpó'; end if; return old; end $$;"
                         "create trigger tr_szallit_tilt before delete on szallit for each row execute function test_szallit_tilt();"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(55);
    int db = -1;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a diszposort?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("zárolt diszpó"), QStringLiteral("OK"));
        db = TaskaDiszpo::DiszpoSorokTorlese(&d, {1, 2}, 55);
    }
    Db().Exec(QStringLiteral("drop trigger tr_szallit_tilt on szallit; drop function test_szallit_tilt();"));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(R(QStringLiteral("select kod from szallit order by kod")), "1\n2\n");
    EXPECT_EQ(R(QStringLiteral("select count(*) from tervix_history")), "0\n");
}

TEST_F(DiszpoTeszt, GuardsOfTheCurrentLineAndTheCopiesLeftToDeliver)
{
    Taska(QStringLiteral("insert into szallit (kod, taskaszam, ok, pld, okdb, datum) values"
                         " (1, 55, true, 100, 100, '2026-01-01'), (2, 55, false, 300, 120, '2026-01-02');"));
    TTervixDiszpoData d;
    d.ListaMegnyitas(55);
    ASSERT_TRUE(d.Locate(QStringLiteral("kod"), 1));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Lezárt diszpó, nem módosítható!"), QStringLiteral("OK"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Lezárt diszpó sor!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(TaskaDiszpo::DiszpoModosithato(&d));
        EXPECT_FALSE(TaskaDiszpo::DiszpoSzallithato(&d));
    }
    EXPECT_EQ(TaskaDiszpo::DiszpoHatralevoPld(&d), 0);
    ASSERT_TRUE(d.Locate(QStringLiteral("kod"), 2));
    EXPECT_TRUE(TaskaDiszpo::DiszpoModosithato(&d));
    EXPECT_TRUE(TaskaDiszpo::DiszpoSzallithato(&d));
    EXPECT_EQ(TaskaDiszpo::DiszpoHatralevoPld(&d), 180);
    // an empty list: nothing current, nothing asked
    TTervixDiszpoData ures;
    ures.ListaMegnyitas(56);
    TDialogScript s;
    EXPECT_FALSE(TaskaDiszpo::DiszpoModosithato(&ures));
    EXPECT_EQ(TaskaDiszpo::DiszpoSorokTorlese(&ures, {1}, 56), 0);
}

TEST_F(DiszpoTeszt, NewLinesTakeTheJobsCopiesBelowOneAndThePrintChoice)
{
    QList<double> pldk;
    DispatchHooks.DiszpoFelvitel = [&pldk](int szam, int mod, int& uj, int forras, double pld) {
        EXPECT_EQ(szam, 55);
        pldk << pld << mod << forras;
        uj = 77;
        return mod != 4;
    };
    EXPECT_EQ(TaskaDiszpo::UjDiszpoTaskahoz(55, TaskaDiszpo::ujdiszpoAutoUj, 0, 5000), 77);
    EXPECT_EQ(TaskaDiszpo::UjDiszpoTaskahoz(55, TaskaDiszpo::ujDiszpoTovabb, 250, 5000, 12), 77);
    EXPECT_EQ(TaskaDiszpo::UjDiszpoTaskahoz(55, TaskaDiszpo::ujDiszpoMinta, 0.5, 5000), 0);
    EXPECT_EQ(pldk, (QList<double>{5000, 3, 0, 250, 2, 12, 5000, 4, 0}));

    QList<QPair<int, bool>> nyomtatasok;
    DispatchHooks.TaskaDiszpoNyomtatas = [&nyomtatasok](int szam, bool nyomtat) { nyomtatasok << qMakePair(szam, nyomtat); };
    for (int valasz : {1, 2, 0}) {
        DispatchHooks.NyomtatasiModKerdes = [valasz] { return valasz; };
        TaskaDiszpo::DiszpoNyomtatas(55);
    }
    // 1 is the screen preview, 2 the printer.
    EXPECT_EQ(nyomtatasok, (QList<QPair<int, bool>>{{55, false}, {55, true}}));
}

}  // namespace

}  // namespace test_taskadiszpo

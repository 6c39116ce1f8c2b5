// Job-bag to-dos on the test server: creation from the options, deadlines,
// closing, taking on and off, and state changes with their messages.
#include "communication/followup/todolezaras.h"

#include "tests/communication/followupfixture.h"

#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"

#include <QLabel>

#include <memory>

namespace test_todolezaras {

using namespace TodoLezaras;

namespace {

QString Ido(TDateTime d)
{
    return DateTimeToQDateTime(d).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Fixture for the to-do tests. The helpers read back state through SQL of their own, so a check
// does not depend on the data set that the tested routine has just changed.
class TodoTest : public tvxtest::FollowupSuite {
protected:
    void SetUp() override
    {
        FollowupSuite::SetUp();
        // The to-do options are kept in memory once read. They are dropped before and after each
        // test, otherwise the options of one test would decide which rows the next one creates.
        TodoOpciokFelszabaditas();
    }
    void TearDown() override
    {
        TodoOpciokFelszabaditas();
        FollowupSuite::TearDown();
    }
    // Opens the data set of a single job bag. A number that does not exist gives an open but empty
    // set, which one test uses on purpose.
    std::unique_ptr<TTervixQuery> Taska(int Szam)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=:szam")));
        q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
        q->Open();
        return q;
    }
    std::unique_ptr<TTervixQuery> Todok(int Szam)
    {
        // Unlike Taska, this query is also given the key column and its sequence, because the
        // tested routines change rows through it. It shows the rows present when it was opened, so
        // tests insert theirs first.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from taskatodo where taska=:taska order by kod"), true,
            QStringLiteral("kod"), QStringLiteral("taskatodo_kod_seq")));
        q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Szam);
        q->Open();
        return q;
    }
    // Each row becomes "type|state|day|hour|deadline", for example "2|0|-1|18|2021-03-19 18:00". A
    // missing deadline reads "<null>". Rows come by type, not in order of creation.
    QStringList Sorok(int Szam)
    {
        return Db().QueryRows(QStringLiteral("select tipus, allapot, nap, ora, to_char(hatarido, 'YYYY-MM-DD HH24:MI')"
                                             " from taskatodo where taska=%1 order by tipus").arg(Szam));
    }
    // The deadline is pasted into the statement as an SQL expression, so callers can pass null or
    // now() - interval '1 day'. A literal date would need its own quotes.
    void Todo(int Taska, int Tipus, int Allapot, const QString& Hatarido)
    {
        Db().Exec(QStringLiteral("insert into taskatodo (taska, tipus, allapot, nap, ora, hatarido) values"
                                 " (%1, %2, %3, 0, 8, %4)").arg(Taska).arg(Tipus).arg(Allapot).arg(Hatarido));
    }
    QString Allapot(int Taska, int Tipus)
    {
        return Db().QueryValue(
            QStringLiteral("select allapot from taskatodo where taska=%1 and tipus=%2").arg(Taska).arg(Tipus));
    }
    // Each entry reads "log type:to-do type:new state:user", in the order of writing. The inner
    // join drops log rows whose to-do no longer exists.
    QString LogSorok()
    {
        return Db().QueryRows(QStringLiteral("select l.tipus || ':' || t.tipus || ':' || l.allapot || ':' || l.userkod"
                                             " from autolog l join taskatodo t on t.kod=l.kod order by l.id"))
            .join(QLatin1Char(' '));
    }
};

TEST_F(TodoTest, RowsCreatedFromTheOptionsWithTheirStatesAndDeadlines)
{
    // The reference dates of job bag 1 are handover 10 March, delivery 20 March 09:00 and
    // imprimatur 15 March 14:30. Type 2 with day -1 and hour 18 thus falls on 19 March 18:00. Type
    // 7 takes its reference time as it is, 14:30, despite its stored hour 0.
    const struct {
        const char* nev;
        const char* kell;
        const char* nap;
        const char* ora;
        int termekdij;
        bool imprimalas;
        QStringList sorok;
    } esetek[] = {
        {"no options: types 1 to 5", "", "", "", 0, false,
         {"1|0|0|8|2021-03-10 08:00", "2|0|-1|18|2021-03-19 18:00", "3|0|-1|18|2021-03-19 18:00",
          "4|0|1|8|2021-03-11 08:00", "5|0|1|8|2021-03-11 08:00"}},
        {"product-fee category 2 takes type 2 off", "", "", "", 2, false,
         {"1|0|0|8|2021-03-10 08:00", "2|5|-1|18|2021-03-19 18:00", "3|0|-1|18|2021-03-19 18:00",
          "4|0|1|8|2021-03-11 08:00", "5|0|1|8|2021-03-11 08:00"}},
        {"category 4 leaves type 2 open", "", "", "", 4, false,
         {"1|0|0|8|2021-03-10 08:00", "2|0|-1|18|2021-03-19 18:00", "3|0|-1|18|2021-03-19 18:00",
          "4|0|1|8|2021-03-11 08:00", "5|0|1|8|2021-03-11 08:00"}},
        {"6=1 adds type 6, 2=0 drops type 2, 3=abc and 13=1 change nothing", "6=1\r\n2=0\r\n3=abc\r\n13=1", "", "",
         0, false,
         {"1|0|0|8|2021-03-10 08:00", "3|0|-1|18|2021-03-19 18:00", "4|0|1|8|2021-03-11 08:00",
          "5|0|1|8|2021-03-11 08:00", "6|0|-1|18|2021-03-19 18:00"}},
        {"day and hour lines, trimmed; hour 25 gives midnight", "1=1\n2=0\n3=0\n4=0\n5=0", "1= 2 ", "1=25", 0,
         false, {"1|0|2|25|2021-03-12 00:00"}},
        {"imprimatur without the flag is born not needed, deadline unchanged", "7=1\n1=0\n2=0\n3=0\n4=0\n5=0", "",
         "", 0, false, {"7|5|0|0|2021-03-15 14:30"}},
        {"imprimatur with the flag is open", "7=1\n1=0\n2=0\n3=0\n4=0\n5=0", "", "", 0, true,
         {"7|0|0|0|2021-03-15 14:30"}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        // All cases share job bag 1, so the rows, log and options of the previous case are removed
        // and its dates written again.
        Db().Exec(QStringLiteral("delete from taskatodo; delete from autolog; delete from tervixparams;"
                                 "update taska set anyagle='2021-03-10 15:40', szallitas='2021-03-20 09:00',"
                                 " imphatarido='2021-03-15 14:30', termekdij=%1, imprimalas=%2 where szam=1")
                      .arg(e.termekdij)
                      .arg(e.imprimalas ? "true" : "false"));
        const std::pair<const QString*, const char*> opciok[] = {
            {&TodoKellOpcio, e.kell}, {&TodoNapOpcio, e.nap}, {&TodoOraOpcio, e.ora}};
        // An empty text inserts no option row at all, so those cases test a missing option, not an
        // empty one. Line breaks are turned into escapes that the E'' literal reads back as real
        // ones.
        for (const auto& [kulcs, ertek] : opciok)
            if (*ertek)
                Db().Exec(QStringLiteral("insert into tervixparams values ('%1', E'%2')")
                              .arg(*kulcs, QString::fromUtf8(ertek).replace("\r", "\\r").replace("\n", "\\n")));
        // The general option table and the to-do options are both held in memory. Both must be
        // dropped after the insert, or the case would run with the options of the one before.
        FreeGlobalOpcioTabla();
        TodoOpciokFelszabaditas();
        TaskaTodokLetrehozasa(Taska(1).get());
        EXPECT_EQ(Sorok(1), e.sorok);
        EXPECT_EQ(Db().QueryValue("select count(*) from autolog where tipus=8 and userkod=901"),
                  QString::number(e.sorok.size()));
        // Creation can be repeated: types already present are left alone, so no row is doubled.
        TaskaTodokLetrehozasa(Taska(1).get());
        EXPECT_EQ(Sorok(1).size(), e.sorok.size()) << "a second call adds nothing";
    }
}

TEST_F(TodoTest, AnEmptyJobBagDataSetGetsNoRows)
{
    TaskaTodokLetrehozasa(Taska(99).get());
    EXPECT_EQ(Db().QueryValue("select count(*) from taskatodo"), "0");
}

TEST_F(TodoTest, MissingReferenceDateGivesNoDeadline)
{
    TaskaTodokLetrehozasa(Taska(2).get());
    // The row is created even without a date to count from, with its day and hour kept and the
    // deadline left null.
    EXPECT_EQ(Sorok(2).first(), "1|0|0|8|<null>");
}

TEST_F(TodoTest, DeadlineArithmetic)
{
    const TDateTime ref = EncodeDateTime(2021, 3, 10, 15, 40, 0, 0);
    // The day offset is added to the reference date and the time of day is replaced by the hour.
    // An hour outside 0 to 23 means midnight at the start of that day, so 24 gives 11 March 00:00,
    // not 12 March. Ten days back crosses into February.
    const struct {
        int nap, ora;
        const char* hatarido;
    } esetek[] = {{1, 8, "2021-03-11 08:00"}, {1, 25, "2021-03-11 00:00"}, {1, -1, "2021-03-11 00:00"},
                  {1, 24, "2021-03-11 00:00"}, {0, 23, "2021-03-10 23:00"}, {-3, 0, "2021-03-07 00:00"},
                  {-10, 18, "2021-02-28 18:00"}};
    for (const auto& e : esetek)
        EXPECT_EQ(Ido(TodoHatarido(e.nap, e.ora, ref)).toStdString(), e.hatarido) << e.nap << "/" << e.ora;
}

TEST_F(TodoTest, DeadlinesOfOneReferenceGroupFollowTheNewDate)
{
    Db().Exec("update taska set anyagle='2021-03-10', szallitas='2021-03-20', imphatarido='2021-03-15 14:30' where szam=1;"
              "insert into tervixparams values ('Tervix.TaskaTeendok.Kell', E'7=1')");
    TaskaTodokLetrehozasa(Taska(1).get());
    auto todo = Todok(1);
    // Group 0 holds types 1, 4 and 5. Their hour comes from the row, so moving the reference from
    // 10:00 to 17:00 on the same day changes nothing and the call returns false.
    EXPECT_TRUE(TaskaTodoHataridokFrissitese(todo.get(), 0, EncodeDateTime(2021, 4, 1, 10, 0, 0, 0)));
    EXPECT_FALSE(TaskaTodoHataridokFrissitese(todo.get(), 0, EncodeDateTime(2021, 4, 1, 17, 0, 0, 0)))
        << "the same day gives the same deadlines";
    // Group 2 moves only type 7, which takes over the 09:30 of the new date. It does so even
    // though the row is in state 5, not needed.
    EXPECT_TRUE(TaskaTodoHataridokFrissitese(todo.get(), 2, EncodeDateTime(2021, 4, 2, 9, 30, 0, 0)));
    EXPECT_EQ(Sorok(1), QStringList({"1|0|0|8|2021-04-01 08:00", "2|0|-1|18|2021-03-19 18:00",
                                     "3|0|-1|18|2021-03-19 18:00", "4|0|1|8|2021-04-02 08:00",
                                     "5|0|1|8|2021-04-02 08:00", "7|5|0|0|2021-04-02 09:30"}));
    EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "6") << "recomputing writes no log row";
}

TEST_F(TodoTest, ClosingReturnsOneTwoOrFour)
{
    // One row for each starting point: type 1 open, type 2 already closed (state 3) and type 3 in
    // progress (state 1).
    Todo(1, 1, 0, "null");
    Todo(1, 2, 3, "null");
    Todo(1, 3, 1, "null");
    auto todo = Todok(1);
    {
        TDialogScript s;
        // Result 2 covers a row that is already closed, a missing row and, further down, the
        // answer No. A caller cannot tell these apart by the result alone.
        EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 2, true, QString(), true), 2) << "already closed: nothing asked";
        EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 9, true, QString(), true), 2) << "no row";
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        // With an empty question text the form asks its standard question and names the type. The
        // true before it shows the Vissza button, whose result 4 is passed on to the caller.
        s.ExpectForm("TTodoLezarasForm", [](TForm* f) {
            auto* w = static_cast<TTodoLezarasForm*>(f);
            EXPECT_EQ(w->Caption(), "Feladat lezárás");
            EXPECT_EQ(w->lblszoveg->text(), "Lezárja a feladatot?\rTípus:Anyagleadás");
            EXPECT_TRUE(w->layoutVissza->Visible());
            return TModalResult(4);
        });
        EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 1, true, QString(), true), 4);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Allapot(1, 1), "0") << "Vissza leaves the row open";
    }
    {
        TDialogScript s;
        // No leaves the row in state 1, so the same row can be offered again and is closed by the
        // second answer. The caller's own question replaces the standard one.
        s.ExpectForm("TTodoLezarasForm", [](TForm* f) {
            auto* w = static_cast<TTodoLezarasForm*>(f);
            EXPECT_EQ(w->lblszoveg->text(), "Kész a szállítási lista?");
            EXPECT_FALSE(w->layoutVissza->Visible());
            return TModalResult(2);
        });
        s.ExpectForm("TTodoLezarasForm", "Igen");
        EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 3, false, "Kész a szállítási lista?", true), 2);
        EXPECT_EQ(Allapot(1, 3), "1");
        EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 3, false, QString(), true), 1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // With the last argument false no form appears and the row is closed at once.
    EXPECT_EQ(TaskaTodoLezarasa(todo.get(), 1, 1, false, QString(), false), 1) << "without asking";
    EXPECT_EQ(Allapot(1, 1), "3");
    EXPECT_EQ(Allapot(1, 3), "3");
    EXPECT_EQ(LogSorok(), "8:3:3:901 8:1:3:901");
}

TEST_F(TodoTest, TakingOnAndOffTheList)
{
    // Taking off works on an open row (state 0) and taking on works on a not needed one (state 5).
    // The closed row is refused before any question is asked.
    Todo(1, 1, 3, "null");
    Todo(1, 2, 0, "null");
    Todo(1, 6, 5, "null");
    auto todo = Todok(1);
    TDialogScript s;
    EXPECT_FALSE(TaskaTodoFelvetelLevetel(1, false, todo.get(), 1)) << "a closed row is not taken off";
    EXPECT_FALSE(TaskaTodoFelvetelLevetel(1, true, todo.get(), 2)) << "an open row is not taken on";
    // The answers are used in this order: the first attempt to take type 2 off is refused, the
    // second accepted, and the third belongs to type 6.
    s.Expect("Leveszi a Termékdíj nyilatkozat-t a feladatok közül?", "Nem", TDialogScript::Exact);
    s.Expect("Leveszi a Termékdíj nyilatkozat-t a feladatok közül?", "Igen", TDialogScript::Exact);
    s.Expect("Felveszi a feladatot a feladatok közé?", "Igen");
    s.Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.endsWith("Típus:Többletpéldány")); });
    EXPECT_FALSE(TaskaTodoFelvetelLevetel(1, false, todo.get(), 2));
    EXPECT_TRUE(TaskaTodoFelvetelLevetel(1, false, todo.get(), 2));
    EXPECT_TRUE(TaskaTodoFelvetelLevetel(1, true, todo.get(), 6));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Allapot(1, 2), "5");
    EXPECT_EQ(Allapot(1, 6), "0");
    // Two entries for three questions: the refused attempt changed no state and left nothing in
    // the log.
    EXPECT_EQ(LogSorok(), "8:2:5:901 8:6:0:901");
    todo->Close();
    EXPECT_FALSE(TaskaTodoFelvetelLevetel(1, true, todo.get(), 2)) << "a closed data set";
}

TEST_F(TodoTest, StateChangeAfterTheDeadlineSendsItsEvents)
{
    // Deadlines are set relative to the server's clock, so type 7 is overdue and type 1 is not,
    // whenever the test runs. Type 8 has none.
    Todo(1, 7, 0, "now() - interval '1 day'");
    Todo(1, 1, 0, "now() + interval '1 day'");
    Todo(1, 8, 1, "null");
    EXPECT_FALSE(TaskaTodoAllapotBeallitasa(1, 8, 1)) << "the same state";
    EXPECT_FALSE(TaskaTodoAllapotBeallitasa(1, 5, 3)) << "no row";
    EXPECT_TRUE(Kuldott.isEmpty());
    EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "0");

    EXPECT_TRUE(TaskaTodoAllapotBeallitasa(1, 7, 3));
    // Setting the overdue type 7 to state 3 sends two events: 204 for the approval itself and 1117
    // because the change came after the deadline.
    ASSERT_EQ(Esemenyek(), QList<int>({204, 1117}));
    // The job bag's description is cut out of the first message and used to build the expected
    // second one, so the test need not know its full wording.
    const QString cim = Kuldott[0].Szoveg.mid(QStringLiteral("Imprimálás rendben: ").size());
    EXPECT_TRUE(cim.startsWith("T:T-001")) << cim.toStdString();
    EXPECT_EQ(Kuldott[1].Szoveg, "Imprimálás állapot határidő után változott: " + cim + "\rÚj állapot: Rendben");
    for (const auto& k : Kuldott) {
        EXPECT_EQ(k.Feltetel, 0);
        EXPECT_EQ(k.Relacio, "=");
        EXPECT_EQ(k.Taska, 1);
    }
    Kuldott.clear();
    EXPECT_TRUE(TaskaTodoAllapotBeallitasa(1, 1, 2)) << "before its deadline";
    EXPECT_TRUE(TaskaTodoAllapotBeallitasa(1, 8, 3));
    // A single event for two changes: type 1 was still within its deadline and sent nothing, while
    // type 8 reached state 3 and sent 206. With no deadline it cannot be late, so there is no
    // second message.
    EXPECT_EQ(Esemenyek(), QList<int>({206}));
    EXPECT_EQ(LogSorok(), "8:7:3:901 8:1:2:901 8:8:3:901");
}

TEST_F(TodoTest, StateChangeOfMaterialHandoverAfterItsDeadline)
{
    Todo(1, 1, 0, "now() - interval '1 hour'");
    Todo(1, 9, 0, "now() - interval '1 hour'");
    EXPECT_TRUE(TaskaTodoAllapotBeallitasa(1, 1, 1));
    EXPECT_TRUE(TaskaTodoAllapotBeallitasa(1, 9, 4)) << "state 4 sends nothing";
    // Both rows were overdue, but only type 1 reports it. Reaching state 1 is no completion, so
    // the late-change event comes alone.
    ASSERT_EQ(Esemenyek(), QList<int>({1116}));
    EXPECT_TRUE(Kuldott[0].Szoveg.startsWith("Anyagleadás állapot határidő után változott: T:T-001"));
    EXPECT_TRUE(Kuldott[0].Szoveg.endsWith("\rÚj állapot: Folyamatban"));
}

TEST_F(TodoTest, StatesReadAndSetByStatement)
{
    Todo(2, 3, 1, "null");
    EXPECT_EQ(TaskaTodoAllapot(2, 3), 1);
    EXPECT_EQ(TaskaTodoAllapot(2, 4), -1);
    // The spaces around the number are cut off before the search, and the apostrophe is part of
    // the stored number. Later, a text full of quotes is compared as one plain value and finds no
    // job bag.
    EXPECT_EQ(TaskaTodoAllapotTaskaszambol(" T'002 ", 3), 1) << "the number text is bound, quote and all";
    EXPECT_EQ(TaskaTodoAllapotTaskaszambol("T-001", 3), -1);
    EXPECT_EQ(TaskaTodoAllapotTaskaszambol("  ", 3), -1);
    EXPECT_EQ(TaskaTodoAllapotTaskaszambol("x' or '1'='1", 3), -1);
    // Changes the state without a data set. True means that a row really changed, so a repeated
    // call and a missing row both give false and write no log row.
    EXPECT_TRUE(TaskaTodoAllapotSQL(2, 3, 5));
    EXPECT_FALSE(TaskaTodoAllapotSQL(2, 3, 5)) << "already in that state";
    EXPECT_FALSE(TaskaTodoAllapotSQL(2, 4, 5)) << "no row";
    EXPECT_EQ(TaskaTodoAllapot(2, 3), 5);
    EXPECT_EQ(LogSorok(), "8:3:5:901");
    // Unlike TaskaTodoAllapotBeallitasa, this way of setting a state sends no messages.
    EXPECT_TRUE(Kuldott.isEmpty());
}

TEST(TodoNevek, NamesGroupsAndTypeSets)
{
    EXPECT_EQ(TodoTipusNev(7), "Imprimálás");
    EXPECT_EQ(TodoTipusNev(13), "?");
    EXPECT_EQ(TodoTipusNev(0), "?");
    // -1 is what TaskaTodoAllapot returns when there is no row, and it has a display form of its
    // own. Other unknown states give "?".
    EXPECT_EQ(TodoAllapotNev(-1), "-");
    EXPECT_EQ(TodoAllapotNev(5), "Nem szükséges");
    EXPECT_EQ(TodoAllapotNev(6), "?");
    // Unknown types such as 0 and 13 still fall into group 1, the delivery date. Only the name "?"
    // shows that the type is not valid.
    const struct {
        int tipus, csoport;
        const char* nev;
    } esetek[] = {{1, 0, "Anyagleadás"}, {2, 1, "Szállítás"}, {7, 2, "Imprimálás"}, {10, 0, "Anyagleadás"},
                  {12, 1, "Szállítás"}, {0, 1, "?"},          {13, 1, "?"}};
    for (const auto& e : esetek) {
        EXPECT_EQ(TodoRefDatumCsoport(e.tipus), e.csoport) << e.tipus;
        EXPECT_EQ(TodoRefDatumNev(e.tipus).toStdString(), e.nev) << e.tipus;
    }
    TTaskaTodoTipusok t = 0;
    TaskaTodoTipusHozzaadasa(t, 0);
    TaskaTodoTipusHozzaadasa(t, 15);
    TaskaTodoTipusHozzaadasa(t, 16);
    TaskaTodoTipusHozzaadasa(t, -1);
    // The set is a bit mask in which type n is bit n. Types 0 and 15 give 0x0001 + 0x8000 =
    // 0x8001, while 16 and -1 lie outside the 16 bits and leave it unchanged.
    EXPECT_EQ(t, 0x8001);
    EXPECT_TRUE(TaskaTodoTipusBenne(t, 15));
    EXPECT_FALSE(TaskaTodoTipusBenne(t, 7));
}

}  // namespace

}  // namespace test_todolezaras

// The schedule grid on the test server: loading the period with its flags
// and error list, each kind of change on a fixture programme, two
// workstations changing one machine, the changed-rows refresh against a
// long transaction of another connection, a drop offscreen, and the
// programme's picture and printout.
#include "production/schedule/tervixintervalgrid.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_gridprogram {

namespace {

// Runs a schedule grid against a real PostgreSQL database and compares two views of the same
// programme. A typical test writes rows with Sor, loads them through Betolt, builds a change from
// a loaded item with Valtozas, passes it to ChangeItem, then reads the result back. Program reads
// the rows from the database and Memoria reads the items the grid holds; both print the same text
// form, so the two can be compared directly. The tests share one database and one connection, so
// SetUp clears the tables and builds a new grid before each test. Rows written past the grid reach
// it only through a load or a refresh.
TDateTime T(int y, int mo, int d, int h, int mi) { return EncodeDateTime(y, mo, d, h, mi, 0, 0); }

class GridProgram : public tvxtest::BusinessSuite {
public:
    // The base suite is set up first because the statements here already go through Db() and
    // Conn(). The second table lives as long as the suite, so it must not be created again in
    // SetUp.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // A second termel with short texts, later on the search path: the
        // grid cuts its texts to the table its statements reach.
        Db().Exec(L("create schema masik; create table masik.termel (taska_info varchar(3), hints varchar(3), "
                    "hatarido varchar(3))"));
        // public stays first, so an unqualified termel still means public.termel. Only a lookup of
        // column lengths by table name alone could pick up the three-character columns of
        // masik.termel.
        Conn()->ExecSQL(L("set search_path to public, masik"));
    }

protected:
    void SetUp() override
    {
        // setval to 1000 makes the next number drawn from the sequence 1001, well above the
        // numbers the tests give their own rows (1 to 84), so an inserted row cannot clash with a
        // fixture row. Only machine 1 gets shifts, three of eight hours starting at 06:00, 14:00
        // and 22:00. Machine 3 exists but Betolt does not show it.
        Db().Exec(L("delete from termel; delete from program; delete from muszak; delete from problema;"
                    " delete from taska; delete from tag; delete from munka; select setval('termel_kod_seq', 1000);"
                    " insert into program (kod, nev) values (1, 'SM74'), (2, 'GTO'), (3, 'Stahl');"
                    " insert into muszak (gep, szam, kezd, tart, hetkoznap) values (1, 1, '06:00', '08:00', true),"
                    " (1, 2, '14:00', '08:00', true), (1, 3, '22:00', '08:00', true);"));
        g = std::make_unique<TTervixIntervalGrid>();
        g->resize(1000, 500);
        g->SetShowNow(false);
        // A grid without this call loads nothing, which LoadBeforeInitDBLeavesTheGridEmpty checks
        // on a grid of its own.
        g->InitDB();
    }
    void TearDown() override { g.reset(); }
    // Machines 1 and 2 from Monday 2026-03-02 for 4 days.
    void Betolt(TDateTime Kezdet = EncodeDate(2026, 3, 2), int Napok = 4)
    {
        g->SetStartDate(Kezdet);
        g->SetDays(Napok);
        g->SetupAndLoadColumns({L("1"), L("2")}, {});
    }
    // Writes straight to the table, so the grid sees the row only after a load or refresh. The
    // text of the row is "E" and its number, E4 for Kod 4. Tobb is only tested for being empty:
    // any other text sets fixelem to true, and its wording never reaches the statement.
    void Sor(int Kod, int Gep, const char* Kezd, int Hossz, const char* Tobb = "")
    {
        Db().Exec(QStringLiteral("insert into termel (kod, gep, idopont, hossza_perc, taska_info%1) values "
                                 "(%2, %3, '%4', %5, 'E%2'%6)")
                      .arg(QString::fromUtf8(*Tobb ? ", fixelem" : ""))
                      .arg(Kod)
                      .arg(Gep)
                      .arg(QString::fromLatin1(Kezd))
                      .arg(Hossz)
                      .arg(QString::fromUtf8(*Tobb ? ", true" : "")));
    }
    // Gives the active rows of a machine in start order, each as number@day time+minutes, so item
    // 1 at 08:00 on the 2nd for an hour reads "1@02 08:00+60". Deleted rows stay in the table with
    // x_aktiv false and are left out here. Seconds are not shown, so a test that cares about them
    // has to query idopont itself.
    static QString Program(int Gep)
    {
        return Db()
            .QueryRows(QStringLiteral("select kod || '@' || to_char(idopont, 'DD HH24:MI') || '+' || hossza_perc "
                                      "from termel where gep=%1 and x_aktiv order by idopont, kod")
                           .arg(Gep))
            .join(QLatin1Char(' '));
    }
    // The counterpart of Program for the items in memory. The date pattern has to match the
    // to_char pattern there, or equal programmes would compare as different. A machine that is not
    // shown gives an empty string, the same as a shown machine without items.
    QString Memoria(int Gep) const
    {
        QStringList s;
        QList<TTervixIntervalItem*> l;
        if (TTervixIntervalColumn* c = g->GetColByGepkod(Gep))
            c->GetItems(l, true);
        for (const TTervixIntervalItem* i : l)
            s << QStringLiteral("%1@%2+%3")
                     .arg(i->Data().Kod)
                     .arg(DateTimeToQDateTime(i->Data().Kezdete).toString(QStringLiteral("dd HH:mm")))
                     .arg(i->Data().Hossza_Perc);
        return s.join(QLatin1Char(' '));
    }
    // Starts from a copy of the item as the grid holds it, so a test sets only the fields it wants
    // to change. The item must be loaded: FindItemByID gives null for an unknown number and the
    // result is used unchecked. Build a new one after a change, as the copy does not follow the
    // item.
    TModositasi_Info Valtozas(TModositas_Tipus Tipus, int Kod)
    {
        TModositasi_Info i = TervixIntervalGrid::Ures_Modositasi_Info(Tipus);
        i.Cel_Rekord = g->FindItemByID(Kod)->Data();
        return i;
    }
    std::unique_ptr<TTervixIntervalGrid> g;
};

TEST_F(GridProgram, LoadsThePeriodWithItsFlagsAndErrors)
{
    // Job 70 is both cancelled and marked with a problem, so item 5 can show two hint lines. Job
    // 71 is in order and owns tag 501 through munka 50, which gives item 7 a valid tag, while the
    // tag 999 of item 6 exists nowhere.
    Db().Exec(L("insert into taska (szam, taskaszam, storno, problema) values (70, '70', true, true), (71, '71', false, false);"
                "insert into problema (taska, cim, memo) values (70, 'Papír', 'késik');"
                "delete from munka; insert into munka (kod, taska) values (50, 71); insert into tag (kod, munka) values (501, 50);"));
    // StartDate 2021-02-03, 4 days: tol 02-02, ig 02-09
    Sor(1, 1, "2021-02-01 22:00", 480);      // ends in the period
    Sor(2, 2, "2021-02-01 00:00", 9 * 1440); // runs across it
    Sor(3, 1, "2021-02-10 08:00", 60);       // after it
    Sor(4, 1, "2021-02-04 08:00", 0);        // bad length
    Sor(5, 1, "2021-02-04 10:00", 60);
    // Item 5 runs from 10:00 to 11:00, so a start at 10:59 overlaps it by one minute, the smallest
    // collision whole minutes allow. Item 6 ends at 11:59, exactly where 7 starts, and that must
    // not be reported.
    Sor(6, 1, "2021-02-04 10:59", 60);       // collides with 5
    Sor(7, 1, "2021-02-04 11:59", 60);       // touches 6
    Sor(8, 3, "2021-02-04 08:00", 60);       // machine not shown
    Db().Exec(L("insert into termel (kod, gep, idopont, hossza_perc, x_aktiv) values (9, 1, '2021-02-05 08:00', 60, false);"
                "update termel set taska=70 where kod=5; update termel set taska=71, tag=999 where kod=6;"
                "update termel set taska=71, tag=501 where kod=7"));
    Betolt(EncodeDate(2021, 2, 3), 4);
    TDateTime tol = 0, ig = 0;
    g->MiAzIdoszak(tol, ig);
    EXPECT_EQ(tol, EncodeDate(2021, 2, 2));
    EXPECT_EQ(ig, EncodeDate(2021, 2, 8));
    // Items 1 and 2 start before the period but reach into it, so they are loaded. Item 3 starts
    // after it and item 9 is inactive, so both are missing. Item 4 is loaded in spite of its zero
    // length, since it has to show up in the error list.
    EXPECT_EQ(Memoria(1), L("1@01 22:00+480 4@04 08:00+0 5@04 10:00+60 6@04 10:59+60 7@04 11:59+60"));
    EXPECT_EQ(Memoria(2), L("2@01 00:00+12960"));
    const TTervixIntervalItem* i4 = g->FindItemByID(4);
    EXPECT_TRUE(i4->Data().Hibas_A_Hossza);
    const TTervixIntervalItem* i5 = g->FindItemByID(5);
    EXPECT_TRUE(i5->Data().ToroltTaska);
    // The two reasons are joined with a carriage return, the cancelled job first and then the
    // title and memo of its problem row.
    EXPECT_EQ(i5->Data().ProblemaHint, L("Visszamondott/törölt táska!\rPapír: késik"));
    const TTervixIntervalItem* i6 = g->FindItemByID(6);
    EXPECT_TRUE(i6->Data().TagTorolve);
    EXPECT_FALSE(i6->Data().ToroltTaska);
    EXPECT_EQ(i6->Data().ProblemaHint, L("A tagot a táskából törölték!"));
    EXPECT_FALSE(g->FindItemByID(7)->Data().TagTorolve);
    QStringList hibak;
    g->Hibalista_Lekerese(hibak);
    // An assertion that stops the test, because the entries are read by index right after it. Two
    // entries also prove that the touching pair 6 and 7 and the items reaching in from outside the
    // period raise no error.
    ASSERT_EQ(hibak.size(), 2) << hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(hibak[0], L("{21.02.04 08:00 00:00; Gép: \"SM74\"; Szöveg: \"E4\"}: hossza kisebb, mint 15 perc!"));
    EXPECT_EQ(hibak[1], L("{21.02.04 10:00 01:00; Gép: \"SM74\"; Szöveg: \"E5\"}: ütközik ezzel "
                          "{21.02.04 10:59 01:00; Gép: \"SM74\"; Szöveg: \"E6\"}"));
    // the shifts of the machine
    EXPECT_EQ(g->GetColByGepkod(1)->MuszakSzam(), 3);
    // Muszak counts from 1, so 3 is the shift starting at 22:00. Its kezd is not in hours and has
    // to go through NegyedOrasOra before it can be compared with 22.0.
    EXPECT_DOUBLE_EQ(TervixIntervalGrid::NegyedOrasOra(g->GetColByGepkod(1)->Muszak(3).kezd), 22.0);
    EXPECT_EQ(g->GetColByGepkod(2)->MuszakSzam(), 0);
}

TEST_F(GridProgram, LoadBeforeInitDBLeavesTheGridEmpty)
{
    // The row lies on the loaded machine and day, so the count of zero further down can only come
    // from the missing InitDB and not from an empty programme.
    Sor(1, 1, "2026-03-02 08:00", 60);
    TTervixIntervalGrid h;
    h.SetStartDate(EncodeDate(2026, 3, 2));
    h.SetDataColumnCount(1);
    h.GetDataCols(0)->SetMachineID(1);
    h.LoadGrid();
    EXPECT_EQ(h.GetDataCols(0)->Count(), 0);
}

TEST_F(GridProgram, FixedItemRefusesAndLeavesTheDatabaseAlone)
{
    Sor(1, 1, "2026-03-02 08:00", 60, "fix");
    Sor(2, 1, "2026-03-02 10:00", 60);
    Betolt();
    const QString elotte = Program(1);
    TModositasi_Info i = Valtozas(tmt_Move, 1);
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 12, 0);
    {
        // The expected dialog and the button to press are given before ChangeItem, because the
        // dialog comes up inside that call. Ok() afterwards tells whether the dialogs went as
        // scripted, and Report() says what differed.
        TDialogScript s;
        s.Expect(L("A módosításhoz kapcsolja ki a Fix elem beállítást!"), L("OK"));
        EXPECT_FALSE(g->ChangeItem(i));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // moving 2 onto the fixed one: the database refuses, nothing moves
    i = Valtozas(tmt_Move, 2);
    // Item 2 would run from 07:30 to 08:30 and so cover the first half hour of the fixed item,
    // which would have to give way.
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 7, 30);
    {
        TDialogScript s;
        s.Expect(L("A változtatás fix elemet érintene!"), L("OK"));
        EXPECT_FALSE(g->ChangeItem(i));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Program(1), elotte);
    EXPECT_EQ(Memoria(1), L("1@02 08:00+60 2@02 10:00+60"));
    // A change of kind tmt_Semmi is a mistake in the calling code, not a refusal for the user, so
    // it throws instead of showing a dialog and returning false.
    EXPECT_THROW(g->ChangeItem(TervixIntervalGrid::Ures_Modositasi_Info(tmt_Semmi)), Exception);
}

TEST_F(GridProgram, EachKindOfChange)
{
    Sor(1, 1, "2026-03-02 08:00", 120);
    Sor(2, 1, "2026-03-02 10:00", 60);
    Sor(3, 1, "2026-03-02 11:00", 60);
    Sor(4, 1, "2026-03-02 14:00", 60);
    Betolt();

    // split 120 at 45 -> 45 + 75
    TModositasi_Info i = Valtozas(tmt_Hash, 1);
    i.Cel_Rekord.Hossza_Perc = 45;
    ASSERT_TRUE(g->ChangeItem(i));
    // The second half is a new row numbered from the sequence, above 1000, so it is the highest
    // number in the table. It starts at 08:45 and ends at 10:00, where item 2 begins, so nothing
    // else moves.
    const QString uj = Db().QueryValue(L("select max(kod) from termel"));
    EXPECT_EQ(Program(1), L("1@02 08:00+45 ") + uj + L("@02 08:45+75 2@02 10:00+60 3@02 11:00+60 4@02 14:00+60"));

    // a new 60-minute item at 10:30, taking the start of the one there: the
    // database moves it and the one touching it down
    TTervixIntervalDataRecord r;
    // The record gets no Kod, and that turns the tmt_Edit below into an insert. The number of the
    // new row is then asked from Utoljara_Beszurt_Tetel_Kodja.
    r.Gep_Kod = 1;
    r.Kezdete = T(2026, 3, 2, 10, 30);
    r.Hossza_Perc = 60;
    r.Text = L("Új");
    i = TervixIntervalGrid::Ures_Modositasi_Info(tmt_Edit);
    i.Cel_Rekord = r;
    // With this set, 10:30 falls inside item 2 (10:00 to 11:00) and the new item takes its start
    // at 10:00. Item 2 goes to 11:00 and 3 to 12:00. Item 3 then ends at 13:00, so 4 at 14:00 has
    // room and stays.
    i.Modositas_Utkozesnel_Felfele_Igazit = true;
    ASSERT_TRUE(g->ChangeItem(i));
    const int uj2 = g->Utoljara_Beszurt_Tetel_Kodja();
    EXPECT_EQ(Program(1), L("1@02 08:00+45 ") + uj + L("@02 08:45+75 ") + QString::number(uj2) +
                              L("@02 10:00+60 2@02 11:00+60 3@02 12:00+60 4@02 14:00+60"));
    EXPECT_EQ(Memoria(1), Program(1)) << "the grid follows the moved rows";

    // without taking the start it goes behind the item (end + 1 ms)
    r.Kezdete = T(2026, 3, 2, 14, 30);
    i.Cel_Rekord = r;
    i.Modositas_Utkozesnel_Felfele_Igazit = false;
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select to_char(idopont, 'HH24:MI:SS.MS') from termel where kod=%1")
                                  .arg(g->Utoljara_Beszurt_Tetel_Kodja())),
              L("15:00:00.000"));

    // delete leaves the gap
    ASSERT_TRUE(g->ChangeItem(Valtozas(tmt_Delete, 2)));
    EXPECT_EQ(Db().QueryValue(L("select x_aktiv from termel where kod=2")), L("f"));
    EXPECT_EQ(g->FindItemByID(2), nullptr);
    EXPECT_EQ(Db().QueryValue(L("select to_char(idopont, 'HH24:MI') from termel where kod=3")), L("12:00"));

    // close 3 up to the prior item (the new one ending at 11:00)
    ASSERT_TRUE(g->MoveItemNearPrior(g->FindItemByID(3)));
    EXPECT_EQ(Db().QueryValue(L("select to_char(idopont, 'HH24:MI') from termel where kod=3")), L("11:00"));

    // the first item has nothing before it
    {
        TDialogScript s;
        s.Expect(L("Az elem nem mozgatható (nincs mihez képest eltolni)!"), L("OK"));
        EXPECT_FALSE(g->MoveItemNearPrior(g->FindItemByID(1)));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // copy 4 to the other machine
    i = Valtozas(tmt_Copy, 4);
    i.Cel_Rekord.Gep_Kod = 2;
    i.Cel_Rekord.Kezdete = T(2026, 3, 3, 9, 0);
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from termel where gep=2 and taska_info='E4' and idopont='2026-03-03 09:00'")),
              L("1"));

    // move 4 with its chain: the item inserted at 15:00 touches it and goes along
    i = Valtozas(tmt_Move, 4);
    i.Cel_Rekord.Kezdete = T(2026, 3, 3, 6, 0);
    // With the group flag the items touching item 4 keep their place behind it, so the one at
    // 15:00 lands at 07:00 on the 3rd. The closing comparison with Program covers it, as the line
    // before looks only at item 4.
    i.EzCsoportos = true;
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Memoria(1).contains(L("4@03 06:00+60")), true) << Memoria(1).toStdString();
    EXPECT_EQ(Memoria(1), Program(1));
}

TEST_F(GridProgram, ChainMovesTogetherAndStopsBeforeAFixedItem)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 09:00", 60);
    Sor(3, 1, "2026-03-02 10:00", 60);
    Sor(4, 1, "2026-03-02 11:00", 60, "fix");
    Sor(5, 1, "2026-03-02 12:00", 60);
    Betolt();
    QList<TTervixIntervalItem*> lanc;
    // The list holds the followers without the item asked about: 2 and 3, so index 1 is item 3.
    // Item 4 touches 3 but is fixed, which ends the chain, and 5 behind it is not reached either.
    g->GetFollowingChain(g->FindItemByID(1), lanc);
    ASSERT_EQ(lanc.size(), 2);
    EXPECT_EQ(lanc[1]->Data().Kod, 3);
    TModositasi_Info i = Valtozas(tmt_Move, 1);
    i.Cel_Rekord.Kezdete = T(2026, 3, 3, 8, 0);
    i.EzCsoportos = true;
    ASSERT_TRUE(g->ChangeItem(i));
    // The three items keep their order and stay without gaps on the new day, while 4 and 5 do not
    // fill the hours left free in front of them.
    EXPECT_EQ(Program(1), L("4@02 11:00+60 5@02 12:00+60 1@03 08:00+60 2@03 09:00+60 3@03 10:00+60"));
    EXPECT_EQ(Memoria(1), Program(1));
}

// Texts go in whole up to the lengths of the schedule's own table, however
// many tables of that name the search path holds.
TEST_F(GridProgram, TextsAreCutToTheColumnsOfTheTableTheGridWrites)
{
    Betolt();
    TTervixIntervalDataRecord r;
    r.Gep_Kod = 1;
    r.Kezdete = T(2026, 3, 2, 8, 0);
    r.Hossza_Perc = 60;
    // Each of the three texts is longer than three characters. Lengths taken from masik.termel
    // would cut this one to "Kat", so whole texts prove that the grid measured the table it writes
    // to.
    r.Text = L("Katalógus 2027");
    r.Hints = L("Papír: Ofszet 80");
    r.Hatarido = L("2026.03.09.");
    TModositasi_Info i = TervixIntervalGrid::Ures_Modositasi_Info(tmt_Edit);
    i.Cel_Rekord = r;
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', taska_info, hints, hatarido) from termel where kod=%1")
                                  .arg(g->Utoljara_Beszurt_Tetel_Kodja())),
              L("Katalógus 2027|Papír: Ofszet 80|2026.03.09."));
}

// Moving an item up to its prior one takes the items touching it along;
// with Shift held it goes alone, whichever caller asked for the move.
TEST_F(GridProgram, ShiftHeldMovesAnItemUpWithoutItsChain)
{
    struct Eset {
        const char* nev;
        Qt::KeyboardModifiers mods;
        const char* program;
    };
    // Item 2 goes from 10:00 to 09:00, the end of item 1, in both cases. Item 3 touched it at
    // 11:00 and follows to 10:00 without a key, but stays at 11:00 with Shift.
    const Eset esetek[] = {
        {"no key", Qt::NoModifier, "1@02 08:00+60 2@02 09:00+60 3@02 10:00+60"},
        {"Shift", Qt::ShiftModifier, "1@02 08:00+60 2@02 09:00+60 3@02 11:00+60"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Both cases use the numbers 1 to 3, so the rows of the first must be gone before the
        // second inserts its own.
        Db().Exec(L("delete from termel"));
        Sor(1, 1, "2026-03-02 08:00", 60);
        Sor(2, 1, "2026-03-02 10:00", 60);
        Sor(3, 1, "2026-03-02 11:00", 60);
        Betolt();
        // Stands in for the keyboard, so the result does not depend on keys held while the tests
        // run. The modifiers are copied into the function, which stays with the grid after the
        // loop variable is gone.
        g->ModifiersProc = [m = e.mods] { return m; };
        ASSERT_TRUE(g->MoveItemNearPrior(g->FindItemByID(2)));
        EXPECT_EQ(Program(1), L(e.program));
    }
}

TEST_F(GridProgram, ARefusedMachineChangeLeavesTheItemAsItWas)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Betolt();
    TModositasi_Info i = Valtozas(tmt_Move, 1);
    i.Cel_Rekord.Gep_Kod = 3;   // not shown
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 9, 0);
    TDialogScript s;
    s.Expect(L("nem látható a nézetben"), L("OK"));
    EXPECT_FALSE(g->ChangeItem(i));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Program(1), L("1@02 08:00+60"));
    EXPECT_EQ(Memoria(1), L("1@02 08:00+60"));
    // The machine number in the item itself has to be checked as well: Memoria goes by the column
    // the item sits in and would not show a number changed too early.
    EXPECT_EQ(g->FindItemByID(1)->Data().Gep_Kod, 1);
    // a machine change to a shown machine goes through and moves the box
    i.Cel_Rekord.Gep_Kod = 2;
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Memoria(1), QString());
    EXPECT_EQ(Memoria(2), L("1@02 09:00+60"));
    EXPECT_EQ(Program(2), L("1@02 09:00+60"));
}

TEST_F(GridProgram, FinishItemWithTheClockGiven)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 09:00", 180);
    Sor(3, 1, "2026-03-02 12:00", 60);
    // Item 1 is finished beforehand, otherwise finishing item 2 would first ask about the
    // unfinished item before it.
    Db().Exec(L("update termel set ok=true where kod=1"));
    Betolt();
    // Item 2 started at 09:00, so only 7 minutes would be left of it. That is below the limit of
    // 10, so it is marked finished but keeps its 180 minutes.
    g->NowProc = [] { return T(2026, 3, 2, 9, 7); };
    {
        TDialogScript s;
        s.Expect(L("A munka hossza kevesebb lenne mint 10 perc, ezért változatlan marad."), L("OK"));
        ASSERT_TRUE(g->FinishItem(g->FindItemByID(2)));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Joined to text, a boolean reads "true" in PostgreSQL, while selected on its own it comes
    // back as "t" or "f". That is why the expected values in this test differ in form.
    EXPECT_EQ(Db().QueryValue(L("select ok || ' ' || hossza_perc from termel where kod=2")), L("true 180"));
    ASSERT_TRUE(g->FinishItem(g->FindItemByID(2)));   // reopened
    EXPECT_EQ(Db().QueryValue(L("select ok from termel where kod=2")), L("f"));

    // From 09:00 to 11:32 is 152 minutes, which the grid offers as 02:30. After Yes the item is
    // 150 minutes long, and item 3, which touched its old end at 12:00, moves up to 11:30.
    g->NowProc = [] { return T(2026, 3, 2, 11, 32); };
    {
        TDialogScript s;
        s.Expect(L("A munka hossza: 02:30. Módosítja az eseményt?"), L("Igen"));
        ASSERT_TRUE(g->FinishItem(g->FindItemByID(2)));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Program(1), L("1@02 08:00+60 2@02 09:00+150 3@02 11:30+60"));
    EXPECT_EQ(Db().QueryValue(L("select ok from termel where kod=2")), L("t"));

    // an unfinished prior item is asked about; No stops
    g->NowProc = [] { return T(2026, 3, 2, 12, 30); };
    // The row is changed past the grid, so LoadGrid is needed before FinishItem can see item 2 as
    // unfinished.
    Db().Exec(L("update termel set ok=false where kod=2"));
    g->LoadGrid();
    TDialogScript s;
    s.Expect(L("Az aktuális elem előtt még létezik egy vagy több elem, ami nincs készre jelentve."), L("Nem"));
    EXPECT_FALSE(g->FinishItem(g->FindItemByID(3)));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select ok from termel where kod=3")), L("f"));
}

TEST_F(GridProgram, ExchangeAndGroupToTheSlotBeforeRightBehindItInStartOrder)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 09:00", 60);
    Sor(3, 1, "2026-03-02 12:00", 60);
    Sor(4, 1, "2026-03-02 15:00", 30);
    Betolt();
    // 1 takes 3's place; the database moves 3 behind it
    TModositasi_Info i = TervixIntervalGrid::Ures_Modositasi_Info(tmt_ExchangeUpDown);
    // The exchange is described by the two numbers in ElemCsere_Info: ElemKod1 goes to the start
    // of ElemKod2. Item 1 gets 12:00 and 3 is pushed to 13:00. The old place of item 1 at 08:00
    // stays empty, and 2 does not move.
    i.Cel_Rekord = g->FindItemByID(1)->Data();
    i.ElemCsere_Info.ElemKod1 = 1;
    i.ElemCsere_Info.ElemKod2 = 3;
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Program(1), L("2@02 09:00+60 1@02 12:00+60 3@02 13:00+60 4@02 15:00+30"));
    // 4 dropped at 14:30 with the pull-up: it goes to the end of the item
    // before the target (3, ending at 14:00)
    i = Valtozas(tmt_MovePlusMoveUp, 4);
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 14, 30);
    ASSERT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Program(1), L("2@02 09:00+60 1@02 12:00+60 3@02 13:00+60 4@02 14:00+30"));
    // dropped inside an item it is refused
    i = Valtozas(tmt_MovePlusMoveUp, 4);
    // Item 1 now runs from 12:00 to 13:00, so 12:30 lies in the middle of it. Pulling up needs a
    // free slot as its target, so the change is refused and not turned into a push.
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 12, 30);
    TDialogScript s;
    s.Expect(L("Az elemcsoport nem mozgatható rá egy elemre a felfelé igazítás funkcióval együtt!"), L("OK"));
    EXPECT_FALSE(g->ChangeItem(i));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(GridProgram, AnEditOfAnItemMovedToAnotherMachineElsewhereIsRefused)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Betolt();
    // The grid still holds item 1 on machine 1 after this, so the edit is built on outdated data.
    // It must fail without writing the new text, or it would overwrite a row someone else has just
    // moved.
    Db().Exec(L("update termel set gep=2 where kod=1"));
    TModositasi_Info i = Valtozas(tmt_Edit, 1);
    i.Cel_Rekord.Text = L("Átírva");
    TDialogScript s;
    s.Expect(L("Az aktuális elem megváltozott."), L("OK"));
    EXPECT_FALSE(g->ChangeItem(i));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select taska_info from termel where kod=1")), L("E1"));
    EXPECT_EQ(Memoria(1), QString()) << "the grid was reloaded";
    EXPECT_EQ(Memoria(2), L("1@02 08:00+60"));
}

TEST_F(GridProgram, ArrowKeysMoveTheItemUnderThePointerOnlyWithTheRight)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 10:00", 60);
    Betolt();
    g->show();
    // The first argument is the data column and the second the day, both counted from 1. The top
    // of the cell is midnight, so 10 * 60 minutes lead to the start of item 2, and two more pixels
    // put the pointer safely inside it.
    const QRect c = g->GetDataCellRect(1, 1);
    QCursor::setPos(g->mapToGlobal(QPoint(c.left() + 30, c.top() + g->MinutesToPixels(10 * 60) + 2)));
    // If the pointer did not land on item 2, the first key press would change nothing for the
    // wrong reason and the check of the right would prove nothing.
    ASSERT_EQ(g->GetItemAtPos(g->mapFromGlobal(QCursor::pos()).x(), g->mapFromGlobal(QCursor::pos()).y()),
              g->FindItemByID(2));
    QTest::keyClick(g.get(), Qt::Key_Up);
    EXPECT_EQ(Program(1), L("1@02 08:00+60 2@02 10:00+60"));
    // The same key on the same item now moves it up to the end of item 1 at 09:00, so the right is
    // the only difference between the two presses.
    g->SetHaveRightToMoveItems(true);
    QTest::keyClick(g.get(), Qt::Key_Up);
    EXPECT_EQ(Program(1), L("1@02 08:00+60 2@02 09:00+60"));
}

TEST_F(GridProgram, TwoWorkstationsChangingOneMachine)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 12:00", 60);
    Betolt();
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // the other workstation is inside its change of machine 1
    masik->StartTransaction();
    // The row lock on the machine in program is what the grid runs into. Both connections are
    // driven from this one thread, so a ChangeItem that waited for the lock would never return; it
    // has to give up and show the message.
    masik->ExecSQL(L("select kod from program where kod=1 for update"));
    masik->ExecSQL(L("update termel set idopont='2026-03-02 13:00' where kod=2"));
    TModositasi_Info i = Valtozas(tmt_Move, 1);
    i.Cel_Rekord.Kezdete = T(2026, 3, 2, 9, 0);
    {
        TDialogScript s;
        s.Expect(L("A gép programját éppen egy másik felhasználó módosítja"), L("OK"));
        EXPECT_FALSE(g->ChangeItem(i));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    masik->Commit();
    EXPECT_EQ(Program(1), L("1@02 08:00+60 2@02 13:00+60"));
    // now its change is committed: this one passed no check of it yet and
    // is refused, and the grid takes the other's row over
    {
        TDialogScript s;
        s.Expect(L("Az aktuális elem megváltozott."), L("OK"));
        // This refusal also brings the grid up to date: item 2 now stands at 13:00 in memory. The
        // identical change therefore goes through on the third attempt, without a reload by the
        // caller.
        EXPECT_FALSE(g->ChangeItem(i));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Memoria(1), L("1@02 08:00+60 2@02 13:00+60"));
    EXPECT_TRUE(g->ChangeItem(i));
    EXPECT_EQ(Program(1), L("1@02 09:00+60 2@02 13:00+60"));
}

TEST_F(GridProgram, RefreshFindsARowOfALongTransaction)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 12:00", 60);
    Betolt();
    TTervixIntervalColumn* c = g->GetColByGepkod(1);
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    masik->StartTransaction();
    masik->ExecSQL(L("update termel set idopont='2026-03-02 15:00' where kod=2"));
    masik->ExecSQL(L("select pg_sleep(0.05)"));
    // This refresh falls between the update and its commit. If it looked only for rows stamped
    // later than the previous refresh, it could pass over this one for good, since the row becomes
    // visible only afterwards.
    EXPECT_FALSE(c->TetelEllenorzes()) << "not committed yet";
    masik->ExecSQL(L("update termel set x_aktiv=false where kod=1"));
    masik->Commit();
    // One refresh takes over both changes of the transaction: item 2 at its new start, and item 1
    // dropped because it is no longer active.
    EXPECT_TRUE(c->TetelEllenorzes(g->FindItemByID(2)));
    EXPECT_EQ(Memoria(1), L("2@02 15:00+60"));
    EXPECT_FALSE(c->TetelEllenorzes()) << "rows already taken over do not count again";
}

TEST_F(GridProgram, RefreshFollowsItemsAddedTakenAndRenumberedSinceTheLastOne)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 12:00", 60);
    Betolt();
    TTervixIntervalColumn* c = g->GetColByGepkod(1);
    Db().Exec(L("update termel set idopont='2026-03-02 09:00' where kod=1"));
    EXPECT_TRUE(c->TetelEllenorzes(g->FindItemByID(1)));
    EXPECT_EQ(Memoria(1), L("1@02 09:00+60 2@02 12:00+60"));
    // a new item, numbered only after a refresh, as a split numbers its second half
    auto uj = std::make_unique<TTervixIntervalItem>(g.get());
    TTervixIntervalDataRecord r = g->FindItemByID(2)->Data();
    r.Kod = 0;
    r.Kezdete = T(2026, 3, 2, 14, 0);
    uj->SetData(r);
    // The column takes ownership and uj is empty afterwards, so the returned pointer is the way to
    // reach the item. Its number is still 0, and a refresh in that state must neither fail nor
    // report a change.
    TTervixIntervalItem* harmadik = c->Add(std::move(uj));
    EXPECT_FALSE(c->TetelEllenorzes());
    Sor(3, 1, "2026-03-02 14:00", 60);
    // From here on the item belongs to row 3, which Sor has just written. The column must look it
    // up by the new number, or the update to 16:00 would not reach it.
    harmadik->SetItemID(3);
    Db().Exec(L("update termel set idopont='2026-03-02 16:00' where kod=3"));
    EXPECT_TRUE(c->TetelEllenorzes(harmadik));
    EXPECT_EQ(Memoria(1), L("1@02 09:00+60 2@02 12:00+60 3@02 16:00+60"));
    // an item taken out of the column is no longer the column's
    const std::unique_ptr<TTervixIntervalItem> ki = c->Take(g->FindItemByID(2));
    Db().Exec(L("update termel set hossza_perc=30 where kod=2"));
    EXPECT_TRUE(c->TetelEllenorzes());
    EXPECT_EQ(Memoria(1), L("1@02 09:00+60 3@02 16:00+60"));
    EXPECT_EQ(ki->Data().Hossza_Perc, 60);
}

TEST_F(GridProgram, ADropOffscreenMovesTheItem)
{
    Sor(1, 1, "2026-03-02 08:00", 60);
    Sor(2, 1, "2026-03-02 12:00", 60);
    Betolt();
    g->show();
    // The drag has to be started on the grid before the events are sent, because they come
    // straight from the test and no real mouse drag stands behind them.
    g->StartInnerDrag(g->FindItemByID(2));
    QMimeData mime;
    mime.setData(QString::fromLatin1(TTervixIntervalGrid::DragMimeType), "2");
    // onto the middle of item 1 without a key: refused
    const QRect c = g->GetDataCellRect(1, 1);
    // This is 08:30, the middle of item 1. The enter event is accepted all the same; whether the
    // place will do is decided by each move event, together with the keys held.
    const QPoint kozep(c.left() + 20, c.top() + g->MinutesToPixels(8 * 60 + 30));
    QDragEnterEvent be(kozep, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.get(), &be);
    EXPECT_TRUE(be.isAccepted());
    QDragMoveEvent m1(kozep, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.get(), &m1);
    EXPECT_FALSE(m1.isAccepted());
    // with Alt: accepted, and the drop puts 2 where 1 started
    QDragMoveEvent m2(kozep, Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(g.get(), &m2);
    EXPECT_TRUE(m2.isAccepted());
    // With Alt the dropped item takes the start of the one under it: 2 gets 08:00, and 1 is pushed
    // to 09:00, the end of 2.
    QDropEvent d(kozep, Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(g.get(), &d);
    EXPECT_EQ(Program(1), L("2@02 08:00+60 1@02 09:00+60"));
    EXPECT_FALSE(g->IsDragInProcess());
}

TEST_F(GridProgram, OuterRecordsGoInOneBehindTheOther)
{
    g->resize(1000, 516);   // 120 pixels a day: 12 minutes a pixel
    Betolt();
    TTervixIntervalDataRecord rajz;
    rajz.Hossza_Perc = 60;
    // Red and green full in the low two bytes give 65535, the szin expected in each row. The
    // records in the list get no colour of their own, so it has to come from this one.
    rajz.Color = 0x00FFFF;
    TTervixDragListArray lista;
    for (int h : {60, 30, 45}) {
        TTervixIntervalDataRecord r;
        r.Hossza_Perc = h;
        r.Text = QStringLiteral("K%1").arg(h);
        lista << r;
    }
    g->StartOuterDrag(rajz, lista);
    int sikeres = 0;
    // Called for each record with its own result, so the sum reaches 3 only if all three were
    // inserted.
    g->WasDragSuccessful = [&](QObject*, const TTervixIntervalDataRecord&, bool ok) { sikeres += ok; };
    const QRect c = g->GetDataCellRect(1, 2);
    // 08:00 is 480 minutes, exactly 40 pixels at 12 minutes a pixel, so rounding cannot shift the
    // start. The records follow in list order: 60 minutes from 08:00, 30 from 09:00 and 45 from
    // 09:30.
    ASSERT_TRUE(g->DoDrop(c.left() + 10, c.top() + g->MinutesToPixels(8 * 60), Qt::NoModifier));
    EXPECT_EQ(sikeres, 3);
    EXPECT_EQ(Db().QueryRows(L("select taska_info || '@' || to_char(idopont, 'DD HH24:MI') || ' ' || szin from termel "
                               "order by idopont"))
                  .join(QLatin1Char(' ')),
              L("K60@03 08:00 65535 K30@03 09:00 65535 K45@03 09:30 65535"));
}

TEST_F(GridProgram, TitleCategoriesFromWorkSheetsAndMaintenance)
{
    // mgep links the machines of the work sheets to those of the programme, 11 to 1 and 12 to 2.
    // Machine 12 has category 6 on the open sheet and category 2 only on the closed one, so a
    // missing filter would show up as a 6 or a 2.
    Db().Exec(L("delete from tetel; delete from munkalap; delete from mmuvelet; delete from mgep; delete from tmk_lap;"
                "insert into mgep (kod, nev, program) values (11, 'SM74 nyomó', 1), (12, 'GTO', 2);"
                "insert into mmuvelet (kod, nev, kateg) values (1, 'Nyomás', 2), (2, 'Szünet', 6);"
                "insert into munkalap (szam, aktiv) values (1, true), (2, false);"
                "insert into tetel (szam, gep, muvelet, kezd) values (1, 11, 1, '08:00'), (1, 12, 2, '08:00'),"
                " (2, 12, 1, '09:00');"
                "insert into tmk_lap (gep, allapot, tipus) values (11, 10, 2), (12, 30, 1);"));
    Betolt();
    // The categories are kept on the columns, so these have to exist first; the call comes after
    // Betolt.
    g->RefreshKateg();
    EXPECT_EQ(g->GetColByGepkod(1)->Kateg(), 2);
    EXPECT_EQ(g->GetColByGepkod(1)->TMKKateg(), 2);
    EXPECT_EQ(g->GetColByGepkod(2)->Kateg(), 0) << "category 6 and closed work sheets do not count";
    EXPECT_EQ(g->GetColByGepkod(2)->TMKKateg(), -1) << "a closed maintenance sheet does not count";
}

// A week of a fixture programme as a picture and a printout.
TEST_F(GridProgram, PictureAndPrintOfAWeek)
{
    Db().Exec(L("insert into taska (szam, taskaszam, problema, terv) values (80, '80', true, false), (81, '81', false, true);"));
    int kod = 1;
    for (int nap = 0; nap < 7; ++nap)
        for (int gep = 1; gep <= 2; ++gep)
            for (int ora = 6; ora < 22; ora += 3) {
                Db().Exec(QStringLiteral("insert into termel (kod, gep, idopont, hossza_perc, taska_info, szin, taska, "
                                         "nyomastipus, fordulat, gepindul) values (%1, %2, timestamp '2026-03-02' + "
                                         "interval '%3 days %4 hours', 150, 'Munka %1', %5, %6, %7, %8, %9)")
                              .arg(kod)
                              .arg(gep)
                              .arg(nap)
                              .arg(ora)
                              .arg(QList<int>{0x80FFFF, 0xFFC080, 0xC0FFC0, 0xFFFFFF}[kod % 4])
                              .arg(kod % 5 == 0 ? 80 : (kod % 7 == 0 ? 81 : 0))
                              .arg(QList<int>{10, 40, 20, 41}[kod % 4])
                              .arg(kod * 1250)
                              .arg(kod % 9 == 0 ? L("true") : L("false")));
                ++kod;
            }
    g->resize(1400, 900);
    Betolt(EncodeDate(2026, 3, 2), 7);
    ASSERT_EQ(g->GetColByGepkod(1)->Count() + g->GetColByGepkod(2)->Count(), 84);
    const QString dir = QStringLiteral(TVX_GRID_PNG_DIR);
    QDir().mkpath(dir);
    const QImage kep = g->GetAsBitmap();
    ASSERT_EQ(kep.size(), QSize(1400, 900));
    EXPECT_TRUE(kep.save(dir + L("/TTervixIntervalGrid.png")));
    g->SaveAsJPG(dir + L("/TTervixIntervalGrid.jpg"));
    EXPECT_TRUE(QFile::exists(dir + L("/TTervixIntervalGrid.jpg")));

    QPrinter pr(QPrinter::HighResolution);
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(dir + L("/TTervixIntervalGrid.pdf"));
    g->Print(false, false, 0, &pr);
    QFile pdf(dir + L("/TTervixIntervalGrid.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // A valid header alone would also pass for an empty page; the size shows that something was
    // drawn.
    EXPECT_GT(pdf.size(), 10000);

    // colour mode 2 prints the boxes white, 1 silver
    const QImage feher = g->PrintToBitmap(1400, 900, 2, true);
    const QImage ezust = g->PrintToBitmap(1400, 900, 1, true);
    const QImage szines = g->PrintToBitmap(1400, 900, 0, true);
    // Counts exact matches on every second pixel in both directions, about a quarter of the
    // picture. That is enough for comparing the colour modes, and the thresholds below refer to
    // these sampled pixels.
    auto szamol = [](const QImage& im, QRgb c) {
        int n = 0;
        for (int y = 0; y < im.height(); y += 2)
            for (int x = 0; x < im.width(); x += 2)
                n += im.pixel(x, y) == c;
        return n;
    };
    // Silver may also appear outside the boxes, so it is compared with the coloured print and must
    // exceed it by a clear margin. The yellow needs no such comparison: white mode must contain
    // none of it.
    EXPECT_GT(szamol(ezust, qRgb(192, 192, 192)), szamol(szines, qRgb(192, 192, 192)) + 1000);
    EXPECT_EQ(szamol(feher, qRgb(255, 255, 128)), 0);
    EXPECT_GT(szamol(szines, qRgb(255, 255, 128)), 1000);
    std::unique_ptr<QPicture> pic = g->PrintToMetaFile(700, 450, 0, false);
    EXPECT_GT(pic->size(), 1000u);
}

TEST_F(GridProgram, PrintingWhileThePrinterIsBusyAsksFirst)
{
    Betolt();
    const QString dir = QStringLiteral(TVX_GRID_PNG_DIR);
    QDir().mkpath(dir);
    QPrinter pr;
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(dir + L("/foglalt.pdf"));
    // Opening a painter on the printer starts a job and makes it active. Without that state Print
    // would have no reason to ask, hence the assertion on the next line.
    QPainter masikMunka(&pr);
    ASSERT_EQ(pr.printerState(), QPrinter::Active);
    TDialogScript s;
    s.Expect(L("Úgy tűnik, a nyomtató éppen használatban van! Megszakíthatom a nyomtatást?"), L("Nem"));
    // The answer No must make Print return before it touches the printer, so the job of masikMunka
    // can still be finished normally afterwards.
    g->Print(true, true, 0, &pr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(pr.printerState(), QPrinter::Active) << "the other job is left alone";
    masikMunka.end();
}

}  // namespace

}  // namespace test_gridprogram

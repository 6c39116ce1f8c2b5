// The calculation editor's part operations on the database: size carry-over,
// reorder, move to end, binding-form numbers, the customer edition's chains,
// delete and the approval flag.

#include "costing/editor/munkatagok.h"
#include "costing/engine/gyekdatamodule.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

namespace test_munkatagok {

using namespace MunkaTagok;

namespace {

// Fixture for the part operations, run on real tables. Each test inserts its own munka and tag
// rows with fixed codes, calls one operation and compares the stored rows as one line of text.
// Where an operation has to be all or nothing, a trigger makes it fail part-way and the rows must
// read as before. The tables are emptied for each test, but triggers are not rows, so a test drops
// the ones it creates.
class MunkaTagokTest : public kalkteszt::KalkDbSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    tvxtest::TTruncateEachTest FUres{Db(), {"munka", "tag", "tagsorszam", "termel", "taska"}};

    // Hides the base version of this static function, so the base has to be called by hand, after
    // the engine is taken down.
    static void TearDownTestSuite()
    {
        KalkLebont();
        kalkteszt::KalkDbSuite::TearDownTestSuite();
    }

    // The rows are joined with spaces, so a query of more than one row needs an order by to give a
    // stable text.
    QString Sorok(const QString& Sql) { return Db().QueryRows(Sql).join(QLatin1Char(' ')); }
};

TEST_F(MunkaTagokTest, ASizeChangeMovesOnlyThePartsOfTheOldSize)
{
    // Part 21 has the same size as part 11 but belongs to calculation 2, so it shows a change that
    // reaches beyond the opened calculation.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, meretx, merety, meretz) values (1, 210, 297, 20), (2, 210, 297, 20);"
        "insert into tag (kod, munka, meretx, merety, meretz) values (11, 1, 210, 297, 20), (12, 1, 210, 100, 0),"
        " (13, 1, 148, 210, 20), (21, 2, 210, 297, 20);"));
    TMunkaSzerkesztes sz(TNyomdaProfil(7, {}));
    ASSERT_TRUE(sz.Megnyitas(1, mfmAjanlat));

    // One after the other: each step starts from the rows the one before left.
    struct Case {
        // regi is the size on entering the field, uj on leaving it, db the number of parts
        // expected to change and tagok all the parts afterwards.
        TMeret meret;
        double regi, uj;
        int db;
        const char* tagok;
    };
    // Each dimension is matched on its own. Width 210 to 200 changes parts 11 and 12 although
    // their heights differ, while 13 is 148 wide. Height 297 fits only part 11. Depth 20 to 25
    // changes 11 and 13 but not 12, whose depth is 0.
    const Case esetek[] = {
        {TMeret::X, 210, 210, 0, "11:210x297x20 12:210x100x0 13:148x210x20 21:210x297x20"},
        {TMeret::X, 210, 200, 2, "11:200x297x20 12:200x100x0 13:148x210x20 21:210x297x20"},
        {TMeret::Y, 297, 300, 1, "11:200x300x20 12:200x100x0 13:148x210x20 21:210x297x20"},
        {TMeret::Z, 20, 20, 0, "11:200x300x20 12:200x100x0 13:148x210x20 21:210x297x20"},
        {TMeret::Z, 20, 25, 2, "11:200x300x25 12:200x100x0 13:148x210x25 21:210x297x20"},
    };
    for (const Case& c : esetek) {
        SCOPED_TRACE(testing::Message() << int(c.meret) << ": " << c.regi << " -> " << c.uj);
        // Entering stores the old size and leaving compares the new one with it, so the two calls
        // must come in this order for the same dimension.
        sz.MeretBelepes(c.meret, c.regi);
        // Read after entering, so the counter covers the leaving step alone.
        const quint64 elotte = Conn()->RoundTrips();
        EXPECT_EQ(sz.MeretKilepes(c.meret, c.uj), c.db);
        if (c.regi == c.uj) {
            EXPECT_EQ(Conn()->RoundTrips(), elotte) << "no change, no statement";
        }
        EXPECT_EQ(Sorok(QStringLiteral("select kod || ':' || meretx || 'x' || merety || 'x' || meretz from tag"
                                       " order by kod")),
                  QString::fromLatin1(c.tagok));
    }
}

TEST_F(MunkaTagokTest, ReorderSwapsWholeGroupsAndKeepsAGroupBesideNumberZero)
{
    // Group 7 is a part with its child; the part to move has number 0.
    Db().Exec(QStringLiteral(
        "insert into munka (kod) values (2);"
        "insert into tag (kod, munka, tag_fosorszam, tag_parent) values (21, 2, 0, -1), (22, 2, 7, -1),"
        " (23, 2, 7, 22), (24, 2, 10, -1);"));
    const QString sorrend = QStringLiteral("select kod || '=' || tag_fosorszam from tag order by kod");

    // The last argument is the direction, true for up. Part 21 has the lowest number, so there is
    // no group to swap with.
    EXPECT_FALSE(FoSorszamCsere(2, 21, true)) << "nothing above the first part";
    EXPECT_EQ(Sorok(sorrend), QStringLiteral("21=0 22=7 23=7 24=10"));

    // The two groups exchange numbers: 21 takes 7, and both 22 and its child 23 take 0. Zero is an
    // ordinary number here, and treating it as "none" would lose the group.
    EXPECT_TRUE(FoSorszamCsere(2, 21, false));
    EXPECT_EQ(Sorok(sorrend), QStringLiteral("21=7 22=0 23=0 24=10"));

    // The next number below is now 10, so 21 and 24 swap 10 and 7. Gaps are kept and nothing is
    // renumbered.
    EXPECT_TRUE(FoSorszamCsere(2, 21, false));
    EXPECT_EQ(Sorok(sorrend), QStringLiteral("21=10 22=0 23=0 24=7"));
    EXPECT_FALSE(FoSorszamCsere(2, 21, false)) << "nothing below the last part";
}

TEST_F(MunkaTagokTest, AReorderIsItsOwnTransactionAndIsRefusedInsideAnOpenOne)
{
    Db().Exec(QStringLiteral("insert into munka (kod) values (2);"
                             "insert into tag (kod, munka, tag_fosorszam, tag_parent) values (21, 2, 1, -1), (22, 2, 2, -1);"));
    const QString sorrend = QStringLiteral("select kod || '=' || tag_fosorszam from tag order by kod");
    {
        // An outer transaction is open on the default connection, so the reorder cannot be one of
        // its own and throws. It must neither commit nor roll back what it did not start.
        TPgTransaction kulso(DefaultPgConnection());
        EXPECT_THROW(FoSorszamCsere(2, 21, false), Exception);
        EXPECT_TRUE(kulso.Current()) << "the caller's transaction is left to the caller";
    }
    // The order is as inserted: the refused call changed nothing.
    EXPECT_EQ(Sorok(sorrend), QStringLiteral("21=1 22=2"));
    EXPECT_TRUE(FoSorszamCsere(2, 21, false)) << "alone it reorders";
    EXPECT_EQ(Sorok(sorrend), QStringLiteral("21=2 22=1"));
}

TEST_F(MunkaTagokTest, MoveToEndIsOneTransaction)
{
    // The trigger blocks only the deletion of part 31, the step that follows its copying, so a
    // failure there shows whether the copy is taken back too.
    Db().Exec(QStringLiteral(
        "select setval('tag_kod_seq', 1000);"
        "insert into taska (szam, taskaszam) values (5, 'T5');"
        "insert into munka (kod, taska) values (3, 5);"
        "insert into tag (kod, munka, megj) values (31, 3, 'első'), (32, 3, 'második');"
        "insert into tagsorszam (tag, sorszam) values (31, 1), (31, 2);"
        "insert into termel (tag) values (31);"
        "create function test_tiltott() returns trigger language plpgsql as"
        " $$ begin raise exception 'tiltott törlés'; end $$;"
        "create trigger tr_tiltott before delete on tag for each row when (old.kod = 31)"
        " execute function test_tiltott();"));
    const QString tagok = QStringLiteral("select kod || ':' || megj from tag order by kod");

    EXPECT_THROW(Vegere(3, 31, true), Exception);
    EXPECT_EQ(Sorok(tagok), QStringLiteral("31:első 32:második")) << "no copy left behind";
    // The termel row still points to the old part, so moving it was undone as well.
    EXPECT_EQ(Sorok(QStringLiteral("select tag from termel")), QStringLiteral("31"));

    Db().Exec(QStringLiteral("drop trigger tr_tiltott on tag"));
    const int uj = Vegere(3, 31, true);
    EXPECT_GT(uj, 1000);
    // Moving to the end means a new part with a higher code, so the moved part now comes last by
    // code, and its old row is gone.
    EXPECT_EQ(Sorok(tagok), QStringLiteral("32:második %1:első").arg(uj));
    EXPECT_EQ(Sorok(QStringLiteral("select tag from termel")), QString::number(uj));
    // Both numbers moved to the new code and kept their values; %1 stands for that code in both
    // places.
    EXPECT_EQ(Sorok(QStringLiteral("select tag || '/' || sorszam from tagsorszam order by sorszam")),
              QStringLiteral("%1/1 %1/2").arg(uj));
}

TEST_F(MunkaTagokTest, BindingFormNumbersGiveEachPartAtLeastOne)
{
    // Number 99 on part 42 is left from earlier and has to disappear when the calculation is
    // numbered again.
    Db().Exec(QStringLiteral(
        "insert into munka (kod) values (4);"
        "insert into tag (kod, munka, kotiv) values (41, 4, 2), (42, 4, 0), (43, 4, 3);"
        "insert into tagsorszam (tag, sorszam) values (42, 99);"));
    const QString szamok = QStringLiteral("select tag || '/' || sorszam from tagsorszam order by sorszam");
    KotesformaSorszamozas(4);
    // Numbers run on through the parts: kotiv 2 gives part 41 numbers 1 and 2, kotiv 0 still gives
    // part 42 number 3, and kotiv 3 gives part 43 numbers 4 to 6.
    EXPECT_EQ(Sorok(szamok), QStringLiteral("41/1 41/2 42/3 43/4 43/5 43/6"));

    // A failure part-way keeps the numbers as they were.
    Db().Exec(QStringLiteral(
        "update tag set kotiv=1 where kod=41;"
        "create function test_sorszam() returns trigger language plpgsql as"
        " $$ begin raise exception 'tiltott sorszám'; end $$;"
        "create trigger tr_sorszam before insert on tagsorszam for each row when (new.tag = 43)"
        " execute function test_sorszam();"));
    // With kotiv 1 on part 41 a finished run would give different numbers. It fails on part 43,
    // the last one, after the earlier parts were handled.
    EXPECT_THROW(KotesformaSorszamozas(4), Exception);
    EXPECT_EQ(Sorok(szamok), QStringLiteral("41/1 41/2 42/3 43/4 43/5 43/6"));
    // The trigger would outlast the emptied tables and refuse numbers for a part 43 in another
    // test.
    Db().Exec(QStringLiteral("drop trigger tr_sorszam on tagsorszam"));
}

TEST_F(MunkaTagokTest, ChainsFollowTheFirstChildAndStopAtACycle)
{
    // Parts 51, 52 and 53 form a chain through tag_parent; 54 stands alone and must stay as it is.
    Db().Exec(QStringLiteral(
        "select setval('tag_kod_seq', 1000);"
        "insert into munka (kod) values (5);"
        "insert into tag (kod, munka, tag_parent, papirnev, vagottx, vagotty, oldal, db) values"
        " (51, 5, -1, 'Offset 90', 700, 500, 4, 2), (52, 5, 51, '?', 0, 0, 0, 1), (53, 5, 52, '?', 0, 0, 0, 1),"
        " (54, 5, -1, 'Más', 0, 0, 0, 1);"));
    // Counts the parts updated, without the starting one.
    EXPECT_EQ(UpdateAlTagok(51), 2);
    // The children take the paper name, the page count and the cut size 700x500 of part 51 as
    // their own paper size. Part 51 keeps its 0x0.
    EXPECT_EQ(Sorok(QStringLiteral("select kod || ':' || papirnev || ':' || papirx || 'x' || papiry || ':' || oldal"
                                   " from tag order by kod")),
              QStringLiteral("51:Offset 90:0x0:4 52:Offset 90:700x500:4 53:Offset 90:700x500:4 54:Más:0x0:0"));

    const QList<int> ujak = LancMasolas(5, 51);
    ASSERT_EQ(ujak.size(), 3);
    // The copies are linked to each other and not to the originals: the first has parent -1, the
    // second the first and the third the second. All three carry the first copy's code in
    // tag_masterkod.
    EXPECT_EQ(Sorok(QStringLiteral("select tag_parent || '/' || tag_masterkod from tag where kod > 54 order by kod")),
              QStringLiteral("-1/%1 %1/%1 %2/%1").arg(ujak[0]).arg(ujak[1]));

    // 51 -> 52 -> 53 -> 51: an error, nothing written or copied.
    Db().Exec(QStringLiteral("update tag set tag_parent=53 where kod=51; update tag set papirnev='Új' where kod=51"));
    // Part 51 was given a new paper name above, so even a single update made before the cycle is
    // noticed would show on part 52.
    const QString db = Db().QueryValue(QStringLiteral("select count(*) from tag"));
    EXPECT_THROW(UpdateAlTagok(51), Exception);
    EXPECT_THROW(LancMasolas(5, 51), Exception);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")), db);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select papirnev from tag where kod=52")), QStringLiteral("Offset 90"));
}

TEST_F(MunkaTagokTest, OnlyARealChangeClearsTheApproval)
{
    // Two approved calculations with one part each, so the refused and the confirmed deletion do
    // not affect each other.
    Db().Exec(QStringLiteral(
        "insert into munka (kod, ok) values (6, true), (7, true);"
        "insert into tag (kod, munka) values (61, 6), (71, 7);"));
    {
        TMunkaSzerkesztes sz(TNyomdaProfil(7, {}));
        ASSERT_TRUE(sz.Megnyitas(6, mfmAjanlat));
        EXPECT_FALSE(sz.Torles(61, false)) << "the user said no";
        // The flag is read after closing, so an approval cleared only at that point would be
        // caught too.
        sz.Lezaras();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select ok from munka where kod=6")), QStringLiteral("t"));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where kod=61")), QStringLiteral("1"));
    }
    {
        TMunkaSzerkesztes sz(TNyomdaProfil(7, {}));
        ASSERT_TRUE(sz.Megnyitas(7, mfmAjanlat));
        // The second argument is the user's answer. With true the part is deleted, the call
        // returns true and the approval is gone after closing.
        EXPECT_TRUE(sz.Torles(71, true));
        sz.Lezaras();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select ok from munka where kod=7")), QStringLiteral("f"));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where kod=71")), QStringLiteral("0"));
    }
    TMunkaSzerkesztes sz(TNyomdaProfil(7, {}));
    // A calculation that does not exist is reported by the return value, not by an exception.
    EXPECT_FALSE(sz.Megnyitas(99, mfmAjanlat));
}

TEST(MunkaTagokSzabalyok, TitleEditableFlagAndSizeMark)
{
    const QString pld = QStringLiteral("pld"), alap = QStringLiteral("Alap verzió");
    struct CimCase { const char* nev; const char* cim; int regi, uj; const char* vart; };
    // The title is replaced when it is empty, the base version title or the text of the old
    // quantity, such as "500 pld" with 500. "Plakát" is none of these and stays.
    const CimCase cimek[] = {
        {"automatic title follows", "500 pld", 500, 1000, "1000 pld"},
        {"hand-written title stays", "Plakát", -1, 1000, "Plakát"},
        {"unchanged quantity", "500 pld", 500, 500, "500 pld"},
        {"base version title", "Alap verzió", -1, 1000, "1000 pld"},
        {"empty title", "", -1, 1000, "1000 pld"},
    };
    for (const CimCase& c : cimek) {
        SCOPED_TRACE(c.nev);
        // The quantity text is passed with its trailing space, so "1000 " and "pld" join to "1000
        // pld".
        EXPECT_EQ(MennyisegCim(QString::fromUtf8(c.cim), QString::number(c.uj) + QLatin1Char(' '), c.regi, c.uj, pld,
                               alap),
                  QString::fromUtf8(c.vart));
    }

    // The mode decides which flag counts: a job is editable with only the first set, a template
    // with only the second. For a quote even both set give no.
    EXPECT_TRUE(Szerkesztheto(mfmTaska, true, false));
    EXPECT_FALSE(Szerkesztheto(mfmAjanlat, true, true));
    EXPECT_FALSE(Szerkesztheto(mfmAjanlat, false, false));
    EXPECT_TRUE(Szerkesztheto(mfmSablon, false, true));

    // 100x100 against 100x115 is 15% more area and is marked, 5% more is not. The exact limit lies
    // between the two and is not fixed here. An area of 0 gives no mark, as there is nothing to
    // compare with.
    EXPECT_TRUE(MeretElteres(100, 100, 100, 115));
    EXPECT_FALSE(MeretElteres(100, 100, 100, 105));
    EXPECT_FALSE(MeretElteres(0, 100, 100, 105)) << "a part without an area";
}

}  // namespace

}  // namespace test_munkatagok

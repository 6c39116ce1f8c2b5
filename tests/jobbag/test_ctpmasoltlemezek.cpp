// Plate copies of a job bag on the test server: the plate state a part's
// rows call for, the rows generated per sheet, the states written after
// the window, and the read-only window without right 44.
#include "jobbag/ctpmasoltlemezek.h"
#include "jobbag/montirvazlatok.h"

#include "framework/tervixjogok.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QLabel>

namespace test_ctpmasoltlemezek {

namespace {

using jobbagteszt::JobbagSuite;
using ctpmasoltlemezek::TMasolasSor;

// Every test starts from job bag 55 in state 1 with work 30, three parts and an open material
// to-do. No right is given here, so a test that wants to edit adds 44 itself.
class LemezTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The inserts below use fixed codes for machines and part types, which would collide with
        // rows already in these tables.
        Db().Exec(QStringLiteral("delete from masolas; delete from gep; delete from tagtip; delete from montirvazlat"));
        // Part 301: 12 pages of 4 to a sheet, 4+4 colours, plates finished
        // for 302 already; 303 has no sheets' rows made.
        Taska(QStringLiteral(
            "update taska set allapot=1 where szam=55;"
            "insert into gep (kod, nev) values (5, 'Speedmaster');"
            "insert into tagtip (kod, nev) values (2, 'Borító tag');"
            "insert into munka (kod, taska) values (30, 55);"
            "insert into tag (kod, munka, tipus, tipusnev, gep, oldal, maxoldal, szin1, szin2, szin12, szin22, lallapot)"
            " values (301, 30, 2, 'Borító', 5, 12, 4, 4, 4, 0, 0, 0), (302, 30, 2, 'Belív', 5, 4, 4, 1, 1, 1, 0, 3),"
            " (303, 30, 2, 'Melléklet', 5, 4, 4, 1, 0, 0, 0, 0);"
            "insert into taskatodo (taska, tipus, allapot) values (55, 1, 0);"));
    }
    void TearDown() override
    {
        // The rights are a global list; a 44 left in it would make the window editable in the test
        // that relies on its absence.
        TervixJogok::FelhasznaloJogai().clear();
        JobbagSuite::TearDown();
    }
};

// The state follows all rows of the part: 3 only when every row is copied
// on both sides, 13 when any row has a mark, none without rows.
TEST_F(LemezTeszt, PlateStateFollowsEveryRowOfThePart)
{
    // The flags are the two plate marks followed by the two copied marks. In felig the second side
    // is not copied, so the row doesn't count as finished.
    const TMasolasSor ures{}, lemezE{true, false, false, false}, masolva{false, false, true, true},
        felig{true, true, true, false};
    struct Case {
        const char* Nev;
        QList<TMasolasSor> Sorok;
        int Allapot;
    };
    // The mixed cases put the deciding row first or last. With an unmarked row followed by a
    // copied one, for example, a rule that looked only at the last row would give 3 instead of 13.
    const Case cases[] = {
        {"no rows", {}, 0},
        {"one row without marks", {ures}, 0},
        {"one row with only Lemezre E", {lemezE}, 13},
        {"one row copied on both sides", {masolva}, 3},
        {"one row copied on one side", {felig}, 13},
        {"every row copied", {masolva, masolva, masolva}, 3},
        {"copied rows and a last row with a mark", {masolva, lemezE}, 13},
        {"a marked row and a last row without marks", {lemezE, ures}, 13},
        {"a last copied row after an unmarked one", {ures, masolva}, 13},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(ctpmasoltlemezek::LemezAllapot(c.Sorok), c.Allapot) << c.Nev;
}

TEST_F(LemezTeszt, RowsPerSheetNamedAsTheInstallationWants)
{
    TervixJogok::FelhasznaloJogai() = {44};
    {
        // The form is declared after the scope and so is destroyed before the installation is
        // switched back.
        tvxtest::TInstallationScope nyomda1(1);
        TctpmasoltlemezekForm f;
        f.Megnyitas(55, true);
        EXPECT_TRUE(f.TableView1->OptionsData.Editing);
    }
    // Sheets are pages over pages per sheet: 12 / 4 = 3 rows for part 301, 4 / 4 = 1 for the
    // others. The name holds the sheet count, the colours and the sheet's number; 302 has a second
    // colour pair, 303 has zeros there and gets none. Part 302 is already in state 3, so its row
    // is made with the marks set; an unmarked row would stand for state 0.
    EXPECT_EQ(R("select tag, nev, lemez1, masol2 from masolas order by kod"),
              "301|Borító 3 forma 4+4 [1.]|f|f\n301|Borító 3 forma 4+4 [2.]|f|f\n301|Borító 3 forma 4+4 [3.]|f|f\n"
              "302|Belív 1 forma 1+1 / 1+0 [1.]|t|t\n303|Melléklet 1 forma 1+0 [1.]|f|f\n");
    // With the old rows gone, the next opening has to make them again, now named for the suite's
    // own installation.
    Db().Exec(QStringLiteral("delete from masolas"));
    TctpmasoltlemezekForm f;
    f.Megnyitas(55, true);
    EXPECT_EQ(R("select nev from masolas where tag=302"), "Belív 1 forma 1+1 [1.]\n")
        << "elsewhere the part-type text and no second colour pair";
}

// After the window: part 301 has one sheet with a plate, 302 is finished,
// 303 has all rows copied; the job bag moves to 3 and its material to-do
// is done.
TEST_F(LemezTeszt, StatesWrittenAfterTheEdit)
{
    // Part 302 gets no row here, so its row is left to the opening of the window.
    Db().Exec(QStringLiteral(
        "insert into masolas (taska, tag, nev, lemez1, lemez2, masol1, masol2) values"
        " (55, 301, 'a', false, false, true, true), (55, 301, 'b', true, false, false, false),"
        " (55, 301, 'c', false, false, false, false), (55, 303, 'd', false, false, true, true)"));
    TervixJogok::FelhasznaloJogai() = {44};
    TDialogScript script;
    // The states are written after the window closes, so it is enough to open it and press its
    // closing button.
    script.ExpectForm(QStringLiteral("TctpmasoltlemezekForm"), QStringLiteral("Bezárás"));
    ctpmasoltlemezek::TaskaMasoltLemezek(55);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Rows a, b and c of part 301 are copied, plate-marked and empty: a mixture, hence 13. The
    // single row of 303 is copied on both sides, hence 3.
    EXPECT_EQ(R("select kod, lallapot from tag order by kod"), "301|13\n302|3\n303|3\n");
    EXPECT_EQ(R("select allapot from taska where szam=55"), "3\n");
    EXPECT_EQ(R("select allapot from taskatodo where taska=55 and tipus=1"), "3\n");
}

// A failing part leaves every part as it was.
TEST_F(LemezTeszt, PartStatesInOneTransaction)
{
    // Both parts have only copied rows and would move from 0 to 3. The trigger raises an error on
    // 303 alone, so the update of 301 has to be undone with it.
    Db().Exec(QStringLiteral(
        "insert into masolas (taska, tag, nev, masol1, masol2) values (55, 301, 'a', true, true), (55, 303, 'd', true, true);"
        "create function tilt_tag() returns trigger language plpgsql as $$ begin"
        " if new.kod = 303 then raise exception 'tag zárolva'; end if; return new; end $$;"
        "create trigger tr_tilt_tag before update on tag for each row execute function tilt_tag()"));
    // Called directly, without the window. An exception leaving the call would fail the test, as
    // nothing here catches it.
    ctpmasoltlemezek::SetTaskaMasoltLemez(55);
    // Trigger and function live in the database and would block later updates of part 303, so they
    // go before the result is checked.
    Db().Exec(QStringLiteral("drop trigger tr_tilt_tag on tag; drop function tilt_tag()"));
    // Part 302 had 3 from the start; 301 and 303 keep their 0.
    EXPECT_EQ(R("select kod, lallapot from tag order by kod"), "301|0\n302|3\n303|0\n");
}

TEST_F(LemezTeszt, WithoutRight44NothingChanges)
{
    Db().Exec(QStringLiteral("insert into masolas (taska, tag, nev, lemez1) values (55, 301, 'a', true)"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TctpmasoltlemezekForm"), [](TForm* f) {
        auto* m = static_cast<TctpmasoltlemezekForm*>(f);
        EXPECT_FALSE(m->TableView1->OptionsData.Editing);
        // Only the inserted row is there: read-only opening doesn't add the sheets missing from
        // 301 or the rows of 302 and 303.
        EXPECT_EQ(m->Masolas->RecordCount(), 1);
        return mrCancel;
    });
    ctpmasoltlemezek::TaskaMasoltLemezek(55);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The plate mark on 301 would mean state 13 if the states were written; the stored 0 shows
    // that they were not.
    EXPECT_EQ(R("select lallapot from tag where kod=301"), "0\n");
    EXPECT_EQ(R("select allapot from taska where szam=55"), "1\n");
    EXPECT_EQ(R("select count(*) from masolas"), "1\n");
}

TEST_F(LemezTeszt, SketchesOfTheFirstWork)
{
    // Only part 302 gets a sketch. The other two parts must still be listed, which gives the count
    // of 3 below.
    Db().Exec(QStringLiteral(
        "insert into montirvazlat (montirvazlatkod, nev, vagottx, vagotty, kiloves) values (8, 'Nyolcas', 700, 500, 2);"
        "update tag set montirvazlatkod=8 where kod=302"));
    TmontirvazlatokForm f;
    f.Megnyitas(55);
    ASSERT_EQ(f.montirvazlat->RecordCount(), 3);
    EXPECT_EQ(f.montirvazlat->FieldByName("tagtipnev")->AsString(), "Borító tag");
    // Part 301 stands first and has no sketch, so the label is empty and not a text for a missing
    // value.
    EXPECT_EQ(f.lblKiloves->text(), "");
    // The labels follow the current record: moving to 302 fills in the size 700x500 and the text
    // that belongs to kiloves 2.
    f.montirvazlat->Next();
    EXPECT_EQ(f.montirvazlat->FieldByName("nev")->AsString(), "Nyolcas");
    EXPECT_EQ(f.lblPapirMeret->text(), "700x500");
    EXPECT_EQ(f.lblKiloves->text(), "Buktatva");
}

}  // namespace

}  // namespace test_ctpmasoltlemezek

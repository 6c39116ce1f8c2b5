// Packing finished rolls into collector boxes on the test server: numbers
// taken by two machines at once, the fitting of a batch into a box with the
// box closed and the next one opened, the chooser of open boxes, the label
// names and the progress text.
#include "jobbag/tekercskiszereles.h"

#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QLabel>

#include <atomic>
#include <thread>

namespace test_tekercskiszereles {

namespace {

using jobbagteszt::JobbagSuite;

// Every test starts with no boxes, rolls, packing settings or labels, and with job bag 55 holding
// one job of 10000 copies. Boxes and rolls are then opened either through the functions of
// Tekercskiszereles or through the buttons of the form, and the outcome is read back from
// tasdobozok and tekercsek.
class TekercsTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral("delete from tekercsek; delete from tasdobozok; delete from taskakiszereles;"
                                 " delete from etikettfo"));
        // The 10000 copies are the target that the progress text measures the rolls against.
        Taska(QStringLiteral("insert into munka (kod, taska, pld) values (30, 55, 10000);"));
    }
};

// Two machines packing one job bag at once never share a box or roll
// number, and the numbers of the job bag run from 1 without gaps.
TEST_F(TekercsTeszt, TwoMachinesAtOnceGetDistinctNumbers)
{
    // Two machines with 25 rounds each open 50 boxes, and three rolls to a box make 150 rolls; the
    // expected results below follow from this.
    constexpr int Korok = 25;
    std::atomic<int> hibak{0};
    auto gep = [&](const QString& nev) {
        // An exception that leaves a thread's function ends the whole program, so it is caught
        // here and counted for the check after the joins.
        try {
            // Each thread works on a connection of its own and passes it to both calls, so the two
            // really compete as separate sessions.
            std::unique_ptr<TPgConnection> c = Db().Connect();
            for (int i = 0; i < Korok; ++i) {
                const Tekercskiszereles::TSzamozott d = Tekercskiszereles::DobozNyitas(55, nev, c.get());
                Tekercskiszereles::TekercsNyitas(55, d.Kod, 3, nev, c.get());
            }
        } catch (...) {
            ++hibak;
        }
    };
    std::thread a(gep, QStringLiteral("A")), b(gep, QStringLiteral("B"));
    a.join();
    b.join();
    EXPECT_EQ(hibak, 0);
    // 50 distinct numbers for 50 openings rule out a shared one, and a range from 1 to 50 then
    // leaves no room for a gap.
    EXPECT_EQ(R("select count(distinct tdob_szam), min(tdob_szam), max(tdob_szam) from tasdobozok where tdob_taska=55"),
              "50|1|50\n");
    EXPECT_EQ(R("select count(distinct tek_szam), min(tek_szam), max(tek_szam) from tekercsek where tek_taska=55"),
              "150|1|150\n");
    // Each batch is numbered in one piece: a box's three rolls are consecutive.
    EXPECT_EQ(R("select count(*) from (select -tek_dobozkod from tekercsek group by tek_dobozkod"
                " having max(tek_szam) - min(tek_szam) <> 2) x"),
              "0\n");
}

// A batch opens in one transaction: a failure on its second roll leaves
// no roll of it behind.
TEST_F(TekercsTeszt, FailedBatchOpensNoRoll)
{
    const Tekercskiszereles::TSzamozott d = Tekercskiszereles::DobozNyitas(55, QStringLiteral("A"));
    // The trigger lets roll 1 in and fails on number 2, so one row has already been inserted when
    // the batch breaks off.
    Db().Exec(QStringLiteral(
        "create function tilt_tek() returns trigger language plpgsql as $$ begin"
        " if new.tek_szam = 2 then raise exception 'tekercs tiltva'; end if; return new; end $$;"
        "create trigger tr_tilt_tek before insert on tekercsek for each row execute function tilt_tek()"));
    EXPECT_ANY_THROW(Tekercskiszereles::TekercsNyitas(55, d.Kod, 3, QStringLiteral("A")));
    // Removed before the last step, which opens a roll with number 2 itself.
    Db().Exec(QStringLiteral("drop trigger tr_tilt_tek on tekercsek; drop function tilt_tek()"));
    EXPECT_EQ(R("select count(*) from tekercsek"), "0\n");
    // The numbering starts from 1 again: the failed batch used up no number, so the second of two
    // rolls gets 2.
    EXPECT_EQ(Tekercskiszereles::TekercsNyitas(55, d.Kod, 2, QStringLiteral("A")).last().Szam, 2);
}

// Four rolls to a box, three in it, two opened at once: the first fits and
// fills the box, which closes; the second goes into a new box.
TEST_F(TekercsTeszt, BatchOverflowingTheBoxOpensTheNext)
{
    // The settings say two rolls at once, 500 copies to a roll and four rolls to a box. The three
    // rolls in box 900 are closed ones, in state 10.
    Db().Exec(QStringLiteral(
        "insert into taskakiszereles (taskisz_taska, taskisz_kiszereles, taskisz_tekdb, taskisz_dobozban)"
        " values (55, 2, 500, 4);"
        "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (900, 55, 1);"
        "insert into tekercsek (tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld) values"
        " (55, 1, 900, 10, 500), (55, 2, 900, 10, 500), (55, 3, 900, 10, 500)"));
    TTekercskiszerelesForm f;
    f.Megnyitas(55, 900);
    EXPECT_EQ(f.lblGyujtoben->text(), "3");
    EXPECT_TRUE(f.btnNyito->isEnabled());
    EXPECT_FALSE(f.btnZaro->isEnabled());
    f.btnNyitoClick();
    ASSERT_EQ(f.AktivTekercs->RecordCount(), 2);
    f.AktivTekercs->First();
    // With three rolls inside, the first new one makes four and still fits; the second would be
    // the fifth.
    EXPECT_TRUE(f.AktivTekercs->FieldByName("dobozba")->AsBoolean());
    f.AktivTekercs->Next();
    EXPECT_FALSE(f.AktivTekercs->FieldByName("dobozba")->AsBoolean());
    // No further batch can be started while this one is open.
    EXPECT_FALSE(f.btnNyito->isEnabled());

    TDialogScript script;
    // The form offers the 500 of the settings, and one press of the minus button makes it 499. The
    // quantity is asked once and applies to both rolls of the batch.
    script.ExpectForm(QStringLiteral("TKiszerelesPldForm"), [](TForm* d) {
        auto* p = static_cast<TKiszerelesPldForm*>(d);
        EXPECT_EQ(p->Pld, 500);
        p->btnMinusz->click();
        return mrOk;
    });
    // The messages come in the order of the steps: the full box is closed first, and only then is
    // the next one opened for the roll left over.
    script.Expect(QStringLiteral("Doboz zárása."), QStringLiteral("OK"));
    script.Expect(QStringLiteral("Új gyűjtő nyitása."), QStringLiteral("OK"));
    f.btnZaroClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // abs() is needed because an open roll holds its box key with a negative sign; this way a roll
    // is listed under its box in either state. Box 1 ends up closed with four rolls, box 2 open
    // with roll 5.
    EXPECT_EQ(R("select tdob_szam, tdob_allapot, (select string_agg(tek_szam || ':' || tek_pld || ':' || tek_allapot, ','"
                " order by tek_szam) from tekercsek where abs(tek_dobozkod)=tdob_kod) from tasdobozok order by tdob_szam"),
              "1|10|1:500:10,2:500:10,3:500:10,4:499:10\n2|0|5:499:10\n");
    EXPECT_EQ(f.lblAktivDoboz->text(), "2");
    EXPECT_EQ(f.lblGyujtoben->text(), "1");
    EXPECT_EQ(f.AktivTekercs->RecordCount(), 0);
    // 3 * 500 + 2 * 499 = 2498, so the rolls of both boxes are summed, while only the closed box
    // is counted.
    EXPECT_EQ(f.StatPld, 2498);
    EXPECT_EQ(f.StatDobozok, 1);
}

// A full box takes no more rolls; closing a part-filled one asks.
TEST_F(TekercsTeszt, FullBoxAndBoxClosingQuestions)
{
    // Two closed rolls in a box for two: full from the start.
    Db().Exec(QStringLiteral(
        "insert into taskakiszereles (taskisz_taska, taskisz_kiszereles, taskisz_dobozban) values (55, 1, 2);"
        "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (900, 55, 1);"
        "insert into tekercsek (tek_taska, tek_szam, tek_dobozkod, tek_allapot) values (55, 1, 900, 10), (55, 2, 900, 10)"));
    TTekercskiszerelesForm f;
    f.Megnyitas(55, 900);
    EXPECT_FALSE(f.btnNyito->isEnabled());
    EXPECT_TRUE(f.btnDobozZaro->isEnabled());
    f.btnDobozZaroClick();   // full: no question
    EXPECT_EQ(R("select tdob_allapot from tasdobozok"), "10\n");
    EXPECT_TRUE(f.btnDobozNyito->isEnabled());
    // Box 2 is opened and gets roll 3, which stays open for the two checks that follow.
    f.btnDobozNyitoClick();
    f.btnNyitoClick();
    {
        TDialogScript script;
        // An open roll stops the closing with a message; there is no way to answer it and go on.
        script.Expect(QStringLiteral("Nyitott tekercsek!"), QStringLiteral("OK"));
        f.btnDobozZaroClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban törli a tekercset?"), QStringLiteral("Igen"));
        f.btnTorolClick();
        // Added only after the roll is deleted, because the box is empty from then on and closing
        // it becomes a question. The answer "Nem" leaves box 2 in state 0.
        script.Expect(QStringLiteral("Üres gyűjtő! Így is lezárja?"), QStringLiteral("Nem"));
        f.btnDobozZaroClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // A deleted roll keeps its row, its number and the negative box key of an open roll; it only
    // becomes inactive and records who deleted it.
    EXPECT_EQ(R("select tek_szam, tek_x_aktiv, tek_torolte from tekercsek where tek_dobozkod<0"), "3|f|Teszt Elek\n");
    EXPECT_EQ(R("select tdob_szam, tdob_allapot from tasdobozok order by 1"), "1|10\n2|0\n");
}

// A box that another machine removed stops the step.
TEST_F(TekercsTeszt, VanishedBoxIsReported)
{
    TTekercskiszerelesForm f;
    // A box key of 0 opens the form without an active box.
    f.Megnyitas(55, 0);
    EXPECT_EQ(R("select taskisz_kiszereles from taskakiszereles where taskisz_taska=55"), "1\n")
        << "the settings row is made";
    f.btnDobozNyitoClick();
    // Changed behind the form's back: it still holds the key of the box it opened, so the loss can
    // come to light only at the next step.
    Db().Exec(QStringLiteral("update tasdobozok set tdob_x_aktiv=false"));
    TDialogScript script;
    script.Expect(QStringLiteral("A gyűjtő már nem található!"), QStringLiteral("OK"));
    f.btnNyitoClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The form lets go of the lost box, and no roll is written for it.
    EXPECT_EQ(f.FAktivDoboz, 0);
    EXPECT_EQ(R("select count(*) from tekercsek"), "0\n");
}

TEST_F(TekercsTeszt, CancellingTheChooserOpensNothing)
{
    // An open box, so that there is something to choose from.
    Db().Exec(QStringLiteral("insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (900, 55, 1)"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TKiszerelesAktivDobozForm"), QStringLiteral("Mégsem"));
    Tekercskiszereles::TekercsKiszerelesMegnyitas(55);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Megnyitas() creates the settings row of a job bag, so an empty table shows that cancelling
    // stopped before that.
    EXPECT_EQ(R("select count(*) from taskakiszereles"), "0\n");
}

TEST_F(TekercsTeszt, LabelNamesFallBackToTheDefault)
{
    // Type 1 has a default label, number 2; type 2 has one label but no default, which gives the
    // case where nothing can be used.
    Db().Exec(QStringLiteral("insert into etikettfo (kod, nev, etfo_tipus, alap) values (1, 'Tekercs A', 1, false),"
                             " (2, 'Tekercs alap', 1, true), (3, 'Doboz', 2, false)"));
    struct Case {
        QVariant Kod;
        int Tipus;
        const char* Nev;
        int Hasznalt;
    };
    // A known key gives its own name. An unknown key, 77, and an empty one both fall back to the
    // default of the type, and the last column tells which label is really used. Type 2 has no
    // default, so the result is -1.
    const Case cases[] = {{1, 1, "Tekercs A", 1},
                          {77, 1, "Alapértelmezett: Tekercs alap", 2},
                          {QVariant(), 1, "Alapértelmezett: Tekercs alap", 2},
                          {77, 2, "Nincs címke megadva!", -1}};
    for (const Case& c : cases) {
        // Reset for each case to 0, a value no case expects, so a call that leaves it unset is
        // noticed.
        int h = 0;
        EXPECT_EQ(Tekercskiszereles::CimkeNev(c.Kod, c.Tipus, h), QString::fromUtf8(c.Nev));
        EXPECT_EQ(h, c.Hasznalt);
    }
}

TEST_F(TekercsTeszt, ProgressTextAndColour)
{
    // Thousands are separated by a space and the decimals by a comma; the share may go above 100
    // percent.
    EXPECT_EQ(Tekercskiszereles::StatSzoveg(10500, 10000), QString::fromUtf8("10 500 / 10 000 (105,00%)"));
    EXPECT_EQ(Tekercskiszereles::StatSzoveg(1, 3), QString::fromUtf8("1 / 3 (33,33%)"));
    EXPECT_EQ(Tekercskiszereles::StatSzoveg(2, 3), QString::fromUtf8("2 / 3 (66,66%)")) << "cut, not rounded";
    // A target of 0 gives 0,00% and no division by zero.
    EXPECT_EQ(Tekercskiszereles::StatSzoveg(5, 0), QString::fromUtf8("5 / 0 (0,00%)"));
    // One closed roll of 10500 copies against the job's 10000 puts the job bag over its target.
    Db().Exec(QStringLiteral("insert into tekercsek (tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld)"
                             " values (55, 1, 1, 10, 10500)"));
    TTekercskiszerelesForm f;
    // Opened without a box, the form still sums the rolls of the whole job bag.
    f.Megnyitas(55, 0);
    // The colour is carried by a property of the label, so the test can read it without looking at
    // the drawn text.
    EXPECT_TRUE(f.lblStat->property("piros").toBool());
    EXPECT_EQ(f.lblStat->text(), QString::fromUtf8("10 500 / 10 000 (105,00%)"));
}

}  // namespace

}  // namespace test_tekercskiszereles

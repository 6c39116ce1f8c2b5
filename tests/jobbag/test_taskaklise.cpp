// The plate-making page of the job-bag editor: plate and patch counts into
// the work, new and copied plates, deletion, the batch window's state
// change and the material summary, on the test server.

#include "jobbag/batchinfo.h"
#include "jobbag/taskaklise.h"
#include "jobbag/ujklise.h"
#include "jobbag/ujklisetag.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_taskaklise {

namespace {

// A value is highlighted when it is filled in and differs from the press. With a press value of
// 0.967, 0.95 is marked, while 0.967 and an empty 0 are not. A press value of 0 does not switch
// the check off: 0.95 against 0 is marked too.
TEST(TaskaKliseSzabalyok, HighlightsAndPatchText)
{
    struct TEset {
        double Ertek, Gep;
        bool Elter;
    };
    for (const TEset& e : {TEset{0.967, 0.967, false}, TEset{0.95, 0.967, true}, TEset{0, 0.967, false},
                           TEset{0.95, 0, true}}) {
        // Names the failing row of the table by its value; 0.95 occurs twice, so look at the
        // expected result as well.
        SCOPED_TRACE(e.Ertek);
        EXPECT_EQ(TaskaKlise::TorzitasElter(e.Ertek, e.Gep), e.Elter);
        EXPECT_EQ(TaskaKlise::FelepitmenyElter(e.Ertek, e.Gep), e.Elter);
    }
    EXPECT_EQ(TaskaKlise::PatchSzoveg(6), L("6 db"));
    EXPECT_EQ(TaskaKlise::PatchSzoveg(0), L("-"));
}

// Fixture for the plate page. It opens the job bag and its work as the editor would and hands both
// datasets to the page, which works on them through plain pointers. The tests call the page's
// handlers directly and then read the result from the tables or from the page's own datasets.
class TaskaKliseLap : public jobbagteszt::JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The sequences are set to 1000 so that rows the page creates cannot collide with the
        // small codes the tests write by hand.
        Db().Exec(L("delete from kliseal; delete from klisefo; delete from batch; delete from kalkanyag;"
                    " delete from parflxgep; select setval('kliseal_klal_kod_seq', 1000);"
                    " select setval('klisefo_klfo_kod_seq', 1000);"));
        // The work uses press 4, which belongs to partner 7. Press 5 belongs to another partner
        // and has different values, so taking the wrong press would show up as 0.9 in place of
        // 0.967.
        Taska(L("insert into munka (kod, taska, mun_klisegep) values (550, 55, 4);"
                "insert into parflxgep (pfg_kod, pfg_partner, pfg_nev, pfg_torzitas, pfg_felepitmeny)"
                " values (4, 7, 'Mark Andy', 0.967, 1.14), (5, 8, 'Másé', 0.9, 1);"
                "insert into kalkanyag (kany_kod, kany_nev, kany_ar, kany_tipus) values (101, 'DuPont köpeny', 2, 101),"
                " (102, 'Léc 10', 500, 102), (100, 'Cyrel 1.14', 3, 100), (103, 'Lohmann', 1, 103);"));
        FTaska = TaskaDS();
        FMunka.reset(CreateTervixQuery(nullptr, L("select * from munka where kod=550"), true, L("kod")));
        FMunka->Open();
        FLap = std::make_unique<TTaskaKliseForm>();
        FLap->SetTaskaAdatok(FTaska.get(), FMunka.get());
    }
    void TearDown() override
    {
        // The page goes first because it still holds pointers to the two datasets, and all three
        // go before the suite tears down its own part.
        FLap.reset();
        FMunka.reset();
        FTaska.reset();
        JobbagSuite::TearDown();
    }
    // Declared before the page, so that member destruction, which runs in reverse order, also ends
    // the page before its datasets.
    std::unique_ptr<TTervixQuery> FTaska, FMunka;
    std::unique_ptr<TTaskaKliseForm> FLap;
};

TEST_F(TaskaKliseLap, PlateAndPatchCountsGoIntoTheWork)
{
    // Plates 1, 2 and 3 count; 4 is inactive and 5 belongs to job bag 56. Of the patches, two on
    // plate 1 and four on plate 3 make 6. The patch on the inactive plate and the inactive patch
    // on plate 3 stay out.
    Db().Exec(L("insert into klisefo (klfo_kod, klfo_taska, klfo_nev) values (1, 55, 'A'), (2, 55, 'B'), (3, 55, 'C'),"
                " (4, 55, 'törölt'), (5, 56, 'másik');"
                "update klisefo set klfo_x_aktiv = false where klfo_kod = 4;"
                "insert into kliseal (klal_klisefokod) values (1), (1), (3), (3), (3), (3), (4);"
                "insert into kliseal (klal_klisefokod, klal_x_aktiv) values (3, false);"));
    FLap->FormShow();
    EXPECT_EQ(FLap->klisefo->RecordCount(), 3);
    EXPECT_EQ(FLap->kliseAl->RecordCount(), 2) << "the first plate's patches";
    FLap->SetKliseSzam();
    FLap->SetPatch();
    // R reads the table itself, so the counts have been written and are not merely pending in the
    // dataset. The plate count goes into pld, the patch count as text into kottipus.
    EXPECT_EQ(R(L("select pld, kottipus from munka where kod=550")), "3.00|6 db\n");
    Db().Exec(L("update kliseal set klal_x_aktiv=false"));
    // Loads the changed patches into the page again before the count is taken. With none active,
    // the text becomes a dash and not "0 db".
    FLap->FormShow();
    FLap->SetPatch();
    EXPECT_EQ(R(L("select kottipus from munka where kod=550")), "-\n");
}

TEST_F(TaskaKliseLap, ANewPlateTakesThePressDistortionAndACancelledCopyIsRemoved)
{
    FLap->FormShow();
    EXPECT_DOUBLE_EQ(FLap->GepTorzitas(), 0.967) << "the work's press of the job bag's partner";
    TDialogScript s;
    s.ExpectForm(L("TUjKliseForm"), [](TForm* f) {
        // The job bag's code is already in the new row when the dialog opens; the name, foil and
        // deliverable flag are entered here as a user would.
        TDataSet* k = qobject_cast<TUjKliseForm*>(f)->Klise;
        EXPECT_EQ(k->FieldByName(L("klfo_taska"))->AsInteger(), 55);
        k->FieldByName(L("klfo_nev"))->SetAsString(L("Első"));
        k->FieldByName(L("klfo_kopenykod"))->SetAsInteger(101);
        k->FieldByName(L("klfo_szallithato"))->SetAsBoolean(true);
        return mrOk;
    });
    FLap->UjKliseClick();
    // The distortion was not entered in the dialog, so 0.967 can only have come from the press.
    EXPECT_EQ(R(L("select klfo_taska, klfo_nev, klfo_torzitas, klfo_x_ins_user from klisefo")), "55|Első|0.967|42\n");
    EXPECT_EQ(FLap->klisefo->FieldByName(L("kopenynev"))->AsString(), L("DuPont köpeny"));
    // Gives the source plate a patch, without which the check that patches are not copied would
    // prove nothing.
    Db().Exec(L("insert into kliseal (klal_klisefokod, klal_x, klal_y) select klfo_kod, 10, 20 from klisefo"));
    s.ExpectForm(L("TUjKliseForm"), QStringLiteral("btnMegsem"));
    FLap->KliseMasolasClick();
    EXPECT_EQ(R(L("select count(*) from klisefo")), "1\n") << "the cancelled copy is deleted";
    s.ExpectForm(L("TUjKliseForm"), [](TForm*) { return mrOk; });
    FLap->KliseMasolasClick();
    // The copy keeps the foil, but its name is empty and its deliverable flag is off, although the
    // source had both set.
    EXPECT_EQ(R(L("select coalesce(klfo_nev, '-'), klfo_kopenykod, klfo_szallithato from klisefo order by klfo_kod")),
              "Első|101|t\n-|101|f\n");
    EXPECT_EQ(R(L("select count(*) from kliseal")), "1\n") << "patches are not copied";
    // The plate count, now 2, has been put into the work but not saved; the dataset stays in edit
    // state for its owner to post.
    EXPECT_EQ(FMunka->State(), dsEdit) << "the editor posts the work";
    EXPECT_EQ(FMunka->FieldByName(L("pld"))->AsInteger(), 2);
    s.Expect(L("Valóban törli a kijelölt klisét?"), L("Igen"), TDialogScript::Exact);
    FLap->KliseTorlesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Deletion is a flag with the user's code. The row remains in klisefo and just leaves the
    // page's list, which drops to one plate.
    EXPECT_EQ(R(L("select count(*) from klisefo where not klfo_x_aktiv and klfo_x_del_user = 42")), "1\n");
    EXPECT_EQ(FLap->klisefo->RecordCount(), 1);
}

TEST_F(TaskaKliseLap, ACancelledPatchCopyIsRemovedAndAConfirmedOneStartsWithoutBatch)
{
    Db().Exec(L("insert into klisefo (klfo_kod, klfo_taska) values (1, 55);"
                "insert into batch (bat_kod) values (9);"
                "insert into kliseal (klal_kod, klal_klisefokod, klal_nev, klal_x, klal_batchkod, klal_allapot)"
                " values (11, 1, 'P1', 80, 9, 30);"));
    FLap->FormShow();
    TDialogScript s;
    s.ExpectForm(L("TUjKlisetagForm"), QStringLiteral("btnMegsem"));
    FLap->PatchMasolasClick();
    EXPECT_EQ(R(L("select count(*) from kliseal")), "1\n");
    s.ExpectForm(L("TUjKlisetagForm"), [](TForm*) { return mrOk; });
    FLap->PatchMasolasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The size 80 is taken over. The name, the batch and the state are not: the copy starts with
    // batch 0 and state 0, whereas the original keeps 9 and 30.
    EXPECT_EQ(R(L("select coalesce(klal_nev, '-'), klal_x, klal_batchkod, klal_allapot from kliseal order by klal_kod")),
              "P1|80|9|30\n-|80|0|0\n");
    EXPECT_EQ(FLap->klisefo->FieldByName(L("db"))->AsInteger(), 2) << "the plate row is refreshed";
}

TEST_F(TaskaKliseLap, ABatchStateChangeReachesEveryPatchAndWritesOneLogRow)
{
    // Batch 9 holds a patch on each of the two plates. The third patch has batch 0 and the same
    // starting state 10, so a change that spread too far would show on it.
    Db().Exec(L("insert into klisefo (klfo_kod, klfo_taska, klfo_nev) values (1, 55, 'A'), (2, 55, 'B');"
                "insert into batch (bat_kod, bat_anyagkod, bat_allapot) values (9, 100, 10);"
                "insert into kliseal (klal_klisefokod, klal_batchkod, klal_allapot) values (1, 9, 10), (2, 9, 10), (2, 0, 10);"));
    TDialogScript s;
    s.ExpectForm(L("TBatchInfoForm"), [](TForm* f) {
        auto* b = qobject_cast<TBatchInfoForm*>(f);
        EXPECT_EQ(b->BatchPatchek->RecordCount(), 2);
        EXPECT_EQ(b->Batch->FieldByName(L("polimernev"))->AsString(), L("Cyrel 1.14"));
        return mrOk;
    });
    EXPECT_FALSE(BatchInfo::BatchInfoMegnyitas(9, 0));
    EXPECT_EQ(R(L("select count(*) from autolog")), "0\n") << "closing without a change writes nothing";
    s.ExpectForm(L("TBatchInfoForm"), [](TForm* f) {
        auto* b = qobject_cast<TBatchInfoForm*>(f);
        b->Batch->Edit();
        // The row is left in edit state without a Post; closing the window with mrOk is what saves
        // the state and passes it on to the patches.
        b->Batch->FieldByName(L("bat_allapot"))->SetAsInteger(40);
        return mrOk;
    });
    EXPECT_TRUE(BatchInfo::BatchInfoMegnyitas(9, 1));
    s.Expect(L("A batch nem található!"), L("OK"), TDialogScript::Exact);
    // An unknown batch gives the message and returns false, the same result as closing without a
    // change.
    EXPECT_FALSE(BatchInfo::BatchInfoMegnyitas(99, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select klal_batchkod, klal_allapot from kliseal order by klal_kod")), "9|40\n9|40\n0|10\n");
    // One row for the batch with its new state and the user, although two patches were changed.
    EXPECT_EQ(R(L("select tipus, kod, allapot, userkod from autolog")), "18|9|40|42\n");
}

TEST_F(TaskaKliseLap, TheMaterialSummaryCountsFoilBarsPolymerAndAdhesive)
{
    // Sizes are in millimetres. The foil is 330 x 500 / 100 = 1650 cm2 and the bar is the foil's
    // width, 0.33 m. The patches give (5000 + 200 + 100) / 100 = 53 cm2 of polymer. The third
    // patch has adhesive code 0 but still counts under the plate's own adhesive, so that is 53 as
    // well. The plate of job bag 56 must add nothing.
    Db().Exec(L("insert into klisefo (klfo_kod, klfo_taska, klfo_kopenykod, klfo_kopenyx, klfo_kopenyy, klfo_leckod,"
                " klfo_polimerkod, klfo_ragasztokod) values (1, 55, 101, 330, 500, 102, 100, 103),"
                " (2, 56, 101, 330, 500, 102, 100, 103);"
                "insert into kliseal (klal_klisefokod, klal_x, klal_y) values (1, 100, 50), (1, 20, 10);"
                "insert into kliseal (klal_klisefokod, klal_x, klal_y, klal_ragasztokod) values (1, 10, 10, 0);"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, TaskaKlise::OsszesitoSQL()));
    q->ParamByName(L("taska"))->SetAsInteger(55);
    q->Open();
    QStringList sorok;
    // Each row becomes one text line, so order, names, amounts and units are compared together.
    // QString::number keeps six significant digits by default, which hides small rounding remains
    // in the amounts.
    for (q->First(); !q->Eof(); q->Next())
        sorok << q->FieldByName(L("tipus"))->AsString() + L("|") + q->FieldByName(L("nev"))->AsString() + L("|") +
                     QString::number(q->FieldByName(L("mennyiseg"))->AsFloat()) + L("|") +
                     q->FieldByName(L("me"))->AsString();
    EXPECT_EQ(sorok.join(L("\n")).toStdString(),
              "Klisé fólia|DuPont köpeny|1650|cm2\nLéc|Léc 10|0.33|m\nPolimer|Cyrel 1.14|53|cm2\n"
              "Ragasztó|Lohmann|53|cm2");
}

}  // namespace

}  // namespace test_taskaklise

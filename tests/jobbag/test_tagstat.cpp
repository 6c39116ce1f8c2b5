// The per-sheet summary, the job-part info and the material log on the test
// server: the calculated columns by table, the sums of a part's printing
// items, the part's data and the material log's filters.

#include "jobbag/palettalista.h"
#include "jobbag/taginfo.h"
#include "jobbag/tagstat.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include <gmock/gmock.h>
#include "platform/core/utf8.h"

namespace test_tagstat {

namespace {

// Checks the figures of the per-sheet summary first as plain arithmetic without a database, then
// as columns of the form's query, and after that the part info and the material log. The fixture
// books five work items on one job bag, four of them on its single part, and the expected sums
// follow from those rows. The forms are driven by setting their fields and calling the start
// handler, and the results are read from their datasets.
TEST(TagStatSzamitas, CalculatedColumnsOfTheSummary)
{
    TagStat::TAdatok a;
    a.lemez = 2;
    a.gepBeigido = 0.25;
    a.niv = 900;
    a.ford = 1000;
    a.khozalek = 50;
    a.gepNyomasido = 6000;
    // Paper operations only: the good run sheets are iv2 and the run rate uses them.
    a.iv2 = 960;
    a.iv3 = 48;
    a.iv1A = 30;
    a.nyomido = 120;
    a.beigido = 90;
    a.beignetto = 3;
    a.vagottx = 700;
    a.vagotty = 1000;
    a.papirsuly = 90;
    a.nyombrutto = 1008;
    const TagStat::TSzamitott s = TagStat::Szamitas(a);
    // 2 plates x 0.25 hours x 60 gives 30 minutes of make-ready, and 1000 sheets at 6000 an hour
    // give 10 minutes of printing.
    EXPECT_DOUBLE_EQ(s.kalkbeigido.toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(s.kalknyomasido.toDouble(), 10.00);
    // ford is above niv, so the allowance counts twice: 1000 + 2 x 50. The next figure is niv with
    // one allowance, 900 + 50.
    EXPECT_DOUBLE_EQ(s.goodimpr, 1100);
    EXPECT_DOUBLE_EQ(s.nyomni, 950);
    EXPECT_DOUBLE_EQ(s.nyomnetto, 960);
    // 960 good sheets in 120 minutes are 480 an hour; 90 minutes over 3 make-readies are half an
    // hour each.
    EXPECT_DOUBLE_EQ(s.rr.toDouble(), 480.00);
    EXPECT_DOUBLE_EQ(s.mr.toDouble(), 0.5);
    // The gross 1008 sheets and the 30 of the make-ready.
    EXPECT_DOUBLE_EQ(s.iv6, 1038);
    // The inputs of these two are not set, and they stay invalid instead of showing a zero.
    EXPECT_FALSE(s.iv7.isValid());
    EXPECT_FALSE(s.hoz2.isValid());
    // 48 waste sheets on 960 good ones are 5 percent.
    EXPECT_DOUBLE_EQ(s.hoz1.toDouble(), 5);
    // 1008 sheets of 0.7 x 1.0 m at 90 g weigh 63.504 kg, and the second decimal is rounded up.
    EXPECT_DOUBLE_EQ(s.bruttokg, 63.51);
    // No norms and no make-ready: no figure from them.
    const TagStat::TSzamitott u = TagStat::Szamitas(TagStat::TAdatok{});
    // These would come from divisions or norms without data, so an invalid value stands for no
    // figure, which a column can leave blank.
    EXPECT_FALSE(u.kalkbeigido.isValid());
    EXPECT_FALSE(u.mr.isValid());
    EXPECT_FALSE(u.rr.isValid());
    // ford not above niv: the allowance counts once.
    TagStat::TAdatok b;
    b.niv = 1000;
    b.ford = 1000;
    b.khozalek = 50;
    EXPECT_DOUBLE_EQ(TagStat::Szamitas(b).goodimpr, 1050);
}

TEST(TagStatSzamitas, CostCentreGroupingReplacesTheMarker)
{
    // The marker is an SQL comment, so the statement also runs with it left in; grouping puts a
    // real clause in its place.
    EXPECT_TRUE(TagStat::TagStatSQL(false).contains(L("-- VJB GROUP BY --")));
    const QString k = TagStat::TagStatSQL(true);
    EXPECT_FALSE(k.contains(L("-- VJB GROUP BY --")));
    EXPECT_TRUE(k.contains(L("group by\n taska.koltseghely_nev,  tag.kod")));
}

// Adds one part, its machine and its work items to job bag 55. The rows use fixed codes, so the
// tables named in FUres must not still hold those of an earlier test.
class TagStatTeszt : public jobbagteszt::JobbagSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"munkalap", "mmuvelet", "gep", "tagtip", "paletta", "dolgozo", "mgep"}};
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        // Two make-ready items of 45 minutes, one printing, one cutting, and a last item with tag
        // 0, which belongs to the job bag but to no part and must stay out of the part's sums.
        Db().Exec(L("insert into gep (kod, nev, beigido, nyomasido) values (3, 'KBA', 0.25, 6000);"
                    "insert into tagtip (kod, nev) values (1, 'Belív');"
                    "insert into munka (kod, taska, pld) values (551, 55, 1000);"
                    "insert into tag (kod, munka, tipus, sorszam, gep, lemez, ford, niv, khozalek, kiloves)"
                    " values (5511, 551, 1, 1, 3, 2, 1000, 900, 50, 3);"
                    "insert into mmuvelet (kod, nev, muvelet, kateg, papir) values"
                    " (1, 'Beigazítás', 2, 1, true), (2, 'Nyomás', 2, 2, true), (3, 'Vágás', 3, 2, true);"
                    "insert into munkalap (szam, datum, dolgozo) values (1, current_date - 1, 7);"
                    "insert into dolgozo (kod, nev) values (7, 'Nyomó Nándor');"
                    "insert into mgep (kod, nev) values (3, 'KBA 1');"
                    "insert into tetel (szam, taska, tag, gep, muvelet, netto, brutto, ora) values"
                    " (1, '2026/55', 5511, 3, 1, 0, 30, 45), (1, '2026/55', 5511, 3, 1, 0, 10, 45),"
                    " (1, '2026/55', 5511, 3, 2, 960, 48, 120), (1, '2026/55', 5511, 3, 3, 5, 5, 60),"
                    " (1, '2026/55', 0, 3, 2, 100, 0, 10);"));
    }
};

TEST_F(TagStatTeszt, ThePartsPrintingItemsAreSummedForTheJobBag)
{
    std::unique_ptr<TTagStatForm> f(CreateForm<TTagStatForm>(nullptr));
    f->eTaska->setText(L("2026/55"));
    f->cbTaska->setChecked(true);
    f->btnStartClick();
    ASSERT_EQ(f->TagSQL->RecordCount(), 1);
    auto v = [&f](const char* n) { return f->TagSQL->FBN(L(n))->AsFloat(); };
    EXPECT_DOUBLE_EQ(v("beigido"), 90);
    // The number of make-ready items, not their netto, which is 0 in both. Their minutes add up to
    // 90 and their waste to 30 + 10 = 40.
    EXPECT_DOUBLE_EQ(v("beignetto"), 2);
    EXPECT_DOUBLE_EQ(v("iv1a"), 40);
    EXPECT_DOUBLE_EQ(v("iv2"), 960);
    EXPECT_DOUBLE_EQ(v("iv3"), 48);
    // 960 + 48 from the printing item alone; the 5 sheets of the cutting must not get in.
    EXPECT_DOUBLE_EQ(v("nyombrutto"), 1008);
    EXPECT_DOUBLE_EQ(v("kalkbeigido"), 30);
    EXPECT_DOUBLE_EQ(v("goodimpr"), 1100);
    EXPECT_DOUBLE_EQ(v("nyomnetto"), 960);
    EXPECT_DOUBLE_EQ(v("rr"), 480);
    // the first pass's waste rate, 48 of 960, shown as a percentage
    EXPECT_EQ(f->TagSQL->FBN(L("hoz1"))->DisplayText(), L("5,00 %"));
    EXPECT_THAT(f->lReszletek->text().toStdString(), testing::HasSubstr("1. menet hoz.: 48 (5,00 %)"));
    // By period: the job bag is not finished, so only with "Csak a kész táskák" unticked.
    f->cbTaska->setChecked(false);
    f->btnStartClick();
    // The job bag is not finished and the filter for finished ones is still on, so the period
    // finds nothing until it is switched off.
    EXPECT_EQ(f->TagSQL->RecordCount(), 0);
    f->cbKesz->setChecked(false);
    f->btnStartClick();
    EXPECT_EQ(f->TagSQL->RecordCount(), 1);
}

TEST_F(TagStatTeszt, JobPartInfoShowsThePartWithItsPlannedTimesAndItsItems)
{
    TDialogScript script;
    // The form is gone once the call returns, so the handler copies out what is checked later.
    QString szoveg;
    int tetelek = 0;
    double norma = 0;
    script.ExpectForm(L("TtagInfoForm"), [&](TForm* w) {
        auto* f = qobject_cast<TtagInfoForm*>(w);
        szoveg = f->lTag->text();
        tetelek = f->TenySQL->RecordCount();
        f->TenySQL->Locate(L("muvelet"), 2);
        norma = f->TenySQL->FBN(L("tnorma"))->AsFloat();
        return mrCancel;
    });
    // One form is queued, and it belongs to the next call; a form opened for key 0 would use it
    // up.
    TagInfo::TagInfoMegnyitas(0);   // no key: nothing opens
    TagInfo::TagInfoMegnyitas(5511);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(szoveg.contains(L("Belív 1"))) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("Buktatva"))) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("Lemezszám: 2  Terv.beig. idő: 0,5"))) << szoveg.toStdString();
    // Four of the five items; the one with tag 0 is not listed.
    EXPECT_EQ(tetelek, 4);
    // The printing item again: 960 sheets in 120 minutes.
    EXPECT_DOUBLE_EQ(norma, 480);
}

TEST_F(TagStatTeszt, MaterialLogFiltersByJobBagAndType)
{
    // Each row but P-1 falls to one filter: L-1 to the type, P-2 to the job bag, P-0 to the period
    // with its 30 days.
    Db().Exec(L("insert into paletta (ido, taskaszam, tag, gep, dolgozo, paletta, tipus) values"
                " (now() - interval '1 hour', '2026/55', 1, 3, 7, 'P-1', 12), (now(), '2026/55', 1, 3, 7, 'L-1', 6),"
                " (now(), '2026/99', 1, 3, 7, 'P-2', 12), (now() - interval '30 days', '2026/55', 1, 3, 7, 'P-0', 12);"));
    std::unique_ptr<TPalettalistaForm> f(CreateForm<TPalettalistaForm>(nullptr));
    f->eTaska->setText(L("2026/55"));
    f->cbTaska->setChecked(true);
    f->btnStartClick();
    // The job bag filter alone leaves P-1, L-1 and P-0.
    EXPECT_EQ(f->PalettaSQL->RecordCount(), 3);
    f->cbIdoszak->setChecked(true);
    f->cbTipus->setChecked(true);
    f->cbTipusNev->setCurrentIndex(0);   // "papír"
    f->btnStartClick();
    // Period and type together with the job bag leave P-1, whose type 12 is shown by its name.
    ASSERT_EQ(f->PalettaSQL->RecordCount(), 1);
    EXPECT_EQ(f->PalettaSQL->FBN(L("paletta"))->AsString(), L("P-1"));
    EXPECT_EQ(f->PalettaSQL->FBN(L("tipusnev"))->AsString(), L("papír"));
    EXPECT_EQ(f->PalettaSQL->FBN(L("dolgozonev"))->AsString(), L("Nyomó Nándor"));
    EXPECT_EQ(PalettaLista::TipusNev(8), L("PMS"));
}

}  // namespace

}  // namespace test_tagstat

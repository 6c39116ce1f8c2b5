// Where a job bag stands in the programme, on the test server: the items,
// their grouping by job part and by machine on the timeline, the item list,
// the dates, the calculated operations, and loading the job bag into a
// programme view with its days, day lists and connecting lines.
#include "production/productioninit.h"
#include "production/schedule/idovonal.h"
#include "production/schedule/progfo.h"
#include "production/schedule/proginfo.h"
#include "production/schedule/tervixintervalgrid.h"

#include "tests/support/businesssuite.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

namespace test_proginfo {

namespace {

// Builds a time exact to the minute, with seconds and milliseconds at zero. Times made here can be
// compared with EXPECT_EQ, because both sides come from the same whole minutes and carry no stray
// fraction.
TDateTime T(int y, int mo, int d, int h, int mi) { return EncodeDateTime(y, mo, d, h, mi, 0, 0); }

// Job bag 70 (work 50): Belív 501 on SM74 and GTO (the GTO item done),
// Borító 502 on SM74, the product level on GTO, a third part without
// items; an inactive item; job bag 71 elsewhere.
class ProgInfoDb : public tvxtest::BusinessSuite {
protected:
    // googletest runs this once per suite, for ProgInfoDb and again for ProgFoDb, which inherits
    // it. The rows are therefore not put back between two tests of a suite. Tests that need more
    // job bags add them under the unused numbers 79 and 80, so the expected lists of 70, 71 and 72
    // stay valid.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The expected values below hang on these rows. The prior column puts GTO (1) before SM74
        // (2), against the order of their codes. Item 15 is the one on Stahl for job bag 70 and is
        // inactive. Job bag 72 has items on 1 January and 14 February, which is 31 + 14 = 45
        // calendar days, enough to pass the limit of thirty.
        Db().Exec(L(
            "insert into program (kod, nev, prior) values (1, 'SM74', 2), (2, 'GTO', 1), (3, 'Stahl', 3);"
            "insert into taska (szam, taskaszam, cim, anyagle, szallitas, imphatarido, imprimalas, nyomasd) values"
            " (70, '26/0070', 'Katalógus', '2026-02-27', '2026-03-10', '2026-02-28 14:30', true, '2026-03-02'),"
            " (71, '26/0071', 'Szórólap', null, '2026-03-03', null, false, null),"
            " (72, '26/0072', 'Naptár', null, null, null, false, null);"
            "insert into munka (kod, taska) values (50, 70), (51, 71);"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Nincs');"
            "insert into tag (kod, munka, tipus, megj, oldal, szin1, szin2) values"
            " (501, 50, 1, '', 16, 4, 4), (502, 50, 2, 'Borító', 4, 4, 0), (503, 50, 2, '', 8, 1, 1);"
            "insert into termel (kod, taska, tag, gep, idopont, hossza_perc, hints, szin, ok, fordulat, x_aktiv) values"
            " (11, 70, 501, 1, '2026-03-02 08:00', 90, 'belív SM', 255, false, 4000, true),"
            " (12, 70, 501, 2, '2026-03-02 12:00', 60, 'belív GTO', 65280, true, 2000, true),"
            " (13, 70, 502, 1, '2026-03-03 10:00', 30, 'borító', 16711680, false, 500, true),"
            " (14, 70, 0, 2, '2026-03-04 09:00', 120, 'kötészet', 65535, false, 0, true),"
            " (15, 70, 501, 3, '2026-03-05 09:00', 60, 'törölt', 0, false, 0, false),"
            " (16, 71, 0, 3, '2026-03-02 09:00', 60, 'más', 0, false, 0, true),"
            " (17, 72, 0, 1, '2026-01-01 08:00', 60, 'eleje', 0, false, 0, true),"
            " (18, 72, 0, 1, '2026-02-14 08:00', 60, 'vége', 0, false, 0, true);"
            "insert into ktg (kod, nev, beigido, gyartasido) values (1, 'Nyomás', 0.5, 300), (2, 'Lemez', 0.25, 0),"
            " (3, 'Vágás', 1, 1);"
            "insert into tagktg (kod, ktg, nev, mennyiseg, muvelet, taskan) values"
            " (501, 1, 'Nyomás SM74', 1000, 2, true), (501, 2, 'Lemezkészítés', 8, 1, true),"
            " (501, 3, 'Anyag', 1000, 5, true), (501, 1, 'Nem táskán', 1000, 2, false),"
            " (502, 3, 'Vágás', 1.1, 3, true);"
            "insert into munkaktg (kod, ktg, nev, mennyiseg, muvelet, taskan) values (50, 1, 'Kötés', 600, 8, true);"));
    }
    // The type dictionary repeats the two tagtip rows, since no dictionary is loaded from the
    // database here. The global pointer refers to an object the fixture owns, so it has to be set
    // before a test creates a form that may read it.
    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        FGui->TipusSzotar = {{1, L("Belív")}, {2, L("Nincs")}};
        GuiAdatmodul = FGui.get();
    }
    // The global pointer is cleared before the object is destroyed. In the other order
    // GuiAdatmodul would point to freed memory for a moment.
    void TearDown() override
    {
        GuiAdatmodul = nullptr;
        FGui.reset();
    }
    // Creates the window without an owner and hands it to the caller, who destroys it through the
    // unique_ptr. EXPECT is used because the ASSERT macros need a function returning void, so the
    // form comes back even when opening failed. A null Grid stands for opening outside a programme
    // view.
    static std::unique_ptr<TProgInfoForm> Nyit(int Szam, TTervixIntervalGrid* Grid = nullptr)
    {
        std::unique_ptr<TProgInfoForm> f(CreateForm<TProgInfoForm>(nullptr));
        EXPECT_TRUE(f->Megnyitas(Szam, Grid));
        return f;
    }
    // Gives the timeline's rows as "key=name" texts in their present order, so that one list
    // comparison checks keys, names, order and count together.
    static QStringList Eroforrasok(const TIdovonal* t)
    {
        QStringList l;
        for (const TIdovonalEroforras& r : t->Eroforrasok())
            l << r.ID.toString() + u'=' + r.Nev;
        return l;
    }
    // Gives each item as "item@row:caption start-finish", for example "11@501:SM74 02 08:00-02
    // 09:30". The times carry the day of the month but no month. The last three texts go into one
    // arg() call, which fills them in a single pass, so a percent sign inside a caption would not
    // be taken for a placeholder.
    static QStringList Esemenyek(const TIdovonal* t)
    {
        QStringList l;
        for (const TIdovonalEsemeny& e : t->Esemenyek())
            l << QStringLiteral("%1@%2:%3 %4-%5")
                     .arg(e.ID)
                     .arg(e.ResourceID.toInt())
                     .arg(e.Caption, DateTimeToQDateTime(e.Start).toString(QStringLiteral("dd HH:mm")),
                          DateTimeToQDateTime(e.Finish).toString(QStringLiteral("dd HH:mm")));
        return l;
    }
    std::unique_ptr<TGuiAdatmodul> FGui;
};

TEST(ProgInfo, OperationTimeIsSetUpPlusRunningTimeRoundedUpToHundredths)
{
    // Each case holds set-up time, output per time unit, quantity and the expected time. In the
    // first, 1000 / 300 = 3.333 plus 0.5 gives 3.833, rounded up to 3.84. In the last, 1.1 times
    // 100 is slightly above 110 in binary, and a plain rounding up would make it 1.11, so the
    // calculation has to tolerate that noise.
    struct Eset {
        const char* nev;
        double beig, gyartas, mennyiseg, ido;
    } esetek[] = {
        {"running time rounded up", 0.5, 300, 1000, 3.84},
        {"no output per time unit: set-up only", 0.5, 0, 1000, 0.5},
        {"negative output per time unit: set-up only", 1, -1, 5, 1},
        {"a third of an hour", 0, 3, 10, 3.34},
        {"exact hundredths stay", 0, 4, 1, 0.25},
        {"binary noise above an exact quotient is not rounded up", 0, 1, 1.1, 1.1},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // The tolerance is far smaller than the step of 0.01, so a result rounded the wrong way
        // still fails.
        EXPECT_NEAR(TProgInfoForm::MuveletIdo(e.beig, e.gyartas, e.mennyiseg), e.ido, 1e-9);
    }
}

TEST(ProgInfo, DaysShownCountTheCalendarDaysOfTheItemsUpToThirty)
{
    // Calendar days count, not elapsed time: from 20:00 on the 1st to 06:00 on the 3rd is only 34
    // hours, yet three days are shown. The flag tobb reports that days were cut off. It stays
    // false at exactly thirty and becomes true for 1 March to 14 April, which is 45 days.
    struct Eset {
        const char* nev;
        TDateTime elso, utolso;
        int napok;
        bool tobb;
    } esetek[] = {
        {"all on one day", T(2026, 3, 1, 8, 0), T(2026, 3, 1, 22, 0), 1, false},
        {"08:00 on the 1st to 10:00 on the 3rd", T(2026, 3, 1, 8, 0), T(2026, 3, 3, 10, 0), 3, false},
        {"late on the first day, early on the last: its day is shown", T(2026, 3, 1, 20, 0), T(2026, 3, 3, 6, 0),
         3, false},
        {"thirty days fit", T(2026, 3, 1, 8, 0), T(2026, 3, 30, 8, 0), 30, false},
        {"45 days give 30", T(2026, 3, 1, 8, 0), T(2026, 4, 14, 8, 0), 30, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        bool tobb = false;
        EXPECT_EQ(ProgFo::MegjelenitendoNapok(e.elso, e.utolso, tobb), e.napok);
        EXPECT_EQ(tobb, e.tobb);
    }
}

TEST_F(ProgInfoDb, AJobBagWithoutActiveItemsGivesTheMessageAndNoWindow)
{
    // Job bag 79 does have an item, but with x_aktiv false. The test thus covers the filter on
    // active items and not merely an empty table.
    Db().Exec(L("insert into taska (szam, taskaszam) values (79, '26/0079');"
                "insert into termel (taska, gep, idopont, hossza_perc, x_aktiv) values (79, 1, '2026-03-02', 60, false)"));
    // The expected message is queued before the call, because the message box comes up and must be
    // answered inside it.
    TDialogScript s;
    s.Expect(L("A táska nincs a programban!"), L("OK"), TDialogScript::Exact);
    ProgInfo::ProgInfoMegjelenites(79);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Pixels of the timeline's major-scale captions (the upper half of its
// header right of the resource names) that are not the header's own colour.
int FeliratPontok(TIdovonal* Idovonal)
{
    const QImage kep = Idovonal->viewport()->grab().toImage();
    int pontok = 0;
    // The loops stay two pixels away from the edges, the middle of the header and the name column,
    // so pixels on those borders are not counted as caption text.
    for (int y = 2; y < TIdovonal::FejlecMagassag / 2 - 2; ++y)
        for (int x = TIdovonal::NevSzelesseg + 2; x < kep.width(); ++x)
            pontok += QColor(kep.pixel(x, y)) != QColor(240, 240, 240);
    return pontok;
}

// Without a job bag (as the gallery opens it) no date is shown: no zero
// date "1899.12.30. szombat" over the timeline, empty date edits.
TEST_F(ProgInfoDb, WithoutAJobBagTheWindowShowsNoDate)
{
    // Megnyitas is not called here, so no job bag is loaded. The form is shown and the events are
    // processed before the grab, so that layout and painting have taken place.
    std::unique_ptr<TProgInfoForm, TFormDeleter> f(CreateForm<TProgInfoForm>(nullptr));
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(FeliratPontok(f->Scheduler), 0);
    const std::initializer_list<TcxDateEdit*> datumok = {f->deAnyagle, f->deSzallitas, f->deImphatarido, f->deNyomasd};
    for (TcxDateEdit* d : datumok)
        EXPECT_EQ(d->Text(), QString()) << d->objectName().toStdString();
    // a day to show brings the captions
    f->Scheduler->GoToDate(EncodeDate(2026, 3, 2));
    QApplication::processEvents();
    // The bound only tells drawn text from an empty strip. It does not fix an exact number of
    // pixels, which would depend on the font.
    EXPECT_GT(FeliratPontok(f->Scheduler), 20);
    f->hide();
}

TEST_F(ProgInfoDb, ItemsOfTheJobBagGroupedByJobPartWithTheDates)
{
    auto f = Nyit(70);
    // no grid: no jump and no loading into a view
    EXPECT_FALSE(f->btnUgras->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btnMegnez->isVisibleTo(f.get()));
    EXPECT_EQ(f->windowTitle(), L("Termelési program"));

    QStringList sorok;
    // One text per row joins raw and displayed values. The done item 12 has a star before its
    // machine, and instead of its stored colour 65280 it shows 10921638, the grey A6A6A6. Its 60
    // minutes read 01:00. Item 14 belongs to no job part, so both colour counts are empty and just
    // the plus sign is left. The inactive item 15 is absent.
    for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next())
        sorok << QStringList{f->SQL->FieldByName(L("kod"))->AsString(), f->SQL->FieldByName(L("gepnev"))->AsString(),
                             f->SQL->FieldByName(L("szin"))->AsString(),
                             f->SQL->FieldByName(L("hossza_perc"))->DisplayText(),
                             f->SQL->FieldByName(L("ok"))->DisplayText(),
                             f->SQL->FieldByName(L("tagszin1"))->AsString() + u'+' +
                                 f->SQL->FieldByName(L("szin2"))->AsString()}
                     .join(u'|');
    EXPECT_EQ(sorok, (QStringList{"11|SM74|255|01:30|Aktív|4+4", "12|*GTO|10921638|01:00|Kész|4+4",
                                  "13|SM74|16711680|00:30|Aktív|4+0", "14|GTO|65535|02:00|Aktív|+"}));

    // job parts with items, then the product level; the part without items is left out
    EXPECT_EQ(Eroforrasok(f->Scheduler),
              (QStringList{"501=Belív 16 old. 4 + 4 szín", "502=Borító 4 old. 4 + 0 szín", "0=Termék"}));
    // The finish is the start plus the length in minutes: item 11 starts at 08:00 and lasts 90, so
    // it ends at 09:30.
    EXPECT_EQ(Esemenyek(f->Scheduler),
              (QStringList{"11@501:SM74 02 08:00-02 09:30", "12@501:*GTO 02 12:00-02 13:00",
                           "13@502:SM74 03 10:00-03 10:30", "14@0:GTO 04 09:00-04 11:00"}));
    // the first item selected and shown
    EXPECT_EQ(f->Scheduler->KijeloltEsemeny(), 11);
    EXPECT_EQ(f->Scheduler->KezdoIdo(), EncodeDate(2026, 3, 2));

    EXPECT_EQ(f->deAnyagle->Date(), QDate(2026, 2, 27));
    EXPECT_EQ(f->deSzallitas->Date(), QDate(2026, 3, 10));
    EXPECT_EQ(f->deImphatarido->DateTime(), QDateTime(QDate(2026, 2, 28), QTime(14, 30)));
    EXPECT_EQ(f->deNyomasd->Date(), QDate(2026, 3, 2));
    EXPECT_TRUE(f->deImphatarido->isVisibleTo(f.get()));
    EXPECT_TRUE(f->deAnyagle->ReadOnly());

    // a job bag without the imprimatur hides its date
    auto g = Nyit(71);
    EXPECT_FALSE(g->deImphatarido->isVisibleTo(g.get()));
    EXPECT_FALSE(g->lImprimalas->isVisibleTo(g.get()));
    EXPECT_EQ(Eroforrasok(g->Scheduler), (QStringList{"0=Termék"}));
}

TEST_F(ProgInfoDb, ByMachineOnlyMachinesWithItemsInTheirOrderCaptionedByTheirHints)
{
    auto f = Nyit(70);
    // Switching the grouping rebuilds rows and captions from the same items. The machine order
    // follows prior, so GTO comes before SM74 although its code is higher. Stahl is left out, as
    // its one item of this job bag is inactive. Item captions change from the machine name to the
    // hints text.
    f->cbCsoport->setCurrentIndex(1);
    EXPECT_EQ(Eroforrasok(f->Scheduler), (QStringList{"2=GTO", "1=SM74"}));
    EXPECT_EQ(Esemenyek(f->Scheduler),
              (QStringList{"11@1:belív SM 02 08:00-02 09:30", "12@2:belív GTO 02 12:00-02 13:00",
                           "13@1:borító 03 10:00-03 10:30", "14@2:kötészet 04 09:00-04 11:00"}));
    f->cbCsoport->setCurrentIndex(0);
    EXPECT_EQ(Eroforrasok(f->Scheduler).size(), 3);
    EXPECT_EQ(f->Scheduler->Esemenyek().at(0).Caption, L("SM74"));
}

TEST_F(ProgInfoDb, ClickingAnItemOfTheListSelectsItOnTheTimeline)
{
    auto f = Nyit(70);
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    // Zooming in pushes item 14 out of the visible range while item 11 stays in it. Without this
    // the later check that the click brings item 14 into view would prove nothing.
    f->tbNagyitas->setValue(60);
    EXPECT_TRUE(f->Scheduler->LathatoEsemenyek().contains(11));
    EXPECT_FALSE(f->Scheduler->LathatoEsemenyek().contains(14));
    // The click handler works from the current row of the list, so the dataset is placed on the
    // item first.
    ASSERT_TRUE(f->SQL->Locate(L("kod"), 14));
    f->TetelekKattintas();
    EXPECT_EQ(f->Scheduler->KijeloltEsemeny(), 14);
    EXPECT_TRUE(f->Scheduler->LathatoEsemenyek().contains(14));
    EXPECT_EQ(f->Scheduler->KezdoIdo(), EncodeDate(2026, 3, 4));
    // the box is painted in the item's colour (65535: yellow)
    const QRect r = f->Scheduler->EsemenyRect(14);
    ASSERT_FALSE(r.isEmpty());
    const QImage kep = f->Scheduler->viewport()->grab().toImage();
    // The pixel is taken near the right end of the box, away from the start of the caption. Colour
    // numbers keep red in the lowest byte: 65535 is 00FFFF, so red and green are 255 and blue is
    // 0.
    EXPECT_EQ(QColor(kep.pixel(r.right() - 5, r.center().y())), QColor(255, 255, 0));
    // a click on the box selects it as well
    f->Scheduler->SetKijeloltEsemeny(0);
    EXPECT_EQ(f->Scheduler->EsemenyAt(r.center()), 14);
    QDir().mkpath(QStringLiteral(TVX_PROGINFO_PNG_DIR));
    EXPECT_TRUE(f->grab().toImage().save(QStringLiteral(TVX_PROGINFO_PNG_DIR "/TProgInfoForm.png")));
    f->hide();
}

TEST_F(ProgInfoDb, CalculatedOperationsOfTheFourKindsWithTheirTimes)
{
    auto f = Nyit(70);
    EXPECT_FALSE(f->pnlTagok->isVisibleTo(f.get()));
    f->cbKalkMuveletek->setChecked(true);
    EXPECT_TRUE(f->pnlTagok->isVisibleTo(f.get()));
    // Each row is reduced to part, operation and time. Of the fixture's costs, "Nem táskán" drops
    // out because taskan is false and "Anyag" because its muvelet is 5. The times follow
    // MuveletIdo: cutting takes 1 + 1.1 / 1 = 2.1, binding 0.5 + 600 / 300 = 2.5, and plates with
    // no output rate only the set-up of 0.25.
    QStringList sorok;
    for (f->ktgsql->First(); !f->ktgsql->Eof(); f->ktgsql->Next())
        sorok << f->ktgsql->FieldByName(L("tipusnev"))->AsString() + u'|' + f->ktgsql->FieldByName(L("nev"))->AsString() +
                     u'|' + QString::number(f->ktgsql->FieldByName(L("ido"))->AsFloat());
    // Sorting makes the comparison independent of the order in which the query returns the rows.
    sorok.sort();
    EXPECT_EQ(sorok, (QStringList{"Belív|Lemezkészítés|0.25", "Belív|Nyomás SM74|3.84", "Borító|Vágás|2.1",
                                  "Termék|Kötés|2.5"}));
    f->cbKalkMuveletek->setChecked(false);
    EXPECT_FALSE(f->pnlTagok->isVisibleTo(f.get()));
}

class ProgFoDb : public ProgInfoDb {
protected:
    // The base set-up runs first, so the dictionary is already in place when the programme view is
    // created. TearDown goes the opposite way and destroys the view while the dictionary still
    // exists.
    void SetUp() override
    {
        ProgInfoDb::SetUp();
        v.reset(CreateForm<TProgFoForm>(nullptr));
        v->resize(1280, 760);
    }
    void TearDown() override
    {
        v.reset();
        ProgInfoDb::TearDown();
    }
    // Lists the machine columns of the view as "code=name" in their order, for comparison before
    // and after a loading.
    QStringList Oszlopok() const
    {
        QStringList l;
        for (int i = 0; i < v->IntervalGrid1->DataColumnCount(); ++i)
            l << QString::number(v->IntervalGrid1->GetDataCols(i)->MachineID()) + u'=' +
                     v->IntervalGrid1->GetDataCols(i)->MachineName();
        return l;
    }
    std::unique_ptr<TProgFoForm> v;
};

TEST_F(ProgFoDb, TheJobBagIsLoadedWithItsMachinesDaysAndConnectingLines)
{
    // The third argument asks for the machine list first, the fourth restricts the items to those
    // from today on. With both off, every active item of the job bag is taken. The view then
    // starts at the first item, 2 March 08:00, and covers the three days up to the 4th.
    ASSERT_TRUE(ProgFo::Taska_Programba_Toltese(v.get(), 70, false, false));
    EXPECT_EQ(Oszlopok(), (QStringList{"1=SM74", "2=GTO"}));
    EXPECT_EQ(v->IntervalGrid1->StartDate(), T(2026, 3, 2, 8, 0));
    EXPECT_EQ(v->IntervalGrid1->Days(), 3);
    EXPECT_EQ(v->seNapok->value(), 3);
    EXPECT_EQ(v->btnVissza->text(), L("- 3 nap"));
    EXPECT_EQ(v->btnElore->text(), L("+ 3 nap"));
    EXPECT_TRUE(v->cbSzures->isChecked());
    EXPECT_NE(v->IntervalGrid1->FindItemByID(14), nullptr);
    // part by part in time order, each part's last item to the product level's
    QStringList vonalak;
    // Part 501 gives 11>12 within the part and 12>14 from its last item to the product level. Part
    // 502 has the single item 13 and so contributes only 13>14.
    for (const TDrawLineInfo& l : v->IntervalGrid1->ItemsToDrawLineBetween()) {
        vonalak << QStringLiteral("%1>%2").arg(l.Kezdo_ElemKod).arg(l.Befejezo_ElemKod);
        EXPECT_EQ(l.Szin1, TColor(0xFFFF));
        EXPECT_EQ(l.Szin2, TColor(0));
    }
    EXPECT_EQ(vonalak, (QStringList{"11>12", "12>14", "13>14"}));
}

TEST_F(ProgFoDb, NothingInThePeriodLeavesTheViewAsItWas)
{
    // The columns are noted beforehand, so that the check after the refused loading compares with
    // the real earlier state. The filter box has to stay off as well.
    const QStringList elotte = Oszlopok();
    TDialogScript s;
    s.Expect(L("Az adott táska nem szerepel a termelésben!"), L("OK"), TDialogScript::Exact);
    // only from today: the fixture's items all lie in the past
    EXPECT_FALSE(ProgFo::Taska_Programba_Toltese(v.get(), 70, false, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Oszlopok(), elotte);
    EXPECT_FALSE(v->cbSzures->isChecked());
}

TEST_F(ProgFoDb, TheMachineListConfirmsOrStopsTheLoading)
{
    TDialogScript s;
    // The handler plays the user and cancels, which must make the loading return false and leave
    // the grid's single initial column. The hours are summed per machine: SM74 has 90 + 30 = 120
    // minutes, shown as 2.0.
    s.ExpectForm(L("TTaskaProgbanListaForm"), [](TForm* Ablak) {
        auto* l = static_cast<TTaskaProgbanListaForm*>(Ablak);
        EXPECT_EQ(Ablak->windowTitle(), L("Programozás"));
        TDataSet* d = l->DataSource1->DataSet();
        EXPECT_EQ(d->RecordCount(), 2);
        EXPECT_EQ(d->FieldByName(L("gep_nev"))->AsString(), L("SM74"));
        EXPECT_DOUBLE_EQ(d->FieldByName(L("ora"))->AsFloat(), 2.0);
        return mrCancel;
    });
    EXPECT_FALSE(ProgFo::Taska_Programba_Toltese(v.get(), 70, true, false));
    EXPECT_EQ(v->IntervalGrid1->DataColumnCount(), 1);
    // Naming a button instead of a handler presses that button. The same call now goes through and
    // both machines get a column.
    s.ExpectForm(L("TTaskaProgbanListaForm"), L("btnMegnez"));
    EXPECT_TRUE(ProgFo::Taska_Programba_Toltese(v.get(), 70, true, false));
    EXPECT_EQ(v->IntervalGrid1->DataColumnCount(), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(ProgFoDb, AboveThirtyDaysThirtyAreShownWithTheMessage)
{
    TDialogScript s;
    s.Expect(L("Az eredmény alapján több mint 30 nap lenne megjelenítendő. Ez azonban nem fér el a képernyőn, "
               "ezért 30 napot mutatunk!"),
             L("OK"), TDialogScript::Exact);
    // The message is only a notice: the loading still succeeds and begins with the first item's
    // day. Days past the thirtieth, with item 18 on 14 February, fall outside.
    ASSERT_TRUE(ProgFo::Taska_Programba_Toltese(v.get(), 72, false, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(v->IntervalGrid1->Days(), 30);
    EXPECT_EQ(DateOf(v->IntervalGrid1->StartDate()), EncodeDate(2026, 1, 1));
}

TEST_F(ProgFoDb, DayListsFollowTheDaysAndHoldTheDeliveries)
{
    // Job bag 80 has a part delivery on the 2nd and its delivery on the 4th, so it appears in two
    // day lists, with "[R]" in front under the part delivery. It is entered with terv set and
    // carries a question mark, which job bag 71 does not.
    Db().Exec(L("insert into taska (szam, taskaszam, cim, szallitas, terv, resz, reszdatum, allapot) values"
                " (80, '26/0080', 'Plakát', '2026-03-04 10:00', true, 1, '2026-03-02 08:00', 0)"));
    v->show();
    QApplication::processEvents();
    v->IntervalGrid1->SetStartDate(EncodeDate(2026, 3, 2));
    v->Programnezet_Napok_Beallitasa(5);
    ASSERT_EQ(v->NapiListak.size(), 5);
    EXPECT_EQ(v->pnlNapiFejlec->height(), v->IntervalGrid1->GetTitleRowHeight());
    // Reads the texts of one day's list, counted from 0 at the start date. It looks the list up at
    // each call, so it also works after the lists have been rebuilt for another number of days.
    auto sorok = [this](int Nap) {
        QStringList l;
        for (int i = 0; i < v->NapiListak[Nap]->count(); ++i)
            l << v->NapiListak[Nap]->item(i)->text();
        return l;
    };
    // no state list is published here: the name is unknown
    const QString allapot = L(" (") + L("????") + L(")");
    EXPECT_EQ(sorok(0), (QStringList{"[R]?26/0080. Plakát" + allapot}));
    EXPECT_EQ(sorok(1), (QStringList{"26/0071. Szórólap" + allapot}));
    EXPECT_EQ(sorok(2), (QStringList{"?26/0080. Plakát" + allapot}));
    EXPECT_TRUE(sorok(4).isEmpty());
    // the header strip: combo at (2, 2), the button 3 pixels in from the right
    EXPECT_EQ(v->cbNapiLista->pos(), QPoint(2, 2));
    // QRect::right() is one less than left plus width, hence the + 1 to get the true outer edge.
    EXPECT_EQ(v->btnNapiLista->geometry().right() + 1, v->pnlNapiFejlec->width() - 3);
    EXPECT_EQ(v->cbNapiLista->geometry().right() + 1, v->btnNapiLista->x() - 2);

    // Fewer days must shrink the lists, the grid and the step of the buttons together. The click
    // on the forward button then moves by two days, from 2 to 4 March, and the first list shows
    // the delivery of the 4th.
    v->Programnezet_Napok_Beallitasa(2);
    EXPECT_EQ(v->NapiListak.size(), 2);
    EXPECT_EQ(v->IntervalGrid1->Days(), 2);
    EXPECT_EQ(v->btnVissza->text(), L("- 2 nap"));
    v->btnElore->click();
    EXPECT_EQ(DateOf(v->IntervalGrid1->StartDate()), EncodeDate(2026, 3, 4));
    EXPECT_EQ(sorok(0), (QStringList{"?26/0080. Plakát" + allapot}));
    v->hide();
}

TEST_F(ProgFoDb, FromTheProgrammeViewTheWindowJumpsToTheDayAndLoadsTheJobBag)
{
    auto f = Nyit(70, v->IntervalGrid1);
    EXPECT_TRUE(f->btnUgras->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnMegnez->isVisibleTo(f.get()));
    // The jump goes to the day of the current list row. Item 13 starts on 3 March at 10:00, and
    // the view is set to the beginning of that day.
    ASSERT_TRUE(f->SQL->Locate(L("kod"), 13));
    f->btnUgras->click();
    EXPECT_EQ(v->IntervalGrid1->StartDate(), EncodeDate(2026, 3, 3));
    // items from 1000 days back, without the machine list
    f->btnMegnez->click();
    EXPECT_EQ(Oszlopok(), (QStringList{"1=SM74", "2=GTO"}));
    EXPECT_EQ(v->IntervalGrid1->Days(), 3);
}

TEST_F(ProgInfoDb, TheJobBagWindowsReachTheProgrammeInfo)
{
    ProductionInit::Initialization();
    int nyitva = 0;
    TDialogScript s;
    auto nezd = [&nyitva](TForm* Ablak) {
        EXPECT_EQ(static_cast<TProgInfoForm*>(Ablak)->szam, 70);
        ++nyitva;
        return mrCancel;
    };
    // Three windows are queued, one for each way in tested below. The counter shows that each call
    // really opened one. The first hook gets just the text "26/0070" and must find the number 70
    // from it, while the other two receive both, in opposite order.
    s.ExpectForm(L("TProgInfoForm"), nezd).ExpectForm(L("TProgInfoForm"), nezd).ExpectForm(L("TProgInfoForm"), nezd);
    ASSERT_TRUE(bool(ProductionHooks.ProgramHelyzetProc));
    ProductionHooks.ProgramHelyzetProc(L("26/0070"));
    TaskaInfo::AblakProcok.at(L("BitBtn70"))(L("26/0070"), 70);
    dmTaskaPopupmenu::MenuProcok().at(L("btnProgram"))(70, L("26/0070"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(nyitva, 3);
}

}  // namespace

}  // namespace test_proginfo

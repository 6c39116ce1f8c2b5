// The press data views on the test server: the job bag's press, sheet and
// side rows, the events of a press with their kinds, and the chart.
#include "production/press/heidi_nezetek.h"
#include "production/productioninit.h"

#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include "framework/tervixquery.h"
#include "partners/mlinfo.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineSeries>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include "hooks/productionhooks.h"

namespace test_heidi_nezetek {

namespace {

// One small set of press events shared by the tests of the suite. It is inserted once, so a test
// that changed these rows would alter the counts and times the others expect.
class HeidiNezetekDb : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the one of the base class, so that must be called by hand, and
        // first, before Db() is used.
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The rows cover the special cases: P9 has no machine, event XX of P1 has no entry in
        // heidi_muvelet and so no kind, P2 has only printing events, and event 11 belongs to
        // another job. The kinds are set per press, event and legacy event.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company) values (1, 'Alfa');"
            "insert into taska (szam, taskaszam, cim, partner) values (10, '26/0042', 'Katalógus', 1);"
            "insert into mgep (kod, nev) values (1, 'SM 74'), (2, 'XL 106');"
            "insert into heidi_gep values ('P1', 1), ('P2', 2), ('P9', null);"
            "insert into heidi_muvelet values ('P1', 'MR', null, 1), ('P1', 'PR', 'L', 2), ('P1', 'ST', null, 5),"
            " ('P2', 'PR', null, 2);"
            "insert into heidilog (id, idopont, deviceid, eventid, legacyeventid, jobid, part_sheetname, side, speed,"
            " productioncounter, waste, totalproductioncounter, personalid) values"
            " (1, '2026-03-02 08:00:00', 'P1', 'MR', null, '26/0042', 'Ív 1', 'Front', 0, 0, 5, 1000, 'op1'),"
            " (2, '2026-03-02 08:12:40', 'P1', 'MR', null, '26/0042', 'Ív 1', 'Front', 0, 0, 40, 1000, 'op1'),"
            " (3, '2026-03-02 08:15:00', 'P1', 'PR', 'L', '26/0042', 'Ív 1', 'Front', 9000, 100, 40, 1100, 'op1'),"
            " (4, '2026-03-02 09:20:30', 'P1', 'PR', 'L', '26/0042', 'Ív 1', 'Front', 12000, 8000, 55, 9000, 'op1'),"
            " (5, '2026-03-02 09:30:00', 'P1', 'XX', null, '26/0042', 'Ív 1', 'Front', 0, 8000, 60, 9000, 'op1'),"
            " (6, '2026-03-02 10:00:00', 'P1', 'PR', 'L', '26/0042', 'Ív 1', 'Back', 11000, 7900, 30, 17000, 'op2'),"
            " (7, '2026-03-02 10:45:10', 'P1', 'PR', 'L', '26/0042', 'Ív 1', 'Back', 11000, 7950, 31, 17100, 'op2'),"
            " (8, '2026-03-03 07:00:00', 'P2', 'PR', null, '26/0042', 'Ív 2', 'Front', 15000, 500, 10, 500, 'op3'),"
            " (9, '2026-03-03 07:30:59', 'P2', 'PR', null, '26/0042', 'Ív 2', 'Front', 15000, 4000, 12, 4000, 'op3'),"
            " (10, '2026-03-03 07:00:00', 'P9', 'PR', null, '26/0042', 'Ív 3', 'Front', 1, 1, 1, 1, 'op9'),"
            " (11, '2026-03-02 11:00:00', 'P1', 'ST', null, '26/0099', 'Más', 'Front', 0, 0, 0, 0, 'op1');"));
    }
};

TEST(HeidiNezetek, MinutesBetweenTwoTimes)
{
    const QDateTime a(QDate(2026, 3, 2), QTime(8, 0, 0));
    // Only whole minutes count: 12 minutes 59 seconds give 12. The order of the arguments does not
    // matter, as 90 seconds backwards give 1, and two empty values give 0.
    EXPECT_EQ(HeidiNezetek::PercKulonbseg(a, a.addSecs(12 * 60 + 59)), 12);
    EXPECT_EQ(HeidiNezetek::PercKulonbseg(a.addSecs(90), a), 1);
    EXPECT_EQ(HeidiNezetek::PercKulonbseg(QVariant(), QVariant()), 0);
}

TEST_F(HeidiNezetekDb, PressSheetAndSideRowsOfAJobBag)
{
    std::unique_ptr<THeidiTagokForm> f(CreateForm<THeidiTagokForm>(nullptr));
    ASSERT_TRUE(TervixQuery::ReopenByParam(f->SQL, QStringLiteral("tsz"), QStringLiteral("26/0042"), true) || f->SQL->Active());
    QStringList sorok;
    for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next()) {
        QStringList s;
        for (const char* m : {"nev", "part_sheetname", "side", "joiv", "selejt", "kezd", "vege", "beigkezd",
                              "beigvege", "beigperc", "nyomaskezd", "nyomasvege", "nyomasperc"})
            s << f->SQL->FieldByName(QLatin1String(m))->DisplayText();
        sorok << s.join(u'|');
    }
    // Events are grouped by press, sheet and side. The first row runs from 08:00:00 to 09:30:00,
    // the XX event included; its MR events span 12 minutes 40 seconds, shown as 12, and its PR
    // events 65 minutes 30 seconds, shown as 65. A row without MR events has empty times and 0
    // minutes. The P9 event gives no row.
    EXPECT_EQ(sorok, (QStringList{
                         "SM 74|Ív 1|Front|8000|60|03.02 08:00:00|09:30:00|08:00:00|08:12:40|12|08:15:00|09:20:30|65",
                         "SM 74|Ív 1|Back|7950|31|03.02 10:00:00|10:45:10|||0|10:00:00|10:45:10|45",
                         "XL 106|Ív 2|Front|4000|12|03.03 07:00:00|07:30:59|||0|07:00:00|07:30:59|30"}));
}

TEST_F(HeidiNezetekDb, DetailsShowThePressEventsOfTheRowNewestSelected)
{
    std::unique_ptr<THeidiTagokForm> f(CreateForm<THeidiTagokForm>(nullptr));
    TervixQuery::ReopenByParam(f->SQL, QStringLiteral("tsz"), QStringLiteral("26/0042"), true);
    f->SQL->First();
    f->SQL->Next();  // SM 74, Ív 1, Back: 10:00:00 to 10:45:10
    TDialogScript s;
    // The handler is registered before the click because the form is opened from inside
    // ReszletekClick; returning mrCancel closes it so that the click can return.
    s.ExpectForm(QStringLiteral("THeidiLogForm"), [](TForm* Ablak) {
        auto* l = static_cast<THeidiLogForm*>(Ablak);
        QStringList sorok;
        for (l->SQL->First(); !l->SQL->Eof(); l->SQL->Next())
            sorok << l->SQL->FieldByName(QStringLiteral("id"))->AsString() + u'|' +
                         l->SQL->FieldByName(QStringLiteral("cim"))->AsString() + u'|' +
                         l->SQL->FieldByName(QStringLiteral("tipus"))->AsString();
        // Both ends of the row's time span belong to the selection: events 6 and 7 lie exactly on
        // 10:00:00 and 10:45:10. Event 11, at 11:00:00 on the same press, is left out.
        EXPECT_EQ(sorok, (QStringList{"6|Katalógus|2", "7|Katalógus|2"}));
        return mrCancel;
    });
    f->ReszletekClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(HeidiNezetekDb, EventKindsChooseTheRowStylesAndTheChartIsDrawn)
{
    std::unique_ptr<THeidiLogForm> f(CreateForm<THeidiLogForm>(nullptr));
    // The press code and the two times are set by hand, in place of opening the form from a row of
    // the job bag, and must be there before StartClick runs the query.
    f->gepkod = QStringLiteral("P1");
    f->deTol->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    f->deIg->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));
    f->StartClick();
    // Events 1 to 7 and 11: the selection goes by press and time, not by job, so the event of
    // 26/0099 is counted too.
    EXPECT_EQ(f->SQL->RecordCount(), 8);
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("id"))->AsInteger(), 11);  // the last row selected
    // kinds 1, 2 and 5 have their styles; an unknown kind keeps the default
    EXPECT_NE(f->SorStilus(1), nullptr);
    EXPECT_NE(f->SorStilus(1), f->SorStilus(2));
    EXPECT_NE(f->SorStilus(5), nullptr);
    EXPECT_EQ(f->SorStilus(QVariant()), nullptr);
    EXPECT_EQ(f->SorStilus(6), nullptr);
    ASSERT_EQ(f->Grafikon->chart()->series().size(), 3);
    auto* sebesseg = static_cast<QLineSeries*>(f->Grafikon->chart()->series().at(0));
    EXPECT_EQ(sebesseg->name(), "Speed");
    EXPECT_EQ(sebesseg->count(), 8);
    // The points follow the events from index 0, so index 3 is event 4 with its speed of 12000.
    // The hint below uses the same index.
    EXPECT_EQ(sebesseg->at(3).y(), 12000);
    EXPECT_EQ(f->Hint(3, QStringLiteral("Speed"), 12000),
              "Speed: 03.02 09:20:30; 12000\r\nTáska: 26/0042 Katalógus\r\nForma: Ív 1 /  Front\r\nEseménykód: PR\r\n"
              "LegacyEventID: L");
    // An index beyond the last event gives an empty hint and no error.
    EXPECT_EQ(f->Hint(99, QStringLiteral("Speed"), 0), QString());
    EXPECT_EQ(f->KategoriakLaponkent(), 100);
    f->Nagyitas->setValue(5);
    // The slider sets how many categories fit on a page: 100 before it is moved, 20 at the value
    // 5.
    EXPECT_EQ(f->KategoriakLaponkent(), 20);

    f->resize(1100, 600);
    // The chart is on the second page, so the page is chosen and the events are processed first;
    // otherwise the grab could come before the layout and painting are done.
    f->Lapok->setCurrentIndex(1);
    f->show();
    QApplication::processEvents();
    const QImage kep = f->Grafikon->grab().toImage();
    QSet<QRgb> szinek;
    // Every third pixel in both directions is enough to tell a drawn chart from an empty area,
    // which would have very few colours.
    for (int y = 0; y < kep.height(); y += 3)
        for (int x = 0; x < kep.width(); x += 3)
            szinek.insert(kep.pixel(x, y));
    EXPECT_GT(szinek.size(), 5);
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(TVX_HEIDI_PNG_DIR));
    EXPECT_TRUE(kep.save(QStringLiteral(TVX_HEIDI_PNG_DIR "/THeidiLogForm_Grafikon.png")));
    f->hide();
}

TEST_F(HeidiNezetekDb, TheWorksheetEntriesReachThePressData)
{
    ProductionInit::Initialization();
    // The hook is called further down, so the test stops here if the initialization has not set
    // it.
    ASSERT_TRUE(bool(ProductionHooks.HeidiTagokMegnyitasProc));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("THeidiTagokForm"), [](TForm* Ablak) {
        // The same three rows as in the test of the job bag, this time reached through the hook
        // with nothing but the job number.
        EXPECT_EQ(static_cast<THeidiTagokForm*>(Ablak)->SQL->RecordCount(), 3);
        return mrCancel;
    });
    ProductionHooks.HeidiTagokMegnyitasProc(QStringLiteral("26/0042"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_heidi_nezetek

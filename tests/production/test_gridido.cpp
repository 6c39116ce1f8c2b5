// The schedule grid without a database: the time arithmetic, the searches,
// the geometry, the drop rules and the painter's pixels on items held in
// memory.
#include "production/schedule/tervixintervalgrid.h"
#include "production/schedule/tervixintervalgrid_p.h"

#include "platform/core/datetime.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace test_gridido {

using namespace TervixIntervalGrid;

namespace {

TDateTime T(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) { return EncodeDateTime(y, mo, d, h, mi, s, ms); }

// TDateTime counts days in floating point, so times are compared as text down to the millisecond,
// where small rounding differences do not show.
QString S(TDateTime t) { return DateTimeToQDateTime(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// The server's time texts read digit by digit give what the toolkit's
// reading of the same text gives; texts of another form are left to it.
TEST(GridIdo, ServerTimeTextsReadAsTheToolkitReadsThem)
{
    // The reference reading: first 23 characters with milliseconds, then 19 without. The cuts drop
    // a zone suffix: of 08:00:00.123+01 the first form remains, while 08:00:00+01 fails there and
    // is read by the second. A text that fits neither must give the same value from both readers
    // too.
    const auto eszkoz = [](const QString& s) {
        QDateTime d = QDateTime::fromString(s.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (!d.isValid())
            d = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return QDateTimeToDateTime(d);
    };
    for (const char* s : {"2026-03-02 08:00:00.000", "2026-12-31 23:59:59.999", "2024-02-29 00:00:00.001",
                          "1900-01-01 00:00:00.000", "2026-03-02 08:00:00", "2026-03-02 08:00:00.5",
                          "2026-03-02 08:00:00.123+01", "2026-03-02 08:00:00+01", "2026-13-02 08:00:00.000",
                          "2026-02-30 08:00:00.000", "2026-03-02 24:00:00.000", "2026-03-02 08:60:00.000",
                          "2026-03-02T08:00:00.000", "2026-03-02 08:00:0x.000", "2026-03-02 08:00:00.0x0", "", "x"})
        EXPECT_EQ(TervixIntervalGridBelso::SqlIdoOlvas(QString::fromLatin1(s)), eszkoz(QString::fromLatin1(s))) << s;
    std::mt19937 r(119);
    // About 200 years from 1901 on in milliseconds, roughly 6.3e12, which needs the 64-bit
    // product. The fixed seed makes a failing text come back in the next run.
    std::uniform_int_distribution<qint64> mp(0, qint64(200) * 366 * 86400 * 1000);
    const QDateTime alap(QDate(1901, 1, 1), QTime(0, 0));
    for (int i = 0; i < 100000; ++i) {
        const QString s = alap.addMSecs(mp(r)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        ASSERT_EQ(TervixIntervalGridBelso::SqlIdoOlvas(s), eszkoz(s)) << s.toStdString();
    }
}

TEST(GridIdo, EndsAndOverlapsOfSixtyMinuteItems)
{
    struct Eset {
        const char* nev;
        int h2, m2;
        bool atfed;
    };
    const Eset esetek[] = {
        {"next at 11:00 touches", 11, 0, false},
        {"next at 10:59 overlaps", 10, 59, true},
        {"same start overlaps", 10, 0, true},
        {"next at 11:01 is apart", 11, 1, false},
    };
    const TDateTime a = T(2026, 3, 2, 10, 0);
    // An item ends one millisecond before its full length is over. That is why an item starting at
    // 11:00:00.000 touches this one without overlapping it, while one at 10:59 does overlap.
    EXPECT_EQ(S(ElemVege(a, 60)), QStringLiteral("2026-03-02 10:59:59.999"));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const TDateTime b = T(2026, 3, 2, e.h2, e.m2);
        EXPECT_EQ(Atfedes(a, ElemVege(a, 60), b, ElemVege(b, 60)), e.atfed);
        EXPECT_EQ(Atfedes(b, ElemVege(b, 60), a, ElemVege(a, 60)), e.atfed);
    }
}

TEST(GridIdo, RoundingToFiveMinutes)
{
    struct Eset {
        TDateTime be;
        const char* ki;
    };
    // The border lies at two and a half minutes: 10:02:29.499 goes down to 10:00, 10:02:30 up to
    // 10:05. Rounding up carries into the next hour, day and year, and an item's end at
    // 10:59:59.999 becomes 11:00, the start of the one that may follow it.
    const Eset esetek[] = {
        {T(2026, 3, 2, 10, 2, 29), "2026-03-02 10:00:00.000"},
        {T(2026, 3, 2, 10, 2, 30), "2026-03-02 10:05:00.000"},
        {T(2026, 3, 2, 10, 2, 29, 500), "2026-03-02 10:05:00.000"},   // 500 ms make the second 30
        {T(2026, 3, 2, 10, 2, 29, 499), "2026-03-02 10:00:00.000"},
        {T(2026, 3, 2, 10, 3), "2026-03-02 10:05:00.000"},
        {T(2026, 3, 2, 10, 7), "2026-03-02 10:05:00.000"},
        {T(2026, 3, 2, 10, 8), "2026-03-02 10:10:00.000"},
        {T(2026, 3, 2, 23, 58), "2026-03-03 00:00:00.000"},
        {T(2026, 12, 31, 23, 57, 40), "2027-01-01 00:00:00.000"},
        {ElemVege(T(2026, 3, 2, 10, 0), 60), "2026-03-02 11:00:00.000"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.ki);
        EXPECT_EQ(S(OtPercreKerekit(e.be)), QString::fromLatin1(e.ki));
    }
}

TEST(GridIdo, QuarterHoursSpansAndTexts)
{
    // Hours as a number in steps of a quarter, rounded to the nearest: 7 minutes are below the
    // middle at 7.5 and give 10.0, 8 minutes give 10.25.
    EXPECT_DOUBLE_EQ(NegyedOrasOra(EncodeTime(10, 7, 0, 0)), 10.0);
    EXPECT_DOUBLE_EQ(NegyedOrasOra(EncodeTime(10, 8, 0, 0)), 10.25);
    EXPECT_DOUBLE_EQ(NegyedOrasOra(EncodeTime(22, 0, 0, 0)), 22.0);
    EXPECT_DOUBLE_EQ(NegyedOrasOra(EncodeTime(8, 0, 0, 0)), 8.0);

    // Spans are fractions of a day: 1500 minutes are 25 hours, that is 1 + 1/24. The sign is kept.
    EXPECT_NEAR(PercekIdotartamkent(1500), 1.0 + 1.0 / 24, 1e-12);
    EXPECT_NEAR(PercekIdotartamkent(-90), -1.5 / 24, 1e-12);
    EXPECT_NEAR(PercekIdotartamkent(0), 0, 1e-12);

    EXPECT_EQ(PercekSzovegesen(75), QStringLiteral("01:15"));
    EXPECT_EQ(PercekSzovegesen(6000), QStringLiteral("100:00"));
    EXPECT_EQ(DatumKulcs(T(2021, 2, 3, 7, 5)), QStringLiteral("2102030705"));
    // The text shows the time rounded to five minutes, so 07:03 reads 07:05; the flag adds the
    // date.
    EXPECT_EQ(IdopontSzovegesen(T(2021, 2, 3, 7, 3), true), QStringLiteral("2021.02.03 07:05"));
    EXPECT_EQ(IdopontSzovegesen(T(2021, 2, 3, 7, 3), false), QStringLiteral("07:05"));
    TTervixIntervalDataRecord r;
    r.Kezdete = T(2021, 2, 3, 7, 5);
    r.Hossza_Perc = 90;
    r.Text = QStringLiteral("Plakát");
    EXPECT_EQ(Elem_Leiras(r, QStringLiteral("SM74")),
              QString::fromUtf8("{21.02.03 07:05 01:30; Gép: \"SM74\"; Szöveg: \"Plakát\"}"));
}

TEST(GridIdo, DeliveryCheckColours)
{
    struct Eset {
        int d;
        TColor szin;
    };
    // defaults: yellow 1, orange 0, red -1
    const Eset esetek[] = {{3, 0x008000}, {2, 0x008000}, {1, 0x00FFFF}, {0, 0x0080FF}, {-1, 0x0000FF}, {-5, 0x0000FF}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.d);
        // Colours are 0x00BBGGRR, so 0x0080FF is orange. With these limits a value over 1 is
        // green, 1 is yellow, 0 orange, -1 and below red. The colour passed as 0x123456 comes back
        // in none of these cases.
        EXPECT_EQ(SzallitasCheckSzin(e.d, 0x123456, 1, 0, -1), e.szin);
    }
}

// A grid of 1000 x 500 with four machines from Saturday 2026-12-19.
class GridMemoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.resize(1000, 500);
        g.SetShowNow(false);
        g.SetDataColumnCount(4);
        // Columns are indexed from 0 and machine keys from 1, so key and index differ by one in
        // the whole fixture.
        for (int i = 0; i < 4; ++i) {
            g.GetDataCols(i)->SetMachineID(i + 1);
            g.GetDataCols(i)->SetMachineName(QStringLiteral("Gép %1").arg(i + 1));
        }
        g.SetStartDate(EncodeDate(2026, 12, 19));
        g.SetDays(4);
    }
    // Adds an item by machine key, not by column index. The column takes over the ownership; the
    // pointer returned is for use while the item stays in the grid.
    TTervixIntervalItem* Elem(int Gep, int Kod, TDateTime Kezd, int Hossz, TColor Szin = 0xFFFFFF)
    {
        auto it = std::make_unique<TTervixIntervalItem>(&g);
        TTervixIntervalDataRecord r;
        r.Kod = Kod;
        r.Gep_Kod = Gep;
        r.Kezdete = Kezd;
        r.Hossza_Perc = Hossz;
        r.Color = Szin;
        r.Engedely = -1;
        it->SetData(r);
        return g.GetColByGepkod(Gep)->Add(std::move(it));
    }
    QImage Kep()
    {
        QImage im(g.size(), QImage::Format_RGB32);
        QPainter p(&im);
        g.PaintTo(p);
        return im;
    }
    // A pixel near the right edge of a data cell at a time of its day.
    QColor Pont(const QImage& im, int Col, int Row, int h, int m)
    {
        // Col and Row count cells, with 0 for the day column and the title row, so the first
        // machine is 1 here. Three pixels in from the right edge keep clear of the frame.
        const QRect c = g.GetDataCellRect(Col, Row);
        return im.pixelColor(c.right() - 3, c.top() + g.MinutesToPixels(h * 60 + m));
    }
    TTervixIntervalGrid g;
};

TEST_F(GridMemoria, GeometryOfAThousandByFiveHundred)
{
    // The day column takes 56 pixels and the title row 32; four columns of 236 and four rows of
    // 117 fill the rest exactly: 56 + 944 = 1000 and 32 + 468 = 500.
    EXPECT_EQ(g.GetDataCellRectRaw(1, 1), QRect(56, 32, 236, 117));
    EXPECT_EQ(g.GetDataCellRect(1, 1).size(), QSize(235, 116));
    EXPECT_EQ(g.GetCellRectRaw(4, 4), QRect(56 + 3 * 236, 32 + 3 * 117, 236, 117));
    EXPECT_TRUE(g.GetCellRectRaw(5, 1).isNull());
    // A day is 116 pixels high, so an hour is 4.83 pixels and rounds to 5; the other way, 58
    // pixels are half a day, 720 minutes.
    EXPECT_EQ(g.MinutesToPixels(60), 5);
    EXPECT_EQ(g.PixelsToMinutes(58), 720);
    int c = -1, r = -1;
    g.GetCellAt(60, 40, c, r);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    g.GetCellAt(291, 40, c, r);   // the grid line right of the first data cell
    EXPECT_EQ(c, -1);
    EXPECT_EQ(g.DateToRow(T(2026, 12, 20, 23, 0)), 2);
    EXPECT_EQ(g.RowToDate(3), EncodeDate(2026, 12, 21));
}

// The day column: the date runs up its left edge (green on a Saturday), the
// hour numbers stand right of it and never over it.
TEST_F(GridMemoria, TheDayLabelIsNotWrittenOverByTheHourNumbers)
{
    for (int pt : {9, 12}) {
        SCOPED_TRACE(pt);
        QFont f = g.font();
        f.setPointSize(pt);
        g.setFont(f);
        const QImage im = Kep();
        const QRect title = g.GetCellRectRaw(0, 1);
        QRect datum;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x) {
                const QColor c = im.pixelColor(x, y);
                // Greenish means clearly more green than red and blue; the margin of 40 takes in
                // blended edge pixels of the letters and leaves out grey.
                if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                    datum |= QRect(x, y, 1, 1);
            }
        // ASSERT, because with an empty rectangle no number could lie over the date and the
        // overlap check would pass without testing anything.
        ASSERT_GT(datum.height(), 40) << "the date is written upward";
        int alatta = 0, szamok = 0;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x) {
                const QColor c = im.pixelColor(x, y);
                const bool fekete = c.red() < 120 && std::abs(c.red() - c.green()) < 20 && std::abs(c.blue() - c.green()) < 20;
                szamok += fekete;
                alatta += fekete && datum.contains(x, y);
            }
        EXPECT_GT(szamok, 50) << "the hour numbers are there";
        EXPECT_EQ(alatta, 0) << "hour numbers over the date";
    }
}

TEST_F(GridMemoria, ColumnCountAndRadiusStayInRange)
{
    g.SetDataColumnCount(0);
    EXPECT_EQ(g.DataColumnCount(), 1);
    g.SetDrawCircleRadius(150);
    EXPECT_EQ(g.DrawCircleRadius(), 100);
    g.SetDrawCircleRadius(-5);
    EXPECT_EQ(g.DrawCircleRadius(), 0);
}

TEST_F(GridMemoria, SearchesOnOneMachine)
{
    Elem(1, 1, T(2026, 12, 19, 8, 0), 60);
    Elem(1, 2, T(2026, 12, 19, 10, 0), 60);
    Elem(1, 3, T(2026, 12, 20, 6, 0), 60);
    const TDateTime t = T(2026, 12, 20, 12, 0);
    // The first argument is the key of an item to leave out, 0 for none, the second the machine's
    // key.
    EXPECT_EQ(g.FindPriorItem(3, 1, t)->Data().Kod, 2);   // the excluded one starts later than 2
    EXPECT_EQ(g.FindPriorItem(0, 1, t)->Data().Kod, 3);
    // On the 20th there is just item 3, which is left out; item 2 is on the day before and does
    // not count.
    EXPECT_EQ(g.FindPriorItemInDay(3, 1, t), nullptr);
    // A later start is needed: item 1 starts exactly at the given time and is passed over.
    EXPECT_EQ(g.FindNextItem(0, 1, T(2026, 12, 19, 8, 0))->Data().Kod, 2);
    EXPECT_EQ(g.FindNextItem(2, 1, T(2026, 12, 19, 8, 0))->Data().Kod, 3);
    EXPECT_EQ(g.IsItemHere(1, T(2026, 12, 19, 10, 59, 59, 999))->Data().Kod, 2);
    EXPECT_EQ(g.IsItemHere(1, T(2026, 12, 19, 11, 0)), nullptr);
    EXPECT_EQ(g.IsItemHere(2, T(2026, 12, 19, 10, 30)), nullptr);
    EXPECT_EQ(g.FindPriorItem(0, 99, t), nullptr);
}

TEST_F(GridMemoria, DropRules)
{
    Elem(1, 1, T(2026, 12, 19, 10, 0), 60);
    Elem(1, 2, T(2026, 12, 19, 11, 0), 60);
    TTervixIntervalItem* c = Elem(1, 3, T(2026, 12, 19, 14, 0), 60);
    Elem(1, 4, T(2026, 12, 19, 17, 0), 120);   // 17:00 - 19:00
    Elem(1, 5, T(2026, 12, 19, 20, 0), 60);
    TTervixIntervalItem* d = Elem(2, 6, T(2026, 12, 19, 8, 0), 90);
    struct Eset {
        const char* nev;
        TTervixIntervalItem* elem;
        int col, h, m;
        Qt::KeyboardModifiers mods;
        bool snap;
        bool ok;
        TModositas_Tipus tipus;
        bool csoport;
        const char* kezd;
    };
    // The item c fills 14:00 to 15:00. With no key or with Ctrl a point inside an item is refused,
    // the dragged item's own box included; 15:02 is rounded to 15:00, which touches the old box
    // without hitting it. Ctrl turns the move into a copy, and Shift marks it as a move of a
    // group.
    const Eset esetek[] = {
        {"mid-item refused", c, 0, 10, 30, Qt::NoModifier, true, false, tmt_Semmi, false, ""},
        {"Alt snaps to its start", c, 0, 10, 30, Qt::AltModifier, true, true, tmt_Move, false, "10:00"},
        {"Alt without snap keeps the point", c, 0, 10, 30, Qt::AltModifier, false, true, tmt_Move, false, "10:30"},
        {"Ctrl copies", c, 0, 16, 0, Qt::ControlModifier, true, true, tmt_Copy, false, "16:00"},
        {"Ctrl inside an item refused", c, 0, 10, 30, Qt::ControlModifier, true, false, tmt_Semmi, false, ""},
        {"Shift moves the chain", c, 0, 16, 0, Qt::ShiftModifier, true, true, tmt_Move, true, "16:00"},
        {"own box covers a short move", c, 0, 14, 30, Qt::NoModifier, true, false, tmt_Semmi, false, ""},
        {"free time is a move", c, 0, 15, 2, Qt::NoModifier, true, true, tmt_Move, false, "15:00"},
        // 90 minutes at 19:10 would run into 20:00; the gap after 19:00 is
        // 60 minutes, so it goes right behind the prior item
        {"too small gap takes the prior end", d, 0, 19, 10, Qt::NoModifier, true, true, tmt_Move, false, "19:00"},
        {"another machine", c, 2, 9, 0, Qt::NoModifier, true, true, tmt_Move, false, "09:00"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        g.ResetDrag();
        g.StartInnerDrag(e.elem);
        TModositasi_Info info;
        TTervixIntervalDataRecord rec;
        // PrepareDropAt works out the change without carrying it out, so the cases run one after
        // another on the same layout. The column is an index from 0, hence the key e.col + 1
        // below.
        EXPECT_EQ(g.PrepareDropAt(e.col, T(2026, 12, 19, e.h, e.m), e.mods, info, rec, e.snap), e.ok);
        if (!e.ok)
            continue;
        EXPECT_EQ(info.Tipus, e.tipus);
        EXPECT_EQ(info.EzCsoportos, e.csoport);
        EXPECT_EQ(DateTimeToQDateTime(info.Cel_Rekord.Kezdete).toString(QStringLiteral("HH:mm")),
                  QString::fromLatin1(e.kezd));
        EXPECT_EQ(info.Cel_Rekord.Gep_Kod, e.col + 1);
        EXPECT_EQ(info.Cel_Rekord.Kod, e.elem->Data().Kod);
    }
    // a record without key from outside is an insert; read-only refuses all
    g.ResetDrag();
    TTervixIntervalDataRecord uj;
    uj.Hossza_Perc = 30;
    g.StartOuterDrag(uj, {});
    TModositasi_Info info;
    TTervixIntervalDataRecord rec;
    ASSERT_TRUE(g.PrepareDropAt(1, T(2026, 12, 19, 10, 0), Qt::NoModifier, info, rec, true));
    EXPECT_EQ(info.Tipus, tmt_Edit);
    g.SetReadOnly(true);
    EXPECT_FALSE(g.PrepareDropAt(1, T(2026, 12, 19, 9, 0), Qt::NoModifier, info, rec, true));
    g.SetReadOnly(false);
    // through the pixels: 09:00 of the first day on the third machine
    const QRect cell = g.GetDataCellRect(3, 1);
    ASSERT_TRUE(g.PrepareDrop(cell.left() + 5, cell.top() + g.MinutesToPixels(9 * 60), Qt::NoModifier, info, rec,
                              true));
    EXPECT_EQ(rec.Gep_Kod, 3);
    EXPECT_EQ(DateOf(rec.Kezdete), EncodeDate(2026, 12, 19));
    // One pixel is about 12.4 minutes, so a time that came through pixels is checked to within a
    // quarter of an hour.
    EXPECT_NEAR(TimeOf(rec.Kezdete) * 24, 9.0, 0.25);
    g.ResetDrag();
    EXPECT_FALSE(g.PrepareDropAt(1, T(2026, 12, 19, 9, 0), Qt::NoModifier, info, rec, true));   // no drag
}

TEST_F(GridMemoria, BoxColoursHatchesAndAnItemCrossingMidnight)
{
    const TColor piros = 0x0000FF;   // red as 0x00BBGGRR
    Elem(1, 1, T(2026, 12, 19, 2, 0), 600, piros);
    TTervixIntervalItem* kesz = Elem(2, 2, T(2026, 12, 19, 2, 0), 600, piros);
    // SetData takes a whole record: the data are fetched, changed and set again, so that the other
    // fields keep their values.
    TTervixIntervalDataRecord r = kesz->Data();
    r.Ok = true;
    kesz->SetData(r);
    TTervixIntervalItem* hib = Elem(3, 3, T(2026, 12, 19, 2, 0), 600, 0xFFFFFF);
    r = hib->Data();
    r.Taska_Kod = 77;
    r.Problema = true;
    hib->SetData(r);
    // 22:00 and 240 minutes end at 02:00 of the next day: 23:00 in the first row and 01:00 in the
    // second are inside, 21:00 and 03:00 outside.
    Elem(4, 4, T(2026, 12, 19, 22, 0), 240, piros);

    QImage im = Kep();
    EXPECT_EQ(Pont(im, 1, 1, 7, 0), QColor(255, 0, 0));
    EXPECT_EQ(Pont(im, 2, 1, 7, 0), QColor(255, 0, 0)) << "finished items keep their colour with ColorKesz";
    EXPECT_EQ(Pont(im, 4, 1, 23, 0), QColor(255, 0, 0));
    EXPECT_EQ(Pont(im, 4, 2, 1, 0), QColor(255, 0, 0)) << "the part after midnight is in the next row";
    EXPECT_NE(Pont(im, 4, 2, 3, 0), QColor(255, 0, 0));
    EXPECT_NE(Pont(im, 4, 1, 21, 0), QColor(255, 0, 0));
    // the problem's red cross-hatch over a white box
    const QRect cell = g.GetDataCellRect(3, 1);
    int pirosPont = 0, feherPont = 0;
    // The window from 04:00 to 11:00 leaves out the frame, and the first 100 pixels are skipped.
    // Both colours must appear in number: red alone would be a filled box, white alone a box
    // without the hatch.
    for (int y = cell.top() + g.MinutesToPixels(4 * 60); y < cell.top() + g.MinutesToPixels(11 * 60); ++y)
        for (int x = cell.left() + 100; x < cell.right() - 5; ++x) {
            const QColor c = im.pixelColor(x, y);
            pirosPont += c == QColor(255, 0, 0);
            feherPont += c == QColor(255, 255, 255);
        }
    EXPECT_GT(pirosPont, 100);
    EXPECT_GT(feherPont, 100);

    g.SetColorKesz(false);
    im = Kep();
    EXPECT_EQ(Pont(im, 2, 1, 7, 0), QColor(192, 192, 192)) << "finished and ColorKesz off: silver";
    EXPECT_EQ(Pont(im, 1, 1, 7, 0), QColor(255, 0, 0));
    g.SetFilterValue(5);
    g.SetFiltered(true);
    im = Kep();
    // This item is not finished, so its silver comes from the filter and not from ColorKesz, which
    // is still off.
    EXPECT_EQ(Pont(im, 1, 1, 7, 0), QColor(192, 192, 192)) << "another job bag than the filter's: silver";
}

TEST_F(GridMemoria, BoxesTooSmallForAColourAreTheirFrameAndKeepTheGapsBetween)
{
    // Cells are 116 pixels a day: twelve minutes are one pixel, only the frame.
    const TColor piros = 0x0000FF;
    Elem(1, 1, T(2026, 12, 19, 7, 0), 60, piros);   // rows 34..38, red inside
    // Twelve minutes are 0.97 pixels. 08:00 is 480 * 116 / 1440 = 38.7, row 39, and each further
    // item lands one row lower, down to 08:48 at 42.5, row 43. The one at 09:24 falls on 45.4,
    // leaving row 44 empty.
    for (int k = 0; k < 5; ++k)
        Elem(1, 10 + k, T(2026, 12, 19, 8, 12 * k), 12, piros);   // rows 39..43
    Elem(1, 20, T(2026, 12, 19, 9, 24), 12, piros);                // row 45
    const QImage im = Kep();
    const QRect c = g.GetDataCellRect(1, 1);
    auto sor = [&](int y) { return im.pixelColor(c.right() - 3, c.top() + y); };
    const QColor keret(201, 201, 201);
    EXPECT_EQ(sor(34), keret);
    EXPECT_EQ(sor(36), QColor(255, 0, 0));
    EXPECT_EQ(sor(38), keret);
    for (int y = 39; y <= 43; ++y)
        EXPECT_EQ(sor(y), keret) << y;
    EXPECT_EQ(sor(44), QColor(Qt::white)) << "the gap between two runs stays empty";
    EXPECT_EQ(sor(45), keret);
    EXPECT_EQ(sor(46), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(c.left(), c.top() + 41), keret) << "the frame spans the cell";
    EXPECT_EQ(im.pixelColor(c.right() + 1, c.top() + 41), QColor(192, 192, 192)) << "the cell line beside it";
}

TEST_F(GridMemoria, NightShiftBandColouredByItsDay)
{
    TMuszak ej;
    ej.szam = 3;
    // The shift runs from 22:00 to 06:00 and so lies in two rows. The day it begins on decides
    // about the whole of it, the hours after midnight included.
    ej.kezd = EncodeTime(22, 0, 0, 0);
    ej.tart = EncodeTime(8, 0, 0, 0);
    ej.hetkoznap = true;   // not on Saturday and Sunday
    g.GetDataCols(0)->SetMuszak(1, ej);
    TMuszak nulla;
    nulla.szam = 1;
    nulla.kezd = EncodeTime(12, 0, 0, 0);
    nulla.tart = 0;   // still a quarter-hour band
    g.GetDataCols(0)->SetMuszak(2, nulla);
    g.GetDataCols(0)->SetMuszakSzam(2);
    const QColor halvanyZold(192, 220, 192);
    const QImage im = Kep();
    // rows: Saturday, Sunday, Monday, Tuesday
    EXPECT_EQ(Pont(im, 1, 1, 23, 0), halvanyZold) << "Saturday evening: the shift does not work";
    EXPECT_EQ(Pont(im, 1, 2, 3, 0), halvanyZold) << "Sunday 3:00 continues Saturday's shift";
    EXPECT_EQ(Pont(im, 1, 2, 23, 0), halvanyZold);
    EXPECT_EQ(Pont(im, 1, 3, 23, 0), QColor(Qt::white)) << "Monday evening works";
    EXPECT_EQ(Pont(im, 1, 3, 3, 0), halvanyZold) << "Monday 3:00 continues Sunday's";
    EXPECT_EQ(Pont(im, 1, 4, 3, 0), QColor(Qt::white)) << "Tuesday 3:00 continues Monday's";
    EXPECT_EQ(Pont(im, 1, 2, 9, 0), QColor(Qt::white)) << "no band";
    const QRect c = g.GetDataCellRect(1, 1);
    // Noon is at pixel 58 and a quarter of an hour later at 59.2, so the pixel after noon's still
    // lies in the narrow band.
    EXPECT_EQ(im.pixelColor(c.right() - 3, c.top() + g.MinutesToPixels(12 * 60) + 1), halvanyZold)
        << "a shift of no length shows a quarter hour";
}

TEST_F(GridMemoria, RightClicksAndSelection)
{
    Elem(2, 7, T(2026, 12, 19, 8, 0), 600);
    // The handlers report indexes from 0, while the cell rectangles count the day column and the
    // title row as 0: a click on title cell 3 gives 2, one on day row 1 gives 0. The -1 marks a
    // handler that was not called.
    int cim = -1, sor = -1, adat = -1;
    TTervixIntervalItem* kattintott = nullptr;
    g.OnRightClickTitle = [&](QObject*, int, int, int c) { cim = c; };
    g.OnRightClickFirstCol = [&](QObject*, int, int, int r) { sor = r; };
    g.OnRightClick = [&](QObject*, int, int, TTervixIntervalItem* it, int c, TDateTime, Qt::KeyboardModifiers) {
        adat = c;
        kattintott = it;
    };
    int valtozas = 0;
    g.SelectionChanged = [&](QObject*) { ++valtozas; };
    const QRect harmadik = g.GetDataCellRect(3, 0);
    QTest::mouseClick(&g, Qt::RightButton, Qt::NoModifier, harmadik.center());
    EXPECT_EQ(cim, 2);
    QTest::mouseClick(&g, Qt::RightButton, Qt::NoModifier, g.GetDataCellRect(0, 1).center());
    EXPECT_EQ(sor, 0);
    const QRect c = g.GetDataCellRect(2, 1);
    const QPoint p(c.left() + 30, c.top() + g.MinutesToPixels(12 * 60));
    QTest::mouseClick(&g, Qt::RightButton, Qt::NoModifier, p);
    EXPECT_EQ(adat, 1);
    ASSERT_NE(kattintott, nullptr);
    EXPECT_EQ(kattintott->Data().Kod, 7);
    EXPECT_EQ(g.SelectedItemID().toInt(), 7);
    // The right click selects the item too; the clicks on the title and the day column changed
    // nothing, so this is the first notification.
    EXPECT_EQ(valtozas, 1);
    QTest::mouseClick(&g, Qt::LeftButton, Qt::NoModifier, p);   // the same item again
    EXPECT_EQ(valtozas, 1);
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_TRUE(g.SelectedItemID().isNull());
    EXPECT_EQ(valtozas, 2);
}

TEST_F(GridMemoria, SavedViewListsTheMachines)
{
    TDateTime kezd = 0;
    int napok = 0;
    QStringList gepek;
    g.SaveView(kezd, napok, gepek);
    EXPECT_EQ(kezd, EncodeDate(2026, 12, 19));
    EXPECT_EQ(napok, 4);
    EXPECT_EQ(gepek, QStringList({QString::fromUtf8("1=Gép 1"), QString::fromUtf8("2=Gép 2"), QString::fromUtf8("3=Gép 3"),
                                  QString::fromUtf8("4=Gép 4")}));
    EXPECT_FALSE(g.ViewSavedHere());
    g.SaveViewToHere();
    // The list decides which machines are shown, in what order and under what name: Négyes comes
    // first though its key is 4. The view saved before is not overwritten, as the next load shows.
    g.LoadView(7, {QStringLiteral("4=Négyes"), QStringLiteral("2=Kettes")}, EncodeDate(2026, 12, 21));
    EXPECT_EQ(g.DataColumnCount(), 2);
    EXPECT_EQ(g.GetDataCols(0)->MachineName(), QString::fromUtf8("Négyes"));
    EXPECT_EQ(g.Days(), 7);
    g.LoadViewFromHere();
    EXPECT_EQ(g.DataColumnCount(), 4);
    EXPECT_EQ(g.StartDate(), EncodeDate(2026, 12, 19));
    g.ClearSavedView();
    EXPECT_FALSE(g.ViewSavedHere());
}

TEST_F(GridMemoria, CircleAnimationHoldsEachEndOnce)
{
    QTimer* kor = nullptr;
    for (QTimer* t : g.findChildren<QTimer*>())
        if (t->interval() == 100)
            kor = t;
    ASSERT_NE(kor, nullptr);
    EXPECT_FALSE(kor->isActive());
    g.SetCircleAnimation(true);
    EXPECT_TRUE(kor->isActive());
    QList<int> sugarak;
    for (int i = 0; i < 24; ++i) {
        // The signal is raised by hand, so 24 steps take no waiting; no event loop runs here that
        // could add a tick of its own.
        ASSERT_TRUE(QMetaObject::invokeMethod(kor, "timeout"));
        sugarak << g.DrawCircleRadius();
    }
    // Ten steps from 10 up to 100, 100 once more, ten steps down to 0, 0 once more, then up again:
    // an end is held for one extra tick before the direction turns.
    EXPECT_EQ(sugarak, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0,
                                   0, 10, 20}));
    g.SetCircleAnimation(false);
    EXPECT_FALSE(kor->isActive());
}

TEST(GridNyomtatas, PrintScaleOnALandscapePage)
{
    double fx = 0, fy = 0;
    // The margin of 200 comes off on both sides: (4000 - 400) / 1000 = 3.6 and (2800 - 400) / 500
    // = 4.8. With false both directions take the smaller factor, which keeps the proportions.
    TTervixIntervalGrid::PrintScale(1000, 500, 4000, 2800, 200, true, fx, fy);
    EXPECT_DOUBLE_EQ(fx, 3.6);
    EXPECT_DOUBLE_EQ(fy, 4.8);
    TTervixIntervalGrid::PrintScale(1000, 500, 4000, 2800, 200, false, fx, fy);
    EXPECT_DOUBLE_EQ(fx, 3.6);
    EXPECT_DOUBLE_EQ(fy, 3.6);
}

}  // namespace

}  // namespace test_gridido

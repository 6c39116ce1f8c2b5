/*
 * Checks the conversions between day numbers and Qt's date types, and the calendar arithmetic on
 * top of them. A day number counts from 1899-12-30, and its fraction counts forward from midnight
 * even when the number is negative, so -1.25 is 06:00 on 1899-12-29. Numbers below zero therefore
 * do not follow the time line, and many cases sit around day 0 for that reason. Encoded dates and
 * literal numbers serve as input and as expected results, and round trips must be exact to the
 * millisecond.
 */
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTime>

#include <gtest/gtest.h>

#include <cmath>

namespace test_datetime {

using tvxtest::RaisedMessage;

namespace {

// Shows the moment down to the millisecond, so a mismatch can be read in the test output.
std::string Str(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}

}  // namespace

TEST(DateTime, DayNumbersMapToTheRtlCalendar)
{
    struct Case {
        double value;
        const char* expected;
    };
    // The whole part picks the day and the size of the fraction picks the time: -2.75 is day -2,
    // 1899-12-28, at 0.75, which is 18:00. So 0.5 and -0.5 are the same noon. Near midnight, 0.6
    // ms before it rounds to .999 and 0.4 ms before it moves to the next day. The last case is day
    // -1 just short of midnight and moves up to day 0, not down to day -2.
    const Case cases[] = {
        {0.0, "1899-12-30 00:00:00.000"},
        {1.0, "1899-12-31 00:00:00.000"},
        {2.0, "1900-01-01 00:00:00.000"},
        {0.5, "1899-12-30 12:00:00.000"},
        {-0.5, "1899-12-30 12:00:00.000"},   // the fraction counts forward from midnight
        {-1.0, "1899-12-29 00:00:00.000"},
        {-1.25, "1899-12-29 06:00:00.000"},
        {-2.75, "1899-12-28 18:00:00.000"},
        {35065.0, "1996-01-01 00:00:00.000"},
        {45658.75, "2025-01-01 18:00:00.000"},
        {-693593.0, "0001-01-01 00:00:00.000"},
        {2958465.0 + 86399999.0 / 86400000.0, "9999-12-31 23:59:59.999"},
        // Rounded to the millisecond, up to the next midnight where it must.
        {1.0 - 0.6 / 86400000.0, "1899-12-30 23:59:59.999"},
        {1.0 - 0.4 / 86400000.0, "1899-12-31 00:00:00.000"},
        {-1.0 - 0.9999999999, "1899-12-30 00:00:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Str(DateTimeToQDateTime(c.value)), c.expected);
        // The separate date and time conversions must agree with the combined one, also where
        // rounding moves the value to the next day.
        const QDateTime dt = DateTimeToQDateTime(c.value);
        EXPECT_EQ(DateTimeToQDate(c.value), dt.date());
        EXPECT_EQ(DateTimeToQTime(c.value), dt.time());
    }
}

TEST(DateTime, QDateTimeRoundTripsExactly)
{
    // Every millisecond of the last second of a day, around day 0 and far out.
    const QDate dates[] = {QDate(1899, 12, 30), QDate(1899, 12, 29), QDate(1899, 12, 31),
                           QDate(1, 1, 1),      QDate(1753, 1, 1),   QDate(2024, 2, 29),
                           QDate(9999, 12, 31)};
    for (const QDate& date : dates) {
        for (int ms = 86399000; ms < 86400000; ++ms) {
            const QDateTime dt(date, QTime::fromMSecsSinceStartOfDay(ms));
            const TDateTime v = QDateTimeToDateTime(dt);
            ASSERT_EQ(DateTimeToQDateTime(v), dt) << Str(dt);
        }
        for (int ms = 0; ms < 1000; ++ms) {
            const QDateTime dt(date, QTime::fromMSecsSinceStartOfDay(ms));
            ASSERT_EQ(DateTimeToQDateTime(QDateTimeToDateTime(dt)), dt) << Str(dt);
        }
    }

    // Random moments over the whole range, negative day numbers included.
    QRandomGenerator rng(20240229);
    // The upper bound is exclusive, so the days run from 0001-01-01 to 9999-12-31.
    for (int i = 0; i < 200000; ++i) {
        const qint64 day = rng.bounded(-693593, 2958466);
        const int ms = int(rng.bounded(86400000));
        // Julian day 2415019 is 1899-12-30, which is day 0 here.
        const QDateTime dt(QDate::fromJulianDay(2415019 + day), QTime::fromMSecsSinceStartOfDay(ms));
        const TDateTime v = QDateTimeToDateTime(dt);
        // However late the time is, the fraction may not spill into the whole part, or the date
        // would shift by a day.
        ASSERT_EQ(std::trunc(v), double(day)) << Str(dt);
        ASSERT_EQ(DateTimeToQDateTime(v), dt) << Str(dt);
        ASSERT_EQ(QDateToDateTime(dt.date()), double(day));
        ASSERT_EQ(DateTimeToQTime(v), dt.time()) << Str(dt);
        ASSERT_EQ(QTimeToDateTime(dt.time()), ms / MSecsPerDay);
        ASSERT_EQ(DateTimeToQDateTime(EncodeDateTime(dt.date().year(), dt.date().month(),
                                                     dt.date().day(), dt.time().hour(),
                                                     dt.time().minute(), dt.time().second(),
                                                     dt.time().msec())),
                  dt);
    }
}

TEST(DateTime, InvalidValuesConvertToInvalidQt)
{
    for (double v : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(DateTimeToQDateTime(v).isValid());
        EXPECT_FALSE(DateTimeToQDate(v).isValid());
        // Set to 1 beforehand, so a sum of 0 shows that DecodeDate really wrote its outputs.
        int y = 1, m = 1, d = 1;
        DecodeDate(v, y, m, d);
        EXPECT_EQ(y + m + d, 0);
    }
    // The other way round, an invalid Qt value becomes 0.0, the same number as midnight on
    // 1899-12-30, so the number alone does not tell them apart.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
    EXPECT_EQ(QDateToDateTime(QDate()), 0.0);
    EXPECT_EQ(QTimeToDateTime(QTime()), 0.0);
}

TEST(DateTime, EncodeAndDecode)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    // 2000-01-01 is day 36526, and 31 + 28 days later comes 36585.
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585.0);
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    // Before day 0 the time is subtracted from the day, -1 - 0.25; from day 0 on it is added.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 6, 0, 0, 0), 0.25);

    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(-1.25, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", y, mo, d, h, mi, s, ms),
              QStringLiteral("1899-12-29 06:00:00.000"));
    DecodeDateTime(EncodeDateTime(2024, 12, 31, 23, 59, 59, 999), y, mo, d, h, mi, s, ms);
    EXPECT_EQ(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", y, mo, d, h, mi, s, ms),
              QStringLiteral("2024-12-31 23:59:59.999"));

    struct Bad {
        int y, m, d;
    };
    // Years are limited to 1 to 9999, and 29 February needs a leap year. The Try form reports a
    // bad date by returning false, the plain form by raising.
    for (const Bad& b : {Bad{2023, 2, 29}, Bad{2024, 13, 1}, Bad{2024, 0, 1}, Bad{0, 1, 1},
                         Bad{10000, 1, 1}, Bad{2024, 4, 31}, Bad{2024, 1, 0}}) {
        SCOPED_TRACE(QString::asprintf("%d-%d-%d", b.y, b.m, b.d).toStdString());
        TDateTime out = 7;
        EXPECT_FALSE(TryEncodeDate(b.y, b.m, b.d, out));
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { EncodeDate(b.y, b.m, b.d); }),
                  QStringLiteral("Invalid argument to date encode"));
    }
    struct BadTime {
        int h, m, s, ms;
    };
    // Each case puts one field just outside its range; 24:00 is refused too and is not read as the
    // next midnight.
    for (const BadTime& b : {BadTime{24, 0, 0, 0}, BadTime{-1, 0, 0, 0}, BadTime{0, 60, 0, 0},
                             BadTime{0, 0, 60, 0}, BadTime{0, 0, 0, 1000}}) {
        SCOPED_TRACE(QString::asprintf("%d:%d:%d.%d", b.h, b.m, b.s, b.ms).toStdString());
        TDateTime out;
        EXPECT_FALSE(TryEncodeTime(b.h, b.m, b.s, b.ms, out));
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { EncodeTime(b.h, b.m, b.s, b.ms); }),
                  QStringLiteral("Invalid argument to time encode"));
    }
    // Either half alone is enough to fail: first a bad date with a good time, then the reverse.
    EXPECT_THROW(EncodeDateTime(2024, 2, 30, 0, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeDateTime(2024, 2, 3, 0, 61, 0, 0), EConvertError);
}

TEST(DateTime, DatePartsAndWeekdays)
{
    const TDateTime sat = EncodeDate(2024, 6, 15);
    // The two functions number the week differently: DayOfWeek runs from Sunday = 1 to Saturday =
    // 7, DayOfTheWeek from Monday = 1 to Sunday = 7.
    EXPECT_EQ(DayOfWeek(sat), 7);
    EXPECT_EQ(DayOfTheWeek(sat), 6);
    EXPECT_EQ(DayOfWeek(sat + 1), 1);      // Sunday
    EXPECT_EQ(DayOfTheWeek(sat + 1), 7);
    EXPECT_EQ(DayOfWeek(sat + 2.99), 2);   // Monday evening
    EXPECT_EQ(DayOfTheWeek(sat + 2.99), 1);
    EXPECT_EQ(DayOfWeek(0), 7);            // 1899-12-30 was a Saturday
    // The day of -1.5 is found by cutting towards zero, which gives -1; rounding down would give
    // -2, a Thursday.
    EXPECT_EQ(DayOfWeek(-1.5), 6);         // 1899-12-29, Friday
    EXPECT_EQ(DayOfTheWeek(-1.5), 5);
    EXPECT_EQ(DayOfWeek(-7), 7);

    EXPECT_EQ(DateOf(-1.25), -1.0);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_EQ(DateOf(45658.75), 45658.0);
    EXPECT_EQ(TimeOf(45658.75), 0.75);
    // 1e-12 of a day is far below half a millisecond, so both halves must see the next midnight;
    // otherwise the date would be 1 with a time of 0.
    EXPECT_EQ(DateOf(2 - 1e-12), 2.0);     // rounds up to midnight
    EXPECT_EQ(TimeOf(2 - 1e-12), 0.0);

    // Both lie on day 0, although their signs differ.
    EXPECT_TRUE(SameDate(-0.5, 0.75));
    EXPECT_TRUE(SameDate(-1.1, -1.9));
    EXPECT_FALSE(SameDate(-1.1, 1.1));
    EXPECT_FALSE(SameDate(10.999, 11.0));

    EXPECT_EQ(YearOf(EncodeDate(2024, 2, 29)), 2024);
    EXPECT_EQ(MonthOf(EncodeDate(2024, 2, 29)), 2);
    EXPECT_EQ(DayOf(EncodeDate(2024, 2, 29)), 29);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2024, 4), 30);
    // A month outside 1 to 12 has no days, and nothing is raised.
    EXPECT_EQ(DaysInAMonth(2024, 13), 0);
}

TEST(DateTime, MonthAndYearBoundaries)
{
    const TDateTime t = EncodeTime(13, 45, 0, 0);
    EXPECT_EQ(StartOfTheMonth(EncodeDate(2024, 2, 17) + t), EncodeDate(2024, 2, 1));
    // A period ends at its last millisecond, not at the start of the next one.
    EXPECT_EQ(EndOfTheMonth(EncodeDate(2024, 2, 17) + t),
              EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(EndOfTheMonth(EncodeDate(2023, 12, 1)), EncodeDateTime(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(StartOfTheYear(EncodeDate(2024, 7, 4) + t), EncodeDate(2024, 1, 1));
    EXPECT_EQ(EndOfTheYear(EncodeDate(2024, 7, 4)), EncodeDateTime(2024, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(StartOfTheDay(EncodeDate(2024, 7, 4) + t), EncodeDate(2024, 7, 4));
    EXPECT_EQ(EndOfTheDay(EncodeDate(2024, 7, 4) + t), EncodeDateTime(2024, 7, 4, 23, 59, 59, 999));
    // On a negative day a later time is a smaller number, so the end of day -1 lies close to -2.
    EXPECT_EQ(EndOfTheDay(-1.25), EncodeDateTime(1899, 12, 29, 23, 59, 59, 999));
    EXPECT_EQ(StartOfTheMonth(-1.25), EncodeDate(1899, 12, 1));
}

TEST(DateTime, IncrementsFollowTheTimeLine)
{
    struct Case {
        const char* name;
        TDateTime result;
        TDateTime expected;
    };
    const TDateTime noon = EncodeDateTime(2024, 1, 31, 12, 0, 0, 0);
    // A day missing in the target month is clipped to its last day, so 31 January goes to 29
    // February in 2024 and 28 February in 2025. Across day 0 plain addition fails: -0.25 is 06:00
    // on day 0, and one day later is 1.25, while -0.25 + 1 = 0.75 would be 18:00 on the same day.
    const Case cases[] = {
        {"month clips to end", IncMonth(noon), EncodeDateTime(2024, 2, 29, 12, 0, 0, 0)},
        {"month clips non-leap", IncMonth(noon, 13), EncodeDateTime(2025, 2, 28, 12, 0, 0, 0)},
        {"month back", IncMonth(noon, -2), EncodeDateTime(2023, 11, 30, 12, 0, 0, 0)},
        {"month across day 0", IncMonth(EncodeDateTime(1899, 12, 15, 6, 0, 0, 0), 1),
         EncodeDateTime(1900, 1, 15, 6, 0, 0, 0)},
        {"month into negative", IncMonth(EncodeDateTime(1900, 1, 15, 6, 0, 0, 0), -1),
         EncodeDateTime(1899, 12, 15, 6, 0, 0, 0)},
        {"year from 29 Feb", IncYear(EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28)},
        {"day", IncDay(noon, 1), EncodeDateTime(2024, 2, 1, 12, 0, 0, 0)},
        {"day across 0 forwards", IncDay(-0.25), 1.25},
        {"day across 0 backwards", IncDay(0.25, -1), -1.25},
        {"day negative", IncDay(-1.25, -1), -2.25},
        {"week", IncWeek(noon, -1), EncodeDateTime(2024, 1, 24, 12, 0, 0, 0)},
        {"hour over midnight", IncHour(EncodeDateTime(2024, 12, 31, 23, 30, 0, 0)),
         EncodeDateTime(2025, 1, 1, 0, 30, 0, 0)},
        {"hour across 0", IncHour(-1.25, 24), 0.25},
        {"minute", IncMinute(noon, -90), EncodeDateTime(2024, 1, 31, 10, 30, 0, 0)},
        {"second", IncSecond(EncodeDateTime(2024, 1, 31, 23, 59, 59, 0)),
         EncodeDate(2024, 2, 1)},
        {"millisecond", IncMilliSecond(EncodeDate(2024, 2, 1), -1),
         EncodeDateTime(2024, 1, 31, 23, 59, 59, 999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Str(DateTimeToQDateTime(c.result)), Str(DateTimeToQDateTime(c.expected)));
        // The text cannot tell -0.25 from 0.25, as both are 06:00 on day 0; this check can. The
        // tolerance of 1e-9 days is less than a tenth of a millisecond.
        EXPECT_NEAR(c.result, c.expected, 1e-9);
    }
}

TEST(DateTime, BetweenCountsWholeUnits)
{
    struct Case {
        const char* name;
        TDateTime a, b;
        qint64 days, hours, minutes, seconds, msecs;
    };
    const TDateTime d = EncodeDate(2024, 3, 1);
    // The counts are distances without a sign and are cut to whole units: 0.2 days are 4.8 hours
    // and count as 4. They follow real time and not the difference of the numbers: -2.75 to -1.25
    // is 18:00 to 06:00 the next day, 12 hours, though the numbers are 1.5 apart.
    const Case cases[] = {
        {"same", d, d, 0, 0, 0, 0, 0},
        {"one day", d, d + 1, 1, 24, 1440, 86400, 86400000},
        {"reversed", d + 1, d, 1, 24, 1440, 86400, 86400000},
        {"just under a day", d, IncMilliSecond(d + 1, -1), 0, 23, 1439, 86399, 86399999},
        // Float noise of less than half a millisecond does not lose a unit.
        {"fudge", d, d + 1 - 1e-10, 1, 24, 1440, 86400, 86400000},
        {"fudge minutes", d, d + 10 * OneMinute, 0, 0, 10, 600, 600000},
        {"across day 0", -1.25, 0.25, 1, 24, 1440, 86400, 86400000},
        {"negative span", -2.75, -1.25, 0, 12, 720, 43200, 43200000},
        {"evening to morning", d + 0.9, d + 1.1, 0, 4, 288, 17280, 17280000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DaysBetween(c.a, c.b), c.days);
        EXPECT_EQ(HoursBetween(c.a, c.b), c.hours);
        EXPECT_EQ(MinutesBetween(c.a, c.b), c.minutes);
        EXPECT_EQ(SecondsBetween(c.a, c.b), c.seconds);
        EXPECT_EQ(MilliSecondsBetween(c.a, c.b), c.msecs);
    }
    EXPECT_EQ(WeeksBetween(d, d + 13.99), 1);
    EXPECT_EQ(WeeksBetween(d, d + 14), 2);
}

TEST(DateTime, NowMatchesTheClock)
{
    const QDateTime before = QDateTime::currentDateTime();
    const TDateTime now = Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime got = DateTimeToQDateTime(now);
    // The clock is read before and after Now(), which must fall in between; the extra millisecond
    // leaves room for rounding up.
    EXPECT_LE(before.msecsTo(got), before.msecsTo(after) + 1);
    EXPECT_GE(before.msecsTo(got), 0);
    const TDateTime today = Date();
    EXPECT_EQ(today, std::trunc(today));
    // Midnight may pass between Now() and Date(), so the following day is accepted as well.
    EXPECT_TRUE(today == DateOf(now) || today == DateOf(now) + 1);
    EXPECT_GE(Time(), 0.0);
    EXPECT_LT(Time(), 1.0);
}

}  // namespace test_datetime

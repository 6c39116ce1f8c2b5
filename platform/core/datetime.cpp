/*
 * Converts between day-number doubles and Qt's date classes and does calendar arithmetic on them.
 * Most routines split a value with ToStamp into a whole day and a millisecond of the day, work on
 * those integers and rebuild the double with FromStamp. A value that ToStamp rejects raises
 * nothing; the caller picks the fallback, such as an invalid QDate, zero or the unchanged input.
 * The file keeps no state.
 */
#include "platform/core/datetime.h"

#include "platform/core/exceptions.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace {

constexpr qint64 kMSecsPerDay = 86400000;
// Beyond this the millisecond no longer fits exactly in a double day number.
constexpr double kMaxDays = 1.0e8;
// Julian day of day 0 (1899-12-30).
constexpr qint64 kEpochJulianDay = 2415019;

// A day number split into its day and its millisecond of the day.
struct TStamp {
    // Negative before day 0, while MSec still counts forwards: -1.25 is Day -1 with MSec 21600000.
    qint64 Day = 0;
    qint64 MSec = 0;   // 0 .. kMSecsPerDay - 1
    qint64 Linear() const { return Day * kMSecsPerDay + MSec; }
};

// Returns false and leaves stamp untouched when the value is rejected. -0.25 truncates to day 0,
// so it gives the same stamp as 0.25.
bool ToStamp(double value, TStamp& stamp)
{
    // NaN compares false with any limit, so it needs the separate isfinite test.
    if (!std::isfinite(value) || std::fabs(value) > kMaxDays)
        return false;
    const double day = std::trunc(value);
    // Negative values keep their fraction counting forwards from midnight.
    const double frac = std::fabs(value - day);
    stamp.Day = qint64(day);
    stamp.MSec = std::llround(frac * MSecsPerDay);
    // The fraction can round up to a whole day. The carry goes forwards for negative days too:
    // -1.9999999999 becomes Day 0, MSec 0.
    if (stamp.MSec >= kMSecsPerDay) {
        stamp.MSec -= kMSecsPerDay;
        ++stamp.Day;
    }
    return true;
}

TStamp FromLinear(qint64 msecs)
{
    TStamp s;
    s.Day = msecs / kMSecsPerDay;
    s.MSec = msecs % kMSecsPerDay;
    // Integer division truncates toward zero, so a negative remainder borrows a day: -1 ms becomes
    // Day -1, MSec 86399999.
    if (s.MSec < 0) {
        s.MSec += kMSecsPerDay;
        --s.Day;
    }
    return s;
}

double FromStamp(qint64 day, qint64 msec)
{
    const double t = double(msec) / MSecsPerDay;
    // The inverse of ToStamp: below day 0 the fraction is subtracted, so day -1 with 21600000 ms
    // gives -1.25.
    return day >= 0 ? double(day) + t : double(day) - t;
}

double FromStamp(const TStamp& s)
{
    return FromStamp(s.Day, s.MSec);
}

QDate DayToQDate(qint64 day)
{
    return QDate::fromJulianDay(kEpochJulianDay + day);
}

qint64 QDateToDay(const QDate& date)
{
    return date.toJulianDay() - kEpochJulianDay;
}

// Adds on the integer time line because doubles below day 0 do not run in time order within a day.
// -1.25 plus 12 hours is -64800000 + 43200000 = -21600000 ms, which is Day -1, MSec 64800000, or
// -1.75; adding 0.5 to the double would give -0.75, a day too late.
TDateTime IncLinear(TDateTime value, qint64 msecs)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    return FromStamp(FromLinear(s.Linear() + msecs));
}

// Also returns 0 when either value is rejected, which callers cannot tell from two equal moments.
qint64 MSecsBetween(TDateTime a, TDateTime b)
{
    TStamp sa, sb;
    if (!ToStamp(a, sa) || !ToStamp(b, sb))
        return 0;
    return std::abs(sa.Linear() - sb.Linear());
}

}  // namespace

QDateTime DateTimeToQDateTime(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return QDateTime();
    return QDateTime(DayToQDate(s.Day), QTime::fromMSecsSinceStartOfDay(int(s.MSec)));
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    const QDate date = value.date();
    if (!date.isValid())
        return 0;
    const QTime time = value.time();
    return FromStamp(QDateToDay(date), time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

QDate DateTimeToQDate(TDateTime value)
{
    TStamp s;
    return ToStamp(value, s) ? DayToQDate(s.Day) : QDate();
}

QTime DateTimeToQTime(TDateTime value)
{
    TStamp s;
    return ToStamp(value, s) ? QTime::fromMSecsSinceStartOfDay(int(s.MSec)) : QTime();
}

TDateTime QDateToDateTime(const QDate& value)
{
    return value.isValid() ? double(QDateToDay(value)) : 0.0;
}

TDateTime QTimeToDateTime(const QTime& value)
{
    return value.isValid() ? value.msecsSinceStartOfDay() / MSecsPerDay : 0.0;
}

// Writes result only on success, as does TryEncodeTime.
bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > DaysInAMonth(year, month))
        return false;
    result = double(QDateToDay(QDate(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0
        || msec > 999)
        return false;
    // The largest total, 23:59:59.999, is 86399999, which fits an int and keeps the fraction below
    // 1.
    result = ((hour * 60 + min) * 60 + sec) * 1000 + msec;
    result /= MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime result;
    if (!TryEncodeTime(hour, min, sec, msec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec)
{
    const TDateTime date = EncodeDate(year, month, day);
    const TDateTime time = EncodeTime(hour, min, sec, msec);
    // Adding the two doubles would be wrong before day 0: 1899-12-29 06:00 is -1.25, not -1 +
    // 0.25. Rounding recovers the whole millisecond from the time fraction.
    return FromStamp(qint64(date), std::llround(time * MSecsPerDay));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    TStamp s;
    if (!ToStamp(value, s)) {
        year = month = day = 0;
        return;
    }
    DayToQDate(s.Day).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec)
{
    TStamp s;
    if (!ToStamp(value, s)) {
        hour = min = sec = msec = 0;
        return;
    }
    // Peels off the units from the smallest up: 12345678 leaves 678 ms, then 45 s, 25 min and 3 h.
    qint64 t = s.MSec;
    msec = int(t % 1000);
    t /= 1000;
    sec = int(t % 60);
    t /= 60;
    min = int(t % 60);
    hour = int(t / 60);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
                    int& hour, int& min, int& sec, int& msec)
{
    // Both calls round the value alike, so a time that rounds up to midnight comes with the next
    // day's date.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, min, sec, msec);
}

// Takes date and time from one clock reading; separate calls to Date and Time could fall on either
// side of midnight.
TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return QDateToDateTime(QDate::currentDate());
}

TDateTime Time()
{
    return QTimeToDateTime(QTime::currentTime());
}

TDateTime DateOf(TDateTime value)
{
    TStamp s;
    // A rejected value is just truncated, so NaN and infinities pass through.
    return ToStamp(value, s) ? double(s.Day) : std::trunc(value);
}

TDateTime TimeOf(TDateTime value)
{
    TStamp s;
    // Never negative, even before day 0: -1.25 gives 0.25.
    return ToStamp(value, s) ? s.MSec / MSecsPerDay : 0.0;
}

// The added 7 lifts the negative remainder of early days into 0..6: day -8 gives -2, then 5, and
// the result 6, a Friday.
int DayOfWeek(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return 0;
    // Day 0 was a Saturday.
    return int(((s.Day + 6) % 7 + 7) % 7) + 1;
}

int DayOfTheWeek(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return 0;
    // The offset is one less than in DayOfWeek because the week starts on Monday: day 0 gives 5 +
    // 1 = 6, Saturday.
    return int(((s.Day + 5) % 7 + 7) % 7) + 1;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

TDateTime IncDay(TDateTime value, int days)
{
    return IncLinear(value, qint64(days) * kMSecsPerDay);
}

TDateTime IncWeek(TDateTime value, int weeks)
{
    return IncLinear(value, qint64(weeks) * 7 * kMSecsPerDay);
}

// Months differ in length, so this steps through QDate instead of IncLinear. Clipped steps do not
// add up: 31 January plus one month twice ends on 28 March, plus two months at once on 31 March.
TDateTime IncMonth(TDateTime value, int months)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    // QDate::addMonths clips the day to the end of the target month.
    const QDate moved = DayToQDate(s.Day).addMonths(months);
    return FromStamp(QDateToDay(moved), s.MSec);
}

TDateTime IncYear(TDateTime value, int years)
{
    return IncMonth(value, years * 12);
}

TDateTime IncHour(TDateTime value, qint64 hours)
{
    return IncLinear(value, hours * 3600000);
}

TDateTime IncMinute(TDateTime value, qint64 minutes)
{
    return IncLinear(value, minutes * 60000);
}

TDateTime IncSecond(TDateTime value, qint64 seconds)
{
    return IncLinear(value, seconds * 1000);
}

TDateTime IncMilliSecond(TDateTime value, qint64 msecs)
{
    return IncLinear(value, msecs);
}

// Counts full 24-hour spans, not calendar days: 23:00 to 01:00 the next day is 0, though SameDate
// is false for the pair.
qint64 DaysBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b) / kMSecsPerDay;
}

qint64 WeeksBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b) / (7 * kMSecsPerDay);
}

qint64 HoursBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b) / 3600000;
}

qint64 MinutesBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b) / 60000;
}

qint64 SecondsBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b) / 1000;
}

qint64 MilliSecondsBetween(TDateTime a, TDateTime b)
{
    return MSecsBetween(a, b);
}

// False when either value is rejected, even if both are the same.
bool SameDate(TDateTime a, TDateTime b)
{
    TStamp sa, sb;
    return ToStamp(a, sa) && ToStamp(b, sb) && sa.Day == sb.Day;
}

// Gives 0 for a rejected value, since DecodeDate then zeroes its outputs; MonthOf and DayOf do the
// same.
int YearOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return y;
}

int MonthOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return m;
}

int DayOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return d;
}

TDateTime StartOfTheMonth(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    const QDate date = DayToQDate(s.Day);
    return double(QDateToDay(QDate(date.year(), date.month(), 1)));
}

TDateTime EndOfTheMonth(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    const QDate date = DayToQDate(s.Day);
    return FromStamp(QDateToDay(QDate(date.year(), date.month(), date.daysInMonth())),
                     kMSecsPerDay - 1);
}

TDateTime StartOfTheDay(TDateTime value)
{
    return DateOf(value);
}

TDateTime EndOfTheDay(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    // Before day 0 the end of a day is numerically below its start: day -1 starts at -1.0 and ends
    // just above -2.0, so comparing the doubles does not give time order there.
    return FromStamp(s.Day, kMSecsPerDay - 1);
}

TDateTime StartOfTheYear(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    // The year comes from the rounded stamp, so a value less than half a millisecond before New
    // Year already belongs to the new year.
    return double(QDateToDay(QDate(DayToQDate(s.Day).year(), 1, 1)));
}

TDateTime EndOfTheYear(TDateTime value)
{
    TStamp s;
    if (!ToStamp(value, s))
        return value;
    return FromStamp(QDateToDay(QDate(DayToQDate(s.Day).year(), 12, 31)), kMSecsPerDay - 1);
}

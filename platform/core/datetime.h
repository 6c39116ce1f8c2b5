#pragma once
// Date-times as the RTL's day numbers: whole days since 1899-12-30 plus the
// time of day as a fraction. For negative values the fraction still counts
// forwards from midnight of the day (-1.25 = 1899-12-29 06:00).

#include <QtGlobal>

class QDate;
class QTime;
class QDateTime;

using TDateTime = double;
using TDate = double;
using TTime = double;

constexpr double MSecsPerDay = 86400000.0;
constexpr double OneMillisecond = 1.0 / MSecsPerDay;
constexpr double OneSecond = 1.0 / 86400.0;
constexpr double OneMinute = 1.0 / 1440.0;
constexpr double OneHour = 1.0 / 24.0;

// Every routine below first rounds a value to the millisecond, so that
// 0.9999999999 is the next midnight, not 23:59:59.999 of the day.
// Values that are not finite or lie more than 100 million days from day 0 convert to
// invalid QDate/QTime/QDateTime and decode to zeros.

// Exact conversions, rounded to the millisecond.
// The QDateTime is local time built from the fields as they stand (a wall
// time that a daylight-saving jump skips is moved by Qt); converting back
// takes the date and time fields of the QDateTime without any zone shift.
// Invalid QDate/QDateTime convert to 0, an invalid QTime to 0 (midnight).
QDateTime DateTimeToQDateTime(TDateTime value);   // local time, no zone shift
TDateTime QDateTimeToDateTime(const QDateTime& value);
QDate DateTimeToQDate(TDateTime value);
QTime DateTimeToQTime(TDateTime value);
TDateTime QDateToDateTime(const QDate& value);
TDateTime QTimeToDateTime(const QTime& value);

TDateTime EncodeDate(int year, int month, int day);     // raises EConvertError
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
                    int& hour, int& min, int& sec, int& msec);

TDateTime Now();
TDateTime Date();
TDateTime Time();
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
int DayOfWeek(TDateTime value);        // 1 = Sunday ... 7 = Saturday (0: invalid value)
int DayOfTheWeek(TDateTime value);     // ISO: 1 = Monday ... 7 = Sunday
// Inc* move along the time line (so -0.25 plus one day is 1.25, not 0.75);
// IncMonth keeps the time of day and clips the day to the end of the month.
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
TDateTime IncDay(TDateTime value, int days = 1);
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncHour(TDateTime value, qint64 hours = 1);
TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
TDateTime IncMilliSecond(TDateTime value, qint64 msecs = 1);
TDateTime IncWeek(TDateTime value, int weeks = 1);
TDateTime IncYear(TDateTime value, int years = 1);   // 29 Feb -> 28 Feb
// Whole units between two moments, always >= 0; both are first rounded to
// the millisecond, so 0.999999999 days counts as one day.
qint64 DaysBetween(TDateTime a, TDateTime b);      // whole days, always >= 0
qint64 WeeksBetween(TDateTime a, TDateTime b);
qint64 HoursBetween(TDateTime a, TDateTime b);
qint64 MinutesBetween(TDateTime a, TDateTime b);
qint64 SecondsBetween(TDateTime a, TDateTime b);
qint64 MilliSecondsBetween(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
TDateTime StartOfTheMonth(TDateTime value);
TDateTime EndOfTheMonth(TDateTime value);   // last day, 23:59:59.999
TDateTime StartOfTheDay(TDateTime value);
TDateTime EndOfTheDay(TDateTime value);     // 23:59:59.999
TDateTime StartOfTheYear(TDateTime value);
TDateTime EndOfTheYear(TDateTime value);    // 31 Dec, 23:59:59.999

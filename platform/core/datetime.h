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

// Exact conversions, rounded to the millisecond.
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
int DayOfWeek(TDateTime value);        // 1 = Sunday ... 7 = Saturday
int DayOfTheWeek(TDateTime value);     // ISO: 1 = Monday ... 7 = Sunday
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
TDateTime IncDay(TDateTime value, int days = 1);
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncHour(TDateTime value, qint64 hours = 1);
TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
qint64 DaysBetween(TDateTime a, TDateTime b);      // whole days, always >= 0
qint64 MinutesBetween(TDateTime a, TDateTime b);
qint64 SecondsBetween(TDateTime a, TDateTime b);
qint64 MilliSecondsBetween(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
TDateTime StartOfTheMonth(TDateTime value);
TDateTime EndOfTheMonth(TDateTime value);   // last day, 23:59:59.999

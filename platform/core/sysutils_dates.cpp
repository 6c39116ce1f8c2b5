// Dates and times to and from text: the calendar, StrToDate and its kin,
// FormatDateTime.
#include "platform/core/sysutils.h"

#include "platform/core/sysutils_p.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <limits>

using sysutils_detail::IsDigit;
using sysutils_detail::RaiseConvert;
using sysutils_detail::SkipBlanks;
using sysutils_detail::SkipQuoted;
using sysutils_detail::TOut;
using sysutils_detail::UpCase;

namespace {

// ---------------------------------------------------------------------------
// Calendar arithmetic (proleptic Gregorian), day 0 = 1899-12-30.

constexpr qint64 kUnixDay0 = 25569;   // 1970-01-01 as a day number
constexpr qint64 kMsPerDay = 86400000;

// Gives the days since 1970-01-01. Years are counted from March, which puts the leap day at the
// end, and grouped into 400-year eras of 146097 days. For 1970-01-01: y becomes 1969, era 4, yoe
// 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    // Division in C++ rounds towards zero; subtracting 399 first makes it round down for negative
    // years, so yoe stays within 0..399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before that month: 0 for March,
    // 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and eras. Both must use the same
// 719468 offset, or dates would not survive the round trip.
void CivilFromDays(qint64 z, int& y, int& m, int& d)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365. For doe 135080 that is (135080 - 92 +
    // 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year, undoing the shift made at the
    // start of DaysFromCivil.
    y = int(yoe + era * 400 + (m <= 2));
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1..12, as it indexes the table directly; MakeDate tests it first.
int MonthDays(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && LeapYear(y)) ? 29 : days[m - 1];
}

// Accepts years 1 to 9999 and real calendar days only: 2023-02-29 fails, 2024-02-29 passes. out is
// written only on success.
bool MakeDate(int y, int m, int d, TDateTime& out)
{
    // The order matters: MonthDays is reached only after the month has passed its range test.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > MonthDays(y, m))
        return false;
    // Moves the count from 1970 to the day 0 of TDateTime, so 1970-01-01 becomes 25569.
    out = double(DaysFromCivil(y, unsigned(m), unsigned(d)) + kUnixDay0);
    return true;
}

// Gives the time as a fraction of a day: 12:00 is 43200000 ms, that is 0.5. Hour 24 and second 60
// are refused, and out is then left alone.
bool MakeTime(int h, int n, int s, int ms, TDateTime& out)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return false;
    out = double(((h * 60 + n) * 60 + s) * 1000 + ms) / MSecsPerDay;
    return true;
}

// The initial values also stand for a value that could not be decoded: month 0 and DayOfWeek -1
// have no name, and AppendDateTime tests for both.
struct TDecoded {
    int Year = 0, Month = 0, Day = 0, DayOfWeek = -1;   // DayOfWeek 0 = Sunday
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
    bool HasTime = false;
};

TDecoded DecodeValue(TDateTime v)
{
    TDecoded r;
    // NaN, infinities and huge values give the blank record. The limit also keeps the conversion
    // to qint64 and the resulting year within range.
    if (!std::isfinite(v) || std::fabs(v) > 1.0e8)
        return r;
    const double day = std::trunc(v);
    qint64 d = qint64(day);
    // The fraction is taken without its sign, since it counts forwards even for days before day 0:
    // -1.25 is day -1 at 06:00, which is 1899-12-29 06:00.
    qint64 ms = std::llround(std::fabs(v - day) * MSecsPerDay);
    // Rounding to the millisecond can reach a full day: 0.9999999999 rounds to 86400000 ms and
    // becomes day 1 at 00:00 instead of hour 24.
    if (ms >= kMsPerDay) {   // the fraction counts forwards from midnight
        ms -= kMsPerDay;
        ++d;
    }
    CivilFromDays(d - kUnixDay0, r.Year, r.Month, r.Day);
    // d % 7 lies in -6..6, and adding 13 makes it positive without losing the weekday. Day 0 gives
    // 13 % 7 = 6, Saturday; day 1 gives 0, Sunday; day -1 gives 5, Friday.
    r.DayOfWeek = int(((d % 7) + 13) % 7);   // day 0 was a Saturday
    // Must be set before ms is divided down below. A time that rounds to 0 ms counts as midnight.
    r.HasTime = ms != 0;
    r.MSec = int(ms % 1000);
    ms /= 1000;
    r.Sec = int(ms % 60);
    ms /= 60;
    r.Min = int(ms % 60);
    r.Hour = int(ms / 60);
    return r;
}

// ---------------------------------------------------------------------------
// Text to dates and times

struct TScanner {
    // Held by reference, so the text must outlive the scanner. Number, Char and Text skip blanks
    // first; when they find no match, Pos has moved past those blanks but nothing else.
    const QString& S;
    qsizetype Pos = 0;

    bool AtEnd() { return Pos >= S.size(); }
    void Blanks() { SkipBlanks(S, Pos); }
    // At most four digits (the RTL stops once the value reaches 1000).
    bool Number(int& value, int& length)
    {
        Blanks();
        const qsizetype start = Pos;
        int n = 0;
        // The limit is on the value, not on the count: "20240315" gives 2024 and leaves "0315",
        // while leading zeros do not use it up. The result is at most 9999.
        while (Pos < S.size() && IsDigit(S[Pos]) && n < 1000) {
            n = n * 10 + (S[Pos].unicode() - u'0');
            ++Pos;
        }
        if (Pos == start)
            return false;
        value = n;
        // The length lets ScanDate tell "24" from "0024"; the value alone could not.
        length = int(Pos - start);
        return true;
    }
    bool Char(QChar c)
    {
        Blanks();
        if (Pos < S.size() && S[Pos] == c) {
            ++Pos;
            return true;
        }
        return false;
    }
    bool Text(const QString& symbol)
    {
        Blanks();
        // An empty symbol would match anywhere, so settings without an AM string would turn every
        // time into a morning one.
        if (symbol.isEmpty())
            return false;
        if (QStringView(S).mid(Pos, symbol.size()).compare(symbol, Qt::CaseInsensitive) == 0) {
            Pos += symbol.size();
            return true;
        }
        return false;
    }
};

enum class TDateOrder { MDY, DMY, YMD };

// The first d, m or y outside quotes decides: "yyyy.mm.dd." gives YMD. A format with none of these
// letters counts as MDY.
TDateOrder DateOrderOf(const QString& fmt)
{
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = UpCase(fmt[i]);
        if (c == u'\'' || c == u'"') {
            // SkipQuoted gives the position to go on from; the -1 makes up for the loop's own ++i.
            i = SkipQuoted(fmt.constData(), i, fmt.size()) - 1;
            continue;
        }
        if (c == u'D')
            return TDateOrder::DMY;
        if (c == u'M')
            return TDateOrder::MDY;
        if (c == u'Y')
            return TDateOrder::YMD;
    }
    return TDateOrder::MDY;
}

// Reads two or three numbers split by DateSeparator and leaves the scanner after the date and any
// blanks. The end of the text is not tested here, so that a time may follow.
bool ScanDate(TScanner& sc, TDateTime& value, const TFormatSettings& fs)
{
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!(sc.Number(n1, l1) && sc.Char(fs.DateSeparator) && sc.Number(n2, l2)))
        return false;
    const TDateOrder order = DateOrderOf(fs.ShortDateFormat);
    bool threeParts = false;
    if (sc.Char(fs.DateSeparator)) {
        // either the third part or a trailing separator ("03.15.")
        const qsizetype save = sc.Pos;
        // With no third number, the scanner returns to just behind the separator, which then
        // counts as a trailing one.
        threeParts = sc.Number(n3, l3);
        if (!threeParts)
            sc.Pos = save;
    }
    int y, m, d, yearLen;
    if (threeParts) {
        switch (order) {
        case TDateOrder::MDY: y = n3; yearLen = l3; m = n1; d = n2; break;
        case TDateOrder::DMY: y = n3; yearLen = l3; m = n2; d = n1; break;
        default: y = n1; yearLen = l1; m = n2; d = n3; break;
        }
        // Optional, as in "2024.03.15.", so the result is not looked at.
        sc.Char(fs.DateSeparator);   // trailing separator
    } else {
        // The current year is complete already; a length of 4 keeps it out of the century step
        // below.
        y = QDate::currentDate().year();
        yearLen = 4;
        if (order == TDateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    sc.Blanks();
    // Places a short year in the hundred years starting at centuryBase. If the current year is
    // 2025 and the window 50, the base is 1975: "80" gives 1980, while "24" gives 1924, which is
    // below the base and becomes 2024. With a window of 0 the year stays in the current century.
    if (yearLen <= 2) {
        const int centuryBase = QDate::currentDate().year() - fs.TwoDigitYearCenturyWindow;
        y += centuryBase / 100 * 100;
        if (fs.TwoDigitYearCenturyWindow > 0 && y < centuryBase)
            y += 100;
    }
    return MakeDate(y, m, d, value);
}

bool ScanTime(TScanner& sc, TDateTime& value, const TFormatSettings& fs)
{
    static const QString am = QStringLiteral("AM");
    static const QString pm = QStringLiteral("PM");
    // Returns the hours to add, 0 or 12, or -1 when there is no marker. The settings' strings are
    // tried before the English ones.
    auto scanAmPm = [&]() -> int {
        if (sc.Text(fs.TimeAMString) || sc.Text(am))
            return 0;
        if (sc.Text(fs.TimePMString) || sc.Text(pm))
            return 12;
        return -1;
    };
    int baseHour = scanAmPm();
    int hour, min = 0, sec = 0, msec = 0, len;
    if (!sc.Number(hour, len))
        return false;
    if (sc.Char(fs.TimeSeparator)) {
        if (!sc.Number(min, len))
            return false;
        if (sc.Char(fs.TimeSeparator)) {
            if (!sc.Number(sec, len))
                return false;
            if (sc.Char(u'.') || sc.Char(fs.DecimalSeparator)) {
                // a fraction of the second: up to three digits
                const qsizetype start = sc.Pos;
                // Read by hand because Number would skip blanks and take a fourth digit.
                int n = 0;
                while (sc.Pos < sc.S.size() && IsDigit(sc.S[sc.Pos]) && sc.Pos - start < 3) {
                    n = n * 10 + (sc.S[sc.Pos].unicode() - u'0');
                    ++sc.Pos;
                }
                const qsizetype digits = sc.Pos - start;
                // At least one digit must follow the point, and a fourth digit makes the whole
                // time invalid rather than being dropped.
                if (digits == 0 || (sc.Pos < sc.S.size() && IsDigit(sc.S[sc.Pos])))
                    return false;
                // The digits are a decimal fraction, so their count sets the scale: ".5" is 500
                // ms, ".25" is 250 and ".007" is 7.
                msec = digits == 1 ? n * 100 : digits == 2 ? n * 10 : n;
            }
        }
    }
    // A marker behind the time is looked for only when there was none in front.
    if (baseHour < 0)
        baseHour = scanAmPm();
    if (baseHour >= 0) {
        // With a marker the hour must be 1..12. Twelve counts as 0 before the offset is added, so
        // 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        if (hour == 0 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        hour += baseHour;
    }
    sc.Blanks();
    return MakeTime(hour, min, sec, msec, value);
}

bool DoStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d;
    // The whole text must be used up; anything left after the date makes it invalid. The result
    // goes through a local, so value keeps its old content on failure.
    if (!ScanDate(sc, d, fs) || !sc.AtEnd())
        return false;
    value = d;
    return true;
}

bool DoStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime t;
    if (!ScanTime(sc, t, fs) || !sc.AtEnd())
        return false;
    value = t;
    return true;
}

bool DoStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    TScanner sc{s};
    TDateTime d, t = 0;
    // The time is scanned from where the date ended, using the same scanner. A date alone leaves t
    // at 0.
    if (ScanDate(sc, d, fs) && (sc.AtEnd() || (ScanTime(sc, t, fs) && sc.AtEnd()))) {
        // Before day 0 the fraction is subtracted, because it counts forwards from midnight: day
        // -1 at 06:00 is -1.25. DecodeValue reads it back the same way.
        value = d >= 0 ? d + t : d - t;
        return true;
    }
    // Starts again from the beginning of the text. "10:30" ends up here with the Hungarian
    // settings, since ':' is not their date separator.
    return DoStrToTime(s, value, fs);
}

// ---------------------------------------------------------------------------
// FormatDateTime

// Counts the run of the letter at s[i] (any case).
inline int RunOf(const QChar* s, qsizetype i, qsizetype end)
{
    const QChar c = UpCase(s[i]);
    int n = 1;
    while (i + n < end && UpCase(s[i + n]) == c)
        ++n;
    return n;
}

// Compares without regard to case and fails when the format ends before what does.
inline bool MatchesAt(const QChar* s, qsizetype i, qsizetype end, const char* what)
{
    for (qsizetype k = 0; what[k]; ++k) {
        if (i + k >= end || UpCase(s[i + k]) != UpCase(QChar(QLatin1Char(what[k]))))
            return false;
    }
    return true;
}

// An am/pm specifier after position i: the hours are then on a 12-hour clock.
bool HasAmPmAfter(const QChar* s, qsizetype i, qsizetype end)
{
    // Looks through the rest of this format only, stepping over quoted text so that an "am/pm"
    // inside a literal does not switch the clock.
    while (i < end) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = SkipQuoted(s, i, end);
            continue;
        }
        if (UpCase(c) == u'A'
            && (MatchesAt(s, i, end, "am/pm") || MatchesAt(s, i, end, "a/p") || MatchesAt(s, i, end, "ampm")))
            return true;
        ++i;
    }
    return false;
}

// Walks the format once. Specifiers are runs of one letter in either case, and the run's length
// picks the form. d holds the already decoded value, shared with the nested formats.
void AppendDateTime(TOut& out, const QString& fmt, const TDecoded& d, const TFormatSettings& fs, int level)
{
    const QChar* s = fmt.constData();
    const qsizetype end = fmt.size();
    // Inserts another format from the settings. The level limit ends the recursion when such a
    // format refers to itself, for example a ShortDateFormat containing "c"; beyond it nothing is
    // written.
    auto nested = [&](const QString& f) {
        if (level < 2)
            AppendDateTime(out, f, d, fs, level + 1);
    };
    // The last specifier letter seen, needed to tell minutes from months. Each nested format
    // starts with its own.
    QChar lastToken = u' ';
    for (qsizetype i = 0; i < end;) {
        const QChar c = s[i];
        const QChar uc = UpCase(c);
        switch (uc.unicode()) {
        case u'Y': {
            const int n = RunOf(s, i, end);
            if (n <= 2)
                out.AddNumber(quint64(std::abs(d.Year) % 100), 2);
            else
                out.AddInt(d.Year, 4);
            i += n;
            break;
        }
        case u'G': {
            const int n = RunOf(s, i, end);
            out.Add(fs.EraName);
            i += n;
            break;
        }
        case u'E': {
            const int n = RunOf(s, i, end);
            out.AddInt(d.Year, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'M': {
            const int n = RunOf(s, i, end);
            // In "hh:mm" the m follows an H and means minutes; in "yyyy.mm" it is the month. Three
            // or more letters mean the month name even after an hour.
            if (lastToken == u'H' && n <= 2) {
                out.AddNumber(quint64(d.Min), n);
            } else if (n <= 2) {
                out.AddNumber(quint64(d.Month), n);
            } else if (d.Month >= 1 && d.Month <= 12) {
                out.Add(n == 3 ? fs.ShortMonthNames[d.Month - 1] : fs.LongMonthNames[d.Month - 1]);
            }
            i += n;
            break;
        }
        case u'D': {
            const int n = RunOf(s, i, end);
            switch (n) {
            case 1:
            case 2: out.AddNumber(quint64(d.Day), n); break;
            case 3:
            case 4:
                // Guards the name tables against the -1 of a value that could not be decoded.
                if (d.DayOfWeek >= 0)
                    out.Add(n == 3 ? fs.ShortDayNames[d.DayOfWeek] : fs.LongDayNames[d.DayOfWeek]);
                break;
            case 5: nested(fs.ShortDateFormat); break;
            default: nested(fs.LongDateFormat); break;
            }
            i += n;
            break;
        }
        case u'H': {
            const int n = RunOf(s, i, end);
            int h = d.Hour;
            // A marker anywhere later in the format puts the hour on the 12-hour clock: 0 and 12
            // show as 12, and 13 as 1.
            if (HasAmPmAfter(s, i + n, end)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out.AddNumber(quint64(h), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'N': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.Min), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'S': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.Sec), n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case u'Z': {
            const int n = RunOf(s, i, end);
            out.AddNumber(quint64(d.MSec), n >= 3 ? 3 : 1);
            i += n;
            break;
        }
        case u'T': {
            const int n = RunOf(s, i, end);
            nested(n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat);
            i += n;
            break;
        }
        case u'C': {
            const int n = RunOf(s, i, end);
            nested(fs.ShortDateFormat);
            // At midnight the blank is left out together with the time.
            if (d.HasTime) {
                out.Add(u' ');
                nested(fs.LongTimeFormat);
            }
            i += n;
            break;
        }
        case u'A': {
            const bool pmHalf = d.Hour >= 12;
            if (MatchesAt(s, i, end, "am/pm")) {
                // Copies the letters from the format itself, so "AM/PM" gives capitals and "am/pm"
                // small letters. The PM half starts three characters in.
                out.Add(s + i + (pmHalf ? 3 : 0), 2);
                i += 5;
            } else if (MatchesAt(s, i, end, "a/p")) {
                out.Add(s[i + (pmHalf ? 2 : 0)]);
                i += 3;
            } else if (MatchesAt(s, i, end, "ampm")) {
                out.Add(pmHalf ? fs.TimePMString : fs.TimeAMString);
                i += 4;
            } else {
                // An 'a' that starts no marker is plain text, and the continue keeps lastToken as
                // it was.
                out.Add(c);
                ++i;
                continue;
            }
            break;
        }
        // Separators skip the lastToken update below; otherwise the ':' in "h:m" would hide the
        // hour and m would mean the month.
        case u'/':
            out.Add(fs.DateSeparator);
            ++i;
            continue;
        case u':':
            out.Add(fs.TimeSeparator);
            ++i;
            continue;
        case u'\'':
        case u'"': {
            const qsizetype next = SkipQuoted(s, i, end);
            // Without the first test, a lone quote at the very end would be taken for its own
            // closing quote. An unclosed literal runs to the end of the format and loses only its
            // opening quote.
            const bool closed = next - 1 > i && s[next - 1] == c;
            out.Add(s + i + 1, (closed ? next - 1 : next) - i - 1);
            i = next;
            continue;   // a literal does not end an "h ... m" pair
        }
        default:
            out.Add(c);
            ++i;
            continue;
        }
        // Reached only after a real specifier, since literals and separators continue the loop
        // before this.
        lastToken = uc;
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Text to dates

TDateTime StrToDate(const QString& s)
{
    return StrToDate(s, FormatSettings());
}

TDateTime StrToDate(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    if (!DoStrToDate(s, v, fs))
        RaiseConvert("'%1' is not a valid date", s);
    return v;
}

TDateTime StrToDateDef(const QString& s, TDateTime def)
{
    TDateTime v;
    // The condition is evaluated first, so v is read only after a successful scan has set it.
    return DoStrToDate(s, v, FormatSettings()) ? v : def;
}

bool TryStrToDate(const QString& s, TDateTime& value)
{
    return DoStrToDate(s, value, FormatSettings());
}

bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToDate(s, value, fs);
}

TDateTime StrToTime(const QString& s)
{
    return StrToTime(s, FormatSettings());
}

TDateTime StrToTime(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    if (!DoStrToTime(s, v, fs))
        RaiseConvert("'%1' is not a valid time", s);
    return v;
}

TDateTime StrToTimeDef(const QString& s, TDateTime def)
{
    TDateTime v;
    return DoStrToTime(s, v, FormatSettings()) ? v : def;
}

bool TryStrToTime(const QString& s, TDateTime& value)
{
    return DoStrToTime(s, value, FormatSettings());
}

bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToTime(s, value, fs);
}

TDateTime StrToDateTime(const QString& s)
{
    return StrToDateTime(s, FormatSettings());
}

TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs)
{
    TDateTime v;
    // The message quotes the whole text, even when only its time part was wrong.
    if (!DoStrToDateTime(s, v, fs))
        RaiseConvert("'%1' is not a valid date and time", s);
    return v;
}

TDateTime StrToDateTimeDef(const QString& s, TDateTime def)
{
    TDateTime v;
    return DoStrToDateTime(s, v, FormatSettings()) ? v : def;
}

bool TryStrToDateTime(const QString& s, TDateTime& value)
{
    return DoStrToDateTime(s, value, FormatSettings());
}

bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs)
{
    return DoStrToDateTime(s, value, fs);
}

// ---------------------------------------------------------------------------
// Dates to text

QString FormatDateTime(const QString& fmt, TDateTime value)
{
    return FormatDateTime(fmt, value, FormatSettings());
}

QString FormatDateTime(const QString& fmt, TDateTime value, const TFormatSettings& fs)
{
    TOut out;
    // Decoded once, so rounding to the millisecond affects date and time together, and all parts
    // of the text describe the same instant.
    const TDecoded d = DecodeValue(value);
    static const QString defaultFormat = QStringLiteral("c");
    AppendDateTime(out, fmt.isEmpty() ? defaultFormat : fmt, d, fs, 0);
    return out.Take();
}

QString DateToStr(TDateTime value)
{
    return DateToStr(value, FormatSettings());
}

QString DateToStr(TDateTime value, const TFormatSettings& fs)
{
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

QString TimeToStr(TDateTime value)
{
    return TimeToStr(value, FormatSettings());
}

QString TimeToStr(TDateTime value, const TFormatSettings& fs)
{
    // Uses the long time format, so seconds appear with the default settings.
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

QString DateTimeToStr(TDateTime value)
{
    return DateTimeToStr(value, FormatSettings());
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& fs)
{
    static const QString c = QStringLiteral("c");
    // Through "c" the time is dropped at midnight, so such a value reads like a plain date.
    return FormatDateTime(c, value, fs);
}


#include "base/kxsystools.h"

#include "base/kxfilesystools.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"

#include <QCoreApplication>
#include <QFile>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTime>
#include <QUuid>
#include <QWidget>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kxsystools {

TKXLogCallback LogCallback;

namespace {

QString Pad(qint64 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

QString IsoDatePart(int y, int m, int d)
{
    return Pad(y, 4) + u'-' + Pad(m, 2) + u'-' + Pad(d, 2);
}

QString IsoTimePart(int h, int n, int s)
{
    return Pad(h, 2) + u':' + Pad(n, 2) + u':' + Pad(s, 2);
}

// Day 0 of TDateTime as a Julian day number.
constexpr qint64 JulianDayOfZero = 2415019;   // 1899-12-30

// A point in time as milliseconds since 1899-12-30 00:00 on a linear scale,
// and back to the RTL's encoding (negative days count their time forwards).
TDateTime LinearMSecsToDateTime(qint64 msecs)
{
    const qint64 perDay = 86400000;
    qint64 day = msecs / perDay;
    qint64 rest = msecs % perDay;
    if (rest < 0) {
        rest += perDay;
        --day;
    }
    const double fraction = double(rest) / MSecsPerDay;
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

bool AllDigits(const QString& s, int from, int count)
{
    if (from < 0 || from + count > s.size())
        return false;
    for (int i = from; i < from + count; ++i)
        if (s.at(i) < u'0' || s.at(i) > u'9')
            return false;
    return true;
}

int DigitsValue(const QString& s, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i)
        v = v * 10 + (s.at(i).unicode() - u'0');
    return v;
}

TFormatSettings SettingsWithDecimal(QChar separator)
{
    TFormatSettings fs = FormatSettings();
    fs.DecimalSeparator = separator;
    return fs;
}

// The process-wide log lock and the application-log settings it guards.
std::mutex& LogLock()
{
    static std::mutex lock;
    return lock;
}

TKXAppLogData& AppLogSettings()
{
    static TKXAppLogData data;
    return data;
}

const QString LogKindLetters[4] = {QStringLiteral("N"), QStringLiteral("H"), QStringLiteral("F"),
                                   QStringLiteral("D")};

QString SystemMessage(int code)
{
    const char* text = strerrordesc_np(code);
    return text ? QString::fromLocal8Bit(text) : QString();
}

// Deletes the folder's *.log files last written before now minus days;
// returns the full names of those actually deleted.
QStringList RemoveOldLogFiles(const QString& folder, int days)
{
    QStringList old;
    kxfilesystools::FindOldLogFiles(folder.isEmpty() ? QStringLiteral("./") : folder, QString(),
                                    old, Now() - days);
    QStringList deleted;
    for (const QString& name : old)
        if (QFile::remove(name))
            deleted << name;
    return deleted;
}

QStringList SplitLines(const QString& text)
{
    // As a string list takes a text: a final line break adds no empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Closes the descriptor (and so its advisory lock) on every way out.
struct TFdCloser {
    int Fd = -1;
    ~TFdCloser()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

}  // namespace

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// --- Dates and times ---------------------------------------------------------

QString DateToISOStr(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return IsoDatePart(y, m, d);
}

TDateTime ISOStrToDate(const QString& text)
{
    const QString invalid = QStringLiteral("Érvénytelen ISO dátum: \"%1\"!").arg(text);
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        throw EConvertError(invalid);
    int values[3];
    for (int i = 0; i < 3; ++i) {
        if (!TryStrToInt(parts.at(i), values[i]))
            throw EConvertError(
                QStringLiteral("Érvénytelen ISO dátum tag (év/hó/nap): \"%1\"!").arg(text));
    }
    TDateTime result;
    if (!TryEncodeDate(values[0], values[1], values[2], result))
        throw EConvertError(invalid);
    return result;
}

QString DateTimeToXMLStr(TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDateTime(value, y, m, d, h, n, s, z);
    const QDateTime local(QDate(y, m, d), QTime(h, n, s, z), Qt::LocalTime);
    const int offset = local.isValid() ? local.offsetFromUtc() / 60 : 0;
    const int absOffset = std::abs(offset);
    return IsoDatePart(y, m, d) + u'T' + IsoTimePart(h, n, s) + u'.' + Pad(z, 3)
        + (offset < 0 ? u'-' : u'+') + Pad(absOffset / 60, 2) + u':' + Pad(absOffset % 60, 2);
}

TDateTime XMLStrToDateTime(const QString& text, bool& noDate)
{
    noDate = false;
    if (text.isEmpty())
        throw EConvertError(QStringLiteral("Üres ISO string."));
    if (text.startsWith(QStringLiteral("-001-11-30T00:00:00"), Qt::CaseInsensitive)) {
        noDate = true;
        return 0;
    }
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})"
        "(?:[Tt](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d+))?)?)?"
        "([Zz]|[+-]\\d{2}:?\\d{2})?$"));
    const QRegularExpressionMatch match = re.match(text.trimmed());
    const QString invalid = QStringLiteral("'%1' is not a valid date and time").arg(text);
    if (!match.hasMatch())
        throw EConvertError(invalid);
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    int h = match.captured(4).toInt();
    const int n = match.captured(5).toInt();
    const int s = match.captured(6).toInt();
    int ms = 0;
    if (const QString frac = match.captured(7); !frac.isEmpty())
        ms = int(std::lround((QStringLiteral("0.") + frac).toDouble() * 1000.0));
    bool nextDay = false;
    if (h == 24 && n == 0 && s == 0 && ms == 0) {   // end of the day
        h = 0;
        nextDay = true;
    }
    if (!date.isValid() || h > 23 || n > 59 || s > 59)
        throw EConvertError(invalid);
    qint64 msecs = (date.toJulianDay() - JulianDayOfZero + (nextDay ? 1 : 0)) * 86400000LL
        + ((h * 60 + n) * 60 + s) * 1000LL + ms;
    const QString zone = match.captured(8);
    if (!zone.isEmpty()) {
        int zoneSecs = 0;
        if (zone.compare(QStringLiteral("Z"), Qt::CaseInsensitive) != 0) {
            const QString digits = QString(zone.mid(1)).remove(u':');
            zoneSecs = (digits.left(2).toInt() * 60 + digits.mid(2, 2).toInt()) * 60;
            if (zone.at(0) == u'-')
                zoneSecs = -zoneSecs;
        }
        // To local time through the UTC instant.
        const QDateTime utc = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                                  .addMSecs(msecs - qint64(zoneSecs) * 1000);
        const QDateTime local = utc.toLocalTime();
        msecs = (local.date().toJulianDay() - JulianDayOfZero) * 86400000LL
            + local.time().msecsSinceStartOfDay();
    }
    return LinearMSecsToDateTime(msecs);
}

QVariant XMLStrToVariant(const QString& text)
{
    bool noDate = false;
    const TDateTime value = XMLStrToDateTime(text, noDate);
    if (noDate)
        return Null();
    return QVariant(DateTimeToQDateTime(value));
}

TDateTime DBStrToDateTime(const QString& text, int localOffsetMinutes)
{
    QString s = text;
    qint64 dayMSecs = 0;   // date part on the linear scale
    if (AllDigits(s, 0, 4)) {
        if (s.size() < 10 || s.at(4) != u'-' || !AllDigits(s, 5, 2) || s.at(7) != u'-'
            || !AllDigits(s, 8, 2))
            throw EConvertError(QStringLiteral("Invalid date part!"));
        const QDate date(DigitsValue(s, 0, 4), DigitsValue(s, 5, 2), DigitsValue(s, 8, 2));
        if (!date.isValid())
            throw EConvertError(QStringLiteral("Invalid date part!"));
        dayMSecs = (date.toJulianDay() - JulianDayOfZero) * 86400000LL;
        s = s.mid(10);
    }
    s = Trim(s);
    qint64 timeMSecs = 0;
    qint64 zoneSeconds = 0;
    bool zoned = false;
    if (!s.isEmpty()) {
        if (s.size() < 8 || s.at(2) != u':' || s.at(5) != u':' || !AllDigits(s, 0, 2)
            || !AllDigits(s, 3, 2) || !AllDigits(s, 6, 2))
            throw EConvertError(QStringLiteral("Invalid time part!"));
        const int h = DigitsValue(s, 0, 2), n = DigitsValue(s, 3, 2), sec = DigitsValue(s, 6, 2);
        if (h > 23 || n > 59 || sec > 59)
            throw EConvertError(QStringLiteral("Invalid time part!"));
        timeMSecs = ((h * 60 + n) * 60 + sec) * 1000LL;
        s = s.mid(8);
        if (s.startsWith(u'.')) {
            int digits = 0;
            while (AllDigits(s, 1 + digits, 1))
                ++digits;
            if (digits != 3)
                throw EConvertError(QStringLiteral("Invalid msec part!"));
            timeMSecs += DigitsValue(s, 1, 3);
            s = s.mid(4);
        }
        s = Trim(s);
        if (s.startsWith(u'+') || s.startsWith(u'-')) {
            const int sign = s.at(0) == u'-' ? -1 : 1;
            if (!AllDigits(s, 1, 2))
                throw EConvertError(QStringLiteral("Invalid msec part!"));
            qint64 zoneSecs = DigitsValue(s, 1, 2) * 3600LL;
            int pos = 3;
            for (int part = 0; part < 2 && pos < s.size() && s.at(pos) == u':'; ++part) {
                if (!AllDigits(s, pos + 1, 2))
                    throw EConvertError(QStringLiteral("Invalid msec part!"));
                zoneSecs += DigitsValue(s, pos + 1, 2) * (part == 0 ? 60LL : 1LL);
                pos += 3;
            }
            zoneSeconds = sign * zoneSecs;
            zoned = true;
            s = s.mid(pos);
        }
        if (!s.isEmpty())
            throw EConvertError(QStringLiteral("Invalid/unknown part of the datetime value!"));
    }
    // A zoned value is shifted to UTC, then to the given local offset.
    const qint64 shiftMSecs =
        zoned ? (qint64(localOffsetMinutes) * 60 - zoneSeconds) * 1000 : 0;
    return LinearMSecsToDateTime(dayMSecs + timeMSecs + shiftMSecs);
}

QString DateTimeToISOZoned(int offsetMinutes, TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDateTime(value, y, m, d, h, n, s, z);
    const int absOffset = std::abs(offsetMinutes);
    return IsoDatePart(y, m, d) + u'T' + IsoTimePart(h, n, s) + (offsetMinutes < 0 ? u'-' : u'+')
        + Pad(absOffset / 60, 2) + u':' + Pad(absOffset % 60, 2);
}

QString DateTimeToSQLStr(bool withMSec, TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDateTime(value, y, m, d, h, n, s, z);
    QString result = IsoDatePart(y, m, d) + u' ' + IsoTimePart(h, n, s);
    if (withMSec)
        result += u'.' + Pad(z, 3);
    return result;
}

QString TimeToSQLStr(bool withMSec, TDateTime value)
{
    int h, n, s, z;
    DecodeTime(value, h, n, s, z);
    QString result = IsoTimePart(h, n, s);
    if (withMSec)
        result += u'.' + Pad(z, 3);
    return result;
}

QString DateToStrSep(bool fourDigitYear, QChar separator, TDateTime value)
{
    TFormatSettings fs = FormatSettings();
    fs.DateSeparator = separator;
    return FormatDateTime(fourDigitYear ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("yy/mm/dd"),
                          value, fs);
}

QString TimeToStrSep(QChar separator, TDateTime value)
{
    TFormatSettings fs = FormatSettings();
    fs.TimeSeparator = separator;
    return FormatDateTime(QStringLiteral("hh:nn:ss"), value, fs);
}

QString DateTimeToStrSep(bool fourDigitYear, QChar dateSeparator, QChar timeSeparator,
                         TDateTime value)
{
    return DateToStrSep(fourDigitYear, dateSeparator, value) + u' '
        + TimeToStrSep(timeSeparator, value);
}

TDateTime FirstDayOfMonth(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime LastDayOfMonth(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return EncodeDate(y, m, DaysInAMonth(y, m));
}

QString MinutesToHHMM(int minutes)
{
    const qint64 absMinutes = std::abs(qint64(minutes));
    return (minutes < 0 ? QStringLiteral("-") : QString()) + Pad(absMinutes / 60, 2) + u':'
        + Pad(absMinutes % 60, 2);
}

int HMSToMilliSeconds(int hours, int minutes, int seconds, int milliSeconds)
{
    return hours * 3600000 + minutes * 60000 + seconds * 1000 + milliSeconds;
}

qint64 TimeSpanToSeconds(bool round, TDateTime span)
{
    const int sign = span < 0 ? -1 : (span > 0 ? 1 : 0);
    const double absSpan = std::fabs(span);
    qint64 days = qint64(std::floor(absSpan));
    qint64 msecs = std::llround((absSpan - double(days)) * MSecsPerDay);
    if (msecs >= 86400000) {
        ++days;
        msecs -= 86400000;
    }
    qint64 seconds = days * 86400 + msecs / 1000;
    if (round && msecs % 1000 >= 500)
        ++seconds;
    return sign * seconds;
}

qint64 TimeToWholeMinutes(bool round, TDateTime span)
{
    const qint64 seconds = TimeSpanToSeconds(round, span);
    if (!round)
        return seconds / 60;
    return std::llround(double(seconds) / 60.0);
}

TDateTime OneMilliSecond()
{
    return OneMillisecond;
}

quint32 TickCountDiff(quint32 start, quint32 end)
{
    if (end >= start)
        return end - start;
    return (0xFFFFFFFFu - start) + end;
}

// --- Texts, numbers and variants --------------------------------------------

QString BoolToYesNo(bool value)
{
    return value ? QStringLiteral("igen") : QStringLiteral("nem");
}

int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

bool IsTrueStr(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0).toLower();
    return c == u'1' || c == u'y' || c == u'i' || c == u't';
}

QString StrDefault(const QString& text, const QString& def, bool trim)
{
    const QString result = trim ? Trim(text) : text;
    return result.isEmpty() ? def : result;
}

double StrToFloatSep(const QString& text, QChar decimalSeparator)
{
    return StrToFloat(Trim(text), SettingsWithDecimal(decimalSeparator));
}

QString FloatToStrSep(QChar decimalSeparator, double value)
{
    return FloatToStr(value, SettingsWithDecimal(decimalSeparator));
}

QString FormatFloatStr(const QString& format, double value)
{
    return FormatFloat(format, value);
}

QString FormatFloatInt(int value, const QString& format)
{
    return FormatFloat(format, double(value));
}

QString FormatFloatSep(QChar decimalSeparator, const QString& format, double value)
{
    return FormatFloat(format, value, SettingsWithDecimal(decimalSeparator));
}

QString FormatFloatSep(const QString& format, QChar decimalSeparator, double value)
{
    return FormatFloatSep(decimalSeparator, format, value);
}

QString FormatIntGrouped(int minDigits, qint64 value)
{
    // Same text as FormatFloat with the pattern (min mod 3) zeros followed by
    // (min div 3) times ",000", but exact over the whole Int64 range.
    const int digits = minDigits < 0 ? 0 : minDigits;
    const bool grouped = digits >= 3;
    const int minimum = qMax(1, digits);
    const bool negative = value < 0;
    const quint64 absValue = negative ? quint64(0) - quint64(value) : quint64(value);
    QString plain = QString::number(absValue);
    if (plain.size() < minimum)
        plain = QString(minimum - plain.size(), u'0') + plain;
    QString result;
    if (grouped) {
        const QChar sep = FormatSettings().ThousandSeparator;
        for (int i = 0; i < plain.size(); ++i) {
            if (i > 0 && (plain.size() - i) % 3 == 0)
                result += sep;
            result += plain.at(i);
        }
    } else {
        result = plain;
    }
    if (negative)
        result.prepend(u'-');
    return Trim(result);
}

double SafeDiv(double dividend, double divisor)
{
    return divisor == 0 ? 0.0 : dividend / divisor;
}

int FloatSign(double value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int EnsureRange(int value, int low, int high)
{
    int result = value;
    if (result < low)
        result = low;
    if (result > high)
        result = high;
    return result;
}

void SwapDoubles(double& a, double& b)
{
    std::swap(a, b);
}

QVariant VarIfThen(bool condition, const QVariant& ifTrue, const QVariant& ifFalse)
{
    return condition ? ifTrue : ifFalse;
}

bool VarHasValue(const QVariant& value)
{
    return !VarIsNull(value) && !VarIsEmpty(value);
}

int VarToIntDef(const QVariant& value, int ifNull, int ifEmpty)
{
    if (VarIsNull(value))
        return ifNull;
    if (VarIsEmpty(value))
        return ifEmpty;
    return VarToInt(value);
}

double VarToFloatDef(const QVariant& value, double ifNull, double ifEmpty)
{
    if (VarIsNull(value))
        return ifNull;
    if (VarIsEmpty(value))
        return ifEmpty;
    return VarToFloat(value);
}

bool VarToBoolDef(const QVariant& value, bool ifNull, bool ifEmpty)
{
    if (VarIsNull(value))
        return ifNull;
    if (VarIsEmpty(value))
        return ifEmpty;
    return VarToBool(value);
}

QString EscapeNonIdentChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'_')
            result += c;
        else
            result += u'_' + QString::number(u);
    }
    return result;
}

bool IsDigitChar(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAllDigits(const QString& text)
{
    for (const QChar c : text)
        if (!IsDigitChar(c))
            return false;
    return true;
}

quint32 TextHash(const QString& text)
{
    quint32 h = 0;
    for (const QChar c : text)
        h = quint32(c.unicode()) ^ ((h << 2) | (h >> 30));
    return h;
}

qint64 AnsiTextHash(const QByteArray& text)
{
    return qint64(TextHash(codepage::DecodeAnsi(text)));
}

QString NewGUIDString()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString StripGUIDPunctuation(const QString& text)
{
    QString result = text;
    result.remove(u'-').remove(u'{').remove(u'}');
    return result;
}

bool IsNullGUID(const QUuid& guid)
{
    return guid.isNull();
}

bool SamePoint(const QPoint& a, const QPoint& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

QString LastOSErrorText()
{
    const int code = errno;
    const QString message = code != 0 ? SystemMessage(code) : QString();
    if (message.isEmpty())
        return QStringLiteral("Ismeretlen hiba.");
    return QStringLiteral("Hibakód: ") + QString::number(code) + QStringLiteral(". Hibaüzenet: ")
        + message;
}

// --- Searches ----------------------------------------------------------------

int FindInStrings(const QString& text, const QStringList& list, bool caseSensitive,
                  bool trimItems)
{
    const QString wanted = caseSensitive ? text : UpperCase(text);
    for (int i = 0; i < list.size(); ++i) {
        QString item = trimItems ? Trim(list.at(i)) : list.at(i);
        if (!caseSensitive)
            item = UpperCase(item);
        if (item == wanted)
            return i;
    }
    return -1;
}

int FindStrInArray(const QString& text, const QStringList& items, bool caseSensitive)
{
    return FindInStrings(text, items, caseSensitive, false);
}

int FindInOpenArray(const QString& text, const QStringList& items, bool caseSensitive)
{
    return FindInStrings(text, items, caseSensitive, false);
}

bool StrInValues(const QString& text, const QStringList& items, bool caseSensitive)
{
    return FindInOpenArray(text, items, caseSensitive) != -1;
}

int FindInVarArray(const QString& text, const QVariant& varArray, bool caseSensitive)
{
    const TVarArray arr = VarToArray(varArray);
    QStringList items;
    items.reserve(arr.Items.size());
    for (const QVariant& v : arr.Items)
        items << VarToStr(v);
    const int index = FindInStrings(text, items, caseSensitive, false);
    return index < 0 ? arr.LowBound - 1 : arr.LowBound + index;
}

int IntIndexInValues(int value, const QList<int>& values)
{
    return int(values.indexOf(value));
}

bool IntInValues(int value, const QList<int>& values)
{
    return values.contains(value);
}

int KeyValueIndexOf(const QString& key, const TKXKeyValueArray& items)
{
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < items.size(); ++i)
        if (SameText(items.at(i).Key, key))
            return i;
    return -1;
}

bool KeyValueExists(const QString& key, const TKXKeyValueArray& items)
{
    return KeyValueIndexOf(key, items) != -1;
}

QVariant KeyValueGet(const QString& key, const TKXKeyValueArray& items)
{
    return KeyValueGetDef(key, items, Unassigned());
}

QVariant KeyValueGetDef(const QString& key, const TKXKeyValueArray& items, const QVariant& def)
{
    const int index = KeyValueIndexOf(key, items);
    return index < 0 ? def : items.at(index).Value;
}

void KeyValueSet(const QString& key, const QVariant& value, TKXKeyValueArray& items)
{
    if (key.isEmpty())
        throw Exception(QStringLiteral("A kulcs nem lehet üres!"));
    int index = KeyValueIndexOf(key, items);
    if (index >= 0) {
        items[index].Value = value;
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).Key.isEmpty()) {
            items[i] = TKXKeyValueRec{key, value};
            return;
        }
    }
    items.append(TKXKeyValueRec{key, value});
}

void KeyValuesFromArray(const QVariantList& values, TKXKeyValueArray& items)
{
    items.clear();
    for (int i = 0; i + 1 < values.size(); i += 2)
        KeyValueSet(VarToStr(values.at(i)), values.at(i + 1), items);
}

bool BytesEqual(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

bool BytesMatchAt(const QByteArray& data, const QByteArray& pattern, int position)
{
    if (position < 0 || position + pattern.size() > data.size())
        return false;
    return std::memcmp(data.constData() + position, pattern.constData(), size_t(pattern.size()))
        == 0;
}

int BytesPos(const QByteArray& data, const QByteArray& pattern, int start)
{
    if (data.isEmpty() || pattern.isEmpty() || pattern.size() > data.size()
        || start >= data.size())
        return -1;
    for (int i = qMax(0, start); i + pattern.size() <= data.size(); ++i)
        if (BytesMatchAt(data, pattern, i))
            return i;
    return -1;
}

// --- Components and controls -------------------------------------------------

namespace {

bool InClasses(const QObject* object, const TKXClassList& classes)
{
    for (const QMetaObject* mo : classes)
        if (mo && object->metaObject()->inherits(mo))
            return true;
    return false;
}

}  // namespace

TKXComponentList GetComponentsByClass(QObject* owner, const TKXClassList& includeClasses,
                                      const TKXObjectList& excludeObjects)
{
    if (!owner)
        return {};
    return FilterObjectList(owner->findChildren<QObject*>(), includeClasses, excludeObjects);
}

TKXControlList GetChildControls(QObject* form, QWidget* parent, const TKXClassList& includeClasses,
                                const TKXObjectList& excludeObjects)
{
    return ControlsWithParent(
        ControlsOfComponents(GetComponentsByClass(form, includeClasses, excludeObjects)), parent);
}

TKXControlList ControlsOfComponents(const TKXComponentList& components)
{
    TKXControlList result;
    for (QObject* c : components)
        if (c && c->isWidgetType())
            result << static_cast<QWidget*>(c);
    return result;
}

TKXControlList ControlsWithParent(const TKXControlList& controls, QWidget* parent)
{
    TKXControlList result;
    for (QWidget* w : controls)
        if (w && w->parentWidget() == parent)
            result << w;
    return result;
}

TKXControlList MakeControlList(const QList<QWidget*>& controls)
{
    return controls;
}

TKXComponentList ListToComponentList(const QList<QObject*>& list)
{
    return list;
}

QList<QObject*> FilterObjectList(const QList<QObject*>& list, const TKXClassList& includeClasses,
                                 const TKXObjectList& excludeObjects)
{
    QList<QObject*> result;
    for (QObject* o : list) {
        if (!o || excludeObjects.contains(o))
            continue;
        if (includeClasses.isEmpty() || InClasses(o, includeClasses))
            result << o;
    }
    return result;
}

bool ClassInLists(const QObject* component, const TKXClassList& includeClasses,
                  const TKXClassList& excludeClasses)
{
    if (!component)
        return false;
    return (includeClasses.isEmpty() || InClasses(component, includeClasses))
        && !InClasses(component, excludeClasses);
}

QString GetComponentPath(const QObject* component)
{
    if (!component)
        return QString();
    QString result = component->objectName();
    for (const QObject* owner = component->parent(); owner; owner = owner->parent()) {
        QString name = owner->objectName();
        if (name.isEmpty())
            name = owner == QCoreApplication::instance() ? QStringLiteral("Application")
                                                         : QStringLiteral("_unnamed_");
        result = name + u'.' + result;
    }
    if (result.startsWith(u'.'))
        result.prepend(QStringLiteral("Root"));
    return result;
}

QObject* FindComponentByPath(QObject* root, const QString& path, const QMetaObject* cls)
{
    if (!root || !cls)
        return nullptr;
    QObject* current = root;
    for (const QString& name : path.split(u'.')) {
        if (name.isEmpty())
            return nullptr;
        QObject* next = nullptr;
        for (QObject* child : current->children()) {
            if (SameText(child->objectName(), name)) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return current->metaObject()->inherits(cls) ? current : nullptr;
}

QString ClassNameWithoutT(const QObject* component)
{
    if (!component)
        return QString();
    QString name = QString::fromLatin1(component->metaObject()->className());
    if (name.size() > 1 && (name.at(0) == u'T' || name.at(0) == u't'))
        name.remove(0, 1);
    return name;
}

// --- Memory and streams ------------------------------------------------------

qint64 GetAllocatedMemorySize()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

qint64 GetHeapAllocated()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

void WriteAnsiToStream(QIODevice& stream, const QString& text)
{
    WriteAnsiBytes(stream, codepage::EncodeAnsi(text));
}

void WriteAnsiBytes(QIODevice& stream, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (stream.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Stream write error"));
}

QByteArray ReadAnsiFromStream(QIODevice& stream, int count)
{
    if (count <= 0)
        return QByteArray();
    QByteArray result = stream.read(count);
    if (result.size() != count)
        throw EInOutError(QStringLiteral("Stream read error"));
    return result;
}

// --- Stable ANSI texts -------------------------------------------------------

}  // namespace kxsystools

TKXAnsiStringObjectHolder::TKXAnsiStringObjectHolder() = default;
TKXAnsiStringObjectHolder::~TKXAnsiStringObjectHolder() = default;

const char* TKXAnsiStringObjectHolder::AddUnique(const QByteArray& text)
{
    auto item = std::make_unique<TKXAnsiStringObject>();
    // A deep copy: the caller's array may change or go away.
    item->AnsiText = QByteArray(text.constData(), text.size());
    const char* result = item->AnsiText.constData();
    FItems.push_back(std::move(item));
    return result;
}

namespace kxsystools {

// --- Logging -------------------------------------------------------------------

qint64 AppendToLogFile(const QString& fileName, bool utf8, const QString& text, bool showTime,
                       int kind, bool separator, bool useTimeStampedFile, bool useSubFolder,
                       int removeOldFilesOlderThanDays, bool silentMode,
                       const QString& timeFormat, QStringList* captureList)
{
    std::lock_guard<std::mutex> guard(LogLock());
    try {
        QString folder = ExtractFilePath(fileName);
        QString name = ExtractFileName(fileName);
        const QString ext = ExtractFileExt(fileName);

        if (useSubFolder) {
            folder = IncludeTrailingPathDelimiter(folder + ChangeFileExt(name, QString()));
            kxfilesystools::ForceDirectoriesEx(folder);
        }
        if (useTimeStampedFile) {
            const QString stamp = FormatDateTime(QStringLiteral("yyyymmdd"), Now());
            name = useSubFolder ? stamp + ext : ChangeFileExt(name, QString()) + u'.' + stamp + ext;
        }
        QStringList deleted;
        if (removeOldFilesOlderThanDays > 0)
            deleted = RemoveOldLogFiles(folder, removeOldFilesOlderThanDays);

        const QString fullName = folder + name;
        const QByteArray native = QFile::encodeName(fullName);
        TFdCloser file;
        QString failure;
        for (int attempt = 0; attempt < 80; ++attempt) {
            bool ok = true;
            struct stat st;
            if (::stat(native.constData(), &st) != 0) {
                // Exclusive create: an attempt that loses the race to another
                // writer fails and is retried.
                const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      0666);
                if (fd < 0)
                    ok = false;
                else
                    ::close(fd);
            }
            if (ok) {
                file.Fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
                if (file.Fd >= 0) {
                    // Other writers are kept out while this one appends.
                    if (::flock(file.Fd, LOCK_EX | LOCK_NB) == 0)
                        break;
                    const int saved = errno;
                    ::close(file.Fd);
                    file.Fd = -1;
                    errno = saved;
                }
            }
            failure = QStringLiteral("Log fájl megnyitási hiba.\rFájlnév: ") + fullName
                + QStringLiteral("\rHibaüzenet:\r") + SystemMessage(errno);
            if (attempt < 79)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (file.Fd < 0)
            throw EInOutError(failure);

        const off_t size = ::lseek(file.Fd, 0, SEEK_END);
        if (size < 0)
            throw EInOutError(QStringLiteral("Log fájl írási hiba: ") + fullName + u'\r'
                              + LastOSErrorText());

        QStringList lines;
        if (separator)
            lines << QString() << QString() << QString(80, u'=');
        if (!deleted.isEmpty())
            lines << QStringLiteral("Automatikusan eltávolított log állományok: ") << deleted;
        QString entry;
        if (showTime)
            entry = FormatDateTime(timeFormat, Now()) + QStringLiteral("> ");
        const QString letter = kind >= 0 && kind < 4 ? LogKindLetters[kind] : QString::number(kind);
        entry += u'[' + letter + QStringLiteral("] ") + text;
        lines << SplitLines(entry);

        QString block;
        for (const QString& line : lines)
            block += line + QStringLiteral("\r\n");
        QByteArray bytes;
        if (utf8) {
            if (size == 0)
                bytes = QByteArray("\xEF\xBB\xBF");
            bytes += block.toUtf8();
        } else {
            bytes = codepage::EncodeAnsi(block);
        }
        if (!WriteAll(file.Fd, bytes))
            throw EInOutError(QStringLiteral("Log fájl írási hiba: ") + fullName + u'\r'
                              + LastOSErrorText());
        if (captureList)
            *captureList << lines;
        return qint64(size) + bytes.size();
    } catch (...) {
        if (silentMode)
            return 0;
        throw;
    }
}

void AddErrorPrefix(QString& text, bool isError, int& kind)
{
    if (isError) {
        text = QStringLiteral("### HIBA TÖRTÉNT: ") + text;
        kind = 1;
    } else {
        kind = 0;
    }
}

void AppLogInit(const QString& fileName, bool utf8, bool showTime, bool useTimeStampedFile,
                bool useSubFolder, int removeOldFilesOlderThanDays, bool silentMode)
{
    {
        std::lock_guard<std::mutex> guard(LogLock());
        TKXAppLogData& data = AppLogSettings();
        data.LogFileName = fileName;
        data.ShowTime = showTime;
        data.UseTimeStampedFile = useTimeStampedFile;
        data.UseSubFolder = useSubFolder;
        data.RemoveOldFilesOlderThanDays = removeOldFilesOlderThanDays;
        data.SilentMode = silentMode;
    }
    AppLogWrite(utf8, QStringLiteral("Alkalmazás log inicializálása."), 0, true);
}

qint64 AppLogWrite(bool utf8, const QString& text, int kind, bool separator)
{
    const TKXAppLogData data = AppLogData();
    if (data.LogFileName.isEmpty())
        return 0;
    return AppendToLogFile(data.LogFileName, utf8, text, data.ShowTime, kind, separator,
                           data.UseTimeStampedFile, data.UseSubFolder,
                           data.RemoveOldFilesOlderThanDays, data.SilentMode,
                           QStringLiteral("YY.MM.DD HH:MM:SS"), nullptr);
}

qint64 AppLog(bool utf8, const QString& text, int kind)
{
    return AppLogWrite(utf8, text, kind, false);
}

TKXAppLogData AppLogData()
{
    std::lock_guard<std::mutex> guard(LogLock());
    return AppLogSettings();
}

void CallLogCallback(const QString& text, bool isError)
{
    if (!LogCallback)
        return;
    try {
        LogCallback(text, isError);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

}  // namespace kxsystools

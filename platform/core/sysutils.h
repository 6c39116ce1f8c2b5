#pragma once
// The RTL's formatting and conversion routines with the RTL's semantics
// (Format, FormatFloat, FormatDateTime, FloatToStrF, StrToFloat, StrToDate ...).
// One program-wide format-settings record holds the Hungarian defaults;
// every routine has an overload taking explicit settings.
//
// Floats to decimal digits: a double is first written with 15 significant
// digits (what a double holds for sure, as FloatToStr shows it), then rounded
// half away from zero at the requested place; when more than 15 significant
// digits are asked for, its shortest round-trip text is used instead. So
// FormatFloat('0.00', 1.005) = "1,01" and 3 * 1.15 shows as "3,5" with '0.0',
// while integers up to 2^53 keep all their digits.

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TBcd;

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u' ';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QChar ListSeparator = u';';
    QString ShortDateFormat = QStringLiteral("yyyy.mm.dd.");
    QString LongDateFormat = QStringLiteral("yyyy. mmmm d.");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("de.");
    QString TimePMString = QStringLiteral("du.");
    QString CurrencyString = QStringLiteral("Ft");
    quint8 CurrencyFormat = 3;     // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    quint8 NegCurrFormat = 8;      // RTL codes 0..15; 8 = "-1 $"
    quint8 CurrencyDecimals = 2;
    QString ShortMonthNames[12] = {
        QStringLiteral("jan."), QStringLiteral("febr."), QStringLiteral("márc."),
        QStringLiteral("ápr."), QStringLiteral("máj."), QStringLiteral("jún."),
        QStringLiteral("júl."), QStringLiteral("aug."), QStringLiteral("szept."),
        QStringLiteral("okt."), QStringLiteral("nov."), QStringLiteral("dec.")};
    QString LongMonthNames[12] = {
        QStringLiteral("január"), QStringLiteral("február"), QStringLiteral("március"),
        QStringLiteral("április"), QStringLiteral("május"), QStringLiteral("június"),
        QStringLiteral("július"), QStringLiteral("augusztus"), QStringLiteral("szeptember"),
        QStringLiteral("október"), QStringLiteral("november"), QStringLiteral("december")};
    QString ShortDayNames[7] = {   // [0] = Sunday
        QStringLiteral("V"), QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("Sze"),
        QStringLiteral("Cs"), QStringLiteral("P"), QStringLiteral("Szo")};
    QString LongDayNames[7] = {
        QStringLiteral("vasárnap"), QStringLiteral("hétfő"), QStringLiteral("kedd"),
        QStringLiteral("szerda"), QStringLiteral("csütörtök"), QStringLiteral("péntek"),
        QStringLiteral("szombat")};
    QString EraName = QStringLiteral("i. sz.");   // FormatDateTime "g" / "gg"
    int TwoDigitYearCenturyWindow = 50;

    static TFormatSettings Hungarian();   // the program's defaults (= a default-built record)
    static TFormatSettings Invariant();   // '.' decimal, "mm/dd/yyyy", English names
};

// The program-wide settings (initialised to Hungarian()). Routines without a
// settings argument use these. Not meant for other threads.
TFormatSettings& FormatSettings();

// Replaces the program-wide settings for the life of the object.
class TFormatSettingsScope {
public:
    explicit TFormatSettingsScope(const TFormatSettings& temp);
    ~TFormatSettingsScope();
    TFormatSettingsScope(const TFormatSettingsScope&) = delete;
    TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;
private:
    TFormatSettings FSaved;
};

// Format: %[index:][-][width][.prec]type with d u e f g n m p s x (any case),
// '*' for index/width/precision from the arguments, "%%". The arguments are
// typed by their QVariant kind: integers for d u x (and p), integers, floats,
// Currency or TBcd (from their exact digits) for e f g n m, text (QString, QChar, QByteArray as UTF-8) for s; s also takes
// numbers, booleans and dates through VarToStr, as a variant argument would.
// A wrong kind, Null/Empty or a bad specifier raises EConvertError
// "Format '%s' invalid or incompatible with argument"; too few arguments
// "No argument for format '%s'".
QString Format(const QString& fmt, const QVariantList& args);
QString Format(const QString& fmt, const QVariantList& args, const TFormatSettings& fs);

// FormatFloat: sections "positive;negative;zero", "0", "#", "." (the first one),
// "," anywhere (group the integer digits by three), "E+" "E-" "e+" "e-" with up
// to four '0' for the exponent, quoted literals '...' and "...". Any other
// character is a literal written where it stands, so "# ##0.00" gives
// "1 234,50" for 1234.5 and " 234,50" for 234.5. A single section writes '-'
// in front of negatives; a value that rounds to zero takes the zero section
// (or the first one) without a sign. An empty first section, NaN/Inf and
// values of 1E18 and above (without "E") are written as FloatToStr does.
QString FormatFloat(const QString& fmt, double value);
QString FormatFloat(const QString& fmt, double value, const TFormatSettings& fs);
// The same for a currency amount: the value is first rounded to 4 decimals.
QString FormatCurr(const QString& fmt, double value);
QString FormatCurr(const QString& fmt, double value, const TFormatSettings& fs);

// Currency amounts and exact decimals through the same masks, from their own
// digits (no float between): FormatCurr("#,##0.00", Currency) and
// FormatBcd("0.0000000000", bcd) round half away from zero at the mask's last
// place, as FormatFloat does; a mask never switches an exact number to the
// float text.
QString FormatCurr(const QString& fmt, Currency value);
QString FormatCurr(const QString& fmt, Currency value, const TFormatSettings& fs);
QString FormatBcd(const QString& fmt, const TBcd& value);
QString FormatBcd(const QString& fmt, const TBcd& value, const TFormatSettings& fs);

// ffGeneral: shortest text of at most `precision` significant digits, in
// scientific form ("1,5E-7", "1E20", at least `digits` exponent digits) when
// the value is below 0.0001 or has more integer digits than `precision`.
// ffExponent: "-d,ddddE+ddd" with `precision` digits, `digits` (0..4) exponent digits.
// ffFixed / ffNumber (grouped): `digits` decimals, at most `precision`
// significant digits. ffCurrency: as ffNumber with CurrencyFormat / NegCurrFormat.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs);
// Shortest text (15 significant digits, general format).
QString FloatToStr(double value);
QString FloatToStr(double value, const TFormatSettings& fs);
// Rounded to 4 decimals, never in scientific form.
QString CurrToStr(double value);
QString CurrToStr(double value, const TFormatSettings& fs);
// Every digit of the amount, no trailing zeros, never scientific.
QString CurrToStr(Currency value);
QString CurrToStr(Currency value, const TFormatSettings& fs);
// As FloatToStrF with 19 significant digits (ffGeneral never scientific).
QString CurrToStrF(Currency value, TFloatFormat format, int digits);
QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& fs);
// Exact decimals: every digit, no trailing zeros, never scientific;
// NaN and infinities as "NAN", "INF", "-INF".
QString BcdToStr(const TBcd& value);
QString BcdToStr(const TBcd& value, const TFormatSettings& fs);
QString BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits);
QString BcdToStrF(const TBcd& value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs);
QString IntToStr(qint64 value);
// Upper-case hex, at least `digits` digits; negatives as 64-bit two's complement.
QString IntToHex(qint64 value, int digits);

// Conversions raise EConvertError with the RTL's texts
// ("'%s' is not a valid floating point value", "'%s' is not a valid integer value",
//  "'%s' is not a valid date", "'%s' is not a valid time", "'%s' is not a valid date and time",
//  "'%s' is not a valid boolean value").
// Floats: blanks around, sign, digits with the settings' DecimalSeparator,
// exponent; no thousands separators.
double StrToFloat(const QString& s);
double StrToFloat(const QString& s, const TFormatSettings& fs);
double StrToFloatDef(const QString& s, double def);
double StrToFloatDef(const QString& s, double def, const TFormatSettings& fs);
bool TryStrToFloat(const QString& s, double& value);
bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& fs);
// Currency from text as StrToFloat reads it, exact: the decimal digits are
// rounded to four places, ties to even; out of the range the text is not a
// valid floating point value.
Currency StrToCurr(const QString& s);
Currency StrToCurr(const QString& s, const TFormatSettings& fs);
Currency StrToCurrDef(const QString& s, Currency def);
bool TryStrToCurr(const QString& s, Currency& value);
bool TryStrToCurr(const QString& s, Currency& value, const TFormatSettings& fs);
// Exact decimals from text with the settings' DecimalSeparator (exponent
// allowed); "NaN" and "Infinity" too.
TBcd StrToBcd(const QString& s);
TBcd StrToBcd(const QString& s, const TFormatSettings& fs);
bool TryStrToBcd(const QString& s, TBcd& value);
bool TryStrToBcd(const QString& s, TBcd& value, const TFormatSettings& fs);
// Integers: leading blanks, '+'/'-', decimal or hex ("$FF", "0x1F", "x1F");
// nothing may follow the digits. Hex fills the whole width ("$FFFFFFFF" = -1).
int StrToInt(const QString& s);
int StrToIntDef(const QString& s, int def);
bool TryStrToInt(const QString& s, int& value);
qint64 StrToInt64(const QString& s);
qint64 StrToInt64Def(const QString& s, qint64 def);
bool TryStrToInt64(const QString& s, qint64& value);
// A number (non-zero = true) or "True"/"False" in any case.
bool StrToBool(const QString& s);
bool StrToBoolDef(const QString& s, bool def);
bool TryStrToBool(const QString& s, bool& value);
QString BoolToStr(bool value, bool useBoolStrs = false);   // "-1"/"0" or "True"/"False"

// Dates follow the order of ShortDateFormat (y-m-d here); the separator is
// DateSeparator; a trailing separator is allowed; two parts are month and day
// (day and month in d-m-y order) of the current year; one- or two-digit years
// use TwoDigitYearCenturyWindow. Times: h[:n[:s[.z]]] (the millisecond
// separator is '.' or DecimalSeparator; ".5" = 500 ms), the AM/PM strings (or
// "AM"/"PM") before or after. Blanks around the parts are allowed.
TDateTime StrToDate(const QString& s);
TDateTime StrToDate(const QString& s, const TFormatSettings& fs);
TDateTime StrToDateDef(const QString& s, TDateTime def);
bool TryStrToDate(const QString& s, TDateTime& value);
bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs);
TDateTime StrToTime(const QString& s);
TDateTime StrToTime(const QString& s, const TFormatSettings& fs);
TDateTime StrToTimeDef(const QString& s, TDateTime def);
bool TryStrToTime(const QString& s, TDateTime& value);
bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs);
// A date, a date and a time, or a time alone.
TDateTime StrToDateTime(const QString& s);
TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs);
TDateTime StrToDateTimeDef(const QString& s, TDateTime def);
bool TryStrToDateTime(const QString& s, TDateTime& value);
bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs);

// FormatDateTime: c d dd ddd dddd ddddd dddddd e ee g gg m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t tt am/pm a/p ampm / : '...' "..." (letters in any
// case); "m"/"mm" right after "h"/"hh" means minutes; "c" omits the time at
// midnight; an empty format means "c". Other characters are literals.
QString FormatDateTime(const QString& fmt, TDateTime value);
QString FormatDateTime(const QString& fmt, TDateTime value, const TFormatSettings& fs);
QString DateToStr(TDateTime value);
QString DateToStr(TDateTime value, const TFormatSettings& fs);
QString TimeToStr(TDateTime value);
QString TimeToStr(TDateTime value, const TFormatSettings& fs);
QString DateTimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value, const TFormatSettings& fs);

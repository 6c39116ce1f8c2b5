#pragma once
// The RTL's formatting and conversion routines with the RTL's semantics
// (Format, FormatFloat, FormatDateTime, FloatToStrF, StrToFloat, StrToDate ...).
// One program-wide format-settings record holds the Hungarian defaults;
// every routine has an overload taking explicit settings.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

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
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7];      // [0] = Sunday
    QString LongDayNames[7];
    int TwoDigitYearCenturyWindow = 50;

    static TFormatSettings Hungarian();   // the program's defaults
    static TFormatSettings Invariant();   // '.' decimal, "MM/dd/yyyy", English names
};

// The program-wide settings (initialised to Hungarian()). Routines without a
// settings argument use these.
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

// Format: %[index:][-][width][.prec]type with d u e f g n m p s x, '*' for
// width/precision from the arguments, "%%". Wrong argument kinds raise
// EConvertError "Format '%s' invalid or incompatible with argument".
QString Format(const QString& fmt, const QVariantList& args);
QString Format(const QString& fmt, const QVariantList& args, const TFormatSettings& fs);

// FormatFloat: sections ";", "0", "#", ".", ",", "E+", "E-", "e+", "e-",
// quoted literals '...' and "...". The thousands separator of the settings is
// inserted where the mask holds ','.
QString FormatFloat(const QString& fmt, double value);
QString FormatFloat(const QString& fmt, double value, const TFormatSettings& fs);
QString FormatCurr(const QString& fmt, double value);
QString FormatCurr(const QString& fmt, double value, const TFormatSettings& fs);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs);
// Shortest text (15 significant digits, general format).
QString FloatToStr(double value);
QString FloatToStr(double value, const TFormatSettings& fs);
QString CurrToStr(double value);
QString IntToStr(qint64 value);
QString IntToHex(qint64 value, int digits);

// Conversions raise EConvertError with the RTL's texts
// ("'%s' is not a valid floating point value", "'%s' is not a valid integer value",
//  "'%s' is not a valid date", "'%s' is not a valid time", "'%s' is not a valid date and time").
double StrToFloat(const QString& s);
double StrToFloat(const QString& s, const TFormatSettings& fs);
double StrToFloatDef(const QString& s, double def);
double StrToFloatDef(const QString& s, double def, const TFormatSettings& fs);
bool TryStrToFloat(const QString& s, double& value);
bool TryStrToFloat(const QString& s, double& value, const TFormatSettings& fs);
int StrToInt(const QString& s);          // also "$FF" and "0x1F"
int StrToIntDef(const QString& s, int def);
bool TryStrToInt(const QString& s, int& value);
qint64 StrToInt64(const QString& s);
qint64 StrToInt64Def(const QString& s, qint64 def);
bool TryStrToInt64(const QString& s, qint64& value);
bool StrToBool(const QString& s);        // "True"/"False"/numbers
bool StrToBoolDef(const QString& s, bool def);
QString BoolToStr(bool value, bool useBoolStrs = false);   // "-1"/"0" or "True"/"False"

// Dates follow the order of ShortDateFormat (y-m-d here); the separator is
// DateSeparator; a trailing separator is allowed; two-digit years use the window.
TDateTime StrToDate(const QString& s);
TDateTime StrToDate(const QString& s, const TFormatSettings& fs);
TDateTime StrToDateDef(const QString& s, TDateTime def);
bool TryStrToDate(const QString& s, TDateTime& value);
bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& fs);
TDateTime StrToTime(const QString& s);
TDateTime StrToTime(const QString& s, const TFormatSettings& fs);
bool TryStrToTime(const QString& s, TDateTime& value);
bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& fs);
TDateTime StrToDateTime(const QString& s);
TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs);
TDateTime StrToDateTimeDef(const QString& s, TDateTime def);
bool TryStrToDateTime(const QString& s, TDateTime& value);
bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& fs);

// FormatDateTime: c d dd ddd dddd ddddd dddddd e ee m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t tt am/pm a/p ampm / : '...' "..."; "m" after "h"
// means minutes.
QString FormatDateTime(const QString& fmt, TDateTime value);
QString FormatDateTime(const QString& fmt, TDateTime value, const TFormatSettings& fs);
QString DateToStr(TDateTime value);
QString DateToStr(TDateTime value, const TFormatSettings& fs);
QString TimeToStr(TDateTime value);
QString TimeToStr(TDateTime value, const TFormatSettings& fs);
QString DateTimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value, const TFormatSettings& fs);

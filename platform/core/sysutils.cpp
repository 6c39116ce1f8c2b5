// The program-wide format settings and Format.
#include "platform/core/sysutils.h"

#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils_p.h"
#include "platform/core/variants.h"

#include <algorithm>
#include <limits>

using sysutils_detail::BcdDigits;
using sysutils_detail::CurrencyDigits;
using sysutils_detail::ExactNumber;
using sysutils_detail::FloatNumber;
using sysutils_detail::IsDigit;
using sysutils_detail::NumberToText;
using sysutils_detail::PutSpecial;
using sysutils_detail::TExactDigits;
using sysutils_detail::TNumber;
using sysutils_detail::TOut;
using sysutils_detail::UpCase;
using sysutils_detail::kBcdPrecision;

namespace {

// ---------------------------------------------------------------------------
// Format

[[noreturn]] void FormatInvalid(const QString& fmt)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// Raised by nextArg when the format asks for more arguments than the list holds, whether for a
// value, a '*' or after an explicit index.
[[noreturn]] void FormatNoArgument(const QString& fmt)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(fmt));
}

// The width is kept beside the sign because 'u' and 'x' show a negative number as two's complement
// of its own size.
enum class TArgKind { Signed32, Signed64, Unsigned32, Unsigned64, Float, Text, Pointer, Other };

// Goes by the stored type and converts nothing, so a text "12" is Text and is refused by 'd'.
// Booleans, dates, empty variants and class types such as Currency end up as Other.
TArgKind KindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
        return TArgKind::Signed32;
    case QMetaType::Long:
        // long has 8 bytes on 64-bit Linux and 4 on Windows, so its kind is settled by the
        // platform.
        return sizeof(long) == 8 ? TArgKind::Signed64 : TArgKind::Signed32;
    case QMetaType::LongLong:
        return TArgKind::Signed64;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return TArgKind::Unsigned32;
    case QMetaType::ULong:
        return sizeof(long) == 8 ? TArgKind::Unsigned64 : TArgKind::Unsigned32;
    case QMetaType::ULongLong:
        return TArgKind::Unsigned64;
    case QMetaType::Double:
    case QMetaType::Float:
        return TArgKind::Float;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::Char:
    case QMetaType::QByteArray:
        return TArgKind::Text;
    case QMetaType::VoidStar:
        return TArgKind::Pointer;
    default:
        return TArgKind::Other;
    }
}

bool IsIntegerKind(TArgKind k)
{
    return k == TArgKind::Signed32 || k == TArgKind::Signed64 || k == TArgKind::Unsigned32
           || k == TArgKind::Unsigned64;
}

// One pass over the format. Literal runs are copied, and each specifier is read in the fixed order
// index, '-', width, precision, type. Its text goes straight into out and is padded afterwards. An
// error throws, so no partial text is returned.
QString FormatImpl(const QString& fmt, const QVariantList& args, const TFormatSettings& fs)
{
    TOut out;
    const QChar* s = fmt.constData();
    const qsizetype len = fmt.size();
    qsizetype argIndex = 0;

    // Arguments are handed out in sequence through argIndex. An explicit index moves argIndex
    // itself, so in "%1:s %s" the second specifier takes argument 2.
    auto nextArg = [&]() -> const QVariant& {
        if (argIndex >= args.size())
            FormatNoArgument(fmt);
        return args[argIndex++];
    };
    // A number or '*' (taken from the arguments); false when neither is there.
    auto number = [&](qsizetype& i, qint64& value) -> bool {
        // A '*' uses up an argument before the value does: "%*.*f" with 8, 2, 3.14 takes width 8,
        // precision 2 and then formats 3.14.
        if (i < len && s[i] == u'*') {
            const QVariant& a = nextArg();
            if (!IsIntegerKind(KindOf(a)))
                FormatInvalid(fmt);
            value = a.toLongLong();
            ++i;
            return true;
        }
        if (i >= len || !IsDigit(s[i]))
            return false;
        value = 0;
        while (i < len && IsDigit(s[i])) {
            // Stops the value at nine digits, so a literal number fits an int later. The digits
            // beyond that are still consumed and are not mistaken for the type letter.
            if (value < 100000000)
                value = value * 10 + (s[i].unicode() - u'0');
            ++i;
        }
        return true;
    };

    for (qsizetype i = 0; i < len;) {
        if (s[i] != u'%') {
            const qsizetype start = i;
            while (i < len && s[i] != u'%')
                ++i;
            out.Add(s + start, i - start);
            continue;
        }
        ++i;
        if (i < len && s[i] == u'%') {
            out.Add(u'%');
            ++i;
            continue;
        }
        qint64 num = 0, width = -1, prec = -1;
        bool left = false;
        // The first number may be an index or a width; only a following ':' tells which. In "%8d"
        // it stays the width, while in "%1:8d" the 1 becomes the index and the width is read again
        // below.
        bool have = number(i, num);
        if (have && i < len && s[i] == u':') {
            // Digits cannot give a negative number here, so this concerns an index taken from a
            // '*' argument.
            if (num < 0)
                FormatInvalid(fmt);
            argIndex = num;
            ++i;
            // The number has been used as the index; clearing the flag lets the code below look
            // for a width.
            have = false;
        }
        if (i < len && s[i] == u'-') {
            left = true;
            ++i;
        }
        if (!have)
            have = number(i, num);
        if (have) {
            width = num;
            // A negative width comes from a '*' argument and means left-aligned: -8 acts like
            // "-8".
            if (width < 0) {
                left = true;
                width = -width;
            }
        }
        if (i < len && s[i] == u'.') {
            ++i;
            // A point without digits means precision 0, so "%.f" writes no decimals.
            if (!number(i, prec))
                prec = 0;
            // A negative '*' precision counts as not given, and the default of the type applies.
            if (prec < 0)
                prec = -1;
        }
        // The format ended inside a specifier, as in "%5" or a lone '%' at the end.
        if (i >= len)
            FormatInvalid(fmt);
        const QChar type = UpCase(s[i++]);
        // Marks where this specifier's text starts, so its length can be measured and padding put
        // in front of it.
        const qsizetype pieceStart = out.Size();

        switch (type.unicode()) {
        case u'D':
        case u'U':
        case u'X': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            if (!IsIntegerKind(k))
                FormatInvalid(fmt);
            // For integers the precision is the least number of digits. The -1 for "not given"
            // becomes 1, and 64 is the upper limit.
            const int minDigits = int(std::clamp<qint64>(prec, 1, 64));
            // An unsigned argument skips this branch even for 'd', so a quint64 above the signed
            // range is not turned negative.
            if (type == u'D' && (k == TArgKind::Signed32 || k == TArgKind::Signed64)) {
                out.AddInt(a.toLongLong(), minDigits);
                break;
            }
            quint64 u;
            // Going through qint32 and quint32 keeps the value at 32 bits: an int of -1 gives
            // FFFFFFFF with 'x' and 4294967295 with 'u'. A qint64 of -1 gives sixteen F's.
            if (k == TArgKind::Signed32)
                u = quint32(qint32(a.toLongLong()));
            else if (k == TArgKind::Signed64)
                u = quint64(a.toLongLong());
            else
                u = a.toULongLong();
            if (type == u'X') {
                // The digits come out lowest first and are written back in reverse. A 64-bit value
                // needs at most 16 of them, and the do-while yields one '0' for zero.
                char tmp[20];
                int n = 0;
                do {
                    tmp[n++] = "0123456789ABCDEF"[u & 15];
                    u >>= 4;
                } while (u != 0);
                out.AddRepeated(u'0', std::max(minDigits - n, 0));
                while (n > 0)
                    out.Add(QChar(QLatin1Char(tmp[--n])));
            } else {
                out.AddNumber(u, minDigits);
            }
            break;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            // Currency and TBcd arguments are written from their own digits.
            double v = 0;
            TExactDigits exact;
            TNumber number{};
            // These class types are recognised by their metatype, as KindOf has no kind for them.
            // Going through a double could change their last digits.
            if (a.metaType() == QMetaType::fromType<Currency>()) {
                exact = CurrencyDigits(a.value<Currency>());
                number = ExactNumber(exact, 19);
            } else if (a.metaType() == QMetaType::fromType<TBcd>() && a.value<TBcd>().IsFinite()) {
                exact = BcdDigits(a.value<TBcd>());
                number = ExactNumber(exact, kBcdPrecision);
            } else {
                // A TBcd gets here only when it is not finite; its double then goes to PutSpecial
                // like any other.
                if (k == TArgKind::Float || a.metaType() == QMetaType::fromType<TBcd>())
                    v = a.toDouble();
                else if (k == TArgKind::Signed32 || k == TArgKind::Signed64)
                    v = double(a.toLongLong());
                else if (k == TArgKind::Unsigned32 || k == TArgKind::Unsigned64)
                    v = double(a.toULongLong());
                else
                    FormatInvalid(fmt);
                // When PutSpecial reports that it handled the value, this break leaves the outer
                // switch, so the text still gets its width padding below.
                if (PutSpecial(out, v))
                    break;
                number = FloatNumber(v);
            }
            // The limit on significant digits for the fixed, number and currency forms: an exact
            // number brings its own, a double gets 18. In these forms the specifier's precision
            // sets the decimals instead.
            const int wide = number.Exact ? number.MaxPrecision : 18;
            switch (type.unicode()) {
            case u'E':
                // For 'e' and 'g' the precision counts significant digits, 15 when not given; the
                // 3 asks for three exponent digits.
                NumberToText(out, number, TFloatFormat::ffExponent, prec < 0 ? 15 : int(prec), 3, fs);
                break;
            case u'F':
                NumberToText(out, number, TFloatFormat::ffFixed, wide, prec < 0 ? 2 : int(prec), fs);
                break;
            case u'G':
                NumberToText(out, number, TFloatFormat::ffGeneral, prec < 0 ? 15 : int(prec), 0, fs);
                break;
            case u'N':
                NumberToText(out, number, TFloatFormat::ffNumber, wide, prec < 0 ? 2 : int(prec), fs);
                break;
            default:
                // 'm' takes its default number of decimals from the settings, while 'f' and 'n'
                // use 2.
                NumberToText(out, number, TFloatFormat::ffCurrency, wide,
                             prec < 0 ? fs.CurrencyDecimals : int(prec), fs);
                break;
            }
            break;
        }
        case u'P': {
            const QVariant& a = nextArg();
            const TArgKind k = KindOf(a);
            quint64 u;
            if (k == TArgKind::Pointer)
                u = quint64(quintptr(a.value<void*>()));
            else if (IsIntegerKind(k))
                u = a.toULongLong();
            else
                FormatInvalid(fmt);
            // Every hex digit of the pointer is written, leading zeros included: with 8-byte
            // pointers the shift runs from 60 down to 0 and gives 16 digits.
            for (int shift = int(sizeof(void*)) * 8 - 4; shift >= 0; shift -= 4)
                out.Add(QChar(QLatin1Char("0123456789ABCDEF"[(u >> shift) & 15])));
            break;
        }
        case u'S': {
            const QVariant& a = nextArg();
            QString text;
            switch (a.typeId()) {
            case QMetaType::QString: text = a.toString(); break;
            case QMetaType::QChar: text = QString(a.toChar()); break;
            case QMetaType::Char: text = QString(QChar(QLatin1Char(a.value<char>()))); break;
            case QMetaType::QByteArray: text = QString::fromUtf8(a.toByteArray()); break;
            default:
                // Null and Empty are refused first; beyond the text types, only numbers, booleans
                // and dates go on to VarToStr.
                if (VarIsClear(a)
                    || !(VarIsNumeric(a) || VarIsBool(a) || VarIsDateTime(a)))
                    FormatInvalid(fmt);
                text = VarToStr(a);
            }
            // For text the precision is an upper limit in UTF-16 units: "%.3s" cuts "abcdef" to
            // "abc".
            out.Add(text.constData(), prec >= 0 ? std::min<qsizetype>(prec, text.size()) : text.size());
            break;
        }
        default:
            FormatInvalid(fmt);
        }

        const qsizetype pieceLen = out.Size() - pieceStart;
        // The width is a minimum: 42 with width 5 gets three blanks, while a longer text is left
        // whole.
        if (width > pieceLen) {
            const qsizetype pad = qsizetype(width) - pieceLen;
            if (left) {
                out.AddRepeated(u' ', pad);
            } else {
                // The piece has to be copied out first, because Truncate and the blanks that
                // follow reuse its place in the buffer.
                const QString piece(out.Data() + pieceStart, pieceLen);
                out.Truncate(pieceStart);
                out.AddRepeated(u' ', pad);
                out.Add(piece);
            }
        }
    }
    return out.Take();
}
}  // namespace

// ---------------------------------------------------------------------------
// Settings

TFormatSettings TFormatSettings::Hungarian()
{
    // The defaults live in the member initialisers of the struct; changing those changes this
    // result too.
    return TFormatSettings();
}

TFormatSettings TFormatSettings::Invariant()
{
    // Starts from a record with the Hungarian defaults. A field added to the struct keeps its
    // Hungarian value here unless it is also set below.
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    fs.DateSeparator = u'/';
    fs.TimeSeparator = u':';
    fs.ListSeparator = u',';
    fs.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    fs.LongDateFormat = QStringLiteral("dddd, dd mmmm yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    // U+00A4 is the generic currency sign, which stands for no particular currency.
    fs.CurrencyString = QString(QChar(0x00A4));
    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    fs.CurrencyDecimals = 2;
    static const char* const shortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const longMonths[12] = {"January", "February", "March", "April",
                                               "May", "June", "July", "August",
                                               "September", "October", "November", "December"};
    // Index 0 is Sunday, matching the DayOfWeek numbering that FormatDateTime uses to pick a name.
    static const char* const shortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const longDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = QString::fromLatin1(shortMonths[i]);
        fs.LongMonthNames[i] = QString::fromLatin1(longMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        fs.ShortDayNames[i] = QString::fromLatin1(shortDays[i]);
        fs.LongDayNames[i] = QString::fromLatin1(longDays[i]);
    }
    fs.EraName = QStringLiteral("A.D.");
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

TFormatSettings& FormatSettings()
{
    // Built on the first call, so it can also be used while other static objects are being
    // initialised. Callers get a reference to the one record, and a change shows in every later
    // call that relies on the defaults.
    static TFormatSettings settings;
    return settings;
}

// The current settings are copied into FSaved before the body overwrites them. Scopes can be
// nested, provided they end in the reverse order of their creation.
TFormatSettingsScope::TFormatSettingsScope(const TFormatSettings& temp)
    : FSaved(FormatSettings())
{
    FormatSettings() = temp;
}

TFormatSettingsScope::~TFormatSettingsScope()
{
    // Puts the whole record back, so direct changes made to the settings during the scope are lost
    // as well.
    FormatSettings() = FSaved;
}
// ---------------------------------------------------------------------------
// Format

QString Format(const QString& fmt, const QVariantList& args)
{
    return FormatImpl(fmt, args, FormatSettings());
}

QString Format(const QString& fmt, const QVariantList& args, const TFormatSettings& fs)
{
    return FormatImpl(fmt, args, fs);
}

/*
 * Gathers the stateless helpers the application shares: text and HTML conversion, rounding and
 * number formatting, dataset refresh and export, file opening, mail hand-off and check digits. The
 * numeric part is layered: doubles, Currency and TBcd values are reduced to whole numbers or
 * 128-bit quotients, rounded there, and turned into text by the grouping code. The dataset exports
 * collect their lines in memory and share one ANSI file writer. Some user-facing steps go through
 * installable hooks, with a plain fallback or a false result when no hook is set. Numeric range
 * errors are raised as exceptions, while the mail and file-opening calls catch theirs and show
 * them in a message.
 */
#include "framework/tervixutils.h"
#include "hooks/installerhooks.h"
#include "hooks/uihooks.h"

#include "base/kxdstools.h"
#include "base/kxhtmltools.h"
#include "base/kxmswintools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/codepage.h"
#include "platform/core/exactint.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/os/processes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPalette>
#include <QUrl>

#include <cmath>
#include <limits>
#include <memory>

// A false result from Send is turned into an exception inside the try block, so it takes the same
// path as an exception thrown by Send itself. Both leave here as one Exception with the common
// prefix and, when FShowDebugLog is set, the MAPI log.
void TTervixKXMAPIMail::SendEx(QWidget* aParentForm)
{
    try {
        if (!Send(aParentForm))
            throw Exception(QStringLiteral("MAPI hiba történt. A hibakód: %1").arg(ResultCode()));
    } catch (const std::exception& e) {
        QString text = QStringLiteral("Levél küldési hiba. A hibaüzenet:\r") + ExceptionMessage(e);
        if (FShowDebugLog)
            text += QStringLiteral("\rKüldési MAPI napló az alábbi:\r") + DebugLog();
        throw Exception(text);
    }
}

namespace TervixUtils {

namespace {

const char* const HonapNevek[] = {"január", "február", "március", "április", "május", "június",
                                  "július", "augusztus", "szeptember", "október", "november",
                                  "december"};

using TervixRovid::CRLF;

bool IsEnglishLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Puts a space before each group of three digits counted from the right: in 1234567 the remaining
// length is 6 at index 1 and 3 at index 4, giving 1 234 567.
QString GroupDigits(qint64 value)
{
    const bool negative = value < 0;
    // The magnitude as unsigned so that the smallest 64-bit value survives.
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u' ';
        out += digits[i];
    }
    return negative ? u'-' + out : out;
}

// The weighted check digit over Digits: weights 9, 7, 3, 1 repeated over
// all but the last digit, which must equal (10 - sum mod 10) mod 10.
bool BlockCheck(const QString& Digits)
{
    // For 12345676 the first seven digits give 9+14+9+4+45+42+21 = 144, and 10 - 4 = 6 matches the
    // last digit. The outer mod 10 in the test turns a result of 10 into 0. Digits must be
    // non-empty and hold only 0 to 9.
    static const int weights[] = {9, 7, 3, 1};
    int sum = 0;
    for (int i = 0; i + 1 < Digits.size(); ++i)
        sum += (Digits[i].unicode() - u'0') * weights[i % 4];
    return (10 - sum % 10) % 10 == Digits.back().unicode() - u'0';
}

void WriteAnsiLines(const QString& FileName, const QStringList& Lines)
{
    // An existing file is removed first, so a file that cannot be deleted stops the export before
    // anything is written.
    if (QFile::exists(FileName) && !QFile::remove(FileName))
        throw Exception(QStringLiteral("Cannot delete file \"%1\"").arg(FileName));
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, f.errorString()));
    // Encoded in full before the single write, so one size comparison covers the whole content.
    // The last line also ends in CRLF.
    QByteArray data;
    for (const QString& line : Lines)
        data += codepage::EncodeAnsi(line + CRLF);
    if (f.write(data) != data.size())
        throw Exception(QStringLiteral("Cannot write file \"%1\". %2").arg(FileName, f.errorString()));
}

}  // namespace

// --- Text and HTML --------------------------------------------------------------

QString GetTempKonyvtar()
{
    QString dir = kxmswintools::GetTempDirectory();
    // Trailing separators are cut so callers can append their own, but a lone root separator is
    // kept.
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    return dir;
}

// Looks only at the very start of the text, in any case. Leading blanks make the answer false, and
// other tags beginning with P also match.
bool IsHTMLSzoveg(const QString& Text)
{
    const QString u = Text.toUpper();
    return u.startsWith(QLatin1String("<BODY")) || u.startsWith(QLatin1String("<P"))
           || u.startsWith(QLatin1String("<HTML"));
}

// Text already recognised as HTML passes through untouched, whatever Encode and Class say. Class
// takes effect only in the last branch, where the text is wrapped without escaping, so markup
// inside it stays active.
void SzovegHTMLbe(const QString& Text, bool Encode, const QString& Class, QString& Html)
{
    if (IsHTMLSzoveg(Text)) {
        Html = Text;
        return;
    }
    if (Encode) {
        Html = kxhtmltools::TextToHTML(Text, true, false);
        return;
    }
    Html = QStringLiteral("<P");
    if (!Class.isEmpty())
        Html += QStringLiteral(" class=\"") + Class + u'"';
    Html += QStringLiteral(">\r");
    QString norm = Text;
    // CRLF must be folded before the lone CR, otherwise one Windows line end would become two
    // breaks.
    norm.replace(CRLF, QStringLiteral("\n")).replace(u'\r', u'\n');
    // Only one final line end is dropped: a text ending in a single break gets no extra empty
    // line, while a second break still shows as one.
    if (norm.endsWith(u'\n'))
        norm.chop(1);
    // Splitting an empty string yields one empty piece, so without this test an empty text would
    // get a line break in its paragraph.
    if (!Text.isEmpty())
        for (const QString& line : norm.split(u'\n'))
            Html += line + QStringLiteral("<BR>\r");
    Html += QStringLiteral("</P>");
}

QString MezoSzovegHTMLbe(const TField* Field, bool Encode, const QString& Class)
{
    QString html;
    // A null Field is treated as empty text.
    SzovegHTMLbe(Field ? Field->AsString() : QString(), Encode, Class, html);
    return html;
}

QString HTMLbolSzoveg(const QString& Html)
{
    // Characters that make a blank before them superfluous. The opening angle bracket is among
    // them, so a blank directly before a tag is dropped as well.
    auto isGap = [](QChar c) {
        return c == u'\t' || c == u' ' || c == u'\r' || c == u'\n' || c == u'<';
    };
    QString out;
    out.reserve(Html.size());
    bool inTag = false;
    for (qsizetype i = 0; i < Html.size(); ++i) {
        const QChar c = Html[i];
        if (inTag) {
            if (c == u'>')
                inTag = false;
            continue;
        }
        if (c == u'<') {
            inTag = true;
            continue;
        }
        if (c == u'\r' || c == u'\n')
            continue;
        // Only the last blank of a run survives, since each earlier one is followed by another gap
        // character.
        if ((c == u'\t' || c == u' ') && i + 1 < Html.size() && isGap(Html[i + 1]))
            continue;
        out += c;
    }
    // Entities are decoded after the tags are gone, so a decoded angle bracket is never taken for
    // a tag. The ampersand follows the quotes and brackets, so a doubly escaped bracket comes out
    // as its entity, not as a bracket.
    out.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Trimming comes last so that blanks produced by nbsp entities at the ends go too.
    return out.trimmed();
}

QString HTMLTorzsTisztitas(const QString& Html)
{
    QString s = Html.trimmed();
    // Only body tags without attributes are removed. What remains is wrapped in a paragraph unless
    // it already starts with a P or DIV tag.
    s.remove(QLatin1String("<body>"), Qt::CaseInsensitive);
    s.remove(QLatin1String("</body>"), Qt::CaseInsensitive);
    if (s.startsWith(QLatin1String("<P"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("<DIV"), Qt::CaseInsensitive))
        return s;
    return QStringLiteral("<P>") + s + QStringLiteral("</P>");
}

// --- Strings ----------------------------------------------------------------------

QString BalraIgazitFix(const QString& Text, QChar Fill, int Width)
{
    // Padding goes on the left, but an overlong text keeps its left end: 7 with fill 0 and width 3
    // gives 007, and 12345 gives 123.
    if (Text.size() < Width)
        return QString(Width - Text.size(), Fill) + Text;
    // Qt's left returns the whole string for a negative count, so the width is held at 0 or above
    // to give an empty result.
    return Text.left(qMax(Width, 0));
}

// Pads like BalraIgazitFix but never cuts, so the result may be longer than Width.
QString BalraTolt(const QString& Text, QChar Fill, int Width)
{
    if (Text.size() < Width)
        return QString(Width - Text.size(), Fill) + Text;
    return Text;
}

// Without a name the prefix is dropped too and just the trimmed address is returned. With a name
// there is a space after the prefix even when the prefix is empty.
QString EmailCimFormazas(const QString& Name, const QString& Address, const QString& Prefix)
{
    const QString name = Name.trimmed();
    if (name.isEmpty())
        return Address.trimmed();
    return Prefix + QStringLiteral(" \"") + name + QStringLiteral("\" <") + Address.trimmed() + u'>';
}

QString CsakSzamjegyek(const QString& Text, const QString& Default, int MaxLength)
{
    QString out;
    for (QChar c : Text.trimmed())
        if (c >= u'0' && c <= u'9')
            out += c;
    // The default replaces an empty result before the cut, so MaxLength applies to it as well, but
    // it is not filtered for digits. A MaxLength of 0 or less means no limit.
    if (out.isEmpty())
        out = Default;
    if (MaxLength > 0)
        out.truncate(MaxLength);
    return out;
}

QString CsakMegengedettKarakterek(const QString& Text, const QString& Allowed)
{
    QString out;
    for (QChar c : Text)
        if (Allowed.contains(c))
            out += c;
    return out;
}

QString CsakBetukEsSzamok(const QString& Text)
{
    QString out;
    for (QChar c : Text)
        if (IsEnglishLetterOrDigit(c))
            out += c;
    return out;
}

// Each forbidden character becomes one underscore, so the length is kept. Both slashes and the
// colon are among them, so this is for a bare file name, not a path.
QString FajlnevTisztitas(const QString& Text)
{
    QString out = Text;
    for (QChar& c : out)
        if (QStringLiteral("\"*/:<>?\\|").contains(c))
            c = u'_';
    return out;
}

// The first character is the lowest bit: 101 gives 1 + 4 = 5. Any length other than 3 gives 0, and
// a character other than 1 leaves its bit clear.
int BitmaszkSzovegbol(const QString& Text)
{
    if (Text.size() != 3)
        return 0;
    return (Text[0] == u'1' ? 1 : 0) | (Text[1] == u'1' ? 2 : 0) | (Text[2] == u'1' ? 4 : 0);
}

// --- Numbers ----------------------------------------------------------------------

namespace {

// 2^63: the first double beyond the 64-bit range.
constexpr double kInt64Limit = 9223372036854775808.0;

// NaN raises EInvalidOp, an infinity EOverflow.
void RequireFinite(double X)
{
    if (std::isnan(X))
        throw EInvalidOp();
    if (std::isinf(X))
        throw EOverflow();
}

// A whole double as a 64-bit integer; outside the range EOverflow.
qint64 WholeToInt64(double Whole)
{
    RequireFinite(Whole);
    // The lower bound is inclusive and the upper one is not, because -2^63 fits a signed 64-bit
    // integer and 2^63 does not. Converting an out-of-range double would be undefined in C++.
    if (!(Whole >= -kInt64Limit && Whole < kInt64Limit))
        throw EOverflow();
    return qint64(Whole);
}

using ExactInt::DivRoundEven;

// The nearest integer to N / D + 0.01 (N / D - 0.01 when negative), ties
// to even, for D > 0.
qint64 SafeTruncQuotient(__int128 N, __int128 D)
{
    // Both sides are multiplied by 100 so that the 0.01 becomes a whole D and no precision is
    // lost. For 249 / 100 this is 25000 / 10000 = 2.5, a tie that goes to 2; 17 / 10 gives 2, not
    // 1.
    return ExactInt::ToInt64(DivRoundEven(100 * N + (N < 0 ? -D : D), 100 * D));
}

// A decimal's digits as an integer and its scale; EInvalidOp for NaN,
// EOverflow for infinities and for more integer digits than the arithmetic
// holds. Decimals past 36 significant digits or the 36th place are dropped.
struct TScaled {
    __int128 Value = 0;
    int Scale = 0;
};

// 10^36 * 100 + 10^36 still fits in 128 bits.
constexpr int kMaxDigits = 36;

// N must stay at 38 or below, since 10^39 no longer fits in a signed 128-bit integer. Zero gives
// 1.
__int128 Pow10(int N)
{
    __int128 p = 1;
    for (int i = 0; i < N; ++i)
        p *= 10;
    return p;
}

// Reads the decimal text digit by digit: -12.50 becomes Value -1250 with Scale 2, so trailing
// zeros count towards the scale.
TScaled Scaled(const TBcd& X)
{
    if (X.IsNaN())
        throw EInvalidOp();
    if (X.IsInfinite())
        throw EOverflow();
    const QByteArray text = X.Text();
    TScaled out;
    int digits = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            // Once the limit is reached, further decimals only add precision and are cut off.
            // Integer digits cannot be cut without changing the magnitude, so they fall through to
            // the overflow test below.
            if (afterPoint && (out.Scale == kMaxDigits || digits == kMaxDigits))
                break;
            // Leading zeros are not significant: 0.001 uses three places of scale but only one
            // digit.
            if (digits > 0 || c != '0')
                ++digits;
            if (digits > kMaxDigits)
                throw EOverflow();
            out.Value = out.Value * 10 + (c - '0');
            if (afterPoint)
                ++out.Scale;
        }
    }
    if (text.startsWith('-'))
        out.Value = -out.Value;
    return out;
}

// A and B brought to one scale.
void Align(TScaled& A, TScaled& B)
{
    TScaled& low = A.Scale < B.Scale ? A : B;
    const int shift = std::abs(A.Scale - B.Scale);
    if (shift == 0)
        return;
    // The value being scaled up must stay within 10^36 after the multiplication, which is the
    // bound SafeTruncQuotient needs for its factor of 100.
    const __int128 room = Pow10(kMaxDigits - shift);
    if (low.Value > room || low.Value < -room)
        throw EOverflow();
    low.Value *= Pow10(shift);
    low.Scale += shift;
}

// The outcome of the parse is not checked, so Text must be a valid decimal literal. The callers
// pass 0.1 and 0.01, which are exact as decimals but not as doubles.
TBcd BcdText(const char* Text)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(Text), b);
    return b;
}

}  // namespace

// A value without a fraction is kept and otherwise one is added to the whole part: 2.0 gives 2 and
// 2.1 gives 3. The addition cannot overflow, because a double with a fraction is far below 2^63.
// NaN and infinities raise in WholeToInt64.
qint64 FelfeleKerekit(double X)
{
    const double t = std::trunc(X);
    return t == X ? WholeToInt64(t) : WholeToInt64(t) + 1;
}

// Absorbs small calculation noise before rounding up: with a tolerance of 0.001, 3.0002 gives 3,
// where the plain version would give 4.
qint64 FelfeleKerekit(double X, double Tolerance)
{
    const double n = std::nearbyint(X);
    if (std::fabs(X - n) <= Tolerance)
        return WholeToInt64(n);
    return FelfeleKerekit(X);
}

qint64 FelfeleKerekit(Currency X)
{
    const qint64 t = X.Trunc();
    // The raw value is a scaled integer, so the remainder tells exactly whether there is a
    // fraction, with no tolerance needed.
    return X.Raw() % Currency::Scale == 0 ? t : t + 1;
}

qint64 FelfeleKerekit(const TBcd& X)
{
    const TScaled v = Scaled(X);
    const __int128 p = Pow10(v.Scale);
    return ExactInt::ToInt64(v.Value / p + (v.Value % p != 0 ? 1 : 0));
}

namespace {

double RoundToTenths(double X)
{
    RequireFinite(X);
    return std::nearbyint(X * 10) / 10;
}

}  // namespace

// From 10 upwards the result is a whole number rounded up, below that it is the nearest tenth:
// 10.2 gives 11, 7.24 gives 7.2. A value such as 9.96 takes the second path and still ends as 10.
double KerekitTizFelettEgeszre(double X)
{
    if (X >= 10)
        return double(FelfeleKerekit(X));
    return RoundToTenths(X);
}

// The limit of 10 is tested on the raw value, so the tolerance plays no part for anything below
// 10, however close.
double KerekitTizFelettEgeszre(double X, double Tolerance)
{
    if (X >= 10)
        return double(FelfeleKerekit(X, Tolerance));
    return RoundToTenths(X);
}

Currency KerekitTizFelettEgeszre(Currency X)
{
    if (X >= Currency(10))
        return Currency::FromInt64(FelfeleKerekit(X));
    // One tenth is 1000 raw units. 7.25 is 72500 raw, which divides to 72.5, and the tie goes to
    // the even 72, giving 7.2.
    return Currency::FromRaw(ExactInt::ToInt64(DivRoundEven(X.Raw(), 1000) * 1000));
}

TBcd KerekitTizFelettEgeszre(const TBcd& X)
{
    if (X >= TBcd(10))
        return TBcd::FromInt64(FelfeleKerekit(X));
    const TScaled v = Scaled(X);
    // With at most one decimal there is nothing to round, and the exponent used below would be
    // negative for a scale of 0.
    if (v.Scale <= 1)
        return X;
    // Dropping all but one decimal place leaves a count of tenths: 7.251 is 7251 at scale 3,
    // divided by 100 gives 73, and times 0.1 gives 7.3.
    return TBcd::FromInt64(ExactInt::ToInt64(DivRoundEven(v.Value, Pow10(v.Scale - 1)))) * BcdText("0.1");
}

// Rounds to the nearest integer after moving the value 0.01 away from zero; it does not cut off
// the fraction. 1.7 gives 2, and 2.495 gives 3 because it is moved to 2.505.
qint64 BiztonsagosTrunc(double X)
{
    return WholeToInt64(std::nearbyint(X >= 0 ? X + 0.01 : X - 0.01));
}

qint64 BiztonsagosTrunc(Currency X)
{
    return SafeTruncQuotient(X.Raw(), Currency::Scale);
}

qint64 BiztonsagosTrunc(const TBcd& X)
{
    const TScaled v = Scaled(X);
    return SafeTruncQuotient(v.Value, Pow10(v.Scale));
}

// Rounds the quotient straight from the two exact values, so no intermediate division loses
// digits. For 7.5 and -0.25 the aligned values are 750 and -25, the sign moves to the numerator,
// and the result is -30.
qint64 BiztonsagosTruncHanyados(const TBcd& Szamlalo, const TBcd& Nevezo)
{
    TScaled n = Scaled(Szamlalo);
    TScaled d = Scaled(Nevezo);
    if (d.Value == 0) {
        // Zero over zero raises EInvalidOp and anything else over zero EZeroDivide, as
        // floating-point division tells the two apart.
        if (n.Value == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    // With one common scale the powers of ten cancel, so the integers alone give the quotient.
    Align(n, d);
    // SafeTruncQuotient requires a positive divisor.
    if (d.Value < 0) {
        d.Value = -d.Value;
        n.Value = -n.Value;
    }
    return SafeTruncQuotient(n.Value, d.Value);
}

// In both functions a tie returns A, and so does a comparison with NaN, because it is false.
double MaxFloat(double A, double B) { return B > A ? B : A; }
double MinFloat(double A, double B) { return B < A ? B : A; }

// The share is computed as whole hundredths of a percent and then divided by 100: 1 of 3 gives
// 3333, so 33.33, and 2 of 3 gives 66.67. A total of zero or less gives 0 instead of an error.
double SzazalekKetTizedes(double Resz, double Egesz)
{
    if (Egesz <= 0)
        return 0;
    return double(BiztonsagosTrunc(Resz / Egesz * 10000)) / 100;
}

Currency SzazalekKetTizedes(Currency Resz, Currency Egesz)
{
    if (Egesz <= Currency())
        return Currency();
    // Both raw values carry the same scale, so it cancels. The widening to 128 bits must happen
    // before the multiplication, which could overflow 64 bits.
    const qint64 szazadok = SafeTruncQuotient(__int128(Resz.Raw()) * 10000, Egesz.Raw());
    // A hundredth is 100 raw units.
    return Currency::FromRaw(ExactInt::ToInt64(__int128(szazadok) * 100));
}

TBcd SzazalekKetTizedes(const TBcd& Resz, const TBcd& Egesz)
{
    if (Egesz <= TBcd())
        return TBcd();
    return TBcd::FromInt64(BiztonsagosTruncHanyados(Resz * TBcd(10000), Egesz)) * BcdText("0.01");
}

// Rounds by KerekitTizFelettEgeszre first, so one decimal can appear only below 10. A result
// without a fraction is shown as a grouped whole number.
QString KerekitettSzamSzoveg(double X)
{
    const double y = KerekitTizFelettEgeszre(X);
    if (y != std::trunc(y))
        return SzamFormazas(1, y);
    return EzresTagoltEgesz(y);
}

QString FloatToStrPont(double X)
{
    // Works on a local copy of the format settings, so the decimal point applies to this call
    // alone.
    TFormatSettings fs = FormatSettings();
    fs.DecimalSeparator = u'.';
    return FormatFloat(QStringLiteral("0.####"), X, fs);
}

QString EzresTagoltEgesz(double X)
{
    return GroupDigits(BiztonsagosTrunc(X));
}

QString EzresTagoltEgesz(const TBcd& X)
{
    return GroupDigits(BiztonsagosTrunc(X));
}

namespace {

// BiztonsagosTrunc (X * 10^Decimals) from the exact binary value of X
// (X >= 0, finite): the double product loses digits past 2^53.
qint64 ScaledSafeTruncExact(double X, int Decimals)
{
    int exponent = 0;
    // frexp gives a mantissa below 1, so scaling it by 2^53 yields every significant bit of the
    // double as an integer.
    const double mantissa = std::frexp(X, &exponent);
    // X = m * 2^(exponent - 53) with a 53-bit integer m.
    const __int128 m = __int128(std::ldexp(mantissa, 53));
    const int shift = exponent - 53;
    const __int128 scale = Pow10(Decimals);
    if (shift >= 0) {
        // A shift this large is stopped before it could overflow the 128-bit product.
        if (shift > 62)
            throw EOverflow();
        return SafeTruncQuotient(m * scale * (__int128(1) << shift), 1);
    }
    // Below 2^-60 of a unit the value cannot reach a half.
    if (-shift > 120)
        return 0;
    // The caller keeps Decimals at 18 or below on this path. Then 100 * m * scale stays under
    // 2^120 and 100 * 2^120 under 2^127, so the sums in SafeTruncQuotient fit in 128 bits.
    return SafeTruncQuotient(m * scale, __int128(1) << -shift);
}

}  // namespace

// Returns the sign, the grouped whole part and exactly Decimals places, or HIBA!! when the value
// is not finite or out of range. ErrorText may be null and is written only on failure, so the
// caller should clear it beforehand if it tests it.
QString SzamFormazas(int Decimals, double X, QString* ErrorText)
{
    QString sign;
    // The sign is taken off first and put back at the end, so the steps between work on a
    // non-negative value.
    if (X < 0) {
        sign = QStringLiteral("-");
        X = -X;
    }
    const double scale = std::pow(10.0, Decimals);
    const double scaled = X * scale + 0.01;
    // Past 2^63 the conversion to a 64-bit integer has no meaning.
    if (!std::isfinite(scaled) || scaled >= kInt64Limit) {
        if (ErrorText)
            *ErrorText = FloatToStr(X) + QStringLiteral("   ") + FloatToStr(scale);
        return QStringLiteral("HIBA!!");
    }
    qint64 whole = 0;
    qint64 d = 0;
    const qint64 limit = qint64(scale);
    if (scaled < 9007199254740992.0 || Decimals > 18) {
        // For 1234.567 with two decimals f is 123457 and e is 1234.57. The fraction of e times 100
        // gives d = 57, and e minus 0.57 gives the whole part 1234.
        const qint64 f = BiztonsagosTrunc(X * scale);
        const double e = double(f) / scale;
        d = BiztonsagosTrunc(scale * (e - std::trunc(e)));
        // If the fraction lies just under 1, d rounds up to the full limit. Taking the limit off
        // leaves d at 0, and the whole part computed next then rounds up to absorb the carry.
        if (d >= limit)
            d -= limit;
        whole = std::llrint(e - double(d) / scale);
    } else {
        // Past 2^53 the doubles of the steps above lose digits: the digits
        // come from the exact value, which may still pass the range.
        qint64 f = 0;
        try {
            f = ScaledSafeTruncExact(X, Decimals);
        } catch (const EOverflow&) {
            if (ErrorText)
                *ErrorText = FloatToStr(X) + QStringLiteral("   ") + FloatToStr(scale);
            return QStringLiteral("HIBA!!");
        }
        // Here f is exact, so integer division splits it without rounding: 123457 with a limit of
        // 100 would give 1234 and 57.
        whole = f / limit;
        d = f % limit;
    }
    QString out = sign + GroupDigits(whole);
    // The fraction is padded with zeros on the left, so d = 5 with two decimals prints as 05 and
    // not as 5.
    if (Decimals > 0)
        out += FormatSettings().DecimalSeparator + QString::number(d).rightJustified(Decimals, u'0');
    return out;
}

QString SzamjegyBetuvel(int Digit, int)
{
    static const char* const words[] = {"", "egy", "kettő", "három", "négy", "öt",
                                        "hat", "hét", "nyolc", "kilenc"};
    // Zero gives an empty word, so a zero digit adds nothing to a composed number. The same holds
    // for values outside 0 to 9.
    return Digit >= 0 && Digit <= 9 ? QString::fromUtf8(words[Digit]) : QString();
}

QString TizesBetuvel(int Tens, int Ones)
{
    static const char* const words[] = {"", "tíz", "húsz", "harminc", "negyven", "ötven",
                                        "hatvan", "hetven", "nyolcvan", "kilencven"};
    // Ten and twenty change form before a unit: 10 is tíz but 11 is tizenegy, 20 is húsz but 21 is
    // huszonegy.
    if (Tens == 1 && Ones != 0)
        return QStringLiteral("tizen");
    if (Tens == 2 && Ones != 0)
        return QStringLiteral("huszon");
    return Tens >= 0 && Tens <= 9 ? QString::fromUtf8(words[Tens]) : QString();
}

// Splits the number into millions, thousands and units, spells each non-zero group and joins them
// with hyphens. 1234567 becomes Egymillió-kettőszázharmincnégyezer-ötszázhatvanhét. Above
// 999999999 the result is empty, also for negative numbers of that size.
QString SzamBetuvel(qint64 N)
{
    if (N == 0)
        return QStringLiteral("nulla");
    QString prefix;
    if (N < 0) {
        prefix = QStringLiteral("- ");
        N = -N;
    }
    if (N > 999999999)
        return QString();
    auto group = [](int g) {
        QString s;
        if (g / 100)
            s += SzamjegyBetuvel(g / 100) + QStringLiteral("száz");
        s += TizesBetuvel(g / 10 % 10, g % 10);
        s += SzamjegyBetuvel(g % 10);
        return s;
    };
    QStringList parts;
    const int m = int(N / 1000000), t = int(N / 1000 % 1000), u = int(N % 1000);
    if (m)
        parts << group(m) + QStringLiteral("millió");
    if (t)
        parts << group(t) + QStringLiteral("ezer");
    if (u)
        parts << group(u);
    QString words = parts.join(u'-');
    // Only the words are capitalised, not the minus prefix. Working on a QString makes this right
    // for accented first letters as well.
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return prefix + words;
}

// --- Dates ------------------------------------------------------------------------

QString DatumSzovegesen(const QDate& Date)
{
    // 5 March 2024 becomes 2024. március 05. An invalid date has month 0, and the bound keeps the
    // index inside the array of names.
    return QStringLiteral("%1. %2 %3.")
        .arg(Date.year(), 4, 10, QChar(u'0'))
        .arg(QString::fromUtf8(HonapNevek[qBound(1, Date.month(), 12) - 1]))
        .arg(Date.day(), 2, 10, QChar(u'0'));
}

QString DatumFormatumMagyar(const QString& Format, const QString& Default)
{
    QString s = Format.isEmpty() ? Default : Format;
    // Maps Hungarian date letters to y, m and d, so éééé.hh.nn becomes yyyy.mm.dd. Every h turns
    // into m, so the format cannot carry an hours part.
    s.replace(QStringLiteral("é"), QStringLiteral("y"), Qt::CaseInsensitive);
    s.replace(QChar(u'h'), QChar(u'm'), Qt::CaseInsensitive);
    s.replace(QChar(u'n'), QChar(u'd'), Qt::CaseInsensitive);
    return s;
}

// --- Data sets ----------------------------------------------------------------------

void DataSetFrissites(TDataSet* DataSet)
{
    TWaitCursor wait;
    // Closing and reopening runs the query again; the position is not kept here, which is what the
    // variants below add.
    DataSet->Close();
    DataSet->Open();
}

void DataSetFrissitesPozicioval(TDataSet* Query, const QString& KeyField, const QVariant& KeyValue)
{
    DataSetFrissites(Query);
    if (KeyField.isEmpty() || VarIsClear(KeyValue))
        return;
    try {
        // The refresh has already succeeded by now, so a failing search is swallowed and only the
        // position is lost.
        Query->Locate(KeyField, KeyValue);
    } catch (const std::exception&) {
    }
}

void FrissitesGridPozicioval(TDataSet* Query, TcxGridDBTableView* GridView)
{
    if (UiHooks.FrissitesGridPoziciovalProc)
        UiHooks.FrissitesGridPoziciovalProc(Query, GridView);
    else
        DataSetFrissites(Query);
}

// Remembers the key of the current row and of the one after it, because the current row may be
// gone after the refresh. The cursor then goes to the old row, else to its successor, else to the
// last row. The keys are read as integers.
void FrissitesKulcsPozicioval(TDataSet* DataSet, const QString& KeyField)
{
    const TDisableControls off(DataSet);
    QVariant b, a;
    if (DataSet->Active() && !DataSet->IsEmpty()) {
        b = DataSet->FieldByName(KeyField)->AsInteger();
        if (!DataSet->Eof()) {
            DataSet->Next();
            if (!DataSet->Eof())
                a = DataSet->FieldByName(KeyField)->AsInteger();
        }
    }
    DataSetFrissites(DataSet);
    if (b.isValid() && DataSet->Locate(KeyField, b))
        return;
    if (a.isValid() && DataSet->Locate(KeyField, a))
        return;
    DataSet->Last();
}

bool MezokMasolasa(const TDataSet* Source, TDataSet* Target, const QString& ExceptFields, bool Quiet)
{
    // The result is true whenever the copy returns, so a failure can reach the caller only as an
    // exception.
    kxdstools::CopyRecordFields(Source, Target, ExceptFields, Quiet);
    return true;
}

// Copies the current row into a newly appended one and returns the names of fields that refused
// their value, each also logged. The new row is not posted, so the caller can still change it and
// must post it.
QStringList RekordDuplikalas(TDataSet* DataSet, bool SkipAutoInc)
{
    // The values must be read before Append, which moves the dataset to the new, empty row.
    QList<QVariant> values;
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        values << DataSet->Fields()[i]->Value();
    DataSet->Append();
    QStringList failed;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TField* f = DataSet->Fields()[i];
        if (f->Calculated() || f->Lookup() || (SkipAutoInc && f->DataType() == ftAutoInc))
            continue;
        try {
            f->SetValue(values[i]);
        } catch (const std::exception& e) {
            failed << f->FieldName();
            TervixNaplo::NaplozHiba(QStringLiteral("RekordDuplikalas: ") + f->FieldName() + QStringLiteral(": ")
                                    + QString::fromUtf8(e.what()));
        }
    }
    return failed;
}

// False covers three cases: no row to delete, the user declined, or the deletion failed. Only the
// last one fills ErrorText, so the caller can tell a failure from a refusal.
bool SorTorlesKerdessel(TDataSet* DataSet, QString* ErrorText)
{
    if (!DataSet->Active() || DataSet->IsEmpty())
        return false;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a kijelölt sort?")))
        return false;
    try {
        DataSet->Delete();
        return true;
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        TervixNaplo::NaplozHiba(QStringLiteral("SorTorlesKerdessel: ") + msg);
        if (ErrorText)
            *ErrorText = msg;
        return false;
    }
}

void SetEditReadOnly(QLineEdit* Edit, bool ReadOnly)
{
    // The button face when read-only, the window colour (the default base) otherwise.
    QPalette p = Edit->palette();
    // A fresh palette supplies the colours, since the control's own Base may already have been
    // overwritten by an earlier read-only call.
    const QPalette defaults;
    p.setColor(QPalette::Base, defaults.color(ReadOnly ? QPalette::Button : QPalette::Base));
    Edit->setPalette(p);
    Edit->setReadOnly(ReadOnly);
}

// Writes a header of display labels and one line per row, visible fields only. Each cell is
// followed by the separator, the last one included. The walk leaves the dataset at its end.
void DataSetSzovegExport(TDataSet* DataSet, const QString& FileName, const QString& Separator)
{
    const TDisableControls off(DataSet);
    QStringList lines;
    QString header;
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        if (DataSet->Fields()[i]->Visible())
            header += DataSet->Fields()[i]->DisplayLabel() + Separator;
    lines << header;
    DataSet->First();
    while (!DataSet->Eof()) {
        QString line;
        for (int i = 0; i < DataSet->FieldCount(); ++i)
            if (DataSet->Fields()[i]->Visible())
                line += DataSet->Fields()[i]->DisplayText() + Separator;
        lines << line;
        DataSet->Next();
    }
    WriteAnsiLines(FileName, lines);
}

void DataSetTabulatorosExport(TDataSet* DataSet, const QString& FileName)
{
    DataSetSzovegExport(DataSet, FileName, QStringLiteral("\t"));
}

void HTMLTablaExport(TDataSet* DataSet, const QString& FileName, bool MemoAsText)
{
    const TDisableControls off(DataSet);
    // Taken before the walk so that the user's row can be selected again at the end.
    const TBookmark mark = DataSet->GetBookmark();
    QStringList lines;
    lines << QStringLiteral("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;windows-1250\">"
                            "<META HTTP-EQUIV=\"Content-Language\" Content=\"hu\"></HEAD><BODY>")
          << QStringLiteral("<TABLE>");
    // The row opens its first cell here, and each visible field closes the current cell and opens
    // the next, so a row ends with an empty cell. Data rows follow the same pattern and stay
    // aligned with the header.
    QString header = QStringLiteral("<TR bgcolor=#ececec><TD>");
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        if (DataSet->Fields()[i]->Visible())
            header += DataSet->Fields()[i]->DisplayLabel() + QStringLiteral("</TD><TD>");
    lines << header + QStringLiteral("</TD></TR>");
    DataSet->First();
    while (!DataSet->Eof()) {
        QString row = QStringLiteral("<TR><TD>");
        for (int i = 0; i < DataSet->FieldCount(); ++i) {
            TField* f = DataSet->Fields()[i];
            if (!f->Visible())
                continue;
            // Only memo-type blobs give their full text, and only on request; other fields use
            // their display text.
            const bool memo = MemoAsText && f->IsBlob()
                              && (f->DataType() == ftMemo || f->DataType() == ftWideMemo);
            QString v = kxhtmltools::TextToHTML(memo ? f->AsString() : f->DisplayText(), true, true);
            if (memo && qobject_cast<TTervixMemoField*>(f))
                v = QStringLiteral("<P>") + v + QStringLiteral("</P>");
            row += v + QStringLiteral("</TD><TD>");
        }
        lines << row + QStringLiteral("</TD></TR>");
        DataSet->Next();
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    WriteAnsiLines(FileName, lines);
    // Restored only while the bookmark is still valid, since going to a stale one could fail.
    if (DataSet->BookmarkValid(mark))
        DataSet->GotoBookmark(mark);
}

// FileName is an output and is left alone when the user cancels. An error while writing leaves as
// an exception, not as false.
bool ExportHTMLFajlba(TDataSet* DataSet, bool MemoAsText, QString& FileName)
{
    TSaveDialog dlg;
    dlg.Title = QStringLiteral("Exportálás");
    dlg.FileName = QStringLiteral("export.html");
    dlg.Filter = QStringLiteral("Html file|*.html");
    dlg.DefaultExt = QStringLiteral(".html");
    if (!dlg.Execute())
        return false;
    FileName = dlg.FileName;
    HTMLTablaExport(DataSet, FileName, MemoAsText);
    return true;
}

// --- Variant defaults ---------------------------------------------------------------

int VarToIntDef(const QVariant& V, int Default)
{
    if (VarIsClear(V))
        return Default;
    bool ok = false;
    // Goes through text, so a string with blanks around it, such as 12 between spaces, is
    // accepted, while 12.5 gives the default.
    const int v = V.toString().trimmed().toInt(&ok);
    return ok ? v : Default;
}

QString VarToStrDef(const QVariant& V, const QString& Default)
{
    return VarIsClear(V) ? Default : V.toString();
}

bool VarToBoolDef(const QVariant& V, bool Default)
{
    // Numbers and texts are not interpreted: unless VarIsBool accepts the value, the default is
    // returned.
    return VarIsBool(V) ? V.toBool() : Default;
}

double VarToFloatDef(const QVariant& V, double Default)
{
    return VarIsClear(V) ? Default : StrToFloatDef(V.toString(), Default);
}

double VarToRealDef(const QVariant& V, double Default)
{
    return VarIsClear(V) ? Default : V.toDouble();
}

// --- Integer arrays and controls ------------------------------------------------------

QString IntArrayToStr(const QList<int>& Array)
{
    QStringList parts;
    for (int v : Array)
        parts << QString::number(v);
    return parts.join(u',');
}

bool IntArrayTartalmaz(int Value, const QList<int>& Array) { return Array.contains(Value); }

bool IntArrayHozzaad(int Value, QList<int>& Array, bool Unique)
{
    if (!Unique || !Array.contains(Value))
        Array << Value;
    // True is returned even when Unique kept the value from being added again.
    return true;
}

bool KontrollListabanE(const QWidget* Control, const QList<QWidget*>& Combos, bool ParentToo)
{
    if (!Control || Combos.isEmpty())
        return false;
    // With ParentToo a control also matches when its direct parent is listed. The null test on w
    // matters there, because otherwise a null entry would match a control that has no parent.
    for (const QWidget* w : Combos)
        if (w == Control || (ParentToo && w && w == Control->parentWidget()))
            return true;
    return false;
}

// --- Files ------------------------------------------------------------------------

// Kinds that start a program when "opened" rather than show a document.
bool IsFuttathatoFajl(const QString& LocalPath)
{
    static const char* const kinds[] = {"application/x-executable", "application/x-sharedlib",
                                        "application/x-pie-executable", "application/x-shellscript",
                                        "application/x-desktop", "application/x-ms-dos-executable",
                                        "application/x-msdownload", "application/x-msi",
                                        "application/x-perl", "application/x-ruby", "text/x-python",
                                        "text/x-python3", "application/x-java-archive",
                                        "application/x-bat", "application/x-ms-shortcut"};
    const QMimeDatabase db;
    // The type is determined once from the name and once from the content, and either is enough,
    // so a shell script named as a text file is still recognised. Derived types match too through
    // inherits.
    const QMimeType byName = db.mimeTypeForFile(LocalPath, QMimeDatabase::MatchExtension);
    const QMimeType byContent = db.mimeTypeForFile(LocalPath, QMimeDatabase::MatchContent);
    for (const char* k : kinds) {
        const QString kind = QString::fromLatin1(k);
        if (byName.inherits(kind) || byContent.inherits(kind))
            return true;
    }
    // Added for endings whose type the MIME database may not know or may name differently. Only
    // the part after the last dot counts, in lower case, so report.pdf.EXE matches exe.
    static const QStringList suffixes = {"exe", "com", "bat", "cmd", "ps1", "vbs", "js", "msi",
                                         "scr", "lnk", "desktop", "sh", "py", "pl", "jar"};
    return suffixes.contains(QFileInfo(LocalPath).suffix().toLower());
}

// Web and mail addresses go straight to the system opener, while local paths are checked first.
// Every refusal is thrown as an exception and shown by the handler below, so the caller learns
// nothing of a failure.
void FajlMegnyitas(QWidget*, const QString& Path)
{
    try {
        const QUrl url(Path);
        const QString scheme = url.scheme().toLower();
        QString target = Path;
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto")) {
            target = url.toString();
        } else {
            // A Windows drive letter reads as a one-letter scheme.
            const QString local = scheme == QLatin1String("file") ? url.toLocalFile()
                                  : scheme.size() > 1            ? QString()
                                                                 : Path;
            // Empty stands for an unsupported scheme such as ftp, or for a file address without a
            // local path.
            if (local.isEmpty())
                throw Exception(QStringLiteral("nem támogatott cím: ") + Path);
            // Folders skip the test, so one named tools.sh can still be opened.
            if (!QFileInfo(local).isDir() && IsFuttathatoFajl(local))
                throw Exception(QStringLiteral("program vagy parancsfájl nem nyitható meg: ") + local);
            target = local;
        }
        if (!processes::ShellOpen(target))
            throw Exception(QStringLiteral("a megnyitó program nem indítható: ") + target);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Fájl megnyitási hiba: ") + QString::fromUtf8(e.what()));
    }
}

// Returns a free name by adding a counter before the suffix: report.pdf becomes report (1).pdf,
// then report (2).pdf. Only the last suffix is split off, so x.tar.gz becomes x.tar (1).gz.
// Nothing is created here.
QString EgyediFajlnev(const QString& FileName)
{
    if (!QFileInfo::exists(FileName))
        return FileName;
    const QFileInfo fi(FileName);
    const QString suffix = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    const QString stem = FileName.left(FileName.size() - suffix.size());
    for (int i = 1;; ++i) {
        const QString candidate = stem + QStringLiteral(" (%1)").arg(i) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool FajlMasolas(const QString& Source, const QString& Target)
{
    // Without an installed hook nothing is copied and the result is false.
    return InstallerHooks.FajlMasolasAblakkalProc && InstallerHooks.FajlMasolasAblakkalProc(Source, Target);
}

// --- Mail hand-off ------------------------------------------------------------------

int MAPILevelKuldes(const QString& Sender, const QString& Subject, const QString& Body,
                    const QStringList* Recipients, const QString& AttachmentFile, const QStringList* Attachments,
                    QWidget* ParentForm, const QString&, int)
{
    try {
        TervixNaplo::Naploz(QStringLiteral("Tervix MAPI levél küldés kezdete."));
        std::unique_ptr<TTervixKXMAPIMail> mail(TervixCommonTools::MAPILevelObjektum(
            nullptr, Sender, Subject, Body, Recipients, AttachmentFile, Attachments));
        // Turned on before sending so that SendEx can add the MAPI log to its error text and the
        // log can be stored after a success.
        mail->SetShowDebugLog(true);
        TervixNaplo::Naploz(QStringLiteral("Küldés kezdete."));
        mail->SendEx(ParentForm);
        TervixNaplo::Naploz(mail->DebugLog());
        TervixNaplo::Naploz(QStringLiteral("Küldés vége."));
        // The mail object is destroyed before the closing log line, so that line also marks the
        // end of its cleanup.
        mail.reset();
        TervixNaplo::Naploz(QStringLiteral("Tervix MAPI levél küldés vége."));
        return 0;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        frmTervixMsgDialog::TervixShowMessage(ExceptionMessage(e));
        // The error has been logged and shown by now, so callers need only compare the result with
        // 0 and should not report it again.
        return -1;
    }
}

int MAPILevelKuldesNaplozva(const QString& Subject, const QString& Body, const QString& FileName,
                            const QString& Sender, const QString& RecipientName, const QString& RecipientEmail,
                            bool CopyToRobot, const QStringList* ExtraRecipients, QWidget* ParentForm,
                            const QString&)
{
    TervixNaplo::Naploz(QStringLiteral("MAPI alapú levél küldés."));
    TervixNaplo::Naploz(QStringLiteral("Tárgy: ") + Subject);
    TervixNaplo::Naploz(QStringLiteral("Fájlnév: ") + FileName);
    TervixNaplo::Naploz(QStringLiteral("Címzett név: ") + RecipientName);
    TervixNaplo::Naploz(QStringLiteral("Címzett email: ") + RecipientEmail);
    QStringList cimzettek;
    // Works on a copy, so the caller's list does not gain the extra addresses.
    if (ExtraRecipients)
        cimzettek = *ExtraRecipients;
    cimzettek << RecipientEmail;
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    // The copy needs the caller's request, the LegyenRobotEmail switch and a configured address.
    // The CC marker travels inside the recipient string itself.
    if (CopyToRobot && ny.LegyenRobotEmail && !ny.RobotEmail.isEmpty())
        cimzettek << QStringLiteral("CC: \"Nekem is - TervixPRO.MailBot\" <") + ny.RobotEmail + u'>';
    const int result = MAPILevelKuldes(Sender, Subject, Body, &cimzettek, FileName, nullptr, ParentForm);
    // The real outcome: a failed hand-off is no success.
    TervixNaplo::Naploz((result == 0 ? QStringLiteral("Sikeres küldés: ") : QStringLiteral("Sikertelen küldés: "))
                        + QString::number(result));
    return result;
}

// --- Checks ---------------------------------------------------------------------

int BankszamlaszamEllenorzes(const QString& Text)
{
    QString digits;
    // The length alone decides the layout: 16 or 24 plain digits, or groups of eight with one
    // separator between them. The separator positions are skipped without looking at them. Any
    // other length returns -1, a non-digit -2 and a failed check digit -3.
    switch (Text.size()) {
    case 16:
    case 24: digits = Text; break;
    case 17: digits = Text.mid(0, 8) + Text.mid(9, 8); break;
    case 26: digits = Text.mid(0, 8) + Text.mid(9, 8) + Text.mid(18, 8); break;
    default: return -1;
    }
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return -2;
    // The first eight digits and the rest are checked as two separate blocks, each starting again
    // at weight 9. In the 24-digit form the second block is 16 digits long. 12345676-12345676
    // passes both.
    if (!BlockCheck(digits.left(8)) || !BlockCheck(digits.mid(8)))
        return -3;
    return 0;
}

bool BankfiokKodEllenorzes(const QString& Text)
{
    // Separators and other characters are ignored, and only the first eight digits are checked.
    // The default of a single 0 makes empty input fail the length test.
    const QString digits = CsakSzamjegyek(Text, QStringLiteral("0"), 0);
    return digits.size() >= 8 && BlockCheck(digits.left(8));
}

QString CimkeKodKarakterek(const QString& Text)
{
    return CsakBetukEsSzamok(Text.trimmed());
}

QString CimkeKodBetukkel(const QString& Hex)
{
    // The ten letters avoid A to F, so the replaced digits cannot be confused with real hex
    // letters: 1A0 becomes KAH.
    static const QString letters = QStringLiteral("HKLGNPRSTW");
    QString out = Hex;
    for (QChar& c : out)
        if (c >= u'0' && c <= u'9')
            c = letters[c.unicode() - u'0'];
    return out;
}

QString CimkeEllenorzoKod(const QString& Text)
{
    // Characters other than English letters and digits do not affect the code, but upper and lower
    // case do.
    QString chars = CimkeKodKarakterek(Text);
    std::reverse(chars.begin(), chars.end());
    // The product wraps in 64 bits; up to 33 characters its low 32 bits,
    // read as a signed 32-bit number, are the label codes printed so far.
    // From 34 characters the 32-bit product is 0, so the 64-bit one is used;
    // should that reach 0 too (66 characters or more) the remainder is skipped.
    quint64 p = 1;
    qint64 s = 0;
    const qint64 len = chars.size();
    for (qint64 i = 0; i < len; ++i) {
        // Because the text was reversed, each character is weighted by its original position from
        // 1. For AB1 the sum is 65 + 2 * 66 + 3 * 49 = 344 and the product is 6.
        const qint64 n = len - i;
        p *= quint64(n);
        s += qint64(chars[i].unicode()) * n;
    }
    if (len > 0) {
        const qint64 modulus = len < 34 ? qint64(qint32(quint32(p))) : qint64(p);
        // The remainder keeps the sign of s, which is positive, so a negative modulus does no
        // harm. For AB1, 344 mod 6 is 2.
        if (modulus != 0)
            s %= modulus;
        // Halving brings the value down to 4095, the largest that fits in three hex digits.
        while (s > 4095)
            s /= 2;
    }
    // Padded to three digits and then reversed: 2 becomes 002, then 200, and finally LHH. Text
    // without usable characters gives HHH.
    QString hex = QString::number(s, 16).toUpper().rightJustified(3, u'0');
    std::reverse(hex.begin(), hex.end());
    return CimkeKodBetukkel(hex);
}

}  // namespace TervixUtils

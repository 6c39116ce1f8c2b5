/*
 * Turns a typed filter text into a list of items, then either renders that list as an SQL
 * condition or tests a value against it. ParseRange fills a TKXRange through ParseRangeValue and
 * leaves a missing bound unassigned; the later steps work from that structure alone. Both SQL
 * forms share BuildCondition, which lays out the brackets and asks a callback for the text of each
 * bound. RangeToSQL answers with literals, RangeToSQLParams with parameter names while it collects
 * the values. No state is kept between calls.
 */
#include "base/kxrangeparser.h"
#include "base/kxrovid.h"

#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"

namespace kxrangeparser {

namespace {

using KxRovid::CRLF;

// Inner quotes doubled; a backslash makes it an escape-string literal with
// doubled backslashes, which reads the same whatever the server's
// standard_conforming_strings says. NUL cannot be sent and is dropped.
QString SQLLiteral(const QString& Text)
{
    QString body;
    body.reserve(Text.size() + 8);
    bool backslash = false;
    for (const QChar c : Text) {
        if (c == u'\'') {
            body += QStringLiteral("''");
        } else if (c == u'\\') {
            body += QStringLiteral("\\\\");
            backslash = true;
        } else if (c != QChar(0)) {
            body += c;
        }
    }
    // The opening quote can be chosen only after the whole text was read: O'Neil becomes
    // 'O''Neil', while a\b becomes E'a\\b'.
    return (backslash ? QStringLiteral("E'") : QStringLiteral("'")) + body + u'\'';
}

// Optional sign, digits, optionally a point and more digits.
bool IsPlainNumber(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s.at(i) == u'-' || s.at(i) == u'+'))
        ++i;
    qsizetype digits = 0;
    // Only ASCII digits are accepted, because a text that passes is written into the statement
    // without quotes.
    while (i < n && s.at(i) >= u'0' && s.at(i) <= u'9') {
        ++i;
        ++digits;
    }
    if (i < n && s.at(i) == u'.') {
        ++i;
        while (i < n && s.at(i) >= u'0' && s.at(i) <= u'9') {
            ++i;
            ++digits;
        }
    }
    // One digit on either side of the point is enough: "5.", ".5" and "-3.25" pass, while "-", "."
    // and "1e5" fail and get quoted by BoundText.
    return digits > 0 && i == n;
}

// Booleans are ordinal too; excluding them sends them through their text in BoundText instead of a
// number conversion.
bool IsIntegerVariant(const QVariant& v)
{
    return VarIsOrdinal(v) && !VarIsBool(v);
}

QString IsoDate(const QVariant& Value)
{
    return kxsystools::DateToISOStr(VarToDateTime(Value));
}

// Kind 0 decides value by value, so one condition can mix forms: the integer 42 and the text "3.5"
// stay bare, "12a" becomes a quoted literal.
QString BoundText(const QVariant& Value, int ValueKind, const QString& Prefix,
                  const TKXRangeConverter& Converter)
{
    QString text;
    switch (ValueKind) {
    case 0:
        if (IsIntegerVariant(Value)) {
            text = QString::number(VarToInt64(Value));
        } else {
            const QString s = VarToStr(Value);
            text = IsPlainNumber(s) ? s : SQLLiteral(s);
        }
        break;
    case 1:
        text = SQLLiteral(VarToStr(Value));
        break;
    case 2:
        text = SQLLiteral(IsoDate(Value));
        break;
    case 3:
        if (Converter)
            Converter(Value, text);
        break;
    default:
        throw Exception(Format(QStringLiteral("Érvénytelen értéktípus: %d!"), {ValueKind}));
    }
    // Prefix is joined without a separator, so a type name must bring its own trailing space.
    return Prefix.isEmpty() ? text : Prefix + text;
}

// Follows the kinds of BoundText but adds neither quotes nor a prefix, since the text is bound and
// quotes would become part of the value. The integer 42 is bound as the text "42".
QVariant ParamValue(const QVariant& Value, int ValueKind, const TKXRangeConverter& Converter)
{
    switch (ValueKind) {
    case 0:
    case 1:
        return VarToStr(Value);
    case 2:
        return IsoDate(Value);
    case 3: {
        QString text;
        if (Converter)
            Converter(Value, text);
        return text;
    }
    default:
        throw Exception(Format(QStringLiteral("Érvénytelen értéktípus: %d!"), {ValueKind}));
    }
}

// Lines of the condition; bound(i, second, value) gives a bound's SQL.
template <typename BoundFn>
QString BuildCondition(const TKXRange& Range, const QString& FieldName, BoundFn bound)
{
    QStringList lines;
    bool opened = false;
    // The first item that yields a condition writes " and ( ", each later one " or ". Opening this
    // late keeps skipped items from leaving empty brackets or a stray "or".
    auto open = [&]() {
        lines.append(opened ? QStringLiteral(" or ") : QStringLiteral(" and ( "));
        opened = true;
    };
    for (qsizetype i = 0; i < Range.Items.size(); ++i) {
        const TKXRangeItem& item = Range.Items.at(i);
        const bool has1 = !VarIsEmpty(item.Value1);
        const bool has2 = !VarIsEmpty(item.Value2);
        if (item.IsRange) {
            // ParseRange rejects such an item, but a range filled by other code can hold one; it
            // adds nothing to the condition.
            if (!has1 && !has2)
                continue;
            open();
            lines.append(QStringLiteral("("));
            if (has1)
                lines.append(Format(QStringLiteral("  (%s >= %s)"),
                                    {FieldName, bound(int(i), false, item.Value1)}));
            if (has1 && has2)
                lines.append(QStringLiteral("and"));
            if (has2)
                lines.append(Format(QStringLiteral(" (%s <= %s)"),
                                    {FieldName, bound(int(i), true, item.Value2)}));
            lines.append(QStringLiteral(")"));
        } else if (has1) {
            open();
            lines.append(Format(QStringLiteral(" (%s = %s)"),
                                {FieldName, bound(int(i), false, item.Value1)}));
        }
    }
    // With field f and kind 0, "100-200,305" gives: and ( ( (f >= 100) and (f <= 200) ) or (f =
    // 305) ). If no item opened the bracket, the result stays empty and the caller's WHERE clause
    // is unchanged.
    if (opened)
        lines.append(QStringLiteral(")"));
    QString result;
    for (const QString& line : lines)
        result += line + CRLF;
    return result;
}

// Different names can give the same base: "a.b" and "a_b" both become a_b. Two conditions in one
// statement therefore need bases that still differ after this step.
QString DefaultParamBase(const QString& FieldName)
{
    QString base = FieldName;
    const qsizetype dot = base.indexOf(u'.');
    if (dot >= 0)
        base[dot] = u'_';
    for (QChar& c : base) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                        || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok)
            c = u'_';
    }
    return base;
}

// <0, 0, >0 the way the RTL compares simple variants: numbers as numbers
// (Unassigned as 0), texts by their characters; Null raises the variant
// conversion error.
int CompareValues(const QVariant& a, const QVariant& b)
{
    // The conversion is called only for its exception; without it a Null would go on into the
    // comparisons below.
    for (const QVariant* v : {&a, &b})
        if (VarIsNull(*v))
            VarToFloat(*v);   // raises
    // One numeric side is enough to compare both as numbers: 9 against the text "10" gives -1. Two
    // texts go by characters, where "9" comes after "10".
    if (VarIsNumeric(a) || VarIsNumeric(b)) {
        const double x = VarToFloat(a);
        const double y = VarToFloat(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return VarToStr(a).compare(VarToStr(b), Qt::CaseSensitive);
}

}  // namespace

void ParseRangeValue(const QString& Text, bool AsInt, QVariant& Value, QString& ErrorText)
{
    ErrorText.clear();
    const QString s = Trim(Text);
    // Blank is no error here, because it is valid as the open end of "400-". ParseRange decides
    // where a value is required.
    if (s.isEmpty()) {
        Value = Unassigned();
        return;
    }
    if (!AsInt) {
        Value = s;
        return;
    }
    int v = 0;
    if (!TryStrToInt(s, v)) {
        Value = Unassigned();
        ErrorText = QStringLiteral("Érvénytelen egészérték : \"") + s + QStringLiteral("\"!");
        return;
    }
    Value = v;
}

void ParseRange(const QString& Text, TKXRange& Range, bool AsInt, bool CheckOrder,
                QString& ErrorText)
{
    ErrorText.clear();
    Range.AsInt = AsInt;
    Range.Items.clear();
    QStringList pieces;
    kxtextfiles::SplitToList(Trim(Text), QStringLiteral(","), pieces);
    if (pieces.isEmpty()) {
        ErrorText = QStringLiteral("Üres tartomány!");
        return;
    }
    for (const QString& piece : pieces) {
        TKXRangeItem item;
        // A hyphen always marks a range, so "-5" is taken as a range item and not as a negative
        // number.
        if (piece.contains(u'-')) {
            QStringList parts;
            kxtextfiles::SplitToList(piece, QStringLiteral("-"), parts);
            if (parts.size() >= 3) {
                ErrorText = QStringLiteral("Túl sok elválasztó (\"-\") jel!");
                return;
            }
            item.IsRange = true;
            // value() returns an empty string for a part that does not exist, so a missing bound
            // is read as blank.
            ParseRangeValue(parts.value(0), AsInt, item.Value1, ErrorText);
            if (!ErrorText.isEmpty())
                return;
            ParseRangeValue(parts.value(1), AsInt, item.Value2, ErrorText);
            if (!ErrorText.isEmpty())
                return;
            const bool has1 = !VarIsEmpty(item.Value1);
            const bool has2 = !VarIsEmpty(item.Value2);
            if (!has1 && !has2) {
                ErrorText = QStringLiteral("Legalább egy értéket meg kell adni!");
                return;
            }
            // Needs both bounds and integer mode. "200-100" fails here, "5-5" passes; without
            // CheckOrder the reversed range is kept and matches no number.
            if (has1 && has2 && AsInt && CheckOrder && item.Value1.toInt() > item.Value2.toInt()) {
                ErrorText = Format(
                    QStringLiteral("Érvénytelen tartomány: a kezdő érték nagyobb: \"%s\" > \"%s\"!"),
                    {VarToStr(item.Value1), VarToStr(item.Value2)});
                return;
            }
        } else {
            ParseRangeValue(piece, AsInt, item.Value1, ErrorText);
            if (!ErrorText.isEmpty())
                return;
            if (VarIsEmpty(item.Value1)) {
                ErrorText = QStringLiteral("Nem definiált érték!");
                return;
            }
        }
        // Reached only when the whole piece was valid, so Range never holds a half-read item.
        Range.Items.append(item);
    }
}

void RangeToSQL(const TKXRange& Range, const QString& FieldName, int ValueKind,
                const QString& Prefix, const TKXRangeConverter& Converter, QString& Result)
{
    Result = BuildCondition(Range, FieldName, [&](int, bool, const QVariant& v) {
        return BoundText(v, ValueKind, Prefix, Converter);
    });
}

void RangeToSQLParams(const TKXRange& Range, const QString& FieldName, int ValueKind,
                      const QString& ParamBase, const TKXRangeConverter& Converter,
                      QString& Result, TKXRangeParams& Params)
{
    Params.clear();
    const QString base = DefaultParamBase(ParamBase.isEmpty() ? FieldName : ParamBase);
    Result = BuildCondition(Range, FieldName, [&](int i, bool second, const QVariant& v) {
        // The item's index and the bound's suffix keep names unique within a condition: field t.id
        // with "100-200,305" gives t_id_0_1, t_id_0_2 and t_id_1_1.
        const QString name = base + u'_' + QString::number(i) + (second ? QStringLiteral("_2") : QStringLiteral("_1"));
        Params.append({name, ParamValue(v, ValueKind, Converter)});
        return u':' + name;
    });
}

bool ValueInRange(const QVariant& Value, const TKXRange& Range)
{
    for (const TKXRangeItem& item : Range.Items) {
        const bool has1 = !VarIsEmpty(item.Value1);
        const bool has2 = !VarIsEmpty(item.Value2);
        if (item.IsRange) {
            // Every bound that is set holds; an item without bounds matches.
            if ((!has1 || CompareValues(Value, item.Value1) >= 0)
                && (!has2 || CompareValues(Value, item.Value2) <= 0))
                return true;
        } else if (has1 && CompareValues(Value, item.Value1) == 0) {
            return true;
        }
    }
    // An empty range holds no value, whereas its SQL condition is empty and restricts nothing.
    return false;
}

}  // namespace kxrangeparser

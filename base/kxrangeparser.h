#pragma once
// Range expressions typed into filter fields: comma-separated single values
// and from-to ranges ("100-200,305,400-"), parsed into a TKXRange, turned
// into an SQL condition on a column and tested against values.
//
// The SQL forms never let the typed text change the statement: in the
// literal form every text is written as a quoted SQL literal, in the
// parameter form every value is a named ":name" parameter that the query
// binds.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct TKXRangeItem {
    bool IsRange = false;   // a from-to item
    QVariant Value1;        // start of a range or the single value; unassigned when open
    QVariant Value2;        // end of a range; unassigned when open
};

using TKXRangeArray = QList<TKXRangeItem>;

struct TKXRange {
    bool AsInt = false;     // the values are integers, else texts
    TKXRangeArray Items;    // in the order of the text
};

// Writes a bound's SQL text (value kind 3).
using TKXRangeConverter = std::function<void(const QVariant& Value, QString& Text)>;

// A parameter of the parameter form of the condition.
struct TKXRangeParam {
    QString Name;     // without the colon
    QVariant Value;
};

using TKXRangeParams = QList<TKXRangeParam>;

namespace kxrangeparser {

// Never raises for bad input: the problem comes back in ErrorText (empty
// when the text is valid); the items read before it stay in Range.
void ParseRange(const QString& Text, TKXRange& Range, bool AsInt, bool CheckOrder,
                QString& ErrorText);
// One value text: unassigned when blank; an integer in integer mode.
void ParseRangeValue(const QString& Text, bool AsInt, QVariant& Value, QString& ErrorText);

// The condition " and ( ... )" (lines ended by CR LF) to append to a WHERE
// clause; empty for an empty range. ValueKind writes each bound:
//   0 an integer or a plain decimal number as it is, any other text as a
//     quoted literal;
//   1 a quoted literal;
//   2 the value as a date, 'YYYY-MM-DD';
//   3 the text Converter gives (nothing without a converter); the converter
//     is code and must return safe SQL (a literal it quoted itself).
// Literals are quoted so that they hold under any server setting: inner
// single quotes doubled, and E'...' with doubled backslashes when the text
// holds a backslash. Prefix (from code, such as a type name) goes in front
// of each bound.
void RangeToSQL(const TKXRange& Range, const QString& FieldName, int ValueKind,
                const QString& Prefix, const TKXRangeConverter& Converter, QString& Result);
// The same condition with parameters: item i's bounds are ":<base>_i_1" and
// ":<base>_i_2", where the base is ParamBase or, when empty, FieldName with
// its first "." replaced by "_" (other characters not allowed in a name
// become "_" too). Params receives each name with its value: for kinds 0
// and 1 the value's text, for kind 2 the date as 'YYYY-MM-DD', for kind 3
// the converter's text.
void RangeToSQLParams(const TKXRange& Range, const QString& FieldName, int ValueKind,
                      const QString& ParamBase, const TKXRangeConverter& Converter,
                      QString& Result, TKXRangeParams& Params);

// True at the first item that holds the value. Numbers are compared as
// numbers (a text that is not one raises EConvertError), texts by their
// characters. A Null or unassigned value lies in no range.
bool ValueInRange(const QVariant& Value, const TKXRange& Range);

}  // namespace kxrangeparser

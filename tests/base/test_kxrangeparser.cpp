/*
 * Checks how a typed range such as "1-5,7" is parsed, turned into an SQL condition and tested
 * against single values. Text goes through ParseRange into a TKXRange, which then feeds RangeToSQL
 * for literals, RangeToSQLParams for bound parameters and ValueInRange for a decision without the
 * server. The first tests compare exact text and need no database. The database suite runs both
 * SQL forms on a table of its own and expects the same rows from each, often with ValueInRange as
 * the reference.
 */
#include "base/kxrangeparser.h"

#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "tests/support/pgfixture.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_kxrangeparser {

using namespace kxrangeparser;

namespace {

// "[1..5]" for a range, "[7]" for a single value, "_" for an open end.
QString Show(const TKXRange& r)
{
    QStringList out;
    // Marks a value with i when it is stored as an integer and with s otherwise, so that the
    // number 5 and the text "5" do not look alike in the expected strings.
    auto v = [](const QVariant& x) {
        if (VarIsEmpty(x))
            return QStringLiteral("_");
        return (x.typeId() == QMetaType::Int ? QStringLiteral("i") : QStringLiteral("s")) + VarToStr(x);
    };
    for (const TKXRangeItem& it : r.Items)
        out.append(it.IsRange ? QStringLiteral("[%1..%2]").arg(v(it.Value1), v(it.Value2))
                              : QStringLiteral("[%1]").arg(v(it.Value1)));
    return out.join(QString());
}

// For text that is expected to parse. An error is recorded as a failure without stopping the test,
// and the order of the bounds is checked for integer ranges.
TKXRange Parsed(const QString& text, bool asInt)
{
    TKXRange r;
    QString error;
    ParseRange(text, r, asInt, true, error);
    EXPECT_EQ(error, QString()) << text.toStdString();
    return r;
}

TEST(KxRangeParser, Grammar)
{
    // Parsing stops at the first bad item, and the items before it stay in the range: "1,,2"
    // leaves [i1] and an error. A caller therefore has to look at the error, since a filled range
    // does not prove success. A leading or trailing minus means an open end, which is why "-5" is
    // everything up to 5.
    const struct {
        const char* name;
        QString text;
        bool asInt;
        bool checkOrder;
        QString items;
        QString error;
    } cases[] = {
        {"ranges, single values and open ends", "10-20, 25 ,30-", true, true,
         "[i10..i20][i25][i30.._]", {}},
        {"open start", "-5", true, true, "[_..i5]", {}},
        {"blanks around values", "  7 ,  8 - 9 ", true, true, "[i7][i8..i9]", {}},
        {"texts are taken as typed, trimmed", "A10-B20,x y", false, true, "[sA10..sB20][sx y]", {}},
        {"reversed range with the order check", "20-10", true, true, {},
         QStringLiteral("Érvénytelen tartomány: a kezdő érték nagyobb: \"20\" > \"10\"!")},
        {"reversed range without the check", "20-10", true, false, "[i20..i10]", {}},
        {"reversed texts are not checked", "b-a", false, true, "[sb..sa]", {}},
        {"too many separators", "1-2-3", true, true, {}, QStringLiteral("Túl sok elválasztó (\"-\") jel!")},
        {"lone minus sign", "-", true, true, {}, QStringLiteral("Legalább egy értéket meg kell adni!")},
        {"two commas in a row", "1,,2", true, true, "[i1]", QStringLiteral("Nem definiált érték!")},
        {"trailing comma", "1,", false, true, "[s1]", QStringLiteral("Nem definiált érték!")},
        {"empty text", "", true, true, {}, QStringLiteral("Üres tartomány!")},
        {"blank text", "   ", false, true, {}, QStringLiteral("Üres tartomány!")},
        {"not an integer", "5,x", true, true, "[i5]", QStringLiteral("Érvénytelen egészérték : \"x\"!")},
        {"bad range end keeps the items before", "1-2,3-a", true, true, "[i1..i2]",
         QStringLiteral("Érvénytelen egészérték : \"a\"!")},
        {"negative numbers cannot be written", "-5-", true, true, {},
         QStringLiteral("Túl sok elválasztó (\"-\") jel!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKXRange r;
        r.Items.append(TKXRangeItem{});   // cleared by the parse
        // Preset so that the successful cases prove the error text is cleared.
        QString error = QStringLiteral("old");
        ParseRange(c.text, r, c.asInt, c.checkOrder, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Show(r), c.items);
        // The mode is recorded even when parsing fails, including the cases where no item is kept.
        EXPECT_EQ(r.AsInt, c.asInt);
    }
}

TEST(KxRangeParser, ParseRangeValue)
{
    // Starts with a value because blank text must reset it to unassigned. That is not an error at
    // this level; ParseRange uses its own messages for values that may not be left out.
    QVariant v = 1;
    QString e = QStringLiteral("old");
    ParseRangeValue(QStringLiteral("  "), true, v, e);
    EXPECT_TRUE(VarIsEmpty(v));
    EXPECT_EQ(e, QString());
    ParseRangeValue(QStringLiteral(" 42 "), true, v, e);
    EXPECT_EQ(v, QVariant(42));
    // The message quotes the trimmed text. The same input is accepted in string mode just below,
    // which also has to clear this error.
    ParseRangeValue(QStringLiteral(" 4x "), true, v, e);
    EXPECT_EQ(e, QStringLiteral("Érvénytelen egészérték : \"4x\"!"));
    ParseRangeValue(QStringLiteral(" 4x "), false, v, e);
    EXPECT_EQ(e, QString());
    EXPECT_EQ(v, QVariant(QStringLiteral("4x")));
}

TEST(KxRangeParser, ConditionText)
{
    const QString crlf = QStringLiteral("\r\n");
    QString sql = QStringLiteral("old");
    // The result starts with " and ", so it is meant to follow an existing condition. The range
    // 1-5 becomes two comparisons in brackets and 7 becomes an equality, joined by or inside one
    // outer pair, which keeps the or from reaching the rest of the where clause.
    RangeToSQL(Parsed(QStringLiteral("1-5,7"), true), QStringLiteral("cikk.cikkszam"), 0, {}, {}, sql);
    EXPECT_EQ(sql, QStringList({" and ( ", "(", "  (cikk.cikkszam >= 1)", "and",
                                " (cikk.cikkszam <= 5)", ")", " or ", " (cikk.cikkszam = 7)", ")", ""})
                       .join(crlf));

    // An open end leaves out its comparison and the "and", while the inner brackets stay.
    RangeToSQL(Parsed(QStringLiteral("-5,30-"), true), QStringLiteral("f"), 0, {}, {}, sql);
    EXPECT_EQ(sql, QStringList({" and ( ", "(", " (f <= 5)", ")", " or ", "(", "  (f >= 30)", ")", ")", ""})
                       .join(crlf));

    // A range without items gives an empty text, replacing the previous condition, so appending it
    // to a statement filters nothing.
    RangeToSQL(TKXRange{}, QStringLiteral("f"), 1, {}, {}, sql);
    EXPECT_EQ(sql, QString());

    // The kind decides how a value is written. Kind 0 leaves a number bare and quotes anything
    // else, kind 1 always quotes, kind 2 rewrites a date in ISO form, and kind 3 takes whatever
    // the converter returns. The prefix stands directly before the literal, so "date " needs its
    // own blank.
    struct {
        const char* name;
        QString text;
        int kind;
        QString prefix;
        TKXRangeConverter converter;
        QString expected;   // the condition of a single value
    } kinds[] = {
        {"kind 0: a number as it is", "12.5", 0, {}, {}, "12.5"},
        {"kind 0: other text is quoted", "1 OR 1=1", 0, {}, {}, "'1 OR 1=1'"},
        {"kind 1: quotes doubled", "O'Brien", 1, {}, {}, "'O''Brien'"},
        {"kind 1: a backslash makes an escape string", "a\\' b", 1, {}, {}, "E'a\\\\'' b'"},
        {"kind 2: a date", "2024.03.05.", 2, {}, {}, "'2024-03-05'"},
        {"kind 2 with a prefix", "2024.03.05.", 2, "date ", {}, "date '2024-03-05'"},
        {"kind 3: the converter's text", "abc", 3, {},
         [](const QVariant& v, QString& t) { t = QStringLiteral("upper('%1')").arg(VarToStr(v)); },
         "upper('abc')"},
        {"kind 3 without a converter", "abc", 3, {}, {}, ""},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        RangeToSQL(Parsed(k.text, false), QStringLiteral("f"), k.kind, k.prefix, k.converter, sql);
        EXPECT_EQ(sql, QStringLiteral(" and ( \r\n (f = %1)\r\n)\r\n").arg(k.expected));
    }
    // Kind 2 has to understand the value as a date, so other text raises instead of reaching the
    // SQL.
    EXPECT_THROW(RangeToSQL(Parsed(QStringLiteral("x"), false), QStringLiteral("f"), 2, {}, {}, sql),
                 EConvertError);
}

TEST(KxRangeParser, ConditionWithParameters)
{
    QString sql;
    TKXRangeParams params;
    // A parameter name is built from the field, the index of the item counted from 0, and 1 or 2
    // for the lower or upper bound. The upper bound of the first item is therefore
    // cikk_cikkszam_0_2, and the single value 7 uses number 1 of item 1.
    RangeToSQLParams(Parsed(QStringLiteral("1-5,7"), true), QStringLiteral("cikk.cikkszam"), 0, {}, {},
                     sql, params);
    EXPECT_EQ(sql, QStringList({" and ( ", "(", "  (cikk.cikkszam >= :cikk_cikkszam_0_1)", "and",
                                " (cikk.cikkszam <= :cikk_cikkszam_0_2)", ")", " or ",
                                " (cikk.cikkszam = :cikk_cikkszam_1_1)", ")", ""})
                       .join(QStringLiteral("\r\n")));
    ASSERT_EQ(params.size(), 3);
    EXPECT_EQ(params[0].Name, QStringLiteral("cikk_cikkszam_0_1"));
    // The value is bound as text although the range was parsed as integers.
    EXPECT_EQ(params[0].Value, QVariant(QStringLiteral("1")));
    EXPECT_EQ(params[1].Name, QStringLiteral("cikk_cikkszam_0_2"));
    EXPECT_EQ(params[2].Name, QStringLiteral("cikk_cikkszam_1_1"));
    EXPECT_EQ(params[2].Value, QVariant(QStringLiteral("7")));

    // Here the prefix argument replaces the field in the parameter names instead of standing
    // before a literal. The open end produces no parameter, so only d_0_1 is left.
    RangeToSQLParams(Parsed(QStringLiteral("2024.03.05.-"), false), QStringLiteral("lower(t.nev)"), 2,
                     QStringLiteral("d"), {}, sql, params);
    EXPECT_EQ(sql, QStringLiteral(" and ( \r\n(\r\n  (lower(t.nev) >= :d_0_1)\r\n)\r\n)\r\n"));
    ASSERT_EQ(params.size(), 1);
    EXPECT_EQ(params[0].Value, QVariant(QStringLiteral("2024-03-05")));

    RangeToSQLParams(Parsed(QStringLiteral("x"), false), QStringLiteral("lower(t.nev)"), 1, {}, {}, sql,
                     params);
    // Characters that cannot stand in a parameter name become underscores one by one. The closing
    // bracket turns into one as well, which explains the double underscore before the index.
    EXPECT_EQ(params[0].Name, QStringLiteral("lower_t_nev__0_1"));
}

TEST(KxRangeParser, ValueInRange)
{
    // Both bounds belong to the range. The tested value is not rounded to the range's type, and
    // text is converted when the range is numeric, so "15" lies in 10-20. An unassigned value
    // counting as 0 falls outside 1-9 but inside -9.
    const struct {
        QString text;
        bool asInt;
        QVariant value;
        bool in;
    } cases[] = {
        {"-5", true, 3, true},
        {"-5", true, 5, true},
        {"-5", true, 7, false},
        {"30-", true, 31, true},
        {"30-", true, 29, false},
        {"10-20,25", true, 25, true},
        {"10-20,25", true, 24, false},
        {"10-20,25", true, 10.5, true},
        {"10-20,25", true, QStringLiteral("15"), true},
        {"b-d,x", false, QStringLiteral("c"), true},
        {"b-d,x", false, QStringLiteral("x"), true},
        {"b-d,x", false, QStringLiteral("e"), false},
        {"1-9", true, QVariant(), false},
        {"-9", true, QVariant(), true},     // Unassigned compares as 0
        {"0", true, QVariant(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.text + QStringLiteral(" / ") + VarToStr(c.value)).toStdString());
        EXPECT_EQ(ValueInRange(c.value, Parsed(c.text, c.asInt)), c.in);
    }
    EXPECT_THROW(ValueInRange(QStringLiteral("abc"), Parsed(QStringLiteral("1-9"), true)), EConvertError);
    // Null is refused with an exception for numeric and text ranges alike, unlike an unassigned
    // value, so callers must deal with null columns before asking.
    EXPECT_THROW(ValueInRange(Null(), Parsed(QStringLiteral("1-9"), true)), EConvertError);
    EXPECT_THROW(ValueInRange(Null(), Parsed(QStringLiteral("b-d"), false)), EConvertError);

    TKXRange unbounded;
    // Built by hand, because the parser rejects a lone minus sign and so cannot produce an item
    // with both ends open.
    unbounded.Items.append(TKXRangeItem{true, QVariant(), QVariant()});
    EXPECT_TRUE(ValueInRange(42, unbounded)) << "a range item without bounds holds for every value";
}

// Conditions run on the server select what the range means, and typed
// text never changes the statement.
class KxRangeParserDb : public tvxtest::DbSuite {
protected:
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/base/test_kxrangeparser.sql"));
        QStringList values;
        // Ids 1 to 40 get the codes K01 to K40. The zero padding makes the order of the texts
        // agree with the order of the numbers, so K05-K07 means rows 5 to 7.
        for (int i = 1; i <= 40; ++i)
            values.append(QStringLiteral("(%1, 'K%2')").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        // The special values start at 100, so the entry at index i of Hostile() has the id 100 +
        // i. HostileValuesSelectOnlyTheirOwnRow relies on this.
        int id = 100;
        for (const QString& kod : Hostile())
            values.append(QStringLiteral("(%1, %2)").arg(id++).arg(Dollar(kod)));
        Db().Exec(QStringLiteral("INSERT INTO range_probe VALUES ") + values.join(u',') +
                  QStringLiteral(";"));
    }

    // Nothing is escaped inside dollar quotes, so the rows are stored exactly as written, without
    // using the quoting that is under test. The text itself must not contain $v$.
    static QString Dollar(const QString& s) { return QStringLiteral("$v$") + s + QStringLiteral("$v$"); }

    static QStringList Hostile()
    {
        // The position of an entry determines its row id, and the number of entries goes into the
        // count in ExpectUntouched. The short ones, a single backslash and a single quote, are
        // where one wrong escape already breaks the literal.
        return {QStringLiteral("'; DROP TABLE range_canary; --"),
                QStringLiteral("x' OR '1'='1"),
                QStringLiteral("\\' OR 1=1 /*"),
                QStringLiteral("a\\b"),
                QStringLiteral("é'; DELETE FROM range_probe; /* */"),
                QStringLiteral("Őrlő \"Kft\""),
                QStringLiteral("\\"),
                QStringLiteral("'")};
    }

    static QList<std::pair<int, QString>> AllRows()
    {
        QList<std::pair<int, QString>> rows;
        for (const QString& r : Db().QueryRows(QStringLiteral("SELECT id, kod FROM range_probe ORDER BY id"))) {
            // Splits at the first bar only. The id contains none, so a bar inside kod would stay
            // part of the text.
            const qsizetype bar = r.indexOf(u'|');
            rows.append({r.left(bar).toInt(), r.mid(bar + 1)});
        }
        return rows;
    }

    // Ids the server selects with the condition.
    static QStringList Select(const QString& condition, bool conformingStrings)
    {
        // With the setting off, the server treats a backslash in an ordinary literal as an escape.
        // It is set on every call because it lasts for the session and would otherwise carry over
        // from the call before.
        const QString set = conformingStrings ? QStringLiteral("on") : QStringLiteral("off");
        // Both texts are filled in by one call to arg, so a percent sign and digit inside the
        // condition are not taken for another placeholder.
        return Db().QueryRows(QStringLiteral("SET standard_conforming_strings = %1; "
                                             "SELECT id FROM range_probe WHERE true %2 ORDER BY id")
                                  .arg(set, condition));
    }

    // Ids of the rows whose column the range holds, decided here.
    static QStringList Expected(const TKXRange& r, bool byId)
    {
        QStringList ids;
        for (const auto& [id, kod] : AllRows())
            if (ValueInRange(byId ? QVariant(id) : QVariant(kod), r))
                ids.append(QString::number(id));
        return ids;
    }

    // Ids the server selects with the parameter form through a query.
    static QStringList SelectWithParams(const TKXRange& r, const QString& field, int kind)
    {
        QString sql;
        TKXRangeParams params;
        RangeToSQLParams(r, field, kind, {}, {}, sql, params);
        TPgQuery q;
        q.SetConnection(Conn());
        q.SetSQLText(QStringLiteral("SELECT id FROM range_probe WHERE true\n") + sql + QStringLiteral(" ORDER BY id"));
        // The query finds its parameters by reading the statement, so this confirms that it sees
        // exactly those the generator reported.
        EXPECT_EQ(q.Params().Count(), params.size());
        for (const TKXRangeParam& p : params)
            q.ParamByName(p.Name)->SetValue(p.Value);
        q.Open();
        QStringList ids;
        while (!q.Eof()) {
            ids.append(q.FieldByName(QStringLiteral("id"))->AsString());
            q.Next();
        }
        return ids;
    }

    static void ExpectUntouched()
    {
        EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM range_probe")),
                  QString::number(40 + Hostile().size()));
        EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM range_canary")), QStringLiteral("1"));
    }
};

TEST_F(KxRangeParserDb, TypedRangesSelectTheRowsTheyMean)
{
    // With kind 1 the numbers are written as quoted literals, which the server converts to the
    // type of the id column, so the expected rows are the same as for kind 0.
    const struct {
        QString text;
        bool asInt;
        int kind;
        QStringList ids;   // empty: as ValueInRange decides
    } cases[] = {
        {"3-5, 7 ,39-40", true, 0, {"3", "4", "5", "7", "39", "40"}},
        {"-2", true, 0, {"1", "2"}},
        {"3-5, 7 ,39-40", true, 1, {"3", "4", "5", "7", "39", "40"}},
        {"39-", true, 0, {}},
        {"K05-K07,K40", false, 1, {"5", "6", "7", "40"}},
        {"K38-", false, 0, {}},
        {"-K02", false, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TKXRange r = Parsed(c.text, c.asInt);
        QString sql;
        RangeToSQL(r, c.asInt ? QStringLiteral("id") : QStringLiteral("kod"), c.kind, {}, {}, sql);
        // Where no ids are listed, ValueInRange decides, so the local test and the server have to
        // agree.
        const QStringList expected = c.ids.isEmpty() ? Expected(r, c.asInt) : c.ids;
        // Without this, a range that matches nothing on either side would pass and show nothing.
        EXPECT_FALSE(expected.isEmpty());
        // The literal form is run under both backslash settings, and the parameter form after that
        // has to select the same rows.
        EXPECT_EQ(Select(sql, true), expected);
        EXPECT_EQ(Select(sql, false), expected);
        EXPECT_EQ(SelectWithParams(r, c.asInt ? QStringLiteral("id") : QStringLiteral("kod"), c.kind), expected);
    }
    ExpectUntouched();
}

TEST_F(KxRangeParserDb, HostileValuesSelectOnlyTheirOwnRow)
{
    // Typed through the parser, the classic attack does not even parse.
    TKXRange r;
    QString error;
    // The two minus signs at the end count as separators, so the text is rejected before any SQL
    // is made from it.
    ParseRange(QStringLiteral("'; DROP TABLE x; --"), r, false, true, error);
    EXPECT_EQ(error, QStringLiteral("Túl sok elválasztó (\"-\") jel!"));

    const QStringList hostile = Hostile();
    for (int i = 0; i < hostile.size(); ++i) {
        const QString& value = hostile.at(i);
        SCOPED_TRACE(value.toStdString());
        for (const int kind : {0, 1}) {
            for (const bool asRange : {false, true}) {
                // The item is filled in directly, because several of these values contain a minus
                // sign that the parser would take as a separator.
                TKXRange h;
                TKXRangeItem item;
                item.IsRange = asRange;
                item.Value1 = value;
                // A range from a value to itself holds just that value, so both shapes must select
                // the same single row.
                if (asRange)
                    item.Value2 = value;
                h.Items.append(item);
                QString sql;
                RangeToSQL(h, QStringLiteral("kod"), kind, {}, {}, sql);
                for (const bool scs : {true, false})
                    EXPECT_EQ(Select(sql, scs), QStringList{QString::number(100 + i)}) << sql.toStdString();
                EXPECT_EQ(SelectWithParams(h, QStringLiteral("kod"), kind), QStringList{QString::number(100 + i)});
            }
        }
        // Typed in string mode with a harmless neighbour.
        QString typed = value;
        // Commas and minus signs would split the text, so they are taken out, while quotes,
        // semicolons and backslashes remain.
        typed.remove(u',').remove(u'-');
        TKXRange t;
        ParseRange(typed + QStringLiteral(",K01"), t, false, true, error);
        ASSERT_EQ(error, QString());
        QString sql;
        RangeToSQL(t, QStringLiteral("kod"), 1, {}, {}, sql);
        // A value that lost characters no longer matches its own row and leaves only K01, while an
        // unchanged one selects both rows. The expected ids are therefore worked out by
        // ValueInRange instead of being fixed.
        EXPECT_EQ(Select(sql, false), Expected(t, false));
    }
    ExpectUntouched();
}

}  // namespace

}  // namespace test_kxrangeparser

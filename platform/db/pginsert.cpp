/*
 * Builds INSERT statements and their parameter lists, and runs them on a TPgConnection. Rows given
 * as named values pass InsertHead, which checks that they share one shape, and then go out either
 * as one array per column through InsertAsArrays or, when there are few rows or that form is
 * refused, as numbered placeholders from RowPlaces. TPgColumnRows takes its data column by column
 * instead: the adding methods fill FColumns, and Statement turns them into a single insert from a
 * select. Everywhere a placeholder's number is its value's position in the parameter list, so text
 * and list must be built in step.
 */
#include "platform/db/pginsert.h"

#include "platform/db/internal/pgintern.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

// The server takes at most 65535 parameters in one statement.
constexpr int cMaxParams = 30000;

QString ColumnNames(const TPgRowValues& Values)
{
    QStringList names;
    for (const TPgColumnValue& v : Values)
        names << TPgConnection::QuoteIdent(v.Name);
    return names.join(QLatin1Char(','));
}

// "(...)" of one row, its values appended to Params.
QString RowPlaces(const TPgRowValues& Values, QVariantList& Params)
{
    QStringList places;
    for (const TPgColumnValue& v : Values) {
        Params << v.Value;
        // The number is read after the append, so it is 1-based, and it runs on across rows that
        // share Params: with three columns the second row starts at $4.
        const QString place = QLatin1Char('$') + QString::number(Params.size());
        // For a lookup the bound value is the key. The scalar subselect gives NULL when no row has
        // that key, and the server raises an error when several have it.
        if (v.LookupTable.isEmpty())
            places << place;
        else
            places << QStringLiteral("(select ") + TPgConnection::QuoteIdent(v.LookupColumn) + QStringLiteral(" from ")
                          + pgintern::QuoteQualified(v.LookupTable) + QStringLiteral(" where ")
                          + TPgConnection::QuoteIdent(v.LookupKey) + QStringLiteral(" = ") + place + QLatin1Char(')');
    }
    return QLatin1Char('(') + places.join(QLatin1Char(',')) + QLatin1Char(')');
}

// From this many rows on, the rows go as one text array per column (one
// parameter each) instead of a parameter per value: a statement of thousands
// of parameters costs the server more to parse and plan than to insert.
constexpr size_t cArrayRows = 50;

// The SQL type a bound parameter of this oid is read as ("" for one the
// array form does not carry).
QString TypeName(unsigned Oid)
{
    // Type 0, a parameter the server types itself, would also end in the default branch, so
    // callers sort it out before they take an empty name as a refusal.
    switch (Oid) {
    case 16: return QStringLiteral("boolean");
    case 20: return QStringLiteral("bigint");
    case 23: return QStringLiteral("integer");
    case 701: return QStringLiteral("double precision");
    case 1082: return QStringLiteral("date");
    case 1083: return QStringLiteral("time");
    case 1114: return QStringLiteral("timestamp");
    case 1184: return QStringLiteral("timestamptz");
    case 1266: return QStringLiteral("timetz");
    case 1700: return QStringLiteral("numeric");
    case 2950: return QStringLiteral("uuid");
    default: return QString();
    }
}

// The rows as arrays: each value bound as it would be on its own and then
// read as the type it was bound with; a text the server would type by its
// column is read as the column's type. False (nothing sent) when a column's
// values are bound with different types or in binary.
bool InsertAsArrays(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows,
                    const QString& Head, QString& Sql, QVariantList& Params)
{
    // Rows must be non-empty and of one shape, which InsertHead has checked; the names and lookups
    // of the first row therefore stand for the whole batch.
    const TPgRowValues& first = Rows.front();
    const size_t n = Rows.size(), cols = first.size();
    // A column of one value in every row goes as that one value.
    std::vector<bool> same(cols);
    for (size_t c = 0; c < cols; ++c) {
        size_t r = 1;
        while (r < n && PgSameBoundValue(first[c].Value, Rows[r][c].Value))
            ++r;
        same[c] = r == n;
    }
    std::vector<std::vector<QByteArray>> values(cols, std::vector<QByteArray>(n));
    std::vector<std::vector<bool>> nulls(cols, std::vector<bool>(n, false));
    std::vector<unsigned> types(cols, 0);
    std::vector<bool> typed(cols, false);
    for (size_t r = 0; r < n; ++r)
        for (size_t c = 0; c < cols; ++c) {
            // The first row's value stands for the whole column, so the other slots of values[c]
            // stay empty and are not read later.
            if (same[c] && r > 0)
                continue;
            const pgintern::TPgBoundParam p = pgintern::BindValue(Rows[r][c].Value);
            // A NULL does not settle the column's type: for NULL, 7, NULL the type comes from the
            // 7, and the other two rows are only marked in nulls.
            if (p.Null) {
                nulls[c][r] = true;
                continue;
            }
            if (p.Binary)
                return false;
            if (!typed[c]) {
                types[c] = p.Type;
                typed[c] = true;
            } else if (types[c] != p.Type) {
                // Integers of both widths may share a column, which then becomes bigint for good:
                // types 23, 20, 23 end as 20. Any other mix refuses the array form.
                if ((types[c] == 20 || types[c] == 23) && (p.Type == 20 || p.Type == 23))
                    types[c] = 20;
                else
                    return false;
            }
            values[c][r] = p.Value;
        }
    std::vector<QString> casts(cols);
    bool untyped = false;
    for (size_t c = 0; c < cols; ++c) {
        // Type 0 here means a value bound without a type. Its cast has to come from the catalog
        // below, while known types get theirs from TypeName at once.
        if (typed[c] && types[c] == 0)
            untyped = true;
        else if (typed[c] && (casts[c] = TypeName(types[c])).isEmpty())
            return false;
    }
    if (untyped) {
        // Texts take the type of their column, as an untyped parameter would.
        std::vector<QByteArray> names;
        // A lookup's value is compared with a key in another table, so the target column's type
        // says nothing about it. It still takes a place in the list to keep the answers aligned
        // with the columns.
        for (const TPgColumnValue& v : first)
            names.push_back(v.LookupTable.isEmpty() ? v.Name.toUtf8() : QByteArray());
        // The left join and coalesce keep a slot for a name that is not found, and the ordinality
        // keeps the order. Three names of which the second is unknown could give "integer||text",
        // which splits into three parts.
        const QStringList found =
            Connection
                ->QueryValue(QStringLiteral("select string_agg(coalesce(format_type(a.atttypid, null), ''), '|'"
                                            " order by n.i) from unnest($1) with ordinality n(name, i)"
                                            " left join pg_attribute a on a.attrelid = cast($2 as regclass)"
                                            " and a.attname = n.name and a.attnum > 0 and not a.attisdropped"),
                             {PgTextArray(names), pgintern::QuoteQualified(Table)})
                .toString()
                .split(QLatin1Char('|'));
        if (found.size() != qsizetype(cols))
            return false;
        for (size_t c = 0; c < cols; ++c)
            if (typed[c] && types[c] == 0) {
                // Without a type for the text there is no cast to write. This also sends each
                // batch whose lookup keys are bound as untyped texts back to the placeholder form,
                // where the server infers the type from the comparison.
                if (found[qsizetype(c)].isEmpty() || !first[c].LookupTable.isEmpty())
                    return false;
                casts[c] = found[qsizetype(c)];
            }
    }
    QVariantList params;
    QStringList arrays, aliases, exprs;
    for (size_t c = 0; c < cols; ++c) {
        const TPgColumnValue& v = first[c];
        const QString alias = QLatin1Char('v') + QString::number(c + 1);
        // Stays for a column that is NULL in every row, which then needs no parameter. Inside a
        // lookup it compares the key with null, which matches nothing and so gives NULL again.
        QString e = QStringLiteral("null");
        if (typed[c] && same[c]) {
            // Bound as it would be in a row of values, read as the array's text would be.
            params << v.Value;
            e = QStringLiteral("cast($") + QString::number(params.size()) + QStringLiteral(" as ") + casts[c]
                + QLatin1Char(')');
        } else if (typed[c]) {
            // The null flags go along because a NULL's slot in values holds just an empty byte
            // array, which by itself reads like an empty text.
            params << PgTextArray(values[c], &nulls[c]);
            arrays << QLatin1Char('$') + QString::number(params.size());
            aliases << alias;
            e = QStringLiteral("cast(u.") + alias + QStringLiteral(" as ") + casts[c] + QLatin1Char(')');
        }
        // The subselect wraps the cast expression, so with an array column the server looks up the
        // key of each unnested row separately.
        if (!v.LookupTable.isEmpty())
            e = QStringLiteral("(select ") + TPgConnection::QuoteIdent(v.LookupColumn) + QStringLiteral(" from ")
                + pgintern::QuoteQualified(v.LookupTable) + QStringLiteral(" where ")
                + TPgConnection::QuoteIdent(v.LookupKey) + QStringLiteral(" = ") + e + QLatin1Char(')');
        exprs << e;
    }
    // With no array there is nothing to unnest, yet n rows must still come out: 60 rows of
    // identical values select their constants from generate_series(1, 60).
    QString from = QStringLiteral(" from generate_series(1, ") + QString::number(n) + QStringLiteral(") u(i)");
    if (!arrays.isEmpty())
        from = QStringLiteral(" from unnest(") + arrays.join(QLatin1Char(',')) + QStringLiteral(") with ordinality u(")
               + aliases.join(QLatin1Char(',')) + QStringLiteral(", i)");
    // The outputs are assigned only here, after the last possible refusal, so a false return
    // leaves the caller's Sql and Params untouched.
    Sql = Head + QStringLiteral("select ") + exprs.join(QLatin1Char(',')) + from + QStringLiteral(" order by u.i");
    Params = std::move(params);
    return true;
}

// Compares names and lookup targets but not values. Passing both end iterators makes rows of
// different length unequal instead of reading past the shorter one.
bool SameShape(const TPgRowValues& A, const TPgRowValues& B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TPgColumnValue& a, const TPgColumnValue& b) {
        return a.Name == b.Name && a.LookupTable == b.LookupTable && a.LookupColumn == b.LookupColumn
               && a.LookupKey == b.LookupKey;
    });
}

}  // namespace

// A false answer is harmless, as the column is then sent as an array; a wrong true would write the
// first row's value into all rows. Hence types not listed count as different.
bool PgSameBoundValue(const QVariant& A, const QVariant& B)
{
    // QVariant compares numbers across types, so an int 1 equals a 64-bit 1 although the two may
    // bind with different types.
    if (A.metaType() != B.metaType())
        return false;
    switch (A.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return true;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
        return A == B;
    case QMetaType::Double: {
        const double a = A.toDouble(), b = B.toDouble();
        // By value 0.0 equals -0.0 and a NaN differs from itself; comparing bits keeps the two
        // zeros apart and lets a repeated NaN count as the same.
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    case QMetaType::QDateTime: {
        // A local time binds as its wall time, any other with its offset.
        const QDateTime a = A.toDateTime(), b = B.toDateTime();
        // QDateTime's own comparison goes by the instant, so 12:00 at +02:00 would equal 10:00 UTC
        // although the two bind with different offsets.
        return a.timeSpec() == b.timeSpec() && a.date() == b.date() && a.time() == b.time()
               && (a.timeSpec() == Qt::LocalTime || a.offsetFromUtc() == b.offsetFromUtc());
    }
    default:
        return false;
    }
}

TPgColumnValue TPgColumnValue::Lookup(const QString& AName, const QString& ATable, const QString& AColumn,
                                      const QString& AKey, const QVariant& AKeyValue)
{
    // Value holds the key to search for, not the value to be stored; a filled LookupTable is what
    // tells the statement builders to write a subselect.
    TPgColumnValue v(AName, AKeyValue);
    v.LookupTable = ATable;
    v.LookupColumn = AColumn;
    v.LookupKey = AKey;
    return v;
}

QVariant PgInsertRow(TPgConnection* Connection, const QString& Table, const TPgRowValues& Values,
                     const QString& Returning)
{
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    QVariantList params;
    // An empty list of columns cannot be written with parentheses, so a row without values uses
    // the default values form. Otherwise, quoting aside, columns a and b give "insert into t (a,b)
    // values ($1,$2) returning kod".
    const QString columns = Values.empty() ? QStringLiteral(" default values")
                                           : QStringLiteral(" (") + ColumnNames(Values) + QStringLiteral(") values ")
                                                 + RowPlaces(Values, params);
    const QString sql = QStringLiteral("insert into ") + pgintern::QuoteQualified(Table) + columns
                        + QStringLiteral(" returning ") + TPgConnection::QuoteIdent(Returning);
    return Connection->QueryValue(sql, params);
}

namespace {

// Rows must not be empty, as the first one is read. The column list comes from that row alone and
// later rows are matched to it by position, so a row in another order would put its values under
// the wrong names; the shape check prevents that.
QString InsertHead(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows)
{
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    const TPgRowValues& first = Rows.front();
    if (first.empty())
        DatabaseError(QStringLiteral("No columns for the insert into ") + Table);
    for (const TPgRowValues& r : Rows)
        if (!SameShape(first, r))
            DatabaseError(QStringLiteral("The rows of an insert into ") + Table
                          + QStringLiteral(" differ in their columns"));
    return QStringLiteral("insert into ") + pgintern::QuoteQualified(Table) + QStringLiteral(" (")
           + ColumnNames(first) + QStringLiteral(") ");
}

// Seven columns give 30000 / 7 = 4285 rows, or 29995 parameters. The lower bound of 1 keeps the
// loop in PgInsertRows moving for very wide rows. InsertHead must have run first, since a row
// without columns would divide by zero.
size_t RowsPerStatement(const std::vector<TPgRowValues>& Rows)
{
    return size_t(std::max(1, cMaxParams / int(Rows.front().size())));
}

}  // namespace

bool PgInsertRowsStatement(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows,
                           QString& Sql, QVariantList& Params)
{
    if (Rows.empty())
        return false;
    const QString head = InsertHead(Connection, Table, Rows);
    // Tried before the size limit is looked at, because the array form needs at most one parameter
    // per column however many rows there are.
    if (Rows.size() >= cArrayRows && InsertAsArrays(Connection, Table, Rows, head, Sql, Params))
        return true;
    // Only the placeholder form is bound by the limit: with three columns 10000 rows still fit,
    // and 10001 return false.
    if (Rows.size() > RowsPerStatement(Rows))
        return false;
    QVariantList params;
    QStringList rows;
    for (const TPgRowValues& r : Rows)
        rows << RowPlaces(r, params);
    Sql = head + QStringLiteral("values ") + rows.join(QLatin1Char(','));
    Params = std::move(params);
    return true;
}

int PgInsertRows(TPgConnection* Connection, const QString& Table, const std::vector<TPgRowValues>& Rows)
{
    // Tested before the empty case, so a missing connection is reported even when there is nothing
    // to insert.
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    if (Rows.empty())
        return 0;
    const QString head = InsertHead(Connection, Table, Rows);
    {
        QString sql;
        QVariantList params;
        if (Rows.size() >= cArrayRows && InsertAsArrays(Connection, Table, Rows, head, sql, params))
            return Connection->ExecSQL(sql, params);
    }
    int written = 0;
    const size_t perStatement = RowsPerStatement(Rows);
    // 25000 rows of three columns go as 10000, 10000 and 5000. These are separate statements and
    // no transaction is opened here, so a caller who needs all rows or none has to provide one.
    for (size_t from = 0; from < Rows.size(); from += perStatement) {
        const size_t to = std::min(Rows.size(), from + perStatement);
        // A fresh list for each batch makes the placeholders start at $1 again.
        QVariantList params;
        QStringList rows;
        for (size_t i = from; i < to; ++i)
            rows << RowPlaces(Rows[i], params);
        written += Connection->ExecSQL(head + QStringLiteral("values ") + rows.join(QLatin1Char(',')), params);
    }
    return written;
}

// With Same set, Param is one value for all rows; otherwise it is an array that should hold Rows()
// elements. Once there is an array, the row count comes from unnest, which follows the longest
// array and fills shorter ones with NULL.
void TPgColumnRows::Add(const QString& Name, QVariant Param, QString Type, bool Same)
{
    FColumns.push_back({Name, std::move(Param), std::move(Type), Same, QString()});
}

void TPgColumnRows::Same(const QString& Name, const QVariant& Value)
{
    // Bound here only to learn the type and to refuse what has no cast; the column keeps the
    // original Value, which is bound again when the statement runs.
    const pgintern::TPgBoundParam p = pgintern::BindValue(Value);
    // An untyped value (a text) is read as text and assigned to its column.
    const QString type = p.Type == 0 ? QStringLiteral("text") : TypeName(p.Type);
    if (type.isEmpty() || p.Binary)
        DatabaseError(QStringLiteral("No column form for the value of ") + Name);
    Add(Name, Value, type, true);
}

void TPgColumnRows::Ints(const QString& Name, const std::vector<int>& Values, const std::vector<bool>* Null)
{
    // The empty type means no cast: Statement uses the elements just as unnest delivers them.
    Add(Name, PgIntArray(Values, Null), QString(), false);
}

void TPgColumnRows::BigInts(const QString& Name, const std::vector<qint64>& Values, const std::vector<bool>* Null)
{
    Add(Name, PgBigIntArray(Values, Null), QString(), false);
}

void TPgColumnRows::Bools(const QString& Name, const std::vector<bool>& Values)
{
    Add(Name, PgBoolArray(Values), QString(), false);
}

void TPgColumnRows::Floats(const QString& Name, const std::vector<double>& Values, const std::vector<bool>* Null)
{
    Add(Name, PgFloatArray(Values, Null), QString(), false);
}

void TPgColumnRows::Texts(const QString& Name, const std::vector<QByteArray>& Values, const std::vector<bool>* Null)
{
    Add(Name, PgTextArray(Values, Null), QString(), false);
}

void TPgColumnRows::TextsAs(const QString& Name, const QString& Type, const std::vector<QByteArray>& Values,
                            const std::vector<bool>* Null)
{
    // Type is written into the statement as it stands, neither quoted nor bound, so it must be a
    // type name fixed in the program.
    Add(Name, PgTextArray(Values, Null), Type, false);
}

void TPgColumnRows::Values(const QString& Name, const std::vector<QVariant>& Values)
{
    std::vector<QByteArray> texts(Values.size());
    std::vector<bool> nulls(Values.size(), false);
    // Type 0 is a valid answer for texts, so it cannot also mean "none seen yet"; typed keeps the
    // two apart.
    unsigned type = 0;
    bool typed = false;
    for (size_t i = 0; i < Values.size(); ++i) {
        const pgintern::TPgBoundParam p = pgintern::BindValue(Values[i]);
        if (p.Null) {
            nulls[i] = true;
            continue;
        }
        // Stricter than InsertAsArrays: integers of types 20 and 23 are not widened to a common
        // type here but raise.
        if (p.Binary || (typed && p.Type != type))
            DatabaseError(QStringLiteral("The values of ") + Name + QStringLiteral(" differ in their kind"));
        type = p.Type;
        typed = true;
        texts[i] = p.Value;
    }
    if (!typed) {
        // Only NULLs: an untyped NULL, which any column takes.
        Add(Name, QVariant(), QString(), true);
        return;
    }
    const QString cast = type == 0 ? QString() : TypeName(type);
    if (type != 0 && cast.isEmpty())
        DatabaseError(QStringLiteral("No column form for the values of ") + Name);
    Add(Name, PgTextArray(texts, &nulls), cast, false);
}

void TPgColumnRows::Expression(const QString& Name, const QString& Sql)
{
    // Entered as a constant without a value. If Sql is empty, Statement therefore writes null for
    // the column. The text is not quoted or bound, so it must not be put together from input.
    Add(Name, QVariant(), QString(), true);
    FColumns.back().Expression = Sql;
}

bool TPgColumnRows::Statement(const QString& Table, QString& Sql, QVariantList& Params) const
{
    if (FRows == 0 || FColumns.empty())
        return false;
    QStringList names, exprs, arrays, aliases;
    QVariantList params;
    for (size_t c = 0; c < FColumns.size(); ++c) {
        const TColumn& col = FColumns[c];
        names << TPgConnection::QuoteIdent(col.Name);
        // Must come before the null test: an expression column also has Same set and an invalid
        // Param, and would otherwise be written as null.
        if (!col.Expression.isEmpty()) {
            exprs << col.Expression;
            continue;
        }
        if (col.Same && !col.Param.isValid()) {
            exprs << QStringLiteral("null");
            continue;
        }
        params << col.Param;
        const QString place = QLatin1Char('$') + QString::number(params.size());
        QString e = place;
        if (!col.Same) {
            // Aliases follow the column's position, not the array's, so they are unique but may
            // have gaps: arrays in columns 1 and 3 are v1 and v3.
            const QString alias = QLatin1Char('v') + QString::number(c + 1);
            arrays << place;
            aliases << alias;
            e = QStringLiteral("u.") + alias;
        }
        if (!col.Type.isEmpty())
            e = QStringLiteral("cast(") + e + QStringLiteral(" as ") + col.Type + QLatin1Char(')');
        exprs << e;
    }
    // Used when each column is a constant, a null or an expression; FRows then alone decides how
    // many rows are written.
    QString from = QStringLiteral(" from generate_series(1, ") + QString::number(FRows) + QStringLiteral(") u(i)");
    if (!arrays.isEmpty())
        from = QStringLiteral(" from unnest(") + arrays.join(QLatin1Char(',')) + QStringLiteral(") with ordinality u(")
               + aliases.join(QLatin1Char(',')) + QStringLiteral(", i)");
    // Integers in a and texts read as date in b give, quoting aside, "insert into t (a,b) select
    // u.v1,cast(u.v2 as date) from unnest($1,$2) with ordinality u(v1,v2, i) order by u.i".
    Sql = QStringLiteral("insert into ") + pgintern::QuoteQualified(Table) + QStringLiteral(" (")
          + names.join(QLatin1Char(',')) + QStringLiteral(") select ") + exprs.join(QLatin1Char(',')) + from
          + QStringLiteral(" order by u.i");
    Params = std::move(params);
    return true;
}

int TPgColumnRows::Insert(TPgConnection* Connection, const QString& Table) const
{
    if (!Connection)
        DatabaseError(QStringLiteral("No connection for the insert"));
    QString sql;
    QVariantList params;
    // No rows or no columns is not an error: nothing is sent and the count is 0.
    if (!Statement(Table, sql, params))
        return 0;
    return Connection->ExecSQL(sql, params);
}

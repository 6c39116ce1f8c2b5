/*
 * Runs a query's text once and reads the cells straight from the libpq result, with no data set
 * records built. PgReadRows sends the statement, picks a decoder for each column and moves the
 * result into a TPgRows, which owns it from then on. The typed readers test for null first, then
 * parse common column types from the text and leave the rest to Decode. Row and column indexes are
 * not checked here.
 */
#include "platform/db/pgrows.h"

#include "platform/db/internal/pgintern.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <charconv>
#include <vector>

using pgintern::BindParam;
using pgintern::ColumnInfoOf;
using pgintern::Decode;
using pgintern::DecodeFloatText;
using pgintern::ParseSQLParams;
using pgintern::TDecoder;
using pgintern::TParsedSQL;
using pgintern::TPgAccess;
using pgintern::TPgBoundParam;
using pgintern::TPgResultPtr;

// Decoders holds one entry per result column, chosen once in PgReadRows, so that reading a cell
// need not look up its type again. Result owns the memory that Text points into.
struct TPgRows::TData {
    TPgResultPtr Result;
    std::vector<TDecoder> Decoders;
    int Rows = 0;

    QVariant Value(int row, int col) const
    {
        const PGresult* r = Result.get();
        return Decode(Decoders[size_t(col)], PQgetvalue(r, row, col), PQgetlength(r, row, col));
    }
};

// Defined here because the header only declares TData, and the unique_ptr needs the complete type
// to destroy it.
TPgRows::TPgRows() = default;
TPgRows::~TPgRows() = default;
TPgRows::TPgRows(TPgRows&&) noexcept = default;
TPgRows& TPgRows::operator=(TPgRows&&) noexcept = default;

// F is null in a default-constructed or moved-from object: both counts are then 0, while the cell
// readers need a result behind them.
int TPgRows::RowCount() const { return F ? F->Rows : 0; }

int TPgRows::ColumnCount() const { return F ? int(F->Decoders.size()) : 0; }

// When several columns share a name, the first one wins. It is a linear search, so look the index
// up once before a loop over the rows.
int TPgRows::Column(const QString& name) const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (QString::fromUtf8(PQfname(F->Result.get(), i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

bool TPgRows::IsNull(int row, int col) const { return PQgetisnull(F->Result.get(), row, col) != 0; }

namespace {

// An integer column's text as Decode reads it.
template <class T>
T IntegerText(QByteArrayView t)
{
    // Stays 0 when the text is empty or does not fit T; "-42" gives -42.
    T n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

}  // namespace

// The plain integer, float and boolean columns are read from the text
// directly, as Decode reads them; the others through their decoded value.
int TPgRows::AsInteger(int row, int col) const
{
    if (IsNull(row, col))
        return 0;
    // Int64 columns are left to the decoded value: parsed as int, a text beyond its range would
    // give 0.
    if (F->Decoders[size_t(col)] == TDecoder::Int)
        return IntegerText<int>(Text(row, col));
    return F->Value(row, col).toInt();
}

qint64 TPgRows::AsInt64(int row, int col) const
{
    if (IsNull(row, col))
        return 0;
    const TDecoder d = F->Decoders[size_t(col)];
    if (d == TDecoder::Int || d == TDecoder::Int64)
        return IntegerText<qint64>(Text(row, col));
    return F->Value(row, col).toLongLong();
}

double TPgRows::AsFloat(int row, int col) const
{
    if (IsNull(row, col))
        return 0;
    if (F->Decoders[size_t(col)] == TDecoder::Float) {
        const QByteArrayView t = Text(row, col);
        return DecodeFloatText(t.data(), int(t.size()));
    }
    return F->Value(row, col).toDouble();
}

bool TPgRows::AsBoolean(int row, int col) const
{
    if (IsNull(row, col))
        return false;
    // The server sends a boolean as "t" or "f".
    if (F->Decoders[size_t(col)] == TDecoder::Bool)
        return PQgetlength(F->Result.get(), row, col) > 0 && PQgetvalue(F->Result.get(), row, col)[0] == 't';
    return F->Value(row, col).toBool();
}

double TPgRows::AsDateTime(int row, int col) const
{
    if (IsNull(row, col))
        return 0;
    return F->Value(row, col).toDouble();
}

QByteArrayView TPgRows::Text(int row, int col) const
{
    const PGresult* r = F->Result.get();
    return QByteArrayView(PQgetvalue(r, row, col), PQgetlength(r, row, col));
}

TPgRows PgReadRows(TPgQuery& query)
{
    if (query.MasterSource())
        throw EDatabaseError(QStringLiteral("The rows of a detail query are read by opening it"));
    if (query.Active())
        query.Close();
    // Runs before the connection, text and parameters are read, so a handler can still change
    // them.
    if (query.BeforeExecute)
        query.BeforeExecute(&query);
    TPgConnection* c = query.Connection() ? query.Connection() : DefaultPgConnection();
    if (!c)
        throw EDatabaseError(QStringLiteral("No database connection for the query"));
    // The values by name in the order of the text's parameters (a missing
    // one as null), or without the check all of them in order.
    const QString text = query.SQL()->Text();
    QString sent = text;
    std::vector<TPgBoundParam> bound;
    if (query.ParamCheck()) {
        const TParsedSQL parsed = ParseSQLParams(text);
        sent = parsed.Text;
        for (const QString& n : parsed.Names) {
            const TParam* p = query.Params().FindParam(n);
            bound.push_back(p ? BindParam(*p) : TPgBoundParam());
        }
    } else {
        for (int i = 0; i < query.Params().Count(); ++i)
            bound.push_back(BindParam(*query.Params()[i]));
    }
    TPgResultPtr r = TPgAccess::Exec(c, sent, bound, false);
    // A SELECT that finds nothing passes and gives RowCount 0. An UPDATE without RETURNING raises,
    // though it has already run.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw EDatabaseError(QStringLiteral("The statement does not return rows"));
    if (query.AfterExecute)
        query.AfterExecute(&query);
    TPgRows rows;
    rows.F = std::make_unique<TPgRows::TData>();
    const int nf = PQnfields(r.get());
    for (int i = 0; i < nf; ++i)
        rows.F->Decoders.push_back(ColumnInfoOf(PQftype(r.get(), i), PQfmod(r.get(), i)).Decoder);
    // Taken before the move below, which leaves r empty.
    rows.F->Rows = PQntuples(r.get());
    rows.F->Result = std::move(r);
    return rows;
}

// Reading a query result through TPgQuery against libpq in the same
// process.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE),
// makes a 100 000-row table of nine columns of mixed types and reads every
// field of every row, the send of the statement included:
//   TPgQuery, each field by the accessor of its type (AsString, AsInteger,
//     AsLargeInt, AsFloat, AsBoolean, AsDateTime), against libpq's text
//     result with the same conversions (one QString, int, qint64, double or
//     bool per field, dates to day numbers);
//   the same against libpq's text result read without conversions;
//   TPgQuery with AsString on every field, against libpq with one QString
//     per field.
// The walk alone (from the first record to the last, without the open) is
// compared too. A turn runs every side three times; turns repeat until two
// agree.
// Then the heap the open query holds per row against the heap of libpq's
// result of the same rows.
//
//   bench_pgquery [rows]
#include "bench/settle.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

const char* kSelect = "select * from bench_pgquery order by kod";

qint64 HeapBytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return qint64(mi.uordblks) + qint64(mi.hblkhd);
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// What a walk reads, so that nothing is optimised away and both sides can
// be compared.
struct TSums {
    qint64 Chars = 0, Ints = 0, Trues = 0;
    double Floats = 0, Days = 0;
    bool operator==(const TSums& o) const
    {
        return Chars == o.Chars && Ints == o.Ints && Trues == o.Trues && std::abs(Floats - o.Floats) < 1e-6 * std::abs(Floats) + 1e-6
               && std::abs(Days - o.Days) < 1e-6 * std::abs(Days) + 1e-6;
    }
};

enum class TKind { Text, Int, Int64, Float, Bool, Date };

// ---- the references: libpq in this process

// Days since 1899-12-30 of "yyyy-mm-dd[ hh:mm:ss[.fff]]" (the data set's day numbers).
double DayNumber(const char* v, int len)
{
    int y = 0, m = 0, d = 0;
    std::from_chars(v, v + 4, y);
    std::from_chars(v + 5, v + 7, m);
    std::from_chars(v + 8, v + 10, d);
    // Days from civil (proleptic Gregorian), then shifted to 1899-12-30.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    double days = double(era * 146097 + doe - 719468 + 25569);
    if (len >= 19) {
        int hh = 0, mm = 0;
        double ss = 0;
        std::from_chars(v + 11, v + 13, hh);
        std::from_chars(v + 14, v + 16, mm);
        std::from_chars(v + 17, v + len, ss);
        days += (hh * 3600 + mm * 60 + ss) / 86400.0;
    }
    return days;
}

TKind KindOfOid(Oid type)
{
    switch (type) {
    case 16: return TKind::Bool;
    case 20: return TKind::Int64;
    case 21: case 23: return TKind::Int;
    case 700: case 701: case 1700: return TKind::Float;
    case 1082: case 1114: return TKind::Date;
    default: return TKind::Text;
    }
}

enum class TLibpqWay { Raw, Converted, Strings };

// Runs the statement and reads the result; returns the time and fills sums.
// walkMs gets the time after the result came.
double Libpq(PGconn* c, TLibpqWay way, TSums& sums, double& walkMs)
{
    QElapsedTimer t;
    t.start();
    PGresult* r = PQexec(c, kSelect);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_pgquery: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    const double execMs = Ms(t);
    const int rows = PQntuples(r), cols = PQnfields(r);
    std::vector<TKind> kinds;
    for (int j = 0; j < cols; ++j)
        kinds.push_back(KindOfOid(PQftype(r, j)));
    TSums s;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            if (PQgetisnull(r, i, j))
                continue;
            const char* v = PQgetvalue(r, i, j);
            const int len = PQgetlength(r, i, j);
            if (way == TLibpqWay::Raw) {
                s.Chars += len + (v[0] == 't');
                continue;
            }
            if (way == TLibpqWay::Strings) {
                s.Chars += QString::fromUtf8(v, len).size();
                continue;
            }
            switch (kinds[size_t(j)]) {
            case TKind::Text: s.Chars += QString::fromUtf8(v, len).size(); break;
            case TKind::Int: {
                int n = 0;
                std::from_chars(v, v + len, n);
                s.Ints += n;
                break;
            }
            case TKind::Int64: {
                qint64 n = 0;
                std::from_chars(v, v + len, n);
                s.Ints += n;
                break;
            }
            case TKind::Float: {
                double d = 0;
                std::from_chars(v, v + len, d);
                s.Floats += d;
                break;
            }
            case TKind::Bool: s.Trues += v[0] == 't'; break;
            case TKind::Date: s.Days += DayNumber(v, len); break;
            }
        }
    }
    PQclear(r);
    const double ms = Ms(t);
    walkMs = ms - execMs;
    sums = s;
    return ms;
}

// ---- the measured side

TKind KindOfField(const TField* f)
{
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: return TKind::Int;
    case ftLargeint: return TKind::Int64;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: return TKind::Float;
    case ftBoolean: return TKind::Bool;
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: return TKind::Date;
    default: return TKind::Text;
    }
}

double Query(TPgConnection& conn, bool asString, int rows, TSums& sums, double& walkMs)
{
    QElapsedTimer t;
    t.start();
    TPgQuery q;
    q.SetConnection(&conn);
    q.SetSQLText(QString::fromLatin1(kSelect));
    q.Open();
    const double openMs = Ms(t);
    std::vector<std::pair<TField*, TKind>> fields;
    for (int i = 0; i < q.FieldCount(); ++i)
        fields.emplace_back(q.Fields()[i], asString ? TKind::Text : KindOfField(q.Fields()[i]));
    TSums s;
    for (q.First(); !q.Eof(); q.Next()) {
        for (const auto& [f, kind] : fields) {
            switch (kind) {
            case TKind::Text: s.Chars += f->AsString().size(); break;
            case TKind::Int: s.Ints += f->AsInteger(); break;
            case TKind::Int64: s.Ints += f->AsLargeInt(); break;
            case TKind::Float: s.Floats += f->AsFloat(); break;
            case TKind::Bool: s.Trues += f->AsBoolean(); break;
            case TKind::Date: s.Days += f->AsDateTime(); break;
            }
        }
    }
    const double ms = Ms(t);
    walkMs = ms - openMs;
    if (q.RecordCount() != rows) {
        std::fprintf(stderr, "bench_pgquery: expected %d rows, got %d\n", rows, q.RecordCount());
        std::exit(1);
    }
    sums = s;
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    try {
        TPgConnection conn;
        conn.SetApplicationName(QStringLiteral("bench_pgquery"));
        conn.Connect();
        conn.ExecSQL(QStringLiteral(
            "DROP TABLE IF EXISTS bench_pgquery;"
            "CREATE TABLE bench_pgquery (kod integer PRIMARY KEY, nev varchar(60), leiras text, "
            "  ar numeric(12,2), mennyiseg float8, aktiv boolean, datum date, idopont timestamp, szamlalo bigint);"));
        conn.ExecSQL(QStringLiteral(
                         "INSERT INTO bench_pgquery SELECT g, 'Termék ' || g, 'Leírás a(z) ' || g || '. tételhez, ékezettel', "
                         "  round((g * 1.37)::numeric, 2), g / 7.0, g % 3 = 0, date '2020-01-01' + g % 2000, "
                         "  timestamp '2020-01-01 08:00' + g * interval '17 minutes', g::bigint * 1000003 "
                         "FROM generate_series(1, $1) g"),
                     {rows});
        conn.ExecSQL(QStringLiteral("VACUUM ANALYZE bench_pgquery"));
        // The references' own connection, with the same settings as the query's.
        PGconn* pg = PQconnectdb("application_name=bench_pgquery_libpq client_encoding=UTF8");
        if (PQstatus(pg) != CONNECTION_OK) {
            std::fprintf(stderr, "bench_pgquery: %s\n", PQerrorMessage(pg));
            return 1;
        }
        PQclear(PQexec(pg, "SET DateStyle = 'ISO, MDY'"));

        // A turn: the best of three of each side, the sides taking turns.
        bool sumsDiffer = false;
        const TSettled s = Settle([&] {
            double q = 1e18, qWalk = 1e18, l = 1e18, lWalk = 1e18, raw = 1e18, qstr = 1e18, qsWalk = 1e18,
                   lstr = 1e18, lsWalk = 1e18;
            for (int i = 0; i < 3; ++i) {
                TSums qs, qss, ls, lss, lraw;
                double w = 0;
                q = std::min(q, Query(conn, false, rows, qs, w));
                qWalk = std::min(qWalk, w);
                l = std::min(l, Libpq(pg, TLibpqWay::Converted, ls, w));
                lWalk = std::min(lWalk, w);
                raw = std::min(raw, Libpq(pg, TLibpqWay::Raw, lraw, w));
                qstr = std::min(qstr, Query(conn, true, rows, qss, w));
                qsWalk = std::min(qsWalk, w);
                lstr = std::min(lstr, Libpq(pg, TLibpqWay::Strings, lss, w));
                lsWalk = std::min(lsWalk, w);
                sumsDiffer = sumsDiffer || !(qs == ls);
            }
            return std::vector<TRatio>{
                {"open + walk, typed / libpq + conversions", q, l},
                {"walk, typed / libpq conversions", qWalk, lWalk},
                {"open + walk, typed / libpq text", q, raw, "ms", false},
                {"open + AsString / libpq + QString per field", qstr, lstr, "ms", false},
                {"walk, AsString / libpq QString per field", qsWalk, lsWalk, "ms", false},
            };
        }, 8);
        std::printf("rows: %d (9 columns of mixed types)\n", rows);
        PrintSettled(s, "TPgQuery", "libpq");
        if (sumsDiffer)
            std::printf("WARNING: the typed walk and libpq + conversions read different sums\n");

        // Heap held per row while the result is open.
        qint64 queryHeap = 0, libpqHeap = 0;
        {
            malloc_trim(0);
            const qint64 before = HeapBytes();
            PGresult* r = PQexec(pg, kSelect);
            libpqHeap = HeapBytes() - before;
            PQclear(r);
        }
        {
            malloc_trim(0);
            const qint64 before = HeapBytes();
            TPgQuery q;
            q.SetConnection(&conn);
            q.SetSQLText(QString::fromLatin1(kSelect));
            q.Open();
            q.Last();
            queryHeap = HeapBytes() - before;
        }
        std::printf("heap per row of the open result: TPgQuery %lld bytes, libpq %lld bytes, ratio %.2f\n",
                    static_cast<long long>(queryHeap / rows), static_cast<long long>(libpqHeap / rows),
                    libpqHeap > 0 ? double(queryHeap) / double(libpqHeap) : 0.0);
        PQfinish(pg);
        conn.ExecSQL(QStringLiteral("DROP TABLE bench_pgquery"));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pgquery: %s\n", e.what());
        return 1;
    }
}

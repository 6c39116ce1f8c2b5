// The Tolvenk costing run on a job of many parts with many cost lines,
// against the floor of its work, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_tolvenkkalk from schema/business (TERVIX_SOURCE_DIR or the
// current folder) and costs a job of N parts (default 50) of 30 lines each,
// on machines with run-price, make-ready and allowance bands and cost types
// with price and allowance bands. A turn sets the job's results back and
// runs the costing (it reads the masters and the job, prices everything
// over the sorted vectors and writes every changed row), then sends the
// floor: the same reads and the same written values as one multi-row update
// per table, in one transaction. Turns repeat until two agree. Prints the
// times, the statements (round trips) of the run and of the floor, and the
// rows written.
//
//   bench_tolvenkkalk [parts]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "bench/tolvenkmunka.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

using benchdb::Ms;

void Reset(TPgConnection& c)
{
    c.ExecSQL(QStringLiteral("update tagktg set mennyiseg=0, total=0, ar=0 where kod in (select kod from tag where munka=1);"
                             "update tag set niv=0, biv=0, nhozalek=0, nyomasar=0, nyomas=0, anyag=0 where munka=1;"
                             "update munka set nyomas=0, anyag=0 where kod=1"));
}

// The floor: the reads of the run, then the values it left written back by
// one update per table from a values list.
QString Padlo(TPgConnection& c)
{
    const QString reads = QStringLiteral(
        "select * from munka where kod=1; select * from ktg order by kod; select * from ktgarsav order by kod, dbtol;"
        " select * from hozzalek order by kod, dbig; select * from gep order by kod; select * from gepar order by gep;"
        " select * from gepbear order by gep; select * from hozgep order by gep; select * from geprossziv;"
        " select * from meret order by x; select * from munkaktg where kod=1 order by id;"
        " select * from tag where munka=1 order by kod;"
        " select * from tagktg where kod in (select kod from tag where munka=1) order by kod, id;");
    const QString tk = c.QueryValue(QStringLiteral(
                            "select string_agg(format('(%s,%s,%s,%s)', id, mennyiseg, total, ar), ',') from tagktg"
                            " where kod in (select kod from tag where munka=1)"))
                           .toString();
    const QString tg = c.QueryValue(QStringLiteral(
                            "select string_agg(format('(%s,%s,%s,%s,%s,%s,%s)', kod, niv, biv, nhozalek, nyomasar,"
                            " nyomas, anyag), ',') from tag where munka=1"))
                           .toString();
    return QStringLiteral("begin;") + reads +
           QStringLiteral("update tagktg t set mennyiseg=v.m, total=v.t, ar=v.a from (values %1) v(id, m, t, a)"
                          " where t.id=v.id;"
                          "update tag t set niv=v.n, biv=v.b, nhozalek=v.h, nyomasar=v.na, nyomas=v.ny, anyag=v.an"
                          " from (values %2) v(kod, n, b, h, na, ny, an) where t.kod=v.kod;"
                          "update munka set nyomas=nyomas where kod=1; commit;")
               .arg(tk, tg);
}

void Seed(TPgConnection& c, int parts)
{
    TolvenkMunkaAdatok(c, parts,
                       QStringLiteral("insert into munka (kod, pld, ajanlat, cim) values (1, 5000, 0, 'Bench')"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(5, atoi(argv[1])) : 50;
    return benchdb::Futtatas("bench_tolvenkkalk", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_tolvenkkalk"));
        SetGlobalPgConnection(&conn);
        Seed(conn, parts);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        const auto csend = [](const QString&) {};
        Reset(conn);
        TolvenkKalk::TFutasStat stat;
        TolvenkKalk::TolvenkKalkulacio(1, csend, &stat);
        const QString padlo = Padlo(conn);
        double trips = 0, padloTrips = 0;
        int irasok = 0;
        const TSettled s = Settle([&] {
            Reset(conn);
            quint64 rt = conn.RoundTrips();
            QElapsedTimer t;
            t.start();
            TolvenkKalk::TFutasStat st;
            TolvenkKalk::TolvenkKalkulacio(1, csend, &st);
            const double run = Ms(t);
            trips = double(conn.RoundTrips() - rt);
            irasok = st.Irasok;
            Reset(conn);
            rt = conn.RoundTrips();
            t.restart();
            conn.ExecSQL(padlo);
            const double floor = Ms(t);
            padloTrips = double(conn.RoundTrips() - rt);
            return std::vector<TRatio>{{"costing run / its reads and one multi-row write per table", run, floor}};
        });
        std::printf("job of %d parts, 30 lines each:\n", parts);
        PrintSettled(s, "run", "floor");
        std::printf("  run: %.0f statements, %d rows written; floor: %.0f round trip(s) for the same reads and"
                    " writes\n",
                    trips, irasok, padloTrips);
        SetGlobalPgConnection(nullptr);
    });
}

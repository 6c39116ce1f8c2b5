// The costing run on a job of many plain parts, against the same run on a
// tenth of the parts.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_kalkmotor from schema/business (TERVIX_SOURCE_DIR or the
// current folder), and costs two jobs: one of N parts (default 1000) and one
// of N/10. Each part has one cost row priced from a band and one job cost
// row sums a quantity of all parts. Every job is costed three times with
// its results set back (each run writes every row) and three times more
// over unchanged data (the reruns write nothing); the best times count. Prints
// for each size the parts per second of the first run and of the best
// rerun, the round trips per part of both, the rows the rerun wrote, and
// the ratio of the time per part of N parts to that of N/10 parts (1 is
// linear).
//
//   bench_kalkmotor [parts]
#include "bench/benchdb.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

void PlainPart(TKalkMotor* m)
{
    m->SetTagKtgAr();
    TKalkMotor::Kiiras(m->Tag);
    m->SumTagMennyisegek();
}

struct TMeres {
    double FirstMs = 0, RerunMs = 1e18;
    double FirstTrips = 0, RerunTrips = 0;
    long RerunWrites = 0;
};

long Writes(TPgConnection& c) { return c.QueryValue(QStringLiteral("select count(*) from bench_irasok")).toLongLong(); }

// Sets the job's results back, so that the next run writes every row again.
void Reset(TPgConnection& c, int job)
{
    c.ExecSQL(QStringLiteral("update tagktg set ar=0, mennyiseg=0, total=0 where kod in "
                             "(select kod from tag where munka=$1);"
                             "update tag set nyomas=0, koteszet=0 where munka=$1;"
                             "update munkaktg set ar=0, mennyiseg=0, total=0 where kod=$1;"
                             "update munka set nyomas=0, koteszet=0, ok=false where kod=$1")
                  .replace(QStringLiteral("$1"), QString::number(job)));
}

double Run(TPgConnection& conn, int job, double& trips, long& writes)
{
    const long w = Writes(conn);
    const quint64 rt = conn.RoundTrips();
    QElapsedTimer t;
    t.start();
    TKalkMotor motor;
    QString uzenet;
    if (!motor.Kalkulacio(job, uzenet, 1))
        throw Exception(uzenet);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    trips = double(conn.RoundTrips() - rt);
    writes = Writes(conn) - w;
    return ms;
}

// Three writing runs and three steady reruns, the best time of each.
TMeres Measure(TPgConnection& conn, int job)
{
    TMeres m;
    m.FirstMs = 1e18;
    for (int run = 0; run < 3; ++run) {
        Reset(conn, job);
        double trips = 0;
        long writes = 0;
        m.FirstMs = std::min(m.FirstMs, Run(conn, job, trips, writes));
        m.FirstTrips = trips;
    }
    for (int run = 0; run < 3; ++run) {
        double trips = 0;
        long writes = 0;
        m.RerunMs = std::min(m.RerunMs, Run(conn, job, trips, writes));
        m.RerunTrips = trips;
        m.RerunWrites += writes;
    }
    return m;
}

void MakeJob(TPgConnection& c, int job, int parts)
{
    c.ExecSQL(QStringLiteral("insert into munka (kod, pld, meretkateg) values ($1, 1000, 'A4')"), {job});
    c.ExecSQL(QStringLiteral("insert into tag (kod, munka, tipus, techkod, oldal, maxoldal, niv, vagas, meretx, "
                             "merety, vagottx, vagotty, papirsuly) "
                             "select $1 * 10000 + n, $1, n % 7, 900, 8, 8, 1000 + n, 2, 210, 297, 350, 500, 80 "
                             "from generate_series(1, $2) n"),
              {job, parts});
    c.ExecSQL(QStringLiteral("insert into tagktg (kod, ktg, tipus, muvelet, db, ar) "
                             "select kod, 102, 1, 2, 1, 0 from tag where munka=$1"),
              {job});
    c.ExecSQL(QStringLiteral("insert into munkaktg (kod, ktg, tipus, muvelet, db, ar) values ($1, 101, 5, 3, 1, 0.2)"),
              {job});
}

void Print(const char* name, int parts, const TMeres& m)
{
    std::printf("%-6s %5d parts: writing run %8.1f ms (%7.0f parts/s, %.2f round trips/part); "
                "rerun %8.1f ms (%7.0f parts/s, %.2f round trips/part, %ld rows written)\n",
                name, parts, m.FirstMs, parts / (m.FirstMs / 1000), m.FirstTrips / parts, m.RerunMs,
                parts / (m.RerunMs / 1000), m.RerunTrips / parts, m.RerunWrites);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    try {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_kalkmotor"));
        conn.ExecSQL(QStringLiteral(
            "insert into tervixparams (opcionev, ertek) values ('ujajanlatallapot', '1');"
            "insert into ktg (kod, nev, tipus) values (101, 'Hajtogatás', 0);"
            "insert into ktg (kod, nev, tipus, savtipus) values (102, 'Nyomás', 2, 'Sávos');"
            "insert into ktgarsav (kod, dbtol, ar) values (102, 1, 3), (102, 1000, 2.5), (102, 5000, 2);"
            "create table bench_irasok (id serial primary key);"
            "create function bench_iras() returns trigger language plpgsql as "
            "$$ begin insert into bench_irasok default values; return null; end $$;"
            "create trigger tr_munka after insert or update or delete on munka for each row execute function bench_iras();"
            "create trigger tr_tag after insert or update or delete on tag for each row execute function bench_iras();"
            "create trigger tr_tagktg after insert or update or delete on tagktg for each row execute function "
            "bench_iras();"
            "create trigger tr_munkaktg after insert or update or delete on munkaktg for each row execute function "
            "bench_iras();"));
        const int small = std::max(1, parts / 10);
        MakeJob(conn, 1, parts);
        MakeJob(conn, 2, small);
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.MeretValto = 1000;
        TechUnit::RegisterTechKalkulacio(900, PlainPart);
        GetGyekData();

        // Small job first, so that the large one does not warm what the small one meets cold.
        const TMeres kicsi = Measure(conn, 2);
        const TMeres nagy = Measure(conn, 1);
        Print("small", small, kicsi);
        Print("large", parts, nagy);
        std::printf("time per part, %d parts / %d parts: writing run %.2f, rerun %.2f (1.00 is linear)\n", parts,
                    small, (nagy.FirstMs / parts) / (kicsi.FirstMs / small),
                    (nagy.RerunMs / parts) / (kicsi.RerunMs / small));
        delete GyekData;
        SetGlobalPgConnection(nullptr);
    } catch (const Exception& e) {
        std::fprintf(stderr, "bench_kalkmotor: %s\n", e.Message().toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_kalkmotor: %s\n", e.what());
        return 1;
    }
    return 0;
}

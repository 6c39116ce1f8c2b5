// The costing run on a job of many plain parts, against the floor of the
// statements it sends, in one run.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER), creates the
// database bench_kalkmotor from schema/business (TERVIX_SOURCE_DIR or the
// current folder), and costs two jobs: one of N parts (default 1000) and one
// of N/10. Each part has one cost row priced from a band and one job cost
// row sums a quantity of all parts. A turn costs a job once with its results
// set back (the writing run: each part's cost rows are read, its cost row
// and the part are written) and once more over unchanged data (the rerun:
// the cost rows are read, nothing is written), and sends the floor of each:
// the same statements per part (the cost-row select, and for the writing run
// the two updates with the values the run wrote) as one script. Turns repeat
// until two agree. Prints for each size the times against the floors, the
// parts per second and round trips per part, the rows the rerun wrote, and
// the ratio of the time per part of N parts to that of N/10 parts (1 is
// linear). The run reads every part's cost rows in one statement and sends
// a part's two posts when the next part begins (a post batch), so a
// writing part costs one round trip of two statements and a rerun part
// none; the floors keep the per-part cost-row selects the run sent before.
// Shown beside them: the rerun against the one statement it sends now.
// A turn is the best of three runs of each side.
//
//   bench_kalkmotor [parts]
#include "bench/benchkeret.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include "bench/settle.h"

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

long Writes(TPgConnection& c)
{
    return c.QueryValue(QStringLiteral("select count(*) from bench_irasok")).toLongLong();
}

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

using benchdb::Ms;

double Run(TPgConnection& conn, int job, double& trips, double& statements, long& writes)
{
    const long w = Writes(conn);
    const quint64 rt = conn.RoundTrips(), st = conn.StatementsSent();
    QElapsedTimer t;
    t.start();
    TKalkMotor motor;
    QString uzenet;
    if (!motor.Kalkulacio(job, uzenet, 1))
        throw Exception(uzenet);
    const double ms = Ms(t);
    trips = double(conn.RoundTrips() - rt);
    statements = double(conn.StatementsSent() - st);
    writes = Writes(conn) - w;
    return ms;
}

// The floors of a job: its parts' statements as the run sends them (the
// cost-row select; the cost-row and part updates with the values a writing
// run leaves), each kind of run's as one script.
struct TPadlo {
    QString Iro, Ujra, Egy;
};

TPadlo Padlo(TPgConnection& c, int job)
{
    // The run's updates name every column in RETURNING; * returns the same.
    const auto script = [&](const QString& updates) {
        return c
            .QueryValue(
                QStringLiteral("select string_agg(format('select * from tagktg where kod=%s order by id;', g.kod) || ")
                    + updates
                    + QStringLiteral(", E'\\n' order by g.kod) from tag g join tagktg t on t.kod = g.kod "
                                     "where g.munka = $1"),
                {job})
            .toString();
    };
    TPadlo p;
    p.Iro =
        script(QStringLiteral("format(' UPDATE public.tagktg SET mennyiseg=%s, ar=%s, total=%s WHERE id=%s RETURNING *;"
                              " UPDATE public.tag SET nyomas=%s WHERE kod=%s RETURNING *;', t.mennyiseg, t.ar, "
                              "t.total, t.id, g.nyomas, g.kod)"));
    p.Ujra = script(QStringLiteral("''"));
    p.Egy = QStringLiteral("select * from tagktg where kod in (select kod from tag where munka=%1) order by kod, id")
                .arg(job);
    return p;
}

struct TMeres {
    double FirstTrips = 0, RerunTrips = 0, FirstStatements = 0, RerunStatements = 0;
    long FirstWrites = 0, RerunWrites = 0;
    TSettled Settled;
    double FirstMs() const { return Settled.Figure(0); }
    double RerunMs() const { return Settled.Figure(1); }
};

// Turns of a writing run, its floor, a rerun and its floor.
TMeres Measure(TPgConnection& conn, int job)
{
    TMeres m;
    // A first writing run leaves the values the floor writes.
    Reset(conn, job);
    Run(conn, job, m.FirstTrips, m.FirstStatements, m.FirstWrites);
    const TPadlo padlo = Padlo(conn, job);
    m.Settled = Settle([&] { return BestOf(3, [&] {
        Reset(conn, job);
        QElapsedTimer t;
        t.start();
        conn.ExecSQL(padlo.Iro);
        const double firstFloor = Ms(t);
        Reset(conn, job);
        const double first = Run(conn, job, m.FirstTrips, m.FirstStatements, m.FirstWrites);
        long writes = 0;
        const double rerun = Run(conn, job, m.RerunTrips, m.RerunStatements, writes);
        m.RerunWrites += writes;
        t.restart();
        conn.ExecSQL(padlo.Ujra);
        const double rerunFloor = Ms(t);
        t.restart();
        conn.ExecSQL(padlo.Egy);
        const double egy = Ms(t);
        TRatio shown{"rerun / its one cost-row statement", rerun, egy};
        shown.Settles = false;
        return std::vector<TRatio>{{"writing run / its statements as one script", first, firstFloor},
                                   {"rerun / its statements as one script", rerun, rerunFloor}, shown};
    }); });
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
    std::printf("%s job, %d parts:\n", name, parts);
    PrintSettled(m.Settled, "run", "floor");
    std::printf("  writing run %7.0f parts/s, %.2f round trips/part (%.2f statements), %ld rows written; rerun %7.0f "
                "parts/s, %.2f round trips/part (%.2f statements), %ld rows written in all reruns\n",
                parts / (m.FirstMs() / 1000), m.FirstTrips / parts, m.FirstStatements / parts, m.FirstWrites,
                parts / (m.RerunMs() / 1000), m.RerunTrips / parts, m.RerunStatements / parts, m.RerunWrites);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int parts = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    return benchdb::Futtatas("bench_kalkmotor", [&] {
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
            "create trigger tr_munka after insert or update or delete on munka for each row execute function "
            "bench_iras();"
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
        std::printf("time per part, %d parts / %d parts: writing run %.2f, rerun %.2f (1.00 is linear)\n", parts, small,
                    (nagy.FirstMs() / parts) / (kicsi.FirstMs() / small),
                    (nagy.RerunMs() / parts) / (kicsi.RerunMs() / small));
        delete GyekData;
        SetGlobalPgConnection(nullptr);
    });
}

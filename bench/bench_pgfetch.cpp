// Results of 500 000, 1 000 000 and 2 000 000 rows read front to back
// through TPgQuery, and the cancel of a long statement.
//
// Memory: each way runs in a child process of its own (this program with
// "--child <way>"), which reports the growth of its peak resident size
// (VmHWM) from just before Open to the last record:
//   all        the whole result at once (FetchRows 0), the reference
//   pieces     FetchRows 10 000 with UniDirectional (a report's single pass)
//   kept       FetchRows 10 000, every record kept (a grid scrolled to the end)
// In pieces with UniDirectional the growth stays the same whatever the row
// count; the other two grow with it.
// Cancel: CancelQuery from another thread while the statement runs; the
// time from the call to the statement's error, five times for each of
// pg_sleep(30) and a 10^10-row count, worst case printed.
//
// Uses the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE).
//   bench_pgfetch [rows]     (one row count instead of the three)
#include "bench/procstatus.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QString Select(int rows)
{
    return QStringLiteral(
               "SELECT g AS kod, 'Termék ' || g AS nev, (g * 1.37)::numeric(12,2) AS ar, "
               "date '2020-01-01' + g % 2000 AS datum FROM generate_series(1, %1) g")
        .arg(rows);
}

int Child(const QString& way, int rows)
{
    TPgConnection conn;
    conn.SetApplicationName(QStringLiteral("bench_pgfetch"));
    conn.Connect();
    TPgQuery q;
    q.SetConnection(&conn);
    q.SetSQLText(Select(rows));
    if (way != QLatin1String("all"))
        q.SetFetchRows(10000);
    q.SetUniDirectional(way == QLatin1String("pieces"));
    const qint64 before = StatusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    q.Open();
    TField* kod = q.FieldByName(QStringLiteral("kod"));
    TField* nev = q.FieldByName(QStringLiteral("nev"));
    qint64 sum = 0, seen = 0;
    for (; !q.Eof(); q.Next()) {
        sum += kod->AsInteger() + nev->AsString().size();
        ++seen;
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const qint64 peak = StatusKb("VmHWM:");
    if (seen != rows) {
        fprintf(stderr, "%s: read %lld rows of %d\n", qPrintable(way), seen, rows);
        return 1;
    }
    printf("%lld %.0f %lld\n", peak - before, ms, sum);
    return 0;
}

// Worst time from CancelQuery to the statement's error over five runs.
double CancelMs(TPgConnection& conn, const QString& sql)
{
    double worst = 0;
    for (int run = 0; run < 5; ++run) {
        std::atomic<qint64> calledAt{0};
        QElapsedTimer clock;
        clock.start();
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            calledAt = clock.nsecsElapsed();
            conn.CancelQuery();
        });
        TPgQuery q;
        q.SetConnection(&conn);
        q.SetSQLText(sql);
        bool cancelled = false;
        try {
            q.Open();
        } catch (const EPgError& e) {
            cancelled = e.SqlState() == QLatin1String("57014");
        }
        const qint64 endedAt = clock.nsecsElapsed();
        stopper.join();
        if (!cancelled) {
            fprintf(stderr, "not cancelled: %s\n", qPrintable(sql));
            return -1;
        }
        worst = std::max(worst, double(endedAt - calledAt) / 1e6);
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--child"))
        return Child(args[2], args[3].toInt());
    std::vector<int> counts = {500000, 1000000, 2000000};
    if (args.size() > 1)
        counts = {std::max(1, args[1].toInt())};
    try {
        for (const int rows : counts) {
            qint64 peak[3] = {};
            const char* ways[] = {"all", "pieces", "kept"};
            for (int i = 0; i < 3; ++i) {
                QProcess child;
                child.start(app.applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(ways[i]),
                                                        QString::number(rows)});
                child.waitForFinished(-1);
                const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
                if (child.exitCode() != 0 || out.size() < 2) {
                    fprintf(stderr, "%s failed: %s\n", ways[i], child.readAllStandardError().constData());
                    return 1;
                }
                peak[i] = out[0].toLongLong();
                printf("%-7s %d rows: peak RSS growth %lld kB, %s ms\n", ways[i], rows, peak[i], out[1].constData());
            }
            printf("%d rows: peak growth in pieces (UniDirectional) / all at once: %.4f\n", rows,
                   double(peak[1]) / double(peak[0]));
            printf("%d rows: peak growth in pieces, all kept / all at once: %.4f\n", rows,
                   double(peak[2]) / double(peak[0]));
        }

        TPgConnection conn;
        conn.SetApplicationName(QStringLiteral("bench_pgfetch"));
        conn.Connect();
        const double sleepMs = CancelMs(conn, QStringLiteral("SELECT pg_sleep(30)"));
        const double countMs = CancelMs(conn, QStringLiteral("SELECT count(*) FROM generate_series(1, 100000) a, "
                                                             "generate_series(1, 100000) b"));
        printf("cancel to error, worst of 5: pg_sleep %.1f ms, 10^10-row count %.1f ms\n", sleepMs, countMs);
    } catch (const Exception& e) {
        fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}

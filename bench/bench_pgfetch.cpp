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
// count; the other two grow with it. The ratios are against the whole
// result at once, run by the same program the same way.
// Cancel: CancelQuery from another thread while the statement runs; the
// time from the call to the statement's error for each of pg_sleep(30) and
// a 10^10-row count, against libpq's PQcancel of the same statement on a
// plain connection in the same process. A turn takes the median of five of
// each; turns repeat until two agree.
//
// Uses the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE).
//   bench_pgfetch [rows]     (one row count instead of the three)
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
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

// Median time from a cancel, called from another thread 300 ms after the
// statement started, to the statement's error, over five runs (a single run
// is a few milliseconds that a busy scheduler can double). start sends the
// statement, finish waits for its end and tells whether it ended cancelled.
double MedianCancelMs(const QString& sql, const std::function<void()>& start, const std::function<void()>& cancel,
                      const std::function<bool()>& finish)
{
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        start();
        std::atomic<qint64> calledAt{0};
        QElapsedTimer clock;
        clock.start();
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            calledAt = clock.nsecsElapsed();
            cancel();
        });
        const bool cancelled = finish();
        const qint64 endedAt = clock.nsecsElapsed();
        stopper.join();
        if (!cancelled) {
            fprintf(stderr, "not cancelled: %s\n", qPrintable(sql));
            std::exit(1);
        }
        runs.push_back(double(endedAt - calledAt) / 1e6);
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    return runs[2];
}

// CancelQuery of a query's statement.
double CancelMs(TPgConnection& conn, const QString& sql)
{
    return MedianCancelMs(
        sql, [] {}, [&] { conn.CancelQuery(); },
        [&] {
            TPgQuery q;
            q.SetConnection(&conn);
            q.SetSQLText(sql);
            try {
                q.Open();
            } catch (const EPgError& e) {
                return e.SqlState() == QLatin1String("57014");
            }
            return false;
        });
}

// The same with libpq alone: PQcancel from another thread.
double LibpqCancelMs(PGconn* c, const QString& sql)
{
    PGcancel* cancel = PQgetCancel(c);
    const double ms = MedianCancelMs(
        sql,
        [&] {
            if (!PQsendQuery(c, sql.toUtf8().constData())) {
                fprintf(stderr, "%s\n", PQerrorMessage(c));
                std::exit(1);
            }
        },
        [&] {
            char error[256];
            PQcancel(cancel, error, sizeof error);
        },
        [&] {
            bool cancelled = false;
            while (PGresult* r = PQgetResult(c)) {
                const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
                cancelled = cancelled || (state && std::strcmp(state, "57014") == 0);
                PQclear(r);
            }
            return cancelled;
        });
    PQfreeCancel(cancel);
    return ms;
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
        PGconn* pg = PQconnectdb("application_name=bench_pgfetch_libpq");
        if (PQstatus(pg) != CONNECTION_OK) {
            fprintf(stderr, "%s\n", PQerrorMessage(pg));
            return 1;
        }
        const QString sleep = QStringLiteral("SELECT pg_sleep(30)");
        const QString count = QStringLiteral("SELECT count(*) FROM generate_series(1, 100000) a, generate_series(1, 100000) b");
        const TSettled s = Settle(
            [&] {
                return std::vector<TRatio>{{"cancel to error, pg_sleep", CancelMs(conn, sleep), LibpqCancelMs(pg, sleep)},
                                           {"cancel to error, 10^10-row count", CancelMs(conn, count), LibpqCancelMs(pg, count)}};
            },
            8);
        PQfinish(pg);
        PrintSettled(s, "CancelQuery", "PQcancel");
    } catch (const Exception& e) {
        fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}

// Fetching through TPgQuery against psql's COPY of the same rows.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE),
// makes a 100 000-row table of mixed types, opens a query on it and reads
// every field of every row as text (AsString), then runs
//   psql -c "COPY (...) TO STDOUT"
// with the same environment and reads its output. The two take turns,
// five times each; the best times are compared. Prints both times, their ratio and
// the memory the open query holds per row.
//
//   bench_pgquery [rows]
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

qint64 RssBytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

QString PsqlProgram()
{
    const QString bin = qEnvironmentVariable("PGBIN", QStringLiteral("/usr/lib/postgresql/15/bin"));
    const QString direct = bin + QStringLiteral("/psql");
    return QFileInfo(direct).isExecutable() ? direct : QStringLiteral("psql");
}

const char* kSelect = "select * from bench_pgquery order by kod";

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

        double bestQuery = 1e9, bestPsql = 1e9, bestOpen = 0, bestWalk = 0;
        qint64 perRow = 0, textChars = 0, psqlBytes = 0;
        // The two sides take turns, so that both meet the same machine load.
        for (int run = 0; run < 5; ++run) {
            {
                const qint64 rssBefore = RssBytes();
                QElapsedTimer t;
                t.start();
                TPgQuery q;
                q.SetConnection(&conn);
                q.SetSQLText(QString::fromLatin1(kSelect));
                q.Open();
                const double openMs = double(t.nsecsElapsed()) / 1e6;
                const qint64 rssOpen = RssBytes();
                const int n = q.FieldCount();
                std::vector<TField*> fields;
                for (int i = 0; i < n; ++i)
                    fields.push_back(q.Fields()[i]);
                qint64 chars = 0;
                q.First();
                while (!q.Eof()) {
                    for (TField* f : fields)
                        chars += f->AsString().size();
                    q.Next();
                }
                const double ms = double(t.nsecsElapsed()) / 1e6;
                if (ms < bestQuery) {
                    bestQuery = ms;
                    bestOpen = openMs;
                    bestWalk = ms - openMs;
                }
                perRow = (rssOpen - rssBefore) / std::max(1, q.RecordCount());
                textChars = chars;
                if (q.RecordCount() != rows) {
                    fprintf(stderr, "expected %d rows, got %d\n", rows, q.RecordCount());
                    return 1;
                }
            }
            {
                QProcess psql;
                QElapsedTimer t;
                t.start();
                psql.start(PsqlProgram(), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-c"),
                                           QStringLiteral("COPY (%1) TO STDOUT").arg(QString::fromLatin1(kSelect))});
                qint64 bytes = 0;
                if (!psql.waitForStarted(30000)) {
                    fprintf(stderr, "cannot start psql: %s\n", qPrintable(psql.errorString()));
                    return 1;
                }
                while (psql.state() != QProcess::NotRunning || psql.bytesAvailable() > 0) {
                    psql.waitForReadyRead(100);
                    bytes += psql.readAllStandardOutput().size();
                }
                const double ms = double(t.nsecsElapsed()) / 1e6;
                if (psql.exitCode() != 0) {
                    fprintf(stderr, "psql failed: %s\n", psql.readAllStandardError().constData());
                    return 1;
                }
                bestPsql = std::min(bestPsql, ms);
                psqlBytes = bytes;
            }
        }
        conn.ExecSQL(QStringLiteral("DROP TABLE bench_pgquery"));

        printf("rows:                         %d (9 columns of mixed types)\n", rows);
        printf("TPgQuery open + AsString all: %.1f ms  (%lld characters)\n", bestQuery, static_cast<long long>(textChars));
        printf("  of which open / walk:       %.1f ms / %.1f ms\n", bestOpen, bestWalk);
        printf("psql COPY TO STDOUT:          %.1f ms  (%lld bytes)\n", bestPsql, static_cast<long long>(psqlBytes));
        printf("ratio query / psql:           %.2f\n", bestQuery / bestPsql);
        printf("memory per row (open query):  %lld bytes\n", static_cast<long long>(perRow));
        return 0;
    } catch (const std::exception& e) {
        fprintf(stderr, "bench_pgquery: %s\n", e.what());
        return 1;
    }
}

// Download of a 256 MiB build: the update engine (large object in 2 MiB
// pieces over SSL with the client certificate, then its MD5 and signature
// check) against psql's \lo_export of the same large object over the same
// kind of connection, in one run. Prints both times, their ratio and the
// engine's peak memory growth.
//
// Needs the test cluster's environment (scripts/lib/pgcluster.sh start DIR;
// source DIR/env; TERVIX_SOURCE_DIR names the checkout).
// Usage: bench_download [MiB] [rounds]
#include "bench/procstatus.h"
#include "framework/tervixnaplo.h"
#include "installer/tervixfrissitesbeallitasok.h"
#include "installer/tervixproselfupdate.h"
#include "platform/crypto/digests.h"
#include "platform/crypto/signing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_download: %s\n", what.c_str());
    std::exit(1);
}

QString Env(const char* name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty())
        Fail(std::string(name) + " is not set: start the test cluster and source its env");
    return v;
}

// A statement on an administrator connection; raises on error.
void Exec(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        Fail("SQL failed: " + err);
    }
    PQclear(r);
}

PGconn* Admin(const QString& db)
{
    PGconn* c = PQconnectdb(QStringLiteral("dbname=%1").arg(db).toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK)
        Fail(std::string("cannot connect: ") + PQerrorMessage(c));
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

// Makes the peak resident size start again from the current one.
void ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void WriteRandomFile(const QString& path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        Fail("cannot write " + path.toStdString());
    std::vector<quint32> block(1 << 18);   // 1 MiB
    for (qint64 done = 0; done < size;) {
        QRandomGenerator::global()->fillRange(block.data(), block.size());
        const qint64 n = std::min<qint64>(qint64(block.size() * 4), size - done);
        f.write(reinterpret_cast<const char*>(block.data()), n);
        done += n;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 mib = argc > 1 ? std::atoll(argv[1]) : 256;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    // The checkout, for the schema: TERVIX_SOURCE_DIR, else this file's place.
    QString source = qEnvironmentVariable("TERVIX_SOURCE_DIR");
    if (source.isEmpty())
        source = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    if (!QFileInfo::exists(source + QStringLiteral("/schema/update")))
        Fail("set TERVIX_SOURCE_DIR to the checkout");

    const QString host = Env("TERVIX_TEST_SSL_HOST"), port = Env("TERVIX_TEST_SSL_PORT");
    const QString ca = Env("TERVIX_TEST_SSL_CA"), cert = Env("TERVIX_TEST_SSL_CERT"), key = Env("TERVIX_TEST_SSL_KEY");
    const QString user = Env("TERVIX_TEST_SSL_USER");

    QTemporaryDir dir;
    const QString db = QStringLiteral("tvxbench_download_%1").arg(QCoreApplication::applicationPid());
    {
        PGconn* admin = Admin(QStringLiteral("postgres"));
        Exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(db));
        Exec(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(db));
        PQfinish(admin);
    }
    PGconn* c = Admin(db);
    for (const QString& f : QDir(source + QStringLiteral("/schema/update")).entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile sql(source + QStringLiteral("/schema/update/") + f);
        sql.open(QIODevice::ReadOnly);
        Exec(c, QString::fromUtf8(sql.readAll()));
    }

    // The build: random bytes, published as the engine expects it.
    std::printf("Preparing a %lld MiB build...\n", static_cast<long long>(mib));
    const QString build = dir.filePath(QStringLiteral("build.exe"));
    WriteRandomFile(build, mib * 1024 * 1024);
    signing::GenerateKeyPair(dir.filePath(QStringLiteral("private.pem")), dir.filePath(QStringLiteral("public.pem")));
    QFile privateKey(dir.filePath(QStringLiteral("private.pem")));
    privateKey.open(QIODevice::ReadOnly);
    const QString signature = signing::SignFile(
        build, {QStringLiteral("suVendor"), QStringLiteral("4.0.0.9999"), QStringLiteral("0")}, privateKey.readAll());
    Exec(c, QStringLiteral("BEGIN"));
    const Oid oid = lo_import(c, QFile::encodeName(build).constData());
    if (oid == InvalidOid)
        Fail(std::string("lo_import: ") + PQerrorMessage(c));
    Exec(c, QStringLiteral("INSERT INTO frissites (modul, svnverzio, fajl, kiterjesztes, md5hash, alairas) "
                           "VALUES ('suVendor', '4.0.0.9999', %1, 'exe', '%2', '%3')")
                .arg(oid)
                .arg(digests::FileMD5Hex(build), signature));
    Exec(c, QStringLiteral("GRANT SELECT ON LARGE OBJECT %1 TO su_tervixpro_updater").arg(oid));
    Exec(c, QStringLiteral("COMMIT"));
    PGresult* r = PQexec(c, "SELECT max(kod) FROM frissites");
    const int kod = QByteArray(PQgetvalue(r, 0, 0)).toInt();
    PQclear(r);

    TFrissitesBeallitasok b;
    b.Szerver1 = host;
    b.Port = port.toInt();
    b.Adatbazis = db;
    b.Felhasznalo = user;
    b.CA = ca;
    b.Tanusitvany = cert;
    b.Kulcs = key;
    b.AlairoKulcs = dir.filePath(QStringLiteral("public.pem"));
    TervixFrissitesBeallitasok::SetFrissitesBeallitasok(b);
    const QString conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 sslmode=verify-full sslrootcert=%5 "
                                            "sslcert=%6 sslkey=%7")
                                 .arg(host, port, db, user, ca, cert, key);
    const QString md5 = digests::FileMD5Hex(build);

    qint64 bestEngine = -1, bestPsql = -1, peakGrowthKb = 0;
    for (int round = 0; round < rounds; ++round) {
        // psql's \lo_export into a file.
        const QString psqlTarget = dir.filePath(QStringLiteral("psql.exe"));
        QFile::remove(psqlTarget);
        QElapsedTimer t;
        t.start();
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), conninfo,
                                            QStringLiteral("-c"), QStringLiteral("\\lo_export %1 '%2'").arg(oid).arg(psqlTarget)});
        if (!psql.waitForFinished(600000) || psql.exitCode() != 0)
            Fail("psql failed: " + psql.readAllStandardError().toStdString());
        const qint64 psqlMs = t.elapsed();
        if (digests::FileMD5Hex(psqlTarget) != md5)
            Fail("psql's copy differs");

        // The engine: download, MD5 and signature check.
        const QString engineFolder = dir.filePath(QStringLiteral("engine%1").arg(round));
        QDir().mkpath(engineFolder);
        QString target = engineFolder + QStringLiteral("/TervixVendor.exe");
        ResetPeak();
        const qint64 before = StatusKb("VmRSS:");
        t.restart();
        const bool ok = TervixPROSelfUpdate::updDownloadNewVersion(suVendor, kod, target, false);
        const qint64 engineMs = t.elapsed();
        const qint64 peak = StatusKb("VmHWM:");
        if (!ok)
            Fail("the engine's download failed; see " + TervixNaplo::AktualisNaploFajlNev().toStdString());
        peakGrowthKb = std::max(peakGrowthKb, peak - before);
        std::printf("round %d: engine %lld ms (peak memory growth %.1f MiB), psql \\lo_export %lld ms\n", round + 1,
                    static_cast<long long>(engineMs), double(peak - before) / 1024.0, static_cast<long long>(psqlMs));
        bestEngine = bestEngine < 0 ? engineMs : std::min(bestEngine, engineMs);
        bestPsql = bestPsql < 0 ? psqlMs : std::min(bestPsql, psqlMs);
        QFile::remove(target);
        QFile::remove(psqlTarget);
    }
    PQfinish(c);
    {
        PGconn* admin = Admin(QStringLiteral("postgres"));
        Exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
        PQfinish(admin);
    }

    const double ratio = double(bestEngine) / double(std::max<qint64>(bestPsql, 1));
    std::printf("\n%lld MiB build, best of %d rounds\n", static_cast<long long>(mib), rounds);
    std::printf("engine download + check: %lld ms\n", static_cast<long long>(bestEngine));
    std::printf("psql \\lo_export:         %lld ms\n", static_cast<long long>(bestPsql));
    std::printf("ratio engine / psql:     %.2f (aim: < 1.2)\n", ratio);
    std::printf("engine peak memory growth: %.1f MiB (aim: < 64 MiB)\n", double(peakGrowthKb) / 1024.0);
    return 0;
}

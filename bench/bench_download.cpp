// Download of a 256 MiB build: the update engine (large object in 2 MiB
// pieces over SSL with the client certificate, MD5 and SHA-512 taken as the
// pieces are written, then the signature check) against plain libpq in the
// same process over the same kind of connection: an lo_read loop in 2 MiB
// pieces into a file (bare, and with the same two digests taken on the
// way), and libpq's lo_export; psql's \lo_export (a process
// of its own) is shown beside them. A turn runs each once; turns repeat
// until two agree. Prints the times, the ratios and the peak memory growth
// of the engine and of the lo_read loop.
//
// Needs the test cluster's environment (scripts/lib/pgcluster.sh start DIR;
// source DIR/env; TERVIX_SOURCE_DIR names the checkout).
// Usage: bench_download [MiB] [most turns]
#include "bench/procstatus.h"
#include "bench/settle.h"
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
#include <openssl/evp.h>

#include <algorithm>
#include <functional>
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

// The plain reference: the large object read in pieces of the engine's
// size in one transaction and written to a file; with digests, MD5 and
// SHA-512 of the pieces taken as they are written, as the engine's checks
// need.
void LoReadLoop(PGconn* c, Oid oid, const QString& path, bool digests)
{
    EVP_MD_CTX* md5 = EVP_MD_CTX_new();
    EVP_MD_CTX* sha = EVP_MD_CTX_new();
    EVP_DigestInit_ex(md5, EVP_md5(), nullptr);
    EVP_DigestInit_ex(sha, EVP_sha512(), nullptr);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write " + path.toStdString());
    Exec(c, QStringLiteral("BEGIN"));
    const int fd = lo_open(c, oid, 0x40000);   // INV_READ
    if (fd < 0)
        Fail(std::string("lo_open: ") + PQerrorMessage(c));
    std::vector<char> buf(2 * 1024 * 1024);
    for (;;) {
        const int n = lo_read(c, fd, buf.data(), buf.size());
        if (n < 0)
            Fail(std::string("lo_read: ") + PQerrorMessage(c));
        if (n == 0)
            break;
        if (f.write(buf.data(), n) != n)
            Fail("cannot write " + path.toStdString());
        if (digests) {
            EVP_DigestUpdate(md5, buf.data(), size_t(n));
            EVP_DigestUpdate(sha, buf.data(), size_t(n));
        }
    }
    lo_close(c, fd);
    Exec(c, QStringLiteral("COMMIT"));
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(md5, out, &len);
    EVP_DigestFinal_ex(sha, out, &len);
    EVP_MD_CTX_free(md5);
    EVP_MD_CTX_free(sha);
}

void DropPluginNotes(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform's notes on window features it does not have.
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropPluginNotes);
    QApplication app(argc, argv);
    const qint64 mib = argc > 1 ? std::atoll(argv[1]) : 256;
    const int cap = argc > 2 ? std::max(2, std::atoi(argv[2])) : 6;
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

    PGconn* ssl = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(ssl) != CONNECTION_OK)
        Fail(std::string("cannot connect over SSL: ") + PQerrorMessage(ssl));

    qint64 enginePeakKb = 0, loopPeakKb = 0;
    int turn = 0;
    const auto measure = [&](const std::function<void(const QString&)>& run, const char* what, qint64* peakKb) {
        // Each in a folder of its own: the engine clears old downloads from its folder.
        const QString folder = dir.filePath(QStringLiteral("%1%2").arg(QLatin1String(what)).arg(turn));
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/TervixVendor.exe");
        ResetPeak();
        const qint64 before = StatusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        run(target);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (peakKb)
            *peakKb = std::max(*peakKb, StatusKb("VmHWM:") - before);
        if (digests::FileMD5Hex(target) != md5)
            Fail(std::string(what) + ": the copy differs");
        QFile::remove(target);
        return ms;
    };
    const TSettled s = Settle(
        [&] {
            ++turn;
            const double engine = measure(
                [&](const QString& target) {
                    QString cel = target;
                    if (!TervixPROSelfUpdate::updDownloadNewVersion(suVendor, kod, cel, false))
                        Fail("the engine's download failed; see " + TervixNaplo::AktualisNaploFajlNev().toStdString());
                },
                "engine", &enginePeakKb);
            const double loop = measure([&](const QString& target) { LoReadLoop(ssl, oid, target, false); }, "loread", &loopPeakKb);
            const double digested =
                measure([&](const QString& target) { LoReadLoop(ssl, oid, target, true); }, "digested", nullptr);
            const double exported = measure(
                [&](const QString& target) {
                    Exec(ssl, QStringLiteral("BEGIN"));
                    if (lo_export(ssl, oid, QFile::encodeName(target).constData()) != 1)
                        Fail(std::string("lo_export: ") + PQerrorMessage(ssl));
                    Exec(ssl, QStringLiteral("COMMIT"));
                },
                "loexport", nullptr);
            const double psql = measure(
                [&](const QString& target) {
                    QProcess p;
                    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), conninfo,
                                                     QStringLiteral("-c"),
                                                     QStringLiteral("\\lo_export %1 '%2'").arg(oid).arg(target)});
                    if (!p.waitForFinished(600000) || p.exitCode() != 0)
                        Fail("psql failed: " + p.readAllStandardError().toStdString());
                },
                "psql", nullptr);
            std::printf("turn %d: engine %.0f ms, lo_read loop %.0f ms (with MD5 and SHA-512 %.0f ms), lo_export %.0f ms, "
                        "psql \\lo_export %.0f ms\n",
                        turn, engine, loop, digested, exported, psql);
            std::fflush(stdout);
            return std::vector<TRatio>{{"engine / lo_read loop in 2 MiB pieces", engine, loop, "ms", false},
                                       {"engine / the same loop with MD5 and SHA-512", engine, digested},
                                       {"engine / libpq lo_export", engine, exported, "ms", false},
                                       {"engine / psql \\lo_export (own process)", engine, psql, "ms", false}};
        },
        cap);
    PQfinish(ssl);
    std::printf("\n%lld MiB build\n", static_cast<long long>(mib));
    PrintSettled(s, "engine", "reference");
    std::printf("peak memory growth, worst turn: engine %.1f MiB (aim: < 64 MiB), lo_read loop %.1f MiB\n",
                double(enginePeakKb) / 1024.0, double(loopPeakKb) / 1024.0);
    PQfinish(c);
    {
        PGconn* admin = Admin(QStringLiteral("postgres"));
        Exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
        PQfinish(admin);
    }

    return 0;
}

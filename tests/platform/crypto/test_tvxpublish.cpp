// The publishing tool against a real update database: what it stores is what
// the update engine reads and checks.
#include "platform/crypto/digests.h"
#include "platform/crypto/signing.h"
#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <libpq-fe.h>

namespace test_tvxpublish {

namespace {

struct TRun {
    int ExitCode = -1;
    QString Out, Err;
};

class TvxPublishTest : public tvxtest::UpdateDbSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        const TRun keys = Publish({QStringLiteral("--genkey"), Path(QStringLiteral("keys"))});
        ASSERT_EQ(keys.ExitCode, 0) << keys.Err.toStdString();
        FKey = Path(QStringLiteral("keys/ed25519-private.pem"));
        FPub = Path(QStringLiteral("keys/ed25519-public.pem"));
    }

    QString Path(const QString& relative) const { return FDir.filePath(relative); }

    static TRun Publish(const QStringList& args)
    {
        QProcess p;
        p.start(tvxtest::SourceDir() + QStringLiteral("/scripts/tvx-publish"), args);
        p.waitForFinished(120000);
        TRun run;
        run.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        run.Out = QString::fromUtf8(p.readAllStandardOutput());
        run.Err = QString::fromUtf8(p.readAllStandardError());
        return run;
    }

    QStringList Base(const QString& module = QStringLiteral("suVendor"))
    {
        return {QStringLiteral("--dsn"), UpdDb().ConnInfo(), QStringLiteral("--key"), FKey,
                QStringLiteral("--module"), module};
    }

    static void Write(const QString& path, const QByteArray& data)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray Data(qsizetype size)
    {
        QByteArray data(size, Qt::Uninitialized);
        quint32 x = 99;
        for (qsizetype i = 0; i < size; ++i) {
            x = x * 1103515245u + 12345u;
            data[i] = char(x >> 24);
        }
        return data;
    }

    QString Count(const QString& table) const
    {
        return UpdDb().QueryValue(QStringLiteral("SELECT count(*) FROM ") + table);
    }

    QTemporaryDir FDir;
    QString FKey, FPub;
};

TEST_F(TvxPublishTest, StoresTheBuildItsDigestAndAVerifiableSignature)
{
    const QString build = Path(QStringLiteral("it's a $build/TervixVendor 4.0.1234.ZIP"));
    const QByteArray content = Data(3 * 1024 * 1024 + 11);
    Write(build, content);
    const QString note = QStringLiteral("Javítások: 'idézőjel', :'valtozo', \\lo_unlink 1; DROP TABLE frissites; --");

    const TRun run = Publish(Base() + QStringList{QStringLiteral("--version"), QStringLiteral("4.0.1234 (rev')"),
                                                  QStringLiteral("--mandatory"), QStringLiteral("--note"), note,
                                                  build});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QString kod = run.Out.trimmed();
    ASSERT_FALSE(kod.isEmpty());

    const QString where = QStringLiteral(" FROM frissites WHERE kod = ") + QString::number(kod.toInt());
    EXPECT_EQ(UpdDb().QueryValue(QStringLiteral("SELECT concat_ws('|', modul, nyomdakod, svnverzio, "
                                                 "coalesce(szamitogep_nev, '<null>'), kotelezo, betaverzio, "
                                                 "kiterjesztes, md5hash)") + where),
              QStringLiteral("suVendor|0|4.0.1234 (rev')|<null>|t|f|zip|") + digests::FileMD5Hex(build));
    EXPECT_EQ(UpdDb().QueryValue(QStringLiteral("SELECT megjegyzes") + where), note);
    EXPECT_EQ(QByteArray::fromHex(UpdDb().QueryValue(QStringLiteral("SELECT encode(lo_get(fajl), 'hex')") + where)
                                      .toLatin1()),
              content);

    const QString signature = UpdDb().QueryValue(QStringLiteral("SELECT alairas") + where);
    QString error;
    const QStringList fields{QStringLiteral("suVendor"), QStringLiteral("4.0.1234 (rev')"), QStringLiteral("0")};
    EXPECT_TRUE(signing::VerifyFileSignature(build, fields, signature, Read(FPub), &error)) << error.toStdString();
    const QString tampered = Path(QStringLiteral("tampered.zip"));
    QByteArray changed = content;
    changed[content.size() / 2] = char(changed[content.size() / 2] ^ 0x01);
    Write(tampered, changed);
    EXPECT_FALSE(signing::VerifyFileSignature(tampered, fields, signature, Read(FPub)));

    // The updater role reads the row and the file, and nothing more is granted.
    const QByteArray conninfo = (UpdDb().ConnInfo() + QStringLiteral(" user=su_tervixpro_updater")).toUtf8();
    PGconn* updater = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(updater), CONNECTION_OK) << PQerrorMessage(updater);
    PGresult* r = PQexec(updater, ("SELECT length(lo_get(fajl)), md5hash" + where.toStdString()).c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
        EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 0)).toLongLong(), content.size());
    }
    PQclear(r);
    r = PQexec(updater, ("SELECT lo_put(fajl, 0, '\\x00')" + where.toStdString()).c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR) << "the updater cannot change a build";
    PQclear(r);
    PQfinish(updater);
}

TEST_F(TvxPublishTest, CustomerComputerAndBetaBuilds)
{
    const QString build = Path(QStringLiteral("TervixPRO.exe"));
    Write(build, Data(1000));
    const TRun first = Publish(Base(QStringLiteral("suTervixPRO"))
                               + QStringList{QStringLiteral("--version"), QStringLiteral("4.0.2001"),
                                             QStringLiteral("--customer"), QStringLiteral("251"),
                                             QStringLiteral("--computer"), QStringLiteral("NYOMDA-GEP1"),
                                             QStringLiteral("--beta"), build});
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    const TRun second = Publish(Base(QStringLiteral("suTervixPRO"))
                                + QStringList{QStringLiteral("--version"), QStringLiteral("4.0.2002"), build});
    ASSERT_EQ(second.ExitCode, 0) << second.Err.toStdString();
    EXPECT_GT(second.Out.trimmed().toInt(), first.Out.trimmed().toInt());

    EXPECT_EQ(UpdDb().QueryRows(QStringLiteral("SELECT modul, nyomdakod, svnverzio, szamitogep_nev, kotelezo, "
                                               "betaverzio, kiterjesztes, megjegyzes FROM frissites "
                                               "WHERE modul = 'suTervixPRO' ORDER BY kod")),
              (QStringList{QStringLiteral("suTervixPRO|251|4.0.2001|NYOMDA-GEP1|f|t|exe|<null>"),
                           QStringLiteral("suTervixPRO|0|4.0.2002|<null>|f|f|exe|<null>")}));
    // Signed for its module, version and customer code as stored ("007" is customer 7).
    const TRun padded = Publish(Base(QStringLiteral("suTervixPRO"))
                                + QStringList{QStringLiteral("--version"), QStringLiteral("4.0.2003"),
                                              QStringLiteral("--customer"), QStringLiteral("007"), build});
    ASSERT_EQ(padded.ExitCode, 0) << padded.Err.toStdString();
    const QString kod = padded.Out.trimmed();
    EXPECT_EQ(UpdDb().QueryValue(QStringLiteral("SELECT nyomdakod FROM frissites WHERE kod = ") + kod), QStringLiteral("7"));
    const QString signature = UpdDb().QueryValue(QStringLiteral("SELECT alairas FROM frissites WHERE kod = ") + kod);
    QString error;
    EXPECT_TRUE(signing::VerifyFileSignature(
        build, {QStringLiteral("suTervixPRO"), QStringLiteral("4.0.2003"), QStringLiteral("7")}, signature, Read(FPub), &error))
        << error.toStdString();
    EXPECT_FALSE(signing::VerifyFileSignature(
        build, {QStringLiteral("suTervixPRO"), QStringLiteral("4.0.2003"), QStringLiteral("0")}, signature, Read(FPub)));
}

TEST_F(TvxPublishTest, BadInputPublishesNothing)
{
    const QString build = Path(QStringLiteral("TervixVendor.zip"));
    Write(build, Data(5000));
    Write(Path(QStringLiteral("noextension")), Data(10));
    QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                  QStringLiteral("RSA"), QStringLiteral("-out"),
                                                  Path(QStringLiteral("rsa.pem")), QStringLiteral("-quiet")});
    const QString rowsBefore = Count(QStringLiteral("frissites"));
    const QString objectsBefore = Count(QStringLiteral("pg_largeobject_metadata"));

    const QStringList version{QStringLiteral("--version"), QStringLiteral("4.0.3001")};
    struct TCase {
        const char* what;
        QStringList args;
    };
    const TCase cases[] = {
        {"unknown module", Base(QStringLiteral("suNincsIlyen")) + version + QStringList{build}},
        {"no build number", Base() + QStringList{QStringLiteral("--version"), QStringLiteral("v4.x"), build}},
        {"missing file", Base() + version + QStringList{Path(QStringLiteral("missing.zip"))}},
        {"no extension", Base() + version + QStringList{Path(QStringLiteral("noextension"))}},
        {"not a key", QStringList{QStringLiteral("--dsn"), UpdDb().ConnInfo(), QStringLiteral("--key"), build,
                                  QStringLiteral("--module"), QStringLiteral("suVendor")}
                          + version + QStringList{build}},
        {"RSA key", QStringList{QStringLiteral("--dsn"), UpdDb().ConnInfo(), QStringLiteral("--key"),
                                Path(QStringLiteral("rsa.pem")), QStringLiteral("--module"),
                                QStringLiteral("suVendor")}
                        + version + QStringList{build}},
        {"a line break in the version",
         Base() + QStringList{QStringLiteral("--version"), QStringLiteral("4.0.1234\n4.0.9999"), build}},
        {"bad customer code", Base() + version + QStringList{QStringLiteral("--customer"), QStringLiteral("x1"), build}},
        // Fails inside the transaction, after the file was imported.
        {"customer code out of range",
         Base() + version + QStringList{QStringLiteral("--customer"), QStringLiteral("99999999999"), build}},
        {"unreachable database",
         QStringList{QStringLiteral("--dsn"), QStringLiteral("dbname=tvx_no_such_database")} + Base().mid(2) + version
             + QStringList{build}},
        {"existing key pair", QStringList{QStringLiteral("--genkey"), Path(QStringLiteral("keys"))}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TRun run = Publish(c.args);
        EXPECT_NE(run.ExitCode, 0) << run.Out.toStdString();
        EXPECT_FALSE(run.Err.isEmpty());
        EXPECT_TRUE(run.Out.trimmed().isEmpty()) << run.Out.toStdString();
    }
    EXPECT_EQ(Count(QStringLiteral("frissites")), rowsBefore);
    EXPECT_EQ(Count(QStringLiteral("pg_largeobject_metadata")), objectsBefore);
    EXPECT_TRUE(Read(FKey).startsWith("-----BEGIN PRIVATE KEY-----")) << "the key pair is kept";
}

}  // namespace

}  // namespace test_tvxpublish

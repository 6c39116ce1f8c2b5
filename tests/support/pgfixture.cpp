/*
 * Builds a template database per schema kind on the test server, clones it for each TTestDatabase
 * and drops the clone when that object is destroyed. Server-side administration goes through
 * PgConn, a thin owner of a libpq connection that turns failed SQL into exceptions, while the code
 * under test gets a TPgConnection from Connect(). The suite classes keep their database and
 * connection in static members, so SetUpTestSuite must run before Db(), Conn() or UpdDb().
 * Connections are closed before their database is dropped.
 */
#include "tests/support/pgfixture.h"

#include "platform/db/pgconnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <libpq-fe.h>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace tvxtest {

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// Quotes a value for a libpq connection string: a'b becomes 'a\'b'. Backslashes are doubled first;
// the other way round, the backslash put before a quote would itself be doubled and the quote
// would end the value early.
QString ConnParam(const QString& value)
{
    QString v = value;
    v.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    v.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

struct PgConn {
    PGconn* c = nullptr;
    explicit PgConn(const QString& conninfo)
    {
        c = PQconnectdb(conninfo.toUtf8().constData());
        if (PQstatus(c) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish. The
            // destructor does not run when a constructor throws, which is why the connection is
            // closed here.
            QString err = QString::fromUtf8(PQerrorMessage(c));
            PQfinish(c);
            c = nullptr;
            throw std::runtime_error("test server not reachable (" + Str(conninfo) + "): " + Str(err)
                                     + " -- run the tests through scripts/test.sh");
        }
        // Drops server notices, such as the one DROP DATABASE IF EXISTS sends when there is
        // nothing to drop.
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    }
    ~PgConn() { if (c) PQfinish(c); }
    PgConn(const PgConn&) = delete;
    PgConn& operator=(const PgConn&) = delete;

    // The caller owns the result and must PQclear it; on failure it is cleared here, after its
    // message is copied. An empty query counts as success, so an SQL file holding only comments
    // passes.
    PGresult* Run(const QString& sql, const QString& what) const
    {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
            std::string err = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(Str(what) + ": " + err);
        }
        return r;
    }
    void Exec(const QString& sql, const QString& what) const { PQclear(Run(sql, what)); }
};

// Wraps the name as it stands, so it must contain no double quote; a dotted name would become one
// identifier, not schema and table.
QString QuoteIdent(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// The files sorted by name, which is both the order they are run in and the order they are hashed
// in.
QStringList SchemaFiles(TTestDatabase::TKind kind)
{
    QDir dir(SourceDir() + (kind == TTestDatabase::TKind::Business ? QStringLiteral("/schema/business")
                                                                     : QStringLiteral("/schema/update")));
    QStringList files;
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(f);
    return files;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + Str(path));
    return f.readAll();
}

// Builds the template for the current schema files, once: the name carries
// a digest of the files, and an advisory lock keeps parallel suites from
// building it twice.
QString EnsureTemplate(TTestDatabase::TKind kind)
{
    const QStringList files = SchemaFiles(kind);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& f : files) {
        // The name is hashed too, so renaming a file, which can change the running order, also
        // gives a new template.
        hash.addData(QFileInfo(f).fileName().toUtf8());
        hash.addData(ReadAll(f));
    }
    const QString prefix = kind == TTestDatabase::TKind::Business ? QStringLiteral("tvxtpl_business_")
                                                                   : QStringLiteral("tvxtpl_update_");
    // Sixteen hex digits keep the name short: 32 characters for the business kind, 34 with the
    // "_b" below, within PostgreSQL's 63-byte limit for identifiers.
    const QString name = prefix + QString::fromLatin1(hash.result().toHex().left(16));

    PgConn admin(ServerConnInfo());
    // Advisory locks count per database, so every builder has to take this one through the same
    // database, the default of ServerConnInfo. The lookup comes after the lock: a process that
    // waited here then finds the finished template.
    admin.Exec(QStringLiteral("SELECT pg_advisory_lock(74210001)"), QStringLiteral("template lock"));
    struct Unlock {
        PgConn& a;
        // Runs before admin closes, as it is declared later, on return and on exception alike.
        // Plain PQexec is used because Exec could throw out of a destructor.
        ~Unlock() { PQclear(PQexec(a.c, "SELECT pg_advisory_unlock(74210001)")); }
    } unlock{admin};

    PGresult* r = admin.Run(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(name),
                            QStringLiteral("template lookup"));
    const bool exists = PQntuples(r) > 0;
    PQclear(r);
    if (exists)
        return name;

    const QString building = name + QStringLiteral("_b");
    admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdent(building)),
               QStringLiteral("drop half-built template"));
    // template0 is the template that allows an encoding and locale other than the server's own;
    // the C collation makes text sort the same on every machine.
    admin.Exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                   .arg(QuoteIdent(building)),
               QStringLiteral("create template"));
    {
        // The block closes this connection before the rename, which PostgreSQL refuses while a
        // session is connected to the database.
        PgConn tpl(ServerConnInfo(building));
        for (const QString& f : files)
            tpl.Exec(QString::fromUtf8(ReadAll(f)), QStringLiteral("schema file ") + f);
    }
    // Renaming at the end means a template that exists is always complete.
    admin.Exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(QuoteIdent(building), QuoteIdent(name)),
               QStringLiteral("publish template"));
    return name;
}

// Shared by both kinds; with the process id it keeps names apart, for example tvxt_b_4321_0 and
// then tvxt_u_4321_1.
std::atomic<int> g_counter{0};

}  // namespace

QString SourceDir()
{
    QString dir = qEnvironmentVariable("TERVIX_SOURCE_DIR");
#ifdef TERVIX_SOURCE_DIR_DEFAULT
    if (dir.isEmpty())
        dir = QStringLiteral(TERVIX_SOURCE_DIR_DEFAULT);
#endif
    return dir;
}

QString ServerConnInfo(const QString& dbname)
{
    // Host, port and user come from the libpq environment.
    return QStringLiteral("dbname=%1 application_name='tervix tests' connect_timeout=10").arg(ConnParam(dbname));
}

SslSettings TestSsl()
{
    SslSettings s;
    s.Host = qEnvironmentVariable("TERVIX_TEST_SSL_HOST");
    // PGPORT is used only when the SSL port variable is unset; one set to an empty string stays
    // empty.
    s.Port = qEnvironmentVariable("TERVIX_TEST_SSL_PORT", qEnvironmentVariable("PGPORT"));
    s.CaFile = qEnvironmentVariable("TERVIX_TEST_SSL_CA");
    s.CertFile = qEnvironmentVariable("TERVIX_TEST_SSL_CERT");
    s.KeyFile = qEnvironmentVariable("TERVIX_TEST_SSL_KEY");
    s.User = qEnvironmentVariable("TERVIX_TEST_SSL_USER");
    s.ForeignCaFile = qEnvironmentVariable("TERVIX_TEST_SSL_FOREIGN_CA");
    s.ForeignCertFile = qEnvironmentVariable("TERVIX_TEST_SSL_FOREIGN_CERT");
    s.ForeignKeyFile = qEnvironmentVariable("TERVIX_TEST_SSL_FOREIGN_KEY");
    return s;
}

TTestDatabase::TTestDatabase(TKind kind)
{
    const QString tpl = EnsureTemplate(kind);
    FName = QStringLiteral("tvxt_%1_%2_%3")
                .arg(kind == TKind::Business ? QStringLiteral("b") : QStringLiteral("u"))
                .arg(::getpid())
                .arg(g_counter.fetch_add(1));
    PgConn admin(ServerConnInfo());
    // Process ids are reused, so a killed run may have left a database of this name.
    admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdent(FName)),
               QStringLiteral("drop stale test database"));
    admin.Exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(QuoteIdent(FName), QuoteIdent(tpl)),
               QStringLiteral("clone test database"));
}

TTestDatabase::~TTestDatabase()
{
    // An exception leaving a destructor would end the program, so a failed drop is only a warning.
    // FORCE ends sessions still open on the database.
    try {
        PgConn admin(ServerConnInfo());
        admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdent(FName)),
                   QStringLiteral("drop test database"));
    } catch (const std::exception& e) {
        fprintf(stderr, "warning: %s\n", e.what());
    }
}

// Each call opens its own connection: temporary tables and session settings do not last to the
// next call, and work not yet committed on Conn() is not seen here.
void TTestDatabase::Exec(const QString& sql) const
{
    PgConn c(ConnInfo());
    c.Exec(sql, QStringLiteral("test SQL"));
}

QString TTestDatabase::QueryValue(const QString& sql) const
{
    PgConn c(ConnInfo());
    PGresult* r = c.Run(sql, QStringLiteral("test query"));
    if (PQntuples(r) != 1 || PQnfields(r) != 1) {
        int rows = PQntuples(r);
        PQclear(r);
        throw std::runtime_error("expected one value from: " + Str(sql) + ", got rows: " + std::to_string(rows));
    }
    // SQL NULL gives a null QString, an empty text an empty but non-null one; isNull() tells them
    // apart.
    QString v = PQgetisnull(r, 0, 0) ? QString() : QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

// A row (1, NULL, 'a') comes back as "1|<null>|a". A '|' inside a value is not escaped.
QStringList TTestDatabase::QueryRows(const QString& sql) const
{
    PgConn c(ConnInfo());
    PGresult* r = c.Run(sql, QStringLiteral("test query"));
    QStringList rows;
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList cols;
        for (int j = 0; j < PQnfields(r); ++j)
            cols << (PQgetisnull(r, i, j) ? QStringLiteral("<null>") : QString::fromUtf8(PQgetvalue(r, i, j)));
        rows << cols.join(QLatin1Char('|'));
    }
    PQclear(r);
    return rows;
}

void TTestDatabase::ExecFile(const QString& path) const
{
    PgConn c(ConnInfo());
    c.Exec(QString::fromUtf8(ReadAll(SourceDir() + QLatin1Char('/') + path)), path);
}

// CASCADE also empties tables whose foreign keys point at the listed ones. TRUNCATE needs an
// exclusive lock, so it waits for any open transaction on another connection that has used these
// tables.
void TTestDatabase::Truncate(const QStringList& tables) const
{
    QStringList quoted;
    for (const QString& t : tables)
        quoted << QuoteIdent(t);
    Exec(QStringLiteral("TRUNCATE %1 RESTART IDENTITY CASCADE").arg(quoted.join(QStringLiteral(", "))));
}

std::unique_ptr<TPgConnection> TTestDatabase::Connect() const
{
    auto c = std::make_unique<TPgConnection>();
    c->SetDatabase(FName);
    c->SetApplicationName(QStringLiteral("tervix tests"));
    c->Connect();
    return c;
}

// The connection is borrowed and must outlive this object.
TRollbackEachTest::TRollbackEachTest(TPgConnection* connection) : FConnection(connection)
{
    FConnection->StartTransaction();
}

TRollbackEachTest::~TRollbackEachTest()
{
    try {
        // A commit inside the test would leave its rows to the tests after it, so it is reported
        // as a failure. Exceptions from the rollback become test failures too.
        if (!FConnection->InTransaction())
            ADD_FAILURE() << "the test's transaction ended inside the test: its work is not rolled back";
        FConnection->Rollback();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "rollback after the test: " << e.what();
    }
}

std::unique_ptr<TTestDatabase> DbSuite::FDb;
std::unique_ptr<TPgConnection> DbSuite::FConn;
std::unique_ptr<TTestDatabase> UpdateDbSuite::FUpdDb;

void DbSuite::SetUpTestSuite() { FDb = std::make_unique<TTestDatabase>(TTestDatabase::TKind::Business); }
void DbSuite::TearDownTestSuite()
{
    // The connection goes first, so it is closed normally and not cut off by the forced drop.
    FConn.reset();
    FDb.reset();
}
TTestDatabase& DbSuite::Db() { return *FDb; }
TPgConnection* DbSuite::Conn()
{
    // Connected lazily, so a suite that uses only Db() opens no TPgConnection.
    if (!FConn)
        FConn = FDb->Connect();
    return FConn.get();
}

void UpdateDbSuite::SetUpTestSuite()
{
    // These static functions hide those of DbSuite and googletest calls only the hiding ones, so
    // the base must be called by hand; a suite that defines its own has to do the same.
    DbSuite::SetUpTestSuite();
    FUpdDb = std::make_unique<TTestDatabase>(TTestDatabase::TKind::Update);
}
void UpdateDbSuite::TearDownTestSuite()
{
    FUpdDb.reset();
    DbSuite::TearDownTestSuite();
}
TTestDatabase& UpdateDbSuite::UpdDb() { return *FUpdDb; }

}  // namespace tvxtest

// The PostgreSQL connection: errors, transactions, notices and
// notifications through the event loop, SSL with client certificates and
// large objects read and written in pieces.
#include "tests/platform/db/kinds.h"

#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pglargeobject.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/raised.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QIODevice>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

namespace test_pgconnection {

using tvxtest::RaisedMessage;

using namespace dbtest;

namespace {

// Each test gets a connection of its own, so it may close it, change its session or have the
// server end it without harm to the next test. The table egyedi is shared by the whole suite and
// is emptied between tests.
class PgConnectionSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        // This function hides the one of the base class, so the base has to be called by name, and
        // before the script is run in the database it prepares.
        tvxtest::DbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/platform/db/test_pgconnection.sql"));
    }

protected:
    void SetUp() override { FConn = Db().Connect(); }
    // Members are destroyed in reverse order, so FConn is gone before Clean ends. Swapping the two
    // lines would let Clean end while the test's connection may still hold an open transaction.
    tvxtest::TTruncateEachTest Clean{Db(), {"egyedi"}};
    std::unique_ptr<TPgConnection> FConn;
};

// Reads the resident memory of this process from the VmRSS line, which the kernel gives in kB:
// "VmRSS:  2048 kB" becomes 2097152. The result is -1 if the file or the line cannot be found.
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

// Deterministic bytes of a given length, made as they are read.
class TPatternDevice : public QIODevice {
    Q_OBJECT
public:
    // The device opens itself, so a test can pass it on straight after making it.
    explicit TPatternDevice(qint64 size) : FSize(size) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return FPos >= FSize; }
protected:
    qint64 readData(char* data, qint64 max) override
    {
        // The last piece is cut to what remains, and once the full size has been made the count is
        // 0.
        const qint64 n = std::min(max, FSize - FPos);
        for (qint64 i = 0; i < n; ++i) {
            // The generator moves one step for each byte, so the content depends on the position
            // alone and not on how large the pieces are that the reader asks for.
            FState ^= FState << 13;
            FState ^= FState >> 7;
            FState ^= FState << 17;
            data[i] = char(FState);
        }
        // The hash is taken as the bytes go out, so the test never has to hold the whole content
        // for a later comparison.
        FHash.addData(QByteArrayView(data, n));
        FPos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
public:
    // Covers the bytes read so far, so it stands for the whole content only after the device has
    // been read to its end.
    QByteArray Hash() const { return FHash.result(); }
private:
    qint64 FSize;
    qint64 FPos = 0;
    // Must not be zero: shifts and exclusive-ors of zero give zero, and the device would then
    // deliver nothing but zero bytes.
    quint64 FState = 0x9E3779B97F4A7C15ull;
    QCryptographicHash FHash{QCryptographicHash::Sha256};
};

// Hashes what is written to it and notes the largest RSS seen.
class THashDevice : public QIODevice {
    Q_OBJECT
public:
    THashDevice() { open(QIODevice::WriteOnly); }
    QByteArray Hash() const { return FHash.result(); }
    qint64 PeakRss = 0;
    qint64 Written = 0;
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        FHash.addData(QByteArrayView(data, len));
        Written += len;
        // Measured on every write, while the sender still holds its piece. A measurement after the
        // whole transfer would miss memory that was taken and given back in between.
        PeakRss = std::max(PeakRss, RssBytes());
        return len;
    }
private:
    QCryptographicHash FHash{QCryptographicHash::Sha256};
};

// Runs the event loop in slices of about 20 ms until the condition holds or the time is up.
// Sleeping would not do, since the awaited calls are delivered by that loop. The condition is
// asked once more at the end, so something that arrives in the last slice still counts.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

}  // namespace

TEST_F(PgConnectionSuite, ConnectionFacts)
{
    EXPECT_TRUE(FConn->Connected());
    EXPECT_EQ(FConn->CurrentDatabase(), Db().Name());
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT pg_backend_pid()")).toInt(), FConn->BackendPid());
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT current_setting('application_name')")).toString(),
              QStringLiteral("tervix tests"));
    // The new name has to reach the session that is already open, since the next query asks the
    // server and not the object.
    FConn->SetApplicationName(QStringLiteral("tervix installer"));
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT current_setting('application_name')")).toString(),
              QStringLiteral("tervix installer"));
    EXPECT_GE(FConn->ServerVersion(), 120000);
    // QueryValue stands for exactly one row and one column. No row and a second column are both
    // errors, so a caller never takes a missing value for a NULL.
    EXPECT_THROW(FConn->QueryValue(QStringLiteral("SELECT 1 WHERE false")), EDatabaseError);
    EXPECT_THROW(FConn->QueryValue(QStringLiteral("SELECT 1, 2")), EDatabaseError);
    // The result is the number of rows the statement touched, two here, from four parameters in a
    // single statement.
    EXPECT_EQ(FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES ($1, $2), ($3, $4)"),
                             {1, QStringLiteral("a"), 2, QStringLiteral("b")}),
              2);
    FConn->Disconnect();
    EXPECT_FALSE(FConn->Connected());
    // After Disconnect a statement raises an error; it does not quietly open a new session.
    EXPECT_THROW(FConn->ExecSQL(QStringLiteral("SELECT 1")), EPgError);
}

// The application's sessions compile no statement just in time, whatever
// the server's own setting: a large estimate would otherwise compile a list
// statement on every run.
TEST_F(PgConnectionSuite, SessionsCompileNoStatementJustInTime)
{
    // Makes sure that the built-in default is on. If it were off, the check after it would pass
    // even when the connection set nothing.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT boot_val FROM pg_settings WHERE name = 'jit'")).toString(),
              QStringLiteral("on"));
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT current_setting('jit')")).toString(), QStringLiteral("off"));
    // The setting belongs to a session, so it has to be made again on each connect and not only
    // for the first one.
    FConn->Disconnect();
    FConn->Connect();
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT current_setting('jit')")).toString(), QStringLiteral("off"));
}

// A statement run through QueryRowPrepared is prepared once per session
// and per parameter types, keeps working across a rollback (a prepared
// statement is not undone with the transaction) and on a new session, and
// fails as any statement does.
TEST_F(PgConnectionSuite, APreparedStatementIsMadeOncePerSessionAndTypesAndOutlivesARollback)
{
    // The view lists the statements of the asking session only. This query goes through QueryValue
    // and does not add to the number it reads.
    const auto prepared = [&] {
        return FConn->QueryValue(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt();
    };
    const QString ins = QStringLiteral("INSERT INTO egyedi VALUES ($1, $2) RETURNING kod * 2, nev");
    EXPECT_EQ(FConn->QueryRowPrepared(ins, {1, QStringLiteral("a")}), (QVariantList{2, QStringLiteral("a")}));
    EXPECT_EQ(FConn->QueryRowPrepared(ins, {2, QStringLiteral("b")}), (QVariantList{4, QStringLiteral("b")}));
    EXPECT_EQ(prepared(), 1);
    // Other parameter types are another statement.
    EXPECT_EQ(FConn->QueryRowPrepared(ins, {qint64(3), QStringLiteral("c")}), (QVariantList{6, QStringLiteral("c")}));
    EXPECT_EQ(prepared(), 2);
    const QString sel = QStringLiteral("SELECT nev FROM egyedi WHERE kod >= $1 ORDER BY kod");
    // No row gives an empty list, one row gives its values, and more than one row is an error:
    // with 1 as the lower bound all three stored rows match.
    EXPECT_TRUE(FConn->QueryRowPrepared(sel, {10}).isEmpty());
    EXPECT_EQ(FConn->QueryRowPrepared(sel, {3}), (QVariantList{QStringLiteral("c")}));
    EXPECT_THROW(FConn->QueryRowPrepared(sel, {1}), EDatabaseError);
    {
        TPgTransaction tr(FConn.get());
        FConn->QueryRowPrepared(ins, {4, QStringLiteral("d")});
        try {
            // The same insert again: it is the prepared form that fails here, and the error must
            // still carry the SQL text of the caller.
            FConn->QueryRowPrepared(ins, {4, QStringLiteral("d")});
            FAIL() << "no error for a duplicate key";
        } catch (const EPgError& e) {
            EXPECT_EQ(e.SqlState(), QStringLiteral("23505"));
            EXPECT_EQ(e.Statement(), ins);
        }
        tr.Rollback();
    }
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")).toInt(), 3);
    EXPECT_EQ(FConn->QueryRowPrepared(ins, {4, QStringLiteral("d")}), (QVariantList{8, QStringLiteral("d")}));
    // The three are the insert with an int key, the insert with a qint64 key and the select. The
    // insert made after the rollback reused the first of them.
    EXPECT_EQ(prepared(), 3);
    FConn->Disconnect();
    FConn->Connect();
    // The server forgets prepared statements when the session ends. The connection has to forget
    // them as well, or the next call would run a name that the new session does not know.
    EXPECT_EQ(prepared(), 0);
    EXPECT_EQ(FConn->QueryRowPrepared(ins, {5, QStringLiteral("e")}), (QVariantList{10, QStringLiteral("e")}));
    EXPECT_EQ(prepared(), 1);
}

// A statement that only has to succeed waits, inside a transaction, for
// the next one and goes with it in one round trip, in order; a wrong row
// count or a failure raises from that next statement; a rollback drops
// what waits; outside a transaction it runs at once.
TEST_F(PgConnectionSuite, AStatementWithTheNextGoesInItsRoundTripAndFailsThere)
{
    const QString ins = QStringLiteral("INSERT INTO egyedi VALUES ($1, $2)");
    const QString count = QStringLiteral("SELECT count(*) || ':' || coalesce(string_agg(nev, ',' ORDER BY kod), '') FROM egyedi");
    {
        TPgTransaction tr(FConn.get());
        // Round trips are compared with this starting value because BEGIN and earlier statements
        // have already been counted.
        const quint64 elotte = FConn->RoundTrips();
        FConn->ExecSQLWithNext(ins, {1, QStringLiteral("a")}, 1);
        // Expects to lock the row that the statement before it inserts. It can find that one row
        // only if the waiting statements run in the order they were given.
        FConn->ExecSQLWithNext(QStringLiteral("SELECT kod FROM egyedi WHERE kod = $1 FOR UPDATE"), {1}, 1);
        FConn->ExecSQLWithNext(ins, {2, QStringLiteral("b")});
        EXPECT_EQ(FConn->RoundTrips(), elotte);
        // This query takes the three waiting statements with it, so four statements cost one round
        // trip, and its own result is still the one returned.
        EXPECT_EQ(FConn->QueryValue(count).toString(), QStringLiteral("2:a,b"));
        EXPECT_EQ(FConn->RoundTrips(), elotte + 1);
        tr.Commit();
    }
    struct TEset {
        const char* Nev;
        QString Sql;
        QVariantList P;
        int Sorok;
        QString Hiba;   // a part of the message
    };
    // In the first case the server sees no error, since updating no row is valid SQL, and the
    // expected count of 1 makes it one. In the second the server itself refuses the duplicate key.
    for (const TEset& e : {TEset{"wrong row count", QStringLiteral("UPDATE egyedi SET nev = 'x' WHERE kod = $1"), {7}, 1,
                                 QStringLiteral("Expected 1 rows, the statement touched 0")},
                           TEset{"server error", ins, {1, QStringLiteral("dup")}, -1, QStringLiteral("duplicate key")}}) {
        SCOPED_TRACE(e.Nev);
        TPgTransaction tr(FConn.get());
        FConn->ExecSQLWithNext(e.Sql, e.P, e.Sorok);
        // The insert run here has nothing wrong with it. It raises the error of the statement that
        // waited before it, so a caller must not take the failing call for the cause.
        const auto uz = RaisedMessage([&] { FConn->ExecSQL(ins, {3, QStringLiteral("c")}); });
        ASSERT_TRUE(uz);
        EXPECT_TRUE(uz->contains(e.Hiba)) << uz->toStdString();
        // The rollback comes before the count because, after the server error, the transaction
        // would refuse any further query.
        tr.Rollback();
        EXPECT_EQ(FConn->QueryValue(count).toString(), QStringLiteral("2:a,b"));
    }
    {
        TPgTransaction tr(FConn.get());
        FConn->ExecSQLWithNext(ins, {4, QStringLiteral("d")});
        tr.Rollback();
        EXPECT_EQ(FConn->QueryValue(count).toString(), QStringLiteral("2:a,b")) << "a rollback drops what waits";
    }
    FConn->ExecSQLWithNext(ins, {5, QStringLiteral("e")}, 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT nev FROM egyedi WHERE kod = 5")), QStringLiteral("e"))
        << "outside a transaction it runs at once";
    // With no transaction there is no later statement to carry the error, so the wrong row count
    // is raised by this very call.
    EXPECT_THROW(FConn->ExecSQLWithNext(QStringLiteral("UPDATE egyedi SET nev = 'y' WHERE kod = 6"), {}, 1), EDatabaseError);
}

TEST_F(PgConnectionSuite, ServerErrorsCarrySqlStateStatementAndUsability)
{
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'a')"));
    try {
        // The value goes as a parameter so that the checks below can tell the SQL text from its
        // data: the error repeats the statement with $1 and $2, and its message must not show the
        // text that was bound.
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES ($1, $2)"), {1, QStringLiteral("titok")});
        FAIL() << "no error for a duplicate key";
    } catch (const EPgError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("23505"));
        EXPECT_EQ(e.Statement(), QStringLiteral("INSERT INTO egyedi VALUES ($1, $2)"));
        EXPECT_TRUE(e.ConnectionUsable());
        EXPECT_TRUE(e.Message().contains(QStringLiteral("egyedi_pkey")));
        EXPECT_TRUE(e.Detail().contains(QStringLiteral("(kod)=(1)")));
        EXPECT_FALSE(e.Message().contains(QStringLiteral("titok")));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EPgError"));
    }
    try {
        FConn->ExecSQL(QStringLiteral("SELEC 1"));
        FAIL();
    } catch (const EDatabaseError& e) {
        // The error is caught by its base class and then cast by reference, which throws if it is
        // not an EPgError. This proves that code which knows only EDatabaseError catches server
        // errors too.
        EXPECT_EQ(dynamic_cast<const EPgError&>(e).SqlState(), QStringLiteral("42601"));
    }
    // A connection the server ends is reported as no longer usable.
    auto admin = Db().Connect();
    // The session is ended from a second connection. FConn learns of it only when it next uses its
    // own, which is why the error is expected from the statement that follows.
    admin->ExecSQL(QStringLiteral("SELECT pg_terminate_backend($1)"), {FConn->BackendPid()});
    try {
        FConn->ExecSQL(QStringLiteral("SELECT 1"));
        FAIL() << "a terminated connection still answered";
    } catch (const EPgError& e) {
        EXPECT_FALSE(e.ConnectionUsable());
    }
    // The object has to take note of the loss itself: nobody called Disconnect, yet Connected must
    // not go on answering true.
    EXPECT_FALSE(FConn->Connected());
}

// COPY rows go in whole, in one round trip, larger than one piece sent; a
// bad row fails the copy with the server's error and stores nothing, and
// the connection goes on.
TEST_F(PgConnectionSuite, CopyRowsGoInWholeOrRaiseTheServersError)
{
    QByteArray sorok;
    for (int i = 1; i <= 40000; ++i)
        sorok += QByteArray::number(i) + "\tsor " + QByteArray::number(i) + " \\t\\\\ " + QByteArray(i % 7, 'x') + '\n';
    const quint64 eleje = FConn->RoundTrips();
    FConn->CopyIn(QStringLiteral("copy egyedi (kod, nev) from stdin"), sorok);
    EXPECT_EQ(FConn->RoundTrips() - eleje, 1u);
    // The sum of 1 to 40000 is 40000 * 40001 / 2 = 800020000, so a lost or doubled row shows up
    // even if the count happens to agree.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select count(*) || ' ' || sum(kod) from egyedi")).toString(),
              QStringLiteral("40000 800020000"));
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select nev from egyedi where kod = 9")).toString(),
              QStringLiteral("sor 9 \t\\ xx"));
    try {
        // The first line is valid and the second has a text where a number belongs. The unchanged
        // count at the end shows that the valid line was not kept either.
        FConn->CopyIn(QStringLiteral("copy egyedi (kod, nev) from stdin"), "40001\tj\nnem szam\tx\n");
        FAIL() << "no error for a bad row";
    } catch (const EPgError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("22P02"));
        EXPECT_TRUE(e.ConnectionUsable());
    }
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("select count(*) from egyedi")).toInt(), 40000);
}

TEST_F(PgConnectionSuite, UnreachableServerGivesAClearError)
{
    TPgConnection c;
    c.SetServer(QStringLiteral("127.0.0.1"));
    // Nothing is expected to listen on this port, so the attempt is refused at once and does not
    // have to wait for the timeout.
    c.SetPort(1);
    c.SetDatabase(QStringLiteral("tervix"));
    c.SetUsername(QStringLiteral("senki"));
    c.SetPassword(QStringLiteral("jelszo123"));
    c.SetConnectTimeout(5);
    try {
        c.Connect();
        FAIL() << "connected to a closed port";
    } catch (const EPgError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Cannot connect to the database server \"127.0.0.1\" (port 1, database \"tervix\"): ")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("jelszo123")));
        // No server has answered, so this state marks a failure to connect and not an error raised
        // by a statement.
        EXPECT_EQ(e.SqlState(), QStringLiteral("08001"));
        EXPECT_FALSE(e.ConnectionUsable());
    }
    EXPECT_FALSE(c.Connected());
    // A database name is never read as a connection string.
    TPgConnection d;
    // If this were taken as a connection string, the attempt would go to port 1 and be refused.
    // The server's answer that no such database exists proves that the whole text was used as a
    // name.
    d.SetDatabase(QStringLiteral("host=127.0.0.1 port=1 dbname=x"));
    const auto message = RaisedMessage<EPgError>([&] { d.Connect(); });
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("does not exist"))) << message->toStdString();
}

TEST_F(PgConnectionSuite, SslWithClientCertificateVerifiesTheServer)
{
    const tvxtest::SslSettings ssl = tvxtest::TestSsl();
    ASSERT_TRUE(ssl.Available()) << "scripts/test.sh exports the SSL settings";
    // The two connections differ in the root certificate alone, so the failure of the second can
    // only come from checking the server. The mode verify-full checks the host name besides the
    // chain, so ssl.Host has to be a name the server's certificate carries.
    auto make = [&](const QString& ca) {
        auto c = std::make_unique<TPgConnection>();
        c->SetServer(ssl.Host);
        c->SetPort(ssl.Port);
        c->SetDatabase(Db().Name());
        c->SetUsername(ssl.User);
        c->SetSSLMode(QStringLiteral("verify-full"));
        c->SetSSLRootCert(ca);
        c->SetSSLCert(ssl.CertFile);
        c->SetSSLKey(ssl.KeyFile);
        c->SetConnectTimeout(10);
        return c;
    };
    auto good = make(ssl.CaFile);
    good->Connect();
    EXPECT_TRUE(good->SslInUse());
    EXPECT_EQ(good->CurrentUser(), ssl.User);
    // Asks the server for its view of the session, so that the answer of SslInUse is not the only
    // evidence.
    EXPECT_EQ(good->QueryValue(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")).toBool(), true);
    auto foreign = make(ssl.ForeignCaFile);
    try {
        foreign->Connect();
        FAIL() << "the server was trusted with another CA";
    } catch (const EPgError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("08001"));
        // A wrong port or a refused login would fail to connect too. The word in the message ties
        // the failure to the certificate.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << e.Message().toStdString();
    }
    EXPECT_FALSE(foreign->Connected());
}

TEST_F(PgConnectionSuite, TransactionsAndTheTransactionObject)
{
    {
        TPgTransaction tr(FConn.get());
        EXPECT_TRUE(FConn->InTransaction());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'eldobva')"));
    }   // rolled back here
    EXPECT_FALSE(FConn->InTransaction());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("0"));
    {
        TPgTransaction tr(FConn.get());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'marad')"));
        // The second start is refused without harm to the open transaction: the row inserted
        // before it is still committed by the next line.
        EXPECT_THROW(FConn->StartTransaction(), EPgError);
        tr.Commit();
        EXPECT_FALSE(tr.Active());
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT nev FROM egyedi")), QStringLiteral("marad"));
    // Commit and Rollback differ when nothing is open. A commit that cannot happen is an error,
    // since the caller believes work was stored, while a rollback has already got what it wants
    // and may be called freely in clean-up.
    EXPECT_THROW(FConn->Commit(), EPgError);
    FConn->Rollback();   // nothing to roll back: no error
    // A transaction with a failed statement does not commit quietly.
    FConn->StartTransaction();
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (3, 'x')"));
    EXPECT_THROW(FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'dupla')")), EPgError);
    try {
        // To a COMMIT in a failed transaction the server answers ROLLBACK and reports no error.
        // The connection has to notice this and raise, or the caller would take row 3 for stored.
        FConn->Commit();
        FAIL() << "a failed transaction was reported committed";
    } catch (const EPgError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("40000"));
    }
    // The transaction is over although Commit raised, so the caller has nothing left to roll back.
    EXPECT_FALSE(FConn->InTransaction());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("1"));
}

TEST_F(PgConnectionSuite, NestedWorkThroughSavepointsRollsBackTheInnerPartOnly)
{
    auto names = [this] { return Db().QueryRows(QStringLiteral("SELECT nev FROM egyedi ORDER BY kod")); };
    {
        TPgTransaction outer(FConn.get());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'kint')"));
        {
            // With a transaction already open this mode sets a savepoint instead of beginning
            // another one, and Nested tells the two cases apart.
            TPgTransaction inner(FConn.get(), TPgTransactionMode::SavepointIfOpen);
            EXPECT_TRUE(inner.Nested());
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'bent')"));
            {
                TPgSavepoint deepest(FConn.get());
                FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (3, 'legbent')"));
                // A failed statement spoils only the innermost part.
                EXPECT_THROW(FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'dupla')")), EPgError);
            }   // rolled back to its savepoint here
            // Releases the savepoint only. Row 2 is not stored until the outer transaction
            // commits, and a rollback there would still remove it.
            inner.Commit();
        }
        {
            TPgSavepoint dropped(FConn.get());
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (4, 'eldobva')"));
            dropped.Rollback();
            EXPECT_FALSE(dropped.Active());
        }
        // Undoing a savepoint ends the inner part but not the transaction around it, so the outer
        // commit still has rows 1 and 2 to store.
        EXPECT_TRUE(FConn->InTransaction());
        outer.Commit();
    }
    EXPECT_EQ(names(), (QStringList{QStringLiteral("kint"), QStringLiteral("bent")}));
    EXPECT_THROW(TPgSavepoint(FConn.get()), EPgError) << "a savepoint needs an open transaction";
}

// A release that fails leaves the nested work to be undone: the rollback of
// the nested object, or its end, takes it back, and the outer one goes on.
TEST_F(PgConnectionSuite, AFailedReleaseLeavesTheNestedWorkToBeRolledBack)
{
    auto names = [this] { return Db().QueryRows(QStringLiteral("SELECT nev FROM egyedi ORDER BY kod")); };
    // Makes the release fail through the statement hook, while every other statement passes. The
    // error says that the connection is still usable, so the nested object has a live transaction
    // in which to undo its work.
    auto releaseFails = [this] {
        SetStatementHook(FConn.get(), [](const QString& Sql) {
            if (Sql.startsWith(QLatin1String("RELEASE")))
                throw EPgError(QStringLiteral("injected"), QStringLiteral("08006"), Sql, true);
        });
    };
    {
        TPgTransaction outer(FConn.get());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'kint')"));
        {
            TPgTransaction inner(outer, TPgNesting::Savepoint);
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'bent')"));
            releaseFails();
            EXPECT_THROW(inner.Commit(), EPgError);
            SetStatementHook(FConn.get(), {});
            // After a failed commit the object has to stay active. If it counted itself as
            // finished, neither Rollback nor its end would undo row 2, and the outer commit would
            // store it.
            EXPECT_TRUE(inner.Active());
            inner.Rollback();
        }
        {
            TPgSavepoint sp(FConn.get());
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (3, 'sp')"));
            releaseFails();
            EXPECT_THROW(sp.Commit(), EPgError);
            SetStatementHook(FConn.get(), {});
        }   // its end rolls it back
        // Both nested parts failed to release, one undone by an explicit Rollback and one by its
        // destructor, so row 1 alone is left to commit.
        outer.Commit();
    }
    EXPECT_EQ(names(), (QStringList{QStringLiteral("kint")}));
}

TEST_F(PgConnectionSuite, TransactionModesAgainstAnOpenTransaction)
{
    // Without an open transaction every mode begins one of its own.
    for (TPgTransactionMode mode : {TPgTransactionMode::New, TPgTransactionMode::JoinOrStart,
                                    TPgTransactionMode::SavepointIfOpen}) {
        // Nothing commits these objects, so each rolls back at the end of its turn and the next
        // one again finds no open transaction.
        TPgTransaction tr(FConn.get(), mode);
        EXPECT_TRUE(tr.Owns());
        EXPECT_TRUE(FConn->InTransaction());
    }
    EXPECT_FALSE(FConn->InTransaction());

    FConn->StartTransaction();
    // The constructor throws, so no object exists and no destructor runs. The transaction opened
    // by hand therefore stays as it was.
    EXPECT_THROW(TPgTransaction(FConn.get()), EPgError) << "a new one is refused beside an open one";
    EXPECT_TRUE(FConn->InTransaction());
    {
        // A joined object neither commits nor rolls back at its end. The row it inserts is stored
        // by the Commit that the opener of the transaction calls.
        TPgTransaction joined(FConn.get(), TPgTransactionMode::JoinOrStart);
        EXPECT_FALSE(joined.Owns());
        EXPECT_FALSE(joined.Nested());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'csatlakozott')"));
    }   // a joined one leaves the work to the owner, uncommitted or not
    EXPECT_TRUE(FConn->InTransaction());
    FConn->Commit();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("1"));
}

TEST_F(PgConnectionSuite, ATransactionObjectNeverEndsATransactionItDidNotBegin)
{
    auto stale = std::make_unique<TPgTransaction>(FConn.get());
    FConn->Rollback();   // ended elsewhere ...
    FConn->StartTransaction();   // ... and another one begun
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'masik')"));
    // The connection is in a transaction again, so InTransaction alone would not tell that it is a
    // different one. Current does, and Commit and the destructor have to go by it.
    EXPECT_FALSE(stale->Current());
    EXPECT_THROW(stale->Commit(), EDatabaseError);
    // Runs the destructor while the later transaction is open. A plain rollback here would throw
    // away a row that belongs to someone else.
    stale.reset();
    EXPECT_TRUE(FConn->InTransaction()) << "the later transaction is left to its owner";
    FConn->Commit();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("1"));

    // A connection freed before the object is no crash.
    auto other = std::make_unique<TPgConnection>();
    other->SetDatabase(Db().Name());
    other->Connect();
    // Declared after its connection but outliving it, because reset frees the connection first.
    // The object has to see the loss, since its destructor still runs at the end of the test.
    TPgTransaction orphan(other.get());
    other.reset();
    EXPECT_EQ(orphan.Connection(), nullptr);
}

TEST_F(PgConnectionSuite, AfterCommitWorkRunsOnlyForACommittedTransaction)
{
    QStringList ran;
    // The text is copied into the returned function, which may run long after this call has ended,
    // while the list is held by reference and has to outlive every transaction of the test.
    auto note = [&ran](const QString& what) { return [&ran, what] { ran << what; }; };
    RunAfterCommit(FConn.get(), note(QStringLiteral("azonnal")));
    EXPECT_EQ(ran, QStringList{QStringLiteral("azonnal")}) << "without a transaction it runs at once";
    ran.clear();
    {
        TPgTransaction tr(FConn.get());
        RunAfterCommit(FConn.get(), note(QStringLiteral("eldobva")));
    }   // rolled back
    {
        TPgTransaction tr(FConn.get());
        RunAfterCommit(FConn.get(), note(QStringLiteral("kint")));
        {
            TPgSavepoint sp(FConn.get());
            // Work queued after a savepoint belongs to it and is dropped when the savepoint is
            // undone, or the program would act on rows that were taken back.
            RunAfterCommit(FConn.get(), note(QStringLiteral("visszavonva")));
        }   // rolled back to the savepoint: its work goes with it
        {
            TPgTransaction inner(FConn.get(), TPgTransactionMode::SavepointIfOpen);
            RunAfterCommit(FConn.get(), note(QStringLiteral("bent")));
            // Releasing the savepoint passes its work to the outer transaction. It waits there
            // behind the work queued earlier, which gives the order kint, bent after the commit.
            inner.Commit();
        }
        EXPECT_TRUE(ran.isEmpty()) << "nothing runs before the commit";
        tr.Commit();
    }
    EXPECT_EQ(ran, (QStringList{QStringLiteral("kint"), QStringLiteral("bent")}));
    ran.clear();
    // A COMMIT that the server answers with ROLLBACK drops the work.
    FConn->StartTransaction();
    RunAfterCommit(FConn.get(), note(QStringLiteral("hibas")));
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'x')"));
    EXPECT_THROW(FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'dupla')")), EPgError);
    // The failed insert has turned the transaction into one that can only roll back. Commit
    // raises, and the work queued for success must not run.
    EXPECT_THROW(FConn->Commit(), EPgError);
    EXPECT_TRUE(ran.isEmpty());
    // A failing item reaches the error hook, not the committer, and the next one runs.
    QString error;
    SetAfterCommitErrorHandler(FConn.get(), [&error](const QString& message) { error = message; });
    FConn->StartTransaction();
    RunAfterCommit(FConn.get(), [] { throw Exception(QStringLiteral("nem ment el")); });
    RunAfterCommit(FConn.get(), note(QStringLiteral("utana")));
    // By the time the queued work runs, the transaction is already stored. An error passed on from
    // here would make the caller believe that the commit had failed.
    EXPECT_NO_THROW(FConn->Commit());
    EXPECT_EQ(error, QStringLiteral("nem ment el"));
    EXPECT_EQ(ran, QStringList{QStringLiteral("utana")});
}

TEST_F(PgConnectionSuite, RollbackWorkRunsOnlyForARolledBackTransaction)
{
    QStringList ran;
    auto note = [&ran](const QString& what) { return [&ran, what] { ran << what; }; };
    // Without a transaction there is nothing to roll back, so this work never runs. RunAfterCommit
    // does the opposite and runs its work at once.
    RunAfterRollback(FConn.get(), note(QStringLiteral("kint")));
    {
        TPgTransaction tr(FConn.get());
        RunAfterRollback(FConn.get(), note(QStringLiteral("elveszett")));
        tr.Commit();
    }
    EXPECT_TRUE(ran.isEmpty()) << "nothing without a transaction, nothing after a commit";
    {
        TPgTransaction tr(FConn.get());
        RunAfterRollback(FConn.get(), note(QStringLiteral("elso")));
        {
            TPgSavepoint sp(FConn.get());
            RunAfterRollback(FConn.get(), note(QStringLiteral("pont")));
        }
        // The work runs as soon as the savepoint is undone, while the outer transaction is still
        // open, and the item queued before the savepoint keeps waiting.
        EXPECT_EQ(ran, QStringList{QStringLiteral("pont")}) << "back to the savepoint: what was queued after it";
        {
            TPgSavepoint sp(FConn.get());
            RunAfterRollback(FConn.get(), note(QStringLiteral("elengedve")));
            sp.Commit();
        }
        EXPECT_EQ(ran.size(), 1) << "a released savepoint leaves its work to the transaction";
    }
    // Undoing goes backwards, like taking down what was built: elengedve was queued after elso and
    // so runs before it. The item pont comes first only because its savepoint was undone earlier.
    EXPECT_EQ(ran, (QStringList{QStringLiteral("pont"), QStringLiteral("elengedve"), QStringLiteral("elso")}))
        << "last queued first";
    ran.clear();
    // A COMMIT that the server answers with ROLLBACK runs it.
    FConn->StartTransaction();
    RunAfterRollback(FConn.get(), note(QStringLiteral("hibas")));
    // The division by zero fails the transaction, so the COMMIT after it ends in a rollback.
    EXPECT_THROW(FConn->ExecSQL(QStringLiteral("SELECT 1/0")), EPgError);
    EXPECT_THROW(FConn->Commit(), EPgError);
    EXPECT_EQ(ran, QStringList{QStringLiteral("hibas")});
}

TEST_F(PgConnectionSuite, AnObjectInsideAnotherJoinsItOrNestsInASavepoint)
{
    {
        TPgTransaction tr(FConn.get());
        {
            TPgTransaction joined(tr, TPgNesting::Join);
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'csatlakozott')"));
            // Rolling back a joined object undoes nothing by itself: row 1 is still there in the
            // query below. Code that needs to take back its own part has to ask for a savepoint.
            joined.Rollback();
        }
        EXPECT_TRUE(FConn->InTransaction()) << "a joined object leaves the end to the outer one";
        {
            TPgTransaction nested(tr, TPgNesting::Savepoint);
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'visszavont')"));
        }
        {
            TPgTransaction nested(tr, TPgNesting::Savepoint);
            FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (3, 'elengedett')"));
            nested.Commit();
        }
        // Row 2 is missing because its object ended without a commit and went back to its
        // savepoint. Row 3 was released and is kept for the outer transaction to decide.
        EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT string_agg(kod::text, ',' ORDER BY kod) FROM egyedi")),
                  QStringLiteral("1,3"));
        tr.Rollback();
        // The outer object has ended, so nothing is left to join. The constructor raises, since
        // work done under such an object would run with no transaction around it.
        EXPECT_THROW({ TPgTransaction t(tr, TPgNesting::Join); }, EDatabaseError) << "the outer one is no longer active";
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("0"))
        << "the outer rollback undoes joined and released work alike";
}

TEST_F(PgConnectionSuite, AnInsertFromNamedFieldsBindsEveryValueAndReturnsTheKey)
{
    // A temporary table is visible to its own session alone, so everything that reads sorok has to
    // go through FConn.
    FConn->ExecSQL(QStringLiteral("CREATE TEMP TABLE sorok (kod serial PRIMARY KEY, nev text, db integer DEFAULT 7,"
                                  " masolat text)"));
    // A text that would close a quoted literal and start another statement if it were pasted into
    // the SQL. Bound as a value, it has to come back unchanged.
    const QString csel = QStringLiteral("x'); DROP TABLE egyedi; --");
    const QVariant k1 = PgInsertRow(FConn.get(), QStringLiteral("sorok"),
                                    {{QStringLiteral("nev"), csel}, {QStringLiteral("db"), QVariant()}});
    // An insert without any named column is allowed, and each column then takes its default, here
    // the next key and 7 for db.
    const QVariant k2 = PgInsertRow(FConn.get(), QStringLiteral("sorok"), {});
    // A lookup column is filled by the server from another row: masolat gets the nev of the row in
    // sorok whose kod is k1, without the program reading it first.
    const QVariant k3 = PgInsertRow(FConn.get(), QStringLiteral("sorok"),
                                    {TPgColumnValue::Lookup(QStringLiteral("masolat"), QStringLiteral("sorok"),
                                                            QStringLiteral("nev"), QStringLiteral("kod"), k1)});
    EXPECT_EQ(k1.toInt(), 1);
    EXPECT_EQ(k2.toInt(), 2);
    EXPECT_EQ(k3.toInt(), 3);
    // concat_ws skips NULLs. Row 1 shows no db because a NULL was given for it, while row 2 shows
    // the default 7 because the column was not named at all.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT string_agg(concat_ws('|', kod, nev, db, masolat), ';' ORDER BY kod)"
                                               " FROM sorok")),
              QStringLiteral("1|") + csel + QStringLiteral(";2|7;3|7|") + csel)
        << "values bound as given, a NULL stays NULL, missing columns take their defaults";
    // The last argument chooses the column that is returned, so the result is the stored 5 and not
    // the key.
    EXPECT_EQ(PgInsertRow(FConn.get(), QStringLiteral("sorok"), {{QStringLiteral("db"), 5}}, QStringLiteral("db")).toInt(),
              5);
    // A name is an identifier, never SQL.
    EXPECT_THROW(PgInsertRow(FConn.get(), QStringLiteral("sorok"), {{QStringLiteral("nev) VALUES ('x'); --"), 1}}),
                 EPgError);
    // Also shows that egyedi still exists, so the text bound above was never run.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("0"));
}

TEST_F(PgConnectionSuite, AnInsertOfManyRowsSplitsAtTheParameterLimitAndRefusesRowsOfOtherColumns)
{
    FConn->ExecSQL(QStringLiteral("CREATE TEMP TABLE sorok (kod serial PRIMARY KEY, nev text, db integer DEFAULT 7,"
                                  " masolat text)"));
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'egy'), (2, 'ketto')"));
    // 12,000 rows of three values each are more than one statement may bind.
    std::vector<TPgRowValues> sorok;
    for (int i = 1; i <= 12000; ++i)
        sorok.push_back({{QStringLiteral("nev"), i == 5 ? QVariant(QStringLiteral("x'), (null); --")) : QVariant(i)},
                         {QStringLiteral("db"), i == 7 ? QVariant() : QVariant(i)},
                         TPgColumnValue::Lookup(QStringLiteral("masolat"), QStringLiteral("egyedi"),
                                                QStringLiteral("nev"), QStringLiteral("kod"), 1 + i % 3)});
    // Counts statements, so the test sees the split itself: 12,000 * 3 = 36,000 values go in two
    // inserts, and an empty list sends none.
    int utasitasok = 0;
    SetStatementHook(FConn.get(), [&utasitasok](const QString&) { ++utasitasok; });
    EXPECT_EQ(PgInsertRows(FConn.get(), QStringLiteral("sorok"), sorok), 12000);
    EXPECT_EQ(utasitasok, 2);
    EXPECT_EQ(PgInsertRows(FConn.get(), QStringLiteral("sorok"), {}), 0);
    EXPECT_EQ(utasitasok, 2) << "no rows, no statement";
    SetStatementHook(FConn.get(), {});
    // The numbers 1 to 12000 add up to 72006000, less the 7 of the row given a NULL. The lookup
    // keys 1, 2 and 3 come 4000 times each, and key 3 has no row in egyedi, which leaves 8000
    // copies.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT concat_ws(';', count(*), sum(db), count(db),"
                                               " count(*) FILTER (WHERE masolat = 'egy'), count(masolat))"
                                               " FROM sorok")),
              QStringLiteral("12000;72005993;11999;4000;8000"))
        << "every row in order, a NULL stays NULL, a lookup finds its row or gives NULL";
    // Row 5 got key 5, so the rows kept their order across the insert, and its text was bound and
    // not read as SQL.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT nev FROM sorok WHERE kod = 5")),
              QStringLiteral("x'), (null); --"));

    // Every row names the same columns in the same order.
    for (const std::vector<TPgRowValues>& rossz :
         {std::vector<TPgRowValues>{{{QStringLiteral("nev"), 1}}, {{QStringLiteral("db"), 1}}},
          std::vector<TPgRowValues>{{{QStringLiteral("nev"), 1}, {QStringLiteral("db"), 1}},
                                    {{QStringLiteral("db"), 1}, {QStringLiteral("nev"), 1}}},
          std::vector<TPgRowValues>{{{QStringLiteral("nev"), 1}},
                                    {{QStringLiteral("nev"), 1}, {QStringLiteral("db"), 1}}},
          std::vector<TPgRowValues>{{{QStringLiteral("masolat"), 1}},
                                    {TPgColumnValue::Lookup(QStringLiteral("masolat"), QStringLiteral("egyedi"),
                                                            QStringLiteral("nev"), QStringLiteral("kod"), 1)}},
          std::vector<TPgRowValues>{{}}})
        EXPECT_THROW(PgInsertRows(FConn.get(), QStringLiteral("sorok"), rossz), EDatabaseError);
    // The batches refused above differ in names, order or number of columns, mix a value with a
    // lookup, or name no column. None of them may leave rows behind, not even the first row that
    // looked fine.
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT count(*) FROM sorok")).toInt(), 12000);
}

TEST_F(PgConnectionSuite, ManyRowsGoAsColumnArraysAndLandAsRowsOfValuesWould)
{
    for (const char* t : {"tomb", "sorok"})
        FConn->ExecSQL(QStringLiteral("CREATE TEMP TABLE %1 (kod serial PRIMARY KEY, n integer, b bigint,"
                                      " f double precision, m numeric(18,4), s varchar(20), d date, ts timestamp,"
                                      " ok boolean, sz integer, masolat text, ures integer DEFAULT 7,"
                                      " nz double precision, kn integer, kf double precision, ks varchar(20),"
                                      " kts timestamp, kok boolean, ksz integer, km text)")
                           .arg(QLatin1String(t)));
    FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'egy'), (2, 'ketto')"));
    // Quotes, backslashes and braces have a meaning inside an array literal, so these texts come
    // back changed if an element is not escaped.
    const QStringList szovegek{QStringLiteral("a'b"), QStringLiteral("\\x\""), QString(), QStringLiteral("{1,2}"),
                               QStringLiteral("árvíztűrő")};
    std::vector<TPgRowValues> sorok;
    for (int i = 0; i < 120; ++i)
        sorok.push_back({{QStringLiteral("n"), i},
                         {QStringLiteral("b"), i % 2 ? QVariant(i) : QVariant(qint64(5000000000) + i)},
                         {QStringLiteral("f"), i == 3 ? QVariant() : QVariant(0.1 * i)},
                         {QStringLiteral("m"), 1234.56785 + i / 3.0},
                         {QStringLiteral("s"), i == 4 ? QVariant() : QVariant(szovegek[i % 5])},
                         {QStringLiteral("d"), QDate(2024, 1, 1).addDays(i)},
                         {QStringLiteral("ts"), QDateTime(QDate(2024, 3, 31), QTime(1, 30).addSecs(i * 600))},
                         {QStringLiteral("ok"), i % 3 == 0},
                         {QStringLiteral("sz"), QString::number(42 + i)},
                         TPgColumnValue::Lookup(QStringLiteral("masolat"), QStringLiteral("egyedi"),
                                                QStringLiteral("nev"), QStringLiteral("kod"), 1 + i % 3),
                         {QStringLiteral("ures"), QVariant()},
                         // Zero and minus zero are not one value; the columns after it are.
                         {QStringLiteral("nz"), i % 2 ? -0.0 : 0.0},
                         {QStringLiteral("kn"), 7},
                         {QStringLiteral("kf"), -0.0},
                         {QStringLiteral("ks"), i % 2 ? QString() : QStringLiteral("")},
                         {QStringLiteral("kts"), QDateTime(QDate(2024, 3, 31), QTime(12, 0))},
                         {QStringLiteral("kok"), false},
                         {QStringLiteral("ksz"), QStringLiteral("42")},
                         TPgColumnValue::Lookup(QStringLiteral("km"), QStringLiteral("egyedi"), QStringLiteral("nev"),
                                                QStringLiteral("kod"), 2)});
    int utasitasok = 0;
    // The two ways of inserting give equal rows, so the number of statements is what shows that
    // they took different paths. The counter runs on through all three inserts.
    SetStatementHook(FConn.get(), [&utasitasok](const QString&) { ++utasitasok; });
    EXPECT_EQ(PgInsertRows(FConn.get(), QStringLiteral("tomb"), sorok), 120);
    EXPECT_EQ(utasitasok, 2) << "the text column's type, then one insert";
    // Fewer rows a statement go as rows of values.
    for (size_t i = 0; i < sorok.size(); i += 40)
        EXPECT_EQ(PgInsertRows(FConn.get(), QStringLiteral("sorok"),
                               std::vector<TPgRowValues>(sorok.begin() + qsizetype(i), sorok.begin() + qsizetype(i) + 40)),
                  40);
    // The same 120 rows in batches of 40 add three statements to the two before. No type is looked
    // up for them, although they hold the same text values.
    EXPECT_EQ(utasitasok, 5);
    std::vector<TPgRowValues> szamok(60, TPgRowValues{{QStringLiteral("n"), 1}, {QStringLiteral("ures"), QVariant()}});
    EXPECT_EQ(PgInsertRows(FConn.get(), QStringLiteral("tomb"), szamok), 60);
    EXPECT_EQ(utasitasok, 6) << "typed values need no look-up";
    SetStatementHook(FConn.get(), {});
    // concat_ws leaves NULLs out, which could hide a value that moved to the next column. The IS
    // NULL flags and the coalesce make the NULLs of s, f, ks and ures visible. The limit on kod
    // keeps out the 60 rows that only tomb got.
    const QString tartalom = QStringLiteral("SELECT string_agg(concat_ws('|', kod, n, b, f, m, s, d, ts, ok, sz, masolat,"
                                            " coalesce(ures, -1), s IS NULL, f IS NULL, nz, kn, kf, ks IS NULL, kts,"
                                            " kok, ksz, km), ';' ORDER BY kod) FROM %1 WHERE kod <= 120");
    const QString tomb = FConn->QueryValue(tartalom.arg(QStringLiteral("tomb"))).toString();
    EXPECT_EQ(tomb, FConn->QueryValue(tartalom.arg(QStringLiteral("sorok"))).toString());
    // Fixed text besides the comparison, since both ways could be wrong alike. It pins the
    // rounding to four decimals, 1234.56785 to 1234.5679, and the minus zero of kf, which must not
    // turn into zero.
    EXPECT_TRUE(tomb.startsWith(QStringLiteral("1|0|5000000000|0|1234.5679|a'b|2024-01-01|2024-03-31 01:30:00|t|42|egy|-1|f|f|0|7|-0|f|"
                                               "2024-03-31 12:00:00|f|42|ketto;"
                                               "2|1|1|0.1|1234.9012|\\x\"|")))
        << tomb.left(120).toStdString();
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT count(*) FROM tomb WHERE kod > 120 AND n = 1 AND ures IS NULL"))
                  .toInt(),
              60);
}

TEST_F(PgConnectionSuite, TheStatementHookFailsTheNthStatement)
{
    int seen = 0;
    SetStatementHook(FConn.get(), [&seen](const QString& sql) {
        // Fails the third statement alone. The rollback sent when the transaction object ends is a
        // later one and passes, so the clean-up works as it would after a real error.
        if (++seen == 3)
            throw EPgError(QStringLiteral("injected"), QStringLiteral("58000"), sql, true);
    });
    {
        TPgTransaction tr(FConn.get());   // BEGIN is the first
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (1, 'egy')"));
        EXPECT_EQ(RaisedMessage([this] { FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (2, 'ketto')")); }),
                  QStringLiteral("injected"));
    }
    SetStatementHook(FConn.get(), {});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("0"));
    // A COMMIT refused before it reaches the server still ends the transaction.
    {
        TPgTransaction tr(FConn.get());
        FConn->ExecSQL(QStringLiteral("INSERT INTO egyedi VALUES (3, 'harom')"));
        SetStatementHook(FConn.get(), [](const QString& sql) {
            // Compares the whole text, so the rollback and the statements around the commit are
            // not affected.
            if (sql == QStringLiteral("COMMIT"))
                throw EPgError(QStringLiteral("injected"), QStringLiteral("58000"), sql, true);
        });
        EXPECT_THROW(tr.Commit(), EPgError);
        SetStatementHook(FConn.get(), {});
        // Even though COMMIT was never carried out, the connection must not stay in the
        // transaction, or the next statements would join work that the caller believes is over.
        EXPECT_FALSE(FConn->InTransaction());
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM egyedi")), QStringLiteral("0"));
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT 1")).toInt(), 1);
}

TEST_F(PgConnectionSuite, NoticesReachTheProgram)
{
    std::vector<QString> notices;
    FConn->OnNotice = [&](TPgConnection*, const QString& severity, const QString& message) {
        notices.push_back(severity + QLatin1Char(':') + message);
    };
    // One statement raises two messages of different severity. Both have to reach the handler in
    // order, and the server has already put the 1 in place of the percent sign.
    FConn->ExecSQL(QStringLiteral("DO $$ BEGIN RAISE NOTICE 'első %', 1; RAISE WARNING 'második'; END $$"));
    EXPECT_EQ(notices, (std::vector<QString>{QStringLiteral("NOTICE:első 1"), QStringLiteral("WARNING:második")}));
}

TEST_F(PgConnectionSuite, NotificationsArriveThroughTheEventLoop)
{
    std::vector<TPgNotification> got;
    FConn->OnNotification = [&](TPgConnection*, const TPgNotification& n) { got.push_back(n); };
    // The channel name has letters outside ASCII, so it must be treated alike by Listen and Notify
    // and come back unchanged in the notification.
    FConn->Listen(QStringLiteral("tvx_értesítés"));
    auto other = Db().Connect();
    other->Notify(QStringLiteral("tvx_értesítés"), QStringLiteral("partner:42"));
    ASSERT_TRUE(WaitFor([&] { return !got.empty(); }, 5000)) << "no notification through the event loop";
    EXPECT_EQ(got[0].Channel, QStringLiteral("tvx_értesítés"));
    EXPECT_EQ(got[0].Payload, QStringLiteral("partner:42"));
    // The process id is that of the sender, by which a program can tell its own notifications from
    // those of others.
    EXPECT_EQ(got[0].ProcessId, other->BackendPid());

    // Read along with a result: delivered by the event loop, not inside the statement.
    got.clear();
    other->Notify(QStringLiteral("tvx_értesítés"), QStringLiteral("második"));
    // A plain sleep, without the event loop, gives the notification time to reach the socket. The
    // next query then reads it together with its result, and the handler must still not be called
    // in the middle of that statement.
    QThread::msleep(200);
    EXPECT_EQ(FConn->QueryValue(QStringLiteral("SELECT 1")).toInt(), 1);
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(WaitFor([&] { return !got.empty(); }, 5000));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Payload, QStringLiteral("második"));

    // And by an explicit poll.
    got.clear();
    other->Notify(QStringLiteral("tvx_értesítés"), QStringLiteral("harmadik"));
    int polled = 0;
    // Polls for about two seconds at most, sleeping between tries, so the event loop never runs
    // here. The handler call therefore comes from PollNotifications, whose result is the number
    // delivered.
    for (int i = 0; i < 100 && polled == 0; ++i) {
        polled = FConn->PollNotifications();
        if (!polled)
            QThread::msleep(20);
    }
    EXPECT_EQ(polled, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Payload, QStringLiteral("harmadik"));
    FConn->Unlisten(QStringLiteral("tvx_értesítés"));
}

TEST_F(PgConnectionSuite, LargeObjectOf64MiBInPiecesKeepsMemoryFlat)
{
    constexpr qint64 kSize = 64ll * 1024 * 1024;
    constexpr int kChunk = 2 * 1024 * 1024;
    TPgLargeObject outside(FConn.get());
    // The server keeps the descriptor of an open large object only until the transaction ends, so
    // the class refuses to start without one.
    EXPECT_THROW(outside.Create(), EDatabaseError);   // needs a transaction

    quint32 oid = 0;
    QByteArray written;
    // Taken before the first transfer, so the growth measured later belongs to writing and reading
    // and not to what earlier tests had already used.
    const qint64 rssBefore = RssBytes();
    qint64 peak = rssBefore;
    {
        TPgTransaction tr(FConn.get());
        TPgLargeObject lo(FConn.get());
        oid = lo.Create();
        ASSERT_NE(oid, 0u);
        lo.Open(TPgLargeObject::lomWrite);
        TPatternDevice source(kSize);
        // The 64 MiB go over in 32 pieces of 2 MiB, and the source makes each piece only when it
        // is asked for.
        EXPECT_EQ(lo.WriteFrom(&source, kChunk), kSize);
        written = source.Hash();
        lo.Close();
        peak = std::max(peak, RssBytes());
        tr.Commit();
    }
    {
        // Reading happens in a second transaction and through a new object that knows only the
        // oid, so what is compared was really committed.
        TPgTransaction tr(FConn.get());
        TPgLargeObject lo(FConn.get(), oid);
        lo.Open(TPgLargeObject::lomRead);
        EXPECT_EQ(lo.Size(), kSize);
        THashDevice sink;
        EXPECT_EQ(lo.ReadTo(&sink, kChunk), kSize);
        // Equal hashes on both sides prove the content byte for byte, without either side keeping
        // 64 MiB in memory, which would spoil the measurement.
        EXPECT_EQ(sink.Hash(), written);
        peak = std::max(peak, sink.PeakRss);
        // Pieces from the middle.
        EXPECT_EQ(lo.Seek(kSize - 10), kSize - 10);
        char tail[64];
        // Only 10 bytes are left after the seek, so a read of 64 returns 10, and the next one
        // returns 0 at the end, which is not an error.
        EXPECT_EQ(lo.Read(tail, sizeof tail), 10);
        EXPECT_EQ(lo.Read(tail, sizeof tail), 0);
        EXPECT_EQ(lo.Tell(), kSize);
        tr.Commit();
    }
    RecordProperty("rss_growth_kib", int((peak - rssBefore) / 1024));
    // Memory grows by a few pieces at most, not by the object's size.
    EXPECT_LT(peak - rssBefore, 24ll * 1024 * 1024) << "RSS grew by " << (peak - rssBefore) / 1024 << " KiB";
    {
        TPgTransaction tr(FConn.get());
        TPgLargeObject lo(FConn.get(), oid);
        // Large objects are not rows of egyedi, so emptying that table would not remove this one.
        // It has to be unlinked, and committed, by the test itself.
        lo.Unlink();
        tr.Commit();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM pg_largeobject_metadata WHERE oid = %1").arg(oid)),
              QStringLiteral("0"));
}

}  // namespace test_pgconnection

#include "test_pgconnection.moc"

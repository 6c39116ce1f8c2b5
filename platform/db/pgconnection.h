#pragma once
// The PostgreSQL connection over libpq: connect parameters (hosts, SSL with
// client certificates), transactions, notices and LISTEN / NOTIFY
// notifications through the Qt event loop, and the one database error class.

#include "platform/db/fields.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QSocketNotifier;
class TDataSet;
struct pg_conn;
struct pg_result;

namespace pgintern {
struct TPgAccess;
struct TCatalogCache;
struct TDeferredPost;
}

// Errors of the server and of the connection. SqlState is the server's
// SQLSTATE ("08001" when the server cannot be reached, empty when libpq gave
// none); Statement the SQL sent (values never, they travel as parameters);
// ConnectionUsable whether the connection can take further statements.
class EPgError : public EDatabaseError {
public:
    EPgError(const QString& message, const QString& sqlState, const QString& statement, bool connectionUsable,
             const QString& detail = QString(), const QString& hint = QString());
    QString ClassName() const override { return QStringLiteral("EPgError"); }
    const QString& SqlState() const { return FSqlState; }
    const QString& Statement() const { return FStatement; }
    bool ConnectionUsable() const { return FConnectionUsable; }
    const QString& Detail() const { return FDetail; }
    const QString& Hint() const { return FHint; }

private:
    QString FSqlState, FStatement, FDetail, FHint;
    bool FConnectionUsable;
};

struct TPgNotification {
    QString Channel;
    QString Payload;
    int ProcessId = 0;   // backend that sent it
};

class TPgConnection : public QObject {
    Q_OBJECT
public:
    explicit TPgConnection(QObject* owner = nullptr);
    ~TPgConnection() override;

    // Connect parameters; an empty value (0 for numbers) leaves libpq's own
    // default, which includes the PGHOST / PGPORT / PGUSER ... environment.
    // Server may list several hosts ("db1,db2") and Port as many ports.
    const QString& Server() const { return FServer; }
    void SetServer(const QString& v) { FServer = v; }
    const QString& Port() const { return FPort; }
    void SetPort(const QString& v) { FPort = v; }
    void SetPort(int v) { FPort = v > 0 ? QString::number(v) : QString(); }
    const QString& Database() const { return FDatabase; }
    void SetDatabase(const QString& v) { FDatabase = v; }
    const QString& Username() const { return FUsername; }
    void SetUsername(const QString& v) { FUsername = v; }
    void SetPassword(const QString& v) { FPassword = v; }
    const QString& ApplicationName() const { return FApplicationName; }
    void SetApplicationName(const QString& v);
    // "disable", "allow", "prefer", "require", "verify-ca", "verify-full".
    const QString& SSLMode() const { return FSSLMode; }
    void SetSSLMode(const QString& v) { FSSLMode = v; }
    const QString& SSLRootCert() const { return FSSLRootCert; }   // CA file
    void SetSSLRootCert(const QString& v) { FSSLRootCert = v; }
    const QString& SSLCert() const { return FSSLCert; }           // client certificate
    void SetSSLCert(const QString& v) { FSSLCert = v; }
    const QString& SSLKey() const { return FSSLKey; }             // client key
    void SetSSLKey(const QString& v) { FSSLKey = v; }
    int ConnectTimeout() const { return FConnectTimeout; }         // seconds
    void SetConnectTimeout(int seconds) { FConnectTimeout = seconds; }

    // Raises EPgError ("Cannot connect to the database server ...") on failure.
    void Connect();
    // Closes the queries of the connection, then the connection.
    void Disconnect();
    bool Connected() const;
    void SetConnected(bool value) { value ? Connect() : Disconnect(); }

    // Server facts of the open connection.
    int BackendPid() const;
    int ServerVersion() const;    // 150004 for 15.4
    bool SslInUse() const;
    QString CurrentDatabase() const;
    QString CurrentUser() const;

    // Transactions. StartTransaction raises when one is open; Commit raises
    // when none is open and when the server rolled the transaction back
    // (an earlier statement of it failed). Rollback without one does nothing.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // Counts the transactions begun through StartTransaction, so that an
    // object can tell its own transaction from a later one.
    quint64 TransactionSerial() const { return FTransactionSerial; }
    // Requests sent to the server so far (statements, prepares, describes);
    // benchmarks count round trips with it.
    quint64 RoundTrips() const { return FRoundTrips; }
    // Statements sent so far; with posts sent together more than round trips.
    quint64 StatementsSent() const { return FStatementsSent; }
    // Statements handed to the connection that may change data, counted
    // when handed over (a post waiting in a batch among them): all but
    // SELECT, VALUES, TABLE, SHOW, FETCH, DECLARE, CLOSE, EXPLAIN, BEGIN,
    // START, SAVEPOINT and RELEASE; a SELECT counts as a read whatever
    // functions it calls. Rows read ahead stay valid while it stands still.
    quint64 WritesSent() const { return FWritesSent; }

    // Posts sent together. While a batch is open (BeginPostBatch, or a
    // TPgPostBatch) and a transaction is open, an update or delete that a
    // query posts by its primary key waits and goes to the server with the
    // next statement of the connection, the next Commit or FlushPosts, in
    // one round trip (a pipeline ending in one sync). A waiting post that
    // fails (or finds no row) raises there, from that statement, which then
    // does not run; the transaction is lost as with any failed statement.
    // What the server stored comes back into the record when it is still
    // in its data set; a rollback drops the waiting posts. Inserts, and
    // posts by other keys, go at once. Batches nest; the last EndPostBatch
    // sends what waits.
    void BeginPostBatch();
    void EndPostBatch();
    void FlushPosts();
    int WaitingPosts() const;

    // Statements with positional parameters ($1, $2 ...), bound, never
    // spliced. ExecSQL returns the rows affected; QueryValue wants exactly
    // one row of one column and raises otherwise.
    int ExecSQL(const QString& sql, const QVariantList& params = QVariantList());
    // "copy ... from stdin" with Rows in COPY's text format, in one round
    // trip: the rows stream while the server stores them. Raises EPgError
    // as a failed statement does.
    void CopyIn(const QString& sql, const QByteArray& Rows);
    QVariant QueryValue(const QString& sql, const QVariantList& params = QVariantList());
    // The first row of a statement that gives at most one (empty without
    // rows; more than one raises), kept on the server as a prepared
    // statement of this connection from its first run on: a statement run
    // very often is parsed once, and planned again only while the server
    // has not settled on a generic plan. Made again on a new connection;
    // one per distinct text and parameter types.
    QVariantList QueryRowPrepared(const QString& sql, const QVariantList& params = QVariantList());
    // A statement whose result only has to succeed (a lock, a setting, a
    // write whose keys the caller has): inside a transaction it waits and
    // goes to the server with the next statement of the connection, in its
    // pipeline, as a waiting post does (failing there); at once outside one.
    // rows >= 0: the rows it must touch or return, another count raises.
    void ExecSQLWithNext(const QString& sql, const QVariantList& params = QVariantList(), int rows = -1);
    // An identifier in double quotes ("a""b" for a"b).
    static QString QuoteIdent(const QString& name);

    // LISTEN / NOTIFY. Notifications arrive through the Qt event loop (the
    // connection's socket is watched) and through PollNotifications, which
    // reads what is waiting and delivers it at once.
    void Listen(const QString& channel);
    void Unlisten(const QString& channel);
    void Notify(const QString& channel, const QString& payload = QString());
    int PollNotifications();
    std::function<void(TPgConnection* sender, const TPgNotification& notification)> OnNotification;
    // Server notices (WARNING, NOTICE ...), delivered after the statement that raised them.
    std::function<void(TPgConnection* sender, const QString& severity, const QString& message)> OnNotice;

    std::function<void(TPgConnection* sender)> AfterConnect;
    std::function<void(TPgConnection* sender)> BeforeDisconnect;

    pg_conn* Handle() const { return FConn; }

    // Asks the server to stop the statement the connection is running; the
    // statement then fails with EPgError (SQLSTATE 57014, "canceling
    // statement due to user request") and the connection stays usable.
    // Safe to call from any thread (a progress window's STOP, a watchdog)
    // while another one waits for the statement. The request is sent again
    // until the statement ends, as one that reaches the server before the
    // statement has begun there is dropped. Returns whether a statement was
    // running and the request reached the server (false when not connected
    // or between statements).
    bool CancelQuery();

    // Catalog facts of permanent tables (their columns and keys) are read
    // once per connection: the client changes no permanent table while it
    // runs. The cache empties when the connection is made or closed and
    // after an ALTER or DROP sent on it; code that changes a table through
    // another connection (a test fixture) empties it here.
    void ClearCatalogCache();
    // The column names of the ordinary table of schema public whose name
    // matches `name` regardless of case, from that cache; empty when there
    // is no such table (temporary tables are not looked at).
    QStringList PublicTableColumns(const QString& name);

private:
    friend struct pgintern::TPgAccess;
    friend class TPgPostBatch;
    void CheckConnected() const;
    pg_result* Execute(const QString& sql, int count, const unsigned* types, const char* const* values,
                       const int* lengths, const int* formats, bool allowMulti, bool prepared = false);
    // The waiting posts, then the statement (when given; kept prepared when
    // asked), in one pipeline; the statement's result.
    pg_result* ExecuteAfterPosts(const QString* sql, int count, const unsigned* types, const char* const* values,
                                 const int* lengths, const int* formats, bool prepared = false);
    // The steps after a statement succeeded; its result.
    pg_result* Finished(pg_result* result, const QString& sql, bool allowMulti);
    [[noreturn]] void RaiseResultError(pg_result* result, const QString& sql);
    void AfterStatement();
    void CollectNotifications();
    void DeliverNotifications();
    void DeliverNotices();
    void SocketActivated();
    void RegisterDataSet(TDataSet* dataSet);
    void UnregisterDataSet(TDataSet* dataSet);
    static void NoticeReceiver(void* arg, const pg_result* result);

    QString FServer, FPort, FDatabase, FUsername, FPassword, FApplicationName;
    QString FSSLMode, FSSLRootCert, FSSLCert, FSSLKey;
    int FConnectTimeout = 0;
    pg_conn* FConn = nullptr;
    QSocketNotifier* FNotifier = nullptr;
    std::vector<TPgNotification> FPendingNotifications;
    std::vector<std::pair<QString, QString>> FPendingNotices;
    bool FDeliveryQueued = false;
    quint64 FTransactionSerial = 0;
    quint64 FRoundTrips = 0;
    quint64 FStatementsSent = 0;
    quint64 FWritesSent = 0;
    int FPostBatches = 0;
    std::vector<pgintern::TDeferredPost> FPosts;
    std::vector<TDataSet*> FDataSets;
    struct TCancel;
    std::unique_ptr<TCancel> FCancel;
    std::unique_ptr<pgintern::TCatalogCache> FCatalog;
    // The prepared statements of the session: text and parameter types to name.
    QHash<QByteArray, QByteArray> FPrepared;
};

// A post batch of a connection for the life of the object (see
// TPgConnection::BeginPostBatch). Leaving normally sends what waits;
// leaving by an exception drops it (the transaction it belongs to rolls
// back).
class TPgPostBatch {
public:
    explicit TPgPostBatch(TPgConnection* connection);
    ~TPgPostBatch() noexcept(false);
    TPgPostBatch(const TPgPostBatch&) = delete;
    TPgPostBatch& operator=(const TPgPostBatch&) = delete;

private:
    TPgConnection* FConnection;
    int FExceptions;
};

// The connection of queries and statements that have none of their own;
// the framework supplies it once its connection is made.
using TPgConnectionProvider = std::function<TPgConnection*()>;
void SetDefaultPgConnectionProvider(TPgConnectionProvider provider);
TPgConnection* DefaultPgConnection();

/*
 * Runs statements over one libpq connection and keeps the state tied to its session: prepared
 * names, cached catalog data, waiting posts, notices and notifications. Execute sends a statement
 * alone or, when posts wait in FPosts, lets ExecuteAfterPosts send them together in one pipeline.
 * Success leads to Finished, which settles after-commit work and then delivers notices; failure
 * leads to RaiseResultError, which throws. TCancel holds what other threads may touch while this
 * one waits for a result. Notifications are queued for the event loop, so their handlers do not
 * interrupt a caller's statement.
 */
#include "platform/db/pgconnection.h"

#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/internal/pgintern.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

#include <libpq/libpq-fs.h>

#include <QScopeGuard>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <functional>
#include <mutex>

using pgintern::BeforeRequest;
using pgintern::BindValue;
using pgintern::ColumnInfoOf;
using pgintern::ConnError;
using pgintern::Decode;
using pgintern::TCatalogCache;
using pgintern::TColumnInfo;
using pgintern::TPgAccess;
using pgintern::TPgBoundParam;
using pgintern::TPgResultPtr;

namespace {

// A local static is built on first use, so a provider can be set while other static objects are
// still being initialised.
TPgConnectionProvider& Provider()
{
    static TPgConnectionProvider p;
    return p;
}

// A field the server did not send becomes an empty string, which the callers test for.
QString ResultField(const PGresult* r, int code)
{
    const char* v = PQresultErrorField(r, code);
    return v ? QString::fromUtf8(v) : QString();
}

// As PQexec after the statement is sent: its last result (of the last of
// several sent as one text), waiting on the socket so that waiting() runs
// meanwhile at short intervals.
void WaitUntilReadable(PGconn* conn, const std::function<void()>& waiting)
{
    while (PQisBusy(conn) && PQsocket(conn) >= 0) {
        pollfd watch{PQsocket(conn), POLLIN, 0};
        const int ready = ::poll(&watch, 1, 20);
        // An interrupted poll (EINTR) is no error: nothing is read, waiting() runs and the loop
        // polls again. A timeout after 20 ms takes the same path.
        if (ready < 0 && errno != EINTR)
            break;   // PQgetResult reports the broken connection
        if (ready > 0 && !PQconsumeInput(conn))
            break;
        waiting();
    }
}

// The caller owns the result, which is null when there was none. Earlier results are freed as
// later ones arrive; PQclear accepts the null of the first round.
PGresult* WaitForLastResult(PGconn* conn, const std::function<void()>& waiting)
{
    PGresult* last = nullptr;
    for (;;) {
        WaitUntilReadable(conn, waiting);
        PGresult* r = PQgetResult(conn);
        if (!r)
            return last;
        PQclear(last);
        last = r;
        const ExecStatusType st = PQresultStatus(r);
        // In a COPY state PQgetResult would return the same state again without end, and the
        // caller has to move the data first. A broken connection ends the loop as well.
        if (st == PGRES_COPY_IN || st == PGRES_COPY_OUT || st == PGRES_COPY_BOTH || PQstatus(conn) == CONNECTION_BAD)
            return last;
    }
}

// The first word of a statement, upper-case.
QByteArray FirstWord(const QByteArray& text)
{
    // Opening brackets are skipped too, so "(SELECT 1) UNION ..." gives SELECT. A text that begins
    // with a comment gives an empty word, which ReadsOnly takes for a write.
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t' || text[i] == '\r' || text[i] == '('))
        ++i;
    int j = i;
    while (j < text.size() && ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= 'A' && text[j] <= 'Z')))
        ++j;
    return text.mid(i, j - i).toUpper();
}

// Whether a statement beginning with this word leaves the data as it is.
bool ReadsOnly(const QByteArray& word)
{
    // A word that is not listed counts as a write; WITH is one of these, since such a statement
    // may also change data.
    static const QByteArray words[] = {"SELECT", "VALUES",  "TABLE", "SHOW",      "FETCH",  "DECLARE",
                                       "CLOSE",  "EXPLAIN", "BEGIN", "START", "SAVEPOINT", "RELEASE"};
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The parameters of a statement as libpq takes them.
struct TSendArrays {
    // Values points into the byte arrays of params, so params must stay alive and unchanged until
    // the statement is sent. NULL is passed as a null pointer, whatever the value holds.
    explicit TSendArrays(const std::vector<TPgBoundParam>& params)
    {
        for (const TPgBoundParam& p : params) {
            Types.push_back(p.Type);
            Values.push_back(p.Null ? nullptr : p.Value.constData());
            Lengths.push_back(int(p.Value.size()));
            Formats.push_back(p.Binary ? 1 : 0);
        }
    }
    std::vector<unsigned> Types;
    std::vector<const char*> Values;
    std::vector<int> Lengths, Formats;
};

// The key of a prepared statement: the text and the parameters' types,
// which the server fixes when it prepares.
QByteArray PreparedKey(const QByteArray& text, const unsigned* types, int count)
{
    // The zero byte separates the text from the raw type oids. The same text with an integer and
    // with a text parameter gives two keys and so two prepared statements.
    QByteArray key = text;
    key.append('\0').append(reinterpret_cast<const char*>(types), qsizetype(sizeof(unsigned)) * count);
    return key;
}

// A null result counts as a failure, an empty query as a success. PGRES_PIPELINE_ABORTED is not a
// success either, so the pipeline code tests for it separately.
bool Succeeded(const PGresult* r)
{
    const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
}

}  // namespace

// libpq ends its messages with a line break, which is trimmed here.
QString pgintern::ConnError(PGconn* c)
{
    return QString::fromUtf8(PQerrorMessage(c)).trimmed();
}

// ---------------------------------------------------------------- EPgError

EPgError::EPgError(const QString& message, const QString& sqlState, const QString& statement,
                   bool connectionUsable, const QString& detail, const QString& hint)
    : EDatabaseError(message), FSqlState(sqlState), FStatement(statement), FDetail(detail), FHint(hint),
      FConnectionUsable(connectionUsable)
{
}

// ---------------------------------------------------------------- default connection

void SetDefaultPgConnectionProvider(TPgConnectionProvider provider) { Provider() = std::move(provider); }

TPgConnection* DefaultPgConnection() { return Provider() ? Provider()() : nullptr; }

// ---------------------------------------------------------------- TPgConnection

// The cancel handle of the open connection and the state of the statement
// in flight, shared with the threads that cancel it.
//
// A cancel request that reaches the server before the statement has begun
// there is dropped (the server answers it all the same), so a request stays
// wanted until the statement's result is in, and the thread that waits for
// the result sends it again, at growing intervals. The statement ends under
// the lock, so no request sent for it can reach the next one.
struct TPgConnection::TCancel {
    using TClock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds FirstResend{20}, LastResend{1000};

    std::mutex Lock;
    PGcancel* Handle = nullptr;
    bool Running = false;
    bool Wanted = false;
    TClock::time_point Sent;
    std::chrono::milliseconds Interval = FirstResend;

    // The old handle is freed under the lock, so a thread inside Request cannot be using it. Null
    // leaves nothing to cancel with, and Request then returns false.
    void Set(PGcancel* handle)
    {
        const std::lock_guard<std::mutex> guard(Lock);
        if (Handle)
            PQfreeCancel(Handle);
        Handle = handle;
    }

    // Clearing Wanted keeps a request made for the previous statement from cancelling this one.
    void Begin()
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Running = true;
        Wanted = false;
        Interval = FirstResend;
    }

    void End()
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Running = Wanted = false;
    }

    // Under the lock.
    bool Send()
    {
        char error[256];
        Sent = TClock::now();
        return PQcancel(Handle, error, int(sizeof error)) == 1;
    }

    // True means that the request was dispatched, not that the statement was stopped; it may still
    // finish normally. False also covers the case where no statement is running.
    bool Request()
    {
        const std::lock_guard<std::mutex> guard(Lock);
        if (!Handle || !Running)
            return false;
        Wanted = true;
        Interval = FirstResend;
        return Send();
    }

    // Called from the waiting loop about every 20 ms; it does nothing until a cancel was requested
    // and the interval since the last sending has passed.
    void ResendWhenDue()
    {
        const std::lock_guard<std::mutex> guard(Lock);
        if (!Handle || !Running || !Wanted || TClock::now() - Sent < Interval)
            return;
        Send();
        // The waits between sendings are 20, 40, 80, 160, 320 and 640 ms, then 1000 ms each.
        Interval = std::min(Interval * 2, LastResend);
    }
};

TPgConnection::TPgConnection(QObject* owner)
    : QObject(owner), FCancel(std::make_unique<TCancel>()), FCatalog(std::make_unique<pgintern::TCatalogCache>())
{
}

TPgConnection::~TPgConnection()
{
    BeforeDisconnect = nullptr;
    try {
        Disconnect();
    } catch (...) {
        // The destructor never raises: the server drops the session.
    }
    // Comes after Disconnect, which still needs the entry for its rollback work and error handler.
    // An entry left behind would pass to a later connection created at the same address.
    pgintern::ForgetConnection(this);
}

void TPgConnection::SetApplicationName(const QString& v)
{
    FApplicationName = v;
    if (Connected()) {
        // set_config takes the name as a parameter, which SET cannot; false makes it hold for the
        // session, not just for the current transaction. Before connecting, the name is only
        // stored and Connect passes it on.
        ExecSQL(QStringLiteral("SELECT set_config('application_name', $1, false)"), {v});
    }
}

bool TPgConnection::Connected() const { return FConn && PQstatus(FConn) == CONNECTION_OK; }

// Separates a connection that was not opened (08003) from one that broke (08006); both errors say
// that the connection cannot be used.
void TPgConnection::CheckConnected() const
{
    if (!FConn)
        throw EPgError(QStringLiteral("Not connected to the database server"), QStringLiteral("08003"), QString(), false);
    if (PQstatus(FConn) != CONNECTION_OK)
        throw EPgError(QStringLiteral("The connection to the database server was lost: %1").arg(ConnError(FConn)),
                       QStringLiteral("08006"), QString(), false);
}

void TPgConnection::Connect()
{
    if (Connected())
        return;
    if (FConn) {
        FCancel->Set(nullptr);
        PQfinish(FConn);
        FConn = nullptr;
    }
    std::vector<QByteArray> keys, values;
    // Empty settings are left out, so that libpq falls back to its environment variables and
    // defaults for them.
    auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty()) {
            keys.emplace_back(key);
            values.push_back(value.toUtf8());
        }
    };
    add("host", FServer);
    add("port", FPort);
    add("dbname", FDatabase);
    add("user", FUsername);
    add("password", FPassword);
    add("application_name", FApplicationName);
    add("sslmode", FSSLMode);
    add("sslrootcert", FSSLRootCert);
    add("sslcert", FSSLCert);
    add("sslkey", FSSLKey);
    if (FConnectTimeout > 0)
        add("connect_timeout", QString::number(FConnectTimeout));
    add("client_encoding", QStringLiteral("UTF8"));
    // The decoders read the ISO forms. No just-in-time compilation: the
    // application's statements are interactive, and a large cost estimate
    // would compile one on every run for longer than it runs.
    add("options", QStringLiteral("-c DateStyle=ISO -c IntervalStyle=postgres -c bytea_output=hex -c jit=off"));
    // These pointers lead into keys and values, which must live until the connect call returns. A
    // null entry ends each list.
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    // expand_dbname = 0: a database name is only a name, never a connection string.
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    if (!c)
        throw EPgError(QStringLiteral("Cannot connect to the database server: out of memory"), QStringLiteral("08001"),
                       QString(), false);
    if (PQstatus(c) != CONNECTION_OK) {
        // The text is copied before PQfinish frees the connection that holds it.
        const QString err = ConnError(c);
        // Repeats libpq's fallback to the environment for the message, so that it names the server
        // tried even when no setting was given.
        QString where = FServer.isEmpty() ? qEnvironmentVariable("PGHOST") : FServer;
        if (where.isEmpty())
            where = QStringLiteral("localhost");
        const QString port = FPort.isEmpty() ? qEnvironmentVariable("PGPORT", QStringLiteral("5432")) : FPort;
        const QString db = FDatabase.isEmpty() ? qEnvironmentVariable("PGDATABASE") : FDatabase;
        PQfinish(c);
        throw EPgError(QStringLiteral("Cannot connect to the database server \"%1\" (port %2%3): %4")
                           .arg(where, port,
                                db.isEmpty() ? QString() : QStringLiteral(", database \"%1\"").arg(db), err),
                       QStringLiteral("08001"), QString(), false);
    }
    FConn = c;
    // Prepared statements live in a server session: a name kept from the previous one would be
    // unknown to this one.
    ClearCatalogCache();
    FPrepared.clear();
    FCancel->Set(PQgetCancel(FConn));
    // Notices arrive while libpq parses input, with this connection as their argument.
    PQsetNoticeReceiver(FConn, &TPgConnection::NoticeReceiver, this);
    // Without an application object there is no event loop to serve a notifier; notifications are
    // then fetched with PollNotifications.
    if (QCoreApplication::instance()) {
        FNotifier = new QSocketNotifier(qintptr(PQsocket(FConn)), QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, [this] { SocketActivated(); });
    }
    // Comes last, when the connection is fully set up, so the handler can run statements on it.
    if (AfterConnect)
        AfterConnect(this);
}

void TPgConnection::Disconnect()
{
    if (!FConn)
        return;
    if (BeforeDisconnect)
        BeforeDisconnect(this);
    // Works on a copy, because closing a data set may unregister it or others; looking each one up
    // in the live list skips those gone by then.
    const std::vector<TDataSet*> sets = FDataSets;
    for (TDataSet* ds : sets) {
        if (std::find(FDataSets.begin(), FDataSets.end(), ds) != FDataSets.end() && ds->Active())
            ds->Close();
    }
    // Disabled at once, because its socket is about to be closed, but deleted later: Disconnect
    // may be running inside a handler of this notifier's own signal.
    if (FNotifier) {
        FNotifier->setEnabled(false);
        FNotifier->deleteLater();
        FNotifier = nullptr;
    }
    // Withdrawn before PQfinish, so that from here on a cancelling thread finds no handle.
    FCancel->Set(nullptr);
    PQfinish(FConn);
    FConn = nullptr;
    FPendingNotifications.clear();
    FPendingNotices.clear();
    FPosts.clear();
    ClearCatalogCache();
    FPrepared.clear();
    // Runs the queued rollback work. FConn is already null, so that work sees a closed connection
    // with no transaction.
    pgintern::DropAfterCommit(this);
}

void TPgConnection::ClearCatalogCache()
{
    FCatalog->Tables.clear();
    FCatalog->PublicColumns.clear();
}

// Gives the names in column order, looked up without regard to case and kept until
// ClearCatalogCache. A name that is not found gives an empty list and costs a query on each call.
QStringList TPgConnection::PublicTableColumns(const QString& name)
{
    const QString key = name.toUpper();
    const auto it = FCatalog->PublicColumns.constFind(key);
    if (it != FCatalog->PublicColumns.constEnd())
        return *it;
    TPgResultPtr r = TPgAccess::Exec(
        this,
        QStringLiteral("SELECT a.attname::text FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                       "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                       "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') AND upper(c.relname) = upper($1) "
                       "ORDER BY c.oid, a.attnum"),
        {BindValue(name)});
    QStringList cols;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        cols << QString::fromUtf8(PQgetvalue(r.get(), i, 0));
    // A table that is not there may be created later: only found ones are kept.
    if (!cols.isEmpty())
        FCatalog->PublicColumns.insert(key, cols);
    return cols;
}

int TPgConnection::BackendPid() const { return Connected() ? PQbackendPID(FConn) : 0; }

int TPgConnection::ServerVersion() const { return Connected() ? PQserverVersion(FConn) : 0; }

bool TPgConnection::SslInUse() const { return Connected() && PQsslInUse(FConn); }

QString TPgConnection::CurrentDatabase() const { return Connected() ? QString::fromUtf8(PQdb(FConn)) : QString(); }

QString TPgConnection::CurrentUser() const { return Connected() ? QString::fromUtf8(PQuser(FConn)) : QString(); }

// libpq calls this in the middle of reading and keeps ownership of the result, so the texts are
// only copied here; DeliverNotices passes them on once the statement is over.
void TPgConnection::NoticeReceiver(void* arg, const PGresult* result)
{
    auto* self = static_cast<TPgConnection*>(arg);
    self->FPendingNotices.emplace_back(ResultField(result, PG_DIAG_SEVERITY),
                                       ResultField(result, PG_DIAG_MESSAGE_PRIMARY));
}

// Does not return. Takes ownership of result, which may be null when nothing could be sent or
// received; the message then comes from the connection, or is a fixed text as a last resort.
void TPgConnection::RaiseResultError(PGresult* result, const QString& sql)
{
    QString message = result ? ResultField(result, PG_DIAG_MESSAGE_PRIMARY) : QString();
    const QString detail = result ? ResultField(result, PG_DIAG_MESSAGE_DETAIL) : QString();
    const QString hint = result ? ResultField(result, PG_DIAG_MESSAGE_HINT) : QString();
    const QString state = result ? ResultField(result, PG_DIAG_SQLSTATE) : QString();
    if (message.isEmpty())
        message = ConnError(FConn);
    if (message.isEmpty())
        message = QStringLiteral("The statement failed");
    if (!detail.isEmpty())
        message += QLatin1Char('\n') + detail;
    if (result)
        PQclear(result);
    const bool usable = PQstatus(FConn) == CONNECTION_OK;
    // The notices that came before the error are delivered first, since the throw skips
    // AfterStatement.
    DeliverNotices();
    // A broken connection often leaves no SQLSTATE of the server's, so 08006 is filled in for it;
    // on a working connection an empty state stays empty.
    throw EPgError(message, state.isEmpty() && !usable ? QStringLiteral("08006") : state, sql, usable, detail, hint);
}

// Sends one request and returns its successful result, owned by the caller, or throws. allowMulti
// counts only without parameters, as several statements in one text cannot take any.
PGresult* TPgConnection::Execute(const QString& sql, int count, const unsigned* types, const char* const* values,
                                 const int* lengths, const int* formats, bool allowMulti, bool prepared)
{
    CheckConnected();
    const QByteArray first = FirstWord(sql.left(40).toLatin1());
    // A text that may hold several statements counts as a write whatever its first word is:
    // "SELECT 1; DELETE FROM t" begins like a read.
    if ((allowMulti && count == 0 && sql.contains(QLatin1Char(';'))) || !ReadsOnly(first))
        ++FWritesSent;
    if (!FPosts.empty()) {
        const QByteArray& word = first;
        // Posts still waiting would be undone at once, so they are dropped unsent. This holds for
        // ROLLBACK TO as well: a SAVEPOINT takes the waiting posts along or flushes them first, so
        // those waiting now are newer than the savepoint.
        if (word == "ROLLBACK" || word == "ABORT")
            FPosts.clear();
        else if ((allowMulti && count == 0) || word == "COMMIT" || word == "END" || word == "RELEASE"
                 || word == "PREPARE")
            // A text of several statements cannot join a pipeline; a post
            // that finds no row is reported before its transaction ends.
            FlushPosts();
        else
            return ExecuteAfterPosts(&sql, count, types, values, lengths, formats, prepared);
    }
    // Runs before anything is sent, so an exception from the hook leaves the server untouched by
    // this statement.
    pgintern::BeforeRequest(this, sql);
    const QByteArray text = sql.toUtf8();
    QByteArray name;
    if (prepared) {
        const QByteArray key = PreparedKey(text, types, count);
        name = FPrepared.value(key);
        if (name.isEmpty()) {
            // Entries are not removed singly, so the count gives a free number: with two kept, the
            // next is tervix_p3. A failed preparation is not stored and its number is used again.
            const QByteArray uj = "tervix_p" + QByteArray::number(FPrepared.size() + 1);
            ++FRoundTrips;
            PGresult* p = PQprepare(FConn, uj.constData(), text.constData(), count, types);
            if (!p || PQresultStatus(p) != PGRES_COMMAND_OK) {
                // A lost connection has ended its transaction, so the queued rollback work runs
                // now; it must come before RaiseResultError, which throws.
                if (PQstatus(FConn) != CONNECTION_OK)
                    pgintern::DropAfterCommit(this);
                RaiseResultError(p, sql);
            }
            PQclear(p);
            FPrepared.insert(key, uj);
            name = uj;
        }
    }
    ++FRoundTrips;
    ++FStatementsSent;
    // From here until the guard runs, CancelQuery has a statement to act on. The guard also clears
    // this when an error is thrown, so a later request cannot hit a statement that is over.
    FCancel->Begin();
    const auto ended = qScopeGuard([this] { FCancel->End(); });
    // PQsendQuery is the one form that takes several statements in a text; the others accept a
    // single one. The final 0 asks for results as text.
    const int sent = prepared ? PQsendQueryPrepared(FConn, name.constData(), count, values, lengths, formats, 0)
                     : (allowMulti && count == 0)
                         ? PQsendQuery(FConn, text.constData())
                         : PQsendQueryParams(FConn, text.constData(), count, types, values, lengths, formats, 0);
    // A sending that failed gives a null result, which Succeeded refuses; the error text then
    // comes from the connection.
    PGresult* r = sent ? WaitForLastResult(FConn, [this] { FCancel->ResendWhenDue(); }) : nullptr;
    if (!Succeeded(r)) {
        if (PQstatus(FConn) != CONNECTION_OK)
            pgintern::DropAfterCommit(this);
        RaiseResultError(r, sql);
    }
    return Finished(r, sql, allowMulti);
}

// Runs a COPY ... FROM STDIN and feeds it Rows, already in the format the statement names. For a
// statement that does not start a copy, Rows is ignored and the result is handled as usual.
void TPgConnection::CopyIn(const QString& sql, const QByteArray& Rows)
{
    CheckConnected();
    // COPY is not allowed in a pipeline, so waiting posts are sent on their own first.
    if (!FPosts.empty())
        FlushPosts();
    ++FWritesSent;
    pgintern::BeforeRequest(this, sql);
    const QByteArray text = sql.toUtf8();
    ++FRoundTrips;
    ++FStatementsSent;
    FCancel->Begin();
    const auto ended = qScopeGuard([this] { FCancel->End(); });
    const auto resend = [this] { FCancel->ResendWhenDue(); };
    PGresult* r = PQsendQueryParams(FConn, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)
                      ? WaitForLastResult(FConn, resend)
                      : nullptr;
    if (r && PQresultStatus(r) == PGRES_COPY_IN) {
        PQclear(r);
        // In pieces, so that the server stores the first rows while the
        // next are on their way.
        constexpr qsizetype Darab = 256 * 1024;
        bool sent = true;
        // 600 KiB go as pieces of 256, 256 and 88 KiB; the cuts need not fall between rows. The
        // first piece that fails ends the loop.
        for (qsizetype i = 0; sent && i < Rows.size(); i += Darab)
            sent = PQputCopyData(FConn, Rows.constData() + i, int(std::min(Darab, Rows.size() - i))) == 1;
        // A null text ends the copy normally; any other makes the server fail it, so that a part
        // of the rows is not stored as if it were the whole.
        PQputCopyEnd(FConn, sent ? nullptr : "the rows could not be sent");
        r = WaitForLastResult(FConn, resend);
    }
    if (!Succeeded(r)) {
        if (PQstatus(FConn) != CONNECTION_OK)
            pgintern::DropAfterCommit(this);
        RaiseResultError(r, sql);
    }
    // The result carries no rows for the caller, so it is freed once Finished has read its tag.
    PQclear(Finished(r, sql, false));
}

PGresult* TPgConnection::Finished(PGresult* r, const QString& sql, bool allowMulti)
{
    // The tag belongs to r and is valid as long as r is. A text of several statements reports the
    // last tag only, so "ALTER TABLE ...; SELECT 1" would go unnoticed without the search in the
    // text.
    const char* tag = PQcmdStatus(r);
    // A table changed or dropped on this connection is read from the catalog again.
    if (qstrncmp(tag, "ALTER", 5) == 0 || qstrncmp(tag, "DROP", 4) == 0
        || (allowMulti && (sql.contains(QLatin1String("alter "), Qt::CaseInsensitive)
                           || sql.contains(QLatin1String("drop "), Qt::CaseInsensitive))))
        ClearCatalogCache();
    // InTransaction is asked after the result is in, so it shows the state the statement left
    // behind: false after COMMIT or ROLLBACK, and also after a statement outside a transaction.
    pgintern::AfterRequest(this, InTransaction(), tag);
    AfterStatement();
    return r;
}

// Sends the waiting posts, then the statement if there is one, in a single pipeline. A null sql
// sends the posts alone and gives a null result. When something fails, the error names the
// statement that caused it.
PGresult* TPgConnection::ExecuteAfterPosts(const QString* sql, int count, const unsigned* types,
                                           const char* const* values, const int* lengths, const int* formats,
                                           bool prepared)
{
    std::vector<pgintern::TDeferredPost> posts;
    // Taken out first, so that FPosts is empty when the posts' checks run, and a statement sent
    // from one of them goes the ordinary way.
    posts.swap(FPosts);
    for (const pgintern::TDeferredPost& p : posts)
        pgintern::BeforeRequest(this, p.Sql);
    if (sql)
        pgintern::BeforeRequest(this, *sql);
    // One round trip whatever the number of posts: three posts and a statement cost one instead of
    // four.
    ++FRoundTrips;
    std::vector<QByteArray> texts;
    for (const pgintern::TDeferredPost& p : posts)
        texts.push_back(p.Sql.toUtf8());
    if (sql)
        texts.push_back(sql->toUtf8());
    const QString& firstSql = posts.empty() ? *sql : posts.front().Sql;
    // A statement kept prepared goes by its name; one not yet made is
    // prepared in the same pipeline, its result before the statement's.
    QByteArray key, name;
    bool prepare = false;
    if (sql && prepared) {
        // The statement's text is the last in texts, and it must be built with the same key as in
        // Execute for both ways to share their prepared statements.
        key = PreparedKey(texts.back(), types, count);
        name = FPrepared.value(key);
        prepare = name.isEmpty();
        if (prepare)
            name = "tervix_p" + QByteArray::number(FPrepared.size() + 1);
    }
    if (!PQenterPipelineMode(FConn))
        RaiseResultError(nullptr, firstSql);
    FCancel->Begin();
    bool sent = true;
    for (size_t i = 0; i < posts.size() && sent; ++i) {
        // May go out of scope after each round, because libpq copies the parameters into its own
        // buffer while sending.
        const TSendArrays a(posts[i].Params);
        sent = PQsendQueryParams(FConn, texts[i].constData(), int(a.Types.size()), a.Types.data(), a.Values.data(),
                                 a.Lengths.data(), a.Formats.data(), 0);
        ++FStatementsSent;
    }
    if (sql && sent) {
        // Sent right before the execution that uses the name, without waiting for its result; if
        // it fails, the server skips the execution.
        if (prepare)
            sent = PQsendPrepare(FConn, name.constData(), texts.back().constData(), count, types);
        if (sent)
            sent = prepared ? PQsendQueryPrepared(FConn, name.constData(), count, values, lengths, formats, 0)
                            : PQsendQueryParams(FConn, texts.back().constData(), count, types, values, lengths,
                                                formats, 0);
        ++FStatementsSent;
    }
    // Marks the end of the pipeline and sends out what is buffered. After an error the server
    // resumes normal work only at this point.
    sent = sent && PQpipelineSync(FConn);
    // Every result in order, then the sync; after a failed statement the
    // server skips the rest (PGRES_PIPELINE_ABORTED).
    std::vector<TPgResultPtr> results;
    int failed = -1;
    TPgResultPtr prepareFailure;
    const auto resend = [this] { FCancel->ResendWhenDue(); };
    if (sent) {
        // results[i] belongs to texts[i], so the preparation's result is read but kept out of the
        // list. With two posts and a new prepared statement the order is post 0, post 1,
        // preparation, statement, sync.
        for (size_t i = 0; i < texts.size() && PQstatus(FConn) == CONNECTION_OK; ++i) {
            // The statement's preparation, between the posts' results and its own.
            if (prepare && i == posts.size()) {
                TPgResultPtr p(WaitForLastResult(FConn, resend));
                if (Succeeded(p.get())) {
                    FPrepared.insert(key, name);
                } else if (failed < 0 && PQresultStatus(p.get()) != PGRES_PIPELINE_ABORTED) {
                    // Counted as a failure of the statement itself. The preparation's result is
                    // kept because it holds the error message; the statement's own result says
                    // merely that it was skipped.
                    failed = int(i);
                    prepareFailure = std::move(p);
                }
                if (PQstatus(FConn) != CONNECTION_OK)
                    break;
            }
            results.emplace_back(WaitForLastResult(FConn, resend));
            // The first real failure is the one to report; those marked as aborted are its
            // consequences.
            if (failed < 0 && PQresultStatus(results.back().get()) != PGRES_PIPELINE_ABORTED
                && !Succeeded(results.back().get()))
                failed = int(i);
        }
        // Reads up to the sync result, passing over the nulls that separate results.
        // PQexitPipelineMode refuses to leave while results are outstanding.
        while (PQstatus(FConn) == CONNECTION_OK) {
            WaitUntilReadable(FConn, resend);
            TPgResultPtr r(PQgetResult(FConn));
            if (r && PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC)
                break;
        }
    }
    FCancel->End();
    PQexitPipelineMode(FConn);
    // Covers a pipeline that could not be sent, a connection lost before all results came, and a
    // statement the server refused.
    if (!sent || results.size() < texts.size() || failed >= 0) {
        if (PQstatus(FConn) != CONNECTION_OK)
            pgintern::DropAfterCommit(this);
        // Without a refused statement the first one that has no result is named: when two results
        // came in before the connection broke, that is number 2. An index past the posts means the
        // statement itself.
        const int at = failed >= 0 ? failed : int(results.size());
        PGresult* r = failed < 0 ? nullptr
                      : prepareFailure ? prepareFailure.release()
                                       : results[size_t(failed)].release();
        RaiseResultError(r, size_t(at) < posts.size() ? posts[size_t(at)].Sql : sql ? *sql : firstSql);
    }
    // The posts' own checks, after the statement's result is in.
    std::exception_ptr error;
    // The remaining checks still run after one has thrown, but only the first error is raised. The
    // statement has been carried out by then, and its result is discarded with the others.
    for (size_t i = 0; i < posts.size(); ++i) {
        try {
            if (posts[i].Done)
                posts[i].Done(results[i].get());
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    if (error) {
        AfterStatement();
        std::rethrow_exception(error);
    }
    if (!sql) {
        AfterStatement();
        return nullptr;
    }
    return Finished(results.back().release(), *sql, false);
}

void TPgConnection::BeginPostBatch() { ++FPostBatches; }

// Batches nest: an inner end only lowers the count, and the outermost one sends. An end without a
// beginning is ignored.
void TPgConnection::EndPostBatch()
{
    if (FPostBatches > 0 && --FPostBatches == 0)
        FlushPosts();
}

void TPgConnection::FlushPosts()
{
    // Does nothing on a closed connection. A failure of a post, or of its check, is thrown from
    // here.
    if (!FPosts.empty() && FConn)
        ExecuteAfterPosts(nullptr, 0, nullptr, nullptr, nullptr, nullptr);
}

int TPgConnection::WaitingPosts() const { return int(FPosts.size()); }

// Remembers how many exceptions were in flight at the start. Comparing counts, instead of asking
// whether there is one, lets a batch used inside a destructor during unwinding still end normally.
TPgPostBatch::TPgPostBatch(TPgConnection* connection)
    : FConnection(connection), FExceptions(std::uncaught_exceptions())
{
    if (FConnection)
        FConnection->BeginPostBatch();
}

// May throw, because ending the batch sends the posts and their errors must reach the caller.
TPgPostBatch::~TPgPostBatch() noexcept(false)
{
    if (!FConnection)
        return;
    if (std::uncaught_exceptions() > FExceptions) {
        // Unwinding: what waits goes with the next statement, or a rollback drops it.
        FConnection->FPostBatches = std::max(0, FConnection->FPostBatches - 1);
        return;
    }
    FConnection->EndPostBatch();
}

void TPgConnection::AfterStatement()
{
    DeliverNotices();
    CollectNotifications();
    // Notifications read along with a result wait for the event loop, so
    // that handlers never run in the middle of the caller's statement.
    if (!FPendingNotifications.empty() && !FDeliveryQueued && QCoreApplication::instance()) {
        // One queued call serves all the notifications that arrive before the event loop gets to
        // it.
        FDeliveryQueued = true;
        // Becomes null if the connection is destroyed before the queued call runs.
        QPointer<TPgConnection> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self) {
                    // Reset before the handlers run, so that a statement executed by one of them
                    // can queue the next delivery.
                    self->FDeliveryQueued = false;
                    self->DeliverNotifications();
                }
            },
            Qt::QueuedConnection);
    }
}

void TPgConnection::DeliverNotices()
{
    if (FPendingNotices.empty())
        return;
    std::vector<std::pair<QString, QString>> notices;
    // Swapped out first, because a handler may run statements that bring new notices. Without a
    // handler the notices are discarded.
    notices.swap(FPendingNotices);
    if (!OnNotice)
        return;
    for (const auto& n : notices)
        OnNotice(this, n.first, n.second);
}

void TPgConnection::CollectNotifications()
{
    if (!FConn)
        return;
    // Takes what libpq has already read and does not touch the socket. Each entry is handed over
    // to the caller, which must free it.
    while (PGnotify* n = PQnotifies(FConn)) {
        TPgNotification x;
        x.Channel = QString::fromUtf8(n->relname);
        x.Payload = QString::fromUtf8(n->extra);
        x.ProcessId = n->be_pid;
        PQfreemem(n);
        FPendingNotifications.push_back(x);
    }
}

void TPgConnection::DeliverNotifications()
{
    std::vector<TPgNotification> list;
    // Taken out before the calls for the same reason as the notices: a handler may cause more to
    // arrive. They are dropped when no handler is set.
    list.swap(FPendingNotifications);
    if (!OnNotification)
        return;
    for (const TPgNotification& n : list)
        OnNotification(this, n);
}

void TPgConnection::SocketActivated()
{
    if (!FConn)
        return;
    // A socket closed by the server stays readable, so the notifier would fire without pause if it
    // were left enabled.
    if (!PQconsumeInput(FConn)) {
        // The server went away; the next statement reports it.
        if (FNotifier)
            FNotifier->setEnabled(false);
        return;
    }
    // Parsing the input for notifications can also bring in notices, which is why these are
    // delivered after the collection.
    CollectNotifications();
    DeliverNotices();
    DeliverNotifications();
}

// Does not wait for anything to arrive. The number returned includes notifications read along with
// earlier statements and still undelivered, and counts them even when no handler is set.
int TPgConnection::PollNotifications()
{
    CheckConnected();
    if (!PQconsumeInput(FConn))
        throw EPgError(QStringLiteral("The connection to the database server was lost: %1").arg(ConnError(FConn)),
                       QStringLiteral("08006"), QString(), PQstatus(FConn) == CONNECTION_OK);
    CollectNotifications();
    DeliverNotices();
    // Counted before the delivery, which empties the list.
    const int n = int(FPendingNotifications.size());
    DeliverNotifications();
    return n;
}

// A channel is an identifier and cannot be a parameter, hence the quoting. Quoting also keeps its
// case, so "Orders" and "orders" are two channels.
void TPgConnection::Listen(const QString& channel) { ExecSQL(QStringLiteral("LISTEN ") + QuoteIdent(channel)); }

void TPgConnection::Unlisten(const QString& channel) { ExecSQL(QStringLiteral("UNLISTEN ") + QuoteIdent(channel)); }

void TPgConnection::Notify(const QString& channel, const QString& payload)
{
    // pg_notify is a function, so unlike NOTIFY it takes both values as parameters; the channel is
    // used exactly as given, which matches the quoted name in Listen.
    ExecSQL(QStringLiteral("SELECT pg_notify($1, $2)"), {channel, payload});
}

// Quotes inside the name are doubled: a"b becomes "a""b".
QString TPgConnection::QuoteIdent(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Without parameters the text may hold several statements, and the number returned is that of the
// last. Commands that report no row count, such as BEGIN, give 0.
int TPgConnection::ExecSQL(const QString& sql, const QVariantList& params)
{
    std::vector<TPgBoundParam> bound;
    for (const QVariant& v : params)
        bound.push_back(BindValue(v));
    TPgResultPtr r = TPgAccess::Exec(this, sql, bound, params.isEmpty());
    const char* n = PQcmdTuples(r.get());
    return n && *n ? atoi(n) : 0;
}

// Anything but exactly one row and one column is an error, so Null() means that the value itself
// was null, not that no row was found.
QVariant TPgConnection::QueryValue(const QString& sql, const QVariantList& params)
{
    std::vector<TPgBoundParam> bound;
    for (const QVariant& v : params)
        bound.push_back(BindValue(v));
    TPgResultPtr r = TPgAccess::Exec(this, sql, bound);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1 || PQnfields(r.get()) != 1)
        throw EDatabaseError(QStringLiteral("Expected one row of one column, got %1 rows of %2 columns: %3")
                                 .arg(PQntuples(r.get()))
                                 .arg(PQnfields(r.get()))
                                 .arg(sql));
    const TColumnInfo ci = ColumnInfoOf(PQftype(r.get(), 0), PQfmod(r.get(), 0));
    if (PQgetisnull(r.get(), 0, 0))
        return Null();
    return dbintern::ToExternal(ci.Type, Decode(ci.Decoder, PQgetvalue(r.get(), 0, 0), PQgetlength(r.get(), 0, 0)));
}

// No row gives an empty list, and so does a statement that returns no rows at all. The statement
// stays prepared for the session, so repeated calls with the same text and parameter types send
// just its name.
QVariantList TPgConnection::QueryRowPrepared(const QString& sql, const QVariantList& params)
{
    std::vector<TPgBoundParam> bound;
    for (const QVariant& v : params)
        bound.push_back(BindValue(v));
    TPgResultPtr r = TPgAccess::Exec(this, sql, bound, false, true);
    const int sorok = PQresultStatus(r.get()) == PGRES_TUPLES_OK ? PQntuples(r.get()) : 0;
    if (sorok > 1)
        throw EDatabaseError(QStringLiteral("Expected at most one row, got %1: %2").arg(sorok).arg(sql));
    QVariantList sor;
    for (int j = 0; sorok == 1 && j < PQnfields(r.get()); ++j) {
        const TColumnInfo ci = ColumnInfoOf(PQftype(r.get(), j), PQfmod(r.get(), j));
        sor << (PQgetisnull(r.get(), 0, j)
                    ? Null()
                    : dbintern::ToExternal(ci.Type, Decode(ci.Decoder, PQgetvalue(r.get(), 0, j), PQgetlength(r.get(), 0, j))));
    }
    return sor;
}

// Inside a transaction the statement only joins FPosts and travels with the next request, so its
// error appears there and not here. A negative rows turns the check of the row count off.
void TPgConnection::ExecSQLWithNext(const QString& sql, const QVariantList& params, int rows)
{
    CheckConnected();
    std::vector<TPgBoundParam> bound;
    for (const QVariant& v : params)
        bound.push_back(BindValue(v));
    // Captures copies, because the check may run long after this call has returned.
    auto check = [sql, rows](const PGresult* r) {
        if (rows < 0)
            return;
        const char* n = PQcmdTuples(const_cast<PGresult*>(r));
        const int found = n && *n ? atoi(n) : 0;
        if (found != rows)
            throw EDatabaseError(QStringLiteral("Expected %1 rows, the statement touched %2: %3").arg(rows).arg(found).arg(sql));
    };
    // Anything but a healthy open transaction runs the statement at once: outside one there is no
    // later COMMIT to carry it, and in a failed one the server's refusal is raised here.
    if (PQtransactionStatus(FConn) != PQTRANS_INTRANS) {
        TPgResultPtr r = TPgAccess::Exec(this, sql, bound);
        check(r.get());
        return;
    }
    // Counted when queued, because Execute counts just the statement it is given and not the posts
    // it takes along.
    if (!ReadsOnly(FirstWord(sql.left(40).toLatin1())))
        ++FWritesSent;
    pgintern::TDeferredPost post;
    post.Sql = sql;
    post.Params = std::move(bound);
    post.Done = check;
    FPosts.push_back(std::move(post));
}

// A failed transaction counts as open, since it still has to be ended by a ROLLBACK. A broken
// connection reports an unknown state and gives false.
bool TPgConnection::InTransaction() const
{
    if (!FConn)
        return false;
    const PGTransactionStatusType s = PQtransactionStatus(FConn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void TPgConnection::StartTransaction()
{
    CheckConnected();
    if (InTransaction())
        throw EPgError(QStringLiteral("A transaction is already open on this connection"), QStringLiteral("25001"),
                       QStringLiteral("BEGIN"), true);
    ExecSQL(QStringLiteral("BEGIN"));
    // Raised only after BEGIN succeeded, so a failed start does not use up a number. A BEGIN sent
    // directly through ExecSQL does not raise it.
    ++FTransactionSerial;
}

void TPgConnection::Commit()
{
    CheckConnected();
    if (!InTransaction())
        throw EPgError(QStringLiteral("There is no open transaction to commit"), QStringLiteral("25P01"),
                       QStringLiteral("COMMIT"), true);
    // Sent through Exec because ExecSQL would discard the command tag needed below. When the tag
    // is ROLLBACK, the queued rollback work has already run by the time the error is thrown.
    TPgResultPtr r = TPgAccess::Exec(this, QStringLiteral("COMMIT"), {});
    // COMMIT of a failed transaction rolls it back and still succeeds.
    if (qstrcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0)
        throw EPgError(QStringLiteral("The transaction was rolled back because one of its statements failed"),
                       QStringLiteral("40000"), QStringLiteral("COMMIT"), true);
}

// Does nothing without an open transaction, so it can be called in cleanup code that does not know
// the state. Posts still waiting are dropped by Execute.
void TPgConnection::Rollback()
{
    if (!FConn || !InTransaction())
        return;
    ExecSQL(QStringLiteral("ROLLBACK"));
}

void TPgConnection::RegisterDataSet(TDataSet* dataSet)
{
    if (std::find(FDataSets.begin(), FDataSets.end(), dataSet) == FDataSets.end())
        FDataSets.push_back(dataSet);
}

void TPgConnection::UnregisterDataSet(TDataSet* dataSet)
{
    const auto it = std::find(FDataSets.begin(), FDataSets.end(), dataSet);
    if (it != FDataSets.end())
        FDataSets.erase(it);
}

// Touches nothing but the locked cancel state, so another thread may call it; the cancelled
// statement fails in the thread that is running it.
bool TPgConnection::CancelQuery() { return FCancel->Request(); }

// ---------------------------------------------------------------- access for the kinds

namespace pgintern {

TCatalogCache& TPgAccess::Catalog(TPgConnection* c) { return *c->FCatalog; }

// The arrays point into params and live until Execute returns. The returned pointer owns the
// result.
TPgResultPtr TPgAccess::Exec(TPgConnection* c, const QString& sql, const std::vector<TPgBoundParam>& params,
                             bool allowMulti, bool prepared)
{
    const TSendArrays a(params);
    return TPgResultPtr(c->Execute(sql, int(params.size()), a.Types.data(), a.Values.data(), a.Lengths.data(),
                                   a.Formats.data(), allowMulti, prepared));
}

// Takes the post over only inside a batch and a healthy transaction. On false the post is
// unchanged and the caller has to execute it; on true it has been moved from, and its check runs
// when it is sent.
bool TPgAccess::Defer(TPgConnection* c, TDeferredPost& post)
{
    if (c->FPostBatches <= 0 || !c->Connected() || PQtransactionStatus(c->FConn) != PQTRANS_INTRANS)
        return false;
    c->FPosts.push_back(std::move(post));
    ++c->FWritesSent;
    return true;
}

// Learns the parameters and columns of a statement without running it, by preparing it under the
// empty name, which the next such preparation replaces. With no types passed, the server infers
// those of the parameters.
TPgResultPtr TPgAccess::Describe(TPgConnection* c, const QString& sql, int paramCount)
{
    c->CheckConnected();
    // Sent first, so that the posts reach the server in the order they were made.
    c->FlushPosts();
    BeforeRequest(c, sql);
    const QByteArray text = sql.toUtf8();
    // PQprepare and PQdescribePrepared each wait for an answer of their own.
    c->FRoundTrips += 2;
    PGresult* prep = PQprepare(c->FConn, "", text.constData(), paramCount, nullptr);
    if (!prep || PQresultStatus(prep) != PGRES_COMMAND_OK)
        c->RaiseResultError(prep, sql);
    PQclear(prep);
    PGresult* d = PQdescribePrepared(c->FConn, "");
    if (!d || PQresultStatus(d) != PGRES_COMMAND_OK)
        c->RaiseResultError(d, sql);
    // Notices and notifications are handled as after a statement, but the after-commit work is
    // left alone, because describing does not end a transaction.
    c->AfterStatement();
    return TPgResultPtr(d);
}

void TPgAccess::Register(TPgConnection* connection, TDataSet* dataSet)
{
    if (connection)
        connection->RegisterDataSet(dataSet);
}

void TPgAccess::Unregister(TPgConnection* connection, TDataSet* dataSet)
{
    if (connection)
        connection->UnregisterDataSet(dataSet);
}

}  // namespace pgintern


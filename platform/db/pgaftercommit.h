#pragma once
// Work bound to the outcome of a connection's transaction, and a hook
// that sees every request before it is sent.

#include <QString>

#include <functional>

class TPgConnection;

// Work that must follow only a committed transaction (messages, mails):
// run once the open transaction commits, dropped when it rolls back (also
// back to a savepoint taken before the work was queued), run at once when
// no transaction is open. An error of one item never reaches the
// committer: it goes to the connection's after-commit error handler (a
// warning when none is set) and the next item runs.
void RunAfterCommit(TPgConnection* Connection, std::function<void()> Work);
// The opposite: work that must follow only a rolled-back transaction
// (in-memory state that a caller's rollback makes stale; never the
// database): run once the open transaction rolls back, or back to a
// savepoint taken before the work was queued, last queued first; dropped
// when it commits; nothing when no transaction is open. Its errors go where
// after-commit errors go.
void RunAfterRollback(TPgConnection* Connection, std::function<void()> Work);
void SetAfterCommitErrorHandler(TPgConnection* Connection, std::function<void(const QString& Message)> Handler);

// Called with the SQL text before every request of the connection is sent;
// what it throws fails the request as if the server had refused it (tests
// fail the n-th statement of an operation with it). Empty: no hook.
void SetStatementHook(TPgConnection* Connection, std::function<void(const QString& Sql)> Hook);

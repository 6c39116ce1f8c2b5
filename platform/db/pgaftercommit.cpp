/*
 * Keeps, for each connection, callbacks queued while a transaction is open, and runs or drops them
 * once its outcome is known. Work and undo items collect in one shared map; AfterRequest, called
 * when a request has been answered, takes both lists once no transaction is left and runs one of
 * them, chosen by the command tag. Savepoints work by list length: AfterCommitMark records the
 * lengths and DropAfterCommitFrom cuts back to them. The mutex covers the map alone; callbacks are
 * copied or moved out first and run unlocked, so they may call these functions again.
 */
#include "platform/db/pgaftercommit.h"

#include "platform/core/exceptions.h"
#include "platform/db/internal/pgintern.h"
#include "platform/db/pgconnection.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// The two lists belong to the current transaction and are emptied when it ends; OnError and Hook
// stay from one transaction to the next, until ForgetConnection erases the entry.
struct TState {
    std::vector<std::function<void()>> Work;
    std::vector<std::function<void()>> Undo;
    std::function<void(const QString&)> OnError;
    std::function<void(const QString&)> Hook;
};

// A connection is used by one thread at a time; the table itself is shared.
std::mutex StatesLock;
std::unordered_map<const TPgConnection*, TState> States;

// The caller must hold StatesLock while it uses the result. Unlike States[connection], this adds
// no entry for an unknown connection.
TState* Find(const TPgConnection* connection)
{
    const auto it = States.find(connection);
    return it == States.end() ? nullptr : &it->second;
}

void RunAll(std::vector<std::function<void()>>& work, const std::function<void(const QString&)>& onError)
{
    for (auto& item : work) {
        QString error;
        try {
            item();
        } catch (const Exception& e) {
            error = e.Message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        if (error.isEmpty())
            continue;
        if (onError)
            onError(error);
        else
            qWarning("after-commit work failed: %s", qPrintable(error));
    }
}

// Rollback work runs last queued first, outside the lock.
void RunUndo(std::vector<std::function<void()>>& undo, const std::function<void(const QString&)>& onError)
{
    std::reverse(undo.begin(), undo.end());
    RunAll(undo, onError);
}

}  // namespace

void RunAfterCommit(TPgConnection* Connection, std::function<void()> Work)
{
    if (!Work)
        return;
    if (Connection && Connection->InTransaction()) {
        std::lock_guard<std::mutex> guard(StatesLock);
        States[Connection].Work.push_back(std::move(Work));
        return;
    }
    std::function<void(const QString&)> onError;
    {
        // The handler is copied and the lock released before the work runs: std::mutex is not
        // recursive, so work that queued more work here would deadlock.
        std::lock_guard<std::mutex> guard(StatesLock);
        if (const TState* state = Find(Connection))
            onError = state->OnError;
    }
    std::vector<std::function<void()>> one;
    one.push_back(std::move(Work));
    RunAll(one, onError);
}

void RunAfterRollback(TPgConnection* Connection, std::function<void()> Work)
{
    if (!Work || !Connection || !Connection->InTransaction())
        return;
    std::lock_guard<std::mutex> guard(StatesLock);
    States[Connection].Undo.push_back(std::move(Work));
}

void SetAfterCommitErrorHandler(TPgConnection* Connection, std::function<void(const QString& Message)> Handler)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    States[Connection].OnError = std::move(Handler);
}

void SetStatementHook(TPgConnection* Connection, std::function<void(const QString& Sql)> Hook)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    States[Connection].Hook = std::move(Hook);
}

namespace pgintern {

void BeforeRequest(TPgConnection* connection, const QString& sql)
{
    std::function<void(const QString&)> hook;
    {
        std::lock_guard<std::mutex> guard(StatesLock);
        if (const TState* state = Find(connection))
            hook = state->Hook;
    }
    if (hook)
        hook(sql);
}

void AfterRequest(TPgConnection* connection, bool stillInside, const char* command)
{
    if (stillInside)
        return;
    std::vector<std::function<void()>> work, undo;
    std::function<void(const QString&)> onError;
    {
        std::lock_guard<std::mutex> guard(StatesLock);
        TState* state = Find(connection);
        if (!state || (state->Work.empty() && state->Undo.empty()))
            return;
        // Both lists are taken before anything runs, so work that opens a new transaction and
        // queues into it does not mix with this batch. The list that is not run is destroyed on
        // return.
        work.swap(state->Work);
        undo.swap(state->Undo);
        onError = state->OnError;
    }
    // A COMMIT of a failed transaction answers ROLLBACK.
    if (command && std::strcmp(command, "COMMIT") == 0)
        RunAll(work, onError);
    else
        RunUndo(undo, onError);
}

void DropAfterCommit(TPgConnection* connection)
{
    // The transaction is lost with the connection: it rolled back.
    DropAfterCommitFrom(connection, TAfterCommitMark{});
}

TAfterCommitMark AfterCommitMark(TPgConnection* connection)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    const TState* state = Find(connection);
    return state ? TAfterCommitMark{state->Work.size(), state->Undo.size()} : TAfterCommitMark{};
}

void DropAfterCommitFrom(TPgConnection* connection, const TAfterCommitMark& mark)
{
    std::vector<std::function<void()>> undo;
    std::function<void(const QString&)> onError;
    {
        std::lock_guard<std::mutex> guard(StatesLock);
        TState* state = Find(connection);
        if (!state)
            return;
        // With a mark of 2 work and 1 undo items and lists of 5 and 3, the last three work items
        // are dropped unrun, and undo items 1 and 2 are moved out and run, 2 before 1. What was
        // queued before the mark stays for the outer transaction.
        if (mark.Work < state->Work.size())
            state->Work.resize(mark.Work);
        if (mark.Undo < state->Undo.size()) {
            undo.assign(std::make_move_iterator(state->Undo.begin() + mark.Undo),
                        std::make_move_iterator(state->Undo.end()));
            state->Undo.resize(mark.Undo);
        }
        onError = state->OnError;
    }
    RunUndo(undo, onError);
}

void ForgetConnection(TPgConnection* connection)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    States.erase(connection);
}

}  // namespace pgintern

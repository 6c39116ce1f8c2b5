#include "platform/db/pgaftercommit.h"

#include "platform/core/exceptions.h"
#include "platform/db/internal/pgintern.h"
#include "platform/db/pgconnection.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct TState {
    std::vector<std::function<void()>> Work;
    std::function<void(const QString&)> OnError;
    std::function<void(const QString&)> Hook;
};

// A connection is used by one thread at a time; the table itself is shared.
std::mutex StatesLock;
std::unordered_map<const TPgConnection*, TState> States;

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
        std::lock_guard<std::mutex> guard(StatesLock);
        if (const TState* state = Find(Connection))
            onError = state->OnError;
    }
    std::vector<std::function<void()>> one;
    one.push_back(std::move(Work));
    RunAll(one, onError);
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
    std::vector<std::function<void()>> work;
    std::function<void(const QString&)> onError;
    {
        std::lock_guard<std::mutex> guard(StatesLock);
        TState* state = Find(connection);
        if (!state || state->Work.empty())
            return;
        work.swap(state->Work);
        onError = state->OnError;
    }
    // A COMMIT of a failed transaction answers ROLLBACK.
    if (command && std::strcmp(command, "COMMIT") == 0)
        RunAll(work, onError);
}

void DropAfterCommit(TPgConnection* connection)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    if (TState* state = Find(connection))
        state->Work.clear();
}

size_t AfterCommitMark(TPgConnection* connection)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    const TState* state = Find(connection);
    return state ? state->Work.size() : 0;
}

void DropAfterCommitFrom(TPgConnection* connection, size_t mark)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    TState* state = Find(connection);
    if (state && mark < state->Work.size())
        state->Work.resize(mark);
}

void ForgetConnection(TPgConnection* connection)
{
    std::lock_guard<std::mutex> guard(StatesLock);
    States.erase(connection);
}

}  // namespace pgintern

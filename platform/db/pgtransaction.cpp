#include "platform/db/pgtransaction.h"

#include "platform/core/restoreguard.h"
#include "platform/db/pgconnection.h"
#include "platform/db/internal/pgintern.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

std::atomic<quint64> SavepointCounter{0};

// How much after-commit work each savepoint found queued when it began:
// rolling back to it drops what came after.
std::mutex MarksLock;
std::unordered_map<const TPgSavepoint*, pgintern::TAfterCommitMark> Marks;

void SetMark(const TPgSavepoint* savepoint, const pgintern::TAfterCommitMark& mark)
{
    std::lock_guard<std::mutex> guard(MarksLock);
    Marks[savepoint] = mark;
}

pgintern::TAfterCommitMark TakeMark(const TPgSavepoint* savepoint)
{
    std::lock_guard<std::mutex> guard(MarksLock);
    const auto it = Marks.find(savepoint);
    if (it == Marks.end())
        return {size_t(-1), size_t(-1)};
    const pgintern::TAfterCommitMark mark = it->second;
    Marks.erase(it);
    return mark;
}

TPgConnection* Checked(TPgConnection* connection)
{
    if (!connection)
        DatabaseError(QStringLiteral("No connection for the transaction"));
    return connection;
}

// The connection is still inside the transaction of that serial.
bool StillInside(const QPointer<TPgConnection>& connection, quint64 serial)
{
    return connection && connection->InTransaction() && connection->TransactionSerial() == serial;
}

}  // namespace

// --- TPgTransaction ------------------------------------------------------------

TPgTransaction::TPgTransaction(TPgConnection* connection, TPgTransactionMode mode)
    : FConnection(Checked(connection))
{
    if (mode != TPgTransactionMode::New && connection->InTransaction()) {
        if (mode == TPgTransactionMode::SavepointIfOpen)
            FSavepoint = std::make_unique<TPgSavepoint>(connection);
        FActive = true;
        return;
    }
    connection->StartTransaction();
    FSerial = connection->TransactionSerial();
    FOwns = true;
    FActive = true;
}

TPgTransaction::TPgTransaction(TPgTransaction& Outer, TPgNesting How) : FConnection(Outer.FConnection)
{
    if (!Outer.FActive || !FConnection || !FConnection->InTransaction())
        DatabaseError(QStringLiteral("The outer transaction is no longer active"));
    if (How == TPgNesting::Savepoint)
        FSavepoint = std::make_unique<TPgSavepoint>(FConnection.data());
    FActive = true;
}

TPgTransaction::~TPgTransaction()
{
    if (!FActive)
        return;
    try {
        Rollback();
    } catch (...) {
        // The destructor never raises: the server rolls back a lost transaction.
    }
}

bool TPgTransaction::Current() const
{
    return StillInside(FConnection, FSerial);
}

void TPgTransaction::Commit()
{
    if (!FActive)
        DatabaseError(QStringLiteral("The transaction is no longer active"));
    if (FSavepoint) {
        // A release that fails leaves the nested work active, for the
        // rollback (or the destructor) to undo.
        FSavepoint->Commit();
        FActive = false;
        return;
    }
    FActive = false;
    if (FOwns) {
        if (!Current())
            DatabaseError(QStringLiteral("The transaction was ended elsewhere"));
        // A COMMIT that never reached the server leaves the transaction
        // open: end it, so that nothing of it stays behind. The guard drops
        // an error of that rollback: the commit's error is the one raised.
        TRestoreGuard ende([this] {
            if (FConnection && Current())
                FConnection->Rollback();
        });
        FConnection->Commit();
        ende.Dismiss();
    }
}

void TPgTransaction::Rollback()
{
    if (!FActive)
        return;
    FActive = false;
    if (FSavepoint)
        FSavepoint->Rollback();
    else if (FOwns && Current())
        FConnection->Rollback();
}

// --- TPgSavepoint -----------------------------------------------------------------

TPgSavepoint::TPgSavepoint(TPgConnection* connection) : FConnection(Checked(connection))
{
    if (!connection->InTransaction())
        throw EPgError(QStringLiteral("A savepoint needs an open transaction"), QStringLiteral("25P01"),
                       QStringLiteral("SAVEPOINT"), true);
    FName = QStringLiteral("tvx_sp_%1").arg(++SavepointCounter);
    SetMark(this, pgintern::AfterCommitMark(connection));
    {
        TRestoreGuard vissza([&] { TakeMark(this); });
        connection->ExecSQL(QStringLiteral("SAVEPOINT ") + TPgConnection::QuoteIdent(FName));
        vissza.Dismiss();
    }
    FSerial = connection->TransactionSerial();
    FActive = true;
}

TPgSavepoint::~TPgSavepoint()
{
    if (!FActive)
        return;
    try {
        Rollback();
    } catch (...) {
        // The destructor never raises: the transaction rolls back at its end.
    }
}

void TPgSavepoint::Commit()
{
    if (!FActive)
        DatabaseError(QStringLiteral("The savepoint is no longer active"));
    if (!StillInside(FConnection, FSerial)) {
        FActive = false;
        TakeMark(this);
        DatabaseError(QStringLiteral("The transaction of the savepoint was ended elsewhere"));
    }
    // A release that fails keeps the savepoint, so that a rollback to it
    // still undoes its work.
    FConnection->ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + TPgConnection::QuoteIdent(FName));
    FActive = false;
    TakeMark(this);
}

void TPgSavepoint::Rollback()
{
    if (!FActive)
        return;
    FActive = false;
    const pgintern::TAfterCommitMark mark = TakeMark(this);
    if (!StillInside(FConnection, FSerial))
        return;
    const QString name = TPgConnection::QuoteIdent(FName);
    pgintern::DropAfterCommitFrom(FConnection.data(), mark);
    FConnection->ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    FConnection->ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class TPgConnection;

// How a transaction object treats a transaction already open on its
// connection.
enum class TPgTransactionMode {
    New,              // begins one; an open transaction is an error
    JoinOrStart,      // joins the open one (its owner commits it), else begins one
    SavepointIfOpen   // nests in the open one through a savepoint, else begins one
};

// How a transaction object works inside the transaction of another.
enum class TPgNesting {
    Join,       // its work is the outer one's: Commit and Rollback leave it to the outer
    Savepoint   // nested in a savepoint: Rollback undoes its work alone, Commit releases it
};

class TPgSavepoint;

// A transaction that rolls back when it goes out of scope uncommitted.
// Joined, Commit and the destructor leave the transaction to its owner;
// nested, they release or roll back to its savepoint. An object only ever
// ends the transaction it began: one ended and begun anew by others is left
// alone.
class TPgTransaction {
public:
    explicit TPgTransaction(TPgConnection* connection, TPgTransactionMode mode = TPgTransactionMode::New);
    // Inside the transaction of Outer (raises when Outer is no longer active).
    TPgTransaction(TPgTransaction& Outer, TPgNesting How);
    ~TPgTransaction();
    TPgTransaction(const TPgTransaction&) = delete;
    TPgTransaction& operator=(const TPgTransaction&) = delete;
    void Commit();
    void Rollback();
    bool Active() const { return FActive; }
    // This object began the transaction (neither joined nor nested).
    bool Owns() const { return FOwns; }
    bool Nested() const { return FSavepoint != nullptr; }
    TPgConnection* Connection() const { return FConnection.data(); }
    // The connection is still inside the transaction this object began.
    bool Current() const;

private:

    QPointer<TPgConnection> FConnection;
    std::unique_ptr<TPgSavepoint> FSavepoint;
    quint64 FSerial = 0;
    bool FActive = false;
    bool FOwns = false;
};

// A savepoint inside the open transaction, under a name of its own:
// Commit releases it; Rollback and the destructor of an uncommitted one
// undo the work done since and release it. Raises without an open
// transaction.
class TPgSavepoint {
public:
    explicit TPgSavepoint(TPgConnection* connection);
    ~TPgSavepoint();
    TPgSavepoint(const TPgSavepoint&) = delete;
    TPgSavepoint& operator=(const TPgSavepoint&) = delete;
    void Commit();
    void Rollback();
    bool Active() const { return FActive; }
    const QString& Name() const { return FName; }

private:
    QPointer<TPgConnection> FConnection;
    QString FName;
    quint64 FSerial = 0;
    bool FActive = false;
};

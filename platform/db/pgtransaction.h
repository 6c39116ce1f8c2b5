#pragma once

class TPgConnection;

// A transaction that rolls back when it goes out of scope uncommitted.
class TPgTransaction {
public:
    explicit TPgTransaction(TPgConnection* connection);
    ~TPgTransaction();
    TPgTransaction(const TPgTransaction&) = delete;
    TPgTransaction& operator=(const TPgTransaction&) = delete;
    void Commit();
    void Rollback();
    bool Active() const { return FActive; }

private:
    TPgConnection* FConnection;
    bool FActive = false;
};

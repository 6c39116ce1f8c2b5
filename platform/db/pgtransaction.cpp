#include "platform/db/pgtransaction.h"

#include "platform/db/pgconnection.h"

TPgTransaction::TPgTransaction(TPgConnection* connection) : FConnection(connection)
{
    if (!FConnection)
        DatabaseError(QStringLiteral("No connection for the transaction"));
    FConnection->StartTransaction();
    FActive = true;
}

TPgTransaction::~TPgTransaction()
{
    if (!FActive)
        return;
    try {
        FConnection->Rollback();
    } catch (...) {
    }
}

void TPgTransaction::Commit()
{
    if (!FActive)
        DatabaseError(QStringLiteral("The transaction is no longer active"));
    FActive = false;
    FConnection->Commit();
}

void TPgTransaction::Rollback()
{
    if (!FActive)
        return;
    FActive = false;
    FConnection->Rollback();
}

#pragma once
// Base of the single-row record wrappers: a read-only query standing on one
// row picked by its key parameter "kod" (MegNyitas), reopened only for a new
// key, with accessors of the current row.

#include "framework/tervixquery.h"
#include "platform/core/fmtbcd.h"

class TTervixRekordData : public TTervixQuery {
    Q_OBJECT
public:
    TTervixRekordData(QObject* AOwner, const QString& SQL, const QString& KeyField);

    // No query runs when the wrapper is open on Akod already (unless
    // ForceRefresh). Returns Letezik.
    virtual bool MegNyitas(int Akod, bool ForceRefresh = false);
    bool Letezik() const;

protected:
    // Accessors of the current row: empty values when there is none.
    QString Str(const QString& Field) const;
    int Int(const QString& Field) const;
    // An amount, exactly.
    TBcd Bcd(const QString& Field) const;
    bool Bool(const QString& Field) const;
    // The same for columns that may be missing or unreadable.
    QString OptStr(const QString& Field) const;
    int OptInt(const QString& Field) const;
};

// Opens a sub-wrapper (created on first use with Owner as owner) on a key.
template <class T>
T* SubWrapper(T*& Holder, QObject* Owner, int Key)
{
    if (!Holder)
        Holder = new T(Owner);
    Holder->MegNyitas(Key, false);
    return Holder;
}

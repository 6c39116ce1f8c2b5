/*
 * Sets up one query from an SQL text and its key field, then lets typed accessors read the row it
 * stands on. MegNyitas brings the query to a key and reports through Letezik, the test the
 * accessors also apply before they read a value.
 */
#include "framework/tervixrekorddata.h"

#include "platform/db/fields.h"

TTervixRekordData::TTervixRekordData(QObject* AOwner, const QString& SQL, const QString& KeyField)
    : TTervixQuery(AOwner)
{
    SetSQLText(SQL);
    SetKeyFields(KeyField);
}

bool TTervixRekordData::MegNyitas(int Akod, bool ForceRefresh)
{
    TervixQuery::ReopenByParam(this, QStringLiteral("kod"), Akod, ForceRefresh);
    return Letezik();
}

bool TTervixRekordData::Letezik() const
{
    return Active() && !IsEmpty();
}

QString TTervixRekordData::Str(const QString& Field) const
{
    // The field is looked up before the row test, so the look-up runs even without a row; only the
    // value depends on Letezik.
    TField* f = FBN(Field);
    return Letezik() ? f->AsString() : QString();
}

int TTervixRekordData::Int(const QString& Field) const
{
    TField* f = FBN(Field);
    return Letezik() ? f->AsInteger() : 0;
}

TBcd TTervixRekordData::Bcd(const QString& Field) const
{
    TField* f = FBN(Field);
    return Letezik() ? f->AsBCD() : TBcd();
}

bool TTervixRekordData::Bool(const QString& Field) const
{
    TField* f = FBN(Field);
    return Letezik() && f->AsBoolean();
}

QString TTervixRekordData::OptStr(const QString& Field) const
{
    // A null field, an absent row and a thrown error end in the same empty text, so callers can't
    // tell them apart.
    try {
        TField* f = FindField(Field);
        return f && Letezik() ? f->AsString() : QString();
    } catch (...) {
        return QString();
    }
}

int TTervixRekordData::OptInt(const QString& Field) const
{
    try {
        TField* f = FindField(Field);
        return f && Letezik() ? f->AsInteger() : 0;
    } catch (...) {
        return 0;
    }
}

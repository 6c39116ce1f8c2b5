/*
 * Runs the application's SQL over one shared PostgreSQL connection, through a query class and a
 * set of free routines. CreateTervixQuery builds the queries; the routines wrap short-lived ones
 * in a unique_ptr or hand the connection from Conn to kxpgsqltools. Opening a query passes through
 * SetActive, which handles the wait cursor, and DoBeforeOpen, which calls the application's hook.
 * The connection pointer and the hooks are process-wide state, and the connection has to be
 * assigned before a routine that needs it is called.
 */
#include "framework/tervixquery.h"

#include "base/kxdstools.h"
#include "base/kxpgsqltools.h"
#include "framework/kxcdstools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"

#include <memory>
#include <vector>
#include <QRegularExpression>
#include <QScopeGuard>

QPointer<TPgConnection> GlobalPgConnection;
std::function<int()> GetScreenCursorProc;
std::function<void(int Cursor)> SetScreenCursorProc;
std::function<void(TPgQuery* Query)> QueryBeforeOpenProc;

namespace {

// Queries and statements of the platform without a connection of their own
// fall back on the global connection too.
const bool ProviderRegistered = [] {
    // Registered during static initialisation, before a connection exists. The lambda reads the
    // pointer at each call, so a connection assigned or replaced later is picked up, and a
    // destroyed one reads as null.
    SetDefaultPgConnectionProvider([]() -> TPgConnection* { return GlobalPgConnection.data(); });
    return true;
}();

// The server-time query; owned by the connection it was made on.
QPointer<TTervixQuery> ServerTimeQuery;

// Turns a missing connection into a readable database error at the point of use. Because the
// pointer is a QPointer, this also covers a connection object that was deleted after being
// assigned.
TPgConnection* Conn()
{
    if (!GlobalPgConnection)
        DatabaseError(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return GlobalPgConnection.data();
}

// Decides how RekordMasolas moves a value: the types listed here go through a string, the others
// through Assign.
bool IsTextField(const TField* f)
{
    switch (f->DataType()) {
    case ftString: case ftMemo: case ftWideString: case ftWideMemo: case ftFixedChar:
    case ftFixedWideChar:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SetGlobalPgConnection(TPgConnection* Connection)
{
    GlobalPgConnection = Connection;
}

// --------------------------------------------------------------- TTervixQuery

TTervixQuery::TTervixQuery(QObject* AOwner) : TPgQuery(AOwner)
{
    SetDefaultValues(true);
    FRequestSensitive = false;
    // The base setter is called directly because FRequestSensitive already holds the opposite
    // value, so there is nothing to bring in line.
    TPgQuery::SetReadOnly(true);
}

TTervixQuery::~TTervixQuery() = default;

// Works as a pair with SetRequestSensitive: each sets its own flag first and calls the other only
// if the two flags are now equal. SetReadOnly(false) on a new query makes both false, so it calls
// SetRequestSensitive(true); that finds ReadOnly false, unlike its own value, and the exchange
// ends there.
void TTervixQuery::SetReadOnly(bool Value)
{
    CheckInactive();
    if (ReadOnly() != Value)
        TPgQuery::SetReadOnly(Value);
    if (FRequestSensitive == Value)
        SetRequestSensitive(!Value);
}

void TTervixQuery::SetRequestSensitive(bool Value)
{
    CheckInactive();
    // Has to be stored before the comparison below: SetReadOnly tests this flag, and with the old
    // value in it the two setters would go on calling each other.
    FRequestSensitive = Value;
    if (ReadOnly() == Value)
        SetReadOnly(!Value);
}

void TTervixQuery::Loaded()
{
    // A master source set directly takes precedence over Datasource.
    if (!MasterSource() && FDatasource)
        SetMasterSource(FDatasource);
    // Forms kept from before the column was renamed.
    const QString oldName = QStringLiteral("user");
    const QString newName = QStringLiteral("userkod");
    if (TField* f = FindField(oldName))   // field names are case-insensitive
        f->SetFieldName(newName);
    // Lookup and key references are kept as text, so renaming the field alone would leave them
    // pointing at a name that no longer exists. Only a reference that consists of the old name
    // alone is changed, not one within a list.
    for (TField* f : Fields()) {
        if (f->LookupKeyFields().compare(oldName, Qt::CaseInsensitive) == 0)
            f->SetLookupKeyFields(newName);
        if (f->KeyFields().compare(oldName, Qt::CaseInsensitive) == 0)
            f->SetKeyFields(newName);
    }
}

// The base class does its preparation first, so the hook sees the query in the state in which it
// is about to open.
void TTervixQuery::DoBeforeOpen()
{
    TPgQuery::DoBeforeOpen();
    if (QueryBeforeOpenProc) {
        try {
            QueryBeforeOpenProc(this);
        } catch (...) {
            // Errors of the open hook are ignored: the query opens all the same.
        }
    }
}

void TTervixQuery::SetActive(bool Value)
{
    // This value means there is nothing to restore. It stays when the query is being closed, is
    // already open, has the cursor option off or lacks a hook.
    int saved = TervixNoCursorToRestore;
    const bool withCursor = Value && FChangeScreenCursorOnOpen;
    if (GetScreenCursorProc && SetScreenCursorProc && withCursor && !Active()) {
        try {
            saved = GetScreenCursorProc();
            SetScreenCursorProc(TervixSQLWaitCursor);
        } catch (...) {
            // If either hook fails, the saved code is dropped, so the guard below leaves the
            // cursor alone.
            saved = TervixNoCursorToRestore;
        }
    }
    // Errors must be caught inside, because this runs from the destructor of a scope guard, where
    // an escaping exception would end the program.
    auto restore = [&] {
        if (withCursor && saved != TervixNoCursorToRestore && SetScreenCursorProc) {
            try {
                SetScreenCursorProc(saved);
            } catch (...) {
                // The cursor is cosmetic: its errors are ignored.
            }
        }
    };
    // Set up before the open, so the cursor comes back also when the SQL fails and the exception
    // leaves this method.
    const auto restoreCursor = qScopeGuard(restore);
    TPgQuery::SetActive(Value);
}

TField* TTervixQuery::FBN(const QString& FieldName) const
{
    return FieldByName(FieldName);
}

bool TTervixQuery::HasFields() const
{
    return FieldCount() > 0;
}

void TTervixQuery::AddAllFields()
{
    // The query is both the target and the owner of the new fields, and its own connection and
    // parameter values are used to find the columns.
    TervixQuery::CreateFieldsFromSQL(this, this, SQL()->Text(), nullptr);
}

TField* TTervixQuery::AddCalcField(const QString& aFieldName, TFieldClass aFieldClass,
                                   int aFieldSize)
{
    return kxdstools::AddCalculatedField(this, this, aFieldName, aFieldClass, aFieldSize);
}

TField* TTervixQuery::AddLookUpField(const QString& aFieldName, TFieldClass aFieldClass,
                                     int aFieldSize, TDataSet* LUDataSet, const QString& KeyField,
                                     const QString& LUKeyField, const QString& LUResultField)
{
    return kxdstools::AddLookupField(this, this, aFieldName, aFieldClass, aFieldSize, LUDataSet,
                                     KeyField, LUKeyField, LUResultField);
}

// Needs a current record to copy and a query that can be edited. The new record is left unposted,
// so the caller can still change it, post it or cancel it.
bool TTervixQuery::DupeRekord()
{
    if (KeyFields().isEmpty())
        throw Exception(SQL()->Text() + QStringLiteral(": A kulcs mező üres!"));
    // The values must be read before Append, which moves to a new, blank record. They are stored
    // by field index, one for every field including those skipped later, so values[i] belongs to
    // Fields()[i].
    std::vector<QVariant> values;
    values.reserve(size_t(FieldCount()));
    for (TField* f : Fields())
        values.push_back(f->AsVariant());
    Append();
    const QString key = KeyFields().toLower();
    bool allCopied = true;
    for (int i = 0; i < FieldCount(); ++i) {
        TField* f = Fields()[i];
        // Calculated and lookup fields get their value from others, and an auto-increment column
        // has to receive a new number instead of the old one.
        if (f->FieldKind() != fkData || f->DataType() == ftAutoInc || f->ReadOnly())
            continue;
        if (f->FieldName().toLower() == key)
            continue;
        try {
            f->SetAsVariant(values[size_t(i)]);
        } catch (const std::exception& e) {
            // One failing field does not stop the copy; the caller learns of it only through the
            // result, the details being in the log.
            allCopied = false;
            TervixNaplo::NaplozHiba(QStringLiteral("Rekord duplikálás: a \"") + f->FieldName()
                                    + QStringLiteral("\" mező nem másolható: ")
                                    + ExceptionMessage(e));
        }
    }
    return allCopied;
}

bool TTervixQuery::RekordMasolas(TDataSet* source, const QString& aSourcePrefix,
                                 const QString& aDestiPrefix)
{
    const QString srcPrefix = aSourcePrefix.toUpper();
    const QString destPrefix = aDestiPrefix.toUpper();
    if (KeyFields().isEmpty())
        throw Exception(QStringLiteral("A kulcs mező üres!"));
    const QString key = KeyFields().toLower();
    bool allCopied = true;
    for (TField* dest : Fields()) {
        if (dest->FieldKind() != fkData || !dest->CanModify())
            continue;
        if (dest->FieldName().toLower() == key)
            continue;
        const QString n = dest->FieldName().toUpper();
        // The names are tried from the most exact to the loosest. With source prefix S_ and target
        // prefix D_, the field D_NEV looks for D_NEV, then S_D_NEV, then NEV and last S_NEV; the
        // first one found is used.
        TField* src = source->FindField(n);
        if (!src && !srcPrefix.isEmpty())
            src = source->FindField(srcPrefix + n);
        if (!src && !destPrefix.isEmpty() && n.contains(destPrefix)) {
            const QString stripped = n.mid(destPrefix.length());
            src = source->FindField(stripped);
            if (!src)
                src = source->FindField(srcPrefix + stripped);
        }
        // A field with no match or with a null source keeps the value it has in the target record.
        // Neither case counts as a failure, so the result can be true although some fields were
        // not filled.
        if (!src || src->IsNull())
            continue;
        try {
            // Going through a string lets a text field take a value from a source field of another
            // type.
            if (IsTextField(dest))
                dest->SetAsString(src->AsString());
            else
                dest->Assign(src);
        } catch (const std::exception& e) {
            allCopied = false;
            TervixNaplo::NaplozHiba(QStringLiteral("Rekord másolás: a \"") + dest->FieldName()
                                    + QStringLiteral("\" mező nem másolható: ")
                                    + ExceptionMessage(e));
        }
    }
    return allCopied;
}

bool TTervixQuery::SaveToJSON(const QString& aFilename)
{
    return kxcdstools::SaveDataSetToJSON(this, aFilename);
}

// --------------------------------------------------------------- TTervixExecSQL

TTervixExecSQL::TTervixExecSQL(QObject* AOwner) : TPgSQL(AOwner) {}

TTervixExecSQL::~TTervixExecSQL() = default;

// --------------------------------------------------------------- factory

TTervixQuery* CreateTervixQuery(QObject* AOwner, const QString& SQL, bool Editable,
                                const QString& KeyFields, const QString& KeySequence)
{
    auto* q = new TTervixQuery(AOwner);
    // Until dismissed, the guard deletes the half-configured query if one of the setters throws.
    // Afterwards the query belongs to AOwner, or to the caller when AOwner is null.
    auto freeOnError = qScopeGuard([q] { delete q; });
    // Sets RequestSensitive to the opposite as well, so an editable query needs no further call.
    q->SetReadOnly(!Editable);
    q->SetSQLText(SQL);
    q->SetKeyFields(KeyFields);
    q->SetKeySequence(KeySequence);
    freeOnError.dismiss();
    return q;
}

// --------------------------------------------------------------- routines

namespace TervixQuery {

namespace {

using TWorkQuery = std::unique_ptr<TTervixQuery>;

// The query has no QObject owner; the unique_ptr alone frees it, also when an exception passes
// through.
TWorkQuery WorkQuery(const QString& SQL)
{
    return TWorkQuery(CreateTervixQuery(nullptr, SQL, false));
}

// Positions count from 1, which leaves 0 free to mean that the word was not found. Callers
// subtract 1 to get a QString index.
int LastPosition(const QString& text, const QString& word)
{
    QList<int> positions;
    kxdstools::FindAllPositions(text, word, 1, positions);
    return positions.isEmpty() ? 0 : positions.last();
}

}  // namespace

QString NoRowsSQL(const QString& SQL)
{
    QString sql = SQL;
    const int where = LastPosition(sql, QStringLiteral("WHERE"));
    const int group = LastPosition(sql, QStringLiteral("group"));
    const int order = LastPosition(sql, QStringLiteral("order"));
    const int limit = LastPosition(sql, QStringLiteral("limit"));
    // Without a condition, the new one has to go before the earliest of group, order and limit,
    // since SQL does not accept where after them. In "select * from t order by a" order is at 17,
    // so the text goes in at index 16, giving "select * from t  where false order by a limit 0".
    if (where == 0) {
        int at = 0;
        for (int p : {limit, order, group})
            if (p > 0 && (at == 0 || p < at))
                at = p;
        if (at == 0)
            sql += QStringLiteral(" where false ");
        else
            sql.insert(at - 1, QStringLiteral(" where false "));
    } else {
        // The index is just behind the five letters of where, so "where a=1" becomes "where (0=1)
        // and  a=1".
        sql.insert(where - 1 + 5, QStringLiteral(" (0=1) and "));
    }
    // A text with its own limit keeps it, as a second limit clause would be a syntax error.
    if (limit == 0)
        sql += QStringLiteral(" limit 0");
    return sql;
}

// Opens the statement without rows just to learn its columns, then clones that field structure
// onto DataSet. The work query is temporary and goes away at the end.
void CreateFieldsFromSQL(TDataSet* DataSet, QObject* Owner, const QString& SQL,
                         const QStringList* Exclude)
{
    TWorkQuery work = WorkQuery(NoRowsSQL(SQL));
    if (auto* pq = dynamic_cast<TPgQuery*>(DataSet)) {
        // Same server, same parameters as the query the fields are for.
        if (pq->Connection())
            work->SetConnection(pq->Connection());
        // The work query already has its SQL, and so its parameters, at this point; the values
        // have to be in place before Open.
        work->Params().AssignValues(pq->Params());
    }
    work->Open();
    kxdstools::CloneFieldStructure(DataSet, Owner, work.get(), Exclude);
}

// --- Statements and values ------------------------------------------------------

int ExecSQLParams(const QString& SQL, const QStringList& ParamNames,
                  const QVariantList& ParamValues)
{
    TWorkQuery q = WorkQuery(SQL);
    return kxpgsqltools::ExecSQLParamsOn(q.get(), ParamNames, ParamValues);
}

int ExecSQLText(const QString& SQL)
{
    return ExecSQLParams(SQL, {}, {});
}

namespace {

// A work query of SQL with its :name parameters bound, opened.
TWorkQuery OpenedWithParams(const QString& SQL, const QStringList& ParamNames, const QVariantList& ParamValues)
{
    // Checked before a query is made, since the loop below indexes both lists with the same
    // counter.
    if (ParamNames.size() != ParamValues.size())
        throw Exception(QStringLiteral("A paraméternevek és -értékek száma nem egyezik meg!"));
    TWorkQuery q = WorkQuery(SQL);
    for (int i = 0; i < ParamNames.size(); ++i)
        q->ParamByName(ParamNames.at(i))->SetValue(ParamValues.at(i));
    q->Open();
    return q;
}

}  // namespace

void GetSQLValue(const QString& SQL, const QString& FieldName, QVariant& Result)
{
    GetSQLValue(SQL, {}, {}, FieldName, Result);
}

void GetSQLValue(const QString& SQL, const QStringList& ParamNames, const QVariantList& ParamValues,
                 const QString& FieldName, QVariant& Result)
{
    // Set first, so the caller does not keep an old value when there is no row or when the query
    // throws.
    Result = Null();
    // One row is enough; a text that limits itself already is left as it is
    // (a second limit clause would be a syntax error).
    static const QRegularExpression sajatLimit(QStringLiteral("\\blimit\\s+\\d+\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString sql = sajatLimit.match(SQL).hasMatch() ? SQL : SQL + QStringLiteral(" limit 1");
    TWorkQuery q = OpenedWithParams(sql, ParamNames, ParamValues);
    // An empty or unknown name falls back to the first column without an error, so a misspelt name
    // yields the value of another column if the SQL selects several.
    TField* f = FieldName.isEmpty() ? nullptr : q->FindField(FieldName);
    if (!f && q->FieldCount() > 0)
        f = q->Fields()[0];
    // The fields exist even when no row came back, so having a field is not enough to read a
    // value.
    if (f && !q->IsEmpty())
        Result = f->AsVariant();
}

bool SQLHasRows(const QString& SQL)
{
    return SQLHasRows(SQL, {}, {});
}

bool SQLHasRows(const QString& SQL, const QStringList& ParamNames, const QVariantList& ParamValues)
{
    // The text is opened as it stands, with no limit added, unlike in GetSQLValue. The temporary
    // query is freed at the end of this statement, after IsEmpty has been read.
    return !OpenedWithParams(SQL, ParamNames, ParamValues)->IsEmpty();
}

int SelectFirstRowAsKeyValues(const QString& SQL, const TKXKeyValueArray& Params,
                              TKXKeyValueArray& Row)
{
    return kxpgsqltools::SelectFirstRow(Conn(), SQL, Params, Row);
}

void LookupFieldValue(const QString& Table, const QString& KeyField, const QVariant& KeyValue,
                      const QString& Fields, QVariant& Result)
{
    kxpgsqltools::LookupFieldValue(Conn(), Table, KeyField, KeyValue, Fields, Result);
}

bool RecordExists(const QString& Table, const QString& KeyFields, const QVariantList& Values)
{
    return kxpgsqltools::RecordExists(Conn(), Table, KeyFields, Values);
}

TDateTime GetServerTime()
{
    TPgConnection* c = Conn();
    // The query is kept between calls and made anew when the global connection has changed. Since
    // the connection is its parent, deleting the connection deletes the query too and the QPointer
    // becomes null.
    if (!ServerTimeQuery || ServerTimeQuery->parent() != c)
        ServerTimeQuery = CreateTervixQuery(c, QStringLiteral("select current_timestamp"), false);
    TTervixQuery* q = ServerTimeQuery.data();
    q->Open();
    // The guard closes the query after the result has been read, so the next call asks the server
    // again. Inside a transaction current_timestamp stays at the transaction's start time, so
    // repeated calls there give the same value.
    const TRestoreGuard close([q] { q->Close(); });
    return q->Fields()[0]->AsDateTime();
}

int GetAutoIncValue(const QString& /*Table*/, const QString& FieldName, TDataSet* DataSet)
{
    // Passes the pointer on without Conn, so a missing connection does not raise the error of Conn
    // here.
    return kxpgsqltools::GetAutoIncValue(GlobalPgConnection.data(), DataSet, FieldName);
}

void QueryAppendRecord(TTervixQuery* Query, const QVariantList& Values)
{
    kxdstools::AppendRecordValues(Query, Values);
}

void CancelAndClose(TTervixQuery* Query)
{
    kxpgsqltools::CancelAndClose(Query);
}

// Saves a trip to the server when the query is already open with the same value; the result then
// tells about the rows fetched earlier. Pass Force to see changes made in the database since. The
// result is true if there is at least one row.
bool ReopenByParam(TTervixQuery* Query, const QString& ParamName, int Value, bool Force)
{
    if (!Force && Query->Active()) {
        TParam* p = Query->ParamByName(ParamName);
        // The null test comes first so that an unset parameter is not taken for the value 0.
        if (!p->IsNull() && p->AsInteger() == Value)
            return !Query->IsEmpty();
    }
    Query->Close();
    Query->ParamByName(ParamName)->SetAsInteger(Value);
    Query->Open();
    return !Query->IsEmpty();
}

bool ReopenByParam(TTervixQuery* Query, const QString& ParamName, const QString& Value, bool Force)
{
    if (!Force && Query->Active()) {
        TParam* p = Query->ParamByName(ParamName);
        // Here the null test keeps an unset parameter apart from an empty string.
        if (!p->IsNull() && p->AsString() == Value)
            return !Query->IsEmpty();
    }
    Query->Close();
    Query->ParamByName(ParamName)->SetAsString(Value);
    Query->Open();
    return !Query->IsEmpty();
}

// --- Transactions and locks --------------------------------------------------------

void StartTransaction(const QStringList& /*Tables*/)
{
    // A transaction left open holds work nobody finished: it is rolled back,
    // never committed, before the error is raised.
    kxpgsqltools::StartTransaction(Conn(), false, true);
}

void CommitTransaction()
{
    kxpgsqltools::CommitTransaction(Conn());
}

void RollbackTransaction()
{
    kxpgsqltools::RollbackTransaction(Conn());
}

bool InTransaction()
{
    // Without a connection this raises the error of Conn instead of returning false.
    return kxpgsqltools::InTransaction(Conn());
}

void TryRollbackTransaction(QString& ErrorText)
{
    // An empty text on return means that the rollback went through. Only the platform's Exception
    // is turned into text; other exception types still reach the caller.
    ErrorText.clear();
    try {
        RollbackTransaction();
    } catch (const Exception& e) {
        ErrorText = e.Message();
    }
}

QString LockTimeoutScope(bool Local)
{
    return Local ? QStringLiteral("local") : QStringLiteral("session");
}

// PostgreSQL reads a bare lock_timeout number as milliseconds, so 30 seconds is sent as "30000".
// The product is made in 64 bits because 3000000 seconds would already overflow a 32-bit int. With
// Local the setting ends with the current transaction.
void SetLockTimeout(int Seconds, bool Local)
{
    // set_config is SET with the value as a parameter (local: SET LOCAL).
    ExecSQLParams(QStringLiteral("select set_config('lock_timeout', :value, :local)"),
                  {QStringLiteral("value"), QStringLiteral("local")},
                  {QString::number(qint64(Seconds) * 1000), Local});
}

void ClearLockTimeout(bool Local)
{
    // For PostgreSQL a lock_timeout of 0 means waiting without a limit; it does not bring back a
    // value that was set before.
    SetLockTimeout(0, Local);
}

// --- Tables and fields ------------------------------------------------------------------

bool TableExists(const QString& Name)
{
    return kxpgsqltools::TableExists(Conn(), Name);
}

bool FieldExists(const QString& Table, const QString& Field)
{
    return kxpgsqltools::FieldExists(Conn(), Table, Field);
}

void DeleteAllRows(const QString& Table)
{
    kxpgsqltools::DeleteAllRows(Conn(), Table);
}

void DropTable(const QString& Table, bool Temporary)
{
    kxpgsqltools::DropTable(Conn(), Table, Temporary);
}

void UniqueTempTableName(QString& Name)
{
    kxpgsqltools::UniqueTempTableName(Conn(), Name);
}

void UniqueTempTableNamePrefixed(const QString& Prefix, QString& Name)
{
    kxpgsqltools::UniqueTempTableNamePrefixed(Conn(), Prefix, Name);
}

void CreateIndexes(const QString& Table, const QStringList& IndexLists)
{
    kxpgsqltools::CreateIndexes(Conn(), Table, IndexLists);
}

void CreateTempTableSQL(QString& Name, const QString& SelectSQL, QString& Result)
{
    kxpgsqltools::CreateTempTableSQL(Conn(), Name, SelectSQL, Result);
}

void CreateTempTableAs(QString& Name, const QString& SQL, bool WithData,
                       const QStringList& IndexLists)
{
    kxpgsqltools::CreateTempTableAs(Conn(), Name, SQL, WithData, IndexLists);
}

void CreateTableFromDataSet(TTervixQuery* Query, const QString& TableName, bool Temporary,
                            bool FromFieldDefs, bool OnlyDataFields, const QStringList& PKFields,
                            const QStringList& IndexLists, bool DropFirst, bool NoSerial,
                            QString& OutName)
{
    kxpgsqltools::CreateTableFromDataSet(Conn(), Query, TableName, Temporary, FromFieldDefs,
                                         OnlyDataFields, PKFields, IndexLists, DropFirst, NoSerial,
                                         OutName);
}

void CreateTempTableFromDataSet(TTervixQuery* Query, bool FromFieldDefs, bool OnlyDataFields,
                                const QStringList& PKFields, const QStringList& IndexLists,
                                bool NoSerial, const QString& TableName, QString& OutName)
{
    // The two fixed flags ask for a temporary table and for no drop beforehand.
    CreateTableFromDataSet(Query, TableName, true, FromFieldDefs, OnlyDataFields, PKFields,
                           IndexLists, false, NoSerial, OutName);
}

void CreateFieldsFromTable(TDataSet* DataSet, QObject* Owner, const QString& Table,
                           const QStringList* Exclude)
{
    // NoRowsSQL still works on this text: it adds its own condition after where and a limit 0 at
    // the end, which changes nothing in the result.
    CreateFieldsFromSQL(DataSet, Owner,
                        QStringLiteral("select * from ") + kxpgsqltools::QuoteIdentifier(Table)
                            + QStringLiteral(" where false"),
                        Exclude);
}

// The query's SQL must already have a where clause at its end, as the added text starts with
// "and". For field kod with a range 1 to 5 and a single value 9, the condition reads, quoting
// aside: and ( (kod >= :kod_0_1 and kod <= :kod_0_2) or kod = :kod_1_1 ). The query is left
// closed.
void AddRangeCondition(TTervixQuery* Query, const TKXRange& Range, const QString& FieldName,
                       const QString& ParamBase)
{
    Query->Close();
    QString base = ParamBase;
    if (base.isEmpty()) {
        // The parameter names come from the field name, so p.kod gives p_kod. Two ranges on the
        // same field in one query need different ParamBase values, or their parameters would share
        // names.
        base = FieldName;
        const int dot = base.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            base[dot] = u'_';
    }
    // Only letters, digits and "_" make a parameter name.
    for (QChar& c : base)
        if (!(c.isLetterOrNumber() || c == u'_'))
            c = u'_';
    const QString field = kxpgsqltools::QuoteIdentifier(FieldName);
    struct TPending {
        QString Name;
        QVariant Value;
    };
    // Names and values are collected while the text grows and bound in one go at the end.
    std::vector<TPending> params;
    bool opened = false;
    // The first usable item opens the bracket with "and", the later ones join with "or". An item
    // that adds no condition must not call this, or a dangling operator would remain.
    auto openGroup = [&] {
        Query->SQL()->Add(opened ? QStringLiteral(" or ") : QStringLiteral(" and ( "));
        opened = true;
    };
    for (int i = 0; i < Range.Items.size(); ++i) {
        const TKXRangeItem& item = Range.Items.at(i);
        const QString p = base + QStringLiteral("_") + QString::number(i);
        // A range may be open at one end, so each bound is tested by itself. An item without a
        // usable value adds nothing, and if that holds for all items, the SQL stays unchanged.
        const bool has1 = !VarIsClear(item.Value1);
        const bool has2 = !VarIsClear(item.Value2);
        if (item.IsRange && (has1 || has2)) {
            openGroup();
            Query->SQL()->Add(QStringLiteral("("));
            if (has1) {
                Query->SQL()->Add(QStringLiteral("  (") + field + QStringLiteral(" >= :") + p
                                  + QStringLiteral("_1)"));
                params.push_back({p + QStringLiteral("_1"), item.Value1});
            }
            if (has2) {
                if (has1)
                    Query->SQL()->Add(QStringLiteral("and"));
                Query->SQL()->Add(QStringLiteral(" (") + field + QStringLiteral(" <= :") + p
                                  + QStringLiteral("_2)"));
                params.push_back({p + QStringLiteral("_2"), item.Value2});
            }
            Query->SQL()->Add(QStringLiteral(")"));
        } else if (!item.IsRange && has1) {
            openGroup();
            Query->SQL()->Add(QStringLiteral(" (") + field + QStringLiteral(" = :") + p
                              + QStringLiteral("_1)"));
            params.push_back({p + QStringLiteral("_1"), item.Value1});
        }
    }
    // Closes the bracket only if openGroup has written one.
    if (opened)
        Query->SQL()->Add(QStringLiteral(")"));
    // The parameters exist once the text is complete.
    for (const TPending& pp : params)
        Query->ParamByName(pp.Name)->SetAsString(VarToStr(pp.Value));
}

// --- SQL text builders -----------------------------------------------------------

QString SQLTimestampLiteral(TDateTime Value)
{
    return kxpgsqltools::PgTimestampLiteral(Value);
}

QString SQLDateLiteral(bool AsTimestamp, TDateTime Value)
{
    return AsTimestamp ? kxpgsqltools::PgTimestampLiteral(Value) : kxpgsqltools::PgDateLiteral(Value);
}

QString SQLLimitClause(int N)
{
    return QStringLiteral(" limit ") + QString::number(N);
}

// OrderBy must bring its own keywords: "nev", a comma and "order by nev" give string_agg(nev, ','
// order by nev). Expr and OrderBy go in as SQL, while the separator is made a literal.
QString SQLStringAgg(const QString& Expr, const QString& Separator, const QString& OrderBy)
{
    return QStringLiteral("string_agg(") + Expr + QStringLiteral(", ")
           + kxdstools::SafeSQLLiteral(Separator) + QStringLiteral(" ") + OrderBy
           + QStringLiteral(")");
}

// Collation "C" compares by byte value, so the order does not depend on the language settings of
// the database.
QString SQLCollateC(const QString& Expr)
{
    return QStringLiteral("(") + Expr + QStringLiteral(" collate \"C\")");
}

// PostgreSQL has round with a digit count only for numeric, hence the cast there and the one back
// to double precision.
QString SQLRoundDouble(const QString& Expr, int Digits)
{
    return QStringLiteral("cast(round(cast(") + Expr + QStringLiteral(" as numeric), ")
           + QString::number(Digits) + QStringLiteral(") as double precision)");
}

// Length also decides what Value is. Below 1, Value is plain text that is turned into a literal,
// with twice its length as the size: "ab" gives cast('ab' as varchar(4)). From 1 upwards, Value is
// an SQL expression and goes in unchanged.
QString SQLCastVarchar(const QString& Value, bool Lower, int Length)
{
    QString v = Value;
    int length = Length;
    if (Length < 1) {
        v = kxdstools::SafeSQLLiteral(Value);
        length = 2 * int(Value.length());
    }
    QString result = QStringLiteral("cast(") + v + QStringLiteral(" as varchar(")
                     + QString::number(length) + QStringLiteral("))");
    if (Lower)
        result = QStringLiteral("lower(") + result + QStringLiteral(")");
    return result;
}

QString SQLMinutesInterval(const QString& Expr)
{
    // The number is joined to the unit as text before the cast, so a value of 15 becomes '15
    // minute'. A null expression gives a null interval.
    return QStringLiteral("((") + Expr + QStringLiteral("||' minute')::interval)");
}

QString SQLTextTypeName()
{
    return QStringLiteral("text");
}

QString SQLLikeMinta(const QString& Text, bool Elol, bool Hatul)
{
    QString m;
    m.reserve(Text.size() + 2);
    if (Elol)
        m += QLatin1Char('%');
    // Works character by character, so an added backslash is not escaped again. With both flags
    // set, the text 5%_a becomes %5\%\_a%. An empty text then gives %%, which matches every
    // string. The result is a bare pattern that still has to be bound or quoted.
    for (const QChar c : Text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            m += QLatin1Char('\\');
        m += c;
    }
    if (Hatul)
        m += QLatin1Char('%');
    return m;
}

}  // namespace TervixQuery

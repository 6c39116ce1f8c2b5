#pragma once
// The program's query component on the one PostgreSQL connection of the
// process: TTervixQuery (read-only unless asked, RequestSensitive always the
// opposite of ReadOnly, SQL wait cursor while opening, a before-open hook
// for the whole application, record copies, run-time fields and a JSON
// export), the statement TTervixExecSQL, the factory CreateTervixQuery, and
// the query routines of namespace TervixQuery: statements with named
// parameters, single-value look-ups, reopening by one parameter,
// transactions, the lock time-out, temporary tables, existence tests, range
// conditions and small SQL text builders.

#include "base/kxrangeparser.h"
#include "base/kxsystools.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "platform/db/datasource.h"

// --- Unit-level state ---------------------------------------------------------

// The one database connection of the process, assigned by the running module
// once it has connected; this unit never creates, opens or frees it. It is
// the connection provider of the platform: every query and statement
// without a connection of its own asks for it each time it runs.
extern QPointer<TPgConnection> GlobalPgConnection;
void SetGlobalPgConnection(TPgConnection* Connection);

// Cursor codes between the query and the cursor hooks.
constexpr int TervixNoCursorToRestore = 1000000;
constexpr int TervixSQLWaitCursor = 1000010;

// Set by the application at start-up; unassigned, nothing happens.
extern std::function<int()> GetScreenCursorProc;
extern std::function<void(int Cursor)> SetScreenCursorProc;
extern std::function<void(TPgQuery* Query)> QueryBeforeOpenProc;

// --- Fields that forms declare ------------------------------------------------

class TTervixStringField : public TWideStringField {
    Q_OBJECT
public:
    explicit TTervixStringField(QObject* owner = nullptr) : TWideStringField(owner) {}
    static TField* Create(QObject* owner) { return new TTervixStringField(owner); }
};

class TTervixMemoField : public TWideMemoField {
    Q_OBJECT
public:
    explicit TTervixMemoField(QObject* owner = nullptr) : TWideMemoField(owner) {}
    static TField* Create(QObject* owner) { return new TTervixMemoField(owner); }
};

// --- TTervixQuery ------------------------------------------------------------------

class TTervixQuery : public TPgQuery {
    Q_OBJECT
public:
    explicit TTervixQuery(QObject* AOwner = nullptr);
    ~TTervixQuery() override;

    // ReadOnly and RequestSensitive are always opposite; both need the query
    // closed.
    void SetReadOnly(bool Value) override;
    bool RequestSensitive() const { return FRequestSensitive; }
    void SetRequestSensitive(bool Value);
    bool ChangeScreenCursorOnOpen() const { return FChangeScreenCursorOnOpen; }
    void SetChangeScreenCursorOnOpen(bool Value) { FChangeScreenCursorOnOpen = Value; }
    // Kept with forms; no behaviour.
    bool Constrained() const { return FConstrained; }
    void SetConstrained(bool Value) { FConstrained = Value; }
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& Value) { FDatabaseName = Value; }
    const QString& SessionName() const { return FSessionName; }
    void SetSessionName(const QString& Value) { FSessionName = Value; }
    // Becomes the master source at Loaded when there is none.
    TDataSource* Datasource() const { return FDatasource; }
    void SetDatasource(TDataSource* Value) { FDatasource = Value; }

    // After a form has set the query up: the Datasource and the old field
    // name "user".
    virtual void Loaded();
    void SetActive(bool Value) override;

    // The field of that name; the platform's error when there is none.
    TField* FBN(const QString& FieldName) const;
    bool HasFields() const;
    // Persistent fields for every column of the query's SQL.
    void AddAllFields();
    TField* AddCalcField(const QString& aFieldName, TFieldClass aFieldClass, int aFieldSize);
    TField* AddLookUpField(const QString& aFieldName, TFieldClass aFieldClass, int aFieldSize,
                           TDataSet* LUDataSet, const QString& KeyField, const QString& LUKeyField,
                           const QString& LUResultField);

    // Appends a copy of the current record (key field, computed, auto-
    // increment and read-only fields left out); the new record stays in
    // insert state. True when every field was copied; failures are logged
    // and the other fields still copied.
    bool DupeRekord();
    // Copies the fields of source by name (with the prefixes) into the
    // current record, which the caller has put into edit or insert state.
    // True when every found field was copied; failures are logged.
    bool RekordMasolas(TDataSet* source, const QString& aSourcePrefix,
                       const QString& aDestiPrefix);
    // The records as JSON (UTF-8); false when closed or empty.
    bool SaveToJSON(const QString& aFilename);

protected:
    void DoBeforeOpen() override;

private:
    bool FRequestSensitive = false;
    bool FChangeScreenCursorOnOpen = false;
    bool FConstrained = false;
    QString FDatabaseName, FSessionName;
    QPointer<TDataSource> FDatasource;
};

class TTervixExecSQL : public TPgSQL {
    Q_OBJECT
public:
    explicit TTervixExecSQL(QObject* AOwner = nullptr);
    ~TTervixExecSQL() override;
};

// A query on the provider's connection, editable or read-only, with its key fields
// and key sequence (either may be empty).
TTervixQuery* CreateTervixQuery(QObject* AOwner, const QString& SQL, bool Editable = false,
                                const QString& KeyFields = QString(),
                                const QString& KeySequence = QString());

// --- Query routines -----------------------------------------------------------------

namespace TervixQuery {

// Fields on DataSet for the columns of an SQL text, fetching no row.
void CreateFieldsFromSQL(TDataSet* DataSet, QObject* Owner, const QString& SQL,
                         const QStringList* Exclude = nullptr);
// The text CreateFieldsFromSQL opens: the SQL made to return no row.
QString NoRowsSQL(const QString& SQL);

// Statements and values.
int ExecSQLParams(const QString& SQL, const QStringList& ParamNames,
                  const QVariantList& ParamValues);
int ExecSQLText(const QString& SQL);
// Null when there is no row; an unknown or empty FieldName takes the first column.
void GetSQLValue(const QString& SQL, const QString& FieldName, QVariant& Result);
bool SQLHasRows(const QString& SQL);
// The same with the :name parameters of SQL bound to the values.
void GetSQLValue(const QString& SQL, const QStringList& ParamNames, const QVariantList& ParamValues,
                 const QString& FieldName, QVariant& Result);
bool SQLHasRows(const QString& SQL, const QStringList& ParamNames, const QVariantList& ParamValues);
int SelectFirstRowAsKeyValues(const QString& SQL, const TKXKeyValueArray& Params,
                              TKXKeyValueArray& Row);
void LookupFieldValue(const QString& Table, const QString& KeyField, const QVariant& KeyValue,
                      const QString& Fields, QVariant& Result);
bool RecordExists(const QString& Table, const QString& KeyFields, const QVariantList& Values);
TDateTime GetServerTime();
int GetAutoIncValue(const QString& Table, const QString& FieldName, TDataSet* DataSet);
void QueryAppendRecord(TTervixQuery* Query, const QVariantList& Values);
void CancelAndClose(TTervixQuery* Query);
bool ReopenByParam(TTervixQuery* Query, const QString& ParamName, int Value, bool Force);
bool ReopenByParam(TTervixQuery* Query, const QString& ParamName, const QString& Value, bool Force);

// Transactions and locks. StartTransaction rolls back a transaction left
// open, logs it and raises the critical error; Tables is not used.
void StartTransaction(const QStringList& Tables = QStringList());
void CommitTransaction();
void RollbackTransaction();
bool InTransaction();
// Never raises an ordinary exception: its text comes back in ErrorText.
void TryRollbackTransaction(QString& ErrorText);
QString LockTimeoutScope(bool Local);
void SetLockTimeout(int Seconds, bool Local);
void ClearLockTimeout(bool Local);

// Tables and fields, on GlobalPgConnection.
bool TableExists(const QString& Name);
bool FieldExists(const QString& Table, const QString& Field);
void DeleteAllRows(const QString& Table);
void DropTable(const QString& Table, bool Temporary);
void UniqueTempTableName(QString& Name);
void UniqueTempTableNamePrefixed(const QString& Prefix, QString& Name);
void CreateIndexes(const QString& Table, const QStringList& IndexLists);
void CreateTempTableSQL(QString& Name, const QString& SelectSQL, QString& Result);
void CreateTempTableAs(QString& Name, const QString& SQL, bool WithData,
                       const QStringList& IndexLists);
void CreateTableFromDataSet(TTervixQuery* Query, const QString& TableName, bool Temporary,
                            bool FromFieldDefs, bool OnlyDataFields, const QStringList& PKFields,
                            const QStringList& IndexLists, bool DropFirst, bool NoSerial,
                            QString& OutName);
// The structure only; no rows are copied.
void CreateTempTableFromDataSet(TTervixQuery* Query, bool FromFieldDefs, bool OnlyDataFields,
                                const QStringList& PKFields, const QStringList& IndexLists,
                                bool NoSerial, const QString& TableName, QString& OutName);
void CreateFieldsFromTable(TDataSet* DataSet, QObject* Owner, const QString& Table,
                           const QStringList* Exclude = nullptr);
// Appends " and ( ... )" with one parameter per bound to the query's SQL.
void AddRangeCondition(TTervixQuery* Query, const TKXRange& Range, const QString& FieldName,
                       const QString& ParamBase = QString());

// SQL text builders (nothing is executed).
QString SQLTimestampLiteral(TDateTime Value);
QString SQLDateLiteral(bool AsTimestamp, TDateTime Value);
QString SQLLimitClause(int N);
QString SQLStringAgg(const QString& Expr, const QString& Separator, const QString& OrderBy);
QString SQLCollateC(const QString& Expr);
QString SQLRoundDouble(const QString& Expr, int Digits);
QString SQLCastVarchar(const QString& Value, bool Lower, int Length);
QString SQLMinutesInterval(const QString& Expr);
QString SQLTextTypeName();
// A LIKE pattern (escape character backslash) that matches Text literally:
// its %, _ and backslash escaped, "%" put before and after as asked.
QString SQLLikeMinta(const QString& Text, bool Elol, bool Hatul);

}  // namespace TervixQuery

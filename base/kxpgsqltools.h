#pragma once
// PostgreSQL helper routines of the toolkit on a connection given by the
// caller: logged transaction control, existence tests for tables, columns
// and rows, first-row look-ups, statements with named parameters, temporary
// tables (unique names, creation from a query's structure or from a
// SELECT, primary keys and indexes), dropping and emptying tables, and SQL
// literal texts for dates and time stamps.
//
// Values always travel as bound parameters. Table, column and index names
// are written as quoted identifiers (QuoteIdentifier), so a name can never
// change what a statement does.

#include "base/kxsystools.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class TDataSet;
class TPgConnection;
class TPgQuery;

namespace kxpgsqltools {

// --- Identifiers -------------------------------------------------------------
// The name as an SQL identifier. A plain name (letters, digits, "_", "$")
// is folded to lower case the way the server folds unquoted names, and a
// dotted name of plain or quoted parts ("public.cikk", "\"A\".b") keeps its
// parts; anything else is one identifier exactly as given. Raises on an
// empty name or a NUL character.
QString QuoteIdentifier(const QString& Name);

// --- Logging and small helpers -------------------------------------------------
// "{KXPGST} " + Text through the toolkit's log callback.
void PgLog(const QString& Text, bool IsError = false);
void CancelIfActive(TDataSet* Query);
void CancelAndClose(TDataSet* Query);
// "cast('YYYY-MM-DD' as date) " and "cast('YYYY-MM-DD HH:MM:SS.ZZZ' as timestamp) ".
QString PgDateLiteral(TDateTime Value);
QString PgTimestampLiteral(TDateTime Value);

// A plain query on Conn, owned by Owner (nullptr: by the caller); read-only
// unless Editable.
TPgQuery* NewPgQuery(QObject* Owner, TPgConnection* Conn, const QString& SQL, bool Editable);

// --- Statements -------------------------------------------------------------------
// Runs the statement once: one that returns rows (a SELECT, ... RETURNING)
// gives the number of rows returned, any other the rows affected.
int ExecSQLParams(TPgConnection* Conn, const QString& SQL, const QStringList& ParamNames,
                  const QVariantList& ParamValues);
// The same on a work query the caller made with the SQL text (a query of
// its own kind); the caller frees it.
int ExecSQLParamsOn(TPgQuery* Query, const QStringList& ParamNames, const QVariantList& ParamValues);
void DeleteAllRows(TPgConnection* Conn, const QString& Table);
int SelectFirstRow(TPgConnection* Conn, const QString& SQL, const TKXKeyValueArray& Params,
                   TKXKeyValueArray& Row);
// Fields: column names separated by ";".
bool LookupRowValues(TPgConnection* Conn, const QString& Table, const QString& KeyField,
                     const QVariant& KeyValue, const QString& Fields, TKXKeyValueArray& Values);
void LookupFieldValue(TPgConnection* Conn, const QString& Table, const QString& KeyField,
                      const QVariant& KeyValue, const QString& Fields, QVariant& Result);
// KeyFields separated by ";", one value each.
bool RecordExists(TPgConnection* Conn, const QString& Table, const QString& KeyFields,
                  const QVariantList& Values);
int GetAutoIncValue(TPgConnection* Conn, TDataSet* DataSet, const QString& FieldName);

// --- Transactions -----------------------------------------------------------------
// Logged control of the transaction of a connection, held by a
// TPgTransaction between the calls. Commit and rollback end the open
// transaction whoever began it.
bool InTransaction(TPgConnection* Conn);
// A transaction left open is rolled back (or committed with CommitDangling)
// and, with RaiseIfDangling, the critical error is raised.
void StartTransaction(TPgConnection* Conn, bool CommitDangling, bool RaiseIfDangling);
// Raises "A tranzakció nem volt megnyitva!" without an open transaction.
void CommitTransaction(TPgConnection* Conn);
void RollbackTransaction(TPgConnection* Conn);

// --- Tables and columns ----------------------------------------------------------
// With a name, the text compares against the parameter :tablename.
QString TableListSQL(bool IncludeOrdinary, bool IncludeTemporary, const QString& Name);
bool ListTables(TPgConnection* Conn, QStringList& List, bool IncludeOrdinary,
                bool IncludeTemporary);
bool TableExists(TPgConnection* Conn, const QString& Name);
bool FieldExists(TPgConnection* Conn, const QString& Table, const QString& Field);
void DropTable(TPgConnection* Conn, const QString& Name, bool Temporary);
void UniqueTempTableName(TPgConnection* Conn, QString& Name);
void UniqueTempTableNamePrefixed(TPgConnection* Conn, const QString& Prefix, QString& Name);
void CreateTempTableSQL(TPgConnection* Conn, QString& Name, const QString& SelectSQL,
                        QString& Result);
void CreateTempTableAs(TPgConnection* Conn, QString& Name, const QString& SQL, bool WithData,
                       const QStringList& IndexLists);

QString ColumnTypeSQL(const QString& FieldName, TFieldType FieldType, int Size,
                      bool CharAsVarchar, bool NoSerial, bool Required);
QString ColumnDefFromFieldDef(const TFieldDef& Def, bool CharAsVarchar, bool NoSerial);
QString ColumnDefFromField(const TField* Field, bool CharAsVarchar, bool NoSerial);
QString ColumnListFromFieldDefs(TDataSet* Query, bool NoSerial);
QString ColumnListFromFields(TDataSet* Query, bool OnlyDataFields, bool NoSerial);
void BuildCreateTableStatements(TDataSet* Query, const QString& Name, bool Temporary,
                                bool FromFieldDefs, bool OnlyDataFields,
                                const QStringList& PKFields, const QStringList& IndexLists,
                                bool NoSerial, QStringList& List);
// Each entry is a field list separated by ";", "|" or ",".
void BuildIndexStatements(const QString& Table, const QStringList& IndexLists, QStringList& List);
void CreateIndexes(TPgConnection* Conn, const QString& Table, const QStringList& IndexLists);
void CreateTableFromDataSet(TPgConnection* Conn, TDataSet* Query, const QString& Name,
                            bool Temporary, bool FromFieldDefs, bool OnlyDataFields,
                            const QStringList& PKFields, const QStringList& IndexLists,
                            bool DropFirst, bool NoSerial, QString& OutName);

}  // namespace kxpgsqltools

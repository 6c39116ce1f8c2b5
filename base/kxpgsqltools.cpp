#include "base/kxpgsqltools.h"
#include "base/kxrovid.h"

#include "base/kxdstools.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/dataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <vector>

namespace kxpgsqltools {

namespace {

using KxRovid::CRLF;

// Index names made so far by this process; part of each index name.
int IndexNameCounter = 0;

bool IsPlainIdentifier(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (i > 0 && (digit || c == u'$'))))
            return false;
    }
    return true;
}

QString QuoteOne(const QString& name)
{
    QString v = name;
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// The parts of a dotted name of plain or quoted identifiers, already
// quoted; empty when the text is not such a name.
QStringList QualifiedParts(const QString& name)
{
    QStringList parts;
    int i = 0;
    const int n = name.size();
    while (i < n) {
        if (name.at(i) == u'"') {
            QString part;
            ++i;
            bool closed = false;
            while (i < n) {
                if (name.at(i) == u'"') {
                    if (i + 1 < n && name.at(i + 1) == u'"') {
                        part += u'"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                part += name.at(i++);
            }
            if (!closed || part.isEmpty())
                return {};
            parts << QuoteOne(part);
        } else {
            int j = i;
            while (j < n && name.at(j) != u'.')
                ++j;
            const QString part = name.mid(i, j - i);
            if (!IsPlainIdentifier(part))
                return {};
            parts << QuoteOne(part.toLower());
            i = j;
        }
        if (i < n) {
            if (name.at(i) != u'.' || i + 1 == n)
                return {};
            ++i;
        }
    }
    return parts;
}

// One identifier that is never taken apart at dots.
QString QuoteSimple(const QString& name)
{
    return IsPlainIdentifier(name) ? QuoteOne(name.toLower()) : QuoteOne(name);
}

QStringList SplitNames(const QString& text, const QString& separators)
{
    QStringList result;
    QString current;
    for (const QChar c : text) {
        if (separators.contains(c)) {
            result << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    result << current.trimmed();
    result.removeAll(QString());
    return result;
}

QString QuoteNameList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteIdentifier(n);
    return quoted.join(QLatin1Char(','));
}

}  // namespace

QString QuoteIdentifier(const QString& Name)
{
    const QString name = Name.trimmed();
    if (name.isEmpty())
        throw Exception(QStringLiteral("Üres azonosító!"));
    if (name.contains(QChar(0)))
        throw Exception(QStringLiteral("Érvénytelen azonosító!"));
    const QStringList parts = QualifiedParts(name);
    if (!parts.isEmpty())
        return parts.join(QLatin1Char('.'));
    return QuoteOne(Name);
}

// --- Logging and small helpers -------------------------------------------------

void PgLog(const QString& Text, bool IsError)
{
    kxsystools::CallLogCallback(QStringLiteral("{KXPGST} ") + Text, IsError);
}

void CancelIfActive(TDataSet* Query)
{
    if (Query && Query->Active())
        Query->Cancel();
}

void CancelAndClose(TDataSet* Query)
{
    if (Query && Query->Active()) {
        Query->Cancel();
        Query->Close();
    }
}

QString PgDateLiteral(TDateTime Value)
{
    return QStringLiteral("cast(") + QuotedStr(FormatDateTime(QStringLiteral("yyyy-mm-dd"), Value))
           + QStringLiteral(" as date) ");
}

QString PgTimestampLiteral(TDateTime Value)
{
    return QStringLiteral("cast(")
           + QuotedStr(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), Value))
           + QStringLiteral(" as timestamp) ");
}

// --- Tables and columns (texts) --------------------------------------------------

QString TableListSQL(bool IncludeOrdinary, bool IncludeTemporary, const QString& Name)
{
    QString ordinary = QStringLiteral("select tablename from pg_tables where schemaname=")
                       + QStringLiteral("'public'");
    QString temporary = QStringLiteral(
        " select c.relname tablename from pg_class c  join pg_namespace n on n.oid=c.relnamespace "
        " where  n.nspname like 'pg_temp%'  and c.relkind = 'r'  and pg_table_is_visible(c.oid) ");
    if (!Name.isEmpty()) {
        ordinary += QStringLiteral(" and upper(tablename) = upper(:tablename)");
        temporary += QStringLiteral(" and upper(c.relname) = upper(:tablename)");
    }
    if (IncludeOrdinary && IncludeTemporary)
        return ordinary + QStringLiteral(" union all ") + temporary;
    if (IncludeOrdinary)
        return ordinary;
    if (IncludeTemporary)
        return temporary;
    return QString();
}

QString ColumnTypeSQL(const QString& FieldName, TFieldType FieldType, int Size,
                      bool CharAsVarchar, bool NoSerial, bool Required)
{
    QString type;
    bool serial = false;
    switch (FieldType) {
    case ftString: case ftWideString:
        type = QStringLiteral("VARCHAR (") + QString::number(Size) + QStringLiteral(")");
        break;
    case ftSmallint:
        type = QStringLiteral("SMALLINT");
        break;
    case ftInteger: case ftWord:
        type = QStringLiteral("INTEGER");
        break;
    case ftBoolean:
        type = QStringLiteral("BOOLEAN");
        break;
    case ftFloat: case ftBCD:
        type = QStringLiteral("DOUBLE PRECISION");
        break;
    case ftCurrency:
        type = QStringLiteral("DECIMAL (10, 2)");
        break;
    case ftDate:
        type = QStringLiteral("DATE");
        break;
    case ftTime:
        type = QStringLiteral("TIME");
        break;
    case ftDateTime: case ftTimeStamp:
        type = QStringLiteral("TIMESTAMP");
        break;
    case ftAutoInc:
        serial = !NoSerial;
        type = NoSerial ? QStringLiteral("INTEGER") : QStringLiteral("SERIAL");
        break;
    case ftBlob: case ftGraphic: case ftFmtMemo:
        // The server's binary type (it has no BLOB).
        type = QStringLiteral("BYTEA");
        break;
    case ftMemo: case ftWideMemo:
        // The platform reads text columns as wide memos.
        type = QStringLiteral("TEXT");
        break;
    case ftFixedChar: case ftFixedWideChar:
        type = (CharAsVarchar ? QStringLiteral("VARCHAR(") : QStringLiteral("CHAR("))
               + QString::number(Size) + QStringLiteral(")");
        break;
    case ftLargeint:
        type = QStringLiteral("BIGINT");
        break;
    default:
        throw Exception(Format(QStringLiteral("Érvénytelen mező típus (\"%s\") \"%s\" a mezőnél!"),
                               {FieldTypeIdent(FieldType), FieldName}));
    }
    if (Required && !serial)
        type += QStringLiteral(" NOT NULL");
    return type;
}

QString ColumnDefFromFieldDef(const TFieldDef& Def, bool CharAsVarchar, bool NoSerial)
{
    return QuoteIdentifier(Def.Name) + QLatin1Char(' ')
           + ColumnTypeSQL(Def.Name, Def.DataType, Def.Size, CharAsVarchar, NoSerial, Def.Required);
}

QString ColumnDefFromField(const TField* Field, bool CharAsVarchar, bool NoSerial)
{
    return QuoteIdentifier(Field->FieldName()) + QLatin1Char(' ')
           + ColumnTypeSQL(Field->FieldName(), Field->DataType(), Field->Size(), CharAsVarchar,
                           NoSerial, Field->Required());
}

QString ColumnListFromFieldDefs(TDataSet* Query, bool NoSerial)
{
    if (Query->FieldDefs().Count() == 0)
        Query->Open();
    QStringList columns;
    for (const TFieldDef& def : Query->FieldDefs())
        columns << ColumnDefFromFieldDef(def, true, NoSerial);
    return columns.join(QStringLiteral(",\r"));
}

QString ColumnListFromFields(TDataSet* Query, bool OnlyDataFields, bool NoSerial)
{
    QStringList columns;
    for (TField* f : Query->Fields()) {
        if (OnlyDataFields && f->FieldKind() != fkData)
            continue;
        columns << ColumnDefFromField(f, true, NoSerial);
    }
    return columns.join(QStringLiteral(",\r"));
}

void BuildCreateTableStatements(TDataSet* Query, const QString& Name, bool Temporary,
                                bool FromFieldDefs, bool OnlyDataFields,
                                const QStringList& PKFields, const QStringList& IndexLists,
                                bool NoSerial, QStringList& List)
{
    List.clear();
    if (Name.isEmpty())
        throw Exception(QStringLiteral("Üres tábla név!"));
    const QString table = QuoteIdentifier(Name);
    const QString columns = FromFieldDefs ? ColumnListFromFieldDefs(Query, NoSerial)
                                          : ColumnListFromFields(Query, OnlyDataFields, NoSerial);
    List << QStringLiteral("CREATE") + CRLF + (Temporary ? QStringLiteral(" TEMPORARY ") : QString())
                + QStringLiteral("TABLE") + CRLF + table + CRLF + QStringLiteral("(") + CRLF + columns
                + QStringLiteral(")") + CRLF;
    if (!PKFields.isEmpty())
        List << QStringLiteral("alter table ") + table + QStringLiteral(" add constraint ")
                    + QStringLiteral("CST_")
                    + kxsystools::StripGUIDPunctuation(kxsystools::NewGUIDString())
                    + QStringLiteral(" primary key (") + QuoteNameList(PKFields) + QStringLiteral(")")
                    + CRLF;
    if (!IndexLists.isEmpty()) {
        QStringList indexes;
        BuildIndexStatements(Name, IndexLists, indexes);
        List << indexes;
    }
}

void BuildIndexStatements(const QString& Table, const QStringList& IndexLists, QStringList& List)
{
    List.clear();
    for (const QString& entry : IndexLists) {
        QString name = QStringLiteral("IX_") + Table + QStringLiteral("_") + entry;
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        name.replace(QLatin1Char('|'), QLatin1Char('_'));
        name.replace(QLatin1Char(';'), QLatin1Char('_'));
        ++IndexNameCounter;
        const QString suffix = QStringLiteral("_") + IntToHex(IndexNameCounter % 255, 2)
                               + FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), Now());
        name = name.left(62 - suffix.length()) + suffix;
        name = name.left(63);
        const QStringList fields = SplitNames(entry, QStringLiteral(";|,"));
        List << QStringLiteral("create index ") + QuoteSimple(name) + QStringLiteral(" on ")
                    + QuoteIdentifier(Table) + QStringLiteral("(") + QuoteNameList(fields)
                    + QStringLiteral(");");
    }
}

// --- Work queries and statements -----------------------------------------------------

TPgQuery* NewPgQuery(QObject* Owner, TPgConnection* Conn, const QString& SQL, bool Editable)
{
    auto* q = new TPgQuery(Owner);
    auto freeOnError = qScopeGuard([q] { delete q; });
    q->SetConnection(Conn);
    q->SetReadOnly(!Editable);
    q->SetSQLText(SQL);
    freeOnError.dismiss();
    return q;
}

namespace {

using TWorkQuery = std::unique_ptr<TPgQuery>;

TWorkQuery WorkQuery(TPgConnection* Conn, const QString& SQL)
{
    return TWorkQuery(NewPgQuery(nullptr, Conn, SQL, false));
}

}  // namespace

int ExecSQLParamsOn(TPgQuery* Query, const QStringList& ParamNames, const QVariantList& ParamValues)
{
    if (ParamNames.size() != ParamValues.size())
        throw Exception(QStringLiteral("A paraméternevek és -értékek száma nem egyezik meg!"));
    for (int i = 0; i < ParamNames.size(); ++i)
        Query->ParamByName(ParamNames.at(i))->SetValue(ParamValues.at(i));
    // The server's answer tells whether rows came back.
    Query->ExecSQL();
    return Query->Active() ? Query->RecordCount() : Query->RowsAffected();
}

int ExecSQLParams(TPgConnection* Conn, const QString& SQL, const QStringList& ParamNames,
                  const QVariantList& ParamValues)
{
    TWorkQuery q = WorkQuery(Conn, SQL);
    return ExecSQLParamsOn(q.get(), ParamNames, ParamValues);
}

void DeleteAllRows(TPgConnection* Conn, const QString& Table)
{
    Conn->ExecSQL(QStringLiteral("delete from ") + QuoteIdentifier(Table));
}

int SelectFirstRow(TPgConnection* Conn, const QString& SQL, const TKXKeyValueArray& Params,
                   TKXKeyValueArray& Row)
{
    Row.clear();
    TWorkQuery q = WorkQuery(Conn, SQL);
    for (const TKXKeyValueRec& p : Params)
        if (!p.Key.isEmpty())
            q->ParamByName(p.Key)->SetValue(p.Value);
    q->Open();
    const int count = q->RecordCount();
    for (TField* f : q->Fields())
        kxsystools::KeyValueSet(f->FieldName(), count > 0 ? f->AsVariant() : Null(), Row);
    return count;
}

bool LookupRowValues(TPgConnection* Conn, const QString& Table, const QString& KeyField,
                     const QVariant& KeyValue, const QString& Fields, TKXKeyValueArray& Values)
{
    Values.clear();
    if (Fields.isEmpty())
        return false;
    const QStringList columns = SplitNames(Fields, QStringLiteral(";"));
    if (columns.isEmpty())
        return false;
    TWorkQuery q = WorkQuery(Conn, QStringLiteral("select ") + QuoteNameList(columns)
                                       + QStringLiteral(" from ") + QuoteIdentifier(Table)
                                       + QStringLiteral(" where ") + QuoteIdentifier(KeyField)
                                       + QStringLiteral(" = :p ") + QStringLiteral(" limit 1 "));
    q->ParamByName(QStringLiteral("p"))->SetValue(KeyValue);
    q->Open();
    if (q->RecordCount() <= 0)
        return false;
    for (int i = 0; i < columns.size(); ++i)
        kxsystools::KeyValueSet(columns.at(i), q->Fields()[i]->AsVariant(), Values);
    return true;
}

void LookupFieldValue(TPgConnection* Conn, const QString& Table, const QString& KeyField,
                      const QVariant& KeyValue, const QString& Fields, QVariant& Result)
{
    Result = Unassigned();
    TKXKeyValueArray values;
    if (LookupRowValues(Conn, Table, KeyField, KeyValue, Fields, values))
        Result = kxsystools::KeyValueGet(Fields.trimmed(), values);
}

bool RecordExists(TPgConnection* Conn, const QString& Table, const QString& KeyFields,
                  const QVariantList& Values)
{
    const QStringList keys = KeyFields.split(QLatin1Char(';'));
    if (keys.size() != Values.size())
        throw Exception(QStringLiteral("A kulcsok és értékek száma nem egyezik!"));
    QString sql = QStringLiteral("select 1 from ") + QuoteIdentifier(Table)
                  + QStringLiteral(" where 1=1 ");
    for (int i = 0; i < keys.size(); ++i)
        sql += CRLF + QStringLiteral("and ") + QuoteIdentifier(keys.at(i)) + QStringLiteral("=:p")
               + QString::number(i);
    TWorkQuery q = WorkQuery(Conn, sql);
    for (int i = 0; i < keys.size(); ++i)
        q->ParamByName(QStringLiteral("p") + QString::number(i))->SetValue(Values.at(i));
    q->Open();
    return !q->IsEmpty();
}

int GetAutoIncValue(TPgConnection* /*Conn*/, TDataSet* DataSet, const QString& FieldName)
{
    if (DataSet && DataSet->Active() && kxdstools::DataSetHasData(DataSet)) {
        TField* f = DataSet->FindField(FieldName);
        if (f && !f->IsNull())
            return f->AsInteger();
    }
    throw Exception(QStringLiteral("PGSQL nem támogatja az AutoIncrement mező lekérését!"));
}

// --- Transactions -----------------------------------------------------------------

namespace {

// The transactions StartTransaction began, held until the routines below
// end them; entries of connections that are gone are dropped.
std::vector<std::unique_ptr<TPgTransaction>>& HeldTransactions()
{
    static std::vector<std::unique_ptr<TPgTransaction>> held;
    return held;
}

// The held transaction of Conn, taken out of the list (null when there is none).
std::unique_ptr<TPgTransaction> TakeHeldTransaction(TPgConnection* Conn)
{
    auto& held = HeldTransactions();
    std::unique_ptr<TPgTransaction> result;
    for (auto it = held.begin(); it != held.end();) {
        if ((*it)->Connection() == Conn && !result) {
            result = std::move(*it);
            it = held.erase(it);
        } else if (!(*it)->Connection()) {
            it = held.erase(it);
        } else {
            ++it;
        }
    }
    return result;
}

}  // namespace

bool InTransaction(TPgConnection* Conn)
{
    return Conn->InTransaction();
}

void StartTransaction(TPgConnection* Conn, bool CommitDangling, bool RaiseIfDangling)
{
    PgLog(QStringLiteral("Tranzakció ellenőrzés."));
    if (Conn->InTransaction()) {
        PgLog(QStringLiteral("Már van nyitott tranzakció, ennek ellenére a program újat szeretne nyitni!"),
              true);
        if (CommitDangling) {
            PgLog(QStringLiteral("Automatikus tr. lezárás."));
            CommitTransaction(Conn);
        } else {
            PgLog(QStringLiteral("Automatikus tr. elvetés."));
            RollbackTransaction(Conn);
        }
        if (RaiseIfDangling)
            throw Exception(QStringLiteral("Kritikus hiba:") + CRLF
                            + QStringLiteral("Az adatbázis kapcsolat már rendelkezik megnyitott "
                                             "tranzakcióval, így újabb nem nyitható!"));
    }
    PgLog(QStringLiteral("Tranzakció nyitás."));
    auto tr = std::make_unique<TPgTransaction>(Conn, TPgTransactionMode::New);
    TakeHeldTransaction(Conn);
    HeldTransactions().push_back(std::move(tr));
    PgLog(QStringLiteral(" - kész."));
}

void CommitTransaction(TPgConnection* Conn)
{
    const bool open = Conn->InTransaction();
    PgLog(QStringLiteral("Tranzakció már nyitott: ") + kxsystools::BoolToYesNo(open));
    if (!open) {
        PgLog(QStringLiteral("A tranzakció nem volt megnyitva!"), true);
        throw Exception(QStringLiteral("A tranzakció nem volt megnyitva!"));
    }
    PgLog(QStringLiteral("Tranzakció lezárása."));
    // The open transaction is committed, whoever began it.
    std::unique_ptr<TPgTransaction> held = TakeHeldTransaction(Conn);
    if (held && held->Current())
        held->Commit();
    else
        Conn->Commit();
    PgLog(QStringLiteral(" - kész."));
}

void RollbackTransaction(TPgConnection* Conn)
{
    try {
        const bool open = Conn->InTransaction();
        PgLog(QStringLiteral("Tranzakció eldobás szükséges: ") + kxsystools::BoolToYesNo(open));
        std::unique_ptr<TPgTransaction> held = TakeHeldTransaction(Conn);
        if (open) {
            PgLog(QStringLiteral("Tranzakció eldobás."));
            if (held && held->Current())
                held->Rollback();
            else
                Conn->Rollback();
            PgLog(QStringLiteral(" - kész."));
        }
    } catch (const std::exception& e) {
        PgLog(QStringLiteral("Tranzakció eldobás hiba: ") + ExceptionMessage(e), true);
        throw;
    }
}

// --- Tables and columns -----------------------------------------------------------

bool ListTables(TPgConnection* Conn, QStringList& List, bool IncludeOrdinary,
                bool IncludeTemporary)
{
    List.clear();
    const QString sql = TableListSQL(IncludeOrdinary, IncludeTemporary, QString());
    if (sql.isEmpty())
        return false;
    QStringList names;
    TWorkQuery q = WorkQuery(Conn, sql);
    q->Open();
    while (!q->Eof()) {
        names << q->Fields()[0]->AsString();
        q->Next();
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    List = names;
    return !List.isEmpty();
}

bool TableExists(TPgConnection* Conn, const QString& Name)
{
    if (!Name.isEmpty() && Conn && !Conn->PublicTableColumns(Name).isEmpty())
        return true;
    TWorkQuery q = WorkQuery(Conn, TableListSQL(true, true, Name));
    if (!Name.isEmpty())
        q->ParamByName(QStringLiteral("tablename"))->SetAsString(Name);
    q->Open();
    return !q->IsEmpty();
}

bool FieldExists(TPgConnection* Conn, const QString& Table, const QString& Field)
{
    // A table of the schema from the connection's catalog cache; a temporary one from the server.
    const QStringList kept = Conn ? Conn->PublicTableColumns(Table) : QStringList();
    if (!kept.isEmpty())
        return kept.contains(Field, Qt::CaseInsensitive);
    if (!TableExists(Conn, Table))
        return false;
    TWorkQuery q = WorkQuery(Conn, QStringLiteral("select * from ") + QuoteIdentifier(Table)
                                       + QStringLiteral(" where 0=1"));
    q->Open();
    for (TField* f : q->Fields())
        if (f->FieldName().compare(Field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DropTable(TPgConnection* Conn, const QString& Name, bool Temporary)
{
    QStringList tables;
    ListTables(Conn, tables, !Temporary, Temporary);
    // The catalog's own spelling, an exact match first.
    QString found;
    for (const QString& t : tables)
        if (t == Name) {
            found = t;
            break;
        }
    if (found.isEmpty())
        for (const QString& t : tables)
            if (t.compare(Name, Qt::CaseInsensitive) == 0) {
                found = t;
                break;
            }
    if (found.isEmpty())
        return;
    ExecSQLParams(Conn,
                  QStringLiteral("drop table ")
                      + (Temporary ? QStringLiteral("pg_temp.") : QStringLiteral("public."))
                      + QuoteOne(found),
                  {}, {});
}

void UniqueTempTableName(TPgConnection* Conn, QString& Name)
{
    UniqueTempTableNamePrefixed(Conn, QString(), Name);
}

void UniqueTempTableNamePrefixed(TPgConnection* Conn, const QString& Prefix, QString& Name)
{
    do {
        QRandomGenerator random(QRandomGenerator::system()->generate());
        QThread::msleep(25);
        const quint32 pid = quint32(QCoreApplication::applicationPid());
        const quint32 tid = quint32(reinterpret_cast<quintptr>(QThread::currentThreadId()));
        QString name = QStringLiteral("TMP_") + Prefix.left(10)
                       + FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), Now())
                       + IntToHex(pid, 8) + IntToHex(tid, 8)
                       + IntToHex(random.bounded(100000), 4)
                       + kxsystools::StripGUIDPunctuation(kxsystools::NewGUIDString());
        Name = name.left(60);
    } while (TableExists(Conn, Name));
}

void CreateTempTableSQL(TPgConnection* Conn, QString& Name, const QString& SelectSQL,
                        QString& Result)
{
    if (Name.isEmpty())
        UniqueTempTableName(Conn, Name);
    Result = QStringLiteral("create temporary table ") + QuoteIdentifier(Name) + QStringLiteral(" ")
             + SelectSQL;
}

void CreateTempTableAs(TPgConnection* Conn, QString& Name, const QString& SQL, bool WithData,
                       const QStringList& IndexLists)
{
    TPgTransaction tr(Conn, TPgTransactionMode::JoinOrStart);
    if (!Name.isEmpty())
        DropTable(Conn, Name, true);
    else
        UniqueTempTableName(Conn, Name);
    ExecSQLParams(Conn,
                  QStringLiteral("CREATE TEMPORARY ") + QStringLiteral(" TABLE ") + QuoteIdentifier(Name)
                      + QStringLiteral(" AS ") + CRLF + SQL + CRLF + QStringLiteral(" WITH ")
                      + (WithData ? QString() : QStringLiteral(" NO ")) + QStringLiteral(" DATA "),
                  {}, {});
    CreateIndexes(Conn, Name, IndexLists);
    tr.Commit();
}

void CreateIndexes(TPgConnection* Conn, const QString& Table, const QStringList& IndexLists)
{
    QStringList statements;
    BuildIndexStatements(Table, IndexLists, statements);
    if (statements.isEmpty())
        return;
    TPgTransaction tr(Conn, TPgTransactionMode::JoinOrStart);
    for (const QString& s : statements)
        ExecSQLParams(Conn, s, {}, {});
    tr.Commit();
}

void CreateTableFromDataSet(TPgConnection* Conn, TDataSet* Query, const QString& Name,
                            bool Temporary, bool FromFieldDefs, bool OnlyDataFields,
                            const QStringList& PKFields, const QStringList& IndexLists,
                            bool DropFirst, bool NoSerial, QString& OutName)
{
    OutName = Name;
    if (OutName.isEmpty())
        UniqueTempTableName(Conn, OutName);
    QStringList statements;
    BuildCreateTableStatements(Query, OutName, Temporary, FromFieldDefs, OnlyDataFields, PKFields,
                               IndexLists, NoSerial, statements);
    TPgTransaction tr(Conn, TPgTransactionMode::JoinOrStart);
    if (DropFirst)
        DropTable(Conn, OutName, true);
    for (const QString& s : statements)
        ExecSQLParams(Conn, s, {}, {});
    tr.Commit();
}

}  // namespace kxpgsqltools

#pragma once
// The PostgreSQL query (a data set) and statement. SQL text takes named
// parameters (:name); every value travels as a bound libpq parameter.
//
// An editable query (ReadOnly off) posts inserts, updates and deletes to
// UpdatingTable (default: the first table after FROM) by its key fields
// (KeyFields, else the table's primary key), with quoted identifiers and
// bound values. On Append it takes the key from KeySequence and, with
// DefaultValues, the columns' server defaults, so they show before Post.
// Rows are kept as the server sent them and converted when read.
//
// With FetchRows > 0, Open runs the query through a server-side cursor and
// fetches that many rows at a time: the first piece at Open, the next when
// navigation reaches the last fetched record (or a view asks, FetchMore),
// the rest at Last, Locate, Lookup and FetchAll; RecordCount counts the
// fetched records. The cursor is declared WITH HOLD, so it outlives the
// transaction it was opened in (a rollback of that transaction ends it, and
// the next piece then fails); the text must be a query (SELECT, VALUES,
// TABLE, WITH ... SELECT). ExecSQL always fetches everything. UniDirectional
// (for reports and exports that read a large result once, front to back)
// keeps only the records of the piece of the current record and the next
// (without a filter or an order of its own, which need them all), so its
// memory does not grow with the row count; RecNo and RecordCount count the
// records let go as well:
// the query is read-only, and reading a record of a piece already passed
// raises "Operation not allowed on a unidirectional dataset".

#include "platform/db/dataset.h"
#include "platform/db/params.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TPgConnection;
class TPgReadAhead;
struct pg_result;

namespace pgintern {
struct TQueryMeta;
struct TPgBoundParam;
}

// The SQL text of a query or statement, line by line.
class TSQLStrings {
public:
    QString Text() const { return FLines.join(QLatin1Char('\n')); }
    void SetText(const QString& text);
    void Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    int Count() const { return int(FLines.size()); }
    QString operator[](int index) const { return FLines.value(index); }
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& lines);

    std::function<void()> OnChange;

private:
    void Changed();
    QStringList FLines;
};

class TPgQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TPgQuery(QObject* owner = nullptr);
    ~TPgQuery() override;

    // Without a connection of its own the query uses DefaultPgConnection().
    TPgConnection* Connection() const;
    void SetConnection(TPgConnection* connection);

    // Changing the text closes the query and rebuilds Params (values of
    // parameters of the same name are kept).
    TSQLStrings* SQL() { return &FSQL; }
    const TSQLStrings* SQL() const { return &FSQL; }
    void SetSQLText(const QString& text) { FSQL.SetText(text); }
    TParams& Params() { return FParams; }
    const TParams& Params() const { return FParams; }
    TParam* ParamByName(const QString& name) const { return FParams.ParamByName(name); }
    // Off: the text is sent as it stands and Params bind to $1, $2 ...
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool value);

    // Editing.
    const QString& KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& fields) { FKeyFields = fields; }
    const QString& KeySequence() const { return FKeySequence; }
    void SetKeySequence(const QString& sequence) { FKeySequence = sequence; }
    const QString& UpdatingTable() const { return FUpdatingTable; }
    void SetUpdatingTable(const QString& table);
    bool DefaultValues() const { return FDefaultValues; }
    void SetDefaultValues(bool value) { FDefaultValues = value; }

    // Rows per piece; 0 (the default) fetches the whole result at once.
    int FetchRows() const { return FFetchRows; }
    void SetFetchRows(int rows);
    bool UniDirectional() const { return FUniDirectional; }
    void SetUniDirectional(bool value);

    // Runs the text: a statement that returns rows (SELECT, ... RETURNING)
    // opens the query on them, any other leaves it closed.
    void ExecSQL();
    // Rows of the last execution (affected, or returned).
    int RowsAffected() const { return FRowsAffected; }
    // The inserts, updates and deletes this query has handed to its
    // connection (waiting ones of a post batch among them).
    quint64 PostsSent() const { return FPostsSent; }
    // Parses the parameters; kinds bind their connection here.
    virtual void Prepare();

    std::function<void(TPgQuery* sender)> BeforeExecute;
    std::function<void(TPgQuery* sender)> AfterExecute;

protected:
    // Runs before every statement is sent (open, refresh, ExecSQL).
    virtual void DoBeforeExecute();

    void InternalOpen() override;
    void InternalClose() override;
    void InternalInitFieldDefs() override;
    void InternalPost(dbintern::TPostRecord& rec) override;
    void InternalDelete(dbintern::TPostRecord& rec) override;
    void InternalRefresh() override;
    void InternalInitRecord(dbintern::TPostRecord& rec) override;
    bool InternalCanModify() const override;
    QString RefreshKeyFields() const override;
    void MasterChanged() override;
    bool InternalCanFetchMore() const override;
    void InternalFetchMore() override;

private:
    friend class TPgReadAhead;
    // Opens on rows read by another statement of the same columns.
    void OpenOnRows(pg_result* rows);
    void OpenCursor(TPgConnection* c, const std::vector<pgintern::TPgBoundParam>& bound);
    void CloseCursor();
    TPgConnection* UsedConnection();
    void SQLChanged();
    void ApplyMasterParams();
    void Run(bool forOpen);
    void LoadResult();
    void LoadMeta() const;
    std::vector<int> KeyColumns() const;

    TSQLStrings FSQL;
    QString FParsedText;
    QStringList FParamNames;
    TParams FParams;
    bool FParamCheck = true;
    QPointer<TPgConnection> FConnection;
    QPointer<TPgConnection> FRegistered;
    QString FKeyFields, FKeySequence, FUpdatingTable;
    bool FDefaultValues = false;
    int FRowsAffected = 0;
    quint64 FPostsSent = 0;
    std::unique_ptr<pgintern::TQueryMeta> FMeta;
    int FFetchRows = 0;
    bool FUniDirectional = false;
    // The open cursor of a query fetched in pieces ("" when none).
    QString FCursor;
    QPointer<TPgConnection> FCursorConnection;
};

// The rows of one statement for many values of a key, handed to a query a
// key at a time as if the query had read them itself: one round trip for
// every key instead of one a key. The statement (positional parameters)
// returns the columns of the query that takes the rows, the key column
// among them, each key's rows in the order the query gives them. Whether
// the rows are still what the query would read is the caller's to know
// (TPgConnection::WritesSent is one way).
class TPgReadAhead {
public:
    TPgReadAhead(TPgConnection* connection, const QString& sql, const QVariantList& params, const QString& keyColumn);
    ~TPgReadAhead();
    TPgReadAhead(const TPgReadAhead&) = delete;
    TPgReadAhead& operator=(const TPgReadAhead&) = delete;

    int RowCount() const;
    // Closes the query and opens it on the rows of key (none: empty); its
    // parameters are left to the caller, who sets them as for its own
    // read, so that a refresh reads the same rows.
    void Open(TPgQuery* query, qint64 key) const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

class TPgSQL : public QObject {
    Q_OBJECT
public:
    explicit TPgSQL(QObject* owner = nullptr);
    ~TPgSQL() override;

    TPgConnection* Connection() const;
    void SetConnection(TPgConnection* connection);
    TSQLStrings* SQL() { return &FSQL; }
    const TSQLStrings* SQL() const { return &FSQL; }
    void SetSQLText(const QString& text) { FSQL.SetText(text); }
    TParams& Params() { return FParams; }
    const TParams& Params() const { return FParams; }
    TParam* ParamByName(const QString& name) const { return FParams.ParamByName(name); }
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool value);

    // Runs the text. Columns of a RETURNING row fill the parameters of the
    // same name (output parameters are added for the others). Without
    // parameters several statements may be sent at once.
    void ExecSQL();
    int RowsAffected() const { return FRowsAffected; }
    virtual void Prepare();

    std::function<void(TPgSQL* sender)> BeforeExecute;
    std::function<void(TPgSQL* sender)> AfterExecute;

protected:
    virtual void DoBeforeExecute();

private:
    void SQLChanged();

    TSQLStrings FSQL;
    QString FParsedText;
    QStringList FParamNames;
    TParams FParams;
    bool FParamCheck = true;
    QPointer<TPgConnection> FConnection;
    int FRowsAffected = 0;
};

#pragma once
// Inside of the PostgreSQL kinds: binding values, decoding result columns,
// parsing named parameters. Not for code outside platform/db.

#include "platform/db/internal/dbintern.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <libpq-fe.h>

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pgintern {

struct TPgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using TPgResultPtr = std::unique_ptr<PGresult, TPgResultDeleter>;

// One parameter as libpq takes it.
struct TPgBoundParam {
    Oid Type = 0;          // 0: the server infers the type
    QByteArray Value;
    bool Null = true;
    bool Binary = false;
};

// A variant, typed by `type` when given (else by its own kind).
TPgBoundParam BindValue(const QVariant& value, TFieldType type = ftUnknown);
TPgBoundParam BindParam(const TParam& param);
// A canonical field value for a column of a known server type.
TPgBoundParam BindColumn(Oid columnType, TFieldType type, const QVariant& canonical);

enum class TDecoder : quint8 {
    Text, TrimmedText, Int, Int64, Float, Currency, Bcd, Bool, Date, Time, Timestamp, TimestampTz, Bytea, Uuid
};

struct TColumnInfo {
    TFieldType Type = ftWideString;
    int Size = 0;
    int Precision = 0;
    TDecoder Decoder = TDecoder::Text;
};

TColumnInfo ColumnInfoOf(Oid type, int typmod);
// A value in the text format of the server, as a canonical value. numeric
// goes to Currency or TBcd from its text, never through a double; a NaN in a
// Currency column raises EInvalidOp.
QVariant Decode(TDecoder decoder, const char* value, int length);
// A float8 text as Decode reads it.
double DecodeFloatText(const char* value, int length);

// The rows of a result, converted cell by cell when read.
class TPgResultSource : public dbintern::TRowSource {
public:
    TPgResultSource(TPgResultPtr result, std::vector<TDecoder> decoders);
    int RowCount() const override { return FRows; }
    QVariant Value(int row, int col) const override;
    bool IsNull(int row, int col) const override;
    bool CellText(int row, int col, TTextKind kind, QString& out) const override;
    bool CellFloat(int row, int col, TTextKind kind, double& out) const override;
    bool CellInt64(int row, int col, qint64& out) const override;
    bool CellDays(int row, int col, double& out) const override;
    bool CellBool(int row, int col, bool& out) const override;
    const PGresult* Result() const { return FResult.get(); }

private:
    TPgResultPtr FResult;
    std::vector<TDecoder> FDecoders;
    int FRows;
};

struct TTableColumn {
    QString Name;
    QString Default;     // the default expression, "" for none
    QString TypeName;    // format_type of the column
    bool NotNull = false;
    char Identity = 0;   // 'a' always, 'd' by default
    char Generated = 0;  // 's' stored
    bool PrimaryKey = false;
};

// The table an updating query posts to, as the catalog describes it.
struct TTableCatalog {
    Oid TableOid = 0;
    QString QuotedTable;
    std::vector<TTableColumn> Columns;
    std::vector<int> AttNums;   // of Columns
};

// Catalog facts of permanent tables kept by a connection (see
// TPgConnection::ClearCatalogCache).
struct TCatalogCache {
    // By the table's name as the query gives it.
    QHash<QString, std::shared_ptr<const TTableCatalog>> Tables;
    // By the upper-case name.
    QHash<QString, QStringList> PublicColumns;
};

// An update or delete of a data set held back in a post batch: sent with
// the connection's next statement. Done gets its result after the batch has
// come back (never a failed one; the batch raises that itself) and may raise.
struct TDeferredPost {
    QString Sql;
    std::vector<TPgBoundParam> Params;
    std::function<void(const PGresult*)> Done;
};

struct TPgAccess {
    static TCatalogCache& Catalog(TPgConnection* connection);
    // Holds the post back when a post batch is open inside a transaction on
    // the connection; false (post left to the caller) otherwise.
    static bool Defer(TPgConnection* connection, TDeferredPost& post);
    // prepared: as a prepared statement of the session (see QueryRowPrepared).
    static TPgResultPtr Exec(TPgConnection* connection, const QString& sql, const std::vector<TPgBoundParam>& params,
                             bool allowMulti = false, bool prepared = false);
    // The columns of a statement without running it.
    static TPgResultPtr Describe(TPgConnection* connection, const QString& sql, int paramCount);
    static void Register(TPgConnection* connection, TDataSet* dataSet);
    static void Unregister(TPgConnection* connection, TDataSet* dataSet);
};

// SQL with :name parameters as $1 ... text and the names in order of
// their first use. Quoted strings, quoted identifiers, comments, dollar
// quotes, "::" casts and ":=" are left alone.
struct TParsedSQL {
    QString Text;
    QStringList Names;
};
TParsedSQL ParseSQLParams(const QString& sql);

// The after-commit work and statement hook of a connection (pgaftercommit.h).
void BeforeRequest(TPgConnection* connection, const QString& sql);
// A request succeeded; stillInside is whether a transaction is open after
// it and command its command tag ("COMMIT" for a committed transaction).
void AfterRequest(TPgConnection* connection, bool stillInside, const char* command);
// The connection broke or closed: its queued work is dropped.
void DropAfterCommit(TPgConnection* connection);
// How much commit and rollback work was queued when a savepoint began:
// rolling back to it drops the commit work after the mark and runs the
// rollback work after it.
struct TAfterCommitMark {
    size_t Work = 0;
    size_t Undo = 0;
};
TAfterCommitMark AfterCommitMark(TPgConnection* connection);
void DropAfterCommitFrom(TPgConnection* connection, const TAfterCommitMark& mark);
// The connection is gone: its work and hook are forgotten.
void ForgetConnection(TPgConnection* connection);
// The first table after the outer FROM ("" when it is not a plain name).
// The connection's last error text, trimmed.
QString ConnError(PGconn* c);
QString FirstTableOf(const QString& sql);
// "schema.table" with each part quoted (parts already quoted stay so).
QString QuoteQualified(const QString& name);

}  // namespace pgintern

/*
 * Runs SQL on a PostgreSQL connection through libpq and serves the results as data set records
 * that can be edited. Running a query leaves a pending result; loading turns it into field
 * definitions and a row source, either whole or piece by piece from a server cursor. Result
 * columns are then mapped to the columns of one table, and posts and deletes build their
 * statements from that mapping. These steps share one metadata object per query, replaced whenever
 * the statement text changes. A lighter class runs statements without a data set, and another
 * reads many rows at once and opens queries on those of one key.
 */
#include "platform/db/pgquery.h"

#include "platform/core/variants.h"
#include "platform/db/internal/dbintern.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/internal/pgintern.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>

namespace pgintern {

// ColTable, ColType, ColAttNum, Decoders and ColToTable run in parallel, indexed by result column,
// and must keep the same length. Columns is indexed by position in the table instead, and
// ColToTable leads from one to the other.
struct TQueryMeta {
    // Of the current result, per column.
    std::vector<Oid> ColTable, ColType;
    // The column's number in its source table as libpq reports it; 0 for an expression, which has
    // no source column.
    std::vector<int> ColAttNum;
    std::vector<TDecoder> Decoders;
    // Of the table that takes the edits (loaded when first needed).
    bool Loaded = false;
    // Why the result cannot be edited, or empty when it can. It means something only while Loaded
    // is true.
    QString Error;
    Oid TableOid = 0;
    QString QuotedTable;
    std::vector<TTableColumn> Columns;
    // For a table (a, b), the query SELECT b, a, 1 gives {1, 0, -1}.
    std::vector<int> ColToTable;   // result column -> Columns, -1
    QString Returning;             // the RETURNING list of the mapped columns, made on the first post
    // Left empty unless the result holds the whole key, because part of a key could match several
    // rows.
    std::vector<int> PkCols;       // result columns of the primary key
    // Set by Run or OpenOnRows and moved out by LoadResult. InternalOpen runs the statement only
    // when this is null, which is how a result already at hand gets opened without a second
    // execution.
    TPgResultPtr Pending;          // executed, not yet loaded
    // The pending result is the first piece of a cursor.
    bool InPieces = false;
    // The rows fetched in pieces so far (owned by the store).
    class TPieceSource* Pieces = nullptr;
};

// The rows of a result fetched in pieces: every piece but the last holds
// the same number of rows.
class TPieceSource : public dbintern::TRowSource {
public:
    // pieceRows must be above zero, since rows are found by dividing by it. Run sets InPieces only
    // when FFetchRows is positive, which guarantees this.
    TPieceSource(int pieceRows, std::vector<TDecoder> decoders) : FPieceRows(pieceRows), FDecoders(std::move(decoders)) {}
    int RowCount() const override { return FRows; }
    // With 100 rows a piece, row 250 is row 50 of piece 2.
    QVariant Value(int row, int col) const override { return Piece(row).Value(row % FPieceRows, col); }
    bool IsNull(int row, int col) const override { return Piece(row).IsNull(row % FPieceRows, col); }
    // Frees the pieces before the one holding row.
    void ReleaseBefore(int row)
    {
        // The slots stay in the vector as null pointers, so the numbering of later pieces does not
        // shift. For row 250 and pieces of 100, pieces 0 and 1 are freed and piece 2 stays.
        for (size_t p = 0; p < size_t(row / FPieceRows) && p < FPieces.size(); ++p)
            FPieces[p].reset();
    }
    void Append(TPgResultPtr piece)
    {
        // An empty piece comes when the row count is an exact multiple of the piece size: 200 rows
        // in pieces of 100 need a third fetch, which brings nothing and adds no slot.
        const int n = PQntuples(piece.get());
        if (n == 0)
            return;
        FPieces.push_back(std::make_unique<TPgResultSource>(std::move(piece), FDecoders));
        FRows += n;
    }

private:
    const TPgResultSource& Piece(int row) const
    {
        // The row must be below FRows. A null slot is a piece that ReleaseBefore let go, so
        // reading back into it raises an error instead of returning wrong data.
        const TPgResultSource* p = FPieces[size_t(row / FPieceRows)].get();
        if (!p)
            DatabaseError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
        return *p;
    }

    int FPieceRows;
    std::vector<TDecoder> FDecoders;
    std::vector<std::unique_ptr<TPgResultSource>> FPieces;
    int FRows = 0;
};

}  // namespace pgintern

using dbintern::SplitFieldNames;
using dbintern::TPostRecord;
using dbintern::ToCanonical;
using dbintern::ToExternal;
using pgintern::BindColumn;
using pgintern::BindParam;
using pgintern::BindValue;
using pgintern::ColumnInfoOf;
using pgintern::Decode;
using pgintern::FirstTableOf;
using pgintern::ParseSQLParams;
using pgintern::TColumnInfo;
using pgintern::TDecoder;
using pgintern::TParsedSQL;
using pgintern::TPgAccess;
using pgintern::TPgBoundParam;
using pgintern::TPgResultPtr;
using pgintern::TPgResultSource;
using pgintern::TPieceSource;
using pgintern::TQueryMeta;
using pgintern::TTableCatalog;
using pgintern::TTableColumn;

namespace {

QString Quote(const QString& name) { return TPgConnection::QuoteIdent(name); }

int CmdTuples(const PGresult* r)
{
    // libpq returns an empty string for commands that carry no count, such as CREATE TABLE; these
    // count as 0. The cast is there because PQcmdTuples takes a non-const pointer.
    const char* n = PQcmdTuples(const_cast<PGresult*>(r));
    return n && *n ? atoi(n) : 0;
}

// Rebuilds the field definitions and the per-column metadata together from one result, so that
// index c means the same column in both. It does not touch the table mapping; InternalOpen decides
// whether that still holds.
void FillFieldDefs(TFieldDefs& defs, TQueryMeta& meta, const PGresult* r)
{
    const int nf = PQnfields(r);
    defs.Clear();
    meta.ColTable.assign(size_t(nf), 0);
    meta.ColType.assign(size_t(nf), 0);
    meta.ColAttNum.assign(size_t(nf), 0);
    meta.Decoders.assign(size_t(nf), TDecoder::Text);
    // The names taken so far, case-folded: a wide result is not searched once per column.
    QSet<QString> taken;
    taken.reserve(nf);
    for (int c = 0; c < nf; ++c) {
        const QString base = QString::fromUtf8(PQfname(r, c));
        QString name = base;
        // Suffixes are tried until the name is free whatever its case: columns id, ID, id become
        // id, ID_1, id_2.
        for (int k = 1; taken.contains(name.toCaseFolded()); ++k)
            name = base + QLatin1Char('_') + QString::number(k);
        taken.insert(name.toCaseFolded());
        const TColumnInfo ci = ColumnInfoOf(PQftype(r, c), PQfmod(r, c));
        if (name.trimmed().isEmpty()) {
            defs.Add(name, ci.Type, ci.Size);   // raises
        } else {
            TFieldDef& d = defs.AddFieldDef();
            d.Name = name;
            d.DataType = ci.Type;
            d.Size = ci.Size;
        }
        // Exactly one definition was added per turn of the loop, so defs[c] is the one for this
        // column.
        defs[c].Precision = ci.Precision;
        meta.ColTable[size_t(c)] = PQftable(r, c);
        meta.ColType[size_t(c)] = PQftype(r, c);
        meta.ColAttNum[size_t(c)] = PQftablecol(r, c);
        meta.Decoders[size_t(c)] = ci.Decoder;
    }
}

// New statement text: the text to send and its parameter names; Params are
// rebuilt keeping the values of parameters of the same name. Without the
// parameter check the text is sent as it stands and Params are left alone.
void ReparseParams(const QString& text, bool paramCheck, QString& parsedText, QStringList& names,
                   TParams& params)
{
    if (!paramCheck) {
        parsedText = text;
        names.clear();
        return;
    }
    const TParsedSQL parsed = ParseSQLParams(text);
    parsedText = parsed.Text;
    names = parsed.Names;
    // The copy has to be taken before Clear, or there would be no values left to carry over to the
    // rebuilt list.
    const TParams old = params;
    params.Clear();
    for (const QString& n : names)
        params.CreateParam(ftUnknown, n);
    params.AssignValues(old);
}

// The values to send: by name in the order of the text's parameters (a
// missing one goes as null), or without the check all Params in order.
std::vector<TPgBoundParam> BoundParams(bool paramCheck, const QStringList& names, const TParams& params)
{
    std::vector<TPgBoundParam> bound;
    if (paramCheck) {
        for (const QString& n : names) {
            const TParam* p = params.FindParam(n);
            bound.push_back(p ? BindParam(*p) : TPgBoundParam());
        }
    } else {
        for (int i = 0; i < params.Count(); ++i)
            bound.push_back(BindParam(*params[i]));
    }
    return bound;
}

}  // namespace

// ---------------------------------------------------------------- TSQLStrings

void TSQLStrings::SetText(const QString& text)
{
    // Windows line ends are reduced to a plain newline before the split, so no line keeps a
    // trailing carriage return. Empty text gives no lines at all, while "a\n" gives two, the
    // second one empty.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    FLines = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    Changed();
}

void TSQLStrings::Add(const QString& line)
{
    FLines << line;
    Changed();
}

void TSQLStrings::Insert(int index, const QString& line)
{
    // An index out of range is moved to the nearest end: -3 inserts at the front, 99 in a list of
    // four appends.
    FLines.insert(std::clamp(index, 0, int(FLines.size())), line);
    Changed();
}

void TSQLStrings::Delete(int index)
{
    // An index out of range is ignored and sends no notification, so an open query is not closed
    // for nothing.
    if (index >= 0 && index < FLines.size()) {
        FLines.removeAt(index);
        Changed();
    }
}

void TSQLStrings::Clear()
{
    FLines.clear();
    Changed();
}

void TSQLStrings::SetLines(const QStringList& lines)
{
    FLines = lines;
    Changed();
}

// Every edit that takes effect ends here. The owners hook OnChange to their SQLChanged, so each
// call to Add parses the text again and closes an open query; SetText and SetLines notify once for
// the whole text.
void TSQLStrings::Changed()
{
    if (OnChange)
        OnChange();
}

// ---------------------------------------------------------------- TPgQuery

TPgQuery::TPgQuery(QObject* owner) : TDataSet(owner), FMeta(std::make_unique<TQueryMeta>())
{
    FSQL.OnChange = [this] { SQLChanged(); };
}

TPgQuery::~TPgQuery()
{
    // Done here and not left to the base destructor, because virtual calls made from there would
    // no longer reach this class's overrides.
    CloseForDestroy();
    TPgAccess::Unregister(FRegistered.data(), this);
}

TPgConnection* TPgQuery::Connection() const { return FConnection.data(); }

void TPgQuery::SetConnection(TPgConnection* connection)
{
    if (connection == FConnection.data())
        return;
    if (Active())
        Close();
    // The registration with the old connection is left as it is; UsedConnection moves it when the
    // query next needs a connection.
    FConnection = connection;
}

// Gives the connection to work on, the query's own or else the default one, and raises when there
// is neither. It also keeps the query registered with the connection it last used, so code that
// needs a connection should come through here and not read FConnection.
TPgConnection* TPgQuery::UsedConnection()
{
    TPgConnection* c = FConnection ? FConnection.data() : DefaultPgConnection();
    if (!c)
        DatabaseError(QStringLiteral("No database connection for the query"), this);
    if (FRegistered.data() != c) {
        TPgAccess::Unregister(FRegistered.data(), this);
        TPgAccess::Register(c, this);
        FRegistered = c;
    }
    return c;
}

void TPgQuery::SetParamCheck(bool value)
{
    if (value == FParamCheck)
        return;
    // The sent text and the parameter names both depend on this flag, so a change is handled like
    // a change of the statement.
    FParamCheck = value;
    SQLChanged();
}

void TPgQuery::SetUpdatingTable(const QString& table)
{
    FUpdatingTable = table;
    // Only the table mapping is dropped; the rows stay loaded, and the next LoadMeta maps them to
    // the new table.
    FMeta->Loaded = false;
}

// Closing comes first, so that the rows and the cursor of the old statement are gone before the
// metadata describing them is replaced. The fresh metadata also discards a pending result of the
// old text.
void TPgQuery::SQLChanged()
{
    if (Active())
        Close();
    FMeta = std::make_unique<TQueryMeta>();
    ReparseParams(FSQL.Text(), FParamCheck, FParsedText, FParamNames, FParams);
}

// Makes sure there is a connection and registers with it; the statement itself is not sent.
void TPgQuery::Prepare() { UsedConnection(); }

void TPgQuery::DoBeforeExecute()
{
    if (BeforeExecute)
        BeforeExecute(this);
}

void TPgQuery::ApplyMasterParams()
{
    // Copies the master's current field values into the parameters of the same name. Master fields
    // without such a parameter are skipped.
    if (!MasterSource())
        return;
    for (TField* f : MasterFieldList()) {
        if (TParam* p = FParams.FindParam(f->FieldName()))
            p->AssignField(f);
    }
}

// Executes the statement and leaves the result in FMeta->Pending without loading it. The order
// matters: master values go in first so that the BeforeExecute handler can still override them,
// and parameters are bound after the handler so that its changes are sent.
void TPgQuery::Run(bool forOpen)
{
    ApplyMasterParams();
    DoBeforeExecute();
    TPgConnection* c = UsedConnection();
    const std::vector<TPgBoundParam> bound = BoundParams(FParamCheck, FParamNames, FParams);
    // The cursor of the previous run is closed before OpenCursor overwrites its name, which would
    // leave it open on the server.
    CloseCursor();
    // Only an opening run may use a cursor; ExecSQL passes false, as its statement may be one that
    // a cursor cannot be declared for.
    FMeta->InPieces = forOpen && FFetchRows > 0;
    if (FMeta->InPieces)
        OpenCursor(c, bound);
    else
        FMeta->Pending = TPgAccess::Exec(c, FParsedText, bound, !forOpen && bound.empty());
    const PGresult* r = FMeta->Pending.get();
    // A result with rows counts the rows received so far. When fetching in pieces that is the
    // first piece only: 250 rows in pieces of 100 give 100 here.
    FRowsAffected = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : CmdTuples(r);
    if (AfterExecute)
        AfterExecute(this);
}

void TPgQuery::LoadResult()
{
    // Taking the result out of Pending means it can be loaded only once; another load needs
    // another Run. Results without rows, such as that of a plain UPDATE, are refused.
    TPgResultPtr r = std::move(FMeta->Pending);
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        DatabaseError(QStringLiteral("The statement does not return rows"), this);
    // This must come before the row sources are made, because it fills the decoders they are
    // given. The column count is likewise read before r is moved away.
    FillFieldDefs(FieldDefs(), *FMeta, r.get());
    const int nf = PQnfields(r.get());
    // SetSource below replaces the store's old source, so the plain pointer to it is dropped
    // first.
    FMeta->Pieces = nullptr;
    if (FMeta->InPieces) {
        auto pieces = std::make_unique<TPieceSource>(FFetchRows, FMeta->Decoders);
        pieces->Append(std::move(r));
        // The address is taken before ownership passes to the store. FMeta only points at the
        // source, so whatever replaces the store's source must clear or reset this pointer as
        // well.
        FMeta->Pieces = pieces.get();
        Store().SetSource(std::move(pieces), nf);
        return;
    }
    Store().SetSource(std::make_unique<TPgResultSource>(std::move(r), FMeta->Decoders), nf);
}

void TPgQuery::SetFetchRows(int rows)
{
    // Zero means that the whole result is fetched at once, and negative values are taken as zero.
    if (rows < 0)
        rows = 0;
    if (rows == FFetchRows)
        return;
    // The pieces already held have the old size. Appending pieces of another size would break the
    // division that finds a row's piece.
    if (Active())
        Close();
    FFetchRows = rows;
}

void TPgQuery::SetUniDirectional(bool value)
{
    if (value == FUniDirectional)
        return;
    if (Active())
        Close();
    FUniDirectional = value;
}

// Declares a cursor for the statement and fetches the first piece into Pending. WITH HOLD lets the
// cursor outlive the transaction that declared it, so later pieces can be fetched after a commit.
// NO SCROLL is enough because rows are only fetched forward.
void TPgQuery::OpenCursor(TPgConnection* c, const std::vector<TPgBoundParam>& bound)
{
    // One counter for the whole process keeps the names apart when several queries share a
    // session; being atomic, it does so across threads too.
    static std::atomic<quint64> counter{0};
    const QString name = QStringLiteral("tvx_fetch_%1").arg(++counter);
    // The parameters belong to the declaration; the FETCH statements carry none.
    TPgAccess::Exec(c, QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2").arg(name, FParsedText), bound);
    // Recorded only once the declaration has succeeded, so a failed one leaves nothing to close,
    // but before the first FETCH, so that the cursor can still be closed if that fails.
    FCursor = name;
    FCursorConnection = c;
    FMeta->Pending = TPgAccess::Exec(c, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(FFetchRows).arg(name), {});
    // A short piece proves that the result is finished: 40 rows when 100 were asked for. A full
    // piece proves nothing, so exactly 100 rows leave the cursor open until the next fetch returns
    // none.
    if (PQntuples(FMeta->Pending.get()) < FFetchRows)
        CloseCursor();
}

void TPgQuery::CloseCursor()
{
    // The name and the connection are cleared before anything is sent. Calling this again is then
    // harmless, and a CLOSE that fails leaves no stale name behind.
    const QString name = FCursor;
    FCursor.clear();
    TPgConnection* c = FCursorConnection.data();
    FCursorConnection = nullptr;
    if (name.isEmpty() || !c || !c->Connected())
        return;
    try {
        TPgAccess::Exec(c, QStringLiteral("CLOSE ") + name, {});
    } catch (const Exception&) {
        // An aborted transaction refuses it; the server drops the cursor with the session.
    }
}

// An empty cursor name means that the end of the result was reached, or that there never was a
// cursor.
bool TPgQuery::InternalCanFetchMore() const { return FMeta->Pieces && !FCursor.isEmpty(); }

void TPgQuery::InternalFetchMore()
{
    TPgConnection* c = FCursorConnection.data();
    if (!InternalCanFetchMore() || !c)
        return;
    // Forward only: the records are the result's rows in order.
    if (FUniDirectional && !Filtered() && IndexFieldNames().isEmpty()) {
        // RecNo counts from 1 and rows from 0. At record 250 with pieces of 100, rows 0 to 199 are
        // freed and the records before 201 are forgotten, so both cuts fall on the same piece
        // boundary.
        FMeta->Pieces->ReleaseBefore(RecNo() - 1);
        // The records of the pieces let go leave the record lists too.
        ForgetRecordsBefore((RecNo() - 1) / FFetchRows * FFetchRows + 1);
    }
    TPgResultPtr r = TPgAccess::Exec(c, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(FFetchRows).arg(FCursor), {});
    // Has to be worked out before r is moved into the piece source.
    const bool last = PQntuples(r.get()) < FFetchRows;
    FMeta->Pieces->Append(std::move(r));
    if (last)
        CloseCursor();
}

void TPgQuery::InternalOpen()
{
    // A pending result is already there when ExecSQL or OpenOnRows brought one; running again
    // would execute the statement twice, or replace the rows handed in.
    if (!FMeta->Pending)
        Run(true);
    // The table's catalog is read again only when the result's columns
    // changed, so that reopening with other parameters costs one statement.
    const std::vector<Oid> table = FMeta->ColTable, type = FMeta->ColType;
    // The old layout is copied before LoadResult, which overwrites it.
    const std::vector<int> att = FMeta->ColAttNum;
    LoadResult();
    if (FMeta->ColTable != table || FMeta->ColType != type || FMeta->ColAttNum != att)
        FMeta->Loaded = false;
    // A read-only query needs no mapping, so it is spared the catalog queries.
    if (ReadOnly())
        return;
    LoadMeta();
    // An unknown table does not make opening fail: the rows are shown and InternalCanModify
    // answers false.
    if (!FMeta->Error.isEmpty())
        return;
    // Not-null columns without a default must be filled; columns the table
    // does not take are shown but not edited.
    for (int c = 0; c < FieldDefs().Count(); ++c) {
        const int t = FMeta->ColToTable[size_t(c)];
        TFieldDef& def = FieldDefs()[c];
        if (t < 0) {
            def.ReadOnly = true;
            continue;
        }
        const TTableColumn& tc = FMeta->Columns[size_t(t)];
        // A column declared "name text NOT NULL" is required; "id integer NOT NULL DEFAULT
        // nextval(...)" is not, because the server fills it in.
        def.Required = tc.NotNull && tc.Default.isEmpty() && !tc.Identity && !tc.Generated;
        // Identity 'a' is GENERATED ALWAYS, for which the server rejects ordinary explicit values.
        // Identity 'd', BY DEFAULT, accepts them and stays editable.
        def.ReadOnly = tc.Generated || tc.Identity == 'a';
    }
}

// Opens the query on rows obtained elsewhere, without running its statement. It takes ownership of
// rows, and wraps them first so that they are freed even if closing throws.
void TPgQuery::OpenOnRows(PGresult* rows)
{
    TPgResultPtr r(rows);
    if (Active())
        Close();
    CloseCursor();
    // InternalClose resets Pending, so the new result is stored only after the close. InPieces may
    // still be true from an earlier open and would make LoadResult expect a cursor.
    FMeta->InPieces = false;
    FMeta->Pending = std::move(r);
    FRowsAffected = PQntuples(FMeta->Pending.get());
    Open();
}

void TPgQuery::InternalClose()
{
    // Cleared before the store is reset, which drops the source it points to. The column layout
    // and the table mapping are kept, so that reopening with the same columns needs no catalog
    // read.
    FMeta->Pieces = nullptr;
    Store().Reset(0);
    FMeta->Pending.reset();
    CloseCursor();
}

// Asks the server for the columns without executing the statement. BeforeExecute is called here
// too, so a handler that builds the text or the parameters takes part before the columns are
// known.
void TPgQuery::InternalInitFieldDefs()
{
    DoBeforeExecute();
    TPgConnection* c = UsedConnection();
    TPgResultPtr d = TPgAccess::Describe(c, FParsedText, FParamCheck ? int(FParamNames.size()) : FParams.Count());
    FillFieldDefs(FieldDefs(), *FMeta, d.get());
}

// Runs any statement. One that returns rows, such as a SELECT or an INSERT with RETURNING, also
// opens the data set on the result just received, so it is executed only once.
void TPgQuery::ExecSQL()
{
    if (Active())
        Close();
    Run(false);
    if (PQresultStatus(FMeta->Pending.get()) == PGRES_TUPLES_OK) {
        // Both counts are taken before Open, because loading moves the result out of Pending.
        const int rows = FRowsAffected;
        const int tuples = CmdTuples(FMeta->Pending.get());
        Open();
        FRowsAffected = tuples > 0 ? tuples : rows;
    } else {
        FMeta->Pending.reset();
    }
}

namespace {

// The catalog of `table` as the connection keeps it, when it still fits the
// columns of the result: a column of the table that the catalog does not
// know or names otherwise (an alias, a renamed column), or a result naming
// other tables only, reads the catalog again.
std::shared_ptr<const TTableCatalog> CachedTable(TPgConnection* c, const QString& table, const TQueryMeta& m,
                                                 const TFieldDefs& defs)
{
    const auto& tables = TPgAccess::Catalog(c).Tables;
    const auto it = tables.constFind(table);
    if (it == tables.constEnd())
        return nullptr;
    const TTableCatalog& cat = **it;
    bool own = false, otherTable = false;
    for (size_t i = 0; i < m.ColTable.size(); ++i) {
        // Columns are compared by table oid and attribute number. Expressions have oid 0 and say
        // nothing about the table either way.
        if (m.ColTable[i] == cat.TableOid) {
            own = true;
            // A column of the table the catalog does not know, or knows by another name.
            const auto at = std::find(cat.AttNums.begin(), cat.AttNums.end(), m.ColAttNum[i]);
            if (at == cat.AttNums.end() || cat.Columns[size_t(at - cat.AttNums.begin())].Name != defs[int(i)].Name)
                return nullptr;
        } else if (m.ColTable[i] != 0) {
            otherTable = true;
        }
    }
    // A table dropped and created again has a new oid. Its columns then look like those of another
    // table, and the stale entry is not used.
    if (!own && otherTable)
        return nullptr;
    return *it;
}

std::shared_ptr<const TTableCatalog> ReadTable(TPgConnection* c, const QString& table)
{
    // to_regclass gives null for an unknown name where a cast to regclass would raise an error, so
    // a missing table does not spoil an open transaction. The cast to int8 holds the full unsigned
    // range of an oid.
    const QVariant oid = c->QueryValue(QStringLiteral("SELECT to_regclass($1)::oid::int8"), {table});
    if (VarIsNull(oid))
        return nullptr;
    auto cat = std::make_shared<TTableCatalog>();
    cat->TableOid = Oid(oid.toLongLong());
    // Returns one row per live column, ordered by attribute number. Numbers of dropped columns
    // leave gaps: with 1, 2 and 4 left, attribute 4 stands at index 2, which is why AttNums is
    // kept beside Columns. The coalesce covers tables without a primary key, where the joined
    // index is null.
    const QString catalog = QStringLiteral(
        "SELECT a.attnum, a.attname, pg_get_expr(d.adbin, d.adrelid), a.attnotnull, a.attidentity::text, "
        "a.attgenerated::text, format_type(a.atttypid, a.atttypmod), coalesce(a.attnum = ANY(i.indkey), false), "
        "(SELECT quote_ident(n.nspname) || '.' || quote_ident(r.relname) FROM pg_class r "
        "JOIN pg_namespace n ON n.oid = r.relnamespace WHERE r.oid = $1::oid), "
        "(SELECT r.relpersistence::text FROM pg_class r WHERE r.oid = $1::oid) "
        "FROM pg_attribute a "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary "
        "WHERE a.attrelid = $1::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum");
    TPgResultPtr r = TPgAccess::Exec(c, catalog, {BindValue(QString::number(cat->TableOid))});
    bool temporary = false;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        TTableColumn tc;
        cat->AttNums.push_back(atoi(PQgetvalue(r.get(), i, 0)));
        tc.Name = QString::fromUtf8(PQgetvalue(r.get(), i, 1));
        if (!PQgetisnull(r.get(), i, 2))
            tc.Default = QString::fromUtf8(PQgetvalue(r.get(), i, 2));
        tc.NotNull = PQgetvalue(r.get(), i, 3)[0] == 't';
        // For an ordinary column the server gives an empty string, so the first character is the
        // terminating zero and tests as false. The same goes for Generated.
        tc.Identity = PQgetvalue(r.get(), i, 4)[0];
        tc.Generated = PQgetvalue(r.get(), i, 5)[0];
        tc.TypeName = QString::fromUtf8(PQgetvalue(r.get(), i, 6));
        tc.PrimaryKey = PQgetvalue(r.get(), i, 7)[0] == 't';
        cat->QuotedTable = QString::fromUtf8(PQgetvalue(r.get(), i, 8));
        temporary = PQgetvalue(r.get(), i, 9)[0] == 't';
        cat->Columns.push_back(tc);
    }
    // Temporary tables come and go while the client runs: never kept.
    if (!temporary && !cat->Columns.empty())
        TPgAccess::Catalog(c).Tables.insert(table, cat);
    return cat;
}

}  // namespace

// Finds the table that takes the edits and maps the result columns to it. It runs on first need
// and then not again until Loaded is cleared. A table that is unknown or not found is reported
// through Error and not raised, so that callers can choose between refusing an edit and showing
// the rows.
void TPgQuery::LoadMeta() const
{
    TQueryMeta& m = *FMeta;
    if (m.Loaded)
        return;
    m.Loaded = true;
    // A catalog read that fails (a lost connection, a statement refused in a
    // failed transaction) must not leave an empty catalog behind as if it had
    // been read: the next open would find every column read-only.
    struct TUnloadOnThrow {
        TQueryMeta& M;
        // The count is compared and not just tested against zero, so the guard also works when
        // this method runs while another exception is being handled by destructors.
        int Pending = std::uncaught_exceptions();
        ~TUnloadOnThrow()
        {
            if (std::uncaught_exceptions() > Pending)
                M.Loaded = false;
        }
    } unload{m};
    m.Error.clear();
    m.Columns.clear();
    m.PkCols.clear();
    m.ColToTable.assign(m.ColTable.size(), -1);
    m.Returning.clear();
    // A table set explicitly takes precedence over the first one found in the statement.
    const QString table = FUpdatingTable.trimmed().isEmpty() ? FirstTableOf(FSQL.Text()) : FUpdatingTable.trimmed();
    if (table.isEmpty()) {
        m.Error = QStringLiteral("The table to update is not known (set UpdatingTable)");
        return;
    }
    // The cast is needed because UsedConnection may change the registration.
    TPgConnection* c = const_cast<TPgQuery*>(this)->UsedConnection();
    std::shared_ptr<const TTableCatalog> cat = CachedTable(c, table, m, FieldDefs());
    if (!cat)
        cat = ReadTable(c, table);
    if (!cat) {
        m.Error = QStringLiteral("The table to update (%1) was not found").arg(table);
        return;
    }
    m.TableOid = cat->TableOid;
    m.QuotedTable = cat->QuotedTable;
    m.Columns = cat->Columns;
    const std::vector<int>& attnums = cat->AttNums;
    bool anyByOid = false;
    for (size_t c2 = 0; c2 < m.ColTable.size(); ++c2) {
        if (m.ColTable[c2] != m.TableOid)
            continue;
        // Matching by attribute number and not by name keeps aliases editable: in SELECT name AS
        // title, title still maps to the column name.
        const auto it = std::find(attnums.begin(), attnums.end(), m.ColAttNum[c2]);
        if (it != attnums.end()) {
            m.ColToTable[c2] = int(it - attnums.begin());
            anyByOid = true;
        }
    }
    // Names are used only when no column matched by oid. Otherwise a column of a joined table
    // could be taken for a column of the same name in the edited table.
    if (!anyByOid) {
        // A view or a function in front of the table: match by name.
        for (size_t c2 = 0; c2 < m.ColTable.size(); ++c2)
            for (size_t t = 0; t < m.Columns.size(); ++t)
                if (m.Columns[t].Name == FieldDefs()[int(c2)].Name)
                    m.ColToTable[c2] = int(t);
    }
    int pkTotal = 0, pkFound = 0;
    for (const TTableColumn& tc : m.Columns)
        pkTotal += tc.PrimaryKey ? 1 : 0;
    for (size_t c2 = 0; c2 < m.ColToTable.size(); ++c2) {
        const int t = m.ColToTable[c2];
        if (t >= 0 && m.Columns[size_t(t)].PrimaryKey) {
            m.PkCols.push_back(int(c2));
            ++pkFound;
        }
    }
    // The key counts only when its columns are found exactly. With a key of (order_id, line) and
    // only order_id selected, 1 of 2 is found and the list is emptied, so KeyFields must be set to
    // update or delete.
    if (pkFound != pkTotal)
        m.PkCols.clear();
    if (std::all_of(m.ColToTable.begin(), m.ColToTable.end(), [](int t) { return t < 0; }))
        m.Error = QStringLiteral("No column of the query comes from the table to update (%1)").arg(table);
}

// Forward-only queries are never editable. For the others the first call may query the server,
// because the mapping is loaded here if it has not been already.
bool TPgQuery::InternalCanModify() const
{
    if (!Active() || FUniDirectional)
        return false;
    LoadMeta();
    return FMeta->Error.isEmpty();
}

// Gives the result columns that identify a row: those named in KeyFields if set, else the primary
// key. Each one maps to a table column, so callers may index Columns through ColToTable without
// checking for -1.
std::vector<int> TPgQuery::KeyColumns() const
{
    LoadMeta();
    std::vector<int> cols;
    if (!FKeyFields.trimmed().isEmpty()) {
        for (const QString& n : SplitFieldNames(FKeyFields)) {
            const int c = FieldDefs().IndexOf(n);
            if (c < 0 || FMeta->ColToTable[size_t(c)] < 0)
                DatabaseError(QStringLiteral("Key field '%1' is not a column of the table to update").arg(n), this);
            cols.push_back(c);
        }
        return cols;
    }
    if (FMeta->PkCols.empty())
        DatabaseError(QStringLiteral("The table to update has no primary key in the query; set KeyFields"), this);
    return FMeta->PkCols;
}

QString TPgQuery::RefreshKeyFields() const
{
    if (!FKeyFields.trimmed().isEmpty())
        return FKeyFields;
    // Does not load the mapping itself; without one it returns an empty string and sends nothing
    // to the server.
    if (!FMeta->Loaded || FMeta->PkCols.empty())
        return QString();
    QStringList names;
    for (int c : FMeta->PkCols)
        names << FieldDefs()[c].Name;
    return names.join(QLatin1Char(';'));
}

// Fills a new record with the next key from the sequence and with the column defaults. When the
// table is not known the record is simply left blank. Setting Assigned is what makes InternalPost
// send a value in the INSERT.
void TPgQuery::InternalInitRecord(TPostRecord& rec)
{
    LoadMeta();
    if (!FMeta->Error.isEmpty())
        return;
    TPgConnection* c = UsedConnection();
    int keyCol = -1;
    if (!FKeySequence.trimmed().isEmpty()) {
        const std::vector<int> keys = KeyColumns();
        // A sequence gives one value, so it is used only for a key of one column. The number drawn
        // is not given back if the record is cancelled, so gaps in the keys are normal.
        if (keys.size() == 1) {
            keyCol = keys[0];
            const QVariant v = c->QueryValue(QStringLiteral("SELECT nextval($1::regclass)"), {FKeySequence.trimmed()});
            rec.Values[size_t(keyCol)] = ToCanonical(FieldDefs()[keyCol].DataType, v);
            rec.Assigned[size_t(keyCol)] = 1;
        }
    }
    if (!FDefaultValues)
        return;
    // Every default in one statement, each cast to its column's type.
    QStringList exprs;
    std::vector<int> cols;
    std::vector<TPgBoundParam> params;
    for (size_t col = 0; col < FMeta->ColToTable.size(); ++col) {
        const int t = FMeta->ColToTable[col];
        // The key already filled from the sequence is skipped, or its own default could draw a
        // second number and overwrite it.
        if (t < 0 || int(col) == keyCol)
            continue;
        const TTableColumn& tc = FMeta->Columns[size_t(t)];
        if (tc.Generated || tc.Identity == 'a')
            continue;
        // Each identity column takes two parameters: the first uses $1 and $2, the next $3 and $4.
        // The table name is passed quoted and the column name plain, because
        // pg_get_serial_sequence parses the former as an identifier and takes the latter
        // literally.
        if (tc.Identity == 'd') {
            params.push_back(BindValue(FMeta->QuotedTable));
            params.push_back(BindValue(tc.Name));
            exprs << QStringLiteral("nextval(pg_get_serial_sequence($%1, $%2))").arg(params.size() - 1).arg(params.size());
        } else if (!tc.Default.isEmpty()) {
            exprs << QStringLiteral("(%1)::%2").arg(tc.Default, tc.TypeName);
        } else {
            continue;
        }
        // Kept in step with exprs: result column i belongs to record column cols[i].
        cols.push_back(int(col));
    }
    if (exprs.isEmpty())
        return;
    TPgResultPtr r = TPgAccess::Exec(c, QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")), params);
    if (PQntuples(r.get()) != 1)
        return;
    for (size_t i = 0; i < cols.size(); ++i) {
        const int col = cols[i];
        const int k = int(i);
        // A default that evaluates to null is left unassigned, so the INSERT omits the column.
        if (PQgetisnull(r.get(), 0, k))
            continue;
        // The value is decoded by the type the expression really returned, and converted to the
        // field's type only when the two differ.
        const TColumnInfo ci = ColumnInfoOf(PQftype(r.get(), k), PQfmod(r.get(), k));
        QVariant v = Decode(ci.Decoder, PQgetvalue(r.get(), 0, k), PQgetlength(r.get(), 0, k));
        if (ci.Type != FieldDefs()[col].DataType)
            v = ToCanonical(FieldDefs()[col].DataType, ToExternal(ci.Type, v));
        rec.Values[size_t(col)] = v;
        rec.Assigned[size_t(col)] = 1;
    }
}

namespace {

// Runs an UPDATE or DELETE that must touch exactly one row. When the key is
// not the primary key the statement runs inside a savepoint (or its own
// transaction), so that a key matching several rows changes none of them.
TPgResultPtr ExecOneRow(TPgConnection* c, const QString& sql, const std::vector<TPgBoundParam>& params,
                        bool guard, const QString& notFound, const TDataSet* ds)
{
    // A primary key matches at most one row, so finding none is the only case to check and no
    // savepoint is needed.
    if (!guard) {
        TPgResultPtr r = TPgAccess::Exec(c, sql, params);
        if (CmdTuples(r.get()) == 0)
            DatabaseError(notFound, ds);
        return r;
    }
    // Raising an error below leaves the scope without reaching Commit, and that is what undoes a
    // statement that matched, say, 3 rows.
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    TPgResultPtr r = TPgAccess::Exec(c, sql, params);
    const int n = CmdTuples(r.get());
    if (n != 1) {
        // Leaving undoes the statement.
        if (n == 0)
            DatabaseError(notFound, ds);
        DatabaseError(QStringLiteral("The key fields match %1 rows of the table; nothing was changed").arg(n), ds);
    }
    tr.Commit();
    return r;
}

}  // namespace

// Inserts the record when rec.Row is negative and updates it otherwise. Both statements return the
// mapped columns, so that values set by defaults and triggers come back into the record. An update
// keyed by the full primary key may be deferred, and its values then arrive through the callback.
void TPgQuery::InternalPost(TPostRecord& rec)
{
    LoadMeta();
    if (!FMeta->Error.isEmpty())
        DatabaseError(FMeta->Error, this);
    TPgConnection* c = UsedConnection();
    const TQueryMeta& m = *FMeta;
    std::vector<TPgBoundParam> params;
    // Adds a value and returns its placeholder, so the numbers follow the order of the calls.
    // Updating two columns by id gives SET "a" = $1, "b" = $2 WHERE "id" = $3; the SET list must
    // therefore be built before the WHERE list.
    auto bind = [&](int col, const QVariant& v) {
        params.push_back(BindColumn(m.ColType[size_t(col)], FieldDefs()[col].DataType, v));
        return QLatin1Char('$') + QString::number(params.size());
    };
    // This order is also that of the RETURNING list: returned column i belongs to result column
    // mapped[i].
    std::vector<int> mapped;
    for (size_t col = 0; col < m.ColToTable.size(); ++col)
        if (m.ColToTable[col] >= 0)
            mapped.push_back(int(col));
    if (FMeta->Returning.isEmpty()) {
        // Every column of the table in its order (a query of *) returns as
        // *: the server looks each named column up among all of them, which
        // for a wide table costs more than the rest of the statement.
        bool all = mapped.size() == m.Columns.size();
        // The star is allowed only if the mapped columns are all the table's columns in table
        // order. For a table (a, b), SELECT b, a fails the test at once and gets a named list,
        // since a star would return the values swapped.
        for (size_t i = 0; all && i < mapped.size(); ++i)
            all = m.ColToTable[size_t(mapped[i])] == int(i);
        QStringList returning;
        for (int col : mapped)
            returning << Quote(m.Columns[size_t(m.ColToTable[size_t(col)])].Name);
        FMeta->Returning = all ? QStringLiteral("*") : returning.join(QStringLiteral(", "));
    }
    const QString& returning = FMeta->Returning;
    QString sql;
    bool guard = false;
    if (rec.Row < 0) {
        QStringList cols, vals;
        for (int col : mapped) {
            const TTableColumn& tc = m.Columns[size_t(m.ColToTable[size_t(col)])];
            // Columns never assigned are left out so that the server applies its own defaults;
            // generated and always-identity columns do not accept a value.
            if (!rec.Assigned[size_t(col)] || tc.Generated || tc.Identity == 'a')
                continue;
            cols << Quote(tc.Name);
            vals << bind(col, rec.Values[size_t(col)]);
        }
        sql = QStringLiteral("INSERT INTO ") + m.QuotedTable +
              (cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                              : QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                    vals.join(QStringLiteral(", ")) + QLatin1Char(')')) +
              QStringLiteral(" RETURNING ") + returning;
    } else {
        QStringList sets;
        for (int col : mapped) {
            const TTableColumn& tc = m.Columns[size_t(m.ColToTable[size_t(col)])];
            if (!rec.Assigned[size_t(col)] || tc.Generated || tc.Identity == 'a')
                continue;
            sets << Quote(tc.Name) + QStringLiteral(" = ") + bind(col, rec.Values[size_t(col)]);
        }
        // With nothing to set there is no statement to send, and the post is not counted either.
        if (sets.isEmpty())
            return;
        const std::vector<int> keys = KeyColumns();
        QStringList where;
        for (int col : keys) {
            const QString name = Quote(m.Columns[size_t(m.ColToTable[size_t(col)])].Name);
            // The key is compared by its old value, so the row is still found when the edit
            // changes the key itself. A null needs IS NULL, because "= NULL" matches no row.
            const QVariant old = rec.OldValue(col);
            where << (old.isValid() ? name + QStringLiteral(" = ") + bind(col, old) : name + QStringLiteral(" IS NULL"));
        }
        // Sorted copies are compared, so that KeyFields "b;a" is recognised as the primary key (a,
        // b). With any other key the statement is guarded, as it could match several rows.
        std::vector<int> sortedKeys = keys, pk = m.PkCols;
        std::sort(sortedKeys.begin(), sortedKeys.end());
        std::sort(pk.begin(), pk.end());
        guard = pk.empty() || sortedKeys != pk;
        sql = QStringLiteral("UPDATE ") + m.QuotedTable + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
              QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")) + QStringLiteral(" RETURNING ") +
              returning;
    }
    const QString notFound =
        QStringLiteral("The record was not found in the table; another user may have changed or deleted it");
    // The values of the returned row, by mapped column.
    auto returned = [mapped, decoders = m.Decoders](const PGresult* r) {
        // Works on its own copies of the mapping and the decoders, because a deferred post may
        // call it after the query's metadata has been replaced. Nulls stay as invalid variants.
        std::vector<QVariant> v(mapped.size());
        for (size_t i = 0; i < mapped.size(); ++i)
            if (!PQgetisnull(r, 0, int(i)))
                v[i] = Decode(decoders[size_t(mapped[i])], PQgetvalue(r, 0, int(i)), PQgetlength(r, 0, int(i)));
        return v;
    };
    ++FPostsSent;
    // An insert is sent at once, so the returned values can go into rec before this method ends. A
    // guarded update must have its savepoint around it, so it cannot wait either.
    if (rec.Row >= 0 && !guard) {
        // In a post batch the update waits; what the server stored comes
        // back into the row when the data set still holds it.
        pgintern::TDeferredPost post;
        post.Sql = sql;
        post.Params = std::move(params);
        post.Done = [self = QPointer<TPgQuery>(this), row = rec.Row, epoch = Store().Epoch, mapped, returned,
                     notFound](const PGresult* r) {
            // Checked before anything about the data set, so a lost update is reported even when
            // the query has been closed or destroyed meanwhile.
            if (CmdTuples(r) == 0)
                DatabaseError(notFound, self.data());
            // The row number is good only for the store it was taken from, so the epoch must match
            // and the row must still be there; otherwise the returned values are dropped. The test
            // on self comes first because the others go through it.
            if (!self || !self->Active() || self->Store().Epoch != epoch || row >= self->Store().RowCount()
                || self->Store().IsDeleted(row) || PQntuples(r) < 1)
                return;
            const std::vector<QVariant> v = returned(r);
            std::vector<QVariant> values = self->Store().RowValues(row);
            bool changed = false;
            for (size_t i = 0; i < mapped.size(); ++i)
                if (!(values[size_t(mapped[i])] == v[i])) {
                    values[size_t(mapped[i])] = v[i];
                    changed = true;
                }
            // The row is replaced only when the server stored something different from what it
            // already holds.
            if (changed)
                self->ReplaceStoredRow(row, std::move(values));
        };
        if (TPgAccess::Defer(c, post))
            return;
        // Without deferral the statement is sent below, so the parameters moved into post are
        // taken back first.
        params = std::move(post.Params);
    }
    TPgResultPtr r;
    if (rec.Row < 0)
        r = TPgAccess::Exec(c, sql, params);
    else
        r = ExecOneRow(c, sql, params, guard, notFound, this);
    // What the server stored (defaults, triggers) becomes the record.
    if (PQntuples(r.get()) >= 1) {
        const std::vector<QVariant> v = returned(r.get());
        for (size_t i = 0; i < mapped.size(); ++i)
            rec.Values[size_t(mapped[i])] = v[i];
    }
}

// Finds the row by the old key values, as an update does, with the same guard for a key other than
// the primary key. Nothing is read back, so a deferred delete only has to check its row count.
void TPgQuery::InternalDelete(TPostRecord& rec)
{
    LoadMeta();
    if (!FMeta->Error.isEmpty())
        DatabaseError(FMeta->Error, this);
    TPgConnection* c = UsedConnection();
    const TQueryMeta& m = *FMeta;
    const std::vector<int> keys = KeyColumns();
    std::vector<TPgBoundParam> params;
    QStringList where;
    for (int col : keys) {
        const QString name = Quote(m.Columns[size_t(m.ColToTable[size_t(col)])].Name);
        const QVariant old = rec.OldValue(col);
        if (old.isValid()) {
            params.push_back(BindColumn(m.ColType[size_t(col)], FieldDefs()[col].DataType, old));
            where << name + QStringLiteral(" = $") + QString::number(params.size());
        } else {
            where << name + QStringLiteral(" IS NULL");
        }
    }
    std::vector<int> sortedKeys = keys, pk = m.PkCols;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    std::sort(pk.begin(), pk.end());
    const bool guard = pk.empty() || sortedKeys != pk;
    const QString sql =
        QStringLiteral("DELETE FROM ") + m.QuotedTable + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    const QString notFound =
        QStringLiteral("The record to delete was not found in the table; another user may have deleted it");
    ++FPostsSent;
    // Only a delete by the full primary key may be deferred; a guarded one needs its savepoint and
    // its row count right away.
    if (!guard) {
        pgintern::TDeferredPost post;
        post.Sql = sql;
        post.Params = std::move(params);
        post.Done = [self = QPointer<TPgQuery>(this), notFound](const PGresult* r) {
            if (CmdTuples(r) == 0)
                DatabaseError(notFound, self.data());
        };
        if (TPgAccess::Defer(c, post))
            return;
        params = std::move(post.Params);
    }
    ExecOneRow(c, sql, params, guard, notFound, this);
}

void TPgQuery::InternalRefresh()
{
    Run(true);
    // The bound fields read columns by position: the layout must stay.
    const PGresult* r = FMeta->Pending.get();
    // Checked before LoadResult, which would rebuild the field definitions. Column count and types
    // must agree position by position; names are not compared.
    bool same = PQresultStatus(r) == PGRES_TUPLES_OK && PQnfields(r) == FieldDefs().Count();
    for (int c = 0; same && c < PQnfields(r); ++c)
        same = PQftype(r, c) == FMeta->ColType[size_t(c)];
    if (!same) {
        // Left in place, this result would be taken up by the next open instead of a fresh run of
        // the statement.
        FMeta->Pending.reset();
        DatabaseError(QStringLiteral("The columns of the query changed; close and open it again"), this);
    }
    LoadResult();
}

// Runs the query again for the new master record; Run itself copies the master's values into the
// parameters. A closed query does nothing here, as it takes the current values when it opens.
void TPgQuery::MasterChanged()
{
    if (!Active())
        return;
    CheckBrowseMode();
    Run(true);
    LoadResult();
    StoreChanged();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- TPgSQL

TPgSQL::TPgSQL(QObject* owner) : QObject(owner)
{
    FSQL.OnChange = [this] { SQLChanged(); };
}

TPgSQL::~TPgSQL() = default;

TPgConnection* TPgSQL::Connection() const { return FConnection.data(); }

void TPgSQL::SetConnection(TPgConnection* connection) { FConnection = connection; }

void TPgSQL::SetParamCheck(bool value)
{
    if (value == FParamCheck)
        return;
    FParamCheck = value;
    SQLChanged();
}

void TPgSQL::SQLChanged()
{
    ReparseParams(FSQL.Text(), FParamCheck, FParsedText, FParamNames, FParams);
}

// Only checks that there is a connection to use; nothing is sent to the server.
void TPgSQL::Prepare()
{
    if (!FConnection && !DefaultPgConnection())
        DatabaseError(QStringLiteral("No database connection for the statement"), this);
}

void TPgSQL::DoBeforeExecute()
{
    if (BeforeExecute)
        BeforeExecute(this);
}

void TPgSQL::ExecSQL()
{
    DoBeforeExecute();
    // Chosen after the BeforeExecute handler, which may therefore still set the connection, the
    // text or the parameters.
    TPgConnection* c = FConnection ? FConnection.data() : DefaultPgConnection();
    if (!c)
        DatabaseError(QStringLiteral("No database connection for the statement"), this);
    const std::vector<TPgBoundParam> bound = BoundParams(FParamCheck, FParamNames, FParams);
    TPgResultPtr r = TPgAccess::Exec(c, FParsedText, bound, bound.empty());
    FRowsAffected = CmdTuples(r.get());
    if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) > 0) {
        // RETURNING values go to the parameters of the same name, made as
        // output parameters when the text has none.
        for (int k = 0; k < PQnfields(r.get()); ++k) {
            const QString name = QString::fromUtf8(PQfname(r.get(), k));
            TParam* p = FParams.FindParam(name);
            if (!p)
                p = FParams.CreateParam(ftUnknown, name, ptOutput);
            const TColumnInfo ci = ColumnInfoOf(PQftype(r.get(), k), PQfmod(r.get(), k));
            if (PQgetisnull(r.get(), 0, k)) {
                // The type is set even for a null, so the parameter still tells what kind of value
                // it stands for.
                p->SetDataType(ci.Type);
                p->Clear();
            } else {
                const QVariant v = Decode(ci.Decoder, PQgetvalue(r.get(), 0, k), PQgetlength(r.get(), 0, k));
                p->SetDataType(ci.Type);
                // Decode gives the internal form of dates and times, so these are converted for
                // the outside; other types are passed on as decoded.
                p->SetValue(IsDateTimeType(ci.Type) ? ToExternal(ci.Type, v) : v);
            }
        }
    }
    if (AfterExecute)
        AfterExecute(this);
}

// ---------------------------------------------------------------- TPgReadAhead

struct TPgReadAhead::TData {
    TPgResultPtr Rows;
    // Maps a key to the numbers of its rows in Rows, in the order of the result. Rows with a null
    // key are not listed.
    QHash<qint64, std::vector<int>> ByKey;
};

// Runs one statement and indexes its rows by key, so that many queries can be opened afterwards
// without going to the server for each.
TPgReadAhead::TPgReadAhead(TPgConnection* connection, const QString& sql, const QVariantList& params,
                           const QString& keyColumn)
    : FData(std::make_unique<TData>())
{
    if (!connection)
        DatabaseError(QStringLiteral("No database connection for the rows read ahead"));
    std::vector<TPgBoundParam> bound;
    for (const QVariant& v : params)
        bound.push_back(BindValue(v));
    FData->Rows = TPgAccess::Exec(connection, sql, bound);
    const PGresult* r = FData->Rows.get();
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        DatabaseError(QStringLiteral("The statement does not return rows"));
    // PQfnumber folds the given name to lower case unless it is written in double quotes, so a
    // column with capitals in its name must be passed quoted.
    const int key = PQfnumber(r, keyColumn.toUtf8().constData());
    if (key < 0)
        DatabaseError(QStringLiteral("Field '%1' not found").arg(keyColumn));
    // Keys are read as 64-bit integers from their text form, so the key column has to be of an
    // integer type.
    for (int i = 0, n = PQntuples(r); i < n; ++i)
        if (!PQgetisnull(r, i, key))
            FData->ByKey[QByteArray(PQgetvalue(r, i, key)).toLongLong()].push_back(i);
}

TPgReadAhead::~TPgReadAhead() = default;

int TPgReadAhead::RowCount() const { return PQntuples(FData->Rows.get()); }

// Opens the query on the rows of one key. A key without rows gives an empty data set with its
// columns and not an error.
void TPgReadAhead::Open(TPgQuery* query, qint64 key) const
{
    const PGresult* all = FData->Rows.get();
    // Copies the column descriptions but no rows. The copy has the status of a result with rows,
    // which LoadResult insists on.
    PGresult* rows = PQcopyResult(all, PG_COPYRES_ATTRS);
    if (!rows)
        throw std::bad_alloc();
    // Frees the copy if one of the calls below throws.
    TPgResultPtr guard(rows);
    const auto it = FData->ByKey.constFind(key);
    if (it != FData->ByKey.constEnd()) {
        int n = 0;
        // Rows are renumbered without gaps, because PQsetvalue accepts only an existing row or the
        // next new one: rows 2 and 5 of the full result become 0 and 1. A length of -1 marks a
        // null, which keeps it apart from an empty string.
        for (int i : *it) {
            for (int c = 0, nf = PQnfields(all); c < nf; ++c) {
                const bool null = PQgetisnull(all, i, c);
                if (!PQsetvalue(rows, n, c, null ? nullptr : PQgetvalue(all, i, c), null ? -1 : PQgetlength(all, i, c)))
                    throw std::bad_alloc();
            }
            ++n;
        }
    }
    // Ownership passes to OpenOnRows. PQsetvalue copied the values, so the query does not depend
    // on this object staying alive.
    query->OpenOnRows(guard.release());
}

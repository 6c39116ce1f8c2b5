/*
 * Turns the notifications of a data link into the signals a Qt view needs, and reads cells
 * straight from the data set instead of keeping copies. The data set has already changed when a
 * notification arrives, so the handlers for inserted, deleted and moved rows note the change in
 * FPending before the begin signal and clear it before the end signal. In between, data() sends
 * rows through Position(), which turns the old numbering that views still use into the data set's
 * new one.
 */
#include "platform/gui/datasetmodel.h"

#include "platform/db/datasource.h"
#include "platform/db/fields.h"

// M is a plain pointer; it holds because the model owns the link and frees it in its own
// destructor.
class TDataSetModel::TLink : public TDataLink {
public:
    explicit TLink(TDataSetModel* model) : M(model) {}

protected:
    void ActiveChanged() override { M->Rebuild(); }
    void DataSetChanged() override { M->Rebuild(); }
    void LayoutChanged() override { M->Rebuild(); }
    void DataSetScrolled(int) override {}
    void RecordsInserted(int row, int count) override { M->Inserted(row, count); }
    void RecordDeleted(int row) override { M->Deleted(row); }
    void RecordMoved(int from, int to) override { M->Moved(from, to); }
    void RecordChanged(TField* field) override { M->RecordChanged(field); }

private:
    TDataSetModel* M;
};

TDataSetModel::TDataSetModel(QObject* parent) : QAbstractTableModel(parent), FLink(std::make_unique<TLink>(this)) {}

TDataSetModel::~TDataSetModel()
{
    // The link must not call back into a model being destroyed.
    FLink.reset();
}

TDataSource* TDataSetModel::DataSource() const { return FLink->DataSource(); }

void TDataSetModel::SetDataSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    Rebuild();
}

TDataSet* TDataSetModel::DataSet() const { return FLink->Active() ? FLink->DataSet() : nullptr; }

TField* TDataSetModel::FieldOfColumn(int column) const
{
    return column >= 0 && size_t(column) < FColumns.size() ? FColumns[size_t(column)].data() : nullptr;
}

int TDataSetModel::ColumnOfField(const TField* field) const
{
    for (size_t c = 0; c < FColumns.size(); ++c)
        if (FColumns[c].data() == field)
            return int(c);
    return -1;
}

void TDataSetModel::Rebuild()
{
    // The flag stays set until the function is left, since done is destroyed after
    // endResetModel(). A fetch asked for by a handler of the reset signals is therefore queued.
    FResetting = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FResetting};
    beginResetModel();
    FColumns.clear();
    FRowCount = 0;
    FPending = TPending();
    if (TDataSet* ds = DataSet()) {
        for (TField* f : ds->Fields())
            if (f->Visible())
                FColumns.emplace_back(f);
        // A record being inserted is not in RecordCount() yet, so it adds a row: 5 records give 6
        // rows in dsInsert.
        FRowCount = ds->RecordCount() + (ds->State() == dsInsert ? 1 : 0);
    }
    endResetModel();
}

void TDataSetModel::Inserted(int row, int count)
{
    if (count <= 0)
        return;
    FPending = {TPending::Inserted, row, count};
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // The count grows between the two signals: handlers of the first still see the old rows,
    // handlers of the second the new ones.
    FRowCount += count;
    FPending = TPending();
    endInsertRows();
}

void TDataSetModel::Deleted(int row)
{
    FPending = {TPending::Deleted, row, 0};
    beginRemoveRows(QModelIndex(), row, row);
    --FRowCount;
    FPending = TPending();
    endRemoveRows();
}

void TDataSetModel::Moved(int from, int to)
{
    FPending = {TPending::Moved, from, to};
    // Qt counts the destination in the rows before the move.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    FPending = TPending();
    endMoveRows();
    // The move signals tell views where the row went; this makes them read its cells again.
    if (!FColumns.empty())
        Q_EMIT dataChanged(index(to, 0), index(to, int(FColumns.size()) - 1));
}

void TDataSetModel::RecordChanged(const TField* field)
{
    TDataSet* ds = DataSet();
    if (!ds || FColumns.empty())
        return;
    const int row = ds->RecNo() - 1;
    if (row < 0 || row >= FRowCount)
        return;
    if (field) {
        const int c = ColumnOfField(field);
        // A hidden field may feed a calculated one: the whole row then.
        if (c >= 0) {
            Q_EMIT dataChanged(index(row, c), index(row, c));
            return;
        }
    }
    Q_EMIT dataChanged(index(row, 0), index(row, int(FColumns.size()) - 1));
}

// Two rows inserted at 3 send old row 3 to position 5. With row 2 deleted, row 2 gives -1 and row
// 3 gives 2. With row 1 moved to 3, row 1 gives 3, row 2 gives 1 and row 3 gives 2; row 4 counts
// as 3 without the moved row and is then pushed back to 4.
int TDataSetModel::Position(int row) const
{
    switch (FPending.Kind) {
    case TPending::None:
        return row;
    case TPending::Inserted:
        return row < FPending.A ? row : row + FPending.B;
    case TPending::Deleted:
        return row < FPending.A ? row : (row == FPending.A ? -1 : row - 1);
    case TPending::Moved: {
        if (row == FPending.A)
            return FPending.B;
        const int without = row > FPending.A ? row - 1 : row;
        return without >= FPending.B ? without + 1 : without;
    }
    }
    return row;
}

int TDataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FRowCount; }

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

bool ShowsAsCheckBox(const TField* field)
{
    const auto* b = qobject_cast<const TBooleanField*>(field);
    return b && b->DisplayValues().isEmpty() && !b->OnGetText;
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole)
        return QVariant();
    TDataSet* ds = DataSet();
    TField* f = ds ? FieldOfColumn(index.column()) : nullptr;
    if (!f || index.row() < 0 || index.row() >= FRowCount)
        return QVariant();
    const bool check = ShowsAsCheckBox(f);
    // A check box field has no display text and other fields have no check state, so one
    // comparison turns both away; EditRole passes for either kind.
    if (check == (role == Qt::DisplayRole) && role != Qt::EditRole)
        return QVariant();
    const int pos = Position(index.row());
    if (pos < 0)
        return QVariant();
    auto read = [&]() -> QVariant {
        if (role == Qt::CheckStateRole)
            return int(!f->IsNull() && f->AsBoolean() ? Qt::Checked : Qt::Unchecked);
        return role == Qt::DisplayRole ? f->DisplayText() : f->Text();
    };
    int recNo = pos + 1;
    if (ds->State() == dsInsert) {
        // The new record reads from its edit buffer, the current context.
        const int at = ds->RecNo() - 1;
        if (pos == at)
            return read();
        // Stored records are numbered without the new row. With the new one at position 2,
        // position 1 is record 2 and position 3 is record 3.
        recNo = pos < at ? pos + 1 : pos;
    }
    // peek has to live until read() has returned, because read() takes its values from the field
    // objects while they stand on that record.
    const TRecordPeek peek(ds, recNo);
    if (!peek.Valid())
        return QVariant();
    return read();
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (const TField* f = FieldOfColumn(section))
            return f->DisplayLabel();
        return QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const
{
    const TDataSet* ds = DataSet();
    return !parent.isValid() && ds && ds->CanFetchMore();
}

void TDataSetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !DataSet())
        return;
    // Asked from a handler of a change still being announced: the new rows
    // come from the event loop, after it.
    if (FResetting || FFetching || FPending.Kind != TPending::None) {
        // However often views ask meanwhile, one call is queued. With this as its context, Qt
        // drops the call if the model is destroyed first.
        if (!FFetchQueued) {
            FFetchQueued = true;
            QMetaObject::invokeMethod(this, [this] {
                FFetchQueued = false;
                fetchMore(QModelIndex());
            }, Qt::QueuedConnection);
        }
        return;
    }
    // Views may ask for more rows from handlers that run during FetchMore(); the flag sends such a
    // request to the queue instead of into a nested fetch.
    FFetching = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FFetching};
    DataSet()->FetchMore();
}

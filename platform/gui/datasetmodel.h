#pragma once
// A Qt item model over a data set, shared by the data-bound grid and the
// report engine. It watches the data set through a data source and follows
// every change by position with the precise row signals (rows inserted,
// removed and moved, data changed), so views keep their selection, current
// index and scroll position across edits, posts and deletes; only a
// wholesale change (open, close, refresh, filter, order, a field moved)
// resets it.
//
// Rows are the records in the data set's order; while a record is being
// inserted it has its row at RecNo() - 1. Columns are the visible fields.
// DisplayRole gives a field's DisplayText, EditRole its Text (the form an
// edit shows); a Boolean field without display texts of its own gives
// CheckStateRole instead of a text. The horizontal header gives DisplayLabel. Reading a row
// never scrolls the data set. Records fetched in pieces arrive through
// canFetchMore / fetchMore, as views ask for them (a fetch asked for while
// the model resets is made from the event loop, after the reset).

#include <QAbstractTableModel>
#include <QPointer>

#include <memory>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

// A Boolean field without display texts of its own (DisplayValues,
// OnGetText): views show it as a check box.
bool ShowsAsCheckBox(const TField* field);

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The field shown in a column (nullptr outside), the column of a field (-1).
    TField* FieldOfColumn(int column) const;
    int ColumnOfField(const TField* field) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    class TLink;
    friend class TLink;
    // What the rows were before a change, while its begin/end signals run.
    struct TPending {
        enum { None, Inserted, Deleted, Moved } Kind = None;
        int A = 0, B = 0;
    };
    void Rebuild();
    void Inserted(int row, int count);
    void Deleted(int row);
    void Moved(int from, int to);
    void RecordChanged(const TField* field);
    // The data set's position of a model row (-1: the row being removed).
    int Position(int row) const;

    std::unique_ptr<TLink> FLink;
    std::vector<QPointer<TField>> FColumns;
    int FRowCount = 0;
    TPending FPending;
    bool FResetting = false, FFetching = false, FFetchQueued = false;
};

#pragma once
// The vertical grid: the current record of a data set shown as rows, one
// per field (caption on the left, value on the right). It follows the data
// set's current record and its changes.

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class TDataSource;
class TDataSet;
class TField;
class TcxDBVerticalGrid;

struct TcxDBEditorRowProperties {
    struct {
        QString FieldName;
    } DataBinding;
    QString Caption;   // the field's display label when empty
};

class TcxDBEditorRow {
public:
    TcxDBEditorRowProperties Properties;
    bool Visible = true;
    TcxDBVerticalGrid* VerticalGrid() const { return FGrid; }

private:
    friend class TcxDBVerticalGrid;
    explicit TcxDBEditorRow(TcxDBVerticalGrid* grid) : FGrid(grid) {}
    TcxDBVerticalGrid* FGrid;
};

class TcxDBVerticalGrid : public QWidget {
    Q_OBJECT
public:
    explicit TcxDBVerticalGrid(QWidget* parent = nullptr);
    ~TcxDBVerticalGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);

    int RowCount() const { return int(FRows.size()); }
    TcxDBEditorRow* Rows(int index) const { return FRows.at(size_t(index)).get(); }
    TcxDBEditorRow* Add();
    void ClearRows();
    // Rows of the visible rows' captions and the current record's texts.
    QString RowCaption(int index) const;
    QString RowText(int index) const;

    void BeginUpdate();
    void EndUpdate();
    // Re-reads captions and values.
    void LayoutChanged();

private:
    std::vector<std::unique_ptr<TcxDBEditorRow>> FRows;
    class TImpl;
    std::unique_ptr<TImpl> d;
};

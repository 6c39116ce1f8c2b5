#pragma once
// The plain data-aware grid: a table view over a data set whose columns are
// bound to fields (title caption, width, visibility, read-only, alignment),
// with the grid options of the classic DB grid. The grid follows the data
// set's current record and moves it when the user moves; cells are drawn
// through DrawColumnCell with the drawn row's values readable through the
// fields, so descendants and OnDrawColumnCell handlers paint per record.
//
// Without columns of its own (state csDefault) the grid shows one column per
// visible field, rebuilt whenever the data set's fields change; adding or
// changing a column makes the columns customised (csCustomized) and they are
// kept. A column whose field is missing or invisible is not shown. A
// Boolean field without display texts of its own shows as a check box.

#include "platform/db/dataset.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TField;
class TDataSetModel;
class TDBGrid;
class QPainter;

enum TDBGridOption {
    dgEditing = 0x0001,
    dgAlwaysShowEditor = 0x0002,
    dgTitles = 0x0004,
    dgIndicator = 0x0008,
    dgColumnResize = 0x0010,
    dgColLines = 0x0020,
    dgRowLines = 0x0040,
    dgTabs = 0x0080,
    dgRowSelect = 0x0100,
    dgAlwaysShowSelection = 0x0200,
    dgConfirmDelete = 0x0400,
    dgCancelOnExit = 0x0800,
    dgMultiSelect = 0x1000,
};
Q_DECLARE_FLAGS(TDBGridOptions, TDBGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGridOptions)

constexpr TDBGridOptions DefaultDBGridOptions =
    TDBGridOptions(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs
                   | dgConfirmDelete | dgCancelOnExit);

enum TGridDrawStateItem { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateItem)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

enum TDBGridColumnsState { csDefault, csCustomized };
enum TDragMode { dmManual, dmAutomatic };

// One grid column, bound to a field by name.
class TColumn {
public:
    explicit TColumn(TDBGrid* grid) : FGrid(grid) {}

    TDBGrid* Grid() const { return FGrid; }
    int Index() const;
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value);
    // The bound field of the grid's data set (nullptr when none).
    TField* Field() const;
    // The title caption; without one of its own the field's display label.
    QString TitleCaption() const;
    void SetTitleCaption(const QString& value);
    // Without a width of its own (SetWidth, or the user's) a column is
    // sized when the grid is first shown with rows: to its title and the
    // texts of the rows in view, the texts at most AutoWidthCap wide; until
    // then its width is its field's display width. The last shown column
    // fills the grid.
    int Width() const;
    void SetWidth(int value);
    bool WidthFixed() const { return FWidthFixed; }
    static constexpr int AutoWidthCap = 300;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Numbers right, everything else left, unless set.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment value);

private:
    friend class TDBGrid;
    void Changed();
    TDBGrid* FGrid;
    QString FFieldName;
    QString FTitleCaption;
    bool FHasCaption = false;
    int FWidth = 64;
    bool FWidthFixed = false, FAutoSized = false;
    bool FVisible = true;
    bool FReadOnly = false;
    Qt::Alignment FAlignment;
    bool FHasAlignment = false;
};

// The grid's columns in display order.
class TDBGridColumns {
public:
    explicit TDBGridColumns(TDBGrid* grid) : FGrid(grid) {}
    int Count() const { return int(FItems.size()); }
    TColumn* Items(int index) const { return FItems.at(size_t(index)).get(); }
    TColumn* operator[](int index) const { return Items(index); }
    TColumn* Add();
    void Delete(int index);
    void Clear();
    // Moves a column to another position.
    void Move(int from, int to);
    TDBGridColumnsState State() const { return FState; }
    void SetState(TDBGridColumnsState value);
    // Back to one default column per visible field.
    void RebuildColumns();

private:
    friend class TDBGrid;
    friend class TColumn;
    TDBGrid* FGrid;
    std::vector<std::unique_ptr<TColumn>> FItems;
    TDBGridColumnsState FState = csDefault;
};

// The painter and colours a cell is drawn with: handlers set the brush and
// font colours and fill or draw.
struct TGridCanvas {
    QPainter* Painter = nullptr;
    QColor BrushColor;
    QColor FontColor;
    QFont Font;
    void FillRect(const QRect& rect) const;
    void TextOut(int x, int y, const QString& text) const;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data link is active: a data source with an open data set.
    bool DataLinkActive() const;
    TDataSetModel* DataModel() const { return FModel.get(); }

    TDBGridColumns& Columns() { return FColumns; }
    const TDBGridColumns& Columns() const { return FColumns; }
    TDBGridOptions Options() const { return FOptions; }
    virtual void SetOptions(TDBGridOptions value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value) { FDefaultDrawing = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    // The current column (index into Columns, -1 when none) and its field.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    TField* SelectedField() const;
    // The column shown at a model column of the data model (nullptr).
    TColumn* ColumnOfModelColumn(int modelColumn) const;
    // The model column that shows a column (-1 when it is not shown).
    int ModelColumnOf(const TColumn* column) const;

    // Visible data rows that fit the client area, the first visible
    // record's row and the current record's row among the visible ones
    // (the data link's active record; -1 while inactive).
    int VisibleRowCount() const;
    int TopRow() const;
    void SetTopRow(int row);
    int ActiveRecord() const;
    // Width of the client area, the indicator column included, and the
    // indicator's width (0 when it is not shown).
    int ClientWidth() const;
    int IndicatorWidth() const;
    // Bookmarks of the selected records (multi-select).
    QList<TBookmark> SelectedRows() const;

    // Column changes between these two are applied once at the end.
    void BeginLayout();
    void EndLayout();
    bool InLayout() const { return FLayoutLock > 0; }

    // The default text drawing of a data cell.
    void DefaultDrawColumnCell(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                               TGridDrawState state);
    std::function<void(TDBGrid* sender, TGridCanvas& canvas, const QRect& rect, int dataCol,
                       TColumn* column, TGridDrawState state)>
        OnDrawColumnCell;
    std::function<void(TDBGrid* sender)> OnStartDrag;
    std::function<void(TDBGrid* sender)> OnResize;

    // Starts dragging (OnStartDrag).
    void BeginDrag();
    // The grid's text for a title hint (empty: no hint).
    virtual QString TitleHint(int columnIndex) const;
    // The record number (1-based) a view row shows.
    int RecNoOfRow(int row) const;
    // While a cell is drawn: its view row and whether it shows the current
    // record (-1 and false outside drawing).
    int DrawingRow() const { return FDrawRow; }
    bool DrawingCurrentRecord() const { return FDrawCurrent; }

protected:
    // Draws one data cell; the drawn row's values are readable through the
    // fields. The base calls OnDrawColumnCell.
    virtual void DrawColumnCell(TGridCanvas& canvas, const QRect& rect, int dataCol, TColumn* column,
                                TGridDrawState state);
    // Whether the column gets an in-place editor.
    virtual bool CanEditColumn(const TColumn* column) const;
    // Key presses; the base handles Ctrl+Delete (delete, asking first with
    // dgConfirmDelete) and Escape in edit state (cancel).
    virtual void KeyDown(QKeyEvent* event);
    // Mouse wheel; true when handled (the base scrolls the view).
    virtual bool DoMouseWheelDown();
    virtual bool DoMouseWheelUp();
    // The columns changed, the data set's fields changed or the size
    // changed; the base applies the columns to the view.
    virtual void LayoutChanged();
    // The data set's fields changed (opened, closed).
    virtual void LinkActive(bool active);

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class TLink;
    class TModel;
    class TDelegate;
    friend class TColumn;
    friend class TDBGridColumns;
    friend class TLink;
    friend class TModel;
    friend class TDelegate;

    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void ColumnsChanged(bool customise);
    void ApplyColumns();
    void SyncCurrentFromDataSet();
    void DefaultColumnsFromFields();
    bool WriteCell(const QModelIndex& index, const QVariant& value);
    void ApplyOptions();
    // Sizes the unsized columns (while shown) and fills the width.
    void AutoSizeColumns();
    void FillWidth();
    // The Boolean cell the user may tick, and its tick.
    bool CheckEditable(const QModelIndex& index) const;
    void ToggleCheck(const QModelIndex& index);

    TDBGridColumns FColumns;
    std::unique_ptr<TLink> FLink;
    std::unique_ptr<TDataSetModel> FModel;
    std::unique_ptr<TModel> FProxy;
    TDBGridOptions FOptions = DefaultDBGridOptions;
    bool FReadOnly = false;
    bool FDefaultDrawing = true;
    TDragMode FDragMode = dmManual;
    int FLayoutLock = 0;
    bool FLayoutPending = false;
    bool FApplying = false;
    bool FSyncing = false;
    int FDrawRow = -1;
    bool FDrawCurrent = false;
};

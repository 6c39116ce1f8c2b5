#pragma once
// The data-bound grid: a grid control (TcxGrid) holding one or more table
// views (TcxGridDBTableView) bound to a data set through a data source.
// A view shows the data set's records in place through a TDataSetModel:
// sorting, grouping and filtering are an order of record indexes, never a
// copy of the records. Columns are bound to fields by name; the view offers
// group rows with expand and collapse, footer and group-footer summaries, a
// filter row, a find panel, incremental search, multi-select, a focused
// record that follows the data set, per-record content styles, custom cell
// drawing, cell clicks, best fit, a column chooser and a layout stored in an
// ini file.
//
// Records are counted 0-based in the data set's order (record index = RecNo
// - 1); rows are the view's visible rows (group rows, data rows and group
// footer rows) after sorting, grouping and filtering.

#include "platform/grid/gridexportsource.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QByteArray;
class QMenu;
class QPainter;
class TDataSet;
class TDataSource;
class TField;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;
class TcxGridDBDataController;

// ------------------------------------------------------------------ enums

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum TcxSummaryPosition { spGroup, spFooter };
enum TcxGridGroupFootersMode { gfInvisible, gfVisibleWhenExpanded, gfAlwaysVisible };
enum TcxFindPanelDisplayMode { fpdmNever, fpdmManual, fpdmAlways };
// What an in-place editor of a column is.
enum TcxEditPropertiesKind {
    epkText, epkCalc, epkCheckBox, epkDate, epkTime, epkDateTime, epkLookupCombo, epkMemo, epkButton
};
// Operators of a filter condition (the filter row makes foLike conditions
// on the field's text: the records whose text starts with what was typed).
enum TcxFilterOperatorKind {
    foEqual, foNotEqual, foLess, foLessEqual, foGreater, foGreaterEqual, foLike, foNotLike,
    foContains, foBeginsWith, foIsNull, foIsNotNull
};
// What a stored layout carries besides columns, widths, order, grouping and sort.
enum TcxGridStorageOption { gsoUseFilter = 0x1, gsoUseSummary = 0x2 };
using TcxGridStorageOptions = int;

// ------------------------------------------------------------------ style

// A cell style: background, text colour, font. Unset colours keep the
// grid's normal look.
class TcxStyle : public QObject {
    Q_OBJECT
public:
    explicit TcxStyle(QObject* owner = nullptr) : QObject(owner) {}
    QColor Color;       // background
    QColor TextColor;
    QFont Font;
    bool HasFont = false;
    void Assign(const TcxStyle& other)
    {
        Color = other.Color;
        TextColor = other.TextColor;
        Font = other.Font;
        HasFont = other.HasFont;
    }
};

// ------------------------------------------------------------------ records

// One row of a view as handed to events: a data row (its record), a group
// row or a group footer. A light value; valid until the view's rows change.
class TcxCustomGridRecord {
public:
    TcxCustomGridRecord() = default;
    TcxCustomGridRecord(const TcxGridDBTableView* view, int rowIndex) : FView(view), FIndex(rowIndex) {}
    bool IsValid() const;
    int Index() const { return FIndex; }          // row index in the view
    int RecordIndex() const;                      // data set record; -1 for group rows
    bool IsData() const;
    bool IsGroup() const;
    bool IsGroupFooter() const;
    int Level() const;                            // group depth
    bool Expanded() const;
    void Expand(bool recursive);
    void Collapse(bool recursive);
    bool Focused() const;
    bool Selected() const;
    // Value and display text of a column (by the column's index in the view);
    // a group row answers for the column it groups by.
    QVariant Values(int columnIndex) const;
    QString DisplayTexts(int columnIndex) const;
    const TcxGridDBTableView* View() const { return FView; }

private:
    const TcxGridDBTableView* FView = nullptr;
    int FIndex = -1;
};

// What a cell event gets: the cell's row, column, rectangle, value and text.
struct TcxGridTableDataCellViewInfo {
    TcxCustomGridRecord GridRecord;
    TcxGridDBColumn* Item = nullptr;
    QRect Bounds;
    QVariant Value;
    QString Text;
    bool Selected = false, Focused = false;
};

// Painting state handed to OnCustomDrawCell: the handler may change the
// brush and font, or paint itself and set ADone.
struct TcxCanvas {
    QPainter* Painter = nullptr;
    QColor Brush;        // background the default drawing fills with
    QColor FontColor;
    QFont Font;
};

// ------------------------------------------------------------------ columns

struct TcxGridColumnDataBinding {
    QString FieldName;
};

// Editor kind and its display settings.
struct TcxEditProperties {
    TcxEditPropertiesKind Kind = epkText;
    QString DisplayFormat;              // numbers and dates; empty: the field's own
    bool ReadOnly = false;
    Qt::Alignment Alignment = {};       // empty: the field's alignment
    // Lookup combo: the list data set's source, key and shown field.
    QPointer<TDataSource> ListSource;
    QString KeyFieldNames, ListFieldNames;
    // Button editor: a click on its button (index 0).
    std::function<void(TcxGridDBColumn* Sender, int AButtonIndex)> OnButtonClick;
};

struct TcxGridColumnOptions {
    bool Editing = true, Filtering = true, Sorting = true, Grouping = true;
    bool Moving = true, HorzSizing = true, Focusing = true;
};

class TcxGridDBColumn : public QObject {
    Q_OBJECT
public:
    TcxGridDBTableView* GridView() const { return FView; }
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    TcxGridColumnDataBinding DataBinding;   // set FieldName, then call View's DataChanged or use SetFieldName
    void SetFieldName(const QString& name);
    // The bound field of the view's data set (nullptr: none or closed).
    TField* Field() const;

    QString Caption() const;                // the field's display label when empty
    void SetCaption(const QString& caption);
    // A column the code gives no width is sized when the view is first shown
    // with rows: to its caption and the texts of the rows in view, the texts
    // at most AutoWidthCap wide (the caption always fits). A width set here,
    // by a stored layout or by the user stays.
    int Width() const { return FWidth; }
    void SetWidth(int width);
    bool WidthFixed() const { return FWidthFixed; }
    static constexpr int AutoWidthCap = 300;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool VisibleForCustomization() const { return FVisibleForCustomization; }
    void SetVisibleForCustomization(bool value) { FVisibleForCustomization = value; }
    // Position among the view's columns; setting it moves the column.
    int Index() const;
    void SetIndex(int index);
    // Position among the visible columns (-1 when hidden).
    int VisibleIndex() const;

    int GroupIndex() const { return FGroupIndex; }      // -1: not grouped
    void SetGroupIndex(int index);
    TcxDataSortOrder SortOrder() const { return FSortOrder; }
    void SetSortOrder(TcxDataSortOrder order);
    int SortIndex() const { return FSortIndex; }         // -1: not sorted
    void SetSortIndex(int index);

    TcxGridColumnOptions Options;
    TcxEditProperties Properties;
    // The column's own style for its cells (nullptr: none).
    QPointer<TcxStyle> ContentStyle;

    // Width that shows the header and every row's text.
    void ApplyBestFit();
    // Whether cells show a check box: a Boolean field without display texts
    // of its own (with the text or check-box kind), or any field with the
    // check-box kind.
    bool ShowsCheckBox() const;

private:
    friend class TcxGridDBTableView;
    explicit TcxGridDBColumn(TcxGridDBTableView* view);
    TcxGridDBTableView* FView;
    QString FCaption;
    int FWidth = 64;
    bool FWidthFixed = false, FAutoSized = false;
    bool FVisible = true, FVisibleForCustomization = true;
    int FGroupIndex = -1, FSortIndex = -1;
    TcxDataSortOrder FSortOrder = soNone;
};

// ------------------------------------------------------------------ summaries

class TcxDataSummaryItem {
public:
    QString FieldName;               // the field summed
    TcxSummaryKind Kind = skNone;
    // Format of the value: a FormatFloat mask ("#,##0.00"), or a Format text
    // with %s / %d / %g / %f ("Összesen: %s", "Db: %d"); empty: the field's
    // display format, or the plain number.
    QString Format;
    TcxSummaryPosition Position = spFooter;
    // Column the text stands under; empty: the column of FieldName.
    QString ColumnName;
};

class TcxDataSummaryItems {
public:
    int Count() const { return int(FItems.size()); }
    TcxDataSummaryItem& Items(int index) { return FItems.at(size_t(index)); }
    const TcxDataSummaryItem& Items(int index) const { return FItems.at(size_t(index)); }
    TcxDataSummaryItem& Add(const QString& fieldName, TcxSummaryKind kind, const QString& format = {});
    void Delete(int index);
    void Clear();
    std::function<void()> OnChanged;

private:
    std::vector<TcxDataSummaryItem> FItems;
};

class TcxDataSummary {
public:
    TcxDataSummaryItems& FooterSummaryItems() { return FFooter; }
    TcxDataSummaryItems& DefaultGroupSummaryItems() { return FGroup; }
    const TcxDataSummaryItems& FooterSummaryItems() const { return FFooter; }
    const TcxDataSummaryItems& DefaultGroupSummaryItems() const { return FGroup; }
    // The footer item's value over the filtered records (Null when none
    // counted) and its formatted text.
    QVariant FooterSummaryValues(int index) const;
    QString FooterSummaryTexts(int index) const;

    // Raised after each computation of the summaries; the handler may set
    // the values of the groups.
    std::function<void(TcxDataSummary& Sender)> OnAfterSummary;
    // The groups of the last computation, every level, and the values of
    // the default group summary items in each.
    int GroupCount() const;
    int GroupLevel(int group) const;
    QVariant GroupSummaryValues(int group, int index) const;
    void SetGroupSummaryValues(int group, int index, const QVariant& value);

private:
    friend class TcxGridDBDataController;
    friend class TcxGridDBTableView;
    TcxDataSummaryItems FFooter, FGroup;
    std::vector<QVariant> FFooterValues;
    const TcxGridDBTableView* FView = nullptr;
};

// ------------------------------------------------------------------ filter

struct TcxFilterCondition {
    QString FieldName;
    TcxFilterOperatorKind Operator = foEqual;
    QVariant Value;
    QString DisplayValue;
};

// The view's filter: conditions on fields joined by "and" (the filter row
// keeps one per column).
class TcxDataFilter {
public:
    bool Active() const { return FActive; }
    void SetActive(bool value);
    int Count() const { return int(FConditions.size()); }
    const TcxFilterCondition& Items(int index) const { return FConditions.at(size_t(index)); }
    void AddItem(const QString& fieldName, TcxFilterOperatorKind op, const QVariant& value,
                 const QString& displayValue = {});
    // Condition of a field (the filter row's text), replacing any earlier one;
    // an empty text removes it.
    void SetFieldFilterText(const QString& fieldName, const QString& text);
    QString FieldFilterText(const QString& fieldName) const;
    void Clear();
    std::function<void()> OnChanged;

private:
    friend class TcxGridDBTableView;
    std::vector<TcxFilterCondition> FConditions;
    bool FActive = true;
};

// ------------------------------------------------------------------ data controller

enum TcxDataControllerOption { dcoAnsiSort = 0x1, dcoCaseInsensitive = 0x2 };

class TcxGridDBDataController {
public:
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // Key fields ("a;b") used by LocateByKey and the locate record.
    QString KeyFieldNames;
    int Options = 0;   // TcxDataControllerOption flags

    int RecordCount() const;                 // records of the data set
    int FilteredRecordCount() const;         // records the filter lets through
    // Filtered record i (in the view's order) -> record index.
    int FilteredRecordIndex(int index) const;
    int FocusedRecordIndex() const;
    void SetFocusedRecordIndex(int recordIndex);
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int rowIndex);
    // Focuses the first record whose key fields hold the value(s); false
    // when none does (focus unchanged).
    bool LocateByKey(const QVariant& keyValues);
    // The record's value and display text of a field.
    QVariant Values(int recordIndex, const QString& fieldName) const;
    QString DisplayTexts(int recordIndex, const QString& fieldName) const;

    TcxDataSummary& Summary() { return FSummary; }
    const TcxDataSummary& Summary() const { return FSummary; }
    TcxDataFilter& Filter() { return FFilter; }
    const TcxDataFilter& Filter() const { return FFilter; }

    void BeginUpdate();
    void EndUpdate();
    // Groups: expand or collapse every group row.
    void Groups_FullExpand();
    void Groups_FullCollapse();

private:
    friend class TcxGridDBTableView;
    explicit TcxGridDBDataController(TcxGridDBTableView* view);
    TcxGridDBTableView* FView;
    TcxDataSummary FSummary;
    TcxDataFilter FFilter;
};

// ------------------------------------------------------------------ options

class TcxGridTableOptionsView {
public:
    bool GroupByBox() const { return FGroupByBox; }
    void SetGroupByBox(bool value);
    bool Footer() const { return FFooter; }
    void SetFooter(bool value);
    TcxGridGroupFootersMode GroupFooters() const { return FGroupFooters; }
    void SetGroupFooters(TcxGridGroupFootersMode mode);
    // The columns share the grid's width by their widths (none narrower
    // than its caption); otherwise the last column fills what is left.
    bool ColumnAutoWidth() const { return FColumnAutoWidth; }
    void SetColumnAutoWidth(bool value);
    // The column header row.
    bool Header() const { return FHeader; }
    void SetHeader(bool value);
    bool Indicator = false;

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* FView = nullptr;
    bool FGroupByBox = true, FFooter = false, FColumnAutoWidth = false, FHeader = true;
    TcxGridGroupFootersMode FGroupFooters = gfInvisible;
};

class TcxGridFilterRow {
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* FView = nullptr;
    bool FVisible = false;
};

class TcxGridFindPanel {
public:
    TcxFindPanelDisplayMode DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TcxFindPanelDisplayMode mode);
    // Records whose visible columns' texts contain the text (case-insensitive)
    // stay; an empty text lets all through.
    QString SearchText() const { return FText; }
    void SetSearchText(const QString& text);
    bool Visible() const;

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* FView = nullptr;
    TcxFindPanelDisplayMode FDisplayMode = fpdmNever;
    QString FText;
};

struct TcxGridTableOptionsData {
    bool Editing = true, Appending = false, Deleting = true, Inserting = false;
};

struct TcxGridTableOptionsSelection {
    bool MultiSelect = false;
    bool CellSelect = true;
};

struct TcxGridTableOptionsBehavior {
    bool IncSearch = false;
    // Column searched by incremental search (nullptr: the focused column).
    QPointer<TcxGridDBColumn> IncSearchItem;
};

class TcxGridTableViewStyles {
public:
    QPointer<TcxStyle> Content, Selection, Group, Footer, Header;
};

// ------------------------------------------------------------------ view data / controller

// The view's rows: group rows, data rows and group footers after sorting,
// grouping and filtering; collapsed groups hide their rows.
class TcxGridViewData {
public:
    int RowCount() const;
    TcxCustomGridRecord Rows(int index) const;
    // Every group row, recursively.
    void Expand(bool recursive = true);
    void Collapse(bool recursive = true);

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* FView = nullptr;
};

class TcxGridTableController {
public:
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int rowIndex);
    TcxCustomGridRecord FocusedRecord() const;
    TcxGridDBColumn* FocusedColumn() const;
    void SetFocusedColumn(TcxGridDBColumn* column);
    // First visible row.
    int TopRowIndex() const;
    void SetTopRowIndex(int rowIndex);
    // Selected data rows in row order.
    int SelectedRecordCount() const;
    TcxCustomGridRecord SelectedRecords(int index) const;
    QList<int> SelectedRecordIndexes() const;
    void SelectAll();
    void ClearSelection();
    // Selects the data rows of these records (adds to the selection).
    void SelectRecords(const QList<int>& recordIndexes);
    // The column chooser (customisation form) of the view.
    bool Customization() const;
    void SetCustomization(bool value);
    QWidget* CustomizationForm() const;
    // Incremental search: the text typed so far ("" when none).
    QString IncSearchingText() const;
    void SetIncSearchingText(const QString& text);
    void CancelIncSearching();

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* FView = nullptr;
};

// ------------------------------------------------------------------ the table view

class TcxGridDBTableView : public QObject, public TGridExportSource {
    Q_OBJECT
public:
    ~TcxGridDBTableView() override;
    TcxGrid* Grid() const { return FGrid; }
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    // The widget that shows the view (inside the grid).
    QWidget* Site() const;

    TcxGridDBDataController* DataController() { return &FDataController; }
    const TcxGridDBDataController* DataController() const { return &FDataController; }
    TcxGridTableOptionsView& OptionsView() { return FOptionsView; }
    const TcxGridTableOptionsView& OptionsView() const { return FOptionsView; }
    TcxGridTableOptionsData OptionsData;
    TcxGridTableOptionsSelection OptionsSelection;
    TcxGridTableOptionsBehavior OptionsBehavior;
    TcxGridFilterRow& FilterRow() { return FFilterRow; }
    const TcxGridFilterRow& FilterRow() const { return FFilterRow; }
    TcxGridFindPanel& FindPanel() { return FFindPanel; }
    const TcxGridFindPanel& FindPanel() const { return FFindPanel; }
    TcxGridViewData* ViewData() { return &FViewData; }
    const TcxGridViewData* ViewData() const { return &FViewData; }
    TcxGridTableController* Controller() { return &FController; }
    const TcxGridTableController* Controller() const { return &FController; }
    TcxGridTableViewStyles Styles;

    // ---- columns
    int ColumnCount() const { return int(FColumns.size()); }
    TcxGridDBColumn* Columns(int index) const { return FColumns.at(size_t(index)); }
    TcxGridDBColumn* CreateColumn();
    void DeleteColumn(TcxGridDBColumn* column);
    void ClearItems();
    // Visible columns in display order.
    int VisibleColumnCount() const;
    TcxGridDBColumn* VisibleColumns(int index) const;
    TcxGridDBColumn* GetColumnByFieldName(const QString& fieldName) const;   // case-insensitive
    TcxGridDBColumn* FindItemByName(const QString& name) const;
    // Columns grouped, in group order.
    int GroupedColumnCount() const;
    TcxGridDBColumn* GroupedColumns(int index) const;
    // One column per field of the data set (DataController's CreateAllItems).
    void CreateAllItems(bool missingItemsOnly = false);
    // Whether the columns were made or changed by code (false while the view
    // shows the data set's fields as they come).
    bool ColumnsCustomized() const { return FColumnsCustomized; }
    void SetColumnsCustomized(bool value) { FColumnsCustomized = value; }

    void BeginUpdate();
    void EndUpdate();
    void ApplyBestFit();
    // The standard context menus (shown while the grid's PopupMenus is on):
    // a column header's (sort ascending or descending, clear sorting, group
    // by the column, the group-by box, hide the column, the column chooser,
    // best fit of the column and of all columns) and the footer's under a
    // column (the summary kind of the column). The caller owns the menu.
    QMenu* CreateHeaderPopupMenu(TcxGridDBColumn* column, QWidget* parent = nullptr);
    QMenu* CreateFooterPopupMenu(TcxGridDBColumn* column, QWidget* parent = nullptr);
    // The footer summary kind of a column (skNone: none); setting skNone
    // removes the column's footer item.
    TcxSummaryKind FooterSummaryKind(const TcxGridDBColumn* column) const;
    void SetFooterSummaryKind(TcxGridDBColumn* column, TcxSummaryKind kind);
    // Re-reads order, groups, filter and summaries (after a change of many
    // settings made between BeginUpdate and EndUpdate this happens by itself).
    void DataChanged();
    // Repaints the view (for row colours changed outside the data set).
    void Invalidate();
    void InvalidateRecord(int recordIndex);

    // ---- layout storage: one ini section "[storedName: TcxGridDBTableView]"
    // for the view and one "[storedName/column: TcxGridDBColumn]" per column;
    // other sections of the file stay. Restoring a missing section leaves the
    // view as it is. childrenCreating adds columns named in the file but
    // absent; childrenDeleting drops columns the file does not name.
    void StoreToIniFile(const QString& fileName, bool recreate, TcxGridStorageOptions options,
                        const QString& storedName);
    void RestoreFromIniFile(const QString& fileName, bool childrenCreating, bool childrenDeleting,
                            TcxGridStorageOptions options, const QString& storedName);
    // The same to and from memory (an ini text).
    void StoreToStream(QByteArray& stream, TcxGridStorageOptions options, const QString& storedName);
    void RestoreFromStream(const QByteArray& stream, bool childrenCreating, bool childrenDeleting,
                           TcxGridStorageOptions options, const QString& storedName);

    // ---- events
    // Style of a data cell (item nullptr: the whole record); set AStyle.
    std::function<void(TcxGridDBTableView* Sender, const TcxCustomGridRecord& ARecord,
                       TcxGridDBColumn* AItem, TcxStyle*& AStyle)>
        OnGetContentStyle;
    std::function<void(TcxGridDBTableView* Sender, TcxCanvas& ACanvas,
                       const TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)>
        OnCustomDrawCell;
    std::function<void(TcxGridDBTableView* Sender, const TcxGridTableDataCellViewInfo& ACellViewInfo,
                       Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, bool& AHandled)>
        OnCellClick;
    std::function<void(TcxGridDBTableView* Sender, const TcxGridTableDataCellViewInfo& ACellViewInfo,
                       Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, bool& AHandled)>
        OnCellDblClick;
    std::function<void(TcxGridDBTableView* Sender, int APrevFocusedRecordIndex, int AFocusedRecordIndex)>
        OnFocusedRecordChanged;
    std::function<void(TcxGridDBTableView* Sender)> OnSelectionChanged;

    // ---- export source: visible columns, rows as shown with every group
    // expanded, group footers and the footer.
    QString Title() const override;
    // The caption of the window the grid is on, else the grid's name.
    QString SheetName() const override;
    QList<TGridExportColumn> Columns() const override;
    int RowCount() const override;
    TGridExportRow Row(int index) const override;

    // ---- used by the parts of the view
    class TImpl;
    TImpl* Impl() const { return d.get(); }

Q_SIGNALS:
    void LayoutChanged();

private:
    friend class TcxGrid;
    friend class TcxGridDBColumn;
    friend class TcxGridDBDataController;
    friend class TcxGridTableOptionsView;
    friend class TcxGridFilterRow;
    friend class TcxGridFindPanel;
    friend class TcxGridViewData;
    friend class TcxGridTableController;
    friend class TcxCustomGridRecord;
    friend class TcxDataSummary;
    explicit TcxGridDBTableView(TcxGrid* grid);

    TcxGrid* FGrid;
    TcxGridDBDataController FDataController;
    TcxGridTableOptionsView FOptionsView;
    TcxGridFilterRow FFilterRow;
    TcxGridFindPanel FFindPanel;
    TcxGridViewData FViewData;
    TcxGridTableController FController;
    std::vector<TcxGridDBColumn*> FColumns;
    bool FColumnsCustomized = false;
    std::unique_ptr<TImpl> d;
};

// ------------------------------------------------------------------ the grid control

class TcxGrid : public QWidget {
    Q_OBJECT
public:
    explicit TcxGrid(QWidget* parent = nullptr);
    ~TcxGrid() override;
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // Views in creation order; each view is shown on its own level (tab).
    int ViewCount() const { return int(FViews.size()); }
    TcxGridDBTableView* Views(int index) const { return FViews.at(size_t(index)); }
    TcxGridDBTableView* CreateView(const QString& name = {});
    void DeleteView(TcxGridDBTableView* view);
    TcxGridDBTableView* ActiveView() const;
    void SetActiveView(TcxGridDBTableView* view);
    TcxGridDBTableView* FocusedView() const { return ActiveView(); }
    // The standard header and footer context menus of the views; off until
    // a popup menu component is bound to the grid.
    bool PopupMenus() const { return FPopupMenus; }
    void SetPopupMenus(bool value) { FPopupMenus = value; }

private:
    bool FPopupMenus = false;
    std::vector<TcxGridDBTableView*> FViews;
    class TLevels;
    std::unique_ptr<TLevels> d;
};

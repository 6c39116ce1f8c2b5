#pragma once
// A grid view from a table of its columns: each column's field, caption,
// width, visibility, display format, whether it edits, its editor kind,
// sort order and whether the header sorts and filters, and the view's usual
// options, made in one call. A window keeps one table per data set
// it lists.
//
//     const TGridColumns oszlopok = {
//         {"nev", "Név"},
//         {"ar", "Ár", "colAr", 80, true, false, ",0.00"},
//         {"kod", "Kód", {}, 0, false},
//         {.FieldName = "kesz", .Caption = "Kész", .Kind = epkCheckBox},
//     };
//     tvArak = CreateGridView(cxGrid1, "tvArak", dsArak, oszlopok, {.ReadOnly = true});

#include "platform/grid/cxgrid.h"

#include <QString>

#include <vector>

class TDataSource;

struct TGridColumn {
    QString FieldName{};
    QString Caption{};        // empty: the field's display label
    QString Name{};           // the column's object name; empty: the view's prefix, or <view>Column<n>
    int Width = 0;            // 0: the view's own width (from caption and content)
    bool Visible = true;
    bool ReadOnly = false;    // the column does not edit (Options.Editing off, its editor read-only)
    QString DisplayFormat{};  // the column's Properties.DisplayFormat; empty: the field's own
    TcxEditPropertiesKind Kind = epkText;  // the column's Properties.Kind; epkText: from the field
    TcxDataSortOrder SortOrder = soNone;   // the column's sort order
    bool Sorting = true;                   // false: a click on the header does not sort
    bool Filtering = true;                 // false: the header offers no filter
};
using TGridColumns = std::vector<TGridColumn>;

struct TGridViewOptions {
    bool GroupByBox = false;        // the group-by box above the header
    bool ColumnAutoWidth = false;   // the columns share the view's width
    bool ReadOnly = false;          // no editing, appending, inserting or deleting
    bool Editing = true, Appending = false, Inserting = false, Deleting = true;
    bool CellSelect = true;         // false: the whole row is selected
    bool MultiSelect = false;
    QString KeyFieldNames{};        // the records' key, for the selection
    QString ColumnPrefix{};         // a column without a Name: prefix + field name; empty: <view>Column<n>
};

// A new view of Grid named Name, on Source (may be null), with the
// columns of the table in their order.
TcxGridDBTableView* CreateGridView(TcxGrid* Grid, const QString& Name, TDataSource* Source,
                                   const TGridColumns& Columns, const TGridViewOptions& Options = {});
// The columns of the table added to View after its columns; the first
// column made.
TcxGridDBColumn* AddGridColumns(TcxGridDBTableView* View, const TGridColumns& Columns,
                                const QString& ColumnPrefix = {});

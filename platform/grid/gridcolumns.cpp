/*
 * Builds a grid view from plain tables of settings. CreateGridView makes the view, copies the
 * view-wide options, connects the data source and then hands the column table to AddGridColumns,
 * which can also be called alone to append columns to an existing view. Both return pointers to
 * objects created through the grid or view.
 */
#include "platform/grid/gridcolumns.h"

#include "platform/grid/cxgrid.h"

TcxGridDBColumn* AddGridColumns(TcxGridDBTableView* View, const TGridColumns& Columns, const QString& ColumnPrefix)
{
    TcxGridDBColumn* first = nullptr;
    // Most entries are applied when they differ from their default, so an untouched setting keeps
    // what CreateColumn gave the column.
    for (const TGridColumn& c : Columns) {
        TcxGridDBColumn* col = View->CreateColumn();
        if (!c.Name.isEmpty())
            col->SetName(c.Name);
        else if (!ColumnPrefix.isEmpty())
            col->SetName(ColumnPrefix + c.FieldName);
        col->SetFieldName(c.FieldName);
        if (!c.Caption.isEmpty())
            col->SetCaption(c.Caption);
        if (c.Width > 0)
            col->SetWidth(c.Width);
        if (!c.Visible)
            col->SetVisible(false);
        if (!c.DisplayFormat.isEmpty())
            col->Properties.DisplayFormat = c.DisplayFormat;
        if (c.ReadOnly) {
            col->Options.Editing = false;
            col->Properties.ReadOnly = true;
        }
        if (c.Kind != epkText)
            col->Properties.Kind = c.Kind;
        if (c.SortOrder != soNone)
            col->SetSortOrder(c.SortOrder);
        if (!c.Sorting)
            col->Options.Sorting = false;
        if (!c.Filtering)
            col->Options.Filtering = false;
        // Stays null when the table is empty, so callers must expect a null result.
        if (!first)
            first = col;
    }
    return first;
}

TcxGridDBTableView* CreateGridView(TcxGrid* Grid, const QString& Name, TDataSource* Source,
                                   const TGridColumns& Columns, const TGridViewOptions& Options)
{
    TcxGridDBTableView* v = Grid->CreateView(Name);
    v->OptionsView().SetGroupByBox(Options.GroupByBox);
    if (Options.ColumnAutoWidth)
        v->OptionsView().SetColumnAutoWidth(true);
    // ReadOnly outranks the four single switches: Editing = true with ReadOnly = true still gives
    // false.
    v->OptionsData.Editing = Options.Editing && !Options.ReadOnly;
    v->OptionsData.Appending = Options.Appending && !Options.ReadOnly;
    v->OptionsData.Inserting = Options.Inserting && !Options.ReadOnly;
    v->OptionsData.Deleting = Options.Deleting && !Options.ReadOnly;
    v->OptionsSelection.CellSelect = Options.CellSelect;
    v->OptionsSelection.MultiSelect = Options.MultiSelect;
    if (!Options.KeyFieldNames.isEmpty())
        v->DataController()->KeyFieldNames = Options.KeyFieldNames;
    if (Source)
        v->DataController()->SetDataSource(Source);
    AddGridColumns(v, Columns, Options.ColumnPrefix);
    return v;
}

/*
 * Turns a data set into export columns and rows. The constructor fixes the list of fields, and
 * Columns and Row both walk that list, so their entries line up.
 */
#include "platform/grid/datasetexportsource.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>

TDataSetExportSource::TDataSetExportSource(TDataSet* dataSet, const QString& title)
    : FDataSet(dataSet), FTitle(title)
{
    if (!dataSet)
        return;
    // Done before RowCount is asked, which reports the records the data set counts at that moment.
    if (dataSet->Active() && dataSet->CanFetchMore())
        dataSet->FetchAll();
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField* f = dataSet->Fields()[i];
        // The pointers are guarded: a field destroyed later reads as null and is skipped alike in
        // Columns and Row.
        if (f->Visible())
            FFields.emplace_back(f);
    }
}

QList<TGridExportColumn> TDataSetExportSource::Columns() const
{
    QList<TGridExportColumn> columns;
    for (const auto& f : FFields) {
        if (!f)
            continue;
        TGridExportColumn c;
        c.Caption = f->DisplayLabel();
        // Ten characters give 78 pixels; 3 would give 29 and are raised to 40, 50 would give 358
        // and are cut to 320.
        c.FieldName = f->FieldName();
        // About the width a grid gives a column of that many characters.
        c.Width = std::clamp(f->DisplayWidth() * 7 + 8, 40, 320);
        c.Alignment = IsNumericType(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft;
        columns << c;
    }
    return columns;
}

int TDataSetExportSource::RowCount() const
{
    return FDataSet && FDataSet->Active() ? FDataSet->RecordCount() : 0;
}

TGridExportRow TDataSetExportSource::Row(int index) const
{
    TGridExportRow row;
    if (!FDataSet)
        return row;
    // Export rows count from 0, records from 1. The peek must live until the fields below are
    // read.
    const TRecordPeek peek(FDataSet, index + 1);
    for (const auto& f : FFields) {
        if (!f)
            continue;
        row.Texts << f->DisplayText();
        // Binary blobs have no value a spreadsheet could hold; their text stands.
        const bool binary = f->IsBlob() && !IsTextType(f->DataType());
        // An empty variant is still added, so Values keeps the same length as Texts.
        row.Values << (binary ? QVariant() : f->AsVariant());
    }
    return row;
}

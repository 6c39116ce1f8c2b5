#pragma once
// The export source of a plain data set: its visible fields in field order
// as columns and its records in the data set's order as data rows, read
// without scrolling. Used for queries that no grid shows.

#include "platform/grid/gridexportsource.h"

#include <QPointer>

#include <vector>

class TDataSet;
class TField;

class TDataSetExportSource : public TGridExportSource {
public:
    // An open data set that fetches in pieces is fetched to its end here,
    // so that the export holds every record.
    explicit TDataSetExportSource(TDataSet* dataSet, const QString& title = QString());

    QString Title() const override { return FTitle; }
    QList<TGridExportColumn> Columns() const override;
    int RowCount() const override;
    TGridExportRow Row(int index) const override;

private:
    QPointer<TDataSet> FDataSet;
    QString FTitle;
    std::vector<QPointer<TField>> FFields;
};

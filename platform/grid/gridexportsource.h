#pragma once
// What a grid offers to its printing and export: the visible columns in
// order and the rows as the user sees them (group rows, data rows, group
// footers and the footer), already sorted, grouped and filtered. The grid
// view implements it; so does a plain data set with its visible fields.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

struct TGridExportColumn {
    QString Caption;
    QString FieldName;
    int Width = 64;                       // pixels on screen
    Qt::Alignment Alignment = Qt::AlignLeft;
};

struct TGridExportRow {
    enum TKind { Data, GroupHeader, GroupFooter, Footer };
    TKind Kind = Data;
    int Level = 0;          // group depth: 0 for top-level groups and ungrouped rows
    QStringList Texts;      // Data/footers: one display text per column; GroupHeader: Texts[0]
    QVariantList Values;    // Data: the typed values per column (for spreadsheets); may be empty
};

class TGridExportSource {
public:
    virtual ~TGridExportSource() = default;
    virtual QString Title() const { return {}; }
    // What a spreadsheet names its sheet after (empty: no name).
    virtual QString SheetName() const { return Title(); }
    virtual QList<TGridExportColumn> Columns() const = 0;
    virtual int RowCount() const = 0;
    virtual TGridExportRow Row(int index) const = 0;
};

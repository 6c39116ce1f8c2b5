#pragma once
// What a grid view shows: the texts of a column's data rows in their order
// (group rows left out) and a column's footer sum, as the cells and the
// footer show them.

#include "platform/grid/cxgrid.h"

#include <QString>
#include <QStringList>

namespace tvxtest {

inline QStringList ColumnTexts(TcxGridDBTableView* View, const QString& FieldName)
{
    QStringList r;
    TcxGridDBColumn* c = View->GetColumnByFieldName(FieldName);
    if (!c)
        return {QStringLiteral("<no column %1>").arg(FieldName)};
    for (int i = 0; i < View->ViewData()->RowCount(); ++i)
        if (View->ViewData()->Rows(i).IsData())
            r << View->ViewData()->Rows(i).DisplayTexts(c->Index());
    return r;
}

inline QString FooterText(TcxGridDBTableView* View, const QString& FieldName)
{
    const TcxDataSummary& s = View->DataController()->Summary();
    for (int i = 0; i < s.FooterSummaryItems().Count(); ++i)
        if (s.FooterSummaryItems().Items(i).FieldName == FieldName)
            return s.FooterSummaryTexts(i);
    return QStringLiteral("<no footer sum of %1>").arg(FieldName);
}

}  // namespace tvxtest

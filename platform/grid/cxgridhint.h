#pragma once
// Hints (tool tips) of the data cells of a grid column: a handler per
// column gives the hint of the cell in a row; and the hint of a column's
// header. Apart from cxgrid.h, so only
// the windows that set hints include it.

#include <QString>

#include <functional>

class TcxCustomGridRecord;
class TcxGridDBColumn;

// Sets AHintText for the column's cell in ARecord's data row; an empty
// text shows no hint.
using TcxGridGetCellHintEvent =
    std::function<void(TcxGridDBColumn* Sender, const TcxCustomGridRecord& ARecord, QString& AHintText)>;

namespace cxgridhint {

// The column's handler; nullptr removes it.
void SetOnGetCellHint(TcxGridDBColumn* column, TcxGridGetCellHintEvent handler);
// The cell's own display text as its hint.
void ShowCellTextAsHint(TcxGridDBColumn* column);
// The hint of the column's cell in the row (empty: none, also for group
// rows and group footers); what the grid shows on hovering the cell.
QString CellHint(TcxGridDBColumn* column, const TcxCustomGridRecord& record);
// The hint of the column's header (empty: none).
void SetHeaderHint(TcxGridDBColumn* column, const QString& hint);
QString HeaderHint(const TcxGridDBColumn* column);

}  // namespace cxgridhint

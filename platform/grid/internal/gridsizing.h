#pragma once
// Column widths and check boxes shared by the grids of platform/grid; not
// for code outside it.

#include <QRect>
#include <QString>

#include <functional>

class QAbstractItemView;
class TDataSet;
class QHeaderView;
class QPainter;
class QWidget;

namespace gridintern {

// Texts of cells are drawn this far in from the cell's sides together.
constexpr int CellPadding = 8;
// What a header section needs for a caption: as the header measures a
// section, with room for a sort indicator and the bold font of a
// highlighted section, and never less than the caption's width in the
// header's font plus the margins and the indicator.
int HeaderNeed(const QHeaderView* header, const QString& caption);
// The rows in view of a view with rows of rowHeight: the first and how many
// (at least 50 while the view has not its final height yet).
void RowsInView(const QAbstractItemView* view, int rowHeight, int& first, int& count);
// Whether rows holds a row whose texts can size a column: a record that is
// being inserted is still empty, so a column sized on it alone is sized
// again once the record is posted.
bool RowsToMeasure(const TDataSet* ds, int rows);
// The width of an unsized column: its caption's need (0: no header) and its
// texts' need, the texts at most cap wide.
int AutoWidth(int headerNeed, int contentNeed, int cap);
// The last of count sections takes what the others leave of width, never
// less than natural (the width it has of its own); the header's resize
// signals are the caller's to ignore.
void FillLastSection(QHeaderView* header, int width, int last, int natural);
// The check box of a cell, centred in it, and its painting (checked or not;
// read-only when the user may not tick it).
QRect CheckRect(const QRect& cell);
int CheckCellWidth();
void PaintCheckBox(QPainter* painter, const QWidget* widget, const QRect& cell, bool checked, bool readOnly);

}  // namespace gridintern

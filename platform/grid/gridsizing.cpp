/*
 * Works out column widths for the grids and places and paints their check boxes, keeping no state
 * between calls. RowsInView picks the rows to measure, HeaderNeed measures a caption, AutoWidth
 * joins that with the need of the texts, and FillLastSection gives the last column the remaining
 * room.
 */
#include "platform/grid/internal/gridsizing.h"

#include "platform/db/dataset.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include <algorithm>

namespace gridintern {

bool RowsToMeasure(const TDataSet* ds, int rows)
{
    if (!ds || !ds->Active())
        return false;
    // A row being inserted is part of rows but has no texts yet: 1 row while inserting gives
    // false, 2 give true.
    return rows - (ds->State() == dsInsert ? 1 : 0) > 0;
}

int HeaderNeed(const QHeaderView* h, const QString& caption)
{
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.orientation = Qt::Horizontal;
    opt.text = caption;
    QFont bold = h->font();
    bold.setBold(true);
    opt.fontMetrics = QFontMetrics(bold);
    opt.sortIndicator = QStyleOptionHeader::SortDown;
    const int styled = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, h);
    const int plain = QFontMetrics(h->font()).horizontalAdvance(caption) + 3 * margin
        + h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &opt, h);
    // The style's measure uses the bold font, the plain one the header's own; the widest wins, so
    // neither state of the caption is cut.
    return std::max({styled, plain, h->minimumSectionSize()});
}

void RowsInView(const QAbstractItemView* view, int rowHeight, int& first, int& count)
{
    // indexAt gives row -1 where there is no row, which becomes 0.
    first = std::max(0, view->indexAt(QPoint(1, 1)).row());
    count = std::max(50, view->viewport()->height() / std::max(1, rowHeight) + 1);
}

// The cap limits the texts only: needs of 120 and 400 with a cap of 300 give 300, but a caption
// needing 350 still gets 350.
int AutoWidth(int headerNeed, int contentNeed, int cap) { return std::max(headerNeed, std::min(cap, contentNeed)); }

void FillLastSection(QHeaderView* h, int width, int last, int natural)
{
    int others = 0;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical != last && !h->isSectionHidden(logical))
            others += h->sectionSize(logical);
    }
    h->resizeSection(last, std::max(natural, width - others));
}

QRect CheckRect(const QRect& cell)
{
    const int s = std::min(16, cell.height() - 2);
    return QRect(cell.center().x() - s / 2, cell.center().y() - s / 2, s, s);
}

int CheckCellWidth() { return 16 + CellPadding; }

void PaintCheckBox(QPainter* p, const QWidget* w, const QRect& cell, bool checked, bool readOnly)
{
    QStyleOptionButton box;
    box.initFrom(w);
    box.rect = CheckRect(cell);
    // Replaces the state initFrom took from the widget, so the box is drawn enabled even in a
    // disabled grid.
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    if (readOnly)
        box.state |= QStyle::State_ReadOnly;
    w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, w);
}

}  // namespace gridintern

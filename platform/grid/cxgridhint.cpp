/*
 * Keeps a cell-hint handler in a small child object of the column and the header hint in a dynamic
 * property on it, so both live as long as the column. Setting a handler replaces that child;
 * CellHint finds it again and calls it for one record.
 */
#include "platform/grid/cxgridhint.h"

#include "platform/grid/cxgrid.h"

#include <QObject>

namespace {

// Holds a column's handler; a child of the column, so it goes with it.
class THintHandler : public QObject {
public:
    THintHandler(TcxGridDBColumn* column, TcxGridGetCellHintEvent handler)
        : QObject(column)
        , Handler(std::move(handler))
    {
    }
    TcxGridGetCellHintEvent Handler;
};

THintHandler* HandlerOf(const TcxGridDBColumn* column)
{
    return column ? column->findChild<THintHandler*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

namespace cxgridhint {

void SetOnGetCellHint(TcxGridDBColumn* column, TcxGridGetCellHintEvent handler)
{
    if (!column)
        return;
    // The old holder goes first, so a column has at most one; an empty handler therefore just
    // removes it.
    delete HandlerOf(column);
    if (handler)
        new THintHandler(column, std::move(handler));
}

void ShowCellTextAsHint(TcxGridDBColumn* column)
{
    SetOnGetCellHint(column, [](TcxGridDBColumn* Sender, const TcxCustomGridRecord& ARecord, QString& AHintText) {
        AHintText = ARecord.DisplayTexts(Sender->Index());
    });
}

QString CellHint(TcxGridDBColumn* column, const TcxCustomGridRecord& record)
{
    THintHandler* h = HandlerOf(column);
    // A record of another view is refused, since a handler may read it by this column's index.
    if (!h || !record.IsData() || record.View() != column->GridView())
        return QString();
    QString text;
    h->Handler(column, record, text);
    return text;
}

void SetHeaderHint(TcxGridDBColumn* column, const QString& hint)
{
    if (column)
        column->setProperty("tvxHeaderHint", hint);
}

QString HeaderHint(const TcxGridDBColumn* column)
{
    return column ? column->property("tvxHeaderHint").toString() : QString();
}

}  // namespace cxgridhint

#include "ui/gridshelldraghelper.h"

#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/layoutcontrol.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

bool g_dragging = false;

// The data-set model under a view's model (through any proxies), and the
// row of an index in it.
TDataSetModel* DataSetModelOf(QAbstractItemModel* Model)
{
    while (Model) {
        if (auto* d = qobject_cast<TDataSetModel*>(Model))
            return d;
        auto* p = qobject_cast<QAbstractProxyModel*>(Model);
        Model = p ? p->sourceModel() : nullptr;
    }
    return nullptr;
}

QModelIndex SourceIndex(QModelIndex Index)
{
    while (Index.isValid()) {
        auto* p = qobject_cast<const QAbstractProxyModel*>(Index.model());
        if (!p)
            break;
        Index = p->mapToSource(Index);
    }
    return Index;
}

// Starts the helper's drag when the left button moves far enough over the
// view, on the record under the press.
class TViewDragFilter : public QObject {
public:
    TViewDragFilter(QAbstractItemView* View, TTervixGridShellDragHelperDBEdit* Helper)
        : QObject(View), FView(View), FHelper(Helper)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                FPressPos = e->position().toPoint();
                FPressed = true;
                SelectRecord(FView->indexAt(FPressPos));
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FPressed = false;
        } else if (event->type() == QEvent::MouseMove && FPressed) {
            auto* e = static_cast<QMouseEvent*>(event);
            if ((e->buttons() & Qt::LeftButton)
                && (e->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
                FPressed = false;
                FHelper->StartDragProc();
                return true;
            }
        }
        return false;
    }

private:
    void SelectRecord(const QModelIndex& ViewIndex)
    {
        TDataSetModel* model = DataSetModelOf(FView->model());
        const QModelIndex Index = SourceIndex(ViewIndex);
        if (!Index.isValid() || !model || !model->DataSet() || !model->DataSet()->Active())
            return;
        if (model->DataSet()->RecNo() != Index.row() + 1)
            model->DataSet()->SetRecNo(Index.row() + 1);
    }

    QAbstractItemView* FView;
    TTervixGridShellDragHelperDBEdit* FHelper;
    QPoint FPressPos;
    bool FPressed = false;
};

}  // namespace

TTervixGridShellDragHelperDBEdit::TTervixGridShellDragHelperDBEdit(QWidget* parent)
    : TcxDBTextEdit(parent)
{
    OnEndDrag = [this](QObject*) { EndDragProc(); };
}

void TTervixGridShellDragHelperDBEdit::Log(const QString& Text) const
{
    if (LogProc)
        LogProc(Text);
}

void TTervixGridShellDragHelperDBEdit::StartDragProc()
{
    Log(QStringLiteral("Start drag."));
    std::unique_ptr<QMimeData> data;
    if (DataProc)
        data = DataProc();
    else if (DataBinding()->Field())
        data = GridShellDragHelper::ShellDataObject(DataBinding()->Field()->AsString());
    if (data) {
        Log(QStringLiteral("Isdragged on."));
        g_dragging = true;
        Log(QStringLiteral("Do drag."));
        auto* drag = new QDrag(this);
        drag->setMimeData(data.release());
        const Qt::DropAction result = drag->exec(Qt::CopyAction, Qt::CopyAction);
        if (OnEndDrag)
            OnEndDrag(this);
        Log(result == Qt::IgnoreAction ? QStringLiteral("Canceled.") : QStringLiteral("OK."));
        Log(QStringLiteral("HResult: ") + QString::number(int(result)));
        drag->deleteLater();
    }
    Log(QStringLiteral("Auto Cancel drag."));
    if (ViewEndDrag)
        ViewEndDrag();
    Log(QStringLiteral("Isdragged off."));
    g_dragging = false;
    Log(QStringLiteral("Drag ended."));
}

void TTervixGridShellDragHelperDBEdit::EndDragProc()
{
    Log(QStringLiteral("End drag proc."));
    Log(QStringLiteral("Cancel drag."));
    Log(QStringLiteral("Isdragged = False."));
    g_dragging = false;
}

void TTervixGridShellDragHelperDBEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        FPressPos = event->position().toPoint();
        FPressed = true;
    }
    TcxDBTextEdit::mousePressEvent(event);
}

void TTervixGridShellDragHelperDBEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (FPressed && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        FPressed = false;
        StartDragProc();
        return;
    }
    TcxDBTextEdit::mouseMoveEvent(event);
}

namespace GridShellDragHelper {

void AttachShellDrag(TLayoutGroup* Group, QAbstractItemView* View, const QString& FieldName, bool HookStart,
                     bool HookEnd, TTervixGridShellDragHelperDBEdit*& Helper, TShellDragLogProc LogProc)
{
    if (!View || FieldName.isEmpty())
        throw Exception(QStringLiteral("Érvénytelen Grid v. mezőnév!"));
    QWidget* owner = View->window();
    Helper = new TTervixGridShellDragHelperDBEdit(owner);
    Helper->setObjectName(View->objectName() + QStringLiteral("_SGSDHDBE"));
    if (Group) {
        TLayoutItem* item = Group->AddItem(Helper, QString(), ahClient);
        item->SetVisible(false);
    } else {
        Helper->hide();
    }
    TDataSetModel* model = DataSetModelOf(View->model());
    Helper->DataBinding()->SetDataSource(model ? model->DataSource() : nullptr);
    Helper->DataBinding()->SetDataField(FieldName);
    Helper->SetReadOnly(true);
    Helper->setCursor(Qt::PointingHandCursor);
    if (HookStart)
        View->viewport()->installEventFilter(new TViewDragFilter(View, Helper));
    if (HookEnd)
        Helper->ViewEndDrag = [Helper] { Helper->EndDragProc(); };
    Helper->LogProc = std::move(LogProc);
    View->setDragEnabled(true);
    View->setDragDropMode(QAbstractItemView::DragOnly);
}

bool IsShellDragging()
{
    return g_dragging;
}

std::unique_ptr<QMimeData> ShellDataObject(const QString& Path)
{
    if (Path.isEmpty())
        return nullptr;
    const QFileInfo info(Path);
    if (!info.exists())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
    return data;
}

}  // namespace GridShellDragHelper

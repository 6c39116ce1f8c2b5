#pragma once
// Dragging a grid row out to the desktop or a file manager as the file
// whose path the row holds: a hidden text edit bound to the path field
// starts a drag carrying the file's URI (text/uri-list), copy only.

#include "platform/editors/editors.h"

#include <QString>

#include <functional>
#include <memory>

class QAbstractItemView;
class QMimeData;
class TLayoutGroup;

using TShellDragLogProc = std::function<void(const QString& Text)>;

class TTervixGridShellDragHelperDBEdit : public TcxDBTextEdit {
    Q_OBJECT
public:
    explicit TTervixGridShellDragHelperDBEdit(QWidget* parent = nullptr);

    TShellDragLogProc LogProc;
    TcxNotifyEvent OnEndDrag;
    // The view's end-drag hook, run when the drag is cancelled afterwards.
    std::function<void()> ViewEndDrag;
    // When set, the drag data (several rows, say) in place of the bound
    // field's file; nullptr drags nothing.
    std::function<std::unique_ptr<QMimeData>()> DataProc;
    // The view's start-drag and end-drag handlers.
    void StartDragProc();
    void EndDragProc();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Log(const QString& Text) const;
    QPoint FPressPos;
    bool FPressed = false;
};

namespace GridShellDragHelper {

// Creates the helper for the view's path field, hidden in Group; with
// HookStart a drag started on the view drags the row's file, with
// HookEnd the view's drag end runs the helper's end handler.
// "Érvénytelen Grid v. mezőnév!" without a view or a field name.
void AttachShellDrag(TLayoutGroup* Group, QAbstractItemView* View, const QString& FieldName, bool HookStart,
                     bool HookEnd, TTervixGridShellDragHelperDBEdit*& Helper, TShellDragLogProc LogProc);
// Whether a shell drag is under way (forms refuse drops onto themselves).
bool IsShellDragging();
// The drag data of a file or folder: its URI; nullptr when the path
// names nothing reachable.
std::unique_ptr<QMimeData> ShellDataObject(const QString& Path);

}  // namespace GridShellDragHelper

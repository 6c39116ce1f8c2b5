#pragma once
// Any widget as a drop target: what is dropped reaches the form as a list
// of file or folder names or as a memory stream. Qt drag and drop with MIME
// data: "text/uri-list" of local files, "message/rfc822", "text/html", and file contents as
// mail clients offer them.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QBuffer;
class QMimeData;
class QWidget;

enum TSUDND_DropTargetImp_Format {
    sudtif_None, sudtif_FileNames, sudtif_FileContent, sudtif_HTMLFormat, sudtif_Directory
};

using TSUDND_DragTargetImp_DragOver_Callback_Proc =
    std::function<void(QWidget* Sender, int grfKeyState, const QPoint& pt, bool& vAccept)>;
using TSUDND_DropTargetImp_CallbackProc =
    std::function<void(QWidget* Sender, TSUDND_DropTargetImp_Format aFormat, const QStringList& aFileNames,
                       QBuffer* aDataStream)>;

// The drop target of one control: the drag events of the control come here.
class TSUDND_DropTargetImp : public QObject {
    Q_OBJECT
public:
    TSUDND_DropTargetImp(QWidget* ctrl, TSUDND_DragTargetImp_DragOver_Callback_Proc dragOver,
                         TSUDND_DropTargetImp_CallbackProc drop, QObject* owner);
    QWidget* Control() const { return FCtrl; }
    // The drag feedback: true = copy, false = none.
    bool DragEnter(const QMimeData* data, int keyState, const QPoint& pt);
    bool DragOver(const QMimeData* data, int keyState, const QPoint& pt);
    void DragLeave() {}
    // Delivers the drop; false when nothing was delivered.
    bool Drop(const QMimeData* data, int keyState, const QPoint& pt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Accepts(int keyState, const QPoint& pt);
    QPointer<QWidget> FCtrl;
    TSUDND_DragTargetImp_DragOver_Callback_Proc FDragOver;
    TSUDND_DropTargetImp_CallbackProc FDrop;
};

// Owned by the control; holds the drop target until cleared.
class TSUDND_Holder : public QObject {
    Q_OBJECT
public:
    explicit TSUDND_Holder(QWidget* control);
    ~TSUDND_Holder() override;
    TSUDND_DropTargetImp* Handler() const { return FHandler; }
    // Revokes the registration.
    void Clear();

private:
    friend TSUDND_Holder* RegisterDropTargetImpl(QWidget*, TSUDND_DragTargetImp_DragOver_Callback_Proc,
                                                 TSUDND_DropTargetImp_CallbackProc);
    QPointer<QWidget> FControl;
    TSUDND_DropTargetImp* FHandler = nullptr;
};

namespace Tervix_Univerzalis_DragAndDrop {

// Registers the control (nullptr without a control or a drop event).
// Raises "The specified window has already been registered as a drop
// target." for a control registered already.
TSUDND_Holder* RegisterDropTarget(QWidget* Control, TSUDND_DragTargetImp_DragOver_Callback_Proc OnDragOver,
                                  TSUDND_DropTargetImp_CallbackProc OnDrop);

// What an outgoing drag of local files carries: their file URIs
// ("text/uri-list"); nullptr when a file does not exist.
QMimeData* FileDragData(const QStringList& fileNames);

}  // namespace Tervix_Univerzalis_DragAndDrop

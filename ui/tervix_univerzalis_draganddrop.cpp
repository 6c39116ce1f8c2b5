/*
 * Turns Qt drag events on a widget into a callback that receives either file names or a byte
 * stream. RegisterDropTargetImpl ties a TSUDND_Holder to the widget and installs a
 * TSUDND_DropTargetImp as its event filter. The filter translates buttons and modifiers into a key
 * state, lets the optional drag-over callback judge the position, and on a drop picks the best
 * format the data offers. The holder is a child of the widget and the sole owner of the filter, so
 * Clear or the widget's destruction ends the registration. FileDragData builds the data for the
 * opposite direction, dragging files out.
 */
#include "ui/tervix_univerzalis_draganddrop.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"

#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Mail clients offer an attachment's contents under these formats.
const char* const FileContentsFormats[] = {"application/x-qt-windows-mime;value=\"FileContents\"", "FileContents",
                                           "application/octet-stream"};

// Packs the Qt flags into one bit mask for the callbacks; the left button with Ctrl gives 1 | 8 =
// 9.
int KeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    // MK_LBUTTON 1, MK_RBUTTON 2, MK_SHIFT 4, MK_CONTROL 8, MK_MBUTTON 16, MK_ALT 32
    int s = 0;
    if (buttons & Qt::LeftButton)
        s |= 1;
    if (buttons & Qt::RightButton)
        s |= 2;
    if (mods & Qt::ShiftModifier)
        s |= 4;
    if (mods & Qt::ControlModifier)
        s |= 8;
    if (buttons & Qt::MiddleButton)
        s |= 16;
    if (mods & Qt::AltModifier)
        s |= 32;
    return s;
}

void Show(const QString& text) { frmTervixMsgDialog::TervixShowMessage(text); }

}  // namespace

TSUDND_DropTargetImp::TSUDND_DropTargetImp(QWidget* ctrl, TSUDND_DragTargetImp_DragOver_Callback_Proc dragOver,
                                           TSUDND_DropTargetImp_CallbackProc drop, QObject* owner)
    : QObject(owner), FCtrl(ctrl), FDragOver(std::move(dragOver)), FDrop(std::move(drop))
{
}

// Without a drag-over callback each position is accepted. With one, the answer starts as true, so
// a callback that leaves vAccept alone also accepts.
bool TSUDND_DropTargetImp::Accepts(int keyState, const QPoint& pt)
{
    if (!FDragOver)
        return true;
    bool accept = true;
    FDragOver(FCtrl, keyState, pt, accept);
    return accept;
}

// Accepts regardless of position, because Qt sends no move events to a widget that refused the
// enter event. The real decision falls in DragOver.
bool TSUDND_DropTargetImp::DragEnter(const QMimeData*, int, const QPoint&) { return true; }

bool TSUDND_DropTargetImp::DragOver(const QMimeData*, int keyState, const QPoint& pt) { return Accepts(keyState, pt); }

bool TSUDND_DropTargetImp::Drop(const QMimeData* data, int keyState, const QPoint& pt)
{
    // The callback is asked again for the final position, so a drop cannot land where the last
    // move would have been refused.
    if (FDragOver && !Accepts(keyState, pt))
        return false;
    if (!data)
        return false;
    QString contentsFormat;
    // The first match in FileContentsFormats wins, so the order of that array is the order of
    // preference. The result is used only if the data has no URLs, message or HTML.
    for (const char* f : FileContentsFormats)
        if (data->hasFormat(QString::fromLatin1(f))) {
            contentsFormat = QString::fromLatin1(f);
            break;
        }
    // Data with URLs is settled in this branch. If none of them names an existing local file or
    // folder, the drop is refused without trying the other formats and without a message.
    if (data->hasUrls()) {
        QStringList names;
        bool folder = false;
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile())
                continue;
            const QFileInfo fi(url.toLocalFile());
            if (fi.isDir()) {
                folder = true;
                names << QDir::toNativeSeparators(fi.absoluteFilePath());
            } else if (fi.isFile()) {
                names << QDir::toNativeSeparators(fi.absoluteFilePath());
            }
        }
        // sudtif_Directory means exactly one folder. One folder with one file gives two names and
        // therefore sudtif_FileNames, so the receiver of a name list must expect folders in it.
        const TSUDND_DropTargetImp_Format kind = names.size() == 1 && folder ? sudtif_Directory : sudtif_FileNames;
        if (names.isEmpty() || !FDrop)
            return false;
        FDrop(FCtrl, kind, names, nullptr);
        return true;
    }
    TSUDND_DropTargetImp_Format kind = sudtif_None;
    QByteArray bytes;
    // A whole message (as Linux mail clients hand it over) before its HTML view.
    if (data->hasFormat(QStringLiteral("message/rfc822"))) {
        kind = sudtif_FileContent;
        bytes = data->data(QStringLiteral("message/rfc822"));
    } else if (data->hasHtml()) {
        kind = sudtif_HTMLFormat;
        bytes = data->data(QStringLiteral("text/html"));
    } else if (!contentsFormat.isEmpty()) {
        kind = sudtif_FileContent;
        bytes = data->data(contentsFormat);
    } else {
        Show(QStringLiteral("Az OLE Drag&Drop formátumok közül hiányzik a megfelelő típusú!"));
        return false;
    }
    if (!FDrop)
        return false;
    // The stream lives on this stack frame: the callback must read what it needs before returning
    // and must not keep the pointer. Names are empty for stream drops, just as the stream is null
    // for name drops.
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    FDrop(FCtrl, kind, QStringList(), &stream);
    return true;
}

bool TSUDND_DropTargetImp::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true below consumes the drag events, so the widget's own drag handlers do not see
    // them. Other events pass through.
    if (watched != FCtrl)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (DragEnter(e->mimeData(), KeyState(e->buttons(), e->modifiers()), e->position().toPoint()))
            e->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (DragOver(e->mimeData(), KeyState(e->buttons(), e->modifiers()), e->position().toPoint())) {
            // Forces a copy whatever the source proposed, so a source offering a move is not told
            // that its data was moved.
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        DragLeave();
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (Drop(e->mimeData(), KeyState(e->buttons(), e->modifiers()), e->position().toPoint())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

TSUDND_Holder::TSUDND_Holder(QWidget* control) : QObject(control), FControl(control)
{
    setObjectName(QStringLiteral("TSUDND_Holder"));
}

TSUDND_Holder::~TSUDND_Holder() { Clear(); }

// May be called repeatedly: the second call finds both pointers null and does nothing. FControl is
// a QPointer, so a control that is already gone is skipped and only the handler is deleted.
void TSUDND_Holder::Clear()
{
    if (FHandler && FControl) {
        FControl->removeEventFilter(FHandler);
        FControl->setAcceptDrops(false);
    }
    delete FHandler;
    FHandler = nullptr;
    FControl = nullptr;
}

TSUDND_Holder* RegisterDropTargetImpl(QWidget* Control, TSUDND_DragTargetImp_DragOver_Callback_Proc OnDragOver,
                                      TSUDND_DropTargetImp_CallbackProc OnDrop)
{
    if (!Control || !OnDrop)
        return nullptr;
    // A cleared holder stays a child of the control but has no handler, so it does not block a new
    // registration.
    for (TSUDND_Holder* h : Control->findChildren<TSUDND_Holder*>(QString(), Qt::FindDirectChildrenOnly))
        if (h->Handler())
            throw Exception(QStringLiteral("The specified window has already been registered as a drop target."));
    auto* holder = new TSUDND_Holder(Control);
    // Created without a QObject owner, because the holder deletes it in Clear.
    holder->FHandler = new TSUDND_DropTargetImp(Control, std::move(OnDragOver), std::move(OnDrop), nullptr);
    Control->installEventFilter(holder->FHandler);
    Control->setAcceptDrops(true);
    return holder;
}

namespace Tervix_Univerzalis_DragAndDrop {

TSUDND_Holder* RegisterDropTarget(QWidget* Control, TSUDND_DragTargetImp_DragOver_Callback_Proc OnDragOver,
                                  TSUDND_DropTargetImp_CallbackProc OnDrop)
{
    return RegisterDropTargetImpl(Control, std::move(OnDragOver), std::move(OnDrop));
}

// All or nothing: one missing file makes the whole result null, as does an empty list. The caller
// owns the returned object.
QMimeData* FileDragData(const QStringList& fileNames)
{
    QList<QUrl> urls;
    for (const QString& f : fileNames) {
        const QFileInfo fi(f);
        if (!fi.exists())
            return nullptr;
        urls << QUrl::fromLocalFile(fi.absoluteFilePath());
    }
    if (urls.isEmpty())
        return nullptr;
    // Allocated only after all checks have passed, so the early returns have nothing to free.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

}  // namespace Tervix_Univerzalis_DragAndDrop

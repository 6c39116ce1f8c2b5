#pragma once
// The non-modal notification window: one borderless, semi-transparent
// window per process that a running operation shows, updates and hides
// again while it keeps working, with an optional progress bar and an
// optional cancel button that the operation polls.

#include "platform/gui/forms.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QProgressBar;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;

class Tfrm_TvxNotificationMsg : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_TvxNotificationMsg(QObject* AOwner = nullptr);
    ~Tfrm_TvxNotificationMsg() override;

    TLayoutControl* dxLayoutControl1;
    QLabel* cxImage1;
    TLayoutGroup* dxLayoutGroupText;
    QLabel* cxLabel1;
    QProgressBar* cxProgressBar1;
    TLayoutItem* dxlc_prg;
    TButton* btnCancel;
    TLayoutItem* laybtnCancel;

    bool IsUserCancelled = false;

    void btnCancelClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
};

namespace frmTvxNotificationMsg {

// Shows the window or updates the one shown. Progress in percent; negative
// hides the bar.
void ShowNotificationMsg(const QString& aText, bool aCorner, bool aFadeIn, double aProgress, bool aCancel);
void RefreshNotificationMsg(bool aProcessMessages);
// Fades the window out and closes it; the window stays for the next use.
void HideNotificationMsg();
bool NotificationMsgCancelled();
// The one window of the process; null before the first show.
Tfrm_TvxNotificationMsg* NotificationMsgForm();

// Where a window of size goes: corner placement puts it in the lower right
// corner beside the task bar (a panel that takes the screen's right or
// bottom edge out of the work area); otherwise in the middle of the whole
// screen.
QPoint NotificationPosition(const QSize& window, const QRect& screen, const QRect& workArea, bool aCorner);

}  // namespace frmTvxNotificationMsg

/*
 * Runs a caller's procedure inside a modal window and hands back how it ended. FolyamatFuttatas
 * arms the form by setting Tag to 1 and shows it; FormShow enables the timer, and its first tick
 * calls the procedure, stores any error in the form's fields and queues the close. Once ShowModal
 * returns, FolyamatFuttatas copies those fields to the caller and destroys the form.
 */
#include "ui/progress_modal.h"

#include "framework/dmskin.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/kxdebugtools.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

Tfrm_Progress_Modal::Tfrm_Progress_Modal(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));

    setupUi(this);
    b_stop->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(TSkinData::imgMegsem));
    tim_start = new TTimer(this);
    tim_start->setObjectName(QStringLiteral("tim_start"));
    tim_start->SetInterval(1);

    connect(b_stop, &QPushButton::clicked, this, [this] { b_stopClick(b_stop); });
    tim_start->OnTimer = [this](QObject* s) { tim_startTimer(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
}

Tfrm_Progress_Modal::~Tfrm_Progress_Modal()
{
    BeforeDestruction();
}

void Tfrm_Progress_Modal::Statusz(const QString& aMsg, bool aProcMsg)
{
    l_status->setText(aMsg);
    if (aProcMsg)
        guitools::ProcessMessages();
}

void Tfrm_Progress_Modal::SetProgress(int aItem, int aCount)
{
    // Guards the division below; with a count of zero or less the bar keeps its last value.
    if (aCount <= 0)
        return;
    // Item 1 of 3 gives 33, item 2 of 3 gives 67.
    ProgressBar1->setValue(int(std::lround(double(aItem) / double(aCount) * 100.0)));
}

void Tfrm_Progress_Modal::b_stopClick(QObject*)
{
    // Only raises a flag: the running procedure has to poll Stop itself, and the click gets
    // through only while events are processed, as in Statusz with aProcMsg set.
    Stop = true;
}

void Tfrm_Progress_Modal::FormCreate(QObject*)
{
    FFuttatva = false;
    tim_start->SetEnabled(false);
}

void Tfrm_Progress_Modal::FormShow(QObject*)
{
    tim_start->SetEnabled(true);
}

void Tfrm_Progress_Modal::FormDestroy(QObject*)
{
    // FFuttatva is still false here if the window went away before an armed timer tick started the
    // procedure.
    if (!FFuttatva)
        TervixNaplo::NaplozHiba(QStringLiteral("A progress modális eljáráse nem futott le egyszer sem!"));
}

void Tfrm_Progress_Modal::tim_startTimer(QObject*)
{
    tim_start->SetEnabled(false);
    // A tick does nothing unless FolyamatFuttatas armed the form, and FFuttatva keeps the
    // procedure from running a second time.
    if (Tag != 1 || FFuttatva)
        return;
    FFuttatva = true;
    Tag = 2;
    Stop = false;
    FHibaVolt = false;
    FHiba.clear();
    if (kxdebugtools::IsDeveloperMachine())
        move(Screen()->Width() - frameGeometry().width(), 0);
    // The procedure may pump events, so the form could be destroyed during the call; the pointer
    // then turns null and the closing steps are skipped.
    QPointer<Tfrm_Progress_Modal> self(this);
    try {
        if (FCallbackProc)
            FCallbackProc(this);
    } catch (const Exception& e) {
        FHibaVolt = true;
        FHiba = e.Message();
    } catch (const std::exception& e) {
        FHibaVolt = true;
        FHiba = ExceptionMessage(e);
    } catch (...) {
        // Not through the event loop: FolyamatFuttatas raises it again.
        FOtherError = std::current_exception();
    }
    if (!self)
        return;
    b_stop->SetModalResult(mrClose);
    SetModalResult(mrClose);
    // Queued so that the window closes from the event loop, after this handler has returned.
    QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
}

namespace Progress_Modal {

void FolyamatFuttatas(const QString& aCaption, bool aStatusShow, bool aProgressShow, const TNotifyEvent& aProc,
                      bool& aHibaVolt, QString& aHiba, bool aStopEnabled)
{
    std::unique_ptr<Tfrm_Progress_Modal, TFormDeleter> form(CreateForm<Tfrm_Progress_Modal>(nullptr));
    form->FCallbackProc = aProc;
    form->SetCaption(aCaption);
    form->l_status->clear();
    form->ProgressBar1->setValue(0);
    form->l_status->setVisible(aStatusShow);
    form->ProgressBar1->setVisible(aProgressShow);
    form->b_stop->setEnabled(aStopEnabled);
    form->ResizeByLayout();
    form->SetPosition(poScreenCenter);
    form->Tag = 1;
    form->ShowModal();
    aHibaVolt = form->FHibaVolt;
    aHiba = form->FHiba;
    // Taken out before the form that holds it is destroyed. On this path aHibaVolt stays false,
    // and the caller learns of the failure from the rethrown object alone.
    const std::exception_ptr other = form->FOtherError;
    form.reset();
    if (other)
        std::rethrow_exception(other);
}

}  // namespace Progress_Modal

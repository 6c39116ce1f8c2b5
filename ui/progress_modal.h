#pragma once
// The modal progress window: runs a procedure from inside its own modal
// loop, so that the procedure can update a status line and a progress bar,
// poll the STOP button and hand its error back to the caller.

#include "framework/tervixformdevexunit.h"
#include "ui_progress_modal.h"

#include <QString>

#include <exception>
#include <functional>

class TTimer;

class Tfrm_Progress_Modal : public TTervixDevExForm, public Ui::Tfrm_Progress_Modal {
    Q_OBJECT
public:
    explicit Tfrm_Progress_Modal(QObject* AOwner = nullptr);
    ~Tfrm_Progress_Modal() override;

    TTimer* tim_start;

    // Sets the status line; with aProcMsg lets pending events run (repaint,
    // the STOP button).
    void Statusz(const QString& aMsg, bool aProcMsg);
    // Progress in percent: aItem / aCount * 100, rounded. aCount must be > 0.
    void SetProgress(int aItem, int aCount);

    void b_stopClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void tim_startTimer(QObject* Sender);

    int Tag = 0;   // 1 armed, 2 started
    bool FHibaVolt = false;
    bool FFuttatva = false;
    QString FHiba;
    TNotifyEvent FCallbackProc;
    bool Stop = false;
    // A raised object that is no exception of the system's kind: passed on
    // by FolyamatFuttatas once the window is gone.
    std::exception_ptr FOtherError;
};

namespace Progress_Modal {

// Runs aProc (with the window as sender) in a modal progress window; the
// procedure's Exception comes back as aHibaVolt and aHiba.
void FolyamatFuttatas(const QString& aCaption, bool aStatusShow, bool aProgressShow, const TNotifyEvent& aProc,
                      bool& aHibaVolt, QString& aHiba, bool aStopEnabled);

}  // namespace Progress_Modal

#pragma once
// The one progress and log window every operation of the Navision link
// shares: a progress bar with a status line, a time-stamped log, the
// elapsed time and an estimate, "Mégsem" (read by the operations at their
// next progress point) and "Rendben". Non-modal and on top while an
// operation runs, its owner disabled; it turns modal after a failure so
// that the user reads the log before it closes. Nested operations write
// into the window the outer one opened.

#include "framework/tervixnaplo.h"
#include "ui_navablak.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TfrmTervixNavisionInterface : public QDialog, public Ui::TfrmTervixNavisionInterface {
    Q_OBJECT
public:
    explicit TfrmTervixNavisionInterface(QWidget* Owner);
    ~TfrmTervixNavisionInterface() override;

    // Drops an immediate repeat; "ERROR:" lines are logged as errors and set
    // the status " * HIBA TÖRTÉNT * ".
    void LogLine(const QString& Text);
    void SetStatus(const QString& Text, bool NoLog, int Position);
    void SetStatusCount(const QString& Text, int Total, bool NoLog, int Done);
    void EnableOwner(bool Enabled);
    // Stops the clocks, writes the three closing lines and shows the window
    // modally until "Rendben".
    void SetModal();
    void LogToEnd();
    bool Cancelled() const { return FCancelled; }
    // The estimate label ("Várható befejezés: hh:nn:ss"), shown while running.
    void SetEstimate(const QString& Text);

    // One tick of Timer1: the elapsed time, and the estimate shown only
    // while the position is above 0 and below 100.
    void TimerTick();
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Megsem();
    void Rendben();
    void ElteltMutatasa();

    QPointer<QWidget> FOwner;
    std::unique_ptr<TTvxElapsedTimer> fScrTimer;
    bool FCancelled = false;
    QString fLastLog;
    int FTag = 0;
};

namespace NavAblak {

// The window while it is shown; nullptr otherwise.
TfrmTervixNavisionInterface* Aktualis();
// Shows the window (made with Owner when there is none); true when this
// call made it, so the caller closes it.
bool ShowInterfaceForm(QWidget* Owner);
// Forced: frees the window. Otherwise: the window turns modal and stays.
void CloseInterfaceForm(bool Force);
// A line into the window when it is shown, else into the application log.
void Naplo(const QString& Text, bool Hiba = false);

}  // namespace NavAblak

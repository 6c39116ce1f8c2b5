/*
 * Keeps a single progress window behind a global pointer and routes log lines to it, or to the
 * application log when there is none. ShowInterfaceForm creates or reuses the window and disables
 * its owner; the running operation then feeds it texts and positions while a one-second timer
 * refreshes the elapsed time. Cancelling only sets a flag, which the operation has to read for
 * itself. CloseInterfaceForm either deletes the window or lets SetModal hold it open until the
 * user confirms.
 */
#include "interfaces/navision/navablak.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// A QPointer turns null by itself when the window is destroyed, for example together with its Qt
// parent, so the global never points to a freed window.
QPointer<TfrmTervixNavisionInterface>& Global()
{
    static QPointer<TfrmTervixNavisionInterface> w;
    return w;
}

constexpr int OwnerManaged = 100;

}  // namespace

// The window hints give a title bar without a close button.
TfrmTervixNavisionInterface::TfrmTervixNavisionInterface(QWidget* Owner)
    : QDialog(Owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FOwner(Owner)
{
    setObjectName(QStringLiteral("TfrmTervixNavisionInterface"));
    Naploz(QStringLiteral("TfrmTervixNavisionInterface.FormCreate (%1)").arg(QStringLiteral("WS_27")));
    setupUi(this);
    connect(b_Megsem, &QPushButton::clicked, this, [this] { Megsem(); });
    connect(b_Rendben, &QPushButton::clicked, this, [this] { Rendben(); });
    connect(cxButton3, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(memLog->toPlainText()); });
    connect(memLog, &QPlainTextEdit::textChanged, this, [this] { LogToEnd(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { TimerTick(); });
    fScrTimer = std::make_unique<TTvxElapsedTimer>();
    Timer1->start();
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

TfrmTervixNavisionInterface::~TfrmTervixNavisionInterface()
{
    Naploz(QStringLiteral("TfrmTervixNavisionInterface.FormDestroy"));
}

void TfrmTervixNavisionInterface::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Resetting the remembered text lets the first line of a new showing through even when it
    // equals the last line of the previous one.
    fLastLog = QStringLiteral(".");
    memLog->appendPlainText(QString());
    LogToEnd();
}

void TfrmTervixNavisionInterface::closeEvent(QCloseEvent* e)
{
    if (FTag == OwnerManaged && FOwner)
        FOwner->setEnabled(true);
    QDialog::closeEvent(e);
}

void TfrmTervixNavisionInterface::LogLine(const QString& Text)
{
    // Only the last non-empty line is remembered, and an empty text does not replace it. So "A",
    // "", "A" writes A once and then a blank line.
    if (Text == fLastLog)
        return;
    if (Text.isEmpty()) {
        memLog->appendPlainText(QString());
        return;
    }
    const bool hiba = Text.contains(QLatin1String("ERROR:"));
    if (hiba)
        NaplozHiba(Text);
    else
        Naploz(Text);
    fLastLog = Text;
    memLog->appendPlainText(FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss.zzz"), Now()) + QLatin1Char('\t')
                            + Text);
    // SetStatus calls LogLine again with the status text. That text holds no "ERROR:", so the
    // recursion ends after one level, and the status text is what fLastLog then remembers.
    if (hiba) {
        SetStatus(QStringLiteral(" * HIBA TÖRTÉNT * "), false, 0);
        LogToEnd();
    }
}

void TfrmTervixNavisionInterface::SetStatus(const QString& Text, bool NoLog, int Position)
{
    pbStatus->setValue(qBound(0, Position, 100));
    labStatus->setText(Text);
    if (!NoLog)
        LogLine(Text);
    // repaint draws at once; an operation that keeps the GUI thread busy would otherwise leave the
    // old text on screen.
    repaint();
}

void TfrmTervixNavisionInterface::SetStatusCount(const QString& Text, int Total, bool NoLog, int Done)
{
    // Callers count Done from 0 and pass the index of the last element as Total: with 5 elements
    // Total is 4, so index 2 gives 50 and index 4 gives 100. A Total below 1 gives 0 instead of a
    // division by zero.
    SetStatus(Text, NoLog, Total < 1 ? 0 : int(double(Done) / Total * 100));
}

void TfrmTervixNavisionInterface::EnableOwner(bool Enabled)
{
    if (!FOwner)
        return;
    FOwner->setEnabled(Enabled);
    // The mark is set for enabling as well as disabling, but only when an owner exists. Rendben
    // and closeEvent decide by it.
    FTag = OwnerManaged;
}

void TfrmTervixNavisionInterface::LogToEnd()
{
    memLog->moveCursor(QTextCursor::End);
    memLog->verticalScrollBar()->setValue(memLog->verticalScrollBar()->maximum());
}

void TfrmTervixNavisionInterface::SetEstimate(const QString& Text)
{
    labEstimated->setVisible(pbStatus->value() > 0 && pbStatus->value() < 100);
    labEstimated->setText(Text);
    repaint();
}

void TfrmTervixNavisionInterface::ElteltMutatasa()
{
    labElapsed->setText(fScrTimer->ElteltIdo(QStringLiteral("Eltelt idő: ")));
}

void TfrmTervixNavisionInterface::TimerTick()
{
    try {
        ElteltMutatasa();
        if (pbStatus->value() > 0)
            labEstimated->setVisible(pbStatus->value() < 100);
        repaint();
    } catch (const std::exception&) {
        // A tick never disturbs the running operation.
    }
}

void TfrmTervixNavisionInterface::Megsem()
{
    Timer1->stop();
    fScrTimer->SetEnabled(false);
    ElteltMutatasa();
    SetStatus(QStringLiteral("*** FELHASZNÁLÓI MEGSZAKÍTÁS ***"), false, 0);
    // Nothing is interrupted here. The operation goes on until it next asks Cancelled().
    FCancelled = true;
    b_Megsem->setEnabled(false);
    b_Rendben->setEnabled(true);
}

void TfrmTervixNavisionInterface::Rendben()
{
    EnableOwner(true);
    // done() ends the exec() loop started by SetModal; without an owner the mark is not set and
    // the window is simply closed.
    if (FTag == OwnerManaged)
        done(QDialog::Accepted);
    else
        close();
}

void TfrmTervixNavisionInterface::SetModal()
{
    Timer1->stop();
    fScrTimer->SetEnabled(false);
    ElteltMutatasa();
    EnableOwner(false);
    memLog->setVisible(true);
    resize(width(), 250 + pbStatus->height() + labStatus->height() + 80);
    LogLine(fScrTimer->Elkezdve(QStringLiteral("Feldolgozás kezdete: ")));
    LogLine(fScrTimer->Befejezve(QStringLiteral("Feldolgozás vége: ")));
    LogLine(fScrTimer->ElteltIdo(QStringLiteral("Eltelt idő: ")));
    b_Megsem->setEnabled(false);
    b_Rendben->setEnabled(true);
    EnableOwner(true);
    raise();
    // Qt applies a change of modality only when a window is shown anew, so the visible window is
    // hidden before exec() shows it as modal.
    hide();
    try {
        exec();
    } catch (const std::exception&) {
        // Showing the log is a courtesy; the operation's result stands.
    }
}

namespace NavAblak {

TfrmTervixNavisionInterface* Aktualis() { return Global().data(); }

bool ShowInterfaceForm(QWidget* Owner)
{
    Naploz(QStringLiteral("  ShowInterfaceForm"));
    bool letrehozta = false;
    if (!Global()) {
        // Owner counts only here; a nested call that finds a window keeps the first owner and
        // returns false, which tells it to leave the closing to the outer call.
        Global() = new TfrmTervixNavisionInterface(Owner);
        letrehozta = true;
    }
    Global()->EnableOwner(false);
    Global()->show();
    Global()->raise();
    return letrehozta;
}

void CloseInterfaceForm(bool Force)
{
    Naploz(Force ? QStringLiteral("  CloseInterfaceForm( FORCE )") : QStringLiteral("  CloseInterfaceForm( Normal )"));
    TfrmTervixNavisionInterface* w = Global();
    if (!w)
        return;
    if (!Force) {
        // This call does not return until the modal loop ends, and Global is left pointing to the
        // window, so a later ShowInterfaceForm can reuse it.
        w->SetModal();
        return;
    }
    // The pointer is cleared first, so a line logged during the destruction goes to the
    // application log. Deleting does not run closeEvent, so the owner has to be enabled here.
    Global().clear();
    w->EnableOwner(true);
    delete w;
}

void Naplo(const QString& Text, bool Hiba)
{
    // With a window present Hiba has no effect: LogLine recognises an error by "ERROR:" in the
    // text.
    if (TfrmTervixNavisionInterface* w = Aktualis())
        w->LogLine(Text);
    else if (Hiba)
        NaplozHiba(Text);
    else
        Naploz(Text);
}

}  // namespace NavAblak

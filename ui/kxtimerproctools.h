#pragma once
// Named one-shot timers: a delayed action under a name; starting the name
// again restarts the delay and replaces the action.

#include "platform/gui/guitools.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

using TKXTimerProc = std::function<void(QObject* Sender, const QString& TimerName)>;
using TKXNotifyProc = std::function<void(QObject* Sender)>;

class TKXMyTimer : public TTimer {
    Q_OBJECT
public:
    explicit TKXMyTimer(QObject* owner = nullptr) : TTimer(owner) {}
    QString TimerName;
    TKXTimerProc OnFire;
    TKXNotifyProc OnFire2;
    QPointer<QObject> SenderObject;
};

class TKXTimerList : public QObject {
    Q_OBJECT
public:
    explicit TKXTimerList(QObject* owner = nullptr);
    ~TKXTimerList() override;

    // Starts (or restarts) the timer TimerName firing once after Delay
    // milliseconds; an empty name gets a new unique one. Name: the name used.
    void StartTimer(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject, TKXTimerProc AProc);
    void StartTimer(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject, TKXNotifyProc AProc);
    // Stops and frees the named timer; false when none waits under that name.
    bool StopTimer(const QString& TimerName);
    bool IsTimerActive(const QString& TimerName) const;
    // Frees every timer without firing it.
    void Clear();
    int Count() const { return int(FTimers.size()); }

private:
    TKXMyTimer* Start(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject);
    int IndexOf(const QString& name) const;
    void Tick(TKXMyTimer* timer);
    std::vector<TKXMyTimer*> FTimers;
};

namespace kxtimerproctools {

// The program-wide timer list (created on first use).
TKXTimerList* GlobalTimerList();
void StartTimer(const QString& TimerName, int Delay, QObject* SenderObject, QString& Name, TKXTimerProc AProc);

}  // namespace kxtimerproctools

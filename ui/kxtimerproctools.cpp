/*
 * Keeps a list of named timers that fire once. Both StartTimer overloads go through Start, which
 * drops a timer already listed under the name and lists a new, disabled one; the overload then
 * sets its procedure and enables it. When the delay ends, OnTimer leads to Tick, which takes the
 * timer off the list and runs the procedure. Names are compared without regard to case.
 */
#include "ui/kxtimerproctools.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"

#include <QRandomGenerator>

#include <memory>

TKXTimerList::TKXTimerList(QObject* owner) : QObject(owner) {}

TKXTimerList::~TKXTimerList() { Clear(); }

int TKXTimerList::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FTimers.size(); ++i)
        if (FTimers[i]->TimerName.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TKXMyTimer* TKXTimerList::Start(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject)
{
    QString name = TimerName;
    // An empty TimerName gets a time stamp plus a five-digit random number, drawn again while a
    // listed timer has it. A given name skips the loop, so it can replace its own timer.
    while (name.isEmpty() || (TimerName.isEmpty() && IndexOf(name) >= 0))
        name = FormatDateTime(QStringLiteral("YYMMDDHHMMSSZZZZ"), Now()) + QLatin1Char('_')
               + FormatFloat(QStringLiteral("00000"), QRandomGenerator::global()->bounded(100000));
    StopTimer(name);
    auto* t = new TKXMyTimer(this);
    t->SetEnabled(false);
    t->TimerName = name;
    t->SenderObject = SenderObject;
    t->SetInterval(Delay);
    t->OnTimer = [this, t](QObject*) { Tick(t); };
    FTimers.push_back(t);
    Name = name;
    return t;
}

void TKXTimerList::StartTimer(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject,
                              TKXTimerProc AProc)
{
    TKXMyTimer* t = Start(TimerName, Delay, Name, SenderObject);
    t->OnFire = std::move(AProc);
    t->SetEnabled(true);
}

void TKXTimerList::StartTimer(const QString& TimerName, int Delay, QString& Name, QObject* SenderObject,
                              TKXNotifyProc AProc)
{
    TKXMyTimer* t = Start(TimerName, Delay, Name, SenderObject);
    t->OnFire2 = std::move(AProc);
    t->SetEnabled(true);
}

bool TKXTimerList::StopTimer(const QString& TimerName)
{
    const int i = IndexOf(TimerName);
    if (i < 0)
        return false;
    TKXMyTimer* t = FTimers[size_t(i)];
    FTimers.erase(FTimers.begin() + i);
    t->stop();
    t->OnTimer = nullptr;
    // Tick comes here from the timer's own event, so the object has to last until that call has
    // returned.
    t->deleteLater();
    return true;
}

bool TKXTimerList::IsTimerActive(const QString& TimerName) const { return IndexOf(TimerName) >= 0; }

void TKXTimerList::Clear()
{
    for (TKXMyTimer* t : FTimers) {
        t->stop();
        t->OnTimer = nullptr;
        t->deleteLater();
    }
    FTimers.clear();
}

void TKXTimerList::Tick(TKXMyTimer* timer)
{
    const int i = IndexOf(timer->TimerName);
    // The name may by now belong to a newer timer; only the listed object itself may fire.
    if (i < 0 || FTimers[size_t(i)] != timer)
        return;
    // every timer fires once: it is gone before its procedures run
    const QString name = timer->TimerName;
    // Copied out before StopTimer, because a procedure may start the same name again or clear the
    // list.
    const TKXTimerProc fire = timer->OnFire;
    const TKXNotifyProc fire2 = timer->OnFire2;
    // Null if the sender was destroyed during the delay, so procedures must accept that.
    QObject* sender = timer->SenderObject;
    StopTimer(name);
    if (fire)
        fire(sender, name);
    if (fire2)
        fire2(sender);
}

namespace kxtimerproctools {

TKXTimerList* GlobalTimerList()
{
    static std::unique_ptr<TKXTimerList> list = std::make_unique<TKXTimerList>();
    return list.get();
}

void StartTimer(const QString& TimerName, int Delay, QObject* SenderObject, QString& Name, TKXTimerProc AProc)
{
    GlobalTimerList()->StartTimer(TimerName, Delay, Name, SenderObject, std::move(AProc));
}

}  // namespace kxtimerproctools

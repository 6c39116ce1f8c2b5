#pragma once

// The services of the job bag (subsystem 12) that the lower subsystems call.
// JobbagInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;

struct TJobbagHooks {
    // Services of the invoicing, job-bag and letter subsystems, assigned by
    // them; unassigned, nothing happens (false).
    // Opens the job-bag editor; true when it reports a change.
    std::function<bool(const QString& Taskaszam)> TodoListaTaskaSzerkesztoMegnyitasProc;
    // The user chooser, preset to UserKod; on OK UserKod is the chosen user.
    std::function<bool(int& UserKod)> FelhasznaloValasztasProc;
    // Set by the job-bag subsystem: reloads its menu's list of form types.
    std::function<void()> TaskaUrlaptipusokLekerdezesProc;
    // The data dialog of a new template (the job-bag subsystem assigns it).
    std::function<void(int Kod)> SablonAdatlapProc;
    std::function<void(const QString& Taskaszam)> LekerTaskaSzerkesztoMegnyitasProc;
    // The product-fee declarations window of the job-bag subsystem.
    std::function<void(int PartnerKod)> TDNyilatkozatokMegnyitasProc;
    std::function<int(int PartnerKod, int NevKod, const QString& Cim, int ProjektKod, const QString& Rendszam)> UresTaskaLetrehozasProc;
    std::function<void(int TaskaSzam)> TervixProjectTaskaSzerkesztoMegnyitasProc;
    std::function<int(int TaskaSzam)> TaskaMasolasProc;
};

extern TJobbagHooks JobbagHooks;

#pragma once

// The services of the job bag (subsystem 12) that the lower subsystems call.
// JobbagInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;
class TTervixQuery;
class TcxGridDBTableView;
class TTervixTaskaBtn;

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
    // The standard job-bag list fields (the state name shown as "Állapot") of
    // a job-bag list query, before it opens. Assigned by the job bag; while it
    // is not, the list window reads the state name itself.
    std::function<void(TTervixQuery* Query)> TaskaListaAlapMezokProc;
    // The shared job-bag popup menu of a job-bag list view, keyed on the
    // internal number's and the job-bag number's columns. Assigned by the job bag.
    std::function<void(TcxGridDBTableView* View, const QString& KodMezo, const QString& TaskaszamMezo)> TaskaPopupMenuProc;
    // The job-bag editor on a job-bag number; the quote editor calls it once it
    // has closed on "Táska" or "Váltás". Assigned by the job bag.
    std::function<void(const QString& Taskaszam)> TaskaSzerkesztoMegnyitasProc;
    // The job-bag number dialog of a new job bag: true with the typed number.
    // Assigned by the job bag; while it is not, a plain text dialog asks.
    std::function<bool(QString& Taskaszam)> TaskaszamBekeresProc;
    // Assigned by the application: builds a button's menu; opens a job bag
    // (number, false).
    std::function<void(TTervixTaskaBtn* Button)> InitButtonProc;
    std::function<void(int Taskaszam, bool Flag)> TaskaMegnyitoProc;
    // The job-bag info window, modal. Unassigned: nothing is shown.
    std::function<void(const QString& Taskaszam)> TaskaInfoMegnyitasProc;
};

extern TJobbagHooks JobbagHooks;

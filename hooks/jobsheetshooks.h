#pragma once

// The services of the job-bag printouts (subsystem 13) that the lower subsystems call.
// JobSheetsInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;
namespace TaskaInfo {
class TTaskaLap;
}  // namespace TaskaInfo

struct TJobSheetsHooks {
    // The problem dialog of the job-bag sheets on the current row of the data
    // set (subject, description, slippage, fix deadline, solution); true on OK.
    // Assigned by the job-bag reports; unassigned: false.
    std::function<bool(TDataSet* DataSet)> ProblemaDialogusProc;
    // The nonconformity sheets of a job bag (the job-bag sheet reports);
    // unassigned nothing is shown.
    std::function<void(const QString& Taskaszam, bool Csendes)> TaskaHibalapokProc;
    // The buttons whose windows belong to other subsystems (assigned there;
    // unassigned they do nothing): the nonconformity sheet's print with prices
    // off and the outgoing invoice's view with the caller's text.
    std::function<void(int IsoKod, bool Arakkal)> PartStatIsoTetelNyomtatasProc;
    std::function<void(int IsoKod)> TervixProjectIsoTetelNyomtatasProc;
    // The sheet archiving of the job-bag sheets (their own subsystem); unassigned
    // nothing is archived.
    std::function<bool(int Szam, const QString& Taskaszam, QString& HibaSzoveg)> TaskaKepArchivalasProc;
    // Windows on the job bag by its internal number or its job-bag number.
    std::function<void(const QString& Taskaszam)> HibalapokProc; // nonconformity sheets
    // The individual print of the job-bag sheet (target, tray, copies).
    std::function<void(const QString& Taskaszam)> EgyediTaskaNyomtatasProc;
    // The info sheet of the job (its costs prepared in the costing module's TKtg):
    // preview or print.
    std::function<void(TDataSet* Taska, TDataSet* Munka)> InfolapNyomtatasProc;
    // The imposition sketches of the job-bag number, printed.
    std::function<void(const QString& Taskaszam)> MontirvazlatNyomtatasProc;
    // The cover sheet of the 1 family as a custom print.
    std::function<void(int Szam, const QString& Taskaszam)> BoritolapNyomtatasProc;
    // The sheet of the installation for a job bag's simple technology mode (the
    // sheet reports' variant choice); unassigned, a plain sheet of the job bag's
    // head data.
    std::function<std::unique_ptr<TaskaInfo::TTaskaLap>(int Egyszerutechmod)> TaskaRiportValasztasProc;
};

extern TJobSheetsHooks JobSheetsHooks;

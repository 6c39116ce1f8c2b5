#pragma once

// The services of the costing engine (subsystem 7) that the lower subsystems call.
// KalkulacioInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;
class QObject;

struct TKalkulacioHooks {
    // The job-bag root folder and sub-folder list as the job-costing data
    // module has them; registered by it. Unassigned, options rootdir2 and
    // taska.konyvtarak are read.
    std::function<void(QString& Root, QString& Alkonyvtarak)> TaskaMappaBeallitasokProc;
    // The job-costing data module makes the folders of a job bag and names
    // its folder; registered by it. Unassigned: no folder.
    std::function<QString(const QString& Taskaszam)> TaskaKonyvtarakLetrehozasaProc;
    // Makes the technology controller translate with the form's dictionary.
    std::function<void(const std::function<QString(const QString&)>& Fordito)> TechKontrollerForditoProc;
    // The roll information of a roll job part as HTML, its texts through the
    // translator; empty when there is nothing to tell.
    std::function<QString(TDataSet* Tag, double Pld, const std::function<QString(const QString&)>& Fordito, int HegesztesKod, int TermekTipus)> TekercsesInfokLevelreProc;
    // The costing engine's technology object for a job part, registered by it;
    // unassigned: nullptr.
    std::function<QObject*(TDataSet* JobPartQuery)> TechnologiaObjektumProc;
};

extern TKalkulacioHooks KalkulacioHooks;

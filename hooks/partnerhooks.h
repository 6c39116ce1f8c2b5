#pragma once

// The services of the partners (subsystem 10) that the lower subsystems call.
// PartnerInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class QWidget;
class TDataSet;
class TForm;

struct TPartnerHooks {
    // The partner register's contact chooser, registered by the partner
    // subsystem: starts on the codes (-1: none), true with the chosen codes.
    // Unassigned: nothing is chosen.
    std::function<bool(int& PartnerKod, int& NevKod)> PartnerKapcsolattartoValasztasProc;
    // The saved filter sets of a list form, registered by the query
    // parameter unit; unassigned: nothing happens.
    std::function<void(TForm* Form, QWidget* FilterGroup)> LekerdezesParameterKezeloMegnyitasProc;
    // Services of other subsystems; unassigned, the action does nothing.
    // The warning dialog on a notification row in edit state: true on OK.
    std::function<bool(TDataSet* Ertesites)> FigyelmeztetesProc;
    std::function<void(int UzenetKod)> UzenetNyomtatasProc;
    std::function<void(int ProjektKod)> ProjektMegnyitasProc;
    // A new CRM entry for the partner (data type 2); true when one was made.
    std::function<bool(int Partner, int Adattipus, const QString& Cim, const QString& Taskaszam)> UjCRMEsemenyProc;
    // The partner's contacts, proposing a new one with NewName and NewPosition;
    // on OK NevKod is the chosen contact and the result true. Unassigned: false.
    std::function<bool(int PartnerKod, int& NevKod, const QString& NewName, const QString& NewPosition)> KapcsolattartoValasztasProc;
};

extern TPartnerHooks PartnerHooks;

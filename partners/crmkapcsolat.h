#pragma once
// What other windows of the subsystem (the project window, the job bag) use
// of the CRM entries and of the internal messages of a record. Assigned by
// PartnerInit::Initialization(); unassigned they do nothing (false, none).

#include <QString>

#include <functional>

class QWidget;

namespace CrmKapcsolat {

// --- CRM entries --------------------------------------------------------------
// A new entry completed by the user in the entry dialog; true when saved.
// FeladatTipus above 0 makes it a task of that type; -1 a plain entry.
extern std::function<bool(int PartnerKod, int NevKod, int AdatTipus, const QString& Adat, const QString& Cim,
                          const QString& Memo, int Elozmeny, const QString& FajlNev, const QString& ForrasFajlNev,
                          int FeladatTipus)>
    UjCRMBejegyzesProc;
// Edits an entry; true when saved.
extern std::function<bool(int Kod)> CRMBejegyzesModositasProc;
// The entries linked to one record, modal ("Nincs hozzá tartozó esemény!"
// when there is none).
extern std::function<void(int AdatTipus, const QString& Adat)> CRMEsemenyekMegnyitasProc;
// The CRM list to embed in a host window: created as a child of Szulo, not
// run yet. For link type 6 (project) it lists the project's own entries and
// those of its quotes and job bags.
extern std::function<QWidget*(int AdatTipus, QWidget* Szulo)> CRMListaBeagyazasProc;
// Tells an embedded list its host record (link data, partner, contact) and
// runs it; for a project the link data is the project code as text.
extern std::function<void(QWidget* Lista, const QString& Adat, int PKod, int NKod)> SetCRMFormProc;
// Called with the row count after every opening of an embedded list.
extern std::function<void(QWidget* Lista, std::function<void(int Darab)> Esemeny)> CRMSzamValtozottProc;

// --- Internal messages of a record ---------------------------------------------
// The messages of one record ("TSK", "AJ", "PRJ" and the record number),
// modal; "Nincs kapcsolt üzenet." when there is none.
extern std::function<void(const QString& AdatTipus, const QString& Tsz)> TaskaUzenetekMegnyitasProc;
// The message list to embed: created as a child of Szulo without its
// "Bezárás" button; SetUzenetProc then gives it the record number.
extern std::function<QWidget*(const QString& AdatTipus, QWidget* Szulo)> TaskaUzenetekBeagyazasProc;
extern std::function<void(QWidget* Lista, const QString& Tsz)> SetUzenetProc;

}  // namespace CrmKapcsolat

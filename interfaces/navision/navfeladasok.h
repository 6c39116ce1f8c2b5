#pragma once
// A job bag's data in NAV: its material requests (the material charges of
// a job bag on the schedule), the job movements of the material used in
// production, its invoices as movement lines of one pack posted by the
// codeunit, and the job entries NAV posted for it.
//
// Exactly once: every line NAV accepted is recorded in navision_feladas
// with its pack id, and a pack posted by PostDocument is recorded too. A
// resend skips the lines NAV holds and reuses the pack id of the unposted
// ones, so each line arrives once and the document is posted once.

#include <QList>
#include <QString>

class QWidget;

namespace NavFeladasok {

bool ifTervixNav_SendMaterialRequest(const QString& Taskaszam, QWidget* Owner);
// True when NAV deleted the request of the charge row.
bool ifTervixNav_DropMaterialRequest(int TerhelKod);
// One usage row of navgyartaskozi as a movement of the pack.
bool ifTervixNav_SendJobMovement(int Kod, const QString& PackID, QWidget* Owner, bool Silent);
bool ifTervixNav_SendInvoice(int SzamfoKod, QWidget* Owner, bool Silent);
// The invoice's queued step "NAVISION": the sending runs after the step's
// commit, so that what NAV took stays recorded whatever happens to the
// step; a failed sending opens the step again with its message.
void SzamlaUtomunka(int SzamfoKod);
// Posts the pack in NAV and records it.
bool ifTervixNav_PostDocument(const QString& PackID, const QString& Tabla = QString(), int Kod = 0);
// The job entries of a job bag into a new temporary table (its name handed back).
bool ifTervixNav_JobEntry(const QString& Taskaszam, QString& TablaNev, QWidget* Owner);
// The job entries in the SQL-result window ("Elő-Utó kalkulációs adatok"),
// the temporary table dropped afterwards.
bool ifTervixNav_ShowJobEntries(const QString& Taskaszam, QWidget* Owner);

// The outcome of sending usage rows.
struct TMozgasKuldes {
    QString PackID;
    int Elkuldve = 0;        // rows NAV took in this run
    int Hatra = 0;           // rows still without x_if_date
    bool Konyvelve = false;  // PostDocument went through for what was sent
};
// Sends the rows of navgyartaskozi without x_if_date (Kodok: these only;
// empty: every unsent row of the job bag) as one pack: each row NAV takes
// gets x_if_date and the pack id; on any stop PostDocument still runs for
// what was sent, and the rows left go in a later sending.
TMozgasKuldes GyartaskoziKuldes(const QString& Taskaszam, const QList<int>& Kodok, QWidget* Owner, bool Silent);

}  // namespace NavFeladasok
